// The instalment plan window: its IMainForm face, the loading with every call into the back end in
// its order, the record state and the toolbar that follows it.
#include "frmrd4rat02.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <cstring>

#include "base/errore.h"
#include "engines/adaptation/kelrd4adeg.h"
#include "engines/instalments/kelrd4rat02.h"
#include "engines/instalments/piano.h"
#include "frmrd4rat02_finestra.h"
#include "panels/common/supporto/libreria.h"
#include "moduvr.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/isa.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/childapp.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizirate.h"
#include "testata.h"
#include "testi_rd4rat02.h"
#include "ui/help.h"
#include "ui/pannello.h"

namespace kelrd4rat02lib {
namespace {

// The hourglass for as long as the object lives (the window's cMousePointer).
class cMousePointer {
public:
    // Qt keeps override cursors on a stack, so one push here must meet exactly one pop in the
    // destructor; a copy would pop twice, which is why copying is deleted.
    cMousePointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~cMousePointer() { QApplication::restoreOverrideCursor(); }
    cMousePointer(const cMousePointer&) = delete;
    cMousePointer& operator=(const cMousePointer&) = delete;
};

}  // namespace

frmRd4rat02::frmRd4rat02() {
    // The launcher asks a module's window for its handle to bring it forward.
    RegistraLettura("hWnd", [this] { return Variante(static_cast<std::int32_t>(suite::ui::HandleDi(Finestra()))); });
}

frmRd4rat02::~frmRd4rat02() {
    if (finestra_) {
        // The module goes while its window is open: the window goes with it, unasked.
        FinestraRd4rat02* w = finestra_;
        Form_Unload();
        w->Sgancia();
        w->ChiudiSenzaDomanda();
    }
}

QWidget* frmRd4rat02::Finestra() const { return finestra_; }

std::string frmRd4rat02::Caption() { return caption_; }

// Linear search by exact name; the first match wins and an unknown name gives nullptr, so callers
// must test the result.
suite::ui::KelControlloBase* frmRd4rat02::Controllo(const QString& nome) const {
    for (const auto& c : controlli_)
        if (c.nome == nome) return c.controllo;
    return nullptr;
}

// The first call builds and loads the widget, and a later call on a loaded window just shows and
// activates it again. A failed load unloads the widget, which leaves finestra_ null.
void frmRd4rat02::Show(std::int16_t& Mode, Variante& /*Param*/) {
    try {
        if (!finestra_) {
            CreaFinestra();
            Form_Load();
        }
        if (!finestra_) return;  // the load failed and the window is gone
        // A window of the program's MDI area when there is one, else a window of its own.
        QMdiArea* area = nullptr;
        // findChild searches the whole tree of a top-level widget, so an MDI area nested deep in
        // the main window is found; the first one met is used.
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (t == finestra_) continue;
            if ((area = t->findChild<QMdiArea*>())) break;
        }
        // addSubWindow gives the widget a parent, so this test keeps a second Show from wrapping
        // it in another sub-window.
        if (area && !finestra_->parentWidget()) {
            QMdiSubWindow* s = area->addSubWindow(finestra_);
            s->setWindowTitle(QString::fromStdString(caption_));
            // The MDI-client control reports each activation of the sub-window.
            finestra_->mdiClient->Segui(s);
            // As large as the area, like the quadri's windows.
            if (area->viewport()) s->setGeometry(area->viewport()->rect());
            s->show();
        } else if (!finestra_->parentWidget()) {
            // Qt applies a change of modality when a window is shown, so this must come before
            // show(). Mode counts just for a window of its own; inside the MDI area it is ignored.
            finestra_->setWindowModality(Mode == 1 ? Qt::ApplicationModal : Qt::NonModal);
        }
        finestra_->show();
        Form_Activate();
        // fnCaricaDati raises this flag during the load, before there is anything on screen; the
        // closing is therefore started here, once the window is shown and active.
        if (chiusuraDifferita_) sbChiudiDopo();
    } catch (...) {
        // showing is the opener's wish only: the window stays as it is
    }
}

// ---- loading ----------------------------------------------------------------------------------

