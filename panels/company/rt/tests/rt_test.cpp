// Quadro RT of the company return in the quadro host, on the demo non-resident company: the main
// panel's two-record working buffer, its library calls and layout by application, the mended
// save and read steps, the deletion step; the revalued-shareholdings sub-panel with its
// instalments, F24 totals, prospect record, delegation and carry-over; "Prospetto rate".
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "ambiente_rt.h"
#include "isam/isam.h"
#include "outside/KelRd6Man02W32/kelrd6man02.h"
#include "outside/KelRd6Mul02W32/kelrd6mul02.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"
#include "panels/common/redditi.h"
#include "panels/company/rt/pannellirt.h"
#include "ret/childapp.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"
#include "ui/kelspread.h"
#include "ui/scroller.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;

namespace {

using prova_rt::CfNonResidente;

class QuadroRT : public prova_rt::AmbienteRT {
protected:
    static ucRedqrt01* SottoDi(ucRedqrt02* p) { return SottoPannelloDi<ucRedqrt01>(p, 0); }
    // The quadro opened on the non-resident's return: its host, main panel and revalued-shareholdings
    // sub-panel (nullptr where one is missing).
    struct AperturaRT {
        HostQuadro* host;
        ucRedqrt02* pannello;
        ucRedqrt01* sotto;
    };
    AperturaRT ApriSottoRT() {
        Apri(CfNonResidente);
        HostQuadro* h = ApriRT();
        ucRedqrt02* p = PannelloDi(h);
        return {h, p, SottoDi(p)};
    }
    int ContaElementi(const char* adeg = nullptr) {
        Pds p;
        if (!p.Load("rd6qrt1")) return -1;
        auto r = p.Record(0);
        r->fdArchivio(p.Handle(0));
        r->Clear();
        r->Field("QT1TR").SetValue("A");
        r->Field("QT1CODFIS").SetValue(cf_);
        r->Field("QT1TRSEZ").SetValue("2");
        int n = 0;
        for (int s = r->Requery(); s == 0 && !r->Eof() && r->Field("QT1TRSEZ").Testo() == "2" && r->Field("QT1CODFIS").Testo() == cf_;
             s = r->MoveNext())
            if (!adeg || r->Field("QTADEG").Testo() == adeg) ++n;
        return n;
    }
};

// ---- main panel ------------------------------------------------------------------------------------------

TEST_F(QuadroRT, SezioneIDigitataPassaAllaLibreriaESalvaIDueRecord) {
    Apri(CfNonResidente);
    HostQuadro* h = ApriRT();
    ucRedqrt02* p = PannelloDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->StatoRecord(), 1);
    auto rec = p->Record();
    ASSERT_EQ(rec->buffer().size(), 4096u);
    EXPECT_EQ(rec->Field("QTRT1").Numero(), 25000.0);
    EXPECT_EQ(rec->Field("QTRT21").Numero(), 3000.0);  // the section "4" half
    auto& lib = kelrd6man02::Registro();
    ASSERT_EQ(lib.Chiamate("sbChiamateW32").size(), 1u);
    EXPECT_EQ(lib.Chiamate("sbChiamateW32")[0].buffer[0].size(), 4096u);
    EXPECT_EQ(lib.Chiamate("sbChiamateW32")[0].interi, (std::vector<int32_t>{1}));
    EXPECT_EQ(lib.Chiamate("InizializzaValoriRTW32").size(), 1u);

    // The library's answer to RT1: RT2 column 3 follows.
    std::string risposta = rec->buffer();
    {
        Pds d;
        ASSERT_TRUE(d.Load("rd6quart"));
        auto s = d.Record(0);
        s->setBuffer(risposta);
        s->Field("QTRT1").SetValue(10000.0);
        s->Field("QTRT2").SetValue(7777.0);
        risposta = s->buffer();
    }
    lib.Programma("fnDopoCaseW32", 12045, outside::Risposta{0, risposta});
    auto* rt1 = dynamic_cast<KelInput*>(p->ControlloDi("QTRT1"));
    ASSERT_NE(rt1, nullptr);
    Digita(rt1, QStringLiteral("10.000"));
    const auto dopo = lib.Chiamate("fnDopoCaseW32");
    ASSERT_EQ(dopo.size(), 1u);
    EXPECT_EQ(dopo[0].buffer[0].size(), 4096u);
    EXPECT_EQ(dopo[0].interi, (std::vector<int32_t>{rec->Field("QTRT1").Start(), 12045}));
    EXPECT_EQ(rec->Field("QTRT2").Numero(), 7777.0);
    EXPECT_EQ(dynamic_cast<KelInput*>(p->ControlloDi("QTRT2"))->KelValue(), QStringLiteral("7.777"));
    EXPECT_TRUE(p->SomeThingChanged());
    for (int f : {0, 1, 2, 4, 5, 6}) {
        MostraFrame(h, f);
        Fotografa("rt_principale_frame" + std::to_string(f));
    }

