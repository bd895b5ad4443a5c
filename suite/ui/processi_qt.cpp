/*
 * Runs a child process with QProcess behind the suite's runner interface, and hands paths to the
 * desktop's opener. A runner serves one successful start: Avvia returns once the child is running,
 * Stato then tells whether it still runs, and CodiceUscita means something only after it has
 * ended. Failures come back as false, and those of Avvia leave their text for UltimoErrore.
 */
#include "processi_qt.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>

namespace suite::ui {

namespace {

// How long a start may take before it counts as failed; the child itself may run for as long
// as it needs.
constexpr int AttesaAvvioMs = 30000;
// How long a killed child is waited for when its runner goes away.
constexpr int AttesaChiusuraMs = 5000;

QString Qs(const std::string& s) { return QString::fromStdString(s); }

class EsecutoreQt : public EsecutoreProcesso {
public:
    ~EsecutoreQt() override {
        if (processo_.state() != QProcess::NotRunning) {
            processo_.kill();
            processo_.waitForFinished(AttesaChiusuraMs);
        }
    }

    bool Avvia(const AvvioProcesso& avvio) override {
        // Set only by a start that succeeded: a failed start can be tried again on the same
        // object, but a child that has ended cannot be run a second time.
        if (avviato_) {
            errore_ = "Il processo è già stato avviato.";
            return false;
        }
        QStringList argomenti;
        for (const auto& a : avvio.argomenti) argomenti << Qs(a);
        processo_.setProgram(Qs(avvio.programma));
        processo_.setArguments(argomenti);
        if (!avvio.cartella.empty()) processo_.setWorkingDirectory(Qs(avvio.cartella));
        // The given pairs are laid over the system environment and replace those of the same name;
        // set alone, they would leave the child without variables such as PATH.
        if (!avvio.ambiente.empty()) {
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            for (const auto& [nome, valore] : avvio.ambiente) ambiente.insert(Qs(nome), Qs(valore));
            processo_.setProcessEnvironment(ambiente);
        }
        processo_.setStandardInputFile(QProcess::nullDevice());
        processo_.setStandardOutputFile(QProcess::nullDevice());
        processo_.setStandardErrorFile(QProcess::nullDevice());
        processo_.start();
        if (!processo_.waitForStarted(AttesaAvvioMs)) {
            errore_ = processo_.errorString().toStdString();
            // When the wait runs out the child may still be starting; it is killed so that a start
            // reported as failed does not go on.
            processo_.kill();
            return false;
        }
        avviato_ = true;
        return true;
    }

    StatoProcesso Stato() override {
        if (!avviato_) return StatoProcesso::NonAvviato;
        return processo_.state() == QProcess::NotRunning ? StatoProcesso::Terminato : StatoProcesso::InEsecuzione;
    }

    int CodiceUscita() const override { return processo_.exitCode(); }
    std::string UltimoErrore() const override { return errore_; }

private:
    QProcess processo_;
    bool avviato_ = false;
    std::string errore_;
};

}  // namespace

std::unique_ptr<EsecutoreProcesso> NuovoEsecutoreQt() { return std::make_unique<EsecutoreQt>(); }

bool ServizioAperturaQt::Apri(const std::string& percorso) {
    if (percorso.empty()) return false;
    // With an error code the call reports its failure here instead of throwing.
    std::error_code ec;
    const std::filesystem::path assoluto = std::filesystem::absolute(percorso, ec);
    if (ec) return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {Qs(assoluto.string())});
}

}  // namespace suite::ui
