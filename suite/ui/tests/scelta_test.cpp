// The quadro chooser over the demo return: the launch events and QuadroAttivo, the function bar,
// the groups, the four buttons, the status panel, and a picture of it for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QFileInfo>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "base/errore.h"
#include "scelta_ambiente.h"

using suite::ui::SceltaQuadri;

namespace prova {
namespace {

// Writes the four launch events into one list, each with the quadro active when it was raised. The
// tests can so check the order of the events and the state of the return at each of them.
class Scelta : public AmbienteScelta {
protected:
    void SetUp() override {
        // The base creates sq_, so it must run before the configuration and before any handler is
        // connected.
        AmbienteScelta::SetUp();
        ConfiguraComeIlFrame();
        sq_->BeforeQuadroLanciato.Collega([this](const std::string& classe, std::int16_t Modo, Variante& Parametri,
                                                 const std::string& IDPrivacy, bool& Cancel) {
            // Active quadro, class, mode, parameters in brackets and privacy key. A launch without
            // parameters leaves the brackets empty.
            eventi_.push_back("Before " + dich_->QuadroAttivo() + " " + classe + " " + std::to_string(Modo) +
                              " [" + Parametri.Testo() + "] " + IDPrivacy);
            // QuadroAttivo already names the quadro being launched at this point, so an empty
            // rifiuta_ cancels nothing.
            if (rifiuta_ == dich_->QuadroAttivo()) Cancel = true;
        });
        sq_->AfterQuadroLanciato.Collega([this](const std::string& classe, std::int16_t, Variante&,
                                                const std::string&, bool QuadroPartito) {
            eventi_.push_back("After " + dich_->QuadroAttivo() + " " + classe + " " + (QuadroPartito ? "1" : "0"));
        });
        sq_->OnQuadroLoading.Collega([this](std::int32_t hwnd, const std::string& classe) {
            eventi_.push_back("Loading " + std::to_string(hwnd) + " " + dich_->QuadroAttivo() + " " + classe);
        });
        sq_->OnQuadroUnLoading.Collega([this](std::int32_t hwnd) {
            // The event carries the window number alone, so the quadro has to be read from the
            // return.
            eventi_.push_back("UnLoading " + std::to_string(hwnd) + " " + dich_->QuadroAttivo());
        });
    }
    std::vector<std::string> eventi_;
    // Key of the quadro whose launch the Before handler cancels; empty when none is to be refused.
    std::string rifiuta_;
};

// Before runs with the new quadro already active. A cancel puts the former value back and ends
// there, with no call to the host and no After; a launch that goes on raises Before, Loading and
// After in that order.
TEST_F(Scelta, CancelInBeforeFermaIlLancioEAfterSegueUnLancioAndatoAvanti) {
    rifiuta_ = "740_RA";
    EXPECT_FALSE(sq_->LanciaQuadro("740_RA"));
    EXPECT_EQ(dich_->QuadroAttivo(), "");
    EXPECT_TRUE(ospite_.aperti.empty());
    // One event only: After is not raised for a cancelled launch.
    ASSERT_EQ(eventi_.size(), 1u);
    EXPECT_EQ(eventi_[0], "Before 740_RA KelRd4man3Ctl.frm740_RA 0 [] 740_RA");

    eventi_.clear();
    EXPECT_TRUE(sq_->LanciaQuadro("740_FA"));
    ASSERT_EQ(ospite_.aperti.size(), 1u);
    EXPECT_EQ(ospite_.aperti[0], "740_FA KelRd4man3Ctl.frm740_FA 740_FA");
    // 101 is the first number the test host gives out, and the final 1 says that the quadro
    // started.
    EXPECT_EQ(eventi_, (std::vector<std::string>{"Before 740_FA KelRd4man3Ctl.frm740_FA 0 [] 740_FA",
                                                 "Loading 101 740_FA KelRd4man3Ctl.frm740_FA",
                                                 "After 740_FA KelRd4man3Ctl.frm740_FA 1"}));
    EXPECT_EQ(dich_->QuadroAttivo(), "740_FA");

    // The host closes the window: UnLoading still sees the quadro, then it is no longer active.
    eventi_.clear();
    sq_->QuadroChiuso(101);
    EXPECT_EQ(eventi_, (std::vector<std::string>{"UnLoading 101 740_FA"}));
    EXPECT_EQ(dich_->QuadroAttivo(), "");
}

// When the host returns 0, the former quadro is active again before After is raised, so After and
// UnLoading both report 740_RN. UnLoading comes without a Loading before it and with -1 in place
// of a window number.
TEST_F(Scelta, UnaFinestraCheNonSiApreRimetteIlQuadroAttivoEFaSpazzare) {
    dich_->QuadroAttivo("740_RN");  // as left by an earlier step
    ospite_.rifiuta = true;
    EXPECT_FALSE(sq_->LanciaQuadro("740_FA"));
    EXPECT_EQ(eventi_, (std::vector<std::string>{"Before 740_FA KelRd4man3Ctl.frm740_FA 0 [] 740_FA",
                                                 "After 740_RN KelRd4man3Ctl.frm740_FA 0", "UnLoading -1 740_RN"}));
    EXPECT_EQ(dich_->QuadroAttivo(), "740_RN");
}

// An empty class does not stop the launch before the guard: Before is raised, and only then does
// the user get the message. The two blanks in the expected text enclose the empty class name.
TEST_F(Scelta, UnQuadroSenzaFinestraPassaDaBeforeEPoiDiceCheNonSiApre) {
    EXPECT_FALSE(sq_->LanciaQuadro("740_PRE"));
    ASSERT_FALSE(eventi_.empty());
    EXPECT_EQ(eventi_[0], "Before 740_PRE  0 [] 740_PRE");
    ASSERT_EQ(msg_->Testi().size(), 1u);
    // The quadro has nothing to open it here: said so, not as a fault of the workstation, and
    // with the word "quadro" once although its short description reads "Quadro PRE".
    EXPECT_EQ(msg_->Testi()[0], "Il quadro PRE non ha un pannello in questo programma: non viene aperto.");
    EXPECT_TRUE(ospite_.aperti.empty());
}

// The key is looked up before anything else happens, so an unknown one gives a message and no
// event at all.
TEST_F(Scelta, UnQuadroSconosciutoNonSollevaEventi) {
    EXPECT_FALSE(sq_->LanciaQuadro("740_ZZ"));
    EXPECT_TRUE(eventi_.empty());
    ASSERT_EQ(msg_->Testi().size(), 1u);
    EXPECT_EQ(msg_->Testi()[0], "Il quadro 740_ZZ non fa parte della dichiarazione.");
}

// A handler may launch the next quadro while the closing one is still being handled. QuadroChiuso
// must then leave the new active quadro alone and clear it only when window 102 closes.
TEST_F(Scelta, IlQuadroSeguenteLanciatoAllaChiusuraRestaAttivo) {
    sq_->OnQuadroUnLoading.Collega([this](std::int32_t hwnd) {
        // The test on the number leaves out the -1 of a failed launch, and the test on 740_RN
        // keeps the closing of 740_RV from launching again.
        if (hwnd > 0 && dich_->QuadroAttivo() == "740_RN") {
            // Emptied before the launch, so that a launch that failed would put back an empty
            // value and not the quadro being closed.
            dich_->QuadroAttivo("");
            sq_->LanciaQuadro("740_RV");
        }
    });
    ASSERT_TRUE(sq_->LanciaQuadro("740_RN"));
    sq_->QuadroChiuso(101);
    EXPECT_EQ(dich_->QuadroAttivo(), "740_RV");
    ASSERT_EQ(ospite_.aperti.size(), 2u);
    EXPECT_EQ(ospite_.aperti[1], "740_RV KelRd4man3Ctl.frm740_RV 740_RV");
    sq_->QuadroChiuso(102);
    EXPECT_EQ(dich_->QuadroAttivo(), "");
}

// The exception passes through LanciaQuadro to its caller, but the active quadro set for the
// launch is taken back first and the host is never asked.
TEST_F(Scelta, UnErroreDellaGuardiaArrivaAlChiamanteELasciaIlQuadroAttivoComEra) {
    sq_->BeforeQuadroLanciato.Collega(
        [](const std::string&, std::int16_t, Variante&, const std::string&, bool&) { throw Errore(9, "Indice"); });
    EXPECT_THROW(sq_->LanciaQuadro("740_FA"), Errore);
    EXPECT_EQ(dich_->QuadroAttivo(), "");
    EXPECT_TRUE(ospite_.aperti.empty());
}

TEST_F(Scelta, LaListaMostraIQuadriDelGruppoConIFigliSottoIlPadre) {
    auto elencati = sq_->QuadriElencati();
    ASSERT_GE(elencati.size(), 10u);
    EXPECT_EQ(elencati[0], "740_FD");
    auto ra = std::find(elencati.begin(), elencati.end(), "740_RA");
    ASSERT_NE(ra, elencati.end());
    EXPECT_EQ(*(ra + 1), "740_RA1");
    // 740_CC belongs to the group CC, and the group RED is the current one after the set-up.
    EXPECT_EQ(std::count(elencati.begin(), elencati.end(), "740_CC"), 0);
    // The children hang under their parent.
    QTreeWidgetItem* padre = nullptr;
    for (int i = 0; i < sq_->Lista()->topLevelItemCount(); ++i)
        if (sq_->Lista()->topLevelItem(i)->text(0) == QLatin1String("Quadro RA")) padre = sq_->Lista()->topLevelItem(i);
    ASSERT_NE(padre, nullptr);
    EXPECT_EQ(padre->childCount(), 2);
}

// The states are changed directly on the return, so the list shows them only after Refresh.
// Several states are joined with a comma and a blank.
TEST_F(Scelta, LaListaMostraGliStatiDeiQuadri) {
    dich_->Quadro("740_FA")->Stato().Compilato(true);
    dich_->Quadro("740_FA")->Stato().Stampato(true);
    dich_->Quadro("740_RP")->Stato().Escluso(true);
    sq_->Refresh();
    auto testo = [&](const std::string& k) {
        // The key is kept as data on column 0 and the states are the text of column 2. The
        // iterator also visits the children.
        for (QTreeWidgetItemIterator it(sq_->Lista()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole + 1).toString().toStdString() == k) return (*it)->text(2).toStdString();
        // Tells a quadro missing from the list apart from one without any state, whose text is
        // empty.
        return std::string("?");
    };
    EXPECT_EQ(testo("740_FA"), "Compilato, Stampato");
    EXPECT_EQ(testo("740_RP"), "Escluso");
    EXPECT_EQ(testo("740_RN"), "");
}

// The filter names groups without the "740_" prefix, separated by bars. RN also brings in its
// children RN1 and RN2, and "ALL" lifts the filter.
TEST_F(Scelta, IlFiltroTieneSoloIGruppiIndicati) {
    sq_->FiltroQuadri("FD|RN");
    auto e = sq_->QuadriElencati();
    EXPECT_EQ(e, (std::vector<std::string>{"740_FD", "740_RN", "740_RN1", "740_RN2"}));
    sq_->FiltroQuadri("ALL");
    EXPECT_GT(sq_->QuadriElencati().size(), 4u);
}

// The events carry the procedure key of the group and not its name, as "Sel 740QOV" for RED shows.
// CONIUGE raises the quick link instead and leaves both the current procedure and the list of
// quadri as they were.
TEST_F(Scelta, IGruppiSelezionanoLaProceduraOSollevanoIlLinkRapido) {
    std::vector<std::string> visti;
    sq_->SelezioneProcedura.Collega([&](const std::string& k) { visti.push_back("Sel " + k); });
    sq_->RapidLinkClick.Collega([&](const std::string& k) { visti.push_back("Link " + k); });
    EXPECT_EQ(sq_->KeyProceduraCorrente(), "740QOV");
    sq_->ScegliGruppo("CC");
    EXPECT_EQ(sq_->KeyProceduraCorrente(), "740CC");
    EXPECT_EQ(sq_->QuadriElencati(), (std::vector<std::string>{"740_CC", "740_VR", "740_VRI", "740_AI", "740_RAT"}));
    sq_->ScegliGruppo("CONIUGE");
    EXPECT_EQ(sq_->KeyProceduraCorrente(), "740CC");
    sq_->ScegliGruppo("RED");
    EXPECT_EQ(visti, (std::vector<std::string>{"Sel 740CC", "Link CONIUGE", "Sel 740QOV"}));
    // Choosing a group by code must also move the pressed state of the buttons, with the former
    // one released.
    EXPECT_TRUE(sq_->Gruppi().Item("RED")->Bottone()->isChecked());
    EXPECT_FALSE(sq_->Gruppi().Item("CC")->Bottone()->isChecked());
}

// Only the first of the five choices reaches the container. The others fail in turn on a disabled
// entry, a separator, an unknown key and a disabled button, and each returns false.
TEST_F(Scelta, UnaVoceDellaBarraPassaClasseEParametriARunModule) {
    EXPECT_TRUE(sq_->ScegliVoce("RIP", "RIP_IMPTRASP"));
    EXPECT_FALSE(sq_->ScegliVoce("RIP", "RIP_IMPSOC"));   // disabled
    EXPECT_FALSE(sq_->ScegliVoce("IMU", "IMU_SEP1"));     // a separator
    EXPECT_FALSE(sq_->ScegliVoce("IMU", "NESSUNA"));
    sq_->Pulsanti().Item("IMU")->Enabled(false);
    EXPECT_FALSE(sq_->ScegliVoce("IMU", "IMU_VERSAMENTI"));  // its button is disabled
    EXPECT_EQ(contenitore_->lanciati,
              (std::vector<std::string>{"KelRd4ser02Lib.cImpSociT 0 array|123|0|1"}));
    EXPECT_EQ(sq_->Pulsanti().Item("F24")->Voci().Item("F24_NONE"), nullptr);
    EXPECT_EQ(sq_->Pulsanti().Item("NIENTE"), nullptr);
    // Cleared and built again, as the refresh does.
    auto& f24 = *sq_->Pulsanti().Item("F24");
    // Clear has to drop the old keys along with the entries, because adding a key that is already
    // there throws Errore, as the last line checks.
    f24.Voci().Clear();
    f24.Voci().Add("TAB_2", "KelRd4Tab02Lib.cRd4tpa01", Variante::Testi({"#HWND", "#SQSHOW"}),
                   "Percentuali Acconto e Saldo", "", true);
    EXPECT_EQ(f24.Voci().Count(), 1);
    EXPECT_THROW(f24.Voci().Add("TAB_2", "", Variante(""), "", "", true), Errore);
}

// The flag of button 0 is the state asked for: "X" to close an open return, a blank to reopen a
// closed one. The other buttons pass an empty flag.
TEST_F(Scelta, IlPulsanteZeroChiedeDiChiudereODiRiaprireSecondoStatoChiusa) {
    std::vector<std::string> visti;
    sq_->BTNClick.Collega([&](int Index, const std::string& flag, bool&) {
        visti.push_back(std::to_string(Index) + "[" + flag + "]");
    });
    EXPECT_EQ(sq_->Bottone(0)->text(), QStringLiteral("Chiudi Dichiarazione"));
    sq_->PremiPulsante(0);
    // Pressing the button only raises the request. The state changes when the frame sets it, which
    // the test does here in its place.
    sq_->StatoChiusa("X");
    EXPECT_EQ(sq_->Bottone(0)->text(), QStringLiteral("Dichiarazione Chiusa"));
    sq_->PremiPulsante(0);
    sq_->PremiPulsante(2);
    sq_->PremiPulsante(3);  // disabled: nothing
    EXPECT_EQ(visti, (std::vector<std::string>{"0[X]", "0[ ]", "2[]"}));
    EXPECT_EQ(sq_->Bottone(2)->text(), QStringLiteral("Banca Dati Catasto"));
    // The colour &H5080F0 has blue 50, green 80 and red F0, and the style sheet wants red first.
    EXPECT_TRUE(sq_->Bottone(2)->styleSheet().contains(QStringLiteral("#f08050")));
}

// Positions are sums along the chain of references. AGG_ADDCOM_NON_ESEGUITO hangs on
// DichSoloICILabel, which hangs on StatoDich: 200 below 50, then 400 more, gives 650.
TEST_F(Scelta, LeEtichetteSiPosanoControLaLoroRiferimentoESiCliccano) {
    auto* e = sq_->Etichette().Item("DichDefinitiva");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Sinistra, 750 + 900);
    EXPECT_EQ(e->Alto, 50);
    EXPECT_EQ(sq_->Etichette().Item("AGG_ADDCOM_NON_ESEGUITO")->Alto, 50 + 200 + 400);
    EXPECT_EQ(sq_->Etichette().Item("DichTrust"), nullptr);
    std::vector<std::string> visti;
    sq_->InfoLinkClick.Collega([&](const std::string& k) { visti.push_back(k); });
    sq_->CliccaEtichetta("U_DELEGA_DA_ELAB");
    EXPECT_EQ(visti, (std::vector<std::string>{"U_DELEGA_DA_ELAB"}));
    e->Visible(false);
    // The chooser is never shown in this test, so isVisible would be false in any case;
    // isVisibleTo asks about the label's own setting.
    EXPECT_FALSE(e->Label()->isVisibleTo(e->Label()->parentWidget()));
}

// The chooser uses one event both to ask and to act. For types 5 and 3 the handler answers through
// bCancel; other types are noted as actions to carry out. Without a yes to type 5 nothing is
// offered.
TEST_F(Scelta, LeAzioniDiSimulazioneSeguonoLeRisposteDelFrame) {
    bool disponibile = false;
    std::vector<std::string> visti;
    sq_->AzioniSimulazione.Collega([&](int Tipo, int livello, bool& bCancel) {
        if (Tipo == 5) bCancel = disponibile;
        else if (Tipo == 3) bCancel = true;
        else visti.push_back(std::to_string(Tipo) + " " + std::to_string(livello));
    });
    EXPECT_TRUE(sq_->AzioniSimulazioneOfferte().empty());
    disponibile = true;
    auto a = sq_->AzioniSimulazioneOfferte();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].tipo, 1);
    EXPECT_EQ(a[0].livello, 1);
    WfnSetLivelloSimulazione(2);
    // The bits are set first so that subtracting 0x80 clears exactly that one, whatever the
    // options were before.
    sq_->Opzioni((sq_->Opzioni() | 0x380) - 0x80);  // in a simulation: no new one
    a = sq_->AzioniSimulazioneOfferte();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].tipo, 0);
    EXPECT_EQ(a[0].livello, 0);
    EXPECT_EQ(a[1].tipo, 2);
    EXPECT_EQ(a[1].livello, 2);
    // The deletion is raised only once the user said yes to its question.
    auto& messaggi = msg_;
    // The answer must be queued before the action, which asks its question through the scripted
    // message service.
    messaggi->Accoda(suite::vbNo);
    sq_->EseguiAzioneSimulazione(a[1].tipo, a[1].livello);
    EXPECT_TRUE(visti.empty());
    messaggi->Accoda(suite::vbYes);
    sq_->EseguiAzioneSimulazione(a[1].tipo, a[1].livello);
    EXPECT_EQ(visti, (std::vector<std::string>{"2 2"}));
    ASSERT_EQ(messaggi->Mostrati().size(), 2u);
    // Numbered from 0, so 1 is the second button.
    EXPECT_EQ(messaggi->Mostrati()[0].predefinito, 1);  // "No" is the default
    WfnSetLivelloSimulazione(0);
}

