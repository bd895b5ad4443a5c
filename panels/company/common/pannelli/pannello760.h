#pragma once
// The main panels of the company return's quadri RJ, RV and RH: a record of their own, bound to
// the panel's input controls, whose field rules, enable rules, checks and quadro flags come from
// one of the suite's 760 computation libraries (chiamate760.h). The steps, in the order the
// panels run them:
//
//   open      the quadro's descriptor set, archive 0 and its record; the deactivation object; the
//             multi-record controls attached (their frame Tags from their own quadro) and the
//             controls bound; the environment; the new-record key and defaults; the read by key
//   read      by key: not found (141, 142) quietly gives the new record, another error shows
//             "LETTURA NEWREC:" + number first; then the definitive-by-default option (a record
//             read), the open hook (its buffer taken back), the enable pass, the read buffer kept
//   field     the after-field rule on the 4096 text; refused: the focus stays; accepted: the
//             enable pass and the host's section mark
//   save      the write; a failed one shows "SCRITTURA:" + number, answers False and leaves the
//             record modified (so closing still asks); then the quadro marked, the flag update
//             (new buffer, the read buffer, the current quadro key, 1) whose rewritten old buffer
//             becomes the read buffer, the deactivation, the State-aid summary; "SAVE" gives the
//             focus to the host, which closes the quadro; "SAVECONTINUE" makes the record state 1
//   checks    "CHECKFIELDS": the library's checks once per section frame from 1 on, each under
//             its frame title in the message log
//   deletion  DopoCancellazione: its own descriptor set and record, the environment, the flag
//             update with the cleared record and the deleted one, the deactivation, the summary
//
// The library calls run from the panel's description of its library (libreria760.h), each
// hook virtual for a panel that does more around its call; the key's defaults, the definitive
// field and the fixed quadro key of the deletion step are the panel's own.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comune760.h"
#include "libreria760.h"
#include "panels/common/supporto/pannello_principale.h"
#include "ui/ucredquadrimul.h"

namespace suite::ui {
class KelControlloBase;
}

namespace PANNELLI_NS {

// The record events of a 760 main panel on its record: a record that becomes current sets the
// record state (-1 the record's status is an error, 0 at either end of the archive, 1 on a
// record), runs `dopoCambio` when given and clears the changed flag; a field changed while the
// state is -1 leaves the record unchanged; leaving a changed record whose state is not -1 asks
// DomandaSalvataggio: Cancel stops the move, Yes runs `salvaContinua` (the host's
// "SaveContinue"); the changed flag is cleared. The RT main panel connects them too; the
// sub-panels' counterpart is EventiRecordPannello.
class EventiRecordPannello760 {
public:
    ~EventiRecordPannello760() { Scollega(); }
    void Collega(const std::shared_ptr<::Record>& r, long& statoRecord, std::function<void()> dopoCambio,
                 std::function<void()> salvaContinua);
    void Scollega();

private:
    std::shared_ptr<::Record> r_;
    std::size_t change_ = 0, will_ = 0, field_ = 0;
};

class ucPannello760 : public ucPannelloPrincipaleBase {
public:
    explicit ucPannello760(const Libreria760& libreria);
    ~ucPannello760() override;

    bool Execute(const std::string& sAzione, bool bManaged) override;
    bool SomeThingChanged() override { return m_oRecord && m_oRecord->Changed(); }
    void AggiornaDati() override;
    void SincronizzaAmbiente() override;
    void AzzeraDati();
    virtual void DopoCancellazione(const std::string& BufferVario);

    std::shared_ptr<::Record> RecordPannello() const { return m_oRecord; }
    const std::string& BufferLetto() const { return m_sBufferLetto; }
    // The record as its archive holds it: as read, then as last written.
    const std::string& BufferArchivio() const { return bufferArchivio_; }
    // The panel's input, check and combo controls (their field names set), outside the
    // multi-record controls.
    std::vector<suite::ui::KelControlloBase*> Controlli() const;
    // The field-exit rule of a control: True when the exit is refused.
    bool fnDopoCampo(suite::ui::KelControlloBase& c);
    virtual void sbAbilitaCampi();
    // The quadri of many elements: the element whose number the host's key record holds (a new
    // record under that number when the archive has none).
    void CaricaElemento();

protected:
    // ---- the library of the panel, called as its description says ----
    // Virtual where a panel does more around the call (its archive handed to the library, the
    // record's extension read before the open hook).
    virtual void LibSettaAmbiente();
    virtual void LibApertura(std::string& buffer);
    bool LibAbilitato(std::string& buffer, int campo, int caso);
    bool LibDopoCampo(std::string& buffer, int campo, int caso);
    void LibControlli(const std::string& buffer, int sezione);
    void LibAggiornaFlag(const std::string& buffer, std::string& vecchio, const std::string& quadro);
    // The totals of AggiornaDati; nothing by default.
    virtual void Totali() {}
    // ---- the panel's record ----
    // The defaults of a new record after the key ("A", the tax code).
    virtual void ValoriNuovi(::Record& r) = 0;
    virtual std::string CampoDefinitivo() const = 0;
    // The quadro key of the deletion step.
    virtual std::string ChiaveQuadroFissa() const = 0;
    // "NEW": the new-record key and defaults; True unless it failed.
    virtual bool fnNuovo();
    // After a successful write: the quadro marked in the return, the State-aid summary.
    virtual bool MarcaQuadroSalvato() const { return true; }
    virtual bool AggiornaRiepilogo() const { return true; }
    // Every record that becomes current runs the after-read step again.
    virtual bool DopoLetturaSuCambio() const { return false; }
    // The multi-record controls of the panel, with the index of the frame each stands in.
    virtual std::vector<std::pair<suite::ui::ucRedQuadriMul*, int>> Multirecord() const { return {}; }
    // The third argument of the help file's path ("\HRD6.chm" for the RV and RH panels); the RJ
    // panels give none.
    virtual std::string HelpPredefinito() const { return {}; }
    void keyReleaseEvent(QKeyEvent* e) override;

    // Connects a control's focus and field-exit events.
    void CollegaControllo(suite::ui::KelControlloBase* c);

    bool Carica() override;
    void Completa() override;
    void Concludi() override;
    void Rilascia() override;
    bool Salva(bool chiudi) override;
    bool Controlla() override;

    // "NEW" of the quadri of many elements: number n written into the host's key record, then the
    // new record; False when n is negative or the host has no key record.
    bool NuovoElemento(long n);
    void AttachDetach(bool attacca);
    void sbNuovoRecord();
    void fnLeggiRecord();
    void sbDopoLettura();
    // The start of the field of a control; -1 when the record has none.
    int InizioCampo(const std::string& macro) const;

    std::unique_ptr<Pds> m_oPds;
    std::shared_ptr<::Record> m_oRecord;
    std::shared_ptr<Cdisattivazione> m_oDisattivazione;
    std::unique_ptr<AiutoPannello> m_oHelp;
    std::string m_sBufferLetto;

private:
    void ScollegaRecord();
    const Libreria760 libreria_;
    std::string bufferArchivio_;
    std::vector<suite::ui::KelControlloBase*> collegati_;
    EventiRecordPannello760 eventi_;
    bool inLettura_ = false;
};

}  // namespace PANNELLI_NS
