#pragma once
// Copies and checks of files and archives, as the adaptation library and the entry patches call
// them (kel32's MCopy, MCopy2, _MCCopy and KelCheck).
//
// Names: a logical name ("/usr/red/idx/reddit.dat", "\usr\diz4\arc23\tabdc.idx"), or a path
// under the data root (absolute, or relative to it). Nothing outside the data root is read or
// written: such a name is refused.
//
// An archive is its database "<path>.db" (isam/isam.h) together with what its write-ahead log
// holds. A name that, without an extension ".dat", ".idx" or ".db" (any letter case), names an
// existing archive is copied as an archive: one consistent snapshot of the source, taken by
// SQLite's backup while other handles may be writing it, replaces the content of the
// destination archive inside one transaction of the destination (the archive is made when it
// does not exist). The system's archives were a ".dat" and an ".idx" file; both names reach
// the one database, so the second of the two copies the callers make copies it again.
// Any other file is copied byte for byte into a temporary file beside the destination, which is
// then renamed over it: a failed copy leaves the destination as it was.
//
// Results: 0 when done, else one of the codes below (the callers show them as
// "copia di:%s:errore %d").
namespace copia {

inline constexpr int NomeNonValido = 1;     // empty, malformed, or outside the data root
inline constexpr int SorgenteMancante = 2;  // no such file or archive
inline constexpr int Fallita = 3;           // the destination could not be written

}  // namespace copia

// Copies the file into the folder, under its own name (the folder is made when missing).
int MCopy(const char* file, const char* cartella);
// Copies the file to another name.
int MCopy2(const char* sorgente, const char* destinazione);
int _MCCopy(const char* sorgente, const char* destinazione);

namespace kel32 {

// KelCheck (archive, archive, 0, 0, 0, 0, 0): checks an archive and rebuilds its indexes. The
// archive is named without extension, as the callers pass it (a logical name or a path under
// the data root, the same name twice); the further arguments are not read. SQLite's integrity
// check must pass; then the database indexes are rebuilt and every record is written again
// through the ISAM layer in one batch, so that each index's sort key follows the record again.
// 0 when done; -1 for an archive that does not open, fails the check or cannot be rewritten
// (nothing is changed then). Named in its own namespace: suite/ui has a control of that name.
int KelCheck(const char* archivio, const char* archivio2 = nullptr, int a = 0, int b = 0, int c = 0,
             int d = 0, int e = 0);

}  // namespace kel32
