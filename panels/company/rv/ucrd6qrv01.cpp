/*
 * Builds and runs the page for section 1 of quadro RV, which reconciles balance-sheet and tax
 * values, and registers the RV pages with the suite. The constructor lays out the flags, combos
 * and inputs and binds each to a record field by its macro. After that the base class drives the
 * page, calling the overrides here for loading, checks, new elements and the work after a
 * deletion. RegistraPannelliRV has to run before an RV page can be created from its quadro key.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "com/registro.h"
#include "kel32/kel32.h"
#include "pannellirv.h"
#include "sottopannellirv.h"
#include "panels/company/common/chiamate760.h"
#include "panels/common/supporto/controlli.h"
#include "panels/common/supporto/disattivazione.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;

namespace {

using Voce = VoceForma;

}  // namespace

namespace {
// The section's own rules of the library; its checks in the one mode whatever the section.
constexpr Libreria760 kLibreriaRV1{.entrate = &EntrateMul03RV, .chiamante = c760::Chiamante::RV1, .modoControlli = -1};
}  // namespace

ucRd6qRv01::ucRd6qRv01() : ucPannello760(kLibreriaRV1) {
    // The positional order is index, macro, caption, case, help, printed column number; riquadro
    // below reads the caption and the column number from the same struct.
    const Voce flag[] = {{1, "QRLSTAMSN", "Quadro stampato", 9999, "0", ""},
                         {2, "QRLDEFINI", "Definitivo", 9998, "1", ""},
                         {3, "QRLCALCMA", "Calcoli manuali", 3010, "0", ""}};
    for (const auto& f : flag) CollegaControllo(FlagBarra(picBar(), f));

    QWidget* f0 = AggiungiScheda();
    ImpostaTag(f0, QString::fromUtf8("Sezione 1|Riconciliazione dati di bilancio e fiscali"));
    auto* l0 = new QVBoxLayout(f0);
    // Creates an input bound to its macro and files it in input_ under the form's own index, which
    // is how KelInput(i) finds it later. The indexes run from 1 to 11 and must stay distinct, or a
    // later input would replace an earlier one in the lookup.
    auto nuovoInput = [this](QWidget* padre, const Voce& v) {
        auto* in = NuovoControlloLegato<suite::ui::KelInput>(padre, v.indice, v.macro, v.caso, v.help);
        input_[v.indice] = in;
        CollegaControllo(in);
        return in;
    };
    auto* cima = new QGridLayout;
    cima->addWidget(new QLabel(QStringLiteral("1"), f0), 1, 0);
    cima->addWidget(new QLabel(QString::fromUtf8("Tipo di beni / Voce di bilancio"), f0), 0, 1);
    cima->addWidget(nuovoInput(f0, {1, "QRL1TIPOBENI", "", 3050, "4", "1"}), 1, 1);
    // Each choice in lista is written as text;value and closed by a bar, so "5 - Altre
    // operazioni;5|" shows the text and stores 5. The first list opens with an entry whose value
    // is a blank, while the second has no empty choice.
    const struct {
        int indice;
        const char* macro;
        const char* testo;
        const char* help;
        const char* colonna;
        const char* lista;
    } liste[] = {
        {0, "QRLCAUSA", "Causa", "0", "2",
         " - Vuoto; |1 - Conferimenti di azienda, fusioni e scissioni;1|2 - Rivalutazione dei beni;2|"
         "3 - Utili e/o perdite su cambi valutazione crediti e debiti in valuta;3|"
         "4 - Operazioni di conferimento agevolato ai sensi della L.n.218/90;4|5 - Altre operazioni;5|"},
        {1, "QRLIAS", "IAS/D.Lgs.139/2015", "3", "3",
         "1 - Disallineamenti IAS;1|2 - Disallineamenti civili, fiscali e IAS/IFRS;2|"
         "3 - Disallineamenti elementi patrimoniali;3|4 - Disallineamenti civili, fiscali e IAS/D.Lgs.139/2015;4|"},
    };
    // Columns 0 and 1 are taken by the first input. Each combo uses two columns, number then
    // control: the first takes 2 and 3, the second 4 and 5, which leaves 6 and 7 for the previous
    // value.
    int col = 2;
    for (const auto& l : liste) {
        auto* c = new suite::ui::KelCombo(f0);
        c->setIndex(l.indice);
        c->setKelMacro(l.macro);
        c->setKelCase(3060);
        c->setKelHelp(QString::fromUtf8(l.help));
        c->setLista(QString::fromUtf8(l.lista));
        // As wide as its longest choice: the chosen text is never cut.
        c->Combo()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The size hint depends on the choices and on the adjust policy, so this must come after
        // both are set.
        c->setMinimumWidth(c->sizeHint().width());
        combo_[l.indice] = c;
        CollegaControllo(c);
        cima->addWidget(new QLabel(QString::fromUtf8(l.colonna), f0), 1, col++);
        cima->addWidget(new QLabel(QString::fromUtf8(l.testo), f0), 0, col);
        cima->addWidget(c, 1, col++);
    }
    cima->addWidget(new QLabel(QStringLiteral("4"), f0), 1, col++);
    cima->addWidget(new QLabel(QString::fromUtf8("Valore precedente"), f0), 0, col);
    cima->addWidget(nuovoInput(f0, {11, "QRLVALANTIAS", "", 3030, "5", "4"}), 1, col);
    l0->addLayout(cima);

    // Adds a titled box with one pair of columns per entry: the entry at k = 1 has its number in
    // column 2 and its caption and input in column 3. The inputs go through nuovoInput, so they
    // are bound like those of the top row.
    auto riquadro = [&](const char* titolo, std::initializer_list<Voce> voci) {
        auto* box = new QGroupBox(QString::fromUtf8(titolo), f0);
        auto* g = new QGridLayout(box);
        int k = 0;
        for (const auto& v : voci) {
            g->addWidget(new QLabel(QString::fromUtf8(v.testo), box), 0, k * 2 + 1);
            g->addWidget(new QLabel(QString::fromUtf8(v.colonna), box), 1, k * 2);
            g->addWidget(nuovoInput(box, v), 1, k * 2 + 1);
            ++k;
        }
        l0->addWidget(box);
    };
    riquadro("Valore contabile", {{2, "QRL1VALINIVB", "Valore iniziale", 3030, "2", "5"},
                                  {3, "QRL1INCREMVB", "Incrementi", 3030, "0", "6"},
                                  {4, "QRL1DECREMVB", "Decrementi", 3030, "0", "7"},
                                  {5, "QRL1VALFINVB", "Valore finale", 3040, "0", "8"},
                                  {6, "QRL1VALREAVB", "Valore di realizzo", 3070, "0", "9"}});
    riquadro("Valore fiscale", {{7, "QRL1VALINIVF", "Valore iniziale", 3030, "0", "10"},
                                {8, "QRL1INCREMVF", "Incrementi", 3030, "0", "11"},
                                {9, "QRL1DECREMVF", "Decrementi", 3030, "0", "12"},
                                {10, "QRL1VALFINVF", "Valore finale", 3040, "0", "13"}});
    l0->addStretch(1);
    // Registered by name so that a caller holding only the generic object can ask for the element
    // to be loaded.
    RegistraMetodo("CaricaElemento", [this](Argomenti&) {
        CaricaElemento();
        return Variante();
    });
}

suite::ui::KelInput* ucRd6qRv01::KelInput(int i) const { return ControlloDi(input_, i); }

suite::ui::KelCombo* ucRd6qRv01::KelCombo(int i) const { return ControlloDi(combo_, i); }

// Replaces the constructor's fixed tab title with the descriptions of the quadro before the base
// class loads; without a quadro the fixed title stays.
bool ucRd6qRv01::Carica() {
    if (m_oQuadro)
        ImpostaTag(fratab(0), QString::fromStdString(m_oQuadro->DescrizioneBreve() + "|" + m_oQuadro->Descrizione() + "|MAN"));
    return ucPannello760::Carica();
}

// Returns true whatever the library call gives, and also when there is no record to check.
bool ucRd6qRv01::Controlla() {
    if (m_oRecord) LibControlli(m_oRecord->buffer(), 0);
    return true;
}

void ucRd6qRv01::ValoriNuovi(::Record& r) {
    r.Field("QQTRSEZ").SetValue("1");
    r.Field("QRLCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    auto rk = Padre() ? Padre()->reckey() : nullptr;
    // The element number comes from the host's key; with no parent, no key, or a key lacking this
    // field, it falls back to 1.
    r.Field("QUNUQUA").SetValue(rk && rk->Fields().Trova("QUNUQUA") ? rk->Field("QUNUQUA").Intero() : 1);
    r.Field("QRLSTAMSN").SetValue("N");
    r.Field("QRLDEFINI").SetValue("S");
    r.Field("QRLCALCMA").SetValue("N");
    r.Field("QRLDAADEGUAMENT").SetValue("N");
}

// The number is searched in the archive using the current record's buffer as the key, so a record
// and a descriptor must already be present. An exception from the search or from the creation
// becomes a plain false.
bool ucRd6qRv01::fnNuovo() {
    try {
        if (!m_oRecord || !m_oPds) return false;
        const long numero = cerca_last(m_oRecord->buffer().c_str(), m_oPds->ApriArchivio(1));
        return NuovoElemento(numero);
    } catch (...) {
        return false;
    }
}


// Describes how a row of the external table is matched: fixed values and fields of the current
// record are placed at the byte offsets of its key. The "A" sits at 0, QQCOFI starts at 1, the
// section digit is at 17 and QUNUQUA starts at 18.
void ucRd6qRv01::UlterioriImpostazioniPadre(suite::ui::ucRedQuadriMul& m) {
    m.ExternTables(1);
    TabellaEsterna& t = m.Table(1);
    t.Archivio.sNomeArchivio = ArchivioRV;
    t.RecordKeys.Item(1).nSpiazAlt = 0;
    t.RecordKeys.Item(1).sValore = "A";
    t.RecordKeys.Item(2).nSpiazAlt = 1;
    t.RecordKeys.Item(2).sMacro = "QQCOFI";
    t.RecordKeys.Item(3).nSpiazAlt = 17;
    t.RecordKeys.Item(3).sValore = "1";
    t.RecordKeys.Item(4).nSpiazAlt = 18;
    t.RecordKeys.Item(4).sMacro = "QUNUQUA";
    // The buffer needs its full size first, because stint writes through a raw pointer. It stores
    // two bytes, high byte first, so the three bytes become 00, 01 and a blank.
    std::string fisso(3, ' ');
    stint(1, fisso.data());
    t.RecordKeys.Item(5).nSpiazAlt = 25;
    t.RecordKeys.Item(5).sValore = fisso;
    t.IndiceCampi.Item(1).sMacro = "QRLDENOMSEZ2";
    t.IndiceCampi.Item(1).nSpiazAlt = 618;
}

// Rebuilds the deleted record from its saved bytes, runs the deactivation on it and then has the
// library update the flag of the quadro named by chiave. It returns without doing anything when
// the declaration, the quadro, its descriptor or the archive handle is not available.
void DopoCancellazioneRV(::Dichiarazione* d, std::shared_ptr<Cdisattivazione> dis, const std::string& chiave,
                         const std::string& BufferVario) {
    DescrittoreQuadro* q = d ? d->Quadro(chiave) : nullptr;
    auto pds = std::make_unique<Pds>();
    if (!q || !pds->Load(q->NomeDescrittore()) || pds->Handle(0) < 0) return;
    auto rec = pds->Record(q->LayoutPrimoRecord());
    rec->Clear();
    c760::mul03::SettaAmbiente();
    rec->setBuffer(BufferVario);
    sbDisattivaCancellato(dis, d, {rec}, chiave);
    // Taken from BufferVario and not from rec, so the old image keeps the deleted bytes even if
    // the deactivation step has changed the record.
    std::string vecchio = BufferVario;
    c760::mul03::AggiornaFlag(rec->buffer(), vecchio, chiave);
}

void ucRd6qRv01::DopoCancellazione(const std::string& BufferVario) {
    DopoCancellazioneRV(Dichiarazione(), m_oDisattivazione, "760_RV1", BufferVario);
}

// Each page needs two steps: a factory under its program id, then the link from the quadro key to
// that id. The factories return a new panel at each call, so pages share no instance.
void RegistraPannelliRV() {
    suite::RegistraClasse(ProgIdRV1, [] { return std::make_shared<ucRd6qRv01>(); });
    suite::ui::RegistraPannelloQuadro("760_RV1", ProgIdRV1);
    suite::RegistraClasse(ProgIdRV2, [] { return std::make_shared<ucrd6ro102>(); });
    suite::ui::RegistraPannelloQuadro("760_RV2", ProgIdRV2);
    RegistraSottoPannelliRV();
}

}  // namespace PANNELLI_NS
