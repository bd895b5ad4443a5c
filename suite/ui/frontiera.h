#pragma once
#include <exception>
#include <string>
#include <type_traits>

#include "base/errore.h"
#include "services/messaggi.h"

namespace suite::ui {

// The boundary of an event handler: an error is shown with the place's title, never thrown into
// Qt. What `f` answers (false when it threw; a handler without an answer counts as true).
template <typename F>
bool Frontiera(const std::string& titolo, F&& f) {
    try {
        if constexpr (std::is_void_v<decltype(f())>) {
            f();
            return true;
        } else {
            return static_cast<bool>(f());
        }
    } catch (const Errore& e) {
        MostraMessaggio(e.Testo(), Pulsanti::OK, Icona::Critico, titolo);
    } catch (const std::exception& e) {
        MostraMessaggio(Errore(0, e.what()).Testo(), Pulsanti::OK, Icona::Critico, titolo);
    }
    return false;
}

}  // namespace suite::ui
