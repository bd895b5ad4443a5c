// The sections of quadro NR in their multi-record controls: the checks of row NR5 by module and
// by the host's revocation box, the numbering of a new module, a save stopped by the log, the
// register lookup of a family member and the check of row NR28.
#include <QTableWidget>

#include "ambiente740.h"
#include "panels/individual/nr/pannellinr.h"
#include "records/records.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;
using namespace prova740;

namespace {

// Fixture for the tests that drive a section through its own Execute while the host stays open
// around it. The sections report to the host's log and read the host's record, so a test opens the
// host before anything else.
class SezioniNR : public Ambiente740 {
protected:
    // Opens the declaration and the quadro and keeps the host in h_. It has to succeed before
    // Log() is used, since that reads through h_ without a test for null.
    UCRd4qnr01* Host(const std::string& cf) {
        Apri(cf);
        h_ = ApriQuadro("740_NR1");
        return h_ ? dynamic_cast<UCRd4qnr01*>(h_->Pannello()) : nullptr;
    }
    // A reference to the live list, not a copy: after each verb the same call shows the new
    // content.
    const QVector<MessaggioLog>& Log() { return h_->Scroller()->Log()->Messaggi(); }
    // Stores a module of section 2 straight in the archive for the taxpayer last opened, so Apri
    // must come first. The method returns void because the ASSERT macros need it.
    void ScriviModuloNR2(int n, const char* col2) {
        Pds p;
        ASSERT_TRUE(p.Load("rd4quanr"));
        auto r = p.Record(1);
        r->fdArchivio(p.Handle(0));
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf_);
        r->Field("QRTRSEZ").SetValue("2");
        r->Field("QUNUQUA").SetValue(n);
        r->Field("NR2CODSTAEST2").SetValue(col2);
        ASSERT_EQ(r->Save(1), 0);
    }
    HostQuadro* h_ = nullptr;
};

TEST_F(SezioniNR, UnSoloModuloSenzaGiurisdizioneNeLaRevoca) {
    UCRd4qnr01* p = Host(CfBianchi);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ucRedQuadriMul* m = p->ucRedQuadriMul1(0);
    auto* s = dynamic_cast<UCRd4qnr02*>(m->Pannello());
    ASSERT_NE(s, nullptr);
    // With nothing stored, the control offers a new element already numbered as module 1 of
    // section 2.
    EXPECT_TRUE(m->ElementoNuovo());
    EXPECT_EQ(s->RecordElemento()->Field("QRTRSEZ").Testo(), "2");
    EXPECT_EQ(s->RecordElemento()->Field("QUNUQUA").Intero(), 1);
    EXPECT_EQ(s->RecordElemento()->Field("NRQDEFIN").Testo(), "S");
    EXPECT_EQ(s->Titolatore()->Caption().toStdString(),
              "Sezione IB - Giurisdizioni di ultima residenza fiscale e giurisdizioni escluse");
    ASSERT_TRUE(s->Execute("CHECKFIELDS", 0));
    ASSERT_EQ(Log().size(), 1);
    EXPECT_EQ(Log()[0].livello, 2);
    EXPECT_EQ(Log()[0].campo.toStdString(), "NR2CODSTAEST1");
    // A save that the log refuses writes nothing.
    EXPECT_FALSE(s->Execute("SAVE", 0));
    EXPECT_EQ(LeggiNR(1, '2', 1), nullptr);
    // The host's "Revoca dell'opzione" lifts the rule.
    p->RecordPannello()->Field("NRREVOPZ").SetValue("X");
    ASSERT_TRUE(s->Execute("CHECKFIELDS", 0));
    EXPECT_TRUE(Log().empty());
    ASSERT_TRUE(s->Execute("SAVECONTINUE", 0)) << ::testing::PrintToString(messaggi_->Testi());
    auto salvato = LeggiNR(1, '2', 1);
    ASSERT_NE(salvato, nullptr);
    // The defaults given to a new element are stored with it, even though no test step wrote this
    // field.
    EXPECT_EQ(salvato->Field("NRCALMAN").Testo(), "N");
}

