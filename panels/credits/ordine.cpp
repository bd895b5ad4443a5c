/*
 * Answers lookups on a credit code from tables compiled into the program: its sort key, the text
 * of a use slot, the slot of a tax code, and its description. The two slot functions share
 * ListaDi, so a number found in a list leads back to the slot it came from. Year slots are
 * computed instead, and the labels of "L3", "2L", "3L" and "H3_UTI" have no way back:
 * fnIndiceCodiceTributo gives 0 for them.
 */
#include "panels/credits/ordine.h"

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "panels/credits/statoru.h"
#include "panels/credits/tabelle_descrizioni.h"

namespace {

// The whole text must be a number: "12A" stops at the A and is refused, although n then already
// holds 12.
bool LeggeNumero(std::string_view s, long& n) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

int ValoreCifra(char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 0; }

// Slot lists of the codes whose uses spread over several F24 tax codes or column labels.
struct ListaSlot {
    std::string_view codice;
    std::vector<std::string_view> voci;
};

// The position in a list is the slot number, counted from 1. Inserting an entry in the middle
// renumbers those after it in both directions of the lookup.
const std::vector<ListaSlot>& ListeSlot() {
    static const std::vector<ListaSlot> l = {
        {"03", {"6732", "6733", "6744", "6745", "6751", "6758", "6752", "6753", "6754", "6755", "6756", "6757"}},
        {"07", {"6772", "6791"}},
        {"S6", {"6762", "6776"}},
        {"30", {"6735", "6738", "6763", "6764"}},
        {"76", {"6821", "6820"}},
        {"85", {"6832", "6838", "6839"}},
        {"87", {"6843", "6844"}},
        {"D1", {"6881", "6882"}},
        {"G6", {"6912", "6927"}},
        {"L1", {"6938", "6939", "6940"}},
    };
    return l;
}

// The lists differ by model, so the same slot can mean different codes: slot 9 is "3887" for
// models 0 and 1 but "6777" for the fallback list.
const std::vector<std::string_view>& Lista99(long nModello) {
    static const std::vector<std::string_view> l760 = {
        "6606", "6712", "6708", "6705", "6716", "6710", "6711", "6700", "6777", "6778",
        "3887", "6786", "6792", "6799", "Altri tributi", "Att. regolar."};
    static const std::vector<std::string_view> l740 = {
        "6606", "6712", "6708", "6705", "6716", "6710", "6711", "6700",
        "3887", "6786", "6792", "6799", "Altri tributi", "Att. regolar."};
    static const std::vector<std::string_view> l760B = {
        "6606", "6705", "6716", "6700", "3887", "6786", "6792", "6799", "Altri tributi", "Att. regolar."};
    if (nModello == 0 || nModello == 1) return l740;
    if (nModello == 3) return l760B;
    return l760;
}

// The pointer leads into static lists and stays valid; null means the code has no slot list.
const std::vector<std::string_view>* ListaDi(std::string_view codice, long nModello) {
    if (codice == "99") return &Lista99(nModello);
    for (const auto& l : ListeSlot())
        if (l.codice == codice) return &l.voci;
    return nullptr;
}

const char* const Mesi[12] = {"Gennaio - ", "Febbraio - ", "Marzo - ",     "Aprile - ",
                              "Maggio - ",  "Giugno - ",   "Luglio - ",    "Agosto - ",
                              "Settembre - ", "Ottobre - ", "Novembre - ", "Dicembre - "};

}  // namespace

long fnOrdineCodiceCredito(std::string_view sCodiceCredito) {
    std::string c(sCodiceCredito);
    for (char& ch : c) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (c == "XX") return 100;
    if (c == "VS") return 101;
    if (c == "TS") return 102;
    // Must come before the general formula, which would give (83 - 54) * 10 + 6 = 296.
    if (c == "S6") return 103;
    if (c.compare("A1") < 0) {
        long n = 0;
        if (LeggeNumero(c, n)) return n;
        if (c.size() < 2) return 0;
        // "2L" gives 2 * 100 + 76 - 64 = 212.
        return ValoreCifra(c[0]) * 100L + static_cast<unsigned char>(c[1]) - 64;
    }
    const long primo = static_cast<unsigned char>(c[0]);
    const long secondo = c.size() > 1 ? ValoreCifra(c[1]) : 0;
    // "L1" gives (76 - 54) * 10 + 1 = 221; the lowest key here, "A1", is 111 and so stays above
    // the fixed keys 100 to 103.
    return (primo - 54) * 10 + secondo;
}

std::string fnCodiceTributoCredito(std::string_view sCodiceCredito, int nIndice, long nModello,
                                   int nMeseInizio) {
    const int Y = nAnnoRiferimentoRU;
    const std::string_view k = sCodiceCredito;
    if (nIndice < 1) return "";
    // Slot 1 is 2020; there is no upper limit on the slot.
    if (k == "C4" || k == "H3" || k == "H8") return std::to_string(2019 + nIndice);
    if (k == "L3" || k == "2L" || k == "3L") {
        if (nIndice > 6) return "";
        if (k == "L3") {
            static const char* const t[] = {"Materiali ", "Immateriali "};
            // Slots go in pairs, one pair a year: 1 and 2 are Y - 1, 3 and 4 are Y, 5 and 6 are Y
            // + 1; odd slots are "Materiali".
            const int anno = Y - 1 + (nIndice - 1) / 2;
            return std::string(t[(nIndice - 1) % 2]) + std::to_string(anno);
        }
        switch (nIndice) {
            case 1: return "2021";
            case 2: return "Periodo imposta";
            // Two-digit years: with Y = 2024, Y - 1999 is 25, the year after Y.
            case 3: return std::string(k == "2L" ? "a 30/11/" : "a 30/06/") + std::to_string(Y - 1999);
            case 4: return "Non Interconnessi " + std::to_string(Y - 2001);
            case 5: return "Non Interconnessi " + std::to_string(Y - 2000);
            default: return "Non Interconnessi " + std::to_string(Y - 1999);
        }
    }
    if (k == "H3_UTI") {
        // With start month 10, slot 5 gives 14, which becomes "Febbraio - " of Y + 1. Only one
        // year end is crossed; a later month gives the empty text.
        int m = nIndice + nMeseInizio - 1;
        int anno = Y;
        if (m > 12) {
            m -= 12;
            anno = Y + 1;
        }
        if (m < 1 || m > 12) return "";
        return std::string(Mesi[m - 1]) + std::to_string(anno);
    }
    const auto* l = ListaDi(k, nModello);
    if (!l || nIndice > static_cast<int>(l->size())) return "";
    return std::string((*l)[nIndice - 1]);
}

int fnIndiceCodiceTributo(int nCodiceTributo, std::string_view sCodiceCredito, long nModello) {
    const std::string_view k = sCodiceCredito;
    if (k == "C4" || k == "H3" || k == "H8") return nCodiceTributo - 2019;
    const auto* l = ListaDi(k, nModello);
    if (!l) return 0;
    // Compared as text, so label entries such as "Altri tributi" never match a number.
    const std::string t = std::to_string(nCodiceTributo);
    for (size_t i = 0; i < l->size(); ++i)
        if ((*l)[i] == t) return static_cast<int>(i) + 1;
    return 0;
}

std::string fnDescrizioneCodiceCredito(std::string_view sCodiceCredito) {
    for (const auto& d : ru_descrizioni::Tabella)
        if (d.codice == sCodiceCredito) return std::string(d.testo);
    return "";
}
