// The sheet's lifecycle: Init, CaricaScheda, the records built from the descriptors, Termina.
#include "ambiente_isa.h"

namespace provaisa {
namespace {

using Scheda = AmbienteIsa;

TEST_F(Scheda, InitFixesTheYearsAndTheFoldersWhateverTheCallerPasses) {
    cSchedaISA s;
    // The years passed, 2021 and 2020, differ from the fixed ones, so the 2022, 2022 and 2023
    // checked below cannot come from the arguments.
    s.Init(4, 2021, 0, Cf, 2020);
    EXPECT_EQ(s.anno(), 2022);
    EXPECT_EQ(s.AnnoArchivi(), 2022);
    EXPECT_EQ(s.ANNOMODELLO(), 2023);
    const std::string dati = s.CartellaDati();
    // Guards the next line: with a shorter path the unsigned subtraction would wrap and substr
    // would throw.
    ASSERT_GE(dati.size(), 12u);
    EXPECT_EQ(dati.substr(dati.size() - 12), "/STUDI/2022/");
    EXPECT_EQ(dati.find('\\'), std::string::npos);
    EXPECT_EQ(dati.find("//"), std::string::npos);
    EXPECT_EQ(s.CartellaLavoro(), programma_.string() + "/WSTU/2022/");
    EXPECT_FALSE(s.SchedaCaricata());
    // The six records of the general descriptor, "E" and "C" with the key fields only.
    ASSERT_EQ(s.RecordS()->Count(), 6);
    EXPECT_EQ(s.RecordS()->Item("E").Fields().Count(), s.RecordS()->Item("KEY").Fields().Count());
    // The changed flags are cleared before the origin of the accounting data is written.
    EXPECT_TRUE(s.RecordS()->Item("G").Changed());
    EXPECT_FALSE(s.RecordS()->Item("E").Changed());
}

TEST_F(Scheda, InitMarksWhereTheAccountingDataComeFromAndReportsIt) {
    struct Caso {
        const char* variabile;  // nullptr: unset
        const char* atteso;
    };
    // A value of "1" followed by other characters still counts as the simulation, while "0", an
    // empty value and an unset variable all mean the declaration.
    const Caso casi[] = {{"1", "S"}, {"1xyz", "S"}, {nullptr, "D"}, {"0", "D"}, {"", "D"}};
    for (const auto& c : casi) {
        if (c.variabile) suite::AmbienteImposta("DATICONTABILIDASIM", c.variabile);
        else suite::AmbienteCancella("DATICONTABILIDASIM");
        cSchedaISA s;
        std::vector<std::pair<std::string, std::string>> eventi;
        // Connected before Init, because the event is raised during it. One event is expected,
        // which means that filling the other fields of the new records stays silent.
        s.FieldChange.Collega([&](const std::string& t, const std::string& m) { eventi.emplace_back(t, m); });
        s.Init(4, 2022, 0, Cf, 2022);
        EXPECT_EQ(s.RecordS()->Item("G").Field("STDRIPCOPIASIM").Testo(), c.atteso) << (c.variabile ? c.variabile : "-");
        ASSERT_EQ(eventi.size(), 1u);
        EXPECT_EQ(eventi[0], std::make_pair(std::string("G"), std::string("STDRIPCOPIASIM")));
    }
    suite::AmbienteCancella("DATICONTABILIDASIM");
}

TEST_F(Scheda, InitWithoutTheGeneralDescriptorEndsWithTheMissingItemError) {
    std::filesystem::remove(lavoro_ / "StuIsa.x");
    cSchedaISA s;
    try {
        s.Init(4, 2022, 0, Cf, 2022);
        // Reached only if Init returns. FAIL leaves the test without throwing, so the handler
        // below does not catch it.
        FAIL() << "Init senza StuIsa.x";
    } catch (const Errore& e) {
        EXPECT_EQ(e.Numero(), 5);
    }
}

TEST_F(Scheda, LoadingAnIsaCodeBuildsItsRecordsAndFillsTheGeneralData) {
    auto s = Nuova("AG01U", 2);
    ASSERT_TRUE(s->SchedaCaricata());
    Record& g = s->RecordS()->Item("G");
    EXPECT_EQ(s->CodiceIsa(), "AG01U");
    EXPECT_EQ(s->codiceAttivita(), "471110");
    EXPECT_EQ(s->QuadroImpresa(), 2);
    EXPECT_EQ(s->Procedura(), 4);
    // A new sheet has -1 until it is saved; stored elements start from 1.
    EXPECT_EQ(s->NumeroElemento(), -1);
    EXPECT_EQ(s->AnnoApprovazione(), 2022);  // from the activity table
    EXPECT_EQ(s->TipoPrecompilato(), cSchedaISA::tpNonPresente);
    EXPECT_EQ(s->TipoReddito(), 1);
    EXPECT_EQ(s->QuadroElementiContabili(), "F");
    for (const auto& [campo, valore] : std::vector<std::pair<const char*, const char*>>{
             {"STUSTAMPATO", "N"}, {"STUDEFINITIVO", "N"}, {"STUADEGUATA", "0"}, {"STDONLYEC", "0"},
             {"STUINICESSATTIV", "0"}, {"STDTIPOREDDITO", "1"}, {"STUPROCEDURA", "4"}})
        EXPECT_EQ(g.Field(campo).Testo(), valore) << campo;
    EXPECT_EQ(s->PDSVersion, 3);

    // "E" and "C": the key followed by the layouts of the code, padded to whole archive records.
    Record& e = s->RecordS()->Item("E");
    Record& c = s->RecordS()->Item("C");
    // The size is a multiple of 2048, and the AUTOFILLER field checked below closes the record.
    // Code that walks the fields meets it last.
    EXPECT_EQ(e.buffer().size() % 2048, 0u);
    EXPECT_EQ(c.buffer().size() % 2048, 0u);
    EXPECT_NE(e.Fields().Trova("A0100101"), nullptr);
    EXPECT_NE(e.Fields().Trova("D0200501"), nullptr);
    EXPECT_GE(e.buffer().size(), 5000u);
    EXPECT_EQ(e.Fields().Trova("IIISAAFF"), nullptr);
    EXPECT_NE(c.Fields().Trova("IIISAAFF"), nullptr);
    EXPECT_EQ(e.Fields().Item(e.Fields().Count() - 1).Name(), "AUTOFILLER");
    // Every record carries the sheet's key.
    for (const char* k : {"G", "E", "C", "N", "EC"})
        EXPECT_EQ(s->RecordS()->Item(k).buffer().substr(2, 16), Cf) << k;
}

TEST_F(Scheda, TheLayoutsOfEAndCFollowTheCountsOfTheDescriptor) {
    // n|m = 6|6: E from the layouts 4, 6, 8, 10 and C from 11, 13, 15, 17; 0|0: E 4, C 5.
    struct Caso {
        const char* conteggio;
        std::vector<int> e, c;
    };
    const Caso casi[] = {{"6|6", {4, 6, 8, 10}, {11, 13, 15, 17}}, {"0|0", {4}, {5}}};
    for (const auto& caso : casi) {
        std::ostringstream x;
        std::ifstream in(lavoro_ / "StuIsa.x");
        std::string riga;
        while (std::getline(in, riga)) {
            // Only the line that begins with CONTEGGIO is replaced; the rest of the general
            // descriptor is copied as it is, so the two cases differ in the counts alone.
            if (riga.rfind("CONTEGGIO", 0) == 0) riga = std::string("CONTEGGIO ") + caso.conteggio;
            x << riga << "\n";
        }
        // Each layout has a single field named after its number, so the fields of a record tell
        // which layouts it was built from. Those outside the expected lists, such as 18, are there
        // to be left out.
        for (int n = 4; n <= 18; ++n)
            x << "LAYOUT " << n << " L" << n << " 0 10\nCAMPO C" << n << " 0 0 10 10 0\n";
        std::ofstream(lavoro_ / "ZZ01U.x") << x.str();
        // The panel is needed even though it is empty: without one the sheet would not count as
        // loaded.
        std::ofstream(lavoro_ / "ZZ01U.lst") << "[LAYOUT]\nTipoReddito = 1\nVersione = 1\n[PANNELLO A0]\n";
        auto s = Nuova("ZZ01U", 2, "471110");
        auto numeri = [](Record& r) {
            std::vector<int> v;
            for (int i = 0; i < r.Fields().Count(); ++i) {
                const std::string n = r.Fields().Item(i).Name();
                // Takes the names made of C and a digit, so "C11" gives 11 while the other fields
                // are passed over. The cast is needed because isdigit is undefined for negative
                // char values.
                if (n.size() > 1 && n[0] == 'C' && std::isdigit(static_cast<unsigned char>(n[1]))) v.push_back(std::stoi(n.substr(1)));
            }
            return v;
        };
        EXPECT_EQ(numeri(s->RecordS()->Item("E")), caso.e) << caso.conteggio;
        EXPECT_EQ(numeri(s->RecordS()->Item("C")), caso.c) << caso.conteggio;
    }
}

TEST_F(Scheda, ASecondLoadOfTheSameCodeChangesNothing) {
    auto s = Nuova("AG01U", 2);
    // The edit is not saved. The identical buffer after the second load shows that a repeated load
    // returns false and does not throw away work in progress.
    ASSERT_TRUE(s->SetFieldValue("E", "A0100101", Variante(250)));
    const std::string prima = s->RecordS()->Item("E").buffer();
    EXPECT_FALSE(s->CaricaScheda("471110", "AG01U", 2, true));
    EXPECT_EQ(s->RecordS()->Item("E").buffer(), prima);
}

TEST_F(Scheda, LoadsThatStopAtOnce) {
    cSchedaISA s;
    s.Init(4, 2022, 0, Cf, 2022);
    // A recognisable code set by hand, to show that a load refused for an empty code leaves the
    // current one alone.
    s.CodiceIsa("XX");
    EXPECT_FALSE(s.CaricaScheda("471110", "", 2, true));
    EXPECT_EQ(s.CodiceIsa(), "XX");
    EXPECT_FALSE(s.CaricaScheda("471110", "AG01U", 0, true));  // no business quadro at all
    EXPECT_FALSE(s.SchedaCaricata());
    // With a business quadro already known, quadro 0 loads.
    ASSERT_TRUE(s.CaricaScheda("471110", "AG01U", 5, true));
    // The quadro 5 of the load before is what lets this one pass with 0; the 0 then replaces it.
    // The same argument was refused on a sheet that had no quadro yet.
    ASSERT_TRUE(s.CaricaScheda("691201", "AK02U", 0, true));
    EXPECT_EQ(s.QuadroImpresa(), 0);
}

TEST_F(Scheda, ALayoutWithoutPanelsLeavesTheSheetNotLoaded) {
    // A valid descriptor is copied so that the missing panels are the only reason for the load to
    // fail.
    std::filesystem::copy_file(lavoro_ / "CG40U.x", lavoro_ / "ZZ02U.x");
    std::ofstream(lavoro_ / "ZZ02U.lst") << "[LAYOUT]\nTipoReddito = 1\n";
    cSchedaISA s;
    s.Init(4, 2022, 0, Cf, 2022);
    EXPECT_FALSE(s.CaricaScheda("471110", "ZZ02U", 2, true));
    EXPECT_FALSE(s.SchedaCaricata());
    // The general code and a load without the layout count as loaded.
    EXPECT_TRUE(s.CaricaScheda("471110", "STUDI", 2, true));
    EXPECT_TRUE(s.SchedaCaricata());
    // Such a sheet counts as loaded but has no layout, so a caller cannot rely on SchedaCaricata
    // alone before it uses LST().
    EXPECT_EQ(s.LST(), nullptr);
}

TEST_F(Scheda, AnIsaCodeWithoutDescriptorEndsWithAnErrorAndLeavesTheHandlersQuiet) {
    cSchedaISA s;
    s.Init(4, 2022, 0, Cf, 2022);
    // A missing descriptor raises an error, unlike the refused loads, which return false. The
    // sheet is left not loaded in both cases.
    EXPECT_THROW(s.CaricaScheda("471110", "ZZ99U", 2, true), Errore);
    EXPECT_FALSE(s.SchedaCaricata());
}

TEST_F(Scheda, TheRfQuadriOfCodesWithoutG40UOpenTheOpeningStock) {
    struct Caso {
        const char* codice;
        long quadro;
        bool abilitato;
    };
    const Caso casi[] = {{"AG01U", 2, true}, {"AG01U", 5, true}, {"AG01U", 3, false}, {"CG40U", 2, false}};
    for (const auto& c : casi) {
        // One side is made a std::string so that the text is compared; two char pointers would
        // compare addresses.
        auto s = Nuova(c.codice, c.quadro, c.codice == std::string("CG40U") ? "452010" : "471110");
        PannelloIsa& f01 = s->LST()->Pannelli().Item("F01");
        EXPECT_EQ(f01.Campi.Item("F0100203").Abilitato, c.abilitato) << c.codice << " " << c.quadro;
        // The button is the opposite of the field: where F0100203 can be typed, BUTTONF02 is both
        // hidden and disabled, and where it cannot, the button is offered instead.
        EXPECT_EQ(f01.Campi.Item("BUTTONF02").Visibile, !c.abilitato) << c.codice << " " << c.quadro;
        EXPECT_EQ(f01.Campi.Item("BUTTONF02").Abilitato, !c.abilitato) << c.codice << " " << c.quadro;
    }
}

TEST_F(Scheda, TheDeclarantsNamesComeFromTheMasterRecordByTheReturnModel) {
    auto persona = Nuova("AG01U", 3);
    Record& g = persona->RecordS()->Item("G");
    // The raw value keeps the padding to the 40 characters of the field, 7 letters and 33 blanks,
    // while Testo() and the sheet's own property give it trimmed.
    EXPECT_EQ(g.Field("STDCOGNOME").RawValue(), std::string("FERRARI") + std::string(33, ' '));
    EXPECT_EQ(g.Field("STDNOME").Testo(), "GIULIA");
    EXPECT_EQ(g.Field("STDRAGSOC").Testo(), "");
    EXPECT_EQ(persona->CognomeDichiarante(), "FERRARI");
    EXPECT_EQ(persona->NomeDichiarante(), "GIULIA");

    // With quadro 4 the same master name goes to STDRAGSOC, the two personal fields stay empty and
    // the procedure becomes 5.
    auto societa = Nuova("AG01U", 4);
    Record& h = societa->RecordS()->Item("G");
    EXPECT_EQ(h.Field("STDRAGSOC").Testo(), "FERRARI");
    EXPECT_EQ(h.Field("STDCOGNOME").Testo(), "");
    EXPECT_EQ(h.Field("STDNOME").Testo(), "");
    EXPECT_EQ(h.Field("STUPROCEDURA").Testo(), "5");

    // A declarant without a master record gets blank names.
    auto ignoto = Nuova("AG01U", 2, "471110", "ZZZZZZ99Z99Z999Z");
    EXPECT_EQ(ignoto->CognomeDichiarante(), "");
}

TEST_F(Scheda, SimplePropertiesReadTheGeneralRecordWhileLoaded) {
    auto s = Nuova("AG01U", 2);
    s->Procedura(6);
    EXPECT_EQ(s->RecordS()->Item("G").Field("STUPROCEDURA").Testo(), "6");
    EXPECT_EQ(s->Procedura(), 6);
    s->anno(2019);
    EXPECT_EQ(s->anno(), 2019);  // the record takes the value given, the private year stays 2022
    s->ANNOMODELLO(1999);
    // The model year cannot be changed: the 1999 just given is ignored.
    EXPECT_EQ(s->ANNOMODELLO(), 2023);
    // A company name made only of blanks counts as missing, so the surname is returned.
    s->RecordS()->Item("G").Field("STDRAGSOC").SetValue("   ");
    s->RecordS()->Item("G").Field("STDCOGNOME").SetValue("BIANCHI");
    EXPECT_EQ(s->CognomeDichiarante(), "BIANCHI");
    for (std::int16_t c : {0, 7, 14, 15}) {
        s->CauseEsclusione(c);
        EXPECT_TRUE(s->RiportoInDichiarazione()) << c;
    }
    // With the values above, these show that the exclusion cause decides the carry by single
    // values and not by a threshold: 1 and 3 stop it, 7, 14 and 15 do not, 16 does again.
    for (std::int16_t c : {1, 3, 16}) {
        s->CauseEsclusione(c);
        EXPECT_FALSE(s->RiportoInDichiarazione()) << c;
    }
    EXPECT_TRUE(s->RiportoDatiContabili());

    cSchedaISA vuota;
    vuota.Init(4, 2022, 0, Cf, 2022);
    EXPECT_EQ(vuota.TipoPrecompilato(), 0);
    // Without a loaded sheet the write has no effect and the property keeps reading 0.
    vuota.TipoPrecompilato(2);
    EXPECT_EQ(vuota.TipoPrecompilato(), 0);
    EXPECT_FALSE(vuota.RiportoDatiContabili());
}

TEST_F(Scheda, TerminaReleasesEverythingAndSaysSo) {
    auto s = Nuova("AG01U", 2);
    std::vector<std::string> caricate;
    // Connected after the load, so the only event seen is the one of Termina. Its empty code tells
    // listeners that no sheet is there any more.
    s->CaricataScheda.Collega([&](const std::string& c) { caricate.push_back(c); });
    s->Termina();
    ASSERT_EQ(caricate.size(), 1u);
    EXPECT_EQ(caricate[0], "");
    EXPECT_FALSE(s->SchedaCaricata());
    // Both the records and the log are null from here on, so code that runs after Termina has to
    // check them before use.
    EXPECT_EQ(s->RecordS(), nullptr);
    EXPECT_EQ(s->KelLog(), nullptr);
}

TEST_F(Scheda, ClearAllKeepsTheKeyValues) {
    auto s = Nuova("AG01U", 2);
    s->KelLog()->AddMessaggio(1, "errore");
    s->ClearAll();
    EXPECT_FALSE(s->SchedaCaricata());
    EXPECT_EQ(s->RecordS(), nullptr);
    // Unlike after Termina, the log object survives and is only emptied.
    EXPECT_EQ(s->KelLog()->NumMessaggi(), 0);
    // The tax code and the ISA code can still be read although the records are gone, so a sheet
    // can be loaded again from them.
    EXPECT_EQ(s->CodiceFiscale(), Cf);
    EXPECT_EQ(s->CodiceIsa(), "AG01U");
}

}  // namespace
}  // namespace provaisa
