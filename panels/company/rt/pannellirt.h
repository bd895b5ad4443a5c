#pragma once
// The panels of quadro RT (capital gains subject to substitute tax) in the company return's
// control library: the main panel ucRedqrt02 with its two-record working buffer (sections "1"
// and "4"), the revalued-shareholdings sub-panel ucRedqrt01 (rows RT105-RT106: instalments, F24
// totals, the instalment prospect record, last year's carry-over) and the dialog "Prospetto rate".
// They serve whichever return is open, by the active application: "760", "750", any other as
// "740". Every rule of the quadro comes from the suite's RT libraries through ModQuadroRT.
//
// Mended against the description (each tested):
//   - the main panel clears its modified flag only after both writes succeeded, so a failed
//     write leaves the quadro asking to be saved;
//   - a missing section "4" record keeps the section "1" data read and starts an empty section
//     "4" with its own key (the new key lays it as well);
//   - EnterUSC tests D6ENTENONRES only in the company return (the other returns have no such
//     field), and "CHECKFIELDS" skips the frames tagged "NOLOAD";
//   - "IMPORT" checks each deletion and write and stops at the first failure with
//     "CANCELLAZIONE:"/"SCRITTURA:" + error; in the individual return a row whose holding date
//     is empty counts as held "1"; the delegation "760-RATE" is deactivated once however many of
//     the totals changed;
//   - the remembered instalment totals are the sub-panel's own (not one value of the library).
#include <QDialog>
#include <QPushButton>

#include <functional>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/pannello_principale.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/company/common/modquadrort.h"
#include "panels/company/common/pannelli/pannello760.h"
#include "panels/company/common/pannelli/sottopannello760.h"
#include "ui/ucredquadrimul.h"

class cUtilizziF24;
class QLabel;
class QHBoxLayout;
class QVBoxLayout;
namespace suite::ui {
class KelInput;
class KelCheck;
class KelCombo;
class KelSpread;
class KelCellaGriglia;
class KelControlloBase;
class SectionTitler;
}

namespace PANNELLI_NS {

inline constexpr const char* ProgIdRT = "KelRd6Man4Ctl.ucRedqrt02";
inline constexpr const char* ProgIdRT1 = "KelRd6Man4Ctl.ucRedqrt01";
inline constexpr const char* ProgIdRT4 = "KelRd6Man4Ctl.ucRedqrt04";
inline constexpr const char* ProgIdRT3 = "KelRd6Man4Ctl.ucRedqrt03";

inline constexpr const char* MessaggioRTNonResidente =
    "Il quadro RT deve essere compilato nel caso di soggetto non residente con periodo d'imposta "
    "successivo al 07/10/2015";
inline constexpr const char* TitoloRTNonResidente = "Attenzione!!!";
// The identifier of the F24 link of row RT103 column 2.
inline constexpr long IdLinkF24RT = 10;

// Library-wide: the model-family code of the RT main panel's quadro, kept at its InitUSC for the
// RT dialogs' palette.
inline std::string gFamigliaModelloRT;
// Library-wide: the grid rows in use of the RT element sub-panels (2: RT105 and RT106).
inline int nRigheGrigliaRT = 2;

// The prospect dialogs that the main panel's buttons open (filled by the dialogs' own sources):
// each gets the working record, the help object, the descriptor set, the application context and
// the caption, and is shown modally.
class ProspettoRT {
public:
    virtual ~ProspettoRT() = default;
    std::shared_ptr<::Record> RecordMan;
    AiutoPannello* HtmlHelp = nullptr;
    Pds* PDS = nullptr;
    std::shared_ptr<::ChildApp> ChildApp;
    QString ProspCaption;
    virtual void MostraModale() = 0;
};
enum class QualeProspettoRT { RT_I, RT_IIA, RT_IV, Intermediari };
using FabbricaProspettoRT = std::function<std::unique_ptr<ProspettoRT>()>;
void RegistraProspettoRT(QualeProspettoRT quale, FabbricaProspettoRT fabbrica);
// A new dialog; nullptr when none is registered.
std::unique_ptr<ProspettoRT> CreaProspettoRT(QualeProspettoRT quale);

// ---- the main panel ------------------------------------------------------------------------------
class ucRedqrt02 : public ucPannelloPrincipaleRecord {
public:
    ucRedqrt02();
    ~ucRedqrt02() override;
    std::string NomeClasse() const override { return "ucRedqrt02"; }

