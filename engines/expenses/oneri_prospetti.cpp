// The prospect descriptor table of quadro RP and the routines over single prospect records:
// lookups by position, code, letter and amount field, the next row number of a multi-row key,
// the work copy of one entry and the layout-driven reset of a record.
#include <cstring>
#include <string>

#include "engines/expenses/campi_rp.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace ONERI_NS {

// Lettera, TipoRigo, MultiRiga, Codice, Posizione, CampoImporto, CampoImporto2, CampoImporto3,
// SottoCodice1, SottoCodice2, CampoCU1, CampoCU2, CampoSpuntaCU, CampoDestinazione,
// CampoDestinazione2, CampoRiporto. Posizione 2411-2417 are identifiers of kinds without a flag
// byte in the main record.
const OneriDescrittoreProspetto g_TabellaProspetti[NumeroDescrittori + 1] = {
    {'A', 2, 1, "    ", 41, 42, -1, -1, ' ', ' ', 1126, -1, 175, 2048, 2055, 24},  // 0
    {'A', 5, 1, "    ", 25, 26, -1, -1, ' ', ' ', 1119, -1, 175, 2048, 2055, 24},  // 1
    {'A', 1, 1, "    ", 33, 34, -1, -1, ' ', ' ', 1133, -1, 175, 2048, 2055, 24},  // 2
    {'A', 3, 1, "    ", 49, 50, -1, -1, ' ', ' ', 1140, -1, 175, 2048, 2055, 24},  // 3
    {'Q', -1, 0, "    ", 57, 59, 66, -1, ' ', ' ', 1147, -1, 29, 59, -1, 59},  // 4
    {'T', 1, 0, "    ", 73, 75, -1, -1, ' ', ' ', 1154, -1, 71, 101, -1, 101},  // 5
    {'M', 1, 0, "E6_2", 667, 669, -1, -1, ' ', ' ', 1350, -1, 676, 677, -1, 677},  // 6
    {'M', 1, 0, "E6_3", 82, 84, -1, -1, ' ', ' ', 1315, -1, 529, 572, -1, 572},  // 7
    {'M', 1, 0, "E6_4", 615, 617, -1, -1, ' ', ' ', 1336, -1, 624, 625, -1, 625},  // 8
    {'3', -1, 0, "    ", 91, 92, -1, -1, ' ', ' ', 1168, -1, 22, 117, -1, 117},  // 9
    {'5', -1, 0, "  48", 346, 347, -1, -1, ' ', ' ', 1619, -1, 22, 117, -1, 117},  // 10
    {'4', -1, 0, "   8", 99, 100, -1, -1, ' ', ' ', 1175, -1, 22, 117, -1, 117},  // 11
    {'C', -1, 0, "   9", 107, 108, -1, -1, ' ', ' ', 1182, -1, 22, 117, -1, 117},  // 12
    {'7', -1, 0, "  10", 115, 116, -1, -1, ' ', ' ', 1189, -1, 22, 117, -1, 117},  // 13
    {'6', -1, 0, "  46", 1373, 1374, -1, -1, ' ', ' ', 1068, -1, 22, 117, -1, 117},  // 14
    {'A', 9, 1, "  11", 123, 124, -1, -1, ' ', ' ', 1196, -1, 175, 2048, -1, 24},  // 15
    {'A', 46, 1, "  47", 1423, 1424, -1, -1, ' ', ' ', 1612, -1, 175, 2048, -1, 24},  // 16
    {'v', -1, 1, "  12", 1347, 1350, -1, -1, ' ', ' ', 1490, -1, -1, 2048, -1, 24},  // 17
    {'A', 10, 1, "  13", 139, 140, -1, -1, ' ', ' ', 1210, -1, 175, 2048, 2055, 24},  // 18
    {'8', -1, 1, "  14", 147, 150, -1, -1, ' ', ' ', 1217, -1, -1, 2048, -1, 24},  // 19
    {'A', 11, 1, "  15", 735, 736, -1, -1, ' ', ' ', 1343, -1, 175, 2048, 2055, 24},  // 20
    {'r', -1, 1, "  16", 762, 765, -1, -1, ' ', ' ', 1357, -1, -1, 2048, -1, 24},  // 21
    {'A', 12, 1, "  17", 772, 773, -1, -1, ' ', ' ', 1364, -1, 175, 2048, 2055, 24},  // 22
    {'p', -1, 1, "  18", 780, 781, -1, -1, ' ', ' ', 1371, -1, -1, 2048, -1, 24},  // 23
    {'A', 13, 1, "  20", 811, 812, -1, -1, ' ', ' ', 1385, -1, 175, 2048, 2055, 24},  // 24
    {'A', 14, 1, "  21", 173, 174, -1, -1, ' ', ' ', 1238, -1, 175, 2048, 2055, 24},  // 25
    {'A', 15, 1, "  22", 181, 182, -1, -1, ' ', ' ', 1532, -1, 175, 2048, 2055, 24},  // 26
    {'A', 16, 1, "  24", 197, 198, -1, -1, ' ', ' ', 1259, -1, 175, 2048, 2055, 24},  // 27
    {'A', 17, 1, "  25", 205, 206, -1, -1, ' ', ' ', 1266, -1, 175, 2048, 2055, 24},  // 28
    {'A', 18, 1, "  26", 213, 214, -1, -1, ' ', ' ', 1273, -1, 175, 2048, 2055, 24},  // 29
    {'A', 19, 1, "  27", 221, 222, -1, -1, ' ', ' ', 1280, -1, 175, 2048, 2055, 24},  // 30
    {'A', 20, 1, "  28", 229, 230, 237, -1, ' ', 'X', 1287, -1, 175, 2048, 2055, 24},  // 31
    {'A', 21, 1, "  29", 244, 245, -1, -1, ' ', ' ', 1161, -1, 175, 2048, 2055, 24},  // 32
    {'A', 22, 1, "  30", 252, 253, -1, -1, ' ', ' ', 1322, -1, 175, 2048, 2055, 24},  // 33
    {'A', 23, 1, "  31", 753, 754, -1, -1, ' ', ' ', 1378, -1, 175, 2048, 2055, 24},  // 34
    {'A', 24, 1, "  32", 827, 828, -1, -1, ' ', ' ', 1462, -1, 175, 2048, 2055, 24},  // 35
    {'e', -1, 1, "  33", 743, 746, -1, -1, ' ', ' ', 1413, -1, -1, 2048, 2055, 24},  // 36
    {'A', 25, 1, "  35", 803, 804, -1, -1, ' ', ' ', 1392, -1, 175, 2048, 2055, 24},  // 37
    {'A', 26, 1, "  36", 1707, 1708, 1715, -1, ' ', ' ', 1203, -1, 175, 2048, 2055, 24},  // 38
    {'A', 27, 1, "  38", 1722, 1723, 1730, -1, ' ', ' ', 1497, -1, 175, 2048, 2055, 24},  // 39
    {'A', 28, 1, "  39", 1737, 1738, 1745, -1, ' ', ' ', 1406, -1, 175, 2048, 2055, 24},  // 40
    {'A', 29, 1, "  40", 189, 1445, 190, -1, ' ', ' ', 1245, -1, 175, 2048, 2055, 24},  // 41
    {'A', 30, 1, "  43", 1271, 1272, -1, -1, ' ', ' ', 1252, -1, 175, 2048, 2055, 24},  // 42
    {'A', 31, 1, "  44", 1323, 1324, -1, -1, ' ', ' ', 1399, -1, 175, 2048, 2055, 24},  // 43
    {'B', -1, 1, "  45", 1305, 1308, -1, -1, ' ', ' ', 1511, -1, -1, 2048, 2055, 24},  // 44
    {'A', 32, 1, "  99", 260, 261, -1, -1, ' ', ' ', 1294, -1, 175, 2048, 2055, 24},  // 45
    {'A', 33, 1, "  61", 165, 166, -1, -1, ' ', ' ', 1231, -1, 175, 2048, 2055, 24},  // 46
    {'A', 34, 1, "  62", 157, 158, -1, -1, ' ', ' ', 1224, -1, 175, 2048, 2055, 24},  // 47
    {'A', 35, 1, "  71", 1331, 1332, -1, -1, ' ', ' ', 1504, -1, 175, 2048, 2055, 24},  // 48
    {'A', 36, 1, "  76", 1339, 1340, -1, -1, ' ', ' ', 1518, -1, 175, 2048, 2055, 24},  // 49
    {'A', 47, 1, "  81", 1365, 1366, -1, -1, ' ', ' ', 1525, -1, 175, 2048, 2055, 24},  // 50
    {'[', -1, 0, "    ", 1381, 1396, 1403, -1, ' ', ' ', -1, -1, -1, -1, -1, -1},  // 51
    {'A', 4, 1, "    ", 290, 291, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 52
    {'L', -1, 1, "    ", 322, 323, -1, 330, ' ', ' ', -1, -1, -1, -1, -1, -1},  // 53
    {'A', 6, 1, "    ", 298, 299, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 54
    {'A', 7, 1, "    ", 306, 307, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 55
    {'A', 8, 1, "    ", 314, 315, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, -1},  // 56
    {'A', 37, 1, " Co6", 425, 433, 426, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 57
    {'A', 38, 1, " Co7", 440, 441, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 58
    {'A', 39, 1, " Co8", 719, 720, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 59
    {'A', 40, 1, " Co9", 727, 728, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 60
    {'A', 41, 1, "Co12", 819, 820, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 61
    {'A', 42, 1, "Co13", 835, 836, 843, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 62
    {'A', 43, 1, "Co21", 448, 449, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 63
    {'j', -1, 0, "    ", 1279, 1298, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 64
    {'n', -1, 1, "    ", 977, 789, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, -1},  // 65
    {'A', 44, 1, "    ", 1357, 1358, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 66
    {'N', -1, 0, "ED_1", 1053, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 67
    {'s', -1, 0, "ED_2", 2411, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 68
    {'t', -1, 0, "ED_3", 2412, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 69
    {'%', -1, 0, "ED_7", 2413, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 70
    {'w', -1, 1, "ED_4", 2414, 1110, 1117, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 71
    {'*', -1, 1, "ED_5", 2415, 1054, 1061, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 72
    {'?', -1, 1, "ED_6", 2416, 1693, 1700, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 73
    {'k', -1, 0, "    ", 463, 464, 478, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 74
    {'x', -1, 0, "Cod1", 850, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 75
    {'g', -1, 0, "Cod2", 492, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 76
    {'y', -1, 0, "Cod4", 860, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 77
    {'h', -1, 0, "    ", 502, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 78
    {'<', -1, 1, "    ", 1001, 1036, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, -1},  // 79
    {'W', -1, 0, "    ", 969, 970, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 80
    {'A', 45, 1, "    ", 513, 514, 521, -1, '1', '2', 1308, 1329, 175, 2048, 2055, 24},  // 81
    {'!', -1, 0, "    ", 2417, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // 82
    {' ', -1, -1, "----", -1, -1, -1, -1, ' ', ' ', -1, -1, -1, -1, -1, 0},  // end
};

namespace {

const OneriDescrittoreProspetto& Fine() { return g_TabellaProspetti[NumeroDescrittori]; }

// Same multi-row key: kind, tax code, the integer at 17 and the letter at 23.
bool StessaChiaveRiga(const char* a, const char* b) {
    using namespace campi_rp::multiriga;
    return a[0] == b[0] && bytecmp(a + 1, b + 1, 16) == 0 && ldint(a + RRSOTTO) == ldint(b + RRSOTTO) &&
           a[RRTIPO] == b[RRTIPO];
}

}  // namespace

const OneriDescrittoreProspetto& DescrittorePerLettera(char lettera) {
    for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i)
        if (g_TabellaProspetti[i].Lettera == lettera) return g_TabellaProspetti[i];
    return Fine();
}

int WInfoProspetti_Oneri(int campo, const char* codice, int tipoRicerca, char* lettera, short* sottoTipo,
                         short* multiRiga) {
    if (lettera) *lettera = ' ';
    if (sottoTipo) *sottoTipo = 0;
    if (multiRiga) *multiRiga = 0;
    int trovato = NumeroDescrittori;
    if ((tipoRicerca == 1 || tipoRicerca == 3) && campo < 0) {
        trovato = 0;
    } else if (tipoRicerca == 1 || tipoRicerca == 2 || tipoRicerca == 3) {
        for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i) {
            const auto& d = g_TabellaProspetti[i];
            bool ok = tipoRicerca == 1   ? d.Posizione == campo
                      : tipoRicerca == 3 ? d.CampoImporto == campo
                                         : codice && bytecmp(d.Codice, codice, 4) == 0;
            if (ok) {
                trovato = i;
                break;
            }
        }
    } else {
        trovato = 0;
    }
    const auto& d = g_TabellaProspetti[trovato];
    if (lettera) *lettera = d.Lettera;
    if (sottoTipo) *sottoTipo = static_cast<short>(d.TipoRigo);
    if (multiRiga) *multiRiga = static_cast<short>(d.MultiRiga);
    return trovato;
}

void WInfoRigaMan_Oneri(const char* codice, int tipoRicerca, char* lettera, short* sottoTipo, short* multiRiga,
                        short* posizione, short* importo, short* importo2) {
    char l = lettera ? *lettera : ' ';
    short sotto = sottoTipo ? *sottoTipo : 0;
    short pos = posizione ? *posizione : -1;
    short imp = -1, imp2 = -1, multi = 0;
    if (tipoRicerca != 2) {
        sotto = 0;
        l = ' ';
    }
    if (tipoRicerca == 1) {
        pos = -1;
        for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i)
            if (codice && bytecmp(g_TabellaProspetti[i].Codice, codice, 4) == 0) {
                pos = static_cast<short>(g_TabellaProspetti[i].Posizione);
                break;
            }
    } else if (tipoRicerca == 2) {
        pos = -1;
        for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i) {
            const auto& d = g_TabellaProspetti[i];
            if (d.Lettera == l && (l != 'A' || d.TipoRigo == sotto)) {
                pos = static_cast<short>(d.Posizione);
                break;
            }
        }
    }
    for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i) {
        const auto& d = g_TabellaProspetti[i];
        if (d.Posizione == pos) {
            imp = static_cast<short>(d.CampoImporto);
            imp2 = static_cast<short>(d.CampoImporto2);
            l = d.Lettera;
            sotto = static_cast<short>(d.TipoRigo);
            multi = static_cast<short>(d.MultiRiga);
            break;
        }
    }
    if (lettera) *lettera = l;
    if (sottoTipo) *sottoTipo = sotto;
    if (multiRiga) *multiRiga = multi;
    if (posizione) *posizione = pos;
    if (importo) *importo = imp;
    if (importo2) *importo2 = imp2;
}

// The last row of the key is the record just before the first record past row 32767 of the key
// (or the archive's last record when nothing follows). A record found at or after that position
// that still has the key is itself the last row.
int WOneriCerca_lastMultiRiga(char* chiave, int handle) {
    if (!chiave) return 1;
    int lung = isam::LunghezzaRecord(handle);
    if (lung < 24) return 1;
    std::string buf(static_cast<size_t>(lung), ' ');
    movebyte(buf.data(), chiave, 24);
    stint(32767, buf.data() + 19);
    std::string chiaveRiga = buf;
    int r = isamrg(handle, buf.data(), 0);
    if (r == 0 && StessaChiaveRiga(buf.data(), chiaveRiga.data())) return ldint(buf.data() + 19) + 1;
    r = r == 0 ? isamrp(handle, buf.data(), 0) : isamrl(handle, buf.data(), 0);
    if (r == 0 && StessaChiaveRiga(buf.data(), chiaveRiga.data())) return ldint(buf.data() + 19) + 1;
    return 1;
}

void sbInitDescrittoreProspetto(OneriDescrittoreProspetto* c) {
    if (!c) return;
    c->Lettera = ' ';
    c->TipoRigo = c->MultiRiga = -1;
    std::memcpy(c->Codice, "----", 5);
    c->Posizione = c->CampoImporto = c->CampoImporto2 = c->CampoImporto3 = -1;
    c->SottoCodice1 = c->SottoCodice2 = ' ';
    c->CampoCU1 = c->CampoCU2 = c->CampoSpuntaCU = c->CampoDestinazione = c->CampoDestinazione2 = -1;
    c->CampoRiporto = -1;
}

void sbLeggiDescrittoreProspetto(OneriDescrittoreProspetto* c) {
    if (!c || c->Posizione < 1) return;
    for (int i = 0; g_TabellaProspetti[i].Posizione != -1; ++i)
        if (g_TabellaProspetti[i].Posizione == c->Posizione) {
            *c = g_TabellaProspetti[i];
            return;
        }
}

// g_LayoutCorrente.valore is the number of fields AdeguaLoadrecord filled (fields 0 .. valore-1).
void sbPulisciRecordOneri(char* record, int lunghezza) {
    if (!record) return;
    int n = g_LayoutCorrente.valore;
    if (n > MassimoCampi) n = MassimoCampi;
    for (int i = 0; i < n; ++i) {
        if (g_LayoutCorrente.offset[i] + g_LayoutCorrente.lunghezza[i] > lunghezza) break;
        cfinit(record, g_LayoutCorrente.offset[i], g_LayoutCorrente.lunghezza[i], g_LayoutCorrente.tipo[i]);
    }
}

int fnOffsetRigaProspetto(int indice) { return (indice + 16) * LunghezzaRiga; }

}  // namespace ONERI_NS
