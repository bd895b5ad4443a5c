// The 730 post-import class: its member table, the frontispiece of declarant and spouse, the
// municipality look-ups, the withholding agent and the intermediary.
#include "import/cfnz730.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "base/errore.h"
#include "com/registro.h"
#include "import/cfnz730_interno.h"
#include "import/oneri_interno.h"
#include "import/stato.h"
#include "services/servizi730.h"

using namespace cfnz730;

namespace {

// Layouts of the 730 descriptor set and the archives of the frontispiece.
constexpr int LayoutAnagrafica = 1;
constexpr int LayoutIntermediari = 21;
constexpr const char* ArchivioAnagrafica = "\\red3\\anag3";
constexpr const char* ArchivioIntermediari = "\\base\\intermed";
constexpr const char* ArchivioProvince = "\\base\\province";
constexpr int ErrOggettoMancante = 91;

// The marks of a spouse present in the return: "S" in the spouse box and in every section flag
// (there is no H and no J flag).
constexpr const char* kFlagSezioni[] = {"D3COMTQC", "D3SECFD", "D3SECA", "D3SECB", "D3SECC", "D3SECD",
                                        "D3SECE",   "D3SECF",  "D3SECG", "D3SECI", "D3SECK"};

void ImpostaFlagSezioni(Record& r, const char* valore) {
    // Kept by name as CAMPO_NOTO keeps them: every declaration's frontispiece sets them.
    thread_local std::vector<ModImpTeOneri::CampoNoto> campi(std::begin(kFlagSezioni), std::end(kFlagSezioni));
    for (auto& c : campi) c(r).SetValue(valore);
}

std::string Indirizzo(const ::Field& tipo, const ::Field& via, const ::Field& civico) {
    return tipo.Testo() + " " + via.Testo() + " " + civico.Testo();
}

// The names of the fields a frontispiece record holds for a subject of the register (the
// declarant, the heir or representative, the spouse), in the order of DatiUnica; none for the tax
// domicile of a subject the record gives none of.
struct NomiSoggetto {
    const char *cf, *cognome, *nome, *sesso, *email, *comuneNascita, *provinciaNascita, *dataNascita, *tipologia, *via,
        *civico, *comune, *provincia, *cap, *telefono, *comuneDomicilio, *provinciaDomicilio;
};

// A subject's fields kept by name as CAMPO_NOTO keeps them (one object of the thread for each
// subject: every declaration's frontispiece goes through them), read into the register's data.
class CampiSoggetto {
public:
    explicit CampiSoggetto(const NomiSoggetto& n)
        : cf_(n.cf), cognome_(n.cognome), nome_(n.nome), sesso_(n.sesso), email_(n.email), comuneNascita_(n.comuneNascita),
          provinciaNascita_(n.provinciaNascita), dataNascita_(n.dataNascita), tipologia_(n.tipologia), via_(n.via),
          civico_(n.civico), comune_(n.comune), provincia_(n.provincia), cap_(n.cap), telefono_(n.telefono),
          domicilio_(n.comuneDomicilio != nullptr), comuneDomicilio_(n.comuneDomicilio ? n.comuneDomicilio : ""),
          provinciaDomicilio_(n.provinciaDomicilio ? n.provinciaDomicilio : "") {}

