#pragma once
#include <filesystem>
#include <string>

// The demonstration tables that the quadri of this library read, laid into a data root: the
// contribution table "/usr/diz4/tsal" of the tax year (artisans "2", traders "3"), the INPS
// office table "/usr/base/sedinps", the suite's municipality table (ret/comuni_demo.h), its
// province table "/usr/base/province" and activity table "/usr/base/coef07". Each
// is laid only when it holds no record yet, so that an office's own tables are never touched.
// The number of records written; -1 with the reason on standard error (and in `errore`).
namespace man03 {

// The 2022 values of the demonstration table (the advances of 2023 use the same).
struct TabellaContributiDemo {
    char categoria;
    const char* minimale;
    const char* soglia;
    const char* massimale;
    const char* massimaleFisso;
    const char* aliquota;         // band 1; band 2 is one point more
    const char* aliquotaRidotta;  // under 21, band 1; band 2 one point more
};
const TabellaContributiDemo* TabelleContributiDemo(int* numero);

int PosaTabelleDemo(const std::filesystem::path& radice, std::string* errore = nullptr);
// The province table "/usr/base/province" and the activity table "/usr/base/coef07" that the
// State-aid rows of quadro RS read.
int PosaTabelleRS(const std::filesystem::path& radice, std::string* errore = nullptr);
// The two IVS tables alone.
int PosaTabelleIVS(const std::filesystem::path& radice, std::string* errore = nullptr);

}  // namespace man03
