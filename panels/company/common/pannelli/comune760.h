#pragma once
// What the main panels and the sub-panels of the 760 quadri RJ, RV and RH share (the RT panels,
// which keep their own open/read/save steps, use the help keys and control connections too).
#include <functional>
#include <memory>
#include <string>

#include "panels/common/supporto/focus.h"
#include "records/records.h"

class ChildApp;
class Dichiarazione;
class QKeyEvent;
class QWidget;
namespace suite::ui {
class ContestoPannello;
class KelControlloBase;
class Log;
class PadrePannello;
class ucScroller;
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

// The help keys of the 760 panels, each True when it took the key (the event accepted): F1, on
// its release, asks the help of the focused control of `pannello` (sbAiutoF1); Ctrl+M, on its
// press, shows the help manager's page of the focused control.
bool TastoF1Aiuto760(QWidget* pannello, QKeyEvent* e, AiutoPannello* help);
bool TastoCtrlMAiuto760(QKeyEvent* e, AiutoPannello* help);

// Connects a control `c` of the 760 panel `pannello` (`contesto` is the same panel): its focus
// shows the text of the panel's help object `help` (as it stands at that moment) in the panel's
// scroller; its field exit runs `dopoCampo` (True refuses the exit), an error of it shown as a
// critical message under the quadro's title.
void CollegaFocusECampo760(QWidget* pannello, const suite::ui::ContestoPannello* contesto,
                           suite::ui::KelControlloBase* c, const std::unique_ptr<AiutoPannello>& help,
                           std::function<bool()> dopoCampo);

// The end of a "CHECKFIELDS" once the checks have run: kind 0 refreshes the scroller's
// information panel (when there is one) and answers True; kind 1 shows the log and gives its
// answer (True without a log); any other kind answers True.
bool EsitoControlli760(suite::ui::ucScroller* scroller, suite::ui::Log* log, int TipoAzione);

}  // namespace PANNELLI_NS
