// The prior-year losses prospect "740_PERD": the income, the losses of the year and the prior-year
// losses that the declarant's quadri used, and their allocation over the loss categories carried
// forward from last year's return, separately for self-employment and business income.
#include <cstring>
#include <initializer_list>
#include <string>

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

// Amounts of the business part.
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
// Self-employment.
constexpr int RedditoAutonomo = 172;
constexpr int PerditeUsateAutonomo = 452;
constexpr int RedditoDopoAutonomo = 228;
// LM targets of the loss of section 1.
constexpr int PerditaLM2062 = 2062;
constexpr int PerditaLM2069 = 2069;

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
    b[17] = sezione;
    stint(0, b.data() + 18);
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
    b[17] = 'B';
    stint(1, b.data() + 18);
    if (n > 0 && isamrk(h, b.data(), 0) == 0) {
        for (const auto& c : kRiporto) Metti(p, c.prospetto, I(b.data(), c.riporto));
    } else {
        for (int c : kAzzeraSenzaRiporto) Azzera(p, c);
    }
}

void LeggiRD(char* p) {
    AzzeraImporti(p, {534, 779, 737, 583, 618, 1849, 660});
    Archivio rd("/usr/diz4/qa1");
    if (!rd.Aperto()) return;
    rd.Chiave('A', p + 1, '1', 1);
    if (!rd.Leggi()) return;
    const char* d = rd.Buf();
    if (I(d, 863).Positivo()) Metti(p, 534, I(d, 863));
    Metti(p, 576, I(d, 856));
    Metti(p, 618, I(d, 743));
    Metti(p, 1849, I(d, 954));
    if (I(d, 722).Positivo()) Metti(p, 660, I(d, 722));
}

// A loss of the year taken at the percentage of the record when its flag is "X".
Imp PerditaAnno(const char* s, int importo, int percentuale, int flag) {
    return Segnato(s, flag) ? I(s, importo).Perc(I(s, percentuale)).Arrotonda(1) : I(s, importo);
}

void LeggiRigaA(char* p) {
    AzzeraImporti(p, {520, 765, 723, 562, 1835, 604, 646, 800, 1877});
    PerOgniRecordSezione(HandleSlot(SlotRigaA), p + 1, '1', [&](const char* a) {
        const Imp reddito = I(a, 375);
        if (reddito.Positivo()) Metti(p, 520, reddito);
        Aggiungi(p, 723, I(a, 389));
        Aggiungi(p, 604, I(a, 686));
        Aggiungi(p, 1835, I(a, 693));
        Metti(p, 562, I(a, 1015));
        if (I(a, 396).Positivo()) Aggiungi(p, 646, I(a, 396));
        if (reddito.Negativo()) Aggiungi(p, 800, reddito.Assoluto());
        Aggiungi(p, 800, PerditaAnno(a, 598, 86, 30));
        if (Segnato(a, 1450)) Metti(p, PerditeDaRiportare, reddito.Assoluto());
    });
}

void LeggiRigaB(char* p) {
    AzzeraImporti(p, {527, 772, 730, 569, 611, 1842, 653, 807});
    PerOgniRecordSezione(HandleSlot(SlotRigaB), p + 1, '1', [&](const char* b) {
        const Imp reddito = I(b, 370);
        if (reddito.Positivo()) Aggiungi(p, 527, reddito);
        if (reddito.Negativo()) Aggiungi(p, 807, reddito.Assoluto());
        Aggiungi(p, 807, PerditaAnno(b, 427, 94, 86));
        Aggiungi(p, 569, I(b, 384));
        Aggiungi(p, 611, I(b, 586));
        Aggiungi(p, 1842, I(b, 377));
        if (I(b, 399).Positivo()) Aggiungi(p, 653, I(b, 399));
        if (Segnato(b, 445)) Aggiungi(p, PerditeDaRiportare, reddito.Assoluto());
    });
    if (I(p, PerditeDaRiportare).Negativo()) Metti(p, PerditeDaRiportare, I(p, PerditeDaRiportare).Assoluto());
}

