// The XML write pass where a record is more than one block, where a health-card declaration takes
// its tax code from the frontispiece, where a "Modulo" repeats a "PrimoModulo", and where the map
// names a post-import method.
#include <fstream>

#include "com/registro.h"
#include "import/dispatcher.h"
#include "import/mappa_xml.h"
#include "import/routine_importazione.h"
#include "import/testo.h"
#include "motore_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kA = "RSSMRA80A01H501U";
constexpr const char* kB = "VRDLGU75B02F205Z";
constexpr const char* kC = "BNCGNN70C03L219X";

class RoutineXml : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        ModoXml("xmlroutine");
    }

    // The map of the test: its lines, "§" written as "#".
    void Mappa(const std::vector<std::string>& righe) {
        std::ofstream m(programma / "xmlroutine.lst", std::ios::binary);
        for (std::string r : righe) {
            for (auto i = r.find('#'); i != std::string::npos; i = r.find('#', i)) r.replace(i, 1, "\xA7");
            m << r << "\r\n";
        }
    }
    std::string FileXml(const std::string& corpo) {
        const auto p = radice / "tele" / "dich.xml";
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Fornitura>" << corpo
                                           << "</Fornitura>\n";
        return p.string();
    }
    // The stored record of a key, read through a layout of the descriptor; nullptr when absent.
    std::shared_ptr<Record> Leggi(const std::string& descrittore, int layout, const std::vector<std::pair<const char*, std::string>>& chiave) {
        pds = std::make_shared<Pds>();
        if (!pds->Load(descrittore)) return nullptr;
        auto r = pds->Record(layout);
        FileIsam f;
        if (!f.Open(pds->Descrizione().Archivio(pds->Layout(layout)->archivio)->nome, 1, 1)) return nullptr;
        r->Attach(f);
        r->Clear();
        for (const auto& [campo, valore] : chiave) r->Field(campo).SetValue(valore);
        const bool trovato = r->Reposition(false) == 0;
        f.Close();
        return trovato ? r : nullptr;
    }

    std::shared_ptr<Pds> pds;
};

// ---- a record of two blocks ------------------------------------------------------------------------

TEST_F(RoutineXml, AnExtenderJoinsTheStoredSecondBlockBeforeTheValuesAndWritesItBack) {
    CreaArchivio("IMPEXT", 0);
    Mappa({"DESCRITTORE: IMPEXT", "ARCHIVIO:\\prova\\xesteso;0;2;TIPORECORD-E;CODICEFISCALE;0;;MAN;;",
           // The second block's own key, then the marker at the field that opens the second block's part.
           "FIX:XETR2;G", "FIX:XECF2;CODICEFISCALE", "FIX:XEEXT;EXTENDER", "Fornitura#@", "Fornitura$Dichiarazione#@A1",
           "Fornitura$Dichiarazione$CodiceFiscale#@", "Fornitura$Dichiarazione$Nome#XENOME|@",
           "Fornitura$Dichiarazione$Altro#XEALTRO|@"});
    // A stored record of A: its main block and its second block.
    std::string principale(2048, ' '), secondo(2048, ' ');
    principale[0] = 'E';
    principale.replace(1, 16, kA);
    principale.replace(17, 7, "VECCHIO");
    secondo[0] = 'G';
    secondo.replace(1, 16, kA);
    secondo.replace(2110 - 2048, 10, "CONSERVATO");
    Aggiungi("/usr/prova/xesteso", principale);
    Aggiungi("/usr/prova/xesteso", secondo);

    struct Caso {
        const char* nome;
        std::string corpo;
        std::string altroA, altroB;  // the second block's value afterwards, for A and for B
    };
    const std::string dichA = "<Dichiarazione identificativo=\"1\"><CodiceFiscale>" + std::string(kA) + "</CodiceFiscale><Nome>NUOVO</Nome>";
    const std::string dichB = "<Dichiarazione identificativo=\"2\"><CodiceFiscale>" + std::string(kB) + "</CodiceFiscale><Nome>ALTRO</Nome>";
    const std::vector<Caso> casi = {
        // A stored second block is read back, so a value the file lacks is kept.
        {"senza valore del secondo blocco", dichA + "</Dichiarazione>", "CONSERVATO", ""},
        // A value of the second block replaces the stored one; a new declarant's second block is new.
        {"con valore del secondo blocco", dichA + "<Altro>CAMBIATO</Altro></Dichiarazione>" + dichB + "<Altro>NUOVO2</Altro></Dichiarazione>",
         "CAMBIATO", "NUOVO2"},
    };
    for (const auto& c : casi) {
        messaggi->Pulisci();
        Esegui({FileXml(c.corpo)});
        EXPECT_TRUE(Testi().empty()) << c.nome << ": " << Testi().front();
        auto a = Leggi("IMPEXT", 0, {{"XETR", "E"}, {"XECF", kA}});
        ASSERT_NE(a, nullptr) << c.nome;
        EXPECT_EQ(a->Field("XENOME").Testo(), "NUOVO") << c.nome;
        auto a2 = Leggi("IMPEXT", 0, {{"XETR", "G"}, {"XECF", kA}});
        ASSERT_NE(a2, nullptr) << c.nome;
        // The second block as stored holds the joined record's characters from 2049 on.
        EXPECT_EQ(importazione::Trim(a2->buffer().substr(2110 - 2048, 20)), c.altroA) << c.nome;
        auto b2 = Leggi("IMPEXT", 0, {{"XETR", "G"}, {"XECF", kB}});
        if (c.altroB.empty()) {
            EXPECT_EQ(b2, nullptr) << c.nome;
        } else {
            ASSERT_NE(b2, nullptr) << c.nome;
            EXPECT_EQ(importazione::Trim(b2->buffer().substr(2110 - 2048, 20)), c.altroB) << c.nome;
        }
    }
    EXPECT_EQ(RecordDi("/usr/prova/xesteso").size(), 4u);
}

