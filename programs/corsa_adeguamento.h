#pragma once
// The year adaptation of the 740 archives as the suite's adaptation module drives it through the
// exports of KelRd4AdegW32, shared by the two stand-ins of that module: the command-line program
// `adeguamento` and the plug-in "KelRd4AdegLib.cRd4adeg" that the menu and the first activation
// start. Here: what the data root asks for (nothing to adapt, already adapted, to adapt), the run
// in the order the library requires, and what the run carried and what it did not.
//
// The run works on the data root the resolver names (suite::RadiceDati) and needs PATHARC set to
// it, as the library reads its folders from there. A failed step ends the run: no further step,
// no markers, so that the adaptation can be made again.
#include <functional>
#include <string>
#include <vector>

#include "engines/adaptation/kelrd4adeg.h"

namespace adeguamento {

// What the archives of the data root ask of the adaptation.
enum class StatoArchivi {
    NienteDaAdeguare,  // last year's anagraphic archive holds no declarant: nothing to carry
    GiaAdeguati,       // the marker of this year's adaptation is there
    DaAdeguare,
};
StatoArchivi Stato();

// The declarants of this year's anagraphic archive (the run replaces them with last year's).
int DichiarantiCorrenti();

// One step of the run: its number for WfnAdeguaQuadriRd4 and what it carries.
struct Passo {
    int numero;
    const char* descrizione;
};
// The steps in the order of the run: 0 to 23 (the second layout set is switched on before 18,
// not a step of its own), then 99.
const std::vector<Passo>& Passi();

// The windows of the library and the progress of the run, all optional.
struct Osservatore {
    FinestraTesto* fasi = nullptr;
    FinestraTesto* dichiarante = nullptr;
    FinestraTesto* elenco = nullptr;
    // Before each step: its place (from 0) among `totale`.
    std::function<void(int indice, int totale, const Passo& passo)> passo;
};

enum class Esito {
    NienteDaAdeguare,
    GiaAdeguati,
    NonAvviato,  // a check of the library refused (its message was shown) or the set-up failed
    Interrotto,  // a step failed: `passoFallito`
    Eseguito,
};

struct Risultato {
    Esito esito = Esito::NonAvviato;
    const Passo* passoFallito = nullptr;
};

// The run, whole-archive (empty `codiceFiscale`) or of one declarant (the one-declarant mode:
// ADEDICH names it for the run and is cleared on every way out). The library shows its own
// messages, the final one included.
Risultato Adegua(const std::string& codiceFiscale, Osservatore& osservatore);

// ---- what the run carried ---------------------------------------------------------------------
// One declarant of last year's anagraphic archive and what became of it.
struct DichiaranteAdeguato {
    int codice = 0;
    std::string codiceFiscale;
    std::string denominazione;  // UTF-8
    bool escluso = false;       // marked in last year's record as not to be carried ("6")
    bool presente = false;      // in this year's anagraphic archive after the run
    // The quadri compiled once the declarant is opened in the new year, by group ("FD", "RA"),
    // when the run had a return object to open it on.
    std::vector<std::string> quadri;
};

// Every declarant of last year, in tax-code order, with its outcome; the quadri are read through
// the open return object (none without one).
std::vector<DichiaranteAdeguato> Dichiaranti();

// The text of the library's message file of the run ("rd4ade23.txt", or "ADEDICH.TXT" for one
// declarant), its bytes as the library wrote them; empty when there is none.
std::string MessaggiDellaCorsa(bool unDichiarante);

}  // namespace adeguamento
