#pragma once
// Small field helpers shared by the RU computations, the after-change handlers and the
// field-enable rule. Every field is addressed by its macro name; an unknown name raises the
// record layer's error to the caller.
#include <string>
#include <string_view>

#include "records/records.h"

namespace ru {

// The amount of a field (an empty amount reads as 0).
inline double Num(Record& r, std::string_view nome) { return r.Field(nome).Numero(); }
inline double Num(Record& r, std::string_view prefisso, int i) {
    return r.Field(std::string(prefisso) + std::to_string(i)).Numero();
}
// Stores a number.
inline void Metti(Record& r, std::string_view nome, double v) { r.Field(nome).SetValue(v); }
inline void Metti(Record& r, std::string_view prefisso, int i, double v) {
    r.Field(std::string(prefisso) + std::to_string(i)).SetValue(v);
}
// Adds to the amount of a field.
inline void Somma(Record& r, std::string_view nome, double v) { Metti(r, nome, Num(r, nome) + v); }
// Stores the empty value: the field's emptiness test is true afterwards.
inline void Svuota(Record& r, std::string_view nome) { r.Field(nome).SetValue(std::string_view()); }
inline void Svuota(Record& r, std::string_view prefisso, int i) {
    Svuota(r, std::string(prefisso) + std::to_string(i));
}
inline bool Vuoto(Record& r, std::string_view nome) { return r.Field(nome).IsEmpty(); }
inline bool Vuoto(Record& r, std::string_view prefisso, int i) {
    return Vuoto(r, std::string(prefisso) + std::to_string(i));
}
// The text of a field without trailing blanks.
inline std::string Testo(Record& r, std::string_view nome) { return r.Field(nome).Testo(); }
// A flag of the RU records is set when it holds "X".
inline bool Flag(Record& r, std::string_view nome) { return Testo(r, nome) == "X"; }
inline bool Flag(Record& r, std::string_view prefisso, int i) {
    return Flag(r, std::string(prefisso) + std::to_string(i));
}
// Automatic calculation: RUCALMAN holds "N"; any other value is manual calculation.
inline bool Automatico(Record& r) { return Testo(r, "RUCALMAN") == "N"; }

inline std::string Nome(std::string_view prefisso, int i) {
    return std::string(prefisso) + std::to_string(i);
}

inline bool Uno(std::string_view c, std::initializer_list<std::string_view> codici) {
    for (auto k : codici)
        if (c == k) return true;
    return false;
}

}  // namespace ru