TEST_F(Scelta, SiDisegnaInUnaImmagine) {
    dich_->Quadro("740_FD")->Stato().Compilato(true);
    dich_->Quadro("740_FA")->Stato().Compilato(true);
    dich_->Quadro("740_RC")->Stato().Compilato(true);
    dich_->Quadro("740_RC")->Stato().Stampato(true);
    dich_->Quadro("740_CM")->Stato().Escluso(true);
    sq_->Etichette().Item("NOTE_LABEL")->Caption("Documenti consegnati il 12/05");
    sq_->Refresh();
    sq_->resize(960, 640);
    sq_->show();
    // The widths below are meaningful only once the pending show and layout events have been
    // handled.
    QApplication::processEvents();
    // Each drop-down button has room for its caption, its arrow and a gap between them.
    const int freccia = QApplication::style()->pixelMetric(QStyle::PM_MenuButtonIndicator);
    int tendine = 0;
    for (auto* b : sq_->findChildren<QToolButton*>()) {
        // Buttons without a menu have no arrow to make room for, and hidden ones may not have been
        // laid out.
        if (!b->menu() || !b->isVisible()) continue;
        ++tendine;
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + freccia + 6) << b->text().toStdString();
    }
    // Guards against a loop that checked nothing: at least two drop-down buttons must have been
    // measured.
    EXPECT_GT(tendine, 1);
    // Saving does not create the folder, so it is made beforehand. REDDITI_ARTEFATTI must be a
    // string literal, since the next line joins it to the file name.
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    const QString file = QStringLiteral(REDDITI_ARTEFATTI "/scelta_quadri.png");
    ASSERT_TRUE(sq_->grab().save(file));
    EXPECT_TRUE(QFileInfo::exists(file));
}

}  // namespace
}  // namespace prova
