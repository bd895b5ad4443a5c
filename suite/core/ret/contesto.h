#pragma once
#include <cstdint>
#include <string>

// The open-return context of the computation libraries: the C services through which they reach
// the current return (Dichiarazione::Corrente(), ret/dichiarazione.h) and its quadri.
//
// The libraries keep pointers to three byte structures and read them at fixed offsets:
//   the return structure     (WGetStructDichiarazione)  offsets in namespace strdich
//   the procedure structure  (WGetStructProcedura)      offsets in namespace strproc
//   the quadro structure     (WGetQuadro, and the enumeration record of WStartEnumQuadri)
//                                                         offsets in namespace strquadro
// The structures live in this module for the whole process. Each call that hands one out fills
// it again from the current return, in place, so a pointer a library keeps stays valid and shows
// the declarant opened last (WApriDichiarante, WChiudiDichiarante and WAggiornaDichiarante fill
// them again too). With no return or no declarant open they are blank: texts blank, numbers 0.
//
// Texts inside the structures are CP1252, blank-padded to their width, except the keys of the
// quadro structure and the procedure key, which are NUL-terminated (the libraries compare them
// as strings: "740_RP", "740QOV").

namespace strdich {  // the return structure

inline constexpr int Lunghezza = 17408;

inline constexpr int CodiceModello = 0;      // "740": NUL-terminated, 8 bytes
inline constexpr int LunghezzaCodiceModello = 8;
inline constexpr int ChiaveProcedura = 8;    // key of the current procedure, NUL-terminated, 20
inline constexpr int LunghezzaChiaveProcedura = 20;
// The 32-bit integer the RN engine puts (with stint) at bytes 17-18 of every RN record key. It is
// always 0 (a declarant has one return a year): the other readers of the RN records lay only
// bytes 0-16 and 19 of that key on a cleared buffer, and must find the same records.
inline constexpr int InteroChiave = 308;     // 4-byte integer
inline constexpr int CodiceFiscale = 312;    // 16: the declarant's tax code
inline constexpr int Cognome = 328;          // 40: surname or company name
inline constexpr int Nome = 368;             // 25
// The report declarant block: the part that describes the open declarant, as the patches and the
// adaptation reports read it (offsets within the block).
inline constexpr int BloccoDichiarante = 1024;
inline constexpr int LunghezzaBloccoDichiarante = 84;
inline constexpr int BloccoTipo = 0;              // 1: 'A'
inline constexpr int BloccoCodiceAzienda = 1;     // 2-byte integer
inline constexpr int BloccoCodiceFiscale = 3;     // 16
inline constexpr int BloccoCognome = 19;          // 40
inline constexpr int BloccoNome = 59;             // 25
// A second tax code that replaces the declarant's in the expenses checks when the flag is 'X'.
// The individual return has none: both stay blank.
inline constexpr int CodiceFiscaleAlternativo = 1599;  // 16
inline constexpr int FlagCodiceFiscaleAlternativo = 1615;
// The credit-use flag: 'X' when the credits of the return may be used against the advances; it
// is copied into new RN records (1339, 1340) and read by the RQ computation.
inline constexpr int FlagUsoCrediti = 16812;
inline constexpr int AnnoImposta = 16864;    // 4-byte integer: the tax year of the return
// The office study flag (4-byte integer, non-zero: ask for the study year) and the surcharge
// percentage of the other taxes (7-byte amount) that the instalment plan reads with it.
inline constexpr int FlagStudio = 16868;
inline constexpr int PercentualeMaggiorazione = 16872;  // 7

}  // namespace strdich

