// The fields of the RN environment named after their descriptor field stand where its layouts lay
// them: a constant that drifts reads or writes a neighbour's bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engines/sections/tests/campi_descrittore.h"
#include "engines/totals/campi_locazioni.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"
#include "records/descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;

// The totals work record of the other quadri (layout 1).
TEST(CampiDescrittoreRN, TheOtherQuadriSlotsAreItsLayouts) {
    using namespace rn::altri;
    // Each row gives the offset constant, the descriptor's name for the field and its width in
    // bytes: 7 for the AQIMP amounts, 2 for the two day counts, 1 for the flags. The first five
    // rows are constants with a name of their own; in the rest constant and field share one name,
    // so a mistyped row shows at a glance. The numbers in the AQIMP names step by the width, 0000,
    // 0007, 0014, so a constant 7 too high lands exactly on the next amount and reads a plausible
    // figure. AQIMP0168, AQIMP0777 and AQIMP0784 have their rows in campi_totali_test.cpp.
    ControllaNominati("rd4qrn01", 1, {
        {GiorniLavoro, "AQGGLAV", 2},
        {GiorniPensione, "AQGGPEN", 2},
        {RedditoSopraSoglia, "AQFLAG1240", 1},
        {PercentualeFANonPrevista, "AQFLAG1242", 1},
        {RedditiPresenti, "AQFLAG1243", 1},
        {AQIMP0000, "AQIMP0000", 7},
        {AQIMP0007, "AQIMP0007", 7},
        {AQIMP0014, "AQIMP0014", 7},
        {AQIMP0021, "AQIMP0021", 7},
        {AQIMP0028, "AQIMP0028", 7},
        {AQIMP0035, "AQIMP0035", 7},
        {AQIMP0042, "AQIMP0042", 7},
        {AQIMP0049, "AQIMP0049", 7},
        {AQIMP0056, "AQIMP0056", 7},
        {AQIMP0063, "AQIMP0063", 7},
        {AQIMP0070, "AQIMP0070", 7},
        {AQIMP0077, "AQIMP0077", 7},
        {AQIMP0084, "AQIMP0084", 7},
        {AQIMP0091, "AQIMP0091", 7},
        {AQIMP0098, "AQIMP0098", 7},
        {AQIMP0105, "AQIMP0105", 7},
        {AQIMP0112, "AQIMP0112", 7},
        {AQIMP0119, "AQIMP0119", 7},
        {AQIMP0126, "AQIMP0126", 7},
        {AQIMP0133, "AQIMP0133", 7},
        {AQIMP0140, "AQIMP0140", 7},
        {AQIMP0147, "AQIMP0147", 7},
        {AQIMP0154, "AQIMP0154", 7},
        {AQIMP0161, "AQIMP0161", 7},
        {AQIMP0175, "AQIMP0175", 7},
        {AQIMP0182, "AQIMP0182", 7},
        {AQIMP0189, "AQIMP0189", 7},
        {AQIMP0196, "AQIMP0196", 7},
        {AQIMP0203, "AQIMP0203", 7},
        {AQIMP0210, "AQIMP0210", 7},
        {AQIMP0217, "AQIMP0217", 7},
        {AQIMP0224, "AQIMP0224", 7},
        {AQIMP0231, "AQIMP0231", 7},
        {AQIMP0238, "AQIMP0238", 7},
        {AQIMP0245, "AQIMP0245", 7},
        {AQIMP0252, "AQIMP0252", 7},
        {AQIMP0259, "AQIMP0259", 7},
        {AQIMP0266, "AQIMP0266", 7},
        {AQIMP0273, "AQIMP0273", 7},
        {AQIMP0280, "AQIMP0280", 7},
        {AQIMP0287, "AQIMP0287", 7},
        {AQIMP0294, "AQIMP0294", 7},
        {AQIMP0301, "AQIMP0301", 7},
        {AQIMP0308, "AQIMP0308", 7},
        {AQIMP0315, "AQIMP0315", 7},
        {AQIMP0322, "AQIMP0322", 7},
        {AQIMP0329, "AQIMP0329", 7},
        {AQIMP0336, "AQIMP0336", 7},
        {AQIMP0343, "AQIMP0343", 7},
        {AQIMP0350, "AQIMP0350", 7},
        {AQIMP0357, "AQIMP0357", 7},
        {AQIMP0364, "AQIMP0364", 7},
        {AQIMP0371, "AQIMP0371", 7},
        {AQIMP0378, "AQIMP0378", 7},
        {AQIMP0385, "AQIMP0385", 7},
        {AQIMP0392, "AQIMP0392", 7},
        {AQIMP0399, "AQIMP0399", 7},
        {AQIMP0406, "AQIMP0406", 7},
        {AQIMP0413, "AQIMP0413", 7},
        {AQIMP0420, "AQIMP0420", 7},
        {AQIMP0427, "AQIMP0427", 7},
        {AQIMP0434, "AQIMP0434", 7},
        {AQIMP0441, "AQIMP0441", 7},
        {AQIMP0448, "AQIMP0448", 7},
        {AQIMP0455, "AQIMP0455", 7},
        {AQIMP0462, "AQIMP0462", 7},
        {AQIMP0469, "AQIMP0469", 7},
        {AQIMP0476, "AQIMP0476", 7},
        {AQIMP0483, "AQIMP0483", 7},
        {AQIMP0490, "AQIMP0490", 7},
        {AQIMP0497, "AQIMP0497", 7},
        {AQIMP0504, "AQIMP0504", 7},
        {AQIMP0511, "AQIMP0511", 7},
        {AQIMP0518, "AQIMP0518", 7},
        {AQIMP0525, "AQIMP0525", 7},
        {AQIMP0532, "AQIMP0532", 7},
        {AQIMP0539, "AQIMP0539", 7},
        {AQIMP0553, "AQIMP0553", 7},
        {AQIMP0560, "AQIMP0560", 7},
        {AQIMP0574, "AQIMP0574", 7},
        {AQIMP0588, "AQIMP0588", 7},
        {AQIMP0595, "AQIMP0595", 7},
        {AQIMP0602, "AQIMP0602", 7},
        {AQIMP0609, "AQIMP0609", 7},
        {AQIMP0616, "AQIMP0616", 7},
        {AQIMP0623, "AQIMP0623", 7},
        {AQIMP0630, "AQIMP0630", 7},
        {AQIMP0637, "AQIMP0637", 7},
        {AQIMP0644, "AQIMP0644", 7},
        {AQIMP0651, "AQIMP0651", 7},
        {AQIMP0658, "AQIMP0658", 7},
        {AQIMP0665, "AQIMP0665", 7},
        {AQIMP0672, "AQIMP0672", 7},
        {AQIMP0679, "AQIMP0679", 7},
        {AQIMP0686, "AQIMP0686", 7},
        {AQIMP0693, "AQIMP0693", 7},
        {AQIMP0700, "AQIMP0700", 7},
        {AQIMP0707, "AQIMP0707", 7},
        {AQIMP0714, "AQIMP0714", 7},
        {AQIMP0721, "AQIMP0721", 7},
        {AQIMP0728, "AQIMP0728", 7},
        {AQIMP0735, "AQIMP0735", 7},
        {AQIMP0742, "AQIMP0742", 7},
        {AQIMP0749, "AQIMP0749", 7},
        {AQIMP0756, "AQIMP0756", 7},
        {AQIMP0763, "AQIMP0763", 7},
        {AQIMP0770, "AQIMP0770", 7},
        {AQIMP0791, "AQIMP0791", 7},
        {AQIMP0798, "AQIMP0798", 7},
        {AQIMP0805, "AQIMP0805", 7},
        {AQIMP0812, "AQIMP0812", 7},
        {AQIMP0819, "AQIMP0819", 7},
        {AQIMP0826, "AQIMP0826", 7},
        {AQIMP0833, "AQIMP0833", 7},
        {AQIMP0840, "AQIMP0840", 7},
        {AQIMP0847, "AQIMP0847", 7},
        {AQIMP0854, "AQIMP0854", 7},
        {AQIMP0861, "AQIMP0861", 7},
        {AQIMP0868, "AQIMP0868", 7},
        {AQIMP0875, "AQIMP0875", 7},
        {AQIMP0882, "AQIMP0882", 7},
        {AQIMP0889, "AQIMP0889", 7},
        {AQIMP0896, "AQIMP0896", 7},
        {AQIMP0903, "AQIMP0903", 7},
        {AQIMP0910, "AQIMP0910", 7},
        {AQIMP0917, "AQIMP0917", 7},
        {AQIMP0924, "AQIMP0924", 7},
        {AQIMP0931, "AQIMP0931", 7},
        {AQIMP0938, "AQIMP0938", 7},
        {AQIMP0945, "AQIMP0945", 7},
        {AQIMP0952, "AQIMP0952", 7},
        {AQIMP0959, "AQIMP0959", 7},
        {AQIMP0966, "AQIMP0966", 7},
        {AQIMP0973, "AQIMP0973", 7},
        {AQIMP0987, "AQIMP0987", 7},
        {AQIMP0994, "AQIMP0994", 7},
        {AQIMP1001, "AQIMP1001", 7},
        {AQIMP1008, "AQIMP1008", 7},
        {AQIMP1015, "AQIMP1015", 7},
        {AQIMP1022, "AQIMP1022", 7},
        {AQIMP1029, "AQIMP1029", 7},
        {AQIMP1036, "AQIMP1036", 7},
        {AQIMP1043, "AQIMP1043", 7},
        {AQIMP1050, "AQIMP1050", 7},
        {AQIMP1057, "AQIMP1057", 7},
        {AQIMP1064, "AQIMP1064", 7},
        {AQIMP1071, "AQIMP1071", 7},
        {AQIMP1078, "AQIMP1078", 7},
        {AQIMP1085, "AQIMP1085", 7},
        {AQIMP1092, "AQIMP1092", 7},
        {AQIMP1099, "AQIMP1099", 7},
        {AQIMP1106, "AQIMP1106", 7},
        {AQIMP1113, "AQIMP1113", 7},
        {AQIMP1120, "AQIMP1120", 7},
        {AQIMP1127, "AQIMP1127", 7},
        {AQIMP1134, "AQIMP1134", 7},
        {AQIMP1141, "AQIMP1141", 7},
        {AQIMP1148, "AQIMP1148", 7},
        {AQIMP1155, "AQIMP1155", 7},
        {AQIMP1162, "AQIMP1162", 7},
        {AQIMP1169, "AQIMP1169", 7},
        {AQIMP1176, "AQIMP1176", 7},
        {AQIMP1183, "AQIMP1183", 7},
        {AQIMP1190, "AQIMP1190", 7},
        {AQIMP1197, "AQIMP1197", 7},
        {AQIMP1204, "AQIMP1204", 7},
        {AQIMP1211, "AQIMP1211", 7},
        {AQIMP1218, "AQIMP1218", 7},
        {AQFLAG1233, "AQFLAG1233", 1},
        {AQFLAG1235, "AQFLAG1235", 1},
        {AQFLAG1236, "AQFLAG1236", 1},
        {AQFLAG1237, "AQFLAG1237", 1},
        {AQFLAG1238, "AQFLAG1238", 1},
        {AQFLAG1239, "AQFLAG1239", 1},
        {AQFLAG1241, "AQFLAG1241", 1},
        {AQFLAG1245, "AQFLAG1245", 1},
        {AQFLAG1246, "AQFLAG1246", 1},
        {AQFLAG1247, "AQFLAG1247", 1},
        {AQFLAG1249, "AQFLAG1249", 1},
        {AQFLAG1250, "AQFLAG1250", 1},
    });
}

