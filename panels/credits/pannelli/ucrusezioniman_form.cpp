// The form of the RU section manager and its layout by model kind.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/statoru.h"
#include "ui/scroller.h"
#include "ucrusezioniman.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// The design keys of the five multi-record sections (only the last character is kept at run
// time) and the frame each lies in.
const char* const kChiaviMul[5] = {"760_RU1", "760_RU3", "760_RU4", "760_RU5", "760_RU6"};
// Paired by position with kChiaviMul and not in rising order: mul_[3], with key 760_RU5, sits in
// frame 11, and mul_[4] in frame 5. Code that refreshes a control and its tab must use the same
// pair.
const int kFrameMul[5] = {0, 8, 9, 11, 5};

// In a Tag the vertical bar separates the parts. The first part, here "Sezione II@(RU21 - RU28)",
// is the kind of name Sezione1Corrente compares with the section on show, so a bar must not be
// added inside it.
const char* const kTagII = "Sezione II@(RU21 - RU28)|Caro petrolio|MAN";
const char* const kTagIII = "Sezione III@(RU31 - RU37)|Finanziamenti agevolati sisma Abruzzo/Banche|MAN";
const char* const kTagIVA =
    "Sezione IV-A@(RU100 - RU141)|Ricerca, Sviluppo e Innovazione, Formazione - Investimenti in beni strumentali nel "
    "territorio dello Stato|MAN";
const char* const kTagIVC =
    "Sezione IV-C@(RU152 - RU160)|Ricerca, Sviluppo e Innovazione, Formazione - Investimenti in beni strumentali nel "
    "territorio dello Stato - Bonifica ambientale|MAN";
const char* const kTagV = "Sezione V@(RU401 - RU407)|Altri crediti d'imposta|MAN";
const char* const kTagVI = "Sezione VI-C@(RU512 - RU522)|Verifica del limite di utilizzo|MAN";

QLabel* Etichetta(QWidget* padre, const QString& testo, bool grigia = false) {
    auto* l = new QLabel(testo, padre);
    if (grigia) l->setStyleSheet(QStringLiteral("color: #808080;"));
    return l;
}

// One row of a grid section: its text in column 1, the F24 button in column 2 on the row of the
// credit used, the two input cells (field and case number; empty field: no input).
struct RigaGriglia {
    // The case numbers reach fnDopoModificaCampo when the cell changes; with 0 the common step
    // still runs.
    const char* testo;
    const char* campo3;
    int caso3;
    const char* campo4;
    int caso4;
};

// The position in the table is the grid row, and other code relies on it: row 4 receives the F24
// button, and sbAdattaLayoutModello addresses RU26 as row 7. Inserting or moving an entry means
// changing both.
const RigaGriglia kRigheII[10] = {
    {"RU21 - Credito residuo precedente dichiarazione", "RU2RESPREC1", 0, nullptr, 0},
    {"RU22 - Crediti d'imposta ricevuti", nullptr, 0, "RU2TUIR2", 7001},
    {"RU23 - Credito spettante nel periodo", nullptr, 0, "RU2CREDSPETT2", 0},
    {"RU24 - Credito utilizzato nel periodo d'imposta", "RU2UTIOLD1", 201, "RU2UTIOLD2", 7001},
    {"            Utilizzato nel AAAA+1", "RU2UTINEW1", 201, "RU2UTINEW2", 7001},
    {"RU25 - Credito di imposta riversato", "RU2RIVER1", 0, "RU2RIVER2", 0},
    {"RU26 - Credito d'imposta trasferito", "RU2CRTRACON1", 7003, "RU2CRTRACON2", 7003},
    {"RU27 - Credito chiesto a rimborso", "RU2RIMBORSO1", 0, nullptr, 0},
    {"RU28 - Credito d'mposta residuo", nullptr, 0, "RU2RESSUCC2", 7001},
    {"Credito utilizzabile in compensazione", nullptr, 0, "RU2RX2", 7001},
};

// The credit used must stay fourth here as well, since NuovaGriglia puts the F24 button on row 4
// of either grid.
const RigaGriglia kRigheIII[9] = {
    {"RU31 - Credito d'imposta residuo precedente dichiarazione", "RU3RESPREC1", 0, "RU3RESPREC2", 0},
    {"RU32 - Crediti d'imposta ricevuti", "RU3TUIR1", 7001, "RU3TUIR2", 7001},
    {"RU33 - Credito d'imposta spettante nel periodo", "RU3CREDSPETT1", 0, "RU3CREDSPETT2", 0},
    {"RU34 - Credito utilizzato nel periodo d'imposta", "RU3UTIOLD1", 7001, "RU3UTIOLD2", 7001},
    {"            Utilizzato nel AAAA+1", "RU3UTINEW1", 7001, "RU3UTINEW2", 7001},
    {"RU35- Credito di imposta riversato", "RU3RIVER1", 0, "RU3RIVER2", 0},
    {"RU36 - Credito d'imposta trasferito", "RU3CRTRACON1", 7003, "RU3CRTRACON2", 7003},
    {"RU37 - Credito d’imposta residuo", "RU3RESSUCC1", 7001, "RU3RESSUCC2", 7001},
    {"Credito utilizzabile in compensazione", "RU3RX1", 7001, "RU3RX2", 7001},
};

