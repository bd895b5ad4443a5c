// The steps of the dependants (FA), the CR instalments and the employment income (RC) over 2,000
// declarants, beside the bare carry of the same records: reading last year's records and adding
// as many records to this year's archives straight through the ISAM layer in batches. Each
// adapted record is cleared by its layout, carried field by field and its declarant checked in
// last year's register, hence a target of three times the bare carry. The ratios are printed
// beside their target; the exit code is 1 only when a record was not carried.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/campi_fa.h"
#include "engines/adaptation/kelrd4adeg.h"
#include "engines/campi/rc.h"
#include "engines/common/misura_bench.h"
#include "engines/totals/campi_cr.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace {

using adeg::NumeroModulo;
using adeg::Sottotipo;
namespace fa = adeg::fa;
namespace cr = rn::cr2;
namespace rc = quadri::rc;

constexpr int kDichiaranti = 2000;
constexpr int kRipetizioni = 3;
constexpr double kRapportoMassimo = 3.0;

struct Quadro {
    const char* nome;  // the archive's name below the year folders
    int archivio;      // its number in the adaptation's layout set
    int passo;         // the step that carries it
    int attesi;        // records written per declarant
};
const Quadro kQuadri[] = {
    {"qfam", 43, 4, 2},  // the dependants record and its second record
    {"qfc", 44, 22, 1},  // one instalment of twenty
    {"qc", 46, 7, 2},    // one employment and its totals record
};

std::string CodiceFiscale(int i) { return misura::CodiceFiscale("BNCLRA70A01H", i); }

std::string Record(const std::string& cf, char tipo, char sottotipo, int modulo) {
    std::string r(2048, ' ');
    r[0] = tipo;
    std::memcpy(r.data() + 1, cf.data(), 16);
    r[Sottotipo] = sottotipo;
    stint(modulo, r.data() + NumeroModulo);
    stint(0, r.data() + cr::SecondoNumero);
    return r;
}

// Last year's records of one declarant, archive by archive.
std::vector<std::string> RecordsDi(const std::string& nome, const std::string& cf) {
    if (nome == "qfam") {
        std::string f = Record(cf, 'F', ' ', 0);
        std::memcpy(f.data() + fa::Cognome, "BIANCHI", 7);
        f[fa::Relazione] = 'C';
        f[fa::Relazione + 1] = 'F';
        std::memcpy(f.data() + fa::CodiceFiscale + 16, "BNCFGL10A01H501X", 16);
        stint(12, f.data() + fa::Mesi2);
        stint(12, f.data() + fa::Mesi2 + 2);
        return {f, Record(cf, 'G', ' ', 0)};
    }
    if (nome == "qfc") {
        std::string b = Record(cf, 'B', '3', 1);
        stint(1, b.data() + cr::SecondoNumero);
        stint(0, b.data() + cr::TerzoNumero);
        b[cr::Tipo] = '1';
        cfstore("20000.00", b.data(), cr::Importo, 7, 5, 13, 2);
        stint(7, b.data() + cr::Contatore);
        return {b};
    }
    std::string c = Record(cf, 'A', '1', 1);
    c[rc::TipoReddito] = '1';
    return {c};
}

bool Crea(const Quadro& q, std::string& errore) {
    Pds corr;
    if (!corr.Load(adeg::SetLayout)) {
        errore = "descrittori non trovati";
        return false;
    }
    const int h = corr.ApriArchivio(q.archivio);
    if (h < 0) {
        errore = std::string("archivio non creato: ") + q.nome;
        return false;
    }
    const DefinizioneArchivio def = *isam::Definizione(h);
    const std::string precedente = std::string("/usr/red422/") + q.nome;
    if (ais_build(precedente.c_str(), def) != 0) {
        errore = "archivio non creato: " + precedente;
        return false;
    }
    return true;
}

