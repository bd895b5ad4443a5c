// The individual-return post-import class: its member table, the municipality look-ups, the
// frontispiece, the address, the intermediary and the parameters, the reference quadro of the RS
// rows, quadri FA, RT and RU, land and buildings and the IRAP region.
#include "import/cfnzqov.h"

#include <cstdio>
#include <vector>

#include "com/registro.h"
#include "import/cfnz730.h"
#include "import/cfnz730_interno.h"
#include "import/modimpte.h"
#include "import/oneri_interno.h"
#include "import/sostituzioni.h"
#include "import/terreni_fabbricati_import.h"
#include "import/testo.h"
#include "records/records.h"
#include "services/messaggi.h"
#include "services/servizi730.h"
#include "services/servizisuite.h"

using namespace fnzsc;
using cfnz730::ArchivioPasso;
using cfnz730::LeggiPerChiave;
using cfnz730::RecordDelSet;
using cfnz730::Spazi;

namespace {

constexpr int LayoutIntermediari = 72;
constexpr int LayoutDichiaranti = 73;
constexpr const char* ArchivioProvince = "\\base\\province";
constexpr const char* ArchivioDichiaranti = "\\diz4\\anag4";

std::string Adatta(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

// The trimmed value of the field, or empty when the record's layout has none.
std::string TestoSePresente(Record& r, const char* campo) {
    return r.Fields().Trova(campo) ? Spazi(Testo(r, campo)) : std::string();
}

// A declarant new to the 740 archive (its frontispiece's code is 0) among the office's subjects.
// In the shared register "\base\unica" every procedure finds its subjects, and the year
// adaptation carries a 740 declarant only when it is there, with the register's number as its
// code: the declarant is found there by tax code, or made there with the lowest free number and
// the frontispiece's names, and takes that number as its code; when another 740 declarant already
// holds the number, the next code after the highest, so that the declarants' index of codes takes
// every new one. A frontispiece without a surname only takes a code (the run leaves such a
// declarant's declaration out and says so).
void RegistraDichiarante(Record& r) {
    // A declarant the 740 archive holds is the office's already: its register is left alone.
    if (!r.Fields().Trova("D4CODICE") || r.Field("D4CODICE").Intero() != 0) return;
    cfnz730::DatiUnica d;
    d.CodiceFiscaleSoggetto = TestoSePresente(r, "D4COFI");
    d.Cognome = TestoSePresente(r, "D4COGNOME");
    d.Nome = TestoSePresente(r, "D4NOME");
    std::string indirizzo;
    for (const char* parte : {"D4RESTIPOL", "D4RESINDIR", "D4RESNUMCIV"}) {
        const std::string t = TestoSePresente(r, parte);
        if (t.empty()) continue;
        if (!indirizzo.empty()) indirizzo += ' ';
        indirizzo += t;
    }
    d.IndirizzoResidenza = indirizzo;
    d.ComuneDomicilio = TestoSePresente(r, "D4COMDF01");
    d.ProvinciaDomicilio = TestoSePresente(r, "D4PRDF01");
    int numero = 0;
    try {
        if (!d.Cognome.empty()) numero = cfnz730::sbAggiornaUnica(d, cfnz730::TracciatoUnica::Descrittore730);
    } catch (const Errore&) {
        // a register that cannot be written leaves the code to the 740 archive alone, and the
        // suite completes the frontispiece all the same
    }
    if (numero > 0 && ModImpTe::CodiceDichiaranteLibero(ArchivioDichiaranti, numero))
        r.Field("D4CODICE").SetValue(numero);
    else
        ModImpTe::AssegnaCodiceDichiarante(r, ArchivioDichiaranti, "D4CODICE");
}

}  // namespace

// A method over the record the map hands in (never null when the dispatcher calls), run on the
// object `o`.
#define METODO(nome, corpo) \
    t.PostImportazione<C>(nome, [](C& o, std::shared_ptr<Record>& r) { if (r) corpo; })

cFnzQOV::cFnzQOV() : cFnzSC("cFnzQOV", Tabella()) {}

const ClassePostImportazione::TabellaPostImportazione& cFnzQOV::Tabella() {
    using C = cFnzQOV;
    static const TabellaPostImportazione tabella = [] {
        TabellaPostImportazione t;
        for (const char* n : {"sbQuadroRU_QOV", "QuadroFDQOV"}) RegistraVuoto(t, n);
        METODO("QuadroFD_BBQOV", o.QuadroFD_BBQOV(*r));
        METODO("QuadroFD_ANQOV", o.QuadroFD_ANQOV(*r));
        METODO("QuadroFD_PREQOV", o.QuadroFD_PREQOV(*r));
        METODO("QuadroRR1QOV", o.QuadroRR1QOV(*r));
        METODO("QuadroRR1MULQOV", o.QuadroRR1MULQOV(*r));
        METODO("ParametriQOV", o.ParametriQOV(*r));
        METODO("QuadroRSAQOV", o.RiferimentoRS(*r, "QSARS1"));
        METODO("QuadroCIFQOV", o.RiferimentoRS(*r, "D4COLQRIF"));
        METODO("QuadroRS1IQOV", o.RiferimentoRS(*r, "QS1QUADRIFRS1"));
        METODO("QuadroRS1IIQOV", o.RiferimentoRS(*r, "QRS1QUADRORIF"));
        METODO("QuadroREQOV", o.QuadroREQOV(*r));
        METODO("QuadroRF", o.QuadroRF(*r));
        METODO("sbQuadroRF_QOV_parte2", o.sbQuadroRF_QOV_parte2(*r));
        METODO("QuadroRG", o.QuadroRG(*r));
        METODO("sbQuadroRG_QOV_parte2", o.sbQuadroRG_QOV_parte2(*r));
        METODO("QuadroRAQOV", o.QuadroRAQOV(*r));
        METODO("QuadroRBQOV", o.QuadroRBQOV(*r));
        METODO("ContrattiRBPF", o.ContrattiRBPF(*r));
        METODO("QuadroFAQOV_PrimoRigo", o.QuadroFAQOV_PrimoRigo(*r));
        METODO("QuadroFAQOV_PrimoFiglio", o.QuadroFAQOV_PrimoFiglio(*r));
        METODO("QuadroFAQOV", o.QuadroFAQOV(*r));
        METODO("QuadroIQRegQOV", ModImpTe::sbZeroInizialeCampo(*r, "QIRAPCODREG_P"));
        METODO("QuadroRP6QOV", o.QuadroRP6QOV(*r));
        METODO("QuadroRPQOV", o.QuadroRPQOV(*r));
        METODO("QuadroRPQOVHand", o.sbAggiornaFlagManOneri_QOV(*r));
        METODO("QuadroRPQOVEdil", o.sbAggiornaFlagManOneri_QOV(*r));
        METODO("QuadroRT1QOV", o.QuadroRT1QOV(*r));
        METODO("QuadroRT2QOV", o.RT2(*r, "QuadroRT2QOV", false));
        METODO("QuadroRT3QOV", o.RT3(*r, true));
        METODO("QuadroCMQOV", o.QuadroCMQOV(*r));
        METODO("QuadroPERDQOV", o.QuadroPERDQOV(*r));
        METODO("QuadroRPQOV_DetrazArredamento", o.QuadroRPQOV_DetrazArredamento(*r));
        METODO("QuadroRPQOV_DetrazArredamentoGiovani", o.QuadroRPQOV_DetrazArredamento(*r));
        METODO("QuadroRPQOV_DetrazArredamentoIva", o.QuadroRPQOV_DetrazArredamento(*r));
        METODO("CaniGuidaQOV", o.sbAggiornaFlagManOneri_QOV(*r));
        METODO("MutuiAbitazionePrincipaleQOV", o.MutuiAbitazionePrincipaleQOV(*r));
        METODO("MultiRigaDetraz_QOV", o.MultiRigaDetraz_QOV(*r));
        METODO("MultiRigaDeduc_QOV", o.MultiRigaDeduc_QOV(*r));
        METODO("MultiRigaLocaz_QOV", o.MultiRigaLocaz_QOV(*r));
        METODO("MultiCodice_QOV", o.MultiCodice_QOV(*r));
        METODO("QuadroRPQOV_SpeseLeasing", o.QuadroRPQOV_SpeseLeasing(*r));
        METODO("QuadroRP_Detraz55_QOV", o.QuadroRP_Detraz55_QOV(*r));
        METODO("sbAggiornaFlagManOneri_QOV", o.sbAggiornaFlagManOneri_QOV(*r));
        METODO("QuadroRD", o.QuadroRD(*r));
        METODO("QuadroRP_SpeseRistrutturazArredo", o.QuadroRP_SpeseRistrutturazArredo(*r));
        METODO("QuadroRP_AbitazDateLocaz", o.QuadroRP_AbitazDateLocaz(*r));
        METODO("QuadroRP_AssegnoConiuge", o.sbAggiornaFlagManOneri_QOV(*r));
        METODO("QuadroRP_StartUp", o.QuadroRP_StartUp(*r));
        METODO("QuadroLM", o.QuadroLM(*r));
        METODO("QuadroLM2", o.QuadroLM2(*r));
        METODO("QuadroRPQOV_ManMultiRiga", o.QuadroRPQOV_ManMultiRiga(*r));
        METODO("QuadroRU1", o.RU1(*r));
        METODO("QuadroRU2", o.RU2(*r));
        METODO("QuadroRUEcc", o.QuadroRUEcc(*r));
        t.RegistraMetodo("fnCercaLastRU", [](Oggetto& o, Argomenti& a) {
            auto c = Argomento(a, 0).RiferimentoCome<OggettoRecord>();
            if (!c || !c->record) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
            return Variante(static_cast<int>(static_cast<C&>(o).fnCercaLastRU(*c->record)));
        });
        return t;
    }();
    return tabella;
}

#undef METODO

void RegistraClassi_cFnzQOV() {
    suite::RegistraClasse(std::string(importazione::PrefissoProgId) + "cFnzQOV",
                          [] { return std::make_shared<cFnzQOV>(); });
}

// ---- municipality look-ups ----------------------------------------------------------------------

std::string cFnzQOV::LeggiCapComune(Record& r, const std::string& mComune, const std::string& mProvincia) {
    const std::string nome = Adatta(Testo(r, mComune), 40);
    if (Spazi(nome).empty()) return {};
    const std::string provincia = Adatta(Testo(r, mProvincia), 2);
    const int n = r.Field(mComune).Length();
    std::string zero = "0", cap(5, '\0');
    WsbLeggiComuneEX(n, n, nome, provincia, zero, cap);
    return cap;
}

std::string cFnzQOV::LeggiCodiceComune(Record& r, const std::string& mComune, const std::string& mProvincia) {
    const std::string nome = Adatta(Testo(r, mComune), 25);
    if (Spazi(nome).empty()) return {};
    const std::string provincia = Adatta(Testo(r, mProvincia), 2);
    std::string codice(4, '\0'), zero = "0";
    WsbLeggiComuneEX(25, 25, nome, provincia, codice, zero);
    return codice;
}

// ---- frontispiece, address, intermediary, parameters --------------------------------------------

void cFnzQOV::QuadroFD_BBQOV(Record& r) {
    // 1. No tax domicile and no other address: the domicile is the residence.
    if (Spazi(Testo(r, "D4COMDF01")).empty() && Spazi(Testo(r, "D4COMUNEAL0101")).empty())
        Imposta(r, "D4FLAGDOMFISC", "X");
    // 2. - 3. The region of the province.
    std::string provincia;
    if (!Vuoto(r, "D4PROVAL0101"))
        provincia = Testo(r, "D4PROVAL0101");
    else if (!Vuoto(r, "D4PRDF01"))
        provincia = Testo(r, "D4PRDF01");
    if (!provincia.empty()) {
        ArchivioPasso a(ArchivioProvince, false);
        if (a.Aperto()) {
            Record prov;
            prov.Fields().Add("PROV", 0, 0, 2, 2, 0);
            prov.Fields().Add("REG", 1, 42, 2, 4, 0);
            prov.Field("PROV").SetValue(provincia);
            if (LeggiPerChiave(prov, a, 0)) {
                char testo[16];
                std::snprintf(testo, sizeof testo, "%02lld", prov.Field("REG").Intero());
                Imposta(r, "D4CODREG", testo);
            }
        }
    }
    RegistraDichiarante(r);
    // 4. The suite completes the frontispiece, in every case.
    std::vector<char> b(r.buffer().begin(), r.buffer().end());
    b.push_back('\0');
    WsbInitFD_740(b.data(), 1);
    r.setBuffer(std::string_view(b.data(), b.size() - 1));
}

void cFnzQOV::QuadroFD_ANQOV(Record& r) {
    const std::string cf = Ctx().CodiceFiscale();
    FileIsam file;
    file.Open(FileSottoRadice(ArchivioDichiaranti), 1, 1, 0);
    // This archive counts as open from handle 0 on.
    if (file.Handle() < 0) return;
    auto d = RecordDelSet(LayoutDichiaranti);
    d->Attach(file);
    if (!d->Fields().Trova("D4TR")) d->Fields().Add("D4TR", 0, 0, 1, 1, 0);
    d->Clear();
    Imposta(*d, "D4TR", "A");
    Imposta(*d, "D4COFI", cf);
    const bool trovato = d->Reposition(false) == 0;
    if (trovato)
        Imposta(r, "ANINDRE", Testo(*d, "D4TIPOLOGOF") + " " + Testo(*d, "D4INDOF") + " " + Testo(*d, "D4NUMCIVOF"));
    file.Close();
}

void cFnzQOV::QuadroFD_PREQOV(Record& r) {
    const Contesto c = Ctx();
    // 1. The intermediary of the shared archive.
    RiportaIntermediario(r, {"PRECODICEINTERM", "PRECODFISINT", "PREAPPCMB", "PRENUMISCRCAF"},
                         [] { return RecordDelSet(LayoutIntermediari); });
    // 2. Who prepared the return and the matching transmission flag, as stored characters.
    if (r.Field("PREAPPCMB").RawValue() != "1") {
        r.Field("PREAPPCMB").SetRawValue("2");
        r.Field("PRETELFLAG1").SetRawValue(" ");
        r.Field("PRETELFLAG2").SetRawValue("X");
    } else {
        r.Field("PRETELFLAG1").SetRawValue("X");
        r.Field("PRETELFLAG2").SetRawValue(" ");
    }
    // 3. No choice for the eight per thousand.
    bool scelta = false;
    for (const char* s : {"NPRESTATO", "NPRECHIESACATT", "NPREUNCHIECRIST", "NPREASSDIOITAL", "NPREUNCHIEMETOD",
                          "NPRECHIEVANGLUT", "NPREUNCOMEBRAIC"})
        scelta = scelta || Testo(r, s) == "X";
    Imposta(r, "NPSCENOCONT", scelta ? " " : "X");
    // 4. No party and no two per thousand choice.
    if (Vuoto(r, "PRECODPARQOVST") && Testo(r, "NDPRE2PMFIRU") != "X" && Testo(r, "NDPRE2PMSCNEU") != "X" &&
        Vuoto(r, "NDPRE2PMANOMU"))
        Imposta(r, "NDPRE2PMSCNEU", "X");
    ModImpTe::sbScriviImpegnoTrasmissione(static_cast<long>(r.Field("PRECODICEINTERM").Intero()), c.AnnoFile(), "QOV",
                                          c.CodiceFiscale(), Testo(r, "PREDATARICPRE"), Testo(r, "PREAPPCMB"),
                                          Testo(r, "PREFLAGINVAVV"), Testo(r, "PREFLAGRICEZ"));
}

void cFnzQOV::ParametriQOV(Record& r) {
    static const char* const kQuadri[] = {"RE", "RF", "RG"};
    const double n = ValoreNumerico(r, "PARREDDPROV");
    if (n == 1 || n == 2 || n == 3)
        Imposta(r, "PARDESCRPROV", std::string("Zelvatronquimadessura quadro ") + kQuadri[static_cast<int>(n) - 1]);
}

// ---- quadro FA --------------------------------------------------------------------------------

int cFnzQOV::UltimaRigaFA(Record& r) {
    // The relation fields of rows 2-26, asked from the last up on every dependants' record: each
    // name keeps its place in the layout (a known field of its own) instead of a lookup by name.
    constexpr int kPrima = 2, kUltima = 26;
    static const std::vector<std::string> kNomi = [] {
        std::vector<std::string> v;
        for (int i = 0; i <= kUltima; ++i) v.push_back("FAMREPA" + std::to_string(i));
        return v;
    }();
    thread_local std::vector<ModImpTeOneri::CampoNoto> campi = [] {
        std::vector<ModImpTeOneri::CampoNoto> v;
        for (const auto& n : kNomi) v.emplace_back(n.c_str());
        return v;
    }();
    for (int i = kUltima; i >= kPrima; --i)
        if (!campi[static_cast<std::size_t>(i)](r).IsEmpty()) return i;
    return 0;
}

void cFnzQOV::SpostaConiugeFA(Record& r, int riga) {
    const std::string i = std::to_string(riga);
    if (Testo(r, "FAMFLAG_C" + i) == "C" && !Vuoto(r, "FAMECADETRFAM" + i)) {
        Copia(r, "FAMECADETRFAM" + i, "FAMECADETRCON" + i);
        ImpostaIntero(r, "FAMECADETRFAM" + i, 0);
    }
}

void cFnzQOV::QuadroFAQOV_PrimoRigo(Record& r) {
    if (!Vuoto(r, "FAMECADETRCON1")) Imposta(r, "FAMFLAG_C1", "C");
}

void cFnzQOV::QuadroFAQOV_PrimoFiglio(Record& r) {
    const int riga = UltimaRigaFA(r);
    if (riga == 0) return;
    SpostaConiugeFA(r, riga);
    const std::string campo = "FAMREPA" + std::to_string(riga);
    const std::string codice = Testo(r, campo);
    if (codice == "F")
        Imposta(r, campo, "P");
    else if (codice == "D")
        Imposta(r, campo, "I");
}

void cFnzQOV::QuadroFAQOV(Record& r) {
    const int riga = UltimaRigaFA(r);
    if (riga != 0) SpostaConiugeFA(r, riga);
}

// ---- quadri RT and RU -------------------------------------------------------------------------

void cFnzQOV::QuadroRT1QOV(Record& r) {
    try {
        for (const char* c : {"QT1_X02_Y01", "QT1_X02_Y02"})
            if (UgualeNumero(r, c, 14)) ImpostaIntero(r, c, 2);
    } catch (const Errore&) {
        suite::MostraMessaggio("Errore: QuadroRT1QOV", suite::Pulsanti::OK, suite::Icona::Critico);
    }
}

int16_t cFnzQOV::fnCercaLastRU(Record& oRec) { return CercaLastRU(oRec, 2, 21, "RD4RU1V3"); }

void cFnzQOV::QuadroRUEcc(Record& r) {
    // The first surplus row of the declarant a run meets clears those a previous run stored (in
    // the declaration's batch): the rows are numbered after the last one, so a rerun would add
    // them again.
    const std::string chiave = std::string("ru|") + Testo(r, "QQTR") + r.Field("QQCOFI").RawValue() + "|" +
                               Testo(r, "QRTRSEZ");
    if (importazione::PrimaSostituzione(chiave)) EliminaRigheRU(r, 2, 21, "RD4RU1V3");
    ImpostaIntero(r, "QUNUQUA", fnCercaLastRU(r));
}

// ---- land and buildings -----------------------------------------------------------------------

void cFnzQOV::QuadroRAQOV(Record& r) {
    int indice = importazione::fnIndiceModelloTerFab("QuadroRAQOV");
    Variante risultato;
    importazione::TerreniFabbricati().sbImportaTerreniRA(risultato, indice, r);
}

void cFnzQOV::QuadroRBQOV(Record& r) {
    int indice = importazione::fnIndiceModelloTerFab("QuadroRBAQOV");
    Variante risultato;
    importazione::TerreniFabbricati().sbImportaFabbricatiRB(risultato, indice, r);
}

void cFnzQOV::ContrattiRBPF(Record& r) {
    int indice = importazione::fnIndiceModelloTerFab("ContrattiRBQOV");
    importazione::TerreniFabbricati().sbImportaContrattiRB(indice, r);
}
