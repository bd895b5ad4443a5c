/*
 * Carries out one engine run: the command line is checked first, then the control file is read,
 * the record file is split into an Ingresso, and the report, the results and the XML are written
 * in that order, as far as the mode asks. The score, revenue, rate and version come from the
 * control file; the record file supplies the header lines, the tax code, the IFU00101 element and
 * the entries listed in the XML. Amounts travel as whole hundredths from Centesimi to the
 * formatting functions, so no floating point is involved. Each writer reports failure through its
 * bool, which Esegui turns into the exit code.
 */
#include "motore_isa.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "base/cp1252.h"
#include "isa/engine/protocollo_motore.h"

namespace fs = std::filesystem;
namespace m = isa::motore;

namespace motore_isa {

namespace {

constexpr int EsitoFatto = 0;
constexpr int EsitoScrittura = 1;
constexpr int EsitoRifiutato = 2;

constexpr const char* ErrorePredefinito = "Dato obbligatorio non compilato";
constexpr const char* IntestazioneReport = "MOTORE ISA - ESITO DEI CONTROLLI";

// What the control file asks for. The initial values stand for absent keys; amounts stay as text
// here until Calcola converts them.
struct Controllo {
    std::string esito = "pulito";
    std::vector<std::string> errori;
    int attesaMs = 0;
    std::string punteggio = "8,50";
    std::string ricavo = "0";
    std::string aliquota = "22";
    std::string versione = "030105";
};

// A string of nothing but blanks and line ends gives "", which callers use as their test for a
// blank field.
std::string Pulito(std::string s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// A control file that cannot be opened ends the loop at once and leaves the defaults. For a
// repeated key the last line wins, except "errore", whose lines add up.
Controllo LeggiControllo(const fs::path& cartella) {
    Controllo c;
    std::ifstream in(cartella / FileControllo);
    std::string riga;
    while (std::getline(in, riga)) {
        riga = Pulito(riga);
        if (riga.empty() || riga[0] == '#') continue;
        // Splits at the first '=', so a value may itself contain one: "errore = a = b" gives "a =
        // b".
        const auto uguale = riga.find('=');
        if (uguale == std::string::npos) continue;
        const std::string chiave = Pulito(riga.substr(0, uguale));
        const std::string valore = Pulito(riga.substr(uguale + 1));
        // Error texts become CP1252 here because the report writes their bytes unchanged. A wait
        // that is not a number becomes 0 through atoi. A short version is padded with blanks,
        // since ScriviRisultati puts it into fixed columns.
        if (chiave == "esito") c.esito = valore;
        else if (chiave == "errore") c.errori.push_back(suite::Utf8ToCp1252(valore));
        else if (chiave == "attesa_ms") c.attesaMs = std::atoi(valore.c_str());
        else if (chiave == "punteggio") c.punteggio = valore;
        else if (chiave == "ricavo_suggerito") c.ricavo = valore;
        else if (chiave == "aliquota_iva") c.aliquota = valore;
        else if (chiave == "versione") c.versione = (valore + "      ").substr(0, m::LarghezzaVersione);
    }
    if (c.errori.empty()) c.errori.push_back(ErrorePredefinito);
    return c;
}

// ---- amounts: exact in hundredths ----
long long Centesimi(const std::string& testo) {
    // The first comma or point is the decimal mark, so the text must have no thousands separators.
    // Decimals are padded or cut to two digits, not rounded: "8,5" becomes "8" and "50", hence
    // 850, and "8,509" gives 850 as well. Empty text gives 0.
    std::string t = Pulito(testo);
    const bool negativo = !t.empty() && t[0] == '-';
    if (negativo) t.erase(0, 1);
    const auto virgola = t.find_first_of(",.");
    const std::string interi = t.substr(0, virgola);
    std::string decimali = virgola == std::string::npos ? "" : t.substr(virgola + 1);
    decimali = (decimali + "00").substr(0, 2);
    long long v = 0;
    for (char c : interi + decimali)
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return negativo ? -v : v;
}

std::string TestoCentesimi(long long c) {
    // The sign is taken off before dividing, so it survives when the whole part is 0 and does not
    // turn up in the remainder: -5 gives "-0,05".
    const bool negativo = c < 0;
    if (negativo) c = -c;
    std::string d = std::to_string(c % 100);
    if (d.size() < 2) d = "0" + d;
    return (negativo ? "-" : "") + std::to_string(c / 100) + "," + d;
}

// VALC18: sign column, the unsigned number with a decimal comma, zeros to 17 characters.
std::string Valc18(long long centesimi) {
    // 850 gives "8,50", then thirteen zeros, with a blank in front: 18 characters. The zeros fall
    // after the decimal comma, so the value does not change.
    std::string t = TestoCentesimi(centesimi);
    const bool negativo = t[0] == '-';
    if (negativo) t.erase(0, 1);
    if (t.size() < 17) t.append(17 - t.size(), '0');
    return (negativo ? "-" : " ") + t.substr(0, 17);
}

// ---- record file ----
std::string Riga(std::string testo) {
    // Longer text is cut and shorter text padded to the fixed length; the last column is then
    // overwritten with 'A' in either case.
    testo.resize(m::LunghezzaRiga, ' ');
    testo[m::LunghezzaRiga - 1] = 'A';
    return testo;
}

// The map serves lookups by code, while the vector keeps the order of the file for the XML. Codes
// are kept at full column width, padding included.
struct Ingresso {
    std::string rigaP;
    std::string testataQ;
    std::map<std::string, std::string> elementi;  // code -> value
    std::vector<std::pair<std::string, std::string>> ordine;
};

// False only when the file cannot be opened. The first P line and the header of the first Q line
// are kept; elements are gathered from all Q lines.
bool LeggiIngresso(const fs::path& file, Ingresso& in) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return false;
    std::string riga;
    while (std::getline(f, riga)) {
        // Lines end in CR LF and getline removes only the LF.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.empty()) continue;
        if (riga[0] == 'P' && in.rigaP.empty()) in.rigaP = riga;
        if (riga[0] != 'Q') continue;
        if (in.testataQ.empty()) in.testataQ = riga.substr(0, m::FineTestata);
        // The protocol's columns count from 1, hence the -1. The loop needs a whole element to
        // remain on the line, and a blank code ends that line's elements, so the filler behind
        // them is not read as data.
        for (size_t p = m::InizioElementi - 1; p + m::LarghezzaElemento <= riga.size(); p += m::LarghezzaElemento) {
            const std::string codice = riga.substr(p, m::LarghezzaCodice);
            if (Pulito(codice).empty()) break;
            const std::string valore = riga.substr(p + m::LarghezzaCodice, m::LarghezzaValore);
            // emplace refuses a code already present, so the first value stays and the code is
            // listed once.
            if (in.elementi.emplace(codice, valore).second) in.ordine.emplace_back(codice, valore);
        }
    }
    // Later calls take substr(1, ...) of this line, which throws on an empty string, so it must
    // hold at least one character. A missing Q header is built from the columns that follow the P.
    if (in.rigaP.empty()) in.rigaP = std::string("P");
    if (in.testataQ.empty()) in.testataQ = "Q" + in.rigaP.substr(1, m::FineTestata - 1);
    return true;
}

std::string CodiceFiscale(const Ingresso& in) { return Pulito(in.rigaP.substr(1, 16)); }

bool Scrivi(const fs::path& file, const std::vector<std::string>& righe) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const auto& r : righe) out << r << "\r\n";
    // Closing before the test flushes the buffer, so a write that fails only at that point is
    // still returned as false.
    out.close();
    return static_cast<bool>(out);
}

