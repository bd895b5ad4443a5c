// The base work of an adaptation run: the office personalisation record, the declarant
// register conversion (step 0) and the base anagraphic update (step 1).
#include "adeg_fixture.h"

namespace prova {
namespace {

using Basi = RadiceAdeguamento;

// Returns a fixed-width field without its trailing blanks, so "00100" reads the same from a field
// of 5 or of 25 and a blank field gives "". Leading blanks stay. The offset must not lie past the
// end of the record, or substr throws.
std::string Testo(const std::string& r, int off, int n) {
    std::string t = r.substr(static_cast<size_t>(off), static_cast<size_t>(n));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}


TEST_F(Basi, LaPersonalizzazioneDelloStudioPrendeAnnoPercentualeEOpzioni) {
    // A blank record of 512 bytes with only "redd" at its start serves as the key of the search.
    std::string k(512, ' ');
    std::memcpy(k.data(), "redd", 4);
    std::string s = Trova("/usr/base/studio", k);
    ASSERT_FALSE(s.empty());
    // Each value tests one rule: '2' is accepted and must stay, the blank and 'X' are not and must
    // become '1', 'S' must be cleared, and 2019 must become 2022.
    s[71] = '2';
    s[72] = ' ';
    s[102] = 'X';
    s[74] = 'S';
    stint(2019, s.data() + 97);
    Metti("/usr/base/studio", s);
    ASSERT_EQ(WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_), 0);
    s = Trova("/usr/base/studio", k);
    EXPECT_EQ(ldint(s.data() + 97), 2022);
    char percentuale[16];
    // The percentage is stored in binary form, so it is turned into text before the comparison.
    cfload(percentuale, s.data(), 112, 7, 5, 5, 2);
    EXPECT_STREQ(percentuale, "0.40");
    EXPECT_EQ(s[71], '2');  // "1" or "2" stays
    EXPECT_EQ(s[72], '1');
    EXPECT_EQ(s[102], '1');
    EXPECT_EQ(s[74], ' ');
}

TEST_F(Basi, IlRegistroDeiDichiarantiVaAlNuovoAnnoSoloPerLaProcedura4) {
    ASSERT_EQ(WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_), 0);
    ASSERT_EQ(WfnAdeguaQuadriRd4(0, nullptr), 0);
    const auto registro = Records("/usr/red/reddit");
    // The conversion must neither lose nor double a record, including those it does not change.
    ASSERT_EQ(registro.size(), 6u);
    for (const auto& r : registro) {
        SCOPED_TRACE(r.substr(1, 16) + r[19]);
        // Byte 19 holds the procedure. Only "4" moves to 2022 and gets the 'X' in the last byte,
        // while the others keep 2021 and a blank.
        if (r[19] == '4') {
            EXPECT_EQ(ldint(r.data() + 20), 2022);
            EXPECT_EQ(r[2047], 'X');
        } else {
            EXPECT_EQ(ldint(r.data() + 20), 2021);
            EXPECT_EQ(r[2047], ' ');
        }
    }
    // The working archive must not stay behind once the step is over.
    EXPECT_FALSE(fs::exists(Percorso("red/temp.db")));
}

TEST_F(Basi, UnRegistroSenzaProcedura4RestaComEra) {
    // Records returns a list already read, so deleting from the archive inside the loop does not
    // disturb the reading.
    for (const auto& r : Records("/usr/red/reddit"))
        if (r[19] == '4') {
            int h = isamoo("/usr/red/reddit", "u", "m");
            ASSERT_EQ(isamdr(h, r.data()), 0);
            isamcl(h);
        }
    const auto prima = Records("/usr/red/reddit");
    // Makes sure that just one record, of another procedure, is left, so the step really meets a
    // register without any "4".
    ASSERT_EQ(prima.size(), 1u);
    ASSERT_EQ(WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_), 0);
    ASSERT_EQ(WfnAdeguaQuadriRd4(0, nullptr), 0);
    EXPECT_EQ(Records("/usr/red/reddit"), prima);
    EXPECT_FALSE(fs::exists(Percorso("red/temp.db")));
}

// For a single declarant steps 0 and 1 answer 0 but leave both shared registers, which hold other
// people too, exactly as they were before the start.
TEST_F(Basi, UnSoloDichiaranteNonToccaIRegistri) {
    const auto registro = Records("/usr/red/reddit");
    const auto anagra = Records("/usr/base/anagra");
    suite::AmbienteImposta("ADEDICH", kRossi);
    ASSERT_EQ(WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_), 0);
    EXPECT_EQ(WfnAdeguaQuadriRd4(0, nullptr), 0);
    EXPECT_EQ(WfnAdeguaQuadriRd4(1, nullptr), 0);
    EXPECT_EQ(Records("/usr/red/reddit"), registro);
    EXPECT_EQ(Records("/usr/base/anagra"), anagra);
}

