/*
 * Checks how an import error becomes text and where it then goes: into a list of errors or, with
 * the interactive switch on, into a message box whose answer the caller gets back. The switch, the
 * error list and the installed message service outlive a single test, so the fixture resets them
 * before and after each one. A scripted service records the boxes and supplies their answers.
 */
#include <gtest/gtest.h>

#include "import/errori.h"
#include "services/messaggi.h"

namespace {

class ErroriProva : public ::testing::Test {
protected:
    void SetUp() override {
        messaggi = suite::InstallaCopioneMessaggi();
        AzzeraErroriImportazione();
        ImpostaInterattivo(false);
    }
    void TearDown() override {
        ImpostaInterattivo(false);
        AzzeraErroriImportazione();
        suite::InstallaServizioMessaggi(nullptr);
    }
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi;
};

TEST_F(ErroriProva, TheTextIsMadeOfCodeFurtherTextAndDescription) {
    struct Caso {
        int numero;
        const char* descrizione;
        const char* testo;
        const char* atteso;
    };
    // Only the positive numbers here give a "Code:" part and the "Description:" label: 1000 gets
    // both, while 0 and -5 leave the bare description after the line break. An empty description
    // drops the line break too, and further text keeps its " - " even with no code before it.
    const Caso casi[] = {
        {0, "Guasto", "", "\r\nGuasto"},
        {13, "", "", "Code: 13"},
        {0, "", "Archivio: \\red3\\qe", " - Archivio: \\red3\\qe"},
        {1000, "Impossibile caricare il pds X", "Riga: DESCRITTORE: X",
         "Code: 1000 - Riga: DESCRITTORE: X\r\nDescription: Impossibile caricare il pds X"},
        {-5, "Negativo", "Riga: ", " - Riga: \r\nNegativo"},
    };
    for (const auto& c : casi) EXPECT_EQ(TestoSegnalazione(c.numero, c.descrizione, c.testo), c.atteso) << c.atteso;
}

TEST_F(ErroriProva, FurtherTextInCp1252IsShownInUtf8) {
    // The @ also ends the hex escape, since a hex digit there would be read as part of it. The
    // single byte A7 must come out as the two UTF-8 bytes of §.
    EXPECT_EQ(TestoSegnalazione(0, "", "Riga: A\xA7@"), " - Riga: A§@");
}

TEST_F(ErroriProva, WithoutTheSwitchReportsAreFiledUnderOneTwoThree) {
    // After a reset there is no list at all, not an empty one; the first report filed makes it.
    EXPECT_EQ(ErroriImportazione(), nullptr);
    EXPECT_EQ(fnSegnalaErrore(9, "Uno", 16, "ModContr::A", "Riga: 1"), 0);
    EXPECT_EQ(fnSegnalaErrore(Errore(13, "Due"), 16, "ModContr::B"), 0);
    EXPECT_EQ(fnSegnalaErrore(0, "Tre", 16, "ModContr::C"), 0);
    auto lista = ErroriImportazione();
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 3);
    const char* attesi[][3] = {{"1", "ModContr::A", "Code: 9 - Riga: 1\r\nDescription: Uno"},
                               {"2", "ModContr::B", "Code: 13\r\nDescription: Due"},
                               {"3", "ModContr::C", "\r\nTre"}};
    long i = 1;
    for (const auto& a : attesi) {
        // Positions start at 1, and the same entry is also found by its text key below.
        auto e = lista->Item(i++);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Key, a[0]);
        EXPECT_EQ(e->Title, a[1]);
        EXPECT_EQ(e->DescErrori, a[2]);
        EXPECT_EQ(e->cErrori(), lista);
        EXPECT_EQ(lista->Item(a[0]), e);
    }
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(ErroriProva, InteractiveReportsAreBoxesThatGiveTheirAnswer) {
    ImpostaInterattivo(true);
    // The answer has to be queued before the report, which takes it while it runs.
    messaggi->Accoda(suite::vbCancel);
    // 16 asks for the critical icon and 1 for the OK and Cancel buttons, added into one style
    // value.
    EXPECT_EQ(fnSegnalaErrore(5, "Argomento", 16 + 1, "FrmProgress::ElaboraQuadro", "Campo: RN001001"),
              suite::vbCancel);
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    const auto& m = messaggi->Mostrati()[0];
    EXPECT_EQ(m.titolo, "FrmProgress::ElaboraQuadro");
    EXPECT_EQ(m.testo, "Code: 5 - Campo: RN001001\r\nDescription: Argomento");
    EXPECT_EQ(m.icona, suite::Icona::Critico);
    EXPECT_EQ(m.pulsanti, suite::Pulsanti::OKAnnulla);
    EXPECT_EQ(ErroriImportazione(), nullptr);
}

TEST_F(ErroriProva, ListAddHonoursBeforeAndAfterAndRefusesATakenKey) {
    auto lista = std::make_shared<cErrori>();
    ASSERT_NE(lista->Add("a", "A", lista, "t"), nullptr);
    ASSERT_NE(lista->Add("c", "C", lista, "t"), nullptr);
    // The fifth argument is the key to insert before, the sixth the key to insert after: a c
    // becomes a b c, then d after a gives a d b c.
    ASSERT_NE(lista->Add("b", "B", lista, "t", "c"), nullptr);
    ASSERT_NE(lista->Add("d", "D", lista, "t", "", "a"), nullptr);
    // Keys are compared without regard to case, so "A" collides with "a" and nothing is added.
    EXPECT_EQ(lista->Add("A", "X", lista, "t"), nullptr);
    std::string ordine;
    for (const auto& e : *lista) ordine += e->Key;
    EXPECT_EQ(ordine, "adbc");
    EXPECT_EQ(lista->Item("zz"), nullptr);
    EXPECT_TRUE(lista->Remove("d"));
    EXPECT_FALSE(lista->Remove("d"));
    EXPECT_EQ(lista->Count(), 3);
}

}  // namespace
