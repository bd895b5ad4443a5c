// Quadri RF and RG of the three returns: the main record of a module completed (studies-exclusion
// code, main-module flag, activity and study data) and the rows that the module needs in the
// quadro's other archives, written through a return object of its own; the kind of accounting of
// a partnership; the multi-record rows with the main record of their module.
#include <cstdint>
#include <string>
#include <vector>

#include "import/fnzsc.h"
#include "import/fnzsc_ritorno.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"
#include "tables/attivita/attivita.h"
#include "records/records.h"
#include "services/servizisuite.h"

using namespace fnzsc;

namespace {

// ---- the main records ----------------------------------------------------------------------

// How a row field takes its value.
enum class Fonte { Testo, Campo, CodiceFiscale, Intero, Definitivo };
struct Assegna {
    const char* campo;
    Fonte fonte;
    const char* valore = "";  // the text, or the field of the imported record
    long long numero = 0;
};
struct Riga {
    int16_t archivio;
    bool soloPrincipale;
    std::vector<Assegna> campi;
};

// What one of the five methods uses (the columns of the quadri's table).
struct QuadroPrincipale {
    const char* esclusione;
    const char* flagPrincipale;
    const char* flagAltriModuli;
    const char* attivita;
    const char* flagStudi;
    const char* studio;
    const char* descrizione;
    const char* annoStudio;
    bool annoDelRitorno;         // the studies year of the opened return, not the file's year
    const char* chiaveRicerca;   // nullptr: the opened return's current quadro key
    const char* dizionario;
    bool occupato;               // busy flag on the return object
    bool cfAnagrafico;           // AUCODFI of the declaration's anagraphic record
    const char* contabilita;     // kind of accounting recorded, nullptr for none
    const char* quadro;
    bool completaPrima;          // the record is completed before the declarant is looked for
    bool righeConCampi;          // rows written with fields (else blank rows where none is stored)
    std::vector<Riga> righe;
};

const std::vector<Riga> kRigheRF760 = {
    {1, false, {{"QQTR", Fonte::Testo, "A"}, {"QQCOFI", Fonte::CodiceFiscale}, {"PROPCODIC", Fonte::Campo, "QACODIC"},
                {"QUNUQUA", Fonte::Campo, "QUNUQUA"}, {"QAINTERCM", Fonte::Testo, "S"}}},
    {2, false, {{"QQTR", Fonte::Testo, "A"}, {"QQCOFI", Fonte::CodiceFiscale}, {"PROPCODIC", Fonte::Campo, "QACODIC"},
                {"QUNUQUA", Fonte::Campo, "QUNUQUA"}, {"QAAMMNEGRISFL", Fonte::Testo, "X"},
                {"QAFLGALVARDIMC6", Fonte::Testo, "X"}, {"QAFLGALVARDI27", Fonte::Testo, "X"},
                {"QAALTRVAUM46FL", Fonte::Testo, "X"}}},
    {9, true, {{"QQTR", Fonte::Testo, "A"}, {"QQCOFI", Fonte::CodiceFiscale}, {"QACODIC", Fonte::Campo, "QACODIC"},
               {"QUNUQUA", Fonte::Intero, "", 0}, {"QASTAMSN", Fonte::Campo, "QASTAMSN"},
               {"QADEFINI", Fonte::Definitivo}, {"QACALCSN", Fonte::Campo, "QACALCSN"}}},
    {3, true, {{"QQTR", Fonte::Testo, "A"}, {"QQCOFI", Fonte::CodiceFiscale}, {"PRCODIC", Fonte::Campo, "QACODIC"},
               {"QUNUQUA", Fonte::Campo, "QUNUQUA"}}},
    {4, true, {{"QQTR", Fonte::Testo, "A"}, {"QQCOFI", Fonte::CodiceFiscale}, {"PRCODIC", Fonte::Campo, "QACODIC"},
               {"QUNUQUA", Fonte::Campo, "QUNUQUA"}, {"PROCALCMANPL2", Fonte::Testo, "N"}}},
};

const std::vector<Assegna> kProspettoENC = {{"QQTR", Fonte::Testo, "A"},
                                            {"QQCOFI", Fonte::CodiceFiscale},
                                            {"PRCODIC", Fonte::Campo, "QACODIC"},
                                            {"QUNUQUA", Fonte::Campo, "QUNUQUA"}};
const std::vector<Riga> kRigheRFENC = {
    {1, true, kProspettoENC},
    {2, true, kProspettoENC},
    {4, true, {{"QQTR", Fonte::Testo, "A"}, {"QQCOFI", Fonte::CodiceFiscale}, {"QACODIC", Fonte::Campo, "QACODIC"},
               {"QUNUQUA", Fonte::Intero, "", 0}, {"QABSTAMSN", Fonte::Campo, "QABSTAMSN"},
               {"QABDEFINI", Fonte::Definitivo}, {"QABCALCMAN", Fonte::Campo, "QABCALCMAN"}}},
    {3, false, {{"QQTR", Fonte::Testo, "A"}, {"QQCOFI", Fonte::CodiceFiscale}, {"QACODIC", Fonte::Campo, "QACODIC"},
                {"QUNUQUA", Fonte::Campo, "QUNUQUA"}, {"QBINTERCM", Fonte::Testo, "S"},
                {"QBINTMODPRINC", Fonte::Campo, "QABMODPRINCIPAL"}}},
};

const QuadroPrincipale kRF760 = {
    "QRAESCLUDISTUD", "QAMODPRINCIPALE", " ", "QRACOATT07", "QACISONOSTUDI", "QRACODSTUDIO07", "QRADESATT07",
    "QAANNOAPPRSTU07", false, "760_RF", "760.dic", false, true, nullptr, "760_RF1", false, true, kRigheRF760};
const QuadroPrincipale kRF750 = {
    "QAESCLUDISTUD", "QAMODPRINC", " ", "QACODATQP07", "QACISONOSTUDI", "QASCSTSET07", "QADESATT07", "QAANNOSTUD07",
    true, nullptr, "750.dic", false, false, "O", "750_RF1", false, false, {{1, false, {}}}};
const QuadroPrincipale kRG750 = {
    "QGESCLUSTUDI", "QGMODPRINC", " ", "QGCODATT07", "QGCISONOSTUDI", "QGCODICESTU07", "QGDESCRATT07", "QGANNOSTUDIO07",
    false, "750_RG", "750.dic", false, false, "S", "750_RG1", false, false, {{1, false, {}}}};
const QuadroPrincipale kRFENC = {
    "QABESCLUSIONE", "QABMODPRINCIPAL", "", "QABCODATQU07", "QABCISONOSTUDI", "QAB_CODSTUDIO07", "QABDESATTRU07",
    "QABANNOSTUDIO07", false, "760B_RF", "760.dic", true, false, nullptr, "760B_RF1", false, true, kRigheRFENC};
const QuadroPrincipale kRGENC = {
    "QDESCLUSIONE", "QDMODPRINC", " ", "QDCODATQU07", "QDCISONOSTUDI", "QDSCSTSET07", "QDDESCATT07", "QDANNOSTUDIO07",
    false, "760B_RG", "760.dic", true, false, nullptr, "760B_RG1", true, false, {{1, false, {}}, {2, false, {}}}};

// The studies year of a return: what the suite's service gives for its key, 0 for a negative one.
int16_t fnAnnoStudio(Dichiarazione* d) {
    const int anno = WfnGetAnnoStudio(d ? d->Chiave().c_str() : nullptr);
    return static_cast<int16_t>(anno < 0 ? 0 : anno);
}

// 3. - 4. The record steps: the exclusion code as its plain number, the main-module flag and,
// for the main module, the activity and study data of the tables.
void CompletaRecord(Record& r, const QuadroPrincipale& q, int16_t anno, const std::string& chiave) {
    if (!Vuoto(r, q.esclusione)) {
        const std::string numero = importazione::TestoNumero(Testo(r, q.esclusione), false);
        Imposta(r, q.esclusione, numero);
    }
    if (r.Field("QUNUQUA").Intero() == 1) {
        Imposta(r, q.flagPrincipale, "X");
        int16_t ripristina = 0;
        attivita::fnCompletaAttivitaStudio(Testo(r, q.attivita), r, q.flagStudi, q.attivita, "", anno, chiave, q.studio,
                                           q.descrizione, q.annoStudio, ripristina);
    } else if (*q.flagAltriModuli) {
        r.Field(q.flagPrincipale).SetRawValue(q.flagAltriModuli);
    } else {
        Svuota(r, q.flagPrincipale);
    }
}

void ImpostaRiga(ArchivioQuadro& a, Record& r, const std::vector<Assegna>& campi, const std::string& cf) {
    for (const auto& c : campi) {
        ::Field& f = a.Campo(c.campo);
        switch (c.fonte) {
            case Fonte::Testo: importazione::ScriviTesto(f, c.valore); break;
            case Fonte::Campo: importazione::ScriviValore(f, r.Field(c.valore).Value()); break;
            case Fonte::CodiceFiscale: importazione::ScriviTesto(f, cf); break;
            case Fonte::Intero: importazione::ScriviValore(f, Valore(c.numero)); break;
            case Fonte::Definitivo: importazione::ScriviTesto(f, FlagDefinitivo()); break;
        }
    }
}

}  // namespace

