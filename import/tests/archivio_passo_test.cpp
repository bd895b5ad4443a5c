// The archives of a step keep the path of a name while the data roots stay as set: a root set
// again is looked at anew, and a refused name stays refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/resolver.h"
#include "import/cfnz730_interno.h"
#include "import/tests/cfnz730_fixture.h"

namespace {

using ArchivioPassoProva = Cfnz730Prova;

bool Apre(const char* nome) { return cfnz730::ArchivioPasso(nome, false).Aperto(); }

TEST_F(ArchivioPassoProva, UnaRadiceImpostataDiNuovoSiGuardaDaCapo) {
    ASSERT_TRUE(Apre("\\red3\\qe"));
    ASSERT_TRUE(Apre("\\red3\\qe"));
    const std::filesystem::path vuota = cartella / "vuota";
    std::filesystem::create_directories(vuota);
    suite::ImpostaRadiceDati(vuota);
    EXPECT_FALSE(Apre("\\red3\\qe"));  // not laid under the other root
    suite::ImpostaRadiceDati(radice);
    EXPECT_TRUE(Apre("\\red3\\qe"));
}

TEST_F(ArchivioPassoProva, UnNomeRifiutatoRestaRifiutato) {
    for (int i = 0; i < 2; ++i) {
        cfnz730::ArchivioPasso a("\\..\\..\\fuori", true);
        EXPECT_FALSE(a.Aperto());
        EXPECT_LT(a.Handle(), 0);
    }
}

}  // namespace
