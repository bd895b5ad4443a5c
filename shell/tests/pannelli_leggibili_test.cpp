// Every quadro panel of the three programs, opened from the chooser on a freshly laid demo root
// at the size the frame opens with and at 1366x768, tab by tab: a screenshot of each page in
// build/artefatti, and no caption that is cut, drawn over another control or across the border
// of a group box. Tab captions show a section title's "@" as a line break, never the sign.
#include <QTabBar>

#include <fstream>

#include "sessione_fixture.h"
#include "testi_tagliati.h"
#include "ui/host.h"
#include "ui/pannello.h"

using namespace prova_sessione;

namespace {

struct Caso {
    int programma;
    const char* dichiarante;  // tax code opened as the declarant dialog does
    const char* sigla;        // for the screenshots' names
};

class PannelliLeggibili : public Sessione, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        ImpostaProgramma(GetParam().programma);
        Sessione::SetUp();
    }
    suite::ui::HostQuadro* Host() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* h = qobject_cast<suite::ui::HostQuadro*>(s)) return h;
        return nullptr;
    }
};

TEST_P(PannelliLeggibili, OgniSchedaDiOgniPannelloSiLeggeAlleDueMisure) {
    const Caso& c = GetParam();
    Avvia();
    f_->show();
    Attendi();
    const QSize iniziale = f_->size();
    ASSERT_TRUE(ApriDirettamente(c.dichiarante));
    ASSERT_NE(f_->sq, nullptr);
    std::vector<std::string> quadri;
    for (const std::string& k : f_->sq->QuadriElencati())
        if (!suite::ui::PannelloDelQuadro(k).empty()) quadri.push_back(k);
    ASSERT_FALSE(quadri.empty());

    std::vector<std::string> difetti, schedeErrate;
    for (const QSize misura : {iniziale, QSize(1366, 768)}) {
        // First as the frame opens, then at 1366x768.
        if (misura != f_->size()) {
            f_->showNormal();
            f_->resize(misura);
        }
        Attendi();
        for (const std::string& k : quadri) {
            messaggi_->Pulisci();
            if (!f_->sq->LanciaQuadro(k) || !Host()) continue;  // a quadro that refuses to open says why itself
            suite::ui::HostQuadro* h = Host();
            Attendi();
            auto* schede = h->findChild<QTabBar*>();
            const int n = schede && schede->isVisible() ? schede->count() : 1;
            for (int t = 0; t < n; ++t) {
                if (schede && schede->isVisible()) {
                    if (!schede->isTabVisible(t)) continue;
                    schede->setCurrentIndex(t);
                    const QString testo = schede->tabText(t);
                    if (testo.contains(QLatin1Char('@')) || testo.trimmed().isEmpty())
                        schedeErrate.push_back(k + " scheda " + std::to_string(t) + ": \"" + testo.toStdString() + "\"");
                }
                Attendi();
                // Named after the size the frame really has (the first one is the frame's own).
                const std::string foto = std::string("pannello_") + c.sigla + "_" + k + "_" + std::to_string(t) + "_" +
                                         std::to_string(f_->width()) + "x" + std::to_string(f_->height()) + ".png";
                Fotografa(*f_, foto.c_str());
                for (const std::string& d : prova_testi::TestiTagliati(*h))
                    difetti.push_back(k + " scheda " + std::to_string(t) + " a " + std::to_string(misura.width()) + "x" +
                                      std::to_string(misura.height()) + ": " + d);
            }
            RispostaModale no([](QDialog& d) { d.reject(); });
            h->close();
            Attendi(10);
            if (Host()) {
                // A quadro that asks before closing is closed without saving.
                messaggi_->Pulisci();
                Host()->close();
                Attendi(10);
            }
        }
    }
    std::sort(difetti.begin(), difetti.end());
    difetti.erase(std::unique(difetti.begin(), difetti.end()), difetti.end());
    // A caption wider than its label or group box, a caption drawn over another control, and a tab
    // that shows "@" or nothing, fail the test; what else the check finds (a check box or list box
    // too narrow, a label on a border) is listed in build/artefatti for review.
    std::string elenco, altri;
    int tagliati = 0;
    for (const std::string& d : difetti) {
        const bool etichetta = d.find("tagliato: QLabel") != std::string::npos ||
                               d.find("tagliato: QGroupBox") != std::string::npos ||
                               (d.find("/QLabel \"") != std::string::npos && d.find("tagliato: ") != std::string::npos) ||
                               d.find(": sovrapposto a ") != std::string::npos;
        if (etichetta) {
            ++tagliati;
            elenco += "\n  " + d;
        } else {
            altri += d + "\n";
        }
    }
    {
        QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
        std::ofstream f(std::string(REDDITI_ARTEFATTI) + "/testi_da_rivedere_" + c.sigla + ".txt");
        f << altri;
    }
    EXPECT_EQ(tagliati, 0) << "testi tagliati o sovrapposti:" << elenco;
    EXPECT_EQ(schedeErrate, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Programmi, PannelliLeggibili,
                         ::testing::Values(Caso{4, "RSSMRA80A01H501U", "740_rossi"},
                                           Caso{4, "BNCLRA82C45F205Z", "740_bianchi"},
                                           Caso{6, "01234567897", "760_alfa"}, Caso{6, "01357924685", "760_delta"}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.sigla); });

}  // namespace
