#include "isa_controls/formati.h"

#include <cmath>

namespace kelelecont23ctl {

namespace {

std::string Raggruppa(long long n) {
    std::string cifre = std::to_string(n < 0 ? -n : n);
    for (int i = static_cast<int>(cifre.size()) - 3; i > 0; i -= 3) cifre.insert(static_cast<std::size_t>(i), ".");
    return n < 0 ? "-" + cifre : cifre;
}

}  // namespace

std::string FormattaNumero(double valore, std::string_view schema) {
    if (!std::isfinite(valore)) return {};
    if (schema == "##,#0" || schema == "##,##") {
        const long long n = std::llround(valore);
        if (n == 0) return schema == "##,##" ? std::string() : std::string("0");
        return Raggruppa(n);
    }
    if (schema == "##0.00") {
        const long long centesimi = std::llround(valore * 100.0);
        const long long a = centesimi < 0 ? -centesimi : centesimi;
        std::string dec = std::to_string(a % 100);
        if (dec.size() < 2) dec.insert(0, "0");
        return (centesimi < 0 ? "-" : "") + std::to_string(a / 100) + "," + dec;
    }
    std::string t = std::to_string(valore);
    return t;
}

}  // namespace kelelecont23ctl
