/*
 * Loads, binds, saves and checks the one record a TR host panel owns, while its multi-record
 * sections handle their own rows. Carica opens the descriptor set and creates m_oRecord, which the
 * controls, the sections, the record events and the deactivation object then share. Control comes
 * back to a model through the virtual steps: a read leads to DopoLettura, a control's change to
 * DopoModificaHost, a section's notice to Ricalcola through AggiornaDati. The read also sets
 * statoRecord_ and letturaFallita_, and the latter goes into the next write. Rilascia undoes the
 * bindings before it drops the objects behind them.
 */
#include "pannello_tr_base.h"

#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "base/errore.h"
#include "forma_tr.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/sottopannello.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "sezione_tr.h"
#include "ui/frontiera.h"
#include "ui/host.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

ucPannelloTRBase::ucPannelloTRBase(char sezioneHost) : sezioneHost_(sezioneHost) {
    RegistraSenzaArgomenti("PanelChanged", [this] { PanelChanged(); });
    RegistraCancellazioneConChiave(
        [this](const std::string& buffer, const std::string& chiave) { DopoCancellazioneConChiave(buffer, chiave); });
}

ucPannelloTRBase::~ucPannelloTRBase() {
    // Qt would drop this connection only in the QObject destructor, after the members are gone;
    // cutting it here ends it while they are still whole.
    if (schede_) disconnect(schede_);
    eventi_.Scollega();
}

// ---- form ----------------------------------------------------------------------------------------

void ucPannelloTRBase::CollegaControllo(KelControlloBase* c) {
    controlli_.push_back(c);
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        sbGestioneFocusHelp(ucScroller(), c, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
    });
    connect(c, &KelControlloBase::Change, this, [this](int, bool& Cancel) {
        // If the model's rule throws, the assignment is skipped and Cancel keeps the value it came
        // in with.
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            Cancel = DopoModificaHost() != 0;
        });
    });
}

ucRedQuadriMul* ucPannelloTRBase::AggiungiSezione(int frame, const std::string& chiave, const std::string& modello) {
    QWidget* f = fratab(frame);
    auto* lay = new QVBoxLayout(f);
    lay->setContentsMargins(8, 0, 8, 0);
    auto* m = new ucRedQuadriMul(f);
    m->chiavequadro(chiave);
    m->dicfilename(modello);
    lay->addWidget(m);
    // The frame owns the control as its Qt parent, so a plain pointer is enough. The position in
    // mul_ is the index that Sezione and SezioneCollegata use, so the order of the calls matters;
    // the frame is stored beside it because the two can differ, e.g. index 1 on frame 3.
    mul_.push_back({m, frame});
    // A stored or deleted row of a section changes what the host totals.
    connect(m, &ucRedQuadriMul::ElementoSalvato, this, [this](const QByteArray&) { AggiornaDati(); });
    connect(m, &ucRedQuadriMul::ElementoCancellato, this, [this](const QByteArray&) { AggiornaDati(); });
    return m;
}

// Only creates the bar; Concludi gives it its text and size from the frame's Tag.
void ucPannelloTRBase::TitoloFrame(int frame) { titoli_[frame] = new SectionTitler(fratab(frame)); }

bool ucPannelloTRBase::LeggiFonteRiporto(const char* archivio, int layout, const char* campoSezione, const char* sezione,
                                         int modulo, const std::function<void(Record&)>& copia) {
    FileIsam f;
    if (!f.Open(archivio, 1, 1) || f.Handle() < 0) return false;
    // The layout comes from the host's own set but the rows come from f, through its handle. Clear
    // has to precede the key fields, or it would wipe them.
    auto r = m_oPds->Record(layout);
    r->fdArchivio(f.Handle());
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    r->Field(campoSezione).SetValue(sezione);
    r->Field("QUNUQUA").SetValue(modulo);
    const bool trovato = r->Leggi(false) == 0;
    // Runs before Close, while r holds the row. On a miss it is not called, so whatever the caller
    // would have filled stays as it was.
    if (trovato) copia(*r);
    f.Close();
    return trovato;
}

KelControlloBase* ucPannelloTRBase::Controllo(const std::string& macro) const {
    // Case does not matter; if two controls share a macro, the one connected first wins.
    for (KelControlloBase* c : controlli_)
        if (Maiuscolo(c->KelMacro()) == Maiuscolo(macro)) return c;
    return nullptr;
}

// ---- load ----------------------------------------------------------------------------------------

