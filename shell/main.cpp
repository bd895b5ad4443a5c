// The main program of the individual return (and, started with "760", of the company return).
#include <QApplication>

#include <string>

#include "avvio.h"
#include "programma.h"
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
    // The return this start serves, and the libraries linked into the program.
    ImpostaProgramma(ProceduraDaRigaComando(riga));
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
