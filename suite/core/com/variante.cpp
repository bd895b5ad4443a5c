/*
 * Converts, indexes and compares a value whose kind is known only at run time. The conversions
 * switch on tipo(), the index of the alternative held in v_; a kind without its own case, or a
 * text that does not parse, leaves the switch and ends in ErroreTipo. Texts pass through the local
 * helpers, which trim blanks and require the whole text to be consumed. Long narrows the result of
 * Intero, and Conta and operator[] reach the array through Elementi, which checks the kind for
 * them.
 */
#include "com/variante.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <strings.h>

#include "com/errori_com.h"

namespace {

using namespace com_errori;

std::string_view SenzaSpazi(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The sizes are compared first because a view need not end in NUL; strncasecmp then stays within a
// length both texts share.
bool UgualeSenzaCaso(std::string_view a, const char* b) {
    return a.size() == std::char_traits<char>::length(b) && strncasecmp(a.data(), b, a.size()) == 0;
}

// The whole text as one number (C locale); false when it is not one.
bool NumeroDaTesto(std::string_view testo, double& valore) {
    std::string_view s = SenzaSpazi(testo);
    if (s.empty()) return false;
    // from_chars accepts a leading minus but not a plus, so the plus is dropped here.
    if (s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), valore);
    // The pointer check turns down "12a", where parsing stops early; from_chars also reads "inf"
    // and "nan", which isfinite turns down.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(valore);
}

std::int64_t InteroDaDoppio(double d) {
    // Halves go to the even neighbour, as the automation conversions do.
    double r = std::nearbyint(d);
    // 2^63 itself does not fit, so the upper bound is exclusive while -2^63 is allowed. Written as
    // a negation, the test also catches NaN, which fails both comparisons.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) Solleva(Overflow, TestoOverflow);
    return static_cast<std::int64_t>(r);
}

}  // namespace

// Declared [[noreturn]], which is why the conversions can end with this call and no return value.
void Variante::ErroreTipo() { Solleva(TipoNonCorrispondente, TestoTipoNonCorrispondente); }

Variante Variante::Mancante() {
    Variante v;
    v.v_ = Omesso{};
    return v;
}

Variante Variante::Niente() {
    Variante v;
    v.v_ = Rif{};
    return v;
}

Variante Variante::Array(std::initializer_list<Variante> elementi) {
    return Variante(std::vector<Variante>(elementi));
}

Variante Variante::Testi(const std::vector<std::string>& testi) {
    std::vector<Variante> e;
    e.reserve(testi.size());
    for (const auto& t : testi) e.emplace_back(t);
    return Variante(std::move(e));
}

// True only for a reference without an object; Empty and Missing hold other alternatives and give
// false.
bool Variante::ENiente() const {
    auto* r = std::get_if<Rif>(&v_);
    return r && !r->o;
}

bool Variante::Booleano() const {
    switch (tipo()) {
        case Tipo::Vuoto: return false;
        case Tipo::Booleano: return std::get<bool>(v_);
        case Tipo::Intero: return std::get<std::int64_t>(v_) != 0;
        case Tipo::Doppio: return std::get<double>(v_) != 0.0;
        case Tipo::Testo: {
            std::string_view s = SenzaSpazi(std::get<std::string>(v_));
            if (UgualeSenzaCaso(s, "True")) return true;
            if (UgualeSenzaCaso(s, "False")) return false;
            double d;
            if (NumeroDaTesto(s, d)) return d != 0.0;
            break;
        }
        default: break;
    }
    ErroreTipo();
}

std::int64_t Variante::Intero() const {
    switch (tipo()) {
        case Tipo::Vuoto: return 0;
        case Tipo::Booleano: return std::get<bool>(v_) ? -1 : 0;
        case Tipo::Intero: return std::get<std::int64_t>(v_);
        case Tipo::Doppio: return InteroDaDoppio(std::get<double>(v_));
        case Tipo::Testo: {
            std::string_view s = SenzaSpazi(std::get<std::string>(v_));
            std::int64_t i;
            auto inizio = s.data() + (!s.empty() && s.front() == '+' ? 1 : 0);
            auto [p, ec] = std::from_chars(inizio, s.data() + s.size(), i);
            // Whole numbers are parsed as integers first, keeping digits a double would lose above
            // 2^53. "2.5" stops at the point, falls through to NumeroDaTesto and rounds to 2.
            if (ec == std::errc() && p == s.data() + s.size() && inizio != p) return i;
            // Without this check, a text such as "99999999999999999999" would go on to the double
            // parse.
            if (ec == std::errc::result_out_of_range) Solleva(Overflow, TestoOverflow);
            double d;
            if (NumeroDaTesto(s, d)) return InteroDaDoppio(d);
            break;
        }
        default: break;
    }
    ErroreTipo();
}

