#pragma once
// The fields of the expenses record as the RN computation reads it (layout 4 of the form
// environment "rd4qrn01") that the balance and the supplementary-pension step use: 7-byte
// amounts unless marked, each the descriptor field of its name. The fields the computation hands
// back in this record are named by meaning in campi_rn.h; a test holds these against the
// descriptor.

namespace rn::oneri {
inline constexpr int RPIMP0026 = 26;
inline constexpr int RPIMP0034 = 34;
inline constexpr int RPIMP0042 = 42;
inline constexpr int RPIMP0050 = 50;
inline constexpr int RPFLAG0131 = 131;  // 1 byte
inline constexpr int RPIMP0132 = 132;
inline constexpr int RPFLAG0268 = 268;  // 1 byte
inline constexpr int RPIMP0276 = 276;
inline constexpr int RPIMP0368 = 368;
inline constexpr int RPIMP0375 = 375;
inline constexpr int RPIMP0382 = 382;
inline constexpr int RPIMP0389 = 389;
inline constexpr int RPIMP0396 = 396;
inline constexpr int RPIMP0403 = 403;
inline constexpr int RPIMP0410 = 410;
inline constexpr int RPIMP0417 = 417;
inline constexpr int RPIMP0789 = 789;
inline constexpr int RPIMP0796 = 796;
inline constexpr int RPIMP0913 = 913;
inline constexpr int RPIMP0927 = 927;
inline constexpr int RPIMP0934 = 934;
inline constexpr int RPIMP0941 = 941;
inline constexpr int RPIMP0948 = 948;
inline constexpr int RPIMP0955 = 955;
inline constexpr int RPIMP1568 = 1568;
inline constexpr int RPIMP1575 = 1575;
inline constexpr int RPIMP1686 = 1686;
inline constexpr int RPIMP1759 = 1759;
inline constexpr int RPIMP2011 = 2011;
}  // namespace rn::oneri
