// The group import: stored elements reused or followed, the write rule, the post-import method
// and the host's event, the archive a method moves the record to, and the batch of a declaration.
#include "import/rapporto.h"
#include "motore_fixture.h"

using namespace telematico_prova;

namespace {

using Gruppi = MotoreProva;

constexpr const char* kElementi = "/usr/prova/elementi";

// A file of the open declarant with one RU module per code.
std::vector<std::string> Moduli(const std::vector<std::string>& codici) {
    std::vector<std::string> r{Riga('B', MotoreProva::kDichiarante, 1)};
    long m = 1;
    for (const auto& c : codici) r.push_back(Riga('D', MotoreProva::kDichiarante, m++, {{"RU001001", c}}));
    return r;
}

// (number, code) of the declarant's elements of section "1".
std::vector<std::pair<int, std::string>> Elementi(const char* nome = kElementi, char sezione = '1',
                                                  std::string_view dichiarante = MotoreProva::kDichiarante) {
    std::vector<std::pair<int, std::string>> v;
    for (const auto& r : MotoreProva::RecordDi(nome))
        if (r.substr(1, 16) == dichiarante && r[17] == sezione)
            v.emplace_back(MotoreProva::Numero(r), r.substr(20, 2));
    return v;
}

class GruppiMemorizzati : public Gruppi {
protected:
    void SetUp() override {
        Gruppi::SetUp();
        for (int n = 1; n <= 3; ++n) Aggiungi(kElementi, Elemento(kDichiarante, '1', n, "S" + std::to_string(n)));
        Aggiungi(kElementi, Elemento(kAltro, '1', 1, "Y1"));
    }
    void EseguiModuli(const std::vector<std::string>& codici) { Esegui({File("moduli", "RPF23", Moduli(codici))}); }
};

TEST_F(GruppiMemorizzati, WithoutAccodaElementiTheStoredElementsAreRewrittenInOrderThenNewOnesFollow) {
    EseguiModuli({"C1", "C2", "C3", "C4"});
    const std::vector<std::pair<int, std::string>> attesi{{1, "C1"}, {2, "C2"}, {3, "C3"}, {4, "C4"}};
    EXPECT_EQ(Elementi(), attesi);
    EXPECT_EQ(Elementi(kElementi, '1').size(), 4u);
    // The other declarant's element is left alone.
    EXPECT_EQ(RecordDi(kElementi).back(), Elemento(kAltro, '1', 1, "Y1"));
    EXPECT_TRUE(Testi().empty()) << Testi().front();
}

TEST_F(GruppiMemorizzati, WithAccodaElementiTheNewElementsComeAfterTheStoredOnes) {
    routine->accoda = true;
    EseguiModuli({"C1", "C2"});
    const std::vector<std::pair<int, std::string>> attesi{{1, "S1"}, {2, "S2"}, {3, "S3"}, {4, "C1"}, {5, "C2"}};
    EXPECT_EQ(Elementi(), attesi);
    EXPECT_NE(std::find(routine->chiamate.begin(), routine->chiamate.end(), "ProssimoNumeroElemento"),
              routine->chiamate.end());
}

TEST_F(Gruppi, ADeclarantWithNoStoredElementGetsNewElementsNumberedFromOne) {
    Esegui({File("moduli", "RPF23", Moduli({"C1", "C2"}))});
    const std::vector<std::pair<int, std::string>> attesi{{1, "C1"}, {2, "C2"}};
    EXPECT_EQ(Elementi(), attesi);
    EXPECT_EQ(eventi.size(), 2u);
}

// Runs one after the other, each of a file of another number of modules: each run imports the
// found groups of its own file, whatever the run before it found.
TEST_F(Gruppi, EachRunImportsTheGroupsItsOwnFileHolds) {
    const struct {
        std::vector<std::string> codici;
        std::vector<std::pair<int, std::string>> attesi;
    } runs[] = {
        {{"C1", "C2"}, {{1, "C1"}, {2, "C2"}}},
        {{"D1", "D2", "D3"}, {{1, "D1"}, {2, "D2"}, {3, "D3"}}},
        {{"E1"}, {{1, "E1"}, {2, "D2"}, {3, "D3"}}},
        {{"F1", "F2", "F3", "F4"}, {{1, "F1"}, {2, "F2"}, {3, "F3"}, {4, "F4"}}},
    };
    int n = 0;
    for (const auto& run : runs) {
        Esegui({File("moduli" + std::to_string(++n), "RPF23", Moduli(run.codici))});
        EXPECT_EQ(Elementi(), run.attesi) << "run " << n;
    }
    EXPECT_TRUE(Testi().empty()) << Testi().front();
}

// One file of two declarants, each with modules of its own, run after run with one or the other
// open: the open declarant gets its own groups, whichever declarant or run asked before, and the
// other one's elements are left as they are.
TEST_F(GruppiMemorizzati, TheOpenDeclarantOfAFileOfTwoGetsItsOwnGroupsWhicheverCameBefore) {
    using Elementi_ = std::vector<std::pair<int, std::string>>;
    const struct {
        const char* aperto;
        std::vector<std::string> dichiarante, altro;
        Elementi_ attesiDichiarante, attesiAltro;
    } casi[] = {
        {kDichiarante, {"C1"}, {"A1", "A2"}, {{1, "C1"}, {2, "S2"}, {3, "S3"}}, {{1, "Y1"}}},
        {kAltro, {"D1", "D2", "D3", "D4"}, {"B1", "B2"}, {{1, "C1"}, {2, "S2"}, {3, "S3"}}, {{1, "B1"}, {2, "B2"}}},
        {kDichiarante, {"E1", "E2", "E3", "E4"}, {"F1"}, {{1, "E1"}, {2, "E2"}, {3, "E3"}, {4, "E4"}},
         {{1, "B1"}, {2, "B2"}}},
        {kAltro, {"G1"}, {"H1", "H2", "H3"}, {{1, "E1"}, {2, "E2"}, {3, "E3"}, {4, "E4"}},
         {{1, "H1"}, {2, "H2"}, {3, "H3"}}},
    };
    auto righe = [](const char* cf, const std::vector<std::string>& codici, std::vector<std::string>& r) {
        r.push_back(Riga('B', cf, 1));
        long m = 1;
        for (const auto& c : codici) r.push_back(Riga('D', cf, m++, {{"RU001001", c}}));
    };
    int n = 0;
    for (const auto& c : casi) {
        std::vector<std::string> record;
        righe(kAltro, c.altro, record);
        righe(kDichiarante, c.dichiarante, record);
        StatoDellaRun(telematico, c.aperto);
        Esegui({File("due" + std::to_string(++n), "RPF23", record)});
        EXPECT_EQ(Elementi(), c.attesiDichiarante) << "run " << n;
        EXPECT_EQ(Elementi(kElementi, '1', kAltro), c.attesiAltro) << "run " << n;
    }
    EXPECT_TRUE(Testi().empty()) << Testi().front();
}

// Three map groups over one record of the declarant, each filling a part of it, run after run:
// each group after the first reads back what the group before it just wrote in the declaration's
// batch, and takes it from that write instead of the archive; the record holds every part as when
// each group read the archive, and the other declarant's record is left alone.
TEST_F(Gruppi, GroupsOverOneRecordTakeWhatTheGroupBeforeJustWroteWithoutReadingTheArchive) {
    {
        std::ofstream m(programma / "tregruppi.lst", std::ios::binary);
        const std::string linea =
            "ARCHIVIO \\prova\\elementi;0;4;TIPORECORD-A;CODICEFISCALE;TIPORECORDSEZIONE-7;NUMEROELEMENTO-1;1;1;0;;MAN;;";
        for (const std::string& r : {std::string("DESCRITTORE: IMPRUN"), std::string("NOSTUDI"), std::string("QUADRO RY"),
                                     linea, std::string("RY001001;1;ELCODICE;1"), linea,
                                     std::string("RY002001;1;ELIMPORTO;1"), linea, std::string("RY003001;1;ELDESCR;1")})
            m << r << "\r\n";
    }
    telematico->mappe = {"", "tregruppi"};
    importazione::Importazione().QuadroElaborato = "RY";
    Aggiungi(kElementi, Elemento(kAltro, '7', 1, "Y1"));
    static int letture;
    isam::OsservaLetture([](const isam::LetturaOsservata& l) {
        if (l.sql && l.db->ends_with("/elementi.db")) ++letture;
    });
    const struct {
        const char* codice;
        const char* importo;
        const char* descrizione;
    } runs[] = {{"C1", "12,50", "PRIMA"}, {"C2", "7", "SECONDA"}};
    int n = 0;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.codice);
        letture = 0;
        Esegui({File("tre" + std::to_string(++n), "RPF23",
                     {Riga('B', kDichiarante, 1), Riga('D', kDichiarante, 1,
                                                       {{"RY001001", run.codice}, {"RY002001", run.importo},
                                                        {"RY003001", run.descrizione}})})});
        // The first group's read only.
        EXPECT_EQ(letture, 1);
        Pds pds;
        ASSERT_TRUE(pds.Load("IMPRUN"));
        auto r = pds.Record(0);
        r->fdArchivio(pds.ApriArchivio(0));
        r->Field("ELTR").SetValue("A");
        r->Field("ELCF").SetValue(kDichiarante);
        r->Field("ELSEZ").SetValue("7");
        r->Field("ELNUM").SetValue(1);
        ASSERT_EQ(r->Reposition(false), 0);
        EXPECT_EQ(r->Field("ELCODICE").Testo(), run.codice);
        EXPECT_EQ(r->Field("ELIMPORTO").Testo(), n == 1 ? "12.50" : "7.00");
        EXPECT_EQ(r->Field("ELDESCR").Testo(), run.descrizione);
        EXPECT_EQ(eventi.size(), 3u * static_cast<size_t>(n));
    }
    isam::OsservaLetture(nullptr);
    EXPECT_EQ(Elementi(kElementi, '7', kAltro), (std::vector<std::pair<int, std::string>>{{1, "Y1"}}));
    EXPECT_TRUE(Testi().empty()) << Testi().front();
}

