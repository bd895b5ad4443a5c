#pragma once
// The host panel of quadro DI of the partnership return ("750_DI", credits from integrative
// returns) on the DI panel of panels/individual/di/pannello_di.h: its archive "\USR\RED5\QDI",
// column 1 with the subject's tax code, its nineteen codes, the F4 look-up of a code on the view
// "unimonv3" beside the F5 code list, a code that is not numeric passed without a warning, and its
// four checks.
#include <string>

#include "panels/individual/di/pannello_di.h"
#include "panels/partnership/di/codici_di750.h"

namespace PANNELLI_NS {

inline constexpr const char* ProgIdDI750 = "KelRd5man3Ctl.ucRd5qdi01";
inline constexpr const char* ArchivioDI750 = "\\USR\\RED5\\QDI";
using dati750::CodiciTributoDI750;

inline constexpr const char* MessaggioPeriodoDI750 = "L'anno indicato nella col. 3 \"Periodo d'imposta\" non è valido.";
inline constexpr const char* MessaggioImportiDI750 =
    "La compilazione di almeno una tra la col. 4 \"Errori contabili\" o la col. 5 \"Maggior credito\"  è obbligatoria";
inline constexpr const char* MessaggioTributoDI750 = "La compilazione del codice tributo è obbligatoria.";
inline constexpr const char* MessaggioObbligoPeriodoDI750 =
    "La compilazione della col.3 \"Periodo d'imposta\" è obbligatoria.";

const ParametriDI& Parametri750DI();

class ucRd5qdi01 : public ucPannelloDI {
public:
    ucRd5qdi01() : ucPannelloDI(Parametri750DI()) {}
    std::string NomeClasse() const override { return "ucRd5qdi01"; }
    // The checks of an element (reference year `nAnno`) into the log, in their order, level 1.
    static void sbControlliDI750(::Record& r, int nAnno, suite::ui::Log& log);
};

// Registers the panel under its ProgID and the quadro key "750_DI".
void RegistraPannelliDI750();

}  // namespace PANNELLI_NS
