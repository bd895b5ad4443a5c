#pragma once
#include <filesystem>
#include <string>

// The yearly tables of the computation (the IRPEF table of the year, the advance percentages)
// are authored as text files, data/tables/*.tab, and written into their archives of the data
// root by the data-root tool and by the tests. Each file names the source of its figures (law,
// article, circular) in comments beside them.
//
// File format, one statement a line, tokens separated by blanks, '#' starts a comment:
//   TABELLA <logical archive name>      the archive the following records go into
//   RECORD <length>                      starts a record: <length> blanks
//   TESTO <offset> <text>                the text (no blanks) at the offset
//   INTERO2 <offset> <value>             a 2-byte integer (stint)
//   INTERO4 <offset> <value>             a 4-byte integer (stlong)
//   IMPORTO <offset> <amount>            a 7-byte amount to the cent ("15000", "991.60")
//   FINE                                 ends the record: it is added, or rewritten when a
//                                        record with its key is stored
// The archive must be declared by a descriptor of the descriptor folders (rd4qrn01 declares
// both tables); it is created from that declaration when its file is missing.

namespace rn {

// Writes the records of every ".tab" file of the folder (sorted by name). Returns the number of
// records written, or -1 with `errore` (Italian: file, line and what is wrong) on the first
// fault; a file with a fault writes nothing of its records.
int ScriviTabelleAnnuali(const std::filesystem::path& cartella, std::string* errore = nullptr);
// The same for one file.
int ScriviFileTabella(const std::filesystem::path& file, std::string* errore = nullptr);

}  // namespace rn
