// The PDF prints of the precompiled data, drawn on the suite's printer object while the PDF print
// service sends it to a file in the user's private temporary folder.
#include "isa/precompiled/stampa_precompilati.h"

#include <QString>

#include <filesystem>

#include "base/cp1252.h"
#include "base/release.h"
#include "isa/precompiled/precompilati.h"
#include "isa/window/modstudi.h"
#include "isa/visualizzatore.h"
#include "services/messaggi.h"
#include "ui/kelpdfsrv32.h"

namespace fs = std::filesystem;

namespace isa {

namespace {

constexpr std::uint32_t Bianco = 0xFFFFFF;

// Places the text at (x, y): the current position moved there by a white point, then printed.
void Testo(StampantePdf& p, double x, double y, const std::string& utf8) {
    const std::uint32_t colore = p.ForeColor();
    p.PSet(x, y, Bianco);
    p.ForeColor(colore);
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(suite::Utf8ToCp1252(utf8));
}

void Centrato(StampantePdf& p, double y, const std::string& utf8) {
    Testo(p, (p.ScaleWidth() - p.TextWidth(suite::Utf8ToCp1252(utf8))) / 2, y, utf8);
}

void Carattere(StampantePdf& p, double punti, bool grassetto) {
    p.FontName("Tahoma");
    p.FontSize(punti);
    p.FontBold(grassetto);
}

double Larghezza(StampantePdf& p, const std::string& utf8) { return p.TextWidth(suite::Utf8ToCp1252(utf8)); }

// The output name in the private temporary folder: the base name when free (earlier outputs of
// the same print removed where they can be), else the first free numbered one.
std::string NomeUscita(const std::string& radice) {
    const fs::path cartella = ModStudi::fnCartellaTemp();
    auto nome = [&](int n) {
        return (cartella / (radice + (n > 0 ? "(" + std::to_string(n) + ")" : std::string()) + ".PDF")).string();
    };
    std::error_code ec;
    if (fs::exists(nome(0), ec)) {
        fs::remove(nome(0), ec);
        for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
            const std::string f = it->path().filename().string();
            if (f.rfind(radice + "(", 0) == 0 && f.size() > 4 && f.compare(f.size() - 5, 5, ").PDF") == 0) {
                std::error_code e2;
                fs::remove(it->path(), e2);
            }
        }
    }
    std::string scelto = nome(0);
    for (int n = 1; fs::exists(scelto, ec); ++n) scelto = nome(n);
    return scelto;
}

// A tax code as it may enter a file name: 11 or 16 letters and digits.
bool CodiceValido(const std::string& t) {
    if (t.size() != 11 && t.size() != 16) return false;
    for (unsigned char c : t)
        if (!std::isalnum(c)) return false;
    return true;
}

// Opens the session and points it at the file; the service's refusal text, or nothing.
bool Inizia(std::string& percorso, std::string* rifiuto) {
    if (kelpdfsrv32::KelSrvOpenSession() == 0) return false;
    std::string messaggio(256, '\0');
    if (kelpdfsrv32::KelSrvSetPdfPrinting(percorso, 0, messaggio) == 0) {
        if (rifiuto) *rifiuto = QString::fromStdString(suite::Cp1252ToUtf8(messaggio.c_str())).trimmed().toStdString();
        kelpdfsrv32::KelSrvCloseSession();
        return false;
    }
    return true;
}

// Ends the document and the session; the file goes to the user's PDF viewer once it is there,
// and when no viewer shows it the user is told where it was written (`cosa`: what was printed).
std::string Termina(StampantePdf& p, const std::string& percorso, const std::string& cosa, const std::string& titolo) {
    p.EndDoc();
    kelpdfsrv32::KelSrvCloseSession();
    std::error_code ec;
    if (!fs::exists(percorso, ec)) return "";
    MostraFile({fs::absolute(percorso, ec).string(), cosa, "il visualizzatore PDF", titolo});
    return percorso;
}

}  // namespace

// ---- the acquired list -----------------------------------------------------------------------

