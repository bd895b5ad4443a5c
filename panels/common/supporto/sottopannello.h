#pragma once
// The sub-panel contract on the panel side: the skeleton every section sub-panel of the control
// libraries follows inside the multi-record control (suite/ui/ucredquadrimul.h), told on the
// sections of quadro OP. A section fills in its title, its field names, its new-element defaults,
// the fields it shares with the section's header record, its checks, its enable rule and its
// reactions to field changes; the skeleton does the rest:
//
//   InitUSC       descriptor set of the current quadro, the element record and the header record
//                 (record 0 twice, on archive 0), deactivation registration, bound controls, help
//                 object, section titler. A descriptor that does not load shows "Errore nel
//                 caricamento del descrittore <name.x>" and leaves the panel without records.
//   CaricaElemento  key from `buffer` (QQTRSEZ, QUNUQUA), keyed read; an element not found gets
//                 the next module number when its QUNUQUA is 0; then the definitive flag, the
//                 header's shared fields copied in, the enabling, SetVario.
//   Execute       "NEXT"/"PREVIOUS"/"FIRST"/"LAST" (True when positioned), "NEW" (True whatever
//                 happens inside), "SAVE"/"SAVECONTINUE" (checks first with TipoAzione 0; a False
//                 Show stops the save), "CHECKFIELDS" (0 refresh, 1 Show's answer, 2 adds to the
//                 log and checks `buffer`), any other verb True.
//   save          shared fields into the header, the element written, then the header ("SCRITTURA:"
//                 + code on either failure: False, the quadro not marked; a header that cannot be
//                 written puts the stored element back as it was), Disattiva(False), the
//                 quadro marked, `buffer` = the element after "SAVE", record state 1. A section may
//                 write the header first (TestataPrima).
//   DopoCancellazioneConChiave  on an instance without InitUSC: when no element of the section
//                 is left, the header record is deleted; the deactivation object told.
//
// Faults of the original that the skeleton does not repeat:
//   - a failed write of the header record is reported like the element's;
//   - after a keyed read that failed with anything but "not found" the panel shows
//     "LETTURA NEWREC:" + code and prepares the key again, as before, but refuses to save that
//     element, which would overwrite the stored one unseen;
//   - the header is deleted after a deletion only when the section is known to be empty: a failed
//     read of the module numbers is reported and the header kept;
//   - after a choice from a code list the focus moves on directly (no keys sent to whatever
//     window is active).
//
// Record state (StatoRecord): -1 no record or a failed read; 0 a new element, or the record at
// either end of the archive; 1 an existing element read or just written.
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "focus.h"
#include "libreria.h"
#include "meccanica.h"
#include "tipi.h"
#include "records/records.h"
#include "ret/disattivazione.h"
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/pannello.h"

class DescrittoreQuadro;
namespace suite::ui {
class Log;
}

