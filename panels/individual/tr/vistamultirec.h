#pragma once
// The line filler that the TR2 section hands to its list of transparent companies: each line
// shows the company's name from the shared register of subjects (positions 2049-2088, 40 blanks
// for a code the register lacks). No state between calls.
#include <string>

#include "panels/common/supporto/libreria.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

class VistaMultiRec : public suite::ui::IFillLineNotify {
public:
    void OnFillLine(std::string& linea) override;
};

}  // namespace PANNELLI_NS
