#pragma once
// Stand-in of the suite's library KelRd4Mul03W32 of the individual return. The carry-over of the
// collaborators' withholdings (which values count as changed by hand, what is overwritten) and
// the import of the data that transparent companies impute to their partners are the suite's and
// are not done here: every export records its call (outside::Libreria) and can be scripted.
//
// What the stand-in does itself for the transparency import: WsbLeggixTrasparenzaW32 calls the
// callback registered with WSetIDElaboraAbruzzo once for each (company code, element number)
// pair set with ImpostaElementiAbruzzo, in order, as the real import does for the companies that
// carry an Abruzzo credit (none unless set).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "outside/comune/registro.h"

namespace kelrd4mul03 {

outside::Libreria& Registro();

// The tax code as a zero-terminated text of its length; no result is used by the callers.
int32_t WRipresaCollaboratori(char* codiceFiscale, int32_t lunghezza);

// Above 0 and not 99: the open declarant is a partner of a transparent company; 0 or below: of
// none; 99: stop. Default 0.
int32_t WfnTipoSocietaTrasp();
// The callback of the Abruzzo prospect: (company code, element number).
using CallbackAbruzzo = void (*)(int32_t ditta, int32_t elemento);
void WSetIDElaboraAbruzzo(CallbackAbruzzo callback);
// The import into the open declarant's return; calls the callback for the pairs set below.
void WsbLeggixTrasparenzaW32();

// The pairs the next imports hand to the callback; an empty list for none.
void ImpostaElementiAbruzzo(std::vector<std::pair<int32_t, int32_t>> elementi);
// Called after each callback returns (tests read what the callback left); empty for none.
void DopoCallback(std::function<void(int32_t ditta, int32_t elemento)> f);

// The RR prospect of the contributions quadro: the imported module's record and its "B" record
// (zero-terminated buffers) taken into the prospect with the flag; nothing is read back.
void sbAggiornaBufferProspettoW32(char* importato, char* recordB, int32_t flag);
// Completes the module's section "1" record (a zero-terminated buffer) from the prospect, in
// place; the stand-in hands it back unchanged unless a script gives a buffer.
void sbAggiornaQuadroRRdaProspW32(char* sezione1);

}  // namespace kelrd4mul03
