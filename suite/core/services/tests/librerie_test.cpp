// The outside libraries loaded by name: only what is registered loads, and the VE library's
// stand-in records its calls.
#include <gtest/gtest.h>

#include <string>

#include "services/librerie.h"
#include "services/qve02.h"

namespace {

// Only its address is used, to recognise the function that a lookup returns.
void Prova() {}

TEST(Librerie, SoloLeLibrerieRegistrateSiCaricano) {
    suite::RipristinaLibrerie();
    struct Caso {
        const char* nome;
        bool carica;
    };
    // Case is ignored and one ".dll" may be left out, so "kelrd4qve02w32" loads. A doubled ".dll"
    // or a folder before the name does not match.
    for (const Caso& c : {Caso{"KelRd4Qve02W32.dll", true}, Caso{"kelrd4qve02w32", true}, Caso{"KELRD4QVE02W32.DLL", true},
                          Caso{"KelRd4Qve02W32.dll.dll", false}, Caso{"/tmp/KelRd4Qve02W32.dll", false},
                          Caso{"KelRd4Altra.dll", false}, Caso{"", false}, Caso{nullptr, false}}) {
        SCOPED_TRACE(c.nome ? c.nome : "(null)");
        suite::LibreriaCaricata* l = CaricaLibreria(c.nome);
        EXPECT_EQ(l != nullptr, c.carica);
        // Releasing null returns 0, so the refused names go through the same line as the loaded
        // ones.
        EXPECT_EQ(LiberaLibreria(l), c.carica ? 1 : 0);
    }
    EXPECT_EQ(suite::LibrerieCaricate(), 0);
}

TEST(Librerie, LeFunzioniSiCercanoColNomeEsattoAlMomentoDellaChiamata) {
    suite::RipristinaLibrerie();
    suite::LibreriaCaricata* l = CaricaLibreria("KelRd4Qve02W32.dll");
    ASSERT_NE(l, nullptr);
    EXPECT_NE(CercaFunzione(l, "sbCalcolaTotaliAnnoPrec"), nullptr);
    // Unlike library names, function names are case-sensitive.
    EXPECT_EQ(CercaFunzione(l, "sbcalcolatotaliannoprec"), nullptr);
    EXPECT_EQ(CercaFunzione(l, nullptr), nullptr);
    // Registered after the library was loaded, yet found through the handle already held: the
    // lookup reads the current registrations, and the removal below shows in the same way.
    suite::RegistraFunzioneLibreria("kelrd4qve02w32", "sbProva", &Prova);
    EXPECT_EQ(CercaFunzione(l, "sbProva"), &Prova);
    suite::RimuoviFunzioneLibreria("KelRd4Qve02W32", "sbCalcolaTotaliAnnoPrec");
    EXPECT_EQ(CercaFunzione(l, "sbCalcolaTotaliAnnoPrec"), nullptr);
    EXPECT_EQ(suite::LibrerieCaricate(), 1);
    EXPECT_EQ(LiberaLibreria(l), 1);
    EXPECT_EQ(LiberaLibreria(l), 0);  // a handle goes back once
    // Without any function left, the library does not load.
    suite::RimuoviFunzioneLibreria("KelRd4Qve02W32", "sbProva");
    EXPECT_EQ(CaricaLibreria("KelRd4Qve02W32"), nullptr);
    // Both functions were removed above, so the initial registrations must be put back or later
    // tests could not load the library.
    suite::RipristinaLibrerie();
    EXPECT_EQ(suite::LibrerieCaricate(), 0);
}

TEST(TotaliVE, OgniChiamataERegistrataELaCoppiaRestaComE) {
    suite::ChiamateTotaliVE().clear();
    std::string coppia(4096, ' ');
    // One byte of type, 'L', and 16 of tax code make the 17 bytes replaced, so the buffer keeps
    // its 4096 bytes.
    coppia.replace(0, 17, "LRSSMRA80A01H501U");
    const std::string prima = coppia;
    sbCalcolaTotaliAnnoPrec(coppia.data());
    // A null pair is accepted but not recorded, which is why one call is expected below.
    sbCalcolaTotaliAnnoPrec(nullptr);
    EXPECT_EQ(coppia, prima);
    ASSERT_EQ(suite::ChiamateTotaliVE().size(), 1u);
    EXPECT_EQ(suite::ChiamateTotaliVE()[0].tipo, 'L');
    EXPECT_EQ(suite::ChiamateTotaliVE()[0].codiceFiscale, "RSSMRA80A01H501U");
}

}  // namespace
