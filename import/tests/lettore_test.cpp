// The telematic reader: declarations, found groups and values, F24 sections, ISA studies.
#include <fstream>
#include <iterator>

#include "motore_fixture.h"

using namespace telematico_prova;

namespace {

using Lettore = MotoreProva;

std::vector<std::pair<std::string, std::string>> Gruppi() {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& e : *ModContr::Stato().colGruppiLog) {
        auto g = std::static_pointer_cast<cGruppo>(e);
        v.emplace_back(g->Key, g->RigaLst + "|" + g->GruppoLst + "|" + g->GruppoRif);
    }
    return v;
}

std::vector<std::pair<std::string, std::string>> Valori() {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& e : *ModContr::Stato().colCampiLog) {
        auto c = std::static_pointer_cast<cCampo>(e);
        v.emplace_back(c->Key, c->GruppoAppartenenza + "|" + importazione::Trim(c->RigaLst));
    }
    return v;
}

TEST_F(Lettore, OnlyTheOpenDeclarantsRecordsMakeGroupsAndValues) {
    const std::string file = File("due", "RPF23",
                                  {Riga('B', kAltro, 1), Riga('D', kAltro, 1, {{"RU001001", "99"}}),
                                   Riga('B', kDichiarante, 1),
                                   Riga('D', kDichiarante, 1, {{"RU001001", "01"}, {"RP001001", "55"}, {"RU001001", "02"}}),
                                   Riga('U', kDichiarante, -1, {{"RU002001", "10,5"}}),
                                   Riga('U', kDichiarante, -1, {{"RU002001", "20"}})});
    Esegui({file});
    EXPECT_EQ(routine->chiamate.front(), std::string("AggiungiDichiarante ") + kDichiarante);
    EXPECT_EQ(std::count_if(routine->chiamate.begin(), routine->chiamate.end(),
                            [](const std::string& c) { return c.rfind("AggiungiDichiarante", 0) == 0; }),
              1);
    // The RP slot is passed over; the repeated code gets "A"; each "U" record is a group of its own.
    const std::vector<std::pair<std::string, std::string>> gruppi{
        {"RU1", std::string(kDichiarante) + "|RU1|1"},
        {"RU2", std::string(kDichiarante) + "|RU1|2"},
        {"RU3", std::string(kDichiarante) + "|RU1|3"},
    };
    EXPECT_EQ(Gruppi(), gruppi);
    const std::vector<std::pair<std::string, std::string>> valori{
        {"RU001001", "RU1|RU001001" "01"},
        {"RU001001A", "RU1|RU001001" "02"},
        {"RU002001", "RU2|RU002001" "10,5"},
        {"RU002001A", "RU3|RU002001" "20"},
    };
    EXPECT_EQ(Valori(), valori);
    EXPECT_EQ(telematico->DatiDichiarazione(kDichiarante)->NumeroGruppiTrovati(), 3);
    EXPECT_EQ(telematico->DatiDichiarazione(kAltro), nullptr);
    EXPECT_EQ(progresso.didascalie.front(), "Scansione file: " + file);
}

TEST_F(Lettore, ACodeOfManyModulesKeepsShortUniqueKeysAndEachValueInItsModulesGroup) {
    constexpr int kModuli = 12;
    std::vector<std::string> record{Riga('B', kDichiarante, 1)};
    for (int m = 1; m <= kModuli; ++m) record.push_back(Riga('D', kDichiarante, m, {{"RU001001", std::to_string(m)}}));
    Esegui({File("moduli", "RPF23", record)});
    const auto valori = Valori();
    ASSERT_EQ(valori.size(), static_cast<size_t>(kModuli));
    // Eight "A"s at most, then the count of the values before.
    const std::string otto(8, 'A');
    const std::vector<std::string> chiavi = {"RU001001", "RU001001A", "RU001001AA", "RU001001AAA", "RU001001AAAA",
                                             "RU001001AAAAA", "RU001001AAAAAA", "RU001001AAAAAAA", "RU001001" + otto,
                                             "RU001001" + otto + "9", "RU001001" + otto + "10", "RU001001" + otto + "11"};
    for (int m = 1; m <= kModuli; ++m) {
        const auto& [chiave, valore] = valori[static_cast<size_t>(m - 1)];
        EXPECT_EQ(chiave, chiavi[static_cast<size_t>(m - 1)]) << m;
        EXPECT_EQ(valore, "RU" + std::to_string(m) + "|RU001001" + std::to_string(m)) << m;
    }
}