TEST_F(SezioniNR, IlSecondoModuloNonPortaLeColonne1E2) {
    // Module 3 is written first and the declaration released, then the host is opened again, so
    // that the control loads its list with the added module: the two of the demo plus this one.
    Apri(CfRossi);
    ScriviModuloNR2(3, "");
    dich_.reset();
    UCRd4qnr01* p = Host(CfRossi);
    ASSERT_NE(p, nullptr);
    ucRedQuadriMul* m = p->ucRedQuadriMul1(0);
    ASSERT_EQ(m->Elementi().size(), 3u);
    // Vai counts from 0 while nElemento and the module number count from 1, so position 1 is
    // module 2.
    ASSERT_TRUE(m->Vai(1));
    auto* s = dynamic_cast<UCRd4qnr02*>(m->Pannello());
    EXPECT_EQ(m->nElemento(), 2);
    auto r = s->RecordElemento();
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 2);
    // Column 2 is allowed on the first module only. The same field filled on module 2 gives an
    // error of level 1, not the level 2 notice of the missing state.
    r->Field("NR2CODSTAEST2").SetValue("029");
    ASSERT_TRUE(s->Execute("CHECKFIELDS", 0));
    ASSERT_EQ(Log().size(), 1);
    EXPECT_EQ(Log()[0].livello, 1);
    EXPECT_EQ(Log()[0].campo.toStdString(), "NR2CODSTAEST2");
    EXPECT_EQ(Log()[0].testo.toStdString(),
              "Il campi NR5 col.1 ed NR5 col.2 devono essere  presenti solo sul primo modulo.");
    // Both columns: one message, on column 1.
    r->Field("NR2CODSTAEST1").SetValue("071");
    ASSERT_TRUE(s->Execute("CHECKFIELDS", 0));
    ASSERT_EQ(Log().size(), 1);
    EXPECT_EQ(Log()[0].campo.toStdString(), "NR2CODSTAEST1");
    // A second module with column 1 empty: the revocation rule does not apply.
    r->Field("NR2CODSTAEST1").SetValue("");
    r->Field("NR2CODSTAEST2").SetValue("");
    // Module 1 with these columns empty and no revocation gets a message; module 2 in the same
    // condition gets none.
    ASSERT_TRUE(s->Execute("CHECKFIELDS", 0));
    EXPECT_TRUE(Log().empty());
}

TEST_F(SezioniNR, NuovoDopoIModuli1E2DaIlModulo3) {
    UCRd4qnr01* p = Host(CfRossi);
    ASSERT_NE(p, nullptr);
    auto* s = dynamic_cast<UCRd4qnr02*>(p->ucRedQuadriMul1(0)->Pannello());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->StatoRecord(), 1);
    // NEW leaves the stored module shown before and prepares an unsaved one, numbered after the
    // last in the archive. It returns to state 0 and does not count as a change until the user
    // types.
    EXPECT_TRUE(s->Execute("NEW", 0));
    EXPECT_EQ(s->RecordElemento()->Field("QUNUQUA").Intero(), 3);
    EXPECT_EQ(s->StatoRecord(), 0);
    EXPECT_FALSE(s->Changed());
    // The sections page nothing of their own.
    EXPECT_TRUE(s->Execute("NEXT", 0));
    EXPECT_EQ(s->RecordElemento()->Field("QUNUQUA").Intero(), 3);
}

TEST_F(SezioniNR, UnCodiceFiscaleDellAnagraficaRiempieIlFamiliare) {
    UCRd4qnr01* p = Host(CfBianchi);
    ASSERT_NE(p, nullptr);
    auto* s = dynamic_cast<UCRd4qnr03*>(p->ucRedQuadriMul1(1)->Pannello());
    ASSERT_NE(s, nullptr);
    auto r = s->RecordElemento();
    EXPECT_EQ(r->Field("QRTRSEZ").Testo(), "3");
    h_->MostraScheda(3);
    // What the user typed is replaced by the register's data.
    Digita(s->Cognome(), QStringLiteral("VERDI"));
    // Entering the tax code starts the lookup in the register, which fills the other fields of the
    // row.
    Digita(s->KelCF(), QString::fromLatin1(suite::CfFamiliareDemo2));
    EXPECT_EQ(r->Field("NR2COGNOME").Testo(), "ROSSI");
    EXPECT_EQ(r->Field("NR2NOME").Testo(), "LUCA");
    EXPECT_EQ(r->Field("NR2COMUNE").Testo(), "ROMA");
    EXPECT_EQ(r->Field("NR2PROVINCIA").Testo(), "RM");
    // The date is held as year, month and day in eight digits: 20120315 is 15 March 2012.
    EXPECT_EQ(r->Field("NR2DATANASC").Testo(), "20120315");
    // The control is checked as well as the record, since a copy that reached only the record
    // would leave VERDI on the screen.
    EXPECT_EQ(s->Cognome()->KelValue().toStdString(), "ROSSI");
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    Fotografa("nr_sezione_NR3_familiare");
    // A code the register lacks copies nothing.
    auto l = s->LeggiDaAnagra("BNCLRA82C45F205Z");
    // A state other than 0 is how the lookup says that the code was not found.
    EXPECT_NE(l->State(), 0);
    // Six fields filled: no NR28 message.
    Scegli(s->KelCombo(), QStringLiteral("2"));
    ASSERT_TRUE(s->Execute("CHECKFIELDS", 0));
    EXPECT_TRUE(Log().empty());
}

