#pragma once
// A telematic file of individual returns (supply "RPF23") of declarants new to every office, as
// a telematic return file lays them out: per declaration the frontispiece record "B", the
// frontispiece's names and residence in a "C" record, quadro RU (a credit of code L3) in a "D"
// record and quadro RR (a contributions row) in an "E" record. Made in the test that needs it,
// never kept: 1,500 declarations are 11 MB.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "telem/tests/telematico_prova.h"

namespace dichiarazioni_generate {

struct Generato {
    std::string codiceFiscale;
    std::string cognome;
    std::string nome;
};

// Three letters for 0 to 17575, "AAA", "AAB", ...
inline std::string Lettere(int i) {
    std::string s(3, 'A');
    for (int k = 2; k >= 0; --k, i /= 26) s[static_cast<size_t>(k)] = static_cast<char>('A' + i % 26);
    return s;
}

// The tax code of the generated declarant `i`.
inline std::string CodiceFiscale(int i) { return "NVD" + Lettere(i) + "80A01H501X"; }

// The file `file` of `n` declarations (at most 17,576); the declarants in the file's order.
inline std::vector<Generato> Scrivi(const std::filesystem::path& file, int n) {
    std::vector<Generato> generati;
    std::vector<std::string> record;
    record.reserve(static_cast<size_t>(n) * 4);
    for (int i = 0; i < n; ++i) {
        const std::string l = Lettere(i);
        const Generato g{.codiceFiscale = CodiceFiscale(i), .cognome = "NUOVO" + l, .nome = "MARIO"};
        char importo[16];
        std::snprintf(importo, sizeof importo, "%d,00", 100 + i % 900);
        record.push_back(telematico_prova::Riga('B', g.codiceFiscale, 1));
        record.push_back(telematico_prova::Riga('C', g.codiceFiscale, 1,
                                                {{"FD001001", g.cognome}, {"FD001002", g.nome}, {"FD002001", "VIA"},
                                                 {"FD002002", "ROMA"}, {"FD002003", "1"}, {"FD002004", "ROMA"},
                                                 {"FD002005", "RM"}, {"FD002006", "00100"}}));
        record.push_back(telematico_prova::Riga(
            'D', g.codiceFiscale, 1, {{"RU001001", "L3"}, {"RU002001", importo}, {"RU012001", importo}}));
        record.push_back(telematico_prova::Riga(
            'E', g.codiceFiscale, 1, {{"RR001001", g.codiceFiscale}, {"RR001003", "18000,00"}, {"RR015001", "3"}}));
        generati.push_back(g);
    }
    telematico_prova::ScriviFile(file, "RPF23", record);
    return generati;
}

}  // namespace dichiarazioni_generate
