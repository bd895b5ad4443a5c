#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

// Archive names as the system writes them ("/usr/diz4/qp", "\usr\base\cotribu", "/USR/DIZ4/QRX",
// "/usr/red422/qp", "/usr/diz4/qs|S_1", "/usr/diz4/qu|C_21") become paths under the data root.
//
// Separators and letter case are folded: the logical part of a name is always stored in lower
// case. Where the folders live:
//   current and shared names     <root>/<name>                       (<root>/usr/diz4/qp)
//   previous year (/usr/red422, /usr/red322)
//                                <previous root>/<name>              (the data root by default)
//   simulation n ("|S_n", or the current-year names while a simulation level is active)
//                                <root>/REDDITI/SIMnn/<name>         (the folders the shell lists)
//   accounting of year yy ("|C_yy")
//                                <root>/CONTABILITA/Cyy/<name>
// "|S_0" names the archive itself, without simulation. Every result must stay inside its root;
// a name that would leave it is refused (std::nullopt), and so is an empty or malformed name.
namespace suite {

void ImpostaRadiceDati(const std::filesystem::path& radice);
std::filesystem::path RadiceDati();
// The root that holds the previous year's archives; empty goes back to the data root.
void ImpostaRadiceAnnoPrecedente(const std::filesystem::path& radice);
std::filesystem::path RadiceAnnoPrecedente();

// The simulation level of the process (0 = none).
void ImpostaLivelloSimulazione(int livello);
int LivelloSimulazione();
// "REDDITI/SIMnn" for level n > 0, "" at level 0.
std::string CartellaSimulazione(int livello);

enum class ModoNome {
    Semplice,    // isamoo: folding and confinement only; a "|" suffix is refused
    Reindirizza  // RED_isamoo: suffixes, the previous year and the active simulation
};

// Path of the archive without extension (the ISAM library adds its own).
std::optional<std::filesystem::path> RisolviArchivio(std::string_view nome,
                                                     ModoNome modo = ModoNome::Reindirizza);

// A relative path under the data root (reports, markers): folded separators, confined, case kept.
std::optional<std::filesystem::path> RisolviPercorso(std::string_view relativo);

}  // namespace suite
