/*
 * Tells whether a path lies on a network file system, whether writing there is allowed, and words
 * the notice about it. FileSystemDiRete asks the function held in g_tipo, or Statfs when none is
 * set, and looks the answer up in kReti. Nothing is cached here, so each call asks again.
 */
#include "isam/rete.h"

#include <sys/vfs.h>

#include <atomic>
#include <exception>

#include "settings/impostazioni.h"

namespace fs = std::filesystem;

namespace isam {

namespace {

// A failed call gives 0, which no row of kReti holds, so FileSystemDiRete then answers "".
long Statfs(const char* percorso) {
    struct statfs st {};
    return ::statfs(percorso, &st) == 0 ? static_cast<long>(st.f_type) : 0;
}

std::atomic<TipoFileSystem> g_tipo{nullptr};

// The file systems whose files other machines reach too (the values of statfs's f_type).
struct Rete {
    unsigned long tipo;
    const char* nome;
};
constexpr Rete kReti[] = {
    {0x6969UL, "NFS"},
    {0x517BUL, "SMB"},
    {0xFF534D42UL, "SMB/CIFS"},
    {0xFE534D42UL, "SMB2"},
    {0x65735546UL, "FUSE (sshfs o altra condivisione)"},
    {0x00C36400UL, "Ceph"},
    {0x5346414FUL, "AFS"},
    {0x6B414653UL, "AFS"},
    {0x73757245UL, "Coda"},
    {0x564CUL, "NCP"},
    {0x01021997UL, "9P"},
};

}  // namespace

void ImpostaTipoFileSystem(TipoFileSystem f) { g_tipo.store(f); }

namespace rete {

std::string FileSystemDiRete(const fs::path& percorso) {
    // A file not made yet lies where its nearest folder lies.
    fs::path p = percorso;
    // With an error code, exists answers false instead of throwing, and the loop climbs on; it
    // ends at "/", which is its own parent.
    std::error_code ec;
    while (!p.empty() && !fs::exists(p, ec) && p.has_parent_path() && p.parent_path() != p) p = p.parent_path();
    const TipoFileSystem f = g_tipo.load();
    // Where f_type is a signed 32-bit value, 0xFF534D42 is negative and widens to
    // 0xFFFFFFFFFF534D42; the mask restores the table's value.
    const auto tipo = static_cast<unsigned long>((f ? f : Statfs)(p.c_str())) & 0xFFFFFFFFUL;
    for (const Rete& r : kReti)
        if (r.tipo == tipo) return r.nome;
    return {};
}

bool ScritturaConsentita() {
    try {
        return suite::LeggiImpostazione(suite::RadiceRegistro(), SezioneRadiceInRete, ChiaveRadiceInRete, "0") == "1";
    } catch (const std::exception&) {
        return false;  // a store that cannot be read allows nothing
    }
}

// The setting is named from the same constants ScritturaConsentita reads, so the notice and the
// check stay in step.
std::string Spiegazione(const fs::path& cartella, const std::string& tipo) {
    return "La cartella dei dati \"" + cartella.string() + "\" si trova su un disco di rete (" + tipo +
           "). Gli archivi non possono essere scritti da più computer attraverso la rete senza il rischio di "
           "danneggiarli o di perdere i blocchi tra le postazioni: qui non vengono scritti.\n"
           "Per lavorare da più postazioni, tenere la cartella dei dati su un disco del computer che la ospita e "
           "collegare le postazioni a quel computer come sessioni di lavoro (desktop remoto o terminale), "
           "ciascuna con il programma avviato lì.\n"
           "Se la cartella condivisa è usata da un solo computer, la scrittura si può consentire su quel computer "
           "con l'impostazione \"" +
           std::string(SezioneRadiceInRete) + "\\" + ChiaveRadiceInRete + "\" = 1.";
}

}  // namespace rete

}  // namespace isam
