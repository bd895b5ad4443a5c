/*
 * Builds the panel for quadro RJ: a bar of flags, a tab hosting the ship rows and two tabs of
 * plain inputs, each bound to a field of the quadro's record. Controls are created in the
 * constructor, and inputs and flags are kept in maps by index, which KelInput and KelCheck look
 * up. When another ship is shown, DopoNaveMostrata has Totali recompute the totals from the record
 * and the current row, and then decides whether the record still counts as changed.
 * RegistraPannelliRJ registers this panel and the ship row panel under their quadro keys.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "com/registro.h"
#include "pannellirj.h"
#include "panels/common/supporto/controlli.h"
#include "panels/company/common/chiamate760.h"
#include "ret/dichiarazione.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;

namespace {

// One labelled input of the two plain tabs. The index is the key under which the input is stored
// in input_, so it must be unique over both tabs: a repeated one would replace the earlier entry
// and KelInput would no longer find it.
struct Riga {
    int indice;
    const char* macro;
    const char* testo;
    int caso;
};

}  // namespace

namespace {
constexpr Libreria760 kLibreriaRJ{
    .entrate = &EntrateMan03, .chiamante = c760::Chiamante::RJ2, .modoControlli = std::nullopt /* by section */};
}  // namespace

ucRd6ManRT2::ucRd6ManRT2() : ucPannello760(kLibreriaRJ) {
    // The fixed bar: the quadro's three flags.
    const VoceForma flag[] = {{1, "QRT2STAMSN", "Quadro &stampato", 9999},
                              {2, "QRT2DEFINI", "&Definitivo", 9998},
                              {3, "QRT2CALMAN", "&Calcoli manuali", 1001}};
    for (const auto& f : flag) {
        auto* c = FlagBarra(picBar(), f);
        // The same pointer goes into the map for lookup by index and to CollegaControllo, which
        // joins it to the panel's other controls.
        check_[f.indice] = c;
        CollegaControllo(c);
    }

    // Section I - A: the ship rows.
    QWidget* f0 = AggiungiScheda();
    auto* l0 = new QVBoxLayout(f0);
    l0->setContentsMargins(8, 0, 8, 0);
    mul_ = new ucRedQuadriMul(f0);
    mul_->chiavequadro("760_RJ1");
    mul_->dicfilename("760");
    l0->addWidget(mul_);
    // The signal's two numbers are ignored, since Totali reads the current row from the hosted
    // panel itself. Passing this as the context ends the connection with the panel.
    connect(mul_, &ucRedQuadriMul::ElementoMostrato, this, [this](int, int) { DopoNaveMostrata(); });
    ImpostaTag(f0, QString::fromUtf8("Sezione I - A@(RJ1 -RJ7)|Redditi forfet. determin. riferibili a ciascuna nave|MUL"));

    // Creates an input, sets its index, field and case, and only then hands it to
    // CollegaControllo, so that it is joined with its settings complete.
    auto nuovoInput = [this](QWidget* padre, const Riga& r) {
        auto* in = new suite::ui::KelInput(padre);
        in->setIndex(r.indice);
        in->setKelMacro(r.macro);
        in->setKelCase(r.caso);
        input_[r.indice] = in;
        CollegaControllo(in);
        return in;
    };
    // Lays out one box with a line for each entry: row number in column 0, text in column 1, input
    // in column 2. An empty row number marks a further amount of the row above. Column 1 takes the
    // spare width, so the inputs line up at the right.
    auto righe = [&](QWidget* scheda, const char* titolo, std::initializer_list<std::pair<const char*, Riga>> voci) {
        auto* box = new QGroupBox(QString::fromUtf8(titolo), scheda);
        auto* g = new QGridLayout(box);
        int n = 0;
        for (const auto& [rigo, r] : voci) {
            g->addWidget(new QLabel(QString::fromUtf8(rigo), box), n, 0);
            g->addWidget(new QLabel(QString::fromUtf8(r.testo), box), n, 1);
            g->addWidget(nuovoInput(box, r), n, 2);
            ++n;
        }
        g->setColumnStretch(1, 1);
        return box;
    };

    // Section I - B: rows RJ8 to RJ15.
    QWidget* f1 = AggiungiScheda();
    auto* l1 = new QVBoxLayout(f1);
    QGroupBox* det = righe(f1, "Determinazione del reddito imponibile",
                          {{"RJ8", {0, "QRT2RT9", "Totale reddito determinato forfetariamente", 1001}},
                           {"RJ9", {35, "QRJ2REDTRAES", "di cui Redditi trasferimento all'estero", 1001}},
                           {"", {34, "QRJ2PLUUNDET", "di cui Plusvalenze art. 4 D.L. n. 457/97", 1001}},
                           {"", {1, "QRT2RT10", "Plusvalenza o minusvalenza derivante dalla cessione di navi o di aziende", 1001}},
                           {"RJ10", {2, "QRT2RT11", "Quote componenti positivi provenienti da esercizi precedenti", 1001}},
                           {"RJ11", {40, "QRT2RECINC", "Recupero incentivi fiscali", 1001}},
                           {"", {41, "QRT2REIFIRI", "(di cui     Reti di imprese     )", 0}},
                           {"RJ12", {3, "QRT2RT12", "Quote componenti negativi provenienti da esercizi precedenti", 1001}},
                           {"RJ15", {4, "QRT2RT13", "Reddito o perdita", 1001}},
                           {"", {38, "QRT2RIPRN", "Reddito/Perdita in RN", 1001}},
                           {"", {37, "QRT2RIPPN", "Reddito/Perdita in PN", 1001}}});
    // The box comes from righe, which gives it a QGridLayout, so this cast holds; with another
    // layout there, g1 would be null and the lines below would fail.
    auto* g1 = qobject_cast<QGridLayout*>(det->layout());
    combo_ = new suite::ui::KelCombo(det);
    combo_->setIndex(0);
    combo_->setKelMacro("QRT2RIPREDDITO");
    combo_->setKelCase(1001);
    combo_->setLista(QString::fromUtf8(
        "1 - Riporto reddito o perdita nel quadro RN/PN/TN;1|2 - Riporto reddito o perdita nel quadro RF;2|"));
    // As wide as its longest choice: the chosen text is never cut.
    combo_->Combo()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Measured after setLista, because the width hint depends on the choices already being in the
    // list.
    combo_->setMinimumWidth(combo_->sizeHint().width());
    const int rc = g1->rowCount();
    g1->addWidget(new QLabel(QString::fromUtf8("Riporto reddito"), det), rc, 1);
    g1->addWidget(combo_, rc, 2);
    CollegaControllo(combo_);
    l1->addWidget(det);
    l1->addStretch(1);
    ImpostaTag(f1, QString::fromUtf8("Sezione I - B@(RJ8 -RJ15)|Determinazione del reddito imponibile|MAN"));

    // Sections II and III: rows RJ16 to RJ21.
    QWidget* f2 = AggiungiScheda();
    auto* area = new QScrollArea(f2);
    // Lets the content follow the width of the area, so that it scrolls when the boxes need more
    // room than the tab has.
    area->setWidgetResizable(true);
    auto* corpo = new QWidget(area);
    auto* l2 = new QVBoxLayout(corpo);
    l2->addWidget(righe(corpo, "Determinazione del Pro rata di deducibilità",
                        {{"RJ16", {5, "QRT2RT14", "Ammontare complessivo dei ricavi ed altri proventi ricompresi nella sez. I", 1001}},
                         {"RJ17", {6, "QRT2RT15", "Ammontare complessivo di tutti i ricavi e proventi", 1001}},
                         {"RJ18", {7, "QRT2RT16COL1", "Costi generici totali", 1001}},
                         {"", {8, "QRT2RT16COL2", "Pro rata di indeducibilità %", 1001}},
                         {"", {9, "QRT2RT16COL3", "Costi generici indeducibili", 1001}}}));
    const char* titoli[3] = {"RJ19 - Beni ammortizzabili", "RJ20 - Altri elementi dell'attivo", "RJ21 - Elementi del passivo"};
    const char* campi[8] = {"VCIV%dI", "ICIV%d", "DCIV%d", "VCIV%dF", "VFIS%dI", "IFIS%d", "DFIS%d", "VFIS%dF"};
    const char* didascalie[8] = {"Valore civile iniziale", "Incrementi", "Decrementi", "Valore civile finale",
                                 "Valore fiscale iniziale", "Incrementi", "Decrementi", "Valore fiscale finale"};
    // The field names are built at run time while Riga holds bare pointers. Static storage keeps
    // the text behind c_str() alive after the constructor ends; each new panel writes the same 24
    // names again.
    static std::string nomi[24];
    for (int r = 0; r < 3; ++r) {
        auto* box = new QGroupBox(QString::fromUtf8(titoli[r]), corpo);
        auto* g = new QGridLayout(box);
        for (int k = 0; k < 8; ++k) {
            char nome[32];
            std::snprintf(nome, sizeof nome, campi[k], r + 1);
            nomi[r * 8 + k] = std::string("QRT2") + nome;
            g->addWidget(new QLabel(QString::fromUtf8(didascalie[k]), box), (k / 4) * 2, k % 4);
            g->addWidget(nuovoInput(box, {10 + r * 8 + k, nomi[r * 8 + k].c_str(), didascalie[k], 1001}), (k / 4) * 2 + 1, k % 4);
        }
        l2->addWidget(box);
    }
    l2->addStretch(1);
    area->setWidget(corpo);
    auto* l2f = new QVBoxLayout(f2);
    l2f->setContentsMargins(0, 0, 0, 0);
    l2f->addWidget(area);
    ImpostaTag(f2, QString::fromUtf8(
        "Sezione II e III@(RJ16 -RJ21)|Determinazione  del pro rata di deducibilità e dei valori civili e fiscali|MAN"));
}

