#pragma once
#include <cstdint>
#include <string>

#include "kelisa23lib/layoutisa.h"

// The offline storage file ("Storage.dat"): the input values of one ISA sheet and a header that
// says which return, sheet and period they belong to. The package build writes it from the sheet
// layout (Salva); the offline import reads its header (GetFileInfo) and loads its values back
// into the layout (Carica). The sheet's records are never touched here.
//
// Format: 8-bit CP1252 text, every line ended by CR LF (a lone CR or LF also ends a line when
// read). Lines: "[STUDI]", the twelve header lines "KEY = value" in the order of the properties
// below, an empty line, then one block per panel that has a value:
//   PANEL <code>            {            <TAB>FIELD <macro>=<value>
//   <TAB>SUBPANEL <index>   <TAB>{       <TAB><TAB>FIELD <macro>=<value>   <TAB>}   (empty line)
//   }                       (empty line)
// Panels "R" and "K" are not written. A value is written as it stands, except that CR and LF
// inside it are written as blanks, so that a value cannot forge lines of the file.
//
// Results: Salva true when the whole file was written (false: the file may be incomplete);
// GetFileInfo true when a "[STUDI]" line was found; Carica true when the file was read to the end
// (false on a missing file, a FIELD line without "=", a SUBPANEL line outside a panel; the layout
// keeps what was cleared or loaded so far). A PANEL code the layout does not know, and a SUBPANEL
// number past its units, make their lines skipped.
class GestStorage {
public:
    std::string DBVersion;       // "VER = "
    std::string PratGUID;        // "GUID = "
    std::string CodiceScheda;    // "CODICE_STUDIO = "
    std::string codiceAttivita;  // "CODICE_ATT = "
    std::string CodiceDich;      // "CODICE_DICH = "
    std::string AnnoRif;         // "ANNO = "
    std::string MeseRif;         // "MESE = "
    std::string CodAzi;          // "AZIENDA = "
    std::string CodAtt;          // "ATTIVITA = "
    std::string codfil;          // "FILIALE = "
    std::string ReturnEmail;     // "RETURN_EMAIL = "
    std::int32_t Product = 0;    // "PRODUCT = " (read back as 0 or 1)

    bool Salva(const PannelliIsa& pannelli, const std::string& path) const;
    bool GetFileInfo(const std::string& path);
    bool Carica(PannelliIsa& pannelli, const std::string& path) const;

    // The number at the start of a text, blanks skipped ("PRODUCT = " and "SUBPANEL " values, the
    // period of the import); 0 when it has no digits.
    static long NumeroIniziale(const std::string& testo);
};
