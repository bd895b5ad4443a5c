#pragma once
// cImpSociT: brings into the open declarant's return the data that the transparent companies in
// which the declarant is a partner impute to the partner (quadri RH, RU, RM, RS, CR section IV,
// CE section I-A). The import is the suite's (KelRd4Mul03W32); for the Abruzzo credit the import
// calls back sbCallbackElaboraAbruzzo, which writes the company's prospect rows, computed by the
// prospect class "KelRd6Mul02Lib.cAbruzzo", to the file "ElaboraAbruzzo".
//
// That file lives in a folder of this import alone: created private (0700) and exclusively in
// the system temporary folder before the import, removed after it, and written without following
// links, so that no other user of the machine can plant or read it.
#include <cstdint>
#include <string>

#include "services/jobs/cornice.h"

namespace lavori {

inline constexpr const char* NomeFileAbruzzo = "ElaboraAbruzzo";
inline constexpr const char* ClasseProspettoAbruzzo = "KelRd6Mul02Lib.cAbruzzo";

class cImpSociT : public cLavoro {
public:
    std::string NomeClasse() const override { return "cImpSociT"; }
    std::string ProgId() const override { return "KelRd4ser02Lib.cImpSociT"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
    bool RequireSelection() override { return true; }

    cImpSociT();
    // The class's own Show and Execute, which a module driving the job by link reaches by member
    // name: the job cannot run that way.
    void ShowClasse(std::int16_t& Mode, Variante& Param);
    bool ExecuteClasse(const std::string&) { return false; }
};

// The callback of the import: the company's prospect rows into "ElaboraAbruzzo", one directly
// after the other; with no row the file is neither created nor changed. Outside an import (no
// private folder) it writes nothing.
void sbCallbackElaboraAbruzzo(std::int32_t ditta, std::int32_t elemento);
// The tax code of a company of "\base\unica" under the data root (characters 4 to 19 of the
// record "A" + the 2-byte code); empty when the archive does not open or lacks the company.
std::string fnCodiceFiscaleDitta(std::int32_t ditta);
// The temporary folder of the running import (the private one), else the system's, as the
// temporary-folder buffer is cleaned up: cut at the first zero, a trailing "/" or "\" turned
// into a blank, blanks trimmed.
std::string fnCartellaTemporanea();
std::string PulisciCartellaTemporanea(const std::string& buffer);
// The file the callback writes: the temporary folder, one separator, "ElaboraAbruzzo".
std::string PercorsoElaboraAbruzzo();

}  // namespace lavori
