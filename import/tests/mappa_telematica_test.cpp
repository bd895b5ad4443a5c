// The telematic dialect: quadri, groups, chains, fields, alternates, special quadri of map 2.
#include "import/tests/import_fixture.h"

namespace {

using ModContr::Stato;

// Adds nothing to ImportProva. The tests lean on what it provides: messaggi for the recorded
// messages, telematico for the file under test, ScriviMappa for inline maps and Segnalazioni for
// title and text pairs.
class MappaTelematica : public ImportProva {};

// Gives null for a key the collection does not hold. Tests that dereference the result directly
// therefore need a map that defines the key, or the run crashes instead of failing.
std::shared_ptr<cGruppo> Gruppo(const std::string& k) { return Stato().colGruppi->ItemDi<cGruppo>(k); }
std::shared_ptr<cCampo> Campo(const std::string& k) { return Stato().colCampi->ItemDi<cCampo>(k); }

TEST_F(MappaTelematica, TheTwoFixtureMapsLoadWithoutReports) {
    // Set to true first, so that finding it false after the load proves that the map cleared it.
    Stato().AcquisizioneStudi = true;
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    ASSERT_TRUE(ModContr::ApriFileLst(2, 0));
    EXPECT_TRUE(messaggi->Mostrati().empty());
    // The "NOSTUDI" line of map 1.
    EXPECT_FALSE(Stato().AcquisizioneStudi);
    // The second column is the number of the map that defines the quadro. It is text because the
    // array holds only strings, hence the std::stoi below.
    const char* quadri[][2] = {{"AA", "1"}, {"RN", "1"}, {"RP", "1"}, {"RX", "1"}, {"E0", "1"}, {"SC", "1"}, {"RS", "2"}};
    for (const auto& q : quadri) {
        auto quadro = Stato().colQuadri->ItemDi<cQuadro>(q[0]);
        ASSERT_NE(quadro, nullptr) << q[0];
        EXPECT_EQ(quadro->NumeroLst, std::stoi(q[1])) << q[0];
    }
    // Equal to the number of rows in the table above, so a quadro loaded beyond those listed fails
    // here.
    EXPECT_EQ(Stato().colQuadri->Count(), 7);
    // The three descriptors, in reading order, and the empty entry after them.
    auto& d = Stato().Descrittori;
    // Entries are used from index 1: three descriptors at 1 to 3 and the empty one at 4 make five
    // with index 0. The assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[1].Nome, "IMPQE");
    EXPECT_EQ(d[2].Nome, "IMPSEC");
    EXPECT_EQ(d[3].Nome, "IMPM2");
    EXPECT_EQ(d[3].NumeroLst, 2);
    EXPECT_TRUE(d[4].Nome.empty());
    // GetCampo adds one to this counter for each code it converts, so converting a code a second
    // time during the load would push it past the number of stored fields.
    EXPECT_EQ(telematico->conversioni, Stato().colCampi->Count());
}

TEST_F(MappaTelematica, ACodeListedThreeTimesTakesOneMoreAInEachGroup) {
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    // The first listing keeps the plain code, the second gets "A" and the third "AA". Each one
    // belongs to the group under which it was listed.
    const char* attesi[][2] = {{"RN005001", "RN1"}, {"RN005001A", "RN2"}, {"RN005001AA", "RN5"}};
    for (const auto& a : attesi) {
        auto c = Campo(a[0]);
        ASSERT_NE(c, nullptr) << a[0];
        EXPECT_EQ(c->GruppoAppartenenza, a[1]) << a[0];
        // The suffix is part of the element's own Key, not just of the key used to look it up.
        EXPECT_EQ(c->Key, a[0]);
    }
    // Three listings use up at most two added letters, so a key with three would mean that a line
    // was stored twice.
    EXPECT_EQ(Campo("RN005001AAA"), nullptr);
}

TEST_F(MappaTelematica, MapTwoKeepsOnlyTheDescriptorLineOfASpecialQuadro) {
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    // Counted between the two loads, so the difference checked below is what map 2 alone adds.
    const long gruppi = Stato().colGruppi->Count();
    ASSERT_TRUE(ModContr::ApriFileLst(2));
    EXPECT_EQ(Campo("AA002001"), nullptr);
    EXPECT_EQ(Gruppo("AA2"), nullptr);
    // The quadro keeps map number 1. An ordinary quadro listed in both maps takes the later number
    // instead, as AQuadroBothMapsListShowsTheDuplicateAndTakesTheLaterMapNumber checks.
    EXPECT_EQ(Stato().colQuadri->ItemDi<cQuadro>("AA")->NumeroLst, 1);
    EXPECT_EQ(Stato().colGruppi->Count(), gruppi + 1);  // RS1 only
    EXPECT_EQ(Stato().Descrittori[3].Nome, "IMPM2");
    // Lines of a special quadro are passed over silently: no duplicate message appears for them.
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(MappaTelematica, AnAlternateOfRowFourGivesTheOffsetsZeroThreeAndAGuideField) {
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    // An offset is the row of an alternate minus the row of the first code: row 4 less row 1 gives
    // 3. The first code itself gives the leading 0.
    EXPECT_EQ(Gruppo("RN1")->Discostamento, (std::vector<int16_t>{0, 3}));
    EXPECT_TRUE(Campo("RN001001")->isGuida);
    EXPECT_FALSE(Campo("RN001002")->isGuida);
    EXPECT_EQ(Gruppo("RX1")->Discostamento, (std::vector<int16_t>{0, 10}));
}

TEST_F(MappaTelematica, ALaterLineWithAlternatesReplacesTheOffsets) {
    // The first field line gives offsets 0 and 4 - 1 = 3. The second starts at row 2 and gives 0,
    // 12 - 2 = 10 and 22 - 2 = 20.
    ScriviMappa("alt", {"QUADRO RN", "ARCHIVIO x;0;0;1;1;0;;MAN;;", "RN001001|RN004001;1;A;1",
                        "RN002001|RN012001|RN022001;1;B;0"});
    // The map number is the index into this list, so entry 0 is a filler and ApriFileLst(1) opens
    // the second entry.
    telematico->mappe = {"", "alt"};
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    // The 3 of the first line is gone: offsets are replaced as a whole, not merged.
    EXPECT_EQ(Gruppo("RN1")->Discostamento, (std::vector<int16_t>{0, 10, 20}));
}

TEST_F(MappaTelematica, ThreeArchiveLinesInARowMakeAChainWhoseFieldsBelongToTheFirst) {
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    // In a chain, ext is true on a group that another one continues, and rif holds the key of the
    // group just before it, not of the head.
    struct Caso {
        const char* chiave;
        bool ext;
        const char* rif;
    };
    // RN2, RN3 and RN4 form one chain: the head has no rif and the last has ext false. RN5 has
    // neither, so it stands alone.
    const Caso casi[] = {{"RN2", true, ""}, {"RN3", true, "RN2"}, {"RN4", false, "RN3"}, {"RN5", false, ""}};
    for (const auto& c : casi) {
        auto g = Gruppo(c.chiave);
        ASSERT_NE(g, nullptr) << c.chiave;
        EXPECT_EQ(g->EsisteExt, c.ext) << c.chiave;
        EXPECT_EQ(g->GruppoRif, c.rif) << c.chiave;
        EXPECT_EQ(g->NomeGruppo, c.chiave);
    }
    // The field goes to the head of the chain, although RN4 is the last archive of it.
    EXPECT_EQ(Campo("RN010001")->GruppoAppartenenza, "RN2");
    // The empty line between the second and the third archive line does not break the chain.
    EXPECT_TRUE(Gruppo("RN3")->EsisteExt);
}

TEST_F(MappaTelematica, NoStudiFollowedByBlanksIsAFieldLine) {
    // The trailing blank keeps the line from matching the NOSTUDI directive. With the blank the
    // code has 8 characters, so it also passes the minimum of 6.
    ScriviMappa("ns", {"QUADRO RN", "ARCHIVIO x;0;0;1;1;0;;MAN;;", "NOSTUDI ;1;X;0"});
    telematico->mappe = {"", "ns"};
    Stato().AcquisizioneStudi = true;
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    // Still true, so the line did not act as the directive. The lookups below need the blank in
    // the key too.
    EXPECT_TRUE(Stato().AcquisizioneStudi);
    ASSERT_NE(Campo("NOSTUDI "), nullptr);
    EXPECT_EQ(Campo("NOSTUDI ")->GruppoAppartenenza, "RN1");
}

TEST_F(MappaTelematica, AQuadroBothMapsListShowsTheDuplicateAndTakesTheLaterMapNumber) {
    ScriviMappa("uno", {"QUADRO RN", "ARCHIVIO a;0;0;1;1;0;;MAN;;", "RN001001;1;X;0"});
    ScriviMappa("due", {"QUADRO RN", "ARCHIVIO b;0;0;1;1;0;;MAN;;", "RN001001;1;Y;0"});
    telematico->mappe = {"", "uno", "due"};
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    ASSERT_TRUE(ModContr::ApriFileLst(2));
    const std::string dup = "Prima di inserire i dati di un nuovo elemento modificare quelli del precedente: ";
    // The quadro is reported before its group because its line is read first. The repeated field
    // RN001001 raises no message, since it gets a new key with an added "A".
    EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{
                                  {"Controllo file Telematico", dup + "RN"},
                                  {"Controllo file Telematico", dup + "RN1"}}));
    // Only the quadro's map number moves to the later map; the group keeps the archive line of the
    // first.
    EXPECT_EQ(Stato().colQuadri->ItemDi<cQuadro>("RN")->NumeroLst, 2);
    EXPECT_EQ(Gruppo("RN1")->RigaLst, "ARCHIVIO a;0;0;1;1;0;;MAN;;");
    EXPECT_EQ(Campo("RN001001A")->RigaLst, "RN001001;1;Y;0");
}

