// The quadro-wide checks of quadro RU: F24 uses without a section-I element, capital-goods credits
// of the accounting modules, the family-business flag, the rules of rows RU150 and RU151.
#include <gtest/gtest.h>

#include <string>

#include "isam/isam.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/controlli_ru.h"
#include "panels/credits/messaggi_ru.h"
#include "panels/credits/tests/riporto_fixture.h"
#include "ret/dichiarazione.h"

namespace {

// Compared as a whole string, so a change of wording in the check has to be repeated here.
constexpr const char* Beni =
    "E' stata rilevata la presenza di Crediti Beni Strumentali nei moduli contabili per il periodo "
    "di imposta specificato. Per tali crediti è necessario effettuare la ripresa da moduli "
    "contabili, si ricorda infatti che caso di inserimento manuale potrebbero generarsi delle "
    "errate compensazioni nel quadro UCC e delle anomalie in fase di aggiornamento del credito "
    "utilizzato dei Beni Strumentali in contabilità.";

// Fixture for checks that read three things at once: the open return, the panel descriptor in pds_
// and the current record in oRecordQuadroRU. Apri prepares all three, so a test calls it before it
// saves elements or runs a check.
class Controlli : public RiportoRU {
protected:
    // Hides the base Apri and builds on it. The catalogue is filled from the return just opened,
    // and the descriptor loaded is the one for that return's model. The load is tested with EXPECT
    // because the ASSERT macros cannot be used in a function that returns a value.
    Dichiarazione* Apri(const char* modello, const char* tipo = "C", const std::string& altri = "") {
        Dichiarazione* d = RitornoProva::Apri(modello, tipo, "", altri);
        sbInizializzaCatalogoCrediti(d, nullptr);
        pds_ = std::make_unique<Pds>();
        EXPECT_TRUE(pds_->Load(fnDescrittoreRU(fnIndiceModello(d)))) << pds_->UltimoErrore();
        oRecordQuadroRU = Quadro();
        return d;
    }
    const DescrittoreQuadro& QuadroRU() { return *dich_->Quadro(dich_->QuadroAttivo()); }
    void ElementoDi(const char* codice, int modulo) {
        auto e = Elemento(codice, modulo);
        SalvaElemento(*e);
    }
    // The company's accounting credits archive with records of (type, year).
    void Contabilita(long azienda, const std::vector<std::pair<const char*, int>>& record) {
        Pds p;
        ASSERT_TRUE(p.Load("cntcre")) << p.UltimoErrore();
        const std::string nome = fnArchivioCreditiContabiliRU(azienda);
        // The archive is built from the descriptor's own definition, so its layout follows cntcre
        // without being repeated here.
        ASSERT_EQ(ais_build(nome.c_str(), Pds::DefinizioneDa(p.Descrizione(), 0)), 0) << get_iserrno();
        const int h = isamoo(nome.c_str(), "u", "m");
        ASSERT_GT(h, 0);
        int progressivo = 0;
        for (auto& [tipo, anno] : record) {
            auto r = p.Record(0);
            r->fdArchivio(h);
            r->Clear();
            r->Field("CNTCRETIPRECORD").SetValue(tipo);
            r->Field("CNTCREANNO").SetValue(anno);
            // Numbered from 1 in list order, so that two records with the same type and year still
            // differ.
            r->Field("CNTPROGRESSIVO").SetValue(++progressivo);
            ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
        }
        isamcl(h);
    }
    // Drops level and field and keeps the order of logging. Tests that care about those two look
    // at Voci() themselves.
    static std::vector<std::string> Testi(const cElencoMessaggiRU& log) {
        std::vector<std::string> t;
        for (const auto& v : log.Voci()) t.push_back(v.sTesto);
        return t;
    }
};

// The uses of one code are gathered in a single log entry, with one item for each used slot.
TEST_F(Controlli, F24UsesOfACodeWithoutElementListEachUsedSlot) {
    Apri("760");
    // Code "03": uses of slots 1 (6732) and 3 (6744) within the period. The code right after it
    // has no F24 use and no provider row of its own: it must not inherit the uses of "03".
    const cCodiceCredito tre = *fnRigaCatalogoRU("03");
    // The catalogue is reduced to two rows so that ZZ comes right after 03. The row of 03 was
    // copied by value beforehand, so it does not depend on the catalogue being replaced here.
    oCatalogoCrediti = std::make_shared<cCodiciCredito>();
    *oCatalogoCrediti->Add(fnChiaveCodiceCredito("03")) = tre;
    sbAggiungiCodiceCredito({.codice = "ZZ", .sezione = 1, .annoDa = 2020, .annoA = 2023,
                             .tributo = 6999, .modello = 2});
    // The rows are supplied first, then Completa is called, and only then does the check run.
    cUtilizziF24::ImpostaRigheF24Dichiarante(CodiceFiscale, {{"6732", 2023, 2023, 100}, {"6744", 2023, 2022, 50}});
    oUtilizziF24->Completa(false, false);
    cElencoMessaggiRU log;
    sbAvvisoCodiciF24MancantiRU(log, *pds_, dich_.get(), QuadroRU());

    const std::string d03 = fnRigaCatalogoRU("03")->sDescrizioneCredito;
    // One entry holds both items, 6732 before 6744, separated by a blank because they share the
    // code. ZZ would show up as a further item if it took over the uses of 03.
    ASSERT_EQ(log.Voci().size(), 1u);
    EXPECT_EQ(log.Voci()[0].nLivello, 3);
    EXPECT_EQ(log.Voci()[0].sCampo, "");
    EXPECT_EQ(log.Voci()[0].sTesto,
              "Nella procedura F24 è presente un utilizzo relativo ai seguenti codici credito: \r\n\r\n"
              " - 03 " + d03 + " (6732) - 03 " + d03 + " (6744). \r\n\r\n"
              "Si ricorda di inserire i suddetti codici credito nella sezione I del presente quadro.");

    // With an element of its own the code is not listed, and nothing is logged.
    ElementoDi("03", 1);
    // The checks append to the log they are given, so it is emptied to see the second run alone.
    log.Svuota();
    sbAvvisoCodiciF24MancantiRU(log, *pds_, dich_.get(), QuadroRU());
    EXPECT_TRUE(log.Voci().empty());
}

// Here the full catalogue built by Apri is in use. Items of different codes are separated by a
// semicolon, a blank and a line break, while two slots of the same code have only a blank between
// them.
TEST_F(Controlli, SecondMissingCodeIsSeparatedByASemicolonAndALineBreak) {
    Apri("760");
    cUtilizziF24::ImpostaRigheF24Dichiarante(CodiceFiscale, {{"6732", 2023, 2023, 100}, {"6715", 2023, 2023, 5}});
    oUtilizziF24->Completa(false, false);
    cElencoMessaggiRU log;
    sbAvvisoCodiciF24MancantiRU(log, *pds_, dich_.get(), QuadroRU());
    ASSERT_EQ(log.Voci().size(), 1u);
    const std::string atteso = " - 03 " + fnRigaCatalogoRU("03")->sDescrizioneCredito + " (6732); \r\n - 05 " +
                               fnRigaCatalogoRU("05")->sDescrizioneCredito + " (6715). ";
    EXPECT_NE(log.Voci()[0].sTesto.find(atteso), std::string::npos) << log.Voci()[0].sTesto;
}

// The reminder needs a capital-goods element, an accounting record that counts and an empty
// RU2RIPCONT. Type A records count for the reference year and the one after: 2023 and 2024 do,
// 2025 does not. The third case shows that an A record too far ahead does not hide a B record that
// counts.
TEST_F(Controlli, CapitalGoodsOfTheAccountingModulesAreRemindedOnce) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, int>> contabili;
        const char* ripcont;
        const char* codice;
        bool atteso;
    };
    const int Y = 2023;  // nAnnoRiferimentoRU of the fixture
    const Caso casi[] = {
        {"tipo A dell'anno", {{"A", Y}}, "", "H4", true},
        {"tipo A dell'anno dopo", {{"A", Y + 1}}, "", "2L", true},
        {"solo A di due anni dopo, poi B", {{"A", Y + 2}, {"B", Y}}, "", "L3", true},
        {"solo A di due anni dopo", {{"A", Y + 2}}, "", "H4", false},
        {"riportato dalla contabilità", {{"A", Y}}, "X", "H4", false},
        {"nessun bene strumentale", {{"A", Y}}, "", "62", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The framework calls SetUp and TearDown once per test, so the loop calls them itself to
        // start each case without the elements and archive of the one before. The last case is
        // torn down by the framework.
        TearDown();
        SetUp();
        Apri("760");
        ElementoDi(c.codice, 1);
        oRecordQuadroRU->Field("RU2RIPCONT").SetValue(c.ripcont);
        // Must follow Apri, because the archive's path is made from the company code of the open
        // declarant.
        Contabilita(dich_->Dichiarante().CodiceAzienda(), c.contabili);
        // Through the F24 check, which runs it first, and on its own.
        cElencoMessaggiRU log;
        // No F24 use is set up, so whatever this call logs comes from the capital-goods check it
        // starts with. With the direct call below, the text is expected twice: nothing remembers
        // that the reminder was already given.
        sbAvvisoCodiciF24MancantiRU(log, *pds_, dich_.get(), QuadroRU());
        sbAvvisoBeniStrumentaliContabiliRU(log, *pds_, dich_.get(), QuadroRU());
        const std::vector<std::string> atteso = c.atteso ? std::vector<std::string>{Beni, Beni}
                                                         : std::vector<std::string>{};
        EXPECT_EQ(Testi(log), atteso);
        // With an empty log there is no first entry to look at.
        if (c.atteso) {
            EXPECT_EQ(log.Voci()[0].nLivello, 1);
        }
    }
}

