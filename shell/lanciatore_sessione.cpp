// Small routines of the launcher: the simulation folder check and the side bar's first group.
#include <QStatusBar>

#include <filesystem>
#include <system_error>

#include "base/resolver.h"
#include "clmdi.h"
#include "frame.h"
#include "lanciatore.h"
#include "menu/menu.h"
#include "ret/dichiarazione.h"

bool SimulazioneHaAnagrafico(const std::string& cartella, std::int32_t procedura) {
    const std::string archivio = ArchivioAnagraficoSimulazione(procedura);
    if (archivio.empty() || cartella.empty()) return false;
    // The folder lies under the data root: the resolver gives the archive's place in it.
    auto p = suite::RisolviArchivio(cartella + archivio, suite::ModoNome::Semplice);
    std::error_code ec;
    return p && std::filesystem::is_regular_file(p->string() + ".db", ec);
}

void frmMdiDravonWindows::sbPrimoGruppoBarraLaterale() {
    MenuDelFrame(*this).sbPrimoGruppoBarraLaterale();
}
