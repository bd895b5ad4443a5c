// The frame of the TN2 and PN2 panels: set-up, binding, element key and read, verbs, record
// events, save, checks and the entry prerequisite (pannellitn.h).
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "base/errore.h"
#include "pannellitn.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/testo.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/sottopannello.h"
#include "chiamatetn.h"
#include "panels/company/common/chiamate760.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "records/stati.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;

namespace {

constexpr const char* DomandaSalvataggioTN = "I dati risultano essere variati. Si desidera effettuare il salvataggio?";
constexpr const char* ProprietaKelTag = "KelTag";

// Strips blanks at both ends, and NUL bytes at the end only, so that padded and unpadded values
// compare equal: "AB  " and " AB" both give "AB". A text of blanks gives an empty one.
std::string SenzaSpazi(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}


// The record a control binds to: the check boxes and inputs tagged with record 3's tag go to
// record 3, everything else to the element record.
bool LegatoARecord1(const KelControlloBase* c, const std::string& tag) {
    // Displays and tax-code controls are ruled out by casts of their own, because the cast to
    // KelInput alone could let them through. Combos and the other types also stop here, whatever
    // tag they carry.
    if (!dynamic_cast<const suite::ui::KelCheck*>(c) &&
        !(dynamic_cast<const suite::ui::KelInput*>(c) && !dynamic_cast<const suite::ui::KelDisplay*>(c) &&
          !dynamic_cast<const suite::ui::KelCF*>(c)))
        return false;
    return KelTagDi(c).toStdString() == tag;
}

}  // namespace

// Tests whether a record is an element of the given tax code: type "A", the element section and
// the same code. The code is trimmed on both sides, so padding does not matter, while the section
// is compared as it is with a single character.
bool StessoElementoQuote(::Record& r, const std::string& codiceFiscale) {
    return r.Field("QQTR").RawValue() == "A" && SenzaSpazi(r.Field("QQCOFI").RawValue()) == SenzaSpazi(codiceFiscale) &&
           r.Field("QQTRSEZ").RawValue() == std::string(1, SezioneElemento);
}

// Methods that can be called by name. Each wrapper returns a Variante even where the method itself
// gives no result. Those that capture this are valid only as long as the panel lives.
ucRd6ManTnPn::ucRd6ManTnPn() {
    RegistraMetodo("CaricaElemento", [this](Argomenti&) {
        CaricaElemento();
        return Variante();
    });
    RegistraMetodo("AzzeraDati", [this](Argomenti&) {
        AzzeraDati();
        return Variante();
    });
    RegistraMetodo("ControlliAggiuntivi", [this](Argomenti&) { return Variante(ControlliAggiuntivi()); });
    RegistraMetodo("BeforeSection", [](Argomenti&) { return Variante(std::string()); });
}

// The record's events hold callbacks that capture this. The record is shared and may outlive the
// panel, so the callbacks must go first or a later event would reach a destroyed object.
ucRd6ManTnPn::~ucRd6ManTnPn() { ScollegaRecord(); }

// ---- form -----------------------------------------------------------------------------------------

VoceControllo VoceQuota(int pagina, int indice, std::string macro, const char* testo) {
    // The case, here CasoQuota, is stored on the control and later handed to
    // chiamatetn::Abilitato() by sbAbilitaCampi(), so the choice of helper has a part in when the
    // input is enabled.
    return {pagina, TipoControllo::Input, indice, std::move(macro), CasoQuota, testo};
}

// Like VoceQuota(), but with the case that the CALCMAN check on the bar also carries.
VoceControllo VocePartecipazione(int pagina, int indice, std::string macro, const char* testo) {
    return {pagina, TipoControllo::Input, indice, std::move(macro), CasoCalcoloManuale, testo};
}

VoceControllo VoceDisplay(int pagina, int indice, std::string macro, const char* testo) {
    return {pagina, TipoControllo::Display, indice, std::move(macro), 0, testo};
}

VoceControllo VoceSpunta(int pagina, int indice, std::string macro, const char* testo) {
    return {pagina, TipoControllo::Check, indice, std::move(macro), 0, testo};
}

// indice is what Command_Click() receives to choose the dialog, and dettaglio becomes the tooltip.
// The empty macro binds the button to no field.
VoceControllo VoceBottone(int pagina, int indice, const char* testo, const char* dettaglio) {
    return {pagina, TipoControllo::Bottone, indice, "", 0, testo, dettaglio};
}

// Page -1 puts these checks on the bar. Their fields are the ones sbImpostaChiaveElemento()
// presets to N, S and N for a new element.
std::vector<VoceControllo> VociBarraTnPn(const std::string& p) {
    using T = TipoControllo;
    return {{-1, T::Check, 1, p + "STAMP", 9999, "Quadro &stampato", "", "", "S"},
            {-1, T::Check, 2, p + "DEFIN", 9998, "&Definitivo", "", "", "S"},
            {-1, T::Check, 3, p + "CALCMAN", CasoCalcoloManuale, "&Calcoli manuali", "", "", "S"}};
}

// sbCollegaControlli() links inputs 1, 2 and 3 to the tax-code control by these numbers, so they
// must stay surname, name and birth date. The municipality entries name several fields split by
// commas, two for the birthplace and three for the domicile.
std::vector<VoceControllo> VociAnagraficaTnPn(const std::string& p) {
    using T = TipoControllo;
    return {{0, T::Input, 1, p + "COGN", 0, "Cognome/Denominazione"},
            {0, T::Input, 2, p + "NOME", 5004, "Nome"},
            {0, T::ComNascita, 0, p + "COMNASC," + p + "PROVNASC", 0, "Comune di nascita / CAP / Codice Comune"},
            {0, T::Input, 3, p + "DATANASC", 5004, "Data di nascita"},
            {0, T::Combo, 0, p + "SESSO", 5004, "Sesso", "M - Maschile;M|F - Femminile;F|"},
            {0, T::ComDom, 0, p + "COMUNE," + p + "PROV," + p + "CAP", 0, "Domicilio fiscale: Comune / CAP / Codice Comune"},
            {0, T::Input, 4, p + "INDIR", 0, "Indirizzo"}};
}

