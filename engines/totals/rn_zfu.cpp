// The second RN record pair (its carry from the first pair and the split of the business
// losses of quadri RF, RG and RH) and the urban free zone (ZFU): the computation run again on a
// scratch copy in re-determination mode, whose results fill the ZFU columns.
#include <cstring>
#include <vector>

#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "services/servizirn.h"

namespace rn {

using namespace campo;

namespace {

// ZFU column <- the main field of the re-determined copy whose counterpart it is.
struct ColonnaZfu {
    int zfu;
    int principale;
};
const ColonnaZfu kColonneZfu[] = {
    {ZfuRedditoComplessivo, RedditoComplessivo},
    {ZfuOneriDeducibili, OneriDeducibili},
    {ZfuRedditoImponibile, RedditoImponibile},
    {ZfuImpostaLorda, ImpostaLorda},
    {ImpostaLordaRideterminata, ImpostaLordaRideterminata},
    {ZfuTotaleDetrazioniFamigliaLavoro, TotaleDetrazioniFamigliaLavoro},
    {ZfuTotaleDetrazioni, TotaleDetrazioni},
    {ZfuTotaleCrediti, TotaleCrediti},
    {ZfuImpostaNetta, ImpostaNetta},
    {ZfuDifferenza, Differenza},
    {1931, 1478}, {2286, 2230}, {596, 673}, {750, 1564}, {771, 1571}, {778, 1578}, {1471, 1450},
    {1684, 1457}, {2139, 2125}, {1084, 953}, {1994, 1761}, {2293, 2265}, {2300, 2272}, {1023, 1865},
    {2307, 2279}, {2146, 2111}, {1363, 687}, {1342, 41}, {1386, 708}, {1393, 946}, {1414, 1372},
    {1768, 1592}, {2356, 2237}, {2391, 2349}, {2398, 2370}, {2405, 2377}, {2412, 2384}, {2559, 2517},
    {2566, 2524}, {2573, 2531}, {2580, 2538}, {2587, 2545}, {2594, 2552},
};
static_assert(sizeof kColonneZfu / sizeof kColonneZfu[0] == 43, "the 43 ZFU columns");

// Main field <- ZFU result, after the difference: the left-over and residual fields.
const ColonnaZfu kRisultatiZfu[] = {
    {1931, 1478}, {2286, 2230}, {596, 673},   {750, 1564},  {771, 1571},  {778, 1578},  {1471, 1450},
    {1684, 1457}, {2139, 2125}, {1084, 953},  {1994, 1761}, {2293, 2265}, {2300, 2272}, {1023, 1865},
    {2307, 2279}, {2146, 2111}, {1363, 687},  {1386, 708},  {1342, 41},   {1393, 946},  {1414, 1372},
    {1768, 1592}, {2356, 2237}, {2391, 2349}, {2398, 2370}, {2405, 2377}, {2412, 2384}, {2559, 2517},
    {2566, 2524}, {2573, 2531}, {2580, 2538}, {2587, 2545}, {2594, 2552},
};

// The ZFU amounts of the other quadri that make the re-determination apply.
const int kImportiZfu[] = {651, 658, 679, 665, 686, 637, 644, 623, 693, 672, 700};

// Records of the RS archive (the environment's seventeenth) read for the ZFU tooltip.
constexpr int ArchivioRS = 16;
constexpr int ImportoTooltip = 4215;
constexpr int LunghezzaFillerZfu = 4113;  // the 4106 bytes handed over and the amount at 4106

}  // namespace

int fnCampiRNoRS4Compilati(int z) {
    if (z != 0) return 0;
    for (int off : kImportiZfu)
        if (!Nullo(AQ(), off)) return 1;
    return WIsCompilato("740_RS4") ? 1 : 0;
}

void sbAzzeraColonneZfu(char* rn) {
    for (const auto& c : kColonneZfu) Azzera(rn, c.zfu);
}

void sbCopiaColonneZfu(char* rn) {
    for (const auto& c : kRisultatiZfu) Metti(rn, c.principale, I(rn, c.zfu));
}

void sbRideterminaRNZfu(char* rn) {
    Stato& s = S();
    // The whole work buffer: the re-determination reads work fields beyond the 4203 bytes of
    // the callers' copy (4229-4292), and WsbGetBuffersZFU hands the whole of it out.
    std::memcpy(s.RecRNZfu, rn, LunghezzaBufferRN);
    std::memcpy(s.RecRNOrdinario, rn, LunghezzaBufferRN);
    sbCalcolaQuadroRN(s.RecRNZfu, 0, 0, 1);
    if (rn[1421] != NonBarrato) return;
    rn[1337] = s.RecRNZfu[1341];
    for (const auto& c : kColonneZfu) Metti(rn, c.zfu, I(s.RecRNZfu, c.principale));
}

Imp fnSommaPerditeAnniPrecedenti(const char* rn, const char* quadro) {
    Imp totale;
    int h = ArchivioForm(3);
    if (h < 0) return totale;
    const size_t n = std::strlen(quadro);
    const char ultima = n ? quadro[n - 1] : ' ';
    if (ultima != 'F' && ultima != 'G') return totale;
    std::vector<char> r(4096, ' ');
    std::memcpy(r.data(), rn, 17);
    r[17] = '1';
    stint(0, r.data() + 18);
    isamkey(h, 0);
    if (isamrg(h, r.data(), 0) != 0) return totale;
    while (std::memcmp(r.data(), rn, 17) == 0 && r[17] == '1') {
        if (std::memcmp(r.data() + 141, quadro, 2) == 0) totale = totale + I(r.data(), ultima == 'F' ? 225 : 232);
        if (isamrn(h, r.data(), 0) != 0) break;
    }
    return totale;
}

void sbPerditeQuadroImpresa(char* rn, const char* quadro) {
    const char* aq = AQ();
    int y, p, primo, secondo;
    if (std::strcmp(quadro, "RG") == 0) {
        y = 322, p = 210, primo = 792, secondo = 799;
    } else if (std::strcmp(quadro, "RF") == 0) {
        y = 273, p = 217, primo = 806, secondo = 813;
    } else {
        y = 784, p = 777, primo = 2153, secondo = 2160;
    }
    Azzera(rn, primo);
    Azzera(rn, secondo);
    Imp risultato = I(aq, y), disponibile = I(aq, p) - fnSommaPerditeAnniPrecedenti(rn, quadro);
    if (!disponibile.Positivo()) return;
    if (risultato.Positivo()) {
        Metti(rn, primo, disponibile);
    } else if (Imp() - risultato <= disponibile) {
        Metti(rn, secondo, Imp() - risultato);
        Metti(rn, primo, disponibile + risultato);
    } else {
        Metti(rn, secondo, disponibile);
    }
}

Imp fnPerditeCompensabili(const char* rn, const char* quadro) {
    const char* aq = AQ();
    Imp a, p, u;
    if (std::strcmp(quadro, "RF") == 0) {
        a = I(aq, 273) + I(rn, 806) + I(rn, 1775);
        p = I(aq, 1008) - I(aq, 994) - I(aq, 1001);
        u = I(aq, 994);
    } else if (std::strcmp(quadro, "RG") == 0) {
        a = I(aq, 322) + I(rn, 792) + I(rn, 834);
        p = I(aq, 1036) - I(aq, 1022) - I(aq, 1029);
        u = I(aq, 1022);
    } else {
        a = I(aq, 1043) + I(rn, 1880) + I(rn, 848);
        u = I(aq, 1057);
    }
    return I(aq, 511) + Min(I(aq, 1071), (a - p).NonNegativo().Perc(Imp::Da(80)).Arrotonda(1) - u);
}

void sbRiportaDatiSecondoPassaggio(char* rn) {
    Stato& s = S();
    if (!QuadroAttivo("740_RN") || s.bSecondoPassaggio != 1) return;
    const char* primo = s.b.CopiaPrimaCoppia;
    const char* aq = AQ();
    const bool sim = InSimulazione();
    // The user's fields of the first pair.
    if (sim)
        for (int off : {764, 365, 386, 512, 470, 477}) Metti(rn, off, I(primo, off));
    for (int off : {1789, 981, 1796, 1271, 1606, 1201, 1002, 1908, 2090, 2223, 2069, 2076, 2209, 1649, 1656, 1425,
                    1432, 2118, 1138, 20, 1803, 202, 1110, 1117, 1229, 2321, 1096, 1103, 344, 351, 358, 55, 288, 323})
        Metti(rn, off, I(primo, off));
    for (int off : {1627, 2008, 2009, 2010, 2011, 273, 1091, 2068, 2769, 2004, 1548, 1556, 2005, 2006, 2007, 1424,
                    2001, 1339, 1340, 1879})
        rn[off] = primo[off];
    // The losses of the business quadri.
    auto nonNegativo = [&](int off) {
        if (sim && I(rn, off).Negativo()) Azzera(rn, off);
    };
    if (rn[FlagCalcolo] == Automatico && rn[RiportoSecondoPassaggio] == Barrato) {
        sbPerditeQuadroImpresa(rn, "RG");
        sbPerditeQuadroImpresa(rn, "RF");
        Metti(rn, 820, I(aq, 231));
        Metti(rn, 827, I(aq, 238));
        Imp h = I(rn, 813) + I(rn, 799) + I(rn, 827);
        Metti(rn, 841, h);
        Metti(rn, 1775, Min(I(aq, 476), h));
        Metti(rn, 834, Min(I(aq, 483), h - I(rn, 1775)));
        Metti(rn, 848, Min(I(aq, 490), h - I(rn, 1775) - I(rn, 834)));
        Metti(rn, 855, Min(I(aq, 497), h - I(rn, 1775) - I(rn, 834) - I(rn, 848)));
        Imp a = I(rn, 806) + I(rn, 1775);
        Metti(rn, 862, Min(Min(a, I(aq, 504) + fnPerditeCompensabili(rn, "RF")), I(rn, 344) + a - I(aq, 518)));
        nonNegativo(862);
        Imp oltreRF = (I(rn, 862) - I(aq, 504)).NonNegativo();
        a = I(rn, 792) + I(rn, 834);
        Metti(rn, 869, Min(Min(a, I(aq, 525) + (fnPerditeCompensabili(rn, "RG") - oltreRF)), I(rn, 351) + a - I(aq, 532)));
        nonNegativo(869);
        Imp oltreRG = (I(rn, 869) - I(aq, 525)).NonNegativo();
        a = I(rn, 820) + I(rn, 848);
        Metti(rn, 1215, Min(Min(a, I(aq, 539) + (fnPerditeCompensabili(rn, "RH") - oltreRF - oltreRG)),
                        I(aq, 805) + a - I(aq, 357)));
        nonNegativo(1215);
        Metti(rn, 610, I(rn, 344) + I(rn, 806) + I(rn, 1775) - I(rn, 862));
        Metti(rn, 904, I(rn, 351).NonNegativo() + I(rn, 792) + I(rn, 799) + I(rn, 834) - I(rn, 869));
        Metti(rn, 911, I(aq, 805) + I(rn, 820) + I(rn, 848) - I(rn, 1215));
        Metti(rn, 932, I(rn, 288) + I(rn, 855));
    } else {
        for (int off : {792, 799, 806, 813, 820, 827, 841, 1775, 834, 848, 855, 862, 869, 1215, 610, 904, 911, 932,
                        1349, 1872, 701})
            Azzera(rn, off);
    }
    // The incomes of the second pair from the split.
    if (rn[RiportoSecondoPassaggio] != Barrato && rn[FlagCalcolo] != Manuale) return;
    const bool n = rn[FlagCalcolo] == Automatico;
    if (n || !Nullo(rn, 610)) Metti(rn, 344, I(rn, 610));
    if (n || !Nullo(rn, 904)) Metti(rn, 351, I(rn, 904).NonNegativo());
    if (n || !Nullo(rn, 911)) {
        Imp a805 = I(aq, 805);
        if (a805.Positivo()) Metti(rn, 358, I(rn, 358) - a805);
        else if (a805.Negativo()) Metti(rn, 55, I(rn, 55) - a805);
        if (I(rn, 911).Positivo()) Metti(rn, 358, I(rn, 358) + I(rn, 911));
        else Metti(rn, 55, I(rn, 55) - I(rn, 911));
    }
    if (n || !Nullo(rn, 932)) Metti(rn, 288, I(rn, 932));
}

}  // namespace rn