    // Save: the section "1" and "4" records.
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_FALSE(p->SomeThingChanged());
    auto s1 = Leggi("rd6quart", 0, "1", 1);
    auto s4 = Leggi("rd6quart", 3, "4", 1);
    ASSERT_TRUE(s1 && s4);
    EXPECT_EQ(s1->Field("QTRT1").Numero(), 10000.0);
    EXPECT_EQ(s1->Field("QTRT2").Numero(), 7777.0);
    EXPECT_EQ(s4->Field("QTRT21").Numero(), 3000.0);
    ASSERT_EQ(lib.Chiamate("WsbAggiornaFlag760Man02").size(), 1u);
    EXPECT_EQ(lib.Chiamate("WsbAggiornaFlag760Man02")[0].testi, (std::vector<std::string>{"760_RT"}));

    // Closed and opened again, the values stand.
    ASSERT_TRUE(h->Chiudi());
    QApplication::processEvents();
    p = PannelloDi(ApriRT());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Record()->Field("QTRT1").Numero(), 10000.0);
    EXPECT_EQ(p->Record()->Field("QTRT2").Numero(), 7777.0);
    EXPECT_EQ(p->Record()->Field("QTRT21").Numero(), 3000.0);
}

TEST_F(QuadroRT, SenzaEnteNonResidenteIlQuadroNonSiApre) {
    // The demo company carries the flag for its quadro RH: take it away.
    ASSERT_NO_FATAL_FAILURE(ScriviEnteNonResidente(""));
    Apri(prova760::CfSocieta);
    EXPECT_EQ(ApriRT(), nullptr);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, MessaggioRTNonResidente);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
    // The other returns have no such flag: the check belongs to the company return only.
    for (const char* app : {"740", "750"}) {
        SetKelActiveApplication(app);
        ucRedqrt02 p;
        p.Dichiarazione(dich_.get());
        EXPECT_TRUE(p.EnterUSC()) << app;
    }
}

TEST_F(QuadroRT, LayoutPerApplicazione) {
    struct Caso {
        const char* app;
        bool noload;
        const char* testo;
        const char* riga4;
        int lunghezza;
    };
    const Caso casi[] = {
        {"740", true, "Rigo RX20 col. 5 Mod. Redditi ", "RT94 SEZ. III", 9},
        {"750", false, "Rigo RX1 col. 5 Mod. Redditi ", "RT95", 9},
        {"760", false, "Rigo RX36 col. 5 Mod. Redditi ", "RT95", 11},
    };
    for (const auto& c : casi) {
        SetKelActiveApplication(c.app);
        Apri(CfNonResidente);
        HostQuadro* h = ApriRT();
        ucRedqrt02* p = PannelloDi(h);
        ASSERT_NE(p, nullptr) << c.app << ::testing::PrintToString(messaggi_->Testi());
        const std::string y = std::to_string(fnAnnoStudio(dich_.get()));
        EXPECT_EQ(p->lblText2()->text().toStdString(), c.testo + y) << c.app;
        EXPECT_EQ(Tag(p->fratab(2)) == QLatin1String("NOLOAD"), c.noload) << c.app;
        EXPECT_EQ(Tag(p->fratab(8)) == QLatin1String("NOLOAD"), c.noload) << c.app;
        EXPECT_EQ(p->SectionTitler1(2)->Caption().isEmpty(), c.noload) << c.app;
        EXPECT_EQ(p->ucRedQuadriMul1(2)->chiavequadro().empty(), c.noload) << c.app;
        EXPECT_EQ(p->KelSpread(0)->FieldFromCoords(4, 1)->KelControlProperty(QStringLiteral("Text")).toString().toStdString(),
                  c.riga4)
            << c.app;
        EXPECT_EQ(p->KelSpread(0)->KelGrid().RowHeight(3) == 0, c.noload) << c.app;
        EXPECT_EQ(p->ControlloDi("QTRT1")->property("KelLenL").toInt(), c.lunghezza) << c.app;
        // The hosts' keys: the group key and the design key's last digit.
        EXPECT_EQ(p->ucRedQuadriMul1(0)->chiavequadro(), "760_RT1") << c.app;
        if (std::string(c.app) == "760") {
            EXPECT_EQ(p->ucRedQuadriMul1(1)->chiavequadro(), "760_RT4");
            EXPECT_TRUE(p->EtichettaColonna("RT32", 1)->text().isEmpty());
            EXPECT_EQ(p->cmdProspetti(0)->toolTip(), QStringLiteral("RT4 - Eccedenza minusvalenze anni precedenti"));
            Fotografa("rt_principale_760");
        }
        if (std::string(c.app) == "740") Fotografa("rt_principale_740");
        ASSERT_TRUE(h->Chiudi());
        QApplication::processEvents();
    }
}

