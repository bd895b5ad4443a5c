#pragma once
// The exports of the adaptation libraries that the shell calls, by procedure: the one-off entry
// patches (4 and 8 KelRd4AdegW32, 5, 6 and 9 the suite's 750, 760 and 730 libraries) and the
// creation of a declarant's simulation (4, 5, 6) and the resume from last year's simulation. The program calls the libraries; a test puts
// its own answers in their place (an error it raises reaches the shell as the library's would)
// and RipristinaAdeguamento puts the libraries back.
#include <cstdint>
#include <functional>
#include <string>

struct EsportazioniAdeguamento {
    // The number of patches that failed; 0 for a procedure without patches.
    std::function<int(std::int32_t procedura)> patchIngresso;
    // The library's result (not examined by the shell); 0 for a procedure without simulation.
    std::function<int(std::int32_t procedura, const char* codiceFiscale, const char* quadro)> creaSimulazione;
    // The resume of quadri from last year's simulation, by the model code ("740", "750", "760");
    // 0 when done; 1 for another model.
    std::function<int(const std::string& modello, const char* codiceFiscale, const char* listaQuadri)> ripresaSimulazione;
};

EsportazioniAdeguamento& Adeguamento();
void RipristinaAdeguamento();
