#pragma once
// Year placeholders in the captions of a form or panel, and the enabling of a command button.
#include <string>

#include "libreria.h"

class Dichiarazione;
class QPushButton;
class QWidget;

namespace PANNELLI_NS {

// Replaces the placeholders of `sToken` ("AAAA", also followed by "+" or "-" and a digit, see
// fnSostituisciAnno) in the texts of every control under `oControlli`, by its type: the caption of
// labels, section titlers, menus and command buttons; the caption of KelLabel and KelCheck (an
// input's caption is the KelLabel tied to it); a frame's caption and then its Tag when they are
// not empty; a grid's column headers and the "Text" of its cells of kind "static text". The year
// is `nAnno`, or the return's study year when it is 0; one more when `bPiuUno` and the work is a
// simulation. Errors are ignored: a text that cannot be read or written is left as it is.
void sbAggiornaAnniCaption(Dichiarazione* oDichiarazione, QWidget* oControlli, bool bPiuUno,
                           const std::string& sToken, int nAnno);

// Enables or disables a button; a graphical one (dynamic property "Grafico" true) first takes the
// info background colour (enabled) or the button face colour (disabled).
void sbAbilitaPulsante(QPushButton* oPulsante, bool bAbilita);

}  // namespace PANNELLI_NS