TEST_F(QuadroRT, RisposteDiAbilitazioneEDopoCampo) {
    Apri(CfNonResidente);
    ucRedqrt02* p = PannelloDi(ApriRT());
    ASSERT_NE(p, nullptr);
    auto& lib = kelrd6man02::Registro();
    auto* c = p->ControlloDi("QTRT1");
    // Enable: 0 open, 1 and 2 closed.
    for (const auto& [risposta, aperto] : std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, false}, {0, true}}) {
        lib.Programma("fnAbilitaDisabilitaCampoW32", 12045, risposta);
        p->sbAbilitaCampi();
        EXPECT_EQ(c->isEnabled(), aperto) << risposta;
    }
    // After-field: 1 answers True and skips the follow-ups; 2 runs them.
    for (const auto& [risposta, vero] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {0, false}}) {
        lib.Programma("fnDopoCaseW32", 12045, risposta);
        const std::size_t prima = lib.Chiamate("fnAbilitaDisabilitaCampoW32").size();
        EXPECT_EQ(p->fnDopoCampo("QTRT1", 12045), vero) << risposta;
        EXPECT_EQ(lib.Chiamate("fnAbilitaDisabilitaCampoW32").size() > prima, !vero) << risposta;
    }
    // A missing export fails the field step with its error, shown by the control's boundary.
    lib.Manca("fnDopoCaseW32");
    messaggi_->Pulisci();
    Digita(dynamic_cast<KelInput*>(c), QStringLiteral("5"));
    ASSERT_FALSE(messaggi_->Testi().empty());
    EXPECT_EQ(messaggi_->Testi().back().rfind("Errore: 453 - ", 0), 0u) << messaggi_->Testi().back();
    // "CHECKFIELDS" visits the frames 0-7 that are loaded, with -1.
    lib.PulisciChiamate();
    EXPECT_TRUE(p->Execute("checkfields", false));
    std::vector<int32_t> sezioni;
    for (const auto& k : lib.Chiamate("ControlliPrimaF10W32")) {
        EXPECT_EQ(k.interi[0], -1);
        sezioni.push_back(k.interi[1]);
    }
    EXPECT_EQ(sezioni, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(QuadroRT, SezioneQuattroMancanteTieneLaSezioneUno) {
    Apri(CfNonResidente);
    auto s4 = Leggi("rd6quart", 3, "4", 1);
    ASSERT_TRUE(s4);
    ASSERT_EQ(s4->Delete(), 0);
    ucRedqrt02* p = PannelloDi(ApriRT());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->Record()->Field("QTRT1").Numero(), 25000.0);
    EXPECT_EQ(p->Record()->Field("QTRT21").Numero(), 0.0);
    EXPECT_EQ(p->Record()->buffer().substr(2048, 18), "A" + std::string(CfNonResidente) + "     4");
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false));
    EXPECT_TRUE(Leggi("rd6quart", 3, "4", 1));
}

TEST_F(QuadroRT, SecondaScritturaFallitaRestaDaSalvare) {
    Apri(CfNonResidente);
    HostQuadro* h = ApriRT();
    ucRedqrt02* p = PannelloDi(h);
    ASSERT_NE(p, nullptr);
    Digita(dynamic_cast<KelInput*>(p->ControlloDi("QTRT1")), QStringLiteral("12.000"));
    ASSERT_TRUE(p->SomeThingChanged());
    // The first write goes through a handle of its own; the archive's handle of the panel is
    // closed, so the section "4" write fails.
    const int h0 = p->Record()->fdArchivio();
    FileIsam altro;
    ASSERT_TRUE(altro.Open("/usr/red6/qrob", 3, 1));
    p->Record()->fdArchivio(altro.Handle());
    isamcl(h0);
    messaggi_->Pulisci();
    EXPECT_FALSE(p->Execute("SAVECONTINUE", false));
    ASSERT_FALSE(messaggi_->Testi().empty());
    EXPECT_EQ(messaggi_->Testi().back().rfind("SCRITTURA 2:", 0), 0u) << messaggi_->Testi().back();
    EXPECT_TRUE(p->SomeThingChanged());
    EXPECT_TRUE(kelrd6man02::Registro().Chiamate("WsbAggiornaFlag760Man02").empty());
    auto s1 = Leggi("rd6quart", 0, "1", 1);
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->Field("QTRT1").Numero(), 12000.0);
    // Leaving the quadro still asks to save.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    EXPECT_TRUE(h->Chiudi());
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, DomandaSalvataggio);
}