// The expenses record (layout 4).
TEST(CampiDescrittoreRN, TheExpensesFieldsAreItsLayouts) {
    using namespace rn::oneri;
    // Rows are sorted by the number in the field name, which makes the place of a new row easy to
    // find. That number follows the widths: RPIMP0050 takes 7 bytes, then come the one-byte flags
    // 0057 and 0058, then the amount 0059. The slot can't be worked out from a detraction rate:
    // SezIIIDetrazione60 is 1075, SezIIIDetrazione50 is 1089 and SezIIIDetrazione36 is 1836,
    // between the 85 and 90 ones. RCSezione2Segnato is a 7-byte amount field, not a one-byte flag
    // like the RPFLAG rows. More fields of this layout are checked in campi_rn_test.cpp and
    // campi_totali_test.cpp.
    ControllaNominati("rd4qrn01", 4, {
        {RP1Col2SpeseSanitarie, "RPIMP0026", 7},
        {RP2SpeseFamiliariPatologieEsenti, "RPIMP0034", 7},
        {RP1Col1SpesePatologieEsenti, "RPIMP0042", 7},
        {RP3SpeseDisabili, "RPIMP0050", 7},
        {RP4ProspettoVeicoli, "RPFLAG0057", 1},
        {RP4Rateizzazione, "RPFLAG0058", 1},
        {RP4Col1SpesaAcquistoVeicolo, "RPIMP0059", 7},
        {RP5Rateizzazione, "RPFLAG0074", 1},
        {RP5SpeseAcquistoCaniGuida, "RPIMP0075", 7},
        {RP6Anno2020ImportoRata, "RPIMP0084", 7},
        {RP7Col1Interessi, "RPIMP0092", 7},
        {RP8Cod10InteressiMutuiIpotecariCostruzione, "RPIMP0116", 7},
        {RP31ContributiVersatiFamiliariCarico, "RPIMP0132", 7},
        {RP8Cod24ErogazioniLiberaliSocietaCultura, "RPIMP0198", 7},
        {RP8Cod27ErogazioniLiberaliFavoreEnti, "RPIMP0222", 7},
        {RP8Cod28ErogazioniLiberaliFavoreFondazioni, "RPIMP0230", 7},
        {RP8Cod28ErogazioniLiberaliFondazioniSeconda, "RPIMP0237", 7},
        {OpzioneRateSanitarie, "RPFLAG0268", 1},
        {RP18SpeseDetrazione30, "RPIMP0354", 7},
        {RP18SpeseDetrazione35, "RPIMP0361", 7},
        {RP26Cod7ErogazioniLiberaliDeducibili, "RPIMP0441", 7},
        {SezIVDetrazione55, "RPIMP0471", 7},
        {SezIVDetrazione65, "RPIMP0485", 7},
        {RP81MantenimentoCaniGuida, "RPFLAG0512", 1},
        {RP83Cod1DetrazioneBorsaStudio, "RPIMP0514", 7},
        {RP83Cod2ErogazioniLiberaliOspedaleGalliera, "RPIMP0521", 7},
        {RP6Anno2019ImportoRata, "RPIMP0617", 7},
        {RP6Anno2021ImportoRata, "RPIMP0669", 7},
        {RP26Cod8Importo, "RPIMP0720", 7},
        {RP8Cod15SpeseAddettiAssistenzaPersonale, "RPIMP0736", 7},
        {InvestimentiStartUpImporto, "RPIMP0789", 7},
        {RPIMP0796, "RPIMP0796", 7},
        {RP26Cod12Importo, "RPIMP0820", 7},
        {RPIMP0913, "RPIMP0913", 7},
        {LimitePiu962, "RPIMP0927", 7},
        {RP73, "RPIMP0970", 7},
        {StartUpTotale, "RPIMP1036", 7},
        {RP58RataAnnuale, "RPIMP1061", 7},
        {SezIIIDetrazione60, "RPIMP1075", 7},
        {SezIIIDetrazione50, "RPIMP1089", 7},
        {SezIIIDetrazione65, "RPIMP1103", 7},
        {RP18Cod62SpeseDetrazione26, "RPIMP1124", 7},
        {RP8Cod15SpeseLimiteReddito, "RPIMP1131", 7},
        {RP8Cod24ErogazioniLimiteReddito, "RPIMP1138", 7},
        {RP8Cod27ErogazioniLimiteReddito, "RPIMP1145", 7},
        {RP8Cod28ErogazioniLimiteReddito, "RPIMP1152", 7},
        {RP8Cod28SecondaParteLimiteReddito, "RPIMP1159", 7},
        {RP26Cod7ImportoLimite2Reddito, "RPIMP1166", 7},
        {RP26Cod8ImportoLimite10Reddito, "RPIMP1173", 7},
        {RPIMP1180, "RPIMP1180", 7},
        {RP18SpeseDetrazione19, "RPIMP1187", 7},
        {RP18AltreSpeseDetrazione19, "RPIMP1194", 7},
        {TotaleOneriDeducibiliAmmessi, "RPIMP1201", 7},
        {RP8Cod11InteressiLimiteRedditiTerreni, "RPIMP1243", 7},
        {RP8Cod45SpeseLimiteReddito, "RPIMP1250", 7},
        {RP8Cod45SpeseIscrizioneConservatoriMusica, "RPIMP1308", 7},
        {RateDetrazione50, "RPIMP1316", 7},
        {RP91Col3, "RPIMP1554", 7},
        {RP91Col4, "RPIMP1561", 7},
        {RPIMP1568, "RPIMP1568", 7},
        {RPIMP1575, "RPIMP1575", 7},
        {RP33Totale, "RPIMP1686", 7},
        {RP59RataAnnuale, "RPIMP1700", 7},
        {RP80Col7InteressiDetrazioneFruita, "RPIMP1752", 7},
        {RP80Col8DetrazioneFruita, "RPIMP1759", 7},
        {RP26Cod12ImportoLimite20Reddito, "RPIMP1766", 7},
        {SezIIIDetrazione70, "RPIMP1780", 7},
        {SezIIIDetrazione75, "RPIMP1794", 7},
        {SezIIIDetrazione80, "RPIMP1808", 7},
        {SezIIIDetrazione85, "RPIMP1822", 7},
        {SezIIIDetrazione36, "RPIMP1836", 7},
        {SezIIIDetrazione90, "RPIMP1850", 7},
        {SezIIIDetrazione110, "RPIMP1864", 7},
        {SezIVDetrazione70, "RPIMP1878", 7},
        {SezIVDetrazione75, "RPIMP1892", 7},
        {SezIVDetrazione50, "RPIMP1906", 7},
        {SezIVDetrazione60, "RPIMP1920", 7},
        {SezIVDetrazione80, "RPIMP1934", 7},
        {SezIVDetrazione85, "RPIMP1948", 7},
        {SezIVDetrazione90, "RPIMP1962", 7},
        {SezIVDetrazione110, "RPIMP1976", 7},
        {RP91Col1, "RPIMP1983", 7},
        {RP91Col2, "RPIMP1990", 7},
        {RateDetrazione110, "RPIMP1997", 7},
        {RP83Cod3Importo, "RPIMP2004", 7},
        {RP18Cod61SpeseDetrazione26, "RPIMP2018", 7},
        {RP18SpeseDetrazione90, "RPIMP2025", 7},
        {TotaleCampione, "RPIMP2243", 7},
        {RPIMP2257, "RPIMP2257", 7},
        {RPIMP2264, "RPIMP2264", 7},
        {RPIMP2271, "RPIMP2271", 7},
        {RPIMP2299, "RPIMP2299", 7},
        {RPIMP2306, "RPIMP2306", 7},
        {RPIMP2313, "RPIMP2313", 7},
        {RPIMP2320, "RPIMP2320", 7},
        {RPIMP2327, "RPIMP2327", 7},
        {RPIMP2334, "RPIMP2334", 7},
        {RPIMP2341, "RPIMP2341", 7},
        {RCTipo1, "RPIMP2348", 7},
        {RCTipo2Uno, "RPIMP2355", 7},
        {RCTipo2Due, "RPIMP2362", 7},
        {RCTipo7, "RPIMP2369", 7},
        {RCSezione2Segnato, "RPIMP2376", 7},
        {RCSezione2, "RPIMP2383", 7},
        {RLQuotaResidua, "RPIMP2390", 7},
        {RLCodice6Residuo, "RPIMP2397", 7},
        {RLImpresa, "RPIMP2404", 7},
    });
}

