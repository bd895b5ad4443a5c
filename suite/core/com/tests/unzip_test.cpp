// The suite's zip class: the entries' list of a zip, with or without folders, reached by name as
// the shell reaches it; files that are no zip give no entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "com/kelrd3ser03lib.h"
#include "com/registro.h"

namespace {

namespace fs = std::filesystem;

// `n` little-endian bytes of `v`; bytes past its four are zeros (the headers' zero runs).
void Le(std::string& b, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(i < 4 ? static_cast<char>((v >> (8 * i)) & 0xFF) : '\0');
}

// A zip of empty stored entries: local headers, central directory, end record with a comment.
std::string Zip(const std::vector<std::string>& nomi) {
    std::string b, tabella;
    for (const auto& n : nomi) {
        const auto locale = static_cast<std::uint32_t>(b.size());
        Le(b, 0x04034b50, 4);
        Le(b, 0, 22);
        Le(b, static_cast<std::uint32_t>(n.size()), 2);
        Le(b, 0, 2);
        b += n;
        Le(tabella, 0x02014b50, 4);
        Le(tabella, 0, 24);
        Le(tabella, static_cast<std::uint32_t>(n.size()), 2);
        Le(tabella, 0, 12);
        Le(tabella, locale, 4);
        tabella += n;
    }
    const auto inizio = static_cast<std::uint32_t>(b.size());
    b += tabella;
    Le(b, 0x06054b50, 4);
    Le(b, 0, 4);
    Le(b, static_cast<std::uint32_t>(nomi.size()), 2);
    Le(b, static_cast<std::uint32_t>(nomi.size()), 2);
    Le(b, static_cast<std::uint32_t>(tabella.size()), 4);
    Le(b, inizio, 4);
    const std::string commento = "commento";
    Le(b, static_cast<std::uint32_t>(commento.size()), 2);
    return b + commento;
}

class Unzip : public ::testing::Test {
protected:
    void SetUp() override { suite::RegistraClassi_KelRd3Ser03lib(); }
    void TearDown() override {
        suite::RimuoviClasse("KelRd3Ser03lib.cUnzip");
        std::error_code ec;
        fs::remove(file_, ec);
    }
    void Scrivi(const std::string& contenuto) { std::ofstream(file_, std::ios::binary) << contenuto; }
    fs::path file_ = fs::temp_directory_path() / ("suite_unzip_" + std::to_string(::getpid()) + ".zip");
};

TEST_F(Unzip, EntriesByNameWithAndWithoutFolders) {
    Scrivi(Zip({"730A.xml", "cartella/730B.xml", "a\\b\\c.txt"}));
    auto z = suite::CreaOggetto("KelRd3Ser03lib.cUnzip");
    CallByName(z, "ZipFile", Oggetto::TipoChiamata::Scrivi, {Variante(file_.string())});
    CallByName(z, "UseFolderNames", Oggetto::TipoChiamata::Scrivi, {Variante(true)});
    EXPECT_EQ(CallByName(z, "Directory").Long(), 3);
    EXPECT_EQ(CallByName(z, "FileCount", Oggetto::TipoChiamata::Leggi).Long(), 3);
    EXPECT_EQ(CallByName(z, "FileName", Oggetto::TipoChiamata::Metodo, {Variante(2)}).Testo(), "cartella/730B.xml");
    EXPECT_EQ(CallByName(z, "FileName", Oggetto::TipoChiamata::Metodo, {Variante(0)}).Testo(), "");
    EXPECT_EQ(CallByName(z, "FileName", Oggetto::TipoChiamata::Metodo, {Variante(4)}).Testo(), "");

    suite::cUnzip senza;
    senza.ZipFile = file_.string();
    senza.UseFolderNames = false;
    ASSERT_EQ(senza.Directory(), 3);
    EXPECT_EQ(senza.FileName(1), "730A.xml");
    EXPECT_EQ(senza.FileName(2), "730B.xml");
    EXPECT_EQ(senza.FileName(3), "c.txt");
}

TEST_F(Unzip, FilesThatAreNoZipGiveNoEntries) {
    suite::cUnzip z;
    z.ZipFile = file_.string();
    EXPECT_EQ(z.Directory(), 0);  // missing
    for (const std::string& c : {std::string("non uno zip"), Zip({"x.xml"}).substr(0, 30), std::string()}) {
        Scrivi(c);
        EXPECT_EQ(z.Directory(), 0);
        EXPECT_EQ(z.FileCount(), 0);
    }
    // A table that claims more entries than it holds.
    std::string rotto = Zip({"x.xml"});
    const auto fine = rotto.rfind(std::string("\x50\x4b\x05\x06", 4));
    rotto[fine + 10] = 2;
    Scrivi(rotto);
    EXPECT_EQ(z.Directory(), 0);
}

}  // namespace