// The order matters: a "..." button goes on the row of the entry before it, so it has to follow
// IMPEST directly. The button numbers select the record in Command_Click() and are not positions,
// which is why 3 can come before 2.
std::vector<VoceControllo> VociEsteroTnPn(const std::string& p, int pagina) {
    using T = TipoControllo;
    constexpr const char* Controllate = "Redditi derivanti da partecipazioni in soggetti controllati non residenti";
    return {VoceQuota(pagina, 26, p + "IMPEST", "Imposte effettivamente pagate all'estero"),
            {pagina, T::Bottone, 1, "", 0, "...", "Redditi prodotti all'estero e relative imposte"},
            VoceQuota(pagina, 7, p + "ECCEDNAZION", "Eccedenze d'imposta di cui all'art.165, comma 6, del Tuir : Nazionale"),
            VoceQuota(pagina, 9, p + "ECCEDESTERA", "Estera"),
            {pagina, T::Bottone, 3, "", 0, "Eccedenze d'imposta", "Eccedenze d'imposta di cui all'art. 165, comma 6, del Tuir"},
            {pagina, T::Bottone, 2, "", 0, Controllate, Controllate}};
}


// Works in two passes: first a scrollable page for each tag, then the controls, since an entry
// finds its page by index in griglie. A page number at or past the number of tags would read
// outside that vector, as it is not checked.
void ucRd6ManTnPn::CostruisciForm() {
    const std::vector<QString> tag = TagSchede();
    ImpostaTag(SSTab1(), TagTab());
    std::vector<QGridLayout*> griglie;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        QWidget* f = AggiungiScheda();
        ImpostaTag(f, tag[i]);
        auto* area = new QScrollArea(f);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        auto* corpo = new QWidget(area);
        auto* g = new QGridLayout(corpo);
        // Captions, then the controls at a readable width; the rest of the row stays empty.
        g->setColumnMinimumWidth(1, 260);
        g->setColumnStretch(2, 1);
        area->setWidget(corpo);
        auto* l = new QVBoxLayout(f);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(area);
        griglie.push_back(g);
    }
    auto* barra = qobject_cast<QHBoxLayout*>(picBar()->layout());
    for (const VoceControllo& v : Form()) {
        QWidget* padre = v.pagina < 0 ? picBar() : griglie[static_cast<std::size_t>(v.pagina)]->parentWidget();
        QWidget* w = nullptr;
        KelControlloBase* k = nullptr;
        switch (v.tipo) {
            case TipoControllo::Input: {
                auto* c = new suite::ui::KelInput(padre);
                // extra must point to a text, even an empty one, because its first character is
                // read. Its use depends on the type: actions for inputs and the tax code, the list
                // for a combo, the tooltip for a button.
                if (*v.extra) c->setKelAzioni(QString::fromUtf8(v.extra));
                // There is one map for each type, so input 1 and check 1 can coexist. Two inputs
                // with the same number would leave only the later one reachable through
                // KelInput().
                input_[v.indice] = c;
                k = c;
                break;
            }
            case TipoControllo::Display: {
                auto* c = new suite::ui::KelDisplay(padre);
                display_[v.indice] = c;
                k = c;
                break;
            }
            case TipoControllo::Check: {
                auto* c = new suite::ui::KelCheck(padre);
                c->setCaption(QString::fromUtf8(v.testo));
                c->setValoreAttivo(QString::fromUtf8(v.attivo));
                // A check whose active value is "S" has "N" as its inactive value; for the others
                // the inactive value is empty.
                c->setValoreNonAttivo(std::string(v.attivo) == "S" ? QStringLiteral("N") : QString());
                check_[v.indice] = c;
                k = c;
                break;
            }
            case TipoControllo::Combo: {
                auto* c = new suite::ui::KelCombo(padre);
                c->setLista(QString::fromUtf8(v.extra));
                combo_[v.indice] = c;
                k = c;
                break;
            }
            case TipoControllo::CF: {
                cf_ = new suite::ui::KelCF(padre);
                cf_->setKelAzioni(QString::fromUtf8(v.extra));
                k = cf_;
                break;
            }
            case TipoControllo::ComNascita:
            case TipoControllo::ComDom: {
                auto* c = new suite::ui::KelComune(padre);
                c->setObjectName(v.tipo == TipoControllo::ComNascita ? QStringLiteral("KelComNascita")
                                                                     : QStringLiteral("KelComDom"));
                const QStringList campi = QString::fromStdString(v.macro).split(QLatin1Char(','));
                c->setParteVisibile(0, false);
                // The names go to parts 1 to 3, in the order listed. Two names, as for the
                // birthplace, fill parts 1 and 2 and part 3 is hidden; a name after the third is
                // ignored.
                for (int p = 0; p < campi.size() && p < 3; ++p) c->setkelmacro(p + 1, campi[p].toStdString());
                if (campi.size() < 3) c->setParteVisibile(3, false);
                (v.tipo == TipoControllo::ComNascita ? comNascita_ : comDom_) = c;
                w = c;
                break;
            }
            case TipoControllo::Bottone: {
                auto* b = new QPushButton(QString::fromUtf8(v.testo), padre);
                b->setToolTip(QString::fromUtf8(v.extra));
                // The number is copied because v belongs to the list returned by Form(), which no
                // longer exists when the button is clicked.
                const int i = v.indice;
                connect(b, &QPushButton::clicked, this, [this, i] { Command_Click(i); });
                bottoni_[v.indice] = b;
                w = b;
                break;
            }
        }
        if (k) {
            // Number, field, case and tag are set before CollegaEventi(), so the handlers find
            // them in place.
            k->setIndex(v.indice);
            if (v.tipo != TipoControllo::ComNascita && v.tipo != TipoControllo::ComDom) k->setKelMacro(v.macro);
            k->setKelCase(v.caso);
            k->setProperty(ProprietaKelTag, QString::fromUtf8(v.tag));
            controlli_.push_back(k);
            CollegaEventi(k);
            w = k;
        } else if (auto* kc = dynamic_cast<KelControlloBase*>(w)) {
            // Municipality controls arrive here. They get no case and no handlers from this method
            // but join controlli_, so they are refreshed with the rest. Buttons fail the cast and
            // stay out of the list, so the enable rules run over it do not touch them.
            controlli_.push_back(kc);
        }
        if (v.pagina < 0) {
            // Inserted before the bar's last item, which stays last: with 1 item on the bar the
            // first check goes to position 0 and the next to 1, so the entries keep their order.
            if (barra) barra->insertWidget(barra->count() - 1, w);
            continue;
        }
        QGridLayout* g = griglie[static_cast<std::size_t>(v.pagina)];
        // rowCount() is one past the last row in use, so an entry normally opens a new row. A
        // "..." button goes to riga - 1, the row just filled, and leaves the count unchanged for
        // the next entry.
        const int riga = g->rowCount();
        if (v.tipo == TipoControllo::Bottone) {
            // A "..." button sits beside the amount it details, the captioned ones under it.
            g->addWidget(w, riga - (std::string(v.testo) == "..." ? 1 : 0), std::string(v.testo) == "..." ? 2 : 1,
                         Qt::AlignLeft);
        } else if (v.tipo == TipoControllo::Check) {
            // A check shows its own caption, so it spans the caption and control columns and needs
            // no label.
            g->addWidget(w, riga, 0, 1, 2);
        } else {
            g->addWidget(new QLabel(QString::fromUtf8(v.testo), padre), riga, 0);
            g->addWidget(w, riga, 1);
        }
    }
    // An empty stretched row at the bottom keeps the controls at the top of the page.
    // CreaGriglie() expects this row to be the last one when it adds its frames.
    for (QGridLayout* g : griglie) g->setRowStretch(g->rowCount(), 1);
}

