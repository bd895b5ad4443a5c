// Quadro TR of the partnership return in the quadro host: the carries of TR1 from RF, RG, RJ and
// RH, the capped TR5 with the TR2 rows, manual calculation, the check of TR1, a new quadro whose
// edits ask to be saved, and the three sections (TR2 check, TR11 elements linked by TR12-TR20 rows).
#include <QApplication>

#include <functional>

#include "ambiente750.h"
#include "panels/partnership/tr/pannellitr750.h"
#include "records/records.h"
#include "services/messaggi.h"
#include "ui/kelcontrolli.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;
using namespace kelrd5man3ctl;
using prova750::Digita;
using prova750::Spunta;

namespace {

// Descriptor loaded by Scrivi, LeggiTR and the deletion of the RJ record. Layout 0 holds the TR
// records themselves; layouts 1, 3 and 4 are the ones through which the panel's kRiporti reads its
// carries from RF, RJ and RH.
constexpr const char* kTR = "rd5quatr";

// Writes records straight into the archives, opens the quadro over them and reads the results back
// from the panel's record, the messages or the archives. The order matters: the carries are read
// when the quadro opens, so the source records have to be written before ApriTR.
class QuadroTR750 : public prova750::Ambiente750 {
protected:
    // Keeps the host in h_ for MostraFrame and the message checks, so those act on the quadro
    // opened last. Null when the host did not open or its panel is of another type.
    ucRd5qtr02* ApriTR() {
        h_ = ApriQuadro("750_TR");
        return h_ ? dynamic_cast<ucRd5qtr02*>(h_->Pannello()) : nullptr;
    }
    void MostraFrame(int frame) { AmbienteOspite::MostraFrame(h_, frame); }
    // `i` counts the sections in the order the panel adds them (0 TR2, 1 TR11, 2 TR12-TR20), not
    // the frames, which are 1, 3 and 4. Null when the section is absent or its panel is not a T.
    template <class T>
    static T* Sezione(ucRd5qtr02* p, int i) {
        return p->Sezione(i) ? dynamic_cast<T*>(p->Sezione(i)->Pannello()) : nullptr;
    }
    // Writes a record of a layout of the TR descriptor (on that layout's archive).
    static void Scrivi(int layout, const std::function<void(Record&)>& campi) {
        // A failed ASSERT here leaves only this helper, not the calling test, which goes on
        // without the record.
        Pds p;
        ASSERT_TRUE(p.Load(kTR));
        auto r = p.Record(layout);
        r->fdArchivio(p.Handle(p.Layout(layout)->archivio));
        // The record is emptied first, so that only the two common key fields and what `campi`
        // sets are stored. `campi` runs after them and has to supply the rest of the key, whose
        // section field is named differently from layout to layout.
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(dati750::CfSocietaPersone);
        campi(*r);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    // A row of the TR archive itself: section letter and number complete the key, so a second call
    // with the same pair addresses the same record.
    static void Elemento(char sezione, int n, const std::function<void(Record&)>& campi) {
        Scrivi(0, [&](Record& r) {
            r.Field("QQTRSEZ").SetValue(std::string(1, sezione));
            r.Field("QUNUQUA").SetValue(n);
            r.Field("QTRDEFINI").SetValue("S");
            campi(r);
        });
    }
    // Reads from the archive, not from the open panel, so it sees only what was saved. The marker
    // "<assente>" tells a missing record from a record whose field is empty.
    std::string LeggiTR(char sezione, int n, const char* campo) {
        return Leggi(kTR, 0, "A", std::string(1, sezione), n).empty()
                   ? std::string("<assente>")
                   : Campo(kTR, 0, Leggi(kTR, 0, "A", std::string(1, sezione), n), campo);
    }
    HostQuadro* h_ = nullptr;
};

// The rows are stored before the opening because sbSommaSezioneB reads them from the archive. They
// add 300 to the first sum and 30 to the second in every case of the table below.
TEST_F(QuadroTR750, TheRulesOfTR1AndTheCappedTR5) {
    // Two TR2 rows: 100 + 200 of income, 10 + 20 payable in instalments.
    Elemento('B', 1, [](Record& r) {
        r.Field("QTRPLUSUNI1").SetValue(100);
        r.Field("QTRPLUSSOS1").SetValue(10);
    });
    Elemento('B', 2, [](Record& r) {
        r.Field("QTRPLUSUNI1").SetValue(200);
        r.Field("QTRPLUSSOS1").SetValue(20);
    });
    ucRd5qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto r = p->RecordPannello();
    struct Caso {
        const char* nome;
        bool rf;  // quadro RF compiled
        double riprf, riprj, riprg, riprf2, riprg2, riprj2, riprh, sos1;
        double tr1, tr5uni, tr5sos;
    };
    // In the first case TR1 is 1000 + 500 = 1500 and TR5 1500 + 300 = 1800, far below the cap. In
    // "S1 oltre il tetto" the sum 5300 stops at 1000 + 500 = 1500. A cap of -100 gives 0 in both
    // columns, not -100. In the last case RF's 99999 must be ignored: the cap is 1000 + 200 + 300
    // = 1500, and it also cuts the second column, 2000 + 30.
    const Caso casi[] = {
        {"RF: RF + RJ", true, 1000, 500, 800, 100000, 0, 0, 0, 0, 1500, 1800, 30},
        {"senza RF: RG", false, 1000, 500, 800, 0, 100000, 0, 0, 0, 800, 1100, 30},
        {"S1 pari al tetto", true, 700, 0, 0, 1000, 0, 0, 0, 0, 700, 1000, 30},
        {"S1 un'unità sotto", true, 699, 0, 0, 1000, 0, 0, 0, 0, 699, 999, 30},
        {"S1 oltre il tetto, RH nel tetto", true, 5000, 0, 0, 1000, 0, 0, 500, 0, 5000, 1500, 30},
        {"tetto negativo", true, 1000, 0, 0, -100, 0, 0, 0, 0, 1000, 0, 0},
        {"senza RF: RG2 + RJ2 + RH", false, 0, 0, 5000, 99999, 1000, 200, 300, 2000, 5000, 1500, 1500},
    };
    for (const auto& c : casi) {
        // RFCompilato reads this state at each computation, so switching it is enough to choose
        // between the RF and RG formulas without reopening the quadro.
        dich_->Quadro("750_RF")->Stato().Compilato(c.rf);
        // Any value other than "N" would make sbCalcolaQuadro return at once and leave the
        // previous case's results in place.
        r->Field("QTRCALCMA").SetValue("N");
        const std::pair<const char*, double> valori[] = {
            {"QTRRIPRF", c.riprf},   {"QTRRIPRJ", c.riprj},   {"QTRRIPRG", c.riprg}, {"QTRRIPRF2", c.riprf2},
            {"QTRRIPRG2", c.riprg2}, {"QTRRIPRJ2", c.riprj2}, {"QTRRIPRH", c.riprh}, {"QTRPLUSSOS1", c.sos1}};
        // The carries go straight into the record, replacing what the opening read from the other
        // quadri, so the expected figures depend on the table and the two TR2 rows alone.
        for (const auto& [campo, v] : valori) r->Field(campo).SetValue(v);
        p->sbCalcolaQuadro();
        EXPECT_EQ(r->Field("QTRPLUSUNI1").Numero(), c.tr1) << c.nome;
        EXPECT_EQ(r->Field("QTRPLUSUNI2").Numero(), c.tr5uni) << c.nome;
        EXPECT_EQ(r->Field("QTRPLUSSOS2").Numero(), c.tr5sos) << c.nome;
    }
    // Manual calculation, or a QTRCALCMA neither "N" nor "S", computes nothing.
    for (const char* modo : {"S", ""}) {
        r->Field("QTRCALCMA").SetValue(modo);
        // 1 and 2 differ from the 5000 and 1500 left by the last case, so a computation that ran
        // by mistake would show.
        r->Field("QTRPLUSUNI1").SetValue(1);
        r->Field("QTRPLUSUNI2").SetValue(2);
        p->sbCalcolaQuadro();
        p->sbAbilitaCampi();
        EXPECT_EQ(r->Field("QTRPLUSUNI1").Numero(), 1) << modo;
        EXPECT_EQ(r->Field("QTRPLUSUNI2").Numero(), 2) << modo;
        // The two modes part here: "S" opens the computed inputs, while the empty value leaves
        // them locked although nothing is computed.
        EXPECT_EQ(p->Controllo("QTRPLUSUNI2")->isEnabled(), std::string(modo) == "S") << modo;
    }
}

TEST_F(QuadroTR750, TR1IsCarriedAtTheReadAndItsCheckNamesColumnTwo) {
    // The demo RF record, with 1000 of code 39; RJ 500 and RH 250 beside it.
    Scrivi(1, [](Record& r) {
        // Section "1" and number 1 are the exact key the RF carry looks up; with another key the
        // carry would not find this record.
        r.Field("QQTRSEZ").SetValue("1");
        r.Field("QUNUQUA").SetValue(1);
        r.Field("QAALTRVARAC39").SetValue(1000);
        // RF's part of the cap, kept below the 1500 of TR1 so that the cap takes effect.
        r.Field("QAPENEPR").SetValue(600);
    });
    Scrivi(3, [](Record& r) {
        r.Field("QRJ2TRSEZ").SetValue("1");
        r.Field("QUNUQUA").SetValue(1);
        r.Field("QRJPLUSEST").SetValue(500);
    });
    Scrivi(4, [](Record& r) {
        r.Field("QGTRSEZ").SetValue("2");
        // The RH carry reads section "2" at number 9999, not at 1 like the other sources.
        r.Field("QUNUQUA").SetValue(9999);
        r.Field("RH014003").SetValue(250);
    });
    ucRd5qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    auto r = p->RecordPannello();
    EXPECT_TRUE(p->RFCompilato());
    EXPECT_EQ(r->Field("QTRRIPRH").Numero(), 250);
    EXPECT_EQ(r->Field("QTRPLUSUNI1").Numero(), 1500);
    EXPECT_EQ(r->Field("QTRPLUSUNI2").Numero(), 850);  // capped at 600 + 250
    // 0 is the state of a quadro not yet stored. QTRSTAMSN is enabled only at 1, which the
    // reopening at the end of this test reaches.
    EXPECT_EQ(p->StatoRecord(), 0);
    EXPECT_FALSE(p->Controllo("QTRSTAMSN")->isEnabled());
    EXPECT_FALSE(p->Controllo("QTRPLUSUNI1")->isEnabled());
    EXPECT_EQ(Tag(p->fratab(0)).toStdString(), "Sezione I - A@(TR1)|Riporto redditi da RF/RG ed RJ|MAN");
    EXPECT_EQ(Tag(p->fratab(1)).toStdString(), "Sezione I - B@(TR2)|Redditi attribuiti per trasparenza|MUL");
    Fotografa("750_tr_principale");
    MostraFrame(2);
    Fotografa("750_tr_sezione_tr5");

    // Column 2 equal to column 1: no message; one unit more: the message on QTRPLUSSOS1.
    r->Field("QTRPLUSSOS1").SetValue(1500);
    ASSERT_TRUE(h_->EseguiVerbo("CHECKFIELDS"));
    EXPECT_TRUE(Messaggi(h_).empty());
    // Typing runs the check by itself and CHECKFIELDS runs it again. The single message expected
    // below shows that Controlla drops its earlier one before adding the new one.
    Digita(dynamic_cast<KelInput*>(p->Controllo("QTRPLUSSOS1")), QStringLiteral("1501"));
    ASSERT_TRUE(h_->EseguiVerbo("CHECKFIELDS"));
    ASSERT_EQ(Messaggi(h_).size(), 1u);
    EXPECT_EQ(Messaggi(h_)[0], std::string("1|") + MessaggioRateizzabiliTR750 + "|QTRPLUSSOS1");

    // A new quadro edited and left asks to save; Yes stores it.
    EXPECT_TRUE(p->SomeThingChanged());
    messaggi_->Pulisci();
    // The answer is queued before Chiudi, because the question is asked and answered inside that
    // call.
    messaggi_->Accoda(suite::vbYes);
    EXPECT_TRUE(h_->Chiudi());
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "I dati risultano essere variati. Si desidera effettuare il salvataggio?");
    // From here h_ must not be used until ApriTR assigns it again.
    delete h_;
    // The value that breaks the check is stored all the same: the message warns but does not stop
    // the save.
    EXPECT_EQ(LeggiTR('A', 1, "QTRPLUSSOS1"), "1501.00");
    EXPECT_EQ(LeggiTR('A', 1, "QTRPLUSUNI1"), "1500.00");

