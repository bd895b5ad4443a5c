// The carries of quadro RS of the company return into the quadro that computes the tax (RN, GN,
// TN or PN: the double record, record 2 linked from 2048), into the ACE quadro and into quadro
// RQ, and the liberal donations into the RS record of section "1". Each works through a return
// object of its own on the declarant.
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "import/fnzsc.h"
#include "import/fnzsc_ritorno.h"
#include "import/routine_interno.h"
#include "records/records.h"

using namespace fnzsc;

namespace {

// The return objects of the carries, given back as new (Dichiarazione::Ricicla) when a carry ends:
// every carry of a declaration opens one, and one given back keeps the quadri of its dictionary
// for the next. By dictionary, the last given back last; a carry inside another takes one of its
// own. Kept per thread, as the carries run.
struct Riposto {
    std::string dizionario;
    std::unique_ptr<Dichiarazione> d;
};
thread_local std::vector<Riposto> t_riposti;
constexpr std::size_t kMassimoRiposti = 4;

std::unique_ptr<Dichiarazione> Prendi(std::string_view dizionario) {
    for (auto it = t_riposti.rbegin(); it != t_riposti.rend(); ++it)
        if (it->dizionario == dizionario) {
            std::unique_ptr<Dichiarazione> d = std::move(it->d);
            t_riposti.erase(std::next(it).base());
            return d;
        }
    return std::make_unique<Dichiarazione>();
}

// As the object's destruction; one that cannot be given back as new is destroyed.
void Riponi(std::unique_ptr<Dichiarazione> d) {
    std::string dizionario = d->NomeFile();
    if (!d->Ricicla()) return;
    if (t_riposti.size() >= kMassimoRiposti) t_riposti.erase(t_riposti.begin());
    t_riposti.push_back({std::move(dizionario), std::move(d)});
}

}  // namespace

namespace fnzsc {

RitornoProprio::RitornoProprio(std::string_view dizionario, std::string_view codiceFiscale)
    : precedente_(Dichiarazione::Corrente()), dich_(Prendi(dizionario)) {
    dich_->NomeFile(dizionario);
    if (!dich_->Apri()) return;
    long codice = 0;
    trovato_ = dich_->ApriDichiarante(codiceFiscale, codice);
}

RitornoProprio::~RitornoProprio() {
    if (dich_->DichiaranteAperto() && dich_->Dichiarante().CodiceAzienda() != 0) dich_->Chiudi();
    Riponi(std::move(dich_));
    // the host's return is the suite's current one again
    if (precedente_ && precedente_ != Dichiarazione::Corrente()) precedente_->Attiva();
}

Frontespizio LeggiFrontespizio(Dichiarazione& d) {
    Frontespizio f;
    DescrittoreQuadro* q = d.Frontespizio();
    ArchivioQuadro* a = q ? q->Archivi().Item(0) : nullptr;
    if (!a) return f;
    a->Impostazione = 1;
    if (a->Apri(1, 1, 0, 1) && a->Stato() == ArchivioQuadro::StatoCorrente) {
        f.tipoCons = a->Campo("D6TIPOCONS").Value().Testo();
        f.tipoTrasp = a->Campo("D6TIPOTRASP").Value().Testo();
        f.trust = a->Campo("D6RED_TRUST").Value().Testo();
        f.addires = a->Campo("D6RED_ADDIRES").Value().Testo();
    }
    a->Chiudi();
    return f;
}

const QuadroImposta& QuadroPerdite(const Frontespizio& f) {
    if (f.tipoTrasp == "X") return kTN;
    if (f.Consolidata()) return kGN;
    if (!f.addires.empty()) return kRN;
    if (f.trust == "1" || f.trust == "3") return kRN;
    if (f.trust == "2") return kPN;
    return kRN;
}

const QuadroImposta& QuadroStandard(const Frontespizio& f) {
    if (f.Consolidata()) return kGN;
    if (f.tipoTrasp == "X") return kTN;
    if (f.trust == "2" || f.trust == "3") return kPN;
    return kRN;
}

}  // namespace fnzsc

