// The non-commercial bodies' import map shipped with the program: a return file through it, in
// one run, each quadro's elements handed to the post-import member that the map names, and what
// only that member makes of them in the quadro's archive.
#include <functional>

#include "import/fnzsc.h"
#include "mappe_sc_prova.h"
#include "tables/attivita/dati_lm.h"
#include "services/servizisuite.h"
#include "terfab/terfab.h"

namespace {

namespace fs = std::filesystem;
using telematico_prova::Riga;

constexpr const char* kEnte = "34567890013";

class Mappa76b : public MappeScProva {
protected:
    void SetUp() override {
        MappeScProva::SetUp();
        importazione::InstallaRoutineCampi(nullptr);
        PosaArchiviDelleMappe({"unimpegn"});
        KelRd6bTerW32_StandIn().Azzera();
        KelRd6BFabW32_StandIn().Azzera();
        std::string errore;
        ASSERT_TRUE(datilm::PosaQuadroLMDemo({}, &errore)) << errore;
        // The body's return is open: its anagraphic record exists.
        Pds pds;
        ASSERT_TRUE(pds.Load("RD6ANAG6"));
        auto a = pds.Record(0);
        a->fdArchivio(pds.Handle(0));
        a->Clear();
        a->Field("D6TR").SetValue("A");
        a->Field("D6COFI").SetValue(kEnte);
        a->Field("D6CODICE").SetValue(2);
        ASSERT_EQ(a->Save(1), 0);
    }

