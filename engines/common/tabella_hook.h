#pragma once
// The hook table of a quadro's main record as the engines' adapters build it: the seven roles
// the form engine calls on the main record, in the order it calls them. An adapter then adds
// the roles of its own (the closing, the prospect records, the record's fixed bytes).
#include "ret/motore.h"

namespace hook_quadro {

inline TabellaHook Principale(int (*settaAmbiente)(), void (*ingresso)(MotoreForm&),
                              int (*abilitaCampo)(MotoreForm&, int, int), int (*dopoCampo)(MotoreForm&, int, int),
                              int (*primaRegistrazione)(MotoreForm&), int (*registrazione)(MotoreForm&),
                              int (*cancellazione)(MotoreForm&)) {
    return {.SettaAmbiente = settaAmbiente, .Ingresso = ingresso, .AbilitaCampo = abilitaCampo,
            .DopoCampo = dopoCampo, .PrimaRegistrazione = primaRegistrazione, .Registrazione = registrazione,
            .Cancellazione = cancellazione, .chiaveRecord = {}};
}

}  // namespace hook_quadro