namespace {
const QuadroPrincipale& Principale(cFnzSC::QuadroRFRG q) {
    using QuadroRFRG = cFnzSC::QuadroRFRG;
    switch (q) {
        case QuadroRFRG::RF760: return kRF760;
        case QuadroRFRG::RF750: return kRF750;
        case QuadroRFRG::RG750: return kRG750;
        case QuadroRFRG::RFENC: return kRFENC;
        case QuadroRFRG::RGENC: break;
    }
    return kRGENC;
}
}  // namespace

void cFnzSC::CompletaQuadroRFRG(Record& r, QuadroRFRG quale) {
    const QuadroPrincipale& q = Principale(quale);
    const Contesto c = Ctx();
    if (q.completaPrima) CompletaRecord(r, q, static_cast<int16_t>(c.AnnoFile()), q.chiaveRicerca);
    const std::string cf = q.cfAnagrafico ? c.CodiceFiscaleAnagrafico() : c.CodiceFiscale();
    RitornoProprio rit(q.dizionario, cf);
    if (q.occupato) rit.Ritorno().InElaborazione(true);
    if (!rit.Trovato()) return;
    if (q.contabilita) sbSettaTipoContabilita(q.contabilita);
    // 3. - 4. The record completed after the row, with the year of the return or of the file.
    if (!q.completaPrima) {
        const int16_t anno = q.annoDelRitorno ? fnAnnoStudio(&rit.Ritorno()) : static_cast<int16_t>(c.AnnoFile());
        CompletaRecord(r, q, anno, q.chiaveRicerca ? q.chiaveRicerca : rit.Ritorno().QuadroAttivo());
    }
    DescrittoreQuadro* d = rit.Quadro(q.quadro);
    ArchivioQuadro* a0 = d ? d->Archivi().Item(0) : nullptr;
    // The quadro's own archive only has to open (made when missing): nothing of it is read.
    if (!a0 || !a0->ApriNuovo()) return;
    a0->Chiudi();
    // 6. The rows the module needs in the quadro's other archives.
    const bool principale = Testo(r, q.flagPrincipale) == "X";
    for (const Riga& riga : q.righe) {
        if (riga.soloPrincipale && !principale) continue;
        ArchivioQuadro* a = d->Archivi().Item(riga.archivio);
        if (!a) continue;
        a->Impostazione = 1;
        if (q.righeConCampi) {
            // A stored row is replaced by a new record: a re-import replaces it.
            if (a->ApriNuovo() && a->Stato() != ArchivioQuadro::StatoChiusa) {
                ImpostaRiga(*a, r, riga.campi, cf);
                a->Scrivi();
            }
        } else if (a->Apri(3, 1, 1, 1)) {
            const int16_t stato = a->Stato();
            if (stato != ArchivioQuadro::StatoCorrente && stato != ArchivioQuadro::StatoChiusa) {
                a->NuovoRecord();
                a->Scrivi();
            }
        }
        a->Chiudi();
    }
}