TEST_F(Lettore, AScanOverALogWithGroupsAlreadyNumbersItsOwnAfterThem) {
    // A later scan of the same log counts its groups afresh: the numbers the log holds, a gap
    // among them kept, are passed over, and each new group takes the first number free.
    const auto moduli = [this](const char* nome, int n) {
        std::vector<std::string> record{Riga('B', kDichiarante, 1)};
        for (int m = 1; m <= n; ++m) record.push_back(Riga('D', kDichiarante, m, {{"RU001001", std::to_string(m)}}));
        return File(nome, "RPF23", record);
    };
    Esegui({moduli("primo", 2)});
    auto& log = ModContr::Stato().colGruppiLog;
    ASSERT_EQ(Gruppi().size(), 2u);
    ASSERT_TRUE(log->Add(TipoGruppo, "RU4", kDichiarante, log, "RU4"));
    importazione::ApriFileTelematico(moduli("secondo", 3));
    std::vector<std::string> chiavi;
    for (const auto& [chiave, resto] : Gruppi()) chiavi.push_back(chiave);
    EXPECT_EQ(chiavi, (std::vector<std::string>{"RU1", "RU2", "RU4", "RU3", "RU5", "RU6"}));
}

TEST_F(Lettore, WithoutAnOpenDeclarantEveryDeclarationIsRegisteredAndNothingIsImported) {
    importazione::Importazione().Dichiarazione = nullptr;
    Esegui({File("due", "RPF23",
                 {Riga('B', kAltro, 1), Riga('D', kAltro, 1, {{"RU001001", "99"}}), Riga('B', kDichiarante, 1),
                  Riga('D', kDichiarante, 1, {{"RU001001", "01"}})})});
    EXPECT_EQ(telematico->NumeroDichiarazioni(), 2);
    const std::vector<std::pair<std::string, std::string>> gruppi{{"RU1", "|RU1|1"}, {"RU2", "|RU1|1"}};
    EXPECT_EQ(Gruppi(), gruppi);
    EXPECT_TRUE(RecordDi("/usr/prova/elementi").empty());
    EXPECT_TRUE(eventi.empty());
}

TEST_F(Lettore, TheProgressMaximumCountsTheSlotsBetweenHeaderAndTrailerRoundingHalvesToEven) {
    struct Caso {
        int record;  // besides header and trailer
        float massimo;
    };
    // (n * 1900 - 3800) / 24 over the whole file of n + 2 records.
    const Caso casi[] = {{3, 238}, {4, 317}, {1, 79}};
    for (const auto& c : casi) {
        std::vector<std::string> r(static_cast<size_t>(c.record), Riga('D', kAltro, 1));
        const std::string file = File("avanzamento", "RPF23", r);
        Esegui({file});
        EXPECT_EQ(progresso.NumCampi(), c.massimo) << c.record;
    }
}

