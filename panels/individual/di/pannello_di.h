#pragma once
// The host panel of quadro DI (credits from integrative returns), one design for the models that
// have it: one element (module) per record of the model's DI archive, numbered by QDINUQUA through
// the host's key record, paged with the host's verbs ("NEXT", "PREVIOUS", "FIRST", "LAST", "NEW").
// The tax code of the credit is tested and listed through the suite's tax-code list object
// ("KelRedSrv02Lib.cCodiciTributo"), restricted to the model's codes. What tells the models apart
// is a table (ParametriDI): the archive and its key, the codes, the help file, the columns (the
// subject's tax code of column 1 exists in the 750 only), the actions of the tax-code input
// (F4 on a look-up view, F5 on the code list), whether a code that is not numeric is warned about,
// and the checks.
//
// Faults of the original that the panel does not repeat:
//   - a new element got no record kind (QQTR) while the numbering searches the kind "A": every
//     "NEW" answered 1 and the next save overwrote module 1. A new element is keyed "A";
//   - after a deletion the follow-up loaded the descriptor of a quadro key that does not exist
//     ("740_DI1"): it uses the key handed over with the deleted record.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/pannello_principale.h"

namespace suite::ui {
class KelCF;
class KelCheck;
class KelInput;
class Log;
class cCodiciTributo;
}  // namespace suite::ui

namespace PANNELLI_NS {

inline constexpr const char* MessaggioTributoNonValido = "Codice tributo non valido";
inline constexpr const char* TitoloTributoNonValido = "Attenzione!!!";

// An input column of the row: its index in the input array, field, caption, grey column number
// and help context.
struct ColonnaDI {
    int indice;
    const char* macro;
    const char* testo;
    const char* colonna;
    const char* aiuto;
};

struct ParametriDI {
    const char* archivio;       // the DI archive, for the module-number search
    const char* indice;         // the key of that search: QQTR, QQCOFI, QDINUQUA
    const char* codiciTributo;  // the codes the list object accepts, comma-separated
    const char* fileAiuto;      // "\\HRD4.chm", "\\HRD5.chm"
    const char* azioniTributo;  // the function-key actions of the tax-code input
    const char* vistaTributi;   // the F4 look-up view of the tax-code input; empty: no F4
    // Column 1, the subject's tax code (QRDICOFISO), with its grey number and help context; no
    // such column when `colonnaCF` is nullptr.
    const char* colonnaCF;
    const char* aiutoCF;
    bool avvisaNonNumerico;     // a tax code that is not numeric is warned about as unknown
    std::vector<ColonnaDI> colonne;
    const char* aiutoStampato;
    const char* aiutoDefinitivo;
    // The checks of an element for the reference year, into the log.
    void (*controlli)(::Record& r, int nAnno, suite::ui::Log& log);
};

class ucPannelloDI : public ucPannelloConRecord {
public:
    explicit ucPannelloDI(const ParametriDI& parametri);
    ~ucPannelloDI() override;

    bool Execute(const std::string& sAzione, bool bManaged) override;
    void CaricaElemento();
    // After the host deleted an element: `sBuffer` the deleted record, `sChiave` its quadro key.
    void DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave);

    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::KelCF* KelCF() const { return cf_; }
    suite::ui::cCodiciTributo* ListaTributi() const { return tributi_.get(); }
    int AnnoRiferimento() const { return anno_; }
    void AnnoRiferimento(int a) { anno_ = a; }

    // The next module number of the declarant in the DI archive: the last QDINUQUA + 1, or 1.
    int fnProssimoNumeroModuloDI();

protected:
    bool Carica() override;
    const char* FileAiuto() const override { return p_.fileAiuto; }
    void Concludi() override;
    void Rilascia() override;
    void ChiaveNuova() override;
    void RegoleVisualizzazione() override { sbAbilitaCampiDI(); }
    void sbControlli(::Record& r, suite::ui::Log& log) override { p_.controlli(r, anno_, log); }

private:
    void sbAbilitaCampiDI();
    bool fnDopoModificaDI(const std::string& sMacro);
    void CollegaControllo(suite::ui::KelControlloBase* c);
    void AzioneTributo(const QString& azione);
    void ListaAnagrafica();
    bool Sposta(const std::string& verbo);

    const ParametriDI& p_;
    std::shared_ptr<suite::ui::cCodiciTributo> tributi_;
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCheck*> check_;
    suite::ui::KelCF* cf_ = nullptr;
    int anno_ = 0;
};

}  // namespace PANNELLI_NS