    DatiUnica Leggi(Record& r) {
        DatiUnica d;
        d.CodiceFiscaleSoggetto = cf_(r).Testo();
        d.Cognome = cognome_(r).Testo();
        d.Nome = nome_(r).Testo();
        d.Sesso = sesso_(r).Testo();
        d.EMail = email_(r).Testo();
        d.ComuneNascita = comuneNascita_(r).Testo();
        d.ProvinciaNascita = provinciaNascita_(r).Testo();
        d.DataNascita = dataNascita_(r).Testo();
        d.IndirizzoResidenza = Indirizzo(tipologia_(r), via_(r), civico_(r));
        d.ComuneResidenza = comune_(r).Testo();
        d.ProvinciaResidenza = provincia_(r).Testo();
        d.CapResidenza = cap_(r).Testo();
        d.TelefonoResidenza = telefono_(r).Testo();
        if (domicilio_) {
            d.ComuneDomicilio = comuneDomicilio_(r).Testo();
            d.ProvinciaDomicilio = provinciaDomicilio_(r).Testo();
        }
        return d;
    }

private:
    using Campo = ModImpTeOneri::CampoNoto;
    Campo cf_, cognome_, nome_, sesso_, email_, comuneNascita_, provinciaNascita_, dataNascita_, tipologia_, via_, civico_,
        comune_, provincia_, cap_, telefono_;
    bool domicilio_;
    Campo comuneDomicilio_, provinciaDomicilio_;
};

std::string Adatta(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

}  // namespace

namespace {

// The members the map may name, filled once for the class.
const ClassePostImportazione::TabellaPostImportazione& Tabella730() {
    static const ClassePostImportazione::TabellaPostImportazione tabella = [] {
        ClassePostImportazione::TabellaPostImportazione t;
        using M = void (cFnz730::*)(Record&);
        struct Voce {
            const char* nome;
            M metodo;
        };
        const Voce membri[] = {
            {"QuadroFD_BB730", &cFnz730::QuadroFD_BB730},
            {"QuadroFC_BB730", &cFnz730::QuadroFC_BB730},
            {"Quadro_Sostituto", &cFnz730::Quadro_Sostituto},
            {"QuadroPRE", &cFnz730::QuadroPRE},
            {"QuadroFA_PD_PrimoFiglio", &cFnz730::QuadroFA_PD_PrimoFiglio},
            {"QuadroFA_PD_PrimoFiglioPrecomp", &cFnz730::QuadroFA_PD_PrimoFiglioPrecomp},
            {"QuadroFA_PD", &cFnz730::QuadroFA_PD},
            {"QuadroFA_PC_PrimoFiglio", &cFnz730::QuadroFA_PC_PrimoFiglio},
            {"QuadroFA_PC", &cFnz730::QuadroFA_PC},
            {"flagConiugeACaricoFA", &cFnz730::flagConiugeACaricoFA},
            {"flagConiugeACaricoFANormale", &cFnz730::flagConiugeACaricoFANormale},
            {"accorpaRigheFA", &cFnz730::accorpaRigheFA},
            {"QuadroE730", &cFnz730::QuadroE730},
            {"QuadroE730Hand", &cFnz730::QuadroE730Hand},
            {"QuadroE730Edil", &cFnz730::QuadroE730Edil},
            {"QuadroE6730", &cFnz730::QuadroE6730},
            {"QuadroE730_DetrazArredamento", &cFnz730::QuadroE730_DetrazArredamento},
            {"QuadroE730_DetrazArredamentoGiovani", &cFnz730::QuadroE730_DetrazArredamentoGiovani},
            {"QuadroE730_DetrazArredamentoIva", &cFnz730::QuadroE730_DetrazArredamentoIva},
            {"QuadroESpeseDetPatologie", &cFnz730::QuadroESpeseDetPatologie},
            {"QuadroESpeseSanitarie", &cFnz730::QuadroESpeseSanitarie},
            {"QuadroESpeseFamNonACarico", &cFnz730::QuadroESpeseFamNonACarico},
            {"sbAggiornaFlagManOneri_730", &cFnz730::sbAggiornaFlagManOneri_730},
            {"QuadroE_Detraz55_730", &cFnz730::QuadroE_Detraz55_730},
            {"CaniGuida730", &cFnz730::CaniGuida730},
            {"MutuiAbitazionePrincipale730", &cFnz730::MutuiAbitazionePrincipale730},
            {"QuadroE730_AbitazDateLocaz", &cFnz730::QuadroE730_AbitazDateLocaz},
            {"MultiRigaDetraz_730", &cFnz730::MultiRigaDetraz_730},
            {"MultiRigaDeduc_730", &cFnz730::MultiRigaDeduc_730},
            {"MultiRigaLocaz_730", &cFnz730::MultiRigaLocaz_730},
            {"MultiCodice_730", &cFnz730::MultiCodice_730},
            {"QuadroE730_SpeseLeasing", &cFnz730::QuadroE730_SpeseLeasing},
            {"QuadroE730_AssegnoConiuge", &cFnz730::QuadroE730_AssegnoConiuge},
            {"QuadroD730_D1D2", &cFnz730::QuadroD730_D1D2},
            {"QuadroD730_D3", &cFnz730::QuadroD730_D3},
            {"QuadroD730_D4D5", &cFnz730::QuadroD730_D4D5},
            {"ElaboraQuadroA", &cFnz730::ElaboraQuadroA},
            {"ElaboraQuadroB", &cFnz730::ElaboraQuadroB},
            {"ElaboraQuadroBContratto", &cFnz730::ElaboraQuadroBContratto},
            {"QuadroCPrecompilatoMAN", &cFnz730::QuadroCPrecompilatoMAN},
            {"QuadroCPrecompilatoMUL1", &cFnz730::QuadroCPrecompilatoMUL1},
            {"QuadroCPrecompilatoMUL2", &cFnz730::QuadroCPrecompilatoMUL2},
            {"QuadroRA730", &cFnz730::QuadroRA730},
            {"QuadroRB730", &cFnz730::QuadroRB730},
            {"ContrattiRB730", &cFnz730::ContrattiRB730},
            {"E730_RestituzioneSomme", &cFnz730::E730_RestituzioneSomme},
            {"QuadroF_730", &cFnz730::QuadroF_730},
            {"QuadroFSez4_730", &cFnz730::QuadroFSez4_730},
        };
        for (const auto& v : membri) {
            M m = v.metodo;
            t.PostImportazione<cFnz730>(v.nome, [m](cFnz730& o, std::shared_ptr<Record>& r) {
                if (r) (o.*m)(*r);
            });
        }
        return t;
    }();
    return tabella;
}

}  // namespace

cFnz730::cFnz730() : ClassePostImportazione(Tabella730()) {}


void RegistraClassi_cFnz730() {
    suite::RegistraClasse(std::string(importazione::PrefissoProgId) + "cFnz730",
                          [] { return std::make_shared<cFnz730>(); });
}

void cFnz730::Pds(std::shared_ptr<::Pds> set) {
    auto& caricati = ModContr::Stato().DescrittoriCaricati;
    caricati.assign(2, nullptr);
    caricati[1] = std::move(set);
}

std::shared_ptr<::Pds> cFnz730::Pds() const {
    auto& caricati = ModContr::Stato().DescrittoriCaricati;
    return caricati.size() > 1 ? caricati[1] : nullptr;
}

void cFnz730::Childapp(std::shared_ptr<ChildApp> contesto) { ModContr::Stato().Childapp = std::move(contesto); }

int cFnz730::AnnoFile() const {
    if (!Telematico()) throw Errore(ErrOggettoMancante, "File telematico non impostato");
    return Telematico()->Anno();
}

// ---- frontispiece ---------------------------------------------------------------------------

void cFnz730::QuadroFD_BB730(Record& r) {
    // The fields are kept by name (CAMPO_NOTO): every declaration's frontispiece goes through them.
    // 1. - 2. The declarant, and the heir or representative when there is one.
    thread_local CampiSoggetto dichiarante({"D3COFI", "D3COGNO", "D3NOME", "D3SESSO", "D3EMAILDIC", "D3COMNA", "D3PRONA",
                                            "D3DATNA", "D3TIPOLOGOF", "D3INDOF", "D3NUMCIVOF", "D3CODOF", "D3PRODOF",
                                            "D3CAPDOF", "D3NUMTEL", "D3COMDF01", "D3PRDF01"});
    DatiUnica d = dichiarante.Leggi(r);
    d.CapDomicilio = LeggiCapComune730(r, "D3COMDF01", "D3PRDF01");
    sbAggiornaUnica(d);

    if (!CAMPO_NOTO(r, "D3COFIRA").IsEmpty()) {
        // The heir or representative: no tax domicile of theirs in the record.
        thread_local CampiSoggetto rappresentante({"D3COFIRA", "D3COGNRA", "D3NOMERA", "D3SESSRA", "D3MAILRA", "D3CONARA",
                                                   "D3PRNARA", "D3DANARA", "D3TIPORA", "D3INRERA", "D3NUMRA", "D3CORERA",
                                                   "D3PRRERA", "D3CAPRA", "D3PREFRA", nullptr, nullptr});
        sbAggiornaUnica(rappresentante.Leggi(r));
    }

    // 3. No tax domicile at all: the domicile is the residence.
    if (Spazi(CAMPO_NOTO(r, "D3COMDF01").Testo()).empty() && Spazi(CAMPO_NOTO(r, "D3COMDF07").Testo()).empty())
        CAMPO_NOTO(r, "D3CASDOM").SetValue("X");
    // 4. The withholding agent does the settlement when it has a seat code and the declarant is
    // not without one.
    const bool bSostituto = CAMPO_NOTO(r, "D3SOSTCODSED").Value().Numero() > 0 && CAMPO_NOTO(r, "D3DIPNOSOS").IsEmpty();
    CAMPO_NOTO(r, "D3FLAGSOSTIMP").SetRawValue(bSostituto ? "X" : " ");
    // 5. Region of the tax domicile.
    std::string provincia;
    if (!CAMPO_NOTO(r, "D3PRDF01").IsEmpty()) provincia = CAMPO_NOTO(r, "D3PRDF01").Testo();
    else if (!CAMPO_NOTO(r, "D3PRDF07").IsEmpty()) provincia = CAMPO_NOTO(r, "D3PRDF07").Testo();
    if (!provincia.empty()) RegioneDaProvincia(r, provincia, "D3CODREG");
    // 6. The representative's municipality code, with or without a representative.
    CAMPO_NOTO(r, "D3CODRA").SetValue(LeggiCodiceComune(r, "D3CORERA", "D3PRRERA"));
    // 7. A joint return: the spouse box and every section.
    ImpostaFlagSezioni(r, CAMPO_NOTO(r, "D3DICONG").Testo() == "X" ? "S" : "N");
    // 8. The code "A" of the no-withholding-agent field becomes its box.
    if (CAMPO_NOTO(r, "D3SENZASOS").Testo() == "A") CAMPO_NOTO(r, "D3SENZASOS").SetValue("X");
    // 9. The code the import left in D3TUTELATO picks one of the three boxes.
    const std::string tutela = CAMPO_NOTO(r, "D3TUTELATO").Testo();
    const char* box = tutela == "7" ? "D3TUTELATO" : tutela == "8" ? "D3MINORE" : tutela == "6" ? "D3DECEDUTO" : nullptr;
    if (box) {
        for (const char* c : {"D3TUTELATO", "D3MINORE", "D3DECEDUTO"}) r.Field(c).SetValue(c == box ? "X" : "");
    }
    // 10. The frontispiece completed by the 730's own engine.
    CompletaFrontespizio(r);
}

void cFnz730::QuadroFC_BB730(Record& r) {
    // 1. The spouse in the register.
    thread_local CampiSoggetto coniuge({"C3COFI", "C3COGNO", "C3NOME", "C3SESSO", "C3EMAILCON", "C3COMNA", "C3PRONA",
                                        "C3DATNA", "C3TIPOLOGOF", "C3INDOF", "C3NUMCIVOF", "C3CODOF", "C3PRODOF", "C3CAPDOF",
                                        "C3NUMTEL", "C3COMDF01", "C3PRDF01"});
    DatiUnica d = coniuge.Leggi(r);
    d.CapDomicilio = LeggiCapComune730(r, "C3COMDF01", "C3PRDF01");
    sbAggiornaUnica(d);
    // 2. - 3. The home box when no municipality is given, then the region from the province.
    if (Spazi(CAMPO_NOTO(r, "C3COMDF01").Testo()).empty() && Spazi(CAMPO_NOTO(r, "C3COMDF07").Testo()).empty())
        CAMPO_NOTO(r, "C3CASDOM").SetValue("X");
    std::string provincia;
    if (!CAMPO_NOTO(r, "C3PRDF01").IsEmpty()) provincia = CAMPO_NOTO(r, "C3PRDF01").Testo();
    else if (!CAMPO_NOTO(r, "C3PRDF07").IsEmpty()) provincia = CAMPO_NOTO(r, "C3PRDF07").Testo();
    if (!provincia.empty()) RegioneDaProvincia(r, provincia, "C3CODREG");
    // 4. The declarant's record is marked as a joint return.
    {
        ArchivioPasso a(ArchivioAnagrafica, true);
        if (a.Aperto()) {
            auto dic = RecordDelSet(LayoutAnagrafica);
            dic->Clear();
            dic->Field("D3TIPOREC").SetValue("A");
            auto* dichiarazione = Telematico() ? Telematico()->DatiDichiarazione(-1L) : nullptr;
            if (!dichiarazione) throw Errore(ErrOggettoMancante, "Nessuna dichiarazione corrente");
            dic->Field("D3COFI").SetValue(dichiarazione->RecordAnagrafico().Field("AUCODFI").Testo());
            if (LeggiPerChiave(*dic, a, 0)) {
                dic->Field("D3COFICO").SetValue(r.Field("C3COFI").Value());
                dic->Field("D3DICONG").SetValue("X");
                ImpostaFlagSezioni(*dic, "S");
                Scrivi(*dic);
            }
        }
    }
    // 5. The spouse's frontispiece completed by the 730's own engine.
    CompletaFrontespizio(r);
}

void cFnz730::RegioneDaProvincia(Record& r, const std::string& provincia, const std::string& campo) {
    ArchivioPasso a(ArchivioProvince, false);
    if (!a.Aperto()) return;
    ::Record prov;
    prov.Fields().Add("PROV", 0, 0, 2, 2, 0);
    prov.Fields().Add("REG", 1, 42, 2, 4, 0);
    prov.Field("PROV").SetValue(provincia);
    if (!LeggiPerChiave(prov, a, 0)) return;
    char testo[16];
    std::snprintf(testo, sizeof testo, "%02lld", prov.Field("REG").Intero());
    r.Field(campo).SetValue(std::string(testo));
}

std::string cFnz730::LeggiCodiceComune(Record& r, const std::string& mComune, const std::string& mProvincia) {
    const std::string nome = Adatta(r.Field(mComune).Testo(), 25);
    if (Spazi(nome).empty()) return {};
    const std::string provincia = Adatta(r.Field(mProvincia).Testo(), 2);
    std::string codice(4, '\0'), zero = "0";
    WsbLeggiComuneEX(25, 25, nome, provincia, codice, zero);
    return codice;
}

std::string cFnz730::LeggiCapComune730(Record& r, const std::string& mComune, const std::string& mProvincia) {
    const std::string nome = Adatta(r.Field(mComune).Testo(), 40);
    if (Spazi(nome).empty()) return {};
    const std::string provincia = Adatta(r.Field(mProvincia).Testo(), 2);
    const int lunghezza = r.Field(mComune).Length();
    std::string zero = "0", cap(5, '\0');
    WsbLeggiComuneEX(lunghezza, lunghezza, nome, provincia, zero, cap);
    return cap;
}

void cFnz730::CompletaFrontespizio(Record& r) {
    std::string buffer = r.buffer();
    WsbInitFD_730(buffer, 1);
    r.setBuffer(buffer);
}

// ---- withholding agent and intermediary ---------------------------------------------------------

void cFnz730::Quadro_Sostituto(Record& r) {
    ArchivioPasso a(ArchivioAnagrafica, true);
    if (!a.Aperto()) return;
    auto dic = RecordDelSet(LayoutAnagrafica);
    dic->Clear();
    dic->Field("D3TIPOREC").SetValue("A");
    auto* dichiarazione = Telematico() ? Telematico()->DatiDichiarazione(-1L) : nullptr;
    if (!dichiarazione) throw Errore(ErrOggettoMancante, "Nessuna dichiarazione corrente");
    dic->Field("D3COFI").SetValue(dichiarazione->CodiceFiscale());
    if (!LeggiPerChiave(*dic, a, 0) || !dic->Field("D3DIPNOSOS").IsEmpty()) return;
    dic->Field("D3FLAGSOSTIMP").SetValue("X");
    dic->Field("D3CODSOST").SetValue(r.Field("SOSCODICE").Value());
    dic->Field("D3SOSTCOFI").SetValue(r.Field("SOSTCOFI").Value());
    Scrivi(*dic);
}

void cFnz730::QuadroPRE(Record& r) {
    ArchivioPasso a(ArchivioIntermediari, true);
    if (!a.Aperto()) return;
    auto inter = RecordDelSet(LayoutIntermediari);
    inter->Clear();
    inter->Field("INTERTIPOREC").SetValue("A");
    inter->Field("INTERNELEM").SetValue(r.Field("PRECODICEINTERM").Value());
    if (!LeggiPerChiave(*inter, a, 0)) return;
    // 3. What the file carries replaces what the archive holds; an empty source keeps it.
    struct Copia {
        const char* sorgente;
        const char* destinazione;
    };
    constexpr Copia kCopie[] = {
        {"PRECODSEDEINTER", "INTERCODSED"}, {"PRENUMISCRCAF", "INTERISCALBO"},  {"PRERESPCAF", "INTERCODFISRESP"},
        {"PRED3CODUFF", "INTERCODUFF"},     {"PRED3COMUNUFF", "INTERCOMPER"},   {"PRED3PROVUFF", "INTERPROPER"},
        {"PRED3CAPUFF", "INTERCAPPER"},     {"PRED3INDIRUFF", "INTERINDPER"},   {"PRED3PRETELUFF", "INTERPRETEL"},
        {"PRED3TELUFF", "INTERTEL"},        {"PRED3PREFAXUFF", "INTERPREFAX"}, {"PRED3FAXUFF", "INTERFAX"},
    };
    for (const auto& c : kCopie)
        if (!r.Field(c.sorgente).IsEmpty()) inter->Field(c.destinazione).SetValue(r.Field(c.sorgente).Value());
    // 4. The intermediary in the register.
    if (!Spazi(r.Field("PREDENOMINTER").Testo()).empty()) {
        DatiUnica d;
        d.CodiceFiscaleSoggetto = inter->Field("INTERCODFIS").Testo();
        d.Cognome = r.Field("PREDENOMINTER").Testo();
        d.EMail = r.Field("PRED3EMAIL").Testo();
        d.IndirizzoDomicilio = r.Field("PRED3INDIRDOM").Testo();
        d.ComuneDomicilio = r.Field("PRED3COMUNDOM").Testo();
        d.ProvinciaDomicilio = r.Field("PRED3PROVDOM").Testo();
        d.CapDomicilio = r.Field("PRED3CAPDOM").Testo();
        d.TelefonoDomicilio = r.Field("PRED3PRETELDOM").Testo() + r.Field("PRED3TELDOM").Testo();
        d.Fax2 = r.Field("PRED3PREFAXDOM").Testo() + r.Field("PRED3FAXDOM").Testo();
        sbAggiornaUnica(d);
    }
    // 5. The intermediary's record stored.
    Scrivi(*inter);
}
