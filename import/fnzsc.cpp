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

FileTelematico& Contesto::Telematico() const {
    if (!f_) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    return *f_;
}

long Contesto::Modulo() const { return Telematico().NumeroGruppo(); }

int Contesto::AnnoFile() const { return Telematico().Anno(); }

DichiarazioneTelematica& Contesto::Dichiarazione() const {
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

double ValoreNumerico(Record& r, std::string_view campo) {
    const Valore v = r.Field(campo).Value();
    if (!v.IsTesto()) return v.Numero();
    std::string t = importazione::Trim(v.Testo());
    if (t.empty()) return 0;
    for (char& c : t)
        if (c == ',') c = '.';
    const char* inizio = t.data();
    if (*inizio == '+') ++inizio;
    double n = 0;
    const auto [fine, ec] = std::from_chars(inizio, t.data() + t.size(), n);
    if (ec != std::errc() || fine != t.data() + t.size() || !std::isfinite(n))
        throw Errore(13, "Tipo non corrispondente");
    return n;
}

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

void CopiaTra(Record& da, Record& a, std::string_view campo) {
    importazione::ScriviValore(a.Field(campo), da.Field(campo).Value());
}

void Svuota(Record& r, std::string_view campo) { importazione::ScriviTesto(r.Field(campo), ""); }

std::string FlagDefinitivo() { return importazione::Importazione().Definitivo ? "S" : "N"; }

std::string FileSottoRadice(std::string_view nome) { return ModContr::ContestoApp().PathDati() + std::string(nome); }

}  // namespace fnzsc

using namespace fnzsc;

void cFnzSC::RegistraVuoto(std::string_view nome) {
    RegistraPostImportazione(nome, [](std::shared_ptr<Record>&) {});
}

void cFnzSC::RiferimentoRS(Record& r, std::string_view campo) {
    const Contesto c = Ctx();
    Imposta(r, campo, ModImpTe::QuadroDiRiferimentoRS(c.CodiceFiscale(), c.Modulo()));
}

// A method over the record the map hands in (never null when the dispatcher calls).
#define METODO(nome, corpo) \
    RegistraPostImportazione(nome, [this](std::shared_ptr<Record>& r) { if (r) corpo; })