    bool Execute(const std::string& sAzione, bool bManaged) override;
    void AggiornaDati() override;
    void SincronizzaAmbiente() override;
    void GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift) override;
    void AzzeraDati();
    bool EnterUSC();
    void DopoCancellazioneConChiave(const std::string& bufferCancellato, const std::string& chiave);

    std::shared_ptr<::Record> Record() const { return m_oRecord; }
    const std::string& BufferLetto() const { return m_sBufferLetto; }
    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::KelCombo* KelCombo() const { return combo_; }
    suite::ui::KelSpread* KelSpread(int i) const { return i == 0 ? griglia_ : nullptr; }
    suite::ui::ucRedQuadriMul* ucRedQuadriMul1(int i) const {
        return i >= 0 && i < 3 ? mul_[static_cast<std::size_t>(i)] : nullptr;
    }
    suite::ui::SectionTitler* SectionTitler1(int i) const {
        return i >= 0 && i < 6 ? titoli_[static_cast<std::size_t>(i)] : nullptr;
    }
    QLabel* lblText2() const { return lblText2_; }
    QPushButton* cmdProspetti(int i) const { return i >= 0 && i < 3 ? prosp_[static_cast<std::size_t>(i)] : nullptr; }
    QPushButton* cmdProspettiInt(int i) const { return i >= 0 && i < 3 ? prospInt_[static_cast<std::size_t>(i)] : nullptr; }
    // The column-number label of a row's column ("RT32", 1); nullptr when none.
    QLabel* EtichettaColonna(const std::string& rigo, int colonna) const;
    // The control bound to a field; nullptr when none.
    suite::ui::KelControlloBase* ControlloDi(const std::string& macro) const;
    // The after-field step of a field (True when the library answered 1).
    bool fnDopoCampo(const std::string& macro, int caso);
    void sbAbilitaCampi();
    // The F24 link keys the last deletion step removed.
    const std::string& ChiaviF24Rimosse() const { return chiaviRimosse_; }

protected:
    bool Carica() override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void Completa() override;
    void Concludi() override;
    void Rilascia() override;
    bool Salva(bool chiudi) override;
    bool Controlla() override;

private:
    void CostruisciForm();
    void CollegaControllo(suite::ui::KelControlloBase* c);
    void AttachDetach(bool attacca);
    void sbNuovaChiave();
    void ChiaveSezione4(::Record& r);
    void fnLeggiQuadro();
    void RegistraLinkF24();
    void ApplicaLayoutModello();
    void ImpostaTitoli();
    void ApriProspetto(int i, bool intermediari);
    int InizioCampo(const std::string& macro) const;
    bool Sotto760() const;

    std::shared_ptr<cUtilizziF24> m_oF24;
    std::string m_sBufferLetto;
    std::string chiaviRimosse_;
    std::string applicazione_;
    std::vector<suite::ui::KelControlloBase*> collegati_;
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCheck*> check_;
    std::map<std::string, QLabel*> colonne_;
    suite::ui::KelCombo* combo_ = nullptr;
    suite::ui::KelSpread* griglia_ = nullptr;
    std::array<suite::ui::ucRedQuadriMul*, 3> mul_{};
    std::array<suite::ui::SectionTitler*, 6> titoli_{};
    std::array<QPushButton*, 3> prosp_{};
    std::array<QPushButton*, 3> prospInt_{};
    std::map<int, std::unique_ptr<ProspettoRT>> dialoghi_;
    QLabel* lblText2_ = nullptr;
    EventiRecordPannello760 eventi_;
};

// ---- what the three element sub-panels have alike ---------------------------------------------------
// The element's record on its descriptor set and quadro (opened, read, new, written), the verbs
// (the record moves, "NEW", "SAVE"/"SAVECONTINUE" after the checks, "CHECKFIELDS"), the
// environment, the flags, the help keys, the after-field step, the end of the panel and, for the
// two panels with an element grid (01 and 03), the grid laid from a table of its columns, its
// events, its cells' enabling, the instalments of a row and their sums over the declarant's
// elements. Each sub-panel adds its form, its key and defaults, what follows a read and a save,
// and its own steps; where the two grid panels differ is data (their columns) or an override.
class SottoPannelloRT : public suite::ui::SottoPannello {
public:
    // A column of an element grid: the field code of its cells (with the row), the control, and
    // the properties each cell takes where set.
    struct ColonnaElemento {
        const char* codice;  // "" for the button
        const char* tipo;
        int caso = 0;              // KelCase
        const char* help = "";     // KelHelp
        int contestoHelp = 0;      // HelpContextID
        int lunghezza = 0;         // KelLenL
        const char* valori = "";   // KelValoriDesc
    };
    // The columns of an element grid's instalments: the amount that may be paid in instalments,
    // the number of instalments and the button of the prospect.
    struct ColonneRate {
        int importo;
        int numero;
        int pulsante;
    };
    SottoPannelloRT();
    ~SottoPannelloRT() override;

