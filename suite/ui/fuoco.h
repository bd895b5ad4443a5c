#pragma once
#include <cstdint>

// Leaving the focused control, as the user would: the edit in progress reaches its record
// before a save, a move or a command reads it.
namespace suite::ui {

// Sends the focused widget a focus-out event, so that it finishes its input as on leaving it.
// 0 when nothing was sent (no focus, or the focus in or on a combo box) and when the widget took
// the event; -1 when the widget cannot give the focus up (a line edit whose text does not
// validate), which the callers test for. The focus itself does not move.
std::int32_t InviaKillFocus();

}  // namespace suite::ui
