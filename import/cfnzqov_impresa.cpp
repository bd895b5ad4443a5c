// Business quadri RE, RF, RG and RD and the flat-rate quadri CM/LM of the individual return:
// exclusion codes cleaned, the main module marked and described from the activity tables, the
// second archive of the quadro given a record of the declarant, the quadro records of the RF and
// RG modules, the losses moved to self-employment, the regime and the coefficient codes.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "import/cfnz730_interno.h"
#include "import/cfnzqov.h"
#include "import/routine_interno.h"
#include "import/fnzsc_ritorno.h"
#include "import/testo.h"
#include "tables/attivita/attivita.h"
#include "records/records.h"
#include "ret/archivi_quadro.h"

using namespace fnzsc;
using cfnz730::RecordDelSet;

namespace {

constexpr const char* kDizionario = "740.dic";

// The number a leading-number parser reads from the text: blanks skipped, digits with at most
// one decimal point up to the first other character; 0 when the text starts with none.
double NumeroIniziale(const std::string& t) {
    std::string cifre;
    bool punto = false;
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == ' ') continue;
        if (c >= '0' && c <= '9')
            cifre += c;
        else if (c == '.' && !punto) {
            punto = true;
            cifre += c;
        } else
            break;
    }
    if (cifre.empty() || cifre == ".") return 0;
    const double n = std::strtod(cifre.c_str(), nullptr);
    return negativo ? -n : n;
}

// A code field rewritten as the number it starts with ("07" gives "7", "3A" gives "3"); an empty
// field stays empty.
void PulisciCodice(Record& r, const char* campo) {
    if (Vuoto(r, campo)) return;
    const double n = NumeroIniziale(Testo(r, campo));
    char testo[64];
    if (n == std::trunc(n) && std::fabs(n) < 1e15)
        std::snprintf(testo, sizeof testo, "%.0f", n);
    else {
        std::snprintf(testo, sizeof testo, "%.10g", n);
        for (char* c = testo; *c; ++c)
            if (*c == '.') *c = ',';
    }
    Imposta(r, campo, testo);
}

// The second archive of the quadro holds a record of the declarant: a new one when the archive
// stands on none (and the return is not closed), with PROCODIC for quadro RF.
void RecordSecondoArchivio(DescrittoreQuadro& q, Record* codicePerRF) {
    ArchivioQuadro* a0 = q.Archivi().Item(0);
    if (!a0 || !a0->Apri(3, 1, 1, 1)) return;
    ArchivioQuadro* a1 = q.Archivi().Item(1);
    if (!a1) return;
    a1->Impostazione = 1;
    if (!a1->Apri(3, 1, 1, 1)) return;
    const int16_t stato = a1->Stato();
    if (stato != ArchivioQuadro::StatoCorrente && stato != ArchivioQuadro::StatoChiusa) {
        a1->NuovoRecord();
        if (codicePerRF) importazione::ScriviValore(a1->Campo("PROCODIC"), codicePerRF->Field("QQCODICE").Value());
        a1->Scrivi();
    }
    a1->Chiudi();
}

// The activity description and study code of the main module.
void Attivita(Record& r, const char* codice, const char* flag, const char* studio, const char* descrizione,
              const char* annoStudio, const char* chiave, int anno) {
    std::int16_t ripristina = 0;
    attivita::fnCompletaAttivitaStudio(Testo(r, codice), r, flag, codice, "", static_cast<std::int16_t>(anno), chiave,
                                       studio, descrizione, annoStudio, ripristina);
}

// Quadri RF and RG: the quadro, its exclusion codes to clean and its main-module fields.
struct Modulo {
    const char* quadro;
    std::array<const char*, 2> esclusioni;  // nullptr: none
    const char* principale;  // "X" on the main module, blank on the others
    const char* codice;
    const char* flag;
    const char* studio;
    const char* descrizione;
    const char* annoStudio;
    const char* chiave;      // the activity table's quadro
    bool codicePerRF;        // the second archive's record takes the module's PROCODIC
};
constexpr Modulo kModuloRF = {.quadro = "740_RF1",
                              .esclusioni = {"QFCAUESC", "QFESCLUDISTUD"},
                              .principale = "QFMODPRINC",
                              .codice = "QFCOATTN07",
                              .flag = "QFCISONOSTUDI",
                              .studio = "QFSCSTSET07",
                              .descrizione = "QFDESATT07",
                              .annoStudio = "QFANNOSTUD07",
                              .chiave = "740_RF",
                              .codicePerRF = true};
constexpr Modulo kModuloRG = {.quadro = "740_RG1",
                              .esclusioni = {"QGESCLUSTUDI", nullptr},
                              .principale = "QGMODPRINC",
                              .codice = "QGCODATT07",
                              .flag = "QGCISONOSTUDI",
                              .studio = "QGCODICESTU07",
                              .descrizione = "QGDESCRATT07",
                              .annoStudio = "QGANNOSTUDIO07",
                              .chiave = "740_RG",
                              .codicePerRF = false};

