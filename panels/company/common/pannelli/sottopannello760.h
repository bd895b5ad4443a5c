#pragma once
// The sub-panels of the company return's quadri RJ, RV and RH: one element record of a
// multi-record section, bound to the panel's controls, whose rules come from one of the suite's
// 760 computation libraries (chiamate760.h). The steps:
//
//   open      the descriptor set, the environment, archive 0 and its record, the deactivation
//             object, the key index, a new element from `buffer`, the controls bound
//   load      CaricaElemento: the key from `buffer`, the read by key; not found: a number 0 is
//             replaced by the library's next number and the record state is 0; another error
//             shows "LETTURA NEWREC:" + number; then the open hook, the definitive-by-default
//             option, the enable pass, the read buffer kept
//   field     the after-field rule on the 4096 text (the returned text stored in every case);
//             refused: the focus stays; accepted: the enable pass, then the host's AggiornaDati
//             and CheckFields
//   verbs     "SAVE"/"SAVECONTINUE" (checks first with TipoAzione 0; a refused commit of the
//             pending edit or a failed write answers False and leaves the record modified);
//             "NEW"; "CHECKFIELDS" (TipoAzione 2 checks the host's `buffer`)
//   events    the will-change question (Yes saves; a failed save cancels the move)
#include <memory>
#include <string>
#include <vector>

#include "comune760.h"
#include "libreria760.h"
#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/libreria.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/tipi.h"
#include "records/records.h"
#include "ret/disattivazione.h"
#include "ui/pannello.h"

class DescrittoreQuadro;
namespace suite::ui {
class KelControlloBase;
}

namespace PANNELLI_NS {

class ucSottoPannello760 : public suite::ui::SottoPannello {
public:
    explicit ucSottoPannello760(const Libreria760& libreria);
    ~ucSottoPannello760() override;

    std::string BufferCorrente() override { return m_oRecord ? m_oRecord->buffer() : std::string(); }
    void BufferCorrente(const std::string& testo) override {
        if (m_oRecord) m_oRecord->setBuffer(testo);
    }
    void InitUSC() override;
    bool Execute(const std::string& sAzione, std::int16_t TipoAzione) override;
    void TerminaUSC() override;
    void CaricaElemento() override;
    bool Changed() override { return m_oRecord && m_oRecord->Changed(); }
    void SincronizzaAmbiente() override;
    void AzzeraDati() override;
    virtual void DopoCancellazione(const std::string& BufferVario);

    long StatoRecord() const { return statoRecord_; }
    std::shared_ptr<::Record> RecordElemento() const { return m_oRecord; }
    const std::string& BufferLetto() const { return m_sBufferLetto; }
    const std::vector<suite::ui::KelControlloBase*>& Controlli() const { return collegati_; }
    int fnDopoCampo(suite::ui::KelControlloBase& c);
    void sbAbilitaCampi();

protected:
    // The quadro key of the section ("760_RJ1").
    virtual std::string ChiaveQuadro() const = 0;
    virtual std::string CampoDefinitivo() const = 0;
    // The key fields copied from the host's `buffer` into a new element, in order.
    virtual std::vector<std::string> CampiChiave() const = 0;
    // The defaults of a new element after its key.
    virtual void ValoriNuovi(::Record& r) = 0;
    // ---- the library, called as the panel's description says ----
    void LibSettaAmbiente();
    void LibApertura(std::string& buffer);
    // Virtual for a section whose enable rules must not rewrite the element.
    virtual bool LibAbilitato(std::string& buffer, int campo, int caso);
    bool LibDopoCampo(std::string& buffer, int campo, int caso);
    void LibControlli(const std::string& buffer);
    void LibAggiornaFlag(const std::string& buffer, std::string& vecchio, const std::string& quadro);
    // The number of a new element: each section numbers its own way (the library's search or
    // the record layer's on the section's archive).
    virtual int32_t LibNumeroNuovo(const std::string& buffer) = 0;
    // The element number: read from the host's `buffer`, 0 after "NEW", the library's next
    // number for an element not on file.
    virtual std::string CampoNumero() const { return "QUNUQUA"; }
    // The write of the element; False when it failed (the panel's own message shown). By default
    // through the record layer, "SCRITTURA:" + the error code on a failure.
    virtual bool ScriviElemento();
    // Whether a control takes part in the enable pass.
    virtual bool PartecipaAbilitazione(const suite::ui::KelControlloBase& c) const {
        (void)c;
        return true;
    }
    // The text "CHECKFIELDS" checks in mode 2 (another element than the one shown): the host's
    // `buffer` by default.
    virtual std::string BufferAltroElemento() { return buffer(); }
    // The third argument of the help file's path ("\HRD6.chm" for the RV and RH panels); the RJ
    // panels give none.
    virtual std::string HelpPredefinito() const { return {}; }
    // The action of a control (F5 lists); nothing by default.
    virtual void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) {
        (void)c;
        (void)azione;
    }

    void CollegaControllo(suite::ui::KelControlloBase* c);
    bool fnApriArchivio();
    void sbNuovoRecord();
    // The key of the element "NEW" prepares; by default the one from `buffer` (sbNuovoRecord).
    virtual void sbChiaveNuova() { sbNuovoRecord(); }
    virtual void fnLeggiRecord();
    // A keyed read that failed: "LETTURA NEWREC:" + code unless the element is only missing,
    // then the key from `buffer` again.
    void sbLetturaFallita();
    // An element not on file: numbered by the library when it has no number yet, record state 0.
    void sbNumeraNuovo();
    // The verb "NEW": a new element from `buffer`, numbered by the read. Its answer is not the
    // verb's (that is always True); False when it failed.
    virtual bool fnNuovo();
    virtual void sbDopoLettura();
    void keyReleaseEvent(QKeyEvent* e) override;
    virtual bool fnSalva(bool aggiornaBuffer);
    // The end of a save: unchanged, `buffer` = the element with `aggiornaBuffer`, record state 1.
    // True.
    bool fnSalvato(bool aggiornaBuffer);

    DescrittoreQuadro* m_oQuadro = nullptr;
    std::unique_ptr<Pds> m_oPds;
    std::shared_ptr<::Record> m_oRecord;
    std::shared_ptr<Cdisattivazione> m_oDisattivazione;
    std::unique_ptr<AiutoPannello> m_oHelp;
    std::string m_sBufferLetto;
    long statoRecord_ = 0;

private:
    void ScollegaRecord();
    const Libreria760 libreria_;
    std::vector<suite::ui::KelControlloBase*> collegati_;
    EventiRecordPannello eventi_;
    CursoreAttesa cursore_;
};

}  // namespace PANNELLI_NS
