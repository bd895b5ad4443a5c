#pragma once
// Wiring a multi-record host into the main panel that shows it, each step on its own: a step
// that fails leaves that setting out and the next one runs, so the host is always there
// whatever the return holds.
#include "libreria.h"
#include "ui/pannello.h"
#include "ui/ucredquadrimul.h"
#include "ret/dichiarazione.h"

namespace PANNELLI_NS {

// One wiring step; a failure is dropped.
template <class Passo>
void PassoMul(Passo&& passo) {
    try {
        passo();
    } catch (...) {
        // the control simply lacks this setting
    }
}

// The host given the panel's container, return, child application and scroller.
inline void AmbienteMul(suite::ui::ucRedQuadriMul& m, const suite::ui::ContestoPannello& p) {
    PassoMul([&] { m.Contenitore(p.Contenitore()); });
    PassoMul([&] { m.Dichiarazione(p.Dichiarazione()); });
    PassoMul([&] { m.ChildApp(p.ChildApp()); });
    PassoMul([&] { m.ucScroller(p.ucScroller()); });
}

// The host's no-modify flag, its frame tagged with the section quadro's title and description,
// and the host attached.
inline void AttaccaMul(suite::ui::ucRedQuadriMul& m, QWidget* frame, const suite::ui::ContestoPannello& p) {
    PassoMul([&] {
        bool nm = p.NoModifica();
        m.NoModifica(nm);
    });
    PassoMul([&] {
        DescrittoreQuadro* s = p.Dichiarazione()->Quadro(m.chiavequadro());
        suite::ui::ImpostaTag(frame, QString::fromStdString(s->TitoloSezione() + "|" + s->Descrizione() + "|MUL"));
    });
    PassoMul([&] { m.Attach(); });
}

}  // namespace PANNELLI_NS
