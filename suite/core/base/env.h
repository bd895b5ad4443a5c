#pragma once
#include <optional>
#include <string>
#include <string_view>

// Environment variables with the original platform's rule: names match without regard to letter
// case ("PathARC", "PathArc" and "PATHARC" are one variable). The process environment is the store,
// so child processes see what was set.
namespace suite {

std::optional<std::string> AmbienteLeggi(std::string_view nome);
// Replaces every spelling of the name by this one.
void AmbienteImposta(std::string_view nome, std::string_view valore);
void AmbienteCancella(std::string_view nome);

}  // namespace suite