bool ScriviReport(const fs::path& file, const std::vector<std::string>& errori, const std::string& cf) {
    std::vector<std::string> righe = {IntestazioneReport};
    if (errori.empty()) righe.push_back("Nessun errore riscontrato.");
    for (size_t i = 0; i < errori.size(); ++i) {
        righe.push_back("(" + std::to_string(i + 1) + ") ERRORE");
        righe.push_back("Record Q1");
        righe.push_back("CF " + cf);
        righe.push_back(errori[i]);
    }
    return Scrivi(file, righe);
}

// All four are in hundredths, the rate too: 22 percent is 2200.
struct Risultati {
    long long punteggio, ricavo, aliquota, ivaUlteriori;
};

Risultati Calcola(const Controllo& c) {
    Risultati r{Centesimi(c.punteggio), Centesimi(c.ricavo), Centesimi(c.aliquota), 0};
    // VAT on the further components, rounded to the cent, halves away from zero.
    const long long prodotto = r.ricavo * r.aliquota;
    // Revenue and rate both carry a factor of 100 and the rate is a percentage, so the product is
    // 10000 times the cents wanted. For 0,25 at 22 percent: 25 * 2200 = 55000, plus 5000, divided
    // by 10000 gives 6, that is 0,06. Division truncates toward zero, so a negative product needs
    // -5000.
    r.ivaUlteriori = (prodotto >= 0 ? prodotto + 5000 : prodotto - 5000) / 10000;
    return r;
}

