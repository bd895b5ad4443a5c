#include "records/records.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "base/errore.h"
#include "base/resolver.h"
#include "base/tabella_interi.h"
#include "base/testo.h"
#include "isam/apertura.h"
#include "kel32/decimale.h"
#include "kel32/kel32.h"
#include "records/firma_file.h"
#include "records/spazi.h"
#include "records/istantanea_cartelle.h"

namespace fs = std::filesystem;

namespace {

using namespace records::spazi;
// A field's bytes while a value is laid: on the stack for the usual widths, so that writing a
// field allocates nothing.
class Spazio {
public:
    explicit Spazio(std::size_t n) : p_(n <= sizeof piccolo_ ? piccolo_ : (grande_.resize(n), grande_.data())) {}
    Spazio(const Spazio&) = delete;
    Spazio& operator=(const Spazio&) = delete;
    char* data() { return p_; }

private:
    char piccolo_[256];
    std::string grande_;
    char* p_;
};

// The value of a decimal text as Valore::Numero reads it: blanks around it dropped, a comma
// taken as the point, one leading '+' dropped; 0 for anything that is not wholly a number.
double NumeroDaTesto(std::string_view t) {
    const std::string_view v = SenzaSpaziVista(t);
    Spazio s(v.size() + 1);
    char* b = s.data();
    std::size_t n = 0;
    for (char c : v) b[n++] = c == ',' ? '.' : c;
    const char* inizio = b;
    if (n > 0 && *inizio == '+') ++inizio;
    double d = 0;
    auto [p, ec] = std::from_chars(inizio, b + n, d);
    if (ec != std::errc() || p != b + n) return 0;
    return d;
}

std::string SenzaCodaBianca(std::string_view s) {
    size_t b = s.size();
    while (b > 0 && (s[b - 1] == ' ' || s[b - 1] == '\0')) --b;
    return std::string(s.substr(0, b));
}

// A whole decimal number ("  -12 "); nullopt for anything else.
std::optional<long long> InteroDaTesto(std::string_view t) {
    std::string s = SenzaSpazi(t);
    if (!s.empty() && s.front() == '+') s.erase(s.begin());
    if (s.empty()) return std::nullopt;
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Rounds a plain decimal text ("-2.675") to n decimals, halves away from zero, into `out` (room
// for s.size() + n + 3 characters), without building texts: amounts
// are written this way at every field write. Gives the length written.
std::size_t ArrotondaIn(std::string_view s, int n, char* out) {
    const bool neg = !s.empty() && s.front() == '-';
    if (neg) s.remove_prefix(1);
    const size_t punto = s.find('.');
    std::string_view intera = punto == std::string_view::npos ? s : s.substr(0, punto);
    const std::string_view fraz = punto == std::string_view::npos ? std::string_view() : s.substr(punto + 1);
    if (intera.empty()) intera = "0";
    const auto un = static_cast<size_t>(n);
    const bool suNo = fraz.size() > un && fraz[un] >= '5';
    // The digits, the integer part then n decimals, one place kept in front for a carry.
    char* cifre = out + 1;
    size_t nc = 0;
    for (char c : intera) cifre[nc++] = c;
    for (size_t i = 0; i < un; ++i) cifre[nc++] = i < fraz.size() ? fraz[i] : '0';
    if (suNo) {
        ptrdiff_t i = static_cast<ptrdiff_t>(nc) - 1;
        while (i >= 0) {
            if (cifre[i] == '9') {
                cifre[i] = '0';
                --i;
            } else {
                ++cifre[i];
                break;
            }
        }
        if (i < 0) {
            --cifre;
            cifre[0] = '1';
            ++nc;
        }
    }
    const bool zero = std::all_of(cifre, cifre + nc, [](char c) { return c == '0'; });
    // Laid again from the front, in place: sign, integer digits, point, decimals.
    const size_t segno = neg && !zero ? 1 : 0;
    std::memmove(out + segno, cifre, nc);
    if (segno) out[0] = '-';
    size_t k = segno + nc - un;
    if (n > 0) {
        std::memmove(out + k + 1, out + k, un);
        out[k] = '.';
        k += 1 + un;
    }
    return k;
}

// The same as a text, for any n (none below 0).
std::string Arrotonda(std::string_view s, int n) {
    n = std::max(n, 0);
    std::string r(s.size() + static_cast<size_t>(n) + 3, '\0');
    r.resize(ArrotondaIn(s, n, r.data()));
    return r;
}

std::string TestoDouble(double d) {
    char buf[512];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, p);
}

// Sort key of one segment, so that byte order is key order (as the ISAM library orders it).
void AccodaSegmento(std::string& k, const std::string& img, const SegmentoChiave& s) {
    if (s.inizio < 0 || s.lunghezza <= 0 || static_cast<size_t>(s.inizio + s.lunghezza) > img.size()) {
        k.append(static_cast<size_t>(std::max(0, s.lunghezza)), '\0');
        return;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(img.data()) + s.inizio;
    if ((s.tipo == 1 || s.tipo == 2) && (s.lunghezza == 2 || s.lunghezza == 4)) {
        // Little-endian two's complement -> big-endian with the sign bit flipped.
        for (int i = s.lunghezza - 1; i >= 0; --i) {
            unsigned char b = p[i];
            if (i == s.lunghezza - 1) b ^= 0x80;
            k.push_back(static_cast<char>(b));
        }
        return;
    }
    k.append(reinterpret_cast<const char*>(p), static_cast<size_t>(s.lunghezza));
}

// Writes the lowest or highest stored value of a segment into the image.
void SegmentoEstremo(std::string& img, const SegmentoChiave& s, bool massimo) {
    if (s.inizio < 0 || s.lunghezza <= 0 || static_cast<size_t>(s.inizio + s.lunghezza) > img.size()) return;
    char* p = img.data() + s.inizio;
    if ((s.tipo == 1 || s.tipo == 2) && (s.lunghezza == 2 || s.lunghezza == 4)) {
        std::memset(p, massimo ? 0xFF : 0x00, static_cast<size_t>(s.lunghezza));
        p[s.lunghezza - 1] = static_cast<char>(massimo ? 0x7F : 0x80);
        return;
    }
    std::memset(p, massimo ? 0xFF : 0x00, static_cast<size_t>(s.lunghezza));
}


bool Trovato(int r) { return r >= 0; }

// The number an amount field's text (Field::Testo) reads as, without the text: the amount
// rounded as the text is, mag / 10^scala, is then the quotient of two doubles that hold their
// values exactly, correctly rounded as the text's own reading is: the same double. nullopt where
// that does not hold (a magnitude beyond 2^53) or where no text would be made: the text answers.
std::optional<double> NumeroDiImporto(const char* p, int dimensione, int cifre, int decimali) {
    static constexpr double kPotenze[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    kel32::Valore r;
    if (!kel32::ImportoArrotondato(p, dimensione, decimali, r)) return std::nullopt;
    if (r.scala < 0 || r.scala > 7 || r.mag >= (static_cast<kel32::U128>(1) << 53)) return std::nullopt;
    const auto m = static_cast<std::uint64_t>(r.mag);
    const int d = std::clamp(decimali, 0, 7);
    // The text's length as cfload checks it, first at the declared digits, then at the field's:
    // the magnitude's digits (16 at most below 2^53) and the zeros up to d decimals.
    int n = 1;
    for (std::uint64_t dieci = 10; n < 16 && m >= dieci; dieci *= 10) ++n;
    if (m != 0) n += d - r.scala;
    const int lunghezza = (r.neg && m != 0 ? 1 : 0) + std::max(n, d + 1) + (d > 0 ? 1 : 0);
    const int tutte = kel32::CifreCampo(dimensione);
    if (lunghezza > (cifre > 0 ? cifre : tutte) + 2 && lunghezza > tutte + 2) return std::nullopt;
    const double q = static_cast<double>(m) / kPotenze[r.scala];
    return r.neg ? -q : q;
}

// An amount to be written, rounded to d decimals (0..7) as the field's write rounds it: the
// shortest text that reads back as x, rounded halves away from zero. Straight from the double
// where that is certain: that text and x differ by half an ulp of x at most, so x·10^d and the
// computed product both lie within a few ulps of the text's own value at scale d, and only a
// half within that distance could round either way. false there, and past 2^40 where the ulps
// grow coarse: the text answers.
bool ImportoDiretto(double x, int d, bool& neg, std::uint64_t& mag) {
    static constexpr double kPotenze[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    const double y = std::fabs(x) * kPotenze[d];
    if (!(y < 0x1p40)) return false;
    const double intera = std::floor(y);
    const double resto = y - intera;  // exact
    const double margine = y * 0x1p-48;
    if (std::fabs(resto - 0.5) <= margine) return false;
    mag = static_cast<std::uint64_t>(intera) + (resto > 0.5 ? 1 : 0);
    neg = mag != 0 && std::signbit(x);
    return true;
}

// The bytes of an amount field of 1 to 16 bytes for the value (neg, mag / 10^scala), mag below
// 2^40, checked as the amount's text written is: the mask's digits at the field's decimals, then
// the field's own digits once the decimals it does not use are dropped. false: it does not fit.
bool ImportoInCampo(bool neg, std::uint64_t mag, int scala, int cifre, int dimensione, char* f) {
    static constexpr std::uint64_t kDieci[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                                               10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL,
                                               100000000000ULL, 1000000000000ULL, 10000000000000ULL};
    if (cifre < 14 && mag >= kDieci[cifre]) return false;
    kel32::Valore v;
    v.neg = neg;
    v.mag = mag;
    v.scala = scala;
    kel32::Normalizza(v);
    const int campo = kel32::CifreCampo(dimensione);
    if (campo < 14 && static_cast<std::uint64_t>(v.mag) >= kDieci[campo]) return false;
    kel32::Scrivi(v, f, dimensione);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Valore

std::string Valore::Testo() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    if (auto* n = std::get_if<long long>(&v_)) return std::to_string(*n);
    std::string t = TestoDouble(std::get<double>(v_));
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

long long Valore::Intero() const {
    if (auto* n = std::get_if<long long>(&v_)) return *n;
    if (auto* d = std::get_if<double>(&v_)) {
        if (!std::isfinite(*d) || std::fabs(*d) > 9.2e18) return 0;
        return static_cast<long long>(std::llround(*d));
    }
    const std::string& s = std::get<std::string>(v_);
    if (auto v = InteroDaTesto(s)) return *v;
    return static_cast<long long>(std::llround(Numero()));
}

double Valore::Numero() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* n = std::get_if<long long>(&v_)) return static_cast<double>(*n);
    return NumeroDaTesto(std::get<std::string>(v_));
}

// ---------------------------------------------------------------------------------------------
// Field

char* Field::Dati() { return rec_->buffer_.data(); }
const char* Field::Dati() const { return rec_->buffer_.data(); }

std::string Field::RawValue() const {
    return rec_->buffer_.substr(static_cast<size_t>(d_->offset), static_cast<size_t>(d_->dimensione));
}

std::string Field::Testo() const {
    switch (d_->tipo) {
        case TipoTesto:
            return SenzaCodaBianca(std::string_view(Dati() + d_->offset, static_cast<size_t>(d_->dimensione)));
        case TipoIntero: return std::to_string(ldint(Dati() + d_->offset));
        case TipoLungo: return std::to_string(ldlong(Dati() + d_->offset));
        case TipoData: {
            char t[16] = {};
            lddata(Dati() + d_->offset, t);
            return t;
        }
        case TipoImporto: {
            char t[80] = {};
            int cifre = d_->cifre > 0 ? d_->cifre : 2 * d_->dimensione - 1;
            // A field wider than its declared digits may hold more: read it at its full width.
            if (cfload(t, Dati(), d_->offset, d_->dimensione, TipoImporto, cifre, d_->decimali) != 0)
                cfload(t, Dati(), d_->offset, d_->dimensione, TipoImporto, 2 * d_->dimensione - 1, d_->decimali);
            return t;
        }
        default: return RawValue();
    }
}

Valore Field::Value() const {
    switch (d_->tipo) {
        case TipoIntero:
        case TipoLungo: return Valore(Intero());
        case TipoImporto: return Valore(Numero());
        default: return Valore(Testo());
    }
}

long long Field::Intero() const {
    switch (d_->tipo) {
        case TipoIntero: return ldint(Dati() + d_->offset);
        case TipoLungo: return ldlong(Dati() + d_->offset);
        case TipoImporto: {
            std::string t = Testo();
            if (auto p = t.find('.'); p != std::string::npos) t.resize(p);
            return InteroDaTesto(t).value_or(0);
        }
        default: return Valore(Testo()).Intero();
    }
}

double Field::Numero() const {
    if (d_->tipo == TipoIntero || d_->tipo == TipoLungo) return static_cast<double>(Intero());
    if (d_->tipo == TipoImporto)
        if (auto n = NumeroDiImporto(Dati() + d_->offset, d_->dimensione, d_->cifre, d_->decimali)) return *n;
    return NumeroDaTesto(Testo());
}

bool Field::IsEmpty() const { return TestCampo(Dati(), d_->offset, d_->dimensione, d_->tipo) == 0; }

bool Field::Rifiuta() {
    rec_->stato_ = -1;
    rec_->iserrno_ = records::ErrValoreRifiutato;
    return false;
}

bool Field::Scrivi(const char* nuovo) {
    SetRawValue(std::string_view(nuovo, static_cast<size_t>(d_->dimensione)));
    return true;
}

bool Field::SetValue(std::string_view testo) {
    const auto dim = static_cast<size_t>(d_->dimensione);
    // A text is its bytes cut or blank-padded to the field's width: laid in place, no copy first.
    if (d_->tipo == TipoTesto) {
        SetRawValue(testo);
        return true;
    }
    Spazio spazio(dim);
    char* f = spazio.data();
    if (SenzaSpaziVista(testo).empty()) {
        std::memset(f, ' ', dim);
        cfinit(f, 0, d_->dimensione, d_->tipo);
        return Scrivi(f);
    }
    if (d_->tipo == TipoIntero || d_->tipo == TipoLungo) {
        auto v = InteroDaTesto(testo);
        if (!v) return Rifiuta();
        return ImpostaIntero(*v);
    }
    if (d_->tipo == TipoImporto || d_->tipo == TipoData) {
        std::memcpy(f, Dati() + d_->offset, dim);
        // The library reads the text up to its first NUL.
        Spazio t(testo.size() + 1);
        std::memcpy(t.data(), testo.data(), testo.size());
        t.data()[testo.size()] = '\0';
        int cifre = d_->cifre > 0 ? d_->cifre : 2 * d_->dimensione - 1;
        if (cfstore(t.data(), f, 0, d_->dimensione, d_->tipo, cifre, d_->decimali) != 0) return Rifiuta();
        return Scrivi(f);
    }
    return Rifiuta();
}

bool Field::ImpostaIntero(long long n) {
    switch (d_->tipo) {
        case TipoIntero: {
            if (n < -32768 || n > 32767) return Rifiuta();
            char f[2] = {};
            stint(static_cast<int>(n), f);
            return Scrivi(f);
        }
        case TipoLungo: {
            if (n < INT32_MIN || n > INT32_MAX) return Rifiuta();
            char f[4] = {};
            stlong(static_cast<long>(n), f);
            return Scrivi(f);
        }
        case TipoData:
            if (n == 0) return SetValue(std::string_view());
            if (n < 10000101 || n > 99991231) return Rifiuta();
            return SetValue(std::string_view(std::to_string(n)));
        default: {
            std::string t = std::to_string(n);
            if (d_->tipo == TipoTesto && static_cast<int>(t.size()) > d_->dimensione) return Rifiuta();
            return SetValue(std::string_view(t));
        }
    }
}

bool Field::SetValue(double numero) {
    if (!std::isfinite(numero)) return Rifiuta();
    switch (d_->tipo) {
        case TipoImporto: {
            const int d = d_->decimali;
            bool neg = false;
            std::uint64_t mag = 0;
            if (d >= 0 && d <= 7 && kel32::LunghezzaValida(d_->dimensione) && ImportoDiretto(numero, d, neg, mag)) {
                char f[16];
                if (!ImportoInCampo(neg, mag, d, d_->cifre > 0 ? d_->cifre : 2 * d_->dimensione - 1, d_->dimensione, f))
                    return Rifiuta();
                return Scrivi(f);
            }
            char t[512];
            auto [p, ec] = std::to_chars(t, t + sizeof t, numero, std::chars_format::fixed);
            const std::string_view testo = ec != std::errc() ? std::string_view("0") : std::string_view(t, p);
            if (d_->decimali >= 0 && d_->decimali <= 64) {
                char a[sizeof t + 64 + 3];
                return SetValue(std::string_view(a, ArrotondaIn(testo, d_->decimali, a)));
            }
            return SetValue(std::string_view(Arrotonda(testo, d_->decimali)));
        }
        case TipoIntero:
        case TipoLungo:
        case TipoData:
            if (std::fabs(numero) > 9.0e15) return Rifiuta();
            return ImpostaIntero(std::llround(numero));
        default: {
            std::string t = Valore(numero).Testo();
            if (static_cast<int>(t.size()) > d_->dimensione) return Rifiuta();
            return SetValue(std::string_view(t));
        }
    }
}

bool Field::SetValue(const Valore& v) {
    if (v.IsIntero()) return ImpostaIntero(v.Intero());
    if (v.IsNumero()) return SetValue(v.Numero());
    return SetValue(std::string_view(v.Testo()));
}

void Field::SetRawValue(std::string_view grezzo) {
    // The bytes given, blank-padded to the field's width, compared and written in place instead
    // of through a padded copy: as Scrivi, nothing is marked or told when they are there already.
    const auto dim = static_cast<size_t>(d_->dimensione);
    const size_t n = std::min(grezzo.size(), dim);
    char* qui = Dati() + d_->offset;
    // A new value mostly differs in its first byte already: that one is compared before the rest.
    if ((n == 0 || (*qui == grezzo[0] && std::memcmp(qui, grezzo.data(), n) == 0)) &&
        std::all_of(qui + n, qui + dim, [](char c) { return c == ' '; }))
        return;
    if (n) std::memmove(qui, grezzo.data(), n);  // the bytes may be the record's own
    if (n < dim) std::memset(qui + n, ' ', dim - n);
    rec_->intatto_ = false;
    rec_->changed_ = true;
    rec_->AggiornaComponenti(&d_->nome);
    if (rec_->eventi_ && !rec_->FieldChange.Vuoto()) rec_->FieldChange(*this);
}

// ---------------------------------------------------------------------------------------------
// Fields

void Fields::FuoriIntervallo(int i) {
    throw Errore(9, "Indice non compreso nell'intervallo: campo " + std::to_string(i));
}


::Field* Fields::Trova(std::string_view nome) {
    // Compared in place, lengths first: records of several hundred fields are looked up by name
    // many times a record.
    const std::string_view n = SenzaSpaziVista(nome);
    // The bytes that are the same need no folding, the others are folded from the locale's table.
    auto piegati = [&](const std::string& campo, const testo::PiegaLocale& piega) {
        for (size_t i = 0; i < n.size(); ++i)
            if (campo[i] != n[i] && piega.Maiuscola(campo[i]) != piega.Maiuscola(n[i])) return false;
        return true;
    };
    // The field the table names is most often asked as declared: its bytes are compared whole.
    auto uguale = [&](const std::string& campo) {
        if (campo.size() != n.size()) return false;
        return std::memcmp(campo.data(), n.data(), n.size()) == 0 || piegati(campo, testo::PiegaLocale());
    };
    // The layout's fields come first, in its order, then those added in code: the layout's table
    // answers for the first ones while it was made over all of them.
    std::size_t daCercare = 0;
    const LayoutDescrittore* l = rec_ ? rec_->layout_ : nullptr;
    if (l && l->tabellaNomi && l->campiPerNome == l->campi.size() &&
        l->campiPerNome <= static_cast<std::size_t>(Count())) {
        // The table holds the names in capitals. Most names are asked as declared, in capitals
        // already, and a name the table holds is its own capitals: it is looked up as given
        // first, and folded only when it is not there.
        int i = l->tabellaNomi->Trova(n);
        if (i < 0) {
            Spazio spazio(n.size());
            char* chiave = spazio.data();
            bool piegato = false;
            const testo::PiegaLocale piega;
            for (std::size_t k = 0; k < n.size(); ++k) {
                const char m = piega.Maiuscola(n[k]);
                piegato |= m != n[k];
                chiave[k] = m;
            }
            if (piegato) i = l->tabellaNomi->Trova(std::string_view(chiave, n.size()));
        }
        if (i >= 0) {
            ::Field* f = &At(static_cast<std::size_t>(i));
            if (uguale(f->Name())) return f;
        } else {
            daCercare = l->campiPerNome;
        }
    }
    // A search field by field meets mostly other names, many of the same length: compared a byte
    // at a time, each gives up at its first byte that differs also in capitals.
    const testo::PiegaLocale piega;
    const std::size_t n_ = static_cast<std::size_t>(Count());
    for (std::size_t i = daCercare; i < n_; ++i) {
        const std::string& campo = At(i).Name();
        if (campo.size() == n.size() && piegati(campo, piega)) return &At(i);
    }
    return nullptr;
}

::Field& Fields::Item(std::string_view nome) {
    if (auto* c = Trova(nome)) return *c;
    throw Errore(9, "Campo inesistente: " + std::string(nome));
}

::Field& Fields::Add(std::string_view nome, int tipo, int offset, int dimensione, int cifre, int decimali) {
    std::string n = SenzaSpazi(nome);
    if (n.empty()) throw Errore(5, "Campo senza nome");
    if (Trova(n)) throw Errore(5, "Campo già presente: " + n);
    bool tipoOk = tipo == TipoTesto || tipo == TipoIntero || tipo == TipoLungo || tipo == TipoImporto ||
                  tipo == TipoData;
    int richiesta = tipo == TipoIntero ? 2 : (tipo == TipoLungo || tipo == TipoData) ? 4 : 0;
    if (!tipoOk || offset < 0 || dimensione <= 0 || (richiesta && dimensione != richiesta) ||
        (tipo == TipoImporto && dimensione > 16) || offset + dimensione > MassimaLunghezzaRecord ||
        decimali < 0 || decimali > 7)
        throw Errore(5, "Definizione del campo " + n + " non valida");
    auto a = std::make_unique<Aggiunto>();
    CampoDescrittore& d = a->d;
    d.nome = n;
    d.tipo = tipo;
    d.offset = offset;
    d.dimensione = dimensione;
    d.cifre = cifre;
    d.decimali = tipo == TipoImporto ? decimali : 0;
    a->campo = ::Field(rec_, &a->d);
    rec_->Estendi(static_cast<size_t>(offset + dimensione));
    aggiunti_.push_back(std::move(a));
    return aggiunti_.back()->campo;
}

// ---------------------------------------------------------------------------------------------
// Record

Record::Record() = default;

Record::Record(std::shared_ptr<const Descrittore> d, int layout) : desc_(std::move(d)) {
    if (!desc_) return;
    layout_ = desc_->Layout(layout);
    if (!layout_) return;
    numeroLayout_ = layout;
    archivio_ = layout_->archivio;
    nomeDescrittore_ = desc_->nome;
    if (auto* a = desc_->Archivio(archivio_)) pathArchivio_ = a->nome;
    const auto& campi = layout_->campi;
    campi_.nLayout_ = campi.size();
    campi_.layout_.reset(new ::Field[campi.size()]);
    for (std::size_t i = 0; i < campi.size(); ++i) campi_.layout_[i] = ::Field(this, &campi[i]);
    ImmagineNuova();
    intatto_ = true;
}

void Record::ImmagineNuova() {
    const auto& campi = layout_->campi;
    // The layout's empty image, made with it over the same fields, is the buffer laid field by
    // field below.
    if (layout_->immagineVuota && layout_->campiPerNome == campi.size()) {
        buffer_ = *layout_->immagineVuota;
        return;
    }
    buffer_.assign(static_cast<size_t>(layout_->lunghezza), ' ');
    for (const auto& c : campi) {
        Estendi(static_cast<size_t>(c.offset + c.dimensione));
        cfinit(buffer_.data(), c.offset, c.dimensione, c.tipo);
    }
}

bool Record::Rinnova(const std::shared_ptr<const Descrittore>& d, int layout) {
    // The descriptor never changes: the number the record was laid out with names its layout.
    if (!d || d != desc_ || !layout_ || (layout != numeroLayout_ && d->Layout(layout) != layout_)) return false;
    if (!campi_.aggiunti_.empty() || !componenti_.empty() || !ChangeRecord.Vuoto() || !FieldChange.Vuoto() ||
        !WillChangeRecord.Vuoto())
        return false;
    numeroLayout_ = layout;
    // The layout's fields stay as they were made: each names this record and its definition.
    // An image nothing wrote since it was made is the one ImmagineNuova would make again, and
    // names nothing set since are the layout's (a group of the import without rows lays its
    // record out, attaches it and lets it go, for every declaration).
    const bool intatto = intatto_;
    if (!intatto) ImmagineNuova();
    handle_ = -1;
    indice_ = 0;
    vistaSegmenti_ = 0;
    nomeVista_.clear();
    stato_ = 0;
    iserrno_ = 0;
    bof_ = eof_ = changed_ = false;
    eventi_ = true;
    posto_ = Posto::Nessuno;
    posImg_.clear();
    spostamenti_ = 0;
    segmentiDi_ = -1;
    intervalli_.clear();
    // Usually the names the record already holds: compared before they are copied again.
    if (!intatto) {
        if (nomeDescrittore_ != desc_->nome) nomeDescrittore_ = desc_->nome;
        if (auto* a = desc_->Archivio(archivio_)) {
            if (pathArchivio_ != a->nome) pathArchivio_ = a->nome;
        } else {
            pathArchivio_.clear();
        }
    }
    // The events as new ones, whose tokens start again.
    ChangeRecord = {};
    FieldChange = {};
    WillChangeRecord = {};
    intatto_ = true;
    return true;
}

Record::~Record() = default;

void Record::Estendi(size_t n) {
    if (buffer_.size() < n) {
        buffer_.resize(n, ' ');
        intatto_ = false;
    }
}

size_t Record::LunghezzaMinima() {
    size_t minimo = layout_ ? static_cast<size_t>(layout_->lunghezza) : 0;
    size_t i = 0;
    // The layout's empty image, made over the same fields, is as long as the layout or its
    // furthest field: only the fields added in code are gone over.
    if (layout_ && layout_->immagineVuota && layout_->campiPerNome == campi_.nLayout_) {
        minimo = std::max(minimo, layout_->immagineVuota->size());
        i = campi_.nLayout_;
    }
    for (; i < static_cast<size_t>(campi_.Count()); ++i) {
        const auto& c = campi_.At(i);
        minimo = std::max(minimo, static_cast<size_t>(c.Start() + c.Length()));
    }
    return minimo;
}

void Record::setBuffer(std::string_view testo) {
    const size_t minimo = LunghezzaMinima();
    buffer_.assign(testo.data(), testo.size());
    intatto_ = false;
    Estendi(minimo);
    AggiornaComponenti();
}

void Record::Clear() {
    intatto_ = false;
    std::size_t i = 0;
    // The layout's fields at once from its empty image (blanks and their empty values), then
    // those added in code, in their order.
    const std::string* img = layout_ && layout_->immagineVuota && layout_->campiPerNome == campi_.nLayout_ &&
                                     layout_->immagineVuota->size() <= buffer_.size()
                                 ? layout_->immagineVuota.get()
                                 : nullptr;
    if (img) {
        std::memcpy(buffer_.data(), img->data(), img->size());
        std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(img->size()), buffer_.end(), ' ');
        i = campi_.nLayout_;
    } else {
        std::fill(buffer_.begin(), buffer_.end(), ' ');
    }
    for (; i < static_cast<std::size_t>(campi_.Count()); ++i) {
        const auto& c = campi_.At(i);
        cfinit(buffer_.data(), c.Start(), c.Length(), c.Tipo());
    }
    AggiornaComponenti();
}

void Record::CfinitExt(int ultimoCampo, int /*modo*/) {
    intatto_ = false;
    int n = std::min(ultimoCampo, campi_.Count() - 1);
    for (int i = 0; i <= n; ++i) {
        auto& c = campi_.At(static_cast<size_t>(i));
        cfinit(buffer_.data(), c.Start(), c.Length(), c.Tipo());
    }
    AggiornaComponenti();
}

void Record::fdArchivio(int handle) { Collega(handle, records::IndiceSelezionato(handle)); }

void Record::Collega(int handle, int indice) {
    handle_ = handle;
    indice_ = indice;
    vistaSegmenti_ = 0;
    nomeVista_.clear();
    posto_ = Posto::Nessuno;
    posImg_.clear();
    spostamenti_ = 0;
}

// The file knows the index selected on its handle, which is what the table answers for it: an
// open file's key, 0 for a handle not open.
void Record::Attach(const FileIsam& file) { Collega(file.Handle(), file.Handle() >= 0 ? file.Key() : 0); }

bool Record::SetKey(std::string_view nomeIndice) {
    const IndiceDescrittore* x = desc_ ? desc_->IndicePerNome(SenzaSpazi(nomeIndice), archivio_) : nullptr;
    if (!x) {
        // A number given as text selects that index.
        if (auto n = InteroDaTesto(nomeIndice)) return SetKey(static_cast<int>(*n));
        stato_ = -1;
        iserrno_ = records::ErrChiaveSconosciuta;
        return false;
    }
    return SetKey(x->numero);
}

bool Record::SetKey(int indice) {
    if (indice < 0 || indice > MassimoIndice) {
        stato_ = -1;
        iserrno_ = records::ErrChiaveSconosciuta;
        return false;
    }
    indice_ = indice;
    vistaSegmenti_ = 0;
    nomeVista_.clear();
    spostamenti_ = 0;
    return true;
}

bool Record::SetVista(std::string_view nomeVista) {
    std::string n = SenzaSpazi(nomeVista);
    if (n.empty()) {
        vistaSegmenti_ = 0;
        nomeVista_.clear();
        return true;
    }
    const VistaDescrittore* v = desc_ ? desc_->Vista(n) : nullptr;
    if (!v) {
        stato_ = -1;
        iserrno_ = records::ErrChiaveSconosciuta;
        return false;
    }
    indice_ = v->indice;
    spostamenti_ = 0;
    vistaSegmenti_ = v->segmenti;
    nomeVista_ = v->nome;
    return true;
}

void Record::Attach(KelComponent* c) {
    if (!c || std::find(componenti_.begin(), componenti_.end(), c) != componenti_.end()) return;
    componenti_.push_back(c);
}

void Record::Detach(KelComponent* c) { std::erase(componenti_, c); }

void Record::AggiornaComponenti(const std::string* campo) {
    if (componenti_.empty()) return;
    auto copia = componenti_;
    for (auto* c : copia) {
        if (std::find(componenti_.begin(), componenti_.end(), c) == componenti_.end()) continue;
        if (campo && !Uguali(c->KelMacro(), *campo)) continue;
        c->AggiornaDaRecord();
    }
}

std::string Record::Immagine(int lunghezza) const {
    std::string img = buffer_.substr(0, std::min(buffer_.size(), static_cast<size_t>(lunghezza)));
    img.resize(static_cast<size_t>(lunghezza), ' ');
    return img;
}

bool Record::Pronto(int& lunghezza) {
    lunghezza = isam::LunghezzaRecord(handle_);
    if (handle_ < 0 || lunghezza <= 0) {
        stato_ = -1;
        iserrno_ = records::ErrNonAperto;
        return false;
    }
    return true;
}

bool Record::Prima() {
    if (!eventi_ || WillChangeRecord.Vuoto()) return true;
    bool Cancel = false;
    WillChangeRecord(Cancel, 0L);
    return !Cancel;
}

void Record::Letto(const std::string& img, bool eventi) {
    intatto_ = false;
    Estendi(img.size());
    std::memcpy(buffer_.data(), img.data(), img.size());
    LettoNelBuffer(img.size(), eventi);
}

// The record just read through the handle is in the first n bytes of the buffer.
void Record::LettoNelBuffer(size_t n, bool eventi, uint64_t spostamenti) {
    posto_ = Posto::Su;
    RicordaPosizione(n);
    // The handle stands on this record until its position changes; on one it did not read, a
    // step finds its place again from the image.
    spostamenti_ = spostamenti == kSenzaManico ? 0 : spostamenti ? spostamenti : isam::Spostamenti(handle_);
    stato_ = 0;
    iserrno_ = 0;
    bof_ = eof_ = false;
    AggiornaComponenti();
    if (eventi && eventi_ && !ChangeRecord.Vuoto()) ChangeRecord();
}

// Keeps the place of the record just read (the first n bytes of the buffer). Only the bytes of
// the archive's key segments are ever read back from it, so once it has the record's length only
// those are copied.
void Record::RicordaPosizione(size_t n) {
    if (segmentiDi_ != handle_) {
        segmentiDi_ = handle_;
        intervalli_.clear();
        if (const DefinizioneArchivio* d = isam::Definizione(handle_)) {
            // Sorted and merged in place: a record laid out again keeps the room of its list.
            std::size_t n = 0;
            for (const auto& ix : d->indici) n += ix.segmenti.size();
            intervalli_.reserve(n);
            for (const auto& ix : d->indici)
                for (const auto& sg : ix.segmenti) intervalli_.emplace_back(sg.inizio, sg.inizio + sg.lunghezza);
            std::sort(intervalli_.begin(), intervalli_.end());
            std::size_t fatti = 0;
            for (std::size_t i = 0; i < intervalli_.size(); ++i) {
                const auto [a, b] = intervalli_[i];
                if (fatti > 0 && a <= intervalli_[fatti - 1].second)
                    intervalli_[fatti - 1].second = std::max(intervalli_[fatti - 1].second, b);
                else
                    intervalli_[fatti++] = {a, b};
            }
            intervalli_.resize(fatti);
        }
    }
    const bool soloChiavi = posImg_.size() == n && !intervalli_.empty() &&
                            static_cast<size_t>(intervalli_.back().second) <= n;
    if (!soloChiavi) {
        posImg_.assign(buffer_.data(), n);
        return;
    }
    for (auto [a, b] : intervalli_)
        std::memcpy(posImg_.data() + a, buffer_.data() + a, static_cast<size_t>(b - a));
}

int Record::Esito(int stato, int e) {
    stato_ = stato;
    iserrno_ = e;
    return stato_;
}

int Record::NonTrovato(bool eof, bool bof) {
    eof_ = eof;
    bof_ = bof;
    return Esito(1, records::ErrFineDati);
}

std::string Record::ChiaveOrd(const std::string& img, int indice) const {
    std::string k;
    const DefinizioneArchivio* d = isam::Definizione(handle_);
    if (!d || indice < 0 || static_cast<size_t>(indice) >= d->indici.size()) return k;
    for (const auto& s : d->indici[static_cast<size_t>(indice)].segmenti) AccodaSegmento(k, img, s);
    return k;
}

// Puts the handle back on the record of `img` (current index). Esatto: on it; Oltre: on the
// first record after it (in `trovato`); Fine: there is none after it.
Record::Sync Record::Sincronizza(const std::string& img, std::string& trovato) {
    if (isamkey(handle_, indice_) != 0) return Sync::Errore;
    trovato = img;
    if (!Trovato(isamrg(handle_, trovato.data(), 0)))
        return get_iserrno() == isam::FineArchivio ? Sync::Fine : Sync::Errore;
    const std::string kImg = ChiaveOrd(img, indice_);
    const std::string pImg = ChiaveOrd(img, 0);
    while (true) {
        if (ChiaveOrd(trovato, indice_) != kImg) return Sync::Oltre;
        std::string p = ChiaveOrd(trovato, 0);
        if (p == pImg) return Sync::Esatto;
        if (p > pImg) return Sync::Oltre;
        if (!Trovato(isamrn(handle_, trovato.data(), 0)))
            return get_iserrno() == isam::FineArchivio ? Sync::Fine : Sync::Errore;
    }
}

bool Record::InVista(const std::string& img, const std::string& rif) const {
    if (vistaSegmenti_ <= 0) return true;
    const DefinizioneArchivio* d = isam::Definizione(handle_);
    if (!d || static_cast<size_t>(indice_) >= d->indici.size()) return false;
    const auto& seg = d->indici[static_cast<size_t>(indice_)].segmenti;
    int n = std::min<int>(vistaSegmenti_, static_cast<int>(seg.size()));
    std::string a, b;
    for (int i = 0; i < n; ++i) {
        AccodaSegmento(a, img, seg[static_cast<size_t>(i)]);
        AccodaSegmento(b, rif, seg[static_cast<size_t>(i)]);
    }
    return a == b;
}

// The buffer's image with every key segment after the view's leading ones at its lowest or
// highest value.
std::string Record::Estremo(bool massimo) const {
    int L = isam::LunghezzaRecord(handle_);
    std::string img = Immagine(L);
    const DefinizioneArchivio* d = isam::Definizione(handle_);
    if (!d || static_cast<size_t>(indice_) >= d->indici.size()) return img;
    const auto& seg = d->indici[static_cast<size_t>(indice_)].segmenti;
    for (size_t i = static_cast<size_t>(std::max(0, vistaSegmenti_)); i < seg.size(); ++i)
        SegmentoEstremo(img, seg[i], massimo);
    return img;
}

int Record::LetturaChiave(bool lock, bool eventi) {
    int L = 0;
    if (!Pronto(L)) return stato_;
    if (eventi && !Prima()) return stato_;
    if (isamkey(handle_, indice_) != 0) return Esito(-1, get_iserrno());
    // A read that fails leaves the buffer as it was, so it can take the record in place.
    const bool nelBuffer = buffer_.size() >= static_cast<size_t>(L);
    intatto_ = false;
    std::string img = nelBuffer ? std::string() : Immagine(L);
    if (Trovato(isamrk(handle_, nelBuffer ? buffer_.data() : img.data(), lock ? 1 : 0))) {
        if (nelBuffer)
            LettoNelBuffer(static_cast<size_t>(L), eventi);
        else
            Letto(img, eventi);
        return stato_;
    }
    int e = get_iserrno();
    if (e == isam::ChiaveNonTrovata || e == isam::FineArchivio) {
        posto_ = Posto::Prima;
        // The buffer holds at least the record: its first bytes are the image.
        if (nelBuffer)
            posImg_.assign(buffer_.data(), static_cast<size_t>(L));
        else
            posImg_ = img;
        spostamenti_ = 0;
        bof_ = false;
        eof_ = true;
        return Esito(lock ? -2 : 1, records::ErrNonTrovato);
    }
    if (e == isam::RecordBloccato) return Esito(lock ? -2 : -1, records::ErrBloccato);
    return Esito(-1, e);
}

int Record::Reposition(bool lock) { return LetturaChiave(lock, true); }

int Record::Leggi(bool eventi) { return LetturaChiave(false, eventi); }

int Record::Requery() {
    int L = 0;
    if (!Pronto(L)) return stato_;
    if (!Prima()) return stato_;
    if (isamkey(handle_, indice_) != 0) return Esito(-1, get_iserrno());
    const bool nelBuffer = buffer_.size() >= static_cast<size_t>(L);
    intatto_ = false;
    std::string img = nelBuffer ? std::string() : Immagine(L);
    if (Trovato(isamrg(handle_, nelBuffer ? buffer_.data() : img.data(), 0))) {
        if (nelBuffer)
            LettoNelBuffer(static_cast<size_t>(L), true);
        else
            Letto(img, true);
        return stato_;
    }
    int e = get_iserrno();
    if (e != isam::FineArchivio) return Esito(-1, e);
    posto_ = Posto::Prima;
    if (nelBuffer)
        posImg_.assign(buffer_.data(), static_cast<size_t>(L));
    else
        posImg_ = img;
    spostamenti_ = 0;
    return NonTrovato(true, false);
}

int Record::RequeryNoto(std::string_view immagine) {
    int L = 0;
    if (!Pronto(L)) return stato_;
    if (immagine.size() != static_cast<size_t>(L)) return Requery();
    if (!Prima()) return stato_;
    // The index selected as the read selects it: the handle's position starts afresh.
    if (isamkey(handle_, indice_) != 0) return Esito(-1, get_iserrno());
    intatto_ = false;
    Estendi(immagine.size());
    std::memcpy(buffer_.data(), immagine.data(), immagine.size());
    LettoNelBuffer(immagine.size(), true, kSenzaManico);
    return stato_;
}

int Record::Muovi(int verso) {
    int L = 0;
    // A step from the record the handle still stands on asks the library nothing else: the image
    // it stood on has the archive's length, and a handle closed since fails the step itself.
    const bool daQui = (verso == 1 || verso == -1) && posto_ == Posto::Su && spostamenti_ != 0 &&
                       !posImg_.empty();
    if (daQui)
        L = static_cast<int>(posImg_.size());
    else if (!Pronto(L))
        return stato_;
    if (!Prima()) return stato_;
    if (daQui && (Passo(verso, L) || !Pronto(L))) return stato_;
    const std::string rif = Immagine(L);  // the view's range comes from the buffer
    std::string t = rif;
    int r = -1;
    Posto da = posto_;
    if ((verso == 1 || verso == -1) && (da == Posto::Nessuno || posImg_.size() != static_cast<size_t>(L)))
        verso = verso == 1 ? 2 : -2;

    if (verso == 2 || verso == -2) {
        if (isamkey(handle_, indice_) != 0) return Esito(-1, get_iserrno());
        if (vistaSegmenti_ <= 0) {
            r = verso == 2 ? isamrf(handle_, t.data(), 0) : isamrl(handle_, t.data(), 0);
        } else if (verso == 2) {
            t = Estremo(false);
            r = isamrg(handle_, t.data(), 0);
        } else {
            t = Estremo(true);
            r = isamrg(handle_, t.data(), 0);
            if (Trovato(r))
                r = isamrp(handle_, t.data(), 0);
            else if (get_iserrno() == isam::FineArchivio)
                r = isamrl(handle_, t.data(), 0);
        }
        if (Trovato(r) && InVista(t, rif)) {
            Letto(t, true);
            return stato_;
        }
        if (!Trovato(r) && get_iserrno() != isam::FineArchivio) return Esito(-1, get_iserrno());
        posto_ = Posto::Nessuno;
        posImg_.clear();
        spostamenti_ = 0;
        return NonTrovato(true, true);
    }

    std::string su;
    Sync s = Sincronizza(posImg_, su);
    if (s == Sync::Errore) return Esito(-1, get_iserrno());
    bool fine = false;
    if (verso == 1) {
        bool suStesso = da == Posto::Prima;  // standing before it: the record itself comes next
        if (s == Sync::Esatto && !suStesso)
            r = isamrn(handle_, (t = su).data(), 0);
        else if (s == Sync::Fine)
            fine = true;
        else {
            t = su;
            r = 0;
        }
    } else {
        bool suStesso = da == Posto::Dopo;  // standing after it: the record itself comes back
        if (s == Sync::Esatto && suStesso) {
            t = su;
            r = 0;
        } else if (s == Sync::Fine)
            r = isamrl(handle_, t.data(), 0);
        else
            r = isamrp(handle_, (t = su).data(), 0);
    }
    if (!fine && !Trovato(r) && get_iserrno() != isam::FineArchivio) return Esito(-1, get_iserrno());
    if (!fine && Trovato(r) && InVista(t, rif)) {
        Letto(t, true);
        return stato_;
    }
    // Nothing there: the position stays by the record the buffer stands on.
    if (!posImg_.empty()) posto_ = verso == 1 ? Posto::Dopo : Posto::Prima;
    spostamenti_ = 0;
    return NonTrovato(verso == 1, verso == -1);
}

// Next or previous while the handle still stands on the record the buffer last stood on: the
// handle's own next or previous is the record's. False, with nothing done, when the handle has
// moved since.
bool Record::Passo(int verso, int L) {
    int r = -1;
    uint64_t n = spostamenti_;
    if (vistaSegmenti_ <= 0 && buffer_.size() >= static_cast<size_t>(L)) {
        // A failed read leaves the buffer untouched, so the record can come straight into it.
        intatto_ = false;
        r = isam::Passo(handle_, buffer_.data(), verso, n);
        if (r == 1) return false;
        if (Trovato(r)) {
            LettoNelBuffer(static_cast<size_t>(L), true, n);
            return true;
        }
    } else {
        const std::string rif = Immagine(L);
        std::string t = rif;
        r = isam::Passo(handle_, t.data(), verso, n);
        if (r == 1) return false;
        if (Trovato(r) && InVista(t, rif)) {
            Letto(t, true);
            return true;
        }
    }
    if (!Trovato(r) && get_iserrno() != isam::FineArchivio) {
        Esito(-1, get_iserrno());
        return true;
    }
    posto_ = verso == 1 ? Posto::Dopo : Posto::Prima;
    spostamenti_ = 0;
    NonTrovato(verso == 1, verso == -1);
    return true;
}

int Record::MoveFirst() { return Muovi(2); }
int Record::MoveNext() { return Muovi(1); }
int Record::MovePrevious() { return Muovi(-1); }
int Record::MoveLast() { return Muovi(-2); }

namespace {
thread_local long g_scrittureBloccate = 0;
int Scrittura(int e) {
    if (e == records::ErrBloccato) ++g_scrittureBloccate;
    return e;
}
}  // namespace

long records::ScrittureBloccate() { return g_scrittureBloccate; }

int Record::Save(int mode) {
    int L = 0;
    if (!Pronto(L)) return stato_;
    // The buffer must hold the whole record (a record with a layout: its layout, the bytes past
    // it belong to no field); an empty or short one would store blanks in place of the data.
    const size_t richiesto = layout_ ? std::min(static_cast<size_t>(std::max(layout_->lunghezza, 0)),
                                                static_cast<size_t>(L))
                                     : static_cast<size_t>(L);
    if (buffer_.empty() || buffer_.size() < richiesto) return Esito(-1, records::ErrValoreRifiutato);
    const bool nelBuffer = buffer_.size() >= static_cast<size_t>(L);
    std::string copia = nelBuffer ? std::string() : Immagine(L);
    const char* img = nelBuffer ? buffer_.data() : copia.data();
    if (mode == 1) {
        // A record that is there is replaced; a missing one is added. An add refused as a
        // duplicate then means a key taken on a unique secondary index.
        if (isamsv(handle_, img) != 0) return Esito(-1, Scrittura(get_iserrno()));
    } else if (isamwa(handle_, img) != 0) {
        return Esito(-1, Scrittura(get_iserrno()));
    }
    posto_ = Posto::Su;
    posImg_.assign(img, static_cast<size_t>(L));
    spostamenti_ = 0;
    bof_ = eof_ = false;
    return Esito(0, 0);
}

int Record::Delete() {
    int L = 0;
    if (!Pronto(L)) return stato_;
    std::string img = Immagine(L);
    if (isamdr(handle_, img.data()) != 0) {
        int e = Scrittura(get_iserrno());
        return Esito(-1, e == isam::RecordAssente ? records::ErrNonTrovato : e);
    }
    // Next and previous go on from the deleted record's place.
    posto_ = Posto::Su;
    posImg_ = img;
    spostamenti_ = 0;
    return Esito(0, 0);
}

