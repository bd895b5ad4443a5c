#pragma once
#include <string>
#include <vector>

#include "isa/sheet/isadichiarante.h"

// The join of PDF files into one (PDFServices of the library), done in the process with qpdf:
// no outside tool is started and the process's current folder is never changed.
//
// Join takes the files of the folder whose names end ".pdf" without regard to letter case (the
// batch print names them ".Pdf"), in name order with runs of digits compared by value
// ("ISA_X_10.Pdf" after "ISA_X_9.Pdf"), and writes their pages in that order into one file.
// A folder with no PDF makes nothing and says nothing. A missing folder, a file that is not a PDF
// or an output that cannot be written shows "Errore: KelRedISA23Lib.PDFServices.Join(<output>)"
// and the cause; nothing is left at the output path then (the file is written beside it and
// moved there whole). An earlier file at the output path is replaced.
class PDFServices {
public:
    void Join(const std::string& SourceFolder, const std::string& OuputFilename);
    // The files of a folder as Join takes them, in Join's order.
    static std::vector<std::string> FilePdf(const std::string& cartella);
    // Joins the files in the order given; false (with the reason in `errore`) when not done.
    static bool Unisci(const std::vector<std::string>& files, const std::string& uscita, std::string& errore);
};

// The batch print's join (isa/sheet/isadichiarante.h) over the same merge.
class UnionePdfQpdf : public UnionePdf {
public:
    void Join(const std::vector<std::string>& files, const std::string& OutputFilename) override;
};
