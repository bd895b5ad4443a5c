#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/resolver.h"
#include "records/records.h"

namespace fs = std::filesystem;

namespace {

class RinnovaTest : public ::testing::Test {
protected:
    void SetUp() override {
        char modello[] = "/tmp/rinnova_test_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        suite::ImpostaRadiceDati(radice_);
        Pds::ImpostaCartellaDescrittori({});
    }
    void TearDown() override {
        Pds::ImpostaCartellaDescrittori({});
        suite::ImpostaRadiceDati({});
        fs::remove_all(radice_);
    }
    fs::path radice_;
};

// What a caller can read of a record.
std::vector<std::string> Aspetto(Record& r) {
    return {r.buffer(), std::to_string(r.fdArchivio()), std::to_string(r.Key()), r.Vista(),
            std::to_string(r.State()), std::to_string(r.Iserrno()), std::to_string(r.Bof()),
            std::to_string(r.Eof()), std::to_string(r.Changed()), std::to_string(r.Eventi()),
            r.PathArchivio(), r.NomeDescrittore(), std::to_string(r.Fields().Count())};
}

}  // namespace

// A record laid out again reads as a new one whatever wrote its image or names in between, also
// when it had been laid out again already with nothing written since.
TEST_F(RinnovaTest, UnRecordRidispostoDopoOgniScritturaSiLeggeComeUnoNuovo) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO")) << p.UltimoErrore();
    const int h = p.ApriArchivio(0);
    ASSERT_GE(h, 0);
    // A stored record under the key a new record's empty image holds: every read of a new record
    // finds it and brings its code into the image.
    {
        auto r = p.Record(0);
        r->fdArchivio(h);
        ASSERT_TRUE(r->Field("DMCODICE").SetValue(7));
        ASSERT_TRUE(r->Field("DMDESCR").SetValue("memorizzato"));
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    const std::vector<std::pair<const char*, std::function<void(Record&)>>> casi = {
        {"only attached and keyed", [](Record& r) { r.SetKey(0); }},
        {"field", [](Record& r) { r.Field("DMDESCR").SetValue("scritto"); }},
        {"raw value", [](Record& r) { r.Field("DMDESCR").SetRawValue("grezzo"); }},
        {"buffer", [](Record& r) { r.setBuffer(std::string(r.buffer().size(), 'x')); }},
        {"longer buffer", [](Record& r) { r.setBuffer(r.buffer() + "coda"); }},
        {"keyed read", [](Record& r) { EXPECT_EQ(r.Reposition(false), 0); }},
        {"read without events", [](Record& r) { EXPECT_EQ(r.Leggi(false), 0); }},
        {"first at or after", [](Record& r) { EXPECT_EQ(r.Requery(), 0); }},
        {"first", [](Record& r) { EXPECT_EQ(r.MoveFirst(), 0); }},
        {"last", [](Record& r) { EXPECT_EQ(r.MoveLast(), 0); }},
        {"archive name", [](Record& r) { r.setPathArchivio("altro"); }},
        {"descriptor name", [](Record& r) { r.setNomeDescrittore("ALTRO"); }},
    };
    for (const auto& [nome, scrivi] : casi) {
        SCOPED_TRACE(nome);
        auto x = p.Record(0);
        Record* stesso = x.get();
        x = p.Record(0, x);
        ASSERT_EQ(x.get(), stesso);
        x->fdArchivio(h);
        scrivi(*x);
        auto y = p.Record(0, x);
        ASSERT_EQ(y.get(), stesso);
        EXPECT_EQ(Aspetto(*y), Aspetto(*p.Record(0)));
        // Written again after a laying out that found it untouched.
        y->fdArchivio(h);
        scrivi(*y);
        auto z = p.Record(0, y);
        ASSERT_EQ(z.get(), stesso);
        EXPECT_EQ(Aspetto(*z), Aspetto(*p.Record(0)));
    }
}
