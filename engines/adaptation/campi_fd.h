#pragma once
// The frontispiece record "A" of "anag4" (the new year's T built from last year's S) and the
// declarant's record "G" that the frontispiece step reads, as the step carries them and the demo
// lays last year's. Offsets are 0-based bytes.

namespace adeg {

// The frontispiece record (T built from last year's S).
namespace fd {
inline constexpr int CodiceAzienda = 17;       // 2-byte integer
inline constexpr int Cognome = 19;             // 40
inline constexpr int Nome = 59;                // 25
inline constexpr int PartitaIva = 89;          // 11
inline constexpr int Provincia = 100;          // 4: its letters lead the code at 404
inline constexpr int CodiceSuProvincia = 404;  // the letters of 100 followed by 10 of S 404
inline constexpr int CodiceDopoProvincia = 10;
inline constexpr int Simulato = 282;           // "X": the return has a simulation
inline constexpr int FlagBlocco = 309;         // "X": the flag block is set afresh
inline constexpr int AltroIndirizzo = 1116;    // 40: when set, the address moves to 315
inline constexpr int Indirizzo = 315;          // 40
inline constexpr int IndirizzoProvincia = 313; // 2
inline constexpr int IndirizzoComune = 355;    // 4
inline constexpr int AltroProvincia = 1156;    // 2
inline constexpr int AltroComune = 1158;       // 4
inline constexpr int AltroCodice = 1162;       // 4, moves to 1525
inline constexpr int Codice1525 = 1525;
inline constexpr int MeseResidenza = 372;      // 2-byte integer
inline constexpr int AnnoResidenza = 374;      // 2-byte integer
inline constexpr int PeriodoDa = 396;          // date
inline constexpr int PeriodoA = 400;           // date
inline constexpr int PrimoStato = 457;
inline constexpr int SecondoStato = 458;
inline constexpr int Adeguato = 1265;          // "S"
inline constexpr int Flag1292 = 1292;          // blanked in a simulation
inline constexpr int MeseSimulazione = 1320;   // 2-byte integer
inline constexpr int AnnoSimulazione = 1322;   // 2-byte integer
inline constexpr int InizioBlocco = 776;
inline constexpr int FineBlocco = 816;
// Two flags of the block: one carried when the block is not set afresh, one never carried.
inline constexpr int FlagBlocco777 = 777, FlagBlocco796 = 796;
}  // namespace fd

// The declarant's record "G": the name and the tax code it gives the frontispiece.
namespace fd_g {
inline constexpr int Nominativo = 105;     // 40
inline constexpr int CodiceFiscale = 271;  // 16
}  // namespace fd_g

}  // namespace adeg
