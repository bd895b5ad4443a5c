#pragma once
// What the main panels and the sub-panels of the 760 quadri RJ, RV and RH share.
#include <memory>
#include <string>

#include "panels/common/supporto/focus.h"
#include "records/records.h"

class ChildApp;
class Dichiarazione;
namespace suite::ui {
class PadrePannello;
}

namespace PANNELLI_NS {

// The verb in upper case (ASCII letters).
inline std::string Maiuscolo760(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The help object of a panel whose descriptor set names a help file for archive 0 (nullptr when
// it names none): owned by the parent's window, its file inside the program folder (or, when
// `predefinito` is given and that file is missing, the program folder's `predefinito`), the year
// of the return.
std::unique_ptr<AiutoPannello> CreaAiuto760(Pds& pds, suite::ui::PadrePannello* padre, ChildApp* childApp,
                                            Dichiarazione* dichiarazione, const std::string& predefinito);

}  // namespace PANNELLI_NS
