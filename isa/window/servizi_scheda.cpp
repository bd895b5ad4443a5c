/*
 * Keeps one replaceable implementation for each of three services (offline exchange,
 * precompiled-data window, file dialogs) and hands out a reference to the one in force. Each
 * service has a slot holding a shared pointer: an install function overwrites it, and the matching
 * accessor returns its target, or a built-in fallback while the slot is empty. The fallbacks of
 * the first two services just show a message, while that of the dialogs is a working Qt one. A
 * reference taken from an accessor does not keep the installed object alive, so it must not be
 * held across another install.
 */
#include "isa/window/servizi_scheda.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <QString>

#include "services/messaggi.h"

namespace isa {
namespace {

class OfflineAssente : public ScambioOffline {
public:
    bool PreparaOffline(cSchedaISA&, Dichiarazione*&, const std::string&) override { return Rifiuta(); }
    void PreparaEmailOffLine(cSchedaISA&, Dichiarazione*&, bool&) override { Rifiuta(); }
    bool Importa(cSchedaISA&, const std::string&, Dichiarazione*&) override { return Rifiuta(); }

private:
    // The false result lets the two bool operations report "not done" in one statement; the mail
    // operation drops it.
    static bool Rifiuta() {
        suite::MostraMessaggio(OfflineNonDisponibile, suite::Pulsanti::OK, suite::Icona::Informazione, "Attenzione!!!");
        return false;
    }
};

class PrecompilatiAssenti : public FinestraPrecompilati {
public:
    void Mostra(cSchedaISA&) override {
        suite::MostraMessaggio(PrecompilatiNonDisponibili, suite::Pulsanti::OK, suite::Icona::Informazione,
                               "Precompilati Agenzia Entrate");
    }
};

// "Descrizione (*.est)" / "*.est" into a Qt filter.
QString FiltroQt(std::string& filtro) {
    // The default is written back into the caller's string, bar included, while Qt gets just "ISA
    // database (*.dat)" and reads the pattern from its parentheses.
    if (filtro.empty()) filtro = "ISA database (*.dat)|*.dat";
    const auto bar = filtro.find('|');
    return QString::fromStdString(bar == std::string::npos ? filtro : filtro.substr(0, bar));
}

class DialoghiQt : public DialoghiFile {
public:
    std::string SceltaFileSalva(const std::string& cartella, const std::string& titolo, std::string& nome,
                                std::string& filtro) override {
        // With no name the dialog starts in the folder itself; "/tmp" and "a.dat" start it on
        // "/tmp/a.dat".
        const QString iniziale = QString::fromStdString(cartella) + (nome.empty() ? QString() : "/" + QString::fromStdString(nome));
        // An existing file can be chosen without a question from Qt, so the path that comes back
        // may name one.
        return QFileDialog::getSaveFileName(nullptr, QString::fromStdString(titolo), iniziale, FiltroQt(filtro),
                                            nullptr, QFileDialog::DontConfirmOverwrite)
            .toStdString();
    }
    std::string SceltaFileApri(const std::string& cartella, const std::string& titolo, std::string& nome,
                               std::string& filtro) override {
        const QString iniziale = QString::fromStdString(cartella) + (nome.empty() ? QString() : "/" + QString::fromStdString(nome));
        return QFileDialog::getOpenFileName(nullptr, QString::fromStdString(titolo), iniziale, FiltroQt(filtro))
            .toStdString();
    }
    std::string CartellaDocumenti() override {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    }
};

// A function-local static is built at first use, so an install made during static initialisation
// elsewhere still finds a constructed slot.
std::shared_ptr<ScambioOffline>& Offline() {
    static std::shared_ptr<ScambioOffline> s;
    return s;
}
std::shared_ptr<FinestraPrecompilati>& Precompilati() {
    static std::shared_ptr<FinestraPrecompilati> f;
    return f;
}
std::shared_ptr<DialoghiFile>& Dialoghi() {
    static std::shared_ptr<DialoghiFile> d;
    return d;
}

}  // namespace

// An empty pointer brings the fallback back, since the accessor tests the slot on each call.
void InstallaScambioOffline(std::shared_ptr<ScambioOffline> s) { Offline() = std::move(s); }
ScambioOffline& ScambioOfflineCorrente() {
    static OfflineAssente assente;
    return Offline() ? *Offline() : assente;
}
void InstallaFinestraPrecompilati(std::shared_ptr<FinestraPrecompilati> f) { Precompilati() = std::move(f); }
FinestraPrecompilati& FinestraPrecompilatiCorrente() {
    static PrecompilatiAssenti assente;
    return Precompilati() ? *Precompilati() : assente;
}
void InstallaDialoghiFile(std::shared_ptr<DialoghiFile> d) { Dialoghi() = std::move(d); }
DialoghiFile& DialoghiFileCorrenti() {
    static DialoghiQt qt;
    return Dialoghi() ? *Dialoghi() : qt;
}

}  // namespace isa
