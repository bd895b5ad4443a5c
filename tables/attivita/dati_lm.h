#pragma once
// The demonstration data of quadro LM, laid by `lay_data_root --demo` and by the panels' tests:
// three activity codes with their description and studies code of the tax year in the shared
// tables "\usr\base\coef07" and "\usr\base\stuatt07", the register's activity code of the second
// demo declarant (who has no LM record: a new quadro LM takes it as its template activity), and
// for the third demo declarant an LM record under the flat-rate regime ("2") with one section II
// module of one activity. Records already there are left as they are.
#include <filesystem>
#include <string>

namespace datilm {

inline constexpr const char* CfSenzaLM = "BNCLRA82C45F205Z";
inline constexpr const char* CfConLM = "VRDGPP75M10L219I";
inline constexpr const char* AttivitaAnagrafica = "741021";  // the register's activity of CfSenzaLM
inline constexpr const char* StudioAnagrafica = "AK10U";
inline constexpr const char* AttivitaModulo = "620100";      // the activity of CfConLM's module
inline constexpr const char* StudioModulo = "AG63U";
inline constexpr const char* AttivitaSenzaStudio = "960209";

// False with `errore` in Italian when a record cannot be written.
bool PosaQuadroLMDemo(const std::filesystem::path& radice, std::string* errore);

}  // namespace datilm