void LeggiRH(char* p) {
    AzzeraImporti(p, {541, 786, 744, 583, 625, 1856, 667, 97});
    Archivio rh("/usr/diz4/qh");
    if (!rh.Aperto()) {
        errdisp(99, "ATTENZIONE !!!  ARCHIVIO QUADRO RH INESISTENTE");
        return;
    }
    for (char sezione : {'1', '3'})
        PerOgniRecordSezione(rh, p + 1, sezione, [&](const char* h) {
            if (Segnato(h, 408) && (sezione != '1' || h[364] == '1') && I(h, 199).Negativo())
                Aggiungi(p, PerditePartecipazioni, I(h, 199).Assoluto());
        });
    rh.Chiave('A', p + 1, '2', 9999);
    if (!rh.Leggi()) return;
    const char* h = rh.Buf();
    Metti(p, 2048, I(h, 546));
    if (!I(h, 128).Negativo()) Metti(p, 541, I(h, 128));
    Metti(p, 97, I(h, 93));
    Metti(p, 583, I(h, 64));
    Metti(p, 625, I(h, 293));
    Metti(p, 1856, I(h, 78));
    Metti(p, 667, I(h, 29));
    Metti(p, RHImporto2055, I(h, 221));
}

void LeggiLMImpresa(char* p) {
    AzzeraImporti(p, {1300, 1307, 1321, 1314, 674, 1335, 1363, 1370, 681, 1391});
    Archivio lm("/usr/diz4/qcm");
    if (!lm.Aperto()) return;
    lm.Chiave('A', p + 1, '1', 1);
    if (lm.Leggi() && (Segnato(lm.Buf(), 31) || Segnato(lm.Buf(), 251))) {
        const char* l = lm.Buf();
        if (!I(l, 83).Negativo()) Metti(p, 1300, I(l, 83));
        if (I(l, 97).Positivo()) Metti(p, 1321, I(l, 97));
        Aggiungi(p, 1314, I(l, 460));
        Aggiungi(p, 674, I(l, 467));
    }
    bool primo = true, somma = false;
    PerOgniRecordSezione(lm, p + 1, '2', [&](const char* l) {
        if (primo) somma = Segnato(l, 258) || Segnato(l, 275);
        primo = false;
        if (!somma) return;
        if (!I(l, 181).Negativo()) Aggiungi(p, 1335, I(l, 181));
        Aggiungi(p, 1370, I(l, 195));
        Aggiungi(p, 681, I(l, 202));
        if (I(l, 216).Positivo()) Aggiungi(p, 1391, I(l, 216));
    });
}

int sbCaricaRedditiImpresa(char* p) {
    LeggiRiporto(p);
    LeggiRD(p);
    LeggiRigaA(p);
    LeggiRigaB(p);
    LeggiRH(p);
    LeggiLMImpresa(p);
    Metti(p, 688, Somma(p, {520, 527, 534, 541, 548, 1300, 1335}));
    Metti(p, 695, Somma(p, {562, 569, 576, 583}));
    Metti(p, 590, I(p, 695));
    Metti(p, UsatePrimoGruppo, Somma(p, {604, 611, 618, 625, 632, 1314, 1370}));
    Metti(p, RedditoDopoPerdite, Somma(p, {646, 653, 660, 667, 1321, 1391}));
    Metti(p, 716, Somma(p, {807, 97, 800}));
    Metti(p, PerditeAnnoNonUsate, I(p, 716) - I(p, 590));
    Metti(p, UsateSecondoGruppo, Somma(p, {1835, 1842, 1849, 1856, 674, 681}));
    return sbUtilizzoPerditePregresse(p);
}

// ---- sources of the self-employment part -------------------------------------------------------------

void LeggiRE(char* p) {
    Archivio re("/usr/diz4/qe");
    if (!re.Aperto()) return;
    re.Chiave('A', p + 1, '1', 1);
    if (!re.Leggi()) return;
    const char* e = re.Buf();
    if (!I(e, 343).Negativo()) Metti(p, 158, I(e, 343));
    Metti(p, 438, I(e, 455));
    if (I(e, 418).Positivo()) Metti(p, 214, I(e, 418));
}

void LeggiRHAutonomo(char* p) {
    Archivio rh("/usr/diz4/qh");
    if (!rh.Aperto()) return;
    rh.Chiave('A', p + 1, '2', 9999);
    if (!rh.Leggi()) return;
    const char* h = rh.Buf();
    if (!I(h, 36).Negativo()) Metti(p, 165, I(h, 36));
    Metti(p, 445, I(h, 85));
    if (I(h, 206).Positivo()) Metti(p, 221, I(h, 206));
}

