/*
 * Builds 64-byte records and the archive definition that indexes them, and gives each test a data
 * root of its own. Rec lays the fields at the offsets DefinizioneProva names, so the two must
 * change together. SetUp points the data root at a new directory, where Nuovo builds archives;
 * closing the handle it returns is left to the caller.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/resolver.h"
#include "isam/isam.h"

// A test record of 64 bytes:
//   0 letter, 1-16 tax code, 17-18 number (int2), 19 kind   -> index 0, unique
//   20-23 amount class (int4)                               -> index 1, duplicates
//   28-37 description (text)                                -> index 2, unique
//   38-63 free text
constexpr int kLun = 64;

inline DefinizioneArchivio DefinizioneProva() {
    DefinizioneArchivio d{kLun, {}};
    // Each part is offset, length and type: 0 for text, 1 for int2, 2 for int4. The closing flag
    // allows duplicates.
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 1, 0}}, false});
    d.indici.push_back({{{20, 4, 2}}, true});
    d.indici.push_back({{{28, 10, 0}}, false});
    return d;
}

inline void Int2(std::string& r, int off, int v) {
    // Low byte first whatever the host's order: 300 is stored as 2C 01.
    auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
    r[static_cast<size_t>(off)] = static_cast<char>(u & 0xff);
    r[static_cast<size_t>(off) + 1] = static_cast<char>(u >> 8);
}
inline void Int4(std::string& r, int off, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) r[static_cast<size_t>(off + i)] = static_cast<char>((u >> (8 * i)) & 0xff);
}
inline int LeggiInt2(const std::string& r, int off) {
    // Without unsigned char, a byte from 0x80 up could be sign-extended and spoil the other half.
    auto lo = static_cast<unsigned char>(r[static_cast<size_t>(off)]);
    auto hi = static_cast<unsigned char>(r[static_cast<size_t>(off) + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}
inline int32_t LeggiInt4(const std::string& r, int off) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(r[static_cast<size_t>(off + i)])) << (8 * i);
    return static_cast<int32_t>(u);
}
inline void Testo(std::string& r, int off, int len, const std::string& t) {
    // Cut, then padded with blanks to exactly len, so the replacement never changes the record's
    // length.
    std::string v = t.substr(0, static_cast<size_t>(len));
    v.resize(static_cast<size_t>(len), ' ');
    r.replace(static_cast<size_t>(off), static_cast<size_t>(len), v);
}

// A record with the given key parts; the description defaults to one unique per key.
inline std::string Rec(const std::string& cf, int numero, char tipo = 'P', int32_t classe = 0,
                       std::string descr = "", std::string libero = "") {
    std::string r(kLun, ' ');
    r[0] = 'A';
    Testo(r, 1, 16, cf);
    Int2(r, 17, numero);
    r[19] = tipo;
    Int4(r, 20, classe);
    Int4(r, 24, 0);
    // "AAA" with number 1 gives "AAAA1P"; a code of two characters or fewer is taken whole twice.
    if (descr.empty())
        descr = cf.substr(0, 2) + cf.substr(cf.size() > 2 ? cf.size() - 2 : 0) +
                std::to_string(numero) + tipo;
    Testo(r, 28, 10, descr);
    Testo(r, 38, 26, libero);
    return r;
}

class RadiceTemporanea : public ::testing::Test {
protected:
    void SetUp() override {
        char modello[] = "/tmp/isam-test-XXXXXX";
        // mkdtemp writes the chosen name over the X's, hence the writable array.
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        suite::ImpostaRadiceDati(radice_);
        suite::ImpostaRadiceAnnoPrecedente("");
        suite::ImpostaLivelloSimulazione(0);
    }
    void TearDown() override {
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceAnnoPrecedente("");
        // The pool lets go of the root's archives before they are deleted.
        isam::RilasciaFile(radice_);
        // With an error code, a failed deletion does not throw.
        std::error_code ec;
        std::filesystem::remove_all(radice_, ec);
    }
    // Creates the archive and opens it for update.
    int Nuovo(const char* nome = "/usr/diz4/qp") {
        // ASSERT cannot be used in a function that returns a value, so after a failure the test
        // still gets the handle.
        EXPECT_EQ(ais_build(nome, DefinizioneProva()), 0) << get_iserrno();
        int h = isamoo(nome, "u", "m");
        EXPECT_GE(h, 1) << get_iserrno();
        return h;
    }
    std::filesystem::path radice_;
};