// ---- health-card declarations ------------------------------------------------------------------------

TEST_F(RoutineXml, AHealthCardDeclarationTakesTheTaxCodeOfTheFrontispieceItsCodesName) {
    for (int n : {1, 2}) CreaArchivio("IMPEXT", n);
    Mappa({"DESCRITTORE: IMPEXT", "ARCHIVIO:\\prova\\tssfd;0;2;TIPORECORD-A;CODICEFISCALE;1;;MAN;;",
           "ARCHIVIO:\\prova\\tssspese;0;2;TIPORECORD-S;CODICEFISCALE;2;;MAN;;", "Fornitura#@", "Fornitura$precompilata#@A2",
           "Fornitura$precompilata$cfProprietario#@", "Fornitura$precompilata$codiceSSA#@",
           "Fornitura$precompilata$Nota#TSSPNOTA|@"});
    // Three frontispieces: A by its own code, B with the pharmacy 12345, C with the structure
    // 654321 (the descriptor keys the structure code on an index of its own, not the usual 5).
    struct Fronte {
        std::string cf, farmacia, struttura;
    };
    for (const auto& fr : {Fronte{kA, "", ""}, Fronte{kB, "12345", ""}, Fronte{kC, "", "654321"}}) {
        std::string r(64, ' ');
        r[0] = 'A';
        r.replace(1, 16, fr.cf);
        r.replace(17, fr.farmacia.size(), fr.farmacia);
        r.replace(22, fr.struttura.size(), fr.struttura);
        Aggiungi("/usr/prova/tssfd", r);
    }
    auto tessera = std::make_shared<TelematicoTessera>();
    tessera->mappe = telematico->mappe;
    bool xml = true;
    tessera->FormatoXml(xml);
    ModContr::Stato().FileTelematico = tessera;
    struct Caso {
        const char* nome;
        std::string codici;  // the declaration's code elements
        std::string cf;      // the tax code its values go under
    };
    const std::vector<Caso> casi = {
        {"codice fiscale", "<cfProprietario>" + std::string(kA) + "</cfProprietario>", kA},
        {"farmacia", "<codiceSSA>12345</codiceSSA>", kB},
        {"struttura", "<codiceSSA>654321</codiceSSA>", kC},
    };
    for (const auto& c : casi) {
        messaggi->Pulisci();
        ModContr::Stato().AlberoDatiXml = std::make_shared<cGestCollectionsXml>();
        const std::string f = FileXml("<precompilata>" + c.codici + "<Nota>" + c.nome + "</Nota></precompilata>");
        ASSERT_TRUE(importazione::InizializzaStrutture());
        importazione::ScansioneFileXml({"", f});
        importazione::ElaboraCampiXml();
        EXPECT_TRUE(Testi().empty()) << c.nome << ": " << Testi().front();
        auto spese = Leggi("IMPEXT", 2, {{"TSSPTR", "S"}, {"TSSPCF", c.cf}});
        ASSERT_NE(spese, nullptr) << c.nome;
        EXPECT_EQ(spese->Field("TSSPNOTA").Testo(), c.nome);
        EXPECT_NE(tessera->DatiDichiarazione(std::string_view(c.cf)), nullptr) << c.nome;
    }
    EXPECT_EQ(RecordDi("/usr/prova/tssspese").size(), 3u);
}

// ---- "Modulo" after "PrimoModulo" ---------------------------------------------------------------------

