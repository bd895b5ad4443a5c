/*
 * Builds the entry form for one tax credit, rows RU1 to RU12 with the part usable in F24, and
 * takes its element from reading through editing to saving. After a read, the credit code is
 * looked up in the catalogue and kept in oCodiceCorrente, which decides what is enabled,
 * calculated and allowed to be saved. A change to a field goes through one common step that
 * recalculates, tells the parent and enables the fields again. Saving writes the element first,
 * then its linked records, and only then the F24 rows, the totals and the accounting update, which
 * compares the element with the copy kept when it was read.
 */
#include "ucrusezione1.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include "base/cp1252.h"
#include "base/errore.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/anni.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/credits/abilita.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/controlli_ru.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/scrittura_ru.h"
#include "panels/credits/statoru.h"
#include "panels/credits/totali_ru150.h"
#include "ret/dichiarazione.h"
#include "services/kelrd6qrx02.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

constexpr const char* MessaggioSenzaCodice =
    "Indicare il codice credito: un elemento senza codice credito non può essere salvato.";

// Looks a control up by index and gives null when there is none. It uses find because operator[]
// would add an empty entry for an unknown index, and could not be called on the const maps of the
// accessors.
template <typename M>
auto Trova(const M& m, int i) -> typename M::mapped_type {
    auto it = m.find(i);
    return it == m.end() ? nullptr : it->second;
}

// The F24 tax code of the accounting update of a capital-goods credit; 0 for any other code.
std::int32_t TributoBeniStrumentali(const std::string& codice) {
    if (codice == "L3") return 6935;
    if (codice == "2L") return 6936;
    if (codice == "3L") return 6937;
    return 0;
}

}  // namespace

// ---- form ----------------------------------------------------------------------------------------

UC_RU_Sezione1::UC_RU_Sezione1() {
    CostruisciForm();
    CollegaPulsanti();
    // The methods are registered by name and take their arguments by position, so the order used
    // in these lambdas is part of the contract with the callers. The lambdas capture this and are
    // valid only while the form exists.
    RegistraMetodo("ControllaCancellazione", [this](Argomenti& a) {
        return ControllaCancellazione(Argomento(a, 0).Testo());
    });
    RegistraMetodo("DisattivazioneSezI", [this](Argomenti& a) {
        auto d = Argomento(a, 2).RiferimentoCome<OggettoDichiarazioneRU>();
        // The third argument wraps the return in an object. If it holds no such object, the method
        // is called with a null return.
        DisattivazioneSezI(Argomento(a, 0).Testo(), Argomento(a, 1).Testo(), d ? d->oDichiarazione : nullptr,
                           Argomento(a, 3).Testo());
        return Variante();
    });
    RegistraControllaDisattivazione();
}

// Makes the parts of one row and files them under the same index i in the maps. Parts are
// optional: a null numero makes no row number, an empty descrizione no label, and a negative
// leftProsp no button. The input is always made.
void UC_RU_Sezione1::Riga(QWidget* padre, int i, const char* numero, int topNumero, const QString& descrizione,
                          int leftDesc, int topDesc, int widthDesc, const std::string& macro, int left, int top,
                          int width, int height, int caso, int leftProsp, int topProsp, const QString& caption) {
    if (numero) {
        KelLabel* n = NuovaEtichetta(padre, QString::fromLatin1(numero), nullptr, 150, topNumero, i == 12 ? 780 : 1065,
                                     i == 12 ? 195 : 225);
        QFont f = n->font();
        f.setBold(true);
        n->setFont(f);
        // The number of row RU1 is filed under 1 although its input has index 0, so LblNumRiga(1)
        // goes with KelInput(0). For the other rows made here the two indexes are equal.
        numRiga_[i == 0 ? 1 : i] = n;
    }
    KelLabel* d = nullptr;
    if (!descrizione.isEmpty()) {
        const bool alta = i == 2 || i == 3 || i == 10 || i == 11;
        d = NuovaEtichetta(padre, descrizione, nullptr, leftDesc, topDesc, widthDesc, alta ? 225 : 195);
        descRiga_[i] = d;
    }
    suite::ui::KelInput* in = NuovoInput(padre, i, macro, left, top, width, height, caption, caso);
    input_[i] = in;
    // The label can be tied to its input only now, since the input is created after it.
    if (d) d->setKelControl(in);
    if (leftProsp >= 0) {
        QPushButton* b = NuovoPulsante(padre, QStringLiteral("..."), leftProsp, topProsp, 360, 315);
        // The button stays on its input's row when a frame's title moved the row down.
        if (const int giu = in->property("spostamentoRiquadro").toInt(); giu > 0) {
            b->setProperty("spostamentoRiquadro", giu);
            b->move(b->x(), b->y() + giu);
        }
        // The button never takes the keyboard focus, so a click on it does not by itself make the
        // input being edited lose focus.
        b->setFocusPolicy(Qt::NoFocus);
        prosp_[i] = b;
    }
}

