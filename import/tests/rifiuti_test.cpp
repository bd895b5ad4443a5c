// What the telematic import refuses, each a line of its report, with the rest of the file
// imported: dates that are none (in a date field, or in a text field the map marks as a date),
// control characters in a text, a declaration with more modules than its element numbers hold,
// a file that holds no declaration; and UTF-8 texts taken into the archives' CP1252.
#include <QProcess>

#include <fstream>

#include "import/rapporto.h"
#include "import/testo.h"
#include "isam/isam.h"
#include "ret/childapp.h"
#include "motore_fixture.h"

using namespace telematico_prova;

namespace {

constexpr const char* kElementi = "/usr/prova/elementi";

// The library's own routines over a map of quadro RU with a date field, a date kept as text and
// a text.
class Rifiuti : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        importazione::InstallaRoutineCampi(nullptr);
        std::ofstream m(programma / "rifiuti.lst", std::ios::binary);
        m << "DESCRITTORE: IMPRUN\r\nNOSTUDI\r\nQUADRO RU\r\n"
             "ARCHIVIO \\prova\\elementi;0;4;TIPORECORD-A;CODICEFISCALE;TIPORECORDSEZIONE-1;NUMEROELEMENTO;1;1;0;;MUL;;\r\n"
             "RU001001;1;ELCODICE;1\r\n"
             "RU002001;1;ELIMPORTO;0\r\n"
             "RU003001;1;ELDESCR;0\r\n"
             "RU004001;1;ELDATA;0\r\n"
             "RU005001;1;ELNASCITA;0;DT\r\n";
        m.close();
        telematico->mappe = {"", "rifiuti"};
    }

    // A module of the declarant with the five values, `codice` given `valore` in place of its own.
    static std::string Modulo(long m, const std::string& codice = "", const std::string& valore = "") {
        std::vector<std::pair<std::string, std::string>> slot = {{"RU001001", "C" + std::to_string(m)},
                                                                 {"RU002001", "10,50"},
                                                                 {"RU003001", "DESCRIZIONE"},
                                                                 {"RU004001", "31122022"},
                                                                 {"RU005001", "29021980"}};
        for (auto& [c, v] : slot)
            if (c == codice) v = valore;
        return Riga('D', kDichiarante, m, slot);
    }

    // The declarant's elements by number, as records of the layout.
    std::vector<std::shared_ptr<Record>> Elementi() {
        Pds pds;
        EXPECT_TRUE(pds.Load("IMPRUN"));
        std::vector<std::shared_ptr<Record>> v;
        for (const auto& b : RecordDi(kElementi)) {
            auto r = pds.Record(0);
            r->setBuffer(b);
            if (r->Field("ELCF").Testo() == kDichiarante) v.push_back(r);
        }
        return v;
    }

    std::vector<std::string> Righe() const {
        std::vector<std::string> v;
        for (const auto& r : importazione::RigheRapporto()) v.push_back(r.Testo());
        return v;
    }
};

