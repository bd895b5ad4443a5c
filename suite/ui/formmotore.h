#pragma once
#include <QString>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ret/motore.h"
#include "scelta.h"

class QComboBox;
class QLineEdit;
class QToolButton;
class QLabel;
class QPushButton;
class QTabWidget;

// The form engine's window: a quadro of the suite's own (a hook-driven quadro such as RP, RN, RS,
// or a plain quadro without a computation library) opens as a generic form over its record
// layout, and the window drives the form-engine harness (ret/motore.h), which calls the
// computation library's hooks in the engines' order, or reads and writes the plain quadro's
// records itself:
//
//   open       MotoreForm::Apri (SettaAmbiente, Ingresso); the fields are shown from the buffer;
//   entering   before the user enters a field the window asks AbilitaCampo (offset, case code);
//              a disabled field turns read-only and the focus moves on; the fields of the key
//              (fixed bytes, the record's number) are shown read-only;
//   leaving    a field whose text changed is stored (ImmettiCampo: AbilitaCampo, the value,
//              DopoCampo); the hooks may have changed other fields, so the whole form is shown
//              again from the buffer. A refusal keeps the user on the field: a text the field
//              cannot hold (letters in an amount, a date that does not exist) is refused with its
//              message and the old value shown again; a value the after-field hook refused and
//              left as typed is not saved while the field shows it (F10 and the Yes of the
//              closing question name the field and go back to it);
//   F10        Registra: the message log opened afresh, PrimaRegistrazione, the log shown and
//              judged (a blocking message stops the save), Registrazione; saved, the quadro's
//              compiled state is derived again from its archive, "DOSCROLL" is written into the
//              setting LastQuadroExitState (section "Settings" of the active application), as the
//              panels write it, and the window closes. On a prospect record F10 saves it and goes
//              back to the main record;
//   Cancella   after the user confirms, Cancellazione; the form then holds a new blank record
//              (for a kind of several records, the record now at that place);
//   moving     the bar over the pages chooses the kind of record (the main record and the kinds
//              of the description's RECORD statements), moves between the records of a kind
//              numbered by a field and prepares a new one ("Nuovo"); unsaved changes are offered
//              for saving first;
//   rows       a kind with rows shows them on a page of their own, one line per row, with
//              "Aggiungi riga" and "Elimina riga";
//   companion  a quadro with a companion (RegistraCompagnoForm) shows its widget over the pages;
//              the companion hears of every record shown, stores its part after each save of
//              the main record (when it cannot, F10 leaves the window open on the saved record),
//              and its changes count as unsaved changes of the quadro;
//   Esc/close  unsaved changes are offered for saving first; then Chiusura. Esc on a prospect
//              goes back to the main record. Closing takes the MDI sub-window that holds the
//              window away with it.
//
// The case code of each field comes from the quadro's form description (below); a quadro
// without a description shows every field of its layout after the key with case code 0.
//
// Form descriptions (data/forms/<quadro key>.frm, UTF-8 text; '#' starts a comment line; blank
// lines are ignored; keywords in any letter case; data/forms/README.md explains them at length):
//   FORM <quadro key>              first statement; the key the file describes
//   TITOLO <text>                  window title (default: the quadro's description); before
//                                  the first RECORD
//   LUNGHEZZA <n>                  record buffer length the engine asks for (default: the
//                                  layout's and the archive record's, whichever is longer), of
//                                  the main record or, after a RECORD, of that kind
//   PAGINA <text>                  the fields that follow go on a page of that name
//   CAMPO <field> <case code> [<label>]
//                                  a field of the record's layout, its case code (an integer)
//                                  and the label shown (default: the field's name)
//   TESTO <text>                   a line of text between the fields
//   RIGO <label>                   a row of the model: the CAMPO statements that follow go on
//                                  one line after <label>, each under its own label, up to the
//                                  next statement that is not CAMPO
//   FINERIGO                       ends a RIGO
//   RECORD <name>                  a further kind of record of the quadro; the statements up to
//                                  the next RECORD describe it (before the first: the main record)
//   LAYOUT <n>                     the layout of the kind's records in the quadro's set
//   FISSI <offset>:<text> ...      the kind's fixed bytes, as the dictionary's Filtro ("@<n>" a
//                                  2-byte integer, "@ANNO", "@MESE", "0:<letter>")
//   NUMERO <field>                 the integer field that numbers the kind's several records
//   PROSPETTO <position>           (RECORD only) the kind's records are prospects of the main
//                                  record, worked through the prospect hooks with <position>
//   RIGHE <layout> <field> <first> <count> [<row>=<record>:<width> ...]
//                                  the kind's records carry rows of layout <layout>, numbered by
//                                  <field>; row n at <first> + (n - 1) x the row's length, their
//                                  count as a 2-byte integer at <count>; the row key copies the
//                                  record's bytes 0-16 and the <row>=<record>:<width> pieces
//   COLONNA <field> <case code> [<label>]
//                                  a field of the rows' layout, a column of the rows' table
// Faults (unknown keyword, missing or bad number, a field twice in one kind or table, a key that
// is not the file's quadro, a statement out of its place or repeated, a field or layout the set
// lacks) refuse the description with "riga <n>: <what is wrong>".
// Descriptions are looked for in the folder set with ImpostaCartellaForm, then
// "<data root>/moduli", then the descriptions shipped with the program.
namespace suite::ui {

struct CampoForm {
    std::string nome;
    int caso = 0;
    QString etichetta;
    QString pagina;
    int riga = 0;
    bool testo = false;  // a TESTO line: `etichetta` only
    int rigo = -1;       // the RIGO it sits on (index in RecordForm::righi); -1: a line of its own
    bool senzaEtichetta = false;  // a CAMPO that gives no label: its descriptor's, or its name
};

struct RigoForm {
    QString etichetta;
    int riga = 0;
};

// One kind of record: the main record (the first), then one per RECORD statement.
struct RecordForm {
    QString nome;  // empty for the main record
    int riga = 0;
    // Lines of the statements checked against the descriptor set at the open (0: not given).
    int rigaLayout = 0, rigaNumero = 0, rigaRighe = 0;
    TipoRecordForm tipo;
    std::vector<CampoForm> campi;  // CAMPO and TESTO in order
    std::vector<RigoForm> righi;
    std::vector<CampoForm> colonne;  // COLONNA
};

struct DescrizioneForm {
    std::string quadro;
    QString titolo;
    std::vector<RecordForm> record{RecordForm{}};
    RecordForm& Principale() { return record.front(); }
    const RecordForm& Principale() const { return record.front(); }
};

// Reads a description's text (the layouts are checked later, at the window's open).
std::optional<DescrizioneForm> LeggiDescrizioneForm(std::string_view testo, std::string& errore);
// Checks a description against the quadro's descriptor set (its first-record layout given): every
// kind's layout, fields, numbering field, rows layout and columns. False with "riga <n>: ..." in
// `errore`.
bool VerificaDescrizioneForm(const DescrizioneForm& d, const Descrittore& set, int layoutPrimo, std::string& errore);
// The labels a description leaves to the descriptor set: a CAMPO without a label of its own shows
// the label the descriptor gives its field (NOME), so that a field's meaning is written once; on a
// RIGO whose label begins with the same row code ("RP1 ..."), the code is left out of the column's.
void EtichetteDalDescrittore(DescrizioneForm& d, const Descrittore& set, int layoutPrimo);
void ImpostaCartellaForm(const std::filesystem::path& cartella);
// The file of the quadro's description; std::nullopt when there is none.
std::optional<std::filesystem::path> TrovaDescrizioneForm(const std::string& quadro);

// The hook tables of the computation libraries, by quadro key; the libraries' bindings register
// theirs at start-up.
void RegistraHookQuadro(const std::string& quadro, const TabellaHook& hook);
const TabellaHook* HookQuadro(const std::string& quadro);
// The table of the plain quadri: no hook at all, so the form engine reads and writes their
// records itself.
const TabellaHook& HookQuadroSemplice();

class FinestraMotore;

// What a quadro's form carries beside its records' fields and stores with the quadro (the ISA box
// of a business quadro and the sheet it links): made by quadro key when the window opens the
// quadro, its widget shown over the pages, dropped with the window.
class CompagnoForm {
public:
    virtual ~CompagnoForm() = default;
    // The widget over the pages; nullptr for none.
    virtual QWidget* Riquadro() = 0;
    // The form shows its record again: opened, moved to another record, a field stored.
    virtual void RecordMostrato() {}
    // Changes of its own that the quadro's save would store.
    virtual bool Modificato() const = 0;
    // Before the quadro's main record is saved: its checks, and the user's word on what they
    // found. False leaves everything unsaved (the window stays on the record as it is).
    virtual bool PrimaRegistrazione() { return true; }
    // The quadro's main record was saved: it stores its own part, saying what went wrong. False
    // (its part not stored) keeps the window open on the saved record.
    virtual bool DopoRegistrazione() = 0;
    // Said before the question about saving when it holds changes: what is lost without the save.
    virtual std::string AvvisoPerdita() const = 0;
};
using FabbricaCompagnoForm = std::function<std::unique_ptr<CompagnoForm>(FinestraMotore&)>;
// Registers the companion of the quadro key; an empty function removes it.
void RegistraCompagnoForm(const std::string& quadro, FabbricaCompagnoForm fabbrica);

class FinestraMotore : public QWidget {
    Q_OBJECT
public:
    explicit FinestraMotore(const TabellaHook& hook, QWidget* parent = nullptr);
    ~FinestraMotore() override;

