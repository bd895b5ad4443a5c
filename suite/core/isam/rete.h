#pragma once
#include <filesystem>
#include <string>

// Archives on a network share. The archives are SQLite databases in write-ahead-log mode, whose
// shared-memory index, and the shared page of each ".lck" file, work only among the processes of
// one machine: two machines writing one archive over NFS or SMB can corrupt it or miss each
// other's locks, without a word. So an archive whose file lies on a network file system (NFS,
// SMB/CIFS, sshfs and the other FUSE file systems, and the other shares below) is not written:
// opening and reading it work, every write and every new archive there is refused with
// isam::RadiceInRete, and the office is told once per folder how to share a data root instead.
// An office that knows its share is used by one machine only may take the risk with the setting
// below (its per-user settings, value "1", on that machine).
namespace isam {

// The setting that lets the archives be written on a network share: application of the settings
// tree (suite::RadiceRegistro), this section and this key, value "1".
inline constexpr const char* SezioneRadiceInRete = "Archivi";
inline constexpr const char* ChiaveRadiceInRete = "ScritturaSuDiscoDiRete";

// The kind of file system that holds `percorso` (statfs's f_type; 0 when it cannot be asked).
// Tests replace the question to make a folder look like a share; nullptr puts statfs back.
using TipoFileSystem = long (*)(const char* percorso);
void ImpostaTipoFileSystem(TipoFileSystem f);

namespace rete {
// The name of the network file system that holds `percorso` ("NFS", "SMB/CIFS", "FUSE" ...), ""
// for a local one. A path that does not exist yet is asked of its nearest folder that does.
std::string FileSystemDiRete(const std::filesystem::path& percorso);
// Whether the office lets the archives be written on a network share (the setting above).
bool ScritturaConsentita();
// The notice that a data root folder lies on a share, with how the office can share it.
std::string Spiegazione(const std::filesystem::path& cartella, const std::string& tipo);
}  // namespace rete

}  // namespace isam
