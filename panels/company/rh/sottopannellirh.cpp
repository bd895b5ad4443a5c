#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/errore.h"
#include "pannellirh.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/company/common/chiamate760.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;

namespace {

// Entries end with a bar and their parts are split by semicolons. The first part is the name that
// AzioneControllo compares, as with "Partecipate" in section I.
constexpr const char* AzioniCF = "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|"
                                 "ListAnagCom;Lista Anagrafica Comune;F5;True|";
// Pairs of caption and code. The codes are 1, 2, 5 and 6, so a position in the list cannot stand
// in for the code: the third entry is 5.
constexpr const char* ListaTipo =
    "1 - Società di persone esercenti attività di impresa in contab. ordinaria o semplificata e/o di GEIE;1|"
    "2 - Società semplici;2|5 - Società o associazione partecipata in contabilità ordinaria o semplificata;5|"
    "6 - Società semplice;6|";

// A row of a section: its column number, its caption and its control.
void Riga(QGridLayout* g, QWidget* padre, const char* colonna, const char* testo, QWidget* w) {
    // Read once, before the first addWidget, because adding a cell raises rowCount and would push
    // the next cell one row down. A fresh QGridLayout already counts one row, so the first call
    // fills row 1.
    const int r = g->rowCount();
    g->addWidget(new QLabel(QString::fromUtf8(colonna), padre), r, 0);
    g->addWidget(new QLabel(QString::fromUtf8(testo), padre), r, 1);
    g->addWidget(w, r, 2);
}

}  // namespace

// ---- what the two sub-panels share -------------------------------------------------------------------

namespace {
// Both sections hand this description to the base class. The -99 is the mode the checks receive
// when an element is saved.
constexpr Libreria760 kLibreriaRHSotto{.entrate = &EntrateMul03,
                                       .chiamante = c760::Chiamante::RHSotto,
                                       .modoControlli = -99,
                                       .aperturaSuTesto = true};
}  // namespace

// `p` is the prefix of the section's field names: with "QH" the shared helpers bind QHCOFISS, with
// "Q2H" they bind Q2HCOFISS. `chiave` is kept as the fallback for ChiaveQuadro.
ucSottoPannelloRH::ucSottoPannelloRH(std::string p, std::string chiave)
    : ucSottoPannello760(kLibreriaRHSotto), p_(std::move(p)), chiave_(std::move(chiave)) {
    // Makes the after-deletion step callable by name. ElementoCancellato unpacks the deleted
    // buffer and its key from the arguments, and the empty Variante carries no result.
    RegistraMetodo("DopoCancellazioneConChiave", [this](Argomenti& a) {
        const auto [buffer, chiave] = ElementoCancellato(a);
        DopoCancellazioneConChiave(buffer, chiave);
        return Variante();
    });
}

// An unknown index gives nullptr and leaves the map as it is, where operator[] would insert an
// empty entry. Callers that use the control test for it.
suite::ui::KelInput* ucSottoPannelloRH::KelInput(int i) const {
    auto it = input_.find(i);
    return it == input_.end() ? nullptr : it->second;
}

suite::ui::KelCheck* ucSottoPannelloRH::KelCheck(int i) const {
    auto it = check_.find(i);
    return it == check_.end() ? nullptr : it->second;
}

// The Qt parent owns the control; the map keeps a plain pointer for lookup. An index must be used
// once per section, since a second input with the same one would replace the first in the map.
// Checks have their own map, so input 1 and check 1 can coexist. Macro and case are set before the
// control is connected.
suite::ui::KelInput* ucSottoPannelloRH::NuovoInput(QWidget* padre, int indice, const std::string& macro, int caso) {
    auto* in = new suite::ui::KelInput(padre);
    in->setIndex(indice);
    in->setKelMacro(macro);
    in->setKelCase(caso);
    input_[indice] = in;
    CollegaControllo(in);
    return in;
}

