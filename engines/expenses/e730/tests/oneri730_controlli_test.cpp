// The property-limit checks the 730 build exports: the record letter chooses the check, and the
// answer is the check's own, never the limit buffer handed in.
#include "oneri730_fixture.h"

#include "services/kelmessaggi.h"

namespace {

class ControlliE : public QuadroEAperto {
protected:
    static std::string RigoN(int numero, int anno, int tipologia, int immobile, const char* spesa) {
        std::string r = Record('N', numero, 2048);
        stint(anno, r.data() + 153);
        stint(tipologia, r.data() + 157);
        stint(immobile, r.data() + 312);
        Importo730(r.data(), 356, spesa);
        return r;
    }
    static std::string RigoK(int numero, int codice, int anno, int immobile, const char* ammessa) {
        std::string k = Record('k', numero, 2048);
        stint(codice, k.data() + 22);
        stint(anno, k.data() + 24);
        for (int o : {118, 120, 122, 124}) stint(0, k.data() + o);
        stint(immobile, k.data() + 118);
        Importo730(k.data(), 27, ammessa);
        Importo730(k.data(), 34, ammessa);
        k[2046] = ' ';
        k[2047] = ' ';
        return k;
    }
    void Scrivi(const std::string& r) { ASSERT_EQ(isamwa(HQ(), const_cast<char*>(r.data())), 0) << get_iserrno(); }
};

// Two class-4 rows of 60000 on one property: 120000 above the class ceiling of 96000, within the
// 144000 of the property; another property or a year before 2012 is not held against it.
TEST_F(ControlliE, RigoEdiliziaControllaLImmobile) {
    Scrivi(RigoN(1, 2022, 0, 1, "60000"));
    Scrivi(RigoN(2, 2011, 0, 3, "96000"));
    struct Caso {
        const char* nome;
        int anno, immobile;
        int esito;
        const char* limite;
    };
    const Caso casi[] = {
        {"stesso immobile oltre la classe", 2022, 1, 2, "144000.00"},
        {"altro immobile", 2022, 2, 0, "144000.00"},
        {"anno 2011", 2011, 3, 0, "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string r = RigoN(9, c.anno, 0, c.immobile, "60000");
        char limite[7];
        std::memset(limite, 0x7f, sizeof limite);
        EXPECT_EQ(e730::WFnControlli_Oneri(r.data(), HQ(), limite, 0), c.esito);
        EXPECT_EQ(Testo730(limite, 0), c.limite);
    }
}

// Codes 4 and 13 on one property share the code-13 limit of 60000; the flag asks for the message.
TEST_F(ControlliE, RigoRisparmioEnergeticoControllaLaCoppia) {
    Scrivi(RigoK(1, 13, 2019, 1, "40000"));
    Scrivi(RigoK(2, 4, 2019, 2, "20000"));
    std::string riga = RigoK(3, 4, 2019, 1, "30000");
    char limite[7];
    cfinit(limite, 0, 7, 5);
    EXPECT_EQ(e730::WFnControlli_Oneri(riga.data(), HQ(), limite, 0), -1);
    EXPECT_EQ(Testo730(limite, 0), "60000.00");
    EXPECT_TRUE(suite::VociLog().empty());
    EXPECT_EQ(e730::WFnControlli_Oneri(riga.data(), HQ(), limite, 1), -1);
    ASSERT_EQ(suite::VociLog().size(), 1u);
    EXPECT_EQ(suite::VociLog()[0].testo,
              "L'ammontare delle spese relative agli interventi di tipologia \"4\" e di tipologia \"13\" riferite allo "
              "stesso immobile, per le spese sostenute dal 01 gennaio 2018 al 31 dicembre 2022, non possono essere "
              "maggiori di 60.000 euro. Controllare i dati immessi");
    // On another property only: 1. Before 2018: the check does not apply.
    std::string altrove = RigoK(4, 4, 2019, 3, "1000");
    EXPECT_EQ(e730::WFnControlli_Oneri(altrove.data(), HQ(), limite, 0), 1);
    std::string vecchio = RigoK(5, 12, 2017, 1, "1000");
    EXPECT_EQ(e730::WFnControlli_Oneri(vecchio.data(), HQ(), limite, 0), 100);
}

// Any other letter runs no check and answers its third argument as passed.
TEST_F(ControlliE, AltraLetteraNessunControllo) {
    std::string r = Record('%', 1, 2048);
    EXPECT_EQ(e730::WFnControlli_Oneri(r.data(), HQ(), nullptr, 1), 0);
    EXPECT_TRUE(suite::VociLog().empty());
}

// The last admitted year of an energy-saving row is the 730's own 2022.
TEST_F(ControlliE, TipologiaSetteDel2023Rifiutata) {
    std::string k = RigoK(1, 7, 2023, 0, "1000");
    e730::sbControlliRigaRispEnerg(k.data());
    bool trovato = false;
    for (const auto& v : suite::VociLog())
        trovato = trovato || v.testo ==
                                 "La tipologia di spesa contraddistinta dal codice 7 può essere indicata solo se la "
                                 "stessa è stata sostenuta dal 01 gennaio 2016 al 31 dicembre 2022. Controllare i dati "
                                 "immessi";
    EXPECT_TRUE(trovato);
}

// The document data of a building-works row are asked for only for the expenses of 2022.
TEST_F(ControlliE, DatiDocumentoDelRigoEdiliziaSoloPerIl2022) {
    const std::string promemoria =
        "Ai fini della compilazione automatica del quadro 730/2 si ricorda che è necessaria la compilazione del campo "
        "\"Data documento\" e di almeno un campo tra: \"Descrizione documento\" e \"Denominazione/Rif doc.\".";
    for (int anno : {2021, 2022}) {
        SCOPED_TRACE(anno);
        KelLog_Init();
        std::string n = RigoN(1, anno, 0, 0, "0");
        Importo730(n.data(), 62, "500");
        stlong(0, n.data() + 228);
        e730::sbPromemoriaDocumenti730(n.data());
        const auto log = suite::VociLog();
        if (anno == 2021) {
            EXPECT_TRUE(log.empty());
        } else {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0].testo, promemoria);
        }
    }
}

}  // namespace
