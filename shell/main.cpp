// The main program of the individual return.
#include <QApplication>

#include <string>

#include "avvio.h"
#include "registrazione.h"
#include "segnali.h"
#include "ui/messaggi_qt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("qov");
    // From here SIGTERM and SIGINT wait for the event loop, which closes the frame.
    InstallaGestoriSegnali();
    suite::ui::InstallaServiziQt();
    std::string riga;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) riga += ' ';
        riga += argv[i];
    }
    // The libraries linked into the program.
    RegistraLibrerieProgramma();
    int esito = 0;
    if (Main(riga) == EsitoAvvio::Continua) {
        ChiusuraSuSegnale chiusura;
        esito = app.exec();
    }
    // The single instance's lock file and socket go while the application still exists.
    RilasciaIstanzaUnica();
    RimuoviGestoriSegnali();
    return esito;
}
