#pragma once
// What the host panels of quadro TR of every model share (740, 750, 760): their own record of
// section "A" bound to the controls of their own frames, and multi-record controls on the other
// frames for the section rows. A model's host fills in its form, its after-read and after-change
// rules, its totals and its checks; this base does the rest:
//
//   open      the quadro's descriptor set, archive 0 and layout 0 as the panel's record, the
//             deactivation registration, the sections attached (each frame's Tag from its
//             section's quadro) and the controls bound; the save question of the record events
//             answered through the host's "SaveContinue" (a failed save cancels the move and
//             keeps the record changed); the preset record (QQTR "A", the declarant's QQCOFI and
//             QTRCODIC, the host's section letter, QUNUQUA 1, QTRSTAMSN "N", QTRDEFINI "S",
//             QTRCALCMA "N"), then the keyed read.
//   read      found: record state 1; not found: record state 0; another failure: "LETTURA
//             NEWREC:" + code (not for 141/142), the preset again and the state the model gives;
//             then the definitive-by-default option, the model's after-read step, unchanged,
//             SetVario.
//   save      the write; a failure shows "SCRITTURA:" + code, answers False and leaves the record
//             changed (leaving still asks to save); then Disattiva(False), the quadro marked,
//             unchanged; "SAVE" gives the focus to the host, which closes the quadro; otherwise
//             record state 1.
//   checks    "CHECKFIELDS": each frame tagged "MAN", under its title in the message log, with
//             the model's checks of that frame.
//   sections  a stored or deleted section row runs AggiornaDati; when the scroller shows the
//             linked section (TR12-TR20) its sub-panel gets "sbAttivaDisattivaCampi".
#include <QMetaObject>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/controlli_ui.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/pannello_principale.h"
#include "ui/kelcontrolli.h"
#include "ui/ucredquadrimul.h"

namespace PANNELLI_NS {

class ucPannelloTRBase : public ucPannelloPrincipaleRecord {
public:
    // `sezioneHost` is the letter of the host's own record (QQTRSEZ).
    explicit ucPannelloTRBase(char sezioneHost);
    ~ucPannelloTRBase() override;

    // A section's after-load or after-change notice: the model's totals; while the host's state
    // is 0 the record counts as changed.
    void AggiornaDati() override;
    void SincronizzaAmbiente() override;
    void PanelChanged();
    void DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave);

    // The multi-record control of section i (in the order they were added); nullptr outside.
    suite::ui::ucRedQuadriMul* Sezione(int i) const {
        return i >= 0 && i < static_cast<int>(mul_.size()) ? mul_[static_cast<std::size_t>(i)].m : nullptr;
    }
    suite::ui::KelControlloBase* Controllo(const std::string& macro) const;

protected:
    // ---- what a model fills in ----
    // After every read, once the record state is known (before the record is made unchanged).
    virtual void DopoLettura() {}
    // A confirmed change of one of the host's controls; non-zero refuses it.
    virtual int DopoModificaHost() = 0;
    // The totals that a section's notice recomputes.
    virtual void Ricalcola() {}
    // The checks of one "MAN" frame, into the log.
    virtual void sbControlliFrame(int frame, suite::ui::Log& log) {
        (void)frame;
        (void)log;
    }
    // The record state after a read that failed (not found included).
    virtual long StatoDopoLetturaFallita(bool letturaFallita) const {
        (void)letturaFallita;
        return -1;
    }
    // The section whose sub-panel enables its fields again when it becomes the section shown;
    // -1 for none.
    virtual int SezioneCollegata() const { return -1; }
    // The help file of the host.
    virtual const char* FileAiutoHost() const { return "\\HRD6.chm"; }

    // ---- form helpers ----
    // Connects a control's focus help and change rule; the control is bound to the record.
    void CollegaControllo(suite::ui::KelControlloBase* c);
    // A multi-record control on `frame` for the quadro key `chiave` of the dictionary `modello`.
    suite::ui::ucRedQuadriMul* AggiungiSezione(int frame, const std::string& chiave, const std::string& modello);
    // The title bar of a frame of the host's own (its Tag "title|description|MAN").
    void TitoloFrame(int frame);
    // The source record of a carry from another quadro: layout `layout` of the host's descriptor
    // set on the archive opened by path `archivio`, read by its exact key (QQTR "A", QQCOFI the
    // declarant's, `campoSezione` = `sezione`, QUNUQUA `modulo`). `copia` takes the record found;
    // false when the archive does not open or holds no such record. The archive is closed again.
    bool LeggiFonteRiporto(const char* archivio, int layout, const char* campoSezione, const char* sezione, int modulo,
                           const std::function<void(Record&)>& copia);

    bool ConPanelChanged() const override { return true; }
    bool Carica() override;
    void Completa() override;
    void Concludi() override;
    void Rilascia() override;
    bool Salva(bool chiudi) override;
    bool Controlla() override;

    void sbNuovoRecord();
    void fnLeggiRecord();

    std::vector<suite::ui::KelControlloBase*> controlli_;
    bool letturaFallita_ = false;

private:
    struct SezioneMul {
        suite::ui::ucRedQuadriMul* m;
        int frame;
    };
    void sbCollegaControlli(bool bCollega);

    const char sezioneHost_;
    std::vector<SezioneMul> mul_;
    std::map<int, suite::ui::SectionTitler*> titoli_;
    EventiRecordPannello eventi_;
    QMetaObject::Connection schede_;
};

}  // namespace PANNELLI_NS
