// Quadro RH in the quadro host: the entry check, a new quadro with its defaults and the prospect
// button, sections III amounts saved with the extension record and a participated company picked
// from quadro RS, all found again after reopening; the loss tooltips; the extension that cannot be
// written.
#include <algorithm>

#include <QApplication>
#include <QTimer>

#include <unistd.h>

#include "ambiente_rh.h"
#include "base/tests/processo_figlio.h"
#include "isam/isam.h"
#include "ui/kelspread.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;
using prova760::Spunta;

namespace {

// The child: holds the extension record of quadro RH of the first demo company locked, as
// another workstation would (RH_RADICE, RH_FD).
TEST(FiglioRH, Esegui) {
    if (!std::getenv("RH_FIGLIO")) GTEST_SKIP() << "solo come processo figlio";
    const int fd = std::atoi(std::getenv("RH_FD"));
    suite::ImpostaRadiceDati(std::getenv("RH_RADICE"));
    std::string esito = "apertura";
    const int h = isamoo("/usr/red6/qhb", "u", "m");
    if (h > 0) {
        std::string chiave(512, ' ');
        chiave[0] = 'B';
        const std::string cf = prova760::CfSocieta;
        std::memcpy(&chiave[1], cf.data(), cf.size());
        chiave[17] = '2';
        chiave[18] = chiave[19] = '\0';
        esito = std::to_string(isamrk(h, chiave.data(), 1));
    }
    esito += "\n";
    ssize_t n = ::write(fd, esito.data(), esito.size());
    (void)n;
    for (;;) ::pause();
}

using QuadroRH = provarh::AmbienteRH;

TEST_F(QuadroRH, SenzaSoggettoNonResidenteIlQuadroNonSiApre) {
    ImpostaNonResidente("");
    EXPECT_EQ(ApriRH(), nullptr);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    const auto& m = messaggi_->Mostrati()[0];
    EXPECT_EQ(m.testo,
              "Il quadro RH deve essere compilato nel caso di soggetto non residente con periodo d'imposta successivo "
              "al 07/10/2015");
    EXPECT_EQ(m.titolo, "Attenzione!!");
    EXPECT_EQ(m.icona, suite::Icona::Esclamazione);
    messaggi_->Pulisci();
    ImpostaNonResidente("X");
    EXPECT_NE(ApriRH(), nullptr);
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
}

TEST_F(QuadroRH, SezioniSalvateConEstensioneEPartecipataDaRSRitrovateAllaRiapertura) {
    HostQuadro* h = ApriRH();
    ucRd6qh03b* p = PannelloDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    auto r = p->RecordPannello();
    // No stored record: the new one with its extension key and defaults.
    EXPECT_EQ(p->StatoRecord(), 0);
    EXPECT_EQ(r->Field("Q1UNUQUA").Intero(), 0);
    EXPECT_EQ(r->Field("Q1UNUQUARH6EXT").Intero(), 0);
    EXPECT_EQ(r->Field("QQTRRH6EXT").Testo(), "B");
    EXPECT_EQ(r->Field("QQCOFIRH6EXT").Testo(), prova760::CfSocieta);
    EXPECT_EQ(r->Field("Q1HTRSEZ").Testo(), "2");
    EXPECT_EQ(r->Field("Q1HUTPRPE").Testo(), "1");
    EXPECT_EQ(r->Field("Q1HCOMPANA").Testo(), "X");
    EXPECT_EQ(r->Field("QH1INSMANPRO").Testo(), "N");
    EXPECT_TRUE(p->cmdProsPer()->isEnabled());
    EXPECT_FALSE(p->cmdProsPer()->isHidden());
    EXPECT_FALSE(p->KelCheck(3)->isHidden());
    ASSERT_EQ(h->Schede()->count(), 5);
    EXPECT_TRUE(h->Schede()->isTabVisible(4));
    EXPECT_EQ(Tag(p->fratab(0)).toStdString(),
              "Sezione I|Dati della società o associazione partecipata e quote imputate|MUL");
    // The open hook got the record in 4096 characters.
    const auto apertura = kelrd6man03::Registro().Chiamate("sbChiamateW32");
    ASSERT_FALSE(apertura.empty());
    EXPECT_EQ(apertura.back().buffer[0].size(), 4096u);
    // Every amount of the losses page stays disabled.
    for (int riga = 1; riga <= 6; ++riga) EXPECT_FALSE(p->KelSpread()->FieldFromCoords(riga, 3)->Enabled());
    for (int i = 0; i < 5; ++i) {
        h->Schede()->setCurrentIndex(i);
        Fotografa("rh_scheda_" + std::to_string(i));
    }

    // Section III: "Compilazione analitica" ticked again enables the prospect at the field exit.
    h->Schede()->setCurrentIndex(2);
    Spunta(p->KelCheck(3), false);
    EXPECT_FALSE(p->cmdProsPer()->isEnabled());
    Digita(p->KelInput(0), QStringLiteral("1500"));
    Digita(p->KelInput(1), QStringLiteral("300"));
    Spunta(p->KelCheck(3), true);
    EXPECT_EQ(r->Field("Q1HCOMPANA").Testo(), "X");
    EXPECT_TRUE(p->cmdProsPer()->isEnabled());
    // An amount of the extension, as the prospect writes it.
    r->Field("Q1HPERCONSEMP").SetValue(700);

    // Section I: a new participated company picked from quadro RS.
    h->Schede()->setCurrentIndex(0);
    QApplication::processEvents();
    auto* s = Sezione<ucRd6qh01b>(p, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->RecordElemento()->Field("QHDENO").Testo(), "GAMMA TRASPORTI SRL");
    kelrd6mul03::Registro().PulisciChiamate();
    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    auto e = s->RecordElemento();
    EXPECT_EQ(e->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(s->StatoRecord(), 0);
    RispondiLista(true);
    emit s->KelCF1()->KelAzione(0, QStringLiteral("Partecipate"));
    QApplication::processEvents();
    EXPECT_EQ(e->Field("QHCOFISS").Testo(), "02468135799");
    EXPECT_EQ(e->Field("QHDENO").Testo(), "GAMMA TRASPORTI SRL");
    Digita(s->KelInput(13), QStringLiteral("4200"));
    Fotografa("rh_sezione1_partecipata");
    kelrd6mul03::Registro().PulisciChiamate();
    ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE")) << ::testing::PrintToString(messaggi_->Testi());
    // The save: the checks with -99, then the post-save hook and the flag update.
    const auto f = Funzioni(kelrd6mul03::Registro());
    const auto dopo = std::find(f.begin(), f.end(), "sbFunzioniDopoRegistra");
    ASSERT_NE(dopo, f.end());
    EXPECT_NE(std::find(f.begin(), dopo, "fnControlli_Prima_F10W32"), dopo);
    EXPECT_NE(std::find(dopo, f.end(), "WsbAggiornaFlag760Mul03"), f.end());
    EXPECT_EQ(kelrd6mul03::Registro().Chiamate("fnControlli_Prima_F10W32").back().interi,
              std::vector<int32_t>{-99});
    const auto flag = kelrd6mul03::Registro().Chiamate("WsbAggiornaFlag760Mul03");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].testi, std::vector<std::string>{"760_RH1"});
    EXPECT_EQ(flag[0].interi.back(), 1);