// Builds a section grid from its table. DefinisciCella counts rows and columns from 1, while the
// Qt table counts from 0, so entry 4 is grid row 4 but table row 3.
KelSpread* NuovaGriglia(QWidget* padre, int indice, const QString& intestazioni, const RigaGriglia* righe, int n,
                        const QString& tag) {
    auto* g = new KelSpread(padre);
    g->setIndex(indice);
    g->setProperty("Tag", tag);
    // The heading text ends with a bar, so the split yields a fifth, empty piece; the first four
    // are the real columns, two of them without a heading.
    g->setIntestazioni(intestazioni.split(QLatin1Char('|')).mid(0, 4));
    for (int r = 1; r <= n; ++r) {
        const RigaGriglia& rg = righe[r - 1];
        auto* testo = new QTableWidgetItem(QString::fromUtf8(rg.testo));
        // Enabled alone, without the editable flag, keeps the row's description from being typed
        // over.
        testo->setFlags(Qt::ItemIsEnabled);
        // The table must have the row before setItem, which does not place an item outside the
        // table's range.
        if (g->Tabella()->rowCount() < r) g->Tabella()->setRowCount(r);
        g->Tabella()->setItem(r - 1, 0, testo);
        if (r == 4) {
            // The button's cell is defined with an empty field name. That is how the CellAzione
            // handler in CostruisciForm tells a click on it from an action on an input cell.
            auto& b = g->DefinisciCella(r, 2, "", QStringLiteral("Button"));
            b.setKelControlProperty(QStringLiteral("Caption"), QStringLiteral("F24"));
        }
        for (int col : {3, 4}) {
            const char* campo = col == 3 ? rg.campo3 : rg.campo4;
            // Without a field the cell gets no definition, as for column 4 of RU21, where nothing
            // can be entered.
            if (!campo) continue;
            auto& c = g->DefinisciCella(r, col, campo);
            c.setKelControlProperty(QStringLiteral("KelCase"), col == 3 ? rg.caso3 : rg.caso4);
        }
    }
    g->Tabella()->verticalHeader()->setVisible(false);
    g->Tabella()->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->Tabella()->setColumnWidth(1, 50);
    g->Tabella()->setColumnWidth(2, 140);
    g->Tabella()->setColumnWidth(3, 140);
    // Room for the heading plus 26 pixels a row: 290 for the ten rows of section II, 264 for the
    // nine of section III.
    g->setMinimumHeight(30 + 26 * n);
    return g;
}

}  // namespace

KelInput* UC_RU_SezioniMan::KelInput(int indice) const {
    // find is used instead of the subscript operator, which would add an empty row for an unknown
    // index. Such an index gives null, and the callers test for it.
    auto it = righe_.find(indice);
    return it == righe_.end() ? nullptr : it->second.input;
}

QLabel* UC_RU_SezioniMan::LblDescRiga(int indice) const {
    auto it = righe_.find(indice);
    return it == righe_.end() ? nullptr : it->second.descrizione;
}

QPushButton* UC_RU_SezioniMan::cmdProsp(int indice) const {
    auto it = righe_.find(indice);
    return it == righe_.end() ? nullptr : it->second.prospetto;
}

bool UC_RU_SezioniMan::RigaVisibile(int indice) const {
    auto it = righe_.find(indice);
    // isHidden looks at whether the input itself was hidden, as sbNascondiRiga does. isVisible
    // would also be false for a row that merely lies on a tab not on show.
    return it != righe_.end() && it->second.input && !it->second.input->isHidden();
}

// Puts the control in controlli_, which fnDopoModificaCampo goes through to reload the values
// after a change, and connects its events. A control built without this call would neither start a
// calculation nor show its results. The two grids have other signals and are connected in
// CostruisciForm.
void UC_RU_SezioniMan::CollegaEventi(KelControlloBase* c) {
    controlli_.push_back(c);
    connect(c, &KelControlloBase::Change, this, [this, c](int, bool& Cancel) { ValoreCambiato(*c, Cancel); });
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        if (ucScroller()) ucScroller()->EnsureVisible(c);
    });
    connect(c, &KelControlloBase::KelAzione, this,
            [this, c](int, const QString& azione) { AzioneCampo(c->KelMacro(), azione); });
    connect(c, &KelControlloBase::InfoToolTip, this, [this, c](int, int& larghezza, int&, QString& testo) {
        (void)larghezza;
        InfoTooltip(*c, testo);
    });
}

