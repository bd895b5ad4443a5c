// Quadro E of the 730 through the expense routines shared with the individual return: the main
// record, the prospects by kind, the typed multi-row expense rows and the rows archive.
#include <gtest/gtest.h>

#include <vector>

#include "import/importazione.h"
#include "import/oneri_importazione.h"
#include "import/tests/cfnz730_fixture.h"
#include "isam/isam.h"

using namespace ModImpTeOneri;

namespace {

constexpr const char* kCf = "RSSMRA80A01H501U";
// The guide-dog kind's check box and first amount in the main record (the expenses engine's
// prospect table).
constexpr int CasellaCaniGuida = 73;
constexpr int ImportoCaniGuida = 75;

}  // namespace

class OneriImportProva : public Cfnz730Prova {
protected:
    std::shared_ptr<Record> Prospetto(const char* tipo, int numero) {
        auto p = Nuovo(36);
        p->Field("REDTR").SetValue("E");
        p->Field("REDCOFI").SetValue(kCf);
        p->Field("REDTRSEZ").SetValue(tipo);
        p->Field("REDNUQUA").SetValue(numero);
        p->Field("REDCODIC").SetValue(42);
        return p;
    }
    ::Field& CampoPrincipale(Record& m, int posizione) {
        for (int i = 0; i < m.Fields().Count(); ++i)
            if (m.Fields()[i].Start() == posizione) return m.Fields()[i];
        throw Errore(9, "nessun campo");
    }
    // The rows of the rows archive of the declarant, in key order.
    std::vector<std::shared_ptr<Record>> Righe() {
        std::vector<std::shared_ptr<Record>> righe;
        auto r = Nuovo(41);
        auto& pds = *ModContr::Stato().DescrittoriCaricati[1];
        r->fdArchivio(pds.Handle(r->Layout()->archivio));
        for (int s = r->MoveFirst(); s == 0; s = r->MoveNext()) {
            auto copia = Nuovo(41);
            copia->setBuffer(r->buffer());
            righe.push_back(copia);
        }
        return righe;
    }
};

TEST_F(OneriImportProva, IlPrimoRecordDiSpesaCreaIlRecordPrincipaleIlSecondoLoTrova) {
    auto cani = Prospetto("T", 1);
    cani->Field("RED_RATA1").SetValue(1000.0);
    cani->Field("REDCMB_CANI").SetValue("2");
    classe->CaniGuida730(*cani);

    EXPECT_EQ(cani->Field("RED_RATA2").Numero(), 250);
    EXPECT_EQ(cani->Field("REDSPESECANI3").Numero(), 1000);
    EXPECT_EQ(cani->Field("REDIMPORTOCANI3").Numero(), 250);
    auto m = PrincipaleDi(kCf);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Field("REDCODIC").Intero(), 42);
    EXPECT_EQ(m->Field("REDQUAST").Testo(), "N");
    EXPECT_EQ(m->Field("REDQUADEF").Testo(), "N");
    EXPECT_EQ(m->Field("REDCALMAN").Testo(), "S");
    for (const char* c : {"REDCHKRECEDIL", "REDCHKRISPENERG", "REDCHKABIT_LOC"}) EXPECT_EQ(m->Field(c).Testo(), "S") << c;
    for (const char* c : {"REDCHKSANIT_1", "REDCHKVEICHAND", "REDCHKSTARTUP1", "REDCHKLOCAZ3"})
        EXPECT_EQ(m->Field(c).Testo(), "N") << c;
    // The guide dogs' switch is the row's own byte, which the imported row turns on.
    EXPECT_EQ(CampoPrincipale(*m, CasellaCaniGuida).Testo(), "S");
    EXPECT_EQ(m->Field("REDCHKCANIGUIDA").Testo(), "S");
    EXPECT_EQ(CampoPrincipale(*m, ImportoCaniGuida).Numero(), 1000);
    EXPECT_EQ(m->Field("REDCMBCANIGUIDA").Testo(), "2");

    // The flags the user changed survive the next imported record of the declarant.
    m->Field("REDCALMAN").SetValue("N");
    Salva(*m);
    auto altro = Prospetto("T", 1);
    altro->Field("RED_RATA1").SetValue(400.0);
    classe->CaniGuida730(*altro);
    EXPECT_EQ(altro->Field("REDIMPORTOCANI").Numero(), 400);
    m = PrincipaleDi(kCf);
    EXPECT_EQ(m->Field("REDCALMAN").Testo(), "N");
    EXPECT_EQ(CampoPrincipale(*m, ImportoCaniGuida).Numero(), 400);
}

