#include "panels/credits/riporto_ru.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/ordine.h"
#include "panels/credits/scrittura_ru.h"
#include "panels/credits/sezioni_campi.h"
#include "panels/credits/statoru.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/dichiarazione.h"

using namespace ru;

namespace {

constexpr std::string_view EsclusiRicevuti[] = {
    "N2", "N9", "O1", "O2", "O3", "O7", "O8", "O9", "P3", "P4", "P5", "P6", "P9", "Q1", "Q2",
    "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9", "R1", "R2", "R4", "R5", "R6", "R7", "R8"};
constexpr std::string_view ConservaCeduto1[] = {
    "N9", "O1", "O2", "O3", "O7", "O8", "O9", "P3", "P4", "P5", "P6", "P9", "Q1", "Q2", "Q3",
    "Q4", "Q5", "Q6", "Q7", "Q8", "Q9", "R1", "R2", "R4", "R5", "R6", "R7", "R8", "I7"};

template <size_t N>
bool In(const std::string_view (&elenco)[N], std::string_view c) {
    return std::find(std::begin(elenco), std::end(elenco), c) != std::end(elenco);
}

// The highest slot of the per-slot fields of a section-I element.
constexpr int UltimoSlot = 12;

// How a code's rows find their slot.
enum class Classe {
    Fissa,      // "L3", "2L", "3L": one tax code, the received and transferred slot 12
    AnnualeA,   // "H3": one tax code, slot = year - 2019, slot rule A
    AnnualeB,   // "H8", "C4": as "H3", slot rule B
    Slot,       // several tax codes (nCodiceTributo 1..1000): slot of the row's tax code, rule A
    Unica       // no slots (nCodiceTributo 0, or a single tax code above 1000)
};

Classe ClasseDi(const cCodiceCredito& k) {
    const std::string& c = k.sCodiceCredito;
    if (c == "L3" || c == "2L" || c == "3L") return Classe::Fissa;
    if (c == "H3") return Classe::AnnualeA;
    if (c == "H8" || c == "C4") return Classe::AnnualeB;
    if (k.nCodiceTributo >= 1 && k.nCodiceTributo <= 1000) return Classe::Slot;
    return Classe::Unica;
}

// The one F24 tax code of the fixed-slot and the yearly codes.
int TributoDi(std::string_view c) {
    if (c == "L3") return 6935;
    if (c == "2L") return 6936;
    if (c == "3L") return 6937;
    if (c == "H3") return 6916;
    if (c == "H8") return 6920;
    if (c == "C4") return 6869;
    return 0;
}

// The slot of a row: 1..12, 0 for a credit without slots, -1 when the row's tax code or year
// fits no slot of the code.
int SlotRiga(const cCodiceCredito& k, int nModello, int nTributo, int nAnno) {
    auto Valido = [](int d) { return d >= 1 && d <= UltimoSlot ? d : -1; };
    switch (ClasseDi(k)) {
        case Classe::Fissa: return nTributo == TributoDi(k.sCodiceCredito) ? UltimoSlot : -1;
        case Classe::AnnualeA:
        case Classe::AnnualeB:
            return nTributo == TributoDi(k.sCodiceCredito) ? Valido(nAnno - 2019) : -1;
        case Classe::Slot: return Valido(fnIndiceCodiceTributo(nTributo, k.sCodiceCredito, nModello));
        case Classe::Unica:
            if (k.nCodiceTributo > 1000) return nTributo == k.nCodiceTributo ? 0 : -1;
            return 0;
    }
    return -1;
}

// Single-column rule: the ceded or transferred field of a credit without slots; "" for none.
std::string CampoColonnaUnica(const cCodiceCredito& k, int nModello, bool bImpresaFamiliare,
                              std::string_view sNatura) {
    const bool c1 = k.nfCeduto1 != 0, c2 = k.nfCeduto2 != 0, tr = k.nfTrasferito != 0;
    switch (nModello) {
        case 2:
            if (c1 && c2) return sNatura == "1" ? "RU1CRCEDUTO1" : sNatura == "2" ? "RU1CRCEDUTO2" : "";
            if (c1) return "RU1CRCEDUTO1";
            if (c2) return "RU1CRCEDUTO2";
            return "";
        case 1:
            if (c1 && tr) return "RU1CRCEDUTO2";
            if (c1) return "RU1CRCEDUTO1";
            if (tr) return "RU1CRTRACON";
            return "";
        case 0:
            if (!bImpresaFamiliare && c1) return "RU1CRCEDUTO1";
            if (bImpresaFamiliare && tr) return "RU1CRTRACON";
            return "";
        case 3: return "RU1CRCEDUTO1";
        default: return "";
    }
}

// Slot rules A and B: the ceded or transferred field of slot d; "" for none.
std::string CampoSlotCeduto(const cCodiceCredito& k, int nModello, bool bRegolaB, int d,
                            bool bImpresaFamiliare) {
    const bool c1 = k.nfCeduto1 != 0, tr = k.nfTrasferito != 0;
    switch (nModello) {
        case 2:
        case 3: return Nome("RU1CRCEDUTOP", d);
        case 1: {
            const bool trasferito = bRegolaB ? tr : (!c1 && tr);
            return Nome(trasferito ? "RU1CRTRACONP" : "RU1CRCEDUTOP", d);
        }
        case 0:
            if (!bImpresaFamiliare && c1) return Nome("RU1CRCEDUTOP", d);
            if (bImpresaFamiliare && tr) return Nome("RU1CRTRACONP", d);
            return "";
        default: return "";
    }
}

// The field of a section-I element that a row of the section with that slot (SlotRiga), family-
// business flag and nature of cession adds to; "" for none.
std::string CampoBersaglio(const cCodiceCredito& k, int nModello, char cSezione, int nSlot,
                           bool bImpresaFamiliare, std::string_view sNatura) {
    const Classe classe = ClasseDi(k);
    if (cSezione == '7') {
        if (classe == Classe::Fissa) return "RU1TUIRP12";
        return nSlot > 0 ? Nome("RU1TUIRP", nSlot) : std::string("RU1TUIR");
    }
    if (cSezione != '8') return "";
    if (classe == Classe::Fissa) {
        if (nModello == 1 || (nModello == 0 && bImpresaFamiliare)) return "RU1CRTRACONP12";
        return CampoColonnaUnica(k, nModello, bImpresaFamiliare, sNatura);
    }
    if (nSlot > 0) return CampoSlotCeduto(k, nModello, classe == Classe::AnnualeB, nSlot, bImpresaFamiliare);
    return CampoColonnaUnica(k, nModello, bImpresaFamiliare, sNatura);
}

// Every field that some row of the section can add to for the code and kind, whatever the row's
// slot, family-business flag and nature of cession: what the clearing must empty so that a run
// after a run gives the same amounts.
std::vector<std::string> CampiRiportabili(const cCodiceCredito& k, int nModello, char cSezione) {
    std::vector<int> slot;
    switch (ClasseDi(k)) {
        case Classe::Fissa: slot = {UltimoSlot}; break;
        case Classe::Unica: slot = {0}; break;
        default:
            for (int d = 1; d <= UltimoSlot; ++d) slot.push_back(d);
    }
    std::vector<std::string> campi;
    for (int d : slot)
        for (bool familiare : {false, true})
            for (std::string_view natura : {"1", "2", ""}) {
                std::string c = CampoBersaglio(k, nModello, cSezione, d, familiare, natura);
                if (!c.empty() && std::find(campi.begin(), campi.end(), c) == campi.end())
                    campi.push_back(std::move(c));
            }
    return campi;
}

bool PerSezione7(std::string_view s) { return s.empty() || s == "7"; }
bool PerSezione8(std::string_view s) { return s.empty() || s == "8"; }

// An element is cleared by the rules of its code's section-I row; an element whose code the
// catalogue lacks, or keeps in another section, is passed over (its computation would reach
// fields a section-I element does not have).
bool DiSezione1(const cCodiceCredito* k) { return k && k->nSezione == 1; }

void CopiaCalcolo(Record& elemento, Record& quadro) {
    elemento.Field("RUCALMAN").SetRawValue(quadro.Field("RUCALMAN").RawValue());
}

int CinqueUltimoSlot() {
    auto k99 = fnRigaCatalogoRU("99");
    return k99 ? k99->nCodiceTributo - 2 : 0;
}

void AzzeraQuadro(Record& quadro, std::string_view sSezione) {
    if (PerSezione7(sSezione)) {
        Metti(quadro, "RU2TUIR2", 0.0);
        Metti(quadro, "RU3TUIR1", 0.0);
        Metti(quadro, "RU3TUIR2", 0.0);
    }
    for (int n = 1; n <= CinqueUltimoSlot(); ++n) {
        if (PerSezione7(sSezione)) Metti(quadro, "RU5TUIRP", n, 0.0);
        // Section-8 rows of code "99" reach the transferred column in every kind.
        if (PerSezione8(sSezione)) Metti(quadro, "RU5CRTRACONP", n, 0.0);
    }
}

// Adds a row of a code of sections II, III or V to the quadro record; then recomputes.
void RiportaNelQuadro(Record& quadro, Pds& pds, Record& riga, const cCodiceCredito& k,
                      Dichiarazione* d, int nModello) {
    const bool sezione7 = Testo(riga, "QRTRSEZ") == "7";
    const int tributo = static_cast<int>(riga.Field("RU3CODTRIBUTO").Intero());
    const double importo = Num(riga, "RU3IMPRICEVUTO");
    auto Aggiungi = [&](const std::string& nome) {
        if (quadro.Fields().Trova(nome)) Somma(quadro, nome, importo);
    };
    switch (k.nSezione) {
        case 2:
            if (sezione7 && tributo == k.nCodiceTributo) Aggiungi("RU2TUIR2");
            break;
        case 3:
            if (const int n = fnIndiceCodiceTributo(tributo, k.sCodiceCredito, nModello); n > 0 && sezione7)
                Aggiungi(Nome("RU3TUIR", n));
            break;
        case 5:
            if (const int n = fnIndiceCodiceTributo(tributo, k.sCodiceCredito, nModello); n > 0)
                Aggiungi(Nome(sezione7 ? "RU5TUIRP" : "RU5CRTRACONP", n));
            break;
        default:
            break;
    }
    fnDopoCaseRU(quadro, &pds, 0, "", &k, d);
}

// Adds a row of a section-I code: to the unsaved buffer (with a code and a buffer), or to the
// first stored element of the code, which is then written.
bool RiportaInSezione1(Record& quadro, Pds& pds, Record& riga, const cCodiceCredito& k,
                       Dichiarazione* d, std::string_view sCodice, std::string& sBuffer) {
    if (!sBuffer.empty() && !sCodice.empty()) {
        auto e = pds.Record(LayoutSezione1RU);
        e->setEventi(false);
        e->setBuffer(sBuffer);
        fnRiportaRigoSezione1RU(*e, riga, k, d);
        sBuffer = e->buffer();
        return true;
    }
    const std::string codice = Testo(riga, "RU3CODCRED");
    auto e = fnRecordSezioneRU(pds, LayoutSezione1RU, ArchivioScritturaRU, quadro, "1");
    for (e->Requery(); fnInSezioneRU(*e, quadro, "1"); e->MoveNext()) {
        if (Testo(*e, "RU1CODCRED") != codice) continue;
        sbRecordCollegatiRU(*e, pds, 0);
        CopiaCalcolo(*e, quadro);
        const std::string prima = e->buffer();
        fnRiportaRigoSezione1RU(*e, riga, k, d);
        return fnScriviElementoRU(*e, pds, k, prima, d, fnChiaveQuadroSezione1RU(d), true);
    }
    return true;
}

}  // namespace

