// The telematic acquisition of ISA records, the collection of record files and the stand-in
// engine on its own.
#include "ambiente_motore.h"
#include "isa/engine/imptelem.h"
#include "isa/engine/protocollo_motore.h"
#include "isa/registrazione.h"
#include "com/registro.h"

namespace {

namespace fs = std::filesystem;
using provaisa::AmbienteMotore;

std::string Elemento(const std::string& codice, const std::string& valore) {
    return (codice + std::string(8, ' ')).substr(0, 8) + (valore + std::string(18, ' ')).substr(0, 18);
}

class Acquisizione : public AmbienteMotore {
protected:
    // An ISA file as the telematic import writes it: the P line, a Q line, 1899 characters each.
    std::string FileStudi(const std::string& modello, const std::string& isa = "AG01U",
                          const std::string& attivita = "471110") {
        // The header fields sit at fixed offsets: tax code at 1, activity at 89, model at 101, ISA
        // code at 103. The Q line is copied from P before its letter changes, so both carry the
        // same header.
        std::string p(1899, ' ');
        p[0] = 'P';
        p.replace(1, 16, provaisa::Cf);
        p.replace(89, attivita.size(), attivita);
        p.replace(101, 2, modello);
        p.replace(103, isa.size(), isa);
        std::string q = p;
        q[0] = 'Q';
        // Blanks everything from column 108 on, where the elements begin, and leaves the header
        // untouched.
        q.replace(108, std::string::npos, std::string(1899 - 108, ' '));
        // IFU00101 is there twice because the first element of the line is skipped on import; the
        // second copy is the one whose value can reach the sheet. Each value fills exactly 18
        // characters, for example 16 blanks and "02".
        const std::string e = Elemento("IFU00101", std::string(16, ' ') + "02") +
                              Elemento("A0100101", "       00000000007") + Elemento("IFU00101", std::string(16, ' ') + "02") +
                              Elemento("IIISAAFF", " 7,250000000000000");
        q.replace(108, e.size(), e);
        const std::string file = (base_ / "studi").string();
        std::ofstream(file, std::ios::binary) << p << "\r\n" << q << "\r\n";
        return file;
    }
    std::unique_ptr<cSchedaISA> Letta(std::int16_t numero, long quadro) {
        // The qualified name is needed: this two-argument overload hides the inherited one, which
        // takes the ISA code as well.
        return AmbienteIsa::Letta(numero, "AG01U", quadro);
    }
    // The stored general record of the demo declarant's sheet with that element number.
    std::string Generale(int numero) {
        const std::string nome = (radice_ / "STUDI" / "2022" / "isa").string();
        // A failed open gives a negative handle; the loop is then skipped by r = -1 and the result
        // is an empty string, as when no record matches.
        int h = isamoo(nome.c_str(), "r", "m");
        std::string trovato, b(2048, ' ');
        // Walks the whole file from its first record and picks by type "G1", tax code at 2 and
        // element number as a short at 20.
        for (int r = h < 0 ? -1 : isamrf(h, b.data(), 0); r == 0; r = isamrn(h, b.data(), 0))
            if (b.substr(0, 2) == "G1" && b.substr(2, 16) == provaisa::Cf && ldint(b.data() + 20) == numero) trovato = b;
        if (h >= 0) isamcl(h);
        return trovato;
    }
};

TEST_F(Acquisizione, SchedaNuovaDaFileTelematico) {
    const std::string file = FileStudi("04");
    // Set beforehand so that the null check after the call means something: the acquisition has to
    // let go of it.
    ModStudi::m_oChildApp = std::make_shared<ChildApp>();
    cImpTelem imp;
    imp.AcquisisciStudi(provaisa::Cf, 2022, "740", file, nullptr, false);
    EXPECT_EQ(ModStudi::m_oChildApp, nullptr);
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi()[0];
    // The same file again, by member name: a further sheet with the next element number.
    auto oggetto = std::make_shared<cImpTelem>();
    // The same six arguments in the same order, with Variante::Niente() for the null object. The
    // last one is now true, and that is what the final flag "S" of sheet 2 reflects, against "N"
    // for sheet 1.
    CallByName(oggetto, "AcquisisciStudi", Oggetto::TipoChiamata::Metodo,
                      {Variante(provaisa::Cf), Variante(2022), Variante("740"), Variante(file), Variante::Niente(),
                       Variante(true)});
    // The general records as stored: business quadro at 28-29, model year at 62-63, final flag at 67.
    for (int numero : {1, 2}) {
        // The comment above counts columns from 1 while the code counts from 0: columns 28-29 are
        // read at 27, 62-63 at 61 and 67 at 66. The stored model year is 2023 although the call
        // passes 2022.
        const std::string g = Generale(numero);
        ASSERT_FALSE(g.empty()) << numero;
        EXPECT_EQ(ldint(g.data() + 27), 4);
        EXPECT_EQ(ldint(g.data() + 61), 2023);
        EXPECT_EQ(g.substr(66, 1), numero == 1 ? "N" : "S");
    }
}

TEST_F(Acquisizione, ValoriDelFileNellaScheda) {
    cImpTelem imp;
    imp.AcquisisciStudi(provaisa::Cf, 2022, "740", FileStudi("02"), nullptr, false);
    // Reloads the sheet from the archive, so the values checked are the stored ones and not those
    // left in memory by the import.
    auto s = Letta(1, 2);
    // The first element is never taken; the sheet's own data (E), IFU00101 after a taken element
    // and a result are taken.
    EXPECT_EQ(s->RecordS()->Item("G").Field("IFU00101").Testo(), "2");
    EXPECT_EQ(s->RecordS()->Item("E").Field("A0100101").Intero(), 7);
    EXPECT_EQ(s->RecordS()->Item("C").Field("IIISAAFF").Testo(), "7,250000000000000");
}

// What a sheet writes into a record file comes back into a new sheet, each kind into its record:
// the specific data (E) from every import; the accounting elements (EC) only when the caller
// takes the other kinds too (the telematic acquisition does, the window's import from a file does
// not). The layouts mark importable every data field they export.
TEST_F(Acquisizione, OgniTipoDelTracciatoTornaNelSuoRecord) {
    auto origine = Nuova("AG01U", 2);
    // One value in each kind of record is enough to tell them apart: two fields in E, which must
    // come back in both cases, and one in EC, which depends on the second argument of the import.
    ASSERT_TRUE(origine->SetFieldValue("E", "A0100101", Variante(312)));
    ASSERT_TRUE(origine->SetFieldValue("E", "D0100101", Variante(1250)));
    ASSERT_TRUE(origine->SetFieldValue("EC", "F0100101", Variante(98000)));
    const std::string file = (base_ / "scheda.trc").string();
    ASSERT_EQ(origine->EsportaTracciato(file, false), 0);
    struct Caso {
        bool altri;
        long contabile;
    };
    for (const Caso& c : {Caso{true, 98000}, Caso{false, 0}}) {
        SCOPED_TRACE(c.altri ? "con gli altri tipi" : "senza gli altri tipi");
        // A new sheet for each case, otherwise the 98000 of the first import would still be there
        // when the second expects 0.
        auto s = Nuova("AG01U", 2);
        ASSERT_TRUE(s->ImportaDaTracciato(file, c.altri, false, true));
        EXPECT_EQ(s->GetFieldValue("E", "A0100101").Intero(), 312);
        EXPECT_EQ(s->GetFieldValue("E", "D0100101").Intero(), 1250);
        EXPECT_EQ(s->GetFieldValue("EC", "F0100101").Intero(), c.contabile);
    }
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi()[0];
}

// The codes of the file name files: one that could climb out of a folder is refused.
TEST_F(Acquisizione, CodiciNonValidiRifiutati) {
    struct Caso {
        const char* isa;
        const char* attivita;
    };
    // One code is bad at a time and the other stays valid, so each case proves the check of its
    // own field.
    const Caso casi[] = {{"../x", "471110"}, {"AG01U", "../x"}};
    for (const auto& c : casi) {
        // Clears the messages of the previous case, since exactly one is expected for each
        // refusal.
        messaggi_->Pulisci();
        const std::string file = FileStudi("02", c.isa, c.attivita);
        cImpTelem imp;
        imp.AcquisisciStudi(provaisa::Cf, 2022, "740", file, nullptr, true);
        EXPECT_EQ(messaggi_->Testi().size(), 1u) << c.isa;
        // Nothing has been stored for the first sheet: the refusal comes before any record is
        // written.
        EXPECT_TRUE(Tipi(provaisa::Cf, 1).empty());
    }
}

TEST(ColTracciati, ChiaveGiaPresente) {
    auto m = suite::InstallaCopioneMessaggi();
    cColTracciati c;
    // The key is the two arguments joined, "ISA" and "RSSMRA" giving "ISARSSMRA". Adding the same
    // pair again returns null with a message and leaves the count at 1.
    Tracciato* t = c.Add("ISA", "RSSMRA");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Key(), "ISARSSMRA");
    EXPECT_EQ(t->Dichiarante(), "RSSMRA");
    EXPECT_EQ(c.Add("ISA", "RSSMRA"), nullptr);
    EXPECT_EQ(m->Testi(), std::vector<std::string>{"L'elemento non è stato inserito: ISA"});
    EXPECT_EQ(m->Mostrati()[0].titolo, "Acquisizione file Telematico");
    EXPECT_EQ(c.Count(), 1);
    // Item counts from 1 and returns the stored object itself, so the pointer from Add stays
    // usable.
    EXPECT_EQ(&c.Item(1), t);
    // Takes the recording message service away again, because it is installed for the whole
    // process and not just for this test.
    suite::InstallaServizioMessaggi(nullptr);
}

