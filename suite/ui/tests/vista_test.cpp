// The view library's list object over the shared register of the demo data root.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "base/resolver.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/paesi_demo.h"
#include "services/messaggi.h"
#include "ui/vistalib.h"

#include "ret/tests/dichiarazione_fixture.h"

namespace {

class Nomi : public suite::ui::IFillLineNotify {
public:
    void OnFillLine(std::string& linea) override {
        ++chiamate;
        linea.replace(2048, 5, "VISTO");
    }
    int chiamate = 0;
};

class ListaVistaRegistro : public RadiceDemo {
protected:
    // "A" at position 1 and the text at positions 4-19, as the panels build it.
    static std::string Buffer(const std::string& cf) {
        std::string b(2100, ' ');
        b[0] = 'A';
        b.replace(3, cf.size(), cf);
        return b;
    }
};

TEST_F(ListaVistaRegistro, LeRigheParlanoDallaChiaveEPassanoDalNotificatore) {
    suite::ui::ListaVista l;
    Nomi n;
    l.Notifier(&n);
    std::string err;
    auto righe = l.Righe("UNIUNIV1", Buffer("NRE"), err);
    ASSERT_TRUE(err.empty()) << err;
    ASSERT_EQ(righe.size(), 3u);  // NERI, ROSSI, VERDI: the register's "A" records from "NRE" on
    EXPECT_EQ(righe[0].substr(3, 16), "NREFNC68T52A944Y");
    EXPECT_EQ(righe[0].size(), 2100u);
    EXPECT_EQ(righe[0].substr(2048, 5), "VISTO");
    EXPECT_EQ(n.chiamate, 3);
}

TEST_F(ListaVistaRegistro, UnaRigaSceltaTornaNelBufferENienteSceltoRisponde1) {
    suite::ui::ListaVista l;
    std::string b = Buffer("RSS");
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->findChild<QTableWidget*>(QStringLiteral("RigheVista"))->selectRow(1);
        d->accept();
    });
    EXPECT_EQ(l.Mostra("uniuniv1", b, "", true), 0);
    EXPECT_EQ(b.substr(3, 16), "VRDGPP75M10L219I");

    std::string c = Buffer("RSS");
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    EXPECT_NE(l.Mostra("uniuniv1", c, "", true), 0);
    EXPECT_EQ(c, Buffer("RSS"));
}

TEST_F(ListaVistaRegistro, UnaVistaSconosciutaOUnArchivioMancanteNonMostraNulla) {
    suite::ui::ListaVista l;
    std::string b(2048, ' ');
    EXPECT_EQ(l.Mostra("nessuna", b, "", true), 1);
    EXPECT_EQ(l.Mostra("unitesv3", b, "", false), 1);  // no foreign-states table in this root
    EXPECT_EQ(messaggi_->Testi(), (std::vector<std::string>{"Vista non definita: nessuna",
                                                       "Archivio non disponibile: /usr/base/paesi"}));
}

// The states' table holds two codings (the quadri's numeric codes, the two-letter codes of
// imported files): the lists of states offer only the first, whatever view lists them.
TEST_F(ListaVistaRegistro, LeListeDegliStatiOffronoIlSoloCodiceDeiQuadri) {
    std::string err;
    ASSERT_GT(suite::PosaPaesiDemo({}, &err), 0) << err;
    suite::ui::ListaVista l;
    for (const char* vista : {"Unitesv2", "unitesv3", "Unitesv4"}) {
        const auto righe = l.Righe(vista, std::string(100, ' '), err);
        ASSERT_TRUE(err.empty()) << vista << ": " << err;
        std::vector<std::string> codici;
        for (const auto& r : righe) codici.push_back(r.substr(0, r.substr(0, 4).find_last_not_of(' ') + 1));
        EXPECT_EQ(codici.size(), 9u) << vista << ::testing::PrintToString(codici);
        for (const auto& c : codici)
            EXPECT_EQ(c.find_first_not_of("0123456789"), std::string::npos) << vista << ": " << c;
        EXPECT_NE(std::find(codici.begin(), codici.end(), "011"), codici.end()) << vista;
    }
}

}  // namespace
