// The fields the balance, ZFU, CR, delegation and pension steps of the totals engine name,
// against the descriptors of their records: a constant that drifts from its layout would read or
// write a neighbour's bytes.
#include <gtest/gtest.h>

#include "engines/sections/tests/campi_descrittore.h"
#include "engines/totals/campi_chiave.h"
#include "engines/totals/rn_interno.h"
#include "engines/totals/campi_cr.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_rn.h"

namespace {

using campi_descrittore::ControllaNominati;

// The totals work record of the other quadri.
TEST(CampiNominatiTotali, TheOtherQuadriWorkAreaFields) {
    // Many of these slots also stand in the list of campi_descrittore_rn_test.cpp, so moving one
    // of the shared constants fails in both files and both must agree with the descriptor.
    // AQIMP0168, AQIMP0777 and AQIMP0784 are checked only here. Every row is a 7-byte amount; the
    // flags and day counts of the same layout are in the other list.
    ControllaNominati("rd4qrn01", 1, {
        {rn::altri::AQIMP0000, "AQIMP0000", 7},
        {rn::altri::AQIMP0014, "AQIMP0014", 7},
        {rn::altri::AQIMP0028, "AQIMP0028", 7},
        {rn::altri::AQIMP0042, "AQIMP0042", 7},
        {rn::altri::AQIMP0049, "AQIMP0049", 7},
        {rn::altri::AQIMP0056, "AQIMP0056", 7},
        {rn::altri::AQIMP0063, "AQIMP0063", 7},
        {rn::altri::AQIMP0070, "AQIMP0070", 7},
        {rn::altri::AQIMP0077, "AQIMP0077", 7},
        {rn::altri::AQIMP0084, "AQIMP0084", 7},
        {rn::altri::AQIMP0091, "AQIMP0091", 7},
        {rn::altri::AQIMP0098, "AQIMP0098", 7},
        {rn::altri::AQIMP0105, "AQIMP0105", 7},
        {rn::altri::AQIMP0112, "AQIMP0112", 7},
        {rn::altri::AQIMP0119, "AQIMP0119", 7},
        {rn::altri::AQIMP0126, "AQIMP0126", 7},
        {rn::altri::AQIMP0140, "AQIMP0140", 7},
        {rn::altri::AQIMP0147, "AQIMP0147", 7},
        {rn::altri::AQIMP0154, "AQIMP0154", 7},
        {rn::altri::AQIMP0161, "AQIMP0161", 7},
        {rn::altri::AQIMP0168, "AQIMP0168", 7},
        {rn::altri::AQIMP0175, "AQIMP0175", 7},
        {rn::altri::AQIMP0182, "AQIMP0182", 7},
        {rn::altri::AQIMP0189, "AQIMP0189", 7},
        {rn::altri::AQIMP0196, "AQIMP0196", 7},
        {rn::altri::AQIMP0203, "AQIMP0203", 7},
        {rn::altri::AQIMP0210, "AQIMP0210", 7},
        {rn::altri::AQIMP0217, "AQIMP0217", 7},
        {rn::altri::AQIMP0224, "AQIMP0224", 7},
        {rn::altri::AQIMP0231, "AQIMP0231", 7},
        {rn::altri::AQIMP0238, "AQIMP0238", 7},
        {rn::altri::AQIMP0245, "AQIMP0245", 7},
        {rn::altri::AQIMP0252, "AQIMP0252", 7},
        {rn::altri::AQIMP0273, "AQIMP0273", 7},
        {rn::altri::AQIMP0280, "AQIMP0280", 7},
        {rn::altri::AQIMP0287, "AQIMP0287", 7},
        {rn::altri::AQIMP0294, "AQIMP0294", 7},
        {rn::altri::AQIMP0301, "AQIMP0301", 7},
        {rn::altri::AQIMP0308, "AQIMP0308", 7},
        {rn::altri::AQIMP0322, "AQIMP0322", 7},
        {rn::altri::AQIMP0357, "AQIMP0357", 7},
        {rn::altri::AQIMP0364, "AQIMP0364", 7},
        {rn::altri::AQIMP0371, "AQIMP0371", 7},
        {rn::altri::AQIMP0378, "AQIMP0378", 7},
        {rn::altri::AQIMP0392, "AQIMP0392", 7},
        {rn::altri::AQIMP0399, "AQIMP0399", 7},
        {rn::altri::AQIMP0406, "AQIMP0406", 7},
        {rn::altri::AQIMP0413, "AQIMP0413", 7},
        {rn::altri::AQIMP0476, "AQIMP0476", 7},
        {rn::altri::AQIMP0483, "AQIMP0483", 7},
        {rn::altri::AQIMP0490, "AQIMP0490", 7},
        {rn::altri::AQIMP0497, "AQIMP0497", 7},
        {rn::altri::AQIMP0504, "AQIMP0504", 7},
        {rn::altri::AQIMP0511, "AQIMP0511", 7},
        {rn::altri::AQIMP0518, "AQIMP0518", 7},
        {rn::altri::AQIMP0525, "AQIMP0525", 7},
        {rn::altri::AQIMP0532, "AQIMP0532", 7},
        {rn::altri::AQIMP0539, "AQIMP0539", 7},
        {rn::altri::AQIMP0560, "AQIMP0560", 7},
        {rn::altri::AQIMP0588, "AQIMP0588", 7},
        {rn::altri::AQIMP0595, "AQIMP0595", 7},
        {rn::altri::AQIMP0623, "AQIMP0623", 7},
        {rn::altri::AQIMP0637, "AQIMP0637", 7},
        {rn::altri::AQIMP0644, "AQIMP0644", 7},
        {rn::altri::AQIMP0651, "AQIMP0651", 7},
        {rn::altri::AQIMP0658, "AQIMP0658", 7},
        {rn::altri::AQIMP0665, "AQIMP0665", 7},
        {rn::altri::AQIMP0672, "AQIMP0672", 7},
        {rn::altri::AQIMP0679, "AQIMP0679", 7},
        {rn::altri::AQIMP0686, "AQIMP0686", 7},
        {rn::altri::AQIMP0693, "AQIMP0693", 7},
        {rn::altri::AQIMP0700, "AQIMP0700", 7},
        {rn::altri::AQIMP0777, "AQIMP0777", 7},
        {rn::altri::AQIMP0784, "AQIMP0784", 7},
        {rn::altri::AQIMP0791, "AQIMP0791", 7},
        {rn::altri::AQIMP0805, "AQIMP0805", 7},
        {rn::altri::AQIMP0826, "AQIMP0826", 7},
        {rn::altri::AQIMP0833, "AQIMP0833", 7},
        {rn::altri::AQIMP0896, "AQIMP0896", 7},
        {rn::altri::AQIMP0917, "AQIMP0917", 7},
        {rn::altri::AQIMP0938, "AQIMP0938", 7},
        {rn::altri::AQIMP0945, "AQIMP0945", 7},
        {rn::altri::AQIMP0952, "AQIMP0952", 7},
        {rn::altri::AQIMP0959, "AQIMP0959", 7},
        {rn::altri::AQIMP0966, "AQIMP0966", 7},
        {rn::altri::AQIMP0973, "AQIMP0973", 7},
        {rn::altri::AQIMP0987, "AQIMP0987", 7},
        {rn::altri::AQIMP0994, "AQIMP0994", 7},
        {rn::altri::AQIMP1001, "AQIMP1001", 7},
        {rn::altri::AQIMP1008, "AQIMP1008", 7},
        {rn::altri::AQIMP1015, "AQIMP1015", 7},
        {rn::altri::AQIMP1022, "AQIMP1022", 7},
        {rn::altri::AQIMP1029, "AQIMP1029", 7},
        {rn::altri::AQIMP1036, "AQIMP1036", 7},
        {rn::altri::AQIMP1043, "AQIMP1043", 7},
        {rn::altri::AQIMP1050, "AQIMP1050", 7},
        {rn::altri::AQIMP1057, "AQIMP1057", 7},
        {rn::altri::AQIMP1071, "AQIMP1071", 7},
        {rn::altri::AQIMP1085, "AQIMP1085", 7},
        {rn::altri::AQIMP1092, "AQIMP1092", 7},
        {rn::altri::AQIMP1120, "AQIMP1120", 7},
        {rn::altri::AQIMP1127, "AQIMP1127", 7},
        {rn::altri::AQIMP1134, "AQIMP1134", 7},
        {rn::altri::AQIMP1141, "AQIMP1141", 7},
        {rn::altri::AQIMP1148, "AQIMP1148", 7},
        {rn::altri::AQIMP1155, "AQIMP1155", 7},
        {rn::altri::AQIMP1162, "AQIMP1162", 7},
        {rn::altri::AQIMP1169, "AQIMP1169", 7},
        {rn::altri::AQIMP1176, "AQIMP1176", 7},
        {rn::altri::AQIMP1183, "AQIMP1183", 7},
        {rn::altri::AQIMP1190, "AQIMP1190", 7},
        {rn::altri::AQIMP1197, "AQIMP1197", 7},
        {rn::altri::AQIMP1204, "AQIMP1204", 7},
        {rn::altri::AQIMP1211, "AQIMP1211", 7},
        {rn::altri::AQIMP1218, "AQIMP1218", 7},
    });
}

// The expenses record as the computation reads it.
TEST(CampiNominatiTotali, TheExpensesRecordFields) {
    // Lines RP27 to RP30 use two separate runs of amounts. The declared columns alternate from
    // 0368 to 0417, column 1 then column 2 of each line, so the step from one line to the next is
    // 14; the Deducibili amounts run from 0934 to 0955 with a step of 7. RP28, for example, is
    // 0382 and 0389 in the first run and 0941 in the second. The one-byte flag RPFLAG0131 stands
    // right before the amount RPIMP0132, so reading that amount one byte early would take in the
    // flag.
    ControllaNominati("rd4qrn01", 4, {
        {rn::oneri::RP1Col2SpeseSanitarie, "RPIMP0026", 7},
        {rn::oneri::RP2SpeseFamiliariPatologieEsenti, "RPIMP0034", 7},
        {rn::oneri::RP1Col1SpesePatologieEsenti, "RPIMP0042", 7},
        {rn::oneri::RP3SpeseDisabili, "RPIMP0050", 7},
        {rn::oneri::RP31Col1FamiliareCarico, "RPFLAG0131", 1},
        {rn::oneri::RP31ContributiVersatiFamiliariCarico, "RPIMP0132", 7},
        {rn::oneri::OpzioneRateSanitarie, "RPFLAG0268", 1},
        {rn::oneri::RPIMP0276, "RPIMP0276", 7},
        {rn::oneri::RP27Col1DedottiSostituto, "RPIMP0368", 7},
        {rn::oneri::RP27Col2NonDedottiSostituto, "RPIMP0375", 7},
        {rn::oneri::RP28Col1DedottiSostituto, "RPIMP0382", 7},
        {rn::oneri::RP28Col2NonDedottiSostituto, "RPIMP0389", 7},
        {rn::oneri::RP29Col1DedottiSostituto, "RPIMP0396", 7},
        {rn::oneri::RP29Col2NonDedottiSostituto, "RPIMP0403", 7},
        {rn::oneri::RP30Col1DedottiSostituto, "RPIMP0410", 7},
        {rn::oneri::RP30Col2NonDedottiSostituto, "RPIMP0417", 7},
        {rn::oneri::InvestimentiStartUpImporto, "RPIMP0789", 7},
        {rn::oneri::RPIMP0796, "RPIMP0796", 7},
        {rn::oneri::RPIMP0913, "RPIMP0913", 7},
        {rn::oneri::LimitePiu962, "RPIMP0927", 7},
        {rn::oneri::RP27Deducibili, "RPIMP0934", 7},
        {rn::oneri::RP28Deducibili, "RPIMP0941", 7},
        {rn::oneri::RP29Deducibili, "RPIMP0948", 7},
        {rn::oneri::RP30Deducibili, "RPIMP0955", 7},
        {rn::oneri::RPIMP1568, "RPIMP1568", 7},
        {rn::oneri::RPIMP1575, "RPIMP1575", 7},
        {rn::oneri::RP33Totale, "RPIMP1686", 7},
        {rn::oneri::RP80Col8DetrazioneFruita, "RPIMP1759", 7},
        {rn::oneri::RP83Cod4Importo, "RPIMP2011", 7},
    });
}

// Form CR1 of quadro CR.
TEST(CampiNominatiTotali, TheFieldsOfFormCR1) {
    // The CR30 and AltroCredito groups share one inner order, carried residue, previous residue,
    // matured, total used, residue: 0092 to 0120 for the first and 0135 to 0163 for the second, 43
    // further on for each. Their compensated and used amounts lie outside these runs. A
    // Riferimento constant is a field of its own, apart from the column it is named after: CR7Col1
    // is 0028 and RiferimentoCR7Col1 is 0296. Some columns have descriptor names without a number,
    // such as QCRPRIMACF24 for CR7Col3. AltroCreditoCodiceTributo is the only 4-byte field of the
    // list.
    ControllaNominati("rd4quacr", 1, {
        {rn::cr1::CalcoloTotali, "CR1CALCOLO", 1},
        {rn::cr1::CR7Col1ResiduoPrecedente, "CR1IMP0028", 7},
        {rn::cr1::CR7Col2CreditoAnno, "CR1IMP0035", 7},
        {rn::cr1::CR7Col3CompensatoF24, "QCRPRIMACF24", 7},
        {rn::cr1::CR8CanoniNonPercepiti, "CR1IMP0049", 7},
        {rn::cr1::RiferimentoCR9Col1, "CR1IMP0056", 7},
        {rn::cr1::CR9Col1ResiduoPrecedente, "CR1IMP0063", 7},
        {rn::cr1::CR9Col2CompensatoF24, "CR1IMP0077", 7},
        {rn::cr1::RiferimentoCR30CompensatoF24, "CR1IMP0085", 7},
        {rn::cr1::CR30ResiduoRiportato, "CR1IMP0092", 7},
        {rn::cr1::CR30ResiduoPrecedente, "CR1IMP0099", 7},
        {rn::cr1::CR30CreditoMaturato, "CR1IMP0106", 7},
        {rn::cr1::CR30TotaleUtilizzato, "CR1IMP0113", 7},
        {rn::cr1::CR30Residuo, "CR1IMP0120", 7},
        {rn::cr1::RiferimentoAltroCreditoUtilizzato, "CR1IMP0128", 7},
        {rn::cr1::AltroCreditoResiduoRiportato, "CR1IMP0135", 7},
        {rn::cr1::AltroCreditoResiduoPrecedente, "CR1IMP0142", 7},
        {rn::cr1::AltroCreditoMaturato, "CR1IMP0149", 7},
        {rn::cr1::AltroCreditoTotaleUtilizzato, "CR1IMP0156", 7},
        {rn::cr1::AltroCreditoResiduo, "CR1IMP0163", 7},
        {rn::cr1::RiferimentoCR30Utilizzato, "CR1IMP0185", 7},
        {rn::cr1::CR30CompensatoF24, "QCR10DICUI1", 7},
        {rn::cr1::CR30Utilizzato, "CR1IMP0199", 7},
        {rn::cr1::RiferimentoAltroCreditoCompensatoF24, "CR1IMP0211", 7},
        {rn::cr1::RiferimentoCR13Col1, "CR1IMP0223", 7},
        {rn::cr1::AltroCreditoCompensatoF24, "CR1IMP0244", 7},
        {rn::cr1::AltroCreditoUtilizzato, "CR1IMP0251", 7},
        {rn::cr1::CR13Col1ResiduoPrecedente, "CR1IMP0265", 7},
        {rn::cr1::RiferimentoCR7Col1, "CR1IMP0296", 7},
        {rn::cr1::RiferimentoCR7Col3, "CR1IMP0303", 7},
        {rn::cr1::CR1IMP0310, "CR1IMP0310", 7},
        {rn::cr1::CR1IMP0317, "CR1IMP0317", 7},
        {rn::cr1::CR14Col1ErogazioniLiberali, "CR1IMP0324", 7},
        {rn::cr1::CR14Col2RataCredito2020, "CR1IMP0339", 7},
        {rn::cr1::CR14Col3RataCredito2021, "CR1IMP0346", 7},
        {rn::cr1::CR14Col5ErogazioniTreQuote, "CR1IMP0353", 7},
        {rn::cr1::RiferimentoCR14Col2, "CR1IMP0360", 7},
        {rn::cr1::RiferimentoCR14Col3, "CR1IMP0367", 7},
        {rn::cr1::RiferimentoCR14Col4, "CR1IMP0374", 7},
        {rn::cr1::CR14Col4ResiduoPrecedente, "CR1IMP0381", 7},
        {rn::cr1::RiferimentoCR17Col1, "CR1IMP0402", 7},
        {rn::cr1::CR17Col2CompensatoF24, "QCVIDSORVDICUI", 7},
        {rn::cr1::RiferimentoCR9Col2, "CR1IMP0416", 7},
        {rn::cr1::RiferimentoCR15Col1, "CR1IMP0423", 7},
        {rn::cr1::CR15Col1Credito, "QCSCHBONRAT1I", 7},
        {rn::cr1::CR17Col1ResiduoPrecedente, "CR1IMP0444", 7},
        {rn::cr1::RiferimentoCR17Col2, "CR1IMP0451", 7},
        {rn::cr1::AltroCreditoCodiceTributo, "CR1CODTRIB", 4},
    });
}

// Form CR2 of quadro CR.
TEST(CampiNominatiTotali, TheFieldsOfFormCR2) {
    // The descriptor names are close to each other and easy to exchange: Piano is the one-byte
    // QCR2RATE, Contatore the 2-byte QCR2NRATA, and the Rata checked in campi_quadri_rn_test.cpp
    // is the 7-byte CR2RATA. The width column helps to tell them apart. CR10Col5GiaIndicata is a
    // one-byte mark beside the 7-byte amount of the same column, so writing an amount at its
    // offset would run over the bytes that follow.
    ControllaNominati("rd4quacr", 2, {
        {rn::cr2::Tipo, "CR2TIPO", 1},
        {rn::cr2::Piano, "QCR2RATE", 1},
        {rn::cr2::Importo, "QCR2TOTCRED", 7},
        {rn::cr2::Contatore, "QCR2NRATA", 2},
        {rn::cr2::CR10Col5ResiduoPrecedente, "QCR2RESPRECDIC", 7},
        {rn::cr2::CR10Col5GiaIndicata, "CR2GIAINDICATO", 1},
    });
}

// Form CR3 of quadro CR.
TEST(CampiNominatiTotali, TheFieldsOfFormCR3) {
    // QCR3TOTALE is the field of column 6, not of CR12TotaleCompensatoF24, which is CR3COMPF24;
    // going by the word in the descriptor name would cross the two. Both are 7 bytes wide, so
    // their widths could not reveal the exchange. The year is a 2-byte field, and Reintegro,
    // DelegheModificabili and Col4GiaIndicata take one byte each. The single delegation amounts of
    // this layout are checked in campi_quadri_rn_test.cpp.
    ControllaNominati("rd4quacr", 3, {
        {rn::cr3::CR12Col1AnnoAnticipazione, "QCR3ANNOANT", 2},
        {rn::cr3::CR12Col2Reintegro, "QCR3REINTEGRO", 1},
        {rn::cr3::CR12Col3SommaReintegrata, "QCR3SOMREINT", 7},
        {rn::cr3::CR12Col5Credito, "QCR3CREDITO", 7},
        {rn::cr3::CR12Col6CompensatoF24, "QCR3TOTALE", 7},
        {rn::cr3::CR12Col4ResiduoPrecedente, "QCRRESPRECDICIN", 7},
        {rn::cr3::CR12DelegheModificabili, "CR3F24MODIF", 1},
        {rn::cr3::CR12TotaleCompensatoF24, "CR3COMPF24", 7},
        {rn::cr3::CR12Col4GiaIndicata, "CR3GIAINDICATO", 1},
    });
}

// Form CR4 of quadro CR.
TEST(CampiNominatiTotali, TheFieldsOfFormCR4) {
    // QCR6COMPF24 and CR4COMPF24 differ only in their prefix but are two fields: the first is
    // column 2, the second the total. The previous residue and the delegations read are checked in
    // campi_quadri_rn_test.cpp.
    ControllaNominati("rd4quacr", 4, {
        {rn::cr4::CR16Col1Credito, "QCR6CREDITOANNO", 7},
        {rn::cr4::CR16Col2CompensatoF24, "QCR6COMPF24", 7},
        {rn::cr4::CR16TotaleCompensatoF24, "CR4COMPF24", 7},
    });
}

// Form CR5 of quadro CR.
TEST(CampiNominatiTotali, TheFieldsOfFormCR5) {
    // CodiceCredito is a 2-byte field, the rest are 7-byte amounts. Two different residues are
    // named here, column 3 (QCR8RESIDUOAP1) and column 7 (CR5IMP0072), and their equal width makes
    // them easy to confuse.
    ControllaNominati("rd4quacr", 5, {
        {rn::cr5::CodiceCredito, "QCR8CODICE", 2},
        {rn::cr5::CR31Col5CompensatoF24, "QCR8DICUIF24", 7},
        {rn::cr5::CR31Col2CreditoAnno, "QCR8CREDITSPETT", 7},
        {rn::cr5::CR31Col3ResiduoPrecedente, "QCR8RESIDUOAP1", 7},
        {rn::cr5::CR31Col7ResiduoAnniPrecedenti, "CR5IMP0072", 7},
    });
}

// The RN computation reads the CR1 record as its CR record: each amount it names stands in the
// environment's CR layout at the same offset.
TEST(CampiNominatiTotali, TheCR1AmountsTheRNComputationReadsAreAmountsOfItsCRLayout) {
    using namespace rn::cr1;
    // These nine constants are already tied to layout 1 of rd4quacr by the CR1 test above; here
    // the same offsets are held against layout 6 of rd4qrn01. Both checks are needed, because a
    // change to either descriptor alone would break the shared reading of the record. Only offsets
    // are passed, since the two layouts name a field differently: CR14Col1ErogazioniLiberali is
    // CR1IMP0324 in one and CRIMP0324 in the other. A CR1 amount newly read by the computation has
    // to be added to this list as well as to the one above.
    campi_descrittore::ControllaImporti("rd4qrn01", 6,
                                        {CR8CanoniNonPercepiti, CR14Col1ErogazioniLiberali, CR14Col2RataCredito2020, CR14Col3RataCredito2021, CR14Col5ErogazioniTreQuote, CR14Col4ResiduoPrecedente,
                                         CR17Col2CompensatoF24, CR15Col1Credito, CR17Col1ResiduoPrecedente});
}

// The key fields: those of the sectioned records (quadro CR's layout of the environment) and the
// RN records' code.
TEST(CampiNominatiTotali, TheKeyFieldsAreTheDescriptorsKeys) {
    using namespace rn::chiave;
    // LunghezzaDichiarante is one more than the width of QQCOFI, hence the subtraction; using the
    // constant as it stands for the field's width would reach into the byte after it. Type and
    // section are single bytes, while Modulo and SecondoNumero are the 2-byte CRNUM1 and CRNUM2.
    // The constants are checked against the environment's CR layout only, so code that uses them
    // on another record depends on that record starting with the same key.
    ControllaNominati("rd4qrn01", 6, {{Tipo, "QQTR", 1},
                                      {CodiceFiscale, "QQCOFI", LunghezzaDichiarante - 1},
                                      {Sezione, "QQTRSEZ", 1},
                                      {Modulo, "CRNUM1", 2},
                                      {SecondoNumero, "CRNUM2", 2}});
}

}  // namespace
