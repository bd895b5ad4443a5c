// The 730 post-import: register, frontispiece, intermediary, dependants, quadri B, C, D, F.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "com/registro.h"

#include "import/tests/cfnz730_fixture.h"

namespace {

// These tests run the 730 post-import against archives that the fixture helpers write and read
// back. A case fills a record from Nuovo, hands it to a quadro method of the class or to
// cfnz730::sbAggiornaUnica, then checks the same record in memory, the stored one through Letto,
// or both. Calls that leave the class are checked through logs: suite::Servizi730() for register
// and frontispiece services, kelrd3fab::Chiamate() for buildings. Several tests depend on what an
// earlier step stored, so the statements inside a test cannot be reordered freely.
constexpr const char* kCf = "RSSMRA80A01H501U";

// Prepares a register subject in the caller's record without saving it. The type byte goes in
// through a copy of the cleared buffer, so setBuffer must come before the SetValue calls: putting
// the copy back later would wipe the fields just written.
void Presente(Record& u, int numero, const char* cf) {
    u.Clear();
    std::string b = u.buffer();
    b[0] = 'A';
    u.setBuffer(b);
    u.Field("AUCODNO").SetValue(numero);
    u.Field("AUCODFI").SetValue(cf);
    u.Field("AUCOGNO").SetValue("PRESENTE");
}

}  // namespace

TEST_F(Cfnz730Prova, UnicaPrendeIlPrimoNumeroLiberoEUnaSecondaImportazioneNonCambiaNulla) {
    const char* altri[] = {"AAAAAA00A01H501A", "BBBBBB00A01H501B", "CCCCCC00A01H501C"};
    // Numbers 1, 2 and 4 leave a gap at 3. The new subject must fill that gap, so a rule of
    // "highest plus one", which would give 5, fails the test.
    const int numeri[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        auto u = Nuovo(0);
        Presente(*u, numeri[i], altri[i]);
        Salva(*u);
    }
    cfnz730::DatiUnica d;
    d.CodiceFiscaleSoggetto = kCf;
    d.Cognome = "ROSSI";
    d.Nome = "MARIO";
    d.DataNascita = "01011980";
    d.TelefonoResidenza = "0612345678";
    cfnz730::sbAggiornaUnica(d);
    // The lambda fills the key field of the lookup, here the tax code, and the result is null when
    // no record matches.
    auto letto = Letto(0, 1, [](Record& r) { r.Field("AUCODFI").SetValue(kCf); });
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->Field("AUCODNO").Intero(), 3);
    // The seven year fields of a new subject are expected to hold the same year, 2002; the field
    // name is appended to the failure text because the loop hides it.
    for (const char* c : {"AUANNOEURO", "AUANNOEURO_DEL", "AUANNOEURO_770", "AUANNOEURO_PAG", "AUANNOEURO_IVA",
                          "AUANNOEURO_REDD", "AUANNOEURO_FAT"})
        EXPECT_EQ(letto->Field(c).Intero(), 2002) << c;
    EXPECT_EQ(letto->Field("AUFLASCR").Testo(), "N");
    EXPECT_EQ(letto->Field("AUCOGNO").Testo(), "ROSSI");
    // The source date is day, month, year ("01011980") and is stored as year, month, day
    // ("19800101").
    EXPECT_EQ(letto->Field("AUDATNA").Testo(), "19800101");
    // "0612345678" is cut after four characters: "0612" goes to the prefix field and "345678" to
    // the number field.
    EXPECT_EQ(letto->Field("AUPRATEL").Testo(), "0612");
    EXPECT_EQ(letto->Field("AUTELSE").Testo(), "345678");
    ASSERT_EQ(suite::Servizi730().sincronizzazioniUnica.size(), 1u);
    // The second value follows the subject's number: 3 here, and 7 in the later test that
    // completes subject 7.
    EXPECT_EQ(suite::Servizi730().sincronizzazioniUnica[0], (std::vector<int>{3, 3, 0, 0}));

    // A second import of the same subject: found by tax code, surname filled, nothing changes.
    const std::string prima = letto->buffer();
    // The surname is changed on purpose. If the second call rewrote the subject, the byte
    // comparison with the earlier buffer would show it; the call log must stay at one entry too.
    d.Cognome = "ALTRO";
    cfnz730::sbAggiornaUnica(d);
    EXPECT_EQ(Letto(0, 1, [](Record& r) { r.Field("AUCODFI").SetValue(kCf); })->buffer(), prima);
    EXPECT_EQ(suite::Servizi730().sincronizzazioniUnica.size(), 1u);

    // A blank tax code touches nothing.
    cfnz730::DatiUnica vuoto;
    // Sixteen blanks rather than an empty string, so the check has to treat a blank-filled code as
    // missing. With 1 to 4 now taken, a wrongly created subject would get number 5, which is the
    // one looked up below.
    vuoto.CodiceFiscaleSoggetto = "                ";
    vuoto.Cognome = "SENZA";
    cfnz730::sbAggiornaUnica(vuoto);
    EXPECT_FALSE(Letto(0, 4, [](Record& r) {
        std::string b = r.buffer();
        b[0] = 'A';
        r.setBuffer(b);
        r.Field("AUCODNO").SetValue(5);
    }));
    EXPECT_EQ(suite::Servizi730().sincronizzazioniUnica.size(), 1u);
}

