/*
 * Shows the "EC" record of an ISA sheet inside a child panel and decides which fields can be
 * edited, emptied or explained by a note. Setting a sheet subscribes to its field changes, stores
 * its quadro number and hands records and layout to the panel, which calls back for each
 * descriptor it places. The enable rules work on the descriptors' flags, using the quadro number,
 * the sheet's family and current EC values; they run again when focus enters the panel, and the
 * flags are then pushed to the drawn boxes. Changes coming from the sheet empty dependent fields
 * before they are passed on. The sheet has to outlive the panel's use of it, so the panel is
 * released before the sheet is dropped.
 */
#include "isa_controls/ucisaec.h"

#include <QApplication>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/errore.h"
#include "base/release.h"
#include "isa/window/modstudi.h"
#include "isa_controls/formati.h"
#include "isa_controls/frmattivitaivada.h"
#include "isa_controls/frmriporti.h"
#include "ui/frontiera.h"
#include "isa_controls/ucstatoisa.h"
#include "ucisapanel.h"
#include "panels/common/supporto/colori.h"
#include "ret/childapp.h"
#include "settings/utilita.h"
#include "ui/kelinput.h"
#include "ui/pannello.h"

namespace kelelecont23ctl {

using suite::ui::Frontiera;

namespace {

constexpr int Px(int twip) { return static_cast<int>(std::lround(twip / double(suite::ui::TwipPerPixel))); }

// These lists serve twice: the enable rules test membership in them, and the field-change handler
// empties the fields they name. A code added here gets both behaviours.
const char* const kIvaF[] = {"F0102301", "F0102401", "F0102501", "F0102502", "F0102503", "F0102601", "F0102701"};
const char* const kIvaH[] = {"H0102301", "H0102401", "H0102501", "H0102502", "H0102503", "H0102601", "H0102701"};
const char* const kRegime[] = {"F0103001", "F0103101", "F0103201", "F0103301"};

// The comparison is exact and case-sensitive, so the string must already be in upper case, as
// fnElementoDescrittore returns it.
template <std::size_t N>
bool In(const std::string& s, const char* const (&v)[N]) {
    return std::any_of(std::begin(v), std::end(v), [&](const char* e) { return s == e; });
}
bool In(long q, std::initializer_list<long> v) { return std::find(v.begin(), v.end(), q) != v.end(); }

std::string Maiuscolo(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // accented bytes give where char is signed.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

const QString CRLF = QStringLiteral("\r\n");
QString N(double v, const char* schema) { return QString::fromStdString(FormattaNumero(v, schema)); }
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// Reduces a descriptor to the element it concerns, so that a box and its button meet the same
// rules. A button with macro "ButtonF0100501" gives "F0100501"; a box gives its Codice, or its
// Macro when Codice is empty.
std::string fnElementoDescrittore(const CampoIsa& c) {
    if (Maiuscolo(c.Tipo) == "BUTTON") {
        const std::string m = Maiuscolo(c.Macro);
        return m.rfind("BUTTON", 0) == 0 ? m.substr(6) : m;
    }
    return Maiuscolo(c.Codice.empty() ? c.Macro : c.Codice);
}

ucISAEC::ucISAEC(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ucISAEC"));
    setAutoFillBackground(true);
    resize(Px(10695), Px(8370));
    m_Label1 = new QLabel(QStringLiteral("Quadro elementi contabili ISA non disponibile"), this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    m_Label1->setFont(f);
    m_Label1->setAlignment(Qt::AlignCenter);
    m_Label1->setGeometry(Px(60), Px(3960), Px(10590), Px(495));
    m_IsaPanel = new ucIsaPanel(this);
    m_IsaPanel->setObjectName(QStringLiteral("IsaPanel1"));
    m_IsaPanel->setVisible(false);
    m_IsaPanel->setGeometry(rect());

    // The panel emits this with the descriptor itself, so the flags set by the rules land directly
    // in the layout it is drawing.
    connect(m_IsaPanel, &ucIsaPanel::ImpostaCampo, this,
            [this](CampoIsa* c) { Frontiera("Elementi contabili ISA", [&] { IsaPanel_AggiungeControllo(c); }); });
    connect(m_IsaPanel, &ucIsaPanel::CampoAttivato, this, [this](const QString& m, bool& mostra, QString& testo) {
        Frontiera("Elementi contabili ISA", [&] { IsaPanel_EntrataCampo(m.toStdString(), mostra, testo); });
    });
    connect(m_IsaPanel, &ucIsaPanel::ComandoCampo, this, [this](Record* r, const QString& nome, const QString& azione) {
        Frontiera("Elementi contabili ISA", [&] {
            // The panel reports the control's name, while the action handler works with element
            // codes. When no descriptor has that name, the name goes on unchanged.
            const CampoIsa* c = m_IsaPanel->Campi() ? m_IsaPanel->Campi()->Trova(nome.toStdString()) : nullptr;
            IsaPanel_Azione(r, c ? fnElementoDescrittore(*c) : nome.toStdString(), azione.toStdString());
        });
    });
    connect(m_IsaPanel, &ucIsaPanel::KeyUp, this, [this](int& k, int& s) { emit KeyUp(k, s); });
    // The panel tells nothing when it gets the focus: the focus entering it from outside is that.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* prima, QWidget* ora) {
        // focusChanged reports moves across the whole application. Requiring the old widget to be
        // outside and the new one inside keeps the rules from running again at each step between
        // two boxes of the panel.
        const auto dentro = [this](QWidget* w) { return w && (w == m_IsaPanel || m_IsaPanel->isAncestorOf(w)); };
        if (dentro(ora) && !dentro(prima)) Frontiera("Elementi contabili ISA", [&] { IsaPanel_GotFocus(); });
    });
}

ucISAEC::~ucISAEC() {
    // Destroying child widgets can still move the focus. Without this disconnect the lambda could
    // run when this class's members are already gone.
    disconnect(qApp, nullptr, this, nullptr);
    Termina();
}

// ---- public members --------------------------------------------------------------------------

bool ucISAEC::Enabled() const { return m_IsaPanel->isEnabled(); }

// Visibility and attachment follow the enabled state: disabling also hides the panel and detaches
// it, which leaves the label behind it in view.
void ucISAEC::Enabled(bool v) {
    m_IsaPanel->setEnabled(v);
    m_IsaPanel->setVisible(v);
    if (v) m_IsaPanel->Attach(suite::ui::HandleDi(this));
    else m_IsaPanel->Detach();
}

void ucISAEC::schedaisa(std::shared_ptr<cSchedaISA> s) {
    // Setting the sheet already held changes nothing; the binding, the panel and the subscription
    // stay as they are.
    if (s == mSchedaIsa) return;
    m_IsaPanel->setVisible(false);
    if (mSchedaIsa) {
        // The layout and records given to the panel belong to the old sheet, so the panel lets go
        // of them before Scollega drops what may be the last reference.
        m_IsaPanel->Rilascia();
        Scollega();
    }
    bool mostra = false;
    if (s) {
        m_Help = std::make_unique<LegameHelpIsa>();
        ++m_nLegamiHelp;
        m_Help->finestra = suite::ui::HandleDi(this);
        m_Help->file = Utilita::Istanza().PercorsoFile(FileHelpIsa, ChildApp().PathProgramma(), FileHelpIsa);
        m_Help->anno = rilascio::AnnoImposta;
        // From here on s is empty, so the code below goes through mSchedaIsa.
        mSchedaIsa = std::move(s);
        // The subscription is made even if the sheet is not loaded yet. The token is what Scollega
        // needs to end it.
        m_tokField = mSchedaIsa->FieldChange.Collega(
            [this](const std::string& t, const std::string& m) { Scheda_FieldChange(t, m); });
        if (mSchedaIsa->SchedaCaricata()) {
            ImpostaColoriSchedaStudio(mSchedaIsa->CodiceIsa());
            // The quadro is known before the layout panel goes to the panel, which draws (and so
            // runs the quadro's rules on) its fields as soon as it has it.
            m_QuadroImpresa = static_cast<std::int32_t>(mSchedaIsa->QuadroImpresa());
            // The records go in ahead of the layout, because setting the layout draws the fields.
            if (mSchedaIsa->RecordS()) m_IsaPanel->Records(mSchedaIsa->RecordS()->Voci());
            // The layout key is "F0" followed by the income type: type 1 looks up "F01". Without a
            // layout set the panel receives null.
            PannelloIsa* p = mSchedaIsa->LST()
                                 ? mSchedaIsa->LST()->Pannelli().Trova("F0" + std::to_string(mSchedaIsa->TipoReddito()))
                                 : nullptr;
            m_IsaPanel->Pannello(p);
            mostra = true;
        }
    }
    // With a null or unloaded sheet the panel stays hidden and the label saying that the quadro is
    // not available shows instead.
    m_IsaPanel->setVisible(mostra);
    if (mostra) {
        m_IsaPanel->setGeometry(rect());
        m_IsaPanel->Refresh();
    }
}

// The subscription ends while the sheet still exists, since FieldChange is a member of it. With no
// sheet held, a further call has nothing to undo.
void ucISAEC::Scollega() {
    if (mSchedaIsa) mSchedaIsa->FieldChange.Scollega(m_tokField);
    m_tokField = 0;
    mSchedaIsa.reset();
}

// Keeps the same order as a change of sheet: the panel releases its pointers first, then the sheet
// reference goes.
void ucISAEC::Termina() {
    m_IsaPanel->Rilascia();
    m_IsaPanel->setVisible(false);
    Scollega();
    m_Help.reset();
}

void ucISAEC::ImpostaColoriSchedaStudio(const std::string& /*CodiceIsa*/) {
    // Every sheet takes the colours of the return's model, whatever its ISA code.
    if (!fnPaletteValida()) return;
    const std::int32_t chiaro = gColoreSezione[gIndiceColore], scuro = gColoreIntestazione[gIndiceColore];
    m_IsaPanel->Colori(chiaro, scuro, 0);
    m_Sfondo = chiaro;
    QPalette p = palette();
    p.setColor(QPalette::Window, ColoreQt(chiaro));
    setPalette(p);
}

void ucISAEC::Refresh() {
    m_IsaPanel->setGeometry(0, 0, width(), height());
    m_IsaPanel->Refresh();
}

void ucISAEC::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    m_IsaPanel->setGeometry(rect());
}

void ucISAEC::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The colour index is global and may have changed while the control was hidden, so the
    // background is taken again at each show. Index 0 leaves the palette alone. The panel's own
    // colours are not touched here.
    if (gIndiceColore != 0 && fnPaletteValida()) {
        m_Sfondo = gColoreSezione[gIndiceColore];
        QPalette p = palette();
        p.setColor(QPalette::Window, ColoreQt(m_Sfondo));
        setPalette(p);
    }
}

