// Field access, change tracking, the record handlers and the layout queries of a sheet.
#include "ambiente_isa.h"

namespace provaisa {
namespace {

// Writes fields of a sheet's records and checks what follows: the mark NEEDCALCOLO in record "G",
// the field events, conversions, snapshots and layout lookups. SetUp builds one sheet in s_ and
// then connects a listener that appends record and field names to eventi_, so the tests can check
// the order of events as well as their presence. Whatever is raised while the sheet is being built
// is not recorded. Tests that expect results to become stale call Calcolata first, because the
// mark stays " " on a sheet that is not calculated.
class Campi : public AmbienteIsa {
protected:
    void SetUp() override {
        AmbienteIsa::SetUp();
        s_ = Nuova("AG01U", 2);
        s_->FieldChange.Collega([this](const std::string& t, const std::string& m) { eventi_.emplace_back(t, m); });
    }
    Record& G() { return s_->RecordS()->Item("G"); }
    std::string Need() { return G().Field("NEEDCALCOLO").RawValue(); }
    // Leaves the sheet calculated and not stale (" "; "1" means stale). The list is emptied last
    // because writing NEEDCALCOLO raises an event too.
    void Calcolata() {
        s_->SchedaCalcolata(true);
        G().Field("NEEDCALCOLO").SetValue(" ");
        eventi_.clear();
    }
    std::vector<std::pair<std::string, std::string>> eventi_;
    // Declared after eventi_ and so destroyed before it: the listener held by the sheet writes
    // into eventi_, which has to outlive it.
    std::unique_ptr<cSchedaISA> s_;
};

TEST_F(Campi, OnACalculatedSheetAChangeMakesTheResultsStaleExceptTheCalculationFields) {
    // Not calculated: nothing becomes stale.
    G().Field("STUCODATT").SetValue("471120");
    EXPECT_EQ(Need(), " ");
    Calcolata();
    G().Field("STUCALCFILENAME").SetValue("NOME");
    EXPECT_EQ(Need(), " ");
    G().Field("STUCODATT").SetValue("471130");
    EXPECT_EQ(Need(), "1");
    ASSERT_FALSE(eventi_.empty());
    // Only the last event is compared, since the one for NEEDCALCOLO can come before that of the
    // changed field.
    EXPECT_EQ(eventi_.back(), std::make_pair(std::string("G"), std::string("STUCODATT")));
    // The notes never make the results stale.
    Calcolata();
    s_->RecordS()->Item("N").Field("STUXNOTE").SetValue("nota");
    EXPECT_EQ(Need(), " ");
    EXPECT_EQ(eventi_.back(), std::make_pair(std::string("N"), std::string("STUXNOTE")));
    // The results and the specific data do.
    s_->RecordS()->Item("C").Field("IIISAAVM").SetValue("100");
    EXPECT_EQ(Need(), "1");
    // The mark is already "1" from the line above; without this reset the check on "E" would pass
    // whatever the handler did.
    Calcolata();
    s_->RecordS()->Item("E").Field("A0100101").SetValue(5);
    EXPECT_EQ(Need(), "1");
}

// "0" empties the six fields; "1" then puts the sheet's own code, AG01U, into STUCODSTUDIO0 and
// does not bring back the earlier XX01U.
TEST_F(Campi, TheMultiActivityFlagEmptiesOrFillsItsFields) {
    G().Field("STUCODSTUDIO0").SetValue("XX01U");
    G().Field("RICAVISTU0").SetValue(1000);
    G().Field("STUCODATT1").SetValue("123456");
    G().Field("RICAVISTU1").SetValue(200);
    G().Field("RICAVIAGGIFISSI").SetValue(30);
    G().Field("RICAVIALTREATT").SetValue(4);
    G().Field("FLAGMULTI").SetValue("0");
    for (const char* n : {"STUCODSTUDIO0", "RICAVISTU0", "STUCODATT1", "RICAVISTU1", "RICAVIAGGIFISSI", "RICAVIALTREATT"})
        EXPECT_TRUE(G().Field(n).IsEmpty()) << n;
    G().Field("FLAGMULTI").SetValue("1");
    EXPECT_EQ(G().Field("STUCODSTUDIO0").Testo(), "AG01U");
    EXPECT_TRUE(s_->IsMultiattivita());
}

TEST_F(Campi, GroupFieldsRaiseNothingAndTheProspectTotalDoesNotMakeTheSheetStale) {
    s_->RecordS()->Item("E").Field("GROUPDEF_B").SetValue(2);
    EXPECT_TRUE(eventi_.empty());
    Calcolata();
    Record& ec = s_->RecordS()->Item("EC");
    // Clears what earlier steps left, so that Changed() below speaks for STDPROSPRETOTAL alone.
    ec.setChanged(false);
    ec.Field("STDPROSPRETOTAL").SetValue(500);
    EXPECT_EQ(Need(), " ");
    EXPECT_FALSE(ec.Changed());
    // Exactly one event also proves that NEEDCALCOLO was not written on the way.
    ASSERT_EQ(eventi_.size(), 1u);
    EXPECT_EQ(eventi_[0], std::make_pair(std::string("EC"), std::string("STDPROSPRETOTAL")));
    // Any other element of "EC" does, and says so for "G" first.
    eventi_.clear();
    ec.Field("F0100101").SetValue(1000);
    EXPECT_EQ(Need(), "1");
    // A lower bound, checked before front() and back() are read; events between the two are
    // allowed.
    ASSERT_GE(eventi_.size(), 2u);
    EXPECT_EQ(eventi_.front(), std::make_pair(std::string("G"), std::string("NEEDCALCOLO")));
    EXPECT_EQ(eventi_.back(), std::make_pair(std::string("EC"), std::string("F0100101")));
}

TEST_F(Campi, SetFieldValueConvertsAndRefusesWhatIsNoNumber) {
    struct Caso {
        const char* record;
        const char* macro;
        Variante valore;
        bool esito;
        const char* atteso;  // the field's text afterwards
    };
    // The rows run in order on one sheet and build on each other: "abc" is refused and must leave
    // the 12.25 written by the row before. Comma and point both work as decimal separator, so
    // "12,5" reads back as "12.50".
    const Caso casi[] = {
        {"E", "D0100201", Variante("12,5"), true, "12.50"},
        {"E", "D0100201", Variante("12.25"), true, "12.25"},
        {"E", "D0100201", Variante("abc"), false, "12.25"},
        {"E", "D0100201", Variante(3.5), true, "3.50"},
        {"E", "A0100101", Variante(250), true, "250"},
        {"G", "CAUSEESCLUSIONE", Variante(7), true, "7"},
        {"G", "CAUSEESCLUSIONE", Variante("3"), true, "3"},
        {"G", "STUCODATT1", Variante(123456), true, "123456"},
        {"E", "NONCE", Variante("1"), false, ""},
        {"ZZ", "A0100101", Variante(1), false, ""},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(s_->SetFieldValue(c.record, c.macro, c.valore), c.esito) << c.macro << " " << c.valore.Testo();
        Record* r = s_->RecordS()->Trova(c.record);
        // A missing record or field has no text to compare, so for the last two rows only the
        // refusal is checked.
        if (r && r->Fields().Trova(c.macro)) {
            EXPECT_EQ(r->Field(c.macro).Testo(), c.atteso) << c.macro;
        }
    }
}

TEST_F(Campi, GetFieldValueReadsEngineNumbersOfTheResultsAsNumbers) {
    Record& c = s_->RecordS()->Item("C");
    // Stored as text with a comma, yet read back as the double 7.25; the name is matched despite
    // its blanks and lower case.
    c.Field("IIISAAFF").SetValue("7,25");
    Variante v = s_->GetFieldValue("C", " iiisaaff ");
    ASSERT_EQ(v.tipo(), Variante::Tipo::Doppio);
    EXPECT_DOUBLE_EQ(v.Doppio(), 7.25);
    // A result not filled in and a name that does not exist both give an empty value, not 0 and
    // not an error.
    EXPECT_TRUE(s_->GetFieldValue("C", "IIISAAVM").EVuoto());
    EXPECT_TRUE(s_->GetFieldValue("C", "NONCE").EVuoto());
    // Other records give their fields' values as they are.
    EXPECT_EQ(s_->GetFieldValue("G", "stucodstudio").Testo(), "AG01U");
    EXPECT_EQ(s_->GetFieldValue("G", "STUANNO").tipo(), Variante::Tipo::Intero);
    EXPECT_EQ(s_->GetFieldValue("E", "A0100101").tipo(), Variante::Tipo::Doppio);
}

TEST_F(Campi, ChangesAreSeenAgainstTheSnapshotOfTheRead) {
    ASSERT_TRUE(s_->Save());
    bool esito = false;
    auto r = Letta(s_->NumeroElemento(), "AG01U", 2, "471110", Cf, 4, cSchedaISA::rfDichiarativo, &esito);
    ASSERT_TRUE(esito);
    EXPECT_FALSE(r->SomeThingChanged());
    EXPECT_FALSE(r->IsBufferVariato("G"));
    Record& g = r->RecordS()->Item("G");
    g.Field("STDNOME").SetValue("ANNA");
    EXPECT_TRUE(r->IsBufferVariato("G"));
    EXPECT_TRUE(r->IsVariato("G"));
    // The comparison is per field: a new STDNOME makes the record differ but not STUCODATT.
    EXPECT_FALSE(r->IsVariato("G", "STUCODATT"));
    g.Field("STUCODATT").SetValue("471120");
    EXPECT_TRUE(r->IsVariato("G", "STUCODATT"));
    EXPECT_FALSE(r->IsVariato("G", "NONCE"));
    EXPECT_FALSE(r->IsVariato("ZZ"));
    EXPECT_EQ(r->GetBufferVario("ZZ"), "");
    EXPECT_TRUE(r->SomeThingChanged());
    // A sheet never read has no snapshot: every record differs from it.
    EXPECT_TRUE(s_->IsBufferVariato("E"));
    EXPECT_EQ(s_->GetBufferVario("E"), "");
}

TEST_F(Campi, TheLoadRaisesNoFieldChange) {
    cSchedaISA s;
    std::vector<std::string> viste;
    s.FieldChange.Collega([&](const std::string& t, const std::string& m) { viste.push_back(t + "." + m); });
    s.Init(4, 2022, 0, Cf, 2022);
    // Drops anything Init raised, so that the final check covers CaricaScheda alone.
    viste.clear();
    ASSERT_TRUE(s.CaricaScheda("471110", "AG01U", 2, true));
    EXPECT_TRUE(viste.empty());
}

TEST_F(Campi, LayoutFieldsByMacroWithTheCCFormAndThePanelY0) {
    // The stream is a temporary, closed at the end of this statement, so the layout is fully on
    // disk before Nuova loads it.
    std::ofstream(lavoro_ / "ZZ03U.lst") << "[LAYOUT]\nTipoReddito = 1\nVersione = 1\n"
                                             "[PANNELLO A0]\n[CAMPO SEDECC]\nRecord = G\n"
                                             "[PANNELLO B0]\n[RIGA 1]\n[CAMPO B0100101]\n[RIGA 2]\n[CAMPO B0200101]\n"
                                             "[PANNELLO Y0]\n[CAMPO X1]\nCodice = YAB00101\n";
    std::filesystem::copy_file(lavoro_ / "AG01U.x", lavoro_ / "ZZ03U.x");
    auto s = Nuova("ZZ03U", 2);
    // "SEDE" is not in the layout under that name and is found through its form with "CC"
    // appended.
    ASSERT_NE(s->GetLSTField("SEDE"), nullptr);
    EXPECT_EQ(s->GetLSTField("SEDE")->Macro, "SEDECC");
    ASSERT_NE(s->GetLSTField("B0200101"), nullptr);
    EXPECT_EQ(s->GetLSTField("B0200101")->Macro, "B0200101");
    // In panel Y0 the match is on Codice, so the field returned carries the macro X1.
    ASSERT_NE(s->GetLSTField("YAB00101"), nullptr);
    EXPECT_EQ(s->GetLSTField("YAB00101")->Macro, "X1");
    EXPECT_EQ(s->GetLSTField("YZZ00101"), nullptr);
    EXPECT_EQ(s->GetLSTField("NONCE"), nullptr);
}

TEST_F(Campi, UnitsThatHoldDataAreCounted) {
    EXPECT_EQ(s_->UnitaCompilate("B0"), 0);
    // This field belongs to the second unit, index 1 of PannelliMul; the count is of units holding
    // data, wherever they stand.
    s_->RecordS()->Item("E").Field("B0200201").SetValue(120);
    EXPECT_EQ(s_->UnitaCompilate("B0"), 1);
    EXPECT_FALSE(s_->isUnitàCompilata(s_->LST()->Pannelli().Item("B0").PannelliMul[0].get()));
    EXPECT_TRUE(s_->isUnitàCompilata(s_->LST()->Pannelli().Item("B0").PannelliMul[1].get()));
    EXPECT_EQ(s_->UnitaCompilate("D0"), 0);  // a panel without units
    EXPECT_EQ(s_->UnitaCompilate("ZZ"), 0);
    EXPECT_TRUE(s_->GeneraSchedaOffline(cSchedaISA::SelfExtractorExe).EVuoto());
}

}  // namespace
}  // namespace provaisa
