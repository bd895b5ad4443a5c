#pragma once
#include <memory>
#include <string>

class cSchedaISA;

// The sheet printer (cIsaPrinter of the library's printing part), as the sheet sees it: prints
// one sheet into a PDF file. The printing part installs its printer; until then the one in
// place says in a message box that printing is not available and writes nothing.
class StampanteScheda {
public:
    virtual ~StampanteScheda() = default;
    // True when the file was written (the sheet's PrintScheda looks at the file, not at this).
    virtual bool PrintScheda(cSchedaISA& scheda, const std::string& PDFOutputFileName, bool StampaNote) = 0;
};

// nullptr goes back to the printer that is not there.
void InstallaStampanteScheda(std::shared_ptr<StampanteScheda> s);
StampanteScheda& StampanteSchedaCorrente();
