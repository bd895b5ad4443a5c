// The ISA status box in its host over the demo quadri: the tables of causes and activities, Init
// on a main module, the code checks with their questions and the status pictures; pictures of the
// host into build/artefatti.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>

#include "ambiente_isa.h"
#include "com/registro.h"
#include "isa/engine/riepilogo.h"
#include "isa_controls/frmriepcalcolo.h"
#include "isa_controls/ospite.h"
#include "isa_controls/quadri.h"
#include "isa_controls/registrazione.h"
#include "isa_controls/tabelle.h"
#include "isa_controls/ucstatoisa.h"
#include "ui/kelinput.h"
#include "ui/listacodici.h"
#include "ui/logmessaggi.h"

using namespace kelelecont23ctl;
using provaisa::Cf;

namespace {

class StatoIsa : public provaisa::AmbienteIsa {
protected:
    // The scripted answer of the code list is a static setting that would go on answering in later
    // tests, so it is cleared first; then the host goes, before the environment it works in.
    void TearDown() override {
        suite::ui::ListaCodici::ImpostaCopione({});
        ospite_.reset();
        provaisa::AmbienteIsa::TearDown();
    }
    // A host over one quadro (code, activity, cause), initialised for the demo declarant.
    cOspiteQuadriImpresa& Ospite(long codice, const std::string& attivita = "", int causa = 0) {
        // The record is built with its activity and cause before the host exists, because
        // Inizializza decides from them which sheet to open. Tests that need more set up
        // beforehand build the host themselves.
        record_ = RecordQuadroDemo(codice, attivita, causa);
        EXPECT_NE(record_, nullptr);
        ospite_ = std::make_unique<cOspiteQuadriImpresa>(std::vector<std::pair<long, std::shared_ptr<Record>>>{{codice, record_}});
        ospite_->resize(720, 200);
        ospite_->Inizializza(Cf, nullptr);
        return *ospite_;
    }
    // The box of the first and only quadro. It dereferences ospite_, so a host must have been
    // built; a box fetched before the host is replaced must not be used afterwards.
    ucStatoISA& Box() { return *ospite_->Stato(0); }
    void Salva(const std::string& path) {
        std::filesystem::create_directories(REDDITI_ARTEFATTI);
        ospite_->show();
        // The pending events are delivered before the grab, so that the window has been laid out
        // and painted when the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(ospite_->grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + "/" + path)));
    }
    // Shared with the host, which lets a test read here what the box has written back into the
    // quadro.
    std::shared_ptr<Record> record_;
    std::unique_ptr<cOspiteQuadriImpresa> ospite_;
};

TEST_F(StatoIsa, CauseOfferedPerQuadroAndWhichKeepTheSheet) {
    QString titolo;
    QStringList codici;
    // This stands in for the user at the code list: it notes the title and the codes offered,
    // picks 14 and returns true for a confirmed choice.
    suite::ui::ListaCodici::ImpostaCopione([&](const suite::ui::ListaCodici& l, short& c, QString&) {
        titolo = l.Titolo();
        // Each row is text split by bars; the part before the first one is the code.
        for (const auto& r : l.Righe()) codici << r.section('|', 0, 0);
        c = 14;
        return true;
    });
    auto rec = RecordQuadroDemo(1);
    std::shared_ptr<Record> locale = std::make_shared<Record>();
    locale->Fields().Add("CAUSEESCLUSIONE", 1, 0, 2, 2, 0);
    locale->Clear();
    // With true as last argument the list is opened and the chosen 14 ends up in the record; with
    // false, as below, the value already there is just checked against the quadro.
    EXPECT_TRUE(fnListaCauseEsclusione("CAUSEESCLUSIONE", 1, *locale, true));
    EXPECT_EQ(titolo, QStringLiteral("ISA: cause di esclusione "));
    EXPECT_EQ(codici, QStringList({"1", "2", "3", "4", "5", "6", "14", "15"}));
    EXPECT_EQ(locale->Field("CAUSEESCLUSIONE").Intero(), 14);
    EXPECT_TRUE(fnListaCauseEsclusione("CAUSEESCLUSIONE", 1, *locale, false));
    locale->Field("CAUSEESCLUSIONE").SetValue(7LL);  // not admitted in an RE quadro
    EXPECT_FALSE(fnListaCauseEsclusione("CAUSEESCLUSIONE", 1, *locale, false));
    // The same code 7 is refused for quadro 1 and admitted for quadro 2, so a cause cannot be
    // judged without its quadro.
    EXPECT_TRUE(fnListaCauseEsclusione("CAUSEESCLUSIONE", 2, *locale, false));
    // The loop goes one past the last code: 16 counts as excluding too, because the answer rests
    // on the four codes that keep the sheet and not on a range.
    for (int c = 0; c <= 16; ++c)
        EXPECT_EQ(fnCausaEscludeScheda(c), !(c == 0 || c == 7 || c == 14 || c == 15)) << c;
    // The texts sit in code order from zero, so code 15 is at index 14.
    EXPECT_EQ(TestiCauseEsclusione().size(), 15u);
    EXPECT_EQ(TestiCauseEsclusione()[14],
              "15|Soggetti che hanno aperto la partita I.V.A. a partire dal 1° gennaio 2021\r\n"
              "(in tale caso deve, comunque, essere compilato il Modello ISA).");
}

TEST_F(StatoIsa, ActivityLookupFollowsTheQuadroKindAndTheLayoutFile) {
    struct Caso {
        const char* attivita;
        long quadro;
        const char* tr;  // first @TR: line of AK02U.lst
        // 1 means an ISA was found, 0 that no activity was given, -1 that the activity is unknown,
        // and -2 that it is known but has no ISA for this kind of quadro.
        int esito;
        const char* isa;
    };
    // Activity 691201 shows both influences: on quadro 2 it is refused with "@TR:2" and accepted
    // with "@TR:0", while on quadro 1 "@TR:2" does not stop it. 471110 goes the other way, found
    // on quadro 2 and refused on quadro 1.
    const Caso casi[] = {
        {"691201", 2, "@TR:2", -2, ""},      {"691201", 2, "@TR:0", 1, "AK02U"}, {"691201", 1, "@TR:2", 1, "AK02U"},
        {"471110", 2, "@TR:0", 1, "AG01U"},  {"471110", 1, "@TR:0", -2, ""},     {"999999", 2, "@TR:0", -1, ""},
        {"", 2, "@TR:0", 0, ""},
    };
    for (const auto& c : casi) {
        // The file is rewritten for every case, and the temporary stream closes at the end of the
        // statement, before the lookup reads it. The second @TR: line is a decoy: with "@TR:2"
        // first the answer is -2, so the first one counts.
        std::ofstream(lavoro_ / "AK02U.lst", std::ios::trunc) << "; layout\r\n" << c.tr << "\r\n@TR:0\r\n";
        std::string isa, descrizione;
        EXPECT_EQ(fnRicercaIsaAttivita(c.attivita, isa, descrizione, 2022, c.quadro), c.esito) << c.attivita << c.quadro << c.tr;
        if (c.esito >= 0) { EXPECT_EQ(isa, c.isa) << c.attivita; }
    }
    std::ofstream(lavoro_ / "AK02U.lst", std::ios::trunc) << "@TR:2\r\n";
    // The choice function turns the lookup's refusals into codes: -2 becomes "NC" and -1 becomes
    // "NO". A caller must tell these two apart from a real ISA code.
    EXPECT_EQ(fnSceltaCodiceISA("691201", 2, 2022, nullptr, false), "NC");
    EXPECT_EQ(fnSceltaCodiceISA("999999", 2, 2022, nullptr, false), "NO");
    EXPECT_EQ(fnSceltaCodiceISA("471110", 2, 2022, nullptr, false), "AG01U");
    EXPECT_FALSE(fnIsaAmmessoOgniQuadro("../AK02U"));
    EXPECT_EQ(fnDescrizioneAttivita("471110"), "Ipermercati");
}

TEST_F(StatoIsa, InitCreatesTheSheetOfTheQuadroActivity) {
    auto& o = Ospite(2, "471110");
    ucStatoISA& b = Box();
    ASSERT_NE(b.schedaisa(), nullptr);
    EXPECT_EQ(b.schedaisa()->CodiceIsa(), "AG01U");
    EXPECT_EQ(b.CodiceIsa(), "AG01U");
    EXPECT_EQ(b.codiceAttivita(), "471110");
    EXPECT_EQ(b.lblRigo()->text(), QStringLiteral("RF1"));
    EXPECT_EQ(b.Backcolor(), 16440530);
    EXPECT_EQ(b.lblDesAtt()->text(), QStringLiteral("Ipermercati"));
    EXPECT_TRUE(b.Enabled());
    EXPECT_TRUE(b.BtnCompilaISA()->isEnabled());
    EXPECT_TRUE(o.Eventi().contains(QStringLiteral("RF: SchedaChanged")));
    // Changes of LocalRec are ignored while loading: no code event reaches the host.
    EXPECT_FALSE(o.Eventi().contains(QStringLiteral("RF: CodiceISAChanged")));
    // Opening a quadro links a sheet but does not write its code into the quadro; that happens
    // when the user changes the activity, as the replacement test shows.
    EXPECT_EQ(record_->Field("QFSCSTSET07").Testo(), "");
    Salva("ucstatoisa_ospite.png");
}

TEST_F(StatoIsa, InitFindsTheSavedSheetAndEmptiesTheSimulationSwitch) {
    {
        // The inner scope ends the declarant object before the host is built, so the host has to
        // find the sheet in storage and cannot share the one made here.
        cIsaDichiarante d;
        d.Procedura(4);
        d.CodiceFiscale(Cf);
        ASSERT_TRUE(d.AddNew("452010", 2, "CG40U"));
        ASSERT_TRUE(d.GetSchedaPerQuadro(2)->Save());
    }
    record_ = RecordQuadroDemo(2);
    // Set before Inizializza, which reads the mark while opening the quadro; this is why the host
    // is built by hand here.
    record_->Field("QFRIPORTIADEG").SetValue("R");
    ospite_ = std::make_unique<cOspiteQuadriImpresa>(std::vector<std::pair<long, std::shared_ptr<Record>>>{{2, record_}});
    ospite_->Inizializza(Cf, nullptr);
    ucStatoISA& b = Box();
    ASSERT_NE(b.schedaisa(), nullptr);
    // The quadro was given no activity, so both the ISA code and 452010 can only have come from
    // the stored sheet.
    EXPECT_EQ(b.CodiceIsa(), "CG40U");
    EXPECT_EQ(b.codiceAttivita(), "452010");
    EXPECT_EQ(b.lblRigo()->text(), QStringLiteral("RF1"));
    EXPECT_EQ(b.Backcolor(), 16440530);
    // A switch that is missing and one that is blank both count as emptied.
    EXPECT_EQ(suite::AmbienteLeggi("DATICONTABILIDASIM").value_or(""), "");
    // The provenance "R" of the quadro is carried as "S", into the quadro and into the sheet.
    EXPECT_EQ(record_->Field("QFRIPORTIADEG").Testo(), "S");
    EXPECT_EQ(b.schedaisa()->RecordS()->Item("G").Field("STDRIPCOPIASIM").Testo(), "S");
}

TEST_F(StatoIsa, UnknownActivityIsRefusedAndTheCodesRestored) {
    Ospite(2, "471110");
    ucStatoISA& b = Box();
    // Entry, edit and validation are called in the order a user causes them. Index 1 is the
    // activity field and index 0 the cause of exclusion.
    b.EntrataCampo(1);
    // Messages raised while the host was opening are dropped, so that the count of one below
    // belongs to this validation.
    messaggi_->Pulisci();
    b.LocalRecord()->Field("STUCODATT").SetValue("999999");
    bool Cancel = false;
    b.ValidazioneCampo(1, Cancel);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Codice Attività Inesistente!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(b.codiceAttivita(), "471110");
    EXPECT_EQ(b.CodiceIsa(), "AG01U");
    // The refused code must not leak into the quadro either: the box, its ISA code and the
    // quadro's record all still say 471110 and its sheet.
    EXPECT_EQ(record_->Field("QFCOATTN07").Testo(), "471110");
    EXPECT_NE(b.schedaisa(), nullptr);
}

TEST_F(StatoIsa, ActivityWithAnotherIsaAsksBeforeReplacingTheSheet) {
    auto& o = Ospite(2, "471110");
    ucStatoISA& b = Box();
    // Kept to compare the sheet object itself: after "No" it must be the very same one, not a new
    // sheet that happens to have the same code.
    const auto vecchia = b.schedaisa();
    const std::string domanda =
        "La scheda ISA attualmente collegata (AG01U) verrà eliminata e sostituita con la scheda CG40U.\r\n"
        "Si vuole Continuare?";
    // No: the sheet stays and the codes go back.
    b.EntrataCampo(1);
    messaggi_->Pulisci();
    // Answers are queued before the call, since the question is asked and answered inside
    // ValidazioneCampo.
    messaggi_->Accoda(suite::vbNo);
    b.LocalRecord()->Field("STUCODATT").SetValue("452010");
    bool Cancel = false;
    b.ValidazioneCampo(1, Cancel);
    // The question is looked for in first place and the total is left open, so further messages
    // after it do not matter here.
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, domanda);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ATTENZIONE!!!");
    EXPECT_EQ(b.schedaisa(), vecchia);
    EXPECT_EQ(b.codiceAttivita(), "471110");
    EXPECT_EQ(b.CodiceIsa(), "AG01U");
    // Yes: the old sheet goes and the new one is linked.
    messaggi_->Pulisci();
    // Opening the host had already raised SchedaChanged; without clearing the list the check below
    // would pass on that old event.
    o.PulisciEventi();
    messaggi_->Accoda(suite::vbYes);
    b.LocalRecord()->Field("STUCODATT").SetValue("452010");
    b.ValidazioneCampo(1, Cancel);
    EXPECT_EQ(messaggi_->Mostrati().at(0).testo, domanda);
    ASSERT_NE(b.schedaisa(), nullptr);
    EXPECT_NE(b.schedaisa(), vecchia);
    EXPECT_EQ(b.schedaisa()->CodiceIsa(), "CG40U");
    EXPECT_EQ(b.CodiceIsa(), "CG40U");
    // Sheet, box and quadro must move together: once replaced, CG40U and 452010 are in all of
    // them, unlike after "No", where none has changed.
    EXPECT_EQ(record_->Field("QFSCSTSET07").Testo(), "CG40U");
    EXPECT_EQ(record_->Field("QFCOATTN07").Testo(), "452010");
    EXPECT_TRUE(o.Eventi().contains(QStringLiteral("RF: SchedaChanged")));
    EXPECT_TRUE(o.Eventi().contains(QStringLiteral("RF: CodiceISAChanged")));
}