    // Opens the quadro of the current return. False with a message shown (and Errore()) when
    // the engine cannot open it or its description is faulty.
    bool Apri(const std::string& quadro, std::string_view chiave = {});
    bool Aperta() const { return motore_.Aperto(); }
    const std::string& Errore() const { return errore_; }
    MotoreForm& Motore() { return motore_; }
    const DescrizioneForm& Descrizione() const { return descr_; }

    // What the user does, for the shell and the tests.
    QLineEdit* Editor(const std::string& campo) const;
    // The editor of a rows' column in row n (from 1).
    QLineEdit* EditorRiga(int n, const std::string& campo) const;
    // Types `testo` into the field's editor and leaves it, as the user does. The outcome of the
    // store (Accettato when the text did not change).
    EsitoCampo Digita(const std::string& campo, const QString& testo);
    EsitoCampo DigitaRiga(int n, const std::string& campo, const QString& testo);
    // Enters the field as the focus does: False when the engine keeps it closed.
    bool Entra(const std::string& campo);
    // F10: saves; the main record then closes the window, a prospect goes back to the main record.
    EsitoRegistrazione Salva();
    bool CancellaRecord();
    // Asks about unsaved changes, then closes the quadro. False when the user chose to stay.
    bool ChiudiQuadro();
    // Esc: from a prospect back to the main record, else ChiudiQuadro.
    bool Esci();
    // The chooser of kinds (index in Descrizione().record), moving between numbered records, a new
    // one. False when the user chose to stay on unsaved changes, or there is nowhere to go.
    bool ScegliTipo(int tipo);
    bool Successivo();
    bool Precedente();
    bool Nuovo();
    bool AggiungiRiga();
    bool EliminaRiga(int n);
    bool Modificato() const { return modificato_; }
    // The field's text as the form shows it.
    QString TestoMostrato(const std::string& campo) const;
    QString TestoMostratoRiga(int n, const std::string& campo) const;
    // What the record bar says ("Record 2 di 3", "Nuovo record").
    QString Posizione() const;
    QTabWidget* Pagine() const { return pagine_; }
    CompagnoForm* Compagno() const { return compagno_.get(); }
    // The container of the host that opened the window (the shell's), handed on to what the
    // quadro's companion opens; none when the host has none.
    const std::shared_ptr<IAppContainer>& Contenitore() const { return contenitore_; }
    void Contenitore(std::shared_ptr<IAppContainer> c) { contenitore_ = std::move(c); }

signals:
    // The quadro closed (after Chiusura); the host takes the window away.
    void Chiusa();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Voce {
        CampoForm def;
        const CampoDescrittore* campo = nullptr;
        QLineEdit* editor = nullptr;
        int riga = 0;        // the row of a rows' column (from 1); 0 for a field of the record
        bool chiave = false;  // part of the record's key: never written by the user
        QString mostrato;     // what the editor showed after the last refresh
    };
    const RecordForm& Corrente() const;
    void Costruisci();
    void CostruisciRighe();
    QLineEdit* NuovoEditor(Voce& v);
    void AggiornaBarra();
    void MostraValori();
    QString Mostra(const Voce& v) const;
    EsitoCampo Lascia(Voce& v);
    bool Entra(Voce& v);
    // Saves without leaving the record; the outcome.
    EsitoRegistrazione Registra();
    // Unsaved changes: asks, saves on Yes; False on Cancel or a save that failed.
    bool ConfermaUscita();
    bool Vai(int tipo, int numero, bool nuovo);
    void DopoSpostamento(int tipoPrima);
    void SegnaRegistrato();
    void Congeda();
    // Modified, or a companion with changes: the question about saving, with the companion's words.
    bool DaSalvare() const;
    std::string DomandaSalvataggio() const;
    Voce* VocePer(const std::string& campo, int riga = 0);
    Voce* VocePer(QObject* editor);
    void MostraPaginaDi(QWidget* w);
    // The typed text as the field would show it once stored.
    QString NormaleDigitato(const Voce& v, const QString& digitato) const;