namespace PANNELLI_NS {

inline constexpr const char* DomandaSalvataggio = "I dati risultano essere variati. Si desidera effettuare il salvataggio?";
inline constexpr const char* MessaggioLetturaFallita =
    "L'elemento non è stato letto correttamente: non può essere salvato. Chiudere il quadro e riaprirlo.";
inline constexpr const char* MessaggioModuliIlleggibili =
    "Impossibile verificare se nella sezione restano elementi: la testata della sezione non è stata cancellata.";

// Commits the edit in progress of the focused control, as leaving it would. 0, or -1 when the
// text being typed is not acceptable.
std::int32_t sbInviaKillFocus();

// "Errore nel caricamento del descrittore <name.x>", critical icon, caption text as title.
void MostraErroreDescrittore(const std::string& sDescrittore);

// The answer of a sub-panel's "CHECKFIELDS" once its checks are in `log`: TipoAzione 0 refreshes
// the scroller's information panel and answers True, 1 shows the log and answers what it
// answers, 2 (the element the multi-record control hands over) leaves them collected (True).
bool RispostaControlli(const suite::ui::ContestoPannello& p, suite::ui::Log& log, std::int16_t TipoAzione);

// Shows an error of an event handler with the quadro's title and goes on; anything but the
// system's errors goes on to the host's boundary.
template <class F>
void FrontieraQuadro(F&& f) {
    suite::ui::FrontieraErrori(gTitoloQuadro, std::forward<F>(f));
}

// The write of a record: True once saved; a failure shows "SCRITTURA:" + code with `titolo` and
// answers False, the record as it was (still changed).
bool fnScriviRecord(Record& r, const std::string& titolo = gTitoloQuadro);

// An element whose keyed read failed for a reason other than "not found" is refused with its
// own message (True): the write would replace the stored element unseen.
bool fnRifiutaLetturaFallita(bool letturaFallita);

// The write of an element: refused after a failed read, else the pending edit committed and the
// record written (fnScriviRecord).
bool fnScriviElemento(Record& r, bool letturaFallita);

// The release that closes a sub-panel once its controls are unbound: the deactivation object,
// the host's child link, the element's objects and the quadro, then the container.
void sbRilasciaOggettiPannello(suite::ui::SottoPannello& p, std::shared_ptr<Cdisattivazione>& disattivazione,
                               std::shared_ptr<Record>& record, std::unique_ptr<Pds>& pds,
                               std::unique_ptr<AiutoPannello>& aiuto, DescrittoreQuadro*& quadro);

// "Azzera dati": the element record emptied and left unchanged; nothing without a record.
void sbAzzeraRecord(Record* r);

// A frame with its caption in bold, placed in twips.
QGroupBox* RiquadroGrassetto(QWidget* padre, const QString& caption, int left, int top, int width, int height);

// "SAVE" or "SAVECONTINUE".
bool VerboSalvataggio(const std::string& verbo);
// Those verbs on a sub-panel: the checks first with TipoAzione 0 (a refusing Show stops), then
// `registra` (True after "SAVE": the buffer takes the element), the exit state remembered once
// saved.
bool EseguiSalvataggio(suite::ui::SottoPannello& p, const std::string& verbo, std::int16_t TipoAzione,
                       const std::function<bool(bool)>& registra);

// What the section sub-panels with one element record share: the body and its titler, the
// deletion hook and the help keys, the element's objects, the contract members that only touch
// the record, the keyed read, the end of a save and the release.
class ucSezioneElemento : public suite::ui::SottoPannello {
public:
    ~ucSezioneElemento() override;

    std::string BufferCorrente() override { return m_oRecord ? m_oRecord->buffer() : std::string(); }
    void BufferCorrente(const std::string& testo) override;
    bool Changed() override { return m_oRecord && m_oRecord->Changed(); }
    // The section's quadro made the active one, its descriptor set the current one.
    void SincronizzaAmbiente() override;
    // After the multi-record control deleted an element: `buffer` the deleted element, `chiave`
    // the section's quadro key; the host calls it on an instance of its own ("DopoCancellazioneConChiave").
    virtual void DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) = 0;

    long StatoRecord() const { return statoRecord_; }
    std::shared_ptr<Record> RecordElemento() const { return m_oRecord; }
    QWidget* Corpo() const { return FraCorpo; }

protected:
    ucSezioneElemento();