    // Reopened with the RJ record gone: its carry keeps the stored value.
    Pds d;
    ASSERT_TRUE(d.Load(kTR));
    auto rj = d.Record(3);
    rj->fdArchivio(d.Handle(4));
    rj->Clear();
    // These four fields repeat the key written at the start of the test, so that Delete reaches
    // that same record.
    rj->Field("QQTR").SetValue("A");
    rj->Field("QQCOFI").SetValue(dati750::CfSocietaPersone);
    rj->Field("QRJ2TRSEZ").SetValue("1");
    rj->Field("QUNUQUA").SetValue(1);
    ASSERT_EQ(rj->Delete(), 0);
    p = ApriTR();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->StatoRecord(), 1);
    // 500 comes from the saved TR record: without a source record the carry sets nothing, instead
    // of writing 0.
    EXPECT_EQ(p->RecordPannello()->Field("QTRRIPRJ").Numero(), 500);
    EXPECT_TRUE(p->Controllo("QTRSTAMSN")->isEnabled());
}

TEST_F(QuadroTR750, ManualCalculationUnlocksTheComputedInputs) {
    ucRd5qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    auto* manuale = dynamic_cast<KelCheck*>(p->Controllo("QTRCALCMA"));
    ASSERT_NE(manuale, nullptr);
    Spunta(manuale, true);
    EXPECT_TRUE(p->Controllo("QTRPLUSUNI1")->isEnabled());
    EXPECT_TRUE(p->Controllo("QTRPLUSSOS2")->isEnabled());
    // The change runs sbCalcolaQuadro too, which returns at "S", so the typed figure stays.
    Digita(dynamic_cast<KelInput*>(p->Controllo("QTRPLUSUNI1")), QStringLiteral("4321"));
    EXPECT_EQ(p->RecordPannello()->Field("QTRPLUSUNI1").Numero(), 4321);
    // Unticked: computed again at once (the demo RF record: 12000 of code 39).
    Spunta(manuale, false);
    // The typed 4321 is lost on purpose: back at "N", TR1 is the sum of the carries again.
    EXPECT_EQ(p->RecordPannello()->Field("QTRPLUSUNI1").Numero(), 12000);
    EXPECT_FALSE(p->Controllo("QTRPLUSUNI1")->isEnabled());
}

