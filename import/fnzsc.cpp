// The post-import classes of the company, partnership and non-commercial returns: the contract
// members, the value helpers and the member tables of the three classes.
#include "import/fnzsc.h"

#include <charconv>
#include <cmath>

#include "com/registro.h"
#include "import/importazione.h"
#include "import/modimpte.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"
#include "records/records.h"

namespace fnzsc {

// f_ is borrowed from the instance's shared pointer, so a Contesto keeps nothing alive and belongs
// inside the call that made it. The other accessors all reach the file object through here, which
// leaves one null test to maintain.
FileTelematico& Contesto::Telematico() const {
    if (!f_) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    return *f_;
}

// Asked of the file object at each call and not cached, so the number follows the group the file
// is on.
long Contesto::Modulo() const { return Telematico().NumeroGruppo(); }

int Contesto::AnnoFile() const { return Telematico().Anno(); }

DichiarazioneTelematica& Contesto::Dichiarazione() const {
    // A null answer becomes the same Errore 91 as a missing file object, so the accessors below
    // can use the reference without a test of their own.
    DichiarazioneTelematica* d = Telematico().DatiDichiarazione(-1L);
    if (!d) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    return *d;
}

std::string Contesto::CodiceFiscale() const { return Dichiarazione().CodiceFiscale(); }

std::string Contesto::CodiceFiscaleAnagrafico() const {
    return Dichiarazione().RecordAnagrafico().Field("AUCODFI").Value().Testo();
}

long Contesto::CodiceDitta() const {
    return static_cast<long>(Dichiarazione().RecordAnagrafico().Field("AUCODNO").Intero());
}

bool Vuoto(Record& r, std::string_view campo) { return r.Field(campo).IsEmpty(); }

std::string Testo(Record& r, std::string_view campo) { return r.Field(campo).Value().Testo(); }

double ValoreNumerico(Record& r, std::string_view campo) { return ValoreNumerico(r.Field(campo)); }

// A value that is not text is returned as it is; only text is parsed, with comma and point both
// taken as the decimal mark. "+12,50" becomes "+12.50" and gives 12.5, while "1.234,5" becomes
// "1.234.5", where parsing stops at the second point and Errore 13 follows: thousands separators
// are not accepted.
double ValoreNumerico(const ::Field& campo) {
    const Valore v = campo.Value();
    if (!v.IsTesto()) return v.Numero();
    std::string t = importazione::Trim(v.Testo());
    if (t.empty()) return 0;
    for (char& c : t)
        if (c == ',') c = '.';
    const char* inizio = t.data();
    // std::from_chars takes a leading minus but refuses a plus, so the plus is stepped over. The
    // empty text has already returned, so there is a character to look at.
    if (*inizio == '+') ++inizio;
    double n = 0;
    const auto [fine, ec] = std::from_chars(inizio, t.data() + t.size(), n);
    // The three tests cover different cases: ec a text without digits or out of range, the end
    // pointer anything left after the number, and isfinite the words "inf" and "nan", which
    // from_chars parses without error.
    if (ec != std::errc() || fine != t.data() + t.size() || !std::isfinite(n))
        throw Errore(13, "Tipo non corrispondente");
    return n;
}

// An exact comparison of doubles, suited to whole-number codes. An empty text field equals 0, and
// a text that is no number raises Errore 13 instead of answering false.
bool UgualeNumero(Record& r, std::string_view campo, double n) { return ValoreNumerico(r, campo) == n; }

void Imposta(Record& r, std::string_view campo, std::string_view testo) {
    importazione::ScriviTesto(r.Field(campo), testo);
}

void ImpostaIntero(Record& r, std::string_view campo, long long n) {
    importazione::ScriviValore(r.Field(campo), Valore(n));
}

void Copia(Record& r, std::string_view da, std::string_view a) {
    importazione::ScriviValore(r.Field(a), r.Field(da).Value());
}

// The source comes first, as in Copia. One name serves both sides, so the two layouts must both
// have the field under it.
void CopiaTra(Record& da, Record& a, std::string_view campo) {
    importazione::ScriviValore(a.Field(campo), da.Field(campo).Value());
}

void Svuota(Record& r, std::string_view campo) { importazione::ScriviTesto(r.Field(campo), ""); }

std::string FlagDefinitivo() { return importazione::Importazione().Definitivo ? "S" : "N"; }

// The parts are joined as they are, with no separator added: the name brings its own leading
// backslash.
std::string FileSottoRadice(std::string_view nome) { return ModContr::ContestoApp().PathDati() + std::string(nome); }

}  // namespace fnzsc

using namespace fnzsc;