TEST_F(StatoIsa, StatusPicturesFollowTheSheet) {
    Ospite(2, "471110");
    ucStatoISA& b = Box();
    // s and g refer into the sheet owned through the box. They must not be used after the
    // exclusion below, when the box lets the sheet go.
    cSchedaISA& s = *b.schedaisa();
    Record& g = s.RecordS()->Item("G");
    g.Field("STUCALCOLATO").SetValue("X");
    g.Field("NEEDCALCOLO").SetValue("1");
    g.Field("IFU00101").SetValue("3");
    // Writing to the record does not by itself promise new pictures; Refresh derives them from the
    // fields, so it follows each group of writes.
    b.Refresh();
    EXPECT_EQ(b.Status(0)->toolTip(), QStringLiteral("Scheda: Modificata"));
    EXPECT_EQ(b.PicturaStatus(0), 10);
    EXPECT_EQ(b.Status(2)->toolTip(), QStringLiteral("Calcolo: da Rieseguire"));
    EXPECT_EQ(b.PicturaStatus(2), 11);
    EXPECT_EQ(b.Status(1)->toolTip(), QStringLiteral("Precompilato: Assente"));
    EXPECT_EQ(b.PicturaStatus(1), 8);
    // With STUCALCOLATO still "X", the pending mark alone decides between "da Rieseguire" and
    // "Eseguito".
    g.Field("NEEDCALCOLO").SetValue("");
    b.Refresh();
    EXPECT_EQ(b.Status(2)->toolTip(), QStringLiteral("Calcolo: Eseguito"));
    // Cause 3 excludes the sheet: after the confirmation it is deleted and the box greys.
    messaggi_->Pulisci();
    // Deleting the sheet needs the user's consent, so a "Yes" must be waiting before the field is
    // validated.
    messaggi_->Accoda(suite::vbYes);
    b.LocalRecord()->Field("CAUSEESCLUSIONE").SetValue(3LL);
    bool Cancel = false;
    b.ValidazioneCampo(0, Cancel);
    EXPECT_FALSE(Cancel);
    EXPECT_EQ(b.schedaisa(), nullptr);
    EXPECT_EQ(record_->Field("QFESCLUDISTUD").Intero(), 3);
    for (int i = 0; i < 3; ++i) {
        // Without a sheet each of the three positions has its own grey picture, numbered 1, 2 and
        // 3 for positions 0, 1 and 2, and its tooltip is blank.
        EXPECT_EQ(b.PicturaStatus(i), i + 1);
        EXPECT_TRUE(b.Status(i)->toolTip().isEmpty());
    }
    EXPECT_FALSE(b.BtnCompilaISA()->isEnabled());
    EXPECT_FALSE(b.BtnCalcolo()->isEnabled());
    Salva("ucstatoisa_esclusa.png");
}

