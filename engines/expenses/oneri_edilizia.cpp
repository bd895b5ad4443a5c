// Building works of section III A (prospect rows of kind 'N'): the detraction percentage class
// of a row by year, type code and "Superbonus" box, the expense ceiling of a row, the ten class
// columns (base and detraction) of the main record (rows E21 and E22) or of a single row, and the
// same-property table that each computation of the columns fills for the ceilings.
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace quadri::rp;

using namespace calcolo;

// Indexed by row number, so entry 0 stays unused and loops start at 1. sbCalcolaE21_E22 refills
// it, and ClasseSismica reads it in mode 1, so such a ceiling depends on which computation ran
// last.
TabellaStessoImmobile g_TabellaStessoImmobile[VociStessoImmobile + 1] = {};

namespace {

constexpr int OffNumeroRigo = 17;
// A class number is a position, not a rank: it indexes kPercentuali and the column pairs alike, so
// both must keep the same order. Class 7 is 36 percent, class 8 is 90.
constexpr int NumeroClassi = 10;

// Percentages of the ten classes.
const char* const kPercentuali[NumeroClassi] = {"60", "50", "65", "70", "75", "80", "85", "36", "90", "110"};

// Main-record switches.
constexpr int FlagCodice13 = RPF2220;
constexpr int FlagSuperbonus = RPF2418;

bool Da(int v, int da, int a) { return v >= da && v <= a; }

// An ordinary type code: the works whose ceiling follows the seismic box.
bool Ordinario(int t) { return Tra(t, {0, 5, 6, 7, 10, 11}); }

// 2020 and 2021 share the class rule but for code 20.
int ClasseDal2020(int anno, int t, bool superbonus) {
    if (t == 0 || t == 19) return 1;
    // Code 20 exists here for 2021 alone: 110 percent with the box, 50 without. In 2020 it falls
    // through every test to -1.
    if (anno == 2021 && t == 20) return superbonus ? 9 : 1;
    // Without the box, codes 5 to 11 take their own percentage here and return; with it they drop
    // to the last test and get class 9.
    if (!superbonus) {
        if (t == 5) return 1;
        if (t == 6) return 3;
        if (t == 8 || t == 10) return 4;
        if (t == 7) return 5;
        if (t == 9 || t == 11) return 6;
    }
    if (t == 12 || t == 13) return 7;
    if (t == 15) return 8;
    if (Da(t, 16, 18)) return 9;
    if (Da(t, 5, 11) && superbonus) return 9;
    return -1;
}

int ClasseDal2022(int t, bool superbonus) {
    if (t == 0 || t == 19) return 1;
    if (!superbonus) {
        if (t == 5 || t == 20) return 1;
        if (t == 6) return 3;
        if (t == 8 || t == 10) return 4;
        if (t == 7) return 5;
        if (t == 9 || t == 11) return 6;
    }
    if (t == 21 || t == 22) return 4;
    if (t == 12 || t == 13) return 7;
    // Code 15 moves to class 0 (60 percent) from 2022; the rule for 2020 and 2021 gives it class 8
    // (90 percent).
    if (t == 15) return 0;
    if (Da(t, 16, 18)) return 9;
    if ((Da(t, 5, 11) || t == 20) && superbonus) return 9;
    return -1;
}

// The seismic class: 5 when the seismic box raises the ceiling. In mode 1 any row of the last
// computation's same-property table counts; the row's own entry is judged by the row itself.
bool Sismica(int anno, int t, bool sisma) { return anno >= 2020 && Ordinario(t) && sisma; }
int ClasseSismica(const char* r, int modo) {
    const bool sisma = Segnato(r[edilizia::MaggiorazioneSisma]);
    // Mode 0 looks at the row's box alone, without testing year or type code.
    if (modo == 0) return sisma ? 5 : 4;
    if (Sismica(ldint(r + edilizia::Anno), ldint(r + edilizia::Tipologia), sisma)) return 5;
    const int proprio = ldint(r + OffNumeroRigo);
    for (int n = 1; n <= VociStessoImmobile; ++n) {
        const auto& e = g_TabellaStessoImmobile[n];
        // Number 0 marks an empty slot. The row's own slot is skipped because the table may hold
        // its values from before an edit. Example: row 2 (2021, code 5, no box) still gets class 5
        // if row 1 (2020, code 6) has the box.
        if (e.numero <= 0 || e.numero == proprio) continue;
        if (Sismica(e.anno, e.tipologia, Segnato(e.sisma))) return 5;
    }
    return 4;
}

// The ceiling class of 2020 onwards.
int ClasseLimiteDal2020(const char* r, int anno, int t, int modo) {
    // Results 1 to 5 select an amount. Both 0 and -1 leave the row without one, but 0 says the
    // code is known for that year and -1 that it is not.
    const bool sisma = Segnato(r[edilizia::MaggiorazioneSisma]);
    const bool da2022 = anno >= 2022;
    if (Tra(t, {8, 9, 13, 15}) || (da2022 && t == 22)) return 0;
    if (Ordinario(t)) return ClasseSismica(r, modo);
    if (t == 12) return sisma ? 0 : 1;
    if (t == 16 || t == 17) return sisma ? 0 : 2;
    if (t == 18 || t == 19 || (anno >= 2021 && t == 20)) return sisma ? 0 : 4;
    if (da2022 && t == 21) return sisma ? 0 : 3;
    return -1;
}

// Indexed by ceiling class. Slot 0 is null, so a caller must check for 1 to 5 before reading.
const char* const kLimitiClasse[] = {nullptr, "5000", "48000", "50000", "96000", "144000"};

// The ten (base, detraction) pairs of the record's kind.
bool ColonneEdilizia(const char* record, int basi[NumeroClassi], int detrazioni[NumeroClassi]) {
    const char lettera = record[OffLettera];
    int primi[3];
    int dopo;
    if (lettera == 'M') {
        const int p[3] = {SezIIIRate60, SezIIIRate50, SezIIIRate65};
        std::memcpy(primi, p, sizeof p);
        dopo = SezIIIRate70;
    } else if (lettera == 'N') {
        const int p[3] = {edilizia::RPEI0314, edilizia::RPEI0328, edilizia::RPEI0342};
        std::memcpy(primi, p, sizeof p);
        dopo = edilizia::RPEI0363;
    } else {
        // The arrays are left unset here, so callers must stop on false instead of using the
        // offsets.
        return false;
    }
    for (int c = 0; c < NumeroClassi; ++c) {
        // The first three bases have offsets of their own; the other seven follow at a step of 14
        // bytes, each detraction 7 bytes after its base. Class 5 has its base at dopo + 28 and its
        // detraction at dopo + 35.
        basi[c] = c < 3 ? primi[c] : dopo + 14 * (c - 3);
        detrazioni[c] = basi[c] + 7;
    }
    return true;
}

void AggiungiAllaClasse(char* target, const int basi[NumeroClassi], const char* rigo) {
    const int c = fnClassePercentualeEdilizia(rigo);
    // A row whose year and code give no class adds nothing to the columns.
    if (c >= 0) piu_dec(target + basi[c], rigo + edilizia::Rata, target + basi[c]);
}

// 4. The detraction of every class; the bases of the main record to whole euro.
void CalcolaDetrazioni(char* target, const int basi[NumeroClassi], const int detrazioni[NumeroClassi]) {
    const bool principale = target[OffLettera] == 'M';
    for (int c = 0; c < NumeroClassi; ++c) {
        // The percentage is taken before the base goes to whole euro, so the detraction comes from
        // the exact sum. A base that is not positive leaves its detraction as it was, which is why
        // a full computation clears the columns first.
        if (Positivo(target, basi[c])) perc_dec(target + basi[c], fnPercentualeClasse(c), target + detrazioni[c]);
        if (principale) Euro(target, basi[c]);
        Euro(target, detrazioni[c]);
    }
}

}  // namespace