// Without a surname the subject is still created, with the first number of an empty register, but
// no synchronisation is logged. The second half checks that a failed conversion stops the update
// before anything is stored.
TEST_F(Cfnz730Prova, UnicaSenzaCognomeCreaSoloIlNumeroEUnaDataImpossibileNonScriveNulla) {
    cfnz730::DatiUnica d;
    d.CodiceFiscaleSoggetto = kCf;
    cfnz730::sbAggiornaUnica(d);
    auto letto = Letto(0, 1, [](Record& r) { r.Field("AUCODFI").SetValue(kCf); });
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->Field("AUCODNO").Intero(), 1);
    EXPECT_TRUE(letto->Field("AUCOGNO").IsEmpty());
    EXPECT_TRUE(suite::Servizi730().sincronizzazioniUnica.empty());

    cfnz730::DatiUnica guasto;
    guasto.CodiceFiscaleSoggetto = "VRDLGU70A01F205X";
    guasto.Cognome = "VERDI";
    // 31 February cannot be converted to a date. The error leaves sbAggiornaUnica as an Errore,
    // and the lookup after it proves that no half-filled subject remained in the register.
    guasto.DataNascita = "31022970";
    EXPECT_THROW(cfnz730::sbAggiornaUnica(guasto), Errore);
    EXPECT_FALSE(Letto(0, 1, [](Record& r) { r.Field("AUCODFI").SetValue("VRDLGU70A01F205X"); }));
}

// Goes through the call by name, with the record wrapped in a Variante. The wrapper shares the
// record pointer, so the changes made by the method are visible in fd afterwards.
TEST_F(Cfnz730Prova, FrontespizioDelDichiarante) {
    auto fd = Nuovo(1);
    fd->Field("D3TIPOREC").SetValue("A");
    fd->Field("D3COFI").SetValue(kCf);
    fd->Field("D3COGNO").SetValue("ROSSI");
    fd->Field("D3DICONG").SetValue("X");
    // The value "8" must leave D3TUTELATO and turn up as "X" in D3MINORE. The next test uses "3",
    // which stays where it is.
    fd->Field("D3TUTELATO").SetValue("8");
    fd->Field("D3PRDF07").SetValue("RM");
    fd->Field("D3COMDF07").SetValue("ROMA");
    // A zero D3SOSTCODSED must switch off the imported "X" in D3FLAGSOSTIMP, leaving one raw
    // blank. With 12, in the next test, the flag is switched on instead.
    fd->Field("D3SOSTCODSED").SetValue(0);
    fd->Field("D3FLAGSOSTIMP").SetValue("X");
    // A municipality and province that the tables lack must leave D3CODRA empty rather than make
    // the method fail.
    fd->Field("D3CORERA").SetValue("PAESE CHE NON ESISTE");
    fd->Field("D3PRRERA").SetValue("ZZ");
    Variante v(std::make_shared<OggettoRecord>(fd));
    fnChiamaPerNome(classe, "QuadroFD_BB730", Oggetto::TipoChiamata::Metodo, v);

    EXPECT_EQ(fd->Field("D3COMTQC").Testo(), "S");
    for (const char* c : {"D3SECFD", "D3SECA", "D3SECB", "D3SECC", "D3SECD", "D3SECE", "D3SECF", "D3SECG", "D3SECI", "D3SECK"})
        EXPECT_EQ(fd->Field(c).Testo(), "S") << c;
    EXPECT_EQ(fd->Field("D3MINORE").Testo(), "X");
    EXPECT_TRUE(fd->Field("D3TUTELATO").IsEmpty());
    // The region is expected as two digits, "05" and not "5". Without a province in D3PRDF07 the
    // field stays empty, as the next test shows.
    EXPECT_EQ(fd->Field("D3CODREG").Testo(), "05");
    EXPECT_EQ(fd->Field("D3FLAGSOSTIMP").RawValue(), " ");
    EXPECT_EQ(fd->Field("D3CODRA").Testo(), "");
    // A domicile municipality is given here, so D3CASDOM stays empty; the next test gives none and
    // expects "X".
    EXPECT_TRUE(fd->Field("D3CASDOM").IsEmpty());
    // Only the declarant is registered (no representative), and the buffer went to the
    // frontispiece completion.
    EXPECT_EQ(suite::Servizi730().sincronizzazioniUnica.size(), 1u);
    EXPECT_EQ(suite::Servizi730().inizializzazioniFD, std::vector<int>{1});
}

