#pragma once
#include <memory>
#include <set>
#include <string>

#include "com/oggetto.h"

// The suite's tax-code list object "KelRedSrv02Lib.cCodiciTributo": a set of F24 tax codes that a
// panel restricts it to, the test of a code against that set, and the static list of the set's
// codes from which the user picks one.
//
//   SetListaTributi(text)       the codes, separated by "," (blanks around a code dropped);
//                               a new call replaces the set.
//   EsisteCodiceTributo(code)   True when the code, trimmed, is one of the set.
//   VistaStatica()->Execute(code, text)   shows the set's codes in ascending order, each with its
//                               description from the shared table "/usr/base/cotribu" (empty when
//                               the table lacks it), positioned on `code`; True when the user picked
//                               one: `code` then holds it and `text` its row ("code|description").
//                               `text` is not read. The 740 panels pass (code, text); a caller with
//                               the other order swaps its arguments.
// The list is the suite's code-choice list (listacodici.h), which tests answer with a script.
namespace suite::ui {

inline constexpr const char* ProgIdCodiciTributo = "KelRedSrv02Lib.cCodiciTributo";

class cCodiciTributo;

class cVistaStaticaTributi {
public:
    explicit cVistaStaticaTributi(const cCodiciTributo& lista) : lista_(lista) {}
    bool Execute(std::string& codice, std::string& testo);

private:
    const cCodiciTributo& lista_;
};

class cCodiciTributo : public Oggetto {
public:
    cCodiciTributo();
    std::string NomeClasse() const override { return "cCodiciTributo"; }

    void SetListaTributi(const std::string& lista);
    bool EsisteCodiceTributo(const std::string& codice) const;
    cVistaStaticaTributi* VistaStatica() { return &vista_; }
    // The codes of the set in ascending order (numeric codes by value).
    const std::set<int>& Codici() const { return codici_; }

private:
    std::set<int> codici_;
    cVistaStaticaTributi vista_;
};

// The description of a tax code in "/usr/base/cotribu" (CP1252 bytes, trailing blanks dropped);
// empty when the table or the code is missing.
std::string DescrizioneTributo(int codice);

}  // namespace suite::ui

// Registers "KelRedSrv02Lib.cCodiciTributo".
void RegistraClassi_KelRedSrv02Lib();
