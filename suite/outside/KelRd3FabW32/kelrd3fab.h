#pragma once
// Stand-in of the 730 buildings engine KelRd3FabW32 (an outside library of the suite), with the
// call protocol the 730 import uses. Its inner working is this stand-in's own: a cache of the
// declarant's buildings of one return part, each as five buffers of 6144 bytes, kept in memory
// for the process; buffer 1 begins with the building record (kind at 0, tax code at 1, number as
// a 2-byte integer at 17); a cache opens on the buildings the current return's active quadro
// keeps stored under the declarant's keys (terfab::ElementiArchiviati), and drops a building it
// held that the archive no longer keeps (deleted in its form); within a scope of reads
// (terfab::ImpostaAmbitoLetture) a cache read through once is not read again. Lease rows are kept
// per building. Every call is recorded in
// Chiamate() as its name and its numbers ("fnSetFabBuffers730W32 10 68").
//
//   fnCreateFabsCache730W32(cf, tipo)      opens the cache of (tax code, part): the count of
//                                          buildings held
//   fnGetFabFromCache730W32(n, b1..b5)      0 when building n is not cached; else 1 with its
//                                          buffers copied into those not null
//   fnSetFabBuffers730W32(b1..b5, codice, cf, n, parte)
//                                          a new building: blank buffers, its key in buffer 1
//                                          (part letter of the character code, tax code, n)
//   fnLoopOnFabsFromCache730W32(0, b, 0, 0, 0)
//                                          1 with the first cached building's record in b
//   fnAddFabInCache730W32(b1..b5)          puts the building of buffer 1 into the cache
//   fnCacheMulDataOp730W32(op, n, 0, rec)  "ADD" a lease row, "DELETEALL" the building's rows
//   fnRegistraFab730W32(b1..b5, ...)       stores the building of buffer 1 into the cache
//   sbReadDescrComuniPrecomp730W32(rec)    the municipality description is this stand-in's to
//                                          fill: it leaves the record as it is
#include <map>
#include <string>
#include <vector>

namespace kelrd3fab {

inline constexpr size_t DimensioneBuffer = 6144;

struct Fabbricato {
    std::string buffer[5];
    std::vector<std::string> contratti;
};

// Buildings by (tax code + part letter) and number.
std::map<std::string, std::map<int, Fabbricato>>& Archivio();
std::vector<std::string>& Chiamate();
void Azzera();

}  // namespace kelrd3fab

void sbSettaAmbienteFab730W32();
int fnCreateFabsCache730W32(std::string& codiceFiscale, const std::string& tipo);
int fnGetFabFromCache730W32(int numero, std::string* b1, std::string* b2, std::string* b3, std::string* b4,
                            std::string* b5);
void fnSetFabBuffers730W32(std::string& b1, std::string& b2, std::string& b3, std::string& b4, std::string& b5,
                           int codice, std::string& codiceFiscale, int numero, int parte);
int fnLoopOnFabsFromCache730W32(int a, std::string& buffer, int b, int c, int d);
void fnAddFabInCache730W32(std::string& b1, std::string& b2, std::string& b3, std::string& b4, std::string& b5);
void sbChiamateFab730W32(std::string& b1, std::string& b2, std::string& b3, std::string& b4, std::string& b5, int a,
                         int b, int c);
void fnDopoCaseFab730W32(std::string& b1, std::string& b2, std::string& b3, std::string& b4, std::string& b5, int a,
                         int campo, int c, int d);
void fnCacheMulDataOp730W32(const std::string& operazione, int numero, int a, const std::string* record);
void fnRegistraFab730W32(std::string& b1, std::string& b2, std::string& b3, std::string& b4, std::string& b5, int a,
                         int b, int c);
void fnDestroyFabsCache730W32(int a);
void sbFreeFabRTOOLS730W32();
void sbReadDescrComuniPrecomp730W32(std::string& record);
