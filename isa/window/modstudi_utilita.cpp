// The helper module: text, number, path and colour utilities.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "base/env.h"
#include "isa/sheet/collezione.h"
#include "isa/testo.h"
#include "isa/window/modimpostazioni.h"
#include "isa/window/modstudi.h"
#include "kel32/kel32.h"
#include "ret/childapp.h"
#include "services/servizisuite.h"

namespace fs = std::filesystem;

namespace ModStudi {

namespace {

using isa::Pulito;

// A folder that only this user can enter: made with 0700 when missing; refused when it is a
// link, belongs to someone else or lets others in (and cannot be closed to them).
bool CartellaPrivata(const fs::path& p) {
    ::mkdir(p.c_str(), 0700);
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if ((st.st_mode & 077) != 0 && ::chmod(p.c_str(), 0700) != 0) return false;
    return true;
}

// The value's text as the system writes numbers: the decimal comma.
std::string TestoNumero(const Variante& v) {
    if (v.ETesto()) return v.Testo();
    if (v.tipo() == Variante::Tipo::Doppio) {
        char b[64];
        std::snprintf(b, sizeof b, "%.15g", v.Doppio());
        std::string s(b);
        for (auto& c : s)
            if (c == '.') c = ',';
        return s;
    }
    return v.Testo();
}

// Adds 1 to the digit at position i (0-based) and carries to the left over the comma; a carry
// out of the first digit puts "1" in front of it (after a sign). True when that "1" was added.
bool Incrementa(std::string& s, long i) {
    while (i >= 0) {
        if (s[static_cast<size_t>(i)] == ',') {
            --i;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(s[static_cast<size_t>(i)]))) break;
        if (s[static_cast<size_t>(i)] != '9') {
            ++s[static_cast<size_t>(i)];
            return false;
        }
        s[static_cast<size_t>(i)] = '0';
        --i;
    }
    s.insert(static_cast<size_t>(i + 1), "1");
    return true;
}

}  // namespace

std::string fnDescrizioneQuadroImpresa(std::int16_t n, bool numerato) {
    static const char* const kDescrizioni[] = {
        "Diduzud Aderere Rudazuv Quadro RE",       "Diduzud Aderere Rudazuv Quadro RF",
        "Diduzud Aderere Rudazuv Quadro RG",       "Redditi Società di Persone Quadro RE",
        "Redditi Società di Persone Quadro RF",    "Redditi Società di Persone Quadro RG",
        "Redditi Società di Capitali Quadro RF",   "Redditi Enti Non Commerciali Quadro RE",
        "Redditi Enti Non Commerciali Quadro RF",  "Redditi Enti Non Commerciali Quadro RG",
    };
    std::string s = numerato ? std::to_string(n) + " - " : "";
    if (n >= 1 && n <= 10) s += kDescrizioni[n - 1];
    return s;
}

std::string fnNomeMeseSimulazione() {
    static const char* const kMesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                        "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    if (m_nMeseSimulazione < 1 || m_nMeseSimulazione > 12) return "";
    return kMesi[m_nMeseSimulazione - 1];
}

std::string fnEstraiTagXML(std::string& xml, std::string_view tag, bool& rimuovi) {
    const std::string apre = "<" + std::string(tag);
    const std::string chiude = "</" + std::string(tag);
    const size_t s = xml.find(apre);
    if (s == std::string::npos) return "@@@";
    const size_t e = xml.find('>', s);
    if (e == std::string::npos) return "@@@";
    const size_t c = xml.find(chiude, e);
    if (c == std::string::npos) return "@@@";
    std::string testo = xml.substr(e + 1, c - e - 1);
    if (rimuovi) {
        const size_t fine = xml.find('>', c);
        const std::string dopo = fine == std::string::npos ? "" : xml.substr(fine + 1);
        xml = Pulito(xml.substr(0, s) + dopo);
    }
    return testo;
}

std::string fnPercorsoCorto(std::string_view percorso) {
    // This platform has no short names: the path itself, as long as it names something.
    const std::string p = Pulito(percorso);
    if (p.empty()) return "";
    std::error_code ec;
    return fs::exists(p, ec) ? p : "";
}

std::string fnCartellaTemp() {
    // The engine files, previews and print folders of the library carry the declarants' data:
    // they go to a folder of this user alone, never to the shared temporary folder.
    fs::path base;
    if (auto x = suite::AmbienteLeggi("XDG_RUNTIME_DIR"); x && !x->empty() && fs::path(*x).is_absolute())
        base = fs::path(*x) / "redditi";
    if (base.empty() || !CartellaPrivata(base)) base = fs::path("/tmp") / ("redditi-" + std::to_string(::geteuid()));
    if (CartellaPrivata(base) && CartellaPrivata(base / "temp")) return (base / "temp").string() + "/";
    const std::string utente = ChildApp().PathUtente();
    if (!utente.empty() && CartellaPrivata(fs::path(utente) / "temp")) return utente + "temp/";
    return "";
}

