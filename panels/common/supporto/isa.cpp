/*
 * Decides whether the open return belongs to an ISA subject by walking two tables of quadri,
 * restricted to the return's model. The acceptance phase looks for a filled acceptance field; the
 * activity phase looks for an activity code known to the studies table, or a filled study field,
 * that no exclusion cancels. The first quadro that qualifies settles the answer, and its register
 * is closed before the search ends. Table order therefore affects which quadri are opened, not the
 * result.
 */
#include "isa.h"

#include <cstring>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "panels/common/redditi.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/dichiarazione.h"

namespace PANNELLI_NS {

namespace {

// A quadro or field marked "XXXXXXXXXX" stands for none.
constexpr const char* Nessuno = "XXXXXXXXXX";

struct QuadroAccettazione {
    short modello;
    const char* quadro;
    const char* campo;
};
// The model number must match what fnIndiceModello returns. The 750 row is kept but its field is
// Nessuno, so model 1 opens no quadro in the acceptance phase.
const QuadroAccettazione kAccettazione[] = {
    {0, "740_RS1I", "QS1ACC_SOG_ISA"}, {0, "740_RH3", "QHRHPARTISA"}, {1, "750_RS1", Nessuno},
    {2, "760_RS", "QRSACC_SOG_ISA"},   {3, "760B_RS1", "QRS1ACC_SOG_ISA"},
};

// A quadro of the activity phase; an empty field stands for a quadro without it. `ammessi` holds
// the admitted values of the exclusion field separated by "-"; empty: any value but "3".
struct QuadroAttivita {
    short modello;
    const char* quadro;
    const char* attivita;
    const char* studio;
    const char* esclusione;
    const char* ammessi;
};
// Which columns are empty selects the test: 740_CM has no activity column, so a filled QCMCODSTU
// is enough; 750_RD has no exclusion column, so a known activity code is enough; 740_RD also needs
// "B" or "C" in A1RIPRED.
const QuadroAttivita kAttivita[] = {
    {0, "740_RE", "QECOATT07", "QECODSTUDIO07", "QECAUESC3", ""},
    {0, "740_RF1", "QFCOATTN07", "QFSCSTSET07", "QFESCLUDISTUD", ""},
    {0, "740_RG1", "QGCODATT07", "QGCODICESTU07", "QGESCLUSTUDI", ""},
    {0, "740_RD", "A1CODATT", "A1CODSTUDIO07", "A1RIPRED", "B-C"},
    {0, "740_CM", "", "QCMCODSTU", "", ""},
    {1, "750_RE", "QCCOATTN", "QCCODSTUDIO", "QCCAUESC3", ""},
    {1, "750_RF1", "QACODATQP07", "QASCSTSET07", "QAESCLUDISTUD", ""},
    {1, "750_RG1", "QGCODATT07", "QGCODICESTU07", "QGESCLUSTUDI", ""},
    {1, "750_RD", "D1CODATT2007", "D1CODSTUDIO07", "", ""},
    {2, "760_RF1", "QRACOATT07", "QRACODSTUDIO07", "QRAESCLUDISTUD", ""},
    {3, "760B_RE", "QECODATT", "QECODSTUDIO", "QEPARSTUDI3", ""},
    {3, "760B_RF1", "QABCODATQU07", "QAB_CODSTUDIO07", "QABESCLUSIONE", ""},
    {3, "760B_RG1", "QDCODATQU07", "QDSCSTSET07", "QDESCLUSIONE", ""},
    {3, "760B_RD", "E1CODATT2007", "E1SCHEDAISA", "", ""},
};

// The filter is a case-sensitive piece of the key: "RF" keeps "740_RF1" and drops "740_RG1". An
// empty filter drops nothing.
bool Escluso(std::string_view chiave, std::string_view filtro) {
    return !filtro.empty() && chiave.find(filtro) == std::string_view::npos;
}

// The load mode is set before opening. Both the result of Apri and the register's state must be
// good before a field may be read.
bool Aperto(RegistroQuadro* reg) {
    reg->RecordLoadMode(1);
    return reg->Apri(1, 1, 0, 0) && reg->State() == records::StatoFatto;
}

// Whether the record the register stands on is the one to judge (the first of a multi-record
// quadro).
bool DaGiudicare(Dichiarazione* d, DescrittoreQuadro* q, RegistroQuadro* reg) {
    if (!reg->Mul()) return true;
    // A quadro of Tipo 1 numbers its own elements, and only element 1 is judged.
    if (q->Tipo() == 1) return reg->Field(reg->MacroNumElementi()).Intero() == 1;
    if (!q->Keypadre().empty()) {
        DescrittoreQuadro* padre = d->Quadro(q->Keypadre());
        // A child quadro is judged by its parent's element number: the parent's register supplies
        // the name of the counter field, but the value is read from the child's record. Without
        // such a parent the record is not judged.
        if (padre->Tipo() == 1) {
            RegistroQuadro* rp = padre->Reg(0);
            return rp && reg->Field(rp->MacroNumElementi()).Intero() == 1;
        }
    }
    return false;
}

bool Ammesso(const std::string& valore, std::string_view ammessi) {
    // With no list an empty value is admitted too.
    if (ammessi.empty()) return valore != "3";
    size_t p = 0;
    // With "B-C" the first pass compares "B" (p=0, q=1), the second "C" (p=2, q=3), then p=4
    // passes the length 3 and ends the loop. Whole parts are compared, so "B-C" itself or an empty
    // value is not admitted.
    while (p <= ammessi.size()) {
        size_t q = ammessi.find('-', p);
        if (q == std::string_view::npos) q = ammessi.size();
        if (ammessi.substr(p, q - p) == valore) return true;
        p = q + 1;
    }
    return false;
}

}  // namespace

short fnVerificaQuadriIsa(Dichiarazione* oDichiarazione, bool bAccettazione, std::string_view sFiltroAccettazione,
                          bool bAttivita, std::string_view sFiltroAttivita) {
    const short anno = static_cast<short>(fnAnnoRiferimento(oDichiarazione));
    const short modello = fnIndiceModello(oDichiarazione);
    short esito = 0;
    if (bAccettazione) {
        for (const auto& a : kAccettazione) {
            if (a.modello != modello || Escluso(a.quadro, sFiltroAccettazione) || std::strcmp(a.campo, Nessuno) == 0)
                continue;
            RegistroQuadro* reg = oDichiarazione->Quadro(a.quadro)->Reg(0);
            if (!reg) continue;
            if (Aperto(reg) && !reg->Fine() && !reg->Field(a.campo).IsEmpty()) esito = 1;
            // Closed whatever the outcome, also when opening failed or the quadro is empty.
            reg->Chiudi();
            if (esito) return esito;
        }
    }
    if (!bAttivita) return esito;
    for (const auto& a : kAttivita) {
        if (a.modello != modello || Escluso(a.quadro, sFiltroAttivita) || std::strcmp(a.studio, Nessuno) == 0) continue;
        DescrittoreQuadro* q = oDichiarazione->Quadro(a.quadro);
        RegistroQuadro* reg = q->Reg(0);
        if (!reg) continue;
        if (Aperto(reg) && !reg->Fine() && DaGiudicare(oDichiarazione, q, reg)) {
            // Where there is an activity column its code must exist in the studies table for the
            // return's year; the study field is then not read.
            const bool attiva = *a.attivita ? fnEsisteAttivitaStudi(anno, reg->Field(a.attivita).Testo())
                                            : !reg->Field(a.studio).IsEmpty();
            if (attiva && (!*a.esclusione || Ammesso(reg->Field(a.esclusione).Testo(), a.ammessi))) esito = 1;
        }
        reg->Chiudi();
        if (esito) break;
    }
    return esito;
}

bool fnEsisteAttivitaStudi(short nAnno, std::string_view sCodice) {
    if (sCodice.empty()) return false;
    try {
        FileIsam f;
        f.Open(ArchivioAttivitaStudi, 1, 1, 1);
        // Index 1 keeps the records of a year and activity together (one per ISA code).
        if (f.Handle() < 0 || !f.SetKey(1)) return false;
        // The buffer serves as search key and as record area. Blanks fill the part of a short code
        // that is not written, and offset 7 is character 8 of the record, where the activity code
        // starts.
        std::string chiave(128, ' ');
        stint(nAnno, chiave.data());
        const std::string codice(sCodice.substr(0, 6));
        chiave.replace(7, codice.size(), codice);
        bool trovato = false;
        if (isamrg(f.Handle(), chiave.data(), 0) == 0) {
            std::string atteso = codice;
            atteso.resize(6, ' ');
            // Year and code are checked again on the record read, so that a read landing on
            // another record does not count. A short code is padded to six first: "123" is
            // compared as "123" and three blanks.
            trovato = ldint(chiave.data()) == nAnno && chiave.compare(7, 6, atteso) == 0;
        }
        f.Close();
        return trovato;
    } catch (...) {
        return false;
    }
}

}  // namespace PANNELLI_NS
