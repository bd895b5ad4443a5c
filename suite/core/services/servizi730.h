#pragma once
#include <string>
#include <vector>

// Declared functions of the suite's service libraries that the 730 post-import class calls:
// KelSrvRed02W32's municipality look-up WsbLeggiComuneEX and register notice WfnRedSyncNewUnica,
// and KELSRVRD301W32's frontispiece completion WsbInitFD_730. What the libraries do inside belongs
// to them; these stand-ins answer from settable state and record every call.
//
//   WsbLeggiComuneEX(l1, l2, nome, provincia, b5, b6)
//       looks the municipality up by name (trailing blanks dropped, letter case ignored) and
//       province in StatoServizi730().comuni. The two call shapes of the import tell where the
//       answer goes: a buffer of 4 characters receives the municipality code, one of 5 the
//       postal code, whichever of b5 and b6 it is ("0" in the other). A name not in the table
//       leaves blanks in the answer buffer. The texts keep their lengths: the 8-bit buffers of
//       fixed size that the library rewrites in place.
//   WfnRedSyncNewUnica(a, b, c, d)    recorded; answers 0.
//   WsbInitFD_730(buffer, flag)       recorded (the flag); the buffer comes back unchanged.
namespace suite {

struct Comune730 {
    std::string nome;       // upper case
    std::string provincia;  // two letters
    std::string codice;     // four characters
    std::string cap;        // five digits
};

struct StatoServizi730 {
    std::vector<Comune730> comuni = {
        {"ROMA", "RM", "H501", "00100"},
        {"MILANO", "MI", "F205", "20100"},
        {"TORINO", "TO", "L219", "10100"},
        {"NAPOLI", "NA", "F839", "80100"},
        {"BOLOGNA", "BO", "A944", "40100"},
    };
    // Every call of WsbLeggiComuneEX: the name and province as handed.
    std::vector<std::pair<std::string, std::string>> ricercheComuni;
    // Every call of WfnRedSyncNewUnica, its four integers.
    std::vector<std::vector<int>> sincronizzazioniUnica;
    // Every call of WsbInitFD_730: the flag.
    std::vector<int> inizializzazioniFD;
};

StatoServizi730& Servizi730();
void AzzeraServizi730();

}  // namespace suite

void WsbLeggiComuneEX(int lunghezza1, int lunghezza2, const std::string& nome, const std::string& provincia,
                      std::string& buffer5, std::string& buffer6);
int WfnRedSyncNewUnica(int a, int b, int c, int d);
void WsbInitFD_730(std::string& record, int flag);
