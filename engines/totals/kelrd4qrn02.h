#pragma once
// The total-income library KelRd4qrn02W32: quadro RN of the individual return (total income,
// IRPEF by brackets, detractions, credits, balance, integrative treatment, advances, the ZFU
// re-determination) for the form engine and for the other computation libraries, and the hooks
// of the credits quadro CR. The exports keep their names (extern "C") so that they can be looked
// up by name.
//
// Buffers:
//   the RN work buffer (first pair) is rn::LunghezzaBufferRN bytes: record 'N' (0-2047), record
//   '1' (2048-4095) and the work fields behind them (up to the tax-code labels at 4296 and 4304);
//   the second pair buffer is 4096 bytes (its second record has code '2'), the receiving buffer
//   2048. The expenses record a caller hands to WCalcolaRedditoComplessivoRN is
//   rn::LunghezzaRecordOneri bytes: the 2048-byte record and the Campione d'Italia amounts after it.

namespace rn {

inline constexpr int LunghezzaRecord = 2048;
inline constexpr int LunghezzaCoppia = 4096;
// Record codes (byte 19 of the key): the first pair 'N' and '1', the second pair
// CodiceSecondaCoppia and '2'.
inline constexpr char CodiceSecondaCoppia = 'Q';
// 4203 would not hold the work fields the computation uses (4229-4292) nor the labels at 4296
// and 4304: the buffer is as long as its layout.
inline constexpr int LunghezzaBufferRN = 4308;
// What the other libraries' callers allocate for the work buffer they hand over (the RN fields
// they read back all lie below it).
inline constexpr int LunghezzaLavoroChiamante = 4203;
// The expenses main-record buffer a caller hands over: the 2048-byte record and the expenses
// engine's work area after it (the Campione d'Italia amounts 2243-2404, the mark at 2421).
inline constexpr int LunghezzaRecordOneri = 2648;

}  // namespace rn

extern "C" {

int WsbSettaAmbienteRd4qrn02();
void WfnChiamate(char* primo, char* ricevente, char* secondo, int presente);
int WfnRegistra(char* primo, char* secondo);
int WfnCancella(char* primo, char* secondo);
int WCalcolaRedditoComplessivoRN(char* lavoro, char* recordChiamante);
int WCalcolaRedditoComplessivoRN_II(char* lavoro, char* recordChiamante, char* recordRS, int a,
                                    int b, int c);
int WCalcolaPrevidenzaComplementare(char* recordOneri, char* recordRN);

// Field hooks of quadro RN, as the form engine calls them: (first pair, second pair, case code,
// field offset, buffer flag); the flag is non-zero for a field of the second pair.
// WfnDopoCase answers 0; WfnSaltaCampi 1 to skip the field, 0 to leave it open.
int WfnDopoCase(char* primo, char* secondo, int caso, int campo, int flag);
int WfnSaltaCampi(char* primo, char* secondo, int caso, int campo, int flag);
// Exit checks of quadro RN, group 1 to 6 (any other group checks nothing); the second buffer is
// not read. The findings go to the message log; the answer is 0.
int WfnKelPad(char* primo, char* secondo, int gruppo);

// Quadro CR, forms "740_CR1" to "740_CR5". The record buffer is the 2048-byte CR record and a
// second 2048-byte part. The form engine passes (record, field offset, case code[, flag]).
int WfnChiamateCR1(char* record, int presente);
// 0, or -1 when the value is refused (an unknown F24 tax code).
int WfnDopoCaseCR1(char* record, int campo, int caso);
// -1 when the field is skipped (it may be cleared), else 0.
int WfnSaltaCampiCR1_2_3(char* record, int campo, int caso, int flag);
// Exit checks of the active CR form; the group selects the section of CR1. 0.
int WfnKelPadCR1_2_3(char* record, int gruppo);
void WsbLeggiDelegaF24CR3(char* record, int presente);
void WsbLeggiDelegaF24CR4(char* record, int presente);
// The save and delete follow-ups of the active quadro (RN, CR1, CR3, CR4) with the record and
// the record as it was opened. 0.
int WsbDisabCredDelegaAggFlagCR(char* record, char* confronto, int riservato);

// The urban free zone: the re-determined RN work buffer (rn::LunghezzaBufferRN bytes), and the
// ZFU tooltip amount of a quadro RS record (written at 4215; 0, or the archive's error code when
// the RS records are missing).
void WsbGetBuffersZFU(char* destinazione, int riservato);
int WsbCalcToolTipZFU(char* record);

}  // extern "C"
