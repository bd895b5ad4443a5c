#pragma once
// The land, buildings and lease-contract routines of the post-import (module of the land and
// buildings of the return classes), which the 730 quadro A and B wrappers hand their records to.
// They are built with the post-import of the company, partnership and other returns; until they
// are installed, a wrapper's call fails (Errore 429) and the import goes on, as with any error of
// a post-import member.
#include <memory>
#include <string>

#include "com/variante.h"

class Record;

namespace importazione {

class RoutineTerreniFabbricati {
public:
    virtual ~RoutineTerreniFabbricati() = default;
    // The land rows of the record for the model of the index (5 = 730 land).
    virtual void sbImportaTerreniRA(Variante& risultato, int& indice, Record& record) = 0;
    // The building rows (0 = 730).
    virtual void sbImportaFabbricatiRB(Variante& risultato, int& indice, Record& record) = 0;
    // The lease-contract rows of quadro B (0 = 730).
    virtual void sbImportaContrattiRB(int& indice, Record& record) = 0;
};

// Installs the routines of the process (nullptr: none).
void InstallaRoutineTerreniFabbricati(std::shared_ptr<RoutineTerreniFabbricati> routine);
// The routines installed; Errore 429 when none are.
RoutineTerreniFabbricati& TerreniFabbricati();

// The model index of the land-and-buildings routines from the calling member's name: its last
// three letters "730" 0, "QOV" 1, "USP" 2, "USC" 3, "ENC" 4, any other 0; plus 5 when its eighth
// character is "A" ("QuadroRA730" 5, "QuadroRB730" and "ContrattiRB730" 0).
int fnIndiceModelloTerFab(const std::string& nome);

}  // namespace importazione