bool fnEsclusoRicevutiRU(std::string_view sCodice, int nModello) {
    return In(EsclusiRicevuti, sCodice) || (nModello == 3 && (sCodice == "R9" || sCodice == "S1"));
}

bool fnConservaCeduto1RU(std::string_view sCodice, int nModello) {
    return In(ConservaCeduto1, sCodice) || (nModello == 2 && sCodice == "N2");
}

void sbRiportaCedutoTrasferitoRU(Record& oElemento, Record& oRiga, const cCodiceCredito& oCodice,
                                 Dichiarazione* oDichiarazione) {
    const std::string campo =
        CampoColonnaUnica(oCodice, fnIndiceModello(oDichiarazione), !Vuoto(oRiga, "RU3FLIMPCON"),
                          Testo(oRiga, "RU3NATCES"));
    if (!campo.empty()) Somma(oElemento, campo, Num(oRiga, "RU3IMPRICEVUTO"));
}

bool fnRiportaRigoSezione1RU(Record& oElemento, Record& oRiga, const cCodiceCredito& oCodice,
                             Dichiarazione* oDichiarazione) {
    if (Testo(oElemento, "RU1CODCRED") != Testo(oRiga, "RU3CODCRED")) return false;
    const int modello = fnIndiceModello(oDichiarazione);
    const std::string sezione = Testo(oRiga, "QRTRSEZ");
    const int slot = SlotRiga(oCodice, modello, static_cast<int>(oRiga.Field("RU3CODTRIBUTO").Intero()),
                              static_cast<int>(oRiga.Field("RU3ANNORIF").Intero()));
    if (slot >= 0 && sezione.size() == 1) {
        const bool familiare = !Vuoto(oRiga, "RU3FLIMPCON");
        if (sezione == "8" && slot == 0 && ClasseDi(oCodice) == Classe::Unica) {
            sbRiportaCedutoTrasferitoRU(oElemento, oRiga, oCodice, oDichiarazione);
        } else {
            const std::string campo = CampoBersaglio(oCodice, modello, sezione[0], slot, familiare,
                                                     Testo(oRiga, "RU3NATCES"));
            if (!campo.empty()) Somma(oElemento, campo, Num(oRiga, "RU3IMPRICEVUTO"));
        }
    }
    fnDopoCaseRU(oElemento, nullptr, 0, "", &oCodice, oDichiarazione);
    return true;
}

