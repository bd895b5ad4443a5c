// The OP main panel in the quadro host: the sections it attaches by subject type, the tabs it
// labels, the patent-box goods scan of quadro RS; and the way the chooser's host reaches it.
#include <QTabBar>

#include "ambiente760.h"
#include "panels/common/supporto/colori.h"
#include "sezioniop.h"
#include "ui/host_ospite.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;

namespace {

using PannelloOP = prova760::Ambiente760;

// Null when the host's panel is of another class; the host itself must not be null.
ucRd6op* PannelloDi(HostQuadro* h) { return dynamic_cast<ucRd6op*>(h->Pannello()); }

// Writes a record of the RS archive (row RS19 "P" or RS21 "Q") for a company.
void ScriviRS(const std::string& cf, char sezione, int layout, const char* campo, int beni) {
    // The layout picks one of the descriptor's records while the handle is that of archive 0 in
    // either case, so an RS19 row (layout 0) and an RS21 row (layout 1) land in the same archive.
    Pds p;
    ASSERT_TRUE(p.Load("rd6quars"));
    auto r = p.Record(layout);
    r->fdArchivio(p.Handle(0));
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(cf);
    r->Field("QQTRSEZ").SetValue(std::string(1, sezione));
    r->Field("QUNUQUA").SetValue(1);
    // Without a field name the row is stored with its goods counts as Clear left them, which gives
    // the scan a row that exists but counts no goods.
    if (campo) r->Field(campo).SetValue(beni);
    ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
}

TEST_F(PannelloOP, ACompanyGetsTheFourSectionsEachTaggedForTheHost) {
    Apri(prova760::CfSocieta);
    HostQuadro* h = ApriOP();
    ASSERT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ucRd6op* p = PannelloDi(h);
    ASSERT_NE(p, nullptr);
    const char* attesi[] = {"Sezione I|Tonnage tax (art. 155 del TUIR)|MUL",
                            "Sezione II|Consolidato (artt. 117 e ss. Del Tuir)|MUL",
                            "Sezione III|Trasparenza fiscale (artt. 115 e 116 del Tuir)|MUL",
                            "Sezione IV|Patent box - Opzione e ruling (rigo OP21)|MUL"};
    // Tab, control and key go in step: index 0 is the first tab and holds "760_OP1", index 3 holds
    // "760_OP4".
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Tag(p->fratab(i)).toStdString(), attesi[i]);
        EXPECT_EQ(p->ucRedQuadriMul1(i)->chiavequadro(), "760_OP" + std::to_string(i + 1));
        EXPECT_TRUE(p->ucRedQuadriMul1(i)->Attaccato());
    }
    EXPECT_EQ(h->SchedeMostrate().size(), 4);
    // The company family's palette (index 3) colours the bar.
    EXPECT_EQ(gIndiceColore, 3);
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    Fotografa("op_principale_C");
    const char* nomi[] = {"op_sezione1_tonnage", "op_sezione2_consolidato", "op_sezione3_trasparenza", "op_sezione4_patentbox"};
    for (int t = 0; t < 4; ++t) {
        h->MostraScheda(t);
        Fotografa(nomi[t]);
    }
}

TEST_F(PannelloOP, ANonCommercialBodyGetsSectionFourOnlyAndItsOwnRsRow) {
    Apri(prova760::CfEnte);
    // The row has to be stored before the quadro opens, because the scan runs during the opening.
    // The flag is then preset to the opposite of the result expected, so a scan that did not run
    // would show.
    ScriviRS(prova760::CfEnte, 'Q', 1, "D6BRS15NUMBENI3", 2);
    bNumeroBeniRSVuoto = true;
    HostQuadro* h = ApriOP("760B_OP");
    ASSERT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ucRd6op* p = PannelloDi(h);
    for (int i = 0; i < 3; ++i) {
        // The detached sections keep their places: their tabs are tagged "NOLOAD" and their keys
        // are empty, so section IV stays at index 3 instead of moving to 0.
        EXPECT_EQ(Tag(p->fratab(i)).toStdString(), "NOLOAD");
        EXPECT_EQ(p->ucRedQuadriMul1(i)->chiavequadro(), "");
        EXPECT_FALSE(p->ucRedQuadriMul1(i)->Attaccato());
    }
    EXPECT_EQ(p->ucRedQuadriMul1(3)->chiavequadro(), "760B_OP4");
    ASSERT_EQ(h->SchedeMostrate().size(), 1);
    EXPECT_EQ(h->SchedeMostrate()[0], 3);
    // The goods count of row RS21 was found.
    EXPECT_FALSE(bNumeroBeniRSVuoto);
    EXPECT_EQ(gIndiceColore, 4);
    Fotografa("op_principale_E");
}

