#pragma once
// The yearly advances table record (archive 2 of the form environment, `RecTabellaAcconti`, the
// record of code 3) as the advances step reads it. The record has no layout of its own in the
// descriptor; both fields are 4-byte integers.
namespace rn::acconti {

inline constexpr int PercentualeAcconto = 276;       // the advance, per cent of the difference RN34
inline constexpr int PercentualePrimoAcconto = 252;  // the first instalment, per cent of the advance

}  // namespace rn::acconti
