// The two sub-panels of quadro RH in the main panel's sections: the demo elements loaded, the
// activity code's field rule after every load of section II, a new element numbered by the record
// search, the activity list seeded with 5 or 6 characters, and the lists cancelled; NEW closing the
// shared pop-up, a failed read that only re-initialises the element, the mode-2 check.
#include <QApplication>
#include <QTimer>
#include <QToolTip>

#include "ambiente_rh.h"
#include "isam/isam.h"
#include "panels/common/supporto/focus.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/vistalib.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;

namespace {

using SottoPannelliRH = provarh::AmbienteRH;

TEST_F(SottoPannelliRH, SezioneIIDopoOgniCaricamentoLaRegolaDelCodiceAttivita) {
    kelrd6mul03::Registro().Programma("fnDopoCaseW32", 3535, -1);
    HostQuadro* h = ApriRH();
    ucRd6qh03b* p = PannelloDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    h->Schede()->setCurrentIndex(1);
    QApplication::processEvents();
    auto* s = Sezione<ucRd6qh02b>(p, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->RecordElemento()->Field("Q2HDENO").Testo(), "DELTA HOLDING SPA");
    EXPECT_EQ(s->StatoRecord(), 1);
    EXPECT_FALSE(s->Changed());
    Fotografa("rh_sezione2_trasparenza");
    // Section I loads with the same library: the calls of the section II element (section "3").
    const auto& chiamate = kelrd6mul03::Registro().Chiamate();
    auto apertura = std::find_if(chiamate.begin(), chiamate.end(), [](const outside::Chiamata& c) {
        return c.funzione == "sbChiamateW32" && c.buffer[0].size() > 17 && c.buffer[0][17] == '3';
    });
    ASSERT_NE(apertura, chiamate.end());
    ASSERT_NE(apertura + 1, chiamate.end());
    EXPECT_EQ((apertura + 1)->funzione, "fnDopoCaseW32");
    EXPECT_EQ(apertura->buffer[0].size(), 4096u);
    const auto regola = kelrd6mul03::Registro().Chiamate("fnDopoCaseW32");
    ASSERT_FALSE(regola.empty());
    EXPECT_EQ(regola[0].interi, (std::vector<int32_t>{s->RecordElemento()->Field("Q2HCOATT07").Start(), 3535}));
    EXPECT_EQ(regola[0].buffer[0].size(), 4096u);

    // An element number not on file keeps its number (no record search) and state 0.
    std::string b = s->buffer();
    auto r = s->RecordElemento();
    r->Field("QUNUQUA").SetValue(7);
    s->buffer(r->buffer());
    s->CaricaElemento();
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 7);
    EXPECT_EQ(s->StatoRecord(), 0);
    s->buffer(b);
}

TEST_F(SottoPannelliRH, ListaAttivitaEPartecipateAnnullateNonCambianoNulla) {
    HostQuadro* h = nullptr;
    auto* s = ApriSezioneRH<ucRd6qh01b>(0, h);
    ASSERT_NE(s, nullptr);
    const std::string prima = s->RecordElemento()->buffer();
    RispondiLista(false);
    emit s->KelInput(7)->KelAzione(7, QStringLiteral("F5"));
    QApplication::processEvents();
    RispondiLista(false);
    emit s->KelCF1()->KelAzione(0, QStringLiteral("Partecipate"));
    QApplication::processEvents();
    // Another action of the tax code does nothing here.
    emit s->KelCF1()->KelAzione(0, QStringLiteral("F5"));
    EXPECT_EQ(s->RecordElemento()->buffer(), prima);
    EXPECT_FALSE(s->Changed());
    Fotografa("rh_sezione1_elemento");
    // Only the companies of quadro RS marked for RH are listed.
    std::string errore;
    Pds pds;
    ASSERT_TRUE(pds.Load("RD6QA101"));
    auto chiave = pds.Record(3);
    chiave->Clear();
    chiave->Field("QQTR").SetValue("A");
    chiave->Field("QQCOFI").SetValue(cf_);
    chiave->Field("QQTRSEZ").SetValue("C");
    chiave->Field("D6RS5QUADRO_RH").SetValue("X");
    const auto righe = ListaVista().Righe("rd6qrshv", chiave->buffer(), errore);
    EXPECT_EQ(righe.size(), 2u) << errore;
}

