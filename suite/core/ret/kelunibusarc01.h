#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "com/oggetto.h"

// The suite's current-account archive (KelUniBusArc01Lib.cUniBusUNITCC) as the delegation import
// reaches it, by member name. The archive belongs to the suite; this stand-in keeps the accounts
// in memory for the process, records every call and can be scripted (StatoContiCorrenti).
//
// Members: OpenArchivio(a, b, c); IsArchivioClosed (get); CloseArchivio; SetDefault(flag) clears
// the current account; TipoRecord (get, "C"); GetNextProgressivo_N(company) the highest
// progressive of the company + 1; SetKey0_N(type, company, progressive, upper) sets the current
// account's key or, with `upper` True, the upper bound of the range Load reads; the account
// fields FldCodicePaese, FldCodiceCheckDigit, FldCodiceCIN, FldCodiceBanca, FldContoCorrente
// (get and let); DatiCompleti(n) derives FldCodiceABI and FldCodiceCAB from the bank code (the
// table of StatoContiCorrenti) and the IBAN; FldProgressivo, FldCodiceABI, FldCodiceCAB,
// GetIBAN (get); IsValid(n) answers the scripted value; Save stores the current account;
// Progress (get) an object with Enabled (let); Load(omitted, flag) loads the accounts of the key
// range (0 on success); Items (get) how many were loaded; Item (let, from 1) makes one current.
namespace suite {

struct ContoCorrente {
    std::string tipo, paese, checkDigit, cin, conto, abi, cab;
    int32_t ditta = 0, progressivo = 0, banca = 0;
};

struct StatoContiCorrenti {
    std::map<std::tuple<std::string, int32_t, int32_t>, ContoCorrente> conti;  // by type, company, progressive
    std::map<int32_t, std::pair<std::string, std::string>> abiCabBanca;       // bank code -> ABI, CAB
    bool aperturaFallisce = false;
    int32_t validita = 0;  // IsValid's answer
    std::vector<std::string> chiamate;
};
StatoContiCorrenti& StatoContiCorrenti_();
void AzzeraContiCorrenti();

}  // namespace suite

class cUniBusUNITCC : public Oggetto {
public:
    cUniBusUNITCC();
    std::string NomeClasse() const override { return "cUniBusUNITCC"; }

private:
    void Derive();
    bool chiuso_ = true;
    suite::ContoCorrente corrente_;
    int32_t fineDitta_ = 0, fineProgressivo_ = 0;
    std::string fineTipo_;
    std::vector<suite::ContoCorrente> caricati_;
};

void RegistraClassi_KelUniBusArc01Lib();
