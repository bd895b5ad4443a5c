// The property rows of section III B on a temporary data root: the order number held by another
// row, the kinds of building-works records, the municipality, office and province lookups, the
// "Condominio" question and the completion of a record read from the archive.
#include "engines/expenses/tabelle_demo_oneri.h"
#include "oneri_calcoli_fixture.h"
#include "ret/comuni_demo.h"

namespace {

class Immobili : public CalcoliOneri {
protected:
    void SetUp() override {
        CalcoliOneri::SetUp();
        std::string err;
        ASSERT_GT(suite::PosaComuniDemo(radice_ / "dati", &err), 0) << err;
        ASSERT_GT(oneri740::PosaTabellaUfficiDemo(radice_ / "dati", &err), 0) << err;
        Pds province;
        ASSERT_TRUE(province.Load("redprovince")) << province.UltimoErrore();
        const int h = province.ApriArchivio(0);
        ASSERT_GE(h, 0);
        for (auto [sigla, nome] : {std::pair{"RM", "ROMA"}, std::pair{"MI", "MILANO"}}) {
            std::string r(256, ' ');
            std::memcpy(r.data(), sigla, 2);
            std::memcpy(r.data() + 2, nome, std::strlen(nome));
            Scrivi(h, r);
        }
        messaggi_->Pulisci();
    }
    // A property row of kind 's' or 't' with its order number.
    static std::string Riga(char tipo, int numero, int ordine) {
        std::string r = Prospetto(tipo, numero);
        stint(ordine, r.data() + 22);
        return r;
    }
    static void Metti(std::string& r, int off, const char* t) { std::memcpy(r.data() + off, t, std::strlen(t)); }
    static std::string Campo(const std::string& r, int off, int n) { return r.substr(static_cast<size_t>(off), static_cast<size_t>(n)); }
    static std::string Pad(const char* t, int n) {
        std::string s(t);
        s.resize(static_cast<size_t>(n), ' ');
        return s;
    }
    static constexpr const char* kDomanda =
        "Selezionando la casella \"Condominio\", il contribuente\ndichiara di aver già inviato la comunicazione di "
        "inizio\nlavori al \"Centro operativo di Pescara\", pertanto gli\naltri dati presenti nel rigo non devono "
        "essere indicati\ne verranno cancellati.\nSi vuole proseguire?";
};

TEST_F(Immobili, NumeroOrdineGiaUsato) {
    Scrivi(HQ(), Riga('s', 1, 7));
    Scrivi(HQ(), Riga('s', 2, 9));
    // The only record holding order 7 is the row itself: nobody else uses it.
    std::string r = Riga('s', 1, 7);
    EXPECT_EQ(FnNumOrdineImmobileW32(r.data(), 1), 0);
    EXPECT_EQ(FnNumOrdineImmobileW32(r.data(), 0), 1);
    // A new row with order 9 meets record 2.
    std::string nuova = Riga('s', 3, 9);
    EXPECT_EQ(FnNumOrdineImmobileW32(nuova.data(), 1), 2);
    // Another kind does not count.
    std::string t = Riga('t', 1, 9);
    EXPECT_EQ(FnNumOrdineImmobileW32(t.data(), 1), 0);
}

TEST_F(Immobili, TipiEdiliziaPresenti) {
    std::string m = Principale();
    EXPECT_EQ(oneri740::fnContaTipiEdilizia(m.data()), 0);
    Scrivi(HQ(), Record('w', 1, 2048));
    Scrivi(HQ(), Record('w', 2, 2048));
    Scrivi(HQ(), Record('?', 1, 2048));
    Scrivi(HQ(), Record('N', 1, 2048));  // not one of the related kinds
    EXPECT_EQ(oneri740::fnContaTipiEdilizia(m.data()), 2);
}

TEST_F(Immobili, DatiDelComune) {
    std::string r = Riga('s', 1, 1);
    // Five characters: the first four are the cadastral code of Rome.
    Metti(r, 25, "H501X");
    oneri740::sbDatiComune(r.data());
    EXPECT_EQ(Campo(r, 2048, 40), Pad("ROMA", 40));
    EXPECT_EQ(Campo(r, 2088, 2), "RM");
    EXPECT_EQ(Campo(r, 2090, 5), "00100");
    // A code the table does not hold leaves the names as they were.
    Metti(r, 25, "Z999 ");
    oneri740::sbDatiComune(r.data());
    EXPECT_EQ(Campo(r, 2048, 40), Pad("ROMA", 40));
    EXPECT_EQ(Campo(r, 2090, 5), "00100");
    // An empty code clears them.
    Metti(r, 25, "     ");
    oneri740::sbDatiComune(r.data());
    EXPECT_EQ(Campo(r, 2048, 40), Pad("", 40));
    EXPECT_EQ(Campo(r, 2088, 2), "  ");
    EXPECT_EQ(Campo(r, 2090, 5), "     ");
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(Immobili, UfficioEProvinciaDelConduttore) {
    struct Caso {
        const char* nome;
        const char* ufficio;
        const char* provincia;
        int campo;
        int esito;
        const char* descrizione;  // at 2048
        const char* nomeProvincia;
        bool avviso;
    };
    const Caso casi[] = {
        {"ufficio noto", "DRM ", "  ", 63, 0, "UFFICIO TERRITORIALE ROMA", "", false},
        {"ufficio ignoto, nessun messaggio", "QQQ ", "  ", 63, -1, "", "", false},
        {"ufficio vuoto", "    ", "  ", 63, 0, "", "", false},
        {"provincia nota", "    ", "MI", 91, 0, "", "MILANO", false},
        {"provincia ignota digitata", "    ", "ZZ", 91, 0, "", "", true},
        {"provincia ignota alla scelta del tipo", "    ", "ZZ", -1, 0, "", "", false},
        {"scelta del tipo: entrambi", "DMI ", "RM", -1, 0, "UFFICIO TERRITORIALE MILANO", "ROMA", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        messaggi_->Pulisci();
        std::string r = Riga('t', 1, 1);
        Metti(r, 63, c.ufficio);
        Metti(r, 91, c.provincia);
        EXPECT_EQ(fnDopoCaseW32(r.data(), 0, c.campo, 70), c.esito);
        if (c.campo == 63 || c.campo == -1) {
            EXPECT_EQ(Campo(r, 2048, 30), Pad(c.descrizione, 30));
        }
        if (c.campo == 91 || c.campo == -1) {
            EXPECT_EQ(Campo(r, 2078, 40), Pad(c.nomeProvincia, 40));
        }
        if (c.avviso) {
            ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
            EXPECT_EQ(messaggi_->Mostrati()[0].testo, "La provincia indicata non è presente in tabella.\nControllare i dati immessi.");
            EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
        } else {
            EXPECT_TRUE(messaggi_->Testi().empty());
        }
    }
}

// The province table is let go on every path: it can be removed once the lookups are done.
TEST_F(Immobili, TabellaProvinceChiusa) {
    std::string r = Riga('t', 1, 1);
    Metti(r, 91, "RM");
    EXPECT_EQ(oneri740::fnDescrizioneProvincia(r.data(), 91), 1);
    Metti(r, 91, "ZZ");
    EXPECT_EQ(oneri740::fnDescrizioneProvincia(r.data(), 91), 0);
    EXPECT_EQ(isam::Elimina("/usr/base/province"), 0) << get_iserrno();
    // Missing now: the error box, nothing found, the name cleared.
    Metti(r, 91, "RM");
    std::memset(r.data() + 2078, 'x', 40);
    EXPECT_EQ(oneri740::fnDescrizioneProvincia(r.data(), 91), 0);
    EXPECT_EQ(Campo(r, 2078, 40), Pad("", 40));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_NE(messaggi_->Testi()[0].find("Errore in apertura archivio province"), std::string::npos);
}

TEST_F(Immobili, CondominioDellImmobile) {
    // With the sheet filled: the question; "No" resets the box and keeps the data.
    std::string r = Riga('s', 1, 1);
    r[24] = 'X';
    Metti(r, 25, "H501 ");
    Metti(r, 36, "0012");
    messaggi_->Accoda(suite::vbNo);
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 24, 100), 0);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, kDomanda);
    EXPECT_EQ(messaggi_->Mostrati()[0].pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(r[24], ' ');
    EXPECT_EQ(Campo(r, 36, 4), "0012");
    // "Yes" clears the cadastral data and the names.
    r[24] = 'X';
    std::memcpy(r.data() + 2048, "ROMA", 4);
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 24, 100), 0);
    EXPECT_EQ(r[24], 'X');
    EXPECT_EQ(Campo(r, 25, 5), "     ");
    EXPECT_EQ(Campo(r, 36, 4), "    ");
    EXPECT_EQ(Campo(r, 2048, 40), Pad("", 40));
    // The box alone: nothing asked, nothing cleared.
    std::string solo = Riga('s', 2, 2);
    solo[24] = 'X';
    messaggi_->Pulisci();
    EXPECT_EQ(fnDopoCaseW32(solo.data(), 0, 24, 100), 0);
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_EQ(solo[24], 'X');
}

