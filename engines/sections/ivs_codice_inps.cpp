// IVS: the 17-character INPS position code, its check characters and its composition dialog.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engines/sections/man03_interno.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace man03 {
namespace {

// The dialog buffer of the code.
namespace dlg {
// Text fields are packed at fixed byte offsets with no room for a terminator: Codice1 takes 500 to
// 516 and Codice2 starts at 517. Making one longer means moving what follows it.
constexpr int Sede1 = 0;            // 4: office of code 1
constexpr int Sede2 = 4;            // 4: office of code 2
constexpr int CodiceFiscale = 12;   // 16
constexpr int CodiceTitolare = 38;  // 16
constexpr int Posizione = 54;
constexpr int Codice1 = 500;        // 17: the balance code
constexpr int Codice2 = 517;        // 17: the advances code
constexpr int ComeScritti = 534;    // "S" taken as they stand, "N" composed
constexpr int Azienda = 535;        // 8
// The numbers from Anno1 to Cifra14_2 are two bytes apart and alternate between code 1 and code 2.
// The loading loop zeroes the run in steps of 2, so nothing else may be placed among them.
constexpr int Anno1 = 543;
constexpr int Anno2 = 545;
constexpr int Cifra11_1 = 547;
constexpr int Cifra11_2 = 549;
constexpr int Cifre12_1 = 551;
constexpr int Cifre12_2 = 553;
constexpr int Cifra14_1 = 555;
constexpr int Cifra14_2 = 557;
constexpr int Prefisso = 559;       // prefix switch and default of position 14
constexpr int NumeroPrefisso = 561; // 7-byte amount
}  // namespace dlg

// Counted from 0, the code holds the company in 0-7, the year in 8-9, three parts in 10, 11-12 and
// 13, the modulo 99 check in 14-15 and the modulo 11 check in 16.
constexpr int LunghezzaCodice = 17;

// The fields of the record that the dialog edits.
struct CampiCodice {
    int sede, azienda, codice1, codice2, codiceFiscale, titolare, posizione;  // posizione -1: blank
};
constexpr CampiCodice kCampiIVS{ivs::SedeInps, ivs::CodiceAzienda, ivs::CodiceInpsSaldo, ivs::CodiceInpsAcconti,
                                ivs::CodiceFiscale, ivs::CodiceFiscaleTitolare, ivs::Posizione};
// Both codes point to the same record field here: loading shows it twice, and on saving the second
// code is copied last and is the one that stays.
constexpr CampiCodice kCampiIVS2{ivs::dg::SedeInps, ivs::dg::CodiceAzienda, ivs::dg::CodiceInps, ivs::dg::CodiceInps,
                                 ivs::CodiceFiscale, ivs::CodiceFiscale, -1};

bool Vuota(const char* t, int n) { return contalettere(t, n) == 0; }

// The number in `n` characters of the code.
int Cifre(const char* p, int n) {
    // The zeroed buffer supplies the terminator, so n may be at most 7. A blank part gives 0.
    char t[8] = {};
    std::memcpy(t, p, static_cast<size_t>(n));
    return std::atoi(t);
}

// Fills positions 0 to 13 from the dialog's parts, then has sbCifreControlloINPS write 14 to 16.
// The order matters because the check characters are computed from the first 14. Unless
// ComeScritti is 'N', the code stays as it is.
void Componi(char* d, int anno, int cifra11, int cifre12, int cifra14, int sede, int codice) {
    if (d[dlg::ComeScritti] != 'N') return;
    char* c = d + codice;
    std::memcpy(c, d + dlg::Azienda, 8);
    char t[16];
    std::snprintf(t, sizeof t, "%4.4d", N(d, anno) % 10000);
    // Skips the century: 2024 is printed as "2024" and "24" is copied.
    std::memcpy(c + 8, t + 2, 2);
    // The remainder keeps the part within its single position, so 12 would become 2; the next two
    // parts are cut to width in the same way.
    std::snprintf(t, sizeof t, "%1.1d", N(d, cifra11) % 10);
    c[10] = t[0];
    std::snprintf(t, sizeof t, "%2.2d", N(d, cifre12) % 100);
    std::memcpy(c + 11, t, 2);
    std::snprintf(t, sizeof t, "%1.1d", N(d, cifra14) % 10);
    c[13] = t[0];
    sbCifreControlloINPS(d, d + sede, N(d, anno), c);
}

}  // namespace

