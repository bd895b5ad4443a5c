// The second RN record pair (its carry from the first pair and the split of the business
// losses of quadri RF, RG and RH) and the urban free zone (ZFU): the computation run again on a
// scratch copy in re-determination mode, whose results fill the ZFU columns.
#include <cstring>
#include <span>
#include <vector>

#include "engines/totals/rn_interno.h"
#include "engines/totals/campi_chiave.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "services/servizirn.h"

namespace rn {

using namespace campo;
using namespace altri;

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
    {ResiduoRS347Col1, ResiduoRN47Col1}, {ResiduoRS347Col2, ResiduoRN47Col2}, {ResiduoRS347Col3, ResiduoRN47Col3}, {ResiduoRS347Col6, ResiduoRN47Col6},
    {ResiduoRS347Col11, ResiduoRN47Col11}, {ResiduoRS347Col12, ResiduoRN47Col12}, {ResiduoRS347Col13, ResiduoRN47Col13}, {ResiduoRS347Col14, ResiduoRN47Col14},
    {ResiduoRS347Col15, ResiduoRN47Col15}, {ResiduoRS347Col21, ResiduoRN47Col21}, {ResiduoRS347Col26, ResiduoRN47Col26}, {ResiduoRS347Col27, ResiduoRN47Col27},
    {ResiduoRS347Col28, ResiduoRN47Col28}, {ResiduoRS347Col31, ResiduoRN47Col31}, {ResiduoRS347Col32, ResiduoRN47Col32}, {ResiduoRS347Col33, ResiduoRN47Col33},
    {ResiduoRS347Col36, ResiduoRN47Col36}, {ResiduoRS347Col38, ResiduoRN47Col38}, {ResiduoRS347Col37, ResiduoRN47Col37}, {ResiduoRS347Col39, ResiduoRN47Col39},
    {ResiduoRS347Col40, ResiduoRN47Col40}, {ResiduoRS347Col42, ResiduoRN47Col42}, {ResiduoRS347Col43, ResiduoRN47Col43}, {ResiduoRS347Col44, ResiduoRN47Col44},
    {ResiduoRS347Col45, ResiduoRN47Col45}, {ResiduoRS347Col46, ResiduoRN47Col46}, {ResiduoRS347Col47, ResiduoRN47Col47}, {ResiduoRS347Col48, ResiduoRN47Col48},
    {RNIMP2566, ResiduoRN47Col51}, {RNIMP2573, ResiduoRN47Col52}, {RNIMP2580, ResiduoRN47Col53}, {RNIMP2587, ResiduoRN47Col54},
    {RNIMP2594, RNIMP2552},
};
static_assert(sizeof kColonneZfu / sizeof kColonneZfu[0] == 43, "the 43 ZFU columns");
// After the difference the ZFU results replace the main fields from here on: the left-over and
// residual fields (the ten above stay as the ordinary computation left them).
constexpr size_t PrimoRisultatoZfu = 10;

// The ZFU amounts of the other quadri that make the re-determination apply.
const int kImportiZfu[] = {AQIMP0651, AQIMP0658, AQIMP0679, AQIMP0665, AQIMP0686, AQIMP0637,
                           AQIMP0644, AQIMP0623, AQIMP0693, AQIMP0672, AQIMP0700};

// The records of section '1' of the transparency archive (the environment's fourth), which has no
// layout in the descriptor: the quadro a loss comes from and the loss of quadro RF or RG.
constexpr int QuadroPerdita = 141;  // 2 characters
constexpr int PerditaRF = 225;
constexpr int PerditaRG = 232;

constexpr int ImportoTooltip = 4215;
// The work buffer handed to the ZFU library: the 'H' record in 0-2047, the 'T' record in
// 2048-4095, the caller's amount (at ImportoRecordZfu of its record) at 4099 and the library's
// answer at 4106.
constexpr int LunghezzaFillerZfu = 4113;
constexpr int ImportoPassatoZfu = 4099;
constexpr int ImportoFillerZfu = 4106;
constexpr int ImportoRecordZfu = 27;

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
    for (const auto& c : std::span(kColonneZfu).subspan(PrimoRisultatoZfu)) Metti(rn, c.principale, I(rn, c.zfu));
}