Variante fnArrotondaDecimale(const Variante& valore, std::int16_t n) {
    std::string s = TestoNumero(valore);
    const size_t p = s.find(',');
    if (p == std::string::npos || s.size() - p - 1 <= static_cast<size_t>(std::max<int>(n, 0))) return valore;
    // Digit by digit from the right, as the system rounds: 0,1249 to two decimals gives 0,13.
    long ultimo = static_cast<long>(p) + std::max<int>(n, 0);  // 0-based index of the last kept character
    for (long i = static_cast<long>(s.size()) - 1; i > ultimo; --i) {
        if (s[static_cast<size_t>(i)] >= '5' && s[static_cast<size_t>(i)] <= '9' && Incrementa(s, i - 1)) {
            ++i;  // a digit was put in front: everything moved one place to the right
            ++ultimo;
        }
        s.resize(static_cast<size_t>(i));
    }
    std::string punto = s;
    for (auto& c : punto)
        if (c == ',') c = '.';
    return Variante(std::strtod(punto.c_str(), nullptr));
}

double fnSommaDecimale(double a, double b) {
    char ta[64], tb[64], r[16], testo[64];
    std::snprintf(ta, sizeof ta, "%.15g", a);
    std::snprintf(tb, sizeof tb, "%.15g", b);
    char da[16], db[16];
    if (cfstore(ta, da, 0, 16, 5, 0, 7) != 0 || cfstore(tb, db, 0, 16, 5, 0, 7) != 0) return a + b;
    if (NCalcola(0, da, 16, db, 16, r, 16) != 0 || cfload(testo, r, 0, 16, 5, 31, 7) != 0) return a + b;
    return std::strtod(testo, nullptr);
}

bool fnEsisteInCollezione(const CollezioneRecord* c, std::string_view chiave) {
    try {
        return c && c->Trova(chiave) != nullptr;
    } catch (...) {
        // a collection that cannot be asked has no such item
        return false;
    }
}

bool fnModalitaInterna() {
    auto v = suite::AmbienteLeggi("KEL");
    if (!v) return false;
    std::string s = v->substr(0, 255);
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s.rfind("KEL", 0) == 0;
}

bool fnInSimulazione() { return WfnIsSimulazione() != 0; }

bool fnCausaEsclusioneBloccante(std::int16_t causa) { return !(causa == 0 || causa == 7 || causa == 14 || causa == 15); }

void sbImpostaColoriSettore(std::string_view lettera) {
    struct Settore {
        char lettera;
        long scuro, chiaro;
    };
    static const Settore kSettori[] = {
        {'A', ModImpostazioni::RGB(171, 128, 38), ModImpostazioni::RGB(236, 226, 209)},
        {'D', ModImpostazioni::RGB(0, 103, 56), ModImpostazioni::RGB(209, 218, 208)},
        {'G', ModImpostazioni::RGB(43, 56, 144), ModImpostazioni::RGB(212, 211, 231)},
        {'M', ModImpostazioni::RGB(190, 30, 45), ModImpostazioni::RGB(239, 214, 205)},
        {'K', ModImpostazioni::RGB(145, 39, 143), ModImpostazioni::RGB(230, 216, 234)},
    };
    if (lettera.empty()) {
        m_lColoreSfondo = m_lColoreChiaro;
        return;
    }
    const Settore* s = nullptr;
    for (const auto& x : kSettori)
        if (lettera.size() == 1 && lettera[0] == x.lettera) s = &x;
    if (s) {
        m_lColoreScuro = s->scuro;
        m_lColoreChiaro = s->chiaro;
    } else if (m_sTipoArchivio != "0") {
        const long riga = ModImpostazioni::RigaPalette();
        m_lColoreScuro = ModImpostazioni::m_aColoreTestata[static_cast<size_t>(riga)];
        m_lColoreChiaro = ModImpostazioni::m_aColoreChiaro[static_cast<size_t>(riga)];
    } else {
        m_lColoreScuro = ModImpostazioni::RGB(155, 172, 200);
        m_lColoreChiaro = ModImpostazioni::RGB(210, 220, 250);
    }
    m_lColoreBase = 0;
    m_lColoreSfondo = m_lColoreChiaro;
}

}  // namespace ModStudi