// A nonzero direzione loads the record into the dialog, zero saves it back. Saving writes just the
// two codes and the company number; office, tax codes and position travel one way, from record to
// dialog.
int sbCodiceINPSIVS(char* r, char* d, int direzione, bool ivs2) {
    const CampiCodice& f = ivs2 ? kCampiIVS2 : kCampiIVS;
    if (direzione != 0) {
        char azienda[32] = "00000000";
        if (!Nullo(r, f.azienda)) {
            char t[32];
            cfload(t, r, f.azienda, LunghezzaImporto, 5, 13, 0);
            // Restores the leading zeros that a numeric field cannot keep: 1234567 becomes
            // "01234567".
            std::snprintf(azienda, sizeof azienda, "%08ld", std::atol(t));
        }
        Sbianca(d, dlg::Codice1, LunghezzaCodice);
        Sbianca(d, dlg::Codice2, LunghezzaCodice);
        Sbianca(d, dlg::ComeScritti);
        Sbianca(d, dlg::Azienda, 8);
        for (int i = dlg::Anno1; i <= dlg::Cifra14_2; i += 2) MettiN(d, i, 0);
        // Loaded codes start as taken as they stand, so Componi does not overwrite them until the
        // switch is set to 'N'.
        d[dlg::ComeScritti] = 'S';
        std::memcpy(d + dlg::CodiceFiscale, r + f.codiceFiscale, 16);
        std::memcpy(d + dlg::CodiceTitolare, r + f.titolare, 16);
        d[dlg::Posizione] = f.posizione >= 0 ? r[f.posizione] : ' ';
        std::memcpy(d + dlg::Sede1, r + f.sede, 4);
        std::memcpy(d + dlg::Sede2, r + f.sede, 4);
        std::memcpy(d + dlg::Codice1, r + f.codice1, LunghezzaCodice);
        std::memcpy(d + dlg::Codice2, r + f.codice2, LunghezzaCodice);
        std::memcpy(d + dlg::Azienda, azienda, 8);
        const struct {
            int codice, anno, c11, c12, c14;
        } parti[] = {{dlg::Codice1, dlg::Anno1, dlg::Cifra11_1, dlg::Cifre12_1, dlg::Cifra14_1},
                     {dlg::Codice2, dlg::Anno2, dlg::Cifra11_2, dlg::Cifre12_2, dlg::Cifra14_2}};
        for (const auto& p : parti) {
            const char* c = d + p.codice;
            // A blank code leaves its parts at zero, which fnDopoCampoCodiceINPS later reads as
            // not entered and replaces with defaults.
            if (Vuota(c, LunghezzaCodice)) continue;
            // The code holds two year digits, so the century is assumed: "24" gives 2024.
            MettiN(d, p.anno, 2000 + Cifre(c + 8, 2));
            MettiN(d, p.c11, Cifre(c + 10, 1));
            MettiN(d, p.c12, Cifre(c + 11, 2));
            MettiN(d, p.c14, Cifre(c + 13, 1));
        }
        return 0;
    }
    std::memcpy(r + f.codice1, d + dlg::Codice1, LunghezzaCodice);
    std::memcpy(r + f.codice2, d + dlg::Codice2, LunghezzaCodice);
    if (Vuota(d + dlg::Azienda, 8)) {
        Azzera(r, f.azienda);
    } else {
        char t[16];
        // The precision stops the read at 8 characters, since the dialog field has no terminator
        // and the year number follows it directly.
        std::snprintf(t, sizeof t, "%8.8s", d + dlg::Azienda);
        char n[24];
        std::snprintf(n, sizeof n, "%ld", std::atol(t));
        cfstore(n, r, f.azienda, LunghezzaImporto, 5, 13, 0);
    }
    return 0;
}

void sbComponiCodiceINPS1(char* d) {
    Componi(d, dlg::Anno1, dlg::Cifra11_1, dlg::Cifre12_1, dlg::Cifra14_1, dlg::Sede1, dlg::Codice1);
}

void sbComponiCodiceINPS2(char* d) {
    Componi(d, dlg::Anno2, dlg::Cifra11_2, dlg::Cifre12_2, dlg::Cifra14_2, dlg::Sede2, dlg::Codice2);
}

