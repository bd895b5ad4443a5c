/*
 * Draws one sheet as a PDF through the shared Printer() object, while a local guard ends the
 * session on each way out. PrintScheda fills the header texts held in the members, draws the cover
 * and data page, then walks the layout panels and closes with certification and notes. The drawing
 * methods share m_RigaCorrente, the current row, which they advance and NuovaPagina resets.
 * StampaCampo derives each row from the Top distance to m_CampoPrecedente, then draws by kind,
 * handing captions to RegolaDidascalia and remaining kinds to RegolaImporto. StampaPannello
 * therefore needs m_Scheda and m_P set and m_CampoPrecedente cleared before a new panel.
 */
#include "isa/print/cisaprinter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "base/cp1252.h"
#include "base/errore.h"
#include "isa/sheet/schedaisa.h"
#include "isa/window/modstudi.h"
#include "isa/window/quadro_upre_vc.h"
#include "ui/kelpdfsrv32.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace {

// The declarant's master record (1-based columns as the register lays them out).
constexpr size_t LunghezzaAnagrafica = 2048;
// Surname and name are adjacent: columns 20 to 59, then 60 to 84. Colonne takes these 1-based
// values as they are, so they must not be converted to offsets here.
constexpr size_t ColCognome = 20, LunCognome = 40;                // surname or company name
constexpr size_t ColNome = 60, LunNome = 25;                      // first name
constexpr size_t ColCodiceCorrente = 1264, LunCodiceCorrente = 16;  // current tax code
constexpr size_t ColMarcaCodice = 1280;                          // "X": the tax code was replaced

// Where a new page starts and when a page is full.
constexpr float RigaInizioPagina = 2500;
// Compared with the row already reached, before a panel, a wrapped line or the notes start.
constexpr float LimitePagina = 12000;
// Compared with the estimated row of the next RECT instead, so it can lie below LimitePagina.
constexpr float LimiteBlocco = 13500;
// Lower than the others because the certification block is drawn without a further check: its
// signature lines stand 2300 below its heading (300 + 800 + 600 + 600).
constexpr float LimiteAsseverazione = 11500;
// A field's value stands on its caption's line: the caption is drawn 15 twips above the row's
// line, and so is the value (set lower, it read as belonging to the row below).
constexpr float ScartoValore = -15;
// The room between a title's rule and the first row under it.
constexpr float SpazioSottoTitolo = 60;

const std::uint32_t Nero = StampantePdf::RGB(0, 0, 0);
const std::uint32_t Blu = StampantePdf::RGB(0, 0, 255);
const std::uint32_t Bianco = StampantePdf::RGB(255, 255, 255);
const std::uint32_t Grigio = StampantePdf::RGB(200, 200, 200);
const std::uint32_t GrigioChiaro = StampantePdf::RGB(240, 240, 240);

std::string Cp(std::string_view utf8) { return suite::Utf8ToCp1252(utf8); }

// Strips blanks alone, not tabs or line breaks; a text of nothing but blanks becomes empty.
std::string Taglia(std::string s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A start column past the end of the record gives an empty text rather than the exception substr
// would throw.
std::string Colonne(const std::string& r, size_t da, size_t n) { return da - 1 < r.size() ? r.substr(da - 1, n) : ""; }

bool IniziaCon(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool FinisceCon(std::string_view s, std::string_view p) { return s.size() >= p.size() && s.substr(s.size() - p.size()) == p; }

// The search resumes after the inserted text, so a replacement is not scanned again. The searched
// text must not be empty, or the loop would match forever.
void Sostituisci(std::string& s, std::string_view da, std::string_view a) {
    for (size_t p = s.find(da); p != std::string::npos; p = s.find(da, p + a.size())) s.replace(p, da.size(), a);
}

// CR LF counts as one break, a lone CR or LF as one each. There is at least one row, even for an
// empty text, and a break at the end adds an empty last row.
std::vector<std::string> Righe(const std::string& s) {
    std::vector<std::string> r(1);
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            r.emplace_back();
        } else {
            r.back() += s[i];
        }
    }
    return r;
}

// The number of a text with "," as decimal point and "." between thousands.
double NumeroItaliano(std::string s) {
    // The thousands dots must go before the comma becomes a dot: "1.234,5" turns into "1234,5" and
    // then "1234.5". In the other order the decimal point would be deleted too.
    Sostituisci(s, ".", "");
    Sostituisci(s, ",", ".");
    return std::strtod(s.c_str(), nullptr);
}

std::string DueCifre(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// Ends the document and closes the session on every way out of a print: a print that did not
// reach its end drops its document, so no half-written file is left at the path.
class SessionePdf {
public:
    ~SessionePdf() {
        // A refused session leaves this false, so there is neither a document to drop nor a
        // session to close.
        if (!aperta) return;
        // The document is dropped while the session is still open. This also runs when the file
        // was refused, since aperta is set by then and concluso is not.
        if (!concluso) Printer().KillDoc();
        kelpdfsrv32::KelSrvCloseSession();
    }
    bool aperta = false;
    bool concluso = false;
};

}  // namespace

