// The map model: keyed collections of quadri, groups, fields and report rows.
#include <gtest/gtest.h>

#include "base/errore.h"
#include "import/mappa.h"
#include "import/studi.h"
#include "services/messaggi.h"

namespace {

// GoogleTest builds a new fixture object for each test, so the collection starts empty every time.
class MappaModello : public ::testing::Test {
protected:
    void SetUp() override { messaggi = suite::InstallaCopioneMessaggi(); }
    void TearDown() override { suite::InstallaServizioMessaggi(nullptr); }
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi;
    // Shared ownership is needed because Add receives the collection itself, to which the new
    // element keeps a back-reference.
    std::shared_ptr<cGestCollections> col = std::make_shared<cGestCollections>();
};

TEST_F(MappaModello, EachKindStoresItsDescription) {
    // The meaning of the fifth argument depends on the kind: unused for a quadro, the name for a
    // group, the owning group for a field, and the write flag for a report.
    auto q = std::dynamic_pointer_cast<cQuadro>(col->Add(TipoQuadro, "RN", "QUADRO RN", col, "ignorata"));
    auto g = std::dynamic_pointer_cast<cGruppo>(col->Add(TipoGruppo, "RN12", "ARCHIVIO x", col, "RN12"));
    auto c = std::dynamic_pointer_cast<cCampo>(col->Add(TipoCampo, "RN001001", "RN001001;1;X;0", col, "RN12"));
    auto r1 = std::dynamic_pointer_cast<cReport>(col->Add(TipoReport, "R1", "riga", col, "WRITE"));
    // The write word is compared with its case, so "write" leaves ifWrite false.
    auto r2 = std::dynamic_pointer_cast<cReport>(col->Add(TipoReport, "R2", "riga", col, "write"));
    ASSERT_TRUE(q && g && c && r1 && r2);
    EXPECT_EQ(q->NomeQuadro(), "RN");
    EXPECT_EQ(q->Key, "RN");
    EXPECT_EQ(g->NomeGruppo, "RN12");
    // The quadro is the group name without its digits: RN12 gives RN. A field derives it in the
    // same way from its owning group.
    EXPECT_EQ(g->QuadroAppartenenza(), "RN");
    EXPECT_FALSE(g->Trovato);
    EXPECT_FALSE(g->AlmenoUnCampo);
    EXPECT_EQ(c->GruppoAppartenenza, "RN12");
    EXPECT_EQ(c->QuadroAppartenenza(), "RN");
    EXPECT_EQ(c->RigaLst, "RN001001;1;X;0");
    EXPECT_TRUE(r1->ifWrite);
    EXPECT_FALSE(r2->ifWrite);
    EXPECT_EQ(c->cGestCollections(), col);
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(MappaModello, TheQuadroNameKeepsASecondBlank) {
    // The name is what follows the word QUADRO and one blank, so a second blank becomes part of
    // it. The key is passed separately and does not change.
    auto q = std::dynamic_pointer_cast<cQuadro>(col->Add(TipoQuadro, "RN", "QUADRO  RN", col));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->NomeQuadro(), " RN");
}

TEST_F(MappaModello, ADuplicateKeyAddsNothingAndIsShownOnlyWhenAsked) {
    auto primo = col->Add(TipoCampo, "RN001001", "prima", col, "RN1");
    // Keys are compared without regard to case, so this is a duplicate; without the last argument
    // the refusal is silent.
    EXPECT_EQ(col->Add(TipoCampo, "rn001001", "seconda", col, "RN1"), nullptr);
    EXPECT_TRUE(messaggi->Mostrati().empty());
    EXPECT_EQ(col->Add(TipoCampo, "RN001001", "terza", col, "RN1", "", "", true), nullptr);
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].testo,
              "Prima di inserire i dati di un nuovo elemento modificare quelli del precedente: RN001001");
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "Controllo file Telematico");
    EXPECT_EQ(messaggi->Mostrati()[0].icona, suite::Icona::Esclamazione);
    EXPECT_EQ(col->Item("RN001001"), primo);
    EXPECT_EQ(col->Item("RN001001")->RigaLst, "prima");
}