// ---- percentage classes -------------------------------------------------------------------------------
int fnClassePercentualeEdilizia(const char* r) {
    if (!r) return -1;
    const int anno = ldint(r + edilizia::Anno);
    const int t = ldint(r + edilizia::Tipologia);
    const bool superbonus = Segnato(r[edilizia::Superbonus]);
    const int s = Simulazione();
    if (anno < 2013 || anno > 2023) return -1;
    if (anno <= 2016) return t == 4 ? 2 : t == 0 ? 1 : -1;
    if (anno == 2017) return t == 0 ? 1 : -1;
    // With Simulazione() set, 2018 accepts only codes 0, 12 and 13; otherwise 2018 follows the
    // 2019 rule below.
    if (anno == 2018 && s) return t == 0 ? 1 : (t == 12 || t == 13) ? 7 : -1;
    if (anno <= 2019) {
        if (t == 0 || t == 5) return 1;
        if (t == 6) return 3;
        if (t == 7) return 5;
        if (t == 8 || t == 10) return 4;
        if (t == 9 || t == 11) return 6;
        if (t == 12 || t == 13) return 7;
        return -1;
    }
    if (anno <= 2021) return ClasseDal2020(anno, t, superbonus);
    // 2023 has classes only when Simulazione() is set, and then shares the 2022 rule.
    if (anno == 2023 && !s) return -1;
    return ClasseDal2022(t, superbonus);
}

