// The sheet print to PDF: the service's refusals, the document (cover, data page, header,
// certification, notes), the body from the layout, the number patterns, and the PDF join.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <qpdf/QPDFObjectHandle.hh>

#include "isa/offline/coffline.h"
#include "isa/print/pdfservices.h"
#include "isa/registrazione.h"
#include "isa/print/tests/ambiente_stampa.h"
#include "isa/print/tests/testo_pdf.h"
#include "isa/testo.h"

namespace provaisa {
namespace {

namespace fs = std::filesystem;

constexpr const char* CfStampa = "RSSMRA80A01H501U";

// Fixture of the print tests; the environment's SetUp and TearDown reset the PDF service, the
// clock and the installed printer around each test.
class Stampa : public AmbienteStampa {
protected:
    // The master record is written before the sheet is made, under the same tax code, so that the
    // print can find the name "ROSSI MARIO".
    std::unique_ptr<cSchedaISA> Scheda() {
        Anagrafica(CfStampa, "ROSSI", "MARIO");
        return Nuova("AG01U", 2, "471110", CfStampa);
    }
};

TEST_F(Stampa, AnteprimaNelTemporaneoConNote) {
    // The fixed clock makes the preview's name predictable: 5 March 2023, 14:07:09 gives
    // "20230305140709.PDF". TearDown frees the clock again.
    suite::FissaOrologio(suite::DataOra{2023, 3, 5, 14, 7, 9});
    auto s = Scheda();
    s->RecordS()->Item("N").Field("STUXNOTE").SetValue("Nota di prova per il cliente");
    const std::string p = s->PrintScheda("AutoAnteprimaIsa", true);
    EXPECT_EQ(p, ModStudi::fnCartellaTemp() + "20230305140709.PDF");
    ASSERT_TRUE(fs::is_regular_file(p));
    const auto t = Stampati();
    // These texts come from the printer's own register, while the second list below is read back
    // from the file, so a text that is recorded but lost in the PDF is noticed too.
    for (const char* atteso : {"DATI ANAGRAFICI", "DATI GENERALI", "ASSEVERAZIONE DEI DATI CONTABILI ED EXTRACONTABILI",
                               "N O T E", "Nota di prova per il cliente", "Pagina: 1", "Modello AG01U anno 2023",
                               "ROSSI MARIO"})
        EXPECT_TRUE(Contiene(t, atteso)) << atteso;
    EXPECT_GE(Pagine(p), 2);
    // What a reader of the file finds in it.
    const auto letto = TestoPdf(p);
    for (const char* atteso : {"DATI ANAGRAFICI", "ASSEVERAZIONE DEI DATI CONTABILI ED EXTRACONTABILI", "N O T E",
                               "Nota di prova per il cliente", "Codice Attività: "})
        EXPECT_TRUE(Contiene(letto, atteso)) << atteso << " " << ::testing::PrintToString(letto);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
    EXPECT_FALSE(kelpdfsrv32::Stato().sessioneAperta);
    // Without StampaNote the print ends with the certification block.
    s->PrintScheda(p, false);
    EXPECT_FALSE(Contiene(Stampati(), "N O T E"));
    EXPECT_EQ(Stampati().back().substr(0, 5), "_____");
}

// Every text of the print stands clear of the others in the printer's own font, and a value
// stands on its caption's line.
TEST_F(Stampa, TestiSenzaSovrapposizioniEValoriSullaRigaDellaDidascalia) {
    auto s = Scheda();
    s->RecordS()->Item("EC").Field("F0100101").SetValue(50000);
    ASSERT_FALSE(s->PrintScheda((base_ / "righe.pdf").string(), true).empty());
    const auto& reg = Printer().Registro();
    // Sets the printer's font to that of the entry before measuring, because TextWidth answers for
    // the current font and the register holds texts of several sizes.
    auto larghezza = [](const VoceStampata& v) {
        Printer().FontSize(v.punti);
        Printer().FontBold(v.grassetto);
        return Printer().TextWidth(v.testo);
    };
    std::vector<std::string> sovrapposti;
    for (size_t i = 0; i < reg.size(); ++i)
        for (size_t j = i + 1; j < reg.size(); ++j) {
            const VoceStampata &a = reg[i], &b = reg[j];
            // Only texts of the same page can collide, and blank ones cover nothing.
            if (a.pagina != b.pagina || isa::Pulito(a.testo).empty() || isa::Pulito(b.testo).empty()) continue;
            // The boxes of the two texts, less a little of the line's leading.
            const double ax = std::max(a.x, b.x), bx = std::min(a.x + larghezza(a), b.x + larghezza(b));
            // Heights are taken as 16 units a point where a point has 20 twips: a 10 point text
            // counts as 160 high, not 200, so closely set lines do not count as overlapping.
            const double ay = std::max(a.y, b.y), by = std::min(a.y + a.punti * 16, b.y + b.punti * 16);
            // Two boxes overlap only if they share more than 20 twips, one point, in both
            // directions; a common edge or a rounding difference passes.
            if (bx - ax > 20 && by - ay > 20)
                sovrapposti.push_back(a.testo + " / " + b.testo + " (pagina " + std::to_string(a.pagina) + ")");
        }
    EXPECT_EQ(sovrapposti, std::vector<std::string>{});
    const VoceStampata* didascalia = nullptr;
    const VoceStampata* valore = nullptr;
    // There is no break, so the last matching entry wins. The value 50000 is looked for as
    // printed, with the dot between thousands.
    for (const auto& v : reg) {
        if (v.testo == "Ricavi di cui al comma 1 dell'art. 85") didascalia = &v;
        if (v.testo == "50.000") valore = &v;
    }
    ASSERT_NE(didascalia, nullptr);
    ASSERT_NE(valore, nullptr);
    EXPECT_EQ(valore->pagina, didascalia->pagina);
    EXPECT_DOUBLE_EQ(valore->y, didascalia->y);
}

TEST_F(Stampa, CodiceFiscaleCorrenteDellAnagrafica) {
    // The sheet is built here rather than with Scheda(), whose master record carries no current
    // code. The record is stored under CfStampa, but the print has to show the other code.
    Anagrafica(CfStampa, "ROSSI", "MARIO", "", "VRDLGU70B02F205X");
    auto s = Nuova("AG01U", 2, "471110", CfStampa);
    const std::string p = s->PrintScheda((base_ / "x.pdf").string(), true);
    ASSERT_FALSE(p.empty());
    const auto t = Stampati();
    EXPECT_TRUE(Contiene(t, "VRDLGU70B02F205X"));  // the cover
    // The header's cells: one character each, 300 twips apart from x 6030 + 300.
    std::string celle;
    // The filter on page, height and single characters picks out the header's cells, and joining
    // them in print order gives the code back.
    for (const auto& v : Printer().Registro())
        if (v.pagina == 2 && v.y == 850 && v.testo.size() == 1) celle += v.testo;
    EXPECT_EQ(celle, "VRDLGU70B02F205X");
}

TEST_F(Stampa, ServizioRifiutato) {
    auto s = Scheda();
    const fs::path pdf = base_ / "rifiuto.PDF";
    // First refusal: the session does not open. The print returns an empty path and shows a
    // critical message.
    kelpdfsrv32::Stato().rifiutaApertura = true;
    EXPECT_EQ(s->PrintScheda(pdf.string(), true), "");
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Impossibile inizializzare il processo di conversione in PDF.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ATTENZIONE!!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Critico);
    EXPECT_FALSE(fs::exists(pdf));

