// The accounting bus stand-in: created by its ProgID, asked by member name as the panels do.
#include <gtest/gtest.h>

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

}  // namespace
