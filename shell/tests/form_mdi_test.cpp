// The form window in the frame's MDI area, on the demo data root: however the user leaves it
// (F10, Esc, the "Chiudi" button), no empty frame stays behind, and it opens at the same size
// each time.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QKeyEvent>

#include "sessione_fixture.h"

using namespace prova_sessione;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

// A key pressed and released on the widget, as the user does.
void Tasto(QWidget* w, int tasto) {
    QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier);
    QApplication::sendEvent(w, &su);
}

class FormMdi : public Sessione {
protected:
    void Apri() {
        Avvia();
        ASSERT_TRUE(ApriDirettamente(kRossi));
    }
    // The MDI frames other than the chooser's that the user can see, and those that hold nothing.
    struct Cornici {
        int visibili = 0;
        int vuote = 0;
    };
    Cornici ContaCornici() const {
        Cornici c;
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList()) {
            if (s->objectName() == QStringLiteral("FinestraSceltaQuadri") || !s->isVisible()) continue;
            ++c.visibili;
            auto* form = qobject_cast<suite::ui::FinestraMotore*>(s->widget());
            if (!s->widget() || !s->widget()->isVisible() || (form && !form->Aperta())) ++c.vuote;
        }
        return c;
    }
    QMdiSubWindow* Cornice(QWidget* w) const { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }
    static QPushButton* Bottone(QWidget* w, const QString& inizio) {
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text().startsWith(inizio)) return b;
        return nullptr;
    }
};

TEST_F(FormMdi, ChiusaConF10EscOChiudiNonLasciaCorniciVuoteESiRiapreUgualeDiMisura) {
    Apri();
    enum class Come { F10, Esc, Chiudi };
    struct Caso {
        Come come;
        const char* nome;
    };
    const Caso casi[] = {{Come::Esc, "Esc"}, {Come::Chiudi, "Chiudi"}, {Come::F10, "F10"},
                         {Come::Esc, "Esc di nuovo"}, {Come::Chiudi, "Chiudi di nuovo"}};
    std::vector<QSize> misure;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(f_->sq->LanciaQuadro("740_RP"));
        Attendi();
        auto* form = FinestraForm();
        ASSERT_NE(form, nullptr);
        QMdiSubWindow* cornice = Cornice(form);
        ASSERT_NE(cornice, nullptr);
        misure.push_back(cornice->size());
        EXPECT_EQ(ContaCornici().visibili, 1);
        switch (c.come) {
            case Come::F10: Tasto(form, Qt::Key_F10); break;
            case Come::Esc: Tasto(form, Qt::Key_Escape); break;
            case Come::Chiudi: {
                QPushButton* b = Bottone(form, QStringLiteral("Chiudi"));
                ASSERT_NE(b, nullptr);
                b->click();
                break;
            }
        }
        Attendi(10);
        // What stays open (a follow-on quadro the save launched) is a live window, never a frame.
        EXPECT_EQ(ContaCornici().vuote, 0);
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* altro = qobject_cast<suite::ui::FinestraMotore*>(s->widget()); altro && altro->Aperta()) {
                ASSERT_TRUE(altro->ChiudiQuadro());
            }
        Attendi(10);
        EXPECT_EQ(ContaCornici().visibili, 0);
    }
    for (const QSize& m : misure) EXPECT_EQ(m, misure.front());
    EXPECT_GE(misure.front().width(), f_->MdiClient1->viewport()->width() - 2);
}

}  // namespace
