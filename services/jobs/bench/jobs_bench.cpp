// A MULTI run of a service job over 2,000 demo declarants, beside the same reads and writes
// straight through the ISAM layer: the hand-over with limits by code, the stand-in's walk of the
// declarant register and one record written per declarant in its own batch. The run must stay
// within twice the bare loop. Exit code 1 when it does not.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "records/records.h"
#include "services/jobs/cornice.h"
#include "services/wizard/valori.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDichiaranti = 2000;
constexpr int kRipetizioni = 3;
constexpr double kRapportoMassimo = 2.0;
constexpr int kLunghezzaLavoro = 32;
constexpr int kCodice = 17;  // the declarant code in the register, 2-byte integer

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
    const DefinizioneArchivio def{kLunghezzaLavoro, {IndiceIsam{{{0, 2, 1}}, false}}};
    return isam::Crea(radice / "lavoro.db", def) == 0;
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
        if (ScriviLavoro(ldint(rec.data() + kCodice)) && isam::ConfermaLottoComune() == 0)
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
        kelrd4ser02w32::RegistraLavoro("rd4autoh", [](const std::string& a) { return ScriviLavoro(ldint(a.data() + kCodice)); });
        int nDiretto = 0, nLavoro = 0;
        const double tDiretto = Misura(Diretto, nDiretto);
        const double tLavoro = Misura(ConIlLavoro, nLavoro);
        const double rapporto = tDiretto > 0 ? tLavoro / tDiretto : 0;
        std::printf("jobs_bench: %d dichiaranti, diretto %.3f s (%d), lavoro MULTI %.3f s (%d), rapporto %.2f\n",
                    kDichiaranti, tDiretto, nDiretto, tLavoro, nLavoro, rapporto);
        esito = (nDiretto == kDichiaranti && nLavoro == kDichiaranti && rapporto <= kRapportoMassimo) ? 0 : 1;
    }
    isam::RilasciaFile(radice);
    fs::remove_all(radice);
    return esito;
}
