#include "isa/visualizzatore.h"

#include <QCoreApplication>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "services/apertura.h"
#include "services/messaggi.h"
#include "services/processi.h"

namespace fs = std::filesystem;

namespace isa {

namespace {

constexpr const char* Apritore = "xdg-open";
// How often a running opener is looked at.
constexpr int IntervalloMs = 250;

struct Apertura {
    std::unique_ptr<suite::EsecutoreProcesso> esecutore;
    FileDaMostrare file;
};

std::vector<Apertura>& InCorso() {
    static std::vector<Apertura> v;
    return v;
}

void MostraPercorso(const FileDaMostrare& f) {
    suite::MostraMessaggio(f.cosa + " è stata salvata nel file:\r\n" + f.percorso + "\r\nNon è stato possibile aprirla con " +
                               f.programma + ".",
                           suite::Pulsanti::OK, suite::Icona::Informazione, f.titolo);
}

enum class Esito { InCorso, Riuscita, Fallita };

Esito Leggi(suite::EsecutoreProcesso& e) {
    switch (e.Stato()) {
    case suite::StatoProcesso::InEsecuzione:
        return Esito::InCorso;
    case suite::StatoProcesso::Terminato:
        return e.CodiceUscita() == 0 ? Esito::Riuscita : Esito::Fallita;
    default:
        // The state cannot be read: the opener was started, nothing more can be learnt.
        return Esito::Riuscita;
    }
}

QTimer* Sorveglianza();

// The openers that ended leave the list; for those that failed the path is shown afterwards (a
// message box runs its own event loop, in which the timer ticks again).
void Controlla() {
    static bool dentro = false;
    if (dentro) return;
    dentro = true;
    std::vector<FileDaMostrare> fallite;
    auto& v = InCorso();
    for (auto it = v.begin(); it != v.end();) {
        const Esito e = Leggi(*it->esecutore);
        if (e == Esito::InCorso) {
            ++it;
            continue;
        }
        if (e == Esito::Fallita) fallite.push_back(it->file);
        it = v.erase(it);
    }
    if (v.empty())
        if (QTimer* t = Sorveglianza()) t->stop();
    dentro = false;
    for (const auto& f : fallite) MostraPercorso(f);
}

QTimer* Sorveglianza() {
    if (!QCoreApplication::instance()) return nullptr;
    static QTimer* t = [] {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(IntervalloMs);
        QObject::connect(timer, &QTimer::timeout, timer, [] { Controlla(); });
        return timer;
    }();
    return t;
}

}  // namespace

bool MostraFile(const FileDaMostrare& f) {
    std::error_code ec;
    if (f.percorso.empty() || !fs::is_regular_file(f.percorso, ec)) return false;
    const fs::path assoluto = fs::absolute(f.percorso, ec);
    auto e = suite::NuovoEsecutoreProcesso();
    suite::AvvioProcesso avvio;
    avvio.programma = Apritore;
    // An absolute path never reads as an option of the opener.
    avvio.argomenti = {ec ? f.percorso : assoluto.string()};
    if (!e || !e->Avvia(avvio)) {
        MostraPercorso(f);
        return true;
    }
    const Esito subito = Leggi(*e);
    if (subito == Esito::Fallita) MostraPercorso(f);
    if (subito != Esito::InCorso) return true;
    InCorso().push_back({std::move(e), f});
    if (QTimer* t = Sorveglianza(); t && !t->isActive()) t->start();
    return true;
}

bool MostraDocumento(const FileDaMostrare& f) {
    std::error_code ec;
    if (f.percorso.empty() || !fs::is_regular_file(f.percorso, ec)) return false;
    if (!suite::ApriDocumento(f.percorso)) MostraPercorso(f);
    return true;
}

int ApertureInCorso() { return static_cast<int>(InCorso().size()); }

}  // namespace isa