std::string StampaListaAcquisiti(QWidget*) {
    const char* titolo = "Elenco precompilati acquisiti";
    const auto records = RecordIsaIdf();
    if (records.empty()) {
        suite::MostraMessaggio("Nessun precompilato risulta ancora acquisito.", suite::Pulsanti::OK,
                               suite::Icona::Informazione, titolo);
        return "";
    }
    std::string percorso = NomeUscita("PRECOMPILATI_ACQUISITI");
    std::string rifiuto;
    if (!Inizia(percorso, &rifiuto)) {
        if (!rifiuto.empty()) suite::MostraMessaggio(rifiuto, suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo);
        return "";
    }
    StampantePdf& p = Printer();
    p.ScaleMode(StampantePdf::vbTwips);
    auto intestazione = [&p] {
        Carattere(p, 11, true);
        Centrato(p, 10, "ELENCO PRECOMPILATI ISA " + std::to_string(rilascio::AnnoDichiarazione) + " ACQUISITI");
        Carattere(p, 9, true);
        Testo(p, 10, 410, "Codice");
        Testo(p, 1000, 410, "C.F./Partita Iva");
        Testo(p, 3000, 410, "Cognome Nome/Ragione Sociale");
        Testo(p, 9000, 410, "Schede Isa");
    };
    intestazione();
    double y = 810;
    int righe = 0;
    for (const auto& [cf, record] : records) {
        if (righe == 35) {
            p.NewPage();
            intestazione();
            y = 810;
            righe = 0;
        }
        y += 400;
        DichiarantePrecompilato d;
        d.DeserializeFromIsam(record);
        const std::int16_t codice = fnLeggiAnagraficaPrecompilato(d.codiceFiscale, d);
        p.FontBold(false);
        if (codice > 0) Testo(p, 10, y, std::to_string(codice));
        Testo(p, 1000, y, d.codiceFiscale);
        Testo(p, 3000, y, d.Nome.empty() ? d.Denominazione : d.Cognome + " " + d.Nome);
        std::string schede;
        for (const auto& s : d.schede) schede += (schede.empty() ? "" : " ") + s->codiceIsa;
        Testo(p, 9000, y, schede);
        ++righe;
    }
    return Termina(p, percorso, "La stampa dei precompilati acquisiti", titolo);
}

// ---- a declarant's precompiled data ----------------------------------------------------------

std::string Stampa(const StampaPrecompilato& dati) {
    const char* titolo = "Stampa precompilato ISA";
    if (!CodiceValido(dati.codiceFiscale)) {
        suite::MostraMessaggio("Il codice fiscale \"" + dati.codiceFiscale +
                                   "\" non è valido: la stampa del precompilato non può essere eseguita.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo);
        return "";
    }
    std::string percorso = NomeUscita("PRECOMPILATO_" + dati.codiceFiscale);
    if (!Inizia(percorso, nullptr)) return "";
    StampantePdf& p = Printer();
    p.ScaleMode(StampantePdf::vbTwips);
    const double larghezza = p.ScaleWidth();
    const double altezza = p.ScaleHeight();
    int pagina = 1;
    Carattere(p, 11, true);
    auto regola = [&p, larghezza](double y) { p.Line(1, y, larghezza, y, p.ForeColor()); };
    auto intestazioni = [&](double y, double xValore) {
        p.FontBold(true);
        Testo(p, 100, y, "COD. RIGO");
        Testo(p, 1500, y, "DESCRIZIONE RIGO");
        Testo(p, xValore, y, "VALORE");
    };
    auto piede = [&] {
        Carattere(p, 9, false);
        regola(altezza - 500);
        Centrato(p, altezza - 400, "Pagina " + std::to_string(pagina));
    };
    for (std::size_t i = 0; i < dati.schede.size(); ++i) {
        const auto& foglio = dati.schede[i];
        double y = 10;
        if (i > 0) {
            p.NewPage();
            y = 200;
        }
        Carattere(p, 11, true);
        Centrato(p, y, "Stampa precompilato ISA - " + dati.nome + " [" + dati.codiceFiscale + "]");
        y += 400;
        Carattere(p, 9, false);
        Centrato(p, y, "File sorgente: " + dati.sorgente);
        y += 400;
        Carattere(p, 11, true);
        Centrato(p, y, "Posizione relativa alla scheda: " + foglio.posizione);
        y += 400;
        Carattere(p, 9, false);
        regola(y);
        y += 100;
        intestazioni(y, 10500);
        y += 300;
        regola(y);
        p.FontBold(false);
        y += 100;
        for (std::size_t r = 0; r < foglio.righe.size(); ++r) {
            const auto& [codice, descrizione, valore] = foglio.righe[r];
            Carattere(p, 9, false);
            y += 100;
            Testo(p, 150, y, codice);
            if (Larghezza(p, descrizione) <= 8000) {
                Testo(p, 1500, y, descrizione);
            } else {
                // Wrapped character by character: a line is printed as soon as it is wider than
                // 8000, with the character that crossed the limit.
                QString riga;
                for (const QChar c : QString::fromStdString(descrizione)) {
                    riga += c;
                    if (Larghezza(p, riga.toStdString()) > 8000) {
                        Testo(p, 1500, y, riga.trimmed().toStdString());
                        y += 200;
                        riga.clear();
                    }
                }
                if (!riga.trimmed().isEmpty()) Testo(p, 1500, y, riga.trimmed().toStdString());
            }
            Testo(p, larghezza - 150 - Larghezza(p, valore), y, valore);
            y += 250;
            p.Line(200, y, larghezza - 200, y, StampantePdf::RGB(200, 200, 200));
            if (y > altezza - 500) {
                piede();
                if (r + 1 < foglio.righe.size()) {
                    p.NewPage();
                    ++pagina;
                    regola(200);
                    intestazioni(300, 9500);
                    regola(600);
                    p.FontBold(false);
                    y = 700;
                }
            }
        }
        piede();
        if (dati.massiva) ++pagina;
    }
    return Termina(p, percorso, "La stampa del precompilato ISA", titolo);
}

}  // namespace isa
