// Checks and saves of the prospect records of quadro E in the 730 build: the year rule of the
// building-works rows and the question of a second mortgage naming row E7.
#include "oneri730_fixture.h"

namespace {

class ProspettiE : public RadiceQuadroE {
protected:
    void SetUp() override {
        RadiceQuadroE::SetUp();
        ApriArchiviE();
        Come730();
        // Messages and log are emptied last, so that nothing left by the opening steps can satisfy
        // a test's check.
        messaggi_->Pulisci();
        KelLog_Init();
    }
    static const suite::VoceLog* Voce(const std::string& parte) {
        // Static storage keeps the returned pointer valid after the return, but only until the
        // next call, which refills the vector. The first matching entry wins; no match gives
        // nullptr.
        static std::vector<suite::VoceLog> voci;
        voci = suite::VociLog();
        for (const auto& v : voci)
            if (v.testo.find(parte) != std::string::npos) return &v;
        return nullptr;
    }
};

TEST_F(ProspettiE, RigoEdilizioDel2012FuoriDagliAnniAmmessi) {
    std::string n = Record('N', 1);
    // 2012 is the last year outside the range, one before the 2013 named in the message.
    stint(2012, n.data() + 153);
    stint(0, n.data() + 157);
    e730::sbControlliRigoEdilizia(n.data());
    const auto* v = Voce("Le spese ammesse alla detrazione sono quelle sostenute negli anni dal 2013 al 2022.");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->campo, "REDANNOEDIL");
}

class SecondoMutuo : public ProspettiE {
protected:
    void SetUp() override {
        ProspettiE::SetUp();
        // Number 1 is already on file, which makes the number 2 saved by the tests a second
        // mortgage and brings up the question.
        std::string primo = Record('3', 1, 2048);
        ASSERT_EQ(isamwa(HQ(), primo.data()), 0) << get_iserrno();
    }
    bool Scritto() {
        std::string b = Record('3', 2, 2048);
        return isamrk(HQ(), b.data(), 0) == 0;
    }
};

TEST_F(SecondoMutuo, SiRiportaSulRigoE7Colonna1) {
    std::string p = Record('3', 2);
    std::string m = Principale();
    m[761] = 'N';
    // The answer is queued beforehand because the question is asked inside the call.
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(e730::fnRegistraQuadroPMultiploW32(p.data(), 1, m.data()), 0);
    EXPECT_TRUE(Mostrato("Si desidera il riporto sul rigo E7 col. 1?"));
    EXPECT_EQ(m[761], 'S');
    EXPECT_TRUE(Scritto());
}

TEST_F(SecondoMutuo, AnnullaNonScriveNulla) {
    std::string p = Record('3', 2);
    std::string m = Principale();
    m[761] = 'N';
    messaggi_->Accoda(suite::vbCancel);
    // Cancel is told apart by -1, and both the flag and the archive must stay untouched.
    EXPECT_EQ(e730::fnRegistraQuadroPMultiploW32(p.data(), 1, m.data()), -1);
    EXPECT_EQ(m[761], 'N');
    EXPECT_FALSE(Scritto());
}

}  // namespace