std::int32_t Variante::Long() const {
    // Rounding comes before the range check: 2147483647.4 becomes 2147483647 and passes,
    // 2147483647.5 becomes 2147483648 and raises Overflow.
    std::int64_t i = Intero();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
        Solleva(Overflow, TestoOverflow);
    return static_cast<std::int32_t>(i);
}

double Variante::Doppio() const {
    switch (tipo()) {
        case Tipo::Vuoto: return 0.0;
        case Tipo::Booleano: return std::get<bool>(v_) ? -1.0 : 0.0;
        case Tipo::Intero: return static_cast<double>(std::get<std::int64_t>(v_));
        case Tipo::Doppio: return std::get<double>(v_);
        case Tipo::Testo: {
            double d;
            if (NumeroDaTesto(std::get<std::string>(v_), d)) return d;
            break;
        }
        default: break;
    }
    ErroreTipo();
}

std::string Variante::Testo() const {
    switch (tipo()) {
        case Tipo::Vuoto: return "";
        case Tipo::Booleano: return std::get<bool>(v_) ? "True" : "False";
        case Tipo::Intero: return std::to_string(std::get<std::int64_t>(v_));
        case Tipo::Doppio: {
            char buf[64];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double: 0.1 gives "0.1", 3.0 gives "3".
            auto [p, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(v_));
            return ec == std::errc() ? std::string(buf, p) : std::string();
        }
        case Tipo::Testo: return std::get<std::string>(v_);
        default: break;
    }
    ErroreTipo();
}

std::shared_ptr<Oggetto> Variante::Riferimento() const {
    if (auto* r = std::get_if<Rif>(&v_)) return r->o;
    ErroreTipo();
}

std::vector<Variante>& Variante::Elementi() {
    if (auto* a = std::get_if<std::vector<Variante>>(&v_)) return *a;
    ErroreTipo();
}

const std::vector<Variante>& Variante::Elementi() const {
    if (auto* a = std::get_if<std::vector<Variante>>(&v_)) return *a;
    ErroreTipo();
}

std::size_t Variante::Conta() const { return Elementi().size(); }

Variante& Variante::operator[](std::size_t i) {
    auto& e = Elementi();
    // The index is unsigned, so a negative one passed by a caller arrives as a huge value and is
    // refused here too.
    if (i >= e.size()) Solleva(IndiceFuoriIntervallo, TestoIndiceFuoriIntervallo);
    return e[i];
}

const Variante& Variante::operator[](std::size_t i) const {
    const auto& e = Elementi();
    if (i >= e.size()) Solleva(IndiceFuoriIntervallo, TestoIndiceFuoriIntervallo);
    return e[i];
}

// Resizing can move or destroy elements, so references obtained earlier from operator[] must not
// be kept across this call.
void Variante::Ridimensiona(std::size_t n) {
    if (!EArray()) v_ = std::vector<Variante>();
    std::get<std::vector<Variante>>(v_).resize(n);
}

bool Variante::operator==(const Variante& altro) const {
    if (ENumero() && altro.ENumero()) {
        // Two integers are compared without going through double, where 9007199254740993 and
        // 9007199254740992 would look equal.
        if (tipo() == Tipo::Intero && altro.tipo() == Tipo::Intero)
            return std::get<std::int64_t>(v_) == std::get<std::int64_t>(altro.v_);
        return Doppio() == altro.Doppio();
    }
    // Only numbers cross kinds: 3 equals 3.0, but True does not equal -1 and Empty does not equal
    // 0.
    if (tipo() != altro.tipo()) return false;
    switch (tipo()) {
        case Tipo::Vuoto:
        case Tipo::Mancante: return true;
        case Tipo::Booleano: return std::get<bool>(v_) == std::get<bool>(altro.v_);
        case Tipo::Testo: return std::get<std::string>(v_) == std::get<std::string>(altro.v_);
        case Tipo::Oggetto: return std::get<Rif>(v_).o == std::get<Rif>(altro.v_).o;
        case Tipo::Array:
            // Vector equality compares the sizes, then calls this operator on each pair, so nested
            // arrays are compared in depth.
            return std::get<std::vector<Variante>>(v_) == std::get<std::vector<Variante>>(altro.v_);
        default: return false;
    }
}
