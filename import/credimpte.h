#pragma once
#include <memory>
#include <string>

#include "base/evento.h"
#include "com/interfacce.h"

class ChildApp;
class Dichiarazione;
class Record;

// The entry class of the import library (ProgID "KelRedImpTeQuaLib.cRedImpte"). A host sets the
// application context, the container and the open return, chooses the dialect of the files
// (isXml), and calls AvviaImportazione, which shows the modal import dialog and returns when it
// has closed, with no result. The telematic reader takes the values of the quadro the call names
// (quadro RU for the RU carry-over); a call that names none ("") takes every quadro of the maps,
// as the import of whole returns from the menu does. While telematic files are imported, ElaboraQuadro is raised once
// for every group instance, with the record about to be written: what the handler leaves in the
// record is written (a handler that blanks the key keeps it out of the archive).
//
// After every call the three host objects are released: the host sets them again before the
// next one. Procedura, isXml and ImpStudi keep their values (library-wide). A failure to start
// shows "Show: " and the error's description (title "ATTENZIONE!!"); nothing is reported back.
class cRedImpte : public Oggetto {
public:
    cRedImpte();
    std::string NomeClasse() const override { return "cRedImpte"; }

    void Contenitore(std::shared_ptr<IAppContainer> contenitore);
    void Dichiarazione(::Dichiarazione* dichiarazione);
    void Childapp(std::shared_ptr<ChildApp> contesto);
    void AvviaImportazione(const std::string& Procedura, const std::string& Quadro);
    bool ImpStudi() const;
    void ImpStudi(bool valore);
    bool isXml() const;
    void isXml(bool valore);

    Evento<Record&> ElaboraQuadro;

private:
    void Rilascia();
    std::string quadro_;
};

// Registers the public classes of the import library (and the suite's telematic-file object it
// creates): "KelRedImpTeQuaLib.cRedImpte", "KelRedImpTeQuaLib.CGestFunzioni", the menu's module
// "KelRedImpTeQuaLib.cGestImportazione" (cgestimportazione.h), "KelRedGestTelem.FileTelematico".
void RegistraClassi_KelRedImpTeQuaLib();
