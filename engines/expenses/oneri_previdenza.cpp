// Amounts quadro RP takes from the other quadri of the return when it opens: the land and
// partnership amounts of quadri A and RH that the limits of the main record need, and the
// supplementary-pension section that the employment-income quadro (RC, C in the 730) keeps in
// its prospect "Oneri detraibili e deducibili", distributed into the rows of its fund type.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "engines/campi/rc.h"
#include "engines/campi/rh.h"
#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "engines/sections/campi_quadri.h"
#include "engines/totals/campi_ra.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;
using namespace quadri::rp;

namespace {

// Both targets receive the same RH income, but only this one also receives the land amount of
// quadro A, so it is never the smaller of the two after a carry.
constexpr int RiportoTerreni = RedditiTerreniPartecipazione;
constexpr int RiportoSocieta = RPI2192;

// The carried pension section.
constexpr int StatoSezione = RPN2048;      // 0 none, 1 one fund type, 2 several
// Blank when no fund type has been carried. The values '1', '2' and '3' choose row RP27, RP29 or
// RP28 in the distribution.
constexpr int TipoFondo = RPF2050;
// It stops the distribution and reopens the pension fields, but the carried section itself is
// still read and summed.
constexpr int Escluso = RiportoPrevidenzaComplementareEscluso;            // 'X': the carry is off for the record
// One pair of offsets, the source in the employment-income record and the target in the RP record.
struct CopiaFondo {
    int origine;  // amount of the employment-income record
    int destinazione;
};
namespace rc = quadri::rc;
// The same table drives both the clearing and the summing, so a pair added here is reset before it
// accumulates. RPI2093 also serves as the switch for the RP30 amounts.
constexpr CopiaFondo kFondo[] = {{rc::ContributiDedottiSostituto, RPI2051}, {rc::ContributiNonDedottiSostituto, RPI2058}, {rc::ContributiFondiSquilibrio, RPI2086},
                                 {rc::UlterioriContributiDedotti, RPI2065}, {rc::UlterioriContributiNonDedotti, RPI2072}, {rc::ContributiFamiliariCarico, RPI2079},
                                 {rc::UlterioriContributiVersati, RPI2093}};
constexpr int OffTipoFondoRC = rc::TipoFondo;

// Work amount (11 bytes, 18 digits) into a 7-byte field of 12 digits.
void DaLavoro(const char* lavoro, char* record, int off) {
    // The amount passes through text because the two fields differ in size. Both sides use two
    // decimals, so the cents survive the change of width.
    char testo[40];
    cfload(testo, lavoro, 0, 11, 5, 18, 2);
    cfstore(testo, record, off, 7, 5, 12, 2);
}

// a - b into `destinazione`, not below zero, to the whole euro.
void Meno(char* r, int destinazione, int b) {
    // The subtraction is done in place, so the destination must already hold the minuend. The
    // callers round afterwards with Euro.
    meno_dec(r + destinazione, r + b, r + destinazione);
    NonNegativo(r + destinazione);
}

}  // namespace

