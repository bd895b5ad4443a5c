// Quadro RT of the company return, second share, on the demo non-resident company: the section
// III sub-panel with the RT64 prospect, the crypto-asset sub-panel (instalments, totals, prospect
// record, extension and F24 delegations, deletion), and the prospect dialogs of the main panel.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTableWidget>
#include <QLabel>
#include <QTimer>
#include <QToolTip>

#include <cmath>

#include "ambiente_rt.h"
#include "outside/KelRd6Man02W32/kelrd6man02.h"
#include "outside/KelRd6Mul02W32/kelrd6mul02.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/focus.h"
#include "panels/company/rt/pannellirt.h"
#include "settings/kelutility.h"
#include "ui/kelspread.h"
#include "ui/scroller.h"
#include "ui/vistalib.h"
#include "panels/credits/tabelle_cotribu.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;

namespace {

using prova_rt::CfNonResidente;

// Finds the two sub-panels under test and adds short forms for reading records and typing into
// grids. The index passed to SottoPannelloDi is that of the sub-panel in the main panel, not the
// frame number that MostraFrame takes.
class SezioniRT : public prova_rt::AmbienteRT {
protected:
    static ucRedqrt04* Sezione3(ucRedqrt02* p) { return SottoPannelloDi<ucRedqrt04>(p, 1); }
    static ucRedqrt03* Cripto(ucRedqrt02* p) { return SottoPannelloDi<ucRedqrt03>(p, 2); }
    // A record of "/usr/red6/qrob" (rd6qrt1, layout) by section and number; empty when none.
    std::shared_ptr<Record> Leggi(int layout, const char* sezione, int numero) {
        // The class name is needed: this overload hides the four-argument one of the base class.
        return AmbienteRT::Leggi("rd6qrt1", layout, sezione, numero);
    }
    // Types a value into a grid cell (the grid commits it as the user's edit).
    static void Scrivi(KelSpread* g, int riga, int colonna, const QString& testo) {
        // Callers count rows and columns from 1, as KelSpread does, while the Qt table counts from
        // 0.
        QTableWidgetItem* it = g->Tabella()->item(riga - 1, colonna - 1);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(it, nullptr) << riga << "," << colonna;
        it->setText(testo);
    }
};

// ---- section III and RT64 ---------------------------------------------------------------------------

TEST_F(SezioniRT, ElementoSezioneIIIConProspettoRT64SalvatoERiletto) {
    // Follows one section III element from its creation through a change of rate and the RT64
    // dialog to a save and a second opening. The figures typed in the dialog end up in two
    // records, the element's and the main panel's, so both have to be saved.
    Apri(CfNonResidente);
    HostQuadro* h = ApriRT();
    ucRedqrt02* p = PannelloDi(h);
    ucRedqrt04* s = Sezione3(p);
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    MostraFrame(h, 3);
    auto r = s->RecordElemento();
    // A new element: numbered, not yet in the archive, "Quadro stampato" closed.
    EXPECT_EQ(s->StatoRecord(), 0);
    EXPECT_EQ(r->Field("QT1NUMELE").Intero(), 1);
    EXPECT_EQ(r->Field("QT1TRSEZ").Testo(), "5");
    EXPECT_FALSE(s->ControlloDi("QT4STAMP")->isEnabled());
    // The description follows the rate code, leading space included, and QTPART40 holds "X" for
    // code 1 and nothing for code 2.
    EXPECT_EQ(r->Field("QTRTDESCRAL").Testo(), " 1 - 40%");
    EXPECT_EQ(r->Field("QTPART40").Testo(), "X");
    EXPECT_EQ(s->cmdProspetti()->toolTip(), QStringLiteral("RT64 - Eccedenza minusvalenze anni precedenti"));

    // Rate code "2": the rate text follows before the library sees the record.
    auto& mul = kelrd6mul03::Registro();
    // Emptied here, so that the first recorded call belongs to the choice below.
    mul.PulisciChiamate();
    auto* combo = dynamic_cast<KelCombo*>(s->ControlloDi("QTALIQUOTA"));
    ASSERT_NE(combo, nullptr);
    prova_tastiera::Scegli(combo, QStringLiteral("2"));
    EXPECT_EQ(r->Field("QTALIQUOTA").Testo(), "2");
    EXPECT_EQ(r->Field("QTRTDESCRAL").Testo(), " 2 - 49,72%");
    EXPECT_EQ(r->Field("QTPART40").Testo(), "");
    const auto dopo = mul.Chiamate("fnDopoCaseW32");
    ASSERT_FALSE(dopo.empty());
    // The record's buffer reaches the library padded to 4196 characters. The two integers are the
    // start of the changed field and its case number, in that order.
    EXPECT_EQ(dopo[0].buffer[0].size(), 4196u);
    EXPECT_EQ(dopo[0].interi, (std::vector<int32_t>{r->Field("QTALIQUOTA").Start(), 12079}));
    // The new text is already in the buffer of the first call, which proves that the panel writes
    // it before calling the library.
    EXPECT_NE(dopo[0].buffer[0].find(" 2 - 49,72%"), std::string::npos);
    Fotografa("rt_sezione3");

    // RT64: uses of 2018-2021 and of 2022; OK sums only the four.
    auto man = p->Record();
    bool visto = false;
    // The click further down blocks while the dialog is open, so the steps inside it are queued
    // beforehand and run in the dialog's own event loop. An assertion that fails in there ends the
    // lambda alone; visto tells the test whether the dialog was reached.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<frmProspRT_III*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("RT64 - Eccedenza minusvalenze anni precedenti"));
        KelSpread* g = d->KelSpread(0);
        EXPECT_EQ(g->Tabella()->item(0, 1)->text(), QStringLiteral("1.200"));  // the demo losses of 2018
        // Types 100, 200, 300 and 400 into column 4 of rows 1 to 4, which makes the 1000 expected
        // in QTRT14B.
        for (int anno = 1; anno <= 4; ++anno) Scrivi(g, anno, 4, QString::number(anno * 100));
        // The 50 in row 5 and the 20 in column 5 are there to show that they stay out of that
        // total.
        Scrivi(g, 5, 7, QStringLiteral("50"));
        Scrivi(g, 1, 5, QStringLiteral("20"));
        // The dialog is still open: an edit reaches the main record at once and not on OK.
        EXPECT_EQ(man->Field("QTMRTUTI98").Numero(), 200.0);
        d->grab().save(QStringLiteral(REDDITI_ARTEFATTI "/rt_prospetto_rt64.png"));
        d->CmdOk()->click();
    });
    s->cmdProspetti()->click();
    ASSERT_TRUE(visto);
    EXPECT_EQ(r->Field("QTRT14B").Numero(), 1000.0);
    // The last digits of the field names are not the year of the row: 97 belongs to row 1, that is
    // 2018, and 00 to row 4, that is 2021.
    EXPECT_EQ(r->Field("QTRTUTI00").Numero(), 400.0);
    EXPECT_EQ(r->Field("QTRTCOMP97").Numero(), 20.0);
    // The use of 2022 is kept in the main panel's record, unlike the four years before it.
    EXPECT_EQ(man->Field("QTMRTUTI01").Numero(), 50.0);
    // The control shows the new total too, so the amount was not just written to the record behind
    // it.
    EXPECT_EQ(dynamic_cast<KelInput*>(s->ControlloDi("QTRT14B"))->KelValue(), QStringLiteral("1.000"));

    // Saved, closed, opened again: the element and the prospect amounts stand.
    ASSERT_TRUE(s->Execute("SAVECONTINUE", 1)) << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << ::testing::PrintToString(messaggi_->Testi());
    // The two saves together call this flag update once.
    ASSERT_EQ(mul.Chiamate("WsbAggiornaFlag760Mul03").size(), 1u);
    ASSERT_TRUE(h->Chiudi());
    QApplication::processEvents();
    // Closing the host ends its panels, so main panel, sub-panel and record are looked up again
    // before they are used.
    p = PannelloDi(ApriRT());
    s = Sezione3(p);
    ASSERT_NE(s, nullptr);
    r = s->RecordElemento();
    EXPECT_EQ(s->StatoRecord(), 1);
    EXPECT_EQ(r->Field("QTALIQUOTA").Testo(), "2");
    EXPECT_EQ(r->Field("QTRTDESCRAL").Testo(), " 2 - 49,72%");
    EXPECT_EQ(r->Field("QTRT14B").Numero(), 1000.0);
    // The amount of row 1 comes back from the archive, not from the record used above.
    EXPECT_EQ(r->Field("QTRTUTI97").Numero(), 100.0);
    EXPECT_EQ(p->Record()->Field("QTMRTUTI01").Numero(), 50.0);
}