std::string FormatoStampa(double valore, const std::string& modello) {
    // The pattern splits at its first ".": "##,##.00" gives "##,##" for the whole part and "00"
    // for the decimals. Without a "." no decimal comma is written.
    const auto punto = modello.find('.');
    const std::string intero = modello.substr(0, punto);
    const std::string decimali = punto == std::string::npos ? "" : modello.substr(punto + 1);
    const bool gruppi = intero.find(',') != std::string::npos;
    const bool cifraIntera = intero.find('0') != std::string::npos;
    int fisse = 0, facoltative = 0;
    // Characters other than "0" and "#" add nothing to either count.
    for (char c : decimali) (c == '0' ? fisse : facoltative) += c == '0' || c == '#';
    const int n = fisse + facoltative;
    // Whole units of the last shown decimal, halves away from zero (the small lift absorbs the
    // binary error of values such as 0.145).
    const long double scala = std::pow(10.0L, n);
    // The work is done on the absolute value in whole units, so rounding is the same on both sides
    // of zero. For 1234.5 and two decimals the units are 123450, split below into 1234 and 50.
    const long double assoluto = std::fabs(static_cast<long double>(valore)) * scala;
    const unsigned long long unita = static_cast<unsigned long long>(std::floor(assoluto + 0.5L + 1e-9L));
    const unsigned long long parteIntera = unita / static_cast<unsigned long long>(scala);
    std::string frazione;
    if (n > 0) {
        frazione = std::to_string(unita % static_cast<unsigned long long>(scala));
        // Leading zeros lost in the conversion are put back: 1.05 leaves 5 units, which must read
        // "05". Zeros at the end are then dropped down to the number of fixed decimals.
        frazione.insert(0, static_cast<size_t>(n) - frazione.size(), '0');
        while (static_cast<int>(frazione.size()) > fisse && frazione.back() == '0') frazione.pop_back();
    }
    std::string testoIntero;
    // A whole part of zero disappears unless the pattern has a "0" there: 0.5 gives ",50" with
    // "##,##.00" but "0,5" with "##,#0.##".
    if (parteIntera > 0 || cifraIntera) {
        testoIntero = std::to_string(parteIntera);
        // Working from the right keeps the remaining positions valid: "1234567" becomes
        // "1234.567", then "1.234.567".
        if (gruppi)
            for (int i = static_cast<int>(testoIntero.size()) - 3; i > 0; i -= 3) testoIntero.insert(i, ".");
    }
    // The sign depends on the rounded units, so -0.001 shown with two decimals carries no minus.
    std::string r = (valore < 0 && unita > 0 ? "-" : "") + testoIntero;
    // The comma stays even when no decimals are left: 12 with "##,#0.##" gives "12,". Callers that
    // use optional decimals have to strip it, as StampaCampo does.
    if (punto != std::string::npos) r += "," + frazione;
    return r;
}

// ---- the sheet's printer ---------------------------------------------------------------------

bool StampanteSchedaPdf::PrintScheda(cSchedaISA& scheda, const std::string& PDFOutputFileName, bool StampaNote) {
    cIsaPrinter p;
    p.PrintScheda(scheda, PDFOutputFileName, StampaNote);
    std::error_code ec;
    // The print returns nothing, even when the session or file was refused, so the result is
    // whether a regular file stands at the path. The error_code overload turns a failed lookup
    // into false instead of an exception; errors raised while drawing still pass through.
    return std::filesystem::is_regular_file(PDFOutputFileName, ec);
}

// ---- drawing helpers -------------------------------------------------------------------------

void cIsaPrinter::Carattere(double punti, bool grassetto) {
    m_P->FontSize(punti);
    m_P->FontBold(grassetto);
}

// The cursor is moved by plotting a white point. The left offset is added here, so code that
// aligns text to page coordinates subtracts it first. The text colour is put back because Print
// draws with it.
void cIsaPrinter::PosizionaCursore(float x, float y) {
    const std::uint32_t colore = m_P->ForeColor();
    m_P->ForeColor(Bianco);
    m_P->PSet(x + m_OffsetSinistro, y, Bianco);
    m_P->ForeColor(colore);
}

void cIsaPrinter::Testo(float x, float y, const std::string& testo) {
    PosizionaCursore(x, y);
    m_P->Print(testo);
}

// The result excludes the left offset, so it can be passed straight on as the x of another Testo
// call. Call it before changing the font.
float cIsaPrinter::Dopo(float x, const std::string& testo) const {
    // A blank's width apart, in the font the text was drawn with.
    return static_cast<float>(x + m_P->TextWidth(testo) + m_P->TextWidth(" "));
}

