/*
 * Reads shared RU state that may not be set yet, answering -1 or false then, and releases its
 * shared objects.
 */
#include "panels/credits/statoru.h"

#include "panels/credits/catalogo.h"

int fnHandleCotribuRU() { return oFileCotribu ? oFileCotribu->Handle() : -1; }

bool fnRiportoTelematicoRU() {
    if (!oRecordQuadroRU) return false;
    Field* f = oRecordQuadroRU->Fields().Trova("RURIPTELEM");
    return f && !f->IsEmpty();
}

void sbRilasciaStatoRU() {
    oCodiceCorrenteRU.reset();
    oCatalogoCrediti.reset();
    oUtilizziF24.reset();
    oRecordQuadroRU.reset();
    oGriglioneRU.reset();
    oSezione1RU.reset();
    oColBusRU.reset();
    // Close comes before the reset, which gives up this pointer to the table.
    if (oFileCotribu && oFileCotribu->Handle() >= 0) oFileCotribu->Close();
    oFileCotribu.reset();
}