bool ucPannelloTRBase::Carica() {
    try {
        const int h = ApriDescrittoreQuadro(m_oPds, *m_oQuadro);
        if (h < 0) return false;
        m_oRecord = m_oPds->Record(0);
        SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), {m_oRecord}, Dichiarazione()->QuadroAttivo());
        sbCollegaControlli(true);
        SincronizzaAmbiente();
        m_oRecord->fdArchivio(h);
        if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
        // Yes to the save question saves through the host; a save that fails keeps the record
        // where it is, still changed.
        eventi_.Collega(m_oRecord, statoRecord_, [this] { return Padre() && Padre()->Execute("SaveContinue"); });
        // Values set on a record that was never read do not count as changes.
        eventi_.IgnoraModificheNonLetto();
        // The read goes by the key fields in the record, so the presets must be in place before
        // fnLeggiRecord.
        sbNuovoRecord();
        fnLeggiRecord();
        return true;
    } catch (...) {
        return false;
    }
}

void ucPannelloTRBase::sbCollegaControlli(bool bCollega) {
    for (const SezioneMul& s : mul_) {
        if (!bCollega) {
            try {
                s.m->Detach();
            } catch (...) {
                // releasing goes on with the other sections
            }
            continue;
        }
        try {
            sbCollegaSezioneMul(*this, *s.m, fratab(s.frame), m_oRecord);
        } catch (...) {
            // a section that cannot be attached stays empty; the others go on
        }
    }
    sbCollegaControlliRecord(controlli_, m_oRecord, bCollega, false);
}

