#pragma once
// Building the bound controls of a panel's form from its entries: the index in the control's
// array, the field, the after-field case and the help topic, as every main panel and sub-panel
// sets them, and the "S"/"N" flags of the fixed bar above the tabs.
#include <QHBoxLayout>
#include <QString>
#include <QWidget>

#include "libreria.h"
#include "ui/kelcontrolli.h"

namespace PANNELLI_NS {

// One entry of a form: index, field, caption, case, help topic and the grey column number beside
// the control (nullptr where a panel shows none).
struct VoceForma {
    int indice;
    const char* macro;
    const char* testo;
    int caso;
    const char* help = nullptr;
    const char* colonna = nullptr;
};

// A bound control of type T at its index, field and case; its help topic when `help` is given.
template <class T>
T* NuovoControlloLegato(QWidget* padre, int indice, const char* macro, int caso, const char* help) {
    auto* c = new T(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->setKelCase(caso);
    if (help) c->setKelHelp(QString::fromUtf8(help));
    return c;
}

// A check box with its caption and the values it stores ticked and clear.
template <class T>
T* NuovoCheckLegato(QWidget* padre, int indice, const char* macro, const char* testo, int caso, const char* attivo,
              const char* spento, const char* help) {
    auto* c = NuovoControlloLegato<T>(padre, indice, macro, caso, help);
    c->setCaption(QString::fromUtf8(testo));
    c->setValoreAttivo(QString::fromUtf8(attivo));
    c->setValoreNonAttivo(QString::fromUtf8(spento));
    return c;
}

// A flag of the fixed bar `barra` ("Quadro stampato", "Definitivo", "Calcoli manuali"): an "S"/"N"
// box from its form entry, appended to the bar's row when the bar has one.
inline suite::ui::KelCheck* FlagBarra(QWidget* barra, const VoceForma& v) {
    auto* c = NuovoCheckLegato<suite::ui::KelCheck>(barra, v.indice, v.macro, v.testo, v.caso, "S", "N", v.help);
    if (auto* riga = qobject_cast<QHBoxLayout*>(barra->layout())) riga->addWidget(c);
    return c;
}

}  // namespace PANNELLI_NS
