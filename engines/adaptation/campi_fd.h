#pragma once
// The frontispiece record "A" of "anag4" (the new year's T built from last year's S) and the
// declarant's record "G" that the frontispiece step reads, as the step carries them and the demo
// lays last year's. Offsets are 0-based bytes. The frontispiece's fields are made from the
// adaptation's layout at build time (campi_generati/rd4adegu_40.h): those the step carries as
// they stand, and the targets of the fields of record "G", keep the layout's names.
#include "campi_generati/rd4adegu_40.h"

namespace adeg {

// The frontispiece record (T built from last year's S).
namespace fd {
// The characters of S 404 that follow the province's letters in the code at 404.
inline constexpr int CodiceDopoProvincia = 10;
// The block's last byte (the block is InizioBlocco's 41 bytes).
inline constexpr int FineBlocco = 816;
// Two flags of the block: one carried when the block is not set afresh, one never carried.
inline constexpr int FlagBlocco777 = 777, FlagBlocco796 = 796;
// The flags of the block carried when it is not set afresh, as runs of positions (796 never).
struct TrattoFlag {
    int primo, ultimo;
};
inline constexpr TrattoFlag FlagRiportati[] = {
    {.primo = FlagBlocco777, .ultimo = FlagBlocco777}, {.primo = 779, .ultimo = 779}, {.primo = 781, .ultimo = 784},
    {.primo = 786, .ultimo = FlagBlocco796 - 1},       {.primo = FlagBlocco796 + 1, .ultimo = 801},
    {.primo = 803, .ultimo = 803},                     {.primo = 805, .ultimo = 806},
    {.primo = 808, .ultimo = 811},                     {.primo = 813, .ultimo = 814},
    {.primo = FineBlocco, .ultimo = FineBlocco},
};
// The two flags of the block set to "S" when the block is set afresh.
inline constexpr int FlagBlocco781 = 781, FlagBlocco783 = 783;
}  // namespace fd

// The declarant's record "G": the name and the tax code it gives the frontispiece.
namespace fd_g {
inline constexpr int Nominativo = 105;     // 40
inline constexpr int CodiceFiscale = 271;  // 16
// The other fields of "G" the frontispiece takes (no layout names them: their offsets).
inline constexpr int G0145 = 145, G0337 = 337, G0338 = 338, G0342 = 342, G0377 = 377;
inline constexpr int G0379 = 379, G0414 = 414, G0416 = 416, G0421 = 421, G0536 = 536;
inline constexpr int G0667 = 667, G0668 = 668, G0672 = 672, G0676 = 676, G0683 = 683;
inline constexpr int G0685 = 685;
}  // namespace fd_g

}  // namespace adeg
