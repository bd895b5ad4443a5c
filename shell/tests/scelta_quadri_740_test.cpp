// The rows of the 740 chooser that are not a quadro's own form, double clicked as a user does on the
// demo root: the parents RT, RQ and RS open on the record of their form (RT2, RQ1, RS1I) through
// the sections library; the urban free zones and the ACE section of RS open over their own records;
// the quadri worked in a window of their own (RIDACC, the instalment plan) start it as the menu
// does; those that nothing in this program opens say so. Saving the frontispiece FD brings the
// declarant's general record in memory up to date.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "instalments/ridacc/frmredridacc.h"
#include "kel32/kel32.h"
#include "sessione_fixture.h"

using namespace prova_sessione;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

// The declarant's record of an archive by its key bytes after the tax code; "" when missing.
std::string Record(const char* archivio, char tipo, const std::string& dopo) {
    int h = isamoo(archivio, "r", "m");
    if (h < 0) return {};
    std::string r(2048, ' ');
    r[0] = tipo;
    std::memcpy(r.data() + 1, kRossi, 16);
    std::memcpy(r.data() + 17, dopo.data(), dopo.size());
    const bool trovato = isamrk(h, r.data(), 0) == 0;
    isamcl(h);
    return trovato ? r : std::string();
}

std::string Intero(int n) {
    std::string t(2, '\0');
    stint(n, t.data());
    return t;
}

std::string Importo(const std::string& r, int off) {
    char t[32] = {};
    cfload(t, r.data(), off, 7, 5, 13, 2);
    return t;
}

class SceltaQuadri740 : public SessioneRossi {
protected:
    void TearDown() override {
        if (f_ && f_->m_Modules) f_->m_Modules->Clear();
        Sessione::TearDown();
    }
    bool Compilato(const char* quadro) { return f_->Dichiarazione->Quadro(quadro)->Stato().Compilato(); }
    void NessunMessaggio() {
        for (const auto& t : messaggi_->Testi()) ADD_FAILURE() << t;
        messaggi_->Pulisci();
    }
};

// Each parent shows its form's record, computed by the library as the form while it is open.
TEST_F(SceltaQuadri740, IQuadriPadriSiApronoSulRecordDellaLoroForma) {
    struct Caso {
        const char* padre;
        const char* forma;
        const char* archivio;
        std::string chiave;   // the record's key after the tax code
        const char* campo;    // typed
        const char* valore;
        const char* calcolato;  // the field the library computes from it, and its value shown
        const char* atteso;
    };
    const Caso casi[] = {
        // 19 per cent of the taxable amount of RQ1.
        {"740_RQ", "740_RQ1", "/usr/diz4/qrq", "1" + Intero(0), "RQ0094", "1.000,00", "RQ0101", "190,00"},
        // The gains of section I: proceeds less costs.
        {"740_RT", "740_RT2", "/usr/diz4/qt", "1" + Intero(0), "QT0164", "1.000,00", "QT0185", "1.000,00"},
        // The prospects record of section I of RS: the receivables of the write-downs are typed.
        {"740_RS1", "740_RS1I", "/usr/diz4/qs", "A" + Intero(1), "QS10526", "900,00", nullptr, nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.padre);
        ASSERT_FALSE(Compilato(c.padre));
        ASSERT_TRUE(f_->sq->LanciaQuadro(c.padre));
        auto* f = FinestraForm();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Motore().Quadro(), c.padre);
        EXPECT_EQ(f->Digita(c.campo, QString::fromUtf8(c.valore)), EsitoCampo::Accettato);
        if (c.calcolato) {
            EXPECT_EQ(f->TestoMostrato(c.calcolato), QString::fromUtf8(c.atteso));
        }
        if (std::string(c.padre) == "740_RT") Fotografa(*f_, "quadro_RT_dal_padre.png");
        EXPECT_EQ(f->Salva(), EsitoRegistrazione::Salvato);
        Attendi(10);
        EXPECT_EQ(FinestraForm(), nullptr);
        NessunMessaggio();
        EXPECT_FALSE(Record(c.archivio, 'A', c.chiave).empty());
        EXPECT_TRUE(Compilato(c.padre));
        EXPECT_TRUE(Compilato(c.forma));
        EXPECT_EQ(f_->Dichiarazione->QuadroAttivo(), "");
        // The form's own row opens the same record.
        ASSERT_TRUE(f_->sq->LanciaQuadro(c.forma));
        f = FinestraForm();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->TestoMostrato(c.campo), QString::fromUtf8(c.valore));
        ASSERT_TRUE(f->ChiudiQuadro());
        Attendi();
        NessunMessaggio();
    }
}

// A parent's description is its form's: only its FORM line, its comments and the fixed bytes of
// the form's record differ.
TEST_F(SceltaQuadri740, LaDescrizioneDelPadreELaDescrizioneDellaSuaForma) {
    struct Caso {
        const char* padre;
        const char* forma;
        const char* fissi;  // the line the parent adds, or nullptr
    };
    const Caso casi[] = {{"740_RT", "740_RT2", "FISSI 17:1"}, {"740_RQ", "740_RQ1", "FISSI 17:1"},
                         {"740_RS1", "740_RS1I", nullptr}};
    auto righe = [](const char* quadro) {
        std::ifstream in(std::string(REDDITI_DATA_DIR) + "/forms/" + quadro + ".frm");
        std::vector<std::string> v;
        for (std::string r; std::getline(in, r);)
            if (!r.empty() && r[0] != '#' && r.rfind("FORM ", 0) != 0) v.push_back(r);
        return v;
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.padre);
        auto padre = righe(c.padre);
        auto forma = righe(c.forma);
        ASSERT_FALSE(forma.empty());
        if (c.fissi) {
            auto it = std::find(padre.begin(), padre.end(), c.fissi);
            ASSERT_NE(it, padre.end());
            padre.erase(it);
        }
        EXPECT_EQ(padre, forma);
    }
}

