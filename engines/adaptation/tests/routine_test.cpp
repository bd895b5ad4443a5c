// The shared routines the quadro steps are built on.
#include "adeg_fixture.h"

namespace prova {
namespace {

using Routine = RadiceAdeguamento;

TEST_F(Routine, LaVerificaDellAnnoPrecedenteEscludeLoStato6EIMancanti) {
    struct Caso {
        const char* cf;
        int atteso;
    };
    // kRossi comes round again after the two failures, so a -1 for one declarant must not stick to
    // the next call.
    for (const Caso& c : {Caso{kRossi, 0}, Caso{kGalli, -1}, Caso{"XXXXXX00X00X000X", -1}, Caso{kRossi, 0}}) {
        std::string r = RecordQuadro(c.cf, '1', 1);
        EXPECT_EQ(adeg::fnVerificaDichiaranteAnnoPrec(r.data()), c.atteso) << c.cf;
    }
    // The check is closed before the archive is deleted, so the next call starts afresh and meets
    // a missing archive, which gives -1 even for the kRossi accepted above.
    adeg::ChiudiVerificaAnnoPrec();
    isam::Elimina("/usr/red422/anag4");
    EXPECT_EQ(adeg::fnVerificaDichiaranteAnnoPrec(RecordQuadro(kRossi, '1', 1).data()), -1);
    adeg::ChiudiVerificaAnnoPrec();
}

TEST_F(Routine, LaPuliziaSeguiIlLayoutFinoAllaLunghezzaData) {
    ASSERT_EQ(adeg::fnInitAmbienteAdeg(adeg::SetLayout), 0);
    ASSERT_GT(adeg::CaricaLayout(adeg::LayoutAnagra), 0);
    // Filled with 'x' so that each blanked byte shows; the 56 bytes past the limit of 200 would
    // reveal an overrun.
    std::string r(256, 'x');
    adeg::sbPulisciRecordQuadro(r.data(), 200);
    EXPECT_EQ(r.substr(0, 16), std::string(16, ' '));     // the first field
    EXPECT_EQ(r.substr(184, 5), std::string(5, ' '));     // the last field that ends within 200
    EXPECT_EQ(r.substr(189, 25), std::string(25, 'x'));   // it would end at 214: the clearing stops
    EXPECT_EQ(r[255], 'x');
    EXPECT_EQ(r.substr(81, 5), std::string(5, 'x'));      // bytes of no field stay
}

TEST_F(Routine, LAnagraficaDelReportEIlDichiaranteMostrato) {
    adeg::sbLeggiAnagraficaDichiarante(kRossi);
    const adeg::DichiaranteReport& d = adeg::Ctx().dichiaranteReport;
    EXPECT_EQ(d.codice, 7);
    EXPECT_STREQ(d.codiceFiscale, kRossi);
    EXPECT_EQ(std::string(d.cognome).substr(0, 5), "ROSSI");
    EXPECT_EQ(std::string(d.nome).substr(0, 5), "MARIO");
    adeg::Ctx().finestraDichiarante = &dichiarante_;
    adeg::sbMostraDichiarante(RecordQuadro(kVerdi, '1', 1).data());
    EXPECT_EQ(dichiarante_.testi, std::vector<std::string>{std::string("Dichiarante: ") + kVerdi});
    // The context holds a bare pointer to a member of this fixture, so it is cleared before the
    // fixture is destroyed.
    adeg::Ctx().finestraDichiarante = nullptr;
}

TEST_F(Routine, IlModoDiRipresaELaSimulazioneDiSIMRIP) {
    EXPECT_EQ(adeg::fnModoRipresaSimulazione(), 0);
    suite::AmbienteImposta("SIMRIP", "3");
    EXPECT_EQ(adeg::fnModoRipresaSimulazione(), 3);
    EXPECT_EQ(adeg::fnRitornaZero(nullptr), 0);
}

TEST_F(Routine, LaStampaDiUnaSezioneImpostaLaLarghezzaDelModulo) {
    ASSERT_EQ(adeg::fnInitAmbienteAdeg(adeg::SetLayout), 0);
    const fs::path file = radice_ / "stampa.txt";
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    char riga[LarghezzaRigaEform + 1];
    ASSERT_EQ(WKelEform(12, riga, f, -1, 0, 0, lpPds, lpKelWinEnviroment), 0);
    WKelEform(12, riga, f, -99, 0, 0, lpPds, lpKelWinEnviroment);
    // Exactly 17 characters are copied, without a terminator: the rest of the line stays as the
    // earlier WKelEform calls left it, so they must come first.
    std::memcpy(riga, "Dichiarante ROSSI", 17);
    EXPECT_EQ(adeg::sbEseguiForm(12, riga, f, 0, 0, 1), 0);
    WKelEform(12, riga, f, 1, 0, 0, lpPds, lpKelWinEnviroment);
    // Closing flushes the buffered output, which Righe needs when it reads the file by its path
    // below.
    std::fclose(f);
    int32_t a = 0, b = 0;
    std::memcpy(&a, lpKelWinEnviroment + 528, 4);
    std::memcpy(&b, lpKelWinEnviroment + 532, 4);
    EXPECT_EQ(a, 72);
    EXPECT_EQ(b, 72);
    EXPECT_EQ(Righe(file), std::vector<std::string>{"Dichiarante ROSSI"});
}

TEST_F(Routine, LOpzioneMancanteVale0) {
    // Short options are filled on the right with '0' up to three characters, so "x1" becomes
    // "x10"; longer ones are not cut.
    EXPECT_EQ(adeg::OpzioniPasso(nullptr), "000");
    EXPECT_EQ(adeg::OpzioniPasso("1"), "100");
    EXPECT_EQ(adeg::OpzioniPasso("x1"), "x10");
    EXPECT_EQ(adeg::OpzioniPasso("1234"), "1234");
}

TEST_F(Routine, IMarcatoriResistonoAiNomiCheEsconoDallaCartella) {
    EXPECT_EQ(adeg::ScriviMarcatore("../fuori"), -1);
    EXPECT_FALSE(fs::exists(radice_ / "fuori"));
    EXPECT_TRUE(Mostrato("Errore nell'accesso all'archivio: ../fuori"));
    adeg::RimuoviFile740("../descrittori");
    // No result is checked for the removal: the proof is that this folder, which the name reaches
    // through "..", is still there.
    EXPECT_TRUE(fs::exists(radice_ / "descrittori"));
}

}  // namespace
}  // namespace prova
