#pragma once
// The XML dialect of the tests that import many declarations at once (kills, full disks, two
// workstations): each declaration a frontispiece archive record and its numbered rows.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace prova_xml {

inline constexpr int kRighi = 3;

// The lines of the map over /usr/prova/xfront and /usr/prova/xrighi (descriptor IMPXML).
inline std::vector<std::string> MappaFronteRighi() {
    const std::string p = "\xA7";  // the map's path separator, CP1252
    return {
        std::string("DESCRITTORE: IMPXML"),
        std::string("ARCHIVIO:\\prova\\xfront;0;2;TIPORECORD-F;CODICEFISCALE;0;;MAN;;"),
        std::string("ARCHIVIO:\\prova\\xrighi;0;3;TIPORECORD-R;CODICEFISCALE;NUMEROELEMENTO;1;;MUL;;"),
        "Fornitura" + p + "@",
        "Fornitura$Dichiarazione" + p + "@",
        "Fornitura$Dichiarazione$Frontespizio" + p + "@A1",
        "Fornitura$Dichiarazione$Frontespizio$CodiceFiscale" + p + "@",
        "Fornitura$Dichiarazione$Frontespizio$Cognome" + p + "XFCOGN|@",
        "Fornitura$Dichiarazione$Righi" + p + "@A2",
        "Fornitura$Dichiarazione$Righi$Rigo" + p + "@",
        "Fornitura$Dichiarazione$Righi$Rigo$Importo" + p + "XRIMP|@",
        "Fornitura$Dichiarazione$Righi$Rigo$Descrizione" + p + "XRDESCR|@",
    };
}

// Writes the file `p` of the declarations with these tax codes and surnames, each with its
// frontispiece and kRighi rows.
inline void ScriviFileFronteRighi(const std::filesystem::path& p, const std::vector<std::string>& codici,
                                  const std::vector<std::string>& cognomi) {
    std::string x;
    for (size_t i = 0; i < codici.size(); ++i) {
        x += "<Dichiarazione identificativo=\"1\"><Frontespizio><CodiceFiscale>" + codici[i] +
             "</CodiceFiscale><Cognome>" + cognomi[i] + "</Cognome></Frontespizio><Righi>";
        for (int r = 1; r <= kRighi; ++r)
            x += "<Rigo><Importo>" + std::to_string(r) + "00,00</Importo><Descrizione>R" + std::to_string(r) +
                 "</Descrizione></Rigo>";
        x += "</Righi></Dichiarazione>";
    }
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Fornitura>" << x
                                       << "</Fornitura>\n";
}

}  // namespace prova_xml
