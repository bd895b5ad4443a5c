#pragma once
// What the modal dialogs of quadro RU share: the window (fixed border, no minimise or maximise
// box, centred on the window that opens it), the buttons OK (index 0) and Annulla (index 1), the
// keys (Enter moves on as Tab does, Esc cancels, F1 shows the help of the active control), the
// palette background kept as window property "BKCOLOR" while the dialog is loaded, and the
// record being edited with its buffer and changed state taken at opening, given back by every
// way of closing except an accepted OK.
#include <QDialog>

#include <memory>
#include <string>

#include "dialoghiru.h"
#include "records/records.h"
#include "ui/kelspread.h"

class QGroupBox;
class QPushButton;
class ChildApp;
class Dichiarazione;
class Pds;
class cCodiceCredito;

namespace PANNELLI_NS {

// The icon number of the active application: "Stu", "ContOrd", "CONT_IND" 503; "Sub", "Pag"
// 507; "DFE", "ICT", "IFT", "IVP", "TSS", "CUR", "CMU", "CSO" 509; any other 505.
int fnIconaApplicazione();

class DialogoRU : public QDialog, public IDialogoProspettoRU {
public:
    ~DialogoRU() override;
    void Show(int stile) override;

    // True until an OK is accepted.
    bool Annullato() const { return annullato_; }
    QPushButton* CmdOkAnnulla(int i) const { return i == 0 ? ok_ : annulla_; }
    suite::ui::KelSpread* Griglia() const { return griglia_; }

protected:
    DialogoRU();
    // Keeps what every dialog is handed, and the record's buffer and changed state.
    void Prendi(ParametriProspettoRU& p, bool conRecord);
    // The load steps every dialog shares: BKCOLOR, icon, caption, last control, colours.
    void CaricaComune(const QString& caption);
    // The body most dialogs share: the frame FraCorpo holding the grid, OK and Annulla below it.
    QGroupBox* CreaCorpo();
    // OK runs PremutoOk; Annulla cancels and closes.
    void CollegaPulsanti();
    // The palette background as window property "BKCOLOR".
    void ImpostaBkColor();
    // The bold setting of the component, "<application>\<context>\Run".
    void SalvaGrassetto();
    // Puts back the buffer and the changed state taken at opening.
    void RipristinaRecord();
    // What the dialog does when it goes: runs once, from every way of closing.
    virtual void Scarica();
    virtual void PremutoOk();

    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

    // The enabled state of every input or check cell bound to a field, by the field-enable
    // rule; errors of a single cell are ignored.
    void AbilitaCelle(suite::ui::KelSpread* g, int primaColonna = 2);

    std::shared_ptr<Record> rec_;
    Pds* pds_ = nullptr;
    AiutoPannello* help_ = nullptr;
    std::shared_ptr<ChildApp> child_;
    Dichiarazione* dich_ = nullptr;
    std::shared_ptr<Record> testata_;
    std::string bufferApertura_;
    int changedApertura_ = 0;
    bool annullato_ = true;
    bool scaricato_ = false;

    QPushButton* ok_ = nullptr;
    QPushButton* annulla_ = nullptr;
    suite::ui::KelSpread* griglia_ = nullptr;
};

// Twips to pixels and back, 15 twips a pixel.
inline constexpr int TwipsPerPixel = 15;

}  // namespace PANNELLI_NS
