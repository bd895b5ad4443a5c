/*
 * Looks up the tax code of a list line in the shared register and writes the name found into the
 * line's name column, cut or padded to 40 characters.
 */
#include "unica.h"

#include <algorithm>

#include "isam/isam.h"
#include "records/records.h"

namespace PANNELLI_NS {

namespace {

constexpr std::size_t InizioNome = 2048;  // 40 characters from position 2049
constexpr std::size_t LunghezzaNome = 40;

void ScriviNome(std::string& linea, const std::string& nome) {
    if (linea.size() < InizioNome + LunghezzaNome) linea.resize(InizioNome + LunghezzaNome, ' ');
    std::string t = nome.substr(0, LunghezzaNome);
    t.resize(LunghezzaNome, ' ');
    linea.replace(InizioNome, LunghezzaNome, t);
}

}  // namespace

void sbNomeDaUnica(std::string& linea) {
    // The blanks come first, so a failed open or read needs no handling of its own.
    ScriviNome(linea, "");
    FileIsam f;
    f.Open("\\usr\\base\\unica", 1, 1);
    if (f.Handle() < 0) return;
    f.SetKey(1);
    // "A" and the line's tax code at the register's key positions (1 and 4-19).
    std::string chiave(static_cast<std::size_t>(std::max(f.LunghezzaRecord(), 60)), ' ');
    chiave[0] = 'A';
    if (linea.size() >= 17) chiave.replace(3, 16, linea.substr(1, 16));
    // The read puts the record found into the key buffer, so the name is taken from there.
    if (isamrk(f.Handle(), chiave.data(), 0) == 0) ScriviNome(linea, chiave.substr(19, 40));
    f.Close();
}

}  // namespace PANNELLI_NS