TEST_F(Rifiuti, ARefusedValueIsAReportLineItsFieldStaysEmptyAndTheRestIsImported) {
    struct Caso {
        const char* nome;
        const char* codice;
        std::string valore;
        const char* campo;
        std::string riga;
    };
    const std::string d = "File: " + (radice / "tele" / "rifiuti").string() + "; Dichiarazione: " + kDichiarante + "; Campo: ";
    const Caso casi[] = {
        {"giorno inesistente", "RU004001", "31022022", "ELDATA",
         d + "RU004001 (ELDATA); Valore: \"31022022\"; Data non valida"},
        {"data di zeri", "RU004001", "00000000", "ELDATA", d + "RU004001 (ELDATA); Valore: \"00000000\"; Data non valida"},
        {"data nel testo, giorno inesistente", "RU005001", "31022022", "ELNASCITA",
         d + "RU005001 (ELNASCITA); Valore: \"31022022\"; Data non valida"},
        {"data nel testo, zeri", "RU005001", "00000000", "ELNASCITA",
         d + "RU005001 (ELNASCITA); Valore: \"00000000\"; Data non valida"},
        {"data nel testo, cifre in meno", "RU005001", "3112202", "ELNASCITA",
         d + "RU005001 (ELNASCITA); Valore: \"3112202\"; Data non valida"},
        {"data nel testo, lettere", "RU005001", "ABCDEFGH", "ELNASCITA",
         d + "RU005001 (ELNASCITA); Valore: \"ABCDEFGH\"; Data non valida"},
        {"NUL", "RU003001", std::string("AB\0CD", 5), "ELDESCR",
         d + "RU003001 (ELDESCR); Valore: \"AB\\x00CD\"; Caratteri di controllo non ammessi in un testo"},
        {"tabulazione", "RU003001", "AB\tCD", "ELDESCR",
         d + "RU003001 (ELDESCR); Valore: \"AB\\x09CD\"; Caratteri di controllo non ammessi in un testo"},
    };
    for (const auto& c : casi) {
        ASSERT_EQ(isam::Elimina(kElementi), 0) << c.nome;
        CreaArchivio("IMPRUN", 0);
        messaggi->Pulisci();
        Esegui({File("rifiuti", "RPF23",
                     {Riga('B', kDichiarante, 1), Modulo(1), Modulo(2, c.codice, c.valore), Modulo(3)})});
        EXPECT_EQ(Righe(), std::vector<std::string>{c.riga}) << c.nome;
        ASSERT_EQ(messaggi->Mostrati().size(), 1u) << c.nome;
        EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::ScriviCampo") << c.nome;
        const auto el = Elementi();
        ASSERT_EQ(el.size(), 3u) << c.nome;
        for (size_t i = 0; i < el.size(); ++i) {
            const bool rifiutato = i == 1;
            EXPECT_EQ(el[i]->Field("ELCODICE").Testo(), "C" + std::to_string(i + 1)) << c.nome;
            EXPECT_EQ(el[i]->Field("ELIMPORTO").Testo(), "10.50") << c.nome;
            for (const char* campo : {"ELDESCR", "ELDATA", "ELNASCITA"}) {
                if (rifiutato && std::string(campo) == c.campo)
                    EXPECT_TRUE(el[i]->Field(campo).IsEmpty()) << c.nome << " " << campo;
                else
                    EXPECT_FALSE(el[i]->Field(campo).IsEmpty()) << c.nome << " " << campo << " " << i;
            }
        }
        EXPECT_EQ(el[0]->Field("ELDATA").Testo(), "20221231") << c.nome;
        EXPECT_EQ(el[0]->Field("ELNASCITA").Testo(), "29021980") << c.nome;
    }
}

TEST_F(Rifiuti, AValueStoredOtherwiseOrLeftOutIsALineNamingItsFileDeclarationFieldAndValue) {
    struct Caso {
        const char* nome;
        const char* codice;
        std::string valore;    // the bytes of the file
        const char* campo;
        std::string attesa;    // what the field holds
        std::string riga;      // the report line after "File: ...; Dichiarazione: ...; "
    };
    const Caso casi[] = {
        {"testo più lungo del campo", "RU001001", "XYZWVU", "ELCODICE", "XY",
         "Campo: RU001001 (ELCODICE); Valore: \"XYZWVU\"; memorizzato \"XY\" (2 caratteri); Testo più lungo del campo: "
         "memorizzato troncato"},
        {"importo troppo grande", "RU002001", "1234567890123456", "ELIMPORTO", "",
         "Campo: RU002001 (ELIMPORTO); Valore: \"1234567890123456\"; Numero troppo grande per il campo: il campo è "
         "lasciato vuoto"},
        // The file is UTF-8 (module 1 says so): the character its slot's end cut is left out.
        {"carattere UTF-8 interrotto", "RU003001", "ABCDEFGHIJKLMNO\xC3", "ELDESCR", "ABCDEFGHIJKLMNO",
         "Campo: RU003001; Valore: \"ABCDEFGHIJKLMNO\\xC3\"; Carattere UTF-8 interrotto alla fine del valore: "
         "memorizzato senza di esso"},
    };
    for (const auto& c : casi) {
        ASSERT_EQ(isam::Elimina(kElementi), 0) << c.nome;
        CreaArchivio("IMPRUN", 0);
        messaggi->Pulisci();
        const std::string file = File("cambiati", "RPF23",
                                      {Riga('B', kDichiarante, 1), Modulo(1, "RU003001", "CAFF\xC3\x88"),
                                       Modulo(2, c.codice, c.valore), Modulo(3)});
        Esegui({file});
        EXPECT_EQ(Righe(), std::vector<std::string>{"File: " + file + "; Dichiarazione: " + kDichiarante + "; " + c.riga})
            << c.nome;
        const auto el = Elementi();
        ASSERT_EQ(el.size(), 3u) << c.nome;
        if (c.attesa.empty())
            EXPECT_TRUE(el[1]->Field(c.campo).IsEmpty()) << c.nome;
        else
            EXPECT_EQ(el[1]->Field(c.campo).Testo(), c.attesa) << c.nome;
        // The other values and modules as the file gives them.
        EXPECT_EQ(el[0]->Field("ELDESCR").Testo(), "CAFF\xC8") << c.nome;
        EXPECT_EQ(el[2]->Field("ELCODICE").Testo(), "C3") << c.nome;
        EXPECT_EQ(el[2]->Field("ELIMPORTO").Testo(), "10.50") << c.nome;
    }
}