TEST_F(Immobili, CondominioDelConduttore) {
    std::string r = Riga('t', 1, 1);
    r[24] = 'X';
    Metti(r, 63, "DRM ");
    Metti(r, 93, "CONTRATTO01");
    std::memcpy(r.data() + 2048, "UFFICIO", 7);
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 24, 70), 0);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, kDomanda);
    EXPECT_EQ(Campo(r, 63, 4), "    ");
    EXPECT_EQ(Campo(r, 93, 17), Pad("", 17));
    EXPECT_EQ(Campo(r, 2048, 30), Pad("", 30));
    // Without other data of the tenant nothing is asked.
    std::string vuota = Riga('t', 2, 2);
    vuota[24] = 'X';
    messaggi_->Pulisci();
    EXPECT_EQ(fnDopoCaseW32(vuota.data(), 0, 24, 70), 0);
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// The completion of a record read from the archive fills what the lookups fill.
TEST_F(Immobili, CompletamentoDelRecordLetto) {
    std::string s = Riga('s', 1, 1);
    Metti(s, 25, "F205 ");
    sbLeggiFillerW32(s.data());
    EXPECT_EQ(Campo(s, 2048, 40), Pad("MILANO", 40));
    std::string t = Riga('t', 1, 1);
    Metti(t, 63, "DTO ");
    Metti(t, 91, "ZZ");
    sbLeggiFillerW32(t.data());
    EXPECT_EQ(Campo(t, 2048, 30), Pad("UFFICIO TERRITORIALE TORINO", 30));
    EXPECT_EQ(Campo(t, 2078, 40), Pad("", 40));
    EXPECT_TRUE(messaggi_->Testi().empty());  // no warning from the filler
}

}  // namespace