// The caption is measured while bold is still set, and the value starts 100 after it: a caption at
// 100 that is 1500 wide puts the value at 1700. The font size is the caller's; regular blue text
// stays set afterwards.
void cIsaPrinter::StampaEtichettaValore(float x, float y, const std::string& etichetta, const std::string& valore) {
    m_P->FontBold(true);
    m_P->ForeColor(Nero);
    Testo(x, y, etichetta);
    const double w = m_P->TextWidth(etichetta);
    m_P->FontBold(false);
    m_P->ForeColor(Blu);
    Testo(static_cast<float>(x + w + 100), y, valore);
}

// The previous field is kept across the break, so the next field's distance is still counted from
// it, now starting at the first row of the new page.
void cIsaPrinter::NuovaPagina() {
    m_P->NewPage();
    StampaIntestazionePagina();
    m_RigaCorrente = RigaInizioPagina;
}

void cIsaPrinter::StampaTestoACapo(const std::string& testo, float y, float x) {
    // A y of 0 means "go on at the current row"; another value becomes the current row. Afterwards
    // m_RigaCorrente stands on the last line of the text, not below it.
    if (y != 0 && y != m_RigaCorrente) m_RigaCorrente = y;
    const double limite = m_P->ScaleWidth() - 2000 - x;
    std::string riga;
    size_t inizio = 0;
    for (size_t b = testo.find(' ', inizio + 1); b != std::string::npos && inizio < testo.size();
         b = testo.find(' ', inizio + 1)) {
        const std::string parola = testo.substr(inizio, b - inizio);
        // The pending line is drawn without the word that would overflow, and that word opens the
        // next line, 200 lower. The page check comes before drawing, so the line itself moves to
        // the new page.
        if (m_P->TextWidth(riga + parola) > limite) {
            if (m_RigaCorrente > LimitePagina) NuovaPagina();
            Testo(x, m_RigaCorrente, Taglia(riga));
            riga.clear();
            m_RigaCorrente += 200;
        }
        riga += parola;
        // The next word starts at the blank itself, which keeps words separated in riga; Taglia
        // removes that blank when it opens a line.
        inizio = b;
    }
    if (inizio < testo.size()) riga += testo.substr(inizio);
    if (!Taglia(riga).empty()) Testo(x, m_RigaCorrente, Taglia(riga));
}

// ---- the document ----------------------------------------------------------------------------

void cIsaPrinter::PrintScheda(cSchedaISA& schedaisa, const std::string& PDFOutputFileName, bool StampaNote) {
    // 1. the service
    m_OffsetSinistro = 400;
    // Declared before the session is opened, so the early returns below and an exception from any
    // drawing step pass through its destructor.
    SessionePdf sessione;
    if (kelpdfsrv32::KelSrvOpenSession() == 0) {
        suite::MostraMessaggio("Impossibile inizializzare il processo di conversione in PDF.", suite::Pulsanti::OK,
                               suite::Icona::Critico, "ATTENZIONE!!!");
        return;
    }
    sessione.aperta = true;
    // 2. the file
    std::string percorso = PDFOutputFileName;
    std::string messaggio(256, '\0');
    if (kelpdfsrv32::KelSrvSetPdfPrinting(percorso, 0, messaggio) == 0) {
        suite::MostraMessaggio("Impossibile creare il documento PDF.", suite::Pulsanti::OK, suite::Icona::Esclamazione,
                               "ATTENZIONE!!!");
        return;
    }
    m_Scheda = &schedaisa;
    m_P = &Printer();
    // 3. the print state
    Record& g = schedaisa.RecordS()->Item("G");
    const std::string anno = g.Field("STUANNO").Testo();
    const std::shared_ptr<ChildApp> app = ModStudi::m_oChildApp ? ModStudi::m_oChildApp : std::make_shared<ChildApp>();
    // The picture folder depends on the last two digits of the sheet's year: 2022 selects
    // "laser/st_stu/img22/". A year text shorter than two characters is used whole.
    m_CartellaImmagini = app->PathProgramma() + "laser/st_stu/img" + (anno.size() >= 2 ? anno.substr(anno.size() - 2) : anno) + "/";
    m_CodiceFiscale = g.Field("STUCODFISC").Testo();
    std::string anagrafica(LunghezzaAnagrafica, ' ');
    // The register is searched with the field's raw value, while the header shows its text form.
    const std::string grezzo = g.Field("STUCODFISC").RawValue();
    m_Nominativo.clear();
    // On a result of 0 the name stays empty and the tax code stays the one on the sheet.
    if (fnLeggiUnicaxKeyW32(-1, grezzo.c_str(), nullptr, nullptr, anagrafica.data(), 1, anagrafica.size()) != 0) {
        m_Nominativo = Taglia(Colonne(anagrafica, ColCognome, LunCognome)) + " " + Taglia(Colonne(anagrafica, ColNome, LunNome));
        // Replaces the printed code alone; the certification still looks up its data with the
        // sheet's own tax code.
        if (Colonne(anagrafica, ColMarcaCodice, 1) == "X")
            m_CodiceFiscale = Taglia(Colonne(anagrafica, ColCodiceCorrente, LunCodiceCorrente));
    }
    m_CodiceIsa = g.Field("STUCODSTUDIO").Testo();
    m_CodiceAttivita = g.Field("STUCODATT").Testo();
    // The sheet reads the description of its activity from "/usr/base/coef07" when it loads; a
    // code it did not look up has none.
    m_DescrizioneAttivita = schedaisa.codiceAttivita() == m_CodiceAttivita ? schedaisa.DesAtt() : "";
    // 4. cover and first data page
    m_P->ScaleMode(StampantePdf::vbTwips);
    m_RigaCorrente = 0;
    m_CampoPrecedente = nullptr;
    StampaCopertina();
    StampaDatiAnagrafici();
    // 5. the body
    static constexpr std::string_view Stampati = "ABCDEFGHYI";
    if (LayoutIsa* lst = schedaisa.LST()) {
        for (const auto& pannello : lst->Pannelli(true)) {
            // Panels are chosen by the first letter of their code and printed in the order the
            // layout returns them, not in the order of the letters.
            if (pannello->Codice.empty() || Stampati.find(pannello->Codice[0]) == std::string_view::npos) continue;
            m_RigaCorrente += 1000;
            // Without a predecessor the panel's first field lands on the current row, instead of
            // being measured against the Top of a field in another panel.
            m_CampoPrecedente = nullptr;
            StampaPannello(*pannello);
        }
    }
    // 6. certification
    StampaAsseverazione();
    // 7. notes
    if (StampaNote && !schedaisa.RecordS()->Item("N").Field("STUXNOTE").IsEmpty()) this->StampaNote();
    // 8. end
    m_P->EndDoc();
    // Set after EndDoc, so an error while ending the document still drops it.
    sessione.concluso = true;
    // Both pointers refer to objects of the caller's sheet and must not outlive this call.
    m_CampoPrecedente = nullptr;
    m_Scheda = nullptr;
}

