/*
 * Passes the settings of the current program on to the environment, to the frame's container and
 * to the search control. Both functions read ProgrammaCorrente when they are called, so
 * ImpostaProgramma must have run before them; a later change does not reach what they have already
 * set.
 */
#include "procedure_configurazione.h"

#include "clmdi.h"
#include "com/oggetto.h"
#include "programma.h"
#include "services/servizisuite.h"

void sbImpostaProcedura(ClMdi& contenitore) {
    const ProgrammaProcedura& p = ProgrammaCorrente();
    WPutEnv((std::string("REDPROC=") + p.redproc).c_str());
    contenitore.Procedura = p.procedura;
    contenitore.ProceduraAttiva = contenitore.Procedura;
}

void sbConfiguraRicercaDichiaranti(const std::shared_ptr<Oggetto>& c) {
    using T = Oggetto::TipoChiamata;
    const ProgrammaProcedura& p = ProgrammaCorrente();
    // The archive and the three index names come from the program, while the numbers below are the
    // same for all three. Their first two values chain across keys and columns without a gap: 1 +
    // 16 = 17, 17 + 2 = 19, 19 + 40 = 59. Changing one of them means checking its neighbours.
    CallByName(c, "NomeArchivio", T::Scrivi, {Variante(p.archivioAnagrafico)});
    CallByName(c, "AggiungiChiave", T::Metodo,
               {Variante("Codice"), Variante(17), Variante(2), Variante(1), Variante(3),
                Variante(p.indiceCodice), Variante(3)});
    CallByName(c, "AggiungiChiave", T::Metodo,
               {Variante("Ragione sociale"), Variante(19), Variante(40), Variante(0), Variante(1),
                Variante(p.indiceNome), Variante(2), Variante(false)});
    CallByName(c, "AggiungiChiave", T::Metodo,
               {Variante("Codice fiscale"), Variante(1), Variante(16), Variante(0), Variante(0),
                Variante(p.indiceCodiceFiscale), Variante(1), Variante(false)});
    CallByName(c, "AggiungiPrefisso", T::Metodo,
               {Variante(0), Variante(1), Variante(0), Variante(1), Variante("A")});
    CallByName(c, "AggiungiColonna", T::Metodo,
               {Variante(1), Variante(16), Variante(0), Variante(16), Variante(0),
                Variante("Codice fisc")});
    CallByName(c, "AggiungiColonna", T::Metodo,
               {Variante(19), Variante(40), Variante(0), Variante(40), Variante(0),
                Variante("Ragione sociale")});
    CallByName(c, "AggiungiColonna", T::Metodo,
               {Variante(59), Variante(25), Variante(0), Variante(25), Variante(0),
                Variante("Nome")});
}