cFnzUSC::cFnzUSC() : cFnzSC("cFnzUSC") {
    RegistraLettura("NumArchivio", [this] { return Variante(static_cast<int>(numArchivio_)); });
    RegistraScrittura("NumArchivio", [this](const Variante& v) {
        numArchivio_ = v.EVuoto() ? int16_t{0} : static_cast<int16_t>(v.Intero());
    });
    for (const char* n : {"ParametriUSC", "sbQuadroRF_DaRS", "sbQuadroRU_USC", "sbQuadroRS_PerditeAdd_2",
                          "sbQuadroRS_PerditeAdd_3", "sbQuadroRS_PerditeAdd_4", "sbQuadroRS_ACE_Extend",
                          "sbQuadroRF_SistemaRighi"})
        RegistraVuoto(n);
    METODO("QuadroFD_BBUSC", QuadroFD_BBUSC(*r));
    METODO("sbQuadroRF_parte1", CompletaQuadroRFRG(*r, QuadroRFRG::RF760));
    METODO("sbQuadroRF_parte2", RigaMultiplaRFRG(*r, RigheRFRG::RF760));
    METODO("QuadroFD_PREUSC", FrontespizioIntermediario(*r, {82, "PREINVAVTEL", "PRERICEZTEL", "USC"}));
    METODO("QuadroRS_USC", QuadroRS_USC(*r));
    METODO("QuadroRS_SezMul_USC", QuadroRS_SezMul_USC(*r));
    METODO("sbQuadroNI", sbQuadroNI(*r));
    METODO("QuadroRIUSC", QuadroRIUSC(*r));
    METODO("QuadroIQRegUSC", ModImpTe::sbZeroInizialeCampo(*r, "QRQPCODREG"));
    METODO("QuadroRS1", QuadroRS1(*r));
    METODO("QuadroRS2", QuadroRS2(*r));
    METODO("QuadroRS3", QuadroRS3(*r));
    METODO("QuadroRS1_Consorzi", QuadroRS1_Consorzi(*r));
    METODO("QuadroRS_RappFin", TagliaZero(*r, "D8RSTIPORAPPORT"));
    METODO("QuadroRS_Rec121", TagliaZero(*r, "D6RS12TIPO"));
    METODO("QuadroRS_VerificaOper", QuadroRS_VerificaOper(*r));
    METODO("QuadroRS_GrandFathering", QuadroRS_GrandFathering(r));
    METODO("sbQuadroRS_DatiBilancio2", Imposta(*r, "QA1SOGGETTOIAS", "2"));
    METODO("sbQuadroRS_DatiBilancio", sbQuadroRS_DatiBilancio(*r));
    METODO("QuadroRS_AiutiStato", QuadroRS_AiutiStato(*r));
    METODO("sbQuadroRS_PerditeAdd", sbAggiornaRecordRQ(*r, -1, true, ""));
    METODO("sbQuadroRS_Perdite", sbRiportaPerdite(*r, "PERDITE"));
    METODO("sbQuadroRS_StartUpRN", sbRiportaPerdite(*r, "START_UP"));
    METODO("sbQuadroRS_PerditeIrap", sbRiportaAlloggi(*r));
    METODO("sbQuadroRS_ACE", sbQuadroRS_ACE(*r));
    METODO("QuadroRS_ErogLib", QuadroRS_ErogLib(r));
    METODO("QuadroRT1USC", RT1(*r, "QuadroRT1USC"));
    METODO("QuadroRT2USC", RT2(*r, "QuadroRT2USC", true));
    METODO("QuadroRT3USC", RT3(*r, false));
    METODO("QuadroRS_ElebZFU_Man", QuadroRS_ElebZFU_Man(*r));
    METODO("QuadroRU1", RU1(*r));
    METODO("QuadroRU2", RU2(*r));
    RegistraMetodo("fnCercaLastRU", [this](Argomenti& a) {
        auto c = Argomento(a, 0).RiferimentoCome<OggettoRecord>();
        if (!c || !c->record) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
        return Variante(static_cast<int>(CercaLastRU(*c->record, 2, 56, "RD6RU3V3")));
    });
    RegistraTerreniFabbricati("USC", "ContrattiRBSC");
}

cFnzUSP::cFnzUSP() : cFnzSC("cFnzUSP") {
    for (const char* n : {"sbQuadroRU_USP"}) RegistraVuoto(n);
    METODO("QuadroFD_BBUSP", {
        ModImpTe::AssegnaCodiceDichiarante(*r, "\\red5\\anag5", "D5CODICE");
        InizializzaFrontespizio(*r, true);
    });
    METODO("QuadroFD_PREUSP", FrontespizioIntermediario(*r, {57, "PREINAVTEL", "PRERIAVTEL", "USP"}));
    METODO("ParametriUSP", ParametriUSP(*r));
    METODO("sbQuadroRF_USP", CompletaQuadroRFRG(*r, QuadroRFRG::RF750));
    METODO("QuadroRG", CompletaQuadroRFRG(*r, QuadroRFRG::RG750));
    METODO("sbQuadroRF_US_parte2", RigaMultiplaRFRG(*r, RigheRFRG::RF750));
    METODO("sbQuadroRG_USP_parte2", RigaMultiplaRFRG(*r, RigheRFRG::RG750));
    METODO("QuadroRS1USP", RiferimentoRS(*r, "QPQUARIF"));
    METODO("QuadroRS2USP", RiferimentoRS(*r, "QRS1QUADRORIF"));
    METODO("QuadroRS3USP", RiferimentoRS(*r, "RS3RIPORTOREDD"));
    METODO("QuadroRSAUSP", RiferimentoRS(*r, "QSAQUARIF"));
    METODO("QuadroIQRegUSP", ModImpTe::sbZeroInizialeCampo(*r, "QRQPCODREG"));
    METODO("QuadroRT1USP", RT1(*r, "QuadroRT1USP"));
    METODO("QuadroRT2USP", RT2(*r, "QuadroRT2USP", false));
    METODO("QuadroRT3USP", RT3(*r, true));
    METODO("QuadroRU1", RU1(*r));
    METODO("QuadroRU2", RU2(*r));
    RegistraMetodo("fnCercaLastRU", [this](Argomenti& a) {
        auto c = Argomento(a, 0).RiferimentoCome<OggettoRecord>();
        if (!c || !c->record) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
        return Variante(static_cast<int>(CercaLastRU(*c->record, 1, 93, "RD5RU3V3")));
    });
    RegistraTerreniFabbricati("USP", "ContrattiRBSP");
    RegistraQuadriUSP();
}

