// Two service jobs over 2,000 demo declarants, each beside the same reads and writes straight
// through the ISAM layer:
//   - a MULTI run: the hand-over with limits by code, the stand-in's walk of the declarant
//     register and one record written per declarant in its own batch;
//   - the IRAP credit surplus report: the declarant register read in order, the two credit
//     records of each declarant read by key, one report line per declarant with a difference.
// Each run must stay within twice its bare loop. Exit code 1 when one does not.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "records/records.h"
#include "services/jobs/campi_irap.h"
#include "services/jobs/cornice.h"
#include "services/jobs/crd4sci.h"
#include "services/wizard/valori.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDichiaranti = 2000;
constexpr int kRipetizioni = 3;
constexpr double kRapportoMassimo = 2.0;
constexpr int kLunghezzaLavoro = 32;

using Orologio = std::chrono::steady_clock;

bool Posa(const fs::path& radice) {
    Pds anag;
    if (!anag.Load("rd4anag4") || anag.ApriArchivio(0) < 0) return false;
    auto a = anag.Record(0);
    isam::InizioLottoComune();
    for (int c = 1; c <= kDichiaranti; ++c) {
        char cf[17];
        std::snprintf(cf, sizeof cf, "BNCMRA80A01H%04d", c);
        a->Clear();
        a->Field("D4TR").SetValue("A");
        a->Field("D4COFI").SetValue(cf);
        a->Field("D4CODICE").SetValue(c);
        a->Field("D4COGNOME").SetValue("BIANCHI" + std::to_string(c));
        if (a->Save(1) != 0) return false;
    }
    if (isam::ConfermaLottoComune() != 0) return false;
    // the two IRAP credit records of every declarant; every other one with a difference
    Pds qrx;
    if (!qrx.Load("RD4QRX02") || qrx.ApriArchivio(0) < 0) return false;
    isam::InizioLottoComune();
    for (int c = 1; c <= kDichiaranti; ++c) {
        char cf[17];
        std::snprintf(cf, sizeof cf, "BNCMRA80A01H%04d", c);
        for (int layout : {0, 5}) {
            auto r = qrx.Record(layout);
            r->Clear();
            r->Field("QRXTIPOREC").SetValue("A");
            r->Field("QRXCODFIS").SetValue(cf);
            r->Field("QRXTIPORECSEZ").SetValue(layout == 0 ? "1" : "6");
            r->Field("QRXNUMMOD").SetValue(1);
            r->Field(layout == 0 ? "QRXIMPCRE05" : "QRX6CRE06").SetValue(layout == 0 || c % 2 ? 1000.0 : 1500.0);
            if (r->Save(1) != 0) return false;
        }
    }
    if (isam::ConfermaLottoComune() != 0) return false;
    const DefinizioneArchivio def{kLunghezzaLavoro, {IndiceIsam{{{0, 2, 1}}, false}}};
    return isam::Crea(radice / "lavoro.db", def) == 0;
}

double Importo(const std::string& rec, int inizio) {
    char testo[32];
    if (cfload(testo, rec.data(), inizio, 7, 5, 13, 2) != 0) return 0;
    return std::atof(testo);
}

// The report's reads straight through ISAM: the register in its order, the two records by key,
// the amounts decoded and a line built for each difference.
int IrapDiretto() {
    const int h = isamoo("/usr/diz4/anag4", "r", "m");
    const int q = isamoo("/usr/diz4/qrx", "r", "m");
    std::string rec(2048, ' '), s1(2048, ' '), s6(2048, ' ');
    std::ostringstream out;
    int n = 0;
    for (int e = isamrf(h, rec.data(), 0); e == 0 && rec[anag4::D4TR] == 'A'; e = isamrn(h, rec.data(), 0)) {
        for (auto* s : {&s1, &s6}) {
            std::fill(s->begin(), s->end(), ' ');
            (*s)[qrx::QRXTIPOREC] = 'A';
            s->replace(qrx::QRXCODFIS, qrx::LarCodiceFiscale, rec, anag4::D4COFI, anag4::LarCodiceFiscale);
            (*s)[qrx::QRXTIPORECSEZ] = s == &s1 ? '1' : '6';
            stint(1, s->data() + qrx::QRXNUMMOD);
        }
        if (isamrk(q, s1.data(), 0) != 0 || isamrk(q, s6.data(), 0) != 0) continue;
        const double credito = Importo(s1, qrx::QRXIMPCRE05), compensazione = Importo(s6, qrx::QRX6CRE06);
        if (credito != compensazione) {
            out << lavori::RigaIrap(ldint(rec.data() + anag4::D4CODICE),
                                    rec.substr(anag4::D4COFI, anag4::LarCodiceFiscale),
                                    rec.substr(anag4::D4COGNOME, anag4::LarCognome),
                                    rec.substr(anag4::D4NOME, anag4::LarNome), credito, compensazione)
                << "\r\n";
            ++n;
        }
    }
    isamcl(q);
    isamcl(h);
    return n;
}

