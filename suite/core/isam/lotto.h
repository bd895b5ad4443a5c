#pragma once
// Batches as scopes: the constructor begins the batch and the destructor drops it unless it was
// committed, so that no way out of a unit of work (an early return, an exception) leaves it open
// or stores half of it.
//
//   isam::Lotto lotto(h);                 // InizioLotto(h)
//   ... writes through h ...
//   if (lotto.Conferma() != 0) ...        // ConfermaLotto(h): the batch ends either way
//
// Aperto() tells whether the begin succeeded: a caller that goes on without a batch (each write
// then a transaction of its own) asks it before committing. Conferma and Annulla answer as
// ConfermaLotto and AnnullaLotto do, and LottoErrato once the guard holds no batch (never begun,
// or ended already). The destructor's drop leaves get_iserrno() as the unit of work left it.
//
//   ok = lotto.Concludi(ok);              // committed when all went well, dropped otherwise
#include "isam/isam.h"

namespace isam {

// The batch of one archive (InizioLotto), through the handle `h`.
class Lotto {
public:
    explicit Lotto(int h);
    ~Lotto();
    Lotto(const Lotto&) = delete;
    Lotto& operator=(const Lotto&) = delete;
    // Moved, the batch goes with the guard: the one moved from holds none.
    Lotto(Lotto&& o) noexcept : h_(o.h_), aperto_(o.aperto_) { o.aperto_ = false; }

    bool Aperto() const { return aperto_; }
    int Conferma();
    int Annulla();
    // Commits when `conferma`, drops the batch otherwise: true only when it was committed.
    bool Concludi(bool conferma) { return conferma ? Conferma() == 0 : (Annulla(), false); }

private:
    int h_;
    bool aperto_;
};

// The common batch over every archive the process writes (InizioLottoComune).
class LottoComune {
public:
    LottoComune();
    ~LottoComune();
    LottoComune(const LottoComune&) = delete;
    LottoComune& operator=(const LottoComune&) = delete;

    bool Aperto() const { return aperto_; }
    int Conferma();
    int Annulla();
    // Commits when `conferma`, drops the batch otherwise: true only when it was committed.
    bool Concludi(bool conferma) { return conferma ? Conferma() == 0 : (Annulla(), false); }

private:
    bool aperto_;
};

}  // namespace isam
