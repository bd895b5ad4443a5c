// Field editing in the instalment plan window: the enable pass, the after-field step of the
// controls and of the grid cells, the table lookup on F5, the tab switch that builds the grids,
// the instalment selector and the unsaved-changes test.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

#include <cstring>

#include "engines/instalments/kelrd4rat02.h"
#include "engines/instalments/piano.h"
#include "frmrd4rat02.h"
#include "frmrd4rat02_finestra.h"
#include "panels/common/supporto/sottopannello.h"
#include "records/records.h"
#include "services/messaggi.h"
#include "testi_rd4rat02.h"
#include "ui/vistalib.h"

namespace kelrd4rat02lib {
namespace {

// The view of the instalment tables and the key it is opened on: "A" and the table code.
constexpr const char* kVistaTabelle = "rd4tabvx";
// The key is built blank-filled at this length: the kind byte at offset 0, the table code at
// offsets 1 and 2, spaces after that.
constexpr int kLunghezzaChiaveVista = 2048;
constexpr int kLunghezzaCodice = 2;  // QRTCODTABRAT, a 2-byte integer
constexpr int kChiaveTipo = 0, kChiaveCodice = 1;  // the key's kind byte and table code

// The list is a function-local static, built at the first lookup and kept until the program ends,
// so successive F5 lookups work on the same object.
suite::ui::ListaVista& ListaTabelle() {
    static suite::ui::ListaVista lista;
    return lista;
}

// Gives the engine a private copy to write into through a raw pointer. A short buffer is padded
// with blanks up to the length, so a 10-byte buffer asked for 12 gains two spaces; a longer one is
// returned uncut.
std::string Immagine(const Record& r, int lunghezza) {
    std::string b = r.buffer();
    if (static_cast<int>(b.size()) < lunghezza) b.resize(static_cast<std::size_t>(lunghezza), ' ');
    return b;
}

// Prefers the length declared by the layout. Without a layout, or with a length of zero, it falls
// back on the buffer's present size, and Immagine then pads nothing.
int Lunghezza(const Record& r) { return r.Layout() && r.Layout()->lunghezza > 0 ? r.Layout()->lunghezza : static_cast<int>(r.buffer().size()); }

}  // namespace

// The engine calls receive this offset in the record instead of the field's name.
int frmRd4rat02::PosizioneCampo(Record& r, const std::string& nome) const { return r.Field(nome).Start(); }

// Asks the engine about each editable control in turn and enables it on an answer of exactly 0;
// other answers disable it. Displays and QRTCONTRSOGG are passed over and keep their state.
void frmRd4rat02::sbAttivaDisattivaCampi() {
    if (!m_oRecord || !m_oRecordRat) return;
    // One working image serves the whole loop, so a byte the engine changes for one control is
    // seen by the calls for the next ones. It goes back into the record once, after the loop.
    std::string riep = Immagine(*m_oRecord, rat02::LunghezzaRiepilogo);
    for (auto& c : controlli_) {
        if (c.tipo == QLatin1String("KelDisplay")) continue;
        if (c.controllo->KelMacro() == "QRTCONTRSOGG") continue;
        // The tag decides which record supplies the offset; the buffer handed to the engine is the
        // summary image in both cases.
        Record& r = c.tag == QLatin1String("2") ? *m_oRecordRat : *m_oRecord;
        const int posizione = PosizioneCampo(r, c.controllo->KelMacro());
        const int esito = rat02::fnAbilitaDisabilitaCampiW32(riep.data(), posizione, c.controllo->KelCase());
        c.controllo->setEnabled(esito == 0);
    }
    m_oRecord->setBuffer(riep);
}

// Reduces a control to tag, case number and macro, the three values registra gave it in
// CreaFinestra, so that controls and grid cells share one after-field step.
std::int16_t frmRd4rat02::fnDopoCase(suite::ui::KelControlloBase& ctrl, bool bSkipEnabling) {
    return fnDopoCaseElemento(ctrl.property("KelTag").toString().toStdString(), ctrl.KelCase(), ctrl.KelMacro(),
                              bSkipEnabling);
}

// A grid cell carries the same values as cell properties, set by Riempi when the grid is built.
std::int16_t frmRd4rat02::fnDopoCase(suite::ui::KelCellaGriglia& cella, bool bSkipEnabling) {
    return fnDopoCaseElemento(cella.KelControlProperty(QStringLiteral("KelTag")).toString().toStdString(),
                              cella.KelControlProperty(QStringLiteral("KelCase")).toInt(), cella.KelMacro(),
                              bSkipEnabling);
}

// Runs the engine on copies of both records and stores the result. Returns 1 when the value is
// refused and 0 otherwise; callers use the 1 to bring the focus back.
std::int16_t frmRd4rat02::fnDopoCaseElemento(const std::string& sTag, int nCase, const std::string& sMacro,
                                             bool bSkipEnabling) {
    const bool rata = sTag == "2";
    // The engine takes the edited record first and the other one last. For QRTDATASCAD, tagged
    // "2", the instalment record comes first and the summary is the companion.
    Record& proprio = rata ? *m_oRecordRat : *m_oRecord;
    Record& altro = rata ? *m_oRecord : *m_oRecordRat;
    std::string bProprio = Immagine(proprio, Lunghezza(proprio));
    std::string bAltro = Immagine(altro, Lunghezza(altro));
    // The images before the call are kept so that the records are rewritten below only if the
    // engine changed a byte in either of them.
    const std::string primaProprio = bProprio, primaAltro = bAltro;
    const int posizione = PosizioneCampo(proprio, sMacro);
    const int esito = rat02::WfnDopoCase(bProprio.data(), nCase, posizione, bAltro.data());
    // 5. Refused: the record keeps what the back end made of the value.
    if (esito == -1) {
        // On refusal the companion's image is dropped, and the enable pass, the grid refresh and
        // the table notice are skipped.
        proprio.setBuffer(bProprio);
        return 1;
    }
    if (bProprio != primaProprio || bAltro != primaAltro) {
        proprio.setBuffer(bProprio);
        altro.setBuffer(bAltro);
    }
    // The macro goes along so that a grid is refreshed just for the fields it depends on:
    // QRTCALCMAN touches both grids, QRTDEFINI neither.
    if (!bSkipEnabling) {
        sbAttivaDisattivaCampi();
        sbAggiornaGriglie(false, sMacro, GrigliaTutte);
    }
    sbAvvisoTabella();
    return 0;
}

// The variant for summary cells, where the summary always comes first. Both records are stored
// even when the value is refused, there is no enable pass or grid refresh, and true means a
// non-zero outcome.
bool frmRd4rat02::fnDopoCaseGriglia(int nCase, int nPosizione) {
    std::string riep = Immagine(*m_oRecord, rat02::LunghezzaRiepilogo);
    std::string rata = Immagine(*m_oRecordRat, rat02::LunghezzaRata);
    const int esito = rat02::WfnDopoCase(riep.data(), nCase, nPosizione, rata.data());
    m_oRecord->setBuffer(riep);
    m_oRecordRat->setBuffer(rata);
    sbAvvisoTabella();
    return esito != 0;
}

namespace {

// A refused value stays where the back end left it and the user stays on the field.
void RestaSulCampo(QWidget* w) {
    if (!w) return;
    // The focus is set from a zero timer, once control is back in the event loop, so the focus
    // change now under way does not undo it. The guarded pointer covers a widget destroyed in the
    // meantime.
    QPointer<QWidget> guardia = w;
    QTimer::singleShot(0, w, [guardia] {
        if (guardia) guardia->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace

// Cancel is left as it came: a refusal is answered by the delayed return of the focus.
void frmRd4rat02::KelCheck_Validate(int Index, bool& Cancel) {
    if (Cancel || !finestra_) return;
    auto* c = finestra_->KelCheck[static_cast<std::size_t>(Index)];
    if (c && fnDopoCase(*c, false) == 1) RestaSulCampo(c);
}

void frmRd4rat02::KelCombo_Validate(int Index, bool& Cancel) {
    if (!finestra_) return;
    auto* c = finestra_->KelCombo[static_cast<std::size_t>(Index)];
    if (c && fnDopoCase(*c, false) != 0) RestaSulCampo(c);
    // The selector is rebuilt after a refusal too, since its length comes from QRTNUMRATEMAX as
    // the record now holds it.
    sbCaricaComboRate();
}

void frmRd4rat02::KelInput_Validate(int Index, bool& Cancel) {
    if (!finestra_) return;
    auto* c = finestra_->KelInput[static_cast<std::size_t>(Index)];
    if (c && fnDopoCase(*c, false) != 0) RestaSulCampo(c);
    // Input 0 is the table code, QRTCODTABRAT; the other inputs leave the instalment selector
    // alone.
    if (Index == 0) sbCaricaComboRate();
}

void frmRd4rat02::KelInput_Command(int Index, const QString& sComando) {
    if (Index == 0 && sComando == QLatin1String("F5")) sbCercaTabella();
}

// Puts the current code into the view's key, shows the list, and copies the chosen code from the
// same place in the key back into the summary.
void frmRd4rat02::sbCercaTabella() {
    if (!finestra_ || !m_oRecord) return;
    std::string riep = Immagine(*m_oRecord, rat02::LunghezzaRiepilogo);
    std::string chiave(kLunghezzaChiaveVista, ' ');
    chiave[kChiaveTipo] = 'A';
    // The code travels as its two raw bytes, not as digits, so both copies must use the same
    // offset and length.
    std::memcpy(chiave.data() + kChiaveCodice, riep.data() + rat02::riep::CodTabRat, kLunghezzaCodice);
    const int esito = ListaTabelle().Mostra(kVistaTabelle, chiave, "", 1);
    auto* campo = finestra_->KelInput[0];
    // A non-zero outcome, or a returned key shorter than 3 bytes, leaves the record as it was and
    // returns to the field.
    if (esito != 0 || chiave.size() < kChiaveCodice + kLunghezzaCodice) {
        if (campo) campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    std::memcpy(riep.data() + rat02::riep::CodTabRat, chiave.data() + kChiaveCodice, kLunghezzaCodice);
    m_oRecord->setBuffer(riep);
    // The chosen code stands in the field as if typed: leaving the field validates it, and the
    // controls commit only what they are given by typing, so the validation follows here.
    if (campo) {
        bool Cancel = false;
        KelInput_Validate(0, Cancel);
    }
}

void frmRd4rat02::grdRiep_Change(const QString& Macro, bool& Cancel) {
    if (!finestra_) return;
    auto* cella = finestra_->grdRiep->Field(Macro.toStdString());
    if (!cella) return;
    const int caso = cella->KelControlProperty(QStringLiteral("KelCase")).toInt();
    // The case number comes from the cell and the offset from the summary record: a QRTNRAT cell,
    // for instance, goes to the engine with case 55.
    if (fnDopoCaseGriglia(caso, PosizioneCampo(*m_oRecord, Macro.toStdString())))
        RestaSulCampo(finestra_->grdRiep->Tabella());
    sbCaricaComboRate();
}

void frmRd4rat02::grdRata_Change(const QString& Macro, bool& Cancel) {
    if (!finestra_) return;
    auto* cella = finestra_->grdRata->Field(Macro.toStdString());
    // Passing true skips the enable pass and the grid refresh after an instalment cell is edited.
    if (cella && fnDopoCase(*cella, true) == 1) RestaSulCampo(finestra_->grdRata->Tabella());
}

// Runs after the tab widget has already switched, so the current index is the new tab and
// PreviousTab is the one last completed.
void frmRd4rat02::SSTab_Click(int PreviousTab) {
    if (!finestra_) return;
    FinestraRd4rat02& w = *finestra_;
    const int nuova = w.SSTab->currentIndex();
    if (sbInviaKillFocus() == -1) {
        if (rientroScheda_) return;
        // Setting the index back emits the change signal at once and re-enters this method; the
        // flag makes the inner call return. After a refused move from tab 0 to 2, the inner call
        // sees 0 as both tabs and changes nothing.
        rientroScheda_ = true;
        w.SSTab->setCurrentIndex(PreviousTab);
        w.setFocus(Qt::OtherFocusReason);
        rientroScheda_ = false;
        return;
    }
    if (rientroScheda_) return;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        w.pannelloInfo->setText(QString::fromUtf8(TestoElaborazione));
        w.setUpdatesEnabled(false);
        if (nuova == SchedaRiepilogo && w.grdRiepDelayInit) {
            // The flag must fall before sbAggiornaGriglie runs, because that pass skips a grid
            // still marked as not built. The order is then cells, record, refresh.
            w.grdRiepDelayInit = false;
            sbCaricaGrigliaRiepilogo();
            w.grdRiep->Attach(m_oRecord);
            sbAggiornaGriglie(true, "", GrigliaRiepilogo);
        }
        if (nuova == SchedaRate && w.grdRataDelayInit) {
            w.grdRataDelayInit = false;
            sbCaricaGrigliaRate();
            w.grdRata->Attach(m_oRecordRat);
            sbAggiornaGriglie(true, "", GrigliaRate);
        }
        w.setUpdatesEnabled(true);
        QApplication::restoreOverrideCursor();
        w.pannelloInfo->setText(QString::fromUtf8(TestoPronto));
    }
    // The old page is disabled before the new one is enabled, so if both indexes are equal the
    // page ends up enabled.
    if (PreviousTab >= 0 && PreviousTab < 4) w.fraTab[static_cast<std::size_t>(PreviousTab)]->setEnabled(false);
    if (nuova >= 0 && nuova < 4) w.fraTab[static_cast<std::size_t>(nuova)]->setEnabled(true);
    // Reached only by a completed switch; after a refused one the old tab stays on record as the
    // current one.
    schedaCorrente_ = nuova;
}

// Loads the chosen instalment into the instalment record. With nothing selected it sets Cancel and
// stops.
void frmRd4rat02::KelComboExt_Validate(bool& Cancel) {
    if (!finestra_ || !m_oRecordRat) return;
    FinestraRd4rat02& w = *finestra_;
    if (w.KelComboExt->currentIndex() < 0) {
        Cancel = true;
        return;
    }
    // The item's data holds the instalment number counted from 1, not the list index.
    const int n = w.KelComboExt->currentData().toInt();
    std::string rata = Immagine(*m_oRecordRat, rat02::LunghezzaRata);
    const int esito = rat02::fnCambioMeseW32(rata.data(), n);
    // On failure the filled copy is thrown away, so the record and the grid keep the instalment
    // shown before.
    if (esito != 0) {
        suite::MostraMessaggio(TestoErroreBufferRate);
        return;
    }
    w.grdRata->Tabella()->setUpdatesEnabled(false);
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_oRecordRat->setBuffer(rata);
        QApplication::restoreOverrideCursor();
    }
    // A full refresh is needed because another instalment can have different empty lines, which
    // decide the rows shown.
    sbAggiornaGriglie(true, "", GrigliaRate);
    w.grdRata->Tabella()->setUpdatesEnabled(true);
}

// Changes count only while the plan is unsaved, both records and the toolbar exist, the engine
// reports a difference and the toolbar's test of Save succeeds.
bool frmRd4rat02::fnDatiVariati() {
    if (salvato_ || !m_oRecord || !m_oRecordRat || !m_oStdToolBar) return false;
    if (rat02::fnSomethingChangedW32() != 0) return m_oStdToolBar->Test(StdToolBar::Save);
    return false;
}

}  // namespace kelrd4rat02lib
