// The section-I panel on the demo declarant in the quadro host: a new element, refused codes,
// the save in its modes with the F24 alignment and the failures of a write, the element checks,
// the deletion question and follow-up, the accounting action.
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <map>

#include "ambiente_ru.h"
#include "com/registro.h"
#include "isam/isam.h"
#include "registrazioneru.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/ordine.h"
#include "ret/disattivazione.h"
#include "settings/utilita.h"
#include "ucrusezione1.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;
using prova_ru::Digita;
using prova_ru::Spunta;

namespace {

// The tests lay their elements in the archive with Elemento before Apri1 opens the quadro, so that
// the multi-record control finds them at opening. An element added later is not on the panel by
// itself.
class Sezione1 : public prova_ru::AmbienteRU {
protected:
    // Null when the quadro does not open, so each test asserts the pointer before it touches the
    // panel.
    UC_RU_Sezione1* Apri1() {
        if (!ApriRU()) return nullptr;
        return Sezione<UC_RU_Sezione1>();
    }
    // An element of section I laid in the archive with its two linked records.
    void Elemento(int modulo, const std::string& codice, std::initializer_list<std::pair<const char*, std::string>> campi = {}) {
        // The helper loads a set of its own and writes through that set's handle, so it needs no
        // open panel.
        Pds p;
        ASSERT_TRUE(p.Load("RD4QUARU"));
        auto r = p.Record(0);
        r->fdArchivio(p.Handle(0));
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf_);
        r->Field("QRTRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(modulo);
        r->Field("RU1CODCRED").SetValue(codice);
        r->Field("RUCALMAN").SetValue("N");
        // A failed ASSERT in a void helper returns from the helper alone: the test that called it
        // goes on, already marked as failed.
        for (const auto& [n, v] : campi) ASSERT_TRUE(r->Field(n).SetValue(v)) << n;
        // The keys of the linked records are built on the record's own keys, so this comes after
        // section and module are set. The two linked module numbers are then written out, so that
        // all three hold the same modulo.
        sbImpostaChiaviCollegateRU(*r);
        r->Field("QUNUQUA2").SetValue(modulo);
        r->Field("QUNUQUA3").SetValue(modulo);
        // Save answers 0 on success. The linked records are written from this same record, after
        // the element itself.
        ASSERT_EQ(r->Save(1), 0);
        ASSERT_TRUE(sbRecordCollegatiRU(*r, p, -1));
    }
    // The enabled controls and buttons of the panel, by field or caption.
    static std::vector<std::string> Abilitati(UC_RU_Sezione1* p) {
        // Field names come first and button captions after them. A result equal to just
        // "RU1CODCRED" therefore also proves that no button is enabled.
        std::vector<std::string> v = prova_ru::Abilitati(p);
        for (auto* b : p->findChildren<QPushButton*>())
            if (b->isEnabled()) v.push_back(b->text().toStdString());
        return v;
    }
};

// The panel opens on the first element, "01", with state 1, so the checks after NEW show a real
// change: state 0, no current code and a number one above the three in the archive.
TEST_F(Sezione1, NewAfterThreeElementsNumbersTheFourthAndOpensOnlyTheCode) {
    Elemento(1, "01");
    Elemento(2, "02");
    Elemento(3, "05");
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(Mul()->Elementi().size(), 3u);
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_EQ(p->RecordElemento()->Field("RU1CODCRED").Testo(), "01");

    ASSERT_TRUE(Mul()->EseguiVerbo("NEW"));
    auto r = p->RecordElemento();
    // The element and its two linked records must carry the same module number, here 4, or the
    // three would no longer belong together. Their section keys differ: "1" for the element, "2"
    // and "6" for the linked ones.
    for (const char* f : {"QUNUQUA", "QUNUQUA2", "QUNUQUA3"}) EXPECT_EQ(r->Field(f).Intero(), 4) << f;
    EXPECT_EQ(r->Field("QRTRSEZ2").Testo(), "2");
    EXPECT_EQ(r->Field("QRTRSEZ3").Testo(), "6");
    EXPECT_EQ(p->StatoRecord(), 0);
    EXPECT_EQ(Abilitati(p), std::vector<std::string>{"RU1CODCRED"});
    // The digit after the second asterisk is the carried-from-accounting state: 0 on a new
    // element, 1 on one with RU1RIPCONT set.
    EXPECT_EQ(p->KelInput(5)->KelAzioni(), QStringLiteral("*RiportoContabilità*0"));
    EXPECT_EQ(oCodiceCorrente, nullptr);
}

// "24" is taken by the element laid in the archive, "23" belongs to the catalogue but not to
// section I, and "ZZ" is refused with the same text as "23".
TEST_F(Sezione1, ACodeOfAnotherElementOrOfAnotherSectionIsRefusedAndLeavesNoCode) {
    Elemento(1, "24");
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Mul()->EseguiVerbo("NEW"));
    struct Caso {
        const char* codice;
        const char* messaggio;
    };
    const Caso casi[] = {{"24", "Codice credito già inserito"}, {"23", "Codice credito non valido"},
                         {"ZZ", "Codice credito non valido"}};
    for (const auto& c : casi) {
        // Cleared for each case, so that the count of one message belongs to this code and not to
        // the one before.
        messaggi_->Pulisci();
        Digita(p->KelInput(0), QString::fromLatin1(c.codice));
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u) << c.codice;
        EXPECT_EQ(messaggi_->Mostrati()[0].testo, c.messaggio);
        EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
        EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
        EXPECT_EQ(oCodiceCorrente, nullptr) << c.codice;
        // A refusal must leave the element as NEW made it: field empty, nothing changed, the code
        // still the one enabled control. The next case is typed into that same element.
        EXPECT_TRUE(p->RecordElemento()->Field("RU1CODCRED").IsEmpty()) << c.codice;
        EXPECT_FALSE(p->Changed());
        EXPECT_EQ(Abilitati(p), std::vector<std::string>{"RU1CODCRED"});
    }
    // A code is stored as the catalogue writes it.
    Digita(p->KelInput(0), QStringLiteral("l1"));
    EXPECT_EQ(p->RecordElemento()->Field("RU1CODCRED").Testo(), "L1");
    ASSERT_NE(oCodiceCorrente, nullptr);
    EXPECT_EQ(oCodiceCorrente->sCodiceCredito, "L1");
}

