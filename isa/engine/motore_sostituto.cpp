#include "isa/engine/motore_sostituto.h"

#include <fstream>

#include "base/errore.h"
#include "isa/engine/isaservices.h"
#include "isa/engine/protocollo_motore.h"
#include "settings/impostazioni.h"

namespace fs = std::filesystem;

namespace isa {

namespace {

constexpr const char* FileControllo = "controllo_motore.txt";
constexpr const char* ControlloPredefinito =
    "# Motore ISA sostitutivo: l'esito delle sue elaborazioni (ogni chiave è facoltativa).\n"
    "#   esito = pulito | errori | senza_report | senza_risultati\n"
    "#   errore = <testo>   una riga per ogni errore dell'esito \"errori\"\n"
    "#   attesa_ms = <n>    millisecondi di attesa prima di rispondere\n"
    "esito = pulito\n"
    "attesa_ms = 0\n"
    "punteggio = 8,50\n"
    "ricavo_suggerito = 0\n"
    "aliquota_iva = 22\n"
    "versione = 030105\n";

// Returns false so that a failing step can report and leave in one statement; a caller that wants
// no text passes a null pointer.
bool Fallito(std::string* errore, const std::string& testo) {
    if (errore) *errore = testo;
    return false;
}

// Writes only a value that differs, so laying the same root again does not change the store.
void Registra(const std::string& sezione, const char* chiave, const std::string& valore) {
    if (suite::LeggiImpostazione(cISAServices::ApplicazioneSistema, sezione, chiave) != valore)
        suite::SalvaImpostazione(cISAServices::ApplicazioneSistema, sezione, chiave, valore);
}

}  // namespace

// Built from NomeMotore, so that the folder and the section that registers it carry the same year.
std::string CartellaMotoreSostituto() { return "programmi/" + cISAServices::NomeMotore(); }

bool PosaMotoreIsa(const fs::path& radice, const fs::path& programma, std::string* errore) {
    std::error_code ec;
    // Checked before anything is created, so a wrong program path leaves the root as it was.
    if (!fs::is_regular_file(programma, ec)) return Fallito(errore, "Motore ISA sostitutivo assente: " + programma.string());
    const fs::path java = radice / CartellaJavaSostituto / "bin" / "java";
    const fs::path motore = radice / CartellaMotoreSostituto();
    fs::create_directories(java.parent_path(), ec);
    fs::create_directories(motore / motore::CartellaDb, ec);
    if (ec) return Fallito(errore, "Impossibile creare le cartelle del motore ISA: " + ec.message());
    // create_symlink fails when the name is taken, so the old link goes first. Removing a link
    // does not touch the program it points to, and a missing one is no error.
    fs::remove(java, ec);
    // The target is made absolute because a relative one would be resolved from the "bin" folder
    // that holds the link.
    fs::create_symlink(fs::absolute(programma), java, ec);
    if (ec) return Fallito(errore, "Impossibile collegare " + java.string() + ": " + ec.message());
    // An existing control file is kept, so an outcome set by hand survives the next call.
    if (!fs::exists(motore / FileControllo)) {
        std::ofstream(motore / FileControllo) << ControlloPredefinito;
        if (!fs::exists(motore / FileControllo)) return Fallito(errore, "Impossibile scrivere " + (motore / FileControllo).string());
    }
    try {
        // The version is the section's name, from which cISAServices reads the major version 17
        // and accepts the runtime.
        Registra(std::string(cISAServices::SezioneJava) + "\\" + VersioneJavaSostituto, cISAServices::ValoreJavaHome,
                 CartellaJavaSostituto);
        Registra(std::string(cISAServices::SezioneDisinstallazione) + "\\" + cISAServices::NomeMotore(),
                 cISAServices::ValoreInstallLocation, CartellaMotoreSostituto());
    } catch (const Errore& e) {
        // the registration failed: the caller gets the reason in its answer
        return Fallito(errore, e.Descrizione());
    }
    return true;
}

}  // namespace isa