void frmRd4rat02::Form_Load() {
    FinestraRd4rat02& w = *finestra_;
    // Set before any step that can fail, so that Scaricata() is true after a failed load as well.
    usata_ = true;
    if (childApp_) {
        bool esito = false;
        childApp_->ImpostaFinestra(suite::ui::HandleDi(&w), esito);
        sbSalvaImpostazione("Run", "Grassetto", "1", "\\" + childApp_->Nome());
    }
    // Without a return, or when the active quadro is not found, m_oQuadro stays null and
    // fnApriQuadro refuses the load.
    if (dichiarazione_) {
        sQuadro_ = dichiarazione_->QuadroAttivo();
        m_oQuadro = dichiarazione_->TrovaQuadro(sQuadro_);
    }
    caption_ = gTitoloQuadro;
    w.setWindowTitle(QString::fromStdString(caption_));
    cancel_ = true;
    retAsTab_ = true;
    salvato_ = false;
    caricamentoFallito_ = false;
    w.KelCheck[4]->setVisible(true);
    w.KelCheck[5]->setVisible(false);
    w.KelCheck[7]->setVisible(false);
    w.lblSoggettiInteressati->setVisible(true);
    w.lbStudi->setVisible(true);
    // Lives until Form_Load ends, so the cursor is restored on the early return too.
    cMousePointer clessidra;
    // A missing quadro or an empty family falls back to the colours of "740".
    sbImpostaColoriModello(m_oQuadro && !m_oQuadro->Famiglia().empty() ? m_oQuadro->Famiglia() : "740");
    // An invalid QColor stands for "no palette"; the tab colouring further down then takes the
    // window's own background.
    const QColor palette = fnPaletteValida() ? ColoreQt(gColoreSezione[gIndiceColore]) : QColor();
    if (fnPaletteValida()) w.setProperty("BKCOLOR", gColoreSezione[gIndiceColore]);
    // 8. The header on the model's heading colour.
    w.ucTestata1->Colore(fnPaletteValida() ? ColoreQt(gColoreIntestazione[gIndiceColore]) : QColor());
    w.ucTestata1->Dichiarazione(dichiarazione_);
    // 9. In linked mode the window carries its own toolbar.
    w.Toolbar->setVisible(byLink_);
    m_oStdToolBar = std::make_shared<StdToolBar>();
    bool aperto = false;
    // An exception while opening counts as a plain failure, so both end in the same message and
    // unload below.
    try {
        aperto = fnApriQuadro();
    } catch (...) {
        aperto = false;
    }
    if (!aperto) {
        suite::MostraMessaggio(TestoErroreCaricamento, suite::Pulsanti::OK, suite::Icona::Critico, caption_);
        // Raised before the unload, because a window whose load failed closes without the
        // unsaved-changes question. After ScaricaFinestra the reference w must not be used, hence
        // the immediate return.
        caricamentoFallito_ = true;
        ScaricaFinestra();
        return;
    }
    // 12. The help object, when the descriptor set names a help file.
    if (auto* pds = pds::PdsDelContesto(contestoPds_); pds && !pds->HelpFile().empty()) {
        m_oHelp = std::make_unique<AiutoPannello>();
        m_oHelp->Owner(suite::ui::HandleDi(&w));
        // The two parts are joined with no separator added; without a child application the file
        // name stands alone.
        m_oHelp->HelpFile((childApp_ ? childApp_->PathProgramma() : std::string()) + pds->HelpFile());
        try {
            m_oHelp->AnnoRiferimento(fnAnnoRiferimento(dichiarazione_));
        } catch (...) {
            // the help opens on its own year without one
        }
    }
    sbColoraControlli(&w, ColoreVB(w.palette().color(QPalette::Window)), false);
    w.ucKelRedChgSSTabColor1->Collega(w.SSTab, palette.isValid() ? palette : w.palette().color(QPalette::Window));
    sbInizializzaSchede();
    if (byLink_) Form_Resize();
}

