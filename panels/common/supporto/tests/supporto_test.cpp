// The support modules on returns of several models: deactivation registration, the refresh of
// the summary quadro, the focus and help of the info panel, the last window recorded, the module
// numbers and linked TR elements, the ISA subject check and the multi-record view lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "base/env.h"
#include "base/release.h"
#include "com/interfacce.h"
#include "com/registro.h"
#include "com/tests/contenitore_prova.h"
#include "com/variante.h"
#include "panels/common/dati760.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/isa.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/moduli.h"
#include "panels/common/tests/ritorno_fixture.h"
#include "settings/impostazioni.h"
#include "settings/utilita.h"
#include "ui/kelcontrolli.h"
#include "ui/pannello.h"
#include "ui/scroller.h"
#include "vistamultirec.h"

using namespace kelrd6man4ctl;

namespace {

// Fixture for the support tests: the deactivation classes are registered on top of the base return
// environment before a test runs. The tear-down takes away what single tests add, and leaves the
// base class for last.
class Supporto : public RitornoProva {
protected:
    void SetUp() override {
        RitornoProva::SetUp();
        suite::RegistraClassi_Disattivazione();
    }
    void TearDown() override {
        // Done after every test although one test alone registers this class, so a later test
        // cannot find the fake view module by accident.
        suite::RimuoviClasse(ProgIdVistaQuadriMul);
        // KEL belongs to the process and would outlive the fixture. Cleared here, it is put back
        // even when the test that sets it stops early at an ASSERT.
        suite::AmbienteCancella("KEL");
        RitornoProva::TearDown();
    }
};

// A multi-record view module that records how it was run.
class VistaFinta : public IMainGest {
public:
    // Static because the code under test gets its own instance from the class registry and the
    // test holds no pointer to it. It keeps growing across instances, so a test clears it before
    // it counts calls.
    static inline std::vector<std::string> chiamate;
    void Show(std::int16_t& Mode, Variante& Param) override {
        // One line for a run: mode, flags, whether a container was given, then the parameters
        // after bars. Mode 1 with flags 19 and two parameters A and B gives "Show 1 flags 19
        // contenitore|A|B".
        std::string t = "Show " + std::to_string(Mode) + " flags " + std::to_string(flags_) + " " +
                        (contenitore_ ? "contenitore" : "nessuno");
        // A missing argument gets its own mark, so it cannot be confused with an empty text.
        for (const auto& e : Param.Elementi()) t += "|" + (e.EMancante() ? std::string("<mancante>") : e.Testo());
        chiamate.push_back(t);
    }
    bool Execute(const std::string&) override { return true; }
    std::shared_ptr<IMainForm> frmGestione() override { return nullptr; }
    void frmGestione(std::shared_ptr<IMainForm>) override {}
    // Keeps just the fact that a container was handed over, which is what the recorded line shows;
    // no share of its ownership is held.
    void Contenitore(std::shared_ptr<IAppContainer> c) override { contenitore_ = c != nullptr; }
    std::string Buffer() override { return ""; }
    void Buffer(const std::string&) override {}
    bool Cancel() override { return false; }
    std::int32_t Flags() override { return flags_; }
    void Flags(std::int32_t v) override { flags_ = v; }
    bool IsActive() override { return false; }
    bool RequireSelection() override { return false; }

private:
    std::int32_t flags_ = 0;
    bool contenitore_ = false;
};

// The null container of the tests, but a module it is asked to run answers that it ran.
class ContenitoreFinto : public ContenitoreNullo {
public:
    // Answers true without running anything, so code that goes on only after a successful module
    // run can be followed to its end.
    bool RunModule(const std::string&, std::int16_t, Variante&) override { return true; }
};

// Two registrations on the same pointer with the same record: the quadri add up in order of
// registration, while the record is held once.
TEST_F(Supporto, TheFirstRegistrationCreatesTheModelsObjectTheSecondReusesIt) {
    Dichiarazione* d = Apri("750");
    auto r = std::make_shared<Record>();
    std::shared_ptr<Cdisattivazione> o;
    SetClasseDisattivazione(o, d, {r}, "750_RU");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Modello(), "750");
    // The raw address is kept for comparison, since a second object for the same model would pass
    // a check on Modello() alone.
    Cdisattivazione* primo = o.get();
    SetClasseDisattivazione(o, d, {r}, "750_RU1");
    EXPECT_EQ(o.get(), primo);
    EXPECT_EQ(o->Quadri(), (std::vector<std::string>{"750_RU", "750_RU1"}));
    EXPECT_EQ(o->Records().size(), 1u);
}

