// The dictionary format and loader, and the shipped dictionaries and descriptors.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "records/descrittore.h"
#include "ret/dizionario.h"

#ifndef REDDITI_DATA_DIR
#define REDDITI_DATA_DIR ""
#endif

using namespace suite;

namespace {

// The list need not be complete: the test fails when a quadro named here is gone from the shipped
// dictionary, not when one is added. A key renamed in "740.dic" has to be renamed here too.
TEST(DichiarazioneDizionario, Il740SpeditoHaLeProcedureEIQuadriCheIModuliNominano) {
    std::string err;
    auto d = CaricaDizionario("740.dic", err);
    ASSERT_TRUE(d) << err;
    EXPECT_EQ(d->chiave, "740");
    ASSERT_GE(d->procedure.size(), 3u);
    EXPECT_EQ(d->procedure[0].chiave, "740QOV");
    ASSERT_TRUE(d->Procedura("740IR"));
    ASSERT_TRUE(d->Procedura("740CC"));
    for (const char* k : {"740_RN", "740_RV", "740_RP", "740_RS1", "740_RS5", "740_RU", "740_CM",
                          "740_LM2", "740_NR1", "740_NR2", "740_NR3", "740_DI", "740_TR", "740_CC", "740_FA", "740_CR",
                          "740_RQ", "740_RT", "740_RA1", "740_RB2", "740_VR", "740_FD", "IR_IR",
                          "IR_IS3", "IR_IRE", "IR_IS3E", "740_PRE"})
        EXPECT_TRUE(d->Quadro(k)) << k;
    // The shell reads the year from the two characters before the last "\" of the first path.
    const std::string& p = d->procedure[0].percorso;
    // For a path like "\x\y23\" the last backslash is the closing one, so substr(ultimo - 2, 2)
    // gives "23" and the sum is 2023. Both assertions must come before the subtraction: the
    // position is unsigned, and from 0 or 1 it would wrap round to a huge offset.
    auto ultimo = p.rfind('\\');
    ASSERT_NE(ultimo, std::string::npos);
    ASSERT_GE(ultimo, 2u);
    EXPECT_EQ(std::stoi(p.substr(ultimo - 2, 2)) + 2000, 2023);
    // Children point at their parent and take its state.
    EXPECT_EQ(d->Quadro("740_RA1")->padre, "740_RA");
    EXPECT_TRUE(d->Quadro("740_RA1")->usaStatoPadre);
    // The prefix of a quadro's key does not tell its procedure: "740_CC" belongs to "740CC", while
    // "740QOV" is the first procedure and the family of "740_RN".
    EXPECT_EQ(d->Quadro("740_CC")->procedura, "740CC");
    EXPECT_EQ(d->Quadro("740_RN")->famiglia, "740QOV");
    // A quadro may have no descriptor at all, so code that walks the quadri has to expect an empty
    // name here.
    EXPECT_TRUE(d->Quadro("740_PRE")->descrittore.empty());
}

TEST(DichiarazioneDizionario, IlDelDicSiCaricaConIlPeriodoNelFiltro) {
    std::string err;
    auto d = CaricaDizionario("DEL.DIC", err);  // any letter case
    ASSERT_TRUE(d) << err;
    EXPECT_EQ(d->chiave, "DEL");
    auto* q = d->Quadro("DEL_DEL");
    ASSERT_TRUE(q);
    ASSERT_EQ(q->filtro.size(), 2u);
    EXPECT_EQ(q->filtro[0].offset, 17);
    // The loader keeps the placeholder as written; the dictionary holds "@ANNO" and not a year, so
    // one loaded dictionary does not depend on the period being worked on.
    EXPECT_EQ(q->filtro[0].testo, "@ANNO");
}

// A filter value made of digits is turned into binary while the dictionary is read, so it can be
// compared with a two-byte integer field of a key; letters such as "P" stay text.
TEST(DichiarazioneDizionario, UnNumeroNelFiltroDiventaUnInteroDiDueByte) {
    std::string err;
    auto d = CaricaDizionario("740.dic", err);
    ASSERT_TRUE(d) << err;
    auto* q = d->Quadro("740_PERD");
    ASSERT_TRUE(q);
    ASSERT_EQ(q->filtro.size(), 2u);
    EXPECT_EQ(q->filtro[0].testo, "P");
    EXPECT_EQ(q->filtro[1].offset, 18);
    // The value 1 is stored low byte first, as 01 00. The explicit length 2 is needed: built from
    // the literal alone, the expected string would stop before the zero byte and hold one
    // character.
    EXPECT_EQ(q->filtro[1].testo, std::string("\x01\x00", 2));
}

TEST(DichiarazioneDizionario, IDescrittoriDelRitornoSonoSani) {
    for (const char* n : {"rd4anag4", "redunica", "rd4stu01", "redstudi", "redstati", "deldel01"}) {
        auto f = std::filesystem::path(REDDITI_DATA_DIR) / "descriptors" / (std::string(n) + ".x");
        auto guasti = ControllaFileDescrittore(f);
        EXPECT_TRUE(guasti.empty()) << n << ": " << (guasti.empty() ? "" : guasti[0]);
    }
    // The anagraphic record's first fields are where the search list and the shell read them.
    std::string err;
    auto d = CaricaDescrittore(std::filesystem::path(REDDITI_DATA_DIR) / "descriptors/rd4anag4.x", err);
    ASSERT_TRUE(d) << err;
    struct Atteso {
        const char* nome;
        int tipo, offset, dimensione;
    };
    // The fields follow one another without gaps: 0+1=1, 1+16=17, 17+2=19, 19+40=59, and D4NOME
    // ends at 59+25=84. Widening one of them moves all those after it. The declarant block of the
    // return's structure has another order, with the code at 1 and the tax code at 3.
    const Atteso attesi[] = {{"D4TR", 0, 0, 1},         {"D4COFI", 0, 1, 16},
                             {"D4CODICE", 1, 17, 2},    {"D4COGNOME", 0, 19, 40},
                             {"D4NOME", 0, 59, 25}};
    const auto& campi = d->Layout(0)->campi;
    for (const auto& a : attesi) {
        auto it = std::find_if(campi.begin(), campi.end(), [&](auto& c) { return c.nome == a.nome; });
        // Must stop the test here, since the lines below dereference the iterator.
        ASSERT_NE(it, campi.end()) << a.nome;
        EXPECT_EQ(it->tipo, a.tipo) << a.nome;
        EXPECT_EQ(it->offset, a.offset) << a.nome;
        EXPECT_EQ(it->dimensione, a.dimensione) << a.nome;
    }
    // Index numbers do not follow the order of the names: rd4002v0 is 1, rd4001v0 is 2 and
    // rd4001v2 is 3.
    EXPECT_EQ(d->IndicePerNome("rd4001v2")->numero, 3);
    EXPECT_EQ(d->IndicePerNome("rd4001v0")->numero, 2);
    EXPECT_EQ(d->IndicePerNome("rd4002v0")->numero, 1);
}

TEST(DichiarazioneDizionario, UnTestoCorrettoDaTuttiIValori) {
    // The text opens with a UTF-8 byte order mark and mixes CRLF with plain LF line ends; neither
    // may end up in a section name or a value, or the lookups below would fail.
    const char* testo =
        "\xEF\xBB\xBF# commento\r\n"
        "[DIZIONARIO]\r\n"
        "Chiave = 999\n"
        "IncludiQuadriProcedura = si\n"
        "Studio = 2 redstudi 2 cont\n"
        "[PROCEDURA P1]\n"
        "Attiva = n\n"
        "Record = altro 3\n"
        "Percorso = \\a\\b = c # non un commento\\\n"
        "[QUADRO Q1]\n"
        "Procedura = P1\n"
        "Descrizione = Quadro d'esempio àè\n"
        "Archivio = -\n"
        "Descrittore = dq\n"
        "Filtro = 17:1 20:XY\n"
        "ContestoHelp = 42\n"
        "CancellaTutto = X\n"
        "[QUADRO Q2]\n"
        "Procedura = P1\n"
        "Padre = Q1\n"
        "Famiglia = FAM\n";
    std::string err;
    auto d = LeggiDizionario(testo, err);
    ASSERT_TRUE(d) << err;
    EXPECT_TRUE(d->includiQuadriProcedura);
    ASSERT_EQ(d->studi.size(), 1u);
    EXPECT_EQ(d->studi[0].chiave, "cont");
    EXPECT_FALSE(d->procedure[0].attiva);
    EXPECT_EQ(d->procedure[0].descrittoreRecord, "altro");
    EXPECT_EQ(d->procedure[0].layoutRecord, 3);
    // Only the first "=" of a line separates name from value, a "#" inside a value does not start
    // a comment, and a final backslash does not join the next line.
    EXPECT_EQ(d->procedure[0].percorso, "\\a\\b = c # non un commento\\");
    const auto* q1 = d->Quadro("Q1");
    EXPECT_EQ(q1->descrizione, "Quadro d'esempio àè");
    // A lone "-" as Archivio states that the quadro has no archive; it is not taken as an
    // archive's name.
    EXPECT_FALSE(q1->haArchivio);
    ASSERT_EQ(q1->filtro.size(), 2u);
    EXPECT_EQ(q1->filtro[1].offset, 20);
    EXPECT_EQ(q1->filtro[1].testo, "XY");
    EXPECT_EQ(q1->contestoHelp, 42);
    EXPECT_TRUE(q1->cancellaTutto);
    EXPECT_TRUE(q1->abilitato);
    // Without a Famiglia line the family is the key of the procedure, here "P1"; Q2 names its own
    // and keeps "FAM".
    EXPECT_EQ(q1->famiglia, "P1");
    EXPECT_EQ(d->Quadro("Q2")->famiglia, "FAM");
}

TEST(DichiarazioneDizionario, UnTestoGuastoNonSiCaricaEDiceLaRiga) {
    struct Caso {
        const char* testo;
        const char* atteso;
    };
    // Each text has one fault, and the expected words are looked for anywhere in the message, so a
    // case without "riga" simply does not check the line. Lines count from 1 and include the
    // headers: in the "Attiva = forse" case the fault is on the fourth. The overlong key has 26
    // characters against a limit of 24. In the last case the two Studio lines differ in descriptor
    // and key, and clash on their first number, 0.
    const Caso casi[] = {
        {"", "manca la sezione DIZIONARIO"},
        {"[DIZIONARIO]\n", "manca la Chiave"},
        {"[PROCEDURA P]\n", "riga 1: manca la sezione DIZIONARIO in testa"},
        {"[DIZIONARIO]\nChiave = 1\n[TABELLA X]\n", "riga 3: sezione sconosciuta"},
        {"[DIZIONARIO]\nChiave = 1\nColore = rosso\n", "riga 3: nome sconosciuto"},
        {"[DIZIONARIO]\nChiave = 1\n[PROCEDURA P]\nAttiva = forse\n", "riga 4: valore non valido"},
        {"[DIZIONARIO]\nChiave = 1\n[PROCEDURA P]\n[PROCEDURA P]\n", "riga 4: procedura ripetuta"},
        {"[DIZIONARIO]\nChiave = 1\n[QUADRO Q]\nProcedura = NO\n", "procedura sconosciuta"},
        {"[DIZIONARIO]\nChiave = 1\n[QUADRO Q]\n", "non ha Procedura"},
        {"[DIZIONARIO]\nChiave = 1\n[PROCEDURA P]\n[QUADRO Q]\nProcedura = P\nPadre = Z\n",
         "padre sconosciuto"},
        {"[DIZIONARIO]\nChiave = 1\n[PROCEDURA P]\n[QUADRO Q]\nProcedura = P\nContestoHelp = 1x\n",
         "riga 6: numero non valido"},
        {"[DIZIONARIO]\nChiave = 1\n[PROCEDURA P]\n[QUADRO Q]\nProcedura = P\nFiltro = 3:A\n",
         "offset del filtro non valido"},
        {"[DIZIONARIO]\nChiave = 1\n[PROCEDURA P]\n[QUADRO Q]\nProcedura = P\nFiltro = 17\n",
         "Filtro vuole"},
        {"[DIZIONARIO]\nChiave = 1\n[QUADRO ../x]\n", "chiave non valida"},
        {"[DIZIONARIO]\nChiave = 1\n[PROCEDURA P\n", "senza ']'"},
        {"[DIZIONARIO]\nChiave = 1\nsolo testo\n", "riga 3: manca '='"},
        {"[DIZIONARIO]\nChiave = 1\nQuadroGenerale = X\n", "quadro generale sconosciuto"},
        {"[DIZIONARIO]\nChiave = 1\nStudio = 0 a 0\n", "Studio vuole"},
        {"[DIZIONARIO]\nChiave = 123456789\n", "Chiave del dizionario non valida"},
        {"[DIZIONARIO]\nChiave = 1\n[QUADRO Q2345678901234567890123456]\n", "oltre 24 caratteri"},
        {"[DIZIONARIO]\nChiave = 1\nStudio = 0 a 0 k\nStudio = 0 b 0 j\n", "riga 4: record dello studio ripetuto"},
    };
    for (const auto& c : casi) {
        // A fresh string for each case, so that a message left by the one before cannot satisfy
        // the check.
        std::string err;
        EXPECT_FALSE(LeggiDizionario(c.testo, err)) << c.testo;
        EXPECT_NE(err.find(c.atteso), std::string::npos) << "testo: " << c.testo << "\nerrore: " << err;
    }
}

TEST(DichiarazioneDizionario, Booleani) {
    for (const char* s : {"S", "si", "X", "1", "Vero", "TRUE", " s "}) EXPECT_EQ(LeggiBooleano(s), true) << s;
    for (const char* s : {"", "N", "no", "0", "falso", "False"}) EXPECT_EQ(LeggiBooleano(s), false) << s;
    // The answer has three states: true, false and no value. An unknown word must give no value
    // rather than false, which is how the dictionary reader can refuse "Attiva = forse" instead of
    // switching the procedure off.
    for (const char* s : {"2", "forse", "SS"}) EXPECT_FALSE(LeggiBooleano(s).has_value()) << s;
}

// A dictionary read before is shared while its file is unchanged; edited in place or replaced, it
// is read again, even when its size and modification time stay what they were.
TEST(DichiarazioneDizionario, RilettoQuandoIlFileCambia) {
    // mkdtemp writes the name it chose over the six X, so this has to be a writable array and not
    // a pointer to a literal.
    char modello[] = "/tmp/dizionario_test_XXXXXX";
    ASSERT_NE(mkdtemp(modello), nullptr);
    const std::filesystem::path cartella = modello, file = cartella / "prova.dic";
    // This setting outlives the test, which is why it is put back at the end; other tests look for
    // the shipped dictionaries.
    ImpostaCartellaDizionari(cartella);
    auto scrivi = [](const std::filesystem::path& f, const std::string& chiave) {
        std::ofstream(f, std::ios::binary) << "[DIZIONARIO]\nChiave = " << chiave << "\n";
    };
    scrivi(file, "111");
    const auto tempo = std::filesystem::last_write_time(file);
    struct Caso {
        const char* come;
        const char* chiave;  // as long as the first: the file keeps its size
        std::function<void()> cambia;
    };
    const Caso casi[] = {
        {"scritto sul posto", "222",
         [&] {
             // Opening with in and out does not truncate, so the bytes are overwritten in the same
             // file, 26 before and 26 after. The temporary stream closes at the end of this
             // statement, and so the write is finished before the time is set back below.
             std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << "[DIZIONARIO]\nChiave = 222\n";
             std::filesystem::last_write_time(file, tempo);
         }},
        {"sostituito", "333",
         [&] {
             scrivi(cartella / "prova.nuovo", "333");
             std::filesystem::last_write_time(cartella / "prova.nuovo", tempo);
             // The rename puts a different file under the old name, again with 26 bytes and the
             // old modification time.
             std::filesystem::rename(cartella / "prova.nuovo", file);
         }},
    };
    std::string err;
    ASSERT_TRUE(CaricaDizionario("prova", err)) << err;
    // The cases run in order on the same file, the second replacing what the first left, so each
    // key must differ from the one before it to prove a new reading.
    for (const auto& c : casi) {
        c.cambia();
        // Long enough after the change for the file to be told by its stat alone.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
        auto d = CaricaDizionarioCondiviso("PROVA.DIC", err);
        ASSERT_TRUE(d) << err;
        EXPECT_EQ(d->chiave, c.chiave) << c.come;
        // Compares the pointers, not the contents: "PROVA.DIC" and "prova" must lead to the very
        // same object, whatever the case and with or without the extension.
        EXPECT_EQ(CaricaDizionarioCondiviso("prova", err), d);  // one reading, shared
    }
    ImpostaCartellaDizionari({});
    std::filesystem::remove_all(cartella);
}

TEST(DichiarazioneDizionario, IlNomeNonEsceDalleCartelle) {
    EXPECT_FALSE(TrovaDizionario("../740.dic"));
    EXPECT_FALSE(TrovaDizionario("/etc/passwd"));
    // A backslash counts as a path separator too, though on Linux it is an ordinary character in a
    // file name.
    EXPECT_FALSE(TrovaDizionario("..\\740.dic"));
    EXPECT_FALSE(TrovaDizionario(""));
    // Shows that the refusals above come from the form of the name: the same dictionary is found
    // once the path is taken away.
    EXPECT_TRUE(TrovaDizionario("740"));
    std::string err;
    EXPECT_FALSE(CaricaDizionario("nessuno.dic", err));
    EXPECT_NE(err.find("non trovato"), std::string::npos);
}

}  // namespace
