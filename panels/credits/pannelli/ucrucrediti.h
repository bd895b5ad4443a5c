#pragma once
// The other two section sub-panels of quadro RU:
//
//   UC_RU_CreditiRic_Tras  one element of the credits received from another subject (section
//                          "7", sub-quadro "<model>_RU3") or transferred to one (section "8",
//                          "<model>_RU4"); the panel tells the two apart by the current quadro
//                          key. After every write and deletion the credits of the element's code
//                          are carried again into the section that holds the credit.
//   UC_RU_Eccedenze        one element of the excess credits by year of formation (section "E",
//                          "<model>_RU5"): year first, then code; totals of the year and of the
//                          manager's section VI.
//
// Faults of the original that these panels do not repeat (besides the skeleton's, baseru.h):
//   - the check of an element handed over for "CHECKFIELDS" 2 runs on a record of its own; the
//     element on screen keeps its unsaved edits;
//   - the tax-code control of the counterparty takes back its design case at every load (a code
//     that cannot be ceded locked it for every later element);
//   - the excess checks work out the years a non-calendar tax period adds on their own; the
//     catalogue row is left as it is.
#include <memory>
#include <string>
#include <vector>

#include "baseru.h"

class cCodiceCredito;

namespace PANNELLI_NS {

// What the two panels of RU3 rows share: the element's catalogue row, the inputs by index, F5 on
// the code (input 0: the panel's list) and on the tax code (input 2: the code's tax codes or the
// free search of the tax-code table).
class ucRURigaRU3 : public ucRUBase {
public:
    suite::ui::KelInput* KelInput(int i) const;
    const std::shared_ptr<cCodiceCredito>& CodiceCredito() const { return m_oCodiceCredito; }

    // After a deletion: the deleted element read again, the panel's carry without it, the
    // follow-up of the base.
    void DopoCancellazioneConChiave(const std::string& sImmagine, const std::string& sChiave) override;

protected:
    // The save: the element written, the quadro's state, the deactivation, the panel's carry, the
    // exit state; a run-time error shown with the critical icon.
    bool fnRegistraElemento(bool bChiudi) override;
    // What the panel carries again after its element `r` (of `pds`) was written or deleted.
    virtual void RiportaDopoModifica(Pds& pds, Record& r) {
        (void)pds;
        (void)r;
    }
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
    virtual void sbListaCodiciCredito() = 0;
    // "CHECKFIELDS": 2 checks the element handed over on a record of its own and keeps the log;
    // any other mode clears the log and checks the element shown, then 0 refreshes and 1 answers
    // the log's Show. Mode 3 runs ControlliQuadro instead when the panel has it.
    bool Controlli(std::int16_t TipoAzione) override;
    virtual void ControllaElemento(Record& r) = 0;
    // The checks of mode 3 (no element checks); False when the panel has none.
    virtual bool ControlliQuadro() { return false; }
    // "Codice credito non valido", exclamation icon, title "Attenzione!!!".
    static void AvvisoCodiceNonValido();

    std::shared_ptr<cCodiceCredito> m_oCodiceCredito;
    std::vector<suite::ui::KelInput*> input_;
};

class UC_RU_CreditiRic_Tras : public ucRURigaRU3 {
public:
    UC_RU_CreditiRic_Tras();
    std::string NomeClasse() const override { return "UC_RU_CreditiRic_Tras"; }

    // Keeps quadro 740_CIF out for a transferred element not marked as a family business.
    void ClassDisattivazione_ControllaDisattivazione(const std::string& sCampo, const std::string& sQuadro,
                                                     const std::vector<std::string>& vImmagini,
                                                     bool& bEscludi) override;

    // ---- the form, for the tests ----
    suite::ui::KelCombo* KelCombo1() const { return natura_; }
    suite::ui::KelCF* KelCF1() const { return cf_; }
    suite::ui::KelCheck* KelCheck0() const { return impresa_; }

    // The design list of the nature of the transfer and the lists the model gives it.
    static const char* const ListaNatura4;
    static const char* const ListaNatura3;
    static const char* const ListaNatura2;

protected:
    void ImpostaLayout() override { sbImpostaLayoutCreditiRicTras(); }
    void sbDopoLettura() override;
    void ControllaElemento(Record& r) override { sbControlliCreditiRicTras(r); }
    bool ControlliQuadro() override;
    // The credits of the element's code are carried again where the credit is kept.
    void RiportaDopoModifica(Pds& pds, Record& r) override;
    void sbAbilitaCampi() override { sbAbilitaCampiCreditiRicTras(); }
    void ControlloCambiato(suite::ui::KelControlloBase& c, bool& Cancel) override;
    void sbListaCodiciCredito() override;

private:
    bool Ricevuto() const;
    bool Trasferito() const;
    bool Cedibile(const cCodiceCredito& k) const;
    void sbImpostaLayoutCreditiRicTras();
    void sbAbilitaCampiCreditiRicTras();
    short fnDopoCaseCreditiRicTras(short nCase, const std::string& sMacro);
    void sbControlliCreditiRicTras(Record& r);

    suite::ui::KelDisplay* display_ = nullptr;
    suite::ui::KelCombo* natura_ = nullptr;
    suite::ui::KelCF* cf_ = nullptr;
    suite::ui::KelCheck* impresa_ = nullptr;
};

class UC_RU_Eccedenze : public ucRURigaRU3 {
public:
    UC_RU_Eccedenze();
    std::string NomeClasse() const override { return "UC_RU_Eccedenze"; }

    // ---- the form, for the tests ----
    suite::ui::KelCombo* KelCombo1() const { return anno_; }
    suite::ui::KelDisplay* KelDisplay(int i) const;
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }

    // The years a tax period that does not end in the tax year adds to the code's last year for an
    // excess of that year of formation: the catalogue's value, or the one the code's rule gives.
    static int fnAnniNonCoincidenti(const cCodiceCredito& k, int nAnnoEccedenza);

protected:
    void DopoDescrittore() override { sbCaricaAnniEccedenza(); }
    void sbDopoLettura() override;
    void ControllaElemento(Record& r) override { sbControlliEccedenze(r); }
    void PrimaDelNuovo() override { sbAggiornaTotaliEccedenze(); }
    void sbAbilitaCampi() override { sbAbilitaCampiEccedenze(); }
    void ControlloCambiato(suite::ui::KelControlloBase& c, bool& Cancel) override;
    void sbListaCodiciCredito() override;

private:
    bool Vecchio(int anno) const;
    bool CoppiaEsclusa(const std::string& codice, int anno, bool lista) const;
    void sbCaricaAnniEccedenza();
    void sbAbilitaCampiEccedenze();
    void sbAggiornaTotaliEccedenze();
    void TotaleSezione();
    short fnDopoCaseEccedenze(short nCase, const std::string& sMacro);
    void sbControlliEccedenze(Record& r);

    std::vector<suite::ui::KelDisplay*> display_;
    suite::ui::KelDisplay* descrizione_ = nullptr;
    suite::ui::KelCombo* anno_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
};

// The tax codes of a code's F24 use slots with their descriptions from the tax-code table, for
// the F5 list of the received, transferred and excess panels ("6715|DESCRIPTION" rows).
std::vector<std::string> fnRigheCodiciTributoRU(const cCodiceCredito& k, short nModello);
// The F24 tax-code search of view "unitctv1" from the code typed; the chosen code, or empty.
std::string fnCercaCodiceTributoRU(const std::string& sTributo, bool& bScelto);

}  // namespace PANNELLI_NS
