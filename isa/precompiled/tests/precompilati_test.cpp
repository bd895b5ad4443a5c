// The precompiled ISA data: reading the Agency's files, the ISAIDF store and the application of a
// precompiled sheet to an ISA sheet.
#include <gtest/gtest.h>

#include <fstream>

#include "base/cp1252.h"
#include "isa/precompiled/precompilati.h"
#include "isa/sheet/collezione.h"
#include "isa/sheet/tests/ambiente_isa.h"

namespace provaisa {
namespace {

namespace fs = std::filesystem;
using isa::cPrecompilatoFile;
using isa::DichiarantePrecompilato;
using isa::SchedaPrecompilata;
using suite::Cp1252ToUtf8;

// With conValore false the value tag is left out altogether, which differs from an empty value:
// the reader keeps the element with Presente false. Name and value are pasted in as they come, so
// text with a markup character must arrive already escaped.
std::string Elemento(const std::string& nome, const std::string& valore, bool conValore = true) {
    return "<Elemento><ns2:Nome>" + nome + "</ns2:Nome>" +
           (conValore ? "<ns2:Valore>" + valore + "</ns2:Valore>" : "") + "</Elemento>";
}

// The income kind becomes part of the sheet's key: code AK00U with the default kind "1" is later
// looked up as "AK00U_1". Used alone the text makes a single-subject file; inside Esito it is one
// subject of several.
std::string Precompilato(const std::string& cf, const std::string& anno, const std::string& isa,
                         const std::string& elementi, const std::string& tipo = "1") {
    return "<ISAPrecompilato><Intestazione><Anno>" + anno + "</Anno></Intestazione>\r\n<Isa><CodiceFiscale>" + cf +
           "</CodiceFiscale><CodiceIsa>" + isa + "</CodiceIsa><TipoReddito>" + tipo +
           "</TipoReddito><Elementi>" + elementi + "</Elementi></Isa></ISAPrecompilato>";
}

// An empty stato drops the state tag instead of writing an empty one, because the reader skips an
// outcome that has none.
std::string Esito(const std::string& stato, const std::string& cf, const std::string& nomi, const std::string& dati) {
    return "<isa:EsitoRichiesta>" + (stato.empty() ? "" : "<isa:Stato>" + stato + "</isa:Stato>") +
           "<isa:CodiceFiscaleRichiesta>" + cf + "</isa:CodiceFiscaleRichiesta><isa:CodiceFiscale>" + cf +
           "</isa:CodiceFiscale>" + nomi + dati + "</isa:EsitoRichiesta>";
}

// The two codes also fix the order that the store tests expect: digits sort before letters, so Y
// comes ahead of X in key order although the summary file lists X first.
constexpr const char* X = "RSSMRA70A01H501U";
constexpr const char* Y = "01234567890";

class Precompilati : public AmbienteIsa {
protected:
    // Binary mode writes the \r\n pairs and the single CP1252 bytes unchanged. The stream is a
    // temporary that closes at the end of its statement, so the file is complete before its path
    // is returned.
    fs::path Scrivi(const std::string& nome, const std::string& testo) {
        const fs::path p = base_ / nome;
        std::ofstream(p, std::ios::binary) << testo;
        return p;
    }
    // A summary file: X twice (the second time with other data), an outcome without a state,
    // and Y; X's elements come in descending order.
    fs::path Riepilogo() {
        const std::string elementiX = Elemento("IDF00201", "2") + Elemento("IDF00101", "150");
        // The heading asks for 3 documents while four outcomes follow, so a DocRichiesti of 3 must
        // come from the tag and not from a count.
        return Scrivi("riepilogo.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<isa:Riepilogo><isa:CodiceFornitura>F123"
                      "</isa:CodiceFornitura><isa:TotaleDocRichiesti>3</isa:TotaleDocRichiesti><isa:TotaleDocForniti>2"
                      "</isa:TotaleDocForniti><isa:TotaleDocScartati>1</isa:TotaleDocScartati></isa:Riepilogo>"
                      "<isa:Esiti>" +
                          Esito("1", X, "<isa:Cognome>ROSSI</isa:Cognome><isa:Nome>MARIO</isa:Nome>",
                                Precompilato(X, "2022", "AK00U", elementiX)) +
                          Esito("1", X, "<isa:Cognome>ALTRO</isa:Cognome>",
                                Precompilato(X, "2022", "AZ99U", Elemento("IDF00101", "9"))) +
                          Esito("", "ZZZZZZ70A01H501U", "<isa:Cognome>SENZA</isa:Cognome>",
                                Precompilato("ZZZZZZ70A01H501U", "2022", "AK00U", Elemento("IDF00101", "1"))) +
                          Esito("2", Y, "<isa:Denominazione>X &amp; C. SNC</isa:Denominazione>",
                                Precompilato(Y, "2022", "AZ99U", Elemento("IDF00101", "1234.56"))) +
                          "</isa:Esiti>");
    }
};

TEST_F(Precompilati, RiepilogoConPiuEsiti) {
    cPrecompilatoFile f;
    ASSERT_TRUE(f.ReadXMLFile(Riepilogo().string()));
    // Four outcomes give two declarants: the second X is dropped whole, its AZ99U sheet included,
    // the one without a state is skipped, and Y is kept although its state is 2.
    ASSERT_EQ(f.DichiarantiIDF.size(), 2u);
    EXPECT_EQ(f.CodiceFornitura, "F123");
    EXPECT_EQ(f.DocRichiesti, 3);
    EXPECT_EQ(f.DocScartati, 1);
    auto x = f.DichiarantiIDF[0];
    EXPECT_EQ(x->codiceFiscale, X);
    EXPECT_EQ(x->Cognome, "ROSSI");  // the first outcome of the tax code is the one kept
    EXPECT_EQ(x->anno, 2022);
    ASSERT_EQ(x->schede.size(), 1u);
    auto s = x->Scheda("AK00U_1");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Campi.size(), 2u);
    // The file has IDF00201 ahead of IDF00101, so this order shows that the elements end up sorted
    // by key.
    EXPECT_EQ(s->Campi[0].Chiave, "IDF00101");
    EXPECT_EQ(s->Campi[1].Chiave, "IDF00201");
    EXPECT_EQ(s->Campi[0].valore, "150");
    auto y = f.DichiarantiIDF[1];
    EXPECT_EQ(y->codiceFiscale, Y);
    EXPECT_EQ(y->Stato, 2);
    EXPECT_EQ(y->Denominazione, "X & C. SNC");  // entities decoded
    EXPECT_EQ(f.Dichiarante("ZZZZZZ70A01H501U"), nullptr);