TEST_F(QuadroTR750, TR2WithAnAmountAndNoTaxCode) {
    ucRd5qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    MostraFrame(1);
    auto* s = Sezione<ucRd5qtr03>(p, 0);
    ASSERT_NE(s, nullptr);
    auto rec = s->RecordElemento();
    EXPECT_EQ(rec->Field("QQTRSEZ").Testo(), "B");
    // No TR2 row is stored, so the section stands on a prepared element numbered 1.
    EXPECT_EQ(rec->Field("QUNUQUA").Intero(), 1);
    Digita(dynamic_cast<KelInput*>(s->Controllo("QTRPLUSUNI1")), QStringLiteral("300"));
    s->Execute("CHECKFIELDS", 0);
    ASSERT_EQ(Messaggi(h_).size(), 1u);
    EXPECT_EQ(Messaggi(h_)[0], std::string("2|") + MessaggioCodiceFiscaleTR2_750 + "|QTRCODFISCSOC");
    Fotografa("750_tr_sezione_tr2");
    // Column 2 above column 1 as well.
    rec->Field("QTRPLUSSOS1").SetValue(301);
    rec->Field("QTRCODFISCSOC").SetValue("02468135799");
    s->Execute("CHECKFIELDS", 0);
    ASSERT_EQ(Messaggi(h_).size(), 1u);
    EXPECT_EQ(Messaggi(h_)[0], std::string("1|") + MessaggioRateizzabiliTR750 + "|QTRPLUSSOS1");
    // Saved, the row counts in TR5.
    rec->Field("QTRPLUSSOS1").SetValue(100);
    // The save comes before the TR5 check because the sum reads stored rows only; an edited row
    // not yet saved would not count.
    ASSERT_TRUE(p->Sezione(0)->Salva(false)) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(LeggiTR('B', 1, "QTRPLUSUNI1"), "300.00");
    EXPECT_EQ(p->RecordPannello()->Field("QTRPLUSUNI2").Numero(), 10000);  // 12300 capped at 10000
}