void cIsaPrinter::StampaNote() {
    if (m_RigaCorrente > LimitePagina) NuovaPagina();
    m_P->ForeColor(Nero);
    Carattere(9, true);
    m_RigaCorrente += 800;
    Testo(500, m_RigaCorrente, "N O T E");
    m_RigaCorrente += 200;
    Testo(500, m_RigaCorrente, std::string(101, '_'));
    m_RigaCorrente += 400;
    m_P->ForeColor(Blu);
    // The 0 lets the text continue at the row just set under the rule.
    StampaTestoACapo(m_Scheda->RecordS()->Item("N").Field("STUXNOTE").Testo(), 0, 500);
}

void cIsaPrinter::StampaCopertina() {
    const bool simulazione = ModStudi::fnInSimulazione();
    m_P->PaintPicture(m_CartellaImmagini + "CopertinaISA.jpg", 1, 1, m_P->ScaleWidth(), m_P->ScaleHeight());
    // Outside a simulation the model is named after the year following the sheet's: a sheet for
    // 2022 prints "anno 2023".
    const std::string titolo =
        simulazione ? "Modello " + m_CodiceIsa + " Simulazione " + ModStudi::fnNomeMeseSimulazione() + "/" +
                          std::to_string(ModStudi::m_nAnnoSimulazione)
                    : "Modello " + m_CodiceIsa + " anno " + std::to_string(m_Scheda->anno() + 1);
    m_P->ForeColor(Nero);
    Carattere(simulazione ? 20 : 26, true);
    Testo(1250, 7080, titolo);
    Carattere(14, false);
    Testo(1250, 8000, "Dichiarante:");
    // The value columns start where they are drawn, or after the caption before them when the
    // printer's font makes it wider than the drawing allows.
    const float dati = std::max(2900.0f, Dopo(1250, "Dichiarante:"));
    m_P->Line(1250, 8300, m_P->ScaleWidth() - 1250, 8300, Grigio);
    m_P->ForeColor(Blu);
    Carattere(14, true);
    Testo(dati, 8000, m_CodiceFiscale);
    Carattere(12, false);
    Testo(dati, 8400, m_Nominativo);
    m_P->ForeColor(Nero);
    Carattere(8, true);
    Testo(1250, 10000, m_CodiceAttivita);
    // Measured before the font turns regular, because the code was drawn in bold; the description
    // then starts at 1850 or further right.
    const float descrizione = std::max(1850.0f, Dopo(1250, m_CodiceAttivita));
    Carattere(8, false);
    StampaTestoACapo(m_DescrizioneAttivita, 10000, descrizione);
}

