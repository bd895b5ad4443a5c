#pragma once
// The key most quadro archives share: the kind, the tax code (16 characters), the section
// (QQTRSEZ) and the module number (QUNUQUA, a 2-byte integer). Every record header of this folder
// names its fields in the namespace quadri, one namespace per record (and per section where the
// sections lay different records).

namespace quadri::chiave {
inline constexpr int Tipo = 0, CodiceFiscale = 1, Sezione = 17, Modulo = 18;
inline constexpr int LunghezzaDichiarante = 17;  // the kind and the tax code
inline constexpr int Lunghezza = 20;
}  // namespace quadri::chiave
