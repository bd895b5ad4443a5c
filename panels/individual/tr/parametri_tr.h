#pragma once
// What tells the quadro TR panels of one model apart: the quadro keys of the host and of its four
// multi-record sections, the section letters of the records, the quadri the host carries gains
// from, the help files and the texts of the checks. The panels of quadro TR are written once over
// these values; each model gives its own table (the individual return's in parametri740.cpp).
#include <string>
#include <vector>

#include "panels/common/supporto/libreria.h"

namespace PANNELLI_NS {

// A gain carried into the host's record at every read: the record of another quadro, found by an
// exact read of its key (QQTR "A", QQCOFI the declarant's, `sezione`, QUNUQUA `modulo`), through
// layout `layout` of the quadro's descriptor set on the archive opened by `archivio`.
struct RiportoTR {
    const char* archivio;
    int layout;
    const char* campoSezione;
    const char* sezione;
    int modulo;
    const char* campoFonte;
    const char* campoDestinazione;
};

// A check of the host's sections: `campo` < `limite` (or > when `maggiore`) adds `testo` at
// `livello` on `campo`.
struct ConfrontoTR {
    int frame;
    const char* campo;
    bool maggiore;
    const char* limite;
    const char* testo;
    int livello;
};

struct ParametriTR {
    // The host's quadro key and the section keys of frames 1, 3, 4 and 5, in that order.
    std::string chiaveQuadro;
    std::string chiaviSezioni[4];
    // Record letters (QQTRSEZ) of the host, of the TR2 rows it totals, of the TR11 elements and of
    // the TR12-TR20 rows that refer to them.
    char sezioneHost = 'A';
    char sezioneTR2 = 'B';
    char sezioneTR11 = 'D';
    char sezioneTR12 = 'E';
    // The average rate of a new record: net tax / total income of the RN record (layout and
    // archive of the descriptor set; the record's letter field and value).
    const char* archivioRN = "";
    int layoutRN = 4;
    const char* campoQuadroRN = "QNQUADRO";
    const char* quadroRN = "N";
    const char* campoImpostaRN = "QNIMPN";
    const char* campoRedditoRN = "QNTORED";
    std::vector<RiportoTR> riporti{};
    std::vector<ConfrontoTR> confronti{};
    // The level-2 check of TR1: taxation missing while the instalment column is filled.
    const char* testoTipoTR1 = "";
    // The information text of TR1 column 1 (the two carried gains follow their lines).
    const char* infoRiportoRF = "";
    const char* infoRiportoRG = "";
    const char* fileAiutoHost = "\\HRD6.chm";
    const char* fileAiutoSezioni = "\\HRD4.chm";
    // The section of the TR12-TR20 rows, named in the refusal of a deletion that would leave them
    // without their TR11 element.
    const char* sezioneElementiCollegati = "";
    // The views of the TR11 element list, of the states and of the transparent companies.
    const char* vistaElementi = "RD4QTRV4";
    const char* vistaPaesi = "unitesv3";
    const char* vistaSocieta = "rd6trtn2";
    const char* vistaSoggetti = "uniuniv1";
    const char* archivioPaesi = "\\usr\\base\\paesi";
    // The advance-agreement box of a TR11 element ("X" when ticked).
    const char* campoAccordo = "QTROPSTRA";
    // The layout of the descriptor set that reads a line of the list of transparent companies.
    int layoutSocieta = 3;
    // A new section element also starts with "Calcoli manuali" unticked (QTRCALCMA "N").
    bool calcoliManualiElemento = false;
    // "NEW" answers True even when the new element could not be read.
    bool nuovoSempreVero = false;
};

// That refusal: "Esistono elementi collegati nella sezione <section> (righi TR12-TR20), ...".
inline std::string TestoElementiCollegati(const ParametriTR& p) {
    return std::string("Esistono elementi collegati nella sezione ") + p.sezioneElementiCollegati +
           " (righi TR12-TR20), è necessario cancellare tali elementi per effettuare l'operazione richiesta";
}

// The individual return's (740).
const ParametriTR& Parametri740TR();

}  // namespace PANNELLI_NS
