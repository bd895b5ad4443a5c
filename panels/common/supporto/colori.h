#pragma once
// Colour themes by model family: the library's palette (one current index and three colour tables
// indexed by it), the shade of a colour, the function-key pad built from its text and three small
// predicates of the panels.
//
// Colours are 32-bit integers red + 256 × green + 65536 × blue.
#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "libreria.h"
#include "ui/kelpad.h"

class QWidget;

namespace PANNELLI_NS {

inline constexpr int NumeroColori = 28;  // palette entries 0..27

// The current palette index: 1..27 after a recognised model-family code, -1 after an unrecognised
// one, 0 before the first call. Written only by sbImpostaColoriModello.
inline std::int32_t gIndiceColore = 0;
inline std::int32_t gColoreSezione[NumeroColori] = {};
inline std::int32_t gColoreIntestazione[NumeroColori] = {};
inline std::int32_t gColoreDialogo[NumeroColori] = {};

// The index of the family code (compared whole, case-sensitively; -1 for none), then the three
// tables refilled. Index 23 follows the environment variable NEWTSAC at every call.
void sbImpostaColoriModello(std::string_view sCodice);

// Whether the current index lies inside the tables. A reader that finds it outside (-1 after an
// unknown family) leaves its colours as they are.
bool fnPaletteValida();

// Lighter (positive percentage) or darker (negative) by channel, halves rounded to even.
std::int32_t fnVariaLuminositaColore(std::int32_t nColore, std::int32_t nPercentuale);

// The pad of a pad text ("action;caption;key;flag|..."): nullptr when the text holds no "|". An
// entry with fewer than four parts raises Errore 9 to the caller and no pad is returned.
std::shared_ptr<suite::ui::KelLinkPad> fnCreaLinkPad(const QString& sTesto);

// True when the control takes the focus by Tab, is visible and is enabled; False otherwise.
bool fnControlloAttivo(const QWidget* oControllo);

// True when the variable exists with a non-empty value (of any length).
bool fnVariabileAmbienteImpostata(std::string_view sNome);

// Conversions between the panels' colour integers and Qt colours.
QColor ColoreQt(std::int32_t nColore);
std::int32_t ColoreVB(const QColor& c);

}  // namespace PANNELLI_NS