void ucRd6ManTnPn::CollegaEventi(KelControlloBase* c) {
    // m_oHelp is read when the focus arrives and not when the event is connected, so a help object
    // created later by Completa() is picked up; while there is none, the text is empty.
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        sbGestioneFocusHelp(ucScroller(), c, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
    });
    if (dynamic_cast<suite::ui::KelDisplay*>(c)) return;  // displays raise no after-change event
    // A non-zero answer from EventoDopoModifica() sets Cancel. If the handler throws, the
    // assignment is not reached and Cancel keeps the value it came with.
    connect(c, &KelControlloBase::Change, this, [this, c](int, bool& Cancel) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            Cancel = EventoDopoModifica(*c) != 0;
        });
    });
    connect(c, &KelControlloBase::KelAzione, this, [this, c](int, const QString& azione) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            EventoAzione(*c, azione);
        });
    });
    connect(c, &KelControlloBase::InfoToolTip, this, [this, c](int, int&, int&, QString& testo) { EventoInfo(*c, testo); });
}

suite::ui::KelInput* ucRd6ManTnPn::KelInput(int i) const {
    // Looks up without inserting: an unknown number gives null, where operator[] would add an
    // empty entry. The other getters below work the same way, so their callers must expect null
    // too.
    auto it = input_.find(i);
    return it == input_.end() ? nullptr : it->second;
}
suite::ui::KelDisplay* ucRd6ManTnPn::KelDisplay(int i) const {
    auto it = display_.find(i);
    return it == display_.end() ? nullptr : it->second;
}
suite::ui::KelCheck* ucRd6ManTnPn::KelCheck(int i) const {
    auto it = check_.find(i);
    return it == check_.end() ? nullptr : it->second;
}
suite::ui::KelCombo* ucRd6ManTnPn::KelCombo(int i) const {
    auto it = combo_.find(i);
    return it == combo_.end() ? nullptr : it->second;
}
QPushButton* ucRd6ManTnPn::Command(int i) const {
    auto it = bottoni_.find(i);
    return it == bottoni_.end() ? nullptr : it->second;
}

// ---- set-up (fnCaricaDescrittore) -------------------------------------------------------------------