// CUR has no deactivation object, so the pointer stays null in both calls. What differs is the
// message: none by default, exactly one once KEL holds KELSVIL.
TEST_F(Supporto, AModelWithoutDeactivationObjectFailsQuietlyOutsideTheInHouseMode) {
    Dichiarazione* d = Apri("CUR");
    std::shared_ptr<Cdisattivazione> o;
    SetClasseDisattivazione(o, d, {std::make_shared<Record>()}, "CUR_RU");
    EXPECT_EQ(o, nullptr);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    suite::AmbienteImposta("KEL", "KELSVIL");
    // The record list is empty here, so the message does not depend on there being a record to
    // register.
    SetClasseDisattivazione(o, d, {}, "CUR_RU");
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "SetClasseDisattivazione");
}

// Of the five calls made once the fake is registered or before it, two leave a trace: type E of
// the 760 asks for 760B_RS13 and type C for 760_RSP13. The 730, and the 740 at simulation level 1,
// run no view.
TEST_F(Supporto, TheSummaryQuadroOfTheModelIsRefreshedThroughTheViewModule) {
    auto contenitore = std::make_shared<ContenitoreFinto>();
    // Without the module (the suite's is not installed here) nothing happens.
    sbAggiornaRS13(Apri("760", "E"), contenitore);
    // The factory builds a new fake at each request, so flags and container in a recorded line
    // come from that run and not from an earlier one.
    suite::RegistraClasse(ProgIdVistaQuadriMul, [] { return std::make_shared<VistaFinta>(); });
    VistaFinta::chiamate.clear();
    sbAggiornaRS13(Apri("760", "E"), contenitore);
    sbAggiornaRS13(Apri("760", "C"), contenitore);
    sbAggiornaRS13(Apri("730"), contenitore);
    suite::ImpostaLivelloSimulazione(1);
    sbAggiornaRS13(Apri("740"), contenitore);
    suite::ImpostaLivelloSimulazione(0);
    // The whole list is compared, so an extra run, a missing one or a changed order fails as much
    // as a wrong parameter does.
    EXPECT_EQ(VistaFinta::chiamate,
              (std::vector<std::string>{"Show 1 flags 19 contenitore|760B_RS13|<mancante>|True",
                                        "Show 1 flags 19 contenitore|760_RSP13|<mancante>|True"}));
}

