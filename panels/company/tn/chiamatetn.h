#pragma once
// The calls of the TN2 and PN2 panels and dialogs into the computation library KelRd6Mul02W32,
// in one place: what each call is handed, what comes back and what the caller keeps.
//
// The element buffer is the element record's buffer left-aligned in 4096 blanks (a longer one
// whole). "Taken back": the library's text goes back into the caller's string, at its length;
// "a copy": the library works on a copy and nothing comes back.
//
//   SettaAmbiente       WsbSettaAmbienteRd6Mul02()
//   InizializzaBuffer   sbInizializzaBufferW32(element, TN1/PN1 record, state 32-bit): both back
//   LeggiProspetti      sbLeggiProspettiTN2W32 / PN2W32(section 4, section 7, controlled
//                       companies, element): all four back
//   CalcolaProspetti    fnCalcolaProspettiTN2W32 / PN2W32, the same four back; the result is the
//                       number of quadro RM elements
//   DopoCase            fnDopoCaseW32(element, field start 16-bit, case 16-bit): element back
//   Abilitato           fnAbilitaDisabilitaCampoW32(record text of the loop, field start 16-bit,
//                       case 32-bit): 0 enables, any other value disables; the text is not
//                       taken back into the record
//   RefreshTN1          sbRefreshTN1W32(a copy of the TN1 record)
//   Controlli           fnControlliPrimaF10W32(a copy of the element record, 0, tab); result not read
//   CercaLast           fnLocalCercaLastW32(a copy of the element record): the new number
//   AggiornaAnag        sbAggiornaAnagW32(a copy of the element record, 1)
//   RiportiAnnoPrec     sbRiportiAnnoPrecTN2W32 / PN2W32()
//   InfoToolTip         fnInfoToolTipW32(grid record in 2100, back; element cut or padded to
//                       2100, not back; field start 32-bit; text 2100, back): non-zero = a text
#include <cstdint>
#include <string>

namespace chiamatetn {

inline constexpr std::size_t LunghezzaElemento = 4096;
inline constexpr std::size_t LunghezzaInfo = 2100;

// The element record in 4096 blanks.
std::string BufferElemento(const std::string& record);
// A text left-aligned in `n` blanks, or cut to its first `n` characters.
std::string Allinea(const std::string& s, std::size_t n);

void SettaAmbiente();
void InizializzaBuffer(std::string& elemento, std::string& record1, int32_t stato);
void LeggiProspetti(bool tn2, std::string& sezione4, std::string& sezione7, std::string& controllate, std::string& elemento);
int32_t CalcolaProspetti(bool tn2, std::string& sezione4, std::string& sezione7, std::string& controllate,
                         std::string& elemento);
int32_t DopoCase(std::string& elemento, int16_t inizio, int16_t caso);
bool Abilitato(std::string& testo, int16_t inizio, int32_t caso);
void RefreshTN1(const std::string& record1);
void Controlli(const std::string& record, int32_t scheda);
int32_t CercaLast(const std::string& record);
void AggiornaAnag(const std::string& record);
void RiportiAnnoPrec(bool tn2);
// `griglia` (the grid record's buffer) comes back at 2100 characters; the caller writes it back
// into the record. `testo` comes back at 2100 characters.
int32_t InfoToolTip(std::string& griglia, const std::string& elemento, int32_t inizio, std::string& testo);

}  // namespace chiamatetn