    // The body's record of an archive with that section byte (0: none) and that number in the
    // numbering field, laid on a layout of a descriptor; nullptr when the archive holds none.
    std::shared_ptr<Record> Leggi(const char* descrittore, int layout, const char* archivio, char sezione,
                                  const char* campoNumero, int numero) {
        auto pds = std::make_shared<Pds>();
        if (!pds->Load(descrittore)) return nullptr;
        tenuti_.push_back(pds);
        for (const auto& b : RecordDi(archivio)) {
            if (importazione::Trim(b.substr(1, 16)) != kEnte || (sezione && b[17] != sezione)) continue;
            auto r = pds->Record(layout);
            r->setBuffer(b);
            if (r->Field(campoNumero).Intero() == numero) return r;
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<Pds>> tenuti_;
};

// One member: the record it works on (descriptor, layout, archive, section, number) and the
// values it leaves there, as text (texts keep their leading blanks).
struct Caso {
    const char* membro;
    const char* descrittore;
    int layout;
    const char* archivio;
    char sezione;
    const char* campoNumero;
    int numero;
    std::vector<std::pair<const char*, const char*>> attesi;
};

TEST_F(Mappa76b, EveryQuadroOfTheFileReachesTheMemberItsMapNames) {
    const fs::path file = radice / "tele" / "rnc";
    telematico_prova::ScriviFile(
        file, "RNC23",
        {Riga('B', kEnte, 1),
         Riga('D', kEnte, 1,
              {{"FD001001", "GAMMA ETS"}, {"RF001001", datilm::AttivitaModulo}, {"RF001002", "007"},
               {"RA001001", "150,00"}, {"RA001002", "1"}, {"RA001003", "90,00"}, {"RA001004", "365"},
               {"RA001005", "100,00"}, {"RA001009", "1"},
               {"RB001001", "500,00"}, {"RB001002", "02"}, {"RB001003", "365"}, {"RB001004", "50,00"},
               {"RB021001", "1"}, {"RB021002", "1"}, {"RB021003", "2301123456789012"}, {"RB021004", "1"},
               {"RE001001", datilm::AttivitaModulo}, {"RE001002", "3"}, {"RE001003", "12"}, {"RE002001", "2000,00"},
               {"RQ007001", "1000,00"}, {"RQ007002", "20"},
               {"IQ007001", "5000,00"}, {"IQ021001", "5"},
               {"IQ051001", "3"}, {"IQ052001", "12"}, {"IQ062001", "7"}, {"IQ087001", "9"},
               {"IQ088001", "4"}, {"IQ104001", "2"}, {"IQ104002", "300,00"}}),
         // Module 2: an RF row of a module without a main record yet, and quadro IQ with row 12 alone.
         Riga('D', kEnte, 2, {{"RF050001", "040"}, {"IQ012001", "800,00"}, {"IQ020003", "10,00"}})});
    const Caso casi[] = {
        {"QuadroRF_MUL_ENC: the module's main record with the quadro's defaults", "RD6QABIS", 0, "/usr/red6/qabis",
         '1', "QUNUQUA", 2,
         {{"QABCODSTATEST", "040"}, {"QABSTAMSN", "N"}, {"QABCALCMAN", "S"}, {"QABDEFINI", "N"},
          {"QABCOMPPOSANNOT", "X"}, {"QABFLGRIPTOTPAS", "X"}}},
        {"QuadroRF_MUL_ENC: its section 4 row", "RD6QABIS", 16, "/usr/red6/qabis", '4', "QUNUQUA", 2, {{"QBINTERCM", "S"}}},
        {"QuadroRF_MUL_ENC: the row under its module", "RD6QABIS", 50, "/usr/red6/qabmul", '1', "RFBUNUQUA", 2,
         {{"RFBCODSTATEST", "040"}}},
        {"QuadroREENC", "RD6BQRE", 0, "/usr/red6/qbre", '1', "QUNUQUA", 1,
         {{"QEPARSTUDI2", " 3"}, {"QEPARSTUDI3", "12"}, {"QECODATT", datilm::AttivitaModulo}}},
        {"QuadroRQENC", "RD6BQRQ", 0, "/usr/red6/qbrq", '1', "QUNUQUA", 1, {{"QRQBALIQ7", "10"}, {"QRQBALIQ10", "5"}}},
        {"QuadroIQENC and QuadroIQRegENC: a value", "RD6BQRQ", 1, "/usr/red6/qbrq", '2', "QUNUQUA", 1,
         {{"QRQBTIPOCONTRIB", "1"}, {"QRQBPCODREG", "05"}}},
        {"QuadroIQENC: row 12 and the negative variation of row 20 alone", "RD6BQRQ", 1, "/usr/red6/qbrq", '2', "QUNUQUA", 2,
         {{"QRQBTIPOCONTRIB", "2"}}},
        {"QuadroIQPReg1ENC", "RD6BQRQ", 2, "/usr/red6/qbrq", '3', "QUNUQUA", 1, {{"IQP2CODREG5_1", "03"}, {"IQP2CODREG5_2", "12"}}},
        {"QuadroIQPReg2ENC", "RD6BQRQ", 3, "/usr/red6/qbrq", '4', "QUNUQUA", 1,
         {{"IQP2CODREG6_1", "07"}, {"IQP2CODREG6_S2", "09"}}},
        {"QuadroIQPReg3ENC", "RD6BQRQ", 4, "/usr/red6/qbrq", '5', "QUNUQUA", 1,
         {{"IQP3CODREG7_1", "04"}, {"IQP2CODREG8_6", "02"}}},
        // The land row is the element the land routines made of it: the imported copies in the
        // element's own fields.
        {"QuadroRAENC", "RD6BQRAB", 0, "/usr/red6/qbra", 0, "QQNUQUA", 1,
         {{"REDATITOLO1", "1"}, {"REDAESENTEIMU", "X"}}},
        {"QuadroRBENC", "RD6BQRAB", 1, "/usr/red6/qbrb", 0, "QQNUQUA", 1, {{"REDBUTILIZ", "2"}, {"REDBUTI1", "2"}}},
    };

    dichiarazione.Dichiarante().CodiceFiscale(kEnte);
    auto& run = importazione::Importazione();
    run.Procedura = "76B";
    run.QuadroElaborato.clear();
    messaggi->Pulisci();
    Esegui({file.string()});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.membro);
        auto r = Leggi(c.descrittore, c.layout, c.archivio, c.sezione, c.campoNumero, c.numero);
        ASSERT_TRUE(r);
        for (const auto& [campo, valore] : c.attesi) EXPECT_EQ(r->Field(campo).Testo(), valore) << campo;
    }
    // Amounts: the land and building values as the field logic moved them, the RQ base as imported.
    const struct {
        const char* descrittore;
        int layout;
        const char* archivio;
        char sezione;
        const char* campoNumero;
        const char* campo;
        double valore;
    } importi[] = {{"RD6BQRAB", 0, "/usr/red6/qbra", 0, "QQNUQUA", "REDAREDOMC", 150.00},
                   {"RD6BQRAB", 0, "/usr/red6/qbra", 0, "QQNUQUA", "REDAPQAGR", 100.00},
                   {"RD6BQRAB", 1, "/usr/red6/qbrb", 0, "QQNUQUA", "REDBRENCAT", 500.00},
                   {"RD6BQRQ", 0, "/usr/red6/qbrq", '1', "QUNUQUA", "QRQBIMPON7", 1000.00}};
    for (const auto& i : importi) {
        auto r = Leggi(i.descrittore, i.layout, i.archivio, i.sezione, i.campoNumero, 1);
        ASSERT_TRUE(r) << i.campo;
        EXPECT_DOUBLE_EQ(r->Field(i.campo).Numero(), i.valore) << i.campo;
    }
    // The land and buildings libraries of the non-commercial return received the elements.
    EXPECT_EQ(KelRd6bTerW32_StandIn().Archivio()[std::string(kEnte) + "|D"].count(1), 1u);
    auto& fabbricati = KelRd6BFabW32_StandIn().Archivio()[std::string(kEnte) + "|D"];
    ASSERT_EQ(fabbricati.count(1), 1u);
    // ContrattiRBENC: the lease contract joined its building (the library keeps a contract up to
    // its first NUL byte: its key).
    ASSERT_EQ(fabbricati[1].contratti.size(), 1u);
    EXPECT_EQ(fabbricati[1].contratti[0].substr(0, 17), "A" + std::string(kEnte) + "     ");
}

}  // namespace