TEST_F(StatoIsa, CauseNotAdmittedKeepsTheUserInTheField) {
    Ospite(1);
    ucStatoISA& b = Box();
    messaggi_->Pulisci();
    b.LocalRecord()->Field("CAUSEESCLUSIONE").SetValue(7LL);
    // Cancel goes in false and must come out true, which is how the box tells its caller to hold
    // the focus in the field.
    bool Cancel = false;
    b.ValidazioneCampo(0, Cancel);
    EXPECT_TRUE(Cancel);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Codice non ammesso.");
}

TEST_F(StatoIsa, NoIsaForTheActivityLeavesTheBoxDisabled) {
    // The layout file has to be in place before the host opens, because the activity is looked up
    // during Inizializza. With "@TR:2" an RF quadro gets no ISA for 691201.
    std::ofstream(lavoro_ / "AK02U.lst", std::ios::trunc) << "@TR:2\r\n";
    Ospite(2, "691201");
    ucStatoISA& b = Box();
    EXPECT_EQ(b.schedaisa(), nullptr);
    // The activity stays on show although no sheet exists; a blank code is not the sign of a
    // missing sheet.
    EXPECT_EQ(b.codiceAttivita(), "691201");
    EXPECT_FALSE(b.Enabled());
    EXPECT_EQ(b.PicturaStatus(0), 1);
    EXPECT_TRUE(b.Status(0)->toolTip().isEmpty());
}

