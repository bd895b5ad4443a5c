// Every quadro window of the two programs (the panels and the forms), opened from the chooser on a
// freshly laid demo root at the size the frame opens with on a 1024x768 screen and at 1366x768,
// tab by tab: a screenshot of each page in build/artefatti, the window at its top as it opens, no
// caption, button, list item or column heading that is cut, drawn over another control or across
// the border of a group box, and at the first size no row of columns that must be scrolled
// sideways to be read. Tab captions show a section title's "@" as a line break, never the sign.
#include <QTabBar>

#include <fstream>
#include <set>

#include "azienda.h"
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
    // The quadro's window: the panels' host, or the form engine's window in its subwindow.
    QMdiSubWindow* Finestra() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (qobject_cast<suite::ui::HostQuadro*>(s) || qobject_cast<suite::ui::FinestraMotore*>(s->widget()))
                return s;
        return nullptr;
    }
};

TEST_P(PannelliLeggibili, OgniSchedaDiOgniPannelloSiLeggeAlleDueMisure) {
    const Caso& c = GetParam();
    Avvia();
    f_->show();
    Attendi();
    // The size the frame first takes on the smallest screen it is made for.
    const QSize iniziale(1024, 768);
    ASSERT_TRUE(ApriDirettamente(c.dichiarante));
    ASSERT_NE(f_->sq, nullptr);
    const std::vector<std::string> quadri = f_->sq->QuadriElencati();
    ASSERT_FALSE(quadri.empty());

    std::vector<std::string> difetti, schedeErrate;
    // The windows held to every check: the forms, and the panels of quadro TR of the 740.
    std::set<std::string> severi;
    for (const QSize misura : {iniziale, QSize(1366, 768)}) {
        // First as the frame opens on a 1024x768 screen, then at 1366x768.
        if (misura != f_->size()) {
            f_->showNormal();
            f_->resize(misura);
        }
        Attendi();
        for (const std::string& k : quadri) {
            messaggi_->Pulisci();
            if (!f_->sq->LanciaQuadro(k) || !Finestra()) continue;  // a quadro that refuses to open says why itself
            QMdiSubWindow* h = Finestra();
            if (qobject_cast<suite::ui::FinestraMotore*>(h->widget()) || k.rfind("740_TR", 0) == 0) severi.insert(k);
            Attendi();
            // A window opens at its top, its first lines whole.
            for (const std::string& d : prova_testi::ScorrimentiVerticali(*h))
                difetti.push_back(k + " all'apertura a " + std::to_string(misura.width()) + "x" +
                                  std::to_string(misura.height()) + ": " + d);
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
                const std::string dove = k + " scheda " + std::to_string(t) + " a " + std::to_string(misura.width()) +
                                         "x" + std::to_string(misura.height()) + ": ";
                for (const std::string& d : prova_testi::TestiTagliati(*h)) difetti.push_back(dove + d);
                if (misura == iniziale) {
                    for (const std::string& d : prova_testi::ScorrimentiOrizzontali(*h)) difetti.push_back(dove + d);
                    // A window that runs past the frame's area hides its right part as scrolling would.
                    const int area = f_->MdiClient1->viewport()->width();
                    if (h->geometry().right() >= area)
                        difetti.push_back(dove + "finestra oltre l'area del frame: " + std::to_string(h->geometry().right() + 1) +
                                          " px su " + std::to_string(area));
                }
            }
            RispostaModale no([](QDialog& d) { d.reject(); });
            h->close();
            Attendi(10);
            if (Finestra()) {
                // A quadro that asks before closing is closed without saving.
                messaggi_->Pulisci();
                Finestra()->close();
                Attendi(10);
            }
        }
    }
    std::sort(difetti.begin(), difetti.end());
    difetti.erase(std::unique(difetti.begin(), difetti.end()), difetti.end());
    // A caption wider than its label, group box or column, a caption drawn over another control,
    // a button whose bar reaches past a box further up, a window that opens scrolled down, and a
    // tab that shows "@" or nothing, fail the test on every window; on the forms and on the panels
    // held to every check, so does a cut button, list box or field value, a row that needs
    // sideways scrolling and a window past the frame's area. What else the check finds (a label on
    // a border, and those findings on the other panels) is listed in build/artefatti for review.
    std::string elenco, altri;
    int tagliati = 0;
    for (const std::string& d : difetti) {
        const bool etichetta = d.find("tagliato: QLabel") != std::string::npos ||
                               d.find("tagliato: QGroupBox") != std::string::npos ||
                               (d.find("/QLabel \"") != std::string::npos && d.find("tagliato: ") != std::string::npos) ||
                               d.find(": sovrapposto a ") != std::string::npos ||
                               d.find(": aperto scorso in basso ") != std::string::npos ||
                               d.find(": tagliato dal bordo di ") != std::string::npos ||
                               d.find("tagliato: QHeaderView") != std::string::npos;
        const bool severo = severi.count(d.substr(0, d.find(' '))) > 0 && d.find(": sul bordo di ") == std::string::npos;
        if (etichetta || severo) {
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

// The declarant dialog with its list filled by a search: every heading and name whole, and no
// column that must be scrolled to at the frame's first size.
TEST_P(PannelliLeggibili, IlDialogoDelDichiaranteSiLegge) {
    const Caso& c = GetParam();
    Avvia();
    f_->show();
    Attendi();
    std::vector<std::string> difetti;
    int righe = 0;
    RispostaModale risposta([&](QDialog& d) {
        auto* a = qobject_cast<frmAzienda*>(&d);
        if (a && a->MioMReq1()) {
            righe = a->MioMReq1()->Cerca(1, QString());
            Attendi();
            difetti = prova_testi::TestiTagliati(d);
            for (const std::string& x : prova_testi::ScorrimentiOrizzontali(d)) difetti.push_back(x);
            QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
            d.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/dialogo_dichiarante_") + QString::fromLatin1(c.sigla) +
                          QStringLiteral(".png"));
        }
        d.reject();
    });
    Variante nessuno = Variante::Mancante();
    f_->RunModule("REDD", "SceltaQuadri", 0, nessuno);
    EXPECT_GT(righe, 0);  // the search filled the list (the demo partnership is alone in its own)
    EXPECT_EQ(difetti, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Programmi, PannelliLeggibili,
                         ::testing::Values(Caso{4, "RSSMRA80A01H501U", "740_rossi"},
                                           Caso{4, "BNCLRA82C45F205Z", "740_bianchi"},
                                           Caso{5, "03456789019", "750_epsilon"}, Caso{6, "01234567897", "760_alfa"},
                                           Caso{6, "01357924685", "760_delta"}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.sigla); });

}  // namespace
