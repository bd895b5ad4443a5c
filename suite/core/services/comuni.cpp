/*
 * Looks up a municipality by the code at the start of the caller's buffer and copies four fields
 * of its record back into the same buffer. A failed open and a missing code both clear those four
 * fields, leaving the code in place.
 */
#include "services/comuni.h"

#include <cstring>
#include <string>

#include "isam/isam.h"
#include "kel32/kel32.h"

namespace {

void Svuota(char* b) {
    cfinit(b, comuni::Nome, comuni::LunghezzaNome, 0);
    cfinit(b, comuni::Provincia, comuni::LunghezzaProvincia, 0);
    cfinit(b, comuni::DataSoppressione, 4, 6);
    cfinit(b, comuni::CodiceAssorbente, comuni::LunghezzaCodice, 0);
}

}  // namespace

int WfnLeggiTabellaComuni(char* buffer) {
    if (!buffer) return 0;
    int h = isamoo(comuni::Archivio, "r", "m");
    if (h < 0) {
        Svuota(buffer);
        return 0;
    }
    std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    std::memcpy(r.data(), buffer, comuni::LunghezzaCodice);
    // The length is tested first because the copies below read r up to byte 1212 (1209 + 4 - 1).
    const bool trovato = r.size() >= comuni::LunghezzaRecord && isamrk(h, r.data(), 0) == 0;
    isamcl(h);
    if (!trovato) {
        Svuota(buffer);
        return 0;
    }
    movebyte(buffer + comuni::Nome, r.data() + comuni::Nome, comuni::LunghezzaNome);
    movebyte(buffer + comuni::Provincia, r.data() + comuni::Provincia, comuni::LunghezzaProvincia);
    movebyte(buffer + comuni::DataSoppressione, r.data() + comuni::DataSoppressione, 4);
    movebyte(buffer + comuni::CodiceAssorbente, r.data() + comuni::CodiceAssorbente, comuni::LunghezzaCodice);
    return 1;
}