// The counterpart of the previous test: no domicile, a representative's municipality that is
// found, and a non-zero D3SOSTCODSED.
TEST_F(Cfnz730Prova, FrontespizioSenzaDomicilioEComuneNotoDelRappresentante) {
    auto fd = Nuovo(1);
    fd->Field("D3TIPOREC").SetValue("A");
    fd->Field("D3COFI").SetValue(kCf);
    fd->Field("D3DICONG").SetValue("N");
    // Lower case on purpose: "milano" with province "MI" must still give F205, so the search may
    // not depend on the case of the imported text.
    fd->Field("D3CORERA").SetValue("milano");
    fd->Field("D3PRRERA").SetValue("MI");
    fd->Field("D3SOSTCODSED").SetValue(12);
    fd->Field("D3TUTELATO").SetValue("3");
    // Called directly and not by name, so an exception would fail the test here instead of being
    // absorbed by fnChiamaPerNome.
    classe->QuadroFD_BB730(*fd);
    EXPECT_EQ(fd->Field("D3CASDOM").Testo(), "X");
    EXPECT_EQ(fd->Field("D3CODRA").Testo(), "F205");
    EXPECT_EQ(fd->Field("D3FLAGSOSTIMP").Testo(), "X");
    EXPECT_EQ(fd->Field("D3COMTQC").Testo(), "N");
    EXPECT_EQ(fd->Field("D3TUTELATO").Testo(), "3");
    EXPECT_TRUE(fd->Field("D3CODREG").IsEmpty());
}

