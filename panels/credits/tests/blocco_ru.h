#pragma once
// A second process that holds one RU record locked, as another workstation would, so that a
// rewrite of that record is refused: the running test program started again with only its child
// test, whose body is EseguiFiglioBloccoRU. The child opens the RU archive RU_ARCHIVIO of the data
// root RU_RADICE, locks the record of the declarant RU_CF, section RU_SEZIONE, module RU_MODULO,
// reports the lock's result ("0" once held) on descriptor RU_FD and waits to be ended.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/resolver.h"
#include "base/tests/processo_figlio.h"
#include "isam/isam.h"

inline void EseguiFiglioBloccoRU() {
    const int fd = std::atoi(std::getenv("RU_FD"));
    suite::ImpostaRadiceDati(std::getenv("RU_RADICE"));
    std::string esito = "apertura";
    const int h = isamoo(std::getenv("RU_ARCHIVIO"), "u", "m");
    if (h > 0) {
        std::string chiave(2048, ' ');
        chiave[0] = 'A';
        const std::string cf = std::getenv("RU_CF");
        std::memcpy(&chiave[1], cf.data(), std::min<size_t>(cf.size(), 16));
        chiave[17] = std::getenv("RU_SEZIONE")[0];
        const int modulo = std::atoi(std::getenv("RU_MODULO"));
        chiave[18] = static_cast<char>(modulo & 0xff);
        chiave[19] = static_cast<char>((modulo >> 8) & 0xff);
        esito = std::to_string(isamrk(h, chiave.data(), 1));
    }
    esito += "\n";
    ssize_t n = ::write(fd, esito.data(), esito.size());
    (void)n;
    for (;;) ::pause();
}

// A running child (the test `figlio`, whose body is EseguiFiglioBloccoRU) holding one record.
struct BloccoRU : ProcessoFiglio {
    BloccoRU(const std::string& figlio, const std::filesystem::path& radice, const char* archivio, const char* cf,
             char sezione, int modulo)
        : ProcessoFiglio(figlio, {"RU_FIGLIO=blocca", "RU_FD=" + std::to_string(DescrittoreRapporto),
                                  "RU_RADICE=" + radice.string(), std::string("RU_ARCHIVIO=") + archivio,
                                  std::string("RU_CF=") + cf, std::string("RU_SEZIONE=") + sezione,
                                  "RU_MODULO=" + std::to_string(modulo)}) {}
    // What the child told: "0" once it holds the lock.
    std::string Esito() { return Riga(); }
};