bool ScriviRisultati(const fs::path& file, const Ingresso& in, const Controllo& c, const Risultati& r) {
    // The line is brought to full length first, so the version columns exist when replace reaches
    // them. The version has the same width as the columns it replaces, so nothing after it shifts.
    std::string p = Riga(in.rigaP);
    p.replace(m::ColonnaVersione - 1, m::LarghezzaVersione, c.versione);
    std::string q = in.testataQ;
    // Makes the first element start in its column whatever the length of the header; each element
    // appended below has a fixed width and keeps the next one aligned.
    q.resize(m::InizioElementi - 1, ' ');
    auto elemento = [&q](const std::string& codice, const std::string& valore) {
        q += (codice + std::string(m::LarghezzaCodice, ' ')).substr(0, m::LarghezzaCodice);
        q += (valore + std::string(m::LarghezzaValore, ' ')).substr(0, m::LarghezzaValore);
    };
    auto ifu = in.elementi.find("IFU00101");
    elemento("IFU00101", ifu != in.elementi.end() ? ifu->second : std::string(17, ' ') + "3");
    elemento("IIISAAFF", Valc18(r.punteggio));
    elemento("IIISAAVM", Valc18(r.ricavo));
    elemento("IAI00101", Valc18(r.ricavo));
    elemento("IAI00201", Valc18(r.aliquota));
    elemento("IAI00301", Valc18(r.ivaUlteriori));
    elemento("IAI00401", Valc18(r.aliquota));
    elemento("IAI00501", Valc18(r.ivaUlteriori));
    return Scrivi(file, {p, Riga(q)});
}

std::string Xml(std::string_view cp1252) {
    std::string s;
    // Conversion comes before escaping. Working byte by byte is sound because the bytes of a
    // multi-byte UTF-8 character never equal an ASCII one.
    for (char ch : suite::Cp1252ToUtf8(cp1252)) {
        switch (ch) {
            case '&': s += "&amp;"; break;
            case '<': s += "&lt;"; break;
            case '>': s += "&gt;"; break;
            case '"': s += "&quot;"; break;
            case '\'': s += "&apos;"; break;
            default: s.push_back(ch);
        }
    }
    return s;
}

bool ScriviXml(const fs::path& file, const Ingresso& in, const Controllo& c, const Risultati& r) {
    const std::string& p = in.rigaP;
    // Columns count from 1; a P line that ends before the column gives an empty attribute instead
    // of an exception from substr.
    auto colonne = [&p](int da, int n) { return Pulito(p.size() >= static_cast<size_t>(da) ? p.substr(da - 1, n) : ""); };
    const std::string v = c.versione;
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Relies on the six-character version that LeggiControllo produces: "030105" is shown as
    // "03.01.05".
    x << "<EsitoIsa versione=\"" << Xml(v.substr(0, 2) + "." + v.substr(2, 2) + "." + v.substr(4, 2)) << "\">\n";
    x << "  <Contribuente codiceFiscale=\"" << Xml(colonne(2, 16)) << "\" cognome=\"" << Xml(colonne(109, 30))
      << "\" nome=\"" << Xml(colonne(139, 30)) << "\" denominazione=\"" << Xml(colonne(169, 60))
      << "\" codiceAttivita=\"" << Xml(colonne(90, 6)) << "\" codiceIsa=\"" << Xml(colonne(104, 5))
      << "\" annoModello=\"" << Xml(colonne(96, 4)) << "\"/>\n";
    x << "  <Riepilogo punteggio=\"" << TestoCentesimi(r.punteggio) << "\" ricavoSuggerito=\""
      << TestoCentesimi(r.ricavo) << "\"/>\n";
    x << "  <ProspettoEconomico>\n";
    // Only elements whose code begins with F or H are listed, in the order of the record file.
    for (const auto& [codice, valore] : in.ordine)
        if (codice[0] == 'F' || codice[0] == 'H')
            x << "    <Voce codice=\"" << Xml(Pulito(codice)) << "\" valore=\"" << Xml(Pulito(valore)) << "\"/>\n";
    x << "  </ProspettoEconomico>\n";
    x << "  <ModelliBusiness>\n    <Mob numero=\"1\" probabilita=\"100,00\"/>\n  </ModelliBusiness>\n";
    x << "  <Indicatori>\n    <Indicatore codice=\"IIISAAFF\" descrizione=\"Punteggio di affidabilit\xC3\xA0\" valore=\""
      << TestoCentesimi(r.punteggio) << "\"/>\n  </Indicatori>\n";
    x << "  <Iva aliquotaMedia=\"" << TestoCentesimi(r.aliquota) << "\" ulterioriComponenti=\""
      << TestoCentesimi(r.ricavo) << "\" ivaDovuta=\"" << TestoCentesimi(r.ivaUlteriori) << "\"/>\n";
    x << "</EsitoIsa>\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << x.str();
    out.close();
    return static_cast<bool>(out);
}

