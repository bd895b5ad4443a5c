#pragma once
#include <QElapsedTimer>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

// The file browser of the import: a folder list and a grid of the folder's files with a
// check-box column, from which the user checks several files. Its container vetoes each file
// listed (ValidateFoundFile) and each change of a check box (ValidateFileSelection).
//
// There is no drive box: the folder list shows the folders from the root down to the current one
// and the current one's subfolders; a click, a double click or Enter on one moves there and lists
// its files. Sizes given in
// twips are the panels' (15 to a pixel).
//
// Grid columns: 0 "Sel." (" " and the checked picture when checked, "" and the unchecked one
// when not), 1 "Nome File", 2 "Data" ("dd/mm/yyyy"), 3 "Ora" ("hh:mm:ss"), 4 the day number of the
// date (hidden, for sorting). A click on a row, or the space bar on the current row, toggles its
// check box; a click on the header of "Nome File" sorts by name, on "Data" by day number.
class FileBrowser : public QWidget {
    Q_OBJECT
public:
    explicit FileBrowser(QWidget* parent = nullptr);

    bool ShowTime() const { return showTime_; }
    void ShowTime(bool v);
    double DirListWidth() const { return dirListWidth_; }
    void DirListWidth(double twips);
    QString FileMask() const { return fileMask_; }
    void FileMask(const QString& maschera);
    // A text of 0 or 1 characters becomes empty; another moves the folder list there (and lists
    // it) when AllowPathSelection is True.
    QString SourcePath() const { return sourcePath_; }
    void SourcePath(const QString& percorso);
    bool AllowPathSelection() const { return allowPath_; }
    void AllowPathSelection(bool v);
    bool AllowFilterSelection() const { return allowFilter_; }
    void AllowFilterSelection(bool v);
    bool ShowCheck() const { return showCheck_; }
    void ShowCheck(bool v);

    // Entry 0 empty, then the full paths (SourcePath, "/", name) of the checked rows in grid
    // order; entry 0 only when ShowCheck is False.
    QStringList SelectedItems() const;
    // The same paths as the file system names them (entry 0 empty): a file name whose bytes are not
    // UTF-8 is shown as CP1252 text, which names no file, and is chosen here by its own bytes.
    std::vector<std::string> PercorsiScelti() const;
    // The path, in the file system's bytes, of the row named FileName: the row whose check box is
    // being toggled when it has that name, else the first of that name ("" when none).
    std::string PercorsoDi(const QString& FileName) const;
    // The first row of that name gets the check state; no event.
    void SelectItem(const QString& FileName, bool NewSelection);
    // Lists the folder again.
    void Refresh() { Elenca(); }
    bool IsEmpty() const;
    // Every row checked or unchecked; no event.
    void SelectDeselectAll(bool NewSelection);

    // For the container and the tests: the grid, the folder list.
    QTableWidget* Griglia() const { return grid_; }
    QListWidget* Cartelle() const { return dirBox_; }
    // Toggles the check box of a row as a click does (with ValidateFileSelection).
    void Commuta(int riga);

signals:
    void ValidateFoundFile(const QString& FileName, bool& Cancel);
    void ValidateFileSelection(const QString& FileName, bool& Cancel);
    void KeyDown(int KeyCode, int Shift, const QString& FileName);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Elenca();
    void MostraCartelle();
    void Disponi();
    void Colonne();
    void ImpostaRiga(int riga, bool selezionata);
    void Ordina(int colonna);

    QListWidget* dirBox_;
    QLabel* label1_;
    QLineEdit* txtMask_;
    QTableWidget* grid_;
    QIcon selezionato_, nonSelezionato_;

    double dirListWidth_ = 2500;
    QString fileMask_ = QStringLiteral("*.*");
    bool allowPath_ = true;
    bool allowFilter_ = true;
    QString sourcePath_;
    QElapsedTimer ultimoClic_;  // the last click that moved to a folder
    int rigaInEsame_ = -1;      // the row whose check box is being toggled
    bool showCheck_ = false;
    bool showTime_ = false;
};
