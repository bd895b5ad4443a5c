// Every child row of every quadro of the chooser, double clicked as a user does on the demo root of
// each program (740, 750, 760): it opens its window or says in plain words why not, and never shows
// a raw runtime error. A section of a panel quadro (LM "Sezione II", NR2, the RU sections, the TR
// sections, OP, RT, ...) opens its quadro's panel on that section's tab.
#include <QTreeWidget>

#include "percorso_fixture.h"
#include "ui/host.h"
#include "ui/ucredquadrimul.h"

using namespace prova_percorso;

namespace {

// What a double click on a row gave.
struct Esito {
    std::string chiave;
    std::string quadroOspite;  // the quadro of the panel's window, "" when none opened
    std::string sezioneMostrata;  // the section key of the tab the panel's window shows
    bool finestra = false;  // some window opened (panel, form or module)
    std::vector<std::string> messaggi;
};

template <int programma>
class RigheScelta : public Percorso {
protected:
    void SetUp() override {
        ImpostaProgramma(programma);
        Percorso::SetUp();
    }

    // The window of the row now open besides the chooser, closed as the user closes it (No to a
    // question about unsaved data).
    void ChiudiFinestre() {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList()) {
            if (s->widget() && s->widget()->inherits("suite::ui::SceltaQuadri")) continue;
            messaggi_->Accoda(suite::vbNo);
            s->close();
            Attendi(10);
        }
        if (f_->m_Modules) f_->m_Modules->Clear();
        Attendi();
        messaggi_->Pulisci();
    }

    // Walks the child rows of every group of the chooser that lists the return's quadri.
    std::vector<Esito> Percorri(const char* dichiarante) {
        std::vector<Esito> esiti;
        AvviaInPrimoPiano(1024, 768);
        EXPECT_TRUE(Sessione::ScegliDichiarante(dichiarante));
        Attendi(10);
        messaggi_->Pulisci();
        // The list shown first, then the other groups' lists.
        std::vector<std::string> gruppi{""};
        for (int i = 0; i < f_->sq->Gruppi().Count(); ++i) {
            const std::string& kp = f_->sq->Gruppi()[i].KeyProcedura();
            if (kp != f_->sq->KeyProceduraCorrente() && f_->Dichiarazione->Procedure(kp))
                gruppi.push_back(f_->sq->Gruppi()[i].Key);
        }
        for (const auto& g : gruppi) {
            if (!g.empty()) f_->sq->ScegliGruppo(g);
            Attendi();
            std::vector<std::string> figli;
            for (QTreeWidgetItemIterator it(ListaQuadri()); *it; ++it)
                if ((*it)->parent()) figli.push_back((*it)->data(0, Qt::UserRole + 1).toString().toStdString());
            for (const auto& k : figli) {
                Esito e;
                e.chiave = k;
                EXPECT_TRUE(DoppioClicQuadro(k)) << k;
                AttendiFinche([&] { return !FinestreMdi().empty() || !messaggi_->Testi().empty(); });
                e.finestra = !FinestreMdi().empty();
                if (suite::ui::HostQuadro* h = HostAperto()) {
                    e.quadroOspite = h->Chiave();
                    if (suite::ui::ucRedQuadriMul* m = h->MulCorrente()) e.sezioneMostrata = m->chiavequadro();
                }
                e.messaggi = messaggi_->Testi();
                esiti.push_back(e);
                ChiudiFinestre();
            }
        }
        return esiti;
    }

    // Each row opened a window or said why not, and none showed a raw error; each section of a
    // panel quadro opened its quadro's panel on its own tab, without a message.
    static void Verifica(const std::vector<Esito>& esiti, const std::vector<std::pair<std::string, std::string>>& sezioni) {
        for (const auto& e : esiti) {
            SCOPED_TRACE(e.chiave);
            EXPECT_TRUE(e.finestra || !e.messaggi.empty());
            for (const auto& m : e.messaggi) EXPECT_EQ(m.rfind("Errore:", 0), std::string::npos) << m;
        }
        for (const auto& [sezione, quadro] : sezioni) {
            SCOPED_TRACE(sezione);
            auto it = std::find_if(esiti.begin(), esiti.end(), [&](const Esito& e) { return e.chiave == sezione; });
            ASSERT_NE(it, esiti.end()) << "the chooser does not list the row";
            EXPECT_EQ(it->quadroOspite, quadro);
            EXPECT_EQ(it->sezioneMostrata, sezione);
            EXPECT_TRUE(it->messaggi.empty()) << ::testing::PrintToString(it->messaggi);
        }
    }
};

using RigheScelta740 = RigheScelta<4>;
using RigheScelta750 = RigheScelta<5>;
using RigheScelta760 = RigheScelta<6>;

TEST_F(RigheScelta740, OgniRigaFigliaSiApreOLoDice) {
    Verifica(Percorri("ROSSI"), {{"740_LM2", "740_CM"},
                                 {"740_NR2", "740_NR1"},
                                 {"740_NR3", "740_NR1"},
                                 {"740_RU1", "740_RU"},
                                 {"740_RU3", "740_RU"},
                                 {"740_RU4", "740_RU"},
                                 {"740_RU5", "740_RU"},
                                 {"740_RU6", "740_RU"},
                                 {"740_TR1", "740_TR"},
                                 {"740_TR3", "740_TR"},
                                 {"740_TR4", "740_TR"},
                                 {"740_TR5", "740_TR"}});
}

TEST_F(RigheScelta740, UnaSezioneSiApreSullaSuaSchedaConIlSuoNome) {
    AvviaInPrimoPiano(1024, 768);
    ASSERT_TRUE(Sessione::ScegliDichiarante("ROSSI"));
    messaggi_->Pulisci();
    ASSERT_TRUE(DoppioClicQuadro("740_RU3"));
    suite::ui::HostQuadro* h = HostAperto();
    ASSERT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(h->Schede()->tabText(h->Schede()->currentIndex()), QStringLiteral("Crediti ricevuti"));
    Fotografa(*f_, "percorso_sezione_RU_crediti_ricevuti.png");
    EXPECT_TRUE(messaggi_->Testi().empty()) << ::testing::PrintToString(messaggi_->Testi());
}

TEST_F(RigheScelta750, OgniRigaFigliaSiApreOLoDice) {
    Verifica(Percorri("EPSILON"), {{"750_RU1", "750_RU"},
                                   {"750_RU3", "750_RU"},
                                   {"750_OP1", "750_OP"},
                                   {"750_OP2", "750_OP"},
                                   {"750_TR2", "750_TR"},
                                   {"750_TR3", "750_TR"},
                                   {"750_TR4", "750_TR"}});
}

TEST_F(RigheScelta760, OgniRigaFigliaSiApreOLoDice) {
    Verifica(Percorri("ALFA"), {{"760_OP1", "760_OP"},
                                {"760_OP4", "760_OP"},
                                {"760_RT1", "760_RT"},
                                {"760_RT3", "760_RT"},
                                {"760_RT4", "760_RT"},
                                {"760_TR2", "760_TR"},
                                {"760_TR7", "760_TR"},
                                {"760_RU1", "760_RU"},
                                {"760_RU6", "760_RU"}});
}

}  // namespace
