// Quadro OP of the partnership return in the quadro host: the two sections the host wires, the
// option and revocation of section I with its register look-up, the patent-box checks against
// quadro RS, the option record that every element mirrors and a save that fails half-way.
#include <QTabBar>

#include "ambiente750.h"
#include "isam/isam.h"
#include "panels/partnership/op/sezioniop750.h"
#include "services/messaggi.h"
#include "ui/host_ospite.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;
using namespace kelrd5man3ctl;
using prova750::Digita;
using prova750::Spunta;

namespace {

// Descriptor name handed to `Leggi` and `Campo`; the layout number passed with it picks the
// element (0) or the option record (2).
constexpr const char* kOP = "rd5quaop";

// Fixture that opens the OP host on one section and reads the archive back by key. `host_` and
// `mul_` belong to the section shown last, so a sub-panel pointer taken before `Chiudi` must be
// fetched again through `Sezione`.
class QuadroOP750 : public prova750::Ambiente750 {
protected:
    // Opens quadro OP and shows section `n` (1 or 2); its sub-panel.
    ucSottoPannelloBase* Sezione(int n) {
        // The return is opened here too when the test has not done it, since `ApriQuadro` calls
        // `Apri` while `dich_` is null. A failed opening prints the messages shown so far and
        // gives null, which the tests stop on with `ASSERT_NE`.
        host_ = ApriQuadro("750_OP");
        EXPECT_NE(host_, nullptr) << ::testing::PrintToString(messaggi_->Testi());
        if (!host_) return nullptr;
        // Tabs count from 0, so section 2 is tab 1. The events are processed before `MulCorrente`
        // is asked for the control of the tab now in front.
        host_->MostraScheda(n - 1);
        QApplication::processEvents();
        mul_ = host_->MulCorrente();
        return mul_ ? dynamic_cast<ucSottoPannelloBase*>(mul_->Pannello()) : nullptr;
    }
    // Null when the control under that macro is of another type, so `T` must match what the
    // section's constructor built: `KelCheck` for a flag, `KelCF` for a tax code.
    template <typename T>
    static T* Di(ucSottoPannelloBase* p, const std::string& macro) {
        return dynamic_cast<T*>(p->Controllo(macro));
    }
    // Elements are stored under QQTR "A" with their section and module: section I, first module is
    // "A", "1", 1. An empty string means no such record, which is how the tests prove absence.
    std::string ElementoOP(const char* sezione, int modulo) { return Leggi(kOP, 0, "A", sezione, modulo); }
    std::string OpzioneOP(const char* tipo) { return Leggi(kOP, 2, tipo, "0", 0); }
    // `mul_` lives inside the host's panel and dies with it, so both pointers are cleared
    // together. A second call finds `host_` null and deletes nothing.
    void Chiudi() {
        if (host_) {
            host_->Chiudi();
            delete host_;
        }
        host_ = nullptr;
        mul_ = nullptr;
        QApplication::processEvents();
    }