// A small grey column number. Indexes 1 to 4 hold the two-character captions such as "B2" and get
// twice the width of the single digits.
void UC_RU_Sezione1::Colonna(QWidget* padre, int i, const QString& testo, int left, int top) {
    QLabel* l = NuovaLabel(padre, testo, left, top, i >= 1 && i <= 4 ? 240 : 120, 195);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    l->setPalette(p);
    colonna_[i] = l;
}

void UC_RU_Sezione1::CostruisciForm() {
    DimensioniCorpo(10560, 10575);
    QWidget* c = Corpo();
    Colloca(SectionTitler1, 0, 0, 405, 450);

    check_[2] = NuovoCheck(c, 2, "RU1BENNINT", QStringLiteral("Abilita gestione beni non interconnessi"), 8115, 960,
                           2340, 375, 0);
    Riga(c, 0, "RU1", 1080, {}, 0, 0, 0, "RU1CODCRED", 1230, 795, 1380, 540, 0, -1, 0, QStringLiteral("Codice Credito"));
    input_[0]->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    // The filter goes on the inner editor because that is the widget which receives the focus
    // events; eventFilter compares its sender with this same editor.
    input_[0]->Editor()->installEventFilter(this);
    display_ = NuovoDisplay(c, 1, "RU1DESCSEZ", 2985, 795, 4890, 540);
    Riga(c, 2, "RU2", 1560, QStringLiteral("Credito d'imposta residuo della precedente dichiarazione"), 1230, 1560, 7395,
         "RU1RESPREC", 8625, 1470, 1845, 315, 0, 8100, 1470);
    Riga(c, 3, "RU3", 2055, QStringLiteral("Credito d'imposta ricevuto"), 1230, 2055, 7395, "RU1TUIR", 8625, 1965, 1845,
         315, 7001, 8100, 1965);

    // RU5: credit due, column 3 and its parts.
    Frame2 = NuovoRiquadro(c, QStringLiteral("Credito d'imposta spettante"), 0, 2400, 10560, 1320);
    Riga(Frame2, 5, "RU5", 0, {}, 0, 0, 0, "RU1CREDSPETT", 8625, 855, 1845, 315, 0, 8100, 855);
    const struct {
        int i;
        const char* campo;
        int left, top;
    } parti[] = {{51, "RU1CREDSPETTCU1", 1185, 390}, {52, "RU1CREDSPETTCU2", 3570, 405},
                 {53, "RU1CREDSPETTCU3", 5910, 405}, {54, "RU1CREDSPETTCU4", 1185, 855},
                 {55, "RU1CREDSPETTCU5", 3570, 855}, {56, "RU1CREDSPETTCU6", 5910, 855}};
    // The six parts have neither number, description nor button, only an input inside the frame.
    for (const auto& p : parti) Riga(Frame2, p.i, nullptr, 0, {}, 0, 0, 0, p.campo, p.left, p.top, 1845, 315, 0, -1, 0);
    Colonna(Frame2, 51, QStringLiteral("1"), 945, 405);
    Colonna(Frame2, 52, QStringLiteral("2"), 3330, 405);
    // The index of a column label is not always that of the input beside it. Label 53, the "3",
    // stands next to the total RU1CREDSPETT, which is input 5, while input 53 has the label "B2",
    // filed under 1. Code that hides or moves a column must pair them by position.
    Colonna(Frame2, 53, QStringLiteral("3"), 8490, 855);
    Colonna(Frame2, 1, QStringLiteral("B2"), 5655, 405);
    Colonna(Frame2, 2, QStringLiteral("D2"), 3330, 855);
    Colonna(Frame2, 3, QStringLiteral("C2"), 945, 855);
    Colonna(Frame2, 4, QStringLiteral("E2"), 5655, 855);

    // RU6: credit used in compensation.
    Frame1_4 = NuovoRiquadro(c, QStringLiteral("Credito utilizzato in compensazione"), 0, 3810, 10560, 915);
    // RU6 and RU7 name a whole frame and not a single input, so their numbers are made directly
    // and filed under 6 and 7. There is no input with either index: the inputs of these rows are
    // 61 and 62, and 71 to 77.
    numRiga_[6] = NuovaEtichetta(Frame1_4, QStringLiteral("RU6"), nullptr, 150, -15, 1065, 225);
    Riga(Frame1_4, 61, nullptr, 0, {}, 0, 0, 0, "RU1UTIOLD", 6510, 195, 1845, 540, 7001, -1, 0,
         QStringLiteral("Nel periodo d'imposta"));
    Riga(Frame1_4, 62, nullptr, 0, {}, 0, 0, 0, "RU1UTINEW", 8625, 195, 1845, 540, 7001, -1, 0,
         QStringLiteral("Utilizzato nel AAAA+1"));
    cmdCrediti_ = NuovoPulsante(Frame1_4, QStringLiteral("Ripresa da F24"), 4245, 420, 2115, 315);

    // RU7: credit used for other taxes.
    Frame1_7 = NuovoRiquadro(c, QStringLiteral("Credito utilizzato ai fini"), 0, 4830, 10560, 1695);
    numRiga_[7] = NuovaEtichetta(Frame1_7, QStringLiteral("RU7"), nullptr, 150, -15, 1065, 225);
    const struct {
        int i;
        const char* campo;
        const char* caption;
        int left, top, caso, leftP, topP;
        const char* col;
        int leftC, topC;
    } usi[] = {
        {71, "RU1RITENUTE", "Ritenute", 945, 195, 0, 420, 405, "1", 825, 420},
        {72, "RU1IVAACC", "IVA (Periodici e acconto)", 4875, 195, 0, 4350, 405, "2", 4740, 405},
        {73, "RU1IVA", "IVA (Saldo)", 8625, 195, 0, 8100, 405, "3", 8490, 405},
        {74, "RU1IRPEFACC", "IRES ( Acconti )", 960, 885, 7000, 420, 1095, "4", 825, 1095},
        {75, "RU1IRPEF", "IRES ( Saldo )", 3720, 885, 7000, 3195, 1095, "5", 3585, 1110},
        {76, "RU1IMPSOS", "Imposta sostitutiva", 6180, 885, 7000, -1, 0, "6", 6045, 1095},
        {77, "RU1IRAP", "IRAP", 8625, 885, 7000, -1, 0, "7", 8490, 1125},
    };
    // Each table row gives an input and its column number under the same index. The entries with
    // -1 as the button's left position, 76 and 77, get no button.
    for (const auto& u : usi) {
        Riga(Frame1_7, u.i, nullptr, 0, {}, 0, 0, 0, u.campo, u.left, u.top, 1845, 540, u.caso, u.leftP, u.topP,
             QString::fromUtf8(u.caption));
        Colonna(Frame1_7, u.i, QString::fromLatin1(u.col), u.leftC, u.topC);
    }

    Riga(c, 8, "RU8", 6690, QStringLiteral("Credito d'imposta riversato"), 1230, 6720, 7395, "RU1RIVER", 8625, 6600,
         1845, 315, 0, 8100, 6600);
    Riga(c, 91, "RU9", 7125, QStringLiteral("Credito ceduto ai sensi dell'art. 1260 c.c."), 1230, 7155, 7395,
         "RU1CRCEDUTO1", 8625, 7035, 1845, 315, 7001, 8100, 7035);
    Colonna(c, 91, QStringLiteral("1"), 8490, 7035);
    Riga(c, 92, nullptr, 0, QStringLiteral("Credito ceduto ai sensi dell'art. 43-ter DPR 602/73"), 1230, 7590, 7395,
         "RU1CRCEDUTO2", 8625, 7470, 1845, 315, 7001, 8100, 7470);
    Colonna(c, 92, QStringLiteral("2"), 8490, 7470);
    Riga(c, 10, "RU10", 8025, QStringLiteral("Credito d'imposta trasferito"), 1230, 8025, 7395, "RU1CRTRACON", 8640,
         7920, 1845, 315, 7003, 8100, 7935);
    Riga(c, 11, "RU11", 8460, QStringLiteral("Credito d'imposta chiesto a rimborso"), 1230, 8460, 7395, "RU1RIMBORSO",
         8625, 8370, 1845, 315, 0, -1, 0);
    check_[0] = NuovoCheck(c, 0, "RU1PERCRED", QStringLiteral("Perdita totale o parziale del credito"), 5895, 8865,
                           2940, 240, 0);
    Colonna(c, 0, QStringLiteral("1"), 8505, 8685);
    Riga(c, 12, "RU12", 9330,
         QStringLiteral("Credito d'imposta residuo (da riportare nella successiva dichiarazione)"), 1230, 9330, 7725,
         "RU1RESSUCC", 8625, 9210, 1845, 315, 7001, 8100, 9210);
    Colonna(c, 12, QStringLiteral("2"), 8490, 9210);
    Riga(c, 131, nullptr, 0, {}, 0, 0, 0, "RU1CODTRIBU", 4650, 9555, 1845, 540, 101, -1, 0, QStringLiteral("Tributo"));
    // The same F5 action as on the credit code, here for the list of tax codes.
    input_[131]->setKelAzioni(QStringLiteral("F5;Lista codice tributo;F5;True|"));
    Riga(c, 133, nullptr, 0, {}, 0, 0, 0, "RU1ANNO", 6930, 9555, 780, 540, 0, -1, 0, QStringLiteral("Anno"));
    Riga(c, 13, nullptr, 0, QStringLiteral("Credito utilizzabile in F24"), 1215, 9870, 7395, "RU1RX", 8625, 9555, 1845,
         540, 7001, 8100, 9780);
    cmdRate_ = NuovoPulsante(c, QStringLiteral("Ripartizione credito"), 8625, 10140, 1860, 315);
}

