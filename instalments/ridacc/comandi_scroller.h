#pragma once
// The key commands of the scroller of the redetermination window, which shows the tax tabs'
// frames as sections one below the other: Ctrl+F finds a field by its caption, F6 and F7 move to
// the next and the previous section, Page Down and Page Up scroll the body by one page.
#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace suite::ui {
class ucScroller;
}

namespace ridacc {

inline constexpr std::int16_t TastoF = 70;
inline constexpr std::int16_t TastoF6 = 117;
inline constexpr std::int16_t TastoF7 = 118;
inline constexpr std::int16_t TastoPaginaGiu = 34;
inline constexpr std::int16_t TastoPaginaSu = 33;

// The title and the question of the search (Ctrl+F).
inline constexpr const char* TitoloTrova = "Trova";
inline constexpr const char* DomandaTrova = "Testo da cercare:";

// Runs the command of the key (the Shift state as the window gets it: Ctrl+F only with Ctrl
// alone) over the sections given, in their order (hidden ones are passed over). True when the key
// is one of the scroller's.
bool ComandoScroller(suite::ui::ucScroller& scroller, std::int16_t KeyCode, std::int16_t Shift,
                     const std::vector<QWidget*>& sezioni);

// The parts of the commands, for the window and its tests.
// The section that holds the focus, else the one the view shows at its top (the first when none
// stands there); -1 without sections.
int SezioneCorrente(suite::ui::ucScroller& scroller, const std::vector<QWidget*>& sezioni);
// Brings the section into view and gives the focus to its first control that takes it.
void MostraSezione(suite::ui::ucScroller& scroller, QWidget* sezione);
// The first field, in the sections' order, whose caption (or the caption written beside it)
// holds the text, without regard to case: brought into view and given the focus. False when
// none does.
bool TrovaCampo(suite::ui::ucScroller& scroller, const std::vector<QWidget*>& sezioni, const QString& testo);

}  // namespace ridacc
