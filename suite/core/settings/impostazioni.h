#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The per-user settings store: the one place where the settings tree lives, reached both by the
// utility object `Utilita` and by the direct per-user reads and writes below, so that a value
// written on one path is read back on the other.
//
// Values are texts addressed by application, section path and key, as in the registry the system
// was written for:
//   application   the registry root for every value of the settings tree ("Redditi" by default,
//                 see RadiceRegistro); a few callers name other applications ("KelDeactivator",
//                 "DRVRedditi" + copy number, ...)
//   section path  backslash-separated, such as "740\General" or "General"
//   key           the value's name, such as "hwnd"
// Section paths and keys compare without regard to letter case, as registry names do. A section
// path is folded before use: "/" counts as "\", repeated separators count once, and separators at
// either end are dropped ("\General" and "General" are one section).
//
// Physically each application has one SQLite file:
//   <config folder>/<application in lower case>/registry.db
// where the config folder is $XDG_CONFIG_HOME when it names an absolute folder, else ~/.config
// (tests point it elsewhere with ImpostaCartellaImpostazioni). Every write is one committed
// statement: either the new value is stored whole or the old one stays. Reads never create files.
//
// Failures: a name that cannot address a file (an empty application name, one with a path
// separator, "." or "..") and a store that cannot be read or written raise Errore with an Italian
// description; reads of a missing store, section or key give the default.
namespace suite {

// The folder that holds the per-application stores; empty goes back to $XDG_CONFIG_HOME / ~/.config.
void ImpostaCartellaImpostazioni(const std::filesystem::path& cartella);
std::filesystem::path CartellaImpostazioni();
// The store file of an application (whether or not it exists yet).
std::filesystem::path FileImpostazioni(std::string_view applicazione);

// The registry root of the process: the application name of the settings tree. "Redditi" until
// the program (or a test) sets another. A name that could not address a file is refused (False,
// the root stays as it was).
inline constexpr const char* RadiceRegistroPredefinita = "Redditi";
bool ImpostaRadiceRegistro(std::string_view radice);
std::string RadiceRegistro();

// Direct per-user reads and writes (the platform's settings store of the original).
std::string LeggiImpostazione(std::string_view applicazione, std::string_view sezione,
                              std::string_view chiave, std::string_view predefinito = "");
void SalvaImpostazione(std::string_view applicazione, std::string_view sezione,
                       std::string_view chiave, std::string_view valore);
// True when a value was there and has been removed; a missing value is not an error.
bool CancellaImpostazione(std::string_view applicazione, std::string_view sezione,
                          std::string_view chiave);

// Removes a whole section: every value of it and of the sections below it, as the registry
// deletes a key with its subkeys. Answers the number of values removed; a missing store or
// section removes nothing and is not an error. An empty section path (the whole tree) removes
// nothing.
int CancellaSezione(std::string_view applicazione, std::string_view sezione);

// The names of the sections directly below a section (the subkeys of a registry key), each
// once, in ascending order without regard to letter case; empty when there are none.
std::vector<std::string> ElencaSottosezioni(std::string_view applicazione, std::string_view sezione);

// The folded form of a section path (see above).
std::string NormalizzaSezione(std::string_view sezione);

}  // namespace suite
