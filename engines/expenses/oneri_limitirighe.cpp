// Row-level limits of the main record of quadro RP that the field hooks, the pre-save checks and
// the computations share: the donations of codes 20 and 61, the deductible codes 36, 38 and 39
// (one yearly limit each, the later codes taking what the earlier ones leave), and the small
// follow-ups: the 740 caps of the land and partnership amounts, the copy of 978 into 789, the sum
// 1686, and the CU amount copied again into a carried mortgage-interest record.
#include <string>

#include "engines/expenses/campi_cu.h"
#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

// ---- donations ----------------------------------------------------------------------------------
struct Erogazione {
    int codice;
    int importo;
    // Plain decimal text with a dot, since it goes through DecConst for the message and is also
    // handed as it stands to Oltre and Poni.
    const char* tetto;
    int decimali;  // of the cap in the message
};
// By code choice: 0 code 20 (field hook), 1 code 61, 2 code 20 (pre-save test).
constexpr Erogazione kErogazioni[] = {
    {20, 812, "2066", 0},
    {61, 166, "30000", 0},
    {20, 812, "2065.83", 2},
};
// ModoPoni and ModoAvviso write the cap into the record, the second with a box as well. ModoLog
// and ModoCongiunto only log and leave the amounts as typed.
constexpr int ModoPoni = 0, ModoAvviso = 1, ModoLog = 2, ModoCongiunto = 3;
constexpr const char* TettoCongiunto = "30000";

// ---- codes 36, 38 and 39 -----------------------------------------------------------------------------
struct Codice {
    const char* nome;
    int digitato;
    // Kept apart from the typed amount, so a reduction never destroys what the user entered and
    // the limits can be worked out again from it.
    int deducibile;
    int codiceOnere;  // the expense code of the yearly limits table
};
// In each of these rows the deductible field begins right after the seven bytes of the typed one
// (1708 + 7 = 1715), so a write longer than seven bytes into the first would run into the second.
constexpr Codice kCodice36{"Cod. 36", 1708, 1715, 304};
constexpr Codice kCodice38{"Cod. 38", 1723, 1730, 668};
constexpr Codice kCodice39{"Cod. 39", 1738, 1745, 318};

// Takes the code's name and then the formatted limit, in that order; all three codes use it when
// their own limit is what cuts the amount.
constexpr const char* kRicondotto =
    "L'importo del rigo %s non può superare Euro %s, pertanto lo stesso è stato ricondotto al suddetto limite.";

// The yearly limit of the code (NessunLimite when the table does not give it: nothing is brought
// down to a limit that was not read); to whole euro unless decimals are shown.
void LimiteCodice(const Codice& c, int decimali, char* limite) {
    // Only a return of 2 means that g_LimiteOnere holds a limit. That global is filled again by
    // the next call, so the value is copied into the caller's seven bytes at once.
    if (WFnNormalizzaOnere(" ", c.codiceOnere, g_ChiaveLimiti, 1, g_UscitaOnere1, g_UscitaOnere2, g_LimiteOnere) == 2)
        movebyte(limite, g_LimiteOnere, 7);
    else
        movebyte(limite, DecConst(NessunLimite), 7);
    if (decimali == 0) RedArrotEuro(limite, 7, 1);
}

// The room a limit leaves after the amounts already deducted (not below zero).
void Resto(const char* limite, const char* gia, char* resto) {
    // NonNegativo matters when the earlier codes already exceed this limit: 1500 less 1800 must
    // leave 0, or a negative room would be written as the deductible amount.
    meno_dec(limite, gia, resto);
    NonNegativo(resto);
}

// ---- small follow-ups --------------------------------------------------------------------------------
constexpr int OffTerreni = quadri::rp::RP8Cod11InteressiPrestitiMutuiAgrari;
constexpr int OffTerreniLimitati = quadri::rp::RP8Cod11InteressiLimiteRedditiTerreni;
constexpr int OffPartecipazioni = quadri::rp::RP8Cod47Interessi;
constexpr int OffPartecipazioniLimitate = quadri::rp::RP8Cod47InteressiLimiteRedditiTerreni;
constexpr int OffRiportoTerreni = quadri::rp::RedditiTerreniPartecipazione;
constexpr int OffRiportoPartecipazioni = quadri::rp::RPI2192;
constexpr int OffTerreniRiportati = quadri::rp::RPI2199;

// Pairs the type letter of an interest record with the offset of its total in RecTotaliCU. A
// letter missing from the table means the record has no CU amount to take.
struct InteresseCU {
    char lettera;
    int cu;
};
constexpr InteresseCU kInteressiCU[] = {
    {'3', campi_cu::RP7Col1TotaleCU},
    {'4', campi_cu::RP8Cod8TotaleCU},
    {'5', campi_cu::RP7Col2TotaleCU},
    {'6', campi_cu::RP8Cod46TotaleCU},
    {'7', campi_cu::RP8Cod10TotaleCU},
    {'C', campi_cu::RP8Cod9TotaleCU},
};
constexpr int OffSpuntaInteressi = quadri::rp::mutui::RPMF0022;
constexpr int OffImportoInteressi = quadri::rp::mutui::InteressiPagati;

}  // namespace

