// The host panel of quadro NR: its form, its record (key, defaults, read, write) and its life in
// the quadro host. The field rules and the checks are in ucrd4qnr01_regole.cpp.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <tuple>

#include "base/errore.h"
#include "pannellinr.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/colori.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/ucredquadrimul.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Entry i is the text of row NR(8+i): entry 0 goes with NR8 and entry 19 with NR27. The
// constructor derives the row label, the two field names and the check indexes from the same
// number, so an entry moved or inserted here puts a text beside the boxes of another row.
const char* const kRigheII[20] = {
    "Coniuge e/o figli residenti, domiciliati o con dimora abituale in Italia",
    "Familiari diversi dal coniuge e/o dai figli residenti, domiciliati o con dimora abituale in Italia",
    "Stabili legami personali, sociali, culturali, ricreativi e politici con soggetti residenti in Italia",
    "Svolgimento di cariche sociali (amministratore, membro del collegio sindacale ecc.) in società ed enti residenti in Italia",
    "Iscrizione ed effettiva frequenza dei figli minori presso istituti scolastici o di formazione in Italia",
    "Utilizzo effettivo di un immobile adibito ad uso abitativo in Italia per più di 90 giorni per ciascun periodo di imposta",
    "Disponibilità a qualsiasi titolo, anche per interposta persona, di beni mobili iscritti nei pubblici registri in Italia",
    "Disponibilità a qualsiasi titolo, anche per interposta persona, di beni immobili ubicati in Italia, diversi da quello indicato nel punto 13",
    "Disponibilità a qualsiasi titolo, anche per interposta persona, di quote di partecipazioni qualificate e non qualificate in enti o società con sede o stabile organizzazione in Italia",
    "Disponibilità a qualsiasi titolo, anche per interposta persona, di rapporti finanziari o creditizi con istituti di credito o altri intermediari finanziari ubicati in Italia",
    "Conseguimento, anche per interposta persona, di redditi  fondiari in Italia",
    "Conseguimento, anche per interposta persona, di redditi di capitale corrisposti dallo Stato Italiano, da soggetti residenti nel territorio dello Stato o da stabili organizzazioni nel terrirorio stesso di soggetti non residenti, con esclusione degli interessi e altri proventi derivanti da depositi e conti correnti bancari e postali",
    "Conseguimento di redditi di lavoro dipendente prestato nel territorio dello stato compresi i redditi assimilati a quelli di lavoro dipendente di cui alle lettere a) e b) del comma 1 dell'articolo 50 del TUIR",
    "Conseguimento di redditi di lavoro autonomo, anche per interposta persona, derivanti da attività esercitate nel territorio dello Stato",
    "Conseguimento  anche per interposta persona, di redditi di impresa derivanti  da attività esercitate nel territorio dello Stato anche mediante stabili organizzazioni",
    "Conseguimento, anche per interposta persona, di redditi diversi derivanti da attività svolte nel territorio dello Stato e da beni che si trovano nel territorio stesso, nonchè di plusvalenze derivanti dalla cessione a titolo oneroso di partecipazioni in società residenti, con esclusione di quelle di cui alla lettera f) del comma 1 dell'articolo 23 del TUIR",
    "Conseguimento anche per interposta persona,  di redditi di cui agli articoli 5, 115 e 116  del TUIR imputabili ai soci, associati o partecipanti non residenti",
    "Conseguimento di pensioni, assegni ad essi assimilati e indennità di fine rapporto di cui alle lettere a), c), d), e), f) del comma 1 dell'articolo 17 del TUIR corrispoti dallo Stato, da soggetti residenti nel territorio dello Stato o da stabili organizzazioni nel territorio stesso di soggetti non residenti",
    "Conseguimento di redditi assimilati a quelli di lavoto dipendente di cui alle lettere c), c-bis), f), h), h-bis) e i) del comma 1 dell'articolo 50 del TUIR corrisposti dallo Stato, da soggetti residenti nel territorio dello Stato o da stabili organizzazioni nel territorio stesso di soggetti non residenti",
    "Conseguimento, anche per interposta persona, di compensi per l'utilizzazione di opere dell'ingegno, di brevetti industriali e di marchio d'impresa nonchè di processi, formule e informazioni relativi ad esperienze acquisite nel campo industriale , commerciale o scientifico corrisposti dallo Stato, da soggetti residenti nel territorio dello Stato o da stabili organizzazioni nel territorio stesso di soggetti non residenti",
};


