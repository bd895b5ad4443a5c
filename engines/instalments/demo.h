#pragma once
#include <filesystem>
#include <string>

// The data of the instalment plan laid into a data root: the instalment tables "/usr/diz4/tabrx"
// (codes 1-8, 11, 12, 20-26: the schedules of the 2023 payments as the law gives them, their
// sources named beside them in demo.cpp), laid in every root while the archive holds no record,
// and, with `demo`, the debts of three demo declarants in their debts-and-credits records of
// "/usr/diz4/qrx" (letter "1"), each laid only when the declarant has none. False with the reason
// in `errore` when an archive cannot be opened or written.
namespace rat02 {

struct TabellaRateDemo {
    int codice;
    const char* descrizione;
    char maggiorazione;         // "S": the payment carries the late-payment surcharge
    const char* scadenze[9];    // YYYYMMDD, nullptr ends the list
    const char* percentuali[9]; // interest of each instalment, percent
};
// The demo tables, in code order.
const TabellaRateDemo* TabelleRateDemo(int* numero);

struct DebitoDemo {
    const char* codiceFiscale;
    int linea;                  // debt line 1-72
    const char* importo;
};
const DebitoDemo* DebitiDemo(int* numero);

bool PosaDatiRateDemo(const std::filesystem::path& radice, bool demo, std::string* errore = nullptr);

}  // namespace rat02
