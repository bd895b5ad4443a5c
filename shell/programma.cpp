/*
 * Holds three constant sets of settings and a pointer to the one in use. The command line is
 * turned into a procedure number, ImpostaProgramma turns the number into a set, and the rest of
 * the shell reads it through ProgrammaCorrente.
 */
#include "programma.h"

#include <sstream>

namespace {

const ProgrammaProcedura kIndividuale = {
    .procedura = 4,
    .applicazione = "740",
    .dizionario = "740.dic",
    .redproc = "QOV",
    .guida = "740rid.chm",
    .archivioAnagrafico = "/usr/diz4/anag4",
    .indiceCodice = "rd4001v2",
    .indiceNome = "rd4001v0",
    .indiceCodiceFiscale = "rd4002v0",
    .nomeIstanza = "qov",
};

const ProgrammaProcedura kSocieta = {
    .procedura = 6,
    .applicazione = "760",
    .dizionario = "760.dic",
    .redproc = "USC",
    .guida = "760rid.chm",
    .archivioAnagrafico = "/usr/red6/anag6",
    .indiceCodice = "rd6002v2",
    .indiceNome = "rd6001v0",
    .indiceCodiceFiscale = "rd6002v0",
    .nomeIstanza = "qov760",
};

const ProgrammaProcedura kSocietaPersone = {
    .procedura = 5,
    .applicazione = "750",
    .dizionario = "750.dic",
    .redproc = "USP",
    .guida = "750rid.chm",
    .archivioAnagrafico = "/usr/red5/anag5",
    .indiceCodice = "rd5001v2",
    .indiceNome = "rd5001v0",
    .indiceCodiceFiscale = "rd5002v0",
    .nomeIstanza = "qov750",
};

// Never null, since it starts on the individual return and is only moved to another constant set.
// References taken before a change go on showing the earlier set.
const ProgrammaProcedura* g_programma = &kIndividuale;

}  // namespace

const ProgrammaProcedura& ProgrammaCorrente() { return *g_programma; }

void ImpostaProgramma(std::int32_t procedura) {
    g_programma = procedura == 6 ? &kSocieta : procedura == 5 ? &kSocietaPersone : &kIndividuale;
}

std::int32_t ProceduraDaRigaComando(std::string_view riga) {
    std::istringstream in{std::string(riga)};
    const bool debug = riga.find("DEBUG") != std::string_view::npos;
    std::string parola;
    bool prima = true;
    while (in >> parola) {
        // The first match in line order wins. "760" alone gives 4, because the first word does not
        // count; "1234 760" gives 6, and so does "760 DEBUG", since "DEBUG" is looked for anywhere
        // in the line.
        if (parola == "760" && (debug || !prima)) return 6;
        if (parola == "750" && (debug || !prima)) return 5;
        prima = false;
    }
    return 4;
}
