// Field-code matching: repeating blocks, alternate offsets, earlier columns, repeats of a code
// in several groups, and the questions asked of the import log.
#include <optional>

#include "import/tests/import_fixture.h"
#include "telem/kelredgesttelem.h"

namespace {

using ModContr::Stato;

// A quadro of three groups on two archives, the second group a block of six rows.
const std::vector<std::string>& MappaRQ() {
    static const std::vector<std::string> righe = {
        "DESCRITTORE: IMPQE", "QUADRO RQ", "ARCHIVIO \\red3\\qe;0;2;TIPORECORD-E;CODICEFISCALE;1;1;0;;MAN;;",
        "RQ001001;1;QEIMP1;0", "RQ001002;1;QEIMP2;0",
        "ARCHIVIO \\red3\\qeext;0;2;TIPORECORD-F;CODICEFISCALE;2;6;1;;MUL;;", "RQ002001;1;QXNOTE;0",
        "ARCHIVIO \\red3\\qeext;0;2;TIPORECORD-G;CODICEFISCALE;1;1;1;;MUL;;", "RQ009001;1;QXNOTE;0"};
    return righe;
}
// The same with the second group no longer a block of rows and the third's line another.
const std::vector<std::string>& MappaRQCambiata() {
    static const std::vector<std::string> righe = [] {
        std::vector<std::string> r = MappaRQ();
        r[5] = "ARCHIVIO \\red3\\qeext;0;2;TIPORECORD-F;CODICEFISCALE;2;1;1;;MUL;;";
        r[7] = "ARCHIVIO \\red3\\qeext;0;2;TIPORECORD-H;CODICEFISCALE;1;1;1;;MAN;;";
        return r;
    }();
    return righe;
}

// The map's archive lines read with their records, as the group import reads them: the scans
// take them up.
void LeggiArchivi(const std::vector<std::string>& righe) {
    for (const auto& riga : righe)
        if (riga.starts_with("ARCHIVIO")) {
            DescrittoreArchivio d;
            ASSERT_TRUE(ModContr::GetArchivio(1, riga, d));
        }
}

class RicercaCampi : public ImportProva {
protected:
    void SetUp() override {
        ImportProva::SetUp();
        CaricaMappeTelematiche();
    }
    // An instance of a map group in the import log, found in telematic record `record`.
    void Registra(const std::string& chiave, const std::string& gruppo, long record,
                  const std::string& cf = kCodiceFiscale) {
        auto& log = Stato().colGruppiLog;
        auto g = std::dynamic_pointer_cast<cGruppo>(log->Add(TipoGruppo, chiave, cf, log, chiave));
        ASSERT_NE(g, nullptr);
        g->GruppoLst = gruppo;
        g->GruppoRif = std::to_string(record);
    }
    struct Trovato {
        std::string nome, chiave, primario;
        int discostamento;
    };
    Trovato Trova(const std::string& codice) {
        std::string chiave = " ";
        Trovato t;
        t.nome = ModContr::TrovaArchivio(codice, chiave);
        t.chiave = chiave;
        t.primario = Stato().CampoCorrente.Codici.empty() ? "" : Stato().CampoCorrente.Codici[0];
        t.discostamento = Stato().DiscostamentoCorrente;
        return t;
    }
};

TEST_F(RicercaCampi, TheRowsOfARepeatingBlockMapToItsFirstRow) {
    Trovato t = Trova("RP004001");
    EXPECT_EQ(t.nome, "RP1");
    EXPECT_EQ(t.chiave, "RP1");
    EXPECT_EQ(t.primario, "RP001001");
    EXPECT_EQ(Stato().ArchivioCorrente.TipoArchivio, ArchivioMultiBlocco);
    EXPECT_EQ(Stato().ArchivioCorrente.ValTipoRecordSezione, "P");
    EXPECT_TRUE(ModContr::EsisteCampoinLst("RP006002"));
    EXPECT_EQ(Stato().CampoCorrente.Codici[0], "RP001002");
    // Row 7 is past the six rows of the block.
    EXPECT_EQ(Trova("RP007001").nome, "");
    EXPECT_FALSE(ModContr::EsisteCampoinLst("RP007001"));
}

TEST_F(RicercaCampi, AnAlternateOffsetTriesTheRowAsItIsThenShifted) {
    EXPECT_FALSE(Stato().colCampi->Contiene("RX012001"));
    Trovato t = Trova("RX012001");
    EXPECT_EQ(t.nome, "RX1");
    EXPECT_EQ(t.primario, "RX002001");
    EXPECT_EQ(t.discostamento, 10);
    Trovato diretto = Trova("RX002001");
    EXPECT_EQ(diretto.nome, "RX1");
    EXPECT_EQ(diretto.discostamento, 0);
    EXPECT_EQ(Trova("RX022001").nome, "");
}

TEST_F(RicercaCampi, ACodeListedOnlyAsAnAlternateOfAnEarlierColumnIsFoundThroughItsLine) {
    Trovato t = Trova("RN003004");
    EXPECT_EQ(t.nome, "RN5");
    EXPECT_EQ(t.primario, "RN003001");
    EXPECT_EQ(Stato().CampoCorrente.Codici, (std::vector<std::string>{"RN003001", "RN003004"}));
    EXPECT_EQ(Stato().CampoCorrente.CampiArchivio, (std::vector<std::string>{"", "QEIMP1", "QEIMP2"}));
    EXPECT_TRUE(ModContr::EsisteCampoinLst("RN003004"));
}

TEST_F(RicercaCampi, ASixCharacterAlternateIsFoundWithTwoDigitColumns) {
    Trovato t = Trova("E00103");
    EXPECT_EQ(t.nome, "E01");
    EXPECT_EQ(t.primario, "E00101");
    EXPECT_EQ(Stato().CampoCorrente.InizioRiga, 2);
    EXPECT_EQ(Stato().CampoCorrente.LunghezzaValore, 11);
    EXPECT_TRUE(ModContr::EsisteCampoinLst("E00103"));
    EXPECT_TRUE(ModContr::EsisteCampoinLst("E00102"));
    EXPECT_FALSE(ModContr::EsisteCampoinLst("E00104"));
}

TEST_F(RicercaCampi, ACodeThatIsAKeyIsTakenAsItStands) {
    EXPECT_TRUE(ModContr::EsisteCampoinLst("RN001001xxxxxxxxxxxxxxxx"));
    EXPECT_EQ(Stato().CampoCorrente.ListaCodici, "RN001001|RN004001");
    EXPECT_EQ(Stato().NumeroLstCorrente, 1);
    EXPECT_TRUE(ModContr::StessoGruppo("RS001001", "", true));
    EXPECT_EQ(Stato().NumeroLstCorrente, 2);
    EXPECT_FALSE(ModContr::EsisteCampoinLst("ZZ001001"));
}

// A code taken as it stands is answered from the map it is asked of: other fields, or the same
// ones again, give their own answer.
TEST_F(RicercaCampi, ACodeTakenAsItStandsFollowsTheMapsFields) {
    const auto mappa = Stato().colCampi;
    for (int giro = 0; giro < 2; ++giro) {
        auto altra = std::make_shared<cGestCollections>();
        ASSERT_NE(altra->Add(TipoCampo, "RN001001", "RN001001;1;ALTRO", altra, "RN1"), nullptr);
        Stato().colCampi = mappa;
        EXPECT_TRUE(ModContr::EsisteCampoinLst("RN001001"));
        EXPECT_EQ(Stato().CampoCorrente.ListaCodici, "RN001001|RN004001");
        Stato().colCampi = altra;
        EXPECT_TRUE(ModContr::EsisteCampoinLst("RN001001"));
        EXPECT_EQ(Stato().CampoCorrente.ListaCodici, "RN001001");
        ASSERT_NE(altra->Add(TipoCampo, "RN002001", "RN001001;1;ANCORA", altra, "RN1"), nullptr);
        EXPECT_TRUE(ModContr::EsisteCampoinLst("RN001001"));
        EXPECT_EQ(Stato().CampoCorrente.ListaCodici, "RN001001");
        EXPECT_TRUE(ModContr::EsisteCampoinLst("RN002001"));
        EXPECT_EQ(Stato().CampoCorrente.Macro().at(1), "ANCORA");
    }
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(RicercaCampi, TheRepeatsOfACodeGoToTheFirstGroupUntilItHasAnInstanceFromAnEarlierRecord) {
    Trovato primo = Trova("RN005001");
    EXPECT_EQ(primo.nome, "RN1");
    // RN1 holds one record per element: once the declarant has it from record 1, record 2 takes
    // the group of the code's next repeat.
    Registra("RN1", "RN1", 1);
    telematico->numeroGruppo = 2;
    Trovato secondo = Trova("RN005001");
    EXPECT_EQ(secondo.nome, "RN2");
    EXPECT_EQ(secondo.chiave, "RN2");
    EXPECT_EQ(Stato().ArchivioCorrente.ValTipoRecordSezione, "C");
    // An instance of this very record, or of another declarant, does not count.
    telematico->numeroGruppo = 1;
    EXPECT_EQ(Trova("RN005001").nome, "RN1");
    Stato().colGruppiLog = std::make_shared<cGestCollections>();
    Registra("RN1", "RN1", 1, "ALTRI00A00A000A0");
    telematico->numeroGruppo = 2;
    EXPECT_EQ(Trova("RN005001").nome, "RN1");
    EXPECT_EQ(Stato().ArchivioCorrente.ValTipoRecordSezione, "N");
}

TEST_F(RicercaCampi, WhenNoLaterGroupTakesTheRepeatTheFirstGroupIsStillTheAnswer) {
    AzzeraMappe();
    telematico->mappe = {"", "ripetuti"};
    telematico->numeroGruppo = 2;
    ScriviMappa("ripetuti", {"DESCRITTORE: IMPQE", "QUADRO RQ",
                             "ARCHIVIO \\red3\\qe;0;1;TIPORECORD-E;1;1;0;;MAN;;", "RQ001001;1;QEIMP1;0",
                             "ARCHIVIO \\red3\\qe;0;1;TIPORECORD-F;2;6;0;;MUL;;", "RQ001001;1;QEIMP2;0",
                             "RQ002001;1;QEIMP2;0"});
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    CaricaDescrittori();
    Registra("RQ1", "RQ1", 1);
    std::string chiave = " ";
    EXPECT_EQ(ModContr::TrovaArchivio("RQ001001", "", chiave, "", 0), "RQ1");
    EXPECT_EQ(chiave, "RQ1");
    EXPECT_EQ(Stato().ArchivioCorrente.ValTipoRecord, "E");
    // Row 3 lies in the second group's block only, which maps it to its first row, 2.
    EXPECT_EQ(ModContr::TrovaArchivio("RQ003001", chiave), "RQ2");
    EXPECT_EQ(Stato().CampoCorrente.CampiArchivio.at(1), "QEIMP2");
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

// The group decisions of a scan are given again by a later scan while the lines their walks
// loaded are the readings they were; a line whose archive was made again with other key parts
// gives its new parts, in the scan that first meets it and in the ones after.
TEST_F(RicercaCampi, AGroupDecisionOfALaterScanFollowsTheArchivesOfItsLines) {
    AzzeraMappe();
    telematico->mappe = {"", "rigo"};
    const std::string linea = "ARCHIVIO \\red3\\qe;0;2;TIPORECORD-E;CODICEFISCALE;1;1;0;;MAN;;";
    ScriviMappa("rigo", {"DESCRITTORE: IMPQE", "QUADRO RQ", linea, "RQ001001;1;QEIMP1;0", "RQ001002;1;QEIMP2;0"});
    ASSERT_TRUE(ModContr::ApriFileLst(1));
    CaricaDescrittori();
    // Read with its record, as the group import reads it: the scans take that reading up.
    DescrittoreArchivio letto;
    ASSERT_TRUE(ModContr::GetArchivio(1, linea, letto));
    const struct {
        bool rifatto;
        int16_t tipo, codiceFiscale;
    } casi[] = {{false, 0, 1}, {false, 0, 1}, {true, 40, 20}, {true, 40, 20}};
    bool fatto = false;
    for (const auto& c : casi) {
        if (c.rifatto && !fatto) {
            ASSERT_EQ(isam::Elimina(letto.NomiArchivio[1].c_str()), 0);
            DefinizioneArchivio def{256, {IndiceIsam{{{40, 1, 0}, {20, 16, 0}}, false}}};
            ASSERT_EQ(ais_build(letto.NomiArchivio[1].c_str(), def), 0);
            fatto = true;
        }
        ModContr::RicordoArchivi ricordo;
        for (int volta = 0; volta < 3; ++volta)
            for (const std::string codice : {"RQ001002", "RQ001001"}) {
                std::string chiave = " ";
                EXPECT_EQ(ModContr::TrovaArchivioSenzaRecord(codice, chiave), "RQ1");
                EXPECT_EQ(chiave, "RQ1");
                EXPECT_EQ(Stato().ArchivioCorrente.PosTipoRecord, c.tipo) << codice << " " << c.rifatto;
                EXPECT_EQ(Stato().ArchivioCorrente.PosCodiceFiscale, c.codiceFiscale) << codice << " " << c.rifatto;
                EXPECT_EQ(Stato().CampoCorrente.CampiArchivio.at(1), codice == "RQ001001" ? "QEIMP1" : "QEIMP2");
                EXPECT_TRUE(ModContr::StessoGruppo(codice, "RQ1", false, 0));
            }
    }
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

// Inside scans, where the decisions are kept and given again or made along the groups an earlier
// scan's walk went through, every decision and same-group answer is the one a walk outside any
// scan gives, with the same conversions of codes: in a scan after another, after the map is read
// again, changed or read again after a reset, and after the archive of the first group's line,
// or of the later groups' lines only, is made again with other key parts.
TEST_F(RicercaCampi, DecisionsInsideScansAreThoseOfTheWalksOutsideAnyScan) {
    const std::vector<std::string>& mappaA = MappaRQ();
    const std::vector<std::string>& mappaB = MappaRQCambiata();
    // Found in the first, second (through its block) and third group, in none, in no quadro.
    const char* const codici[] = {"RQ001001", "RQ003001", "RQ009001", "RQ050001",
                                  "RQ001002", "RQ002001", "RX001001", "RQ003001"};
    auto leggi = [&](const std::vector<std::string>& righe) {
        AzzeraMappe();
        telematico->mappe = {"", "cammini"};
        ScriviMappa("cammini", righe);
        ASSERT_TRUE(ModContr::ApriFileLst(1));
        CaricaDescrittori();
        LeggiArchivi(righe);
    };
    auto rifai = [&](int riga) {
        DescrittoreArchivio d;
        ASSERT_TRUE(ModContr::GetArchivio(1, mappaA[static_cast<size_t>(riga)], d));
        d.FileArchivio.reset();
        ASSERT_EQ(isam::Elimina(d.NomiArchivio[1].c_str()), 0);
        const int lunghezza = riga == 2 ? 256 : 128;
        DefinizioneArchivio def{lunghezza, {IndiceIsam{{{40, 1, 0}, {20, 16, 0}}, false}}};
        ASSERT_EQ(ais_build(d.NomiArchivio[1].c_str(), def), 0);
    };
    // Every code twice from the same state, and what each decision leaves.
    auto risposte = [&] {
        auto& s = Stato();
        s.ArchivioCorrente = DescrittoreArchivio{};
        s.CampoCorrente = DescrittoreCampo{};
        s.DiscostamentoCorrente = 0;
        std::vector<std::string> v;
        for (int giro = 0; giro < 2; ++giro)
            for (const std::string codice : codici) {
                const int conversioni = telematico->conversioni;
                std::string chiave = " ";
                const std::string nome = ModContr::TrovaArchivioSenzaRecord(codice, chiave);
                const auto& a = s.ArchivioCorrente;
                const auto& c = s.CampoCorrente;
                v.push_back(codice + " " + nome + "|" + chiave + "|" + std::to_string(a.TipoArchivio) + "," +
                            std::to_string(a.PrimaRiga) + "," + std::to_string(a.RigheModulo) + "," + a.NomeScritto +
                            "," + a.ValTipoRecord + "," + std::to_string(a.PosTipoRecord) + "," +
                            std::to_string(a.PosCodiceFiscale) + "|" + c.ListaCodici + "," +
                            (c.CampiArchivio.size() > 1 ? c.CampiArchivio[1] : "") + "|" +
                            std::to_string(s.DiscostamentoCorrente) + "|" +
                            std::to_string(telematico->conversioni - conversioni) + "|" +
                            std::to_string(ModContr::StessoGruppo(codice, nome, false, 0)) +
                            std::to_string(ModContr::StessoGruppo(codice, "RQ1", false, 0)));
            }
        return v;
    };
    enum Prima { Niente, Rilettura, MappaA, MappaB, PrimoArchivio, AltriArchivi };
    const Prima casi[] = {Niente, Niente, Rilettura, Niente,       MappaB, Niente,      MappaA,
                          Niente, PrimoArchivio, Niente, AltriArchivi, Niente, Rilettura};
    leggi(mappaA);
    for (size_t i = 0; i < std::size(casi); ++i) {
        switch (casi[i]) {
            case Niente: break;
            case Rilettura:
            case MappaA: leggi(mappaA); break;
            case MappaB: leggi(mappaB); break;
            case PrimoArchivio: rifai(2); break;
            case AltriArchivi: rifai(5); break;
        }
        std::vector<std::string> dentro;
        {
            ModContr::RicordoArchivi ricordo;
            dentro = risposte();
        }
        EXPECT_EQ(dentro, risposte()) << "caso " << i;
    }
    EXPECT_TRUE(messaggi->Mostrati().empty()) << messaggi->Mostrati().front().testo;
}

// A scan's slot decisions lend the descriptors of their kept answers instead of copying them into
// ArchivioCorrente, and do not read again the field line EsisteCampoinLst left in CampoCorrente:
// every decision gives what the same look-ups without either give, with the same conversions of
// codes, for the test's telematic-file object and for the suite's (whose kept readings are not
// read again). ArchivioCorrente is given the lent descriptor before a walk loads lines over it,
// before a look-up that is not a slot's, before the answers go with a map read again while one is
// lent, and when the loan ends.
TEST_F(RicercaCampi, ASlotsDecisionLendsItsDescriptorUntilAnotherLookUpNeedsIt) {
    const std::vector<std::string>& mappaA = MappaRQ();
    const std::vector<std::string>& mappaB = MappaRQCambiata();
    const char* const codici[] = {"RQ001001", "RQ003001", "RQ009001", "RQ050001", "RQ001002", "RQ002001", "RQ001001"};
    auto& s = Stato();
    const auto prova = s.FileTelematico;
    // The map read as InizializzaStrutture reads it again: into new collections, the state kept.
    auto leggi = [&](const std::vector<std::string>& righe) {
        s.FileTelematico = prova;
        telematico->mappe = {"", "prestiti"};
        ScriviMappa("prestiti", righe);
        s.colQuadri = std::make_shared<cGestCollections>();
        s.colGruppi = std::make_shared<cGestCollections>();
        s.colCampi = std::make_shared<cGestCollections>();
        s.Descrittori.assign(2, ModContr::VoceDescrittore{});
        ASSERT_TRUE(ModContr::ApriFileLst(1));
        CaricaDescrittori();
        LeggiArchivi(righe);
    };
    auto descrivi = [](const DescrittoreArchivio& a) {
        std::string t = std::to_string(a.TipoArchivio) + "," + std::to_string(a.PrimaRiga) + "," +
                        std::to_string(a.RigheModulo) + "," + a.NomeScritto + "," + a.ValTipoRecord + "," +
                        std::to_string(a.PosTipoRecord) + "," + std::to_string(a.PosCodiceFiscale) + "," +
                        std::to_string(a.LenNumeroElemento) + "," + std::to_string(a.NumeroRecordPds) + ",";
        for (const auto& n : a.NomiArchivio) t += n + ";";
        return t;
    };
    // Every code; the block's code alone, whose kept descriptor is not the last walk's; a look-up
    // that is not a slot's, of another group, by a walk or by a kept answer; the map read again.
    enum Passo { Codici, Blocco, Ricerca, Tenuta, MappaB, MappaA };
    using Passi = std::vector<Passo>;
    const Passi sequenze[] = {
        {Codici, Codici, Blocco, Ricerca, Codici, MappaB, Codici, Codici, MappaA, Codici, Codici, Blocco},
        {Codici, Codici, Blocco, Ricerca, Blocco, Tenuta}};
    // The steps with the slots' look-ups (lending) or the plain ones, and what ArchivioCorrente
    // holds after them.
    auto esegui = [&](const Passi& passi, bool casella, bool suite) {
        leggi(mappaA);
        std::vector<std::string> v;
        s.ArchivioCorrente = DescrittoreArchivio{};
        s.CampoCorrente = DescrittoreCampo{};
        s.DiscostamentoCorrente = 0;
        {
            ModContr::RicordoArchivi ricordo;
            std::optional<ModContr::PrestitoArchivio> prestito;
            if (casella) prestito.emplace();
            for (const Passo passo : passi) {
                if (passo == MappaA || passo == MappaB) leggi(passo == MappaA ? mappaA : mappaB);
                if (suite) s.FileTelematico = std::make_shared<gesttelem::FileTelematicoSuite>();
                if (passo == Ricerca) {
                    std::string chiave = " ";
                    const std::string nome = ModContr::TrovaArchivio("RQ001002", chiave);
                    v.push_back("ricerca " + nome + "|" + descrivi(s.ArchivioCorrente) + "|" +
                                std::to_string(s.ArchivioCorrente.Record != nullptr));
                }
                if (passo == Tenuta) {
                    std::string chiave = " ";
                    const std::string nome = ModContr::TrovaArchivioSenzaRecord("RQ001001", chiave);
                    v.push_back("tenuta " + nome + "|" + descrivi(s.ArchivioCorrente));
                }
                if (passo == Ricerca || passo == Tenuta || passo == MappaA || passo == MappaB) continue;
                const std::vector<std::string> chiesti =
                    passo == Blocco ? std::vector<std::string>{"RQ002001"}
                                    : std::vector<std::string>(std::begin(codici), std::end(codici));
                for (const std::string& codice : chiesti) {
                    const int conversioni = telematico->conversioni;
                    std::string riga = codice + " " + std::to_string(ModContr::EsisteCampoinLst(codice));
                    std::string chiave = " ";
                    const std::string nome = casella ? ModContr::TrovaArchivioDellaCasella(codice, chiave)
                                                     : ModContr::TrovaArchivioSenzaRecord(codice, chiave);
                    const auto& c = s.CampoCorrente;
                    riga += " " + nome + "|" + chiave + "|" + descrivi(ModContr::ArchivioTrovato()) + "|" +
                            c.ListaCodici + "," + (c.CampiArchivio.size() > 1 ? c.CampiArchivio[1] : "") + "," +
                            std::to_string(c.LunghezzaCodice) + "|" + std::to_string(s.DiscostamentoCorrente) + "|" +
                            std::to_string(telematico->conversioni - conversioni);
                    v.push_back(riga);
                }
            }
        }
        v.push_back("fine " + descrivi(s.ArchivioCorrente) + "|" +
                    std::to_string(s.ArchivioCorrente.FileArchivio ? s.ArchivioCorrente.FileArchivio->Handle() : -2));
        s.FileTelematico = prova;
        return v;
    };
    for (const auto& passi : sequenze)
        for (const bool suite : {false, true}) {
            const auto semplici = esegui(passi, false, suite);
            EXPECT_EQ(esegui(passi, true, suite), semplici) << passi.size() << " suite " << suite;
            EXPECT_EQ(esegui(passi, false, suite), semplici) << passi.size() << " suite " << suite;
        }
    EXPECT_TRUE(messaggi->Mostrati().empty()) << messaggi->Mostrati().front().testo;
}

TEST_F(RicercaCampi, SameGroupAsksWhetherTheCodeIsAFieldOfThatGroup) {
    struct Caso {
        const char* codice;
        const char* gruppo;
        bool atteso;
    };
    const Caso casi[] = {{"RN001002", "RN1", true}, {"RN001002", "RN2", false}, {"RN010001", "RN2", true},
                         {"RN005001", "RN5", true}, {"RP005002", "RP1", true},  {"RP001002", "", false},
                         {"ZZ001001", "ZZ1", false}};
    for (const auto& c : casi)
        EXPECT_EQ(ModContr::StessoGruppo(c.codice, c.gruppo, false, 0), c.atteso) << c.codice << " " << c.gruppo;
    // While a scan keeps its archive lines the answers are the same, asked in any order and again;
    // a map whose fields are no longer those answered from is asked anew.
    {
        ModContr::RicordoArchivi ricordo;
        for (int giro = 0; giro < 2; ++giro)
            for (size_t i = 0; i < std::size(casi); ++i) {
                const auto& c = casi[giro == 0 ? i : std::size(casi) - 1 - i];
                EXPECT_EQ(ModContr::StessoGruppo(c.codice, c.gruppo, false, 0), c.atteso) << c.codice << " " << c.gruppo;
            }
        const auto campi = Stato().colCampi;
        Stato().colCampi = std::make_shared<cGestCollections>();
        EXPECT_FALSE(ModContr::StessoGruppo("RN001002", "RN1", false, 0));
        Stato().colCampi = campi;
        EXPECT_TRUE(ModContr::StessoGruppo("RN001002", "RN1", false, 0));
        ModContr::DimenticaArchivi();
        EXPECT_TRUE(ModContr::StessoGruppo("RN001002", "RN1", false, 0));
    }
}

TEST_F(RicercaCampi, TheKeyOfARowWithLettersKeepsThemInTheirPlaces) {
    std::string riga = "0A1", nessuna;
    ModContr::AggiustaNumeroRiga(riga, nessuna);
    EXPECT_EQ(riga, "001");
    std::string destinazione = "001", codice = "0A1";
    ModContr::AggiustaNumeroRiga(codice, destinazione);
    EXPECT_EQ(destinazione, "0A1");
    EXPECT_EQ(codice, "0A1");
    DescrittoreArchivio blocco;
    blocco.TipoArchivio = ArchivioMultiBlocco;
    blocco.PrimaRiga = 1;
    blocco.RigheModulo = 6;
    std::string chiave;
    EXPECT_TRUE(ModContr::CampoValido("RN0A1002", "001", 3, chiave, 0, blocco));
    EXPECT_EQ(chiave, "RN0A1002");
    EXPECT_TRUE(ModContr::CampoValido("RN0A4002", "004", 3, chiave, 0, blocco));
    EXPECT_EQ(chiave, "RN0A1002");
}

TEST_F(RicercaCampi, AnUnknownSearchTypeIsReported) {
    std::string chiave = "RN001001";
    bool trovato = false, inGruppo = false;
    auto g = Stato().colGruppi->ItemDi<cGruppo>("RN1");
    EXPECT_FALSE(ModContr::CercaCampo(chiave, trovato, 2, g.get(), "RN1", *Stato().colCampi, "", inGruppo));
    EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{
                                  {"ModContr::CercaCampo",
                                   "Code: 1000 - Campo: RN001001\r\nDescription: Tipo di ricerca non impostata"}}));
    chiave = "ASSENTE1";
    EXPECT_FALSE(ModContr::CercaCampo(chiave, trovato, 2, g.get(), "RN1", *Stato().colCampi, "", inGruppo));
    EXPECT_EQ(messaggi->Mostrati().size(), 1u);
}

TEST_F(RicercaCampi, TheLastLoggedInstanceAndItsLine) {
    std::string riga = " ";
    EXPECT_EQ(ModContr::TrovaUltimoGruppo("RN", riga, "RN1"), 0);
    EXPECT_EQ(riga, "");
    Registra("RN1", "RN1", 1, "PRIMO");
    Registra("RN2", "RN5", 3, "SECONDO");
    Registra("RN4", "RN1", 5, "OLTRE");  // after a gap: not seen
    struct Caso {
        const char* riga;
        const char* nome;
        const char* atteso;
    };
    const Caso casi[] = {{" ", "RN1", "PRIMO"}, {" ", "RN5", "SECONDO"}, {" ", "", "SECONDO"},
                         {" ", "RN9", "SECONDO"}, {"", "RN1", ""}, {" ", "XX1", ""}};
    for (const auto& c : casi) {
        std::string r = c.riga;
        EXPECT_EQ(ModContr::TrovaUltimoGruppo("RN", r, c.nome), 2) << c.nome;
        EXPECT_EQ(r, c.atteso) << c.nome;
    }
}

TEST_F(RicercaCampi, AnInstanceCountsOnlyFromAnEarlierRecordOfThisDeclarant) {
    Registra("RN1", "RN1", 4);
    struct Caso {
        long record;
        const char* gruppo;
        bool atteso;
    };
    const Caso casi[] = {{5, "RN1", true}, {4, "RN1", false}, {5, "RN2", false}};
    for (const auto& c : casi) {
        telematico->numeroGruppo = c.record;
        EXPECT_EQ(ModContr::EsisteGiaGruppoinLog(c.gruppo), c.atteso) << c.record << c.gruppo;
    }
    telematico->dichiarazione.reset();
    EXPECT_FALSE(ModContr::EsisteGiaGruppoinLog("RN1"));
    EXPECT_EQ(Segnalazioni().at(0), (std::pair<std::string, std::string>{
                                         "FrmControlli::EsisteGiaGruppoinLog",
                                         "Code: 91 - Gruppo: RN1\r\nDescription: Nessuna dichiarazione corrente"}));
}

}  // namespace
