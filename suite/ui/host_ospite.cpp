#include "host_ospite.h"

#include <QMdiArea>

#include "ret/dichiarazione.h"

namespace suite::ui {

OspiteQuadriMdi::OspiteQuadriMdi(QMdiArea* area, ::Dichiarazione* dichiarazione, SceltaQuadri* scelta,
                                 std::shared_ptr<IAppContainer> contenitore)
    : area_(area), dichiarazione_(dichiarazione), scelta_(scelta), contenitore_(std::move(contenitore)) {}

std::string OspiteQuadriMdi::ClasseQuadro(const DescrittoreQuadro& quadro) {
    return PannelloDelQuadro(quadro.Chiave());
}

std::int32_t OspiteQuadriMdi::ApriQuadro(const std::string& chiave, const std::string& classe, std::int16_t,
                                         Variante&) {
    if (!area_ || classe.empty()) return 0;
    OpzioniHost o;
    o.progid = classe;
    o.contenitore = contenitore_;
    o.noModifica = noModifica_;
    HostQuadro* h = HostQuadro::Apri(area_, dichiarazione_, chiave, o);
    if (!h) return 0;
    // A panel is laid out for the whole area: the quadro's window opens over it, in front of
    // the chooser, as large as the area.
    if (area_->viewport()) h->setGeometry(area_->viewport()->rect());
    ultimo_ = h;
    const auto hwnd = static_cast<std::int32_t>(h->hwnd());
    QPointer<SceltaQuadri> scelta = scelta_;
    QObject::connect(h, &HostQuadro::QuadroChiuso, h, [scelta, hwnd] {
        if (scelta) scelta->QuadroChiuso(hwnd);
    });
    return hwnd;
}

}  // namespace suite::ui