bool ucRd6ManTnPn::Carica() {
    // An exception in any step gives false, so the caller has a single answer to test. The steps
    // build on each other: the records come from the loaded descriptor set, the binding needs the
    // records, and the read needs the archive handle and the key.
    try {
        // 1.-2. The descriptor set.
        m_oPds = std::make_unique<Pds>();
        if (!m_oPds->Load(m_oQuadro->NomeDescrittore())) return false;
        if (m_oPds->Handle(0) < 0) return false;
        // 3. The records, in the order of the invalidation array.
        ScollegaRecord();
        // The old record must already be unhooked at this point, because ScollegaRecord() works on
        // whatever m_oRecord holds; after this assignment it could no longer reach the previous
        // one.
        m_oRecord = m_oPds->Record(0);
        CollegaRecord();
        m_oRecord1 = m_oPds->Record(3);
        // The positions of the three linked records come from the quadro's own list, entries 1, 4
        // and 2, while the element and the TN1 record are taken by fixed number, 0 and 3.
        m_oRecord_SEZ_IV_VI = m_oPds->Record(m_oQuadro->ListaArchivi(1));
        m_oRecord_SEZ_V = m_oPds->Record(m_oQuadro->ListaArchivi(4));
        m_oRecordProspettoCFC = m_oPds->Record(m_oQuadro->ListaArchivi(2));
        CreaRecordAggiuntivi();
        // 4. The invalidation object.
        SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), RecordDisattivazione(), Dichiarazione()->QuadroAttivo());
        // 5.-7. The controls bound, the environment, the element record on its archive.
        sbCollegaControlli(true);
        SincronizzaAmbiente();
        m_oRecord->fdArchivio(m_oPds->Handle(0));
        m_oRecord->SetKey(0);
        // The element record moves among the company's section-2 records only.
        const std::string vista = m_oQuadro->Vista();
        if (!vista.empty()) m_oRecord->SetVista(vista);
        // 8. The element read on its key.
        sbImpostaChiaveElemento();
        // Reads on the key just set, so the two calls cannot be swapped. The answer of the read is
        // not used: once the set-up is done Carica() gives true, even if fnLeggiElemento() returns
        // false.
        fnLeggiElemento();
        return true;
    } catch (...) {
        return false;
    }
}

std::vector<std::shared_ptr<::Record>> ucRd6ManTnPn::RecordDisattivazione() const {
    // Keep the order: the invalidation object receives the records as a plain list, with nothing
    // else to tell them apart.
    return {m_oRecord, m_oRecord1, m_oRecord_SEZ_IV_VI, m_oRecord_SEZ_V, m_oRecordProspettoCFC};
}

void ucRd6ManTnPn::Completa() {
    // Without a map name no help object is created, and the focus handler then passes an empty
    // help text.
    const std::string mappa = MappaAiuto();
    if (!mappa.empty()) m_oHelp = fnNuovoAiuto(*this, mappa);
}

void ucRd6ManTnPn::Concludi() { FineInizializzazione(); }

void ucRd6ManTnPn::Rilascia() {
    // Taken down in reverse: controls are detached and callbacks removed while the records still
    // exist, then the records are dropped, and only then the descriptor set they came from.
    // Afterwards the methods that test m_oRecord first simply return.
    sbCollegaControlli(false);
    ScollegaRecord();
    m_oDisattivazione.reset();
    m_oRecord.reset();
    m_oRecord1.reset();
    m_oRecord_SEZ_IV_VI.reset();
    m_oRecord_SEZ_V.reset();
    m_oRecordProspettoCFC.reset();
    m_oRecordSpeseEneTN1.reset();
    m_oPds.reset();
    m_oHelp.reset();
}

void ucRd6ManTnPn::sbCollegaControlli(bool bCollega) {
    const std::string tag = Tag1();
    for (KelControlloBase* c : controlli_) {
        try {
            // The municipality controls and the tax code are bound separately below, since the tax
            // code also needs links to other controls. With no record 3 loaded, the controls
            // tagged for it are left unbound.
            if (dynamic_cast<suite::ui::KelComune*>(c) || c == cf_) continue;
            const auto& r = LegatoARecord1(c, tag) ? m_oRecord1 : m_oRecord;
            if (bCollega && r) c->Attach(r);
            else if (!bCollega) c->Detach();
        } catch (...) {
            // a control that cannot be bound is passed over
        }
    }
    if (bCollega) {
        if (cf_) {
            // The tax-code control is bound first and linked afterwards; on release the links are
            // cleared before Scollega(). The links therefore exist only while the control has its
            // record.
            cf_->Collega(m_oRecord);
            cf_->setLinkCognome(KelInput(1));
            cf_->setLinkNome(KelInput(2));
            cf_->setLinkDataNascita(KelInput(3));
            cf_->setLinkComune(comNascita_);
        }
        if (comNascita_) comNascita_->Attach(m_oRecord);
        if (comDom_) comDom_->Attach(m_oRecord);
    } else {
        if (cf_) {
            cf_->setLinkCognome(nullptr);
            cf_->setLinkNome(nullptr);
            cf_->setLinkDataNascita(nullptr);
            cf_->setLinkComune(nullptr);
            cf_->Scollega();
        }
        if (comNascita_) comNascita_->Detach();
        if (comDom_) comDom_->Detach();
    }
}

// Carica() calls this once the descriptor set is loaded, because the numbering archive and
// Attiva() both need it. Without m_oPds only the base and the library environments are set.
void ucRd6ManTnPn::SincronizzaAmbiente() {
    ucPannelloPrincipaleBase::SincronizzaAmbiente();
    chiamatetn::SettaAmbiente();
    // The library numbers new elements in this quadro's archive.
    if (m_oPds) c760::mul02::ArchivioNumerazione(m_oPds->Handle(0));
    if (m_oPds) m_oPds->Attiva();
}

void ucRd6ManTnPn::AggiornaDati() {
    if (!m_oRecord) return;
    // The element is marked changed only when there is a host and its state is 0; without a host
    // the flag is left alone.
    if (Padre() && Padre()->Stato() == 0) m_oRecord->setChanged(true);
}

void ucRd6ManTnPn::Record(std::shared_ptr<::Record> r) {
    // The callbacks are moved from the old record to the new one, and the old one must be unhooked
    // before the swap. A null record is accepted: CollegaRecord() then hooks nothing.
    ScollegaRecord();
    m_oRecord = std::move(r);
    CollegaRecord();
}

// ---- record events ------------------------------------------------------------------------------------

