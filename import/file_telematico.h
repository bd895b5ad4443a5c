#pragma once
#include <string>
#include <string_view>
#include <vector>

class Record;

// The telematic-file object of an import, as the map reader uses it. The import entry creates one
// for every run; it holds the declarations of the chosen files, the current declaration and the
// names of the import maps. This header declares the members the map reader calls; the object
// itself is the import engine's.

// One declaration of the chosen files.
class DichiarazioneTelematica {
public:
    virtual ~DichiarazioneTelematica() = default;
    // The declarant's tax code.
    virtual std::string CodiceFiscale() const = 0;
    // The header record, with the fields "AUCODFI" (tax code, 16 characters) and "AUCODNO"
    // (company code, a 2-byte integer).
    virtual Record& RecordAnagrafico() = 0;
};

class FileTelematico {
public:
    virtual ~FileTelematico() = default;
    // The names of the one or two import maps of the file, from index 1 (index 0 unused).
    virtual const std::vector<std::string>& FileMappe() const = 0;
    // Turns a field code of a map into the code the file carries; the text it leaves behind is
    // the code that is used. The result is not read.
    virtual int ConvertiCodice(std::string& codice) = 0;
    // The tax year of the chosen files.
    virtual int Anno() const = 0;
    // -1: the current declaration; nullptr when there is none.
    virtual DichiarazioneTelematica* DatiDichiarazione(long chiave) = 0;
    // The declaration of that tax code; nullptr when the object holds none.
    virtual DichiarazioneTelematica* DatiDichiarazione(std::string_view codiceFiscale) = 0;
    // The reference number of the current group: the number of the telematic record being read.
    virtual long NumeroGruppo() const = 0;
    virtual void NumeroGruppo(long numero) = 0;
};