void LeggiLMAutonomo(char* p) {
    AzzeraImporti(p, {179, 186, 193, PerditaLM2062, PerditaLM2069, 1664, 1468});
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
        if (l[590] == '1') {
            p[AttivaLM1] = l[32];
            if (Segnato(l, 31) || Segnato(l, 251)) p[AttivaLM2] = 'X';
        }
        if (Segnato(l, 32)) {
            if (!I(l, 83).Negativo()) Metti(p, 179, I(l, 83));
            Metti(p, 186, I(l, 90));
            if (I(l, 97).Positivo()) Metti(p, 193, I(l, 97));
        }
        if (I(l, 61).Negativo()) {
            perdita = I(l, 61).Assoluto();
            if (Segnato(l, 32) || Segnato(l, 31) || Segnato(p, AttivaLM2)) {
                if (Segnato(l, 68)) destinazione = PerditaLM2069;
                Metti(p, destinazione, perdita);
            }
        }
    }
    AzzeraImporti(p, {1573, 1580, 1587});
    bool primo = true, somma = false;
    PerOgniRecordSezione(lm, p + 1, '2', [&](const char* l) {
        if (primo) {
            p[AttivaLM1] = l[259];
            if (Segnato(l, 258) || Segnato(l, 275)) {
                p[AttivaLM2] = 'X';
                daScrivere = true;
            }
            somma = Segnato(l, 259);
            primo = false;
        }
        if (!somma) return;
        if (!I(l, 181).Negativo()) Aggiungi(p, 1573, I(l, 181));
        Aggiungi(p, 1580, I(l, 209));
        if (I(l, 216).Positivo()) Aggiungi(p, 1587, I(l, 216));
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
                     1664, 1468, 1461, 1454, 1475};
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
    Metti(p, RedditoAutonomo, Somma(p, {158, 165, 179, 1573}));
    Metti(p, PerditeUsateAutonomo, Somma(p, {438, 445, 186, 1580}));
    Metti(p, RedditoDopoAutonomo, Somma(p, {214, 221, 193, 1587}));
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
        const Imp oltre = I(p, PerditeUsateAutonomo) - Somma(p, {200, 267, 302, 1650, 1765});
        if (oltre.Positivo() && (oltre - Somma(p, {274, 1328, 1440})).Positivo()) Log(kPerditeSuperiori);
        bool residui = false;
        for (int c : {459, 1210, 295, 1384, 1398, 1678, 1779, 1454}) residui = residui || I(p, c).Positivo();
        if (residui && I(p, RedditoDopoAutonomo).Positivo())
            Log("Sono presenti residue perdite di anni precedenti che possono essere utilizzate per compensare i redditi di lavoro autonomo prodotti nell'anno.");
    } else if (argomento == 2) {
        const Imp nonUsate = I(p, PerditeAnnoNonUsate);
        if (nonUsate.Negativo())
            Log("Il totale delle perdite dell'anno portate in compensazione dei redditi d'impresa dei singoli quadri risulta essere superiore al totale delle stesse.");
        if (nonUsate.Positivo() && Somma(p, {898, 912, 919, 926, 1608, 1692, 1231, 1629, 1531}).Positivo())
            Log("I redditi d'impresa del dichiarante conseguiti nell'anno vanno preliminarmente compensati con le perdite d'impresa conseguite nel medesimo anno e, per la parte non compensata, con l'eventuale eccedenza di perdite di anni precedenti.");
        if (nonUsate.Positivo() && I(p, RedditoDopoPerdite).Positivo())
            Log("Residuano perdite d'impresa da compensare con i redditi d'impresa prodotti nell'anno.");
        if (sbUtilizzoPerditePregresse(p) == 1) Log(kPerditeSuperiori);
        const std::initializer_list<int> residui = {1147, 940, 947, 954, 1615, 1699, 1224, 1636, 1538};
        bool qualcuno = false;
        for (int c : residui) qualcuno = qualcuno || I(p, c).Positivo();
        if (qualcuno && (Somma(p, residui) - I(p, RHImporto2055)).Positivo() && I(p, RedditoDopoPerdite).Positivo())
            Log("Sono presenti residue perdite di anni precedenti che possono essere utilizzate per compensare i redditi d'impresa prodotti nell'anno.");
    }
}

}  // namespace man03