void ucRd6ManTnPn::CollegaRecord() {
    if (!m_oRecord) return;
    // Asks before leaving a changed element. Cancel blocks the move, No drops the edits by
    // clearing the flag, and Yes runs "SaveContinue" through the host first. No question is put
    // while statoRecord_ is -1, that is, when the last change of record did not end well.
    evWill_ = m_oRecord->WillChangeRecord.Collega([this](bool& Cancel, long) {
        if (m_oRecord->Changed() && statoRecord_ != -1) {
            const int r = suite::MostraMessaggio(DomandaSalvataggioTN, suite::Pulsanti::SiNoAnnulla, suite::Icona::Domanda,
                                                 gTitoloQuadro);
            if (r == suite::vbCancel) {
                Cancel = true;
                return;
            }
            // A Yes whose save fails stays on the element, still changed.
            if (r == suite::vbYes && Padre() && !Padre()->Execute("SaveContinue")) {
                Cancel = true;
                // Salva() clears the changed flag right after writing, even when the write failed.
                // It is set again here, or the next move would leave the element without asking.
                m_oRecord->setChanged(true);
                return;
            }
        }
        m_oRecord->setChanged(false);
    });
    evChange_ = m_oRecord->ChangeRecord.Collega([this] {
        // statoRecord_ sums up the last change of record: -1 when the state is not StatoFatto, 0
        // when it is but the record stands at either end of the data, 1 when it stands on an
        // element.
        statoRecord_ = m_oRecord->State() != records::StatoFatto ? -1 : ((m_oRecord->Eof() || m_oRecord->Bof()) ? 0 : 1);
        m_oRecord->setChanged(false);
    });
    evField_ = m_oRecord->FieldChange.Collega([this](::Field&) {
        // While the last change of record has failed there is no element to edit, so a field
        // change must not count as one; otherwise the flag would stay set on it.
        if (statoRecord_ == -1) m_oRecord->setChanged(false);
    });
}

void ucRd6ManTnPn::ScollegaRecord() {
    // With no record there is nothing to unhook, so the destructor can call this again after
    // Rilascia() has dropped the record.
    if (!m_oRecord) return;
    m_oRecord->ChangeRecord.Scollega(evChange_);
    m_oRecord->WillChangeRecord.Scollega(evWill_);
    m_oRecord->FieldChange.Scollega(evField_);
}

// ---- element key, read, new element -------------------------------------------------------------------

void ucRd6ManTnPn::sbImpostaChiaveElemento() {
    // 1.-2. The element's key.
    m_oRecord->Clear();
    // The key is written after Clear(), which would otherwise wipe it. sbImpostaChiaviCollegate()
    // then adds the tax code, company code and section, both here and on the linked records.
    m_oRecord->Field("QQTR").SetValue("A");
    sbImpostaChiaviCollegate();
    // The element number comes from the host's key record. With no host, no key record or no
    // QUNUQUA field in it, the number stays 1.
    long numero = 1;
    if (auto rk = Padre() ? Padre()->reckey() : nullptr; rk && rk->Fields().Trova("QUNUQUA"))
        numero = static_cast<long>(rk->Field("QUNUQUA").Intero());
    m_oRecord->Field("QUNUQUA").SetValue(static_cast<long long>(numero));
    // 3. The flags of a new element.
    const std::string p = Prefisso();
    // Starting values for a new element. fnLeggiElemento() calls this method again when its read
    // finds nothing, so they also stand after a failed read.
    m_oRecord->Field(p + "STAMP").SetValue("N");
    m_oRecord->Field(p + "DEFIN").SetValue("S");
    m_oRecord->Field(p + "CALCMAN").SetValue("N");
    // 4. The other records' keys.
    sbImpostaChiaveAltri();
    // Filling in the key is not an edit by the user. Without this the flag could stay set and
    // leaving an untouched element would ask about saving.
    m_oRecord->setChanged(false);
}

void ucRd6ManTnPn::sbChiudiRicalcolo() {
    // The enable pass keeps the changed flag as it finds it, so the flag is cleared after it and
    // not left to it.
    sbAbilitaCampi();
    m_oRecord->setChanged(false);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// Clear() wipes the keys together with the data, so the record type and then the other keys are
// written again; without them the records could not be saved under this company. The prospect
// record keeps its type in QQTR, the two summary records in R6TR.
void ucRd6ManTnPn::sbAzzeraCollegati() {
    for (const auto& r : {m_oRecord_SEZ_IV_VI, m_oRecord_SEZ_V, m_oRecordProspettoCFC})
        if (r) r->Clear();
    for (const auto& r : {m_oRecord_SEZ_IV_VI, m_oRecord_SEZ_V})
        if (r) r->Field("R6TR").SetValue("A");
    if (m_oRecordProspettoCFC) m_oRecordProspettoCFC->Field("QQTR").SetValue("A");
    sbImpostaChiaviCollegate();
}

// Writes the same tax code and company code on the element and its linked records, and to each its
// own section. It leaves the record type and the element number alone, which its callers set.
// Records that are not loaded are skipped.
void ucRd6ManTnPn::sbImpostaChiaviCollegate() {
    const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    const long long codice = Dichiarazione()->Dichiarante().CodiceAzienda();
    struct Chiave {
        ::Record* r;
        const char* cofi;
        const char* codic;
        const char* sez;
        char valore;
    };
    // The field names differ by archive, QQ for the element and the prospect, R6 for the two
    // summaries, so each row carries its own. The raw pointers are used only during this call.
    const Chiave chiavi[] = {
        {m_oRecord.get(), "QQCOFI", "QQCODIC", "QQTRSEZ", SezioneElemento},
        {m_oRecord_SEZ_IV_VI.get(), "R6COFI", "R6CODIC", "R6TRSEZ", SezioneRiepilogo4},
        {m_oRecord_SEZ_V.get(), "R6COFI", "R6CODIC", "R6TRSEZ", SezioneRiepilogo7},
        {m_oRecordProspettoCFC.get(), "QQCOFI", "QQCODIC", "QQTRSEZ", SezioneControllate},
    };
    for (const auto& k : chiavi) {
        if (!k.r) continue;
        k.r->Field(k.cofi).SetValue(cf);
        k.r->Field(k.codic).SetValue(codice);
        k.r->Field(k.sez).SetValue(k.valore);
    }
}

bool ucRd6ManTnPn::fnLeggiElemento() {
    try {
        // 1.-2. The exact read of the element.
        const int s = m_oRecord->Leggi(true);
        // Not found and end of data are normal for an element that does not exist yet, so they
        // give no message; other error codes are shown. In both cases the record is prepared again
        // as a new element and the method goes on.
        if (s < 0) {
            const int e = m_oRecord->Iserrno();
            if (e != records::ErrNonTrovato && e != records::ErrFineDati)
                suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(e));
            sbImpostaChiaveElemento();
        } else if (s == 1) {
            statoRecord_ = 0;
        } else if (s == 0) {
            // The two scales run opposite ways: an answer of 0 from the read is stored as state 1,
            // and an answer of 1 as state 0. Only an answer of 0 runs DopoLetturaStato0().
            statoRecord_ = 1;
            DopoLetturaStato0();
        }
        // 3.-5. whatever the status.
        ProspettiEGriglie();
        MessaggioQuoteLettura();
        AggiornaInfo();
        sbRicalcolaElemento();
        AggiornaControlli();
        return true;
    } catch (const Errore&) {
        // the read stops where it failed, without a message
        return false;
    }
}

