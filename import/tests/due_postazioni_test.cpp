// Two workstations import XML files into the same archives at once: two processes, each an import
// run of 500 declarations (a frontispiece and its rows, two archives), started together on one data
// root. Every declaration of both is stored whole, and neither run is stopped by the other's locks
// or batches. The second process is this test program run again with DuePostazioni.Figlio.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/tests/processo_figlio.h"
#include "import/testo.h"
#include "motore_fixture.h"
#include "xml_fronte_righi.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPerPostazione = 500;
using prova_xml::kRighi;
constexpr int kGiri = 10;

std::string Cf(int i) {
    char b[24];
    std::snprintf(b, sizeof b, "PSTMRA80A01H%03uU", static_cast<unsigned>(i) % 1000u);
    return b;
}

void Riferisci(int fd, const std::string& riga) {
    const std::string r = riga + "\n";
    ssize_t n = ::write(fd, r.data(), r.size());
    (void)n;
}

class DuePostazioni : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        PreparaMappaXml("xmlpostazioni", prova_xml::MappaFronteRighi());
    }

    // The file of declarations [da, da + n), each with its frontispiece and kRighi rows.
    std::string FileXml(const std::string& nome, int da, int n) {
        std::vector<std::string> codici, cognomi;
        for (int i = da; i < da + n; ++i) {
            codici.push_back(Cf(i));
            cognomi.push_back("POSTAZIONE" + std::to_string(i));
        }
        const auto p = cartella / "tele" / nome;
        prova_xml::ScriviFileFronteRighi(p, codici, cognomi);
        return p.string();
    }
};

// The child: an import run of the file ISAM_FILE into the data root ISAM_RADICE, with this
// process's own program folder and map. Reports each box the run showed ("messaggio <text>") and
// "fine" once the run is over.
TEST_F(DuePostazioni, Figlio) {
    const char* file = std::getenv("ISAM_FILE");
    if (!file) GTEST_SKIP() << "solo come processo figlio";
    const int fd = ProcessoFiglio::DescrittoreRapporto;
    suite::ImpostaRadiceDati(std::getenv("ISAM_RADICE"));
    Riferisci(fd, "pronto");
    Esegui({file});
    for (const auto& t : Testi()) {
        std::string riga = t.substr(0, 300);
        for (char& c : riga)
            if (c == '\n' || c == '\r') c = ' ';
        Riferisci(fd, "messaggio " + riga);
    }
    Riferisci(fd, "fine");
}

class DuePostazioniGiri : public DuePostazioni, public ::testing::WithParamInterface<int> {};

TEST_P(DuePostazioniGiri, TwoImportsIntoTheSameArchivesAtOnceStoreEveryDeclarationWhole) {
    const std::string primo = FileXml("postazione-1.xml", 0, kPerPostazione);
    const std::string secondo = FileXml("postazione-2.xml", kPerPostazione, kPerPostazione);
    isam::RilasciaFile(radice);
    std::vector<std::string> messaggi;
    {
        ProcessoFiglio a("DuePostazioni.Figlio", {"ISAM_FILE=" + primo, "ISAM_RADICE=" + radice.string()});
        ProcessoFiglio b("DuePostazioni.Figlio", {"ISAM_FILE=" + secondo, "ISAM_RADICE=" + radice.string()});
        ASSERT_EQ(a.Riga(), "pronto");
        ASSERT_EQ(b.Riga(), "pronto");
        for (ProcessoFiglio* f : {&a, &b}) {
            for (std::string riga = f->Riga(240); riga != "fine"; riga = f->Riga(240)) {
                ASSERT_FALSE(riga.empty()) << "un'importazione non è finita";
                messaggi.push_back(riga);
            }
            const int st = f->Attendi();
            EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
        }
    }
    for (const auto& m : messaggi) ADD_FAILURE() << m;
    // Every declaration of both files: its frontispiece once and its rows, each once.
    std::map<std::string, std::pair<int, int>> trovate;
    for (const auto& r : RecordDi("/usr/prova/xfront")) ++trovate[importazione::Trim(r.substr(1, 16))].first;
    for (const auto& r : RecordDi("/usr/prova/xrighi")) ++trovate[importazione::Trim(r.substr(1, 16))].second;
    int intere = 0;
    for (int i = 0; i < 2 * kPerPostazione; ++i) {
        const auto t = trovate[Cf(i)];
        if (t.first == 1 && t.second == kRighi)
            ++intere;
        else
            ADD_FAILURE() << "dichiarazione " << i << ": " << t.first << " frontespizi, " << t.second << " righi";
    }
    EXPECT_EQ(intere, 2 * kPerPostazione);
}

INSTANTIATE_TEST_SUITE_P(DieciGiri, DuePostazioniGiri, ::testing::Range(0, kGiri));

}  // namespace