void cIsaPrinter::StampaIntestazionePagina() {
    m_P->ForeColor(Nero);
    const std::string logo = m_CartellaImmagini + "LogoISA.jpg";
    // The logo is drawn at an eighth of the picture's own size, so its proportions hold whatever
    // its dimensions.
    const auto [w, h] = StampantePdf::DimensioniImmagine(logo);
    m_P->PaintPicture(logo, 151, 150, w / 8, h / 8);
    if (ModStudi::fnInSimulazione()) {
        Carattere(12, true);
        Testo(1700, 850, "Simulazione " + ModStudi::fnNomeMeseSimulazione() + "/" +
                             std::to_string(ModStudi::m_nAnnoSimulazione));
    }
    Carattere(8, true);
    Testo(1, 1610, "Mod. " + m_CodiceIsa + " " + std::to_string(m_Scheda->anno() + 1));
    Carattere(6, true);
    Testo(1, 1800, m_CodiceAttivita);
    const float descrizione = std::max(450.0f, Dopo(1, m_CodiceAttivita));
    Carattere(6, false);
    Testo(descrizione, 1800, m_DescrizioneAttivita);
    m_P->Box(6250, 780, 11050, 1200, GrigioChiaro, true);
    m_P->Line(6250, 1200, 11050, 1200, Nero);
    // One cell of 300 per character: a 16 character code gets 17 lines, the last at 6250 + 4800 =
    // 11050, the right edge of the box. The characters start 80 inside their cells, the first at
    // 6330.
    for (size_t i = 0; i <= m_CodiceFiscale.size(); ++i) m_P->Line(6250 + 300.0 * i, 780, 6250 + 300.0 * i, 1200, Nero);
    Carattere(11, true);
    for (size_t i = 1; i <= m_CodiceFiscale.size(); ++i)
        Testo(static_cast<float>(6030 + 300.0 * i - m_OffsetSinistro), 850, m_CodiceFiscale.substr(i - 1, 1));
    Carattere(6, false);
    Testo(static_cast<float>(11200 - m_P->TextWidth(m_Nominativo) - m_OffsetSinistro), 1300, m_Nominativo);
    Carattere(8, false);
    const double larghezza = m_P->TextWidth("Pagina: " + std::to_string(m_P->Page()));
    // The cover is not counted, so the second page of the document is numbered 1.
    Testo(static_cast<float>(11400 - larghezza - m_OffsetSinistro), 300, "Pagina: " + std::to_string(m_P->Page() - 1));
    // The header leaves black 8 point regular text set; the font and colour in use before it are
    // not restored.
    m_P->ForeColor(Nero);
    Carattere(8, false);
}

void cIsaPrinter::StampaDatiAnagrafici() {
    Record& g = m_Scheda->RecordS()->Item("G");
    // 1. personal data
    NuovaPagina();
    m_P->ForeColor(Nero);
    Carattere(13, true);
    Testo(1, m_RigaCorrente, "DATI ANAGRAFICI");
    m_RigaCorrente += 300;
    m_P->FontSize(9);
    m_P->Line(0, m_RigaCorrente, 11000, m_RigaCorrente, Nero);
    // 2. tax code and name
    m_RigaCorrente += 300;
    StampaEtichettaValore(100, m_RigaCorrente, "Codice Fiscale: ", m_CodiceFiscale);
    m_RigaCorrente += 300;
    // A person has a surname and no company name on the sheet; in every other combination the name
    // is captioned as a company's.
    const bool persona = !g.Field("STDCOGNOME").IsEmpty() && g.Field("STDRAGSOC").IsEmpty();
    StampaEtichettaValore(100, m_RigaCorrente, persona ? "Cognome e Nome: " : "Ragione Sociale: ", m_Nominativo);
    // 3. general data
    m_RigaCorrente += 800;
    m_P->ForeColor(Nero);
    Carattere(13, true);
    Testo(1, m_RigaCorrente, "DATI GENERALI");
    m_RigaCorrente += 300;
    m_P->FontSize(9);
    m_P->Line(0, m_RigaCorrente, 11000, m_RigaCorrente, Nero);
    // 4-5. business quadro and ISA code
    m_RigaCorrente += 300;
    const auto quadro = static_cast<std::int16_t>(g.Field("STUMODDICH").Intero());
    StampaEtichettaValore(100, m_RigaCorrente, "Quadro Contabile Collegato: ",
                          Cp(ModStudi::fnDescrizioneQuadroImpresa(quadro, false)));
    m_RigaCorrente += 300;
    StampaEtichettaValore(100, m_RigaCorrente, "Codice ISA: ", m_CodiceIsa);
    // 6. activity, its description wrapped beside it
    m_RigaCorrente += 300;
    // Kept because wrapping the description moves m_RigaCorrente, while the next section is placed
    // relative to this row.
    const float riga = m_RigaCorrente;
    const std::string etichetta = Cp("Codice Attività: ");
    StampaEtichettaValore(100, riga, etichetta, m_CodiceAttivita + " - ");
    // The description after the code: the label is drawn bold, wider than the regular text the
    // place is measured in.
    m_P->FontBold(true);
    const double etichettaGrassetto = m_P->TextWidth(etichetta);
    m_P->FontBold(false);
    const double w = m_P->TextWidth(etichetta + m_CodiceAttivita + " - ");
    // Repeats the placing of StampaEtichettaValore: start at 100, bold caption width, gap of 100,
    // then the code in regular type. The larger of the two estimates is used, so the description
    // does not run into the code.
    const float dopoCodice = Dopo(static_cast<float>(100 + etichettaGrassetto + 100), m_CodiceAttivita + " -");
    m_P->ForeColor(Blu);
    StampaTestoACapo(m_DescrizioneAttivita, riga, std::max(static_cast<float>(w + 350), dopoCodice));
    m_P->ForeColor(Nero);
    m_RigaCorrente = riga + 800;
}