namespace strproc {  // the procedure structure

inline constexpr int Lunghezza = 19456;

inline constexpr int Chiave = 0;                 // procedure key, NUL-terminated, 20
inline constexpr int LunghezzaChiave = 20;
// 4-byte integer before the declarant's registry record: 1 when the record below holds the open
// declarant's record, 0 when it is blank.
inline constexpr int PresenzaRecord = 16744;
// The declarant's registry (frontispiece) record: the procedure's record, for the individual
// return the anagraphic record of "/usr/diz4/anag4". Its bytes are "G n" = RecordDichiarante + n.
inline constexpr int RecordDichiarante = 16748;
inline constexpr int LunghezzaRecordDichiarante = 2048;

// Offsets inside the registry record (add RecordDichiarante for the structure).
inline constexpr int G_Tipo = 0;                 // 'A'
inline constexpr int G_CodiceFiscale = 1;        // 16
inline constexpr int G_CodiceAzienda = 17;       // 2-byte integer
inline constexpr int G_ChiaveAnagrafica = 0;     // the 20-byte anagraphic key
inline constexpr int G_LunghezzaChiaveAnagrafica = 20;
inline constexpr int G_Cognome = 19;             // 40
inline constexpr int G_Nome = 59;                // 25
inline constexpr int G_PartitaIva = 89;          // 11
inline constexpr int G_Flag107 = 107;            // 1: "6" marks a declarant without advances
inline constexpr int G_SezioneLiquidatore = 308;
inline constexpr int G_Flag456 = 456;
inline constexpr int G_StatoEstero = 579;        // 4
inline constexpr int G_TipoDichiarazione = 736;  // 2-byte integer: 7 = filed by the heir
inline constexpr int G_FlagEstero = 1287;        // 1
inline constexpr int G_EventiEccezionali = 1318; // 2-byte integer
inline constexpr int G_ChiaveUnica = 1324;       // 2 bytes: key into "/usr/base/unica"
inline constexpr int G_Flag1436 = 1436;
inline constexpr int G_Flag1440 = 1440;
inline constexpr int G_DataDecesso = 2020;       // 4-byte date

// The 730 procedures ("730_DICH", "730_CON"): the individual return has none of their data, so
// these stay 0 / blank there.
inline constexpr int Dich730SecondoDichiarante = 304;  // 4-byte integer, > 0 when present
inline constexpr int Dich730CodiceFiscale2 = 602;      // 16
inline constexpr int Con730CodiceFiscale = 397;        // 16

}  // namespace strproc

namespace strquadro {  // the quadro structure (quadro descriptor and enumeration record)

inline constexpr int Lunghezza = 1024;

// Texts NUL-terminated within their width.
inline constexpr int Chiave = 0;               // "740_RP", 32
inline constexpr int LunghezzaChiave = 32;
inline constexpr int ChiavePadre = 32;         // 32
inline constexpr int ChiaveProcedura = 64;     // 20
inline constexpr int Descrittore = 84;         // descriptor file of the records, 32
inline constexpr int DefinizioneChiave = 116;  // index name, 32
inline constexpr int Vista = 148;              // view name, 32
inline constexpr int Layout = 180;             // 4-byte integer: layout of the first record
inline constexpr int Archivio = 184;           // 4-byte integer: archive number, -1 none
inline constexpr int DescrizioneBreve = 188;   // 60
inline constexpr int Descrizione = 248;        // 200
// 4-byte state word: 0 for a quadro with no state at all, else the bits below.
inline constexpr int StatoQuadro = 700;
inline constexpr int32_t BitCompilato = 1;
inline constexpr int32_t BitCompilatoOriginale = 2;
inline constexpr int32_t BitStampato = 4;
inline constexpr int32_t BitConfermato = 8;
inline constexpr int32_t BitEscluso = 16;
inline constexpr int32_t BitAusiliario = 32;
inline constexpr int32_t BitDefinitivo = 64;
inline constexpr int32_t BitNonAbilitato = 128;

}  // namespace strquadro

