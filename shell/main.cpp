// The main program of the individual return.
#include <QApplication>

#include <string>

#include "avvio.h"
#include "registrazione.h"
#include "ui/messaggi_qt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("qov");
    suite::ui::InstallaServiziQt();
    std::string riga;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) riga += ' ';
        riga += argv[i];
    }
    // The libraries linked into the program.
    RegistraLibrerieProgramma();
    if (Main(riga) == EsitoAvvio::Fine) return 0;
    return app.exec();
}
