// The company, partnership and non-commercial import maps shipped with the program: a return
// file of each model through its map, quadro by quadro, in one process, each quadro's elements
// handed to the post-import member its map names.
#include <fstream>
#include <functional>

#include "import/fnzsc.h"
#include "import/fornitura.h"
#include "mappe_sc_prova.h"
#include "tables/attivita/dati_lm.h"
#include "services/servizisuite.h"
#include "terfab/terfab.h"

namespace {

using telematico_prova::Riga;
namespace fs = std::filesystem;

constexpr const char* kSocieta = "23456780015";
constexpr const char* kPersone = "12345670017";
constexpr const char* kEnte = "34567890013";
constexpr const char* kConsorziato = "11111110015";
constexpr const char* kCondominio = "80000000000";

class Mappe76x : public MappeScProva {
protected:
    void SetUp() override {
        MappeScProva::SetUp();
        KelRd6TerW32_StandIn().Azzera();
        KelRd6FabW32_StandIn().Azzera();
        KelRd5TerW32_StandIn().Azzera();
        KelRd5FabW32_StandIn().Azzera();
        // The library's own field routines: values converted as a real run converts them.
        importazione::InstallaRoutineCampi(nullptr);
        // The further files of an archive line (the four quadri of the carries), the commitments
        // to transmit, the countries and quadro RQ.
        PosaArchiviDelleMappe({"RD6PN202", "RD6TN202", "RD6QGN", "unimpegn", "REDPAESI", "RD6RQ01"});
        // Two intermediaries of the shared archive: a CAF of employees (the office's own) and a
        // professional.
        {
            Pds pds;
            ASSERT_TRUE(pds.Load("RD6IMP01"));
            for (const auto& [numero, cf, tipo] : {std::tuple{12, "CAFCAF00A01H501U", "1"},
                                                   std::tuple{40, "PRFPRF00A01H501U", "4"}}) {
                auto i = pds.Record(82);
                i->fdArchivio(pds.Handle(0));
                i->Clear();
                i->Field("INTERTIPOREC").SetValue("A");
                i->Field("INTERNELEM").SetValue(numero);
                i->Field("INTERCODFIS").SetValue(cf);
                i->Field("INTERTIPINTER").SetValue(tipo);
                ASSERT_EQ(i->Save(1), 0);
            }
        }
        // The activity tables the RF main record is completed from.
        std::string errore;
        ASSERT_TRUE(datilm::PosaQuadroLMDemo({}, &errore)) << errore;
    }

    // The declarant's records of an archive, each laid on a layout of a descriptor.
    std::vector<std::shared_ptr<Record>> Righe(const char* descrittore, int layout, const char* archivio,
                                               const std::string& cf) {
        std::vector<std::shared_ptr<Record>> v;
        auto pds = Insieme(descrittore);
        if (!pds) return v;
        for (const auto& b : RecordDi(archivio)) {
            if (importazione::Trim(b.substr(1, 16)) != cf) continue;
            auto r = pds->Record(layout);
            r->setBuffer(b);
            v.push_back(r);
        }
        return v;
    }
    static std::string Campo(const std::vector<std::shared_ptr<Record>>& righe, char sezione, int numero,
                             const char* campo) {
        for (const auto& r : righe)
            if (r->buffer()[17] == sezione && Numero(r->buffer()) == numero) return r->Field(campo).Testo();
        return "<nessuna riga>";
    }
    // A descriptor set kept for the test's life, so that the records read through it outlive
    // the call.
    std::shared_ptr<Pds> Insieme(const char* descrittore) {
        auto p = std::make_shared<Pds>();
        if (!p->Load(descrittore)) return nullptr;
        tenuti_.push_back(p);
        return p;
    }
    std::vector<std::shared_ptr<Pds>> tenuti_;