bool ucRd6ManTnPn::fnNuovoElemento() {
    try {
        // The new number goes to the host's key record first, because sbImpostaChiaveElemento()
        // takes it from there. Written the other way round, the new element would get the number
        // of the current one. Nothing is read from the archive, so the element shows its starting
        // values.
        const int32_t n = chiamatetn::CercaLast(m_oRecord->buffer());
        auto rk = Padre() ? Padre()->reckey() : nullptr;
        if (!rk) return false;
        rk->Field("QUNUQUA").SetValue(static_cast<long long>(n));
        sbImpostaChiaveElemento();
        AggiornaControlli();
        return true;
    } catch (...) {
        return false;
    }
}

void ucRd6ManTnPn::CaricaElemento() {
    if (!m_oRecord) return;
    // The host's key record decides which element is loaded: its number is copied into the key,
    // then the read runs on that key.
    sbImpostaChiaveElemento();
    fnLeggiElemento();
}

void ucRd6ManTnPn::AzzeraDati() {
    if (!m_oRecord) return;
    // Empties the element record only, its key included; the linked records keep their contents.
    // Clearing the flag keeps the reset from counting as an edit.
    m_oRecord->Clear();
    m_oRecord->setChanged(false);
}

void ucRd6ManTnPn::sbImpostaModificato(bool b) {
    for (const auto& r : {m_oRecord, m_oRecord1, m_oRecord_SEZ_IV_VI, m_oRecord_SEZ_V, m_oRecordProspettoCFC})
        if (r) r->setChanged(b);
}

std::string ucRd6ManTnPn::BufferDoppio() const { return chiamatetn::BufferElemento(m_oRecord->buffer()); }

short ucRd6ManTnPn::DopoCampoDoppio(const std::string& campo, short caso, const PassiDopoCampo& passi) {
    // The library works on copies of the buffers. The linked records are written back only at the
    // end, so a refused change leaves all three as they were.
    std::string s4 = m_oRecord_SEZ_IV_VI->buffer(), s7 = m_oRecord_SEZ_V->buffer(), cfc = m_oRecordProspettoCFC->buffer();
    std::string doppio = BufferDoppio();
    const int32_t esito = chiamatetn::DopoCase(doppio, static_cast<int16_t>(InizioCampo(campo)), caso);
    // The flag is noted before setBuffer() can alter it, and restored below with an "or": an
    // element that was already changed stays changed, and one marked by these steps does too.
    const bool cambiato = m_oRecord->Changed();
    // The test is optional and judges the library's result. On a refusal the element still takes
    // the buffer the library returned, but the prospects are not recomputed and the answer is -1.
    if (passi.rifiutato && passi.rifiutato(esito)) {
        m_oRecord->setBuffer(std::string_view(doppio).substr(0, m_oRecord->buffer().size()));
        m_oRecord->setChanged(cambiato || m_oRecord->Changed());
        return -1;
    }
    // Runs on the buffers DopoCase() has already updated. The count it returns is kept for the
    // notice in Command_Click().
    m_nElementiRM = chiamatetn::CalcolaProspetti(passi.soci, s4, s7, cfc, doppio);
    // The working buffer can be longer than the record, so only its first part is written back:
    // with a record of 500 bytes the first 500 are taken.
    m_oRecord->setBuffer(std::string_view(doppio).substr(0, m_oRecord->buffer().size()));
    // This optional step sees the updated element while the linked records still hold their old
    // buffers, which are replaced just below.
    if (passi.sulElemento) passi.sulElemento();
    m_oRecord->setChanged(cambiato || m_oRecord->Changed());
    m_oRecord_SEZ_IV_VI->setBuffer(s4);
    m_oRecord_SEZ_V->setBuffer(s7);
    m_oRecordProspettoCFC->setBuffer(cfc);
    sbAbilitaCampi();
    CheckFields();
    return 0;
}

int ucRd6ManTnPn::InizioCampo(const std::string& macro) const {
    ::Field* f = m_oRecord && !macro.empty() ? m_oRecord->Fields().Trova(macro) : nullptr;
    // -1 stands for no record, an empty name or a field the record does not have; sbAbilitaCampi()
    // skips a control on that answer.
    return f ? f->Start() : -1;
}

void ucRd6ManTnPn::AggiornaControlli() {
    for (KelControlloBase* c : controlli_) c->AggiornaDaRecord();
}

