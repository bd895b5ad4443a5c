// The result page: checks, sections, placeholders, colours, and XML that is refused.
#include "ambiente_motore.h"
#include "isa/engine/xmltransform.h"
#include "isa/percorsi.h"

namespace {

namespace fs = std::filesystem;
using provaisa::AmbienteMotore;

// Turns a result XML and the P line of a calculation file into the result page and its style
// sheet, and reads the written files back as text. SetUp lays down a set of inputs that works;
// each test changes one of them and calls Trasforma, which runs a new cXMLTransform and keeps its
// error codes, texts and final status. Failures are reported by a false result together with the
// OnError event. The checks on the files come before the page is built, and the style sheet comes
// from the program's resource folder, where some tests add their own.
class Pagina : public AmbienteMotore {
protected:
    // The base class runs first, because it sets base_, from which both folders are derived.
    void SetUp() override {
        AmbienteMotore::SetUp();
        // The folders end in a slash because file names are simply appended to them, here and in
        // the helpers.
        dati_ = (base_ / "dati").string() + "/";
        lavoro_ = (base_ / "lavoro").string() + "/";
        fs::create_directories(dati_);
        Xml(XmlBase);
        RigaP("", "ROSSI", "MARIO", "471110", "AG01U");
        s_ = Nuova();
    }
    static constexpr const char* XmlBase =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><EsitoIsa versione=\"03.01.05\"><Riepilogo punteggio=\"8,50\"/>"
        "<Iva aliquotaMedia=\"22,00\"/></EsitoIsa>";
    // The file is rewritten whole at each call, so a test replaces the document of SetUp and does
    // not add to it.
    void Xml(const std::string& testo) { std::ofstream(dati_ + "esito.xml", std::ios::binary) << testo; }
    // The surname goes at 108, the first name at 138 and the company's name at 168, the places the
    // page takes them from. Each value overwrites as many blanks as it is long, so the line keeps
    // its 1898 characters; a value longer than its place would run into the next one.
    void RigaP(const std::string& ragione, const std::string& cognome, const std::string& nome, const std::string& att,
               const std::string& isa) {
        std::string p(1898, ' ');
        p[0] = 'P';
        p.replace(1, 16, provaisa::Cf);
        p.replace(89, 6, att);
        p.replace(101, 2, "02");
        p.replace(103, 5, isa);
        p.replace(108, cognome.size(), cognome);
        p.replace(138, nome.size(), nome);
        p.replace(168, ragione.size(), ragione);
        // Six characters from 1891 end just before the last position of the line, where this
        // helper leaves a blank.
        p.replace(1891, 6, "030105");
        std::ofstream(dati_ + "esito.calc", std::ios::binary) << p << "\r\n";
    }
    // Runs a transformation; the codes of its errors in `errori`.
    bool Trasforma(const std::string& xml = "esito.xml") {
        cXMLTransform t;
        t.DataFolder = dati_;
        t.WorkFolder = lavoro_;
        t.XMLFile = xml;
        t.XSLTFile = xsl_;
        t.HTMLFile = "Calcolo.html";
        // The handler appends and never clears, so a test that runs several transformations
        // empties both lists in between or the old errors are counted again.
        t.OnError.Collega([this](cXMLTransform::enXMLTransformError c, std::string& m) {
            errori_.push_back(c);
            testi_.push_back(m);
        });
        const bool esito = t.Transform(*s_);
        // The status is read after the run because the object ends with this method.
        stato_ = t.Stato();
        return esito;
    }
    std::string Html() { return provaisa::LeggiFile(lavoro_ + "Calcolo.html"); }

