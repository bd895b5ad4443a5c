#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class IAppContainer;
class IMainForm;
class Risorse;

// The ISA library's own builds of the procedures the suite's component libraries share: the
// function keys of a plug-in window, a Yes/No question with a resource text, the ISA code of an
// activity, the library's project name, and the palette of a model family (28 rows of
// background, header and light colours; Windows RGB values, red in the low byte).
namespace ModImpostazioni {

inline constexpr long RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The palette row of the current model family (1..27).
extern long m_nIndicePalette;
extern std::array<long, 28> m_aColoreSfondo, m_aColoreTestata, m_aColoreChiaro;
// The row an unknown model family takes: the neutral grey of the "CUR" family. The palette has no
// row for such a family, and the colours are always read from a row.
inline constexpr long RigaPalettePredefinita = 15;

// Shift+F12 "Save", F2 "Delete": executed on a window opened by link (or with KELDEBUG on),
// after saving "LastQuadroExitState" = "DOSCROLL"; key and shift then become 0.
void sbTastiFunzioneModulo(std::int16_t& KeyCode, std::int16_t& Shift, IMainForm& finestra);
// The Yes/No question with resource text 4100 (primo True) or 4101, No the default; True for
// Yes, and True without asking when `chiedi` is False. `rifocalizza` (when given) is called
// after the answer, its errors ignored.
bool fnChiediConferma(bool primo, bool chiedi, std::string_view titolo, Risorse* risorse,
                      const std::function<void()>& rifocalizza = {});
// The ISA code of an activity for the business quadro and year from "\usr\base\stuatt07":
// "" when the table has no candidate, "NC" when none fits the quadro.
std::string fnCodiceISADaAttivita(std::string_view attivita, std::int16_t ModDic, std::int16_t anno);
// Whether the ISA code is in the year's list of codes that fit every quadro (lists of the years
// 2018-2021; no list for any other year).
bool fnCodiceISAInElenco(std::string_view codice, std::int16_t anno);
std::string fnNomeProgetto();
// The palette row of a model family (exact comparison); the rows are filled on every call.
void sbImpostaColoriModello(std::string_view codice);
// Opens a document of the ministry's instructions through the suite's instructions object
// (created by ProgID, given the document and the container); its answer, False when it cannot be
// created or refuses the document.
bool fnApriIstruzioniMinisteriali(IAppContainer* contenitore, std::string_view documento);
// The row of the palette to read (m_nIndicePalette when it is a row, else the default row).
long RigaPalette();

}  // namespace ModImpostazioni