void sbAzzeraRiportiElementoRU(Record& e, std::string_view sSezione, const cCodiceCredito& k,
                               Dichiarazione* d) {
    const int modello = fnIndiceModello(d);
    const std::string& codice = k.sCodiceCredito;
    const bool fissa = ClasseDi(k) == Classe::Fissa;
    if (PerSezione7(sSezione) && !fnEsclusoRicevutiRU(Testo(e, "RU1CODCRED"), modello)) {
        Metti(e, "RU1TUIR", 0.0);
        if (fissa)
            Metti(e, "RU1TUIRP12", 0.0);
        else
            for (int i = 1; i <= UltimoSlot; ++i) Metti(e, "RU1TUIRP", i, 0.0);
    }
    if (PerSezione8(sSezione)) {
        const bool conserva1 = fnConservaCeduto1RU(codice, modello);
        const bool trasferito = modello == 0 || (modello == 1 && (codice == "H8" || k.nfCeduto1 == 0));
        if (!conserva1) Metti(e, "RU1CRCEDUTO1", 0.0);
        Metti(e, "RU1CRCEDUTO2", 0.0);
        if (trasferito) Metti(e, "RU1CRTRACON", 0.0);
        if ((modello == 0 || modello == 1) && fissa) {
            Metti(e, "RU1CRTRACONP12", 0.0);
        } else {
            for (int i = 1; i <= UltimoSlot; ++i) {
                if (codice != "H8") Metti(e, "RU1CRCEDUTOP", i, 0.0);
                if (trasferito) Metti(e, "RU1CRTRACONP", i, 0.0);
            }
        }
        // Whatever a section-8 row can reach is emptied too (H8's ceded slots, the transferred
        // slots of rule B in kind 1), except the first ceded column of the keep list.
        for (const auto& c : CampiRiportabili(k, modello, '8'))
            if (!(conserva1 && c == "RU1CRCEDUTO1")) Metti(e, c, 0.0);
    }
    fnDopoCaseRU(e, nullptr, 0, "", &k, d);
}