// The CR section-2 record (layout 6).
TEST(CampiDescrittoreRN, TheCreditFieldsAreItsLayouts) {
    using namespace rn::crediti;
    // The columns of a line don't lie in column order, so an offset can't be had by adding 7 to
    // the column before. The CR7 columns do follow each other, 0028, 0035 and 0042, but CR9 jumps
    // from 0063 to 0077, and in CR13 column 2 (0230) and column 3 (0237) come before column 1
    // (0265), with column 4 far off at 0437. CRNUM1 and CRNUM2 are 2-byte numbers that the key
    // test in campi_totali_test.cpp checks again under the names Modulo and SecondoNumero.
    ControllaNominati("rd4qrn01", 6, {
        {CRNUM1, "CRNUM1", 2},
        {CRNUM2, "CRNUM2", 2},
        {CR7Col1ResiduoPrecedente, "CRIMP0028", 7},
        {CR7Col2CreditoAnno, "CRIMP0035", 7},
        {CR7Col3CompensatoF24, "CRIMP0042", 7},
        {CR9Col1ResiduoPrecedente, "CRIMP0063", 7},
        {CR9Col2CompensatoF24, "CRIMP0077", 7},
        {CR13Col2CreditoAnno, "CRIMP0230", 7},
        {CR13Col3CompensatoF24, "CRIMP0237", 7},
        {CR13Col1ResiduoPrecedente, "CRIMP0265", 7},
        {CR14Col1ErogazioniLiberali, "CRIMP0324", 7},
        {CR13Col4UtilizzatoAtti, "CRIMP0437", 7},
    });
}

