#pragma once
// What the business quadri RF and RG share in their adaptation: the prospect record's loss-carry
// tables moved one year on, the prospect amounts moved to their new places and the prospect
// marks, the RF prospect flags of the main record, and the resume of both from a simulation.
#include <functional>
#include <span>

namespace adeg::impresa {

// The prospects archive of both quadri (RF exemption elements, RG41 records).
inline constexpr const char* ArchivioProspetti = "qaprosp";

// The record "A", tax code and subtype of `s`, module and second number of `s`, after the
// template already in `t`.
void Chiave(char* t, const char* s, char sottotipo);
// sbRiportaRigaProspetto over the thirteen rows: T X = S x, T Y = S y, T Z = S z + S y; when T X
// equals the new T Z, T Y is cleared.
void sbRiportaRigheProspetto(char* t, const char* s);
// The moved prospect amounts and the byte 840.
void RiportaImportiProspetto(char* t, const char* s);
// 1012, 1431, 1719 and 1917 "N".
void SegniProspetto(char* t);
// Sets the flag of prospect `tipo` in the main record T when last year's prospect record holds
// any amount in that prospect's positions (sbSegnaProspettiRF).
void sbSegnaProspettiRF(const char* prospetto, char* t, int tipo);
// The module code of a resume is cleared from these values ("15", "16", "17").
bool CodiceDaAzzerare(const char* c);

// Reads from `h` (a "qaprosp" archive) the record `tipo`, tax code of S, `sottotipo`, module of S
// and 0 at `numero` (2-byte integer) into `r` (LunghezzaQuadro bytes, blank elsewhere): true when
// found.
bool LeggiProspettoModulo(int h, const char* s, char tipo, char sottotipo, int numero, char* r);

// ---- resume from a simulation ----------------------------------------------------------------
// The amount at `a` of the main record T from the simulation's prospect record of the module of
// S (its amount 955) when that record exists and the amount is not zero.
void RiprendiImportoProspetto(int simulazione, const char* s, char* t, int a);
// The prospect record T from the simulation's S: bytes 22-2047 copied, the amounts a resume
// recomputes cleared, 2036 blank, and prospects 25 and 12 recomputed for `quadro` ("RF", "RG").
void RiprendiProspetto(char* t, const char* s, const char* quadro);
// The main record T of a resume after the simulation's S was copied onto it: the numbers and the
// amounts a new year starts again cleared, the module code cleared from "15", "16", "17", and the
// amount the simulation's prospect record gives.
struct CampiRipresa {
    std::span<const int> numeri;      // 2-byte integers set to 0
    int codiceModulo;                 // 2
    int importoProspetto;             // the amount RiprendiImportoProspetto gives
    std::span<const int> azzerati;    // 7-byte amounts set to 0
};
void RiprendiPrincipale(int simulazione, const char* s, char* t, const CampiRipresa& c);
// The key of a module's record in `r` (LunghezzaQuadro bytes): blanks, the kind, the tax code
// (16 characters), the subtype, the module and a zero second number.
void ChiaveModulo(char* r, const char* codice, char tipo, char sottotipo, int modulo);
// The main ('1') and prospect ('2') records of the simulation's module `modulo` (each read by the
// key `chiave` lays) under module `nuovoModulo` of the return: `riprendi` builds T from S (`nuovo`
// when the return has no such record yet; false leaves it out, failed), then T is added, or
// rewrites the return's record; `scritturaFallita` hears each write that failed. The records that
// failed.
using PosaChiave = void (*)(char* r, const char* codice, char tipo, char sottotipo, int modulo);
int RiprendiModuli(int simulazione, int corrente, const char* codice, int modulo, int nuovoModulo, PosaChiave chiave,
                   const std::function<bool(bool nuovo, const char* s, char* t)>& riprendi,
                   const std::function<void(const char* t)>& scritturaFallita);

}  // namespace adeg::impresa