TEST_F(SezioniRT, ToolTipDelRigoRT62PerAliquota) {
    // The tool tip of row 62 is built from the rate and the revalued amount. In the other cases
    // the text passed in comes back unchanged.
    Apri(CfNonResidente);
    ucRedqrt04* s = Sezione3(PannelloDi(ApriRT()));
    ASSERT_NE(s, nullptr);
    auto r = s->RecordElemento();
    struct Caso {
        const char* aliquota;
        double rivalutate;
        int indice;
        const char* contiene;
    };
    // The first three cases change the rate alone. The fourth has no revalued amount and the fifth
    // asks for another row, so both must return "portato".
    for (const Caso c : {Caso{"1", 1500, 62, "al 40% ammonta"}, Caso{"2", 1500, 62, "al 49,72% ammonta"},
                         Caso{"3", 1500, 62, "al 58,14% ammonta"}, Caso{"2", 0, 62, "portato"},
                         Caso{"2", 1500, 61, "portato"}}) {
        r->Field("QTALIQUOTA").SetValue(c.aliquota);
        r->Field("QTRT12AT").SetValue(c.rivalutate);
        const QString t = s->TestoToolTip(c.indice, QStringLiteral("portato"));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.contiene))) << t.toStdString();
        if (QString::fromUtf8(c.contiene) != QLatin1String("portato")) {
            EXPECT_TRUE(t.startsWith(QStringLiteral("La somma delle partecipazioni rivalutate da riportare nella \r\nsezione III - al ")));
            // The part after "euro: " is 15 characters long whatever the amount, so the figure is
            // set in a field of fixed width.
            EXPECT_EQ(t.section(QStringLiteral("euro: "), 1).size(), 15) << t.toStdString();
        }
    }
}

