#pragma once
#include <filesystem>
#include <string>

// The data of the instalment plan laid into a data root: the instalment tables "/usr/diz4/tabrx"
// (codes 1-8, 11, 12, 20-26: the schedules of the 2023 payments as the law gives them, their
// sources named beside them in demo.cpp), laid in every root while the archive holds no record,
// and, with `demo`, for three demo declarants their quadri CC and AI (the debts-and-credits
// record "1" and the advances record "2" of "/usr/diz4/qrx"), each laid only when the declarant
// has none, so that their instalment plans open; and for Verdi the figures the second-advance
// redetermination reads of his quadri RN, LC and VE, filled where they are empty. False with the
// reason in `errore` when an archive cannot be opened or written.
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

// Quadro AI's record "2": the letter at 17.
inline constexpr char LetteraAcconti = '2';
struct AccontiDemo {
    const char* codiceFiscale;
    int riga;                    // the row of the form, 1-10
    const char* saldo;           // nullptr: the row has no such amount
    const char* primoAcconto;
    const char* secondoAcconto;
};
const AccontiDemo* AccontiDemoDichiaranti(int* numero);

bool PosaDatiRateDemo(const std::filesystem::path& radice, bool demo, std::string* errore = nullptr);

}  // namespace rat02
