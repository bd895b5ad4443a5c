#pragma once
// The progress window of the per-declarant walk of the service jobs: the count of declarants
// done out of those chosen, the declarant being worked on and a Stop button. The walk asks it
// before each declarant; after Stop it ends before the next one.
#include <QDialog>
#include <functional>

#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace lavori {

class FinestraScelta : public QDialog {
    Q_OBJECT
public:
    explicit FinestraScelta(QWidget* parent = nullptr);
    void Mostra(const QString& titolo, int totale);
    void Aggiorna(int fatti, int totale, const QString& dichiarante);
    bool Interrotta() const { return interrotta_; }
    QPushButton* PulsanteStop() const { return stop_; }

    // For tests: called at each step with the window shown (nullptr: none).
    static void AdOgniPasso(std::function<void(FinestraScelta&, int fatti)> f);

private:
    QLabel* conteggio_;
    QLabel* dichiarante_;
    QProgressBar* barra_;
    QPushButton* stop_;
    bool interrotta_ = false;
};

// The Qt face of kelrd4ser02w32::Avanzamento, installed when the library registers its classes.
class AvanzamentoQt : public kelrd4ser02w32::Avanzamento {
public:
    void Apri(const std::string& titolo, int totale) override;
    bool Avanza(int fatti, int totale, const std::string& dichiarante) override;
    void Chiudi() override;

private:
    FinestraScelta* finestra_ = nullptr;
};

}  // namespace lavori
