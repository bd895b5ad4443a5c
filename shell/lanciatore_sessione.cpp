// The routines that the launcher and the session call from parts not written yet (the command
// dispatcher's other keys, the print launchers): each records its call in RegistroChiamate and does nothing more until its part is
// written. The dispatcher's four navigation keys already go to the declarant navigation.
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

void frmMdiDravonWindows::sbEseguiComando(const std::string& sKey) {
    if (sKey == "MoveNext" || sKey == "MovePrev" || sKey == "MoveFirst" || sKey == "MoveLast") {
        sbNavigaDichiarante(sKey);
        return;
    }
    RegistroChiamate.push_back("sbEseguiComando " + sKey);
}

bool frmMdiDravonWindows::fnStampaTrasparenza(long hWndChiamante) {
    RegistroChiamate.push_back("fnStampaTrasparenza " + std::to_string(hWndChiamante));
    return true;
}

bool frmMdiDravonWindows::fnStampaTrust(long hWndChiamante) {
    RegistroChiamate.push_back("fnStampaTrust " + std::to_string(hWndChiamante));
    return true;
}

void frmMdiDravonWindows::sbPrimoGruppoBarraLaterale() {
    MenuDelFrame(*this).sbPrimoGruppoBarraLaterale();
}
