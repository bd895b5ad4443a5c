// The program started for the partnership return (procedure 5): "750.dic" and the demo
// partnership of the demo root, chosen in the frame's dialog, with quadri OP, DI and TR opened
// from the chooser.
#include <gtest/gtest.h>

#include <algorithm>

#include "sessione_fixture.h"
#include "ui/host.h"

using namespace prova_sessione;

namespace {
constexpr const char* kSocietaPersone = "03456789019";  // EPSILON NAVI SNC, code 31
}  // namespace

class Sessione750 : public SessioneModello<5> {};

TEST_F(Sessione750, LaSocietaDiPersoneDelDemoApreDalSceltaQuadriOPDIeTR) {
    Avvia();
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(f_->m_ClMdi->Procedura, 5);
    EXPECT_EQ(f_->Dichiarazione->Chiave(), "750");
    ScegliDichiarante("EPSILON");
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(CodiceFiscaleAperto(), kSocietaPersone);
    EXPECT_EQ(f_->m_ClMdi->CodiceAzienda(), 31);
    ASSERT_NE(f_->sq, nullptr);
    EXPECT_EQ(f_->sq->KeyProceduraCorrente(), "750USP");
    const auto elencati = f_->sq->QuadriElencati();
    for (const char* q : {"750_OP", "750_DI", "750_TR"}) {
        EXPECT_NE(std::find(elencati.begin(), elencati.end(), q), elencati.end()) << q;
        ASSERT_TRUE(f_->sq->LanciaQuadro(q)) << q;
        EXPECT_TRUE(messaggi_->Mostrati().empty()) << q << " " << ::testing::PrintToString(messaggi_->Testi());
        auto* h = HostAperto();
        ASSERT_NE(h, nullptr) << q;
        EXPECT_EQ(h->Chiave(), q);
        Fotografa(*f_, (std::string("sessione_750_quadro_") + q + ".png").c_str());
        ASSERT_TRUE(h->Chiudi()) << q;
        Attendi();
    }
}

// The declarant navigation of the partnership return follows the partnerships' code order.
TEST_F(Sessione750, LaNavigazioneSegueIlCodiceDelleSocietaDiPersone) {
    constexpr const char* kSeconda = "04567890128";
    ScriviRecord("rd5dic02", {{"D5TR", "A"}, {"D5COFI", kSeconda}, {"D5CODICE", "32"}, {"D5RAGSOC", "ZETA TRASPORTI SNC"}});
    Avvia();
    ScegliDichiarante("EPSILON");
    ASSERT_EQ(CodiceFiscaleAperto(), kSocietaPersone);
    f_->sbEseguiComando("MoveNext");
    EXPECT_EQ(CodiceFiscaleAperto(), kSeconda);
    EXPECT_EQ(f_->m_ClMdi->CodiceAzienda(), 32);
    f_->sbEseguiComando("MoveNext");
    EXPECT_EQ(CodiceFiscaleAperto(), kSeconda);
    f_->sbEseguiComando("MoveFirst");
    EXPECT_EQ(CodiceFiscaleAperto(), kSocietaPersone);
}