TEST_F(OneriImportProva, ArredamentoAnnoDellaPrimaRataERigheNumerate) {
    struct Caso {
        const char* tipo;
        int rata;
        int anno;
    };
    const Caso casi[] = {{"%", 3, 2020}, {"*", 3, 2016}};
    for (const auto& c : casi) {
        auto p = Prospetto(c.tipo, 1);
        p->Field("REDNUMRIGA_FA").SetValue(c.rata);
        p->Field("RED_SPESETOTALE").SetValue(5000.0);
        classe->QuadroE730_DetrazArredamento(*p);
        EXPECT_EQ(p->Field("REDANNORATA1").Intero(), c.anno) << c.tipo;
        EXPECT_EQ(p->Field("RED_IMPORTORATA").Numero(), 500) << c.tipo;
        EXPECT_EQ(p->Field("REDFLAGMAN").Testo(), "X");
    }
    auto righe = Righe();
    ASSERT_EQ(righe.size(), 2u);
    for (const auto& r : righe) {
        EXPECT_EQ(r->Field("REDRIGANUM").Intero(), 1);
        EXPECT_EQ(r->Field("REDRIGA_IMPORTO").Numero(), 5000);
    }
}

TEST_F(OneriImportProva, RateDegliAnniPrecedentiAlPostoDelLoroCodice) {
    auto p = Nuovo(10);
    p->Field("REDCMBRATDIC03").SetValue("4");
    p->Field("REDIMPRATDIC03").SetValue(300.0);
    p->Field("REDCMBRATPREDIC").SetValue("2");
    p->Field("REDRATPREDICTOT").SetValue(100.0);
    p->Field("REDIMPRATDIC01").SetValue(50.0);
    classe->QuadroE6730(*p);
    EXPECT_EQ(p->Field("REDCMBRATDIC03").Testo(), "2");
    EXPECT_EQ(p->Field("REDIMPRATDIC03").Numero(), 100);
    EXPECT_TRUE(p->Field("REDCMBRATPREDIC").IsEmpty());
    EXPECT_TRUE(p->Field("REDRATPREDICTOT").IsEmpty());
    EXPECT_EQ(p->Field("REDCMBRATDIC01").Testo(), "4");
    EXPECT_EQ(p->Field("REDIMPRATDIC01").Numero(), 300);
    // QuadroE730 ran first on the record itself.
    EXPECT_EQ(p->Field("REDCALMAN").Testo(), "S");
}

TEST_F(OneriImportProva, AbitazioniLocateHandicapEEnergia) {
    auto loc = Prospetto("j", 1);
    loc->Field("REDSPESAB_LOCAZ").SetValue(100000.0);
    loc->Field("REDINTDET_LOCAZ").SetValue(2000.0);
    AbitazDateLocaz_Oneri(*loc);
    EXPECT_EQ(loc->Field("REDRATA_LOCAZ").Numero(), 2900);
    EXPECT_EQ(loc->Field("RED_PERCENTUALE").Numero(), 100);
    auto senzaCosto = Prospetto("j", 1);
    senzaCosto->Field("REDINTDET_LOCAZ").SetValue(2000.0);
    senzaCosto->Field("REDRATA_LOCAZ").SetValue(7.0);
    AbitazDateLocaz_Oneri(*senzaCosto);
    EXPECT_TRUE(senzaCosto->Field("REDRATA_LOCAZ").IsEmpty());

    auto hand = Prospetto("Q", 1);
    hand->Field("REDIMPORTOHAND").SetValue(2000.0);
    hand->Field("RED_CMBRATEHAND").SetValue(2);
    hand->Field("RED_RATAHAND4").SetValue(9.0);
    SpeseHandicap_Oneri(*hand);
    for (const char* c : {"RED_RATAHAND1", "RED_RATAHAND2", "RED_RATAHAND3", "REDIMPORTOHAND"})
        EXPECT_EQ(hand->Field(c).Numero(), 500) << c;
    EXPECT_EQ(hand->Field("RED_RATAHAND4").Numero(), 9);

    auto ene = Prospetto("k", 1);
    ene->Field("REDSPEDET_ENERG").SetValue(1234.0);
    Detraz55_Oneri(*ene);
    EXPECT_EQ(ene->Field("REDIMPORTO_ENER").Numero(), 123.4);

    EXPECT_EQ(fnCampoGiorniLocazione("y", 3), "REDCANOLOCGIOVA");
    EXPECT_EQ(fnCampoGiorniLocazione("H", 1), "");
    EXPECT_EQ(fnCampoGiorniLocazione("h", 3), "");
}

