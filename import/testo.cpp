/*
 * Reads whole files into memory, cuts them into lines and parts, and turns those parts into texts
 * of fixed width and numbers. Two ways of reading numbers share one scanner: Val takes what it
 * finds at the front and falls back to 0, while Intero wants the whole text to be a number and
 * throws otherwise. The writing functions never change the length of the buffer they are given.
 * Apart from the folding table, which is read and not written, no state is shared.
 */
#include "import/testo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <iterator>
#include <limits>

#include "base/errore.h"
#include "import/collezione.h"
#include "import/errori.h"

namespace fs = std::filesystem;

namespace importazione {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }
bool Blank(char c) { return c == ' ' || c == '\t'; }

// The number at the front of `s` from `i`: sign, digits, decimals after "." (and after "," when
// `virgola`). `i` moves past it; `letto` tells whether any digit was there.
double Numero(std::string_view s, size_t& i, bool virgola, bool& letto) {
    bool negativo = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    double v = 0;
    letto = false;
    while (i < s.size() && Cifra(s[i])) {
        v = v * 10 + (s[i++] - '0');
        letto = true;
    }
    if (i < s.size() && (s[i] == '.' || (virgola && s[i] == ','))) {
        size_t j = i + 1;
        double peso = 0.1;
        bool decimali = false;
        while (j < s.size() && Cifra(s[j])) {
            v += (s[j++] - '0') * peso;
            peso /= 10;
            decimali = true;
        }
        // A point is passed when digits stand on either side of it: "12." and ".5" are numbers,
        // while a lone "." leaves `i` where it was and `letto` false.
        if (decimali || letto) i = j;
        letto = letto || decimali;
    }
    return negativo ? -v : v;
}

}  // namespace

std::string PiegaChiave(std::string_view chiave) {
    const auto& tabella = kTabellaPiega;
    std::string k(chiave);
    // Through unsigned char, since a CP1252 byte above 127 can be a negative char and would index
    // before the table.
    for (char& c : k) c = tabella[static_cast<unsigned char>(c)];
    return k;
}

std::optional<std::string> LeggiContenuto(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in large blocks: a run reads its maps again at every declaration to see that they are
    // still the files it loaded.
    std::string tutto;
    // The size just reserves room; the loop below reads to the end whatever it says.
    if (const auto n = fs::file_size(file, ec); !ec) tutto.reserve(static_cast<size_t>(n));
    char blocco[1 << 16];
    while (in.read(blocco, sizeof blocco) || in.gcount() > 0) tutto.append(blocco, static_cast<size_t>(in.gcount()));
    // The last short read sets eof and fail, which is normal; bad alone means a real reading
    // error.
    if (in.bad()) return std::nullopt;
    return tutto;
}

std::optional<std::vector<std::string>> LeggiRighe(const fs::path& file) {
    const auto letto = LeggiContenuto(file);
    if (!letto) return std::nullopt;
    const std::string& tutto = *letto;
    std::vector<std::string> righe;
    size_t i = 0;
    // A line end at the very end of the file opens no further line, and an empty file gives no
    // lines.
    while (i < tutto.size()) {
        size_t j = tutto.find_first_of("\r\n", i);
        if (j == std::string::npos) {
            righe.push_back(tutto.substr(i));
            break;
        }
        righe.push_back(tutto.substr(i, j - i));
        i = j + ((tutto[j] == '\r' && j + 1 < tutto.size() && tutto[j + 1] == '\n') ? 2 : 1);
    }
    return righe;
}

std::optional<fs::path> FileMappa(const std::string& cartellaProgramma, std::string_view nomeIn) {
    const std::string nome = Trim(nomeIn);
    if (nome.empty() || nome == "." || nome == ".." || nome.find("..") != std::string::npos) return std::nullopt;
    // The cast matters here too: "§" as a negative char would pass for a control byte and the name
    // would be refused.
    if (std::any_of(nome.begin(), nome.end(),
                    [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32; }))
        return std::nullopt;
    const fs::path cartella(cartellaProgramma);
    const std::string file = nome + ".lst";
    std::error_code ec;
    if (fs::is_regular_file(cartella / file, ec)) return cartella / file;
    // Map names come in the letter case of the telematic object's tables.
    const std::string voluto = PiegaChiave(file);
    // An error while the folder is read ends the search without an exception.
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
        if (PiegaChiave(it->path().filename().string()) == voluto && it->is_regular_file(ec)) return it->path();
    // No file was found, but the name is good: the path is still given, and LeggiRighe then
    // answers std::nullopt for it.
    return cartella / file;
}

std::vector<std::string> Dividi(std::string_view s, char separatore) {
    std::vector<std::string> parti;
    // Room for every part at once: map lines are split many times over a run.
    parti.reserve(static_cast<size_t>(std::count(s.begin(), s.end(), separatore)) + 1);
    // Empty parts are kept, so places stay fixed: "a;;b;" gives "a", "", "b" and "".
    size_t i = 0;
    for (;;) {
        size_t j = s.find(separatore, i);
        if (j == std::string_view::npos) {
            parti.emplace_back(s.substr(i));
            return parti;
        }
        parti.emplace_back(s.substr(i, j - i));
        i = j + 1;
    }
}

