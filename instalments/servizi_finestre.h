#pragma once
// Small services the library's windows share: the question before unsaved changes are lost, the
// save and delete keys of the linked mode, and the debug switch.
#include <cstdint>
#include <string>

class IMainForm;
class QWidget;
class Risorse;

namespace kelrd4rat02lib {

// True at once when nothing changed (`bVariato` False). Otherwise asks text 4100 (`bScelta`
// True) or 4101 of the suite's resource library, Yes/No with No preselected, question icon, the
// title given; gives the window the focus afterwards. True for Yes.
bool fnConfermaUscita(bool bScelta, bool bVariato, const std::string& sTitolo, Risorse* oRisorse, QWidget* oFinestra);

// Shift+F12 runs "Save" and F2 "Delete" on the window, only in linked mode or with the debug
// switch on: "DOSCROLL" is written into LastQuadroExitState first, and the key is consumed.
void sbTastiSalvaCancella(std::int16_t& KeyCode, std::int16_t& Shift, IMainForm& oFinestra);

// KELDEBUG begins with "1".
bool fnDebugAttivo();

// Resets the suite's shared object that the windows reset when they close: the one floating
// information pop-up that the input controls show beside a control goes, so that no text of a
// closed window stays on the screen.
void sbAzzeraServizioCondiviso();

}  // namespace kelrd4rat02lib
