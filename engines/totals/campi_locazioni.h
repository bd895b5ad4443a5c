#pragma once
// The rent rows of quadro RP (the rows archive of the form environment, layout
// "RD4QUARPLOCAZIONI" of the quadro RP descriptor) as the rent detractions read them, when the
// expenses record holds no entry of the kind. The key is the one of every quadro RP row
// (quadri::rp in engines/sections/campi_quadri.h).
namespace rn::locazioni {

inline constexpr int Giorni = 22;   // 2-byte integer: the days of the lease (RED_GIORNI)
// 2-byte integer: the share in per cent, kept in the first bytes of the 7-byte field RPLI0024.
inline constexpr int Quota = 24;
inline constexpr int Canone = 167;  // the rent paid (RPLI0167)

}  // namespace rn::locazioni
