// Quadro RT through the form engine: gains and losses of section I, the cascade of the loss
// categories, the taxes of sections I and II, the deactivations of a save, the revalued costs
// from the prospects, the prospect checks and the tooltip.
#include "engines/sections/rt.h"
#include "sezioni_fixture.h"

namespace {

using namespace rt;

class QuadroRT : public RadiceSezioni {
protected:
    MotoreForm& ApriRT() { return Apri("740_RT2"); }
    // A prospect record of the RT archive: section, number, two amounts and their type codes.
    void Prospetto(char sezione, int numero, const char* importo1, char tipo1, const char* importo2, char tipo2) {
        // Rows of one section need different numbers, since Metti rewrites a record whose key is
        // already present.
        std::string p = RecordQuadro('A', sezione, numero);
        Scrivi(p.data(), ProspettoImporto1, importo1);
        Scrivi(p.data(), ProspettoImporto2, importo2);
        p[ProspettoTipo1] = tipo1;
        p[ProspettoTipo2] = tipo2;
        Metti("/usr/diz4/qt", p);
    }
};

TEST_F(QuadroRT, CorrispettiviInferioriAiCostiDannoMinusvalenzeENessunaImposta) {
    MotoreForm& m = ApriRT();
    EXPECT_EQ(m.Record()[FlagSezioneI], 'N');
    ImmettiA(m, CorrispettiviI, 12010, "1000");
    ImmettiA(m, CostiI, 12098, "1500");
    const char* r = m.Record();
    // 1000 - 1500 is negative, so the difference goes to the losses as 500 and both the gain and
    // its tax stay at zero.
    EXPECT_EQ(Importo(r, MinusvalenzeI), "500.00");
    EXPECT_EQ(Importo(r, PlusvalenzeI), "0.00");
    EXPECT_EQ(Importo(r, ImpostaI), "0.00");
}

TEST_F(QuadroRT, LePlusvalenzeUsanoLePerditeDegliAnniNellOrdineFisso) {
    MotoreForm& m = ApriRT();
    // The four categories offer 1200 in all against a gain of 1000, so the last one used must be
    // left with a residue.
    for (const auto& o : kOrdiniI1) ImmettiA(m, o.disponibile, 13400, "300");
    // This category also has 300 available, so finding it unused later proves that the gain ran
    // out, not that there was nothing to take.
    ImmettiA(m, kOrdiniI2[0].disponibile, 13400, "300");
    // The gain is typed last, when the losses are already in place. With no costs it equals the
    // proceeds, 1000.
    ImmettiA(m, CorrispettiviI, 12010, "1000");
    const char* r = m.Record();
    const char* usati[] = {"300.00", "300.00", "300.00", "100.00"};
    const char* residui[] = {"0.00", "0.00", "0.00", "200.00"};
    // The gain is consumed in table order: 1000 - 300 - 300 - 300 leaves 100 for the fourth
    // category, which keeps 300 - 100 = 200.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Importo(r, kOrdiniI1[i].usato), usati[i]) << i;
        EXPECT_EQ(Importo(r, kOrdiniI1[i].residuo), residui[i]) << i;
    }
    EXPECT_EQ(Importo(r, TotaleOrdiniI1), "1000.00");
    // Orders 5 to 8 use nothing: the gain is spent.
    EXPECT_EQ(Importo(r, kOrdiniI2[0].usato), "0.00");
    EXPECT_EQ(Importo(r, kOrdiniI2[0].residuo), "300.00");
    EXPECT_EQ(Importo(r, EccedenzeI), "1000.00");
    EXPECT_EQ(Importo(r, ImponibileI), "0.00");
}

TEST_F(QuadroRT, LImpostaEIlVentiPerCentoInSezioneIEIlVentiseiInSezioneII) {
    const struct {
        int corrispettivi, caso, imponibile, imposta;
        const char* valore;
        const char* atteso;
    } casi[] = {
        {CorrispettiviI, 12010, ImponibileI, ImpostaI, "1000", "200.00"},
        {CorrispettiviII, 12245, ImponibileII, ImpostaII, "1000", "260.00"},
        {CorrispettiviI, 12010, ImponibileI, ImpostaI, "1234.56", "247.00"},  // 246.91 to the euro
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore);
        MotoreForm& m = ApriRT();
        ImmettiA(m, c.corrispettivi, c.caso, c.valore);
        // No costs or losses are entered, so the taxable amount must equal the proceeds, cents
        // included. The tax alone is rounded to the euro.
        EXPECT_EQ(Importo(m.Record(), c.imponibile), std::string(Importo(m.Record(), c.corrispettivi)));
        EXPECT_EQ(Importo(m.Record(), c.imposta), c.atteso);
        m.Chiudi();
    }
}

