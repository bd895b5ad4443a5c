/*
 * Tests reading a descriptor's text, checking what was read, and looking up its layouts, indexes,
 * views and fields. Most tests start from one valid text, kBase, and read it as it is or with a
 * line appended by Con or replaced by Senza. The table of faulty texts goes through Guasti, which
 * runs the reader and then the checker and gives the messages of either as one list. Since the
 * base text has no faults of its own, a message found there comes from the change made to it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "records/descrittore.h"

namespace {

// The base must stay free of faults, as the tests build on it. Archives 0 and 1 share a path, but
// only archive 0 declares indexes. The layout is 200 bytes over a record of 100, so COLL, at 150
// to 199, is valid though it lies past the first record. LAYOUT 0 is the only layout, so CAMPO and
// PARTE lines appended at the end belong to it.
const char* kBase =
    "DESCRITTORE PROVA\n"
    "VERSIONE 2.1\n"
    "ARCHIVIO 0 /usr/diz4/prova 100\n"
    "ARCHIVIO 1 /usr/diz4/prova 100\n"
    "INDICE 0 0 PRK0 QQTR:0:1:0 QQCOFI:1:16:0 QUNUQUA:17:2:1\n"
    "INDICE 0 1 PRK1 DUPLICATI QQCOFI:1:16:0\n"
    "VISTA prv 0 0 2\n"
    "LAYOUT 0 L0 0 200   # longer than the record\n"
    "HELP prova.htm\n"
    "CAMPO QQTR 0 0 1 1 0\n"
    "CAMPO QQCOFI 0 1 16 16 0\n"
    "CAMPO QUNUQUA 1 17 2 4 0\n"
    "CAMPO IMP 5 19 7 13 2\n"
    "CAMPO COLL 0 150 50 50 0\n";

// A text that cannot be read gives a list with the reader's message alone, as there is no
// descriptor to check. An empty list means that the text was both read and found without faults.
std::vector<std::string> Guasti(const std::string& testo, std::string& errore) {
    auto d = LeggiDescrittore(testo, errore);
    if (!d) return {errore};
    return ControllaDescrittore(*d);
}

}  // namespace

TEST(Descrittore, LetturaCompleta) {
    std::string e;
    auto d = LeggiDescrittore(kBase, e);
    ASSERT_TRUE(d) << e;
    EXPECT_TRUE(ControllaDescrittore(*d).empty());
    EXPECT_EQ(d->nome, "PROVA");
    EXPECT_EQ(d->versione, "2.1");
    ASSERT_EQ(d->archivi.size(), 2u);
    ASSERT_EQ(d->indici.size(), 2u);
    EXPECT_TRUE(d->indici[1].duplicati);
    ASSERT_EQ(d->indici[0].segmenti.size(), 3u);
    EXPECT_EQ(d->indici[0].segmenti[2].inizio, 17);
    EXPECT_EQ(d->indici[0].segmenti[2].tipo, 1);
    ASSERT_EQ(d->layout.size(), 1u);
    EXPECT_EQ(d->layout[0].help, "prova.htm");
    EXPECT_EQ(d->layout[0].lunghezza, 200);
    ASSERT_EQ(d->layout[0].campi.size(), 5u);
    EXPECT_EQ(d->layout[0].campi[3].decimali, 2);
    // The view is declared as prv and the index below as PRK1: both are found without regard to
    // case.
    ASSERT_NE(d->Vista("PRV"), nullptr);
    EXPECT_EQ(d->IndicePerNome("prk1", 0)->numero, 1);
}

TEST(Descrittore, ArchiviDelloStessoNomeEreditanoGliIndici) {
    auto dir = std::filesystem::temp_directory_path() / ("descr_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto f = dir / "prova.x";
    std::ofstream(f) << kBase;
    std::string e;
    auto d = CaricaDescrittore(f, e);
    ASSERT_TRUE(d) << e;
    // Archive 1 declares no index of its own. Having the path of archive 0, it gets both of that
    // archive's, and the PRK0 asked for under archive 1 carries 1 as its archive number, not 0.
    auto uno = d->IndiciArchivio(1);
    ASSERT_EQ(uno.size(), 2u);
    EXPECT_EQ(uno[0]->segmenti.size(), 3u);
    EXPECT_EQ(d->IndicePerNome("PRK0", 1)->archivio, 1);
    std::filesystem::remove_all(dir);
}

// The table of names gives the first field of a name in capitals, in a layout of many fields
// (names sharing places in the table among them), and only for the name in capitals.
TEST(Descrittore, TabellaNomiDaIlPrimoCampoDiUnNome) {
    std::vector<CampoDescrittore> campi;
    const auto campo = [](std::string nome) {
        CampoDescrittore c;
        c.nome = std::move(nome);
        return c;
    };
    // Nome, NOME and nome, at places 1, 2 and 5, share one key in capitals, so NOME must give 1.
    // The empty name is a key like the others and gives 4.
    for (const char* n : {"A", "Nome", "NOME", "ImportoDelRigoCredito", "", "nome"}) campi.push_back(campo(n));
    // These take places 6 to 305: CAMPO7 is at 6 + 7 = 13.
    for (int i = 0; i < 300; ++i) campi.push_back(campo("CAMPO" + std::to_string(i)));
    // At place 306, it must not take the key CAMPO7 from the field at 13.
    campi.push_back(campo("campo7"));
    const struct {
        const char* chiave;
        int posto;  // -1: none
    } casi[] = {
        {"A", 0},         {"NOME", 1},     {"IMPORTODELRIGOCREDITO", 3}, {"", 4},
        {"CAMPO0", 6},    {"CAMPO7", 13},  {"CAMPO299", 305},           {"Nome", -1},
        {"nome", -1},     {"CAMPO300", -1}, {"NOMEX", -1},              {"IMPORTODELRIGOCREDIT", -1},
    };
    for (auto piega : {TabellaNomi::Piega::Locale, TabellaNomi::Piega::Ascii}) {
        // The names are plain ASCII, so both ways of folding must give the same places.
        const TabellaNomi t(campi, piega);
        for (const auto& c : casi) EXPECT_EQ(t.Trova(c.chiave), c.posto) << c.chiave;
        EXPECT_EQ(t.Chiavi()[1], "NOME");
    }
}

// Layouts are found by number as the search in declaration order finds them: numbers with gaps,
// a number past the direct table, the first of a repeated number, and a descriptor whose layouts
// were changed in code after it was read.
TEST(Descrittore, LayoutPerNumero) {
    std::string testo = "DESCRITTORE NUMERI\nARCHIVIO 0 /usr/diz4/numeri 10\n";
    for (const char* riga : {"LAYOUT 2 DUE 0 10", "LAYOUT 0 ZERO 0 10", "LAYOUT 101 CENTOUNO 0 10",
                             "LAYOUT 9000 NOVEMILA 0 10", "LAYOUT 2 DUEBIS 0 10"})
        testo += std::string(riga) + "\n";
    std::string e;
    auto d = LeggiDescrittore(testo, e);
    ASSERT_TRUE(d) << e;
    const struct {
        int numero;
        const char* nome;  // nullptr: none
    } casi[] = {{0, "ZERO"}, {2, "DUE"}, {101, "CENTOUNO"}, {9000, "NOVEMILA"},
                {1, nullptr}, {3, nullptr}, {-1, nullptr}, {102, nullptr}, {100000, nullptr}};
    for (const auto& c : casi) {
        const LayoutDescrittore* l = d->Layout(c.numero);
        // A dash stands for no layout on both sides, so a null pointer is neither read nor
        // compared as text.
        EXPECT_EQ(l ? l->nome : "-", c.nome ? c.nome : "-") << c.numero;
    }
    // Renumbered, added and moved in code: the answers follow the layouts as they stand.
    Descrittore copia = *d;
    // The first layout numbered 2 becomes 7, which leaves DUEBIS as the first with number 2. The
    // insertion below then moves every layout one place on, so an answer by the old places would
    // give the wrong layout.
    copia.layout[0].numero = 7;
    LayoutDescrittore nuovo;
    nuovo.numero = 1;
    nuovo.nome = "UNO";
    copia.layout.insert(copia.layout.begin(), nuovo);
    ASSERT_NE(copia.Layout(7), nullptr);
    EXPECT_EQ(copia.Layout(7)->nome, "DUE");
    EXPECT_EQ(copia.Layout(1)->nome, "UNO");
    EXPECT_EQ(copia.Layout(0)->nome, "ZERO");
    EXPECT_EQ(copia.Layout(2)->nome, "DUEBIS");
    EXPECT_EQ(copia.Layout(101)->nome, "CENTOUNO");
}

struct CasoGuasto {
    const char* nome;
    std::string testo;
    const char* atteso;  // a piece of the message
};

class DescrittoreGuasto : public ::testing::TestWithParam<CasoGuasto> {};

TEST_P(DescrittoreGuasto, RifiutatoConMessaggio) {
    const auto& c = GetParam();
    std::string e;
    auto g = Guasti(c.testo, e);
    // Stops here on an empty list, since the message below reads its first element.
    ASSERT_FALSE(g.empty()) << c.nome;
    bool trovato = false;
    // One match is enough, because a change may cause several faults: without index 0, for
    // example, the view prv also loses the index it names.
    for (const auto& m : g) trovato = trovato || m.find(c.atteso) != std::string::npos;
    EXPECT_TRUE(trovato) << c.nome << ": " << g.front();
}

static std::string Con(const std::string& aggiunta) { return std::string(kBase) + aggiunta; }
// Replaces the first occurrence of riga, which may be only part of a line. If riga is not in the
// base text, the text comes back unchanged and valid, and a faulty case built on it fails for want
// of a message.
static std::string Senza(const std::string& riga, const std::string& nuova = "") {
    std::string s = kBase;
    auto p = s.find(riga);
    if (p != std::string::npos) s.replace(p, riga.size(), nuova);
    return s;
}

// A layout of two records one after another names the records that are its second.
TEST(Descrittore, LeParti) {
    std::string e;
    // The layout holds 200 / 100 = 2 records, numbered 0 and 1, so 1 is the only part that can be
    // named. It may be named more than once, with texts of different lengths at the same offset.
    auto d = LeggiDescrittore(Con("PARTE 1 19:1\nparte 1 19:22\n"), e);
    ASSERT_TRUE(d) << e;
    EXPECT_TRUE(ControllaDescrittore(*d).empty());
    const auto& p = d->layout[0].parti;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].numero, 1);
    EXPECT_EQ(p[0].offset, 19);
    EXPECT_EQ(p[0].testo, "1");
    EXPECT_EQ(p[1].testo, "22");
}

TEST(Descrittore, ArchivioEsterno) {
    std::string e;
    // The word is accepted in small letters too, and marks only the archive on its own line,
    // though archive 0 has the same path.
    auto d = LeggiDescrittore(Senza("ARCHIVIO 1 /usr/diz4/prova 100", "ARCHIVIO 1 /usr/diz4/prova 100 esterno"), e);
    ASSERT_TRUE(d) << e;
    EXPECT_TRUE(ControllaDescrittore(*d).empty());
    EXPECT_FALSE(d->archivi[0].esterno);
    EXPECT_TRUE(d->archivi[1].esterno);
}

// Each case is meant to break one rule. A field is held to the layout's length (195 + 10 = 205,
// past 200), but a key segment to the archive's record (95 + 10 = 105, past 100). The field at 20
// to 22 falls inside IMP, at 19 to 25. Index 3 leaves a gap because the base stops at 1, and index
// 5 is past the limit of 4.
INSTANTIATE_TEST_SUITE_P(
    Tabella, DescrittoreGuasto,
    ::testing::Values(
        CasoGuasto{"parola sconosciuta", Con("CAMPI X 0 0 1 0 0\n"), "parola chiave sconosciuta \"CAMPI\""},
        CasoGuasto{"numero non valido", Con("CAMPO X 0 1O 1 0 0\n"), "numero non valido \"1O\""},
        CasoGuasto{"numero con segno dopo", Con("CAMPO X 0 10- 1 0 0\n"), "numero non valido"},
        CasoGuasto{"campo fuori dal record", Con("CAMPO X 0 195 10 10 0\n"), "fuori dal record"},
        CasoGuasto{"offset negativo", Con("CAMPO X 0 -1 1 1 0\n"), "fuori dal record"},
        CasoGuasto{"campi sovrapposti", Con("CAMPO X 0 20 3 3 0\n"), "si sovrappongono"},
        CasoGuasto{"campo duplicato", Con("CAMPO imp 0 120 3 3 0\n"), "nome duplicato"},
        CasoGuasto{"segmento fuori dal record", Con("INDICE 0 2 PRK2 X:95:10:0\n"), "fuori dal record"},
        CasoGuasto{"intero di larghezza errata", Con("CAMPO X 1 120 3 4 0\n"), "vuole la lunghezza 2"},
        CasoGuasto{"tipo sconosciuto", Con("CAMPO X 3 120 3 4 0\n"), "tipo 3 non valido"},
        CasoGuasto{"importo troppe cifre", Con("CAMPO X 5 120 4 9 2\n"), "cifre non stanno"},
        CasoGuasto{"archivio non dichiarato", Con("LAYOUT 1 L1 5 100\n"), "l'archivio 5 non è dichiarato"},
        CasoGuasto{"indice di un archivio assente", Con("INDICE 7 1 PRK7 A:0:1:0\n"), "l'archivio 7 non è dichiarato"},
        CasoGuasto{"nome di indice ripetuto", Con("INDICE 0 2 prk1 QQTR:0:1:0\n"), "nome di indice duplicato"},
        CasoGuasto{"indice oltre 4", Con("INDICE 0 5 PRK5 QQTR:0:1:0\n"), "fuori dai limiti (0-4)"},
        CasoGuasto{"indici con un buco", Con("INDICE 0 3 PRK3 QQTR:0:1:0\n"), "manca l'indice 2"},
        CasoGuasto{"primario con duplicati", Senza("INDICE 0 0 PRK0", "INDICE 0 0 PRK0 DUPLICATI"), "non ammette duplicati"},
        CasoGuasto{"senza primario", Senza("INDICE 0 0 PRK0 QQTR:0:1:0 QQCOFI:1:16:0 QUNUQUA:17:2:1\n"), "manca l'indice primario 0"},
        CasoGuasto{"vista troppo lunga", Con("VISTA v9 0 0 4\n"), "l'indice ne ha 3"},
        CasoGuasto{"vista su indice assente", Con("VISTA v9 0 3 1\n"), "non è dichiarato"},
        CasoGuasto{"campo prima del layout", std::string("DESCRITTORE X\nCAMPO A 0 0 1 1 0\n"), "CAMPO prima di ogni LAYOUT"},
        CasoGuasto{"senza DESCRITTORE", std::string("ARCHIVIO 0 /a 10\n"), "DESCRITTORE"},
        CasoGuasto{"file vuoto", std::string(""), "manca la riga DESCRITTORE"},
        CasoGuasto{"campi mancanti", Con("CAMPO X 0 120\n"), "forma attesa"},
        CasoGuasto{"segmento malformato", Con("INDICE 0 2 PRK2 QQTR:0:1\n"), "nome:inizio:lunghezza:tipo"},
        CasoGuasto{"testo non ASCII", Con("CAMPO CITT\xc3\x80 0 120 3 3 0\n"), "ASCII"},
        CasoGuasto{"chiave e campo discordi", Senza("CAMPO QUNUQUA 1 17 2 4 0", "CAMPO QUNUQUA 0 17 2 2 0"), "non coincide"},
        CasoGuasto{"stesso archivio, lunghezze diverse", Senza("ARCHIVIO 1 /usr/diz4/prova 100", "ARCHIVIO 1 /USR/DIZ4/PROVA 120"), "lunghezza del record diversa"},
        CasoGuasto{"numero enorme", Con("CAMPO X 0 99999999999 1 1 0\n"), "numero non valido"},
        CasoGuasto{"archivio con parola ignota", Senza("ARCHIVIO 1 /usr/diz4/prova 100", "ARCHIVIO 1 /usr/diz4/prova 100 FUORI"), "[ESTERNO]"},
        CasoGuasto{"archivio ripetuto", Con("ARCHIVIO 0 /usr/diz4/altro 100\n"), "dichiarato due volte"},
        CasoGuasto{"parte oltre il layout", Con("PARTE 2 19:1\n"), "non contiene un record"},
        CasoGuasto{"testo della parte fuori dal record", Con("PARTE 1 99:ab\n"), "esce dal record"},
        CasoGuasto{"parte zero", Con("PARTE 0 19:1\n"), "la prima parte"},
        CasoGuasto{"parte senza testo", Con("PARTE 1 19\n"), "offset:testo"},
        CasoGuasto{"parte prima del layout", std::string("DESCRITTORE X\nPARTE 1 0:A\n"), "PARTE prima di ogni LAYOUT"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, and no two alike:
        // "campo duplicato" becomes campo_duplicato. Cases whose names differ only in blanks or
        // punctuation would clash. The cast is needed because std::isalnum is undefined for a
        // negative char.
        std::string n;
        for (char c : std::string(info.param.nome)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });
