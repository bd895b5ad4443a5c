// The ISA sheet window as the walks reach it: found among the top-level windows, a section chosen
// by its key, a value typed into one of its fields.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "isa/window/frmschedaisa_finestra.h"
#include "sessione_fixture.h"
#include "ucisapanel.h"

namespace prova_sessione {

// The sheet window open on its own, over the window that opened it.
inline isa::FinestraSchedaISA* FinestraSchedaAperta() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* w = dynamic_cast<isa::FinestraSchedaISA*>(t); w && w->isVisible()) return w;
    return nullptr;
}

inline int IndiceSezione(isa::FinestraSchedaISA& w, const QString& chiave) {
    for (int i = 0; i < w.SectionBar1->count(); ++i)
        if (w.SectionBar1->tabData(i).toString() == chiave) return i;
    return -1;
}

// Section A0 of the sheet shown and `testo` typed into its field `campo`, the input closed as
// leaving the field closes it.
inline void DigitaInA0(isa::FinestraSchedaISA& w, const char* campo, const QString& testo) {
    const int a0 = IndiceSezione(w, QStringLiteral("QUADROA0"));
    ASSERT_GE(a0, 0);
    w.SectionBar1->setCurrentIndex(a0);
    Attendi();
    auto* casella = qobject_cast<QLineEdit*>(w.IsaPanel1->Controllo(campo));
    ASSERT_NE(casella, nullptr);
    casella->setFocus();
    casella->setText(testo);
    w.IsaPanel1->ChiudiInput();
}

}  // namespace prova_sessione