TEST_F(OneriImportProva, RigheMultipleTipizzateDallaTabellaDelMotore) {
    // Code 24 is row 16 of kind "A": a row the import never stores.
    auto esclusa = Prospetto("", 0);
    esclusa->Field("REDCODTELE_MUL").SetValue("24");
    esclusa->Field("REDIMPORTOCUD1").SetValue(80.0);
    classe->MultiRigaDetraz_730(*esclusa);
    EXPECT_TRUE(esclusa->Field("REDTR").IsEmpty());
    EXPECT_TRUE(esclusa->Field("REDCOFI").IsEmpty());
    EXPECT_FALSE(PrincipaleDi(kCf));

    // Code 25 is row 17: typed and numbered, and the flag update carries it.
    auto tenuta = Prospetto("", 0);
    tenuta->Field("REDCODTELE_MUL").SetValue("25");
    tenuta->Field("REDIMPORTOCUD1").SetValue(80.0);
    classe->MultiRigaDetraz_730(*tenuta);
    EXPECT_EQ(tenuta->Field("REDTRSEZ").Testo(), "A");
    EXPECT_EQ(tenuta->Field("REDNUQUA").Intero(), 17);
    ASSERT_TRUE(PrincipaleDi(kCf));

    // Code 9 is the multi-row interest kind "C": its next number, with the amount moved to the
    // interest.
    for (int n = 1; n <= 2; ++n) {
        auto esistente = Prospetto("C", n);
        Salva(*esistente);
    }
    auto interessi = Prospetto("", 0);
    interessi->Field("REDCODTELE_MUL").SetValue("9");
    interessi->Field("REDIMPORTOCUD1").SetValue(300.0);
    AggiornaTipoRec_Oneri(*interessi, "Detraz", 36, "REDCODTELE_MUL", Modello730);
    EXPECT_EQ(interessi->Field("REDTRSEZ").Testo(), "C");
    EXPECT_EQ(interessi->Field("REDNUQUA").Intero(), 3);
    EXPECT_EQ(interessi->Field("REDINTPASDETINT").Numero(), 300);
    EXPECT_TRUE(interessi->Field("REDIMPORTOCUD1").IsEmpty());
    EXPECT_EQ(interessi->Field("REDCHKINSMANINT").Testo(), "S");
    EXPECT_EQ(interessi->Field("REDPROV_INT").Testo(), "T");
    EXPECT_EQ(interessi->Field("REDPERCSPETTINT").Numero(), 100);
    EXPECT_EQ(interessi->Field("REDMAXINTPASINT").Numero(), 300);
}

TEST_F(OneriImportProva, MultiCodiceNelRecordPrincipaleSenzaRiga) {
    auto riga = Nuovo(41);
    riga->Field("REDTR").SetValue("E");
    riga->Field("REDCOFI").SetValue(kCf);
    riga->Field("REDRIGATRSEZ").SetValue("A");
    riga->Field("REDRIGACODIC").SetValue(42);
    riga->Field("REDRIGA_CHKCMB").SetValue("3");
    riga->Field("REDRIGA_IMPORTO").SetValue(75.0);
    classe->MultiCodice_730(*riga);
    EXPECT_TRUE(riga->Field("REDTR").IsEmpty());  // cleared: the import does not store it
    auto m = PrincipaleDi(kCf);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Field("REDCREVACANZE").Numero(), 75);
    EXPECT_EQ(m->Field("REDCODIC").Intero(), 42);
    EXPECT_EQ(m->Field("REDCALMAN").Testo(), "S");
    EXPECT_TRUE(Righe().empty());

    auto somme = Nuovo(10);
    somme->Field("REDSOMMERESANNO").SetValue(120.0);
    somme->Field("REDRESIDUOPREC").SetValue(30.0);
    classe->E730_RestituzioneSomme(*somme);
    EXPECT_EQ(somme->Field("REDTOTDED_SOMME").Numero(), 150);
}