TEST_F(QuadroRT, NuovoElementoNumeratoEQuadroStampatoSpento) {
    auto [h, p, s] = ApriSottoRT();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->KelCheck(0)->isEnabled());
    ASSERT_TRUE(p->ucRedQuadriMul1(0)->Nuovo());
    EXPECT_EQ(s->StatoRecord(), 0);
    EXPECT_EQ(s->RecordElemento()->Field("QT1NUMELE").Intero(), 2);
    EXPECT_EQ(s->RecordElemento()->Field("QT1TRIBUTO2").Testo(), "8057");
    EXPECT_FALSE(s->KelCheck(0)->isEnabled());
    // The new element counts with the stored one in the totals.
    auto r = s->RecordElemento();
    r->Field("QT1_X04_Y01").SetValue("X");
    r->Field("QT1_X08_Y01").SetValue(100.0);
    r->Field("QT1_X09_Y01").SetValue("2");
    r->Field("QT1_X10_Y01").SetValue("1");
    s->fnCalcolaTotaliF24(true);
    EXPECT_NEAR(r->Field("QT1TOTRATA1").Numero(), 2666.67 + 50.0, 0.001);
    EXPECT_NEAR(r->Field("QT1TOTRATA2").Numero(), 2746.67 + 51.5, 0.001);
}

TEST_F(QuadroRT, CancellazioneTogliLaSezioneQuattroEIlCollegamentoF24) {
    Apri(CfNonResidente);
    auto s1 = Leggi("rd6quart", 0, "1", 1);
    ASSERT_TRUE(s1);
    const std::string cancellato = s1->buffer();
    ASSERT_EQ(s1->Delete(), 0);
    ucRedqrt02 p;  // an instance without InitUSC
    p.Dichiarazione(dich_.get());
    p.DopoCancellazioneConChiave(cancellato, "760_RT");
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_FALSE(Leggi("rd6quart", 3, "4", 1));
    EXPECT_EQ(p.ChiaviF24Rimosse(), "10$1");
    const auto flag = kelrd6man02::Registro().Chiamate("WsbAggiornaFlag760Man02");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].buffer[1].substr(0, 2048), cancellato.substr(0, 2048));
}

// ---- revalued shareholdings ------------------------------------------------------------------------------

TEST_F(QuadroRT, RateDiUnaRiga) {
    struct Caso {
        double daVersare;
        const char* rate;
        double r1, r2, r3, i2, i3;
    };
    const Caso casi[] = {
        {100, "3", 33.33, 33.33, 33.34, 1.00, 2.00},
        {100, "", 100, 0, 0, 0, 0},
        {100, "2", 50, 50, 0, 1.50, 0},
        {0, "3", 0, 0, 0, 0, 0},
        {-10, "2", 0, 0, 0, 0, 0},
        {1000, "3", 333.33, 333.33, 333.34, 10.00, 20.00},
    };
    Pds d;
    ASSERT_TRUE(d.Load("rd6qrt1"));
    ucRedqrt01 p;
    for (const auto& c : casi) {
        auto r = d.Record(0);
        r->Clear();
        r->Field("QT1_X08_Y01").SetValue(c.daVersare);
        r->Field("QT1_X09_Y01").SetValue(c.rate);
        p.sbCalcolaRateRiga(1, *r);
        auto eq = [&](const char* f, double v) { EXPECT_NEAR(r->Field(f).Numero(), v, 0.001) << f << " " << c.daVersare << "/" << c.rate; };
        eq("QT1IMP_RATA1", c.r1);
        eq("QT1IMP_RATA2", c.r2);
        eq("QT1IMP_RATA3", c.r3);
        eq("QT1INT_ANN2", c.i2);
        eq("QT1INT_ANN3", c.i3);
        eq("QT1TOT_VER1", c.r1);
        eq("QT1TOT_VER2", c.r2 + c.i2);
        eq("QT1TOT_VER3", c.r3 + c.i3);
    }
}

