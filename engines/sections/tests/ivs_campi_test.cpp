// IVS: the INPS code, the month checks, the office lookup and the pre-save checks.
#include "sezioni_fixture.h"

namespace {

using namespace ivs;

class CampiIVS : public RadiceSezioni {
protected:
    // Leaves the category empty on purpose of the test on the missing category, which relies on
    // it; tests that save must enter one first.
    MotoreForm& Titolare() {
        MotoreForm& m = Apri("740_IVS");
        EXPECT_EQ(m.ImmettiCampo("IV0021", 20, "T"), EsitoCampo::Accettato);
        return m;
    }
};

// The code dialog of the suite: company code 12345678, year 2022, parts 1, 10 and 6, office
// "0100", the prefix switch off. The check string 00000000002022010012345678221106000 gives 79
// by the quotient-and-remainder sum (793465 mod 99) and 1 by the weighted sum (714 mod 11 = 10).
TEST_F(CampiIVS, IlCodiceInpsSiComponeConLeCifreDiControllo) {
    MotoreForm& m = Titolare();
    std::string d(600, ' ');
    // The last argument gives the direction: 1 prepares the dialog buffer from the record, 0
    // writes the dialog's result back into it.
    ASSERT_EQ(man03::fnCreaCodiceINPSW32(m.Record(), d.data(), 1), 0);
    EXPECT_EQ(d[534], 'S');
    std::memcpy(d.data() + 0, "0100", 4);
    std::memcpy(d.data() + 535, "12345678", 8);
    // The dialog opens with 'S' at 534, which keeps the code as typed; it has to be 'N' for rule 4
    // to compose anything.
    d[534] = 'N';
    man03::MettiN(d.data(), 543, 2022);
    man03::MettiN(d.data(), 547, 1);
    man03::MettiN(d.data(), 551, 10);
    man03::MettiN(d.data(), 555, 6);
    man03::MettiN(d.data(), 559, 0);
    ASSERT_EQ(man03::fnDopoCaseW32(d.data(), 535, 4), 0);
    // The 17 characters are the company code 12345678, the year's last two digits 22, the parts 1,
    // 10 and 6, then the check characters 79 and 1.
    EXPECT_EQ(std::string(d.data() + 500, 17), "12345678221106791");
    // Any other office gives other check characters.
    std::memcpy(d.data() + 0, "0101", 4);
    ASSERT_EQ(man03::fnDopoCaseW32(d.data(), 535, 4), 0);
    EXPECT_NE(std::string(d.data() + 514, 3), "791");
    // The office enters the check characters at 514 to 516 but not the first 14 characters, which
    // stay the same.
    EXPECT_EQ(std::string(d.data() + 500, 14), "12345678221106");
    // Written back: the balance code and the company code of the record.
    std::memcpy(d.data() + 0, "0100", 4);
    // The code is composed again for office "0100", because the buffer still holds the result for
    // "0101" and the next call copies what it finds.
    ASSERT_EQ(man03::fnDopoCaseW32(d.data(), 535, 4), 0);
    ASSERT_EQ(man03::fnCreaCodiceINPSW32(m.Record(), d.data(), 0), 0);
    EXPECT_EQ(std::string(m.Record() + CodiceInpsSaldo, 17), "12345678221106791");
    char t[32];
    // The company code is kept in the record as a 7-byte number of 13 digits, so it is turned into
    // text before the comparison.
    cfload(t, m.Record(), CodiceAzienda, 7, 5, 13, 0);
    EXPECT_STREQ(t, "12345678");
}

TEST_F(CampiIVS, ConIlCodiceComeScrittoLaComposizioneNonTocca) {
    std::string d(600, ' ');
    d[534] = 'S';
    // This code disagrees with the company code set below, so a composition that ran by mistake
    // would change it. The rule still answers 0, and the enabling hook closes the company field
    // with -1.
    std::memcpy(d.data() + 500, "99999999221106000", 17);
    std::memcpy(d.data() + 535, "12345678", 8);
    ASSERT_EQ(man03::fnDopoCaseW32(d.data(), 535, 4), 0);
    EXPECT_EQ(std::string(d.data() + 500, 17), "99999999221106000");
    EXPECT_EQ(man03::fnAbilitaDisabilitaCampiW32(d.data(), 535, 4), -1);
}

TEST_F(CampiIVS, TrediciMesiInUnaColonnaSonoRifiutatiDodiciPassano) {
    MotoreForm& m = Titolare();
    const struct {
        const char* campo;
        int caso;
    } colonne[] = {{"IV0088", 80}, {"IV1303", 80}};
    // Both fields share case 80 and the limit is inclusive: 13 is refused with a box, 12 passes
    // without one. The boxes are cleared before each entry so that one entry's message can't
    // satisfy or spoil the next check.
    for (const auto& c : colonne) {
        SCOPED_TRACE(c.campo);
        messaggi_->Pulisci();
        EXPECT_EQ(m.ImmettiCampo(c.campo, c.caso, "13"), EsitoCampo::Rifiutato);
        EXPECT_TRUE(Mostrato("Mesi  di  attività  maggiori  di  12."));
        messaggi_->Pulisci();
        EXPECT_EQ(m.ImmettiCampo(c.campo, c.caso, "12"), EsitoCampo::Accettato);
        EXPECT_FALSE(Mostrato("maggiori  di  12"));
    }
}

TEST_F(CampiIVS, UnaSedeInpsMancanteMostraIlMessaggioESvuotaIlCampo) {
    MotoreForm& m = Titolare();
    EXPECT_EQ(m.ImmettiCampo("IV1253", 49, "7777"), EsitoCampo::Rifiutato);
    EXPECT_TRUE(Mostrato("Codice INPS Inesistente !!"));
    // The refusal blanks the four characters, and the valid office is then accepted in the same
    // field.
    EXPECT_EQ(std::string(m.Record() + SedeInps, 4), "    ");
    EXPECT_EQ(m.ImmettiCampo("IV1253", 49, "0100"), EsitoCampo::Accettato);
}

TEST_F(CampiIVS, SenzaCategoriaIlLogBloccaERegistraNulla) {
    MotoreForm& m = Titolare();
    ASSERT_TRUE(man03::Vuoto(m.Record(), Categoria));
    // The missing category stops the save before either record of the pair is written, so no
    // partner is left alone. The log has a single entry at level 32 that names the field to fill
    // in.
    EXPECT_NE(m.Registra(), EsitoRegistrazione::Salvato);
    auto voci = NelLog("Compilare il campo Codice categoria (Dati generali).");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 32);
    EXPECT_EQ(voci[0].campo, "IV1271");
    EXPECT_TRUE(LeggiIVS('A').empty());
    EXPECT_TRUE(LeggiIVS(ivs::PartnerVRI).empty());
    // With the category the save goes through.
    ASSERT_EQ(m.ImmettiCampo("IV1271", 33, "2"), EsitoCampo::Accettato);
    // The blocked save leaves the form usable: the same open record is stored once the category is
    // entered.
    EXPECT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_FALSE(LeggiIVS('A').empty());
}

}  // namespace
