#pragma once
// The skeleton the three section sub-panels of quadro RU share inside the multi-record control
// (suite/ui/ucredquadrimul.h): the section-I element (UC_RU_Sezione1), the received and
// transferred credits (UC_RU_CreditiRic_Tras) and the excess credits (UC_RU_Eccedenze). They are
// one source compiled into each control library (KelRd4man3Ctl, KelRd5man3Ctl, KelRd6Man4Ctl),
// each build in the namespace of its library, and behave by the model kind of the open return.
//
//   InitUSC       hourglass; the library-wide title (sTitoloQuadro) from the return's caption;
//                 the descriptor set of the current quadro, the element record of the quadro's
//                 first layout on archive 0 with the quadro's view, the deactivation object of
//                 the library's model, the bound controls; the help object when the set names a
//                 help file; the panel's own layout; the pointer back; the section titler. A
//                 descriptor that does not load (or an archive that does not open) shows "Errore
//                 nel caricamento del descrittore <name.x>" and keeps the hourglass until
//                 TerminaUSC; until an InitUSC has succeeded every member does nothing (a save
//                 answers False, the other verbs True).
//   CaricaElemento  the key (QQTR, QQCOFI, QRTRSEZ, QUNUQUA) taken raw from `buffer`, QRCODIC the
//                 declarant's company code; keyed read; a new element gets the next module
//                 number; then the panel's after-load step.
//   Execute       "SAVE"/"SAVECONTINUE" (with TipoAzione 0 the checks of "CHECKFIELDS" 1 first;
//                 after a good write LastQuadroExitState = "DOSCROLL"), "NEW" (True whatever
//                 happens), "CHECKFIELDS" (each panel's modes), any other verb True.
//   record events ChangeRecord sets the record state; WillChangeRecord asks "I dati risultano
//                 essere variati. Si desidera effettuare il salvataggio?" for a changed record.
//
// Faults of the original that the skeleton does not repeat: a keyed read that failed with
// anything but "not found" shows "LETTURA NEWREC:" and the number as before, and the element
// shown then (empty, under the stored element's key) cannot be saved, which would overwrite the
// stored element unseen; the checks of an element handed over for "CHECKFIELDS" 2 run on a record
// of their own, so the element on screen keeps its unsaved edits; the deletion follow-ups work on
// records and descriptor sets of their own, so the panel keeps its element.
//
// Record state (StatoRecord): -1 the record's status is an error; 0 a new element not yet
// written, or the record at either end of the archive; 1 an element read or written.
//
// Layout: every control is placed in twips (TwipPerPixel to a pixel) as the form gives it; a
// box taller than one line (540) shows its caption in its top part and its editor in the bottom
// 315. Geometria gives back the twips a control was placed at.
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/libreria.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/common/supporto/tipi.h"
#include "panels/credits/messaggi_ru.h"
#include "records/records.h"
#include "ret/disattivazione.h"
#include "ui/kelcontrolli.h"
#include "ui/pannello.h"

class DescrittoreQuadro;
class cCodiceCredito;
class QGroupBox;
class QLabel;
namespace suite::ui {
class Log;
}

namespace PANNELLI_NS {

inline constexpr const char* DomandaSalvataggioRU =
    "I dati risultano essere variati. Si desidera effettuare il salvataggio?";
inline constexpr const char* MessaggioLetturaFallitaRU =
    "L'elemento non è stato letto correttamente: non può essere salvato. Chiudere il quadro e riaprirlo.";
inline constexpr const char* TitoloAttenzioneRU = "Attenzione!!!";
inline constexpr const char* MessaggioCodiceNonValidoRU = "Codice credito non valido";

// The code is one of the codes listed.
inline bool fnTraCodiciRU(const std::string& codice, std::initializer_list<const char*> codici) {
    for (const char* k : codici)
        if (codice == k) return true;
    return false;
}

// Place and size of a control in twips.
struct Posizione {
    int left = 0, top = 0, width = 0, height = 0;
};

// The checks' messages into the log of the scroller's info panel (texts UTF-8).
class LogRU : public cRaccoltaMessaggiRU {
public:
    explicit LogRU(suite::ui::Log& log) : log_(log) {}
    using cRaccoltaMessaggiRU::AddMessaggio;
    void AddMessaggio(int nLivello, const std::string& sTesto, const std::string& sCampo) override;

private:
    suite::ui::Log& log_;
};

class ucRUBase : public ucSezioneElemento {
public:
    ucRUBase();
    ~ucRUBase() override;

