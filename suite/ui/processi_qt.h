#pragma once
#include <memory>

#include "services/apertura.h"
#include "services/processi.h"

// The Qt faces of the process runner and of the opener of services/processi.h and
// services/apertura.h; InstallaServiziQt (messaggi_qt.h) installs both.
//
// The runner starts the child with QProcess from its program and argument list (no shell), in
// its working folder, with the caller's environment and its standard channels sent to the null
// device (a child that writes much must never stall on a full pipe). A runner that goes away
// while its child runs kills that child, by its own process id, and waits for it.
//
// The opener hands the path to "xdg-open" as its one argument, detached; a relative path is made
// absolute first, so that no path is ever read as an option of the opener.
namespace suite::ui {

std::unique_ptr<EsecutoreProcesso> NuovoEsecutoreQt();

class ServizioAperturaQt : public ServizioApertura {
public:
    bool Apri(const std::string& percorso) override;
};

}  // namespace suite::ui