// Lays out one row over five grid columns: number, description, column label, input and dialog
// button. The index is the key in righe_ and must be unique across the sections, because a second
// row with the same index would take over the entry of the first. Parts not asked for are not
// created, so code using a row tests its pointers.
UC_RU_SezioniMan::Riga& UC_RU_SezioniMan::NuovaRiga(QWidget* padre, QGridLayout* g, int riga, int indice,
                                                    const QString& numero, const QString& descrizione,
                                                    const std::string& macro, int caso, const QString& sezione,
                                                    const QString& colonna, bool prospetto) {
    Riga& r = righe_[indice];
    if (!numero.isEmpty()) {
        r.numero = Etichetta(padre, numero);
        r.numero->setStyleSheet(QStringLiteral("font-weight: bold;"));
        g->addWidget(r.numero, riga, 0);
    }
    r.descrizione = Etichetta(padre, descrizione);
    r.descrizione->setWordWrap(true);
    g->addWidget(r.descrizione, riga, 1);
    if (!colonna.isEmpty()) {
        r.colonna = Etichetta(padre, colonna, true);
        g->addWidget(r.colonna, riga, 2);
    }
    // Within the class the plain name KelInput means the lookup function, hence the qualified
    // type.
    r.input = new ::suite::ui::KelInput(padre);
    r.input->setIndex(indice);
    r.input->setKelMacro(macro);
    r.input->setKelCase(caso);
    // ValoreCambiato reads this digit to choose the credit code and the section it passes on.
    r.input->setProperty("Tag", sezione);
    r.input->setMinimumWidth(150);
    g->addWidget(r.input, riga, 3);
    CollegaEventi(r.input);
    if (prospetto) {
        r.prospetto = new QPushButton(QStringLiteral("..."), padre);
        r.prospetto->setFixedWidth(28);
        g->addWidget(r.prospetto, riga, 4);
        // The row's index is captured by value, so the button finds its own input through the same
        // key.
        connect(r.prospetto, &QPushButton::clicked, this, [this, indice] { cmdProsp_Click(indice); });
    }
    return r;
}

void UC_RU_SezioniMan::CostruisciBarra() {
    // If the bar's layout is not a horizontal box the cast gives null, and the buttons and flags
    // are still created and connected but not placed.
    auto* l = qobject_cast<QHBoxLayout*>(picBar()->layout());
    cmdGriglione_ = new QPushButton(QStringLiteral("Dettaglio compensazione"), picBar());
    cmdElaCo_ = new QPushButton(QStringLiteral("Riporto moduli contabili (F4)"), picBar());
    cmdTelematico_ = new QPushButton(QStringLiteral("Riporto da telematico"), picBar());
    // The bar is fixed: the telematic carry, hidden on a quadro saved without it, keeps its place
    // so that the flags beside it do not move from one quadro to the next.
    {
        QSizePolicy p = cmdTelematico_->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        cmdTelematico_->setSizePolicy(p);
    }
    const char* didascalie[5] = {"", "Quadro stampato", "Definitivo", "Calcoli manuali", "Abilita riporto da telematico"};
    const char* campi[5] = {"", "RUQSTAMP", "RUQDEFIN", "RUCALMAN", "RURIPTELEM"};
    if (l) {
        l->addWidget(cmdGriglione_);
        l->addWidget(cmdElaCo_);
        l->addWidget(cmdTelematico_);
    }
    // Counting starts at 1 because the loop variable is also the control's index: ValoreCambiato
    // recognises "Calcoli manuali" as 3 and "Abilita riporto da telematico" as 4. Element 0 of the
    // two arrays only fills the place.
    for (int i = 1; i <= 4; ++i) {
        auto* c = new KelCheck(picBar());
        c->setIndex(i);
        c->setCaption(QString::fromUtf8(didascalie[i]));
        c->setKelMacro(campi[i]);
        // The first three flags store S or N, the fourth X or nothing. The rest of the code
        // depends on this difference: RUCALMAN is compared with "N", while RURIPTELEM is tested
        // for being empty.
        if (i < 4) {
            c->setValoreAttivo(QStringLiteral("S"));
            c->setValoreNonAttivo(QStringLiteral("N"));
        } else {
            c->setValoreAttivo(QStringLiteral("X"));
            c->setValoreNonAttivo(QString());
        }
        flag_[i] = c;
        if (l) l->addWidget(c);
        CollegaEventi(c);
    }
    connect(cmdGriglione_, &QPushButton::clicked, this, [this] { cmdGriglione_Click(); });
    connect(cmdTelematico_, &QPushButton::clicked, this, [this] { cmdTelematico_Click(); });
    connect(cmdElaCo_, &QPushButton::clicked, this, [this] { sbRiportoModuliContabiliDifferito(); });
    cmdElaCo_->setToolTip(QStringLiteral("Riporto moduli contabili"));
    // Both buttons start disabled. ValoreCambiato enables the telematic one when the flag is set
    // and statoRecord_ is 0; AzioneCampo ignores the accounting action until the other is enabled.
    cmdElaCo_->setEnabled(false);
    cmdTelematico_->setEnabled(false);
}

