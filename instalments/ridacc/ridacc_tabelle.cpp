/*
 * Holds the fixed data that says which archive, section and byte offsets supply the figures of
 * each tax, and turns an archive name into the layout of its record key. A row is reached by its
 * number or by walking the table on model, tax and condition. Its archive name then goes to
 * ChiaveDi for the main record and, when RigaUnita is true, to ChiaveSecondaDi for the second one.
 * The row's model leads to the VE archive through ArchivioVEDi. Nothing here changes after
 * start-up, so the functions can be called in any order once static initialisation is over.
 */
#include "ridacc_tabelle.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace ridacc {

namespace {

using C = Condizione;
using M = Modello;

// Row, model, tax, condition, archive, main section, second section, VE2 offset, amounts.
const std::vector<RigaQuadri> kRighe = {
    {1, M::PF740, "IRPEF", C::Nessuna, "\\usr\\diz4\\qn", 'N', '1', 19,
     {.IMP = {1037}, .RATA1 = {1009}, .COMP1RATA = {1243}, .COMP2RATA = {1250}, .CREORI = {1208, 2328},
      .CREORINEG = {1229}, .CREDF24 = {2335}}},
    {2, M::PF740, "Cedolare secca", C::Nessuna, "\\usr\\diz4\\qlc", 'A', 0, 216,
     {.IMP = {64}, .RATA1 = {209}, .COMP1RATA = {223}, .COMP2RATA = {230}, .CREORI = {128, 366},
      .CREORINEG = {373}, .CREDF24 = {286}}},
    {3, M::PF740, "IRAP", C::Nessuna, "\\usr\\diz4\\qirir", '1', 0, 46,
     {.IMP = {126}, .RATA1 = {187}, .COMP1RATA = {208}, .COMP2RATA = {215}, .CREORI = {317},
      .CREORINEG = {162, 744}, .CREDF24 = {471}}},
    {4, M::PF740, "Redditi da imprese estere partecipate sez. VIII del quadro RM", C::Nessuna, "\\usr\\diz4\\qm", '2',
     0, 124,
     {.IMP = {398}, .RATA1 = {293}, .COMP1RATA = {314}, .COMP2RATA = {321}, .CREORI = {258, 585},
      .CREORINEG = {272, 592}, .CREDF24 = {627}}},
    {5, M::PF740, "IVIE", C::Nessuna, "\\usr\\diz4\\qw", '2', 0, 228,
     {.IMP = {458}, .RATA1 = {541}, .COMP1RATA = {555}, .COMP2RATA = {562}, .CREORI = {523, 1464},
      .CREORINEG = {621, 1471}, .CREDF24 = {1485}}},
    {6, M::PF740, "IVAFE", C::Nessuna, "\\usr\\diz4\\qw", '2', 0, 254,
     {.IMP = {226}, .RATA1 = {309}, .COMP1RATA = {323}, .COMP2RATA = {330}, .CREORI = {291, 1450},
      .CREORINEG = {389, 1457}, .CREDF24 = {1478}}},
    {7, M::PF740, "Tassa etica", C::Nessuna, "\\usr\\diz4\\qrq", '1', 0, 150,
     {.IMP = {227}, .RATA1 = {407}, .COMP1RATA = {421}, .COMP2RATA = {514}, .CREORI = {379, 626},
      .CREORINEG = {393, 839}, .CREDF24 = {129}}},
    {8, M::PF740, "Regime di vantaggio o forfetari (LM)", C::Nessuna, "\\usr\\diz4\\qcm", '1', 0, 190,
     {.IMP = {313}, .RATA1 = {355}, .COMP1RATA = {369}, .COMP2RATA = {376}, .CREORI = {344}, .CREDF24 = {1081}}},
    {9, M::SP750, "IRAP", C::Nessuna, "\\usr\\red5\\qirir", '1', 0, 19,
     {.IMP = {126}, .RATA1 = {187}, .COMP1RATA = {208}, .COMP2RATA = {215}, .CREORI = {317},
      .CREORINEG = {162, 744}, .CREDF24 = {471}}},
    {10, M::SP750, "Tassa etica", C::Nessuna, "\\usr\\red5\\qry", '1', 0, 72,
     {.IMP = {118}, .RATA1 = {883}, .COMP1RATA = {897}, .COMP2RATA = {904}, .CREORI = {855, 1009},
      .CREORINEG = {869, 1016}, .CREDF24 = {1023}}},
    {11, M::SC760, "Ires", C::Consolidante, "\\usr\\red6\\qcnmcn", '3', 0, 19,
     {.IMP = {502}, .RATA1 = {689}, .COMP1RATA = {766, 788, 810}, .COMP2RATA = {777, 799, 843},
      .CREORI = {661, 672, 744, 755}, .CRNUTIL = {909, 744, 755, 887}, .CRNUTILNEG = {810, 843}}},
    {12, M::SC760, "Ires", C::NonConsolidanteNoAct, "\\usr\\red6\\qbm", '3', '4', 19,
     {.IMP = {1844}, .RATA1 = {1558}, .COMP1RATA = {1580, 1613, 1668}, .COMP2RATA = {1591, 1624, 1679},
      .CREORI = {1899, 1602, 3522, 1646, 1657, 3489}, .CREORINEG = {690, 3500}, .CRNUTIL = {1778, 1646, 1657},
      .CRNUTILNEG = {1668, 1679}, .CREDF24 = {1789, 3544}}},
    {13, M::SC760, "Ires", C::NonConsolidanteAct, "\\usr\\red6\\qbm", '9', '8', 19,
     {.IMP = {1844}, .RATA1 = {1558}, .COMP1RATA = {1580, 1613, 1668, 1536}, .COMP2RATA = {1591, 1624, 1679, 1547},
      .CREORI = {1899, 1602, 3522, 1646, 1657, 3489, 1514, 1525}, .CREORINEG = {690, 3500},
      .CRNUTIL = {1778, 1646, 1657, 1514, 1525}, .CRNUTILNEG = {1668, 1679, 1536, 1547}, .CREDF24 = {1789, 3544}}},
    {14, M::SC760, "IRAP", C::Nessuna, "\\usr\\red6\\qirir", '1', 0, 44,
     {.IMP = {170}, .RATA1 = {263}, .COMP1RATA = {296}, .COMP2RATA = {307}, .CREORI = {465},
      .CREORINEG = {226, 1114}, .CREDF24 = {707}}},
    {15, M::SC760, "Redditi da imprese estere partecipate sez. II del quadro RM", C::Nessuna, "\\usr\\red6\\qfc", 'B',
     0, 69,
     {.IMP = {376}, .RATA1 = {156}, .COMP1RATA = {189}, .COMP2RATA = {200}, .CREORI = {145}, .CREDF24 = {420}}},
    {16, M::SC760, "Tassa etica", C::Nessuna, "\\usr\\red6\\qrh", '3', '3', 98,
     {.IMP = {2451}, .RATA1 = {3178}, .COMP1RATA = {2592}, .COMP2RATA = {2603}, .CREORI = {2539, 2152},
      .CREORINEG = {2566, 2167}, .CREDF24 = {691}}},
    {17, M::SC760, "Addizionale Ires banche", C::Nessuna, "\\usr\\red6\\qrh", 'Y', 0, 123,
     {.IMP = {625, 814}, .IMPNEG = {614, 207}, .RATA1 = {405}, .COMP1RATA = {317}, .COMP2RATA = {328},
      .CREORI = {273, 902}, .CREORINEG = {295, 913}, .CREDF24 = {924}}},
    {18, M::SC760, "Addizionale Ires settore idrocarburi", C::Nessuna, "\\usr\\red6\\qrh", '3', '3', 148,
     {.IMP = {1966}, .RATA1 = {3156}, .COMP1RATA = {2352}, .COMP2RATA = {2363}, .CREORI = {2299, 2130},
      .CREORINEG = {2326, 2141}, .CREDF24 = {658}}},
    {19, M::SC760, "Maggiorazione Ires", C::Nessuna, "\\usr\\red6\\qrh", 'Z', 0, 173,
     {.IMP = {625, 814}, .IMPNEG = {614, 207}, .RATA1 = {405}, .COMP1RATA = {317}, .COMP2RATA = {328},
      .CREORI = {273, 902}, .CREORINEG = {295, 913}, .CREDF24 = {924}}},
    {20, M::SC760B, "Ires", C::Nessuna, "\\usr\\red6\\qrbbis", '2', 0, 19,
     {.IMP = {178}, .RATA1 = {354}, .COMP1RATA = {211, 244, 387}, .COMP2RATA = {255, 266, 409},
      .CREORI = {508, 1475, 376, 398, 1442}, .CREORINEG = {145, 1453}, .CRNUTIL = {376, 398},
      .CRNUTILNEG = {387, 409}, .CREDF24 = {1486, 1497}}},
    {21, M::SC760B, "IRAP", C::NaturaGiuridica15o55, "\\usr\\red6\\qirik", '4', 0, 30,
     {.IMP = {610}, .RATA1 = {719}, .COMP1RATA = {741}, .COMP2RATA = {752}, .CREORI = {200},
      .CREORINEG = {288, 539}, .CREDF24 = {550}}},
    {22, M::SC760B, "IRAP", C::AltraNaturaGiuridica, "\\usr\\red6\\qirir", '1', 0, 30,
     {.IMP = {170}, .RATA1 = {263}, .COMP1RATA = {296}, .COMP2RATA = {307}, .CREORI = {465},
      .CREORINEG = {226, 1114}, .CREDF24 = {707}}},
    {23, M::SC760B, "Redditi da imprese estere partecipate sez. II del quadro RM", C::Nessuna, "\\usr\\red6\\qpbis",
     '2', 0, 41,
     {.IMP = {24, 376, 277, 398, 420}, .RATA1 = {156}, .COMP1RATA = {189}, .COMP2RATA = {200}, .CREORI = {123, 442},
      .CREORINEG = {134, 453}, .CREDF24 = {861}}},
    {24, M::SC760B, "Tassa etica", C::Nessuna, "\\usr\\red6\\qrnb", '1', 0, 52,
     {.IMP = {592}, .RATA1 = {878}, .COMP1RATA = {900}, .COMP2RATA = {911}, .CREORI = {746, 1717},
      .CREORINEG = {856, 1728}, .CREDF24 = {1739}}},
    {25, M::SC760B, "Maggiorazione Ires", C::Nessuna, "\\usr\\red6\\qrnb", '1', 0, 63,
     {.IMP = {1218}, .IMPNEG = {59, 526}, .RATA1 = {1064}, .COMP1RATA = {1086}, .COMP2RATA = {1097},
      .CREORI = {1011, 1751}, .CREORINEG = {1038, 1762}, .CREDF24 = {1773}}},
};

// One entry for each model, since ArchivioVEDi returns the first match. The two 760 models use
// different archives, and the 750 is the only one with type 'S'.
const ArchivioVE kVE[] = {
    {M::PF740, "\\usr\\diz4\\qve", 'H'},
    {M::SP750, "\\usr\\red5\\qve", 'S'},
    {M::SC760, "\\usr\\red6\\qve", 'H'},
    {M::SC760B, "\\usr\\red6\\qveb", 'H'},
};

// Works on a copy, so the table's text is left alone. The lambda takes unsigned char because
// tolower is undefined for negative values other than EOF.
std::string Minuscolo(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

// Only `archivio` is lowered, so `nome` has to be written in lower case: a literal with a capital
// letter would never match.
bool E(std::string_view archivio, std::string_view nome) { return Minuscolo(archivio) == nome; }

}  // namespace

// Returns the table itself and not a copy, so pointers to its rows stay valid while the program
// runs. The vector is built during static initialisation; a static initialiser in another source
// file must not rely on it being filled.
const std::vector<RigaQuadri>& TabellaQuadri() { return kRighe; }

// Searches by the `riga` value and not by position: row 1 is element 0 of the vector. An unknown
// number, such as 0 or 26, gives nullptr, which the caller has to check.
const RigaQuadri* TrovaRiga(int riga) {
    for (const auto& r : kRighe)
        if (r.riga == riga) return &r;
    return nullptr;
}

// Maps an archive name, in either case, to the place of the section code and the element numbers
// its key needs. The names tested below are exceptions to the final return; an archive with
// another layout needs its own line here, or it silently gets the common key. The function sets no
// section code: that comes from the row.
ChiaveArchivio ChiaveDi(std::string_view archivio) {
    // The RN archive keeps a 2-byte integer, always 0, before its section code at 19: its records
    // are only found with that integer in the key.
    if (E(archivio, "\\usr\\diz4\\qn")) return {.offsetSezione = 19, .offsetNumElem = 17, .numElem = 0};
    // Quadro LC keeps its records by a row number at 19: the quadro's record, with the tax and
    // its advances, is row 0 (its byte 17 lies outside the key).
    if (E(archivio, "\\usr\\diz4\\qlc")) return {.offsetSezione = 17, .offsetNumElem = RigaLC, .numElem = 0};
    // The key of this archive has a section and no element number; offsetNumElem stays at its
    // default of -1.
    if (E(archivio, "\\usr\\red6\\qrbbis")) return {.offsetSezione = 17};
    // Section and element number both stand two bytes further on than in the common key, at 19 and
    // 20 in place of 17 and 18.
    if (E(archivio, "\\usr\\red6\\qpbis")) return {.offsetSezione = 19, .offsetNumElem = 20, .numElem = 1};
    // This archive and the next carry two element numbers, both 1. The first is at 18 in each,
    // while the second is at 20 here and at 22 in the next.
    if (E(archivio, "\\usr\\red6\\qfc"))
        return {.offsetSezione = 17, .offsetNumElem = 18, .numElem = 1, .offsetNumElemPr = 20, .numElemPr = 1};
    if (E(archivio, "\\usr\\red6\\qirik"))
        return {.offsetSezione = 17, .offsetNumElem = 18, .numElem = 1, .offsetNumElemPr = 22, .numElemPr = 1};
    // Same positions as the common key, but the main record is element 0 and not 1. With numElem 1
    // the lookup would go to a different element of the same section.
    if (E(archivio, "\\usr\\diz4\\qrq") || E(archivio, "\\usr\\red5\\qry") || E(archivio, "\\usr\\red6\\qrh") ||
        E(archivio, "\\usr\\red6\\qrnb"))
        return {.offsetSezione = 17, .offsetNumElem = 18, .numElem = 0};
    // The common key: section at 17, element 1 at 18. The qm, qw, qcm, qirir, qcnmcn and qbm rows
    // of the table end up here.
    return {.offsetSezione = 17, .offsetNumElem = 18, .numElem = 1};
}

// Matters for joined rows only. For rows 16 and 18 both section codes are '3', and the element
// number alone tells the two records apart: ChiaveDi gives 0 for the main one and this gives 1 for
// the second. In rows 12 and 13 the element is 1 in both records and the section differs, '3' then
// '4' or '9' then '8'.
ChiaveArchivio ChiaveSecondaDi(std::string_view archivio) {
    // The RN records share one key layout, with the integer 0 at 17; in row 1 only the section
    // changes, from 'N' to '1'.
    if (E(archivio, "\\usr\\diz4\\qn")) return ChiaveDi(archivio);
    return {.offsetSezione = 17, .offsetNumElem = 18, .numElem = 1};
}

// Gives nullptr for a model without an entry; at present all four have one. The pointer refers to
// static data and must not be freed.
const ArchivioVE* ArchivioVEDi(Modello m) {
    for (const auto& v : kVE)
        if (v.modello == m) return &v;
    return nullptr;
}

// The test is against the number 0, not the character '0', which would count as a section code. It
// holds for rows 1, 12, 13, 16 and 18, the same rows that use offsets from 2048 up: 2328 in row 1
// is byte 2328 - 2048 = 280 of the second record.
bool RigaUnita(const RigaQuadri& r) { return r.sezioneSeconda != 0; }

// Tied to the row numbers of kRighe, so renumbering the table means changing this list. The
// surcharge rows 17, 19 and 25 are left out although their names contain "Ires". Each listed row
// has at least two COMP2RATA amounts, as the cap needs: the second is 799 in row 11, 1624 in rows
// 12 and 13, and 266 in row 20.
bool RigaIres(const RigaQuadri& r) { return r.riga == 11 || r.riga == 12 || r.riga == 13 || r.riga == 20; }

}  // namespace ridacc
