#pragma once
#include <filesystem>
#include <string>

// The stand-in runtime that a data root carries (lay_data_root lays it): a Java home whose
// "bin/java" is the stand-in ISA engine of programs/, and the engine's folder with its
// subfolder "db" and its control file (programs/motore_isa.h). Both are registered in the
// settings store as cISAServices reads them (runtime version "17"), with paths relative to the
// data root, so that every root laid has its own runtime and the registration is the same for
// all of them.
namespace isa {

inline constexpr const char* CartellaJavaSostituto = "programmi/java17";
inline constexpr const char* VersioneJavaSostituto = "17";
// The engine's folder: "programmi/ISA" + the engine year.
std::string CartellaMotoreSostituto();

// Lays the runtime into the root (bin/java a link to `programma`, made again on every call; the
// control file only when it is missing) and registers it. False with `errore` set when a part
// could not be laid.
bool PosaMotoreIsa(const std::filesystem::path& radice, const std::filesystem::path& programma,
                   std::string* errore = nullptr);

}  // namespace isa