// Rebuilds both carried amounts from zero, so running it twice does not double them. If quadro A
// yields 500 and one flagged RH record has an income of 50, the land amount becomes 550 and the
// partnership amount 50.
void sbRiportoQuadriA_RH(char* record) {
    if (!record) return;
    char terreni[11], societa[11];
    cfinit(terreni, 0, 11, 5);
    cfinit(societa, 0, 11, 5);
    Azzera(record, RiportoTerreni);
    Azzera(record, RiportoSocieta);
    {
        ArchivioTemporaneo qa("/usr/diz4/qa", "r");
        if (!qa.Aperto()) {
            errdisp(2, "QUADRO A");
        } else {
            std::string a(static_cast<size_t>(std::max(isam::LunghezzaRecord(qa.Handle()), LunghezzaRecord)), ' ');
            a[0] = 'X';
            movebyte(a.data() + 1, record + OffCodiceFiscale, 16);
            using namespace rn::ra;
            stint(0, a.data() + QUNUQUA);  // the land totals record numbers itself right after the tax code
            // An exact read of one record. When it is missing, terreni keeps the zero set above
            // and the carry goes on with RH.
            if (isamrk(qa.Handle(), a.data(), 0) == 0)
                NCalcola(0, a.data() + RA23Col10RedditoDominicaleImponibile, LunghezzaImportoTotali,
                         a.data() + RA23Col12RedditoAgrarioImponibile, LunghezzaImportoTotali, terreni, 11);
        }
    }
    DaLavoro(terreni, record, RiportoTerreni);
    // societa is still zero here. The partnership amount is built only by the RH loop below,
    // directly in the record.
    DaLavoro(societa, record, RiportoSocieta);
    if (!Modello740()) return;
    ArchivioTemporaneo qh("/usr/diz4/qh", "r");
    if (!qh.Aperto()) {
        errdisp(2, "QUADRO RH");
        return;
    }
    std::string h(static_cast<size_t>(std::max(isam::LunghezzaRecord(qh.Handle()), LunghezzaRecord)), ' ');
    h[0] = 'A';
    movebyte(h.data() + 1, record + OffCodiceFiscale, 16);
    h[quadri::chiave::Sezione] = '1';
    // Module zero places the starting read before the first module of this taxpayer, and the loop
    // then walks forward.
    stint(0, h.data() + quadri::chiave::Modulo);
    if (isamrg(qh.Handle(), h.data(), 0) != 0) return;
    do {
        // The read may land on another taxpayer or section, so the key is checked before each
        // record is used.
        if (h[0] != 'A' || bytecmp(h.data() + 1, record + OffCodiceFiscale, 16) != 0 || h[quadri::chiave::Sezione] != '1') break;
        // Zero and negative incomes are left out, so a loss does not reduce the carried amounts.
        if (h[quadri::rh::SocietaTerreni] == 'X' && Positivo(h.data(), quadri::rh::Reddito)) {
            piu_dec(record + RiportoTerreni, h.data() + quadri::rh::Reddito, record + RiportoTerreni);
            piu_dec(record + RiportoSocieta, h.data() + quadri::rh::Reddito, record + RiportoSocieta);
        }
    } while (isamrn(qh.Handle(), h.data(), 0) == 0);
}

// Clears the type and the amounts but not StatoSezione, so state 2 remains readable after a
// conflict has emptied the section.
void sbAzzeraPrevidenzaComplementare(char* record) {
    if (!record) return;
    record[TipoFondo] = ' ';
    for (const auto& c : kFondo) Azzera(record, c.destinazione);
}

// Sums the section over all modules as long as they share one fund type. Modules of types '1', '1'
// end in state 1 with their amounts added; '1', '2' end in state 2 with nothing carried.
void sbRiportoPrevidenzaComplementare(char* record, int handle) {
    if (!record) return;
    stint(0, record + StatoSezione);
    sbAzzeraPrevidenzaComplementare(record);
    int stato = 0;
    if (isam::Aperto(handle)) {
        std::string c(static_cast<size_t>(std::max(isam::LunghezzaRecord(handle), LunghezzaRecord)), ' ');
        movebyte(c.data(), record, 17);
        c[quadri::chiave::Sezione] = '1';
        stint(0, c.data() + quadri::chiave::Modulo);
        if (isamrg(handle, c.data(), 0) == 0) {
            do {
                if (bytecmp(c.data(), record, 17) != 0 || c[quadri::chiave::Sezione] != '1') break;
                const char tipo = c[OffTipoFondoRC];
                // In a do-while, continue goes to the isamrn condition, so a module without a type
                // is skipped and the walk still advances.
                if (tipo == ' ' || tipo == '\0') continue;
                // The first type met is adopted. A different one later ends the walk, because the
                // amounts of two types cannot share the same totals.
                if (tipo != record[TipoFondo]) {
                    if (record[TipoFondo] != ' ') {
                        stato = 2;
                        break;
                    }
                    record[TipoFondo] = tipo;
                    stato = 1;
                }
                for (const auto& f : kFondo)
                    piu_dec(record + f.destinazione, c.data() + f.origine, record + f.destinazione);
            } while (isamrn(handle, c.data(), 0) == 0);
        }
    }
    stint(stato, record + StatoSezione);
    // Modules read before the conflict have already been summed, so those partial totals are wiped
    // before the distribution.
    if (stato == 2) sbAzzeraPrevidenzaComplementare(record);
    sbDistribuisciPrevidenzaComplementare(record);
}