// Grey label for the official column number. The label's own palette is copied and its text colour
// alone replaced, so the other colours stay those of the current style.
QLabel* Colonna(QWidget* padre, const QString& n) {
    auto* l = new QLabel(n, padre);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColoreQt(0x808080));
    l->setPalette(p);
    return l;
}

// The source literals are UTF-8, hence fromUtf8: the accents depend on it. Pass aCapo for the long
// descriptions, which would otherwise force the grid to their full one-line width. The label
// belongs to padre, which deletes it.
QLabel* Testo(QWidget* padre, const char* t, bool aCapo = false) {
    auto* l = new QLabel(QString::fromUtf8(t), padre);
    l->setWordWrap(aCapo);
    return l;
}

// The bold is set on the box itself, and Qt hands an explicitly set font down to child widgets, so
// the content takes it too unless a child sets its own.
QGroupBox* Riquadro(QWidget* padre, const char* titolo) {
    auto* g = new QGroupBox(QString::fromUtf8(titolo), padre);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

// Uses find and not operator[], so asking for an unknown index gives nullptr and adds no empty
// entry to the map; this also lets the const accessors use it.
template <class T>
T* Di(const std::map<int, T*>& m, int i) {
    auto it = m.find(i);
    return it == m.end() ? nullptr : it->second;
}

}  // namespace

