// The urban free zone: the RN computation run again in re-determination mode fills the ZFU
// columns; the losses of the business quadri for the second pair; the ZFU tooltip amount.
// Expected values are worked out here from the 2022 brackets (23 % to 15000, 25 % to 28000) and
// the employment detraction (1910 + 1190 x (28000 - R) / 13000, the ratio cut to 4 decimals).
#include <string>
#include <vector>

#include "rn_fixture.h"
#include "rn_motore.h"
#include "services/servizirn.h"

namespace {

using rnprova::ChiaveN;
using rnprova::HookRN;

// The 43 ZFU columns of the RN work buffer.
const int kColonne[] = {743,  1194, 757,  1635, 27,   1557, 1585, 1677, 1599, 1180, 1931, 2286, 596,  750,  771,
                        778,  1471, 1684, 2139, 1084, 1994, 2293, 2300, 1023, 2307, 2146, 1363, 1342, 1386, 1393,
                        1414, 1768, 2356, 2391, 2398, 2405, 2412, 2559, 2566, 2573, 2580, 2587, 2594};

class ZfuRN : public RadiceRN {
protected:
    void SetUp() override {
        RadiceRN::SetUp();
        suite::AzzeraStatoServiziRN();
    }
    void TearDown() override {
        suite::AzzeraStatoServiziRN();
        RadiceRN::TearDown();
    }
    void Apri() { ASSERT_TRUE(m_.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m_.Errore(); }
    MotoreForm m_{HookRN()};
};

TEST_F(ZfuRN, WithoutZfuTheColumnsAreClearedUnlessGuarded) {
    RedditoRC('2', "20000", 365);
    TotaleRC("20000");
    Apri();
    char* r = m_.Record();
    for (int off : kColonne) Importo(r, off, "5");
    r[1337] = 'X';
    r[1421] = ' ';
    ASSERT_EQ(m_.DopoCampo(1338, 0), 0);
    for (int off : kColonne) EXPECT_EQ(Testo(r, off), "0.00") << off;
    EXPECT_EQ(r[1337], ' ');
    // Guarded by 'X': what the user typed stays.
    for (int off : kColonne) Importo(r, off, "5");
    r[1421] = 'X';
    ASSERT_EQ(m_.DopoCampo(1338, 0), 0);
    EXPECT_EQ(Testo(r, 743), "5.00");
    EXPECT_EQ(Testo(r, 2594), "5.00");
}

TEST_F(ZfuRN, AZfuAmountRedeterminesTheQuadro) {
    // Employment income 20000; a ZFU income of 1000 (AQ 651) enters the re-determined total
    // income: 21000, tax 3450 + 6000 x 25 % = 4950; the detraction stays the ordinary one,
    // 1910 + 1190 x 0.6153 = 2642; the re-determined difference 4950 - 2642 = 2308.
    RedditoRC('2', "20000", 365);
    TotaleRC("20000");
    Apri();
    char* r = m_.Record();
    EXPECT_EQ(Testo(r, 1037), "2058.00");  // 3450 + 1250 - 2642, ordinary
    Importo(rn::AQ(), 651, "1000");
    r[1421] = ' ';
    ASSERT_EQ(m_.DopoCampo(1338, 0), 0);
    EXPECT_EQ(Testo(r, 890), "20000.00");
    EXPECT_EQ(Testo(r, 1002), "4700.00");
    EXPECT_EQ(Testo(r, 743), "21000.00");
    EXPECT_EQ(Testo(r, 757), "21000.00");
    EXPECT_EQ(Testo(r, 1635), "4950.00");
    EXPECT_EQ(Testo(r, 1557), "2642.00");
    EXPECT_EQ(Testo(r, 1585), "2642.00");
    EXPECT_EQ(Testo(r, 1599), "2308.00");
    EXPECT_EQ(Testo(r, 1180), "2308.00");
    EXPECT_EQ(Testo(r, 1037), "2308.00");
    EXPECT_EQ(Testo(r, 27), "0.00");
    EXPECT_EQ(r[1337], ' ');

    // The re-determined buffer is handed out whole, work fields and labels included.
    std::vector<char> copia(rn::LunghezzaBufferRN + 8, '#');
    WsbGetBuffersZFU(copia.data(), 0);
    EXPECT_EQ(std::memcmp(copia.data(), rn::S().RecRNZfu, rn::LunghezzaBufferRN), 0);
    EXPECT_EQ(std::string(copia.data() + 4304, 4), "4001");
    EXPECT_EQ(copia[rn::LunghezzaBufferRN], '#');
    EXPECT_EQ(Testo(copia.data(), 890), "21000.00");
}

TEST_F(ZfuRN, LossesOfTheYearAgainstTheAvailableAmount) {
    Apri();
    struct Caso {
        const char* risultato;   // AQ 322, the result of quadro RG
        const char* perdite;     // AQ 210
        const char* precedenti;  // last years' losses of RG in archive 3 ("" none)
        const char* primo;       // RN 792
        const char* secondo;     // RN 799
    };
    const Caso casi[] = {
        {"500", "300", "", "300.00", "0.00"},
        {"-200", "300", "", "100.00", "200.00"},
        {"-400", "300", "", "0.00", "300.00"},
        {"0", "300", "", "300.00", "0.00"},
        {"500", "0", "", "0.00", "0.00"},
        {"500", "300", "100", "200.00", "0.00"},
        {"-400", "300", "100", "0.00", "200.00"},
        {"500", "300", "300", "0.00", "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.risultato) + " " + c.perdite + " " + c.precedenti);
        Svuota();
        if (*c.precedenti) {
            std::string p = Record('A', '1', 1);
            p.replace(141, 2, "RG");
            Importo(p, 232, c.precedenti);
            Aggiungi(3, p);
            std::string altro = Record('A', '1', 2);  // another quadro's losses do not count
            altro.replace(141, 2, "RF");
            Importo(altro, 232, "1000");
            Aggiungi(3, altro);
        }
        std::string b(rn::LunghezzaBufferRN, ' ');
        rn::fnInizializzaRecordRN(b.data(), 0);
        std::memcpy(b.data(), Record('A', ' ', 0).data(), 17);
        Importo(rn::AQ(), 322, c.risultato);
        Importo(rn::AQ(), 210, c.perdite);
        rn::sbPerditeQuadroImpresa(b.data(), "RG");
        EXPECT_EQ(Testo(b, 792), c.primo);
        EXPECT_EQ(Testo(b, 799), c.secondo);
    }
}

TEST_F(ZfuRN, TheTooltipAddsTheAmountOfEveryRecordOfSectionH) {
    Apri();
    auto rs = [&](char tipo, char sezione, int modulo) {
        std::string r = Record(tipo, sezione, modulo);
        Aggiungi(16, r);
        return r;
    };
    std::string t = rs('T', 'H', 1);
    std::string h1 = rs('A', 'H', 1);
    rs('A', 'H', 2);
    rs('A', 'I', 1);
    suite::StatoServiziRNCorrente().importoFillerZFU = "10";
    std::string record(4300, ' ');
    std::memcpy(record.data(), Record('A', 'H', 1).data(), 20);
    Importo(record, 27, "5");
    Importo(record, 4215, "999");
    EXPECT_EQ(WsbCalcToolTipZFU(record.data()), 0);
    EXPECT_EQ(Testo(record, 4215), "20.00");
    const auto& dati = suite::StatoServiziRNCorrente().buffersFillerZFU;
    ASSERT_EQ(dati.size(), 2u);
    EXPECT_EQ(dati[0].substr(0, 20), h1.substr(0, 20));
    EXPECT_EQ(dati[0].substr(2048, 20), t.substr(0, 20));
    EXPECT_EQ(Testo(dati[0].data(), 4099), "5.00");

    // Without the 'T' record: the archive's code, and the amount stays cleared.
    Svuota();
    rs('A', 'H', 1);
    Importo(record, 4215, "999");
    EXPECT_EQ(WsbCalcToolTipZFU(record.data()), isam::ChiaveNonTrovata);
    EXPECT_EQ(Testo(record, 4215), "0.00");
}

}  // namespace