// The urban free zones: the elements of section "H" and the totals record "T" that quadro RN
// reads; the ACE section: the record RN reads (kind 1, number 1, sub-number 0) and its subjects.
TEST_F(SceltaQuadri740, LeZoneFrancheEL_ACESiApronoSuiLoroRecord) {
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_RS4"));
    auto* f = FinestraForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Posizione(), QStringLiteral("Nuovo record (n. 1)"));
    EXPECT_EQ(f->Digita("ZF0028", QStringLiteral("3")), EsitoCampo::Accettato);
    EXPECT_EQ(f->Salva(), EsitoRegistrazione::Salvato);
    Attendi(10);
    EXPECT_FALSE(Record("/usr/diz4/qs", 'A', "H" + Intero(1)).empty());
    EXPECT_TRUE(Compilato("740_RS4"));
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_RS4"));
    f = FinestraForm();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->ScegliTipo(1));
    EXPECT_EQ(f->Digita("ZFT0023", QStringLiteral("5.000,00")), EsitoCampo::Accettato);
    Fotografa(*f_, "quadro_RS4_totali.png");
    EXPECT_EQ(f->Salva(), EsitoRegistrazione::Salvato);
    Attendi(10);
    const std::string totali = Record("/usr/diz4/qs", 'T', "H" + Intero(1));
    ASSERT_FALSE(totali.empty());
    EXPECT_EQ(Importo(totali, 23), "5000.00");
    NessunMessaggio();

    ASSERT_FALSE(Compilato("740_RSACE"));
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_RSACE"));
    f = FinestraForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Digita("ACE0093", QStringLiteral("2.500,00")), EsitoCampo::Accettato);
    EXPECT_EQ(f->Salva(), EsitoRegistrazione::Salvato);
    Attendi(10);
    const std::string ace = Record("/usr/diz4/qs1", 'A', Intero(1) + Intero(1) + Intero(0));
    ASSERT_FALSE(ace.empty());
    EXPECT_EQ(Importo(ace, 93), "2500.00");
    EXPECT_TRUE(Compilato("740_RSACE"));
    NessunMessaggio();
}

// RIDACC and the instalment plan open their windows as the menu does; PRE, RIP and IRAP's PRE say
// that this program has nothing to open them with, and nothing else is asked.
TEST_F(SceltaQuadri740, IQuadriSenzaFormaApronoLaLoroFinestraOLoDicono) {
    EXPECT_FALSE(f_->sq->LanciaQuadro("740_RIDACC"));
    frmRedRidAcc* rid = nullptr;
    AttendiFinche([&] {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* w = qobject_cast<frmRedRidAcc*>(s->widget()); w && s->isVisible()) rid = w;
        return rid != nullptr;
    });
    ASSERT_NE(rid, nullptr);
    EXPECT_EQ(FinestraForm(), nullptr);
    NessunMessaggio();
    EXPECT_TRUE(rid->Execute("EXIT"));
    Attendi(10);

    ASSERT_TRUE(f_->Dichiarazione->ImpostaCompilato("740_CC", 1));
    ASSERT_TRUE(f_->Dichiarazione->ImpostaCompilato("740_AI", 1));
    EXPECT_FALSE(f_->sq->LanciaQuadro("740_RAT"));
    QMdiSubWindow* piano = nullptr;
    AttendiFinche([&] {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (s->widget() && s->widget()->objectName() == QLatin1String("frmRd4rat02")) piano = s;
        return piano != nullptr;
    });
    ASSERT_NE(piano, nullptr);
    EXPECT_EQ(FinestraForm(), nullptr);
    NessunMessaggio();
    piano->close();
    Attendi(10);

    for (const char* q : {"740_PRE", "740_RIP", "IR_PRE"}) {
        SCOPED_TRACE(q);
        EXPECT_FALSE(f_->sq->LanciaQuadro(q));
        Attendi();
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
        // The word "quadro" once, although the short description reads "Quadro PRE".
        std::string breve = f_->Dichiarazione->TrovaQuadro(q)->DescrizioneBreve();
        if (breve.rfind("Quadro ", 0) == 0) breve.erase(0, 7);
        EXPECT_EQ(messaggi_->Mostrati()[0].testo,
                  "Il quadro " + breve + " non ha un pannello in questo programma: non viene aperto.");
        EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Informazione);
        messaggi_->Pulisci();
        EXPECT_EQ(FinestraForm(), nullptr);
    }
}

// A surname changed in quadro FD reaches the general record the program holds, and with it the
// chooser's title and the frame's caption, without reopening the declarant.
TEST_F(SceltaQuadri740, IlFrontespizioRegistratoAggiornaIlDichiaranteInMemoria) {
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_FD"));
    auto* f = FinestraForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Digita("D4COGNOME", QStringLiteral("ROSSINI")), EsitoCampo::Accettato);
    EXPECT_EQ(f->Salva(), EsitoRegistrazione::Salvato);
    Attendi(10);
    NessunMessaggio();
    auto g = f_->Dichiarazione->RecordGenerale();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Field("D4COGNOME").Testo().substr(0, 7), "ROSSINI");
    EXPECT_NE(f_->windowTitle().indexOf(QStringLiteral("ROSSINI")), -1) << f_->windowTitle().toStdString();
    bool trovato = false;
    for (auto* l : f_->sq->findChildren<QLabel*>()) trovato = trovato || l->text().contains(QStringLiteral("ROSSINI"));
    EXPECT_TRUE(trovato);
}

}  // namespace
