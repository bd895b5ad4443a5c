#pragma once
// The section sub-panels of quadro TR inside their multi-record control: one element record of
// the TR layout (layout 0 of the quadro's descriptor set, archive 0, the quadro's index), bound to
// the panel's controls. A section fills in its form, its checks, its after-load and after-change
// rules and its extra verbs; this base does the contract:
//
//   InitUSC       caption text, the current quadro's descriptor set, the element record on
//                 archive 0 with the quadro's index, the deactivation registration, the key from
//                 `buffer`, the controls bound, the record events, the help object (HRD4) and the
//                 section title ("<title before @> - <description>"). A descriptor that does not
//                 load shows "Errore nel caricamento del descrittore <name.x>" and leaves the
//                 panel without a record.
//   key           the record cleared; QQTR, QQCOFI, QQTRSEZ and QUNUQUA copied raw from `buffer`;
//                 QTRCODIC the declarant's company code, QTRDEFINI "S"; unchanged.
//   load          CaricaElemento and "NEW": the keyed read; not found: the next module number when
//                 QUNUQUA is 0, record state 0; another failure: "LETTURA NEWREC:" + code and the
//                 key again; then the section's after-load step (DopoCarica).
//   verbs         "SAVE"/"SAVECONTINUE" (checks first with TipoAzione 0; a refusing Show stops),
//                 "NEW" (answers whether the element was prepared), "CHECKFIELDS" (0 refreshes the
//                 info panel, 1 answers Show, 2 checks `buffer` and adds to the log), the section's
//                 own verbs, any other verb True.
//   save          the pending edit committed; the write; a failure shows "SCRITTURA:" + code,
//                 answers False and leaves the element changed; then Disattiva(False), the quadro
//                 marked, unchanged, `buffer` = the element after "SAVE", record state 1.
//   deletion      DopoCancellazioneConChiave on an instance without InitUSC: its own descriptor
//                 set for the deleted element's quadro, the record with the deleted buffer, the
//                 deactivation told (SetVario, Disattiva True), the section's own step, the quadro
//                 marked.
//
// As in the other sub-panels of the libraries, an element whose keyed read failed for a reason
// other than "not found" is not saved: the write would replace the stored element unseen.
#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/libreria.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/common/supporto/tipi.h"
#include "parametri_tr.h"
#include "records/records.h"
#include "ret/disattivazione.h"
#include "ui/kelcontrolli.h"
#include "ui/pannello.h"
#include "ui/vistalib.h"

class DescrittoreQuadro;
namespace suite::ui {
class Log;
}

namespace PANNELLI_NS {

class ucSezioneTR : public ucSezioneElemento {
public:
    explicit ucSezioneTR(const ParametriTR& parametri);

    void InitUSC() override;
    bool Execute(const std::string& sAzione, std::int16_t TipoAzione) override;
    void TerminaUSC() override;
    void CaricaElemento() override;
    void DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) override;

    // The control bound to a field; nullptr when none.
    suite::ui::KelControlloBase* Controllo(const std::string& macro) const;
    const ParametriTR& Parametri() const { return p_; }

protected:
    // ---- what a section fills in ----
    // The checks of an element, into the log.
    virtual void sbControlli(Record& r, suite::ui::Log& log) = 0;
    // After every load, once the record state is known. The default: the definitive flag of a
    // read element when the office wants it, unchanged, SetVario.
    virtual void DopoCarica();
    // A confirmed change of a control; True refuses it. The default asks the parent to refresh
    // (AggiornaDati, CheckFields).
    virtual bool DopoModifica(suite::ui::KelControlloBase& c);
    // An action key of a control.
    virtual void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) {
        (void)c;
        (void)azione;
    }
    // Before the controls are bound (the tax-code controls' action mode).
    virtual void PrimaDiCollegare() {}
    // A control gets the focus, before its help is shown (a section choosing its help topic).
    virtual void PrimaDelFuoco(suite::ui::KelControlloBase& c) { (void)c; }
    // A verb the section adds; `gestito` False leaves it to the default answer True.
    virtual bool Verbo(const std::string& verbo, bool& gestito) {
        gestito = false;
        (void)verbo;
        return true;
    }
    // The deletion hook's own step, with the deletion's descriptor set and record.
    virtual void DopoCancellazioneSezione(Pds& pds, Record& r) {
        (void)pds;
        (void)r;
    }

    // ---- shared steps ----
    void sbDefinitivoScaricato();
    // The parent's AggiornaDati and CheckFields.
    void AvvisaPadre();
    suite::ui::Log* LogMessaggi() const;
    // F5 on a tax-code control: the register of subjects; the picked code into `campo`.
    void ListaSoggetti(suite::ui::KelCF& c, const std::string& campo);
    // F4 on a tax-code control: the companies that attribute income by transparency to the
    // declarant (the list's key: "A", the code typed at 2-17, section "2" at 18, the declarant at
    // 27-42; each line named by `riempitore`); the picked company's code into QTRCODFISCSOC and
    // its income into `campoReddito`, then the parent's AggiornaDati.
    void ListaSocietaTrasparenti(suite::ui::KelCF& c, suite::ui::IFillLineNotify& riempitore, const char* campoReddito);
    // Connects a control's focus, change and action events; called by the section's form.
    template <class T>
    T* Registra(T* c) {
        CollegaControllo(c);
        return c;
    }
    // The body's size in twips.
    void DimensioniCorpo(int width, int height);
    void resizeEvent(QResizeEvent* e) override;

    const ParametriTR& p_;
    // After a save the quadro is marked in the return before the deactivation object is told
    // (false: told first).
    bool marchioPrimaDiDisattiva_ = false;

private:
    void CollegaControllo(suite::ui::KelControlloBase* c);
    bool fnCaricaDescrittore();
    void PreparaChiave();
    void LeggiElemento();
    bool fnNuovo();
    bool fnRegistra(bool chiudi);
    bool Controlli(std::int16_t TipoAzione);
    void sbCollegaControlli(bool collega);

    std::vector<QPointer<suite::ui::KelControlloBase>> controlli_;
};

}  // namespace PANNELLI_NS