void cFnzSC::sbSettaTipoContabilita(const char* lettera) {
    constexpr int LayoutAnagrafica = 59;
    FileIsam file;
    file.Open(FileSottoRadice("\\red5\\anag5"), 3, 1, 0);
    if (file.Handle() < 0) return;
    std::shared_ptr<Record> r = RecordPrimoSet(LayoutAnagrafica);
    r->Attach(file);
    r->Clear();
    Imposta(*r, "D5TIRE", "A");
    Imposta(*r, "D5COFI", Ctx().CodiceFiscale());
    if (r->Reposition(false) == 0) {
        Imposta(*r, "D5CONT", lettera);
        InizializzaFrontespizio(*r, true);
        if (r->Save(importazione::ScritturaAggiornata) != 0) throw Errore(r->Iserrno(), "Impossibile scrivere l'anagrafica");
    }
    file.Close();
}


// ---- the multi-record rows -------------------------------------------------------------------

namespace {

struct RigaMultipla {
    const char* numero;
    const char* cf;
    const char* codice;
    const char* stato;
    const char* archivio;
    int layout;
    const char* sezione;
    const char* campoCodice;
    const char* stampa;
    const char* definitivo;
    const char* calcolo;
    const char* studi;  // nullptr: none
    bool flagEnc;       // the four "X" switches of the non-commercial bodies
    const char* campoStato;
};
const RigaMultipla kMulRF760 = {"QFMUNUQUA", "QFMCOFI", "QFMCODIC", "QFMCODSTATESTFF", "\\red6\\QA", 9, "QATRSEZ",
                                "QACODIC", "QASTAMSN", "QADEFINI", "QACALCSN", "QACISONOSTUDI", false, "QACODSTATEST"};
const RigaMultipla kMulRF750 = {"QFMUNUQUA", "QFMCOFI", "QFMCODIC", "QFMCODSTATESTFF", "\\red5\\QA", 4, "QQTRSEZ",
                                "QQCODICE", "QRF5STAMSN", "QRF5DEFINI", "QACALMAN", "QACISONOSTUDI", false, "QFCODSTATEST"};
const RigaMultipla kMulRG750 = {"QGMUNUQUA", "QGMCOFI", "QGMCODIC", "QGMCODSTATEST", "\\red5\\QB", 11, "QQTRSEZ",
                                "QQCODICE", "QUGSTAMSN", "QUGDEFINI", "QGCALCMAN", "QGCISONOSTUDI", false, "QGCODSTATEST"};
const RigaMultipla kMulRFENC = {"RFBUNUQUA", "RFBCOFI", "RFBCODIC", "RFBCODSTATEST", "\\red6\\QABIS", 15, "QATRSEZ",
                                "QACODIC", "QABSTAMSN", "QABDEFINI", "QABCALCMAN", nullptr, true, "QABCODSTATEST"};

void ChiaveModulo(Record& r, const char* sezioneCampo, const char* sezione, const std::string& cf, long long modulo) {
    Imposta(r, "QQTR", "A");
    Imposta(r, "QQCOFI", cf);
    Imposta(r, sezioneCampo, sezione);
    ImpostaIntero(r, "QUNUQUA", modulo);
}

}  // namespace

