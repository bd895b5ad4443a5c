// The archive styles: what setting Style writes into the step engine.
#include "services/wizard/tests/ambiente_wizard.h"
#include "services/wizard/stili.h"

namespace {

using namespace prova_wizard;
using wizard::cRedWizard;

class Stili : public AmbienteWizard {};

std::vector<std::string> Viste(cRedWizard& w) {
    std::vector<std::string> v;
    for (const auto& s : w.PrintWizard().SelezioniMSel()) v.push_back(s->Vista);
    return v;
}

TEST_F(Stili, Style2OfAMultiRun) {
    auto w = Wizard740();
    auto& m = w->PrintWizard();
    const auto& c = m.CodSettings();
    EXPECT_EQ(c.Caption, "&Codice");
    EXPECT_EQ(c.DescrittoreVista, "rd4002v2");
    EXPECT_EQ(c.KelSpz, 17);
    EXPECT_EQ(c.KelLenB, 2);
    EXPECT_EQ(c.KelLenL, 4);
    EXPECT_EQ(c.KelTipo, 1);
    EXPECT_EQ(c.KelSpzDes2, 19);
    EXPECT_EQ(c.KelLenBDes2, 65);
    const auto& d = m.DesSettings();
    EXPECT_EQ(d.Caption, "&Ragione sociale");
    EXPECT_EQ(d.KelSpz, 19);
    EXPECT_EQ(d.KelLenB, 40);
    EXPECT_EQ(d.KelLenL, 40);
    EXPECT_FALSE(d.UpperCase);
    EXPECT_EQ(d.KelSpzDes2, 59);
    EXPECT_EQ(d.KelLenBDes2, 25);
    EXPECT_EQ(d.DescrittoreVista, "rd4scevi");
    ASSERT_EQ(m.SelezioniMSel().size(), 3u);
    EXPECT_EQ(m.SelezioniMSel()[0]->Desc, "Codice numerico");
    EXPECT_EQ(m.SelezioniMSel()[1]->Desc, "Codice fiscale");
    EXPECT_EQ(m.SelezioniMSel()[2]->Desc, "Cognome");
    EXPECT_EQ(m.SelezioniMSel()[2]->LenByte, 65);
    EXPECT_EQ(Viste(*w), (std::vector<std::string>{"rd4002v2", "rd4002v0", "rd4001v0"}));
    EXPECT_EQ(m.KeyForCode(), 3);
    EXPECT_EQ(m.Procedura(), "QOV");
    EXPECT_EQ(m.ArchivioMReq(), "/usr/diz4/anag4");
    EXPECT_EQ(m.ArchivioMSelect(), "740MDST");
    EXPECT_TRUE(m.Desc2Enabled);
    EXPECT_TRUE(m.StepEnabled(1));
    EXPECT_TRUE(m.StepEnabled(2));
    EXPECT_TRUE(m.GestioneGruppo);
    EXPECT_GE(w->HandleRicerca(), 0);
    ASSERT_EQ(m.PartiFisse().size(), 1u);
    EXPECT_EQ(m.PartiFisse()[0].Testo, "A");
    ASSERT_EQ(m.CampiDisplay().size(), 3u);
    EXPECT_EQ(m.CampiDisplay()[1].Testo, "Cognome");
    EXPECT_EQ(m.CampiDisplay()[1].Lenl, 18);
}

TEST_F(Stili, TheTransferViewsOnlyWithTheExactCode) {
    auto w = std::make_unique<cRedWizard>();
    w->Parametri(Variante::Array({Variante("0"), Variante("TRASF")}));
    w->Style(2);
    EXPECT_EQ(w->ProceduraPerViste(), "TRASF");
    EXPECT_EQ(w->PrintWizard().Procedura(), "TRASF");
    EXPECT_EQ(Viste(*w), (std::vector<std::string>{"rd4_02v2", "rd4_02v0", "rd4_01v0"}));
    EXPECT_EQ(w->PrintWizard().SelezioniMSel()[2]->LenByte, 40);
    EXPECT_EQ(w->CodSettings().DescrittoreVista, "rd4_02v2");
    auto x = std::make_unique<cRedWizard>();
    x->Parametri(Variante::Array({Variante("0"), Variante("trasf")}));
    x->Style(2);
    EXPECT_EQ(Viste(*x), (std::vector<std::string>{"rd4002v2", "rd4002v0", "rd4001v0"}));
    EXPECT_EQ(x->PrintWizard().SelezioniMSel()[2]->LenByte, 65);
}

TEST_F(Stili, Style0OpensNothingAndSwitchesTheDeclarantPageOff) {
    cRedWizard w;
    w.Style(0);
    EXPECT_LT(w.HandleRicerca(), 0);
    EXPECT_FALSE(w.PrintWizard().StepEnabled(1));
    EXPECT_FALSE(w.PrintWizard().StepEnabled(2));
    EXPECT_TRUE(w.PrintWizard().SelezioniMSel().empty());
    EXPECT_EQ(w.PrintWizard().Procedura(), "");
    // After style 2 the settings, lists and archive stay.
    auto x = Wizard740();
    x->Style(0);
    EXPECT_FALSE(x->PrintWizard().StepEnabled(2));
    EXPECT_EQ(x->PrintWizard().SelezioniMSel().size(), 3u);
    EXPECT_GE(x->HandleRicerca(), 0);
}

TEST_F(Stili, SettingAStyleTwiceAddsItsListsAgain) {
    auto w = Wizard740();
    const int primo = w->HandleRicerca();
    w->Style(2);
    // The archive of the first Style stays open beside the new one.
    EXPECT_TRUE(isam::Aperto(primo));
    EXPECT_NE(w->HandleRicerca(), primo);
    const auto& m = w->PrintWizard();
    ASSERT_EQ(m.SelezioniMSel().size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m.SelezioniMSel()[static_cast<size_t>(i)]->Desc, m.SelezioniMSel()[static_cast<size_t>(i + 3)]->Desc);
    EXPECT_EQ(m.PartiFisse().size(), 2u);
    EXPECT_EQ(m.CampiDisplay().size(), 6u);
}

TEST_F(Stili, SpotRowsOfTheTable) {
    wizard::ConfigurazioneStile a, b;
    // 4 and 21: one configuration, two sets of views.
    ASSERT_TRUE(wizard::ConfigurazioneDi(4, "", a));
    ASSERT_TRUE(wizard::ConfigurazioneDi(21, "", b));
    EXPECT_EQ(a.codVista, "rd6norv1");
    EXPECT_EQ(b.codVista, "rd6norv6");
    EXPECT_EQ(a.desVista, "rd6norv2");
    EXPECT_EQ(b.desVista, "rd6norv7");
    EXPECT_EQ(a.codSpz, b.codSpz);
    EXPECT_EQ(a.richiesta, b.richiesta);
    EXPECT_EQ(a.selezione, b.selezione);
    ASSERT_EQ(a.criteri.size(), 2u);
    EXPECT_TRUE(a.criteri[0].useAsFilter);
    // 6 by the procedure for views.
    ASSERT_TRUE(wizard::ConfigurazioneDi(6, "ENC", a));
    ASSERT_EQ(a.criteri.size(), 2u);
    EXPECT_EQ(a.criteri[1].desc, "Ragione sociale");
    EXPECT_EQ(a.codVista, "rd7un6v1");
    ASSERT_TRUE(wizard::ConfigurazioneDi(6, "USP", a));
    EXPECT_EQ(a.criteri[2].lenByte, 65);
    // 8 without a listed procedure: no second description, the code criterion no filter.
    ASSERT_TRUE(wizard::ConfigurazioneDi(8, "", a));
    EXPECT_EQ(a.codVista, "ivadicv1");
    EXPECT_FALSE(a.codDes2);
    EXPECT_FALSE(a.criteri[0].useAsFilter);
    EXPECT_EQ(a.codLenL, 5);
    // 29 with "SANIT".
    ASSERT_TRUE(wizard::ConfigurazioneDi(29, "SANIT", a));
    EXPECT_EQ(a.selezione, "TSSMDSTS");
    EXPECT_EQ(a.codVista, "tssansv1");
    EXPECT_EQ(a.desVista, "tssansv2");
    EXPECT_EQ(a.criteri[1].vista, "tssansv3");
    // 14: three fixed parts around the code at 3.
    ASSERT_TRUE(wizard::ConfigurazioneDi(14, "", a));
    ASSERT_EQ(a.partiFisse.size(), 3u);
    EXPECT_EQ(a.partiFisse[0].spz, 0);
    EXPECT_EQ(a.partiFisse[1].valore, "A");
    EXPECT_EQ(a.partiFisse[2].spz, 5);
    EXPECT_EQ(a.codSpz, 3);
    EXPECT_TRUE(a.gruppoOff);
    // 18 and 23: no fixed part; the list shows name, first name, tax code.
    for (int s : {18, 23}) {
        ASSERT_TRUE(wizard::ConfigurazioneDi(s, "", a));
        EXPECT_TRUE(a.partiFisse.empty()) << s;
        EXPECT_EQ(a.codSpz, 0) << s;
        ASSERT_EQ(a.colonne.size(), 3u);
        EXPECT_EQ(a.colonne[2].intestazione, "Codice fiscale") << s;
    }
    // 15 and 16: code, name, tax code; the caption starts with a blank.
    ASSERT_TRUE(wizard::ConfigurazioneDi(15, "", a));
    EXPECT_EQ(a.criteri[1].desc, "Ragione sociale");
    EXPECT_EQ(a.criteri[2].tastoVista, 3);
    EXPECT_EQ(a.desCaption, " &Ragione sociale");
    // 10, 0 and others are no table rows.
    EXPECT_FALSE(wizard::ConfigurazioneDi(10, "", a));
    EXPECT_FALSE(wizard::ConfigurazioneDi(34, "", a));
}

TEST_F(Stili, ProcedureCodesAndSearchKeys) {
    EXPECT_EQ(wizard::ProceduraDaStile(2), "QOV");
    EXPECT_EQ(wizard::ProceduraDaStile(21), "USC");
    EXPECT_EQ(wizard::ProceduraDaStile(13), "");
    EXPECT_EQ(wizard::ChiaveRicercaDaStile(2), 3);
    EXPECT_EQ(wizard::ChiaveRicercaDaStile(9), 1);
    EXPECT_EQ(wizard::ChiaveRicercaDaStile(10), 0);
    EXPECT_EQ(wizard::ChiaveRicercaDaStile(33), 0);
}

TEST_F(Stili, CustomStyleMembersRefuseElsewhere) {
    auto w = Wizard740();
    w->MSelAddSelection("X", 0, 1, 0, 0, "", 0, false, false);
    EXPECT_EQ(w->PrintWizard().SelezioniMSel().size(), 3u);
    EXPECT_EQ(w->ArchivioMReq(), "");
    ASSERT_EQ(messaggi_->Testi().size(), 2u);
    EXPECT_EQ(messaggi_->Testi()[0], "MSelAddSeLection impostabile solo con stile Personalizzato");
    EXPECT_EQ(messaggi_->Testi()[1], "L'archivio è impostabile solo con stile Personalizzato");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ATTENZIONE!!!");
    w->KeyForSearch(5);
    EXPECT_EQ(w->KeyForSearch(), 0);
    EXPECT_FALSE(w->Desc2Enabled());
}

}  // namespace