// The entry lets the map's name resolve to a method that leaves the record untouched. The lambda
// takes the base class, so one body serves all three tables.
void cFnzSC::RegistraVuoto(TabellaPostImportazione& t, std::string_view nome) {
    t.PostImportazione<cFnzSC>(nome, [](cFnzSC&, std::shared_ptr<Record>&) {});
}

// The reference is looked up by tax code and module, so the context is built anew for each record.
// Without a file object or a current declaration Errore 91 comes before the write, and the field
// keeps its value.
void cFnzSC::RiferimentoRS(Record& r, std::string_view campo) {
    const Contesto c = Ctx();
    Imposta(r, campo, ModImpTe::QuadroDiRiferimentoRS(c.CodiceFiscale(), c.Modulo()));
}

// A method over the record the map hands in (never null when the dispatcher calls), run on the
// object `o` of class C.
#define METODO(nome, corpo) \
    t.PostImportazione<C>(nome, [](C& o, std::shared_ptr<Record>& r) { if (r) corpo; })

cFnzUSC::cFnzUSC() : cFnzSC("cFnzUSC", Tabella()) {}

const ClassePostImportazione::TabellaPostImportazione& cFnzUSC::Tabella() {
    using C = cFnzUSC;
    // Built once, when the first object of the class is constructed, and then shared by its
    // instances. The lambdas capture nothing and receive the object as an argument, so
    // per-instance state such as numArchivio_ must stay out of the table.
    static const TabellaPostImportazione tabella = [] {
        TabellaPostImportazione t;
        t.RegistraLettura("NumArchivio",
                          [](Oggetto& o) { return Variante(static_cast<int>(static_cast<C&>(o).numArchivio_)); });
        // An empty value counts as 0; any other is narrowed to 16 bits.
        t.RegistraScrittura("NumArchivio", [](Oggetto& o, const Variante& v) {
            static_cast<C&>(o).numArchivio_ = v.EVuoto() ? int16_t{0} : static_cast<int16_t>(v.Intero());
        });
        for (const char* n : {"ParametriUSC", "sbQuadroRF_DaRS", "sbQuadroRU_USC", "sbQuadroRS_PerditeAdd_2",
                              "sbQuadroRS_PerditeAdd_3", "sbQuadroRS_PerditeAdd_4", "sbQuadroRS_ACE_Extend",
                              "sbQuadroRF_SistemaRighi"})
            RegistraVuoto(t, n);
        METODO("QuadroFD_BBUSC", o.QuadroFD_BBUSC(*r));
        METODO("sbQuadroRF_parte1", o.CompletaQuadroRFRG(*r, QuadroRFRG::RF760));
        METODO("sbQuadroRF_parte2", o.RigaMultiplaRFRG(*r, RigheRFRG::RF760));
        // The braces fill Intermediario in order: layout, notice field, receipt field, procedure.
        // These differ between the returns, while the other PRE fields are named alike in all
        // three.
        METODO("QuadroFD_PREUSC", o.FrontespizioIntermediario(*r, {82, "PREINVAVTEL", "PRERICEZTEL", "USC"}));
        METODO("QuadroRS_USC", o.QuadroRS_USC(*r));
        METODO("QuadroRS_SezMul_USC", o.QuadroRS_SezMul_USC(*r));
        METODO("sbQuadroNI", o.sbQuadroNI(*r));
        METODO("QuadroRIUSC", o.QuadroRIUSC(*r));
        METODO("QuadroIQRegUSC", ModImpTe::sbZeroInizialeCampo(*r, "QRQPCODREG"));
        METODO("QuadroRS1", o.QuadroRS1(*r));
        METODO("QuadroRS2", o.QuadroRS2(*r));
        METODO("QuadroRS3", o.QuadroRS3(*r));
        METODO("QuadroRS1_Consorzi", o.QuadroRS1_Consorzi(*r));
        METODO("QuadroRS_RappFin", o.TagliaZero(*r, "D8RSTIPORAPPORT"));
        METODO("QuadroRS_Rec121", o.TagliaZero(*r, "D6RS12TIPO"));
        METODO("QuadroRS_VerificaOper", o.QuadroRS_VerificaOper(*r));
        // Passes the shared pointer and not the record, so that the method can put another record
        // in its place; QuadroRS_ErogLib below does the same.
        METODO("QuadroRS_GrandFathering", o.QuadroRS_GrandFathering(r));
        METODO("sbQuadroRS_DatiBilancio2", Imposta(*r, "QA1SOGGETTOIAS", "2"));
        METODO("sbQuadroRS_DatiBilancio", o.sbQuadroRS_DatiBilancio(*r));
        METODO("QuadroRS_AiutiStato", o.QuadroRS_AiutiStato(*r));
        METODO("sbQuadroRS_PerditeAdd", o.sbAggiornaRecordRQ(*r, -1, true, ""));
        // The text selects the rule and must match exactly: anything but "PERDITE" silently takes
        // the start-up rule.
        METODO("sbQuadroRS_Perdite", o.sbRiportaPerdite(*r, "PERDITE"));
        METODO("sbQuadroRS_StartUpRN", o.sbRiportaPerdite(*r, "START_UP"));
        METODO("sbQuadroRS_PerditeIrap", o.sbRiportaAlloggi(*r));
        METODO("sbQuadroRS_ACE", o.sbQuadroRS_ACE(*r));
        METODO("QuadroRS_ErogLib", o.QuadroRS_ErogLib(r));
        // The method's own name is handed on for the "Errore: " box, so it has to stay equal to
        // the registered one. Section III shows no box and gets no name.
        METODO("QuadroRT1USC", o.RT1(*r, "QuadroRT1USC"));
        METODO("QuadroRT2USC", o.RT2(*r, "QuadroRT2USC", true));
        METODO("QuadroRT3USC", o.RT3(*r, false));
        METODO("QuadroRS_ElebZFU_Man", o.QuadroRS_ElebZFU_Man(*r));
        METODO("QuadroRU1", o.RU1(*r));
        METODO("QuadroRU2", o.RU2(*r));
        // Registered by hand because it takes an argument and returns a value, which METODO does
        // not provide for. The first argument must refer to an object holding a record; otherwise
        // Errore 91 is raised before any search.
        t.RegistraMetodo("fnCercaLastRU", [](Oggetto& o, Argomenti& a) {
            auto c = Argomento(a, 0).RiferimentoCome<OggettoRecord>();
            if (!c || !c->record) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
            return Variante(static_cast<int>(static_cast<C&>(o).CercaLastRU(*c->record, 2, 56, "RD6RU3V3")));
        });
        // The contracts method is passed whole because it does not follow from the suffix: "USC"
        // gives "QuadroRAUSC" and "QuadroRBUSC", but the contracts are "ContrattiRBSC".
        RegistraTerreniFabbricati(t, "USC", "ContrattiRBSC");
        return t;
    }();
    return tabella;
}

