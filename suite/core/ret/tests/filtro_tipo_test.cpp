// A quadro that shares an archive with others by record kind: the dictionary filter "0:<letter>"
// puts its kind in place of "A", for the compiled state as for the form engine's key.
#include <gtest/gtest.h>

#include <string>

#include "dichiarazione_fixture.h"
#include "dizionario_prova.h"
#include "ret/dizionario.h"

namespace {

const char* const Rossi = "RSSMRA80A01H501U";

// The primary key is just the kind byte at 0 and the 16-byte tax code at 1, so two records of one
// declarant differ in key only by their kind.
const char* const DescrittoreTipi = R"(DESCRITTORE TK
VERSIONE 1.0
ARCHIVIO 0 /usr/diz4/tk 128
INDICE 0 0 tkk0 QQTR:0:1:0 QQCOFI:1:16:0
LAYOUT 0 TK 0 128
CAMPO QQTR     0  0  1  1 0
CAMPO QQCOFI   0  1 16 16 0
CAMPO TKTESTO  0 20 10 10 0
)";

// Q_A has no filter and so stands for the default kind "A"; Q_C reads the same archive with "C" at
// offset 0.
const std::string DizionarioTipi = TestaDizionario("TST", "P") + R"([QUADRO Q_A]
Procedura = P
Descrittore = tk
[QUADRO Q_C]
Procedura = P
Descrittore = tk
Filtro = 0:C
)";

class FiltroTipo : public RadiceDemo {
protected:
    void SetUp() override {
        RadiceDemo::SetUp();
        Scrivi("descrittori/tk.x", DescrittoreTipi);
        Scrivi("dizionari/tk.dic", DizionarioTipi);
    }
    // Stores one record for Rossi whose key is `tipo` followed by his tax code, e.g.
    // "CRSSMRA80A01H501U".
    void Aggiungi(char tipo) {
        Pds p;
        ASSERT_TRUE(p.Load("tk")) << p.UltimoErrore();
        ASSERT_GE(p.ApriArchivio(0), 0);
        auto r = p.Record(0);
        r->Clear();
        r->Field("QQTR").SetValue(tipo);
        r->Field("QQCOFI").SetValue(Rossi);
        ASSERT_EQ(r->Save(1), 0);
    }
};

TEST_F(FiltroTipo, LaLetteraDelTipoSiLeggeSoloSullOffsetZeroEDiUnCarattere) {
    std::string err;
    const std::string base = "[DIZIONARIO]\nChiave = 1\n[PROCEDURA P]\n[QUADRO Q]\nProcedura = P\nFiltro = ";
    auto d = suite::LeggiDizionario(base + "0:C 17:1\n", err);
    ASSERT_TRUE(d) << err;
    ASSERT_EQ(d->Quadro("Q")->filtro.size(), 2u);
    EXPECT_EQ(d->Quadro("Q")->filtro[0].offset, 0);
    EXPECT_EQ(d->Quadro("Q")->filtro[0].testo, "C");
    // A second letter would fall on offset 1, where the tax code starts, so the whole dictionary
    // is refused, with an error that speaks of the offset.
    EXPECT_FALSE(suite::LeggiDizionario(base + "0:CD\n", err));
    EXPECT_NE(err.find("offset del filtro non valido"), std::string::npos);
}

TEST_F(FiltroTipo, IlCompilatoSegueIRecordDelSuoTipo) {
    // With only a "C" record stored, Q_A must stay not compiled although the archive already holds
    // a record of this declarant.
    Aggiungi('C');
    Dichiarazione d;
    d.NomeFile("tk.dic");
    ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_FALSE(d.Quadro("Q_A")->Stato().Compilato());
    EXPECT_TRUE(d.Quadro("Q_C")->Stato().Compilato());
    Aggiungi('A');
    // The declarant is opened again so that the states are derived with the "A" record now stored.
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_TRUE(d.Quadro("Q_A")->Stato().Compilato());
}

}  // namespace