void UC_RU_SezioniMan::CostruisciSezioneII(QWidget* f) {
    ImpostaTag(f, QString::fromUtf8(kTagII));
    auto* lay = qobject_cast<QVBoxLayout*>(f->layout());
    // Index 0 and Tag "2" go together: the handlers obtain the section by adding 2 to the grid's
    // index.
    griglia_[0] = NuovaGriglia(f, 0, QStringLiteral("||Consumi AAAA-1|Consumi AAAA|"), kRigheII, 10, QStringLiteral("2"));
    lay->addWidget(griglia_[0]);
}

void UC_RU_SezioniMan::CostruisciSezioneIII(QWidget* f) {
    ImpostaTag(f, QString::fromUtf8(kTagIII));
    auto* lay = qobject_cast<QVBoxLayout*>(f->layout());
    // Index 1 gives section 3 in the handlers, in agreement with the Tag "3".
    griglia_[1] = NuovaGriglia(f, 1, QStringLiteral("||Interessi|Capitale|"), kRigheIII, 9, QStringLiteral("3"));
    lay->addWidget(griglia_[1]);
}

// Section IV is spread over three frames, but the controls share the Tag "4", so a change in any
// of them works with the catalogue row "IV". The indexes mostly follow the row numbers of the
// return, without being tied to them as in section VI.
void UC_RU_SezioniMan::CostruisciSezioneIV(QWidget* fa, QWidget* fb, QWidget* fc) {
    const QString s = QStringLiteral("4");
    ImpostaTag(fa, QString::fromUtf8(kTagIVA));
    auto* ga = new QGridLayout;
    qobject_cast<QVBoxLayout*>(fa->layout())->addLayout(ga);
    int r = 0;
    NuovaRiga(fa, ga, r++, 100, QStringLiteral("RU100"), QStringLiteral("Ricerca e sviluppo - Totale spese"), "RU4TOTSPERS", 7001, s, QStringLiteral("1"));
    NuovaRiga(fa, ga, r++, 101, {}, QStringLiteral("Base di calcolo"), "RU4BASCALRS", 7001, s, QStringLiteral("2"));
    NuovaRiga(fa, ga, r++, 102, {}, QStringLiteral("di cui Mezzogiorno"), "RU4MEZZOGRS", 7001, s, QStringLiteral("3"));
    NuovaRiga(fa, ga, r++, 103, QStringLiteral("RU101"), QStringLiteral("Innovazione tecnologica - Totale spese"), "RU4TOTSPEIT", 7001, s, QStringLiteral("1"));
    NuovaRiga(fa, ga, r++, 104, {}, QStringLiteral("Base di calcolo"), "RU4BASCALIT", 7001, s, QStringLiteral("2"));
    // Frame 4 (no Tag of its own): rows RU102 to RU141.
    auto* gb = new QGridLayout;
    qobject_cast<QVBoxLayout*>(fb->layout())->addLayout(gb);
    // The row counter starts again because the second frame has a grid layout of its own.
    r = 0;
    NuovaRiga(fb, gb, r++, 110, QStringLiteral("RU102"), QStringLiteral("Innovazione digitale 4.0 - Totale spese"), "RU4TOTSPE2IT", 7001, s, QStringLiteral("1"));
    NuovaRiga(fb, gb, r++, 111, {}, QStringLiteral("Base di calcolo"), "RU4BASCAL2IT", 7001, s, QStringLiteral("2"));
    NuovaRiga(fb, gb, r++, 112, QStringLiteral("RU110"), QStringLiteral("Formazione 4.0 - Numero lavoratori"), "RU4NUMLAV", 7001, s, QStringLiteral("1"));
    NuovaRiga(fb, gb, r++, 113, {}, QStringLiteral("Ore di formazione"), "RU4OREFORM", 7001, s, QStringLiteral("2"));
    NuovaRiga(fb, gb, r++, 114, QStringLiteral("RU130"), QStringLiteral("Beni materiali 4.0"), "RU4BENMATBS21", 7001, s, QStringLiteral("1"));
    auto* inter = new KelCheck(fb);
    // Index 0 is also used by the combo below. Neither is registered in righe_, so they do not
    // disturb the lookups by index, and since this check is not in the bar it is not taken for one
    // of its flags.
    inter->setIndex(0);
    inter->setCaption(QStringLiteral("Interconnessione"));
    inter->setKelMacro("RU4INTERCONBS21");
    inter->setProperty("Tag", s);
    gb->addWidget(inter, r++, 3);
    CollegaEventi(inter);
    auto* sog = new KelCombo(fb);
    sog->setIndex(0);
    sog->setKelMacro("RU4SOGFORFO");
    sog->setLista(QStringLiteral("1 - Soggetti interni;1|2 - Soggetti esterni;2|3 - Entrambi;3|"));
    sog->setProperty("Tag", s);
    // The label uses r without advancing it, so that the combo added next falls on the same row.
    gb->addWidget(Etichetta(fb, QStringLiteral("Soggetti formatori")), r, 1);
    gb->addWidget(sog, r++, 3);
    CollegaEventi(sog);
    // Frame 6: section IV-C.
    ImpostaTag(fc, QString::fromUtf8(kTagIVC));
    auto* gc = new QGridLayout;
    qobject_cast<QVBoxLayout*>(fc->layout())->addLayout(gc);
    r = 0;
    NuovaRiga(fc, gc, r++, 152, QStringLiteral("RU152"), QStringLiteral("Investimenti in beni strumentali - Totale spese"), "RU4TOTSPEIE", 7001, s, QStringLiteral("1"));
    NuovaRiga(fc, gc, r++, 153, {}, QStringLiteral("Base di calcolo"), "RU4BASCALIE", 7001, s, QStringLiteral("2"));
    NuovaRiga(fc, gc, r++, 154, QStringLiteral("RU153"), QStringLiteral("Transizione ecologica - Totale spese"), "RU4TOTSPE3IT", 7001, s, QStringLiteral("1"));
    NuovaRiga(fc, gc, r++, 155, {}, QStringLiteral("Base di calcolo"), "RU4BASCAL3IT", 7001, s, QStringLiteral("2"));
    NuovaRiga(fc, gc, r++, 160, QStringLiteral("RU160"), QStringLiteral("Ricavi periodo precedente"), "RU4RICPERPRE", 7001, s);
}

