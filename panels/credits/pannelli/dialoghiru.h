#pragma once
// The three RU dialogs the section-I panel opens: the per-code prospect of other credits
// (frmAltriCreditiRU), the credits used in compensation with the take-over from F24
// (frmCreditiCompRU) and the split of a credit into yearly quotas (frmRate). Each is created by
// its ProgID (the library's name, a dot and the form's name), prepared with
// sbParamSetting_Prospetto, shown modally (style 1) and released when it closes; it edits the
// panel's own record in place. A library without the dialogs creates none and the panel opens
// nothing.
#include <memory>
#include <string>

#include "com/oggetto.h"
#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/libreria.h"

class ChildApp;
class Dichiarazione;
class Pds;
class Record;

namespace PANNELLI_NS {

inline constexpr const char* FormAltriCreditiRU = "frmAltriCreditiRU";
inline constexpr const char* FormCreditiCompRU = "frmCreditiCompRU";
inline constexpr const char* FormRateRU = "frmRate";
inline constexpr const char* FormGriglioneRU = "frmGriglione";

// What sbParamSetting_Prospetto hands over; each dialog reads the members of its own signature.
struct ParametriProspettoRU {
    std::shared_ptr<Record>* oRecordMan = nullptr;  // the panel's record, by reference
    Pds* oPds = nullptr;
    AiutoPannello* oHelp = nullptr;
    std::shared_ptr<ChildApp> clsChild;
    int eRigo = 0;                                  // frmAltriCreditiRU: the row of the prospect
    Dichiarazione* oDichiarazione = nullptr;
    int RecordChanged = 0;                          // the record's changed flag
    std::shared_ptr<Record>* oTestata = nullptr;    // the RU quadro's main record, by reference
    int IsChecked = 0;                              // frmAltriCreditiRU
    int CodTributo = 0;                             // frmCreditiCompRU: the code's nCodiceTributo
    std::string* BuffSez1 = nullptr;                // frmGriglione: the section-I buffer, by reference
};

class IDialogoProspettoRU : public virtual Oggetto {
public:
    virtual void sbParamSetting_Prospetto(ParametriProspettoRU& p) = 0;
    virtual void Show(int stile) = 0;
};

// The ProgID of a dialog of this library.
inline std::string ProgIdDialogoRU(const char* form) { return std::string(NomeLibreria) + "." + form; }

}  // namespace PANNELLI_NS