    // The field whose value the hook refused and left as typed: not saved while it shows it.
    struct Rifiuto {
        std::string campo;
        int riga = 0;
        QString mostrato;
    };
    std::optional<Rifiuto> rifiuto_;

    MotoreForm motore_;
    std::unique_ptr<CompagnoForm> compagno_;
    std::shared_ptr<IAppContainer> contenitore_;
    bool compagnoNonSalvato_ = false;  // the last save stored the record but not the companion's part
    DescrizioneForm descr_;
    std::vector<Voce> voci_;
    std::string errore_;
    bool modificato_ = false;
    bool modificatoPrincipale_ = false;  // the main record held under a prospect
    bool chiudendo_ = false;
    bool dentro_ = false;  // re-entrance guard while a hook runs
    int tipoCostruito_ = -1;
    int righeCostruite_ = -1;
    QTabWidget* pagine_ = nullptr;
    QWidget* barra_ = nullptr;
    QComboBox* tipi_ = nullptr;
    QToolButton* precedente_ = nullptr;
    QToolButton* successivo_ = nullptr;
    QPushButton* nuovo_ = nullptr;
    QLabel* posizione_ = nullptr;
    QLabel* stato_ = nullptr;
    QLabel* titolo_ = nullptr;
};

// The quadro host face for the quadri of the form window: quadri with a registered hook table,
// and plain quadri (a record list with an archive of its own, its descriptor present, and no
// panel that `altro` opens), open as a FinestraMotore in an MDI sub-window of the area as large
// as the area; every other quadro goes to `altro` (the panels' host). Each window opened here
// tells the chooser when it closes, and its sub-window goes with it.
class OspiteFormMotore : public IOspiteQuadri {
public:
    OspiteFormMotore(SceltaQuadri* scelta, QWidget* genitore, IOspiteQuadri* altro = nullptr)
        : scelta_(scelta), genitore_(genitore), altro_(altro) {}
    std::string ClasseQuadro(const DescrittoreQuadro& quadro) override;
    std::int32_t ApriQuadro(const std::string& chiave, const std::string& classe, std::int16_t Modo,
                            Variante& Parametri) override;
    // The panels' host's container: the form windows get it as the panels do.
    std::shared_ptr<IAppContainer> Contenitore() const override { return altro_ ? altro_->Contenitore() : nullptr; }
    FinestraMotore* Finestra(std::int32_t hwnd) const;
    // The class name under which a quadro of the form window is launched.
    static std::string Classe(const std::string& chiave) { return "FormMotore." + chiave; }
    // Whether a quadro without hooks and without a panel is one the window works itself.
    static bool QuadroSemplice(const DescrittoreQuadro& quadro);

private:
    SceltaQuadri* scelta_;
    QWidget* genitore_;
    IOspiteQuadri* altro_;
    std::map<std::int32_t, QPointer<FinestraMotore>> finestre_;
    std::int32_t prossimo_ = 0x7000;
};

}  // namespace suite::ui