// The controls take the focus one after the other on the same info panel, so each step also shows
// what is replaced or kept from the control before. The order of the steps is part of the test.
TEST_F(Supporto, FocusFillsTheInfoPanelByTheControlsType) {
    suite::ui::ucScroller s;
    auto* info = s.InfoPanel();
    // The controls are created with the scroller as parent, and Qt deletes them with it; no delete
    // is needed here.
    auto* comune = new suite::ui::KelComune(&s);
    comune->setkelmacro(0, "D4COMNAS");
    comune->setHelpContextID(77);
    comune->setKelHelp(QStringLiteral("12"));
    sbGestioneFocusHelp(&s, comune, QStringLiteral("aiuto"), 0);
    ASSERT_NE(info->LinkPad(), nullptr);
    // The test gives this control no actions, yet the pad holds one entry: for a KelComune the F5
    // list key is supplied by the focus code.
    ASSERT_EQ(info->LinkPad()->Count(), 1);
    EXPECT_EQ(info->LinkPad()->Voci()[0].tasto.toStdString(), "F5");
    EXPECT_EQ(info->LinkPad()->Voci()[0].caption.toStdString(), "Lista");
    EXPECT_EQ(info->HelpContext(), 77);  // HelpContextID, not KelHelp
    EXPECT_EQ(info->MacroActiveCtlF1().toStdString(), "D4COMNAS");

    auto* in = new suite::ui::KelInput(&s);
    in->setKelMacro("UTESTO");
    in->setKelHelp(QStringLiteral("1234abc"));
    in->setKelAzioni(QStringLiteral("F4;Ricerca;F4;True|"));
    sbGestioneFocusHelp(&s, in, QStringLiteral("aiuto"), 0);
    // The pad shown is the control's own object, not a copy, hence the comparison of pointers.
    EXPECT_EQ(info->LinkPad(), in->Actions());
    // The help number is the run of digits at the start of KelHelp: "1234abc" gives 1234.
    EXPECT_EQ(info->HelpContext(), 1234);
    EXPECT_EQ(info->HelpText().toStdString(), "aiuto");

    // A disabled control: the macro is cleared, pad and help stay.
    in->setEnabled(false);
    sbGestioneFocusHelp(&s, in, QStringLiteral("altro"), 0);
    EXPECT_EQ(info->MacroActiveCtlF1().toStdString(), "");
    EXPECT_EQ(info->LinkPad(), in->Actions());
    // The call passed "altro", but the text of the last enabled focus is still there.
    EXPECT_EQ(info->HelpText().toStdString(), "aiuto");

    auto* check = new suite::ui::KelCheck(&s);
    check->setKelMacro("UCHECK");
    sbGestioneFocusHelp(&s, check, QStringLiteral("aiuto"), 0);
    // A check box brings no pad, and the one left by the input before it must go.
    EXPECT_EQ(info->LinkPad(), nullptr);
    EXPECT_EQ(info->HelpContext(), 0);  // an empty KelHelp
    EXPECT_EQ(info->MacroActiveCtlF1().toStdString(), "UCHECK");

    // A plain Qt edit is none of the suite's controls: the panel is emptied and the context
    // becomes -1, distinct from the 0 of a suite control whose KelHelp is empty.
    auto* testo = new QLineEdit(&s);
    sbGestioneFocusHelp(&s, testo, QStringLiteral("aiuto"), 0);
    EXPECT_EQ(info->LinkPad(), nullptr);
    EXPECT_EQ(info->HelpContext(), -1);
    EXPECT_EQ(info->MacroActiveCtlF1().toStdString(), "");
    sbGestioneFocusHelp(nullptr, testo, QStringLiteral("aiuto"), 0);  // no scroller: nothing
}

// The window id is stored as decimal text under General/LastCtl, and a null window stores "0"
// instead of leaving the former id in place.
TEST_F(Supporto, TheLastWindowIsRecordedByItsWindowId) {
    // The settings go below the temporary root, so the test does not write into the settings of
    // whoever runs it. The last line of the test gives the folder back.
    suite::ImpostaCartellaImpostazioni(radice_ / "config");
    QWidget finestra;
    sbSalvaUltimoControllo(&finestra);
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("General", "LastCtl"), std::to_string(suite::ui::HandleDi(&finestra)));
    sbSalvaUltimoControllo(nullptr);
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("General", "LastCtl"), "0");
    suite::ImpostaCartellaImpostazioni({});
}

// A KelDisplay derives from the input class and so is corrected: type 7 turns into 5 with the cut
// to thousands off. A KelLabel is no input, and the call throws instead of ignoring it.
TEST_F(Supporto, FieldTypeSevenBecomesFiveOnInputsOnly) {
    suite::ui::KelDisplay d;
    d.setKelTipo(7);
    sbCorreggiTipoCampo(&d);
    EXPECT_EQ(d.KelTipo(), 5);
    EXPECT_FALSE(d.KelTroncMigliaia());
    suite::ui::KelLabel l;
    EXPECT_THROW(sbCorreggiTipoCampo(&l), Errore);
}

// ---- module numbers and linked TR elements ------------------------------------------------------