// Builds the whole form once, before any record exists. The order of the AggiungiScheda calls
// matters: the rest of the class addresses the tabs by number, 0 and 2 for the manual sections, 1
// and 3 for the multi-record ones. Controls are stored by index in the maps, and the field rules
// find them there, so an index changed here must change in the rules as well.
UCRd4qnr01::UCRd4qnr01() {
    // The fixed bar: "Quadro stampato" and "Definitivo".
    auto* barra = qobject_cast<QHBoxLayout*>(picBar()->layout());
    // The index is the key in the given map, so it must be unique within that map: a second check
    // with the same index would take the place of the first and the rules would no longer reach
    // it.
    auto nuovoCheck = [this](QWidget* padre, int indice, const char* macro, const char* caption, const char* si,
                             const char* no, std::map<int, suite::ui::KelCheck*>& mappa) {
        auto* c = new suite::ui::KelCheck(padre);
        c->setIndex(indice);
        c->setKelMacro(macro);
        c->setCaption(QString::fromUtf8(caption));
        // The two boxes of the bar store "S" or "N". The boxes in the sections are judged by the
        // rules through whether their field is empty, not through the value it holds.
        c->setValoreAttivo(QString::fromUtf8(si));
        c->setValoreNonAttivo(QString::fromUtf8(no));
        mappa[indice] = c;
        CollegaControllo(c);
        return c;
    };
    // The bar shares check_ with the first tab: it takes 1 and 2, and rows NR1-NR4 use 3 to 11.
    for (auto [i, macro, testo] : {std::tuple{1, "NRQSTAMP", "Quadro stampato"}, std::tuple{2, "NRQDEFIN", "Definitivo"}}) {
        auto* c = nuovoCheck(picBar(), i, macro, testo, "S", "N", check_);
        // The cast gives null if the bar has a layout of another kind; the check then still exists
        // and is bound, but is not placed in the layout.
        if (barra) barra->addWidget(c);
    }
    // Years and state codes share this builder and the single map input_. The index also tells
    // AzioneInput which field an action belongs to. An empty azioni leaves the control's actions
    // untouched.
    auto nuovoInput = [this](QWidget* padre, int indice, const char* macro, const char* tip, const QString& azioni) {
        auto* in = new suite::ui::KelInput(padre);
        in->setIndex(indice);
        in->setKelMacro(macro);
        in->setToolTip(QString::fromUtf8(tip));
        if (!azioni.isEmpty()) in->setKelAzioni(azioni);
        input_[indice] = in;
        CollegaControllo(in);
        return in;
    };
    // Displays go straight into controlli_ without CollegaControllo: they are bound to the record
    // like the others, but get no focus help and start no rules. Their text is written by the
    // state-code rules.
    auto nuovoDisplay = [this](QWidget* padre, int indice, const char* macro) {
        auto* d = new suite::ui::KelDisplay(padre);
        d->setIndex(indice);
        d->setKelMacro(macro);
        d->setToolTip(QStringLiteral("Descrizione"));
        display_[indice] = d;
        controlli_.push_back(d);
        return d;
    };

    // ---- fratab 0: section IA, rows NR1-NR4 ----
    QWidget* f0 = AggiungiScheda();
    // Three parts divided by "|": caption, description and kind. Concludi splits the tag in this
    // order and makes a title when the third part is "MAN"; the "@" marks where the short caption
    // ends.
    ImpostaTag(f0, QString::fromUtf8("Sezione IA@(NR1 - NR4)|Dati generali|MAN"));
    auto* l0 = new QVBoxLayout(f0);
    titler_[0] = new SectionTitler(f0);
    // The height is given in twips and divided down to pixels; at 15 twips a pixel, 765 becomes
    // 51.
    titler_[0]->setMinimumHeight(765 / TwipPerPixel);
    l0->addWidget(titler_[0]);

    auto* nr1 = Riquadro(f0, "NR1");
    auto* g1 = new QGridLayout(nr1);
    combo_ = new suite::ui::KelCombo(nr1);
    combo_->setKelMacro("NRTIPOCONT");
    // Each entry is the visible text, ";" and the code to store, closed by "|". The stored code
    // matters outside the combo: the check on the tax code compares NRTIPOCONT with "2".
    combo_->setLista(QString::fromUtf8("1 - il soggetto esercita l'opzione in veste di contribuente principale;1|"
                                       "2 - il soggetto intende confermare o modificare l'opzione per un altro contribuente;2|"));
    // As wide as its longest choice: the chosen text is never cut.
    combo_->Combo()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Must follow both setLista and the size policy, because the hint is computed from the choices
    // already in the list.
    combo_->setMinimumWidth(combo_->sizeHint().width());
    CollegaControllo(combo_);
    // The tax code has its own binding: ControlliLegati leaves it out and sbCollegaControlliNR
    // attaches it separately. CollegaControllo still gives it focus help and the change rules.
    cf_ = new suite::ui::KelCF(nr1);
    cf_->setKelMacro("NRCODFISC");
    cf_->setKelAzioni(QStringLiteral("Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|"));
    cf_->setModoAzioni(0);
    CollegaControllo(cf_);
    g1->addWidget(Colonna(nr1, QStringLiteral("1")), 1, 0);
    g1->addWidget(Testo(nr1, "Tipologia contribuente"), 0, 1);
    g1->addWidget(combo_, 1, 1);
    g1->addWidget(Colonna(nr1, QStringLiteral("2")), 1, 2);
    g1->addWidget(Testo(nr1, "Codice fiscale"), 0, 3);
    g1->addWidget(cf_, 1, 3);
    g1->addWidget(Colonna(nr1, QStringLiteral("3")), 1, 4);
    g1->addWidget(Testo(nr1, "I° anno di esercizio dell'opzione"), 0, 5);
    g1->addWidget(nuovoInput(nr1, 2, "NRIANNOESOP", "", {}), 1, 5);
    g1->addWidget(Colonna(nr1, QStringLiteral("4")), 1, 6);
    g1->addWidget(Testo(nr1, "Anno di acquisizione della residenza"), 0, 7);
    g1->addWidget(nuovoInput(nr1, 3, "NRANNOACRES", "", {}), 1, 7);
    g1->addWidget(Testo(nr1, "Dichiara l'assenza della residenza in Italia ai sensi dell'art. 2 del TUIR per nove periodi "
                              "d'imposta nel corso dei dieci precedenti l'inizio di validità dell'opzione", true),
                  2, 0, 1, 6);
    // The boxes of columns 5 and 6 have indexes 3 and 5, not two in a row; sbAbilitaCampiNR names
    // exactly these two as an exclusive pair.
    g1->addWidget(nuovoCheck(nr1, 3, "NRASSRESITS", "5", "X", "", check_), 2, 6);
    g1->addWidget(nuovoCheck(nr1, 5, "NRASSRESITN", "6", "X", "", check_), 2, 7);
    g1->addWidget(nuovoCheck(nr1, 6, "NRREVOPZ", "Revoca dell'opzione", "X", "", check_), 3, 6, 1, 2);
    g1->addWidget(Colonna(nr1, QStringLiteral("7")), 3, 5, Qt::AlignRight);
    l0->addWidget(nr1);

    auto* nr2 = Riquadro(f0, "NR2");
    auto* g2 = new QGridLayout(nr2);
    g2->addWidget(Testo(nr2, "Cittadinanza italiana"), 0, 0);
    // The citizenship pair is 4 and 7, again as named in sbAbilitaCampiNR.
    g2->addWidget(nuovoCheck(nr2, 4, "NRCITITALIAS", "1", "X", "", check_), 0, 1);
    g2->addWidget(nuovoCheck(nr2, 7, "NRCITITALIAN", "2", "X", "", check_), 0, 2);
    auto* altra = Riquadro(nr2, "Altra cittadinanza");
    auto* ga = new QGridLayout(altra);
    // Input index, code field and description field must agree with the first three rows of kStati
    // in the rules; for example input 4 carries NRALTCITCEST4 and its description goes to
    // NRDESCREST2.
    const struct {
        int input, display;
        const char *codice, *descr, *colonna;
    } altre[] = {{1, 0, "NRALTCITCEST3", "NRDESCREST1", "3"},
                 {4, 1, "NRALTCITCEST4", "NRDESCREST2", "4"},
                 {5, 2, "NRALTCITCEST5", "NRDESCREST3", "5"}};
    int riga = 0;
    for (const auto& a : altre) {
        ga->addWidget(Colonna(altra, QString::fromUtf8(a.colonna)), riga, 0);
        ga->addWidget(Testo(altra, "Codice stato estero"), riga, 1);
        ga->addWidget(nuovoInput(altra, a.input, a.codice, "Codice stato estero", QString::fromUtf8(AzioniStatoEstero)), riga, 2);
        ga->addWidget(Testo(altra, "Descrizione"), riga, 3);
        ga->addWidget(nuovoDisplay(altra, a.display, a.descr), riga, 4);
        ++riga;
    }
    g2->addWidget(altra, 1, 0, 1, 3);
    l0->addWidget(nr2);

    // NR3 and NR4 have the same shape, so one table drives both. The numbers index different maps:
    // in NR3, s = 8 is a check while cancellazione = 8 is an input, with no clash. The same
    // indexes and field names are repeated in nr3 and nr4 of sbAbilitaCampiNR and must be changed
    // together.
    const struct {
        const char* titolo;
        const char* etichetta;
        int s, n;
        const char *campoS, *campoN;
        int anno, codice, display, cancellazione;
        const char *annoCampo, *codiceCampo, *descrCampo, *cancCampo;
    } righe34[] = {
        {"NR3", "Iscrizione all'anagrafe dei cittadini italiani residenti all'estero (AIRE)", 8, 9, "NRISCCITESTS",
         "NRISCCITESTN", 6, 7, 3, 8, "NRISCANNOISC", "NRISCCODEST", "NRDESCREST4", "NRISCANNOCAN"},
        {"NR4",
         "Cittadino italiano cancellato dalle anagrafi della popolazione residente e trasferito in Stati o territori "
         "individuati dal decreto del Ministro delle finanze 4 Maggio 1999 e s.m.",
         10, 11, "NRITACANCS", "NRITACANCN", 9, 10, 4, 11, "NRCANANNOISC", "NRCANCODEST", "NRDESCREST5", "NRCANANNOCAN"},
    };
    for (const auto& r : righe34) {
        auto* box = Riquadro(f0, r.titolo);
        auto* g = new QGridLayout(box);
        g->addWidget(Testo(box, r.etichetta, true), 0, 0, 1, 8);
        g->addWidget(nuovoCheck(box, r.s, r.campoS, "1", "X", "", check_), 1, 0);
        g->addWidget(nuovoCheck(box, r.n, r.campoN, "2", "X", "", check_), 1, 1);
        g->addWidget(Colonna(box, QStringLiteral("3")), 1, 2);
        g->addWidget(Testo(box, "Anno d'iscrizione"), 0, 8);
        g->addWidget(nuovoInput(box, r.anno, r.annoCampo, "", {}), 1, 3);
        g->addWidget(Colonna(box, QStringLiteral("4")), 1, 4);
        g->addWidget(nuovoInput(box, r.codice, r.codiceCampo, "Codice stato estero", QString::fromUtf8(AzioniStatoEstero)), 1, 5);
        g->addWidget(nuovoDisplay(box, r.display, r.descrCampo), 1, 6);
        g->addWidget(Colonna(box, QStringLiteral("5")), 1, 7);
        g->addWidget(nuovoInput(box, r.cancellazione, r.cancCampo, "Anno di cancellazione", {}), 1, 8);
        l0->addWidget(box);
    }
    l0->addStretch(1);

    // ---- fratab 1: section IB, the multi-record control of "740_NR2" ----
    QWidget* f1 = AggiungiScheda();
    auto* l1 = new QVBoxLayout(f1);
    // Just the section key and the file name are set here. The control receives the main record
    // later, when Carica calls sbCollegaControlliNR.
    mul_[0] = new ucRedQuadriMul(f1);
    mul_[0]->chiavequadro("740_NR2");
    mul_[0]->dicfilename("740");
    l1->addWidget(mul_[0]);

    // ---- fratab 2: section II, rows NR8-NR27 ----
    QWidget* f2 = AggiungiScheda();
    ImpostaTag(f2, QString::fromUtf8("Sezione II@(NR8 - NR27)|Verifica presupposto assenza residenza fiscale in Italia "
                                     "nei periodi d'imposta precedenti|MAN"));
    auto* l2 = new QVBoxLayout(f2);
    titler_[1] = new SectionTitler(f2);
    titler_[1]->setMinimumHeight(765 / TwipPerPixel);
    l2->addWidget(titler_[1]);
    auto* g3 = new QGridLayout;
    g3->addWidget(Testo(f2, "Si"), 0, 2);
    g3->addWidget(Testo(f2, "No"), 0, 3);
    // Grid row 0 holds the Si/No captions, so row NRn lands on grid row n - 7. For n = 8, i is 0,
    // the fields are NRNR8S and NRNR8N and the grid row is 1; for n = 27, i is 19 and the grid row
    // 20. The Si box goes into check1_ and the No box into check2_ under the same i, which is what
    // makes them a pair for the rules.
    for (int n = 8; n <= 27; ++n) {
        const int i = n - 8;
        // The temporary string lives until the end of this statement, and Testo has copied it into
        // a QString by then.
        g3->addWidget(Testo(f2, ("NR" + std::to_string(n)).c_str()), i + 1, 0);
        g3->addWidget(Testo(f2, kRigheII[i], true), i + 1, 1);
        const std::string s = "NRNR" + std::to_string(n) + "S", no = "NRNR" + std::to_string(n) + "N";
        g3->addWidget(nuovoCheck(f2, i, s.c_str(), "1", "X", "", check1_), i + 1, 2);
        g3->addWidget(nuovoCheck(f2, i, no.c_str(), "2", "X", "", check2_), i + 1, 3);
    }
    // Spare width goes to the description column, so the long texts wrap over fewer lines and the
    // two box columns stay narrow.
    g3->setColumnStretch(1, 1);
    l2->addLayout(g3);
    l2->addStretch(1);

    // ---- fratab 3: section III, the multi-record control of "740_NR3" ----
    QWidget* f3 = AggiungiScheda();
    auto* l3 = new QVBoxLayout(f3);
    mul_[1] = new ucRedQuadriMul(f3);
    mul_[1]->chiavequadro("740_NR3");
    mul_[1]->dicfilename("740");
    l3->addWidget(mul_[1]);

    // These two are registered by name, so a caller needs no knowledge of this class.
    // DopoCancellazione may be called without arguments: an empty string then stands in for the
    // first one, and the result is an empty Variante.
    RegistraSenzaArgomenti("CaricaElemento", [this] { CaricaElemento(); });
    RegistraMetodo("DopoCancellazione", [this](Argomenti& a) {
        DopoCancellazione(a.empty() ? std::string() : a[0].Testo());
        return Variante();
    });
}

