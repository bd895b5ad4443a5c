#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "import/dispatcher.h"

class Record;

// The post-import classes of the returns beside the income returns: the VAT return (cFnzIVA),
// the IRAP return (cFnzIRA) and the withholding agent's return (cFnz770). The map names one of
// their methods after an archive; the dispatcher (dispatcher.h), or the XML import with an
// instance of its own per record, runs it on the archive's record once the element's fields are
// in it, and the import saves what the method left there. They show no message; where a method
// does not trap its own errors, the call by name drops them and the fields set up to there stay.
// None of them has NumArchivio.
//
// They register under "KelRedImpTeQuaLib.cFnzIVA", ".cFnzIRA" and ".cFnz770".

class cFnzIVA : public ClassePostImportazione {
public:
    cFnzIVA();
    std::string NomeClasse() const override { return "cFnzIVA"; }

    // The person type from the first name, then the suite's completion of the frontispiece.
    void QuadroFDIVA(Record& r);
    // The contributor/intermediary flags from the file's one-digit code.
    void QuadroPREIVA(Record& r);
    // The activity code of quadro VA into the declarant's stored quadro DA record of the VAT
    // archive (regime "Q" only; a missing record is never created).
    void QuadroVAIVA(Record& r);
};

class cFnzIRA : public ClassePostImportazione {
public:
    cFnzIRA();
    std::string NomeClasse() const override { return "cFnzIRA"; }

    void QuadroFD_FDIRA(Record& r);
    void QuadroFD_PREIRA(Record& r);
    void QuadroIR_IRA(Record& r);
    void QuadroIS2_B(Record& r);
    enum class Attivita { IQ, IP, IC, IE };
    void QuadroAttivita(Record& r, Attivita quale);
};

class cFnz770 : public ClassePostImportazione {
public:
    cFnz770();
    std::string NomeClasse() const override { return "cFnz770"; }

    void QuadroST770O(Record& r);
    void QuadroSX770(Record& r, bool isORD);
};

void RegistraClassi_FnzAltriModelli();
