// The report of a run past the declarations it keeps in memory: the declarants met and the
// outcomes move to the temporary store, and what the report says of them is the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "import/rapporto.h"

namespace {

std::string Codice(long i) {
    char cf[24];
    std::snprintf(cf, sizeof cf, "RSSMRA80A01H%04ld", i);
    return cf;
}

TEST(Rapporto, ARunOfThousandsOfDeclarationsKnowsEachDeclarantAndEachOutcomeInOrder) {
    constexpr long n = 2500;
    importazione::ApriRapporto();
    importazione::FileInEsame("primo.xml");
    for (long i = 0; i < n; ++i) {
        ASSERT_FALSE(importazione::RegistraDichiarante(Codice(i), {"primo.xml", i + 1})) << i;
        importazione::ApriRiepilogo(Codice(i));
        importazione::ContaRecordScritto("RU");
        importazione::ChiudiRiepilogo(i % 3 == 0 ? importazione::EsitoDichiarazione::NonImportata
                                                 : importazione::EsitoDichiarazione::Importata);
    }
    // A declarant met again, the first ones moved to the store long since: found where it was.
    for (long i : {0L, 1234L, n - 1}) {
        const auto prima = importazione::RegistraDichiarante(Codice(i), {"secondo.xml", 1});
        ASSERT_TRUE(prima) << i;
        EXPECT_EQ(prima->file, "primo.xml") << i;
        EXPECT_EQ(prima->numero, i + 1) << i;
    }
    const auto riepiloghi = importazione::RiepiloghiDichiarazioni();
    ASSERT_EQ(riepiloghi.size(), static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        const auto& d = riepiloghi[static_cast<size_t>(i)];
        EXPECT_EQ(d.dichiarazione, Codice(i));
        EXPECT_EQ(d.file, "primo.xml");
        ASSERT_EQ(d.quadri.size(), 1u);
        EXPECT_EQ(d.quadri[0].record, 1);
    }
    const std::string testo = importazione::TestoRapporto();
    EXPECT_NE(testo.find("Dichiarazioni importate: 1666 su 2500"), std::string::npos);
    EXPECT_NE(testo.find("File: primo.xml; Dichiarazione: " + Codice(n - 2) + ": importata, elementi importati: quadro RU 1"),
              std::string::npos);
    importazione::ChiudiRapporto();
    importazione::AzzeraRapporto();
}

}  // namespace
