// Second advances already in F24 delegations: which delegations count, and the flag the plan's
// loading sets from the answer.
#include "instalments/moduvr.h"
#include "instalments/tests/finestra_fixture.h"

namespace {

using namespace prova_rate;

// Opens the return of kRossi but not the window, so that a test can fill the delegation list
// before the loading reads it.
class AccontiF24 : public FinestraRate {
protected:
    void SetUp() override {
        FinestraRate::SetUp();
        ApriDichiarante(kRossi);
    }
    // The tax code is the same for every delegation built here, so the cases differ only in year,
    // month and fields.
    static suite::DelegaF24 Delega(int anno, int mese, std::map<std::string, std::string> campi) {
        suite::DelegaF24 d;
        d.anno = anno;
        d.Mese = mese;
        d.codiceFiscale = kRossi;
        d.campi = std::move(campi);
        return d;
    }
};

// A delegation needs both a state and a code that count. The states accepted in the cases are
// DURIEDELBLOC "X", DURIEPDE "2", DURIEINVIATA "C" and DURIESTAMSN "S"; DURIEPDE "1" with
// DURIEINVIATA "N" is not enough. The period matters as well: code 1791 of 2024 counts in May and
// no longer in June, and a blocked 4034 of 2022 does not count.
TEST_F(AccontiF24, TheDelegationsThatCount) {
    struct Caso {
        const char* nome;
        suite::DelegaF24 delega;
        bool atteso;
    };
    const Caso casi[] = {
        {"blocked 2023, 4034 on line 3", Delega(2023, 11, {{"DURIEDELBLOC", "X"}, {"DURIERCOD3", "4034"}}), true},
        {"2023 4034 in none of the states", Delega(2023, 11, {{"DURIEPDE", "1"}, {"DURIEINVIATA", "N"}, {"DURIERCOD1", "4034"}}), false},
        {"customised 2023", Delega(2023, 11, {{"DURIEPDE", "2"}, {"DURIERCOD6", "1841"}}), true},
        {"sent 2023", Delega(2023, 11, {{"DURIEINVIATA", "C"}, {"DURIERCOD2", "4048"}}), true},
        {"printed 2024, 1791, May", Delega(2024, 5, {{"DURIESTAMSN", "S"}, {"DURIERCOD1", "1791"}}), true},
        {"printed 2024, 1791, June", Delega(2024, 6, {{"DURIESTAMSN", "S"}, {"DURIERCOD1", "1791"}}), false},
        {"blocked, other codes only", Delega(2023, 11, {{"DURIEDELBLOC", "X"}, {"DURIERCOD1", "4001"}, {"DURIERCOD2", "3812"}}), false},
        {"another year", Delega(2022, 11, {{"DURIEDELBLOC", "X"}, {"DURIERCOD1", "4034"}}), false},
    };
    for (const auto& c : casi) {
        // Without the reset, the delegation of the first case would still be in the list and could
        // turn a later expected false into true.
        suite::AzzeraListaDeleghe();
        suite::StatoListaDelegheCorrente().deleghe.push_back(c.delega);
        EXPECT_EQ(kelrd4rat02lib::fnEsisteIIAccontoInF24(dich_.get()), c.atteso) << c.nome;
    }
    // The two lists asked: the return year with 11, the year after with 0, both "A".
    suite::AzzeraListaDeleghe();
    EXPECT_FALSE(kelrd4rat02lib::fnEsisteIIAccontoInF24(dich_.get()));
    using Chiamata = std::tuple<int, int, std::string, std::string>;
    // The reset above also drops the calls recorded during the cases, so the list holds just the
    // two queries of the last run, in their order.
    EXPECT_EQ(suite::StatoListaDelegheCorrente().chiamate,
              (std::vector<Chiamata>{{2023, 11, "A", kRossi}, {2024, 0, "A", kRossi}}));
    // Without the library: no delegations.
    suite::StatoListaDelegheCorrente().installata = false;
    // The first case answers true while the library is installed, so the false expected here can
    // only come from its absence.
    suite::StatoListaDelegheCorrente().deleghe.push_back(casi[0].delega);
    EXPECT_FALSE(kelrd4rat02lib::fnEsisteIIAccontoInF24(dich_.get()));
}

// The flag has to follow the list at each load: the first opening finds a delegation and sets "X",
// the second finds an empty list and leaves the field empty.
TEST_F(AccontiF24, LoadingMarksTheSecondAdvancesAlreadyPaid) {
    suite::StatoListaDelegheCorrente().deleghe.push_back(
        Delega(2023, 11, {{"DURIEDELBLOC", "X"}, {"DURIERCOD3", "4034"}}));
    Avvia();
    ASSERT_TRUE(F().Caricata());
    EXPECT_EQ(Riep().Field("QRTEXIMPIIACC").Testo(), "X");
    // The answer is queued before closing, because the unsaved plan brings up a question; Yes lets
    // it go, so the second opening starts from a new plan.
    messaggi_->Accoda(suite::vbYes);
    F().Chiudi();
    Attendi();
    suite::AzzeraListaDeleghe();
    Avvia();
    ASSERT_TRUE(F().Caricata());
    EXPECT_TRUE(Riep().Field("QRTEXIMPIIACC").IsEmpty());
}

TEST_F(AccontiF24, BlockedDelegationsOfTheDeclarantShowTheirLabel) {
    suite::StatoServiziRateCorrente().delegheBloccate.insert({kRossi, 2023});
    Avvia();
    ASSERT_TRUE(F().Caricata());
    EXPECT_EQ(Riep().Field("QRTESISTEDEL").Testo(), "X");
    // isVisibleTo tells whether the label would show once the window does, so the result does not
    // depend on the window being on the screen.
    EXPECT_TRUE(W().lblDeleghe->isVisibleTo(&W()));
    EXPECT_EQ(suite::StatoServiziRateCorrente().chiamateStatoF24.back(), (std::pair<std::string, int>{kRossi, 2023}));
}

}  // namespace