    std::string dati_, lavoro_, xsl_ = "IsaCalc.xsl";
    std::unique_ptr<cSchedaISA> s_;
    std::vector<int> errori_;
    std::vector<std::string> testi_;
    cXMLTransform::eTransformStatus stato_ = cXMLTransform::tsInitial;
};

TEST_F(Pagina, SezioniEIntestazione) {
    ASSERT_TRUE(Trasforma()) << (testi_.empty() ? "" : testi_[0]);
    // A successful run ends in the initial status: the error statuses stay for failures, and
    // success is told by the return value.
    EXPECT_EQ(stato_, cXMLTransform::tsInitial);
    const std::string h = Html();
    EXPECT_NE(h.find("ROSSI MARIO"), std::string::npos);
    EXPECT_NE(h.find("Versione software: 03.01.05"), std::string::npos);
    EXPECT_NE(h.find("<div id=\"RIEPILOGO\""), std::string::npos);
    EXPECT_NE(h.find("openQuadro(event, \"IVA\")"), std::string::npos);
    EXPECT_NE(h.find("(F28)"), std::string::npos);
    // Placeholders begin with "@"; finding one in the page would mean that its value was never put
    // in.
    EXPECT_EQ(h.find("@CAMPOIVA"), std::string::npos);
    EXPECT_EQ(h.find("@VALCONSIGLIATO"), std::string::npos);
    EXPECT_NE(h.find("0,00"), std::string::npos);  // the suggested revenue of a sheet not calculated
    // Only the first tab is the default one.
    const size_t primo = h.find("id='defaultOpen'");
    // Checked with ASSERT, because the search that follows starts from this position.
    ASSERT_NE(primo, std::string::npos);
    EXPECT_EQ(h.find("id='defaultOpen'", primo + 1), std::string::npos);
    // The print and balloon styles come from the library's resource folder.
    EXPECT_NE(h.find("<link href='" + isa::Barre(programma_.string()) + "/wstu/2022/Calcolo/IsaPrn.css'"),
              std::string::npos);
    // The ISA code's sector "G".
    EXPECT_NE(provaisa::LeggiFile(lavoro_ + "IsaScr.css").find("rgba(212, 211, 231,1)"), std::string::npos);
}

// The economic statement shows each element by its row and caption in the sheet's layout and
// its value as an amount; what the layout does not know keeps its code and its text.
TEST_F(Pagina, ProspettoEconomicoConDescrizioniEImporti) {
    // The first code is known to the sheet's layout and the second is not, so one document covers
    // both cases.
    Xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?><EsitoIsa versione=\"03.01.05\"><ProspettoEconomico>"
        "<Voce codice=\"F0100101\" valore=\"00000050000\"/><Voce codice=\"Z9999999\" valore=\"abc\"/>"
        "</ProspettoEconomico></EsitoIsa>");
    ASSERT_TRUE(Trasforma()) << (testi_.empty() ? "" : testi_[0]);
    const std::string h = Html();
    EXPECT_NE(h.find("<td>F01 Ricavi di cui al comma 1 dell'art. 85</td><td class=\"importo\">50.000</td>"),
              std::string::npos) << h;
    EXPECT_NE(h.find("<td>Z9999999</td><td class=\"importo\">abc</td>"), std::string::npos);
    // The zero-filled number must not appear anywhere: 00000050000 is shown as 50.000, with a dot
    // for the thousands.
    EXPECT_EQ(h.find("00000050000"), std::string::npos);
}

TEST_F(Pagina, NomeDellaSocietaEColoriPerSettore) {
    // A company's name, when there is one, takes the place of surname and first name and is shown
    // in capitals.
    RigaP("alfa servizi srl", "ROSSI", "MARIOMARIOMARIOMARIOMARIO", "691201", "AK02U");
    ASSERT_TRUE(Trasforma());
    EXPECT_NE(Html().find("ALFA SERVIZI SRL"), std::string::npos);
    // The second letter of the ISA code chooses the colours: K here, against G for the default
    // AG01U.
    EXPECT_NE(provaisa::LeggiFile(lavoro_ + "IsaScr.css").find("rgba(145, 39, 143,1)"), std::string::npos);
    RigaP("", "ROSSI", "MARIOMARIOMARIOMARIOMARIO", "691201", "AX02U");
    ASSERT_TRUE(Trasforma());
    EXPECT_NE(Html().find("ROSSI MARIOMARIOMARIOM<"), std::string::npos);  // 16 characters of the first name
    // No colours belong to the letter X, so the placeholder is left in the style sheet; the page
    // is produced all the same.
    EXPECT_NE(provaisa::LeggiFile(lavoro_ + "IsaScr.css").find("@DARKCOLOR"), std::string::npos);
}

TEST_F(Pagina, SezioneMancante) {
    // A style sheet of our own whose output lacks the IVA section.
    const fs::path risorse = programma_ / "WSTU" / "2022" / "Calcolo";
    std::ofstream(risorse / "Prova.xsl")
        << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           "<xsl:output method=\"html\"/><xsl:template match=\"/\"><div id=\"RIEPILOGO\">r</div><div id=\"END\"></div>"
           "<div id=\"MOB\">m</div><div id=\"END\"></div></xsl:template></xsl:stylesheet>";
    xsl_ = "Prova.xsl";
    // A section absent from the output is no error: its button disappears from the page together
    // with the placeholder, while the sections that are there keep theirs.
    ASSERT_TRUE(Trasforma());
    const std::string h = Html();
    EXPECT_EQ(h.find("@BTNIVA"), std::string::npos);
    EXPECT_EQ(h.find("openQuadro(event, \"IVA\")"), std::string::npos);
    EXPECT_NE(h.find("openQuadro(event, \"MOB\")"), std::string::npos);
    EXPECT_NE(h.find("<div id=\"MOB\">m</div>"), std::string::npos);
}

