// The ISA box of quadro RF walked at the frame's first size (1024x768) on the laid demo root:
// "Calcola scheda" runs the engine as the menu's sheet window does, "Compila" opens the sheet
// inside the frame on the declarant with its header filled and its results page in the model's
// amounts, and the box's ISA code goes into the quadro's field.
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "isa/sheet/schedaisa.h"
#include "isa/window/frmschedaisa.h"
#include "isa/window/frmschedaisa_finestra.h"
#include "isa_controls/compagno_form.h"
#include "isa_controls/ucstatoisa.h"
#include "percorso_fixture.h"
#include "testi_tagliati.h"
#include "scheda_isa_prova.h"
#include "services/processi.h"
#include "ucisapanel.h"
#include "ui/processi_qt.h"

using namespace prova_percorso;

namespace {

constexpr const char* kFerrari = "ABCDEF80A01Z404X";

class IsaRiquadroQuadri : public Percorso {
protected:
    void SetUp() override {
        Percorso::SetUp();
        // The engine is a program of its own: the real runner starts it.
        suite::InstallaEsecutoreProcessi([] { return suite::ui::NuovoEsecutoreQt(); });
    }
    void TearDown() override {
        suite::InstallaEsecutoreProcessi({});
        Percorso::TearDown();
    }
};

TEST_F(IsaRiquadroQuadri, CalcolaECompilaDalQuadroRFAllaPrimaMisuraDelTelaio) {
    AvviaInPrimoPiano(1024, 768);
    ScegliDichiarante(QStringLiteral("FERRARI"), kFerrari);
    ASSERT_TRUE(DoppioClicQuadro("740_RF")) << ::testing::PrintToString(messaggi_->Testi());
    suite::ui::FinestraMotore* f = FinestraForm();
    ASSERT_NE(f, nullptr);
    DigitaCampo(*f, "QFCOATTN07", QStringLiteral("471110"));
    kelelecont23ctl::ucStatoISA* box = kelelecont23ctl::StatoIsaDelForm(*f);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->schedaisa(), nullptr);
    EXPECT_EQ(f->TestoMostrato("QFSCSTSET07"), "AG01U");

    // "Calcola scheda": the engine runs on the declarant of the return (no word of a missing
    // runtime or declarant); only the result page may be left for the user to open.
    messaggi_->Pulisci();
    box->CalcolaScheda();
    Attendi(10);
    for (const std::string& m : messaggi_->Testi()) {
        EXPECT_EQ(m.find("Java"), std::string::npos) << m;
        EXPECT_EQ(m.rfind("La pagina del calcolo ISA", 0), 0u) << m;
    }
    EXPECT_TRUE(box->schedaisa()->SchedaCalcolata());

    // "Compila": the sheet window inside the frame, on the declarant, with the results shown
    // as the model's amounts.
    const QRect telaio = f_->frameGeometry();
    QRect dove;
    QString codice, punteggio;
    bool icona = false;
    QTimer::singleShot(0, [&] {
        isa::FinestraSchedaISA* w = FinestraSchedaAperta();
        ASSERT_NE(w, nullptr);
        QPointer<isa::FinestraSchedaISA> rimasta(w);
        QTimer::singleShot(4000, [rimasta] {
            if (rimasta && rimasta->isVisible()) rimasta->cmdClose->click();
        });
        dove = w->frameGeometry();
        codice = w->lblCodDic->text();
        icona = !w->windowIcon().isNull();
        const int i = IndiceSezione(*w, QStringLiteral("QUADROI0"));
        if (i >= 0) {
            w->SectionBar1->setCurrentIndex(i);
            Attendi();
            if (auto* e = qobject_cast<QLineEdit*>(w->IsaPanel1->Controllo("IIISAAFF"))) punteggio = e->text();
        }
        Fotografa(*w, "isa_riquadro_rf_risultati_1024.png");
        w->cmdClose->click();
    });
    box->BtnCompilaISA()->click();
    Attendi();
    EXPECT_TRUE(telaio.contains(dove)) << dove.x() << "," << dove.y() << " " << dove.width() << "x" << dove.height();
    EXPECT_EQ(codice.toStdString(), "31");
    EXPECT_TRUE(icona);
    EXPECT_EQ(punteggio.toStdString(), "8,50");
    EXPECT_EQ(FinestraSchedaAperta(), nullptr);
}

