#pragma once
// The State-aid rows, the RS prospects record and the ZES rows of quadro RS: helpers to store the
// declarant's records of the other quadri and the elements of "/usr/diz4/qs", and a stand-in of
// the RN computation that gives the RN amounts the gathering reads a known value.
#include "engines/sections/aiuti.h"
#include "engines/sections/vicini.h"
#include "engines/totals/tabelle_annuali.h"
#include "sezioni_fixture.h"

namespace aiutiprova {

using namespace man03::aiuti;

// What the stand-in RN computation puts into the RN work buffer.
struct ImportiRN {
    const char* a1131 = "0";
    const char* a2013 = "0";
    const char* a2419 = "0";
};
inline ImportiRN& RN() {
    static ImportiRN r;
    return r;
}
inline int RNFinto(char* lavoro, char*, char*, int, int, int) {
    cfstore(RN().a1131, lavoro, 1131, 7, 5, 13, 2);
    cfstore(RN().a2013, lavoro, 2013, 7, 5, 13, 2);
    cfstore(RN().a2419, lavoro, 2419, 7, 5, 13, 2);
    return 0;
}

class RadiceRS : public RadiceSezioni {
protected:
    void SetUp() override {
        RadiceSezioni::SetUp();
        RN() = ImportiRN{};
        // The gathering runs the RN computation: the archives it opens by name and its yearly
        // tables are there, as in a laid data root.
        for (const char* nome : {"/usr/diz4/qce", "/usr/diz4/qtr", "/usr/diz4/qdi", "/usr/diz4/qcm", "/usr/diz4/qi1",
                                 "/usr/diz4/qa1", "/usr/diz4/qlc"})
            ASSERT_EQ(ais_build(nome, DefinizioneQuadro()), 0) << nome;
        for (const char* set : {"rd4quarq", "rd4qrn01"}) {
            Pds p;
            ASSERT_TRUE(p.Load(set)) << p.UltimoErrore();
            for (int n = 0; p.Descrizione().Archivio(n); ++n) ASSERT_GE(p.ApriArchivio(n), 0) << set << " " << n;
        }
        DefinizioneArchivio s1{2048, {IndiceIsam{{{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 2, 1}, {21, 2, 1}}, false}}};
        ASSERT_EQ(ais_build("/usr/diz4/qs1", s1), 0);
        std::string err;
        ASSERT_EQ(rn::ScriviTabelleAnnuali(std::filesystem::path(REDDITI_DATA_DIR) / "tables", &err), 2) << err;
    }
    void TearDown() override {
        man03::RipristinaVicini();
        RadiceSezioni::TearDown();
    }
    // The RN computation answers the amounts of RN() instead of computing.
    void RNNoto() { man03::Vicini().WCalcolaRedditoComplessivoRN_II = RNFinto; }

    // A State-aid element of the declarant: section "5", its number, the aid code.
    std::string Elemento(int numero, int codice) {
        std::string e(LunghezzaBuffer, ' ');
        EXPECT_EQ(WfnLoadRecordLite("rd4quars", 0, e.data(), LunghezzaBuffer), 0);
        const std::string k = RecordQuadro('A', SezioneAiuti, numero);
        std::memcpy(e.data(), k.data(), 20);
        stint(codice, e.data() + CodiceAiuto);
        return e;
    }
    void Salva(const std::string& e) { Metti("/usr/diz4/qs", e.substr(0, 2048)); }
    // The key bytes of an element, for the form.
    std::string Chiave(int numero) { return RecordQuadro('A', SezioneAiuti, numero).substr(0, 20); }
    MotoreForm& ApriAiuto(int numero) {
        MotoreForm& m = Apri("740_RS5", Chiave(numero));
        EXPECT_EQ(m.LunghezzaRecord(), LunghezzaBuffer);
        return m;
    }
    const char* Area() const { return SA().AreaDatiAltriQuadri; }
    std::string Testo(const char* b, int off, int n) const {
        std::string t(b + off, static_cast<size_t>(n));
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }
};

}  // namespace aiutiprova