TEST_F(Pagina, ControlliPrimaDellaPagina) {
    struct Caso {
        const char* xml;
        const char* testoXml;
        int codice;
        const char* testo;
        cXMLTransform::eTransformStatus stato;
    };
    // A null text creates no file, while an empty text creates an empty one, which is how
    // "manca.xml" and "vuoto.xml" differ. The missing file alone leaves the initial status; the
    // other three set the initialization error.
    const Caso casi[] = {
        {"", nullptr, 1, "Percorso file non specificato", cXMLTransform::tsInitializationError},
        {"vuoto.xml", "", 2, "Percorso non valido", cXMLTransform::tsInitializationError},
        {"manca.xml", nullptr, 0, "Impossibile trovare il file", cXMLTransform::tsInitial},
        {"rotto.xml", "<EsitoIsa>", 6, "Errore durante il caricamento del file rotto.xml",
         cXMLTransform::tsInitializationError},
    };
    for (const auto& c : casi) {
        errori_.clear();
        testi_.clear();
        // The files are written to the data folder before the run, under the same name that is
        // then passed to it.
        if (c.testoXml) std::ofstream(dati_ + c.xml, std::ios::binary) << c.testoXml;
        EXPECT_FALSE(Trasforma(c.xml)) << c.xml;
        // One error for each run: the checks stop at the first that fails, so an empty name is not
        // reported as a missing file as well.
        ASSERT_EQ(errori_.size(), 1u) << c.xml;
        EXPECT_EQ(errori_[0], c.codice) << c.xml;
        EXPECT_EQ(testi_[0], c.testo) << c.xml;
        EXPECT_EQ(stato_, c.stato) << c.xml;
    }
    errori_.clear();
    xsl_ = "";
    EXPECT_FALSE(Trasforma());
    // With the XML in order, the empty name of the style sheet is what fails, and it has its own
    // code, 3.
    EXPECT_EQ(errori_, std::vector<int>{3});
}

// A document with a DTD is not read: no entity of it is ever expanded, no file it names is read.
TEST_F(Pagina, DocumentoConDtdRifiutato) {
    // The file really exists and holds a known word, so an expanded entity would show up in the
    // page and not just fail to load.
    std::ofstream(base_ / "segreto.txt") << "SEGRETO";
    Xml("<?xml version=\"1.0\"?><!DOCTYPE EsitoIsa [<!ENTITY s SYSTEM \"file://" + (base_ / "segreto.txt").string() +
        "\">]><EsitoIsa versione=\"&s;\"><Riepilogo punteggio=\"&s;\"/></EsitoIsa>");
    EXPECT_FALSE(Trasforma());
    // The refusal has the same code as a document that is not well formed.
    EXPECT_EQ(errori_, std::vector<int>{6});
    EXPECT_EQ(Html().find("SEGRETO"), std::string::npos);
}

// The style sheet runs without writing files.
TEST_F(Pagina, IlFoglioDiStileNonScriveFile) {
    const fs::path risorse = programma_ / "WSTU" / "2022" / "Calcolo";
    const fs::path bersaglio = base_ / "scritto.txt";
    std::ofstream(risorse / "Scrive.xsl")
        << "<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           "<xsl:template match=\"/\"><xsl:document href=\"" << bersaglio.string()
        << "\">x</xsl:document><div id=\"RIEPILOGO\">r</div><div id=\"END\"></div></xsl:template></xsl:stylesheet>";
    xsl_ = "Scrive.xsl";
    // The attempt to write makes the whole transformation fail; the instruction is not merely
    // skipped with the rest of the page kept.
    EXPECT_FALSE(Trasforma());
    EXPECT_FALSE(fs::exists(bersaglio));
    ASSERT_EQ(testi_.size(), 1u);
    // The text passed to OnError carries the processor's own reason, so the failure is known to
    // come from the refused write and not from a mistake in the style sheet.
    EXPECT_NE(testi_[0].find("write"), std::string::npos) << testi_[0];
}

}  // namespace
