// The checks of a sheet before calculation and save.
#include <gtest/gtest.h>

#include "isa/sheet/tests/ambiente_isa.h"
#include "isa/sheet/tests/quadro_impresa.h"

namespace provaisa {
namespace {

// Runs ControlliF10 on prepared sheets and checks its result together with the messages it leaves,
// in the sheet's KelLog or in a log passed by the caller. Contiene looks for a message by its
// whole text, ContieneInizio by its beginning. Tests about one particular check set tpSpecifico
// beforehand, since a new sheet otherwise also reports its missing precompiled data.
class Controlli : public AmbienteIsa {
protected:
    // A negative tipo accepts a message of any type.
    static bool Contiene(const suite::RegistroMessaggi& log, const std::string& testo, int tipo = -1) {
        for (const auto& v : log.Voci())
            if (v.testo == testo && (tipo < 0 || v.tipo == tipo)) return true;
        return false;
    }
    static bool ContieneInizio(const suite::RegistroMessaggi& log, const std::string& inizio) {
        for (const auto& v : log.Voci())
            if (v.testo.rfind(inizio, 0) == 0) return true;
        return false;
    }
};

constexpr const char* Giornate =
    "Il numero delle giornate retribuite, indicate nei righi A01, A02 e A03, deve essere minore di 312.000";

TEST_F(Controlli, GiornateRetribuite) {
    struct Caso {
        double a03;
        bool esito;
    };
    // The edge of the limit: 100000 + 100000 + 112001 = 312001 is refused, 312000 passes.
    for (const Caso c : {Caso{112001, false}, Caso{112000, true}}) {
        auto s = Nuova();
        s->TipoPrecompilato(cSchedaISA::tpSpecifico);
        Record& e = s->RecordS()->Item("E");
        e.Field("A0100101").SetValue(100000.0);
        e.Field("A0100201").SetValue(100000.0);
        e.Field("A0100301").SetValue(c.a03);
        EXPECT_EQ(s->ControlliF10(), c.esito) << c.a03;
        EXPECT_EQ(Contiene(*s->KelLog(), Giornate, 1), !c.esito);
        // The busy flag has to be released on failure as well as on success, or the next run would
        // be refused.
        EXPECT_FALSE(s->IsBusy);
    }
}

TEST_F(Controlli, PrecompilatiEMesi) {
    auto s = Nuova();
    s->RecordS()->Item("G").Field("STUINICESSATTIV").SetValue("1");
    EXPECT_FALSE(s->ControlliF10());
    EXPECT_TRUE(ContieneInizio(*s->KelLog(), "I dati precompilati necessari per il calcolo"));
    EXPECT_TRUE(ContieneInizio(*s->KelLog(), "Risulta selezionata la casella 'Periodo d'imposta diverso da 12 mesi'"));
    s->RecordS()->Item("G").Field("STUMESIATTIVITA").SetValue(5);
    s->ControlliF10();
    // The log starts afresh with each run; otherwise the warning of the first run would still be
    // found.
    EXPECT_FALSE(ContieneInizio(*s->KelLog(), "Risulta selezionata la casella"));
    EXPECT_FALSE(ContieneInizio(*s->KelLog(), "In presenza del numero"));
}

TEST_F(Controlli, DifferenzaDiRedditoSuQuadroRE) {
    // A partnership RE quadro on a sheet of letter "F": no components, so the income carried gives
    // the difference, with no row name.
    auto s = Nuova("AG01U", 4);
    s->TipoPrecompilato(cSchedaISA::tpSpecifico);
    // Nothing is entered in F, so the difference is 0 - 1234 = -1234.
    s->RecordS()->Item("EC").Field("F0102001").SetValue(1234.0);
    EXPECT_FALSE(s->ControlliF10());
    EXPECT_TRUE(Contiene(*s->KelLog(),
                         "E\u2019 stata riscontrata una differenza di E. -1.234,00 tra la somma dei componenti positivi "
                         "e negativi presenti nel quadro F (E. 0,00) e quello del rigo , pari a E. 1.234,00",
                         1));
}

TEST_F(Controlli, ConsigliDalQuadroRG) {
    auto s = Nuova("AG01U", 3);
    s->TipoPrecompilato(cSchedaISA::tpSpecifico);
    s->RecordsQuadroImpresa(Quadro(RecordQuadro("rg", {{"QGSPESELAVDIP", 3}, {"QGQUOTEAMMBENI", 1}})));
    // The result is ignored: this test is about which messages appear.
    s->ControlliF10();
    EXPECT_TRUE(ContieneInizio(*s->KelLog(), "Risulta compilato il rigo RG16, verificare se tale importo debba essere "
                                             "indicato nei righi 'Altre spese da indicare in F14' e/o nel rigo F17 col. 7 "
                                             "'di cui  quote"));
    EXPECT_TRUE(ContieneInizio(*s->KelLog(), "Risultano compilati i righi RG18 o RG19"));
    EXPECT_FALSE(ContieneInizio(*s->KelLog(), "Nel quadro contabile risulta compilato il rigo RF55"));
}

TEST_F(Controlli, CausaBloccanteELogEsterno) {
    auto s = Nuova();
    s->CauseEsclusione(3);
    suite::RegistroMessaggi log;
    log.AddMessaggio(1, "già presente");
    // With a blocking cause no check adds a message, and the result depends on what the log
    // already holds: false with one entry, true with none.
    EXPECT_FALSE(s->ControlliF10(nullptr, &log));
    EXPECT_EQ(log.NumMessaggi(), 1);
    suite::RegistroMessaggi vuoto;
    EXPECT_TRUE(s->ControlliF10(nullptr, &vuoto));
    EXPECT_EQ(vuoto.NumMessaggi(), 0);
    // The same call passed just above; the busy flag alone turns it into a refusal.
    s->IsBusy = true;
    EXPECT_FALSE(s->ControlliF10(nullptr, &vuoto));
}

}  // namespace
}  // namespace provaisa