class ModuliTR : public Supporto {
protected:
    void SetUp() override {
        Supporto::SetUp();
        // A set with a 20-byte key: QQTR at 0, the 16 characters of QQCOFI at 1, the section at 17
        // and the module in two bytes at 18. The element number QTRELEM follows at 20, outside the
        // key, so finding an element means reading the records of a section.
        Scrivi("descrittori/trprova.x",
               "DESCRITTORE TRPROVA\nVERSIONE 1.0\n"
               "ARCHIVIO 0 /usr/red6/qtrp 128\nARCHIVIO 1 /usr/red6/qtrp 128\n"
               "INDICE 0 0 trv0 QQTR:0:1:0 QQCOFI:1:16:0 QQTRSEZ:17:1:0 QUNUQUA:18:2:1\n"
               "LAYOUT 0 TRPROVA 0 128\n"
               "CAMPO QQTR 0 0 1 1 0\nCAMPO QQCOFI 0 1 16 16 0\nCAMPO QQTRSEZ 0 17 1 1 0\n"
               "CAMPO QUNUQUA 1 18 2 4 0\nCAMPO QTRELEM 1 20 2 4 0\n");
        // The same fields, but the second archive's path climbs above the root with "..". The set
        // still loads, which lets the tests reach the reads that fail.
        Scrivi("descrittori/trrotto.x",
               "DESCRITTORE TRROTTO\nVERSIONE 1.0\n"
               "ARCHIVIO 0 /usr/red6/qtrr 128\nARCHIVIO 1 /usr/../../fuori/qtrr 128\n"
               "INDICE 0 0 trv0 QQTR:0:1:0 QQCOFI:1:16:0 QQTRSEZ:17:1:0 QUNUQUA:18:2:1\n"
               "INDICE 1 0 trv1 QQTR:0:1:0 QQCOFI:1:16:0 QQTRSEZ:17:1:0 QUNUQUA:18:2:1\n"
               "LAYOUT 0 TRROTTO 0 128\n"
               "CAMPO QQTR 0 0 1 1 0\nCAMPO QQCOFI 0 1 16 16 0\nCAMPO QQTRSEZ 0 17 1 1 0\n"
               "CAMPO QUNUQUA 1 18 2 4 0\nCAMPO QTRELEM 1 20 2 4 0\n");
    }
    // Stores one TR record that links `elemento` from a section and module of a declarant. An
    // ASSERT that fails in here ends this helper, not the test that called it.
    void Elemento(Pds& p, const std::string& cf, char sezione, int modulo, int elemento) {
        auto r = p.Record(0);
        r->fdArchivio(p.Handle(0));
        // Clearing comes before the fields are set; afterwards it would wipe the key just written.
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QQTRSEZ").SetValue(std::string(1, sezione));
        r->Field("QUNUQUA").SetValue(modulo);
        r->Field("QTRELEM").SetValue(elemento);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
};

// The first two records differ from a match in one key part, the declarant and then the section,
// so each part is proved to count by itself.
TEST_F(ModuliTR, AnElementIsInUseWhileTheLinkingSectionNamesIt) {
    Dichiarazione* d = Apri("760");
    Pds p;
    ASSERT_TRUE(p.Load("trprova")) << p.UltimoErrore();
    EXPECT_FALSE(fnElementoUsatoSezioneG(p, d, 3));
    Elemento(p, "BNCLRA82C45F205Z", 'G', 1, 3);  // another declarant
    EXPECT_FALSE(fnElementoUsatoSezioneG(p, d, 3));
    Elemento(p, CodiceFiscale, 'F', 1, 3);  // another section
    EXPECT_FALSE(fnElementoUsatoSezioneG(p, d, 3));
    Elemento(p, CodiceFiscale, 'G', 1, 5);
    // Element 3 stands in module 2, behind a module 1 that names element 5: the search has to go
    // past the first record of the section.
    Elemento(p, CodiceFiscale, 'G', 2, 3);
    EXPECT_TRUE(fnElementoUsatoSezioneG(p, d, 3));
    EXPECT_TRUE(fnElementoUsatoSezioneG(p, d, 5));
    EXPECT_FALSE(fnElementoUsatoSezioneG(p, d, 4));
}

// An unreadable archive must not make an element look free, so the answer is "in use". The module
// scan returns 1 with the flag set, and the flag is what tells this 1 from the 1 of an empty
// section.
TEST_F(ModuliTR, AReadThatFailsCountsAsInUseAndAsAFailedModuleScan) {
    Dichiarazione* d = Apri("760");
    Pds rotto;
    ASSERT_TRUE(rotto.Load("trrotto")) << rotto.UltimoErrore();
    EXPECT_TRUE(fnElementoUsatoSezioneG(rotto, d, 3));
    auto r = rotto.Record(0);
    r->Clear();
    bool fallita = false;
    EXPECT_EQ(fnProssimoNumeroModulo(*r, rotto, fallita), 1);
    EXPECT_TRUE(fallita);

    Pds p;
    ASSERT_TRUE(p.Load("trprova"));
    // The gap at 3 and 4 is deliberate: the next number is the highest plus one, 5 + 1 = 6, and
    // not the first one free.
    for (int m : {1, 2, 5}) Elemento(p, CodiceFiscale, 'G', m, 0);
    auto s = p.Record(0);
    s->Clear();
    s->Field("QQTR").SetValue("A");
    s->Field("QQCOFI").SetValue(CodiceFiscale);
    s->Field("QQTRSEZ").SetValue("G");
    EXPECT_EQ(fnProssimoNumeroModulo(*s, p, fallita), 6);
    // `fallita` is still true from the scan above, so this also proves that a good scan resets it.
    EXPECT_FALSE(fallita);
    s->Field("QQTRSEZ").SetValue("H");
    EXPECT_EQ(fnProssimoNumeroModulo(*s, p, fallita), 1);
    EXPECT_FALSE(fallita);  // an empty section is not a failure
}

// ---- ISA subject check --------------------------------------------------------------------------

class SoggettoIsa : public Supporto {
protected:
    // A failed ASSERT in a set-up makes GoogleTest skip the test body, so no test runs without the
    // 760 data.
    void SetUp() override {
        Supporto::SetUp();
        std::string err;
        ASSERT_TRUE(dati760::PosaDati760(radice_, false, &err)) << err;
        // One archive serves both quadri of the test. The section letter at offset 17 tells their
        // rows apart, and the acceptance, activity and exclusion fields lie side by side in the
        // same layout.
        Scrivi("descrittori/isaprova.x",
               "DESCRITTORE ISAPROVA\nVERSIONE 1.0\n"
               "ARCHIVIO 0 /usr/red6/qisa 256\n"
               "INDICE 0 0 isav0 QQTR:0:1:0 QQCOFI:1:16:0 QQTRSEZ:17:1:0 QUNUQUA:18:2:1\n"
               "LAYOUT 0 ISAPROVA 0 256\n"
               "CAMPO QQTR 0 0 1 1 0\nCAMPO QQCOFI 0 1 16 16 0\nCAMPO QQTRSEZ 0 17 1 1 0\n"
               "CAMPO QUNUQUA 1 18 2 4 0\nCAMPO QRSACC_SOG_ISA 0 20 1 1 0\nCAMPO QRACOATT07 0 21 6 6 0\n"
               "CAMPO QRACODSTUDIO07 0 27 5 5 0\nCAMPO QRAESCLUDISTUD 0 32 1 1 0\n");
    }
    // A 760 return whose dictionary has the quadri RS and RF1 on the test archive.
    Dichiarazione* ApriIsa() {
        Apri("760", "C");  // lays the declarant's general record
        // The filters pick the rows by that letter: "17:S" gives 760_RS the rows with S at offset
        // 17, "17:F" gives 760_RF1 those with F.
        Scrivi("dizionari/isa760.dic",
               "[DIZIONARIO]\nChiave = 760\nDescrizione = Prova\nDescrittoreGenerale = ruanagt\nLayoutGenerale = 0\n"
               "IndiceGenerale = ruanagtv0\nCampoCodice = D6CODICE\n\n"
               "[PROCEDURA 760USC]\nDescrizione = Prova\nAttiva = S\nRecord = GENERALE\n\n"
               "[QUADRO 760_RS]\nProcedura = 760USC\nDescrizioneBreve = RS\nDescrizione = Prospetti vari\n"
               "Descrittore = isaprova\nArchivio = 0\nLayout = 0\nIndice = isav0\nFiltro = 17:S\n\n"
               "[QUADRO 760_RF1]\nProcedura = 760USC\nDescrizioneBreve = RF\nDescrizione = Reddito d'impresa\n"
               "Descrittore = isaprova\nArchivio = 0\nLayout = 0\nIndice = isav0\nFiltro = 17:F\n");
        // The fixture owns this return and the caller gets a bare pointer, good until the next
        // ApriIsa() or the end of the fixture.
        isa_ = std::make_unique<Dichiarazione>();
        isa_->NomeFile("isa760");
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(isa_->Apri()) << isa_->UltimoErrore();
        EXPECT_TRUE(isa_->ApriDichiarante(CodiceFiscale)) << isa_->UltimoErrore();
        return isa_.get();
    }
    // Writes the row of one section for the test declarant, with the set opened and released
    // inside the call.
    void Rigo(char sezione, const char* accettazione, const char* attivita, const char* esclusione) {
        Pds p;
        ASSERT_TRUE(p.Load("isaprova"));
        auto r = p.Record(0);
        r->fdArchivio(p.Handle(0));
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(CodiceFiscale);
        r->Field("QQTRSEZ").SetValue(std::string(1, sezione));
        // The module is fixed at 1, so a section has one key throughout the test, and the row of a
        // new case takes the place of the one before.
        r->Field("QUNUQUA").SetValue(1);
        r->Field("QRSACC_SOG_ISA").SetValue(accettazione);
        r->Field("QRACOATT07").SetValue(attivita);
        r->Field("QRAESCLUDISTUD").SetValue(esclusione);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    std::unique_ptr<Dichiarazione> isa_;
};

// An activity is looked up together with its year: 501000 is known for the current tax year and
// unknown for the year before. An empty code is simply not found.
TEST_F(SoggettoIsa, TheStudiesTableKnowsActivitiesByYear) {
    EXPECT_TRUE(fnEsisteAttivitaStudi(rilascio::AnnoImposta, "501000"));
    EXPECT_FALSE(fnEsisteAttivitaStudi(rilascio::AnnoImposta - 1, "501000"));
    EXPECT_FALSE(fnEsisteAttivitaStudi(rilascio::AnnoImposta, "999999"));
    EXPECT_FALSE(fnEsisteAttivitaStudi(rilascio::AnnoImposta, ""));
    EXPECT_TRUE(fnEsisteAttivitaStudi(rilascio::AnnoImposta, "5010001"));  // cut to six characters
}

TEST_F(SoggettoIsa, AcceptanceFirstThenTheBusinessQuadroWithItsExclusion) {
    struct Caso {
        const char* nome;
        const char* accettazione;
        const char* attivita;
        const char* esclusione;
        const char* filtroAccettazione;
        short atteso;
    };
    // An X in the acceptance decides alone. Without it the activity must be known, and exclusion 3
    // turns a known one down while exclusion 1 does not. In the last row the filter "RF" leaves
    // the acceptance in RS out of account, so the unknown activity decides and the result is 0.
    const Caso casi[] = {
        {"accettazione", "X", "", "", "", 1},
        {"attivita nota", "", "501000", "1", "", 1},
        {"attivita esclusa", "", "501000", "3", "", 0},
        {"attivita ignota", "", "999999", "", "", 0},
        {"accettazione fuori filtro", "X", "999999", "", "RF", 0},
    };
    Dichiarazione* d = ApriIsa();
    for (const auto& c : casi) {
        // Both rows are rewritten in each round, blanks included, so no value of the case before
        // can decide this one.
        Rigo('S', c.accettazione, "", "");
        Rigo('F', "", c.attivita, c.esclusione);
        EXPECT_EQ(fnVerificaQuadriIsa(d, true, c.filtroAccettazione, true, ""), c.atteso) << c.nome;
    }
    EXPECT_EQ(fnVerificaQuadriIsa(Apri("730"), true, "", true, ""), 0);  // no lists for that model
}

// ---- multi-record view lines ----------------------------------------------------------------------

TEST_F(Supporto, ViewLinesGetTheirComputedColumns) {
    std::string err;
    // The demo data also brings the register from which the company name is read further down.
    ASSERT_GT(suite::PosaDichiarantiDemo(radice_, &err), 0) << err;
    VistaMultiRec v;
    // `sorgente` and `inizio` are positions counted from 1, as in the view's layout; the loop
    // takes one off for the string index.
    struct Caso {
        const char* vista;
        int sorgente;
        char codice;
        int inizio, lunghezza;
        std::string atteso;
    };
    // The code at the source position selects a text, padded to the column's width. The second row
    // shows that upper and lower case in the view name do not matter, the third and the last that
    // a blank or unlisted code gives blanks.
    const Caso casi[] = {{"RD6RO2V3", 190, '2', 2301, 10, "Parziale  "},
                         {"rd6ro2v3", 190, '1', 2301, 10, "Totale    "},
                         {"RD6RO2V3", 190, ' ', 2301, 10, std::string(10, ' ')},
                         {"RD6RN1V4", 260, '2', 2071, 20, "Incorporazione      "},
                         {"RD6RO3V3", 32, '7', 2049, 10, std::string(10, ' ')}};
    for (const auto& c : casi) {
        // The filler '#' is neither a blank nor a listed code, so a column left unwritten shows.
        // 2400 characters reach past the last column checked, which ends at 2310.
        std::string linea(2400, '#');
        linea[static_cast<std::size_t>(c.sorgente - 1)] = c.codice;
        v.NomeVista(c.vista);
        v.OnFillLine(linea);
        EXPECT_EQ(linea.substr(static_cast<std::size_t>(c.inizio - 1), static_cast<std::size_t>(c.lunghezza)), c.atteso)
            << c.vista << " " << c.codice;
    }
    // The company name by tax code: a code the register lacks leaves 40 blanks.
    std::string linea(2100, '#');
    // Index 1 and 16 characters are positions 2-17, where the filler expects the tax code.
    linea.replace(1, 16, "XXXXXX00X00X000X");
    v.NomeVista("rd6rf1v2");
    v.OnFillLine(linea);
    EXPECT_EQ(linea.substr(2048, 40), std::string(40, ' '));
    // The same line is filled again, so the name has to replace the blanks written a moment ago.
    linea.replace(1, 16, "RSSMRA80A01H501U");
    v.OnFillLine(linea);
    EXPECT_EQ(linea.substr(2048, 5), "ROSSI");
    // Another name leaves the line as it came.
    const std::string intatta(2400, '#');
    std::string altra = intatta;
    v.NomeVista("RD6XX1V1");
    v.OnFillLine(altra);
    EXPECT_EQ(altra, intatta);
}

// The host's deletion notice names the deleted element only as an array of at least its buffer
// and the quadro key; anything else leaves both empty rather than failing.
TEST(NotificaCancellazione, OnlyAnArrayOfBufferAndKeyNamesTheDeletedElement) {
    struct Caso {
        std::vector<Variante> argomenti;
        std::string buffer, chiave;
    };
    // Elements after the second are ignored. An array of one is too short, and the same two texts
    // as separate arguments are not an array, so both leave the pair empty, as no argument does.
    const Caso casi[] = {
        {{Variante(std::vector<Variante>{"BUF", "760_RH1"})}, "BUF", "760_RH1"},
        {{Variante(std::vector<Variante>{"BUF", "760_RH1", "ALTRO"})}, "BUF", "760_RH1"},
        {{Variante(std::vector<Variante>{"BUF"})}, "", ""},
        {{Variante("BUF"), Variante("760_RH1")}, "", ""},
        {{}, "", ""},
    };
    for (const auto& c : casi) {
        const auto [buffer, chiave] = ElementoCancellato(c.argomenti);
        EXPECT_EQ(buffer, c.buffer) << c.argomenti.size();
        EXPECT_EQ(chiave, c.chiave) << c.argomenti.size();
    }
}

}  // namespace