TEST_F(QuadroRT, ElementoConRateTotaliEProspetto) {
    auto [h, p, s] = ApriSottoRT();
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto r = s->RecordElemento();
    EXPECT_EQ(s->StatoRecord(), 1);
    EXPECT_EQ(r->Field("QT1_X08_Y01").Numero(), 8000.0);
    // 8000 in three: 2666.67, 2666.67, 2666.66; interest 80.00 and 160.00.
    EXPECT_NEAR(r->Field("QT1TOTRATA1").Numero(), 2666.67, 0.001);
    EXPECT_NEAR(r->Field("QT1TOTRATA2").Numero(), 2746.67, 0.001);
    EXPECT_NEAR(r->Field("QT1TOTRATA3").Numero(), 2826.66, 0.001);
    EXPECT_EQ(r->Field("QT1TOTRATA21").Numero(), 0.0);
    EXPECT_FALSE(s->Changed());
    // The button only for 2 or 3 instalments; the number cell open while the flag is set.
    KelSpread* g = s->Griglia();
    EXPECT_TRUE(g->FieldFromCoords(1, 12)->Enabled());
    EXPECT_TRUE(g->FieldFromCoords(1, 11)->Enabled());
    EXPECT_FALSE(g->FieldFromCoords(1, 3)->Enabled());  // "Calcoli manuali" not checked
    EXPECT_FALSE(g->FieldFromCoords(1, 9)->Enabled());  // held "1": no multilateral systems
    MostraFrame(h, 7);
    Fotografa("rt_partecipazioni_rivalutate");

    r->Field("QT1_X09_Y01").SetValue("1");
    s->sbAbilitaCampi();
    EXPECT_FALSE(g->FieldFromCoords(1, 12)->Enabled());
    // Tax to pay 0: the flag and "N.Rate" go.
    r->Field("QT1_X08_Y01").SetValue(0.0);
    s->sbAbilitaCampi();
    EXPECT_EQ(r->Field("QT1_X04_Y01").Testo(), "");
    EXPECT_EQ(r->Field("QT1_X09_Y01").Testo(), "");
    EXPECT_FALSE(g->FieldFromCoords(1, 11)->Enabled());

    // Row 2 held at 01/01/2023 in multilateral systems: only the "8057" totals.
    r->Field("QT1_X08_Y01").SetValue(8000.0);
    r->Field("QT1_X04_Y02").SetValue("X");
    r->Field("QT1_X08_Y02").SetValue(300.0);
    r->Field("QT1_X09_Y02").SetValue("3");
    r->Field("QT1_X10_Y02").SetValue("2");
    r->Field("QT1_X11_Y02").SetValue("X");
    s->fnCalcolaTotaliF24(true);
    EXPECT_NEAR(r->Field("QT1TOTRATA1").Numero(), 8000.0, 0.001);
    EXPECT_NEAR(r->Field("QT1TOTRATA1R").Numero(), 100.0, 0.001);
    EXPECT_NEAR(r->Field("QT1TOTRATA2R").Numero(), 103.0, 0.001);
    EXPECT_NEAR(r->Field("QT1TOTRATA3R").Numero(), 106.0, 0.001);
    EXPECT_EQ(r->Field("QT1TOTRATA21").Numero(), 0.0);
    EXPECT_EQ(r->Field("QT1TOTRATA31").Numero(), 0.0);

    // Saved: the prospect record carries the totals; QT1TOTRATA2 and QT1TOTRATA1R changed, the
    // delegation goes once.
    ASSERT_TRUE(s->Execute("SAVECONTINUE", 1)) << ::testing::PrintToString(messaggi_->Testi());
    auto qt3 = Leggi("rd6qrt1", 3, "3", 1);
    ASSERT_TRUE(qt3);
    EXPECT_EQ(qt3->Field("QT3TRIBUTO").Testo(), "8055");
    EXPECT_NEAR(qt3->Field("QT3TOTRATA1R").Numero(), 100.0, 0.001);
    EXPECT_NEAR(qt3->Field("QT3TOTRATA1").Numero(), 8000.0, 0.001);
    const auto& deleghe = suite::StatoServizi().delegheDisattivate;
    ASSERT_EQ(deleghe.size(), 1u);
    EXPECT_EQ(deleghe[0], std::make_tuple(std::string(CfNonResidente), fnAnnoStudio(dich_.get()) + 1, 11, std::string("760-RATE")));

    // Deleting the last element deletes the prospect record.
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(p->ucRedQuadriMul1(0)->Cancella()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(ContaElementi(), 0);
    EXPECT_FALSE(Leggi("rd6qrt1", 3, "3", 1));
}

TEST_F(QuadroRT, RiportoDellAnnoPrecedenteDueVolte) {
    auto [h, p, s] = ApriSottoRT();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(ContaElementi(), 1);
    for (int volta = 0; volta < 2; ++volta) {
        messaggi_->Pulisci();
        messaggi_->Accoda(suite::vbYes);
        EXPECT_TRUE(s->Execute("IMPORT", 0));
        ASSERT_FALSE(messaggi_->Mostrati().empty());
        EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
        EXPECT_NE(messaggi_->Mostrati()[0].testo.find("già indicate in Unico ENC 2012\r\n\r\nSi vuole confermare"), std::string::npos);
        EXPECT_EQ(messaggi_->Mostrati().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(ContaElementi(), 2) << volta;
        EXPECT_EQ(ContaElementi("A"), 1) << volta;
    }
    auto copia = Leggi("rd6qrt1", 0, "2", 2);
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->Field("QTADEG").Testo(), "A");
    EXPECT_EQ(copia->Field("QT1_X06_Y01").Testo(), "4");  // "5" arrives as "4"
    EXPECT_EQ(copia->Field("QT1_X08_Y01").Numero(), 4200.0);
    // A No leaves everything as it is.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    s->Execute("IMPORT", 0);
    EXPECT_EQ(ContaElementi(), 2);
    // A failing write stops with its message; the element entered by hand stays.
    isamcl(s->RecordElemento()->fdArchivio());
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    s->Execute("IMPORT", 0);
    ASSERT_GE(messaggi_->Testi().size(), 2u);
    EXPECT_EQ(messaggi_->Testi()[1].rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi()[1];
    EXPECT_EQ(messaggi_->Testi().size(), 2u) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(Leggi("rd6qrt1", 0, "2", 1));
}

TEST_F(QuadroRT, ProspettoRateMostraLaRigaENonScrive) {
    auto [h, p, s] = ApriSottoRT();
    ASSERT_NE(s, nullptr);
    auto r = s->RecordElemento();
    r->Field("QT1_X08_Y01").SetValue(100.0);
    s->sbCalcolaRateRiga(1, *r);
    const std::string prima = r->buffer();
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<frmProspRateRT*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Prospetto rate"));
        EXPECT_TRUE(d->property("BKCOLOR").isValid());
        KelSpread* g = d->KelSpread1();
        EXPECT_EQ(g->FieldFromCoords(1, 3)->KelControlName(), QStringLiteral("Campo nullo"));
        EXPECT_EQ(g->Tabella()->item(0, 1)->text(), QStringLiteral("33,33"));
        EXPECT_EQ(g->Tabella()->item(2, 1)->text(), QStringLiteral("33,34"));
        EXPECT_EQ(g->Tabella()->item(2, 2)->text(), QStringLiteral("2,00"));
        d->grab().save(QStringLiteral(REDDITI_ARTEFATTI "/rt_prospetto_rate.png"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &esc);
        EXPECT_FALSE(d->property("BKCOLOR").isValid());
    });
    s->ApriProspettoRate(1);
    EXPECT_TRUE(visto);
    EXPECT_EQ(r->buffer(), prima);
}

// The load steps run once the caller has set ChildApp: the window is registered with it and the
// bold setting goes under its name; every activation registers the window again and sets the
// application's icon.
TEST_F(QuadroRT, ProspettoRateCaricaDopoChildAppERegistraAdOgniAttivazione) {
    auto [h, p, s] = ApriSottoRT();
    ASSERT_NE(s, nullptr);
    auto contesto = std::make_shared<::ChildApp>();
    contesto->Nome("ContestoRate");
    const std::string sezione = fnApplicazioneAttiva() + "\\ContestoRate\\Run";
    const std::string senzaNome = fnApplicazioneAttiva() + "\\\\Run";
    Utilita::Istanza().CancellaImpostazione(sezione, "Grassetto");
    Utilita::Istanza().CancellaImpostazione(senzaNome, "Grassetto");

    auto r = s->RecordElemento();
    r->Field("QT1_X08_Y01").SetValue(100.0);
    s->sbCalcolaRateRiga(1, *r);
    frmProspRateRT d(s);
    EXPECT_FALSE(d.property("BKCOLOR").isValid());  // created, not loaded
    d.ChildApp(contesto);
    d.Record(r);
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione(sezione, "Grassetto"), "1");
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione(senzaNome, "Grassetto"), "");
    EXPECT_EQ(contesto->Finestra(), HandleDi(&d));
    EXPECT_TRUE(d.property("BKCOLOR").isValid());
    EXPECT_FALSE(d.property("IconaApplicazione").isValid());

    bool esito = false;
    contesto->ImpostaFinestra(0, esito);  // forget the window: the activation gives it back
    bool visto = false;
    QTimer::singleShot(0, [&] {
        d.activateWindow();
        QApplication::processEvents();
        visto = true;
        EXPECT_TRUE(d.isActiveWindow());
        EXPECT_EQ(contesto->Finestra(), HandleDi(&d));
        EXPECT_EQ(d.property("IconaApplicazione").toInt(), 505);
        EXPECT_FALSE(d.windowIcon().isNull());
        std::filesystem::create_directories(REDDITI_ARTEFATTI);
        d.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/rt_prospetto_rate_attivo.png"));
        d.CmdAnnulla()->click();
    });
    d.exec();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(d.property("BKCOLOR").isValid());
}