bool Posa(std::string& errore) {
    Pds prec;
    if (!prec.Load("rd4adeap")) {
        errore = "descrittori non trovati";
        return false;
    }
    const int ha = prec.ApriArchivio(0);
    if (ha < 0) {
        errore = "archivi non creati";
        return false;
    }
    for (const Quadro& q : kQuadri)
        if (!Crea(q, errore)) return false;
    std::vector<int> handle;
    for (const Quadro& q : kQuadri) handle.push_back(RED_isamoo((std::string("/usr/red422/") + q.nome).c_str(), "u", "m"));
    isam::InizioLotto(ha);
    for (int h : handle) isam::InizioLotto(h);
    bool ok = true;
    for (int i = 0; ok && i < kDichiaranti; ++i) {
        const std::string cf = CodiceFiscale(i);
        std::string a = Record(cf, 'A', ' ', 0);
        stint(i + 1, a.data() + 17);
        std::memcpy(a.data() + 19, "BIANCHI", 7);
        ok = isamwa(ha, a.data()) == 0;
        for (size_t k = 0; ok && k < handle.size(); ++k)
            for (const std::string& r : RecordsDi(kQuadri[k].nome, cf)) ok = ok && isamwa(handle[k], r.data()) == 0;
    }
    if (!ok) errore = std::string("scrittura: ") + isam::DescrizioneErrore(get_iserrno());
    ok = ok && isam::ConfermaLotto(ha) == 0;
    for (int h : handle) {
        ok = ok && isam::ConfermaLotto(h) == 0;
        isamcl(h);
    }
    return ok;
}

// This year's archive emptied for the next round.
bool Svuota(const Quadro& q) { return misura::Svuota((std::string("/usr/diz4/") + q.nome).c_str()); }
int Contati(const Quadro& q) { return misura::Contati((std::string("/usr/diz4/") + q.nome).c_str()); }

// Reads last year's records and adds as many to this year's archive, in one batch: the
// employment income adds its totals record beside each record read.
void CopiaDiretta(const Quadro& q) {
    int hs = RED_isamoo((std::string("/usr/red422/") + q.nome).c_str(), "r", "m");
    int ht = isamoo((std::string("/usr/diz4/") + q.nome).c_str(), "u", "m");
    std::string r(2048, ' ');
    isam::InizioLotto(ht);
    for (int rc = isamrf(hs, r.data(), 0); rc == 0; rc = isamrn(hs, r.data(), 0)) {
        isamwa(ht, r.data());
        if (std::string_view(q.nome) == "qc") {
            std::string t = r;
            t[Sottotipo] = '3';
            isamwa(ht, t.data());
        }
    }
    isam::ConfermaLotto(ht);
    isamcl(ht);
    isamcl(hs);
}

double Migliore(const Quadro& q, const std::function<void()>& f) {
    return misura::Migliore(kRipetizioni, [&] { return Svuota(q); }, f);
}

}  // namespace

int main() {
    const auto temporanea = misura::RadiceTemporanea("quadri_bench");
    if (!temporanea) return 1;
    const fs::path radice = *temporanea;
    std::string errore;
    int esito = 1;
    if (!Posa(errore) || adeg::fnInitAmbienteAdeg(adeg::SetLayout) != 0 || WfnApriFileMessaggio() != 0) {
        std::fprintf(stderr, "quadri_bench: %s\n", errore.empty() ? "ambiente non caricato" : errore.c_str());
    } else {
        adeg::Ctx().flagRichiesta = 'N';
        std::printf("passi dei quadri FA, CR e RC dell'adeguamento, %d dichiaranti\n", kDichiaranti);
        bool tutti = true, entro = true;
        for (const Quadro& q : kQuadri) {
            const int attesi = kDichiaranti * q.attesi;
            const double diretta = Migliore(q, [&] { CopiaDiretta(q); });
            const bool copiati = Contati(q) == attesi;
            const double passo = Migliore(q, [&] { WfnAdeguaQuadriRd4(q.passo, nullptr); });
            const int portati = Contati(q);
            const double rapporto = diretta > 0 ? passo / diretta : 0;
            std::printf("  %-5s copia diretta %8.1f ms   passo %8.1f ms   (%.2f volte, obiettivo %.1f)   %d/%d record\n",
                        q.nome, diretta * 1000, passo * 1000, rapporto, kRapportoMassimo, portati, attesi);
            tutti = tutti && copiati && portati == attesi && diretta > 0 && passo >= 0;
            entro = entro && rapporto <= kRapportoMassimo;
        }
        std::printf("  esito: %s\n", tutti ? "tutti i record portati" : "record mancanti");
        std::printf("%s\n", entro ? "tutti entro l'obiettivo" : "fuori obiettivo");
        // A benchmark is not a test: a slow run is printed, not failed; a wrong outcome is.
        esito = tutti ? 0 : 1;
        WfnChiudiFileMessaggio();
        adeg::RilasciaAmbiente();
    }
    std::error_code ec;
    fs::remove_all(radice, ec);
    return esito;
}
