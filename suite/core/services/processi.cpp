/*
 * Hands out one runner per outside program through a replaceable factory. NuovoEsecutoreProcesso
 * asks the installed factory and falls back to a runner that refuses to start anything. The
 * scripted factory's runners all share one script: Avvia takes the next step from it, and each
 * Stato plays that step forward.
 */
#include "services/processi.h"

#include <mutex>

namespace suite {

namespace {

// A process without UI: nothing is started, and the caller is told so.
class EsecutoreAssente : public EsecutoreProcesso {
public:
    bool Avvia(const AvvioProcesso&) override { return false; }
    StatoProcesso Stato() override { return StatoProcesso::NonAvviato; }
    int CodiceUscita() const override { return 0; }
    std::string UltimoErrore() const override { return "Nessun esecutore di programmi esterni disponibile."; }
};

std::mutex g_mutex;
FabbricaEsecutori g_fabbrica;

}  // namespace

class EsecutoreCopione : public EsecutoreProcesso {
public:
    explicit EsecutoreCopione(std::shared_ptr<CopioneProcessi> c) : copione_(std::move(c)) {}

    bool Avvia(const AvvioProcesso& avvio) override {
        copione_->avvii_.push_back(avvio);
        if (!copione_->passi_.empty()) {
            // The step moves into this runner, so its countdown does not touch steps queued for
            // other runners.
            passo_ = std::move(copione_->passi_.front());
            copione_->passi_.pop_front();
        }
        if (!passo_.avvia) {
            errore_ = "Avvio rifiutato dal copione.";
            return false;
        }
        avviato_ = true;
        // The action runs to its end inside Avvia, so its effects and exit code are already there
        // while Stato still answers InEsecuzione.
        if (passo_.azione) codice_ = passo_.azione(avvio);
        return true;
    }

    StatoProcesso Stato() override {
        ++copione_->letture_;
        if (copione_->aOgniLettura) copione_->aOgniLettura();
        if (!avviato_) return StatoProcesso::NonAvviato;
        // With `lettureInCorso` at 2, two reads answer InEsecuzione and the third gives the final
        // state, which later reads repeat.
        if (passo_.lettureInCorso > 0) {
            --passo_.lettureInCorso;
            return StatoProcesso::InEsecuzione;
        }
        if (passo_.statoIlleggibile) {
            errore_ = "Stato del processo non leggibile.";
            return StatoProcesso::Illeggibile;
        }
        return StatoProcesso::Terminato;
    }

    int CodiceUscita() const override { return codice_; }
    std::string UltimoErrore() const override { return errore_; }

private:
    std::shared_ptr<CopioneProcessi> copione_;
    CopioneProcessi::Passo passo_;
    bool avviato_ = false;
    int codice_ = 0;
    std::string errore_;
};

void InstallaEsecutoreProcessi(FabbricaEsecutori fabbrica) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_fabbrica = std::move(fabbrica);
}

std::unique_ptr<EsecutoreProcesso> NuovoEsecutoreProcesso() {
    FabbricaEsecutori f;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Copied under the lock and called outside it, so a factory may itself use
        // InstallaEsecutoreProcessi without deadlock.
        f = g_fabbrica;
    }
    if (f)
        if (auto e = f()) return e;
    return std::make_unique<EsecutoreAssente>();
}

std::shared_ptr<CopioneProcessi> InstallaCopioneProcessi() {
    auto c = std::make_shared<CopioneProcessi>();
    InstallaEsecutoreProcessi([c] { return std::make_unique<EsecutoreCopione>(c); });
    return c;
}

}  // namespace suite
