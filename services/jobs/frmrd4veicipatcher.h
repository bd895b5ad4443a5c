#pragma once
// frmRd4VEICIpatcher: the modal window of the property-tax payment rows. It lists the rows of the
// chosen declarants that match the municipality and the advance/balance choice, one grid row each
// with the check columns "Bollettino" and "F24" over the print method ICIMETSTAMPA, and "Fine"
// writes back the method of every row whose ticks differ from what was read.
//
// Offsets and counters of the grid record are 32-bit: a window holds any number of rows.
#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "records/records.h"

class QFrame;
class QProgressBar;
class QPushButton;
class ChildApp;
class Dichiarazione;

namespace suite::ui {
class KelCheck;
class KelSpread;
}  // namespace suite::ui

namespace lavori {

class frmRd4VEICIpatcher : public QDialog {
    Q_OBJECT
public:
    explicit frmRd4VEICIpatcher(QWidget* padre = nullptr);
    ~frmRd4VEICIpatcher() override;

    void PDS(Pds* p) { pds_ = p; }
    void Dichiarazione(::Dichiarazione* d) { dichiarazione_ = d; }
    void Saldo(bool v) { saldo_ = v; }
    void Acconto(bool v) { acconto_ = v; }
    void codComune(const std::string& c) { codComune_ = c; }
    void limiti(const std::string& l);
    void limA(const std::string& l) { limA_ = l; }
    void limB(const std::string& l) { limB_ = l; }
    void provenienza(const std::string& p) { provenienza_ = p; }

    // Form_Load: opens the archives and fills the grid; False when the window closed itself
    // (its message shown).
    bool Carica();
    // Loads and shows modally (nothing when the load closed it).
    void Mostra();

    // Handlers.
    void cmdOK_Click() { sbApplicaModifiche(); }
    void cmdAnnulla_Click() { close(); }
    void chkAbilita_Change(int indice);
    void KelSpread_CellChange(const std::string& macro);

    suite::ui::KelSpread* Griglia() const { return griglia_; }
    suite::ui::KelCheck* chkAbilita(int i) const { return chkAbilita_[i]; }
    QPushButton* cmdOK() const { return ok_; }
    std::int32_t Righe() const { return righe_; }
    const std::shared_ptr<Record>& RecordGriglia() const { return grigliaRec_; }

    // For tests: called when the window is shown, before its modal loop.
    static void AllaComparsa(std::function<void(frmRd4VEICIpatcher&)> f);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool fnApriArchivi();
    std::int32_t fnCaricaGriglia();
    void sbCaricaVersamenti(const std::string& cf, const std::string& nome);
    void sbApplicaModifiche();
    void Registra();
    std::string Valore(const std::string& campo) const;
    void Imposta(const std::string& campo, const std::string& v);
    int AltezzaNecessaria() const;
    // Sets a select-all check from code, without its change handler.
    void ImpostaSelezione(int i, const char* v);
    bool impostando_ = false;

    Pds* pds_ = nullptr;
    ::Dichiarazione* dichiarazione_ = nullptr;
    bool saldo_ = false, acconto_ = false;
    std::string codComune_, limiti_, limA_, limB_, provenienza_;

    std::unique_ptr<::ChildApp> childApp_;
    std::shared_ptr<Record> versamento_, dichiarante_, grigliaRec_;
    std::int32_t righe_ = 0;

    suite::ui::KelSpread* griglia_ = nullptr;
    QFrame* fraEnabled_ = nullptr;
    QFrame* fraButtons_ = nullptr;
    suite::ui::KelCheck* chkAbilita_[2] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* annulla_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace lavori