TEST_F(PannelloOP, TheGoodsScanLooksOnlyAtTheDeclarantsOwnRsRows) {
    struct Caso {
        const char* cf;       // whose RS19 record is written (nullptr: none)
        const char* campo;
        bool vuoto;
    };
    const Caso casi[] = {
        {nullptr, nullptr, true},
        {prova760::CfSocieta, "D6RS15NUMBENI2", false},
        {prova760::CfSocieta, nullptr, true},           // a record without goods
        {"02468135799", "D6RS15NUMBENI1", true},        // another company's record
    };
    // The cases share one data root, so the "P" rows of both companies are deleted first;
    // otherwise the 4 goods written by the second case would still be found in the third. The
    // result of Delete is not looked at, since there may be no row to delete.
    for (const auto& c : casi) {
        Pds p;
        ASSERT_TRUE(p.Load("rd6quars"));
        for (const char* chi : {prova760::CfSocieta, "02468135799"}) {
            auto r = RecordDichiarante(p, chi);
            r->Field("QQTRSEZ").SetValue("P");
            r->Field("QUNUQUA").SetValue(1);
            r->Delete();
        }
        if (c.cf) ScriviRS(c.cf, 'P', 0, c.campo, 4);
        Apri(prova760::CfSocieta);
        // Starts from the reverse of the expected value: for the row with 4 goods the flag is true
        // here and must be false after the opening.
        bNumeroBeniRSVuoto = !c.vuoto;
        HostQuadro* h = ApriOP();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(bNumeroBeniRSVuoto, c.vuoto) << (c.cf ? c.cf : "nessuno") << " " << (c.campo ? c.campo : "");
        // The host was opened on a plain pointer to the return, so it is closed and deleted before
        // the next pass calls Apri again.
        h->Chiudi();
        delete h;
    }
}

TEST_F(PannelloOP, TheChoosersHostOpensQuadroOPByItsRegisteredPanel) {
    Apri(prova760::CfSocieta);
    OspiteQuadriMdi ospite(area_, dich_.get());
    EXPECT_EQ(ospite.ClasseQuadro(*dich_->Quadro("760_OP")), ProgIdOP);
    // A section's row opens its quadro's panel; its own sub-panel is its multi-record control's.
    EXPECT_EQ(ospite.ClasseQuadro(*dich_->Quadro("760_OP2")), ProgIdOP);
    EXPECT_EQ(PannelloDelQuadro("760_OP2"), ProgIdOP2);
    EXPECT_EQ(ospite.ClasseQuadro(*dich_->Quadro("760B_OP")), ProgIdOP);
    Variante par;
    const std::int32_t hwnd = ospite.ApriQuadro("760_OP", ProgIdOP, 0, par);
    ASSERT_GT(hwnd, 0);
    ASSERT_NE(ospite.Ultimo(), nullptr);
    EXPECT_NE(dynamic_cast<ucRd6op*>(ospite.Ultimo()->Pannello()), nullptr);
}

TEST_F(PannelloOP, HostingPanelVerbsCommitAndRecordTheExitState) {
    Apri(prova760::CfSocieta);
    HostQuadro* h = ApriOP();
    ASSERT_NE(h, nullptr);
    ucRd6op* p = PannelloDi(h);
    EXPECT_FALSE(p->SomeThingChanged());
    EXPECT_TRUE(p->Execute("checkfields", false));
    // An arbitrary verb is answered True like the known ones. The state stays -1 even after
    // SaveContinue, because this panel has no record of its own; one that has goes to 1 when
    // saved.
    EXPECT_TRUE(p->Execute("Qualsiasi", false));
    EXPECT_TRUE(p->Execute("SaveContinue", false));
    EXPECT_EQ(p->StatoRecord(), -1);
}

}  // namespace