TEST_F(QuadroRT, UnaRegistrazioneCheCambiaSolo369DisattivaSoloVRCCERX) {
    // A first save is needed so that the form reopened below finds an existing record and its own
    // save is a change to stored values.
    MotoreForm& nuovo = ApriRT();
    ASSERT_EQ(nuovo.Registra(), EsitoRegistrazione::Salvato);
    nuovo.Chiudi();
    const char* quadri[] = {"740_RN", "740_RN1", "740_RV", "740_RP", "740_RQ1", "740_VR", "740_CC", "740_RX"};
    for (const char* q : quadri) {
        DescrittoreQuadro* d = dich_->TrovaQuadro(q);
        ASSERT_NE(d, nullptr) << q;
        // The confirmations are set after the first save, so any that are missing at the end were
        // removed by the second one.
        d->Stato().Confermato(true);
    }
    MotoreForm& m = ApriRT();
    ASSERT_TRUE(m.Esistente());
    // The excess of the previous return moves only the residue 369 (and 156, which no quadro
    // follows).
    ImmettiA(m, EccedenzaPrecedente, 12015, "100");
    // There is no tax to absorb the excess, so the full 100 remains as residue.
    EXPECT_EQ(Importo(m.Record(), Residua369), "100.00");
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    for (const char* q : quadri) {
        const bool disattivato = std::string(q) == "740_VR" || std::string(q) == "740_CC" || std::string(q) == "740_RX";
        // Quadri outside the three expected ones must keep their confirmation: a save that
        // deactivated too much would fail here as well.
        EXPECT_EQ(dich_->TrovaQuadro(q)->Stato().Confermato(), !disattivato) << q;
    }
}

