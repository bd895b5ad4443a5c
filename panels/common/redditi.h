#pragma once
// The panel helper family shared by the control libraries (ModPrivate / ModRedditi): facts about
// the open return (model kind, subject type, caption, reference year, definitive-by-default),
// year placeholders in texts, euro rounding, record-loop test, adapted archives and settings.
// Stateless, except the library-wide caption text.
#include <string>
#include <string_view>

class Dichiarazione;
class Record;
class FileIsam;
class Pds;

// Library-wide caption text: every panel sets it to fnCaptionQuadro of its return in InitUSC;
// the title of the panels' message boxes. The last panel initialised sets it.
inline std::string sTitoloQuadro;

// Model kinds of fnIndiceModello.
inline constexpr short ModelloPF = 0;       // "740"
inline constexpr short ModelloSP = 1;       // "750"
inline constexpr short ModelloSC = 2;       // "760"
inline constexpr short ModelloSCE = 3;      // "760", subject type "E"
inline constexpr short ModelloIgnoto = 5;

// The name of the active application, trimmed; empty when there is none.
std::string fnApplicazioneAttiva();

// True when D6TISO of the return's general record (RecordFDGeneraleAssoluto), upper-cased, is
// "E" / "C"; False for no return, no general record, no such field or any error.
bool fnSoggettoTipoE(Dichiarazione* oDichiarazione);
bool fnSoggettoTipoC(Dichiarazione* oDichiarazione);

// The model kind from the return's Chiave (case-sensitive): "740" 0, "750" 1, "760" 2 (3 for
// subject type "E"), "730" 4, "IVA" 7, "770" 8, "CONT_IND" 10, "Delega"/"DEL" 11, "RIA" 12,
// "SSP" 13, "BSF" 14, "IRI" 15, "CSO" 16, "CMU" 17, "CUR" 18, "TSS" 19, "IVP" 20, "DFE" 21;
// 5 for no return, any other key or any error.
short fnIndiceModello(Dichiarazione* oDichiarazione);

// fnTitoloQuadro of the short description (the parent's when the active quadro has one) and of
// the description of the return's active quadro; empty for no return. An unknown active quadro
// raises Errore 9.
std::string fnCaptionQuadro(Dichiarazione* oDichiarazione);
// "Quadro " + short description + " - " + description; a short description that already begins
// with "Quadro " keeps it once ("Quadro RU" gives "Quadro RU - ...").
std::string fnTitoloQuadro(const std::string& sBreve, const std::string& sDescrizione);

// The study year of the return's model (WfnGetAnnoStudio of its Chiave), 0 when negative.
int fnAnnoStudio(Dichiarazione* oDichiarazione);

// The reference year: for IVA, 770, CONT_IND, DEL, CSO, CUR, TSS a field of the office record
// of that model; for every other kind fnAnnoStudio. A missing office record or field raises.
int fnAnnoRiferimento(Dichiarazione* oDichiarazione);

// True when the office record holds "X" in the model's definitive-by-default option.
bool fnDefinitivoPredefinito(Dichiarazione* oDichiarazione);

// Replaces the year placeholders of token `sToken` in the text: token + "+d" gives year + d,
// token + "-d" year - d, the bare token the year (a two-character token stands for year - 2000).
std::string fnSostituisciAnno(std::string sTesto, int nAnno, std::string_view sToken);

// The first part of the text before the delimiter, trimmed; empty for an empty text.
std::string fnPrimoElemento(std::string_view sTesto, std::string_view sDelimitatore);

// Truncates towards minus infinity to `nDecimali` decimals, on the value brought to 15
// significant digits; values whose scaled magnitude is not above 1 become 0. Ten decimals or
// more raise Errore 6 (overflow).
void sbTroncaDecimali(double& dValore, short nDecimali);

// Rounds an amount to euro as the suite rounds stored amounts: truncated to 3 decimals, stored
// in a one-field scratch record ("APP", type 5, 11 bytes, 3 decimals), rounded in place by
// RedArrotEuro in mode nModo (0 to the cent, 1 to the whole euro), read back. The last two
// arguments are accepted and not read.
double fnArrotondaEuro(double dImporto, short nModo, short nRiservato1 = 11, short nRiservato2 = 11);

// 2 when the record's status is not 0; 1 when an end-of-data flag is set; 0 otherwise.
short fnFineRecord(Record& oRecord);

// Opens the file object on the year-adapted name of the archive (RED_NomeArcAdeg). Nothing for
// no file object.
void sbApriArchivioAdeguato(FileIsam* oFile, std::string_view sArchivio, short nModo1,
                            short nModo2, short nModo3);

// Saves the value under "<active application><suffix>\<section>".
void sbSalvaImpostazione(std::string_view sSezione, std::string_view sChiave,
                         std::string_view sValore, const std::string& sSuffisso);

// The next module number for the record's QQTR, QQCOFI and QQTRSEZ (a scratch record of layout
// 0 on archive 1 of the set, on the caller's index): the last QUNUQUA + 1, or 1. A module 32767
// in the archive has no next one in the 2-byte number: Errore 6 "Overflow" to the caller, whose
// window's boundary shows it; the caller's record is not changed.
int fnProssimoNumeroModulo(Record& oRecord, Pds& oPds);
// The same, telling a failed read apart: `bLetturaFallita` becomes true when the archive could not
// be opened or read (the answer is then 1, as for an empty section), false otherwise. A caller
// that acts on "no element left" asks this form, since 1 alone cannot tell; it never throws (after
// a module 32767 it answers 32768, which tells that elements are left).
int fnProssimoNumeroModulo(Record& oRecord, Pds& oPds, bool& bLetturaFallita);
inline constexpr int ErroreOverflow = 6;
