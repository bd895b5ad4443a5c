#pragma once
#include <string>

// Showing a file that the library wrote (a printed sheet, the calculation's result page) with the
// user's own program for it: "xdg-open" gets the file's absolute path as its one argument and is
// started through the process runner (services/processi.h, never a shell), then followed on the
// UI thread until it ends.
//
// When the opener cannot be started, or ends with an error (no program for that kind of file),
// the user is told where the file was written, so that nothing printed is lost from sight:
// "<cosa> è stata salvata nel file:" + CR LF + path + CR LF + "Non è stato possibile aprirla con
// <programma>." (information, title `titolo`).
//
// The answer is False when the file is missing (nothing started, nothing shown) and True
// otherwise: the file was handed to the opener or its path shown.
namespace isa {

struct FileDaMostrare {
    std::string percorso;
    std::string cosa;       // "La stampa della scheda ISA"
    std::string programma;  // "il visualizzatore PDF"
    std::string titolo;     // title of the box with the path
};

bool MostraFile(const FileDaMostrare& f);

// The same through the suite's opener (services/apertura.h) rather than a started program, for
// the pages the system hands to the "open" verb: a refusal shows the path as above.
bool MostraDocumento(const FileDaMostrare& f);

// The openers still followed (tests wait for none to be left).
int ApertureInCorso();

}  // namespace isa
