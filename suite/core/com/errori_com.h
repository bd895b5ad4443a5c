/*
 * Pairs each error number with its text under matching names, so that the number Overflow goes
 * with TestoOverflow. Callers hand both to Solleva, which throws them together as one Errore. The
 * pairing rests on the callers alone: a new error needs both constants, and each call must pass
 * the two that belong together.
 */
#pragma once
#include "base/errore.h"

// The automation errors that late binding, object creation and collections raise, with the
// numbers and Italian texts that the system's error boundaries show ("Errore: 429 - ...").
namespace com_errori {

inline constexpr int ArgomentoNonValido = 5;
inline constexpr int Overflow = 6;
inline constexpr int IndiceFuoriIntervallo = 9;
inline constexpr int TipoNonCorrispondente = 13;
inline constexpr int OggettoNonImpostato = 91;
inline constexpr int CreazioneImpossibile = 429;
inline constexpr int MembroNonSupportato = 438;
inline constexpr int ArgomentoObbligatorio = 449;
inline constexpr int NumeroArgomentiErrato = 450;
inline constexpr int ChiaveDuplicata = 457;

inline constexpr const char* TestoArgomentoNonValido = "Chiamata di routine o argomento non validi";
inline constexpr const char* TestoOverflow = "Overflow";
inline constexpr const char* TestoIndiceFuoriIntervallo = "Indice non incluso nell'intervallo";
inline constexpr const char* TestoTipoNonCorrispondente = "Tipo non corrispondente";
inline constexpr const char* TestoOggettoNonImpostato =
    "Variabile oggetto o variabile del blocco With non impostata";
inline constexpr const char* TestoCreazioneImpossibile =
    "Il componente ActiveX non può creare l'oggetto";
inline constexpr const char* TestoMembroNonSupportato =
    "Proprietà o metodo non supportati dall'oggetto";
inline constexpr const char* TestoArgomentoObbligatorio = "Argomento non facoltativo";
inline constexpr const char* TestoNumeroArgomentiErrato =
    "Numero di argomenti errato o assegnazione di proprietà non valida";
inline constexpr const char* TestoChiaveDuplicata =
    "Questa chiave è già associata a un elemento dell'insieme";

// Callers count on this not returning. CollezioneModuli::Item, for example, dereferences its
// iterator right after the check that may call it, with no else; if this returned, that line would
// run on the end iterator.
[[noreturn]] inline void Solleva(int numero, const char* testo) { throw Errore(numero, testo); }

}  // namespace com_errori
