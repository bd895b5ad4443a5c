// The program started for the company return (the word "760" on its command line): the same
// frame on procedure 6, "760.dic" and the 760 companies of the demo root, up to quadro OP open
// from the chooser.
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "base/resolver.h"
#include "instalments/ridacc/ridacc.h"
#include "isam/isam.h"
#include "records/records.h"
#include "sessione_fixture.h"
#include "suite/ui/tests/tastiera_prova.h"
#include "settings/impostazioni.h"
#include "ui/host.h"
#include "ui/formmotore.h"
#include "ui/scelta.h"
#include "ui/ucredquadrimul.h"

using namespace prova_sessione;

namespace {
constexpr const char* kSocieta = "01234567897";  // ALFA NAVIGAZIONE SPA, code 21, "C"
constexpr const char* kEnte = "09876543217";     // ASSOCIAZIONE BETA, code 22, "E"
}  // namespace

class Sessione760 : public SessioneModello<6> {};

TEST_F(Sessione760, UnaSocietaDelDemoSiSceglieESiApreIlSuoQuadroOP) {
    Avvia();
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(f_->m_ClMdi->Procedura, 6);
    EXPECT_EQ(f_->Dichiarazione->Chiave(), "760");
    EXPECT_EQ(suite::AmbienteLeggi("REDPROC").value_or(""), "USC");
    EXPECT_EQ(Valore("760\\General", "MenuName"), "760.mew");
    // With no company open the frame names the company return, not the individual one.
    EXPECT_EQ(Caption(), "Redditi Società di Capitali");
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), f_->windowIcon().cacheKey());

    // The company is searched by name in the frame's dialog and opened, locked in the company
    // archive.
    ScegliDichiarante("ALFA", "sessione_760_selezione_dichiarante.png");
    EXPECT_EQ(finestre_, std::vector<std::string>{"Selezione Dichiarante"});
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(CodiceFiscaleAperto(), kSocieta);
    EXPECT_EQ(f_->m_ClMdi->CodiceAzienda(), 21);
    // A company has no name part: the caption keeps the blank before it.
    EXPECT_EQ(Caption(), "Redditi Società di Capitali - [21] 01234567897 - ALFA NAVIGAZIONE SPA ");
    EXPECT_EQ(StatoBlocco(kSocieta), -2);
    EXPECT_EQ(fnCodiceModello(), "USC");

    // The chooser lists the company part; quadro OP opens in the panels' host.
    ASSERT_NE(f_->sq, nullptr);
    EXPECT_EQ(f_->sq->KeyProceduraCorrente(), "760USC");
    EXPECT_EQ(f_->sq->Anno(), 2023);
    const auto elencati = f_->sq->QuadriElencati();
    EXPECT_NE(std::find(elencati.begin(), elencati.end(), "760_OP"), elencati.end());
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_OP"));
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    auto* op = HostAperto();
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->Chiave(), "760_OP");
    Fotografa(*f_, "sessione_760_quadro_OP.png");
    ASSERT_TRUE(op->Chiudi());
    Attendi();

    // The next company in code order is the non-commercial body.
    f_->sbEseguiComando("MoveNext");
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(CodiceFiscaleAperto(), kEnte);
    EXPECT_EQ(Caption(), "Redditi Enti non Commerciali - [22] 09876543217 - ASSOCIAZIONE BETA ");
    EXPECT_EQ(StatoBlocco(kEnte), -2);
    EXPECT_EQ(StatoBlocco(kSocieta), 0);
    EXPECT_EQ(fnCodiceModello(), "ENC");

    // Closed, the frame names the company return again.
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "ChiudiDichiarante", 0, nessuno));
    Attendi();
    EXPECT_EQ(Caption(), "Redditi Società di Capitali");
}

TEST_F(Sessione760, SenzaIlMarcatoreDelRilascioSiApronoSoloRARBEDRP) {
    // The demo root carries the marker of the non-commercial bodies' release; without it the
    // guard refuses the quadri other than RA, RB and DRP.
    ASSERT_TRUE(std::filesystem::remove(*suite::RisolviPercorso("\\red6\\rd6bis24")));
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kSocieta));
    messaggi_->Pulisci();
    EXPECT_FALSE(f_->sq->LanciaQuadro("760_OP"));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"In questo rilascio è possibile solo compilare i quadri RA, RB e DRP."});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(HostAperto(), nullptr);
}

namespace {
// A debt and credit table of the company return ("\red6\tabdc", and "\red6\tabdcB" for the
// non-commercial bodies) with its general record of that year.
void TabellaDebitiCrediti760(const char* archivio, int anno) {
    Pds set;
    ASSERT_TRUE(set.Load("redtabdc"));
    auto file = *suite::RisolviArchivio(archivio, suite::ModoNome::Semplice);
    if (!std::filesystem::exists(file.string() + ".db")) {
        ASSERT_EQ(isam::Crea(file, Pds::DefinizioneDa(set.Descrizione(), 0)), 0);
    }
    FileIsam f;
    ASSERT_TRUE(f.Open(archivio, 3, 1));
    auto r = set.Record(0);
    r->Attach(f);
    r->Clear();
    r->Field("DEBCRE2_TIPO").SetValue("D");
    r->Field("DEBCRE2_ANNO").SetValue(anno);
    ASSERT_EQ(r->Save(1), 0);
}
}  // namespace