// NEW answers True in each section, also when the element could not be read.
TEST_F(QuadroTR750, NewAnswersTrueAlsoAfterAFailedRead) {
    ucRd5qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Turns the section index into its frame: 0, 1, 2 become 1, 3, 4. Frame 2 is skipped
        // because it holds TR5, which is no multi-record section.
        MostraFrame(i == 0 ? 1 : i + 2);
        auto* s = Sezione<ucSezioneTR>(p, i);
        ASSERT_NE(s, nullptr);
        s->buffer(s->BufferCorrente());
        EXPECT_TRUE(s->Execute("NEW", 0));
        // An archive that cannot be read: the element is not prepared, and cannot be saved.
        s->RecordElemento()->fdArchivio(9999);
        messaggi_->Pulisci();
        // The answer is the same as after a good read, by nuovoSempreVero in Parametri750TR. The
        // failure shows only in the message and in the refused SAVECONTINUE.
        EXPECT_TRUE(s->Execute("NEW", 0));
        ASSERT_EQ(messaggi_->Testi().size(), 1u);
        EXPECT_EQ(messaggi_->Testi()[0].rfind("LETTURA NEWREC:", 0), 0u) << messaggi_->Testi()[0];
        EXPECT_FALSE(s->Execute("SAVECONTINUE", 2));
    }
}

