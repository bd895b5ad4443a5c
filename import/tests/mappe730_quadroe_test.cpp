// Quadro E of a 730 return file imported twice through the program's 730 map: the multi-row
// expense rows, which their member numbers after the last one of their kind, and the guide-dog
// row are the same records after the second run as after the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import/cfnz730.h"
#include "services/messaggi.h"
#include "telem/tests/telematico_prova.h"

#include "import/tests/importazione_mappa_prova.h"

namespace fs = std::filesystem;
using telematico_prova::Riga;

namespace {

constexpr const char* kCf = "RSSMRA80A01H501U";

class QuadroE730 : public prova_mappe::ImportazioneMappaProva {
protected:
    void SetUp() override {
        PreparaImportazione(prova_mappe::Ambiente730("imp730e", kCf));
        RegistraClassi_cFnz730();
    }
    void ImportaQuadroE(const fs::path& file) {
        for (const char* q : {"E1", "E8"}) Importa(file, q);
        ASSERT_TRUE(messaggi->Mostrati().empty())
            << messaggi->Mostrati()[0].titolo << ": " << messaggi->Mostrati()[0].testo;
    }
    bool RigaE(const char* sezione, int modulo) {
        return Leggi(36, [&](Record& r) {
                   r.Field("REDTR").SetValue("E");
                   r.Field("REDCOFI").SetValue(kCf);
                   r.Field("REDTRSEZ").SetValue(sezione);
                   r.Field("REDNUQUA").SetValue(modulo);
               }) != nullptr;
    }
};

}  // namespace

TEST_F(QuadroE730, ASecondRunOverTheSameFileLeavesQuadroEAsTheFirst) {
    const fs::path file = radice / "tele" / "e730";
    std::vector<std::string> record{Riga('B', kCf, 1)};
    for (int n = 1; n <= 2; ++n)
        record.push_back(Riga('E', kCf, n, {{"E1001001", "12"}, {"E1001002", std::to_string(100 * n) + ",00"}}));
    record.push_back(Riga('E', kCf, 1, {{"E8001001", "500,00"}, {"E8001002", "1"}}));
    telematico_prova::ScriviFile(file, "73023", record);
    ImportaQuadroE(file);
    const auto primo = Archivi(1);
    ASSERT_TRUE(RigaE("v", 2));
    ImportaQuadroE(file);
    const auto secondo = Archivi(1);
    ASSERT_EQ(secondo.size(), primo.size());
    for (size_t a = 0; a < primo.size(); ++a) {
        EXPECT_EQ(secondo[a].size(), primo[a].size()) << "archive " << a;
        EXPECT_TRUE(secondo[a] == primo[a]) << "archive " << a;
    }
    EXPECT_FALSE(RigaE("v", 3));
}

// The section III A amounts a declarant's main record of quadro E already holds (the expenses
// engine computes them in 1773-2003) come through an import that carries a multi-row expense and
// a guide-dog row into the record: the import's own state, its switches and the guide dogs'
// instalment number lie elsewhere.
TEST_F(QuadroE730, AnImportKeepsTheStoredSectionIIIAAmountsOfQuadroE) {
    std::string prima;
    std::vector<std::string> importi;
    for (int o = 1773; o < 1977; o += 7) importi.push_back("RPI" + std::to_string(o));
    for (const char* c : {"RED_CAMPITA1", "RED_CAMPITA2", "RPI1997"}) importi.push_back(c);
    auto chiave = [](Record& r) {
        r.Field("REDTR").SetValue("E");
        r.Field("REDCOFI").SetValue(kCf);
        r.Field("REDTRSEZ").SetValue("M");
        r.Field("REDNUQUA").SetValue(1);
    };
    {
        Pds* pds = Insieme(1);
        ASSERT_TRUE(pds);
        auto m = pds->Record(10);
        m->fdArchivio(pds->Handle(m->Layout()->archivio));
        m->Clear();
        chiave(*m);
        for (size_t i = 0; i < importi.size(); ++i) m->Field(importi[i]).SetValue(100.0 * static_cast<double>(i + 1));
        ASSERT_EQ(m->Save(1), 0);
        prima = m->buffer().substr(1773, 2004 - 1773);
    }
    const fs::path file = radice / "tele" / "e730m";
    telematico_prova::ScriviFile(file, "73023",
                                 {Riga('B', kCf, 1),
                                  Riga('E', kCf, 1, {{"E1001001", "12"}, {"E1001002", "250,00"}}),
                                  Riga('E', kCf, 1, {{"E8001001", "500,00"}, {"E8001002", "1"}})});
    ImportaQuadroE(file);

    auto m = Leggi(10, chiave);
    ASSERT_TRUE(m);
    for (size_t i = 0; i < importi.size(); ++i)
        EXPECT_DOUBLE_EQ(m->Field(importi[i]).Numero(), 100.0 * static_cast<double>(i + 1)) << importi[i];
    EXPECT_EQ(m->buffer().substr(1773, 2004 - 1773), prima);
    // The import did run over the record: the guide dogs' instalment number stands on its byte.
    EXPECT_EQ(m->Field("REDCMBCANIGUIDA").Testo(), "1");
    EXPECT_TRUE(RigaE("v", 1));
}
