// The joint data of the 730 procedures as the engine reads them at set-up: the second declarant
// of "730_DICH" and the spouse's register code of "730_CON", and the person test of the education
// and student-rent rows that rests on them.
#include "oneri730_fixture.h"

#include "ret/contesto_730.h"

namespace {

constexpr const char* kSecondo = "BNCLRA82B42F205X";
constexpr const char* kAltro = "VRDGPP70C03L219K";

class Procedure730 : public RadiceQuadroE {
protected:
    void TearDown() override {
        contesto::AzzeraDati730();
        RadiceQuadroE::TearDown();
    }
    // The return structure as the fixture keeps it (the 730 copy), after a fresh set-up.
    void Imposta(const contesto::Dati730& d) {
        contesto::ImpostaDati730(d);
        e730::WsbSettaAmbienteRd3Oneri();
        Come730();
    }
    static std::string Riga(char lettera, const char* cf) {
        std::string r = Record(lettera, 1, 2048);
        std::memcpy(r.data() + 23, cf, 16);
        return r;
    }
};

TEST_F(Procedure730, LeStruttureRiportanoIDatiCongiunti) {
    Imposta({1, kSecondo, "CNGMRA81C41H501Z"});
    ASSERT_NE(e730::g_StructProcedura, nullptr);
    ASSERT_NE(e730::g_StructProceduraConiuge, nullptr);
    EXPECT_EQ(ldlong(e730::g_StructProcedura + e730::OffSecondoDichiarante), 1);
    EXPECT_EQ(std::string(e730::g_StructProcedura + e730::OffCodiceFiscaleSecondo, 16), kSecondo);
    EXPECT_EQ(std::string(e730::g_StructProceduraConiuge + e730::OffCodiceUnicaConiuge, 16), "CNGMRA81C41H501Z");
    // Cleared: 0 and blanks again.
    contesto::AzzeraDati730();
    e730::WsbSettaAmbienteRd3Oneri();
    EXPECT_EQ(ldlong(e730::g_StructProcedura + e730::OffSecondoDichiarante), 0);
    EXPECT_EQ(std::string(e730::g_StructProcedura + e730::OffCodiceFiscaleSecondo, 16), std::string(16, ' '));
    EXPECT_EQ(std::string(e730::g_StructProceduraConiuge + e730::OffCodiceUnicaConiuge, 16), std::string(16, ' '));
}

TEST_F(Procedure730, SoggettoDichiarante) {
    struct Caso {
        const char* nome;
        long secondo;
        char lettera;
        const char* cf;
        bool dichiarante;
    };
    const Caso casi[] = {
        {"istruzione del dichiarante", 0, 'v', kCF730, true},
        {"affitto studenti del dichiarante", 0, 'p', kCF730, true},
        {"secondo dichiarante presente", 1, 'v', kSecondo, true},
        {"secondo codice senza indicatore", 0, 'v', kSecondo, false},
        {"altra persona con secondo dichiarante", 1, 'p', kAltro, false},
        {"altro tipo di rigo", 0, 'w', kCF730, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Imposta({c.secondo, kSecondo, ""});
        const std::string r = Riga(c.lettera, c.cf);
        if (c.dichiarante)
            EXPECT_EQ(e730::fnSoggettoDichiarante(r.data()), 0);
        else
            EXPECT_NE(e730::fnSoggettoDichiarante(r.data()), 0);
    }
}

}  // namespace
