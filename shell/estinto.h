#pragma once
// The substitute or extinct subject dialog "Selezione sostituto / sogg. estinto". Before a quadro
// is launched the return may ask on whose behalf the declarant's data are entered: the declarant
// itself or one of the subjects recorded for it in "\usr\red7\sostitut" (descriptor set
// "rd7quu03"). The dialog is made once by the frame and kept until the frame unloads.
//
//   MyShow     Annullato = True; a declarant without year takes the year of the office record 2
//              (and hands it to the return); when the return asks for no subject Annullato =
//              False and nothing is shown; otherwise the archive is opened and the dialog shown
//              modally in entry mode, on the declarant's own tax code and name.
//   Annullato  True until a choice is confirmed; the launch is refused when it is True.
//
// Entry mode shows the entry input (the declarant's tax code): Enter on the declarant's own code
// confirms the declarant itself (an empty code is handed to the return); a typed code is looked
// up among the declarant's subjects of the year, and a subject whose code begins with the typed
// text is accepted: browse mode on that subject, whose neighbours the arrows (and the two arrow
// buttons) reach; Enter or "Ok" confirms it. A code that matches nothing puts the declarant back
// and keeps the focus in the input, without a message. F5 opens the list of the declarant's
// subjects; a pick confirms it. Escape in browse mode goes back to entry mode; in entry mode, like
// "Annulla" and the close box, it cancels.
//
// The descriptor set "rd7quu03" that does not load, or an archive that does not open: a message,
// and the launch is refused (Annullato stays True).
#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "records/records.h"
#include "ui/vistalib.h"

class ClMdi;
class QLineEdit;
class QPushButton;
namespace suite::ui {
class KelInput;
class KelDisplay;
}  // namespace suite::ui

class frmEstinto : public QDialog {
    Q_OBJECT
public:
    explicit frmEstinto(ClMdi& contenitore, QWidget* parent = nullptr);
    ~frmEstinto() override;

    bool Annullato = true;
    void EnableCambiaAnno(bool valore) { enableCambiaAnno_ = valore; }
    bool CambiaAnnoAbilitato() const { return enableCambiaAnno_; }
    void MyShow();
    void MyHide();

    // The controls, as the user works them (and the tests).
    std::array<suite::ui::KelInput*, 2> KelInput{};
    suite::ui::KelDisplay* KelDisplay2 = nullptr;  // first name
    suite::ui::KelDisplay* KelDisplay3 = nullptr;  // surname or company name
    QPushButton* CmdPrev = nullptr;
    QPushButton* CmdNext = nullptr;
    QLineEdit* TxtScroll = nullptr;
    QPushButton* CmdOKEs = nullptr;
    QPushButton* cmdCancel = nullptr;

    void CmdOKEs_Click();
    void cmdCancel_Click();
    void CmdNext_Click();
    void CmdPrev_Click();
    // The inputs' validation and function-key events.
    void KelInput_Validate(int Index, bool& Cancel);
    void KelInput_FunctionKey(int Index, const QString& Tasto);

    // True in entry mode, False in browse mode.
    bool ModoInserimento() const { return inserimento_; }
    // The substitute archive's record while the dialog is shown (nullptr otherwise).
    std::shared_ptr<::Record> RecordSostituti() const { return rec_; }

    // The name of the substitute subjects' descriptor set and archive.
    static constexpr const char* kDescrittore = "rd7quu03";
    static constexpr const char* kVista = "rd7sosv1";

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    bool sbApriArchivioSostituti();
    void sbChiudiArchivioSostituti();
    void sbAzzeraRecordSostituti();
    void sbCollegaControlliSostituti(bool collega);
    void sbModoInserimento(bool inserimento);
    void sbImpostaChiaveSostituti();
    // The declarant's key fields (kind, tax code, year, company code) into the record.
    void ChiaveDichiarante(bool conTipoEAnno);
    void Conferma();
    void TastoInvio();
    void TastoEsc();
    std::string CodiceDichiarante() const;

    ClMdi& contenitore_;
    std::unique_ptr<Pds> pds_;
    std::shared_ptr<::Record> rec_;
    bool bSenzaSoggetto = true;
    bool inserimento_ = true;
    bool enableCambiaAnno_ = false;
    bool inValidazione_ = false;
    std::unique_ptr<suite::ui::ListaVista> lista_;  // made on first use and kept
};
