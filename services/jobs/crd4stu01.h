#pragma once
// The office customisation of the individual-return procedure: the window frmRd4stu01
// ("Personalizzazione Redditi PF") over the office record (descriptor "rd4stu01") and its plug-in
// cRd4stu01, which hands every IMainGest member to the suite's generic window manager. The window
// binds its controls to the record but never writes or deletes it itself: the step after a read,
// the defaults of a new record, the rules after a field, writing and deleting are the suite's
// (KelRd4ser02W32); after a write or a delete the open return reloads the office data.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"
#include "com/finestra_modulo.h"
#include "com/gestore_finestra.h"
#include "com/interfacce.h"
#include "com/stato_record.h"
#include "com/stdtoolbar.h"
#include "records/records.h"
#include "services/jobs/cornice.h"

class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QStatusBar;

namespace suite::ui {
class KelCheck;
class KelCombo;
class KelControlloBase;
class KelDisplay;
class KelInput;
}  // namespace suite::ui

namespace lavori {

inline constexpr const char* TitoloStudio = "Personalizzazione Redditi PF";
inline constexpr const char* DescrittoreStudio = "rd4stu01";
// The office record of the income returns (the dictionary's "Studio" line: key "redd").
inline constexpr const char* ChiaveStudio = "redd";

// The settings of an input control: field, caption, required, case number, help.
struct ImpostazioniControllo {
    suite::ui::KelControlloBase* controllo = nullptr;
    std::string tipo;  // "KelInput", "KelDisplay", "KelCheck", "KelCombo"
    std::string macro;
    std::string didascalia;
    bool obbligatorio = false;
    int caso = 0;
    int help = 0;
};

class frmRd4stu01 : public QWidget, public FinestraModulo {
    Q_OBJECT
public:
    frmRd4stu01();
    ~frmRd4stu01() override;
    std::string NomeClasse() const override { return "frmRd4stu01"; }

    // ---- IMainForm (ByLink, Buffer and Flags: FinestraModulo) ----
    bool Execute(const std::string& sAzione) override;
    void Show(std::int16_t& Mode, Variante& Param) override;
    std::string Caption() override { return windowTitle().toStdString(); }
    bool Cancel() override { return true; }

    bool RetAsTab() const { return retAsTab_; }
    void RetAsTab(bool v) { retAsTab_ = v; }
    void ClsChildApp(std::shared_ptr<::ChildApp> c) { childApp_ = std::move(c); }
    void Dichiarazione(::Dichiarazione* d) { dichiarazione_ = d; }
    // The after-field handling of one control (1: the library keeps the focus on it).
    int sbdopocase(suite::ui::KelControlloBase* ctrl);
    void sbPrimoCase();
    // F5 on the office code: the office list; the chosen office's code, tax code and name.
    void sbListaStudi();

    // The suite's list view ("uniuniv0"): 0 with the chosen row in the buffer. Tests install a
    // double; an empty function restores the view library's list.
    using ListaStudi = std::function<int(const std::string& vista, std::string& buffer)>;
    static void ImpostaListaStudi(ListaStudi l);

    Evento<std::int16_t&, std::int16_t&> KeyUpForm;
    Evento<std::int16_t&, std::int16_t&> KeyDownForm;
    Evento<std::shared_ptr<StdToolBar>&> StdTbChange;

    // For the plug-in and the tests.
    bool Caricata() const { return caricata_; }
    int Stato() const { return stato_; }
    QString TestoStato() const;
    const std::shared_ptr<::Record>& RecordStudio() const { return m_oRecord; }
    const std::shared_ptr<StdToolBar>& BarraPulsanti() const { return m_oStdToolBar; }
    suite::ui::KelControlloBase* Controllo(const std::string& campo) const;
    const std::vector<ImpostazioniControllo>& Controlli() const { return controlli_; }
    // Lets the frame's MDI window go (the plug-in deletes the window).
    void LasciaSottofinestra();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Costruisci();
    bool Carica();
    bool fnCaricaDescrittore();
    void sbNuovoRecord();
    void Attivazione();
    void sbPrimaLettura();
    void sbImpostaStato(int stato);
    bool fnSalva();
    bool fnCancella();
    bool fnControllaObbligatori();
    void Aggiorna();
    void Scarica();
    void PassaBuffer(const std::function<void(std::string&)>& chiamata);

    std::vector<ImpostazioniControllo> controlli_;
    QStatusBar* sbChild_ = nullptr;
    QLabel* pannelloInfo_ = nullptr;
    QLabel* pannelloStato_ = nullptr;
    QLineEdit* txtFittizio_ = nullptr;

    std::unique_ptr<Pds> pds_;
    std::shared_ptr<::Record> m_oRecord;
    std::shared_ptr<StdToolBar> m_oStdToolBar;
    std::shared_ptr<::ChildApp> childApp_;
    ::Dichiarazione* dichiarazione_ = nullptr;
    int stato_ = stato_record::Inserimento;
    bool retAsTab_ = true, caricata_ = false, primaAttivazione_ = true, chiusura_ = false;
    std::string titolo_;
    QPointer<QMdiSubWindow> sottofinestra_;
};

class cRd4stu01 : public ModuloSuGestore {
public:
    cRd4stu01();
    ~cRd4stu01() override;
    std::string NomeClasse() const override { return "cRd4stu01"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string& sAction) override { return gestore_->Execute(sAction); }
    std::shared_ptr<IMainForm> frmGestione() override { return viva_ ? gestore_->frmGestione() : nullptr; }
    using ModuloSuGestore::frmGestione;
    void Contenitore(std::shared_ptr<IAppContainer> c) override;
    bool IsActive() override { return contesto_ && ContestoLavoro::FinestraFiglia("KelRd4Ser02lib.cRd4stu01"); }
    bool RequireSelection() override { return false; }

    const std::shared_ptr<frmRd4stu01>& Finestra() const { return finestra_; }

private:
    std::shared_ptr<frmRd4stu01> finestra_;
    QPointer<frmRd4stu01> viva_;
    std::shared_ptr<IAppContainer> contenitore_;
    ::Dichiarazione* dichiarazione_ = nullptr;
    std::unique_ptr<ContestoLavoro> contesto_;
};

}  // namespace lavori