namespace {
const RigaMultipla& Multipla(cFnzSC::RigheRFRG q) {
    using RigheRFRG = cFnzSC::RigheRFRG;
    switch (q) {
        case RigheRFRG::RF760: return kMulRF760;
        case RigheRFRG::RF750: return kMulRF750;
        case RigheRFRG::RG750: return kMulRG750;
        case RigheRFRG::RFENC: break;
    }
    return kMulRFENC;
}
}  // namespace

void cFnzSC::RigaMultiplaRFRG(Record& imp, RigheRFRG quale) {
    const RigaMultipla& m = Multipla(quale);
    ImpostaIntero(imp, m.numero, Ctx().Modulo());
    FileIsam file;
    file.Open(FileSottoRadice(m.archivio), 3, 1, 0);
    if (file.Handle() <= 0) return;
    const std::string cf = Testo(imp, m.cf);
    const long long modulo = imp.Field(m.numero).Intero();
    // 3.1 - 3.2 The main record of the module.
    std::shared_ptr<Record> r = RecordPrimoSet(m.layout);
    r->Attach(file);
    r->Clear();
    ChiaveModulo(*r, m.sezione, "1", cf, modulo);
    if (r->Reposition(false) == 0) {
        // 3.4 It exists: only its foreign state follows the row.
        importazione::ScriviValore(r->Field(m.campoStato), imp.Field(m.stato).Value());
        r->Save(importazione::ScritturaAggiornata);
        return;
    }
    // 3.3 A new main record with the quadro's default switches.
    ChiaveModulo(*r, m.sezione, "1", cf, modulo);
    importazione::ScriviValore(r->Field(m.campoCodice), imp.Field(m.codice).Value());
    Imposta(*r, m.stampa, "N");
    Imposta(*r, m.definitivo, FlagDefinitivo());
    Imposta(*r, m.calcolo, "S");
    if (m.studi) Imposta(*r, m.studi, "N");
    if (m.flagEnc)
        for (const char* f : {"QABCOMPPOSANNOT", "QABRIPSTUDIX", "QABFLAGRIPRS", "QABFLGRIPTOTPAS"}) Imposta(*r, f, "X");
    importazione::ScriviValore(r->Field(m.campoStato), imp.Field(m.stato).Value());
    if (r->Save(importazione::ScritturaAggiornata) != 0) return;
    // The rows of the further sections go into the same file as the main record.
    if (&m == &kMulRF760) {
        std::shared_ptr<Record> s3 = RecordPrimoSet(10);
        s3->Attach(file);
        s3->Clear();
        ChiaveModulo(*s3, "QQTRSEZ", "3", cf, modulo);
        importazione::ScriviValore(s3->Field("PROPCODIC"), imp.Field(m.codice).Value());
        Imposta(*s3, "QAINTERCM", "S");
        if (s3->Save(importazione::ScritturaAggiornata) != 0) return;
        std::shared_ptr<Record> s9 = RecordPrimoSet(34);
        s9->Attach(file);
        s9->Clear();
        ChiaveModulo(*s9, "QQTRSEZ", "9", cf, modulo);
        importazione::ScriviValore(s9->Field("PROPCODIC"), imp.Field(m.codice).Value());
        for (const char* f : {"QAAMMNEGRISFL", "QAFLGALVARDI27", "QAFLGALVARDIMC6"}) Imposta(*s9, f, "X");
        s9->Save(importazione::ScritturaAggiornata);
    } else if (&m == &kMulRFENC) {
        std::shared_ptr<Record> s4 = RecordPrimoSet(16);
        s4->Attach(file);
        s4->Clear();
        ChiaveModulo(*s4, "QATRSEZ", "4", cf, modulo);
        if (s4->Reposition(false) != 0) {
            ChiaveModulo(*s4, "QATRSEZ", "4", cf, modulo);
            Imposta(*s4, "QBINTERCM", "S");
            s4->Save(importazione::ScritturaAggiornata);
        }
    }
}
