/*
 * Registers the five individual TR panel classes, listed in the same order as their name and
 * quadro key pairs.
 */
#include "pannelli740.h"

#include "panels/common/supporto/registrazione.h"

namespace PANNELLI_NS {

void RegistraPannelliTR740() {
    RegistraPannelli<ucrd4qtr02, ucrd4qtr03, ucrd4qtr04, ucrd4qtr05, ucrd4qtr06>(
        {{{"ucrd4qtr02", "740_TR"}, {"ucrd4qtr03", "740_TR1"}, {"ucrd4qtr04", "740_TR3"}, {"ucrd4qtr05", "740_TR4"},
          {"ucrd4qtr06", "740_TR5"}}});
}

}  // namespace PANNELLI_NS