TEST_F(OneriImportProva, IlCodiceDiModelloSceglieLaLibreria) {
    struct Caso {
        int modello;
        const char* lettera;
        long casella;
    };
    // Both builds share the 83-entry table; any other model asks no library.
    const Caso casi[] = {{Modello730, "T", CasellaCaniGuida}, {ModelloPF, "T", CasellaCaniGuida}, {9, "T", 7}};
    for (const auto& c : casi) {
        std::string lettera = c.lettera;
        long riga = 1, secondo = 0, casella = 7, importo = 0, importo2 = 0;
        sbInfoRigaMan_Oneri(c.modello, "", 2, lettera, riga, secondo, casella, importo, importo2);
        EXPECT_EQ(casella, c.casella) << c.modello;
    }
    EXPECT_STREQ(DatiModello(ModelloPF)->archivioQuadro, "\\diz4\\qp");
    EXPECT_EQ(DatiModello(ModelloPF)->layoutRiga, 116);
    EXPECT_EQ(DatiModello(3), nullptr);

    // A library in place of the 730 build's answers for model 4 only.
    static int chiamate = 0;
    LibreriaOneri doppio;
    doppio.WInfoRigaMan_Oneri = [](const char*, int, char* l, short* r, short*, short* c, short*, short*) {
        ++chiamate;
        *l = 'W';
        *r = -1;
        *c = 969;
    };
    SostituisciLibreria(Modello730, &doppio);
    std::string lettera;
    long riga = 0, secondo = 0, casella = 0, importo = 0, importo2 = 0;
    sbInfoRigaMan_Oneri(Modello730, "Cod9", 1, lettera, riga, secondo, casella, importo, importo2);
    SostituisciLibreria(Modello730, nullptr);
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(lettera, "W");
    EXPECT_EQ(casella, 969);
}

// The library's computations of the "N" and "%" prospects read the quadro's archive through the
// handle they are given, open on it; the other kinds do not ask for them.
TEST_F(OneriImportProva, ICalcoliDellaLibreriaLeggonoIlQuadroAperto) {
    struct Chiamata {
        int tipo, lunghezza;
    };
    static std::vector<Chiamata> chiamate;
    chiamate.clear();
    LibreriaOneri doppio;
    doppio.WFnSez_Calcola_Oneri = [](char*, char*, int tipo, int handle) {
        chiamate.push_back({tipo, handle > 0 ? isam::LunghezzaRecord(handle) : -1});
        return 0;
    };
    SostituisciLibreria(Modello730, &doppio);
    for (const char* tipo : {"N", "T", "%", "Q"}) classe->QuadroE730Hand(*Prospetto(tipo, 1));
    SostituisciLibreria(Modello730, nullptr);
    const int lunghezza = isam::LunghezzaRecord(ModContr::Stato().DescrittoriCaricati[1]->Handle(Nuovo(10)->Layout()->archivio));
    ASSERT_GT(lunghezza, 0);
    ASSERT_EQ(chiamate.size(), 2u);
    EXPECT_EQ(chiamate[0].tipo, 0);
    EXPECT_EQ(chiamate[1].tipo, 2);
    for (const auto& c : chiamate) EXPECT_EQ(c.lunghezza, lunghezza);
}

