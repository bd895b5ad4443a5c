// The dialogs and buttons that Qt draws itself speak Italian once the program's Qt services are
// installed at start-up: the folder dialog of the offline precompiled data, the standard buttons
// of a box, the context menu of an input.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "isa/precompiled/finestre.h"
#include "risposta_modale.h"
#include "ui/messaggi_qt.h"

namespace {

QStringList TestiVisibili(const QWidget& w) {
    QStringList v;
    for (auto* b : w.findChildren<QPushButton*>())
        if (b->isVisible()) v << b->text().remove(QLatin1Char('&'));
    for (auto* l : w.findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) v << l->text().remove(QLatin1Char('&'));
    return v;
}

TEST(DialoghiInItaliano, LaSceltaDellaCartellaIBottoniEIlMenuDiUnCampo) {
    ASSERT_TRUE(suite::ui::InstallaTraduzioniQt()) << "le traduzioni di Qt non sono installate";
    // Twice, as a second start of the services does: one translator.
    ASSERT_TRUE(suite::ui::InstallaTraduzioniQt());

    // The folder of the offline precompiled files, chosen and then cancelled as a user does.
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    QStringList testi;
    {
        RispostaModale risposta([&](QDialog& d) {
            testi = TestiVisibili(d);
            QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
            d.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/dialogo_cartella_precompilati.png"));
            d.reject();
        });
        EXPECT_EQ(isa::ScegliCartellaDa(nullptr, "Cartella dei file precompilati", cartella.path().toStdString()),
                  std::nullopt);
    }
    EXPECT_TRUE(testi.contains(QStringLiteral("Annulla"))) << testi.join(QLatin1Char('|')).toStdString();
    for (const char* inglese : {"Cancel", "Choose", "Look in:", "Directory:", "Files of type:"})
        EXPECT_FALSE(testi.contains(QString::fromLatin1(inglese))) << inglese;

    // A box with Qt's standard buttons.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
    EXPECT_NE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Yes"));

    // The right-click menu of any input of the program.
    QLineEdit campo;
    const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    QStringList voci;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) voci << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_FALSE(voci.isEmpty());
    for (const char* inglese : {"Copy", "Paste", "Cut", "Select All", "Undo"})
        EXPECT_FALSE(voci.contains(QString::fromLatin1(inglese))) << voci.join(QLatin1Char('|')).toStdString();
}

}  // namespace
