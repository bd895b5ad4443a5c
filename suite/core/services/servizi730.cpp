/*
 * Answers municipality look-ups from a settable table and records the calls of the three services
 * in one process-wide state. AzzeraServizi730 assigns new defaults into that same object, so
 * references to it stay valid while its former contents go.
 */
#include "services/servizi730.h"

#include <algorithm>
#include <cctype>

namespace suite {

StatoServizi730& Servizi730() {
    static StatoServizi730 s;
    return s;
}

void AzzeraServizi730() { Servizi730() = StatoServizi730{}; }

}  // namespace suite

namespace {

// Trailing NULs go as well as blanks, so a fixed-size buffer compares equal to a table name.
std::string Normalizza(const std::string& t) {
    std::string s = t;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    s.erase(0, i);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Never resizes: "H501" fills a 4-character buffer, and an empty value blanks it.
void Riempi(std::string& b, const std::string& valore) {
    for (size_t i = 0; i < b.size(); ++i) b[i] = i < valore.size() ? valore[i] : ' ';
}

}  // namespace

void WsbLeggiComuneEX(int, int, const std::string& nome, const std::string& provincia, std::string& buffer5,
                      std::string& buffer6) {
    auto& s = suite::Servizi730();
    s.ricercheComuni.emplace_back(nome, provincia);
    const std::string n = Normalizza(nome), p = Normalizza(provincia);
    const suite::Comune730* trovato = nullptr;
    // The first match wins, and a blank province accepts any. Table entries are compared as
    // stored, so they must be upper case and trimmed.
    for (const auto& c : s.comuni)
        if (c.nome == n && (p.empty() || c.provincia == p)) {
            trovato = &c;
            break;
        }
    // Each buffer's length alone selects its answer; lengths other than 4 and 5 leave it
    // untouched.
    for (std::string* b : {&buffer5, &buffer6}) {
        if (b->size() == 4) Riempi(*b, trovato ? trovato->codice : "");
        else if (b->size() == 5) Riempi(*b, trovato ? trovato->cap : "");
    }
}

int WfnRedSyncNewUnica(int a, int b, int c, int d) {
    suite::Servizi730().sincronizzazioniUnica.push_back({a, b, c, d});
    return 0;
}

void WsbInitFD_730(std::string&, int flag) { suite::Servizi730().inizializzazioniFD.push_back(flag); }
