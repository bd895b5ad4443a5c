// The host panel of quadro TR in the quadro host: the preset new record with the RN rate, the TR3
// and TR4 computations, the manual switch, the carried gains and their checks, saving and reading
// again, a failed write.
#include "ambiente_tr.h"

namespace provatr {

using namespace suite::ui;

class PannelloTR : public AmbienteTR {};

// Follows one record through its whole life: presets on opening, computation while typing, saving,
// and reading back in a second host. The later expectations depend on the values typed earlier, so
// the steps cannot be reordered.
TEST_F(PannelloTR, UnNuovoQuadroPrendeLAliquotaDaRNECalcolaTR3ETR4) {
    HostQuadro* h = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    EXPECT_EQ(p->StatoRecord(), 0);
    EXPECT_EQ(Testo(p, "QTRDEFINI"), "S");
    EXPECT_EQ(Testo(p, "QTRCALCMA"), "N");
    EXPECT_EQ(Testo(p, "QTRSTAMSN"), "N");
    // This control is closed while the record is new (state 0) and open once it has been stored
    // (state 1), as the reopened panel shows further down.
    EXPECT_FALSE(p->Controllo("QTRSTAMSN")->isEnabled());
    // 100 x 2345 / 10000
    EXPECT_DOUBLE_EQ(Importo(p, "QTRALIQUOTA2"), 23.45);
    EXPECT_EQ(Testo(p, "QTRRATEAZ"), "1");
    // The presets and the rate taken from RN must not count as an edit, otherwise a quadro that
    // was merely opened would look modified.
    EXPECT_FALSE(p->SomeThingChanged());
    Fotografa("tr740_host_nuovo");

    Digita(Controllo<KelInput>(p, "QTRPLUSUNI1"), QStringLiteral("1000"));
    Scegli(Controllo<KelCombo>(p, "QTRTIPO1"), QStringLiteral("2"));
    // With type 2 the whole 1000 goes to QTRTOTPLUSSOS2 and nothing to QTRTOTPLUSSOS1. The 200
    // below is computed on that same amount.
    EXPECT_DOUBLE_EQ(Importo(p, "QTRTOTPLUSUNI"), 1000);
    EXPECT_DOUBLE_EQ(Importo(p, "QTRTOTPLUSSOS1"), 0);
    EXPECT_DOUBLE_EQ(Importo(p, "QTRTOTPLUSSOS2"), 1000);
    EXPECT_DOUBLE_EQ(Importo(p, "QTRACCTASSEP"), 200);  // 0.2 x 1000

    MostraFrame(h, 2);
    // The rate typed here differs from the preset 23.45 on purpose of the reopening below: a panel
    // that took the rate from RN again would show 23.45 instead of 25.
    Digita(Controllo<KelInput>(p, "QTRALIQUOTA2"), QStringLiteral("25"));
    Digita(Controllo<KelInput>(p, "QTRPLUSSOS2"), QStringLiteral("4000"));
    Scegli(Controllo<KelCombo>(p, "QTRRATEAZ"), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(Importo(p, "QTRIMPOSTA2"), 1000);  // 25 x 4000 / 100
    EXPECT_DOUBLE_EQ(Importo(p, "QTRRATA"), 200);       // 1000 / 5
    Fotografa("tr740_host_tr3_tr4");

    ASSERT_TRUE(h->EseguiVerbo("SAVE"));
    QApplication::processEvents();
    // Reads the archive directly, so the row is proved to be written and not merely held by the
    // panel.
    EXPECT_FALSE(LeggiTR(datitr::CfDichiaranteRN, 'A', 1).empty());

    // For the same tax code ApriTR keeps the open return and opens a host on it again, so the
    // values that follow come from the stored record.
    HostQuadro* h2 = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p2 = Host(h2);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->StatoRecord(), 1);
    EXPECT_TRUE(p2->Controllo("QTRSTAMSN")->isEnabled());
    EXPECT_DOUBLE_EQ(Importo(p2, "QTRPLUSUNI1"), 1000);
    EXPECT_EQ(Testo(p2, "QTRTIPO1"), "2");
    EXPECT_DOUBLE_EQ(Importo(p2, "QTRALIQUOTA2"), 25);  // a stored record keeps its own rate
    EXPECT_EQ(Testo(p2, "QTRRATEAZ"), "5");
    EXPECT_DOUBLE_EQ(Importo(p2, "QTRIMPOSTA2"), 1000);
    EXPECT_DOUBLE_EQ(Importo(p2, "QTRRATA"), 200);
    EXPECT_DOUBLE_EQ(Importo(p2, "QTRACCTASSEP"), 200);
    EXPECT_FALSE(p2->SomeThingChanged());
}

// Checks the rounding alone, without a window or an archive, since the function is static and
// returns text.
TEST(AliquotaMediaTR, TreDecimaliConIlPareggioAllaCifraPari) {
    // The ties tell the rounding rules apart: 0.0015 and 0.0025 both give 0.002, where rounding
    // half up would give 0.003 for the second and truncation 0.001 for the first. The last case
    // has a zero income, which gives an empty text instead of a division.
    struct Caso {
        double imposta, reddito;
        const char* atteso;
    };
    // 100 x imposta / reddito; the ties (a 5 in the fourth decimal and nothing after it) go to the
    // even third decimal.
    const Caso casi[] = {
        {2345, 10000, "23.450"}, {0.01, 2000, "0.000"},  // 0.0005
        {0.03, 2000, "0.002"},   {0.05, 2000, "0.002"},  // 0.0015, 0.0025
        {0.07, 2000, "0.004"},   {1, 3, "33.333"},       // 0.0035, 33.3333...
        {2, 3, "66.667"},        {100, 100, "100.000"},  // 66.6666...
        {-2345, 10000, "-23.450"}, {500, 0, ""},
    };
    for (const auto& c : casi) EXPECT_EQ(ucPannelloTR::AliquotaMedia(c.imposta, c.reddito), c.atteso) << c.imposta << "/" << c.reddito;
}

// The RN record written here has its key and QNIMPN but no income, so there is nothing to divide
// by. The rate must stay empty without any message, while the other preset, QTRRATEAZ, is still
// made.
TEST_F(PannelloTR, SenzaRedditoInRNLAliquotaResta) {
    Scrivi(4, [](Record& r) {
        r.Field("QQTR").SetValue("A");
        r.Field("QQCOFI").SetValue("NREFNC68T52A944Y");
        r.Field("QNQUADRO").SetValue("N");
        r.Field("QNIMPN").SetValue("500");
    });
    ucPannelloTR* p = Host(ApriTR("NREFNC68T52A944Y"));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->RecordPannello()->Field("QTRALIQUOTA2").IsEmpty());
    EXPECT_EQ(Testo(p, "QTRRATEAZ"), "1");
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

// Covers both directions of the carried gains: they are taken from the RF and RG records on
// opening, and they disappear again when the source record has been deleted.
TEST_F(PannelloTR, IRiportiDaRFERGControllanoTR1ESiAzzeranoSeLaFonteManca) {
    // Returns a function that fills the key of a module and one amount. The same key is needed
    // twice, to write the record and later to delete it.
    auto modulo = [](const char* campo, const char* valore) {
        return [campo, valore](Record& r) {
            r.Field("QQTR").SetValue("A");
            r.Field("QQCOFI").SetValue(datitr::CfDichiaranteRN);
            r.Field("QQTRSEZ").SetValue("1");
            r.Field("QUNUQUA").SetValue(1);
            r.Field(campo).SetValue(valore);
        };
    };
    // Both modules are written before the quadro is opened, because the carried gains are expected
    // as soon as the panel is up.
    Scrivi(1, modulo("QFALTRVAUMC39", "1500"));
    Scrivi(2, modulo("QGTRASFESTERO", "1800"));
    HostQuadro* h = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(Importo(p, "QTRRIPRF"), 1500);
    EXPECT_DOUBLE_EQ(Importo(p, "QTRRIPRG"), 1800);
    Digita(Controllo<KelInput>(p, "QTRPLUSUNI1"), QStringLiteral("1000"));
    Digita(Controllo<KelInput>(p, "QTRPLUSSOS3"), QStringLiteral("1200"));
    // Emptying the log first leaves just the messages of the check that follows, so they can be
    // counted and read by position.
    h->Scroller()->Log()->ClearMessages();
    ASSERT_TRUE(p->Execute("CHECKFIELDS", false));
    auto m = MessaggiLog(h);
    // Column 1 at 1000 is below both carried gains, 1500 and 1800, which gives two messages.
    // Column 2 at 1200 exceeds column 1, and with no taxation type chosen it gives the other two.
    // The count is asserted before the elements are indexed.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].testo, QString::fromUtf8("L'importo indicato in TR1 col.1 non può essere inferiore a RF31 (cod.39)"));
    EXPECT_EQ(m[0].livello, 1);
    EXPECT_EQ(m[0].campo, QStringLiteral("QTRPLUSUNI1"));
    EXPECT_EQ(m[0].sezione, QStringLiteral("Sezione I A@(TR1)"));
    EXPECT_EQ(m[1].testo, QString::fromUtf8("L'importo indicato in TR1 col.1 non può essere inferiore a RG10 (cod.11) "));
    EXPECT_EQ(m[2].campo, QStringLiteral("QTRPLUSSOS3"));  // col.2 above col.1
    EXPECT_EQ(m[3].campo, QStringLiteral("QTRTIPO1"));     // col.2 filled, no taxation
    EXPECT_EQ(m[3].livello, 2);
    // The save goes through although the amounts still break the level 1 rules. It also stores the
    // carried 1500, which matters for the reopening below.
    ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE"));

    // The RF module is gone: its gain no longer stands in the quadro nor in its checks.
    {
        Pds pds;
        ASSERT_TRUE(pds.Load("rd4quatr"));
        auto r = pds.Record(1);
        r->fdArchivio(pds.Handle(2));
        modulo("QFALTRVAUMC39", "")(*r);
        ASSERT_EQ(r->Delete(), 0);
    }
    // The host is closed first so that the next one loads the quadro afresh.
    ASSERT_TRUE(h->Chiudi());
    HostQuadro* h2 = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p2 = Host(h2);
    ASSERT_NE(p2, nullptr);
    // The stored record held 1500 here, so an empty field proves that the gain is read again from
    // its source on each opening.
    EXPECT_TRUE(p2->RecordPannello()->Field("QTRRIPRF").IsEmpty());
    EXPECT_DOUBLE_EQ(Importo(p2, "QTRRIPRG"), 1800);
    h2->Scroller()->Log()->ClearMessages();
    p2->Execute("CHECKFIELDS", false);
    // The RG message may still be there, since 1000 remains below 1800. The loop therefore looks
    // for the RF text alone and does not expect an empty log.
    for (const auto& x : MessaggiLog(h2)) EXPECT_FALSE(x.testo.contains(QStringLiteral("RF31"))) << x.testo.toStdString();
}

// Runs the checks on values put straight into the record. No edit hook runs between the
// assignments, so the computed fields keep the amounts given by the case, even those that the
// panel would not compute itself.
TEST_F(PannelloTR, LeRegoleDelleSezioniPropriePerCasi) {
    struct Caso {
        const char* plusuni1;
        const char* plussos3;
        const char* tipo1;
        const char* plussos2;
        const char* totplussos1;
        const char* rata;
        const char* imposta2;
        std::vector<std::string> campi;  // the fields of the messages, in order
    };
    // The pairs 1000/1000 and 200/200 fix the limits as inclusive, and 1001, 4001 and 201 are one
    // unit above them. An empty column 1 counts as zero against a column 2 of 10, which also calls
    // for the taxation type.
    const Caso casi[] = {
        {"1000", "1000", "1", "", "", "", "", {}},                       // equal amounts: nothing
        {"1000", "1001", "1", "", "", "", "", {"QTRPLUSSOS3"}},
        {"", "", "", "", "", "", "", {}},                                 // both empty: nothing
        {"", "10", "", "", "", "", "", {"QTRPLUSSOS3", "QTRTIPO1"}},
        {"", "", "", "4001", "4000", "", "", {"QTRPLUSSOS2"}},
        {"", "", "", "", "", "200", "200", {}},
        {"", "", "", "", "", "201", "200", {"QTRRATA"}},
    };
    HostQuadro* h = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    Record& r = *p->RecordPannello();
    for (const auto& c : casi) {
        r.Field("QTRPLUSUNI1").SetValue(c.plusuni1);
        r.Field("QTRPLUSSOS3").SetValue(c.plussos3);
        r.Field("QTRTIPO1").SetValue(c.tipo1);
        r.Field("QTRPLUSSOS2").SetValue(c.plussos2);
        r.Field("QTRTOTPLUSSOS1").SetValue(c.totplussos1);
        r.Field("QTRRATA").SetValue(c.rata);
        r.Field("QTRIMPOSTA2").SetValue(c.imposta2);
        // Each case has a log of its own. The messages come in the order of the calls below,
        // section 0 before section 2.
        Log log;
        p->sbControlliSezioneTR(0, log);
        p->sbControlliSezioneTR(2, log);
        p->sbControlliSezioneTR(1, log);  // a multi-record frame: nothing
        std::vector<std::string> campi;
        for (const auto& m : log.Messaggi()) campi.push_back(m.campo.toStdString());
        EXPECT_EQ(campi, c.campi) << c.plusuni1 << "/" << c.plussos3 << "/" << c.rata;
    }
}

TEST_F(PannelloTR, ConICalcoliManualiNienteSiRicalcolaEICampiSiAprono) {
    HostQuadro* h = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    // These are the computed fields: closed while the panel computes them, and opened together by
    // the manual switch.
    for (const char* c : {"QTRTOTPLUSUNI", "QTRTOTPLUSSOS1", "QTRTOTPLUSSOS2", "QTRACCTASSEP", "QTRIMPOSTA2", "QTRRATA"})
        EXPECT_FALSE(p->Controllo(c)->isEnabled()) << c;
    Spunta(Controllo<KelCheck>(p, "QTRCALCMA"), true);
    EXPECT_EQ(Testo(p, "QTRCALCMA"), "S");
    for (const char* c : {"QTRTOTPLUSUNI", "QTRTOTPLUSSOS1", "QTRTOTPLUSSOS2", "QTRACCTASSEP", "QTRIMPOSTA2", "QTRRATA"})
        EXPECT_TRUE(p->Controllo(c)->isEnabled()) << c;
    Digita(Controllo<KelInput>(p, "QTRPLUSUNI1"), QStringLiteral("1000"));
    // The total would be 1000 with the computation on. Its staying empty shows that typing no
    // longer triggers it.
    EXPECT_TRUE(p->RecordPannello()->Field("QTRTOTPLUSUNI").IsEmpty());
    MostraFrame(h, 2);
    Digita(Controllo<KelInput>(p, "QTRTOTPLUSUNI"), QStringLiteral("777"));
    EXPECT_DOUBLE_EQ(Importo(p, "QTRTOTPLUSUNI"), 777);
    // Unticked, the next change computes again.
    Spunta(Controllo<KelCheck>(p, "QTRCALCMA"), false);
    // No other field is edited in between: clearing the tick is itself the change that replaces
    // the typed 777 with 1000.
    EXPECT_DOUBLE_EQ(Importo(p, "QTRTOTPLUSUNI"), 1000);
}

// Only the RF record exists, so its line shows 1500.00 while the RG line still appears, with 0.00.
TEST_F(PannelloTR, IlTestoInformativoDiTR1MostraIRiporti) {
    Scrivi(1, [](Record& r) {
        r.Field("QQTR").SetValue("A");
        r.Field("QQCOFI").SetValue(datitr::CfDichiaranteRN);
        r.Field("QQTRSEZ").SetValue("1");
        r.Field("QUNUQUA").SetValue(1);
        r.Field("QFALTRVAUMC39").SetValue("1500");
    });
    HostQuadro* h = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    KelInput* tr1 = Controllo<KelInput>(p, "QTRPLUSUNI1");
    int w = 0, t = 0;
    QString testo = QStringLiteral("proprio");
    // The signal is emitted by hand in place of the mouse. testo starts with a text of its own so
    // that the handler can be seen to empty it.
    emit tr1->InfoToolTip(11, w, t, testo);
    EXPECT_TRUE(testo.isEmpty());
    // The info panel shows the lines one under the other.
    EXPECT_EQ(h->Scroller()->InfoPanel()->InfoText().toStdString(),
              "- L'ammontare della plusvalenza indicata in RF31 (cod.39) è pari a Euro: 1500.00\n"
              "- L'ammontare della plusvalenza indicata in RG10 (cod.11) è pari a Euro: 0.00");
    // Another input keeps the text it supplied itself.
    KelInput* tr1col2 = Controllo<KelInput>(p, "QTRPLUSSOS3");
    testo = QStringLiteral("proprio");
    emit tr1col2->InfoToolTip(12, w, t, testo);
    EXPECT_EQ(h->Scroller()->InfoPanel()->InfoText(), QStringLiteral("proprio"));
}

// A failed write must lose nothing: the verb answers false, the edit stays pending, and closing
// still asks.
TEST_F(PannelloTR, UnaScritturaFallitaRispondeFalsoELaChiusuraChiedeAncora) {
    HostQuadro* h = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    Digita(Controllo<KelInput>(p, "QTRPLUSUNI1"), QStringLiteral("1500"));
    ASSERT_TRUE(p->SomeThingChanged());
    // The archive can only be read: the write fails.
    FileIsam solaLettura;
    // The panel's record is switched to the handle of this file. solaLettura stays in scope until
    // the end of the test because the record goes on using that handle when the host is closed.
    ASSERT_TRUE(solaLettura.Open("/usr/diz4/qtr", 1, 1));
    p->RecordPannello()->fdArchivio(solaLettura.Handle());
    // Counting from here makes the test independent of any message shown while opening.
    const size_t prima = messaggi_->Mostrati().size();
    EXPECT_FALSE(h->EseguiVerbo("SAVE"));
    ASSERT_EQ(messaggi_->Mostrati().size(), prima + 1);
    // rfind with position 0 tests that the text starts with this prefix, leaving the rest of the
    // message free.
    EXPECT_EQ(messaggi_->Testi().back().rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi().back();
    EXPECT_TRUE(p->SomeThingChanged());
    // Neither a partial nor an empty row may be left behind by the failed write.
    EXPECT_TRUE(LeggiTR(datitr::CfDichiaranteRN, 'A', 1).empty());
    // Leaving asks to save: No closes.
    messaggi_->Accoda(suite::vbNo);
    // The answer is queued before the call, because the question is put while Chiudi is running.
    // With No the host closes and the edit is dropped.
    EXPECT_TRUE(h->Chiudi());
    ASSERT_EQ(messaggi_->Mostrati().size(), prima + 2);
    EXPECT_EQ(messaggi_->Testi().back(), "I dati risultano essere variati. Si desidera effettuare il salvataggio?");
}

}  // namespace provatr
