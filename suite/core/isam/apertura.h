#pragma once
#include <string_view>

namespace isam {

// RED_isamoo for a caller that holds the name as a view of its length and its mode as a flag:
// the same resolution, checks, errors and handle numbers, without the name measured again or a
// mode text read. The name must hold no NUL (a C name ends at the first one).
int ApriRedirezionato(std::string_view nome, bool aggiornamento);

}  // namespace isam