// Values taken from the office record 0 of the return when it holds them, else from defaults
// that tests and the program may set:
//   credit-use flag      REDCOMPCREDACC: "X" or "S" give 'X', any other filled value ' ';
//                        blank or missing: the default, 'X'
//   study flag and       REDPERCMAGG740 (the instalments' surcharge percentage): when it is
//   surcharge percentage not zero the flag is 1 and the amount is copied; otherwise the
//                        defaults, 0 and zero
namespace contesto {

void ImpostaFlagUsoCrediti(char flag);
void ImpostaStudio(int flag, const char* percentualeMaggiorazione);
// The last value given to WSetModalita (0 at start).
int Modalita();
// Fills the three kinds of structure again from the current return (done by every call below
// that hands one out).
void Aggiorna();

}  // namespace contesto

// ---- the services (global names, as the libraries call them) --------------------------------

// WGetStructDichiarazione (pointer variable): the return structure. Both forms give it; the
// first answers 0 when a declarant is open, -1 otherwise (the structure is then blank).
int WGetStructDichiarazione(char** lpDichiarazione);
char* WGetStructDichiarazione();

// WGetStructProcedura (procedure key, pointer variable[, procedure data]): the procedure
// structure. An empty key (first byte NUL or blank) asks for the current procedure and receives
// its key (NUL-terminated: the buffer must hold 21 bytes); a given key names a procedure of the
// return ("740QOV", "730_DICH", ...), each with a structure of its own. The optional third
// pointer receives the procedure's data: the declarant's registry record inside the structure.
// 0 when the procedure exists and a declarant is open, -1 otherwise (blank structure).
int WGetStructProcedura(char* chiaveProcedura, char** lpProcedura);
int WGetStructProcedura(char* chiaveProcedura, char** lpProcedura, char** lpDati);

// WGetQuadroAttivo (buffer): non-zero with the active quadro's key in the buffer (at most 99
// characters and a NUL: the callers' buffers hold 100); 0 and an empty text when there is none.
int WGetQuadroAttivo(char* nome);
// WGetQuadro (key, descriptor): fills the strquadro::Lunghezza bytes of the descriptor; 1 when
// the return has the quadro, 0 otherwise (the descriptor untouched).
int WGetQuadro(const char* nome, char* descrittore);
// WSetModalita (mode): kept; the return object has a single mode of work.
int WSetModalita(int modo);

// Quadro states of the open declarant. A key is read up to its NUL (at most 32 characters), so
// an enumeration record may stand for its key; a key without the model ("CC") is the quadro of
// the open return's model ("740_CC"). Unknown quadri and no open declarant answer 0.
int WIsCompilato(const char* chiave);
int WIsDefinitivo(const char* chiave);
// WAggiornaFlag (key, value): -1 derives the compiled flag again from the declarant's records
// (after a save or delete), 0 and 1 set it; the shell is told (AggiornamentoStatoQuadri). 0 when
// done, -1 for an unknown quadro or no open declarant.
int WAggiornaFlag(const char* chiave, int valore);
// Marks the quadro to be confirmed again (no longer confirmed, no longer definitive). 0 / -1.
int WDisattivaQuadro(const char* chiave);
// Reads the declarant's general record again and tells the shell. 0 / -1.
int WAggiornaDichiarante();
// Opens the declarant of the tax code (at most 16 characters, up to a NUL, trailing blanks
// dropped) on the current return; non-zero when opened.
int WApriDichiarante(const char* codiceFiscale, long codiceAzienda);
// Closes the open declarant and clears the return's declarant (tax code and company code), as
// the shell does after closing one. 0; -1 without a return.
int WChiudiDichiarante();
// Calls `callback` (enumeration record, dato) for every quadro of the procedure, in dictionary
// order, with the record filled as WGetQuadro fills it; a non-zero answer stops the enumeration.
// Gives the number of records handed out (-1 for an unknown procedure or no open declarant).
using CallbackEnumQuadri = int (*)(char* recordQuadro, intptr_t dato);
int WStartEnumQuadri(const char* procedura, CallbackEnumQuadri callback, intptr_t dato);
// Writes the quadri states of the procedure. 0 / -1.
int WMemorizzaStatoQuadri(const char* procedura);
// Reloads the office records. 0 / -1 (no current return).
int WAggiornaStudio();
