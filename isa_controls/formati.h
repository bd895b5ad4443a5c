#pragma once
// The number patterns of the ISA controls' texts, as the workstation's Italian regional settings
// print them ("." groups thousands, "," marks decimals):
//   "##,#0"   whole euros, thousands grouped, 0 shown as "0"      (1234567 -> "1.234.567")
//   "##,##"   whole euros, thousands grouped, 0 shown as nothing  (0 -> "")
//   "##0.00"  two decimals, no grouping                          (7.456 -> "7,46")
// Amounts are rounded half away from zero. Any other pattern prints the plain number.
#include <string>
#include <string_view>

namespace kelelecont23ctl {

std::string FormattaNumero(double valore, std::string_view schema);

}  // namespace kelelecont23ctl