// The telematic import creates the acquisition by its ProgID and calls it by member name.
TEST(Registrazione, ClassiPubbliche) {
    // Must come before CreaOggetto, which finds the class through the registration. The library
    // name is written in capitals below to show that case doesn't matter.
    RegistraClassi_KelRedISA23Lib();
    auto o = suite::CreaOggetto("KELREDISA23LIB.cImpTelem");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->NomeClasse(), "cImpTelem");
    EXPECT_TRUE(o->HaMembro("AcquisisciStudi", Oggetto::TipoChiamata::Metodo));
    EXPECT_TRUE(suite::ClasseRegistrata("KelRedIsa23Lib.cTelemStudi"));
    EXPECT_TRUE(suite::ClasseRegistrata("KelRedIsa23Lib.cColTracciati"));
}

TEST(TelemStudi, IndirizzoStabile) {
    cTelemStudi t;
    EXPECT_NE(t.GetIdEsportaTracciato(), 0);
    // Two calls must give the same value, so that a caller can keep it; FnPtr hands back its
    // argument unchanged.
    EXPECT_EQ(t.GetIdEsportaTracciato(), t.GetIdEsportaTracciato());
    EXPECT_EQ(cTelemStudi::FnPtr(42), 42);
}

// ---- the stand-in engine ------------------------------------------------------------------------

