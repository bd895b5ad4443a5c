// UC_RU_Eccedenze: one element of the excess credits by year of formation (section "E",
// "<model>_RU5"). The year of formation is chosen first and then locked; until a valid credit code
// is entered only the code is open.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <initializer_list>

#include "base/cp1252.h"
#include "base/errore.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/anni.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/riporto_ru.h"
#include "panels/credits/statoru.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ucrucrediti.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Lowest year of formation for the combo list, for Vecchio and for the loop in TotaleSezione, so a
// change here moves all three together. The caption "Totale eccedenze da 2008 a ..." and the years
// in kRegoleNonCoincidenti are written out separately and do not follow it.
constexpr int PrimoAnnoEccedenza = 2008;


// The rules of nAnnoNonCoincidente by code and year of formation.
struct RegolaNonCoincidente {
    // The codes that share one rule. The condition on the year of formation is read as confronto
    // against anno: FinoA holds up to and including anno, DaIn from anno onwards, Uguale for that
    // year alone. When it holds, valore is the number of extra years.
    std::initializer_list<const char*> codici;
    int anno;
    enum { FinoA, DaIn, Uguale } confronto;
    int valore;
};
// Each code appears in a single row, so the order of the rows does not matter now. If a code were
// given a second row, fnAnniNonCoincidenti would take the first one whose condition holds. Rows
// with valore 0 are not idle: they replace the catalogue's number with no extra years.
const RegolaNonCoincidente kRegoleNonCoincidenti[] = {
    {{"02", "05", "50"}, 2013, RegolaNonCoincidente::FinoA, 1},
    {{"04", "06", "38", "51", "63"}, 2008, RegolaNonCoincidente::FinoA, 1},
    {{"10", "11", "12", "13"}, 2009, RegolaNonCoincidente::DaIn, 1},
    {{"53", "54", "55"}, 2009, RegolaNonCoincidente::FinoA, 1},
    {{"75"}, 2010, RegolaNonCoincidente::Uguale, 1},
    {{"D1", "L2"}, 2021, RegolaNonCoincidente::FinoA, 1},
    {{"17"}, 2022, RegolaNonCoincidente::FinoA, 0},
    {{"24", "64", "65"}, 2008, RegolaNonCoincidente::FinoA, 0},
    {{"A6"}, 2016, RegolaNonCoincidente::FinoA, 0},
};

// Reads an amount leniently: an empty value and one whose conversion raises Errore both count as
// 0. The argument is evaluated before the try begins, so an error raised by the call that produces
// the value is not caught here.
double Numero(const Variante& v) {
    try {
        return v.EVuoto() ? 0.0 : v.Doppio();
    } catch (const Errore&) {
        return 0.0;
    }
}

}  // namespace

// A matching code is not enough, the year must satisfy the rule too; otherwise the search goes on
// and ends with the catalogue's own number. Code "53" formed in 2009 gives 1 from the table, while
// "53" formed in 2010 meets no rule and gets k.nAnnoNonCoincidente.
int UC_RU_Eccedenze::fnAnniNonCoincidenti(const cCodiceCredito& k, int nAnnoEccedenza) {
    for (const auto& r : kRegoleNonCoincidenti) {
        if (!fnTraCodiciRU(k.sCodiceCredito, r.codici)) continue;
        const bool vale = r.confronto == RegolaNonCoincidente::FinoA  ? nAnnoEccedenza <= r.anno
                          : r.confronto == RegolaNonCoincidente::DaIn ? nAnnoEccedenza >= r.anno
                                                                       : nAnnoEccedenza == r.anno;
        if (vale) return r.valore;
    }
    return k.nAnnoNonCoincidente;
}

