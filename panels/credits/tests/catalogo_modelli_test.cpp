/*
 * Builds the complete credit catalogue of each return model and compares it with known counts,
 * sections, flags, years and F24-use rows. Costruisci opens a return, sets the reference year and
 * fills the two global collections; Righe then picks out the F24 rows of one code. The expected
 * years hold for the reference year passed in, 2023 unless a test says otherwise. Two tests also
 * bring in outside data, a tax-code table and a list of payments, and set it up before the build.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panels/common/redditi.h"
#include "panels/common/tests/ritorno_fixture.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/tabelle_cotribu.h"
#include "ret/childapp.h"

namespace {

class CatalogoModelli : public RitornoProva {
protected:
    // GoogleTest calls only the most derived TearDown, so the base fixture's one has to be called
    // by hand.
    void TearDown() override {
        sbRilasciaStatoRU();
        RitornoProva::TearDown();
    }
    // Opens the return of the model, sets the reference year and builds the catalogue.
    void Costruisci(const std::string& chiave, const std::string& tipo, int anno = 2023) {
        Dichiarazione* d = Apri(chiave, tipo);
        // Must be set before the build, which derives years and slot counts from it: "C4" has 4
        // slots for 2023 and 5 for 2024.
        nAnnoRiferimentoRU = anno;
        ChildApp child;
        sbInizializzaCatalogoCrediti(d, &child);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(oCatalogoCrediti);
        ASSERT_TRUE(oUtilizziF24);
    }
    // The provider rows of a code.
    std::vector<cUtilizziF24::Riga> Righe(const std::string& codice) {
        std::vector<cUtilizziF24::Riga> r;
        for (const auto& u : oUtilizziF24->Righe())
            if (u->nOrdine == fnOrdineCodiceCredito(codice)) r.push_back(u);
        return r;
    }
};

struct Modello {
    const char* chiave;
    const char* tipo;
    // Model number as fnIndiceModello returns it; "760" gives 2 or 3 depending on the subject
    // type.
    short kind;
    int righe;
};
const Modello Modelli[] = {{"740", "", 0, 185}, {"750", "", 1, 196}, {"760", "C", 2, 204}, {"760", "E", 3, 206}};

TEST_F(CatalogoModelli, NumeroDiCodiciEChiaviDiOrdineUniche) {
    for (const auto& m : Modelli) {
        Costruisci(m.chiave, m.tipo);
        ASSERT_EQ(fnIndiceModello(dich_.get()), m.kind);
        EXPECT_EQ(oCatalogoCrediti->Count(), m.righe) << m.chiave << m.tipo;
        std::set<long> ordini;
        for (const auto& r : *oCatalogoCrediti) {
            // insert reports false for a key already present, so two codes with the same order key
            // fail here. Righe relies on this, as it would otherwise mix their rows.
            EXPECT_TRUE(ordini.insert(fnOrdineCodiceCredito(r->sCodiceCredito)).second) << r->sCodiceCredito;
            EXPECT_TRUE(oCatalogoCrediti->Exist(fnChiaveCodiceCredito(r->sCodiceCredito)));
        }
        // Table order: first "01", then "02"; the letter codes end with "S1".
        EXPECT_EQ(oCatalogoCrediti->NewEnum().front()->sCodiceCredito, "01");
        EXPECT_EQ(oCatalogoCrediti->NewEnum().back()->sCodiceCredito, m.kind == 0 ? "R3" : "S1");
    }
}

// Code, model kind, present, section, nCodiceTributo, F24-use rows, tax code of the first row.
struct Riga {
    const char* codice;
    short kind;
    bool presente;
    int sezione;
    // Either a tax code, such as 6737, or a small number for credits with several codes, such as
    // 12 for "03".
    int tributo;
    // Often two rows per slot, within and after the period: 12 slots of "03" give 24. It is no
    // fixed rule: "99" has 16 and 28 in model 2, and section 6 rows have none.
    int righeF24;
    const char* primoTributo;
};
const Riga Casi[] = {
    {"01", 0, true, 1, 6737, 2, "6737"},
    {"03", 1, true, 1, 12, 24, "6732"},
    {"06", 0, true, 6, 6767, 0, ""},
    {"06", 2, true, 1, 6767, 1, "6767"},
    {"30", 0, true, 1, 4, 8, "6735"},
    {"30", 1, false, 0, 0, 0, ""},
    {"76", 2, true, 3, 2, 4, "6821"},
    {"76", 3, true, 6, 2, 0, ""},
    {"99", 0, true, 5, 14, 24, "6606"},
    {"99", 2, true, 5, 16, 28, "6606"},
    {"99", 3, true, 5, 10, 16, "6606"},
    {"L3", 2, true, 1, 6, 2, "6935"},
    {"2L", 0, true, 1, 6, 2, "6936"},
    {"C4", 3, true, 1, 4, 8, "6869"},
    {"H3", 1, true, 1, 4, 8, "6916"},
    {"H2", 1, true, 6, 0, 0, ""},
    {"H2", 2, false, 0, 0, 0, ""},
    {"52", 2, true, 6, 0, 0, ""},
    {"52", 3, false, 0, 0, 0, ""},
    {"N4", 3, true, 1, 6988, 2, "6988"},
    {"N4", 2, false, 0, 0, 0, ""},
    {"F4", 2, false, 0, 0, 0, ""},
    {"F4", 3, true, 1, 6893, 2, "6893"},
    {"20", 2, true, 1, 6709, 2, "6709"},
    {"20", 3, true, 6, 6709, 0, ""},
    {"M5", 0, true, 1, 6981, 0, ""},
    {"23", 1, true, 2, 6740, 2, "6740"},
    {"IV", 2, true, 4, 0, 0, ""},
    {"XX", 2, true, 6, 0, 0, ""},
};

TEST_F(CatalogoModelli, CodiciPerModello) {
    for (const auto& m : Modelli) {
        Costruisci(m.chiave, m.tipo);
        for (const auto& r : Casi) {
            if (r.kind != m.kind) continue;
            SCOPED_TRACE(std::string(r.codice) + " kind " + std::to_string(r.kind));
            auto c = oCatalogoCrediti->Item(fnChiaveCodiceCredito(r.codice));
            // Absence is checked as well: "30" must be missing from the 750 catalogue, and a
            // missing code must have no F24 rows either.
            ASSERT_EQ(c != nullptr, r.presente);
            auto u = Righe(r.codice);
            if (!c) {
                EXPECT_TRUE(u.empty());
                continue;
            }
            EXPECT_EQ(c->nSezione, r.sezione);
            EXPECT_EQ(c->nCodiceTributo, r.tributo);
            EXPECT_EQ(static_cast<int>(u.size()), r.righeF24);
            // front() on an empty vector is undefined, and several listed codes have no rows.
            if (!u.empty()) {
                EXPECT_EQ(u.front()->sCodiceTributo, r.primoTributo);
            }
        }
    }
}

// A plain code has two rows. The first covers the opening residual and payments made in 2023, the
// second the closing residual and payments made in 2024 and 2025.
TEST_F(CatalogoModelli, RigheF24DelCodice01) {
    Costruisci("740", "");
    auto u = Righe("01");
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0]->nIndice, 1);
    EXPECT_EQ(u[0]->sCampiResiduo, "RU1RESPREC");
    EXPECT_EQ(u[0]->sCampiUtilizzo, "RU1UTIOLD");
    EXPECT_EQ(u[0]->nAnnoPagamentoDa, 2023);
    EXPECT_EQ(u[0]->nAnnoPagamentoA, 2023);
    EXPECT_EQ(u[0]->nAnnoRiferimentoDa, 2022);
    EXPECT_EQ(u[0]->nAnnoRiferimentoA, 2023);
    EXPECT_EQ(u[0]->sTipo, "SF");
    EXPECT_EQ(u[0]->sDescrizione, "RU6 Cod. 01 2023");
    EXPECT_FALSE(u[0]->nUlteriore.has_value());
    EXPECT_EQ(u[1]->nIndice, 2);
    EXPECT_EQ(u[1]->sCampiResiduo, "RU1RESSUCC");
    EXPECT_EQ(u[1]->sCampiUtilizzo, "RU1UTINEW");
    EXPECT_EQ(u[1]->nAnnoPagamentoDa, 2024);
    EXPECT_EQ(u[1]->nAnnoPagamentoA, 2025);
    EXPECT_EQ(u[1]->nAnnoRiferimentoDa, 2022);  // 6737 not flagged in the table
    EXPECT_EQ(u[1]->nAnnoRiferimentoA, 2024);
    EXPECT_EQ(u[1]->nUlteriore, 4);
    EXPECT_EQ(u[1]->sDescrizione, "RU6 Cod. 01 2024");
}

TEST_F(CatalogoModelli, TributoMarcatoSpostaLAnnoDiRiferimento) {
    std::string err;
    // The table has to be written and opened before Costruisci, because the reference years are
    // fixed while the rows are built. With 'S' for 6737 the second row starts at 2023 instead of
    // 2022.
    ASSERT_EQ(PosaTabellaCotribu(radice_, {{6737, "Prova", 'S'}}, &err), 1) << err;
    oFileCotribu = std::make_shared<FileIsam>();
    ASSERT_TRUE(oFileCotribu->Open("/usr/base/cotribu", 1, 1));
    Costruisci("740", "");
    auto u = Righe("01");
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[1]->nAnnoRiferimentoDa, 2023);
    EXPECT_EQ(u[1]->nAnnoRiferimentoA, 2024);
}

TEST_F(CatalogoModelli, ColonneAnnualiETributiFissi) {
    Costruisci("760", "C");
    auto u = Righe("C4");
    ASSERT_EQ(u.size(), 8u);
    for (int i = 1; i <= 4; ++i) {
        // The rows alternate within and after the period, and the vector counts from 0. For i = 3
        // the first of the pair is u[4], with index 5 and reference year 2022.
        const auto& dentro = u[2 * (i - 1)];
        EXPECT_EQ(dentro->nIndice, 2 * i - 1);
        EXPECT_EQ(dentro->sCodiceTributo, "6869");
        EXPECT_EQ(dentro->nAnnoRiferimentoDa, 2019 + i);
        EXPECT_EQ(dentro->nAnnoRiferimentoA, 2019 + i);
        EXPECT_EQ(u[2 * i - 1]->sCampiResiduo, "RU1RESSUCCP" + std::to_string(i));
    }
    EXPECT_EQ(u[0]->sCampiResiduo, "RU1RESPRECP1");
    // The fourth slot has no opening residual: it draws on the received and the granted amount,
    // two fields joined by "|".
    EXPECT_EQ(u[6]->sCampiResiduo, "RU1TUIRP4|RU1CREDSPETTP4");
    auto c = oCatalogoCrediti->Item(fnChiaveCodiceCredito("C4"));
    // Each flag is 0 or 1, so a sum of 5 means that all five are set.
    EXPECT_EQ(c->nfConcessoDiCui2 + c->nfConcessoDiCuiB2 + c->nfConcessoDiCuiC2 + c->nfConcessoDiCuiD2 +
                  c->nfConcessoDiCuiE2, 5);

    auto s3 = Righe("76");
    ASSERT_EQ(s3.size(), 4u);
    EXPECT_EQ(s3[0]->sCampiResiduo, "RU3RESPREC1");
    EXPECT_EQ(s3[2]->sCampiUtilizzo, "RU3UTIOLD2");
    EXPECT_EQ(s3[0]->sDescrizione, "RU34 Cod. 76 2023");

    auto s2 = Righe("23");
    ASSERT_EQ(s2.size(), 2u);
    // Section II has one pair of rows for both of its columns, whose field names are joined;
    // section III above has a pair for each column.
    EXPECT_EQ(s2[0]->sCampiResiduo, "RU2RESPREC1|RU2RESPREC2");
    EXPECT_EQ(s2[1]->sCampiUtilizzo, "RU2UTINEW1|RU2UTINEW2");

    auto s5 = Righe("99");
    ASSERT_EQ(s5.size(), 28u);
    EXPECT_EQ(s5.back()->sCodiceTributo, "6799");
    EXPECT_EQ(s5[0]->sCampiResiduo, "RU5RESPRECP1");
    EXPECT_EQ(s5[0]->sDescrizione, "RU404 Cod. 99 2023");

    EXPECT_EQ(Righe("06").front()->sTipo, "CR");
    auto l1 = Righe("L1");
    ASSERT_FALSE(l1.empty());
    EXPECT_EQ(l1[0]->nAnnoRiferimentoDa, 2020);
    EXPECT_EQ(l1[1]->nAnnoRiferimentoA, 2023);
}

// The same unpacking as for hand-made rows, now on the real tables. A code may differ by model:
// "80" sets c2, c2l and d2 in the 760 return but only c2 in the 740.
TEST_F(CatalogoModelli, DiCuiColonnaDueImpaccata) {
    struct Caso {
        const char* codice;
        const char* chiave;
        const char* tipo;
        int c2, b2, c2l, d2, e2;
    } casi[] = {{"E5", "740", "", 0, 1, 1, 1, 1}, {"E3", "740", "", 0, 1, 1, 0, 0},
                {"R3", "750", "", 1, 1, 0, 0, 0}, {"80", "760", "C", 1, 0, 1, 1, 0},
                {"80", "740", "", 1, 0, 0, 0, 0}};
    for (const auto& c : casi) {
        Costruisci(c.chiave, c.tipo);
        auto r = oCatalogoCrediti->Item(fnChiaveCodiceCredito(c.codice));
        ASSERT_TRUE(r) << c.codice;
        EXPECT_EQ(r->nfConcessoDiCui2, c.c2) << c.codice << c.chiave;
        EXPECT_EQ(r->nfConcessoDiCuiB2, c.b2) << c.codice << c.chiave;
        EXPECT_EQ(r->nfConcessoDiCuiC2, c.c2l) << c.codice << c.chiave;
        EXPECT_EQ(r->nfConcessoDiCuiD2, c.d2) << c.codice << c.chiave;
        EXPECT_EQ(r->nfConcessoDiCuiE2, c.e2) << c.codice << c.chiave;
    }
}

TEST_F(CatalogoModelli, ValoriCheSeguonoLAnnoEDifferenzePerModello) {
    // A build for 2024 shows which values move with the reference year, such as both years of
    // "M2".
    Costruisci("760", "E", 2024);
    auto c4 = oCatalogoCrediti->Item(fnChiaveCodiceCredito("C4"));
    EXPECT_EQ(c4->nCodiceTributo, 5);
    auto m2 = oCatalogoCrediti->Item(fnChiaveCodiceCredito("M2"));
    EXPECT_EQ(m2->nAnnoInizio, 2024);
    EXPECT_EQ(m2->nAnnoFine, 2024);
    auto v20 = oCatalogoCrediti->Item(fnChiaveCodiceCredito("20"));
    // In this type of 760 return the flag of "20" is 0; the build for type "C" below expects 1.
    EXPECT_EQ(v20->nfCeduto1, 0);
    auto c8 = oCatalogoCrediti->Item(fnChiaveCodiceCredito("C8"));
    EXPECT_EQ(c8->nAnnoInizioEccedenza, 2018);
    EXPECT_EQ(c8->nAnnoFineEccedenza, 2018);
    EXPECT_EQ(c8->nAnnoInizioRateizzazione, 2023);
    EXPECT_EQ(c8->nAnnoFineRateizzazione, 2025);
    EXPECT_EQ(c8->nRate, 3);

    Costruisci("760", "C");
    EXPECT_EQ(oCatalogoCrediti->Item(fnChiaveCodiceCredito("20"))->nfCeduto1, 1);
    auto v06 = oCatalogoCrediti->Item(fnChiaveCodiceCredito("06"));
    EXPECT_EQ(v06->nfConcessoNelPeriodo, 0);
    EXPECT_EQ(v06->nAnnoFineEccedenza, 2023);
    EXPECT_EQ(oCatalogoCrediti->Item(fnChiaveCodiceCredito("A3"))->sDescrizioneCredito, "Art-bonus");
}

// A model without credits still gets both collections, empty, and the provider still names its
// quadro, so callers need no null check.
TEST_F(CatalogoModelli, ModelloSenzaCatalogo) {
    Costruisci("IVA", "");
    EXPECT_EQ(oCatalogoCrediti->Count(), 0);
    EXPECT_EQ(oUtilizziF24->NumeroRighe(), 0);
    EXPECT_EQ(oUtilizziF24->ChiaveQuadro(), "IVA_RU");
    EXPECT_EQ(fnRigaCatalogoRU("01"), nullptr);
}

TEST_F(CatalogoModelli, CompletamentoDaiPagamentiF24) {
    // Each payment gives tax code, payment year, reference year and amount. The list is set
    // through a static call and is not part of the provider, so it survives the build that
    // follows.
    cUtilizziF24::ImpostaRigheF24Dichiarante(CodiceFiscale, {{"6737", 2023, 2022, 100.5},
                                                             {"6737", 2023, 2023, 20},
                                                             {"6737", 2023, 2021, 999},   // reference year out
                                                             {"6737", 2024, 2023, 30},
                                                             {"6701", 2023, 2023, 7}});
    Costruisci("740", "");
    oUtilizziF24->Completa(true, true);
    auto u = Righe("01");
    // 100.5 + 20 = 120.5: both were paid in 2023 with a reference year from 2022 to 2023. The 999
    // refers to 2021 and 6701 is another tax code, so neither counts.
    EXPECT_DOUBLE_EQ(u[0]->Importo(), 120.5);
    // The 30 was paid in 2024 and so falls to the row for use after the period.
    EXPECT_DOUBLE_EQ(u[1]->Importo(), 30);
    // The payments are static and would otherwise reach later tests that complete their rows.
    cUtilizziF24::AzzeraRigheF24();
}

}  // namespace