void sbRideterminaRNZfu(char* rn) {
    Stato& s = S();
    // The whole work buffer: the re-determination reads work fields beyond the 4203 bytes of
    // the callers' copy (4229-4292), and WsbGetBuffersZFU hands the whole of it out.
    std::memcpy(s.RecRNZfu, rn, LunghezzaBufferRN);
    std::memcpy(s.RecRNOrdinario, rn, LunghezzaBufferRN);
    sbCalcolaQuadroRN(s.RecRNZfu, 0, 0, 1);
    if (rn[RNFLAG1421] != NonBarrato) return;
    rn[RNFLAG1337] = s.RecRNZfu[ImpostaLordaAzzerata];
    for (const auto& c : kColonneZfu) Metti(rn, c.zfu, I(s.RecRNZfu, c.principale));
}

Imp fnSommaPerditeAnniPrecedenti(const char* rn, const char* quadro) {
    Imp totale;
    int h = ArchivioForm(ArchivioRN::Trasparenza);
    if (h < 0) return totale;
    const size_t n = std::strlen(quadro);
    const char ultima = n ? quadro[n - 1] : ' ';
    if (ultima != 'F' && ultima != 'G') return totale;
    std::vector<char> r(4096, ' ');
    std::memcpy(r.data(), rn, chiave::LunghezzaDichiarante);
    r[chiave::Sezione] = '1';
    stint(0, r.data() + chiave::Modulo);
    isamkey(h, 0);
    if (isamrg(h, r.data(), 0) != 0) return totale;
    while (std::memcmp(r.data(), rn, chiave::LunghezzaDichiarante) == 0 && r[chiave::Sezione] == '1') {
        if (std::memcmp(r.data() + QuadroPerdita, quadro, 2) == 0)
            totale = totale + I(r.data(), ultima == 'F' ? PerditaRF : PerditaRG);
        if (isamrn(h, r.data(), 0) != 0) break;
    }
    return totale;
}

void sbPerditeQuadroImpresa(char* rn, const char* quadro) {
    const char* aq = AQ();
    int y, p, primo, secondo;
    if (std::strcmp(quadro, "RG") == 0) {
        y = AQIMP0322, p = AQIMP0210, primo = RNIMP0792, secondo = RNIMP0799;
    } else if (std::strcmp(quadro, "RF") == 0) {
        y = AQIMP0273, p = AQIMP0217, primo = RNIMP0806, secondo = RNIMP0813;
    } else {
        y = AQIMP0784, p = AQIMP0777, primo = RNIMP2153, secondo = RNIMP2160;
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
        a = I(aq, AQIMP0273) + I(rn, RNIMP0806) + I(rn, RNIMP1775);
        p = I(aq, AQIMP1008) - I(aq, AQIMP0994) - I(aq, AQIMP1001);
        u = I(aq, AQIMP0994);
    } else if (std::strcmp(quadro, "RG") == 0) {
        a = I(aq, AQIMP0322) + I(rn, RNIMP0792) + I(rn, RNIMP0834);
        p = I(aq, AQIMP1036) - I(aq, AQIMP1022) - I(aq, AQIMP1029);
        u = I(aq, AQIMP1022);
    } else {
        a = I(aq, AQIMP1043) + I(rn, RNIMP1880) + I(rn, RNIMP0848);
        u = I(aq, AQIMP1057);
    }
    return I(aq, AQIMP0511) + Min(I(aq, AQIMP1071), (a - p).NonNegativo().Perc(Imp::Da(80)).Arrotonda(1) - u);
}

