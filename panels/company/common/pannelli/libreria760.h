#pragma once
// The computation library a 760 main panel or sub-panel calls, as data: which library's entry
// points, as which caller (the meaning of its answers), and the arguments that are fixed for
// the panel. The bases run their library hooks from it; a panel overrides a hook only where its
// body does more than the library call.
#include <cstdint>
#include <optional>
#include <string>

#include "panels/company/common/chiamate760.h"

class Dichiarazione;

namespace PANNELLI_NS {

// The entry points of one library in the one shape the bases call them; an argument a library
// does not take is dropped by its adapter.
struct EntrateLibreria760 {
    void (*SettaAmbiente)();
    // The open hook on the record, rewritten. The rows' library also takes the company's code,
    // read from the return `d`.
    void (*Apertura)(std::string& buffer, int32_t stato, ::Dichiarazione* d);
    bool (*Abilitato)(chiamate760::Chiamante c, std::string& buffer, int32_t campo, int32_t caso, int32_t stato);
    bool (*DopoCampo)(chiamate760::Chiamante c, std::string& buffer, int32_t campo, int32_t caso);
    void (*Controlli)(const std::string& buffer, int32_t modo);
    void (*AggiornaFlag)(const std::string& buffer, std::string& vecchio, const std::string& quadro);
};

// KelRd6Man03W32, KelRd6Mul02W32, KelRd6Mul03W32, and KelRd6Mul03W32 through its quadro RV rules
// (which know their caller themselves).
extern const EntrateLibreria760 EntrateMan03;
extern const EntrateLibreria760 EntrateMul02;
extern const EntrateLibreria760 EntrateMul03;
extern const EntrateLibreria760 EntrateMul03RV;

struct Libreria760 {
    const EntrateLibreria760* entrate = nullptr;
    chiamate760::Chiamante chiamante{};
    // The second argument of the checks. None: the section being checked, which only a main
    // panel has (its checks run once per section); a sub-panel always gives one.
    std::optional<int32_t> modoControlli;
    // The open hook gets the record left-aligned in a text of 4096 characters, and the record
    // takes back the first buffer-length characters.
    bool aperturaSuTesto = false;
};

// The open hook of `l` on `buffer` (in the text of 4096 characters when the description asks).
void AperturaDi(const Libreria760& l, std::string& buffer, int32_t stato, ::Dichiarazione* d);

}  // namespace PANNELLI_NS