// Two imported records yield three register subjects: the declarant and the representative come
// from the frontispiece, the spouse from the FC record. Each is then looked up by its own tax
// code.
TEST_F(Cfnz730Prova, DichiaranteRappresentanteEConiugeEntranoNellUnicaConIndirizzoETelefono) {
    constexpr const char* kRappresentante = "BNCGNN60A01F205Z";
    constexpr const char* kConiuge = "VRDNNA82B41H501K";
    auto fd = Nuovo(1);
    fd->Field("D3TIPOREC").SetValue("A");
    fd->Field("D3COFI").SetValue(kCf);
    fd->Field("D3COGNO").SetValue("ROSSI");
    fd->Field("D3TIPOLOGOF").SetValue("VIA");
    fd->Field("D3INDOF").SetValue("ROMA");
    fd->Field("D3NUMCIVOF").SetValue("12");
    fd->Field("D3NUMTEL").SetValue("0612345678");
    fd->Field("D3COFIRA").SetValue(kRappresentante);
    fd->Field("D3COGNRA").SetValue("BIANCHI");
    fd->Field("D3TIPORA").SetValue("PIAZZA");
    fd->Field("D3INRERA").SetValue("DUOMO");
    fd->Field("D3NUMRA").SetValue("1");
    // The representative has a prefix but no number, so "02" is expected in the prefix field and
    // the number must stay empty.
    fd->Field("D3PREFRA").SetValue("02");
    classe->QuadroFD_BB730(*fd);
    auto fc = Nuovo(2);
    fc->Field("C3TIPOREC").SetValue("C");
    fc->Field("C3COFIDIC").SetValue(kCf);
    fc->Field("C3COFI").SetValue(kConiuge);
    fc->Field("C3COGNO").SetValue("VERDI");
    fc->Field("C3TIPOLOGOF").SetValue("CORSO");
    fc->Field("C3INDOF").SetValue("ITALIA");
    fc->Field("C3NUMCIVOF").SetValue("3B");
    // A phone of five characters is still cut after four: "0612" and "3".
    fc->Field("C3NUMTEL").SetValue("06123");
    classe->QuadroFC_BB730(*fc);

    // The address is type, street and number with a blank between; the phone's first four
    // characters are the prefix, the rest the number.
    struct Caso {
        const char* codiceFiscale;
        const char* cognome;
        const char* indirizzo;
        const char* prefisso;
        const char* numero;
    };
    const Caso casi[] = {
        {kCf, "ROSSI", "VIA ROMA 12", "0612", "345678"},
        {kRappresentante, "BIANCHI", "PIAZZA DUOMO 1", "02", ""},
        {kConiuge, "VERDI", "CORSO ITALIA 3B", "0612", "3"},
    };
    for (const auto& c : casi) {
        auto u = Letto(0, 1, [&c](Record& r) { r.Field("AUCODFI").SetValue(c.codiceFiscale); });
        ASSERT_TRUE(u) << c.codiceFiscale;
        EXPECT_EQ(u->Field("AUCOGNO").Testo(), c.cognome);
        EXPECT_EQ(u->Field("AUINDSE").Testo(), c.indirizzo) << c.codiceFiscale;
        EXPECT_EQ(u->Field("AUPRATEL").Testo(), c.prefisso) << c.codiceFiscale;
        EXPECT_EQ(u->Field("AUTELSE").Testo(), c.numero) << c.codiceFiscale;
    }
}

// The same imported record is processed twice. The first time intermediary 77 is not stored, and
// neither an intermediary nor a register subject may be created. The second time it exists, gets
// its missing data, and is registered under the tax code held in the intermediary's own record.
TEST_F(Cfnz730Prova, IntermediarioAssenteNonCambiaNullaQuelloPresenteECompletatoERegistrato) {
    auto pre = Nuovo(22);
    pre->Field("PRECODICEINTERM").SetValue(77);
    pre->Field("PRECODSEDEINTER").SetValue("00123");
    pre->Field("PREDENOMINTER").SetValue("CAF ESEMPIO");
    pre->Field("PRED3PRETELDOM").SetValue("0612");
    pre->Field("PRED3TELDOM").SetValue("999888");
    classe->QuadroPRE(*pre);
    EXPECT_FALSE(Letto(21, 0, [](Record& r) {
        r.Field("INTERTIPOREC").SetValue("A");
        r.Field("INTERNELEM").SetValue(77);
    }));
    EXPECT_TRUE(suite::Servizi730().sincronizzazioniUnica.empty());

    auto inter = Nuovo(21);
    inter->Field("INTERTIPOREC").SetValue("A");
    inter->Field("INTERNELEM").SetValue(77);
    inter->Field("INTERCODFIS").SetValue("01234567890");
    // Stored here but left empty in the imported record, to show that completing the intermediary
    // does not erase what it already holds.
    inter->Field("INTERCODUFF").SetValue("ABC");
    Salva(*inter);
    classe->QuadroPRE(*pre);
    auto letto = Letto(21, 0, [](Record& r) {
        r.Field("INTERTIPOREC").SetValue("A");
        r.Field("INTERNELEM").SetValue(77);
    });
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->Field("INTERCODSED").Testo(), "00123");
    EXPECT_EQ(letto->Field("INTERCODUFF").Testo(), "ABC");  // an empty source keeps the stored value
    auto u = Letto(0, 1, [](Record& r) { r.Field("AUCODFI").SetValue("01234567890"); });
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Field("AUCOGNO").Testo(), "CAF ESEMPIO");
    // For the intermediary the phone goes to AUPTELSE and AUTELDF, not to the AUPRATEL and AUTELSE
    // used for the declarant, representative and spouse.
    EXPECT_EQ(u->Field("AUPTELSE").Testo(), "0612");
    EXPECT_EQ(u->Field("AUTELDF").Testo(), "999888");
}

// ---- dependants ----------------------------------------------------------------------------