UCRd4qnr01::~UCRd4qnr01() = default;

// These accessors give nullptr for an index that was not built. Inside the class their names hide
// the control types, which is why member functions write suite::ui::KelCheck in full.
KelCheck* UCRd4qnr01::KelCheck(int i) const { return Di(check_, i); }
KelCheck* UCRd4qnr01::KelCheck1(int i) const { return Di(check1_, i); }
KelCheck* UCRd4qnr01::KelCheck2(int i) const { return Di(check2_, i); }
KelInput* UCRd4qnr01::KelInput(int i) const { return Di(input_, i); }
KelDisplay* UCRd4qnr01::KelDisplay(int i) const { return Di(display_, i); }
// The argument is the tab number, not the position in titler_: tab 2 gives titler_[1], and the
// multi-record tabs 1 and 3 give nullptr.
SectionTitler* UCRd4qnr01::SectionTitler1(int i) const { return i == 0 ? titler_[0] : i == 2 ? titler_[1] : nullptr; }

// Entry point for controls the user can act on: it lists the control for binding and connects its
// events. With this as context, Qt drops the connections when the panel is destroyed.
void UCRd4qnr01::CollegaControllo(KelControlloBase* c) {
    controlli_.push_back(c);
    // The help text is asked for at the moment of focus, since m_oHelp is created later, in
    // Completa, and is gone after Rilascia; without it the text is empty.
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        sbGestioneFocusHelp(ucScroller(), c, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
    });
    connect(c, &KelControlloBase::Change, this, [this, c](int, bool& Cancel) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            // A refused code stays in the field, as the user typed it: the focus stays on it.
            Cancel = false;
            // The rules work from the macro, that is the field name, so one handler serves all the
            // controls. True comes back for a state code without a description.
            if (fnDopoModificaNR(c->KelMacro())) TrattieniFuoco(c);
        });
    });
    // The second cast keeps the tax-code control out even if it also counts as a KelInput:
    // AzioneInput knows indexes from input_ alone, and cf_ is not in that map.
    if (auto* in = dynamic_cast<suite::ui::KelInput*>(c); in && !dynamic_cast<suite::ui::KelCF*>(c)) {
        connect(c, &KelControlloBase::KelAzione, this, [this, in](int indice, const QString& azione) {
            suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
                (void)in;
                AzioneInput(indice, azione);
            });
        });
    }
}