    std::string BufferCorrente() override { return m_oRecord ? m_oRecord->buffer() : std::string(); }
    void BufferCorrente(const std::string& testo) override {
        if (m_oRecord) m_oRecord->setBuffer(testo);
    }
    bool Execute(const std::string& sAzione, std::int16_t TipoAzione) override;
    void TerminaUSC() override;
    void CaricaElemento() override;
    bool Changed() override { return m_oRecord && m_oRecord->Changed(); }
    void SincronizzaAmbiente() override;
    void AzzeraDati() override;
    virtual void DopoCancellazioneConChiave(const std::string& bufferCancellato, const std::string& chiave) = 0;
    void WsbAggiornaFlag(const std::string& buffer, const std::string& pbVario, const std::string& IDQuadro,
                         long nAggStatoQuadri);

    long StatoRecord() const { return statoRecord_; }
    std::shared_ptr<::Record> RecordElemento() const { return m_oRecord; }
    // A check of the panel by its index; nullptr when none.
    suite::ui::KelCheck* KelCheck(int i) const;

    // The after-field step of a field: the library's answer on the element padded to
    // LunghezzaChiamate() (True when it refused the value), then the panel's own step, the
    // enabling and the host's refresh and checks.
    bool fnDopoCampo(const std::string& macro, int caso);
    virtual void sbAbilitaCampi() = 0;
    // The grid button of row r: the row's instalments, then "Prospetto rate".
    virtual void ApriProspettoRate(int r);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

    // The element saved: written (ScriviElemento), then the panel's own steps (DopoScrittura),
    // the record marked unchanged, the host's buffer refreshed when asked and the element on
    // file. An error is shown under the quadro's title and answered false; otherwise the
    // answer is DopoScrittura's, false when the writing failed.
    bool fnSalvaElemento(bool aggiornaBuffer);
    // The panel's steps after the element is written (totals, prospects, F24 grids): whether
    // they all went through.
    virtual bool DopoScrittura() { return true; }
    virtual void sbCollegaControlli(bool collega) = 0;
    // The record laid for a new element: its key from the host's buffer and its defaults.
    virtual void InizializzaRecord() = 0;
    // The panel's steps after an element is read (the library's entry calls, the F24 grids).
    virtual void DopoLettura() = 0;
    // After the archive is open, before the record is laid (the library's numbering archive).
    virtual void ArchivioAperto(int /*handle*/) {}

    // The quadro's descriptor set, archive 0 and its record bound to the record events, the
    // deactivation object, the key, the record laid and the controls bound.
    bool fnCaricaArchivio();
    // The element read by the key laid; not on file: the key laid again ("LETTURA NEWREC:" + the
    // error unless it only says there is none); found with number 0: numbered after the last.
    void fnLeggiElemento();
    // A new element: the shared pop-up closed, the record laid with number 0 and read, so that the
    // library numbers it.
    void fnNuovoElemento();
    // The element written ("SCRITTURA:" + the error on a failure, answered False), then the
    // quadro's flags and the after-save deactivation.
    bool ScriviElemento();

    // The opening of every sub-panel: the active application, the quadro's title and the active
    // quadro with its archive (false, the descriptor error shown, when it cannot be loaded),
    // then the help and the coloured title.
    bool ApriQuadroAttivo(suite::ui::SectionTitler& titolo);
    // A new element's record: cleared, the key fields (QT1TR, QT1CODFIS, QT1TRSEZ, QT1NUMELE)
    // from the host's buffer (blanks where it is short; the section typed in when
    // `sezioneDigitata`, as raw bytes otherwise) and the company code.
    void ImpostaChiaveDalBuffer(bool sezioneDigitata);