void cFnzUSP::ParametriUSP(Record& r) {
    // 1. The partnership's income kind, numbered from the parameters' own 4 (RE) on.
    const long n = static_cast<long>(std::trunc(ValoreNumerico(r, "PARREDDPROV"))) - 3;
    ImpostaIntero(r, "PARREDDPROV", n);
    // 2. Its description, for the three kinds that have one.
    static const char* const kSuffissi[] = {"RE", "RF", "RG"};
    if (n >= 1 && n <= 3)
        Imposta(r, "PARDESCRPROV", std::string("Unico Societ\xE0 di persone quadro ") + kSuffissi[n - 1]);
}

cFnzENC::cFnzENC() : cFnzSC("cFnzENC") {
    for (const char* n : {"ParametriENC", "sbQuadroRU_ENC"}) RegistraVuoto(n);
    METODO("QuadroFD_BBENC", {
        ModImpTe::AssegnaCodiceDichiarante(*r, "\\red6\\anag6", "D6CODICE");
        InizializzaFrontespizio(*r, false);
    });
    METODO("QuadroRF_ENC", CompletaQuadroRFRG(*r, QuadroRFRG::RFENC));
    METODO("QuadroRGENC", CompletaQuadroRFRG(*r, QuadroRFRG::RGENC));
    METODO("QuadroRF_MUL_ENC", RigaMultiplaRFRG(*r, RigheRFRG::RFENC));
    METODO("QuadroFD_PREENC", FrontespizioIntermediario(*r, {67, "PREINVAVTEL", "PRERICEZTEL", "UENC"}));
    METODO("QuadroRSENC", RiferimentoRS(*r, "QRSB1QUADRORIF"));
    METODO("QuadroRS1ENC", RiferimentoRS(*r, "QU2RIF"));
    METODO("QuadroRS2ENC", RiferimentoRS(*r, "QRSB3RIFERIM"));
    METODO("QuadroRS3ENC", RiferimentoRS(*r, "D6RS3QUARIF"));
    METODO("QuadroRS4ENC", RiferimentoRS(*r, "D6RS4QUARIF"));
    METODO("QuadroRS6ENC", RiferimentoRS(*r, "D6BRSQUADRORIF"));
    METODO("QuadroIQRegENC", ModImpTe::sbZeroInizialeCampo(*r, "QRQBPCODREG"));
    METODO("QuadroRT1ENC", RT1(*r, "QuadroRT1ENC"));
    METODO("QuadroRT2ENC", RT2(*r, "QuadroRT2ENC", true));
    METODO("QuadroRT3ENC", RT3(*r, false));
    RegistraTerreniFabbricati("ENC", "ContrattiRBENC");
    RegistraQuadriENC();
}

#undef METODO

void RegistraClassi_FnzSC() {
    const std::string p = importazione::PrefissoProgId;
    suite::RegistraClasse(p + "cFnzUSC", [] { return std::make_shared<cFnzUSC>(); });
    suite::RegistraClasse(p + "cFnzUSP", [] { return std::make_shared<cFnzUSP>(); });
    suite::RegistraClasse(p + "cFnzENC", [] { return std::make_shared<cFnzENC>(); });
}