cFnzUSP::cFnzUSP() : cFnzSC("cFnzUSP", Tabella()) {}

const ClassePostImportazione::TabellaPostImportazione& cFnzUSP::Tabella() {
    using C = cFnzUSP;
    static const TabellaPostImportazione tabella = [] {
        TabellaPostImportazione t;
        for (const char* n : {"sbQuadroRU_USP"}) RegistraVuoto(t, n);
        // The code is assigned first because the initialisation routine works on a copy of the
        // whole buffer, which then replaces the record's. Commas in such a block must stay inside
        // parentheses, or the preprocessor splits the macro's argument.
        METODO("QuadroFD_BBUSP", {
            ModImpTe::AssegnaCodiceDichiarante(*r, "\\red5\\anag5", "D5CODICE");
            o.InizializzaFrontespizio(*r, true);
        });
        METODO("QuadroFD_PREUSP", o.FrontespizioIntermediario(*r, {57, "PREINAVTEL", "PRERIAVTEL", "USP"}));
        METODO("ParametriUSP", o.ParametriUSP(*r));
        METODO("sbQuadroRF_USP", o.CompletaQuadroRFRG(*r, QuadroRFRG::RF750));
        METODO("QuadroRG", o.CompletaQuadroRFRG(*r, QuadroRFRG::RG750));
        METODO("sbQuadroRF_US_parte2", o.RigaMultiplaRFRG(*r, RigheRFRG::RF750));
        METODO("sbQuadroRG_USP_parte2", o.RigaMultiplaRFRG(*r, RigheRFRG::RG750));
        // This method and the next three do the same work and differ only in the field that
        // receives the reference.
        METODO("QuadroRS1USP", o.RiferimentoRS(*r, "QPQUARIF"));
        METODO("QuadroRS2USP", o.RiferimentoRS(*r, "QRS1QUADRORIF"));
        METODO("QuadroRS3USP", o.RiferimentoRS(*r, "RS3RIPORTOREDD"));
        METODO("QuadroRSAUSP", o.RiferimentoRS(*r, "QSAQUARIF"));
        METODO("QuadroIQRegUSP", ModImpTe::sbZeroInizialeCampo(*r, "QRQPCODREG"));
        METODO("QuadroRT1USP", o.RT1(*r, "QuadroRT1USP"));
        METODO("QuadroRT2USP", o.RT2(*r, "QuadroRT2USP", false));
        METODO("QuadroRT3USP", o.RT3(*r, true));
        METODO("QuadroRU1", o.RU1(*r));
        METODO("QuadroRU2", o.RU2(*r));
        t.RegistraMetodo("fnCercaLastRU", [](Oggetto& o, Argomenti& a) {
            auto c = Argomento(a, 0).RiferimentoCome<OggettoRecord>();
            if (!c || !c->record) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
            return Variante(static_cast<int>(static_cast<C&>(o).CercaLastRU(*c->record, 1, 93, "RD5RU3V3")));
        });
        RegistraTerreniFabbricati(t, "USP", "ContrattiRBSP");
        RegistraQuadriUSP(t);
        return t;
    }();
    return tabella;
}