    // The start of InitUSC: the hourglass, the caption text as the quadro's title, the active
    // quadro, then `carica` (its descriptor set and records). When that fails, "Errore nel
    // caricamento del descrittore <name.x>" and False; the hourglass stays until TerminaUSC, as
    // the panel has nothing to show.
    bool fnApriSezione(const std::function<bool()>& carica);
    // "<section title before @> - <description>" of the current quadro.
    std::string fnTitoloDescrizione() const;
    // The titler coloured with `titolo`, across the top of the body.
    void sbMostraTitolo(const std::string& titolo);
    // The keyed read of the element. Not found: the next module number (`prossimoModulo`) when
    // QUNUQUA is 0, record state 0. Another failure: "LETTURA NEWREC:" + code, the element
    // refused on save, the key prepared again (`preparaChiave`). Answers the read's status.
    int fnLeggiElementoSezione(const std::function<void()>& preparaChiave,
                               const std::function<long long()>& prossimoModulo);
    // A new element's QUNUQUA from `prossimoModulo`. When that fails with an Errore (no number
    // after module 32767) the element is refused on save and the error goes on to the caller.
    void NumeraElementoNuovo(const std::function<long long()>& prossimoModulo);
    // "NEW": the key prepared (`preparaChiave`) without a module number, unchanged, then the
    // keyed read (`leggi`) that numbers the new element.
    void sbNuovoElemento(const std::function<void()>& preparaChiave, const std::function<void()>& leggi);
    // The log the checks of "CHECKFIELDS" go into, emptied unless TipoAzione is 2 (the element the
    // multi-record control hands over adds to it). Error 91 without a log or a record.
    suite::ui::Log& LogControlli(std::int16_t TipoAzione);
    // The end of a save: unchanged, `buffer` = the element when closing, record state 1. True.
    bool fnSalvato(bool chiudi);
    // The quadro `sChiave` of an element the multi-record control deleted; error 91 without a
    // return.
    DescrittoreQuadro* QuadroCancellato(const std::string& sChiave);
    // The release after the section's own unbinding: the labels unhooked, the record events off,
    // the host's child link and the element's objects dropped.
    void sbRilasciaElemento();

    QWidget* FraCorpo;
    suite::ui::SectionTitler* SectionTitler1;
    std::unique_ptr<Pds> m_oPds;
    std::shared_ptr<Record> m_oRecord;
    DescrittoreQuadro* m_oQuadro = nullptr;
    std::unique_ptr<AiutoPannello> m_oHelp;
    std::shared_ptr<Cdisattivazione> m_oDisattivazione;
    EventiRecordPannello eventi_;
    CursoreAttesa cursore_;
    long statoRecord_ = -1;
    bool letturaFallita_ = false;
};

class ucSottoPannelloBase : public ucSezioneElemento {
public:
    ucSottoPannelloBase();
    ~ucSottoPannelloBase() override;

    // ---- the contract ----
    void InitUSC() override;
    bool Execute(const std::string& sAzione, std::int16_t TipoAzione) override;
    void TerminaUSC() override;
    void CaricaElemento() override;
    void AzzeraDati() override;
    // Works on objects of its own and leaves the panel without records.
    void DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) override;

    // The record-state accessor.
    using ucSezioneElemento::StatoRecord;
    void StatoRecord(long v) { statoRecord_ = v; }

    std::shared_ptr<Record> RecordQuadro() const { return m_oRecordQuadro; }
    const std::shared_ptr<Cdisattivazione>& Disattivazione() const { return m_oDisattivazione; }
    suite::ui::SectionTitler* Titolatore() const { return SectionTitler1; }
    // The bound control of a field; nullptr when there is none.
    suite::ui::KelControlloBase* Controllo(const std::string& macro) const;

