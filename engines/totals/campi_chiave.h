#pragma once
// The key every quadro record starts with (the descriptors' QQTR, QQCOFI, QQTRSEZ and QUNUQUA):
// the record type, the declarant's tax code, the section and the module number. The records
// without a section (form archives 10 and 19) keep the module right after the tax code.
namespace rn::chiave {

inline constexpr int Tipo = 0;
inline constexpr int CodiceFiscale = 1;  // 16 characters
inline constexpr int Sezione = 17;
inline constexpr int Modulo = 18;              // 2-byte integer
inline constexpr int ModuloSenzaSezione = 17;  // 2-byte integer

}  // namespace rn::chiave