TEST_F(QuadroRT, RicalcoloDaiSottoPannelliEProspettiDeiPulsanti) {
    Apri(CfNonResidente);
    ucRedqrt02* p = PannelloDi(ApriRT());
    ASSERT_NE(p, nullptr);
    auto& man = kelrd6man02::Registro();
    auto& mul = kelrd6mul03::Registro();
    man.PulisciChiamate();
    mul.PulisciChiamate();
    // AggiornaDati: QTCALCMAN1 with 10000, then the 6144-character pair of section III and the
    // main record with 0 and 13300.
    p->AggiornaDati();
    const auto dopo = man.Chiamate("fnDopoCaseW32");
    ASSERT_EQ(dopo.size(), 1u);
    EXPECT_EQ(dopo[0].interi, (std::vector<int32_t>{p->Record()->Field("QTCALCMAN1").Start(), 10000}));
    const auto sez3 = mul.Chiamate("fnDopoCaseW32");
    ASSERT_EQ(sez3.size(), 1u);
    EXPECT_EQ(sez3[0].buffer[0].size(), 6144u);
    EXPECT_EQ(sez3[0].interi, (std::vector<int32_t>{0, 13300}));
    EXPECT_EQ(p->Record()->buffer().size(), 4096u);

    // The RT4 button: the dialog of that prospect gets the working record and the caption; the
    // buffer is recomputed and checked afterwards. Without a dialog registered the same steps run.
    struct Doppio : ProspettoRT {
        int* mostrato;
        explicit Doppio(int* m) : mostrato(m) {}
        void MostraModale() override {
            ++*mostrato;
            EXPECT_EQ(ProspCaption, QStringLiteral("RT4 - Eccedenza minusvalenze anni precedenti"));
            EXPECT_NE(RecordMan, nullptr);
        }
    };
    int mostrato = 0;
    RegistraProspettoRT(QualeProspettoRT::RT_I, [&mostrato] { return std::make_unique<Doppio>(&mostrato); });
    p->cmdProspetti(0)->click();
    p->cmdProspetti(0)->click();
    EXPECT_EQ(mostrato, 2);
    EXPECT_EQ(man.Chiamate("WsbCalcoliQuadroRT").size(), 2u);
    EXPECT_EQ(man.Chiamate("ControlliPrimaF10W32").size(), 16u);
    RegistraProspettoRT(QualeProspettoRT::RT_I, nullptr);
    // The intermediaries' buttons do not recompute (their dialog closed with Escape).
    QTimer::singleShot(0, [] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(d, &esc);
        }
    });
    p->cmdProspettiInt(1)->click();
    EXPECT_EQ(man.Chiamate("WsbCalcoliQuadroRT").size(), 2u);
}