// ---- sheet fields --------------------------------------------------------------------------

Record* ucISAEC::EC() const {
    // Returns null without a sheet, without records or without an EC record, so callers test the
    // result before using it.
    return mSchedaIsa && mSchedaIsa->RecordS() ? mSchedaIsa->RecordS()->Trova("EC") : nullptr;
}

std::string ucISAEC::ValoreEC(const std::string& macro) const {
    Record* ec = EC();
    ::Field* f = ec ? ec->Fields().Trova(macro) : nullptr;
    // A missing record or field reads as an empty string, the same as a field that is present but
    // empty.
    return f ? f->Testo() : std::string();
}

void ucISAEC::Svuota(const std::string& macro, const char* valore) {
    Record* ec = EC();
    ::Field* f = ec ? ec->Fields().Trova(macro) : nullptr;
    // An element already empty is not written again: the write would reach the sheet as a change.
    if (!f || f->IsEmpty()) return;
    f->SetValue(valore);
}

// The first record that owns the field wins, in list order. When none has it the result is 0, so
// callers cannot tell a missing amount from a zero one.
Valore ucISAEC::fnValoreQuadroImpresa(const std::string& campo) const {
    if (mSchedaIsa && mSchedaIsa->RecordsQuadroImpresa())
        for (const auto& r : *mSchedaIsa->RecordsQuadroImpresa())
            if (ModStudi::fnEsisteCampo(r.get(), campo)) return r->Field(campo).Value();
    return Valore(0);
}