TEST_F(MappaTelematica, FaultyLinesAreReportedWithTheirLineAndTheRestIsRead) {
    // Longer than the limit of 1024 characters. Its report quotes just the first 1024.
    const std::string lunga(1100, 'X');
    // The NUL is added as a single character, because a string built from a literal would end at
    // it and lose the rest of the line.
    const std::string conNul = std::string("RN009001;1;A") + '\0' + ";0";
    ScriviMappa("guasti", {"QUADRO RN", "ARCHIVIO x;0;0;1;1;0;;MAN;;",
                           "RN001001",           // no part 1
                           "RN001002;abc;X;0",  // a count that is no number
                           "RN001003;5;X;0",    // N beyond the parts
                           "RN01;1;X;0",        // a code under 6 characters
                           "RN001004|RN1;1;X;0",
                           conNul, lunga,
                           "RN001009;1;Z;1"});
    telematico->mappe = {"", "guasti"};
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    const std::string t = "ModContr::ApriFileLst";
    const std::string indice = "\r\nDescription: Indice non compreso nell'intervallo";
    // Seven reports in line order, one for each faulty line. Code 9 is a part that does not exist,
    // 13 a count that is not numeric, and 5 a line or code refused for its form.
    EXPECT_EQ(Segnalazioni(),
              (std::vector<std::pair<std::string, std::string>>{
                  {t, "Code: 9 - Riga: RN001001" + indice},
                  {t, "Code: 13 - Riga: RN001002;abc;X;0\r\nDescription: Tipo non corrispondente"},
                  {t, "Code: 9 - Riga: RN001003;5;X;0" + indice},
                  {t, "Code: 5 - Riga: RN01;1;X;0\r\nDescription: Codice di campo più corto di 6 caratteri: RN01"},
                  {t, "Code: 5 - Riga: RN001004|RN1;1;X;0\r\nDescription: Codice di campo più corto di 6 caratteri: RN1"},
                  {t, "Code: 5 - Riga: " + conNul + "\r\nDescription: Carattere nullo nella riga"},
                  {t, "Code: 5 - Riga: " + lunga.substr(0, 1024) + "\r\nDescription: Riga più lunga di 1024 caratteri"},
              }));
    // The steps that failed are skipped, the others stand: the fields of the first three lines
    // are there, those with short codes, a NUL or too long are not.
    for (const char* k : {"RN001001", "RN001002", "RN001003", "RN001009"}) EXPECT_NE(Campo(k), nullptr) << k;
    // RN001004 is long enough by itself, but its short alternate RN1 makes the whole line fail
    // before anything is stored.
    for (const char* k : {"RN01", "RN001004", "RN009001"}) EXPECT_EQ(Campo(k), nullptr) << k;
    // The last line is read normally after seven faulty ones, and its closing 1 still marks the
    // guide field.
    EXPECT_TRUE(Campo("RN001009")->isGuida);
}