TEST_F(Sezione1, SaveWithChecksStopsOnABlockingLogAndWithoutThemWritesAndRecordsTheExitState) {
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(0), QStringLiteral("D1"));
    auto r = p->RecordElemento();
    // With 100 in RU1RXP1 the check asks for 50, so the 40 in RU1RXP2 raises the level-1 message
    // that stops the save in mode 0.
    r->Field("RU1RXP1").SetValue(100.0);
    r->Field("RU1RXP2").SetValue(40.0);
    // 0: the checks run first; their level-1 message stops the save.
    EXPECT_FALSE(p->Execute("SAVE", 0));
    EXPECT_EQ(LeggiRU('1', 1, 0), nullptr);
    EXPECT_EQ(Log(), std::vector<std::string>{
                         "1|Il contributo spettante utilizzabile in F24 con il codice tributo 6882 deve essere pari a "
                         "50 Euro.|"});
    // A stopped save must not record an exit state either; the setting is still empty here and is
    // filled by the save in mode 1.
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "");
    // 1: written at once.
    p->buffer(std::string());
    ASSERT_TRUE(p->Execute("SAVE", 1)) << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_NE(LeggiRU('1', 1, 0), nullptr);
    EXPECT_EQ(p->buffer(), r->buffer());
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "DOSCROLL");
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_FALSE(p->Changed());
    // "SAVECONTINUE" leaves `buffer` as the host gave it.
    p->buffer("dato dall'ospite");
    // 50 is the amount the earlier message asked for, so the save in mode 0 has no blocking entry
    // left to stop at.
    r->Field("RU1RXP2").SetValue(50.0);
    ASSERT_TRUE(p->Execute("SAVECONTINUE", 0));
    EXPECT_EQ(p->buffer(), "dato dall'ospite");
}