// Writes only the rows its type concerns and clears no others. With a blank type and RPI2093 at
// zero it changes nothing.
void sbDistribuisciPrevidenzaComplementare(char* r) {
    if (!r || r[Escluso] == 'X') return;
    const bool ulteriori = Pieno(r, RPI2093);
    switch (r[TipoFondo]) {
        case '1':
            Copia(r, RP27Col1DedottiSostituto, RPI2051);
            // The further contributions go to RP30, so they are taken out here to avoid counting
            // them twice. With 3000 in RPI2051 and 1000 in RPI2065, RP27 gets 2000 and RP30 gets
            // 1000.
            if (ulteriori) Meno(r, RP27Col1DedottiSostituto, RPI2065);
            Euro(r, RP27Col1DedottiSostituto);
            if (Modello730()) {
                Copia(r, RP27Col2NonDedottiSostituto, RPI2058);
                if (ulteriori) Meno(r, RP27Col2NonDedottiSostituto, RPI2072);
                Euro(r, RP27Col2NonDedottiSostituto);
            }
            break;
        case '2':
            Copia(r, RP29Col1DedottiSostituto, RPI2051);
            Euro(r, RP29Col1DedottiSostituto);
            Copia(r, RP29Col2NonDedottiSostituto, RPI2058);
            Euro(r, RP29Col2NonDedottiSostituto);
            break;
        case '3':
            piu_dec(r + RPI2086, r + RPI2051, r + RP28Col1DedottiSostituto);
            Euro(r, RP28Col1DedottiSostituto);
            Copia(r, RP28Col2NonDedottiSostituto, RPI2058);
            Euro(r, RP28Col2NonDedottiSostituto);
            break;
        default: break;
    }
    // Independent of the fund type, since RP30 is filled beside whichever row was chosen above.
    if (ulteriori) {
        Copia(r, RP30Col1DedottiSostituto, RPI2065);
        Euro(r, RP30Col1DedottiSostituto);
        Copia(r, RP30Col2NonDedottiSostituto, RPI2072);
        Euro(r, RP30Col2NonDedottiSostituto);
    }
}

// Returns -1 for a field that is filled by computation and 0 for one open to typing. The pension
// cases mirror sbDistribuisciPrevidenzaComplementare, so a row added there needs its case here, or
// typed values would be overwritten.
int fnCampoPrevidenzaDisabilitato(char* r, int campo) {
    if (!r) return 0;
    auto chiuso = [&](std::initializer_list<int> campi) {
        for (int c : campi)
            if (c == campo) return true;
        return false;
    };
    if (r[Escluso] != 'X') {
        switch (r[TipoFondo]) {
            case '1':
                if (chiuso({RP27Col1DedottiSostituto}) || (Modello730() && chiuso({RP27Col2NonDedottiSostituto}))) return -1;
                break;
            case '2':
                if (chiuso({RP29Col1DedottiSostituto, RP29Col2NonDedottiSostituto})) return -1;
                break;
            case '3':
                if (chiuso({RP28Col1DedottiSostituto, RP28Col2NonDedottiSostituto})) return -1;
                break;
            default: break;
        }
        if (Pieno(r, RPI2093) && chiuso({RP30Col1DedottiSostituto, RP30Col2NonDedottiSostituto})) return -1;
    }
    // The amounts the total-income library computes while the calculation is automatic: a rule of
    // the 740 build, which has that library; the 730 build has no such rule.
    if (!build::Modello730 && r[OffCalcolo] != 'S' && chiuso({RP27Deducibili, RP28Deducibili, RP29Deducibili, RP30Deducibili})) return -1;
    return 0;
}

// Acts on the state stored by the last carry and does not reread the archive. States 0 and 2 have
// nothing to distribute, so the exclusion mark is removed; state 1 keeps it, and the distribution
// obeys it.
void sbControlloPrevidenzaComplementare(char* r, int messaggi) {
    if (!r) return;
    switch (ldint(r + StatoSezione)) {
        case 0: r[Escluso] = ' '; break;
        case 1: sbDistribuisciPrevidenzaComplementare(r); break;
        case 2:
            if (messaggi)
                Log(512,
                    Testo("Nella sezione  \"Previdenza complementare\", presente all'interno del prospetto \"Oneri "
                          "detraibili e deducibili\", del quadro %s, risultano compilate diverse tipologie di fondi. "
                          "Pertanto  nessun  dato verrà importato.",
                          Modello730() ? "C" : "RC"));
            r[Escluso] = ' ';
            break;
        default: break;
    }
}

}  // namespace ONERI_NS
