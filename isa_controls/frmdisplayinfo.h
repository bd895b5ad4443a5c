#pragma once
// The status controls' own copy of the result and benefit text window: the window of the ISA
// library (isa/engine/displayinfo.h) with the descriptions in 8-point type instead of 11, as the
// status box's summary window shows them; the thresholds keep their large red type.
#include "isa/engine/displayinfo.h"

namespace kelelecont23ctl {

class FrmDisplayInfo : public ::FrmDisplayInfo {
public:
    using ::FrmDisplayInfo::FrmDisplayInfo;
    static constexpr int PuntiDescrizione = 8;
    // As the ISA library's window, then the descriptions (third column) in 8-point type and the
    // rows fitted to them again.
    void DisplayText(const std::string& testo, const std::string& titolo);
};

}  // namespace kelelecont23ctl
