// Extension records read under the key built over the current buffer, and the study holders.
#include "import/routine_importazione.h"
#include "import/studi.h"
#include "import/testo.h"
#include "import/tests/import_fixture.h"

namespace {

using ModContr::Stato;

// The records built here share one key layout: type at offset 0, tax code at 1 to 16, section at
// 17 and a two-byte element number at 18. Since the main record has its key at the same offsets,
// its bytes can serve directly as a search key for the extension archive. A helper that moves one
// of these fields has to move it in both builders.
class Estensione : public ImportProva {
protected:
    void SetUp() override {
        ImportProva::SetUp();
        // The tests fetch groups such as RN3 from the shared state right after SetUp, so the maps
        // have to be loaded here, once the base class has prepared the environment.
        CaricaMappeTelematiche();
    }
    // A group holding nothing but its definition line is enough for LeggiExtender, so a test can
    // state any key definition without writing a map for it.
    static cGruppo GruppoDi(const std::string& riga) {
        cGruppo g;
        g.RigaLst = riga;
        return g;
    }
    // A record of the extension archive (128 bytes): type, tax code, section, element, note.
    static std::string RecordExt(char tipo, const std::string& cf, char sezione, int numero, const std::string& nota) {
        // The note starts at 20, directly behind the two bytes of the number. The number is binary
        // and is therefore laid in afterwards by Int2, not passed among the text pieces.
        std::string r = Immagine(128, {{0, std::string(1, tipo)}, {1, cf}, {17, std::string(1, sezione)}, {20, nota}});
        Int2(r, 18, numero);
        return r;
    }
    // The main record being filled (2048 bytes): its key at the same places.
    static std::string Corrente(char tipo, char sezione, int numero) {
        std::string r = Immagine(2048, {{0, std::string(1, tipo)}, {1, kCodiceFiscale}, {17, std::string(1, sezione)}});
        Int2(r, 18, numero);
        return r;
    }
    // The note of an extension record read ("" for none).
    static std::string Nota(const std::string& letto, int da = 20) {
        // The test for an empty text has to come first: substr throws std::out_of_range when the
        // start lies beyond the end, as 20 does in a text of length 0.
        return letto.empty() ? "" : importazione::Trim(letto.substr(static_cast<size_t>(da), 40));
    }
};

TEST_F(Estensione, TheExtensionOfAChainIsReadUnderTheKeyOfTheCurrentRecord) {
    // The two other records each differ from the wanted key in a single part, the first by element
    // 2 and the last by tax code. A search that ignored either part could return the wrong note.
    Aggiungi("/usr/red3/qeext", RecordExt('E', kCodiceFiscale, 'C', 2, "altro elemento"));
    Aggiungi("/usr/red3/qeext", RecordExt('E', kCodiceFiscale, 'C', 3, "estensione"));
    Aggiungi("/usr/red3/qeext", RecordExt('E', "ALTRI00A00A000A0", 'C', 3, "altro dichiarante"));
    // RN3 is looked up, not built by hand, because this test also covers the link of a real map
    // line to the group it refers to, RN2.
    auto rn3 = Stato().colGruppi->ItemDi<cGruppo>("RN3");
    ASSERT_NE(rn3, nullptr);
    ASSERT_EQ(rn3->GruppoRif, "RN2");
    // The buffer's type and section are replaced by the line's, its tax code and element kept.
    const std::string letto = ModContr::LeggiExtender(Corrente('X', 'Y', 3), *rn3);
    EXPECT_EQ(letto, RecordExt('E', kCodiceFiscale, 'C', 3, "estensione"));
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(Estensione, AnExtensionStartingAfterTheBlockIsJoinedAfterBlanksAndWrittenBack) {
    // The number after the four key parts is 1 for the main archive and 2100 for the extension.
    // The main record is 2048 bytes long, so the joined text must have a gap from 2048 to 2099
    // before the extension begins.
    ScriviMappa("estesa", {"DESCRITTORE: IMPQE", "NOSTUDI", "QUADRO RN",
                           "ARCHIVIO \\red3\\qe;0;4;TIPORECORD-E;CODICEFISCALE;TIPORECORDSEZIONE-C;NUMEROELEMENTO;1;1;0;;MUL;;",
                           "ARCHIVIO \\red3\\qeext;0;4;TIPORECORD-E;CODICEFISCALE;TIPORECORDSEZIONE-C;NUMEROELEMENTO;2100;1;1;;MUL;;"});
    // SetUp has already loaded other maps. They are cleared before this one is opened, so that RN1
    // and RN2 below stand for its two ARCHIVIO lines. The map sits at index 1 of the list, which
    // is the number given to ApriFileLst.
    AzzeraMappe();
    telematico->mappe = {"", "estesa"};
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    // The descriptor sets of the map, as the run loads them.
    Stato().DescrittoriCaricati.assign(1, nullptr);
    // Slot 0 stays null and the last entry is skipped, so a loaded set has the same index as its
    // descriptor: with three entries only index 1 is loaded. Writing i + 1 < size avoids the
    // unsigned wrap that size - 1 would give on an empty list.
    for (size_t i = 1; i + 1 < Stato().Descrittori.size(); ++i) {
        auto p = std::make_shared<PdsLoader>();
        ASSERT_TRUE(p->Load(Stato().Descrittori[i].Nome));
        Stato().DescrittoriCaricati.push_back(p);
    }
    auto rn1 = Stato().colGruppi->ItemDi<cGruppo>("RN1");
    ASSERT_NE(rn1, nullptr);
    Aggiungi("/usr/red3/qeext", RecordExt('E', kCodiceFiscale, 'C', 1, "estensione"));
    // A reference is needed here: CaricaExtender receives only the group and a number, and works
    // on the current archive of the shared state. Changes to a copy would not reach it.
    auto& d = Stato().ArchivioCorrente;
    Pds pds;
    ASSERT_TRUE(pds.Load("IMPQE"));
    d.Record = pds.Record(0);
    // Position 18 and length 2 repeat the place where Corrente writes the element number.
    d.PosNumeroElemento = 18;
    d.LenNumeroElemento = 2;
    d.Record->setBuffer(Corrente('E', 'C', 1));
    importazione::CaricaExtender(*rn1, 1);
    const std::string unito = d.Record->buffer();
    // The joined text must reach 2100 + 128 = 2228 characters. This is an ASSERT because the
    // substr calls below depend on that length. The failure message tests Testi() first, since a
    // text can be too short without a report having been shown.
    ASSERT_GE(unito.size(), 2100u + 128u) << (messaggi->Testi().empty() ? "" : messaggi->Testi().front());
    // 2100 - 2048 = 52 characters of filling, which must be blanks.
    EXPECT_EQ(unito.substr(2048, 52), std::string(52, ' '));
    EXPECT_EQ(unito.substr(2100, 128), RecordExt('E', kCodiceFiscale, 'C', 1, "estensione"));
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list in a passing run.
    EXPECT_TRUE(messaggi->Mostrati().empty()) << messaggi->Testi().front();

    // Changed and written back: the extension archive holds the part from character 2101.
    std::string nuovo = unito;
    // Ten characters replace ten: "cambiata" with two blanks covers "estensione" exactly. A
    // replacement of another length would shift the rest of the record.
    nuovo.replace(2100 + 20, 10, "cambiata  ");
    importazione::ScriviExtender(nuovo, *rn1);
    EXPECT_TRUE(messaggi->Mostrati().empty()) << messaggi->Testi().front();
    // Joining and writing went through RN1, but this reads through RN2, the extension's own group.
    // The changed note therefore comes from the archive, not from the text in memory.
    EXPECT_EQ(Nota(ModContr::LeggiExtender(Corrente('E', 'C', 1), *Stato().colGruppi->ItemDi<cGruppo>("RN2"))), "cambiata");
}

TEST_F(Estensione, EachDefinitionWritesItsPartOfTheKey) {
    // Type B is stored with elements 1 and 3 but not 2, so the last case below builds a
    // well-formed key that matches nothing.
    Aggiungi("/usr/red3/qeext", RecordExt('A', kCodiceFiscale, 'S', 1, "tipo A"));
    Aggiungi("/usr/red3/qeext", RecordExt('B', kCodiceFiscale, 'S', 1, "tipo B"));
    Aggiungi("/usr/red3/qeext", RecordExt('B', kCodiceFiscale, 'S', 3, "elemento 3"));
    struct Caso {
        const char* definizioni;
        std::string corrente;
        const char* nota;  // empty: no record
    };
    // In the first case the buffer holds A, S, 1 and "-B" replaces only the type, giving B, S, 1
    // and "tipo B". In the third the buffer's X and 1 give way to S and 3, giving "elemento 3".
    // The last asks for B, S, 2 and finds no record.
    const Caso casi[] = {
        {"TIPORECORD-B;CODICEFISCALE;TIPORECORDSEZIONE;NUMEROELEMENTO", Corrente('A', 'S', 1), "tipo B"},
        {"TIPORECORD;CODICEFISCALE;TIPORECORDSEZIONE;NUMEROELEMENTO", Corrente('A', 'S', 1), "tipo A"},
        {"TIPORECORD-B;CODICEFISCALE;TIPORECORDSEZIONE-S;NUMEROELEMENTO-3", Corrente('A', 'X', 1), "elemento 3"},
        // "-1": a part without a role keeps the buffer's bytes.
        {"TIPORECORD-B;-1;TIPORECORDSEZIONE-S;-1", Corrente('A', 'X', 3), "elemento 3"},
        {"TIPORECORD-B;CODICEFISCALE;TIPORECORDSEZIONE;NUMEROELEMENTO-2", Corrente('A', 'S', 1), ""},
    };
    for (const auto& c : casi) {
        // Of two names only the first is opened.
        const auto g = GruppoDi(std::string("ARCHIVIO \\red3\\qeext|\\red3\\nessuno;0;4;") + c.definizioni);
        EXPECT_EQ(Nota(ModContr::LeggiExtender(c.corrente, g)), c.nota) << c.definizioni;
    }
    // This also covers the case without a match: a record that is not found gives an empty text
    // and no report.
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(Estensione, QuadroLettersFixedPartsAndTheProspectNumber) {
    // In this layout the key fills offsets 0 to 13 and the note begins at 14, hence the second
    // argument of Nota below.
    std::string r = Immagine(128, {{4, "S"}, {5, "RN"}, {7, "T"}, {10, "AB"}, {14, "trovato"}});
    Int2(r, 0, kDitta);
    Int2(r, 2, 2022);
    Int2(r, 8, 4);
    Int2(r, 12, 9);
    Aggiungi("/usr/prova/chiavi", r);
    // Quadro "XX", filler "ZZ" and the missing numbers at 8 and 12 make this buffer useless as a
    // key by itself. RN, 4, AB and 9 have to come from the line, while company, year, regime and
    // section come from the buffer.
    std::string corrente = Immagine(2048, {{4, "S"}, {5, "XX"}, {7, "T"}, {10, "ZZ"}});
    Int2(corrente, 0, kDitta);
    Int2(corrente, 2, 2022);
    const auto g = GruppoDi(
        "ARCHIVIO \\prova\\chiavi;0;8;CODICEDITTA;ANNOCONTABILE;REGIMEIVA;LETTERAQUADRO|RN;TIPORECORDSEZIONE;"
        "NUMELEMPROSP-4;F-AB;N-9");
    EXPECT_EQ(Nota(ModContr::LeggiExtender(corrente, g), 14), "trovato");
    // A value of one character replaces one character only.
    const auto uno = GruppoDi(
        "ARCHIVIO \\prova\\chiavi;0;8;CODICEDITTA;ANNOCONTABILE;REGIMEIVA;LETTERAQUADRO|R;TIPORECORDSEZIONE;"
        "NUMELEMPROSP-4;F-AB;N-9");
    // With "R" as the value, "XN" becomes "RN" and the record is found. The unchanged buffer "XX"
    // becomes "RX", which finds nothing.
    std::string quasi = corrente;
    quasi.replace(5, 2, "XN");
    EXPECT_EQ(Nota(ModContr::LeggiExtender(quasi, uno), 14), "trovato");
    EXPECT_EQ(ModContr::LeggiExtender(corrente, uno), "");
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(Estensione, AnExtinctSubjectsPartTakesTheElementNumberAfterItsTaxCode) {
    // The second tax code fills 17 to 32, so the number starts at 17 + 16 = 33. It is stored as
    // the four bytes of an int32_t in the machine's own order.
    std::string r = Immagine(128, {{0, "E"}, {1, kCodiceFiscale}, {17, kCodiceFiscale}, {40, "estinto 5"}});
    const int32_t cinque = 5;
    r.replace(33, 4, std::string(reinterpret_cast<const char*>(&cinque), 4));
    Aggiungi("/usr/prova/estinti", r);
    std::string corrente = Immagine(2048, {{0, "E"}, {1, kCodiceFiscale}, {17, kCodiceFiscale}});
    // The number is zero in the buffer, so only the 5 named in the line can lead to the stored
    // record.
    corrente.replace(33, 4, std::string(4, '\0'));
    // NUMEROELEMENTO-5 names the number; the later CODICEESTINTO moves it to start + 16, 4 wide.
    const auto g = GruppoDi("ARCHIVIO \\prova\\estinti;0;3;NUMEROELEMENTO-5;CODICEFISCALE;CODICEESTINTO");
    EXPECT_EQ(Nota(ModContr::LeggiExtender(corrente, g), 40), "estinto 5");
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(Estensione, AnElementNumberOfTextIsWrittenRightAlignedInItsPart) {
    // The number is text here, five characters wide: 42 has to become "00042" to match. The
    // buffer's "xxxxx" shows that the whole part is overwritten, not just its last two characters.
    Aggiungi("/usr/prova/testo", Immagine(128, {{0, "E"}, {1, kCodiceFiscale}, {17, "00042"}, {22, "quarantadue"}}));
    const auto g = GruppoDi("ARCHIVIO \\prova\\testo;0;3;TIPORECORD-E;CODICEFISCALE;NUMEROELEMENTO-42");
    const std::string corrente = Immagine(2048, {{1, kCodiceFiscale}, {17, "xxxxx"}, {22, "resto"}});
    EXPECT_EQ(Nota(ModContr::LeggiExtender(corrente, g), 22), "quarantadue");
    // Six digits do not fit the five-character part. The expected result is an empty text and a
    // report, not a shortened number that might find some other record.
    const auto troppo = GruppoDi("ARCHIVIO \\prova\\testo;0;3;TIPORECORD-E;CODICEFISCALE;NUMEROELEMENTO-123456");
    EXPECT_EQ(ModContr::LeggiExtender(corrente, troppo), "");
    EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{
                                  {"FrmControlli::LeggiExtender",
                                   "Code: 6 - Archivio: " + PathDati() +
                                       "\\prova\\testo\r\nDescription: Il numero di elemento 123456 non entra in 5 "
                                       "caratteri"}}));
}

TEST_F(Estensione, FaultsEndWithTheReportAndAnEmptyText) {
    struct Caso {
        std::string riga;
        std::string testo;
    };
    const std::string archivio = "Archivio: " + PathDati() + "\\red3\\qeext";
    // The cases differ in where they stop: the archive is missing, three parts are announced but
    // one is given, key 0 is asked for a fifth part, "x" is no number, key 7 does not exist, the
    // name starts with "..", or the line is empty. The last report therefore has no archive name.
    const Caso casi[] = {
        {"ARCHIVIO \\red3\\manca;0;1;TIPORECORD-E",
         "Code: 150 - Archivio: " + PathDati() + "\\red3\\manca\r\nDescription: Archivio inesistente"},
        {"ARCHIVIO \\red3\\qeext;0;3;TIPORECORD-E", "Code: 9 - " + archivio + "\r\nDescription: Indice non compreso nell'intervallo"},
        {"ARCHIVIO \\red3\\qeext;0;5;A;B;C;D;E", "Code: 9 - " + archivio + "\r\nDescription: La chiave 0 non ha la parte 5"},
        {"ARCHIVIO \\red3\\qeext;0;4;TIPORECORD;CODICEFISCALE;TIPORECORDSEZIONE;NUMEROELEMENTO-x",
         "Code: 13 - " + archivio + "\r\nDescription: Tipo non corrispondente"},
        {"ARCHIVIO \\red3\\qeext;7;1;TIPORECORD",
         "Code: 9 - " + archivio + "\r\nDescription: La chiave 7 non ha la parte 1"},
        {"ARCHIVIO ..\\fuori;0;1;TIPORECORD",
         "Code: 154 - Archivio: " + PathDati() + "..\\fuori\r\nDescription: Nome di archivio non valido: ..\\fuori"},
        {"", "Code: 9 - Archivio: \r\nDescription: La riga non indica l'archivio"},
    };
    for (const auto& c : casi) {
        // Clearing inside the loop lets each case demand exactly one report, without those of the
        // cases before it.
        messaggi->Pulisci();
        EXPECT_EQ(ModContr::LeggiExtender(Corrente('E', 'C', 1), GruppoDi(c.riga)), "") << c.riga;
        EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{{"FrmControlli::LeggiExtender", c.testo}}))
            << c.riga;
    }
    // Asking for a missing archive must not create it as a side effect.
    EXPECT_FALSE(std::filesystem::exists(radice / "red3/manca.db"));
}

// ---- study holders ----------------------------------------------------------------------------

// A telematic record of type `tipo` whose characters 90-101 hold `studio`, with a distinguishing tail.
std::string RecordStudio(char tipo, const std::string& studio, const std::string& coda) {
    // Offset 89 is character 90. Twelve characters replace twelve there, and the tail at 200
    // overwrites its own length, so the line stays 1900 long.
    std::string r(1900, ' ');
    r[0] = tipo;
    r.replace(1, 16, "RSSMRA80A01H501U");
    r.replace(89, 12, studio);
    r.replace(200, coda.size(), coda);
    return r;
}

TEST(Studi, RecordsGoToTheStudyOfTheirPRecordInFileOrder) {
    auto studi = std::make_shared<cStudi>();
    // The tax code is passed with a trailing blank, yet the key expected below ends right after
    // its sixteenth character.
    const std::string cf = "RSSMRA80A01H501U ";
    AggiungiRecordStudio(*studi, RecordStudio('Q', "AG01U0000001", "orfano"), cf);
    AggiungiRecordStudio(*studi, RecordStudio('P', "AG01U0000001", "p1"), cf);
    AggiungiRecordStudio(*studi, RecordStudio('Q', "AG01U0000001", "q1"), cf);
    AggiungiRecordStudio(*studi, RecordStudio('P', "AG02U0000002", "p2"), cf);
    AggiungiRecordStudio(*studi, RecordStudio('P', "AG01U0000001", "p1 bis"), cf);
    AggiungiRecordStudio(*studi, RecordStudio('R', "ag01u0000001", "r1"), cf);
    AggiungiRecordStudio(*studi, RecordStudio('Q', "AG01U0000001", "q1"), cf);
    AggiungiRecordStudio(*studi, RecordStudio('X', "AG01U0000001", "altro"), cf);
    ASSERT_EQ(studi->Count(), 2);
    // A number selects by position, counted from 1; a text selects by key, as the lookup of
    // "ASSENTE" does.
    auto primo = studi->Item(1L);
    EXPECT_EQ(primo->Key, "AG01U0000001RSSMRA80A01H501U");
    EXPECT_EQ(primo->cStudi(), studi);
    std::vector<std::string> code;
    for (const auto& r : *primo->RecStudi()) code.push_back(importazione::Trim(r->Key.substr(200, 10)));
    // The "Q" before its "P" is dropped; the second "P" joins the first study; letter case does
    // not make another study; a repeated line is held once.
    EXPECT_EQ(code, (std::vector<std::string>{"p1", "q1", "p1 bis", "r1"}));
    EXPECT_EQ(studi->Item(2L)->RecStudi()->Count(), 1);
    EXPECT_EQ(studi->Item("ASSENTE"), nullptr);
    // A line too short to contain characters 90 to 101 contributes nothing to the key, leaving
    // only the tax code part.
    EXPECT_EQ(ChiaveStudio("corto", "X"), "X");
}

TEST(Studi, ATakenKeyIsAnErrorForTheCaller) {
    // The collection is handed to its own Add so that the new study can point back to it, as
    // cStudi() shows. The record list below works the same way.
    auto studi = std::make_shared<cStudi>();
    auto s = studi->Add("K", studi);
    // Keys are compared without regard to letter case, so "k" collides with "K". The refused call
    // must leave the count at 1.
    EXPECT_THROW(studi->Add("k", studi), Errore);
    EXPECT_EQ(studi->Count(), 1);
    s->RecStudi()->Add("riga", s->RecStudi());
    EXPECT_THROW(s->RecStudi()->Add("RIGA", s->RecStudi()), Errore);
    EXPECT_EQ(s->RecStudi()->Item(1L)->cRecStudi(), s->RecStudi());
    EXPECT_TRUE(studi->Remove("K"));
    EXPECT_FALSE(studi->Remove("K"));
    // A study created outside any collection still answers cStudi() with an empty collection and
    // not with null, so callers can count it without a check.
    cStudio solo;
    EXPECT_NE(solo.cStudi(), nullptr);
    EXPECT_EQ(solo.cStudi()->Count(), 0);
}

}  // namespace