void cIsaPrinter::StampaAsseverazione() {
    if (m_RigaCorrente >= LimiteAsseverazione) {
        NuovaPagina();
    } else {
        m_RigaCorrente += 1000;
    }
    m_P->ForeColor(Nero);
    Carattere(13, true);
    Testo(1, m_RigaCorrente, "ASSEVERAZIONE DEI DATI CONTABILI ED EXTRACONTABILI");
    m_RigaCorrente += 300;
    m_P->FontSize(9);
    m_P->Line(0, m_RigaCorrente, 11000, m_RigaCorrente, Nero);
    m_RigaCorrente += 800;
    m_P->FontBold(true);
    Testo(1, m_RigaCorrente,
          "Riservato al C.A.F. o al professionista (art. 35 del D.Lgs. 9 luglio 1997, n. 241 e successive "
          "modificazioni)");
    m_RigaCorrente += 600;
    m_P->FontBold(false);
    Testo(1, m_RigaCorrente, "Codice fiscale del responsabile del C.A.F. o del professionista");
    Testo(6000, m_RigaCorrente, "Firma");
    m_RigaCorrente += 600;
    // 5. the frontispiece of the sheet's return
    ModStudi::m_sTipoArchivio = std::to_string(m_Scheda->Procedura());
    cQuadro_UPRE_VC frontespizio;
    frontespizio.Leggi(m_Scheda->CodiceFiscale());
    m_P->FontBold(true);
    // Drawn 100 above the row so that the code sits on the line of underscores printed next.
    Testo(1, m_RigaCorrente - 100, Taglia(frontespizio.CodiceFiscaleCAF()));
    Testo(1, m_RigaCorrente, std::string(50, '_'));
    Testo(6000, m_RigaCorrente, std::string(50, '_'));
    m_RigaCorrente += 400;
}

// ---- the body --------------------------------------------------------------------------------

void cIsaPrinter::StampaPannello(PannelloIsa& pannello) {
    // 1. units
    int n = 0;
    // A panel with several units is left out entirely when none is filled in. For a single panel n
    // stays 0, which also keeps the unit list below from printing.
    if (pannello.NumPanels() > 1) {
        n = m_Scheda->UnitaCompilate(pannello.Codice);
        if (n == 0) return;
    }
    if (m_RigaCorrente > LimitePagina) NuovaPagina();
    // 3. the fields, a page break before a block that would not fit
    int k = 0;
    for (int i = 1; i <= pannello.Campi.Count(); ++i) {
        CampoIsa& f = pannello.Campi.Item(i);
        // k is the index of the RECT the current block ends at, so the look-ahead runs once per
        // block. With RECTs at 8 and 15, field 1 finds 8, fields 2 to 8 skip the search, and field
        // 9 finds 15.
        if (k == 0 || k < i) {
            for (int j = i + 1; j <= pannello.Campi.Count(); ++j) {
                if (pannello.Campi.Item(j).Tipo != "RECT") continue;
                k = j;
                // Example: at row 13000, a RECT whose Top lies 600 further down gives 13600, above
                // 13500, and the block starts on a new page.
                if (m_RigaCorrente + std::round(pannello.Campi.Item(j).Top - f.Top) > LimiteBlocco) NuovaPagina();
                break;
            }
        }
        // These kinds are drawn from the layout alone. The others need the record named by the
        // field, and a BUTTON is not printed.
        if (f.Tipo == "RECT" || f.Tipo == "SUBTTL" || f.Tipo == "TTL" || f.Tipo == "LBL") {
            StampaCampo(f, nullptr);
        } else if (f.Tipo != "BUTTON") {
            StampaCampo(f, &m_Scheda->RecordS()->Item(f.Tiporecord));
        }
        if (f.Macro.find("GROUPDEF") == std::string::npos) continue;
        // No record is passed here, so a visible, printable field marked GROUPDEF has to be a
        // caption, a SELECTOR or a RECT, or have "CC" in its macro; another kind raises error 91.
        StampaCampo(f, nullptr);
        if (pannello.NumPanels() <= 1 || n <= 0) continue;
        Carattere(10, true);
        StampaEtichettaValore(0, m_RigaCorrente,
                              pannello.Codice.substr(0, 1) + "00  - NUMERO COMPLESSIVO UNITA' COMPILATE: [ " +
                                  DueCifre(n) + " ]",
                              "");
        m_RigaCorrente += 700;
        Carattere(9, false);
        for (const auto& unita : pannello.PannelliMul) {
            if (!m_Scheda->isUnitàCompilata(unita.get())) continue;
            m_P->FontSize(9);
            StampaEtichettaValore(500, m_RigaCorrente, "[UNITA' " + std::to_string(unita->Index) + "]", "");
            // The first unit starts above its own label row and the others below it: from a label
            // at 5000, unit 1 counts from 4400 and a later unit from 5100.
            m_RigaCorrente += unita->Index == 1 ? -600 : 100;
            // The previous field is not cleared between units, so a unit's first field is placed
            // by its Top against the last field handled before it.
            StampaPannello(*unita);
            m_RigaCorrente += 500;
        }
    }
}

