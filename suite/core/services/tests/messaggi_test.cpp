/*
 * Runs the message functions, the progress window, the text viewer and the form printing, and
 * reads back what they produced. MostraMessaggio, KelMessaggio, MessDisp and errdisp all reach the
 * installed message service, whose scripted form answers from its queue first and then with the
 * default button. Installed services stay in place after a test, so the tests put null back at
 * their end. WKelEform needs no service: it remembers between calls whether it is open and writes
 * to the FILE it is given.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "radice_prova.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"

using namespace suite;

TEST(ServizioMessaggi, QueuedAnswersThenDefaultButton) {
    auto c = InstallaCopioneMessaggi();
    c->Accoda(vbNo);
    EXPECT_EQ(MostraMessaggio("Confermi?", Pulsanti::SiNo, Icona::Domanda, "Attenzione!"), vbNo);
    // Queue empty: the default button answers.
    EXPECT_EQ(MostraMessaggio("Confermi?", Pulsanti::SiNo, Icona::Domanda, "Attenzione!", 1), vbNo);
    // The default index counts from 0: index 2 of abort, retry, ignore is the third button, so the
    // answer is vbIgnore.
    EXPECT_EQ(MostraMessaggio("Riprova", Pulsanti::InterrompiRiprovaIgnora, Icona::Critico, "", 2),
              vbIgnore);
    // A default index past the set means the first button.
    EXPECT_EQ(MostraMessaggio("Fine", Pulsanti::OKAnnulla, Icona::Nessuna, "", 5), vbOK);
    // Boxes answered by default are recorded like the one answered from the queue.
    ASSERT_EQ(c->Mostrati().size(), 4u);
    EXPECT_EQ(c->Mostrati()[0].titolo, "Attenzione!");
    EXPECT_EQ(c->Mostrati()[0].icona, Icona::Domanda);
    EXPECT_EQ(c->Testi()[2], "Riprova");
    InstallaServizioMessaggi(nullptr);
}

TEST(ServizioMessaggi, AnswerCodesOfEveryButtonSet) {
    struct Caso { Pulsanti p; std::vector<int> r; } casi[] = {
        {Pulsanti::OK, {1}}, {Pulsanti::OKAnnulla, {1, 2}}, {Pulsanti::SiNo, {6, 7}},
        {Pulsanti::SiNoAnnulla, {6, 7, 2}}, {Pulsanti::RiprovaAnnulla, {4, 2}},
        {Pulsanti::InterrompiRiprovaIgnora, {3, 4, 5}}};
    // The order counts as well as the codes, because a default index picks by position: index 1 of
    // {6, 7, 2} is 7, No.
    for (const auto& c : casi) EXPECT_EQ(RisposteDi(c.p), c.r);
}

// The kind of KelMessaggio chooses the box; questions answer 0 for Yes.
TEST(KelMessaggio, KindsChooseBoxAndAnswer) {
    // The kinds are not plain bit flags. 90 lacks the bit of 128 and is still a question, while 12
    // and 28 contain the bit of 4 and show Informazione instead of Esclamazione. 160 and 132 are
    // 128 plus 32 and 4, and the question wins over the other icon. A box with only OK returns 0.
    struct Caso {
        int tipo;
        Pulsanti pulsanti;
        Icona icona;
        int scelta;   // scripted answer, 0 = none queued
        int attesa;
    } casi[] = {
        {128, Pulsanti::SiNo, Icona::Domanda, vbYes, 0},
        {128, Pulsanti::SiNo, Icona::Domanda, vbNo, 1},
        {160, Pulsanti::SiNo, Icona::Domanda, vbNo, 1},
        {144, Pulsanti::SiNo, Icona::Domanda, 0, 0},  // default Yes
        {154, Pulsanti::SiNo, Icona::Domanda, vbNo, 1},
        {90, Pulsanti::SiNo, Icona::Domanda, vbYes, 0},
        {132, Pulsanti::SiNo, Icona::Domanda, vbNo, 1},
        {32, Pulsanti::OK, Icona::Critico, 0, 0},
        {4, Pulsanti::OK, Icona::Esclamazione, 0, 0},
        {26, Pulsanti::OK, Icona::Informazione, 0, 0},
        {28, Pulsanti::OK, Icona::Informazione, 0, 0},
        {12, Pulsanti::OK, Icona::Informazione, 0, 0},
        {3, Pulsanti::OK, Icona::Informazione, 0, 0},
        {0, Pulsanti::OK, Icona::Informazione, 0, 0},
    };
    for (const auto& c : casi) {
        // A new script for each case starts with no answers and no boxes, so the check for exactly
        // one box holds on every turn.
        auto s = InstallaCopioneMessaggi();
        if (c.scelta) s->Accoda(c.scelta);
        EXPECT_EQ(KelMessaggio(0, 0, 0, c.tipo, "Si vuole confermare?"), c.attesa) << c.tipo;
        ASSERT_EQ(s->Mostrati().size(), 1u);
        EXPECT_EQ(s->Mostrati()[0].pulsanti, c.pulsanti) << c.tipo;
        EXPECT_EQ(s->Mostrati()[0].icona, c.icona) << c.tipo;
        EXPECT_EQ(s->Mostrati()[0].titolo, "Attenzione!!");
    }
    InstallaServizioMessaggi(nullptr);
}

TEST(KelMessaggio, TextsPassByteForByteAndNullIsEmpty) {
    auto s = InstallaCopioneMessaggi();
    // The double blanks, the line break and the accented letter would show any trimming, wrapping
    // or conversion of the text.
    const char* t = "Confermando la  cancellazione del presente  quadro\nverrà eliminato";
    KelMessaggio(0, 0, 0, 160, t);
    KelMessaggio(0, 0, 0, 4, nullptr);
    MessDisp(0, 7, 20, 256, 0, "Attenzione: dati incompleti");
    EXPECT_EQ(s->Testi(), (std::vector<std::string>{t, "", "Attenzione: dati incompleti"}));
    EXPECT_EQ(s->Mostrati()[2].icona, Icona::Esclamazione);
    InstallaServizioMessaggi(nullptr);
}

TEST(Errdisp, ArchiveFailuresNameTheArchive) {
    auto s = InstallaCopioneMessaggi();
    // Code 2 puts the archive wording before the text and changes the title; code 99 shows its
    // text as passed, under the title "Errore".
    errdisp(2, "wa2");
    errdisp(99, "Errore in FORM 12");
    errdisp(-99, "WfnLoadRecordLite (ONERI - record CUD)");
    ASSERT_EQ(s->Mostrati().size(), 3u);
    EXPECT_EQ(s->Mostrati()[0].testo, "Errore nell'accesso all'archivio: wa2");
    EXPECT_EQ(s->Mostrati()[0].titolo, "Errore archivio");
    EXPECT_EQ(s->Mostrati()[1].testo, "Errore in FORM 12");
    EXPECT_EQ(s->Mostrati()[1].titolo, "Errore");
    for (const auto& m : s->Mostrati()) EXPECT_EQ(m.icona, Icona::Critico);
    InstallaServizioMessaggi(nullptr);
}

TEST(FinestraAvanzamento, RecordsRowsOfBothCallForms) {
    auto f = InstallaCopioneAvanzamento();
    WfnOpenWin(100, 200, 3, 320);
    WPrintat(1, 1, 0, " Elaborazione in corso...        ");
    // The short form takes only the row and the text; both forms add to the same list, in call
    // order.
    WPrintat(2, "Dichiarante: RSSMRA80A01H501U");
    WfnCloseWin();
    WfnCloseWin();  // a second close counts nothing
    // WfnOpenWin was given no title, so this one is set by the window functions themselves.
    EXPECT_EQ(f->titolo, "Attenzione!!");
    EXPECT_EQ(f->aperture, 1);
    EXPECT_EQ(f->chiusure, 1);
    EXPECT_FALSE(f->aperta);
    ASSERT_EQ(f->righe.size(), 2u);
    EXPECT_EQ(f->righe[0].testo, " Elaborazione in corso...        ");
    EXPECT_EQ(f->righe[1].riga, 2);
    EXPECT_EQ(f->righe[1].testo, "Dichiarante: RSSMRA80A01H501U");
    InstallaFinestraAvanzamento(nullptr);
}

using VisualizzatoreTesto_ = RadiceProva;

TEST_F(VisualizzatoreTesto_, ShowsFilesUnderTheRootOnly) {
    auto v = InstallaCopioneVisualizzatore();
    // The report of the 740 folder, by its full path, below the root, and with the "usr" that
    // stands for the root.
    Scrivi(radice / "diz4/reportUCC.txt", "riga 1\n");
    EXPECT_EQ(WKelPrintTextFile(2064, 0, (radice / "diz4/reportUCC.txt").c_str()), 0);
    // Backslashes count as separators and the leading one stands for the root, so this resolves to
    // the same file as the full path above.
    EXPECT_EQ(WKelPrintTextFile(2068, 0, "\\diz4\\reportUCC.txt"), 0);
    EXPECT_EQ(WKelPrintTextFile(2068, 0, "usr/diz4/reportUCC.txt"), 0);
    ASSERT_EQ(v->visti.size(), 3u);
    EXPECT_EQ(v->visti[0].modo, 2064);
    EXPECT_EQ(v->visti[0].contenuto, "riga 1\n");
    EXPECT_EQ(v->visti[1].percorso, (radice / "diz4/reportUCC.txt").string());
    EXPECT_EQ(v->visti[2].percorso, (radice / "diz4/reportUCC.txt").string());
    EXPECT_TRUE(messaggi->Mostrati().empty());

    // Missing, outside the root, escaping the root: refused with a message, viewer untouched.
    for (const char* p : {"usr/diz4/manca.txt", "/etc/passwd", "../../etc/passwd", "", "diz4/report\nUCC.txt"}) {
        EXPECT_EQ(WKelPrintTextFile(2064, 0, p), -1) << p;
    }
    EXPECT_EQ(WKelPrintTextFile(2064, 0, nullptr), -1);
    EXPECT_EQ(v->visti.size(), 3u);
    // Five names from the loop and the null one make six messages, one for each refusal.
    ASSERT_EQ(messaggi->Mostrati().size(), 6u);
    // Index 1 is the second name of the loop; the message repeats the path as the caller wrote it.
    EXPECT_EQ(messaggi->Mostrati()[1].testo, "Impossibile visualizzare il file /etc/passwd.");
    // The fixture puts back the message service but not the viewer, so this test must do it.
    InstallaVisualizzatoreTesto(nullptr);
}

TEST(WKelEform, WritesEachSectionAsOneLine) {
    char* buf = nullptr;
    std::size_t len = 0;
    std::FILE* f = open_memstream(&buf, &len);
    ASSERT_NE(f, nullptr);
    // The extra byte holds the closing NUL. Filling the whole array with 'x' lets the checks after
    // step -99 prove that the row was blanked and terminated.
    char riga[LarghezzaRigaEform + 1];
    std::memset(riga, 'x', sizeof riga);

    // The fourth argument is the step: -1 opens, -99 blanks the row, 0 ends a line and 1 closes.
    // Step 0 before opening is refused.
    EXPECT_EQ(WKelEform(7, riga, f, 0, 0, 1, nullptr, nullptr), -1);  // not open yet
    EXPECT_EQ(WKelEform(7, riga, f, -1, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(WKelEform(7, riga, f, -99, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(riga[0], ' ');
    EXPECT_EQ(riga[LarghezzaRigaEform - 1], ' ');
    EXPECT_EQ(riga[LarghezzaRigaEform], '\0');
    // 29 bytes are copied without a NUL, so blanks follow the text up to the row's width; the
    // expected output shows that they are not written.
    std::memcpy(riga, "Dichiarante: RSSMRA80A01H501U", 29);
    EXPECT_EQ(WKelEform(7, riga, f, 99, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(WKelEform(7, riga, f, 0, 0, 0, nullptr, nullptr), 0);
    WKelEform(7, riga, f, -99, 0, 0, nullptr, nullptr);
    WKelEform(7, riga, f, 99, 0, 2, nullptr, nullptr);
    WKelEform(7, riga, f, 0, 0, 2, nullptr, nullptr);  // an empty section is an empty line
    // The six leading blanks belong to the 44 bytes and must survive, since only trailing ones are
    // dropped.
    std::memcpy(riga, "      RP5 Spese per l'acquisto di cani guida", 44);
    WKelEform(7, riga, f, 0, 0, 2, nullptr, nullptr);
    EXPECT_EQ(WKelEform(7, riga, f, 1, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(WKelEform(7, riga, f, 0, 0, 2, nullptr, nullptr), -1);  // closed
    // Step 1 leaves the FILE to the caller. It must be closed before buf and len are read, because
    // open_memstream guarantees them only after a flush or a close.
    std::fclose(f);
    // Step 0 ran three times while open and gave three lines, the middle one empty; step 99 added
    // none of its own.
    EXPECT_EQ(std::string(buf, len),
              "Dichiarante: RSSMRA80A01H501U\n\n      RP5 Spese per l'acquisto di cani guida\n");
    // The buffer made by open_memstream belongs to the caller, even after the stream is closed.
    std::free(buf);

    // A bad form number returns 1, while a missing row returns -1, so a caller can tell them
    // apart.
    EXPECT_EQ(WKelEform(-1, riga, nullptr, -1, 0, 0, nullptr, nullptr), 1);  // bad form
    EXPECT_EQ(WKelEform(3, nullptr, nullptr, -1, 0, 0, nullptr, nullptr), -1);
    // No file: the steps print to nowhere without failing.
    EXPECT_EQ(WKelEform(3, riga, nullptr, -1, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(WKelEform(3, riga, nullptr, 0, 0, 1, nullptr, nullptr), 0);
    // Closes form 3 so that its open state does not remain after the test.
    WKelEform(3, riga, nullptr, 1, 0, 0, nullptr, nullptr);
}
