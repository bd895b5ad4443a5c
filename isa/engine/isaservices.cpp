/*
 * Finds the temporary folder, the Java home and the engine folder through the settings store and
 * keeps them as strings, where empty means not found. The fnCerca functions wrap the Cerca
 * functions that do the lookup and turn an Errore into a message and an empty path. IsCalcolabile
 * starts no search: it judges the strings left by the last Init or AnnoISA. DaiMessaggi and
 * TipoElab have to be set before Init, because the messages and the choice to skip the engine
 * search depend on them.
 */
#include "isa/engine/isaservices.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/errore.h"
#include "base/release.h"
#include "isa/engine/protocollo_motore.h"
#include "isa/engine/testi_motore.h"
#include "isa/window/modstudi.h"
#include "base/resolver.h"
#include "services/messaggi.h"
#include "settings/impostazioni.h"

namespace fs = std::filesystem;

namespace {

constexpr int MajorMinimo = 8;

// An empty path stays empty: with a slash added, "not found" would turn into the root folder "/".
std::string ConBarra(std::string p) {
    if (!p.empty() && p.back() != '/') p.push_back('/');
    return p;
}

// A registered folder: an absolute path as it stands, a relative one under the data root (the
// stand-in runtime that each data root carries).
std::string Cartella(const std::string& registrata) {
    // An empty value must go back as it is, since joined to the data root it would name the root
    // itself and pass for a registered folder.
    if (registrata.empty() || fs::path(registrata).is_absolute()) return registrata;
    return (suite::RadiceDati() / registrata).string();
}

// Compares without regard to case, as registry key names are compared. The sizes are checked first
// because std::equal reads as many characters of nome as s has.
bool HaSottosezione(const char* sezione, const std::string& nome) {
    for (const auto& s : suite::ElencaSottosezioni(cISAServices::ApplicazioneSistema, sezione))
        if (s.size() == nome.size() &&
            std::equal(s.begin(), s.end(), nome.begin(), [](unsigned char a, unsigned char b) {
                return std::toupper(a) == std::toupper(b);
            }))
            return true;
    return false;
}

}  // namespace

std::string cISAServices::NomeMotore() { return "ISA" + std::to_string(rilascio::AnnoDichiarazione); }

int cISAServices::VersionePrincipaleJava(std::string_view nome) {
    // Reads the digits from position i on and leaves i behind them; -1 tells "no digit here" apart
    // from a real 0.
    auto numero = [](std::string_view s, size_t& i) {
        int v = -1;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            v = (v < 0 ? 0 : v) * 10 + (s[i] - '0');
            // The cap keeps a very long run of digits from overflowing the int: the next step
            // reaches at most 99999.
            if (v > 9999) v = 9999;
            ++i;
        }
        return v;
    };
    size_t i = 0;
    while (i < nome.size() && !std::isdigit(static_cast<unsigned char>(nome[i]))) ++i;
    const int primo = numero(nome, i);
    // "1.8.0_301" gives primo 1, then secondo 8. When no digit follows the point, as in "1.x", the
    // answer falls back to 1, which is below MajorMinimo.
    if (primo == 1 && i < nome.size() && nome[i] == '.') {
        ++i;
        const int secondo = numero(nome, i);
        return secondo >= 0 ? secondo : primo;
    }
    return primo;
}

bool cISAServices::is64Bit() const { return sizeof(void*) == 8; }

// Silent unless DaiMessaggi is on. The icon is an exclamation for a calculation or when the caller
// insists, otherwise plain information.
void cISAServices::Avviso(const std::string& testo, bool sempreAttenzione) const {
    if (!messaggi_) return;
    const auto icona = sempreAttenzione || tipo_ == teCalcolo ? suite::Icona::Esclamazione : suite::Icona::Informazione;
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, icona, testi_motore::TitoloScoperta);
}

void cISAServices::MessaggioMotoreNonInstallatoCorrettamente() const {
    Avviso(tipo_ == teCalcolo ? testi_motore::MotoreNonCorrettoCalcolo : testi_motore::MotoreNonCorrettoVerifica);
}

std::string cISAServices::fnCercaJava() {
    try {
        return CercaJava();
    } catch (const Errore&) {
        // a settings store that cannot be read is the registry read that failed
        Avviso(testi_motore::ErroreRegistroJava, true);
        return "";
    }
}

std::string cISAServices::fnCercaISA() {
    try {
        return CercaISA();
    } catch (const Errore&) {
        Avviso(tipo_ == teCalcolo ? testi_motore::ErroreRegistroMotoreCalcolo : testi_motore::ErroreRegistroMotoreVerifica);
        return "";
    }
}