    // ---- the contract (nothing of the record before InitUSC) ----
    std::string BufferCorrente() override;
    void BufferCorrente(const std::string& testo) override;
    void InitUSC() override;
    bool Execute(const std::string& sAzione, std::int16_t TipoAzione) override;
    void TerminaUSC() override;
    void CaricaElemento() override;
    bool Changed() override;
    // The answer to the deactivation object for one linked quadro (ClassDisattivazione):
    // `bEscludi` True keeps it out of the deactivation. The panels that answer register it by name
    // (RegistraControllaDisattivazione).
    virtual void ClassDisattivazione_ControllaDisattivazione(const std::string& sCampo, const std::string& sQuadro,
                                                             const std::vector<std::string>& vImmagini,
                                                             bool& bEscludi) {
        (void)sCampo;
        (void)sQuadro;
        (void)vImmagini;
        (void)bEscludi;
    }

    // ---- what the tests and the layout read ----
    bool Inizializzato() const { return inizializzato_; }
    DescrittoreQuadro* QuadroPannello() const { return m_oQuadro; }
    const std::shared_ptr<Cdisattivazione>& Disattivazione() const { return m_oDisattivazione; }
    suite::ui::SectionTitler* Titolatore() const { return SectionTitler1; }
    QWidget* Corpo() const { return FraCorpo; }
    // The bound control of a field (any letter case); nullptr when there is none.
    suite::ui::KelControlloBase* Controllo(const std::string& macro) const;
    // The caption shown with a control (the KelLabel tied to it, or a check box's own caption) and
    // the column number beside it; empty when it has none.
    QString Didascalia(const QWidget* c) const;
    QString NumeroColonna(const QWidget* c) const;
    void ImpostaDidascalia(QWidget* c, const QString& testo);
    void ImpostaNumeroColonna(QWidget* c, const QString& numero);
    // Where a control was placed, in twips.
    Posizione Geometria(const QWidget* w) const;

protected:
    // ---- what each panel fills in ----
    // The panel's own layout at InitUSC, after the descriptor, before the pointer goes back.
    virtual void ImpostaLayout() {}
    // After the section titler, last step of InitUSC.
    virtual void DopoInit() {}
    // In the loader, after the key and before the controls are bound.
    virtual void DopoDescrittore() {}
    // Key set-up, after the four key fields and the company code.
    virtual void DopoChiave() {}
    // The keyed read found no element (the module number is set) / found it.
    virtual void ElementoNuovo() {}
    virtual void ElementoLetto() {}
    virtual void sbDopoLettura() = 0;
    virtual bool Controlli(std::int16_t TipoAzione) = 0;
    virtual bool fnRegistraElemento(bool bChiudi) = 0;
    virtual bool fnNuovoElemento();
    // In the new element, after its key and before its module number is cleared.
    virtual void PrimaDelNuovo() {}
    // The enable rule of the panel.
    virtual void sbAbilitaCampi() = 0;
    // The after-change event of a control (Cancel refuses the value), its action keys, its tip.
    virtual void ControlloCambiato(suite::ui::KelControlloBase& c, bool& Cancel) = 0;
    virtual void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) {
        (void)c;
        (void)azione;
    }
    virtual void InfoControllo(suite::ui::KelControlloBase& c, QString& testo) {
        (void)c;
        (void)testo;
    }
    // The section titler: its caption and height (twips).
    virtual QString TitoloSezione() const;
    virtual int AltezzaTitolo() const { return 765; }

