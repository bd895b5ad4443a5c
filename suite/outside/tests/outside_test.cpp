// The stand-ins of the 760 computation libraries: every export answers its neutral default and is
// recorded with its arguments and buffers; scripted answers by function and case; the writing and
// numbering exports work on the archive they are given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "base/radice_temporanea.h"
#include "isam/isam.h"
#include "outside/KelRd6Man02W32/kelrd6man02.h"
#include "outside/KelRd6Man03W32/kelrd6man03.h"
#include "outside/KelRd6Mul02W32/kelrd6mul02.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"

namespace {

struct Export {
    const char* libreria;
    const char* funzione;
    std::function<int32_t(char*, int32_t)> chiama;  // the export on one buffer
    int32_t predefinito;
};

outside::Libreria& DiNome(const std::string& l) {
    if (l == "Man02") return kelrd6man02::Registro();
    if (l == "Man03") return kelrd6man03::Registro();
    if (l == "Mul02") return kelrd6mul02::Registro();
    return kelrd6mul03::Registro();
}

class Outside : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto* l : {"Man02", "Man03", "Mul02", "Mul03"}) DiNome(l).Azzera();
    }
};

TEST_F(Outside, OgniEsportazioneRispondeIlPredefinitoEViene_Registrata) {
    static char vecchio[8] = "VECCHIO";
    static char altro[16] = "ALTRO";
    const Export tabella[] = {
        {"Man03", "WsbSettaAmbienteRd6Man03", [](char*, int32_t) { kelrd6man03::WsbSettaAmbienteRd6Man03(); return 0; }, 0},
        {"Man03", "sbChiamateW32", [](char* b, int32_t n) { kelrd6man03::sbChiamateW32(b, n, 1); return 0; }, 0},
        {"Man03", "fnAbilitaDisabilitaCampoW32", [](char* b, int32_t n) { return kelrd6man03::fnAbilitaDisabilitaCampoW32(b, n, 10, 7, 1); }, 0},
        {"Man03", "fnDopoCaseW32", [](char* b, int32_t n) { return kelrd6man03::fnDopoCaseW32(b, n, 10, 7); }, 0},
        {"Man03", "fnControlliPrimaF10W32", [](char* b, int32_t n) { return kelrd6man03::fnControlliPrimaF10W32(b, n, -1, 1); }, 0},
        {"Man03", "WsbAggiornaFlag760Man03", [](char* b, int32_t n) { kelrd6man03::WsbAggiornaFlag760Man03(b, n, vecchio, 7, "760_RJ2", 1); return 0; }, 0},
        {"Man03", "sbCalcolaTotaleDaRJ1W32", [](char* b, int32_t n) { kelrd6man03::sbCalcolaTotaleDaRJ1W32(b, n, altro, 15); return 0; }, 0},
        {"Man02", "WsbSettaAmbienteRd6Man02", [](char*, int32_t) { kelrd6man02::WsbSettaAmbienteRd6Man02(); return 0; }, 0},
        {"Man02", "InizializzaValoriRTW32", [](char* b, int32_t n) { kelrd6man02::InizializzaValoriRTW32(b, n); return 0; }, 0},
        {"Man02", "sbChiamateW32", [](char* b, int32_t n) { kelrd6man02::sbChiamateW32(b, n, 0); return 0; }, 0},
        {"Man02", "fnAbilitaDisabilitaCampoW32", [](char* b, int32_t n) { return kelrd6man02::fnAbilitaDisabilitaCampoW32(b, n, 3, 4); }, 0},
        {"Man02", "fnDopoCaseW32", [](char* b, int32_t n) { return kelrd6man02::fnDopoCaseW32(b, n, 3, 4); }, 0},
        {"Man02", "fnInfoToolTipW32", [](char* b, int32_t n) { return kelrd6man02::fnInfoToolTipW32(altro, 15, b, n, 3, 4); }, 0},
        {"Man02", "ControlliPrimaF10W32", [](char* b, int32_t n) { return kelrd6man02::ControlliPrimaF10W32(b, n, -1, 2); }, 0},
        {"Man02", "WsbAggiornaFlag760Man02", [](char* b, int32_t n) { kelrd6man02::WsbAggiornaFlag760Man02(b, n, vecchio, 7, "760_RT", 1); return 0; }, 0},
        {"Man02", "WsbCalcoliQuadroRT", [](char* b, int32_t n) { kelrd6man02::WsbCalcoliQuadroRT(b, n); return 0; }, 0},
        {"Man02", "WfnMessF10_RT_ProspI", [](char* b, int32_t n) { return kelrd6man02::WfnMessF10_RT_ProspI(b, n, 0); }, 0},
        {"Man02", "WfnMessF10_RT_ProspIIA", [](char* b, int32_t n) { return kelrd6man02::WfnMessF10_RT_ProspIIA(b, n, 0); }, 0},
        {"Man02", "WfnMessF10_RT_ProspIV", [](char* b, int32_t n) { return kelrd6man02::WfnMessF10_RT_ProspIV(b, n, 0); }, 0},
        {"Man02", "WfnMessF10_RT_ProspIntermediari", [](char* b, int32_t n) { return kelrd6man02::WfnMessF10_RT_ProspIntermediari(b, n, 0); }, 0},
        {"Mul02", "WsbSettaAmbienteRd6Mul02", [](char*, int32_t) { kelrd6mul02::WsbSettaAmbienteRd6Mul02(); return 0; }, 0},
        {"Mul02", "sbChiamateW32", [](char* b, int32_t n) { kelrd6mul02::sbChiamateW32(b, n, 12, 1); return 0; }, 0},
        {"Mul02", "fnAbilitaDisabilitaCampoW32", [](char* b, int32_t n) { return kelrd6mul02::fnAbilitaDisabilitaCampoW32(b, n, 3, 4); }, 0},
        {"Mul02", "fnDopoCaseW32", [](char* b, int32_t n) { return kelrd6mul02::fnDopoCaseW32(b, n, 3, 4); }, 0},
        {"Mul02", "fnControlliPrimaF10W32", [](char* b, int32_t n) { return kelrd6mul02::fnControlliPrimaF10W32(b, n, 0, 1); }, 0},
        {"Mul02", "WsbAggiornaFlag760Mul02", [](char* b, int32_t n) { kelrd6mul02::WsbAggiornaFlag760Mul02(b, n, vecchio, 7, "760_RJ1", 1); return 0; }, 0},
        {"Mul02", "fnLocalCercaLastW32", [](char* b, int32_t n) { return kelrd6mul02::fnLocalCercaLastW32(b, n); }, 1},
        {"Mul02", "sbInizializzaBufferW32", [](char* b, int32_t n) { kelrd6mul02::sbInizializzaBufferW32(b, n, altro, 15, 0); return 0; }, 0},
        {"Mul02", "sbLeggiProspettiTN2W32", [](char* b, int32_t n) { kelrd6mul02::sbLeggiProspettiTN2W32(b, n, altro, 15, altro, 15, altro, 15); return 0; }, 0},
        {"Mul02", "sbLeggiProspettiPN2W32", [](char* b, int32_t n) { kelrd6mul02::sbLeggiProspettiPN2W32(b, n, altro, 15, altro, 15, altro, 15); return 0; }, 0},
        {"Mul02", "fnCalcolaProspettiTN2W32", [](char* b, int32_t n) { return kelrd6mul02::fnCalcolaProspettiTN2W32(b, n, altro, 15, altro, 15, altro, 15); }, 0},
        {"Mul02", "fnCalcolaProspettiPN2W32", [](char* b, int32_t n) { return kelrd6mul02::fnCalcolaProspettiPN2W32(b, n, altro, 15, altro, 15, altro, 15); }, 0},
        {"Mul02", "sbRefreshTN1W32", [](char* b, int32_t n) { kelrd6mul02::sbRefreshTN1W32(b, n); return 0; }, 0},
        {"Mul02", "sbAggiornaAnagW32", [](char* b, int32_t n) { kelrd6mul02::sbAggiornaAnagW32(b, n, 1); return 0; }, 0},
        {"Mul02", "sbRiportiAnnoPrecTN2W32", [](char*, int32_t) { kelrd6mul02::sbRiportiAnnoPrecTN2W32(); return 0; }, 0},
        {"Mul02", "sbRiportiAnnoPrecPN2W32", [](char*, int32_t) { kelrd6mul02::sbRiportiAnnoPrecPN2W32(); return 0; }, 0},
        {"Mul02", "fnInfoToolTipW32", [](char* b, int32_t n) { return kelrd6mul02::fnInfoToolTipW32(b, n, altro, 15, 3, altro, 15); }, 0},
        {"Mul03", "WsbSettaAmbienteRd6Mul03", [](char*, int32_t) { kelrd6mul03::WsbSettaAmbienteRd6Mul03(); return 0; }, 0},
        {"Mul03", "sbChiamateRVW32", [](char* b, int32_t n) { kelrd6mul03::sbChiamateRVW32(b, n, 1, 1); return 0; }, 0},
        {"Mul03", "fnAbilitaDisabilitaCampiRVW32", [](char* b, int32_t n) { return kelrd6mul03::fnAbilitaDisabilitaCampiRVW32(b, n, 3, 4, 1); }, 0},
        {"Mul03", "fnDopoCaseRVW32", [](char* b, int32_t n) { return kelrd6mul03::fnDopoCaseRVW32(b, n, 3, 4, 1); }, 0},
        {"Mul03", "sbChiamateW32", [](char* b, int32_t n) { kelrd6mul03::sbChiamateW32(b, n, 1); return 0; }, 0},
        {"Mul03", "fnAbilitaDisabilitaCampiW32", [](char* b, int32_t n) { return kelrd6mul03::fnAbilitaDisabilitaCampiW32(b, n, 3, 4); }, 0},
        {"Mul03", "fnDopoCaseW32", [](char* b, int32_t n) { return kelrd6mul03::fnDopoCaseW32(b, n, 3, 4); }, 0},
        {"Mul03", "fnControlli_Prima_F10W32", [](char* b, int32_t n) { return kelrd6mul03::fnControlli_Prima_F10W32(b, n, -1); }, 0},
        // No archive given: the write fails and says so.
        {"Mul03", "fnRegistrazioneW32", [](char* b, int32_t n) { return kelrd6mul03::fnRegistrazioneW32(b, n, 0); }, -1},
        {"Mul03", "sbFunzioniDopoRegistra", [](char* b, int32_t n) { kelrd6mul03::sbFunzioniDopoRegistra(b, n); return 0; }, 0},
        {"Mul03", "WsbAggiornaFlag760Mul03", [](char* b, int32_t n) { kelrd6mul03::WsbAggiornaFlag760Mul03(b, n, vecchio, 7, "760_RV1", 1); return 0; }, 0},
        {"Mul03", "WfnMessF10_RT_ProspIII", [](char* b, int32_t n) { return kelrd6mul03::WfnMessF10_RT_ProspIII(b, n, altro, 15, 0); }, 0},
    };
    for (const auto& e : tabella) {
        SCOPED_TRACE(std::string(e.libreria) + "." + e.funzione);
        auto& l = DiNome(e.libreria);
        const size_t prima = l.Chiamate().size();
        char buffer[12] = "ABCDEFGHIJK";
        EXPECT_EQ(e.chiama(buffer, 11), e.predefinito);
        EXPECT_STREQ(buffer, "ABCDEFGHIJK");  // the neutral answer leaves the buffer alone
        ASSERT_EQ(l.Chiamate().size(), prima + 1);
        const auto& c = l.Chiamate().back();
        EXPECT_EQ(c.funzione, e.funzione);
        EXPECT_EQ(c.risultato, e.predefinito);
        if (!c.buffer.empty()) {
            const std::string atteso = "ABCDEFGHIJK";
            EXPECT_NE(std::find(c.buffer.begin(), c.buffer.end(), atteso), c.buffer.end());
            EXPECT_EQ(c.buffer, c.uscita);
        }
    }
    auto flag = kelrd6man03::Registro().Chiamate("WsbAggiornaFlag760Man03");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].buffer[1], "VECCHIO");
    EXPECT_EQ(flag[0].testi, std::vector<std::string>{"760_RJ2"});
    EXPECT_EQ(flag[0].interi, std::vector<int32_t>{1});
}

