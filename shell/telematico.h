#pragma once
#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class frmMdiDravonWindows;

// "Gestione Telematico": the telematic files sent for the open declarant, one tab per module,
// grouped by intermediary and sending folder; a double-click opens a file in one of the suite's
// telematic programs. It only reads. Folder names from the archive and names found in a zip are
// taken only as plain names, so that nothing outside the data root's TELE folder is reached.
class frmTelematico : public QDialog {
    Q_OBJECT
public:
    explicit frmTelematico(frmMdiDravonWindows* frame);
    ~frmTelematico() override;

    struct Riga {
        bool testata = false;
        std::string testo;  // heading rows
        std::string file, data, ora, tipo, correzione, cartella;
    };
    // Builds and fills the tabs (the load). False when the procedure has no telematic files
    // (the dialog is not shown).
    bool Form_Load();
    // The load, then the dialog modally.
    void Mostra();
    const std::vector<Riga>& Righe(int tab) const { return righe_[static_cast<std::size_t>(tab)]; }
    QTabWidget* SSTab1() const { return tab_; }
    QTableWidget* KelGrid1(int i) const { return griglie_[static_cast<std::size_t>(i)]; }
    // The double-click on a row (from 1).
    void KelGrid1_DblClick(int tab, int riga);

    // The names of a zip file's entries, through the suite's zip class "KelRd3Ser03lib.cUnzip"
    // (empty when it is no zip, cannot be read, or the class is not there).
    static std::vector<std::string> VociZip(const std::string& percorso);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void sbImpostaGrigliaTelematico(int tab);
    void sbCaricaFileTelematici(int tab);
    int fnAggiungiRigaFile(int tab, const std::string& nome, const std::string& data, const std::string& ora,
                           const std::string& tipo, const std::string& correzione, const std::string& cartella);
    void sbAggiungiTestataIntermediario(int tab, long codice, const std::string& cognome, const std::string& nome,
                                        const std::string& cartella);

    frmMdiDravonWindows* frame_;
    std::string cf_, prefisso_, fornitura_, ordine_;
    int primoAnno_ = 0, ultimoAnno_ = 0;
    std::array<std::vector<Riga>, 3> righe_;
    QTabWidget* tab_ = nullptr;
    std::array<QTableWidget*, 3> griglie_{};
    QPushButton* Command1 = nullptr;
    QLabel* Label1 = nullptr;
};
