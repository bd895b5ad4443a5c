#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The return the program serves, fixed once per start. The frame serves one procedure for its
// whole run (its container's Procedura is set at the load and never changed): the individual
// return, procedure 4, as the program is normally started; or, when the command line holds the
// word "760", the company return, procedure 6, with its own dictionary, menu file, settings
// section and search list; or with the word "750" the partnership return, procedure 5, likewise
// ("750.dic", "750.mew", settings under "750\...", REDPROC "USP", "750rid.chm", the search list
// over "/usr/red5/anag5"). Everything else follows the procedure through the shell's tables.
//
// The values of the company return that the shell's tables leave open are chosen here: the
// active application "760" (settings under "760\..."), REDPROC "USC" (its access code), the help
// file "760rid.chm", and the search list over "/usr/red6/anag6" with the indexes of that
// archive's descriptor.
struct ProgrammaProcedura {
    std::int32_t procedura;
    const char* applicazione;       // SetKelActiveApplication
    const char* dizionario;         // the return dictionary of the load
    const char* redproc;            // REDPROC for the suite's libraries
    const char* guida;              // the help file under "Manuali"
    // The declarant search list of the dialog: archive and the names of its three keys (by code,
    // by name, by tax code).
    const char* archivioAnagrafico;
    const char* indiceCodice;
    const char* indiceNome;
    const char* indiceCodiceFiscale;
    // The single-instance lock's name in the runtime folder (one instance of each return).
    const char* nomeIstanza;
};

// The program of this process: procedure 4 until ImpostaProgramma chooses another.
const ProgrammaProcedura& ProgrammaCorrente();
// 4 (or any number without a program of its own) for the individual return, 5 for the partnership
// return, 6 for the company return.
void ImpostaProgramma(std::int32_t procedura);
// The procedure the command line asks for: 6 when one of its blank-separated words is "760", 5
// when it is "750" (the launcher's handle, the first word outside debug mode, is not read as
// one), else 4.
std::int32_t ProceduraDaRigaComando(std::string_view riga);