TEST_F(Outside, IlCopioneRispondePerFunzioneECasoECambiaIlBuffer) {
    auto& l = kelrd6man03::Registro();
    l.Programma("fnDopoCaseW32", 7, outside::Risposta{1, std::string("XY")});
    l.Programma("fnAbilitaDisabilitaCampoW32", outside::QualsiasiCaso, 5);
    char b[6] = "abcde";
    EXPECT_EQ(kelrd6man03::fnDopoCaseW32(b, 5, 0, 7), 1);
    EXPECT_STREQ(b, "XYcde");
    EXPECT_EQ(kelrd6man03::fnDopoCaseW32(b, 5, 0, 8), 0);  // another case: the default
    EXPECT_EQ(kelrd6man03::fnAbilitaDisabilitaCampoW32(b, 5, 0, 99, 1), 5);
    const auto c = l.Chiamate("fnDopoCaseW32");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].buffer[0], "abcde");
    EXPECT_EQ(c[0].uscita[0], "XYcde");
    EXPECT_EQ(c[0].interi, (std::vector<int32_t>{0, 7}));
    // A scripted buffer longer than the caller's never goes past its length.
    l.Programma("sbChiamateW32", outside::NessunCaso, outside::Risposta{0, std::string("1234567890")});
    char corto[4] = "abc";
    kelrd6man03::sbChiamateW32(corto, 2, 1);
    EXPECT_STREQ(corto, "12c");
}