// The class path must name the engine folder itself first, then the archives in order.
bool ClassPathValido(const std::string& cp, const fs::path& cartella) {
    std::vector<std::string> voci;
    std::string voce;
    for (char c : cp) {
        if (c == m::SeparatoreClassPath) {
            voci.push_back(voce);
            voce.clear();
        } else {
            voce.push_back(c);
        }
    }
    // The last entry has no separator after it, so it is added here; even an empty class path
    // yields one entry.
    voci.push_back(voce);
    const auto archivi = m::ArchiviClassPath();
    if (voci.size() != archivi.size() + 1) return false;
    const fs::path prima(voci[0]);
    std::error_code ec;
    // The name is compared as text because equivalent accepts any spelling of the same folder. The
    // error code makes a folder that does not exist a refusal rather than an exception.
    if (prima.filename() != m::VoceCartellaMotore) return false;
    if (!fs::equivalent(prima.is_absolute() ? prima : cartella / prima, cartella, ec) || ec) return false;
    for (size_t i = 0; i < archivi.size(); ++i)
        if (voci[i + 1] != archivi[i]) return false;
    return true;
}

}  // namespace

int Esegui(const std::vector<std::string>& a, const fs::path& cartella) {
    // The length is tested first, since the later tests index up to a[4]. All refusals come before
    // any file is touched.
    if (a.size() < 5 || a[0] != m::OpzioneMemoria || a[1] != m::OpzioneClassPath) return EsitoRifiutato;
    if (!ClassPathValido(a[2], cartella) || a[3] != m::ClassePrincipale()) return EsitoRifiutato;
    const std::string& modo = a[4];
    const size_t file = a.size() - 5;
    const bool memorizza = modo == m::ModoMemorizza && file == 2;
    const bool esito = modo == m::ModoEsito && file == 4;
    const bool elabora = modo == m::ModoElabora && file == 3;
    if (!memorizza && !esito && !elabora) return EsitoRifiutato;
    // Index 0 is the report, 1 the record file, 2 the results and 3 the XML; relative names start
    // from the engine folder.
    auto percorso = [&](size_t i) {
        const fs::path p(a[5 + i]);
        return p.is_absolute() ? p : cartella / p;
    };

    const Controllo c = LeggiControllo(cartella);
    if (c.attesaMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(c.attesaMs));

    Ingresso in;
    // A missing record file counts as a completed run whose report has one error. This comes
    // before the "senza_report" test, so the report is written even then.
    if (!LeggiIngresso(percorso(1), in)) {
        const std::string testo = "Il file da elaborare non esiste: " + a[6];
        return ScriviReport(percorso(0), {testo}, "") ? EsitoFatto : EsitoScrittura;
    }
    // With "errori" the results still follow in the modes that have them. A word not tested in
    // this function acts like "pulito".
    const std::vector<std::string> errori = c.esito == "errori" ? c.errori : std::vector<std::string>{};
    if (c.esito != "senza_report" && !ScriviReport(percorso(0), errori, CodiceFiscale(in))) return EsitoScrittura;
    if (memorizza || c.esito == "senza_risultati") return EsitoFatto;

    const Risultati r = Calcola(c);
    if (!ScriviRisultati(percorso(2), in, c, r)) return EsitoScrittura;
    if (esito && !ScriviXml(percorso(3), in, c, r)) return EsitoScrittura;
    return EsitoFatto;
}

}  // namespace motore_isa