TEST_F(StatoIsa, TerminaDropsTheSheetWithoutEvents) {
    auto& o = Ospite(3, "471110");
    ASSERT_NE(Box().schedaisa(), nullptr);
    // The events of the opening are dropped, so that an empty list afterwards proves Termina
    // itself reported nothing.
    o.PulisciEventi();
    o.Termina();
    EXPECT_EQ(Box().schedaisa(), nullptr);
    EXPECT_TRUE(o.Eventi().isEmpty());
    // The box outlives Termina as a widget of the host and can still be asked; it is disabled and
    // without a sheet.
    EXPECT_FALSE(Box().Enabled());
}

// A general record with the frontispiece fields the checks read (the ISA box left out when
// `casella` is nullptr, as in a frontispiece that has none), and a registry record.
std::shared_ptr<Record> Generale(const std::string& cessazione, const char* casella, const std::string& chiusa = "") {
    auto r = std::make_shared<Record>();
    r->Fields().Add("D4DTCESSAZIONE", 0, 0, 8, 8, 0);
    // When the box is left out, position 8 stays as a gap and D4DICHCOMPL keeps offset 9, so both
    // variants of the record agree on the other fields.
    if (casella) r->Fields().Add("D4STUDISETTORE", 0, 8, 1, 1, 0);
    r->Fields().Add("D4DICHCOMPL", 0, 9, 1, 1, 0);
    r->Clear();
    r->Field("D4DTCESSAZIONE").SetValue(cessazione);
    // The same condition as above: the field does not exist in the variant without the box. Values
    // follow Clear, which would wipe them.
    if (casella) r->Field("D4STUDISETTORE").SetValue(casella);
    r->Field("D4DICHCOMPL").SetValue(chiusa);
    return r;
}
std::shared_ptr<Record> Anagrafico(const std::string& attivita) {
    auto r = std::make_shared<Record>();
    r->Fields().Add("AUCODAT07", 0, 100, 6, 6, 0);
    r->Clear();
    r->Field("AUCODAT07").SetValue(attivita);
    return r;
}