// Gives the controls in the order they were built. Those without a macro have no field to bind,
// and cf_ is skipped because binding it here as well would attach it twice.
std::vector<KelControlloBase*> UCRd4qnr01::ControlliLegati() const {
    std::vector<KelControlloBase*> v;
    for (KelControlloBase* c : controlli_)
        if (c && c != cf_ && !c->KelMacro().empty()) v.push_back(c);
    return v;
}

// ---- load -----------------------------------------------------------------------------------------

bool UCRd4qnr01::Carica() {
    // Whatever goes wrong, thrown or returned, the caller gets false. The order counts: the record
    // comes from the opened descriptor, events and controls are attached to that record, and the
    // first read comes last so that its values reach controls already bound.
    try {
        const int h = ApriDescrittoreQuadro(m_oPds, *m_oQuadro);
        if (h < 0) return false;
        m_oRecord = m_oPds->Record(0);
        if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
        // The callback asks the host to save and go on; without a host it answers false.
        eventi_.Collega(m_oRecord, statoRecord_, [this] { return Padre() ? Padre()->Execute("SaveContinue") : false; });
        // Values set on a record that was never read do not count as changes.
        eventi_.IgnoraModificheNonLetto();
        sbCollegaControlliNR(true);
        SincronizzaAmbiente();
        m_oRecord->fdArchivio(h);
        if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
        // The record is reset first, so that the read starts from one that already carries the
        // taxpayer's identity fields and the defaults.
        sbNuovoRecordNR();
        sbLeggiRecordNR();
        return true;
    } catch (...) {
        return false;
    }
}

