#pragma once
// The RU engine fixture (sezioni_fixture.h) with what the carry, the grid and the cross-checks
// need: stored section-I elements with their linked records, RU3 rows, reading an element back,
// and a stand-in of the hidden section-I panel that records its DisattivazioneSezI calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/oggetto.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/scrittura_ru.h"
#include "panels/credits/statoru.h"
#include "panels/credits/tests/sezioni_fixture.h"

// The hidden section-I panel as the RU routines see it: one member, called by name.
class Sezione1Finta : public Oggetto {
public:
    struct Chiamata {
        std::string nuovo, prima, quadro;
        Dichiarazione* dichiarazione = nullptr;
    };
    Sezione1Finta() {
        RegistraMetodo("DisattivazioneSezI", [this](Argomenti& a) {
            auto d = a.at(2).RiferimentoCome<OggettoDichiarazioneRU>();
            chiamate.push_back({a.at(0).Testo(), a.at(1).Testo(), a.at(3).Testo(),
                                d ? d->oDichiarazione : nullptr});
            return Variante();
        });
    }
    std::vector<Chiamata> chiamate;
};

// Two record images are the same; otherwise the first byte where they part.
inline ::testing::AssertionResult StessoBuffer(const std::string& a, const std::string& b) {
    if (a == b) return ::testing::AssertionSuccess();
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return ::testing::AssertionFailure() << "lunghezze " << a.size() << " e " << b.size()
                                         << ", primo byte diverso a " << i;
}

class RiportoRU : public MotoreRU {
protected:
    void SetUp() override {
        MotoreRU::SetUp();
        sezione1_ = std::make_shared<Sezione1Finta>();
    }
    void TearDown() override {
        sezione1_.reset();
        MotoreRU::TearDown();
    }
    // The model's return with the hidden section-I panel in place.
    Dichiarazione* Apri760(const std::string& chiave = "760", const std::string& tipo = "C") {
        Dichiarazione* d = Modello(chiave, tipo);
        oSezione1RU = sezione1_;
        return d;
    }

    // Stores an element as its panel saves it: keys of the linked records, then the element and
    // its linked records.
    void SalvaElemento(Record& e) {
        sbImpostaChiaviCollegateRU(e);
        Salva(e);
        ASSERT_TRUE(sbRecordCollegatiRU(e, *pds_, -1));
    }
    // The stored element of the module, with its linked records.
    std::shared_ptr<Record> Letto(int modulo) {
        auto r = ChiaveRU(*pds_, LayoutSezione1RU, CodiceFiscale, "1", modulo);
        r->fdArchivio(pds_->Handle(ArchivioRicercaRU));
        EXPECT_EQ(r->Leggi(false), 0) << "elemento " << modulo;
        sbRecordCollegatiRU(*r, *pds_, 0);
        return r;
    }
    struct Riga {
        const char* sezione;
        int modulo;
        const char* codice;
        const char* tributo;
        int anno;
        double importo;
        const char* impresaFamiliare = "";
        const char* natura = "";
        const char* spunta = nullptr;  // a flag field set to "X" (RU3FLANNO1 ...)
    };
    void Riga3(const Riga& g) {
        auto r = ChiaveRU(*pds_, LayoutRighe3RU, CodiceFiscale, g.sezione, g.modulo);
        r->Field("RU3CODCRED").SetValue(g.codice);
        r->Field("RU3CODTRIBUTO").SetValue(g.tributo);
        r->Field("RU3ANNORIF").SetValue(g.anno);
        r->Field("RU3IMPRICEVUTO").SetValue(g.importo);
        r->Field("RU3FLIMPCON").SetValue(g.impresaFamiliare);
        r->Field("RU3NATCES").SetValue(g.natura);
        if (g.spunta) r->Field(g.spunta).SetValue("X");
        Salva(*r);
    }

    std::shared_ptr<Sezione1Finta> sezione1_;
};
