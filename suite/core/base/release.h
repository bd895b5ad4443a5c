#pragma once
// The years this release is bound to. Every rule or archive name that depends on the year takes
// it from here, so that next year's release changes one file.

namespace rilascio {

inline constexpr int AnnoImposta = 2022;          // tax year of the returns
inline constexpr int AnnoDichiarazione = 2023;    // year in which they are filed
inline constexpr const char* SiglaAnnoDich = "23";    // two-digit return year (ProgIDs, file names)
inline constexpr const char* SiglaAnnoImposta = "22"; // two-digit tax year
inline constexpr int AnnoImpostaPrecedente = AnnoImposta - 1;
// The previous return year: its two digits name the previous year's archive folders.
inline constexpr int AnnoDichiarazionePrecedente = AnnoDichiarazione - 1;

// Archive folders of the current year and of the previous year's returns, as logical names (the
// "/usr" that begins them is the data root itself: base/resolver.h).
inline constexpr const char* CartellaCorrente740 = "/usr/diz4";
inline constexpr const char* CartellaPrecedente740 = "/usr/red422";
inline constexpr const char* CartellaPrecedente730 = "/usr/red322";
inline constexpr const char* CartellaTabelle = "/usr/base";

}  // namespace rilascio