// Gives null for an index that no input has, so callers must test the answer.
suite::ui::KelInput* ucRd6ManRT2::KelInput(int i) const {
    auto it = input_.find(i);
    return it == input_.end() ? nullptr : it->second;
}

suite::ui::KelCheck* ucRd6ManRT2::KelCheck(int i) const {
    auto it = check_.find(i);
    return it == check_.end() ? nullptr : it->second;
}

// Recomputes the totals on a copy of the record, using the ship row on screen, or an empty row
// when no row panel exists yet. It needs a record: DopoNaveMostrata tests for one before calling.
void ucRd6ManRT2::Totali() {
    std::string b = m_oRecord->buffer();
    std::string riga;
    if (mul_ && mul_->Pannello()) riga = mul_->Pannello()->BufferCorrente();
    c760::man03::TotaleDaRighe(b, riga);
    // The flag is saved and put back around setBuffer, so a recomputation neither marks the record
    // as changed nor hides an earlier change.
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(b);
    m_oRecord->setChanged(cambiato);
    // The buffer was replaced as a whole, so every connected control must read its field again.
    for (KelControlloBase* c : Controlli()) c->AggiornaDaRecord();
}

// A ship row's accepted change sets the record's flag with the totals it gives (AggiornaDati); when
// the user then leaves that row without saving it, the row shown next is as its archive holds it
// and so are the totals computed from it: the flag the dropped change left goes.
void ucRd6ManRT2::DopoNaveMostrata() {
    if (!m_oRecord || !m_oRecord->Changed()) return;
    Totali();
    // The whole buffer is compared, so a pending edit in another field of the quadro still differs
    // from the archive and keeps the flag set.
    if (m_oRecord->buffer() == BufferArchivio()) m_oRecord->setChanged(false);
}