    // The declarant's transmission record ("P" + tax code) of a frontispiece archive.
    std::shared_ptr<Record> Trasmissione(const char* descrittore, const char* archivio, const char* cf) {
        auto r = Righe(descrittore, 1, archivio, cf);
        return r.size() == 1 ? r[0] : nullptr;
    }
    // The commitment to transmit of a procedure's declarant, by the intermediary's number.
    std::shared_ptr<Record> Impegno(const char* procedura, const char* cf, int intermediario) {
        auto pds = Insieme("unimpegn");
        if (!pds || pds->ApriArchivio(0) < 1) return nullptr;
        auto i = pds->Record(0);
        i->Clear();
        i->Field("IMPTRANNO").SetValue(2022);
        i->Field("IMPTRPROC").SetValue(procedura);
        i->Field("IMPTRCOFIDITTA").SetValue(cf);
        i->Field("IMPCODINTER").SetValue(intermediario);
        return i->Reposition(false) == 0 ? i : nullptr;
    }
    static int InitFD(const char* modello) {
        int n = 0;
        for (const auto& c : suite::StatoServizi().chiamateInitFD) n += std::get<0>(c) == modello;
        return n;
    }
};

// One quadro of one model's file and what only its member makes of it.
struct Caso {
    const char* procedura;
    const char* file;
    const char* quadro;
    const char* dichiarante;
    const char* membro;
    std::function<void()> verifica;
    std::function<void()> prima = {};  // what the declarant's archives hold before the run
};

TEST_F(Mappe76x, EachModelsFileThroughItsMapReachesTheMembersItsQuadriName) {
    const fs::path tele = radice / "tele";
    telematico_prova::ScriviFile(
        tele / "rsc", "RSC23",
        {Riga('B', kSocieta, 1),
         Riga('D', kSocieta, 1,
              {{"FD001001", "ALFA SPA"}, {"FD002001", "1"}, {"FD002002", "31122022"}, {"FD002003", "X"},
               {"RT001001", "14"}, {"RT001002", "15"}, {"RT002001", "S"}, {"RT002002", "150,00"},
               {"RT002005", "3"}, {"RT002007", "80,00"}, {"RT105001", "2"}, {"RU001001", "L3"}, {"RU005001", "100,00"},
               {"RU005002", "20,00"}, {"RU005003", "120,00"},
               {"RS030001", kConsorziato}, {"RS030002", "10,00"}, {"RS030003", kPersone}, {"RS030004", "20,00"},
               {"RS401001", "12"}, {"RS401002", "500,00"},
               {"RI001001", "100,00"}, {"RI001002", "40,00"},
               {"RF001001", datilm::AttivitaModulo}, {"RF001002", "007"}, {"FI001001", "12"},
               {"FI001005", "15062023"}, {"RS015006", "5,00"}, {"RS016001", "05"}, {"RS017001", "X"},
               {"RS018001", "03"}, {"RS012001", "09"}, {"RS079004", "Z404"}, {"RS002001", "90"},
               {"RS002002", "110"}, {"RS141001", "250,00"}, {"RS044001", "1000,00"},
               {"RS046001", "300,00"}, {"RS090001", "70,00"}, {"RS080002", "Z404"},
               {"RS100002", "001"}, {"RS100020", "040"}, {"RS100024", "120,00"}, {"RS150001", "500,00"},
               {"RS019001", "2"}, {"RS047001", "100,00"}, {"RS048001", "30,00"},
               {"RS110001", "2"}, {"RS110004", "40,00"}, {"RS110005", "60,00"}, {"RS111001", "7,00"},
               {"RS113001", "25,00"},
               {"RA001001", "120,00"}, {"RA001002", "1"}, {"RA001003", "80,00"}, {"RA001004", "365"},
               {"RA001005", "100,00"}, {"RA002001", "45,50"}, {"RA002002", "2"},
               {"RB001001", "500,00"}, {"RB001002", "03"}, {"RB001003", "365"}, {"RB001004", "100,00"},
               {"RB001009", "F205"}, {"RB050001", "1"}, {"RB050002", "1"}, {"RB050003", "TK123456789012"},
               {"IQ001001", "7"}, {"IQ001002", "1000,00"}, {"IQ002001", "12"},
               {"NI001001", "500,00"}, {"NI002001", kConsorziato}}),
         Riga('D', kSocieta, 2, {{"RT105001", "1"}, {"RT105002", "S"}, {"RT105003", "300,00"},
                                 {"RS500002", "Z404"}, {"RF050001", "040"}})});
    telematico_prova::ScriviFile(tele / "rsp", "RSP23",
                                 {Riga('B', kPersone, 1),
                                  Riga('D', kPersone, 1,
                                       {{"FD001001", "BETA SNC"}, {"RU001001", "6A"},
                                        {"RU005001", "70,00"}, {"RU005002", "5,00"}, {"RU005003", "75,00"},
                                        {"RF001001", datilm::AttivitaModulo}, {"RF001002", "007"}, {"RG001001", datilm::AttivitaModulo},
                                        {"RG001002", "012"}, {"FI001001", "40"}, {"RS001001", "RF"},
                                        {"RS010001", "XX"}, {"RS020001", "XX"}, {"RS030001", "XX"},
                                        {"RS040001", "XX"}, {"RE001001", datilm::AttivitaModulo},
                                        {"RE001002", "03"}, {"AC001001", kCondominio},
                                        {"AC001002", "CONDOMINIO NUOVO"}, {"RQ001001", "20"},
                                        {"RQ032001", "N"}, {"PA001001", "5"}, {"RT001001", "16"},
                                        {"RT001002", "15"}, {"RT002003", "S"}, {"RT002004", "40,00"},
                                        {"RT002005", "3"}, {"RT003001", "1"}, {"RT003002", "S"},
                                        {"RT003003", "75,00"}, {"RM001001", "A1"}, {"RK001001", "1"},
                                        {"IQ001001", "7"},
                                        {"RA001001", "150,00"}, {"RA001003", "80,00"}, {"RA001004", "365"},
                                        {"RA001005", "100,00"}, {"RA001009", "1"}, {"RB001001", "300,00"},
                                        {"RB001002", "01"}, {"RB001003", "365"}, {"RB001004", "100,00"},
                                        {"RB021001", "1"}, {"RB021002", "1"}, {"RB021003", "TK123456789012"},
                                        {"RB021004", "1"}}),
                                  Riga('D', kPersone, 2,
                                       {{"RF050001", "040"}, {"RG050001", "056"}, {"RK001001", "X"}, {"IQ001001", "12"}})});
    telematico_prova::ScriviFile(
        tele / "rnc", "RNC23",
        {Riga('B', kEnte, 1),
         Riga('D', kEnte, 1,
              {{"FD001001", "GAMMA ETS"}, {"RT001002", "16"}, {"RT002003", "S"}, {"RT002004", "40,00"},
               {"RT002006", "S"}, {"RT002007", "25,00"}, {"RT105001", "2"}, {"RU001001", "L3"}, {"RU005001", "9,00"},
               {"RU005002", "1,00"}, {"RU005003", "10,00"}, {"RF001001", datilm::AttivitaModulo},
               {"RF001002", "007"}, {"RG001001", datilm::AttivitaModulo}, {"RG001002", "abc"},
               {"FI001001", "12"}, {"RS001001", "RG"}, {"RS010001", "XX"}, {"RS020001", "XX"},
               {"RS030001", "XX"}, {"RS040001", "XX"}, {"RS050001", "XX"}, {"RS060001", "XX"}})});

    // The declarants' returns are open, so their anagraphic records exist, each with its company code.
    for (const auto& [descrittore, prefisso, cf, codice] :
         {std::tuple{"RD6ANAG6", "D6", kSocieta, 1}, std::tuple{"RD6ANAG6", "D6", kEnte, 2},
          std::tuple{"RD5DIC02", "D5", kPersone, 1}}) {
        Pds pds;
        ASSERT_TRUE(pds.Load(descrittore));
        auto a = pds.Record(0);
        a->fdArchivio(pds.Handle(0));
        a->Clear();
        a->Field(std::string(prefisso) + "TR").SetValue("A");
        a->Field(std::string(prefisso) + "COFI").SetValue(cf);
        a->Field(std::string(prefisso) + "CODICE").SetValue(codice);
        ASSERT_EQ(a->Save(1), 0) << cf;
    }

    // The country of the foreign codes in the suite's table.
    {
        auto pds = Insieme("REDPAESI");
        auto p = pds->Record(0);
        p->fdArchivio(pds->Handle(0));
        p->Clear();
        p->Field("PAESICODALFA").SetValue("Z404");
        p->Field("PAESIDESCRPA").SetValue("STATI UNITI D'AMERICA");
        ASSERT_EQ(p->Save(1), 0);
    }
    // The partnership's quadro AC already holds the condominium's row, under its own number.
    {
        auto pds = Insieme("RD5QAC01");
        auto a = pds->Record(0);
        a->fdArchivio(pds->Handle(0));
        a->Clear();
        a->Field("QQTR").SetValue("A");
        a->Field("QQCOFI").SetValue(kPersone);
        a->Field("QATRSEZ").SetValue("1");
        a->Field("QACNUMELXSEZ").SetValue(3);
        a->Field("QAC1CFPERC").SetValue(kCondominio);
        a->Field("QAC1DENOM").SetValue("CONDOMINIO VECCHIO");
        ASSERT_EQ(a->Save(1), 0);
    }

    const auto rt = [this](const std::string& cf) { return Righe("RD6QRT1", 0, "/usr/red6/qrob", cf); };
    // Quadro RT's section "1" record as the import filled it from sections I and II.
    const auto rt1 = [this](const std::string& cf) { return Righe("RD6IMP01", 39, "/usr/red6/qrob", cf); };
    // Its section "4" record as the panel reads it.
    const auto rt4 = [this](const std::string& cf) { return Righe("RD6QUART", 3, "/usr/red6/qrob", cf); };
    // The three columns of RU5 in their own fields, the third the total the carry keeps.
    const auto ru5 = [this](const char* descrittore, const char* archivio, const std::string& cf) {
        const auto r = Righe(descrittore, 0, archivio, cf);
        return std::vector<std::string>{Campo(r, '1', 1, "RU1CREDSPETTCU1"), Campo(r, '1', 1, "RU1CREDSPETTCU2"),
                                        Campo(r, '1', 1, "RU1CREDSPETT")};
    };
    const auto rs = [this](int layout) { return Righe("RD6QA101", layout, "/usr/red6/qa1", kSocieta); };
    // In this order, in one process: each run reads its own map's descriptor sets.
    const Caso casi[] = {
        {"760", "rsc", "FD", kSocieta, "QuadroFD_BBUSC",
         [&] {
             const auto a = Righe("RD6ANAG6", 0, "/usr/red6/anag6", kSocieta);
             ASSERT_EQ(a.size(), 1u);
             EXPECT_EQ(a[0]->Field("D6RAGSOC").Testo(), "ALFA SPA");
             EXPECT_EQ(a[0]->Field("D6TIPOCONS2").Testo(), "2");
             EXPECT_EQ(a[0]->Field("D6QUADRONI").Testo(), "X");
             EXPECT_EQ(InitFD("760"), 1);
         }},
        // The office's own intermediary: the return counts as prepared by the declarant.
        {"760", "rsc", "FI", kSocieta, "QuadroFD_PREUSC",
         [&] {
             auto p = Trasmissione("RD6PRE02", "/usr/red6/qp3", kSocieta);
             ASSERT_TRUE(p);
             EXPECT_EQ(p->Field("PREAPPCMB").Testo(), "1");
             EXPECT_EQ(p->Field("PRECODICEINTERM").Intero(), 0);
             EXPECT_EQ(p->Field("PRETELFLAG1").Testo(), "X");
             auto i = Impegno("USC", kSocieta, 0);
             ASSERT_TRUE(i);
             EXPECT_EQ(i->Field("IMPTRANNODICH").Intero(), 2023);
         }},
        {"760", "rsc", "RT", kSocieta, "QuadroRT1USC, QuadroRT2USC, QuadroRT3USC",
         [&] {
             // Sections I and II: the file's two-digit codes become the return's, the empty flags "N",
             // and only the chosen option's amount is copied.
             const auto s1 = rt1(kSocieta);
             EXPECT_EQ(Campo(s1, '1', 1, "QT1_X02_Y01"), "2");
             EXPECT_EQ(Campo(s1, '1', 1, "QT1_X02_Y02"), "15");
             EXPECT_EQ(Campo(s1, '1', 1, "QTFLAGRT2"), "S");
             EXPECT_EQ(Campo(s1, '1', 1, "QTRT2B"), "150");
             EXPECT_EQ(Campo(s1, '1', 1, "QTCOSAFF2B"), "S");
             EXPECT_EQ(Campo(s1, '1', 1, "QTCOSRID2B"), "N");
             // Row 22 in the section "4" record: declared amount, no option, no copy.
             const auto s4 = rt4(kSocieta);
             EXPECT_EQ(Campo(s4, '4', 1, "QTFLAGRT22"), "N");
             EXPECT_EQ(Campo(s4, '4', 1, "QTRT22C"), "80");
             EXPECT_EQ(Campo(s4, '4', 1, "QTRT22B"), "0");
             EXPECT_EQ(Campo(s4, '4', 1, "QTRT22A"), "0");
             const auto r = rt(kSocieta);
             EXPECT_EQ(Campo(r, '2', 1, "QTFLAGRT12"), "N");
             EXPECT_EQ(Campo(r, '2', 2, "QTRT12B"), "300");
             EXPECT_EQ(Campo(r, '2', 2, "QTPART40"), "");  // the partnerships' mark only
         }},
        {"760", "rsc", "RU", kSocieta, "QuadroRU1",
         [&] {
             const auto r = Righe("RD6QUARU", 0, "/usr/red6/qr", kSocieta);
             EXPECT_EQ(Campo(r, '1', 1, "RU1F24P12"), "X");
             EXPECT_EQ(ru5("RD6QUARU", "/usr/red6/qr", kSocieta), (std::vector<std::string>{"100.00", "20.00", "120.00"}));
         }},
        {"760", "rsc", "RS", kSocieta, "the RS members, the losses, start-up and social-housing carries",
         [&] {
             // The second pair is a row of its own after the first.
             const auto c = rs(5);
             EXPECT_EQ(Campo(c, 'C', 1, "D7RSCNCODFISC"), kConsorziato);
             EXPECT_EQ(Campo(c, 'C', 2, "D7RSCNCODFISC"), kPersone);
             EXPECT_EQ(Campo(c, 'C', 2, "D7RSCNRITENUTE"), "20.00");
             EXPECT_EQ(Campo(c, 'C', 3, "D7RSCNCODFISC"), "<nessuna riga>");
             // The aid code's totals row, type "T" under the code's number.
             bool totale = false;
             for (const auto& b : RecordDi("/usr/red6/qa1")) {
                 if (b[0] != 'T' || b[17] != 'F' || Numero(b) != 12) continue;
                 auto r = Insieme("RD6QA101")->Record(18);
                 r->setBuffer(b);
                 EXPECT_EQ(r->Field("QAIMP_AIUTOSPET").Testo(), "500.00");
                 totale = true;
             }
             EXPECT_TRUE(totale);
             // Module 2's foreign code is a section "h" row; the element itself is not stored.
             int esteri = 0;
             for (const auto& r : rs(19)) {
                 EXPECT_NE(r->buffer()[17], 'g');
                 if (r->buffer()[17] == 'h') {
                     ++esteri;
                     EXPECT_EQ(r->Field("QA1_COD_EST_PB").Testo(), "Z404");
                     EXPECT_EQ(r->Field("QA1DESCRSTESPB").Testo(), "STATI UNITI D'AMERICA");
                 }
             }
             EXPECT_EQ(esteri, 1);
             // The members that work on the element alone, each on its own section.
             struct Atteso {
                 int layout;
                 char sezione;
                 const char* campo;
                 const char* valore;
             };
             const Atteso attesi[] = {
                 {30, 'N', "QA1NATCONTR", "2"},     {31, 'V', "QA1PSESOST", "5"},
                 {31, 'V', "QA1PCALCM", "X"},       {32, 'B', "QA1SOGGETTOIAS", "1"},
                 {32, 'B', "QA1CMBCONTOECON", "1"}, {32, 'B', "QARF_CAMPICOMP", ""},
                 {33, 'R', "D8RSTIPORAPPORT", "3"}, {34, 'K', "D6RS12TIPO", "9"},
                 {35, 'G', "QRS79GARANZIE1", "Z404"}, {35, 'G', "QRS79GARANZIE4", ""},
                 {35, 'G', "QRS79DESCRIZ1", "STATI UNITI D'AMERICA"},
                 {36, 'Y', "D6RS2CHECK10", "1"},    {36, 'Y', "D6RS2CHECK11", "2"},
                 {36, 'Y', "D6RS2CHECK12", ""},
             };
             for (const auto& a : attesi)
                 EXPECT_EQ(Campo(rs(a.layout), a.sezione, 1, a.campo), a.valore) << a.campo;
             // The losses go where the frontispiece sends them: a consolidating company's to quadro GN,
             // whose file the import switched to for the element, with the carried record 2.
             const auto gn2 = Righe("RD6QGN", 11, "/usr/red6/qgn", kSocieta);
             EXPECT_EQ(Campo(gn2, '5', 1, "R6PERDA"), "1000.00");
             // The start-up losses join the same record.
             EXPECT_EQ(Campo(gn2, '5', 1, "R6STARTUPRSRIP"), "300.00");
             // The social-housing carry-over joins it too, while its row stays in quadro RS.
             EXPECT_EQ(Campo(gn2, '5', 1, "R6ALLOGSOCIALRS"), "70.00");
             EXPECT_EQ(Campo(gn2, '5', 1, "R6PERDA"), "1000.00");
             EXPECT_EQ(Campo(rs(38), 'S', 1, "QA1ALLSOC_RIPRT"), "70.00");
             EXPECT_EQ(Campo(Righe("RD6QGN", 10, "/usr/red6/qgn", kSocieta), '1', 1, "R6TR"), "A");
             for (const char* a : {"/usr/red6/qpn", "/usr/red6/qrn", "/usr/red6/qtn"})
                 EXPECT_TRUE(Righe("RD6QUARN", 10, a, kSocieta).empty()) << a;
             // The donations carried into the record of section "1", which is saved in the element's place.
             EXPECT_EQ(Campo(rs(21), '1', 1, "QA1EROGLIBERALI"), "250.00");
             EXPECT_EQ(Campo(rs(37), 'L', 1, "D10RSRENDIMENTO"), "<nessuna riga>");
             // The guarantees of the second row take their countries' names where they are.
             EXPECT_EQ(Campo(rs(35), 'W', 1, "QRS79DESCRIZ2"), "STATI UNITI D'AMERICA");
             EXPECT_EQ(Campo(rs(35), 'W', 1, "QRS79GARANZIE1"), "");
             // The foreign-income element of module 1 keeps columns 4-6 as its columns 1-3.
             const auto esteri1 = Righe("RD6IMPSC", 0, "/usr/red6/qa1", kSocieta);
             EXPECT_EQ(Campo(esteri1, 'D', 1, "RB1STATO1"), "040");
             EXPECT_EQ(Campo(esteri1, 'D', 1, "RB1STATO4"), "");
             EXPECT_EQ(Campo(esteri1, 'D', 1, "RB1REDDESE1"), "120.00");
             // The ZFU element entered by hand: record 2's values laid over record 1's.
             const auto zfu = Righe("RD6IMPSC", 1, "/usr/red6/qzfu", kSocieta);
             EXPECT_EQ(Campo(zfu, 'Z', 1, "QZREDDITO"), "500.00");
             EXPECT_EQ(Campo(zfu, 'Z', 1, "QZTRSEZ"), "Z");
             // The balance data of the IAS subjects.
             EXPECT_EQ(Campo(rs(32), 'I', 1, "QA1SOGGETTOIAS"), "2");
             EXPECT_EQ(Campo(rs(32), 'I', 1, "QA1CMBCONTOECON"), "2");
             // The losses element makes the declarant's section-3 records of quadro RQ; the further
             // losses rows stay as imported.
             const auto rq = Righe("RD6RQ01", 0, "/usr/red6/qrh", kSocieta);
             EXPECT_EQ(Campo(rq, '3', 0, "QRQCALMAN"), "S");
             EXPECT_EQ(Campo(rq, '3', 0, "QRQDEFINI"), "N");
             EXPECT_EQ(Campo(rq, '3', 1, "QQTR"), "A");
             EXPECT_EQ(Campo(Righe("RD6IMPSC", 2, "/usr/red6/qa1", kSocieta), 'U', 1, "QA1PERDADD"), "30.00");
             // ACE: an operating subject's excesses go to the consolidating company's quadro GN (the
             // carried one into record 1, the one turned into a tax credit into record 2), the
             // notional return of section 4 into the ACE quadro's section 1 record, whose element
             // itself is not stored.
             const auto ace = [this](int sezione) -> std::shared_ptr<Record> {
                 for (const auto& r : Righe("RD6IMPSC", 3, "/usr/red6/qace", kSocieta))
                     if (Numero(r->buffer(), 17) == sezione) return r;
                 return nullptr;
             };
             ASSERT_TRUE(ace(1));
             EXPECT_EQ(ace(1)->Field("QA2PRINCIPALE").Testo(), "X");
             EXPECT_EQ(ace(1)->Field("QA2REC_ACE_INN").Testo(), "25.00");
             EXPECT_EQ(Campo(gn2, '5', 1, "R6ACERSINCREDIR"), "60.00");
             EXPECT_EQ(Campo(Righe("RD6QGN", 10, "/usr/red6/qgn", kSocieta), '1', 1, "R6ACERSRIPORTAB"), "40.00");
             EXPECT_FALSE(ace(4));
             ASSERT_TRUE(ace(2));
             EXPECT_EQ(ace(2)->Field("QA2REC_ACE_INN").Testo(), "7.00");
         }},
        {"760", "rsc", "RI", kSocieta, "QuadroRIUSC",
         [&] {
             int righe = 0;
             for (const auto& r : Righe("RD6QRI03", 0, "/usr/red6/qri", kSocieta)) {
                 if (r->Field("QRI3ART_9_13").Testo() != "1") continue;
                 ++righe;
                 EXPECT_EQ(r->Field("QRI3RISPOSMAT").Testo(), "100.00");
                 EXPECT_EQ(r->Field("QRI3RISNEGMAT").Testo(), "40.00");
                 EXPECT_EQ(r->Field("QRI3CALCMAN").Testo(), "S");
             }
             EXPECT_EQ(righe, 1);
         }},
        {"760", "rsc", "RF", kSocieta, "sbQuadroRF_parte1, sbQuadroRF_parte2",
         [&] {
             const auto qa = Righe("RD6QA", 9, "/usr/red6/qa", kSocieta);
             // Module 1's main record: the main-module flag and the exclusion code as its number.
             EXPECT_EQ(Campo(qa, '1', 1, "QAMODPRINCIPALE"), "X");
             EXPECT_EQ(Campo(qa, '1', 1, "QRAESCLUDISTUD"), "7");
             // Module 2's row made its main record, with the row's state, and the section 3 row.
             EXPECT_EQ(Campo(qa, '1', 2, "QACODSTATEST"), "040");
             EXPECT_EQ(Campo(qa, '1', 2, "QACALCSN"), "S");
             EXPECT_EQ(Campo(Righe("RD6QA", 10, "/usr/red6/qa", kSocieta), '3', 2, "QAINTERCM"), "S");
             // The row itself is stored under its module.
             const auto mul = Righe("RD6QA", 50, "/usr/red6/qamul", kSocieta);
             ASSERT_EQ(mul.size(), 1u);
             EXPECT_EQ(mul[0]->Field("QFMUNUQUA").Intero(), 2);
         }},
        // The land and building rows through the company's land and buildings routines: each row is
        // an element of the routines and is stored as they hand it back; the lease contract joins
        // its building.
        {"760", "rsc", "RA", kSocieta, "QuadroRAUSC",
         [&] {
             const auto t = Righe("RD6TERFAB", 0, "/usr/red6/qter", kSocieta);
             ASSERT_EQ(t.size(), 2u);
             EXPECT_EQ(Numero(t[0]->buffer(), 17), 1);
             EXPECT_EQ(t[0]->Field("REDAREDOMC").Testo(), "120.00");
             EXPECT_EQ(t[0]->Field("REDAREAGRC").Testo(), "80.00");
             EXPECT_EQ(t[0]->Field("REDATITOLO1").Testo(), "1");
             EXPECT_EQ(t[1]->Field("REDAREDOMC").Testo(), "45.50");
             EXPECT_EQ(KelRd6TerW32_StandIn().Archivio()[std::string(kSocieta) + "|D"].size(), 2u);
         }},
        // A second import of the same rows replaces them: no row is stored twice.
        {"760", "rsc", "RA", kSocieta, "QuadroRAUSC, again",
         [&] { EXPECT_EQ(Righe("RD6TERFAB", 0, "/usr/red6/qter", kSocieta).size(), 2u); }},
        {"760", "rsc", "RB", kSocieta, "QuadroRBUSC, ContrattiRBSC",
         [&] {
             const auto f = Righe("RD6TERFAB", 1, "/usr/red6/qfab", kSocieta);
             ASSERT_EQ(f.size(), 1u);
             EXPECT_EQ(f[0]->Field("REDBRENCAT").Testo(), "500.00");
             EXPECT_EQ(f[0]->Field("REDBUTILIZ").Testo(), "3");
             auto& fabbricati = KelRd6FabW32_StandIn().Archivio()[std::string(kSocieta) + "|D"];
             ASSERT_EQ(fabbricati.count(1), 1u);
             EXPECT_EQ(fabbricati[1].contratti.size(), 1u);
         }},
        // The regional code two digits wide.
        {"760", "rsc", "IQ", kSocieta, "QuadroIQRegUSC",
         [&] {
             const auto r = Righe("RD6QUAIQ", 0, "/usr/red6/qiqsc", kSocieta);
             EXPECT_EQ(Campo(r, 'P', 1, "QRQPCODREG"), "07");
             EXPECT_EQ(Campo(r, 'P', 1, "QRQPVALPROD"), "1000.00");
             EXPECT_EQ(Campo(r, 'P', 2, "QRQPCODREG"), "12");
         }},
        // Quadro NI marks the company's anagraphic record, whose frontispiece did not.
        {"760", "rsc", "NI", kSocieta, "sbQuadroNI",
         [&] {
             EXPECT_EQ(Campo(Righe("RD6QUANI", 0, "/usr/red6/qni", kSocieta), '1', 1, "QNIREDDITO"), "500.00");
             EXPECT_EQ(Righe("RD6ANAG6", 0, "/usr/red6/anag6", kSocieta).at(0)->Field("D6QUADRONI").Testo(), "X");
         },
         [&] {
             auto a = Righe("RD6ANAG6", 0, "/usr/red6/anag6", kSocieta).at(0);
             Pds pds;
             ASSERT_TRUE(pds.Load("RD6ANAG6"));
             auto w = pds.Record(0);
             w->fdArchivio(pds.Handle(0));
             w->setBuffer(a->buffer());
             w->Field("D6QUADRONI").SetValue("");
             ASSERT_EQ(w->Save(1), 0);
         }},
        {"750", "rsp", "FD", kPersone, "QuadroFD_BBUSP",
         [&] {
             const auto a = Righe("RD5DIC02", 0, "/usr/red5/anag5", kPersone);
             ASSERT_EQ(a.size(), 1u);
             EXPECT_EQ(a[0]->Field("D5RAGSOC").Testo(), "BETA SNC");
             EXPECT_EQ(InitFD("750"), 1);
         }},
        // A professional intermediary: prepared by the intermediary, who is named.
        {"750", "rsp", "FI", kPersone, "QuadroFD_PREUSP",
         [&] {
             auto p = Trasmissione("RD5PRE02", "/usr/red5/qvc", kPersone);
             ASSERT_TRUE(p);
             EXPECT_EQ(p->Field("PREAPPCMB").Testo(), "2");
             EXPECT_EQ(p->Field("PRETELFLAG2").Testo(), "X");
             EXPECT_EQ(p->Field("PRECODFISINT").Testo(), "PRFPRF00A01H501U");
             EXPECT_TRUE(Impegno("USP", kPersone, 40));
         }},
        // The partnership's RF and RG each record the kind of accounting in the anagraphic record.
        // Module 2's multi-record row makes its main record, with the row's state and the default
        // switches, and is stored under its module.
        {"750", "rsp", "RF", kPersone, "sbQuadroRF_USP, sbQuadroRF_US_parte2",
         [&] {
             const auto qa = Righe("RD5QA", 0, "/usr/red5/qa", kPersone);
             EXPECT_EQ(Campo(qa, '1', 1, "QAESCLUDISTUD"), "7");
             EXPECT_EQ(Righe("RD5IMP01", 59, "/usr/red5/anag5", kPersone).at(0)->Field("D5CONT").Testo(), "O");
             EXPECT_EQ(Campo(qa, '1', 2, "QFCODSTATEST"), "040");
             EXPECT_EQ(Campo(qa, '1', 2, "QACALMAN"), "S");
             EXPECT_EQ(Campo(qa, '1', 2, "QRF5STAMSN"), "N");
             const auto mul = Righe("RD5QA", 50, "/usr/red5/qamul", kPersone);
             ASSERT_EQ(mul.size(), 1u);
             EXPECT_EQ(mul[0]->Field("QFMUNUQUA").Intero(), 2);
         }},
        {"750", "rsp", "RG", kPersone, "QuadroRG, sbQuadroRG_USP_parte2",
         [&] {
             const auto qb = Righe("RD5QB", 0, "/usr/red5/qb", kPersone);
             EXPECT_EQ(Campo(qb, '1', 1, "QGESCLUSTUDI"), "12");
             EXPECT_EQ(Righe("RD5IMP01", 59, "/usr/red5/anag5", kPersone).at(0)->Field("D5CONT").Testo(), "S");
             EXPECT_EQ(Campo(qb, '1', 2, "QGCODSTATEST"), "056");
             EXPECT_EQ(Campo(qb, '1', 2, "QGCISONOSTUDI"), "N");
             const auto mul = Righe("RD5QB", 50, "/usr/red5/qbmul", kPersone);
             ASSERT_EQ(mul.size(), 1u);
             EXPECT_EQ(mul[0]->Field("QGMUNUQUA").Intero(), 2);
         }},
        // The income kind numbered from RE on, and described.
        {"750", "rsp", "PA", kPersone, "ParametriUSP",
         [&] {
             const auto p = Righe("RD5QPAR", 0, "/usr/red5/qpar", kPersone);
             EXPECT_EQ(Campo(p, '1', 1, "PARREDDPROV"), "2");
             EXPECT_NE(Campo(p, '1', 1, "PARDESCRPROV").find("persone quadro RF"), std::string::npos);
         }},
        {"750", "rsp", "RT", kPersone, "QuadroRT1USP, QuadroRT2USP, QuadroRT3USP",
         [&] {
             const auto r = Righe("RD5QRT", 0, "/usr/red5/qrt", kPersone);
             EXPECT_EQ(Campo(r, '1', 1, "QT1_X02_Y01"), "3");
             EXPECT_EQ(Campo(r, '1', 1, "QT1_X02_Y02"), "15");
             EXPECT_EQ(Campo(r, '1', 1, "QTFLAGRT2"), "N");
             EXPECT_EQ(Campo(r, '1', 1, "QTCOSAFF2B"), "S");
             EXPECT_EQ(Campo(r, '1', 1, "QTPALTVAL2B"), "40");
             EXPECT_EQ(Campo(r, '1', 1, "QTFLAGRT22"), "N");
             EXPECT_EQ(Campo(r, '1', 1, "QTPART40"), "X");
             EXPECT_EQ(Campo(r, '1', 1, "QTRT12B"), "75");
         }},
        {"750", "rsp", "RM", kPersone, "sbQuadroRM_USP",
         [&] {
             const auto r = Righe("RD5QUARM", 1, "/usr/red5/qm", kPersone);
             EXPECT_EQ(Campo(r, '2', 1, "QRMINSMAN1"), "X");
             EXPECT_EQ(Campo(r, '2', 1, "QRMINSMAN2"), "");
         }},
        {"750", "rsp", "RK", kPersone, "QuadroRK",
         [&] {
             const auto r = Righe("RD5QRK", 0, "/usr/red5/qrk", kPersone);
             EXPECT_EQ(Campo(r, '1', 1, "QMOCCU"), "X");
             EXPECT_EQ(Campo(r, '1', 2, "QMOCCU"), "X");
         }},
        {"750", "rsp", "IQ", kPersone, "QuadroIQRegUSP",
         [&] {
             const auto r = Righe("RD5QIQ", 0, "/usr/red5/qiq", kPersone);
             EXPECT_EQ(Campo(r, '1', 1, "QRQPCODREG"), "07");
             EXPECT_EQ(Campo(r, '1', 2, "QRQPCODREG"), "12");
         }},
        // The land row comes back from the land library as the element the quadro keeps.
        {"750", "rsp", "RA", kPersone, "QuadroRAUSP",
         [&] {
             const auto r = Righe("RD5QUARA", 0, "/usr/red5/qra", kPersone);
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0]->Field("QQNUQUA").Intero(), 1);
             EXPECT_EQ(r[0]->Field("REDAREDOMC").Testo(), "150.00");
             EXPECT_EQ(r[0]->Field("REDAREAGRC").Testo(), "80.00");
             EXPECT_EQ(r[0]->Field("REDAESENTEIMU").Testo(), "X");
         }},
        // The building likewise; its lease contract goes to the buildings library with it.
        {"750", "rsp", "RB", kPersone, "QuadroRBUSP, ContrattiRBSP",
         [&] {
             const auto r = Righe("RD5QUARB", 0, "/usr/red5/qrb", kPersone);
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0]->Field("REDBRENCAT").Testo(), "300.00");
             EXPECT_EQ(r[0]->Field("REDBUTILIZ").Testo(), "1");
             size_t contratti = 0;
             for (auto& [chiave, elementi] : KelRd5FabW32_StandIn().Archivio())
                 for (auto& [numero, e] : elementi) contratti += numero == 1 ? e.contratti.size() : 0;
             EXPECT_EQ(contratti, 1u);
         }},
        // Each RS row takes the quadro its module's reference element names.
        {"750", "rsp", "RS", kPersone, "QuadroRS1USP, QuadroRS2USP, QuadroRS3USP, QuadroRSAUSP",
         [&] {
             const auto r = Righe("RD5QRS11", 2, "/usr/red5/qp", kPersone);
             for (const auto& [sezione, campo] : {std::pair{'P', "QPQUARIF"}, std::pair{'S', "QRS1QUADRORIF"},
                                                  std::pair{'T', "RS3RIPORTOREDD"}, std::pair{'U', "QSAQUARIF"}})
                 EXPECT_EQ(Campo(r, sezione, 1, campo), "RF") << campo;
         }},
        {"750", "rsp", "RE", kPersone, "QuadroRE",
         [&] {
             EXPECT_EQ(Campo(Righe("RD5QRE", 0, "/usr/red5/qre", kPersone), '1', 1, "QCCAUESC2"), "3");
             EXPECT_EQ(Righe("RD5QRE", 1, "/usr/red5/qre2", kPersone).size(), 1u);
         }},
        // The condominium's row is not stored twice: the stored one stays as it was.
        {"750", "rsp", "AC", kPersone, "sbQuadroAC1",
         [&] {
             std::vector<std::string> righe;
             for (const auto& r : Righe("RD5QAC01", 0, "/usr/red5/qac", kPersone))
                 if (r->Field("QAC1CFPERC").Testo() == kCondominio) righe.push_back(r->Field("QAC1DENOM").Testo());
             EXPECT_EQ(righe, std::vector<std::string>{"CONDOMINIO VECCHIO"});
         }},
        {"750", "rsp", "RQ", kPersone, "QuadroRQ1, QuadroRQ3_MAN",
         [&] {
             const auto r = Righe("RD5QRY02", 1, "/usr/red5/qry", kPersone);
             EXPECT_EQ(Campo(r, '1', 1, "QRYALIQ1"), "10");
             EXPECT_EQ(Campo(r, '1', 1, "QRYALIQ4"), "5");
             EXPECT_EQ(Campo(r, '3', 1, "QRY32INS"), "X");
         }},
        {"750", "rsp", "RU", kPersone, "QuadroRU1",
         [&] {
             EXPECT_EQ(Campo(Righe("RD5QUARU", 0, "/usr/red5/qs", kPersone), '1', 1, "RU1F24P1"), "X");
             EXPECT_EQ(ru5("RD5QUARU", "/usr/red5/qs", kPersone), (std::vector<std::string>{"70.00", "5.00", "75.00"}));
         }},
        {"76B", "rnc", "FD", kEnte, "QuadroFD_BBENC",
         [&] {
             const auto a = Righe("RD6ANAG6", 0, "/usr/red6/anag6", kEnte);
             ASSERT_EQ(a.size(), 1u);
             EXPECT_EQ(a[0]->Field("D6RAGSOC").Testo(), "GAMMA ETS");
             EXPECT_EQ(InitFD("760"), 2);
         }},
        {"76B", "rnc", "FI", kEnte, "QuadroFD_PREENC",
         [&] {
             auto p = Trasmissione("RD6PRE2B", "/usr/red6/qvcb", kEnte);
             ASSERT_TRUE(p);
             EXPECT_EQ(p->Field("PRETELFLAG1").Testo(), "X");
             EXPECT_TRUE(Impegno("UENC", kEnte, 0));
         }},
        {"76B", "rnc", "RT", kEnte, "QuadroRT1ENC, QuadroRT2ENC, QuadroRT3ENC",
         [&] {
             const auto s1 = rt1(kEnte);
             EXPECT_EQ(Campo(s1, '1', 1, "QT1_X02_Y02"), "3");
             EXPECT_EQ(Campo(s1, '1', 1, "QTFLAGRT2"), "N");
             EXPECT_EQ(Campo(s1, '1', 1, "QTPALTVAL2B"), "40");
             const auto s4 = rt4(kEnte);
             EXPECT_EQ(Campo(s4, '4', 1, "QTFLAGRT22"), "S");
             EXPECT_EQ(Campo(s4, '4', 1, "QTRT22C"), "25");
             EXPECT_EQ(Campo(s4, '4', 1, "QTRT22B"), "25");
             EXPECT_EQ(Campo(rt(kEnte), '2', 1, "QTFLAGRT12"), "N");
         }},
        {"76B", "rnc", "RF", kEnte, "QuadroRF_ENC",
         [&] {
             const auto r = Righe("RD6QABIS", 0, "/usr/red6/qabis", kEnte);
             EXPECT_EQ(Campo(r, '1', 1, "QABESCLUSIONE"), "7");
             EXPECT_EQ(Campo(r, '1', 1, "QABMODPRINCIPAL"), "X");
         }},
        {"76B", "rnc", "RG", kEnte, "QuadroRGENC",
         [&] { EXPECT_EQ(Campo(Righe("RD6QDBIS", 0, "/usr/red6/qdbis", kEnte), '1', 1, "QDESCLUSIONE"), "0"); }},
        {"76B", "rnc", "RS", kEnte, "QuadroRSENC, QuadroRS1ENC ... QuadroRS6ENC",
         [&] {
             const auto r = Righe("RD6QUARS", 3, "/usr/red6/qrs", kEnte);
             for (const auto& [sezione, campo] :
                  {std::pair{'P', "QRSB1QUADRORIF"}, std::pair{'Q', "QU2RIF"}, std::pair{'S', "QRSB3RIFERIM"},
                   std::pair{'T', "D6RS3QUARIF"}, std::pair{'U', "D6RS4QUARIF"}, std::pair{'V', "D6BRSQUADRORIF"}})
                 EXPECT_EQ(Campo(r, sezione, 1, campo), "RG") << campo;
         }},
        // The non-commercial bodies' RU member does nothing: the element stays as imported.
        {"76B", "rnc", "RU", kEnte, "sbQuadroRU_ENC",
         [&] {
             const auto r = Righe("RD6QUARU", 0, "/usr/red6/qr", kEnte);
             EXPECT_EQ(Campo(r, '1', 1, "RU1CODCRED"), "L3");
             EXPECT_EQ(Campo(r, '1', 1, "RU1F24P1"), "");
             EXPECT_EQ(ru5("RD6QUARU", "/usr/red6/qr", kEnte), (std::vector<std::string>{"9.00", "1.00", "10.00"}));
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.procedura) + " " + c.quadro + ": " + c.membro);
        dichiarazione.Dichiarante().CodiceFiscale(c.dichiarante);
        auto& r = importazione::Importazione();
        r.Procedura = c.procedura;
        r.QuadroElaborato = c.quadro;
        if (c.prima) c.prima();
        messaggi->Pulisci();
        Esegui({(tele / c.file).string()});
        EXPECT_TRUE(Testi().empty()) << Testi().front();
        c.verifica();
    }
}

}  // namespace