class Motore : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name make the folder unique, so tests running at the same time don't
        // share files. Leftovers of an earlier run are removed before it is created.
        cartella_ = fs::temp_directory_path() / ("motore_isa_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(cartella_);
        fs::create_directories(cartella_);
        // The line holds 1898 characters, and CR LF brings it to 1900 bytes in the file.
        std::string p(1898, ' ');
        p[0] = 'P';
        p.replace(1, 16, "ABCDEF80A01Z404X");
        p.replace(89, 6, "471110");
        p.replace(108, 7, "FERRARI");
        std::string q = p;
        q[0] = 'Q';
        // Replaces the text copied from the P line at column 108 with one 26-character element.
        q.replace(108, 26, Elemento("F0100101", "       00000001000"));
        std::ofstream(cartella_ / "in.trc", std::ios::binary) << p << "\r\n" << q << "\r\n";
    }
    void TearDown() override { fs::remove_all(cartella_); }
    // Builds the complete command line in the order the engine expects: memory option at 0, "-cp"
    // at 1, class path at 2, main class at 3, then the mode and its files. The class path starts
    // with the folder itself, followed by the archives in their given order.
    std::vector<std::string> Argomenti(std::vector<std::string> modo) {
        std::string cp = cartella_.string() + "/.";
        for (const auto& a : isa::motore::ArchiviClassPath()) cp += ":" + a;
        std::vector<std::string> v = {"-Xmx256m", "-cp", cp, isa::motore::ClassePrincipale()};
        v.insert(v.end(), modo.begin(), modo.end());
        return v;
    }
    std::string F(const char* nome) { return (cartella_ / nome).string(); }
    fs::path cartella_;
};

