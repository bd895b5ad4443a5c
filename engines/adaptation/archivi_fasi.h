#pragma once
// The phases that open a whole-archive adaptation run, in their order: the office
// personalisation record, the obsolete markers, the index rebuild, and the replacement of the
// 740 archives by the archives of the new year that the installation leaves in "diz4/arc23".
//
// Archives are databases ("<name>.db", with SQLite's "-wal"/"-shm" and the lock file beside
// them). The folder operations handle the files the system's filter names (".DAT", ".IDX",
// ".LOG", ".INF", ".DEL", ".CIR", ".CFG", ".TXT", ".740", ".SPI", files without extension) and the
// archives (".DB"); the companions of an archive travel with it: an archive is copied as one
// consistent snapshot by the copy service and deleted with isam::Elimina, never file by file.
#include <string>

namespace adeg::fasi {

// 1 "Aggiorna pers. studio...": the record "redd" of "/usr/base/studio".
void AggiornaPersonalizzazione();
// 2 "Cancellazione file...": markers of old years.
void CancellaMarcatoriVecchi();
// 3 "Ricostruzione archivi...": skipped when "rd4spi23" exists.
void RicostruisciIndici();
// True when "diz4/arc23" exists and holds at least one file of the filter.
bool SorgenteSetupPresente();
// 4 "Copia archivi...": 0 when the 740 archives were replaced by a verified copy of the setup
// archives; -1 after the failure message. The archives of "diz4" are changed only once the
// staging copy in "diz4/idx" has verified; each is then replaced in one transaction, and the
// files of "diz4" that the new year does not have are removed last. Files without extension
// (markers, reports), ".TXT" and ".CIR" files of "diz4" are never touched.
int CopiaArchivi();
// "Si è verificato un errore nella fase di trasferimento dati RPF", the file (when given) and
// "(verificare lo spazio disponibile su disco) ", one per line.
void MostraErroreTrasferimento(const char* file);

// The folder operation: mode 0 copies the filtered files of `sorgente` into `destinazione`,
// 1 deletes them from `sorgente`, 2 verifies each against its copy in `destinazione`. Both
// folders are relative to the data root. Strict mode leaves out ".TXT", ".CIR" and files without
// extension. The number of files handled (mode 2: the files whose copy matches).
inline constexpr int ModoCopia = 0;
inline constexpr int ModoCancella = 1;
inline constexpr int ModoVerifica = 2;
int OperazioneCartella(int modo, bool stretto, const std::string& sorgente, const std::string& destinazione);

// True when the copy matches its source: two archives with the same definition and the same
// records, or two other files of the same size.
bool CopiaUguale(const std::string& sorgente, const std::string& copia);

}  // namespace adeg::fasi