// The H4 element is in place throughout, so the silence comes from the archive or the company code
// alone.
TEST_F(Controlli, CapitalGoodsCheckSaysNothingWithoutTheArchiveOrACompanyCode) {
    Apri("760");
    ElementoDi("H4", 1);
    cElencoMessaggiRU log;
    sbAvvisoBeniStrumentaliContabiliRU(log, *pds_, dich_.get(), QuadroRU());  // no archive
    // Six digits do not fit the five-digit folder name. If the code were cut to its last five
    // digits it would become 00000, where the next line puts an archive with a record that counts.
    dich_->Dichiarante().CodiceAzienda(100000);
    Contabilita(0, {{"A", 2023}});  // company 00000 has one, 100000 is not 00000
    sbAvvisoBeniStrumentaliContabiliRU(log, *pds_, dich_.get(), QuadroRU());
    dich_->Dichiarante().CodiceAzienda(-1);
    sbAvvisoBeniStrumentaliContabiliRU(log, *pds_, dich_.get(), QuadroRU());
    EXPECT_TRUE(log.Voci().empty());
    // The company code is padded with zeros to five digits; a negative one gives an empty path.
    EXPECT_EQ(fnArchivioCreditiContabiliRU(7), "/usr/cont/00007/cntcre");
    EXPECT_EQ(fnArchivioCreditiContabiliRU(99999), "/usr/cont/99999/cntcre");
    EXPECT_EQ(fnArchivioCreditiContabiliRU(-7), "");
}

