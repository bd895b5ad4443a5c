/*
 * Turns an amount into Italian-style text by rounding it to whole euros or cents and working on
 * integer digits from there. Values that are not finite give an empty string.
 */
#include "isa_controls/formati.h"

#include <cmath>

namespace kelelecont23ctl {

namespace {

std::string Raggruppa(long long n) {
    // The magnitude as unsigned, so that the smallest long long has one too.
    const unsigned long long m = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const std::string cifre = std::to_string(m);
    std::string r = n < 0 ? "-" : "";
    r.reserve(r.size() + cifre.size() + cifre.size() / 3);
    for (std::size_t i = 0; i < cifre.size(); ++i) {
        // A point goes in wherever a multiple of three digits is left: "1234567" gets one at i = 1
        // and i = 4, never at the front.
        if (i > 0 && (cifre.size() - i) % 3 == 0) r += '.';
        r += cifre[i];
    }
    return r;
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
        // 705 cents leave 5, padded to "05" for "7,05".
        if (dec.size() < 2) dec.insert(0, "0");
        return (centesimi < 0 ? "-" : "") + std::to_string(a / 100) + "," + dec;
    }
    std::string t = std::to_string(valore);
    return t;
}

}  // namespace kelelecont23ctl