// The slots of the quadro are read wherever they lie in a record, the first and the last of its
// 75 among them, and the progress of the scan yields where one step per slot would have it yield.
TEST_F(Lettore, EverySlotOfTheQuadroIsReadAndTheProgressStepsOncePerSlot) {
    // The first bar's value at every yield of the run, and as it was last drawn before the
    // scan's end drew it full.
    class Notato : public importazione::Avanzamento {
    public:
        std::vector<float> cedimenti;
        float disegnato = 0;
        bool pieno = false;

    protected:
        void ElaboraMessaggi() override { cedimenti.push_back(ValoreCampi()); }
        void Ridisegna() override {
            pieno = pieno || ValoreCampi() == NumCampi();
            if (!pieno) disegnato = ValoreCampi();
        }
    };
    Notato notato;
    importazione::Importazione().Progresso = &notato;
    constexpr size_t kUltima = 74;
    const size_t lette[] = {0, 1, 40, kUltima};  // slots of the quadro, from 0
    std::string d = Riga('D', kDichiarante, 1);
    for (size_t i = 0; i < std::size(lette); ++i)
        Colonna(d, 90 + 24 * lette[i], "RU001001" + std::to_string(i + 1));
    Colonna(d, 90 + 24 * 20, "RP001001" "9");  // another quadro's, passed over
    const std::vector<std::string> record{Riga('B', kDichiarante, 1), d, Riga('D', kDichiarante, 2, {{"RP001001", "8"}}),
                                          Riga('B', kAltro, 1), Riga('D', kAltro, 1, {{"RU001001", "7"}})};
    const std::string file = File("caselle", "RPF23", record);
    Esegui({file});
    const std::vector<std::pair<std::string, std::string>> valori{
        {"RU001001", "RU1|RU001001" "1"},
        {"RU001001A", "RU1|RU001001" "2"},
        {"RU001001AA", "RU1|RU001001" "3"},
        {"RU001001AAA", "RU1|RU001001" "4"},
    };
    EXPECT_EQ(Valori(), valori);
    // The same records stepped one at a time: a declaration 79, a record of the declarant 4 and
    // then 1 for each of its slots, another declarant's record 79.
    Notato atteso;
    atteso.NumCampi(notato.NumCampi());
    const auto passo = [&](int16_t n) { atteso.AggiungiCampo(n); };
    for (const std::string& r : record) {
        if (r[0] == 'B') passo(79);
        else if (r.substr(1, 16) != kDichiarante) passo(79);
        else {
            passo(4);
            for (int k = 0; k < 75; ++k) passo(1);
        }
    }
    ASSERT_GT(notato.cedimenti.size(), atteso.cedimenti.size());
    EXPECT_EQ(std::vector<float>(notato.cedimenti.begin(), notato.cedimenti.begin() + static_cast<long>(atteso.cedimenti.size())),
              atteso.cedimenti);
    // The next yield is the scan's end, with the bar full; before it the bar stood where the
    // steps one at a time leave it.
    EXPECT_EQ(notato.cedimenti[atteso.cedimenti.size()], notato.NumCampi());
    ASSERT_LT(atteso.ValoreCampi(), atteso.NumCampi());
    EXPECT_EQ(notato.disegnato, atteso.ValoreCampi());
}

