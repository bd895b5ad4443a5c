// The form window's quadri on the demo data root, with the libraries registered as the program
// registers them: a plain quadro (no computation library) of several numbered records opened from
// the chooser, and quadro RP's prospect records and multi-row prospects worked through the
// expenses engine's own hooks, first through the driver, then through the window. The form
// descriptions are small ones of the test's own.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

#include <fstream>

#include "engines/expenses/aggancio_rp.h"
#include "engines/expenses/ponte_rn.h"
#include "kel32/kel32.h"
#include "sessione_fixture.h"

using namespace prova_sessione;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

// Quadro RD as a plain quadro of several records, one per farm, numbered at 18.
const char* kFormRD =
    "FORM 740_RD\n"
    "TITOLO Quadro RD - Redditi di allevamento\n"
    "FISSI 17:1\n"
    "NUMERO RD0018\n"
    "PAGINA Allevamento\n"
    "CAMPO RD0018 0 Numero dell'allevamento\n"
    "RIGO RD1 Allevamento di animali\n"
    "CAMPO RD0022 0 col. 1 Capi allevati\n"
    "CAMPO RD0029 0 col. 2 Reddito agrario\n"
    "CAMPO RD0036 0 col. 3 Reddito imputato\n"
    "FINERIGO\n"
    "CAMPO RD0043 0 Ricavi\n";

// Quadro RP: the main record, a multi-row prospect of row kind 33 (position 165) and the
// mortgage prospects of kind '3' (position 91). The prospects borrow the main record's layout:
// the mechanics are what is tried here.
const char* kFormRP =
    "FORM 740_RP\n"
    "TITOLO Quadro RP - Oneri e spese\n"
    "LUNGHEZZA 2648\n"
    "PAGINA Sezione I\n"
    "RIGO RP1 Spese sanitarie\n"
    "CAMPO RPF0025 0 col. 1 Dettaglio (S/N)\n"
    "CAMPO RPI0026 0 col. 2 Spese sanitarie\n"
    "FINERIGO\n"
    "RIGO RP8 Altre spese, codice 61\n"
    "CAMPO RPF0165 0 col. 1 Dettaglio (S/N)\n"
    "CAMPO RPI0166 0 col. 2 Importo\n"
    "FINERIGO\n"
    "RIGO RP7 Interessi per mutui ipotecari per acquisto abitazione principale\n"
    "CAMPO RPF0091 0 col. 1 Dettaglio (S/N)\n"
    "CAMPO RPI0092 0 col. 2 Interessi\n"
    "RECORD Erogazioni liberali (RP8 codice 61)\n"
    "FISSI 21:A 17:@33 19:@0\n"
    "PROSPETTO 165\n"
    "LUNGHEZZA 4096\n"
    "RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1\n"
    "COLONNA RRIMPORTO 0 Importo\n"
    "COLONNA RRDESCRIZIONE 0 Beneficiario\n"
    "RECORD Interessi per mutui (RP7)\n"
    "FISSI 21:3 19:@0\n"
    "NUMERO RPNUMERO\n"
    "PROSPETTO 91\n"
    "LUNGHEZZA 4096\n"
    "CAMPO RPNUMERO 0 Numero del mutuo\n"
    "CAMPO RPI0116 0 Interessi pagati\n";

void Tasto(QWidget* w, int tasto) {
    QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier);
    QApplication::sendEvent(w, &su);
}

std::string Importo(const std::string& r, int off) {
    char t[32] = {};
    cfload(t, r.data(), off, 7, 5, 13, 2);
    return t;
}

// The declarant's records of an archive of the root, in key order.
std::vector<std::string> Records(const char* archivio, int lunghezza) {
    std::vector<std::string> v;
    int h = isamoo(archivio, "r", "m");
    if (h < 0) return v;
    std::string r(static_cast<size_t>(lunghezza), ' ');
    for (int e = isamrf(h, r.data(), 0); e == 0; e = isamrn(h, r.data(), 0))
        if (r.compare(1, 16, kRossi) == 0) v.push_back(r);
    isamcl(h);
    return v;
}

// The declarant's RP record of kind `lettera` and number `numero`; "" when none.
std::string RecordRP(char lettera, int numero) {
    for (const auto& r : Records("/usr/diz4/qp", 2048))
        if (r[21] == lettera && ldint(r.data() + 17) == numero) return r;
    return {};
}

class FormQuadri : public Sessione {
protected:
    void SetUp() override {
        Sessione::SetUp();
        cartella_ = base_ / "moduli";
        std::filesystem::create_directories(cartella_);
        std::ofstream(cartella_ / "740_RD.frm") << kFormRD;
        std::ofstream(cartella_ / "740_RP.frm") << kFormRP;
        suite::ui::ImpostaCartellaForm(cartella_);
        Avvia();
        ASSERT_TRUE(ApriDirettamente(kRossi));
        messaggi_->Pulisci();
    }
    void TearDown() override {
        suite::ui::ImpostaCartellaForm({});
        Sessione::TearDown();
    }
    // The kinds of RP's description, as the window hands them to the driver.
    std::vector<TipoRecordForm> TipiRP() {
        std::string e;
        auto d = suite::ui::LeggiDescrizioneForm(kFormRP, e);
        EXPECT_TRUE(d) << e;
        std::vector<TipoRecordForm> t;
        if (d)
            for (const auto& r : d->record) t.push_back(r.tipo);
        return t;
    }
    std::filesystem::path cartella_;
};

