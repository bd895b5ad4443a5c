#pragma once
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "base/errore.h"
#include "services/messaggi.h"

// The one error boundary of the windows and panels: an event handler runs inside it, and a
// failure it throws is told to the user once, in one box, never thrown into Qt.
//
// Contract: Frontiera answers what the callable answers (a callable without an answer counts as
// true), false when it threw an error it caught. An Errore shows as "Errore: <n> - <description>",
// any other standard exception as "Errore: 0 - <what>" (see Avviso for the places that differ).
// Something that is not a standard exception is not the boundary's to judge: it goes on, and
// nothing is shown (except with Cattura::Tutto). The boundary changes no data of its own; what the
// callable wrote before failing stays as the callable left it.
namespace suite::ui {

// What a boundary catches. Eccezioni: every standard exception, shown. SoloErrori: the system's
// errors, shown; any other exception goes on to the boundary around (a handler nested inside
// another). Tutto: the system's errors shown, anything else passed over in silence (a place
// whose failures other than the system's own must not stop what comes after).
enum class Cattura { Eccezioni, SoloErrori, Tutto };

// The text every boundary shows for a failure.
inline std::string TestoErrore(const std::exception& e) {
    if (const auto* errore = dynamic_cast<const Errore*>(&e)) return errore->Testo();
    return Errore(0, e.what()).Testo();
}

// The text of the places that tell an exception other than an Errore without a number:
// "Errore: <what>".
inline std::string TestoErroreSenzaNumero(const std::exception& e) {
    if (const auto* errore = dynamic_cast<const Errore*>(&e)) return errore->Testo();
    return std::string("Errore: ") + e.what();
}

// How a boundary tells a failure: the box's title and icon, what it catches and the text it
// shows. The title is read when the failure is shown, as a handler may set its place's title
// itself before failing.
struct Avviso {
    const std::string& titolo;
    Icona icona = Icona::Critico;
    Cattura cattura = Cattura::Eccezioni;
    std::string (*testo)(const std::exception&) = TestoErrore;
};

template <typename F>
bool Frontiera(const Avviso& avviso, F&& f) {
    try {
        if constexpr (std::is_void_v<decltype(f())>) {
            f();
            return true;
        } else {
            return static_cast<bool>(f());
        }
    } catch (const std::exception& e) {
        const bool errore = dynamic_cast<const Errore*>(&e) != nullptr;
        if (!errore && avviso.cattura == Cattura::SoloErrori) throw;
        if (errore || avviso.cattura == Cattura::Eccezioni)
            MostraMessaggio(avviso.testo(e), Pulsanti::OK, avviso.icona, avviso.titolo);
    } catch (...) {
        if (avviso.cattura != Cattura::Tutto) throw;
    }
    return false;
}

// The common case: a critical box with the place's title, every standard exception caught.
template <typename F>
bool Frontiera(const std::string& titolo, F&& f) {
    return Frontiera(Avviso{titolo}, std::forward<F>(f));
}

// A handler nested inside a host's boundary: the system's errors are shown here, in a critical
// box with the place's title; any other exception goes on to the host.
template <typename F>
bool FrontieraErrori(const std::string& titolo, F&& f) {
    return Frontiera(Avviso{titolo, Icona::Critico, Cattura::SoloErrori}, std::forward<F>(f));
}

}  // namespace suite::ui
