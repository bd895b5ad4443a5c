#pragma once
// The Qt widget of the ISA sheet window: its regions and controls by their names in the window,
// and the widget events handed to frmSchedaISA. The widget belongs to Qt (to the MDI area's
// sub-window when it has one); frmSchedaISA reaches it through a guarded pointer.
#include <QListWidget>
#include <QMap>
#include <QVariant>
#include <QWidget>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QToolBar;
class ucIsaPanel;
class ucRiepilogoCalcolo;
class frmSchedaISA;

namespace suite::ui {
class Log;
}

namespace isa {

// The section bar: one entry per section, a title and a description, with the section's key as
// its data; a list on the left of the body.
class BarraSezioni : public QListWidget {
public:
    explicit BarraSezioni(QWidget* padre = nullptr);
    int addTab(const QString& testo);
    void removeTab(int i) { delete takeItem(i); }
    QString tabText(int i) const { return item(i) ? item(i)->text() : QString(); }
    QVariant tabData(int i) const { return item(i) ? item(i)->data(Qt::UserRole) : QVariant(); }
    void setTabData(int i, const QVariant& v) {
        if (item(i)) item(i)->setData(Qt::UserRole, v);
    }
    void setTabToolTip(int i, const QString& t) {
        if (item(i)) item(i)->setToolTip(t);
    }
    int currentIndex() const { return currentRow(); }
    void setCurrentIndex(int i) { setCurrentRow(i); }
};

class FinestraSchedaISA : public QWidget {
public:
    explicit FinestraSchedaISA(frmSchedaISA* form);
    ~FinestraSchedaISA() override;

    void Sgancia() { form_ = nullptr; }
    // The window's form (nullptr once it has unloaded).
    frmSchedaISA* Form() const { return form_; }
    // Closes without asking (the window has unloaded itself).
    void ChiudiSenzaDomanda();

    // The toolbar button of a key ("NOTE", ..., "CALC"); the menu item of a name ("mnuCalcoloLancia").
    QAction* Pulsante(const QString& chiave) const { return pulsanti.value(chiave); }
    QAction* Voce(const QString& nome) const { return voci.value(nome); }
    QMenu* Menu(const QString& nome) const { return menu.value(nome); }
    // Opens a drop-down under its toolbar button (tests replace it to read the menu instead).
    void ApriMenu(const QString& nome, const QString& pulsante);
    bool menuNonModali = false;  // tests: the menus are not shown
    QString ultimoMenu;

    // ---- regions ----
    QFrame* PicTestata = nullptr;
    QFrame* Picture1 = nullptr;
    QFrame* FraNote = nullptr;
    QFrame* FraChiave = nullptr;
    QWidget* fraCorpo = nullptr;
    QFrame* piccheck = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* fraCalcolo = nullptr;
    QFrame* fraDatiContabilita = nullptr;
    QWidget* pctUcLog = nullptr;
    QFrame* BottomBar = nullptr;

    // ---- controls ----
    QLabel* lblCodatt = nullptr;
    QLabel* lblSimulazione = nullptr;
    QLabel* lblCognomeNome = nullptr;
    QLabel* LblCodFis = nullptr;
    QLabel* lblCodDic = nullptr;
    QLabel* lblAnnoCont = nullptr;
    QLabel* lblCodStudio = nullptr;
    QLabel* lblDesAtt = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2_4 = nullptr;
    QLabel* ISALogo = nullptr;
    std::array<QFrame*, 2> Shape1{};
    QToolBar* Toolbar1 = nullptr;
    QLabel* label3 = nullptr;
    QLabel* LblPrecomp = nullptr;
    QWidget* LinksPad1 = nullptr;  // the pad of the information links: always hidden
    QPlainTextEdit* txtNote = nullptr;
    BarraSezioni* SectionBar1 = nullptr;
    QCheckBox* KelCheck1 = nullptr;
    ucIsaPanel* IsaPanel1 = nullptr;
    suite::ui::Log* KelInfoPanel1 = nullptr;
    ucRiepilogoCalcolo* Riepilogo = nullptr;
    std::array<QLabel*, 3> Label1{};  // provenance, data kind, title of the carry-over frame
    QComboBox* cmbChiave = nullptr;
    QPushButton* cmdApri = nullptr;
    QPushButton* cmdClose = nullptr;
    QStatusBar* sbChild = nullptr;
    QLabel* pannelloStato = nullptr;

    QMap<QString, QAction*> pulsanti;
    QMap<QString, QAction*> voci;
    QMap<QString, QMenu*> menu;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreaTestata();
    void CreaToolbar();
    void CreaMenu();
    void CreaCorpo();
    QAction* AggiungiVoce(QMenu* m, const char* nome, const char* testo);

    frmSchedaISA* form_;
    bool chiusuraLibera_ = false;
    bool sezioneInCambio_ = false;
    QEvent* visto_ = nullptr;  // a key already handed over by the filter
};

}  // namespace isa