// Checks one donation against its own cap, or both together with ModoCongiunto, where scelta is
// not looked at. In the other modes scelta picks the row of kErogazioni and a value outside 0 to 2
// does nothing.
void sbLimitiErogazioni(char* r, int modo, int scelta) {
    if (!r) return;
    if (modo == ModoCongiunto) {
        const Erogazione& e20 = kErogazioni[0];
        const Erogazione& e61 = kErogazioni[1];
        // With only one of the two amounts filled there is no sum to test, and the single cap of
        // that code is left to the other modes.
        if (!Pieno(r, e20.importo) || !Pieno(r, e61.importo)) return;
        char somma[7];
        piu_dec(r + e20.importo, r + e61.importo, somma);
        // The sum is compared but neither amount is changed, because the code does not decide
        // which of the two should give way. For example 2066 and 29000 make 31066, over 30000, and
        // a note is logged.
        if (Maggiore(somma, DecConst(TettoCongiunto)))
            Log(Notizia,
                "Il complessivo importo deducibile per le \"Erogazioni liberali a favore delle popolazioni colpite da "
                "calamità pubbliche o eventi straordinari\" (cod. 20) e per le \"Erogazioni liberali a favore delle "
                "Onlus\" (cod. 61) non può superare Euro 30.000. Controllare i dati immessi.");
        return;
    }
    if (scelta < 0 || scelta > 2) return;
    const Erogazione& e = kErogazioni[scelta];
    // An amount equal to the cap passes. With choice 1, 30000 returns here, while 31000 goes on
    // and becomes 30000 in ModoPoni and ModoAvviso.
    if (!Oltre(r, e.importo, e.tetto)) return;
    const std::string testo = Testo("L'importo del rigo Cod. %2.2d non può superare Euro %s.", e.codice,
                                    Formato(DecConst(e.tetto), e.decimali).c_str());
    switch (modo) {
        case ModoPoni: Poni(r, e.importo, e.tetto); break;
        case ModoAvviso:
            Poni(r, e.importo, e.tetto);
            Box(BoxAvviso, testo);
            break;
        case ModoLog: Log(Notizia, testo); break;
        default: break;
    }
}

// Works in the order 36, 38, 39, because each later code needs the final deductible amounts of the
// earlier ones. Suppose limits of 1000, 1500 and 2000 and typed amounts of 1200, 800 and 900: code
// 36 becomes 1000, code 38 has 1500 - 1000 = 500 left and becomes 500, code 39 has 2000 - 1500 =
// 500 left and becomes 500. The record is updated whatever rapporto says; that flag only governs
// the message.
void sbLimitiCodici36_38_39(char* r, int rapporto, int decimali) {
    if (!r) return;
    char l36[7], l38[7], l39[7];
    LimiteCodice(kCodice36, decimali, l36);
    LimiteCodice(kCodice38, decimali, l38);
    LimiteCodice(kCodice39, decimali, l39);
    auto fmt = [&](const char* importo) { return Formato(importo, decimali); };
    std::string testo;
    // Starting again from the typed amount makes the function repeatable: if code 36 is lowered
    // later, codes 38 and 39 get back the room it frees.
    Copia(r, kCodice36.deducibile, kCodice36.digitato);
    // Points into the record, not to a copy, so after the reduction below it reads the limited
    // amount. The room of codes 38 and 39 depends on that.
    const char* d36 = r + kCodice36.deducibile;
    if (Pieno(r, kCodice36.deducibile) && Maggiore(d36, l36)) {
        movebyte(r + kCodice36.deducibile, l36, 7);
        testo += Testo(kRicondotto, kCodice36.nome, fmt(l36).c_str());
    }
    Copia(r, kCodice38.deducibile, kCodice38.digitato);
    const char* d38 = r + kCodice38.deducibile;
    if (Pieno(r, kCodice38.deducibile)) {
        if (Pieno(r, kCodice36.deducibile)) {
            char resto[7];
            Resto(l38, d36, resto);
            if (Maggiore(d38, resto)) {
                movebyte(r + kCodice38.deducibile, resto, 7);
                // With no room left the message says the amount was set to zero; otherwise it
                // gives the room and the amount of code 36 that used up the rest.
                if (TestCampo(resto, 0, 7, 5) == 0)
                    testo += Testo(" La somma degli importi indicati in %s e %s non può superare Euro Euro %s, pertanto "
                                   "l'importo del rigo %s è stato azzerato.",
                                   kCodice36.nome, kCodice38.nome, fmt(l38).c_str(), kCodice38.nome);
                else
                    testo += Testo(" Il limite massimo da portare in deduzione nel rigo %s non può eccedere Euro %s, "
                                   "avendo già indicato nel rigo %s importi pari a Euro:",
                                   kCodice38.nome, fmt(resto).c_str(), kCodice36.nome) +
                             fmt(d36) + ".";
            }
        } else if (Maggiore(d38, l38)) {
            // Reached only when code 36 is empty, so the whole limit of code 38 is available and
            // the general message fits.
            movebyte(r + kCodice38.deducibile, l38, 7);
            testo += Testo(kRicondotto, kCodice38.nome, fmt(l38).c_str());
        }
    }
    Copia(r, kCodice39.deducibile, kCodice39.digitato);
    const char* d39 = r + kCodice39.deducibile;
    if (Pieno(r, kCodice39.deducibile)) {
        // Read after code 38 has been settled, so the flags and the message reflect what is really
        // deducted and not what was typed.
        const bool con36 = Pieno(r, kCodice36.deducibile), con38 = Pieno(r, kCodice38.deducibile);
        if (con36 || con38) {
            char gia[7], resto[7];
            // Both fields are added even if only one is filled, so an empty field has to count as
            // zero here.
            piu_dec(d36, d38, gia);
            Resto(l39, gia, resto);
            if (Maggiore(d39, resto)) {
                movebyte(r + kCodice39.deducibile, resto, 7);
                if (TestCampo(resto, 0, 7, 5) == 0) {
                    testo += Testo(" La somma degli importi indicati in %s, %s e %s non può superare Euro %s, pertanto "
                                   "l'importo del rigo %s è stato azzerato.",
                                   kCodice36.nome, kCodice38.nome, kCodice39.nome, fmt(l39).c_str(), kCodice39.nome);
                } else {
                    testo += Testo(" Il limite massimo da portare in deduzione nel rigo %s non può eccedere Euro %s, "
                                   "avendo già indicato ",
                                   kCodice39.nome, fmt(resto).c_str());
                    // Names only the earlier codes that hold an amount, so that the sum printed
                    // after it matches the lines quoted.
                    testo += con36 && con38 ? Testo("nei righi %s e %s importi pari a Euro:", kCodice36.nome, kCodice38.nome)
                                            : Testo("nel rigo %s importi pari a Euro:",
                                                    con36 ? kCodice36.nome : kCodice38.nome);
                    testo += fmt(gia) + ".";
                }
            }
        } else if (Maggiore(d39, l39)) {
            movebyte(r + kCodice39.deducibile, l39, 7);
            testo += Testo(kRicondotto, kCodice39.nome, fmt(l39).c_str());
        }
    }
    // The messages of the three codes are gathered into one text and logged once, at the end;
    // nothing is logged when no amount was cut.
    if (rapporto && !testo.empty()) Log(Richiamo, testo);
}

