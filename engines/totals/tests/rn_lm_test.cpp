// What the RN gathering takes from quadro LM when its records are laid through the record layer
// by the descriptor's field names, as the LM panels write them: each tax credit the quadro set
// against its substitute tax lands on the place of the other-quadri area that RN takes off the
// same credit, and the flat-rate income of the modules adds up.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "rn_fixture.h"

namespace {

struct Valore {
    const char* campo;
    const char* importo;
};

class RaccoltaLM : public RadiceRN {
protected:
    std::string Componi(int layout, char sezione, int modulo, const std::vector<Valore>& valori) {
        Pds pds;
        EXPECT_TRUE(pds.Load("rd4qcm02")) << pds.UltimoErrore();
        std::shared_ptr<::Record> r = pds.Record(layout);
        r->Clear();
        for (const auto& [campo, importo] : valori) EXPECT_TRUE(r->Field(campo).SetValue(importo)) << campo;
        std::string b = r->buffer();
        b.resize(2048, ' ');
        const std::string chiave = Record('A', sezione, modulo);
        std::memcpy(b.data(), chiave.data(), 20);
        return b;
    }
    void Scrivi(const std::string& r) {
        const int h = isamoo("/usr/diz4/qcm", "u", "m");
        ASSERT_GE(h, 0);
        ASSERT_EQ(isamwa(h, r.data()), 0);
        isamcl(h);
    }
};

TEST_F(RaccoltaLM, ICreditiDelQuadroLMVannoAlPostoDelCreditoCheRNNeDiminuisce) {
    // The credit of each field, with the place of the other-quadri area RN reads it from.
    const struct {
        const char* campo;
        const char* importo;
        int aq;
    } crediti[] = {
        {"QCMCREIMPPRCASA", "101", 385},  // first home, RN24 col. 1
        {"QCMCREIMPEST", "102", 364},     // income abroad
        {"QCMCREIMPFONCOM", "103", 371},  // mutual funds
        {"QCMCREIMPALT", "104", 378},     // other credits
        {"QCMCREMEDIA", "105", 714},      // mediation, RN24 col. 4
        {"QCMABRUZZOPRINC", "106", 406},  // Abruzzo, main home
        {"QCMABRUZZOALTRI", "107", 413},  // Abruzzo, other buildings
        {"QCMCREIMPCULT", "108", 280},    // culture
        {"QCMCRESPORT", "109", 287},
        {"QCMCREIMPBONIF", "110", 294},
        {"QCMCREIMPSCU", "111", 301},     // school bonus
        {"QCMCREIMPVIDSOR", "112", 308},  // video surveillance
        {"QCMMONOP", "113", 973},         // scooters
        {"QCMCREIMPCASA36", "114", 1099}, // first home under 36, RN24 col. 6
        {"QCMCREIMPSANI", "115", 1134},
        {"QCMCREIMPDEPACQ", "116", 1141},
        {"QCMCREIMPSOCBON", "117", 1015},
        {"QCMCREIMPSISACC", "118", 1155},
        {"QCMCREIMPITSA30", "119", 1169},
        {"QCMCREIMPITSA60", "120", 1183},
        {"QCMCREIMPATTFIS", "121", 1218},
        {"QCMCREIMPFONPEN", "122", 602},  // pension fund advances restored, RN24 col. 3
        {"QCMCREIMPNEGARB", "123", 609},  // negotiation and arbitration, RN24 col. 5
    };
    std::vector<Valore> valori = {
        {"QCMFLAGIMP", "X"},
        {"QCMDESATT", "COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI E PER IL TEMPO LIBERO"},
        {"QCMECCPREDICDI", "900"},
        {"QCMECCPREDICTOT", "901"},
        {"QCMRIPF24D_1_1", "902"},
        {"QCM40C15SALIRP", "40"},
        {"QCM40C19SALIRP", "2"},
        {"QCM40C15ACCIRP", "30"},
        {"QCM40C19ACCIRP", "1"},
    };
    for (const auto& c : crediti) valori.push_back({c.campo, c.importo});
    Scrivi(Componi(0, '1', 1, valori));
    // Two flat-rate modules: their income net of the prior-year losses (LM38) adds up.
    Scrivi(Componi(3, '2', 1, {{"QCMFLAGIMP2", "X"}, {"QCMREDOPERDF", "15000"}, {"QCMTOTPERDPREGF", "2000"},
                               {"QCMREDPERDIMSOF", "13000"}}));
    Scrivi(Componi(3, '2', 2, {{"QCMFLAGAUT2", "X"}, {"QCMREDOPERDF", "4000"}, {"QCMREDPERDIMSOF", "4000"}}));
    long codice = 0;
    ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
    Calcola();
    for (const auto& c : crediti) EXPECT_EQ(Testo(rn::AQ(), c.aq), std::string(c.importo) + ".00") << c.campo;
    // No CR record of the two credits: what is left of them is less what LM used.
    EXPECT_EQ(Testo(rn::AQ(), 133), "-122.00");
    EXPECT_EQ(Testo(rn::AQ(), 770), "-123.00");
    // The RU credits the quadro used, for the balance and for the advances.
    EXPECT_EQ(Testo(rn::AQ(), 1078), "42.00");
    EXPECT_EQ(Testo(rn::AQ(), 616), "31.00");
    EXPECT_EQ(Testo(rn::AQ(), 259), "17000.00");
}

}  // namespace
