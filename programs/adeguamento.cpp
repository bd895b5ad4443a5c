// Stand-in of the suite's adaptation module: runs the year adaptation of the 740 archives of a
// data root through the exports of KelRd4AdegW32, in the order the library requires.
//
//   adeguamento <data root> [<tax code>]
//
// With a tax code only that declarant is adapted again (the one-declarant mode): its current
// data is deleted and carried anew from last year; ADEDICH names it for the length of the run
// and is cleared on every way out. The three windows of the library (phases, declarant, list)
// and every message are printed on standard output.
//
// Exit status: 0 the archives were adapted (or were already), 1 the run stopped on an error or
// a step failed, 2 wrong arguments. A failed step ends the run: no further step, no markers.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/env.h"
#include "base/resolver.h"
#include "engines/adaptation/kelrd4adeg.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace {

constexpr int PassoUltimo = 23;
constexpr int PassoRL = 18;
constexpr int PassoFinale = 99;
constexpr int PassoSecondoSet = -2;

class Finestra : public FinestraTesto {
public:
    explicit Finestra(const char* nome) : nome_(nome) {}
    void ImpostaTesto(const char* testo) override {
        std::printf("[%s] %s\n", nome_, testo ? testo : "");
        std::fflush(stdout);
    }

private:
    const char* nome_;
};

// Every box on standard output, answered with its default button.
class MessaggiStampati : public suite::ServizioMessaggi {
public:
    int Mostra(const suite::Messaggio& m) override {
        std::printf("[%s] %s\n", m.titolo.c_str(), m.testo.c_str());
        std::fflush(stdout);
        return suite::RispostaPredefinita(m);
    }
};

// ADEDICH names the one declarant only while this run lasts; a value inherited from the
// environment that started the program never reaches the library.
class DichiaranteUnico {
public:
    explicit DichiaranteUnico(const std::string& codice) {
        if (codice.empty())
            suite::AmbienteCancella("ADEDICH");
        else
            suite::AmbienteImposta("ADEDICH", codice);
    }
    ~DichiaranteUnico() { suite::AmbienteCancella("ADEDICH"); }
    DichiaranteUnico(const DichiaranteUnico&) = delete;
    DichiaranteUnico& operator=(const DichiaranteUnico&) = delete;
};

int Uso() {
    std::fprintf(stderr, "uso: adeguamento <radice dati> [<codice fiscale>]\n");
    return 2;
}

// Steps 0 to 23 (the second layout set before RL), then the final step; false at the first step
// that fails.
bool Passi() {
    for (int passo = 0; passo <= PassoUltimo; ++passo) {
        if (passo == PassoRL && WfnAdeguaQuadriRd4(PassoSecondoSet, nullptr) != 0) return false;
        if (WfnAdeguaQuadriRd4(passo, nullptr) != 0) {
            std::printf("Passo %d non riuscito: l'adeguamento si ferma.\n", passo);
            return false;
        }
    }
    // In the one-declarant mode the library writes no marker at the final step.
    return WfnAdeguaQuadriRd4(PassoFinale, nullptr) == 0;
}

int Adegua(const std::string& codice) {
    Finestra fasi("Fase"), dichiarante("Dichiarante"), lista("Elenco");
    const bool unDichiarante = !codice.empty();
    DichiaranteUnico adedich(codice);
    if (unDichiarante && WfnCtrlAdeDich740(codice.c_str()) == 0) {
        std::printf("Il dichiarante %s non è negli archivi dell'anno precedente: nulla da adeguare.\n",
                    codice.c_str());
        return 1;
    }
    if (WfnControllaAdeguamentoUnicoAP() != 0) return 1;
    if (!unDichiarante && WfnControllaAdeguamentoUnico() != 0) return 0;
    WfnRequest();
    switch (WfnInizioAdeguamento(&fasi, &dichiarante, &lista)) {
        case 1:
            std::printf("Gli archivi sono già adeguati: nessuna modifica.\n");
            return 0;
        case 0: break;
        default:
            std::printf("Adeguamento non eseguito.\n");
            return 1;
    }
    if (WfnApriFileMessaggio() != 0) std::printf("Il file dei messaggi non è stato creato.\n");
    const bool riuscito = Passi();
    WfnChiudiFileMessaggio();
    WfnFineAdeguamento();
    return riuscito ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || argv[1][0] == '-') return Uso();
    std::error_code ec;
    const fs::path radice = fs::absolute(argv[1], ec);
    if (ec || !fs::is_directory(radice, ec)) {
        std::fprintf(stderr, "La radice dati %s non esiste.\n", argv[1]);
        return 2;
    }
    if (std::string vecchia = suite::RifiutoRadiceVecchia(radice); !vecchia.empty()) {
        std::fprintf(stderr, "%s\n", vecchia.c_str());
        return 1;
    }
    std::string codice = argc == 3 ? argv[2] : "";
    if (codice.size() > 16) return Uso();
    suite::ImpostaRadiceDati(radice);
    suite::AmbienteImposta("PATHARC", radice.string());
    suite::InstallaServizioMessaggi(std::make_shared<MessaggiStampati>());
    return Adegua(codice);
}