Log* ucRd6ManTnPn::LogMessaggi() const { return ucScroller() ? ucScroller()->Log() : nullptr; }

void ucRd6ManTnPn::AggiornaInfo() const {
    if (ucScroller() && ucScroller()->InfoPanel()) ucScroller()->InfoPanel()->Refresh();
}

std::shared_ptr<::Record> ucRd6ManTnPn::RecordScansione() {
    // Prepares a record for reading through the company's elements. It uses the second handle,
    // where the panel's own record uses Handle(0), and its key has number 0, below the 1 a first
    // element gets. The keys are written here because sbImpostaChiaviCollegate() serves only the
    // panel's own records.
    auto r = m_oPds->Record(m_oQuadro->ListaArchivi(0));
    r->fdArchivio(m_oPds->SecondoHandle(0));
    r->SetKey(0);
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    r->Field("QQCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    r->Field("QQTRSEZ").SetValue(SezioneElemento);
    r->Field("QUNUQUA").SetValue(0);
    return r;
}

// ---- enable rules (shared by the twins: each control through the library) -----------------------------

void ucRd6ManTnPn::sbAbilitaCampi() {
    if (!m_oRecord) return;
    // The library gets one working copy of the element for the whole pass, and that copy is put
    // back at the end. A field written on the record in between would be overwritten by it.
    std::string b = m_oRecord->buffer();
    for (KelControlloBase* c : controlli_) {
        if (dynamic_cast<suite::ui::KelLabel*>(c)) continue;
        if (c == comNascita_) {
            // The birth municipality follows the tax code: editable while no code is given.
            if (cf_) c->setEnabled(cf_->KelValue().trimmed().isEmpty());
            continue;
        }
        try {
            const int inizio = InizioCampo(c->KelMacro());
            // A control bound to no field of the element has nothing the library can judge, so its
            // state is left as it is.
            if (inizio < 0) continue;
            c->setEnabled(chiamatetn::Abilitato(b, static_cast<int16_t>(inizio), c->KelCase()));
        } catch (...) {
            // the control keeps its state
        }
    }
    // Runs after the loop, so the panel's own rules can override what the library decided for a
    // control.
    RegoleAbilitazioneFinali();
    // Putting the buffer back is not an edit, so the changed flag is saved before it and restored
    // after it.
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(b);
    m_oRecord->setChanged(cambiato);
}

void ucRd6ManTnPn::keyReleaseEvent(QKeyEvent* e) {
    // F1: the help of the focused control.
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        sbAiutoF1(fnControlloConFuoco(this), m_oHelp.get());
        e->accept();
        return;
    }
    ucPannelloPrincipaleBase::keyReleaseEvent(e);
}

// ---- verbs ----------------------------------------------------------------------------------------------

bool ucRd6ManTnPn::Execute(const std::string& sAzione, bool bManaged) {
    // Verbs are compared in capitals, so "new" and "NEW" are the same. The base class still
    // receives the name as it was given.
    const std::string v = Maiuscolo(sAzione);
    if (VerboSpostamento(v)) {
        if (!m_oRecord) return false;
        const bool ok = SpostaRecord(*m_oRecord, v);
        // The host's key record follows the element moved to, and the element is loaded as the
        // host's CaricaElemento loads it (this system's host does not follow a move with a load).
        if (ok)
            if (auto rk = Padre() ? Padre()->reckey() : nullptr; rk && rk->Fields().Trova("QUNUQUA")) {
                // The number must be copied before CaricaElemento(), which takes its key from the
                // host's record; without it the panel would load the element it has just left.
                rk->Field("QUNUQUA").SetValue(m_oRecord->Field("QUNUQUA").Intero());
                CaricaElemento();
            }
        return ok;
    }
    if (v == "NEW") {
        fnNuovoElemento();
        return true;
    }
    return ucPannelloPrincipaleBase::Execute(sAzione, bManaged);
}

// ---- save ---------------------------------------------------------------------------------------------

bool ucRd6ManTnPn::Salva(bool chiudi) {
    try {
        if (!m_oRecord) return false;
        // A pending edit is committed first.
        sbInviaKillFocus();
        // 1.-2. The element written.
        const int s = m_oRecord->Save(1);
        m_oRecord->setChanged(false);
        // Both the return value and the record's state must be good; either one alone is enough to
        // report the failure and stop before the linked records.
        if (s != 0 || m_oRecord->State() != records::StatoFatto) {
            suite::MostraMessaggio("SCRITTURA:" + std::to_string(m_oRecord->Iserrno()), suite::Pulsanti::OK,
                                   suite::Icona::Nessuna, gTitoloQuadro);
            return false;
        }
        // 3. The linked records written.
        if (fnScriviRecordCollegati()) {
            // fnScriviRecordCollegati() answers true when something failed, the reverse of the
            // other save methods here.
            suite::MostraMessaggio("SCRITTURA ALTRI TRACCIATI", suite::Pulsanti::OK, suite::Icona::Nessuna, gTitoloQuadro);
            return false;
        }
        // 4.-5. The after-save notices, the element unchanged.
        AvvisiDopoSalvataggio();
        m_oRecord->setChanged(false);
        // 6. "SAVE": the host closes the quadro once the verb answers True.
        return Salvato(chiudi);
    } catch (...) {
        return false;
    }
}

