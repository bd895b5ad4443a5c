#pragma once
// The total-income library KelRd4qrn02W32: quadro RN of the individual return (total income,
// IRPEF by brackets, detractions, net tax) for the form engine and for the other computation
// libraries. The exports keep their names (extern "C") so that they can be looked up by name.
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
void WsbLeggiDelegaF24CR3(char* record, int presente);
void WsbLeggiDelegaF24CR4(char* record, int presente);
void WsbGetBuffersZFU(char* destinazione, int riservato);

}  // extern "C"
