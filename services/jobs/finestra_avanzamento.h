#pragma once
// The progress window of the per-declarant walk of the service jobs: the count of declarants
// done out of those chosen, the declarant being worked on, the list of what was done with each
// one and a Stop button. The walk asks it before each declarant; after Stop (or Esc, or the
// title bar's close) it ends before the next one.
//
// When the walk ends the window stays open as its report: the whole list, whether the walk was
// concluded (with how many failed, if any) or stopped, and Stop becomes "Chiudi". It stays modal until the
// user closes it or the next walk opens a new one; it blocks no caller, so the job's closing
// message comes up over it.
#include <QDialog>
#include <QPointer>
#include <functional>

#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace lavori {

// The job's caption (UTF-8) that the walk's window puts before the library's title while it is
// set (empty: the library's title alone).
void TitoloAvanzamento(const std::string& titolo);

// The text of a declarant's outcome in the list.
QString TestoEsito(kelrd4ser02w32::StatoDichiarante stato);

class FinestraScelta : public QDialog {
    Q_OBJECT
public:
    explicit FinestraScelta(QWidget* parent = nullptr);
    void Mostra(const QString& titolo, int totale);
    void Aggiorna(int fatti, int totale, const QString& dichiarante);
    // A row of the list: code, name, outcome.
    void AggiungiEsito(const kelrd4ser02w32::EsitoDichiarante& esito);
    // The end of the walk: the window becomes its report.
    void Concludi();
    bool Interrotta() const { return interrotta_; }
    bool Conclusa() const { return conclusa_; }
    QPushButton* PulsanteStop() const { return stop_; }
    QTreeWidget* Elenco() const { return elenco_; }
    QLabel* Stato() const { return dichiarante_; }

    // For tests: called at each step with the window shown (nullptr: none).
    static void AdOgniPasso(std::function<void(FinestraScelta&, int fatti)> f);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Interrompi();

    QLabel* conteggio_;
    QLabel* dichiarante_;
    QProgressBar* barra_;
    QTreeWidget* elenco_;
    QPushButton* stop_;
    int fatti_ = 0, totale_ = 0, errori_ = 0;
    bool interrotta_ = false;
    bool conclusa_ = false;
};

// The Qt face of kelrd4ser02w32::Avanzamento, installed when the library registers its classes.
class AvanzamentoQt : public kelrd4ser02w32::Avanzamento {
public:
    ~AvanzamentoQt() override;
    void Apri(const std::string& titolo, int totale) override;
    bool Avanza(int fatti, int totale, const std::string& dichiarante) override;
    void Esito(const kelrd4ser02w32::EsitoDichiarante& esito) override;
    void Chiudi() override;
    // The window of the last walk while it is open (nullptr after the user closed it).
    FinestraScelta* Finestra() const { return finestra_; }

private:
    QPointer<FinestraScelta> finestra_;
};

}  // namespace lavori