// Inside a declaration's batch the expense rows carry their amounts into the main record of
// their declarant as the rows before them left it, also after a row of another declarant or of
// another record type and after a step that reads and writes the main record itself (a multi-code row); the batch stores
// all of it, or none when it is dropped, and the next declaration starts from what is stored.
TEST_F(OneriImportProva, IlRecordPrincipaleDelLottoDiUnaDichiarazione) {
    constexpr const char* kAltro = "VRDGNN75B02F205X";
    auto handicap = [&](const char* cf, double importo, const char* tipo = "E") {
        auto p = Prospetto("Q", 1);
        p->Field("REDTR").SetValue(tipo);
        p->Field("REDCOFI").SetValue(cf);
        p->Field("REDIMPORTOHAND").SetValue(importo);
        p->Field("RED_CMBRATEHAND").SetValue(1);
        classe->QuadroE730Hand(*p);
    };
    // The disability kind's first amount in the main record (prospect table: amount 59).
    constexpr int ImportoHandicap = 59;
    struct Caso {
        bool conferma;
        const char* scelta;  // of the multi-code row: "3" holiday credit, "4" its family share
        const char* campo;
    };
    // The dropped one first: nothing of it may reach the one stored.
    for (const Caso c : {Caso{false, "3", "REDCREVACANZE"}, Caso{true, "4", "REDCREVACANZEFR"}}) {
        importazione::InizioDichiarazione();
        handicap(kCf, 2000.0);
        handicap(kCf, 800.0);
        handicap(kAltro, 700.0);
        handicap(kCf, 200.0);
        handicap(kCf, 300.0, "F");
        auto riga = Nuovo(41);
        riga->Field("REDTR").SetValue("E");
        riga->Field("REDCOFI").SetValue(kCf);
        riga->Field("REDRIGATRSEZ").SetValue("A");
        riga->Field("REDRIGACODIC").SetValue(42);
        riga->Field("REDRIGA_CHKCMB").SetValue(c.scelta);
        riga->Field("REDRIGA_IMPORTO").SetValue(75.0);
        classe->MultiCodice_730(*riga);
        handicap(kCf, 500.0);
        importazione::FineDichiarazione(c.conferma);
        auto m = PrincipaleDi(kCf);
        auto altro = PrincipaleDi(kAltro);
        auto altroTipo = PrincipaleDi(kCf, "F");
        if (!c.conferma) {
            EXPECT_FALSE(m);
            EXPECT_FALSE(altro);
            EXPECT_FALSE(altroTipo);
            continue;
        }
        ASSERT_TRUE(m);
        ASSERT_TRUE(altro);
        EXPECT_EQ(CampoPrincipale(*m, ImportoHandicap).Numero(), 3500);
        EXPECT_EQ(m->Field(c.campo).Numero(), 75);
        EXPECT_TRUE(m->Field("REDCREVACANZE").IsEmpty());
        EXPECT_EQ(m->Field("REDCALMAN").Testo(), "S");
        EXPECT_EQ(CampoPrincipale(*altro, ImportoHandicap).Numero(), 700);
        ASSERT_TRUE(altroTipo);
        EXPECT_EQ(CampoPrincipale(*altroTipo, ImportoHandicap).Numero(), 300);
    }
}

// A row that fails half-way inside the batch (a library that names a box there and then an
// amount at a place with no field) leaves the main record held as the rows before it left it:
// its box is not marked, and the rows after it go on from there.
TEST_F(OneriImportProva, UnaRigaNonRiuscitaLasciaIlRecordPrincipaleTenuto) {
    constexpr int ImportoHandicap = 59;
    auto handicap = [&](double importo) {
        auto p = Prospetto("Q", 1);
        p->Field("REDIMPORTOHAND").SetValue(importo);
        p->Field("RED_CMBRATEHAND").SetValue(1);
        classe->QuadroE730Hand(*p);
    };
    LibreriaOneri doppio;
    doppio.WInfoRigaMan_Oneri = [](const char*, int, char*, short*, short*, short* c, short* i, short*) {
        *c = CasellaCaniGuida;
        *i = 9999;
    };
    importazione::InizioDichiarazione();
    handicap(2000.0);
    SostituisciLibreria(Modello730, &doppio);
    handicap(800.0);
    SostituisciLibreria(Modello730, nullptr);
    handicap(500.0);
    importazione::FineDichiarazione(true);
    auto m = PrincipaleDi(kCf);
    ASSERT_TRUE(m);
    EXPECT_EQ(CampoPrincipale(*m, ImportoHandicap).Numero(), 2500);
    EXPECT_NE(CampoPrincipale(*m, CasellaCaniGuida).Testo(), "S");
}

// The main record's fields past the quadro archive's record length are never stored: a row of
// the batch sees them as a read of the record held gives them, empty, whatever the row before
// wrote there (here a start-up rate, which the library's computation of an "N" prospect is shown).
TEST_F(OneriImportProva, OltreIlRecordDellArchivioLaRigaVedeIlRecordComeLetto) {
    static std::string visto;
    visto.clear();
    auto vuoto = Nuovo(10);
    const ::Field& campo = vuoto->Field("REDRES3STARTUP");
    const size_t inizio = static_cast<size_t>(campo.Start()), lunghezza = static_cast<size_t>(campo.Length());
    ASSERT_GE(inizio, static_cast<size_t>(isam::LunghezzaRecord(
                          ModContr::Stato().DescrittoriCaricati[1]->Handle(vuoto->Layout()->archivio))));
    static size_t posto = 0, misura = 0;
    posto = inizio;
    misura = lunghezza;
    LibreriaOneri doppio = *Libreria(Modello730);
    doppio.WFnSez_Calcola_Oneri = [](char* principale, char*, int, int) {
        visto.assign(principale + posto, misura);
        return 0;
    };
    importazione::InizioDichiarazione();
    auto startup = Prospetto("n", 1);
    startup->Field("REDIMPORTOCUD1").SetValue(100.0);
    startup->Field("RED_RATA_MUL2").SetValue(123.0);
    classe->QuadroE730Hand(*startup);
    SostituisciLibreria(Modello730, &doppio);
    classe->QuadroE730Hand(*Prospetto("N", 1));
    SostituisciLibreria(Modello730, nullptr);
    importazione::FineDichiarazione(true);
    EXPECT_EQ(visto, campo.RawValue());
}

