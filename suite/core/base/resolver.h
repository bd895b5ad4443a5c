#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Archive names as the system writes them ("/usr/diz4/qp", "\usr\base\cotribu", "/USR/DIZ4/QRX",
// "/usr/red422/qp", "/usr/diz4/qs|S_1", "/usr/diz4/qu|C_21") become paths under the data root.
//
// One tree: the "/usr" that begins a logical name is the data root itself, so a logical name and
// a path built by hand from the data root (PathARC + "\diz4\rd4ok23", PathARC + "\red6\qa1") reach
// the same folder. Separators and letter case are folded: the logical part of a name is always
// stored in lower case. Where the folders live:
//   current and shared names     <root>/<name without /usr>          (<root>/diz4/qp,
//                                                                      <root>/base/cotribu)
//   previous year's 740 archives, "/usr/red422/..." and "/usr/diz422/..." (the folder of the
//   previous return year under either spelling: one folder, named as the adaptation names it)
//                                <previous root>/red422/<name>       (the data root by default)
//   previous year's 730 archives ("/usr/red322/...")
//                                <previous root>/red322/<name>
//   previous year's 750 and 760 archives ("/usr/red522/...", "/usr/red622/...")
//                                <previous root>/red522/<name>, <previous root>/red622/<name>
//   other year-named folders stay as named under the data root
//   simulation n ("|S_n", or the current-year names while a simulation level is active)
//                                <root>/REDDITI/SIMnn/<name>         (the folders the shell lists)
//   accounting of year yy ("|C_yy")
//                                <root>/CONTABILITA/Cyy/<name>
// The year digits come from the release constants (base/release.h), never from literals here.
// "|S_0" names the archive itself, without simulation. Every result must stay inside its root.
// Refused (std::nullopt; the ISAM layer answers 154) and never created: an empty or malformed
// name, a name holding a control character (any byte below 32, newline and tab among them), a
// name with a ".." component, a name that would leave its root, and a name longer than the file
// system allows (a folder or file name over NAME_MAX, or a whole path over PATH_MAX, counting the
// extensions the ISAM library and SQLite add to an archive).
namespace suite {

void ImpostaRadiceDati(const std::filesystem::path& radice);
std::filesystem::path RadiceDati();
// The root that holds the previous year's archives; empty goes back to the data root.
void ImpostaRadiceAnnoPrecedente(const std::filesystem::path& radice);
std::filesystem::path RadiceAnnoPrecedente();

// A data root laid by the earlier releases kept its archives one folder down, under <root>/usr
// (<root>/usr/diz4, <root>/usr/base). This release does not read such a root: the answer is the
// Italian text that says so and how to lay the root again, and "" for any other folder (a root in
// the present layout, an empty or missing folder). The program refuses to start on it and the
// data-root tool refuses to lay a new tree on top of it.
std::string RifiutoRadiceVecchia(const std::filesystem::path& radice);

// The simulation level of the process (0 = none).
void ImpostaLivelloSimulazione(int livello);
int LivelloSimulazione();
// "REDDITI/SIMnn" for level n > 0, "" at level 0.
std::string CartellaSimulazione(int livello);
// A number that changes whenever one of the two roots or the simulation level is set: what was
// resolved under one number holds while it stays the same.
unsigned long GenerazioneRadici();

enum class ModoNome {
    Semplice,    // isamoo: folding, confinement and the active simulation; a "|" suffix is refused
    Reindirizza  // RED_isamoo: also the suffixes and the previous year
};

// Path of the archive without extension (the ISAM library adds its own). Refused too: a name whose
// path, or the archive's database file ("<path>.db"), reaches outside its root through a symbolic
// link (a link inside the root that stays inside it is followed).
std::optional<std::filesystem::path> RisolviArchivio(std::string_view nome,
                                                     ModoNome modo = ModoNome::Reindirizza);

// Whether a path under the data root or the previous year's root, with every symbolic link on its
// way followed, still lies inside that root; true for a path under neither. The ISAM library asks
// again when it opens a file, since a link may be planted after a name was resolved.
bool LegamiDentroLeRadici(const std::filesystem::path& percorso);

// A relative path under the data root (reports, markers): folded separators, confined, case kept
// where nothing decides it. A leading "usr" folder is the data root itself, as in archive names
// ("\usr\diz4\x" is <root>/diz4/x); the refusals are those of archive names. Letter case does
// not tell paths apart: a folder or file that exists in another case is the one reached
// ("\DIZ4\RD4OK23" is <root>/diz4/rd4ok23 once that exists).
std::optional<std::filesystem::path> RisolviPercorso(std::string_view relativo);

}  // namespace suite
