#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "com/variante.h"

class Dichiarante;
class Dichiarazione;

// The reader of a declarant's annual VAT return for the ISA sheet window: the VAT regime and
// three markers of quadri VO, VT and VE, read once at Init from the archives of the suite's VAT
// procedure (present for the year when its marker file "<root>/iva/ivaok<yy>" and its master
// archive "/usr/iva/aniva11" exist). Nothing is written.
//
// The VAT return object is opened beside the host's return; the process's current return stays
// the host's.
class cIVA {
public:
    cIVA();
    ~cIVA();
    cIVA(const cIVA&) = delete;
    cIVA& operator=(const cIVA&) = delete;

    void Init(const Dichiarante& NewVal);
    void Terminate();
    // The "Regime" value; "" when the VAT return has no record of quadro IVA_FD.
    std::string GetRegimeIva() const;
    // The value under the key ("Regime", "VO26", "VT1COL5", "VE35COL1"); Empty when absent.
    Variante GetValue(std::string_view KeyCampo) const;
    bool EsisteIVA() const { return m_EsisteIVA; }
    bool EsisteDichiaranteIVA() const { return m_EsisteDichiaranteIVA; }
    const std::string& RegimeIVA() const { return m_RegimeIVA; }
    Variante RiportiIVA1() const { return Variante(); }
    Variante RiportiIVA2() const { return Variante(); }
    // True when that quadro of the VAT return holds the declarant's record.
    bool IsQuadroCompilato(std::string_view chiaveQuadro);

private:
    std::map<std::string, Variante, std::less<>> m_Valori;
    std::unique_ptr<Dichiarazione> m_DichiarazioneIva;
    bool m_EsisteIVA = false;
    bool m_EsisteDichiaranteIVA = false;
    std::string m_RegimeIVA;
};