TEST_F(MappaTelematica, AMapThatCannotBeReadIsReportedOnceAndReadsNothing) {
    // testo is only the start of the expected message, since the text for a file not found goes on
    // with more after the prefix.
    struct Caso {
        std::vector<std::string> mappe;
        const char* testo;
    };
    // Code 53 is a valid name without a file, 52 a name that is empty or holds a path separator,
    // and 9 a list too short for the requested number.
    const Caso casi[] = {
        {{"", "assente"}, "Code: 53 - Riga: \r\nDescription: Impossibile trovare il file "},
        {{"", "../fuori"}, "Code: 52 - Riga: \r\nDescription: Nome di mappa non valido: ../fuori"},
        {{"", "sotto/mappa"}, "Code: 52 - Riga: \r\nDescription: Nome di mappa non valido: sotto/mappa"},
        {{"", ""}, "Code: 52 - Riga: \r\nDescription: Nome di mappa non valido: "},
        {{""}, "Code: 9 - Riga: \r\nDescription: Mappa 1 non indicata dal file telematico"},
    };
    for (const auto& c : casi) {
        messaggi->Pulisci();
        telematico->mappe = c.mappe;
        EXPECT_FALSE(ModContr::ApriFileLst(1));
        ASSERT_EQ(messaggi->Mostrati().size(), 1u);
        EXPECT_EQ(messaggi->Mostrati()[0].titolo, "ModContr::ApriFileLst");
        // rfind with position 0 can match only at the start, so a result of 0 means that the
        // message begins with the expected text.
        EXPECT_EQ(messaggi->Mostrati()[0].testo.rfind(c.testo, 0), 0u) << messaggi->Mostrati()[0].testo;
        EXPECT_EQ(messaggi->Mostrati()[0].icona, suite::Icona::Critico);
    }
    EXPECT_EQ(Stato().colQuadri->Count(), 0);
}