// The controls carry the Tag "5", which stands for code "99". Rows created with the last argument
// true get a dialog button; the two totals of use, 61 and 62, do not, and are served by the
// "Ripresa da F24" button.
void UC_RU_SezioniMan::CostruisciSezioneV(QWidget* f) {
    const QString s = QStringLiteral("5");
    ImpostaTag(f, QString::fromUtf8(kTagV));
    auto* g = new QGridLayout;
    qobject_cast<QVBoxLayout*>(f->layout())->addLayout(g);
    int r = 0;
    NuovaRiga(f, g, r++, 2, QStringLiteral("RU401"), QStringLiteral("Credito d'imposta residuo della precedente dichiarazione"), "RU5RESPREC", 7001, s, {}, true);
    NuovaRiga(f, g, r++, 3, QStringLiteral("RU402"), QStringLiteral("Credito d'imposta ricevuto"), "RU5TUIR", 7001, s, {}, true);
    NuovaRiga(f, g, r++, 5, QStringLiteral("RU403"), QStringLiteral("Credito d'imposta spettante nel periodo"), "RU5CREDSPETT", 7001, s, {}, true);
    auto* usati = new QGroupBox(QStringLiteral("Crediti utilizzati ai fini"), f);
    auto* gu = new QGridLayout(usati);
    // The number label and the group share one row: r advances only when the group is added. The
    // group spans the four columns to the right and holds the rows of RU404 in a grid of its own.
    g->addWidget(Etichetta(f, QStringLiteral("RU404")), r, 0, Qt::AlignTop);
    g->addWidget(usati, r++, 1, 1, 4);
    int u = 0;
    NuovaRiga(usati, gu, u++, 71, {}, QStringLiteral("Ritenute"), "RU5RITENUTE", 7001, s, QStringLiteral("1"), true);
    NuovaRiga(usati, gu, u++, 72, {}, QStringLiteral("IVA (Acconto)"), "RU5IVAACC", 7001, s, QStringLiteral("2"), true);
    NuovaRiga(usati, gu, u++, 73, {}, QStringLiteral("IVA (Saldo)"), "RU5IVA", 7001, s, QStringLiteral("3"), true);
    // Rows 74 and 75 are written for IRES. sbAdattaLayoutModello finds them by index, to rename
    // them for PF and hide them for SP.
    NuovaRiga(usati, gu, u++, 74, {}, QStringLiteral("IRES (Acconti)"), "RU5IRPEFACC", 7001, s, QStringLiteral("4"), true);
    NuovaRiga(usati, gu, u++, 75, {}, QStringLiteral("IRES (Saldo)"), "RU5IRPEF", 7001, s, QStringLiteral("5"), true);
    NuovaRiga(usati, gu, u++, 76, {}, QStringLiteral("Imposta sostitutiva"), "RU5IMPSOS", 7001, s, QStringLiteral("6"), true);
    NuovaRiga(usati, gu, u++, 61, {}, QStringLiteral("Nel periodo d'imposta"), "RU5UTIOLD", 7001, s, QStringLiteral("7"));
    NuovaRiga(usati, gu, u++, 62, {}, QStringLiteral("Utilizzato nel AAAA+1"), "RU5UTINEW", 7001, s);
    cmdCrediti_ = new QPushButton(QStringLiteral("Ripresa da F24"), usati);
    gu->addWidget(cmdCrediti_, u++, 3);
    connect(cmdCrediti_, &QPushButton::clicked, this, [this] { cmdCrediti_Click(); });
    NuovaRiga(f, g, r++, 8, QStringLiteral("RU405"), QStringLiteral("Crediti d'imposta riversati"), "RU5RIVER", 7001, s, {}, true);
    // The only input of this section with case 7003, the same case as the transferred credit rows
    // of the two grids. PF hides it.
    NuovaRiga(f, g, r++, 10, QStringLiteral("RU406"), QStringLiteral("Crediti d'imposta trasferiti"), "RU5CRTRACON", 7003, s, {}, true);
    NuovaRiga(f, g, r++, 12, QStringLiteral("RU407"), QStringLiteral("Crediti d'imposta residui (da riportare nella successiva dichiarazione)"), "RU5RESSUCC", 7001, s, {}, true);
    NuovaRiga(f, g, r++, 13, {}, QStringLiteral("Crediti utilizzabile in compensazione"), "RU5RX", 7001, s, {}, true);
}