    HostQuadro* host_ = nullptr;
    ucRedQuadriMul* mul_ = nullptr;
};

// Checks the two registrations side by side: the MDI host resolves a section key to the whole
// quadro's panel, while `PannelloDelQuadro` resolves the same key to the section's sub-panel. The
// open host must then answer save and checks without a message or a pending change.
TEST_F(QuadroOP750, TheHostWiresBothSectionsAndTheChoosersHostFindsIt) {
    Apri();
    OspiteQuadriMdi ospite(area_, dich_.get());
    EXPECT_EQ(ospite.ClasseQuadro(*dich_->Quadro("750_OP")), ProgIdOP750);
    // A section's row opens its quadro's panel; its own sub-panel is its multi-record control's.
    EXPECT_EQ(ospite.ClasseQuadro(*dich_->Quadro("750_OP1")), ProgIdOP750);
    EXPECT_EQ(ospite.ClasseQuadro(*dich_->Quadro("750_OP2")), ProgIdOP750);
    EXPECT_EQ(PannelloDelQuadro("750_OP1"), ProgIdOP1_750);
    EXPECT_EQ(PannelloDelQuadro("750_OP2"), ProgIdOP2_750);
    host_ = ApriQuadro("750_OP");
    ASSERT_NE(host_, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto* p = dynamic_cast<ucRd5op*>(host_->Pannello());
    ASSERT_NE(p, nullptr);
    const char* tag[] = {"Sezione I|Tonnage tax (art. 155 del TUIR)|MUL", "Sezione II|Patent Box|MUL"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Tag(p->fratab(i)).toStdString(), tag[i]);
        EXPECT_TRUE(p->ucRedQuadriMul1(i)->Attaccato());
        // 350 twips wider than its frame, from 120 twips in.
        EXPECT_EQ(p->ucRedQuadriMul1(i)->width(), p->fratab(i)->width() + 350 / TwipPerPixel);
    }
    EXPECT_EQ(host_->SchedeMostrate().size(), 2);
    EXPECT_TRUE(p->RetAsTab());
    EXPECT_TRUE(p->Execute("save", false));
    EXPECT_TRUE(p->Execute("CHECKFIELDS", false));
    EXPECT_FALSE(p->SomeThingChanged());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    Fotografa("750_op_principale");
}

TEST_F(QuadroOP750, SectionOneOptionRevocationAndTheRegisterName) {
    ucSottoPannelloBase* p = Sezione(1);
    ASSERT_NE(p, nullptr);
    auto rec = p->RecordElemento();
    // The demo element, its option from the option record.
    EXPECT_EQ(rec->Field("QUNUQUA").Intero(), 1);
    EXPECT_EQ(rec->Field("D5OP1OPZIONE").Testo(), "X");
    // With "Opzione" stored as "X", `fnCampoDisabilitato` locks "Revoca"; clearing the first box
    // below must unlock it.
    EXPECT_FALSE(p->Controllo("D5OP1REVOCA")->isEnabled());
    EXPECT_TRUE(p->Controllo("D5OPSTAMSN")->isEnabled());
    Fotografa("750_op_sezione1");

    // Neither box: the level-2 message on "Opzione"; both boxes editable again.
    Spunta(Di<KelCheck>(p, "D5OP1OPZIONE"), false);
    EXPECT_TRUE(p->Controllo("D5OP1REVOCA")->isEnabled());
    // `sbControlli` finds neither field at "X" and logs at level 2, which makes the command answer
    // False.
    EXPECT_FALSE(p->Execute("CHECKFIELDS", 1));
    ASSERT_EQ(Messaggi(host_).size(), 1u);
    EXPECT_EQ(Messaggi(host_)[0], std::string("2|") + MessaggioOP1_750 + "|D5OP1OPZIONE");
    Fotografa("750_op_sezione1_controllo");
    // "Revoca" ticked disables "Opzione"; the message goes.
    Spunta(Di<KelCheck>(p, "D5OP1REVOCA"), true);
    EXPECT_FALSE(p->Controllo("D5OP1OPZIONE")->isEnabled());
    EXPECT_TRUE(p->Execute("CHECKFIELDS", 1));
    EXPECT_TRUE(Messaggi(host_).empty());

    // A tax code the register does not know blanks the name; a blank one leaves it.
    Digita(Di<KelCF>(p, "D5OP1CODFIS2"), QStringLiteral("02468135799"));
    // The name comes from the register through `fnReazioneCampo`, which pairs the code and name
    // fields by their final digit: CODFIS2 fills RAGSOC2 and leaves RAGSOC1 alone.
    EXPECT_EQ(rec->Field("D5OP1RAGSOC2").Testo(), "GAMMA TRASPORTI SRL");
    Digita(Di<KelCF>(p, "D5OP1CODFIS1"), QStringLiteral("01112223332"));
    EXPECT_EQ(rec->Field("D5OP1RAGSOC1").Testo(), "");
    // A name typed by hand shows the difference between the two paths: an unknown code would blank
    // it, while an empty code skips the look-up and must keep it.
    rec->Field("D5OP1RAGSOC1").SetValue("SCRITTO A MANO");
    Digita(Di<KelCF>(p, "D5OP1CODFIS1"), QString());
    EXPECT_EQ(rec->Field("D5OP1RAGSOC1").Testo(), "SCRITTO A MANO");

    // Saved, closed, reopened: the element and the option record stand.
    ASSERT_TRUE(mul_->Salva(false)) << ::testing::PrintToString(messaggi_->Testi());
    Chiudi();
    const std::string el = ElementoOP("1", 1);
    ASSERT_FALSE(el.empty());
    // Read from the archive with the host closed, so these values come from the written record and
    // not from the panel's buffer.
    EXPECT_EQ(Campo(kOP, 0, el, "D5OP1REVOCA"), "X");
    EXPECT_EQ(Campo(kOP, 0, el, "D5OP1OPZIONE"), "");
    EXPECT_EQ(Campo(kOP, 0, el, "D5OP1RAGSOC2"), "GAMMA TRASPORTI SRL");
    const std::string op = OpzioneOP("A");
    ASSERT_FALSE(op.empty());
    // The option record uses its own field names: `CampiCondivisi` pairs D5OP1REVOCA with
    // D5OPM1REVOCA, so the tick made on the element must turn up here after the save.
    EXPECT_EQ(Campo(kOP, 2, op, "D5OPM1REVOCA"), "X");
    EXPECT_EQ(Campo(kOP, 2, op, "D5OPM1OPZIONE"), "");
    p = Sezione(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->RecordElemento()->Field("D5OP1REVOCA").Testo(), "X");
    EXPECT_EQ(p->RecordElemento()->Field("D5OP1CODFIS2").Testo(), "02468135799");
    EXPECT_TRUE(dich_->Quadro("750_OP1")->Stato().Compilato());
}

// Follows a new element from its preset key and defaults to its first write, then asks for another
// to see the numbering move on.
TEST_F(QuadroOP750, ANewElementIsKeyedAndNumberedAfterTheLastAndMirrorsTheOption) {
    ucSottoPannelloBase* p = Sezione(1);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(mul_->Nuovo());
    auto rec = p->RecordElemento();
    EXPECT_EQ(rec->Field("QQTR").Testo(), "A");
    EXPECT_EQ(rec->Field("QQTRSEZ").Testo(), "1");
    // The demo data already holds module 1 of this section, so the next one is 2.
    EXPECT_EQ(rec->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(rec->Field("D5OP1DEFINI").Testo(), "S");
    EXPECT_EQ(rec->Field("D5OPSTAMSN").Testo(), "N");
    EXPECT_EQ(rec->Field("D5OP1CODDIC").Intero(), dati750::CodiceSocietaPersone);
    EXPECT_EQ(rec->Field("D5OP1OPZIONE").Testo(), "X");  // the section's choice, copied in
    // "Quadro stampato" is locked on an element not yet stored; on the stored demo element the
    // same box is enabled.
    EXPECT_FALSE(p->Controllo("D5OPSTAMSN")->isEnabled());
    // Record state 0 means not yet in the archive; the successful save below turns it to 1.
    EXPECT_EQ(p->StatoRecord(), 0);
    ASSERT_TRUE(mul_->Salva(false)) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_FALSE(ElementoOP("1", 2).empty());
    // The third one follows the second.
    ASSERT_TRUE(mul_->Nuovo());
    EXPECT_EQ(p->RecordElemento()->Field("QUNUQUA").Intero(), 3);
    // "NEW" answers True whatever happens inside.
    EXPECT_TRUE(p->Execute("NEW", 0));
}

// Runs `sbControlli` of section II over a table of cases, with and without assets in quadro RS.
// Level 3 carries no field name, hence the bare "3|"; level 1 points at D5OP2COMUNIC.
TEST_F(QuadroOP750, PatentBoxChecksAgainstTheAssetsOfQuadroRS) {
    struct Caso {
        const char* nome;
        bool conBeni;  // the demo RS row of section "F" kept
        std::vector<std::pair<const char*, const char*>> campi;
        std::vector<std::string> attesi;  // "level|field"
    };
    // The ruling cases keep the assets so that the level-3 message stays out of the way: an
    // identifier without "Comunicazione" then gives the level-1 message alone, and ticking the box
    // silences it.
    const Caso casi[] = {
        {"comunicazione senza beni", false, {{"D5OP2COMUNIC", "X"}}, {"3|"}},
        {"opzione senza beni", false, {{"D5OP2OPZIONE", "X"}}, {"3|"}},
        {"comunicazione con beni", true, {{"D5OP2COMUNIC", "X"}}, {}},
        {"ruling senza comunicazione", true, {{"D5OP2IDRULING", "RUL-2022-01"}}, {"1|D5OP2COMUNIC"}},
        {"ruling con comunicazione", true, {{"D5OP2IDRULING", "RUL-2022-01"}, {"D5OP2COMUNIC", "X"}}, {}},
        {"nulla", false, {}, {}},
    };
    for (const auto& c : casi) {
        // The RS row is removed or laid again before the section opens, because the asset count is
        // taken by `DopoTestata` and the checks read that stored figure, not the archive.
        if (!c.conBeni) {
            Pds rs;
            ASSERT_TRUE(rs.Load("rd5qrs11"));
            auto r = RecordDichiarante(rs, dati750::CfSocietaPersone);
            r->Field("QQTRSEZ").SetValue("F");
            r->Field("QUNUQUA").SetValue(1);
            r->Delete();
        } else {
            std::string err;
            ASSERT_TRUE(dati750::PosaDati750Demo(radice_, &err)) << err;
        }
        ucSottoPannelloBase* p = Sezione(2);
        ASSERT_NE(p, nullptr) << c.nome;
        auto rec = p->RecordElemento();
        EXPECT_EQ(LivelliControlli(*p, *rec, c.campi, *host_->Scroller()->Log()), c.attesi) << c.nome;
        if (c.attesi.size() == 1 && c.attesi[0] == "3|") {
            EXPECT_EQ(Messaggi(host_)[0], std::string("3|") + MessaggioBeniRS750 + "|");
        }
        if (c.attesi.size() == 1 && c.attesi[0] == "1|D5OP2COMUNIC") {
            EXPECT_EQ(Messaggi(host_)[0], std::string("1|") + MessaggioRuling750 + "|D5OP2COMUNIC");
            Fotografa("750_op_sezione2_controllo");
        }
        rec->setChanged(false);  // each case starts from the stored data
        Chiudi();
    }
}

// Checks the count first through the static function, then in the option record of the open panel,
// and last in the archive after a save.
TEST_F(QuadroOP750, TheAssetCountSumsEveryColumnOfEverySectionFRowOfTheDeclarant) {
    // The demo row holds 2 + 0 + 1; a second row 4 + 5 + 6; another declarant's row and a row of
    // another section do not count.
    Pds rs;
    ASSERT_TRUE(rs.Load("rd5qrs11"));
    const struct {
        const char* cf;
        const char* sezione;
        int modulo;
        int beni[3];
    } righe[] = {{dati750::CfSocietaPersone, "F", 2, {4, 5, 6}},
                 {dati750::CfSocietaPersone, "G", 1, {100, 0, 0}},
                 {"03456789027", "F", 1, {1000, 0, 0}}};
    // The figures make a wrong match easy to spot: counting section "G" would give 118, counting
    // the other declarant 1018.
    for (const auto& x : righe) {
        auto r = RecordDichiarante(rs, x.cf);
        r->Field("QQTRSEZ").SetValue(x.sezione);
        r->Field("QUNUQUA").SetValue(x.modulo);
        for (int i = 0; i < 3; ++i) r->Field("RD5QS_NUMBENI" + std::to_string(i + 1)).SetValue(x.beni[i]);
        ASSERT_EQ(r->Save(1), 0);
    }
    // 2 + 0 + 1 from the demo row and 4 + 5 + 6 from module 2 make 18.
    EXPECT_EQ(ucRd5op2::fnNumeroBeniRS(dati750::CfSocietaPersone), 18);
    ucSottoPannelloBase* p = Sezione(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->RecordQuadro()->Field("D5OP2RSNUMBENI").Intero(), 18);
    Fotografa("750_op_sezione2");
    // Written with the option record at the next save.
    p->RecordElemento()->Field("D5OP2OPZIONE").SetValue("X");
    ASSERT_TRUE(mul_->Salva(false)) << ::testing::PrintToString(messaggi_->Testi());
    const std::string op = OpzioneOP("B");
    ASSERT_FALSE(op.empty());
    EXPECT_EQ(Campo(kOP, 2, op, "D5OP2RSNUMBENI"), "18");
    EXPECT_EQ(Campo(kOP, 2, op, "D5OPM2OPZIONE"), "X");
    // The archive of quadro RS missing: no assets.
    EXPECT_EQ(ucRd5op2::fnNumeroBeniRS("99999999999"), 0);
}

// A save writes two records, the element and then the option record. When the second write fails
// on a new element, the first must be undone and the panel left as the user had it, still unsaved.
TEST_F(QuadroOP750, AnOptionRecordThatCannotBeWrittenSavesNothing) {
    ucSottoPannelloBase* p = Sezione(2);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(mul_->Nuovo());
    auto rec = p->RecordElemento();
    // The module is kept to look the element up after the failed save; the key must then find
    // nothing.
    const int modulo = static_cast<int>(rec->Field("QUNUQUA").Intero());
    rec->Field("D5OP2COMUNIC").SetValue("X");
    rec->Field("D5OP2IDRULING").SetValue("RUL-1");
    // Taken after the edits, so the later comparison proves that undoing the write does not lose
    // what was typed.
    const std::string bufferPrima = p->buffer();
    // The option record's archive can only be read: its write fails after the element's.
    FileIsam solaLettura;
    ASSERT_TRUE(solaLettura.Open("/usr/red5/qop", 1, 1));
    p->RecordQuadro()->fdArchivio(solaLettura.Handle());
    // Emptied here so that the single message counted below is the one from this save.
    messaggi_->Pulisci();
    EXPECT_FALSE(p->Execute("SAVE", 1));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    // `rfind` from position 0 matches at the start only: the text must begin with "SCRITTURA:",
    // whatever follows it.
    EXPECT_EQ(messaggi_->Testi()[0].rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi()[0];
    EXPECT_TRUE(ElementoOP("2", modulo).empty());  // the element written first was taken back
    EXPECT_TRUE(OpzioneOP("B").empty());
    EXPECT_EQ(p->buffer(), bufferPrima);
    EXPECT_NE(p->StatoRecord(), 1);
    // Still marked as changed, so the edits count as pending and the section is not marked
    // compiled.
    EXPECT_TRUE(p->Changed());
    EXPECT_FALSE(dich_->Quadro("750_OP2")->Stato().Compilato());
}

// Same failure on an element already stored: here undoing means writing the old contents back, not
// deleting the record.
TEST_F(QuadroOP750, AFailedOptionWriteOfAStoredElementPutsItBackAsItWas) {
    ucSottoPannelloBase* p = Sezione(1);
    ASSERT_NE(p, nullptr);
    // The whole stored buffer is kept, so the final comparison covers each field of the element
    // and not just the name changed below.
    const std::string prima = ElementoOP("1", 1);
    ASSERT_FALSE(prima.empty());
    p->RecordElemento()->Field("D5OP1RAGSOC1").SetValue("ALTRO NOME");
    FileIsam solaLettura;
    ASSERT_TRUE(solaLettura.Open("/usr/red5/qop", 1, 1));
    p->RecordQuadro()->fdArchivio(solaLettura.Handle());
    EXPECT_FALSE(p->Execute("SAVECONTINUE", 1));
    EXPECT_EQ(ElementoOP("1", 1), prima);
}

// The option belongs to the section rather than to an element, so its record must outlive the last
// element.
TEST_F(QuadroOP750, DeletingTheLastElementKeepsTheOptionRecord) {
    ucSottoPannelloBase* p = Sezione(1);
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(OpzioneOP("A").empty());
    // The answer is queued beforehand because the deletion asks for confirmation through the
    // scripted message service.
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(mul_->Cancella()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(ElementoOP("1", 1).empty());
    EXPECT_FALSE(OpzioneOP("A").empty());
}

}  // namespace