TEST_F(Sessione760, LaTabellaDebitiCreditiDelleSocietaEQuellaDegliEnti) {
    const std::string avviso = "La tabella \"Priorità Debiti/Crediti\" non è aggiornata, contattare l'assistenza.";
    Avvia();
    messaggi_->Pulisci();
    // Without tables: nothing to say.
    EXPECT_FALSE(f_->fnTabellaDebCreNonAggiornata(""));
    // The companies' table of another year: one warning for the empty key and for a company
    // quadro; a quadro of the non-commercial bodies does not read it.
    TabellaDebitiCrediti760("\\red6\\tabdc", 2022);
    EXPECT_TRUE(f_->fnTabellaDebCreNonAggiornata(""));
    EXPECT_TRUE(f_->fnTabellaDebCreNonAggiornata("760_OP"));
    EXPECT_EQ(messaggi_->Testi(), (std::vector<std::string>{avviso, avviso}));
    messaggi_->Pulisci();
    EXPECT_FALSE(f_->fnTabellaDebCreNonAggiornata("760B_OP"));
    // The bodies' table is read once their release's marker ("RD6BIS23") is there.
    TabellaDebitiCrediti760("\\red6\\tabdc", rilascio::AnnoDichiarazione);
    TabellaDebitiCrediti760("\\red6\\tabdcB", 2022);
    EXPECT_FALSE(f_->fnTabellaDebCreNonAggiornata("760B_OP"));
    std::ofstream(radice_ / "red6" / "rd6bis23") << "1\n";
    EXPECT_TRUE(f_->fnTabellaDebCreNonAggiornata("760B_OP"));
    EXPECT_TRUE(f_->fnTabellaDebCreNonAggiornata(""));
    EXPECT_FALSE(f_->fnTabellaDebCreNonAggiornata("760_OP"));
    EXPECT_EQ(messaggi_->Testi(), (std::vector<std::string>{avviso, avviso}));
}

// The IRAP frontispiece of the non-commercial body: its group of the chooser lists it, its form
// takes the legal nature, and the second-advance redetermination of the 760B reads it there.
TEST_F(Sessione760, IlFrontespizioIrapDellEnteDaLaNaturaGiuridicaAllaRideterminazione) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kEnte));
    ASSERT_NE(f_->sq, nullptr);
    const auto redditi = f_->sq->QuadriElencati();
    suite::ui::GruppoScelta* irap = f_->sq->Gruppi().Item("IRAP");
    ASSERT_NE(irap, nullptr);
    ASSERT_NE(irap->Bottone(), nullptr);
    QTest::mouseClick(irap->Bottone(), Qt::LeftButton);
    Attendi();
    const auto elencati = f_->sq->QuadriElencati();
    ASSERT_NE(std::find(elencati.begin(), elencati.end(), "IR_FD"), elencati.end());

    // Legal nature 15 typed in the form and saved with F10.
    messaggi_->Pulisci();
    ASSERT_TRUE(f_->sq->LanciaQuadro("IR_FD"));
    Attendi();
    suite::ui::FinestraMotore* form = FinestraForm();
    ASSERT_NE(form, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    QLineEdit* natura = form->Editor("IRFDNATGIU");
    ASSERT_NE(natura, nullptr);
    QApplication::setActiveWindow(form->window());
    QTest::mouseClick(natura, Qt::LeftButton);
    QTest::keyClicks(natura, QStringLiteral("15"));
    QTest::keyClick(natura, Qt::Key_Tab);
    Fotografa(*f_, "sessione_760_ente_frontespizio_irap.png");
    QTest::keyClick(form, Qt::Key_F10);
    Attendi(10);
    EXPECT_EQ(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(f_->Dichiarazione->Quadro("IR_FD")->Stato().Compilato());
    // The RED group lists the income quadri again.
    QTest::mouseClick(f_->sq->Gruppi().Item("RED")->Bottone(), Qt::LeftButton);
    Attendi();
    EXPECT_EQ(f_->sq->QuadriElencati(), redditi);

    // The redetermination of the 760B takes the nature and reads the IRAP of such a body (15 or
    // 55) from "\usr\red6\qirik", section "4": its base of 1,000.00 at 610.
    {
        FileIsam file;
        ASSERT_TRUE(file.Open("\\usr\\red6\\qirik", 3, 1));
        Record q;
        q.setBuffer(std::string(2048, ' '));
        q.Fields().Add("TR", 0, 0, 1, 1, 0);
        q.Fields().Add("CF", 0, 1, 16, 16, 0);
        q.Fields().Add("SEZ", 0, 17, 1, 1, 0);
        q.Fields().Add("ELEM", 1, 18, 2, 4, 0);
        q.Fields().Add("ELEMPR", 1, 22, 2, 4, 0);
        q.Fields().Add("IMP", 5, 610, 11, 18, 2);
        q.Clear();
        q.Field("TR").SetValue("A");
        q.Field("CF").SetValue(kEnte);
        q.Field("SEZ").SetValue("4");
        q.Field("ELEM").SetValue(1);
        q.Field("ELEMPR").SetValue(1);
        q.Field("IMP").SetValue(1000.0);
        q.Attach(file);
        ASSERT_EQ(q.Save(1), 0);
    }
    ridacc::sbImpostaElencoImposte(f_->Dichiarazione);
    ridacc::sbLeggiCodiceSoggetto(f_->Dichiarazione);
    EXPECT_EQ(ridacc::m_nCodiceSoggetto, 15);
    ASSERT_EQ(ridacc::m_sImposte[2], "IRAP");
    Pds rid;
    ASSERT_TRUE(rid.Load("rd4ridacc"));
    auto r = rid.Record(0);
    r->Clear();
    ridacc::sbCaricaImportiQuadri(2, *r, f_->Dichiarazione);
    EXPECT_EQ(r->Field("RIDIMPONIB2").Numero(), 1000.0);
}

// Quadro OP of the demo company with a section I element numbered 32767: a new element has no
// module number left. The user is told once, and the element cannot be saved under module 0.
TEST_F(Sessione760, UnNuovoElementoDopoIlModulo32767SiRifiutaConUnSoloMessaggio) {
    ScriviRecord("rd6quaop", {{"QQTR", "A"}, {"QQCOFI", kSocieta}, {"QQTRSEZ", "1"}, {"QUNUQUA", "32767"}});
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kSocieta));
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_OP"));
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    messaggi_->Pulisci();
    EXPECT_FALSE(h->EseguiVerbo("NEW"));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Errore: 6 - Overflow"});
    // The element left on show is refused on save, and nothing is written.
    messaggi_->Pulisci();
    EXPECT_FALSE(h->EseguiVerbo("SAVECONTINUE"));
    ASSERT_FALSE(messaggi_->Testi().empty());
    EXPECT_EQ(messaggi_->Testi().back(),
              "L'elemento non è stato letto correttamente: non può essere salvato. Chiudere il quadro e riaprirlo.");
    Pds set;
    ASSERT_TRUE(set.Load("rd6quaop"));
    auto r = set.Record(0);
    r->fdArchivio(set.Handle(0));
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(kSocieta);
    r->Field("QQTRSEZ").SetValue("1");
    r->Field("QUNUQUA").SetValue(0);
    EXPECT_NE(r->Leggi(false), 0);
}