    // The length the library's field calls read the element padded to.
    virtual std::size_t LunghezzaChiamate() const { return ModQuadroRT::LunghezzaPrincipale; }
    // The panel's own step after a field the library accepted, before the enabling.
    virtual void DopoCampoAccettato(const std::string& /*macro*/) {}

    // The panel's layout with the quadro's title on top (titolo_).
    QVBoxLayout* NuovoCorpo();
    // The bold caption of the element rows, added to `l`.
    QLabel* EtichettaRighe(QVBoxLayout* l);
    // The row of checks an element panel opens with ("Quadro stampato", "Definitivo", "Calcoli
    // manuali"), kept by index, each leaving its field through fnDopoCampo.
    QHBoxLayout* RigaCheckElemento();
    // One check of an element panel in `padre`, kept by its index, its field left through
    // fnDopoCampo.
    suite::ui::KelCheck* NuovoCheckElemento(QWidget* padre, int indice, const char* caption, const char* macro,
                                            const char* attivo, const char* spento, int caso);
    // A heading of the element grid in `testata`, bold, wrapping, at `sinistra` and `larghezza`
    // (in twips), shrunk until its widest word fits.
    static QLabel* IntestazioneGriglia(QWidget* testata, const char* testo, const QFont& grassetto, int sinistra,
                                       int larghezza);

    // After a deletion: the quadro of `chiave` opened with archive 0's record bound to it
    // (false when the quadro, its descriptor or its archive is missing) ...
    bool ApriPerCancellazione(const std::string& chiave);
    // ... the deleted element's deactivation run with the quadro's flags ...
    void DisattivaCancellato(const std::string& chiave);
    // ... and the quadro let go.
    void ChiudiDopoCancellazione();

    // The declarant's elements of section `sezione` in archive 1, in key order, each but the
    // panel's own (by its number; a new element has none) passed to `altro`: whether the
    // declarant has any element of the section on file.
    bool PercorriElementi(const char* sezione, const std::function<void(::Record&)>& altro);

    // The declarant's prospect record (layout 3) of section `sezione`, number 1, its key laid.
    std::shared_ptr<::Record> RecordProspetto(const char* sezione);
    // The prospect record written ("SCRITTURA PROSPETTO:" + the error on a failure: False).
    static bool SalvaProspetto(::Record& p);
    // The section's prospect record deleted when on file ("CANCELLAZIONE PROSPETTO:" + the
    // error on a failure: False).
    bool CancellaProspetto(const char* sezione);

    // The five rows of an element grid laid by its columns, with the columns' widths (pixels).
    static void DefinisciGrigliaElementi(suite::ui::KelSpread& griglia, const std::vector<ColonnaElemento>& colonne,
                                         const std::vector<int>& larghezze);
    // The element grid under the checks in `l`: its columns laid, 1590 twips tall, its events bound.
    suite::ui::KelSpread* NuovaGrigliaElementi(QVBoxLayout* l, const std::vector<ColonnaElemento>& colonne,
                                               const std::vector<int>& larghezze);
    // A grid shown without its header row and column.
    static void NascondiTestate(suite::ui::KelSpread& griglia);
    // The opening of a panel with an element grid: the active quadro (false when it cannot be
    // loaded), the rows' caption, two element rows in use.
    bool ApriElementi(QLabel& righe, const char* testo, suite::ui::KelSpread& griglia);
    // The element grid's events: a focused cell shows its help, a changed cell goes through
    // fnDopoCampo and DopoCambioCella, the button opens ApriProspettoRate of the selected row.
    void CollegaGrigliaElementi(suite::ui::KelSpread& griglia);
    // After a changed cell of the element grid: the totals, the enabling and the F24 grids.
    virtual void DopoCambioCella() {}

    // The cells of the element grid: "Quadro stampato" open for an element on file, the
    // amounts of columns 3 and 5 with the manual calculations; a row with no amount or no
    // instalment mark has its number closed and cleared (1 when open and empty), and the
    // button opens for more than one instalment. `riga` runs the panel's own step of a row
    // before its button. Each row on its own.
    void AbilitaRigheElemento(suite::ui::KelSpread& griglia, const ColonneRate& colonne,
                              const std::function<void(int)>& riga = {});
    // The field of the element bound to the grid cell (column c, row r); nullptr when none.
    ::Field* CampoCella(suite::ui::KelSpread& griglia, int c, int r) const;
    static void AbilitaCella(suite::ui::KelSpread& griglia, int c, int r, bool aperta);
    // The headings that stay shown moved side by side from the first one's end (`inizio`).
    static void AllineaIntestazioni(const std::vector<QLabel*>& intestazioni, int inizio, const int* larghezze);
    // The F24 grid of the instalments by year of the two revaluations, display cells only.
    static suite::ui::KelSpread* NuovaGrigliaRivalutazione(QWidget* padre);
    // Each control bound to the record or let go, each on its own.
    void CollegaOgniControllo(const std::vector<suite::ui::KelControlloBase*>& controlli, bool collega);

