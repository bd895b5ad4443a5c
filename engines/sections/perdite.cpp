// The prior-year losses prospect "740_PERD": the income, the losses of the year and the prior-year
// losses that the declarant's quadri used, and their allocation over the loss categories carried
// forward from last year's return, separately for self-employment and business income.
#include <cstring>
#include <initializer_list>
#include <string>

#include "engines/sections/campi_quadri.h"
#include "engines/sections/man03_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"

namespace man03 {
namespace {

// The prospect's descriptor context: archive 1 its own (the record of the losses carried
// forward, section "B", number 1), archives 4 and 5 the two business-income quadri (rows A, B).
constexpr int SlotRiporto = pds::SlotArchivio(0);
constexpr int SlotRigaA = pds::SlotArchivio(3);
constexpr int SlotRigaB = pds::SlotArchivio(4);

// Flags of the prospect.
constexpr int ManualeLM1 = 263;   // "S": 1664 and 1468 entered by hand
constexpr int ManualeLM2 = 264;   // "S": 1671 and 1510 entered by hand
constexpr int ManualeQuote = 517; // "S": 828 and 1196 entered by hand
constexpr int AttivaLM1 = 2076;   // "X": LM section I active
constexpr int AttivaLM2 = 2077;   // "X": LM section II active

// The business part: rows A and B (the two business-income quadri), RD and RH, each 7 bytes after
// the one before in every column; the further terms of quadro LM and the column totals.
constexpr int RedditoA = 520, RedditoB = 527, RedditoRD = 534, RedditoRH = 541, RedditoAltro = 548;
constexpr int RedditoLM1 = 1300, RedditoLM2 = 1335, TotaleRedditi = 688;
constexpr int PerditeAnnoUsateA = 562, PerditeAnnoUsateB = 569, PerditeAnnoUsateRD = 576, PerditeAnnoUsateRH = 583;
constexpr int TotalePerditeAnnoUsate = 695;
constexpr int PerditeAnnoCompensate = 590;  // the copy of 695
constexpr int PrimoGruppoA = 604, PrimoGruppoB = 611, PrimoGruppoRD = 618, PrimoGruppoRH = 625, PrimoGruppoAltro = 632;
constexpr int PrimoGruppoLM1 = 1314, PrimoGruppoLM2 = 1370;
constexpr int DopoPerditeA = 646, DopoPerditeB = 653, DopoPerditeRD = 660, DopoPerditeRH = 667;
constexpr int DopoPerditeLM1 = 1321, DopoPerditeLM2 = 1391;
constexpr int PerditeAnnoA = 800, PerditeAnnoB = 807, PerditeAnnoRH = 97, TotalePerditeAnno = 716;
constexpr int SecondoGruppoA = 1835, SecondoGruppoB = 1842, SecondoGruppoRD = 1849, SecondoGruppoRH = 1856;
constexpr int SecondoGruppoLM1 = 674, SecondoGruppoLM2 = 681;
// Row A's sum of its records' 389; the other amounts of these two columns and quadro LM's 1307
// and 1363 are only reset at entry.
constexpr int SommaA723 = 723, Colonna723B = 730, Colonna723RD = 737, Colonna723RH = 744;
constexpr int Colonna765A = 765, Colonna765B = 772, Colonna765RD = 779, Colonna765RH = 786;
constexpr int LM1Azzerato1307 = 1307, LM2Azzerato1363 = 1363;
constexpr int RHImporto2048 = 2048;  // work amount of the form, from quadro RH
constexpr int PerditePartecipazioni = 1189;
constexpr int PerditeDaRiportare = 1877;
constexpr int PerditeAnnoNonUsate = 597;
constexpr int Quota828 = 828;
constexpr int Quota1196 = 1196;
constexpr int ResiduoFinale = 1238;
constexpr int Residuo1224 = 1224;
constexpr int UsatePrimoGruppo = 702;     // total of the first group
constexpr int UsateSecondoGruppo = 1870;  // total of the second group
constexpr int RedditoDopoPerdite = 709;
constexpr int RHImporto2055 = 2055;
// Self-employment: the totals and their terms from quadri RE, RH and LM (sections 1 and 2).
constexpr int RedditoAutonomo = 172;
constexpr int PerditeUsateAutonomo = 452;
constexpr int RedditoDopoAutonomo = 228;
constexpr int RedditoRE = 158, UsateRE = 438, DopoRE = 214;
constexpr int RedditoRHAutonomo = 165, UsateRHAutonomo = 445, DopoRHAutonomo = 221;
constexpr int RedditoLMAutonomo1 = 179, UsateLMAutonomo1 = 186, DopoLMAutonomo1 = 193;
constexpr int RedditoLMAutonomo2 = 1573, UsateLMAutonomo2 = 1580, DopoLMAutonomo2 = 1587;
// Section I of LM: its two losses, entered by hand with ManualeLM1.
constexpr int PerditaLM1664 = 1664, PerditaLM1468 = 1468;
// LM targets of the loss of section 1.
constexpr int PerditaLM2062 = 2062;
constexpr int PerditaLM2069 = 2069;

// The source records: type "A", the tax code, the section at 17, the module at 18.
constexpr int SezioneSorgente = 17;
constexpr int ModuloSorgente = 18;  // 2-byte integer
// Quadro RD, section 1, module 1.
namespace campiRD {
constexpr int Reddito = 863, PerditeAnnoUsate = 856, PrimoGruppo = 743, SecondoGruppo = 954, DopoPerdite = 722;
}
// Row A, each record of section 1: the loss of the year is taken at the percentage when its flag
// is "X"; the mark "X" carries the income's loss.
namespace campiA {
constexpr int Reddito = 375, Importo389 = 389, PrimoGruppo = 686, SecondoGruppo = 693, PerditeAnnoUsate = 1015;
constexpr int DopoPerdite = 396, Perdita = 598, Percentuale = 86, FlagPercentuale = 30, Riporto = 1450;
}
// Row B, each record of section 1.
namespace campiB {
constexpr int Reddito = 370, Perdita = 427, Percentuale = 94, FlagPercentuale = 86, PerditeAnnoUsate = 384;
constexpr int PrimoGruppo = 586, SecondoGruppo = 377, DopoPerdite = 399, Riporto = 445;
}
// Quadro RH: the participations of sections 1 and 3 (a loss counts when marked, in section 1
// only of kind "1"), and the totals record of section 2, module 9999.
namespace campiRH {
constexpr int ModuloTotali = 9999;
constexpr int Partecipazione = 408, TipoSezione1 = 364, Perdita = 199;
constexpr int Importo546 = 546, Reddito = 128, PerditeAnno = 93, PerditeAnnoUsate = 64, PrimoGruppo = 293;
constexpr int SecondoGruppo = 78, DopoPerdite = 29, Importo221 = 221;
constexpr int RedditoAutonomo = 36, UsateAutonomo = 85, DopoAutonomo = 206;
}
// Quadro LM (its fields in campi_quadri.h): a business ("Impresa", "Impresa familiare") counts
// for the business part, a self-employed activity ("Autonomo") for the other; on the module
// records of section 2 the first one's marks decide for all. The loss of the year is the main
// record's negative income.
namespace campiLM = quadri::lm;
namespace campiLM2 = quadri::lm2;
// Quadro RE, section 1, module 1.
namespace campiRE {
constexpr int Reddito = 343, Usate = 455, DopoPerdite = 418;
}

struct Categoria {
    int disponibile, usata, residuo;
};
const Categoria kAutonomo[] = {{200, 235, 459},     {267, 281, 1210},   {302, 1342, 1384}, {1650, 1657, 1678},
                               {1765, 1772, 1779},  {274, 288, 295},    {1328, 1377, 1398}, {1440, 1447, 1454}};
const Categoria kSeparata = {863, 898, 1147};
const Categoria kImpresa[] = {{877, 912, 940},    {884, 919, 947},    {891, 926, 954},    {1601, 1608, 1615},
                              {1685, 1692, 1699}, {1217, 1231, 1224}, {1622, 1629, 1636}, {1524, 1531, 1538}};

// The carried-forward record: source offset -> prospect offset.
const struct {
    int prospetto, riporto;
} kRiporto[] = {{200, 130}, {267, 649}, {302, 663},  {1650, 1098}, {1765, 123}, {274, 102},
                {1328, 109}, {1440, 1112}, {863, 782}, {877, 144},   {884, 642}, {891, 635},
                {1601, 1105}, {1685, 116}, {1217, 873}, {1622, 151}, {1524, 1119}};
const int kAzzeraSenzaRiporto[] = {
    520,  527,  541,  562,  569,  583,  604,  1835, 1842, 1849, 1856, 611,  625,  646,  653,  667,  688,  695,  702,
    709,  1870, 800,  97,   716,  590,  597,  863,  877,  884,  891,  1601, 1685, 1217, 1622, 1524, 898,  912,  919,
    926,  1608, 1692, 940,  947,  954,  1147, 1615, 1699, 1231, 1224, 1238, 200,  267,  274,  302,  1328, 1650, 1765,
    1440, 235,  281,  288,  1342, 1377, 1657, 1447, 459,  1210, 295,  1384, 1398, 1678, 1779, 1454};

const char* const kPerditeSuperiori =
    "Il totale delle perdite di anni precedenti portate in compensazione dei redditi dei singoli quadri risulta essere superiore al totale delle perdite portate a nuovo dal modello Redditi dello scorso anno. E' necessario controllare e modificare i dati immessi nei singoli quadri.";

void AzzeraImporti(char* p, std::initializer_list<int> campi) {
    for (int c : campi) Azzera(p, c);
}
Imp Somma(const char* p, std::initializer_list<int> campi) {
    Imp s;
    for (int c : campi) s += I(p, c);
    return s;
}
void Aggiungi(char* p, int off, const Imp& v) { Metti(p, off, I(p, off) + v); }

// The records of one section of the declarant through a handle of the form (from number 0).
template <typename F>
void PerOgniRecordSezione(int h, const char* cf, char sezione, F f) {
    const int n = h >= 0 ? isam::LunghezzaRecord(h) : 0;
    if (n <= 0) return;
    std::string b(static_cast<size_t>(std::max(n, LunghezzaRecord)), ' ');
    b[0] = 'A';
    std::memcpy(b.data() + 1, cf, 16);
    b[SezioneSorgente] = sezione;
    stint(0, b.data() + ModuloSorgente);
    char chiave[18];
    std::memcpy(chiave, b.data(), sizeof chiave);
    for (int rc = isamrg(h, b.data(), 0); rc == 0 && std::memcmp(b.data(), chiave, sizeof chiave) == 0;
         rc = isamrn(h, b.data(), 0))
        f(b.data());
}
// The same through an archive opened by name.
template <typename F>
void PerOgniRecordSezione(Archivio& a, const char* cf, char sezione, F f) {
    if (a.Aperto()) PerOgniRecordSezione(a.Handle(), cf, sezione, f);
}

// ---- sources of the business part -------------------------------------------------------------------

void LeggiRiporto(char* p) {
    const int h = HandleSlot(SlotRiporto);
    const int n = h >= 0 ? isam::LunghezzaRecord(h) : 0;
    std::string b(static_cast<size_t>(std::max(n, LunghezzaRecord)), ' ');
    std::memcpy(b.data(), p, 17);
    b[SezioneSorgente] = 'B';
    stint(1, b.data() + ModuloSorgente);
    if (n > 0 && isamrk(h, b.data(), 0) == 0) {
        for (const auto& c : kRiporto) Metti(p, c.prospetto, I(b.data(), c.riporto));
    } else {
        for (int c : kAzzeraSenzaRiporto) Azzera(p, c);
    }
}

void LeggiRD(char* p) {
    AzzeraImporti(p, {RedditoRD, Colonna765RD, Colonna723RD, PerditeAnnoUsateRH, PrimoGruppoRD, SecondoGruppoRD,
                      DopoPerditeRD});
    Archivio rd("/usr/diz4/qa1");
    if (!rd.Aperto()) return;
    rd.Chiave('A', p + 1, '1', 1);
    if (!rd.Leggi()) return;
    const char* d = rd.Buf();
    if (I(d, campiRD::Reddito).Positivo()) Metti(p, RedditoRD, I(d, campiRD::Reddito));
    Metti(p, PerditeAnnoUsateRD, I(d, campiRD::PerditeAnnoUsate));
    Metti(p, PrimoGruppoRD, I(d, campiRD::PrimoGruppo));
    Metti(p, SecondoGruppoRD, I(d, campiRD::SecondoGruppo));
    if (I(d, campiRD::DopoPerdite).Positivo()) Metti(p, DopoPerditeRD, I(d, campiRD::DopoPerdite));
}

// A loss of the year taken at the percentage of the record when its flag is "X".
Imp PerditaAnno(const char* s, int importo, int percentuale, int flag) {
    return Segnato(s, flag) ? I(s, importo).Perc(I(s, percentuale)).Arrotonda(1) : I(s, importo);
}

void LeggiRigaA(char* p) {
    AzzeraImporti(p, {RedditoA, Colonna765A, SommaA723, PerditeAnnoUsateA, SecondoGruppoA, PrimoGruppoA, DopoPerditeA,
                      PerditeAnnoA, PerditeDaRiportare});
    PerOgniRecordSezione(HandleSlot(SlotRigaA), p + 1, '1', [&](const char* a) {
        const Imp reddito = I(a, campiA::Reddito);
        if (reddito.Positivo()) Metti(p, RedditoA, reddito);
        Aggiungi(p, SommaA723, I(a, campiA::Importo389));
        Aggiungi(p, PrimoGruppoA, I(a, campiA::PrimoGruppo));
        Aggiungi(p, SecondoGruppoA, I(a, campiA::SecondoGruppo));
        Metti(p, PerditeAnnoUsateA, I(a, campiA::PerditeAnnoUsate));
        if (I(a, campiA::DopoPerdite).Positivo()) Aggiungi(p, DopoPerditeA, I(a, campiA::DopoPerdite));
        if (reddito.Negativo()) Aggiungi(p, PerditeAnnoA, reddito.Assoluto());
        Aggiungi(p, PerditeAnnoA, PerditaAnno(a, campiA::Perdita, campiA::Percentuale, campiA::FlagPercentuale));
        if (Segnato(a, campiA::Riporto)) Metti(p, PerditeDaRiportare, reddito.Assoluto());
    });
}

void LeggiRigaB(char* p) {
    AzzeraImporti(p, {RedditoB, Colonna765B, Colonna723B, PerditeAnnoUsateB, PrimoGruppoB, SecondoGruppoB, DopoPerditeB,
                      PerditeAnnoB});
    PerOgniRecordSezione(HandleSlot(SlotRigaB), p + 1, '1', [&](const char* b) {
        const Imp reddito = I(b, campiB::Reddito);
        if (reddito.Positivo()) Aggiungi(p, RedditoB, reddito);
        if (reddito.Negativo()) Aggiungi(p, PerditeAnnoB, reddito.Assoluto());
        Aggiungi(p, PerditeAnnoB, PerditaAnno(b, campiB::Perdita, campiB::Percentuale, campiB::FlagPercentuale));
        Aggiungi(p, PerditeAnnoUsateB, I(b, campiB::PerditeAnnoUsate));
        Aggiungi(p, PrimoGruppoB, I(b, campiB::PrimoGruppo));
        Aggiungi(p, SecondoGruppoB, I(b, campiB::SecondoGruppo));
        if (I(b, campiB::DopoPerdite).Positivo()) Aggiungi(p, DopoPerditeB, I(b, campiB::DopoPerdite));
        if (Segnato(b, campiB::Riporto)) Aggiungi(p, PerditeDaRiportare, reddito.Assoluto());
    });
    if (I(p, PerditeDaRiportare).Negativo()) Metti(p, PerditeDaRiportare, I(p, PerditeDaRiportare).Assoluto());
}

void LeggiRH(char* p) {
    AzzeraImporti(p, {RedditoRH, Colonna765RH, Colonna723RH, PerditeAnnoUsateRH, PrimoGruppoRH, SecondoGruppoRH,
                      DopoPerditeRH, PerditeAnnoRH});
    Archivio rh("/usr/diz4/qh");
    if (!rh.Aperto()) {
        errdisp(99, "ATTENZIONE !!!  ARCHIVIO QUADRO RH INESISTENTE");
        return;
    }
    for (char sezione : {'1', '3'})
        PerOgniRecordSezione(rh, p + 1, sezione, [&](const char* h) {
            if (Segnato(h, campiRH::Partecipazione) && (sezione != '1' || h[campiRH::TipoSezione1] == '1') &&
                I(h, campiRH::Perdita).Negativo())
                Aggiungi(p, PerditePartecipazioni, I(h, campiRH::Perdita).Assoluto());
        });
    rh.Chiave('A', p + 1, '2', campiRH::ModuloTotali);
    if (!rh.Leggi()) return;
    const char* h = rh.Buf();
    Metti(p, RHImporto2048, I(h, campiRH::Importo546));
    if (!I(h, campiRH::Reddito).Negativo()) Metti(p, RedditoRH, I(h, campiRH::Reddito));
    Metti(p, PerditeAnnoRH, I(h, campiRH::PerditeAnno));
    Metti(p, PerditeAnnoUsateRH, I(h, campiRH::PerditeAnnoUsate));
    Metti(p, PrimoGruppoRH, I(h, campiRH::PrimoGruppo));
    Metti(p, SecondoGruppoRH, I(h, campiRH::SecondoGruppo));
    Metti(p, DopoPerditeRH, I(h, campiRH::DopoPerdite));
    Metti(p, RHImporto2055, I(h, campiRH::Importo221));
}

void LeggiLMImpresa(char* p) {
    AzzeraImporti(p, {RedditoLM1, LM1Azzerato1307, DopoPerditeLM1, PrimoGruppoLM1, SecondoGruppoLM1, RedditoLM2,
                      LM2Azzerato1363, PrimoGruppoLM2, SecondoGruppoLM2, DopoPerditeLM2});
    Archivio lm("/usr/diz4/qcm");
    if (!lm.Aperto()) return;
    lm.Chiave('A', p + 1, '1', 1);
    if (lm.Leggi() && (Segnato(lm.Buf(), campiLM::Impresa) || Segnato(lm.Buf(), campiLM::ImpresaFamiliare))) {
        const char* l = lm.Buf();
        if (!I(l, campiLM::Reddito).Negativo()) Metti(p, RedditoLM1, I(l, campiLM::Reddito));
        if (I(l, campiLM::RedditoDopoPerdite).Positivo()) Metti(p, DopoPerditeLM1, I(l, campiLM::RedditoDopoPerdite));
        Aggiungi(p, PrimoGruppoLM1, I(l, campiLM::PerditePiene));
        Aggiungi(p, SecondoGruppoLM1, I(l, campiLM::PerditeLimitate));
    }
    bool primo = true, somma = false;
    PerOgniRecordSezione(lm, p + 1, '2', [&](const char* l) {
        if (primo) somma = Segnato(l, campiLM2::Impresa) || Segnato(l, campiLM2::ImpresaFamiliare);
        primo = false;
        if (!somma) return;
        if (!I(l, campiLM2::RedditoTotale).Negativo()) Aggiungi(p, RedditoLM2, I(l, campiLM2::RedditoTotale));
        Aggiungi(p, PrimoGruppoLM2, I(l, campiLM2::PerditePiene));
        Aggiungi(p, SecondoGruppoLM2, I(l, campiLM2::PerditeLimitate));
        if (I(l, campiLM2::RedditoDopoPerdite).Positivo())
            Aggiungi(p, DopoPerditeLM2, I(l, campiLM2::RedditoDopoPerdite));
    });
}

int sbCaricaRedditiImpresa(char* p) {
    LeggiRiporto(p);
    LeggiRD(p);
    LeggiRigaA(p);
    LeggiRigaB(p);
    LeggiRH(p);
    LeggiLMImpresa(p);
    Metti(p, TotaleRedditi, Somma(p, {RedditoA, RedditoB, RedditoRD, RedditoRH, RedditoAltro, RedditoLM1, RedditoLM2}));
    Metti(p, TotalePerditeAnnoUsate,
          Somma(p, {PerditeAnnoUsateA, PerditeAnnoUsateB, PerditeAnnoUsateRD, PerditeAnnoUsateRH}));
    Metti(p, PerditeAnnoCompensate, I(p, TotalePerditeAnnoUsate));
    Metti(p, UsatePrimoGruppo, Somma(p, {PrimoGruppoA, PrimoGruppoB, PrimoGruppoRD, PrimoGruppoRH, PrimoGruppoAltro,
                                         PrimoGruppoLM1, PrimoGruppoLM2}));
    Metti(p, RedditoDopoPerdite,
          Somma(p, {DopoPerditeA, DopoPerditeB, DopoPerditeRD, DopoPerditeRH, DopoPerditeLM1, DopoPerditeLM2}));
    Metti(p, TotalePerditeAnno, Somma(p, {PerditeAnnoB, PerditeAnnoRH, PerditeAnnoA}));
    Metti(p, PerditeAnnoNonUsate, I(p, TotalePerditeAnno) - I(p, PerditeAnnoCompensate));
    Metti(p, UsateSecondoGruppo, Somma(p, {SecondoGruppoA, SecondoGruppoB, SecondoGruppoRD, SecondoGruppoRH,
                                           SecondoGruppoLM1, SecondoGruppoLM2}));
    return sbUtilizzoPerditePregresse(p);
}

// ---- sources of the self-employment part -------------------------------------------------------------

void LeggiRE(char* p) {
    Archivio re("/usr/diz4/qe");
    if (!re.Aperto()) return;
    re.Chiave('A', p + 1, '1', 1);
    if (!re.Leggi()) return;
    const char* e = re.Buf();
    if (!I(e, campiRE::Reddito).Negativo()) Metti(p, RedditoRE, I(e, campiRE::Reddito));
    Metti(p, UsateRE, I(e, campiRE::Usate));
    if (I(e, campiRE::DopoPerdite).Positivo()) Metti(p, DopoRE, I(e, campiRE::DopoPerdite));
}

void LeggiRHAutonomo(char* p) {
    Archivio rh("/usr/diz4/qh");
    if (!rh.Aperto()) return;
    rh.Chiave('A', p + 1, '2', campiRH::ModuloTotali);
    if (!rh.Leggi()) return;
    const char* h = rh.Buf();
    if (!I(h, campiRH::RedditoAutonomo).Negativo()) Metti(p, RedditoRHAutonomo, I(h, campiRH::RedditoAutonomo));
    Metti(p, UsateRHAutonomo, I(h, campiRH::UsateAutonomo));
    if (I(h, campiRH::DopoAutonomo).Positivo()) Metti(p, DopoRHAutonomo, I(h, campiRH::DopoAutonomo));
}

void LeggiLMAutonomo(char* p) {
    AzzeraImporti(p, {RedditoLMAutonomo1, UsateLMAutonomo1, DopoLMAutonomo1, PerditaLM2062, PerditaLM2069, PerditaLM1664,
                      PerditaLM1468});
    Sbianca(p, AttivaLM1);
    Sbianca(p, AttivaLM2);
    Imp perdita;
    int destinazione = PerditaLM2062;
    bool daScrivere = false;
    Archivio lm("/usr/diz4/qcm");
    if (!lm.Aperto()) return;
    lm.Chiave('A', p + 1, '1', 1);
    if (lm.Leggi()) {
        const char* l = lm.Buf();
        if (l[campiLM::Regime] == '1') {
            p[AttivaLM1] = l[campiLM::Autonomo];
            if (Segnato(l, campiLM::Impresa) || Segnato(l, campiLM::ImpresaFamiliare)) p[AttivaLM2] = 'X';
        }
        if (Segnato(l, campiLM::Autonomo)) {
            if (!I(l, campiLM::Reddito).Negativo()) Metti(p, RedditoLMAutonomo1, I(l, campiLM::Reddito));
            Metti(p, UsateLMAutonomo1, I(l, campiLM::PerditeUsate));
            if (I(l, campiLM::RedditoDopoPerdite).Positivo())
                Metti(p, DopoLMAutonomo1, I(l, campiLM::RedditoDopoPerdite));
        }
        if (I(l, campiLM::Reddito).Negativo()) {
            perdita = I(l, campiLM::Reddito).Assoluto();
            if (Segnato(l, campiLM::Autonomo) || Segnato(l, campiLM::Impresa) || Segnato(p, AttivaLM2)) {
                if (Segnato(l, campiLM::PerditaSecondaColonna)) destinazione = PerditaLM2069;
                Metti(p, destinazione, perdita);
            }
        }
    }
    AzzeraImporti(p, {RedditoLMAutonomo2, UsateLMAutonomo2, DopoLMAutonomo2});
    bool primo = true, somma = false;
    PerOgniRecordSezione(lm, p + 1, '2', [&](const char* l) {
        if (primo) {
            p[AttivaLM1] = l[campiLM2::Autonomo];
            if (Segnato(l, campiLM2::Impresa) || Segnato(l, campiLM2::ImpresaFamiliare)) {
                p[AttivaLM2] = 'X';
                daScrivere = true;
            }
            somma = Segnato(l, campiLM2::Autonomo);
            primo = false;
        }
        if (!somma) return;
        if (!I(l, campiLM2::RedditoTotale).Negativo())
            Aggiungi(p, RedditoLMAutonomo2, I(l, campiLM2::RedditoTotale));
        Aggiungi(p, UsateLMAutonomo2, I(l, campiLM2::PerditeUsate));
        if (I(l, campiLM2::RedditoDopoPerdite).Positivo())
            Aggiungi(p, DopoLMAutonomo2, I(l, campiLM2::RedditoDopoPerdite));
    });
    if (somma || daScrivere) Metti(p, destinazione, perdita);
}

// ---- LM columns ---------------------------------------------------------------------------------------------

// The residues of quadro LM's section I (from the self-employment categories) and section II
// (from the business categories): the copies, the two losses (by hand with the section's flag
// "S") and the last residue with its total.
struct SezioneLM {
    int attiva, manuale;
    struct {
        int colonna, residuo;
    } copie[5];
    int perdita2062, perdita2069, ultimo, ultimoResiduo, totale;
};
const SezioneLM kLM1{AttivaLM1, ManualeLM1, {{1405, 459}, {1545, 1210}, {1412, 1384}, {1559, 1678}, {1706, 1779}},
                     PerditaLM1664, PerditaLM1468, 1461, 1454, 1475};
const SezioneLM kLM2{AttivaLM2, ManualeLM2, {{1643, 940}, {1552, 947}, {1734, 954}, {1566, 1615}, {1713, 1699}},
                     1671, 1510, 1503, 1538, 1517};

void RiportaPerditeLM(char* p, const SezioneLM& s) {
    if (Segnato(p, s.attiva)) {
        for (const auto& c : s.copie) Metti(p, c.colonna, I(p, c.residuo));
        if (p[s.manuale] != 'S') {
            Metti(p, s.perdita2062, I(p, PerditaLM2062));
            Metti(p, s.perdita2069, I(p, PerditaLM2069));
        }
        Metti(p, s.ultimo, I(p, s.ultimoResiduo));
        Metti(p, s.totale, I(p, s.ultimo) + I(p, s.perdita2069));
    } else {
        for (const auto& c : s.copie) Azzera(p, c.colonna);
        AzzeraImporti(p, {s.perdita2062, s.perdita2069, s.ultimo, s.totale});
        p[s.manuale] = 'N';
    }
}

void sbRiportaPerditeLM1(char* p) { RiportaPerditeLM(p, kLM1); }
void sbRiportaPerditeLM2(char* p) { RiportaPerditeLM(p, kLM2); }

// ---- allocations ----------------------------------------------------------------------------------------------

// The remainder taken in turn by the categories: a category below the remainder is used in
// full, the first one that covers it takes what is left. Returns what no category took.
Imp Cascata(char* p, const Categoria* c, int n, Imp resto) {
    for (int i = 0; i < n; ++i) {
        const Imp disponibile = I(p, c[i].disponibile);
        if (resto < disponibile) {
            Metti(p, c[i].usata, resto);
            return Imp();
        }
        Metti(p, c[i].usata, disponibile);
        resto -= disponibile;
    }
    return resto;
}

void Residui(char* p, const Categoria* c, int n) {
    for (int i = 0; i < n; ++i) Metti(p, c[i].residuo, I(p, c[i].disponibile) - I(p, c[i].usata));
}

void AzzeraCategorie(char* p, const Categoria* c, int n) {
    for (int i = 0; i < n; ++i) {
        Azzera(p, c[i].usata);
        Azzera(p, c[i].residuo);
    }
}

constexpr int NumeroCategorie = 8;

// The sum of one amount of the categories [da, a) of a table.
Imp SommaCategorie(const char* p, const Categoria* c, int da, int a, int Categoria::*campo) {
    Imp s;
    for (int i = da; i < a; ++i) s += I(p, c[i].*campo);
    return s;
}
bool QualcunoPositivo(const char* p, const Categoria* c, int n, int Categoria::*campo) {
    for (int i = 0; i < n; ++i)
        if (I(p, c[i].*campo).Positivo()) return true;
    return false;
}

}  // namespace

void sbUtilizzoPerditeLavoroAutonomo(char* p) {
    AzzeraCategorie(p, kAutonomo, NumeroCategorie);
    const Imp usate = I(p, PerditeUsateAutonomo);
    if (!(usate - I(p, kAutonomo[0].disponibile)).Positivo()) {
        Metti(p, kAutonomo[0].usata, usate);
    } else {
        Metti(p, kAutonomo[0].usata, I(p, kAutonomo[0].disponibile));
        // What is left after the eighth category is dropped.
        Cascata(p, kAutonomo + 1, NumeroCategorie - 1, usate - I(p, kAutonomo[0].disponibile));
    }
    Residui(p, kAutonomo, NumeroCategorie);
}

int sbUtilizzoPerditePregresse(char* p) {
    AzzeraCategorie(p, &kSeparata, 1);
    AzzeraCategorie(p, kImpresa, NumeroCategorie);
    // 2. the losses of the year not used, split unless entered by hand
    if (p[ManualeQuote] != 'S') {
        Metti(p, Quota828, (I(p, PerditeAnnoNonUsate) - I(p, PerditePartecipazioni) - I(p, PerditeDaRiportare)).NonNegativo());
        Metti(p, Quota1196, (I(p, PerditeAnnoNonUsate) - I(p, Quota828)).NonNegativo());
    }
    // 3. the separate category
    const Imp separata = I(p, kSeparata.disponibile);
    const Imp primoGruppo = I(p, UsatePrimoGruppo);
    Metti(p, kSeparata.usata, separata < primoGruppo ? separata : primoGruppo);
    int esito = primoGruppo > separata && separata.Positivo() ? 1 : 0;
    // 4.-5. the second group over orders 1 to 5, then 6 to 8
    const Imp secondoGruppo = I(p, UsateSecondoGruppo);
    Cascata(p, kImpresa, 5, secondoGruppo);
    if (secondoGruppo.Positivo()) {
        Imp resto = secondoGruppo;
        for (int i = 0; i < 5; ++i) resto -= I(p, kImpresa[i].usata);
        resto = Cascata(p, kImpresa + 5, 2, resto);
        const Categoria& ottava = kImpresa[7];
        if (resto > I(p, ottava.disponibile)) {
            Metti(p, ottava.usata, I(p, ottava.disponibile));
            esito = 1;
        } else {
            Metti(p, ottava.usata, resto);
        }
    }
    // 6. residues
    Residui(p, &kSeparata, 1);
    Residui(p, kImpresa, NumeroCategorie);
    Metti(p, ResiduoFinale, I(p, Residuo1224) + I(p, Quota1196));
    return esito;
}

int sbIngressoPerdite(char* p) {
    Azzera(p, PerditePartecipazioni);
    sbCaricaRedditiImpresa(p);
    LeggiRE(p);
    LeggiRHAutonomo(p);
    LeggiLMAutonomo(p);
    Metti(p, RedditoAutonomo, Somma(p, {RedditoRE, RedditoRHAutonomo, RedditoLMAutonomo1, RedditoLMAutonomo2}));
    Metti(p, PerditeUsateAutonomo, Somma(p, {UsateRE, UsateRHAutonomo, UsateLMAutonomo1, UsateLMAutonomo2}));
    Metti(p, RedditoDopoAutonomo, Somma(p, {DopoRE, DopoRHAutonomo, DopoLMAutonomo1, DopoLMAutonomo2}));
    sbUtilizzoPerditeLavoroAutonomo(p);
    sbRiportaPerditeLM1(p);
    sbRiportaPerditeLM2(p);
    return 0;
}

int fnDopoCasePerdite(char* p, int, int caso) {
    switch (caso) {
        case 1570:
        case 1580:
        case 1590: sbUtilizzoPerditePregresse(p); break;
        case 1975:
        case 1980: sbRiportaPerditeLM1(p); break;
        case 1985:
        case 1990: sbRiportaPerditeLM2(p); break;
        default: break;
    }
    return 0;
}

int fnAbilitaCampoPerdite(char* p, int, int caso) {
    bool abilitato = true;
    switch (caso) {
        case 1570:
        case 1580: abilitato = p[ManualeQuote] == 'S'; break;
        case 1975: abilitato = Segnato(p, AttivaLM1); break;
        case 1980: abilitato = p[ManualeLM1] == 'S'; break;
        case 1985: abilitato = Segnato(p, AttivaLM2); break;
        case 1990: abilitato = p[ManualeLM2] == 'S'; break;
        default: break;
    }
    return abilitato ? 0 : -1;
}

void sbControlliPerdite(char* p, int argomento) {
    auto Log = [](const char* testo) { KelLog(0, 0, 0, 4, testo, ""); };
    if (argomento == 0) {
        // Orders 1 to 5, then 6 to 8.
        const Imp oltre =
            I(p, PerditeUsateAutonomo) - SommaCategorie(p, kAutonomo, 0, 5, &Categoria::disponibile);
        if (oltre.Positivo() && (oltre - SommaCategorie(p, kAutonomo, 5, NumeroCategorie, &Categoria::disponibile)).Positivo())
            Log(kPerditeSuperiori);
        const bool residui = QualcunoPositivo(p, kAutonomo, NumeroCategorie, &Categoria::residuo);
        if (residui && I(p, RedditoDopoAutonomo).Positivo())
            Log("Sono presenti residue perdite di anni precedenti che possono essere utilizzate per compensare i redditi di lavoro autonomo prodotti nell'anno.");
    } else if (argomento == 2) {
        const Imp nonUsate = I(p, PerditeAnnoNonUsate);
        if (nonUsate.Negativo())
            Log("Il totale delle perdite dell'anno portate in compensazione dei redditi d'impresa dei singoli quadri risulta essere superiore al totale delle stesse.");
        const Imp usate = I(p, kSeparata.usata) + SommaCategorie(p, kImpresa, 0, NumeroCategorie, &Categoria::usata);
        if (nonUsate.Positivo() && usate.Positivo())
            Log("I redditi d'impresa del dichiarante conseguiti nell'anno vanno preliminarmente compensati con le perdite d'impresa conseguite nel medesimo anno e, per la parte non compensata, con l'eventuale eccedenza di perdite di anni precedenti.");
        if (nonUsate.Positivo() && I(p, RedditoDopoPerdite).Positivo())
            Log("Residuano perdite d'impresa da compensare con i redditi d'impresa prodotti nell'anno.");
        if (sbUtilizzoPerditePregresse(p) == 1) Log(kPerditeSuperiori);
        const bool qualcuno = I(p, kSeparata.residuo).Positivo() ||
                              QualcunoPositivo(p, kImpresa, NumeroCategorie, &Categoria::residuo);
        const Imp residui =
            I(p, kSeparata.residuo) + SommaCategorie(p, kImpresa, 0, NumeroCategorie, &Categoria::residuo);
        if (qualcuno && (residui - I(p, RHImporto2055)).Positivo() && I(p, RedditoDopoPerdite).Positivo())
            Log("Sono presenti residue perdite di anni precedenti che possono essere utilizzate per compensare i redditi d'impresa prodotti nell'anno.");
    }
}

}  // namespace man03