// The post-import classes of the tests: they record their calls; cFnzUSC moves the record to
// the archive it is told.
class PostImportazioneProva : public ClassePostImportazione {
public:
    static inline std::vector<std::string> chiamate;
    static inline int numeroArchivio = 0;
    explicit PostImportazioneProva(std::string nome) : nome_(std::move(nome)) {
        RegistraPostImportazione("QuadroRX", [this](std::shared_ptr<Record>& r) {
            chiamate.push_back(nome_ + ".QuadroRX " + r->Field("DIDESCR").Testo());
        });
        RegistraPostImportazione("QuadroRZ", [this](std::shared_ptr<Record>& r) {
            chiamate.push_back(nome_ + ".QuadroRZ " + r->Field("ELCODICE").Testo());
            numero_ = numeroArchivio;
        });
        if (nome_ == "cFnzUSC") {
            RegistraLettura("NumArchivio", [this] { return Variante(numero_); });
            RegistraScrittura("NumArchivio", [this](const Variante& v) { numero_ = static_cast<int>(v.Intero()); });
        }
    }

private:
    std::string nome_;
    int numero_ = 0;
};

class GruppiPostImportazione : public Gruppi {
protected:
    void SetUp() override {
        Gruppi::SetUp();
        PostImportazioneProva::chiamate.clear();
        PostImportazioneProva::numeroArchivio = 0;
        for (const char* c : {"cFnz730", "cFnzUSC"})
            suite::RegistraClasse(std::string("KelRedImpTeQuaLib.") + c,
                                  [c] { return std::make_shared<PostImportazioneProva>(c); });
    }
    void TearDown() override {
        for (const char* c : {"cFnz730", "cFnzUSC"}) suite::RimuoviClasse(std::string("KelRedImpTeQuaLib.") + c);
        Gruppi::TearDown();
    }
};

