#pragma once
#include <QString>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ret/motore.h"
#include "scelta.h"

class QLineEdit;
class QLabel;
class QPushButton;
class QTabWidget;

// The form engine's window: a hook-driven quadro (RP, RN, RS and the like) opens as a generic
// form over its record layout, and the window drives the form-engine harness (ret/motore.h),
// which calls the computation library's hooks in the engines' order:
//
//   open       MotoreForm::Apri (SettaAmbiente, Ingresso); the fields are shown from the buffer;
//   entering   before the user enters a field the window asks AbilitaCampo (offset, case code);
//              a disabled field turns read-only and the focus moves on;
//   leaving    a field whose text changed is stored (ImmettiCampo: AbilitaCampo, the value,
//              DopoCampo); the hooks may have changed other fields, so the whole form is shown
//              again from the buffer. A refusal keeps the user on the field;
//   F10        Registra: the message log opened afresh, PrimaRegistrazione, the log shown and
//              judged (a blocking message stops the save), Registrazione; saved, the quadro's
//              compiled state is derived again from its archive, "DOSCROLL" is written into the
//              setting LastQuadroExitState (section "Settings" of the active application), as the
//              panels write it, and the window closes;
//   Cancella   after the user confirms, Cancellazione; the form then holds a new blank record;
//   Esc/close  unsaved changes are offered for saving first; then Chiusura.
//
// The case code of each field comes from the quadro's form description (below); a quadro
// without a description shows every field of its layout after the key with case code 0.
//
// Form descriptions (data/forms/<quadro key>.frm, UTF-8 text; '#' starts a comment line; blank
// lines are ignored; keywords in any letter case):
//   FORM <quadro key>              first statement; the key the file describes
//   TITOLO <text>                  window title (default: the quadro's description)
//   LUNGHEZZA <n>                  record buffer length the engine asks for (default: the
//                                  layout's and the archive record's, whichever is longer)
//   PAGINA <text>                  the fields that follow go on a page of that name
//   CAMPO <field> <case code> [<label>]
//                                  a field of the quadro's first layout, its case code (an
//                                  integer) and the label shown (default: the field's name)
//   TESTO <text>                   a line of text between the fields
// Faults (unknown keyword, missing or bad number, a field twice, a key that is not the file's
// quadro, a field the layout lacks) refuse the description with "riga <n>: <what is wrong>".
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
};

struct DescrizioneForm {
    std::string quadro;
    QString titolo;
    int lunghezza = 0;
    std::vector<CampoForm> campi;
};

// Reads a description's text (the layout is checked later, at the window's open).
std::optional<DescrizioneForm> LeggiDescrizioneForm(std::string_view testo, std::string& errore);
void ImpostaCartellaForm(const std::filesystem::path& cartella);
// The file of the quadro's description; std::nullopt when there is none.
std::optional<std::filesystem::path> TrovaDescrizioneForm(const std::string& quadro);

// The hook tables of the computation libraries, by quadro key; the libraries' bindings register
// theirs at start-up.
void RegistraHookQuadro(const std::string& quadro, const TabellaHook& hook);
const TabellaHook* HookQuadro(const std::string& quadro);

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
    // Types `testo` into the field's editor and leaves it, as the user does. The outcome of the
    // store (Accettato when the text did not change).
    EsitoCampo Digita(const std::string& campo, const QString& testo);
    // Enters the field as the focus does: False when the engine keeps it closed.
    bool Entra(const std::string& campo);
    EsitoRegistrazione Salva();
    bool CancellaRecord();
    // Asks about unsaved changes, then closes the quadro. False when the user chose to stay.
    bool ChiudiQuadro();
    bool Modificato() const { return modificato_; }
    // The field's text as the form shows it.
    QString TestoMostrato(const std::string& campo) const;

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
        QString mostrato;  // what the editor showed after the last refresh
    };
    void Costruisci();
    void MostraValori();
    QString Mostra(const Voce& v) const;
    EsitoCampo Lascia(Voce& v);
    void SegnaRegistrato();
    Voce* VocePer(const std::string& campo);
    Voce* VocePer(QObject* editor);

    MotoreForm motore_;
    DescrizioneForm descr_;
    std::vector<Voce> voci_;
    std::string errore_;
    bool modificato_ = false;
    bool chiudendo_ = false;
    bool dentro_ = false;  // re-entrance guard while a hook runs
    QTabWidget* pagine_ = nullptr;
    QLabel* stato_ = nullptr;
    QLabel* titolo_ = nullptr;
};

// The quadro host face for the hook-driven quadri: quadri with a registered hook table open as
// a FinestraMotore; every other quadro goes to `altro` (the panels' host). Each window opened
// here tells the chooser when it closes.
class OspiteFormMotore : public IOspiteQuadri {
public:
    OspiteFormMotore(SceltaQuadri* scelta, QWidget* genitore, IOspiteQuadri* altro = nullptr)
        : scelta_(scelta), genitore_(genitore), altro_(altro) {}
    std::string ClasseQuadro(const DescrittoreQuadro& quadro) override;
    std::int32_t ApriQuadro(const std::string& chiave, const std::string& classe, std::int16_t Modo,
                            Variante& Parametri) override;
    FinestraMotore* Finestra(std::int32_t hwnd) const;
    // The class name under which a hook-driven quadro is launched.
    static std::string Classe(const std::string& chiave) { return "FormMotore." + chiave; }

private:
    SceltaQuadri* scelta_;
    QWidget* genitore_;
    IOspiteQuadri* altro_;
    std::map<std::int32_t, QPointer<FinestraMotore>> finestre_;
    std::int32_t prossimo_ = 0x7000;
};

}  // namespace suite::ui
