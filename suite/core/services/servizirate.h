#pragma once
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Declared functions of the suite's tax-service library KelSrvRed02W32 that the instalment plan
// calls: the payment deferral, the debt and credit lines of the return with their amounts, the
// due date of a payment, the month under which an instalment is filed, the chamber-of-commerce
// delegation, the compliance-visa date and the state of the F24 delegations.
//
// What the suite keeps behind them (its table of debt and credit lines, the amounts of the
// return, the delegations) is not part of this system: each function answers from the table and
// the rules written here, or from StatoServiziRate where a test sets another answer.
// AzzeraStatoServiziRate puts the defaults back. Callers are on the UI thread; nothing is locked.
// Texts are the callers' single-byte texts; a null text counts as empty.
namespace suite {

// ---- the debts-and-credits record ----------------------------------------------------------------
// The 204 bytes the caller of WsbGetDatiDebitiCrediti reserves; integers are 4-byte.
namespace debcred {
inline constexpr int Lunghezza = 204;
inline constexpr int Modello = 0;               // "740", 4 bytes
inline constexpr int ChiaveDichiarazione = 4;   // 17, optional, not read
inline constexpr int Tipo = 21;                 // 'D' debt, 'C' credit
inline constexpr int Nome = 22;                 // 10, blank-padded
inline constexpr int LunghezzaNome = 10;
inline constexpr int Indice = 36;               // the line's index (answer)
inline constexpr int Numero = 48;               // the line number
inline constexpr int CodiceTributo = 174;       // 4: the F24 tax code (answer)
inline constexpr int LunghezzaCodice = 4;
}  // namespace debcred

// One line of the suite's table. The index of a line, which the amount service takes, is its
// number.
struct LineaDebitoCredito {
    int numero;
    const char* nome;
    const char* codiceTributo;  // four digits, "" for none
};
inline constexpr int NumeroLineeDebito = 72;
inline constexpr int NumeroLineeCredito = 4;
// The 72 debt lines ("RR1" the IVS contributions balance, line 44; "IVS_I" their first
// advance, line 64) and the credit lines ("IVSANWMC", "IVSANWEC", "IVSCNWMC", "IVSCNWEC").
const LineaDebitoCredito* LineeDebito();
const LineaDebitoCredito* LineeCredito();

// ---- where WsbGetImporto finds the amounts -------------------------------------------------------
// The declarant's debts-and-credits record of the instalment archive: key "A", the tax code,
// the letter "1" at 17 and the 2-byte integer 1 at 18. Debt line i holds its amount at Debito(i);
// credit line j the credit at Credito(j) and the part of it used in compensation at
// Compensato(j). Amounts are 7-byte decimals.
namespace sezione1 {
inline constexpr char Lettera = '1';
inline constexpr int Modulo = 1;
constexpr int Credito(int j) { return 481 + 14 * (j - 1); }
constexpr int Compensato(int j) { return 488 + 14 * (j - 1); }
constexpr int Debito(int i) { return 600 + 7 * (i - 1); }
}  // namespace sezione1
// The selectors of WsbGetImporto: a debt asks (index, TuttoIlCredito); a credit asks (0, index)
// for the credit and (TuttoIlCredito, index) for the part used in compensation.
inline constexpr int SelettoreCredito = 0;
inline constexpr int TuttoIlCredito = 999;

// ---- day numbers ---------------------------------------------------------------------------------
// The suite's day number of a 4-byte date: 1 January 1900 is day 1; an empty date is 0.
long NumeroGiornoData(const char* data);
// The 4-byte date of a day number; an empty date for 0 or less.
void DataDaNumeroGiorno(long giorno, char* data);

struct StatoServiziRate {
    // WfnProroga: the payment deferral of the 2023 payments was in force.
    int proroga = 1;
    // WfnGetNumDebCred: the number of debt lines reported (kind "D"); kind "C" answers the
    // number of credit lines.
    int numeroDebiti = NumeroLineeDebito;
    // WfnDeterminaDataScadenza: a due date by payment date ("YYYYMMDD" to "YYYYMMDD"); a date
    // not listed falling on a Saturday or Sunday moves to the Monday after, any other stays.
    std::map<std::string, std::string> scadenze;
    // WFnNewMeseDaRateizzazione (the instalment plan's form): the month it answers, 0 = the
    // month of the date; and every date handed in ("YYYYMMDD", "" when empty).
    int meseDelega = 0;
    std::vector<std::string> chiamateMese;
    // WDisattivaCCIAAPrincipale: every call (model, tax code).
    std::vector<std::pair<std::string, std::string>> disattivazioniCCIAA;
    // WfnVistoConfPresente2: the answer by (tax code, model, day number), default 0.
    std::map<std::tuple<std::string, std::string, long>, int> vistoConformita;
    // WfnRedLeggiStatusF24: the tax codes whose delegations of the year are blocked, sent or
    // fixed, by year; and every call (tax code, year).
    std::set<std::pair<std::string, int>> delegheBloccate;
    std::vector<std::pair<std::string, int>> chiamateStatoF24;
};

StatoServiziRate& StatoServiziRateCorrente();
void AzzeraStatoServiziRate();

}  // namespace suite

// Non-zero while the payment deferral is in force.
int WfnProroga();
// The number of lines of the kind ("D" debts, "C" credits; anything else 0). The two context
// values and the reserved argument are handed over by the callers and not read.
int WfnGetNumDebCred(int contesto1, int contesto2, const char* modello, int riservato, const char* tipo);
// Fills the debts-and-credits record (debcred): mode 3 finds the line of the record's kind by its
// number, mode 0 by its name; both write its index, number, name and tax code. A line not found,
// or another mode, writes index and number 0, a blank name and a blank code. The context values
// are not read.
void WsbGetDatiDebitiCrediti(int contesto1, int contesto2, char* record, int modo);
// The 7-byte amount into `risultato`: the declarant's (tax code `codice`, 16 characters) debts-
// and-credits record read from the archive of `handle` through a handle of its own (the
// caller's is not moved), at the place sezione1 gives for the selectors. Zero when the handle is
// not open, the record is missing or the selectors name no line.
void WsbGetImporto(int handle, const char* modello, const char* codice, int debito, int credito,
                   char* risultato);
// Rewrites the 4-byte date in place as the due date of a payment made on it
// (StatoServiziRate::scadenze). An empty date stays empty.
void WfnDeterminaDataScadenza(char* data);
// The instalment plan's form of WFnNewMeseDaRateizzazione (the quadro RN form, which answers the
// month, is in services/servizirn.h): year, month and day of the 4-byte date rewritten as those
// under which the suite files that payment: the date's own, with the month of
// StatoServiziRate::meseDelega when set. 0.
int WFnNewMeseDaRateizzazione(int modo, const char* data, int* anno, int* mese, int* giorno);
// Withdraws the main delegation of the chamber-of-commerce fee (recorded). 0.
int WDisattivaCCIAAPrincipale(const char* modello, const char* codiceFiscale);
// The compliance visa's answer for a payment date given as a day number.
int WfnVistoConfPresente2(const char* codiceFiscale, const char* modello, int riservato, long giorno);
// Non-zero when the declarant's F24 delegations of the year are blocked, sent or fixed.
int WfnRedLeggiStatusF24(int riservato1, const char* codiceFiscale, int anno, int riservato2);