namespace {

constexpr const char* kDizionario = "760.dic";
// The carried fields of record 2, in copy order.
constexpr const char* kCampiPerdite[] = {"R6PERDA",         "R64PERIM",        "R6PERDILLIMDCUI", "R6PERDILLIM",
                                         "R6ACERSECCPREC1", "R6ACERSECCPREC2", "R6STARTUPRSRIP"};

void CopiaCampoPieno(Record& da, Record& a, const char* campo) {
    if (!da.Field(campo).IsEmpty()) importazione::ScriviValore(a.Field(campo), da.Field(campo).Value());
}

// The carried fields in their order; a field that refuses its value ends the copy there (the
// fields after it are not copied), not the carry: record 2 is written all the same.
void CopiaCampiPerdite(Record& da, Record& a) {
    try {
        for (const char* campo : kCampiPerdite) CopiaCampoPieno(da, a, campo);
    } catch (const Errore&) {
        // the copy ends at the refused field; the carry goes on with record 2
    }
}

// The linked record 2 of the target laid into `lavoro` at its place, when the declarant has
// one; `lavoro` keeps its own record 2 otherwise (a missing record 2 must not blank the key).
bool PosaCollegato(ArchivioQuadro& a0, const QuadroImposta& t, Record& lavoro) {
    ArchiviQuadro* collegati = a0.Collegati();
    ArchivioQuadro* c = collegati ? collegati->Item(t.collegato) : nullptr;
    if (!c) return false;
    c->Impostazione = 1;
    bool posato = false;
    if (c->Apri(3, 1, 1, 1) && c->Stato() == ArchivioQuadro::StatoCorrente) {
        std::string ricordato = lavoro.buffer();
        c->ConsegnaRecord(lavoro);
        const std::string secondo = lavoro.buffer().substr(0, LunghezzaRecord);
        if (ricordato.size() < c->InizioCollegato() + secondo.size()) ricordato.resize(c->InizioCollegato() + secondo.size(), ' ');
        ricordato.replace(static_cast<size_t>(c->InizioCollegato()), secondo.size(), secondo);
        lavoro.setBuffer(ricordato);
        posato = true;
    }
    c->Chiudi();
    return posato;
}

// Record 2 of the double buffer written into the target's own file, added or rewritten.
void ScriviRecord2(ArchivioQuadro& a0, const std::string& doppio) {
    FileIsam f;
    f.Open(a0.NomeFile(), 3, 1, a0.ArgomentoApertura());
    if (f.Handle() < 0) return;
    Record r;
    r.Attach(f);
    std::string secondo = doppio.size() > InizioRecord2 ? doppio.substr(InizioRecord2, LunghezzaRecord) : "";
    secondo.resize(LunghezzaRecord, ' ');
    r.setBuffer(secondo);
    const int esito = r.Save(importazione::ScritturaAggiornata);
    f.Close();
    if (esito != 0) throw Errore(r.Iserrno(), "Impossibile scrivere il secondo record");
}

void ChiaveRecord2(Record& r, const QuadroImposta& t, const std::string& cf) {
    Imposta(r, "R6TRSEZ_2", t.sezione2);
    Imposta(r, "R6TR2_2", "A");
    Imposta(r, "R6COFI_2", cf);
    ImpostaIntero(r, "R6NUQUA_2", 1);
}

// The defaults of a new record 1 of the target.
void PredefinitiRecord1(ArchivioQuadro& a0, Record& oRecord) {
    struct Predefinito {
        const char* campo;
        const char* valore;
    };
    static const Predefinito kPredefiniti[] = {
        {"R6STAMSN", "N"},     {"R6CALCMAN", "S"},     {"R63PERIMPO", "4"},    {"R6PERDITEM", "S"},
        {"R6CALCMAPROS", "S"}, {"R6ESCREF24", "X"},    {"R6OPERSTRAORD", "N"}, {"R6CHECKCRED", "N"},
        {"R6UTIPRIORPERD", "1"},
    };
    a0.NuovoRecord();
    importazione::ScriviTesto(a0.Campo("R6TR"), "A");
    importazione::ScriviValore(a0.Campo("R6COFI"), oRecord.Field("QQCOFI").Value());
    importazione::ScriviTesto(a0.Campo("R6TRSEZ"), "1");
    importazione::ScriviValore(a0.Campo("R6NUQUA"), Valore(1));
    importazione::ScriviValore(a0.Campo("R6CODIC"), oRecord.Field("QA2CODIC").Value());
    importazione::ScriviValore(a0.Campo("R6DEFINI"), oRecord.Field("QA2DEFINI").Value());
    for (const auto& p : kPredefiniti) importazione::ScriviTesto(a0.Campo(p.campo), p.valore);
}

}  // namespace