TEST_F(Sezione1, TheSaveAlignsTheCodesF24RowsByItsSlotsUnlessTheQuadroComesFromATelematicFile) {
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    // The provider rows of a code that hold a residual after the save.
    auto Allineate = [](const std::string& codice) {
        // The key is the code's order in the catalogue, "$" and a row number. Rows that do not
        // exist and rows whose residual is 0 are both left out of the count, so a row merely
        // present does not pass for an aligned one.
        int n = 0;
        for (int i = 1; i <= 24; ++i)
            if (auto r = oUtilizziF24->RigaDaChiave(std::to_string(fnOrdineCodiceCredito(codice)) + "$" + std::to_string(i));
                r && r->Residuo() != 0)
                ++n;
        return n;
    };
    struct Caso {
        const char* codice;
        int righe;
    };
    // "85": three use slots; "L3": one tax code of its own; "50": no F24 tax code.
    const Caso casi[] = {{"85", 6}, {"L3", 2}, {"50", 0}};
    for (const auto& c : casi) {
        ASSERT_TRUE(Mul()->EseguiVerbo("NEW"));
        Digita(p->KelInput(0), QString::fromLatin1(c.codice));
        ASSERT_NE(oCodiceCorrente, nullptr) << c.codice;
        auto r = p->RecordElemento();
        // Both the plain fields and the three numbered slots get 100, because the codes differ in
        // which of them they use; one setup then serves the whole table.
        for (const char* f : {"RU1RESPREC", "RU1RESSUCC"}) r->Field(f).SetValue(100.0);
        for (int i = 1; i <= 3; ++i)
            for (const char* f : {"RU1RESPRECP", "RU1RESSUCCP"}) r->Field(f + std::to_string(i)).SetValue(100.0);
        // Zero before the save shows that typing the code and the amounts does not align the rows:
        // the count after it is the work of the save.
        EXPECT_EQ(Allineate(c.codice), 0) << c.codice;
        ASSERT_TRUE(p->Execute("SAVECONTINUE", 1)) << c.codice << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(Allineate(c.codice), c.righe) << c.codice;
    }
    // Filled from a telematic file: no alignment, no deactivation.
    oRecordQuadroRU->Field("RURIPTELEM").SetValue("S");
    ASSERT_TRUE(Mul()->EseguiVerbo("NEW"));
    Digita(p->KelInput(0), QStringLiteral("D1"));
    // An amount is entered all the same, so that the final count of 0 is not simply that of an
    // empty element.
    p->RecordElemento()->Field("RU1RESPRECP1").SetValue(100.0);
    ASSERT_TRUE(p->Execute("SAVECONTINUE", 1));
    EXPECT_EQ(Allineate("D1"), 0);
}

// Three failures in order: no code, the element's own write, the write of the linked records. The
// last two are told apart by swapping the archive handle under the panel's record.
TEST_F(Sezione1, FailedWritesAreShownAndASaveWithoutCodeIsRefusedBeforeWriting) {
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    // No code: nothing written.
    messaggi_->Pulisci();
    EXPECT_FALSE(p->Execute("SAVE", 1));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Indicare il codice credito: un elemento senza codice credito non può essere salvato.");
    EXPECT_EQ(LeggiRU('1', 1, 0), nullptr);

    Digita(p->KelInput(0), QStringLiteral("24"));
    auto r = p->RecordElemento();
    // The record's first handle is kept because the record is about to be given others, and the
    // last case closes this one by number.
    const int h = r->fdArchivio();
    // The element's archive can only be read: its write fails.
    {
        FileIsam solaLettura;
        ASSERT_TRUE(solaLettura.Open("/usr/diz4/qu", 1, 1));
        // This handle belongs to the enclosing block; the record is given another before its next
        // write.
        r->fdArchivio(solaLettura.Handle());
        messaggi_->Pulisci();
        EXPECT_FALSE(p->Execute("SAVE", 1));
        ASSERT_EQ(messaggi_->Testi().size(), 1u);
        // The text after the prefix is the error code, so just the start is compared. The panel
        // must stay changed, or the user's input would pass for saved.
        EXPECT_EQ(messaggi_->Testi()[0].rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi()[0];
        EXPECT_TRUE(p->Changed());
        EXPECT_EQ(LeggiRU('1', 1, 0), nullptr);
    }
    // The element is written, its linked records cannot be: reported, not taken as saved.
    FileIsam scrittura;
    ASSERT_TRUE(scrittura.Open("/usr/diz4/qu", 3, 1));
    // The element now writes through a handle of its own that can write, so closing the first
    // handle hits the linked records and not the element.
    r->fdArchivio(scrittura.Handle());
    isamcl(h);
    messaggi_->Pulisci();
    EXPECT_FALSE(p->Execute("SAVECONTINUE", 1));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0].rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi()[0];
    // A code of 0 would mean that the error was read from the element's successful write rather
    // than from the failed one that followed.
    EXPECT_NE(messaggi_->Testi()[0], "SCRITTURA:0");
    // State 1 stands for an element that is in the archive complete, so a half-written one must
    // not reach it.
    EXPECT_NE(p->StatoRecord(), 1);
}

