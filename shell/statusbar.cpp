#include "statusbar.h"

#include <QLabel>
#include <QList>

#include "base/errore.h"
#include "frame.h"

namespace {

constexpr const char* kProprietaPannello = "pannelloBarraStato";

}  // namespace

void CreaPannelliBarraStato(QStatusBar& barra) {
    const char* testi[ClStatusBar::NumeroPannelli] = {"", "", "Quadro RDC da confermare",
                                                      "Promemoria", "Dichiarazione chiusa"};
    for (int i = 0; i < ClStatusBar::NumeroPannelli; ++i) {
        auto* l = new QLabel(QString::fromUtf8(testi[i]), &barra);
        l->setObjectName(QString("Panel%1").arg(i + 1));
        l->setProperty(kProprietaPannello, i + 1);
        l->setMinimumWidth(i == 0 ? 240 : 120);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        if (i == 0)
            barra.addWidget(l, 1);
        else
            barra.addPermanentWidget(l);
        if (i >= 2) l->setVisible(false);
    }
}

ClStatusBar::ClStatusBar(frmMdiDravonWindows& frame) { inizializzazione(frame); }

void ClStatusBar::inizializzazione(frmMdiDravonWindows& frame) { barra_ = frame.StatusBar; }

void ClStatusBar::Visibile(bool b_Visible) {
    visibile_ = b_Visible;
    if (barra_) barra_->setVisible(b_Visible);
}

QLabel* ClStatusBar::Pannello(std::int16_t Index) const {
    if (barra_) {
        for (QLabel* l : barra_->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (l->property(kProprietaPannello).toInt() == Index) return l;
        }
    }
    throw Errore(35600, "Indice non compreso nell'intervallo");
}

void ClStatusBar::StatusPanel(const std::string& sStringa, std::int16_t Index) {
    Pannello(Index)->setText(QString::fromStdString(sStringa));
}