namespace {
// Fills row n of the dependants by adding the number to the field names. The relation is fixed at
// "F", so the rows differ just in tax code, detail and the two percentages.
void Riga(Record& r, int n, const char* cf, const char* tdet, double tper, double conper) {
    const std::string s = std::to_string(n);
    r.Field("FAMREPA" + s).SetValue("F");
    r.Field("FAMCOFI" + s).SetValue(cf);
    r.Field("FAMTDET" + s).SetValue(tdet);
    r.Field("FAMTPER" + s).SetValue(tper);
    r.Field("FAMCONPER" + s).SetValue(conper);
}
}  // namespace

// Rows 2 and 3 carry the same tax code, one with the percentage in FAMTPER and the other in
// FAMCONPER. With 50 + 50 = 100 they become one row; 60 + 50 = 110 exceeds a hundred, so both rows
// stay.
TEST_F(Cfnz730Prova, FamiliariUnitiSeLePercentualiStannoInCento) {
    struct Caso {
        double primo, secondo;
        bool unite;
    };
    const Caso casi[] = {{50, 50, true}, {60, 50, false}};
    for (const auto& c : casi) {
        auto fa = Nuovo(13);
        fa->Field("FAMCOFI").SetValue(kCf);
        Riga(*fa, 2, "FIGLIO00A01H501X", "D", c.primo, 0);
        Riga(*fa, 3, "FIGLIO00A01H501X", "", 0, c.secondo);
        classe->QuadroFA_PC(*fa);
        SCOPED_TRACE(c.primo);
        if (c.unite) {
            // After a merge row 2 holds both percentages, its detail code is cleared, and row 3 is
            // emptied so the dependant is not counted twice.
            EXPECT_EQ(fa->Field("FAMTPER2").Numero(), 50);
            EXPECT_EQ(fa->Field("FAMCONPER2").Numero(), 50);
            EXPECT_TRUE(fa->Field("FAMTDET2").IsEmpty());
            EXPECT_TRUE(fa->Field("FAMREPA3").IsEmpty());
            EXPECT_TRUE(fa->Field("FAMCOFI3").IsEmpty());
        } else {
            // When the sum is too high the rows are told apart by the detail code: "D" stays on
            // the first and "C" is added to the second.
            EXPECT_EQ(fa->Field("FAMTDET2").Testo(), "D");
            EXPECT_EQ(fa->Field("FAMTDET3").Testo(), "C");
            EXPECT_EQ(fa->Field("FAMCONPER3").Numero(), 50);
        }
    }
}

// Rows 3, 5 and 9 must close up to 3, 4 and 5 in the same order. Row 2 is empty as well, yet
// nothing may move into it, because compaction starts at row 3.
TEST_F(Cfnz730Prova, CompattazioneDelleRigheDaTre) {
    auto fa = Nuovo(13);
    for (int n : {3, 5, 9}) {
        fa->Field("FAMREPA" + std::to_string(n)).SetValue("F");
        fa->Field("FAMCOFI" + std::to_string(n)).SetValue("RIGA" + std::to_string(n));
    }
    classe->accorpaRigheFA(*fa);
    EXPECT_TRUE(fa->Field("FAMREPA2").IsEmpty());
    EXPECT_EQ(fa->Field("FAMCOFI3").Testo(), "RIGA3");
    EXPECT_EQ(fa->Field("FAMCOFI4").Testo(), "RIGA5");
    EXPECT_EQ(fa->Field("FAMCOFI5").Testo(), "RIGA9");
    // Checks up to the last row, 26, that the places the rows moved away from were emptied;
    // otherwise a moved dependant would appear twice.
    for (int n = 6; n <= 26; ++n) EXPECT_TRUE(fa->Field("FAMREPA" + std::to_string(n)).IsEmpty()) << n;
}

