// The bindings of quadro RT (ModQuadroRT): every buffer comes back at its own length whatever the
// library writes, what the callers make of each result, and a missing export failing in the
// calling procedure.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/errore.h"
#include "outside/KelRd6Man02W32/kelrd6man02.h"
#include "outside/KelRd6Mul02W32/kelrd6mul02.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"
#include "panels/company/common/chiamate760.h"
#include "panels/company/common/modquadrort.h"

namespace rt = ModQuadroRT;
using chiamate760::Chiamante;

namespace {

class BindingsRT : public ::testing::Test {
protected:
    void SetUp() override {
        kelrd6man02::Registro().Azzera();
        kelrd6mul02::Registro().Azzera();
        kelrd6mul03::Registro().Azzera();
    }
};

TEST_F(BindingsRT, OgniBufferTornaAllaSuaLunghezza) {
    auto& man = kelrd6man02::Registro();
    auto& mul = kelrd6mul03::Registro();
    // The library answers with a text longer than any buffer: it is cut at each buffer's end.
    const std::string lungo(9000, 'Z');
    man.Programma("fnDopoCaseW32", outside::QualsiasiCaso, outside::Risposta{0, lungo});
    man.Programma("sbChiamateW32", outside::NessunCaso, outside::Risposta{0, lungo});
    man.Programma("fnInfoToolTipW32", outside::QualsiasiCaso, outside::Risposta{0, std::string("Testo")});
    mul.Programma("fnDopoCaseW32", outside::QualsiasiCaso, outside::Risposta{0, lungo});
    struct Caso {
        const char* nome;
        std::size_t lunghezza;
        std::function<void(std::string&)> chiama;
    };
    const Caso casi[] = {
        {"fnDopoCaseRT", rt::LunghezzaPrincipale, [](std::string& b) { rt::fnDopoCaseRT(b, 60, 12045); }},
        {"sbChiamateRT", rt::LunghezzaPrincipale, [](std::string& b) { rt::sbChiamateRT(b, -1); }},
        {"fnDopoCaseMulRT", rt::LunghezzaCombinato, [](std::string& b) { rt::fnDopoCaseMulRT(b, 0, rt::CasoRicalcoloSezione3); }},
        {"elementi::DopoCase", rt::LunghezzaPrincipale, [](std::string& b) { rt::elementi::DopoCase(b, 40, 12150); }},
    };
    for (const auto& c : casi) {
        std::string b(c.lunghezza, ' ');
        c.chiama(b);
        EXPECT_EQ(b.size(), c.lunghezza) << c.nome;
        EXPECT_EQ(b, std::string(c.lunghezza, 'Z')) << c.nome;
    }
    // The tooltip text comes back in its 256 characters; the record buffer is not rewritten.
    std::string testo(rt::LunghezzaToolTip, '\0');
    std::string b(rt::LunghezzaPrincipale, 'a');
    rt::fnInfoToolTipRT(testo, b, 100, 12060);
    EXPECT_EQ(testo.size(), rt::LunghezzaToolTip);
    EXPECT_EQ(testo.substr(0, 5), "Testo");
    EXPECT_EQ(b, std::string(rt::LunghezzaPrincipale, 'a'));
    // What the library received: the caller's length, offset and case.
    const auto dopo = man.Chiamate("fnDopoCaseW32");
    ASSERT_EQ(dopo.size(), 1u);
    EXPECT_EQ(dopo[0].buffer[0].size(), rt::LunghezzaPrincipale);
    EXPECT_EQ(dopo[0].interi, (std::vector<int32_t>{60, 12045}));
    // The flag update takes copies: the caller's texts stay as they were.
    man.Programma("WsbAggiornaFlag760Man02", outside::NessunCaso, outside::Risposta{0, lungo});
    std::string nuovo(rt::LunghezzaPrincipale, 'n'), vecchio(rt::LunghezzaPrincipale, 'v');
    rt::sbAggiornaFlagRT(nuovo, vecchio, "760_RT", 1);
    EXPECT_EQ(nuovo, std::string(rt::LunghezzaPrincipale, 'n'));
    ASSERT_EQ(man.Chiamate("WsbAggiornaFlag760Man02").size(), 1u);
    EXPECT_EQ(man.Chiamate("WsbAggiornaFlag760Man02")[0].testi, (std::vector<std::string>{"760_RT"}));
    // The element numbering gets a 2048-character copy.
    rt::elementi::CercaLast(std::string(10, 'A'));
    ASSERT_EQ(kelrd6mul02::Registro().Chiamate("fnLocalCercaLastW32").size(), 1u);
    EXPECT_EQ(kelrd6mul02::Registro().Chiamate("fnLocalCercaLastW32")[0].buffer[0].size(), rt::LunghezzaElemento);
}

TEST_F(BindingsRT, SignificatiDeiRisultatiPerChiamante) {
    struct Caso {
        Chiamante chi;
        int32_t risultato;
        bool aperto;     // enable answer: the field stays open
        bool rifiutato;  // after-field answer: the change event is answered True
    };
    const Caso casi[] = {
        // Main panel: only 0 opens, only 1 answers True.
        {Chiamante::RT, 0, true, false}, {Chiamante::RT, 1, false, true}, {Chiamante::RT, 2, false, false},
        {Chiamante::RT, -1, false, false},
        // Prospect dialogs: only 1 closes, any non-zero answers True.
        {Chiamante::RTProspetti, 0, true, false}, {Chiamante::RTProspetti, 1, false, true},
        {Chiamante::RTProspetti, 2, true, true},
        // Element sub-panels: as the main panel.
        {Chiamante::RTElementi, 0, true, false}, {Chiamante::RTElementi, 1, false, true},
        {Chiamante::RTElementi, 2, false, false},
        // Prospect III: as the dialogs.
        {Chiamante::RTProspettoIII, 2, true, true}, {Chiamante::RTProspettoIII, 1, false, true},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(chiamate760::CampoAbilitato(c.chi, c.risultato), c.aperto) << static_cast<int>(c.chi) << " " << c.risultato;
        EXPECT_EQ(chiamate760::DopoCampoRifiutato(c.chi, c.risultato), c.rifiutato)
            << static_cast<int>(c.chi) << " " << c.risultato;
    }
    // Prospect checks: only -1 keeps the dialog open.
    for (int32_t r : {0, 1, -2, 5}) EXPECT_FALSE(chiamate760::ProspettoRifiutato(r)) << r;
    EXPECT_TRUE(chiamate760::ProspettoRifiutato(-1));
    kelrd6man02::Registro().Programma("WfnMessF10_RT_ProspIV", outside::NessunCaso, -1);
    EXPECT_EQ(rt::fnMessF10Prospetto(rt::Prospetto::IV, std::string(rt::LunghezzaPrincipale, ' ')), -1);
    EXPECT_EQ(rt::fnMessF10Prospetto(rt::Prospetto::I, std::string(rt::LunghezzaPrincipale, ' ')), 0);
}

TEST_F(BindingsRT, UnaFunzioneMancanteSollevaErrore) {
    kelrd6man02::Registro().Manca("fnDopoCaseW32");
    std::string b(rt::LunghezzaPrincipale, ' ');
    try {
        rt::fnDopoCaseRT(b, 60, 12045);
        FAIL() << "nessun errore";
    } catch (const Errore& e) {
        EXPECT_EQ(e.Numero(), 453);
        EXPECT_NE(e.Descrizione().find("fnDopoCaseW32"), std::string::npos);
    }
    // Nothing was recorded and the buffer is untouched; the other exports still answer.
    EXPECT_TRUE(kelrd6man02::Registro().Chiamate("fnDopoCaseW32").empty());
    EXPECT_EQ(b, std::string(rt::LunghezzaPrincipale, ' '));
    EXPECT_EQ(rt::fnAbilitaDisabilitaCampoRT(b, 60, 12045), 0);
}

}  // namespace
