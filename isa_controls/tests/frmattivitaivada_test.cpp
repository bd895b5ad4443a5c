// The VAT carry into a sheet's accounting elements over a demo VAT return of the return year:
// regime "Q" with two activities, another regime with its single set of amounts, the missing VAT
// procedure; a picture of the window into build/artefatti.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>

#include <filesystem>

#include "ambiente_isa.h"
#include "isa_controls/demo_iva.h"
#include "isa_controls/frmattivitaivada.h"
#include "isa_controls/ospite.h"
#include "isa_controls/ucstatoisa.h"
#include "quadro_impresa.h"

using namespace kelelecont23ctl;
using provaisa::Cf;

namespace {

// One quadro VE record. `tipo` pairs it with the activity of the same type, and the initialisers
// follow this order, where ve37 comes after ve39.
struct AmountsVE {
    const char* tipo;
    double ve50, ve26, ve38, ve39, ve37, ve40;
};

class CarryIva : public provaisa::AmbienteIsa {
protected:
    // The declarant's regime in the VAT register, its quadro DA activities and quadro VE amounts.
    void Iva(const std::string& regime, const std::vector<std::pair<std::string, std::string>>& attivita,
             const std::vector<AmountsVE>& ve) {
        // A failed ASSERT in a helper leaves only that helper: the calling test goes on, and its
        // own checks then fail on the incomplete data.
        Registro(regime);
        Pds da, q;
        ASSERT_TRUE(da.Load("IVADAEQU"));
        // The archive is created here; the VE records further down are opened through IVAQUEQT
        // without a creating call of their own.
        ASSERT_TRUE(CreaArchivioProcedura(da, 0));
        ASSERT_GE(da.ApriArchivio(0), 0);
        for (const auto& [tipo, codice] : attivita) {
            auto a = da.Record(0);
            a->Attach(da.Handle(0));
            // Clearing first leaves the fields that are not set here empty.
            a->Clear();
            a->Field("QREGIIVA").SetValue(regime);
            a->Field("QCODFIS").SetValue(Cf);
            a->Field("QLETQUAD").SetValue("DA");
            a->Field("QTIPOREC").SetValue(tipo);
            a->Field("QDAECATT08").SetValue(codice);
            a->Field("QDAETIRE").SetValue("01");
            ASSERT_EQ(a->Save(1), 0);
        }
        ASSERT_TRUE(q.Load("IVAQUEQT"));
        ASSERT_GE(q.ApriArchivio(0), 0);
        for (const auto& v : ve) {
            auto e = q.Record(0);
            e->Attach(q.Handle(0));
            e->Clear();
            e->Field("QREGIIVA").SetValue(regime);
            e->Field("QCODFIS").SetValue(Cf);
            // The quadro letter fills two characters, so "E" carries a blank where "DA" needs
            // none.
            e->Field("QLETQUAD").SetValue("E ");
            e->Field("QTIPOREC").SetValue(v.tipo);
            e->Field("QEVAFE28").SetValue(v.ve50);
            e->Field("QETIVE20").SetValue(v.ve26);
            e->Field("QE38IMPOSTA").SetValue(v.ve38);
            e->Field("QE39IMPOSTA").SetValue(v.ve39);
            e->Field("QE37IMPOSTA").SetValue(v.ve37);
            e->Field("QE40IMPOSTA").SetValue(v.ve40);
            ASSERT_EQ(e->Save(1), 0);
        }
    }
    // The declarant's regime in the VAT register.
    void Registro(const std::string& regime) {
        Pds dic;
        ASSERT_TRUE(dic.Load("IVADIC03"));
        ASSERT_GE(dic.ApriArchivio(0), 0);
        auto r = dic.Record(0);
        r->Attach(dic.Handle(0));
        // The type and tax code go in first so that Reposition can find the declarant's record,
        // which must already be in the register. Only then is the regime changed and the record
        // saved.
        r->Field("FRDTPREC").SetValue("A");
        r->Field("FRDCDFIS").SetValue(Cf);
        ASSERT_EQ(r->Reposition(false), 0);
        r->Field("FRDRGIVA").SetValue(regime);
        ASSERT_EQ(r->Save(1), 0);
    }
    // Reads one amount from the sheet's "EC" record, where the carry writes its results.
    double EC(cSchedaISA& s, const char* campo) { return s.RecordS()->Item("EC").Field(campo).Numero(); }
};

TEST_F(CarryIva, RegimeQAddsTheCheckedActivitiesAndANegativeTotalGivesZero) {
    // VE50 adds up to 100 - 300 = -200, which is carried as 0 and announced by a message. The
    // other totals stay positive: VE39 gives 2 + 4 = 6, VE37 3 + 6 = 9 and VE40 4 + 8 = 12.
    Iva("Q", {{"1", "471110"}, {"2", "452010"}},
        {{"1", 100, 10, 1, 2, 3, 4}, {"2", -300, 20, 2, 4, 6, 8}});
    std::shared_ptr<cSchedaISA> s = Nuova("AG01U", 2);
    // The quadro decides the letter of the target fields: quadro 2 fills those starting with F,
    // quadro 1 in the next test those starting with H.
    ASSERT_EQ(s->QuadroElementiContabili(), "F");
    frmAttivitaIvaDA f;
    ASSERT_FALSE(f.NoIVA());
    f.Init(s);
    EXPECT_EQ(f.Regime(), "Q");
    EXPECT_FALSE(f.NoOpen());
    ASSERT_EQ(f.ListView1()->topLevelItemCount(), 2);
    EXPECT_EQ(f.ListView1()->topLevelItem(0)->text(3), QStringLiteral("Ipermercati"));
    EXPECT_EQ(f.ListView1()->headerItem()->text(5), QStringLiteral("Vol. Affari (VE50)"));
    f.show();
    QApplication::processEvents();
    std::filesystem::create_directories(REDDITI_ARTEFATTI);
    EXPECT_TRUE(f.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/frmattivitaivada.png")));
    // Emptied just before the carry, so the single message counted below can only come from DoOK.
    messaggi_->Pulisci();
    f.DoOK();
    EXPECT_EQ(EC(*s, "F0102301"), 0);
    EXPECT_EQ(EC(*s, "F0102501"), 33);  // (10 + 1) + (20 + 2)
    EXPECT_EQ(EC(*s, "F0102502"), 6);
    EXPECT_EQ(EC(*s, "F0102503"), 9);
    EXPECT_EQ(EC(*s, "F0102701"), 12);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Nel quadro VE dell'IVA il valore di VE50 è negativo, pertanto non verrà effettuato il riporto nei "
              "corrispondenti campi degli ISA.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
}

TEST_F(CarryIva, AnotherRegimeCarriesTheSingleSetAndVE40GoesToH0102601) {
    // No activities are written: outside regime "Q" the list still shows one row, for the single
    // set of amounts.
    Iva("1", {}, {{"A", 500, 50, 5, 6, 7, 40}});
    std::shared_ptr<cSchedaISA> s = Nuova("AK02U", 1, "691201");
    ASSERT_EQ(s->QuadroElementiContabili(), "H");
    // Read before the carry: the test must show that H0102701 stays as it was, whatever the new
    // sheet holds there.
    const double prima = EC(*s, "H0102701");
    frmAttivitaIvaDA f;
    f.Init(s);
    EXPECT_EQ(f.Regime(), "1");
    ASSERT_EQ(f.ListView1()->topLevelItemCount(), 1);
    f.DoOK();
    EXPECT_EQ(EC(*s, "H0102301"), 500);
    // VE26 plus VE38, 50 + 5, as in regime "Q".
    EXPECT_EQ(EC(*s, "H0102501"), 55);
    EXPECT_EQ(EC(*s, "H0102601"), 40);
    EXPECT_EQ(EC(*s, "H0102701"), prima);
}

// The VAT quadri belong to the VAT procedure: reading them where they are missing creates no
// empty archive (which would read as a VAT return) and says that nothing is there to carry.
TEST_F(CarryIva, MissingVatQuadriAreNotCreatedByReadingThem) {
    // Only the register entry is written, without any quadro. The declarant is therefore found and
    // NoIVA stays false, while Init reports through NoOpen that there is nothing to read.
    Registro("1");
    std::shared_ptr<cSchedaISA> s = Nuova("AK02U", 1, "691201");
    messaggi_->Pulisci();
    frmAttivitaIvaDA f;
    ASSERT_FALSE(f.NoIVA());
    f.Init(s);
    EXPECT_TRUE(f.NoOpen());
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "I dati da riportare non sono stati indicati nella dichiarazione IVA (Quadro 'VE').");
    // Checked after Init, since it is the attempt to read that must not leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(radice_ / "iva" / "quadriva.db"));
}

TEST_F(CarryIva, WithoutTheVatProcedureNothingIsRead) {
    // The presence of this marker file, named after the return year, tells the window that the VAT
    // procedure is there. Without it the constructor alone sets NoIVA and shows the message; Init
    // is not needed.
    std::filesystem::remove(radice_ / "iva" / (std::string("ivaok") + rilascio::SiglaAnnoDich));
    messaggi_->Pulisci();
    frmAttivitaIvaDA f;
    EXPECT_TRUE(f.NoIVA());
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Dichiarazione IVA 2023 non trovata");
}

TEST_F(CarryIva, ADeclarantOutsideTheVatRegisterIsSaid) {
    // The sheet belongs to a tax code that has no entry in the register.
    auto s = std::shared_ptr<cSchedaISA>(Nuova("AG01U", 2, "471110", "RSSMRA80A01H501U"));
    messaggi_->Pulisci();
    frmAttivitaIvaDA f;
    f.Init(s);
    // Here the answer comes from Init, which knows the declarant through the sheet, and not from
    // the constructor as in the test before.
    EXPECT_TRUE(f.NoIVA());
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Dichiarante non presente nell'archivio IVA");
}

TEST_F(CarryIva, TheHostCarriesTheDemoVatReturnIntoTheLinkedSheet) {
    std::string err;
    ASSERT_TRUE(PosaIvaQuadriDemo(radice_, &err)) << err;
    // The host gets a single quadro of kind 2, so index 0 names both its status box and the source
    // of the carry.
    cOspiteQuadriImpresa o({{2, RecordQuadroDemo(2, "471110")}});
    o.Inizializza(Cf, nullptr);
    auto s = o.Stato(0)->schedaisa();
    ASSERT_NE(s, nullptr);
    bool vista = false;
    // The callback plays the user's part on the dialog: it unchecks the second activity and
    // confirms. The cast to a reference throws if the host passes some other window.
    EXPECT_TRUE(o.RiportoDaIva(0, [&](QDialog& f) {
        auto& d = dynamic_cast<frmAttivitaIvaDA&>(f);
        vista = d.ListView1()->topLevelItemCount() == 2;
        d.ListView1()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        d.DoOK();
    }));
    // Set inside the callback, so this also fails when the dialog is never offered.
    EXPECT_TRUE(vista);
    EXPECT_EQ(EC(*s, "F0102301"), 182000);  // only the first activity stays checked
    EXPECT_EQ(EC(*s, "F0102501"), 40040);
    // Ends the host only after the last amount has been read from its sheet.
    o.Termina();
}

}  // namespace