// The Tag "6" makes changes here work with the catalogue row "XX". InfoTooltip relies on the
// indexes 501, 502, 504, 505 and 511, so renumbering a row would move or lose its tooltip.
void UC_RU_SezioniMan::CostruisciSezioneVI(QWidget* f) {
    const QString s = QStringLiteral("6");
    ImpostaTag(f, QString::fromUtf8(kTagVI));
    auto* lay = qobject_cast<QVBoxLayout*>(f->layout());
    totaleCrediti_ = Etichetta(f, QStringLiteral("Totale crediti da quadro RU AAAA"));
    totaleCrediti_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lay->addWidget(totaleCrediti_);
    auto* g = new QGridLayout;
    lay->addLayout(g);
    int r = 0;
    // Rows RU501-RU510: each row's number is its input's index.
    const struct {
        int indice;
        const char* testo;
        const char* campo;
    } prec[] = {
        {501, "Credito residuo della precedente dichiarazione", "RU6ANNOPRECRES"},
        {502, "Credito spettante nel periodo", "RU6ANNOPRECSPE"},
        {503, "Totale", "RU6ANNOPRECTOT"},
        {504, "Eccedenza del limite di utilizzo generatasi negli anni precedenti", "RU6ANNOPRECUI1"},
        {505, "Eccedenza del limite di utilizzo generatasi nell'anno precedente", "RU6ANNOPRECUI2"},
        {506, "Totale eccedenze", "RU6ANNOPRECUIT"},
        {507, "Differenza", "RU6ANNOPRECDIF"},
        {508, "Crediti utilizzati", "RU6ANNOPRECUTI"},
        {509, "Limite di utilizzo", "RU6ANNOPRECLIM"},
        {510, "Eccedenza", "RU6ANNOPRECECC"},
    };
    // The number shown comes from the index, so 504 reads RU504. This holds for this table only:
    // in the one below, the index and the printed number differ, as 511 belongs to RU516.
    for (const auto& p : prec)
        NuovaRiga(f, g, r++, p.indice, QStringLiteral("RU%1").arg(p.indice), QString::fromUtf8(p.testo), p.campo, 7001, s);
    auto* verifica = new QGroupBox(QStringLiteral("Verifica limite utilizzo dei crediti d'imposta"), f);
    auto* gv = new QGridLayout(verifica);
    lay->addWidget(verifica);
    const struct {
        // An empty number creates no label, so rows 512 and 513 read as further columns of RU516,
        // told apart by the column labels 2 and 3.
        int indice;
        const char* numero;
        const char* testo;
        const char* campo;
        const char* colonna;
    } uso[] = {
        {511, "RU516", "Totale crediti utilizzati in compensazione con F24", "RU6UTIF24", "1"},
        {512, "", "di cui in acconto", "RU6UTIF24A", "2"},
        {513, "", "Totale", "RU6UTIF24T", "3"},
        {514, "RU517", "Totale crediti utilizzati in compensazione per ritenute", "RU6UTIRIT", "1"},
        {517, "RU518", "Totale crediti utilizzati in compensazione per IVA", "RU6UTIIVA", "1"},
        {520, "RU519", "Totale crediti utilizzati in compensazione per versamento acconti dovuti ai fini IRES", "RU6UTIIRE", "1"},
        {521, "", "", "RU6UTIIREA", "2"},
        {522, "", "", "RU6UTIIRET", "3"},
        {523, "RU520", "Totale (RU516 + RU517 + RU518 + RU519)", "RU6TOTALE", "1"},
        {524, "", "", "RU6TOTALEA", "2"},
        {525, "", "", "RU6TOTALET", "3"},
        {526, "RU521", "Totale crediti utilizzati in compensazione con F24 dall'1/1/AAAA+1 fino alla data di presentazione della dichiarazione", "RU6UTIANNSUCC", ""},
    };
    int v = 0;
    for (const auto& p : uso)
        NuovaRiga(verifica, gv, v++, p.indice, QString::fromUtf8(p.numero), QString::fromUtf8(p.testo), p.campo, 7001, s,
                  QString::fromUtf8(p.colonna));
    auto* fini = new QGroupBox(QStringLiteral("- di cui ai fini"), verifica);
    auto* gf = new QGridLayout(fini);
    gv->addWidget(fini, v++, 1, 1, 4);
    // These three rows sit in the inner group and are addressed one at a time by the model
    // adaptation: PF renames 527, while SP hides 527 and 529 and keeps 528.
    NuovaRiga(fini, gf, 0, 527, {}, QStringLiteral("IRES"), "RU6FINIIRPEF", 7001, s, QStringLiteral("1"));
    NuovaRiga(fini, gf, 1, 528, {}, QStringLiteral("imposta sostitutiva"), "RU6FINIIMPSO", 7001, s, QStringLiteral("2"));
    NuovaRiga(fini, gf, 2, 529, {}, QStringLiteral("Totale"), "RU6FINITOTAL", 7001, s, QStringLiteral("3"));
    lay->addStretch(1);
}

