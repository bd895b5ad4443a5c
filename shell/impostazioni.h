#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "com/oggetto.h"
#include "ret/oggetto_dichiarazione.h"

class IAppContainer;
class Dichiarazione;
class QAbstractButton;
class QIcon;

// The shell's shared helpers over its surroundings: the active application and the registry root
// that address the settings tree, the stored frame handle, the debug and internal-mode switches,
// the return object held by a container, copy mode, and a few window helpers. They keep no state
// of their own: each call reads its sources again.
//
// Settings addresses: application = the registry root; section path = active application +
// suffix + "\" + section ("740\General", "740_rid\General"). `Utilita` and the direct per-user
// store (settings/impostazioni.h) are one store, so a value written on one path is read on the
// other.

// The three helpers that the panel helper family (panels/common/redditi.h) also offers under the
// same names: the control libraries linked into the program carry their own copies in the
// global namespace, so the shell's live in namespace qov and are reached unqualified through the
// declarations below. A file that includes both headers names the one it means.
namespace qov {
std::string fnApplicazioneAttiva();
bool fnSoggettoTipoE(::Dichiarazione* d);
std::int16_t fnAnnoStudio(::Dichiarazione* d);
}  // namespace qov
using qov::fnAnnoStudio;
using qov::fnApplicazioneAttiva;
using qov::fnSoggettoTipoE;
std::string fnRadiceRegistro();
std::string fnTroncaAlNull(std::string_view testo);
// The stored window id of the main frame ("hwnd" of <app>\General, then <app>_rid\General for
// "740"); 0 when none or not a number.
std::int32_t fnHwndPrincipale();
std::string fnLeggiImpostazione(std::string_view sezione, std::string_view chiave,
                                std::string_view predefinito, std::string_view suffisso = "");
void sbSalvaImpostazione(std::string_view sezione, std::string_view chiave, std::string_view valore,
                         std::string_view suffisso = "");
// Every error is ignored.
void sbCancellaImpostazione(std::string_view sezione, std::string_view chiave,
                            std::string_view suffisso = "");
// KELDEBUG begins with "1" (a value of 8 characters or more counts as unset).
bool fnDebugAttivo();
// KEL begins with "KEL" (a value of 255 characters or more counts as unset).
bool fnModalitaInterna();
// The icon number of the active application (503, 505, 507, 509).
int fnNumeroIconaApplicazione();
// The icon itself, from the resource object.
QIcon fnIconaApplicazione();
// The return object as it travels in a Variante: ret/oggetto_dichiarazione.h.

// The return object a container hands out for "GET_DICHIARAZIONE"; nullptr when it places none.
::Dichiarazione* fnDichiarazioneDaContenitore(IAppContainer& contenitore);
bool fnQuadroAttivo730(::Dichiarazione* d);
// fnSoggettoTipoE and fnAnnoStudio: above, in namespace qov.
// The frame's m_Modules holds a module that reports IsActive True.
bool fnEsistonoModuliAttivi();
std::int16_t fnStatoCopia();
bool fnInCopia();
// Enables a button; a flat (graphical) button also gets the tooltip-base background when
// enabled and the button-face background when disabled.
void sbAbilitaPulsante(QAbstractButton* pulsante, bool abilita);
// Makes the focused input widget finish its input as if it had lost the focus (a focus-out event
// sent to it). 0 when nothing was sent (no focus, or the focus inside a combo box) and when the
// widget took the event; -1 when it cannot give the focus up (an input that does not validate),
// which the callers test for.
std::int32_t sbInviaKillFocus();
void sbInviaAltF4();
