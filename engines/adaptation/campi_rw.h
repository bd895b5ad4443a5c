#pragma once
// Quadro RW (foreign assets, "/usr/diz4/qw") as the RW step carries it: the records RW1 (subtype
// "1", one a module) and RW2 (subtype "2", module 1). Offsets are 0-based bytes; fields no form
// names keep the layout's own names (RW0027 is the field at 27).
namespace adeg::rw {

inline constexpr int SecondoNumero = 20;  // 2-byte integer
// RW1
inline constexpr int PrimoStato1 = 25;
inline constexpr int SecondoStato1 = 26;
inline constexpr int RW0027 = 27, RW0028 = 28;
inline constexpr int RW0029 = 29;         // 2
inline constexpr int RW0031 = 31;         // 4
inline constexpr int Importo35 = 35;
inline constexpr int RW0042 = 42;
inline constexpr int Importo43 = 43;      // from S 50
inline constexpr int Importo50 = 50;
inline constexpr int Giorni = 64;         // 2-byte integer: 365 when last year had days
inline constexpr int Mesi = 73;           // 2-byte integer: 12 when last year had months
inline constexpr int RW0143 = 143;        // 16
inline constexpr int RW0159 = 159;        // 16
// RW2
inline constexpr int PrimoStato2 = 23;
inline constexpr int SecondoStato2 = 24;
inline constexpr int Stato225 = 225;
inline constexpr int Stato457 = 457;
inline constexpr int Codice379 = 379, Codice410 = 410;  // 2-byte integers: 4043
inline constexpr int Codice611 = 611, Codice642 = 642;  // 2-byte integers: 4041

}  // namespace adeg::rw