TEST_F(GruppiPostImportazione, ARecordWhoseCompanyCodeReadsZeroIsProcessedButNotWritten) {
    importazione::Importazione().QuadroElaborato = "RX";
    Esegui({File("rx", "RPF23", {Riga('B', kDichiarante, 1), Riga('D', kDichiarante, 1, {{"RX001001", "NOTA"}})})});
    EXPECT_EQ(PostImportazioneProva::chiamate, std::vector<std::string>{"cFnz730.QuadroRX NOTA"});
    ASSERT_EQ(eventi.size(), 1u);
    EXPECT_TRUE(RecordDi("/usr/prova/ditte").empty());
}

TEST_F(GruppiPostImportazione, WithTheDeclarantsCompanyCodeTheRecordIsWritten) {
    ASSERT_TRUE(RegistraInUnica(kDichiarante, 7));
    importazione::Importazione().QuadroElaborato = "RX";
    Esegui({File("rx", "RPF23", {Riga('B', kDichiarante, 1), Riga('D', kDichiarante, 1, {{"RX001001", "NOTA"}})})});
    const auto scritti = RecordDi("/usr/prova/ditte");
    ASSERT_EQ(scritti.size(), 1u);
    EXPECT_EQ(Numero(scritti[0], 0), 7);
    EXPECT_EQ(scritti[0].substr(20, 4), "NOTA");
}

TEST_F(GruppiPostImportazione, NumArchivioTwoSendsTheWriteToTheSecondArchiveOfTheLine) {
    importazione::Importazione().QuadroElaborato = "RZ";
    PostImportazioneProva::numeroArchivio = 2;
    Esegui({File("rz", "RPF23", {Riga('B', kDichiarante, 1), Riga('D', kDichiarante, 1, {{"RZ001001", "Z1"}})})});
    EXPECT_EQ(PostImportazioneProva::chiamate, std::vector<std::string>{"cFnzUSC.QuadroRZ Z1"});
    EXPECT_TRUE(Elementi(kElementi, '2').empty());
    const std::vector<std::pair<int, std::string>> attesi{{1, "Z1"}};
    EXPECT_EQ(Elementi("/usr/prova/elementi2", '2'), attesi);
}

