#pragma once
// The modal dialogs of the TN2 and PN2 buttons.
//
//   frmCreditiImposta    (button 0) the ceded credits, 29 rows of the section-4 summary record
//   frmImpPagataEstero   (button 1) foreign incomes and taxes, 40 rows of the section-7 record
//   frmRedditiImpEstere  (button 2) the controlled non-resident companies, 12 rows of the
//                        controlled-companies record; the two balance quotas editable when the
//                        element is computed by hand or the row has no controlling company, the
//                        last two quotas always; OK, Escape and the title-bar close keep what was
//                        typed, Annulla puts the record back as the dialog received it
//   frmEccedenzeImposta  (button 3) the excess foreign taxes, 39 rows of the section-4 record
//   frmAbruzzo           (button 4, TN2) the Abruzzo credit quotas of the partner's cAbruzzo
//
// A list is stored as numbered fields (stem + row number); row r of a grid shows the fields of
// its stems followed by r. The read-only dialogs write nothing. Each opening makes a new dialog:
// Record/RecordMan, Dichiarazione, then LoadSpread (which loads the dialog and builds the rows),
// ChildApp, the icon, and the dialog is shown modally.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string>

#include "records/records.h"
#include "servizitn.h"
#include "ui/kelspread.h"

class ChildApp;
class Dichiarazione;
class QFrame;
class QGroupBox;

namespace PANNELLI_NS {

class GrigliaKel;
class ProspettoBase;

// The placement of a box inside a container (codes 0-22), in twips.
struct DescrizioneRiquadro {
    int larghezzaContenitore = 0, altezzaContenitore = 0;
    int larghezza = 0, altezza = 0;
    int ancoraTop = 0, ancoraLeft = 0, ancoraLarghezza = 0, ancoraAltezza = 0;
};
void sbCalcolaPosizione(const DescrizioneRiquadro& d, int& x, int& y, int codice);

class DialogoTN : public QDialog {
public:
    ~DialogoTN() override;
    void setDichiarazione(Dichiarazione* d) { dich_ = d; }
    Dichiarazione* dichiarazione() const { return dich_; }
    void setChildApp(std::shared_ptr<::ChildApp> c) { child_ = std::move(c); }
    std::shared_ptr<::ChildApp> childApp() const { return child_; }
    virtual void setRecord(std::shared_ptr<::Record> r);
    virtual void setRecordMan(std::shared_ptr<::Record>) {}
    // Builds the rows of the TN2 layout (0) or the PN2 layout (any other value), loading the
    // dialog first, then binds the record.
    virtual void LoadSpread(short nPannello);
    bool Caricato() const { return caricato_; }
    suite::ui::KelSpread* Griglia() const { return griglia_; }
    std::shared_ptr<::Record> RecordGriglia() const { return record_; }
    QPushButton* Bottone(const char* nome) const;

protected:
    struct Colonna {
        const char* stemmaTN;
        const char* stemmaPN;
        const char* tipo;  // KelDisplay, KelInput, KelCheck, KelCombo
        int larghezza;     // pixels
        const char* caption;
        const char* lista = "";  // combo items, or the ticked value of a check
        int caso = 0;
    };
    DialogoTN(const char* nome, const char* caption, int righe, std::vector<Colonna> colonne);
    // The load step; the dialog's own part runs at PassoProprio.
    void Carica();
    virtual void PassoProprio() {}
    // Enable settings of row r, once its fields are named.
    virtual void Abilita(int riga) { (void)riga; }
    void sbCaricaGriglia(bool pn);
    void sbCollegaRecord(bool bCollega);
    virtual void Scarica();
    void done(int r) override;
    void changeEvent(QEvent* e) override;
    void RegistraFinestra();

    const char* caption_;
    int righe_;
    std::vector<Colonna> colonne_;
    suite::ui::KelSpread* griglia_ = nullptr;
    std::shared_ptr<::Record> record_;
    Dichiarazione* dich_ = nullptr;
    std::shared_ptr<::ChildApp> child_;
    bool caricato_ = false;
    bool scaricato_ = false;
};

class frmCreditiImposta : public DialogoTN {
public:
    frmCreditiImposta();

protected:
    void PassoProprio() override;
    void Scarica() override;
};

class frmImpPagataEstero : public DialogoTN {
public:
    frmImpPagataEstero();

protected:
    void Abilita(int riga) override;
};

class frmEccedenzeImposta : public DialogoTN {
public:
    frmEccedenzeImposta();

protected:
    void PassoProprio() override;
    void Abilita(int riga) override;
};

class frmRedditiImpEstere : public DialogoTN {
public:
    frmRedditiImpEstere();
    void setRecord(std::shared_ptr<::Record> r) override;
    void setRecordMan(std::shared_ptr<::Record> r) override { elemento_ = std::move(r); }
    // The info request on the cell bound to that field: the library's text in the tooltip box.
    void sbInfoCella(const std::string& campo);
    QLabel* lblHeader(int i) const { return i >= 0 && i < 9 ? header_[i] : nullptr; }
    QFrame* InfoToolTip() const { return info_; }
    QLabel* sInfoToolTip() const { return testoInfo_; }
    const std::string& BufferIniziale() const { return bufferIniziale_; }

protected:
    void PassoProprio() override;
    void Abilita(int riga) override;
    void Scarica() override;

private:
    bool Modificabile(int riga) const;
    std::shared_ptr<::Record> elemento_;
    std::string bufferIniziale_;
    std::string testoInfo2100_;
    bool infoVisibile_ = false;
    QLabel* header_[9] = {};
    QFrame* info_ = nullptr;
    QLabel* testoInfo_ = nullptr;
};

class frmAbruzzo : public QDialog {
public:
    frmAbruzzo();
    ~frmAbruzzo() override;
    void setAbruzzo(ProspettoDetrazione* p) { abruzzo_ = p; }
    ProspettoDetrazione* Abruzzo() const { return abruzzo_; }
    void setRecord(std::shared_ptr<::Record> r) { record_ = std::move(r); }
    void setDichiarazione(Dichiarazione* d) { dich_ = d; }
    void setChildApp(std::shared_ptr<::ChildApp> c) { child_ = std::move(c); }
    std::shared_ptr<::ChildApp> childApp() const { return child_; }
    // Does nothing: the grid is built at load.
    void LoadSpread(short) { Carica(); }
    GrigliaKel* Griglia() const { return griglia_; }
    QGroupBox* Frame1() const { return frame_; }
    QPushButton* cmdChiudi() const { return chiudi_; }
    static QString fnFormattaImporto(const QString& importo);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void done(int r) override;

private:
    void Carica();
    void sbCaricaGrigliaQuote();
    void sbAggiungiRigaQuota(::Record& r);
    ProspettoDetrazione* abruzzo_ = nullptr;
    std::shared_ptr<::Record> record_;
    Dichiarazione* dich_ = nullptr;
    std::shared_ptr<::ChildApp> child_;
    GrigliaKel* griglia_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QPushButton* chiudi_ = nullptr;
    bool caricato_ = false;
};

// The dialog of a button, prepared as the panels open it and not yet shown; null for an index
// without a dialog.
std::unique_ptr<QDialog> PreparaDialogoTN(const RichiestaDialogo& r);
// Installs the dialogs behind the panels' buttons (ImpostaDialoghiTN).
void RegistraDialoghiTN();

}  // namespace PANNELLI_NS
