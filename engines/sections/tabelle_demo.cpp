#include "engines/sections/tabelle_demo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "base/cp1252.h"
#include "base/radice_temporanea.h"
#include "base/resolver.h"
#include "engines/common/importi.h"
#include "engines/sections/ivs.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/comuni_demo.h"

namespace man03 {
using importi::Imp;
namespace {

// The INPS contribution table of artisans and traders.
//
// Tax year 2022 (the balance): INPS circular no. 22 of 8 February 2022.
//   minimal income 16,243 (L. 233/1990: 49.91 a day x 312, plus 671.39 of art. 6 L. 415/1991);
//   first band up to 48,279, then one point more (art. 3-ter D.L. 384/1992);
//   ceiling 80,465 (48,279 + 32,186) with contributions before 1996, 105,014 (48,279 +
//   56,735) for those enrolled from 1996 without earlier contributions;
//   rates 24% artisans, 24.48% traders (the traders' 0.48 points of the same circular);
//   collaborators under 21, up to the month they turn 21: 22.80% artisans, 23.28% traders,
//   above the band 23.80% and 24.28% (the under-21 rate rises by 0.45 points a year towards
//   24%, art. 24 c. 22 D.L. 201/2011).
//   On the minimal income a year: 3,898.32 artisans, 3,976.29 traders, 3,703.40 and 3,781.37
//   under 21, each with 7.44 of maternity (0.62 a month, an engine constant); the 50% reduction
//   of pensioners over 65 (art. 59 c. 15 L. 449/1997) is the engine's, not the table's.
//
// Year 2023 (the advances on the 2022 income, and the fixed contributions of 2023 that
// "740_IVS2" splits into the instalments of 16 May, 21 August, 16 November 2023 and 16 February
// 2024): INPS circular no. 19 of 10 February 2023.
//   minimal income 17,504 (53.95 a day x 312 + 671.39); first band up to 52,190; ceilings
//   86,983 and 113,520; rates 24% and 24.48%; under 21 23.25% and 23.73%, one point more above
//   the band. On the minimal income a year: 4,200.96, 4,284.98, 4,069.68 and 4,153.70, each with
//   7.44 of maternity.
const TabellaContributiDemo kContributi[] = {
    {.categoria = '2',
     .saldo = {.minimale = "16243", .soglia = "48279", .massimale = "80465", .massimaleFisso = "105014",
               .aliquota = "24.00", .aliquotaU21 = "22.80"},
     .acconti = {.minimale = "17504", .soglia = "52190", .massimale = "86983", .massimaleFisso = "113520",
                 .aliquota = "24.00", .aliquotaU21 = "23.25"}},
    {.categoria = '3',
     .saldo = {.minimale = "16243", .soglia = "48279", .massimale = "80465", .massimaleFisso = "105014",
               .aliquota = "24.48", .aliquotaU21 = "23.28"},
     .acconti = {.minimale = "17504", .soglia = "52190", .massimale = "86983", .massimaleFisso = "113520",
                 .aliquota = "24.48", .aliquotaU21 = "23.73"}},
};

// Demonstration rows of the INPS office table (four-character office code and name). The codes
// are not confirmed against INPS's own list of office codes: an office lays that list over them.
const struct {
    const char* codice;
    const char* nome;
} kSedi[] = {
    {"0100", "ROMA"}, {"0700", "TORINO"}, {"4900", "MILANO"}, {"2100", "BOLOGNA"}, {"5100", "NAPOLI"},
};

// The provinces of the demonstration municipalities, with the number of their region in ISTAT's
// coding of the regions (1 Piemonte, 3 Lombardia, 7 Liguria, 8 Emilia-Romagna, 9 Toscana,
// 12 Lazio, 15 Campania), as known, not checked against a stored copy of ISTAT's list.
const struct {
    const char* sigla;
    const char* nome;
    int regione;
} kProvince[] = {
    {"BO", "BOLOGNA", 8}, {"CO", "COMO", 3},   {"FI", "FIRENZE", 9}, {"GE", "GENOVA", 7},
    {"MI", "MILANO", 3},  {"NA", "NAPOLI", 15}, {"RM", "ROMA", 12},   {"TO", "TORINO", 1},
};

// A few activity codes of the ISTAT ATECO 2007 classification (adopted for tax returns by the
// Revenue Agency's provision of 16 November 2007), the first description cut to the field; as
// known, not checked against a stored copy of the classification.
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

// One record of the contribution table: the tax year's block, the following year's block and
// the fixed block of the following year.
std::string RecordContributi(const TabellaContributiDemo& t) {
    namespace k = ivs::tab;
    std::string r(k::LunghezzaRecord, ' ');
    r[0] = 'B';
    r[1] = t.categoria;
    const Imp uno = Imp::Da(1);
    struct Anno {
        Imp minimale, soglia, massimale, fisso, aliquota, ridotta;
    };
    const auto anno = [](const AnnoContributi& a) {
        return Anno{Imp::Da(a.minimale), Imp::Da(a.soglia),    Imp::Da(a.massimale),
                    Imp::Da(a.massimaleFisso), Imp::Da(a.aliquota), Imp::Da(a.aliquotaU21)};
    };
    const Anno s = anno(t.saldo), a = anno(t.acconti);
    const struct {
        int off;
        Imp valore;
    } campi[] = {
        {k::F1Aliquota, s.aliquota},          {k::Minimale, s.minimale},         {k::Soglia, s.soglia},
        {k::F2Aliquota, s.aliquota + uno},    {k::Massimale, s.massimale},       {k::F1AliquotaU21, s.ridotta},
        {k::MinimaleU21, s.minimale},         {k::SogliaU21, s.soglia},          {k::F2AliquotaU21, s.ridotta + uno},
        {k::MassimaleU21, s.massimale},       {k::MassimaleFisso, s.fisso},      {k::MassimaleFissoU21, s.fisso},
        {k::AccF1Aliquota, a.aliquota},       {k::AccMinimale, a.minimale},      {k::AccSoglia, a.soglia},
        {k::AccF2Aliquota, a.aliquota + uno}, {k::AccMassimale, a.massimale},    {k::AccF1AliquotaU21, a.ridotta},
        {k::AccMinimaleU21, a.minimale},      {k::AccSogliaU21, a.soglia},       {k::AccF2AliquotaU21, a.ridotta + uno},
        {k::AccMassimaleU21, a.massimale},    {k::AccMassimaleFisso, a.fisso},   {k::AccMassimaleFissoU21, a.fisso},
        {k::FissoMinimale, a.minimale},       {k::FissoAliquotaRidotta, a.ridotta}, {k::FissoAliquota, a.aliquota},
        // The monthly fixed contributions: a twelfth of the minimal at the rate, kept whole (every
        // twelfth of these figures ends within four decimals) so that twelve months give the
        // circular's yearly amount to the cent.
        {k::FissoMensile, a.minimale.Perc(a.aliquota).Diviso(12)},
        {k::FissoMensileRidotto, a.minimale.Perc(a.ridotta).Diviso(12)},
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
            std::memcpy(r.data() + tabella_province::Sigla, p.sigla, 2);
            std::memcpy(r.data() + tabella_province::Nome, p.nome, std::strlen(p.nome));
            stint(p.regione, r.data() + tabella_province::Regione);
            if (!Scrivi(hp, r, "/usr/base/province", errore)) return -1;
            ++n;
        }
    if (Vuota(ha))
        for (const auto& a : kAttivita) {
            std::string r(static_cast<size_t>(isam::LunghezzaRecord(ha)), ' ');
            std::memcpy(r.data() + tabella_attivita::Codice, a.codice, tabella_attivita::LunghezzaCodice);
            const std::string d = suite::Utf8ToCp1252(a.descrizione);
            std::memcpy(r.data() + tabella_attivita::Descrizione, d.data(),
                        std::min<size_t>(d.size(), tabella_attivita::LunghezzaDescrizione));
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
