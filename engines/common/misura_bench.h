#pragma once
// What the engines' benchmarks share: the declarants' tax codes, the best time of a few runs
// (each after its preparation), the archives counted and emptied between runs, and the closing
// lines that set a measured run beside the bare one and its target. A benchmark is not a test:
// a slow run is printed, not failed; only a wrong outcome fails it.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/messaggi.h"

namespace misura {

// A fresh data root "/tmp/<nome>_XXXXXX" made the suite's root, with the scripted messages
// installed; none when it cannot be made.
inline std::optional<std::filesystem::path> RadiceTemporanea(const char* nome) {
    std::string modello = std::string("/tmp/") + nome + "_XXXXXX";
    if (!mkdtemp(modello.data())) return std::nullopt;
    const std::filesystem::path radice = modello;
    suite::ImpostaRadiceDati(radice);
    suite::InstallaCopioneMessaggi();
    return radice;
}

// Tax code i of a bench's declarants: the 12-character stem and four digits.
inline std::string CodiceFiscale(const char* radice, int i) {
    char cf[17];
    std::snprintf(cf, sizeof cf, "%.12s%04d", radice, i);
    return cf;
}

// The archives a bench fills, each put in a batch of its own; false, with the reason in `errore`,
// when one of them did not open or `altriAperti` says another archive the bench needs did not.
inline bool InizioLotti(std::initializer_list<int> archivi, bool altriAperti, std::string& errore) {
    for (int h : archivi)
        if (h < 0) altriAperti = false;
    if (!altriAperti) {
        errore = "archivi non creati";
        return false;
    }
    for (int h : archivi) isam::InizioLotto(h);
    return true;
}

// Declarant i's record of a bench's anagraphic archive: 2048 blanks, kind "A", the tax code and
// the number i + 1 of its key.
inline std::string RecordDichiarante(const std::string& cf, int i) {
    constexpr int OffCodiceFiscale = 1, OffNumero = 17;
    std::string a(2048, ' ');
    a[0] = 'A';
    std::memcpy(a.data() + OffCodiceFiscale, cf.data(), 16);
    stint(i + 1, a.data() + OffNumero);
    return a;
}

// A write of the bench's data failed: the archive layer's reason in `errore`; false.
inline bool ScritturaFallita(std::string& errore) {
    errore = std::string("scrittura: ") + isam::DescrizioneErrore(get_iserrno());
    return false;
}

// The shortest of `ripetizioni` runs of `f`, in seconds, each run after `prepara`; -1 as soon as
// a preparation fails.
template <typename Prepara, typename Funzione>
double Migliore(int ripetizioni, Prepara&& prepara, Funzione&& f) {
    using Orologio = std::chrono::steady_clock;
    double migliore = 1e9;
    for (int i = 0; i < ripetizioni; ++i) {
        if (!prepara()) return -1;
        const auto t0 = Orologio::now();
        f();
        migliore = std::min(migliore, std::chrono::duration<double>(Orologio::now() - t0).count());
    }
    return migliore;
}

// The records of archive `nome`; -1 when it does not open.
inline int Contati(const char* nome) {
    const int h = isamoo(nome, "r", "m");
    if (h < 0) return -1;
    int n = 0;
    std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    for (int rc = isamrf(h, r.data(), 0); rc == 0; rc = isamrn(h, r.data(), 0)) ++n;
    isamcl(h);
    return n;
}

// Archive `nome` emptied for the next run: rebuilt on its own definition. False when it does not
// open or cannot be rebuilt.
inline bool Svuota(const char* nome) {
    const int h = isamoo(nome, "r", "m");
    if (h < 0) return false;
    DefinizioneArchivio def = *isam::Definizione(h);
    isamcl(h);
    return isam::Elimina(nome) == 0 && ais_build(nome, def) == 0;
}

// The closing lines: the bare run and the measured one (labels of 17 characters) with its ratio
// and target, the outcome, and whether the measured run stayed within the target (else
// `fuoriObiettivo`).
inline void Riepilogo(const char* base, double tempoBase, const char* misurato, double tempo, double rapporto,
                      double massimo, const char* esito, const char* fuoriObiettivo) {
    std::printf("  %-17s%8.1f ms\n", base, tempoBase * 1000);
    std::printf("  %-17s%8.1f ms   (%.2f volte, obiettivo %.1f)\n", misurato, tempo * 1000, rapporto, massimo);
    std::printf("  esito: %s\n", esito);
    std::printf("%s\n", rapporto <= massimo ? "tutti entro l'obiettivo" : fuoriObiettivo);
}

}  // namespace misura
