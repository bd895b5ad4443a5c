#pragma once
// The bindings of quadri RN and CR to the suite's form engine: the tables of the library's hooks
// in the order the engine calls them (suite/core/ret/motore.h). The program registers them at
// start-up ("740_RN", its sections "740_RN1" and "740_RN2", "740_CR" and its forms "740_CR1" to
// "740_CR5"); the engine
// tests drive the quadri through the same tables.
//
// RN: the pre-save hook shows and judges the message log of each group of checks itself (mode
// 8). Its sections open the same records as the quadro: the library computes the quadro RN while
// one of them is open, as it does for "740_RN" itself.
// CR: the library has no save or delete hook, so the binding writes and deletes the stored
// record (2048 bytes) and then runs the library's follow-up. The dictionary's fixed bytes tell
// the records of each form: kind 'B', the section, the first number 1 (CR1 has one record,
// numbers 1 and 1; the other forms number theirs by the second number).
#include "ret/motore.h"

TabellaHook TabellaHookRN();
// For the sections of quadro RN ("740_RN1", "740_RN2").
TabellaHook TabellaHookSezioneRN();
TabellaHook TabellaHookCR();
// For the parent quadro "740_CR", which shows its first form (CR1).
TabellaHook TabellaHookCRPadre();

// The quadro whose records and computation a section of quadro RN shows.
inline constexpr const char* QuadroRN = "740_RN";
// Quadro CR and the form its window shows.
inline constexpr const char* QuadroCR = "740_CR";
inline constexpr const char* PrimaFormaCR = "740_CR1";