// ---- losses and start-up -----------------------------------------------------------------------

void cFnzUSC::sbRiportaPerdite(Record& oRecord, std::string_view tipo) {
    const Contesto c = Ctx();
    const std::string cf = c.CodiceFiscaleAnagrafico();
    RitornoProprio rit(kDizionario, cf);
    if (!rit.Trovato()) return;
    // 3. The target by the frontispiece, reported to the import.
    const Frontespizio f = LeggiFrontespizio(rit.Ritorno());
    const QuadroImposta& t = tipo == "PERDITE" ? QuadroPerdite(f) : QuadroStandard(f);
    numArchivio_ = t.numero;
    // 4. The key of record 2 in the imported record.
    DescrittoreQuadro* q = rit.Quadro(t.chiave);
    ChiaveRecord2(oRecord, t, cf);
    Copia(oRecord, "R6CODIC", "R6CODIC_2");
    // 5. - 6. The import copy, kept for the carried values.
    ArchivioQuadro* a0 = q ? q->Archivi().Item(0) : nullptr;
    if (!a0) return;
    Pds loader;
    if (!loader.Load(a0->NomeDescrittore())) return;
    std::shared_ptr<Record> copia = loader.Record(a0->NumeroLayout());
    copia->Clear();
    copia->setBuffer(oRecord.buffer());
    // 7. A stored target: its record 1 and its record 2 with the filled imported values over it.
    a0->Impostazione = 1;
    if (a0->Apri(1, 1, 0, 1) && a0->Stato() == ArchivioQuadro::StatoCorrente) {
        a0->ConsegnaRecord(oRecord);
        if (!PosaCollegato(*a0, t, oRecord)) {
            std::string b = oRecord.buffer();
            b.replace(InizioRecord2, LunghezzaRecord, copia->buffer().substr(InizioRecord2, LunghezzaRecord));
            oRecord.setBuffer(b);
        }
        CopiaCampiPerdite(*copia, oRecord);
    }
    a0->Chiudi();
    ScriviRecord2(*a0, oRecord.buffer());
}

// ---- social housing and the ACE excess: record 2 of the standard target ------------------------