// Opens the descriptor set, takes its two records, puts the key in them, reads the plan and binds
// the controls last. A false at any step makes Form_Load report the error and close the window.
bool frmRd4rat02::fnApriQuadro() {
    rat02::WsbSettaAmbienteRd4Rat02();
    // 2. The descriptor set of the quadro, published to the back end.
    if (!m_oQuadro) return false;
    contestoPds_ = pds::CreaContesto();
    std::string errore;
    if (!pds::CaricaNelContesto(contestoPds_, m_oQuadro->NomeDescrittore(), true, m_oQuadro->ArchivioRecord(),
                                errore))
        return false;
    Pds* set = pds::PdsDelContesto(contestoPds_);
    if (!set) return false;
    set->Attiva();
    // The global must point at the loaded set before fnCaricaDati starts calling the back end.
    lpPds = contestoPds_;
    gTitoloQuadro = fnCaptionQuadro(dichiarazione_);
    caption_ = gTitoloQuadro;
    if (finestra_) finestra_->setWindowTitle(QString::fromStdString(caption_));
    // A negative handle ends the load before the records are taken and attached.
    if (set->Handle(0) < 0) return false;
    m_oRecord = set->Record(0);
    m_oRecordRat = set->Record(2);
    // The record events: a move of the summary record sets the state again.
    eventiRecord_.push_back(m_oRecord->ChangeRecord.Collega([this] {
        // A record not in StatoFatto means selection. Otherwise a position before the first or
        // after the last record means a new plan, and a real record a stored one. The changed flag
        // is cleared because a move is no edit by the user.
        if (m_oRecord->State() != records::StatoFatto) sbImpostaStato(stato_record::Selezione);
        else
            sbImpostaStato(m_oRecord->Bof() || m_oRecord->Eof() ? stato_record::Inserimento : stato_record::Variazione);
        m_oRecord->setChanged(false);
        sbPubblicaToolbar();
    }));
    // In selection state a field that changes is not an edit to save, so the flag is dropped at
    // once.
    eventiRecord_.push_back(m_oRecord->FieldChange.Collega([this](::Field&) {
        if (statoRecord_ == stato_record::Selezione) m_oRecord->setChanged(false);
    }));
    eventiRecord_.push_back(m_oRecord->WillChangeRecord.Collega([this](bool&, long) { m_oRecord->setChanged(false); }));
    // The key has to be in the buffers before fnCaricaDati, which hands their images to the back
    // end's read.
    sbNuovoRecord();
    // Both records attach to handle 0: the summary and the instalment are two layouts reached
    // through the same handle.
    m_oRecord->Attach(set->Handle(0));
    m_oRecordRat->Attach(set->Handle(0));
    if (!fnCaricaDati()) return false;
    // Binding waits until the plan is in the records, so a failed read leaves no control attached.
    sbCollegaControlli(true);
    // Key, defaults and flags were written through the fields during loading. Clearing the marks
    // of both records and of the back end keeps a window just opened from looking edited.
    m_oRecord->setChanged(false);
    m_oRecordRat->setChanged(false);
    rat02::SetChangedW32(0);
    return true;
}

void frmRd4rat02::sbNuovoRecord() {
    // The caller's buffer goes in first and the key is written over it, so the key fields come
    // from this return whatever the buffer held.
    if (byLink_ && ConFlag(flag_finestra::BufferChiamante) && !buffer_.empty()) m_oRecord->setBuffer(buffer_);
    const std::string cf = dichiarazione_ ? dichiarazione_->Dichiarante().CodiceFiscale() : std::string();
    const long codice = dichiarazione_ ? dichiarazione_->Dichiarante().CodiceAzienda() : 0;
    // The suffix is appended to the field names: with "2", "QQCOFI" becomes "QQCOFI2". The
    // instalment record carries two such sets of key fields, hence its two calls below.
    auto chiave = [&](Record& r, const std::string& s, const char* lettera) {
        r.Field("QQTR" + s).SetValue("A");
        r.Field("QQCOFI" + s).SetValue(cf);
        r.Field("QQRTCODIC" + s).SetValue(codice);
        r.Field("QUNUQUA" + s).SetValue(1);
        r.Field("QQRTTIPOREC" + s).SetValue(lettera);
    };
    chiave(*m_oRecord, "", "A");
    chiave(*m_oRecordRat, "", "B");
    chiave(*m_oRecordRat, "2", "B");
    m_oRecord->Field("QRTCALCMAN").SetValue("N");
    if (finestra_) {
        // The list restarts with the single entry 1; for a stored plan sbCaricaComboRate runs at
        // the end of loading.
        finestra_->KelComboExt->clear();
        finestra_->KelComboExt->addItem(QStringLiteral("1"), 1);
        finestra_->KelComboExt->setCurrentIndex(0);
    }
    m_oRecord->setChanged(false);
    m_oRecordRat->setChanged(false);
}

