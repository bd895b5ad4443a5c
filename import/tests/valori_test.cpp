// Amount writes of the import: a number written into an amount field stores what the record
// layer's own write of its text stores, the first time and every time after, whatever the
// measures of the field; a number the field refuses is refused every time. An element number of
// a key stores what the suite's own store makes of its text, and is refused where that is. A field
// asked for by name is the one the record's own lookup finds. A text written into a text field
// stores, marks and tells what the field's own write does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "import/errori.h"
#include "import/rapporto.h"
#include "import/routine_interno.h"
#include "kel32/kel32.h"
#include "records/descrittore.h"
#include "records/records.h"

namespace {

struct Caso {
    const char* numero;
    int lunghezza, cifre, decimali;
};

TEST(ScritturaImporti, EveryWriteStoresWhatTheLayerStoresForTheTextAndTheMeasures) {
    // The same texts under different measures, and texts the narrow fields refuse.
    const Caso casi[] = {{"1234.56", 7, 13, 2}, {"1234.56", 7, 13, 0}, {"1234.56", 4, 7, 2}, {"1234.56", 7, 0, 2},
                         {"-12.5", 7, 13, 2},   {"0", 7, 13, 2},       {"12345678", 3, 5, 0}, {"999", 2, 3, 0},
                         {"999", 7, 2, 0},      {"0.005", 7, 13, 2},   {"-0.5", 5, 9, 3}};
    for (int passata = 0; passata < 3; ++passata)
        for (const Caso& c : casi) {
            Record atteso, scritto;
            atteso.Fields().Add("A", TipoImporto, 0, c.lunghezza, c.cifre, c.decimali);
            scritto.Fields().Add("A", TipoImporto, 0, c.lunghezza, c.cifre, c.decimali);
            const bool accettato = atteso.Field("A").SetValue(std::string_view(c.numero));
            bool rifiutato = false;
            try {
                importazione::ScriviNumero(scritto.Field("A"), c.numero);
            } catch (const Errore&) {
                rifiutato = true;
            }
            EXPECT_EQ(rifiutato, !accettato) << c.numero << " " << c.lunghezza << " " << c.cifre << " " << passata;
            EXPECT_EQ(scritto.Field("A").RawValue(), atteso.Field("A").RawValue())
                << c.numero << " " << c.lunghezza << " " << c.cifre << " " << c.decimali << " " << passata;
        }
}

TEST(ScritturaImporti, APlainAmountOfAFileStoresAndTellsWhatItsNumbersTextDoes) {
    // Texts as the files give them, plain (taken directly under the roomy measures {7, 13, 2}) and
    // not: signs, leading and trailing zeros, commas, blanks around, more decimals than the field
    // keeps, too wide for the mask or the field, blank, and other forms.
    struct Testo {
        const char* testo;
        bool diretto;
    };
    const Testo testi[] = {{"0", true},        {"123,05", true},   {"1234.56", true},  {"-12.5", true},
                           {"+7", true},       {"-0", true},       {"007", true},      {"12.50", true},
                           {"  42  ", true},   {"\t3,1\t", true},  {"99999999999", true}, {"0,00", true},
                           {"1234.567", false}, {"0.005", false},  {"", false},        {"   ", false},
                           {"1,2,3", false},   {"1.234,5", false}, {"1 2", false},     {"-", false},
                           {".5", false},      {"12abc", false},   {"999999999999", false},
                           {"1234567890123456789", false}};
    struct Misure {
        int lunghezza, cifre, decimali;
    };
    const Misure misure[] = {{7, 13, 2}, {7, 0, 2}, {7, 11, 2}, {4, 7, 2}, {2, 3, 0},
                             {1, 1, 0},  {9, 17, 7}, {5, 9, 3},  {7, 13, 0}};
    // Today's way for a number of an XML file: its text with "," read as ".", then the layer.
    const auto perTesto = [](::Field& f, const std::string& v) {
        std::string t = v;
        std::replace(t.begin(), t.end(), ',', '.');
        importazione::ScriviNumeroDelFile(f, importazione::TestoNumero(t, false), v);
    };
    const auto diretta = [&](::Field& f, const std::string& v) {
        if (!importazione::ScriviImportoSemplice(f, v)) perTesto(f, v);
    };
    for (const Misure& m : misure)
        for (const Testo& t : testi)
            for (const char* prima : {"", "77"}) {
                Record atteso, scritto;
                int avvisiAttesi = 0, avvisi = 0;
                for (Record* r : {&atteso, &scritto}) {
                    r->Fields().Add("A", TipoImporto, 2, m.lunghezza, m.cifre, m.decimali);
                    r->setBuffer(std::string(2, '#') + std::string(static_cast<size_t>(m.lunghezza), ' '));
                    if (*prima) r->Field("A").SetValue(std::string_view(prima));
                }
                atteso.FieldChange.Collega([&](::Field&) { ++avvisiAttesi; });
                scritto.FieldChange.Collega([&](::Field&) { ++avvisi; });
                const std::string v = t.testo;
                if (m.lunghezza == 7 && m.cifre == 13 && m.decimali == 2 && !*prima) {
                    Record prova;
                    prova.Fields().Add("A", TipoImporto, 0, m.lunghezza, m.cifre, m.decimali);
                    EXPECT_EQ(importazione::ScriviImportoSemplice(prova.Field("A"), v), t.diretto) << v;
                }
                // Twice: the second write finds its bytes there already.
                for (int passata = 0; passata < 2; ++passata) {
                    std::string rifiutoAtteso = "-", rifiuto = "-";
                    for (Record* r : {&atteso, &scritto}) {
                        r->setChanged(false);
                        try {
                            if (r == &atteso) perTesto(r->Field("A"), v);
                            else diretta(r->Field("A"), v);
                        } catch (const importazione::ValoreRifiutato& e) {
                            (r == &atteso ? rifiutoAtteso : rifiuto) = e.Valore() + "|" + e.Motivo();
                        }
                    }
                    const std::string caso = v + " " + std::to_string(m.lunghezza) + "/" + std::to_string(m.cifre) + "/" +
                                             std::to_string(m.decimali) + " " + prima + " " + std::to_string(passata);
                    EXPECT_EQ(scritto.buffer(), atteso.buffer()) << caso;
                    EXPECT_EQ(rifiuto, rifiutoAtteso) << caso;
                    EXPECT_EQ(scritto.Changed(), atteso.Changed()) << caso;
                    EXPECT_EQ(avvisi, avvisiAttesi) << caso;
                    EXPECT_EQ(scritto.State(), atteso.State()) << caso;
                    EXPECT_EQ(scritto.Iserrno(), atteso.Iserrno()) << caso;
                }
            }
}

TEST(ScritturaTesti, EveryTextStoresAndTellsWhatTheFieldsOwnWriteDoes) {
    // Widths around the field writes' small room, texts shorter, as long and longer than the
    // field, blanks and NULs, over blank and written fields, and the field's own bytes again.
    const int larghezze[] = {1, 5, 256, 300};
    const std::string testi[] = {"", "A", "AB ", "XYZWV", "XYZWVU", std::string("A\0B", 3), "   ", std::string(400, 'Q')};
    const std::string prima[] = {"", "ZZZZZ", std::string(300, 'k')};
    for (const int w : larghezze)
        for (const std::string& p : prima)
            for (const std::string& t : testi)
                for (const bool suoi : {false, true}) {
                    Record atteso, scritto;
                    int avvisiAttesi = 0, avvisi = 0;
                    for (Record* r : {&atteso, &scritto}) {
                        r->Fields().Add("T", TipoTesto, 2, w, w, 0);
                        r->setBuffer(std::string(2, '#') + p);
                        r->setChanged(false);
                    }
                    atteso.FieldChange.Collega([&](::Field&) { ++avvisiAttesi; });
                    scritto.FieldChange.Collega([&](::Field&) { ++avvisi; });
                    // The field's own stored bytes, read where they lie, written back over it.
                    const std::string_view da = suoi ? importazione::Grezzo(scritto.Field("T")) : std::string_view(t);
                    const std::string copia(da);
                    atteso.Field("T").SetValue(std::string_view(suoi ? copia : t));
                    importazione::ScriviTesto(scritto.Field("T"), da);
                    EXPECT_EQ(scritto.buffer(), atteso.buffer()) << w << " " << t.size() << " " << p.size() << " " << suoi;
                    EXPECT_EQ(scritto.Changed(), atteso.Changed()) << w << " " << t.size() << " " << p.size() << " " << suoi;
                    EXPECT_EQ(avvisi, avvisiAttesi) << w << " " << t.size() << " " << p.size() << " " << suoi;
                }
}

TEST(NumeriChiave, AnElementNumberStoresWhatTheSuitesStoreMakesOfItsText) {
    // Digits that fit, leading zeros, one digit too many, signs, blanks, decimals and no number.
    const char* testi[] = {"0",  "7",        "9999",      "0012", "12345", "99999999", "123456789", "00000001",
                           "-3", " 42",      "42 ",       "+5",   "1.5",   "",         "x1",        "32767"};
    for (const long larghezza : {importazione::LarghezzaIntero, importazione::LarghezzaLungo})
        for (const char* t : testi) {
            const std::string prima = "ab\x01\x02\x03\x04" "cd";
            std::string atteso = prima, scritto = prima;
            const bool intero = larghezza == importazione::LarghezzaIntero;
            const bool accettato = cfstore(t, atteso.data(), 2, static_cast<int>(larghezza), intero ? TipoIntero : TipoLungo,
                                           intero ? 4 : 8, 0) == 0;
            bool rifiutato = false;
            try {
                importazione::ScriviNumeroChiave(scritto, 2, larghezza, t);
            } catch (const Errore&) {
                rifiutato = true;
            }
            EXPECT_EQ(rifiutato, !accettato) << t << " " << larghezza;
            EXPECT_EQ(scritto, accettato ? atteso : prima) << t << " " << larghezza;
        }
}

TEST(CampiPerNome, EveryRecordGetsTheFieldItsOwnLookupFinds) {
    // The same names at other places in each layout, a layout read anew at every round (it may
    // stand where the one before stood), names asked other than as declared, a field added in
    // code and a name no layout has.
    const char* tracciati[] = {"CAMPO AA 0 0 4 4 0\nCAMPO BB 0 4 4 4 0\nCAMPO CC 0 8 4 4 0\n",
                               "CAMPO CC 0 0 4 4 0\nCAMPO AA 0 4 4 4 0\n",
                               "CAMPO BB 0 0 2 2 0\nCAMPO ZZ 0 2 2 2 0\nCAMPO AA 0 4 8 8 0\nCAMPO CC 0 12 4 4 0\n"};
    const char* nomi[] = {"AA", "BB", "CC", "aa", " CC ", "ZZ", "XX", "QQ"};
    for (int giro = 0; giro < 3; ++giro)
        for (const char* t : tracciati) {
            std::string errore;
            auto d = LeggiDescrittore(
                std::string("DESCRITTORE P\nVERSIONE 1\nARCHIVIO 0 /usr/diz4/p 100\nLAYOUT 0 L 0 100\n") + t, errore);
            ASSERT_TRUE(d) << errore;
            Record r(std::make_shared<const Descrittore>(std::move(*d)), 0);
            if (giro == 1) r.Fields().Add("XX", TipoTesto, 60, 4, 4, 0);
            for (const char* n : nomi) {
                ::Field* atteso = r.Fields().Trova(n);
                if (!atteso) {
                    EXPECT_THROW(importazione::CampoRecord(r, n), Errore) << n << " " << giro;
                    continue;
                }
                EXPECT_EQ(&importazione::CampoRecord(r, n), atteso) << n << " " << t << " " << giro;
            }
        }
}

}  // namespace