// Attaches or releases everything tied to the record. Each part has its own try, so one that fails
// does not keep the others from being attached or, on the way out, released.
void UCRd4qnr01::sbCollegaControlliNR(bool bCollega) {
    for (int i = 0; i < 2; ++i) {
        ucRedQuadriMul* m = mul_[i];
        // The first multi-record control sits on tab 1, the second on tab 3.
        QWidget* frame = fratab(i == 0 ? 1 : 3);
        if (!bCollega) {
            try {
                m->Detach();
            } catch (...) {
                // releasing goes on with the other sections
            }
            continue;
        }
        try {
            sbCollegaSezioneMul(*this, *m, frame, m_oRecord);
        } catch (...) {
            // a section that cannot be attached leaves its tab empty; the others go on
        }
    }
    // One call does both directions, according to bCollega; the tax code follows apart because
    // ControlliLegati excludes it.
    sbCollegaControlliRecord(ControlliLegati(), m_oRecord, bCollega, false);
    try {
        if (bCollega) cf_->Collega(m_oRecord);
        else cf_->Scollega();
    } catch (...) {
        // a tax-code control that cannot be bound stays empty; the record is untouched
    }
}

// Brings the record back to its starting state: cleared, tied again to archive and key, then
// filled with identity and defaults. Needs an open descriptor and a current declaration, both used
// without a test.
void UCRd4qnr01::sbNuovoRecordNR() {
    m_oRecord->Clear();
    m_oRecord->fdArchivio(m_oPds->Handle(0));
    if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
    m_oRecord->Field("QQTR").SetValue("A");
    m_oRecord->Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    m_oRecord->Field("QRCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    m_oRecord->Field("QRTRSEZ").SetValue("1");
    m_oRecord->Field("QUNUQUA").SetValue(0);
    m_oRecord->Field("NRQSTAMP").SetValue("N");
    m_oRecord->Field("NRQDEFIN").SetValue("S");
    m_oRecord->Field("NRCALMAN").SetValue("N");
    // Comes last, so that the defaults just written do not look like something the user typed.
    m_oRecord->setChanged(false);
}

// A negative result puts the defaults back, and letturaFallita_ remembers whether fnLetturaFallita
// judged it a real failure; Salva hands that flag to the write. Otherwise result 1 sets
// statoRecord_ to 0 and any other value, such as 0, sets it to 1. The follow-up runs in all three
// cases.
void UCRd4qnr01::sbLeggiRecordNR() {
    const int s = m_oRecord->Leggi(true);
    letturaFallita_ = false;
    if (s < 0) {
        letturaFallita_ = fnLetturaFallita(*m_oRecord);
        sbNuovoRecordNR();
    } else if (s == 1) {
        statoRecord_ = 0;
    } else {
        statoRecord_ = 1;
    }
    sbDopoLetturaNR();
}

// Descriptions come before the enabling rules, which may empty the description of a row they
// exclude. The changed flag is cleared at the end because both steps write to the record: a box
// emptied by the rules while reading is not by itself a change to save.
void UCRd4qnr01::sbDopoLetturaNR() {
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("NRQDEFIN").SetValue("S");
    sbDescrizioniStatiNR();
    sbAbilitaCampiNR();
    m_oRecord->setChanged(false);
}

// Reads the element again on the same record and bindings; does nothing before Carica or after
// Rilascia.
void UCRd4qnr01::CaricaElemento() {
    if (!m_oRecord) return;
    sbNuovoRecordNR();
    sbLeggiRecordNR();
}

void UCRd4qnr01::Completa() {
    m_oHelp = fnAiutoPannelloPrincipale(*this, m_oPds ? m_oPds->HelpFile() : std::string(), "\\HRD4.chm");
}

// Opening the panel can touch the record, so the changed flag is cleared before the user starts.
void UCRd4qnr01::Concludi() {
    if (m_oRecord) m_oRecord->setChanged(false);
    for (int k = 0; k < 2; ++k) {
        try {
            // Tag "Sezione IA@(NR1 - NR4)|Dati generali|MAN" splits into the caption, "Dati
            // generali" and "MAN"; with the caption cut at "@", the title reads "Sezione IA - Dati
            // generali". Here k = 0 is tab 0 and k = 1 is tab 2.
            const QString tag = Tag(fratab(k == 0 ? 0 : 2));
            if (tag.section(QLatin1Char('|'), 2, 2).toUpper() != QLatin1String("MAN")) continue;
            const std::string primo = fnPrimoElemento(tag.section(QLatin1Char('|'), 0, 0).toStdString(), "@");
            sbColoraTitolo(*titler_[k], QString::fromStdString(primo) + QStringLiteral(" - ") + tag.section(QLatin1Char('|'), 1, 1));
        } catch (...) {
            // a section whose caption cannot be read keeps its title as it was
        }
    }
}

// The controls and events are detached while the record still exists; record, descriptor and help
// go afterwards. From then on the null m_oRecord turns CaricaElemento, Salva and the field rules
// into no-ops.
void UCRd4qnr01::Rilascia() {
    sbCollegaControlliNR(false);
    eventi_.Scollega();
    m_oRecord.reset();
    m_oPds.reset();
    m_oHelp.reset();
}

void UCRd4qnr01::SincronizzaAmbiente() {
    ucPannelloPrincipaleBase::SincronizzaAmbiente();
    if (m_oPds) m_oPds->Attiva();
}

// Marks the record as changed when the host's Stato is 0; with another state, or no host, nothing
// happens.
void UCRd4qnr01::AggiornaDati() {
    if (m_oRecord && Padre() && Padre()->Stato() == 0) m_oRecord->setChanged(true);
}

// ---- save, checks, deletion ------------------------------------------------------------------------

bool UCRd4qnr01::Salva(bool chiudi) {
    try {
        // With no record there is nothing to write, and that counts as not saved. letturaFallita_
        // goes along so that the write knows the last read had failed.
        if (!m_oRecord) return false;
        // A failed write leaves the record changed: leaving the quadro still asks to save it.
        if (!fnScriviElemento(*m_oRecord, letturaFallita_)) return false;
        return ConcludiSalvataggio(*m_oRecord, chiudi);
    } catch (...) {
        return false;
    }
}

// Without a log or a record the answer is true: there is nothing to check, and this does not hold
// the user back. The callback receives the tab number; sbControlliSezioneNR has checks for 0 and
// 2.
bool UCRd4qnr01::Controlla() {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    if (!log || !m_oRecord) return true;
    return ControllaTabManuali(*log, [&](int i) { sbControlliSezioneNR(i, *log); });
}

// Ignores its argument. The panel's own record and descriptor are released first, then 740_NR1 is
// opened through a local Pds that lasts until the end of the method. The conditions run in order:
// the handle is asked for after a successful Load. The panel stays without a record until Carica
// runs again.
void UCRd4qnr01::DopoCancellazione(const std::string&) {
    if (!Dichiarazione()) return;
    Rilascia();
    auto pds = std::make_unique<Pds>();
    DescrittoreQuadro* q = Dichiarazione()->Quadro("740_NR1");
    if (q && pds->Load(q->NomeDescrittore()) && pds->Handle(0) >= 0) {
        auto r = pds->Record(0);
        r->Clear();
    }
}

}  // namespace PANNELLI_NS
