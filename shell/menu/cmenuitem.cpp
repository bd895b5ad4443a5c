#include "menu/cmenuitem.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

// Reads a decimal number at the start of s (sign, digits, an optional fraction); the count of
// characters read, 0 when there is no number.
std::size_t LeggiNumero(std::string_view s, double& valore) {
    std::size_t i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negativo = s[i] == '-';
        ++i;
    }
    double v = 0;
    bool cifre = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i] - '0');
        cifre = true;
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        double peso = 0.1;
        bool decimali = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            v += (s[j] - '0') * peso;
            peso /= 10;
            decimali = true;
            ++j;
        }
        if (cifre || decimali) {
            cifre = true;
            i = j;
        }
    }
    if (!cifre) return 0;
    valore = negativo ? -v : v;
    return i;
}

bool InIntervallo(double v, std::int32_t& out) {
    double r = std::round(v);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(r);
    return true;
}

// The whole field as a number (blanks around allowed); false when it is not one.
bool NumeroIntero(std::string_view testo, std::int32_t& valore) {
    std::string_view t = Trim(testo);
    double v = 0;
    std::size_t n = LeggiNumero(t, v);
    if (n == 0 || n != t.size()) return false;
    return InIntervallo(v, valore);
}

std::vector<std::string> Dividi(std::string_view testo, char sep) {
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    while (true) {
        std::size_t p = testo.find(sep, inizio);
        if (p == std::string_view::npos) {
            parti.emplace_back(testo.substr(inizio));
            break;
        }
        parti.emplace_back(testo.substr(inizio, p - inizio));
        inizio = p + 1;
    }
    return parti;
}

// A number as the original's Str() wrote it: a blank in front when not negative.
std::string ConSegno(std::int32_t v) {
    return v < 0 ? std::to_string(v) : " " + std::to_string(v);
}

}  // namespace

bool cMenuItem::NumeroIniziale(std::string_view testo, std::int32_t& valore) {
    std::size_t i = 0;
    while (i < testo.size() && Blank(testo[i])) ++i;
    double v = 0;
    if (LeggiNumero(testo.substr(i), v) == 0) {
        valore = 0;
        return true;
    }
    return InIntervallo(v, valore);
}

void cMenuItem::rKey(std::int32_t v) {
    rKey_ = v;
    if (v > lastKey_) lastKey_ = v;
}

void cMenuItem::rIconId(std::string_view v) { rIconId_ = v == "0" ? std::string() : std::string(v); }

void cMenuItem::rNodeType(std::int32_t v) {
    rNodeType_ = v;
    if (v == 4) rCaption_ = CaptionSeparatore;
    if (v == 1) rClassName_.clear();
    if (v != 2) rProcId_.clear();
}

std::string cMenuItem::GroupKey() const {
    for (const auto& e : rArgs_)
        if (!e.empty() && e[0] == '@') return e.substr(1);
    return {};
}

bool cMenuItem::CheckTag(std::string_view TagName) const {
    std::string tag(TagName);
    if (tag.empty() || tag[0] != '#') tag.insert(tag.begin(), '#');
    for (const auto& e : rArgs_)
        if (e.find(tag) != std::string::npos) return true;
    return false;
}

std::string cMenuItem::FilteredCaption() const {
    if (!loaded_) return rCaption_;
    std::string s;
    for (char c : rCaption_)
        if (c != '&') s += c;
    return s;
}

void cMenuItem::Reset(bool FullReset) {
    rRiga_ = 0;
    rLivello_ = 0;
    rKey_ = 0;
    rIconId_.clear();
    rCaption_.clear();
    rClassName_.clear();
    rShortcut_.clear();
    rComment_.clear();
    rNodeType_ = 0;
    rProcId_.clear();
    rIsModal_ = false;
    rIsManutenzione_ = false;
    rArgs_.assign(1, std::string());
    rIndexTopic_ = 0;
    loaded_ = false;
    if (FullReset) lastKey_ = 0;
}

void cMenuItem::PackedString(std::string_view riga) {
    Reset(false);
    if (riga.empty() || riga[0] != ' ') {
        // Keyword line: split at the first "=" only.
        std::size_t p = riga.find('=');
        if (p == std::string_view::npos) {
            rClassName(riga);
            rCaption("");
        } else {
            rClassName(riga.substr(0, p));
            rCaption(riga.substr(p + 1));
        }
        rNodeType(6);
        loaded_ = true;
        return;
    }
    std::vector<std::string> campi = Dividi(riga, Separatore);
    const std::size_t n = campi.size();
    std::int32_t v = 0;
    if (n > 0 && NumeroIniziale(campi[0], v)) rLivello(v);
    if (n > 1 && NumeroIniziale(campi[1], v)) rKey(v);
    if (n > 2) rIconId(Trim(campi[2]));
    if (n > 3) rCaption(campi[3]);
    if (n > 4) rClassName(campi[4]);
    if (n > 5) rShortcut(campi[5]);
    if (n > 6) rNodeType(NumeroIntero(campi[6], v) ? v : 0);
    if (n > 7) rIsModal(campi[7] == "1");
    if (n > 8) rComment(campi[8]);
    if (n > 9) rArgs(campi[9].empty() ? std::vector<std::string>() : Dividi(campi[9], ','));
    if (n >= 12) {
        rProcId(Trim(campi[10]));
        rIsManutenzione(campi[11] == "1");
    }
    if (n == 14 && NumeroIniziale(campi[12], v)) rIndexTopic(v);
    loaded_ = true;
}

std::string cMenuItem::PackedString() const {
    if (rNodeType_ == 6) return rClassName_ + "=" + rCaption_;
    const std::string sep(1, Separatore);
    std::string args;
    for (std::size_t i = 0; i < rArgs_.size(); ++i) {
        if (i) args += ',';
        args += rArgs_[i];
    }
    std::string proc(Trim(rProcId_));
    if (proc.size() > 6)
        proc.resize(6);
    else
        proc.insert(0, 6 - proc.size(), ' ');
    return ConSegno(rLivello_) + sep + ConSegno(rKey_) + sep + rIconId_ + sep + rCaption_ + sep +
           rClassName() + sep + rShortcut_ + sep + std::to_string(rNodeType_) + sep +
           (rIsModal_ ? "1" : "0") + sep + rComment_ + sep + args + sep + proc + sep +
           (rIsManutenzione_ ? "1" : "0") + sep + std::to_string(rIndexTopic_);
}

std::string cMenuItem::NomeComando(std::string_view classe) {
    std::string s;
    if (classe.size() < 2) return s;
    for (std::size_t i = 1; i < classe.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(classe[i]);
        if (c < 0x80) c = static_cast<unsigned char>(i == 1 ? std::toupper(c) : std::tolower(c));
        s += static_cast<char>(c);
    }
    return s;
}
