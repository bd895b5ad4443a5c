#pragma once
#include <string_view>

namespace isam {

// RED_isamoo for a caller that holds the name as a view of its length and its mode as a flag:
// the same resolution, checks, errors and handle numbers, without the name measured again or a
// mode text read. A name holding a NUL opens what its text up to the NUL names, as a C name would.
int ApriRedirezionato(std::string_view nome, bool aggiornamento);

}  // namespace isam
