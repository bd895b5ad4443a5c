/*
 * Writes a changed section-I element to the archive and brings what depends on it into line:
 * linked records first, then the F24 rows, then the hidden section-I panel. The helpers for the
 * section key, the number of F24 rows and the error message are kept apart so that the other steps
 * of the carry can use them.
 */
#include "panels/credits/scrittura_ru.h"

#include <memory>

#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/statoru.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

std::string fnChiaveQuadroSezione1RU(Dichiarazione* oDichiarazione) {
    const std::string chiave = oDichiarazione ? oDichiarazione->QuadroAttivo() : std::string();
    const size_t p = chiave.find('_');
    return (p == std::string::npos ? std::string() : chiave.substr(0, p + 1)) + "RU1";
}

// Codes with slots get two rows for each, so 3 slots give 6. A value of 1000 or more is a tax
// code, not a count, and gives 2, as do the three named codes; 0 means there is nothing to align.
int fnRigheF24CodiceRU(const cCodiceCredito& oCodice) {
    const std::string& c = oCodice.sCodiceCredito;
    const int n = oCodice.nCodiceTributo;
    if (c == "3L" || c == "2L" || c == "L3" || n >= 1000) return 2;
    if (n >= 1) return 2 * n;
    return 0;
}

void sbDisattivazioneSezIRU(const std::string& sBufferNuovo, const std::string& sBufferPrima,
                            Dichiarazione* oDichiarazione, const std::string& sQuadroSezione1) {
    // Without the panel object there is nothing to notify.
    if (!oSezione1RU) return;
    Oggetto::Argomenti a{Variante(sBufferNuovo), Variante(sBufferPrima),
                         Variante(std::make_shared<OggettoDichiarazioneRU>(oDichiarazione)),
                         Variante(sQuadroSezione1)};
    CallByName(oSezione1RU, "DisattivazioneSezI", Oggetto::TipoChiamata::Metodo, a);
}

void sbMostraErroreScritturaRU(int nErrore) {
    suite::MostraMessaggio("SCRITTURA: " + std::to_string(nErrore), suite::Pulsanti::OK,
                           suite::Icona::Critico, sTitoloQuadro);
}

bool fnScriviElementoRU(Record& oElemento, Pds& oPds, const cCodiceCredito& oCodice,
                        const std::string& sBufferPrima, Dichiarazione* oDichiarazione,
                        const std::string& sQuadroSezione1, bool bAllinea) {
    // The element goes first. If the linked records then fail, it stays written and the caller
    // gets false.
    if (oElemento.Save(1) != 0) {
        sbMostraErroreScritturaRU(oElemento.Iserrno());
        return false;
    }
    int nErrore = 0;
    if (!sbRecordCollegatiRU(oElemento, oPds, -1, nErrore)) {
        sbMostraErroreScritturaRU(nErrore);
        return false;
    }
    // With bAllinea false the caller gets the plain write, and neither F24 nor the panel is
    // touched.
    if (!bAllinea) return true;
    if (const int righe = fnRigheF24CodiceRU(oCodice); righe > 0)
        sbAllineaF24CodiceRU(oCodice.sCodiceCredito, righe, oElemento);
    sbDisattivazioneSezIRU(oElemento.buffer(), sBufferPrima, oDichiarazione, sQuadroSezione1);
    return true;
}