TEST_F(MappaModello, MissingDescriptionsAndUnknownKindsAreRefusedWithTheirMessage) {
    struct Caso {
        int tipo;
        const char* testo;
        const char* titolo;
    };
    // An empty fifth argument is refused for these three kinds. A quadro needs none, which is why
    // it is not in the table.
    const Caso casi[] = {
        {TipoGruppo, "Inserire la descrizione per il gruppo: K", "Attenzione"},
        {TipoReport, "Inserire la descrizione per il gruppo: K", "Attenzione"},
        {TipoCampo, "Inserire il gruppo di appartenenza per il campo: K", "Attenzione"},
        {7, "Tipo non valido!", "Attenzione!"},
    };
    for (const auto& c : casi) {
        messaggi->Pulisci();
        EXPECT_EQ(col->Add(c.tipo, "K", "riga", col, ""), nullptr);
        ASSERT_EQ(messaggi->Mostrati().size(), 1u);
        EXPECT_EQ(messaggi->Mostrati()[0].testo, c.testo);
        EXPECT_EQ(messaggi->Mostrati()[0].titolo, c.titolo);
    }
    EXPECT_EQ(col->Count(), 0);
}

TEST_F(MappaModello, ItemsByKeyOrPositionAndInsertionBeforeOrAfter) {
    col->Add(TipoQuadro, "B", "", col);
    col->Add(TipoQuadro, "D", "", col);
    // The sixth argument names the element to insert before, the seventh the one to insert after.
    // B and D thus become A, B, D and then A, B, C, D.
    col->Add(TipoQuadro, "A", "", col, "", "B");
    col->Add(TipoQuadro, "C", "", col, "", "", "B");
    std::string ordine;
    for (const auto& e : *col) ordine += e->Key;
    EXPECT_EQ(ordine, "ABCD");
    // Positions start at 1. The L suffix selects the lookup by position instead of by key.
    EXPECT_EQ(col->Item(3L)->Key, "C");
    EXPECT_EQ(col->Item(9L), nullptr);
    EXPECT_EQ(col->Item("zz"), nullptr);
    EXPECT_TRUE(col->Remove(1L));
    // Position 1 held A, so the key is already gone and the second removal reports false.
    EXPECT_FALSE(col->Remove("A"));
    EXPECT_EQ(col->Count(), 3);
}

TEST_F(MappaModello, AnElementWithoutItsCollectionGetsAnEmptyOne) {
    cCampo solo;
    auto propria = solo.cGestCollections();
    ASSERT_NE(propria, nullptr);
    EXPECT_EQ(propria->Count(), 0);
    // The empty collection is created once and kept; a second call must not make another.
    EXPECT_EQ(solo.cGestCollections(), propria);
    // The back-reference does not keep the collection alive.
    auto e = col->Add(TipoQuadro, "RN", "", col);
    std::weak_ptr<cGestCollections> debole = col;
    // This drops the last strong reference. If the element e held one too, the weak pointer below
    // would not expire.
    col.reset();
    EXPECT_TRUE(debole.expired());
    ASSERT_NE(e->cGestCollections(), nullptr);
    EXPECT_EQ(e->cGestCollections()->Count(), 0);
}

TEST(ChiaviCollezioni, CP1252LettersCompareWithoutCase) {
    auto s = std::make_shared<cStudi>();
    s->Add("CAFF\xC8", s);  // "CAFFÈ" in CP1252
    EXPECT_NE(s->Item("caff\xE8"), nullptr);
    // A duplicate throws here, unlike in cGestCollections, where Add returns null.
    EXPECT_THROW(s->Add("caff\xE8", s), Errore);
    EXPECT_EQ(s->Count(), 1);
}

}  // namespace
