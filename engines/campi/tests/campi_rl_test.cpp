// Quadro RL's named fields against its descriptor.
#include "engines/campi/rl.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
// These tests compare the quadro RL constants with the layouts of "rd4quarl", one namespace for
// each kind of record, and then with "rd4adeg2" for the fields that the adaptation carries. Three
// section layouts of that descriptor share one set of offsets, so a single group of constants is
// run against all three. This 7 is the width of an amount, and inside these tests a bare Importo
// means this constant.
constexpr int Importo = 7;

TEST(CampiRL, RecordDeiTipi) {
    // Written in full because the directive that follows opens rl_b, not rl.
    ControllaNominati("rd4quarl", 0, {{quadri::rl::RLFLAG0250, "RLFLAG0250", 1}});
    using namespace quadri::rl_b;
    // The amounts at 68, 75 and 82 abut, but the last ends at 88 and the next starts at 90, so the
    // step is not 7 throughout.
    ControllaNominati("rd4quarl", 1, {
        {RL1Col2Redditi, "RLIMP0068", Importo}, {RLIMP0075, "RLIMP0075", Importo}, {RLIMP0082, "RLIMP0082", Importo},
        {RL1Col3Ritenute, "RLIMP0090", Importo}, {RLIMP0098, "RLIMP0098", Importo}, {RLIMP0105, "RLIMP0105", Importo},
        {RLIMP0112, "RLIMP0112", Importo}, {RLIMP0129, "RLIMP0129", Importo},
    });
}

// The braces end each using directive before the next one starts, so a name declared in two
// sections is not ambiguous.
TEST(CampiRL, Sezioni) {
    {
        using namespace quadri::rl1;
        // From 195 to 230 there is an amount every 7 bytes; the first two are the totals of row
        // RL22.
        ControllaNominati("rd4quarl", 2, {
            {RLIMP0125, "RLIMP0125", Importo}, {RLIMP0139, "RLIMP0139", Importo}, {RLIMP0153, "RLIMP0153", Importo},
            {RLIMP0181, "RLIMP0181", Importo}, {RL22Col1TotaleRedditi, "RLIMP0195", Importo}, {RL22Col2TotaleRitenute, "RLIMP0202", Importo},
            {RLIMP0209, "RLIMP0209", Importo}, {RLIMP0216, "RLIMP0216", Importo}, {RLIMP0223, "RLIMP0223", Importo},
            {RLIMP0230, "RLIMP0230", Importo}, {RedditiEsenti, "RLIMP0244", Importo}, {RLIMP0251, "RLIMP0251", Importo},
            {RedditiNonImponibili, "RLIMP0258", Importo}, {RLIMP0286, "RLIMP0286", Importo},
        });
    }
    {
        using namespace quadri::rl2;
        ControllaNominati("rd4quarl", 3, {
            {RLIMP0132, "RLIMP0132", Importo}, {RL24RedditiImponibili, "RLIMP0139", Importo}, {RL25Ritenute, "RLIMP0153", Importo},
            {RL25AddizionaleRegionale, "RLIMP0392", Importo}, {RLIMP0411, "RLIMP0411", Importo}, {RLIMP0418, "RLIMP0418", Importo},
        });
    }
    using namespace quadri::rl3;
    ControllaNominati("rd4quarl", 4, {{RL33Col1Redditi, "RLIMP0245", Importo}, {RL33Col2Ritenute, "RLIMP0252", Importo}});
}

TEST(CampiRL, RiportatiDallAdeguamento) {
    namespace rl = quadri::rl;
    namespace sezione = quadri::rl1;  // every section record lays them on the same offsets
    // rl::Importo is an offset, while the bare Importo is the width 7. The prefix must stay even
    // under a using directive, because the file's own constant is found first and 7 would be
    // passed as the offset.
    ControllaNominati("rd4adeg2", 52, {
        {rl::Numero, "RL0017", 2},      {rl::Modulo, "RL0019", 2},        {quadri::rl::Casella, "RL0037", 1},
        {rl::PrimoStato, "RL0089", 1},  {rl::Importo, "RL0090", Importo}, {rl::SecondoStato, "RL0097", 1},
        {rl::Descrizione, "RL0098", 30},
    });
    // The keys are matched by position: each row must list them in the order of the six constants
    // used in the loop.
    const struct {
        int layout;
        const char* nomi[6];
    } prospetti[] = {
        {53, {"R20020", "R20478", "R20485", "R20486", "R20487", "R20490"}},
        {54, {"R40020", "R40478", "R40485", "R40486", "R40487", "R40490"}},
        {55, {"R50020", "R50478", "R50485", "R50486", "R50487", "R50490"}},
    };
    // The constants stay the same and only the layout and the prefix change: the flag at 478 is
    // R20478 in layout 53, R40478 in 54 and R50478 in 55.
    for (const auto& p : prospetti)
        ControllaNominati("rd4adeg2", p.layout, {
            {sezione::RLFLAG0020, p.nomi[0], 1},   {sezione::RLFLAG0478, p.nomi[1], 1}, {sezione::RLFLAG0485, p.nomi[2], 1},
            {sezione::RLFLAG0486, p.nomi[3], 1}, {sezione::RLFLAG0487, p.nomi[4], 1}, {sezione::RLFLAG0490, p.nomi[5], 1},
        });
}

}  // namespace
