#pragma once
// The fields of quadro RB that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RB, its record of kind "X" (form archive 10) (layout RD4QUARBX of "rd4quarb").
namespace rn::rb {
inline constexpr int QUNUQUA = 17, RBIMP0021 = 21, RBIMP0209 = 209, RBIMP0220 = 220;
inline constexpr int RBIMP0450 = 450, RBIMP0461 = 461, RBIMP0672 = 672;
}  // namespace rn::rb
