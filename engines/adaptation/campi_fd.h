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
// The characters of the number that follow the prefix in a telephone (404, 2034).
inline constexpr int LunghezzaNumeroTelefono = 10;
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

// The declarant's record "G" of last year's "anag4": the one who signs the return for the
// declarant (heir, guardian, liquidator), whose data the frontispiece's section for the returns
// filed for others takes. No layout lays the record: the step reads these bytes only, and each
// name is that of the frontispiece field it goes to.
namespace fd_g {
inline constexpr int Nominativo = 105;                  // 40: the signer's surname
inline constexpr int Nome = 145;                        // 25
inline constexpr int CodiceFiscale = 271;               // 16
inline constexpr int Sesso = 337;                       // 1
inline constexpr int DataNascita = 338;                 // 4
inline constexpr int ComuneNascita = 342;               // 35
inline constexpr int ProvinciaNascita = 377;            // 2
inline constexpr int ComuneResidenza = 379;             // 35
inline constexpr int ProvinciaResidenza = 414;          // 2
inline constexpr int Cap = 416;                         // 5
inline constexpr int Indirizzo = 421;                   // 35
inline constexpr int DataDecesso = 536;                 // 4: the declarant's
inline constexpr int SecondoFlagProcedura = 667;        // 1: to the byte after the procedure's flag
inline constexpr int DataCarica = 668;                  // 4
inline constexpr int DataInizioProcedura = 672;         // 4
inline constexpr int ProceduraNonTerminata = 676;       // 1
inline constexpr int CodiceCarica = 683;                // 2-byte integer
inline constexpr int CodiceFiscaleSocieta = 685;        // 16: the company or body that files
// The telephone: the prefix's characters (without trailing blanks) and the number's 10.
inline constexpr int PrefissoTelefono = 456;            // 4
inline constexpr int NumeroTelefono = 460;              // 10
}  // namespace fd_g

}  // namespace adeg
