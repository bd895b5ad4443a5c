#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "import/dispatcher.h"

class Record;

// The post-import classes of the returns beside the income returns: the VAT return (cFnzIVA),
// the group-consolidation return (cFnzCNM),
// the IRAP return (cFnzIRA), the entrepreneurs' income return IRI (cFunzIRI), the health-card expense data (cFnzTSS) and the withholding
// agent's return (cFnz770). The map names one of
// their methods after an archive; the dispatcher (dispatcher.h), or the XML import with an
// instance of its own per record, runs it on the archive's record once the element's fields are
// in it, and the import saves what the method left there. They show no message; where a method
// does not trap its own errors, the call by name drops them and the fields set up to there stay.
// None of them has NumArchivio.
//
// They register under "KelRedImpTeQuaLib.cFnzIVA", ".cFnzCNM", ".cFnzIRA", ".cFunzIRI", ".cFnzTSS" and ".cFnz770".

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

// The group-consolidation return (the telematic tag is "cfnzcn").
class cFnzCNM : public ClassePostImportazione {
public:
    cFnzCNM();
    std::string NomeClasse() const override { return "cFnzCNM"; }

    void QuadroNXCNM(Record& r);
    void QuadroNF1QOV(Record& r);
    void QuadroMF1CNM(Record& r);

private:
    // Enters the company in the consolidating company's list (quadro CNM_AC of its company
    // return) unless it is there.
    void sbRegistraSocietaConsolidata(const std::string& societa, const std::string& dichiarante);
    // The manual-calculation record of quadro CNM_NX10, added when missing.
    void sbImpostaCalcoloManualeNX(const std::string& dichiarante);
};

// The F24 delegation: frontispiece, bank account and payment records.
class cFnzDEL : public ClassePostImportazione {
public:
    cFnzDEL();
    std::string NomeClasse() const override { return "cFnzDEL"; }

    // The delegation to be verified, and the earliest period imported so far.
    void QuadroFD(Record& r);
    // The bank code of the shared table, the account into the stored frontispiece that has none,
    // and the account filed (or an equal filed one reused) in the current-account archive.
    void Banche(Record& r);

    // Payment records: the row number, the frontispiece's data, the carry from the month's "Z"
    // record, then the kind's own values (the summary library, the reference months of the
    // instalment codes and the balance, the debit/credit rows and their totals).
    void QuadroSF(Record& r);
    void QuadroSFA(Record& r);
    void QuadroSFE(Record& r);
    // The next row number of the record's (type, tax code, year, month) in its own archive.
    int16_t fnCercaLastSF(Record& oRec);
    void RiportaDatiDaRecM(Record& oRec);

private:
    int16_t fnCercaContoEsistente(const std::shared_ptr<Oggetto>& nuovo);
    void DatiFrontespizio(Record& r, const std::vector<std::pair<const char*, const char*>>* copie, bool sfe);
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

class cFunzIRI : public ClassePostImportazione {
public:
    cFunzIRI();
    std::string NomeClasse() const override { return "cFunzIRI"; }

    // The element number after the declarant's stored ones, or (no data in the file) the stored
    // record of the same tax period.
    void QuadroRISezI(Record& r);
    // The refunds total of the declarant's quadro RI records (appending declarations only).
    void QuadroRISezII(Record& r);
    void QuadroFD(Record& r);
    // Telephone and fax numbers split into the area code of the list and the number.
    void QuadroUnica(Record& r);
    void QuadroAnagra(Record& r);
};

// Reached by the XML road only (no tag of the telematic dispatcher names it).
class cFnzTSS : public ClassePostImportazione {
public:
    cFnzTSS();
    std::string NomeClasse() const override { return "cFnzTSS"; }

    // A frontispiece without surname from the register of declarants (completed first from the
    // anagraphic archive when the register lacks the surname too).
    void Frontespizio(Record& r);
    // The expense-document row into the import's cache (a new document registers its assisted
    // person); the row's key is emptied so that the import does not write it.
    void QuadroDF(Record& r);
};

class cFnz770 : public ClassePostImportazione {
public:
    cFnz770();
    std::string NomeClasse() const override { return "cFnz770"; }

    void QuadroST770O(Record& r);
    void QuadroSX770(Record& r, bool isORD);
};

void RegistraClassi_FnzAltriModelli();
