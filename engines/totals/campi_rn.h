#pragma once
// The other records of the totals engine's form environment "rd4qrn01" (the expenses record, the CR
// record, the family record); the RN work buffer itself is named in engines/campi/rn.h, which the
// engine reaches as rn::campo.
#include "engines/campi/rn.h"
#include "engines/campi/rp.h"

namespace rn {
namespace campo = quadri::rn;
}  // namespace rn

// The RN figures the computation hands back in its caller's record (the expenses record of
// quadro RP, layout 4 of the environment), each the RN field of the same name.
namespace rn::oneri {
inline constexpr int RedditoComplessivo = 1208;
inline constexpr int RedditoComplessivoEsteso = 1215;
inline constexpr int AgevolazioneTotale = 1222;
inline constexpr int DeduzioneImponibile = 1229;  // not a field of the expenses layout
inline constexpr int ImpostaLorda = 1236;

// The rent rows of quadro RP in the record itself (one entry of each kind): the 2-byte days and,
// right after them, the 2-byte share in per cent.
inline constexpr int GiorniInquilini = 851;            // row RP71 code 1
inline constexpr int GiorniCanoneConvenzionale = 493;  // row RP71 code 2
inline constexpr int GiorniTrasferimentoLavoro = 503;  // row RP72
inline constexpr int GiorniGiovaniInquilini = 861;     // row RP71 code 4
inline constexpr int CanoneGiovaniInquilini = 1438;    // the rent of the young tenant
// Rows RP1-RP3 and their instalment option, named once for both engines.
using quadri::rp::OpzioneRateSanitarie;
using quadri::rp::RP1Col1SpesePatologieEsenti;
using quadri::rp::RP1Col2SpeseSanitarie;
using quadri::rp::RP2SpeseFamiliariPatologieEsenti;
using quadri::rp::RP3SpeseDisabili;
// The fields whose only name is the descriptor's (RPIMPnnnn the 7-byte amount at nnnn, RPFLAGnnnn
// the flag byte at nnnn).
inline constexpr int RPFLAG0057 = 57;
inline constexpr int RPFLAG0058 = 58, RPIMP0059 = 59, RPFLAG0074 = 74, RPIMP0075 = 75;
inline constexpr int RPIMP0084 = 84, RPIMP0092 = 92, RPIMP0116 = 116, RPIMP0132 = 132;
inline constexpr int RPIMP0198 = 198, RPIMP0222 = 222, RPIMP0230 = 230, RPIMP0237 = 237;
inline constexpr int RPIMP0354 = 354, RPIMP0361 = 361, RPIMP0441 = 441;
inline constexpr int RPIMP0471 = 471, RPIMP0485 = 485, RPFLAG0512 = 512, RPIMP0514 = 514;
inline constexpr int RPIMP0521 = 521, RPIMP0617 = 617, RPIMP0669 = 669, RPIMP0720 = 720;
inline constexpr int RPIMP0736 = 736, RPIMP0789 = 789, RPIMP0796 = 796, RPIMP0820 = 820;
inline constexpr int RPIMP0913 = 913, RPIMP0927 = 927, RPIMP0970 = 970, RPIMP1036 = 1036;
inline constexpr int RPIMP1061 = 1061, RPIMP1075 = 1075, RPIMP1089 = 1089, RPIMP1103 = 1103;
inline constexpr int RPIMP1124 = 1124, RPIMP1131 = 1131, RPIMP1138 = 1138, RPIMP1145 = 1145;
inline constexpr int RPIMP1152 = 1152, RPIMP1159 = 1159, RPIMP1166 = 1166, RPIMP1173 = 1173;
inline constexpr int RPIMP1180 = 1180, RPIMP1187 = 1187, RPIMP1194 = 1194, RPIMP1201 = 1201;
inline constexpr int RPIMP1243 = 1243, RPIMP1250 = 1250, RPIMP1308 = 1308, RPIMP1316 = 1316;
inline constexpr int RPIMP1554 = 1554, RPIMP1561 = 1561, RPIMP1568 = 1568, RPIMP1575 = 1575;
inline constexpr int RPIMP1686 = 1686, RPIMP1700 = 1700, RPIMP1752 = 1752, RPIMP1759 = 1759;
inline constexpr int RPIMP1766 = 1766, RPIMP1780 = 1780, RPIMP1794 = 1794, RPIMP1808 = 1808;
inline constexpr int RPIMP1822 = 1822, RPIMP1836 = 1836, RPIMP1850 = 1850, RPIMP1864 = 1864;
inline constexpr int RPIMP1878 = 1878, RPIMP1892 = 1892, RPIMP1906 = 1906, RPIMP1920 = 1920;
inline constexpr int RPIMP1934 = 1934, RPIMP1948 = 1948, RPIMP1962 = 1962, RPIMP1976 = 1976;
inline constexpr int RPIMP1983 = 1983, RPIMP1990 = 1990, RPIMP1997 = 1997, RPIMP2004 = 2004;
inline constexpr int RPIMP2018 = 2018, RPIMP2025 = 2025, RPIMP2243 = 2243, RPIMP2257 = 2257;
inline constexpr int RPIMP2264 = 2264, RPIMP2271 = 2271, RPIMP2299 = 2299, RPIMP2306 = 2306;
inline constexpr int RPIMP2313 = 2313, RPIMP2320 = 2320, RPIMP2327 = 2327, RPIMP2334 = 2334;
inline constexpr int RPIMP2341 = 2341, RPIMP2348 = 2348, RPIMP2355 = 2355, RPIMP2362 = 2362;
inline constexpr int RPIMP2369 = 2369, RPIMP2376 = 2376, RPIMP2383 = 2383, RPIMP2390 = 2390;
inline constexpr int RPIMP2397 = 2397, RPIMP2404 = 2404;

// Read by the supplementary-pension step.
inline constexpr int RPFLAG0131 = 131;  // 1 byte
inline constexpr int RPIMP0276 = 276;
inline constexpr int RPIMP0368 = 368;
inline constexpr int RPIMP0375 = 375;
inline constexpr int RPIMP0382 = 382;
inline constexpr int RPIMP0389 = 389;
inline constexpr int RPIMP0396 = 396;
inline constexpr int RPIMP0403 = 403;
inline constexpr int RPIMP0410 = 410;
inline constexpr int RPIMP0417 = 417;
inline constexpr int RPIMP0934 = 934;
inline constexpr int RPIMP0941 = 941;
inline constexpr int RPIMP0948 = 948;
inline constexpr int RPIMP0955 = 955;
inline constexpr int RPIMP2011 = 2011;

}  // namespace rn::oneri