// The relation "D" in row 4 becomes "I", although row 2 already holds an "F" and row 3 is empty.
// Row 2 must not change.
TEST_F(Cfnz730Prova, PrimoFiglioEConiugeACarico) {
    auto fa = Nuovo(13);
    fa->Field("FAMCOFI").SetValue(kCf);
    fa->Field("FAMREPA2").SetValue("F");
    fa->Field("FAMREPA4").SetValue("D");
    classe->QuadroFA_PD_PrimoFiglio(*fa);
    EXPECT_EQ(fa->Field("FAMREPA4").Testo(), "I");
    EXPECT_EQ(fa->Field("FAMREPA2").Testo(), "F");

    // The spouse's tax code reaches the declarant's frontispiece record.
    auto fd = Nuovo(1);
    fd->Field("D3TIPOREC").SetValue("A");
    fd->Field("D3COFI").SetValue(kCf);
    // The frontispiece has to be stored first: flagConiugeACaricoFA receives just the dependants
    // record, and the spouse's code is then read back from the archive.
    Salva(*fd);
    fa->Field("FAMCOFI1").SetValue("CONIUG00A41H501Y");
    classe->flagConiugeACaricoFA(*fa);
    EXPECT_EQ(fa->Field("FAMREPA1").Testo(), "C");
    auto letto = Letto(1, 0, [](Record& r) {
        r.Field("D3TIPOREC").SetValue("A");
        r.Field("D3COFI").SetValue(kCf);
    });
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->Field("D3COFICO").Testo(), "CONIUG00A41H501Y");
}

// ---- quadri D, B, C, F ---------------------------------------------------------------------

TEST_F(Cfnz730Prova, QuadroDPerTipoDiReddito) {
    // The income kind chooses the target columns: kind "7" sends 1000 and 200 to D2UTEPRPREC2 and
    // D2UTEPRPREC4, kind "10" sends 300, 40 and 60 to D4SOMPERC15, D4SPESE15 and D4RITACCO14.
    auto qd = Nuovo(8);
    qd->Field("D2TIPRED_D1").SetValue("7");
    qd->Field("D2REDDITI_D1").SetValue(1000.0);
    qd->Field("D2RITENUTE_D1").SetValue(200.0);
    qd->Field("D4TIPRED_D4").SetValue("10");
    qd->Field("D4REDDITI_D4").SetValue(300.0);
    qd->Field("D4SPESE_D4").SetValue(40.0);
    qd->Field("D4RITENUTE_D4").SetValue(60.0);
    // A second row with another kind. Its 9 must not be added to the first row's column, which
    // stays at 300 and not 309, nor appear in the other columns listed at the end.
    qd->Field("D4TIPRED_D5").SetValue("6");
    qd->Field("D4REDDITI_D5").SetValue(9.0);
    classe->QuadroD730_D1D2(*qd);
    classe->QuadroD730_D4D5(*qd);
    EXPECT_EQ(qd->Field("D2UTEPRPREC2").Numero(), 1000);
    EXPECT_EQ(qd->Field("D2UTEPRPREC4").Numero(), 200);
    EXPECT_EQ(qd->Field("D4SOMPERC15").Numero(), 300);
    EXPECT_EQ(qd->Field("D4SPESE15").Numero(), 40);
    EXPECT_EQ(qd->Field("D4RITACCO14").Numero(), 60);
    EXPECT_TRUE(qd->Field("D4SOMPERC14").IsEmpty());
    for (const char* c : {"D4SOMPERC7", "D4SOMPERC8", "D4SOMPERC10", "D4SOMPERC13", "D4SOMPERC17"})
        EXPECT_TRUE(qd->Field(c).IsEmpty()) << c;
}

TEST_F(Cfnz730Prova, QuadroBFabbricatoNuovoCanoneEContratto) {
    auto qb = Nuovo(11);
    qb->Field("QQTR").SetValue("A");
    qb->Field("QQCOFI").SetValue(kCf);
    qb->Field("QQNUQUA").SetValue(4);
    qb->Field("REDBCODIC").SetValue(9);
    qb->Field("REDBCANONE").SetValue("2");
    // 750 is three quarters of the 1000 expected in REDBREFLU, so the test also shows that the
    // amount is recomputed and not just copied.
    qb->Field("REDBREDEFF").SetValue(750.0);
    classe->ElaboraQuadroB(*qb);
    // The result is read by laying the bytes of the imported record under layout 4, which gives
    // access to REDBREFLU.
    auto fab = Nuovo(4);
    fab->setBuffer(qb->buffer());
    EXPECT_EQ(fab->Field("REDBREFLU").Numero(), 1000);
    // Held by reference, so the entry that the contract step adds further down is seen through the
    // same name.
    const auto& ch = kelrd3fab::Chiamate();
    EXPECT_NE(std::find(ch.begin(), ch.end(), "fnSetFabBuffers730W32 4 68 9"), ch.end());
    // The expected argument is the start offset of REDBRIPRDAT, taken from the layout so that the
    // test follows it if the field moves.
    EXPECT_NE(std::find(ch.begin(), ch.end(), "fnDopoCaseFab730W32 " + std::to_string(qb->Field("REDBRIPRDAT").Start())),
              ch.end());

    auto con = Nuovo(12);
    con->Field("REDBMULTR").SetValue("A");
    con->Field("REDBMULCOFI").SetValue(kCf);
    con->Field("REDBNUMODULO").SetValue(2);
    con->Field("REDBNURIGO").SetValue(3);
    con->Field("REDBMULSEZ").SetValue("X");
    con->Field("REDBMULIDFAB").SetValue(5);
    classe->ElaboraQuadroBContratto(*con);
    EXPECT_NE(std::find(ch.begin(), ch.end(), "fnCacheMulDataOp730W32 ADD 10"), ch.end());
    // Once the contract has been passed to the cache, its identifying fields must be empty in the
    // imported record.
    for (const char* c : {"REDBMULTR", "REDBMULSEZ", "REDBMULCOFI", "REDBMULIDFAB", "REDBMULNELEM"})
        EXPECT_TRUE(con->Field(c).IsEmpty()) << c;
}

