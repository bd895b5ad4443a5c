// IVS2: the fixed contributions of the holder and their instalments, through the form engine.
#include "sezioni_fixture.h"

namespace {

using namespace ivs::dg;
using man03::MettiN;
using man03::N;

// The contribution table record of a category with its fixed block: minimal, rates and the
// monthly amounts.
void Tabella(RadiceSezioni& t, char categoria, const char* mensile) {
    // The record starts blank, so fields not written below stay empty. A failed ASSERT in this
    // helper leaves the helper but not the calling test, which then goes on without the table.
    std::string r(ivs::tab::LunghezzaRecord, ' ');
    r[0] = 'B';
    r[1] = categoria;
    Scrivi(r.data(), ivs::tab::FissoMinimale, "16243");
    Scrivi(r.data(), ivs::tab::FissoAliquota, "24");
    Scrivi(r.data(), ivs::tab::FissoAliquotaRidotta, "21");
    // The full and the reduced monthly amount get the same value, so the expected results don't
    // depend on which of the two is used.
    Scrivi(r.data(), ivs::tab::FissoMensile, mensile);
    Scrivi(r.data(), ivs::tab::FissoMensileRidotto, mensile);
    int h = isamoo("/usr/diz4/tsal", "u", "m");
    ASSERT_GE(h, 0);
    ASSERT_EQ(isamrw(h, r.data()), 0);
    isamcl(h);
}

// Gives a stored date as year, month and day, for example "20230516", and an empty string for a
// cleared date. Dates in the record are 4 bytes apart.
std::string Data(const char* rec, int off) {
    char t[16];
    lddata(rec + off, t);
    return t;
}

class IVS2 : public RadiceSezioni {};

TEST_F(IVS2, UnTitolareDiDodiciMesiPagaIlFissoInQuattroRateConLeScadenze) {
    Tabella(*this, '2', "300");
    MotoreForm& m = Apri("740_IVS2");
    ASSERT_FALSE(m.Esistente());
    EXPECT_EQ(m.Record()[0], 'C');
    EXPECT_EQ(N(m.Record(), TitolareDa), 1);
    EXPECT_EQ(N(m.Record(), TitolareA), 12);
    // Entering the category runs the calculation: the description, amounts, instalments and due
    // dates checked below follow from this one entry and the default months 1 to 12.
    ASSERT_EQ(m.ImmettiCampo("IW0041", 333, "2"), EsitoCampo::Accettato);
    const char* r = m.Record();
    EXPECT_EQ(std::string(r + Descrizione, 12), "ARTIGIANI   ");
    // 300.00 x 12 months; maternity 0.62 x 12; a total of 3607.44 in four instalments of 901.86.
    EXPECT_EQ(Importo(r, Contributo), "3600.00");
    EXPECT_EQ(Importo(r, Maternita), "7.44");
    EXPECT_EQ(Importo(r, Totale), "3607.44");
    // Amounts are 7 bytes apart, so step k reaches instalment k + 1. With no collaborator row
    // filled in, the overall instalments equal the holder's own.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Importo(r, Rata1 + 7 * k), "901.86") << k;
        EXPECT_EQ(Importo(r, RataTotale1 + 7 * k), "901.86") << k;
    }
    EXPECT_EQ(Importo(r, TotaleGenerale), "3607.44");
    EXPECT_EQ(Data(r, Scadenza1), "20230516");
    EXPECT_EQ(Data(r, Scadenza1 + 4), "20230821");
    EXPECT_EQ(Data(r, Scadenza1 + 8), "20231116");
    // The fourth instalment falls due in February of the following year.
    EXPECT_EQ(Data(r, Scadenza1 + 12), "20240216");
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    std::string salvato = LeggiIVS('C');
    ASSERT_FALSE(salvato.empty());
    EXPECT_EQ(Importo(salvato.data(), TotaleGenerale), "3607.44");
}