    // The reset takes back the first refusal and the count of closes. The second refusal then
    // comes one step later, with the session already open.
    kelpdfsrv32::AzzeraStato();
    kelpdfsrv32::Stato().rifiutaImpostazione = true;
    // Without this the first message would still be at index 0, where the checks below look.
    messaggi_->Pulisci();
    EXPECT_EQ(s->PrintScheda(pdf.string(), true), "");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Impossibile creare il documento PDF."});
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(kelpdfsrv32::Stato().sessioneAperta);
    // The session opened before the refusal must be closed by the print itself, and just once.
    EXPECT_EQ(kelpdfsrv32::Stato().chiusure, 1);
}

TEST_F(Stampa, SessioniTolleranti) {
    // Close with none open, open while open: both accepted.
    kelpdfsrv32::KelSrvCloseSession();
    EXPECT_EQ(kelpdfsrv32::KelSrvOpenSession(), 1);
    EXPECT_EQ(kelpdfsrv32::KelSrvOpenSession(), 1);
    // The service writes its reason into this buffer; filled with zeros, its first byte tells
    // whether anything was written.
    std::string percorso = (base_ / "a.pdf").string(), msg(256, '\0');
    ASSERT_EQ(kelpdfsrv32::KelSrvSetPdfPrinting(percorso, 0, msg), 1);
    Printer().Print("x");
    kelpdfsrv32::KelSrvCloseSession();  // a document not ended is dropped
    EXPECT_FALSE(fs::exists(percorso));
    // Without a session, or for a folder that is not there, no file is set up.
    EXPECT_EQ(kelpdfsrv32::KelSrvSetPdfPrinting(percorso, 0, msg), 0);
    EXPECT_EQ(kelpdfsrv32::KelSrvOpenSession(), 1);
    std::string altrove = (base_ / "manca" / "a.pdf").string();
    EXPECT_EQ(kelpdfsrv32::KelSrvSetPdfPrinting(altrove, 0, msg), 0);
    EXPECT_NE(msg[0], '\0');
    // After a refused setup there is no document to print on, although the session is open, and
    // the printer throws.
    EXPECT_THROW(Printer().Print("x"), Errore);
    kelpdfsrv32::KelSrvCloseSession();
}

TEST_F(Stampa, LaRegistrazioneInstallaStampaUnioneEOffline) {
    RegistraClassi_KelRedISA23Lib();
    // dynamic_cast on the address gives null for another type, so each line checks which
    // implementation the registration installed.
    EXPECT_NE(dynamic_cast<StampanteSchedaPdf*>(&StampanteSchedaCorrente()), nullptr);
    EXPECT_NE(dynamic_cast<UnionePdfQpdf*>(&UnionePdfCorrente()), nullptr);
    EXPECT_NE(dynamic_cast<ScambioOfflineScheda*>(&isa::ScambioOfflineCorrente()), nullptr);
    // The join and the exchange are installed globally and the environment's TearDown does not
    // remove them, so the test does; the sheet printer is removed there.
    InstallaUnionePdf(nullptr);
    isa::InstallaScambioOffline(nullptr);
}

TEST_F(Stampa, UnErroreAMetaNonLasciaFileESessioni) {
    auto s = Scheda();
    // Only the copy that SetUp placed in the test's program folder is removed. The missing picture
    // makes the print fail after it has begun.
    fs::remove(programma_ / "laser" / "st_stu" / "img22" / "LogoISA.jpg");
    const fs::path pdf = base_ / "rotto.PDF";
    // Unlike a refusal of the service, which gives an empty path, this error reaches the caller as
    // an exception. The file, the session and the open document must be gone all the same.
    EXPECT_THROW(s->PrintScheda(pdf.string(), true), Errore);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(kelpdfsrv32::Stato().sessioneAperta);
    EXPECT_FALSE(Printer().DocumentoAperto());
}

TEST_F(Stampa, UnitaCompilateEImporti) {
    auto s = Scheda();
    Record& e = s->RecordS()->Item("E");
    // Amounts go into units 2 and 3 while unit 1 stays empty. The count is therefore 2, the number
    // of filled units and not the highest one, and the print has no heading for unit 1.
    e.Field("B0200201").SetValue(120);
    e.Field("B0300201").SetValue(80);
    ASSERT_EQ(s->UnitaCompilate("B0"), 2);
    ASSERT_FALSE(s->PrintScheda((base_ / "unita.pdf").string(), true).empty());
    const auto t = Stampati();
    EXPECT_TRUE(Contiene(t, "B00  - NUMERO COMPLESSIVO UNITA' COMPILATE: [ 02 ]"));
    EXPECT_FALSE(Contiene(t, "[UNITA' 1]"));
    EXPECT_TRUE(Contiene(t, "[UNITA' 2]"));
    EXPECT_TRUE(Contiene(t, "[UNITA' 3]"));
    EXPECT_TRUE(Contiene(t, "120"));
    // Panels "N" (notes in the window) and "X" are not printed.
    EXPECT_FALSE(Contiene(t, "Dati generali della scheda"));
}

TEST_F(Stampa, CampiDelCorpo) {
    // One field at a time on an open document, from a record of its own.
    std::string percorso = (base_ / "campi.pdf").string(), msg(256, '\0');
    ASSERT_EQ(kelpdfsrv32::KelSrvOpenSession(), 1);
    ASSERT_EQ(kelpdfsrv32::KelSrvSetPdfPrinting(percorso, 0, msg), 1);
    Record r;
    // The fields lie end to end: in each line the second number is the previous line's second plus
    // its third, as 7 + 20 = 27 and 27 + 6 = 33. A field added here has to continue that run.
    r.Fields().Add("IMPORTO", 5, 0, 7, 13, 2);
    r.Fields().Add("TESTO", 0, 7, 20, 20, 0);
    r.Fields().Add("F01002CC", 0, 27, 6, 6, 0);
    r.Fields().Add("F0100203", 0, 33, 20, 20, 0);
    r.Fields().Add("IMPPR", 5, 53, 7, 13, 2);
    struct Caso {
        const char* tipo;
        const char* macro;
        int decimali;
        const char* valore;  // "" leaves the field empty
        const char* atteso;  // "" nothing printed
    };
    // The decimals do not act alike for all types: "VAL11" prints 1234.5 as "1.234,50" even with
    // 0, while "NU11" with 0 prints -1234 as "-1.234". An empty field mostly prints nothing, but
    // "IMPPR" leaves "()" and "CBN" leaves its brackets.
    const Caso casi[] = {
        {"NU11", "IMPORTO", 2, "0.5", "0,50"},
        // A zero amount counts as an empty field in the record layer: nothing, not ",00".
        {"NU11", "IMPORTO", 2, "0", ""},
        {"NU11", "IMPORTO", 0, "0", ""},
        {"VAL11", "IMPORTO", 0, "1234.5", "1.234,50"},
        {"NU11", "IMPORTO", 0, "-1234", "-1.234"},
        {"NU11", "IMPPR", 0, "", "()"},
        {"VALC18", "TESTO", 0, "1234.5", "1.234,5"},
        {"NUC18", "TESTO", 0, "1234", "1.234"},
        {"NUC18", "TESTO", 0, "", ""},
        {"CB", "TESTO", 0, "1", "X"},
        {"CB", "TESTO", 0, "2", ""},
        {"CBN", "TESTO", 0, "", "[    ]"},
        {"CBN", "TESTO", 0, "3", "[3]"},
        {"NU4", "TESTO", 0, "0", ""},
        {"CAT", "F0100203", 0, "Vendita", "[471110] - Vendita"},
    };
    // The "CAT" case prints this code in brackets before its own text, so it has to be set before
    // the loop.
    r.Field("F01002CC").SetValue("471110");
    cIsaPrinter p;
    Printer().PSet(0, 0, StampantePdf::RGB(255, 255, 255));  // the document begins: its texts from here
    for (const auto& c : casi) {
        CampoIsa f;
        f.Tipo = c.tipo;
        f.Macro = c.macro;
        f.Decimali = c.decimali;
        f.TipoDato = "N";
        f.Left = 450;
        f.Width = 150;
        // The record is shared by the cases, and each one overwrites the field it prints.
        r.Field(c.macro).SetValue(std::string(c.valore));
        // The register grows through the whole loop; what lies beyond this size belongs to the
        // current case. The pieces are joined because one field may print several texts.
        const size_t prima = Printer().Registro().size();
        p.StampaCampo(f, &r);
        const auto& reg = Printer().Registro();
        std::string stampato;
        for (size_t i = prima; i < reg.size(); ++i) stampato += reg[i].testo;
        EXPECT_EQ(stampato, c.atteso) << c.tipo << " " << c.macro << " " << c.valore;
    }
    // The document is ended before the session closes, since a close drops a document that is
    // still open.
    Printer().EndDoc();
    kelpdfsrv32::KelSrvCloseSession();
}

TEST(FormatoStampaTest, Modelli) {
    struct Caso {
        double valore;
        const char* modello;
        const char* atteso;
    };
    // Patterns are written with a comma for thousands and a dot for decimals; the result has them
    // the other way round. "#" prints no zero, so 0.5 with "##,##.00" gives ",50" and 0 with
    // "##,##" gives nothing, while a "0" forces the digit. Halves round away from zero, -2.5 to
    // "-3", and the decimal comma stays even with no digits after it, as in "1.234,".
    const Caso casi[] = {
        {0.5, "##,##.00", ",50"},    {0, "##,##", ""},           {1234567.891, "##,##.00", "1.234.567,89"},
        {2.345, "##,##.00", "2,35"}, {-2.5, "##,##", "-3"},       {1234.5, "##,#0.#", "1.234,5"},
        {1234, "##,#0.####", "1.234,"}, {0.25, "##,#0.##", "0,25"}, {12, "##,##.000", "12,000"},
    };
    for (const auto& c : casi) EXPECT_EQ(FormatoStampa(c.valore, c.modello), c.atteso) << c.valore << " " << c.modello;
}

// ---- the join ------------------------------------------------------------------------------------

class Unione : public AmbienteStampa {
protected:
    // A PDF of one page of the given width in points.
    static void Pdf(const fs::path& f, double larghezza) {
        QPdfWriter w(QString::fromStdString(f.string()));
        w.setPageSize(QPageSize(QSizeF(larghezza, 400), QPageSize::Point));
        // Declared after the writer, the painter is destroyed first and so finishes the page while
        // the writer still exists.
        QPainter p(&w);
        p.drawText(10, 10, "x");
    }
    // Gives the page widths in page order. As each test page has a width of its own, the list
    // shows which source every page came from.
    static std::vector<int> Larghezze(const std::string& pdf) {
        QPDF q;
        q.processFile(pdf.c_str());
        std::vector<int> l;
        for (auto& pg : QPDFPageDocumentHelper(q).getAllPages()) {
            auto box = pg.getObjectHandle().getKey("/MediaBox");
            // Item 2 of the box is its right edge, which is the width when the left edge is 0.
            // Adding 0.5 before the cut rounds to the nearest point, so 199.8 gives 200.
            l.push_back(static_cast<int>(box.getArrayItem(2).getNumericValue() + 0.5));
        }
        return l;
    }
};

TEST_F(Unione, CartellaInOrdineNumerico) {
    const fs::path cartella = base_ / "TMPPRINT";
    fs::create_directories(cartella);
    // The widths encode the expected order: sorted as plain text, "10" would come before "2" and
    // the result would read 200, 400, 300.
    Pdf(cartella / "ISA_X_1.Pdf", 200);
    Pdf(cartella / "ISA_X_2.Pdf", 300);
    Pdf(cartella / "ISA_X_10.Pdf", 400);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the join looks at the folder.
    std::ofstream(cartella / "note.txt") << "x";
    const fs::path prima = fs::current_path();
    const fs::path uscita = base_ / "ISA_X.Pdf";
    PDFServices().Join(cartella.string(), uscita.string());
    EXPECT_EQ(fs::current_path(), prima);
    EXPECT_EQ(Larghezze(uscita.string()), (std::vector<int>{200, 300, 400}));
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(Unione, FallimentiDetti) {
    const fs::path uscita = base_ / "out.pdf";
    PDFServices().Join((base_ / "manca").string(), uscita.string());
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // message and leaves the cause after it open.
    EXPECT_EQ(messaggi_->Testi()[0].rfind("Errore: KelRedISA23Lib.PDFServices.Join(" + uscita.string() + ")", 0), 0u);
    // A folder without PDF files: nothing made, nothing said.
    messaggi_->Pulisci();
    const fs::path vuota = base_ / "vuota";
    fs::create_directories(vuota);
    std::ofstream(vuota / "a.txt") << "x";
    PDFServices().Join(vuota.string(), uscita.string());
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_FALSE(fs::exists(uscita));
    // A file that is not a PDF: the failure is shown and no output is left.
    std::ofstream(vuota / "finto.PDF") << "non un pdf";
    // The upper case ending passes the name filter, so the failure comes from reading the content.
    PDFServices().Join(vuota.string(), uscita.string());
    EXPECT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_FALSE(fs::exists(uscita));
}

TEST_F(Unione, StampaDelDichiaranteInUnPdf) {
    InstallaUnionePdf(std::make_shared<UnionePdfQpdf>());
    auto s = Nuova("AG01U", 2, "471110");
    ASSERT_TRUE(s->Save());
    auto t = Nuova("CG40U", 3, "471110");
    ASSERT_TRUE(t->Save());
    cIsaDichiarante d;
    d.Procedura(4);
    d.CodiceFiscale(Cf);
    ASSERT_EQ(d.Schede().size(), 2u);
    const std::string pdf = d.StampaSchede();
    // Taken out before the checks on the result, because a failed ASSERT leaves the test at once.
    InstallaUnionePdf(nullptr);
    ASSERT_FALSE(pdf.empty());
    // Each sheet has at least its cover and its data page.
    EXPECT_GE(Pagine(pdf), 4);
    // StampaSchede chose this path itself, so the test deletes the file.
    fs::remove(pdf);
}

}  // namespace
}  // namespace provaisa