const char* fnPercentualeClasse(int classe) {
    // Any class outside 0 to 9 gives "0", so the -1 of an unclassed row can be passed straight in.
    return DecConst(classe >= 0 && classe < NumeroClassi ? kPercentuali[classe] : "0");
}

// ---- expense ceilings -----------------------------------------------------------------------------
int fnClasseLimiteEdilizia(const char* r, char* limite, int modo) {
    // Done before any exit, so a null row or a class without an amount does not leave an earlier
    // ceiling in the caller's field. The field may be null when only the class is wanted.
    if (limite) cfinit(limite, 0, 7, 5);
    if (!r) return -1;
    const int anno = ldint(r + edilizia::Anno);
    const int t = ldint(r + edilizia::Tipologia);
    const int s = Simulazione();
    int classe = -1;
    if (anno < 2013 || anno > 2023) {
        classe = -1;
    } else if (anno <= 2016) {
        classe = t == 0 || t == 4 ? 4 : -1;
    } else if (anno == 2017) {
        classe = t == 0 ? 4 : -1;
    } else if (anno == 2018 && s) {
        classe = t == 13 ? 0 : t == 0 ? 4 : t == 12 ? 1 : -1;
    } else if (anno <= 2019) {
        if (t == 8 || t == 9 || t == 13) classe = 0;
        else if (t == 12) classe = 1;
        else if (t == 0 || Da(t, 5, 11)) classe = 4;
        else classe = -1;
    } else if (anno == 2023 && !s) {
        classe = -1;
    } else {
        classe = ClasseLimiteDal2020(r, anno, t, modo);
    }
    // Example: a 2019 row with code 12 has class 1 and receives 5000; code 13 has class 0 and
    // copies nothing.
    if (limite && classe >= 1 && classe <= 5) movebyte(limite, DecConst(kLimitiClasse[classe]), 7);
    return classe;
}

int fnClasseSismicaEdilizia(const char* r, int modo) { return r ? ClasseSismica(r, modo) : 4; }

// ---- same-property table ------------------------------------------------------------------------------
void sbAzzeraTabellaStessoImmobile() {
    for (auto& e : g_TabellaStessoImmobile) e = TabellaStessoImmobile{0, 0, 0, ' '};
}

void sbAggiungiTabellaStessoImmobile(const char* r) {
    if (!r) return;
    const int n = ldint(r + OffNumeroRigo);
    // Numbers outside the table are dropped, so those rows cannot influence another row's seismic
    // class. A repeated number overwrites the earlier entry.
    if (n < 1 || n > VociStessoImmobile) return;
    g_TabellaStessoImmobile[n] = TabellaStessoImmobile{n, ldint(r + edilizia::Anno), ldint(r + edilizia::Tipologia), r[edilizia::MaggiorazioneSisma]};
}

