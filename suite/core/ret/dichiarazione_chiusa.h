#pragma once
// Declared functions of the suite's dictionary libraries (KelRd4dic03W32 and its 750, 760 and 730
// neighbours) and copy libraries that the quadro chooser's buttons and simulation actions call.
//
// WfnAggiornaDichiarazioneChiusa740 (flag): closes ("X") or reopens (" ") the open declarant's
// return in the current return object (Dichiarazione::Corrente): "X" writes D4DICHCOMPL "X" and
// the closing date and time (D4_C_DATA, D4_C_ORA, D4_C_MIN, D4_C_SEC) from the clock into the
// declarant's general record, " " clears them; the record is rewritten in its archive and the
// return reads it again (raising AggiornamentoDichiarante). 0 when done; 1 = refused: no
// declarant open, another flag, or the record could not be written (then nothing changes).
int WfnAggiornaDichiarazioneChiusa740(const char* flag);
// The other models' libraries are not part of this system: they refuse (1).
int WfnAggiornaDichiarazioneChiusa750(const char* flag);
int WfnAggiornaDichiarazioneChiusa760(const char* flag);
int WfnAggiornaDichiarazioneChiusa730(const char* flag);

// WfnControllaPeriodoSimulazione (tax code, 100-byte buffer): non-zero when quadri of the
// simulation wait for their carry from the accounting; their list is written into the buffer
// (NUL-terminated when shorter). The answers come from PeriodiSimulazione(), by tax code; a
// code not listed answers 0 and leaves the buffer as it was.
int WfnControllaPeriodoSimulazione(const char* codiceFiscale, char* buffer100);

#include <map>
#include <string>
#include <tuple>
#include <vector>
namespace suite {
// The lists of quadri to carry by tax code, for WfnControllaPeriodoSimulazione (tests set it).
std::map<std::string, std::string>& PeriodiSimulazione();
// The calls that reached the libraries of the other models (function, tax code, argument).
std::vector<std::tuple<std::string, std::string, std::string>>& ChiamateAltriModelli();
}  // namespace suite

// The copy and adaptation libraries of the 750 and the 760 are not part of this system: each call
// is recorded in ChiamateAltriModelli; the deletes answer 0 (nothing of theirs is here), the
// resumes 1 (nothing resumed, so no false success).
int WfnCancellaDich750(const char* codiceFiscale);
int WfnCancellaDich760(const char* codiceFiscale);
int WfnRipresaSimulazione_750(const char* codiceFiscale, const char* listaQuadri);
int WfnRipresaSimulazione_760(const char* codiceFiscale, const char* listaQuadri);
