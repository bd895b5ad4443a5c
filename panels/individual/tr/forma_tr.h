#pragma once
// Form parts of the quadro TR panels, placed in twips as the panels' forms give them: input
// controls with their index and field, the caption beside a control, the grey column number and
// the bold row frame.
#include <QGroupBox>
#include <QLabel>
#include <QString>

#include <string>

#include "panels/common/supporto/libreria.h"
#include "panels/common/supporto/testo.h"
#include "ui/kelcontrolli.h"

namespace suite::ui {
class KelInput;
}

namespace PANNELLI_NS {

// A control of type T at index `indice` bound (later) to `macro`.
template <class T>
T* NuovoControlloTR(QWidget* padre, int indice, const std::string& macro, int left, int top, int width, int height) {
    auto* c = new T(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->Move(left, top, width, height);
    return c;
}

// A check box storing `si` when ticked and `no` when not.
suite::ui::KelCheck* NuovoCheckTR(QWidget* padre, int indice, const std::string& macro, const QString& caption,
                                  const QString& si, const QString& no, int left, int top, int width);
// An "S"/"N" box of the fixed bar above the sections, `aiuto` its help when given, appended to
// the row of `barra`; nullptr, and no box made, when the bar has no row.
suite::ui::KelCheck* CheckBarraTR(QWidget* barra, int indice, const std::string& macro, const char* caption, int width,
                                  const char* aiuto = nullptr);
// A list of "text;value|" items.
suite::ui::KelCombo* NuovoComboTR(QWidget* padre, int indice, const std::string& macro, const QString& lista, int left,
                                  int top, int width);
// The caption of a control, above it.
suite::ui::KelLabel* DidascaliaTR(QWidget* padre, const QString& testo, QWidget* controllo);
// Captions too wide for the room before the next control of their row wrap onto two lines
// above their control instead of running under the next caption; run once the form is built.
void SistemaDidascalieTR(QWidget* corpo);
// The grey column number at the left of a control.
QLabel* ColonnaTR(QWidget* padre, const QString& numero, QWidget* controllo);
// A row frame with its caption in bold ("TR2 -  ").
QGroupBox* RiquadroTR(QWidget* padre, const QString& caption, int left, int top, int width, int height);
// An input of the rows' width with its caption above and, when `colonna` names one, its column
// number.
suite::ui::KelInput* InputTR(QWidget* f, int indice, const char* macro, const char* caption, const char* colonna,
                             int left, int top);
// A row label in bold.
QLabel* RigoTR(QWidget* padre, const QString& testo, int left, int top);

}  // namespace PANNELLI_NS
