#pragma once
// An archive of the suite opened by name for the length of a scope and closed on every way out,
// as the computation libraries open theirs (RED_isamoo: last year's and the simulations' names
// are redirected, and the open is counted). Aperto() is false when the open failed; nothing is
// closed then.
#include "isam/isam.h"

namespace archivi {

class Archivio {
public:
    Archivio(const char* nome, const char* modo) : h_(RED_isamoo(nome, modo, "m")) {}
    ~Archivio() {
        if (h_ >= 0) isamcl(h_);
    }
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;
    bool Aperto() const { return h_ >= 0; }
    int Handle() const { return h_; }
    // The archive's record length (0 when not open).
    int Lunghezza() const { return h_ >= 0 ? isam::LunghezzaRecord(h_) : 0; }

private:
    int h_;
};

}  // namespace archivi
