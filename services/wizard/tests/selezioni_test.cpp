// The selective choice and the choice by groups, with the selection archives they leave.
#include <QTableWidget>

#include "services/wizard/tests/ambiente_wizard.h"

namespace {

using namespace prova_wizard;
using wizard::FinestraWizard;

class Selezioni : public AmbienteWizard {
protected:
    static std::string Archivio(const std::string& nome) { return wizard::NomeArchivioSelezione(nome); }
    // The raw records of a selection archive, in order of writing.
    static std::vector<std::string> Record(const std::string& nome) {
        std::vector<std::string> v;
        const std::string a = Archivio(nome);
        if (!wizard::EsisteArchivio(a)) return v;
        const int h = isamoo(a.c_str(), "r", "m");
        EXPECT_GE(h, 0);
        std::string r(wizard::LunghezzaSelezione, ' ');
        isamkey(h, 1);
        for (int e = isamrf(h, r.data(), 0); e == 0; e = isamrn(h, r.data(), 0)) v.push_back(r);
        isamcl(h);
        return v;
    }
    static std::vector<int> Codici(const std::string& nome) { return wizard::LeggiSelezione(Archivio(nome)); }

    // A finished run with the selective choice of those codes.
    void Selettiva(const std::vector<int>& codici) {
        auto w = Wizard740();
        Mostra(*w, [&](FinestraWizard& f) {
            auto& l = f.Logica();
            l.ClickTipoSelezione(1);
            for (int c : codici) l.MSelect1().Spunta(c, true);
            f.Aggiorna();
            l.Avanti();
        });
        EXPECT_FALSE(w->Cancel());
    }
};

TEST_F(Selezioni, SelectiveChoiceOfThreeDeclarants) {
    auto w = Wizard740();
    Mostra(*w, [&](FinestraWizard& f) {
        auto& l = f.Logica();
        l.ClickTipoSelezione(1);
        EXPECT_EQ(l.MSelect1().Righe().size(), 5u);
        f.Aggiorna();
        // Three ticks as the user gives them, in the list.
        auto* t = f.Lista(1);
        ASSERT_EQ(t->rowCount(), 5);
        for (int r : {0, 1, 3}) t->item(r, 0)->setCheckState(Qt::Checked);
        Fotografa(f, "wizard_selettiva_spuntati.png");
        l.Avanti();
    });
    EXPECT_FALSE(w->Cancel());
    EXPECT_EQ(w->Selections().TipoSelezione, 1);
    EXPECT_EQ(w->Selections().SelectedCount, 3);
    const auto rec = Record("740MDST");
    ASSERT_EQ(rec.size(), 3u);
    for (const auto& r : rec) EXPECT_EQ(r.size(), 512u);
    // The list is in code order (index 3): 3, 7, 8, 11, 15; rows 0, 1 and 3 are 3, 7 and 11.
    EXPECT_EQ(rec[0].substr(0, 2), Packed(3));
    EXPECT_EQ(rec[1].substr(0, 2), Packed(7));
    EXPECT_EQ(rec[2].substr(0, 2), Packed(11));
    // The next run under the same active section starts from the selective choice.
    auto x = Wizard740();
    int tipo = -1;
    int spuntati = -1;
    Mostra(*x, [&](FinestraWizard& f) {
        tipo = f.Logica().TipoSelezioneScelta();
        spuntati = f.Logica().MSelect1().SelectedCount();
    });
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(spuntati, 3);
}

TEST_F(Selezioni, AGroupRunHandsTheJobTheGroupAndTheReleaseRestores) {
    AggiungiDichiarante(101, "BNCMRC70A01F205X", "BIANCO", "MARCO");
    ASSERT_TRUE(wizard::ScriviGruppo(7, "GRUPPO SETTE", {101, 102}));
    Selettiva({3, 15});
    ASSERT_EQ(Codici("740MDST"), (std::vector<int>{3, 15}));
    {
        auto w = Wizard740();
        Mostra(*w, [&](FinestraWizard& f) {
            auto& l = f.Logica();
            l.ClickTipoSelezione(2);
            l.RecordFinestra()->Field("GR_COD").SetValue(7);
            bool cancel = true;
            l.LasciaGruppo(cancel);
            EXPECT_FALSE(cancel);
            EXPECT_EQ(l.ContaDitteGruppo(), 1);
            EXPECT_EQ(l.RecordFinestra()->Field("GR_DISPLAY").Testo(), "GRUPPO SETTE");
            EXPECT_EQ(Codici("740MDST_GRP"), (std::vector<int>{101}));
            l.MSelect2().Spunta(101, true);
            f.Aggiorna();
            Fotografa(f, "wizard_gruppo.png");
            l.Avanti();
        });
        EXPECT_FALSE(w->Cancel());
        EXPECT_EQ(w->Selections().TipoSelezione, 1);
        EXPECT_EQ(w->Selections().SelectedCount, 1);
        EXPECT_EQ(Codici("740MDST"), (std::vector<int>{101}));
        EXPECT_TRUE(wizard::EsisteArchivio(Archivio("740MDST_OLD")));
        // The stored choice says groups.
        EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\PROVA\\PrnWizard", "TipoSelezione"), "2");
    }
    // Released: the user's own choice is back, the backup gone.
    EXPECT_EQ(Codici("740MDST"), (std::vector<int>{3, 15}));
    EXPECT_FALSE(wizard::EsisteArchivio(Archivio("740MDST_OLD")));
}

TEST_F(Selezioni, AFirstGroupRunLeavesTheGroupInTheSelection) {
    {
        auto w = Wizard740();
        Mostra(*w, [&](FinestraWizard& f) {
            auto& l = f.Logica();
            l.ClickTipoSelezione(2);
            l.RecordFinestra()->Field("GR_COD").SetValue(2);
            bool cancel = true;
            l.LasciaGruppo(cancel);
            EXPECT_FALSE(cancel);
            // 3 and 11 are declarants, 102 is not.
            EXPECT_EQ(l.ContaDitteGruppo(), 2);
            l.MSelect2().Spunta(3, true);
            l.MSelect2().Spunta(11, true);
            l.Avanti();
        });
        EXPECT_FALSE(w->Cancel());
    }
    EXPECT_EQ(Codici("740MDST"), (std::vector<int>{3, 11}));
}

TEST_F(Selezioni, GroupsRefused) {
    auto w = Wizard740();
    Mostra(*w, [&](FinestraWizard& f) {
        auto& l = f.Logica();
        l.ClickTipoSelezione(2);
        bool cancel = false;
        // Next without a group.
        l.Avanti();
        EXPECT_TRUE(f.isVisible());
        ASSERT_FALSE(messaggi_->Testi().empty());
        EXPECT_EQ(messaggi_->Testi().back(), "Inserire un riferimento ad un gruppo valido.");
        // A group that does not exist.
        l.RecordFinestra()->Field("GR_COD").SetValue(55);
        l.LasciaGruppo(cancel);
        EXPECT_TRUE(cancel);
        EXPECT_EQ(messaggi_->Testi().back(), "Inserire un riferimento ad un gruppo valido.");
        // A group without declarants.
        ASSERT_TRUE(wizard::ScriviGruppo(9, "VUOTO", {500}));
        l.RecordFinestra()->Field("GR_COD").SetValue(9);
        l.LasciaGruppo(cancel);
        EXPECT_TRUE(cancel);
        EXPECT_EQ(messaggi_->Testi().back(), "Nel gruppo selezionato non sono presenti dichiaranti validi per il modulo.");
        // By name: exact only.
        l.ClickCodDesc(1);
        l.RecordFinestra()->Field("GR_DES").SetValue("clienti milano");
        l.LasciaGruppo(cancel);
        EXPECT_TRUE(cancel);
        l.RecordFinestra()->Field("GR_DES").SetValue("CLIENTI MILANO");
        l.LasciaGruppo(cancel);
        EXPECT_FALSE(cancel);
        EXPECT_EQ(l.RecordFinestra()->Field("GR_COD").Intero(), 1);
        EXPECT_EQ(l.ContaDitteGruppo(), 2);
    });
    EXPECT_TRUE(w->Cancel());
}

TEST_F(Selezioni, AFailedSwapIsACancelledRun) {
    Selettiva({8});
    auto w = Wizard740();
    Mostra(*w, [&](FinestraWizard& f) {
        auto& l = f.Logica();
        l.ClickTipoSelezione(2);
        l.RecordFinestra()->Field("GR_COD").SetValue(1);
        bool cancel = true;
        l.LasciaGruppo(cancel);
        ASSERT_FALSE(cancel);
        l.MSelect2().Spunta(7, true);
        // The group archive goes away before the swap.
        w->OnValidateStep.Collega([&](std::int32_t, bool&) {
            const std::string g = Archivio("740MDST_GRP");
            wizard::RilasciaArchivio(g);
            isam::Elimina(g.c_str());
        });
        l.Avanti();
    });
    EXPECT_TRUE(w->Cancel());
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    const auto& m = messaggi_->Mostrati().back();
    EXPECT_EQ(m.testo.rfind("Salvataggio archivi selettiva - \r\nErrore : ", 0), 0u) << m.testo;
    EXPECT_EQ(m.titolo, "Attenzione !!!£");
    EXPECT_EQ(m.icona, suite::Icona::Critico);
    // The user's choice is whole.
    EXPECT_EQ(Codici("740MDST"), (std::vector<int>{8}));
}

TEST_F(Selezioni, SelectionNamesArePlain) {
    EXPECT_TRUE(wizard::NomeArchivioSelezione("../x").empty());
    EXPECT_TRUE(wizard::NomeArchivioSelezione("a/b").empty());
    EXPECT_TRUE(wizard::NomeArchivioSelezione("a\\b").empty());
    EXPECT_TRUE(wizard::NomeArchivioSelezione("").empty());
    const std::string n = wizard::NomeArchivioSelezione("740MDST");
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.rfind(ChildApp().PathUtente(), 0), 0u);
    auto p = suite::RisolviArchivio(n, suite::ModoNome::Semplice);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->string().rfind(radice_.string(), 0), 0u);
}

}  // namespace