TEST_F(StatoIsa, ChecksBeforeSavingTheQuadro) {
    struct Caso {
        const char* nome;
        const char* cessazione;
        const char* casella;
        const char* registro;
        int causa;
        // An empty list is a claim of its own: the check must raise nothing in the activity group.
        std::vector<std::pair<int, std::string>> attesi;  // level and start of the text
        bool esito;
    };
    // Each row changes one thing against a quiet base. Ceasing on 20220630 falls in the tax year
    // 2022 and asks for cause '2', the same day of 2021 does not; an empty box is reported, a
    // missing one is not; a blank registry activity is not compared.
    const Caso casi[] = {
        {"ceased in the tax year", "20220630", "X", "", 0,
         {{1, "L'attività risulta cessata nel corso del periodo d'imposta, in tale condizione bisognerebbe indicare la "
              "causa di esclusione '2'."}},
         false},
        {"ceased the year before", "20210630", "X", "", 0, {}, true},
        {"frontispiece box empty", "", "", "", 0, {{1, "Sulla base delle Cause di esclusione indicate"}}, false},
        {"frontispiece without the box", "", nullptr, "", 0, {}, true},
        {"registry activity differs", "", "X", "452010", 0,
         {{1, "Il codice attività indicato nell'anagrafica unica: (452010) diverge dal codice attività"}}, false},
        {"cause 14 keeps the sheet", "", "X", "", 14, {}, true},
    };
    for (const auto& c : casi) {
        record_ = RecordQuadroDemo(2, "471110", c.causa);
        ospite_ = std::make_unique<cOspiteQuadriImpresa>(std::vector<std::pair<long, std::shared_ptr<Record>>>{{2, record_}});
        // The return's records are given before Inizializza, so the box already knows them when it
        // opens its sheet.
        Box().RecordDichiarazione(Generale(c.cessazione, c.casella), Anagrafico(c.registro));
        ospite_->Inizializza(Cf, nullptr);
        suite::RegistroMessaggi log;
        const bool esito = Box().ControlliF10(nullptr, &log);
        // The log also takes findings of other groups, so the ones about the activity are picked
        // out before they are counted.
        std::vector<suite::RegistroMessaggi::Voce> mie;
        for (const auto& v : log.Voci())
            if (v.gruppo == "ISA - Dati attività") mie.push_back(v);
        // A fatal check, because the loop below indexes both lists with the same counter.
        ASSERT_EQ(mie.size(), c.attesi.size()) << c.nome << (mie.empty() ? "" : ": " + mie[0].testo);
        for (std::size_t i = 0; i < mie.size(); ++i) {
            EXPECT_EQ(mie[i].tipo, c.attesi[i].first) << c.nome;
            // Texts are matched by their beginning, so a row can leave out the part that depends
            // on the sheet.
            EXPECT_EQ(mie[i].testo.rfind(c.attesi[i].second, 0), 0u) << c.nome << ": " << mie[i].testo;
        }
        // The result is that of the whole check and not of the filtered group, so a false is
        // asserted where a row expects it and a true is not asserted.
        if (!c.esito) { EXPECT_FALSE(esito) << c.nome; }
        // The host is taken down in each turn, before the next one is built over a new record.
        ospite_.reset();
    }
}

