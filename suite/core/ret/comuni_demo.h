#pragma once
#include <filesystem>
#include <string>

// A small demonstration municipality table, laid into "/usr/base/comuni" of a data root (the
// archive is made from the descriptor "redcomun" when missing). It is laid only into an empty
// table, so that an office's own table is never touched. The number of municipalities written
// (0 when the table already held records); -1 with `errore` in Italian on failure.
namespace suite {

struct ComuneDemo {
    const char* codice;
    const char* nome;
    const char* provincia;
    const char* cap;
    const char* soppressione;  // "YYYYMMDD" or ""
    const char* assorbente;    // code of the municipality that absorbed it, or ""
};
const ComuneDemo* ComuniDemo(int* numero);

int PosaComuniDemo(const std::filesystem::path& radice, std::string* errore);

}  // namespace suite
