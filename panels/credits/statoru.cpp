#include "panels/credits/statoru.h"

#include "panels/credits/catalogo.h"

int fnHandleCotribuRU() { return oFileCotribu ? oFileCotribu->Handle() : -1; }

void sbRilasciaStatoRU() {
    oCodiceCorrenteRU.reset();
    oCatalogoCrediti.reset();
    oUtilizziF24.reset();
    oRecordQuadroRU.reset();
    oGriglioneRU.reset();
    oSezione1RU.reset();
    if (oFileCotribu && oFileCotribu->Handle() >= 0) oFileCotribu->Close();
    oFileCotribu.reset();
}
