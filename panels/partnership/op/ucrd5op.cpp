#include <QEvent>
#include <QFrame>

#include "base/errore.h"
#include "com/registro.h"
#include "ret/dichiarazione.h"
#include "panels/common/supporto/passi_mul.h"
#include "sezioniop750.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

const char* const kSezioni[2] = {"750_OP1", "750_OP2"};

int Px(int twip) { return twip / TwipPerPixel; }

}  // namespace

ucRd5op::ucRd5op() {
    for (int i = 0; i < 2; ++i) {
        QWidget* f = AggiungiScheda();
        mul_[i] = new ucRedQuadriMul(f);
        mul_[i]->chiavequadro(kSezioni[i]);
        mul_[i]->dicfilename("750");
        f->installEventFilter(this);
    }
    RegistraMetodo("DopoCancellazione", [](Argomenti&) { return Variante(); });
}

// Every wiring step on its own: a step that fails leaves that setting out and the next one runs,
// so both sections are always there whatever the return holds.
bool ucRd5op::Carica() {
    for (int i = 0; i < 2; ++i) {
        ucRedQuadriMul* m = mul_[i];
        QWidget* frame = fratab(i);
        AmbienteMul(*m, *this);
        AttaccaMul(*m, frame, *this);
        PassoMul([&] { Posiziona(i); });
    }
    return true;
}

// The control at left 120, top 0, as wide as its frame plus 350 twips: it reaches past the frame's
// right edge, as the form draws it.
void ucRd5op::Posiziona(int i) {
    if (i < 0 || i >= static_cast<int>(mul_.size())) return;
    QWidget* frame = fratab(i);
    ucRedQuadriMul* m = mul_[static_cast<std::size_t>(i)];
    if (!frame || !m) return;
    m->setGeometry(Px(120), 0, frame->width() + Px(350), frame->height());
}

bool ucRd5op::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Resize)
        for (int i = 0; i < 2; ++i)
            if (o == fratab(i)) Posiziona(i);
    return ucPannelloPrincipaleBase::eventFilter(o, e);
}

void ucRd5op::Concludi() {
    for (QWidget* f : fratab())
        if (auto* q = qobject_cast<QFrame*>(f)) q->setFrameShape(QFrame::NoFrame);
}

void ucRd5op::Rilascia() {
    for (ucRedQuadriMul* m : mul_) {
        try {
            m->Detach();
        } catch (...) {
            // termination goes on with the other section
        }
    }
}

void RegistraPannelliOP750() {
    suite::RegistraClasse(ProgIdOP750, [] { return std::make_shared<ucRd5op>(); });
    suite::RegistraClasse(ProgIdOP1_750, [] { return std::make_shared<ucRd5op1>(); });
    suite::RegistraClasse(ProgIdOP2_750, [] { return std::make_shared<ucRd5op2>(); });
    suite::ui::RegistraPannelloQuadro("750_OP", ProgIdOP750);
    suite::ui::RegistraPannelloQuadro("750_OP1", ProgIdOP1_750);
    suite::ui::RegistraPannelloQuadro("750_OP2", ProgIdOP2_750);
}

}  // namespace PANNELLI_NS