    // A new element's key from the host's buffer, printed "N" and final "S".
    void ImpostaChiaveElemento();
    // The library's entry calls on the element padded to the quadro's length, "Definitivo" on a
    // new element where the office wants it, the buffer read kept and the deactivation told.
    void ChiamateIngresso();
    // The instalments of each grid row of the declarant's other elements of `sezione` and, with
    // `conPannello`, of the panel's own, each row passed to `accumula`: whether the declarant
    // has any element of the section on file.
    bool SommaRate(const char* sezione, bool conPannello, const std::function<void(int, ::Record&)>& accumula);
    // The element's totals `totali[da..a)` into the prospect record's fields of the same name
    // ("QT1..." as "QT3...").
    void CopiaTotaliInProspetto(::Record& p, const char* const* totali, int da, int a) const;

    // The element grids' rows and columns out of use, and the two amount columns' lengths.
    static void sbNascondiRiga(suite::ui::KelSpread& griglia, int r);
    static void sbNascondiColonna(suite::ui::KelSpread& griglia, int c);
    static void sbImpostaLunghezzeGriglia(suite::ui::KelSpread& griglia);
    // The instalments of grid row r of an element: the amount of column 08 in the number of
    // column 09 (an amount with none: 1; more than 3 as 3), the rounding remainder on the last,
    // 3 % and 6 % interest on the second and third.
    static void CalcolaRate(int r, ::Record& R);
    static void AzzeraRate(::Record& R);
    // A verb of the panel's own ("IMPORT" of the revalued shareholdings): true when it was one.
    virtual bool VerboProprio(const std::string& /*verbo*/) { return false; }
    // The image the checks read, from the record's (one panel pads it to the quadro's length).
    virtual std::string ImmagineControlli(std::string immagine) const { return immagine; }
    // The grids attached to the record, let go at the end of the panel.
    virtual std::vector<suite::ui::KelSpread*> Griglie() const { return {}; }

    DescrittoreQuadro* m_oQuadro = nullptr;
    suite::ui::SectionTitler* titolo_ = nullptr;
    std::map<int, suite::ui::KelCheck*> check_;
    std::unique_ptr<Pds> m_oPds;
    std::shared_ptr<::Record> m_oRecord;
    std::shared_ptr<Cdisattivazione> m_oDisattivazione;
    std::unique_ptr<AiutoPannello> m_oHelp;
    std::string m_sBufferLetto;
    long statoRecord_ = -1;
    std::string applicazione_;
    EventiRecordPannello eventi_;
};

// The cell's own help topic is the grid's while the cell (of `macro`; none when empty) has the
// focus.
void AiutoDellaCella(suite::ui::KelSpread& griglia, const QString& macro);

// ---- the revalued-shareholdings sub-panel ------------------------------------------------------------
class ucRedqrt01 : public SottoPannelloRT {
public:
    ucRedqrt01();
    std::string NomeClasse() const override { return "ucRedqrt01"; }

    void InitUSC() override;
    void DopoCancellazioneConChiave(const std::string& bufferCancellato, const std::string& chiave) override;

    suite::ui::KelSpread* Griglia() const { return griglia_; }
    suite::ui::KelSpread* GrigliaF24(int i) const { return i == 0 ? f24_0_ : f24_1_; }
    suite::ui::KelSpread* GrigliaRivalutazione() const { return rival_; }
    QLabel* Etichetta(int i) const { return i == 0 ? lbl0_ : lbl1_; }

