#pragma once
#include <memory>

class ClMdi;
class Oggetto;

// The procedure the program serves (programma.h): "REDPROC=" and its code into the environment
// (WPutEnv), the container's Procedura and ProceduraAttiva both the program's procedure. For the
// individual return: "REDPROC=QOV" and 4.
void sbImpostaProcedura(ClMdi& contenitore);

// Configures the declarant search list (ProgID "KelMReq.MReq", members reached by name) over
// the anagraphic archive of the program's return: three keys, the record-kind value "A", three
// columns. For the individual return "/usr/diz4/anag4" with the keys "rd4001v2", "rd4001v0" and
// "rd4002v0"; the company return lays its records at the same places ("/usr/red6/anag6").
// Errors of the control reach the caller.
void sbConfiguraRicercaDichiaranti(const std::shared_ptr<Oggetto>& controllo);
