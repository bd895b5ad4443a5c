#pragma once
// The fields of quadro RE that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RE, section "1", module 1 (layout RD4QUARE of "rd4quare").
namespace rn::re {
inline constexpr int REIMP0252 = 252, REIMP0329 = 329, REIMP0350 = 350, REIMP0418 = 418;
inline constexpr int REIMP1450 = 1450;
}  // namespace rn::re
