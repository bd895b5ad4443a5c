// The archive dump as a user runs it on a laid root: each stored record is shown with the fields
// of the record it is. Quadro RN's layout lays the two records of a pair and work fields behind
// them: the pair's second record ("1") is shown with the second record's fields, never with the
// first record's (which read its bytes at the wrong places: blanks behind a zero as
// 202020202020.00, the 1,801 of RN7 as 180100.00), and the work fields are never shown.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "strumenti.h"

namespace {

namespace fs = std::filesystem;
using strumenti::Esegui;

// The fields of one line of the dump, by name.
std::map<std::string, std::string> Campi(const std::string& riga) {
    std::map<std::string, std::string> m;
    std::istringstream in(riga);
    std::string t;
    while (in >> t)
        if (const auto p = t.find('='); p != std::string::npos) m[t.substr(0, p)] = t.substr(p + 1);
    return m;
}

class DumpArchivio : public strumenti::CartellaProva {
protected:
    void SetUp() override {
        CartellaProva::SetUp();
        radice_ = base_ / "radice";
        ASSERT_EQ(Esegui("lay_data_root", {radice_.string()}, base_ / "posa.txt"), 0);
    }
    fs::path radice_;
};

TEST_F(DumpArchivio, IlSecondoRecordDiUnaCoppiaRNConISuoiCampi) {
    suite::ImpostaRadiceDati(radice_);
    const int h = isamoo("/usr/diz4/qn", "u", "m");
    ASSERT_GE(h, 0);
    // The pair as the engine stores it: RN7 col. 1 (1924) in the first record, its copy of the
    // summary of the treatment (buffer byte 2454) in the second, every other byte blank but the
    // amounts the engine lays as zeros.
    for (char codice : {'N', '1'}) {
        std::string r(2048, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, "RSSMRA80A01H501U", 16);
        stint(0, r.data() + 17);
        r[19] = codice;
        if (codice == 'N') {
            cfinit(r.data(), 83, 7, 5);
            ASSERT_EQ(cfstore("1801", r.data(), 1924, 7, 5, 13, 2), 0);
        } else {
            ASSERT_EQ(cfstore("1801", r.data(), 2454 - 2048, 7, 5, 13, 2), 0);
        }
        ASSERT_EQ(isamwa(h, r.data()), 0) << codice;
    }
    isamcl(h);
    suite::ImpostaRadiceDati({});

    ASSERT_EQ(Esegui("dump_archive", {radice_.string(), "rd4qrn01", "0"}, base_ / "dump.txt"), 0);
    std::ifstream in(base_ / "dump.txt");
    std::map<std::string, std::map<std::string, std::string>> per;
    for (std::string riga; std::getline(in, riga);) {
        auto c = Campi(riga);
        per[c.count("QNQUADRO") ? c["QNQUADRO"] : c["RNCODICE2"]] = c;
    }
    ASSERT_EQ(per.size(), 2u);
    const auto& primo = per["\"N\""];
    EXPECT_EQ(primo.at("RNIMP1924"), "1801.00");
    EXPECT_EQ(primo.at("RNIMP0083"), "0.00");
    EXPECT_EQ(primo.count("RNIMP2454"), 0u);
    const auto& secondo = per["\"1\""];
    EXPECT_EQ(secondo.at("RNIMP2454"), "1801.00");
    EXPECT_EQ(secondo.at("QQCOFI2"), "\"RSSMRA80A01H501U\"");
    for (const char* altrui : {"RNIMP0083", "RNIMP0118", "RNIMP0407", "RNIMP0442", "QNQUADRO"})
        EXPECT_EQ(secondo.count(altrui), 0u) << altrui;
    // The work fields behind the two records are stored in neither.
    for (const auto& [codice, c] : per) EXPECT_EQ(c.count("RNIMP4243"), 0u) << codice;
}

}  // namespace
