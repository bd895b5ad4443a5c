// The library's paths: "\" read as "/", names found without regard to case, the data root kept.
#include "ambiente_isa.h"
#include "isa/percorsi.h"

namespace provaisa {
namespace {

using Percorsi = AmbienteIsa;

TEST_F(Percorsi, NamesAreFoundAsTheyAreSpeltOnDisk) {
    cSchedaISA s;
    s.Init(4, 2022, 0, Cf, 2022);
    auto d = isa::PercorsoIsa(s.CartellaLavoro() + "STUISA.x");
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, lavoro_ / "StuIsa.x");
    auto v = isa::PercorsoIsa(s.CartellaLavoro() + "v2\\ag01u.X");
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, lavoro_ / "V2" / "AG01U.x");
    // Under the data root: the resolver's folding, confined to the root.
    std::filesystem::create_directories(radice_ / "studi" / "2022" / "calcolo");
    std::ofstream(radice_ / "studi" / "2022" / "calcolo" / "esito.calc") << "x";
    auto c = isa::PercorsoIsa(s.CartellaDati() + "Calcolo\\esito.calc");
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, radice_ / "studi" / "2022" / "calcolo" / "esito.calc");
    EXPECT_FALSE(isa::PercorsoIsa(s.CartellaDati() + "..\\..\\fuori"));
    EXPECT_FALSE(isa::PercorsoIsa(s.CartellaLavoro() + "../../fuori"));
    EXPECT_FALSE(isa::PercorsoIsa(""));
    EXPECT_EQ(isa::Barre("a\\b/c\\"), "a/b/c/");
}

}  // namespace
}  // namespace provaisa