// The family record (layout 5).
TEST(CampiDescrittoreRN, TheFamilyFieldsAreItsLayouts) {
    using namespace rn::familiari;
    // Widths are mixed here, so neighbours can't be reached by a fixed step: 1 byte for QQTR,
    // FACONIUGE and FACOD00, 2 for the month and count fields, 7 for the percentages and 16 for
    // FACOFI00. FAPERC is checked at both 00 and 01, which also pins the distance between those
    // two constants; the other numbered names are checked at 00 only. The numbers in these names
    // are not byte positions, so the descriptor is the one place to look when a constant is in
    // doubt.
    ControllaNominati("rd4qrn01", 5, {
        {QQTR, "QQTR", 1},
        {FANUMFIGLI, "FANUMFIGLI", 2},
        {FAPERCFN, "FAPERCFN", 7},
        {FACONIUGE, "FACONIUGE", 1},
        {FACOD00, "FACOD00", 1},
        {FACOFI00, "FACOFI00", 16},
        {FAMESIALTRI00, "FAMESIALTRI00", 2},
        {FAMESIM2_00, "FAMESIM2_00", 2},
        {FAMESICONIUGE, "FAMESICONIUGE", 2},
        {FAMESIM1_00, "FAMESIM1_00", 2},
        {FAPERC00, "FAPERC00", 7},
        {FAPERC01, "FAPERC01", 7},
        {FAMESIM0_00, "FAMESIM0_00", 2},
    });
}

