// A record's text written where it lies: the same record as setBuffer of the text written makes,
// and, when the writing does not hold, the record as it stood.
#include <stdexcept>

#include "record_fixture.h"

using namespace prove_record;

namespace {

struct Controllo : KelComponent {
    int aggiornamenti = 0;
    std::string KelMacro() const override { return "NOME"; }
    void AggiornaDaRecord() override { ++aggiornamenti; }
};

class ScritturaInPosto : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        ScriviDescrittore(radice_ / "descrittori", "posto.x",
                          "DESCRITTORE POSTO\nARCHIVIO 0 /usr/diz4/p 20\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 20\n"
                          "CAMPO TR 0 0 1 1 0\nCAMPO NOME 0 1 8 8 0\nCAMPO COGNOME 0 9 8 8 0\n");
        ASSERT_TRUE(p.Load("posto")) << p.UltimoErrore();
    }
    Pds p;
};

// Laid out, with a field added in code past the layout's end, and without a layout: the text, its
// length and the bound control's refresh as setBuffer leaves them.
TEST_F(ScritturaInPosto, ComeSetBufferDelTestoScritto) {
    struct Caso {
        const char* nome;
        std::function<std::shared_ptr<Record>()> nuovo;
        size_t lunghezza;  // of the text written
    };
    const std::vector<Caso> casi = {
        {"layout", [&] { return p.Record(0); }, 20},
        {"field past the end",
         [&] {
             auto r = p.Record(0);
             r->Fields().Add("EXTRA", 0, 30, 6, 6, 0);
             return r;
         },
         36},
        {"standalone",
         [] {
             auto r = std::make_shared<Record>();
             r->Fields().Add("NOME", 0, 0, 12, 12, 0);
             return r;
         },
         12},
    };
    for (const auto& [nome, nuovo, lunghezza] : casi) {
        SCOPED_TRACE(nome);
        auto atteso = nuovo();
        auto scritto = nuovo();
        Controllo ca, cs;
        atteso->Attach(&ca);
        scritto->Attach(&cs);
        const auto scrivi = [](std::string& b) {
            if (b.size() > 3) b.replace(1, 3, "XYZ");
            return true;
        };
        std::string t = atteso->buffer();
        scrivi(t);
        atteso->setBuffer(t);
        EXPECT_TRUE(scritto->ScriviInPosto(1, 4, scrivi));
        EXPECT_EQ(scritto->buffer(), atteso->buffer());
        EXPECT_EQ(scritto->buffer().size(), lunghezza);
        EXPECT_EQ(cs.aggiornamenti, ca.aggiornamenti);
        EXPECT_EQ(cs.aggiornamenti, 1);
        scritto->Detach(&cs);
        atteso->Detach(&ca);
    }
}

// A writing that answers false or throws leaves the bytes it wrote as they were and the bound
// control untouched.
TEST_F(ScritturaInPosto, UnaScritturaCheNonTieneLasciaIlRecordComEra) {
    for (const bool lancia : {false, true}) {
        SCOPED_TRACE(lancia ? "throws" : "false");
        auto r = p.Record(0);
        r->Field("NOME").SetValue("ABCDEFGH");
        const std::string prima = r->buffer();
        Controllo c;
        r->Attach(&c);
        const auto scrivi = [lancia](std::string& b) {
            b.replace(2, 5, "-----");
            if (lancia) throw std::runtime_error("rifiutato");
            return false;
        };
        if (lancia) {
            EXPECT_THROW(r->ScriviInPosto(2, 7, scrivi), std::runtime_error);
        } else {
            EXPECT_FALSE(r->ScriviInPosto(2, 7, scrivi));
        }
        EXPECT_EQ(r->buffer(), prima);
        EXPECT_EQ(c.aggiornamenti, 0);
        r->Detach(&c);
    }
}

// A record written in place is no longer the new record it was laid out as: laid out again for
// reuse it reads as a new one, without the bytes written.
TEST_F(ScritturaInPosto, IlRecordScrittoNonEPiuNuovo) {
    auto x = p.Record(0);
    ASSERT_TRUE(x->ScriviInPosto(0, 0, [](std::string& b) {
        b[1] = 'Q';
        return true;
    }));
    Record* vecchio = x.get();
    auto y = p.Record(0, x);
    ASSERT_EQ(y.get(), vecchio);
    EXPECT_EQ(y->buffer(), p.Record(0)->buffer());
}

}  // namespace
