#pragma once
// The windows of the precompiled ISA data: the acquired-data list (frmDeleteIdf), the bulk
// import of a folder of the Agency's files (frmPrecompMassivi, opened by the plug-in
// cGestPrecompilati from the menu) and the import into the sheet open in the ISA sheet window
// (frmPrecompilati). Sizes given in twips are the windows' (15 to a pixel).
#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/finestra_modulo.h"
#include "com/gestore_finestra.h"
#include "com/interfacce.h"
#include "isa/precompiled/precompilati.h"
#include "ret/childapp.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class cSchedaISA;

namespace isa {

// The element codes of the precompiled data and their descriptions: "PCCod.txt" in the ISA work
// folder of the year, lines "code|description" (CP1252, CR LF). A missing file, a line without
// "|" or a code listed twice is refused with the reason.
class CodiciPrecompilati {
public:
    static std::optional<CodiciPrecompilati> Carica(const std::string& file, std::string& errore);
    static std::string FilePredefinito();  // <program folder>/WSTU/<tax year>/PCCod.txt
    // The description of the code, empty when it is not listed.
    std::string Descrizione(const std::string& codice) const;

private:
    std::vector<std::pair<std::string, std::string>> voci_;
};

// The folder browser of the two import windows; answers the chosen folder, nothing when
// cancelled. Tests install their own.
using SceltaCartella = std::function<std::optional<std::string>(QWidget* owner, const std::string& titolo,
                                                                const std::string& iniziale)>;
void InstallaSceltaCartella(SceltaCartella s);
std::optional<std::string> ScegliCartellaDa(QWidget* owner, const std::string& titolo, const std::string& iniziale);

// The folder a window opens on: the stored one when it exists, else the user's home folder.
std::string CartellaIniziale(const std::string& memorizzata);

// ---- acquired data ---------------------------------------------------------------------------

class frmDeleteIdf : public QDialog {
public:
    explicit frmDeleteIdf(QWidget* parent = nullptr);

    // A line of the list: tax code in 21 characters, the name in 50, the register code.
    static std::string RigaLista(const DichiarantePrecompilato& d, std::int16_t codice);

    void sbCaricaLista();
    void lstPrecompilati_Click();
    void Seleziona(bool tutti);
    void cmdDelete_Click();
    void cmdListaAcquisiti_Click();

    QListWidget* lstPrecompilati = nullptr;
    QPushButton* cmdSel = nullptr;
    QPushButton* cmdDesel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdChiudi = nullptr;
    QPushButton* cmdListaAcquisiti = nullptr;
};

// ---- bulk import -----------------------------------------------------------------------------

class FinestraPrecompMassivi;

// The bulk window's IMainForm face; the window itself is made on first use.
class frmPrecompMassivi : public FinestraModulo {
public:
    frmPrecompMassivi();
    ~frmPrecompMassivi() override;
    std::string NomeClasse() const override { return "frmPrecompMassivi"; }

    bool Execute(const std::string&) override { return true; }
    // Loads the window (a code list that cannot be read ends here with Errore) and shows it;
    // Mode 1 returns when it has closed.
    void Show(std::int16_t& Mode, Variante& Param) override;
    std::string Caption() override;
    bool Cancel() override { return false; }

    // The window, loaded on first use.
    FinestraPrecompMassivi& Finestra();
    bool Caricata() const { return finestra_ != nullptr; }

private:
    std::unique_ptr<FinestraPrecompMassivi> finestra_;
};

class FinestraPrecompMassivi : public QDialog {
public:
    // Reads the code list (Errore when it cannot), the folder setting, and lists the folder.
    FinestraPrecompMassivi();
    ~FinestraPrecompMassivi() override;

    static constexpr const char* Titolo = "Importazione precompilati ISA";
    // The text of a declarant's node.
    static std::string TestoNodo(const DichiarantePrecompilato& d, bool acquisito);

    void ElencaCartella();
    void LeggiFile(int riga);
    void RicostruisciAlbero(const std::string& filtro);
    void SelezionaDichiarante(QTreeWidgetItem* nodo);
    void MostraScheda(int scheda);
    void ScegliCartella();
    void ImportaDati();
    void GestioneAcquisiti();
    void SelezionaFile(bool tutti);
    void Stampa();

