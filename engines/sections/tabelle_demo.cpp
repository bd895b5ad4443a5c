#include "engines/sections/tabelle_demo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "base/cp1252.h"
#include "base/radice_temporanea.h"
#include "base/resolver.h"
#include "engines/sections/importi.h"
#include "engines/sections/ivs.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/comuni_demo.h"

namespace man03 {
namespace {

const TabellaContributiDemo kContributi[] = {
    {.categoria = '2', .minimale = "16243", .soglia = "48279", .massimale = "80465", .massimaleFisso = "105014",
     .aliquota = "24.00", .aliquotaRidotta = "21.00"},
    {.categoria = '3', .minimale = "16243", .soglia = "48279", .massimale = "80465", .massimaleFisso = "105014",
     .aliquota = "24.48", .aliquotaRidotta = "21.48"},
};

const struct {
    const char* codice;
    const char* nome;
} kSedi[] = {
    {"0100", "ROMA"}, {"0700", "TORINO"}, {"4900", "MILANO"}, {"2100", "BOLOGNA"}, {"5100", "NAPOLI"},
};

// The provinces of the demonstration municipalities, with the number of their region.
const struct {
    const char* sigla;
    const char* nome;
    int regione;
} kProvince[] = {
    {"BO", "BOLOGNA", 8}, {"CO", "COMO", 3},   {"FI", "FIRENZE", 9}, {"GE", "GENOVA", 7},
    {"MI", "MILANO", 3},  {"NA", "NAPOLI", 15}, {"RM", "ROMA", 12},   {"TO", "TORINO", 1},
};

// A few ATECO activity codes.
const struct {
    const char* codice;
    const char* descrizione;
} kAttivita[] = {
    {"432101", "Installazione di impianti elettrici in edifici o in altre opere di costruzione"},
    {"471120", "Supermercati"},
    {"561011", "Ristorazione con somministrazione"},
    {"620100", "Produzione di software non connesso all'edizione"},
    {"691010", "Attività degli studi legali"},
    {"692011", "Servizi forniti da dottori commercialisti"},
};

bool Vuota(int h) {
    std::string b(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    return isamrf(h, b.data(), 0) != 0;
}

// One record of the contribution table: the same limits for the balance and the advances.
std::string RecordContributi(const TabellaContributiDemo& t) {
    namespace k = ivs::tab;
    std::string r(k::LunghezzaRecord, ' ');
    r[0] = 'B';
    r[1] = t.categoria;
    const Imp uno = Imp::Da(1);
    const Imp minimale = Imp::Da(t.minimale), soglia = Imp::Da(t.soglia), massimale = Imp::Da(t.massimale);
    const Imp fisso = Imp::Da(t.massimaleFisso), aliquota = Imp::Da(t.aliquota), ridotta = Imp::Da(t.aliquotaRidotta);
    const struct {
        int off;
        Imp valore;
    } campi[] = {
        {k::F1Aliquota, aliquota},          {k::Minimale, minimale},         {k::Soglia, soglia},
        {k::F2Aliquota, aliquota + uno},    {k::Massimale, massimale},       {k::F1AliquotaU21, ridotta},
        {k::MinimaleU21, minimale},         {k::SogliaU21, soglia},          {k::F2AliquotaU21, ridotta + uno},
        {k::MassimaleU21, massimale},       {k::MassimaleFisso, fisso},      {k::MassimaleFissoU21, fisso},
        {k::AccF1Aliquota, aliquota},       {k::AccMinimale, minimale},      {k::AccSoglia, soglia},
        {k::AccF2Aliquota, aliquota + uno}, {k::AccMassimale, massimale},    {k::AccF1AliquotaU21, ridotta},
        {k::AccMinimaleU21, minimale},      {k::AccSogliaU21, soglia},       {k::AccF2AliquotaU21, ridotta + uno},
        {k::AccMassimaleU21, massimale},    {k::AccMassimaleFisso, fisso},   {k::AccMassimaleFissoU21, fisso},
        {k::FissoMinimale, minimale},       {k::FissoAliquotaRidotta, ridotta}, {k::FissoAliquota, aliquota},
        // The monthly fixed contributions: the minimal at the rate, a twelfth, to the cent.
        {k::FissoMensile, minimale.Perc(aliquota).Diviso(12).Arrotonda(0)},
        {k::FissoMensileRidotto, minimale.Perc(ridotta).Diviso(12).Arrotonda(0)},
    };
    for (const auto& c : campi) c.valore.Scrivi(r.data(), c.off);
    return r;
}

bool Scrivi(int h, const std::string& r, const char* archivio, std::string* errore) {
    if (isamwa(h, r.data()) == 0) return true;
    if (errore) *errore = std::string("SCRITTURA: ") + std::to_string(get_iserrno()) + " - " + archivio;
    return false;
}

}  // namespace

const TabellaContributiDemo* TabelleContributiDemo(int* numero) {
    if (numero) *numero = static_cast<int>(std::size(kContributi));
    return kContributi;
}

int PosaTabelleIVS(const std::filesystem::path& radice, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return -1;
    }
    suite::RadiceTemporanea rt(radice);
    Pds p;
    if (!p.Load("rd4quaiv")) {
        if (errore) *errore = "Impossibile caricare il descrittore rd4quaiv: " + p.UltimoErrore();
        return -1;
    }
    constexpr int ArchivioSedi = 2, ArchivioContributi = 3;
    const int hs = p.ApriArchivio(ArchivioSedi);
    const int hc = p.ApriArchivio(ArchivioContributi);
    if (hs < 0 || hc < 0) {
        if (errore) *errore = "Impossibile aprire le tabelle IVS: " + p.UltimoErrore();
        return -1;
    }
    int n = 0;
    if (Vuota(hc))
        for (const auto& t : kContributi) {
            if (!Scrivi(hc, RecordContributi(t), "/usr/diz4/tsal", errore)) return -1;
            ++n;
        }
    if (Vuota(hs))
        for (const auto& s : kSedi) {
            std::string r(static_cast<size_t>(isam::LunghezzaRecord(hs)), ' ');
            r[0] = 'B';
            std::memcpy(r.data() + ivs::sedi::Codice, s.codice, 4);
            std::memcpy(r.data() + ivs::sedi::Nome, s.nome, std::strlen(s.nome));
            if (!Scrivi(hs, r, "/usr/base/sedinps", errore)) return -1;
            ++n;
        }
    return n;
}

int PosaTabelleRS(const std::filesystem::path& radice, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return -1;
    }
    suite::RadiceTemporanea rt(radice);
    Pds province, attivita;
    const int hp = province.Load("redprovince") ? province.ApriArchivio(0) : -1;
    const int ha = attivita.Load("redcoef") ? attivita.ApriArchivio(0) : -1;
    if (hp < 0 || ha < 0) {
        if (errore)
            *errore = "Impossibile aprire le tabelle del quadro RS: " + (hp < 0 ? province : attivita).UltimoErrore();
        return -1;
    }
    int n = 0;
    if (Vuota(hp))
        for (const auto& p : kProvince) {
            std::string r(static_cast<size_t>(isam::LunghezzaRecord(hp)), ' ');
            std::memcpy(r.data(), p.sigla, 2);
            std::memcpy(r.data() + 2, p.nome, std::strlen(p.nome));
            stint(p.regione, r.data() + 42);
            if (!Scrivi(hp, r, "/usr/base/province", errore)) return -1;
            ++n;
        }
    if (Vuota(ha))
        for (const auto& a : kAttivita) {
            std::string r(static_cast<size_t>(isam::LunghezzaRecord(ha)), ' ');
            std::memcpy(r.data(), a.codice, 6);
            const std::string d = suite::Utf8ToCp1252(a.descrizione);
            std::memcpy(r.data() + 6, d.data(), std::min<size_t>(d.size(), 100));
            if (!Scrivi(ha, r, "/usr/base/coef07", errore)) return -1;
            ++n;
        }
    return n;
}

int PosaTabelleDemo(const std::filesystem::path& radice, std::string* errore) {
    std::string e;
    const int n = PosaTabelleIVS(radice, &e);
    const int c = n < 0 ? -1 : suite::PosaComuniDemo(radice, &e);
    const int s = c < 0 ? -1 : PosaTabelleRS(radice, &e);
    if (n < 0 || c < 0 || s < 0) {
        std::fprintf(stderr, "Impossibile posare le tabelle dimostrative: %s\n", e.c_str());
        if (errore) *errore = e;
        return -1;
    }
    return n + c + s;
}

}  // namespace man03
