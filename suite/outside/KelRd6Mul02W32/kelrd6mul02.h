#pragma once
// Stand-in of the suite's computation library KelRd6Mul02W32 of the company return's
// multi-record quadri (the RJ rows, the TN2 and PN2 elements, the numbering of the RT elements).
// The library's rules are the suite's and are not done here: every export answers its neutral
// default, records the call (outside::Libreria) and can be scripted by function and case.
//
// Buffers go with their length; integers are 32-bit. Defaults: enable rule 0, after-field rule
// 0, checks 0, prospect computations 0 (no quadro RM elements), tooltip 0, hooks leave the
// buffers as they are, flag updates recorded only. fnLocalCercaLastW32: one more than the last
// number of the buffer's key in the library's archive (cerca_last), or, with no archive, one
// more than the number it gave last (1 first); for the elements of TN2 and PN2 (the open
// return's current quadro "760_TN2" or "760_PN2") without an archive set, one more than the last
// stored number of the company in "/usr/red6/qtn" or "/usr/red6/qpn".
// The elements of TN2 and PN2: sbLeggiProspettiTN2W32 / PN2W32 fill the section-4, section-7 and
// controlled-companies buffers with the element's records of sections "4", "7" and "5" (same
// company, same element number) read from the archive; sbInizializzaBufferW32 fills the second
// buffer with the company's TN1 (PN1) record, section "1", element 1. A record not stored gives
// the blank record of its layout with that key. The library does not compute the TN2 and PN2
// amounts: every other call leaves the buffers as they are.
#include <cstdint>
#include <string>

#include "outside/comune/registro.h"

namespace kelrd6mul02 {

outside::Libreria& Registro();

void WsbSettaAmbienteRd6Mul02();
void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t codiceAzienda, int32_t stato);
int32_t fnAbilitaDisabilitaCampoW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso);
int32_t fnDopoCaseW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso);
int32_t fnControlliPrimaF10W32(char* buffer, int32_t lunghezza, int32_t modo, int32_t sezione);
void WsbAggiornaFlag760Mul02(char* buffer, int32_t lunghezza, char* vecchio, int32_t lunghezzaVecchio,
                             const char* quadro, int32_t aggiornaStati);
int32_t fnLocalCercaLastW32(char* buffer, int32_t lunghezza);
void sbInizializzaBufferW32(char* elemento, int32_t lunghezzaElemento, char* record, int32_t lunghezzaRecord, int32_t stato);
void sbLeggiProspettiTN2W32(char* sezione4, int32_t l4, char* sezione7, int32_t l7, char* controllate, int32_t lc,
                            char* elemento, int32_t le);
void sbLeggiProspettiPN2W32(char* sezione4, int32_t l4, char* sezione7, int32_t l7, char* controllate, int32_t lc,
                            char* elemento, int32_t le);
int32_t fnCalcolaProspettiTN2W32(char* sezione4, int32_t l4, char* sezione7, int32_t l7, char* controllate, int32_t lc,
                                 char* elemento, int32_t le);
int32_t fnCalcolaProspettiPN2W32(char* sezione4, int32_t l4, char* sezione7, int32_t l7, char* controllate, int32_t lc,
                                 char* elemento, int32_t le);
void sbRefreshTN1W32(char* buffer, int32_t lunghezza);
void sbAggiornaAnagW32(char* buffer, int32_t lunghezza, int32_t modo);
void sbRiportiAnnoPrecTN2W32();
void sbRiportiAnnoPrecPN2W32();
int32_t fnInfoToolTipW32(char* griglia, int32_t lunghezzaGriglia, char* elemento, int32_t lunghezzaElemento,
                         int32_t campo, char* testo, int32_t lunghezzaTesto);
// The tooltip text that fnInfoToolTipW32 gives (a test sets it and clears it with an empty text):
// empty, the default, answers 0 and leaves the text buffer alone; a text is written at the
// start of the text buffer, ended by a NUL when there is room, and answers 1. A scripted answer
// still decides the result. The library's own tooltips are not composed by the system.
void ImpostaTestoInfo(const std::string& testo);

}  // namespace kelrd6mul02
