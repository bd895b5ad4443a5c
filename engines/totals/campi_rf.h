#pragma once
// The fields of quadro RF that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RF, section "1", module 1 (layout RD4QUARF of "rd4quarf").
namespace rn::rf {
inline constexpr int RFIMP0058 = 58, RFIMP0086 = 86, RFIMP0122 = 122, RFIMP0234 = 234;
inline constexpr int RFIMP0241 = 241, RFIMP0270 = 270, RFIMP0305 = 305, RFIMP0319 = 319;
inline constexpr int RFIMP0389 = 389, RFIMP0396 = 396, RFIMP0489 = 489, RFIMP0598 = 598;
inline constexpr int RFIMP1050 = 1050, RFIMP1325 = 1325, RFIMP1395 = 1395, RFIMP1458 = 1458;
inline constexpr int RFIMP1514 = 1514, RFIMP1612 = 1612, RFIMP1619 = 1619, RFIMP1626 = 1626;
inline constexpr int RFIMP1633 = 1633, RFIMP1640 = 1640, RFIMP1692 = 1692;
}  // namespace rn::rf