void cFnzUSC::sbScriviSecondoRecord(std::string_view tipo, Record& oRecord) {
    const std::string cf = Ctx().CodiceFiscaleAnagrafico();
    RitornoProprio rit(kDizionario, cf);
    if (!rit.Trovato()) return;
    const QuadroImposta& t = QuadroStandard(LeggiFrontespizio(rit.Ritorno()));
    DescrittoreQuadro* q = rit.Quadro(t.chiave);
    ArchivioQuadro* a0 = q ? q->Archivi().Item(0) : nullptr;
    if (!a0) return;
    Pds loader;
    if (!loader.Load(a0->NomeDescrittore())) return;
    std::shared_ptr<Record> lavoro = loader.Record(a0->NumeroLayout());
    lavoro->Clear();
    a0->Impostazione = 1;
    if (a0->Apri(1, 1, 0, 1) && a0->Stato() == ArchivioQuadro::StatoCorrente) {
        a0->ConsegnaRecord(*lavoro);
        PosaCollegato(*a0, t, *lavoro);
    }
    a0->Chiudi();
    ChiaveRecord2(*lavoro, t, cf);
    if (tipo == "ACE") {
        importazione::ScriviValore(lavoro->Field("R6CODIC_2"), oRecord.Field("QA2CODIC").Value());
        importazione::ScriviValore(lavoro->Field("R6ACERSINCREDIR"), oRecord.Field("QA1ECCEDENZA3").Value());
    } else if (tipo == "ALLOGGI") {
        importazione::ScriviValore(lavoro->Field("R6CODIC_2"), oRecord.Field("QACODIC").Value());
        importazione::ScriviValore(lavoro->Field("R6ALLOGSOCIALRS"), oRecord.Field("QA1ALLSOC_RIPRT").Value());
    }
    ScriviRecord2(*a0, lavoro->buffer());
}

void cFnzUSC::sbRiportaAlloggi(Record& oRecord) {
    if (Vuoto(oRecord, "QA1ALLSOC_RIPRT")) return;
    RitornoProprio rit(kDizionario, Ctx().CodiceFiscaleAnagrafico());
    if (!rit.Trovato()) return;
    const QuadroImposta& t = QuadroStandard(LeggiFrontespizio(rit.Ritorno()));
    DescrittoreQuadro* q = rit.Quadro(t.chiave);
    ArchivioQuadro* a0 = q ? q->Archivi().Item(0) : nullptr;
    if (!a0) return;
    a0->Impostazione = 1;
    if (!a0->Apri(3, 1, 1, 1)) return;
    const bool nuovo = a0->Stato() == ArchivioQuadro::StatoNessuno;
    if (nuovo) PredefinitiRecord1(*a0, oRecord);
    // Record 2 goes first: its own return object does not see the new record 1 yet.
    try {
        sbScriviSecondoRecord("ALLOGGI", oRecord);
    } catch (const Errore&) {
        // the carry of record 2 has its own end; record 1 is still written
    }
    if (nuovo) a0->Scrivi();
    a0->Chiudi();
}

// ---- ACE ---------------------------------------------------------------------------------------

void cFnzUSC::sbQuadroRS_ACE(Record& r) {
    const double sezione = ValoreNumerico(r, "QA2TRSEZ_NUM");
    if (sezione == 4) return sbACE_Rendimento(r);
    if (sezione != 1) return;
    const double soggetto = ValoreNumerico(r, "QA2SOGOPERATIVO");
    if (soggetto == 1)
        sbACE_Art84(r);
    else if (soggetto == 2)
        sbACE_Eccedenze(r);
    else if (soggetto == 3)
        sbACE_EccedenzeRQ(r);
}

void cFnzUSC::sbACE_Rendimento(Record& oRecord) {
    if (Ctx().Modulo() != 1 || !Vuoto(oRecord, "D10RSCODICEFISC") || Vuoto(oRecord, "D10RSRENDIMENTO")) return;
    RitornoProprio rit(kDizionario, Ctx().CodiceFiscaleAnagrafico());
    if (!rit.Trovato()) return;
    DescrittoreQuadro* q = rit.Quadro("760_RSACE");
    ArchivioQuadro* a0 = q ? q->Archivi().Item(0) : nullptr;
    if (!a0 || !a0->Apri(3, 1, 1, 1)) return;
    if (a0->Stato() == ArchivioQuadro::StatoNessuno) {
        a0->NuovoRecord();
        importazione::ScriviTesto(a0->Campo("QQTR"), "A");
        importazione::ScriviValore(a0->Campo("QQCOFI"), oRecord.Field("QQCOFI").Value());
        importazione::ScriviValore(a0->Campo("QA2TRSEZ_NUM"), Valore(1));
        importazione::ScriviValore(a0->Campo("QUNUMQUA"), Valore(1));
        importazione::ScriviValore(a0->Campo("QUSOTTONUQUA"), Valore(0));
        importazione::ScriviValore(a0->Campo("QA2CODIC"), oRecord.Field("QA2CODIC").Value());
        importazione::ScriviValore(a0->Campo("QA2DEFINI"), oRecord.Field("QA2DEFINI").Value());
        importazione::ScriviTesto(a0->Campo("QA2STAMSN"), "N");
        importazione::ScriviTesto(a0->Campo("QA1CALC_MAN"), "S");
    }
    importazione::ScriviValore(a0->Campo("QA2REC_ACE_INN"), oRecord.Field("D10RSRENDIMENTO").Value());
    // The imported row is carried whole: the import saves nothing of it.
    oRecord.Clear();
    a0->Scrivi();
    a0->Chiudi();
}