TEST_F(SottoPannelliRH, NuovoElementoNumeratoESalvato) {
    HostQuadro* h = nullptr;
    auto* s = ApriSezioneRH<ucRd6qh02b>(1, h);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    auto r = s->RecordElemento();
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(s->StatoRecord(), 0);
    EXPECT_EQ(r->Field("Q2HDEFINI").Testo(), "S");
    EXPECT_EQ(r->Field("Q2HCODIC").Intero(), dich_->Dichiarante().CodiceAzienda());
    Digita(s->KelInput(2), QStringLiteral("ZETA SRL"));
    ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE")) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(Campo(LeggiRH("A", "3", 2), 2, "Q2HDENO"), "ZETA SRL");
    EXPECT_EQ(s->StatoRecord(), 1);
}

TEST_F(SottoPannelliRH, NuovoElementoChiudeIlPopUpCondiviso) {
    HostQuadro* h = nullptr;
    auto* s = ApriSezioneRH<ucRd6qh01b>(0, h);
    ASSERT_NE(s, nullptr);
    // The info pop-up of the element on screen.
    QString info = QStringLiteral("Ragione sociale della partecipata");
    s->ucScroller()->ShowInfoToolTip(info, s->KelInput(2));
    QApplication::processEvents();
    ASSERT_TRUE(fnPopUpCondivisoAttivo());
    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    EXPECT_FALSE(fnPopUpCondivisoAttivo());
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(s->RecordElemento()->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(s->StatoRecord(), 0);
    // Without a pop-up NEW goes the same way.
    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    EXPECT_EQ(s->StatoRecord(), 0);
    Fotografa("rh_sezione1_nuovo");
}

// A read that fails (the archive closed under the panel) shows its error and gives the element
// back its key from `buffer`: no number, no state 0 and no open hook.
TEST_F(SottoPannelliRH, LetturaFallitaReinizializzaSoloIlRecord) {
    HostQuadro* h = nullptr;
    auto* s = ApriSezioneRH<ucRd6qh01b>(0, h);
    ASSERT_NE(s, nullptr);
    auto r = s->RecordElemento();
    ASSERT_EQ(s->StatoRecord(), 1);
    const std::string ospite = s->buffer();
    r->Field("QUNUQUA").SetValue(0);
    s->buffer(r->buffer());
    isamcl(r->fdArchivio());
    kelrd6mul03::Registro().PulisciChiamate();
    messaggi_->Pulisci();
    s->CaricaElemento();
    ASSERT_EQ(messaggi_->Testi().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(messaggi_->Testi()[0].rfind("LETTURA NEWREC:", 0), 0u) << messaggi_->Testi()[0];
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 0);
    EXPECT_NE(s->StatoRecord(), 0);
    EXPECT_EQ(r->Field("QHDEFINI").Testo(), "S");
    EXPECT_FALSE(s->Changed());
    EXPECT_TRUE(kelrd6mul03::Registro().Chiamate("sbChiamateW32").empty());
    s->buffer(ospite);
}

// CHECKFIELDS in mode 2: the host's buffer while the log stands on another element, the record
// with its unsaved edits while it stands on the one shown; the log keeps its messages.
TEST_F(SottoPannelliRH, ControlliModo2SecondoLElementoDelLog) {
    HostQuadro* h = nullptr;
    auto* s = ApriSezioneRH<ucRd6qh01b>(0, h);
    ASSERT_NE(s, nullptr);
    Digita(s->KelInput(2), QStringLiteral("NON SALVATA"));
    ControlliModo2(*s, kelrd6mul03::Registro(), [](const auto& k, const std::string& atteso, bool mostrato) {
        EXPECT_EQ(k.buffer[0].substr(0, atteso.size()), atteso) << mostrato;
    });
}

}  // namespace
