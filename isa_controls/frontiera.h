#pragma once
// The boundary of the box's user handlers: an error of the record layer or of the ISA library is
// shown with the handler's title, never thrown into Qt.
#include <exception>
#include <string>

#include "base/errore.h"
#include "services/messaggi.h"

namespace kelelecont23ctl {

template <typename F>
void Frontiera(const std::string& titolo, F&& f) {
    try {
        f();
    } catch (const Errore& e) {
        suite::MostraMessaggio(e.Testo(), suite::Pulsanti::OK, suite::Icona::Critico, titolo);
    } catch (const std::exception& e) {
        suite::MostraMessaggio(Errore(0, e.what()).Testo(), suite::Pulsanti::OK, suite::Icona::Critico, titolo);
    }
}

}  // namespace kelelecont23ctl