// The rent rows of quadro RP the rent detractions read when the expenses record has none.
TEST(CampiDescrittoreRN, TheRentRowFieldsAreItsLayouts) {
    using namespace rn::locazioni;
    // The descriptor is that of quadro RP itself, rd4quarp, and not the RN environment's rd4qrn01
    // used by the tests above, so layout 7 counts within another file. The three fields pair a
    // 2-byte day count with a 7-byte share and a 7-byte rent. The day and percentage fields of the
    // expenses record are other constants, in rn::oneri, checked in campi_rn_test.cpp; offsets of
    // the two records must not be exchanged.
    ControllaNominati("rd4quarp", 7, {
        {Giorni, "RED_GIORNI", 2},
        {Quota, "RPLI0024", 7},
        {Canone, "RPLI0167", 7},
    });
}

// The layouts the engine initialises its records with.
TEST(CampiDescrittoreRN, TheEnginesRecordsTakeTheirLayouts) {
    // The layouts looked up below belong to this object, so it has to stay in scope for as long as
    // their pointers are used.
    Pds pds;
    // A failed load ends the test here with the loader's own message, instead of a run of missing
    // layouts further down that would hide the cause.
    ASSERT_TRUE(pds.Load("rd4qrn01")) << pds.UltimoErrore();
    // The field tests above pass their layout numbers as literals (1, 4, 5, 6); this table is what
    // ties the rn::layout constants to the layouts by name. If the Oneri constant held the number
    // of the family layout, the lookup would still succeed but return RD4QRNFA instead of
    // RD4QRNRP, and a record would be initialised with another record's fields.
    const struct {
        int numero;
        // Serves both as the expected layout name and as the label of a failure, since the number
        // alone would not tell which case broke.
        const char* nome;
    } casi[] = {{rn::layout::BufferRN, "RD4QRN01"}, {rn::layout::AltriQuadri, "RD4QRNAQ"},
                {rn::layout::Oneri, "RD4QRNRP"},     {rn::layout::Familiari, "RD4QRNFA"},
                {rn::layout::CreditiCR, "RD4QRNCR"}};
    for (const auto& c : casi) {
        // The lookup goes by number only, so a wrong but existing number gives a valid pointer;
        // the name comparison below is what catches that.
        const LayoutDescrittore* l = pds.Layout(c.numero);
        // Fatal on purpose of the next line, which dereferences the pointer. It leaves the whole
        // test, not just this case, so the layouts after a missing one are not examined in that
        // run.
        ASSERT_NE(l, nullptr) << c.nome;
        // Not fatal, so two swapped constants are both reported in one run. Layout names are in
        // capitals (RD4QRN01), while the descriptor is loaded by its lower-case name (rd4qrn01).
        EXPECT_EQ(l->nome, c.nome);
    }
}