TEST_F(QuadroRT, IlProspettoIAmmetteIl7692PerCentoDelleMinusvalenze) {
    // 178 = 1000: at most 769 (1000 x 0.7692 to the euro) to compensate in RT24.
    const struct {
        const char* compensare;
        size_t messaggi;
    } casi[] = {{"769", 0}, {"770", 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.compensare);
        MotoreForm& m = ApriRT();
        // Costs without proceeds are a quick way to obtain a loss of 1000 in the field that the
        // limit is computed from.
        ImmettiA(m, CostiI, 12098, "1000");
        ASSERT_EQ(Importo(m.Record(), MinusvalenzeI), "1000.00");
        ImmettiA(m, DaCompensareRT24, 13400, c.compensare);
        // The function returns 1 when it logs the message and 0 when the amount is within the
        // limit: 1000 x 0.7692 = 769.2, so 769 passes and 770 does not.
        EXPECT_EQ(man03::WfnMessF10_RT_ProspI(m.Record(), 0), 1 * (c.messaggi > 0));
        auto voci = NelLog("Il valore indicato nella colonna \"da compensare in RT24\" non può eccedere il 76,92% del valore indicato nel rigo RT3 col.1");
        ASSERT_EQ(voci.size(), c.messaggi);
        if (!voci.empty()) { EXPECT_EQ(voci[0].livello, 32); }
        m.Chiudi();
    }
    // With mode -1 the log is neither cleared nor shown.
    messaggi_->Pulisci();
    // The blank record is enough here, because the point is the -1 handed back and the absence of
    // any shown message.
    char r[2048];
    std::memset(r, ' ', sizeof r);
    EXPECT_EQ(man03::WfnMessF10_RT_ProspIV(r, -1), -1);
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(QuadroRT, IlCostoRivalutatoESommatoDaiProspettiDelCodice) {
    // The type code beside each amount decides where it goes. Type 1 of this section gives 400 +
    // 50 + 70 = 520 and type 2 gives 100. For the crypto section the 30 of type 1 is counted and
    // the 5 of type 6 stays out of that cost.
    Prospetto(SezionePartecipazioni, 0, "400", '1', "100", '2');
    Prospetto(SezionePartecipazioni, 1, "50", '1', "70", '1');
    Prospetto(SezioneCripto, 0, "30", '1', "5", '6');
    MotoreForm& m = ApriRT();
    ASSERT_EQ(m.ImmettiCampo("QT1337", 12079, "S"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("QT1348", 12079, "S"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("QT0025", 12079, "S"), EsitoCampo::Accettato);
    // The pointer is read again after a later entry, so the record buffer must stay in place while
    // the form is open.
    const char* r = m.Record();
    EXPECT_EQ(Importo(r, CostoRivalutatoI1), "520.00");
    EXPECT_EQ(Importo(r, CostiI), "520.00");
    EXPECT_EQ(Importo(r, CostoRivalutatoII1), "100.00");
    EXPECT_EQ(Importo(r, CostoRivalutatoCripto1), "30.00");
    EXPECT_TRUE(messaggi_->Testi().empty());
    // Unticked, the two revalued costs of the section go back to zero.
    ASSERT_EQ(m.ImmettiCampo("QT1337", 12079, "N"), EsitoCampo::Accettato);
    EXPECT_EQ(Importo(r, CostoRivalutatoI1), "0.00");
    // Unticking does not undo the costs of the section: they keep the 520 copied when the flag was
    // set.
    EXPECT_EQ(Importo(r, CostiI), "520.00");
}

TEST_F(QuadroRT, SenzaProspettiIlFlagDiCessioneRivalutataDiceDoveCompilarli) {
    MotoreForm& m = ApriRT();
    // The tick is accepted even with no prospect to sum; the user gets a message and the revalued
    // cost stays at zero.
    ASSERT_EQ(m.ImmettiCampo("QT1337", 12079, "S"), EsitoCampo::Accettato);
    EXPECT_TRUE(Mostrato("In presenza di cessione di partecipazioni rivalutate compilare la sezione \n\"Partecipazioni rivalutate\" del presente quadro."));
    ASSERT_EQ(m.ImmettiCampo("QT0025", 12079, "S"), EsitoCampo::Accettato);
    EXPECT_TRUE(Mostrato("In presenza di cessione di Cripto attività rivalutate compilare la sezione \n\"Cripto attività rivalutate\" del presente quadro."));
    EXPECT_EQ(Importo(m.Record(), CostoRivalutatoI1), "0.00");
    EXPECT_EQ(Importo(m.Record(), CostoRivalutatoCripto1), "0.00");
}

TEST_F(QuadroRT, UnaNuovaSezioneRiportaIResiduiDellAnnoPrecedente) {
    // Last year's residues sit at other offsets than the ones they are carried to, and the 7 at
    // 602 lands in two fields, 69 and 567.
    std::string p = RecordQuadro('A', '1', 0);
    Scrivi(p.data(), 728, "11");
    Scrivi(p.data(), 1976, "55");
    Scrivi(p.data(), 602, "7");
    Scrivi(p.data(), 686, "9");
    Metti("/usr/red422/qt", p);
    std::string ve = RecordQuadro('A', ' ', 0);
    // These two bytes overlay the section byte and the first byte of the number that RecordQuadro
    // has just laid.
    stint(1, ve.data() + 17);
    Scrivi(ve.data(), 717, "150");
    // This archive is keyed by kind and tax code alone, so the default definition of Metti, with
    // section and number, would not fit.
    DefinizioneArchivio d{2048, {}};
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}}, false});
    Metti("/usr/red422/qrxve", ve, d);
    MotoreForm& m = ApriRT();
    const char* r = m.Record();
    EXPECT_EQ(Importo(r, kOrdiniI1[0].disponibile), "11.00");
    EXPECT_EQ(Importo(r, kOrdiniI2[0].disponibile), "55.00");
    EXPECT_EQ(Importo(r, 69), "7.00");
    EXPECT_EQ(Importo(r, 567), "7.00");
    EXPECT_EQ(Importo(r, 672), "9.00");
    EXPECT_EQ(Importo(r, EccedenzaPrecedente), "150.00");
    // With no tax computed yet, nothing is taken from the excess and the residue equals the full
    // 150.
    EXPECT_EQ(Importo(r, Residua156), "150.00");
    // The tooltip of RT8: the smaller of the residue and the tax of section I (none yet).
    char testo[300] = {};
    // The residue is 150 but the tax is 0, so the smaller of the two, 0, is the figure in the
    // text.
    man03::fnInfoToolTipW32(testo, m.Record(), 0, 12060);
    EXPECT_EQ(std::string(testo),
              "L'eccedenza d'imposta sostitutiva risultante\ndalla precedente dichiarazione e non compensata\nsul mod. F24 è pari a Euro 0");
}

TEST_F(QuadroRT, IlFlagDiSezioneANRipuliscePoiRicalcola) {
    MotoreForm& m = ApriRT();
    ImmettiA(m, CorrispettiviI, 12010, "1000");
    // The first proceeds have already produced a tax of 200; after the switch to S, typing 2000
    // must not touch it.
    ASSERT_EQ(m.ImmettiCampo("QT0163", 12000, "S"), EsitoCampo::Accettato);
    ImmettiA(m, CorrispettiviI, 12010, "2000");
    // Section I by hand: the marks are set, the tax stays as it was.
    EXPECT_EQ(m.Record()[PerditaManualeI], 'X');
    EXPECT_EQ(m.Record()[ImpostaManualeI], 'X');
    EXPECT_EQ(Importo(m.Record(), ImpostaI), "200.00");
    // Going back to N clears the marks and computes from the proceeds now in the record: 2000 x
    // 20% = 400.
    ASSERT_EQ(m.ImmettiCampo("QT0163", 12000, "N"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Record()[PerditaManualeI], ' ');
    EXPECT_EQ(m.Record()[ImpostaManualeI], ' ');
    EXPECT_EQ(Importo(m.Record(), ImpostaI), "400.00");
}

}  // namespace