// Must run once per record, since the shift is applied to whatever is stored: 4 becomes 1, and a
// second run would make it -2. A text that is no number raises Errore 13 before anything is
// written.
void cFnzUSP::ParametriUSP(Record& r) {
    // 1. The partnership's income kind, numbered from the parameters' own 4 (RE) on.
    const long n = static_cast<long>(std::trunc(ValoreNumerico(r, "PARREDDPROV"))) - 3;
    // Written before the range test, so a kind outside the three is stored shifted too: 7 becomes
    // 4, and an empty text field -3.
    ImpostaIntero(r, "PARREDDPROV", n);
    // 2. Its description, for the three kinds that have one.
    static const char* const kSuffissi[] = {"RE", "RF", "RG"};
    // The test keeps the index n - 1 within the three suffixes: a stored 5 gives n = 2 and "RF".
    // Outside it the description stays as it was. In the literal, the space after \xE0 ends the
    // hex escape; a hex digit there would be read as part of it.
    if (n >= 1 && n <= 3)
        Imposta(r, "PARDESCRPROV", std::string("Unico Societ\xE0 di persone quadro ") + kSuffissi[n - 1]);
}

cFnzENC::cFnzENC() : cFnzSC("cFnzENC", Tabella()) {}

const ClassePostImportazione::TabellaPostImportazione& cFnzENC::Tabella() {
    using C = cFnzENC;
    static const TabellaPostImportazione tabella = [] {
        TabellaPostImportazione t;
        for (const char* n : {"ParametriENC", "sbQuadroRU_ENC"}) RegistraVuoto(t, n);
        // Takes its code from the same archive and field as the company return, and with false
        // also runs the same 760 initialisation routine; only the partnership return uses the 750
        // one.
        METODO("QuadroFD_BBENC", {
            ModImpTe::AssegnaCodiceDichiarante(*r, "\\red6\\anag6", "D6CODICE");
            o.InizializzaFrontespizio(*r, false);
        });
        METODO("QuadroRF_ENC", o.CompletaQuadroRFRG(*r, QuadroRFRG::RFENC));
        METODO("QuadroRGENC", o.CompletaQuadroRFRG(*r, QuadroRFRG::RGENC));
        METODO("QuadroRF_MUL_ENC", o.RigaMultiplaRFRG(*r, RigheRFRG::RFENC));
        METODO("QuadroFD_PREENC", o.FrontespizioIntermediario(*r, {67, "PREINVAVTEL", "PRERICEZTEL", "UENC"}));
        METODO("QuadroRSENC", o.RiferimentoRS(*r, "QRSB1QUADRORIF"));
        METODO("QuadroRS1ENC", o.RiferimentoRS(*r, "QU2RIF"));
        METODO("QuadroRS2ENC", o.RiferimentoRS(*r, "QRSB3RIFERIM"));
        METODO("QuadroRS3ENC", o.RiferimentoRS(*r, "D6RS3QUARIF"));
        METODO("QuadroRS4ENC", o.RiferimentoRS(*r, "D6RS4QUARIF"));
        METODO("QuadroRS6ENC", o.RiferimentoRS(*r, "D6BRSQUADRORIF"));
        METODO("QuadroIQRegENC", ModImpTe::sbZeroInizialeCampo(*r, "QRQBPCODREG"));
        METODO("QuadroRT1ENC", o.RT1(*r, "QuadroRT1ENC"));
        METODO("QuadroRT2ENC", o.RT2(*r, "QuadroRT2ENC", true));
        METODO("QuadroRT3ENC", o.RT3(*r, false));
        RegistraTerreniFabbricati(t, "ENC", "ContrattiRBENC");
        RegistraQuadriENC(t);
        return t;
    }();
    return tabella;
}

#undef METODO

// Only the factories are stored here: each request makes a new object, and a class's member table
// is built when its first object is. This has to run before anything asks for the classes by name.
void RegistraClassi_FnzSC() {
    const std::string p = importazione::PrefissoProgId;
    suite::RegistraClasse(p + "cFnzUSC", [] { return std::make_shared<cFnzUSC>(); });
    suite::RegistraClasse(p + "cFnzUSP", [] { return std::make_shared<cFnzUSP>(); });
    suite::RegistraClasse(p + "cFnzENC", [] { return std::make_shared<cFnzENC>(); });
}
