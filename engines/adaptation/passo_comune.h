#pragma once
// Inside the adaptation library: what the step routines of the land, buildings, IVS and VE
// quadri share besides the routines of adeg_interno.h: an archive handle closed on every way
// out, a batch of writes committed once, and the adaptation report of a step.
#include <optional>
#include <string>

#include "engines/adaptation/adeg_interno.h"
#include "engines/common/archivio.h"
#include "isam/lotto.h"
#include "services/kelmessaggi.h"

namespace adeg {

// An archive opened for the length of a scope (RED_isamoo: last year's and the simulations'
// names are redirected). Aperto() is false when the open failed.
using archivi::Archivio;

// The archives of the land or buildings step, opened in this order: last year's quadro twice (the
// walk and the lookups), this year's quadro for update, last year's notes and this year's notes
// for update. Pronti() when all are open and both quadro archives hold records of `lunghezza`
// bytes; the step does nothing otherwise.
struct ArchiviImmobili {
    Archivio giro, ricerche, corrente, notePrecedenti, noteCorrenti;
    ArchiviImmobili(const std::string& precedente, const char* nomeCorrente, const char* notePrecedente,
                    const char* noteCorrente)
        : giro(precedente.c_str(), "r"),
          ricerche(precedente.c_str(), "r"),
          corrente(nomeCorrente, "u"),
          notePrecedenti(notePrecedente, "r"),
          noteCorrenti(noteCorrente, "u") {}
    bool Pronti(int lunghezza) const {
        return giro.Aperto() && ricerche.Aperto() && corrente.Aperto() && notePrecedenti.Aperto() &&
               noteCorrenti.Aperto() && giro.Lunghezza() == lunghezza && corrente.Lunghezza() == lunghezza;
    }
};

// The writes of every handle of the archive, from here to the end of the scope, in one batch:
// a whole office goes to disk once. What was written stays when the scope ends early (the batch
// is committed on every way out); a commit that fails is shown with `testo` (errdisp 2).
// Without a batch (it could not start) every write is committed on its own, as usual.
class Lotto {
public:
    Lotto(int handle, const char* testo);
    ~Lotto();
    Lotto(const Lotto&) = delete;
    Lotto& operator=(const Lotto&) = delete;

private:
    std::optional<isam::Lotto> lotto_;  // none for a handle that is not open
    std::string testo_;
};

// Adds the record, and rewrites it when its key exists: false when both fail.
bool AggiungiORiscrivi(int handle, const char* record);

// The adaptation report of one step in the message file, through the form engine: the form is
// opened before the loop (Apri; "Errore in FORM %d" and false when it does not open), every
// declarant reported gets a heading (section 0: company code, tax code, surname and name), every
// line its own section (1 unless said), and the form is closed at the end when a declarant was
// reported.
class ReportPasso {
public:
    explicit ReportPasso(int modulo) : modulo_(modulo) {}
    ~ReportPasso();
    ReportPasso(const ReportPasso&) = delete;
    ReportPasso& operator=(const ReportPasso&) = delete;
    bool Apri();
    void Intestazione(const char* codiceFiscale);
    void Riga(const std::string& testo, int sezione = 1);

private:
    int modulo_;
    bool aperto_ = false;
    bool riportato_ = false;
    char riga_[LarghezzaRigaEform + 1] = {};
};

// The first `n` characters of a fixed-width text, trailing blanks dropped.
std::string Testo(const char* campo, int n);
// An amount field as display text ("1.234,50"); "" for zero.
std::string TestoImporto(const char* record, int offset, int lunghezza);

}  // namespace adeg
