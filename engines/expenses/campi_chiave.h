#pragma once
// The key every record of the individual return's other quadri opens with (quadri LM, RH, RC
// and the rest): the record kind, the declarant's tax code, the section and the module number.
// The expenses engine builds it to read those quadri.

namespace campi_chiave {

inline constexpr int QQTR = 0;      // 1: the record kind
inline constexpr int QQCOFI = 1;    // 16: the declarant's tax code
inline constexpr int QQTRSEZ = 17;  // 1: the section
inline constexpr int QUNUQUA = 18;  // 2: the module number, a 2-byte integer

}  // namespace campi_chiave
