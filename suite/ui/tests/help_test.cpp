// The help object: the help file as a folder of HTML pages, its index and its topics by number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTextBrowser>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "services/messaggi.h"
#include "ui/help.h"

namespace {

// Builds a small help tree in a temporary folder and drives HelpHtml against it. The 740rid folder
// holds an index and topic 12, while segreto.html sits one level up, outside the help folder. Each
// test sets FileHelp first, then asks for the index, a topic or the search, and checks the answer,
// the view and the scripted messages.
class Guida : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the final XXXXXX in place, so this must be a writable array, and the
        // path is taken from it only after the call.
        char modello[] = "/tmp/suite_ui_help_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        cartella_ = modello;
        std::filesystem::create_directories(cartella_ / "Manuali" / "740rid");
        Scrivi("Manuali/740rid/index.html", "<html><head><title>Guida Redditi</title></head><body>Indice</body></html>");
        Scrivi("Manuali/740rid/12.htm", "<html><body><h1>Quadro RN</h1><a href=\"index.html\">Indice</a></body></html>");
        Scrivi("Manuali/segreto.html", "<html><body>fuori</body></html>");
        msg_ = suite::InstallaCopioneMessaggi();
    }
    void TearDown() override {
        suite::InstallaServizioMessaggi(nullptr);
        std::filesystem::remove_all(cartella_);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends. It
    // doesn't create folders, which is why SetUp makes them first.
    void Scrivi(const std::string& r, const std::string& t) { std::ofstream(cartella_ / r) << t; }
    std::filesystem::path cartella_;
    std::shared_ptr<suite::ServizioMessaggiCopione> msg_;
};

TEST_F(Guida, IndiceEArgomentiPerNumero) {
    suite::ui::HelpHtml h;
    // The name has backslashes and a .chm ending, yet it must resolve to the folder
    // Manuali/740rid, as the next check shows.
    h.FileHelp(cartella_.string() + "\\Manuali\\740rid.chm");
    EXPECT_EQ(h.Cartella(), cartella_ / "Manuali" / "740rid");
    ASSERT_TRUE(h.MostraIndice());
    EXPECT_EQ(h.Dialogo()->windowTitle(), QStringLiteral("Guida Redditi"));
    EXPECT_TRUE(h.Vista()->toPlainText().contains(QStringLiteral("Indice")));
    ASSERT_TRUE(h.MostraArgomento(12));
    EXPECT_TRUE(h.Vista()->toPlainText().contains(QStringLiteral("Quadro RN")));
    EXPECT_FALSE(h.MostraArgomento(13));
    // A count of one also proves that the index and topic 12 opened without a message.
    ASSERT_EQ(msg_->Testi().size(), 1u);
    // A topic the help data lacks is said so, without the file's path.
    EXPECT_EQ(msg_->Testi()[0], "Guida non disponibile per questo quadro");
    EXPECT_EQ(msg_->Mostrati()[0].icona, suite::Icona::Informazione);
    // A topic below 1 opens the index.
    EXPECT_TRUE(h.MostraArgomento(0));
}

TEST_F(Guida, UnFileCheNonCeLoDiceEUnaPaginaFuoriDallaCartellaNonSiCarica) {
    suite::ui::HelpHtml h;
    h.FileHelp((cartella_ / "Manuali" / "760rid.chm").string());
    EXPECT_FALSE(h.MostraRicerca());
    EXPECT_EQ(msg_->Testi().back(), "Guida non disponibile");
    h.FileHelp((cartella_ / "Manuali" / "740rid.chm").string());
    ASSERT_TRUE(h.MostraIndice());
    // The page exists on disk, so an invalid result comes from its place outside the help folder,
    // not from a missing file. The same call on 12.htm below is the counterpart that must load.
    QVariant fuori = h.Vista()->loadResource(QTextDocument::HtmlResource,
                                             QUrl::fromLocalFile(QString::fromStdString((cartella_ / "Manuali" / "segreto.html").string())));
    EXPECT_FALSE(fuori.isValid());
    QVariant dentro = h.Vista()->loadResource(QTextDocument::HtmlResource,
                                              QUrl::fromLocalFile(QString::fromStdString((cartella_ / "Manuali" / "740rid" / "12.htm").string())));
    EXPECT_TRUE(dentro.isValid());
}

}  // namespace
