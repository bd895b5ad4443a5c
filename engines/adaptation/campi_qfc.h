#pragma once
// The records of the archive "qfc": quadro FC's pair (subtypes "1" and "3") and quadro CR's
// instalment records ("B" "3"), as their steps carry them and the demo lays last year's.
// Offsets are 0-based bytes.
#include "engines/adaptation/adeg_interno.h"

namespace adeg {

namespace fc {
inline constexpr int SecondoNumero = 20;    // 2-byte integer, 0 in the FC pair
inline constexpr int Chiave = 24;           // the first 24 bytes of S in both records
inline constexpr int Contatore = 950;       // 2-byte integer: one more, but 4 stays 4
inline constexpr int ContatoreMassimo = 4;
inline constexpr int PrimoStato = 24;
inline constexpr int SecondoStato = 25;
inline constexpr int SecondoRecord = LunghezzaQuadro;
inline constexpr int Importo339 = 339;      // second record
inline constexpr int Importo353 = 353;
// Two of the amounts the step moves (see the step's table).
inline constexpr int Importo1905 = 1905, Importo1336 = 1336;
}  // namespace fc

namespace cr {
inline constexpr int SecondoNumero = 20;  // 2-byte integer, 1 in the instalment records
inline constexpr int TerzoNumero = 22;    // 2-byte integer
inline constexpr int PrimoStato = 24;
inline constexpr int SecondoStato = 25;
inline constexpr int TerzoStato = 26;
inline constexpr int Tipo = 27;           // "1", or another kind
inline constexpr int Byte28 = 28;
inline constexpr int Testo29 = 29;        // 16
inline constexpr int Piano = 45;          // "1" five instalments, "2" ten
inline constexpr int Importo = 46;        // the whole credit
inline constexpr int Rata = 53;           // the yearly instalment
inline constexpr int Contatore = 60;      // 2-byte integer
// Resume.
inline constexpr char SottotipoEsclusi = '8';
inline constexpr int CodiceCredito = 27;  // 2-byte integer in subtype "8"
inline constexpr char SottotipoAzzerati = '2';
inline constexpr int Azzerati[] = {388, 395};
}  // namespace cr

}  // namespace adeg
