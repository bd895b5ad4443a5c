#pragma once
// Quadro RG, business income in simplified accounting (descriptors "rd4quarg" and "rd4qrg02"): section "1", module 1.
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character.
#include "engines/campi/chiave.h"

// Quadro RG, section "1", module 1: the same terms on its own offsets.
namespace quadri::rg {
inline constexpr int RedditoLordo = 335, Deduzioni = 363, Esclusi = 236;
inline constexpr int CodiceRiduzione = 80;
inline constexpr int PerditePrimoGruppo = 586, PerditeSecondoGruppo = 377;
inline constexpr int Importo = 94;
inline constexpr int RG22Cod35 = 1328, RG23Col4 = 770, RG10Cod3 = 742, RG10Cod26 = 1384, RG22Cod41 = 1431,
                     RG2907 = 1501, RG22Cod16 = 864;
// The amounts the RN gathering reads, by their descriptor names (94 is Importo above).
inline constexpr int RGIMP0215 = 215, RGIMP0307 = 307, RGIMP0370 = 370;
inline constexpr int RGIMP0392 = 392, RGIMP0399 = 399, RGIMP0427 = 427, RGIMP0518 = 518;
inline constexpr int RGIMP0798 = 798, RGIMP0855 = 855, RGIMP0885 = 885, RGIMP0899 = 899;
inline constexpr int RGIMP0913 = 913, RGIMP0927 = 927, RGIMP0941 = 941, RGIMP0955 = 955;
inline constexpr int RGIMP0969 = 969, RGIMP0983 = 983, RGIMP0990 = 990, RGIMP0997 = 997;
inline constexpr int RGIMP1011 = 1011, RGIMP1018 = 1018, RGIMP1051 = 1051;
// What the adaptation and its resume carry from last year's record ("/usr/diz4/qg", descriptor
// "rd4qrg02" layout 0); fields no form names keep the layout's own names (RG0083 is the byte at 83).
inline constexpr int SecondoNumero = 20;  // 2-byte integer
inline constexpr int PrimoStato = 22;
inline constexpr int SecondoStato = 23;   // the request flag
inline constexpr int Stato24 = 24;        // "N"
inline constexpr int PrimoCopiato = 24;   // a resume copies the record from here on
inline constexpr int Codice = 30;         // activity code, 6
inline constexpr int LunghezzaCodiceAttivita = 6;
inline constexpr int CodiceIsa = 42;      // 5
inline constexpr int LunghezzaCodiceIsa = 5;
inline constexpr int AnnoIsa = 47;        // 2-byte integer
inline constexpr int Semplificato = 435;  // "X": the activity's ISA code is looked up
inline constexpr int Adeguato = 442;      // "X" adapted, "R" resumed
inline constexpr int Byte441 = 441;       // blanked in a resume
inline constexpr int Byte1290 = 1290;     // blanked in a resume
inline constexpr int Numeri[] = {458, 460};  // 2-byte integers zeroed in a resume
inline constexpr int Codice1035 = 1035;   // 2: "15", "16", "17" cleared in a resume
inline constexpr int Importo420 = 420;    // from the prospect's 955 in a resume
inline constexpr int Azzerati[] = {1214, 1307, 1314, 1480, 1487, 1522, 1529};  // amounts, resume
// Bytes and amounts carried from last year's record, besides CodiceRiduzione and Importo.
inline constexpr int RG0083 = 83, RG0084 = 84, RG0085 = 85, RG0086 = 86;
inline constexpr int RG0437 = 437, RG0439 = 439, RG0863 = 863;
inline constexpr int RG1277 = 1277, RG1278 = 1278, RG1279 = 1279, RG1281 = 1281, RG1282 = 1282;
inline constexpr int RG1283 = 1283, RG1284 = 1284, RG1285 = 1285, RG1286 = 1286, RG1287 = 1287;
inline constexpr int RG1288 = 1288, RG1289 = 1289, RG1291 = 1291;
inline constexpr int Importo87 = 87, Importo749 = 749;
}  // namespace quadri::rg

// The RG41 record of a module in "qaprosp" ("G", tax code, "D", module, 0 at 22; descriptor
// "rd4qrg02" layout 9), as the adaptation carries it.
namespace quadri::rg41 {
inline constexpr char Tipo = 'G';
inline constexpr char Sottotipo = 'D';
inline constexpr int SecondoNumero = 20;  // 2
inline constexpr int Numero = 22;         // 2-byte integer, 0
inline constexpr int Segno = 24;          // "X"
inline constexpr int Stato26 = 26;        // "N"
inline constexpr int Testo27 = 27;        // 25
inline constexpr int LunghezzaTesto27 = 25;
inline constexpr int Byte159 = 159;
inline constexpr int Codice = 188;        // the module code, 4 (a resume matches its first 3)
inline constexpr int LunghezzaCodiceModulo = 4;
inline constexpr int LunghezzaConfronto = 3;  // what identifies a module across years
inline constexpr int Importo243 = 243;
inline constexpr int Importo257 = 257;    // into 243 and 271
inline constexpr int Importo271 = 271;
}  // namespace quadri::rg41