std::string Mid(std::string_view s, long inizio, long n) {
    // The check comes before substr, which throws for a start beyond the end. Mid("ABCDE", 2, 3)
    // is "BCD".
    if (inizio < 1 || static_cast<size_t>(inizio) > s.size() || n == 0) return "";
    size_t da = static_cast<size_t>(inizio - 1);
    return std::string(s.substr(da, n < 0 ? std::string_view::npos : static_cast<size_t>(n)));
}

std::string Left(std::string_view s, long n) {
    if (n <= 0) return "";
    return std::string(s.substr(0, static_cast<size_t>(n)));
}

std::string Trim(std::string_view s) { return std::string(VistaTrim(s)); }

bool IniziaCon(std::string_view s, std::string_view prefisso) {
    return s.size() >= prefisso.size() && s.substr(0, prefisso.size()) == prefisso;
}

void Sovrascrivi(std::string& buf, long pos, std::string_view testo, long massimo) {
    if (pos < 0 || static_cast<size_t>(pos) >= buf.size() || massimo <= 0) return;
    // The shortest of the three limits counts: five characters at offset 8 of a ten-byte buffer
    // write two.
    size_t n = std::min({testo.size(), static_cast<size_t>(massimo), buf.size() - static_cast<size_t>(pos)});
    // As many characters as are replaced: moved in place (the text may lie in `buf` itself).
    if (n > 0) std::memmove(buf.data() + pos, testo.data(), n);
}

void SovrascriviLargo(std::string& buf, long pos, std::string_view testo, long larghezza) {
    if (pos < 0 || static_cast<size_t>(pos) >= buf.size() || larghezza <= 0) return;
    const size_t spazio = std::min(static_cast<size_t>(larghezza), buf.size() - static_cast<size_t>(pos));
    const size_t k = std::min(testo.size(), spazio);
    // The text is moved before the blanks are laid, as it may lie in the stretch that they cover.
    if (k > 0) std::memmove(buf.data() + pos, testo.data(), k);
    std::fill_n(buf.begin() + pos + static_cast<std::ptrdiff_t>(k), spazio - k, ' ');
}

std::string Tratto(std::string_view s, long pos, long n) {
    if (n <= 0) return "";
    std::string t;
    if (pos >= 0 && static_cast<size_t>(pos) < s.size()) t = std::string(s.substr(static_cast<size_t>(pos), static_cast<size_t>(n)));
    t.resize(static_cast<size_t>(n), ' ');
    return t;
}

std::string Larghezza(std::string_view s, long n) {
    const size_t larghezza = static_cast<size_t>(std::max(n, 0L));
    std::string t(larghezza, ' ');
    if (const size_t k = std::min(s.size(), larghezza); k > 0) std::memcpy(t.data(), s.data(), k);
    return t;
}

double Val(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && Blank(s[i])) ++i;
    bool letto = false;
    double v = Numero(s, i, false, letto);
    // Without digits the scanner can return -0 for a lone "-"; a plain 0 is given instead.
    return letto ? v : 0;
}

long ValIntero(std::string_view s) {
    const double v = Val(s);
    constexpr double limite = 9e18;
    // Held within the limits before the cast, because casting a double that a long cannot hold is
    // undefined. The cast cuts decimals: "2.9" gives 2.
    return static_cast<long>(v > limite ? limite : v < -limite ? -limite : v);
}

long ArrotondaPari(double x) {
    return static_cast<long>(std::nearbyint(x));  // the default rounding mode takes halves to even
}

long Intero(std::string_view s, long minimo, long massimo) {
    size_t i = 0;
    while (i < s.size() && Blank(s[i])) ++i;
    bool letto = false;
    double v = Numero(s, i, true, letto);
    while (i < s.size() && Blank(s[i])) ++i;
    if (!letto || i != s.size()) throw Errore(ErrTipo, "Tipo non corrispondente");
    // The first check keeps the cast in ArrotondaPari within range, the second looks at the
    // rounded number. For Intero16, 32767.5 passes the first, rounds to 32768 and is refused,
    // while -32768.5 rounds to -32768 and is taken.
    if (!(v >= static_cast<double>(minimo) - 0.5 && v <= static_cast<double>(massimo) + 0.5))
        throw Errore(ErrOverflow, "Overflow");
    long n = ArrotondaPari(v);
    if (n < minimo || n > massimo) throw Errore(ErrOverflow, "Overflow");
    return n;
}

long Intero16(std::string_view s) { return Intero(s, -32768, 32767); }
long Intero32(std::string_view s) {
    return Intero(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

long Val16(std::string_view s) {
    // Unlike Intero16, a text without a number gives 0 here and not Errore 13.
    double v = Val(s);
    if (!(v >= -32768.5 && v <= 32767.5)) throw Errore(ErrOverflow, "Overflow");
    long n = ArrotondaPari(v);
    if (n < -32768 || n > 32767) throw Errore(ErrOverflow, "Overflow");
    return n;
}

std::string Cifre(long n, int cifre) {
    // The width counts digits without the sign, so the zeros go in before the "-" is put in front.
    std::string t = std::to_string(n < 0 ? -static_cast<long long>(n) : static_cast<long long>(n));
    if (static_cast<int>(t.size()) < cifre) t.insert(0, static_cast<size_t>(cifre) - t.size(), '0');
    return n < 0 ? "-" + t : t;
}

const std::string& Parte(const std::vector<std::string>& parti, long i) {
    if (i < 0 || static_cast<size_t>(i) >= parti.size())
        throw Errore(ErrIndice, "Indice non compreso nell'intervallo");
    return parti[static_cast<size_t>(i)];
}

}  // namespace importazione