// The frames must exist, with their vertical layouts, before the section builders run, because
// those fetch the layout with a cast and use it at once. Frames 0, 5, 8, 9 and 11 take a
// multi-record control, the other seven the sections drawn here. The index of a frame is also the
// number sbControlliPrimaF10 and fratab work with, so the order of creation must not change.
void UC_RU_SezioniMan::CostruisciForm() {
    CostruisciBarra();
    std::array<QWidget*, 12> f{};
    for (int i = 0; i < 12; ++i) {
        f[i] = AggiungiScheda();
        auto* lay = new QVBoxLayout(f[i]);
        lay->setContentsMargins(8, 0, 8, 0);
        // The titlers of the sections the panel draws (their caption is set at InitUSC).
        if (i == 1 || i == 2 || i == 3 || i == 6 || i == 7 || i == 10) {
            // The frames chosen are those that receive a Tag from a section builder. Frame 4
            // continues section IV-A and therefore has no titler.
            auto* t = new SectionTitler(f[i]);
            lay->addWidget(t);
            titolatori_.push_back(t);
        }
    }
    for (int i = 0; i < 5; ++i) {
        mul_[i] = new ucRedQuadriMul(f[kFrameMul[i]]);
        mul_[i]->chiavequadro(kChiaviMul[i]);
        mul_[i]->dicfilename("760");
        f[kFrameMul[i]]->layout()->addWidget(mul_[i]);
    }
    CostruisciSezioneII(f[1]);
    CostruisciSezioneIII(f[2]);
    CostruisciSezioneIV(f[3], f[4], f[6]);
    CostruisciSezioneV(f[7]);
    CostruisciSezioneVI(f[10]);
    // The stretch goes in after the sections, so it keeps their contents at the top. Frame 10 is
    // left out because CostruisciSezioneVI adds its own.
    for (int i : {1, 2, 3, 4, 6, 7}) qobject_cast<QVBoxLayout*>(f[i]->layout())->addStretch(1);
    for (KelSpread* g : griglia_) {
        // Grids join controlli_ here instead of through CollegaEventi, as they report changes by
        // cell and with the field's name.
        controlli_.push_back(g);
        connect(g, &KelSpread::CellChange, this,
                [this, g](int, const QString& macro, bool& Cancel) { CellaCambiata(g->Index(), macro, Cancel); });
        connect(g, &KelSpread::CellAzione, this, [this, g](int, const QString& macro, const QString& azione) {
            // A click without a field name can only be the F24 button, whose cell was defined with
            // an empty one. Other actions go on to AzioneCampo.
            if (azione == QLatin1String("Click") && macro.isEmpty()) {
                // The F24 button of the row of the credit used.
                const std::string codice = g->Index() == 0 ? "23" : "76";
                oCodiceCorrenteRU = fnRigaCatalogoRU(codice);
                const int tag = g->Index() + 2;
                // The case and field name are built from the section: grid 0 gives 203, RU2F24P1
                // and section 2; grid 1 gives 303, RU3F24P1 and section 3.
                fnDopoModificaCampo(static_cast<short>(tag * 100 + 3), "RU" + std::to_string(tag) + "F24P1",
                                    static_cast<short>(tag));
                oCodiceCorrenteRU.reset();
                return;
            }
            AzioneCampo(macro.toStdString(), azione);
        });
    }
}

