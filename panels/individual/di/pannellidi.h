#pragma once
// The host panel of quadro DI of the individual return ("740_DI", credits from integrative
// returns): one element (module) per record of "/USR/DIZ4/QDI", numbered by QDINUQUA through the
// host's key record, paged with the host's verbs ("NEXT", "PREVIOUS", "FIRST", "LAST", "NEW"). The
// tax code of column 1 is tested and listed through the suite's tax-code list object
// ("KelRedSrv02Lib.cCodiciTributo"), restricted to the codes of CodiciTributoDI.
//
// Faults of the original that the panel does not repeat:
//   - a new element got no record kind (QQTR) while the numbering searches the kind "A": every
//     "NEW" answered 1 and the next save overwrote module 1. A new element is keyed "A";
//   - after a deletion the follow-up loaded the descriptor of a quadro key that does not exist
//     ("740_DI1"): it uses the key handed over with the deleted record.
#include <map>
#include <memory>
#include <string>

#include "panels/common/supporto/pannello_principale.h"

namespace suite::ui {
class KelCheck;
class KelInput;
class Log;
class cCodiciTributo;
}  // namespace suite::ui

namespace PANNELLI_NS {

inline constexpr const char* ProgIdDI = "KelRd4man3Ctl.ucRd4qdi01";
inline constexpr const char* ArchivioDI = "\\USR\\DIZ4\\QDI";
inline constexpr const char* CodiciTributoDI =
    "1121,1123,1127,1130,1242,1683,1684,1714,1792,1795,1811,1813,1816,1822,1842,1847,1856,1857,1858,1859,3801,3844,"
    "4001,4005,4040,4041,4043,4200,4722";
inline constexpr const char* MessaggioTributoNonValido = "Codice tributo non valido";
inline constexpr const char* TitoloTributoNonValido = "Attenzione!!!";

class ucRd4qdi01 : public ucPannelloConRecord {
public:
    ucRd4qdi01();
    ~ucRd4qdi01() override;
    std::string NomeClasse() const override { return "ucRd4qdi01"; }

    bool Execute(const std::string& sAzione, bool bManaged) override;
    void CaricaElemento();
    // After the host deleted an element: `sBuffer` the deleted record, `sChiave` its quadro key.
    void DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave);

    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::cCodiciTributo* ListaTributi() const { return tributi_.get(); }
    int AnnoRiferimento() const { return anno_; }
    void AnnoRiferimento(int a) { anno_ = a; }

    // The next module number of the declarant in "\USR\DIZ4\QDI": the last QDINUQUA + 1, or 1.
    int fnProssimoNumeroModuloDI();
    // The checks of an element (reference year `nAnno`) into the log, in their order.
    static void sbControlliDI(::Record& r, int nAnno, suite::ui::Log& log);

protected:
    bool Carica() override;
    const char* FileAiuto() const override { return "\\HRD4.chm"; }
    void Concludi() override;
    void Rilascia() override;
    void ChiaveNuova() override;
    void RegoleVisualizzazione() override { sbAbilitaCampiDI(); }
    void sbControlli(::Record& r, suite::ui::Log& log) override { sbControlliDI(r, anno_, log); }

private:
    void sbAbilitaCampiDI();
    bool fnDopoModificaDI(const std::string& sMacro);
    void CollegaControllo(suite::ui::KelControlloBase* c);
    bool Sposta(const std::string& verbo);

    std::shared_ptr<suite::ui::cCodiciTributo> tributi_;
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCheck*> check_;
    int anno_ = 0;
};

// Registers the DI panel under its ProgID and the quadro key "740_DI".
void RegistraPannelliDI();

}  // namespace PANNELLI_NS