TEST_F(Sezione1, TheLossCeilingIsShownWithItsThousandsGrouped) {
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(0), QStringLiteral("24"));
    auto r = p->RecordElemento();
    // The ceiling applies once the loss box is set. The computed residual of 12345 is the limit
    // and the 20000 entered exceeds it, which gives one message with the limit printed as 12.345.
    r->Field("RU1PERCRED").SetValue("X");
    r->Field("RU1RESSUCCCALC").SetValue(12345.0);
    r->Field("RU1RESSUCC").SetValue(20000.0);
    ASSERT_TRUE(p->Execute("CHECKFIELDS", 0));
    ASSERT_EQ(Log().size(), 1u) << ::testing::PrintToString(Log());
    EXPECT_EQ(Log()[0],
              "1|Codice credito 24 - In caso di Perdita totale o parziale del credito (casella RU12 col.1 "
              "selezionata) l'importo da riportare nella successiva dichiarazione deve essere inferiore a 12.345.|"
              "RU1RESSUCC");
    // Mode 2 checks the element the host hands over, on a record of its own, and keeps the log.
    Pds pds;
    ASSERT_TRUE(pds.Load("RD4QUARU"));
    auto e = pds.Record(0);
    e->setBuffer(r->buffer());
    e->Field("RU1CODCRED").SetValue("H1");
    p->buffer(e->buffer());
    // The record's image is taken before the check in mode 2, so that any trace the check left on
    // the shown element would show up in the comparison.
    const std::string mostrato = r->buffer();
    ASSERT_TRUE(p->Execute("CHECKFIELDS", 2));
    // The earlier entry stays at index 0 and the one for "H1" is added at index 1; a log emptied
    // by mode 2 would hold one entry.
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[1].rfind("1|Si ricorda che il codice credito H1 - ", 0), 0u) << Log()[1];
    EXPECT_EQ(r->buffer(), mostrato);
    EXPECT_EQ(r->Field("RU1CODCRED").Testo(), "24");
}