void sbRiportaDatiSecondoPassaggio(char* rn) {
    Stato& s = S();
    if (!QuadroAttivo("740_RN") || s.bSecondoPassaggio != 1) return;
    const char* primo = s.b.CopiaPrimaCoppia;
    const char* aq = AQ();
    const bool sim = InSimulazione();
    // The user's fields of the first pair.
    if (sim)
        for (int off : {RNIMP0764, RNIMP0365, RNIMP0386, RNIMP0512, RNIMP0470, RNIMP0477})
            Metti(rn, off, I(primo, off));
    for (int off : {CreditoRN29Col1, RNIMP0981, RNIMP1796, RitenuteNonUtilizzate, AgevolazioneUsata,
                    RedditoImponibile, ImpostaLorda, RNIMP1908, RNIMP2090, RNIMP2223, RNIMP2069, RNIMP2076,
                    RNIMP2209, CreditoRN24Col1, CreditoRN24Col2, CreditoRN24Col3, CreditoRN24Col4, CreditoRN24Col5,
                    CreditoRN24Col6, CreditoRN29, AltreRitenuteSubite, RitenuteTotali, PrimoAccontoIndicato,
                    SecondoAccontoIndicato, RNIMP1229, RNIMP2321, RNIMP1096, RNIMP1103, RNIMP0344, RNIMP0351,
                    RNIMP0358, RNIMP0055, RNIMP0288, RNIMP0323})
        Metti(rn, off, I(primo, off));
    for (int off : {ManualeAgevolazioneUsata, ManualeRedditoImponibile, ManualeImpostaLorda, ManualeCreditoRN24Col1,
                    ManualeCreditoRN24Col2, ManualeCreditoRN24Col3, ManualeCreditoRN24Col4, ManualeCreditoRN24Col5,
                    ManualeCreditoRN24Col6, ManualeCreditoRN29, ManualeAltreRitenute, ManualeRitenuteTotali,
                    RNFLAG2005, RNFLAG2006, RNFLAG2007, RNFLAG1424, RNFLAG2001, UtilizzoPrimoAcconto, UtilizzoSecondoAcconto, RNFLAG1879})
        rn[off] = primo[off];
    // The losses of the business quadri.
    auto nonNegativo = [&](int off) {
        if (sim && I(rn, off).Negativo()) Azzera(rn, off);
    };
    if (rn[FlagCalcolo] == Automatico && rn[RiportoSecondoPassaggio] == Barrato) {
        sbPerditeQuadroImpresa(rn, "RG");
        sbPerditeQuadroImpresa(rn, "RF");
        Metti(rn, RNIMP0820, I(aq, AQIMP0231));
        Metti(rn, RNIMP0827, I(aq, AQIMP0238));
        Imp h = I(rn, RNIMP0813) + I(rn, RNIMP0799) + I(rn, RNIMP0827);
        Metti(rn, RNIMP0841, h);
        Metti(rn, RNIMP1775, Min(I(aq, AQIMP0476), h));
        Metti(rn, RNIMP0834, Min(I(aq, AQIMP0483), h - I(rn, RNIMP1775)));
        Metti(rn, RNIMP0848, Min(I(aq, AQIMP0490), h - I(rn, RNIMP1775) - I(rn, RNIMP0834)));
        Metti(rn, RNIMP0855, Min(I(aq, AQIMP0497), h - I(rn, RNIMP1775) - I(rn, RNIMP0834) - I(rn, RNIMP0848)));
        Imp a = I(rn, RNIMP0806) + I(rn, RNIMP1775);
        Metti(rn, RNIMP0862,
              Min(Min(a, I(aq, AQIMP0504) + fnPerditeCompensabili(rn, "RF")), I(rn, RNIMP0344) + a - I(aq, AQIMP0518)));
        nonNegativo(RNIMP0862);
        Imp oltreRF = (I(rn, RNIMP0862) - I(aq, AQIMP0504)).NonNegativo();
        a = I(rn, RNIMP0792) + I(rn, RNIMP0834);
        Metti(rn, RNIMP0869,
              Min(Min(a, I(aq, AQIMP0525) + (fnPerditeCompensabili(rn, "RG") - oltreRF)),
                  I(rn, RNIMP0351) + a - I(aq, AQIMP0532)));
        nonNegativo(RNIMP0869);
        Imp oltreRG = (I(rn, RNIMP0869) - I(aq, AQIMP0525)).NonNegativo();
        a = I(rn, RNIMP0820) + I(rn, RNIMP0848);
        Metti(rn, RNIMP1215,
              Min(Min(a, I(aq, AQIMP0539) + (fnPerditeCompensabili(rn, "RH") - oltreRF - oltreRG)),
                  I(aq, AQIMP0805) + a - I(aq, AQIMP0357)));
        nonNegativo(RNIMP1215);
        Metti(rn, RNIMP0610, I(rn, RNIMP0344) + I(rn, RNIMP0806) + I(rn, RNIMP1775) - I(rn, RNIMP0862));
        Metti(
            rn, RNIMP0904,
            I(rn, RNIMP0351).NonNegativo() + I(rn, RNIMP0792) + I(rn, RNIMP0799) + I(rn, RNIMP0834) - I(rn, RNIMP0869));
        Metti(rn, RNIMP0911, I(aq, AQIMP0805) + I(rn, RNIMP0820) + I(rn, RNIMP0848) - I(rn, RNIMP1215));
        Metti(rn, RNIMP0932, I(rn, RNIMP0288) + I(rn, RNIMP0855));
    } else {
        for (int off : {RNIMP0792, RNIMP0799, RNIMP0806, RNIMP0813, RNIMP0820, RNIMP0827, RNIMP0841,
                        RNIMP1775, RNIMP0834, RNIMP0848, RNIMP0855, RNIMP0862, RNIMP0869, RNIMP1215,
                        RNIMP0610, RNIMP0904, RNIMP0911, RNIMP0932, RNIMP1349, RNIMP1872, RNIMP0701})
            Azzera(rn, off);
    }
    // The incomes of the second pair from the split.
    if (rn[RiportoSecondoPassaggio] != Barrato && rn[FlagCalcolo] != Manuale) return;
    const bool n = rn[FlagCalcolo] == Automatico;
    if (n || !Nullo(rn, RNIMP0610)) Metti(rn, RNIMP0344, I(rn, RNIMP0610));
    if (n || !Nullo(rn, RNIMP0904)) Metti(rn, RNIMP0351, I(rn, RNIMP0904).NonNegativo());
    if (n || !Nullo(rn, RNIMP0911)) {
        Imp a805 = I(aq, AQIMP0805);
        if (a805.Positivo())
            Metti(rn, RNIMP0358, I(rn, RNIMP0358) - a805);
        else if (a805.Negativo())
            Metti(rn, RNIMP0055, I(rn, RNIMP0055) - a805);
        if (I(rn, RNIMP0911).Positivo())
            Metti(rn, RNIMP0358, I(rn, RNIMP0358) + I(rn, RNIMP0911));
        else
            Metti(rn, RNIMP0055, I(rn, RNIMP0055) - I(rn, RNIMP0911));
    }
    if (n || !Nullo(rn, RNIMP0932)) Metti(rn, RNIMP0288, I(rn, RNIMP0932));
}

}  // namespace rn

