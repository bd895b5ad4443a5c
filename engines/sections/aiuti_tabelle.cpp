// The fixed tables of the State-aid rows: the link table that ties each aid code to the data of the
// declarant's other quadri, the aid-code tables, and the quadri the gathering may read.
#include <iterator>

#include "engines/sections/aiuti.h"

namespace man03::aiuti {

// Supplies the shared state of the State-aid code and the lookups keyed by aid code. SA() builds
// one StatoAiuti on its first call and hands out that same object afterwards. Riga and RigaRU
// shape the link rows into an array closed by a row with code -1, which NumeroRigheCollegamento
// leaves out of its count. The aid-code functions depend on the integer code alone, so they can be
// called in any order. QuadriCompilazioneAut differs in giving out a writable static array, where
// a caller's changes last into later calls.
StatoAiuti& SA() {
    static StatoAiuti s;
    return s;
}

namespace {

// Short alias that keeps the rows readable. In a row it means that the quadro has no such offset,
// so it must not be used as a position in a record.
constexpr int N = NessunCampo;

// A row of the link table. The source offsets are those the gathering reads in the other
// quadro's record; nothing reads them here.
constexpr RigaCollegamento Riga(int codice, const char* quadro, int tipo, int importo, int casella, int secondario,
                                int destinazione, int blocco, int livello, int fonte, const char* descrizione,
                                const char* breve = "  ", int colonna = 0) {
    // The initialiser is positional and its order differs from the parameter order: tipo comes
    // after blocco here, but third in the parameters. Swapping two integers would still compile.
    // The closing row of the table spells out the same fields by hand, so a change to
    // RigaCollegamento has to be made in both places.
    return RigaCollegamento{codice,     importo, casella, 0, fonte, colonna, secondario, destinazione, blocco, tipo,
                            livello,    0,       ' ',     quadro, breve, descrizione};
}

// A row of quadro RU: a section-I credit on RU5 column 3 (colonna 0), on another column, or on
// two columns (ColonneRU5, with the column's short text).
constexpr RigaCollegamento RigaRU(int codice, const char* credito, int casella, int fonte, int colonna = 0,
                                  const char* breve = "  ") {
    // The amount sits right after its one-character mark, so only the mark is passed. For credit
    // C4 the mark is at 2946 and the amount at 2947; with 7 bytes of amount the next pair starts
    // at 2954, which is E3.
    return Riga(codice, "740_RU", 4, casella + 1, casella, N, ImportoSpettante, 0, 1, fonte, credito, breve, colonna);
}

}  // namespace

// A code may have several rows, one for each quadro or column that can carry its data: code 15
// takes rows 13 to 17, and code 82 has two rows on the same credit R3. Where a description holds a
// bar, the words before it are the lead-in to the field's name; some rows have no bar.
const RigaCollegamento TabellaCollegamentiAiuti[] = {
    /* 0 */ Riga(2, "740_RF", 1, area::RF55Cod67, N, N, N, -1, 32, 1755, "il campo|RF55 cod. 67"),
    /* 1 */ Riga(2, "740_RG", 1, area::RG22Cod35, N, N, N, -1, 32, 1328, "il campo|RG22 cod. 35"),
    /* 2 */ Riga(3, "740_RP", 2, N, area::RP80StartUp, area::ImportoStartUp, ImportoSpettante, 0, 1, 72, "start-up",
                 "RP80 c. 4=1", 1),
    /* 3 */ Riga(4, "740_RP", 2, N, area::RP80PMI, area::ImportoPMI, ImportoSpettante, 0, 1, 72, "PMI", "RP80 c. 4=2", 2),
    /* 4 */ Riga(5, "740_RF", 1, area::RF50Col4, N, N, N, -1, 32, 1001, "il campo|RF50 col. 4"),
    /* 5 */ Riga(5, "740_RG", 1, area::RG23Col4, N, N, N, -1, 32, 770, "il campo|RG23 col. 4"),
    /* 6 */ Riga(10, "740_RF", 1, area::RF55Cod29, N, N, N, -1, 32, 1022, "il campo|RF55 cod. 29"),
    /* 7 */ Riga(10, "740_RG", 1, area::RG10Cod3, N, N, N, -1, 32, 742, "il campo|RG10 cod. 3"),
    /* 8 */ Riga(11, "740_RP", 0, area::RP73, N, N, N, 0, 32, 970, "il campo|RP73"),
    /* 9 */ Riga(13, "740_RF", 1, area::RF55Cod77, N, N, N, -1, 32, 679, "il campo|RF55 cod. 77"),
    /* 10 */ Riga(13, "740_RG", 1, area::RG10Cod26, N, N, N, -1, 32, 1384, "il campo|RG10 cod. 26"),
    /* 11 */ Riga(14, "740_RE", 5, area::RE21Col1, N, area::MetaRE21, ImportoSpettante, -1, 32, 584, "il campo|RE21 c. 1"),
    /* 12 */ Riga(14, "740_RH", 5, N, area::RientroRH1, area::MetaRH1, ImportoSpettante, 0, 32, 191,
                  "il campo|Rientro dall'estero, della prima sezione del quadro RH, col il valore \"1\"",
                  "Rientro dall’estero = 1"),
    /* 13 */ Riga(15, "740_RF", 3, N, area::ImpatriatiRF, area::MetaRF, ImportoSpettante, -1, 32, 749,
                  "la|casella \"Impatriati\"", "Impatriati"),
    /* 14 */ Riga(15, "740_RG", 3, N, area::ImpatriatiRG, area::MetaRG, ImportoSpettante, -1, 32, 80,
                  "la|casella \"Impatriati\"", "Impatriati"),
    /* 15 */ Riga(15, "740_RE", 3, N, area::ImpatriatiRE, area::MetaRE, ImportoSpettante, -1, 32, 610,
                  "la|casella \"Impatriati\"", "Impatriati"),
    /* 16 */ Riga(15, "740_RD", 3, N, area::ImpatriatiRD, N, N, -1, 32, 794, "la|casella \"Impatriati\"", "Impatriati"),
    /* 17 */ Riga(15, "740_RH", 3, N, area::RientroRH2, area::MetaRH36, ImportoSpettante, 0, 32, 191,
                  "il campo|Rientro dall'estero, della prima sezione del quadro RH, con uno dei seguenti valori \"3\", \"4\", \"5\" o \"6\"",
                  "Rientro dall’estero = 3 o 4 o 5 o 6"),
    /* 18 */ Riga(16, "740_RF", 1, area::RF55Cod71, N, N, N, -1, 32, 672, "il campo|RF55 cod. 71"),
    /* 19 */ Riga(16, "740_RG", 1, area::RG22Cod41, N, N, N, -1, 32, 1431, "il campo|RG22 cod. 41"),
    /* 20 */ Riga(17, "740_RP", 0, N, area::RP90, N, N, 0, 32, 74, "il campo|RP90 c.1 con uno dei codici 9, 10, 11, 12"),
    /* 21 */ Riga(19, "740_RP", 0, N, area::RP91, N, area::QuotaRP91, 0, 32, 1983, "il campo RP91 c.1 o il campo RP91 c.3",
                  "RP91 c.1 o RP91 c.3"),
    /* 22 */ Riga(25, "740_RS", 0, area::RS493Col1, N, area::QuotaZes, ImportoSpettante, 0, 32, 22, "il campo|RS493 c.1"),
    /* 23 */ Riga(46, "740_RF", 1, area::RF55Cod43, N, N, N, -1, 32, 410, "il campo|RF55 cod. 43"),
    /* 24 */ Riga(46, "740_RG", 1, area::RG22Cod16, N, N, N, -1, 32, 864, "il campo|RG22 cod. 16"),
    /* 25 */ RigaRU(51, "C4", 2946, 51),
    /* 26 */ RigaRU(52, "E3", 2954, 51),
    /* 27 */ RigaRU(53, "E5", 2970, 51),
    /* 28 */ RigaRU(54, "F7", 2978, 51),
    /* 29 */ RigaRU(55, "F3", 2986, 51),
    /* 30 */ RigaRU(56, "E4", 2962, 51),
    /* 31 */ RigaRU(58, "H3", 2994, 51),
    /* 32 */ RigaRU(59, "H5", 3002, 51),
    /* 33 */ RigaRU(60, "H8", 3010, 51),
    /* 34 */ RigaRU(61, "L1", 3018, 62, 1),
    /* 35 */ RigaRU(67, "I5", 3026, 51),
    /* 36 */ RigaRU(69, "M9", 3034, 51),
    /* 37 */ RigaRU(70, "N5", 3042, 51),
    /* 38 */ RigaRU(71, "M5", 3050, 51),
    /* 39 */ RigaRU(72, "N6", 3058, 51),
    /* 40 */ RigaRU(75, "N9", 3066, 51),
    /* 41 */ RigaRU(76, "O9", 3074, 51),
    /* 42 */ RigaRU(77, "P1", 3082, 51),
    /* 43 */ RigaRU(78, "Q1", 3090, 51),
    /* 44 */ RigaRU(79, "Q6", 3098, 51),
    /* 45 */ RigaRU(80, "Q7", 3106, 51),
    /* 46 */ RigaRU(81, "R3", 3114, 62, 1),
    /* 47 */ RigaRU(82, "R3", R3Col2, 73, ColonneRU5, "2"),
    /* 48 */ RigaRU(82, "R3", R3ColB2, 1938, ColonneRU5, "B2"),
    /* end */ RigaCollegamento{-1, N, N, 0, N, 0, N, N, 0, 0, 0, 0, ' ', "", "  ", ""},
};

// The array has 50 entries including the closing one, so the result is 49 and the valid indexes
// run from 0 to 48. Rows added before the closing one are counted without further changes.
int NumeroRigheCollegamento() { return static_cast<int>(std::size(TabellaCollegamentiAiuti)) - 1; }

// ---- aid-code tables ----------------------------------------------------------------------------------------

namespace {

bool In(int codice, std::initializer_list<int> codici) {
    for (int c : codici)
        if (c == codice) return true;
    return false;
}
// Both ends belong to the range.
bool Fra(int codice, int da, int a) { return codice >= da && codice <= a; }

}  // namespace

int fnTipoCodiceAiuto(int codice) {
    // Zero and negative codes, such as the -1 that closes the link table, get type 0 together with
    // the listed codes. The lists of the two tests share no code, so their order does not affect
    // the result.
    if (codice <= 0 || In(codice, {14, 52, 53, 54, 61, 70, 71})) return 0;
    if (In(codice, {51, 59})) return 3;
    return 20;
}

// Returns the sector when the code has exactly one, otherwise 0. A 0 therefore means either
// several sectors or an unclassified code, and only insieme tells them apart: code 46 returns 2,
// code 51 returns 0 with 1, 4, 5, 0, 0 in insieme, and code 6 returns 0 with five zeros.
int fnClassificaCodiceAiuto(int codice, int* insieme) {
    struct Classe {
        std::initializer_list<int> settori;
        bool (*contiene)(int);
    };
    // The code sets do not overlap, so the first match is the only one. A code added to two
    // classes would silently take the earlier one.
    static const Classe classi[] = {
        {{1}, [](int c) { return Fra(c, 1, 5) || Fra(c, 7, 10) || In(c, {13, 41, 44, 50, 52, 53, 54, 57, 59, 61, 67, 70, 71}); }},
        {{4}, [](int c) { return In(c, {11, 81}); }},
        {{2}, [](int c) { return c == 46; }},
        {{5}, [](int c) { return c == 78; }},
        {{1, 2}, [](int c) { return In(c, {12, 19, 25, 55, 56, 69, 72, 74}); }},
        {{1, 2, 5}, [](int c) { return Fra(c, 14, 17) || c == 58; }},
        {{1, 4, 5}, [](int c) { return c == 51; }},
        {{1, 2, 4}, [](int c) { return c == 82; }},
        {{1, 2, 4, 5}, [](int c) { return In(c, {60, 75, 77}); }},
        {{4, 5}, [](int c) { return In(c, {76, 79, 80, 85}); }},
    };
    // insieme may be null; otherwise it must have room for five integers. Clearing it first leaves
    // zeros after the sectors written and for an unclassified code.
    if (insieme)
        for (int i = 0; i < 5; ++i) insieme[i] = 0;
    for (const auto& k : classi) {
        if (!k.contiene(codice)) continue;
        int i = 0;
        // The longest sector list has four values, so the fifth slot stays 0. A list of more than
        // five would write past the caller's array.
        if (insieme)
            for (int s : k.settori) insieme[i++] = s;
        return k.settori.size() == 1 ? *k.settori.begin() : 0;
    }
    return 0;
}

// Codes with a single possible comune get its code; the others get a null pointer, which the
// caller must test before using the text. The three codes handled here are also in
// RichiedeRegioneComune.
const char* fnComuneFisso(int codice) {
    if (codice == 16) return "D969";
    if (codice == 17 || codice == 19) return "B513";
    return nullptr;
}

bool RichiedeRegioneComune(int codice) { return In(codice, {16, 17, 19, 25, 51, 52, 53, 59, 61, 70}); }
bool SenzaComuneRegione(int codice) { return codice == 22; }
bool ObiettivoAbilitato(int codice) { return codice == 61 || codice == 71; }
bool ImportoSempreDisabilitato(int codice) { return In(codice, {20, 22, 23, 27, 45, 83, 84}) || Fra(codice, 28, 40); }
// The gaps between the ranges are part of the rule: 57 and 61 are left out although their
// neighbours are in.
bool TotaleControllato(int codice) {
    return Fra(codice, 51, 56) || Fra(codice, 58, 60) || In(codice, {64, 67, 69, 70, 71, 72}) || Fra(codice, 75, 82);
}

const int kPromemoria50[] = {2, 5, 6, 10, 13, 14, 15, 16, 46};
// Taken from the array itself, so the count of 9 follows when a code is added or removed.
const int kNumeroPromemoria50 = static_cast<int>(std::size(kPromemoria50));

// ---- the quadri of the gathering ----------------------------------------------------------------------------

QuadroCompilazione* QuadriCompilazioneAut() {
    // The list ends with an entry whose key is the text "NULL", not a null pointer, so a loop has
    // to compare the string. The third field starts at -1 once only, because the array is static
    // and is not reset between calls.
    static QuadroCompilazione q[] = {{"740_RG", "RG", -1}, {"740_RF", "RF", -1}, {"740_RP", "RP", -1},
                                     {"740_RE", "RE", -1}, {"740_RH", "RH", -1}, {"740_RD", "RD", -1},
                                     {"740_RU", "RU", -1}, {"NULL", "  ", -1}};
    return q;
}

}  // namespace man03::aiuti
