#pragma once
// The fields of quadro RD that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RD (archive qa1), section "1", module 1 (layout RD4QUARD of "rd4quard").
namespace rn::rd {
inline constexpr int RD0715 = 715, RDIMP0722 = 722, RD0743 = 743, RDIMP0757 = 757;
inline constexpr int A1RIPRED = 854, RD0954 = 954;
}  // namespace rn::rd
