// What the IVS income reader and the losses prospect take from quadro LM and quadro RD when their
// records are laid through the record layer by the descriptors' field names, as the LM panels
// and the RD form write them.
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engines/sections/ivs.h"
#include "records/records.h"
#include "sezioni_fixture.h"

namespace {

using Valori = std::vector<std::pair<const char*, const char*>>;

class LettureLM : public RadiceSezioni {
protected:
    // A record of the descriptor's layout keyed on the declarant (the key as every quadro lays
    // it), with the values by field name.
    std::string Componi(const char* descrittore, int layout, char sezione, int modulo, const Valori& valori) {
        Pds pds;
        EXPECT_TRUE(pds.Load(descrittore)) << pds.UltimoErrore();
        std::shared_ptr<Record> r = pds.Record(layout);
        r->Clear();
        for (const auto& [campo, valore] : valori) EXPECT_TRUE(r->Field(campo).SetValue(valore)) << campo;
        std::string b = r->buffer();
        b.resize(2048, ' ');
        const std::string chiave = RecordQuadro('A', sezione, modulo, 20);
        std::memcpy(b.data(), chiave.data(), chiave.size());
        return b;
    }
};

// A family business in the advantage regime (main record) and a flat-rate business (module of
// section 2): the IVS base is each one's artisans-and-traders income less the prior-year losses
// it used, at the holder's share (the whole of it when the business is not a family one); the
// losses prospect takes the income, the losses used by group and the income after them.
TEST_F(LettureLM, LeImpreseDelQuadroLMEntranoNellIVSENelProspettoDellePerdite) {
    Metti("/usr/diz4/qcm", Componi("rd4qcm02", 0, '1', 1,
                                   {{"QCMREGIME", "3"},
                                    {"QCMFLAGIMPFAM", "X"},
                                    {"QCMDESATT", "COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI"},
                                    {"QCMTOTPERTIT", "60"},
                                    {"QCMREDOPERD", "20000"},
                                    {"QCMPERDPREG1", "1000"},
                                    {"QCMPERDPREG2", "3000"},
                                    {"QCMTOTPERDPREG", "4000"},
                                    {"QCMREDPERDIMSOS", "16000"},
                                    {"QCMIMPDEB", "800"},
                                    {"QCMIMPCRE", "300"}}));
    Metti("/usr/diz4/qcm", Componi("rd4qcm02", 3, '2', 1,
                                   {{"QCMFLAGIMP2", "X"},
                                    {"QCMSUSSIST", "X"},
                                    {"QCMREDOPERDFAC", "12000"},
                                    {"QCMREDOPERDFGSA", "3000"},
                                    {"QCMREDOPERDF", "15000"},
                                    {"QCMPERDPREGFAC", "2000"},
                                    {"QCMPERDPREG2F", "1500"},
                                    {"QCMPERDPREG3F", "500"},
                                    {"QCMTOTPERDPREGF", "2000"},
                                    {"QCMREDPERDIMSOF", "13000"}}));
    {
        const char* r = Apri("740_IVS").Record();
        EXPECT_EQ(Importo(r, ivs::PercLMSaldo), "60.00");
        EXPECT_EQ(Importo(r, ivs::RedditoLMSaldo), "9600.00");  // (20,000 - 1,000 - 3,000) x 60%
        EXPECT_EQ(Importo(r, ivs::RedditoLMAcconti), "9600.00");
        EXPECT_EQ(Importo(r, ivs::PercRigheLMSaldo), "100.00");
        EXPECT_EQ(Importo(r, ivs::RedditoRigheLM), "10000.00");  // 12,000 - 2,000
        EXPECT_EQ(Importo(r, ivs::RedditoRigheLMAcconti), "10000.00");
    }
    const char* p = Apri("740_PERD").Record();
    const std::vector<std::pair<int, const char*>> attesi = {
        {1300, "20000.00"}, {1314, "3000.00"},  {674, "1000.00"}, {1321, "16000.00"},  // main record
        {1335, "15000.00"}, {1370, "500.00"},   {681, "1500.00"}, {1391, "13000.00"},  // module of section 2
        {179, "0.00"},      {186, "0.00"},      {193, "0.00"},                           // no self-employment
    };
    for (const auto& [offset, valore] : attesi) EXPECT_EQ(Importo(p, offset), valore) << offset;
}

// A self-employed activity of the advantage regime counts for the self-employment part of the
// prospect and for no IVS base; its loss of the year goes to the prospect's first target.
TEST_F(LettureLM, LAttivitaAutonomaDelQuadroLMVaAlLavoroAutonomoENonAllIVS) {
    Metti("/usr/diz4/qcm", Componi("rd4qcm02", 0, '1', 1,
                                   {{"QCMREGIME", "1"},
                                    {"QCMFLAGAUT", "X"},
                                    {"QCMREDOPERD", "8000"},
                                    {"QCMTOTPERDPREG", "1000"},
                                    {"QCMREDPERDIMSOS", "7000"}}));
    {
        const char* r = Apri("740_IVS").Record();
        EXPECT_EQ(Importo(r, ivs::RedditoLMSaldo), "0.00");
        EXPECT_EQ(Importo(r, ivs::RedditoRigheLM), "0.00");
    }
    const char* p = Apri("740_PERD").Record();
    EXPECT_EQ(Importo(p, 179), "8000.00");
    EXPECT_EQ(Importo(p, 186), "1000.00");
    EXPECT_EQ(Importo(p, 193), "7000.00");
    EXPECT_EQ(Importo(p, 1300), "0.00");
    EXPECT_EQ(p[2076], 'X');  // the self-employed section of LM is in use
    EXPECT_EQ(p[2077], ' ');
}

// A self-employed loss of the year goes to the prospect's second target (and from there to the
// section I column of the full losses) only when the activity marks it "Perdite illimitate"; the
// template marks of the second regime send it nowhere else.
TEST_F(LettureLM, LaPerditaIllimitataVaAlSecondoDestino) {
    struct Caso {
        const char* nome;
        const char* campo;
        const char* primo;
        const char* secondo;
    };
    const Caso casi[] = {
        {"perdite illimitate", "QCMFLAGPERILL", "0.00", "5000.00"},
        {"azienda coniugale del secondo regime", "QCMAZICONAD", "5000.00", "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Metti("/usr/diz4/qcm", Componi("rd4qcm02", 0, '1', 1,
                                       {{"QCMREGIME", "1"}, {"QCMFLAGAUT", "X"}, {"QCMREDOPERD", "-5000"}, {c.campo, "X"}}));
        MotoreForm& m = Apri("740_PERD");
        const char* p = m.Record();
        EXPECT_EQ(Importo(p, 2062), c.primo);
        EXPECT_EQ(Importo(p, 2069), c.secondo);
        EXPECT_EQ(Importo(p, 1664), c.primo);
        EXPECT_EQ(Importo(p, 1468), c.secondo);
        m.Chiudi();
    }
}

// Quadro RD: the holder's share at RD0787 (an amount) beside the impatriates' box RD0794.
TEST_F(LettureLM, LaQuotaDelQuadroRDEUnImportoAccantoAllaCasellaImpatriati) {
    Metti("/usr/diz4/qa1", Componi("rd4quard", 0, '1', 1, {{"RDIMP0863", "10000"}, {"RD0787", "50"}, {"RD0794", "1"}}));
    const char* r = Apri("740_IVS").Record();
    EXPECT_EQ(Importo(r, ivs::RedditoRD), "10000.00");
    EXPECT_EQ(Importo(r, ivs::ImportoRD), "50.00");
}

}  // namespace
