#pragma once
#include <algorithm>
#include <chrono>
#include <thread>

namespace isam {

// How long a writer waits for another process's work on its archive (a batch being committed or
// settled, the journal's lock) before it gives up with RecordBloccato: the wait isam.h promises.
inline constexpr std::chrono::milliseconds kAttesaScrittore{5000};

// A bounded wait with back-off, the same for every writer that meets another process's work: turns
// of 1 ms at first, each twice the one before up to 8 ms (a commit lasts a few syncs: a waiter
// neither spins nor sleeps far past its end), until the deadline. One wait may span several
// meetings: a writer that meets a second batch after the first goes on with the time it has left.
class Attesa {
public:
    using Orologio = std::chrono::steady_clock;
    explicit Attesa(std::chrono::milliseconds limite = kAttesaScrittore) : fine_(Orologio::now() + limite) {}

    // Sleeps one turn; false, without sleeping, once the deadline has passed.
    bool Ancora() {
        const auto ora = Orologio::now();
        if (ora >= fine_) return false;
        std::this_thread::sleep_for(std::min<Orologio::duration>(passo_, fine_ - ora));
        passo_ = std::min(passo_ * 2, kPassoMassimo);
        return true;
    }
    bool Scaduta() const { return Orologio::now() >= fine_; }

private:
    static constexpr std::chrono::milliseconds kPassoMassimo{8};
    Orologio::time_point fine_;
    std::chrono::milliseconds passo_{1};
};

}  // namespace isam
