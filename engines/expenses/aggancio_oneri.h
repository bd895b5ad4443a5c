#pragma once
// What the form bindings of both builds of the expenses engine share: the key of the record the
// form opens on, the quadro's main record (number 1, module 0, letter "M"); the prospects'
// records share its archive and its quadro.
#include <string>
#include <utility>
#include <vector>

#include "kel32/kel32.h"

inline std::vector<std::pair<int, std::string>> ChiaveRecordPrincipaleOneri() {
    std::string uno(2, '\0'), zero(2, '\0');
    stint(1, uno.data());
    stint(0, zero.data());
    return {{17, uno}, {19, zero}, {21, "M"}};
}
