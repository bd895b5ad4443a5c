#pragma once
// Notes on the records under a beginning of an archive's primary key, kept inside the write
// transaction of a batch (lotti.cpp).
#include <cstdint>

namespace isam {

// A number a caller works out from the records whose primary key begins as a record's does, kept
// while only this process's writes can change them: inside a write transaction that a batch holds
// on the archive (it holds the archive's write lock, so no other process commits to it), for as
// long as every change made to the archive in it is one of this process's writes, which keep the
// note up to date. So a caller that numbers new records one after the other asks its reads once.
// - Momento(h), before the reads: where the archive of the handle stands (transazione 0 when no
//   write transaction is open on it).
// - Annota, after them: the note `valore` for the beginning that `rec`'s first `segmenti` segments
//   of the primary key make, whose next segment is an integer; the handle reads by the primary key
//   and stands on the last record before the beginning's records numbered `massimo` or more. Kept
//   (true) only while the transaction is still the one of `momento` and nothing changed since. An
//   add or save of a record under the beginning numbered within (minimo, massimo) raises the value
//   to its number, and the place to it when it comes after; any other add or save under the
//   beginning, and any delete under it, drop the note (a rewrite keeps the primary key, and it).
// - Annotato: true with the note's value while it holds; the handle then stands where the reads
//   that laid the note, made now, would leave it. False otherwise: the caller reads.
// At most a few notes per archive, the oldest given up first; the transaction's end drops them all.
struct MomentoScrittura {
    uint64_t transazione = 0;
    int64_t modifiche = 0;
};
MomentoScrittura Momento(int h);
bool Annota(int h, const MomentoScrittura& momento, const char* rec, int segmenti, int valore, int minimo,
            int massimo);
bool Annotato(int h, const char* rec, int segmenti, int& valore);

}  // namespace isam