// Two of the three section rows carry the mark, yet one message is expected: the check reports the
// situation, not each row.
TEST_F(Controlli, FamilyBusinessWithoutQuadroRSIsReportedForTheIndividualReturnOnly) {
    // Descriptor text of an additional quadro, handed to Apri for the 740 cases only.
    const std::string cifp = "[QUADRO 740_CIFP]\nProcedura = P740\nDescrizioneBreve = CIFP\nDescrizione = Impresa familiare\n";
    const std::string testo =
        "Esistono elementi in cui è selezionato il check \"Impresa familiare e coniugale\", tuttavia "
        "il rigo RS6 non risulta compilato. Controllare i dati immessi.";
    struct Caso {
        const char* modello;
        bool compilato;
        bool atteso;
    };
    const Caso casi[] = {{"740", false, true}, {"740", true, false}, {"760", false, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.modello) + (c.compilato ? " CIFP compilato" : ""));
        TearDown();
        SetUp();
        Apri(c.modello, "", std::string(c.modello) == "740" ? cifp : "");
        // The message speaks of RS6, but what silences it is the compiled state of the 740_CIFP
        // quadro. The 760 case must keep this flag false, since its return is opened without that
        // quadro.
        if (c.compilato) dich_->Quadro("740_CIFP")->Stato().Compilato(true);
        Riga3({"8", 1, "62", "6817", 2010, 10});
        Riga3({"8", 2, "62", "6817", 2010, 10, "X"});
        Riga3({"8", 3, "62", "6817", 2010, 10, "X"});
        cElencoMessaggiRU log;
        sbControlloImpresaFamiliareRU(log, *pds_, QuadroRU(), dich_.get());
        EXPECT_EQ(Testi(log), c.atteso ? std::vector<std::string>{testo} : std::vector<std::string>{});
    }
}

