#pragma once
// The link between the frame and the suite's assistant, an outside component that shows itself
// inside the windows registered with it as containers. Every call creates the assistant manager
// "KelAssistant.AssistantManager" by class name, uses it by member name and lets it go before
// returning; when it cannot be created nothing is shown and no message reaches the user.
//
//   sbCommutaAssistente    the "Assistente" command: registers or unregisters the frame and sets
//                          the toolbar button "Assistente" pressed (1) or released (0)
//   fnOpzioniAssistente    the "Opzioniassistente" command: the assistant's options; True when shown
//   sbControllaAssistente  each tick of the module sweep: the frame registered again when the
//                          manager lost it, the button kept in step
//   sbChiudiAssistente     the frame's unload: "AssistenteVisible" of <application>\General written
//                          ("-1" shown, "0" hidden) when the manager reports Activated, then the
//                          frame unregistered
#include <memory>

class ClToolbar;
class Oggetto;
class frmMdiDravonWindows;

inline constexpr const char* kClasseAssistente = "KelAssistant.AssistantManager";

// The assistant is meant to be shown in the frame: False at start, set by fnAggiungiContenitore,
// cleared by fnRimuoviContenitore.
extern bool bAssistenteVisibile;

void sbCommutaAssistente(frmMdiDravonWindows& frame, ClToolbar* toolbar);
bool fnOpzioniAssistente();
void sbControllaAssistente(frmMdiDravonWindows& frame, ClToolbar* toolbar);
void sbChiudiAssistente(frmMdiDravonWindows& frame);
bool fnAggiungiContenitore(frmMdiDravonWindows& frame);
bool fnRimuoviContenitore(frmMdiDravonWindows& frame);
void sbRipristinaContenitore(frmMdiDravonWindows& frame);
bool fnAssistenteAttivato();

// The frame as the manager receives it: an object that answers "hWnd" (the frame's window id)
// and "Caption"; one object per frame, so that the manager can compare containers.
std::shared_ptr<Oggetto> ContenitoreAssistente(frmMdiDravonWindows& frame);
