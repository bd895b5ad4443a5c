#pragma once
// The fields of quadro RH that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RH, the participations of sections "1" and "3" (layout RD4QUARH of "rd4quarh").
namespace rn::rh {
inline constexpr int RHIMP0213 = 213, RHIMP0257 = 257, RHFLAG0270 = 270, RHIMP0424 = 424;
}  // namespace rn::rh

// Quadro RH, the totals record of section "2", module 9999 (layout RD4QUARH2 of "rd4quarh").
namespace rn::rh2 {
inline constexpr int RHIMP0029 = 29, RHIMP0071 = 71, RHIMP0093 = 93, RHIMP0100 = 100;
inline constexpr int RHIMP0121 = 121, RHIMP0151 = 151, RHIMP0158 = 158, RHIMP0171 = 171;
inline constexpr int RHIMP0185 = 185, RHIMP0192 = 192, RHIMP0206 = 206, RHIMP0213 = 213;
inline constexpr int RHIMP0237 = 237, RHIMP0286 = 286, RHIMP0308 = 308, RHIMP0329 = 329;
inline constexpr int RHIMP0336 = 336, RHIMP0357 = 357, RHIMP0518 = 518;
}  // namespace rn::rh2
