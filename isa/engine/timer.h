#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "base/evento.h"

// A CTimer lives in a std::shared_ptr (its slot holds a reference to it while it runs).
//
// Window-less timers of the ISA library (CTimer with its module MTimer): every tick raises
// ThatTime on the timer's object. The system timer under each one is a Qt timer of the
// application's event loop, so ticks arrive while the UI thread processes events.
//
// A timer runs while its Interval is positive. The module keeps the running timers in a table of
// 100 slots, each holding the timer alive until it stops; the highest slot ever filled is kept
// and every search runs up to it.
//
// Errors (Errore, numbers of the object-error base 0x80040000 plus the library's own number):
//   13651 "No more than 10 timers allowed per class": no free slot (the text is the system's;
//         the table has 100 slots); the timer stays stopped;
//   13652 "Can't create system timer": no system timer could be made (no Qt application);
//         the timer stays stopped.
class CTimer : public std::enable_shared_from_this<CTimer> {
public:
    ~CTimer();
    long Interval() const { return interval_; }
    void Interval(long iIntervalA);
    void PulseTimer() { ThatTime(); }
    void DestroyTimer() { Interval(0); }
    long IdTimer() const { return idTimer_; }
    void IdTimer(long v) { idTimer_ = v; }

    Evento<> ThatTime;

private:
    long interval_ = 0;
    long idTimer_ = 0;
};

namespace MTimer {

inline constexpr int NumeroSlot = 100;
inline constexpr long BaseErroriOggetto = -2147221504L;  // 0x80040000 as a signed 32-bit number
inline constexpr int ErroreTroppiTimer = 13651;
inline constexpr int ErroreTimerSistema = 13652;

bool fnAggiungiTimer(CTimer& timer);
bool fnRimuoviTimer(CTimer& timer);
// The callback of the system timers: the tick of the timer with that identifier.
void sbTimerProc(long idEvento);
// The highest slot ever filled (0 at start) and the number of running timers, for tests.
int SlotMassimo();
int TimerAttivi();

}  // namespace MTimer