double ucISAEC::NumeroQuadro(const std::string& campo) const { return fnValoreQuadroImpresa(campo).Numero(); }

// ---- enable rules ------------------------------------------------------------------------------

void ucISAEC::IsaPanel_AggiungeControllo(CampoIsa* ctl) {
    if (!ctl) return;
    RegoleDescrittore(*ctl);
}

// Rules are applied in stages and a later one overrides an earlier one; a descriptor that no rule
// matches keeps the flag it came with. The method runs again on the same descriptors, so an
// assignment must depend on current data and not on the previous flag.
void ucISAEC::RegoleDescrittore(CampoIsa& c) {
    const std::string famiglia = mSchedaIsa ? mSchedaIsa->QuadroElementiContabili() : std::string();
    const std::string el = fnElementoDescrittore(c);
    const bool bottone = Maiuscolo(c.Tipo) == "BUTTON";
    const long q = m_QuadroImpresa;
    // This tests the raw macro because fnElementoDescrittore would cut "BUTTONIVA" down to "IVA".
    if (Maiuscolo(c.Macro) == "BUTTONIVA")
        c.Abilitato = !ModStudi::fnInSimulazione() &&
                      ((famiglia == "F" && !Uno("F0102201")) || (famiglia == "H" && !Uno("H0102201")));
    if (el == "F0101703") {
        // Each quadro has its own amount to look at, and the element is open just while that
        // amount is zero. With q = 5 and QAVADI9U at 1200 it is locked; at 0, or with the field
        // missing, it is open. Other quadri leave the flag as it was.
        const char* campo = q == 2 ? "QFVADI7" : q == 5 ? "QAVADI9U" : q == 7 ? "QA78TOT" : q == 9 ? "QABUTILSPETLAV" : nullptr;
        if (campo) c.Abilitato = NumeroQuadro(campo) == 0;
    } else if (In(el, kRegime)) {
        c.Abilitato = Uno("F0102902") || Uno("F0102901");
    } else if (In(el, kIvaF)) {
        c.Abilitato = !Uno("F0102201");
    } else if (In(el, kIvaH)) {
        c.Abilitato = !Uno("H0102201");
    }
    if (famiglia == "F") {
        // This group locks F0102902, while the group 3, 6, 10 below locks F0102901, so the quadro
        // decides which of the two options stays available. Assigning `bottone` locks the value
        // box and opens its button: the amount is then entered through the button.
        if (In(q, {2, 5, 7, 9})) {
            if (el == "F0100101" || el == "F0101503") c.Abilitato = true;
            else if (el == "F0100201") c.Abilitato = false;
            else if (el == "F0100501" || el == "F0101203" || el == "F0101708" || el == "F0101709") c.Abilitato = bottone;
            else if (el == "F0101001") {
                // Just the button is disabled and hidden; the box of the same element keeps its
                // flags.
                if (bottone) c.Abilitato = c.Visibile = false;
            } else if (el == "F0101202") c.Abilitato = q != 5;
            else if (el == "F0101404") {
                // With q = 7 the element is locked and its value emptied, so no amount remains in
                // a field the user cannot reach. With q = 2 it is open and its value is kept.
                c.Abilitato = !In(q, {7, 9});
                if (!c.Abilitato) Svuota(el, "");
            } else if (el == "F0102902") {
                c.Abilitato = false;
                Svuota(el, " ");
            }
        } else if (In(q, {3, 6, 10})) {
            if (el == "F0100101" || el == "F0100201" || el == "F0100701" || el == "F0100901" || el == "F0101503")
                c.Abilitato = false;
            else if (el == "F0100501" || el == "F0101001" || el == "F0101203" || el == "F0101708" || el == "F0101709")
                c.Abilitato = bottone;
            else if (el == "F0100601" || el == "F0100801") c.Abilitato = !Uno("F0102902");
            else if (el == "F0101202") c.Abilitato = q != 6;
            else if (el == "F0101404") {
                // The same lock-and-empty rule as in the other group, here for q = 10; with 3 or 6
                // the element stays open.
                c.Abilitato = q != 10;
                if (!c.Abilitato) Svuota(el, "");
            } else if (el == "F0102901") {
                c.Abilitato = false;
                Svuota(el, " ");
            }
        }
    }
    // Emitted after the rules, so a listener sees the final flags and can still change them
    // through the pointer. It fires again on each pass, also when the focus comes back.
    emit AddingControl(&c);
}