void cFnzUSC::sbACE_Art84(Record& oRecord) {
    if (Vuoto(oRecord, "QA2_CHK_ART84")) return;
    const std::string cf = Ctx().CodiceFiscaleAnagrafico();
    RitornoProprio rit(kDizionario, cf);
    if (!rit.Trovato()) return;
    DescrittoreQuadro* q = rit.Quadro(kRN.chiave);
    ArchivioQuadro* a0 = q ? q->Archivi().Item(0) : nullptr;
    if (!a0 || !a0->Apri(3, 1, 1, 1)) return;
    if (a0->Stato() == ArchivioQuadro::StatoNessuno) PredefinitiRecord1(*a0, oRecord);
    Pds loader;
    if (loader.Load(a0->NomeDescrittore())) {
        std::shared_ptr<Record> r = loader.Record(a0->NumeroLayout());
        a0->ConsegnaRecord(*r);
        PosaCollegato(*a0, kRN, *r);
        ChiaveRecord2(*r, kRN, cf);
        importazione::ScriviValore(r->Field("R6CODIC_2"), oRecord.Field("QA2CODIC").Value());
        importazione::ScriviValore(r->Field("R6FLGRS113"), oRecord.Field("QA2_CHK_ART84").Value());
        ScriviRecord2(*a0, r->buffer());
    }
    a0->Scrivi();
    a0->Chiudi();
}

void cFnzUSC::sbACE_Eccedenze(Record& oRecord) {
    if (!Vuoto(oRecord, "QA2STATOESTERO")) return;
    Imposta(oRecord, "QA2PRINCIPALE", "X");
    RitornoProprio rit(kDizionario, Ctx().CodiceFiscaleAnagrafico());
    if (!rit.Trovato() || (Vuoto(oRecord, "QA1ECCEDENZA1") && Vuoto(oRecord, "QA1ECCEDENZA3"))) return;
    const QuadroImposta& t = QuadroStandard(LeggiFrontespizio(rit.Ritorno()));
    DescrittoreQuadro* q = rit.Quadro(t.chiave);
    ArchivioQuadro* a0 = q ? q->Archivi().Item(0) : nullptr;
    if (!a0 || !a0->Apri(3, 1, 1, 1)) return;
    if (a0->Stato() == ArchivioQuadro::StatoNessuno) PredefinitiRecord1(*a0, oRecord);
    if (!Vuoto(oRecord, "QA1ECCEDENZA3")) {
        try {
            sbScriviSecondoRecord("ACE", oRecord);
        } catch (const Errore&) {
            // record 2 has its own end; record 1 is still written
        }
    }
    // A record 1 started above is written only with the carried excess.
    if (!Vuoto(oRecord, "QA1ECCEDENZA1")) {
        importazione::ScriviValore(a0->Campo("R6ACERSRIPORTAB"), oRecord.Field("QA1ECCEDENZA1").Value());
        a0->Scrivi();
    }
    a0->Chiudi();
}

