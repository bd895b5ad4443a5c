// The helper module of the ISA library: declarant archives, shared tables, records and utilities.
#include <sys/stat.h>

#include "isa/sheet/tests/ambiente_isa.h"
#include "isa/testo.h"
#include "isa/window/modstudi.h"

namespace provaisa {
namespace {

using ModStudiTest = AmbienteIsa;

// The ModStudiPuro tests run without the ISA environment, while the ModStudiTest ones need its
// demo data. Both work on static members of ModStudi, so a value set in one test can still be
// there in the next.
TEST(ModStudiPuro, TheDeclarantArchiveOfAProcedure) {
    struct Caso {
        const char* codice;
        const char* archivio;
        const char* tipo;
    };
    // Archive and type are not tied one to one: 76B, USC and UENC share anag6, but their types are
    // 7, 6 and 7. Both members therefore have to be checked.
    const Caso casi[] = {
        {"76B", "\\usr\\red6\\anag6", "7"}, {"stu", "\\usr\\base\\unica", "0"}, {"QOV", "\\usr\\diz4\\anag4", "4"},
        {"750", "\\usr\\red5\\anag5", "5"}, {"USC", "\\usr\\red6\\anag6", "6"}, {"0", "\\usr\\base\\unica", "0"},
        {"UENC", "\\usr\\red6\\anag6", "7"},
    };
    for (const auto& c : casi) {
        ModStudi::sbImpostaArchivioDichiaranti(c.codice);
        EXPECT_EQ(ModStudi::m_sArchivioDichiaranti, c.archivio) << c.codice;
        EXPECT_EQ(ModStudi::m_sTipoArchivio, c.tipo) << c.codice;
    }
    // A known code is set first, so that its archive and type can be seen to survive the unknown
    // "ABC", which changes neither.
    ModStudi::sbImpostaArchivioDichiaranti("76B");
    ModStudi::sbImpostaArchivioDichiaranti("ABC");
    EXPECT_EQ(ModStudi::m_sArchivioDichiaranti, "\\usr\\red6\\anag6");
    EXPECT_EQ(ModStudi::m_sTipoArchivio, "7");
}

TEST(ModStudiPuro, BlockingExclusionCauses) {
    // The function works by exception: 0, 7, 14 and 15 do not block, and the other values tried
    // do, even -1 and 100. A cause the code does not know is thus treated as blocking.
    for (std::int16_t c : {0, 7, 14, 15}) EXPECT_FALSE(ModStudi::fnCausaEsclusioneBloccante(c)) << c;
    for (std::int16_t c : {1, 2, 13, 16, -1, 100}) EXPECT_TRUE(ModStudi::fnCausaEsclusioneBloccante(c)) << c;
}

TEST(ModStudiPuro, RoundingDigitByDigitFromTheRight) {
    struct Caso {
        Variante valore;
        std::int16_t decimali;
        double atteso;
    };
    // 12.3449 to two decimals goes 12.345, then 12.35, where rounding in one step would give
    // 12.34. Negative values move away from zero: -9.96 to one decimal is -10.0.
    const Caso casi[] = {
        {Variante("12,3449"), 2, 12.35}, {Variante(12.3449), 2, 12.35}, {Variante("0,1249"), 2, 0.13},
        {Variante("1,295"), 2, 1.30},    {Variante("9,96"), 1, 10.0},   {Variante("-9,96"), 1, -10.0},
        {Variante("2,5"), 0, 3.0},
        // Each digit of 5 or more carries into the one before it, as the system rounds.
        {Variante("0,4449"), 0, 1.0},
    };
    for (const auto& c : casi) {
        Variante r = ModStudi::fnArrotondaDecimale(c.valore, c.decimali);
        // A rounded result is a Double even when text came in; callers that need text must convert
        // it again.
        ASSERT_EQ(r.tipo(), Variante::Tipo::Doppio) << c.valore.Testo();
        EXPECT_DOUBLE_EQ(r.Doppio(), c.atteso) << c.valore.Testo() << " / " << c.decimali;
    }
    // Nothing to round: the value comes back unchanged.
    EXPECT_EQ(ModStudi::fnArrotondaDecimale(Variante("7,25"), 2), Variante("7,25"));
    EXPECT_EQ(ModStudi::fnArrotondaDecimale(Variante(12), 2), Variante(12));
}

TEST(ModStudiPuro, TextUtilities) {
    std::string xml = "<Isa a='1'>x</Isa>";
    // With false the element is just read and the source text stays whole; with true it is also
    // cut out of the caller's string.
    bool togli = false;
    EXPECT_EQ(ModStudi::fnEstraiTagXML(xml, "Isa", togli), "x");
    EXPECT_EQ(xml, "<Isa a='1'>x</Isa>");
    togli = true;
    EXPECT_EQ(ModStudi::fnEstraiTagXML(xml, "Isa", togli), "x");
    EXPECT_EQ(xml, "");
    std::string altro = " prima <A>uno</A> dopo ";
    EXPECT_EQ(ModStudi::fnEstraiTagXML(altro, "A", togli), "uno");
    // The blanks on both sides of the cut element stay, hence two in the middle, while those at
    // the ends of the text are trimmed.
    EXPECT_EQ(altro, "prima  dopo");
    std::string niente = "<B>z</B>";
    // A missing tag is reported as "@@@", not as an empty string, and the source is left alone
    // although removal is on.
    EXPECT_EQ(ModStudi::fnEstraiTagXML(niente, "Isa", togli), "@@@");
    EXPECT_EQ(niente, "<B>z</B>");

    // A number without a description still gives its "11 - " prefix.
    EXPECT_EQ(ModStudi::fnDescrizioneQuadroImpresa(11, true), "11 - ");
    EXPECT_EQ(ModStudi::fnDescrizioneQuadroImpresa(5, true), "5 - Redditi Società di Persone Quadro RF");
    EXPECT_EQ(ModStudi::fnDescrizioneQuadroImpresa(1, false), "Diduzud Aderere Rudazuv Quadro RE");
    // Months count from 1, so 9 is September; 13 lies outside the table and gives an empty name.
    ModStudi::m_nMeseSimulazione = 9;
    EXPECT_EQ(ModStudi::fnNomeMeseSimulazione(), "Settembre");
    ModStudi::m_nMeseSimulazione = 13;
    EXPECT_EQ(ModStudi::fnNomeMeseSimulazione(), "");
    // The month is static state, put back to 0 so that later tests do not run with a simulated
    // month.
    ModStudi::m_nMeseSimulazione = 0;
    EXPECT_DOUBLE_EQ(ModStudi::fnSommaDecimale(0.1, 0.2), 0.3);
}

TEST(ModStudiPuro, MessagesOfEitherEncodingReachTheScreenInUtf8) {
    struct Caso {
        std::string testo, atteso;
    };
    // Text that is valid UTF-8 must pass unchanged, or it would be encoded twice. Otherwise each
    // byte is read as CP1252: E9 becomes C3 A9, and a C3 with nothing after it becomes C3 83.
    const Caso casi[] = {
        {"ISA - Dati attivit\xc3\xa0", "ISA - Dati attivit\xc3\xa0"},  // the library's own, already UTF-8
        {"Perch\xe9 cos\xec", "Perch\xc3\xa9 cos\xc3\xac"},        // read from a CP1252 record
        {"solo ASCII", "solo ASCII"},
        {"troncato \xc3", "troncato \xc3\x83"},                       // a lead byte without its follower
        {"", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(isa::TestoPerVideo(c.testo), c.atteso) << c.testo;
}

TEST(ModStudiPuro, TheInHouseModeAndTheSimulation) {
    // Lower case and extra letters are accepted, as in "kelxx"; the shorter "KE" is not, nor is an
    // unset variable.
    suite::AmbienteImposta("KEL", "kelxx");
    EXPECT_TRUE(ModStudi::fnModalitaInterna());
    suite::AmbienteImposta("KEL", "KE");
    EXPECT_FALSE(ModStudi::fnModalitaInterna());
    suite::AmbienteCancella("KEL");
    EXPECT_FALSE(ModStudi::fnModalitaInterna());
    EXPECT_FALSE(ModStudi::fnInSimulazione());
}

TEST(ModStudiPuro, RecordLayoutsAndKeys) {
    Record a, b;
    // K1 fills bytes 0 to 49 and X bytes 60 to 63. The ten bytes between them tell the two copying
    // functions below apart.
    a.Fields().Add("K1", TipoTesto, 0, 50, 50, 0);
    a.Fields().Add("X", TipoTesto, 60, 4, 4, 0);
    a.setBuffer(std::string(50, 'k') + std::string(14, 'a'));
    b.Fields().Add("Y", TipoTesto, 0, 10, 10, 0);
    b.setBuffer("yyyyyyyyyy");
    // The layout appended behind the last field.
    Record c;
    c.Fields().Add("Z", TipoTesto, 0, 70, 70, 0);
    // Appended fields are packed one behind the other: K1 starts at 70, where Z ends, and X at 70
    // + 50 = 120. The gap before X in the source is not carried over, which would have put X at
    // 130.
    ModStudi::sbAccodaStrutturaRecord(c, a);
    EXPECT_EQ(c.Field("K1").Start(), 70);
    EXPECT_EQ(c.Field("X").Start(), 120);
    // The layout copied at its own offsets, and the key with it.
    Record d;
    d.Fields().Add("W", TipoTesto, 64, 2, 2, 0);
    d.setBuffer(std::string(64, 'd') + "ww");
    // Here offsets are kept, so X stays at 60. W starts at 64, just behind the last byte of the
    // copied layout, and keeps its text.
    ModStudi::sbCopiaStrutturaRecord(d, a);
    EXPECT_EQ(d.Field("X").Start(), 60);
    EXPECT_EQ(d.buffer().substr(0, 50), std::string(50, 'k'));
    EXPECT_EQ(d.Field("W").Testo(), "ww");
    // The direction is the reverse of the layout copy above: the first argument is the source and
    // the second is written. The source has 10 bytes, so bytes 10 to 49 of the 50-byte key are
    // filled with blanks, and the data from byte 50 on is untouched.
    ModStudi::sbCopiaChiaveRecord(b, a);
    EXPECT_EQ(a.buffer().substr(0, 10), "yyyyyyyyyy");
    EXPECT_EQ(a.buffer().substr(10, 40), std::string(40, ' '));
    EXPECT_EQ(a.buffer().substr(50), std::string(14, 'a'));
    // Field names match whatever their case, and a null record answers false, so callers need no
    // check of their own.
    EXPECT_TRUE(ModStudi::fnEsisteCampo(&a, "x"));
    EXPECT_FALSE(ModStudi::fnEsisteCampo(&a, "NONCE"));
    EXPECT_FALSE(ModStudi::fnEsisteCampo(nullptr, "X"));
}

TEST(ModStudiPuro, TheIncomeTypeOfARecord) {
    Record r;
    r.Fields().Add("STDTIPOREDDITO", TipoTesto, 0, 3, 3, 0);
    struct Caso {
        const char* testo;
        std::int16_t atteso;
    };
    // The leading number counts, so "2x" is 2. Halves go to the even neighbour: "2.5" gives 2 but
    // "3.5" gives 4.
    for (const Caso& c : {Caso{"1", 1}, Caso{"2x", 2}, Caso{"", 0}, Caso{"2.5", 2}, Caso{"3.5", 4}}) {
        r.Field("STDTIPOREDDITO").SetValue(c.testo);
        EXPECT_EQ(ModStudi::fnTipoReddito(&r), c.atteso) << c.testo;
    }
    Record vuoto;
    // -1 means that there is no record or no such field, while a field that is there but blank
    // gives 0.
    EXPECT_EQ(ModStudi::fnTipoReddito(&vuoto), -1);
    EXPECT_EQ(ModStudi::fnTipoReddito(nullptr), -1);
}

TEST(ModStudiPuro, TheTemporaryFolderIsTheUsersAlone) {
    const std::string t = ModStudi::fnCartellaTemp();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), '/');
    struct stat st {};
    // lstat does not follow a symbolic link, so a link in place of the folder fails the directory
    // check. The final slash is cut off because with it the path would be resolved through the
    // link.
    ASSERT_EQ(::lstat(t.substr(0, t.size() - 1).c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // No permission bit may be set for the group or for others.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST_F(ModStudiTest, TheDeclarantsMasterRecordByArchiveType) {
    // The base register: "A", two blanks and the code on index 1.
    ModStudi::sbImpostaArchivioDichiaranti("0");
    // The whole record lands in m_sBufferDichiarante, and its fields are then reached by offset.
    // The key takes 1 + 2 + 16 = 19 characters, so the surname starts at 19.
    ASSERT_TRUE(ModStudi::fnLeggiDichiarante(Cf, "0"));
    EXPECT_EQ(ModStudi::m_sBufferDichiarante.size(), 2048u);
    EXPECT_EQ(ModStudi::m_sBufferDichiarante.substr(19, 7), "FERRARI");
    EXPECT_EQ(ModStudi::m_sBufferDichiarante.substr(280, 25), "giulia.ferrari@esempio.it");
    ASSERT_TRUE(ModStudi::fnLeggiDichiarante(Cf, "QOV"));
    EXPECT_EQ(ModStudi::m_sBufferDichiarante.substr(1, 16), Cf);
    // "740" names no archive here: no read, no message.
    EXPECT_FALSE(ModStudi::fnLeggiDichiarante(Cf, "740"));
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    // This archive exists but the declarant does not, and that case does show a message, unlike
    // the "740" above.
    EXPECT_FALSE(ModStudi::fnLeggiDichiarante("ZZZZZZ99Z99Z999Z", "4"));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Errore in ricerca dichiarante");
}

TEST_F(ModStudiTest, TheReturnModelOfADeclarant) {
    EXPECT_EQ(ModStudi::fnProceduraDichiarante(Cf), "QOV");
    EXPECT_EQ(ModStudi::fnProceduraDichiarante("ZZZZZZ99Z99Z999Z"), "");
    // A company whose subject type is blank is of no model; "E" is a non-commercial body.
    Pds p;
    ASSERT_TRUE(p.Load("rd6dic02"));
    ASSERT_GE(p.ApriArchivio(0), 0);
    auto r = p.Record(0);
    r->Clear();
    r->Field("D6TR").SetValue("A");
    r->Field("D6COFI").SetValue("01234567897");
    ASSERT_EQ(r->Save(1), 0);
    EXPECT_EQ(ModStudi::fnProceduraDichiarante("01234567897"), "");
    // The same record is changed and saved again, so the two answers differ because of the subject
    // type alone.
    r->Field("D6TISO").SetValue("E");
    ASSERT_EQ(r->Save(1), 0);
    EXPECT_EQ(ModStudi::fnProceduraDichiarante("01234567897"), "ENC");
}

TEST_F(ModStudiTest, ApprovalYearsOfTheIsaCodes) {
    EXPECT_EQ(ModStudi::fnAnnoApprovazioneISA("471110", "ag01u", 2022), 2022);
    // The answer is the year in which the code was approved, which can be earlier than the year
    // asked about: 2021 for 2022.
    EXPECT_EQ(ModStudi::fnAnnoApprovazioneISA("452010", "CG40U", 2022), 2021);
    // -1 says that this activity and code do not go together; an empty activity or code gives 0
    // instead, as the next two checks show.
    EXPECT_EQ(ModStudi::fnAnnoApprovazioneISA("471110", "CG40U", 2022), -1);
    EXPECT_EQ(ModStudi::fnAnnoApprovazioneISA("", "AG01U", 2022), 0);
    EXPECT_EQ(ModStudi::fnAnnoApprovazioneISA("471110", "", 2022), 0);
    // Up to 2006 the older table, which this root does not have.
    EXPECT_EQ(ModStudi::fnAnnoApprovazioneISA("47111", "AG01U", 2006), -1);
    // Without a third argument the year comes from this static member, which is set back to 0
    // afterwards.
    ModStudi::m_nAnnoStudi = 2022;
    EXPECT_EQ(ModStudi::fnAnnoApprovazioneISA("471110", "AG01U"), 2022);
    ModStudi::m_nAnnoStudi = 0;
}

TEST_F(ModStudiTest, TheCustomisationYearOfTheOfficeRecord) {
    std::string buffer;
    EXPECT_EQ(ModStudi::fnAnnoPersonalizzazione("4", buffer), rilascio::AnnoImposta);
    EXPECT_EQ(buffer.size(), 128u);
    std::string studio(128, ' ');
    // The planted office record carries 2051 at offset 97, yet the call below answers 0 and not
    // that year.
    stint(2051, studio.data() + 97);
    studio[44] = 'N';
    suite::StatoServizi().recordStudio["740"] = studio;
    // With this text on entry the buffer comes back as it was, whereas the empty one above was
    // filled with the 128 bytes of the record.
    buffer = "NOBUFFERSTUDIO";
    EXPECT_EQ(ModStudi::fnAnnoPersonalizzazione("4", buffer), 0);
    EXPECT_EQ(buffer, "NOBUFFERSTUDIO");
    EXPECT_TRUE(suite::StatoServizi().undiciPollici);
    EXPECT_EQ(ModStudi::fnAnnoPersonalizzazione("9", buffer), 0);
    EXPECT_EQ(ModStudi::fnAnnoPersonalizzazione("0", buffer), 0);  // the base record has no year
    std::string base;
    EXPECT_TRUE(ModStudi::fnLeggiStudioBase(base));
    EXPECT_EQ(base.substr(0, 4), "stud");
}

TEST_F(ModStudiTest, MunicipalitiesCompleteTheirFields) {
    Record r;
    r.Fields().Add("NASCO", TipoTesto, 0, 30, 30, 0);
    r.Fields().Add("NASCC", TipoTesto, 30, 4, 4, 0);
    r.Fields().Add("NASPR", TipoTesto, 34, 2, 2, 0);
    r.Field("NASCC").SetValue("F205");
    // Field names are built from the prefix and a two-letter ending: "NAS" and "CC" make NASCC.
    // The ending names the field to start from, and the other two are completed from it: F205
    // gives MILANO and MI.
    EXPECT_TRUE(ModStudi::fnValidaComune("NAS", r, "CC", true));
    EXPECT_EQ(r.Field("NASCO").Testo(), "MILANO");
    EXPECT_EQ(r.Field("NASPR").Testo(), "MI");
    r.Field("NASCO").SetValue("TORINO");
    EXPECT_TRUE(ModStudi::fnValidaComune("NAS", r, "co", false));
    EXPECT_EQ(r.Field("NASCC").Testo(), "L219");
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    r.Field("NASCO").SetValue("ATLANTIDE");
    // An unknown name also returns true, so the result does not say that the municipality exists.
    // Code and province are emptied; otherwise Turin's L219 would stay beside the new name.
    EXPECT_TRUE(ModStudi::fnValidaComune("NAS", r, "CO", true));
    EXPECT_EQ(r.Field("NASCC").Testo(), "");
    EXPECT_EQ(r.Field("NASPR").Testo(), "");
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Comune inesistente");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ATTENZIONE");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
}

TEST_F(ModStudiTest, TheTaxCodeToUse) {
    std::string cf = Cf;
    EXPECT_EQ(ModStudi::fnCodiceFiscaleCorrente(cf), Cf);
    Pds p;
    std::shared_ptr<Record> r;
    // The helper's fatal assertions end just the helper; this wrapper stops the test too, before r
    // is used without a record.
    ASSERT_NO_FATAL_FAILURE(RecordUnica(p, "01234567890", r));
    r->Field("AUCODFIATT").SetValue("09876543210");
    r->Field("AUFLAGCF").SetValue("X");
    ASSERT_EQ(r->Save(1), 0);
    std::string societa = "01234567890";
    // The substitute code comes padded to sixteen characters: eleven digits and five blanks.
    EXPECT_EQ(ModStudi::fnCodiceFiscaleCorrente(societa), "09876543210     ");
    std::string ignoto = "ZZZZZZ99Z99Z999Z";
    EXPECT_EQ(ModStudi::fnCodiceFiscaleCorrente(ignoto), "");
}

TEST_F(ModStudiTest, TheLayoutValuesGoIntoTheSheetsRecords) {
    auto s = Nuova();
    PannelliIsa& p = s->LST()->Pannelli();
    p.Item("A0").Campi.Item("A0100101").Value = "1.5";
    // With both marks present the point groups thousands and the comma is the decimal mark, giving
    // 1234.5. In "1.5" above the point is the decimal mark, and the field without decimals rounds
    // it to 2.
    p.Item("D0").Campi.Item("D0100201").Value = "1.234,5";
    p.Item("D0").Campi.Item("D0100401").Value = "Ambulante";
    // The third B panel sits at index 2, counted from 0, and its fields begin with B03; GROUPDEF_B
    // is set to 3 below to match.
    p.Item("B0").PannelliMul[2]->Campi.Item("B0300101").Value = "Bologna";
    p.Item("F01").Campi.Item("F0100101").Value = "999";  // "F" panels are not taken
    s->RecordS()->Item("E").Field("GROUPDEF_B").SetValue(3);
    ModStudi::sbCaricaCampiSchedaISA(s->RecordS()->Item("G"), s->RecordS()->Item("E"), p);
    Record& e = s->RecordS()->Item("E");
    EXPECT_DOUBLE_EQ(e.Field("A0100101").Numero(), 2.0);  // an amount without decimals
    EXPECT_DOUBLE_EQ(e.Field("D0100201").Numero(), 1234.5);
    EXPECT_EQ(e.Field("D0100401").Testo(), "Am");  // a text of the choice list, cut to the field
    EXPECT_EQ(e.Field("B0300101").Testo(), "Bologna");
    EXPECT_TRUE(s->RecordS()->Item("EC").Field("F0100101").IsEmpty());
    EXPECT_TRUE(p.Item("A0").Campi.Item("A0100101").Cambiato);
    // A value that is no text of the choice list is emptied.
    p.Item("D0").Campi.Item("D0100401").Value = "Mercato";
    // The value is emptied in the layout and in the record alike, so the "Am" stored by the first
    // load does not stay behind.
    ModStudi::sbCaricaCampoSchedaISA(e, p.Item("D0").Campi.Item("D0100401"));
    EXPECT_EQ(p.Item("D0").Campi.Item("D0100401").Value, "");
    EXPECT_EQ(e.Field("D0100401").Testo(), "");
}

TEST_F(ModStudiTest, TheCompiledSheetAndTheFieldsOfGroupQ) {
    auto s = Nuova();
    PannelloIsa& x0 = s->LST()->Pannelli().Item("X0");
    // A new sheet counts as not compiled, yet STUCODSTUDIO is flagged after the call.
    EXPECT_FALSE(ModStudi::fnSchedaCompilata(&x0, s->RecordS()));
    EXPECT_TRUE(x0.Campi.Item("STUCODSTUDIO").Flag);
    // One amount in record G is enough to turn the answer for panel X0 to true.
    s->RecordS()->Item("G").Field("RICAVISTU1").SetValue(10);
    EXPECT_TRUE(ModStudi::fnSchedaCompilata(&x0, s->RecordS()));
    EXPECT_TRUE(ModStudi::fnSchedaCompilata(&s->LST()->Pannelli().Item("A0"), s->RecordS()));
    EXPECT_FALSE(ModStudi::fnSchedaCompilata(nullptr, s->RecordS()));
    EXPECT_EQ(ModStudi::fnCercaCampoLayout(s.get(), "A0100101"), nullptr);  // the layout has no group Q
    EXPECT_TRUE(ModStudi::fnEsisteInCollezione(s->RecordS(), "ec"));
    EXPECT_FALSE(ModStudi::fnEsisteInCollezione(s->RecordS(), "ZZ"));
    // A null collection or panel answers false instead of failing, so these checks can run before
    // a sheet is loaded.
    EXPECT_FALSE(ModStudi::fnEsisteInCollezione(nullptr, "G"));
}

}  // namespace
}  // namespace provaisa