void cIsaPrinter::StampaCampo(CampoIsa& f, Record* record) {
    // 1-3. fields that are not drawn
    if (!f.Visibile) return;
    // The skipped field still becomes the reference, without moving the row, so its gap closes up.
    // With Tops of 100, 130 (not printed) and 160, the third field lands 315 below the first, not
    // 630.
    if (!f.Stampa) {
        m_CampoPrecedente = &f;
        return;
    }
    // These fields hold the codes that the CAT kind reads and prints itself. They do not become
    // the reference field.
    if (f.Macro.find("CC") != std::string::npos) return;
    if (!m_CampoPrecedente) m_CampoPrecedente = &f;
    // 4. the line, from the previous field's row in the window
    const CampoIsa& p = *m_CampoPrecedente;
    float y = m_RigaCorrente;
    if (f.Top > p.Top) {
        // Pixels become twips and are tightened to 70 percent: 20 pixels lower gives 20 * 15 * 0.7
        // = 210.
        y = (f.Top - p.Top) * ty * 0.7f + m_RigaCorrente;
    } else if (f.Top < p.Top) {
        // A field higher in the window does not move the print back up. A rise of 60 or more
        // starts a new row 300 lower, one from 15 to 59 adds that number of twips, and a smaller
        // one stays on the row.
        const float d = p.Top - f.Top;
        if (d >= 60) {
            y = m_RigaCorrente + 300;
        } else if (d >= 15) {
            y = m_RigaCorrente + d;
        }
    }
    // 5. the right edge
    float r = (f.Left + f.Width) * tx * 0.9f;
    if (IniziaCon(f.Tipo, "PCD")) r -= 250;
    // The first row under a title starts below the title's rule (its row code is drawn 30
    // above the line): the rule's place depends on the printer font's height.
    if (m_SottoTitolo > 0 && f.Tipo != "TTL") {
        // The 30 makes room for the row code, which is drawn that much higher. Clearing the mark
        // confines the push to the first row under the title.
        y = std::max(y, m_SottoTitolo + 30);
        m_SottoTitolo = 0;
    }
    // Stored before drawing, so the small shifts of y made below for each kind do not add up from
    // row to row.
    m_RigaCorrente = y;
    m_CampoPrecedente = &f;
    // 7. by kind
    const std::string& tipo = f.Tipo;
    if (tipo == "LBL" || tipo == "TTL" || tipo == "SUBTTL") return RegolaDidascalia(f, y);
    if (tipo == "SELECTOR") return;
    if (!record && tipo != "RECT") throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    if (tipo == "RECT") {
        // The height is used unscaled: a RECT of Height 1 gives a level line.
        m_P->Line(f.Left * tx * 0.9 + 350, y, r, y + f.Height - 1, Grigio);
        return;
    }
    Field& campo = record->Field(f.Macro);
    if (tipo == "CAT") {
        // The code's field has the same macro with its last two characters replaced by "CC". If
        // that field is absent or blank, nothing is printed, not even the description.
        const std::string macroCodice = f.Macro.substr(0, f.Macro.size() >= 2 ? f.Macro.size() - 2 : 0) + "CC";
        const std::string codice =
            ModStudi::fnEsisteCampo(record, macroCodice) ? Taglia(record->Field(macroCodice).Testo()) : "";
        if (codice.empty()) return;
        Carattere(9, false);
        const std::string testo = "[" + codice + "] - " + campo.Testo();
        Testo(static_cast<float>(m_P->ScaleWidth() - 2300 - m_P->TextWidth(testo)), y, testo);
        return;
    }
    if (tipo == "CB") {
        Carattere(9, false);
        m_P->Box(r + 350, y, r + 550, y + 200, Nero, false);
        // Testo adds the offset of 400, which puts the mark between the box edges at r + 350 and r
        // + 550.
        if (campo.Testo() == "1") Testo(r, y, "X");
        return;
    }
    if (tipo == "NU4") {
        if (campo.Numero() == 0) return;
        Carattere(9, false);
        y += ScartoValore;
        const std::string testo = campo.Testo();
        // Right-aligned: the text ends at r + 800 in page coordinates, the same edge RegolaImporto
        // aims at.
        Testo(static_cast<float>(r + 800 - m_P->TextWidth(testo) - m_OffsetSinistro), y, testo);
        return;
    }
    if (tipo == "NUC18" || tipo == "VALC18") {
        Carattere(9, false);
        y += ScartoValore;
        std::string testo = campo.Testo();
        if (Taglia(testo).empty()) return;
        Sostituisci(testo, ".", ",");
        const auto virgola = testo.find(',');
        const size_t d = virgola == std::string::npos ? testo.size() : testo.size() - virgola - 1;
        // The pattern allows as many decimals as the text has: "12.50" becomes "12,50", two places
        // are counted, and "##,#0.##" prints "12,5".
        testo = FormatoStampa(NumeroItaliano(testo), "##,#0." + std::string(d, '#'));
        // A whole number ends in a bare comma here: "7" uses the pattern "##,#0." and comes back
        // as "7,".
        if (!testo.empty() && testo.back() == ',') testo.pop_back();
        Testo(static_cast<float>(r + 800 - m_P->TextWidth(testo) - m_OffsetSinistro), y, testo);
        return;
    }
    if (IniziaCon(tipo, "CBN")) {
        Carattere(9, false);
        Testo(r, y, campo.IsEmpty() ? "[    ]" : "[" + campo.Testo() + "]");
        return;
    }
    RegolaImporto(f, *record, y, r);
}

