// The business quadro carried into the accounting elements, their totals and amounts, and the
// carry-over prospects.
#include <gtest/gtest.h>

#include "isa/sheet/tests/ambiente_isa.h"
#include "isa/sheet/tests/quadro_impresa.h"

namespace provaisa {
namespace {

// Hands records of the business quadro to a sheet and checks what reaches record "EC": mapped
// elements, totals and the amounts carried by the prospects. Assigning RecordsQuadroImpresa maps
// the fields and creates the prospects; later changes arrive either through field events, which
// the prospect rows hear, or through an explicit QuadroImpresaFieldChanged with the quadro number,
// an optional preferred record and a macro. Tests that want only the explicit route switch the
// record's events off around the write and on again afterwards. Announcements of
// RiportoContabileChanged are counted through contatore_.
class Contabili : public AmbienteIsa {
protected:
    double EC(cSchedaISA& s, const char* n) { return s.RecordS()->Item("EC").Field(n).Numero(); }
    void ImpostaEC(cSchedaISA& s, const char* n, double v) { s.RecordS()->Item("EC").Field(n).SetValue(v); }
    // Starts a new count of the announcements, read through contatore_; the return value is always
    // 0. The listener holds its own share of the counter, so the number stays valid whether the
    // sheet or the fixture goes first.
    int Annunci(cSchedaISA& s) {
        auto n = std::make_shared<int>(0);
        s.RiportoContabileChanged.Collega([n] { ++*n; });
        contatore_ = n;
        return 0;
    }
    std::shared_ptr<int> contatore_;
};

TEST_F(Contabili, QuadroREInH) {
    auto s = Nuova("AK02U", 1, "691200");
    ASSERT_EQ(s->QuadroElementiContabili(), "H");
    Annunci(*s);
    s->RecordsQuadroImpresa(Quadro(RecordQuadro("re", {{"QE9COATTPR", 1000}, {"QETOTCO", 5000}, {"QETOTSPE", 1200}})));
    EXPECT_EQ(EC(*s, "H0100201"), 1000);
    EXPECT_EQ(EC(*s, "H0100601"), 5000);
    EXPECT_EQ(EC(*s, "ISAREDDPERD"), 5000 - 1200);
    // One announcement for the whole mapping, although three elements changed.
    EXPECT_EQ(*contatore_, 1);
    // The same values again: nothing changes in "EC", nothing is announced.
    s->QuadroImpresaFieldChanged(1, nullptr, "");
    EXPECT_EQ(*contatore_, 1);
    // Another business quadro maps nothing.
    s->RecordsQuadroImpresa()->front()->Field("QE9COATTPR").SetValue(7.0);
    s->QuadroImpresaFieldChanged(4, nullptr, "");
    EXPECT_EQ(EC(*s, "H0100201"), 1000);
}

TEST_F(Contabili, QuadroRFAnnunciaSempreEDaPreferenzaAlRecord) {
    auto s = Nuova("AG01U", 2);
    Annunci(*s);
    auto quadro = Quadro(RecordQuadro("rf", {{"QFREDIM", 300}, {"QFVADI7", 0}, {"QFALTRVDIMC50", 4}, {"QFALTRVDIMC86", 6}}));
    // Written before the mapping, to show that QFVADI7 with 0 does not overwrite it.
    ImpostaEC(*s, "F0101703", 77);
    s->RecordsQuadroImpresa(quadro);
    EXPECT_EQ(EC(*s, "F0102001"), 300);
    EXPECT_EQ(EC(*s, "F0101703"), 77);  // a zero source leaves it
    // Two sources add up in one element: 4 + 6.
    EXPECT_EQ(EC(*s, "F0101704"), 10);
    // The count so far is kept as a base, so the check is on the one announcement added by the
    // next call.
    const int dopo = *contatore_;
    s->QuadroImpresaFieldChanged(2, nullptr, "");
    EXPECT_EQ(*contatore_, dopo + 1);  // announced although nothing changed
    // A record outside the collection, preferred by the macro it has.
    Record altro;
    altro.Fields().Add("QFREDIM", 5, 0, 7, 13, 2);
    altro.Field("QFREDIM").SetValue(42.0);
    s->QuadroImpresaFieldChanged(2, &altro, "QFREDIM");
    EXPECT_EQ(EC(*s, "F0102001"), 42);
    EXPECT_EQ(EC(*s, "F0101704"), 10);  // the others still from the collection
}

// F0101401 takes column 2, the larger of columns 3 and 4, and column 5: 2 + max(5, 9) + 3 = 14,
// then with 11 in column 3, 2 + max(11, 9) + 3 = 16. F0100201 is a plain sum, 4 + 6.
TEST_F(Contabili, TotaliDelQuadroF) {
    auto s = Nuova("AG01U", 2);
    ImpostaEC(*s, "F0101402", 2);
    ImpostaEC(*s, "F0101403", 5);
    ImpostaEC(*s, "F0101404", 9);
    ImpostaEC(*s, "F0101405", 3);
    EXPECT_EQ(EC(*s, "F0101401"), 2 + 9 + 3);
    ImpostaEC(*s, "F0101403", 11);
    EXPECT_EQ(EC(*s, "F0101401"), 2 + 11 + 3);
    ImpostaEC(*s, "F0100202", 4);
    ImpostaEC(*s, "F0100203", 6);
    EXPECT_EQ(EC(*s, "F0100201"), 10);
}

TEST_F(Contabili, CausaBloccanteNonMappaMaRicalcolaITotali) {
    auto s = Nuova("AG01U", 2);
    Annunci(*s);
    // Cause 3 blocks the mapping and has to be set before the records are assigned, since the
    // assignment itself maps.
    s->CauseEsclusione(3);
    // Written under the loading flag, so that the totals are not recomputed by the field handler.
    s->RecordsQuadroImpresa(Quadro(RecordQuadro("rf", {{"QFREDIM", 300}})));
    EXPECT_EQ(EC(*s, "F0102001"), 0);
    {
        Record& ec = s->RecordS()->Item("EC");
        // With events on, the write would update F0101501 at once and the explicit call would have
        // nothing left to prove.
        ec.setEventi(false);
        ec.Field("F0101502").SetValue(8.0);
        ec.setEventi(true);
    }
    *contatore_ = 0;
    s->QuadroImpresaFieldChanged(2, nullptr, "");
    EXPECT_EQ(EC(*s, "F0102001"), 0);
    EXPECT_EQ(EC(*s, "F0101501"), 8);
    EXPECT_EQ(*contatore_, 1);  // the totals changed the buffer
    s->QuadroImpresaFieldChanged(2, nullptr, "");
    // Under a blocking cause an unchanged buffer is not announced, unlike the normal RF mapping,
    // which announces even then.
    EXPECT_EQ(*contatore_, 1);
    // Cause 7 does not block: the next call carries the 300 held back so far.
    s->CauseEsclusione(7);
    s->QuadroImpresaFieldChanged(2, nullptr, "");
    EXPECT_EQ(EC(*s, "F0102001"), 300);
}

TEST_F(Contabili, QuadroRGCondizioni) {
    auto s = Nuova("AG01U", 3);
    // Filled in advance; the prospect still replaces it with the 20 of QGALTRIPROVENTI.
    ImpostaEC(*s, "F0100203", 15);
    ImpostaEC(*s, "F0100601", 1);
    s->RecordsQuadroImpresa(Quadro(RecordQuadro(
        "rg", {{"QGPERATTAGRITUR", 10}, {"QGALTRIPROVENTI", 20}, {"QGART93", 30}, {"QGACNCOD27", 1}, {"QGACNCOD47", 2},
               {"QGREDDIMPLORDO", 50}})));
    EXPECT_EQ(EC(*s, "F0100101"), 10);
    // The prospect of F02 col. 3 carries row RG3 into it; a filled field is not mapped again.
    EXPECT_EQ(EC(*s, "F0100203"), 20);
    {
        Record& q = *s->RecordsQuadroImpresa()->front();
        // Keeps the prospect row from hearing the 99, which it would otherwise carry into
        // F0100203; what is tested is that the mapping leaves a filled field alone.
        q.setEventi(false);
        q.Field("QGALTRIPROVENTI").SetValue(99.0);
        q.setEventi(true);
    }
    s->QuadroImpresaFieldChanged(3, nullptr, "");
    EXPECT_EQ(EC(*s, "F0100203"), 20);
    EXPECT_EQ(EC(*s, "F0100601"), 1);   // F0102902 is not "1"
    // QGACNCOD27 and QGACNCOD47 together: 1 + 2.
    EXPECT_EQ(EC(*s, "F0101704"), 3);
    EXPECT_EQ(EC(*s, "F0102001"), 50);
    s->RecordsQuadroImpresa()->front()->Field("QGART93").SetValue(31.0);
    // The quadro record is marked unchanged, and still the write to F0102902 below brings the 31
    // over: the mapping does not wait for that mark.
    s->RecordsQuadroImpresa()->front()->setChanged(false);
    s->RecordS()->Item("EC").Field("F0102902").SetValue("1");  // the handler maps the quadro again
    EXPECT_EQ(EC(*s, "F0100601"), 31);
}

TEST_F(Contabili, ImportiDelQuadro) {
    auto s = Nuova("AG01U", 2);
    ImpostaEC(*s, "F0100101", 100);
    ImpostaEC(*s, "F0100202", 50);
    ImpostaEC(*s, "F0100203", 150);  // F02 col. 1 = 200
    // F01 + F02 col. 1 - F02 col. 2 = 100 + 200 - 50 = 250
    EXPECT_EQ(s->RicaviCompensiDichiarati(), 250);
    ImpostaEC(*s, "F0100202", 200);
    ImpostaEC(*s, "F0100203", -150);  // F02 col. 1 = 50, col. 2 = 200: 100 + 50 - 200 = -50
    EXPECT_EQ(EC(*s, "F0100201"), 50);
    // A negative amount is returned as 0, not as -50.
    EXPECT_EQ(s->RicaviCompensiDichiarati(), 0);
    EXPECT_EQ(s->ValoreAffidabilita(), -1);
    s->RecordS()->Item("C").Field("IAI00401").SetValue("0");
    s->RecordS()->Item("C").Field("IAI00201").SetValue("22");
    EXPECT_EQ(s->AliquotaIVAMedia(), 22);
    s->RecordS()->Item("C").Field("IAI00101").SetValue("7.126");
    // Rounded to two decimals: 7.126 gives 7.13.
    EXPECT_DOUBLE_EQ(s->UlterioriComponentiPositiviIVA(), 7.13);
}

// The quadro number, not the sheet's code, picks the formula: all four cases use AG01U. F0102902
// matters within quadro 3, where "1" turns the result from 100 into 60.
TEST_F(Contabili, RedditoPerditaPerQuadro) {
    struct Caso {
        const char* codice;
        long quadro;
        const char* f0102902;
        double atteso;
    };
    // F01 100, F06 10, F07 20, F08 30, F09 40: RF 100-10+20 - (30-40) = 120; RG with "1" 90-30 = 60;
    // RG otherwise 100; RE 0.
    const Caso casi[] = {{"AG01U", 2, "", 120}, {"AG01U", 3, "1", 60}, {"AG01U", 3, "", 100}, {"AG01U", 4, "", 0}};
    for (const auto& c : casi) {
        auto s = Nuova(c.codice, c.quadro);
        // First the switch: its change maps the quadro again (with no quadro records here).
        s->RecordS()->Item("EC").Field("F0102902").SetValue(c.f0102902);
        for (auto [n, v] : {std::pair{"F0100101", 100}, {"F0100601", 10}, {"F0100701", 20}, {"F0100801", 30}, {"F0100901", 40}})
            ImpostaEC(*s, n, v);
        EXPECT_EQ(s->RedditoPerdita(), c.atteso) << c.quadro << c.f0102902;
    }
}

TEST_F(Contabili, AzzeraEQuadroCompilato) {
    auto s = Nuova("AK02U", 1, "691200");
    EXPECT_FALSE(s->QuadroContabileCompilato());
    ImpostaEC(*s, "H0100201", 5);
    EXPECT_TRUE(s->QuadroContabileCompilato());
    ImpostaEC(*s, "STDPROINPUTF021", 9);
    // The reset empties the accounting elements but keeps the prospect input STDPROINPUTF021,
    // whose 9 does not make the quadro count as filled in.
    s->AzzeraDatiContabili();
    EXPECT_FALSE(s->QuadroContabileCompilato());
    EXPECT_EQ(EC(*s, "STDPROINPUTF021"), 9);
}

// ---- prospects ------------------------------------------------------------------------------

std::vector<std::string> Codici(cSchedaISA& s) {
    std::vector<std::string> c;
    for (const auto& [k, p] : s.Prospetti().Voci()) c.push_back(k);
    return c;
}

// Code and quadro together decide which prospects exist. With quadro 5, CG40U gets one for
// F0100203 while AG01U does not and keeps that field enabled for direct entry; a sheet with
// accounting letter "H" gets just H0102101, and an empty collection creates none.
TEST_F(Contabili, ProspettiCreatiPerLetteraEQuadro) {
    auto conG40 = Nuova("CG40U", 5);
    conG40->RecordsQuadroImpresa(Quadro(RecordQuadro("rf")));
    EXPECT_EQ(Codici(*conG40), (std::vector<std::string>{"F0100203", "F0100501", "F0101203", "F0101708", "F0101709"}));
    EXPECT_EQ(conG40->Prospetti().Trova("F0100203")->TipoProspetto(), cProspetto::ProspF0201);

    auto senza = Nuova("AG01U", 5);
    senza->RecordsQuadroImpresa(Quadro(RecordQuadro("rf")));
    EXPECT_EQ(Codici(*senza), (std::vector<std::string>{"F0100501", "F0101203", "F0101708", "F0101709"}));
    EXPECT_TRUE(senza->LST()->Pannelli().Item("F01").Campi.Item("F0100203").Abilitato);

    auto re = Nuova("AG01U", 1);
    re->RecordsQuadroImpresa(Quadro(RecordQuadro("re")));
    EXPECT_EQ(Codici(*re).size(), 6u);

    auto h = Nuova("AK02U", 1, "691200");
    h->RecordsQuadroImpresa(Quadro(RecordQuadro("re")));
    EXPECT_EQ(Codici(*h), (std::vector<std::string>{"H0102101"}));

    auto nessuno = Nuova("AG01U", 2);
    nessuno->RecordsQuadroImpresa(std::make_shared<RecordsQuadro>());
    EXPECT_EQ(nessuno->Prospetti().Count(), 0);

    // A second collection reaches the same prospects.
    auto seconda = Quadro(RecordQuadro("rf", {{"QAVAAU1", 5}}));
    senza->RecordsQuadroImpresa(seconda);
    EXPECT_EQ(senza->Prospetti().Count(), 4);
    // Shared pointers compare by identity, so the prospect must hold this very collection and not
    // a copy of it.
    EXPECT_EQ(senza->Prospetti().Trova("F0100501")->ColRecordsQuadroImpresa, seconda);
}

TEST_F(Contabili, RigheDelProspettoRG) {
    auto s = Nuova("CG40U", 3);
    s->RecordsQuadroImpresa(Quadro(RecordQuadro("rg", {{"QGACPCOD2", 7}, {"QGACPCOD4", 3}})));
    cProspetto* p0201 = s->Prospetti().Trova("F0100203");
    ASSERT_NE(p0201, nullptr);
    EXPECT_EQ(p0201->SubTitle(), "da Quadro RG");
    ASSERT_NE(p0201->Rigo("QGACPCOD2"), nullptr);
    EXPECT_EQ(p0201->Rigo("QGACPCOD2")->CodColonna, "(Cod. 2)");
    cProspetto* p0501 = s->Prospetti().Trova("F0100501");
    // Rigo gives null for a row the prospect lacks. The 7 of QGACPCOD2 belongs to F0100203, which
    // leaves 3 from QGACPCOD4 in F0100501.
    EXPECT_EQ(p0501->Rigo("QGACPCOD2"), nullptr);
    EXPECT_EQ(p0501->Righi()->back().second->Descrizione, "TOTALE: ");
    EXPECT_EQ(EC(*s, "F0100501"), 3);
    // The flat-rate row only for the individual return (quadro 3), not for the partnership (6).
    EXPECT_NE(p0501->Rigo("QG9RETREGMIN"), nullptr);
    EXPECT_EQ(s->Prospetti().Trova("F0101001")->Righi()->front().second->Descrizione,
              "Costi per l'acquisto di materie prime, sussidiarie, semilavorati e  merci");
}

TEST_F(Contabili, InputDelProspettoAggiornaRiportoETotale) {
    auto s = Nuova("AG01U", 5);
    auto quadro = Quadro(RecordQuadro("rf", {{"QASPESERAPPR", 50}, {"QAVADI13", 1234}}));
    s->RecordsQuadroImpresa(quadro);
    EXPECT_EQ(EC(*s, "F0101203"), 50);
    ImpostaEC(*s, "STDPROINPUTF123", 100);
    // Quadro amount plus manual input: 50 + 100.
    EXPECT_EQ(EC(*s, "F0101203"), 150);
    EXPECT_EQ(EC(*s, "STDPROSPRETOTAL"), 150);
    EXPECT_EQ(EC(*s, "F0101201"), 150);  // the row total of F12 follows
    // A change in the business quadro reaches the prospect through its row.
    quadro->front()->Field("QASPESERAPPR").SetValue(60.0);
    EXPECT_EQ(EC(*s, "F0101203"), 160);
    // The accounting value counts only while the quadro amount is 0.
    ImpostaEC(*s, "STDRIPCONT1", 25);
    EXPECT_EQ(EC(*s, "F0101203"), 160);
    // With the quadro amount at 0 the accounting value takes its place: 25 + 100 = 125.
    quadro->front()->Field("QASPESERAPPR").SetValue(0.0);
    EXPECT_EQ(EC(*s, "F0101203"), 125);

    cRigoProspetto* input = s->Prospetti().Trova("F0101709")->Rigo("STDPROINPUTF179");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->HelpID, 105);
    // The tooltip shows the 1234 of QAVADI13, taken from the quadro record and written with a
    // point for thousands.
    EXPECT_EQ(input->Tooltip(), "Altri componenti negativi derivanti dal quadro contabile..: 1.234");
}

TEST_F(Contabili, MacroDelProspettoRicalcolaSoloIlTotaleDiF12) {
    auto s = Nuova("AG01U", 7);
    s->RecordsQuadroImpresa(Quadro(RecordQuadro("rf", {{"QASPESERAPPR", 10}})));
    EXPECT_EQ(EC(*s, "F0101203"), 10);
    Record& q = *s->RecordsQuadroImpresa()->front();
    q.setEventi(false);  // unheard by the rows
    q.Field("QASPESERAPPR").SetValue(30.0);
    q.setEventi(true);
    // This macro recomputes the prospect total from the current rows, 30, but does not carry it
    // over: F0101203 keeps the 10 of the assignment.
    s->QuadroImpresaFieldChanged(7, nullptr, "PROVALORE");
    EXPECT_EQ(EC(*s, "STDPROSPRETOTAL"), 30);
    EXPECT_EQ(EC(*s, "F0101203"), 10);
    // Another macro leaves the prospect alone; so does an empty prospect collection.
    q.setEventi(false);
    q.Field("QASPESERAPPR").SetValue(40.0);
    q.setEventi(true);
    s->QuadroImpresaFieldChanged(7, nullptr, "QFREDIM");
    EXPECT_EQ(EC(*s, "STDPROSPRETOTAL"), 30);
    // No quadro records are assigned here, so there is no prospect to recompute and the call must
    // simply return.
    auto vuota = Nuova("AG01U", 7);
    EXPECT_NO_THROW(vuota->QuadroImpresaFieldChanged(7, nullptr, "PROSPESIMP"));
}

TEST_F(Contabili, RigaSenzaRecordETooltip) {
    cRigoProspetto r;
    r.Macro = "X";
    // Without a record the row keeps its own value, starting from 0.
    EXPECT_EQ(r.Value(), 0);
    r.Value(12.5);
    EXPECT_EQ(r.Value(), 12.5);
    r.Tooltip("  semplice  ");
    EXPECT_EQ(r.Tooltip(), "semplice");
    // Text between two @ names a field to be read from the further record; with none, the whole
    // tooltip reads as empty.
    r.Tooltip("valore @QAVADI13@");
    EXPECT_EQ(r.Tooltip(), "");  // no further record
    EXPECT_THROW(r.Tooltip("un solo @ marcatore "), Errore);
    // The trimmed text is stored before the exception leaves, so it can be read afterwards.
    EXPECT_EQ(r.Tooltip(), "un solo @ marcatore");
}

}  // namespace
}  // namespace provaisa