bool sbAzzeraRiportiSezione1RU(Record& quadro, Pds& pds, const cCodiceCredito* oCodice,
                               Dichiarazione* d, std::string_view sCodice,
                               std::string_view sSezione, std::string& sBuffer) {
    if (!sBuffer.empty() && !sCodice.empty()) {
        auto e = pds.Record(LayoutSezione1RU);
        e->setEventi(false);
        e->setBuffer(sBuffer);
        auto proprio = oCodice ? nullptr : fnRigaCatalogoRU(Testo(*e, "RU1CODCRED"));
        const cCodiceCredito* k = oCodice ? oCodice : proprio.get();
        if (!DiSezione1(k)) return true;
        sbAzzeraRiportiElementoRU(*e, sSezione, *k, d);
        sBuffer = e->buffer();
        return true;
    }
    const std::string quadroSez1 = fnChiaveQuadroSezione1RU(d);
    // While the quadro is being filled from a telematic file nothing else is told.
    const bool allinea = Vuoto(quadro, "RURIPTELEM");
    auto e = fnRecordSezioneRU(pds, LayoutSezione1RU, ArchivioScritturaRU, quadro, "1");
    for (e->Requery(); fnInSezioneRU(*e, quadro, "1"); e->MoveNext()) {
        const std::string codice = Testo(*e, "RU1CODCRED");
        if (!sCodice.empty() && codice != sCodice) continue;
        auto proprio = oCodice ? nullptr : fnRigaCatalogoRU(codice);
        const cCodiceCredito* k = oCodice ? oCodice : proprio.get();
        if (DiSezione1(k)) {
            CopiaCalcolo(*e, quadro);
            sbRecordCollegatiRU(*e, pds, 0);
            const std::string prima = e->buffer();
            sbAzzeraRiportiElementoRU(*e, sSezione, *k, d);
            if (!fnScriviElementoRU(*e, pds, *k, prima, d, quadroSez1, allinea)) return false;
        }
        if (!sCodice.empty()) break;
    }
    return true;
}

