/*
 * Gives four sets of library entry points one common shape, so that a panel can call its library
 * through a table of function pointers. Entries whose signature already fits are bound directly;
 * the others go through captureless lambdas that drop or add an argument. The tables are
 * constant-initialized, so they are ready before any dynamic initialization runs. AperturaDi adds
 * the one variation that depends on the panel, not on the library.
 */
#include "libreria760.h"

#include "ret/dichiarazione.h"

namespace PANNELLI_NS {

namespace c760 = chiamate760;

constinit const EntrateLibreria760 EntrateMan03{
    .SettaAmbiente = &c760::man03::SettaAmbiente,
    .Apertura = [](std::string& b, int32_t stato, ::Dichiarazione*) { c760::man03::Apertura(b, stato); },
    .Abilitato = &c760::man03::Abilitato,
    .DopoCampo = &c760::man03::DopoCampo,
    .Controlli = &c760::man03::Controlli,
    .AggiornaFlag = &c760::man03::AggiornaFlag,
};

constinit const EntrateLibreria760 EntrateMul02{
    .SettaAmbiente = &c760::mul02::SettaAmbiente,
    .Apertura =
        [](std::string& b, int32_t stato, ::Dichiarazione* d) {
            // The only table that reads the return: `d` must not be null here, while the other
            // Apertura adapters ignore it.
            c760::mul02::Apertura(b, static_cast<int32_t>(d->Dichiarante().CodiceAzienda()), stato);
        },
    .Abilitato = [](c760::Chiamante c, std::string& b, int32_t campo, int32_t caso,
                    int32_t) { return c760::mul02::Abilitato(c, b, campo, caso); },
    .DopoCampo = &c760::mul02::DopoCampo,
    .Controlli = &c760::mul02::Controlli,
    .AggiornaFlag = &c760::mul02::AggiornaFlag,
};

constinit const EntrateLibreria760 EntrateMul03{
    .SettaAmbiente = &c760::mul03::SettaAmbiente,
    .Apertura = [](std::string& b, int32_t stato, ::Dichiarazione*) { c760::mul03::Apertura(b, stato); },
    .Abilitato = [](c760::Chiamante c, std::string& b, int32_t campo, int32_t caso,
                    int32_t) { return c760::mul03::Abilitato(c, b, campo, caso); },
    .DopoCampo = &c760::mul03::DopoCampo,
    .Controlli = &c760::mul03::Controlli,
    .AggiornaFlag = &c760::mul03::AggiornaFlag,
};

// Shares its environment, checks and flag entries with EntrateMul03; only opening, enabling and
// field exit go to the RV functions, and the last two drop the caller argument.
constinit const EntrateLibreria760 EntrateMul03RV{
    .SettaAmbiente = &c760::mul03::SettaAmbiente,
    .Apertura = [](std::string& b, int32_t stato, ::Dichiarazione*) { c760::mul03::AperturaRV(b, stato); },
    .Abilitato = [](c760::Chiamante, std::string& b, int32_t campo, int32_t caso,
                    int32_t) { return c760::mul03::AbilitatoRV(b, campo, caso); },
    .DopoCampo = [](c760::Chiamante, std::string& b, int32_t campo,
                    int32_t caso) { return c760::mul03::DopoCampoRV(b, campo, caso); },
    .Controlli = &c760::mul03::Controlli,
    .AggiornaFlag = &c760::mul03::AggiornaFlag,
};

void AperturaDi(const Libreria760& l, std::string& b, int32_t stato, ::Dichiarazione* d) {
    if (!l.aperturaSuTesto) {
        l.entrate->Apertura(b, stato, d);
        return;
    }
    std::string t = c760::TestoDopoCampo(b);
    l.entrate->Apertura(t, stato, d);
    // The record's size is read before the assignment replaces it: a 2048-character record goes
    // out as 4096 and takes back characters 0 to 2047.
    b = t.substr(0, b.size());
}

}  // namespace PANNELLI_NS
