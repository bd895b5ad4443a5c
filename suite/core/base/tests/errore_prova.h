#pragma once
// What a call throws, for the tests that check a failure's number or text.
#include <functional>
#include <string>

#include "base/errore.h"

// The number of the Errore the call throws; 0 when it throws none.
inline int NumeroErrore(const std::function<void()>& f) {
    try {
        f();
    } catch (const Errore& e) {
        return e.Numero();
    }
    return 0;
}