// The same declarant met again in one run: later in the file, in another file, or in the same file
// chosen twice (under its own name, or another that leads to it): never merged into the first.
TEST_F(Rifiuti, ADeclarantMetAgainInTheRunIsNeverMergedAndItsLineNamesBothPlaces) {
    const std::string ripetuta = std::string("; ") + importazione::kDichiarazioneRipetuta;
    const std::string uno = File("uno", "RPF23", {Riga('B', kDichiarante, 1), Modulo(1)});
    const std::string doppio = File("doppio", "RPF23",
                                    {Riga('B', kDichiarante, 1), Modulo(1), Riga('B', kAltro, 1),
                                     Riga('B', kDichiarante, 1), Modulo(2), Modulo(3)});
    const std::string altro = File("altro", "RPF23", {Riga('B', kDichiarante, 1), Modulo(2), Modulo(3)});
    const std::filesystem::path collegato = radice / "tele" / "collegato";
    std::filesystem::remove(collegato);
    std::filesystem::create_symlink(uno, collegato);
    struct Caso {
        const char* nome;
        std::vector<std::string> file;
        std::string riga;
    };
    const Caso casi[] = {
        {"nello stesso file", {doppio},
         "File: " + doppio + "; Dichiarazione: " + kDichiarante + "; dichiarazione n. 3 del file, letta prima in File: " +
             doppio + " (dichiarazione n. 1 del file)" + ripetuta},
        {"in un altro file", {uno, altro},
         "File: " + altro + "; Dichiarazione: " + kDichiarante + "; dichiarazione n. 1 del file, letta prima in File: " +
             uno + " (dichiarazione n. 1 del file)" + ripetuta},
        {"lo stesso file due volte", {uno, uno}, "File: " + uno + "; " + importazione::kFileGiaScelto},
        {"lo stesso file per un collegamento", {uno, collegato.string()},
         "File: " + collegato.string() + "; " + importazione::kFileGiaScelto},
    };
    for (const auto& c : casi) {
        ASSERT_EQ(isam::Elimina(kElementi), 0) << c.nome;
        CreaArchivio("IMPRUN", 0);
        messaggi->Pulisci();
        Esegui(c.file);
        EXPECT_EQ(Righe(), std::vector<std::string>{c.riga}) << c.nome;
        // The first declaration's one module, as it came: nothing of the second joined it.
        const auto el = Elementi();
        ASSERT_EQ(el.size(), 1u) << c.nome;
        EXPECT_EQ(el[0]->Field("ELCODICE").Testo(), "C1") << c.nome;
    }
}