// The CR section-2 record (layout 6 of the environment) as the credits of row RN24 read it.
namespace rn::crediti {
// The fields by the descriptor's names (CRIMPnnnn the 7-byte amount at nnnn).
inline constexpr int CRNUM1 = 18, CRNUM2 = 20, CRIMP0028 = 28, CRIMP0035 = 35;
inline constexpr int CRIMP0042 = 42, CRIMP0063 = 63, CRIMP0077 = 77, CRIMP0230 = 230;
inline constexpr int CRIMP0237 = 237, CRIMP0265 = 265, CRIMP0324 = 324, CRIMP0437 = 437;

}  // namespace rn::crediti

// The family record (layout 5 of the environment: the records 'F' and 'G' of the declarant's
// dependants, one behind the other) as the family detractions read it.
namespace rn::familiari {
// The 'G' record right behind the 'F' one holds two more 2-byte month counts per member, at its
// own offsets 21 and 81 (the layout covers the 'F' record only): M3 and M4 after the descriptor's
// FAMESIM0_00-FAMESIM2_00.
inline constexpr int FAMESIM3_00 = 2048 + 21;
inline constexpr int FAMESIM4_00 = 2048 + 81;
// The fields by the descriptor's names.
inline constexpr int QQTR = 0, FANUMFIGLI = 91, FAPERCFN = 97, FACONIUGE = 125;
inline constexpr int FACOD00 = 126, FACOFI00 = 171, FAMESIALTRI00 = 1325, FAMESIM2_00 = 1327;
inline constexpr int FAMESICONIUGE = 1385, FAMESIM1_00 = 1387, FAPERC00 = 1475, FAPERC01 = 1482;
inline constexpr int FAMESIM0_00 = 1714;

}  // namespace rn::familiari
