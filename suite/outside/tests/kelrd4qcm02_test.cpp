// The stand-in of the LM computation library: neutral defaults, calls recorded with their
// buffers in and out, answers scripted by function and case.
#include <gtest/gtest.h>

#include <string>

#include "outside/KelRd4Qcm02W32/kelrd4qcm02.h"

namespace {

using namespace kelrd4qcm02;

class LibreriaLM : public ::testing::Test {
protected:
    void SetUp() override { Registro().Azzera(); }
    std::string buf_ = std::string(BufferLM, ' ');
};

TEST_F(LibreriaLM, SenzaCopioneAbilitaAccettaELasciaIlBuffer) {
    buf_.replace(0, 4, "A123");
    const std::string prima = buf_;
    EXPECT_EQ(fnAbilitaDisabilitaCampoCMW32(buf_.data(), BufferLM, 590, 1030), 0);
    EXPECT_EQ(fnDopoCaseCMW32(buf_.data(), BufferLM, 590, 1030), 0);
    sbChiamateW32(buf_.data(), BufferLM, 1);
    WsbCalcolaQuadroCM_MUL(buf_.data(), BufferLM);
    EXPECT_EQ(WfnControlliPrimaF10(buf_.data(), BufferLM, -1, 2), 0);
    EXPECT_EQ(buf_, prima);
    const auto& c = Registro().Chiamate();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[1].funzione, "fnDopoCaseCMW32");
    EXPECT_EQ(c[1].interi, (std::vector<int32_t>{590, 1030}));
    EXPECT_EQ(c[1].buffer[0].size(), static_cast<std::size_t>(BufferLM));
    EXPECT_EQ(c[2].interi, (std::vector<int32_t>{1}));
    EXPECT_EQ(c[4].interi, (std::vector<int32_t>{-1, 2}));
}

TEST_F(LibreriaLM, UnaRispostaProgrammataValePerIlSuoCasoERiscriveIlBuffer) {
    Registro().Programma("fnDopoCaseCMW32", 1130, outside::Risposta{1, std::string("Z")});
    EXPECT_EQ(fnDopoCaseCMW32(buf_.data(), BufferLM, 75, 1130), 1);
    EXPECT_EQ(buf_[0], 'Z');
    EXPECT_EQ(fnDopoCaseCMW32(buf_.data(), BufferLM, 75, 1040), 0);
    const auto c = Registro().Chiamate("fnDopoCaseCMW32");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].buffer[0][0], ' ');
    EXPECT_EQ(c[0].uscita[0][0], 'Z');
}

TEST_F(LibreriaLM, LImpostazioneRegistraIlQuadroAttivo) {
    WsbSettaAmbienteRd4Qcm02();
    EXPECT_EQ(Registro().Impostazioni(), 1);
    EXPECT_EQ(Registro().Chiamate("WsbSettaAmbienteRd4Qcm02").size(), 1u);
}

}  // namespace