TEST_F(MappaTelematica, AMapNameInAnotherLetterCaseFindsItsFile) {
    // Differs from the file name in letter case and by a trailing blank; neither may prevent the
    // match.
    telematico->mappe = {"", "TEL730A "};
    EXPECT_TRUE(ModContr::ApriFileLst(1));
    EXPECT_NE(Stato().colQuadri->Item("RN"), nullptr);
}

TEST_F(MappaTelematica, GetCampoFillsTheDescriptorByTheCodeForm) {
    struct Caso {
        const char* riga;
        int riga_, colonna, larghezza, valore, lunghezza;
    };
    // The length of the first code decides the positions, which count from 1. In RN001001 the row
    // is characters 3 to 5 and the column 6 to 8; in the six-character E00101 the row starts at 2
    // and the column is characters 5 and 6. A ninth character, as in RN0010011, leaves the
    // positions of the long form unchanged.
    const Caso casi[] = {{"RN001001|RN004001;2;A;B;1", 3, 6, 3, 16, 8}, {"E00101;1;X;0", 2, 5, 2, 11, 6},
                         {"RN0010;1;X;0", 2, 5, 2, 11, 6}, {"RN0010011;1;X;0", 3, 6, 3, 16, 9}};
    for (const auto& c : casi) {
        DescrittoreCampo d;
        ModContr::GetCampo(c.riga, d);
        EXPECT_EQ(d.InizioRiga, c.riga_) << c.riga;
        EXPECT_EQ(d.InizioColonna, c.colonna) << c.riga;
        EXPECT_EQ(d.LunghezzaColonna, c.larghezza) << c.riga;
        EXPECT_EQ(d.LunghezzaValore, c.valore) << c.riga;
        // Measures the first code only: 8 for RN001001|RN004001, not the 17 characters of the
        // list.
        EXPECT_EQ(d.LunghezzaCodice, c.lunghezza) << c.riga;
    }
    DescrittoreCampo d;
    ModContr::GetCampo("RN001001|RN004001;2;A;B;1", d);
    EXPECT_EQ(d.Codici, (std::vector<std::string>{"RN001001", "RN004001"}));
    EXPECT_EQ(d.ElencoCodici(), "RN001001|RN004001");
    EXPECT_EQ(d.NumeroMacro(), 2);
    // Index 0 is an empty filler, so the macros run from 1 to NumeroMacro().
    EXPECT_EQ(d.Macro(), (std::vector<std::string>{"", "A", "B"}));
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(MappaTelematica, GetCampoReportsAShortLineAndKeepsWhatItFilled) {
    DescrittoreCampo d;
    ModContr::GetCampo("RN001001;3;A", d);
    EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{
                                  {"ModContr::GetCampo",
                                   "Code: 9 - Campo: RN001001\r\nDescription: Indice non compreso nell'intervallo"}}));
    // The count is kept as the line declares it, although only one name follows; CampiArchivio
    // stops where the parts ran out.
    EXPECT_EQ(d.NumeroCampi, 3);
    EXPECT_EQ(d.CampiArchivio, (std::vector<std::string>{"", "A"}));
    // The code is analysed before the names are read, so its positions survive the failure.
    EXPECT_EQ(d.InizioRiga, 3);
}