void sbCifreControlloINPS(char* d, const char* sede, int anno, char* codice) {
    // 1. the code with its blanks as zeros
    char c[LunghezzaCodice + 1];
    // Zeros replace blanks in the working copy alone; the first 14 characters of the caller's code
    // are not changed.
    for (int i = 0; i < LunghezzaCodice; ++i) c[i] = codice[i] == ' ' || codice[i] == '\0' ? '0' : codice[i];
    c[LunghezzaCodice] = '\0';
    // This array has no terminator; the %4.4s formats below keep the read within its four
    // characters.
    char s[4] = {sede[0], sede[1], sede[2], sede[3]};
    // 2. the 35-character check string
    char controllo[64];
    if (N(d, dlg::Prefisso) == 0) {
        std::snprintf(controllo, sizeof controllo, "0000000000%4.4d%4.4s%17.17s", anno % 10000, s, c);
    } else {
        char numero[32];
        cfload(numero, d, dlg::NumeroPrefisso, LunghezzaImporto, 5, 13, 0);
        char otto[32];
        // Keeps the last eight digits without sign. 1234 becomes "00001234", which is then
        // right-aligned to ten characters and zero-filled as "0000001234".
        std::snprintf(otto, sizeof otto, "%08ld", std::labs(std::atol(numero)) % 100000000L);
        char prefisso[16];
        std::snprintf(prefisso, sizeof prefisso, "%10.10s", otto);
        for (int i = 0; i < 10; ++i)
            if (prefisso[i] == ' ') prefisso[i] = '0';
        std::snprintf(controllo, sizeof controllo, "%10.10s%4.4d%4.4s%17.17s", prefisso, anno % 10000, s, c);
    }
    // 3. modulo 99 over four groups of 8 digits
    long somma = 0;
    for (int g = 0; g < 4; ++g) {
        long numero = 0;
        for (int i = 0; i < 8; ++i) numero = numero * 10 + (std::isdigit(static_cast<unsigned char>(controllo[8 * g + i])) ? controllo[8 * g + i] - '0' : 0);
        // Quotient and remainder both count. A group worth 2024 gives 20 and 44 and so adds 64.
        somma += numero / 99 + numero % 99;
    }
    char t[8];
    std::snprintf(t, sizeof t, "%2.2ld", somma % 99);
    std::memcpy(codice + 14, t, 2);
    // The two digits also go into the check string, because the modulo 11 sum below covers them as
    // its 33rd and 34th characters.
    std::memcpy(controllo + 32, t, 2);
    // 4. modulo 11 over the first 34 characters: weight 2 for the 34th up to 35 for the 1st
    long pesata = 0;
    for (int i = 0; i < 34; ++i) {
        const int cifra = std::isdigit(static_cast<unsigned char>(controllo[i])) ? controllo[i] - '0' : 0;
        pesata += cifra * (35 - i);
    }
    const long resto = pesata % 11;
    // Remainders 0 and 1 both give 0, so the result is one digit: 2 gives 9 and 10 gives 1.
    std::snprintf(t, sizeof t, "%1.1ld", resto <= 1 ? 0L : 11 - resto);
    codice[16] = t[0];
}

int fnDopoCampoCodiceINPS(char* d, int campo, int caso) {
    if (caso < 1 || caso > 12) return 0;
    if (caso == 4) {
        if (!Vuota(d + dlg::Azienda, 8)) {
            for (int i = 0; i < 8; ++i)
                if (!std::isdigit(static_cast<unsigned char>(d[dlg::Azienda + i]))) {
                    // The break limits the message to one, however many characters are wrong. The
                    // typed value is kept and processing goes on.
                    MessDisp(0, 7, 20, 256, 0, "Sono ammessi solo valori numerici.");
                    break;
                }
        } else {
            std::memcpy(d + dlg::Azienda, "00000000", 8);
        }
    }
    if ((caso == 11 || caso == 12) && d[campo] == 'N') {
        // Zero means not entered, so values already present survive, while a typed 0 is replaced
        // the next time case 11 or 12 runs with 'N'.
        auto Predefinito = [&](int off, int valore) {
            if (N(d, off) == 0) MettiN(d, off, valore);
        };
        Predefinito(dlg::Anno1, AnnoImposta());
        // Code 2 is for the advances, so its default year is one later than that of the balance
        // code.
        Predefinito(dlg::Anno2, AnnoImposta() + 1);
        if (caso == 11) {
            if (d[dlg::Posizione] == 'T') {
                Predefinito(dlg::Cifre12_1, 10);
                Predefinito(dlg::Cifre12_2, 10);
            }
            Predefinito(dlg::Cifra11_1, 1);
            Predefinito(dlg::Cifra11_2, 1);
            Predefinito(dlg::Cifra14_1, 6);
            Predefinito(dlg::Cifra14_2, 6);
        } else {
            Predefinito(dlg::Cifra11_1, 1);
            Predefinito(dlg::Cifra11_2, 1);
            Predefinito(dlg::Cifre12_1, 10);
            Predefinito(dlg::Cifre12_2, 10);
            // In case 12, position 14 defaults to the prefix switch itself, where case 11 uses the
            // constant 6.
            Predefinito(dlg::Cifra14_1, N(d, dlg::Prefisso));
            Predefinito(dlg::Cifra14_2, N(d, dlg::Prefisso));
        }
    }
    // Both codes are rebuilt after any case from 1 to 12, so the check characters follow each
    // edit. With 'S' these calls return at once.
    sbComponiCodiceINPS1(d);
    sbComponiCodiceINPS2(d);
    return 0;
}

// Returns -1, disabled, for cases 3 to 10 while the codes are taken as they stand, and 0
// otherwise.
int fnCampoCodiceINPSDisabilitato(const char* d, int, int caso) {
    return caso >= 3 && caso <= 10 && d[dlg::ComeScritti] == 'S' ? -1 : 0;
}

}  // namespace man03
