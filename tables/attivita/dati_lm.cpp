/*
 * Lays the demo records in steps that stop at the first failure: the activity and studies tables,
 * the register's code of one declarant, then the LM record and section II module of the other. The
 * constants of dati_lm.h tie the steps together, since the module's activity and studies code are
 * rows of the tables laid before it. What was written before a failure stays, and a later call
 * adds what is still absent.
 */
#include "dati_lm.h"

#include <functional>
#include <optional>
#include <vector>

#include "base/radice_temporanea.h"
#include "base/release.h"
#include "records/records.h"
#include "ret/demo_posa.h"

namespace datilm {

namespace {

struct Attivita {
    const char* codice;
    const char* studio;  // nullptr: no studies code
    const char* descrizione;
};
// A row gives one activity record, and a studies record too when it has a studies code, so these
// three rows lay three and two.
const Attivita kAttivita[] = {
    {AttivitaAnagrafica, StudioAnagrafica, "Attivita' dei disegnatori grafici di pagine web"},
    {AttivitaModulo, StudioModulo, "Produzione di software non connesso all'edizione"},
    {AttivitaSenzaStudio, nullptr, "Servizi degli istituti di bellezza"},
};

using suite::ApriDemo;
using suite::FallitoDemo;
using suite::PosaSeAssente;

bool PosaTabelle(std::string* errore) {
    Pds coef, stuatt;
    if (!ApriDemo(coef, "redcoef", 0, errore) || !ApriDemo(stuatt, "redstuat", 0, errore)) return false;
    for (const Attivita& a : kAttivita) {
        if (!PosaSeAssente(coef, 0, [&](Record& r) { r.Field("ATT07CODATT").SetValue(a.codice); },
                           [&](Record& r) { r.Field("ATT07DESCRATT").SetValue(a.descrizione); }, errore))
            return false;
        if (!a.studio) continue;
        // The key joins year, studies code and activity, so the same pair in another tax year is a
        // separate record. For AttivitaModulo it is AnnoImposta, "AG63U", "620100".
        if (!PosaSeAssente(stuatt, 0,
                           [&](Record& r) {
                               r.Field("STAANNO").SetValue(rilascio::AnnoImposta);
                               r.Field("STACODISA").SetValue(a.studio);
                               r.Field("STACODATT").SetValue(a.codice);
                           },
                           [&](Record& r) {
                               r.Field("STAANNOAPPR").SetValue(rilascio::AnnoImposta);
                               r.Field("STADESCR").SetValue(a.descrizione);
                           },
                           errore))
            return false;
    }
    return true;
}

// The register's activity code of the declarant without an LM record, when the register holds
// the declarant and no code yet.
bool PosaAnagrafica(std::string* errore) {
    Pds unica;
    if (!ApriDemo(unica, "redunica", 0, errore)) return false;
    auto r = unica.Record(0);
    r->Clear();
    r->Field("AUTR").SetValue("A");
    r->Field("AUCODFI").SetValue(CfSenzaLM);
    // A read that fails and a code already present both end in success with nothing written; only
    // an empty code is filled.
    if (r->Leggi(false) != 0 || !r->Field("AUCODAT07").IsEmpty()) return true;
    r->Field("AUCODAT07").SetValue(AttivitaAnagrafica);
    if (r->Save(1) == 0) return true;
    return FallitoDemo(errore, "SCRITTURA: " + std::to_string(r->Iserrno()) + " - " + r->PathArchivio());
}

// Returns the key setter for one LM record of CfConLM. Both arguments are captured by value
// because the function runs after this call has returned; `sezione` is still a pointer, so its
// text has to outlive the function, as the literals "1" and "2" do.
std::function<void(Record&)> ChiaveLM(const char* sezione, int modulo) {
    return [sezione, modulo](Record& r) { suite::ChiaveQuadroDemo(r, "A", CfConLM, sezione, modulo); };
}

}  // namespace

bool PosaQuadroLMDemo(const std::filesystem::path& radice, std::string* errore) {
    std::optional<suite::RadiceTemporanea> rt;
    // An empty `radice` leaves the data root in force; otherwise `rt` lives until the return and
    // so spans every open below.
    if (!radice.empty()) rt.emplace(radice);
    if (!PosaTabelle(errore) || !PosaAnagrafica(errore)) return false;
    Pds lm;
    // Archive 1 has to be open as well before the section II record is laid through layout 3.
    if (!ApriDemo(lm, "RD4QCM02", 0, errore) || lm.ApriArchivio(1) < 0)
        return FallitoDemo(errore, "Impossibile aprire RD4QCM02: " + lm.UltimoErrore());
    if (!PosaSeAssente(lm, 0, ChiaveLM("1", 1),
                       [](Record& r) {
                           r.Field("QCMSTAMSN").SetValue("N");
                           r.Field("QCMDEFINI").SetValue("S");
                           r.Field("QCMCALCMAN").SetValue("N");
                           r.Field("QCMREGIME").SetValue("2");
                           r.Field("QCMCOATTADEG").SetValue(AttivitaModulo);
                           r.Field("QCMFLAGAUTAD").SetValue("X");
                           r.Field("QCMTRIBUTO_1_1").SetValue(1795);
                           r.Field("QCMTRIBUTO_1_2").SetValue(1792);
                           r.Field("QCMTRIBUTO_2_1").SetValue(1795);
                           r.Field("QCMTRIBUTO_2_2").SetValue(1792);
                           r.Field("QCMVERS1ACC").SetValue("X");
                           r.Field("QCMVERS2ACC").SetValue("X");
                           r.Field("QCMCONTIVS1").SetValue(1234.0);
                           // The same amount as QCMIMPSOS20F in the section II module below; both
                           // are literals, so a change to one has to be made in the other.
                           r.Field("QCMIMPSOS20FTOT").SetValue(1045.0);
                       },
                       errore))
        return false;
    return PosaSeAssente(lm, 3, ChiaveLM("2", 1),
                         [](Record& r) {
                             r.Field("QCMSTAMSN").SetValue("N");
                             r.Field("QCMDEFINI").SetValue("S");
                             r.Field("QCMCALCMAN").SetValue("N");
                             r.Field("QCMFLAGAUT2").SetValue("X");
                             r.Field("QCMSUSSIST").SetValue("X");
                             r.Field("QCMASSENZA").SetValue("X");
                             r.Field("QCMCOATT1").SetValue(AttivitaModulo);
                             r.Field("QCMCOEFFREDD1").SetValue("4");
                             r.Field("QCMTOTCOMPPOS1").SetValue(31200.0);
                             // 20904.0 stands in four fields of this module; nothing here computes
                             // them, so they have to be changed together.
                             r.Field("QCMREDDATT1").SetValue(20904.0);
                             r.Field("QCMCODSTU1").SetValue(StudioModulo);
                             r.Field("QCMREDOPERDF").SetValue(20904.0);
                             r.Field("QCMREDNETF").SetValue(20904.0);
                             r.Field("QCMREDPERDIMSOF").SetValue(20904.0);
                             r.Field("QCMIMPSOS20F").SetValue(1045.0);
                         },
                         errore);
}

}  // namespace datilm