TEST_F(FormQuadri, UnQuadroSempliceDiPiuRecordSiApreDalSceglitoreESiScorre) {
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_RD"));
    auto* f = FinestraForm();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(f->Posizione(), QStringLiteral("Nuovo record (n. 1)"));
    EXPECT_TRUE(f->Editor("RD0018")->isReadOnly());  // the number is the key
    EXPECT_EQ(f->Digita("RD0029", QStringLiteral("1.200,50")), EsitoCampo::Accettato);
    // "Nuovo" with the record changed: saved on Yes, then record 2.
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(f->Nuovo());
    EXPECT_EQ(messaggi_->Testi().back(), "I dati risultano essere variati. Si desidera effettuare il salvataggio?");
    EXPECT_EQ(f->Posizione(), QStringLiteral("Nuovo record (n. 2)"));
    EXPECT_EQ(f->TestoMostrato("RD0029"), QString());
    EXPECT_EQ(f->Digita("RD0029", QStringLiteral("300")), EsitoCampo::Accettato);
    Fotografa(*f_, "form_quadro_semplice_RD.png");
    // F10: saved and closed, the chooser's state follows the archive.
    Tasto(f->Editor("RD0043"), Qt::Key_F10);
    Attendi(10);
    EXPECT_EQ(FinestraForm(), nullptr);
    const auto rd = Records("/usr/diz4/qa1", 2048);
    ASSERT_EQ(rd.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rd[i][17], '1');
        EXPECT_EQ(ldint(rd[i].data() + 18), i + 1);
    }
    EXPECT_EQ(Importo(rd[0], 29), "1200.50");
    EXPECT_EQ(Importo(rd[1], 29), "300.00");
    EXPECT_TRUE(f_->Dichiarazione->Quadro("740_RD")->Stato().Compilato());

    // Opened again: on the first record, then the second; deleting it shows the first again.
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_RD"));
    f = FinestraForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Posizione(), QStringLiteral("Record 1 di 2"));
    EXPECT_EQ(f->TestoMostrato("RD0029"), QStringLiteral("1.200,50"));
    ASSERT_TRUE(f->Successivo());
    EXPECT_EQ(f->Posizione(), QStringLiteral("Record 2 di 2"));
    EXPECT_EQ(f->TestoMostrato("RD0018"), QStringLiteral("2"));
    EXPECT_FALSE(f->Successivo());
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(f->CancellaRecord());
    EXPECT_EQ(f->Posizione(), QStringLiteral("Record 1 di 1"));
    EXPECT_EQ(Records("/usr/diz4/qa1", 2048).size(), 1u);
    ASSERT_TRUE(f->ChiudiQuadro());
    Attendi();
}

