#pragma once
// The edit state of a module window's record, which the window shows in its status pane and by
// which it chooses the toolbar's operations: no record in hand (the search), a new record being
// entered, a stored record being changed.
namespace stato_record {

inline constexpr int Selezione = -1;
inline constexpr int Inserimento = 0;
inline constexpr int Variazione = 1;

// The states as the status panes name them.
inline constexpr const char* TestoSelezione = "Selezione";
inline constexpr const char* TestoInserimento = "Inserimento";
inline constexpr const char* TestoVariazione = "Variazione";

// The name of a state; nullptr for a number that is no state.
inline constexpr const char* Testo(long stato) {
    return stato == Selezione     ? TestoSelezione
           : stato == Inserimento ? TestoInserimento
           : stato == Variazione  ? TestoVariazione
                                  : nullptr;
}

}  // namespace stato_record
