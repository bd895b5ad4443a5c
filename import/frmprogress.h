#pragma once
#include <QDialog>
#include <QElapsedTimer>

#include <string>

#include "import/importazione.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class Record;
class UCRedImpTe;

// The modal import dialog: first the file choice ("Ok", "Annulla"), then, after "Ok", the
// progress of the run with its two bars (caption "Elaborazione in corso ..."); it closes itself
// when the run ends, fails or is abandoned. The close box and the system menu do not close it;
// "Annulla" asks before abandoning the choice or stopping the run.
class FrmProgress : public QDialog, public importazione::Avanzamento {
    Q_OBJECT
public:
    explicit FrmProgress(QWidget* parent = nullptr);
    ~FrmProgress() override;

    void QuadroElaborato(const std::string& quadro);
    // Always False: nothing sets it.
    bool Cancel() const { return false; }
    // Writes one field value into the current record.
    void ScriviCampo(const std::string& codice, const std::string& valore);

    void Didascalia(const std::string& testo) override;
    void Clessidra() override;
    void RipristinaPuntatore() override;

    // For the host and the tests: the two buttons and the file choice.
    QPushButton* Ok() const { return ok_; }
    QPushButton* Annulla() const { return annulla_; }
    UCRedImpTe* SceltaFile() const { return ucRedImpTe1_; }

signals:
    void ElaboraQuadro(Record& oRecord);

protected:
    void Ridisegna() override;
    void ElaboraMessaggi() override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    void ClicOk();
    void ClicAnnulla();
    void Chiudi();

    QPushButton* ok_;
    QPushButton* annulla_;
    UCRedImpTe* ucRedImpTe1_;
    QFrame* progresso_;
    QLabel* label0_;
    QLabel* label1_;
    QProgressBar* barra0_;
    QProgressBar* barra1_;
    bool chiusuraPropria_ = false;
    int puntatori_ = 0;  // hourglasses shown by the run
    QElapsedTimer ridisegno_;  // since the bars were last painted
    QElapsedTimer messaggi_;   // since the window's messages were last let in
};