void ucPannelloTRBase::sbNuovoRecord() {
    m_oRecord->Clear();
    // This method also runs after a failed read, so it sets the archive handle again along with
    // the presets.
    m_oRecord->fdArchivio(m_oPds->Handle(0));
    m_oRecord->Field("QQTR").SetValue("A");
    m_oRecord->Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    m_oRecord->Field("QTRCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    // Completes the key together with QQTR, QQCOFI and QUNUQUA. The letter becomes a one-character
    // string: 'A' gives "A".
    m_oRecord->Field("QQTRSEZ").SetValue(std::string(1, sezioneHost_));
    m_oRecord->Field("QUNUQUA").SetValue(1);
    m_oRecord->Field("QTRSTAMSN").SetValue("N");
    m_oRecord->Field("QTRDEFINI").SetValue("S");
    m_oRecord->Field("QTRCALCMA").SetValue("N");
    // Comes last, so that the presets above do not pass for entries made by the user.
    m_oRecord->setChanged(false);
}

void ucPannelloTRBase::fnLeggiRecord() {
    try {
        const int s = m_oRecord->Leggi(true);
        letturaFallita_ = false;
        // A negative answer goes through fnLetturaFallita, puts the presets back and takes the
        // model's state, -1 by default. Otherwise 1 gives state 0 and 0 gives state 1, a record
        // found.
        if (s < 0) {
            letturaFallita_ = fnLetturaFallita(*m_oRecord);
            sbNuovoRecord();
            statoRecord_ = StatoDopoLetturaFallita(letturaFallita_);
        } else {
            statoRecord_ = s == 1 ? 0 : 1;
        }
        // Only state 1 needs this: the presets already hold "S".
        if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("QTRDEFINI").SetValue("S");
        DopoLettura();
        // Must follow the option and DopoLettura: values they set would otherwise raise the save
        // question on a quadro nobody touched.
        m_oRecord->setChanged(false);
        if (m_oDisattivazione) m_oDisattivazione->SetVario();
    } catch (...) {
        // the read step ends silently: the panel shows what it has
    }
}

void ucPannelloTRBase::Completa() {
    // Without a base path m_oHelp stays empty, and the focus handlers then pass an empty help
    // text.
    if (m_oPds && !m_oPds->BasePath().empty()) m_oHelp = fnNuovoAiuto(*this, FileAiutoHost());
}

void ucPannelloTRBase::Concludi() {
    if (m_oRecord) m_oRecord->setChanged(false);
    for (const auto& [frame, t] : titoli_) {
        // A Tag "TR1@x|Gains|MAN" gives the title "TR1 - Gains". With fewer than three parts, or
        // another word in the third, the bar gets no text or size here.
        const QStringList parti = Tag(fratab(frame)).split(QLatin1Char('|'));
        if (parti.size() < 3 || parti[2].toUpper() != QLatin1String("MAN")) continue;
        const std::string titolo = fnPrimoElemento(parti[0].toStdString(), "@") + " - " + parti[1].toStdString();
        sbColoraTitolo(*t, QString::fromStdString(titolo));
        // The width is worked out in pixels, then turned into twips: a frame 640 pixels wide gets
        // a bar of 700, one of 900 keeps 900.
        t->Move(0, 0, std::max(fratab(frame)->width(), 700) * TwipPerPixel, 765);
    }
    // The host tells a panel of a changed section only after a save: the linked section is told
    // when it becomes the section shown, too.
    if (auto* host = dynamic_cast<HostQuadro*>(Padre()); host && !schede_ && SezioneCollegata() >= 0)
        schede_ = connect(host->Schede(), &QTabBar::currentChanged, this,
                          [this] { QTimer::singleShot(0, this, [this] { PanelChanged(); }); });
}

void ucPannelloTRBase::Rilascia() {
    // A connection that has been cut tests false, which lets Concludi connect again after a later
    // load.
    if (schede_) disconnect(schede_);
    m_oDisattivazione.reset();
    // Controls and sections let go, and the events are unhooked, while m_oRecord still exists; the
    // record in turn goes before the set it came from.
    sbCollegaControlli(false);
    eventi_.Scollega();
    m_oRecord.reset();
    m_oPds.reset();
    m_oHelp.reset();
}

void ucPannelloTRBase::SincronizzaAmbiente() {
    ucPannelloPrincipaleBase::SincronizzaAmbiente();
    if (m_oPds) m_oPds->Attiva();
}

// ---- the contract's own members ---------------------------------------------------------------------

void ucPannelloTRBase::AggiornaDati() {
    // A notice may arrive while no record is loaded, as before Carica or after Rilascia.
    if (!m_oRecord) return;
    Ricalcola();
    if (Padre() && Padre()->Stato() == 0) m_oRecord->setChanged(true);
}

// Also runs from the zero timer started in Concludi, so on a tab change it acts once control is
// back in the event loop, not inside the signal.
void ucPannelloTRBase::PanelChanged() {
    // Sezione answers nullptr for -1 or an index out of range; this test is what makes the direct
    // indexing of mul_ below valid.
    ucRedQuadriMul* m = Sezione(SezioneCollegata());
    if (!m || !ucScroller()) return;
    const int frame = mul_[static_cast<std::size_t>(SezioneCollegata())].frame;
    const std::string sezione = fnPrimoElemento(Tag(fratab(frame)).section(QLatin1Char('|'), 0, 0).toStdString(), "@");
    // The scroller names the section shown by its whole title; its part before "@" is the
    // section's own.
    if (sezione.empty() || sezione != fnPrimoElemento(ucScroller()->GetCurrentSection().toStdString(), "@")) return;
    m->Execute("sbAttivaDisattivaCampi", true);
}

bool ucPannelloTRBase::Salva(bool chiudi) {
    try {
        // The changed flag stays until the write is known to have succeeded: a failed write
        // still asks to save when the quadro is left.
        if (!m_oRecord || !fnScriviElemento(*m_oRecord, letturaFallita_)) return false;
        // Reached only after a successful write, so a failed one neither deactivates anything nor
        // marks the quadro.
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        // "SAVE": the host closes the quadro itself after the True answer.
        return ConcludiSalvataggio(*m_oRecord, chiudi);
    } catch (...) {
        return false;
    }
}

bool ucPannelloTRBase::Controlla() {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    // With no log or no record the checks are skipped and the answer is True, so nothing is
    // refused.
    if (!log || !m_oRecord) return true;
    return ControllaTabManuali(*log, [&](int i) { sbControlliFrame(i, *log); });
}

void ucPannelloTRBase::DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) {
    if (!Dichiarazione()) return;
    DescrittoreQuadro* q = Dichiarazione()->Quadro(sChiave);
    // The deleted row gets a descriptor set of its own, local to this method, so the panel's
    // m_oPds and m_oRecord are left as they are.
    auto pds = std::make_unique<Pds>();
    if (!pds->Load(q->NomeDescrittore()) || pds->Handle(0) < 0) return;
    auto r = pds->Record(q->LayoutPrimoRecord());
    // Filled from the image handed over rather than by a read, as the row has been deleted.
    r->setBuffer(sBuffer);
    sbDisattivaCancellato(m_oDisattivazione, Dichiarazione(), {r}, sChiave);
    std::string chiave = sChiave;
    Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
}

}  // namespace PANNELLI_NS