// The widgets are hidden, not removed, so the row stays in righe_ and its input still receives
// values from the record. Parts that were never created are skipped, and an unknown index does
// nothing.
void UC_RU_SezioniMan::sbNascondiRiga(int indice) {
    auto it = righe_.find(indice);
    if (it == righe_.end()) return;
    for (QWidget* w : std::initializer_list<QWidget*>{it->second.numero, it->second.descrizione, it->second.input,
                                                      it->second.prospetto, it->second.colonna})
        if (w) w->setVisible(false);
}

// The form is the company return's; the other models adapt it. The rows below a hidden one move
// up with the layout by themselves.
void UC_RU_SezioniMan::sbAdattaLayoutModello() {
    // The adaptation is done once, with the model found at the first call; later calls return at
    // once. SC matches none of the branches below and keeps the form as built.
    if (layoutApplicato_) return;
    layoutApplicato_ = true;
    const short modello = fnIndiceModello(Dichiarazione());
    auto NascondiSezioneIII = [this] {
        if (ucScroller()) ucScroller()->TabIsVisible(fratab(2), false);
    };
    auto Sostituisci = [](QLabel* l, const QString& da, const QString& a) {
        // Acts on the label's present text, so a label without the searched word stays as it is,
        // and a null label is accepted.
        if (l) l->setText(l->text().replace(da, a));
    };
    // Turns off one cell, given in coordinates counted from 1; the table item for row 7, column 3
    // is therefore item(6, 2). Its case becomes 0 and its text is emptied. Nothing happens if no
    // field is found at those coordinates.
    auto CellaNulla = [](KelSpread* g, int riga, int col) {
        if (auto* c = g->FieldFromCoords(riga, col)) {
            c->setEnabled(false);
            c->setKelControlProperty(QStringLiteral("KelCase"), 0);
            c->setKelControlProperty(QStringLiteral("CampoNullo"), true);
            if (auto* it = g->Tabella()->item(riga - 1, col - 1)) {
                it->setText(QString());
                it->setFlags(Qt::NoItemFlags);
            }
        }
    };
    if (modello == ModelloPF) {
        // The table counts from 0, so 6 is grid row 7, the transferred credit RU26. The row is
        // hidden and its cells are disabled as well. Row 10 of section V, RU406, is hidden for the
        // same credit movement.
        griglia_[0]->Tabella()->setRowHidden(6, true);
        for (int col = 1; col <= 4; ++col) CellaNulla(griglia_[0], 7, col);
        NascondiSezioneIII();
        Sostituisci(LblDescRiga(74), QStringLiteral("IRES"), QStringLiteral("IRPEF"));
        Sostituisci(LblDescRiga(75), QStringLiteral("IRES"), QStringLiteral("IRPEF"));
        sbNascondiRiga(10);
        Sostituisci(LblDescRiga(527), QStringLiteral("IRES"), QStringLiteral("IRPEF"));
        for (int i : {520, 521, 522}) sbNascondiRiga(i);
        // With the RU519 rows hidden the sum loses that term, and the label reads "Totale (RU516 +
        // RU517 + RU518)".
        Sostituisci(LblDescRiga(523), QStringLiteral(" + RU519"), QString());
    } else if (modello == ModelloSP) {
        CellaNulla(griglia_[0], 7, 3);
        // Unlike column 3, this cell stays enabled: only its case goes from 7003 to 0.
        if (auto* c = griglia_[0]->FieldFromCoords(7, 4)) c->setKelControlProperty(QStringLiteral("KelCase"), 0);
        NascondiSezioneIII();
        // The two IRES rows are hidden for this model, where PF only renames them.
        sbNascondiRiga(74);
        sbNascondiRiga(75);
        for (int i : {520, 521, 522}) sbNascondiRiga(i);
        Sostituisci(LblDescRiga(523), QStringLiteral(" + RU519"), QString());
        sbNascondiRiga(527);
        sbNascondiRiga(529);
        // "imposta sostitutiva" stands where "Totale" was, without its column number.
        if (auto it = righe_.find(528); it != righe_.end() && it->second.colonna) it->second.colonna->setVisible(false);
    } else if (modello == ModelloSCE) {
        // Of RU26 only column 3 is turned off; column 4 keeps its case 7003, and the IRES texts
        // remain as they are.
        CellaNulla(griglia_[0], 7, 3);
        NascondiSezioneIII();
    }
}

}  // namespace PANNELLI_NS
