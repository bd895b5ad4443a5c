// The plain income quadri opened from the chooser on the demo data root, as the user opens them,
// in the individual return and in the partnership and non-commercial bodies' ones: every field
// shows a label, the one its descriptor gives it where the form writes none, drawn in the window;
// a field of a model row shows it under the row's heading without the row's code a second time.
#include <QLabel>

#include <map>
#include <set>

#include "percorso_fixture.h"

using namespace prova_percorso;

namespace {

struct Etichetta {
    const char* campo;
    const char* testo;
};

struct CasoQuadro {
    const char* quadro;
    std::vector<Etichetta> etichette;  // a few of the labels the window shows
};

// Each kind of record of the open form as the user chooses it: its fields' labels drawn, and
// the ones the case names as it says. A screenshot of each kind.
void EtichetteMostrate(suite::ui::FinestraMotore& f, const CasoQuadro& c) {
    std::map<std::string, QString> mostrate;
    const auto& record = f.Descrizione().record;
    for (size_t k = 0; k < record.size(); ++k) {
        if (k > 0) {
            ASSERT_TRUE(f.ScegliTipo(static_cast<int>(k))) << record[k].tipo.nome;
            Attendi();
        }
        const std::string foto = std::string("percorso_etichette_") + c.quadro + (k ? "_" + std::to_string(k) : "");
        Fotografa(f, (foto + ".png").c_str());
        std::set<QString> disegnate;
        for (const QLabel* l : f.findChildren<QLabel*>()) disegnate.insert(l->text());
        const auto& r = record[k];
        for (const auto& x : r.campi) {
            if (x.testo) continue;
            mostrate.emplace(x.nome, x.etichetta);  // the first kind that shows it
            EXPECT_NE(x.etichetta, QString::fromStdString(x.nome)) << "a field without a label";
            EXPECT_TRUE(disegnate.count(x.etichetta)) << x.nome << ": " << x.etichetta.toStdString();
            if (x.rigo < 0) continue;
            const QString codice = r.righi[static_cast<size_t>(x.rigo)].etichetta.section(QLatin1Char(' '), 0, 0);
            EXPECT_FALSE(x.etichetta.startsWith(codice + QLatin1Char(' '))) << x.etichetta.toStdString();
        }
    }
    if (record.size() > 1) { ASSERT_TRUE(f.ScegliTipo(0)); }
    for (const auto& e : c.etichette) EXPECT_EQ(mostrate[e.campo].toStdString(), e.testo) << e.campo;
}

class PercorsoEtichetteQuadri : public Percorso {};

TEST_F(PercorsoEtichetteQuadri, OgniCampoMostraLEtichettaDelSuoDescrittore) {
    ApriRossi();
    const CasoQuadro casi[] = {
        {"740_RA", {{"RAIMP0217", "col. 1 Reddito dominicale"}, {"RADATA0207", "fine del possesso"}}},
        {"740_RA1", {{"RAFLAG0202", "col. 13 IMU non dovuta"}, {"RATXT0021", "Codice comune"}, {"RADATA0360", "dal"}}},
        {"740_RA2", {{"RAIMP0065", "col. 10 Reddito dominicale imponibile"}}},
        {"740_RB", {{"RBIMP0176", "col. 1 Rendita catastale"}, {"RBIMP0672", "col. 2 Abitazione principale"}}},
        {"740_RB1", {{"RBTXT0061", "col. 9 Codice comune"}, {"RBTXT0226", "Categoria catastale"}, {"RBDATA0303", "al"}}},
        {"740_RB2", {{"RBIMP0220", "col. 4 Cedolare secca 10%"}}},
        {"740_RD", {{"A1CODATT", "RD1 Codice attività"}, {"RDIMP0722", "Reddito"}}},
        {"740_RE", {{"QECOATT07", "RE1 Codice attività"}, {"REIMP0418", "Reddito (perdita) di lavoro autonomo"}}},
        {"740_RF", {{"QFCODSTATEST", "Stato estero (codice)"}, {"RFIMP1022", "codice 29"}, {"RFIMP1001", "col. 4"}}},
        {"740_RF1", {{"RFIMP0396", "Reddito netto d'impresa"}}},
        {"740_RG", {{"QGCODATT07", "RG1 Codice attività"}, {"RGIMP0997", "Perdite d'impresa compensabili"}}},
        {"740_RG1", {{"RGIMP1501", "codice 7"}}},
        {"740_RH", {{"RHTXT0022", "col. 1 Codice fiscale della società"}, {"RHFLAG0103", "Società di terreni (X)"}}},
        {"740_RH1", {{"RHIMP0199", "col. 4 Quota di reddito"}}},
        {"740_RH2", {{"QHRHPARTISA", "Partecipazione in società soggetta agli ISA (X)"}}},
        {"740_RH3", {{"RHTXT0022", "Codice fiscale della società"}, {"RHIMP0199", "Quota di reddito"}}},
        {"740_RL", {{"RL0089", "Codice"}, {"RLIMP0068", "col. 2 Redditi"}, {"RLIMP0139", "RL24 Redditi imponibili"}}},
        {"740_RL5", {{"RLIMP0326", "col. 2 Compensi Campione d'Italia"}}},
        {"740_RM", {{"RMIMP0046", "Reddito che concorre al reddito complessivo"}, {"RMIMP0398", "Imposta"},
                    {"RMIMP0736", "Imposta"}, {"RMIMP1491", "Ritenute della sezione VII"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quadro);
        suite::ui::FinestraMotore* f = Apri(c.quadro);
        ASSERT_NE(f, nullptr);
        ASSERT_NO_FATAL_FAILURE(EtichetteMostrate(*f, c));
        Attiva(*f);
        QTest::keyClick(f, Qt::Key_Escape);
        Attendi(10);
        ASSERT_EQ(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    }
}

// The partnership (5) and the non-commercial body (6) of the demo root, their land, building,
// RM and RE quadri from the chooser.
template <int programma>
class PercorsoEtichetteModello : public Percorso {
protected:
    void SetUp() override {
        ImpostaProgramma(programma);
        Percorso::SetUp();
    }
    void Verifica(const char* cf, std::initializer_list<CasoQuadro> casi) {
        AvviaInPrimoPiano();
        ASSERT_TRUE(ApriDirettamente(cf));
        messaggi_->Pulisci();
        for (const auto& c : casi) {
            SCOPED_TRACE(c.quadro);
            ASSERT_TRUE(f_->sq->LanciaQuadro(c.quadro));
            suite::ui::FinestraMotore* f = FinestraForm();
            ASSERT_NE(f, nullptr) << ::testing::PrintToString(messaggi_->Testi());
            ASSERT_NO_FATAL_FAILURE(EtichetteMostrate(*f, c));
            ASSERT_TRUE(f->ChiudiQuadro());
            Attendi();
        }
    }
};

using PercorsoEtichette750 = PercorsoEtichetteModello<5>;
using PercorsoEtichette760 = PercorsoEtichetteModello<6>;

TEST_F(PercorsoEtichette750, IQuadriDellaSocietaDiPersoneMostranoLeEtichetteDeiDescrittori) {
    Verifica("03456789019", {{"750_RA1", {{"REDAREDOMC", "col. 1 Reddito dominicale"}, {"REDAIAP", "Coltivatore diretto o IAP"}}},
                             {"750_RB1", {{"REDBCANONE", "col. 5 Codice canone"}, {"REDBSTAEM", "Stato di emergenza"}}},
                             {"750_RM", {{"QITIPORE11", "Tipo di reddito"}, {"QRMINSMAN2", "Inserito manualmente (X)"}}}});
}

TEST_F(PercorsoEtichette760, IQuadriDellEnteNonCommercialeMostranoLeEtichetteDeiDescrittori) {
    Verifica("09876543217", {{"760B_RA1", {{"REDACAFF", "col. 6 Canone di affitto"}, {"REDACODRIP", "Terreno di cui è continuazione"}}},
                             {"760B_RB1", {{"REDBCODCOMU", "col. 9 Codice comune"}, {"REDBOPCED", "Cedolare secca"}}},
                             {"760B_RE", {{"QECODATT", "RE1 Codice attività"}, {"QEREDDITO", "RE21 Reddito (perdita)"}}}});
}

}  // namespace
