#pragma once
// Helpers of the expense routines (oneri_importazione*.cpp).
#include <memory>
#include <string>
#include <unordered_map>

#include "records/campo_noto.h"
#include "records/records.h"

namespace ModImpTeOneri {

// The internal diagnostic mode: KEL begins with "KEL".
bool ModalitaInterna();
// Shows "routine" + the description in the internal mode when there is a description.
void MostraErroreInterno(const std::string& routine, const std::string& descrizione);
// Rounds an amount field in place through the euro rounding (mode 0 cents, 1 whole euros).
void Arrotonda(Record& r, const char* campo, int modo);
// a.campoA := da.campoDa.
void Copia(Record& da, const char* campoDa, Record& a, const char* campoA);
// The same between two fields already found.
void Copia(::Field& da, ::Field& a);
// Copia(da, a) after `prima`, the target of the copy of `da` just before it (when that copy wrote
// it; nullptr otherwise): the field written (`a`) when it holds the copy now, else nullptr.
::Field* CopiaDopo(::Field& da, ::Field& a, const ::Field* prima);
// a.campoA := a.campoA + da.campoDa.
void Somma(Record& a, const std::string& campoA, Record& da, const char* campoDa);
// Clears the main record and gives it the key of `da` with kind "M" and number 1.
void ChiavePrincipale(Record& principale, Record& da);
// What ChiavePrincipale lays a main record's key from: the record type and tax code of the record
// it is laid from, each by its stored bytes and its field's shape (the values the key's fields are
// given depend on nothing else). Two equal ones lay the same key on records of one layout.
struct OrigineChiave {
    struct Campo {
        int tipo = 0, lunghezza = 0, cifre = 0, decimali = 0;
        std::string grezzo;
        bool operator==(const Campo&) const = default;
    };
    Campo tipo, cf;
    void Da(Record& da);
    // Whether `da` would give this one.
    bool Di(Record& da) const;
    bool operator==(const OrigineChiave&) const = default;
};
// The record's whole buffer, at least `lunghezza` bytes, for a library call.
std::string Buffer(Record& r, size_t lunghezza);
// The same laid into `in` (a text the caller keeps from one call to the next, keeping its room).
void Buffer(Record& r, size_t lunghezza, std::string& in);

// The thread's own object of type `T`, one for each thread and type. Reached through this call,
// the object's place is found once and held by the caller: a thread_local named many times in a
// routine is looked up again at each use.
template <typename T>
[[gnu::noinline]] T& DelFilo() {
    thread_local T oggetto;
    return oggetto;
}

// The kept look-up of a field by its fixed name (the record layer's).
using ::CampoNoto;

// The field `nome` (a literal) of record `rec` through a CampoNoto of this place of the code.
#define CAMPO_NOTO(rec, nome)                                                       \
    ([](Record& r_) -> ::Field& {                                                   \
        thread_local ::ModImpTeOneri::CampoNoto k_{nome};                           \
        return k_(r_);                                                              \
    }(rec))

}  // namespace ModImpTeOneri