TEST_F(SezioniRT, AnnullaDelProspettoRT64RestituisceIDueRecordEPoiIlDopoCampo) {
    // The dialog changes two records through one joint buffer. Annulla has to put both back as
    // they were on opening, and the opener then runs the after-field step of the section.
    Apri(CfNonResidente);
    ucRedqrt02* p = PannelloDi(ApriRT());
    ucRedqrt04* s = Sezione3(p);
    ASSERT_NE(s, nullptr);
    auto r = s->RecordElemento();
    auto man = p->Record();
    // Set before the two copies are taken, so Annulla must bring back this unsaved 77 and not the
    // archive's content.
    r->Field("QTRTUTI99").SetValue(77.0);
    const std::string primaMul = r->buffer(), primaMan = man->buffer();
    // The library's recomputation on opening changes both parts of the joint buffer.
    auto& mul = kelrd6mul03::Registro();
    // The first 2048 characters of the joint buffer are the element's and the rest the main
    // record's. An answer of 2088 characters therefore overwrites the whole first part and 40
    // characters of the second.
    mul.Programma("fnDopoCaseW32", 13200, outside::Risposta{0, std::string(2048 + 40, 'Z')});
    mul.PulisciChiamate();
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<frmProspRT_III*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        // Both records must differ while the dialog is open; otherwise the comparison after
        // Annulla would prove nothing.
        EXPECT_NE(r->buffer(), primaMul);
        EXPECT_NE(man->buffer(), primaMan);
        EXPECT_EQ(d->BufferInizialeMul(), primaMul);
        EXPECT_TRUE(d->property("BKCOLOR").isValid());
        EXPECT_EQ(d->CmdAnnulla()->property("KelCancel").toInt(), 1);
        d->CmdAnnulla()->click();
    });
    s->cmdProspetti()->click();
    ASSERT_TRUE(visto);
    EXPECT_EQ(r->buffer(), primaMul);
    EXPECT_EQ(man->buffer(), primaMan);
    const auto chiamate = mul.Chiamate("fnDopoCaseW32");
    ASSERT_GE(chiamate.size(), 2u);
    // The joint buffer is 2048 characters of the element and 4096 of the main record. This call is
    // made for the dialog as a whole, so the field start is 0.
    EXPECT_EQ(chiamate[0].buffer[0].size(), 6144u);
    EXPECT_EQ(chiamate[0].interi, (std::vector<int32_t>{0, 13200}));
    // The per-year amounts went into the main record before the library saw it.
    EXPECT_NE(chiamate[0].buffer[0].substr(2048).find('7'), std::string::npos);
    // The second call comes after the dialog has closed. It is the ordinary after-field step on
    // QT4CALCMAN, with the section's own padded buffer of 4196 characters and not the joint one.
    EXPECT_EQ(chiamate[1].interi, (std::vector<int32_t>{r->Field("QT4CALCMAN").Start(), 12000}));
    EXPECT_EQ(chiamate[1].buffer[0].size(), 4196u);
}

TEST_F(SezioniRT, ControlloDelProspettoSoloMenoUnoTieneApertoIlDialogo) {
    // The check behind OK can answer several numbers, and -1 is the one that keeps the dialog
    // open. The other positive and negative answers tried here let it close.
    Apri(CfNonResidente);
    ucRedqrt02* p = PannelloDi(ApriRT());
    ucRedqrt04* s = Sezione3(p);
    ASSERT_NE(s, nullptr);
    struct Caso {
        int32_t risposta;
        bool aperto;
    };
    for (const Caso c : {Caso{0, false}, Caso{1, false}, Caso{-2, false}, Caso{-1, true}}) {
        // RT4 on the main record, RT64 on both records.
        kelrd6man02::Registro().Programma("WfnMessF10_RT_ProspI", outside::QualsiasiCaso, c.risposta);
        kelrd6mul03::Registro().Programma("WfnMessF10_RT_ProspIII", outside::QualsiasiCaso, c.risposta);
        for (int quale = 0; quale < 2; ++quale) {
            frmProspRT_I rt4;
            frmProspRTBase* d = &rt4;
            if (quale == 1) {
                // This dialog is a shared instance, not a new one as RT4 is. It needs the
                // element's record in addition to the main one set below for both.
                frmProspRT_III& rt64 = IstanzaProspettoRT_III();
                rt64.RecordMul = s->RecordElemento();
                d = &rt64;
            }
            d->RecordMan = p->Record();
            const std::string prima = p->Record()->buffer();
            bool aperto = false;
            QTimer::singleShot(0, [&] {
                d->CmdOk()->click();
                // Visibility right after the click tells whether OK was accepted. A dialog that
                // stayed open must then be closed by hand, or MostraModale would not return.
                aperto = d->isVisible();
                if (aperto) d->CmdAnnulla()->click();
            });
            d->MostraModale();
            EXPECT_EQ(aperto, c.aperto) << c.risposta << " " << quale;
            // Compared when the dialog stayed open, because it was then left with Annulla, which
            // restores the record.
            if (c.aperto) { EXPECT_EQ(p->Record()->buffer(), prima); }
        }
    }
}

TEST_F(SezioniRT, AnnullaDeiProspettiRT4ERT24DopoIlRicalcoloDiApertura) {
    // Runs RT4 and RT24 through the same steps. The programmed recomputation spoils the start of
    // the main record as the dialog opens, so a restore on Annulla can be seen.
    Apri(CfNonResidente);
    ucRedqrt02* p = PannelloDi(ApriRT());
    ASSERT_NE(p, nullptr);
    auto man = p->Record();
    auto& lib = kelrd6man02::Registro();
    lib.Programma("WsbCalcoliQuadroRT", outside::QualsiasiCaso, outside::Risposta{0, std::string(60, 'Q')});
    lib.Programma("fnAbilitaDisabilitaCampoW32", outside::QualsiasiCaso, 2);  // 2 leaves a cell open
    for (int quale = 0; quale < 2; ++quale) {
        std::unique_ptr<frmProspRTBase> d;
        if (quale == 0) d = std::make_unique<frmProspRT_I>();
        else d = std::make_unique<frmProspRT_IIA>();
        d->RecordMan = man;
        d->ProspCaption = quale == 0 ? QStringLiteral("RT4 - Eccedenza minusvalenze anni precedenti")
                                     : QStringLiteral("RT24 - Eccedenza minusvalenze anni precedenti");
        // Taken again in each round. The first round ends with the record restored, so both start
        // from the same content.
        const std::string prima = man->buffer();
        lib.PulisciChiamate();
        bool visto = false;
        QTimer::singleShot(0, [&] {
            visto = true;
            EXPECT_NE(man->buffer(), prima);  // the recomputation on opening reached the record
            EXPECT_EQ(d->BufferIniziale(), prima);
            EXPECT_EQ(d->NumeroGriglie(), 3);
            EXPECT_TRUE(d->KelSpread(0)->FieldFromCoords(1, 2)->Enabled());
            d->grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + (quale == 0 ? "/rt_prospetto_rt4.png"
                                                                                               : "/rt_prospetto_rt24.png")));
            d->CmdAnnulla()->click();
        });
        d->MostraModale();
        ASSERT_TRUE(visto);
        EXPECT_EQ(man->buffer(), prima) << quale;
        // One call in all: the recomputation belongs to the opening, and Annulla does not add
        // another.
        EXPECT_EQ(lib.Chiamate("WsbCalcoliQuadroRT").size(), 1u);
        // The enable pass takes only input cells: RT4 has 8 + 1 + 8, RT24 4 + 5.
        EXPECT_EQ(lib.Chiamate("fnAbilitaDisabilitaCampoW32").size(), quale == 0 ? 17u : 9u);
        // The second integer is the case number, and it differs between the two dialogs: 13400 for
        // RT4 and 13500 for RT24.
        for (const auto& k : lib.Chiamate("fnAbilitaDisabilitaCampoW32"))
            EXPECT_EQ(k.interi[1], quale == 0 ? 13400 : 13500);
        // Only RT4 sets the library's context up on opening.
        EXPECT_EQ(lib.Chiamate("WsbSettaAmbienteRd6Man02").size(), quale == 0 ? 1u : 0u);
    }
}