// `attivo` and `spento` are the field values for ticked and unticked: "S" and "N" for QHDEFINI,
// "X" and a blank for QHPERDILLI.
suite::ui::KelCheck* ucSottoPannelloRH::NuovoCheck(QWidget* padre, int indice, const std::string& macro, const char* testo,
                                                   int caso, const char* attivo, const char* spento) {
    auto* c = new suite::ui::KelCheck(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->setKelCase(caso);
    c->setCaption(QString::fromUtf8(testo));
    c->setValoreAttivo(QString::fromUtf8(attivo));
    c->setValoreNonAttivo(QString::fromUtf8(spento));
    check_[indice] = c;
    CollegaControllo(c);
    return c;
}

// A section has one tax code control: cf_ is a single pointer that InitUSC and TerminaUSC link and
// unlink, so a second call would leave the first control out of both.
suite::ui::KelCF* ucSottoPannelloRH::NuovoCF(QWidget* padre, const std::string& macro, int caso, const char* azioni) {
    cf_ = new suite::ui::KelCF(padre);
    cf_->setKelMacro(macro);
    cf_->setKelCase(caso);
    cf_->setModoAzioni(0);
    cf_->setKelAzioni(QString::fromUtf8(azioni));
    CollegaControllo(cf_);
    return cf_;
}

KelControlloBase* ucSottoPannelloRH::NuovoDisplay(QWidget* padre, int indice, const std::string& macro) {
    auto* d = new suite::ui::KelDisplay(padre);
    d->setIndex(indice);
    d->setKelMacro(macro);
    display_.push_back(d);
    CollegaControllo(d);
    return d;
}

// Returns the grid with its group box not yet added to `l`. The section may append rows of its
// own, then has to add the box itself, reaching it through the grid's parentWidget().
QGridLayout* ucSottoPannelloRH::TestataSocieta(QVBoxLayout* l, const char* titolo, const char* etichettaCF,
                                               const char* azioniCF, const std::string& descrizione) {
    auto* t = new QLabel(QString::fromUtf8(titolo), this);
    t->setStyleSheet(QStringLiteral("font-weight: bold;"));
    l->addWidget(t);
    auto* su = new QGroupBox(QString::fromUtf8("Dati delle società"), this);
    auto* g = new QGridLayout(su);
    Riga(g, su, "", "", NuovoCheck(su, 1, p_ + "DEFINI", "Definitivo", 9998, "S", "N"));
    Riga(g, su, "1", etichettaCF, NuovoCF(su, p_ + "COFISS", 3510, azioniCF));
    Riga(g, su, "", "Ragione sociale", NuovoInput(su, 2, p_ + "DENO", 0));
    auto* att = NuovoInput(su, 7, p_ + "COATT07", 3535);
    att->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    Riga(g, su, "", "Codice ", att);
    Riga(g, su, "", "Attività", NuovoDisplay(su, 1, descrizione));
    return g;
}

void ucSottoPannelloRH::RigheQuote(QGridLayout* g, QWidget* padre) {
    Riga(g, padre, "3", "Quota di partecipazione", NuovoInput(padre, 1, p_ + "QUPAR", 3540));
    Riga(g, padre, "4", "Quota reddito (o perdita)", NuovoInput(padre, 13, p_ + "RED50", 3540));
    Riga(g, padre, "5", "", NuovoCheck(padre, 4, p_ + "PERDILLI", "Perdite in misura piena", 3550, "X", " "));
}

// `prima`, when given, adds its rows above those of `righe`, because Riga appends at the bottom. A
// null function skips that step.
void ucSottoPannelloRH::BoxReddito(QVBoxLayout* l, const char* titolo,
                                   const std::function<void(QGridLayout*, QWidget*)>& prima,
                                   std::initializer_list<RigaInput> righe) {
    auto* giu = new QGroupBox(QString::fromUtf8(titolo), this);
    auto* g = new QGridLayout(giu);
    if (prima) prima(g, giu);
    for (const RigaInput& r : righe) Riga(g, giu, r.colonna, r.testo, NuovoInput(giu, r.indice, r.macro, r.caso));
    g->setColumnStretch(2, 1);
    l->addWidget(giu);
    l->addStretch(1);
}

void ucSottoPannelloRH::InitUSC() {
    ucSottoPannello760::InitUSC();
    // The tax code's companion: the name input.
    if (cf_) cf_->setLinkCognome(KelInput(2));
}

// Undoes the link made in InitUSC, so that the tax code control no longer points at the name input
// after the end.
void ucSottoPannelloRH::TerminaUSC() {
    ucSottoPannello760::TerminaUSC();
    if (cf_) cf_->setLinkCognome(nullptr);
}

// The constructor's key answers only while no quadro is attached; afterwards the quadro's own key
// wins.
std::string ucSottoPannelloRH::ChiaveQuadro() const {
    return m_oQuadro ? m_oQuadro->Chiave() : chiave_;
}

void ucSottoPannelloRH::ValoriNuovi(::Record& r) {
    r.Field(p_ + "CODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    r.Field(p_ + "DEFINI").SetValue("S");
}

bool ucSottoPannelloRH::LibAbilitato(std::string& b, int campo, int caso) {
    // The library gets a copy: unlike the other sections, nothing of the enable rules comes back
    // into the element.
    std::string copia = b;
    return ucSottoPannello760::LibAbilitato(copia, campo, caso);
}

// Without a loaded descriptor there is no archive to search, and -1 is returned. Otherwise
// cerca_last searches archive 1 with the element's buffer.
int32_t ucSottoPannelloRH::LibNumeroNuovo(const std::string& b) {
    if (!m_oPds) return -1;
    return static_cast<int32_t>(cerca_last(b.c_str(), m_oPds->ApriArchivio(1)));
}

bool ucSottoPannelloRH::fnSalva(bool aggiornaBuffer) {
    try {
        if (!m_oRecord) return false;
        // A pending edit the control refuses to commit fails the save.
        if (sbInviaKillFocus() == -1) return false;
        if (!ScriviElemento()) return false;
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        // The hook works on a copy, so nothing it changes reaches the record. The flag update then
        // takes the record's own buffer and compares it with the one kept at the last load.
        std::string b = m_oRecord->buffer();
        c760::mul03::DopoRegistra(b);
        LibAggiornaFlag(m_oRecord->buffer(), m_sBufferLetto, Dichiarazione()->QuadroAttivo());
        return fnSalvato(aggiornaBuffer);
    } catch (...) {
        return false;
    }
}

// The keyed read. A failed read only gives the element back its key from `buffer`: no number, no
// state and no open hook over a record that could not be read.
void ucSottoPannelloRH::fnLeggiRecord() {
    const int s = m_oRecord->Leggi(true);
    if (s < 0) {
        sbLetturaFallita();
        return;
    }
    // No such element: numbered by the record search when it has no number yet.
    if (s == 1) sbNumeraNuovo();
    // Runs after the numbering, so that the opening hook and the m_sBufferLetto snapshot see the
    // new element with its number.
    sbDopoLettura();
}

// NEW: the shared pop-up of the element before goes first; the new key has no state until read.
void ucSottoPannelloRH::sbChiaveNuova() {
    if (fnPopUpCondivisoAttivo()) sbAzzeraPopUpCondiviso();
    sbNuovoRecord();
    statoRecord_ = -1;
}

// CHECKFIELDS in mode 2: the element on screen is checked with its unsaved edits, any other one
// through the host's buffer.
std::string ucSottoPannelloRH::BufferAltroElemento() {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    // A missing scroller, log or host makes this false, and the answer then falls back to
    // buffer().
    const bool mostrato = Padre() && log && Padre()->nElemento() == log->CurrentNumeroElemento();
    return mostrato ? BufferCorrente() : buffer();
}

bool ucSottoPannelloRH::PartecipaAbilitazione(const KelControlloBase& c) const { return c.KelMacro() != "QUNUQUA"; }

// The order matters. The hook's buffer goes back into the record before DopoApertura and the
// enabling, which work on it. The snapshot comes after all of these, so their changes count as
// loaded data and not as edits. Clearing the changed mark follows for the same reason, and the
// controls are refreshed last to show the final values.
void ucSottoPannelloRH::sbDopoLettura() {
    std::string b = m_oRecord->buffer();
    LibApertura(b);
    m_oRecord->setBuffer(b);
    DopoApertura();
    if (StatoRecord() == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field(CampoDefinitivo()).SetValue("S");
    sbAbilitaCampi();
    m_sBufferLetto = m_oRecord->buffer();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
    m_oRecord->setChanged(false);
    for (KelControlloBase* c : Controlli()) c->AggiornaDaRecord();
}

bool ucSottoPannelloRH::ScegliAttivita() {
    auto* in = KelInput(7);
    if (!m_oRecord || !in) return false;
    ::Field& codice = m_oRecord->Field(in->KelMacro());
    std::string chiave(4096, '\0');
    // The list opens at the code already entered, cut to LunghezzaSeme() characters. Text and
    // replaced range have equal length, so the key keeps its 4096 characters.
    const std::string attuale = codice.RawValue().substr(0, LunghezzaSeme());
    chiave.replace(0, attuale.size(), attuale);
    ListaVista lista;
    if (lista.Mostra("unico7v1", chiave, "", -1) != 0) {
        if (in->Editor()) in->Editor()->setFocus();
        return false;
    }
    // The choice is read as 6 characters of code and 100 of description. A key that came back with
    // 40 characters is padded to 106. Without the padding, the shorter description would shrink
    // the record's buffer and shift the fields behind it.
    chiave.resize(std::max<std::size_t>(chiave.size(), 106), ' ');
    std::string b = m_oRecord->buffer();
    ::Field& descrizione = m_oRecord->Field(CampoDescrizioneAttivita());
    b.replace(static_cast<std::size_t>(codice.Start()), 6, chiave.substr(0, 6));
    b.replace(static_cast<std::size_t>(descrizione.Start()), 100, chiave.substr(6, 100));
    m_oRecord->setBuffer(b);
    // The two fields were replaced inside the buffer and not typed in a control, so the change is
    // marked here.
    m_oRecord->setChanged(true);
    for (KelControlloBase* c : Controlli()) c->AggiornaDaRecord();
    return true;
}

void ucSottoPannelloRH::AzioneControllo(KelControlloBase& c, const QString& azione) {
    if (&c == KelInput(7) && azione == QLatin1String("F5")) ScegliAttivita();
}

// Loads a descriptor of its own for the deleted element's quadro and puts the deleted buffer in
// its record, so that the deactivation can work on data no longer stored. An unknown key or a
// failed load skips that work. The panel is left without record and descriptor either way, and
// fnSalva then returns false.
void ucSottoPannelloRH::DopoCancellazioneConChiave(const std::string& deleted, const std::string& chiave) {
    m_oPds = std::make_unique<Pds>();
    DescrittoreQuadro* q = Dichiarazione() ? Dichiarazione()->Quadro(chiave) : nullptr;
    if (q && m_oPds->Load(q->NomeDescrittore()) && m_oPds->Handle(0) >= 0) {
        m_oRecord = m_oPds->Record(q->LayoutPrimoRecord());
        m_oRecord->setBuffer(deleted);
        std::shared_ptr<Cdisattivazione> dis;
        sbDisattivaCancellato(dis, Dichiarazione(), {m_oRecord}, chiave);
        Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
    }
    // The record came from this descriptor, so it is let go first.
    m_oRecord.reset();
    m_oPds.reset();
}

// ---- section I ------------------------------------------------------------------------------------

ucRd6qh01b::ucRd6qh01b() : ucSottoPannelloRH("QH", "760_RH1") {
    auto* l = new QVBoxLayout(this);
    QGridLayout* g0 = TestataSocieta(
        l, "Dati della società o associazione partecipata e quote imputate", "Codice fiscale",
        "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|"
        "Partecipate;Società partecipate;F4;False|",
        CampoDescrizioneAttivita());
    QWidget* su = g0->parentWidget();
    combo_ = new suite::ui::KelCombo(su);
    combo_->setIndex(0);
    combo_->setKelMacro("QHCONT");
    combo_->setKelCase(3575);
    combo_->setLista(QString::fromUtf8(ListaTipo));
    // As wide as its longest choice: the chosen text is never cut.
    combo_->Combo()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo_->setMinimumWidth(combo_->sizeHint().width());
    // Connected last, once index, macro, case and list are set.
    CollegaControllo(combo_);
    Riga(g0, su, "2", "Tipo", combo_);
    g0->setColumnStretch(2, 1);
    l->addWidget(su);
    BoxReddito(l, "Determinazione reddito",
               [this](QGridLayout* g, QWidget* giu) {
                   RigheQuote(g, giu);
                   Riga(g, giu, "6", "", NuovoCheck(giu, 3, "QHREDDTERRENI", "Reddito terreni", 0, "X", " "));
               },
               {{"8", "Quota redd.soc.non oper.", 15, "QHREDMIN", 3540},
                {"9", "Quote ritenute d'acconto", 17, "QHRIACC", 3580},
                {"10", "Quote credito d'imposta", 16, "QHIMDIV", 3580},
                {"12", "Quota oneri detraibili", 3, "QHONERI", 3560},
                {"", "Quote credito d'imposta sui fondi comuni", 5, "QHQUOCREIMPORD", 3540},
                {"", "Quota Maggiore base imponibile da impresa", 6, "QHQUOCREIMPLIM", 3580},
                {"", "Quota deduzione per capitale investito (ACE)", 4, "QHQUOACE", 0}});
}

// Actions of the tax code control end here, handled or not; those of the other controls go on to
// the base, which opens the activity list.
void ucRd6qh01b::AzioneControllo(KelControlloBase& c, const QString& azione) {
    if (&c == KelCF1()) {
        if (azione == QLatin1String("Partecipate")) sbSceltaPartecipataRS();
        return;
    }
    ucSottoPannelloRH::AzioneControllo(c, azione);
}

bool ucRd6qh01b::sbSceltaPartecipataRS() {
    if (!m_oRecord) return false;
    // A local descriptor keeps the search away from the element: m_oRecord is untouched until a
    // company has been chosen.
    Pds pds;
    if (!pds.Load("RD6QA101")) return false;
    auto r = pds.Record(3);
    if (!r) return false;
    // The list's filter byte, just behind the record pair.
    r->Fields().Add("FILTRO", 0, 4096, 1, 1, 0);
    r->Clear();
    // The starting key for the list: the open company's tax code, section "C", number 0 and the RH
    // mark. FILTRO was added to the layout above, since it has to exist before it can be set.
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    r->Field("QQTRSEZ").SetValue("C");
    r->Field("QUNUQUA").SetValue(0);
    r->Field("D6RS5QUADRO_RH").SetValue("X");
    r->Field("FILTRO").SetValue("X");
    std::string chiave = r->buffer();
    ListaVista lista;
    if (lista.Mostra("rd6qrshv", chiave, "", -1) != 0) return false;
    // The list returns its choice in `chiave`. Loading it into the RS record lets the tax code and
    // name be read by field name.
    r->setBuffer(chiave);
    m_oRecord->Field("QHCOFISS").SetValue(r->Field("D6RS5CODFISC").Testo());
    m_oRecord->Field("QHDENO").SetValue(r->Field("D6RS5DENOMINAZI").Testo());
    for (KelControlloBase* c : Controlli()) c->AggiornaDaRecord();
    return true;
}

// ---- section II -----------------------------------------------------------------------------------

ucRd6qh02b::ucRd6qh02b() : ucSottoPannelloRH("Q2H", "760_RH2") {
    auto* l = new QVBoxLayout(this);
    QGridLayout* g0 = TestataSocieta(l, "Dati della società partecipata in regime di trasparenza",
                                     "Codice fiscale società partecipata", AzioniCF, CampoDescrizioneAttivita());
    QWidget* su = g0->parentWidget();
    RigheQuote(g0, su);
    g0->setColumnStretch(2, 1);
    l->addWidget(su);
    // No rows go first here, as the share rows are already in the header. These entries give no
    // case number and take the default of RigaInput.
    BoxReddito(l, "Determinazione reddito del socio", nullptr,
               {{"8", "Quota reddito società  non operative", 20, "Q2HREDMIN"},
                {"", "Quota Maggiore base imponibile da impresa", 12, "Q2HMAGMINBASIMP"},
                {"", "Quota deduzione per capitale investito proprio (ACE)", 4, "Q2HQUOACE"},
                {"9", "Quota ritenute d'acconto", 8, "Q2HRIACC"},
                {"10", "Quota credito d'imposta", 11, "Q2HIMDIV"},
                {"", "Quota crediti d'imposta sui fondi comuni di investimento", 3, "Q2HQUOCREIMPORD"},
                {"11", "Quota credito imposte estere ante opzione", 5, "Q2HESTERE"},
                {"12", "Quota oneri detraibili", 6, "Q2HONERI"},
                {"13", "Quota eccedenza", 9, "Q2HECCEDE"},
                {"14", "Quota acconti", 10, "Q2HQUOACCONTI"},
                {"", "Ritenute da escludere dal calcolo degli acconti", 16, "Q2HRITENUTE"}});
}

// Called by sbDopoLettura before the snapshot, so whatever the rule changes in the record belongs
// to the loaded state.
void ucRd6qh02b::DopoApertura() {
    // The activity code's field rule after every load; its answer is not used.
    if (auto* in = KelInput(7)) fnDopoCampo(*in);
}

}  // namespace PANNELLI_NS
