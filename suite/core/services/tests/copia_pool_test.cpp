// An archive copied over another whose connection waits idle in the ISAM pool: the next open
// reads the copy, its definition included.
#include <gtest/gtest.h>

#include <string>

#include "isam/isam.h"
#include "radice_prova.h"
#include "services/archivi_copia.h"

namespace {

using CopiaSulPool = RadiceProva;

TEST_F(CopiaSulPool, TheNextOpenReadsTheCopyNotTheIdleConnectionsArchive) {
    DefinizioneArchivio corto{32, {IndiceIsam{{{0, 4, 0}}, false}}};
    DefinizioneArchivio lungo{96, {IndiceIsam{{{0, 6, 0}}, false}}};
    ASSERT_EQ(ais_build("/usr/diz4/dest", corto), 0);
    ASSERT_EQ(ais_build("/usr/diz4/sorg", lungo), 0);
    int h = isamoo("/usr/diz4/dest", "u", "m");
    ASSERT_EQ(isamwa(h, (std::string("AAAA") + std::string(28, 'v')).data()), 0);
    isamcl(h);  // its connection stays in the pool
    h = isamoo("/usr/diz4/sorg", "u", "m");
    ASSERT_EQ(isamwa(h, (std::string("BBBBBB") + std::string(90, 'n')).data()), 0);
    isamcl(h);
    ASSERT_GE(isam::Connessioni().inattive, 2);

    ASSERT_EQ(MCopy2("/usr/diz4/sorg", "/usr/diz4/dest"), 0);
    h = isamoo("/usr/diz4/dest", "r", "m");
    ASSERT_GE(h, 1);
    EXPECT_EQ(isam::LunghezzaRecord(h), 96);
    std::string r(96, ' ');
    ASSERT_EQ(isamrf(h, r.data(), 0), 0);
    EXPECT_EQ(r, std::string("BBBBBB") + std::string(90, 'n'));
    EXPECT_EQ(isamrn(h, r.data(), 0), -1);
    isamcl(h);
    isam::RilasciaFile(radice);
}

}  // namespace
