/*
 * Drives the panels that show one company of an extraordinary operation; both sections share this
 * code and differ by the field prefix, quadro key and printed flag given to the constructor. The
 * building methods create the controls and file them by index, InitUSC ties the totals to the
 * record, and sbDopoLettura passes an element just read through the computation library before it
 * is shown. Edits live in m_oRecord until ScriviElemento hands its buffer to the library. Totals
 * must be created before InitUSC runs, since that is where they are attached.
 */
#include "sottopannellirv.h"

#include <QLineEdit>

#include <algorithm>

#include "com/registro.h"
#include "kel32/kel32.h"
#include "pannellirv.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/company/common/chiamate760.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;

// A field holding "62" reaches the list as "62" and four blanks, at the start of a text of
// `lunghezza` characters, or of 6 when `lunghezza` is smaller. A non-zero answer from the list
// leaves before the field is touched.
bool ScegliCodiceAttivita(::Record& r, const char* campo, std::size_t lunghezza) {
    ::Field& f = r.Field(campo);
    std::string codice = f.RawValue().substr(0, 6);
    codice.resize(6, ' ');
    std::string scambio(std::max<std::size_t>(lunghezza, 6), ' ');
    scambio.replace(0, 6, codice);
    ListaVista lista;
    if (lista.Mostra("UniCo7V1", scambio, "", 1) != 0) return false;
    // Whatever length the text has after the list, the field gets a full 6 characters, blanks
    // filling a shorter code.
    scambio.resize(std::max<std::size_t>(scambio.size(), 6), ' ');
    f.SetRawValue(std::string_view(scambio).substr(0, 6));
    r.setChanged(true);
    return true;
}

namespace {
constexpr Libreria760 kLibreriaSocieta{
    .entrate = &EntrateMul03, .chiamante = c760::Chiamante::RVOperazioni, .modoControlli = -1};
}  // namespace

ucSottoPannelloRV::ucSottoPannelloRV(std::string prefisso, std::string chiave, std::string stampato)
    : ucSottoPannello760(kLibreriaSocieta), p_(std::move(prefisso)), chiave_(std::move(chiave)), stampato_(std::move(stampato)) {}

KelInput* ucSottoPannelloRV::KelInput(int i) const { return ControlloDi(input_, i); }
KelCheck* ucSottoPannelloRV::KelCheck(int i) const { return ControlloDi(check_, i); }
KelCombo* ucSottoPannelloRV::KelCombo(int i) const { return ControlloDi(combo_, i); }

// Inputs, checks and combos are filed in separate maps, so a check may carry the same index as an
// input; a second input with the same index would replace the first in the lookup.
suite::ui::KelInput* ucSottoPannelloRV::NuovoInput(QWidget* padre, int indice, const char* macro, int caso,
                                                   const char* help) {
    auto* in = NuovoControlloLegato<suite::ui::KelInput>(padre, indice, macro, caso, help);
    input_[indice] = in;
    CollegaControllo(in);
    return in;
}

suite::ui::KelCheck* ucSottoPannelloRV::NuovoCheck(QWidget* padre, int indice, const char* macro, const char* testo,
                                                   int caso, const char* attivo, const char* spento,
                                                   const char* help) {
    auto* c = NuovoCheckLegato<suite::ui::KelCheck>(padre, indice, macro, testo, caso, attivo, spento, help);
    check_[indice] = c;
    CollegaControllo(c);
    return c;
}

suite::ui::KelCombo* ucSottoPannelloRV::NuovoCombo(QWidget* padre, int indice, const char* macro, int caso,
                                                   const char* lista, bool inGriglia) {
    auto* c = NuovoControlloLegato<suite::ui::KelCombo>(padre, indice, macro, caso, "");
    c->setLista(QString::fromUtf8(lista));
    combo_[indice] = c;
    CollegaControllo(c);
    // PartecipaAbilitazione looks the combo up in this list by address, which keeps grid cells out
    // of the enable pass though they are bound like the others.
    if (inGriglia) fuoriRegole_.push_back(c);
    return c;
}

// The tax code is kept in cf_ and not in input_, so KelInput(i) does not find it; one panel has
// room for one.
suite::ui::KelCF* ucSottoPannelloRV::NuovoCF(QWidget* padre, const char* macro, int caso) {
    cf_ = new suite::ui::KelCF(padre);
    cf_->setKelMacro(macro);
    cf_->setKelCase(caso);
    // The list of the municipal register only: the rebuild of the code is not offered here.
    cf_->setKelAzioni(QString::fromUtf8("ListAnagCom;Lista anagrafica comune;F5;True|"));
    CollegaControllo(cf_);
    return cf_;
}

// Totals skip CollegaControllo, so this class has to attach, refresh and detach them itself:
// InitUSC, sbDopoLettura and TerminaUSC each walk display_.
KelControlloBase* ucSottoPannelloRV::NuovoDisplay(QWidget* padre, const char* macro) {
    auto* d = new suite::ui::KelDisplay(padre);
    d->setKelMacro(macro);
    display_.push_back(d);
    return d;
}

// To be called after NuovoInput has created the input: with no input at that index the numbers are
// kept, but the F5 action is not offered.
void ucSottoPannelloRV::ImpostaAttivita(int indice, std::size_t lunghezza) {
    attivita_ = indice;
    lunghezzaAttivita_ = lunghezza;
    if (auto* in = KelInput(indice)) in->setKelAzioni(QString::fromUtf8("F5;Lista codici attività;F5;True|"));
}

void ucSottoPannelloRV::InitUSC() {
    ucSottoPannello760::InitUSC();
    // Tested after the base class has run, because without a record there is nothing to attach the
    // totals to.
    if (m_oRecord)
        for (KelControlloBase* d : display_) d->Attach(m_oRecord);
}