void ucISAEC::IsaPanel_GotFocus() {
    PannelloIsa* p = m_IsaPanel->Pannello();
    if (!p) return;
    // The rules read EC values that may have changed since the panel was drawn. The whole set of
    // descriptors is evaluated before the boxes are updated, because a rule may also empty fields.
    for (const auto& c : p->Campi) RegoleDescrittore(*c);
    AggiornaControlli();
}

// The panel draws the flags of its descriptors when it draws them; after a pass of the rules on
// the drawn panel its boxes take the new flags.
void ucISAEC::AggiornaControlli() {
    PannelloIsa* p = m_IsaPanel->Pannello();
    if (!p) return;
    for (const auto& c : p->Campi) {
        QWidget* w = m_IsaPanel->Controllo(c->Macro);
        if (!w) continue;
        const std::string tipo = Maiuscolo(c->Tipo);
        bool abilitato = c->Abilitato;
        // A data box also needs a field behind it in the sheet's record; without one it is
        // disabled even if its descriptor says enabled. Labels, titles, rectangles and buttons
        // have no such field and follow the flag alone. The descriptor itself is not altered.
        if (tipo != "LBL" && tipo != "TTL" && tipo != "SUBTTL" && tipo != "RECT" && tipo != "BUTTON") {
            Record* r = mSchedaIsa && mSchedaIsa->RecordS() ? mSchedaIsa->RecordS()->Trova(c->Tiporecord) : nullptr;
            abilitato = abilitato && r && r->Fields().Trova(c->Macro);
        }
        w->setEnabled(abilitato);
        // This pass can hide a box but does not show one again.
        if (!c->Visibile) w->hide();
    }
}