TEST_F(SezioniRT, ProspettiDelPannelloPrincipale) {
    // Covers the dialogs opened from the main panel's own buttons: which cells they offer, and
    // whether the opener recomputes when they close.
    Apri(CfNonResidente);
    ucRedqrt02* p = PannelloDi(ApriRT());
    ASSERT_NE(p, nullptr);
    // RT86, row "2022": only the "RT96" input.
    {
        // The cells are defined by the constructor, so their kinds can be checked without a record
        // and without showing the dialog.
        frmProspRT_IV d;
        KelSpread* g = d.KelSpread(0);
        EXPECT_EQ(g->FieldFromCoords(5, 2)->KelControlName(), QStringLiteral("Campo nullo"));
        EXPECT_EQ(g->FieldFromCoords(5, 3)->KelControlName(), QStringLiteral("Campo nullo"));
        EXPECT_EQ(g->FieldFromCoords(5, 4)->KelControlName(), QStringLiteral("KelInput"));
        EXPECT_EQ(g->FieldFromCoords(5, 4)->KelMacro(), "QTRT25_08");
        EXPECT_EQ(g->FieldFromCoords(1, 2)->KelControlProperty(QStringLiteral("KelCase")).toInt(), 13100);
    }
    // The RT86 button: the reused dialog with its caption; the opener recomputes afterwards.
    auto& lib = kelrd6man02::Registro();
    lib.PulisciChiamate();
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<frmProspRT_IV*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("RT86 - Eccedenza minusvalenze anni precedenti"));
        d->grab().save(QStringLiteral(REDDITI_ARTEFATTI "/rt_prospetto_rt86.png"));
        d->close();  // the program's close keeps the restore flag of the opening: Annulla
    });
    p->cmdProspetti(2)->click();
    // The calls were emptied before the click, so this one recomputation belongs to the button.
    EXPECT_EQ(lib.Chiamate("WsbCalcoliQuadroRT").size(), 1u);

    // The intermediaries: row "2018" without RT35 and residue, the same dialog from every button.
    for (int i = 0; i < 3; ++i) {
        // Set again for each button, so a click that opens nothing is noticed for that button.
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<frmProspIntermediari*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            visto = true;
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Prospetto minusvalenze certificate dagli intermediari"));
            KelSpread* g = d->KelSpread(0);
            EXPECT_EQ(g->KelGrid().Rows(), 5);
            EXPECT_EQ(g->FieldFromCoords(1, 5)->KelControlName(), QStringLiteral("Campo nullo"));
            EXPECT_EQ(g->FieldFromCoords(1, 6)->KelControlName(), QStringLiteral("Campo nullo"));
            // Row 3 lacks the RT35 cell like row 1 but does have a residue; row 5 has an input in
            // the RT35 column.
            EXPECT_EQ(g->FieldFromCoords(3, 5)->KelControlName(), QStringLiteral("Campo nullo"));
            EXPECT_EQ(g->FieldFromCoords(3, 6)->KelMacro(), "QTMVA99RES");
            EXPECT_EQ(g->FieldFromCoords(5, 5)->KelMacro(), "QTMVA01INT4");
            EXPECT_EQ(g->FieldFromCoords(5, 5)->KelControlProperty(QStringLiteral("KelCase")).toInt(), 13000);
            if (i == 0) d->grab().save(QStringLiteral(REDDITI_ARTEFATTI "/rt_prospetto_intermediari.png"));
            // Escape closes the dialog and lets the click below return.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(d, &esc);
        });
        // The queued steps run inside the click, so emptying the calls here still comes before all
        // the calls of this round.
        lib.PulisciChiamate();
        p->cmdProspettiInt(i)->click();
        EXPECT_TRUE(visto) << i;
        // Unlike the RT86 button, these leave the main panel's figures alone, but the library's
        // context is set for each opening.
        EXPECT_TRUE(lib.Chiamate("WsbCalcoliQuadroRT").empty()) << i;
        EXPECT_GE(lib.Chiamate("WsbSettaAmbienteRd6Man02").size(), 1u) << i;
    }
}

TEST_F(SezioniRT, DopoCambioDeiProspettiRifiutaSuNonZeroEScriveSempre) {
    // Calls the step behind a cell change directly, on a dialog that is not shown, with a
    // programmed answer. The buffer must come back into the record whether the change is accepted
    // or not.
    Apri(CfNonResidente);
    ucRedqrt02* p = PannelloDi(ApriRT());
    ASSERT_NE(p, nullptr);
    auto man = p->Record();
    frmProspRT_IV d;
    d.RecordMan = man;
    auto& lib = kelrd6man02::Registro();
    for (int32_t risposta : {0, 1, 2, -1}) {
        // The answer carries three characters, so the first three of the record must change and
        // the length must stay 4096.
        lib.Programma("fnDopoCaseW32", 13100, outside::Risposta{risposta, std::string(3, 'W')});
        const bool rifiutato = d.DopoCambio("QTR25MI_04", 13100);
        // 0 accepts. The others refuse, 2 and -1 included.
        EXPECT_EQ(rifiutato, risposta != 0) << risposta;
        EXPECT_EQ(man->buffer().substr(0, 3), "WWW") << risposta;
        EXPECT_EQ(man->buffer().size(), 4096u);
    }
    // Enable answers: only 1 disables.
    for (int32_t risposta : {0, 1, 2}) {
        lib.Programma("fnAbilitaDisabilitaCampoW32", outside::QualsiasiCaso, risposta);
        d.sbAbilitaCampi();
        // The same answer goes to all the cells asked about. With 1 no cell stays open and the
        // grid closes as a whole; with 0 or 2 cell and grid both stay open.
        EXPECT_EQ(d.KelSpread(0)->FieldFromCoords(1, 2)->Enabled(), risposta != 1) << risposta;
        EXPECT_EQ(d.KelSpread(0)->isEnabled(), risposta != 1) << risposta;
    }
}

