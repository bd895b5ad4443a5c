#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "isam/giornale.h"
#include "isam_fixture.h"

namespace {

namespace gl = isam::giornale;
namespace fs = std::filesystem;

using Giornale = RadiceTemporanea;

// A batch over `archivi` archives of `voci` records each, every record with both images, the
// archives under `radice`.
gl::Lotto Lotto(int archivi, int voci, uint64_t numero, const std::filesystem::path& radice) {
    gl::Lotto l;
    l.numero = numero;
    l.stato = gl::StatoLotto::InCorso;
    for (int a = 0; a < archivi; ++a) {
        gl::Membro m;
        m.db = (radice / "diz4" / ("archivio" + std::to_string(a) + ".db")).string();
        for (int v = 0; v < voci; ++v) {
            gl::Voce x{"chiave" + std::to_string(v), {}, {true, std::string(64, static_cast<char>('A' + (v + a) % 26))}};
            if (v % 3 != 0) x.prima = {true, std::string(64, static_cast<char>('a' + v % 26))};  // a rewrite; else an add
            m.voci.push_back(std::move(x));
        }
        l.membri.push_back(std::move(m));
    }
    return l;
}

bool Uguali(const gl::Lotto& a, const gl::Lotto& b) {
    if (a.membri.size() != b.membri.size()) return false;
    for (size_t i = 0; i < a.membri.size(); ++i) {
        const auto &x = a.membri[i], &y = b.membri[i];
        if (x.db != y.db || x.voci.size() != y.voci.size()) return false;
        for (size_t j = 0; j < x.voci.size(); ++j) {
            const auto &v = x.voci[j], &w = y.voci[j];
            if (v.k0 != w.k0 || v.prima.presente != w.prima.presente || v.prima.dati != w.prima.dati ||
                v.dopo.presente != w.dopo.presente || v.dopo.dati != w.dopo.dati)
                return false;
        }
    }
    return true;
}

// The body is written and read back whole at any length, also past what one call of the file
// layer carries (128 KiB), and a shorter batch after a longer one reads as itself.
TEST_F(Giornale, ABatchOfAnyLengthIsReadBackWholeByAnotherOpening) {
    struct Caso {
        int archivi, voci;
    };
    const Caso casi[] = {{0, 0}, {2, 3}, {1, 1300}, {1, 1500}, {7, 500}, {7, 6000}, {2, 10}};
    int errore = 0;
    auto f = gl::File::Prendi(gl::Cartella(radice_), errore);
    ASSERT_TRUE(f) << errore;
    uint64_t numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.archivi) + "x" + std::to_string(c.voci));
        const gl::Lotto l = Lotto(c.archivi, c.voci, ++numero, radice_);
        ASSERT_EQ(f->ScriviLotto(l), 0);
        auto altro = gl::File::Apri(f->Percorso());
        ASSERT_TRUE(altro);
        EXPECT_EQ(altro->Numero(), numero);
        EXPECT_EQ(altro->Stato(), gl::StatoLotto::InCorso);
        gl::Lotto letto;
        ASSERT_TRUE(altro->LeggiLotto(letto));
        EXPECT_EQ(letto.numero, numero);
        EXPECT_EQ(letto.generazione, f->Generazione());
        EXPECT_TRUE(Uguali(letto, l));
        ASSERT_EQ(f->ScriviStato(gl::StatoLotto::Concluso, true), 0);
    }
}

// The body names its databases relative to the journal's root: the same file read from a root
// copied elsewhere names the copy's databases; one that lies under neither root is not written.
TEST_F(Giornale, TheBodyNamesItsDatabasesRelativeToItsRootAndReadsThemUnderTheRootItStandsIn) {
    const fs::path precedente = radice_.string() + "-anno-prima";
    int errore = 0;
    auto f = gl::File::Prendi(gl::Cartella(radice_), errore);
    ASSERT_TRUE(f) << errore;
    gl::Lotto l = Lotto(2, 3, 1, radice_);
    l.membri[1].db = (precedente / "red422" / "qp.db").string();
    ASSERT_EQ(f->ScriviLotto(l, precedente), 0);
    gl::Lotto fuori = Lotto(1, 1, 2, "/altrove");
    EXPECT_EQ(f->ScriviLotto(fuori, precedente), isam::ArgomentoErrato);
    f.reset();

    const fs::path copia = radice_.string() + "-copia";
    fs::copy(radice_, copia, fs::copy_options::recursive);
    auto letto = gl::File::Apri(gl::Cartella(copia) / "giornale-01");
    ASSERT_TRUE(letto);
    gl::Lotto l2;
    const fs::path precedenteCopia = copia.string() + "-anno-prima";
    ASSERT_TRUE(letto->LeggiLotto(l2, precedenteCopia));
    ASSERT_EQ(l2.membri.size(), 2u);
    EXPECT_EQ(l2.membri[0].db, (copia / "diz4" / "archivio0.db").string());
    EXPECT_EQ(l2.membri[1].db, (precedenteCopia / "red422" / "qp.db").string());
    // Without the previous year's root the database of that root is named by no path: the body
    // is not whole for this root, and says what it still names.
    gl::Resti resti;
    EXPECT_FALSE(letto->LeggiLotto(l2, {}, &resti));
    EXPECT_FALSE(resti.tutti);
    ASSERT_EQ(resti.archivi.size(), 2u);
    EXPECT_EQ(resti.archivi[0], (copia / "diz4" / "archivio0.db").string());
    std::error_code ec;
    fs::remove_all(copia, ec);
}

}  // namespace
