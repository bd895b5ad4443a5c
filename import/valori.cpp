// The value forms the field routines share: element numbers of key parts, numbers and dates read
// from the files, and field writes that fail in the open.
#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/cp1252.h"
#include "base/env.h"
#include "import/chiavi_corte.h"
#include "import/collezione.h"
#include "import/errori.h"
#include "import/importo_semplice.h"
#include "import/oneri_interno.h"
#include "import/rapporto.h"
#include "import/routine_interno.h"
#include "import/testo.h"
#include "kel32/kel32.h"
#include "records/descrittore.h"

namespace importazione {

namespace {

constexpr int CifreIntero = 4;
constexpr int CifreLungo = 8;

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// A value stored otherwise than the file holds it is said with a warning.
constexpr int StileAvvisoValori = 48;

bool FuoriBuffer(const std::string& buffer, long pos, long larghezza) {
    return pos < 0 || larghezza <= 0 || pos + larghezza > static_cast<long>(buffer.size());
}

std::string Nome(const ::Field& campo) { return suite::Cp1252ToUtf8(campo.Name()); }

// The number of a text of one to `massimo` digits and nothing else; std::nullopt for any other.
std::optional<long> SoloCifre(std::string_view s, std::size_t massimo) {
    if (s.empty() || s.size() > massimo) return std::nullopt;
    long n = 0;
    for (const char c : s) {
        if (!Cifra(c)) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool Bisestile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

// The bytes that writes of amounts leave in their target, by what decides them (the measures of
// the fields and the text or bytes written): one table of the process (every run of an import
// starts a thread of its own, and the values repeat across runs), with slots chosen by the key's
// hash, a slot taken by another key overwritten. Keys and values are a dozen bytes, kept in
// place; a wider one is converted every time. A slot is read without a lock: its version is odd
// while a write is under way and changes with every write, so a read that saw a write under way
// or one between its two looks at the version is taken as a miss (the value is then converted,
// as for a key never seen). A write finding its slot being written by another thread leaves it.
class TabellaConvertiti {
public:
    // The target written as `converti` writes it (true when it did), taking the bytes from the
    // table when the key of the measures and the bytes is there; what a conversion wrote is kept.
    template <typename Conversione>
    bool Scrivi(std::span<const int> misure, std::string_view byte, ::Field& bersaglio, Conversione&& converti) {
        const std::size_t m = static_cast<std::size_t>(bersaglio.Length());
        bool adatte = misure.size() + byte.size() <= kMassimo && m <= kMassimo;
        for (const int x : misure) adatte = adatte && x >= 0 && x <= 255;
        if (!adatte) return converti();
        // The key in whole words, the bytes after it zero: hashed and compared a word at a time.
        std::uint64_t chiave[kChiave] = {};
        unsigned char* const c = reinterpret_cast<unsigned char*>(chiave);
        std::size_t k = 0;
        for (const int x : misure) c[k++] = static_cast<unsigned char>(x);
        std::memcpy(c + k, byte.data(), byte.size());
        k += byte.size();
        std::uint64_t h = 14695981039346656037ull;
        for (const std::uint64_t w : chiave) h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        // Every bit of the key reaches the slot's number.
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        Posto& p = posti_[static_cast<std::size_t>(h) & (kPosti - 1)];
        std::uint64_t parole[kParole];
        {
            const std::uint64_t prima = p.versione.load(std::memory_order_acquire);
            for (std::size_t i = 0; i < kParole; ++i) parole[i] = p.parole[i].load(std::memory_order_relaxed);
            std::atomic_thread_fence(std::memory_order_acquire);
            bool trovato = (prima & 1) == 0 && p.versione.load(std::memory_order_relaxed) == prima &&
                           (parole[0] & 0xff) == k;
            for (std::size_t i = 0; i < kChiave; ++i) trovato = trovato && parole[1 + i] == chiave[i];
            if (trovato) {
                ScriviGrezzo(bersaglio, std::string_view(reinterpret_cast<const char*>(parole + 1 + kChiave),
                                                         static_cast<std::size_t>((parole[0] >> 8) & 0xff)));
                return true;
            }
        }
        if (!converti()) return false;
        const std::string_view scritto = std::string_view(bersaglio.Parent().buffer()).substr(
            static_cast<std::size_t>(bersaglio.Start()), m);
        std::uint64_t versione = p.versione.load(std::memory_order_relaxed);
        if ((versione & 1) != 0 || !p.versione.compare_exchange_strong(versione, versione + 1, std::memory_order_relaxed))
            return true;
        std::atomic_thread_fence(std::memory_order_release);
        std::memset(parole, 0, sizeof parole);
        parole[0] = k | (scritto.size() << 8);
        std::memcpy(parole + 1, chiave, sizeof chiave);
        std::memcpy(parole + 1 + kChiave, scritto.data(), scritto.size());
        for (std::size_t i = 0; i < kParole; ++i) p.parole[i].store(parole[i], std::memory_order_relaxed);
        p.versione.store(versione + 2, std::memory_order_release);
        return true;
    }

private:
    static constexpr std::size_t kMassimo = 32;
    static constexpr std::size_t kChiave = kMassimo / 8;  // words of a key (and of a value)
    static constexpr std::size_t kParole = 1 + 2 * kChiave;  // both lengths, then key, then value
    struct Posto {
        std::atomic<std::uint64_t> versione{0};
        std::atomic<std::uint64_t> parole[kParole] = {};
    };
    static constexpr std::size_t kPosti = 1024;  // a power of two
    std::array<Posto, kPosti> posti_;
};

}  // namespace

std::string PrimoArchivio(const DescrittoreArchivio& d) {
    if (d.NomiArchivio.size() > 1) return d.NomiArchivio[1];
    return d.NomeScritto;
}

std::string LeggiNumeroChiave(const std::string& buffer, long pos, long larghezza) {
    if (FuoriBuffer(buffer, pos, larghezza))
        throw Errore(ErrIndice, "Il numero di elemento cade fuori dal record");
    if (larghezza != LarghezzaIntero && larghezza != LarghezzaLungo)
        return buffer.substr(static_cast<size_t>(pos), static_cast<size_t>(larghezza));
    std::array<char, 16> t{};
    const bool intero = larghezza == LarghezzaIntero;
    cfload(t.data(), buffer.data(), static_cast<int>(pos), static_cast<int>(larghezza), intero ? TipoIntero : TipoLungo,
           intero ? CifreIntero : CifreLungo, 0);
    return t.data();
}

void ScriviNumeroChiave(std::string& buffer, long pos, long larghezza, const std::string& valore) {
    if (FuoriBuffer(buffer, pos, larghezza))
        throw Errore(ErrIndice, "Il numero di elemento cade fuori dal record");
    // The report of a number the field cannot hold, made when one is refused.
    const auto troppo = [&] {
        return "Il numero di elemento " + suite::Cp1252ToUtf8(Trim(valore)) + " non entra nel campo di " +
               std::to_string(larghezza) + (larghezza == 1 ? " carattere" : " caratteri");
    };
    if (larghezza == LarghezzaIntero || larghezza == LarghezzaLungo) {
        // An integer is stored only when it fits: a refused one leaves the text as it was.
        const bool intero = larghezza == LarghezzaIntero;
        // Digits alone, no more than the field's: the number always fits, and is stored as the
        // suite's store makes it (two or four bytes, low byte first) without its decimal reading;
        // every key of every element passes through here with such a number.
        if (const auto n = SoloCifre(valore, intero ? CifreIntero : CifreLungo)) {
            if (intero) stint(static_cast<int>(*n), buffer.data() + pos);
            else stlong(*n, buffer.data() + pos);
            return;
        }
        if (cfstore(valore.c_str(), buffer.data(), static_cast<int>(pos), static_cast<int>(larghezza),
                    intero ? TipoIntero : TipoLungo, intero ? CifreIntero : CifreLungo, 0) != 0)
            throw Errore(ErrOverflow, troppo());
        return;
    }
    const std::string t = Trim(valore);
    if (static_cast<long>(t.size()) > larghezza) throw Errore(ErrOverflow, troppo());
    buffer.replace(static_cast<size_t>(pos), static_cast<size_t>(larghezza),
                   std::string(static_cast<size_t>(larghezza) - t.size(), '0') + t);
}

std::string TestoNumero(std::string_view v, bool virgola) {
    // The parts are read in place and the number made in one piece: every numeric value of a file
    // comes through here.
    size_t i = 0;
    while (i < v.size() && (v[i] == ' ' || v[i] == '\t')) ++i;
    bool negativo = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) negativo = v[i++] == '-';
    const size_t inizioInteri = i;
    while (i < v.size() && Cifra(v[i])) ++i;
    std::string_view interi = v.substr(inizioInteri, i - inizioInteri);
    std::string_view decimali;
    if (i < v.size() && (v[i] == '.' || (virgola && v[i] == ','))) {
        const size_t inizio = ++i;
        while (i < v.size() && Cifra(v[i])) ++i;
        decimali = v.substr(inizio, i - inizio);
    }
    // Leading zeros are dropped so that no field refuses a number for the zeros in front of it.
    const size_t primo = interi.find_first_not_of('0');
    interi = primo == std::string_view::npos ? std::string_view("0") : interi.substr(primo);
    while (!decimali.empty() && decimali.back() == '0') decimali.remove_suffix(1);
    if (interi == "0" && decimali.empty()) return "0";
    // Made at its length and written over, not appended to piece by piece; the fill is the sign
    // a negative number starts with.
    std::string r((negativo ? 1 : 0) + interi.size() + (decimali.empty() ? 0 : decimali.size() + 1), '-');
    char* p = r.data() + (negativo ? 1 : 0);
    p = std::copy(interi.begin(), interi.end(), p);
    if (!decimali.empty()) {
        *p++ = '.';
        std::copy(decimali.begin(), decimali.end(), p);
    }
    return r;
}

std::optional<std::string> DataDa(std::string_view giorno, std::string_view mese, std::string_view anno) {
    auto numero = [](std::string_view s, size_t minimo, size_t massimo) -> std::optional<int> {
        if (s.size() < minimo || s.size() > massimo) return std::nullopt;
        int n = 0;
        for (char c : s) {
            if (!Cifra(c)) return std::nullopt;
            n = n * 10 + (c - '0');
        }
        return n;
    };
    const auto g = numero(giorno, 1, 2), m = numero(mese, 1, 2), a = numero(anno, 4, 4);
    if (!g || !m || !a || *a < 1 || *m < 1 || *m > 12 || *g < 1) return std::nullopt;
    static constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int ultimo = giorni[*m - 1] + (*m == 2 && Bisestile(*a) ? 1 : 0);
    if (*g > ultimo) return std::nullopt;
    return Cifre(*a, 4) + Cifre(*m, 2) + Cifre(*g, 2);
}

std::optional<std::string> DataDiSistema(std::string_view testo) {
    const auto parti = Dividi(Trim(testo), '/');
    if (parti.size() != 3) return std::nullopt;
    return DataDa(parti[0], parti[1], parti[2]);
}

// The field found as the record layer finds it (spaces around the name dropped, letters compared
// as upper case, the first in order), through the layout's index of names: a quadro's record
// holds hundreds of fields, and every value of the import looks its field up. An unknown name
// raises the record layer's error.
// The map lines name the same few fields for every instance of every declaration: each name met
// keeps, in a slot of the thread chosen by its bytes, the place its lookup found in the layout of
// the record it was asked of (CampoNoto: the layout held with its table of names, so a set loaded
// again is looked at anew). A slot taken by another name is given to it.
::Field& CampoRecord(Record& record, std::string_view nome) {
    if (nome.empty() || nome.size() > 64) return record.Fields().Item(nome);
    struct Posto {
        std::string nome;
        std::optional<ModImpTeOneri::CampoNoto> campo;  // over nome's characters
    };
    constexpr std::size_t kPosti = 256;  // a power of two
    thread_local std::array<Posto, kPosti> posti;
    const std::uint64_t h = HashByte{}(nome);
    Posto& p = posti[static_cast<std::size_t>(h >> 56) & (kPosti - 1)];
    if (!p.campo || !StessiByte(p.nome, nome)) {
        // A name with a NUL in it would be cut there by the kept name's C form: never kept.
        if (std::memchr(nome.data(), '\0', nome.size())) return record.Fields().Item(nome);
        p.campo.reset();
        p.nome.assign(nome);
        p.campo.emplace(p.nome.c_str());
    }
    return (*p.campo)(record);
}

void ScriviTesto(::Field& campo, std::string_view testo) {
    // A text field takes the text's bytes as they are, cut or blank-padded to its width, which is
    // all its SetValue does (through a padded copy) and never refuses.
    if (campo.Tipo() == TipoTesto) return campo.SetRawValue(testo);
    if (!campo.SetValue(testo))
        throw Errore(ErrTipo, "Valore non accettato dal campo " + Nome(campo) + ": " + suite::Cp1252ToUtf8(testo));
}

namespace {

// The text stored; the part of it the field cannot hold (its trailing blanks aside), when there is
// one, for the report.
std::optional<std::string_view> TestoTroncato(::Field& campo, std::string_view testo) {
    ScriviTesto(campo, testo);
    std::string_view pieno = testo;
    while (!pieno.empty() && pieno.back() == ' ') pieno.remove_suffix(1);
    if (static_cast<long>(pieno.size()) <= campo.Length()) return std::nullopt;
    return pieno;
}

void SegnalaTroncato(::Field& campo, std::string_view pieno, const std::string& nome, const std::string& titolo) {
    Segnala(titolo,
            RigaRapporto{.campo = nome,
                         .valore = std::string(pieno),
                         .motivo = kTestoTroncato,
                         .nota = "memorizzato \"" + suite::Cp1252ToUtf8(pieno.substr(0, static_cast<size_t>(campo.Length()))) +
                                 "\" (" + std::to_string(campo.Length()) + " caratteri)"},
            StileAvvisoValori);
}

}  // namespace

void ScriviTestoDelFile(::Field& campo, std::string_view testo, const std::string& nome, const std::string& titolo) {
    if (const auto pieno = TestoTroncato(campo, testo)) SegnalaTroncato(campo, *pieno, nome, titolo);
}

void ScriviTestoDelFile(::Field& campo, std::string_view testo, std::string_view codice, std::string_view destinazione,
                        const std::string& titolo) {
    const auto pieno = TestoTroncato(campo, testo);
    if (!pieno) return;
    std::string nome;
    nome.reserve(codice.size() + destinazione.size() + 3);
    nome.append(codice).append(" (").append(destinazione).append(")");
    SegnalaTroncato(campo, *pieno, nome, titolo);
}

void ScriviNumeroDelFile(::Field& campo, const std::string& numero, const std::string& valore) {
    try {
        ScriviNumero(campo, numero);
    } catch (const Errore& e) {
        if (e.Numero() != ErrOverflow) throw;
        ScriviNumero(campo, "0");
        throw ValoreRifiutato(valore, kNumeroTroppoGrande);
    }
}

bool ScriviImportoSemplice(::Field& campo, std::string_view valore) {
    if (campo.Tipo() != TipoImporto) return false;
    char byte[9];
    if (!ByteImportoSemplice(valore, campo.Length(), campo.Cifre(), campo.Decimali(), byte)) return false;
    ScriviGrezzo(campo, std::string_view(byte, static_cast<std::size_t>(campo.Length())));
    return true;
}

void ScriviNumero(::Field& campo, const std::string& numero) {
    bool scritto;
    switch (campo.Tipo()) {
        case TipoIntero:
        case TipoLungo: {
            const double v = std::stod(numero);
            scritto = std::fabs(v) < 9.0e15 && campo.SetValue(static_cast<long long>(std::nearbyint(v)));
            break;
        }
        case TipoImporto: {
            // The bytes of an amount follow from its text and the field's measures alone.
            static auto* importi = new TabellaConvertiti;  // never destroyed, as the copies' table
            const int misure[] = {campo.Length(), campo.Cifre(), campo.Decimali()};
            scritto = importi->Scrivi(misure, numero, campo, [&] { return campo.SetValue(std::string_view(numero)); });
            break;
        }
        default: scritto = campo.SetValue(std::stod(numero)); break;
    }
    if (!scritto) throw Errore(ErrOverflow, "Il numero " + numero + " non entra nel campo " + Nome(campo));
}

void ScriviData(::Field& campo, const std::string& aaaammgg) {
    if (!campo.SetValue(std::string_view(aaaammgg)))
        throw Errore(ErrTipo, "Data non accettata dal campo " + Nome(campo) + ": " + aaaammgg);
}

void ScriviValore(::Field& campo, const Valore& valore) {
    if (!campo.SetValue(valore))
        throw Errore(ErrTipo, "Valore non accettato dal campo " + Nome(campo) + ": " + suite::Cp1252ToUtf8(valore.Testo()));
}

std::string_view Grezzo(const ::Field& f) {
    return std::string_view(f.Parent().buffer()).substr(static_cast<size_t>(f.Start()), static_cast<size_t>(f.Length()));
}

std::string_view TestoGrezzo(const ::Field& f) {
    std::string_view v = Grezzo(f);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\0')) v.remove_suffix(1);
    return v;
}

void ScriviGrezzo(::Field& campo, std::string_view grezzo) {
    const std::string& b = campo.Parent().buffer();
    const std::size_t inizio = static_cast<std::size_t>(campo.Start()), n = static_cast<std::size_t>(campo.Length());
    if (inizio <= b.size() && n <= b.size() - inizio) {
        const char* c = b.data() + inizio;
        const std::size_t k = std::min(grezzo.size(), n);
        if (std::memcmp(c, grezzo.data(), k) == 0 && std::all_of(c + k, c + n, [](char x) { return x == ' '; })) return;
    }
    campo.SetRawValue(grezzo);
}

bool CopiaValoreCampo(const ::Field& sorgente, ::Field& bersaglio) {
    if (sorgente.Tipo() != TipoImporto || bersaglio.Tipo() != TipoImporto) return bersaglio.SetValue(sorgente.Value());
    // The converted bytes by the two masks and the source's stored bytes.
    static auto* copie = new TabellaConvertiti;  // never destroyed: no exit order to mind
    const int misure[] = {sorgente.Length(), sorgente.Cifre(), sorgente.Decimali(),
                          bersaglio.Length(), bersaglio.Cifre(), bersaglio.Decimali()};
    const std::string_view grezzo = std::string_view(sorgente.Parent().buffer()).substr(
        static_cast<std::size_t>(sorgente.Start()), static_cast<std::size_t>(sorgente.Length()));
    return copie->Scrivi(misure, grezzo, bersaglio, [&] { return bersaglio.SetValue(sorgente.Value()); });
}

bool DebugAttivo() {
    const auto v = suite::AmbienteLeggi("KELDEBUG");
    return v && !v->empty() && (*v)[0] == '1';
}

}  // namespace importazione