// ---- emptying ------------------------------------------------------------------------------

void ucISAEC::Scheda_FieldChange(const std::string& Tiporecord, const std::string& Macro) {
    if (Tiporecord != "EC") return;
    if (Macro == "F0102901" || Macro == "F0102902") {
        // The regime fields are emptied once both options are off. If F0102901 is cleared while
        // F0102902 is still set, they keep their values. The codes in the three lists trigger none
        // of these branches, so emptying them starts no further emptying.
        if (!Uno("F0102901") && !Uno("F0102902"))
            for (const char* m : kRegime) Svuota(m, "");
    } else if (Macro == "F0102201") {
        // The sense is opposite to the regime case: here setting the flag empties the IVA fields,
        // the same condition under which the rules lock them.
        if (Uno("F0102201"))
            for (const char* m : kIvaF) Svuota(m, "");
    } else if (Macro == "H0102201") {
        if (Uno("H0102201"))
            for (const char* m : kIvaH) Svuota(m, "");
    }
    // Listeners are told after the dependent fields have been emptied, so they read a consistent
    // record. The field pointer is null when the record lacks that macro.
    Record* ec = EC();
    emit FieldChange(ec ? ec->Fields().Trova(Macro) : nullptr, ec);
    m_IsaPanel->Refresh();
}

// ---- notes ---------------------------------------------------------------------------------

