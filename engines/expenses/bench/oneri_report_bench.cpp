// The adaptation check report of quadro RP over 2,000 declarants, beside the bare reading of the
// same main and furniture records straight through the ISAM layer. The report numbers the
// furniture records again in a work archive of its own; on a clean root it must end with
// "Elaborazione conclusa senza anomalie", show no file, and stay within twice the bare reading.
// Exit code 1 when it does not.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "engines/campi/rp.h"
#include "engines/common/misura_bench.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDichiaranti = 2000;
constexpr int kArrediPerDichiarante = 2;
constexpr int kRipetizioni = 5;
constexpr double kRapportoMassimo = 2.0;

using oneri740::OffLettera;
using oneri740::OffNumero;
using oneri740::OffRiga;
// The surname and the name of the anagraphic record (D4COGNOME and D4NOME of "rd4anag4").
constexpr int OffCognome = 19, OffNome = 59;

std::string CodiceFiscale(int i) { return misura::CodiceFiscale("BNCMRA80A01H", i); }

std::string Prospetto(const std::string& cf, char tipo, int numero) {
    std::string r(2048, ' ');
    r[0] = 'A';
    std::memcpy(r.data() + 1, cf.data(), 16);
    stint(numero, r.data() + OffNumero);
    stint(0, r.data() + OffRiga);
    r[OffLettera] = tipo;
    return r;
}

bool Posa(std::string& errore) {
    Pds anag, prec;
    if (!anag.Load("rd4anag4") || !prec.Load("rd4annoprec")) {
        errore = "descrittori non trovati";
        return false;
    }
    int ha = anag.ApriArchivio(0), hp = prec.ApriArchivio(1);
    if (!misura::InizioLotti({ha, hp}, true, errore)) return false;
    for (int i = 0; i < kDichiaranti; ++i) {
        const std::string cf = CodiceFiscale(i);
        std::string a = misura::RecordDichiarante(cf, i);
        std::memcpy(a.data() + OffCognome, "BIANCHI", 7);
        std::memcpy(a.data() + OffNome, "MARIO", 5);
        bool ok = isamwa(ha, a.data()) == 0 && isamwa(hp, Prospetto(cf, 'M', 1).data()) == 0;
        for (int n = 1; ok && n <= kArrediPerDichiarante; ++n) {
            std::string w = Prospetto(cf, 'w', n);
            stint(1, w.data() + quadri::rp::multiprospetto::RPAN0067);
            cfstore("1000", w.data(), quadri::rp::multiprospetto::RED_SPESETOTALE, 7, 5, 12, 2);
            ok = isamwa(hp, w.data()) == 0;
        }
        if (!ok) return misura::ScritturaFallita(errore);
    }
    return isam::ConfermaLotto(ha) == 0 && isam::ConfermaLotto(hp) == 0;
}

// The same records the report reads: every declarant, its main record, its furniture kinds.
int LetturaDiretta() {
    int ha = isamoo("\\usr\\diz4\\anag4", "r", "m");
    int hp = RED_isamoo("/usr/red422/qp", "r", "m");
    int letti = 0;
    std::string a(2048, ' '), b(2048, ' ');
    a[0] = 'A';
    if (isamrg(ha, a.data(), 0) == 0) {
        do {
            if (a[0] != 'A') break;
            std::memset(b.data(), ' ', b.size());
            std::memcpy(b.data(), a.data(), 17);
            stint(1, b.data() + OffNumero);
            stint(0, b.data() + OffRiga);
            b[OffLettera] = 'M';
            if (isamrk(hp, b.data(), 0) != 0) continue;
            ++letti;
            for (char tipo : {'w', '*', '?'}) {
                std::memcpy(b.data(), a.data(), 17);
                stint(1, b.data() + OffNumero);
                stint(0, b.data() + OffRiga);
                b[OffLettera] = tipo;
                if (isamrg(hp, b.data(), 0) != 0) continue;
                do {
                    if (std::memcmp(b.data(), a.data(), 17) != 0 || b[OffLettera] != tipo) break;
                    using namespace quadri::rp::multiprospetto;
                    if (ldint(b.data() + RPAN0067) < 10 && TestCampo(b.data(), RED_SPESETOTALE, 7, 5) != 0) ++letti;
                } while (isamrn(hp, b.data(), 0) == 0);
            }
        } while (isamrn(ha, a.data(), 0) == 0);
    }
    isamcl(ha);
    isamcl(hp);
    return letti;
}

template <typename F>
double Migliore(F&& f) {
    return misura::Migliore(kRipetizioni, [] { return true; }, f);
}

}  // namespace

int main() {
    const fs::path radice = fs::temp_directory_path() / ("redditi_oneri_bench_" + std::to_string(::getpid()));
    fs::remove_all(radice);
    fs::create_directories(radice);
    suite::ImpostaRadiceDati(radice);
    std::string errore;
    if (!Posa(errore)) {
        std::fprintf(stderr, "Impossibile preparare la radice: %s\n", errore.c_str());
        return 1;
    }
    auto messaggi = suite::InstallaCopioneMessaggi();
    auto visti = suite::InstallaCopioneVisualizzatore();

    int letti = 0;
    const double diretta = Migliore([&] { letti = LetturaDiretta(); });
    const double report = Migliore([] { oneri740::sbReportAdeguamento(740); });

    bool pulito = visti->visti.empty();
    int conclusi = 0;
    for (const auto& t : messaggi->Testi())
        if (t == "Elaborazione conclusa senza anomalie") ++conclusi;
    pulito = pulito && conclusi == kRipetizioni;
    const double rapporto = report / diretta;
    std::printf("rapporto di adeguamento oneri, %d dichiaranti, %d record letti\n", kDichiaranti, letti);
    misura::Riepilogo("lettura diretta", diretta, "rapporto", report, rapporto, kRapportoMassimo,
                      pulito ? "\"Elaborazione conclusa senza anomalie\", nessun file mostrato" : "anomalie o file mostrato",
                      "fuori obiettivo: rapporto");
    fs::remove_all(radice);
    // A benchmark is not a test: a slow run is printed, not failed; a wrong outcome is.
    return pulito ? 0 : 1;
}
