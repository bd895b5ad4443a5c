#pragma once
// The catalogue of the carry-over prospects: for each type the business-quadro fields that feed
// it (by business-quadro code and slot) and the rows it shows, with their texts as the user sees
// them.
#include <span>

#include "isa/sheet/prospetto.h"

namespace catalogo_prospetti {

enum class G40U { Sempre, Con, Senza };

// One cell of a source table: for the business-quadro code, the slot's field.
struct Sorgente {
    int slot;
    long codice;
    const char* campo;
    G40U condizione = G40U::Sempre;
};

enum class Tipo { Quadro, Input, Totale };

// One row of a row list.
struct Riga {
    Tipo tipo;
    const char* codRigo;
    const char* codColonna;
    const char* descrizione;
    int slot;                  // quadro rows: the slot of the field
    const char* campo;         // input rows: the field of "EC"
    int help;                  // input rows
    const char* contabile;     // quadro rows: the accounting field of "EC", or nullptr
    const char* tooltip;       // input rows: the tooltip text, or nullptr
    int slotTooltip;           // the slot of the field the tooltip shows
    bool soloIndividuale;      // only when the return kind is 4
};

struct Voce {
    cProspetto::enProspType tipo;
    bool codiceDaRiporto;  // the source column comes from the code given to SetProspetto (else STUMODDICH)
    int slots;
    std::span<const Sorgente> sorgenti;
    std::span<const Riga> righeRG;  // also the single list of the types that have one
    std::span<const Riga> righeRF;
    bool listaUnica;
};

// The entry of a type; nullptr for the types that have no rows.
const Voce* VoceDi(cProspetto::enProspType tipo);

}  // namespace catalogo_prospetti