    // The main record and its extension, saved and the quadro closed.
    h->Schede()->setCurrentIndex(2);
    ASSERT_TRUE(h->EseguiVerbo("SAVE")) << ::testing::PrintToString(messaggi_->Testi());
    QApplication::processEvents();
    const std::string rh = LeggiRH("A", "2", 0);
    const std::string est = LeggiRH("B", "2", 0);
    ASSERT_FALSE(rh.empty());
    ASSERT_FALSE(est.empty());
    EXPECT_EQ(Campo(rh, 0, "Q1HAMPER"), "1500");

    HostQuadro* h2 = ApriRH();
    ucRd6qh03b* p2 = PannelloDi(h2);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->StatoRecord(), 1);
    auto r2 = p2->RecordPannello();
    EXPECT_EQ(r2->Field("Q1HAMPER").Intero(), 1500);
    EXPECT_EQ(r2->Field("Q1HREDPERSCO").Intero(), 300);
    EXPECT_EQ(r2->Field("Q1HPERCONSEMP").Intero(), 700);
    EXPECT_EQ(p2->BufferEstensione(), est);
    EXPECT_EQ(r2->buffer().substr(0, 512), rh);
    const std::string elemento = LeggiRH("A", "1", 2);
    ASSERT_FALSE(elemento.empty());
    EXPECT_EQ(Campo(elemento, 1, "QHCOFISS"), "02468135799");
    EXPECT_EQ(Campo(elemento, 1, "QHRED50"), "4200");
}

