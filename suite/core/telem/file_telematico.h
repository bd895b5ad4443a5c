#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "com/oggetto.h"

class Record;

// The telematic-file object of the suite (library KelRedGestTelem): the import creates one for
// every run; it opens the chosen files, holds one declaration per declarant met in them and
// carries the current declaration, the reference number of the current group, the tax year and
// the model of the input. The import hands it to every post-import class (InitializeClass), so it
// is an Oggetto and travels in a Variante.
//
// What every caller relies on: DatiDichiarazione answers nullptr for a tax code it does not hold;
// AggiungiDichiarazione makes the new declaration current; NumeroGruppiTrovati starts at 0;
// ApriFile answers False for a file it cannot open; declarations are numbered from 1 in the order
// added; a let is read back unchanged by its get. The stand-in's own choices are in
// kelredgesttelem.h.

// One declaration of the chosen files.
class DichiarazioneTelematica {
public:
    virtual ~DichiarazioneTelematica() = default;
    // The declarant's tax code, as the declaration was added.
    virtual std::string CodiceFiscale() const = 0;
    // The header record, with the fields "AUCODFI" (tax code, 16 characters) and "AUCODNO"
    // (company code, a 2-byte integer).
    virtual Record& RecordAnagrafico() = 0;
    // VAT regime and settlement periodicity, one letter each.
    virtual std::string Regime() const = 0;
    virtual void Regime(std::string_view valore) = 0;
    virtual std::string Liquidazione() const = 0;
    virtual void Liquidazione(std::string_view valore) = 0;
    // The same by module number (from 1); a module never set reads "".
    virtual std::string RegimeModulo(long modulo) const = 0;
    virtual void RegimeModulo(long modulo, std::string_view valore) = 0;
    virtual std::string LiquidazioneModulo(long modulo) const = 0;
    virtual void LiquidazioneModulo(long modulo, std::string_view valore) = 0;
    // Found groups of the declaration; 0 for a new one.
    virtual long NumeroGruppiTrovati() const = 0;
    virtual void NumeroGruppiTrovati(long valore) = 0;
    // True when new elements are numbered after the declarant's stored ones.
    virtual bool AccodaElementi() const = 0;
    virtual void AccodaElementi(bool valore) = 0;
    // Whether the XML import may write the declaration.
    virtual bool Elaborabile() const = 0;
};

class FileTelematico : public virtual Oggetto {
public:
    // The names of the one or two import maps of the file, from index 1 (index 0 unused).
    virtual const std::vector<std::string>& FileMappe() const = 0;
    // Turns a field code of a map into the code the file carries; the text it leaves behind is
    // the code that is used. The result is not read.
    virtual int ConvertiCodice(std::string& codice) = 0;
    // True when ConvertiCodice leaves every code as it is, so that a field line read once may be
    // taken up again as it was read. An object that does not say so is taken to convert.
    virtual bool CodiciInvariati() const { return false; }
    // The tax year of the chosen files.
    virtual int Anno() const = 0;
    // The model or supply code of the input ("RPF23", "TSS", "CNM", ...).
    virtual std::string Modello() const = 0;
    // -1: the current declaration; nullptr when there is none. The second argument of the
    // post-import classes' call form is not used.
    virtual DichiarazioneTelematica* DatiDichiarazione(long chiave) = 0;
    DichiarazioneTelematica* DatiDichiarazione(long chiave, long /*riservato*/) { return DatiDichiarazione(chiave); }
    // The declaration of that tax code; nullptr when the object holds none.
    virtual DichiarazioneTelematica* DatiDichiarazione(std::string_view codiceFiscale) = 0;
    // The reference number of the current group: the number of the telematic record being read.
    virtual long NumeroGruppo() const = 0;
    virtual void NumeroGruppo(long numero) = 0;

    // A new run: with True every declaration is dropped and the file data forgotten.
    virtual void NuovaImportazione(bool& nuova) = 0;
    // The XML switch of the run.
    virtual void FormatoXml(bool& xml) = 0;
    virtual bool FormatoXml() const = 0;
    virtual long NumeroDichiarazioni() const = 0;
    // Adds a declaration for the tax code and makes it current.
    virtual DichiarazioneTelematica& AggiungiDichiarazione(std::string_view codiceFiscale) = 0;
    // Makes declaration n (from 1) current; a number outside the list leaves none current.
    virtual void SelezionaDichiarazione(long n) = 0;
    // Drops every declaration held and leaves none current, keeping what the files gave (model,
    // year, maps): for a run that is done with each declaration before it meets the next (the XML
    // import), so that it holds one declaration whatever the files hold. An object that keeps its
    // declarations does nothing.
    virtual void DimenticaDichiarazioni() {}
    // Opens and checks a chosen file; False for a file that cannot be read or is malformed (the
    // object says why to the user). The first file of a run gives the model and the year.
    virtual bool ApriFile(const std::string& percorso, bool primoFile) = 0;
    bool ApriFile(const std::string& percorso, bool primoFile, int16_t& /*riservato*/) {
        return ApriFile(percorso, primoFile);
    }
    // Selects the import maps of a VAT regime; FileMappe then names them.
    virtual void ImpostaRegime(std::string_view regime) = 0;
    // The bytes of the file the last ApriFile accepted, if it is `percorso` and the object kept
    // them, handed over once so that the run's scan does not read the file again; nullptr when
    // there are none (the scan then reads the file).
    virtual std::shared_ptr<const std::string> PrendiContenuto(const std::string& /*percorso*/) { return nullptr; }
};
