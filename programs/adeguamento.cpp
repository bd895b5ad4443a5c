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
// Exit status: 0 the archives were adapted, were adapted already or held nothing of last year to
// adapt; 1 the run stopped on an error or a step failed; 2 wrong arguments. A failed step ends
// the run: no further step, no markers.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "base/env.h"
#include "base/release.h"
#include "base/resolver.h"
#include "corsa_adeguamento.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace {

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

int Uso() {
    std::fprintf(stderr, "uso: adeguamento <radice dati> [<codice fiscale>]\n");
    return 2;
}

int Adegua(const std::string& codice) {
    Finestra fasi("Fase"), dichiarante("Dichiarante"), lista("Elenco");
    adeguamento::Osservatore o{.fasi = &fasi, .dichiarante = &dichiarante, .elenco = &lista, .passo = {}};
    const adeguamento::Risultato r = adeguamento::Adegua(codice, o);
    switch (r.esito) {
        case adeguamento::Esito::NienteDaAdeguare:
            if (codice.empty())
                std::printf("Negli archivi Redditi %d non risultano dichiarazioni: nulla da adeguare.\n",
                            rilascio::AnnoImpostaPrecedente);
            else
                std::printf("Il dichiarante %s non è negli archivi dell'anno precedente: nulla da adeguare.\n",
                            codice.c_str());
            return 0;
        case adeguamento::Esito::GiaAdeguati:
            std::printf("Gli archivi sono già adeguati: nessuna modifica.\n");
            return 0;
        case adeguamento::Esito::NonAvviato:
            std::printf("Adeguamento non eseguito.\n");
            return 1;
        case adeguamento::Esito::Interrotto:
            std::printf("Passo %d (%s) non riuscito: l'adeguamento si ferma.\n", r.passoFallito->numero,
                        r.passoFallito->descrizione);
            return 1;
        case adeguamento::Esito::Eseguito: return 0;
    }
    return 1;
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
