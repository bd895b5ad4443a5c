#pragma once
// cRd4Sci: the list of the 740 declarants whose IRAP credit used in compensation (section-6
// record of the instalment archive) differs from the credit carried from quadro IR (section-1
// record), so that the office re-checks the payments made and the instalments due. It works on
// every declarant under the exclusive workstation semaphore, inside a small modal progress
// window, writes "report.txt" into the user path (126-character lines), hands it to the suite's
// text-print service and deletes it.
//
// The report itself (counting, reading, the lines) has no UI of its own, so the benchmark and
// the tests run it directly; counters are 32-bit.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "services/jobs/cornice.h"

class QProgressBar;
class QTimer;

namespace lavori {

inline constexpr int LarghezzaRigaIrap = 126;
inline constexpr const char* FileReportIrap = "report.txt";

// An amount in the format "#,#0" (whole units, thousands grouped with ".", a leading "-"),
// right-aligned in 15 characters (the last 15 kept).
std::string ImportoIrap(double valore);
// One row of the report (126 characters, no line end).
std::string RigaIrap(long codice, const std::string& codiceFiscale16, const std::string& cognome,
                     const std::string& nome, double credito, double compensazione);
// The six head lines and the column rule (each 126 characters).
const std::string* TestataIrap();  // 6 lines
const std::string& RigaColonneIrap();

// The number of declarant master records ("A") of "/usr/diz4/anag4"; 0 when the descriptor or
// the archive does not open.
std::int32_t fnContaDichiaranti();
// Writes the head (before the first row) and the rows into `out`, calling `avanza` once per
// declarant; True when at least one row was written. The closing rule is the caller's.
bool fnScriviReport(std::ostream& out, const std::function<void()>& avanza);

// The modal progress window of the report: the whole job body runs from its first timer tick,
// then the window unloads itself. The user cannot close it.
class frmProgress : public QDialog {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* padre = nullptr);
    void ChildApp(::ChildApp* c) { childApp_ = c; }
    ::ChildApp* ChildApp() const { return childApp_; }
    QProgressBar* ProgressBar1() const { return barra_; }

    // For tests: called at every step of the bar, with the window and the declarants done.
    static void AdOgniPasso(std::function<void(frmProgress&, int)> f);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void sbElaborazione();
    void sbAvanzaProgresso();
    void Scarica();

    ::ChildApp* childApp_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QTimer* timer_ = nullptr;
    bool perCodice_ = false;
};

class cRd4Sci : public cLavoro {
public:
    cRd4Sci();
    ~cRd4Sci() override;
    std::string NomeClasse() const override { return "cRd4Sci"; }
    std::string ProgId() const override { return "KelRd4ser02lib.cRd4Sci"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string&) override { return false; }
    // The context is never registered: the test of its child window.
    bool IsActive() override { return ContestoLavoro::FinestraFiglia(ProgId()); }

protected:
    bool LavoraSullaDichiarazione() const override { return false; }

private:
    std::unique_ptr<::ChildApp> app_;
};

}  // namespace lavori