// Builds a register record with the same text in three fields: "PROPR" fills 184 and 189 and its
// first two letters go to 219. The code must have at least 16 characters and the text at least 5.
std::string RecordAnagra(const char* cf, char marca, const char* campi) {
    std::string r(256, ' ');
    std::memcpy(r.data(), cf, 16);
    std::memcpy(r.data() + 184, campi, 5);
    std::memcpy(r.data() + 189, campi, 5);
    std::memcpy(r.data() + 219, campi, 2);
    r[225] = 'Z';
    r[255] = marca;
    return r;
}

TEST_F(Basi, LAnagraficaDiBaseSiAggiornaDalRegistroDeiSoggetti) {
    // One record for each mark: "*" keeps its three fields but loses the byte 225, "@" is left
    // alone, and a blank mark has all of them cleared. The first and the last end up marked "@".
    Metti("/usr/base/anagra", RecordAnagra("AAAAAA00A00A000A", '*', "PROPR"));
    Metti("/usr/base/anagra", RecordAnagra("BBBBBB00B00B000B", '@', "FATTO"));
    Metti("/usr/base/anagra", RecordAnagra("CCCCCC00C00C000C", ' ', "VECCH"));
    // A new subject with its first address: the 35 characters at 96 are filled.
    std::string u(2048, ' ');
    u[0] = 'A';
    std::memcpy(u.data() + 3, "DDDDDD00D00D000D", 16);
    std::memcpy(u.data() + 19, "NUOVO", 5);
    std::memcpy(u.data() + 59, "SOGGETTO", 8);
    std::memcpy(u.data() + 96, "VIA ROMA 1", 10);
    std::memcpy(u.data() + 131, "00100", 5);
    // The second address must not be used, because the first is filled.
    std::memcpy(u.data() + 194, "VIA SECONDA", 11);
    std::memcpy(u.data() + 167, "ATTIVITA", 8);
    Metti("/usr/base/unica", u);
    ASSERT_EQ(WfnAdeguaQuadriRd4(-2, nullptr), 0);  // any layout set of the adaptation
    ASSERT_EQ(WfnAdeguaQuadriRd4(1, nullptr), 0);

    auto anagra = [&](const char* cf) {
        // The key is the tax code followed by blanks. A search without a match gives an empty
        // string, which the checks below rely on.
        std::string k(256, ' ');
        std::memcpy(k.data(), cf, 16);
        return Trova("/usr/base/anagra", k);
    };
    const std::string propri = anagra("AAAAAA00A00A000A");
    EXPECT_EQ(Testo(propri, 184, 5), "PROPR");  // marked "*": its fields stay
    EXPECT_EQ(Testo(propri, 189, 5), "PROPR");
    EXPECT_EQ(propri[225], ' ');
    EXPECT_EQ(propri[255], '@');
    const std::string fatto = anagra("BBBBBB00B00B000B");
    EXPECT_EQ(Testo(fatto, 184, 5), "FATTO");  // already handled: not cleared again
    EXPECT_EQ(fatto[225], 'Z');
    const std::string vecchio = anagra("CCCCCC00C00C000C");
    // Thirty bytes from 184 cover two adjoining fields, the 5 at 184 and the 25 at 189.
    EXPECT_EQ(Testo(vecchio, 184, 30), "");
    EXPECT_EQ(Testo(vecchio, 219, 2), "");
    EXPECT_EQ(vecchio[255], '@');
    const std::string nuovo = anagra("DDDDDD00D00D000D");
    ASSERT_FALSE(nuovo.empty());
    EXPECT_EQ(Testo(nuovo, 16, 40), "NUOVO");
    EXPECT_EQ(Testo(nuovo, 56, 25), "SOGGETTO");
    EXPECT_EQ(Testo(nuovo, 91, 30), "VIA ROMA 1");
    EXPECT_EQ(Testo(nuovo, 86, 5), "00100");
    EXPECT_EQ(Testo(nuovo, 189, 25), "ATTIVITA");
    EXPECT_EQ(nuovo[255], '@');
    // The demo declarants of the register of subjects are all there, Rossi updated in place.
    for (const char* cf : {kRossi, kBianchi, kVerdi, kNeri, kGalli}) EXPECT_FALSE(anagra(cf).empty()) << cf;
    EXPECT_EQ(Testo(anagra(kRossi), 16, 40), "ROSSI");
    EXPECT_EQ(Testo(anagra(kRossi), 189, 25), "");
}

TEST_F(Basi, SenzaLayoutDellAnagraficaIlPassoFallisce) {
    // Drops the loaded layouts, so the step has nothing to read the register with and must fail
    // with a message.
    adeg::RilasciaAmbiente();
    EXPECT_EQ(WfnAdeguaQuadriRd4(1, nullptr), -1);
    EXPECT_TRUE(Mostrato("loadrecord Anagra"));
}

}  // namespace
}  // namespace prova