// The declarant's stored sheet of quadro RF (MD2); nullptr when none is stored.
std::shared_ptr<cSchedaISA> SchedaSalvataRF() {
    // A new declarant is built on every call, so the answer comes from storage and not from the
    // sheet the host has in memory. Procedure and tax code select whose sheets are looked up and
    // are set first.
    cIsaDichiarante d;
    d.Procedura(4);
    d.CodiceFiscale(Cf);
    return d.GetSchedaPerQuadro(2);
}

// Confirming the quadri in the host stores the boxes' sheets (after the user accepted blocking
// findings); closing with a sheet not stored says its values will be lost and offers to confirm.
TEST_F(StatoIsa, ConfirmingTheQuadriStoresTheSheetsAndClosingAsksAboutTheRest) {
    cOspiteQuadriImpresa& o = Ospite(2, "471110");
    ASSERT_NE(Box().schedaisa(), nullptr);
    // A sheet that was just created and not yet stored already counts as one to confirm, though no
    // field has been edited.
    EXPECT_EQ(o.DaConfermare(), QStringList{QStringLiteral("RF")});
    const std::string domanda =
        "Le modifiche alla Scheda ISA del quadro RF non sono state confermate: chiudendo senza conferma i valori "
        "immessi andranno persi.\r\nConfermare i quadri d'impresa prima di chiudere?";
    const std::string bloccanti = "Il riquadro ISA riporta delle segnalazioni bloccanti (elenco \"Controlli del riquadro "
                                  "ISA\").\r\nConfermare comunque i quadri d'impresa e salvare le schede ISA?";
    const std::string salvata = "Confermata la scheda ISA del quadro RF (AG01U): salvata.";
    struct Caso {
        const char* nome;
        std::vector<int> risposte;
        bool chiude;
        bool salvata;
        std::vector<std::string> testi;
    };
    // The order of the rows matters: the first three leave the sheet unstored, so each following
    // row meets the same question again, and the last one stores it. A second answer is queued
    // where the user agrees to confirm, for the blocking findings.
    const Caso casi[] = {
        {"Annulla: resta aperto", {suite::vbCancel}, false, false, {domanda}},
        {"No: chiude, i valori si perdono", {suite::vbNo}, true, false, {domanda}},
        {"Si, ma le segnalazioni fermano la conferma", {suite::vbYes, suite::vbNo}, false, false, {domanda, bloccanti}},
        {"Si: conferma e chiude", {suite::vbYes, suite::vbYes}, true, true, {domanda, bloccanti, salvata}},
    };
    for (const auto& c : casi) {
        messaggi_->Pulisci();
        for (int r : c.risposte) messaggi_->Accoda(r);
        // PuoChiudere only answers whether closing is allowed. The host stays open after the "No"
        // row, which is why the loop can go on with it.
        EXPECT_EQ(o.PuoChiudere(), c.chiude) << c.nome;
        EXPECT_EQ(messaggi_->Testi(), c.testi) << c.nome;
        EXPECT_EQ(SchedaSalvataRF() != nullptr, c.salvata) << c.nome;
    }
    // The checks shown in the host's list, the library's texts in UTF-8.
    ASSERT_FALSE(o.Controlli()->Messaggi().isEmpty());
    EXPECT_EQ(o.Controlli()->Messaggi().back().sezione.toStdString(), "ISA - Dati precompilati");
    EXPECT_EQ(Box().PicturaStatus(0), 4);  // "Scheda: Salvata"
    // Nothing left to confirm: the host closes without a question; "Conferma" says so.
    messaggi_->Pulisci();
    EXPECT_TRUE(o.DaConfermare().isEmpty());
    EXPECT_TRUE(o.PuoChiudere());
    EXPECT_TRUE(o.Conferma());
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Nessuna modifica delle schede ISA da confermare."});
    // A changed field makes the stored sheet one to confirm again; confirmed, the value is stored.
    Box().schedaisa()->RecordS()->Item("E").Field("A0100101").SetValue(312);
    EXPECT_EQ(o.DaConfermare(), QStringList{QStringLiteral("RF")});
    messaggi_->Pulisci();
    // One answer is enough here. Conferma was asked for directly, so there is no closing question,
    // just the one about the blocking findings.
    messaggi_->Accoda(suite::vbYes);
    EXPECT_TRUE(o.Conferma());
    auto s = SchedaSalvataRF();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->RecordS()->Item("E").Field("A0100101").Intero(), 312);
}