void cIsaPrinter::RegolaDidascalia(CampoIsa& f, float y) {
    m_P->ForeColor(Nero);
    float x = f.Left * tx * 0.9f + 400;
    std::string didascalia = f.Didascalia;
    // The order matters, since removing pairs first would break up the groups of three. A run of
    // six dots becomes two and then none, while three dots leave one.
    Sostituisci(didascalia, "...", ".");
    Sostituisci(didascalia, "..", "");
    // Window captions write a literal ampersand twice, because a single one marks a shortcut key.
    Sostituisci(didascalia, "&&", "&");
    didascalia = Taglia(didascalia);
    if (!f.CodiceRigo.empty()) {
        Carattere(IniziaCon(f.CodiceRigo, "IDF") ? 9 : 10, true);
        Testo(1, y - 30, f.CodiceRigo);
        // A row code wider than the margin left for it ("IDF01") pushes its caption on.
        x = std::max(x, Dopo(1, f.CodiceRigo));
    }
    // Plain captions are 9 points, bold ones or titles 11, bold titles 13. Captions starting
    // beyond 3000 are 2 points smaller and set 30 lower.
    double punti = 9 + (f.Grassetto ? 2 : 0) + (f.Tipo == "TTL" ? 2 : 0);
    if (x > 3000) {
        punti -= 2;
        y += 30;
    }
    Carattere(punti, f.Grassetto);
    for (const std::string& parte : Righe(didascalia)) {
        // A title starts at the left margin whatever its place in the window.
        Testo(f.Tipo == "TTL" ? 1 : x, y - 15, Taglia(parte));
        // Moves the local y alone, so a caption of several lines does not push down the value on
        // its first line.
        y += static_cast<float>(m_P->TextHeight(parte));
    }
    if (f.Tipo == "TTL") {
        y += 50;
        m_P->Line(0, y, 11000, y, Nero);
        // With the further 30 added in StampaCampo, the next row stands at least 90 below the
        // rule.
        m_SottoTitolo = y + SpazioSottoTitolo;
    }
}

void cIsaPrinter::RegolaImporto(CampoIsa& f, Record& record, float y, float r) {
    Field& campo = record.Field(f.Macro);
    Carattere(9, false);
    y += ScartoValore;
    const double valore = campo.Numero();
    const bool pr = FinisceCon(f.Macro, "PR");
    // The start is worked out from a standard form of the amount, not from the text finally drawn.
    // With the offset added by Testo, an amount in that form ends at r + 800.
    float x = static_cast<float>(r + 400 - m_P->TextWidth(FormatoStampa(valore, f.Decimali > 0 ? "##,##.00" : "##,##")));
    if (pr) x -= 100;
    std::string testo;
    if (f.TipoDato == "A") {
        testo = campo.Testo();
    } else if (f.Decimali == 0 && IniziaCon(f.Tipo, "VAL")) {
        // Chosen before the empty test, so an empty VAL field without declared decimals still goes
        // through the number format.
        testo = FormatoStampa(valore, "##,##.00");
    } else if (campo.IsEmpty()) {
        testo.clear();
    } else if (f.Decimali > 0) {
        testo = FormatoStampa(valore, "##,##." + std::string(static_cast<size_t>(f.Decimali), '0'));
    } else {
        // This pattern has no "0", so a whole amount of zero prints as nothing.
        testo = FormatoStampa(valore, "##,##");
    }
    if (pr) testo = "(" + testo + ")";
    // Gives amounts below one their leading zero: ",50" becomes "0,50", while an exact zero stays
    // ",00".
    if (IniziaCon(testo, ",") && testo != ",00") testo = "0" + testo;
    Testo(x, y, testo);
}