TEST_F(Outside, RegistrazioneENumerazioneSullArchivioDato) {
    const auto radice = std::filesystem::temp_directory_path() / ("outside_" + std::to_string(::getpid()));
    std::filesystem::remove_all(radice);
    std::filesystem::create_directories(radice);
    {
        suite::RadiceTemporanea rt(radice);
        DefinizioneArchivio def{64, {IndiceIsam{{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}}, false}}};
        ASSERT_EQ(isam::Crea(radice / "qprova.db", def), 0);
        const int h = isamoo("/usr/qprova", "u", "m");
        ASSERT_GE(h, 1);
        kelrd6mul03::Registro().ImpostaArchivio(h);
        kelrd6mul02::Registro().ImpostaArchivio(h);

        std::string rec(64, ' ');
        rec.replace(0, 17, "ARSSMRA80A01H501U");
        rec[17] = 'J';
        const int16_t uno = 1;
        std::memcpy(rec.data() + 18, &uno, 2);
        rec.replace(30, 4, "NAVE");
        EXPECT_EQ(kelrd6mul03::fnRegistrazioneW32(rec.data(), 64, 0), 0);
        rec.replace(30, 4, "BARC");
        EXPECT_EQ(kelrd6mul03::fnRegistrazioneW32(rec.data(), 64, 1), 0);  // rewritten by key
        std::string letto = rec;
        letto.replace(30, 4, "    ");
        ASSERT_EQ(isamrk(h, letto.data(), 0), 0);
        EXPECT_EQ(letto.substr(30, 4), "BARC");

        // Scripted -1: nothing written.
        kelrd6mul03::Registro().Programma("fnRegistrazioneW32", outside::NessunCaso, -1);
        std::string due = rec;
        const int16_t d = 2;
        std::memcpy(due.data() + 18, &d, 2);
        EXPECT_EQ(kelrd6mul03::fnRegistrazioneW32(due.data(), 64, 0), -1);
        std::string cerca = due;
        EXPECT_NE(isamrk(h, cerca.data(), 0), 0);

        // The next number of the key: one more than the last stored.
        EXPECT_EQ(kelrd6mul02::fnLocalCercaLastW32(due.data(), 64), 2);
        isamcl(h);
        kelrd6mul02::Registro().ImpostaArchivio(-1);
        // No archive: one more than the number given last.
        EXPECT_EQ(kelrd6mul02::fnLocalCercaLastW32(due.data(), 64), 3);
        isam::RilasciaFile(radice / "qprova.db");
    }
    std::filesystem::remove_all(radice);
}

}  // namespace