TEST_F(RoutineXml, AModuloRepeatingThePrimoModuloStartsTheNextRowAndOneWithOtherElementsDoesNot) {
    CreaArchivio("IMPXML", 0);
    CreaArchivio("IMPXML", 1);
    // Two archives of one record per declarant beside the rows: the rows archive is multi-record.
    std::vector<std::string> righe = {"DESCRITTORE: IMPXML",
                                      "ARCHIVIO:\\prova\\xfront;0;2;TIPORECORD-F;CODICEFISCALE;0;;MAN;;",
                                      "ARCHIVIO:\\prova\\xrighi;0;3;TIPORECORD-R;CODICEFISCALE;NUMEROELEMENTO;1;;MUL;;",
                                      "Fornitura#@", "Fornitura$Dichiarazione#@A1", "Fornitura$Dichiarazione$CodiceFiscale#@",
                                      "Fornitura$Dichiarazione$Righi#@A2"};
    for (const char* m : {"PrimoModulo", "Modulo"})
        for (const std::string& r : {std::string("#@"), std::string("$Importo#XRIMP|@"), std::string("$Descrizione#XRDESCR|@")})
            righe.push_back("Fornitura$Dichiarazione$Righi$" + std::string(m) + r);
    Mappa(righe);
    struct Caso {
        const char* nome;
        std::string moduli;
        std::vector<std::pair<int, std::string>> righi;  // number and description of each stored row
    };
    const std::vector<Caso> casi = {
        {"stessi elementi", "<PrimoModulo><Descrizione>P</Descrizione></PrimoModulo><Modulo><Descrizione>M1</Descrizione></Modulo>"
                            "<Modulo><Descrizione>M2</Descrizione></Modulo>",
         {{1, "P"}, {2, "M1"}, {3, "M2"}}},
        // The Modulo's element was not in the PrimoModulo: it completes the same row.
        {"altri elementi", "<PrimoModulo><Importo>10</Importo></PrimoModulo><Modulo><Descrizione>M1</Descrizione></Modulo>",
         {{1, "M1"}}},
        {"solo moduli", "<Modulo><Descrizione>M1</Descrizione></Modulo><Modulo><Descrizione>M2</Descrizione></Modulo>",
         {{1, "M1"}, {2, "M2"}}},
    };
    for (const auto& c : casi) {
        isam::Elimina("/usr/prova/xrighi");
        CreaArchivio("IMPXML", 1);
        messaggi->Pulisci();
        Esegui({FileXml("<Dichiarazione identificativo=\"1\"><CodiceFiscale>" + std::string(kA) + "</CodiceFiscale><Righi>" +
                        c.moduli + "</Righi></Dichiarazione>")});
        EXPECT_TRUE(Testi().empty()) << c.nome << ": " << Testi().front();
        Pds p;
        ASSERT_TRUE(p.Load("IMPXML"));
        std::vector<std::pair<int, std::string>> letti;
        for (const auto& b : RecordDi("/usr/prova/xrighi")) {
            auto r = p.Record(1);
            r->setBuffer(b);
            letti.emplace_back(static_cast<int>(r->Field("XRNUM").Intero()), r->Field("XRDESCR").Testo());
        }
        EXPECT_EQ(letti, c.righi) << c.nome;
    }
}

// ---- the post-import method ------------------------------------------------------------------------------

// A post-import class of the tests: what it was given, and a field it fills.
struct Chiamate {
    int istanze = 0;
    std::vector<std::shared_ptr<FileTelematico>> telematici;
    std::vector<std::string> codici;  // the tax code of each record it received
};
Chiamate g;

class FunzioneProva : public ClassePostImportazione {
public:
    FunzioneProva() {
        ++g.istanze;
        RegistraMetodo("InitializeClass", [](Argomenti& a) {
            g.telematici.push_back(Argomento(a, 0).RiferimentoCome<FileTelematico>());
            return Variante();
        });
        RegistraPostImportazione("Completa", [](std::shared_ptr<Record>& r) {
            g.codici.push_back(r->Field("XFCF").Testo());
            r->Field("XFCOGN").SetValue("DAL METODO");
        });
        RegistraPostImportazione("Rigo", [](std::shared_ptr<Record>& r) { r->Field("XRDESCR").SetValue("DAL METODO"); });
    }
};

