#pragma once
// The fields of the declarant's record in the layout the vehicle-tax patch window reads it
// (descriptor RD4VEICP, layout 1, over the anagraphic archive). Offsets count from 0; each
// constant is the descriptor field of its name (services/jobs/tests/campi_lavori_test.cpp).
#include <cstddef>

namespace veicp {

inline constexpr int LayoutDichiarante = 1;
inline constexpr std::size_t D4CODIC = 17, LarCodice = 2;    // the declarant code, ISAM integer
inline constexpr std::size_t D4COGNO = 19, LarCognome = 40;  // surname or company name
inline constexpr std::size_t D4NOME = 59, LarNome = 25;      // first name, right after the surname
// A limit by name is the surname and the first name as the key holds them, one after the other.
inline constexpr std::size_t LarLimiteNome = LarCognome + LarNome;

}  // namespace veicp