// These lookups give null for an index without a control. KelInput(1), KelInput(4) and KelCheck(1)
// are such gaps, so loops over a range of indexes have to test the result.
KelInput* UC_RU_Sezione1::KelInput(int i) const { return Trova(input_, i); }
KelCheck* UC_RU_Sezione1::KelCheck(int i) const { return Trova(check_, i); }
QPushButton* UC_RU_Sezione1::cmdProsp(int i) const { return Trova(prosp_, i); }
KelLabel* UC_RU_Sezione1::LblNumRiga(int i) const { return Trova(numRiga_, i); }
KelLabel* UC_RU_Sezione1::LblDescRiga(int i) const { return Trova(descRiga_, i); }
QLabel* UC_RU_Sezione1::lblColonna(int i) const { return Trova(colonna_, i); }

QString UC_RU_Sezione1::TitoloSezione() const {
    if (!m_oQuadro) return QStringLiteral(" - ");
    return QString::fromStdString(fnPrimoElemento(m_oQuadro->TitoloSezione(), "@") + " - " + m_oQuadro->Descrizione());
}

void UC_RU_Sezione1::DopoInit() {
    // The placeholder of the captions becomes the study year (one more in a simulation).
    sbAggiornaAnniCaption(Dichiarazione(), this, true, "AAAA", 0);
}

