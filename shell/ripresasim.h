#pragma once
#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QShowEvent;
class QKeyEvent;
class frmMdiDravonWindows;

// "Ripresa dati da simulazione ": takes the quadri of the declarant's simulation 1 back into
// the open declarant's return. Lists the quadri of that simulation
// (those the dictionary marks as given back, without a parent, outside the computed and the
// land and buildings quadri), lets the user choose among the compiled ones and hands the choice
// to the adaptation library's resume (WfnRipresaSimulazione_740 for the 740). It closes after one
// run.
//
// The simulation's return is a second return object on the model's dictionary, opened on the
// declarant while the suite's services work on simulation 1 (WfnSetLivelloSimulazioneAP);
// without the declarant there the list is empty. A resume that succeeded says which quadri it
// took back.
class frmRipresaSIM : public QDialog {
    Q_OBJECT
public:
    explicit frmRipresaSIM(frmMdiDravonWindows* frame);
    ~frmRipresaSIM() override;

    // An entry of the list: D = not compiled in the simulation (cannot be chosen), S = chosen.
    struct Voce {
        std::string chiave, breve, descrizione;
        bool d = false, s = false;
    };
    const std::vector<Voce>& Elenco() const { return elenco_; }
    // The list was built (the first activation).
    bool Caricato() const { return caricato_; }
    // Toggles the choice of a row (from 0), as Space, Enter or a click on it does.
    void Commuta(int riga);
    // "Elabora": the run, then the dialog closes. The text handed to the resume.
    std::string ListaQuadri() const;
    // What the message of a resume that succeeded adds after its first line: the chosen quadri,
    // one a line, which the resume has taken back ("" when none).
    std::string QuadriRipresi() const;
    void Elabora();
    QTableWidget* Griglia() const { return griglia_; }
    QPushButton* PulsanteElabora() const { return elabora_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sbCaricaElencoQuadri();
    void sbRiempiGriglia();
    void AggiornaElabora();

    frmMdiDravonWindows* frame_;
    std::vector<Voce> elenco_;
    bool caricato_ = false;
    QLabel* inCorso_ = nullptr;
    QTableWidget* griglia_ = nullptr;
    QPushButton* elabora_ = nullptr;
    QPushButton* chiudi_ = nullptr;
};
