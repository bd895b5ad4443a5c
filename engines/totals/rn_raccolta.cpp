// Gathering of quadro RN: what the other quadri of the declarant hold, into the RN buffer and
// the engine's records, and the two yearly tables.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "services/servizisuite.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "services/kelmessaggi.h"

extern "C" void Reddito_CampioneItalia_W32(char* record, const char* codiceFiscale,
                                           const char* quadro, char* recordLavoro, int modo);

namespace rn {

using namespace campo;
using namespace altri;

namespace {

constexpr int kAreaLettura = 8192;
// The RU archive, the same one the environment publishes as its archive 4.
constexpr const char* kArchivioRU = "/usr/diz4/qu";
// The percentage of quadro RG's main record (7-byte amount), which both of its shares of the
// losses take; RF keeps its own at 86.
constexpr int kPercentualeRG = 94;

// A record read from an archive, with room behind it for the offsets the steps read.
struct Rec {
    std::vector<char> d = std::vector<char>(kAreaLettura, ' ');
    char* p() { return d.data(); }
    Imp A(int off) { return I(p(), off); }
    char operator[](int off) { return d[off]; }
};

// The declarant's opening, in the same group of reads, may already know that the archive holds
// none of the records whose first 17 bytes the key starts with: the read is not made, it would
// find none (the buffer stays as a failed read leaves it).
bool NotoVuoto(int h, const char* chiave) {
    const Dichiarazione* d = Dichiarazione::Corrente();
    return d && d->SenzaRecord(h, chiave);
}
// isamrk, and isamrg for a caller that takes only records with the key's first 17 bytes.
int Rk(int h, char* buf) { return NotoVuoto(h, buf) ? -1 : isamrk(h, buf, 0); }
int Rg(int h, char* buf) { return NotoVuoto(h, buf) ? -1 : isamrg(h, buf, 0); }

bool InModo(const char* rn) {
    return rn[FlagCalcolo] == Automatico || (QuadroAttivo("740_RN") && S().bSecondoPassaggio);
}

const char* Registro() {
    return S().pProcedura ? S().pProcedura + strproc::RecordDichiarante : nullptr;
}

void Chiave(Rec& r, const char* rn, char sez, int modulo) {
    std::memset(r.p(), ' ', kAreaLettura);
    std::memcpy(r.p(), rn, 17);
    r.p()[17] = sez;
    stint(modulo, r.p() + 18);
}

bool Leggi(int h, Rec& r, const char* rn, char sez, int modulo) {
    if (h < 0) return false;
    Chiave(r, rn, sez, modulo);
    return Rk(h, r.p()) == 0;
}

// Records of the declarant's section from the module given on, in key order.
void Scorri(int h, const char* rn, char sez, int modulo, const std::function<void(Rec&)>& f) {
    if (h < 0) return;
    Rec r;
    Chiave(r, rn, sez, modulo);
    if (Rg(h, r.p()) != 0) return;
    while (std::memcmp(r.p(), rn, 17) == 0 && r[17] == sez) {
        f(r);
        if (isamrn(h, r.p(), 0) != 0) break;
    }
}

// Opens the archive for reading with `apri` (isamoo, or RED_isamoo for the names a simulation
// redirects); the message is prepared before the open, as the open may change what it names.
int ApriConMessaggio(const char* nome, int (*apri)(const char*, const char*, const char*)) {
    char testo[300];
    std::snprintf(testo, sizeof testo, "Errore in fase di apertura dell'archivio \"%s\"", nome);
    int h = apri(nome, "r", "m");
    if (h < 0) errdisp(99, testo);
    return h;
}

int fnApriArchivioRed(const char* nome) { return ApriConMessaggio(nome, RED_isamoo); }


void Assegna(char* dest, Rec& r, std::initializer_list<std::pair<int, int>> coppie) {
    for (auto [a, m] : coppie) Metti(dest, a, r.A(m));
}

Imp ArrPerc(const Imp& v, const char* perc) { return v.Perc(Imp::Di(perc, 0)).Arrotonda(1); }

// ---- the income quadri -------------------------------------------------------------------------

void PassoRU(char* rn) {
    const char* g = Registro();
    int h4 = ArchivioForm(4);
    int qu = isamoo(kArchivioRU, "r", "m");
    if (qu >= 0) {
        Rec r;
        Chiave(r, rn, '1', 0);
        if (h4 >= 0 && isamrg(h4, r.p(), 0) == 0) {
            while ((!g || std::memcmp(r.p() + 1, g + strproc::G_CodiceFiscale, 16) == 0) &&
                   std::memcmp(r.p() + 1, rn + 1, 16) == 0 && r[17] == '1') {
                Rec s2;
                std::memcpy(s2.p(), r.p(), 20);
                s2.p()[17] = '2';
                bool ha2 = Rk(qu, s2.p()) == 0;
                char codice[3] = {r[25], r[26], '\0'};
                auto dodici = [&](int off) {
                    Imp t;
                    if (ha2)
                        for (int k = 0; k < 12; ++k) t = t + s2.A(550 + 11 * k);
                    Metti(rn, off, t);
                };
                std::string c = codice;
                if (c == "17") Metti(rn, RNIMP4096, r.A(264));
                else if (c == "20") Metti(rn, RNIMP4117, r.A(264));
                else if (c == "H1") Metti(rn, RNIMP4110, r.A(264));
                else if (c == "H8") dodici(4124);
                else if (c == "H9") Metti(rn, RNIMP4131, r.A(264));
                else if (c == "I2") Metti(rn, RNIMP4138, r.A(264));
                else if (c == "M1") Metti(rn, RNIMP2440, r.A(264));
                else if (c == "N9") Metti(rn, RNIMP2706, r.A(264));
                else if (c == "85") dodici(4103);
                else if (c == "62") Metti(rn, RNIMP4145, r.A(264));
                if (isamrn(h4, r.p(), 0) != 0) break;
            }
        }
        isamcl(qu);
    }
    Rec s3, s4, s5;
    if (Leggi(h4, s3, rn, '3', 1)) {
        Leggi(h4, s4, rn, '4', 1);
        bool ha5 = Leggi(h4, s5, rn, '5', 1);
        Accumula(rn, RNIMP4152, s3.A(1696));
        if (ha5) {
            Metti(AQ(), AQIMP0035, s5.A(1166));
            Metti(AQ(), AQIMP0329, s5.A(1177));
        }
    }
    Imp t;
    for (int off : {RNIMP4096, RNIMP4117, RNIMP4103, RNIMP4145, RNIMP4110, RNIMP4124, RNIMP4131, RNIMP4138,
                    RNIMP2440, RNIMP2706, RNIMP4152}) t = t + I(rn, off);
    Metti(rn, RNIMP4159, t);
    Scorri(h4, rn, 'E', 0, [&](Rec& r) {
        int anno = ldint(r.p() + 199);
        if (anno >= 2008 && anno <= S().nAnnoRN - 2) Accumula(AQ(), AQIMP0336, r.A(63));
    });
}

// Quadro RC: employment and pension income, the days and the kind flags.
void PassoRC(char* rn, bool modo) {
    char* aq = AQ();
    Imp a, b;
    int da = 0, db = 0, n1 = 0, n4 = 0;
    int lav = ldint(aq + altri::GiorniLavoro), pen = ldint(aq + altri::GiorniPensione);
    int h = ArchivioForm(11);
    if (h < 0) return;
    Rec r;
    Chiave(r, rn, '1', 0);
    bool letto = Rg(h, r.p()) == 0;
    for (; letto && std::memcmp(r.p(), rn, 17) == 0; letto = isamrn(h, r.p(), 0) == 0) {
        char sez = r[17];
        if (sez == '1') {
            ++n1;
            char tipo = r[50], b79 = r[79];
            int gg = ldint(r.p() + 80);
            if (tipo == '1' || tipo == '7') {
                aq[AQFLAG1235] = Barrato;
                pen += ldint(r.p() + 82);
                Accumula(aq, AQIMP0007, r.A(58));
                if (tipo == '7' && r[142] != '5') Accumula(aq, AQIMP0882, r.A(58));
            } else if (tipo == '2' && r[142] == '5') {
                if (b79 == '2') aq[AQFLAG1237] = Barrato;
                aq[AQFLAG1247] = Barrato;
                lav += gg;
                Accumula(aq, AQIMP0000, r.A(58));
                a = a + r.A(58);
                da += gg;
            } else if (tipo == '2') {
                if (b79 == '1' || b79 == '2') {
                    aq[b79 == '1' ? AQFLAG1236 : AQFLAG1237] = 'X';
                    lav += gg;
                    Accumula(aq, AQIMP0000, r.A(58));
                }
            } else if (tipo == '3') {
                aq[AQFLAG1238] = Barrato;
                lav += gg;
                Accumula(aq, AQIMP0014, r.A(58));
                if (modo) Accumula(rn, RNIMP1945, r.A(58));
            } else if (tipo == '4') {
                ++n4;
                if (b79 == '2') aq[AQFLAG1237] = Barrato;
                aq[AQFLAG1246] = Barrato;
                lav += gg;
                Accumula(aq, AQIMP0000, r.A(58));
                b = b + r.A(58);
                db += gg;
            }
            Accumula(aq, AQIMP0826, r.A(608) + r.A(636));
            Accumula(aq, AQIMP0861, r.A(671));
            Accumula(aq, AQIMP0868, r.A(678));
            Accumula(aq, AQIMP0875, r.A(685));
        } else if (sez == '2') {
            if (modo) Accumula(rn, RNIMP0309, r.A(58));
            if (!r.A(58).Zero()) {
                aq[r[176] == 'X' ? AQFLAG1239 : AQFLAG1233] = 'X';
                if (r[142] == '5') aq[r[176] == 'X' ? AQFLAG1249 : AQFLAG1250] = 'X';
            }
        } else if (sez == '3') {
            if (modo) {
                if (r.A(31).Positivo()) Metti(rn, RNIMP0435, r.A(31));
                Accumula(rn, RNIMP0435, r.A(76));
                Metti(aq, AQIMP0574, r.A(76));
                Metti(rn, RNIMP0302, r.A(160));
            }
            Metti(aq, AQIMP0000, I(aq, AQIMP0000) - r.A(209));
            if (b <= Imp::Da(7500) && n4 == n1) {
                aq[AQFLAG1246] = NonBarrato;
                lav -= db;
            }
            Metti(aq, AQIMP0000, (I(aq, AQIMP0000) - r.A(104)).NonNegativo());
            if (a <= r.A(104)) {
                aq[AQFLAG1247] = NonBarrato;
                lav -= da;
            }
            Metti(aq, AQIMP0007, (I(aq, AQIMP0007) - r.A(195)).NonNegativo());
            if (I(aq, AQIMP0007).Zero()) {
                aq[AQFLAG1235] = NonBarrato;
                pen = 0;
            }
            Metti(aq, AQIMP0560, r.A(202));
            Metti(aq, AQIMP1085, r.A(181));
            Metti(aq, AQIMP1092, r.A(97));
        }
    }
    // A year has 365 days whether or not the summary record was read: more days than that would
    // give more than the yearly detraction.
    if (lav > 365) lav = 365;
    if (pen > 365) pen = 365;
    stint(lav, aq + altri::GiorniLavoro);
    stint(pen, aq + altri::GiorniPensione);
}

void PassiRedditi(char* rn, bool modo) {
    char* aq = AQ();
    bool sim = InSimulazione();
    const char* g = Registro();
    Rec r;

    // Quadro RQ
    int h = fnApriArchivio("/usr/diz4/qrq");
    if (h >= 0) {
        if (Leggi(h, r, rn, '1', 0)) {
            Metti(aq, AQIMP0021, r.A(108));
            if (modo) Metti(rn, RNIMP1152, r.A(115).Arrotonda(1));
        }
        isamcl(h);
    }
    // Quadro RU
    if (!sim) PassoRU(rn);
    // Form archive 19
    h = ArchivioForm(19);
    if (h >= 0) {
        std::memset(r.p(), ' ', kAreaLettura);
        r.p()[0] = 'X';
        std::memcpy(r.p() + 1, rn + 1, 16);
        stint(0, r.p() + 17);
        if (Rk(h, r.p()) == 0 && modo) {
            char t[40];
            for (auto [dst, src] : {std::pair{RNIMP0274, 65}, {RNIMP0281, 76}, {RNIMP0428, 230}}) {
                cfload(t, r.p(), src, 11, 5, 18, 2);
                cfstore(t, rn, dst, 7, 5, 12, 2);
            }
            Imp s;
            NCalcola(0, r.p() + 175, 11, r.p() + 186, 11, s.Dati(), 7);
            Metti(rn, RNIMP0407, s.Arrotonda(1));
        }
    }
    // Form archive 10
    h = ArchivioForm(10);
    if (h >= 0) {
        std::memset(r.p(), ' ', kAreaLettura);
        r.p()[0] = 'X';
        std::memcpy(r.p() + 1, rn + 1, 16);
        stint(0, r.p() + 17);
        if (Rk(h, r.p()) == 0 && modo) {
            bool estero = g && TestCampo(g, strproc::G_StatoEstero, 4, 0) != 0 && g[strproc::G_FlagEstero] == ' ';
            if (!estero) {
                Metti(rn, RNIMP0421, r.A(450));
                Metti(rn, DeduzioneImponibile, r.A(672));
            }
            Metti(rn, RNIMP0295, r.A(21) + r.A(672));
            Accumula(rn, RNIMP0428, r.A(461));
            Metti(aq, AQIMP0441, r.A(209) + r.A(220));
        }
    }
    // Quadro RC
    PassoRC(rn, modo);
    // Form archive 12
    if (Leggi(ArchivioForm(12), r, rn, '1', 1)) {
        if (modo) {
            if (r.A(418).Positivo()) Accumula(rn, RNIMP0323, r.A(418));
            else Accumula(rn, RNIMP0034, Imp() - r.A(418));
            if (r.A(350).Positivo()) Accumula(rn, RNIMP0449, r.A(350));
        }
        if (!r.A(252).Zero() || !r.A(329).Zero() || !r.A(1450).Zero()) aq[AQFLAG1233] = Barrato;
        if (r.A(1450).Positivo() || r.A(252).Positivo() || r.A(329).Positivo())
            aq[altri::RedditiPresenti] = Barrato;
    }
    // Quadro CE
    if (!sim) {
        h = fnApriArchivio("/usr/diz4/qce");
        if (h >= 0) {
            if (Leggi(h, r, rn, '6', 1) && !r.A(67).Zero()) Metti(aq, AQIMP0105, r.A(67));
            Scorri(h, rn, '1', 0, [&](Rec& x) {
                if (x[188] == '1') Accumula(aq, AQIMP0763, x.A(53));
                else if (x[188] == '2') Accumula(aq, AQIMP0819, x.A(53));
            });
            Scorri(h, rn, '5', 0, [&](Rec& x) { Accumula(aq, AQIMP0798, x.A(165)); });
            isamcl(h);
        }
        // Quadro TR
        h = fnApriArchivio("/usr/diz4/qtr");
        if (h >= 0) {
            if (Leggi(h, r, rn, 'A', 1)) Metti(aq, AQIMP0588, r.A(120));
            isamcl(h);
        }
    }
    // Quadro DI
    h = fnApriArchivio("/usr/diz4/qdi");
    if (h >= 0) {
        Chiave(r, rn, '\0', 0);
        std::memset(r.p() + 17, 0, 3);
        bool letto = Rg(h, r.p()) == 0;
        for (; letto && std::memcmp(r.p(), rn, 17) == 0; letto = isamrn(h, r.p(), 0) == 0) {
            bool c4001 = std::memcmp(r.p() + 32, "4001", 4) == 0;
            if (c4001) Accumula(aq, AQIMP0833, r.A(49));
            if (c4001 || std::memcmp(r.p() + 32, "1683", 4) == 0) Accumula(aq, AQIMP0791, r.A(38));
        }
        isamcl(h);
    }
    // Quadro RF
    if (Leggi(ArchivioForm(13), r, rn, '1', 1)) {
        if (modo) {
            if (r.A(396).Positivo()) Accumula(rn, RNIMP0344, r.A(396));
            if (!sim && r.A(1626).Positivo()) Accumula(rn, RNIMP0470, r.A(1626));
            if (!r.A(1050).Zero() || !r.A(1692).Zero()) rn[RiportoSecondoPassaggio] = Barrato;
        }
        Assegna(aq, r, {{AQIMP0042, 1612}, {AQIMP0112, 1619}, {AQIMP0049, 1458}, {AQIMP0140, 1633},
                        {AQIMP0175, 1640}, {AQIMP0343, 305}, {AQIMP0448, 361}, {AQIMP0735, 1395},
                        {AQIMP0728, 1325}, {AQIMP0217, 489}, {AQIMP0273, 375}});
        Accumula(rn, RNIMP4187, r.A(1514));
        Metti(aq, AQIMP0476, r.A(389) - r.A(686) - r.A(693));
        Assegna(aq, r, {{AQIMP0994, 686}, {AQIMP1001, 693}, {AQIMP1008, 389}});
        Metti(aq, AQIMP0504, ArrPerc(r.A(598), r.p() + 86));
        Metti(aq, AQIMP0518, ArrPerc(r.A(305), r.p() + 86));
        for (int off : {241, 319, 122, 58, 270, 234})
            if (!r.A(off).Zero()) aq[altri::RedditiPresenti] = Barrato;
    }
    // Quadro RG
    if (Leggi(ArchivioForm(14), r, rn, '1', 1)) {
        if (modo) {
            if (r.A(399).Positivo()) Metti(rn, RNIMP0351, r.A(399));
            if (!sim && r.A(927).Positivo()) Metti(rn, RNIMP0477, r.A(927));
            if (!r.A(518).Zero()) rn[RiportoSecondoPassaggio] = Barrato;
        }
        Assegna(aq, r, {{AQIMP0056, 899}, {AQIMP0119, 913}, {AQIMP0063, 969}, {AQIMP0154, 941},
                        {AQIMP0182, 955}, {AQIMP0350, 997}, {AQIMP0812, 335}, {AQIMP0742, 1051},
                        {AQIMP0721, 855}, {AQIMP0210, 798}, {AQIMP0322, 370}});
        Accumula(rn, RNIMP4187, r.A(885));
        Metti(aq, AQIMP0483, r.A(392) - r.A(586) - r.A(377));
        Assegna(aq, r, {{AQIMP1022, 586}, {AQIMP1029, 377}, {AQIMP1036, 392}});
        // Both shares take the quadro's percentage at 94 (byte 86 of RG is a flag).
        Metti(aq, AQIMP0525, ArrPerc(r.A(427), r.p() + kPercentualeRG));
        Metti(aq, AQIMP0532, ArrPerc(r.A(997), r.p() + kPercentualeRG));
        for (int off : {215, 307, 983, 990, 1011, 1018})
            if (!r.A(off).Zero()) aq[AQFLAG1233] = Barrato;
        for (int off : {215, 307, 983, 1011})
            if (r.A(off).Positivo()) aq[altri::RedditiPresenti] = Barrato;
    }
    // Form archive 15
    h = ArchivioForm(15);
    Scorri(h, rn, '1', 0, [&](Rec& x) {
        if (x[270] == 'X') aq[AQFLAG1233] = Barrato;
        Accumula(rn, RNIMP4187, x.A(213));
        Accumula(aq, AQIMP0462, x.A(257));
        Accumula(aq, AQIMP0266, x.A(424));
    });
    Scorri(h, rn, '3', 0, [&](Rec& x) { Accumula(aq, AQIMP0462, x.A(257)); });
    if (Leggi(h, r, rn, '2', 9999)) {
        Assegna(aq, r, {{AQIMP0070, 151}, {AQIMP0126, 158}, {AQIMP0084, 171}, {AQIMP0161, 185},
                        {AQIMP0189, 192}, {AQIMP0749, 518}, {AQIMP0231, 286}, {AQIMP0238, 308},
                        {AQIMP0840, 329}, {AQIMP0847, 336}, {AQIMP0490, 64}, {AQIMP0539, 93}, {AQIMP0805, 29},
                        {AQIMP0854, 206}, {AQIMP0553, 29}, {AQIMP1043, 71}, {AQIMP1057, 293}});
        if (modo) {
            if (r.A(29).Positivo()) Accumula(rn, RNIMP0358, r.A(29));
            if (r.A(206).Positivo()) Accumula(rn, RNIMP0358, r.A(206));
            else Accumula(rn, RNIMP0055, Imp() - r.A(206));
            if (r.A(213).Positivo()) Accumula(rn, RNIMP0358, r.A(213));
            if (r.A(237).Positivo()) Accumula(rn, RNIMP0428, r.A(237));
            if (r.A(100).Positivo()) Metti(rn, RNIMP0484, r.A(100));
            for (int off : {286, 308, 329, 336, 357})
                if (!r.A(off).Zero()) rn[RiportoSecondoPassaggio] = Barrato;
            if (rn[FlagCalcolo] == Automatico) Metti(rn, RNIMP0701, r.A(357));
        }
        Metti(aq, AQIMP0357, r.A(121));
    }
}

// ---- credits, LM, the other quadri, expenses, RS, F24, VE -------------------------------------

int fnClassePercentualeLavori(const char* riga) {
    int anno = ldint(riga + 153), c = ldint(riga + 157);
    bool f = riga[2047] != ' ' && riga[2047] != '\0';
    if (anno >= 2013 && anno <= 2016) return c == 4 ? 2 : c == 0 ? 1 : -1;
    if (anno == 2017) return c == 0 ? 1 : -1;
    if (anno == 2018 || anno == 2019) {
        if (c == 0 || c == 5) return 1;
        if (c == 6) return 3;
        if (c == 7) return 5;
        if (c == 8 || c == 10) return 4;
        if (c == 9 || c == 11) return 6;
        if (c == 12 || c == 13) return 7;
        return -1;
    }
    if (anno == 2020 || anno == 2021) {
        if (anno == 2021 && c == 20) return f ? 9 : 1;
        if (c == 0 || c == 19 || (c == 5 && !f)) return 1;
        if (c >= 5 && c <= 11 && f) return 9;
        if (c == 6) return 3;
        if (c == 8 || c == 10) return 4;
        if (c == 7) return 5;
        if (c == 9 || c == 11) return 6;
        if (c == 12 || c == 13) return 7;
        if (c == 15) return 8;
        if (c >= 16 && c <= 18) return 9;
        return -1;
    }
    if (anno == 2022) {
        if (c == 0 || c == 19 || ((c == 5 || c == 20) && !f)) return 1;
        if (((c >= 5 && c <= 11) || c == 20) && f) return 9;
        if (c == 6) return 3;
        if (c == 8 || c == 10 || c == 21 || c == 22) return 4;
        if (c == 7) return 5;
        if (c == 9 || c == 11) return 6;
        if (c == 12 || c == 13) return 7;
        if (c == 15) return 0;
        if (c >= 16 && c <= 18) return 9;
        return -1;
    }
    return -1;
}

int fnClassePercentualeRisparmio(const char* riga) {
    int anno = ldint(riga + 24), c = ldint(riga + 22);
    bool f = riga[2046] != ' ' && riga[2046] != '\0';
    if (anno <= 0) return -1;
    if ((anno < 2015 && c == 5) || ((anno < 2016 || anno > 2020) && c == 7)) return -1;
    if (anno == 2013 && riga[261] == '1') return 1;
    if ((anno == 2013 && riga[261] == '2') || (anno >= 2014 && anno <= 2016 && c <= 7)) return 3;
    if (c == 8) return anno <= 2016 ? -1 : 4;
    if (c == 9) return anno <= 2016 ? -1 : 5;
    if (c == 10) return anno < 2018 ? -1 : 6;
    if (c == 11) return anno < 2018 ? -1 : 7;
    if (c == 12 || c == 13) return anno < 2018 ? -1 : (anno >= 2020 && f) ? 9 : 0;
    if (c == 14) return anno < 2018 ? -1 : (anno >= 2020 && f) ? 9 : 3;
    if (c == 15) return anno < 2020 ? -1 : anno < 2022 ? 8 : 2;
    if (c == 16) return anno < 2020 ? -1 : f ? 9 : 3;
    if (c >= 30 && c <= 33) return anno < 2020 ? -1 : 9;
    if (anno == 2013) return -1;
    if (f) return 9;
    return (anno >= 2018 && (c == 5 || c == 6)) ? 0 : 3;
}

// Rows of the RP archive of one kind (byte 21), from number 0.
void RigheRP(int h, const char* rn, char tipo, const std::function<void(Rec&)>& f) {
    if (h < 0) return;
    Rec r;
    std::memset(r.p(), ' ', kAreaLettura);
    std::memcpy(r.p(), rn, 17);
    stint(0, r.p() + 17);
    stint(0, r.p() + 19);
    r.p()[21] = tipo;
    if (Rg(h, r.p()) != 0) return;
    while (std::memcmp(r.p(), rn, 17) == 0 && r[21] == tipo) {
        f(r);
        if (isamrn(h, r.p(), 0) != 0) break;
    }
}

void PassoRP(char* rn) {
    bool sim = InSimulazione();
    int h = ArchivioForm(9);
    if (h < 0) return;
    Rec r;
    std::memset(r.p(), ' ', kAreaLettura);
    std::memcpy(r.p(), rn, 17);
    stint(1, r.p() + 17);
    stint(0, r.p() + 19);
    r.p()[21] = 'M';
    if (Rk(h, r.p()) != 0) return;
    char* rp = RP();
    std::memcpy(rp, r.p(), LunghezzaRecord);
    Reddito_CampioneItalia_W32(rp, rn + 1, "740_RN", RPC(), -1);
    auto spetta = [&](char c) { return c == '3' || c == '4' || (c == '2' && !sim); };
    if (rp[oneri::RPFLAG0057] == 'S') {
        RigheRP(h, rn, 'Q', [&](Rec& x) {
            if (spetta(x[58])) Accumula(rn, RNIMP4278, x.A(80));
        });
    } else if (spetta(rp[oneri::RPFLAG0058])) {
        Metti(rn, RNIMP4278, I(rp, oneri::RPIMP0059));
    }
    if (spetta(rp[oneri::RPFLAG0074])) Metti(rn, RNIMP4285, I(rp, oneri::RPIMP0075));
    Metti(rn, RNIMP4250, I(rp, oneri::RPIMP1243));
    Metti(rn, RNIMP4257, I(rp, oneri::RPIMP0116) + I(rp, oneri::RPIMP0092));
    Metti(rn, RNIMP4264, I(rp, oneri::RPIMP0617) + I(rp, oneri::RPIMP0084) + (sim ? Imp() : I(rp, oneri::RPIMP0669)));

    static const int percLavori[10] = {36, 50, 65, 70, 75, 80, 85, 36, 90, 110};
    static const int percRisparmio[10] = {50, 55, 60, 65, 70, 75, 80, 85, 90, 110};
    auto arrotonda = [&] { Metti(rn, RNIMP4271, I(rn, RNIMP4271).Arrotonda(1)); };
    RigheRP(h, rn, 'N', [&](Rec& x) {
        if (ldint(x.p() + 153) > 2021) return;
        int k = fnClassePercentualeLavori(x.p());
        Accumula(rn, RNIMP4271, k < 0 ? x.A(62) : x.A(62).Perc(Imp::Da(percLavori[k])));
    });
    arrotonda();
    RigheRP(h, rn, '%', [&](Rec& x) {
        if (ldint(x.p() + 153) > 2021) return;
        char c = x[161];
        if (c == '1' || c == '2') Accumula(rn, RNIMP4271, x.A(62).Perc(Imp::Da(50)));
        else if (c == '3' || c == '4' || c == '5') Accumula(rn, RNIMP4271, x.A(62).Perc(Imp::Da(110)));
        else Accumula(rn, RNIMP4271, x.A(62));
    });
    arrotonda();
    RigheRP(h, rn, 'w', [&](Rec& x) {
        if (ldint(x.p() + 67) > 1) Accumula(rn, RNIMP4271, x.A(53).Perc(Imp::Da(50)).Arrotonda(1));
    });
    arrotonda();
    Accumula(rn, RNIMP4271, I(rp, oneri::RPIMP1061).Perc(Imp::Da(50)).Arrotonda(1));
    Accumula(rn, RNIMP4271, I(rp, oneri::RPIMP1700).Perc(Imp::Da(50)).Arrotonda(1));
    arrotonda();
    RigheRP(h, rn, 'k', [&](Rec& x) {
        if (ldint(x.p() + 24) > 2021) return;
        int k = fnClassePercentualeRisparmio(x.p());
        Accumula(rn, RNIMP4271, k < 0 ? x.A(41) : x.A(41).Perc(Imp::Da(percRisparmio[k])));
    });
    arrotonda();
}

void PassiAltri(char* rn, bool modo) {
    char* aq = AQ();
    bool sim = InSimulazione();
    Rec r;
    // Quadro CR
    int h = ArchivioForm(1);
    if (h >= 0) {
        auto chiaveCR = [&](char sez, int n1, int n2) {
            std::memset(r.p(), ' ', kAreaLettura);
            r.p()[0] = 'B';
            std::memcpy(r.p() + 1, rn + 1, 16);
            r.p()[17] = sez;
            stint(n1, r.p() + 18);
            stint(n2, r.p() + 20);
        };
        auto scorri = [&](char sez, const std::function<void(Rec&)>& f) {
            chiaveCR(sez, 0, 1);
            if (Rg(h, r.p()) != 0) return;
            while (r[0] == 'B' && std::memcmp(r.p() + 1, rn + 1, 16) == 0 && r[17] == sez) {
                f(r);
                if (isamrn(h, r.p(), 0) != 0) break;
            }
        };
        chiaveCR('2', 1, 1);
        if (Rk(h, r.p()) == 0) std::memcpy(CR(), r.p(), LunghezzaRecord);
        scorri('3', [&](Rec& x) {
            if (x[27] == '2') Accumula(aq, AQIMP0399, x.A(53));
            else if (x[27] == '1') Accumula(aq, AQIMP0392, x.A(53) + x.A(62));
        });
        Imp s58, s37, s44;
        scorri('4', [&](Rec& x) { s58 = s58 + x.A(58); s37 = s37 + x.A(37); s44 = s44 + x.A(44); });
        Metti(aq, AQIMP0133, s58 + s37 - s44);
        Imp s6;
        scorri('6', [&](Rec& x) { s6 = s6 + x.A(30) + x.A(65) - x.A(51); });
        Metti(aq, AQIMP0770, s6);
        scorri('8', [&](Rec& x) {
            Imp v = (x.A(37) - x.A(30)).NonNegativo();
            switch (ldint(x.p() + 27)) {
                case 1: Accumula(aq, AQIMP0889, v); Accumula(aq, AQIMP0924, x.A(44)); break;
                case 2: Accumula(aq, AQIMP0896, v); Accumula(aq, AQIMP0931, x.A(44)); break;
                case 3:
                    Accumula(aq, AQIMP0910, v);
                    Accumula(aq, AQIMP0945, x.A(58) + x.A(72));
                    Accumula(aq, AQIMP0245, x.A(44));
                    break;
                case 4: Accumula(aq, AQIMP0917, v); Accumula(aq, AQIMP0952, x.A(44)); break;
                case 5: Accumula(aq, AQIMP0959, x.A(37) + x.A(58) + x.A(44)); break;
                case 7: case 8: Accumula(aq, AQIMP0903, v); break;
                case 9: Metti(aq, AQIMP1120, (x.A(58) + x.A(44) - x.A(30)).NonNegativo()); break;
                case 10: Metti(aq, AQIMP1127, (x.A(37) + x.A(58) + x.A(44) - x.A(30)).NonNegativo()); break;
                case 11: Accumula(aq, AQIMP0938, v); Accumula(aq, AQIMP0987, x.A(44)); break;
                case 12: Accumula(aq, AQIMP1050, v); break;
                case 13: Accumula(aq, AQIMP1148, v); break;
                case 14:
                    Accumula(aq, AQIMP1162, x.A(37));
                    Accumula(aq, AQIMP1197, x.A(44));
                    Accumula(aq, AQIMP1190, x.A(30));
                    break;
                case 15:
                    Accumula(aq, AQIMP1176, x.A(37));
                    Accumula(aq, AQIMP1211, x.A(44));
                    Accumula(aq, AQIMP1204, x.A(30));
                    break;
                case 21: Accumula(aq, AQIMP0252, x.A(58)); Accumula(aq, AQIMP0966, x.A(44)); break;
                default: break;
            }
        });
    }
    // Quadro LM
    h = fnApriArchivio("/usr/diz4/qcm");
    if (h >= 0) {
        if (Leggi(h, r, rn, '1', 1)) {
            if (modo) Metti(rn, RNIMP0974, I(rn, RNIMP0974) - r.A(474));
            Assegna(aq, r, {{AQIMP0364, 118}, {AQIMP0371, 125}, {AQIMP0378, 132}, {AQIMP0315, 139},
                            {AQIMP0385, 111}, {AQIMP0714, 981}, {AQIMP0406, 432}, {AQIMP0413, 425},
                            {AQIMP0280, 995}, {AQIMP0287, 523}, {AQIMP0294, 530}, {AQIMP0301, 1037},
                            {AQIMP0308, 1044}, {AQIMP0973, 537}, {AQIMP1099, 602}, {AQIMP1106, 623},
                            {AQIMP1134, 609}, {AQIMP1141, 616}, {AQIMP1015, 638}, {AQIMP1155, 645},
                            {AQIMP1169, 652}, {AQIMP1183, 659}, {AQIMP1218, 688}, {AQIMP0602, 298},
                            {AQIMP0609, 988}, {AQIMP1078, 710}, {AQIMP0616, 623}});
            Metti(rn, RNIMP4159, I(rn, RNIMP4159) - I(aq, AQIMP1078) - I(aq, AQIMP0616));
            Metti(aq, AQIMP0133, I(aq, AQIMP0133) - r.A(298));
            Metti(aq, AQIMP0770, I(aq, AQIMP0770) - r.A(988));
        }
        Scorri(h, rn, '2', 1, [&](Rec& x) { Accumula(aq, AQIMP0259, x.A(216)); });
        isamcl(h);
    }
    // Form archive 18
    h = ArchivioForm(18);
    if (!sim && Leggi(h, r, rn, '1', 1)) {
        if (modo) {
            Accumula(rn, RNIMP0365, r.A(376));
            Metti(rn, RNIMP0764, r.A(827));
            Scorri(h, rn, '5', 1, [&](Rec& x) { Accumula(rn, RNIMP0365, x.A(82)); });
        }
        if (!Nullo(rn, RNIMP0365)) aq[altri::RedditiPresenti] = Barrato;
    }
    // Form archive 3 by its secondary key 4
    h = ArchivioForm(3);
    if (h >= 0 && isamkey(h, 4) == 0) {
        std::memset(r.p(), ' ', kAreaLettura);
        r.p()[0] = 'A';
        r.p()[17] = '1';
        stint(0, r.p() + 18);
        bool letto = isamrg(h, r.p(), 0) == 0;
        for (; letto && r[0] == 'A' && r[17] == '1'; letto = isamrn(h, r.p(), 0) == 0)
            if (std::memcmp(r.p() + 23, rn + 1, 16) == 0 && r[347] == 'X') Accumula(rn, RNIMP4208, r.A(312).Arrotonda(1));
        isamkey(h, 0);
    }
    // Form archive 8
    Azzera(rn, RNIMP0680);
    h = ArchivioForm(8);
    auto leggiSez = [&](char sez) {
        if (h < 0) return false;
        Chiave(r, rn, sez, 0);
        return Rk(h, r.p()) == 0;
    };
    if (leggiSez('1')) {
        if (modo) {
            Assegna(rn, r, {{RNIMP0330, 195}, {RNIMP0582, 202}, {RNIMP0463, 244}, {RNIMP0498, 251},
                            {RNIMP0694, 258}});
            Accumula(rn, RNIMP0428, r.A(258));
        }
        Metti(rn, RNIMP0680, r.A(286));
        for (int off : {125, 139, 153, 216, 209, 223})
            if (r.A(off).Positivo()) aq[AQFLAG1233] = Barrato;
        if (!r.A(181).Zero() || !r.A(230).Zero()) aq[altri::RedditiPresenti] = Barrato;
    }
    if (leggiSez('2')) {
        if (modo) {
            Metti(rn, RNIMP0337, r.A(139));
            if (r.A(153).Positivo()) Metti(rn, RNIMP0491, r.A(153));
            Accumula(rn, RNIMP0463, r.A(392));
            Metti(aq, AQIMP0224, r.A(411));
        }
        Metti(aq, AQIMP0455, r.A(132));
        if (!r.A(392).Zero()) aq[altri::RedditiPresenti] = Barrato;
    }
    if (leggiSez('3') && modo) {
        Metti(rn, RNIMP0379, r.A(245));
        if (r.A(252).Positivo()) Metti(rn, RNIMP0505, r.A(252));
    }
    // Quadro I1
    h = fnApriArchivio("/usr/diz4/qi1");
    if (h >= 0) {
        auto scorriTipo = [&](char tipo, const std::function<bool(Rec&)>& f) {
            std::memset(r.p(), ' ', kAreaLettura);
            r.p()[0] = tipo;
            std::memcpy(r.p() + 1, rn + 1, 16);
            std::memset(r.p() + 17, 0, 3);
            bool letto = Rg(h, r.p()) == 0;
            for (; letto && r[0] == tipo && std::memcmp(r.p() + 1, rn + 1, 16) == 0;
                 letto = isamrn(h, r.p(), 0) == 0)
                if (!f(r)) break;
        };
        scorriTipo('B', [&](Rec& x) {
            if (modo) {
                Accumula(rn, RNIMP0316, x.A(68));
                if (x.A(90).Positivo()) Accumula(rn, RNIMP0442, x.A(90));
            }
            Accumula(aq, AQIMP0077, x.A(75));
            Accumula(aq, AQIMP0091, x.A(82));
            Accumula(aq, AQIMP0098, x.A(105));
            Accumula(aq, AQIMP0196, x.A(112));
            Accumula(aq, AQIMP0147, x.A(98));
            Accumula(aq, AQIMP0756, x.A(129));
            return true;
        });
        if (aq[AQFLAG1233] == Barrato)
            for (char tipo : {'D', 'E', 'F', 'G', 'H', 'I'}) {
                if (aq[AQFLAG1250] != NonBarrato) break;
                scorriTipo(tipo, [&](Rec& x) {
                    if (x[250] != '5') return true;
                    aq[AQFLAG1250] = Barrato;
                    return false;
                });
            }
        isamcl(h);
    }
    // Quadro A1 (quadro RD): its record is the first module of section "1", the one its form
    // writes and every other reader (the losses prospect, the State-aid gathering, the IVS
    // incomes, the ISA checks) reads; it holds the income and withholdings at 722 and 757, the
    // ISA exclusion mark at 854 and the amounts at 715, 743, 863 and 954 alike.
    h = fnApriArchivio("/usr/diz4/qa1");
    if (h >= 0) {
        if (Leggi(h, r, rn, '1', 1)) {
            if (modo && r[854] != 'B') {
                if (r.A(722).Positivo()) Metti(rn, RNIMP0288, r.A(722));
                if (r.A(757).Positivo()) Metti(rn, RNIMP0414, r.A(757));
            }
            if (!r.A(863).Zero()) aq[altri::RedditiPresenti] = Barrato;
            if (r[854] != 'B' && !r.A(722).Zero()) aq[AQFLAG1233] = Barrato;
            Metti(aq, AQIMP0497, r.A(715) - r.A(743) - r.A(954));
        }
        isamcl(h);
    }
    // Form archive 17
    h = ArchivioForm(17);
    if (!sim && h >= 0) {
        if (modo) Scorri(h, rn, '7', 1, [&](Rec& x) { Accumula(rn, RNIMP0512, x.A(1491)); });
        if (Leggi(h, r, rn, '2', 1)) {
            if (modo) {
                Metti(rn, RNIMP0386, r.A(46));
                if (r.A(60).Positivo()) Accumula(rn, RNIMP0512, r.A(60));
                if (!r.A(405).Zero()) rn[RiportoSecondoPassaggio] = Barrato;
            }
            Metti(rn, RNIMP4180, (r.A(405) - r.A(377)).NonNegativo());
        }
    }
    // Quadro LC: its record by type and tax code, which is row 0 of the quadro's rows (the
    // row number at 19; the bytes before it are not part of the key)
    h = fnApriArchivio("/usr/diz4/qlc");
    if (h >= 0) {
        Chiave(r, rn, ' ', 0);
        r.p()[18] = ' ';
        stint(0, r.p() + 19);
        if (Rk(h, r.p()) == 0 && modo) Metti(rn, RNIMP0526, (r.A(57) - r.A(50)).NonNegativo());
        isamcl(h);
    }
    // Quadro RP
    if (!QuadroAttivo("740_RP")) PassoRP(rn);
    // Family members
    h = ArchivioForm(7);
    if (h >= 0)
        for (int k = 0; k < 2; ++k) {
            std::memset(r.p(), ' ', kAreaLettura);
            r.p()[0] = k == 0 ? 'F' : 'G';
            std::memcpy(r.p() + 1, rn + 1, 16);
            if (Rk(h, r.p()) == 0) std::memcpy(FA() + k * LunghezzaRecord, r.p(), LunghezzaRecord);
        }
    // Quadro S1
    h = fnApriArchivio("/usr/diz4/qs1");
    if (h >= 0) {
        std::memset(r.p(), ' ', kAreaLettura);
        std::memcpy(r.p(), rn, 17);
        stint(1, r.p() + 17);
        stint(1, r.p() + 19);
        stint(0, r.p() + 21);
        if (Rk(h, r.p()) == 0) {
            Assegna(aq, r, {{AQIMP0469, 121}, {AQIMP0420, 93}, {AQIMP0427, 100}, {AQIMP0434, 107},
                            {AQIMP0630, 163}});
            Metti(rn, RNIMP1464, r.A(163));
        }
        isamcl(h);
    }
    // Quadro RS
    h = ArchivioForm(16);
    if (h >= 0) {
        if (modo) Scorri(h, rn, 'E', 0, [&](Rec& x) { Accumula(rn, RNIMP0974, x.A(40)); });
        Scorri(h, rn, 'C', 1, [&](Rec& x) { Accumula(aq, AQIMP0028, x.A(141) + x.A(148)); });
        auto leggiT = [&](char sez) {
            Chiave(r, rn, sez, 1);
            r.p()[0] = 'T';
            return Rk(h, r.p()) == 0;
        };
        if (leggiT('H'))
            Assegna(aq, r, {{AQIMP0651, 23}, {AQIMP0658, 30}, {AQIMP0679, 37}, {AQIMP0665, 44},
                            {AQIMP0686, 51}, {AQIMP0637, 58}, {AQIMP0644, 93}, {AQIMP0623, 100},
                            {AQIMP0693, 107}, {AQIMP0672, 114}, {AQIMP0700, 107}, {AQIMP0707, 114}});
        if (modo) Scorri(h, rn, 'D', 1, [&](Rec& x) { Accumula(rn, RNIMP0974, x.A(40)); });
        if (!sim && modo)
            Scorri(h, rn, 'F', 1, [&](Rec& x) {
                if (x[42] == '1') Accumula(rn, RNIMP1782, x.A(47));
            });
        const char* rs = S().b.pRecordRSAlternativo;
        if (!rs && Leggi(h, r, rn, 'A', 1)) rs = r.p();
        if (rs) {
            Imp t;
            for (int off : {220, 227, 234, 241, 248, 255}) t = t + I(rs, off);
            Accumula(aq, AQIMP0511, t + I(rs, 297) - I(rs, 290));
        }
        if (leggiT('M')) Metti(aq, AQIMP1113, r.A(36));
        if (Leggi(h, r, rn, 'P', 1)) {
            Metti(aq, AQIMP1064, r.A(1147));
            Metti(aq, AQIMP1071, r.A(933));
        }
    }
    // F24 payments
    {
        int anno = S().nAnnoRN;
        for (auto [codice, off] : {std::pair{"1798", RNIMP4194}, {"1799", RNIMP4194}, {"1793", RNIMP4201},
                                   {"1794", RNIMP4201}})
            WfnRedLeggiVersatoInF24(rn + 1, rn + off, codice, anno, 1, anno + 1, 1, anno, 2, 0, 0);
    }
    // Quadro VE
    h = sim ? fnApriArchivioRed("/usr/diz4/qve") : ArchivioForm(6);
    if (h >= 0) {
        static const char fuori[] = {'L', 'l', 'M', 'N', 'O', 'P', 'Q', 'R', 'S'};
        static const char dentro[] = {'A', 'a', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
        for (int k = 0; k < 9; ++k) {
            std::memset(r.p(), ' ', kAreaLettura);
            r.p()[0] = sim ? dentro[k] : fuori[k];
            std::memcpy(r.p() + 1, rn + 1, 16);
            if (Rk(h, r.p()) != 0) continue;
            if (k == 1) {
                Accumula(aq, AQIMP0203, r.A(1013));
                Accumula(aq, AQIMP0595, r.A(1083) + r.A(1090));
            } else if (k == 8) {
                Accumula(aq, AQIMP0203, r.A(19));
                Accumula(aq, AQIMP0595, r.A(190));
            } else {
                Accumula(aq, AQIMP0203, r.A(432));
                Accumula(aq, AQIMP0595, r.A(502) + r.A(509));
            }
        }
        if (sim) isamcl(h);
    }
}

}  // namespace

int fnApriArchivio(const char* nome) { return ApriConMessaggio(nome, isamoo); }

int fnInizializzaRecordRN(char* buffer, int record) {
    int off[pds::MassimoCampiLayout], len[pds::MassimoCampiLayout], tipo[pds::MassimoCampiLayout];
    int n = AdeguaLoadrecord(record, off, len, tipo, nullptr, nullptr, lpPds);
    if (n < 0) {
        errdisp(0, "Errore in loadrecord; inizializzazione buffer fallita.");
        return n;
    }
    for (int i = 0; i < n; ++i) cfinit(buffer, off[i], len[i], tipo[i]);
    return n;
}

void sbCaricaDatiQuadriRN(char* rn) {
    Stato& s = S();
    char* aq = AQ();
    // Clear the state
    std::memset(aq, ' ', sizeof s.RecAltriQuadri);
    fnInizializzaRecordRN(aq, 1);
    std::memset(s.b.RecCreditiRN, ' ', AreaStato);
    fnInizializzaRecordRN(s.b.RecCreditiRN, 6);
    std::memset(s.b.RecFamiliari, ' ', AreaStato);
    fnInizializzaRecordRN(s.b.RecFamiliari, 5);
    // The month counts that live in the 'G' record: zero, not blanks, when it is not stored.
    for (int i = 0; i < 25; ++i) {
        cfinit(s.b.RecFamiliari, 2069 + 2 * i, 2, 1);
        cfinit(s.b.RecFamiliari, 2129 + 2 * i, 2, 1);
    }
    if (!QuadroAttivo("740_RP")) {
        std::memset(s.b.RecOneri, ' ', AreaStato);
        fnInizializzaRecordRN(s.b.RecOneri, 4);
    }
    std::memset(s.b.RecOneriCampione, ' ', AreaStato);
    fnInizializzaRecordRN(s.b.RecOneriCampione, 4);
    if (QuadroAttivo("740_RN")) {
        s.b.pRecordRSAlternativo = nullptr;
        s.b.interi[0] = s.b.interi[1] = s.b.interi[2] = 0;
    }
    // Clear the RN fields refilled below
    bool modo = InModo(rn);
    if (modo) {
        for (int off : {RNIMP4145, RNIMP4096, RNIMP4103, RNIMP4110, RNIMP4117, RNIMP4124, RNIMP4131,
                        RNIMP4138, RNIMP2440, RNIMP2706, RNIMP2713, RNIMP4152, RNIMP0274, RNIMP0281,
                        RNIMP0407, RNIMP0295, RNIMP0302, RNIMP0309, RNIMP0435, RNIMP0323, RNIMP0034,
                        RNIMP0449, RNIMP0344, RNIMP0351, RNIMP0358, RNIMP0055, RNIMP0484, RNIMP0974,
                        RNIMP0379, RNIMP0505, RNIMP0330, RNIMP0582, RNIMP0337, RNIMP0491, RNIMP0463,
                        RNIMP0498, RNIMP0316, RNIMP0442, RNIMP0414, RNIMP0288, RNIMP0174, RNIMP0526,
                        RNIMP1945, DeduzioneImponibile, RNIMP0421, RNIMP0428, RNIMP1152, RNIMP0694})
            Azzera(rn, off);
        if (!InSimulazione())
            for (int off : {RNIMP0764, RNIMP0365, RNIMP0386, RNIMP0512, RNIMP1782, RNIMP0470,
                            RNIMP0477}) Azzera(rn, off);
        rn[RiportoSecondoPassaggio] = NonBarrato;
    }
    if (rn[FlagCalcolo] == Automatico) Azzera(rn, RNIMP0701);
    // The yearly tables
    std::memset(s.b.RecTabellaIrpef, 0, AreaStato);
    s.b.RecTabellaIrpef[0] = 'F';
    stint(s.nAnnoRN, s.b.RecTabellaIrpef + 1);
    int h = ArchivioForm(5);
    if (h < 0 || isamrk(h, s.b.RecTabellaIrpef, 0) != 0)
        errdisp(99, "Attenzione! La tabella IRPEF per l'anno corrente non è presente, si riscontreranno errori nei calcoli.");
    std::memset(s.b.RecTabellaAcconti, 0, AreaStato);
    stint(3, s.b.RecTabellaAcconti);
    h = ArchivioForm(2);
    if (h < 0 || isamrk(h, s.b.RecTabellaAcconti, 0) != 0)
        errdisp(99, "Attenzione! La tabella percentuali acconto non è presente, si riscontreranno errori nei calcoli.");

    PassiRedditi(rn, modo);
    PassiAltri(rn, modo);
}

}  // namespace rn
