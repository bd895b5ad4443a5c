#pragma once
// The fields of archive qs1 that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// The record of archive qs1 of section 1, module 1, number 0 (layout RD4QS102ACE of "rd4qs102").
namespace rn::qs1 {
inline constexpr int ACE0017 = 17, ACE0019 = 19, ACE0021 = 21, ACE0093 = 93;
inline constexpr int ACE0100 = 100, ACE0107 = 107, ACE0121 = 121, ACE0163 = 163;
}  // namespace rn::qs1
