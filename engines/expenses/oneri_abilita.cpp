// The field-enable hook of quadro RP: whether a field of the main record, of a prospect record or
// of a row may be entered. Most rules close an amount while the 'S'/'N' flag of its row says 'S';
// others follow years, codes and amounts of the same record. Only code 11005 changes the record.
#include <cstring>

#include "base/release.h"
#include "engines/expenses/oneri.h"
#include "engines/expenses/oneri_calcolo.h"
#include "kel32/kel32.h"
#include "services/servizisuite.h"

namespace ONERI_NS {

namespace {

using calcolo::Modello730;
using calcolo::Modello740;
using calcolo::Pieno;
using calcolo::Tra;

constexpr int Aperto = 0;
constexpr int Chiuso = -1;

int ChiusoSe(bool condizione) { return condizione ? Chiuso : Aperto; }
// "S at n": closed when the byte at n is 'S'.
int SAt(const char* r, int n) { return ChiusoSe(r[n] == 'S'); }

// Codes whose whole rule is "S at n".
struct RegolaFlag {
    int caso;
    int flag;
};
const RegolaFlag kRegoleFlag[] = {
    {20, 762},    {30, 772},    {40, 780},    {50, 753},    {90, 803},    {110, 811},   {130, 827},
    {10020, 719}, {10030, 727}, {10040, 735}, {10050, 743}, {11015, 33},  {11035, 165}, {11050, 123},
    {11055, 107}, {11080, 314}, {11085, 252}, {11095, 157}, {11100, 260}, {11105, 322}, {11110, 513},
    {11120, 425}, {11125, 57},  {11400, 57},  {11410, 57},  {11130, 306}, {11135, 25},  {11140, 49},
    {11160, 229}, {11170, 448}, {11207, 139}, {11255, 440}, {11450, 147}, {11460, 197}, {11470, 205},
    {11480, 213}, {11490, 221}, {11505, 290}, {11590, 73},  {11620, 73},  {11630, 244}, {11640, 173},
    {11650, 298},
};

// Code 140: energy-saving rows, by the code at 22 and the year at 24.
int RegolaAnnoCodice(const char* r, int campo) {
    const int codice = ldint(r + 22);
    const int anno = ldint(r + 24);
    switch (campo) {
        case 22: return Aperto;
        case 24: return ChiusoSe(codice == 0);
        case 118: {
            const int codici[] = {2, 4, 12, 13};
            return ChiusoSe(!(anno >= 2018 && Tra(codice, codici)));
        }
        case 120: return ChiusoSe(!(anno == 2008 && ldint(r + 122) != 0));
        case 122: return ChiusoSe(!(anno == 2008 && (r[26] == '2' || r[26] == '3')));
        case 261: return ChiusoSe(anno != 2013);
        case 2046: {
            const int codici[] = {2, 3, 4, 5, 6, 7, 12, 13, 14, 16};
            return ChiusoSe(!(anno >= 2020 && Tra(codice, codici)));
        }
        case 2047:
            return ChiusoSe(!(anno >= 2020 && ((codice >= 30 && codice <= 33) || r[2046] != ' ')));
        default: return ChiusoSe(anno == 0);
    }
}

// Code 11390: building-works rows, by the year at 153 and the integer at 157.
bool Apre2047Edilizia(int anno, int n) {
    return anno >= 2020 && ((anno != 2020 && n == 20) || (n >= 5 && n <= 11));
}
int RegolaAnnoEdilizia(const char* r, int campo) {
    const int anno = ldint(r + 153);
    const int n = ldint(r + 157);
    const int annoCorrente = rilascio::AnnoImposta + fnSimulazioneAttiva();
    switch (campo) {
        case 22: case 23: case 24: return Chiuso;
        case 157: return ChiusoSe(!(anno >= 2013 + (g_bSimulazione == 1 ? 1 : 0) && anno <= annoCorrente));
        case 174: return ChiusoSe(anno == annoCorrente);
        case 312: return ChiusoSe(anno < 2011);
        case 2047: return ChiusoSe(!Apre2047Edilizia(anno, n));
        case 2046:
            if (anno == 2021 && n == 20) return Chiuso;
            return ChiusoSe(!(Apre2047Edilizia(anno, n) && r[2047] != ' '));
        default: return Aperto;
    }
}

// Codes 11045 and 11610: the amounts at 22, 36, 50 and 101 of a guide-dog row exclude one another.
int RegolaAlternative(const char* r, int campo) {
    switch (campo) {
        case 22: return ChiusoSe(Pieno(r, 36) || Pieno(r, 50) || Pieno(r, 101));
        case 36: return ChiusoSe(Pieno(r, 22) || Pieno(r, 50) || Pieno(r, 101));
        case 50: return ChiusoSe(Pieno(r, 22) || Pieno(r, 36) || Pieno(r, 101));
        case 71: case 100: case 101: return ChiusoSe(Pieno(r, 22) || Pieno(r, 36) || Pieno(r, 50));
        default: return Aperto;
    }
}

int Regola11610(const char* r, int campo) {
    if (campo == 101 && r[71] == 'X') return Chiuso;
    if (campo == 100 && !Pieno(r, 101)) return Chiuso;
    return RegolaAlternative(r, campo);
}

// Code 195: the start-up rows (letter '<') and the participated companies (letter 'n').
int Regola195(char* r, int campo) {
    if (r[OffLettera] == '<') {
        switch (campo) {
            case 46: return ChiusoSe(fnTipologiaRP80(r, 0) == -1);
            case 72: return ChiusoSe(fnTipologiaRP80(r, 0) == 2);
            case 39: return ChiusoSe(r[69] != 'X');
            case 22: {
                const int t = ldint(r + 72);
                return ChiusoSe(t != 1 && t != 2);
            }
            default: return Aperto;
        }
    }
    if (r[OffLettera] == 'n') return ChiusoSe(r[69] != 'X');
    return Aperto;
}

int Regola280(const char* r, int campo) {
    switch (campo) {
        case 25: case 39: case 175: return ChiusoSe(ldint(r + 157) == 0);
        case 157: return ChiusoSe(Modello730());
        case 161: return Aperto;
        default: return ChiusoSe(r[161] == ' ');
    }
}

int Regola10000(const char* r, int campo) {
    switch (campo) {
        case 117: return ChiusoSe(r[22] == 'X');
        case 195: return ChiusoSe(r[194] == 'N');
        case 275: case 276: case 283: return ChiusoSe(r[274] != 'X');
        case 290: return ChiusoSe(r[275] != 'X');
        default: return Aperto;
    }
}

int Regola11010(const char* r, int campo) {
    switch (campo) {
        case 493: case 495: return SAt(r, 492);
        case 503: case 505: return SAt(r, 502);
        case 851: case 853: return SAt(r, 850);
        case 861: case 863: case 1438: return SAt(r, 860);
        default: return Aperto;
    }
}

// Codes 11065, 11066, 11180: a previous-year instalment year (flag, option, amount, option value).
int RegolaRataAnnoPrecedente(const char* r, int campo, int flag, int opzione, int importo, char valore) {
    if (r[flag] == 'S') return Chiuso;
    return ChiusoSe(campo == importo && r[opzione] != valore && r[OffCalcolo] != 'S');
}

int Regola11070(const char* r, int campo) {
    switch (campo) {
        case 677: return ChiusoSe(r[676] == 'X');
        case 572: return ChiusoSe(r[529] == 'X');
        case 625: return ChiusoSe(r[624] == 'X');
        default: return Aperto;
    }
}

}  // namespace

int fnAbilitaLimite(const char* record, int campo) {
    if (record[OffLettera] != 'M') return Aperto;
    const int i = fnIndiceLimitePerImporto(campo);
    if (i < 0 || record[g_TabellaLimiti[i].Posizione] != 'S') return Aperto;
    if (campo == 92) return ChiusoSe(record[761] == 'S');
    if (campo == 347) return ChiusoSe(record[788] == 'S');
    return Chiuso;
}

int fnAbilitaDisabilitaCampoW32(char* record, int campo, int caso, int flag) {
    if (caso == 9999) return flag == 0 ? Chiuso : Aperto;
    if (!record) return Aperto;
    char* r = record;
    for (const auto& f : kRegoleFlag)
        if (f.caso == caso) return SAt(r, f.flag);
    switch (caso) {
        case 70: case 100: return campo == 22 || campo == 24 ? Aperto : ChiusoSe(r[24] == 'X');
        case 140: return RegolaAnnoCodice(r, campo);
        case 150: return Modello730() ? Chiuso : SAt(r, 969);
        case 160:
            if (campo == 39) return ChiusoSe(r[69] != 'X');
            if (campo == 67) return Chiuso;
            if (campo == 74) return ChiusoSe(r[OffLettera] == '*');
            return Aperto;
        case 170:
            if (campo == 789) return ChiusoSe(r[OffCalcolo] != 'S');
            if (campo == 978 || campo == 985) return Chiuso;
            return Aperto;
        case 180: case 220: case 1000: return Chiuso;
        case 195: return Regola195(r, campo);
        case 200: return ChiusoSe(!(Modello740() && r[OffCalcolo] == 'S'));
        case 210:
            if (!Modello740() || r[OffLettera] != '<') return Aperto;
            if (campo == 23) return ChiusoSe(TestCampo(r, 2031, 16, 0) != 0);
            if (campo == 2031) return ChiusoSe(TestCampo(r, 23, 16, 0) != 0);
            return Aperto;
        case 260: return campo == 920 && Modello740() ? ChiusoSe(r[OffCalcolo] != 'S') : Aperto;
        case 270: return campo == 53 ? ChiusoSe(ldint(r + 74) == 0) : Aperto;
        case 280: return Regola280(r, campo);
        case 290: case 11175: return ChiusoSe(r[175] == 'X');
        case 2000: return fnAbilitaLimite(r, campo);
        case 10000: return Regola10000(r, campo);
        case 10055: return ChiusoSe(r[69] != 'X');
        case 11000: return ChiusoSe(campo == 969 && Modello730());
        case 11005:
            if (r[campo] == ' ') r[campo] = 'N';
            return Aperto;
        case 11010: return Regola11010(r, campo);
        case 11020: return ldint(r + 2048) != 1 ? Chiuso : SAt(r, OffCalcolo);
        case 11026: return ChiusoSe(r[OffCalcolo] == 'N');
        case 11045: return RegolaAlternative(r, campo);
        case 11065: return RegolaRataAnnoPrecedente(r, campo, 82, 83, 84, '3');
        case 11066: return RegolaRataAnnoPrecedente(r, campo, 667, 668, 669, '2');
        case 11180: return RegolaRataAnnoPrecedente(r, campo, 615, 616, 617, '4');
        case 11070: return Regola11070(r, campo);
        case 11145:
            if (campo == 42) return SAt(r, 41);
            return Modello730() ? SAt(r, 49) : Aperto;
        case 11165: case 11795: return fnCampoPrevidenzaDisabilitato(r, campo);
        case 11205:
            return ChiusoSe((r[OffLettera] == 'Q' && r[58] != ' ' && r[58] != '1') ||
                            fnEsisteAltroRecordConFlag(r, 0) != 0);
        case 11390: return RegolaAnnoEdilizia(r, campo);
        case 11420: return campo == 59 && r[29] == 'X' ? Chiuso : SAt(r, 147);
        case 11610: return Regola11610(r, campo);
        case 11800: return campo == 38 ? ChiusoSe(ldint(r + 173) > 0) : Aperto;
        default: return Aperto;
    }
}

}  // namespace ONERI_NS
