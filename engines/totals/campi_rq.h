#pragma once
// The fields of quadro RQ that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RQ, section "1" (layout RD4QUARQ of "rd4quarq").
namespace rn::rq {
inline constexpr int QRQ03 = 108, QRQ04 = 115;
}  // namespace rn::rq
