#pragma once
// The records of the IVS quadri in "/usr/diz4/qivs" (4096-byte records; key: kind letter, tax
// code, bytes 17-18): the calculation record "A" of "740_IVS" (and its category-change prospect
// "B", same layout), the general-data record "C" of "740_IVS2", and the partner record of the
// instalment section "740_VRI", kind PartnerVRI. Offsets are 0-based bytes; amounts 7 bytes,
// months and small numbers 2-byte integers, flags one character. The calculation record's fields
// are made from its layout at build time (campi_generati/rd4quaiv_2.h, layout 2 of "rd4quaiv"),
// each named by the meaning the descriptor gives it; those whose meaning no Part or form gives
// keep the layout's own names (IV0234 is the field at 234). The IVS step of the adaptation and the
// instalment plan take the same names.
#include "campi_generati/rd4quaiv_2.h"

namespace ivs {

// ---- kinds of record of the archive -------------------------------------------------------------
inline constexpr char Calcolo = 'A';
inline constexpr char Prospetto = 'B';       // category change during the year
inline constexpr char DatiGenerali = 'C';    // "740_IVS2"
// The instalment section "740_VRI": no letter of the system is known for it; this one is free
// among the kinds of the archive (A, B, C, the movements 1 and 2, last year's E, F, 3, 4).
inline constexpr char PartnerVRI = 'I';
inline constexpr char StoricoCalcolo = 'E';    // last year's "A", copied by the adaptation
inline constexpr char StoricoProspetto = 'F';  // last year's "B"
inline constexpr char StoricoMovimento1 = '3';
inline constexpr char StoricoMovimento2 = '4';

// The record ends where the form's display fields begin; the key is the kind, the tax code and
// bytes 17-18.
inline constexpr int LunghezzaRecord = Descrizione;
inline constexpr int LunghezzaChiave = SottoChiave + 2;
// The form buffer of "740_IVS": the record, the category description and the currency label.
inline constexpr int LunghezzaBuffer = 4120;

// ---- the general-data record "C" of "740_IVS2" ---------------------------------------------------
namespace dg {
inline constexpr int TitolareManuale = 20;    // "N" computed, "S" by hand
inline constexpr int TitolareDa = 21;
inline constexpr int TitolareA = 23;
inline constexpr int PosizioneInps = 25;      // 2
inline constexpr int CodiceAzienda = 27;
inline constexpr int MassimaleFisso = 34;
inline constexpr int CodiceEsenzione = 35;
inline constexpr int Riduzione50 = 36;
inline constexpr int SedeInps = 37;           // 4
inline constexpr int Categoria = 41;
inline constexpr int Minimale = 43;
inline constexpr int Aliquota = 50;
inline constexpr int Contributo = 57;
inline constexpr int Maternita = 64;
inline constexpr int Totale = 71;
inline constexpr int Rata1 = 78;              // instalments 1-4 at 78, 85, 92, 99
inline constexpr int Altri1 = 106;
inline constexpr int Altri2 = 113;
inline constexpr int TotaliManuale = 214;     // "N" computed
inline constexpr int TotaleGenerale = 215;
inline constexpr int RataTotale1 = 222;       // 222, 229, 236, 243
inline constexpr int Scadenza1 = 250;         // dates 250, 254, 258, 262
inline constexpr int PrimaRiga = 281;         // collaborator rows, 105 bytes each
inline constexpr int LunghezzaRiga = 105;
inline constexpr int NumeroRighe = 13;
inline constexpr int Riduzione35 = 382;       // inside the tail of row 0
inline constexpr int ImportiMensili = 1432;   // inside the tail of row 10: blank = table amounts
inline constexpr int Descrizione = 2048;      // 20, display
inline constexpr int CodiceInps = 2135;       // 17

// Offsets inside a collaborator row.
namespace riga {
inline constexpr int Manuale = 0;
inline constexpr int CodiceFiscale = 1;   // 16
inline constexpr int Flag17 = 17;
inline constexpr int Da = 18;
inline constexpr int A = 20;
inline constexpr int Riduzione50 = 22;
inline constexpr int AliquotaRidotta = 23;
inline constexpr int Minimale = 24;
inline constexpr int Aliquota = 31;
inline constexpr int Contributo = 38;
inline constexpr int Maternita = 45;
inline constexpr int Totale = 52;
inline constexpr int Rata1 = 59;          // 59, 66, 73, 80
}  // namespace riga
}  // namespace dg

// ---- the contribution table "/usr/diz4/tsal" ----------------------------------------------------
// Key "B", the category character and a blank; a 512-byte record read into a buffer blanked first.
namespace tab {
inline constexpr int LunghezzaRecord = 512;
// The key: "B" and TSCATEG, two characters: the category and a blank.
inline constexpr int Categoria = 1, LunghezzaCategoria = 2;
inline constexpr int DopoCategoria = Categoria + 1;
// Tax year (balance).
inline constexpr int F1Aliquota = 244;
inline constexpr int Minimale = 251;
inline constexpr int Soglia = 258;
inline constexpr int F2Aliquota = 265;
inline constexpr int Massimale = 272;
inline constexpr int F1AliquotaU21 = 279;
inline constexpr int MinimaleU21 = 286;
inline constexpr int SogliaU21 = 293;
inline constexpr int F2AliquotaU21 = 300;
inline constexpr int MassimaleU21 = 307;
inline constexpr int MassimaleFisso = 314;
inline constexpr int MassimaleFissoU21 = 328;
// Following year (advances).
inline constexpr int AccF1Aliquota = 33;
inline constexpr int AccMinimale = 47;
inline constexpr int AccSoglia = 153;
inline constexpr int AccF2Aliquota = 160;
inline constexpr int AccMassimale = 181;
inline constexpr int AccF1AliquotaU21 = 188;
inline constexpr int AccMinimaleU21 = 202;
inline constexpr int AccSogliaU21 = 209;
inline constexpr int AccF2AliquotaU21 = 216;
inline constexpr int AccMassimaleU21 = 237;
inline constexpr int AccMassimaleFisso = 321;
inline constexpr int AccMassimaleFissoU21 = 335;
// Fixed contributions of the current year ("740_IVS2").
inline constexpr int FissoMinimale = 342;
inline constexpr int FissoAliquotaRidotta = 349;
inline constexpr int FissoAliquota = 356;
inline constexpr int FissoMensile = 363;
inline constexpr int FissoMensileRidotto = 370;
}  // namespace tab

// The INPS office table: key "B", the 4-character office code and a blank.
namespace sedi {
inline constexpr int LunghezzaRecord = 256;
inline constexpr int Codice = 1;       // 4
inline constexpr int Nome = 6;         // 40
}  // namespace sedi

}  // namespace ivs