void ucISAEC::IsaPanel_EntrataCampo(const std::string& Macro, bool& MostraNota, QString& Nota) {
    // The result goes back through the two reference arguments. The flag starts false, and a
    // branch raises it once its text is complete.
    MostraNota = false;
    QWidget* ctl = m_IsaPanel->Controllo(Macro);
    if (!ctl) return;
    const long q = m_QuadroImpresa;
    const bool rg36 = q == 3 || q == 6;
    cSchedaISA* s = mSchedaIsa.get();
    const std::string m = Maiuscolo(Macro);
    if (s && (m == "F0100301" || m == "H0100501")) {
        if (s->SchedaCalcolata() && s->ConsiglioMaggiorRicavo() != 0) {
            // The amount shown is the suggested increase plus a value already in record C, whose
            // field depends on the income type. A suggestion of 1500 and a stored 200 show 1700.
            const double importo = s->ConsiglioMaggiorRicavo() +
                                   s->GetFieldValue("C", s->TipoReddito() == 1 ? "ICI00201" : "ICA00201").Doppio();
            Nota += U("  Ulteriori componenti positivi per Massimizzare l'indice di affidabilità...: ") +
                    N(importo, "##,#0") + "  " + CRLF + CRLF +
                    U("  N.B. Variando questo campo è necessario eseguire  ") + CRLF +
                    U("  nuovamente il calcolo della scheda ISA  ");
            MostraNota = true;
        }
    } else if (m == "F0100601" || m == "F0100801") {
        const bool art93 = m == "F0100601";
        // Quadri 3 and 6 read the QG fields and 10 the QDRF ones; elsewhere campo stays null and
        // no note appears. The F0102902 test matches the rule that locks these two elements.
        const char* campo = rg36 ? (art93 ? "QGART93RIP" : "QGART92RIP") : q == 10 ? (art93 ? "QDRFART93RIP" : "QDRFART92RIP") : nullptr;
        if (!Uno("F0102902") && campo) {
            Nota = U(art93 ? "  Si ricorda che l'importo relativo alle rimanenze finali 'Art. 93', "
                           : "  Si ricorda che l'importo relativo alle rimanenze finali 'Art. 92', ") +
                   CRLF + U("  indicate nel rigo RG38, della dichiarazione dell'anno precedente ammontano a Euro: ") +
                   N(NumeroQuadro(campo), "##,##") + "  " + CRLF;
            MostraNota = true;
        }
    } else if (m == "F0101405") {
        if (rg36 || q == 10) {
            const bool flag = fnValoreQuadroImpresa("QGFLRG16_0").Testo() == "X";
            // The flag decides before the quadro does. With q = 6 it reads QGALTREDEDAUT when the
            // flag is "X", otherwise QGSPESELAVORDIP; with q = 10 the choice is between the two QD
            // fields.
            const char* campo = rg36 ? (flag ? "QGALTREDEDAUT" : q == 3 ? "QGSPESELAVDIP" : "QGSPESELAVORDIP")
                                     : (flag ? "QDALTREDEDAUT" : "QDALTREOPERAZ");
            Nota = U("  Si ricorda che l'importo relativo alle spese per lavoro dipendente, ") + CRLF +
                   U("  assimilato e per lavoro autonomo, indicate nel rigo RG16 è di E: ") +
                   N(NumeroQuadro(campo), "##,##") + "  " + CRLF;
            MostraNota = true;
        }
    } else if (m == "F0101502" || m == "F0101504") {
        Nota.clear();
        const char* primo = rg36 ? "QGQUOTEAMMANTIC" : q == 10 ? "QDCONI9" : nullptr;
        const char* secondo = rg36 ? "QGQUOTEAMMBENI" : q == 10 ? "QDCONI14" : nullptr;
        const double v1 = primo ? NumeroQuadro(primo) : 0, v2 = secondo ? NumeroQuadro(secondo) : 0;
        if (primo) Nota += U("   RG18 - Quote di ammortamento (artt. 102 e 103 del TUIR)......: E. ") + N(v1, "##,##") + CRLF;
        if (secondo)
            Nota += U("   RG19 - Spese acq. Beni strum. Di costo unitario < 516,46 euro: E. ") + N(v2, "##,##") + CRLF;
        // The two names are set or null together, so the total and the note depend on the same
        // quadri. Amounts of 1000 and 250 give a total line of 1250.
        if (primo && secondo) {
            Nota += QString(3, ' ') + QString(70, '_') + CRLF + QString(54, ' ') + U("TOTALE....: E. ") +
                    N(v1 + v2, "##,##") + "  ";
            MostraNota = true;
        }
    } else if (m == "F0101707") {
        const bool rf = In(q, {2, 5, 7, 9});
        const char* campo = nullptr;
        // Quadri 5 and 7 share a field. The group 2, 5, 7, 9 takes the RF55 label and the others
        // RG16; a quadro in neither group gives no field and no note.
        if (q == 2) campo = "QFALTRVARDIMC4";
        else if (q == 5 || q == 7) campo = "QAALTRVARDIMC4";
        else if (q == 9) campo = "QBBALTRVARDIMC4";
        else if (rg36)
            campo = fnValoreQuadroImpresa("QGFLRG16_0").Testo() == "X" ? "QGALTREDEDAUT"
                    : q == 3                                           ? "QGSPESELAVDIP"
                                                                       : "QGSPESELAVORDIP";
        else if (q == 10) campo = "QDALTREOPERAZ";
        if (campo) {
            const QString etichetta = rf ? QStringLiteral("  RF55 cod.4 - ") : QStringLiteral("  RG16 - ");
            // A run of blanks as long as the label, so the next lines start under the text: 15 for
            // the RF55 label, 9 for RG16.
            const QString spazi(etichetta.size(), ' ');
            Nota = etichetta + U(" Quote di accantonamento annuale al TFR per forme pensionistiche ") + CRLF + spazi +
                   U(" complementari e somme erogate agli scritti ai fondi di previdenza ") + CRLF + spazi +
                   U(" del personale dipendente: E.") + N(NumeroQuadro(campo), "##,##") + "  " + CRLF;
            MostraNota = true;
        }
    } else if (s && (m == "H0102701" || m == "F0102801")) {
        // The average rate comes from the calculated record C, so before a calculation there is no
        // note.
        if (s->SchedaCalcolata()) {
            Nota = U("   Aliquota media IVA calcolata: ") + N(s->GetFieldValue("C", "IAI00201").Doppio(), "##0.00") +
                   U(" %  ") + CRLF + "  " + CRLF +
                   U("  N.B.: Variando questo campo è necessario eseguire nuovamente  ") + CRLF +
                   U("  il calcolo della scheda ISA.");
            MostraNota = true;
        }
    }
    if (MostraNota) {
        // A shown note is framed by one line break at each end; the tests avoid doubling a break
        // the text already has.
        if (!Nota.startsWith(CRLF)) Nota.prepend(CRLF);
        if (!Nota.endsWith(CRLF)) Nota += CRLF;
    }
    // Sent with or without a note, provided the panel has a control for the macro.
    emit EnteringField(ctl);
}