    // ---- instalments and totals ----
    void sbCalcolaRateRiga(int r, ::Record& R) { CalcolaRate(r, R); }
    void sbAzzeraRateRiga(::Record& R) { AzzeraRate(R); }
    bool fnCalcolaTotaliF24(bool includiPannello);
    bool fnScriviProspettoRate();
    bool fnCancellaProspettoRate();
    void sbDisattivaDelegaRT();
    void sbRiportoAnnoPrecedente();
    void sbAbilitaCampi() override;

private:
    bool VerboProprio(const std::string& verbo) override;
    std::vector<suite::ui::KelSpread*> Griglie() const override { return {griglia_, f24_0_, rival_, f24_1_}; }
    void DopoLettura() override {
        sbDopoLettura();
        RinfrescaF24();
    }
    void CostruisciForm();
    void sbCollegaControlli(bool collega) override;
    void sbImpostaChiave();
    void InizializzaRecord() override { sbImpostaChiave(); }
    void ArchivioAperto(int handle) override;
    void sbDopoLettura();
    bool DopoScrittura() override;
    void DopoCambioCella() override;
    void sbAllineaIntestazioni();
    void RinfrescaF24();
    bool In740() const;
    std::string Cella(::Record& R, const char* codice, int r) const;

    double totaleLetto2_ = 0, totaleLetto21_ = 0, totaleLetto1R_ = 0;
    std::vector<QLabel*> intestazioni_;
    suite::ui::KelSpread* griglia_ = nullptr;
    suite::ui::KelSpread* f24_0_ = nullptr;
    suite::ui::KelSpread* f24_1_ = nullptr;
    suite::ui::KelSpread* rival_ = nullptr;
    QWidget* display0_ = nullptr;
    QWidget* display1_ = nullptr;
    QLabel* lbl0_ = nullptr;
    QLabel* lbl1_ = nullptr;
    QLabel* titoloRighe_ = nullptr;
};

// The window property the suite's controls read for a dialog's background.
inline constexpr const char* ProprietaSfondoRT = "BKCOLOR";
// The dialog made the child application's window (nothing without a child application).
void RegistraFinestraRT(const std::shared_ptr<::ChildApp>& c, QWidget* w);

// ---- "Prospetto rate" ------------------------------------------------------------------------------
class frmProspRateRT : public QDialog {
public:
    explicit frmProspRateRT(QWidget* parent = nullptr);
    ~frmProspRateRT() override;
    void ChildApp(std::shared_ptr<::ChildApp> c) { childApp_ = std::move(c); }
    void Record(std::shared_ptr<::Record> r);
    std::shared_ptr<::Record> Record() const { return record_; }
    suite::ui::KelSpread* KelSpread1() const { return griglia_; }
    QPushButton* CmdAnnulla() const { return chiudi_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void done(int r) override;

private:
    // The load steps: registration with ChildApp, the bold setting, palette, BKCOLOR, colours.
    void Carica();

    std::shared_ptr<::ChildApp> childApp_;
    std::shared_ptr<::Record> record_;
    suite::ui::KelSpread* griglia_;
    QPushButton* chiudi_;
    bool caricato_ = false;
};

// ---- the prospect dialogs of losses carried from earlier years ----------------------------------
// The frame the five dialogs share: grids bound to the RT main record (RecordMan); which cells
// are open, what follows a change, the check on OK and the recomputation are the RT library's.
// The dialog edits the opener's live record; OK keeps the changes once the check accepts them,
// every other close (Annulla, Escape, the close box) puts back the buffer of the opening.
class frmProspRTBase : public QDialog, public ProspettoRT {
public:
    struct Impostazioni {
        QString caption;       // before the opener's ProspCaption
        int larghezza = 0, altezza = 0;
        int caso = 0;          // KelCase of every input cell
        bool contesto = false;     // sbSettaAmbienteRT on opening
        bool ricalcolo = false;    // WsbCalcoliQuadroRT on opening
        bool soloInput = false;    // the enable pass takes only input and check cells
        bool validazione = true;   // OK first commits the focused control
        ModQuadroRT::Prospetto controllo = ModQuadroRT::Prospetto::I;
    };
    frmProspRTBase(Impostazioni imp, QWidget* parent = nullptr);
    ~frmProspRTBase() override;