TEST_F(QuadroRT, NellaDichiarazione740LeRigheSenzaDataContanoEINOLOADNonSiControllano) {
    SetKelActiveApplication("740");
    auto [h, p, s] = ApriSottoRT();
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto r = s->RecordElemento();
    r->Field("QT1_X10_Y01").SetValue("");
    s->fnCalcolaTotaliF24(true);
    EXPECT_NEAR(r->Field("QT1TOTRATA1").Numero(), 2666.67, 0.001);
    EXPECT_TRUE(s->GrigliaF24(0)->isVisibleTo(s));
    EXPECT_FALSE(s->GrigliaRivalutazione()->isVisibleTo(s));
    auto& lib = kelrd6man02::Registro();
    lib.PulisciChiamate();
    p->Execute("CHECKFIELDS", false);
    std::vector<int32_t> sezioni;
    for (const auto& k : lib.Chiamate("ControlliPrimaF10W32")) sezioni.push_back(k.interi[1]);
    EXPECT_EQ(sezioni, (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 7}));
}

TEST_F(QuadroRT, ToolTipSoloPerRT8ERT28) {
    Apri(CfNonResidente);
    ucRedqrt02* p = PannelloDi(ApriRT());
    ASSERT_NE(p, nullptr);
    auto& lib = kelrd6man02::Registro();
    lib.Programma("fnInfoToolTipW32", outside::QualsiasiCaso, outside::Risposta{0, std::string("Eccedenza")});
    const std::string prima = p->Record()->buffer();
    ASSERT_EQ(p->KelInput(49)->KelMacro(), "QTRT8");
    ASSERT_EQ(p->KelInput(79)->KelMacro(), "QTECCPRDI2B");
    for (int i : {49, 79, 0}) {
        int w = 0, top = 0;
        QString testo = QStringLiteral("dal controllo");
        emit p->KelInput(i)->InfoToolTip(i, w, top, testo);
        EXPECT_TRUE(testo.isEmpty()) << i;
        EXPECT_EQ(w, i == 0 ? 0 : 360) << i;
    }
    const auto chiamate = lib.Chiamate("fnInfoToolTipW32");
    ASSERT_EQ(chiamate.size(), 2u);
    EXPECT_EQ(chiamate[0].buffer[0].size(), 256u);
    EXPECT_EQ(chiamate[0].buffer[1].size(), 4096u);
    EXPECT_EQ(chiamate[0].interi, (std::vector<int32_t>{p->Record()->Field("QTRT8").Start(), 12060}));
    EXPECT_EQ(p->Record()->buffer(), prima);
}