void cFnzUSC::sbACE_EccedenzeRQ(Record& oRecord) {
    static const char* const kEccedenze[][2] = {
        {"QA1ECC_RIP2", "QRQ_RS_ECCRIP2"}, {"QA1ECC_RIP3", "QRQ_RS_ECCRIP3"}, {"QA1ECC_IRAP", "QRQ_RS_ECCIRAP"}};
    if (!Vuoto(oRecord, "QA2STATOESTERO")) return;
    Imposta(oRecord, "QA2PRINCIPALE", "X");
    bool qualcuno = !Vuoto(oRecord, "QA2_CMB_ART84");
    for (const auto& e : kEccedenze) qualcuno = qualcuno || !Vuoto(oRecord, e[0]);
    if (!qualcuno) return;
    RitornoProprio rit(kDizionario, Ctx().CodiceFiscaleAnagrafico());
    if (!rit.Trovato()) return;
    FileIsam file;
    file.Open(FileSottoRadice("\\red6\\qrh"), 3, 1);
    if (file.Handle() <= 0) return;
    Pds loader;
    if (loader.Load("RD6QRH05")) {
        std::shared_ptr<Record> r = loader.Record(0);
        r->Attach(file);
        auto chiave = [&] {
            Imposta(*r, "QQTR", "A");
            CopiaTra(oRecord, *r, "QQCOFI");
            Imposta(*r, "QRQ_TRSEZ", "X");
            ImpostaIntero(*r, "QUNUQUA", 0);
            importazione::ScriviValore(r->Field("QRQ_CODIC"), oRecord.Field("QA2CODIC").Value());
            importazione::ScriviValore(r->Field("QRQ_DEFINI"), oRecord.Field("QA2DEFINI").Value());
        };
        r->Clear();
        chiave();
        if (r->Reposition(false) != 0) {
            r->Clear();
            chiave();
        }
        for (const auto& e : kEccedenze)
            if (!Vuoto(oRecord, e[0])) importazione::ScriviValore(r->Field(e[1]), oRecord.Field(e[0]).Value());
        if (r->Save(importazione::ScritturaAggiornata) != 0) throw Errore(r->Iserrno(), "Impossibile scrivere il quadro RQ");
    }
    sbAggiornaRecordRQ(oRecord, file.Handle(), true, "ACE");
    file.Close();
}

// ---- liberal donations -------------------------------------------------------------------------

void cFnzUSC::QuadroRS_ErogLib(std::shared_ptr<Record>& oRecord) {
    if (!Vuoto(*oRecord, "D10RSCODICEFISC")) return;
    RitornoProprio rit(kDizionario, Ctx().CodiceFiscaleAnagrafico());
    if (!rit.Trovato()) return;
    DescrittoreQuadro* q = rit.Quadro("760_RS");
    ArchivioQuadro* a0 = q ? q->Archivi().Item(0) : nullptr;
    if (!a0) return;
    a0->Impostazione = 1;
    if (!a0->Apri(3, 1, 1, 1)) return;
    if (a0->Stato() == ArchivioQuadro::StatoNessuno) {
        a0->NuovoRecord();
        importazione::ScriviTesto(a0->Campo("QQTR"), "A");
        importazione::ScriviValore(a0->Campo("QQCOFI"), oRecord->Field("QQCOFI").Value());
        importazione::ScriviTesto(a0->Campo("QATRSEZ"), "1");
        importazione::ScriviValore(a0->Campo("QUNUQUA"), Valore(1));
        importazione::ScriviValore(a0->Campo("QACODIC"), oRecord->Field("QA2CODIC").Value());
    }
    importazione::ScriviValore(a0->Campo("QA1EROGLIBERALI"), oRecord->Field("D10RSRENDIMENTO").Value());
    // The section-1 record takes the donations record's place: the import saves that one.
    a0->ConsegnaRecord(*oRecord);
    if (a0->Stato() == ArchivioQuadro::StatoCorrente) a0->Scrivi();
    a0->Chiudi();
}
