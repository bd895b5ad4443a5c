// The ISA sheet of a business quadro walked in the quadro's own form: quadro RF of the individual
// return opened from the chooser shows its ISA box; the activity code typed in the form gives the
// box its sheet; "Compila" opens the sheet over the form, values are typed and Esc closes it
// keeping them; closing the quadro says they would be lost; F10 saves the quadro and stores the
// sheet, which the quadro opened again shows. Quadri RE and RG carry the box as well.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "isa/sheet/schedaisa.h"
#include "isa/window/frmschedaisa.h"
#include "isa/window/frmschedaisa_finestra.h"
#include "isa_controls/compagno_form.h"
#include "isa_controls/ucstatoisa.h"
#include "percorso_fixture.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "scheda_isa_prova.h"
#include "ucisapanel.h"

using namespace prova_percorso;

namespace {

constexpr const char* kFerrari = "ABCDEF80A01Z404X";

using Testi = std::vector<std::string>;

class IsaQuadroImpresa : public Percorso {
protected:
    // A frame large enough for the sheet over the form, with FERRARI chosen from the chooser.
    void ApriFerrari() {
        AvviaInPrimoPiano(1400, 960);
        ScegliDichiarante(QStringLiteral("FERRARI"), kFerrari);
    }
};

TEST_F(IsaQuadroImpresa, LaSchedaCompilataNelQuadroRFSiSalvaRegistrandoIlQuadro) {
    ASSERT_NO_FATAL_FAILURE(ApriFerrari());
    ASSERT_NE(ListaQuadri(), nullptr);
    ASSERT_TRUE(DoppioClicQuadro("740_RF")) << ::testing::PrintToString(messaggi_->Testi());
    suite::ui::FinestraMotore* f = FinestraForm();
    ASSERT_NE(f, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_NE(kelelecont23ctl::StatoIsaDelForm(*f), nullptr);

    // The activity code typed in the form: the box takes the sheet of that activity.
    messaggi_->Pulisci();
    DigitaCampo(*f, "QFCOATTN07", QStringLiteral("471110"));
    kelelecont23ctl::ucStatoISA* box = kelelecont23ctl::StatoIsaDelForm(*f);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->schedaisa(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(box->schedaisa()->CodiceIsa(), "AG01U");
    EXPECT_EQ(box->codiceAttivita(), "471110");
    // The ISA code the box chose for the activity stands in the quadro's field too.
    EXPECT_EQ(f->TestoMostrato("QFSCSTSET07"), "AG01U");
    EXPECT_FALSE(f->Compagno()->Modificato());
    Fotografa(*f, "isa_quadro_rf_riquadro.png");

    // "Compila": the sheet over the form; a value typed, then Esc closes the window as "Chiudi"
    // does and the value stays with the quadro's sheet.
    QTimer::singleShot(0, [&] {
        isa::FinestraSchedaISA* w = FinestraSchedaAperta();
        ASSERT_NE(w, nullptr);
        // Should the window stay open (Esc not closing it, a step failing), "Chiudi" ends the wait.
        QPointer<isa::FinestraSchedaISA> rimasta(w);
        QTimer::singleShot(3000, [rimasta] {
            if (rimasta && rimasta->isVisible()) rimasta->cmdClose->click();
        });
        w->menuNonModali = true;
        ASSERT_NO_FATAL_FAILURE(DigitaInA0(*w, "A0100101", QStringLiteral("250")));
        Fotografa(*w, "isa_quadro_rf_scheda.png");
        messaggi_->Pulisci();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QElapsedTimer tempo;
    tempo.start();
    box->BtnCompilaISA()->click();
    Attendi();
    EXPECT_LT(tempo.elapsed(), 2500) << "la finestra della scheda non si è chiusa con Esc";
    EXPECT_EQ(FinestraSchedaAperta(), nullptr);
    EXPECT_EQ(messaggi_->Testi(),
              Testi{"Si ricorda di confermare il quadro d'impresa per salvare le modifiche effettuate alla Scheda ISA.\r\n"
                    "Le modifiche si salvano confermando il quadro RF (\"Registra (F10)\" nel quadro, \"Conferma\" nel "
                    "riquadro dei quadri d'impresa): senza la conferma i valori immessi andranno persi."});
    ASSERT_NE(box->schedaisa(), nullptr);
    EXPECT_EQ(box->schedaisa()->RecordS()->Item("E").Field("A0100101").Intero(), 250);
    EXPECT_EQ(box->PicturaStatus(0), 10);  // "Scheda: Modificata"
    EXPECT_TRUE(f->Compagno()->Modificato());

    // Closing the quadro: the sheet's values would be lost; Cancel stays on the quadro.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbCancel);
    Attiva(*f);
    QTest::keyClick(f, Qt::Key_Escape);
    Attendi();
    EXPECT_EQ(messaggi_->Testi(),
              Testi{"La Scheda ISA del quadro RF (AG01U) contiene modifiche che si salvano registrando il quadro: "
                    "chiudendo senza registrarlo i valori immessi andranno persi.\r\nI dati risultano essere variati. "
                    "Si desidera effettuare il salvataggio?"});
    ASSERT_EQ(FinestraForm(), f);

    // F10 with No to storing the sheet despite the box's findings (the demo frontispiece ticks no
    // ISA box): the quadro's record is saved, the window stays on it with the sheet's values.
    const std::string domanda = "Il riquadro ISA riporta delle segnalazioni bloccanti (elenco \"Controlli del riquadro "
                                "ISA\").\r\nConfermare comunque i quadri d'impresa e salvare le schede ISA?";
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    Attiva(*f);
    QTest::keyClick(f, Qt::Key_F10);
    Attendi(10);
    EXPECT_EQ(messaggi_->Testi(), Testi{domanda});
    ASSERT_EQ(FinestraForm(), f);
    EXPECT_TRUE(f->Compagno()->Modificato());
    auto* stato = f->findChild<QLabel*>(QStringLiteral("StatoForm"));
    ASSERT_NE(stato, nullptr);
    EXPECT_EQ(stato->text().toStdString(), "Quadro registrato; i dati del riquadro non sono stati salvati.");
    Fotografa(*f, "isa_quadro_rf_controlli.png");

    // F10 again, the sheet stored all the same on the user's word.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    Attiva(*f);
    QTest::keyClick(f, Qt::Key_F10);
    Attendi(10);
    EXPECT_EQ(messaggi_->Testi(), (Testi{domanda, "Confermata la scheda ISA del quadro RF (AG01U): salvata."}));
    EXPECT_EQ(FinestraForm(), nullptr);
    EXPECT_TRUE(f_->Dichiarazione->Quadro("740_RF")->Stato().Compilato());

    // The quadro opened again: its activity code, and its box on the stored sheet with the value.
    messaggi_->Pulisci();
    ASSERT_TRUE(DoppioClicQuadro("740_RF"));
    f = FinestraForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TestoMostrato("QFCOATTN07"), "471110");
    EXPECT_EQ(f->TestoMostrato("QFSCSTSET07"), "AG01U");
    box = kelelecont23ctl::StatoIsaDelForm(*f);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->schedaisa(), nullptr);
    EXPECT_EQ(box->schedaisa()->RecordS()->Item("E").Field("A0100101").Intero(), 250);
    EXPECT_EQ(box->PicturaStatus(0), 4);  // "Scheda: Salvata"
    Fotografa(*f, "isa_quadro_rf_riaperto.png");
    Attiva(*f);
    QTest::keyClick(f, Qt::Key_Escape);
    Attendi();
    EXPECT_EQ(FinestraForm(), nullptr);
    EXPECT_TRUE(messaggi_->Testi().empty()) << ::testing::PrintToString(messaggi_->Testi());
}

// Quadri RE and RG carry the box as RF does, on the sheet of the activity typed in the form; a code
// typed in the box goes into the form; a sheet nobody typed into leaves the closing question as it
// is for any quadro.
TEST_F(IsaQuadroImpresa, IQuadriREeRGMostranoIlRiquadroSullaSchedaDellAttivita) {
    ASSERT_NO_FATAL_FAILURE(ApriFerrari());
    struct Caso {
        const char* quadro;
        const char* campoAttivita;
        const char* campoIsa;
        const char* attivita;
        const char* isa;
        const char* rigo;
        const char* campoCausa;  // typed into the box when given
    };
    const Caso casi[] = {
        {"740_RE", "QECOATT07", "QECODSTUDIO07", "691201", "AK02U", "RE1", nullptr},
        {"740_RG", "QGCODATT07", "QGCODICESTU07", "452010", "CG40U", "RG1", "QGESCLUSTUDI"},
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(DoppioClicQuadro(c.quadro)) << c.quadro;
        suite::ui::FinestraMotore* f = FinestraForm();
        ASSERT_NE(f, nullptr) << c.quadro << ": " << ::testing::PrintToString(messaggi_->Testi());
        messaggi_->Pulisci();
        DigitaCampo(*f, c.campoAttivita, QString::fromLatin1(c.attivita));
        kelelecont23ctl::ucStatoISA* box = kelelecont23ctl::StatoIsaDelForm(*f);
        ASSERT_NE(box, nullptr) << c.quadro;
        EXPECT_EQ(box->lblRigo()->text().toStdString(), c.rigo);
        ASSERT_NE(box->schedaisa(), nullptr) << c.quadro << ": " << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(box->schedaisa()->CodiceIsa(), c.isa) << c.quadro;
        EXPECT_EQ(f->TestoMostrato(c.campoIsa).toStdString(), c.isa) << c.quadro;
        Fotografa(*f, (std::string("isa_quadro_") + c.rigo + ".png").c_str());
        if (c.campoCausa) {
            // An exclusion cause typed in the box, which leaves no sheet to fill: on the user's word
            // the sheet goes, and the form's cause and ISA code follow the box.
            messaggi_->Pulisci();
            messaggi_->Accoda(suite::vbYes);
            QLineEdit* causa = box->InputEsclusione()->Editor();
            ASSERT_NE(causa, nullptr);
            QTest::mouseClick(causa, Qt::LeftButton);
            QTest::keyClick(causa, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(causa, QStringLiteral("3"));
            QTest::keyClick(causa, Qt::Key_Tab);
            Attendi();
            ASSERT_EQ(messaggi_->Testi().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
            EXPECT_EQ(messaggi_->Testi()[0].rfind("Esiste una scheda ISA attualmente collegata", 0), 0u);
            box = kelelecont23ctl::StatoIsaDelForm(*f);
            EXPECT_EQ(box->schedaisa(), nullptr);
            EXPECT_EQ(f->TestoMostrato(c.campoCausa), "3");
            EXPECT_EQ(f->TestoMostrato(c.campoIsa), "");
        }
        messaggi_->Pulisci();
        messaggi_->Accoda(suite::vbNo);
        Attiva(*f);
        QTest::keyClick(f, Qt::Key_Escape);
        Attendi();
        EXPECT_EQ(messaggi_->Testi(), Testi{"I dati risultano essere variati. Si desidera effettuare il salvataggio?"})
            << c.quadro;
        EXPECT_EQ(FinestraForm(), nullptr) << c.quadro;
    }
}

// BIANCHI's register activity leads to an ISA code whose sheet layout this program does not have:
// her quadro RE opens without an error box, its ISA box without a sheet and its list saying why.
TEST_F(IsaQuadroImpresa, IlQuadroREDiUnAttivitaSenzaSchedaSiApreSenzaErrori) {
    AvviaInPrimoPiano(1400, 960);
    ScegliDichiarante(QStringLiteral("BIANCHI"), "BNCLRA82C45F205Z");
    messaggi_->Pulisci();
    ASSERT_TRUE(DoppioClicQuadro("740_RE"));
    suite::ui::FinestraMotore* f = FinestraForm();
    ASSERT_NE(f, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(messaggi_->Testi(), Testi{});
    kelelecont23ctl::ucStatoISA* box = kelelecont23ctl::StatoIsaDelForm(*f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->schedaisa(), nullptr);
    auto* elenco = f->findChild<suite::ui::Log*>(QStringLiteral("KelInfoPanel"));
    ASSERT_NE(elenco, nullptr);
    ASSERT_EQ(elenco->Messaggi().size(), 1);
    EXPECT_EQ(elenco->Mostrati(), 1);
    EXPECT_EQ(elenco->Messaggi()[0].testo.toStdString(),
              "Il tracciato della scheda ISA AK10U non è tra quelli del programma: la scheda non può essere compilata.");
    Fotografa(*f, "isa_quadro_RE_senza_scheda.png");
    messaggi_->Accoda(suite::vbNo);
    EXPECT_TRUE(f->ChiudiQuadro());
    Attendi();
}

}  // namespace