int IrapConIlLavoro() {
    std::ostringstream out;
    lavori::fnScriviReport(out, [] {});
    const std::string t = out.str();
    int n = 0;
    for (size_t p = 0; (p = t.find("\r\n", p)) != std::string::npos; p += 2) ++n;
    return n > 6 ? n - 6 : 0;  // the rows, without the six head lines
}

bool Svuota() {
    isam::Elimina("/usr/lavoro");
    const DefinizioneArchivio def{kLunghezzaLavoro, {IndiceIsam{{{0, 2, 1}}, false}}};
    return isam::Crea(suite::RadiceDati() / "lavoro.db", def) == 0;
}

bool ScriviLavoro(int codice) {
    std::string r(kLunghezzaLavoro, ' ');
    stint(codice, r.data());
    const int h = isamoo("/usr/lavoro", "u", "m");
    const bool ok = h >= 1 && isamwa(h, r.data()) == 0;
    if (h >= 1) isamcl(h);
    return ok;
}

// The same reads and writes without the job: the register in code order, one batch per declarant.
int Diretto() {
    const int h = isamoo("/usr/diz4/anag4", "r", "m");
    isamkey(h, 3);
    std::string rec(2048, ' ');
    int n = 0;
    for (int e = isamrf(h, rec.data(), 0); e == 0; e = isamrn(h, rec.data(), 0)) {
        if (rec[0] != 'A') continue;
        isam::InizioLottoComune();
        if (ScriviLavoro(ldint(rec.data() + anag4::D4CODICE)) && isam::ConfermaLottoComune() == 0)
            ++n;
        else if (isam::LottoComuneAperto())
            isam::AnnullaLottoComune();
    }
    isamcl(h);
    return n;
}

int ConIlLavoro() {
    wizard::CSelections s;
    std::string uno(2, '\0'), zero(2, '\0');
    stint(1, uno.data());
    s.Limite1(Variante(uno));
    s.Limite2(Variante(zero));
    return lavori::ConsegnaSelezione(s, "740MDST", "rd4autoh");
}

template <typename F>
double Misura(F f, int& risultato) {
    double migliore = 1e30;
    for (int i = 0; i < kRipetizioni; ++i) {
        if (!Svuota()) return -1;
        const auto t0 = Orologio::now();
        risultato = f();
        migliore = std::min(migliore, std::chrono::duration<double>(Orologio::now() - t0).count());
    }
    return migliore;
}

}  // namespace

int main() {
    const fs::path radice = fs::temp_directory_path() / ("jobs_bench_" + std::to_string(::getpid()));
    fs::remove_all(radice);
    fs::create_directories(radice);
    suite::ImpostaRadiceDati(radice);
    Pds::ImpostaCartellaDescrittori({});
    int esito = 1;
    if (!Posa(radice)) {
        std::fprintf(stderr, "jobs_bench: archivi non creati\n");
    } else {
        kelrd4ser02w32::RegistraLavoro("rd4autoh", [](const std::string& a) { return ScriviLavoro(ldint(a.data() + anag4::D4CODICE)); });
        int nDiretto = 0, nLavoro = 0;
        const double tDiretto = Misura(Diretto, nDiretto);
        const double tLavoro = Misura(ConIlLavoro, nLavoro);
        const double rapporto = tDiretto > 0 ? tLavoro / tDiretto : 0;
        std::printf("jobs_bench: %d dichiaranti, diretto %.3f s (%d), lavoro MULTI %.3f s (%d), rapporto %.2f\n",
                    kDichiaranti, tDiretto, nDiretto, tLavoro, nLavoro, rapporto);
        int nIrapDiretto = 0, nIrap = 0;
        const double tIrapDiretto = Misura(IrapDiretto, nIrapDiretto);
        const double tIrap = Misura(IrapConIlLavoro, nIrap);
        const double rapportoIrap = tIrapDiretto > 0 ? tIrap / tIrapDiretto : 0;
        std::printf("jobs_bench: %d dichiaranti, diretto %.3f s (%d righe), report IRAP %.3f s (%d righe), rapporto %.2f\n",
                    kDichiaranti, tIrapDiretto, nIrapDiretto, tIrap, nIrap, rapportoIrap);
        esito = (nDiretto == kDichiaranti && nLavoro == kDichiaranti && rapporto <= kRapportoMassimo &&
                 nIrapDiretto == kDichiaranti / 2 && nIrap == kDichiaranti / 2 && rapportoIrap <= kRapportoMassimo)
                    ? 0
                    : 1;
    }
    isam::RilasciaFile(radice);
    fs::remove_all(radice);
    return esito;
}
