#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "com/oggetto.h"
#include "com/variante.h"
#include "telem/file_telematico.h"

class ChildApp;
class Record;

// The post-import dispatch by name. An archive line of the telematic map may end with a class
// name, a dot and a method name; after the fields of a group instance are in the record, the
// dispatcher runs that method on the record, before the host is told and the record is written.
//
// Only the eleven classes of the tag table below are ever created (by the ProgID
// "KelRedImpTeQuaLib." + class, so a class that its library has not registered fails like error
// 429), and of a class only the members it registered run (com/oggetto.h). Every other name does
// nothing.

// A record travelling by reference in a call by name: the method may change the record's fields
// or put another record in its place.
class OggettoRecord : public Oggetto {
public:
    explicit OggettoRecord(std::shared_ptr<::Record> r) : record(std::move(r)) {}
    std::string NomeClasse() const override { return "Record"; }
    std::shared_ptr<::Record> record;
};

// The application context travelling by reference in a call by name (the ISA importer's
// ImpChildApp).
class OggettoContesto : public Oggetto {
public:
    explicit OggettoContesto(std::shared_ptr<ChildApp> c) : contesto(std::move(c)) {}
    std::string NomeClasse() const override { return "ChildApp"; }
    std::shared_ptr<ChildApp> contesto;
};

// The contract every post-import class keeps: InitializeClass keeps the telematic-file object it
// is given for the instance's whole life; each method the map names takes the archive's record
// by reference. A class that moves records to another archive also has NumArchivio.
class ClassePostImportazione : public Oggetto {
public:
    const std::shared_ptr<FileTelematico>& Telematico() const { return telematico_; }

    // The member table of a post-import class, filled once for the class: InitializeClass as
    // every class has it, then the class's own members.
    class TabellaPostImportazione : public TabellaMembri {
    public:
        TabellaPostImportazione();
        // A method the map may name, run on the object of class C (the class whose objects use the
        // table): it receives the archive's record (which it may replace).
        template <class C, class F>
        void PostImportazione(std::string_view nome, F f) {
            Aggiungi(nome, [f = std::move(f)](Oggetto& o, std::shared_ptr<::Record>& r) { f(static_cast<C&>(o), r); });
        }

    private:
        void Aggiungi(std::string_view nome, std::function<void(Oggetto&, std::shared_ptr<::Record>&)> f);
    };

protected:
    ClassePostImportazione();
    // An object whose members, InitializeClass included, are those of the class table.
    explicit ClassePostImportazione(const TabellaPostImportazione& tabella) { UsaTabella(tabella); }
    // Registers a method the map may name: it receives the archive's record (which it may
    // replace).
    void RegistraPostImportazione(std::string_view nome, std::function<void(std::shared_ptr<::Record>& oRecord)> f);

private:
    std::shared_ptr<FileTelematico> telematico_;
};

// fnChiamaPerNome: calls the member by name with the call kind (method, property get, property
// let), with no argument when `argomento` is empty and otherwise with it by reference (what the
// member leaves in it reaches the caller). Every error, a missing member included, is ignored:
// the result is then empty.
Variante fnChiamaPerNome(const std::shared_ptr<Oggetto>& oggetto, std::string_view membro, Oggetto::TipoChiamata tipo,
                         Variante& argomento);

// The class of a tag (the class part of a post-import text, in lower case); empty for a tag
// outside the table.
std::string ClassePerTag(std::string_view tag);

class CGestFunzioni : public Oggetto {
public:
    CGestFunzioni();
    std::string NomeClasse() const override { return "CGestFunzioni"; }

    // Runs the post-import text of the module-wide archive descriptor on its record. A text
    // without a dot is an error (Errore 9), and so is a class of the table that cannot be
    // created; errors inside the called members are ignored.
    void Elabora();
    // The archive the called class asked for after Elabora (0 when none).
    int16_t NumArchivio() const { return numArchivio_; }

private:
    std::map<std::string, std::shared_ptr<Oggetto>> istanze_;  // one slot per tag
    std::string tagPrecedente_;
    // The instance of tagPrecedente_'s class, the one every call runs on until the tag changes
    // (istanze_ keeps the earlier ones alive as they were): not looked up for every record.
    std::shared_ptr<Oggetto> istanzaCorrente_;
    int16_t numArchivio_ = 0;
};

namespace importazione {
// The ProgID prefix of the library's classes.
inline constexpr const char* PrefissoProgId = "KelRedImpTeQuaLib.";
}  // namespace importazione
