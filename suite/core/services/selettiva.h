#pragma once
// WfnCreaSelettiva (model, filter, mode, selection, range start, range end): the selection
// archive of the service lists, one 64-byte record per declarant, keyed by the declarant's
// company code (2-byte integer at 0) and carrying the tax code at 2 (16). The selection name is
// an archive name of the data root (a bare name such as "RD4SEL" is an archive in the root
// itself; nothing is made outside the data root).
//
//   mode 0   the selection is made, or emptied when it exists; the other arguments are not read;
//            0 when done, -1 on failure
//   mode 1   every declarant of the model's register ("740": "/usr/diz4/anag4") whose company
//            code lies in the range (two 2-byte integers; an end of 0 leaves the range open
//            upwards) is added; the filter text is not read. The number of declarants written;
//            -1 for an unknown model, a register or a selection that does not open, or a
//            failed write
namespace selettiva {

inline constexpr int LunghezzaRecord = 64;
inline constexpr int CodiceAzienda = 0;   // 2-byte integer, the key
inline constexpr int CodiceFiscale = 2;   // 16

}  // namespace selettiva

int WfnCreaSelettiva(const char* modello, const char* filtro, int modo, const char* selezione,
                     const char* inizio, const char* fine);