TEST_F(FormQuadri, IProspettiDiRPConLeRigheAttraversoGliHookDelMotore) {
    constexpr int kLung = ponte_rn::DimensioneRecordOneri;
    MotoreForm m(TabellaHookRP());
    m.ImpostaTipi(TipiRP());
    ASSERT_TRUE(m.Apri("740_RP", {}, kLung)) << m.Errore();
    ASSERT_EQ(m.Record()[21], 'M');
    ASSERT_EQ(m.ImmettiCampo(165, 0, "S"), EsitoCampo::Accettato);  // row RP8 code 61 in detail

    // The multi-row prospect: its kind chosen (the engine keeps it as its current descriptor).
    ASSERT_TRUE(m.NuovoRecord(1));
    EXPECT_EQ(m.Traccia().back(), "DopoSelezione 165");
    EXPECT_EQ(m.Record()[21], 'A');
    EXPECT_EQ(ldint(m.Record() + 17), 33);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(m.AggiungiRiga());
    ASSERT_EQ(m.ImmettiCampoRiga(1, "RRIMPORTO", 0, "100"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampoRiga(2, "RRIMPORTO", 0, "50.40"), EsitoCampo::Accettato);
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato) << (messaggi_->Testi().empty() ? "" : messaggi_->Testi().back());
    // The rows in their archive, under the prospect's row kind; the prospect; the main record
    // written with the item's total the engine took from the rows.
    const auto righe = Records("/usr/diz4/qprow", 256);
    ASSERT_EQ(righe.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ldint(righe[i].data() + 17), 33);
        EXPECT_EQ(ldint(righe[i].data() + 19), i + 1);
        EXPECT_EQ(righe[i][23], 'A');
    }
    EXPECT_FALSE(RecordRP('A', 33).empty());
    std::string principale = RecordRP('M', 1);
    ASSERT_FALSE(principale.empty());
    EXPECT_EQ(Importo(principale, 166), "150.00");  // whole euro
    EXPECT_TRUE(f_->Dichiarazione->Quadro("740_RP")->Stato().Compilato());
    ASSERT_TRUE(m.TornaAlPrincipale());
    EXPECT_EQ(m.Testo("RPI0166"), "150.00");

    // The mortgages, numbered: the second one asks which RP7 column takes the interest.
    ASSERT_EQ(m.ImmettiCampo(91, 0, "S"), EsitoCampo::Accettato);
    ASSERT_TRUE(m.NuovoRecord(2));
    EXPECT_EQ(m.Numero(), 1);
    ASSERT_EQ(m.ImmettiCampo("RPI0116", 0, "800"), EsitoCampo::Accettato);
    // The checks find the mortgage's data missing: notices in the log, which does not block.
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    auto chiesto = [&] {
        for (const auto& t : messaggi_->Testi())
            if (t.find("Si desidera il riporto sul rigo RP7 col. 1?") != std::string::npos) return true;
        return false;
    };
    EXPECT_FALSE(chiesto());
    messaggi_->Pulisci();
    ASSERT_TRUE(m.NuovoRecord(2));
    EXPECT_EQ(m.Numero(), 2);
    // The log of the checks first (its notices, OK), then the question (No).
    messaggi_->Accoda(suite::vbOK);
    messaggi_->Accoda(suite::vbNo);
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_TRUE(chiesto());
    EXPECT_EQ(m.Numeri(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(RecordRP('M', 1)[761], 'N');  // the answer, written with the main record

    // The multi-row prospect deleted: rows and record gone, the item's total back to zero.
    ASSERT_TRUE(m.ApriRecord(1));
    EXPECT_TRUE(m.Esistente());
    EXPECT_EQ(m.Righe(), 2);
    EXPECT_EQ(m.TestoRiga(2, "RRIMPORTO"), "50.40");
    ASSERT_EQ(m.Cancella(), 0);
    EXPECT_TRUE(Records("/usr/diz4/qprow", 256).empty());
    EXPECT_TRUE(RecordRP('A', 33).empty());
    EXPECT_EQ(Importo(RecordRP('M', 1), 166), "0.00");
    m.Chiudi();
}

TEST_F(FormQuadri, LaFinestraDiRPPassaDalPrincipaleAiProspettiEMostraLeRighe) {
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_RP"));
    auto* f = FinestraForm();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    auto* tipi = f->findChild<QComboBox*>(QStringLiteral("TipoRecord"));
    ASSERT_NE(tipi, nullptr);
    EXPECT_TRUE(tipi->isVisibleTo(f));
    EXPECT_EQ(tipi->count(), 3);
    EXPECT_EQ(f->Digita("RPF0165", QStringLiteral("S")), EsitoCampo::Accettato);
    Fotografa(*f_, "form_rp_principale.png");

    // The kind chosen: a new prospect (the main record's change waits under it).
    ASSERT_TRUE(f->ScegliTipo(1));
    EXPECT_TRUE(f->Motore().InProspetto());
    EXPECT_EQ(f->Pagine()->tabText(f->Pagine()->count() - 1), QStringLiteral("Righe"));
    ASSERT_TRUE(f->AggiungiRiga());
    ASSERT_TRUE(f->AggiungiRiga());
    EXPECT_EQ(f->DigitaRiga(1, "RRIMPORTO", QStringLiteral("200")), EsitoCampo::Accettato);
    EXPECT_EQ(f->DigitaRiga(1, "RRDESCRIZIONE", QStringLiteral("Associazione di volontariato")), EsitoCampo::Accettato);
    EXPECT_EQ(f->DigitaRiga(2, "RRIMPORTO", QStringLiteral("35,00")), EsitoCampo::Accettato);
    EXPECT_EQ(f->TestoMostratoRiga(2, "RRIMPORTO"), QStringLiteral("35,00"));
    f->Pagine()->setCurrentIndex(f->Pagine()->count() - 1);
    Fotografa(*f_, "form_rp_prospetto_righe.png");
    // F10 on the prospect: saved, back to the main record with the item's total.
    Tasto(f->EditorRiga(2, "RRIMPORTO"), Qt::Key_F10);
    Attendi();
    ASSERT_EQ(FinestraForm(), f);
    EXPECT_FALSE(f->Motore().InProspetto());
    EXPECT_EQ(f->TestoMostrato("RPI0166"), QStringLiteral("235,00"));
    EXPECT_EQ(Records("/usr/diz4/qprow", 256).size(), 2u);
    // Esc on a prospect goes back too; Esc on the main record closes the window, nothing left.
    ASSERT_TRUE(f->ScegliTipo(2));
    EXPECT_TRUE(f->Motore().InProspetto());
    Tasto(f->Editor("RPI0116"), Qt::Key_Escape);
    EXPECT_FALSE(f->Motore().InProspetto());
    Tasto(f->Editor("RPI0026"), Qt::Key_Escape);
    Attendi(10);
    EXPECT_EQ(FinestraForm(), nullptr);
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
}

}  // namespace
