#pragma once
#include <memory>

class ClMdi;
class Oggetto;

// The procedure the program serves: "REDPROC=QOV" into the environment (WPutEnv), the
// container's Procedura and ProceduraAttiva both 4.
void sbImpostaProcedura(ClMdi& contenitore);

// Configures the declarant search list (ProgID "KelMReq.MReq", members reached by name) over
// the anagraphic archive of the individual return: three keys, the record-kind value "A", three
// columns. Errors of the control reach the caller.
void sbConfiguraRicercaDichiaranti(const std::shared_ptr<Oggetto>& controllo);