    // ---- shared steps ----
    // Registers ControllaDisattivazione by name (field, quadro key, array of images, flag by
    // reference written back).
    void RegistraControllaDisattivazione();
    // The record of a deleted element, loaded with its image, on a descriptor set of its own
    // (the panel keeps its own); false when the quadro's descriptor does not load or its archive
    // does not open.
    bool RecordCancellato(const std::string& sChiave, const std::string& sImmagine, Pds& pds,
                          std::shared_ptr<Record>& r, DescrittoreQuadro** quadro = nullptr);
    // The deactivation after a deletion (not while the quadro is filled from a telematic file) and
    // the quadro's state brought up to date.
    void ConcludiCancellazione(const std::shared_ptr<Record>& r, const std::string& sChiave);
    bool fnCaricaDescrittore();
    void sbImpostaChiaveElemento();
    void fnLeggiElemento();
    void sbCollegaControlli(bool bCollega);
    // A new deactivation object of the library's model, registered for the records and the key.
    std::shared_ptr<Cdisattivazione> NuovaDisattivazione(const std::vector<std::shared_ptr<Record>>& record,
                                                         const std::string& sQuadro);
    // Writes m_oRecord (mode 1); "SCRITTURA:" + the error number on failure.
    bool ScriviElemento();
    // Refuses a save of an element whose read failed (message shown).
    bool LetturaFallita();
    // The save of a one-record element: refused after a failed read or a refused pending edit,
    // the record written, the quadro marked filled in, the deactivation after a save unless the
    // telematic carry-over ran, then `dopoScrittura` and the common end. True once written.
    bool RegistraElementoSemplice(bool bChiudi, const std::function<void()>& dopoScrittura = {});
    // A choice list of codes ("code|description" rows under the header "Codice|Descrizione"),
    // opened on the input's text; the chosen code is typed into the input, and leaving the input
    // commits it as typing would.
    void ListaInInput(const QString& titolo, const std::vector<std::string>& righe, suite::ui::KelInput* input);
    // F5 on a tax-code input: the list of the code's F24 tax codes when it has some, else the free
    // search of the tax-code table (view "unitctv1"), whose choice goes into the input's field; no
    // choice puts the focus back on the input.
    void CodiceTributoF5(suite::ui::KelInput* input, const cCodiceCredito* k);
    void RicercaCodiceTributo(suite::ui::KelInput* input);
    // The end of "CHECKFIELDS" once the checks have run: mode 0 refreshes the info panel (True), 1
    // synchronises the log and answers its Show, any other mode True.
    bool EsitoControlli(std::int16_t TipoAzione);
    // The log of the scroller's info panel; nullptr without a scroller.
    suite::ui::Log* LogMessaggi() const;
    // A record of the quadro's first layout from the panel's set, with `testo` in it (the checks
    // of an element handed over run on it).
    std::shared_ptr<Record> RecordDiLavoro(const std::string& testo);
    // The parent's AggiornaDati and CheckFields.
    void AggiornaPadre(bool bCheckFields);
    bool Vuoto(const std::string& campo) const;
    std::string Testo(const std::string& campo) const;
    void Svuota(const std::string& campo);
    // The bound controls, in the form's order.
    const std::vector<QPointer<suite::ui::KelControlloBase>>& ControlliLegati() const { return controlli_; }
    // The bound controls an enabling step sets, in the form's order: inputs, checks, combos and
    // tax-code fields.
    std::vector<suite::ui::KelControlloBase*> ControlliAbilitabili() const;
    const std::vector<QPointer<QPushButton>>& Pulsanti() const { return pulsanti_; }
    // The default case number of a control, kept as text (empty counts as 0).
    static int CasoPredefinito(const suite::ui::KelControlloBase& c);

    // ---- form helpers (twips) ----
    // Places a control and remembers its twips; a captioned box keeps its caption on top.
    void Colloca(QWidget* w, int left, int top, int width, int height);
    // Shows or hides a control with its caption and its column number.
    void Visibile(QWidget* w, bool visibile);
    void SpostaTop(QWidget* w, int top);
    void SpostaLeft(QWidget* w, int left);
    suite::ui::KelInput* NuovoInput(QWidget* padre, int indice, const std::string& macro, int left, int top,
                                    int width, int height, const QString& caption = {}, int caso = 0);
    suite::ui::KelDisplay* NuovoDisplay(QWidget* padre, int indice, const std::string& macro, int left, int top,
                                        int width, int height, const QString& caption = {});
    suite::ui::KelCheck* NuovoCheck(QWidget* padre, int indice, const std::string& macro, const QString& caption,
                                    int left, int top, int width, int height, int caso = 0);
    suite::ui::KelCombo* NuovoCombo(QWidget* padre, int indice, const std::string& macro, const QString& lista,
                                    int left, int top, int width, int height, const QString& caption = {});
    suite::ui::KelCF* NuovoCF(QWidget* padre, int indice, const std::string& macro, const QString& azioni, int left,
                              int top, int width, int height, const QString& caption = {});
    suite::ui::KelLabel* NuovaEtichetta(QWidget* padre, const QString& caption, QWidget* controllo, int left, int top,
                                        int width, int height);
    QLabel* NuovaLabel(QWidget* padre, const QString& testo, int left, int top, int width, int height);
    QPushButton* NuovoPulsante(QWidget* padre, const QString& testo, int left, int top, int width, int height);
    QGroupBox* NuovoRiquadro(QWidget* padre, const QString& caption, int left, int top, int width, int height);
    // The body's size; the control's minimum size follows it.
    void DimensioniCorpo(int width, int height);

    void resizeEvent(QResizeEvent* e) override;

    // ---- state ----
    bool inizializzato_ = false;

private:
    void Registra(suite::ui::KelControlloBase* c, bool conEventi);
    void Didascalie(QWidget* c, suite::ui::KelLabel* testo);
    QString TestoHelp() const;

    std::vector<QPointer<suite::ui::KelControlloBase>> controlli_;
    std::vector<QPointer<QPushButton>> pulsanti_;
};

}  // namespace PANNELLI_NS