bool sbAzzeraRiportiRU(Record& quadro, Pds& pds, Dichiarazione* d, std::string_view sCodice,
                       std::string_view sSezione, std::string& sBuffer) {
    if (sCodice.empty()) {
        if (!sbAzzeraRiportiSezione1RU(quadro, pds, nullptr, d, sCodice, sSezione, sBuffer)) return false;
        AzzeraQuadro(quadro, sSezione);
        fnDopoCaseRU(quadro, &pds, 0, "", nullptr, d);
        return true;
    }
    auto k = fnRigaCatalogoRU(sCodice);
    if (!k) return true;  // a code the catalogue lacks: nothing of it is carried either
    switch (k->nSezione) {
        case 1: return sbAzzeraRiportiSezione1RU(quadro, pds, k.get(), d, sCodice, sSezione, sBuffer);
        case 2:
            if (PerSezione7(sSezione)) Metti(quadro, "RU2TUIR2", 0.0);
            break;
        case 3:
            if (PerSezione7(sSezione)) {
                Metti(quadro, "RU3TUIR1", 0.0);
                Metti(quadro, "RU3TUIR2", 0.0);
            }
            break;
        case 5:
            for (int n = 1; n <= CinqueUltimoSlot(); ++n) {
                if (PerSezione7(sSezione)) Metti(quadro, "RU5TUIRP", n, 0.0);
                if (PerSezione8(sSezione)) Metti(quadro, "RU5CRTRACONP", n, 0.0);
            }
            break;
        default:
            break;
    }
    fnDopoCaseRU(quadro, &pds, 0, "", k.get(), d);
    return true;
}

bool sbRiportaCreditiRicevutiRU(Record* oRecordQuadro, Dichiarazione* d, Pds& pds,
                                std::string_view sCodice, std::string_view sSezione,
                                std::string& sBuffer) {
    if (!oRecordQuadro) return true;
    Record& quadro = *oRecordQuadro;
    if (Testo(quadro, "RUCALMAN") == "S") return true;
    const int modello = fnIndiceModello(d);
    const bool nonCoincidente = fnPeriodoNonCoincidenteRU(d, modello);

    if (!sbAzzeraRiportiRU(quadro, pds, d, sCodice, sSezione, sBuffer)) return false;

    auto riga = fnRecordSezioneRU(pds, LayoutRighe3RU, ArchivioRicercaRU, quadro, sSezione.empty() ? "7" : sSezione);
    for (riga->Requery(); riga->State() == records::StatoFatto; riga->MoveNext()) {
        const std::string s = Testo(*riga, "QRTRSEZ");
        if (!fnInSezioneRU(*riga, quadro, s)) break;
        if (sSezione.empty() ? (s != "7" && s != "8") : s != sSezione) break;
        const std::string codice = Testo(*riga, "RU3CODCRED");
        if (!sCodice.empty() && codice != sCodice) continue;
        if (!(s == "8" || (s == "7" && !fnEsclusoRicevutiRU(codice, modello)))) continue;
        auto k = fnRigaCatalogoRU(codice);
        if (!k) continue;  // a code the catalogue lacks: the row is passed over
        const long anno = riga->Field("RU3ANNORIF").Intero();
        const int fine = k->nAnnoFine + (nonCoincidente ? k->nAnnoNonCoincidente : 0);
        if (anno < k->nAnnoInizio || anno > fine) continue;
        if (k->nSezione == 1) {
            if (!RiportaInSezione1(quadro, pds, *riga, *k, d, sCodice, sBuffer)) return false;
        } else {
            RiportaNelQuadro(quadro, pds, *riga, *k, d, modello);
        }
    }
    return true;
}

bool fnPeriodoNonCoincidenteRU(Dichiarazione* d, int nModello) {
    if (nModello != 2 && nModello != 3) return false;
    auto g = d ? d->RecordGenerale() : nullptr;
    if (!g) return false;
    Field* f = g->Fields().Trova("D6DATM2");
    if (!f || f->IsEmpty()) return false;
    const std::string data = f->Testo();  // "YYYYMMDD"
    int anno = 0;
    if (data.size() < 4 || std::from_chars(data.data(), data.data() + 4, anno).ec != std::errc())
        return false;
    return anno != nAnnoRiferimentoRU;
}
