#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "import/xml_documento.h"

// The supply-code check of the file choice: which procedure a Revenue Agency file belongs to.
namespace importazione {

// The procedure code of a supply kind, by its first three characters ("RPF" gives "740"; "IRA"
// by its seventh character, the one after "-": "1" "750I", "2" "760I", "3" "760BI"; "F24" gives
// "DEL" when its characters 4-5 are "EP" or "A0"); "" for any other.
std::string ProceduraDaFornitura(std::string_view k);

// The supply kind of a telematic file: columns 16-20 of its header, and for IRAP ("IRA") "-" and
// column 242 of its second record. std::nullopt when the file is not a well-formed telematic file
// (telem/kelredgesttelem.h).
std::optional<std::string> FornituraTelematica(const std::filesystem::path& file);

// The supply kind of an XML return file, found by walking its elements: the first
// "CodiceFornitura" (element, or attribute of "Contenuto"), for IRAP followed by "-" and the
// value of "DichiarazioneRedditi"; "TSS" for an element "precompilata" met first in a "TSS" run.
// Empty when the document does not load (xml_documento.h).
std::string FornituraXml(const std::filesystem::path& file, std::string_view procedura);

}  // namespace importazione