// Deleting quadro RH from the host: the main record goes, the section elements stay, the panel's
// after-deletion member marks the quadro to be confirmed again (no flag update) and the panel
// shows a new record.
TEST_F(QuadroRH, CancellazioneDalHostSegueDopoCancellazioneConChiave) {
    HostQuadro* h = ApriRH();
    ucRd6qh03b* p = PannelloDi(h);
    ASSERT_NE(p, nullptr);
    h->Schede()->setCurrentIndex(2);
    Digita(p->KelInput(0), QStringLiteral("1500"));
    ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE")) << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_FALSE(LeggiRH("A", "2", 0).empty());
    const std::string elemento = LeggiRH("A", "1", 1);
    ASSERT_FALSE(elemento.empty());
    dich_->Quadro("760_RH")->Stato().Confermato(true);

    // No keeps the quadro.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    EXPECT_FALSE(h->EseguiVerbo("DELETE"));
    EXPECT_FALSE(LeggiRH("A", "2", 0).empty());
    EXPECT_TRUE(dich_->Quadro("760_RH")->Stato().Confermato());

    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    kelrd6man03::Registro().Azzera();
    ASSERT_TRUE(h->EseguiVerbo("DELETE")) << ::testing::PrintToString(messaggi_->Testi());
    QApplication::processEvents();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Si desidera cancellare l'elemento visualizzato?"});
    EXPECT_TRUE(LeggiRH("A", "2", 0).empty());
    EXPECT_EQ(LeggiRH("A", "1", 1), elemento);
    EXPECT_FALSE(dich_->Quadro("760_RH")->Stato().Confermato());
    const auto f = Funzioni(kelrd6man03::Registro());
    EXPECT_EQ(std::count(f.begin(), f.end(), "WsbAggiornaFlag760Man03"), 0) << ::testing::PrintToString(f);
    // The panel stays open on a new record.
    EXPECT_FALSE(h->Chiuso());
    EXPECT_EQ(p->RecordPannello()->Field("Q1HAMPER").Intero(), 0);
    EXPECT_FALSE(p->SomeThingChanged());
    // A quadro with nothing stored deletes nothing; the new record saves as the quadro again.
    messaggi_->Accoda(suite::vbYes);
    EXPECT_FALSE(h->EseguiVerbo("DELETE"));
    Digita(p->KelInput(0), QStringLiteral("2500"));
    ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE")) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(Campo(LeggiRH("A", "2", 0), 0, "Q1HAMPER"), "2500");
}

TEST_F(QuadroRH, SuggerimentoDellePerditeDaQuadroRN) {
    HostQuadro* h = ApriRH();
    ucRd6qh03b* p = PannelloDi(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Operativo(), "1");
    ASSERT_EQ(suite::StatoServizi().chiamateSoggettoOperativo.size(), 1u);
    EXPECT_EQ(suite::StatoServizi().chiamateSoggettoOperativo[0].second, 1);
    int x = 5000, y = 600;
    EXPECT_EQ(p->TestoToolTip(4, x, y).toStdString(),
              "Ammontare perdite utilizzabili\r\n\r\nTotale perdite da quadro RN : Euro 12.345");
    EXPECT_EQ(x, 5000);
    EXPECT_EQ(y, 600);
    // Control 25: the position moves even without a text.
    EXPECT_TRUE(p->TestoToolTip(25, x, y).isEmpty());
    EXPECT_EQ(x, 1900);
    h->Chiudi();
    QApplication::processEvents();

    // Not an operating company and R6PERD2 filled: no RN text.
    {
        Pds rn;
        ASSERT_TRUE(rn.Load("rd6quarn"));
        auto r = RecordDichiarante(rn, cf_);
        r->Field("QQTRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(1);
        r->Field("R6PERD2").SetValue(500);
        r->Field("R6PERD4").SetValue(12345);
        ASSERT_EQ(r->Save(1), 0);
    }
    suite::StatoServizi().soggettoOperativo = 0;
    ucRd6qh03b* p2 = PannelloDi(ApriRH());
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->Operativo(), "0");
    EXPECT_EQ(p2->RecordPannello()->Field("Q1HTOOLTIPRN").Intero(), 0);
    EXPECT_TRUE(p2->TestoToolTip(4, x, y).isEmpty());
    // The tooltip handler hands the scroller an empty text.
    QString testo = QStringLiteral("x");
    int w = 0, t = 0;
    emit p2->KelInput(4)->InfoToolTip(4, w, t, testo);
    EXPECT_TRUE(testo.isEmpty());
}

