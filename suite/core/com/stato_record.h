#pragma once
// The edit state of a module window's record, which the window shows in its status pane and by
// which it chooses the toolbar's operations: no record in hand (the search), a new record being
// entered, a stored record being changed.
namespace stato_record {

inline constexpr int Selezione = -1;
inline constexpr int Inserimento = 0;
inline constexpr int Variazione = 1;

}  // namespace stato_record