TEST_F(Sezione1, DeletingTheLastCapitalGoodsElementAsksOneQuestionAndLeavesThePanelItsElement) {
    // This is the one "L3" element in the archive, with amounts in two of its slots, so deleting
    // it takes the linked sections named in the question with it.
    Elemento(1, "L3", {{"RU1CREDSPETTCU1", "100"}, {"RU1CREDSPETTCU2", "50"}});
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    const std::string rigo = Mul()->Elementi()[0];
    auto proprio = p->RecordElemento();
    const std::string mostrato = proprio->buffer();
    const std::string atteso =
        "Confermando l'operazione verrà cancellata la Sezione IV - Investimenti beni strumentali 2022 (Righi RU130 ed "
        "RU140 colonna da 1 a 3 e RU141 colonna 6) e la Sezione IV-B - Titolare Effettivo (Righi RU150 e RU151).";
    struct Caso {
        int risposta;
        long long esito;
    };
    // The method answers 1 when the user says No and 2 when the user says Yes; an empty value,
    // tested further down, means that no question was needed.
    for (const Caso c : {Caso{suite::vbNo, 1}, Caso{suite::vbYes, 2}}) {
        messaggi_->Pulisci();
        // The answer is queued before the call, because the question is put and answered inside
        // it.
        messaggi_->Accoda(c.risposta);
        Oggetto::Argomenti a{Variante(rigo)};
        Variante v = p->Chiama("ControllaCancellazione", Oggetto::TipoChiamata::Metodo, a);
        EXPECT_EQ(v.Intero(), c.esito);
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
        const auto& m = messaggi_->Mostrati()[0];
        EXPECT_EQ(m.testo, atteso);
        EXPECT_EQ(m.titolo, "Attenzione!");
        EXPECT_EQ(m.pulsanti, suite::Pulsanti::SiNo);
        EXPECT_EQ(m.icona, suite::Icona::Domanda);
        EXPECT_EQ(m.predefinito, 1);
        // The panel keeps its own record and set.
        EXPECT_EQ(p->RecordElemento(), proprio);
        EXPECT_EQ(proprio->buffer(), mostrato);
        // The question is worked out on the row passed in, so the panel's own record must still be
        // usable afterwards, whichever answer was given.
        EXPECT_TRUE(p->Execute("CHECKFIELDS", 0));
    }
    // A code without linked sections asks nothing.
    Elemento(2, "24");
    Oggetto::Argomenti a{Variante(LeggiRU('1', 2, 0)->buffer())};
    messaggi_->Pulisci();
    EXPECT_TRUE(p->Chiama("ControllaCancellazione", Oggetto::TipoChiamata::Metodo, a).EVuoto());
    EXPECT_TRUE(messaggi_->Mostrati().empty());

    // From the multi-record control: Yes to the panel's question deletes without a second one.
    Mul()->Primo();
    messaggi_->Pulisci();
    // One answer is queued and one message is expected: the control takes the panel's 2 as consent
    // and does not ask again.
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(Mul()->Cancella()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(messaggi_->Mostrati().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(LeggiRU('1', 1, 0), nullptr);
    // The element left is the "24" that was written to the archive after the panel had opened.
    EXPECT_EQ(Mul()->Elementi().size(), 1u);
}

TEST_F(Sezione1, AfterADeletionTheCodesF24RowsGoAndACarriedCapitalGoodsCreditUpdatesTheAccounting) {
    // RU1RIPCONT marks the element as carried from the accounting. "85" has no such mark, so its
    // deletion must leave the accounting alone.
    Elemento(1, "3L", {{"RU1RIPCONT", "X"}});
    Elemento(2, "85");
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    const long ordine85 = fnOrdineCodiceCredito("85");
    // This counts rows that exist, whatever their residual, since after a deletion the rows
    // themselves must be gone. The "85" here has no amounts and still has its 6 rows.
    auto Righe85 = [&] {
        int n = 0;
        for (int i = 1; i <= 6; ++i)
            if (oUtilizziF24->RigaDaChiave(std::to_string(ordine85) + "$" + std::to_string(i))) ++n;
        return n;
    };
    ASSERT_EQ(Righe85(), 6);
    // The follow-up of the deleted "85" element, on an instance of its own.
    auto fresco = std::dynamic_pointer_cast<UC_RU_Sezione1>(suite::CreaOggetto(ProgIdSezione1RU));
    // The instance is created outside the host, so it has to be given the declaration before the
    // follow-up is called.
    fresco->Dichiarazione(dich_.get());
    // The follow-up works from the buffer passed to it. The element is still in the archive, so
    // what is tested is the follow-up and not the deletion.
    fresco->DopoCancellazioneConChiave(LeggiRU('1', 2, 0)->buffer(), "740_RU1");
    EXPECT_EQ(Righe85(), 0);
    EXPECT_TRUE(suite::StatoCedutoBNS().chiamate.empty());
    // A 3L element carried from the accounting tells the accounting, in mode 1.
    fresco->DopoCancellazioneConChiave(LeggiRU('1', 1, 0)->buffer(), "740_RU1");
    ASSERT_EQ(suite::StatoCedutoBNS().chiamate.size(), 1u);
    EXPECT_EQ(suite::StatoCedutoBNS().chiamate[0].codiceTributo, 6937);
    EXPECT_EQ(suite::StatoCedutoBNS().chiamate[0].modo, 1);
    // Old and new image are the same here, because a deletion has no changed version of the
    // element to report.
    EXPECT_EQ(suite::StatoCedutoBNS().chiamate[0].vecchio, suite::StatoCedutoBNS().chiamate[0].nuovo);
    // The panel shown keeps its element and its current code.
    EXPECT_NE(p->RecordElemento(), nullptr);
    // The other instance worked on "85" and then "3L" while the panel stayed on its element; the
    // shared current code must still be there for it.
    ASSERT_NE(oCodiceCorrente, nullptr);
    EXPECT_EQ(oCodiceCorrente->sCodiceCredito, "3L");
}

// The model's deactivation library as the panel meets it: at SetVario it keeps the image of the
// record handed to it, at Disattiva it asks the section-I panel about each linked quadro.
struct RisposteDisattivazione {
    // The test fills the panel and the list of quadri; the library fills escluso with the answer
    // for each quadro.
    UC_RU_Sezione1* pannello = nullptr;
    std::vector<std::string> quadri;
    std::map<std::string, bool> escluso;
};
// Global because the library object is made by the registered factory, which gives the test no
// chance to hand it anything.
RisposteDisattivazione g_risposte;

class DisattivazioneCheChiede : public Cdisattivazione {
public:
    DisattivazioneCheChiede() : Cdisattivazione("740") {}
    void SetVario() override {
        // The image is taken before the base class runs, so it is the record as the panel handed
        // it over; with no records it is empty.
        prima_ = Records().empty() ? std::string() : Records()[0]->buffer();
        Cdisattivazione::SetVario();
    }
    int Disattiva(bool dopoCancellazione) override {
        for (const auto& q : g_risposte.quadri) {
            bool escludi = false;
            // The answer starts as false and the panel may turn it to true, meaning that the
            // quadro is left out of the deactivation. Without a panel it stays false.
            if (g_risposte.pannello) g_risposte.pannello->ClassDisattivazione_ControllaDisattivazione("", q, {prima_}, escludi);
            g_risposte.escluso[q] = escludi;
        }
        return Cdisattivazione::Disattiva(dopoCancellazione);
    }

private:
    std::string prima_;
};

// After a deletion and after a change by program the panel answers for the record it registered,
// not for the element on screen; the hidden instance, which shows none, answers too.
TEST_F(Sezione1, TheDeactivationIsAnsweredForTheRecordItWasHanded) {
    Elemento(1, "17");
    Elemento(2, "03");
    Elemento(3, "20");
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->RecordElemento()->Field("RU1CODCRED").Testo(), "17");
    suite::RegistraClasse(ProgIdDisattivazioneLibreria, [] { return std::make_shared<DisattivazioneCheChiede>(); });
    // The destructor puts the standard library class back and empties the shared answers even when
    // an ASSERT leaves the test early, so later tests do not meet the asking version.
    struct Ripristino {
        ~Ripristino() {
            g_risposte = {};
            suite::RegistraClassi_Disattivazione();
        }
    } ripristino;
    g_risposte = {};
    g_risposte.quadri = {"740_RQ1", "740_RN1", "IR_IR", "740_CC"};
    auto nascosto = std::dynamic_pointer_cast<UC_RU_Sezione1>(suite::CreaOggetto(ProgIdSezione1RU));
    ASSERT_NE(nascosto, nullptr);
    nascosto->Dichiarazione(dich_.get());

    // A capital-goods element changed by program: RU1RXP1 changed or not.
    auto beni = LeggiRU('1', 3, 0);
    ASSERT_NE(beni, nullptr);
    // The record is changed in memory and never saved. The two images differ in RU1RXP1 alone, so
    // the "2L" cases that follow differ by that field and nothing else.
    beni->Field("RU1CODCRED").SetValue("2L");
    const std::string beniPrima = beni->buffer();
    beni->Field("RU1RXP1").SetValue(500.0);
    const std::string beniDopo = beni->buffer();

    struct Caso {
        const char* nome;
        UC_RU_Sezione1* pannello;
        std::function<void()> esegui;
        std::map<std::string, bool> atteso;
    };
    // The images are taken as strings up front, so the cases can use them in any order.
    const std::string cancellato03 = LeggiRU('1', 2, 0)->buffer();
    const std::string cancellato20 = LeggiRU('1', 3, 0)->buffer();
    // In the first case true for 740_RQ1 proves the point: the "17" on screen is linked to that
    // quadro and would answer false. In the last two cases 740_CC is left out when RU1RXP1 has not
    // changed and kept when it has.
    const Caso casi[] = {
        {"cancellato 03, sullo schermo 17", p, [&] { p->DopoCancellazioneConChiave(cancellato03, "740_RU1"); },
         {{"740_RQ1", true}, {"740_RN1", true}, {"IR_IR", true}, {"740_CC", false}}},
        {"cancellato 20, sullo schermo 17", p, [&] { p->DopoCancellazioneConChiave(cancellato20, "740_RU1"); },
         {{"740_RQ1", false}, {"740_RN1", false}, {"IR_IR", true}, {"740_CC", false}}},
        {"istanza nascosta, 03 cambiato", nascosto.get(),
         [&] { nascosto->DisattivazioneSezI(cancellato03, cancellato03, dich_.get(), "740_RU1"); },
         {{"740_RQ1", true}, {"740_RN1", true}, {"IR_IR", true}, {"740_CC", false}}},
        {"istanza nascosta, 2L con RU1RXP1 cambiato", nascosto.get(),
         [&] { nascosto->DisattivazioneSezI(beniDopo, beniPrima, dich_.get(), "740_RU1"); },
         {{"740_RQ1", true}, {"740_RN1", true}, {"IR_IR", true}, {"740_CC", false}}},
        {"istanza nascosta, 2L invariato", nascosto.get(),
         [&] { nascosto->DisattivazioneSezI(beniPrima, beniPrima, dich_.get(), "740_RU1"); },
         {{"740_RQ1", true}, {"740_RN1", true}, {"IR_IR", true}, {"740_CC", true}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        g_risposte.pannello = c.pannello;
        // Emptied before each case: since whole maps are compared, a library that never asked
        // would fail instead of passing on old answers.
        g_risposte.escluso.clear();
        c.esegui();
        EXPECT_EQ(g_risposte.escluso, c.atteso);
    }
    // Outside those members the panel answers for its element again ("17" is linked to RQ).
    bool escludi = false;
    p->ClassDisattivazione_ControllaDisattivazione("", "740_RQ1", {p->RecordElemento()->buffer()}, escludi);
    EXPECT_FALSE(escludi);
    EXPECT_EQ(p->RecordElemento()->Field("RU1CODCRED").Testo(), "17");
}

TEST_F(Sezione1, TheAccountingActionAsksTheBusForTheDetailOfTheCarriedAmount) {
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(0), QStringLiteral("L3"));
    // Without a stored key the action on the credit input sends the four keys of "L3", joined by
    // bars, as one request.
    emit p->KelInput(5)->KelAzione(5, QStringLiteral("RiportoContabilità"));
    // From input 2, with RU1CHIAVECONT filled, the bus receives that one key. The requests are
    // kept in order, so the list ends with two entries.
    p->RecordElemento()->Field("RU1CHIAVECONT").SetValue("RU0001");
    emit p->KelInput(2)->KelAzione(2, QStringLiteral("RiportoContabilità"));
    EXPECT_EQ(oColBusRU->DettagliMostrati(),
              (std::vector<std::string>{"RU0005003076|RU0005003176|RU0005003276|RU0005003376", "RU0001"}));
}

// An element carried from accounting marks its credit input; the user's F8 there asks the bus for
// the detail of the carried amount; an element typed by hand offers nothing.
TEST_F(Sezione1, TheCarriedCreditInputIsMarkedAndF8AsksTheBusForItsDetail) {
    Elemento(1, "L3", {{"RU1RIPCONT", "X"}, {"RU1CREDSPETT", "1000"}});
    Elemento(2, "L3");
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(oColBusRU, nullptr);
    KelInput* credito = p->KelInput(5);
    EXPECT_EQ(credito->KelAzioni().toStdString(), "*RiportoContabilità*1");
    EXPECT_EQ(credito->StatoRiportoContabile(), 1);
    ASSERT_NE(credito->MarcaRiporto(), nullptr);
    EXPECT_TRUE(credito->MarcaRiporto()->isVisibleTo(credito));
    // The key goes to the editor, so the focus must be there and the pending events handled before
    // it is pressed.
    credito->Editor()->setFocus();
    QApplication::processEvents();
    Fotografa("ru_sezione1_riporto_contabile");
    prova_tastiera::Tasto(credito->Editor(), Qt::Key_F8);
    EXPECT_EQ(oColBusRU->DettagliMostrati(),
              (std::vector<std::string>{"RU0005003076|RU0005003176|RU0005003276|RU0005003376"}));
    // The element typed by hand: state 0, no mark, F8 does nothing.
    Mul()->Successivo();
    QApplication::processEvents();
    ASSERT_EQ(p->RecordElemento()->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(credito->StatoRiportoContabile(), 0);
    EXPECT_FALSE(credito->MarcaRiporto()->isVisibleTo(credito));
    prova_tastiera::Tasto(credito->Editor(), Qt::Key_F8);
    // The list is not emptied in between: a size of 1 is the first element's request, and a second
    // F8 that got through would make it 2.
    EXPECT_EQ(oColBusRU->DettagliMostrati().size(), 1u);
}

TEST_F(Sezione1, TheF5ListOffersTheSectionOneCodesAndTheChoiceIsTypedIntoTheCode) {
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    QStringList righe;
    // The script stands in for the user: it sees the list as offered, keeps its rows for the
    // checks below and answers with "24" as the chosen value.
    ListaScelta::ImpostaCopione([&](const ListaScelta& l, QString& valore) {
        EXPECT_EQ(l.Titolo(), QStringLiteral("Lista codici credito"));
        EXPECT_EQ(l.Intestazione(), QStringLiteral("Codice|Descrizione"));
        righe = l.Righe();
        valore = QStringLiteral("24");
        return true;
    });
    emit p->KelInput(0)->KelAzione(0, QStringLiteral("F5"));
    EXPECT_EQ(p->KelInput(0)->Editor()->text(), QStringLiteral("24"));
    // Without this check an empty list would let both loops below pass without testing anything.
    ASSERT_FALSE(righe.isEmpty());
    for (const QString& r : righe) {
        // A row is code and description split by a bar, so the part before the first bar must be
        // found in the catalogue.
        auto k = fnRigaCatalogoRU(r.section('|', 0, 0).toStdString());
        ASSERT_NE(k, nullptr) << r.toStdString();
        EXPECT_EQ(k->nSezione, 1) << r.toStdString();
    }
    for (const QString& r : righe) EXPECT_FALSE(r.startsWith(QStringLiteral("23|"))) << r.toStdString();
}

// The buttons of the element open the RU dialogs, modal over the panel.
TEST_F(Sezione1, TheButtonsOfTheElementOpenTheirDialogs) {
    Elemento(1, "L3");
    UC_RU_Sezione1* p = Apri1();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(oCodiceCorrente, nullptr);
    const struct {
        QPushButton* pulsante;
        const char* classe;
    } casi[] = {{p->cmdCrediti(), "frmCreditiCompRU"}, {p->cmdProsp(2), "frmAltriCreditiRU"}, {p->cmdRate(), "frmRate"}};
    for (const auto& c : casi) {
        ASSERT_NE(c.pulsante, nullptr) << c.classe;
        std::string aperto;
        // Set up before the click, because a modal dialog holds up the click until it closes. The
        // name is read while the dialog is open.
        prova_ru::QuandoModale([&aperto](QWidget* m) { aperto = m->objectName().toStdString(); });
        // Qt ignores a click on a disabled button, and whether the element enables it is not what
        // is tested here.
        c.pulsante->setEnabled(true);
        c.pulsante->click();
        // The name stays empty when no dialog opened, so a button without effect fails here too.
        EXPECT_EQ(aperto, c.classe);
    }
}

}  // namespace
