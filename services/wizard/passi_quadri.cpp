/*
 * Wraps the two quadri-selection widgets as wizard steps and registers a factory for each, so that
 * every request builds a fresh step with its own widget.
 */
#include "passi_quadri.h"

namespace wizard {

PassoSelQuadri::PassoSelQuadri() : w_(new suite::ui::usrSelQuadri) {}
// The pointer is already null if Qt destroyed the widget with its parent, and deleting null does
// nothing.
PassoSelQuadri::~PassoSelQuadri() { delete w_.data(); }

PassoSelVarie::PassoSelVarie() : w_(new suite::ui::usrSelVarie) {}
PassoSelVarie::~PassoSelVarie() { delete w_.data(); }

void RegistraPassiQuadri() {
    static const bool fatto = [] {
        RegistraControlloPasso("KelRedSelezioneQuadri.usrSelQuadri", [] { return std::make_shared<PassoSelQuadri>(); });
        RegistraControlloPasso("KelRedSelezioneQuadri.usrSelVarie", [] { return std::make_shared<PassoSelVarie>(); });
        return true;
    }();
    (void)fatto;
}

}  // namespace wizard
