#pragma once
#include <chrono>
#include <optional>

// "Today" and "now" for the whole system. Tests fix the clock; nothing else reads the system time.
namespace suite {

struct DataOra {
    int anno, mese, giorno, ora, minuto, secondo;
};

DataOra Adesso();
// Fixes the clock at the given local time; std::nullopt goes back to the system clock.
void FissaOrologio(std::optional<DataOra> istante);

}  // namespace suite
