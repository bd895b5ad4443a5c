#pragma once
// Key-ordered scans of the records of one declarant in an archive of the one handle space: the
// caller lays the start key in a buffer of the archive's record length, the scan reads from the
// first record at or after it and hands each record to `f` while the first `prefisso` bytes still
// equal those of the start key. `f` answers true to go on, false to stop. A handle that is not
// open scans nothing.
#include <algorithm>
#include <cstring>
#include <string>

#include "engines/sections/campi_quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace man03 {

// A blank buffer of the archive's record length (at least `minimo` bytes).
inline std::string BufferArchivio(int h, int minimo = 2048) {
    const int n = h >= 0 ? isam::LunghezzaRecord(h) : 0;
    return std::string(static_cast<size_t>(std::max(n, minimo)), ' ');
}

// The key of most quadro archives: kind, tax code (16), then, when given, the character at 17
// and the 2-byte number at 18.
inline void ChiaveRecord(std::string& b, char tipo, const char* codiceFiscale, char sezione = 0, int numero = -1) {
    namespace k = quadri::chiave;
    std::fill(b.begin(), b.end(), ' ');
    b[k::Tipo] = tipo;
    std::memcpy(b.data() + k::CodiceFiscale, codiceFiscale, 16);
    if (sezione) b[k::Sezione] = sezione;
    if (numero >= 0) stint(numero, b.data() + k::Modulo);
}

template <typename F>
void Scorri(int h, std::string& b, int prefisso, F f) {
    if (h < 0 || !isam::Aperto(h)) return;
    const std::string chiave = b.substr(0, static_cast<size_t>(prefisso));
    for (int rc = isamrg(h, b.data(), 0); rc == 0 && std::memcmp(b.data(), chiave.data(), chiave.size()) == 0;
         rc = isamrn(h, b.data(), 0))
        if (!f(b.data())) return;
}

// Every record of one kind and tax code (all sections), from the lowest key after them.
template <typename F>
void ScorriDichiarante(int h, char tipo, const char* codiceFiscale, F f) {
    std::string b = BufferArchivio(h);
    ChiaveRecord(b, tipo, codiceFiscale);
    b[quadri::chiave::Sezione] = '\0';
    stint(-32768, b.data() + quadri::chiave::Modulo);
    Scorri(h, b, quadri::chiave::LunghezzaDichiarante, f);
}

// Every record of one section of a declarant, from number 0.
template <typename F>
void ScorriSezione(int h, char tipo, const char* codiceFiscale, char sezione, F f) {
    std::string b = BufferArchivio(h);
    ChiaveRecord(b, tipo, codiceFiscale, sezione, 0);
    Scorri(h, b, 18, f);
}

}  // namespace man03
