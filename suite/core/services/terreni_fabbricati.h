#pragma once
#include <string>
#include <vector>

// Stand-ins of the suite's land and buildings libraries KelRd4TerW32 and KelRd4FabW32, as the
// adaptation library calls them to register every declarant's land and buildings again once
// they are carried into the new year.
//
// What the libraries compute when they register a record is not known to this system. The
// stand-ins keep a cache of one declarant's current-year records of one kind letter, hand them
// out, and write them back as they are when asked to register them:
//   land       "/usr/diz4/qa": the land record (2048 bytes) and its companion record, letter "I"
//              for a land record "A" and "L" for "C", same tax code and land number;
//   buildings  "/usr/diz4/qb": the building as one logical record of 4096 bytes, the record
//              "A" (or "C") at 0 and the bytes 128-2047 of its second half "S" (or "T") at 2176.
// Both archives: kind at 0, tax code at 1 (16), number at 17 (2-byte integer).
//
//   sbSettaAmbiente...QOVW32()               sets the library's context
//   fnCreate...CacheQOVW32(code, kind)       caches the declarant's records of the kind letter in
//                                            number order: how many; -1 when the archive does not
//                                            open (nothing cached)
//   fnLoopOn...FromCacheQOVW32(0, buffer, 0, next, 0)
//                                            next 0 the first cached record, 1 the one after the
//                                            last delivered: 1 with its record (2048 bytes) in the
//                                            buffer, 0 past the last
//   fnGet...FromCacheQOVW32(number, b1..b5)  0 with the record of that number: land in b1 and its
//                                            companion in b2 (blank when it has none), a building
//                                            (logical record) in b1; -1 when not cached, buffers
//                                            untouched. b3..b5 are not written.
//   sbChiamate...QOVW32(b1..b5, 1, 1, 1)     the library's calculation: recorded only
//   fnRegistra...QOVW32(b1..b5, -99, 1, 1)   writes b1 (and the companion in b2 when its kind is
//                                            set / the second half) back over the records of its
//                                            key, adding those that are missing: 0; -1 when a write
//                                            fails or no cache is open
//   fnDestroy...CacheQOVW32(0)               drops the cache: 0
//   sbFree...RTOOLSQOVW32()                  releases the library's tools
// The five buffers hold 4096 bytes each. Every call is recorded in ChiamateTerreniFabbricati as
// its name, then the tax code and the number where the call has them ("fnRegistraFabQOVW32
// RSSMRA80A01H501U 2").
namespace suite {

std::vector<std::string>& ChiamateTerreniFabbricati();

}  // namespace suite

void sbSettaAmbienteTerQOVW32();
int fnCreateTersCacheQOVW32(const char* codiceFiscale, const char* tipo);
int fnLoopOnTersFromCacheQOVW32(int riservato1, char* buffer, int riservato2, int successivo, int riservato3);
int fnGetTerFromCacheQOVW32(int numero, char* b1, char* b2, char* b3, char* b4, char* b5);
void sbChiamateTerQOVW32(char* b1, char* b2, char* b3, char* b4, char* b5, int f1, int f2, int f3);
int fnRegistraTerQOVW32(char* b1, char* b2, char* b3, char* b4, char* b5, int modo, int f1, int f2);
int fnDestroyTersCacheQOVW32(int riservato);
void sbFreeTerRTOOLSQOVW32();

void sbSettaAmbienteFabQOVW32();
int fnCreateFabsCacheQOVW32(const char* codiceFiscale, const char* tipo);
int fnLoopOnFabsFromCacheQOVW32(int riservato1, char* buffer, int riservato2, int successivo, int riservato3);
int fnGetFabFromCacheQOVW32(int numero, char* b1, char* b2, char* b3, char* b4, char* b5);
void sbChiamateFabQOVW32(char* b1, char* b2, char* b3, char* b4, char* b5, int f1, int f2, int f3);
int fnRegistraFabQOVW32(char* b1, char* b2, char* b3, char* b4, char* b5, int modo, int f1, int f2);
int fnDestroyFabsCacheQOVW32(int riservato);
void sbFreeFabRTOOLSQOVW32();
