// The program started for the company return (the word "760" on its command line): the same
// frame on procedure 6, "760.dic" and the 760 companies of the demo root, up to quadro OP open
// from the chooser.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/resolver.h"
#include "sessione_fixture.h"
#include "settings/impostazioni.h"
#include "ui/host.h"

using namespace prova_sessione;

namespace {
constexpr const char* kSocieta = "01234567897";  // ALFA NAVIGAZIONE SPA, code 21, "C"
constexpr const char* kEnte = "09876543217";     // ASSOCIAZIONE BETA, code 22, "E"
}  // namespace

class Sessione760 : public Sessione {
protected:
    void SetUp() override {
        ImpostaProgramma(6);
        Sessione::SetUp();
    }
    suite::ui::HostQuadro* HostAperto() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* h = qobject_cast<suite::ui::HostQuadro*>(s)) return h;
        return nullptr;
    }
};

TEST_F(Sessione760, UnaSocietaDelDemoSiSceglieESiApreIlSuoQuadroOP) {
    Avvia();
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(f_->m_ClMdi->Procedura, 6);
    EXPECT_EQ(f_->Dichiarazione->Chiave(), "760");
    EXPECT_EQ(suite::AmbienteLeggi("REDPROC").value_or(""), "USC");
    EXPECT_EQ(Valore("760\\General", "MenuName"), "760.mew");

    // The company is searched by name in the frame's dialog and opened, locked in the company
    // archive.
    ScegliDichiarante("ALFA", "sessione_760_selezione_dichiarante.png");
    EXPECT_EQ(finestre_, std::vector<std::string>{"Selezione Dichiarante"});
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(CodiceFiscaleAperto(), kSocieta);
    EXPECT_EQ(f_->m_ClMdi->CodiceAzienda(), 21);
    // A company has no name part: the caption keeps the blank before it.
    EXPECT_EQ(Caption(), "Redditi Società di Capitali - [21] 01234567897 - ALFA NAVIGAZIONE SPA ");
    EXPECT_EQ(StatoBlocco(kSocieta), -2);
    EXPECT_EQ(fnCodiceModello(), "USC");

    // The chooser lists the company part; quadro OP opens in the panels' host.
    ASSERT_NE(f_->sq, nullptr);
    EXPECT_EQ(f_->sq->KeyProceduraCorrente(), "760USC");
    EXPECT_EQ(f_->sq->Anno(), 2023);
    const auto elencati = f_->sq->QuadriElencati();
    EXPECT_NE(std::find(elencati.begin(), elencati.end(), "760_OP"), elencati.end());
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_OP"));
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    auto* op = HostAperto();
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->Chiave(), "760_OP");
    Fotografa(*f_, "sessione_760_quadro_OP.png");
    ASSERT_TRUE(op->Chiudi());
    Attendi();

    // The next company in code order is the non-commercial body.
    f_->sbEseguiComando("MoveNext");
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(CodiceFiscaleAperto(), kEnte);
    EXPECT_EQ(Caption(), "Redditi Enti non Commerciali - [22] 09876543217 - ASSOCIAZIONE BETA ");
    EXPECT_EQ(StatoBlocco(kEnte), -2);
    EXPECT_EQ(StatoBlocco(kSocieta), 0);
    EXPECT_EQ(fnCodiceModello(), "ENC");
}

TEST_F(Sessione760, SenzaIlMarcatoreDelRilascioSiApronoSoloRARBEDRP) {
    // The demo root carries the marker of the non-commercial bodies' release; without it the
    // guard refuses the quadri other than RA, RB and DRP.
    ASSERT_TRUE(std::filesystem::remove(*suite::RisolviPercorso("\\red6\\rd6bis24")));
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kSocieta));
    messaggi_->Pulisci();
    EXPECT_FALSE(f_->sq->LanciaQuadro("760_OP"));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"In questo rilascio è possibile solo compilare i quadri RA, RB e DRP."});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(HostAperto(), nullptr);
}
