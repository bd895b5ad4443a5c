#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "isam/giornale.h"
#include "giornale_prova.h"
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

// A batch's hash takes every byte at its place and the body's length: any byte changed, two
// different words swapped (in one lane or across lanes), a body cut or lengthened by zeros, all
// change it. The hash of version 3 and earlier is another function of the same bytes.
TEST(ImprontaCorpo, EveryByteItsPlaceAndTheLengthReachTheHash) {
    std::mt19937 caso(7u);
    std::string b(203, '\0');  // whole turns of the four lanes, some words, then a short word
    for (char& c : b) c = static_cast<char>(caso());
    const uint64_t h = gl::ImprontaCorpo(b, 4);
    EXPECT_NE(h, gl::ImprontaCorpo(b, 3));
    for (size_t i = 0; i < b.size(); ++i)
        for (int bit : {0, 7}) {
            std::string x = b;
            x[i] = static_cast<char>(x[i] ^ (1 << bit));
            EXPECT_NE(gl::ImprontaCorpo(x, 4), h) << "byte " << i << " bit " << bit;
        }
    for (size_t n = 0; n < b.size(); ++n) EXPECT_NE(gl::ImprontaCorpo(b.substr(0, n), 4), h) << "cut at " << n;
    for (size_t z : {1, 5, 8, 32}) EXPECT_NE(gl::ImprontaCorpo(b + std::string(z, '\0'), 4), h) << z << " zeros";
    EXPECT_NE(gl::ImprontaCorpo(std::string(8, '\0'), 4), gl::ImprontaCorpo(std::string(7, '\0'), 4));
    for (size_t i = 0; i + 8 <= b.size(); i += 8)
        for (size_t j = i + 8; j + 8 <= b.size(); j += 8) {
            std::string x = b;
            std::swap_ranges(x.begin() + static_cast<long>(i), x.begin() + static_cast<long>(i + 8), x.begin() + static_cast<long>(j));
            EXPECT_NE(gl::ImprontaCorpo(x, 4), h) << "words " << i / 8 << " and " << j / 8;
        }
}

// The journal's hash and body as the format lays them, written the plain way, one word and one
// piece at a time: what the journal writes must stay this, byte for byte, whatever way it is
// computed, or journals of earlier releases (and of this one, for them) would not be read.
namespace formato {

uint64_t Passo(uint64_t h, uint64_t w) { return std::rotl((h ^ w) * 1099511628211ULL, 29); }

uint64_t Impronta(std::string_view b) {
    constexpr uint64_t base = 1469598103934665603ULL;
    uint64_t h[4] = {base, base ^ 1, base ^ 2, base ^ 3};
    const size_t parole = (b.size() + 7) / 8;
    for (size_t i = 0; i < parole; ++i) {
        uint64_t w = 0;
        for (size_t j = 0; j < 8 && 8 * i + j < b.size(); ++j)
            w |= static_cast<uint64_t>(static_cast<unsigned char>(b[8 * i + j])) << (8 * j);
        h[i % 4] = Passo(h[i % 4], w);
    }
    uint64_t r = base;
    for (uint64_t x : h) r = Passo(r, x);
    r = Passo(r, b.size());
    r ^= r >> 33;
    r *= 0xff51afd7ed558ccdULL;
    return r ^ (r >> 33);
}

void U32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
}
void Testo(std::string& b, const std::string& t) {
    U32(b, static_cast<uint32_t>(t.size()));
    b += t;
}
void Immagine(std::string& b, const gl::Immagine& i) {
    b.push_back(i.presente ? 1 : 0);
    if (i.presente) Testo(b, i.dati);
}

// The body of a batch whose databases all lie under `radice` (root 0).
std::string Corpo(const gl::Lotto& l, const std::string& radice) {
    std::string b;
    U32(b, static_cast<uint32_t>(l.membri.size()));
    for (const auto& m : l.membri) {
        b.push_back(0);
        Testo(b, m.db.substr(radice.size() + 1));
        U32(b, static_cast<uint32_t>(m.voci.size()));
        for (const auto& v : m.voci) {
            Testo(b, v.k0);
            Immagine(b, v.prima);
            Immagine(b, v.dopo);
        }
    }
    return b;
}

}  // namespace formato