// A line of the map that does not read is met at every reading of the map: one message for the
// run, and a line of the report for each reading, naming the declaration it was read for.
TEST_F(Rifiuti, ABadMapLineIsOneMessageOfTheRunAndALineOfTheReportEachTimeItIsRead) {
    std::ofstream(programma / "rifiuti.lst", std::ios::binary | std::ios::app) << "RU06;1;ELDESCR;0\r\n";
    importazione::Importazione().Dichiarazione = nullptr;
    importazione::Importazione().QuadroElaborato.clear();
    const std::string file = File("mappa", "RPF23",
                                  {Riga('B', kDichiarante, 1), Modulo(1), Riga('B', kAltro, 1),
                                   Riga('D', kAltro, 1, {{"RU001001", "A1"}})});
    Esegui({file});
    const std::string causa = "Codice di campo più corto di 6 caratteri";
    long mostrati = 0, righe = 0;
    for (const auto& t : Testi())
        if (t.find(causa) != std::string::npos) ++mostrati;
    for (const auto& r : importazione::RigheRapporto())
        if (r.Testo().find(causa) != std::string::npos) ++righe;
    EXPECT_EQ(mostrati, 1) << ::testing::PrintToString(Testi());
    EXPECT_GT(righe, 1);
    // The rest of the map is read: both declarations are imported.
    EXPECT_NE(importazione::TestoRapporto().find("Dichiarazioni importate: 2 su 2"), std::string::npos)
        << importazione::TestoRapporto();
}

// Another workstation holding the archive beyond the archive layer's wait (here a process that
// keeps a write transaction open on it while the first declaration is written): that declaration
// is refused with its line, the next one is imported, and a rerun completes the first.
TEST_F(Rifiuti, AnArchiveHeldBeyondTheWaitRefusesItsDeclarationTheRunGoesOnAndARerunCompletesIt) {
    importazione::Importazione().Dichiarazione = nullptr;
    importazione::Importazione().QuadroElaborato.clear();
    char nome[1024];
    ASSERT_EQ(RED_NomeArcAdeg(kElementi, nome, sizeof nome), 0);
    QProcess altra;
    altra.start(QStringLiteral("sqlite3"), {QString::fromLocal8Bit(nome) + QStringLiteral(".db")});
    ASSERT_TRUE(altra.waitForStarted());
    // The other workstation: "preso" once its transaction holds the archive, "lasciato" once not.
    const auto comando = [&](const char* sql, const char* risposta) {
        altra.write(sql);
        while (!altra.readAllStandardOutput().contains(risposta))
            if (!altra.waitForReadyRead(10000)) return false;
        return true;
    };
    bool presa = false;
    suElabora = [&](Record& r) {
        const std::string cf = r.Field("ELCF").Testo();
        if (cf == kDichiarante && !presa) presa = comando("BEGIN IMMEDIATE; SELECT 'preso';\n", "preso");
        if (cf == kAltro && presa) presa = !comando("COMMIT; SELECT 'lasciato';\n", "lasciato");
    };
    const std::string file = File("bloccato", "RPF23",
                                  {Riga('B', kDichiarante, 1), Modulo(1), Modulo(2), Riga('B', kAltro, 1),
                                   Riga('D', kAltro, 1, {{"RU001001", "A1"}})});
    Esegui({file});
    ASSERT_FALSE(presa);
    const std::vector<std::string> attese{"File: " + file + "; Dichiarazione: " + kDichiarante +
                                          "; L'archivio " + ChildApp().PathDati() +
                                          "\\prova\\elementi è in uso da un'altra postazione: la dichiarazione non è "
                                          "stata importata, ripetere l'importazione per completarla"};
    EXPECT_EQ(Righe(), attese);
    auto codici = [&] {
        std::vector<std::string> v;
        for (const auto& b : RecordDi(kElementi)) v.push_back(importazione::Trim(b.substr(1, 16)) + " " + b.substr(20, 2));
        return v;
    };
    EXPECT_EQ(codici(), (std::vector<std::string>{std::string(kAltro) + " A1"}));
    // With the archive free, the same file again: the first declaration too.
    altra.write(".quit\n");
    altra.waitForFinished();
    suElabora = nullptr;
    messaggi->Pulisci();
    Esegui({file});
    EXPECT_TRUE(Righe().empty()) << Righe().front();
    EXPECT_EQ(codici(), (std::vector<std::string>{std::string(kDichiarante) + " C1", std::string(kDichiarante) + " C2",
                                                 std::string(kAltro) + " A1"}));
}

