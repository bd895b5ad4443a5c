// The accounting bus stand-in: created by its ProgID, asked by member name as the panels do.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/resolver.h"
#include "com/colbus.h"
#include "com/registro.h"

namespace {

TEST(ColBus, TheDetailsAskedForAreKeptInOrderWhateverTheCall) {
    suite::RegistraClassi_ColBus();
    auto bus = std::dynamic_pointer_cast<cColBus>(suite::CreaOggetto("kelunicolredbuslib.ccolbus"));
    ASSERT_NE(bus, nullptr);
    bus->ShowDettaglioElaborazione("RU0005003083|RU0005003183");
    CallByName(bus, "ShowDettaglioElaborazione", Oggetto::TipoChiamata::Metodo, {Variante("RU0001")});
    EXPECT_EQ(bus->DettagliMostrati(), (std::vector<std::string>{"RU0005003083|RU0005003183", "RU0001"}));
    suite::RimuoviClasse(suite::ProgIdColBus);
}

// A data root holding the accounting of one declarant: his quadro is linked and his rows are
// served; everything else is answered by the stand-in's state, as without the file.
TEST(ColBus, TheAccountingOfTheDataRootSpeaksForItsQuadroAndDeclarantOnly) {
    const auto radice = std::filesystem::temp_directory_path() / ("colbus_" + std::to_string(::getpid()));
    std::filesystem::remove_all(radice);
    std::filesystem::create_directories(radice / "CONTABILITA");
    suite::ImpostaRadiceDati(radice);
    suite::AzzeraStatoColBus();
    suite::StatoBus().righi = {RigoContabile{"RUSTATO", "", 1, "", "", 1, ""}};
    cColBus bus;
    bus.KeyQuadro = "740_RU";
    bus.CodiceDichiarante = 3;
    // Without the file: the state's answers.
    EXPECT_FALSE(bus.IsQuadroAbilitato(2022, 64, "740_RU"));
    EXPECT_FALSE(bus.Show());
    ASSERT_EQ(bus.Quadri("740_RU").Righi.size(), 1u);

    std::ofstream(radice / "CONTABILITA" / "colbus.txt")
        << "# prova\r\n"
        << "QUADRO|2022|64|740_RU\r\n"
        << "\n"
        << "RIGO|3|740_RU|RU0005003061|" << std::string(25, '.') << "G6 credito|1500.5|740_RU_SEZ1|RU1CREDSPETTP2|1|\n"
        << "RIGO|3|740_RU|RU0130006083|interconnessione|0|740_RU_SEZ4|RU4INTERCONBS21|2|1\n"
        << "RIGO|3|740_RU|RUMALE|importo non numerico|molto|740_RU_SEZ1|RU1CREDSPETT|1|\n"
        << "RIGO|3|740_RU|RUCORTO|campi mancanti\n"
        << "RIGO|4|750_RU|RU0005003021|altro|10|750_RU_SEZ1|RU1CREDSPETT|1|\n";
    EXPECT_TRUE(bus.IsQuadroAbilitato(2022, 64, "740_RU"));
    EXPECT_FALSE(bus.IsQuadroAbilitato(2021, 64, "740_RU"));
    EXPECT_FALSE(bus.IsQuadroAbilitato(2022, 256, "750_RU"));
    EXPECT_TRUE(bus.Show());
    const auto righi = bus.Quadri("740_RU").Righi;
    ASSERT_EQ(righi.size(), 2u);
    EXPECT_EQ(righi[0].Key, "RU0005003061");
    EXPECT_EQ(righi[0].Descrizione.substr(25, 2), "G6");
    EXPECT_DOUBLE_EQ(righi[0].importo, 1500.5);
    EXPECT_EQ(righi[0].keysezione, "740_RU_SEZ1");
    EXPECT_EQ(righi[0].MacroF, "RU1CREDSPETTP2");
    EXPECT_EQ(righi[0].TipoCampo, 1);
    EXPECT_EQ(righi[1].Value, "1");
    EXPECT_EQ(bus.GetModello(2022, 64, "740_RU").Righi.size(), 2u);
    // Another declarant of the same quadro: the state's rows, and Show as the state says.
    bus.CodiceDichiarante = 4;
    EXPECT_FALSE(bus.Show());
    ASSERT_EQ(bus.Quadri("740_RU").Righi.size(), 1u);
    EXPECT_EQ(bus.Quadri("740_RU").Righi[0].Key, "RUSTATO");

    suite::AzzeraStatoColBus();
    suite::ImpostaRadiceDati({});
    std::filesystem::remove_all(radice);
}

}  // namespace
