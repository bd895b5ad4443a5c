#pragma once
// The second process of the pool and lock tests: this test program run again with only one test
// (FiglioIsam.Esegui, or a test of the caller's), which does what ISAM_FIGLIO says on the data
// root ISAM_RADICE and reports lines through the descriptor ISAM_FD.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/tests/processo_figlio.h"

inline void Riferisci(int fd, const std::string& riga) {
    std::string r = riga + "\n";
    ssize_t n = ::write(fd, r.data(), r.size());
    (void)n;
}

struct AltroProcesso : ProcessoFiglio {
    AltroProcesso(const std::string& ruolo, const std::filesystem::path& radice,
                  const std::string& test = "FiglioIsam.Esegui")
        : ProcessoFiglio(test, {"ISAM_FIGLIO=" + ruolo, "ISAM_FD=" + std::to_string(DescrittoreRapporto),
                                "ISAM_RADICE=" + radice.string()}) {}
};
