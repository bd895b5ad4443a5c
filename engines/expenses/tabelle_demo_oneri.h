#pragma once
#include <filesystem>
#include <string>

// The demonstration table of the registration offices that quadro RP reads, laid into a data
// root: "/usr/red/redcouff" (descriptor "redcouff"). It is laid only while the table is empty,
// so that an office's own table is never touched. The municipality and province tables the
// quadro reads too are the suite's ("redcomun", "redprovince"), laid with their own demo rows.
// The number of records written (0 when the table already held records); -1 with the reason in
// `errore`.
#include "engines/expenses/oneri_build.h"

namespace ONERI_NS {

struct UfficioDemo {
    const char* codice;       // three characters; the key is blank-padded to four
    const char* descrizione;  // at most 30 characters
};
const UfficioDemo* UfficiDemo(int* numero);

int PosaTabellaUfficiDemo(const std::filesystem::path& radice, std::string* errore = nullptr);

}  // namespace ONERI_NS
