// The descriptor-set context of the computation libraries (lpPds and its slots), the environment
// calls and the layout services.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contesto_fixture.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"

namespace {

class ContestoPds : public RadiceProva {
protected:
    void TearDown() override {
        if (lpPds) RilasciaPds(lpPds);
        if (lpKelWinEnviroment) RilasciaEnv(lpKelWinEnviroment);
        RadiceProva::TearDown();
    }
};

TEST_F(ContestoPds, InitEnvironmentPubblicaLayoutEArchiviNegliSlot) {
    ASSERT_EQ(InitEnvironment("testform", &lpKelWinEnviroment, &lpPds), 0);
    ASSERT_NE(lpPds, nullptr);
    ASSERT_NE(lpKelWinEnviroment, nullptr);
    // Layouts 0 and 2 at 529 and 531; no layout 1.
    EXPECT_GE(lpPds[529], pds::BaseHandleLayout);
    EXPECT_EQ(lpPds[530], 0);
    EXPECT_GE(lpPds[531], pds::BaseHandleLayout);
    EXPECT_NE(lpPds[529], lpPds[531]);
    // Archives 0 and 1 at 693 and 694, nothing after them.
    EXPECT_TRUE(isam::Aperto(lpPds[693]));
    EXPECT_TRUE(isam::Aperto(lpPds[694]));
    EXPECT_EQ(isam::LunghezzaRecord(lpPds[693]), 2048);
    EXPECT_EQ(isam::LunghezzaRecord(lpPds[694]), 256);
    EXPECT_EQ(lpPds[695], -1);
}

TEST_F(ContestoPds, GliHandlePubblicatiSonoHandleIsamDelloStessoSpazio) {
    ASSERT_EQ(InitEnvironment("testform", &lpKelWinEnviroment, &lpPds), 0);
    std::string rec(2048, ' ');
    rec[0] = 'A';
    std::memcpy(&rec[1], "RSSMRA85T10A562S", 16);
    rec[17] = '1';
    stint(1, &rec[18]);
    rec[100] = 'Q';
    ASSERT_EQ(isamwa(lpPds[693], rec.data()), 0);
    // Another handle of the same archive, opened by name, sees the record at once.
    int h = isamoo("/usr/diz4/qts", "r", "m");
    ASSERT_GE(h, 1);
    std::string letto = rec.substr(0, 20) + std::string(2028, ' ');
    ASSERT_EQ(isamrk(h, letto.data(), 0), 0);
    EXPECT_EQ(letto[100], 'Q');
    isamcl(h);
}

TEST_F(ContestoPds, AdeguaLoadrecordPerHandleOPerNumeroDiLayout) {
    ASSERT_EQ(InitEnvironment("testform", &lpKelWinEnviroment, &lpPds), 0);
    std::vector<int> off(600, -7), lun(600, -7), tipo(600, -7), cif(600, -7), dec(600, -7);
    int n = AdeguaLoadrecord(lpPds[529], off.data(), lun.data(), tipo.data(), cif.data(), dec.data(), lpPds);
    ASSERT_EQ(n, 10);  // a count: fields 0..9
    EXPECT_EQ(off[5], 30);
    EXPECT_EQ(lun[5], 7);
    EXPECT_EQ(tipo[5], 5);
    EXPECT_EQ(cif[5], 13);
    EXPECT_EQ(dec[5], 2);
    EXPECT_EQ(off[9], 2100);
    EXPECT_EQ(off[10], -7);  // nothing past the count
    // Layout number 2 through the context gives the rows layout.
    EXPECT_EQ(AdeguaLoadrecord(2, off.data(), lun.data(), tipo.data(), nullptr, nullptr, lpPds), 4);
    EXPECT_EQ(off[3], 24);
    EXPECT_EQ(AdeguaLoadrecord(lpPds[531], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 4);
    // Unknown layouts: -1 and the tables untouched.
    off.assign(600, -7);
    EXPECT_EQ(AdeguaLoadrecord(1, off.data(), lun.data(), tipo.data(), nullptr, nullptr, lpPds), -1);
    EXPECT_EQ(AdeguaLoadrecord(pds::BaseHandleLayout - 1, off.data(), nullptr, nullptr, nullptr, nullptr, lpPds), -1);
    EXPECT_EQ(AdeguaLoadrecord(0, off.data(), nullptr, nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(off[0], -7);
}

TEST_F(ContestoPds, NomeSconosciutoLasciaIPuntatoriComeErano) {
    char* amb = reinterpret_cast<char*>(0x1);
    int32_t* ctx = reinterpret_cast<int32_t*>(0x2);
    EXPECT_EQ(InitEnvironment("nonesiste", &amb, &ctx), -1);
    EXPECT_EQ(amb, reinterpret_cast<char*>(0x1));
    EXPECT_EQ(ctx, reinterpret_cast<int32_t*>(0x2));
    EXPECT_EQ(InitEnvironment("testform", nullptr, &ctx), -1);
}

// The RN computation for another quadro: keeps the caller's pointers, opens its own environment,
// closes its handles with ais_close, releases, and puts the caller's pointers back.
TEST_F(ContestoPds, AmbienteAnnidatoRipristinaQuelloDelChiamante) {
    ASSERT_EQ(InitEnvironment("testform", &lpKelWinEnviroment, &lpPds), 0);
    int32_t* mio = lpPds;
    char* mioAmb = lpKelWinEnviroment;
    int mioHandle = lpPds[693];

    int32_t* salvaPds = lpPds;
    char* salvaAmb = lpKelWinEnviroment;
    lpPds = nullptr;
    lpKelWinEnviroment = nullptr;
    ASSERT_EQ(InitEnvironment("testform", &lpKelWinEnviroment, &lpPds), 0);
    EXPECT_NE(lpPds, mio);
    int suoHandle = lpPds[693];
    EXPECT_NE(suoHandle, mioHandle);
    int32_t suoLayout = lpPds[529];
    for (int i = 0; i < pds::MassimoArchivi; ++i)
        if (lpPds[pds::SlotArchivio(i)] >= 0) ais_close(lpPds[pds::SlotArchivio(i)]);
    EXPECT_EQ(RilasciaPds(lpPds), 0);
    EXPECT_EQ(RilasciaEnv(lpKelWinEnviroment), 0);
    EXPECT_EQ(lpPds, nullptr);
    EXPECT_EQ(lpKelWinEnviroment, nullptr);
    lpPds = salvaPds;
    lpKelWinEnviroment = salvaAmb;

    EXPECT_FALSE(isam::Aperto(suoHandle));
    EXPECT_EQ(AdeguaLoadrecord(suoLayout, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
    // The caller's context is untouched and works.
    EXPECT_EQ(lpPds, mio);
    EXPECT_EQ(lpKelWinEnviroment, mioAmb);
    EXPECT_TRUE(isam::Aperto(mioHandle));
    EXPECT_EQ(AdeguaLoadrecord(0, nullptr, nullptr, nullptr, nullptr, nullptr, lpPds), 10);
    // Releasing twice, or something that is not ours, is ignored.
    EXPECT_EQ(RilasciaPds(salvaPds + 1), -1);
}

// The adaptation library: an empty environment, a layout set loaded into it, its own handle
// written into slot 693 and put back to -1.
TEST_F(ContestoPds, WInitRtoolsCaricaSoloILayout) {
    ASSERT_EQ(InitEnvironment("NULL", &lpKelWinEnviroment, &lpPds), 0);
    EXPECT_EQ(lpPds[529], 0);
    EXPECT_EQ(lpPds[693], -1);
    ASSERT_EQ(WInitRtools("TESTFORM", &lpKelWinEnviroment, &lpPds), 0);
    EXPECT_GE(lpPds[529], pds::BaseHandleLayout);
    EXPECT_EQ(lpPds[693], -1);
    EXPECT_EQ(lpPds[694], -1);
    EXPECT_EQ(AdeguaLoadrecord(lpPds[531], nullptr, nullptr, nullptr, nullptr, nullptr, lpPds), 4);
    EXPECT_EQ(WInitRtools("nonesiste", &lpKelWinEnviroment, &lpPds), -1);
    // The failed load keeps the layouts already there.
    EXPECT_EQ(AdeguaLoadrecord(0, nullptr, nullptr, nullptr, nullptr, nullptr, lpPds), 10);
}

TEST_F(ContestoPds, WfnLoadRecordLiteDaIlModelloVuoto) {
    std::string buf(2300, 'Z');
    ASSERT_EQ(WfnLoadRecordLite("testform", 0, buf.data(), 2048), 0);
    EXPECT_EQ(buf.substr(0, 30), std::string(18, ' ') + std::string(2, '\0') + std::string(10, ' '));
    EXPECT_EQ(TestCampo(buf.data(), 30, 7, 5), 0);
    EXPECT_EQ(buf.substr(30, 7), std::string(7, '\0'));  // a zero amount, not blanks
    EXPECT_EQ(buf.substr(40, 4), std::string(4, '\0'));  // the empty date
    EXPECT_EQ(buf.substr(44, 4), std::string(4, '\0'));
    EXPECT_EQ(buf.substr(48, 20), std::string(20, ' '));
    EXPECT_EQ(buf[2047], ' ');
    // Nothing past the size: the work field at 2100 and the caller's bytes after it stay.
    EXPECT_EQ(buf.substr(2048), std::string(252, 'Z'));

    std::string riga(256, 'Z');
    ASSERT_EQ(WfnLoadRecordLite("TESTFORM", 2, riga.data(), 256), 0);
    EXPECT_EQ(riga.substr(24, 7), std::string(7, '\0'));

    struct Caso {
        const char* set;
        int record;
        int dimensione;
    };
    for (Caso c : {Caso{"testform", 1, 256}, Caso{"nonesiste", 0, 256}, Caso{"testform", 0, 0},
                   Caso{"", 0, 256}}) {
        std::string b(256, 'Z');
        EXPECT_EQ(WfnLoadRecordLite(c.set, c.record, b.data(), c.dimensione), -1) << c.set << " " << c.record;
        EXPECT_EQ(b, std::string(256, 'Z'));
    }
    EXPECT_EQ(WfnLoadRecordLite("testform", 0, nullptr, 256), -1);
}

TEST_F(ContestoPds, AllocIsRecsDimensionaPerLArchivio) {
    ASSERT_EQ(InitEnvironment("testform", &lpKelWinEnviroment, &lpPds), 0);
    char* r = AllocIsRecs(lpPds[694], 2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r, 512), std::string(512, ' '));
    EXPECT_EQ(r[512], '\0');
    // The buffer takes a record read from the archive.
    EXPECT_EQ(isamrf(lpPds[694], r, 0), -1);  // empty archive
    EXPECT_EQ(KelGlobalFree(r), 0);
    EXPECT_EQ(AllocIsRecs(-1), nullptr);
    EXPECT_EQ(AllocIsRecs(lpPds[694], 0), nullptr);

    void* m = KelGlobalMalloc(5 * 72);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(static_cast<char*>(m)[359], '\0');
    EXPECT_EQ(KelGlobalFree(m), 0);
    int mio = 0;
    EXPECT_EQ(KelGlobalFree(&mio), -1);  // not ours: not freed
    EXPECT_EQ(KelGlobalFree(nullptr), 0);
    EXPECT_EQ(KelGlobalMalloc(0), nullptr);
}

}  // namespace