// Starting values of a new record. "2" for QRT2RIPREDDITO is the combo's second choice, the carry
// into quadro RF, and calculation starts as automatic.
void ucRd6ManRT2::ValoriNuovi(::Record& r) {
    r.Field("QRT2CODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    r.Field("QRT2TRSEZ").SetValue("1");
    r.Field("QUNUQUA").SetValue(1);
    r.Field("QRT2STAMSN").SetValue("N");
    r.Field("QRT2DEFINI").SetValue("S");
    r.Field("QRT2CALMAN").SetValue("N");
    r.Field("QRT2RIPREDDITO").SetValue("2");
}

void RegistraPannelliRJ() {
    suite::RegistraClasse(ProgIdRJ2, [] { return std::make_shared<ucRd6ManRT2>(); });
    suite::RegistraClasse(ProgIdRJ1, [] { return std::make_shared<ucRd6MulRT1>(); });
    // The quadro key leads to the class registered above under the same identifier. "760_RJ1" is
    // also the key that the constructor gives to the ship rows control, so the two strings must
    // stay equal.
    suite::ui::RegistraPannelloQuadro("760_RJ2", ProgIdRJ2);
    suite::ui::RegistraPannelloQuadro("760_RJ1", ProgIdRJ1);
}

}  // namespace PANNELLI_NS