int fnContaTipiEdilizia(char* record) {
    if (!record) return 0;
    int n = 0;
    for (char lettera : {'s', 't', 'w', '*', '?'}) {
        const std::string chiave = ChiaveTipo(record, lettera);
        // Counts kinds, not records: several records of one letter add 1, so the result runs from
        // 0 to 5.
        if (fnContaAltriRecordTipo(chiave.data()) > 0) ++n;
    }
    return n;
}

// ---- class columns ----------------------------------------------------------------------------------
bool sbColonneEdilizia(char* record, int basi[10], int detrazioni[10]) {
    // Hands the offsets back to the caller as well as clearing the columns; on false the record is
    // untouched.
    if (!record || !ColonneEdilizia(record, basi, detrazioni)) return false;
    for (int c = 0; c < NumeroClassi; ++c) {
        Azzera(record, basi[c]);
        Azzera(record, detrazioni[c]);
    }
    return true;
}

void sbAzzeraColonneEdilizia(char* record) {
    int basi[NumeroClassi], detrazioni[NumeroClassi];
    sbColonneEdilizia(record, basi, detrazioni);
}

void sbCalcolaE21_E22(char* target, int handle) {
    if (!target) return;
    int basi[NumeroClassi], detrazioni[NumeroClassi];
    if (!sbColonneEdilizia(target, basi, detrazioni)) return;
    // Must precede the scan, or rows of the previous computation would still raise ceilings in
    // mode 1.
    sbAzzeraTabellaStessoImmobile();
    const bool principale = target[OffLettera] == 'M';
    const int T = AnnoCorrente();
    if (principale) {
        target[FlagCodice13] = ' ';
        target[FlagSuperbonus] = ' ';
    }
    // 2. The stored rows; a row computed on its own buffer counts once, from that buffer.
    const int proprio = principale ? -1 : ldint(target + OffNumeroRigo);
    ScorriTipo(target, 'N', handle, [&](char* rigo) {
        if (ldint(rigo + OffNumeroRigo) == proprio) return true;
        sbAggiungiTabellaStessoImmobile(rigo);
        AggiungiAllaClasse(target, basi, rigo);
        if (principale) {
            const int anno = ldint(rigo + edilizia::Anno);
            const int t = ldint(rigo + edilizia::Tipologia);
            if (t == 13) target[FlagCodice13] = 'X';
            // The year must lie between 2021 and the current one: a 2020 row with the box goes
            // into the 110 percent class but does not set this switch.
            if (Da(anno, 2021, T) && (Tra(t, {16, 17, 18}) || Segnato(rigo[edilizia::Superbonus]))) target[FlagSuperbonus] = 'X';
        }
        return true;
    });
    // The row's own buffer joins after the scan, with its current values even if the stored copy
    // differs, and before the detractions, which need complete bases.
    if (!principale) {
        sbAggiungiTabellaStessoImmobile(target);
        AggiungiAllaClasse(target, basi, target);
    }
    CalcolaDetrazioni(target, basi, detrazioni);
}

void sbAggiungiRigoEdilizia(char* principale, char* rigo) {
    if (!principale || !rigo) return;
    int basi[NumeroClassi], detrazioni[NumeroClassi];
    // Finds the offsets without clearing, because this adds one row to totals already present.
    // Calling it twice for the same row counts that row twice, and the same-property table is not
    // updated.
    if (!ColonneEdilizia(principale, basi, detrazioni)) return;
    AggiungiAllaClasse(principale, basi, rigo);
    if (ldint(rigo + edilizia::Tipologia) == 13) principale[FlagCodice13] = 'X';
    CalcolaDetrazioni(principale, basi, detrazioni);
}

void sbCalcolaE21_E22W32(char* record) {
    if (!record) return;
    ArchivioTemporaneo qp(ArchivioOneri, "r");
    // If the archive does not open, the record keeps its previous columns and the table its
    // previous rows.
    if (!qp.Aperto()) {
        errdisp(2, "Archivio Oneri");
        return;
    }
    sbCalcolaE21_E22(record, qp.Handle());
}

}  // namespace ONERI_NS
