/*
 * Stores records under keys built by ChiaveRU, then checks what the lookups find, sum, delete or
 * copy from them. An element is one buffer of three 2048-character parts, and the second and third
 * are also stored as records of their own, so several tests compare buffers by offset as well as
 * by field name. The fixture supplies the declaration and the loaded descriptor. The reference
 * year, the tax code table and the F24 rows are globals, so a test has to fill them before it
 * calls a function that reads them.
 */
#include <gtest/gtest.h>

#include "panels/common/redditi.h"
#include "panels/common/tests/ritorno_fixture.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/tabelle_cotribu.h"
#include "records/descrittore.h"

namespace {

// Rows saved through pds_ are found by functions that receive only d_, because both lead to the
// same archive. A test can therefore write with the helpers and read through the declaration.
class LookupRU : public RitornoProva {
protected:
    // A second key with rows in the same archive, to show that a scan stays within the declarant
    // it was started for.
    static constexpr const char* Altro = "BNCLRA82C45F205Z";

    void SetUp() override {
        RitornoProva::SetUp();
        d_ = Apri("760", "C");
        nAnnoRiferimentoRU = 2022;
        // A fatal failure here makes GoogleTest skip the test body, so the tests use pds_ without
        // checking it again. TearDown still runs.
        ASSERT_TRUE(pds_.Load("RD6QUARU")) << pds_.UltimoErrore();
        ASSERT_GE(pds_.Handle(0), 0) << pds_.UltimoErrore();
    }
    void TearDown() override {
        // The steps run in the reverse order of SetUp: the shared state goes before pds_ is
        // closed, and the base class comes last.
        sbRilasciaStatoRU();
        pds_.Chiudi();
        // The year is a global; left at 2022 it would carry over into the next test of the same
        // process.
        nAnnoRiferimentoRU = 0;
        RitornoProva::TearDown();
    }
    // Writes a section-I element (archive 0).
    void Elemento(const char* cf, int modulo, const char* codice) {
        auto r = ChiaveRU(pds_, LayoutSezione1RU, cf, "1", modulo);
        r->Field("RU1CODCRED").SetValue(codice);
        // In a helper, ASSERT leaves only the helper: the calling test is marked as failed but
        // goes on.
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    // Writes an RU3 row.
    void Riga3(const char* cf, const char* sez, int modulo, const char* codice, double importo,
               int anno = 0) {
        auto r = ChiaveRU(pds_, LayoutRighe3RU, cf, sez, modulo);
        r->Field("RU3CODCRED").SetValue(codice);
        // The three amounts have different scales, so a total reveals which column was summed:
        // importo 100 stores 100, 50 and 1000.
        r->Field("RU3CREDRES").SetValue(importo);
        r->Field("RU3CREDUTIL").SetValue(importo / 2);
        r->Field("RU3IMPRICEVUTO").SetValue(importo * 10);
        // The year selects rows only in section "E"; the rows of sections "7" and "8" keep the
        // default 0.
        r->Field("RU3ANNOECC").SetValue(anno);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    // Only fills in the key and saves nothing. The tests use the result as the starting point of a
    // search or as a buffer to complete.
    std::shared_ptr<Record> Chiave(const char* cf, int modulo) {
        auto r = ChiaveRU(pds_, LayoutSezione1RU, cf, "1", modulo);
        return r;
    }
    // modo 0 sums, 1 deletes and 2 reports whether a row matches. modulo is a row to leave out (0
    // leaves out none) and start is added to the total. sel 1 reads section "7", 2 section "8",
    // and 0 or a year section "E". col picks the amount and elenco filters the codes.
    double Somma(int modo, int modulo, double start, int sel, int col, const char* elenco) {
        return fnRigheSezione3RU(CodiceFiscale, d_, modo, modulo, start, sel, col, elenco).Doppio();
    }

    Dichiarazione* d_ = nullptr;
    Pds pds_;
};

TEST_F(LookupRU, DescrittoriConLaChiaveAiSuoiPosti) {
    for (const char* nome : {"RD4QUARU", "RD5QUARU", "RD6QUARU"}) {
        Pds p;
        ASSERT_TRUE(p.Load(nome)) << p.UltimoErrore();
        const auto* l0 = p.Layout(LayoutSezione1RU);
        ASSERT_TRUE(l0);
        EXPECT_EQ(l0->lunghezza, 3 * LunghezzaRecordRU);
        auto r = p.Record(LayoutSezione1RU);
        // Offsets count from 0: one character of QQTR and 16 of QQCOFI put QRTRSEZ at 17 and
        // QUNUQUA at 18. Each later part repeats this key, shifted by 2048 or 4096.
        EXPECT_EQ(r->Field("QQTR").Start(), 0);
        EXPECT_EQ(r->Field("QQCOFI").Start(), 1);
        EXPECT_EQ(r->Field("QQCOFI").Length(), 16);
        EXPECT_EQ(r->Field("QRTRSEZ").Start(), 17);
        EXPECT_EQ(r->Field("QUNUQUA").Start(), 18);
        EXPECT_EQ(r->Field("QUNUQUA").Tipo(), TipoIntero);
        EXPECT_EQ(r->Field("QQTR2").Start(), 2048);
        EXPECT_EQ(r->Field("QRTRSEZ2").Start(), 2048 + 17);
        EXPECT_EQ(r->Field("QUNUQUA3").Start(), 4096 + 18);
        EXPECT_EQ(p.Record(LayoutRighe3RU)->Field("QRTRSEZ").Start(), 17);
        // The digit in the name gives the view index: RD4QUARU is 0 and RD6QUARU is 2.
        EXPECT_TRUE(p.Descrizione().Vista(fnVistaRighe3RU(nome[2] - '4', 'E')));
    }
    // This argument is not the view index used above: RD6QUARU is 3 here but 2 there. A number
    // without a descriptor gives an empty name.
    EXPECT_EQ(fnDescrittoreRU(3), "RD6QUARU");
    EXPECT_EQ(fnDescrittoreRU(5), "");
}

TEST_F(LookupRU, CercaCodiceSezione1PassaOltreIlProprioModulo) {
    Elemento(CodiceFiscale, 1, "A3");
    Elemento(CodiceFiscale, 2, "01");
    Elemento(CodiceFiscale, 3, "01");
    Elemento(Altro, 1, "L1");
    // The search starts from module 2. With the last argument false, module 2 itself is an
    // acceptable match; with true it is passed over and module 3 is found.
    auto k = Chiave(CodiceFiscale, 2);
    std::string buf = "intatto";
    ASSERT_TRUE(fnCercaCodiceSezione1RU(*k, "01", pds_, buf, "rd6ru1v0", false));
    // The match comes back as a raw buffer, so a second record of the same layout is needed to
    // read its fields.
    auto letto = pds_.Record(LayoutSezione1RU);
    letto->setBuffer(buf);
    EXPECT_EQ(letto->Field("QUNUQUA").Intero(), 2);
    ASSERT_TRUE(fnCercaCodiceSezione1RU(*k, "01", pds_, buf, "rd6ru1v0", true));
    letto->setBuffer(buf);
    EXPECT_EQ(letto->Field("QUNUQUA").Intero(), 3);

    // A search that fails must not touch buf. The value set here has to survive all three misses
    // below.
    buf = "intatto";
    EXPECT_FALSE(fnCercaCodiceSezione1RU(*k, "L1", pds_, buf, "rd6ru1v0", false));  // another declarant's
    EXPECT_FALSE(fnCercaCodiceSezione1RU(*k, "ZZ", pds_, buf, "rd6ru1v0", false));
    // The one element with "A3" is the one being excluded, so nothing is left to find.
    auto solo = Chiave(CodiceFiscale, 1);
    EXPECT_FALSE(fnCercaCodiceSezione1RU(*solo, "A3", pds_, buf, "rd6ru1v0", true));
    EXPECT_EQ(buf, "intatto");
}

TEST_F(LookupRU, RecordCollegatiScrittiELettiA2049E4097) {
    auto e = Chiave(CodiceFiscale, 4);
    e->Field("QRCODIC").SetValue(7);
    // Copies module 4 and QRCODIC 7 from the main key into both linked parts and gives them
    // sections "2" and "6". Without these keys the parts could not be stored or found as separate
    // records.
    sbImpostaChiaviCollegateRU(*e);
    EXPECT_EQ(e->Field("QRTRSEZ2").Testo(), "2");
    EXPECT_EQ(e->Field("QRTRSEZ3").Testo(), "6");
    EXPECT_EQ(e->Field("QUNUQUA3").Intero(), 4);
    EXPECT_EQ(e->Field("QRCODIC2").Intero(), 7);
    EXPECT_EQ(e->Field("RU1F24P12").Testo(), "X");
    e->Field("RU1CRCEDUTOP3").SetValue(12.5);  // in the section "2" part
    e->Field("RU1CSRAT_5").SetValue(99.0);       // in the section "6" part
    ASSERT_EQ(e->Save(1), 0);
    // With 1 the linked parts are written, with 0 they are read back into the buffer.
    EXPECT_TRUE(sbRecordCollegatiRU(*e, pds_, 1));

    // The linked parts are records of their own.
    auto s2 = pds_.Record(LayoutSezione1RU);
    s2->Clear();
    // Moves the second part to offset 0, where the layout has its key fields, so that Leggi can
    // look it up like a main record.
    s2->setBuffer(e->buffer().substr(2048, 2048));
    ASSERT_EQ(s2->Leggi(false), 0);
    EXPECT_EQ(s2->buffer().substr(17, 1), "2");

    // A fresh element with only its main record finds them again; the tail is kept.
    auto f = Chiave(CodiceFiscale, 4);
    ASSERT_EQ(f->Leggi(false), 0);
    std::string b = f->buffer();
    ASSERT_EQ(b.size(), 6144u);
    // The three parts end at 6144. The read may replace characters 2048 to 6143, and the four
    // added here must stay behind them.
    f->setBuffer(b + "CODA");
    EXPECT_TRUE(sbRecordCollegatiRU(*f, pds_, 0));
    ASSERT_EQ(f->buffer().size(), 6148u);
    EXPECT_EQ(f->buffer().substr(6144), "CODA");
    EXPECT_DOUBLE_EQ(f->Field("RU1CRCEDUTOP3").Numero(), 12.5);
    EXPECT_DOUBLE_EQ(f->Field("RU1CSRAT_5").Numero(), 99.0);
    EXPECT_EQ(f->buffer().substr(2048, 2048), e->buffer().substr(2048, 2048));
    EXPECT_EQ(f->buffer().substr(4096, 2048), e->buffer().substr(4096, 2048));

    // Exactly 6144 characters stay 6144.
    auto g = Chiave(CodiceFiscale, 4);
    // g was never read itself: the key in its buffer is enough to find the linked records.
    sbRecordCollegatiRU(*g, pds_, 0);
    EXPECT_EQ(g->buffer().size(), 6144u);
    EXPECT_DOUBLE_EQ(g->Field("RU1CSRAT_5").Numero(), 99.0);

    // An element whose linked records were never written: the read says so.
    auto h = Chiave(CodiceFiscale, 8);
    EXPECT_FALSE(sbRecordCollegatiRU(*h, pds_, 0));
    // The part keys are set even when the read fails, so the element can still be filled and
    // saved.
    EXPECT_EQ(h->Field("QRTRSEZ3").Testo(), "6");
}

TEST_F(LookupRU, RigheSezione3SommaVerificaCancella) {
    Riga3(CodiceFiscale, "7", 1, "04", 100);
    Riga3(CodiceFiscale, "7", 2, "06", 20);
    Riga3(CodiceFiscale, "7", 3, "L1", 3);
    Riga3(CodiceFiscale, "8", 1, "04", 1000);
    Riga3(CodiceFiscale, "E", 1, "01", 5, 2022);
    Riga3(CodiceFiscale, "E", 2, "01", 7, 2021);
    Riga3(Altro, "7", 1, "04", 50000);

    // 100 + 20 + 3. The 1000 of section "8" and the 50000 of the other declarant stay out.
    EXPECT_DOUBLE_EQ(Somma(0, 0, 0, 1, 1, ""), 123);
    EXPECT_DOUBLE_EQ(Somma(0, 2, 0, 1, 1, ""), 103);           // module 2 left out
    // The start value 1.5, plus 50 and 10, the halves of 100 and 20.
    EXPECT_DOUBLE_EQ(Somma(0, 0, 1.5, 1, 2, "+|04|06"), 61.5);  // RU3CREDUTIL, listed codes
    // 200 + 30, ten times the amounts of "06" and "L1".
    EXPECT_DOUBLE_EQ(Somma(0, 0, 0, 1, 3, "-|04"), 230);        // RU3IMPRICEVUTO, all but 04
    EXPECT_DOUBLE_EQ(Somma(0, 0, 0, 2, 1, ""), 1000);
    EXPECT_DOUBLE_EQ(Somma(0, 0, 0, 0, 1, ""), 5);              // year 0 = reference year 2022
    EXPECT_DOUBLE_EQ(Somma(0, 0, 0, 2021, 1, ""), 7);
    EXPECT_TRUE(fnRigheSezione3RU(CodiceFiscale, d_, 2, 0, 0, 2021, 1, "").Booleano());
    EXPECT_FALSE(fnRigheSezione3RU(CodiceFiscale, d_, 2, 0, 0, 2019, 1, "").Booleano());

    // Deleting returns an empty value and removes just the rows a sum with the same arguments
    // would count: section "8" and the other declarant keep theirs.
    EXPECT_TRUE(fnRigheSezione3RU(CodiceFiscale, d_, 1, 0, 0, 1, 1, "").EVuoto());
    EXPECT_DOUBLE_EQ(Somma(0, 0, 0, 1, 1, ""), 0);
    EXPECT_DOUBLE_EQ(Somma(0, 0, 0, 2, 1, ""), 1000);
    EXPECT_DOUBLE_EQ(fnRigheSezione3RU(Altro, d_, 0, 0, 0, 1, 1, "").Doppio(), 50000);
    // The section "E" rows of one year only.
    fnRigheSezione3RU(CodiceFiscale, d_, 1, 0, 0, 0, 1, "");
    EXPECT_DOUBLE_EQ(Somma(0, 0, 0, 0, 1, ""), 0);
    EXPECT_DOUBLE_EQ(Somma(0, 0, 0, 2021, 1, ""), 7);

    // A model without RU archive: an empty result.
    EXPECT_TRUE(fnRigheSezione3RU(CodiceFiscale, nullptr, 0, 0, 4, 1, 1, "").EVuoto());
}

// The first character sets the rule: "+" admits the listed codes, "-" admits all but those, and an
// empty list admits everything. A bare "+" admits nothing, the sign is not itself a code, and
// "x|L1" refuses even L1.
TEST_F(LookupRU, CodiceInLista) {
    struct Caso {
        const char* codice;
        const char* elenco;
        bool atteso;
    } casi[] = {{"04", "", true},        {"04", "+|04|06", true}, {"05", "+|04|06", false},
                {"04", "-|04", false},   {"05", "-|04", true},    {"+", "+|04", false},
                {"38", "+|04|06|07|S6|23|83|38", true}, {"L1", "x|L1", false}, {"04", "+", false}};
    for (const auto& c : casi) EXPECT_EQ(fnCodiceInListaRU(c.codice, c.elenco), c.atteso) << c.codice << " " << c.elenco;
}

TEST_F(LookupRU, TributoNellaTabellaDeiTributi) {
    // 0 means the tax code is accepted, 1 that it is not. This call has to come before the table
    // is opened.
    EXPECT_EQ(fnVerificaTributoCotribu(6916), 1);  // table not open
    std::string err;
    ASSERT_EQ(PosaTabellaCotribu(radice_, {{6916, "Commissioni", 'S'}, {6737, "Biomassa", 'N'}}, &err), 2) << err;
    oFileCotribu = std::make_shared<FileIsam>();
    ASSERT_TRUE(oFileCotribu->Open("/usr/base/cotribu", 1, 1));
    EXPECT_EQ(fnVerificaTributoCotribu(6916), 0);
    // Present but marked 'N' gives the same 1 as the absent 6999, so a caller cannot tell the two
    // apart.
    EXPECT_EQ(fnVerificaTributoCotribu(6737), 1);
    EXPECT_EQ(fnVerificaTributoCotribu(6999), 1);
    EXPECT_EQ(fnVerificaTributoCotribu(0), 1);
    EXPECT_EQ(fnVerificaTributoCotribu(-5), 1);
}

TEST_F(LookupRU, TabellaDemoDeiTributi) {
    std::string err;
    const int n = PosaTabellaCotribuDemo(radice_, &err);
    ASSERT_GT(n, 100) << err;
    oFileCotribu = std::make_shared<FileIsam>();
    ASSERT_TRUE(oFileCotribu->Open("/usr/base/cotribu", 1, 1));
    Record r;
    // No descriptor is loaded for this table, so the record is tied to the open handle and gets by
    // hand the two fields needed for the read.
    r.fdArchivio(oFileCotribu->Handle());
    r.Fields().Add("TREC", 0, 0, 1, 1, 0);
    r.Fields().Add("CODTRIB", 1, 1, 2, 4, 0);
    for (int t : {6737, 6935, 3887, 6757, 7014}) {
        // TREC repeats the first digit of the code, "6" for 6737, and must be set together with
        // CODTRIB for the read to succeed.
        r.Field("TREC").SetValue(std::to_string(t).substr(0, 1));
        r.Field("CODTRIB").SetValue(t);
        EXPECT_EQ(r.Leggi(false), 0) << t;
    }
}

TEST_F(LookupRU, ProssimoModulo) {
    DescrittoreQuadro* q = d_->Quadro("760_RU");
    auto k = Chiave(CodiceFiscale, 0);
    EXPECT_EQ(fnProssimoModuloRU(*k, pds_, *q), 1);
    for (int m : {1, 2, 5}) Elemento(CodiceFiscale, m, "01");
    Elemento(Altro, 9, "01");
    // The highest module plus one: the gap at 3 and 4 is not reused, and module 9 of the other
    // declarant does not count.
    EXPECT_EQ(fnProssimoModuloRU(*k, pds_, *q), 6);
}

TEST_F(LookupRU, InizializzaElementoDaUnaRigaDelCatalogo) {
    cCodiceCredito h9;
    h9.sCodiceCredito = "H9";
    h9.nCodiceTributo = 6917;
    h9.sDescrizioneCredito = "Sanificazione e acquisto dispositivi di protezione";
    auto e = Chiave(CodiceFiscale, 1);
    sbInizializzaElementoRU(*e, &h9, d_);
    EXPECT_EQ(e->Field("RU1CODCRED").Testo(), "H9");
    EXPECT_EQ(e->Field("RU1CODTRIBU").Testo(), "6917");
    EXPECT_EQ(e->Field("RU1ANNO").Intero(), 2020);
    EXPECT_EQ(e->Field("RU1DESCSEZ").Testo(), h9.sDescrizioneCredito);

    cCodiceCredito l2;
    l2.sCodiceCredito = "2L";
    // A small number here is no tax code but marks a credit with several slots. RU1CODTRIBU
    // receives 6936 instead of 6.
    l2.nCodiceTributo = 6;
    l2.nAnnoInizioRateizzazione = 2022;
    auto f = Chiave(CodiceFiscale, 2);
    sbInizializzaElementoRU(*f, &l2, d_);
    EXPECT_EQ(f->Field("RU1CODTRIBU").Testo(), "6936");
    for (int n = 1; n <= 6; ++n) {
        const std::string s = std::to_string(n);
        EXPECT_EQ(f->Field("RU1ANNO1_" + s).Intero(), 2019) << n;
        EXPECT_EQ(f->Field("RU1ANNO2_" + s).Intero(), 2020) << n;
        // Slots 2 and 5 have 2022 in both the third and the fourth year; the other slots run from
        // 2019 to 2023 without a repeat.
        EXPECT_EQ(f->Field("RU1ANNO3_" + s).Intero(), (n == 2 || n == 5) ? 2022 : 2021) << n;
        EXPECT_EQ(f->Field("RU1ANNO4_" + s).Intero(), 2022) << n;
        EXPECT_EQ(f->Field("RU1ANNO5_" + s).Intero(), 2023) << n;
    }

    // A multi-slot code without instalments: the tax code is cleared, RU1ANNO from slot 1.
    cCodiceCredito c03;
    c03.sCodiceCredito = "03";
    c03.nCodiceTributo = 12;
    auto g = Chiave(CodiceFiscale, 3);
    // A left-over value is planted so that the clearing can be seen.
    g->Field("RU1CODTRIBU").SetValue("1234");
    sbInizializzaElementoRU(*g, &c03, d_);
    EXPECT_TRUE(g->Field("RU1CODTRIBU").IsEmpty());
    EXPECT_EQ(g->Field("RU1ANNO").Intero(), 2022);
    sbInizializzaElementoRU(*g, nullptr, d_);  // no row: nothing
}

TEST_F(LookupRU, AllineamentoEChiaviDelFornitoreF24) {
    oUtilizziF24 = std::make_shared<cUtilizziF24>();
    // A row names the element fields that supply its residual and its use. Its key is nOrdine, "$"
    // and nIndice, so order 3 with index 2 becomes "3$2".
    auto riga = [](long ordine, int indice, const char* residuo) {
        auto r = std::make_shared<cRigaUtilizzoF24>();
        r->nOrdine = ordine;
        r->nIndice = indice;
        r->sCampiResiduo = residuo;
        r->sCampiUtilizzo = "RU1UTIOLD";
        return r;
    };
    for (auto r : {riga(3, 2, "RU1RESPRECP1"), riga(3, 3, "RU1RESPRECP2"), riga(7, 1, "RU1RESPREC")})
        oUtilizziF24->AggiungiRiga(r, true);
    std::string elenco;
    fnChiaviF24CodiceRU(elenco, "03", 4);
    EXPECT_EQ(elenco, "3$2|3$3");
    // The second call adds to the list rather than replacing it, and indexes without a row are
    // left out.
    fnChiaviF24CodiceRU(elenco, "07", 2);
    EXPECT_EQ(elenco, "3$2|3$3|7$1");

    auto e = Chiave(CodiceFiscale, 1);
    e->Field("RU1RESPRECP1").SetValue(10.0);
    e->Field("RU1RESPRECP2").SetValue(20.0);
    e->Field("RU1RESPREC").SetValue(30.0);
    e->Field("RU1UTIOLD").SetValue(4.0);
    sbAllineaF24CodiceRU("03", 24, *e);
    EXPECT_DOUBLE_EQ(oUtilizziF24->RigaDaChiave("3$2")->Residuo(), 10);
    EXPECT_DOUBLE_EQ(oUtilizziF24->RigaDaChiave("3$3")->Residuo(), 20);
    EXPECT_DOUBLE_EQ(oUtilizziF24->RigaDaChiave("3$3")->Utilizzato(), 4);
    EXPECT_DOUBLE_EQ(oUtilizziF24->RigaDaChiave("7$1")->Residuo(), 0);  // another code: untouched
    sbAllineaF24CodiceRU("01", 2, *e);  // no rows: nothing aligned

    // "H3": the first half of the rows is removed, the rest aligned.
    const long h3 = fnOrdineCodiceCredito("H3");
    for (int n = 1; n <= 6; ++n) {
        auto r = riga(h3, n, "RU1RESPREC");
        oUtilizziF24->AggiungiRiga(r, true);
    }
    sbAllineaF24CodiceRU("H3", 6, *e);
    for (int n = 1; n <= 6; ++n) {
        auto r = oUtilizziF24->RigaDaChiave(std::to_string(h3) + "$" + std::to_string(n));
        if (n <= 3) {
            EXPECT_EQ(r, nullptr) << n;
        } else {
            // Stops the test before a null row is dereferenced.
            ASSERT_TRUE(r) << n;
            EXPECT_DOUBLE_EQ(r->Residuo(), 30) << n;
        }
    }
    // elenco still holds "3$2|3$3|7$1", so those three rows go and "H3" rows 4 to 6 remain.
    oUtilizziF24->RimuoviRighe(elenco);
    EXPECT_EQ(oUtilizziF24->NumeroRighe(), 3);
}

// Uses no fixture, because the row is derived from the code alone.
TEST(RigoRU, RigoPerCodice) {
    EXPECT_EQ(fnRigoRUCodice("23"), "24");
    EXPECT_EQ(fnRigoRUCodice("76"), "34");
    EXPECT_EQ(fnRigoRUCodice("99"), "404");
    EXPECT_EQ(fnRigoRUCodice("01"), "6");
}

}  // namespace
