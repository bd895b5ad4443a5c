#pragma once
// Walks through the program as a user does: the real main window on a data root freshly laid by
// `lay_data_root --demo`, driven with mouse clicks and keys (QTest) through its menus, the
// declarant dialog, the quadro chooser and the form window. The message boxes are scripted, so
// every box a step shows is seen by the test.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "sessione_fixture.h"

namespace prova_percorso {

using namespace prova_sessione;

// A menu entry's text as the user reads it (without the accelerator's "&").
inline QString SenzaAcceleratore(QString t) { return t.remove(QLatin1Char('&')); }

class Percorso : public Sessione {
protected:
    // The frame started at a size that shows the walk's windows whole, and made the active window.
    void AvviaInPrimoPiano(int larghezza = 1280, int altezza = 900) {
        Avvia();
        f_->resize(larghezza, altezza);
        QApplication::setActiveWindow(f_);
    }

    // "Dichiarante" > "Scelta Quadri" with the declarant that `ricerca` finds chosen in the
    // declarant dialog: the chooser opens on the return of `cf`.
    void ScegliDichiarante(const QString& ricerca, const std::string& cf) {
        ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"), CercaDichiarante(ricerca)));
        ASSERT_EQ(CodiceFiscaleAperto(), cf) << ::testing::PrintToString(dialoghi_);
    }

    // "Dichiarante" > "Scelta Quadri", ROSSI chosen in the declarant dialog: the chooser shows
    // his return.
    void ApriRossi() {
        AvviaInPrimoPiano();
        ASSERT_NO_FATAL_FAILURE(ScegliDichiarante(QStringLiteral("ROSSI"), "RSSMRA80A01H501U"));
        ASSERT_NE(ListaQuadri(), nullptr);
    }

    // Opens the quadro from the chooser: its form window.
    suite::ui::FinestraMotore* Apri(const std::string& quadro) {
        EXPECT_TRUE(DoppioClicQuadro(quadro)) << quadro;
        suite::ui::FinestraMotore* f = FinestraForm();
        EXPECT_NE(f, nullptr) << quadro << ": " << ::testing::PrintToString(messaggi_->Testi());
        return f;
    }

    // Clicks the menu bar's `menu`, then its entry `voce`, as a user does with the mouse. While
    // the entry runs, every modal dialog it opens is handed to `dialogo` (by default closed).
    // False when the menu or the entry is not there or is disabled.
    bool ClicMenu(const QString& menu, const QString& voce, RispostaModale::Azione dialogo = {}) {
        QMenuBar* barra = f_->menuBar();
        QAction* principale = nullptr;
        for (QAction* a : barra->actions())
            if (SenzaAcceleratore(a->text()) == menu) principale = a;
        if (!principale || !principale->menu()) return false;
        QMenu* tendina = principale->menu();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(principale).center());
        Attendi();
        QAction* scelta = nullptr;
        for (QAction* a : tendina->actions())
            if (SenzaAcceleratore(a->text()) == voce) scelta = a;
        if (!scelta || !scelta->isEnabled()) {
            tendina->close();
            return false;
        }
        RispostaModale risposta(std::move(dialogo));
        if (tendina->isVisible())
            QTest::mouseClick(tendina, Qt::LeftButton, {}, tendina->actionGeometry(scelta).center());
        else
            scelta->trigger();  // offscreen a popup may not show: the entry runs as a click would
        Attendi(10);
        dialoghi_.insert(dialoghi_.end(), risposta.titoli.begin(), risposta.titoli.end());
        return true;
    }

    // The declarant dialog's search by name: the key "Ragione sociale" (the surname), the name
    // typed and Enter, the first row, OK (clicked).
    static RispostaModale::Azione CercaDichiarante(const QString& nome) {
        return [nome](QDialog& d) {
            auto* a = qobject_cast<frmAzienda*>(&d);
            if (!a || !a->MioMReq1()) {
                d.reject();
                return;
            }
            auto* chiavi = a->MioMReq1()->findChild<QComboBox*>();
            if (chiavi) {
                const int i = chiavi->findText(QStringLiteral("Ragione sociale"), Qt::MatchStartsWith);
                if (i >= 0) chiavi->setCurrentIndex(i);
            }
            auto* testo = a->MioMReq1()->findChild<QLineEdit*>();
            if (!testo) {
                d.reject();
                return;
            }
            QTest::mouseClick(testo, Qt::LeftButton);
            QTest::keyClicks(testo, nome);
            QTest::keyClick(testo, Qt::Key_Return);
            a->MioMReq1()->SelezionaRiga(0);
            Fotografa(d, "percorso_selezione_dichiarante.png");
            QTest::mouseClick(a->cmdOK, Qt::LeftButton);
        };
    }

    // The chooser's list.
    QTreeWidget* ListaQuadri() const { return f_->sq ? f_->sq->findChild<QTreeWidget*>() : nullptr; }

    // The chooser's row of a quadro, by its key.
    QTreeWidgetItem* RigaQuadro(const std::string& chiave) const {
        QTreeWidget* lista = ListaQuadri();
        if (!lista) return nullptr;
        for (QTreeWidgetItemIterator it(lista); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString().toStdString() == chiave ||
                (*it)->data(0, Qt::UserRole + 1).toString().toStdString() == chiave)
                return *it;
        return nullptr;
    }

    // A double click on the quadro's row in the chooser, as the user opens a quadro.
    bool DoppioClicQuadro(const std::string& chiave) {
        QTreeWidget* lista = ListaQuadri();
        QTreeWidgetItem* riga = RigaQuadro(chiave);
        if (!lista || !riga) return false;
        for (QTreeWidgetItem* p = riga->parent(); p; p = p->parent()) p->setExpanded(true);
        lista->scrollToItem(riga);
        Attendi();
        const QPoint punto = lista->visualItemRect(riga).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
        Attendi(10);
        return true;
    }

    // Types into a field of the form window as a user does: a click into it, the old text
    // selected and replaced, Tab to leave it.
    void DigitaCampo(suite::ui::FinestraMotore& f, const std::string& campo, const QString& testo) {
        QLineEdit* e = f.Editor(campo);
        ASSERT_NE(e, nullptr) << campo;
        Attiva(f);
        MostraPaginaDi(f, e);
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, testo);
        QTest::keyClick(e, Qt::Key_Tab);
        Attendi();
    }

    // Makes the window the active one, as the user's click on it does (keys and focus moves go
    // to the active window only).
    void Attiva(QWidget& w) {
        QApplication::setActiveWindow(w.window());
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (s->widget() == &w) f_->MdiClient1->setActiveSubWindow(s);
        Attendi();
    }

    // Brings forward the page (tab) that holds the widget.
    static void MostraPaginaDi(suite::ui::FinestraMotore& f, QWidget* w) {
        for (QTabWidget* t : f.findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                if (t->widget(i)->isAncestorOf(w)) t->setCurrentIndex(i);
        Attendi();
    }

    // The MDI sub-windows now open besides the chooser, by their widgets' class names (an empty
    // frame shows as "<vuota>").
    std::vector<std::string> FinestreMdi() const {
        std::vector<std::string> v;
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList()) {
            if (s->widget() && s->widget()->inherits("suite::ui::SceltaQuadri")) continue;
            v.push_back(s->widget() ? s->widget()->metaObject()->className() : "<vuota>");
        }
        return v;
    }

    std::vector<std::string> dialoghi_;
};

}  // namespace prova_percorso