TEST_F(OneriImportProva, ArchivioDelQuadroChiusoNessunRecordPrincipale) {
    ASSERT_EQ(isam::Elimina("/usr/red3/qe"), 0);
    auto cani = Prospetto("T", 1);
    cani->Field("RED_RATA1").SetValue(1000.0);
    classe->CaniGuida730(*cani);
    auto loc = Prospetto("j", 1);
    loc->Field("REDSPESAB_LOCAZ").SetValue(100000.0);
    classe->QuadroE730_AbitazDateLocaz(*loc);
    // The routine still completes the record; nothing reaches a main record.
    EXPECT_EQ(loc->Field("REDRATA_LOCAZ").Numero(), 2500);
    EXPECT_FALSE(std::filesystem::exists(radice / "red3" / "qe.db"));
}

TEST_F(OneriImportProva, IlRecordPrincipaleSecondoIlTipoDiSpesa) {
    // Disability: four times the yearly quarter on the 730.
    auto hand = Prospetto("Q", 1);
    hand->Field("REDIMPORTOHAND").SetValue(2000.0);
    hand->Field("RED_CMBRATEHAND").SetValue(1);
    classe->QuadroE730Hand(*hand);
    auto m = PrincipaleDi(kCf);
    ASSERT_TRUE(m);
    // The disability kind's first amount in the main record (prospect table: flag 57, amount 59).
    EXPECT_EQ(CampoPrincipale(*m, 59).Numero(), 2000);
    EXPECT_EQ(CampoPrincipale(*m, 57).Testo(), "S");

    // Kind "n" adds one row per record, numbered within its key.
    for (int i = 0; i < 2; ++i) {
        auto n = Prospetto("n", 1);
        n->Field("REDIMPORTOCUD1").SetValue(10.0 * (i + 1));
        classe->sbAggiornaFlagManOneri_730(*n);
    }
    auto righe = Righe();
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0]->Field("REDRIGANUM").Intero(), 1);
    EXPECT_EQ(righe[1]->Field("REDRIGANUM").Intero(), 2);
    EXPECT_EQ(righe[1]->Field("REDRIGA_IMPORTO").Numero(), 20);

    // Dwellings let: a second row clears the date and still adds its amounts.
    for (int n = 1; n <= 2; ++n) {
        auto j = Prospetto("j", n);
        j->Field("REDDATCON_LOCAZ").SetValue("20200115");
        j->Field("REDSPESAB_LOCAZ").SetValue(1000.0);
        classe->sbAggiornaFlagManOneri_730(*j);
    }
    m = PrincipaleDi(kCf);
    EXPECT_TRUE(m->Field("REDDATAABIT_LOC").IsEmpty());
    EXPECT_EQ(m->Field("REDSPESABIT_LOC").Numero(), 2000);

    // A check box left "s" by hand is no "S".
    ASSERT_TRUE(m);
    Record& mm = *m;
    mm.Field("REDCHKSSN").SetValue("s");
    sbInizializzaFlag_Oneri(mm, Modello730);
    EXPECT_EQ(mm.Field("REDCHKSSN").Testo(), "N");

    // An empty kind writes no main record (a discarded row).
    m.reset();
    ModContr::Stato().DescrittoriCaricati[1]->Chiudi();
    ASSERT_EQ(isam::Elimina("/usr/red3/qe"), 0);
    CreaArchivio("rd3imp01", 9);
    auto scartato = Nuovo(36);
    classe->sbAggiornaFlagManOneri_730(*scartato);
    EXPECT_FALSE(PrincipaleDi(kCf));
}
