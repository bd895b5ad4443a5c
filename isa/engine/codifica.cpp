/*
 * Turns numbers written as text into fixed-width columns and reads them back, working on strings
 * of digits. LeggiNumero splits a text into a Numero, Arrotonda shortens its decimals, and the
 * column encoders pad the result with Riempi, which never cuts, then compare its length with the
 * room available. A value that does not fit therefore comes back as std::nullopt, not truncated.
 * The functions share no state.
 */
#include "isa/engine/codifica.h"

#include <algorithm>
#include <cctype>

namespace isa::codifica {

namespace {

bool Cifra(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string SenzaZeriIniziali(std::string s) {
    const size_t p = s.find_first_not_of('0');
    return p == std::string::npos ? "0" : s.substr(p);
}

std::string Riempi(std::string s, size_t n, char c, bool aSinistra) {
    if (s.size() >= n) return s;
    return aSinistra ? std::string(n - s.size(), c) + s : s + std::string(n - s.size(), c);
}

// Adds one to a string of digits.
std::string PiuUno(std::string s) {
    // The carry runs from the right: "299" becomes "300", while "99" turns to "00" and gets a
    // leading 1, so the result can be one digit longer than the input.
    for (size_t i = s.size(); i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return s;
        }
        s[i] = '0';
    }
    return "1" + s;
}

std::string Pulito(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace

std::optional<Numero> LeggiNumero(std::string_view testo) {
    const std::string t = Pulito(testo);
    Numero n;
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) n.negativo = t[i++] == '-';
    std::string interi;
    while (i < t.size() && Cifra(t[i])) interi.push_back(t[i++]);
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        ++i;
        while (i < t.size() && Cifra(t[i])) n.decimali.push_back(t[i++]);
    }
    // Anything left unread makes the text invalid: "1.234,5" stops at the comma, since the point
    // already opened the decimals. A lone sign or comma is refused too, but ",5" and "12," are
    // accepted.
    if (i != t.size() || (interi.empty() && n.decimali.empty())) return std::nullopt;
    n.interi = SenzaZeriIniziali(interi);
    return n;
}

Numero Arrotonda(Numero n, int decimali) {
    if (decimali < 0) decimali = 0;
    if (static_cast<int>(n.decimali.size()) <= decimali) return n;
    const bool suPiu = n.decimali[static_cast<size_t>(decimali)] >= '5';
    // Integer and decimal digits are joined so that a carry crosses the comma by itself: 9,96 to
    // one decimal gives "99", then "100", split again into 10 and 0. The split counts from the
    // right because the carry may have added a digit.
    std::string cifre = n.interi + n.decimali.substr(0, static_cast<size_t>(decimali));
    if (suPiu) cifre = PiuUno(cifre);
    const size_t nInteri = cifre.size() - static_cast<size_t>(decimali);
    n.interi = SenzaZeriIniziali(cifre.substr(0, nInteri));
    n.decimali = cifre.substr(nInteri);
    return n;
}

bool Zero(const Numero& n) { return n.interi == "0" && n.decimali.find_first_not_of('0') == std::string::npos; }

namespace {
std::string DecimaliSignificativi(const Numero& n) {
    std::string d = n.decimali;
    while (!d.empty() && d.back() == '0') d.pop_back();
    return d;
}
}  // namespace

std::string TestoVirgola(const Numero& n) {
    const std::string d = DecimaliSignificativi(n);
    return (n.negativo && !Zero(n) ? "-" : "") + n.interi + (d.empty() ? "" : "," + d);
}

std::string TestoPunto(const Numero& n) {
    const std::string d = DecimaliSignificativi(n);
    return (n.negativo && !Zero(n) ? "-" : "") + n.interi + (d.empty() ? "" : "." + d);
}

// ---- text kind -----------------------------------------------------------------------------

std::optional<std::string> Valc18(std::string_view valore) {
    auto n = LeggiNumero(valore);
    if (!n) return std::nullopt;
    // Seventeen columns follow the sign: 12 becomes "12," and fourteen zeros. Riempi leaves a
    // longer value whole, and the size test below refuses it.
    const std::string senzaSegno = Riempi(n->interi + "," + n->decimali, Colonne - 1, '0', false);
    std::string esito = (n->negativo ? "-" : " ") + senzaSegno;
    if (esito.size() > static_cast<size_t>(Colonne)) return std::nullopt;
    return esito;
}

std::optional<std::string> Nu4(std::string_view valore) {
    const std::string t = Pulito(valore);
    constexpr size_t Cifre = 4;
    if (t.empty() || t.size() > Cifre) return std::nullopt;
    for (char c : t)
        if (!Cifra(c)) return std::nullopt;
    return std::string(Colonne - Cifre, ' ') + Riempi(t, Cifre, '0', true);
}

std::optional<std::string> ValoreTesto(std::string_view tipo, std::string_view valore) {
    if (tipo == "VALC18" || tipo == "NUC18") return Valc18(valore);
    if (tipo == "NU4") return Nu4(valore);
    if (valore.size() > static_cast<size_t>(Colonne)) return std::nullopt;
    return Riempi(std::string(valore), Colonne, ' ', false);
}

// ---- numeric kind ----------------------------------------------------------------------------

std::optional<std::string> FormatoNumero(const Numero& n, int interi, int decimali, int larghezza) {
    constexpr int FormaLibera = 99;
    if (interi == FormaLibera && decimali == FormaLibera) {
        // The sign is written apart, as a blank when there is no minus, and the width includes it:
        // 12,5 with W = 8 gives a blank and "12,5000".
        Numero u = n;
        u.negativo = false;
        std::string t = TestoVirgola(u);
        if (t.find(',') == std::string::npos) t += ",";
        t = (n.negativo && !Zero(n) ? "-" : " ") + t;
        return Riempi(t, static_cast<size_t>(std::max(larghezza, 0)), '0', false);
    }
    const int d = decimali > 0 && decimali < FormaLibera ? decimali : 0;
    // Rounding comes before padding, and the sign is judged on the rounded value: -0,4 without
    // decimals gives "0". 12,345 with I = 5 and D = 2 gives "00012,35"; a minus adds one
    // character.
    Numero r = Arrotonda(n, d);
    r.decimali = Riempi(r.decimali, static_cast<size_t>(d), '0', false);
    std::string t = Riempi(r.interi, static_cast<size_t>(std::max(interi, 0)), '0', true);
    if (d > 0) t += "," + r.decimali;
    return (r.negativo && !Zero(r) ? "-" : "") + t;
}

std::optional<std::string> ValoreNumerico(const Numero& n, int lunghezza, int interi, int decimali, int larghezza) {
    auto testo = FormatoNumero(n, interi, decimali, larghezza);
    if (!testo || testo->size() > static_cast<size_t>(Colonne)) return std::nullopt;
    std::string colonne(Colonne, ' ');
    const int zeri = std::min(std::max(lunghezza, 0), Colonne);
    // Zeros go in first and the text over them: "12,50" with L = 11 gives seven blanks, six zeros
    // and "12,50". A text longer than L runs on into the blanks.
    colonne.replace(static_cast<size_t>(Colonne - zeri), static_cast<size_t>(zeri), static_cast<size_t>(zeri), '0');
    colonne.replace(colonne.size() - testo->size(), testo->size(), *testo);
    return colonne;
}

std::optional<std::string> PosizioneFissa(std::string_view valore, int lunghezza, int decimali) {
    std::string t(valore);
    for (auto& c : t)
        if (c == '.') c = ',';
    if (decimali > 0) {
        const size_t interi = static_cast<size_t>(std::max(lunghezza - decimali, 0));
        const size_t virgola = t.find(',');
        if (virgola == std::string::npos) {
            t = Riempi(t, interi, '0', true) + std::string(static_cast<size_t>(decimali), '0');
        } else {
            // The two halves are padded separately and joined without the comma: "12,5" with L = 8
            // and d = 2 gives "00001250". Too many decimals make the whole longer than L, so the
            // value is refused below, not rounded.
            t = Riempi(t.substr(0, virgola), interi, '0', true) +
                Riempi(t.substr(virgola + 1), static_cast<size_t>(decimali), '0', false);
        }
    }
    if (lunghezza < 0 || t.size() > static_cast<size_t>(lunghezza)) return std::nullopt;
    return Riempi(t, static_cast<size_t>(lunghezza), '0', true);
}

long long CifreIniziali(std::string_view valore) {
    const std::string t = Pulito(valore);
    size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    long long v = 0;
    constexpr long long Massimo = 99999999999999999LL;
    // The test before each step keeps v within long long: once v reaches 17 nines, further digits
    // are skipped.
    for (; i < t.size() && Cifra(t[i]); ++i)
        if (v < Massimo) v = v * 10 + (t[i] - '0');
    return negativo ? -v : v;
}

}  // namespace isa::codifica