UC_RU_Eccedenze::UC_RU_Eccedenze() {
    DimensioniCorpo(10560, 4170);
    QWidget* c = Corpo();
    // The slots are sized before any control is made because the inputs are stored out of index
    // order, input_[2] before input_[1]. The indexes are relied on elsewhere: 0 is the credit code
    // in ControlloCambiato, 3 and 4 are the amounts whose help topics sbAggiornaTotaliEccedenze
    // changes.
    input_.resize(5, nullptr);
    display_.resize(3, nullptr);
    anno_ = NuovoCombo(c, 1, "RU3ANNOECC", QString(), 225, 855, 2310, 540, QStringLiteral("Anno eccedenza"));
    anno_->setKelHelp(QStringLiteral("10"));
    input_[0] = NuovoInput(c, 0, "RU3CODCRED", 225, 1605, 1380, 540, QStringLiteral("Codice Credito"));
    input_[0]->setKelHelp(QStringLiteral("0"));
    input_[0]->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    descrizione_ = NuovoDisplay(c, 1, "RU3DESCSEZ", 1845, 1605, 4890, 540, QStringLiteral("Descrizione"));
    input_[2] = NuovoInput(c, 2, "RU3CODTRIBUTO", 6945, 1605, 780, 540, QStringLiteral("Tributo"), 101);
    input_[2]->setKelAzioni(QStringLiteral("F5;Lista codice tributo;F5;True|"));
    input_[1] = NuovoInput(c, 1, "RU3ANNORIF", 225, 2385, 1335, 540, QStringLiteral("Anno di riferimento"));
    input_[1]->setKelHelp(QStringLiteral("11"));
    input_[3] = NuovoInput(c, 3, "RU3IMPRICEVUTO", 1900, 2385, 1650, 540, QStringLiteral("Ammontare eccedente"));
    input_[3]->setKelHelp(QStringLiteral("13"));
    input_[4] = NuovoInput(c, 4, "RU3CREDUTIL", 3885, 2385, 1860, 540, QStringLiteral("Credito utilizzato nel AAAA"));
    input_[4]->setKelHelp(QStringLiteral("12"));
    display_[2] = NuovoDisplay(c, 2, "RU3CREDRES", 6030, 2385, 1695, 540, QStringLiteral("Residui al 31/12/AAAA"));
    QGroupBox* frame2 = NuovoRiquadro(c, QString(), 120, 3000, 10320, 1095);
    label1_ = NuovaLabel(frame2, QStringLiteral("Totale sezione"), 120, 330, 4200, 255);
    NuovaLabel(frame2, QStringLiteral("ex art. 29 L. 388/2000"), 4400, 330, 4000, 255);
    display_[1] = NuovoDisplay(frame2, 1, "RU3TOTALE1", 8520, 225, 1695, 315);
    label2_ = NuovaLabel(frame2, QStringLiteral("Totale eccedenze"), 120, 810, 4200, 255);
    NuovaLabel(frame2, QStringLiteral("ex art. 29 L. 388/2000"), 4400, 810, 4000, 255);
    display_[0] = NuovoDisplay(frame2, 0, "RU3TOTALE2", 8520, 705, 1695, 315);

}


KelDisplay* UC_RU_Eccedenze::KelDisplay(int i) const {
    return i >= 0 && i < static_cast<int>(display_.size()) ? display_[static_cast<std::size_t>(i)] : nullptr;
}

// A year of formation two or more years before the tax year (from 2008): its amount is the
// residual at the end of the previous year.
bool UC_RU_Eccedenze::Vecchio(int anno) const { return anno >= PrimoAnnoEccedenza && anno <= nAnnoImpostaRU - 2; }

// Pairs of code and year that are refused although the catalogue's range of years may admit them.
// Some depend on the model of the return. The lista flag adds one more exclusion, code "63" with
// 2009 for two models, which applies to the list offered but not to a typed code.
bool UC_RU_Eccedenze::CoppiaEsclusa(const std::string& codice, int anno, bool lista) const {
    const short m = fnIndiceModello(Dichiarazione());
    if (codice == "30" && (anno == 2010 || anno == 2011 || anno == 2015)) return true;
    if ((codice == "51" || codice == "48") && anno == 2009 && m == ModelloSC) return true;
    if (codice == "48" && anno == 2009 && m == ModelloSCE) return true;
    return lista && codice == "63" && anno == 2009 && (m == ModelloPF || m == ModelloSP);
}