// Runs of one quadro each over a file, as the individual return imports a declarant, between
// runs over another file: an object that hands every run the very same kept bytes of its file (so
// that a run after the first takes the record's slots from what an earlier run found) reads each
// quadro's slots, in the same order and with the same progress yields, as one that hands none (the
// file read from disk, every slot looked at).
TEST_F(Lettore, RunsOverTheSameKeptBytesReadTheSlotsAsRunsOverTheFileOnDisk) {
    class Tenuti : public TelematicoProva {
    public:
        std::shared_ptr<const std::string> byte;
        std::shared_ptr<const std::string> PrendiContenuto(const std::string&) override { return byte; }
    };
    class Notato : public importazione::Avanzamento {
    public:
        std::vector<float> cedimenti;

    protected:
        void ElaboraMessaggi() override { cedimenti.push_back(ValoreCampi()); }
    };
    const auto record = [](std::initializer_list<std::pair<size_t, const char*>> caselle) {
        std::string d = Riga('D', kDichiarante, 1);
        for (const auto& [k, testo] : caselle) Colonna(d, 90 + 24 * k, testo);
        return d;
    };
    const std::string primo = File(
        "quadri", "RPF23",
        {Riga('B', kAltro, 1), Riga('D', kAltro, 1, {{"RU001001", "9"}, {"RZ001001", "9"}}), Riga('B', kDichiarante, 1),
         record({{0, "RU001001" "1"}, {3, "RZ001001" "2"}, {4, "RU002001" "3"}, {40, "RX001001" "4"},
                 {41, "RU003001" "5"}, {73, "RZ001001" "6"}, {74, "RU001001" "7"}}),
         Riga('D', kDichiarante, 2, {{"RZ001001", "8"}, {"RU002001", "8"}}),
         Riga('U', kDichiarante, -1, {{"RU002001", "10"}})});
    // The same records in number and kind, the slots elsewhere.
    const std::string secondo = File(
        "altri", "RPF23",
        {Riga('B', kAltro, 1), Riga('D', kAltro, 1), Riga('B', kDichiarante, 1),
         record({{10, "RZ001001" "a"}, {11, "RU001001" "b"}, {60, "RU002001" "c"}}), Riga('D', kDichiarante, 2),
         Riga('U', kDichiarante, -1, {{"RX001001", "d"}})});
    const auto byte = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    };
    const std::shared_ptr<const std::string> tenuti[] = {byte(primo), byte(secondo)};
    struct Lettura {
        std::vector<std::pair<std::string, std::string>> gruppi, valori;
        std::vector<float> cedimenti;
        bool operator==(const Lettura&) const = default;
    };
    const std::pair<int, const char*> run[] = {{0, "RU"}, {1, "RU"}, {0, "RZ"}, {1, "RZ"}, {0, "RX"}, {0, "RU"}, {0, "R"}, {1, "RX"}};
    const auto letture = [&](bool conTenuti) {
        std::vector<Lettura> v;
        for (const auto& [file, quadro] : run) {
            auto t = std::make_shared<Tenuti>();
            if (conTenuti) t->byte = tenuti[file];
            StatoDellaRun(t, kDichiarante);
            Notato notato;
            importazione::Importazione().Progresso = &notato;
            importazione::Importazione().QuadroElaborato = quadro;
            Esegui({file == 0 ? primo : secondo});
            v.push_back({Gruppi(), Valori(), notato.cedimenti});
            importazione::Importazione().Progresso = &progresso;
        }
        return v;
    };
    const std::vector<Lettura> daDisco = letture(false), tenute = letture(true);
    ASSERT_EQ(daDisco.size(), tenute.size());
    for (size_t i = 0; i < daDisco.size(); ++i) EXPECT_TRUE(daDisco[i] == tenute[i]) << i;
    // The runs read what they should: the declarant's slots of the quadro alone, in their order.
    const std::vector<std::pair<std::string, std::string>> ru{
        {"RU001001", "RU1|RU001001" "1"}, {"RU002001", "RU1|RU002001" "3"}, {"RU003001", "RU1|RU003001" "5"},
        {"RU001001A", "RU1|RU001001" "7"}, {"RU002001A", "RU2|RU002001" "8"}, {"RU002001AA", "RU3|RU002001" "10"}};
    EXPECT_EQ(tenute[0].valori, ru);
    EXPECT_EQ(tenute[5].valori, ru);
    const std::vector<std::pair<std::string, std::string>> rz{
        {"RZ001001", "RZ1|RZ001001" "2"}, {"RZ001001A", "RZ1|RZ001001" "6"}, {"RZ001001AA", "RZ2|RZ001001" "8"}};
    EXPECT_EQ(tenute[2].valori, rz);
    const std::vector<std::pair<std::string, std::string>> rx{{"RX001001", "RX1|RX001001" "4"}};
    EXPECT_EQ(tenute[4].valori, rx);
    const std::vector<std::pair<std::string, std::string>> ruAltro{{"RU001001", "RU1|RU001001" "b"},
                                                                  {"RU002001", "RU1|RU002001" "c"}};
    EXPECT_EQ(tenute[1].valori, ruAltro);
    const std::vector<std::pair<std::string, std::string>> rxAltro{{"RX001001", "RX1|RX001001" "d"}};
    EXPECT_EQ(tenute[7].valori, rxAltro);
    // A quadro of one letter reads no slot.
    EXPECT_TRUE(tenute[6].valori.empty());
}

