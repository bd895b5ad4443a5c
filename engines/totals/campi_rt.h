#pragma once
// The fields of quadro RT that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RT (form archive 18), section "1", module 1 (layout RD4QUART of "rd4quart").
namespace rn::rt {
inline constexpr int QT0376 = 376, QT0827 = 827;
}  // namespace rn::rt