using namespace rn;

extern "C" int WsbCalcToolTipZFU(char* record) {
    Azzera(record, ImportoTooltip);
    int h = ArchivioForm(ArchivioRS);
    if (h < 0) return isam::NonAperto;
    std::vector<char> t(4096, ' ');
    std::memcpy(t.data(), record, 17);
    t[0] = 'T';
    t[17] = 'H';
    stint(1, t.data() + 18);
    isamkey(h, 0);
    if (isamrk(h, t.data(), 0) != 0) return get_iserrno();
    std::vector<char> r(4096, ' ');
    std::memcpy(r.data(), record, 17);
    r[17] = 'H';
    stint(0, r.data() + 18);
    if (isamrg(h, r.data(), 0) != 0) return get_iserrno();
    std::vector<char> lavoro(LunghezzaFillerZfu, ' ');
    for (;;) {
        // Another declarant ends the loop with the comparison's answer, another section with 0.
        if (int d = std::memcmp(r.data(), record, 17); d != 0) return d < 0 ? -1 : 1;
        if (r[17] != 'H') return 0;
        std::memcpy(lavoro.data(), r.data(), LunghezzaRecord);
        std::memcpy(lavoro.data() + LunghezzaRecord, t.data(), LunghezzaRecord);
        std::memcpy(lavoro.data() + 4099, record + 27, 7);
        sbCalcola_FillerZFU_W32(lavoro.data(), 0);
        Accumula(record, ImportoTooltip, I(lavoro.data(), 4106));
        if (isamrn(h, r.data(), 0) != 0) return get_iserrno();
    }
}