namespace {

// A buffer as the back end takes it: the record's whole image, at least `lunghezza` bytes.
std::string Immagine(const Record& r, int lunghezza) {
    // The back end writes through a bare char pointer, so a string shorter than the layout would
    // be overrun. With a length of 150, a buffer of 100 bytes gains 50 blanks, while one of 200 is
    // left whole, not cut.
    std::string b = r.buffer();
    if (static_cast<int>(b.size()) < lunghezza) b.resize(static_cast<std::size_t>(lunghezza), ' ');
    return b;
}

}  // namespace

// The back end works on the local images riep and rata, not on the records. Whatever is set
// through a field must be copied into a fresh image before the next call, and an image the back
// end filled must go back with setBuffer, or one side loses the other's changes.
bool frmRd4rat02::fnCaricaDati() {
    FinestraRd4rat02& w = *finestra_;
    std::string riep = Immagine(*m_oRecord, rat02::LunghezzaRiepilogo);
    std::string rata = Immagine(*m_oRecordRat, rat02::LunghezzaRata);
    // Negative is an error, 1 means there is no stored plan, and other values mean that one was
    // read into riep.
    const int letto = gLeggiQuadro(riep.data());
    if (letto < 0) {
        // The record's own error number comes first; if it is 0, the return value with its sign
        // turned is used, so -5 gives 5. "Not found" and "end of data" do not stop the load.
        const int errore = m_oRecord->Iserrno() != 0 ? m_oRecord->Iserrno() : -letto;
        if (errore != records::ErrNonTrovato && errore != records::ErrFineDati) {
            suite::MostraMessaggio(std::string(TestoLetturaNewrec) + std::to_string(errore));
            // The stored plan could not be read: a plan built here would be saved over it.
            return false;
        }
    } else if (letto == 1) {
        rat02::sbInizializzaRateW32(rata.data());
        sbImpostaStato(stato_record::Inserimento);
    } else {
        // The summary read goes into the record at once, since the fields set below must land on
        // the stored values.
        m_oRecord->setBuffer(riep);
        sbImpostaStato(stato_record::Variazione);
        rat02::fnCaricaRateW32(rata.data());
        // In linked mode the caller did not announce an existing plan, yet one was found. The load
        // still runs to its end and the window closes after it has been shown.
        if (byLink_ && !ConFlag(flag_finestra::RecordEsistente)) {
            suite::MostraMessaggio(TestoDatiGiaImmessi, suite::Pulsanti::OK, suite::Icona::Critico, caption_);
            chiusuraDifferita_ = true;
        }
        if (fnDefinitivoPredefinito(dichiarazione_)) m_oRecord->Field("QRTDEFINI").SetValue("S");
    }
    // Written in both branches, so a value stored with the plan gives way to the present outcome.
    if (fnVerificaQuadriIsa(dichiarazione_, true, "", true, "") == 1) {
        m_oRecord->Field("QRTSOGISA").SetValue("X");
        w.lbStudi->setText(QString::fromUtf8(TestoSoggettoIsa));
    } else {
        m_oRecord->Field("QRTSOGISA").SetValue("");
        w.lbStudi->setText(QString::fromUtf8(TestoNonSoggettoIsa));
    }
    // The back end gets exactly LunghezzaRecord bytes: blanks without a general record, otherwise
    // its buffer padded or cut to that size.
    std::string generale(rat02::LunghezzaRecord, ' ');
    if (dichiarazione_) {
        if (auto g = dichiarazione_->RecordGenerale()) {
            generale = g->buffer();
            generale.resize(rat02::LunghezzaRecord, ' ');
        }
    }
    // Emptied first so that an old "X" cannot survive. It returns only if the return's quadri give
    // 1 and the taxpayer holds a VAT number; with 1 but no VAT number the label changes and the
    // field stays empty.
    m_oRecord->Field("QRTABILPRIIACC").SetValue("");
    riep = Immagine(*m_oRecord, rat02::LunghezzaRiepilogo);
    titolarePiva_ = rat02::WIsTitolarePIva(riep.data()) == 1;
    w.Label8->setText(QString::fromUtf8(titolarePiva_ ? TestoTitolarePiva : TestoNonTitolarePiva));
    if (WfnLeggiQuadriRPF(generale.data()) == 1) {
        if (titolarePiva_) m_oRecord->Field("QRTABILPRIIACC").SetValue("X");
        w.lblProroga->setText(QString::fromUtf8(TestoRicaviEntro));
    } else {
        w.lblProroga->setText(QString::fromUtf8(TestoRicaviOltre));
    }
    // Taken again because the "X" may just have been set; with the older image, the setBuffer
    // below would wipe it out.
    riep = Immagine(*m_oRecord, rat02::LunghezzaRiepilogo);
    rat02::fnInizializzaW32(riep.data(), rata.data(), static_cast<int>(statoRecord_));
    m_oRecord->setBuffer(riep);
    m_oRecordRat->setBuffer(rata);
    // Must follow the setBuffer calls, which replace the whole record and would erase the
    // defaults.
    sbValoriPredefiniti();
    const std::string cf = dichiarazione_ ? dichiarazione_->Dichiarante().CodiceFiscale() : std::string();
    // The status is asked for the year after the study year: 2023 there gives 2024 here. A result
    // other than 0 counts as present.
    statoF24_ = WfnRedLeggiStatusF24(-1, cf.c_str(), fnAnnoStudio(dichiarazione_) + 1, 0) != 0;
    w.lblDeleghe->setVisible(statoF24_);
    m_oRecord->Field("QRTESISTEDEL").SetValue(statoF24_ ? "X" : "");
    m_oRecord->Field("QRTEXIMPIIACC").SetValue(fnEsisteIIAccontoInF24(dichiarazione_) ? "X" : "");
    // The enabling, the grids, the tabs and the hint are worked out from the fields, so they come
    // after the last field has been set.
    sbAttivaDisattivaCampi();
    sbAggiornaGriglie(true, "", GrigliaTutte);
    sbAbilitaSchedeGriglie();
    sbAvvisoTabella();
    if (statoRecord_ == stato_record::Variazione) sbCaricaComboRate();
    return true;
}