// A line read again, into a descriptor that held another line, gives what a first reading into
// an empty descriptor gives; the codes are converted at every reading, and a faulty line says
// so at every reading.
TEST_F(MappaTelematica, GetCampoReadAgainGivesTheFirstReading) {
    // Compares the listed members one by one; a member added to DescrittoreCampo is not covered
    // until it is named here.
    auto stesso = [](const DescrittoreCampo& a, const DescrittoreCampo& b) {
        return a.Codici == b.Codici && a.InizioRiga == b.InizioRiga && a.InizioColonna == b.InizioColonna &&
               a.LunghezzaColonna == b.LunghezzaColonna && a.ListaCodici == b.ListaCodici &&
               a.LunghezzaCodice == b.LunghezzaCodice && a.LunghezzaValore == b.LunghezzaValore &&
               a.NumeroCampi == b.NumeroCampi && a.CampiArchivio == b.CampiArchivio && a.Formato == b.Formato;
    };
    // Long and short lines alternate, so codes, names or a format left over from a longer line
    // would show in the next, shorter one. The third line declares no names at all.
    const char* righe[] = {"RN001001|RN004001|RN007001;3;CAMPOUNO;CAMPODUE;-1;1; DT ", "E00101;1;X;0",
                           "RN0010011;0;1", "RN001001|RN004001|RN007001;3;CAMPOUNO;CAMPODUE;-1;1; DT ",
                           "E00101;1;X;0"};
    DescrittoreCampo riusato;
    int conversioni = telematico->conversioni;
    for (const char* riga : righe) {
        DescrittoreCampo nuovo;
        ModContr::GetCampo(riga, riusato);
        // Splits the count between the two readings: up to here for the reused descriptor, from
        // here for the new one. For the first line each share must be 3, one for each code.
        const int dopo = telematico->conversioni;
        ModContr::GetCampo(riga, nuovo);
        EXPECT_TRUE(stesso(riusato, nuovo)) << riga;
        EXPECT_EQ(telematico->conversioni - dopo, static_cast<int>(nuovo.Codici.size())) << riga;
        EXPECT_EQ(dopo - conversioni, static_cast<int>(nuovo.Codici.size())) << riga;
        conversioni = telematico->conversioni;
    }
    EXPECT_TRUE(messaggi->Mostrati().empty());
    DescrittoreCampo d;
    ModContr::GetCampo("RN001001;3;A", d);
    ModContr::GetCampo("E00101;1;X;0", d);
    ModContr::GetCampo("RN001001;3;A", d);
    // Three readings with two of them faulty: the repeated fault is reported again, even though
    // the same line was read before.
    EXPECT_EQ(messaggi->Mostrati().size(), 2u);
    EXPECT_EQ(d.NumeroCampi, 3);
    EXPECT_EQ(d.CampiArchivio, (std::vector<std::string>{"", "A"}));
    EXPECT_EQ(d.Formato, "");
}

}  // namespace
