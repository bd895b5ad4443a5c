#pragma once
// The fields of quadro RG that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RG, section "1", module 1 (layout RD4QUARG of "rd4quarg").
namespace rn::rg {
inline constexpr int RGIMP0094 = 94, RGIMP0215 = 215, RGIMP0307 = 307, RGIMP0370 = 370;
inline constexpr int RGIMP0392 = 392, RGIMP0399 = 399, RGIMP0427 = 427, RGIMP0518 = 518;
inline constexpr int RGIMP0798 = 798, RGIMP0855 = 855, RGIMP0885 = 885, RGIMP0899 = 899;
inline constexpr int RGIMP0913 = 913, RGIMP0927 = 927, RGIMP0941 = 941, RGIMP0955 = 955;
inline constexpr int RGIMP0969 = 969, RGIMP0983 = 983, RGIMP0990 = 990, RGIMP0997 = 997;
inline constexpr int RGIMP1011 = 1011, RGIMP1018 = 1018, RGIMP1051 = 1051;
}  // namespace rn::rg
