#pragma once
// Fields of last year's RN records that the expenses engine carries into quadro RP: those of the
// individual return (records "N" and "1" of "/usr/red422/qn", layouts 0 and 1 of "rd4annoprec")
// and those of the 730 (records "R" and "N" of "/usr/red322/qn", with the declarant's and the
// spouse's column, layouts 0 and 1 of "rd3annoprec"), and the spouse's tax code in the 730's
// anagraphic record. Named as the descriptors name them; amounts are 7 bytes.

namespace campi_rn_precedente {

// The key's record letter, at the same byte in both returns.
inline constexpr int RNCODICE = 19;

// The individual return: record "N", then record "1".
inline constexpr int RNPI0041 = 41, RNPI0687 = 687, RNPI0708 = 708;
inline constexpr int RNPI0189 = 189, RNPI0336 = 336;

// The 730: record "R" and record "N", the declarant's column then the spouse's.
inline constexpr int RNRI0244 = 244, RNRI0937 = 937, RNRI0979 = 979;
inline constexpr int RNRI0251 = 251, RNRI0944 = 944, RNRI0986 = 986;
inline constexpr int RNNI0164 = 164, RNNI1627 = 1627;
inline constexpr int RNNI0171 = 171, RNNI1634 = 1634;

// The 730's anagraphic record: the spouse's tax code (16 characters).
inline constexpr int D3COFICON = 294;

}  // namespace campi_rn_precedente
