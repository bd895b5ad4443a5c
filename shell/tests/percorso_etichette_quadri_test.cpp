// The plain income quadri of the 740 opened from the chooser on the demo data root, as the user
// opens them: every field shows a label, the one its descriptor gives it where the form writes
// none, drawn in the window; a field of a model row shows it under the row's heading without the
// row's code a second time.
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
        // Each kind of record as the user chooses it: its fields' labels drawn in the window.
        std::map<std::string, QString> mostrate;
        const auto& record = f->Descrizione().record;
        for (size_t k = 0; k < record.size(); ++k) {
            if (k > 0) {
                ASSERT_TRUE(f->ScegliTipo(static_cast<int>(k))) << record[k].tipo.nome;
                Attendi();
                Fotografa(*f, (std::string("percorso_etichette_") + c.quadro + "_" + std::to_string(k) + ".png").c_str());
            }
            std::set<QString> disegnate;
            for (const QLabel* l : f->findChildren<QLabel*>()) disegnate.insert(l->text());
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
        if (record.size() > 1) ASSERT_TRUE(f->ScegliTipo(0));
        for (const auto& e : c.etichette) EXPECT_EQ(mostrate[e.campo].toStdString(), e.testo) << e.campo;
        Fotografa(*f, (std::string("percorso_etichette_") + c.quadro + ".png").c_str());
        Attiva(*f);
        QTest::keyClick(f, Qt::Key_Escape);
        Attendi(10);
        ASSERT_EQ(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    }
}

}  // namespace