using namespace rn;

extern "C" int WsbCalcToolTipZFU(char* record) {
    Azzera(record, ImportoTooltip);
    int h = ArchivioForm(ArchivioRN::QuadroRS);
    if (h < 0) return isam::NonAperto;
    std::vector<char> t(4096, ' ');
    std::memcpy(t.data(), record, chiave::LunghezzaDichiarante);
    t[chiave::Tipo] = 'T';
    t[chiave::Sezione] = 'H';
    stint(1, t.data() + chiave::Modulo);
    isamkey(h, 0);
    if (isamrk(h, t.data(), 0) != 0) return get_iserrno();
    std::vector<char> r(4096, ' ');
    std::memcpy(r.data(), record, chiave::LunghezzaDichiarante);
    r[chiave::Sezione] = 'H';
    stint(0, r.data() + chiave::Modulo);
    if (isamrg(h, r.data(), 0) != 0) return get_iserrno();
    std::vector<char> lavoro(LunghezzaFillerZfu, ' ');
    for (;;) {
        // Another declarant ends the loop with the comparison's answer, another section with 0.
        if (int d = std::memcmp(r.data(), record, chiave::LunghezzaDichiarante); d != 0) return d < 0 ? -1 : 1;
        if (r[chiave::Sezione] != 'H') return 0;
        std::memcpy(lavoro.data(), r.data(), LunghezzaRecord);
        std::memcpy(lavoro.data() + LunghezzaRecord, t.data(), LunghezzaRecord);
        std::memcpy(lavoro.data() + ImportoPassatoZfu, record + ImportoRecordZfu, LunghezzaImporto);
        sbCalcola_FillerZFU_W32(lavoro.data(), 0);
        Accumula(record, ImportoTooltip, I(lavoro.data(), ImportoFillerZfu));
        if (isamrn(h, r.data(), 0) != 0) return get_iserrno();
    }
}
