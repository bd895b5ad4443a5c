#pragma once
// The land and buildings of the post-import: the binding of the ten outside libraries (one land
// and one buildings library per income model) and the procedures that turn an imported land row,
// building row or lease-contract row into an element of the declarant's return.
//
// Model index: 0-4 the buildings library of 730, QOV (740), USP (750), USC (760), ENC (760B);
// 5-9 the land library of the same models. Every operation takes the index first and forwards
// to the export of that library; an index outside 0-9 (0-4 for the last two operations) calls
// nothing, leaves the texts as they are and gives 0. Texts cross as 8-bit NUL-terminated buffers
// of the caller's length and come back whole; a null text crosses as a null pointer.
#include <cstdint>
#include <string>

#include "terfab/terfab.h"

class Record;

namespace ModTerFab {

// The entry table of the library of an index (nullptr outside 0-9).
const terfab::Esportazioni* Libreria(int indice);
// Puts another table in the place of an index's library (a test's double); nullptr restores it.
void SostituisciLibreria(int indice, const terfab::Esportazioni* tabella);

// The stand-in behind an index, while its own entry table serves it (not index 0, the 730
// buildings engine, nor an index whose library a test replaced): its calls for buffers whose
// blank tails the caller knows (terfab::StandIn) are then the library's calls. nullptr otherwise.
terfab::StandIn* StandInProprio(int indice);

// The byte that tells a new element's part: "D" for the record kind "A", "C" otherwise.
char ByteTipo(const std::string& tipo);

void sbSettaAmbienteTerFab(int indice);
int32_t fnLeggiPrecedenteElementoPrincipaleTerFab(int indice, std::string& record);
int32_t fnCreateCacheTerFab(int indice, std::string& codiceFiscale, std::string& tipo);
int32_t fnGetFromCacheTerFab(int indice, int32_t numero, std::string* b1, std::string* b2, std::string* b3,
                             std::string* b4, std::string* b5);
int32_t fnSetBuffersTerFab(int indice, std::string& b1, std::string& b2, std::string& b3, std::string& b4,
                           std::string& b5, int32_t codice, std::string& codiceFiscale, int32_t numero, char tipo);
int32_t fnLoopOnCacheTerFab(int indice, int32_t a, std::string& giro, std::string* testo, int32_t b, int32_t c);
int32_t fnAddInCacheTerFab(int indice, std::string& b1, std::string& b2, std::string& b3, std::string& b4,
                           std::string& b5);
void sbChiamateTerFab(int indice, std::string& b1, std::string& b2, std::string& b3, std::string& b4,
                      std::string& b5, int32_t a, int32_t b, int32_t c);
int32_t fnRegistraTerFab(int indice, std::string& b1, std::string& b2, std::string& b3, std::string& b4,
                         std::string& b5, int32_t a, int32_t b, int32_t c);
int32_t fnDestroyCacheTerFab(int indice, int32_t a);
void sbFreeRTOOLSTerFab(int indice);
int32_t fnCacheMulDataOpTerFab(int indice, std::string& operazione, int32_t numero, int32_t a, std::string* record);
void sbReadDescrComuniPrecompTerFab(int indice, std::string& record);

// ---- the procedures ---------------------------------------------------------------------------

// The index of the last run (the buildings field logic reads it).
int IndiceCorrente();

// A land row (index 5-9): the record becomes the element's main row when the declarant is found.
void sbImportaTerreniRA(int indice, Record& record);
// A building row (index 0-4).
void sbImportaFabbricatiRB(int indice, Record& record);
// A lease-contract row (index 0-4): added to its building element, its five identifying fields
// emptied. A contract whose building is not in the cache is reported in the import's report.
void sbImportaContrattiRB(int indice, Record& record);

// The field logic of a land and of a building element over buffer 1.
void sbRiportaDatiTerreno(int indice, std::string& buffer1, Record& importato);
void sbRiportaDatiFabbricato(int indice, std::string& buffer1, Record& importato);

// The building element a contract belongs to: row + rows per module x (module - 1).
int32_t NumeroElementoContratto(int indice, double riga, double modulo);

// Installs these procedures as the land and buildings routines of the 730 and 740 classes.
void InstallaRoutine();

}  // namespace ModTerFab
