/*
 * Connects the sheet window to the shell: the constructor builds the window and its manager, and
 * Show tests the year, readies the in-house folder, hands over the container and lets the manager
 * show the window. The container arrives separately through Contenitore, so it must be set before
 * a show that needs its declarant. MostraDiretto takes the shorter path, without the year test or
 * the folder.
 */
#include "isa/window/cstudi.h"

#include <filesystem>

#include "base/release.h"
#include "base/resolver.h"
#include "isa/window/frmschedaisa.h"
#include "isa/window/modimpostazioni.h"
#include "isa/window/modstudi.h"
#include "isam/isam.h"
#include "services/messaggi.h"
#include "settings/kelutility.h"
#include "ui/frontiera.h"

namespace fs = std::filesystem;

namespace isa {

// "760B" needs its own case because its second character, "6", is also what "760" gives; a name
// shorter than two characters gives an empty code.
std::string fnCodiceProceduraStudi() {
    const std::string a = suite::ApplicazioneAttiva();
    if (a == "760B") return "7";
    return a.size() > 1 ? a.substr(1, 1) : std::string();
}

// Does nothing unless all three paths resolve. The steps build on each other, template to yearly
// copy to archive folder, and the two copies are skipped once their target exists, so repeating
// the call keeps a stored archive.
void PreparaCartellaInterna() {
    const std::string anno = std::to_string(rilascio::AnnoImposta);
    auto archivio = suite::RisolviArchivio("/usr/STUDI/" + anno + "/isa", suite::ModoNome::Semplice);
    auto idx = suite::RisolviArchivio("/usr/STUDI/" + anno + "/IDX/isa", suite::ModoNome::Semplice);
    auto modello = suite::RisolviArchivio("/usr/STUDI/IDX/isa", suite::ModoNome::Semplice);
    if (!archivio || !idx || !modello) return;
    const fs::path P = archivio->parent_path();
    fs::create_directories(P);
    // 2. The year's copy of the empty archives.
    if (!fs::exists(idx->parent_path()) && fs::exists(modello->parent_path()))
        fs::copy(modello->parent_path(), idx->parent_path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // 3. No sheet archive yet: the empty one takes its place.
    if (!fs::exists(archivio->string() + ".db") && fs::exists(idx->parent_path())) {
        for (const auto& e : fs::directory_iterator(idx->parent_path())) {
            if (!e.is_regular_file()) continue;
            const fs::path destinazione = P / e.path().filename();
            isam::RilasciaFile(destinazione);
            fs::copy_file(e.path(), destinazione, fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace isa

isa::cStudi::cStudi() {
    // The box's title takes the window's caption once the window is there.
    std::string titolo = "Inizialize";
    suite::ui::Frontiera(suite::ui::Avviso{titolo, suite::Icona::Esclamazione}, [&] {
        f = std::make_shared<frmSchedaISA>();
        titolo += f->Caption();
        m_Gestore = std::make_shared<GestoreFinestra>();
        m_Gestore->frmGestione(f);
        // m_Contenitore is read when the key arrives, since the container is set after
        // construction; until then the key goes no further here.
        f->KeyDownForm.Collega([this](std::int16_t& k, std::int16_t& s) {
            if (m_Contenitore) m_Contenitore->KeyDownForm(k, s);
        });
        f->KeyUpForm.Collega([this](std::int16_t& k, std::int16_t& s) {
            if (m_Contenitore) m_Contenitore->KeyUpForm(k, s);
        });
    });
    // The forwarding members use m_Gestore without a test, so it must exist even if the block
    // above ended early.
    if (!m_Gestore) m_Gestore = std::make_shared<GestoreFinestra>();
}

isa::cStudi::~cStudi() {
    f.reset();
    m_Contenitore.reset();
    m_Gestore.reset();
}

void isa::cStudi::Show(std::int16_t& Mode, Variante& Param) {
    std::string buffer = "NOBUFFERSTUDIO";
    const std::int16_t anno = ModStudi::fnAnnoPersonalizzazione(isa::fnCodiceProceduraStudi(), buffer);
    if (anno != rilascio::AnnoImposta) {
        const std::string a = std::to_string(rilascio::AnnoImposta);
        suite::MostraMessaggio("Attualmente risulta impostato nella personalizzazione procedure l'anno " +
                                   std::to_string(anno) + ".\r\nIn questa condizione non è possibile accedere alle "
                                   "schede studio previste per l'UNICO " + a +
                                   ".\r\nModificare l'anno della personalizzazione procedura in " + a +
                                   " per avere accesso alle schede studio.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, "ATTENZIONE!!!");
        return;
    }
    if (ModStudi::fnModalitaInterna()) isa::PreparaCartellaInterna();
    // Must come before the manager's Show: the window's first load uses the declaration and
    // archive type set here. It is repeated at each show because unloading the window drops both
    // container and declaration.
    if (f) f->contenitore(m_Contenitore);
    m_Gestore->Show(Mode, Param);
}

void isa::cStudi::MostraDiretto(std::int16_t& Mode, Variante& Param) {
    if (!m_Contenitore) return;
    if (f) f->contenitore(m_Contenitore);
    std::string buffer = "NOBUFFERSTUDIO";
    // The returned year is ignored, so a different customisation year does not stop this show.
    ModStudi::fnAnnoPersonalizzazione(isa::fnCodiceProceduraStudi(), buffer);
    m_Gestore->Show(Mode, Param);
}

// Looks in the process-wide register that the window's load fills and its unload clears, so
// another instance's window counts too. The name must match the one the window registers.
bool isa::cStudi::IsActive() { return isa::FinestraRegistrata(ModImpostazioni::fnNomeProgetto() + ".cStudi"); }
