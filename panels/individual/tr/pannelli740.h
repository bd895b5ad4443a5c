#pragma once
// The quadro TR panels of the individual return (740), registered for the quadro keys "740_TR"
// (host), "740_TR1" (TR2), "740_TR3" (TR5-TR6), "740_TR4" (TR11) and "740_TR5" (TR12-TR20).
#include <string>

#include "pannello_tr.h"
#include "sezione_tr11.h"
#include "sezione_tr12.h"
#include "sezione_tr2.h"
#include "sezione_tr5.h"

namespace PANNELLI_NS {

class ucrd4qtr02 : public ucPannelloTR {
public:
    ucrd4qtr02() : ucPannelloTR(Parametri740TR()) {}
    std::string NomeClasse() const override { return "ucrd4qtr02"; }
};
class ucrd4qtr03 : public ucSezioneTR2 {
public:
    ucrd4qtr03() : ucSezioneTR2(Parametri740TR()) {}
    std::string NomeClasse() const override { return "ucrd4qtr03"; }
};
class ucrd4qtr04 : public ucSezioneTR5 {
public:
    ucrd4qtr04() : ucSezioneTR5(Parametri740TR()) {}
    std::string NomeClasse() const override { return "ucrd4qtr04"; }
};
class ucrd4qtr05 : public ucSezioneTR11 {
public:
    ucrd4qtr05() : ucSezioneTR11(Parametri740TR()) {}
    std::string NomeClasse() const override { return "ucrd4qtr05"; }
};
class ucrd4qtr06 : public ucSezioneTR12 {
public:
    ucrd4qtr06() : ucSezioneTR12(Parametri740TR()) {}
    std::string NomeClasse() const override { return "ucrd4qtr06"; }
};

// Registers the five classes under "<library>.<class>" and the quadro keys they show.
void RegistraPannelliTR740();

}  // namespace PANNELLI_NS
