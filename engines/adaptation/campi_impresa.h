#pragma once
// The prospect record of the business quadri RF and RG (subtype "2" of "qf" and "qg", the same
// layout in both) as their steps move it one year on, and the RF prospect flags of the main
// record. Offsets are 0-based bytes; every amount is 7 bytes. The record's fields are made from
// the RF template's layout at build time (campi_generati/rd4qrf01_3.h); the marks whose meaning
// no form gives keep the layout's names (PR1012 is the mark at 1012). Declared here are the tables
// of fields the steps walk.
#include <initializer_list>

#include "campi_generati/rd4qrf01_3.h"

namespace adeg::prospetto {

// A row of the loss-carry tables: T's amount, its part used and the use so far take S's, seven
// bytes before.
struct Riga {
    int importo, utilizzato, cumulato;
};
inline constexpr Riga Righe[] = {
    {.importo = 1439, .utilizzato = 1474, .cumulato = 1509}, {.importo = 1446, .utilizzato = 1481, .cumulato = 1516},
    {.importo = 1453, .utilizzato = 1488, .cumulato = 1523}, {.importo = 1460, .utilizzato = 1495, .cumulato = 1530},
    {.importo = 1544, .utilizzato = 1579, .cumulato = 1614}, {.importo = 1551, .utilizzato = 1586, .cumulato = 1621},
    {.importo = 1558, .utilizzato = 1593, .cumulato = 1628}, {.importo = 1565, .utilizzato = 1600, .cumulato = 1635},
    {.importo = 239, .utilizzato = 309, .cumulato = 379},    {.importo = 246, .utilizzato = 316, .cumulato = 386},
    {.importo = 253, .utilizzato = 323, .cumulato = 393},    {.importo = 260, .utilizzato = 330, .cumulato = 400},
    {.importo = 267, .utilizzato = 337, .cumulato = 407},
};
inline constexpr int Scostamento = 7;  // last year's row lies one amount before

// Moved amounts: from S at `da` to T at `a` (and `a2` when set).
struct Spostamento {
    int da, a, a2;
};
inline constexpr Spostamento ImportiSpostati[] = {
    {.da = 85, .a = 71, .a2 = 190},   {.da = 92, .a = 85, .a2 = 218},   {.da = 288, .a = 197, .a2 = 274},
    {.da = 295, .a = 288, .a2 = 435}, {.da = 470, .a = 470, .a2 = 0},   {.da = 540, .a = 491, .a2 = 0},
    {.da = 589, .a = 540, .a2 = 0},   {.da = 638, .a = 589, .a2 = 0},   {.da = 687, .a = 638, .a2 = 0},
    {.da = 819, .a = 812, .a2 = 0},   {.da = 826, .a = 819, .a2 = 0},   {.da = 833, .a = 687, .a2 = 0},
    {.da = 912, .a = 826, .a2 = 0},   {.da = 919, .a = 919, .a2 = 0},   {.da = 1910, .a = 2019, .a2 = 0},
};
// PR0840 is carried with the moved amounts. The prospect marks, "N" on every prospect record:
inline constexpr int Segni[] = {PR1012, PR1431, PR1719, PR1917};

// A resume of the prospect record: the record is copied from its first amount on, these amounts
// are cleared and PR2036 is blanked; ImportoProspetto goes into the main record.
namespace ripresa {
inline constexpr int PrimoCopiato = PR0022;
inline constexpr int Azzerati[] = {22, 106, 113, 162, 183, 948, 955, 1401, 1735, 1784, 1953};
}  // namespace ripresa

// The RF prospect flags: the prospect kind, its positions in the prospect record and the flag it
// sets in the main record.
struct Segno {
    int tipo;
    std::initializer_list<int> posizioni;
    int flag;
};
inline const Segno SegniRF[] = {
    {.tipo = 3, .posizioni = {232, 239, 246, 253, 260, 449}, .flag = 539},
    {.tipo = 12,
     .posizioni = {43, 50, 57, 64, 99, 106, 113, 120, 127, 148, 155, 162, 176, 183, 1749, 1756, 1763, 1770, 1777, 1784,
                   1791},
     .flag = 545},
    {.tipo = 13, .posizioni = {484, 785}, .flag = 541},
    {.tipo = 17, .posizioni = {1677, 1684, 1691, 1698}, .flag = 538},
    {.tipo = 18, .posizioni = {1882, 1889, 1896, 1903, 1910, 1991, 1998, 2005, 2012, 2019, 2026}, .flag = 540},
    {.tipo = 25, .posizioni = {1918, 1925, 1932, 1939, 1946, 1953, 1960, 1967, 1974, 1981}, .flag = 543},
    {.tipo = 26, .posizioni = {71}, .flag = 549},
    {.tipo = 27, .posizioni = {274}, .flag = 1133},
};

}  // namespace adeg::prospetto
