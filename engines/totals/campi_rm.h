#pragma once
// The fields of quadro RM that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RM, the rows of section "7" (layout RD4QUARM7 of "rd4quarm").
namespace rn::rm7 {
inline constexpr int RMIMP1491 = 1491;
}  // namespace rn::rm7

// Quadro RM, section "2", module 1 (layout RD4QUARM of "rd4quarm").
namespace rn::rm {
inline constexpr int RMIMP0046 = 46, RMIMP0060 = 60, RMIMP0377 = 377, RMIMP0405 = 405;
}  // namespace rn::rm