void ucSottoPannelloRV::TerminaUSC() {
    for (KelControlloBase* d : display_) d->Detach();
    ucSottoPannello760::TerminaUSC();
}

// The flag is read before setBuffer and put back after it, so replacing the text neither marks the
// element as edited nor hides an edit already made. Without a record the text is dropped.
void ucSottoPannelloRV::BufferCorrente(const std::string& testo) {
    if (!m_oRecord) return;
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(testo);
    m_oRecord->setChanged(cambiato);
}

// With prefix "RO2" the key is RO2TR, RO2COFI, RO2TRSEZ, RONUMOPER, RO2NUMELE. The operation
// number has the same name in both sections, hence no prefix.
std::vector<std::string> ucSottoPannelloRV::CampiChiave() const {
    return {p_ + "TR", p_ + "COFI", p_ + "TRSEZ", "RONUMOPER", p_ + "NUMELE"};
}

void ucSottoPannelloRV::ValoriNuovi(::Record& r) {
    r.Field(p_ + "CODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    r.Field(stampato_).SetValue("N");
    r.Field(p_ + "DEFIN").SetValue("S");
}

// Position 18 is where the companies keep their operation number (OffsetOperazioneSezioni).
// Without a descriptor set there is no archive to search and the answer is -1.
int32_t ucSottoPannelloRV::LibNumeroNuovo(const std::string& b) {
    if (!m_oPds) return -1;
    return static_cast<int32_t>(cerca_lastFull(b.c_str(), m_oPds->ApriArchivio(1), 18, 25));
}

bool ucSottoPannelloRV::ScriviElemento() {
    // The library writes the element into the section's archive; it shows its own messages.
    c760::mul03::ArchivioRegistrazione(m_oPds ? m_oPds->Handle(0) : -1);
    std::string b = m_oRecord->buffer();
    return c760::mul03::Registra(b, static_cast<int32_t>(StatoRecord()));
}

bool ucSottoPannelloRV::PartecipaAbilitazione(const KelControlloBase& c) const {
    // Never the tax code (a KelCF is an input too), nor the combo cells of the grids.
    if (dynamic_cast<const suite::ui::KelCF*>(&c)) return false;
    // Compared by address, so the entries must be the very controls of this panel.
    if (std::find(fuoriRegole_.begin(), fuoriRegole_.end(), &c) != fuoriRegole_.end()) return false;
    return dynamic_cast<const suite::ui::KelInput*>(&c) || dynamic_cast<const suite::ui::KelCombo*>(&c) ||
           dynamic_cast<const suite::ui::KelCheck*>(&c);
}

void ucSottoPannelloRV::sbDopoLettura() {
    // The definitive-by-default option before the library sees the element.
    if (StatoRecord() == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field(p_ + "DEFIN").SetValue("S");
    // The library works on a copy, which then goes back into the record whole; the default set
    // above must already be in it.
    std::string b = m_oRecord->buffer();
    LibApertura(b);
    m_oRecord->setBuffer(b);
    if (Padre()) Padre()->AggiornaDati();
    // Cleared after the library and the parent have had their turn, so that their changes do not
    // count as edits by the user.
    m_oRecord->setChanged(false);
    sbAbilitaCampi();
    // The reference copy is taken this late so that it includes what the library and the parent
    // filled in.
    m_sBufferLetto = m_oRecord->buffer();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
    for (KelControlloBase* d : display_) d->AggiornaDaRecord();
}

std::string ucSottoPannelloRV::BufferAltroElemento() {
    // The element on screen is checked with its unsaved edits, any other through the host's buffer.
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    // Without a parent or a scroller log it cannot be told which element is on screen, and the
    // host's buffer is used.
    const bool mostrato = Padre() && log && Padre()->nElemento() == log->CurrentNumeroElemento();
    return mostrato ? BufferCorrente() : buffer();
}

void ucSottoPannelloRV::DopoCancellazione(const std::string& BufferVario) {
    // The deleted element goes through a descriptor set, a record and a deactivation of its own:
    // the host goes on showing elements in this panel, which keeps its own.
    std::shared_ptr<Cdisattivazione> disattivazione;
    DopoCancellazioneRV(Dichiarazione(), disattivazione, chiave_, BufferVario);
}

void ucSottoPannelloRV::AzioneControllo(KelControlloBase& c, const QString& azione) {
    auto* in = dynamic_cast<suite::ui::KelInput*>(&c);
    if (!m_oRecord || !in || dynamic_cast<suite::ui::KelCF*>(&c) || in->Index() != attivita_ ||
        azione != QLatin1String("F5"))
        return;
    // The input's macro names the record field to fill. A cancelled list ends here, with the focus
    // left where it was.
    if (!ScegliCodiceAttivita(*m_oRecord, in->KelMacro().c_str(), lunghezzaAttivita_)) return;
    in->AggiornaDaRecord();
    // On to the next control, as a Tab would.
    if (QWidget* w = in->Editor() ? in->Editor()->nextInFocusChain() : nullptr) w->setFocus();
}

void RegistraSottoPannelliRV() {
    suite::RegistraClasse(ProgIdRV3, [] { return std::make_shared<ucrd6ro202>(); });
    suite::ui::RegistraPannelloQuadro("760_RV3", ProgIdRV3);
    suite::RegistraClasse(ProgIdRV4, [] { return std::make_shared<ucrd6ro302>(); });
    suite::ui::RegistraPannelloQuadro("760_RV4", ProgIdRV4);
}

}  // namespace PANNELLI_NS