// The hash of every length around the lanes' widths (a word, a turn of the four lanes, two
// turns) and far past them, from every alignment of the bytes in memory, is the format's.
TEST(ImprontaCorpo, EveryLengthAndAlignmentHashesAsTheFormatSays) {
    std::mt19937 caso(11u);
    std::string dati(70000, '\0');
    for (char& c : dati) c = static_cast<char>(caso());
    std::vector<size_t> lunghezze = {0, 1, 7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32, 33, 39, 40, 41, 63, 64, 65,
                                     71, 95, 96, 97, 127, 128, 129, 1000, 4097, 65536 + 13};
    for (size_t n : lunghezze)
        for (size_t da = 0; da < 8; ++da) {
            const std::string_view b = std::string_view(dati).substr(da, n);
            EXPECT_EQ(gl::ImprontaCorpo(b, 4), formato::Impronta(b)) << n << " bytes from " << da;
        }
}

// What the journal writes for each batch (its head and body on the disk, and Codifica's bytes)
// is the format's, for batches of every shape written one after another into the same file:
// none, an archive without records, records without images or with empty ones, empty keys, a long
// batch and a short one after it (the room the long one left must not show).
TEST_F(Giornale, EachBatchIsWrittenAsTheFormatLaysIt) {
    namespace gp = giornale_prova;
    const std::string radice = radice_.string();
    auto membro = [&](const char* nome, std::vector<gl::Voce> voci) {
        return gl::Membro{radice + "/diz4/" + nome + ".db", std::move(voci)};
    };
    const gl::Immagine nessuna{}, vuota{true, ""};
    std::vector<gl::Lotto> lotti(7);
    lotti[1].membri.push_back(membro("vuoto", {}));
    lotti[2].membri.push_back(membro("qp", {{"", nessuna, nessuna}, {"k", vuota, {true, "x"}}, {"kk", {true, "ab"}, vuota}}));
    lotti[2].membri.push_back(membro("unica", {{"k1", nessuna, {true, std::string(300, 'Z')}}}));
    lotti[3] = Lotto(5, 2000, 0, radice_);  // past the room a batch is kept in
    lotti[4] = Lotto(1, 1, 0, radice_);
    lotti[5] = Lotto(3, 40, 0, radice_);
    lotti[6] = Lotto(2, 3, 0, radice_);
    int errore = 0;
    auto f = gl::File::Prendi(gl::Cartella(radice_), errore);
    ASSERT_TRUE(f) << errore;
    for (size_t i = 0; i < lotti.size(); ++i) {
        SCOPED_TRACE("batch " + std::to_string(i));
        gl::Lotto& l = lotti[i];
        l.numero = i + 1;
        l.stato = gl::StatoLotto::InCorso;
        const std::string corpo = formato::Corpo(l, radice);
        std::string codificato;
        ASSERT_TRUE(gl::Codifica(l, gl::Radici{radice, ""}, codificato));
        EXPECT_EQ(codificato, corpo);
        ASSERT_EQ(f->ScriviLotto(l), 0);
        // The head: the number, the length, the hash.
        std::string testa;
        auto metti = [&](uint64_t v, int byte) {
            for (int b = 0; b < byte; ++b) testa.push_back(static_cast<char>(v >> (8 * b)));
        };
        metti(l.numero, 8);
        metti(corpo.size(), 4);
        metti(formato::Impronta(corpo), 8);
        const std::string file = gp::Bytes(f->Percorso());
        ASSERT_GE(file.size(), 4096 + testa.size() + corpo.size());
        EXPECT_EQ(file.substr(4096, testa.size()), testa);
        EXPECT_TRUE(file.compare(4096 + testa.size(), corpo.size(), corpo) == 0);
        EXPECT_EQ(f->Lunghezza(), testa.size() + corpo.size());
        gl::Lotto letto;
        auto altro = gl::File::Apri(f->Percorso());
        ASSERT_TRUE(altro);
        ASSERT_TRUE(altro->LeggiLotto(letto));
        EXPECT_TRUE(Uguali(letto, l));
        ASSERT_EQ(f->ScriviStato(gl::StatoLotto::Concluso, true), 0);
    }
}

