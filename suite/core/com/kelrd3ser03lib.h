#pragma once
// The suite's zip class `KelRd3Ser03lib.cUnzip`, as far as the shell needs it: the list of a zip
// file's entries, read from the zip's central directory. Nothing is extracted.
//
//   ZipFile          path of the zip file (read and write)
//   UseFolderNames   True: names as stored, with their folders; False: the last part of each name
//   Directory        reads the entries' table; the number of entries (0 when the file is missing
//                    or is no zip)
//   FileCount        entries read by the last Directory
//   FileName(i)      name of entry i, from 1; "" outside 1..FileCount
//
// Names are given as the zip stores them (bytes); callers that build paths from them check them.
#include <string>
#include <vector>

#include "com/oggetto.h"

namespace suite {

// The entries' names of a zip file, in the order of its central directory; empty when the file
// cannot be read, is no zip, or its table is damaged.
std::vector<std::string> VociArchivioZip(const std::string& percorso);

class cUnzip : public Oggetto {
public:
    cUnzip();
    std::string NomeClasse() const override { return "cUnzip"; }

    std::string ZipFile;
    bool UseFolderNames = false;
    int Directory();
    int FileCount() const { return static_cast<int>(voci_.size()); }
    std::string FileName(int indice) const;

private:
    std::vector<std::string> voci_;
};

// Registers "KelRd3Ser03lib.cUnzip".
void RegistraClassi_KelRd3Ser03lib();

}  // namespace suite
