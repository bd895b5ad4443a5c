// The layout of the instalment plan window: the bound controls as tables (field, record, case
// number, values), the tabs, the labels of the loading outcome, the toolbar and the status bar.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "frmrd4rat02.h"
#include "frmrd4rat02_finestra.h"
#include "testata.h"
#include "testi_rd4rat02.h"
#include "ui/pannello.h"

namespace kelrd4rat02lib {
namespace {

using suite::ui::KelCheck;
using suite::ui::KelCombo;
using suite::ui::KelDisplay;
using suite::ui::KelInput;

// Where a control stands: above the tabs (-1) or on tab 0-3.
struct VoceCheck {
    // The slot in the window's KelCheck array, and the Index its events carry.
    int indice;
    int scheda;
    const char* caption;
    const char* campo;
    // The case number handed to the engine together with the field's offset, both by the
    // after-field step and by the enable pass.
    int caso;
    // The values for the box off and on: "N" and "S" for some fields, a blank and "X" for others.
    const char* spento;
    const char* acceso;
};
// The check boxes of the window. The eight "Proroga" boxes of tab 3 follow the taxes' table.
const VoceCheck kCheck[] = {
    {.indice = 2, .scheda = -1, .caption = "&Definitivo", .campo = "QRTDEFINI", .caso = 0, .spento = "N", .acceso = "S"},
    {.indice = 0, .scheda = -1, .caption = "&Calcoli manuali", .campo = "QRTCALCMAN", .caso = 15, .spento = "N", .acceso = "S"},
    {.indice = 7, .scheda = -1, .caption = "Spostamento versamenti al 15/09/2021", .campo = "QRTSPOSTVERS", .caso = 110, .spento = " ", .acceso = "X"},
    {.indice = 1, .scheda = 0, .caption = "Pagamento con maggiorazione", .campo = "QRTFLAGMAGGTAB", .caso = -99, .spento = "N", .acceso = "S"},
    {.indice = 3, .scheda = 0, .caption = "Inserimento manuale", .campo = "QRTINSMANIVA", .caso = 30, .spento = " ", .acceso = "X"},
    {.indice = 6, .scheda = 0, .caption = "Arrotondamento alla seconda cifra decimale", .campo = "QRTARROT2DEC", .caso = 545, .spento = " ", .acceso = "X"},
    {.indice = 4, .scheda = 3, .caption = "Abilita proroga versamento II rata acconto", .campo = "QRTPRORIIACC", .caso = 100, .spento = " ", .acceso = "X"},
    {.indice = 5, .scheda = 3, .caption = "Versamento contributi Inps al 30/11/2020", .campo = "QRTNOPRIIAC", .caso = 100, .spento = " ", .acceso = "X"},
};

struct VoceInput {
    // Inputs and displays have separate arrays, so an index is unique only within its kind: input
    // 1 is QRTPERCMAGGIVA and display 1 is QRTTABDESCRRAT.
    int indice;
    int scheda;
    const char* etichetta;
    const char* campo;
    const char* tag;
    int caso;
    // True makes a KelDisplay, which gets no case number and no validation; false makes an
    // editable KelInput.
    bool display;
};
// Entries for tabs 1 and 2 are created from this table but placed by hand further down, since
// those tabs have no form layout.
const VoceInput kInput[] = {
    {.indice = 0, .scheda = 0, .etichetta = "Tabella", .campo = "QRTCODTABRAT", .tag = "1", .caso = 110, .display = false},
    {.indice = 1, .scheda = 0, .etichetta = "Rateizzazione", .campo = "QRTTABDESCRRAT", .tag = "1", .caso = 0, .display = true},
    {.indice = 10, .scheda = 0, .etichetta = "Data pagamento prima rata (proroga con maggiorazione)", .campo = "QRTDATA1RATA", .tag = "1", .caso = 545, .display = false},
    {.indice = 14, .scheda = 0, .etichetta = "Data di importazione dei crediti", .campo = "QRTDATASC1", .tag = "1", .caso = 0, .display = true},
    {.indice = 1, .scheda = 0, .etichetta = "Percentuale di maggiorazione per l'IVA", .campo = "QRTPERCMAGGIVA", .tag = "1", .caso = 30, .display = false},
    {.indice = 2, .scheda = 0, .etichetta = "Percentuale di maggiorazione per le imposte", .campo = "QRTPERCMAGGUNC", .tag = "1", .caso = 40, .display = false},
    {.indice = 10, .scheda = 1, .etichetta = "Totali", .campo = "QRTTOTALI", .tag = "1", .caso = 0, .display = true},
    {.indice = 11, .scheda = 1, .etichetta = "", .campo = "QRTMAGGIORTOTAL", .tag = "1", .caso = 0, .display = true},
    {.indice = 12, .scheda = 1, .etichetta = "", .campo = "QRTTOTALETOT", .tag = "1", .caso = 0, .display = true},
    {.indice = 4, .scheda = 2, .etichetta = "Data scadenza", .campo = "QRTDATASCAD", .tag = "2", .caso = 90, .display = false},
    {.indice = 16, .scheda = 2, .etichetta = "% interessi", .campo = "QRTPERCRATA", .tag = "2", .caso = 0, .display = true},
    {.indice = 15, .scheda = 2, .etichetta = "Totale rata", .campo = "QRTIMPTOTGEN1", .tag = "2", .caso = 0, .display = true},
};

// The second advance per tax on tab 3: its display and, for eight taxes, its "Proroga" box.
struct VoceAcconto {
    const char* tassa;
    // The slot in the KelDisplay array, shared with the displays of kInput, so the two tables must
    // not use the same number.
    int display;
    const char* campo;
    int check;  // -1: none
    const char* campoCheck;
};
// The order here is the order of the rows on the tab. The boxes take check slots 8 to 15,
// following the slots 0 to 7 filled from kCheck.
const VoceAcconto kAcconti[] = {
    {"IRPEF", 2, "QRTIIACCIRPEF", 8, "QRTPRIIACCIRPEF"},
    {"Cedolare secca", 17, "QRTIIACCCED", 9, "QRTPRIIACCCED"},
    {"IVS", 6, "QRTIIACCIVS", -1, nullptr},
    {"RR", 7, "QRTIIACCRR", -1, nullptr},
    {"RM18", 8, "QRTIIACCRM", 10, "QRTPRIIACCRM"},
    {"RM32", 0, "QRTIIACCRM32", 11, "QRTPRIIACCRM32"},
    {"IVIE", 18, "QRTIIACCIVIE", 12, "QRTPRIIACCIVIE"},
    {"IVAFE", 19, "QRTIIACCIVAFE", 13, "QRTPRIIACCIVAFE"},
    {"Tassa etica", 9, "QRTIIACCTE", 14, "QRTPRIIACCTE"},
    {"LM", 13, "QRTIIACCCM", 15, "QRTPRIIACCCM"},
};
// The eight boxes share one case number; what tells them apart in the engine call is the offset of
// their field.
inline constexpr int CasoProroga = 100;

// The help topic of each bound field (the help pages of the window, Manuali/rd4rat02).
struct VoceArgomento {
    const char* campo;
    int argomento;
};
const VoceArgomento kArgomenti[] = {
    {"QRTDEFINI", 1},      {"QRTCALCMAN", 1},     {"QRTSPOSTVERS", 1},   {"QRTCODTABRAT", 2},
    {"QRTTABDESCRRAT", 2}, {"QRTDATA1RATA", 3},   {"QRTDATASC1", 3},     {"QRTFLAGMAGGTAB", 4},
    {"QRTPERCMAGGIVA", 4}, {"QRTINSMANIVA", 4},   {"QRTPERCMAGGUNC", 4}, {"QRTARROT2DEC", 4},
    {"QRTNRATEUNICO", 5},  {"QRTTOTALI", 6},      {"QRTMAGGIORTOTAL", 6}, {"QRTTOTALETOT", 6},
    {"QRTDATASCAD", 7},    {"QRTPERCRATA", 7},    {"QRTIMPTOTGEN1", 7},  {"QRTPRORIIACC", 8},
    {"QRTNOPRIIAC", 8},
};
// The second advances and their "Proroga" boxes of tab 3 share one topic.
inline constexpr int ArgomentoSecondoAcconto = 8;

// Looks for an exact name first, then for the two prefixes of the second advances: QRTIIACCIVS is
// not in the table and gets 8. A field matching neither gets 0, and CreaFinestra then sets no help
// topic.
int ArgomentoCampo(const std::string& campo) {
    for (const auto& a : kArgomenti)
        if (campo == a.campo) return a.argomento;
    return campo.rfind("QRTIIACC", 0) == 0 || campo.rfind("QRTPRIIACC", 0) == 0 ? ArgomentoSecondoAcconto : 0;
}

// The instalment-count list of the plan: "text;value|".
const char* kListaNumeroRate = "1 - rata unica;1|2 - 2 rate;2|3 - 3 rate;3|4 - 4 rate;4|5 - 5 rate;5|6 - 6 rate;6|";

// The toolbar's buttons: key and text.
struct VocePulsante {
    const char* chiave;
    const char* testo;
};
// The position is the button's slot in pulsanti, which holds five; the key is what Pulsante and
// Toolbar_ButtonClick go by, so the text can change freely.
const VocePulsante kPulsanti[] = {
    {"New", "Nuovo"}, {"Delete", "Cancella"}, {"Save", "Salva ed Esci"}, {"Help", "Suggerimenti"}, {"Exit", "Uscita"},
};

// The captions are UTF-8 literals, so accented letters need this conversion rather than a Latin-1
// one.
QString Q(const char* s) { return QString::fromUtf8(s); }

QLabel* EtichettaRossa(QWidget* genitore) {
    auto* l = new QLabel(genitore);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: red;"));
    return l;
}

}  // namespace

// Builds the window in a fixed order: controls first, then the tabs that place them by slot, then
// help topics, and signals last, so that the handlers wired at the end find the controls and grids
// in place.
void frmRd4rat02::CreaFinestra() {
    auto* w = new FinestraRd4rat02(this);
    finestra_ = w;
    // The list holds plain pointers to controls, so entries from an earlier window must go before
    // new ones are added.
    controlli_.clear();
    w->setObjectName(QStringLiteral("frmRd4rat02"));
    // Design size 11955 x 8670 twips.
    w->resize(11955 / suite::ui::TwipPerPixel, 8670 / suite::ui::TwipPerPixel);

    auto* radice = new QVBoxLayout(w);
    radice->setContentsMargins(0, 0, 0, 0);
    // The header of the open return, above the toolbar and the body.
    w->ucTestata1 = new ucTestata(w);
    radice->addWidget(w->ucTestata1);
    w->ucKelRedChgSSTabColor1 = new ucKelRedChgSSTabColor(w);
    w->mdiClient = new MdiClient(LarghezzaMinimaMdi, AltezzaMinimaMdi, w);
    // The window is the context of the connections, so they end with it and no lambda runs after
    // it is destroyed.
    QObject::connect(w->mdiClient, &MdiClient::Attivato, w, [this] { Form_Activate(); });
    w->Toolbar = new QToolBar(w);
    for (std::size_t i = 0; i < std::size(kPulsanti); ++i) {
        QAction* a = w->Toolbar->addAction(Q(kPulsanti[i].testo));
        a->setData(Q(kPulsanti[i].chiave));
        // The key is copied into the lambda, which thus owns its text and does not depend on the
        // loop.
        const std::string chiave = kPulsanti[i].chiave;
        QObject::connect(a, &QAction::triggered, w, [this, chiave] { Toolbar_ButtonClick(chiave); });
        w->pulsanti[i] = a;
    }
    radice->addWidget(w->Toolbar);

    // Gives an editable control its index, field, case and tag, then lists it in controlli_. That
    // list drives the enable pass, the help topics and the validation signals, so a control left
    // out of it would get none of them.
    auto registra = [&](suite::ui::KelControlloBase* c, const QString& tipo, int indice, const char* campo,
                        const char* tag, int caso) {
        c->setIndex(indice);
        c->setKelMacro(campo);
        c->setKelCase(caso);
        c->setProperty("KelTag", Q(tag));
        controlli_.push_back({c, tipo, tipo + QStringLiteral("(%1)").arg(indice), Q(tag), false, QString()});
    };

    // Above the tabs: the three check boxes and the four labels of the loading outcome.
    auto* testa = new QWidget(w);
    auto* gTesta = new QGridLayout(testa);
    std::array<QWidget*, 4> contenitori{};
    // The slots of the two grid tabs stay null; the loop over kInput tests for that before adding
    // a row.
    std::array<QFormLayout*, 4> moduli{};

    w->SSTab = new QTabWidget(w);
    const char* schede[] = {"Ge&nerale", "&Riepilogo imposte", "R&ateizzazione imposte", "&Secondo Acconto"};
    for (int i = 0; i < 4; ++i) {
        auto* fra = new QWidget(w->SSTab);
        fra->setObjectName(QStringLiteral("fraTab%1").arg(i));
        w->fraTab[static_cast<std::size_t>(i)] = fra;
        w->SSTab->addTab(fra, Q(schede[i]));
        contenitori[static_cast<std::size_t>(i)] = fra;
    }
    for (int i = 0; i < 4; ++i) {
        if (i == SchedaRiepilogo || i == SchedaRate) continue;  // the grid tabs lay out themselves
        moduli[static_cast<std::size_t>(i)] = new QFormLayout(contenitori[static_cast<std::size_t>(i)]);
    }

    int colonnaTesta = 0;
    for (const auto& v : kCheck) {
        // Boxes with tab -1 belong to the strip above the tabs. The others go into a form layout,
        // so a box in kCheck can name tab 0 or 3 but not a grid tab.
        auto* c = new KelCheck(v.scheda < 0 ? testa : contenitori[static_cast<std::size_t>(v.scheda)]);
        c->setCaption(Q(v.caption));
        c->setValoreNonAttivo(Q(v.spento));
        c->setValoreAttivo(Q(v.acceso));
        w->KelCheck[static_cast<std::size_t>(v.indice)] = c;
        registra(c, QStringLiteral("KelCheck"), v.indice, v.campo, "1", v.caso);
        if (v.scheda < 0)
            gTesta->addWidget(c, 0, colonnaTesta++);
        else
            moduli[static_cast<std::size_t>(v.scheda)]->addRow(c);
    }
    w->Label8 = EtichettaRossa(testa);
    w->lbStudi = EtichettaRossa(testa);
    w->lblDeleghe = EtichettaRossa(testa);
    // The text is fixed here; the other three red labels start empty.
    w->lblDeleghe->setText(Q(TestoDeleghe));
    w->lblProroga = EtichettaRossa(testa);
    gTesta->addWidget(w->Label8, 1, 0);
    gTesta->addWidget(w->lbStudi, 1, 1);
    gTesta->addWidget(w->lblProroga, 1, 2);
    gTesta->addWidget(w->lblDeleghe, 2, 0, 1, 3);
    radice->addWidget(testa);
    radice->addWidget(w->SSTab, 1);

    // Tab 0 and the displays and inputs of the other tabs.
    for (const auto& v : kInput) {
        QWidget* genitore = contenitori[static_cast<std::size_t>(v.scheda)];
        // A display is handled through the input type so that both kinds share the steps below;
        // the cast back is valid because the same flag chose the type.
        suite::ui::KelInput* c = v.display ? new KelDisplay(genitore) : new KelInput(genitore);
        if (v.display) {
            w->KelDisplay[static_cast<std::size_t>(v.indice)] = static_cast<KelDisplay*>(c);
        } else {
            w->KelInput[static_cast<std::size_t>(v.indice)] = c;
            registra(c, QStringLiteral("KelInput"), v.indice, v.campo, v.tag, v.caso);
        }
        if (v.display) {
            c->setIndex(v.indice);
            c->setKelMacro(v.campo);
            c->setProperty("KelTag", Q(v.tag));
            // Displays are listed as well, which gives them a help topic; the type name stored
            // here is what the enable pass and the signal loop use to skip them.
            controlli_.push_back({c, QStringLiteral("KelDisplay"), QStringLiteral("KelDisplay(%1)").arg(v.indice),
                                  Q(v.tag), false, QString()});
        }
        // The caption is also kept as a property, so controls on the grid tabs, which get no form
        // row, still carry theirs.
        c->setProperty("Etichetta", Q(v.etichetta));
        if (auto* f = moduli[static_cast<std::size_t>(v.scheda)]) f->addRow(Q(v.etichetta), c);
        // The table code is the one input with an F5 action; its command arrives at
        // KelInput_Command and from there at sbCercaTabella.
        if (v.indice == 0 && !v.display) {
            c->setKelAzioni(QStringLiteral("F5;Vista codici rateizzazione;F5;0|"));
            QObject::connect(c, &suite::ui::KelControlloBase::KelAzione, w,
                             [this](int Index, const QString& Azione) { KelInput_Command(Index, Azione); });
        }
    }
    {
        auto* c = new KelCombo(contenitori[SchedaGenerale]);
        c->setLista(Q(kListaNumeroRate));
        // Slot 1 is the one filled; slot 0 stays null, which is why KelCombo_Validate tests the
        // pointer.
        w->KelCombo[1] = c;
        registra(c, QStringLiteral("KelCombo"), 1, "QRTNRATEUNICO", "1", 50);
        moduli[SchedaGenerale]->addRow(Q("Numero di rate in cui si intende versare le imposte"), c);
    }
    for (std::size_t i = 0; i < w->lblSceltaTabella.size(); ++i) {
        // Slot 0 stands on the general tab and slot 1 on the instalments' tab, where the layout
        // below places it. Both start hidden.
        QLabel* l = EtichettaRossa(contenitori[i == 0 ? SchedaGenerale : SchedaRate]);
        l->setObjectName(QStringLiteral("lblSceltaTabella%1").arg(i));
        l->setText(Q(TestoSceltaTabella));
        l->setWordWrap(true);
        l->setVisible(false);
        w->lblSceltaTabella[i] = l;
    }
    // Right above the "Tabella" field.
    int rigaTabella = 0;
    QFormLayout::ItemRole ruolo{};
    // The row is looked up rather than counted. With three boxes in rows 0 to 2 the table field is
    // in row 3, so the hint takes row 3 and the field moves to 4. Qt reports -1 for a widget not
    // found, which is raised to 0.
    moduli[SchedaGenerale]->getWidgetPosition(w->KelInput[0], &rigaTabella, &ruolo);
    moduli[SchedaGenerale]->insertRow(std::max(rigaTabella, 0), w->lblSceltaTabella[0]);

    // Tab 1: the summary grid and its totals.
    {
        auto* fra = contenitori[SchedaRiepilogo];
        auto* v = new QVBoxLayout(fra);
        w->grdRiep = new suite::ui::KelSpread(fra);
        w->grdRiep->setObjectName(QStringLiteral("grdRiep"));
        v->addWidget(w->grdRiep, 1);
        auto* totali = new QHBoxLayout;
        totali->addWidget(new QLabel(Q("Totali"), fra));
        // These displays were created in the loop over kInput, so that loop has to run before this
        // block.
        for (int i : {10, 11, 12}) totali->addWidget(w->KelDisplay[static_cast<std::size_t>(i)]);
        v->addLayout(totali);
    }
    // Tab 2: the instalment selector, its due date and rate, the grid and the instalment's total.
    {
        auto* fra = contenitori[SchedaRate];
        auto* v = new QVBoxLayout(fra);
        auto* sopra = new QHBoxLayout;
        sopra->addWidget(new QLabel(Q("Numero rata"), fra));
        w->KelComboExt = new QComboBox(fra);
        w->KelComboExt->setObjectName(QStringLiteral("KelComboExt"));
        w->KelComboExt->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        sopra->addWidget(w->KelComboExt);
        sopra->addWidget(new QLabel(Q("Data scadenza"), fra));
        // The due date, the interest rate and the total were likewise created from kInput with
        // this tab as parent; here they only get their place.
        sopra->addWidget(w->KelInput[4]);
        sopra->addWidget(new QLabel(Q("% interessi"), fra));
        sopra->addWidget(w->KelDisplay[16]);
        sopra->addStretch(1);
        v->addLayout(sopra);
        v->addWidget(w->lblSceltaTabella[1]);
        w->grdRata = new suite::ui::KelSpread(fra);
        w->grdRata->setObjectName(QStringLiteral("grdRata"));
        v->addWidget(w->grdRata, 1);
        auto* sotto = new QHBoxLayout;
        sotto->addStretch(1);
        sotto->addWidget(new QLabel(Q("Totale rata"), fra));
        sotto->addWidget(w->KelDisplay[15]);
        v->addLayout(sotto);
        // The activated signal comes from a choice by the user and not from code, so refilling the
        // list does not enter here; sbCaricaComboRate calls the handler itself.
        QObject::connect(w->KelComboExt, &QComboBox::activated, w, [this](int) {
            bool Cancel = false;
            KelComboExt_Validate(Cancel);
        });
    }
    // Tab 3: the second advances per tax.
    {
        auto* fra = contenitori[SchedaSecondoAcconto];
        auto* griglia = new QGridLayout;
        int riga = 0;
        for (const auto& a : kAcconti) {
            griglia->addWidget(new QLabel(Q(a.tassa), fra), riga, 0);
            // Built here instead of through kInput because each display shares its row with a name
            // and perhaps a box. Like the other displays it has no case number.
            auto* d = new KelDisplay(fra);
            d->setIndex(a.display);
            d->setKelMacro(a.campo);
            d->setProperty("KelTag", QStringLiteral("1"));
            w->KelDisplay[static_cast<std::size_t>(a.display)] = d;
            controlli_.push_back({d, QStringLiteral("KelDisplay"), QStringLiteral("KelDisplay(%1)").arg(a.display),
                                  QStringLiteral("1"), false, QString()});
            griglia->addWidget(d, riga, 1);
            // IVS and RR have -1 and leave the third column of their row empty.
            if (a.check >= 0) {
                auto* c = new KelCheck(fra);
                c->setCaption(Q("Proroga"));
                c->setValoreNonAttivo(QStringLiteral(" "));
                c->setValoreAttivo(QStringLiteral("X"));
                w->KelCheck[static_cast<std::size_t>(a.check)] = c;
                registra(c, QStringLiteral("KelCheck"), a.check, a.campoCheck, "1", CasoProroga);
                griglia->addWidget(c, riga, 2);
            }
            ++riga;
        }
        // The whole grid goes in as a single row of the form, below the two boxes that kCheck
        // placed on this tab.
        moduli[SchedaSecondoAcconto]->addRow(griglia);
        w->lblSoggettiInteressati = new QLabel(Q("Soggetti interessati"), fra);
        w->lblSoggettiInteressati->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        w->lblSoggettiInteressati->setCursor(Qt::PointingHandCursor);
        w->lblSoggettiInteressati->setVisible(false);
        // A plain label has no click signal, so the window filters its events and treats the
        // release of the mouse button as a click.
        w->lblSoggettiInteressati->installEventFilter(w);
        moduli[SchedaSecondoAcconto]->addRow(w->lblSoggettiInteressati);
    }

    // The status bar: "INFO" and "STATUS".
    w->sbChild = new QStatusBar(w);
    // SSTab_Click changes this text while it builds a grid and puts the ready text back
    // afterwards.
    w->pannelloInfo = new QLabel(Q(TestoPronto), w->sbChild);
    w->pannelloStato = new QLabel(Q(stato_record::TestoSelezione), w->sbChild);
    w->sbChild->addWidget(w->pannelloInfo, 1);
    w->sbChild->addPermanentWidget(w->pannelloStato);
    radice->addWidget(w->sbChild);

    // Every bound control names its help topic.
    for (auto& c : controlli_)
        if (const int a = ArgomentoCampo(c.controllo->KelMacro())) c.controllo->setKelHelp(QString::number(a));

    // The validation events of the bound controls.
    for (auto& c : controlli_) {
        if (c.tipo == QLatin1String("KelDisplay")) continue;
        // The type is copied for the lambda, so the handler does not refer to the list, whose
        // entries may be cleared or moved.
        const QString tipo = c.tipo;
        // One signal serves the three kinds of control; the stored type picks the handler, and
        // Index finds the control in that kind's array.
        QObject::connect(c.controllo, &suite::ui::KelControlloBase::Change, w, [this, tipo](int Index, bool& Cancel) {
            if (tipo == QLatin1String("KelCheck")) KelCheck_Validate(Index, Cancel);
            else if (tipo == QLatin1String("KelCombo")) KelCombo_Validate(Index, Cancel);
            else KelInput_Validate(Index, Cancel);
        });
    }
    // The grids report the changed cell by its macro; the first argument is not used.
    QObject::connect(w->grdRiep, &suite::ui::KelSpread::CellChange, w,
                     [this](int, const QString& Macro, bool& Cancel) { grdRiep_Change(Macro, Cancel); });
    QObject::connect(w->grdRata, &suite::ui::KelSpread::CellChange, w,
                     [this](int, const QString& Macro, bool& Cancel) { grdRata_Change(Macro, Cancel); });
    // Connected last because adding the first page already changes the current tab, which would
    // run SSTab_Click before the grids exist. Qt passes only the new index, so the previous tab
    // comes from schedaCorrente_.
    QObject::connect(w->SSTab, &QTabWidget::currentChanged, w, [this](int) { SSTab_Click(schedaCorrente_); });
}

// ---- the widget -----------------------------------------------------------------------------------

FinestraRd4rat02::FinestraRd4rat02(frmRd4rat02* form) : form_(form) {
    // Closing the window destroys it, together with its child controls, so nothing may keep a
    // plain pointer to them past that point.
    setAttribute(Qt::WA_DeleteOnClose);
    // The filter sits on the application because key events go straight to the focused control;
    // from here the window can examine them first.
    qApp->installEventFilter(this);
}

FinestraRd4rat02::~FinestraRd4rat02() { qApp->removeEventFilter(this); }

// Finds a button by the key stored in its data. Empty slots are skipped and an unknown key gives
// null, so callers must test the result.
QAction* FinestraRd4rat02::Pulsante(const QString& chiave) const {
    for (QAction* a : pulsanti)
        if (a && a->data().toString() == chiave) return a;
    return nullptr;
}

// Sets the flag that lets closeEvent pass without Form_QueryUnload, then closes the MDI sub-window
// if there is one, or else the widget itself.
void FinestraRd4rat02::ChiudiSenzaDomanda() {
    chiusuraLibera_ = true;
    // The sub-window of the MDI area closes with its widget.
    if (QWidget* p = parentWidget(); p && p->inherits("QMdiSubWindow")) {
        p->close();
        return;
    }
    close();
}

// The form receives the key code by reference and sets it to 0 to show that it used the key. A key
// still non-zero goes on to Qt's normal handling.
void FinestraRd4rat02::keyPressEvent(QKeyEvent* e) {
    std::int16_t KeyCode = 0, Shift = 0;
    if (form_ && suite::ui::CodiceTasto(*e, KeyCode, Shift)) {
        form_->Form_KeyDown(KeyCode, Shift);
        if (KeyCode == 0) {
            e->accept();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void FinestraRd4rat02::keyReleaseEvent(QKeyEvent* e) {
    std::int16_t KeyCode = 0, Shift = 0;
    // The code is not examined afterwards: a key release goes on to Qt whatever the form did with
    // it.
    if (form_ && suite::ui::CodiceTasto(*e, KeyCode, Shift)) form_->Form_KeyUp(KeyCode, Shift);
    QWidget::keyReleaseEvent(e);
}

bool FinestraRd4rat02::eventFilter(QObject* o, QEvent* e) {
    if (o == lblSoggettiInteressati && e->type() == QEvent::MouseButtonRelease) {
        if (form_) form_->lblSoggettiInteressati_Click();
        return true;
    }
    // The window sees the keys of its controls before they do.
    if (e->type() == QEvent::KeyPress && o != this && form_) {
        auto* w = qobject_cast<QWidget*>(o);
        // The application filter sees the keys of other windows too; only widgets inside this one
        // are considered.
        if (w && w->window() == window() && isAncestorOf(w)) {
            auto* k = static_cast<QKeyEvent*>(e);
            std::int16_t KeyCode = 0, Shift = 0;
            if (suite::ui::CodiceTasto(*k, KeyCode, Shift)) {
                // Enter and Tab stay with the controls, which move on by themselves.
                if (KeyCode == 13 || KeyCode == 9) return false;
                form_->Form_KeyDown(KeyCode, Shift);
                // A code set to 0 by the form ends the key here, so the control does not receive
                // it as well.
                if (KeyCode == 0) return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

// There are three outcomes: a close without questions, a close refused by the form, and a close
// the form agrees to. Form_Unload runs before the event is accepted, while the controls still
// exist.
void FinestraRd4rat02::closeEvent(QCloseEvent* e) {
    if (!form_ || chiusuraLibera_) {
        if (form_) form_->Form_Unload();
        e->accept();
        return;
    }
    if (!form_->Form_QueryUnload()) {
        // Ignoring the event keeps the window open, and Form_Unload is not called.
        e->ignore();
        return;
    }
    form_->Form_Unload();
    e->accept();
}

void FinestraRd4rat02::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The base class goes first; the form is told only while still tied, since Sgancia clears the
    // pointer.
    if (form_) form_->Form_Resize();
}

bool FinestraRd4rat02::event(QEvent* e) {
    // Form_Activate can also be called through the Attivato signal of mdiClient, so it has to bear
    // repeated calls.
    if (e->type() == QEvent::WindowActivate && form_) form_->Form_Activate();
    return QWidget::event(e);
}

}  // namespace kelrd4rat02lib