TEST_F(SezioniNR, UnRigoNR28VuotoConLaRevocaChiedeIDatiDelFamiliare) {
    UCRd4qnr01* p = Host(CfBianchi);
    ASSERT_NE(p, nullptr);
    auto* s = dynamic_cast<UCRd4qnr03*>(p->ucRedQuadriMul1(1)->Pannello());
    ASSERT_NE(s, nullptr);
    // An empty row without the box of column 8 gets the general message on extending the option;
    // once the box is ticked, the message about column 8 takes its place, still as a single entry.
    ASSERT_TRUE(s->Execute("CHECKFIELDS", 0));
    ASSERT_EQ(Log().size(), 1);
    EXPECT_EQ(Log()[0].testo.toStdString().rfind("Se il contribuente intende estendere", 0), 0u);
    Spunta(s->KelCheck(), true);
    ASSERT_TRUE(s->Execute("CHECKFIELDS", 0));
    ASSERT_EQ(Log().size(), 1);
    EXPECT_EQ(Log()[0].livello, 2);
    EXPECT_EQ(Log()[0].campo.toStdString(), "NR2CODFISC");
    EXPECT_EQ(Log()[0].testo.toStdString().rfind("Risulta selezionata la casella di colonna 8 del rigo NR28, ", 0), 0u);
    // Type 2 judges the buffer handed over, not the element shown.
    std::string b = s->RecordElemento()->buffer();
    s->buffer(std::string(b));
    s->RecordElemento()->Field("NR2REVOPZ").SetValue("");
    // Emptied so that the entry counted below cannot be the one from the check before.
    h_->Scroller()->Log()->ClearMessages();
    ASSERT_TRUE(s->Execute("CHECKFIELDS", 2));
    ASSERT_EQ(Log().size(), 1);
    EXPECT_EQ(Log()[0].testo.toStdString().rfind("Risulta selezionata", 0), 0u);
}

TEST_F(SezioniNR, UnoStatoSconosciutoNellaSezioneResta) {
    UCRd4qnr01* p = Host(CfBianchi);
    ASSERT_NE(p, nullptr);
    auto* s = dynamic_cast<UCRd4qnr02*>(p->ucRedQuadriMul1(0)->Pannello());
    ASSERT_NE(s, nullptr);
    h_->MostraScheda(1);
    // Inputs are numbered from 0 and columns from 1, so KelInput(2) is column 3 and writes
    // NR2CODSTAEST3.
    Digita(s->KelInput(2), QStringLiteral("999"));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Codice stato estero inesistente"});
    EXPECT_EQ(s->RecordElemento()->Field("NR2CODSTAEST3").Testo(), "999");
    EXPECT_TRUE(s->RecordElemento()->Field("NR2DESCREST3").IsEmpty());
    // A valid code typed over the wrong one fills the description again, so the earlier failure
    // leaves nothing blocked.
    Digita(s->KelInput(2), QStringLiteral("031"));
    EXPECT_EQ(s->RecordElemento()->Field("NR2DESCREST3").Testo(), "REGNO UNITO");
    EXPECT_TRUE(s->Changed());
}

}  // namespace

namespace {

TEST_F(SezioniNR, F5SullaColonna3ScriveCodiceEDescrizione) {
    UCRd4qnr01* p = Host(CfBianchi);
    ASSERT_NE(p, nullptr);
    auto* s = dynamic_cast<UCRd4qnr02*>(p->ucRedQuadriMul1(0)->Pannello());
    ASSERT_NE(s, nullptr);
    // The reply is registered before the signal, because the list opens and waits for an answer
    // while the signal is being handled.
    RispondiDialogo([](QDialog& d) {
        auto* t = d.findChild<QTableWidget*>(QStringLiteral("RigheVista"));
        for (int i = 0; t && i < t->rowCount(); ++i)
            if (t->item(i, 0)->text() == QLatin1String("067")) t->selectRow(i);
        d.accept();
    });
    emit s->KelInput(2)->KelAzione(2, QStringLiteral("F5"));
    auto r = s->RecordElemento();
    // Code and description are written at the full length of their fields: 067 and a blank make 4
    // characters, SPAGNA and 34 blanks make 40.
    EXPECT_EQ(r->Field("NR2CODSTAEST3").RawValue(), "067 ");
    EXPECT_EQ(r->Field("NR2DESCREST3").RawValue(), std::string("SPAGNA") + std::string(34, ' '));
    // Closing the list without a choice must leave the code chosen before and raise no warning.
    RispondiDialogo([](QDialog& d) { d.reject(); });
    emit s->KelInput(2)->KelAzione(2, QStringLiteral("F5"));
    EXPECT_EQ(r->Field("NR2CODSTAEST3").Testo(), "067");
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

}  // namespace
