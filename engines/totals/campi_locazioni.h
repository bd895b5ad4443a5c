#pragma once
// The rent rows of quadro RP (the rows archive of the form environment, layout
// "RD4QUARPLOCAZIONI" of the quadro RP descriptor) as the rent detractions read them, when the
// expenses record holds no entry of the kind. The key is the one of every quadro RP row
// (quadri::rp in engines/sections/campi_quadri.h).
#include "campi_generati/rd4quarp_7.h"

namespace rn::locazioni {

inline constexpr int Giorni = ::quadri::rp::locazioni::RED_GIORNI;  // 2-byte integer: the days of the lease
// 7-byte amount: the share of the detraction in per cent, as the form lays it ("50,00").
inline constexpr int Quota = ::quadri::rp::locazioni::RPLI0024;
inline constexpr int Canone = ::quadri::rp::locazioni::RPLI0167;  // 7-byte amount: the rent paid

}  // namespace rn::locazioni
