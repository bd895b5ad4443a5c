#pragma once
#include <string>

#include "base/evento.h"

class cSchedaISA;

// The result page of a calculation (cXMLTransform): the engine's XML result transformed by the
// library's style sheet, cut into its six sections, put with their tab buttons into the page
// template, its placeholders filled from the results record file and from the sheet, and written
// with a screen style sheet coloured for the ISA's sector into the work folder.
//
// The resources are the library's own, in <program folder>/WSTU/<year>/Calcolo/: "BaseCalc.html"
// (the template), the style sheet named by XSLTFile ("IsaCalc.xsl"), "IsaCalc.css" (screen
// styles with the colour placeholders), "IsaPrn.css", "baloons.css" and the pictures of "res".
// Texts are UTF-8, the system's code page here.
//
// XML safety: the documents are read without network access and without loading any DTD or
// external entity, and a document that carries a DTD is refused; the style sheet runs with the
// network, file writes and folder creation forbidden.
//
// Transform answers True when the page was written. Every failure raises OnError once, with its
// code and text, and answers False (a page file already created stays, possibly empty). Stato
// becomes tsInitializationError for a failed check and for a failure up to the creation of the
// page file, and stays tsInitial otherwise.
class cXMLTransform {
public:
    enum eTransformStatus {
        tsInitializationError = -1,
        tsInitial = 0,
        tsTransformError = 1,
        tsTransformStarted = 2,
        tsTransformCompleted = 3
    };
    enum enXMLTransformError {
        xte_UNKNOWN = 0,
        xte_FILE_XML_NON_SPECIFICATO = 1,
        xte_FILE_XML_NON_VALIDO = 2,
        xte_FILE_XSLT_NON_SPECIFICATO = 3,
        xte_FILE_XSLT_NON_VALIDO = 4,
        xte_MSXML4_NON_INSTALLATO = 5,
        xte_FILE_DOM_NON_CARICATO = 6,
        xte_FILE_HTML_NON_SPECIFICATO = 7,
        xte_PATH_HTML_NON_VALIDO = 8,
        xte_FILE_DOM_ERROR = 9
    };

    std::string XMLFile, XSLTFile, HTMLFile, CodiceFiscale;
    std::string DataFolder, WorkFolder;  // each ending with a separator

    eTransformStatus Stato() const { return stato_; }
    bool Transform(cSchedaISA& schedaisa);
    // The resource folder of the last Transform.
    const std::string& CartellaRisorse() const { return risorse_; }

    Evento<enXMLTransformError, std::string&> OnError;  // CodErr, errMsg

private:
    bool fnGeneraHTML(const std::string& xml, const std::string& xsl, const std::string& html, cSchedaISA& scheda);
    bool Fallisci(enXMLTransformError codice, std::string testo, bool inizializzazione);

    eTransformStatus stato_ = tsInitial;
    std::string risorse_;
};