TEST_F(QuadroRH, EntiNonCommercialiSezioni760BPerditeCompattateESuggerimentoDaRCERF) {
    dich_.reset();
    Apri(prova760::CfEnte);
    HostQuadro* h = ApriRH("760B_RH");
    ucRd6qh03b* p = PannelloDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_FALSE(p->fnChiaveRH760());
    EXPECT_EQ(p->ucRedQuadriMul1(0)->chiavequadro(), "760B_RH1");
    EXPECT_EQ(p->ucRedQuadriMul1(1)->chiavequadro(), "760B_RH2");
    // The losses frame without analytic filling, priority of use and prospect.
    EXPECT_TRUE(p->KelCheck(3)->isHidden());
    EXPECT_TRUE(p->KelCombo()->isHidden());
    EXPECT_TRUE(p->cmdProsPer()->isHidden());
    EXPECT_FALSE(p->KelInput(20)->isHidden());
    // The losses page of the non-commercial bodies is hidden at the first show.
    EXPECT_FALSE(h->Schede()->isTabVisible(4));
    // No RN lookup for this family.
    EXPECT_TRUE(p->RecordPannello()->Field("Q1HTOOLTIPRN").IsEmpty());
    h->Schede()->setCurrentIndex(2);
    Fotografa("rh_760b_perdite_compattate");
    int x = 5000, y = 600;
    EXPECT_TRUE(p->TestoToolTip(4, x, y).isEmpty());
    EXPECT_EQ(x, 5000);
    p->RecordPannello()->Field("Q1HTOOLTIPRC").SetValue(1500);
    p->RecordPannello()->Field("Q1HTOOLTIPRF").SetValue(0);
    const std::string atteso = "   Ammontare perdite utilizzabili\r\nDa quadro RC:   Euro " + AllineaDestra("1.500", 18) +
                               "\r\nDa quadro RF:   Euro " + std::string(17, ' ') + "0\r\n" + std::string(16, ' ') +
                               std::string(23, '_') + "\r\nTotale perdite: Euro " + AllineaDestra("1.500", 18);
    EXPECT_EQ(p->TestoToolTip(4, x, y).toStdString(), atteso);
    EXPECT_EQ(x, 5000 - 4220);
    EXPECT_EQ(y, 600 - 400);
}

TEST(FormatoImportoRH, MigliaiaColPunto) {
    const struct {
        long long v;
        const char* atteso;
    } casi[] = {{0, ""}, {7, "7"}, {999, "999"}, {12345, "12.345"}, {1234567, "1.234.567"}, {-4500, "-4.500"}};
    for (const auto& c : casi) EXPECT_EQ(FormatoImporto(c.v), c.atteso) << c.v;
    EXPECT_EQ(AllineaDestra("0", 18), std::string(17, ' ') + "0");
}

TEST_F(QuadroRH, EstensioneNonScrivibileNienteSuDiscoEPannelloModificato) {
    HostQuadro* h = ApriRH();
    ucRd6qh03b* p = PannelloDi(h);
    ASSERT_NE(p, nullptr);
    h->Schede()->setCurrentIndex(2);
    Digita(p->KelInput(0), QStringLiteral("1500"));
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << ::testing::PrintToString(messaggi_->Testi());
    const std::string rhPrima = LeggiRH("A", "2", 0);
    const std::string estPrima = LeggiRH("B", "2", 0);
    ASSERT_FALSE(estPrima.empty());

    ProcessoFiglio figlio("FiglioRH.Esegui", {"RH_FIGLIO=blocca", "RH_FD=" + std::to_string(ProcessoFiglio::DescrittoreRapporto),
                                               "RH_RADICE=" + radice_.string()});
    ASSERT_EQ(figlio.Riga(), "0");
    Digita(p->KelInput(0), QStringLiteral("2500"));
    p->RecordPannello()->Field("Q1HPERCONSEMP").SetValue(900);
    messaggi_->Pulisci();
    EXPECT_FALSE(p->Execute("SAVECONTINUE", false));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo.rfind("SCRITTURA:", 0), 0u) << messaggi_->Mostrati()[0].testo;
    EXPECT_EQ(LeggiRH("A", "2", 0), rhPrima);
    EXPECT_EQ(LeggiRH("B", "2", 0), estPrima);
    EXPECT_TRUE(p->SomeThingChanged());
}

}  // namespace