TEST_F(Lettore, AnF24AmountIsCutByPositionWithItsDecimalsAfterAComma) {
    importazione::Importazione().Procedura = "DEL";
    std::string v = Riga('V', kDichiarante, -1);
    Colonna(v, 90, "A");
    Colonna(v, 123, "0000012345");
    Colonna(v, 133, "1001");
    std::string zero = Riga('V', kDichiarante, -1);
    Colonna(zero, 123, "0000000000");
    Colonna(zero, 133, "    ");
    const std::string file = File("f24", "F24EP", {Riga('M', kDichiarante, -1), v, zero});
    routine->tipoRecordV = 1;
    Esegui({file});
    const std::vector<std::pair<std::string, std::string>> gruppi{
        {"VV1", std::string(kDichiarante) + "|VV1|1"},
        {"VV2", std::string(kDichiarante) + "|VV1|2"},
    };
    EXPECT_EQ(Gruppi(), gruppi);
    // A field all zeros or blanks gets no value.
    const std::vector<std::pair<std::string, std::string>> valori{
        {"VV012310", "VV1|VV01231000000123,45"},
        {"VV013304", "VV1|VV0133041001"},
    };
    EXPECT_EQ(Valori(), valori);
}

TEST_F(Lettore, AnF24RecordOfKindZeroMakesNoGroup) {
    importazione::Importazione().Procedura = "DEL";
    routine->tipoRecordV = 0;
    Esegui({File("f24", "F24EP", {Riga('M', kDichiarante, -1), Riga('V', kDichiarante, -1)})});
    EXPECT_TRUE(Gruppi().empty());
}

// The ISA importer of the tests: it records its calls and the study file as it found it.
class ImportatoreIsaProva : public Oggetto {
public:
    struct Chiamata {
        std::string cf, procedura, file, contenuto;
        long anno;
        bool definitivo;
    };
    static inline std::vector<Chiamata> chiamate;
    static inline int creati = 0;
    ImportatoreIsaProva() {
        ++creati;
        RegistraMetodo("AcquisisciStudi", [](Argomenti& a) {
            std::ifstream in(a[3].Testo(), std::ios::binary);
            chiamate.push_back({a[0].Testo(), a[2].Testo(), a[3].Testo(),
                                std::string(std::istreambuf_iterator<char>(in), {}), static_cast<long>(a[1].Intero()),
                                a[5].Booleano()});
            return Variante();
        });
    }
};

class LettoreIsa : public Lettore {
protected:
    void SetUp() override {
        Lettore::SetUp();
        ImportatoreIsaProva::chiamate.clear();
        ImportatoreIsaProva::creati = 0;
        suite::RegistraClasse("KelRedIsa23Lib.cImpTelem", [] { return std::make_shared<ImportatoreIsaProva>(); });
        std::ofstream m(programma / "isa.lst", std::ios::binary);
        m << "DESCRITTORE: IMPRUN\r\nQUADRO RF\r\n"
             "ARCHIVIO \\prova\\elementi;0;4;TIPORECORD-A;CODICEFISCALE;TIPORECORDSEZIONE-F;NUMEROELEMENTO;1;1;0;;MUL;;\r\n"
             "RF001001;1;ELCODICE;1\r\n";
        m.close();
        telematico->mappe = {"", "isa"};
    }
    void TearDown() override {
        suite::RimuoviClasse("KelRedIsa23Lib.cImpTelem");
        Lettore::TearDown();
    }
    static std::string Studio(char tipo, const char* cf, const char* chiave, const char* dato) {
        std::string r = Riga(tipo, cf, -1);
        Colonna(r, 90, chiave);
        Colonna(r, 200, dato);
        return r;
    }
};

