#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/records.h"

// Telematic files for the tests, authored here with invented declarants: records of 1900
// characters (1897 of data, a closing blank at 1898, CR LF at 1899-1900).
namespace telematico_prova {

inline constexpr size_t kRecord = 1900;

// Writes `testo` from column `colonna` (from 1) of a record.
inline void Colonna(std::string& record, size_t colonna, std::string_view testo) {
    record.replace(colonna - 1, testo.size(), testo);
}

// A blank record of the type.
inline std::string Vuoto(char tipo) {
    std::string r(kRecord, ' ');
    r[0] = tipo;
    r[kRecord - 2] = '\r';
    r[kRecord - 1] = '\n';
    return r;
}

// The header "A" with its supply code at columns 16-20.
inline std::string Testata(std::string_view fornitura) {
    std::string r = Vuoto('A');
    Colonna(r, 16, fornitura);
    return r;
}
inline std::string Coda() { return Vuoto('Z'); }

// A record of the declarant: tax code at columns 2-17, the module number in 8 digits at 18-25
// (none when negative), and the slots from column 90, each an 8-character code and its
// 16-character value.
inline std::string Riga(char tipo, std::string_view cf, long modulo,
                          const std::vector<std::pair<std::string, std::string>>& slot = {}) {
    std::string r = Vuoto(tipo);
    Colonna(r, 2, cf);
    if (modulo >= 0) {
        std::string m = std::to_string(modulo);
        Colonna(r, 18, std::string(8 - m.size(), '0') + m);
    }
    size_t c = 90;
    for (const auto& [codice, valore] : slot) {
        std::string v = valore;
        v.resize(16, ' ');
        Colonna(r, c, codice.substr(0, 8));
        Colonna(r, c + 8, v);
        c += 24;
    }
    return r;
}

inline void Scrivi(const std::filesystem::path& file, const std::vector<std::string>& record) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const auto& r : record) out << r;
}

// A whole file: header, the records, trailer.
inline void ScriviFile(const std::filesystem::path& file, std::string_view fornitura,
                       const std::vector<std::string>& record) {
    std::vector<std::string> tutto{Testata(fornitura)};
    tutto.insert(tutto.end(), record.begin(), record.end());
    tutto.push_back(Coda());
    Scrivi(file, tutto);
}

// Records the company code of a tax code in the shared register "/usr/base/unica" of the data
// root (made when missing). False when it could not be written.
inline bool RegistraInUnica(const std::string& codiceFiscale, int codiceDitta) {
    Pds pds;
    if (!pds.Load("redunica") || pds.ApriArchivio(0) < 1) return false;
    auto r = pds.Record(0);
    r->Field("AUTR").SetValue("A");
    r->Field("AUCODFI").SetValue(codiceFiscale);
    r->Field("AUCODNO").SetValue(codiceDitta);
    return r->Save(1) == 0;
}

// Malformed files of every kind the check refuses, as (name, content): cut short, garbage, a
// record without its line end, a line of 10 MB, no trailer.
inline std::vector<std::pair<std::string, std::string>> FileMalformati(std::string_view fornitura) {
    const std::string cf = "RSSMRA80A01H501U";
    std::string buono = Testata(fornitura) + Riga('B', cf, 1) + Riga('D', cf, 1, {{"RU001001", "C1"}});
    std::string senzaCrLf = buono + Coda();
    senzaCrLf[3 * kRecord - 1] = ' ';
    return {
        {"troncato", buono.substr(0, 2500)},
        {"spazzatura", std::string(3 * kRecord, '\x01')},
        {"senza_crlf", senzaCrLf},
        {"riga_enorme", Testata(fornitura).substr(0, 100) + std::string(10 * 1024 * 1024, 'R')},
        {"senza_Z", buono},
    };
}

}  // namespace telematico_prova