// The exclusion codes cleaned; the first module is the main one, described from the activity
// tables; then the quadro's second archive gets its record of the declarant.
void QuadroImpresa(Record& r, const Modulo& m, const Contesto& c) {
    try {
        RitornoProprio rit(kDizionario, c.CodiceFiscale());
        if (!rit.Trovato()) return;
        DescrittoreQuadro* q = rit.Quadro(m.quadro);
        for (const char* e : m.esclusioni)
            if (e) PulisciCodice(r, e);
        if (UgualeNumero(r, "QUNUQUA", 1)) {
            Imposta(r, m.principale, "X");
            Attivita(r, m.codice, m.flag, m.studio, m.descrizione, m.annoStudio, m.chiave, c.AnnoFile());
        } else {
            r.Field(m.principale).SetRawValue(" ");
        }
        if (q) RecordSecondoArchivio(*q, m.codicePerRF ? &r : nullptr);
    } catch (const Errore&) {
        // the routine traps its own errors: what is set stays in the record, nothing is reported
    }
}

}  // namespace

void cFnzQOV::QuadroREQOV(Record& r) {
    try {
        PulisciCodice(r, "QECAUESC2");
        PulisciCodice(r, "QECAUESC3");
        RitornoProprio rit(kDizionario, Ctx().CodiceFiscale());
        DescrittoreQuadro* q = rit.Trovato() ? rit.Quadro("740_RE") : nullptr;
        if (q) RecordSecondoArchivio(*q, nullptr);
    } catch (const Errore&) {
        // ends quietly: what is set stays in the record
    }
}

void cFnzQOV::QuadroRF(Record& r) { QuadroImpresa(r, kModuloRF, Ctx()); }

void cFnzQOV::QuadroRG(Record& r) { QuadroImpresa(r, kModuloRG, Ctx()); }

namespace {

// The quadro record (section "1") of an RF or RG module: created with its flags when missing;
// for RF an existing one takes the module's state code again.
struct ModuloImpresa {
    const char* archivio;
    int layout;
    const char* campoModulo;
    const char* campoCf;
    const char* campoCodice;
    const char* stampa;
    const char* definitivo;
    const char* calcolo;
    const char* studi;
    bool statoEstero;
};

void RecordModulo(Record& r, const ModuloImpresa& m, long modulo) {
    ImpostaIntero(r, m.campoModulo, modulo);
    FileIsam file;
    file.Open(FileSottoRadice(m.archivio), 3, 1, 0);
    if (file.Handle() <= 0) {
        if (file.Handle() >= 0) file.Close();
        return;
    }
    auto chiave = [&](Record& q) {
        Imposta(q, "QQTR", "A");
        importazione::ScriviValore(q.Field("QQCOFI"), r.Field(m.campoCf).Value());
        Imposta(q, "QQTRSEZ", "1");
        importazione::ScriviValore(q.Field("QUNUQUA"), r.Field(m.campoModulo).Value());
    };
    auto q = RecordDelSet(m.layout);
    q->Attach(file);
    q->Clear();
    chiave(*q);
    if (q->Reposition(false) != 0) {
        q->Clear();
        chiave(*q);
        importazione::ScriviValore(q->Field("QQCODICE"), r.Field(m.campoCodice).Value());
        Imposta(*q, m.stampa, "N");
        Imposta(*q, m.definitivo, FlagDefinitivo());
        Imposta(*q, m.calcolo, "S");
        Imposta(*q, m.studi, "N");
        if (m.statoEstero) importazione::ScriviValore(q->Field("QFCODSTATEST"), r.Field("QFMCODSTATESTFF").Value());
        if (q->Save(1) != 0) throw Errore(q->Iserrno(), "Scrittura non riuscita");
    } else if (m.statoEstero) {
        importazione::ScriviValore(q->Field("QFCODSTATEST"), r.Field("QFMCODSTATESTFF").Value());
        if (q->Save(1) != 0) throw Errore(q->Iserrno(), "Scrittura non riuscita");
    }
    file.Close();
}

constexpr ModuloImpresa kModuloRFQuadro = {"\\diz4\\Qf", 19, "QFMUNUQUA", "QFMCOFI", "QFMCODIC", "QFSTAMSN",
                                           "QFDEFINI", "QFCALMAN", "QFCISONOSTUDI", true};
constexpr ModuloImpresa kModuloRGQuadro = {"\\diz4\\Qg", 20, "QGMUNUQUA", "QGMCOFI", "QGMCODIC", "QGSTAMSN",
                                           "QGDEFINI", "QGCALCMAN", "QGCISONOSTUDI", false};

void NumeraModulo(Record& r, const ModuloImpresa& m, const Contesto& c) {
    try {
        RecordModulo(r, m, c.Modulo());
    } catch (const Errore&) {
        // a module that cannot be numbered keeps the record as it is; nothing is reported
    }
}

}  // namespace

void cFnzQOV::sbQuadroRF_QOV_parte2(Record& r) { NumeraModulo(r, kModuloRFQuadro, Ctx()); }

void cFnzQOV::sbQuadroRG_QOV_parte2(Record& r) { NumeraModulo(r, kModuloRGQuadro, Ctx()); }

