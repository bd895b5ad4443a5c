/*
 * Turns accounting rows into section-I amounts: the row loop filters by section key and amount and
 * cuts out the credit code, then each row is handled alone. The row's key and the code's tax-code
 * number select one field name, and an empty name ends the row before any record is touched. The
 * code's element is then loaded or built, filled, recomputed and written, in that order. The
 * current catalogue code is shared state, set only while a new element is being built and cleared
 * before returning.
 */
#include "panels/credits/riporto_contabile_ru.h"

#include <memory>

#include "com/colbus.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/scrittura_ru.h"
#include "panels/credits/statoru.h"
#include "records/descrittore.h"
#include "records/records.h"
#include "ret/dichiarazione.h"

namespace {

constexpr std::size_t Parte = LunghezzaRecordRU;
constexpr int PrimoAnnoContabile = 2009;

// A position past the end or a character that is not a digit reads as 0, so callers cannot tell it
// from a real 0.
int Cifra(std::string_view k, std::size_t pos) {
    return pos < k.size() && k[pos] >= '0' && k[pos] <= '9' ? k[pos] - '0' : 0;
}

std::string Rifila(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

}  // namespace

std::string fnCampoRigoContabileRU(std::string_view k, int n, bool& ben) {
    ben = false;
    // Tested before the key: outside 1..998 the amount goes to the single field, whatever the key
    // says.
    if (n >= 999 || n <= 0) return "RU1CREDSPETT";
    if (k.substr(0, 10) == "RU00120210") return "RU1CREINT1_4";
    if (k.substr(0, 10) == "RU00120211") return "RU1CREINT2_4";
    if (k.substr(0, 10) == "RU00120220") return "RU1CREINT2_5";
    // Must follow the three longer prefixes above, which it also matches; placed earlier it would
    // drop their amounts.
    if (k.substr(0, 8) == "RU001202") return "";
    const bool famiglia = k.substr(0, 9) == "RU0005003";
    const std::string_view col = k.size() >= 12 ? k.substr(10, 2) : std::string_view();
    // The digit after the family prefix picks the slot: "RU0005003176" has 1 there and "76" after
    // it, so it gives RU1CREDSPETTP4.
    if (famiglia && col == "76") return "RU1CREDSPETTP" + std::to_string(Cifra(k, 9) + 3);
    if (famiglia && (col == "84" || col == "83")) {
        switch (Cifra(k, 9)) {
            case 0: return "RU1CREDSPETTP2";
            case 1: ben = true; return "RU1CREDSPETTP5";
            case 2: return "RU1CREDSPETTP3";
            case 3: ben = true; return "RU1CREDSPETTP6";
            default: return "";
        }
    }
    // The slot is n itself with no upper bound here; the caller looks the name up in the record
    // before writing, so a slot the record lacks writes nothing.
    if (k == "RU0005003056" || k == "RU0005003061" || k == "RU0005003021") return "RU1CREDSPETTP" + std::to_string(n);
    return "RU1CREDSPETTP1";
}

bool sbRiportaRigoContabileRU(const std::string& sChiave, const std::string& sCodice, double dImporto,
                              bool bSovrascrivi, Record& q, Pds& pds, Dichiarazione* d,
                              const std::string& sChiaveQuadro) {
    auto k = fnRigaCatalogoRU(sCodice);
    if (!k) return false;
    bool ben = false;
    const std::string campo = fnCampoRigoContabileRU(sChiave, k->nCodiceTributo, ben);
    if (campo.empty()) return false;
    const std::size_t p = sChiaveQuadro.find('_');
    // Keeps the kind prefix with its underscore: "740_RU" becomes "740_RU1", and a key without
    // underscore gives plain "RU1".
    const std::string quadroS1 = (p == std::string::npos ? std::string() : sChiaveQuadro.substr(0, p + 1)) + "RU1";
    DescrittoreQuadro* s1 = d ? d->TrovaQuadro(quadroS1) : nullptr;
    if (!s1) return false;
    auto e = pds.Record(LayoutSezione1RU);
    e->setEventi(false);
    e->fdArchivio(pds.Handle(ArchivioScritturaRU));
    std::string trovato;
    if (fnCercaCodiceSezione1RU(q, sCodice, pds, trovato, s1->Vista(), false)) {
        // Never a second element for a code: the stored one, with its linked records.
        std::string b = trovato.substr(0, std::min(trovato.size(), Parte));
        // Only the first record's width is kept from the found text; the rest is blanked before
        // the linked records are loaded.
        b.resize(3 * Parte, ' ');
        e->setBuffer(b);
        sbRecordCollegatiRU(*e, pds, 0);
    } else {
        e->Clear();
        e->Field("QQTR").SetValue("A");
        e->Field("QQCOFI").SetValue(d->Dichiarante().CodiceFiscale());
        e->Field("QRTRSEZ").SetValue("1");
        e->Field("QUNUQUA").SetValue(fnProssimoModuloRU(*e, pds, *s1));
        e->Field("QRCODIC").SetValue(d->Dichiarante().CodiceAzienda());
        e->Field("RUCALMAN").SetRawValue(q.Field("RUCALMAN").RawValue());
        sbImpostaChiaviCollegateRU(*e);
        sbInizializzaElementoRU(*e, k.get(), d);
        oCodiceCorrenteRU = k;
        sbRiportaUtilizziF24RU(*e, "", *k);
    }
    bool scritto = false;
    // When this test fails, a newly built element is simply dropped and a stored one stays as it
    // was.
    if (e->Fields().Trova(campo) && (bSovrascrivi || e->Field(campo).IsEmpty())) {
        e->Field(campo).SetValue(dImporto);
        if (ben) e->Field("RU1BENNINT").SetValue("X");
        e->Field("RU1RIPCONT").SetValue("X");
        e->Field("RU1ADEGCAMPOCON").SetValue("");
        e->Field("RU1CHIAVECONT").SetValue(sChiave);
        const std::string vario = e->buffer();
        fnDopoCaseRU(*e, &pds, 0, "", k.get(), d, nullptr);
        scritto = fnScriviElementoRU(*e, pds, *k, vario, d, quadroS1, q.Field("RURIPTELEM").IsEmpty());
    }
    // Reached on both branches, so the code set for a new element does not outlive this row.
    oCodiceCorrenteRU.reset();
    return scritto;
}

void sbRiportaRighiContabiliRU(const std::vector<RigoContabile>& righi, bool bSovrascrivi, Record& q, Pds& pds,
                               Dichiarazione* d, const std::string& sChiaveQuadro) {
    for (const RigoContabile& r : righi) {
        const std::string& s = r.keysezione;
        if (s != "760B_RU_SEZ1" && s != "760_RU_SEZ1" && s != "740_RU_SEZ1" && s != "750_RU_SEZ1") continue;
        // A zero row therefore never erases an amount, even with bSovrascrivi.
        if (r.importo == 0) continue;
        // The length test also keeps substr from throwing on a short description, which yields an
        // empty code.
        const std::string codice = r.Descrizione.size() >= 27 ? Rifila(r.Descrizione.substr(25, 2)) : std::string();
        // The result is ignored, so a refused row does not stop the next ones. Amounts are set,
        // not summed: of two rows reaching the same field, the later one replaces the earlier only
        // with bSovrascrivi.
        sbRiportaRigoContabileRU(r.Key, codice, r.importo, bSovrascrivi, q, pds, d, sChiaveQuadro);
    }
}

std::string fnMessaggioSenzaCollegamentoRU(int nAnno) {
    // 2008 gets the first message; 2009 and later get the one naming the year.
    if (nAnno < PrimoAnnoContabile)
        return "Il riporto attraverso l'utilizzo del piano dei conti blindato è gestito a partire dal 2009.";
    return "Per l'anno " + std::to_string(nAnno) +
           " il riporto attraverso l’utilizzo del piano dei conti blindato non è gestito.";
}