void frmRd4rat02::sbValoriPredefiniti() {
    // A stored plan keeps its own values; the defaults are for a new one.
    if (statoRecord_ != stato_record::Inserimento) return;
    m_oRecord->Field("QRTNRATEUNICO").SetValue(1);
    m_oRecord->Field("QRTDEFINI").SetValue("S");
}

void frmRd4rat02::sbAbilitaSchedeGriglie() {
    if (!finestra_ || !m_oRecord) return;
    // The two tabs open once the plan has a total; the general and second-advance tabs are not
    // touched here.
    const bool totali = !m_oRecord->Field("QRTTOTALI").IsEmpty();
    finestra_->SSTab->setTabEnabled(SchedaRiepilogo, totali);
    finestra_->SSTab->setTabEnabled(SchedaRate, totali);
}

void frmRd4rat02::sbAvvisoTabella() {
    if (!finestra_ || !m_oRecord) return;
    const bool mostra = !m_oRecord->Field("QRTTOTALI").IsEmpty() && m_oRecord->Field("QRTDATASC1").IsEmpty();
    for (QLabel* l : finestra_->lblSceltaTabella)
        if (l) l->setVisible(mostra);
}

void frmRd4rat02::sbCollegaControlli(bool bCollega) {
    if (!finestra_) return;
    for (auto& c : controlli_) {
        try {
            // Tag "2" selects the instalment record and any other tag the summary. The try sits
            // inside the loop so that one control that fails does not stop the rest.
            auto& r = c.tag == QLatin1String("2") ? m_oRecordRat : m_oRecord;
            if (bCollega && r)
                c.controllo->Attach(r);
            else
                c.controllo->Detach();
        } catch (...) {
            // a control that cannot be bound stays a plain editor
        }
    }
    auto lega = [&](suite::ui::KelSpread* g, bool ritardata, const std::shared_ptr<Record>& r) {
        // A grid whose initialisation is delayed is skipped, for binding and unbinding alike.
        if (!g || ritardata) return;
        if (bCollega && r)
            g->Attach(r);
        else
            g->Detach();
    };
    lega(finestra_->grdRiep, finestra_->grdRiepDelayInit, m_oRecord);
    lega(finestra_->grdRata, finestra_->grdRataDelayInit, m_oRecordRat);
}