// Three modules of types "1", "6" and "2" are stored. The pension total 700 must land in module 1
// and the employment total 500 in module 3, while module 2 receives neither pension nor
// withholding.
TEST_F(Cfnz730Prova, QuadroCPrecompilatoAiPrimiRecordDelTipo) {
    const char* tipi[] = {"1", "6", "2"};
    for (int i = 0; i < 3; ++i) {
        auto c = NuovoModuloC(kCf, i + 1, tipi[i]);
        Salva(*c);
    }
    auto pre = Nuovo(7);
    // Replaces the start of the key in the raw image: "C" plus the sixteen characters of the tax
    // code make 17, so the rest is taken from position 17 and the length does not change.
    pre->setBuffer(std::string("C") + kCf + pre->buffer().substr(17));
    pre->Field("REDCRITSUB").SetValue(11.0);
    pre->Field("REDCTOTLAVMAN").SetValue(500.0);
    pre->Field("REDCTOTPENSMAN").SetValue(700.0);
    classe->QuadroCPrecompilatoMAN(*pre);
    auto leggi = [&](int n) { return ModuloC(kCf, n); };
    auto primo = leggi(1), secondo = leggi(2), terzo = leggi(3);
    EXPECT_EQ(primo->Field("REDCRITENUTE").Numero(), 11);
    EXPECT_EQ(primo->Field("REDCPENSIONE").Numero(), 700);
    EXPECT_TRUE(secondo->Field("REDCPENSIONE").IsEmpty());
    EXPECT_TRUE(secondo->Field("REDCRITENUTE").IsEmpty());
    EXPECT_EQ(terzo->Field("REDCMELAV").Numero(), 500);
}

// One digit is padded with a zero ("5" to "05"), two digits stay, and a text that is not a number
// ("X") is left as imported.
TEST_F(Cfnz730Prova, CodiciRegioneDelQuadroFADueCifre) {
    struct Caso {
        const char* valore;
        const char* atteso;
    };
    const Caso casi[] = {{"5", "05"}, {"12", "12"}, {"X", "X"}};
    for (const auto& c : casi) {
        auto qf = Nuovo(24);
        qf->Field("QF1CODREGF4").SetValue(c.valore);
        classe->QuadroF_730(*qf);
        EXPECT_EQ(qf->Field("QF1CODREGF4").Testo(), c.atteso) << c.valore;
    }
}

// The call by name absorbs the failure of a method, here caused by a record of the wrong layout,
// so that one bad record does not stop the import.
TEST_F(Cfnz730Prova, UnMetodoCheFallisceNonInterrompeLaChiamataPerNome) {
    auto errato = Nuovo(24);  // a record without the frontispiece fields
    Variante v(std::make_shared<OggettoRecord>(errato));
    EXPECT_NO_THROW(fnChiamaPerNome(classe, "QuadroFD_BB730", Oggetto::TipoChiamata::Metodo, v));
    EXPECT_NO_THROW(fnChiamaPerNome(classe, "QuadroRA730", Oggetto::TipoChiamata::Metodo, v));
    RegistraClassi_cFnz730();
    EXPECT_TRUE(suite::CreaOggetto("KelRedImpTeQuaLib.cFnz730") != nullptr);
}