TEST_F(IVS2, UnCommercianteConLaRiduzioneDel35PerCentoPagaIlMensileDegliArtigianiPiuLaMaggiorazione) {
    Tabella(*this, '3', "330");
    // A trader's reduced contribution needs both tables, since the 35% reduction applies to the
    // artisans' amount and the difference between the two is added whole: 208.00 + 10.00.
    Tabella(*this, '2', "320");
    MotoreForm& m = Apri("740_IVS2");
    // The flag goes in before the category, so the calculation started by the category already
    // finds it.
    m.Record()[Riduzione35] = 'X';
    MettiN(m.Record(), TitolareA, 1);  // one month: the contribution is the monthly amount
    ASSERT_EQ(m.ImmettiCampo("IW0041", 333, "3"), EsitoCampo::Accettato);
    // 320.00 x 65% + (330.00 - 320.00)
    EXPECT_EQ(Importo(m.Record(), Contributo), "218.00");
    MettiN(m.Record(), TitolareA, 12);
    // Writing the month into the record runs no rule, so the after-field step is called by hand to
    // recompute: 218.00 x 12 = 2616.00.
    ASSERT_EQ(m.DopoCampo(TitolareA, 320), 0);
    EXPECT_EQ(Importo(m.Record(), Contributo), "2616.00");
}

TEST_F(IVS2, UnCodiceDiEsenzioneAzzeraGliImportiDelTitolare) {
    Tabella(*this, '2', "300");
    MotoreForm& m = Apri("740_IVS2");
    ASSERT_EQ(m.ImmettiCampo("IW0041", 333, "2"), EsitoCampo::Accettato);
    // The total is checked before the exemption is entered, so the zeros below are known to come
    // from the code and not from a calculation that never ran.
    ASSERT_EQ(Importo(m.Record(), Totale), "3607.44");
    ASSERT_EQ(m.ImmettiCampo("IW0035", 355, "1"), EsitoCampo::Accettato);
    // The holder's amounts lie one after another, 7 bytes each, from Contributo to Altri2, so one
    // loop covers them.
    for (int off = Contributo; off <= Altri2; off += 7) EXPECT_EQ(Importo(m.Record(), off), "0.00") << off;
    EXPECT_EQ(Importo(m.Record(), TotaleGenerale), "0.00");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Data(m.Record(), Scadenza1 + 4 * k), "") << k;
}

TEST_F(IVS2, UnaTerzaRataNullaCancellaLaSuaScadenza) {
    Tabella(*this, '2', "300");
    MotoreForm& m = Apri("740_IVS2");
    char* r = m.Record();
    r[CodiceEsenzione] = '1';  // the holder owes nothing
    // A collaborator's row entered by hand, with nothing in its third instalment.
    char* riga = r + PrimaRiga;
    // Marked as manual, the row keeps its typed amounts through the calculation that the category
    // entry starts.
    riga[riga::Manuale] = 'S';
    std::memcpy(riga + riga::CodiceFiscale, "BNCLRA82C45F205Z", 16);
    Scrivi(riga, riga::Totale, "300");
    Scrivi(riga, riga::Rata1, "100");
    Scrivi(riga, riga::Rata1 + 7, "100");
    Scrivi(riga, riga::Rata1 + 14, "0");
    Scrivi(riga, riga::Rata1 + 21, "100");
    ASSERT_EQ(m.ImmettiCampo("IW0041", 333, "2"), EsitoCampo::Accettato);
    // The holder is exempt and the row has 0 here, so the third overall instalment is 0.00 and
    // loses its date. The other three have 100 each and keep theirs, which shows that each date
    // depends on its own instalment.
    EXPECT_EQ(Importo(r, RataTotale1 + 14), "0.00");
    EXPECT_EQ(Data(r, Scadenza1), "20230516");
    EXPECT_EQ(Data(r, Scadenza1 + 4), "20230821");
    EXPECT_EQ(Data(r, Scadenza1 + 8), "");
    EXPECT_EQ(Data(r, Scadenza1 + 12), "20240216");
}

TEST_F(IVS2, UnaSedeInpsInesistenteVieneRifiutataECancellata) {
    MotoreForm& m = Apri("740_IVS2");
    EXPECT_EQ(m.ImmettiCampo("IW0037", 349, "9999"), EsitoCampo::Rifiutato);
    EXPECT_TRUE(Mostrato("Codice INPS Inesistente !!"));
    // A refused office is also wiped from the record, so the wrong code can't be saved later.
    EXPECT_EQ(std::string(m.Record() + SedeInps, 4), "    ");
    messaggi_->Pulisci();
    EXPECT_EQ(m.ImmettiCampo("IW0037", 349, "0100"), EsitoCampo::Accettato);
    EXPECT_FALSE(Mostrato("Codice INPS Inesistente"));
    EXPECT_EQ(std::string(m.Record() + SedeInps, 4), "0100");
}

}  // namespace