void frmRd4rat02::sbInizializzaSchede() {
    FinestraRd4rat02& w = *finestra_;
    // With signals blocked the change of page runs no tab handler, so schedaCorrente_ is set by
    // hand below.
    const QSignalBlocker blocco(w.SSTab);
    w.SSTab->setCurrentIndex(SchedaGenerale);
    schedaCorrente_ = SchedaGenerale;
    // Frames of the hidden pages are disabled, which keeps the keyboard focus from reaching their
    // controls.
    for (int i = 0; i < 4; ++i) w.fraTab[static_cast<std::size_t>(i)]->setEnabled(i == SchedaGenerale);
}

// ---- record state and toolbar -------------------------------------------------------------------

void frmRd4rat02::sbImpostaStato(long n) {
    // The state is stored even without a widget, and a value with no text leaves the status panel
    // as it was.
    statoRecord_ = n;
    if (finestra_) {
        if (const char* testo = stato_record::Testo(n)) finestra_->pannelloStato->setText(QString::fromUtf8(testo));
    }
    sbImpostaToolbar(n);
}

// Selection allows New; a new plan allows Save; a stored plan allows Save and Delete. Any other
// value leaves the buttons alone but still publishes the set.
void frmRd4rat02::sbImpostaToolbar(long n) {
    if (!m_oStdToolBar) return;
    if (n == -1) {
        m_oStdToolBar->Disable(StdToolBar::Tutti);
        m_oStdToolBar->Enable(StdToolBar::New);
    } else if (n == 0) {
        m_oStdToolBar->Enable(StdToolBar::Save);
        m_oStdToolBar->Disable(StdToolBar::NuovoCancellaScorri);
    } else if (n == 1) {
        m_oStdToolBar->Enable(StdToolBar::Delete | StdToolBar::Save);
        // Has to come after the Enable: in linked mode it takes back the Delete just granted,
        // leaving Save.
        m_oStdToolBar->Disable(byLink_ ? StdToolBar::New | StdToolBar::Delete : StdToolBar::New);
    }
    sbPubblicaToolbar();
}

void frmRd4rat02::sbPubblicaToolbar() {
    if (!m_oStdToolBar) return;
    // In linked mode the window updates its own toolbar; otherwise the event passes the set to
    // whoever is listening.
    if (byLink_)
        sbAggiornaToolbarPropria();
    else
        StdTbChange(m_oStdToolBar);
}

void frmRd4rat02::sbAggiornaToolbarPropria() {
    if (!finestra_ || !m_oStdToolBar) return;
    const std::pair<const char*, std::int32_t> pulsanti[] = {
        {"New", StdToolBar::New}, {"Delete", StdToolBar::Delete}, {"Save", StdToolBar::Save}, {"Help", StdToolBar::Help}};
    // A key with no button in the toolbar is skipped.
    for (auto [chiave, bit] : pulsanti)
        if (QAction* a = finestra_->Pulsante(QString::fromLatin1(chiave))) a->setEnabled(m_oStdToolBar->Test(bit));
}

}  // namespace kelrd4rat02lib
