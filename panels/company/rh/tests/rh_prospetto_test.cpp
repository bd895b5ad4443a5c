// The prior-period losses prospect on an RH record: the manual-entry switch and which inputs it
// opens, the field rule of the check, "Annulla" and Esc restoring the whole buffer, Enter never
// pressing "OK"; the prospect opened from the RH main panel's button.
#include <QApplication>
#include <QTimer>

#include "ambiente_rh.h"
#include "ui/kelspread.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Spunta;
using prova760::Tasto;

namespace {

class ProspettoPerdite : public provarh::AmbienteRH {
protected:
    // The prospect on `r`, loaded and shown.
    static void Mostra(frmPePeImNoCo& d, const std::shared_ptr<::Record>& r) {
        d.Record(r);
        d.Carica();
        d.show();
        QApplication::processEvents();
    }
    // An RH record with the prospect's flag empty and one input of the previous return filled.
    std::shared_ptr<::Record> RecordRH() {
        pds_ = std::make_unique<Pds>();
        EXPECT_TRUE(pds_->Load("rd6quarh"));
        auto r = pds_->Record(0);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf_);
        r->Field("Q1HTRSEZ").SetValue("2");
        r->Field("QQTRRH6EXT").SetValue("B");
        r->Field("Q1HPERCONSEMP").SetValue(100);
        r->Field("QH1INSMANPRO").SetRawValue(" ");
        r->setChanged(false);
        return r;
    }
    static bool Aperto(KelSpread* g, const char* macro) { return g->Field(macro)->Enabled(); }
    std::unique_ptr<Pds> pds_;
};

const char* const kPerdite[] = {"Q1HPEREPEIMPD", "Q1HPERLIMPRES", "Q1HPEREQUAPE",
                                "Q1HPEREQUIPE", "Q1HPERILTPRPE", "Q1HPERILTTOT"};

TEST_F(ProspettoPerdite, CalcoliManualiApronoLeSeiPerditeEAnnullaRipristinaIlRecord) {
    auto r = RecordRH();
    const std::string iniziale = r->buffer();
    frmPePeImNoCo d;
    Mostra(d, r);
    ucPePeImNoCo* c = d.myCtl();
    ASSERT_NE(c, nullptr);
    KelSpread* g = c->KelSpread();
    // The flag empty: "N" while the dialog is open, the check off, only the previous return open.
    EXPECT_EQ(r->Field("QH1INSMANPRO").Testo(), "N");
    EXPECT_FALSE(c->KelCheck()->Value());
    EXPECT_TRUE(Aperto(g, "Q1HPERCONSEMP"));
    EXPECT_TRUE(Aperto(g, "Q1HPERILTPRPEO"));
    for (const char* m : kPerdite) EXPECT_FALSE(Aperto(g, m)) << m;
    EXPECT_EQ(g->Field("Q1HPERCONSEMPUT")->KelControlName().toStdString(), "KelDisplay");
    EXPECT_EQ(g->Field("Q1HRHPERC2")->KelControlName().toStdString(), "KelDisplay");
    EXPECT_FALSE(d.property(ProprietaSfondo).isNull());
    d.grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + "/rh_prospetto_perdite.png"));

    // The rule of the check (case 10501) changes a field outside the prospect as well.
    std::string riscritto = r->buffer();
    {
        auto copia = pds_->Record(0);
        copia->setBuffer(riscritto);
        copia->Field("QH1INSMANPRO").SetValue("S");
        copia->Field("Q1HAMPER").SetValue(999);
        riscritto = copia->buffer();
    }
    kelrd6man03::Registro().Programma("fnDopoCaseW32", 10501, outside::Risposta{0, riscritto});
    Spunta(c->KelCheck(), true);
    const auto regole = kelrd6man03::Registro().Chiamate("fnDopoCaseW32");
    ASSERT_EQ(regole.size(), 1u);
    EXPECT_EQ(regole[0].interi.back(), 10501);
    EXPECT_EQ(regole[0].interi[0], r->Field("QH1INSMANPRO").Start());
    EXPECT_EQ(r->Field("Q1HAMPER").Intero(), 999);
    for (const char* m : kPerdite) EXPECT_TRUE(Aperto(g, m)) << m;
    EXPECT_EQ(g->Field("Q1HPERCONSEMPUT")->KelControlName().toStdString(), "KelDisplay");
    d.grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + "/rh_prospetto_perdite_manuali.png"));

    // Enter moves on and never presses "OK".
    Tasto(&d, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), 0);

    d.cmdAnnulla()->click();
    QApplication::processEvents();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(r->buffer(), iniziale);
    EXPECT_TRUE(d.property(ProprietaSfondo).isNull());
    EXPECT_EQ(d.myCtl(), nullptr);
}

TEST_F(ProspettoPerdite, EscComeAnnullaOkTieneLeModifiche) {
    auto r = RecordRH();
    const std::string iniziale = r->buffer();
    {
        frmPePeImNoCo d;
        Mostra(d, r);
        Spunta(d.myCtl()->KelCheck(), true);
        EXPECT_EQ(r->Field("QH1INSMANPRO").Testo(), "S");
        Tasto(d.myCtl()->KelCheck()->Box(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(r->buffer(), iniziale);
    }
    frmPePeImNoCo d;
    Mostra(d, r);
    Spunta(d.myCtl()->KelCheck(), true);
    d.cmdOk()->click();
    EXPECT_EQ(r->Field("QH1INSMANPRO").Testo(), "S");
}

TEST_F(ProspettoPerdite, DalPulsanteDelQuadroRHEPoiLaRegolaDeiCalcoliManuali) {
    HostQuadro* h = ApriRH();
    ucRd6qh03b* p = PannelloDi(h);
    ASSERT_NE(p, nullptr);
    h->Schede()->setCurrentIndex(2);
    kelrd6man03::Registro().PulisciChiamate();
    bool visto = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<frmPePeImNoCo*>(w); d && d->isVisible()) {
                visto = d->myCtl() && d->myCtl()->Record() == p->RecordPannello();
                Spunta(d->myCtl()->KelCheck(), true);
                d->cmdOk()->click();
            }
    });
    p->cmdProsPer()->click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(p->RecordPannello()->Field("QH1INSMANPRO").Testo(), "S");
    // The prospect's rule, then the panel's own rule for Q1CALMAN.
    const auto regole = kelrd6man03::Registro().Chiamate("fnDopoCaseW32");
    ASSERT_EQ(regole.size(), 2u);
    EXPECT_EQ(regole[1].interi.back(), 10501);
    EXPECT_EQ(regole[1].interi[0], p->RecordPannello()->Field("Q1CALMAN").Start());
}

}  // namespace