void UC_RU_Eccedenze::sbCaricaAnniEccedenza() {
    QString lista;
    // The tax year itself is included. Each entry repeats the year on both sides of the semicolon,
    // so the list starts "2008;2008|2009;2009|".
    for (int a = PrimoAnnoEccedenza; a <= nAnnoImpostaRU; ++a) lista += QStringLiteral("%1;%1|").arg(a);
    anno_->setLista(lista);
}

// ---- loading, enabling, totals -----------------------------------------------------------------

void UC_RU_Eccedenze::sbDopoLettura() {
    if (statoRecord_ == 1) sbAggiornaTotaliEccedenze();
    // The catalogue row has to be set before sbAbilitaCampiEccedenze runs below, since that method
    // decides from it which fields open. With a null row it also empties the fields other than the
    // year and the code.
    m_oCodiceCredito = Vuoto("RU3CODCRED") ? nullptr : fnRigaCatalogoRU(Testo("RU3CODCRED"));
    AggiornaPadre(false);
    // The totals written above are derived values, so the mark is cleared to keep a mere reading
    // from counting as an edit.
    m_oRecord->setChanged(false);
    sbAbilitaCampiEccedenze();
    sbAggiornaAnniCaption(Dichiarazione(), this, true, "AAAA", 0);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// The tests run from the most general to the most specific: the year first, then whether a year
// exists, then whether a valid code exists, and only then the rules of single fields. The year is
// handled before the branch that clears values, so an invalid code never erases it.
void UC_RU_Eccedenze::sbAbilitaCampiEccedenze() {
    if (!m_oRecord) return;
    const bool annoVuoto = Vuoto("RU3ANNOECC");
    const long anno = m_oRecord->Field("RU3ANNOECC").Intero();
    for (auto* c : ControlliAbilitabili()) {
        try {
            const std::string m = c->KelMacro();
            if (m == "RU3ANNOECC") c->setEnabled(annoVuoto);  // the year, once chosen, is locked
            else if (annoVuoto) c->setEnabled(false);
            else if (!m_oCodiceCredito) {
                const bool codice = m == "RU3CODCRED";
                c->setEnabled(codice);
                if (!codice) c->setKelValue(QString());
            } else if (m == "RU3CODTRIBUTO") {
                // The tax code is open only when the catalogue does not fix one. A catalogue value
                // such as 6800 is written by ControlloCambiato and stays locked, while a value of
                // 0 leaves the field to the user.
                c->setEnabled(m_oCodiceCredito->nCodiceTributo < 1000);
            } else if (m == "RU3CREDUTIL") {
                // For an excess formed in the tax year itself the used amount stays closed, in
                // step with fnDopoCaseEccedenze, which does not work out the residual for that
                // year.
                c->setEnabled(anno != nAnnoImpostaRU);
            } else {
                c->setEnabled(true);
            }
        } catch (...) {
            // a control that cannot be set keeps its state
        }
    }
}

// Starts from the received amount of the element on screen and passes the running total through
// fnRigheSezione3RU, so each call continues from the result of the one before. With tax year 2023,
// an element of 2019 runs through 2008 to 2021 in one total, whereas one of 2022 makes a single
// call for 2022.
void UC_RU_Eccedenze::TotaleSezione() {
    const int A = static_cast<int>(m_oRecord->Field("RU3ANNOECC").Intero());
    const std::string cf = Testo("QQCOFI");
    const int modulo = static_cast<int>(m_oRecord->Field("QUNUQUA").Intero());
    double totale = m_oRecord->Field("RU3IMPRICEVUTO").Numero();
    if (Vecchio(A)) {
        for (int i = PrimoAnnoEccedenza; i <= nAnnoImpostaRU - 2; ++i)
            totale = Numero(fnRigheSezione3RU(cf, Dichiarazione(), 0, modulo, totale, i, 0, ""));
    } else {
        totale = Numero(fnRigheSezione3RU(cf, Dichiarazione(), 0, modulo, totale, A, 0, ""));
    }
    m_oRecord->Field("RU3TOTALE1").SetValue(totale);
}

// Brings the year-dependent texts, help topics and both totals in line with the year of formation.
// It is called after reading and after a year is chosen. Without a year it returns early, and
// neither total field is written.
void UC_RU_Eccedenze::sbAggiornaTotaliEccedenze() {
    const int Y = nAnnoImpostaRU;
    const std::string residuo = "Residuo al 31/12/" + std::to_string(Y - 1);
    // 1. no year yet: the plain captions
    if (Vuoto("RU3ANNOECC")) {
        label2_->setText(QStringLiteral("Totale eccedenze"));
        ImpostaDidascalia(input_[3], QString::fromStdString(residuo));
        return;
    }
    const int A = static_cast<int>(m_oRecord->Field("RU3ANNOECC").Intero());
    const bool vecchio = Vecchio(A);
    // 2. the total's caption by the year
    label2_->setText(vecchio ? QStringLiteral("Totale eccedenze da 2008 a %1").arg(Y - 2)
                             : QStringLiteral("Totale eccedenze %1").arg(A));
    // 3. the captions and help topics of the amounts by the year
    if (vecchio) {
        ImpostaDidascalia(input_[3], QString::fromStdString(residuo));
        input_[3]->setKelHelp(QStringLiteral("0"));
        input_[4]->setKelHelp(QStringLiteral("12"));
    } else if (A == Y - 1) {
        ImpostaDidascalia(input_[3], QStringLiteral("Ammontare eccedente"));
        input_[3]->setKelHelp(QStringLiteral("13"));
        input_[4]->setKelHelp(QStringLiteral("15"));
    } else if (A == Y) {
        ImpostaDidascalia(input_[3], QStringLiteral("Ammontare eccedente"));
        // The help of the used amount is not set in this case, because sbAbilitaCampiEccedenze
        // keeps that input closed for the tax year.
        input_[3]->setKelHelp(QStringLiteral("13"));
    }
    // 4. the section's total
    TotaleSezione();
    // 5. the excess total of the manager's section VI
    const char* campo = vecchio ? "RU6ANNOPRECUI1" : (A == Y - 1 ? "RU6ANNOPRECUI2" : "RU6ANNOPRECECC");
    // The source field follows the same grouping as the captions. With tax year 2023, 2020 takes
    // RU6ANNOPRECUI1, 2022 takes RU6ANNOPRECUI2 and 2023 takes RU6ANNOPRECECC. If there is no
    // manager record the total shown is 0.
    m_oRecord->Field("RU3TOTALE2").SetValue(oRecordQuadroRU ? oRecordQuadroRU->Field(campo).Numero() : 0.0);
}

// ---- changes -------------------------------------------------------------------------------------

short UC_RU_Eccedenze::fnDopoCaseEccedenze(short nCase, const std::string& sMacro) {
    // 1. the tax code's own after-field step
    const short r = sMacro == "RU3CODTRIBUTO" ? fnDopoCaseSezione1RU(*m_oRecord, nCase, sMacro, nullptr, Dichiarazione()) : 0;
    // 2. the residual (the tax year's own is not worked out here)
    if (m_oRecord->Field("RU3ANNOECC").Intero() != nAnnoImpostaRU)
        m_oRecord->Field("RU3CREDRES").SetValue(
            std::max(0.0, m_oRecord->Field("RU3IMPRICEVUTO").Numero() - m_oRecord->Field("RU3CREDUTIL").Numero()));
    // 3. the section's total after a received amount
    if (sMacro == "RU3IMPRICEVUTO") TotaleSezione();
    // 4.-5. the parent told, the fields enabled again
    AggiornaPadre(true);
    sbAbilitaCampiEccedenze();
    // Only the tax code's own step can give a value other than 0, and ControlloCambiato turns it
    // into a refusal of the change. The residual, the parent and the enabling have been brought up
    // to date by then in either case.
    return r;
}

// The year and the credit code have checks of their own; any other control goes straight to
// fnDopoCaseEccedenze. That common step is skipped once Cancel is set, so a refused value does not
// reach the totals or the parent through it.
void UC_RU_Eccedenze::ControlloCambiato(KelControlloBase& c, bool& Cancel) {
    const int Y = nAnnoImpostaRU;
    if (&c == anno_) {
        if (statoRecord_ == 0) {
            // An element of the tax year needs the manager's RU6ANNOPRECECC to be filled in. A
            // missing manager record counts as an empty field, so the year is refused in that case
            // too. Earlier years do not depend on it.
            const bool rigo515Vuoto = !oRecordQuadroRU || oRecordQuadroRU->Field("RU6ANNOPRECECC").IsEmpty();
            const bool vuoto = Vuoto("RU3ANNOECC");
            const long A = m_oRecord->Field("RU3ANNOECC").Intero();
            if (!vuoto && (A != Y || !rigo515Vuoto)) sbAggiornaTotaliEccedenze();
            if (!vuoto && A == Y && rigo515Vuoto) {
                suite::MostraMessaggio("Non è possibile inserire elementi aventi anno di formazione eccedenza impostati col valore " +
                                           std::to_string(Y) + " in quanto il rigo RU515 non risulta compilato.",
                                       suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloAttenzioneRU);
                Cancel = true;
            }
            m_oRecord->setChanged(false);
        }
        if (!Cancel) Cancel = fnDopoCaseEccedenze(static_cast<short>(c.KelCase()), c.KelMacro()) != 0;
        return;
    }
    // The index alone would not identify the credit code, because the display of RU3TOTALE2 is
    // also created with index 0. The type name is therefore tested as well.
    if (NomeTipo(&c) == "KelInput" && c.Index() == 0) {
        // Used as "return Rifiuta()", so a refusal also leaves the handler and the common step at
        // its end is not run.
        auto Rifiuta = [&] {
            m_oRecord->setChanged(false);
            Cancel = true;
        };
        if (Vuoto("RU3CODCRED")) return Rifiuta();
        m_oCodiceCredito = fnRigaCatalogoRU(Testo("RU3CODCRED"));
        if (!m_oCodiceCredito) {
            AvvisoCodiceNonValido();
            return Rifiuta();
        }
        const cCodiceCredito& k = *m_oCodiceCredito;
        // The field takes the code as the catalogue spells it, whatever form was typed. The
        // description is converted to code page 1252 before it goes into the record.
        m_oRecord->Field("RU3CODCRED").SetValue(k.sCodiceCredito);
        m_oRecord->Field("RU3DESCSEZ").SetValue(suite::Utf8ToCp1252(k.sDescrizioneCredito));
        const int A = static_cast<int>(m_oRecord->Field("RU3ANNOECC").Intero());
        // Both ends of the catalogue's range are valid years. With a range of 2010 to 2020, years
        // 2010 and 2020 pass and 2021 is refused. On refusal the current row is dropped, so the
        // enabling treats the element as having no code.
        if (A < k.nAnnoInizioEccedenza || A > k.nAnnoFineEccedenza || CoppiaEsclusa(k.sCodiceCredito, A, false)) {
            AvvisoCodiceNonValido();
            m_oCodiceCredito = nullptr;
            return Rifiuta();
        }
        // Writing an empty text matters when the code changes: a tax code fixed by the previous
        // credit would otherwise remain in a field that is now the user's to fill in.
        m_oRecord->Field("RU3CODTRIBUTO").SetValue(k.nCodiceTributo <= 1000 ? std::string() : std::to_string(k.nCodiceTributo));
    }
    if (!Cancel) Cancel = fnDopoCaseEccedenze(static_cast<short>(c.KelCase()), c.KelMacro()) != 0;
}

// ---- lists -------------------------------------------------------------------------------------

void UC_RU_Eccedenze::sbListaCodiciCredito() {
    const int A = static_cast<int>(m_oRecord->Field("RU3ANNOECC").Intero());
    std::vector<std::string> righe;
    if (oCatalogoCrediti)
        for (const auto& k : *oCatalogoCrediti)
            if (k->nAnnoInizioEccedenza <= A && A <= k->nAnnoFineEccedenza && !CoppiaEsclusa(k->sCodiceCredito, A, true))
                righe.push_back(k->sCodiceCredito + "|" + k->sDescrizioneCredito);
    ListaInInput(QStringLiteral("Lista codici credito"), righe, input_[0]);
}

// ---- checks ------------------------------------------------------------------------------------

void UC_RU_Eccedenze::sbControlliEccedenze(Record& r) {
    Log* log = LogMessaggi();
    if (!log) return;
    const int Y = nAnnoImpostaRU;
    auto Msg = [&](const char* campo, const std::string& testo, int livello) {
        log->AddMessaggio(livello, QString::fromStdString(testo), QString::fromLatin1(campo));
    };
    // 1. the credit code is required
    if (r.Field("RU3CODCRED").IsEmpty()) {
        Msg("RU3CODCRED", "Il campo Codice credito è obbligatorio", 2);
        return;
    }
    // 2. the code's catalogue row and the year
    const std::shared_ptr<cCodiceCredito> riga = fnRigaCatalogoRU(r.Field("RU3CODCRED").Testo());
    const int A = static_cast<int>(r.Field("RU3ANNOECC").Intero());
    // 3.-5. the tax code, the amount and the reference year are required
    if (r.Field("RU3CODTRIBUTO").IsEmpty()) Msg("RU3CODTRIBUTO", "Il campo Codice tributo è obbligatorio", 2);
    if (r.Field("RU3IMPRICEVUTO").IsEmpty())
        Msg("RU3IMPRICEVUTO",
            Vecchio(A) ? "Il campo Residuo al 31/12/" + std::to_string(Y - 1) + " è obbligatorio"
                       : std::string("Il campo Ammontare eccedente è obbligatorio"),
            2);
    if (r.Field("RU3ANNORIF").IsEmpty()) Msg("RU3ANNORIF", "Il campo Anno di riferimento è obbligatorio", 2);
    // A code the catalogue does not hold has no years to be judged by.
    if (!riga) return;
    const cCodiceCredito& k = *riga;
    const std::string& c = k.sCodiceCredito;
    // 6. the years a non-calendar tax period adds, worked out here: the catalogue row stays as it is
    const bool F = fnPeriodoNonCoincidenteRU(Dichiarazione(), fnIndiceModello(Dichiarazione()));
    const int D = F ? fnAnniNonCoincidenti(k, A) : 0;
    // 7. a code of next year only for a non-calendar tax period
    if (k.nAnnoInizio == Y + 1 && !F) {
        Msg("RU3ANNORIF",
            "Il codice credito inserito può essere compilato solo dai contribuenti con periodo d'imposta non "
            "coincidente con anno solare",
            1);
        return;
    }
    // 8. the reference year within the code's years
    const long rif = r.Field("RU3ANNORIF").Intero();
    // The extra years widen only the upper limits. With a year of formation 2010 and D equal to 1,
    // a reference year of 2011 can pass and 2012 cannot, while the code's first year stays the
    // lower limit. The remaining conditions are exceptions for single codes, and however many
    // hold, one message is written.
    if (rif > A + D || rif < k.nAnnoInizio || rif > k.nAnnoFine + D || (c == "51" && rif == 2009) ||
        (c == "A6" && A == 2021 && rif <= 2019) || (c == "A6" && rif == 2019) ||
        ((c == "06" || c == "17") && A == 2022 && rif == 2022) || (c == "38" && rif >= 2019))
        Msg("RU3ANNORIF", "L\u2019anno inserito non è congruente con il codice credito", 1);
}

}  // namespace PANNELLI_NS
