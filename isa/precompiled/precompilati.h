#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "isa/sheet/precompilato.h"

class Record;
class cSchedaISA;

// The Revenue Agency's precompiled ISA data: the model of one file (subjects, their precompiled
// sheets, the sheets' elements), the reader of the ".xml"/".rel" files, the store "ISAIDF" of the
// acquired data and the application of a precompiled sheet to an ISA sheet.
//
// Texts in the model are UTF-8, as the windows show them: the file is read as UTF-8 when its
// declaration says so, as CP1252 otherwise, and each value found is decoded of the XML entities
// and character references; the scanning itself is the text search of fnEstraiTagXML (no XML
// parser: prefix match, first occurrence, "@@@" for a missing element). The store keeps CP1252
// bytes, as every archive does.
namespace isa {

struct cPrecompilatoField {
    std::string Chiave;  // "IDF00101": "IDF", element number, column ("00" flag, "01" value)
    std::string valore;  // the value as the file writes it; empty when absent
    bool Presente = false;
};

// One precompiled sheet of a subject (the library's cPrecompilatoScheda).
class SchedaPrecompilata final : public cPrecompilatoScheda {
public:
    std::string CodiceFiscale;
    std::string codiceIsa;  // "AK00U"; the residual data come under "AZ99U"
    std::int16_t tipoReddito = 0;  // 1 business, 2 self-employment
    std::int16_t anno = 0;
    // Ascending Chiave (byte order); one field per Chiave (the first one read is kept).
    std::vector<cPrecompilatoField> Campi;

    std::string CodiceIsa() const override { return codiceIsa; }
    long TipoReddito() const override { return tipoReddito; }
    // Writes the sheet's elements into the ISA sheet's specific record "E" and sets its
    // TipoPrecompilato (1 for the sheet's own ISA code, 2 otherwise); always true.
    bool Importa(cSchedaISA& scheda) override;

    // Inserts in Chiave order; false (nothing added) when the key is already there.
    bool Aggiungi(cPrecompilatoField f);
    const cPrecompilatoField* Campo(std::string_view chiave) const;
};

// The elements of a precompiled sheet into record "E": every "IDF…00" flag set to "1" and every
// "IDF…01" value emptied, then each present element whose flag field exists marked supplied
// (flag empty) with its value written by the value field's type: text as it stands, numbers with
// "." as the decimal point whatever the regional settings. An element whose value field is
// missing, or whose value is not a number for a numeric field, stays marked not supplied.
void ApplicaElementi(Record& e, const SchedaPrecompilata& scheda);

// One subject of a file, or of the store (the library's cPrecompilatoDichiarante).
class DichiarantePrecompilato final : public cPrecompilatoDichiarante {
public:
    DichiarantePrecompilato();
    std::string NomeClasse() const override { return "cPrecompilatoDichiarante"; }

    std::string CodiceFiscaleRichiesta;
    std::string codiceFiscale;
    std::string Denominazione, Cognome, Nome;
    std::int16_t Stato = 0;
    std::int16_t anno = 0;
    std::string CodiceFornitura;
    bool NoDeserialize = false;
    // Keyed CodiceIsa + "_" + TipoReddito, in file order.
    std::vector<std::shared_ptr<SchedaPrecompilata>> schede;

    void CodiceFiscale(const std::string& cf) override { codiceFiscale = cf; }
    std::vector<std::shared_ptr<cPrecompilatoScheda>> Schede() override;
    std::shared_ptr<SchedaPrecompilata> Scheda(std::string_view chiave) const;

    // Adds the sheets of one "ISAPrecompilato" content (its heading already removed), with this
    // subject's anno. A second sheet with the same ISA code and income kind is dropped.
    void SetFromXMLString(std::string FileString);

    // The subject as an ISAIDF record: 2048 CP1252 characters. Texts that do not fit, or values
    // that hold a separator of the record, are the caller's to refuse first (VerificaPerArchivio).
    std::string SerializeForIsam() const;
    // Replaces CodiceFiscale, CodiceFornitura and the sheets with those of the record.
    void DeserializeFromIsam(std::string_view buffer);
    // True when the store holds the subject's record; the subject is then loaded from it unless
    // NoDeserialize. A store that does not exist yet holds nothing.
    bool ReadIsamDatabase() override;

    // Why the subject cannot be stored, in Italian; empty when it can: a value or an ISA code
    // holding "@", ":", "|", "~", a carriage return or a line feed (the record has no escaping, so
    // it would forge sheets or elements), a tax code longer than 16 or a supply code longer than
    // 14 characters, or a record longer than 2048 characters (it would be cut and read back wrong).
    std::string VerificaPerArchivio() const;
};

class cPrecompilatoFile {
public:
    // The subjects of the last file read, keyed by tax code, in file order.
    std::vector<std::shared_ptr<DichiarantePrecompilato>> DichiarantiIDF;
    std::string CodiceFornitura;
    std::int16_t DocRichiesti = 0, DocForniti = 0, DocScartati = 0;

    const std::string& FileName() const { return fileName_; }
    void FileName(std::string f) { fileName_ = std::move(f); }

    // Reads the file of that path into the model; true once a file name is known (also for a
    // missing file, which reads as a file without data), false when there is none.
    bool ReadXMLFile(const std::string& XMLFilename = "");
    std::shared_ptr<DichiarantePrecompilato> Dichiarante(std::string_view codiceFiscale) const;

    // Writes every subject of the last file read whose anno is the tax year into the store,
    // each replacing the earlier record of its tax code in one batch (a failed write leaves the
    // earlier record). A subject that cannot be stored is skipped and its reason kept in
    // Rifiutati; the others are still written. True when every subject meant to be stored was.
    bool UpdateIsamDatabase();
    std::vector<std::string> Rifiutati;

    // The names of the subject from the office's register of subjects; its numeric code there,
    // 0 when the register has no record of it.
    std::int16_t LeggiUnicaPerPrecompilati(const std::string& sCodFis, DichiarantePrecompilato& curDic) const;

private:
    std::string fileName_;
};

// The store's archive name: "/usr/Studi/<tax year>/ISAIDF", beside the ISA sheets' archive.
std::string PercorsoIsaIdf();
// The tax codes the store holds, in key order, each with its record.
std::vector<std::pair<std::string, std::string>> RecordIsaIdf();
// Removes the record of the tax code; true when it is gone (or was not there).
bool EliminaIsaIdf(std::string_view codiceFiscale);

// A value of the file made readable: the five predefined entities and the numeric character
// references decoded into UTF-8 (anything else kept as it stands).
std::string DecodificaEntita(std::string_view testo);

// The master record's names of the tax code (fnLeggiAnagraficaPrecompilato).
std::int16_t fnLeggiAnagraficaPrecompilato(const std::string& codiceFiscale, DichiarantePrecompilato& dic);

}  // namespace isa
