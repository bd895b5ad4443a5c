#pragma once
#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "services/wizard/frmprnwizard.h"
#include "ui/kelinput.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;

// The Qt window of the selection wizard: a thin view over frmPrnWizard.
namespace wizard {

// A limit or group input that tells when the user has left it (after its value was committed).
class IngressoWizard : public suite::ui::KelInput {
    Q_OBJECT
public:
    using KelInput::KelInput;
signals:
    void Lasciato(int Index);

protected:
    void Conferma() override;
};

class FinestraWizard : public QDialog, public VistaWizard {
    Q_OBJECT
public:
    explicit FinestraWizard(frmPrnWizard& logica);
    ~FinestraWizard() override;

    void Esegui() override;
    void Chiudi() override;
    bool Visibile() const override { return isVisible(); }
    // The suite's handle of the window, by which the help object finds it again.
    std::int32_t Hwnd() const override;
    void Aggiorna() override;
    void PosizionaControllo(int passo, ControlloPasso& c, bool inFondo) override;
    void TogliControllo(int passo, ControlloPasso& c) override;
    void Fuoco(const std::string& controllo) override;
    int InviaKillFocus() override;
    void Beep() override;

    frmPrnWizard& Logica() { return logica_; }
    QPushButton* Pulsante(int i) const { return nav_[static_cast<size_t>(i)]; }
    QWidget* Pagina(int passo) const { return pagine_[static_cast<size_t>(passo)]; }
    IngressoWizard* Limite(int i) const { return siLimite_[static_cast<size_t>(i)]; }
    IngressoWizard* Gruppo() const { return siGruppo_; }
    QTableWidget* Lista(int n) const { return n == 1 ? lista1_ : lista2_; }
    QRadioButton* Opzione(const std::string& nome) const;
    QLabel* ImmaginePasso() const { return imgStep1_; }
    QLabel* ImmagineTestata() const { return Image1_; }

    // For tests and for the program's own scripting: run once each time the window is shown.
    static void AllaComparsa(std::function<void(FinestraWizard&)> f);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QWidget* CreaPagina0();
    QWidget* CreaPagina2();
    QWidget* CreaPagina3();
    QWidget* CreaPagina7();
    void AggiornaIngresso(suite::ui::KelInput* in, const Ingresso& x);
    void AggiornaLista(QTableWidget* t, MSelect& m, int& versione);
    QRadioButton* Radio(QWidget* parent, const char* nome, const QString& testo);

    frmPrnWizard& logica_;
    bool sinc_ = false;
    bool rifiutato_ = false;
    QLabel* titolo_ = nullptr;
    QLabel* descrizione_ = nullptr;
    QLabel* imgStep1_ = nullptr;  // the step picture of the introduction page
    QLabel* Image1_ = nullptr;    // the header picture of the title band
    int immaginePasso_ = -1, immagineTestata_ = -1;
    QLabel* titolo7_ = nullptr;
    QLabel* descrizione7_ = nullptr;
    QWidget* banda_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::array<QWidget*, 12> pagine_{};
    std::array<QVBoxLayout*, 12> spazi_{};
    std::array<QPushButton*, 3> nav_{};
    std::array<IngressoWizard*, 4> siLimite_{};
    IngressoWizard* siGruppo_ = nullptr;
    suite::ui::KelDisplay* sdGruppo_ = nullptr;
    suite::ui::KelInput* siDataStampa_ = nullptr;
    QGroupBox* fraTipoSelezione_ = nullptr;
    QGroupBox* fraSelezione0_ = nullptr;
    QWidget* fraTraLimiti_ = nullptr;
    QWidget* fraSelettiva_ = nullptr;
    QWidget* fraGruppi_ = nullptr;
    QGroupBox* fraValuta_ = nullptr;
    QGroupBox* fraPollici_ = nullptr;
    QTableWidget* lista1_ = nullptr;
    QTableWidget* lista2_ = nullptr;
    int versione1_ = -1, versione2_ = -1;
    std::map<std::string, QRadioButton*> opzioni_;
};

}  // namespace wizard