protected:
    struct CampoCondiviso {
        const char* elemento;
        const char* testata;
    };

    // ---- what a section fills in ----
    virtual std::string TitoloSezione() = 0;
    virtual const char* CampoCodiceDitta() const = 0;
    virtual const char* CampoDefinitivo() const = 0;
    // Element field and header field, in the order the header's values are copied in.
    virtual std::vector<CampoCondiviso> CampiCondivisi() const = 0;
    // The checks of an element, into the log (KelPadOutput already True).
    virtual void sbControlli(Record& r, suite::ui::Log& log) = 0;
    // True disables the control (KelInput, KelCombo, KelCheck). By default only "Quadro stampato"
    // (CampoStampato), disabled unless the record state is 1.
    virtual bool fnCampoDisabilitato(const suite::ui::KelControlloBase& c);
    // The section's reaction to a changed field; True refuses the value.
    virtual bool fnReazioneCampo(const std::string& macro) {
        (void)macro;
        return false;
    }
    // After the definitive flag of a read, before the header's values are copied in.
    virtual void DopoLettura() {}
    // After the header's values were copied in (the header read or left with its key).
    virtual void DopoTestata() {}
    // An action key of a control (F5 and the other pad entries).
    virtual void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) {
        (void)c;
        (void)azione;
    }
    // Binds (True) or unbinds the section's further links (companion controls).
    virtual void CollegaAltri(bool collega) { (void)collega; }
    // Section IV writes the header before the element and refreshes its multi-record control.
    virtual bool TestataPrima() const { return false; }
    // The header record: its layout in the descriptor set (on archive 0, like the element) and its
    // key beyond the tax code and the company code. By default the 760 header: layout 0, kind
    // "M", the element's section, module 1.
    virtual int LayoutTestata() const { return 0; }
    virtual void ChiaveTestata(Record& t);
    // The printed-flag field: "N" in a new element, disabled unless the record state is 1.
    virtual const char* CampoStampato() const { return "D6OPSTAMSN"; }
    // After the last element of the section was deleted the header goes with it; a section whose
    // header outlives its elements answers False.
    virtual bool CancellaTestataVuota() const { return true; }

    // ---- shared steps ----
    // Runs on every handled change: the reaction, the enabling, the parent's CheckFields. True
    // refuses the value.
    bool fnControllaCampo(const std::string& macro);
    void sbAbilitaControlli();
    void sbCollegaControlli(bool collega);
    // The registry record of a tax code (record 1 of the set on archive 2); nullptr when the code
    // is not there or the registry cannot be read.
    std::shared_ptr<Record> LeggiAnagrafica(const std::string& sCodiceFiscale);
    // ANCOGNO of the tax code in the registry; empty when not found.
    std::string fnDenominazioneAnagrafica(const std::string& sCodiceFiscale);
    // F5 on a tax-code control: the registry list on view "unianav2"; the chosen code goes into
    // the control's field.
    void ListaAnagrafica(suite::ui::KelCF& c);
    // The focus to the next control, after a choice from a list.
    void ProssimoControllo(QWidget* da);
    // A field of the element is "S".
    bool Spuntato(const char* campo) const;
    suite::ui::Log* LogMessaggi() const;

    // ---- form parts and helpers (twips) ----
    suite::ui::KelCheck* NuovoCheck(QWidget* padre, int indice, const std::string& macro, const QString& caption,
                                    const QString& si, const QString& no, int left, int top, int width, int height);
    suite::ui::KelInput* NuovoInput(QWidget* padre, int indice, const std::string& macro, int left, int top, int width,
                                    int height);
    suite::ui::KelDisplay* NuovoDisplay(QWidget* padre, int indice, const std::string& macro, int left, int top,
                                        int width, int height);
    suite::ui::KelCF* NuovoCF(QWidget* padre, int indice, const std::string& macro, const QString& azioni, int left,
                              int top, int width, int height);
    suite::ui::KelCombo* NuovoCombo(QWidget* padre, int indice, const std::string& macro, const QString& lista,
                                    int left, int top, int width, int height);
    suite::ui::KelLabel* NuovaEtichetta(QWidget* padre, const QString& caption, QWidget* controllo, int left, int top,
                                        int width, int height);
    QGroupBox* NuovoRiquadro(QWidget* padre, const QString& caption, int left, int top, int width, int height);
    QLabel* NumeroColonna(QWidget* padre, const QString& numero, int left, int top);
    // The body's size in twips; the control's height follows it.
    void DimensioniCorpo(int width, int height);

    void resizeEvent(QResizeEvent* e) override;

    // ---- state ----
    std::shared_ptr<Record> m_oRecordQuadro;

private:
    bool fnCaricaDescrittore();
    void sbImpostaChiavi(bool soloTestata);
    int fnLeggiElemento();
    void sbDopoLettura();
    void sbLeggiRecordQuadro(bool cancella);
    bool fnRegistra(bool chiudi);
    bool fnNuovo();
    bool Controlli(std::int16_t TipoAzione);
    void CollegaEventiRecord();
    void ScollegaEventiRecord();
    void CollegaControllo(suite::ui::KelControlloBase* c);
    void ImpostaCursore();
    void RipristinaCursore();

    int corpoAltezza_ = 0;
    std::vector<QPointer<suite::ui::KelControlloBase>> controlli_;
};

}  // namespace PANNELLI_NS
