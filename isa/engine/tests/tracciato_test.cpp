// The engine record file: lines and keys, the header, files, field export and import.
#include "ambiente_motore.h"
#include "isa/engine/tracciato.h"

namespace {

using provaisa::AmbienteMotore;

// Writes and reads the engine's fixed-width lines and checks them position by position. A built
// line has 1898 characters: a header of 108, then elements of 26 (8 for the code, 18 for the
// value), and an "A" at the end. Writing goes from RecordG through newRecord and Esporta to
// Serialize, reading from LeggiTracciato to Importa. Both sides work on a current line kept by the
// Tracciato, so the order of the calls decides where a value is written or looked for. Offsets in
// the tests count from 0, while TrcPos and the layout's columns count from 1.
constexpr size_t Riga = 1898;

// Pads first and cuts after, so that code and value fill their 8 and 18 characters whatever their
// length; a shorter element would shift all those behind it off the grid.
std::string Elemento(const std::string& codice, const std::string& valore) {
    return (codice + std::string(8, ' ')).substr(0, 8) + (valore + std::string(18, ' ')).substr(0, 18);
}

// The elements must fit in the 1789 characters between the header and the closing "A", which is
// written last.
std::string RigaCon(char tipo, const std::string& elementi) {
    std::string r(Riga, ' ');
    r[0] = tipo;
    r.replace(108, elementi.size(), elementi);
    r[Riga - 1] = 'A';
    return r;
}

class TracciatoProva : public AmbienteMotore {
protected:
    // A one-field record of the given type, and a layout field that exports it.
    struct Campo {
        Record r;
        CampoIsa c;
    };
    // The length and decimals given here go to the record's field alone. A test that needs
    // Lunghezza, Interi or Decimali in the layout sets them on k.c itself. Without a code the
    // field's name serves as code too.
    static void Prepara(Campo& k, const char* nome, int tipo, int lunghezza, int decimali, const char* dato,
                        const char* tipoValore, const char* codice = nullptr) {
        k.r.Fields().Add(nome, tipo, 0, lunghezza, tipo == TipoImporto ? 13 : lunghezza, decimali);
        k.c.Macro = nome;
        k.c.Codice = codice ? codice : nome;
        k.c.TipoDato = dato;
        k.c.Tipo = tipoValore;
        k.c.Esportabile = true;
        k.c.Importabile = true;
    }
};

TEST_F(TracciatoProva, ChiaviDelleRigheLette) {
    const std::string file = (base_ / "letto.trc").string();
    // Opened as binary so that the line ends reach the file exactly as written here, on any
    // platform.
    std::ofstream(file, std::ios::binary) << "P riga\r\nQ uno\r\n\r\nQ due\r\nR note\r\n0 testa\r\n9 coda\r\nS esito\r\n";
    Tracciato t;
    t.LeggiTracciato(file);
    std::vector<std::string> chiavi;
    for (const auto& r : t) chiavi.push_back(r->sKey);
    // P and S lines share one counter, hence S1 and S2; Q lines have their own, and the R line
    // becomes X1. The lines of type 0 and 9 get fixed names, and the empty line is skipped without
    // using up a number.
    EXPECT_EQ(chiavi, (std::vector<std::string>{"S1", "Q1", "Q2", "X1", "Testa", "Coda", "S2"}));
    // Lines are kept as read, without the "A" of the lines the library builds.
    EXPECT_EQ(t.Item("Q2").Riga, "Q due");
    // Items can also be taken by position, counted from 1 in the order of the file.
    EXPECT_EQ(t.Item(1).Tiporecord, "P");

    // Two head lines: the second key is taken.
    std::ofstream(file, std::ios::binary) << "0 a\r\n0 b\r\n";
    // Testa is a fixed key without a counter, so a second line of type 0 collides, where a second
    // Q line would just become Q2.
    try {
        t.LeggiTracciato(file);
        FAIL();
    } catch (const Errore& e) {
        EXPECT_EQ(e.Numero(), 457);
    }
}

TEST_F(TracciatoProva, TestataDalRecordGenerale) {
    auto s = Nuova();
    Record& g = s->RecordS()->Item("G");
    g.Field("STUCODFISC").SetValue(provaisa::Cf);
    g.Field("STDCOGNOME").SetValue("FERRARI CON UN COGNOME DAVVERO MOLTO LUNGO");
    g.Field("STDNOME").SetValue("GIULIA");
    // A wrong year on purpose: building the header must put 2023 both in the line and back into
    // the general record, as checked further down.
    g.Field("STDANNOMODELLO").SetValue(1999);
    Tracciato t;
    // The general record is handed over before the first newRecord, because the header of each new
    // line is filled from it.
    t.RecordG(&g);
    t.newRecord("P");
    t.newRecord("Q");
    const std::string& p = t.Item("S1").Riga;
    ASSERT_EQ(p.size(), Riga);
    EXPECT_EQ(p.substr(0, 1), "P");
    EXPECT_EQ(p.substr(1, 16), provaisa::Cf);
    EXPECT_EQ(p.substr(17, 8), "00000001");
    EXPECT_EQ(p.substr(25, 48), std::string(48, ' '));
    EXPECT_EQ(p.substr(89, 6), "471110");
    EXPECT_EQ(p.substr(95, 4), "2023");
    EXPECT_EQ(p.substr(99, 2), "01");
    EXPECT_EQ(p.substr(101, 2), "02");
    EXPECT_EQ(p.substr(103, 5), "AG01U");
    // The surname is cut at 30 characters, which ends exactly after DAVVERO, so that the first
    // name still begins at 138.
    EXPECT_EQ(p.substr(108, 30), std::string("FERRARI CON UN COGNOME DAVVER"  "O"));
    EXPECT_EQ(p.substr(138, 30), "GIULIA" + std::string(24, ' '));
    // From 228 to 1896 the line is blank: 228 + 1669 = 1897, the offset of the closing "A".
    EXPECT_EQ(p.substr(228, 1669), std::string(1669, ' '));
    EXPECT_EQ(p.back(), 'A');
    EXPECT_EQ(g.Field("STDANNOMODELLO").Intero(), 2023);
    const std::string& q = t.Item("Q1").Riga;
    EXPECT_EQ(q.substr(0, 1), "Q");
    // A Q line has no names at 108: that is where its elements begin.
    EXPECT_EQ(q.substr(108, 120), std::string(120, ' '));
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(TracciatoProva, SerializeAccodaAlFile) {
    auto s = Nuova();
    const std::string file = (base_ / "accoda.trc").string();
    std::ofstream(file, std::ios::binary) << "esistente\r\n";
    Tracciato t;
    t.RecordG(&s->RecordS()->Item("G"));
    t.newRecord("P");
    t.Serialize(file);
    const std::string testo = provaisa::LeggiFile(file);
    EXPECT_EQ(testo.substr(0, 11), "esistente\r\n");
    // The 11 bytes already there, one line of 1898 and its two-character line end: the file is
    // extended, not replaced.
    EXPECT_EQ(testo.size(), 11 + Riga + 2);
    EXPECT_EQ(testo.substr(testo.size() - 3), "A\r\n");
}

TEST_F(TracciatoProva, IlSessantanovesimoElementoApreUnaNuovaRigaQ) {
    auto s = Nuova();
    // The limit of 68 elements and the layout of the lines are the same with and without the
    // telematic setting.
    for (bool telematico : {false, true}) {
        Tracciato t;
        t.IsTelematico(telematico);
        t.RecordG(&s->RecordS()->Item("G"));
        t.newRecord("P");
        t.newRecord("Q");
        Campo k;
        Prepara(k, "A0100101", TipoImporto, 7, 0, "N", "VALC18");
        k.c.Lunghezza = 7;
        // Interi, not Lunghezza, decides the width of the number: 5 is written as 11 digits with
        // zeros in front, right-aligned in the 18 characters of the value.
        k.c.Interi = 11;
        k.r.Field("A0100101").SetValue(5);
        for (int i = 0; i < 68; ++i) t.Esporta(k.c, k.r);
        // The 68th element fills Q1 and opens Q2 with its own header and nothing else.
        ASSERT_EQ(t.Count(), 3) << telematico;
        // 109 + 26 x 68 = 1877. Another element would end at 1902, past the closing "A" at 1898,
        // so the new line is opened as soon as the 68th is written, without waiting for the next.
        EXPECT_EQ(t.Item("Q1").TrcPos, 109 + 26 * 68);
        EXPECT_EQ(t.Item("Q2").Riga.substr(108, 1789), std::string(1789, ' '));
        // The new line is already the current one, so the 69th element lands in its first place.
        t.Esporta(k.c, k.r);
        EXPECT_EQ(t.Item("Q2").Riga.substr(108, 26), Elemento("A0100101", "       00000000005"));
    }
}

TEST_F(TracciatoProva, ElementiCheNonSiScrivono) {
    auto s = Nuova();
    Tracciato t;
    t.RecordG(&s->RecordS()->Item("G"));
    t.newRecord("Q");
    Campo cb, testoZero, nu2d2, nu4;
    Prepara(cb, "B0100301", TipoTesto, 1, 0, "A", "CB");
    // A box set to "0" counts as not ticked and is left out, as is the zero of the NU2 field
    // below.
    cb.r.Field("B0100301").SetValue("0");
    Prepara(testoZero, "B0100401", TipoTesto, 5, 0, "N", "NU2");
    testoZero.r.Field("B0100401").SetValue("0");
    Prepara(nu2d2, "B0100501", TipoImporto, 7, 2, "N", "NU2D2");
    nu2d2.c.Lunghezza = 7;
    nu2d2.c.Interi = 2;
    nu2d2.c.Decimali = 2;
    Prepara(nu4, "B0100601", TipoTesto, 5, 0, "A", "NU4");
    nu4.r.Field("B0100601").SetValue("12345");
    t.Esporta(cb.c, cb.r);
    t.Esporta(testoZero.c, testoZero.r);
    t.Esporta(nu2d2.c, nu2d2.r);  // empty: nothing written, the length already 5
    // 109 is the first position after the header, counted from 1: none of the three exports has
    // written anything, and none has complained.
    EXPECT_EQ(t.CurrentRecord()->TrcPos, 109);
    EXPECT_TRUE(messaggi_->Testi().empty());
    // An NU4 value of five digits is refused with a message and does not overrun.
    t.Esporta(nu4.c, nu4.r);
    EXPECT_EQ(t.CurrentRecord()->TrcPos, 109);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    // The message names the field, so the user can find the value that was refused.
    EXPECT_NE(messaggi_->Testi()[0].find("B0100601"), std::string::npos);
    nu2d2.r.Field("B0100501").SetValue(3.25);
    t.Esporta(nu2d2.c, nu2d2.r);
    // The export replaces the 7 set above with the real width: 2 integer digits, the comma and 2
    // decimals. A second export leaves it at 5, and 3.25 is written as "03,25".
    EXPECT_EQ(nu2d2.c.Lunghezza, 5);
    EXPECT_EQ(t.CurrentRecord()->Riga.substr(108, 26), Elemento("B0100501", std::string(13, ' ') + "03,25"));
}

TEST_F(TracciatoProva, CampiIdfPerColonna) {
    auto s = Nuova();
    Tracciato t;
    t.RecordG(&s->RecordS()->Item("G"));
    t.newRecord("Q");
    Campo c0, c2, c3;
    Prepara(c0, "IDF00100", TipoTesto, 1, 0, "A", "CB");
    Prepara(c2, "IDF00102", TipoTesto, 1, 0, "A", "CB");
    Prepara(c3, "IDF00103", TipoImporto, 7, 0, "N", "VALC18");
    c3.c.Lunghezza = 7;
    c3.c.Interi = 11;
    c0.r.Field("IDF00100").SetValue("1");
    c2.r.Field("IDF00102").SetValue("X");
    c3.r.Field("IDF00103").SetValue(5);
    // The elements follow one another in the order of the calls: no place is kept for the column
    // IDF00101, which is not exported.
    t.Esporta(c0.c, c0.r);
    t.Esporta(c2.c, c2.r);
    t.Esporta(c3.c, c3.r);
    // A ticked box is written as a right-aligned "1", whether the field holds "1" or "X".
    const std::string uno = std::string(17, ' ') + "1";
    EXPECT_EQ(t.CurrentRecord()->Riga.substr(108, 78), Elemento("IDF00100", uno) + Elemento("IDF00102", uno) +
                                                            Elemento("IDF00103", "       00000000005"));
}

TEST_F(TracciatoProva, ImportaPerCodiceEPerColonna) {
    const std::string file = (base_ / "esito.calc").string();
    // "IIISAAFF" appears inside a value of Q1 (off the grid) before its place on the grid of Q2.
    const std::string q1 = Elemento("ZZZ00001", "XIIISAAFF");
    const std::string q2 = Elemento("IIISAAFF", " 8,50000000000000") + Elemento("IAI00101", " 12,5000000000000") +
                           Elemento("IAI00201", "");
    std::string p = RigaCon('P', "");
    // Offset 199 is column 200 counted from 1, the one the fixed field further down asks for.
    p.replace(199, 8, "00001250");
    // The line built from q2 is written first and so becomes Q1: the search for IIISAAFF meets the
    // place on the grid before the text inside the other line's value.
    std::ofstream(file, std::ios::binary) << p << "\r\n" << RigaCon('Q', q2) << "\r\n" << RigaCon('Q', q1) << "\r\n";
    Tracciato t;
    t.LeggiTracciato(file);
    Campo punteggio, importo, intero, fisso, assente;
    Prepara(punteggio, "IIISAAFF", TipoTesto, 18, 0, "N", "NUC18");
    punteggio.c.Decimali = 2;
    t.Importa(punteggio.c, punteggio.r);
    // A text field takes the value as it stands, without the leading blank; the layout's two
    // decimals do not shorten it.
    EXPECT_EQ(punteggio.r.Field("IIISAAFF").Testo(), "8,50000000000000");
    Prepara(importo, "IAI00101", TipoImporto, 7, 0, "N", "VALC18");
    t.Importa(importo.c, importo.r);
    // The field has no decimals, so 12.5 becomes 12. The same element read into a field with two
    // decimals gives 12.50: the record's field decides the precision, not the layout.
    EXPECT_EQ(importo.r.Field("IAI00101").Testo(), "12");
    Record conDecimali;
    conDecimali.Fields().Add("IAI00101", TipoImporto, 0, 7, 13, 2);
    t.Importa(importo.c, conDecimali);
    EXPECT_EQ(conDecimali.Field("IAI00101").Testo(), "12.50");
    // A fixed column of the current line, with implied decimals.
    Record amm;
    amm.Fields().Add("IMPFISSO", TipoImporto, 0, 7, 13, 2);
    CampoIsa fc;
    fc.Macro = "IMPFISSO";
    fc.Codice = "200";
    fc.TipoDato = "N";
    fc.Lunghezza = 8;
    // A fixed column is read from the current line, and the imports before this one have moved it
    // to a Q line, so the P line is selected again.
    t.SelectRecord("S1");
    t.Importa(fc, amm);
    // The digits 00001250 carry no comma; with the field's two decimals they stand for 1250 / 100
    // = 12.5.
    EXPECT_DOUBLE_EQ(amm.Field("IMPFISSO").Numero(), 12.5);
    // A blank value leaves an integer field as it was; a code no line holds leaves no line current.
    Prepara(intero, "IAI00201", TipoIntero, 2, 0, "N", "NU2");
    intero.r.Field("IAI00201").SetValue(9);
    t.Importa(intero.c, intero.r);
    EXPECT_EQ(intero.r.Field("IAI00201").Intero(), 9);
    Prepara(assente, "IZZ00999", TipoTesto, 18, 0, "A", "VALC18");
    t.Importa(assente.c, assente.r);
    EXPECT_EQ(t.CurrentRecord(), nullptr);
    EXPECT_EQ(assente.r.Field("IZZ00999").Testo(), "");
}

TEST_F(TracciatoProva, IlCodiceFuoriGrigliaNonSiImporta) {
    const std::string file = (base_ / "fuori.calc").string();
    const std::string q1 = Elemento("ZZZ00001", "XIIISAAFF");
    const std::string q2 = Elemento("IIISAAFF", " 8,50000000000000");
    // Here the line with the code inside a value does come first, the reverse of the order in the
    // test above.
    std::ofstream(file, std::ios::binary) << RigaCon('Q', q1) << "\r\n" << RigaCon('Q', q2) << "\r\n";
    Tracciato t;
    t.LeggiTracciato(file);
    Record r;
    r.Fields().Add("IIISAAFF", TipoTesto, 0, 18, 18, 0);
    CampoIsa c;
    c.Macro = c.Codice = "IIISAAFF";
    c.TipoDato = "N";
    c.Decimali = 2;
    t.Importa(c, r);
    // The first line holding the text wins, and there it is off the grid: nothing is taken.
    EXPECT_EQ(r.Field("IIISAAFF").Testo(), "");
    // The search does not go on to Q2, where the code is on the grid, and the line where it
    // stopped stays current. In Q1 the text begins 9 characters into the first element, not at a
    // multiple of 26.
    EXPECT_EQ(t.CurrentRecord()->sKey, "Q1");
}

}  // namespace