    void MostraModale() override;
    suite::ui::KelSpread* KelSpread(int i) const {
        return i >= 0 && i < static_cast<int>(griglie_.size()) ? griglie_[static_cast<std::size_t>(i)] : nullptr;
    }
    int NumeroGriglie() const { return static_cast<int>(griglie_.size()); }
    QPushButton* CmdOk() const { return ok_; }
    QPushButton* CmdAnnulla() const { return annulla_; }
    const std::string& BufferIniziale() const { return m_sBufferIniziale; }
    bool Ripristina() const { return m_bRipristina; }
    // The steps of the frame, public for the opener's tests.
    virtual void sbAbilitaCampi();
    virtual bool DopoCambio(const std::string& macro, int caso);
    void Conferma();

protected:
    // Lays a grid: rows of (kind, field or text) cells; "in" cells are amount inputs with the
    // dialog's case, "shown" display cells, "-" empty cells, anything else a static text.
    suite::ui::KelSpread* NuovaGriglia(QWidget* padre, const std::vector<std::vector<std::string>>& righe,
                                       const std::vector<int>& larghezze);
    // The caption labels over a grid's columns 2.. (tag "@HEADER").
    QWidget* Intestazioni(QWidget* padre, const std::vector<QString>& titoli, const std::vector<int>& larghezze);
    QHBoxLayout* Pulsanti();
    virtual void Apertura();
    virtual void Chiusura();
    virtual void sbCollegaControlli(bool collega);
    virtual int32_t Abilitazione(int32_t campo, int32_t caso);
    virtual bool ControlloOk();
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void done(int r) override;
    int InizioCampo(const std::string& macro) const;
    std::string CopiaMan() const;
    void ScriviMan(const std::string& b);
    // The opening's first steps: the window handed to the context and the model's colours; the
    // background colour chosen.
    std::int32_t ApriFinestra();
    // The opening's last steps: the cancel button marked, the colours laid, the grids refreshed
    // and every close but OK set to put the opening's buffer back.
    void MostraFinestra(std::int32_t sfondo);
    // The enable pass over the cells with a field of every grid's columns 2..: `abilita` sets a
    // cell and tells whether it leaves the grid open; a grid with none open is disabled.
    void AbilitaGriglie(const std::function<bool(suite::ui::KelCellaGriglia&)>& abilita);
    // The main record as it was at the opening.
    void RipristinaMan();
    // The grids let go, each on its own.
    void StaccaGriglie();

    Impostazioni imp_;
    std::vector<suite::ui::KelSpread*> griglie_;
    std::vector<suite::ui::KelControlloBase*> controlli_;
    QPushButton* ok_ = nullptr;
    QPushButton* annulla_ = nullptr;
    std::string m_sBufferIniziale;
    bool m_bChangedIniziale = false;
    bool m_bRipristina = false;
    bool aperto_ = false;
};

// RT4 (section I) and RT24 (section II-A): three grids each under its caption labels.
class frmProspRT_I : public frmProspRTBase {
public:
    explicit frmProspRT_I(QWidget* parent = nullptr);
};
class frmProspRT_IIA : public frmProspRTBase {
public:
    explicit frmProspRT_IIA(QWidget* parent = nullptr);
};
// RT86 (section IV) and the losses certified by intermediaries: one grid with its header row.
class frmProspRT_IV : public frmProspRTBase {
public:
    explicit frmProspRT_IV(QWidget* parent = nullptr);
};
class frmProspIntermediari : public frmProspRTBase {
public:
    explicit frmProspIntermediari(QWidget* parent = nullptr);
};

// RT64 (section III): the element record (RecordMul) and the main record together, one joint
// buffer of 6144 through KelRd6Mul03W32; the per-year amounts go from the element into the main
// record on opening and back on OK, which also sets the element's QTRT14B.
class frmProspRT_III : public frmProspRTBase {
public:
    explicit frmProspRT_III(QWidget* parent = nullptr);
    std::shared_ptr<::Record> RecordMul;
    suite::ui::KelCheck* KelCheck(int i) const { return i == 0 ? check_ : nullptr; }
    const std::string& BufferInizialeMul() const { return m_sBufferInizialeMul; }
    bool DopoCambio(const std::string& macro, int caso) override;
    void sbAbilitaCampi() override;

protected:
    void Apertura() override;
    void Chiusura() override;
    void sbCollegaControlli(bool collega) override;
    bool ControlloOk() override;

private:
    std::string Congiunto() const;
    void Dividi(const std::string& b);
    void sbCopiaProspettoInRecordMan();
    void sbCopiaProspettoInRecordMul();
    suite::ui::KelCheck* check_ = nullptr;
    std::string m_sBufferInizialeMul;
    bool m_bChangedInizialeMul = false;
};
// The one RT64 dialog of the library, made on first use.
frmProspRT_III& IstanzaProspettoRT_III();

// ---- section III (rows RT61-RT69) ----------------------------------------------------------------------
class ucRedqrt04 : public SottoPannelloRT {
public:
    ucRedqrt04();
    std::string NomeClasse() const override { return "ucRedqrt04"; }

