#pragma once
#include <QDialog>

#include <string>

class QTableWidget;
class QPushButton;

// The result and benefit text window (FrmDisplayInfo): a modal window that shows a text as a
// table of three columns, the threshold of the current period, the threshold of the average of
// the current and the previous period, and the description. The text is rows ending with "@",
// each of three fields separated by "|" (description, current threshold, average threshold);
// what follows the last "@" is ignored, and a row with fewer fields leaves the missing cells
// empty. Texts are UTF-8.
class FrmDisplayInfo : public QDialog {
public:
    explicit FrmDisplayInfo(QWidget* parent = nullptr);
    // Shows nothing; True whatever it is given.
    bool DisplayFileEsito(const std::string& file, const std::string& titolo);
    // The caption becomes `titolo` and the table is filled from `testo`; the caller then shows
    // the window modally.
    void DisplayText(const std::string& testo, const std::string& titolo);

    QTableWidget* Griglia() const { return KelGrid1_; }

private:
    QTableWidget* KelGrid1_;
    QPushButton* cmdClose_;
};
