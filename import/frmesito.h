#pragma once
#include <QDialog>

#include <string>

class QPlainTextEdit;
class QPushButton;

// The window that tells the user, when an import run has ended, what it did: every declaration
// of the files with its outcome and the elements written quadro by quadro, then every value or
// declaration the run refused (import/rapporto.h). Read-only text; "Chiudi" (or Esc) closes it.
class FrmEsitoImportazione : public QDialog {
    Q_OBJECT
public:
    // `testo` is the report as TestoRapporto gives it (UTF-8).
    explicit FrmEsitoImportazione(const std::string& testo, QWidget* parent = nullptr);

    QPlainTextEdit* Testo() const { return testo_; }
    QPushButton* Chiudi() const { return chiudi_; }

private:
    QPlainTextEdit* testo_;
    QPushButton* chiudi_;
};

namespace importazione {
// The caption of the report window.
inline constexpr const char* TitoloEsito = "Esito dell'importazione";

// The report of the last run, opened by `intestazione`, shown modally over `padre`.
void MostraEsitoImportazione(const std::string& intestazione, QWidget* padre);
}  // namespace importazione