void cFnzQOV::QuadroRD(Record& r) {
    std::int16_t ripristina = 0;
    attivita::fnCompletaAttivitaStudio(Testo(r, "A1CODATT"), r, "", "", "", static_cast<std::int16_t>(Ctx().AnnoFile()),
                                       "740_RD", "", "A1DESATT", "", ripristina);
}

// ---- CM, LM and the losses --------------------------------------------------------------------

namespace {

// Quadro CM of the declarant's own return with its first archive open for update; nullptr when
// the declarant has no return, the dictionary no such quadro or the archive does not open.
DescrittoreQuadro* QuadroCMAperto(RitornoProprio& rit) {
    DescrittoreQuadro* q = rit.Trovato() ? rit.Quadro("740_CM") : nullptr;
    if (!q) return nullptr;
    ArchivioQuadro* a0 = q->Archivi().Item(0);
    if (!a0 || !a0->Apri(3, 1, 1, 1)) return nullptr;
    return q;
}

}  // namespace

void cFnzQOV::QuadroCMQOV(Record& r) {
    try {
        RitornoProprio rit(kDizionario, Ctx().CodiceFiscale());
        DescrittoreQuadro* q = QuadroCMAperto(rit);
        if (!q) return;
        ArchivioQuadro* a1 = q->Archivi().Item(1);
        if (!a1) return;
        a1->Impostazione = 1;
        if (!a1->Apri(3, 1, 1, 1)) return;
        // The record the second archive stands on gives way to one with the imported code.
        if (a1->Stato() == ArchivioQuadro::StatoCorrente) a1->Elimina();
        a1->NuovoRecord();
        importazione::ScriviValore(a1->Campo("QCMCODIC"), r.Field("QCMCODIC").Value());
        a1->Scrivi();
        a1->Chiudi();
    } catch (const Errore&) {
        // the second archive keeps its old record; the imported quadro is stored all the same
    }
}

void cFnzQOV::QuadroPERDQOV(Record& r) {
    struct Spostamento {
        const char* destinazione;
        const char* origine;
    };
    static constexpr Spostamento kPerdite[] = {
        {"QPERLAV_AUT_LM1", "QPERD_IMP_LM1"},   {"QPERLAV_AUTLM1B", "QPERPER_IMP_LM1"},
        {"QPERLAV_AUT_LM2", "QPERD_IMP_LM2"},   {"QPERLAV_AUTLM2B", "QPERPER_IMP_LM2"},
        {"QPERLAVAUT_LM2D", "QPERPERIMP_LM2D"}, {"QPERLAVAUT_LM2C", "QPERPERIMP_LM2C"},
        {"QPERLAV_AUT_LM4", "QPERD_IMP_LM4"},   {"QPERLAV_AUT_LM5", "QPERD_IMP_LM5"},
    };
    try {
        RitornoProprio rit(kDizionario, Ctx().CodiceFiscale());
        DescrittoreQuadro* q = QuadroCMAperto(rit);
        if (!q) return;
        ArchivioQuadro* a0 = q->Archivi().Item(0);
        a0->Impostazione = 1;
        if (!a0->Apri(3, 1, 1, 1)) return;
        const bool autonomo = a0->Campo("QCMFLAGAUT").Value().Testo() == "X" ||
                              a0->Campo("QCMFLAGAUT2").Value().Testo() == "X";
        a0->Chiudi();
        if (!autonomo) return;
        for (const auto& s : kPerdite) {
            Copia(r, s.origine, s.destinazione);
            Svuota(r, s.origine);
        }
    } catch (const Errore&) {
        // the losses stay where the import put them when the company record cannot be read
    }
}

void cFnzQOV::QuadroLM(Record& r) {
    try {
        RitornoProprio rit(kDizionario, Ctx().CodiceFiscale());
        DescrittoreQuadro* q = rit.Trovato() ? rit.Quadro("740_LM2") : nullptr;
        if (!q) return;
        ArchivioQuadro* a0 = q->Archivi().Item(0);
        const bool aperto = a0 && a0->Apri(1, 1, 1, 0);
        const bool attivita = !Vuoto(r, "QCMCOATT");
        if (aperto)
            Imposta(r, "QCMREGIME", attivita ? "3" : "2");
        else if (attivita)
            Imposta(r, "QCMREGIME", "1");
        // The archive is left as the open left it: the return object closes it when it goes.
    } catch (const Errore&) {
        // the regime stays as imported when the company record cannot be read
    }
}

void cFnzQOV::QuadroLM2(Record& r) {
    static constexpr int kCoefficienti[] = {40, 54, 62, 67, 78, 86};
    for (int i = 1; i <= 6; ++i) {
        const std::string campo = "QCMCOEFFREDD" + std::to_string(i);
        const double v = ValoreNumerico(r, campo);
        if (Vuoto(r, campo)) continue;
        for (int k = 0; k < 6; ++k)
            if (v == kCoefficienti[k]) {
                ImpostaIntero(r, campo, k + 1);
                break;
            }
    }
}