TEST_F(LettoreIsa, StudiesAreWrittenAsLinesOf1899CharactersAndHandedOverOnce) {
    importazione::Importazione().QuadroElaborato = "RF";
    const std::string p = Studio('P', kDichiarante, "ST0000000001", "p");
    const std::string q = Studio('Q', kDichiarante, "ST0000000001", "q");
    const std::string orfano = Studio('Q', kDichiarante, "ST0000000009", "orfano");
    Esegui({File("isa", "RPF23", {Riga('B', kDichiarante, 1), orfano, p, q, p, Studio('Q', kAltro, "ST0000000001", "y")})});
    EXPECT_EQ(ImportatoreIsaProva::creati, 1);
    ASSERT_EQ(ImportatoreIsaProva::chiamate.size(), 1u);
    const auto& c = ImportatoreIsaProva::chiamate[0];
    EXPECT_EQ(c.cf, kDichiarante);
    EXPECT_EQ(c.anno, 2022);
    EXPECT_EQ(c.procedura, "740");
    EXPECT_FALSE(c.definitivo);
    EXPECT_EQ(c.file, ChildApp().PathUtente() + "studi");
    // The same record met twice is one line; a "Q" before its "P" and another declarant's are dropped.
    EXPECT_EQ(c.contenuto, p.substr(0, 1899) + "\r\n" + q.substr(0, 1899) + "\r\n");
}

TEST_F(LettoreIsa, TwoStudiesGiveTwoHandOversEachWithItsOwnFile) {
    importazione::Importazione().QuadroElaborato = "RF";
    const std::string p1 = Studio('P', kDichiarante, "ST0000000001", "uno");
    const std::string p2 = Studio('P', kDichiarante, "ST0000000002", "due");
    Esegui({File("isa", "RPF23", {Riga('B', kDichiarante, 1), p1, p2})});
    ASSERT_EQ(ImportatoreIsaProva::chiamate.size(), 2u);
    EXPECT_EQ(ImportatoreIsaProva::chiamate[0].contenuto, p1.substr(0, 1899) + "\r\n");
    EXPECT_EQ(ImportatoreIsaProva::chiamate[1].contenuto, p2.substr(0, 1899) + "\r\n");
}

TEST_F(LettoreIsa, TheIsaImporterIsMadeOnlyForQuadriRfReRgAndNotWithNostudi) {
    struct Caso {
        const char* quadro;
        const char* mappa;
        int creati;
    };
    const Caso casi[] = {{"RF", "isa", 1}, {"RE", "isa", 1}, {"RG", "isa", 1}, {"RU", "isa", 0}, {"RF", "motore", 0}};
    for (const auto& c : casi) {
        ImportatoreIsaProva::creati = 0;
        importazione::Importazione().QuadroElaborato = c.quadro;
        telematico->mappe = {"", c.mappa};
        Esegui({File("isa", "RPF23", {Riga('B', kDichiarante, 1)})});
        EXPECT_EQ(ImportatoreIsaProva::creati, c.creati) << c.quadro << " " << c.mappa;
    }
    EXPECT_TRUE(Testi().empty()) << Testi().front();
}

TEST(ValInteroCifre, ReadsANumberFieldAsValInteroDoes) {
    for (const char* campo : {"00000001", "00000012", "12345678", "00000000", "", "7", "       1", "1       ",
                              "-0000001", "+0000001", "0000001-", "00001.50", "0000,001", "0000001A", "A0000001",
                              "0000\xC8" "1", "999999999999999", "9999999999999999", "1234567890123456789"})
        EXPECT_EQ(importazione::ValInteroCifre(campo), importazione::ValIntero(campo)) << campo;
}

}  // namespace