// Fills the limited copies of the land and partnership amounts in the main record, for the 740
// form only; the source amounts are not touched.
void sbLimitiRecordPrincipale(char* r) {
    if (!r || !Modello740()) return;
    // Only 'N' lets the two capped fields be rewritten; with another value they keep what they
    // hold, while the last carry-over below is still done.
    if (r[OffCalcolo] == 'N') {
        Minimo(r + OffTerreni, r + OffRiportoTerreni, r + OffTerreniLimitati);
        char resto[7];
        // Land comes first and partnerships take the remainder. With income of 1000, land interest
        // of 700 and partnership interest of 500, the capped amounts are 700 and 300; with land
        // interest of 1200 they are 1000 and 0.
        Resto(r + OffRiportoTerreni, r + OffTerreni, resto);
        Minimo(r + OffPartecipazioni, resto, r + OffPartecipazioniLimitate);
    }
    Minimo(r + OffTerreni, r + OffRiportoPartecipazioni, r + OffTerreniRiportati);
}

void sbCopiaImporto978(char* r) {
    // Here only 'S' blocks the copy, unlike the caps above, which ask for an explicit 'N'.
    if (!r || r[OffCalcolo] == 'S') return;
    Copia(r, quadri::rp::InvestimentiStartUpImporto, quadri::rp::SocietaPartecipataImporto);
    // Must follow the copy, since the deductible charges are worked out on the record that has
    // just been changed.
    sbCalcolaOneriDeducibili(r, HandleQuadro(), 0);
}

void sbTotaliDettaglio(char* r) {
    using namespace quadri::rp;
    if (r) piu_dec(r + RP33Col1SommeRestituiteAnno, r + RP33Col2ResiduoPrecedenteDichiarazione, r + RP33Totale);
}

// Refreshes a carried interest amount from the current CU totals. It acts only on a record ticked
// 'X' that already holds an amount, so an empty one is not filled in.
void sbRicopiaCUInteressi(char* p) {
    if (!p || p[OffSpuntaInteressi] != 'X' || !Pieno(p, OffImportoInteressi)) return;
    for (const auto& i : kInteressiCU) {
        if (i.lettera != p[OffLettera]) continue;
        movebyte(p + OffImportoInteressi, RecTotaliCU + i.cu, 7);
        // The interest computation is run again because its results would otherwise still rest on
        // the amount before the copy.
        sbCalcInteressiPassivi(p);
        return;
    }
}

}  // namespace ONERI_NS