bool UC_RU_Sezione1::eventFilter(QObject* o, QEvent* e) {
    // Leaving the credit-code input tells it whether a code is still wanted.
    if (e->type() == QEvent::FocusOut && input_.count(0) && o == input_[0]->Editor())
        input_[0]->setProperty("KelRichiesto", oCodiceCorrente == nullptr);
    // The event is handed to the base class in any case; this filter only sets the property and
    // consumes nothing itself.
    return ucRUBase::eventFilter(o, e);
}

// ---- loading -------------------------------------------------------------------------------------

void UC_RU_Sezione1::DopoChiave() { sbImpostaChiaviCollegateRU(*m_oRecord); }

void UC_RU_Sezione1::ElementoNuovo() {
    // A new element gives the same number to all three fields from the start: if QUNUQUA is 3,
    // QUNUQUA2 and QUNUQUA3 become 3 as well.
    const long n = m_oRecord->Field("QUNUQUA").Intero();
    m_oRecord->Field("QUNUQUA2").SetValue(n);
    m_oRecord->Field("QUNUQUA3").SetValue(n);
}

// The linked records are handled by the same function that fnSalvaCollegati calls, with 0 after a
// read and with -1 plus an error number when saving.
void UC_RU_Sezione1::ElementoLetto() { sbRecordCollegatiRU(*m_oRecord, *m_oPds, 0); }