// Enter on a control of the element shown goes to the multi-record host first: it moves within
// the element and is consumed; at the element's last control the panel's own Enter as Tab takes
// the focus on past the host, never back into the element.
TEST_F(QuadroRT, InvioNellElementoPassaPrimaAlContenitore) {
    auto [h, p, s] = ApriSottoRT();
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    MostraFrame(h, 7);
    // The sub-panel's controls that take the focus, in focus-chain order.
    std::vector<QWidget*> catena;
    QWidget* primo = s->nextInFocusChain();
    for (QWidget* w = primo; w && w != s; w = w->nextInFocusChain()) {
        if (!s->isAncestorOf(w)) break;
        if (!w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) catena.push_back(w);
    }
    ASSERT_GE(catena.size(), 2u);
    ASSERT_TRUE(p->RetAsTab());

    QWidget* check = s->KelCheck(0);
    check->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QWidget* partenza = QApplication::focusWidget();
    ASSERT_TRUE(partenza && s->isAncestorOf(partenza));
    std::int16_t tasto = 13;
    p->GestioneTasti(tasto, 0);
    QApplication::processEvents();
    EXPECT_EQ(tasto, 0);
    QWidget* dopo = QApplication::focusWidget();
    ASSERT_NE(dopo, nullptr);
    EXPECT_TRUE(s->isAncestorOf(dopo));
    EXPECT_NE(dopo, partenza);
    const auto pos = std::find(catena.begin(), catena.end(), partenza);
    ASSERT_TRUE(pos != catena.end() && pos + 1 != catena.end());
    EXPECT_EQ(dopo, *(pos + 1));

    // Other keys are left alone by both.
    tasto = 65;
    p->GestioneTasti(tasto, 0);
    EXPECT_EQ(tasto, 65);
    EXPECT_EQ(QApplication::focusWidget(), dopo);

    // The element's last control: the host leaves Enter, the panel moves out of the host.
    catena.back()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    tasto = 13;
    p->GestioneTasti(tasto, 0);
    QApplication::processEvents();
    EXPECT_EQ(tasto, 0);
    // No way back to the element's first control: on past the host, or (the host being the
    // tab's last stop) where it was.
    QWidget* fine = QApplication::focusWidget();
    EXPECT_NE(fine, catena.front());
    EXPECT_TRUE(fine == catena.back() || !s->isAncestorOf(fine));
}

// A grid cell that gets the focus gives the grid its help topic and shows it in the info panel,
// in the sub-panel's element grid and in the main panel's minus-values grid.
TEST_F(QuadroRT, CellaDellaGrigliaMostraIlSuoHelp) {
    auto [h, p, s] = ApriSottoRT();
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    MostraFrame(h, 7);
    InfoPanel* info = h->Scroller()->InfoPanel();
    KelSpread* g = s->Griglia();
    g->KelGrid().Select(1, 1);
    g->SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(g->Tabella()->hasFocus());
    EXPECT_EQ(g->HelpContextID(), 2);
    EXPECT_EQ(info->HelpContext(), 2.0);
    // Moving within the grid follows the cell: columns 4 ("9"), 6 ("4"), 11 ("10").
    for (auto [col, help] : {std::pair{4, 9}, {6, 4}, {11, 10}}) {
        g->KelGrid().Select(1, col);
        EXPECT_EQ(g->HelpContextID(), help) << col;
        EXPECT_EQ(info->HelpContext(), static_cast<double>(help)) << col;
    }

    // The main grid: every cell's KelHelp becomes the grid's topic.
    KelSpread* m = p->KelSpread(0);
    ASSERT_NE(m, nullptr);
    for (int t = 0; t < h->SchedeMostrate().size(); ++t) {
        QWidget* f = p->fratab(h->SchedeMostrate()[t]);
        if (f && f->isAncestorOf(m)) h->MostraScheda(t);
    }
    QApplication::processEvents();
    KelCellaGriglia* cella = nullptr;
    for (int r = 1; r <= m->KelGrid().Rows() && !cella; ++r)
        for (int c = 1; c <= m->CelleRiga(r) && !cella; ++c)
            if (KelCellaGriglia* k = m->FieldFromCoords(r, c))
                if (!k->KelMacro().empty()) cella = k;
    ASSERT_NE(cella, nullptr);
    cella->setKelControlProperty(QStringLiteral("KelHelp"), QStringLiteral("4321"));
    m->KelGrid().Select(cella->Row(), cella->Col());
    m->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(m->HelpContextID(), 4321);
    EXPECT_EQ(info->HelpContext(), 4321.0);
}

}  // namespace