// Quadro RJ of the demo company: moving from the first ship row to the second and back, with
// nothing typed, and closing asks nothing.
TEST_F(Sessione760, RJTornatoAUnaNaveNonModificataSiChiudeSenzaDomanda) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kSocieta));
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_RJ2"));
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    auto* m = h->findChild<suite::ui::ucRedQuadriMul*>();
    ASSERT_NE(m, nullptr);
    // The ship rows' tab shown, as the user clicks it.
    for (int t = 0; t < h->SchedeMostrate().size() && !m->isVisible(); ++t) {
        h->MostraScheda(t);
        Attendi();
    }
    ASSERT_TRUE(m->isVisible());
    // Nothing typed: to the second ship and back, then closed, without a question.
    messaggi_->Pulisci();
    ASSERT_TRUE(h->EseguiVerbo("NEXT"));
    Attendi();
    ASSERT_TRUE(h->EseguiVerbo("PREVIOUS"));
    Attendi();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
    EXPECT_FALSE(h->Pannello()->SomeThingChanged());
    // The days of the first ship typed, the move to the second asks, No drops the change; back to
    // the first ship, as the archive holds it, closing asks nothing.
    for (auto* c : m->findChildren<suite::ui::KelInput*>())
        if (c->KelMacro() == "QRT1NUMGIORNI") prova_tastiera::Digita(c, QStringLiteral("250"));
    messaggi_->Accoda(suite::vbNo);
    ASSERT_TRUE(h->EseguiVerbo("NEXT"));
    Attendi();
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"I dati risultano essere variati. Si desidera effettuare il salvataggio?"});
    ASSERT_TRUE(h->EseguiVerbo("PREVIOUS"));
    Attendi();
    messaggi_->Pulisci();
    Fotografa(*f_, "sessione_760_quadro_RJ.png");
    ASSERT_TRUE(h->Chiudi());
    Attendi();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
    EXPECT_EQ(HostAperto(), nullptr);
    // The first ship keeps its 300 days.
    Pds set;
    ASSERT_TRUE(set.Load("rd6quarj"));
    auto r = set.Record(1);
    r->fdArchivio(set.Handle(0));
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(kSocieta);
    r->Field("QRT1TRSEZ").SetValue("2");
    r->Field("QUNUQUA").SetValue(1);
    ASSERT_EQ(r->Leggi(false), 0);
    EXPECT_EQ(r->Field("QRT1NUMGIORNI").Intero(), 300);
}