// ---- crypto-assets ------------------------------------------------------------------------------------

TEST_F(SezioniRT, RateCriptoAttivita) {
    // The computation needs nothing but a record with the right layout, so the panel is used
    // without a declaration or an open quadro.
    ucRedqrt03 s;
    Pds d;
    ASSERT_TRUE(d.Load("rd6qrt1"));
    auto r = d.Record(0);
    // x is the amount and n the number of instalments as typed. Then come the three instalments,
    // the interest of the second and third, and the three totals to pay.
    struct Caso {
        double x;
        const char* n;
        double rata[3], interesse[2], totale[3];
    };
    // The interest is 3 per cent on the second instalment and 6 on the third: 900 in three gives 9
    // and 18 on 300 each, and 1000 in two gives 15 on 500. A blank number means one payment, and
    // an amount of 0 gives zeros even with "3".
    const Caso casi[] = {
        {900, "3", {300, 300, 300}, {9, 18}, {300, 309, 318}},
        {1000, "2", {500, 500, 0}, {15, 0}, {500, 515, 0}},
        {1000, "3", {333.33, 333.33, 333.34}, {10, 20}, {333.33, 343.33, 353.34}},
        {500, "", {500, 0, 0}, {0, 0}, {500, 0, 0}},
        {0, "3", {0, 0, 0}, {0, 0}, {0, 0, 0}},
    };
    for (const auto& c : casi) {
        // Emptied for each case, so that no figure of the case before can pass for a result.
        r->Clear();
        r->Field("QT1_X08_Y01").SetValue(c.x);
        r->Field("QT1_X09_Y01").SetValue(c.n);
        s.sbCalcolaRate(1, *r);
        const char* rate[3] = {"QT1IMP_RATA1", "QT1IMP_RATA2", "QT1IMP_RATA3"};
        const char* tot[3] = {"QT1TOT_VER1", "QT1TOT_VER2", "QT1TOT_VER3"};
        double somma = 0;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(r->Field(rate[k]).Numero(), c.rata[k], 0.001) << c.x << " " << c.n << " " << k;
            EXPECT_NEAR(r->Field(tot[k]).Numero(), c.totale[k], 0.001) << c.x << " " << c.n << " " << k;
            somma += r->Field(rate[k]).Numero();
        }
        EXPECT_NEAR(r->Field("QT1INT_ANN2").Numero(), c.interesse[0], 0.001) << c.x;
        EXPECT_NEAR(r->Field("QT1INT_ANN3").Numero(), c.interesse[1], 0.001) << c.x;
        // Interest is not part of this sum. The instalments alone must add up to the amount, even
        // where a third of it cannot be written in cents.
        EXPECT_NEAR(somma, c.x, 0.0001) << c.x;
    }
}

