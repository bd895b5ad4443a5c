/*
 * The name comes back through the reference, since nothing is returned.
 */
#include "vistamultirec.h"

#include "panels/common/supporto/unica.h"

namespace PANNELLI_NS {

void VistaMultiRec::OnFillLine(std::string& linea) { sbNomeDaUnica(linea); }

}  // namespace PANNELLI_NS