TEST_F(Cfnz730Prova, UnicaTrovaIlCodiceDaUsareEPoiCompletaUnSoggettoSenzaCognome) {
    // The tax code is only the one to use of another subject's record: that record is taken.
    auto u = Nuovo(0);
    Presente(*u, 7, "ALTRO000A01H501A");
    // Presente has just written a surname. It is blanked again because the test needs a subject
    // that still lacks one.
    u->Field("AUCOGNO").SetValue("");
    u->Field("AUCOFISST").SetValue(kCf);
    Salva(*u);
    cfnz730::DatiUnica d;
    d.CodiceFiscaleSoggetto = kCf;
    d.Cognome = "ROSSI";
    cfnz730::sbAggiornaUnica(d);
    auto letto = Letto(0, 1, [](Record& r) { r.Field("AUCODFI").SetValue("ALTRO000A01H501A"); });
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->Field("AUCOGNO").Testo(), "ROSSI");
    // No second subject may exist under the searched code: the record found through AUCOFISST was
    // completed instead, keeping its own AUCODFI and number 7.
    EXPECT_FALSE(Letto(0, 1, [](Record& r) { r.Field("AUCODFI").SetValue(kCf); }));
    ASSERT_EQ(suite::Servizi730().sincronizzazioniUnica.size(), 1u);
    EXPECT_EQ(suite::Servizi730().sincronizzazioniUnica[0], (std::vector<int>{3, 7, 0, 0}));
}

// The numbers of the register are read once and kept: what this process adds, what another
// process commits and what a dropped batch takes back are all seen by the next new subject.
TEST_F(Cfnz730Prova, UnicaNumeriTenutiVedonoOgniCambioDelRegistro) {
    // Runs the update for a new subject with a surname; just the tax code changes between calls.
    auto nuovo = [](const char* cf) {
        cfnz730::DatiUnica d;
        d.CodiceFiscaleSoggetto = cf;
        d.Cognome = "ROSSI";
        cfnz730::sbAggiornaUnica(d);
    };
    // Gives the number stored for a tax code, or -1 when the register has no such subject.
    auto numero = [&](const char* cf) {
        auto r = Letto(0, 1, [&](Record& x) { x.Field("AUCODFI").SetValue(cf); });
        return r ? r->Field("AUCODNO").Intero() : -1;
    };
    nuovo("AAAAAA00A01H501A");
    EXPECT_EQ(numero("AAAAAA00A01H501A"), 1);
    // This process writes subject 2 by itself.
    auto u = Nuovo(0);
    // Saved without going through sbAggiornaUnica. If the kept numbers missed it, the next subject
    // would be given 2 a second time instead of 3.
    Presente(*u, 2, "BBBBBB00A01H501B");
    Salva(*u);
    nuovo("CCCCCC00A01H501C");
    EXPECT_EQ(numero("CCCCCC00A01H501C"), 3);
    // Another process commits subject 4.
    Presente(*u, 4, "DDDDDD00A01H501D");
    const std::string immagine = u->buffer();
    // A real second process is needed, because a change made through another handle here would
    // still come from this process. The child writes the image prepared before the fork and leaves
    // with _exit, so it does not run the parent's exit handlers or the rest of the tests.
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        const int h = isamoo("/usr/base/unica", "u", "m");
        ::_exit(h > 0 && isamwa(h, immagine.data()) == 0 && isamcl(h) == 0 ? 0 : 1);
    }
    int stato = -1;
    // Waiting for the child guarantees that subject 4 is stored before the next number is
    // requested; the exit status tells whether its open, write and close succeeded.
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    nuovo("EEEEEE00A01H501E");
    EXPECT_EQ(numero("EEEEEE00A01H501E"), 5);
    // A batch dropped gives its number back.
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    // Inside the batch the new subject gets 6. Once the batch is dropped the record is gone and 6
    // is free again, so the next subject must take 6 and not 7.
    nuovo("FFFFFF00A01H501F");
    EXPECT_EQ(numero("FFFFFF00A01H501F"), 6);
    ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    EXPECT_EQ(numero("FFFFFF00A01H501F"), -1);
    nuovo("GGGGGG00A01H501G");
    EXPECT_EQ(numero("GGGGGG00A01H501G"), 6);
}
