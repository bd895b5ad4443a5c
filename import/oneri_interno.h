#pragma once
// Helpers of the expense routines (oneri_importazione*.cpp).
#include <string>

class Record;

namespace ModImpTeOneri {

// The internal diagnostic mode: KEL begins with "KEL".
bool ModalitaInterna();
// Shows "routine" + the description in the internal mode when there is a description.
void MostraErroreInterno(const std::string& routine, const std::string& descrizione);
// Rounds an amount field in place through the euro rounding (mode 0 cents, 1 whole euros).
void Arrotonda(Record& r, const char* campo, int modo);
// a.campoA := da.campoDa.
void Copia(Record& da, const char* campoDa, Record& a, const char* campoA);
// a.campoA := a.campoA + da.campoDa.
void Somma(Record& a, const std::string& campoA, Record& da, const char* campoDa);
// Clears the main record and gives it the key of `da` with kind "M" and number 1.
void ChiavePrincipale(Record& principale, Record& da);
// The record's whole buffer, at least `lunghezza` bytes, for a library call.
std::string Buffer(Record& r, size_t lunghezza);

}  // namespace ModImpTeOneri