TEST_F(Motore, RigaDiComandoRifiutataNonScriveNulla) {
    // Starts from a valid command line and changes the single argument at position i, so that each
    // refusal can be traced to that argument.
    auto cambia = [this](size_t i, std::string valore) {
        auto a = Argomenti({"-elabora", F("r.rep"), F("in.trc"), F("r.calc")});
        a[i] = std::move(valore);
        return a;
    };
    std::string cpScambiato = cartella_.string() + "/.:commonj.sdo-2.1.1.jar:gson-2.8.5.jar";
    for (size_t i = 3; i < isa::motore::ArchiviClassPath().size(); ++i) cpScambiato += ":" + isa::motore::ArchiviClassPath()[i - 1];
    const std::vector<std::vector<std::string>> righe = {
        cambia(0, "-Xmx512m"),
        cambia(3, "it.mef.sogei.isa.a2022.invisibile.MainInvisibileIsa"),
        cambia(2, cpScambiato),
        cambia(2, "/altrove/.:" + cambia(2, "")[2]),
        Argomenti({"-elabora", F("r.rep"), F("in.trc")}),
        Argomenti({"-calcola", F("r.rep"), F("in.trc")}),
    };
    for (const auto& r : righe) {
        // A refused command line returns 2 and leaves neither the report nor the results behind.
        EXPECT_EQ(motore_isa::Esegui(r, cartella_), 2);
        EXPECT_FALSE(fs::exists(F("r.rep")));
        EXPECT_FALSE(fs::exists(F("r.calc")));
    }
}

TEST_F(Motore, ElaboraScriveReportERisultati) {
    // The control file in the working folder decides the outcome: result, error texts, score and
    // version. Repeated "errore" lines add up, and the report numbers them in the order written.
    std::ofstream(cartella_ / "controllo_motore.txt")
        << "# prova\nesito = errori\nerrore = Primo errore\nerrore = Secondo errore\npunteggio = 9,25\nversione = 040200\n";
    ASSERT_EQ(motore_isa::Esegui(Argomenti({"-elabora", F("r.rep"), F("in.trc"), F("r.calc")}), cartella_), 0);
    EXPECT_EQ(provaisa::LeggiFile(F("r.rep")),
              "MOTORE ISA - ESITO DEI CONTROLLI\r\n(1) ERRORE\r\nRecord Q1\r\nCF ABCDEF80A01Z404X\r\nPrimo errore\r\n"
              "(2) ERRORE\r\nRecord Q1\r\nCF ABCDEF80A01Z404X\r\nSecondo errore\r\n");
    const std::string calc = provaisa::LeggiFile(F("r.calc"));
    // Two lines of 1898 characters, each with CR LF, make 3800 bytes; the Q line therefore starts
    // at 1900.
    ASSERT_EQ(calc.size(), 2 * (1898 + 2));
    EXPECT_EQ(calc.substr(0, 1), "P");
    EXPECT_EQ(calc.substr(108, 7), "FERRARI");
    // The version from the control file and the letter "A" fill the last seven characters of the P
    // line, 1891 to 1897.
    EXPECT_EQ(calc.substr(1891, 7), "040200A");
    const std::string q = calc.substr(1900);
    EXPECT_EQ(q.substr(108, 26), Elemento("IFU00101", std::string(17, ' ') + "3"));
    // Elements follow each other every 26 characters: 108, 134, 160. The score 9,25 is filled with
    // zeros to 18 characters, and the eighth element starts at 108 + 26 * 7 = 290.
    EXPECT_EQ(q.substr(134, 26), Elemento("IIISAAFF", " 9,250000000000000"));
    EXPECT_EQ(q.substr(160, 8), "IIISAAVM");
    EXPECT_EQ(q.substr(108 + 26 * 7, 8), "IAI00501");
    EXPECT_FALSE(fs::exists(F("r.xml")));
}

TEST_F(Motore, MemorizzaScriveSoloIlReport) {
    ASSERT_EQ(motore_isa::Esegui(Argomenti({"-memorizza", F("r.rep"), F("in.trc")}), cartella_), 0);
    EXPECT_EQ(provaisa::LeggiFile(F("r.rep")), "MOTORE ISA - ESITO DEI CONTROLLI\r\nNessun errore riscontrato.\r\n");
    // The two files are the input and the report, so this mode wrote no results. Without a control
    // file the report says that no errors were found.
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_), fs::directory_iterator()), 2);
    // A missing input file still ends with 0: the problem is told in the report as the first
    // error, and the results file is not written. Callers can't rely on the exit code alone.
    ASSERT_EQ(motore_isa::Esegui(Argomenti({"-esito", F("r.rep"), F("manca.trc"), F("r.calc"), F("r.xml")}), cartella_), 0);
    EXPECT_NE(provaisa::LeggiFile(F("r.rep")).find("(1) ERRORE"), std::string::npos);
    EXPECT_FALSE(fs::exists(F("r.calc")));
}

}  // namespace
