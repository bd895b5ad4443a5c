#pragma once
#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>

#include "host.h"
#include "scelta.h"

// The quadro host as the quadro chooser reaches it: opens each launched quadro in an MDI child
// of the frame's area, as large as the area, and tells the chooser when that window closes
// (QuadroChiuso with the window's handle), so the chooser raises OnQuadroUnLoading.
//
// The class of a quadro is the ProgID registered for its key (RegistraPannelloQuadro); a quadro
// without one cannot be opened (empty class). A section (a child quadro whose registered class is
// a sub-panel, which only its quadro's multi-record control drives) opens its quadro's window
// (the nearest quadro above it with a main panel) on the section's tab; when the panel does not
// show that section for the open return, the window opens on its first tab and says so.
// `Parametri` is not read; `Modo` is not read.
namespace suite::ui {

class OspiteQuadriMdi : public IOspiteQuadri {
public:
    OspiteQuadriMdi(QMdiArea* area, ::Dichiarazione* dichiarazione, SceltaQuadri* scelta = nullptr,
                    std::shared_ptr<IAppContainer> contenitore = nullptr);

    std::string ClasseQuadro(const DescrittoreQuadro& quadro) override;
    std::int32_t ApriQuadro(const std::string& chiave, const std::string& classe, std::int16_t Modo,
                            Variante& Parametri) override;

    void ImpostaNoModifica(bool b) { noModifica_ = b; }
    // The host of the last quadro opened; nullptr once it is closed.
    HostQuadro* Ultimo() const { return ultimo_; }

private:
    // The quadro whose main panel shows `quadro`: the quadro itself, the quadro a section belongs
    // to, or nullptr when no panel shows it.
    const DescrittoreQuadro* QuadroOspitante(const DescrittoreQuadro& quadro) const;

    QPointer<QMdiArea> area_;
    ::Dichiarazione* dichiarazione_;
    QPointer<SceltaQuadri> scelta_;
    std::shared_ptr<IAppContainer> contenitore_;
    bool noModifica_ = false;
    QPointer<HostQuadro> ultimo_;
};

}  // namespace suite::ui