void UC_RU_Sezione1::sbDopoLettura() {
    ::Dichiarazione* d = Dichiarazione();
    // 1. the current code follows the element; an unknown code counts as none
    oCodiceCorrente = Vuoto("RU1CODCRED") ? nullptr : fnRigaCatalogoRU(Testo("RU1CODCRED"));
    if (oCodiceCorrente) {
        sbAbilitaControlliSezioneI();
        // The F24 uses are brought into the record before the after-field step, so that step works
        // on the updated amounts. It is the function used after an edit, called here with case 0
        // and no field name because no single field has changed.
        sbRiportaUtilizziF24RU(*m_oRecord, "", *oCodiceCorrente);
        fnDopoCaseRU(*m_oRecord, m_oPds.get(), 0, "", oCodiceCorrente.get(), d, nullptr);
    } else {
        input_[5]->setKelAzioni(QStringLiteral("*RiportoContabilità*0"));
    }
    // 2. the parent told
    AggiornaPadre(false);
    // 3. the goods not interconnected of a 2L or 3L element
    if (oCodiceCorrente && oCodiceCorrente->sCodiceCredito == "L3")
        m_oRecord->Field("RU1BENINTSEL").SetValue(TotaliRU150.bBenNInt ? "X" : "");
    // 4. a company period that does not start on 1 January of the tax year (a period the general
    // record does not give counts as the calendar year, as the checks and the carry take it)
    const short modello = fnIndiceModello(d);
    if (modello == ModelloSC || modello == ModelloSCE) {
        // The dates are compared as text in year, month, day order. For tax year 2023 the
        // reference is "20230101", so a start of "20230701" marks the element with "X".
        const std::string primoGennaio = std::to_string(nAnnoImpostaRU) + "0101";
        std::string inizio = primoGennaio;
        if (auto g = d->RecordGenerale())
            if (Field* f = g->Fields().Trova("D6DATM1"); f && !f->IsEmpty()) inizio = f->Testo();
        // The empty value is written too, so that a mark left from an earlier start date
        // disappears. For other models the field is not touched.
        m_oRecord->Field("RU1ISCAVALLO").SetValue(inizio == primoGennaio ? "" : "X");
    }
    // 5. the fields enabled, the element as read
    sbAbilitaCampiSezioneI();
    // This comes after the steps above because they write derived values into the record, which
    // must not count as the user's edits.
    m_oRecord->setChanged(false);
    // The copy is the "before" state that fnRegistraElemento hands to the accounting update. Taken
    // any earlier, it would lack the values worked out during loading, and these would then look
    // like differences made by the user.
    m_sBufferLetto = m_oRecord->buffer();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

void UC_RU_Sezione1::sbAbilitaCampiSezioneI() {
    if (!m_oRecord) return;
    for (const auto& c : ControlliLegati()) {
        if (!c) continue;
        const std::string tipo = NomeTipo(c);
        // Only the controls that accept input are treated; displays and other bound controls keep
        // their state.
        if (tipo != "KelInput" && tipo != "KelCheck" && tipo != "KelCombo") continue;
        try {
            const bool codice = c->KelMacro() == "RU1CODCRED";
            // The two states are opposites: without a valid code the code field alone is open, and
            // with one it is locked while each other field follows its own rule. The credit of an
            // element can therefore not be changed through this field once it has been recognised.
            if (!oCodiceCorrente) c->setEnabled(codice);
            else if (codice) c->setEnabled(false);
            else c->setEnabled(fnAbilitaCampoRU(*m_oRecord, static_cast<short>(c->KelCase()), c->KelMacro(), Dichiarazione()));
        } catch (...) {
            // a control whose rule cannot be read keeps its state
        }
    }
    // The buttons have no field: without a code they are off, with one Part of the layout
    // (sbAbilitaControlliSezioneI) decides them.
    if (!oCodiceCorrente)
        for (const auto& b : Pulsanti())
            if (b) b->setEnabled(false);
}

short UC_RU_Sezione1::fnDopoCaseSezioneI(short nCase, const std::string& sMacro) {
    // The record is recalculated first, then the parent is told, then the fields are enabled,
    // since the enabling rules read the record and must see the new values. The step's result is
    // returned unchanged.
    const short r = fnDopoCaseRU(*m_oRecord, m_oPds.get(), nCase, sMacro, oCodiceCorrente.get(), Dichiarazione(), nullptr);
    AggiornaPadre(true);
    sbAbilitaCampiSezioneI();
    // What the parent changed is painted before the handler returns.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return r;
}

// ---- verbs ---------------------------------------------------------------------------------------

bool UC_RU_Sezione1::Controlli(std::int16_t TipoAzione) {
    Log* log = LogMessaggi();
    // Without a log there is nowhere to report, so the checks are skipped and the answer is true.
    if (!log) return true;
    switch (TipoAzione) {
        // Cases 0 and 1 start from an empty log, and theirs is the only result that can stop the
        // caller, through EsitoControlli. The remaining cases return true whatever messages they
        // write.
        case 0:
        case 1:
            log->ClearMessages();
            sbControlliSezioneI(m_oRecord->buffer(), false);
            return EsitoControlli(TipoAzione);
        case 2:
            // The log is not cleared here, so the messages add to those already present. The data
            // come from the form's own buffer() and not from m_oRecord.
            sbControlliSezioneI(buffer(), true);
            return true;
        case 3: {
            log->ClearMessages();
            LogRU l(*log);
            // Here the element itself is not checked; the log receives only the warnings about
            // missing F24 codes, and the panel is refreshed to show them.
            sbAvvisoCodiciF24MancantiRU(l, *m_oPds, Dichiarazione(), *m_oQuadro);
            ucScroller()->InfoPanel()->Refresh();
            return true;
        }
        default:
            log->ClearMessages();
            sbControlliSezioneI(m_oRecord->buffer(), false);
            log->SynchMessages();
            return true;
    }
}

bool UC_RU_Sezione1::fnSalvaCollegati() {
    int nErrore = 0;
    // On failure nErrore carries the number shown in the message. The element has already been
    // written when this runs, so false means that the save is incomplete, not that nothing was
    // stored.
    if (sbRecordCollegatiRU(*m_oRecord, *m_oPds, -1, nErrore)) return true;
    suite::MostraMessaggio("SCRITTURA:" + std::to_string(nErrore), suite::Pulsanti::OK, suite::Icona::Nessuna,
                           sTitoloQuadro);
    return false;
}

bool UC_RU_Sezione1::fnRegistraElemento(bool bChiudi) {
    // What was written stays; a failure is told, not taken as a save.
    return suite::ui::FrontieraErrori(sTitoloQuadro, [&] {
        // An element that could not be read is not written back.
        if (LetturaFallita()) return false;
        // The F24 alignment and the totals need the element's code: refused before any write.
        if (!oCodiceCorrente) {
            suite::MostraMessaggio(MessaggioSenzaCodice, suite::Pulsanti::OK, suite::Icona::Esclamazione, sTitoloQuadro);
            return false;
        }
        // 1. a pending edit the control refuses fails the save
        if (sbInviaKillFocus() != 0) return false;
        // 2.-4. the element and its linked quadri written, the quadro marked filled in
        if (!ScriviElemento()) return false;
        // The quadro is marked only once the element has really been written. If the linked
        // records then fail, the mark and the element both remain.
        Dichiarazione()->AggiornaStatoQuadro(m_oQuadro->Chiave(), true, false);
        if (!fnSalvaCollegati()) return false;
        const bool telematico = fnRiportoTelematicoRU();
        const std::string codice = oCodiceCorrente->sCodiceCredito;
        // 5. the code's F24 uses aligned with the element
        if (!telematico)
            if (const int righe = fnRigheF24CodiceRU(*oCodiceCorrente); righe > 0)
                sbAllineaF24CodiceRU(codice, righe, *m_oRecord);
        // 6. the totals of rows RU150/RU151 over the section "9" rows of quadro RU6
        std::string chiave6 = m_oQuadro->Chiave();
        // The key of RU6 is derived from this quadro's own by replacing the first "RU1", so a key
        // ending in "_RU1" becomes one ending in "_RU6". If that quadro is not found, an empty
        // view name is passed on.
        if (const auto p = chiave6.find("RU1"); p != std::string::npos) chiave6.replace(p, 3, "RU6");
        const DescrittoreQuadro* q6 = Dichiarazione()->TrovaQuadro(chiave6);
        sbTotaliCodiciRU150(*m_oRecord, *m_oPds, m_oQuadro->Vista(), q6 ? q6->Vista() : std::string(), NoModifica());
        // 7. the deactivation after a save and the capital-goods credit
        if (!telematico) {
            if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
            // Only the three codes known to TributoBeniStrumentali reach the accounting update,
            // and only when RU1RIPCONT is filled in. For any other code the function gives 0 and
            // the block is skipped.
            if (const std::int32_t tributo = TributoBeniStrumentali(codice); tributo && !Vuoto("RU1RIPCONT")) {
                std::string vecchio = m_sBufferLetto;
                std::string nuovo = m_oRecord->buffer();
                // The update receives bare pointers to writable memory without a length, so both
                // copies are first brought to the fixed size. A shorter buffer is padded with
                // spaces and a longer one is cut.
                vecchio.resize(suite::LunghezzaBufferBNS, ' ');
                nuovo.resize(suite::LunghezzaBufferBNS, ' ');
                WsbAggiornaCedutoRUinBNS(vecchio.data(), nuovo.data(), tributo, 0);
                // The old copy is kept as the call leaves it and becomes the "before" state if the
                // same element is saved again without another read.
                m_sBufferLetto = vecchio;
            }
        }
        // 8.-10. the save's common end
        return fnSalvato(bChiudi);
    });
}

}  // namespace PANNELLI_NS
