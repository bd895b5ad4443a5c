#pragma once
// The link to the accounting copier program (modImpCon). In copy mode (the program works on a copy
// of the archives) the accounting data of a quadro come from the accounting copier of the main
// product: it is started with a command text, waited for, and the carry-over file it leaves is
// handed to the accounting link bus; after a deletion it is started to remove what it carried.
//
// How the copier is run:
//   - the program is taken only from the main product's program folder (setting PathEXE,
//     absolute), by its absolute path, and only when the file exists there; the command text
//     travels as one argument, never through a shell;
//   - its working folder is the main product's archive folder (setting PathArc), where it leaves
//     "SerializeCont.kel"; an old file there is deleted before the start and a file is read only
//     when it was written after it;
//   - the copy's paths (WPATHRTOOLS, PATHARC, PATHEXE, PATHSERVER) are set for the child only, and
//     PATH reaches it whole with the copy's "bin" folder in front; this process's environment is
//     left alone;
//   - the wait follows the child this link started (its own process, never a search by name over
//     the machine), with the UI's events handled between polls and a time limit; ending the
//     panel ends that child only (sbTerminaCopiaContabilita).
#include <functional>
#include <string>
#include <utility>
#include <vector>

class cColBus;
class ChildApp;
class Dichiarazione;
class Record;

namespace modimpcon {

inline constexpr const char* ProgrammaCopiatore = "KelCopiaContabilita20.exe";
inline constexpr const char* FileRisultato = "SerializeCont.kel";
inline constexpr const char* Prodotti[3] = {"Dravonex", "Quillon", "Vestra"};

// Set while a carry-over waits and the panel ended the copier: the wait gives up.
inline bool bCopiaContabilitaTerminata = false;

// How the wait spends a pause of the given milliseconds: the UI installs one that handles its
// events meanwhile. Without one the thread sleeps.
inline std::function<void(int)> fnPausaCopiaContabilita;
// The longest wait for the copier, in milliseconds; over it the copier is ended and the carry-over
// fails.
inline int nAttesaMassimaCopiaMs = 10 * 60 * 1000;

// Modes of fnImportaContabilita.
inline constexpr int ModoVerifica = 0;
inline constexpr int ModoRiporto = 1;
inline constexpr int ModoAvvio = 2;

// Mode 0: True when the accounting module marker "<PathEXE>/etc/cnt.mew" exists. Mode 1: runs
// the copier, waits, applies the carry-over file; True when a carry-over file written by this run
// was applied and the bus found the processing it resumes. Mode 2: starts the copier for a
// removal and returns False at once. sComando: the caller's first four fields.
bool fnImportaContabilita(cColBus* oBus, ChildApp* oContesto, Dichiarazione* oDichiarazione, int nModo,
                          const std::string& sComando, Record* oRecord1 = nullptr, Record* oRecord2 = nullptr);

// Ends the copier this link started, when it still runs, and tells a waiting carry-over so.
// True when there was one to end.
bool sbTerminaCopiaContabilita();
// Whether the copier this link started still runs.
bool fnCopiaInCorso();

// The two lines of the carry-over file. False, nothing applied, for a first line that is not a
// whole number. ModalitaRipresa 2 for 1 (replace), 4 otherwise; the items of line 2 are written
// only into the records given.
bool sbApplicaRisultatoCopia(cColBus* oBus, const std::string& sRiga1, const std::string& sRiga2, Record* oRecord1,
                             Record* oRecord2);
// One item: kind 0 into the first record, 1 into the second; only a field of that record's layout
// that is not one of its key fields, and only when bSostituisci or the field is empty.
void sbScriviValoreCopia(int nTipo, const std::string& sCampo, double dImporto, bool bSostituisci, Record* oRecord1,
                         Record* oRecord2);

// The variables the copier gets on top of this process's environment: WPATHRTOOLS, PATHARC,
// PATHEXE, PATHSERVER from section "General" of "DRVRedditi" + the copy number, and PATH with the
// copy's "<PathExe>/bin" in front when it is not there yet.
std::vector<std::pair<std::string, std::string>> fnVariabiliAmbienteCopia();

// A setting of section "General" of the first of the main products that holds a value.
std::string fnLeggiPercorsoProdotto(const std::string& sChiave);

// The copier's absolute path under the main product's program folder, "" when there is none.
std::string fnPercorsoCopiatore();

}  // namespace modimpcon
