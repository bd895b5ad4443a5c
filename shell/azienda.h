#pragma once
#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>

#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "ui/blocco_dichiarante.h"
#include "ui/mreq.h"

class QFrame;
class QLabel;
class QPushButton;
class ClMdi;

// The shell's own declarant dialog "Selezione Dichiarante": the user looks a declarant up in the
// procedure's anagraphic archive with the suite's search list ("MioMReq1", placed on the dialog
// at each showing and configured by sbConfiguraRicercaDichiaranti) and chooses it; OK turns the
// chosen record into a declarant and takes the record lock on it.
//
//   MyShow          checks the office set-up of the procedure (missing: its message, Cancel),
//                   then shows the dialog modally; returns when it is hidden again.
//   Cancel          True from the load until an OK whose lock was taken, again after Annulla,
//                   Esc, the close box, a missing set-up or a refused lock.
//   NewDichiarante  the declarant of the last OK; pbAnagrafica its whole anagraphic record.
//   fnControllaLock reads the declarant's anagraphic record with lock through a new lock archive
//                   (dropping the previous one): 0 locked (or nothing to lock for the procedure),
//                   any other value not locked. An archive that does not open answers -1: the
//                   declarant is not locked, so it may not be opened. BloccoCorrente() tells
//                   why the last one was refused.
//   bEndLock        closes the lock archive, which releases the lock: True; False and nothing
//                   done for the procedures without a lock and when no lock archive is open.
//
// The record lock lives as long as the lock archive stays open: until bEndLock, Annulla with a
// declarant open, the next fnControllaLock or the dialog's end. OK refuses the choice when the
// lock is not taken, and says why once the dialog is hidden: "Il dichiarante è in uso su un'altra
// postazione" with the workstation and user that hold it, the declarant's record not found, or
// the archive that did not open.
class frmAzienda : public QDialog {
    Q_OBJECT
public:
    // The container gives the procedure, the return object and the open declarant.
    explicit frmAzienda(ClMdi& contenitore, QWidget* parent = nullptr);
    ~frmAzienda() override;

    void MyShow();
    void MyHide();
    bool Cancel() const { return annullato_; }
    ::Dichiarante NewDichiarante;
    std::string pbAnagrafica;

    std::int16_t fnControllaLock(const ::Dichiarante& d);
    bool bEndLock();
    bool LockAperto() const { return blocco_.Aperto(); }
    const suite::ui::BloccoDichiarante& BloccoCorrente() const { return blocco_; }

    // The search list while the dialog is shown (nullptr otherwise), and the buttons: what the
    // user works, for the shell's keyboard and the tests.
    suite::ui::MReq* MioMReq1() const { return ricerca_; }
    QPushButton* CmdCerca = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    void CmdCerca_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The archive of a procedure's anagraphic records the lock is taken on; "" for none.
    static std::string ArchivioBlocco(std::int32_t procedura);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void StatoRicerca(int stato);
    // Fits the dialog to the search list and the notice, within the screen.
    void AdattaDimensioni();
    bool ProceduraSenzaBlocco() const;
    std::int32_t Procedura() const;

    ClMdi& contenitore_;
    bool annullato_ = true;
    ChildApp contesto_;
    bool contestoPronto_ = false;
    QFrame* Fratab1 = nullptr;
    QLabel* LabelMsg = nullptr;
    QPointer<suite::ui::MReq> ricerca_;
    suite::ui::BloccoDichiarante blocco_;
    bool scaricando_ = false;
};