// A value whose target the record lacks: the field writer's box keeps its title and its "Code:"
// and "Description:", and names the file and the declaration before the field.
TEST_F(Rifiuti, TheFieldWritersMessageNamesTheFileTheDeclarationAndTheField) {
    std::ofstream(programma / "rifiuti.lst", std::ios::binary | std::ios::app) << "RU006001;1;ELNESSUNO;0\r\n";
    const std::string file = File("campo", "RPF23",
                                  {Riga('B', kDichiarante, 1), Riga('D', kDichiarante, 1, {{"RU001001", "C1"}, {"RU006001", "X"}})});
    Esegui({file});
    ASSERT_EQ(messaggi->Mostrati().size(), 1u) << ::testing::PrintToString(Testi());
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::ScriviCampo");
    EXPECT_EQ(messaggi->Mostrati()[0].testo.rfind("Code: 9 - File: " + file + "; Dichiarazione: " + kDichiarante +
                                                      "; Campo: RU006001\r\nDescription: ",
                                                  0),
              0u)
        << messaggi->Mostrati()[0].testo;
    ASSERT_EQ(importazione::RigheRapporto().size(), 1u);
    EXPECT_EQ(importazione::RigheRapporto()[0].file, file);
    EXPECT_EQ(importazione::RigheRapporto()[0].dichiarazione, kDichiarante);
}

TEST_F(Rifiuti, TheTextOfAUtf8FileIsTakenIntoCp1252AndASingleByteFileAsItStands) {
    struct Caso {
        const char* nome;
        std::string descrizione;  // the bytes of the file
        std::string attesa;       // the bytes stored
    };
    const Caso casi[] = {
        {"UTF-8", "CAFF\xC3\x88 PI\xC3\xB9", "CAFF\xC8 PI\xF9"},
        {"CP1252", "CAFF\xC8 PI\xF9", "CAFF\xC8 PI\xF9"},
        {"ASCII", "CAFFE' PIU'", "CAFFE' PIU'"},
    };
    for (const auto& c : casi) {
        ASSERT_EQ(isam::Elimina(kElementi), 0) << c.nome;
        CreaArchivio("IMPRUN", 0);
        messaggi->Pulisci();
        Esegui({File("testo", "RPF23", {Riga('B', kDichiarante, 1), Modulo(1, "RU003001", c.descrizione)})});
        EXPECT_TRUE(Testi().empty()) << c.nome << ": " << Testi().front();
        const auto el = Elementi();
        ASSERT_EQ(el.size(), 1u) << c.nome;
        EXPECT_EQ(el[0]->Field("ELDESCR").Testo(), c.attesa) << c.nome;
    }
}

TEST_F(Rifiuti, AFileOfAHeaderAndATrailerAloneIsSaidAndTheOtherFilesImported) {
    const std::string vuoto = File("vuoto", "RPF23", {});
    Esegui({File("pieno", "RPF23", {Riga('B', kDichiarante, 1), Modulo(1)}), vuoto});
    EXPECT_EQ(Righe(), std::vector<std::string>{"File: " + vuoto + "; Il file non contiene alcuna dichiarazione"});
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::ApriFileTelematico");
    EXPECT_EQ(Elementi().size(), 1u);
}

TEST_F(Rifiuti, MoreModulesThanTheElementNumberHoldsRefuseTheDeclarationWholeWithOneMessage) {
    // What the declarant had stays as it was.
    Aggiungi(kElementi, Elemento(kDichiarante, '1', 1, "S1"));
    const auto prima = RecordDi(kElementi);
    constexpr long kModuli = 10000;  // one more than four digits hold
    std::vector<std::string> record{Riga('B', kDichiarante, 1)};
    for (long m = 1; m <= kModuli; ++m) record.push_back(Riga('D', kDichiarante, m, {{"RU001001", "C"}}));
    const std::string file = File("moduli", "RPF23", record);
    Esegui({file});
    ASSERT_EQ(messaggi->Mostrati().size(), 1u) << Testi().back();
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::StartImportazione");
    ASSERT_EQ(importazione::RigheRapporto().size(), 1u);
    EXPECT_TRUE(importazione::RigheRapporto()[0].interaDichiarazione);
    EXPECT_EQ(Righe()[0], "File: " + file + "; Dichiarazione: " + kDichiarante +
                              "; Campo: Quadro RU; Valore: \"10000\"; Il numero di elemento 10000 non entra nel campo di "
                              "2 caratteri: la dichiarazione ha più elementi di quanti l'archivio ne numeri e non è "
                              "stata importata");
    EXPECT_EQ(RecordDi(kElementi), prima);
}

}  // namespace