std::string cISAServices::CercaJava() {
    // 1. the base section: the runtimes of this build's view first
    const char* base = nullptr;
    // A section without subsections counts as missing. The two views are not merged: when the
    // first holds only versions that are too old, the second is not consulted and the search ends
    // with JavaIncompatibile.
    if (!suite::ElencaSottosezioni(ApplicazioneSistema, SezioneJava).empty()) base = SezioneJava;
    else if (is64Bit() && !suite::ElencaSottosezioni(ApplicazioneSistema, SezioneJava32).empty()) base = SezioneJava32;
    if (!base) {
        Avviso(testi_motore::JavaNonInstallato, true);
        return "";
    }
    // 3. the first version that qualifies
    std::string scelta;
    // Takes the first version that qualifies, not the highest: with "11.0.2" listed before "17",
    // 11.0.2 is chosen.
    for (const auto& nome : suite::ElencaSottosezioni(ApplicazioneSistema, base))
        if (VersionePrincipaleJava(nome) >= MajorMinimo) {
            scelta = nome;
            break;
        }
    if (scelta.empty()) {
        Avviso(testi_motore::JavaIncompatibile, true);
        return "";
    }
    // 5. its home
    const std::string home =
        Cartella(suite::LeggiImpostazione(ApplicazioneSistema, std::string(base) + "\\" + scelta, ValoreJavaHome));
    if (home.empty()) {
        Avviso(testi_motore::ErroreRegistroJava, true);
        return "";
    }
    // With an error_code, a path that cannot be examined gives false and the message below; the
    // throwing form would raise a filesystem exception instead.
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(home) / "bin" / "java", ec)) {
        Avviso(testi_motore::JavaNonCorretto, true);
        return "";
    }
    return ConBarra(ModStudi::fnPercorsoCorto(home));
}

std::string cISAServices::CercaISA() {
    const std::string sezione = std::string(SezioneDisinstallazione) + "\\" + NomeMotore();
    // Looks for the section before reading its value, so that an engine that is not registered
    // gets a different message from one registered without a folder.
    if (!HaSottosezione(SezioneDisinstallazione, NomeMotore())) {
        Avviso(tipo_ == teCalcolo ? testi_motore::MotoreAssenteCalcolo : testi_motore::MotoreAssenteVerifica);
        return "";
    }
    const std::string luogo = Cartella(suite::LeggiImpostazione(ApplicazioneSistema, sezione, ValoreInstallLocation));
    if (luogo.empty()) {
        Avviso(tipo_ == teCalcolo ? testi_motore::ErroreRegistroMotoreCalcolo : testi_motore::ErroreRegistroMotoreVerifica);
        return "";
    }
    std::error_code ec;
    if (!fs::is_directory(luogo, ec)) {
        MessaggioMotoreNonInstallatoCorrettamente();
        return "";
    }
    if (!fs::is_directory(fs::path(luogo) / isa::motore::CartellaDb, ec)) {
        // The engine's visual program, which would lay "db" at its first start, is not part of
        // this installation: the question is asked and either answer starts nothing.
        if (messaggi_)
            suite::MostraMessaggio(testi_motore::DomandaDb, suite::Pulsanti::SiNo, suite::Icona::Domanda,
                                   testi_motore::TitoloDomandaDb);
        return "";
    }
    return ConBarra(ModStudi::fnPercorsoCorto(luogo));
}

// Searches again and replaces pathIsa_, also for a calculation without a runtime, where Init
// leaves the engine out.
void cISAServices::AnnoISA(long) {
    annoMotore_ = rilascio::AnnoDichiarazione;
    pathIsa_ = fnCercaISA();
}

void cISAServices::Init() {
    tempFolder_ = ModStudi::fnCartellaTemp();
    if (tempFolder_.empty()) Avviso(testi_motore::CartellaTempAssente, true);
    pathJava_ = fnCercaJava();
    // A calculation without Java cannot run, so the user gets the Java message alone and pathIsa_
    // keeps the value it had.
    if (tipo_ != teCalcolo || !pathJava_.empty()) pathIsa_ = fnCercaISA();
}

// Names one missing part at a time, in the order runtime, engine, temporary folder.
bool cISAServices::IsCalcolabile() {
    if (!pathJava_.empty() && !pathIsa_.empty() && !tempFolder_.empty()) return true;
    if (pathJava_.empty()) Avviso(testi_motore::JavaNonInstallato, true);
    else if (pathIsa_.empty()) MessaggioMotoreNonInstallatoCorrettamente();
    else Avviso(testi_motore::CartellaTempAssente, true);
    return false;
}
