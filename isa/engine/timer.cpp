#include "isa/engine/timer.h"

#include <QCoreApplication>
#include <QTimer>

#include <map>

#include "base/errore.h"

namespace {

constexpr const char* TestoTroppiTimer = "No more than 10 timers allowed per class";
constexpr const char* TestoTimerSistema = "Can't create system timer";

std::array<std::shared_ptr<CTimer>, MTimer::NumeroSlot> g_slot;
int g_slotMassimo = 0;

// The system timers: one Qt timer per identifier, 0 being none.
std::map<long, std::unique_ptr<QTimer>> g_sistema;
long g_prossimoId = 0;

long SetTimer(long intervallo) {
    if (!QCoreApplication::instance()) return 0;
    auto t = std::make_unique<QTimer>();
    const long id = ++g_prossimoId;
    t->setInterval(static_cast<int>(intervallo));
    QObject::connect(t.get(), &QTimer::timeout, [id] { MTimer::sbTimerProc(id); });
    t->start();
    if (!t->isActive()) return 0;
    g_sistema.emplace(id, std::move(t));
    return id;
}

void KillTimer(long id) {
    auto it = g_sistema.find(id);
    if (it == g_sistema.end()) return;
    it->second->stop();
    // The timer may be the one whose tick is running: it goes once control is back in the loop.
    it->second.release()->deleteLater();
    g_sistema.erase(it);
}

[[noreturn]] void Solleva(int numero, const char* testo) {
    throw Errore(static_cast<int>(MTimer::BaseErroriOggetto + numero), testo);
}

}  // namespace

CTimer::~CTimer() {
    try {
        DestroyTimer();
    } catch (...) {
        // stopping never raises; an object at its end must not throw in any case
    }
}

void CTimer::Interval(long v) {
    // A timer whose last reference is its slot must outlive this call.
    auto vivo = weak_from_this().lock();
    if (v <= 0) {
        if (interval_ > 0) {
            interval_ = 0;
            MTimer::fnRimuoviTimer(*this);
        }
        return;
    }
    if (v == interval_) return;
    if (interval_ != 0) MTimer::fnRimuoviTimer(*this);
    interval_ = v;
    if (!MTimer::fnAggiungiTimer(*this)) Solleva(MTimer::ErroreTimerSistema, TestoTimerSistema);
}

namespace MTimer {

bool fnAggiungiTimer(CTimer& timer) {
    const long id = SetTimer(timer.Interval());
    if (id == 0) {
        timer.IdTimer(0);
        timer.Interval(0);
        return false;
    }
    timer.IdTimer(id);
    for (int i = 0; i < NumeroSlot; ++i) {
        if (g_slot[static_cast<size_t>(i)]) continue;
        g_slot[static_cast<size_t>(i)] = timer.shared_from_this();
        g_slotMassimo = std::max(g_slotMassimo, i + 1);
        return true;
    }
    // No slot: the system timer just made goes too, and the timer ends stopped, so that nothing
    // ticks for an unlisted timer and a later start is not taken for the current value.
    KillTimer(id);
    timer.IdTimer(0);
    timer.Interval(0);
    Solleva(ErroreTroppiTimer, TestoTroppiTimer);
}

bool fnRimuoviTimer(CTimer& timer) {
    for (int i = 0; i < g_slotMassimo; ++i) {
        auto& s = g_slot[static_cast<size_t>(i)];
        if (!s || s->IdTimer() != timer.IdTimer()) continue;
        KillTimer(timer.IdTimer());
        auto liberato = std::move(s);
        return true;
    }
    return false;
}

void sbTimerProc(long idEvento) {
    for (int i = 0; i < g_slotMassimo; ++i) {
        auto s = g_slot[static_cast<size_t>(i)];
        if (!s || s->IdTimer() != idEvento) continue;
        s->PulseTimer();
        return;
    }
}

int SlotMassimo() { return g_slotMassimo; }

int TimerAttivi() {
    int n = 0;
    for (const auto& s : g_slot) n += s ? 1 : 0;
    return n;
}

}  // namespace MTimer