// The L1 credit of the year goes with the flag in column 3, and the L1 residue with column 1 or 2.
// Each pair is tested both ways, amount without flag and flag without amount. The 740 case has
// both amounts and no flag and still gets only the RU151 messages, so the RU150 rules are not
// applied to that model.
TEST_F(Controlli, RulesOfRowsRU150AndRU151) {
    const std::string col3 = "In presenza del rigo RU5 col.3, per i codici F7, L1, L3, 2L E 3L, il rigo RU150 col.3 deve essere selezionato.";
    const std::string noCol3 = "In assenza del rigo RU5 col.3, per i codici F7, L1, L3, 2L E 3L, il rigo RU150 col.3 non deve essere selezionato.";
    const std::string col12 = "In presenza del rigo RU2,  per i codici L1, L3, 2L E 3L, il rigo RU150 col.1 e/o RU150 col.2 deve essere selezionato.";
    const std::string noCol12 = "In assenza del rigo RU2, per i codici L1, L3, 2L E 3L, RU150 col.1 e RU150 col.2  non devono essere selezionati.";
    const std::string l1 = "RU151 col.1 - In base alla compilazione dei righi da RU100 a RU102, deve essere indicato il codice L1.";
    const std::string anno = "RU151 col.2 - In base alla compilazione dei righi da RU100 a RU102, deve essere indicato il valore 2022.";
    struct Caso {
        const char* nome;
        const char* modello;
        double spettL1, resprecL1;
        std::vector<std::pair<const char*, const char*>> righe9;  // (field set to "X", code)
        bool speseOltre;
        std::vector<std::string> atteso;
    };
    const Caso casi[] = {
        {"760, credito L1, nessun rigo", "760", 100, 0, {}, false, {col3}},
        {"760, col.3 senza credito", "760", 0, 0, {{"RU3FLANNO3", ""}}, false, {noCol3}},
        {"760, residuo senza col.1/2", "760", 0, 50, {}, false, {col12}},
        {"760, col.1 senza residuo", "760", 0, 0, {{"RU3FLANNO1", ""}}, false, {noCol12}},
        {"760, tutto in regola", "760", 100, 50, {{"RU3FLANNO3", "L1"}, {"RU3FLANNO2", ""}}, false, {}},
        {"760, spese oltre le basi", "760", 0, 0, {}, true, {l1, anno}},
        {"740, solo RU151", "740", 100, 50, {}, true, {l1, anno}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Apri(c.modello);
        // The totals are written straight into the shared structure, so no section-I elements are
        // needed. Both are set in every case, which keeps an amount from an earlier case out.
        TotaliRU150.dCredSpettL1 = c.spettL1;
        TotaliRU150.dResPrecL1 = c.resprecL1;
        int modulo = 0;
        // Each row gets its own module number; two flags therefore sit on two rows, and the check
        // has to gather them over the whole section.
        for (auto& [flag, codice] : c.righe9) Riga3({"9", ++modulo, codice, "", 0, 0, "", "", flag});
        // Spending of 10 over a base of 9 is what makes code L1 and year 2022 due in RU151.
        if (c.speseOltre) Metti(*oRecordQuadroRU, {{"RU4TOTSPEIT", 10}, {"RU4BASCALIT", 9}});
        cElencoMessaggiRU log;
        sbControlliRU150(log, *pds_, QuadroRU());
        EXPECT_EQ(Testi(log), c.atteso);
        for (const auto& v : log.Voci()) {
            EXPECT_EQ(v.nLivello, 1);
            // Only the column 3 messages name a field; the others are logged without one.
            const bool colonna3 = v.sTesto == col3 || v.sTesto == noCol3;
            EXPECT_EQ(v.sCampo, colonna3 ? "RU3FLANNO3" : "");
        }
    }
}

// The spending of 10 has no base against it, so RU151 is due, and the row saved with L1 and 2022
// has to satisfy it. Measured against the reference year, the check would ask for 2023 and log a
// message.
TEST_F(Controlli, RU151YearIsTheReleaseTaxYearNotTheReferenceYear) {
    Apri("760");
    Riga3({"9", 1, "L1", "", 2022, 0});
    Metti(*oRecordQuadroRU, {{"RU4TOTSPERS", 10}});
    cElencoMessaggiRU log;
    sbControlliRU150(log, *pds_, QuadroRU());
    EXPECT_TRUE(log.Voci().empty());  // nAnnoRiferimentoRU is 2023 here
}

}  // namespace
