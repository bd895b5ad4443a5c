/*
 * Drives the KEL controls as a user would, through simulated keys, and compares what the bound
 * record holds with what the control shows. The fixture puts one control per field on a shown
 * form, attaches them to a shared record, and counts Change events and FieldChange names, so a
 * test can tell a refused value, a cancelled one and an accepted one apart. A typed value goes
 * from the editor through conversion to the field, then to the Change handler, which may cancel
 * it. The later tests call the conversions, the tax code check and the action pad directly,
 * without a form or record.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include "base/clock.h"
#include "kel32/kel32.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/kelspread.h"
#include "pannello_prova.h"

using namespace suite::ui;
using prova::Digita;
using prova::Invio;

namespace {

// A form with one control of each kind bound to the record.
class Pannello : public prova::Ambiente {
protected:
    // The base goes first because Lega attaches the controls to rec_, which comes from there. The
    // handlers are connected last, when the controls are already built and attached.
    void SetUp() override {
        prova::Ambiente::SetUp();
        form_ = std::make_unique<QWidget>();
        auto* lay = new QVBoxLayout(form_.get());
        testo_ = Aggiungi<KelInput>(lay, "UTESTO");
        importo_ = Aggiungi<KelInput>(lay, "UIMPORTO");
        data_ = Aggiungi<KelInput>(lay, "UDATA");
        anno_ = Aggiungi<KelInput>(lay, "UANNO");
        combo_ = new KelCombo;
        // Entries are text;value pairs closed by a bar. The control puts a blank line before them,
        // so value 1 sits at index 1, value 2 at index 2, and index 0 means no choice.
        combo_->setLista(QStringLiteral("1 - contribuente principale;1|2 - altro contribuente;2|"));
        Lega(lay, combo_, "UTIPO");
        check_ = Aggiungi<KelCheck>(lay, "UCHECK");
        flag_ = Aggiungi<KelCheck>(lay, "UFLAGSN");
        flag_->setValoreAttivo("S");
        flag_->setValoreNonAttivo("N");
        cf_ = Aggiungi<KelCF>(lay, "UCF");
        // Bound to the same field as importo_, so a commit in the input must show up here without
        // any direct link between the two controls.
        display_ = Aggiungi<KelDisplay>(lay, "UIMPORTO");
        form_->show();
        // Qt gives keyboard focus to a widget in the active window; without this the hasFocus
        // checks and the commit on losing focus could not work.
        QApplication::setActiveWindow(form_.get());
        // The casts give the list one element type. display_ is left out, so cambi_ counts the
        // eight controls that a user can edit.
        for (auto* c : {static_cast<KelControlloBase*>(testo_), static_cast<KelControlloBase*>(importo_),
                        static_cast<KelControlloBase*>(data_), static_cast<KelControlloBase*>(anno_),
                        static_cast<KelControlloBase*>(combo_), static_cast<KelControlloBase*>(check_),
                        static_cast<KelControlloBase*>(flag_), static_cast<KelControlloBase*>(cf_)})
            QObject::connect(c, &KelControlloBase::Change, [this, c](int, bool& Cancel) {
                // Counted before the refusal, so a cancelled change still adds one. Tests rely on
                // this to tell a cancelled change from a value that was refused before the event.
                ++cambi_;
                ultimo_ = c;
                if (rifiuta_) Cancel = true;
            });
        // Fires for writes made by the test itself as well as by the controls, which is why some
        // tests clear the list after preparing the fields.
        rec_->FieldChange.Collega([this](Field& f) { campiCambiati_.push_back(f.Name()); });
    }
    void TearDown() override {
        // The controls are attached to the record, so they are destroyed before the base takes its
        // own objects down.
        form_.reset();
        prova::Ambiente::TearDown();
    }
    template <typename T>
    T* Aggiungi(QVBoxLayout* lay, const char* macro) {
        auto* c = new T;
        Lega(lay, c, macro);
        return c;
    }
    // Binds a control in three steps: the layout reparents it to the form, which then owns it, the
    // macro names the field, and Attach connects it to the record. The raw pointers kept by the
    // fixture are therefore never deleted by hand.
    void Lega(QVBoxLayout* lay, KelControlloBase* c, const char* macro) {
        lay->addWidget(c);
        c->setKelMacro(macro);
        c->Attach(rec_);
    }

    std::unique_ptr<QWidget> form_;
    KelInput *testo_, *importo_, *data_, *anno_;
    KelCombo* combo_;
    KelCheck *check_, *flag_;
    KelCF* cf_;
    KelDisplay* display_;
    // Starts at zero for each test because gtest builds a new fixture object per test; within a
    // test it only grows.
    int cambi_ = 0;
    KelControlloBase* ultimo_ = nullptr;
    // When set, the Change handler cancels whatever the user enters.
    bool rifiuta_ = false;
    std::vector<std::string> campiCambiati_;
};

// One typed value with the two forms it must take: the stored text, with a dot for decimals and
// dates as yyyymmdd, and the text shown in Italian style. Typing 1234,5 stores 1234.50 and shows
// 1.234,50.
struct Digitato {
    const char* campo;
    QString digitato;
    std::string memorizzato;  // Field::Testo after the commit
    QString mostrato;         // what the control shows afterwards
};

TEST_F(Pannello, TypedValuesReachTheFields) {
    const Digitato casi[] = {
        {"UTESTO", QStringLiteral("Società è così"), "Societ\xe0 \xe8 cos\xec", QStringLiteral("Società è così")},
        {"UIMPORTO", QStringLiteral("1.234,56"), "1234.56", QStringLiteral("1.234,56")},
        {"UIMPORTO", QStringLiteral("1234,5"), "1234.50", QStringLiteral("1.234,50")},
        {"UIMPORTO", QStringLiteral("-12"), "-12.00", QStringLiteral("-12,00")},
        {"UIMPORTO", QStringLiteral("1.000.000"), "1000000.00", QStringLiteral("1.000.000,00")},
        {"UDATA", QStringLiteral("31/12/2022"), "20221231", QStringLiteral("31/12/2022")},
        {"UDATA", QStringLiteral("1/2/2023"), "20230201", QStringLiteral("01/02/2023")},
        {"UDATA", QStringLiteral("29022024"), "20240229", QStringLiteral("29/02/2024")},
        {"UANNO", QStringLiteral("2023"), "2023", QStringLiteral("2023")},
        {"UCF", QStringLiteral("rssmra85t10a562s"), "RSSMRA85T10A562S", QStringLiteral("RSSMRA85T10A562S")},
        {"UCF", QStringLiteral("00743110157"), "00743110157", QStringLiteral("00743110157")},
    };
    // The rows share one record and run in order, so a field typed several times keeps its last
    // value; the check after the loop depends on that.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.digitato.toStdString());
        // The field name selects the control; a KelCF converts to KelInput, so the tax code
        // control can be the last branch.
        KelInput* in = c.campo == std::string("UTESTO")   ? testo_
                       : c.campo == std::string("UIMPORTO") ? importo_
                       : c.campo == std::string("UDATA")    ? data_
                       : c.campo == std::string("UANNO")    ? anno_
                                                             : cf_;
        // Cleared for each row, so Changed proves that this row's commit set it and not an earlier
        // one.
        rec_->setChanged(false);
        Digita(in->Editor(), c.digitato);
        Invio(in->Editor());
        EXPECT_EQ(rec_->Field(c.campo).Testo(), c.memorizzato);
        EXPECT_EQ(in->KelValue(), c.mostrato);
        EXPECT_TRUE(rec_->Changed());
        // The streamed text is evaluated just when the expectation fails, that is when there is a
        // message, so front() is not called on an empty list.
        EXPECT_TRUE(msg_->Mostrati().empty()) << msg_->Testi().front();
    }
    // The last amount row typed 1.000.000, and the display bound to the same field has followed
    // it.
    EXPECT_EQ(display_->KelValue(), QStringLiteral("1.000.000,00"));
}

TEST_F(Pannello, ComboAndChecksStoreTheirValues) {
    combo_->Combo()->setCurrentIndex(2);
    // Qt does not emit activated when the index is changed from code, so the user's choice is
    // completed by emitting it here.
    emit combo_->Combo()->activated(2);
    EXPECT_EQ(rec_->Field("UTIPO").Testo(), "2");
    EXPECT_EQ(combo_->KelValue(), QStringLiteral("2"));

    // No extra signal is needed as with the combo: Qt raises toggled for a setChecked from code
    // too.
    check_->Box()->setChecked(true);
    EXPECT_EQ(rec_->Field("UCHECK").Testo(), "X");
    check_->Box()->setChecked(false);
    // Without configured values a tick stores X and its removal empties the field, whereas flag_
    // stores N when unticked.
    EXPECT_EQ(rec_->Field("UCHECK").Testo(), "");
    EXPECT_TRUE(rec_->Field("UCHECK").IsEmpty());

    flag_->Box()->setChecked(true);
    EXPECT_EQ(rec_->Field("UFLAGSN").Testo(), "S");
    flag_->Box()->setChecked(false);
    EXPECT_EQ(rec_->Field("UFLAGSN").Testo(), "N");
    // One change for the combo, two for check_ and two for flag_: setting and clearing a tick are
    // separate events.
    EXPECT_EQ(cambi_, 5);
}

TEST_F(Pannello, RecordRefreshesTheControls) {
    std::string img = rec_->buffer();
    // A second record serves as a scratch area to build an image, so the controls under test see
    // nothing until the whole buffer is handed over.
    auto r2 = pds_->Record(0);
    r2->Clear();
    r2->Field("UTIPO").SetValue("1");
    r2->Field("UFLAGSN").SetValue("S");
    r2->Field("UIMPORTO").SetValue("99.5");
    r2->Field("UTESTO").SetValue("ABC");
    // Overwrites the 1 set above, so the image carries a value that the list lacks.
    r2->Field("UTIPO").SetValue("9");  // not in the list: the blank line
    // Replaces the whole image at once; the controls must reread their fields although no single
    // field was written through rec_.
    rec_->setBuffer(r2->buffer());
    EXPECT_EQ(importo_->KelValue(), QStringLiteral("99,50"));
    EXPECT_EQ(testo_->KelValue(), QStringLiteral("ABC"));
    EXPECT_TRUE(flag_->Value());
    EXPECT_EQ(combo_->Combo()->currentIndex(), 0);
    // A zero amount shows blank.
    rec_->Field("UIMPORTO").SetValue(0.0);
    EXPECT_EQ(importo_->KelValue(), QString());
    EXPECT_EQ(display_->KelValue(), QString());
}

// A typed value that must be refused, with a fragment of the message; the test searches for the
// fragment, so the rest of the wording may vary.
struct Rifiutato {
    const char* campo;
    QString digitato;
    const char* messaggio;
};

TEST_F(Pannello, ValuesThatDoNotFitAreRefusedAndTheOldValueStays) {
    rec_->Field("UIMPORTO").SetValue("10.00");
    rec_->Field("UDATA").SetValue("20220101");
    rec_->Field("UANNO").SetValue(2020);
    rec_->Field("UCF").SetValue("RSSMRA85T10A562S");
    rec_->setChanged(false);
    // The four writes above have already raised FieldChange; without this the final check for an
    // empty list would fail.
    campiCambiati_.clear();
    // Each row breaks one rule. 123456789012 has 12 whole digits and with 2 decimals needs 14, one
    // more than the field holds; 99999 does not fit in two bytes. The first two tax codes have a
    // wrong final check character, the last is too short.
    const Rifiutato casi[] = {
        {"UIMPORTO", QStringLiteral("12.5"), "Importo non valido"},          // "." is for thousands
        {"UIMPORTO", QStringLiteral("1,234"), "al massimo 2 decimali"},
        {"UIMPORTO", QStringLiteral("-"), "Importo non valido"},
        {"UIMPORTO", QStringLiteral("123456789012"), "troppo grande"},   // 13 digits, 2 decimals
        {"UDATA", QStringLiteral("31/02/2022"), "non esiste"},
        {"UDATA", QStringLiteral("32/01/2022"), "Data non valida"},
        {"UDATA", QStringLiteral("1/2022"), "Data non valida"},
        {"UANNO", QStringLiteral("99999"), "troppo grande"},             // 2-byte integer
        {"UCF", QStringLiteral("RSSMRA85T10A562X"), "Codice fiscale non valido"},
        {"UCF", QStringLiteral("00743110158"), "Codice fiscale non valido"},
        {"UCF", QStringLiteral("RSSMRA"), "Codice fiscale non valido"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.digitato.toStdString());
        KelInput* in = c.campo == std::string("UIMPORTO") ? importo_
                       : c.campo == std::string("UDATA")  ? data_
                       : c.campo == std::string("UANNO")  ? anno_
                                                          : cf_;
        // The raw bytes are compared rather than the text, so even a rewrite that reads the same
        // would be noticed if it altered the stored form.
        const std::string prima = rec_->Field(c.campo).RawValue();
        const QString mostrato = in->KelValue();
        // Emptied per row so that exactly one message can be demanded for each refusal.
        msg_->Pulisci();
        Digita(in->Editor(), c.digitato);
        Invio(in->Editor());
        EXPECT_EQ(rec_->Field(c.campo).RawValue(), prima);
        EXPECT_EQ(in->KelValue(), mostrato);
        // An ASSERT, because the lines below index the first message.
        ASSERT_EQ(msg_->Mostrati().size(), 1u);
        EXPECT_NE(msg_->Mostrati()[0].testo.find(c.messaggio), std::string::npos) << msg_->Mostrati()[0].testo;
        EXPECT_EQ(msg_->Mostrati()[0].icona, suite::Icona::Esclamazione);
        EXPECT_EQ(msg_->Mostrati()[0].titolo, "Attenzione");
        // Enter stays on the control so the value can be typed again.
        EXPECT_TRUE(in->Editor()->hasFocus());
    }
    EXPECT_FALSE(rec_->Changed());
    EXPECT_TRUE(campiCambiati_.empty());
    // The Change handler was never reached: a value that cannot be converted is stopped before the
    // event, unlike a cancelled one.
    EXPECT_EQ(cambi_, 0);
}

TEST_F(Pannello, CancelledChangeRestoresTheOldValue) {
    rec_->Field("UIMPORTO").SetValue("10.00");
    rec_->setChanged(false);
    campiCambiati_.clear();
    // From here the handler cancels each change, including the tick at the end of the test.
    rifiuta_ = true;
    Digita(importo_->Editor(), QStringLiteral("20,00"));
    Invio(importo_->Editor());
    // The value is written, Change is raised once, then the old value is put back; the restore
    // does not raise Change a second time.
    EXPECT_EQ(cambi_, 1);
    EXPECT_EQ(rec_->Field("UIMPORTO").Testo(), "10.00");
    EXPECT_EQ(importo_->KelValue(), QStringLiteral("10,00"));
    // The record was unchanged before the edit, so undoing the edit must bring the flag back to
    // false as well.
    EXPECT_FALSE(rec_->Changed());
    // FieldChange for the write and for the restore.
    EXPECT_EQ(campiCambiati_, (std::vector<std::string>{"UIMPORTO", "UIMPORTO"}));

    // A cancelled tick stays unticked.
    check_->Box()->setChecked(true);
    EXPECT_FALSE(check_->Value());
    EXPECT_TRUE(rec_->Field("UCHECK").IsEmpty());
    EXPECT_FALSE(rec_->Changed());
}

// Counterpart of the test before: the flag returns to what it was before the edit, not simply to
// false. Clearing it on cancel would lose the trace of earlier unsaved changes.
TEST_F(Pannello, CancelKeepsAChangedFlagSetBeforeTheEdit) {
    rec_->setChanged(true);
    rifiuta_ = true;
    Digita(testo_->Editor(), QStringLiteral("nuovo"));
    Invio(testo_->Editor());
    EXPECT_EQ(rec_->Field("UTESTO").Testo(), "");
    EXPECT_TRUE(rec_->Changed());
}

TEST_F(Pannello, AcceptedChangeRaisesOnceAndTheSameValueRaisesNothing) {
    Digita(testo_->Editor(), QStringLiteral("Rossi"));
    Invio(testo_->Editor());
    EXPECT_EQ(cambi_, 1);
    EXPECT_EQ(ultimo_, testo_);
    EXPECT_EQ(campiCambiati_, std::vector<std::string>{"UTESTO"});
    rec_->setChanged(false);
    // Committing the text that the field already holds must neither raise Change nor mark the
    // record, so pressing Enter through a form leaves it unmodified.
    Digita(testo_->Editor(), QStringLiteral("Rossi"));
    Invio(testo_->Editor());
    EXPECT_EQ(cambi_, 1);
    EXPECT_FALSE(rec_->Changed());
}

TEST_F(Pannello, EnterMovesToTheNextControlAndCommits) {
    testo_->Editor()->setFocus();
    Digita(testo_->Editor(), QStringLiteral("abc"));
    Invio(testo_->Editor());
    // The next control is the one added after testo_ in SetUp, so changing the order of creation
    // there changes what this test expects.
    EXPECT_TRUE(importo_->Editor()->hasFocus());
    EXPECT_EQ(rec_->Field("UTESTO").Testo(), "abc");
    prova::Tasto(importo_->Editor(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(testo_->Editor()->hasFocus());
    // Leaving by Tab commits as well.
    Digita(anno_->Editor(), QStringLiteral("1999"));
    // Moving the focus from code stands in for the Tab key: the commit comes from the editor
    // losing focus, with no Enter sent.
    combo_->setFocus();
    EXPECT_EQ(rec_->Field("UANNO").Intero(), 1999);
}

// The keypad key arrives as a period but must enter a comma: 7, period, 5 becomes 7,5 and is
// stored as 7.50. Left as a dot, 7.5 would be refused, since a dot separates thousands.
TEST_F(Pannello, KeypadDecimalKeyTypesTheComma) {
    Digita(importo_->Editor(), QStringLiteral("7"));
    prova::Tasto(importo_->Editor(), Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
    prova::Tasto(importo_->Editor(), Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
    Invio(importo_->Editor());
    EXPECT_EQ(rec_->Field("UIMPORTO").Testo(), "7.50");
}

TEST_F(Pannello, ActionKeysRaiseTheirAction) {
    QStringList azioni;
    // An entry is action;text;key;flag closed by a bar. The key picks the entry, and the event
    // carries the action name, which may differ from the key as in ListAnagCom on F5.
    importo_->setKelAzioni(QStringLiteral("F5;Lista per codice;F5;True|"));
    cf_->setKelAzioni(
        QStringLiteral("Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|"));
    QObject::connect(importo_, &KelControlloBase::KelAzione, [&](int, const QString& a) { azioni << a; });
    QObject::connect(cf_, &KelControlloBase::KelAzione, [&](int, const QString& a) { azioni << a; });
    prova::Tasto(importo_->Editor(), Qt::Key_F5);
    prova::Tasto(cf_->Editor(), Qt::Key_R, Qt::ControlModifier);
    prova::Tasto(cf_->Editor(), Qt::Key_F5);
    prova::Tasto(cf_->Editor(), Qt::Key_F4);  // not in the list
    EXPECT_EQ(azioni, (QStringList{"F5", "Ricostruzione", "ListAnagCom"}));
    ASSERT_TRUE(cf_->Actions());
    EXPECT_EQ(cf_->Actions()->Count(), 2);
    EXPECT_FALSE(cf_->Actions()->Voci()[0].flag);
}

// The accounting link tag sets the link state and keeps the entries of the action list; a linked
// input (state 1 or 2) shows its mark and raises the accounting action on its key.
TEST_F(Pannello, TheAccountingLinkTagOffersTheDetailOnALinkedInput) {
    QStringList azioni;
    QObject::connect(importo_, &KelControlloBase::KelAzione, [&](int, const QString& a) { azioni << a; });
    const QString riporto = QString::fromUtf8("RiportoContabilità");
    importo_->setKelAzioni(QStringLiteral("F5;Lista per codice;F5;True|"));
    struct Caso {
        QString tag;
        // State the tag sets: 0 for no link, 1 or 2 for a linked input.
        int stato;
        int voci;     // entries of the pad
        bool marca;   // the mark beside the box is shown
        bool azione;  // F8 raises the accounting action
    };
    const Caso casi[] = {
        {QString::fromUtf8("*RiportoContabilità*1"), 1, 2, true, true},
        {QString::fromUtf8("*RiportoContabilità*2"), 2, 2, true, true},
        {QString::fromUtf8("*RiportoContabilità*0"), 0, 1, false, false},
    };
    // The rows run on the same control, so the last one also proves that going from state 2 to 0
    // removes the extra entry and the mark.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tag.toStdString());
        azioni.clear();
        importo_->setKelAzioni(c.tag);
        EXPECT_EQ(importo_->KelAzioni(), c.tag);
        EXPECT_EQ(importo_->StatoRiportoContabile(), c.stato);
        ASSERT_TRUE(importo_->Actions());
        EXPECT_EQ(importo_->Actions()->Count(), c.voci);
        EXPECT_EQ(importo_->Actions()->Voci()[0].azione, QStringLiteral("F5"));  // the list stays
        // The mark may not exist yet, hence the test for null first. isVisibleTo asks whether it
        // would be shown within the control, independent of the window's own visibility.
        EXPECT_EQ(importo_->MarcaRiporto() && importo_->MarcaRiporto()->isVisibleTo(importo_), c.marca);
        prova::Tasto(importo_->Editor(), Qt::Key_F8);
        prova::Tasto(importo_->Editor(), Qt::Key_F5);
        // F8 is pressed before F5, so the order in the list matters; in state 0 F8 raises nothing
        // while F5 keeps working.
        EXPECT_EQ(azioni, c.azione ? (QStringList{riporto, QStringLiteral("F5")}) : QStringList{QStringLiteral("F5")});
    }
    // A control without a list of its own: the tag alone gives the one action.
    testo_->setKelAzioni(QString::fromUtf8("*RiportoContabilità*1"));
    ASSERT_TRUE(testo_->Actions());
    EXPECT_EQ(testo_->Actions()->Count(), 1);
    EXPECT_EQ(testo_->Actions()->Voci()[0].azione, riporto);
    EXPECT_EQ(testo_->Actions()->Voci()[0].tasto, QStringLiteral("F8"));
    // A new list keeps the link state; other texts are not tags.
    testo_->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    EXPECT_EQ(testo_->StatoRiportoContabile(), 1);
    // One entry from the new list plus the accounting one, which the kept state 1 still adds.
    EXPECT_EQ(testo_->Actions()->Count(), 2);
    // The tag must match as a whole: both asterisks and a single digit from 0 to 2. Anything else
    // gives -1, so ordinary action texts are not mistaken for tags.
    for (const char* t : {"*RiportoContabilità*", "*RiportoContabilità*3", "RiportoContabilità*1", "*RiportoContabilità*12"})
        EXPECT_EQ(StatoDaEtichettaRiporto(QString::fromUtf8(t)), -1) << t;
}

// A value set from code passes the same conversion and limits as a typed one, and the result tells
// whether it was taken; the Change event is left out because no user made the edit.
TEST_F(Pannello, SettingKelValueWritesWithoutTheChangeEvent) {
    EXPECT_TRUE(importo_->setKelValue(QStringLiteral("5,25")));
    EXPECT_EQ(rec_->Field("UIMPORTO").Testo(), "5.25");
    EXPECT_TRUE(testo_->setKelValue(QString()));
    EXPECT_FALSE(data_->setKelValue(QStringLiteral("30/02/2022")));
    EXPECT_EQ(cambi_, 0);
}

TEST_F(Pannello, FocusRaisesGotFocusAndAsksForTheInformationText) {
    int focus = -1;
    QString chiesto;
    // The index is handed to the events as their first argument, which lets one handler serve
    // several controls.
    anno_->setIndex(7);
    QObject::connect(anno_, &KelControlloBase::GotFocus, [&](int i) { focus = i; });
    QObject::connect(anno_, &KelControlloBase::InfoToolTip, [&](int, int&, int&, QString& t) {
        chiesto = QStringLiteral("anno");
        t.clear();
    });
    // Puts the focus elsewhere first, so that entering anno_ is a real change of focus.
    testo_->Editor()->setFocus();
    anno_->Editor()->setFocus();
    EXPECT_EQ(focus, 7);
    EXPECT_EQ(chiesto, QStringLiteral("anno"));
}

TEST_F(Pannello, DetachedControlNoLongerFollowsTheRecord) {
    // After this neither side reaches the other: a write to the field does not show, and a typed
    // text stays in the control.
    testo_->Detach();
    rec_->Field("UTESTO").SetValue("dopo");
    EXPECT_EQ(testo_->KelValue(), QString());
    Digita(testo_->Editor(), QStringLiteral("libero"));
    Invio(testo_->Editor());
    EXPECT_EQ(rec_->Field("UTESTO").Testo(), "dopo");
    // A record that goes before its controls leaves them harmless.
    rec_.reset();
    // No expectation follows: the test passes if a control whose record is gone can still be typed
    // in and committed without a crash.
    Digita(importo_->Editor(), QStringLiteral("1"));
    Invio(importo_->Editor());
}

// ---- conversions -----------------------------------------------------------------------------

TEST(Conversioni, AmountsTypedTheItalianWay) {
    struct Caso {
        QString digitato;
        int decimali;
        std::optional<std::string> atteso;
    };
    const Caso casi[] = {
        {"", 2, ""},           {"0", 2, "0"},          {"1.234", 2, "1234"},   {"1.234,5", 2, "1234.5"},
        {"-1,50", 2, "-1.5"},  {" 12 ", 2, "12"},      {",5", 2, "0.5"},       {"1,230", 2, "1.23"},
        {"1,234", 2, {}},      {"12.34", 2, {}},       {"1.23.456", 2, {}},    {"1234.567", 2, {}},
        {"1,5", 0, {}},        {"-", 2, {}},           {",", 2, {}},           {"1,2,3", 2, {}},
        {"1,5", 3, "1.5"},
    };
    for (const auto& c : casi) {
        QString errore;
        EXPECT_EQ(ImportoDaDigitato(c.digitato, c.decimali, errore), c.atteso) << c.digitato.toStdString();
        if (!c.atteso) {
            EXPECT_FALSE(errore.isEmpty());
        }
    }
}

TEST(Conversioni, DatesTyped) {
    // Two-digit years are placed relative to today, so the clock is fixed. With 2023, year 33 is
    // read as 2033, ten years ahead, and 34 as 1934.
    suite::FissaOrologio(suite::DataOra{2023, 6, 1, 12, 0, 0});
    struct Caso {
        QString digitato;
        std::optional<std::string> atteso;
    };
    const Caso casi[] = {
        {"", ""},           {"31/12/2022", "20221231"}, {"1-2-2023", "20230201"}, {"01.02.2023", "20230201"},
        {"010223", "20230201"}, {"15/03/33", "20330315"}, {"15/03/34", "19340315"}, {"15/03/85", "19850315"},
        {"13/13/2022", {}}, {"2022-12-31", {}},         {"1/2022", {}},           {"1234567", {}},
    };
    for (const auto& c : casi) {
        QString errore;
        EXPECT_EQ(DataDaDigitato(c.digitato, errore), c.atteso) << c.digitato.toStdString();
    }
    // Releases the clock, which is shared state and would otherwise stay at 2023 for the tests
    // that follow.
    suite::FissaOrologio(std::nullopt);
}

TEST(Conversioni, TaxCodes) {
    EXPECT_TRUE(KelCF::CodiceValido("RSSMRA85T10A562S"));
    EXPECT_TRUE(KelCF::CodiceValido("rssmra85t10a562s"));
    EXPECT_FALSE(KelCF::CodiceValido("RSSMRA85T10A562T"));
    EXPECT_TRUE(KelCF::CodiceValido("00743110157"));
    EXPECT_FALSE(KelCF::CodiceValido("00743110150"));
    EXPECT_FALSE(KelCF::CodiceValido("0074311015A"));
    // An empty code is not valid by this check.
    EXPECT_FALSE(KelCF::CodiceValido(""));
}

// A text becomes a pad when its entries have at least four parts and end with a bar; otherwise the
// result is null. The flag is true for the exact word True, and a fifth part is ignored.
TEST(Pad, BuiltFromTheActionText) {
    EXPECT_EQ(CreaKelPad("F5;Lista;F5;True"), nullptr);
    auto p = CreaKelPad("F5;Lista;F5;True|");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Count(), 1);
    EXPECT_TRUE(p->Voci()[0].flag);
    EXPECT_FALSE(CreaKelPad("F5;Lista;F5;true|")->Voci()[0].flag);
    EXPECT_EQ(CreaKelPad("F5;Lista;F5|"), nullptr);
    auto q = CreaKelPad("A;Uno;Ctrl + R;False;extra|B;Due;Shift+F4;True|");
    ASSERT_TRUE(q);
    // Keys are compared as key sequences, so the blanks in Ctrl + R do not matter; modifiers do,
    // and plain F4 does not find Shift+F4.
    EXPECT_EQ(q->PerTasto(QKeySequence(Qt::CTRL | Qt::Key_R))->azione, QStringLiteral("A"));
    EXPECT_EQ(q->PerTasto(QKeySequence(Qt::SHIFT | Qt::Key_F4))->azione, QStringLiteral("B"));
    EXPECT_EQ(q->PerTasto(QKeySequence(Qt::Key_F4)), nullptr);
}

}  // namespace