    void InitUSC() override;
    void DopoCancellazioneConChiave(const std::string& bufferCancellato, const std::string& chiave) override;

    suite::ui::KelInput* KelInput(int rigo) const;
    suite::ui::KelControlloBase* ControlloDi(const std::string& macro) const;
    QPushButton* cmdProspetti() const { return prosp_; }
    void sbAbilitaCampi() override;
    // The tool tip of a control: the text the event brought, or RT62's own.
    QString TestoToolTip(int indice, const QString& testo) const;
    void ApriProspetto();

private:
    void DopoLettura() override { sbCalcoliIngresso(); }
    // The field calls of this panel carry the element padded to 4196 characters.
    std::size_t LunghezzaChiamate() const override { return 4196; }
    void CostruisciForm();
    void sbCollegaControlli(bool collega) override;
    void sbInizializzaRecord();
    void InizializzaRecord() override { sbInizializzaRecord(); }
    void sbDescrizioneAliquota();
    void sbCalcoliIngresso();
    std::string Congiunto() const;
    void Dividi(const std::string& b);

    std::vector<suite::ui::KelControlloBase*> controlli_;
    std::map<int, suite::ui::KelInput*> input_;
    suite::ui::KelCheck* stampato_ = nullptr;
    suite::ui::KelCombo* aliquota_ = nullptr;
    QPushButton* prosp_ = nullptr;
};

// ---- crypto-assets valued at their normal value (rows RT107-RT108) -------------------------------------
class ucRedqrt03 : public SottoPannelloRT {
public:
    ucRedqrt03();
    std::string NomeClasse() const override { return "ucRedqrt03"; }

    void InitUSC() override;
    void DopoCancellazioneConChiave(const std::string& bufferCancellato, const std::string& chiave) override;

    suite::ui::KelSpread* Griglia() const { return griglia_; }
    suite::ui::KelSpread* GrigliaF24(int i) const { return i == 0 ? f24_ : f24Enc_; }
    suite::ui::KelInput* KelInput(int i) const { return i == 0 ? tributo_ : nullptr; }
    double TotaleLetto() const { return totaleLetto1_; }

    void sbCalcolaRate(int r, ::Record& R) { CalcolaRate(r, R); }
    void sbAzzeraRate(::Record& R) { AzzeraRate(R); }
    bool fnCalcolaTotaliRate(bool bConRigheProprie);
    // With soloTotali the stored record keeps its tax code and extension (after a deletion).
    bool fnScriviProspetto(bool soloTotali = false);
    bool fnCancellaProspetto();
    void sbDisattivaDelegheRate();
    bool fnTributoVersatoInF24();
    void sbAbilitaCampi() override;
    void ListaTributi();
    // The row's "Prospetto rate", then the focus to the next control.
    void ApriProspettoRate(int r) override;

private:
    std::string ImmagineControlli(std::string immagine) const override;
    std::vector<suite::ui::KelSpread*> Griglie() const override { return {griglia_, f24_, f24Enc_}; }
    void DopoLettura() override;
    void CostruisciForm();
    void sbCollegaControlli(bool collega) override;
    void sbInizializzaRecord();
    void InizializzaRecord() override { sbInizializzaRecord(); }
    void sbCalcoliIngresso();
    bool DopoScrittura() override;
    void DopoCampoAccettato(const std::string& macro) override;
    void DopoCambioCella() override;
    void sbAllineaIntestazioni();
    bool In740() const;

    double totaleLetto1_ = 0;
    std::vector<QLabel*> intestazioni_;
    suite::ui::KelInput* tributo_ = nullptr;
    suite::ui::KelSpread* griglia_ = nullptr;
    suite::ui::KelSpread* f24_ = nullptr;
    suite::ui::KelSpread* f24Enc_ = nullptr;
    QLabel* label1_ = nullptr;
};

// Registers the RT panels under their ProgIDs and quadro keys ("760_RT", "760_RT1", "760_RT4",
// "760_RT3") and the prospect dialogs of the main panel's buttons.
void RegistraPannelliRT();

}  // namespace PANNELLI_NS
