// Elements made after others went: each holds its own texts and the members of a new element,
// whatever the elements before it left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "import/mappa.h"

namespace {

struct Testi {
    std::string chiave, riga;
};

// Lines and keys short enough to lie within their text, just past it, of a slot's width, and long.
const std::vector<Testi> kTesti = {
    {"RP1", ""},
    {"RP001001", "RP0010010000000000012345"},
    {"RP001001AAAAAAAA", "ABCDEFGHIJKLMNOP"},
    {"RP001001AAAAAAAA12", std::string(31, 'x')},
    {"RN2", std::string(300, 'y')},
    {"RN3", "corta"},
};

// The collection of one round: every kind under each text, its members then changed as the import
// changes them.
std::shared_ptr<cGestCollections> Giro(const std::vector<Testi>& testi, const std::string& suffisso, bool cambia) {
    auto col = std::make_shared<cGestCollections>();
    for (const auto& t : testi) {
        for (int tipo : {TipoQuadro, TipoGruppo, TipoCampo, TipoReport}) {
            const std::string chiave = t.chiave + suffisso + std::to_string(tipo);
            auto e = col->Add(tipo, chiave, t.riga, col, "WRITE");
            if (!e) ADD_FAILURE() << "not added: " << chiave;
            if (!e || !cambia) continue;
            if (auto* g = dynamic_cast<cGruppo*>(e.get())) {
                g->Trovato = g->EsisteExt = g->AlmenoUnCampo = true;
                g->GruppoLst = g->GruppoRif = std::string(40, 'g');
                g->Discostamento = {0, 3};
            } else if (auto* c = dynamic_cast<cCampo*>(e.get())) {
                c->isNew = c->isGuida = true;
                c->CampiTrovati = c->CampiNonTrovati = std::string(40, 'c');
            } else if (auto* q = dynamic_cast<cQuadro*>(e.get())) {
                q->NumeroLst = 2;
            }
        }
    }
    return col;
}

TEST(ElementiRifatti, EachHoldsItsOwnTextsAndTheMembersOfANewElement) {
    // The texts of each round in another order, so that an element's text takes the room that a
    // shorter or a longer one left.
    std::vector<Testi> testi = kTesti;
    for (int giro = 0; giro < 4; ++giro) {
        const std::string suffisso = "_" + std::to_string(giro);
        auto col = Giro(testi, suffisso, true);
        col.reset();
        std::rotate(testi.begin(), testi.begin() + 1, testi.end());
        col = Giro(testi, suffisso, false);
        ASSERT_EQ(col->Count(), static_cast<long>(testi.size() * 4));
        long posizione = 0;
        for (const auto& t : testi) {
            for (int tipo : {TipoQuadro, TipoGruppo, TipoCampo, TipoReport}) {
                auto e = col->Item(++posizione);
                ASSERT_NE(e, nullptr);
                EXPECT_EQ(e->Key, t.chiave + suffisso + std::to_string(tipo));
                EXPECT_EQ(e->RigaLst, t.riga);
                EXPECT_EQ(e->cGestCollections(), col);
                if (auto* g = dynamic_cast<cGruppo*>(e.get())) {
                    EXPECT_EQ(g->NomeGruppo, "WRITE");
                    EXPECT_FALSE(g->Trovato || g->EsisteExt || g->AlmenoUnCampo);
                    EXPECT_TRUE(g->GruppoLst.empty() && g->GruppoRif.empty() && g->Discostamento.empty());
                } else if (auto* c = dynamic_cast<cCampo*>(e.get())) {
                    EXPECT_EQ(c->GruppoAppartenenza, "WRITE");
                    EXPECT_FALSE(c->isNew || c->isGuida);
                    EXPECT_TRUE(c->CampiTrovati.empty() && c->CampiNonTrovati.empty());
                } else if (auto* q = dynamic_cast<cQuadro*>(e.get())) {
                    EXPECT_EQ(q->NumeroLst, 0);
                } else {
                    EXPECT_TRUE(dynamic_cast<cReport*>(e.get())->ifWrite);
                }
            }
        }
    }
}

}  // namespace
