#include <gtest/gtest.h>

#include <string>

#include "isam/giornale.h"
#include "isam_fixture.h"

namespace {

namespace gl = isam::giornale;

using Giornale = RadiceTemporanea;

// A batch over `archivi` archives of `voci` records each, every record with both images.
gl::Lotto Lotto(int archivi, int voci, uint64_t numero) {
    gl::Lotto l;
    l.numero = numero;
    l.stato = gl::StatoLotto::InCorso;
    for (int a = 0; a < archivi; ++a) {
        gl::Membro m;
        m.db = "/radice/archivio" + std::to_string(a) + ".db";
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
        const gl::Lotto l = Lotto(c.archivi, c.voci, ++numero);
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

}  // namespace
