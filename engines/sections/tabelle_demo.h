#pragma once
#include <filesystem>
#include <string>

// The tables that the quadri of this library read, laid into every data root: the contribution
// table "/usr/diz4/tsal" of the tax year and the following one (artisans "2", traders "3", the
// figures of the INPS circulars, named beside them in tabelle_demo.cpp), and the demonstration
// rows of the INPS office table "/usr/base/sedinps", the suite's municipality table
// (ret/comuni_demo.h), its province table "/usr/base/province" and activity table
// "/usr/base/coef07". Each is laid only when it holds no record yet, so that an office's own
// tables are never touched.
// The number of records written; -1 with the reason on standard error (and in `errore`).
namespace man03 {

// The fields the demonstration rows fill: the province table ("redprovince") and the activity
// table ("redcoef").
namespace tabella_province {
inline constexpr int Sigla = 0, Nome = 2, Regione = 42;  // PRSIGLA, PRNOME, PRREGIONE (2-byte integer)
}  // namespace tabella_province
namespace tabella_attivita {
inline constexpr int Codice = 0, Descrizione = 6;  // ATT07CODATT, ATT07DESCRATT
inline constexpr int LunghezzaCodice = 6, LunghezzaDescrizione = 100;
}  // namespace tabella_attivita

// The figures of one year of the contribution table for one category. Band 2 (above the
// threshold) is charged one point more than band 1, in both columns.
struct AnnoContributi {
    const char* minimale;        // yearly minimal income
    const char* soglia;          // first band's yearly threshold
    const char* massimale;       // ceiling of those with contributions before 1996
    const char* massimaleFisso;  // ceiling of those enrolled from 1996 without earlier ones
    const char* aliquota;        // band 1, holders and collaborators over 21
    const char* aliquotaU21;     // band 1, collaborators up to the month they turn 21
};
// One record of the table: the tax year's figures for the balance, and the following year's for
// the advances and for the fixed contributions of that year ("740_IVS2").
struct TabellaContributiDemo {
    char categoria;  // "2" artisans, "3" traders
    AnnoContributi saldo;
    AnnoContributi acconti;
};
const TabellaContributiDemo* TabelleContributiDemo(int* numero);

int PosaTabelleDemo(const std::filesystem::path& radice, std::string* errore = nullptr);
// The province table "/usr/base/province" and the activity table "/usr/base/coef07" that the
// State-aid rows of quadro RS read.
int PosaTabelleRS(const std::filesystem::path& radice, std::string* errore = nullptr);
// The two IVS tables alone.
int PosaTabelleIVS(const std::filesystem::path& radice, std::string* errore = nullptr);

}  // namespace man03