    const std::string& Cartella() const { return cartella_; }
    cPrecompilatoFile* FileCorrente() const { return file_.get(); }
    std::shared_ptr<DichiarantePrecompilato> DichiaranteSelezionato() const;

    QListWidget* lstfile = nullptr;
    QTreeWidget* TV = nullptr;
    QLineEdit* txtFilter = nullptr;
    QLabel* lblFolder = nullptr;
    QLabel* lblConta = nullptr;
    QWidget* picScheda = nullptr;
    QLabel* btnPrecomp[4] = {};
    QLabel* lblISA = nullptr;
    QLabel* lblCodFis = nullptr;
    QLabel* lblAnno = nullptr;
    QLabel* lblTipo = nullptr;
    QTableWidget* Griglia = nullptr;
    QPushButton* cmdCartella = nullptr;
    QPushButton* cmdSel = nullptr;
    QPushButton* cmdDesel = nullptr;
    QPushButton* cmdChiudi = nullptr;
    QPushButton* cmdStampa = nullptr;
    QPushButton* cmdImporta = nullptr;
    QPushButton* cmdGestione = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::string PercorsoFile(const std::string& nome) const;
    CodiciPrecompilati codici_;
    std::string cartella_;
    std::unique_ptr<cPrecompilatoFile> file_;
    std::string tag_[4];
    ChildApp contesto_;
};

// The plug-in of the bulk import (KelRedISA23Lib.cGestPrecompilati): always modal, no declarant
// needed; active while its window is loaded.
class cGestPrecompilati : public ModuloSuGestore {
public:
    cGestPrecompilati();
    std::string NomeClasse() const override { return "cGestPrecompilati"; }

    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string& sAction) override { return gestore_->Execute(sAction); }
    std::shared_ptr<IMainForm> frmGestione() override { return gestore_->frmGestione(); }
    using ModuloSuGestore::frmGestione;
    void Contenitore(std::shared_ptr<IAppContainer> c) override { contenitore_ = std::move(c); }
    bool IsActive() override;
    bool RequireSelection() override { return false; }

    static std::string ProgId();

private:
    std::shared_ptr<frmPrecompMassivi> finestra_;
    std::shared_ptr<IAppContainer> contenitore_;
};

// ---- the sheet's import ----------------------------------------------------------------------

class frmPrecompilati : public QDialog {
public:
    // Reads the code list (refused with a message: the window then lists files but describes
    // no code) and the folder setting.
    explicit frmPrecompilati(QWidget* parent = nullptr);
    ~frmPrecompilati() override;

    // The open sheet: the caption and the tax code searched in the files.
    void schedaisa(cSchedaISA* s);
    const std::string& CodiceCercato() const { return cercato_; }

    void ClickFile(int riga);
    void sbMostraPrecompilato(const std::string& codice);
    std::string fnDescrizioneDaLayout(const std::string& chiave) const;
    void ImportaDati();
    void ScegliCartella();
    void Stampa();

    const std::string& Cartella() const { return cartella_; }
    std::shared_ptr<SchedaPrecompilata> SchedaMostrata() const { return mostrata_; }

    QLabel* lblFolder = nullptr;
    QListWidget* FileList = nullptr;
    QWidget* picScheda = nullptr;
    QLabel* btnPrecomp[2] = {};
    QLabel* lblISA = nullptr;
    QLabel* lblCodFis = nullptr;
    QLabel* lblAnnoContabile = nullptr;
    QLabel* lblTipologia = nullptr;
    QLabel* lblNotFound = nullptr;
    QTableWidget* Griglia = nullptr;
    QPushButton* cmdCartella = nullptr;
    QPushButton* cmdChiudi = nullptr;
    QPushButton* cmdStampa = nullptr;
    QPushButton* cmdImporta = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ElencaCartella();
    std::string NomeDichiarante() const;
    CodiciPrecompilati codici_;
    std::string cartella_;
    cSchedaISA* scheda_ = nullptr;
    std::string cercato_;
    std::unique_ptr<cPrecompilatoFile> file_;
    std::shared_ptr<DichiarantePrecompilato> dichiarante_;
    std::shared_ptr<SchedaPrecompilata> mostrata_;
};

// Installs the sheet window's face of the per-sheet import (the sheet window's menu opens it).
void InstallaFinestraPrecompilatiScheda();

}  // namespace isa