TEST_F(RoutineXml, TheMapsPostImportMethodRunsOnEveryRecordBeforeItIsWrittenInAFreshInstance) {
    CreaArchivio("IMPXML", 0);
    CreaArchivio("IMPXML", 2);
    g = Chiamate{};
    suite::RegistraClasse("KelRedImpTeQuaLib.cFnz730", [] { return std::make_shared<FunzioneProva>(); });
    Mappa({"DESCRITTORE: IMPXML", "ARCHIVIO:\\prova\\xfront;0;2;TIPORECORD-F;CODICEFISCALE;0;;MAN;;cfnz730.Completa",
           "ARCHIVIO:\\prova\\sostituti;0;2;TIPORECORD-S;CODICEFISCALE;2;;MAN;;cFnz730.Completa", "Fornitura#@",
           "Fornitura$Dichiarazione#@", "Fornitura$Dichiarazione$Frontespizio#@A1",
           "Fornitura$Dichiarazione$Frontespizio$CodiceFiscale#@", "Fornitura$Dichiarazione$Frontespizio$Cognome#XFCOGN|@",
           "Fornitura$Dichiarazione$Sostituto#@A2", "Fornitura$Dichiarazione$Sostituto$Nome#XSNOME|@"});
    std::string corpo;
    for (const char* cf : {kA, kB})
        corpo += "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" + std::string(cf) +
                 "</CodiceFiscale><Cognome>ROSSI</Cognome></Frontespizio><Sostituto><Nome>DITTA</Nome></Sostituto></Dichiarazione>";
    Esegui({FileXml(corpo)});
    suite::RimuoviClasse("KelRedImpTeQuaLib.cFnz730");
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    // One instance per record written; the withholding agent's archive runs no method.
    EXPECT_EQ(g.istanze, 2);
    EXPECT_EQ(g.codici, (std::vector<std::string>{kA, kB}));
    ASSERT_EQ(g.telematici.size(), 2u);
    EXPECT_EQ(g.telematici[0], ModContr::Stato().FileTelematico);
    // What the method left in the record is what was written.
    for (const char* cf : {kA, kB}) {
        auto r = Leggi("IMPXML", 0, {{"XFTR", "F"}, {"XFCF", cf}});
        ASSERT_NE(r, nullptr) << cf;
        EXPECT_EQ(r->Field("XFCOGN").Testo(), "DAL METODO") << cf;
    }
    EXPECT_TRUE(RecordDi("/usr/prova/sostituti").empty());
}

// The rows of a numbered archive that a post-import method completes (the method forgets the
// numbers given, as it may write anything): each row takes the next number all the same, on the
// first run as on a run over the rows it stored, and holds what the method left.
TEST_F(RoutineXml, RowsAPostImportMethodCompletesTakeTheNextNumbersOnEveryRun) {
    CreaArchivio("IMPXML", 0);
    CreaArchivio("IMPXML", 1);
    g = Chiamate{};
    suite::RegistraClasse("KelRedImpTeQuaLib.cFnz730", [] { return std::make_shared<FunzioneProva>(); });
    struct Tolta {
        ~Tolta() { suite::RimuoviClasse("KelRedImpTeQuaLib.cFnz730"); }
    } tolta;
    Mappa({"DESCRITTORE: IMPXML", "ARCHIVIO:\\prova\\xfront;0;2;TIPORECORD-F;CODICEFISCALE;0;;MAN;;",
           "ARCHIVIO:\\prova\\xrighi;0;3;TIPORECORD-R;CODICEFISCALE;NUMEROELEMENTO;1;;MUL;;cFnz730.Rigo", "Fornitura#@",
           "Fornitura$Dichiarazione#@", "Fornitura$Dichiarazione$Frontespizio#@A1",
           "Fornitura$Dichiarazione$Frontespizio$CodiceFiscale#@", "Fornitura$Dichiarazione$Frontespizio$Cognome#XFCOGN|@",
           "Fornitura$Dichiarazione$Righi#@A2", "Fornitura$Dichiarazione$Righi$Rigo#@",
           "Fornitura$Dichiarazione$Righi$Rigo$Importo#XRIMP|@"});
    std::string corpo = "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" + std::string(kA) +
                        "</CodiceFiscale><Cognome>ROSSI</Cognome></Frontespizio><Righi>";
    for (const char* importo : {"1", "2", "3"}) corpo += std::string("<Rigo><Importo>") + importo + "</Importo></Rigo>";
    corpo += "</Righi></Dichiarazione>";
    for (int giro = 0; giro < 2; ++giro) {
        Esegui({FileXml(corpo)});
        EXPECT_TRUE(Testi().empty()) << Testi().front();
        EXPECT_EQ(RecordDi("/usr/prova/xrighi").size(), 3u) << giro;
        for (int n = 1; n <= 3; ++n) {
            auto r = Leggi("IMPXML", 1, {{"XRTR", "R"}, {"XRCF", kA}, {"XRNUM", std::to_string(n)}});
            ASSERT_NE(r, nullptr) << giro << " " << n;
            EXPECT_EQ(r->Field("XRIMP").Testo(), std::to_string(n) + ".00") << giro;
            EXPECT_EQ(r->Field("XRDESCR").Testo(), "DAL METODO") << giro;
        }
    }
}

}  // namespace
