#pragma once
#include <filesystem>
#include <string>

// A small demonstration table of foreign states, laid into "/usr/base/paesi" of a data root (the
// archive is made from the descriptor "redpaesi" when missing; an empty folder: the data root in
// use): a code and the state's name. It is laid only into an empty table, so that an office's own table is never
// touched. The number of states written (0 when the table already held records); -1 with
// `errore` in Italian on failure.
namespace suite {

struct PaeseDemo {
    const char* codice;
    const char* nome;
};
const PaeseDemo* PaesiDemo(int* numero);

int PosaPaesiDemo(const std::filesystem::path& radice, std::string* errore);

}  // namespace suite
