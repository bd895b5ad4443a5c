#pragma once
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers of the map readers. Map texts are CP1252 bytes ("§" is 0xA7, "£" 0xA3); positions
// named "from 1" count characters the way the map's grammar does, offsets "from 0" count record
// bytes. Every helper is safe on texts shorter than the place it is asked for.
namespace importazione {

// The longest line a map may hold. A longer line is refused (its report shows the line up to
// this length); no map line of the system comes near it.
inline constexpr size_t LunghezzaMassimaRiga = 1024;

// The lines of a text file: CR LF ends a line, and so does a lone CR or LF. A last line without
// its end counts. std::nullopt when the file cannot be read.
std::optional<std::vector<std::string>> LeggiRighe(const std::filesystem::path& file);
// The bytes of a file; std::nullopt when it cannot be read.
std::optional<std::string> LeggiContenuto(const std::filesystem::path& file);

// The map file of a map name: the program folder, the name with its blanks trimmed, ".lst". The
// name must be a plain file name: not empty, no separator ("/", "\"), no "..", no control byte.
// An existing file whose name differs only in letter case is the one taken. std::nullopt for a
// name that is refused.
std::optional<std::filesystem::path> FileMappa(const std::string& cartellaProgramma, std::string_view nome);

// The parts of `s` between the separators; an empty text is one empty part.
std::vector<std::string> Dividi(std::string_view s, char separatore);

// `n` bytes copied; up to 16 of them in two words that may overlap, without a call.
inline void CopiaByte(char* a, const char* da, std::size_t n) {
    if (n >= 8 && n <= 16) {
        std::memcpy(a, da, 8);
        std::memcpy(a + n - 8, da + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(a, da, 4);
        std::memcpy(a + n - 4, da + n - 4, 4);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) a[i] = da[i];
    } else {
        std::memcpy(a, da, n);
    }
}

// `a` made to hold what `da` holds. A text of the same length is written over in place, without
// the general assignment's checks of room: the field readings copy short texts into descriptors
// that held texts of the same length, again and again.
inline void CopiaTesto(std::string& a, const std::string& da) {
    if (a.size() == da.size()) {
        if (&a != &da) CopiaByte(a.data(), da.data(), da.size());
    } else {
        a = da;
    }
}
inline void CopiaTesti(std::vector<std::string>& a, const std::vector<std::string>& da) {
    if (a.size() != da.size()) {
        a = da;
        return;
    }
    for (size_t i = 0; i < da.size(); ++i) CopiaTesto(a[i], da[i]);
}

// Characters from position `inizio` (from 1) on, at most `n`; empty beyond the end.
std::string Mid(std::string_view s, long inizio, long n = -1);
std::string Left(std::string_view s, long n);
// Mid and Left as views into `s`, for the comparisons made for every value and code.
inline std::string_view VistaMezzo(std::string_view s, long inizio, long n = -1) {
    if (inizio < 1 || static_cast<size_t>(inizio) > s.size() || n == 0) return {};
    return s.substr(static_cast<size_t>(inizio - 1), n < 0 ? std::string_view::npos : static_cast<size_t>(n));
}
inline std::string_view VistaSinistra(std::string_view s, long n) {
    return n <= 0 ? std::string_view() : s.substr(0, static_cast<size_t>(n));
}
// Blanks trimmed from both ends.
std::string Trim(std::string_view s);
// Trim as a view into `s`, for a text written or compared where it lies.
inline std::string_view VistaTrim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return s.substr(a, b - a);
}
bool IniziaCon(std::string_view s, std::string_view prefisso);

// Writes `testo` over `buf` from offset `pos` (from 0): at most `massimo` characters, and never
// beyond the end of `buf` (the map's fixed-width writing).
void Sovrascrivi(std::string& buf, long pos, std::string_view testo, long massimo);
// Sovrascrivi of `testo` made `larghezza` wide (cut, or blank-padded), without the text made:
// keys are laid for every element of every group, and their parts are texts of a few characters.
void SovrascriviLargo(std::string& buf, long pos, std::string_view testo, long larghezza);
// The `n` characters of `s` from offset `pos` (from 0), blank-padded where `s` ends earlier.
std::string Tratto(std::string_view s, long pos, long n);
// `s` cut or blank-padded to `n` characters.
std::string Larghezza(std::string_view s, long n);

// The leading number of a text, as the map items are read where a missing number is 0: leading
// blanks, a sign, digits and decimals; 0 when the text starts with none.
double Val(std::string_view s);

// Val as a whole number, held inside the range a long can take.
long ValIntero(std::string_view s);
// ValIntero, added up in place when the text is digits alone (up to fifteen, where the sum
// ValIntero makes in a double is exact and the same), as the fields of numbers nearly always are.
inline long ValInteroCifre(std::string_view s) {
    if (s.empty() || s.size() > 15) return ValIntero(s);
    long n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return ValIntero(s);
        n = n * 10 + (c - '0');
    }
    return n;
}

// Halves to the even neighbour, as whole numbers are rounded from the map's texts.
long ArrotondaPari(double x);

// A whole number read from a map text: blanks around, a sign, digits, decimals after "." or ","
// rounded half to even. Throws Errore 13 ("Tipo non corrispondente") for a text that is not a
// number and Errore 6 ("Overflow") for one outside [minimo, massimo].
long Intero(std::string_view s, long minimo, long massimo);
long Intero16(std::string_view s);  // -32768..32767
long Intero32(std::string_view s);
// The leading number of the text (Val) made a 16-bit whole number; Errore 6 outside the range.
long Val16(std::string_view s);

// The number written with at least `cifre` digits, sign in front ("-002").
std::string Cifre(long n, int cifre);

// The part `i` (from 0); Errore 9 ("Indice non compreso nell'intervallo") when there is none.
const std::string& Parte(const std::vector<std::string>& parti, long i);

}  // namespace importazione
