// The archives of a quadro as the return object hands them out: positioning on the declarant,
// statuses, new records, linked records of the double buffer, the frontispiece.
#include <gtest/gtest.h>

#include "dichiarazione_fixture.h"
#include "isam/isam.h"
#include "ret/archivi_quadro.h"

namespace {

constexpr const char* kCF = "SCTSRL80A01H501X";

class ArchiviQuadroProva : public RadiceDemo {
protected:
    void SetUp() override {
        RadiceDemo::SetUp();
        Pds a;
        ASSERT_TRUE(a.Load("RD6ANAG6"));
        ASSERT_GT(a.ApriArchivio(0), 0);
        auto r = a.Record(0);
        r->Field("D6TR").SetValue("A");
        r->Field("D6COFI").SetValue(kCF);
        r->Field("D6CODICE").SetValue(3);
        r->Field("D6TIPOTRASP").SetValue("X");
        ASSERT_EQ(r->Save(1), 0);
    }
    void Apri(Dichiarazione& d) {
        d.NomeFile("760.dic");
        ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
        ASSERT_TRUE(d.ApriDichiarante(kCF));
    }
    // A new record of 760_RN1's own archive, current, with the declarant's key and the quadro's
    // fixed bytes, written as module 1 with `calcolo` as its manual-computation flag ("": none).
    static void ScriviNuovoRN(ArchivioQuadro& a, const char* calcolo) {
        EXPECT_EQ(a.Stato(), ArchivioQuadro::StatoCorrente);
        EXPECT_EQ(a.Campo("R6COFI").Testo(), kCF);
        EXPECT_EQ(a.Campo("R6TRSEZ").Testo(), "1");
        a.Campo("R6NUQUA").SetValue(1);
        if (*calcolo) a.Campo("R6CALCMAN").SetValue(calcolo);
        ASSERT_TRUE(a.Scrivi());
    }
};

TEST_F(ArchiviQuadroProva, ANewRecordIsWrittenAndSeenByAnotherReturnObject) {
    Dichiarazione d, altra;
    Apri(d);
    Apri(altra);
    ArchivioQuadro* a = d.Quadro("760_RN1")->Archivi().Item(0);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->Apri(3, 1, 1, 1));
    EXPECT_EQ(a->Stato(), ArchivioQuadro::StatoNessuno);
    a->NuovoRecord();
    ASSERT_NO_FATAL_FAILURE(ScriviNuovoRN(*a, "S"));

    ArchivioQuadro* b = altra.Quadro("760_RN1")->Archivi().Item(0);
    ASSERT_TRUE(b->Apri(1, 1, 0, 1));
    ASSERT_EQ(b->Stato(), ArchivioQuadro::StatoCorrente);
    EXPECT_EQ(b->Campo("R6CALCMAN").Testo(), "S");
    a->Campo("R6CALCMAN").SetValue("N");
    ASSERT_TRUE(a->Scrivi());
    ASSERT_TRUE(b->Apri(1, 1, 0, 1));
    EXPECT_EQ(b->Campo("R6CALCMAN").Testo(), "N");
    // Handing over copies the image and keeps the destination's own fields.
    Record r;
    r.Fields().Add("X", TipoTesto, 26, 1, 1, 0);
    b->ConsegnaRecord(r);
    EXPECT_EQ(r.buffer(), b->Record()->buffer());
    EXPECT_FALSE(b->Scrivi());  // opened for reading
}

TEST_F(ArchiviQuadroProva, LinkedRecordsListEntriesAndTheClosedReturn) {
    Dichiarazione d;
    Apri(d);
    ArchivioQuadro* a = d.Quadro("760_TN1")->Archivi().Item(0);
    ASSERT_NE(a->Collegati(), nullptr);
    ArchivioQuadro* c = a->Collegati()->Item(4);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->InizioCollegato(), 2048);
    EXPECT_EQ(a->Collegati()->Item(2), nullptr);
    EXPECT_EQ(a->NomeFile(), "/usr/red6/qtn");
    EXPECT_EQ(a->NumeroLayout(), 10);
    ASSERT_TRUE(c->Apri(3, 1, 1, 1));
    c->NuovoRecord();
    EXPECT_EQ(c->Campo("R6TRSEZ_2").Testo(), "8");
    // Entries the list does not name, and a quadro without a list (its own record is entry 0).
    EXPECT_EQ(d.Quadro("760_TN2")->Archivi().Item(3), nullptr);
    EXPECT_NE(d.Quadro("760_RT1")->Archivi().Item(0), nullptr);
    d.DichiarazioneChiusa(true);
    ASSERT_TRUE(a->Apri(3, 1, 1, 1));
    EXPECT_EQ(a->Stato(), ArchivioQuadro::StatoChiusa);
}

TEST_F(ArchiviQuadroProva, ANewRecordOpeningMakesAMissingArchiveAndReadsNothingStored) {
    Dichiarazione d;
    Apri(d);
    ArchivioQuadro* a = d.Quadro("760_RN1")->Archivi().Item(0);
    ASSERT_NE(a, nullptr);
    const int prima = RED_isamoo(a->NomeFile().c_str(), "r", "m");
    const int errore = get_iserrno();
    if (prima > 0) isamcl(prima);
    ASSERT_LT(prima, 0);
    ASSERT_EQ(errore, isam::ArchivioMancante);  // the laid root has none yet

    ASSERT_TRUE(a->ApriNuovo());
    ASSERT_NO_FATAL_FAILURE(ScriviNuovoRN(*a, "S"));
    // Opened again, the record is a blank one, not the stored one; its write replaces that.
    ASSERT_TRUE(a->ApriNuovo());
    EXPECT_EQ(a->Campo("R6CALCMAN").Testo(), "");
    ASSERT_NO_FATAL_FAILURE(ScriviNuovoRN(*a, ""));
    ASSERT_TRUE(a->Apri(1, 1, 0, 1));
    ASSERT_EQ(a->Stato(), ArchivioQuadro::StatoCorrente);
    EXPECT_EQ(a->Campo("R6CALCMAN").Testo(), "");

    d.DichiarazioneChiusa(true);
    ASSERT_TRUE(a->ApriNuovo());
    EXPECT_EQ(a->Stato(), ArchivioQuadro::StatoChiusa);
    d.Chiudi();
    EXPECT_FALSE(a->ApriNuovo());  // no declarant open
}

TEST_F(ArchiviQuadroProva, TheFrontispieceIsTheDeclarantsGeneralRecord) {
    Dichiarazione d;
    Apri(d);
    DescrittoreQuadro* f = d.Frontespizio();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Chiave(), "760_FD");
    ArchivioQuadro* a = f->Archivi().Item(0);
    ASSERT_TRUE(a->Apri(1, 1, 0, 1));
    ASSERT_EQ(a->Stato(), ArchivioQuadro::StatoCorrente);
    EXPECT_EQ(a->Campo("D6TIPOTRASP").Testo(), "X");
    d.Chiudi();
    EXPECT_FALSE(a->Apri(1, 1, 0, 1));  // no declarant open
}

}  // namespace