// ---- field actions -------------------------------------------------------------------------

void ucISAEC::IsaPanel_Azione(Record* record, const std::string& Macro, const std::string& Azione) {
    if (Azione == "RIPORTIIMPRESA" && mSchedaIsa) {
        cProspetto* p = mSchedaIsa->Prospetti().Trova(Macro);
        // Macro is already the element code here, since the caller strips the button prefix. The
        // throw leaves the method, so KelAzione is not emitted for an element without a prospetto.
        if (!p) throw Errore(5, "Prospetto di riporto inesistente: " + Macro);
        frmRiporti f(this);
        f.SetProspetto(p);
        f.exec();
    } else if (Azione == "RIPORTODAIVA" && mSchedaIsa) {
        frmAttivitaIvaDA f(this);
        f.setProperty("Tag", QString::fromStdString(Macro));
        // NoIVA is asked before Init, and Regime is read after it. Regime "Q" opens the dialog
        // unless NoOpen holds; another non-empty regime is confirmed by DoOK without showing it;
        // an empty one does neither.
        if (!f.NoIVA()) {
            f.Init(mSchedaIsa);
            if (f.Regime() == "Q") {
                if (!f.NoOpen()) f.exec();
            } else if (!f.Regime().empty()) {
                f.DoOK();
            }
            // The panel is redrawn after any of these outcomes, even if the dialog was cancelled.
            m_IsaPanel->Refresh();
        }
    }
    // Actions not handled above also arrive here, and so do the two handled ones when no sheet is
    // set. For the dialogs the signal follows their closing, since exec blocks until then.
    emit KelAzione(record, QString::fromStdString(Macro), QString::fromStdString(Azione));
}

}  // namespace kelelecont23ctl