// Returns true on failure. A failed write is noted and the remaining records are still tried, so a
// single message covers them all.
bool ucRd6ManTnPn::fnScriviRecordCollegati() {
    const int h = m_oRecord->fdArchivio();
    bool fallito = false;
    // 1. The TN1 record, checked like the linked records.
    if (ScriveQuadro1() && m_oRecord1) {
        m_oRecord1->fdArchivio(h);
        if (m_oRecord1->Save(1) != 0) fallito = true;
    }
    // 2.-3. The linked records keyed on the element's number.
    sbImpostaChiaviCollegate();
    const long long numero = m_oRecord->Field("QUNUQUA").Intero();
    // The element's number ties the linked records to it. The two summaries keep it in R6NUQUA and
    // the prospect in QUNUQUA, so a number missing here would file the record under another
    // element.
    m_oRecord_SEZ_IV_VI->Field("R6NUQUA").SetValue(numero);
    m_oRecord_SEZ_V->Field("R6NUQUA").SetValue(numero);
    m_oRecordProspettoCFC->Field("QUNUQUA").SetValue(numero);
    // 4.-5. The linked records written on the element's archive.
    for (const auto& r : {m_oRecord_SEZ_IV_VI, m_oRecord_SEZ_V, m_oRecordProspettoCFC}) {
        r->fdArchivio(h);
        if (r->Save(1) != 0) fallito = true;
    }
    return fallito || m_oRecord->State() != records::StatoFatto;
}

// ---- checks -------------------------------------------------------------------------------------------

bool ucRd6ManTnPn::Controlla() {
    if (!m_oRecord) return true;
    Log* log = LogMessaggi();
    // Bounded by both counts, so a panel that declares more checked pages than it has built does
    // not read past the last one.
    for (int i = 0; i < SchedeControllate() && i < fratab().size(); ++i) {
        const QString tag = Tag(fratab(i));
        if (tag.isEmpty()) sbMessaggioErroreManutenzione(0);
        // The section name is the part of the tag before the first bar: "A|B" gives "A", and "|B"
        // gives an empty name. It is set before the checks so that their messages fall under this
        // page.
        if (log) log->setActiveSection(tag.section(QLatin1Char('|'), 0, 0));
        chiamatetn::Controlli(m_oRecord->buffer(), i);
        ControlliScheda(i);
        if (log) log->SynchMessages();
    }
    return true;
}

// ---- entry prerequisite -------------------------------------------------------------------------------

bool ucRd6ManTnPn::ControlliAggiuntivi() {
    DescrittoreQuadro* q1 = Dichiarazione() ? Dichiarazione()->Quadro(QuadroPrerequisito()) : nullptr;
    // Entry depends only on the prerequisite quadro being filled in. A carry-over that fails shows
    // a message, but the answer is still true and the panel opens.
    if (q1 && q1->Stato().Compilato()) {
        // fnRiportiAnnoPrecedente
        bool ok = true;
        try {
            chiamatetn::SettaAmbiente();
            Pds p;
            // The descriptor of the current quadro; the carry-over only while the panel's own
            // quadro ("760_TN2" / "760_PN2") holds no data.
            DescrittoreQuadro* corrente = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
            // With the prefix "TN2" this asks for "760_TN2".
            DescrittoreQuadro* proprio = Dichiarazione()->Quadro("760_" + Prefisso());
            // The tests run from left to right: both descriptors must exist before they are used,
            // and the set must load before the carry-over can run. p lives until the end of the
            // block, so it is still loaded during RiportiAnnoPrecedente(). A false result simply
            // skips the step, without a message.
            if (corrente && proprio && p.Load(corrente->NomeDescrittore()) && !proprio->Stato().Compilato())
                RiportiAnnoPrecedente();
        } catch (...) {
            ok = false;
        }
        if (!ok)
            suite::MostraMessaggio("Errore in fase di caricamento; riporti da anno precedente", suite::Pulsanti::OK,
                                   suite::Icona::Critico, "Attenzione!!");
        return true;
    }
    suite::MostraMessaggio(MessaggioPrerequisito(), suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!!");
    return false;
}

// ---- buttons ------------------------------------------------------------------------------------------

void ucRd6ManTnPn::Command_Click(int indice) {
    // The count comes from the last CalcolaProspetti(). With 12 elements nothing is said, with 13
    // the notice appears, and in both cases the dialog request goes ahead.
    if (indice == 2 && m_nElementiRM > 12)
        suite::MostraMessaggio("Il numero degli elementi presenti nel quadro RM è superiore a 12; pertanto nel prospetto "
                               "redditi derivanti da imprese estere non verranno visualizzati i restanti elementi.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
    // Button 1 works on the section V record, 2 on the prospect record and any other number on the
    // sections IV-VI record, so a new button needs its own case here.
    const auto& r = indice == 2 ? m_oRecordProspettoCFC : (indice == 1 ? m_oRecord_SEZ_V : m_oRecord_SEZ_IV_VI);
    sbApriDialogo(indice, r);
    // If a button still has the focus once the call returns, the focus moves on to the next
    // control.
    if (QWidget* a = ActiveControl(); a && qobject_cast<QPushButton*>(a)) focusNextChild();
}

void ucRd6ManTnPn::sbApriDialogo(int indice, const std::shared_ptr<::Record>& record) {
    const ApriDialogo& apri = DialoghiTN();
    if (!apri) {
        // The dialogs are a part of the library still to come: say so rather than do nothing.
        suite::MostraMessaggio(std::string("La finestra \"") + NomeDialogoTN(indice) + "\" non è disponibile in questa versione.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, gTitoloQuadro);
        return;
    }
    RichiestaDialogo d;
    d.indice = indice;
    d.layoutGriglia = LayoutGriglia();
    d.record = record;
    // Only request 2 also carries the element record, next to the prospect record it works on; for
    // the others recordMan keeps its default.
    if (indice == 2) d.recordMan = m_oRecord;
    d.childApp = ChildApp();
    d.dichiarazione = Dichiarazione();
    d.icona = IconaDialogo();
    d.abruzzo = ProspettoAbruzzo();
    DialoghiTN()(d);
}

}  // namespace PANNELLI_NS