// The archives the engine reaches by name are the ones the environment opens at those numbers.
TEST(CampiDescrittoreRN, TheNamedArchivesAreTheDescriptorsArchives) {
    // Passed to the loader below, and printed if the load fails.
    std::string errore;
    // The descriptor file is read directly here, without a Pds, because the test needs its list of
    // archives and not its layouts. REDDITI_DATA_DIR must be defined by the build, and the
    // descriptor must lie in its descriptors folder under the name rd4qrn01.x.
    const auto d = CaricaDescrittore(std::filesystem::path(REDDITI_DATA_DIR) / "descriptors" / "rd4qrn01.x", errore);
    // The result is dereferenced in the loop, so an empty one has to stop the test before that
    // point.
    ASSERT_TRUE(d) << errore;
    using rn::ArchivioRN;
    // Archive names don't follow from the quadro's letters, so each pair has to be taken from the
    // descriptor: QuadroRC is qc but QuadroCR is qfc, QuadroRF is qf but Familiari is qfam, and
    // QuadroVE is qrxve. An enumerator added to ArchivioRN is not picked up by itself; it needs a
    // row here to be covered.
    const struct {
        ArchivioRN archivio;
        const char* nome;
    } casi[] = {{ArchivioRN::QuadroRN, "/usr/diz4/qn"},        {ArchivioRN::QuadroCR, "/usr/diz4/qfc"},
                {ArchivioRN::TabellaAcconti, "/usr/base/tabacc"}, {ArchivioRN::Trasparenza, "/usr/diz4/qtrasp"},
                {ArchivioRN::QuadroRU, "/usr/diz4/qu"},        {ArchivioRN::TabellaIrpef, "/usr/base/tabirpef"},
                {ArchivioRN::QuadroVE, "/usr/diz4/qrxve"},     {ArchivioRN::Familiari, "/usr/diz4/qfam"},
                {ArchivioRN::QuadroRL, "/usr/diz4/ql"},        {ArchivioRN::QuadroRP, "/usr/diz4/qp"},
                {ArchivioRN::QuadroRB, "/usr/diz4/qb"},        {ArchivioRN::QuadroRC, "/usr/diz4/qc"},
                {ArchivioRN::QuadroRE, "/usr/diz4/qe"},        {ArchivioRN::QuadroRF, "/usr/diz4/qf"},
                {ArchivioRN::QuadroRG, "/usr/diz4/qg"},        {ArchivioRN::QuadroRH, "/usr/diz4/qh"},
                {ArchivioRN::QuadroRS, "/usr/diz4/qs"},        {ArchivioRN::QuadroRM, "/usr/diz4/qm"},
                {ArchivioRN::QuadroRT, "/usr/diz4/qt"},        {ArchivioRN::QuadroRA, "/usr/diz4/qa"}};
    for (const auto& c : casi) {
        // The enumerator's numeric value is the archive number in the descriptor, and a scoped
        // enum needs the cast to give it up. Reordering the enumerators, or inserting one without
        // an explicit value, can therefore point the engine at a different archive while
        // everything still compiles.
        const ArchivioDescrittore* a = d->Archivio(static_cast<int>(c.archivio));
        // Guards the dereference below; a number the descriptor lacks ends the test, with the
        // expected path naming the case.
        ASSERT_NE(a, nullptr) << c.nome;
        // The path is compared as text with what the descriptor declares, so the test needs no
        // archive at that place. A mismatch is reported and the loop goes on, which shows how far
        // a shift in the numbering reaches.
        EXPECT_EQ(a->nome, c.nome);
    }
}

}  // namespace
