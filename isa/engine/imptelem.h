#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "com/oggetto.h"
#include "isa/engine/tracciato.h"

class Dichiarante;

// The public classes through which programs outside the ISA library reach its record files.
//
// cImpTelem (ProgID "KelRedIsa" + the return year's two digits + "Lib.cImpTelem"): the telematic
// import hands it the ISA records of one declaration (a text file: the P line, then its Q and R
// lines) and AcquisisciStudi turns them into a new sheet stored in the data folder's archive.
// The activity and ISA codes come from the file: a code that is not digits (activity) or five
// letters and digits (ISA code) is refused with a message before anything is named by it, and
// nothing is stored. Failures of the file or of the sheet go to the caller as Errore; a sheet
// that does not load or import ends the call without saving and without a message. The library's
// application context is empty afterwards, whatever it held before.
//
// cTelemStudi: the entry by which the suite's telematic-file generator writes a declarant's ISA
// records, as a callback address or a direct call (fnGeneraTelematicoISA).
//
// cColTracciati: a keyed collection of record files for outside callers.
class cImpTelem : public Oggetto {
public:
    cImpTelem();
    std::string NomeClasse() const override { return "cImpTelem"; }
    void AcquisisciStudi(const std::string& CodFisc, std::int16_t annocont, const std::string& Procedura,
                         const std::string& NomeFileStudi, const std::shared_ptr<Oggetto>& ImpChildApp,
                         bool isDefinitivo);
};

// The callback behind cTelemStudi: the ten arguments of CallTelematicoStudi, result 0 when done.
using FnGeneraTelematicoISA = long (*)(const std::string& stProcedura, const std::string& CodiceFiscale,
                                       const std::string& NomeFileTmp, long fdtelem, long AnnoArchivi,
                                       long lProgressivoDich, long& NumP, long& NumQ, long& NumR, long Studi);

namespace ModStudi {
// Writes the ISA records of the declarant's sheets of procedure stProcedura ("4", "5", "6", "7")
// into the telematic archive open on fdtelem (cIsaDichiarante::GeneraTelematico), with the CAF
// of the declarant's frontispiece, and adds the P, Q and R records written to the counters. A file
// NomeFileTmp left by an earlier run is deleted first; AnnoArchivi and Studi are not used. The
// library's application context is created when missing. Result 0.
long fnGeneraTelematicoISA(const std::string& stProcedura, const std::string& CodiceFiscale,
                           const std::string& NomeFileTmp, long fdtelem, long AnnoArchivi, long lProgressivoDich,
                           long& NumP, long& NumQ, long& NumR, long Studi);
}  // namespace ModStudi

class cTelemStudi : public Oggetto {
public:
    std::string NomeClasse() const override { return "cTelemStudi"; }
    std::intptr_t GetIdEsportaTracciato() const;
    static std::intptr_t FnPtr(std::intptr_t lp) { return lp; }
    long CallTelematicoStudi(const std::string& stProcedura, const std::string& CodiceFiscale,
                             const std::string& NomeFileTmp, long fdtelem, long AnnoArchivi, long lProgressivoDich,
                             long& NumP, long& NumQ, long& NumR, long Studi);
    // Kept for the caller; nothing in the library reads it.
    void Dichiarante(std::shared_ptr<::Dichiarante> d);
};

class cColTracciati : public Oggetto {
public:
    std::string NomeClasse() const override { return "cColTracciati"; }
    // A new record file under sKey + sDichiarante; nullptr, after the message "L'elemento non è
    // stato inserito: " + sKey, when that key is taken.
    Tracciato* Add(const std::string& sKey, const std::string& sDichiarante);
    Tracciato& Item(std::string_view chiave) const;
    Tracciato& Item(int posizione) const;  // from 1
    long Count() const { return static_cast<long>(voci_.size()); }
    void Remove(std::string_view chiave);
    auto begin() const { return voci_.begin(); }
    auto end() const { return voci_.end(); }

private:
    std::vector<std::unique_ptr<Tracciato>> voci_;
};
