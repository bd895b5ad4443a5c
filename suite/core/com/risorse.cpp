/*
 * Gives the texts of the one library held here, found by number in a constant table.
 */
#include "com/risorse.h"

#include <algorithm>
#include <cctype>

namespace {

struct Testo {
    int numero;
    const char* testo;
};
// The texts are ours: the suite's resource library is not part of this system.
const Testo kTesti[] = {
    {.numero = 4100, .testo = "Sono state apportate delle modifiche che non sono state salvate. Si desidera uscire comunque?"},
    {.numero = 4101, .testo = "Sono state apportate delle modifiche che andranno perse. Si desidera continuare?"},
};

bool Uguali(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many bytes of `b` as `a` has; unsigned
    // char keeps negative values from tolower, which does not accept them.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::string Risorse::Stringa(int numero) const {
    if (!Uguali(libreria_, LibreriaPredefinita)) return "";
    for (const auto& t : kTesti)
        if (t.numero == numero) return t.testo;
    return "";
}