// The quadro's "Codice ISA" follows the sheet the box took for the activity typed, also over a
// code the quadro held for another activity.
TEST_F(IsaRiquadroQuadri, IlCodiceIsaDelQuadroSegueLaSchedaDelRiquadro) {
    AvviaInPrimoPiano(1024, 768);
    ScegliDichiarante(QStringLiteral("ROSSI"), "RSSMRA80A01H501U");
    ASSERT_TRUE(DoppioClicQuadro("740_RE")) << ::testing::PrintToString(messaggi_->Testi());
    suite::ui::FinestraMotore* f = FinestraForm();
    ASSERT_NE(f, nullptr);
    DigitaCampo(*f, "QECOATT07", QStringLiteral("749099"));
    messaggi_->Pulisci();
    DigitaCampo(*f, "QECODSTUDIO07", QStringLiteral("AK10U"));
    EXPECT_EQ(f->TestoMostrato("QECODSTUDIO07"), "AK10U");
    messaggi_->Pulisci();
    DigitaCampo(*f, "QECOATT07", QStringLiteral("691201"));
    kelelecont23ctl::ucStatoISA* box = kelelecont23ctl::StatoIsaDelForm(*f);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->schedaisa(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(box->schedaisa()->CodiceIsa(), "AK02U");
    EXPECT_EQ(f->TestoMostrato("QECODSTUDIO07"), "AK02U");
    // The activity's description decoded from the tables' single-byte text.
    EXPECT_EQ(box->lblDesAtt()->text().toStdString(), "Attività svolte da dottori commercialisti");
    Fotografa(*f, "isa_riquadro_re_codice_isa.png");
}

// At the frame's first size every caption of the business quadri's forms with their ISA box, and
// of every section of the sheet window that "Compila" opens, reads whole.
TEST_F(IsaRiquadroQuadri, RiquadriESchedaSiLeggonoAllaPrimaMisura) {
    AvviaInPrimoPiano(1024, 768);
    ScegliDichiarante(QStringLiteral("FERRARI"), kFerrari);
    std::vector<std::string> difetti;
    struct Caso {
        const char* quadro;
        const char* campo;
        const char* attivita;
    };
    for (const Caso c : {Caso{"740_RF", "QFCOATTN07", "471110"}, Caso{"740_RG", "QGCODATT07", "452010"},
                         Caso{"740_RE", "QECOATT07", "691201"}}) {
        ASSERT_TRUE(DoppioClicQuadro(c.quadro)) << c.quadro;
        suite::ui::FinestraMotore* f = FinestraForm();
        ASSERT_NE(f, nullptr) << c.quadro;
        DigitaCampo(*f, c.campo, QString::fromLatin1(c.attivita));
        Attendi();
        for (const std::string& d : prova_testi::TestiTagliati(*f)) difetti.push_back(std::string(c.quadro) + ": " + d);
        Fotografa(*f, (std::string("isa_riquadro_") + c.quadro + "_1024.png").c_str());
        if (std::string(c.quadro) == "740_RF") {
            kelelecont23ctl::ucStatoISA* box = kelelecont23ctl::StatoIsaDelForm(*f);
            ASSERT_NE(box, nullptr);
            QTimer::singleShot(0, [&] {
                isa::FinestraSchedaISA* w = FinestraSchedaAperta();
                ASSERT_NE(w, nullptr);
                for (int i = 0; i < w->SectionBar1->count(); ++i) {
                    w->SectionBar1->setCurrentIndex(i);
                    Attendi();
                    for (const std::string& d : prova_testi::TestiTagliati(*w))
                        difetti.push_back("scheda " + w->SectionBar1->tabData(i).toString().toStdString() + ": " + d);
                }
                w->cmdClose->click();
            });
            box->BtnCompilaISA()->click();
            Attendi();
        }
        messaggi_->Pulisci();
        messaggi_->Accoda(suite::vbNo);
        Attiva(*f);
        QTest::keyClick(f, Qt::Key_Escape);
        Attendi();
    }
    EXPECT_EQ(difetti, std::vector<std::string>{});
}

}  // namespace
