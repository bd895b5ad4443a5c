#pragma once
// The line notifier of the 760 library's multi-record views: before a line of a view is shown it
// fills the view's computed columns. Views answered (the name set through NomeVista, any case):
//   "RD6RF1V2"  the name in the shared register "\usr\base\unica" of the line's tax code
//               (positions 2-17) into positions 2049-2088; blanks when the code is not there or
//               the register cannot be opened;
//   "RD6RO2V3", "RD6RO3V3", "RD6RN1V4"  a coded column turned into its word (1 and 2), blanks
//               for any other value.
// Any other name leaves the line exactly as it came. Positions are 1-based; the view component
// supplies lines long enough for the view.
#include <string>

#include "panels/common/supporto/libreria.h"
#include "ui/vistalib.h"

class Pds;

namespace PANNELLI_NS {

inline constexpr const char* ArchivioUnica = "\\usr\\base\\unica";

class VistaMultiRec : public suite::ui::IFillLineNotify {
public:
    void NomeVista(const std::string& nome);
    const std::string& NomeVista() const { return nome_; }
    // The creator's descriptor set: held, not used to fill lines.
    void PDS(Pds* pds) { pds_ = pds; }

    void OnFillLine(std::string& linea) override;

private:
    std::string nome_;
    Pds* pds_ = nullptr;
};

}  // namespace PANNELLI_NS
