// The person behind the expenses in the 730 build: the limits by row kind, the birth data of the
// declarant or, on the spouse's quadro E, of the spouse, and the young-tenant age check.
#include "oneri730_fixture.h"

namespace {

// A formally valid tax code: the fifteen characters given and their check character.
std::string ConControllo(const std::string& quindici) {
    // Weights for the first, third, fifth and later odd places of the code: entries 0 to 9 serve
    // the digits, 10 to 35 the letters A to Z.
    static const int dispari[36] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 1, 0, 5, 7, 9, 13, 15, 17,
                                    19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    int somma = 0;
    for (int i = 0; i < 15; ++i) {
        const char c = quindici[static_cast<size_t>(i)];
        const bool cifra = c >= '0' && c <= '9';
        // Counting from one, odd places take their weight from the table and even places their
        // face value (A is 0). For the code ending 85M41F205 the sums are 68 and 38; 106 % 26 is
        // 2, hence 'C'. Only digits and capital letters index correctly.
        somma += i % 2 == 0 ? dispari[cifra ? c - '0' : 10 + c - 'A'] : (cifra ? c - '0' : c - 'A');
    }
    return quindici + static_cast<char>('A' + somma % 26);
}

TEST_F(RadiceQuadroE, LimitiPerTipoDiRigo) {
    struct Caso {
        char lettera;
        int numero, anno;
        const char* atteso;
    };
    for (const Caso c : {Caso{'w', 1, 2021, "16000.00"}, Caso{'w', 1, 2022, "10000.00"}, Caso{'A', 41, 0, "0.00"}}) {
        SCOPED_TRACE(std::string(1, c.lettera) + " " + std::to_string(c.anno));
        std::string r = Record(c.lettera, c.numero);
        stint(c.anno, r.data() + 74);
        // The buffer starts without a value, so even the "0.00" of the 'A' row has to be written
        // by the call.
        char limite[7];
        e730::sbLimiteSpesaCodice(r.data(), limite, 0);
        EXPECT_EQ(Testo730(limite, 0), c.atteso);
    }
}

class PersonaE : public RadiceQuadroE {
protected:
    void SetUp() override {
        RadiceQuadroE::SetUp();
        KelLog_Init();
        // The global points into this string, so the string must not be resized or reassigned
        // during a test; TearDown detaches the pointer before the buffer goes away.
        coniuge_.assign(static_cast<size_t>(strproc::Lunghezza), ' ');
        e730::g_StructProceduraConiuge = coniuge_.data();
    }
    void TearDown() override {
        e730::g_StructProceduraConiuge = nullptr;
        std::memset(e730::g_Quadro, 0, sizeof e730::g_Quadro);
        RadiceQuadroE::TearDown();
    }
    void Quadro(const char* nome) {
        // The copy below brings no terminator. Zeroing first supplies it and removes what remains
        // of a longer earlier name.
        std::memset(e730::g_Quadro, 0, sizeof e730::g_Quadro);
        std::memcpy(e730::g_Quadro, nome, std::strlen(nome));
    }
    // The spouse in the unified register under the code "730_CON" holds.
    void Coniuge(const std::string& codiceUnica, const std::string& cf) {
        // Two places must agree: the register code goes into the spouse's structure, the tax code
        // into a register record at offset 3. Both arguments need at least 16 characters.
        std::memcpy(coniuge_.data() + e730::OffCodiceUnicaConiuge, codiceUnica.data(), 16);
        Pds p;
        ASSERT_TRUE(p.Load("redunica")) << p.UltimoErrore();
        const int h = p.ApriArchivio(0);
        ASSERT_GE(h, 0);
        std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 3, cf.data(), 16);
        ASSERT_EQ(isamwa(h, r.data()), 0) << get_iserrno();
        isamcl(h);
    }
    void Dichiarante(const std::string& cf) { std::memcpy(struttura_.data() + strdich::CodiceFiscale, cf.data(), 16); }
    static bool Registrato(const std::string& parte) {
        for (const auto& v : suite::VociLog())
            if (v.testo.find(parte) != std::string::npos) return true;
        return false;
    }
    std::string coniuge_;
};

TEST_F(PersonaE, SulQuadroDelConiugeIDatiDelConiuge) {
    const std::string cf = ConControllo("BNCLRA85M41F205");
    Coniuge(cf, cf);
    // One record serves both calls, so only the name of the quadro decides whose birth year comes
    // back.
    std::string r = Record('M', 1);
    Quadro("730C_E");
    EXPECT_EQ(e730::fnDatiNascitaDichiarante(r.data()), 1985);
    Quadro("730D_E");
    EXPECT_EQ(e730::fnDatiNascitaDichiarante(r.data()), 1980);  // the declarant's own code
}

TEST_F(PersonaE, EtaDeiGiovaniLocatari) {
    struct Caso {
        const char* quindici;
        bool avviso;
    };
    // The cases straddle the limit for 2022: born on 2 January 1991 the tenant is still 30 as the
    // year opens, born on 1 January already 31.
    for (const Caso c : {Caso{"RSSMRA91A02H501", false}, Caso{"RSSMRA91A01H501", true}}) {
        SCOPED_TRACE(c.quindici);
        // Emptying the log for each case keeps an earlier warning from being counted again.
        KelLog_Init();
        Dichiarante(ConControllo(c.quindici));
        Quadro("730D_E");
        std::string r = Record('M', 1);
        EXPECT_EQ(e730::fnDatiNascitaDichiarante(r.data()), 1991);
        e730::sbControlloEtaGiovani(0, "REDGIOVANI");
        EXPECT_EQ(Registrato("La detrazione di cui al rigo E71 codice 4 spetta ai giovani di età compresa tra i 20 e i "
                             "31 anni non compiuti."),
                  c.avviso);
    }
}

}  // namespace
