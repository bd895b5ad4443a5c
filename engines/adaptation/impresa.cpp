// The prospect moves and flags that the RF and RG steps share.
#include "engines/adaptation/impresa.h"

#include <cstring>

#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/passo_quadro.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4prospimpr.h"

namespace adeg::impresa {
namespace {

constexpr int SecondoNumero = 20;  // 2-byte integer

// A row of the loss-carry tables: T (X, Y, Z) takes S (x, y, z), seven bytes before.
struct Riga {
    int x, y, z;
};
constexpr Riga RigheProspetto[] = {
    {1439, 1474, 1509}, {1446, 1481, 1516}, {1453, 1488, 1523}, {1460, 1495, 1530}, {1544, 1579, 1614},
    {1551, 1586, 1621}, {1558, 1593, 1628}, {1565, 1600, 1635}, {239, 309, 379},    {246, 316, 386},
    {253, 323, 393},    {260, 330, 400},    {267, 337, 407},
};
constexpr int Scostamento = 7;

// Moved amounts: from S at `da` to T at `a` (and `a2` when set).
struct Spostamento {
    int da, a, a2;
};
constexpr Spostamento ImportiSpostati[] = {
    {85, 71, 190}, {92, 85, 218}, {288, 197, 274}, {295, 288, 435}, {470, 470, 0},  {540, 491, 0},
    {589, 540, 0}, {638, 589, 0}, {687, 638, 0},   {819, 812, 0},   {826, 819, 0},  {833, 687, 0},
    {912, 826, 0}, {919, 919, 0}, {1910, 2019, 0},
};
constexpr int Byte840 = 840;
constexpr int Segni[] = {1012, 1431, 1719, 1917};

// The RF prospect flags: the prospect kind, its positions in the prospect record and the flag of
// the main record.
struct Segno {
    int tipo;
    std::initializer_list<int> posizioni;
    int flag;
};
const Segno SegniRF[] = {
    {3, {232, 239, 246, 253, 260, 449}, 539},
    {12, {43, 50, 57, 64, 99, 106, 113, 120, 127, 148, 155, 162, 176, 183, 1749, 1756, 1763, 1770, 1777, 1784, 1791}, 545},
    {13, {484, 785}, 541},
    {17, {1677, 1684, 1691, 1698}, 538},
    {18, {1882, 1889, 1896, 1903, 1910, 1991, 1998, 2005, 2012, 2019, 2026}, 540},
    {25, {1918, 1925, 1932, 1939, 1946, 1953, 1960, 1967, 1974, 1981}, 543},
    {26, {71}, 549},
    {27, {274}, 1133},
};

}  // namespace

void Chiave(char* t, const char* s, char sottotipo) {
    t[TipoRecord] = 'A';
    std::memcpy(t + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    t[Sottotipo] = sottotipo;
    std::memcpy(t + NumeroModulo, s + NumeroModulo, 2);
    std::memcpy(t + SecondoNumero, s + SecondoNumero, 2);
}

void sbRiportaRigheProspetto(char* t, const char* s) {
    for (const Riga& r : RigheProspetto) {
        passo::MuoviImporto(t, r.x, s, r.x - Scostamento);
        passo::MuoviImporto(t, r.y, s, r.y - Scostamento);
        piu_dec(s + r.z - Scostamento, s + r.y - Scostamento, t + r.z);
        if (cfcmp(t + r.x, t + r.z, 5, 7) == 0) cfinit(t, r.y, 7, 5);
    }
}

void RiportaImportiProspetto(char* t, const char* s) {
    for (const Spostamento& m : ImportiSpostati) {
        passo::MuoviImporto(t, m.a, s, m.da);
        if (m.a2) passo::MuoviImporto(t, m.a2, s, m.da);
    }
    t[Byte840] = s[Byte840];
}

void SegniProspetto(char* t) {
    for (int off : Segni) t[off] = 'N';
}

void sbSegnaProspettiRF(const char* prospetto, char* t, int tipo) {
    for (const Segno& g : SegniRF) {
        if (g.tipo != tipo) continue;
        for (int off : g.posizioni)
            if (TestCampo(prospetto, off, 7, 5) != 0) {
                t[g.flag] = 'X';
                return;
            }
    }
}

bool CodiceDaAzzerare(const char* c) { return c[0] == '1' && (c[1] == '5' || c[1] == '6' || c[1] == '7'); }

namespace ripresa {
inline constexpr int ImportoProspetto = 955;
inline constexpr int PrimoCopiato = 22;
inline constexpr int Azzerati[] = {22, 106, 113, 162, 183, 948, 955, 1401, 1735, 1784, 1953};
inline constexpr int Byte2036 = 2036;
inline constexpr int Ricalcolati[] = {25, 12};
}  // namespace ripresa

void RiprendiImportoProspetto(int simulazione, const char* s, char* t, int a) {
    char p[LunghezzaQuadro];
    std::memcpy(p, s, LunghezzaQuadro);
    p[Sottotipo] = '2';
    if (isamrk(simulazione, p, 0) == 0 && TestCampo(p, ripresa::ImportoProspetto, 7, 5) != 0)
        passo::MuoviImporto(t, a, p, ripresa::ImportoProspetto);
}

void RiprendiProspetto(char* t, const char* s, const char* quadro) {
    std::memcpy(t + ripresa::PrimoCopiato, s + ripresa::PrimoCopiato, LunghezzaQuadro - ripresa::PrimoCopiato);
    for (int off : ripresa::Azzerati) cfinit(t, off, 7, 5);
    t[ripresa::Byte2036] = ' ';
    for (int n : ripresa::Ricalcolati) fnCalcoliProspImprW32(t, n, AnnoPrecedente, -1, "QOV", quadro);
}

void RiprendiPrincipale(int simulazione, const char* s, char* t, const CampiRipresa& c) {
    for (int off : c.numeri) stint(0, t + off);
    if (CodiceDaAzzerare(t + c.codiceModulo)) cfinit(t, c.codiceModulo, 2, 0);
    RiprendiImportoProspetto(simulazione, s, t, c.importoProspetto);
    for (int off : c.azzerati) cfinit(t, off, 7, 5);
}

void ChiaveModulo(char* r, const char* codice, char tipo, char sottotipo, int modulo) {
    std::memset(r, ' ', LunghezzaQuadro);
    r[TipoRecord] = tipo;
    std::memcpy(r + CodiceFiscale, codice, LunghezzaCodice);
    r[Sottotipo] = sottotipo;
    stint(modulo, r + NumeroModulo);
    stint(0, r + NumeroModulo + 2);
}

int RiprendiModuli(int simulazione, int corrente, const char* codice, int modulo, int nuovoModulo, PosaChiave chiave,
                   const std::function<bool(bool nuovo, const char* s, char* t)>& riprendi,
                   const std::function<void(const char* t)>& scritturaFallita) {
    int falliti = 0;
    for (char sottotipo : {'1', '2'}) {
        char s[LunghezzaQuadro], t[LunghezzaQuadro];
        chiave(s, codice, 'A', sottotipo, modulo);
        if (isamrk(simulazione, s, 0) != 0) continue;
        chiave(t, codice, 'A', sottotipo, nuovoModulo);
        const bool nuovo = isamrk(corrente, t, 0) != 0;
        if (!riprendi(nuovo, s, t)) {
            ++falliti;
            continue;
        }
        const bool scritto = nuovo ? isamwa(corrente, t) == 0 : isamrw(corrente, t) == 0;
        if (!scritto) {
            scritturaFallita(t);
            ++falliti;
        }
    }
    return falliti;
}

}  // namespace adeg::impresa
