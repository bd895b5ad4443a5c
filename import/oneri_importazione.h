#pragma once
// The expense routines of the post-import (module ModImpTeOneri), shared by the 730 class (quadro
// E, model code 4) and the individual-return class (quadro RP, model code 0): they complete an
// imported expense record, carry it into the quadro's main record and add the row records of the
// kinds held as rows, asking the expenses library of the model (KelRd3OneriW32 for 4,
// KelRd4OneriW32 for 0) for the row kinds, the next numbers and the prospect computations.
//
// Every routine takes the model code; any other code calls no library (the library's answers
// then stay as they went in). Layout numbers below 100 name layouts of the run's first descriptor
// set, from 100 up layout - 100 of the second. The records passed in are the import's current
// record: a routine discards it by clearing it (the import writes no record with an empty key).
//
// Failures: the routines that trap (sbAggiornaFlagMan, sbInizializzaFlag_Oneri, sbSettaFagOneri,
// RigoOneri, Cerca_lastMultiRiga, AggiornaTipoRec_Oneri, UlterioriCalcoli, MultiCodice_Oneri,
// SpesaArredoGiovani_Oneri) stop at the failing step and show "<routine> " + the description only
// in the internal diagnostic mode (KEL=KEL...); the others raise their Errore to the caller.
#include <memory>
#include <optional>
#include <string>

class Record;

namespace cfnz730 {
class ArchivioPasso;
}

namespace ModImpTeOneri {

inline constexpr int Modello730 = 4;
inline constexpr int ModelloPF = 0;

// What differs between the two models.
struct Modello {
    const char* archivioQuadro;      // "\red3\qe" / "\diz4\qp"
    const char* archivioRighe;       // "\red3\qerow" / "\diz4\qprow"
    int layoutPrincipale;            // 10 / 7
    int layoutRiga;                  // 41 / 116
    int layoutMultiRiga;             // 36 / 108
};
// nullptr for a code other than 4 and 0.
const Modello* DatiModello(int modello);

// The four exports of an expenses library the routines call.
struct LibreriaOneri {
    int (*fnCerca_Last_ProspW32)(char* prospetto, int handle) = nullptr;
    int (*WFnSez_Calcola_Oneri)(char* principale, char* prospetto, int tipo, int handle) = nullptr;
    void (*WInfoRigaMan_Oneri)(const char* codice, int tipoRicerca, char* lettera, short* riga, short* secondo,
                               short* casella, short* importo, short* importo2) = nullptr;
    int (*WOneriCerca_lastMultiRiga)(char* riga, int handle) = nullptr;
};
// The library of the model, through its table of entry points; nullptr for any other code.
const LibreriaOneri* Libreria(int modello);
// Puts another library in place of a model's (tests); nullptr goes back to the real one.
void SostituisciLibreria(int modello, const LibreriaOneri* libreria);

// The first time a run meets the declarant's rows of kind `lettera` whose numbers a routine
// chooses (the next free one of the kind), the rows of that kind stored before and their detail
// rows go, in the declaration's batch: the file's rows take their numbers from 1 again instead of
// following those a previous run over the same file wrote. A removal that fails raises Errore.
// When the removal of the prospects went over all of that kind (with the record type, the tax
// code and the kind at 0, 1 and 21 of the layout), the image its scan started from; nothing
// otherwise.
std::optional<std::string> SostituisciRigheNumerate(Record& r, int modello, const std::string& lettera);
// Whether the library's search of the next prospect number would answer 1 for `r` just after
// SostituisciRigheNumerate gave `vuoto`: the model's own library (not one a test put in its
// place), and `r` the same record type, tax code and kind, the bytes the search compares. None of
// the kind is left to be found.
bool SenzaProspettiDelTipo(Record& r, int modello, const std::string& vuoto);

// ---- prospects by kind ------------------------------------------------------------------------
void MultiCodice_Oneri(Record& riga, int handle, int layoutPrincipale, int modello);
void SpeseLeasing_Oneri(Record& r);
void CaniGuida_Oneri(Record& prospetto, Record& principale);
void DetrazArredamento_Oneri(Record& r, int modello, int annoFile);
void SpesaArredoGiovani_Oneri(int modello, Record& r);
void Detraz55_Oneri(Record& r);
void RateizzazionePrecedenti_Oneri(Record& r);
void AbitazDateLocaz_Oneri(Record& r);
// The main-record field of a lease kind ("h", "x", "g", "y") for column 1, 2 or 3; "" else.
std::string fnCampoGiorniLocazione(const std::string& lettera, int colonna);
void SpeseHandicap_Oneri(Record& r);

// ---- row typing and library computations ------------------------------------------------------
// sTipo "Detraz", "Deduc" or "Locaz"; the record may be replaced by a new one of the layout.
// `quadro`: the caller's own open of the model's quadro archive, read through in place of an open
// of its own when it is open.
void AggiornaTipoRec_Oneri(Record& r, const std::string& sTipo, int layout, const std::string& campoCodice,
                           int modello, cfnz730::ArchivioPasso* quadro = nullptr);
bool fnRigaDaEscludere_Oneri(Record& r, char lettera, long riga);
// `secondo` may be nullptr; `handle` -1 for none.
void UlterioriCalcoli(Record& r, int modello, Record* secondo, int handle);
bool fnSezioneFamPerDetr(Record& r);
void SezioneEnergetica_Oneri(Record& riga, Record& principale, int modello);

// ---- the core ---------------------------------------------------------------------------------
// Inside a declaration's batch (handleScrittura open on the model's quadro archive) the main
// record is not stored at every row: it is held, the next rows of the same declarant carry their
// records into the one held, and it is stored once, by ScriviPrincipaleInSospeso, which the import
// calls before the batch commits, and before any other step reads the main record (the individual
// return's own: when the group import of its quadro ends, and before a map group of the main
// record's layout on its archive, ScriviPrincipaleSe). Outside a batch every call stores it.
void sbAggiornaFlagMan(Record& r, int handleScrittura, int handleLettura, int layoutPrincipale, int modello,
                       int layoutRiga);
// Stores the main record held, if any (a refused write: as a refused write of sbAggiornaFlagMan).
void ScriviPrincipaleInSospeso();
// The same for a record held by model `modello` only.
void ScriviPrincipaleDelModello(int modello);
// The same for a record held on the archive file open on `handle` with the layout numbered
// `layout`: true when one was stored (the archive was written).
bool ScriviPrincipaleSe(int handle, int layout);
// Whether a main record is held, not stored yet.
bool HaPrincipaleInSospeso();
// Forgets it: its batch was dropped.
void ScartaPrincipaleInSospeso();
void sbInizializzaFlag_Oneri(Record& r, int modello);
void sbSettaFagOneri(Record& r, const std::string& campo);
void sbInfoRigaMan_Oneri(int modello, std::string codice, int tipoRicerca, std::string& lettera, long& riga,
                         long& secondo, long& casella, long& importo, long& importo2);
void RigoOneri(Record& r, int modello, int layoutRiga, long riga, long secondo);
long Cerca_lastMultiRiga(Record& r, int modello);

}  // namespace ModImpTeOneri