TEST_F(QuadroTR750, TR11ElementsAndTheTR12RowsThatReferToThem) {
    // Number 2 is left out so that element number and position differ: element 3 stands second,
    // which the module checks below rely on.
    for (int n : {1, 3, 4})
        Elemento('C', n, [n](Record& r) {
            r.Field("QTRCODIDENT").SetValue("ID" + std::to_string(n));
            r.Field("QTRDENOMIN").SetValue("SOGGETTO " + std::to_string(n));
            r.Field("QTRSTATO").SetValue("071");
        });
    ucRd5qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    MostraFrame(4);
    auto* righe = Sezione<ucRd5qtr05>(p, 2);
    ASSERT_NE(righe, nullptr);
    EXPECT_TRUE(righe->Controllo("QTRELEM")->isEnabled());
    Digita(dynamic_cast<KelInput*>(righe->Controllo("QTRELEM")), QStringLiteral("3"));
    // Typing the element number fills in its position among the stored elements, 2 for element 3,
    // and the element's data, here ID3.
    EXPECT_EQ(righe->RecordElemento()->Field("QTRMODULO").Intero(), 2);
    EXPECT_EQ(righe->RecordElemento()->Field("QTRCODIDENT").Testo(), "ID3");
    Digita(dynamic_cast<KelInput*>(righe->Controllo("QTRDESCRIZIONE")), QStringLiteral("CONTO CORRENTE"));
    ASSERT_TRUE(p->Sezione(2)->Salva(false)) << ::testing::PrintToString(messaggi_->Testi());
    Fotografa("750_tr_sezione_tr12_tr20");

    // Element 3 has a row: its deletion is refused with the message.
    MostraFrame(3);
    auto* elementi = Sezione<ucRd5qtr04>(p, 1);
    ASSERT_NE(elementi, nullptr);
    Fotografa("750_tr_sezione_tr11");
    ucRedQuadriMul* tr11 = p->Sezione(1);
    // Vai counts positions from 0, so 1 is the second element, number 3.
    ASSERT_TRUE(tr11->Vai(1));
    EXPECT_EQ(elementi->RecordElemento()->Field("QUNUQUA").Intero(), 3);
    messaggi_->Pulisci();
    EXPECT_FALSE(tr11->Cancella());
    ASSERT_FALSE(messaggi_->Testi().empty());
    EXPECT_EQ(messaggi_->Testi().back(),
              "Esistono elementi collegati nella sezione II - B (righi TR12-TR20), è necessario cancellare tali "
              "elementi per effettuare l'operazione richiesta");
    EXPECT_NE(LeggiTR('C', 3, "QTRCODIDENT"), "<assente>");
    // Element 1 has none: deleted, and the row of element 3 now stands at module 1.
    ASSERT_TRUE(tr11->Vai(0));
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(tr11->Cancella());
    EXPECT_EQ(LeggiTR('C', 1, "QTRCODIDENT"), "<assente>");
    // With elements 3 and 4 left, element 3 moves from position 2 to 1. The stored row follows in
    // QTRMODULO, while QTRELEM keeps the element's own number.
    EXPECT_EQ(LeggiTR('D', 1, "QTRMODULO"), "1");
    EXPECT_EQ(LeggiTR('D', 1, "QTRELEM"), "3");
}

TEST_F(QuadroTR750, WithoutTR11ElementsTheElementNumberCannotBeEntered) {
    ucRd5qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    // The TR11 section not being compiled is the precondition of this test: there is no element a
    // TR12-TR20 row could refer to.
    EXPECT_FALSE(dich_->Quadro("750_TR3")->Stato().Compilato());
    MostraFrame(4);
    auto* righe = Sezione<ucRd5qtr05>(p, 2);
    ASSERT_NE(righe, nullptr);
    EXPECT_FALSE(righe->Controllo("QTRELEM")->isEnabled());
    EXPECT_FALSE(righe->Controllo("QTRDESCRIZIONE")->isEnabled());
}

}  // namespace
