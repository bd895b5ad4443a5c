// The fields the jobs read straight from a record's buffer, against the records' descriptors.
#include "engines/sections/tests/campi_descrittore.h"
#include "services/jobs/campi_irap.h"
#include "services/jobs/campi_veicp.h"

namespace {

using campi_descrittore::ControllaNominati;

constexpr int Di(std::size_t n) { return static_cast<int>(n); }

// Each row ties a position constant and a width to the descriptor field of that name. The jobs
// read the buffer by these constants, so a descriptor that moves or resizes a field fails here
// instead of yielding wrong bytes in a report.
TEST(CampiNominatiLavori, OgniCostanteEIlCampoDelDescrittoreDiQuelNome) {
    ControllaNominati("rd4veicp", veicp::LayoutDichiarante, {
        {Di(veicp::D4CODIC), "D4CODIC", Di(veicp::LarCodice)},
        {Di(veicp::D4COGNO), "D4COGNO", Di(veicp::LarCognome)},
        {Di(veicp::D4NOME), "D4NOME", Di(veicp::LarNome)},
    });
    ControllaNominati("rd4anag4", 0, {
        {Di(anag4::D4TR), "D4TR", 1},
        {Di(anag4::D4COFI), "D4COFI", Di(anag4::LarCodiceFiscale)},
        {Di(anag4::D4CODICE), "D4CODICE", 2},
        {Di(anag4::D4COGNOME), "D4COGNOME", Di(anag4::LarCognome)},
        {Di(anag4::D4NOME), "D4NOME", Di(anag4::LarNome)},
    });
    // One set of constants serves both section layouts, so the shared leading fields must sit at
    // the same place in each.
    for (int layout : {qrx::LayoutSezione1, qrx::LayoutSezione6})
        ControllaNominati("rd4qrx02", layout, {
            {Di(qrx::QRXTIPOREC), "QRXTIPOREC", 1},
            {Di(qrx::QRXCODFIS), "QRXCODFIS", Di(qrx::LarCodiceFiscale)},
            {Di(qrx::QRXTIPORECSEZ), "QRXTIPORECSEZ", 1},
            {Di(qrx::QRXNUMMOD), "QRXNUMMOD", 2},
        });
    // The amounts differ by section, so each is checked only against its own layout.
    ControllaNominati("rd4qrx02", qrx::LayoutSezione1, {{qrx::QRXIMPCRE05, "QRXIMPCRE05", 7}});
    ControllaNominati("rd4qrx02", qrx::LayoutSezione6, {{qrx::QRX6CRE06, "QRX6CRE06", 7}});
}

}  // namespace
