#pragma once
#include <map>
#include <string>
#include <vector>

// KelSrvRed02W32's reader of a declarant's supplementary-pension data of the previous year
// (the contributions the previous return carried), declared here for the libraries that carry
// them into this year's rows: the expenses engine when a prospect of those rows is chosen, the
// adaptation of the previous year's archives.
//
// The previous year's pension archive belongs to the suite and is not part of this system: the
// answers come from settable state. With nothing set every declarant is "not found".
//
// WFnLeggiOldPrevComplementare_QOV (output, tax code, folder, flag):
//   found      1; the output receives LunghezzaPrevComplementareAP bytes: the data set for the
//              tax code, cut or filled with zero bytes to that length (zero bytes read as zero
//              amounts). The callers read 7-byte amounts at fixed offsets below that length.
//   not found  0; the output is left untouched.
// The tax code is read up to 16 characters or a NUL, trailing blanks dropped (the engines pass
// the 16 bytes of a record). A null output or tax code answers 0. Every call is recorded.
namespace suite {

inline constexpr int LunghezzaPrevComplementareAP = 64;

struct StatoPrevComplementareAP {
    // The output of a declarant by tax code (trailing blanks dropped).
    std::map<std::string, std::string> dati;
    struct Chiamata {
        std::string codiceFiscale;
        std::string cartella;
        int flag;
    };
    std::vector<Chiamata> chiamate;
};

StatoPrevComplementareAP& StatoPrevComplementare();
void AzzeraPrevComplementare();

}  // namespace suite

int WFnLeggiOldPrevComplementare_QOV(char* uscita, const char* codiceFiscale, const char* cartella, int flag);