    // Without a name in the file the subject takes the register's.
    cPrecompilatoFile g;
    g.ReadXMLFile(Scrivi("singolo.xml", Precompilato(Cf, "2022", "AG01U", Elemento("IDF00101", "5"))).string());
    ASSERT_EQ(g.DichiarantiIDF.size(), 1u);
    EXPECT_EQ(g.DichiarantiIDF[0]->codiceFiscale, Cf);
    EXPECT_EQ(g.DichiarantiIDF[0]->Cognome, "FERRARI");
    EXPECT_EQ(g.DichiarantiIDF[0]->Nome, "GIULIA");
}

TEST_F(Precompilati, FileSenzaDatiEElementiParticolari) {
    cPrecompilatoFile f;
    EXPECT_FALSE(f.ReadXMLFile(""));
    // Text with none of the expected tags still reads as true and leaves one declarant with an
    // empty code and no sheets. The return value therefore does not tell whether data was found.
    // The missing file below gives true as well, unlike the empty path above.
    ASSERT_TRUE(f.ReadXMLFile(Scrivi("vuoto.xml", "<qualcosa>nulla</qualcosa>").string()));
    ASSERT_EQ(f.DichiarantiIDF.size(), 1u);
    EXPECT_EQ(f.DichiarantiIDF[0]->codiceFiscale, "");
    EXPECT_TRUE(f.DichiarantiIDF[0]->schede.empty());
    ASSERT_TRUE(f.ReadXMLFile((base_ / "manca.rel").string()));
    EXPECT_EQ(f.DichiarantiIDF.size(), 1u);

    // A name without a value, a value without a name, an unprefixed name, a self-closing name; a
    // sheet whose income kind is not a number; a CP1252 file without declaration.
    const std::string elementi = Elemento("IDF00301", "", false) + "<Elemento><ns2:Valore>4</ns2:Valore></Elemento>" +
                                 "<Elemento><Nome>IDF00401</Nome><ns2:Valore>4</ns2:Valore></Elemento>" +
                                 "<Elemento><ns2:Nome/><ns2:Valore>4</ns2:Valore></Elemento>";
    std::string testo = Precompilato(X, "2022", "AK00U", elementi);
    // This sheet goes in at the end, so the search for "<Isa>" in the next insertion still finds
    // the first block.
    testo.insert(testo.find("</ISAPrecompilato>"),
                 "<Isa><CodiceIsa>AK01U</CodiceIsa><TipoReddito>uno</TipoReddito></Isa>");
    // The byte C8 is È in CP1252, but followed by "<" it is not valid UTF-8. The reader has to
    // notice this without a declaration and still arrive at the UTF-8 text "CAFÈ".
    testo.insert(testo.find("<Isa>"), "<isa:Cognome>CAF\xC8</isa:Cognome>");
    ASSERT_TRUE(f.ReadXMLFile(Scrivi("singolo.rel", testo).string()));
    ASSERT_EQ(f.DichiarantiIDF.size(), 1u);
    auto d = f.DichiarantiIDF[0];
    EXPECT_EQ(d->Cognome, "CAFÈ");
    ASSERT_EQ(d->schede.size(), 1u);
    // One element of four survives. A missing value is accepted and recorded in Presente, while a
    // name that is missing, empty or without the ns2 prefix discards the element.
    ASSERT_EQ(d->schede[0]->Campi.size(), 1u);
    EXPECT_EQ(d->schede[0]->Campi[0].Chiave, "IDF00301");
    EXPECT_FALSE(d->schede[0]->Campi[0].Presente);

    // A heading without a year gives the subject no sheets and year 0.
    ASSERT_TRUE(f.ReadXMLFile(Scrivi("senzaanno.xml", "<ISAPrecompilato><Intestazione></Intestazione><Isa><CodiceFiscale>" +
                                                         std::string(X) + "</CodiceFiscale></Isa></ISAPrecompilato>")
                                  .string()));
    ASSERT_EQ(f.DichiarantiIDF.size(), 1u);
    EXPECT_EQ(f.DichiarantiIDF[0]->anno, 0);
    EXPECT_TRUE(f.DichiarantiIDF[0]->schede.empty());
}

TEST_F(Precompilati, RecordIsaIdf) {
    DichiarantePrecompilato d;
    d.codiceFiscale = X;
    auto s = std::make_shared<SchedaPrecompilata>();
    s->codiceIsa = "AK00U";
    s->tipoReddito = 1;
    s->Aggiungi({"IDF00201", "2", true});
    s->Aggiungi({"IDF00101", "150", true});
    s->Aggiungi({"IDF00301", "", false});
    d.schede.push_back(s);
    auto vuota = std::make_shared<SchedaPrecompilata>();
    vuota->codiceIsa = "AZ99U";
    vuota->tipoReddito = 2;
    d.schede.push_back(vuota);
    const std::string rec = d.SerializeForIsam();
    ASSERT_EQ(rec.size(), 2048u);
    // A sheet is written as code@kind@, then key:1:value| for each stored element, then ~ to close
    // it; one without elements still writes AZ99U@2@~. Here 30 bytes of code and blanks plus 46 of
    // sheets use 76 of the 2048. The marks delimit the parts, which is why a value containing one
    // cannot be stored.
    const std::string atteso = std::string(X) + std::string(14, ' ') + "AK00U@1@IDF00101:1:150|IDF00201:1:2|~AZ99U@2@~";
    EXPECT_EQ(rec.substr(0, atteso.size()), atteso);
    EXPECT_EQ(rec.find_first_not_of(' ', atteso.size()), std::string::npos);

    DichiarantePrecompilato r;
    // The record holds no names, so reading one must leave a name already set in the object as it
    // was.
    r.Cognome = "RESTA";
    r.DeserializeFromIsam(rec);
    EXPECT_EQ(r.codiceFiscale, X);
    EXPECT_EQ(r.Cognome, "RESTA");
    ASSERT_EQ(r.schede.size(), 2u);
    EXPECT_EQ(r.schede[0]->codiceIsa, "AK00U");
    ASSERT_EQ(r.schede[0]->Campi.size(), 2u);  // the element not present is not stored
    EXPECT_EQ(r.schede[0]->Campi[1].valore, "2");
    EXPECT_TRUE(r.schede[1]->Campi.empty());
    EXPECT_EQ(r.SerializeForIsam(), rec);

    // A company's 11-digit code is keyed with 5 blanks.
    DichiarantePrecompilato c;
    c.codiceFiscale = Y;
    EXPECT_EQ(c.SerializeForIsam().substr(0, 16), std::string(Y) + "     ");
}

TEST_F(Precompilati, ArchivioDeiPrecompilatiAcquisiti) {
    cPrecompilatoFile f;
    const fs::path file = Riepilogo();
    ASSERT_TRUE(f.ReadXMLFile(file.string()));
    EXPECT_TRUE(f.UpdateIsamDatabase()) << (f.Rifiutati.empty() ? "" : f.Rifiutati[0]);
    // Importing the same file again must replace the records under their tax codes and count as a
    // success.
    ASSERT_TRUE(f.ReadXMLFile(file.string()));
    EXPECT_TRUE(f.UpdateIsamDatabase());
    auto tutti = isa::RecordIsaIdf();
    ASSERT_EQ(tutti.size(), 2u);  // one record per tax code after two imports
    EXPECT_EQ(tutti[0].first, Y);
    EXPECT_EQ(tutti[1].first, X);

    DichiarantePrecompilato x;
    x.codiceFiscale = X;
    // With NoDeserialize set, the read answers whether the code has a record and leaves the sheets
    // alone; the same call with it cleared fills them.
    x.NoDeserialize = true;
    EXPECT_TRUE(x.ReadIsamDatabase());
    EXPECT_TRUE(x.schede.empty());
    x.NoDeserialize = false;
    ASSERT_TRUE(x.ReadIsamDatabase());
    ASSERT_EQ(x.schede.size(), 1u);
    EXPECT_EQ(x.schede[0]->Campi.size(), 2u);

    // Another year is not stored; a value holding a separator refuses its subject alone, and so
    // does a subject whose record would not fit.
    std::string molti;
    // Two hundred elements of 21 bytes each, such as "IDF10001:1:123456789|", come to 4200 bytes,
    // well over the 2048 of a record.
    for (int i = 100; i < 300; ++i) molti += Elemento("IDF" + std::to_string(i) + "01", "123456789");
    ASSERT_TRUE(f.ReadXMLFile(Scrivi("altri.xml",
                                     "<isa:Riepilogo></isa:Riepilogo>" +
                                         Esito("1", "AAAAAA70A01H501U", "<isa:Cognome>A</isa:Cognome>",
                                               Precompilato("AAAAAA70A01H501U", "2021", "AK00U", Elemento("IDF00101", "1"))) +
                                         Esito("1", "BBBBBB70A01H501U", "<isa:Cognome>B</isa:Cognome>",
                                               Precompilato("BBBBBB70A01H501U", "2022", "AK00U", Elemento("IDF00101", "12@X"))) +
                                         Esito("1", "CCCCCC70A01H501U", "<isa:Cognome>C</isa:Cognome>",
                                               Precompilato("CCCCCC70A01H501U", "2022", "AK00U", molti)) +
                                         Esito("1", "DDDDDD70A01H501U", "<isa:Cognome>D</isa:Cognome>",
                                               Precompilato("DDDDDD70A01H501U", "2022", "AK00U", Elemento("IDF00101", "7"))))
                                  .string()));
    ASSERT_EQ(f.DichiarantiIDF.size(), 4u);
    // False means that some subject was refused, not that nothing was stored: DDDDDD, which
    // follows both refused ones in the file, is in the store afterwards.
    EXPECT_FALSE(f.UpdateIsamDatabase());
    // The 2021 subject is left out without a message, so it is not counted here. The refusals
    // follow the file's order: the separator first, then the length.
    ASSERT_EQ(f.Rifiutati.size(), 2u);
    EXPECT_NE(f.Rifiutati[0].find("IDF00101 contiene un carattere non ammesso"), std::string::npos) << f.Rifiutati[0];
    EXPECT_NE(f.Rifiutati[1].find("2048"), std::string::npos) << f.Rifiutati[1];
    std::set<std::string> codici;
    for (const auto& [cf, rec] : isa::RecordIsaIdf()) codici.insert(cf);
    EXPECT_EQ(codici, (std::set<std::string>{X, Y, "DDDDDD70A01H501U"}));

    EXPECT_TRUE(isa::EliminaIsaIdf(Y));
    // Deleting a code that is no longer there also returns true.
    EXPECT_TRUE(isa::EliminaIsaIdf(Y));
    EXPECT_EQ(isa::RecordIsaIdf().size(), 2u);
}

// The value field's type decides the conversion; "." is the decimal point whatever the locale.
TEST(ElementiPrecompilati, ValoriPerTipoDelCampo) {
    Record e;
    // In each Add the third argument is the offset and the fourth the width, so a field begins
    // where the one before ends: IDF00201 at 12, two bytes wide, puts IDF00300 at 14. Names ending
    // in 00 are an element's one-character mark, those ending in 01 its value.
    e.Fields().Add("IDF00100", 0, 0, 1, 1, 0);
    e.Fields().Add("IDF00101", 0, 1, 10, 10, 0);   // text
    e.Fields().Add("IDF00200", 0, 11, 1, 1, 0);
    e.Fields().Add("IDF00201", 1, 12, 2, 4, 0);    // two-byte integer
    e.Fields().Add("IDF00300", 0, 14, 1, 1, 0);
    e.Fields().Add("IDF00301", 2, 15, 4, 9, 0);    // four-byte integer
    e.Fields().Add("IDF00400", 0, 19, 1, 1, 0);
    e.Fields().Add("IDF00401", 5, 20, 7, 13, 2);   // amount with decimals
    e.Fields().Add("IDF00402", 0, 27, 1, 1, 0);
    e.Fields().Add("IDF00500", 0, 28, 1, 1, 0);
    e.Fields().Add("IDF00501", 5, 29, 7, 13, 2);
    e.Fields().Add("IDF00600", 0, 36, 1, 1, 0);    // no value field
    e.Fields().Add("ALTRO", 0, 37, 3, 3, 0);
    // Old contents, to tell what is cleared from what is left: the 99 sits in a value field and
    // must go, while the other two fields are neither mark nor value and must stay.
    e.Field("IDF00501").SetValue(99.0);
    e.Field("IDF00402").SetValue("Z");
    e.Field("ALTRO").SetValue("ABC");

    SchedaPrecompilata s;
    s.codiceIsa = "AK00U";
    for (const char* k : {"IDF00101", "IDF00201", "IDF00301", "IDF00401", "IDF00601"}) s.Aggiungi({k, "1234.56", true});
    s.Aggiungi({"IDF00501", "non numero", true});
    s.Aggiungi({"IDF00701", "5", true});  // not in the layout
    isa::ApplicaElementi(e, s);

    EXPECT_EQ(e.Field("IDF00101").Testo(), "1234.56");
    EXPECT_EQ(e.Field("IDF00201").Intero(), 1235);  // integers round the decimals away
    EXPECT_EQ(e.Field("IDF00301").Intero(), 1235);
    EXPECT_DOUBLE_EQ(e.Field("IDF00401").Numero(), 1234.56);
    // An empty mark means that the element was supplied, a "1" that it was not.
    for (const char* f : {"IDF00100", "IDF00200", "IDF00300", "IDF00400"}) EXPECT_EQ(e.Field(f).Testo(), "") << f;
    // Not a number: the element stays not supplied; no value field: likewise.
    EXPECT_EQ(e.Field("IDF00500").Testo(), "1");
    // The old 99 is cleared even though the new text cannot be converted, so a stale amount cannot
    // pass for precompiled data.
    EXPECT_TRUE(e.Field("IDF00501").IsEmpty());
    EXPECT_EQ(e.Field("IDF00600").Testo(), "1");
    EXPECT_EQ(e.Field("IDF00402").Testo(), "Z");
    EXPECT_EQ(e.Field("ALTRO").Testo(), "ABC");
}

TEST_F(Precompilati, ImportaInUnaScheda) {
    auto scheda = Nuova("AG01U");
    Record& e = scheda->RecordS()->Item("E");
    for (const char* n : {"IDF00101", "IDF00201"}) e.Field(n).SetValue(77.0);
    e.Field("IDF00102").SetValue("X");
    e.Field("IDF00103").SetValue("Y");
    // The sheet is set as calculated and NEEDCALCOLO blanked first, so the "1" found later must
    // come from the import.
    scheda->SchedaCalcolata(true);
    scheda->RecordS()->Item("G").Field("NEEDCALCOLO").SetValue(" ");

    SchedaPrecompilata residuale;
    residuale.codiceIsa = "AZ99U";
    residuale.Aggiungi({"IDF00101", "1234.56", true});
    // AZ99U differs from the sheet's own AG01U, and that gives tpResiduale; the same code gives
    // tpSpecifico below.
    EXPECT_TRUE(residuale.Importa(*scheda));
    EXPECT_EQ(scheda->TipoPrecompilato(), cSchedaISA::tpResiduale);
    EXPECT_EQ(e.Field("IDF00100").Testo(), "");
    EXPECT_EQ(e.Field("IDF00101").Intero(), 1235);  // the sheet's amount field has no decimals
    EXPECT_EQ(e.Field("IDF00200").Testo(), "1");
    EXPECT_TRUE(e.Field("IDF00201").IsEmpty());
    EXPECT_EQ(e.Field("IDF00102").Testo(), "X");
    EXPECT_EQ(e.Field("IDF00103").Testo(), "Y");
    EXPECT_EQ(scheda->RecordS()->Item("G").Field("NEEDCALCOLO").Testo(), "1");

    SchedaPrecompilata propria;
    propria.codiceIsa = "AG01U";
    propria.Aggiungi({"IDF00201", "3", true});
    propria.Importa(*scheda);
    EXPECT_EQ(scheda->TipoPrecompilato(), cSchedaISA::tpSpecifico);
    // A second import replaces the first instead of adding to it: the 1235 just written is emptied
    // because this data has no IDF00101.
    EXPECT_TRUE(e.Field("IDF00101").IsEmpty());
    EXPECT_EQ(e.Field("IDF00201").Intero(), 3);
}

// Named, decimal and hexadecimal entities are decoded, so 200 becomes È and hexadecimal E8 becomes
// è. An unknown name, a bare & and the code zero stay in the text as they are.
TEST(ElementiPrecompilati, EntitaDecodificate) {
    EXPECT_EQ(isa::DecodificaEntita("X &amp; C. &lt;&gt;&quot;&apos; &#200;&#xE8; &foo; & &#0;"),
              "X & C. <>\"' Èè &foo; & &#0;");
}

}  // namespace
}  // namespace provaisa