TEST_F(StatoIsa, AClosedReturnStoresNoSheetAndSaysSo) {
    record_ = RecordQuadroDemo(2, "471110");
    ospite_ = std::make_unique<cOspiteQuadriImpresa>(std::vector<std::pair<long, std::shared_ptr<Record>>>{{2, record_}});
    // The third argument marks the return as closed. It is given before Inizializza, so the host
    // is built by hand; there is no registry record.
    Box().RecordDichiarazione(Generale("", "X", "X"), nullptr);
    ospite_->Inizializza(Cf, nullptr);
    ASSERT_TRUE(Box().DichiarazioneChiusa());
    messaggi_->Pulisci();
    // The user agrees to go on despite the findings, so the refusal that follows is due to the
    // closed return and not to a "No".
    messaggi_->Accoda(suite::vbYes);
    EXPECT_FALSE(ospite_->Conferma());
    ASSERT_FALSE(messaggi_->Testi().empty());
    EXPECT_EQ(messaggi_->Testi().back(), "La dichiarazione risulta chiusa: la scheda ISA del quadro RF (AG01U) non è stata salvata.");
    // The message alone would not prove it: storage is read again to see that nothing was written.
    EXPECT_EQ(SchedaSalvataRF(), nullptr);
}

TEST_F(StatoIsa, CalculationMenuFollowsTheSheetAndTheClosedReturn) {
    record_ = RecordQuadroDemo(2, "471110");
    ospite_ = std::make_unique<cOspiteQuadriImpresa>(std::vector<std::pair<long, std::shared_ptr<Record>>>{{2, record_}});
    Box().RecordDichiarazione(Generale("", "X", "X"), nullptr);
    ospite_->Inizializza(Cf, nullptr);
    ucStatoISA& b = Box();
    b.CalcoloClick();
    // The menu is hidden again at once, so it does not stay open over the rest of the test; its
    // actions keep the state the click gave them.
    b.mnuCalcolo()->hide();
    // The list holds pointers to the actions. It is read again after the second click without
    // being fetched anew, so the click updates these same actions and does not build others.
    const auto azioni = b.mnuCalcolo()->actions();
    EXPECT_FALSE(azioni[0]->isEnabled());  // Calcola scheda: the return is closed
    EXPECT_FALSE(azioni[1]->isEnabled());  // Visualizza Calcolo: not calculated
    EXPECT_FALSE(azioni[3]->isEnabled());  // Elimina Calcolo
    b.schedaisa()->RecordS()->Item("G").Field("STUCALCOLATO").SetValue("X");
    // The states are worked out when the menu opens, so the new mark in the record shows after
    // another click.
    b.CalcoloClick();
    b.mnuCalcolo()->hide();
    EXPECT_TRUE(azioni[1]->isEnabled());
    EXPECT_TRUE(azioni[3]->isEnabled());
    // The calculation picture opens the summary of a calculated sheet.
    bool aperta = false;
    // Queued before the click because the summary is looked for while the click is still being
    // handled; closing it from here lets the event return.
    QTimer::singleShot(0, [&] {
        if (auto* f = FinestraRiepilogoCalcolo(); f && f->isVisible()) {
            aperta = true;
            std::filesystem::create_directories(REDDITI_ARTEFATTI);
            f->grab().save(QStringLiteral(REDDITI_ARTEFATTI "/frmriepcalcolo.png"));
            f->close();
        }
    });
    // The picture reacts to the release of the left button, so a release alone is sent, at a point
    // inside it. sendEvent delivers it directly, and aperta can be read right after.
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(b.Status(2), &clic);
    EXPECT_TRUE(aperta);
}

TEST_F(StatoIsa, ClassesAreRegisteredUnderTheirProgIds) {
    // Registration comes first: the factory finds a class by its text name. The casts then check
    // that the object made is of the expected class or offers the expected interface.
    RegistraClassi_KelEleCont23Ctl();
    EXPECT_NE(std::dynamic_pointer_cast<ucStatoISA>(suite::CreaOggetto("KelEleCont23Ctl.ucStatoISA")), nullptr);
    EXPECT_NE(suite::CreaOggettoCome<IMainGest>("kelelecont23ctl.cDimostrazioneQuadriImpresa"), nullptr);
}

}  // namespace