// A written batch whose bytes were changed afterwards is refused as damaged, whatever the change:
// a byte anywhere in it, two of its words swapped, the body cut. Only the batch's own bytes are
// touched: its head and the header still describe the batch as written.
TEST_F(Giornale, ABatchWhoseBytesChangedOrWereCutIsRefusedAsDamaged) {
    namespace gp = giornale_prova;
    int errore = 0;
    auto f = gl::File::Prendi(gl::Cartella(radice_), errore);
    ASSERT_TRUE(f) << errore;
    ASSERT_EQ(f->ScriviLotto(Lotto(3, 40, 1, radice_)), 0);
    const std::string scritto = gp::Bytes(f->Percorso());
    const size_t corpo = 4096 + 20, fine = scritto.size();
    ASSERT_GT(fine, corpo + 1000);
    struct Caso {
        const char* nome;
        std::string bytes;
    };
    auto cambia = [&](size_t i) {
        std::string b = scritto;
        b[i] = static_cast<char>(b[i] ^ 0x01);
        return b;
    };
    // Two words of the records' images that differ, far apart: the body still reads as a body.
    std::string scambiate = scritto;
    const size_t v = corpo + ((fine - corpo) / 4 / 8) * 8, w = corpo + ((fine - corpo) / 2 / 8) * 8 + 8;
    ASSERT_NE(scritto.compare(v, 8, scritto, w, 8), 0);
    std::swap_ranges(scambiate.begin() + static_cast<long>(v), scambiate.begin() + static_cast<long>(v + 8),
                     scambiate.begin() + static_cast<long>(w));
    const Caso casi[] = {
        {"first byte", cambia(corpo)},
        {"a byte in the middle", cambia((corpo + fine) / 2)},
        {"last byte", cambia(fine - 1)},
        {"two words swapped", scambiate},
        {"cut", scritto.substr(0, fine - 9)},
    };
    {
        auto sano = gl::File::Apri(f->Percorso());
        ASSERT_TRUE(sano);
        std::vector<gl::Lotto> lotti;
        ASSERT_TRUE(sano->LeggiLotti(lotti, {}, nullptr));  // the bytes as written are whole
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        gp::Scrivi(f->Percorso(), c.bytes);
        auto altro = gl::File::Apri(f->Percorso());
        ASSERT_TRUE(altro);  // the header is whole
        std::vector<gl::Lotto> lotti;
        gl::Resti resti;
        bool ultimo = false;
        EXPECT_FALSE(altro->LeggiLotti(lotti, {}, &resti, &ultimo));
        EXPECT_TRUE(lotti.empty());
        EXPECT_TRUE(ultimo);
        EXPECT_FALSE(resti.archivi.empty());  // what it still names, for the notice
    }
}

// A journal an earlier release laid (version 3: the same body under the serial hash) is still
// read whole; its bytes under a version 4 header, or version 4 bytes under a version 3 header,
// are not the ones their hash describes.
TEST_F(Giornale, AJournalOfVersionThreeIsReadAndItsHashIsTheOneOfItsVersion) {
    namespace gp = giornale_prova;
    int errore = 0;
    auto f = gl::File::Prendi(gl::Cartella(radice_), errore);
    ASSERT_TRUE(f) << errore;
    const gl::Lotto l1 = Lotto(2, 30, 1, radice_), l2 = Lotto(1, 5, 2, radice_);
    ASSERT_EQ(f->ScriviLotto(l1), 0);
    ASSERT_EQ(f->ScriviLotto(l2, {}, true), 0);
    const std::string percorso = f->Percorso();
    f.reset();
    struct Caso {
        uint32_t hash, versione;
        bool letto;
    };
    for (const Caso& c : {Caso{3, 3, true}, Caso{3, 4, false}, Caso{4, 3, false}, Caso{4, 4, true}}) {
        SCOPED_TRACE("hash " + std::to_string(c.hash) + ", header " + std::to_string(c.versione));
        gp::Riscrivi(percorso, c.hash, c.versione);
        auto altro = gl::File::Apri(percorso);
        ASSERT_TRUE(altro);
        std::vector<gl::Lotto> lotti;
        EXPECT_EQ(altro->LeggiLotti(lotti, {}, nullptr), c.letto);
        if (c.letto) {
            ASSERT_EQ(lotti.size(), 2u);
            EXPECT_TRUE(Uguali(lotti[0], l1));
            EXPECT_TRUE(Uguali(lotti[1], l2));
            EXPECT_EQ(lotti[1].numero, 2u);
        }
    }
}

}  // namespace
