#pragma once
// What the support modules read of a control by name in the original: its type name, its
// background colour and the numeric value of a help text.
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>

#include "libreria.h"

namespace PANNELLI_NS {

// The type name the panels compare ("KelInput", "KelCF", "KelCheck", "KelCombo", "KelDisplay",
// "KelLabel", "KelComune", "KelSpread", "SectionTitler", "ucScroller", "ucRedQuadriMul", "Frame",
// "Label", "OptionButton", "SSTab", "CommandButton", ...); the class name for other widgets.
std::string NomeTipo(const QWidget* w);

// The leading decimal number of a text (0 when it does not start with one).
double ValoreNumerico(const QString& testo);

// The background colour (BackColor) of a widget, and setting it (the widget then paints it).
std::int32_t ColoreSfondo(const QWidget* w);
void ImpostaColoreSfondo(QWidget* w, std::int32_t colore);
void ImpostaColoreTesto(QWidget* w, std::int32_t colore);

// The hourglass of a panel's opening: set once, put back once (also by the destructor).
class CursoreAttesa {
public:
    ~CursoreAttesa() { Ripristina(); }
    void Imposta();
    void Ripristina();

private:
    bool impostato_ = false;
};

}  // namespace PANNELLI_NS