TEST_F(Gruppi, APostImportClassThatCannotBeCreatedIsReportedAndTheEventIsNotRaised) {
    importazione::Importazione().QuadroElaborato = "RZ";
    Esegui({File("rz", "RPF23", {Riga('B', kDichiarante, 1), Riga('D', kDichiarante, 1, {{"RZ001001", "Z1"}})})});
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::ElaboraQuadro");
    // The box names the file and the declaration the run was at before its archive.
    const std::string file = radice.string() + "/tele/rz";
    EXPECT_EQ(messaggi->Mostrati()[0].testo.rfind("Code: 429 - File: " + file + "; Dichiarazione: " + kDichiarante +
                                                      "; Archivio: " + ChildApp().PathDati() + "\\prova\\elementi",
                                                  0),
              0u)
        << messaggi->Mostrati()[0].testo;
    EXPECT_TRUE(eventi.empty());
    // The record is still written as it stands.
    EXPECT_EQ(Elementi(kElementi, '2').size(), 1u);
}

TEST_F(GruppiMemorizzati, AStopDuringTheDeclarationLeavesItsArchivesAsTheyWere) {
    const auto prima = Archivi();
    int visti = 0;
    suElabora = [&](Record&) {
        if (++visti == 2) importazione::Importazione().Interrompi = true;
    };
    Esegui({File("moduli", "RPF23", Moduli({"C1", "C2", "C3", "C4"}))});
    // The map group ends (all four instances), then the run stops and drops the declaration.
    EXPECT_EQ(visti, 4);
    EXPECT_EQ(Archivi(), prima);
    EXPECT_TRUE(Testi().empty()) << Testi().front();
}

TEST_F(GruppiMemorizzati, AWriteFailureMidDeclarationLeavesEveryArchiveAsBefore) {
    const auto prima = Archivi();
    int visti = 0;
    suElabora = [&](Record& r) {
        ++visti;
        // The host writes a record of its own into another archive, then the record's archive
        // goes away under the second write.
        if (visti == 1) Aggiungi("/usr/prova/f24", std::string(256, 'H'));
        if (visti == 2) isamcl(r.fdArchivio());
    };
    Esegui({File("moduli", "RPF23", Moduli({"C1", "C2", "C3"}))});
    EXPECT_EQ(visti, 2);
    // The declaration is refused whole with its line; the run goes on.
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::StartImportazione");
    ASSERT_EQ(importazione::RigheRapporto().size(), 1u);
    EXPECT_TRUE(importazione::RigheRapporto()[0].interaDichiarazione);
    EXPECT_NE(importazione::RigheRapporto()[0].Testo().find("Impossibile scrivere nell'archivio "), std::string::npos)
        << importazione::RigheRapporto()[0].Testo();
    EXPECT_EQ(Archivi(), prima);
    EXPECT_FALSE(isam::LottoComuneAperto());
}

// What a quadro's last map group leaves in the current descriptor for the next quadro.
struct Lasciato {
    std::string nome, record;
    int tipo, lenElemento, lenProspetto, layout, handle;
    bool operator==(const Lasciato&) const = default;
};
Lasciato LasciatoDaUltimo() {
    const DescrittoreArchivio& d = ModContr::Stato().ArchivioCorrente;
    return {d.NomeScritto,
            d.Record ? d.Record->buffer() : "",
            d.TipoArchivio,
            d.LenNumeroElemento,
            d.LenNumElemProsp,
            d.NumeroRecordPds,
            d.FileArchivio ? d.FileArchivio->Handle() : -2};
}

// Runs whose files hold no rows, then one whose file holds quadro RU's: the last map group of
// every quadro went its way without instances in the runs before (from the third run taken up
// again without its archive) and leaves the current descriptor as that way did; the run that has
// RU's rows writes them all the same.
TEST_F(Gruppi, AQuadroWithoutRowsInTheRunsBeforeGetsTheRowsOfTheRunThatHasThem) {
    std::vector<Lasciato> lasciati;
    for (int run = 1; run <= 3; ++run) {
        Esegui({File("vuoto" + std::to_string(run), "RPF23", {Riga('B', kDichiarante, 1)})});
        lasciati.push_back(LasciatoDaUltimo());
    }
    EXPECT_EQ(lasciati[2], lasciati[0]);
    EXPECT_EQ(lasciati[2], lasciati[1]);
    EXPECT_TRUE(Elementi().empty());
    Esegui({File("righe", "RPF23", Moduli({"C1", "C2"}))});
    const std::vector<std::pair<int, std::string>> attesi{{1, "C1"}, {2, "C2"}};
    EXPECT_EQ(Elementi(), attesi);
    EXPECT_TRUE(Testi().empty()) << Testi().front();
}
}  // namespace