TEST_F(SezioniRT, RegoleCriptoAttivitaProrogaEDeleghe) {
    // Takes the demo element through the rules in turn: manual amounts, no tax due, the extension
    // box, an earlier payment and the delegations touched by a save. The steps build on each
    // other, because the record keeps what the one before left in it.
    Apri(CfNonResidente);
    HostQuadro* h = ApriRT();
    ucRedqrt02* p = PannelloDi(h);
    ucRedqrt03* s = Cripto(p);
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    auto r = s->RecordElemento();
    // The demo element: 2700 in three instalments, the prospect's tax code.
    EXPECT_EQ(s->StatoRecord(), 1);
    EXPECT_NEAR(r->Field("QT1TOTRATA1").Numero(), 900.0, 0.001);
    // The third total is 900 plus 6 per cent, that is 954.
    EXPECT_NEAR(r->Field("QT1TOTRATA3").Numero(), 954.0, 0.001);
    EXPECT_NEAR(s->TotaleLetto(), 900.0, 0.001);
    EXPECT_EQ(r->Field("QT1TRIBUTO").Testo(), "1717");
    KelSpread* g = s->Griglia();
    EXPECT_TRUE(g->KelGrid().ColHidden(2));
    EXPECT_TRUE(g->KelGrid().ColHidden(8));
    // Rows from 3 on are hidden by giving them height 0.
    EXPECT_EQ(g->KelGrid().RowHeight(3), 0);
    EXPECT_TRUE(g->FieldFromCoords(1, 11)->Enabled());  // three instalments
    MostraFrame(h, 8);
    Fotografa("rt_criptoattivita");

    // "Calcoli manuali" off: columns 3 and 5 closed in every row; on: open.
    for (const char* man : {"", "X"}) {
        r->Field("QT1_X03_Y01_MAN").SetValue(man);
        s->sbAbilitaCampi();
        for (int riga = 1; riga <= 5; ++riga)
            for (int c : {3, 5}) EXPECT_EQ(g->FieldFromCoords(riga, c)->Enabled(), *man == 'X') << riga << "," << c;
    }
    // Tax due 0: "Rat." and "N.Rate" emptied, "N.Rate" and the button closed.
    r->Field("QT1_X03_Y01").SetValue(0.0);
    // Opening and closing the cells also rewrites the record, which is why the two fields come out
    // empty.
    s->sbAbilitaCampi();
    EXPECT_EQ(r->Field("QT1_X04_Y01").Testo(), "");
    EXPECT_EQ(r->Field("QT1_X09_Y01").Testo(), "");
    EXPECT_FALSE(g->FieldFromCoords(1, 10)->Enabled());
    EXPECT_FALSE(g->FieldFromCoords(1, 11)->Enabled());
    // A first-instalment total of 0 closes and clears the extension box.
    r->Field("QT1_X03_Y01_VER").SetValue("X");
    r->Field("QT1_X08_Y01").SetValue(0.0);
    // The total becomes 0 although the archive still holds 2700, so the figures come from the
    // record on screen.
    s->fnCalcolaTotaliRate(true);
    EXPECT_EQ(r->Field("QT1TOTRATA1").Numero(), 0.0);
    EXPECT_FALSE(s->KelCheck(2)->isEnabled());
    EXPECT_EQ(r->Field("QT1_X03_Y01_VER").Testo(), "");

    // A September 2023 payment of the tax code: the tick is taken back with the message.
    r->Field("QT1_X03_Y01").SetValue(2700.0);
    r->Field("QT1_X08_Y01").SetValue(2700.0);
    r->Field("QT1_X04_Y01").SetValue("X");
    r->Field("QT1_X09_Y01").SetValue("3");
    s->fnCalcolaTotaliRate(true);
    ASSERT_TRUE(s->KelCheck(2)->isEnabled());
    // Registers a payment for the same taxpayer and tax code as the element, which is what the
    // tick looks for.
    suite::StatoServizi().versamentiTributoF24.push_back({CfNonResidente, "1717", "20230930"});
    messaggi_->Pulisci();
    prova_tastiera::Spunta(s->KelCheck(2), true);
    ASSERT_EQ(messaggi_->Testi().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
    // rfind with position 0 matches at the beginning alone, so the message must start with this
    // text, while what follows is left open.
    EXPECT_EQ(messaggi_->Testi()[0].rfind("E' stata riscontrata la presenza del versamento al 30 settembre 2023 dell'imposta "
                                          "sostitutiva sul reddito derivante da cripto-attività (cod.tributo 1717) all'interno di deleghe bloccate, inviate, accettate,  stampate, sospese  o personalizzate.\r\nPer coloro",
                                          0),
              0u)
        << messaggi_->Testi()[0];
    // The tick has to go from the record and from the box on screen; the two are checked apart.
    EXPECT_EQ(r->Field("QT1_X03_Y01_VER").Testo(), "");
    EXPECT_FALSE(s->KelCheck(2)->Value());
    ASSERT_EQ(suite::StatoServizi().chiamateTributoVersatoF24.size(), 1u);
    // Fields 2 and 4 of the recorded request are the date and the instalment asked for.
    EXPECT_EQ(std::get<2>(suite::StatoServizi().chiamateTributoVersatoF24[0]), "20230930");
    EXPECT_EQ(std::get<4>(suite::StatoServizi().chiamateTributoVersatoF24[0]), "RT2-RATA");

    // Without it the tick stays, and the save deactivates September and November of next year.
    suite::StatoServizi().versamentiTributoF24.clear();
    messaggi_->Pulisci();
    prova_tastiera::Spunta(s->KelCheck(2), true);
    EXPECT_TRUE(messaggi_->Testi().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(r->Field("QT1_X03_Y01_VER").Testo(), "X");
    ASSERT_TRUE(s->Execute("SAVECONTINUE", 1)) << ::testing::PrintToString(messaggi_->Testi());
    // The delegations belong to the year after the one being worked on, so the expected year is
    // derived and not written out.
    const int anno = fnAnnoStudio(dich_.get()) + 1;
    using D = std::tuple<std::string, int, int, std::string>;
    EXPECT_EQ(suite::StatoServizi().delegheDisattivate,
              (std::vector<D>{D{CfNonResidente, anno, 9, "760-RATE"}, D{CfNonResidente, anno, 11, "760-RATE"}}));
    // Read back from the archive: layout 3, section "7" and number 1 are the key of the
    // crypto-asset prospect, while the elements are in section "6".
    auto prospetto = Leggi(3, "7", 1);
    ASSERT_TRUE(prospetto);
    EXPECT_EQ(prospetto->Field("QT3_X03_Y01_VER").Testo(), "X");
    // The second total is 900 plus 3 per cent, that is 927.
    EXPECT_NEAR(prospetto->Field("QT3TOTRATA2").Numero(), 927.0, 0.001);
    // A change of the first instalment alone: only September.
    suite::StatoServizi().delegheDisattivate.clear();
    // The extension goes off and 2700 is split in two, so the first instalment rises from 900 to
    // 1350.
    r->Field("QT1_X03_Y01_VER").SetValue("");
    r->Field("QT1_X09_Y01").SetValue("2");
    ASSERT_TRUE(s->Execute("SAVECONTINUE", 1));
    EXPECT_EQ(suite::StatoServizi().delegheDisattivate, (std::vector<D>{D{CfNonResidente, anno, 9, "760-RATE"}}));
}

// Only the application "740" takes the individual return's layout (the extension box hidden, the
// rate and holding columns shown, the F24 grids unbound); every other name the company's.
TEST_F(SezioniRT, CriptoAttivitaNelLayoutDel740SoloPerIl740) {
    // Builds the panel on its own under four application names, since the layout is chosen while
    // the panel is set up.
    Apri(CfNonResidente);
    struct Caso {
        const char* applicazione;
        bool in740;
    };
    for (const Caso c : {Caso{"740", true}, Caso{"760", false}, Caso{"750", false}, Caso{"ENC", false}}) {
        SCOPED_TRACE(c.applicazione);
        SetKelActiveApplication(c.applicazione);
        ucRedqrt03 s;
        // Declaration and active quadro must be in place before InitUSC, which opens the quadro
        // that is active in the declaration.
        s.Dichiarazione(dich_.get());
        dich_->QuadroAttivo("760_RT3");
        s.InitUSC();
        ASSERT_NE(s.RecordElemento(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(s.KelCheck(2)->isHidden(), c.in740);
        // The sign is the reverse of the box above: outside the 740 these four columns are hidden,
        // while the extension box is shown.
        for (int col : {2, 4, 5, 8}) EXPECT_EQ(s.Griglia()->KelGrid().ColHidden(col), !c.in740) << col;
        // The first F24 grid is shown under all four names; the second belongs to the 740.
        EXPECT_EQ(s.GrigliaF24(0)->isHidden(), false);
        EXPECT_EQ(s.GrigliaF24(1)->isHidden(), !c.in740);
        // Releases record and archive before the panel goes out of scope at the end of the round.
        s.TerminaUSC();
    }
    // The loop leaves the last name tried active; the fixture had set "760".
    SetKelActiveApplication("760");
}

// The F24 totals take the main grid's rule outside the 740: display cells only, so the grid is
// disabled as a whole; the main grid stays open while a cell of it can take the focus.
TEST_F(SezioniRT, GrigliaF24SenzaCelleApribiliDisabilitata) {
    // Whether a grid is enabled follows from its cells. This is seen first on the grids as they
    // come and then after the main grid has lost its last cell that takes input.
    Apri(CfNonResidente);
    HostQuadro* h = ApriRT();
    ucRedqrt03* s = Cripto(PannelloDi(h));
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    s->sbAbilitaCampi();
    EXPECT_TRUE(s->Griglia()->isEnabled());
    EXPECT_FALSE(s->GrigliaF24(0)->isEnabled());
    // Every cell of the shown rows closed: the main grid goes too.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= s->Griglia()->CelleRiga(r); ++c)
            if (KelCellaGriglia* k = s->Griglia()->FieldFromCoords(r, c)) k->setKelControlName(QStringLiteral("KelDisplay"));
    // The rows from 3 on are hidden and hold static text, so with rows 1 and 2 turned into display
    // cells nothing in the grid can take the focus.
    s->sbAbilitaCampi();
    EXPECT_FALSE(s->Griglia()->isEnabled());
    EXPECT_FALSE(s->GrigliaF24(0)->isEnabled());
}

// NEW closes the shared info pop-up left by the element before, then numbers the new element (a
// panel of its own, so that no change of focus closes the pop-up for it).
TEST_F(SezioniRT, NuovoElementoCriptoChiudeIlPopUpCondiviso) {
    Apri(CfNonResidente);
    ucRedqrt03 s;
    s.Dichiarazione(dich_.get());
    dich_->QuadroAttivo("760_RT3");
    s.InitUSC();
    ASSERT_NE(s.RecordElemento(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    // NEW cuts the key of the element out of the sub-panel's buffer. No host fills it here, so it
    // is taken from the record that was loaded.
    s.buffer(s.RecordElemento()->buffer());
    QLabel accanto(QStringLiteral("Tributo"));
    // The tool tip needs a visible widget to hang on; the events are processed so that the label
    // is on screen before the tip is placed.
    accanto.show();
    QApplication::processEvents();
    QToolTip::showText(accanto.mapToGlobal(QPoint(0, accanto.height())), QStringLiteral("Codice tributo"), &accanto);
    // Makes sure the pop-up is really there, or the check after NEW would pass without proving
    // anything.
    ASSERT_TRUE(fnPopUpCondivisoAttivo());
    EXPECT_TRUE(s.Execute("NEW", 0));
    EXPECT_FALSE(fnPopUpCondivisoAttivo());
    // 0 means numbered but not yet stored. The number itself depends on the archive, so the test
    // asks for at least 1.
    EXPECT_EQ(s.StatoRecord(), 0);
    EXPECT_GE(s.RecordElemento()->Field("QT1NUMELE").Intero(), 1);
    // Without a pop-up NEW goes the same way.
    EXPECT_TRUE(s.Execute("NEW", 0));
    EXPECT_EQ(s.StatoRecord(), 0);
    s.TerminaUSC();
}

// F5 on the tax code: the list of "/usr/base/cotribu" from the code typed; the chosen line's code
// goes into QT1TRIBUTO as 4 characters; closing without a choice leaves it.
TEST_F(SezioniRT, ListaDeiCodiciTributoDalF5) {
    std::string errore;
    // Lays three codes, one of them below the 1717 of the demo element, so a list that ignored the
    // starting code would be seen.
    ASSERT_EQ(PosaTabellaCotribu(radice_, {{1715, "TRIBUTO 1715", 'N'}, {1717, "CRIPTO-ATTIVITA' 1717", 'N'},
                                           {1718, "CRIPTO-ATTIVITA' 1718", 'N'}},
                                 &errore),
              3)
        << errore;
    Apri(CfNonResidente);
    ucRedqrt03* s = Cripto(PannelloDi(ApriRT()));
    ASSERT_NE(s, nullptr);
    auto r = s->RecordElemento();
    std::string vista(128, ' ');
    std::string b = r->buffer();
    // Fills the work area of the list from the record's buffer at the position of the tax code.
    // The first character must be '1', and the code follows in packed form.
    sbInitVistaCodTributoW32(vista.data(), b.data(), r->Field("QT1TRIBUTO").Start());
    EXPECT_EQ(vista[0], '1');
    char codice[4];
    // Turns the packed code back into four characters without a closing zero, so the string below
    // is built with an explicit length.
    sbCotribuInt2StringW32(vista.data() + 1, codice);
    EXPECT_EQ(std::string(codice, 4), "1717");
    std::string err;
    const auto righe = suite::ui::ListaVista().Righe("unitctv1", vista, err);
    ASSERT_EQ(righe.size(), 2u) << err;  // 1717 and 1718, from the code typed
    QString scelto;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* t = d->findChild<QTableWidget*>(QStringLiteral("RigheVista"));
        ASSERT_NE(t, nullptr);
        // Index 1 is the second line of the list, so the choice differs from the code already in
        // the record.
        scelto = t->item(1, 0)->text();
        t->selectRow(1);
        d->accept();
    });
    // The signal does not return until the list is closed; the choice is made by the step queued
    // above.
    emit s->KelInput(0)->KelAzione(0, QStringLiteral("F5"));
    EXPECT_EQ(scelto, QStringLiteral("1718"));
    EXPECT_EQ(r->Field("QT1TRIBUTO").Testo(), "1718");
    const std::string prima = r->Field("QT1TRIBUTO").Testo();
    // The second time the list is closed without a choice, and the code chosen before must stay.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    s->ListaTributi();
    EXPECT_EQ(r->Field("QT1TRIBUTO").Testo(), prima);
}

// "N.Rate" of both element grids is a combo of its list: a choice writes the code and runs the
// after-field step and the totals.
TEST_F(SezioniRT, NumeroRateDallElencoDelleDueGriglie) {
    // The same check runs on the grids of two sub-panels. The field is QT1_X09_Y01 in both, but it
    // stands in column 11 of one and column 10 of the other.
    Apri(CfNonResidente);
    ucRedqrt02* p = PannelloDi(ApriRT());
    ASSERT_NE(p, nullptr);
    struct Caso {
        KelSpread* griglia;
        std::shared_ptr<Record> record;
        int colonna;
    };
    auto* rivalutate = dynamic_cast<ucRedqrt01*>(p->ucRedQuadriMul1(0)->Pannello());
    ucRedqrt03* cripto = Cripto(p);
    ASSERT_TRUE(rivalutate && cripto);
    for (const Caso& c : {Caso{rivalutate->Griglia(), rivalutate->RecordElemento(), 11},
                         Caso{cripto->Griglia(), cripto->RecordElemento(), 10}}) {
        QTableWidget* t = c.griglia->Tabella();
        EXPECT_EQ(c.griglia->FieldFromCoords(1, c.colonna)->KelControlName(), QStringLiteral("KelCombo"));
        EXPECT_EQ(t->item(0, c.colonna - 1)->text(), QStringLiteral("3"));
        // The window has to be visible before a cell can be edited; the combo is then created by
        // the table and found under its viewport.
        c.griglia->window()->show();
        QApplication::processEvents();
        t->setCurrentCell(0, c.colonna - 1);
        t->edit(t->model()->index(0, c.colonna - 1));
        auto* editor = t->viewport()->findChild<QComboBox*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->count(), 4);
        // Emptied after the editor is open, so that the first recorded call comes from the choice.
        kelrd6mul03::Registro().PulisciChiamate();
        const double terza = c.record->Field("QT1TOTRATA3").Numero();
        editor->setCurrentIndex(2);
        // Setting the index by code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand.
        emit editor->activated(2);
        QApplication::processEvents();
        EXPECT_EQ(c.record->Field("QT1_X09_Y01").Testo(), "2");
        const auto dopo = kelrd6mul03::Registro().Chiamate("fnDopoCaseW32");
        ASSERT_FALSE(dopo.empty());
        // The first call names the start of the number field, so the choice runs the after-field
        // step of this very cell.
        EXPECT_EQ(dopo[0].interi[0], c.record->Field("QT1_X09_Y01").Start());
        EXPECT_LT(c.record->Field("QT1TOTRATA3").Numero(), terza);  // two instalments now
    }
}

TEST_F(SezioniRT, CancellazioneRiscriveIlProspettoConTributoEProroga) {
    // Deletes first one of two elements and then the other. While an element remains the prospect
    // is rewritten from it; after the last one the prospect must be gone.
    Apri(CfNonResidente);
    {
        // A second element and the extension chosen in the prospect.
        auto e1 = Leggi(0, "6", 1);
        ASSERT_TRUE(e1);
        // Element 1 is read, renumbered and saved as element 2, with 300 and a blank number, which
        // means one payment. Counted together the two would give a first total of 1200.
        e1->Field("QT1NUMELE").SetValue(2);
        e1->Field("QT1_X08_Y01").SetValue(300.0);
        e1->Field("QT1_X09_Y01").SetValue("");
        ASSERT_EQ(e1->Save(1), 0);
        auto pr = Leggi(3, "7", 1);
        ASSERT_TRUE(pr);
        // Written into the prospect alone and not into an element, so after the deletion it can
        // come from nowhere else.
        pr->Field("QT3_X03_Y01_VER").SetValue("X");
        ASSERT_EQ(pr->Save(1), 0);
    }
    auto cancella = [&](int numero) {
        auto e = Leggi(0, "6", numero);
        EXPECT_TRUE(e) << numero;
        if (!e) return;
        // The buffer is copied before the deletion, because the panel needs the key of an element
        // that is no longer in the archive.
        const std::string b = e->buffer();
        EXPECT_EQ(e->Delete(), 0);
        // A fresh panel without InitUSC: the method has to open the archive it needs by itself.
        ucRedqrt03 fresco;
        fresco.Dichiarazione(dich_.get());
        fresco.DopoCancellazioneConChiave(b, "760_RT3");
    };
    kelrd6mul03::Registro().PulisciChiamate();
    cancella(2);
    auto pr = Leggi(3, "7", 1);
    ASSERT_TRUE(pr);
    // The totals are those of element 1 alone: 2700 in three, without the 300 of the deleted one.
    EXPECT_NEAR(pr->Field("QT3TOTRATA1").Numero(), 900.0, 0.001);
    EXPECT_NEAR(pr->Field("QT3TOTRATA3").Numero(), 954.0, 0.001);
    EXPECT_EQ(pr->Field("QT3TRIBUTO").Testo(), "1717");
    EXPECT_EQ(pr->Field("QT3_X03_Y01_VER").Testo(), "X");
    // The flag update gets the deleted buffer as both texts.
    const auto flag = kelrd6mul03::Registro().Chiamate("WsbAggiornaFlag760Mul03");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].buffer[0], flag[0].buffer[1]);
    // Now no element is left in the section, so there is nothing to rebuild the prospect from.
    cancella(1);
    EXPECT_FALSE(Leggi(3, "7", 1));
}

}  // namespace
