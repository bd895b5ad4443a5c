// The field-enable hook of quadro RP: whether a field of the main record, of a prospect record or
// of a row may be entered. Most rules close an amount while the 'S'/'N' flag of its row says 'S';
// others follow years, codes and amounts of the same record. Only code 11005 changes the record.
#include <cstring>

#include "base/release.h"
#include "engines/campi/rp.h"
#include "engines/expenses/oneri.h"
#include "engines/expenses/oneri_calcolo.h"
#include "kel32/kel32.h"
#include "services/servizisuite.h"

namespace ONERI_NS {

namespace {

using namespace quadri::rp;

using calcolo::Modello730;
using calcolo::Modello740;
using calcolo::Pieno;
using calcolo::Tra;

// These two values are the hook's answer: 0 leaves the field enterable and -1 closes it, so a
// caller must not read the result as a true/false "enabled".
constexpr int Aperto = 0;
constexpr int Chiuso = -1;

// Takes the condition that closes. Rules that are easier to state as "open when" pass it negated,
// hence the many !(...) arguments below.
int ChiusoSe(bool condizione) { return condizione ? Chiuso : Aperto; }
// "S at n": closed when the byte at n is 'S'.
int SAt(const char* r, int n) { return ChiusoSe(r[n] == 'S'); }

// Codes whose whole rule is "S at n".
struct RegolaFlag {
    // Must stay unique across the table: the lookup stops at the first match.
    int caso;
    // Byte offset of the flag inside the record, not the flag's value.
    int flag;
};
// The hook searches this table before its switch, so a code listed here never reaches a case with
// the same number. The field asked about plays no part: while the flag says 'S', every field
// queried under that code is closed.
const RegolaFlag kRegoleFlag[] = {
    {20, FlagSport}, {30, RP8Cod17ProspettoDettaglio}, {40, RP8Cod18ProspettoDettaglio},
    {50, RP8Cod31ProspettoDettaglio}, {90, RP8Cod35ProspettoDettaglio}, {110, RP8Cod20ProspettoDettaglio},
    {130, RP8Cod32ProspettoDettaglio}, {10020, RP26Cod8ProspettoDettaglio}, {10030, RP26Cod9ProspettoDettaglio},
    {10040, RP8Cod15ProspettoDettaglio}, {10050, FlagAsili},
    {11015, RP2ProspettoDettaglio}, {11035, RP8Cod61ProspettoDettaglio}, {11050, RP8Cod11ProspettoDettaglio},
    {11055, RP8Cod9ProspettoMutui}, {11080, RP25ProspettoDettaglio},
    {11085, RP8Cod30ProspettoDettaglio}, {11095, RP8Cod62ProspettoDettaglio}, {11100, RP8Cod99ProspettoDettaglio},
    {11105, RP22ProspettoConiugi}, {11110, RP83Cod12ProspettoDettaglio},
    {11120, RP26Cod6ProspettoDettaglio}, {11125, RP4ProspettoVeicoli}, {11400, RP4ProspettoVeicoli},
    {11410, RP4ProspettoVeicoli}, {11130, RP24ProspettoIstituzioni},
    {11135, RP1Col2ProspettoDettaglio}, {11140, RP3ProspettoDettaglio}, {11160, RP8Cod28ProspettoDettaglio},
    {11170, RP26Cod21ProspettoDettaglio}, {11207, RP8Cod13ProspettoDettaglio},
    {11255, RP26Cod7ProspettoDettaglio}, {11450, FlagFunebri}, {11460, RP8Cod24ProspettoDettaglio},
    {11470, RP8Cod25ProspettoBeni}, {11480, RP8Cod26ProspettoDettaglio},
    {11490, RP8Cod27ProspettoDettaglio}, {11505, RP21ProspettoDettaglio}, {11590, RP5ProspettoCaniGuida},
    {11620, RP5ProspettoCaniGuida}, {11630, RP8Cod29ProspettoDettaglio},
    {11640, RP8Cod21ProspettoDettaglio}, {11650, RP23ProspettoDettaglio},
};

// Code 140: energy-saving rows, by the code at 22 and the year at 24.
int RegolaAnnoCodice(const char* r, int campo) {
    using namespace energia;
    const int codice = ldint(r + Codice);
    const int anno = ldint(r + Anno);
    switch (campo) {
        case Codice: return Aperto;
        // Entry runs in steps: the code is always open, a non-zero code opens the year, and a
        // non-zero year opens the fields that have no rule of their own.
        case Anno: return ChiusoSe(codice == 0);
        case Immobile: {
            const int codici[] = {2, 4, 12, 13};
            // Both parts must hold: code 4 with year 2018 opens the field, while code 4 with 2017
            // or code 3 with 2018 leaves it closed.
            return ChiusoSe(!(anno >= 2018 && Tra(codice, codici)));
        }
        // Depends on the next rule: Rate2008 can be entered only for 2008 with '2' or '3' in
        // Colonna4, and this field opens once Rate2008 is non-zero.
        case NumeroRata: return ChiusoSe(!(anno == 2008 && ldint(r + Rate2008) != 0));
        case Rate2008: return ChiusoSe(!(anno == 2008 && (r[Colonna4] == '2' || r[Colonna4] == '3')));
        case Periodo2013: return ChiusoSe(anno != 2013);
        case Superbonus: {
            const int codici[] = {2, 3, 4, 5, 6, 7, 12, 13, 14, 16};
            return ChiusoSe(!(anno >= 2020 && Tra(codice, codici)));
        }
        case SecondaOpzione:
            // Codes 30 to 33 are not in the Superbonus list above, so they open this field
            // directly; other codes need a mark in Superbonus. Blank means a space here, so any
            // other byte counts as a mark.
            return ChiusoSe(!(anno >= 2020 && ((codice >= 30 && codice <= 33) || r[Superbonus] != ' ')));
        default: return ChiusoSe(anno == 0);
    }
}

// Code 11390: building-works rows, by the year at 153 and the integer at 157.
bool Apre2047Edilizia(int anno, int n) {
    // Value 20 counts only after 2020, while 5 to 11 count from 2020 on: (2020, 20) is false,
    // (2021, 20) and (2020, 5) are true, (2021, 12) is false.
    return anno >= 2020 && ((anno != 2020 && n == 20) || (n >= 5 && n <= 11));
}
int RegolaAnnoEdilizia(const char* r, int campo) {
    using namespace edilizia;
    const int anno = ldint(r + Anno);
    const int n = ldint(r + Tipologia);
    // The latest year accepted below shifts by whatever fnSimulazioneAttiva returns.
    const int annoCorrente = rilascio::AnnoImposta + fnSimulazioneAttiva();
    switch (campo) {
        case QuattroRate: case CinqueRate: case DieciRate: return Chiuso;
        case Tipologia:
            // The window includes both ends. It starts at 2013, or at 2014 when g_bSimulazione is
            // 1, so a row whose year is still zero keeps this field closed.
            return ChiusoSe(!(anno >= 2013 + (g_bSimulazione == 1 ? 1 : 0) && anno <= annoCorrente));
        case RPEF0174: return ChiusoSe(anno == annoCorrente);
        case NumeroImmobile: return ChiusoSe(anno < 2011);
        case Superbonus: return ChiusoSe(!Apre2047Edilizia(anno, n));
        case MaggiorazioneSisma:
            // Has to come before the general test: Apre2047Edilizia(2021, 20) is true, so a marked
            // row would otherwise open. The same row with year 2022 does open once Superbonus is
            // marked.
            if (anno == 2021 && n == 20) return Chiuso;
            return ChiusoSe(!(Apre2047Edilizia(anno, n) && r[Superbonus] != ' '));
        default: return Aperto;
    }
}

// Codes 11045 and 11610: the amounts at 22, 36, 50 and 101 of a guide-dog row exclude one another.
int RegolaAlternative(const char* r, int campo) {
    using namespace cani;
    // No amount is tested against itself, so the one already filled stays open and can be emptied
    // to free the others.
    switch (campo) {
        case RPCI0022: return ChiusoSe(Pieno(r, RPCI0036) || Pieno(r, RPCI0050) || Pieno(r, RPCI0101));
        case RPCI0036: return ChiusoSe(Pieno(r, RPCI0022) || Pieno(r, RPCI0050) || Pieno(r, RPCI0101));
        case RPCI0050: return ChiusoSe(Pieno(r, RPCI0022) || Pieno(r, RPCI0036) || Pieno(r, RPCI0101));
        // These three fields form one alternative: a filled RPCI0101 closes the other amounts but
        // not its two companions.
        case RPCF0071: case RPCF0100: case RPCI0101:
            return ChiusoSe(Pieno(r, RPCI0022) || Pieno(r, RPCI0036) || Pieno(r, RPCI0050));
        default: return Aperto;
    }
}

// Adds two dependencies inside the RPCI0101 group, then falls back on the shared exclusion: an 'X'
// in RPCF0071 closes RPCI0101, and RPCF0100 stays closed until RPCI0101 is filled.
int Regola11610(const char* r, int campo) {
    using namespace cani;
    if (campo == RPCI0101 && r[RPCF0071] == 'X') return Chiuso;
    if (campo == RPCF0100 && !Pieno(r, RPCI0101)) return Chiuso;
    return RegolaAlternative(r, campo);
}

// Code 195: the start-up rows (letter '<') and the participated companies (letter 'n').
int Regola195(char* r, int campo) {
    using namespace multiprospetto;
    // The letter tells the record kinds apart, and the same offsets follow different rules in
    // each. Records with any other letter are left open.
    if (r[OffLettera] == '<') {
        switch (campo) {
            case RPAI0046: return ChiusoSe(fnTipologiaRP80(r, 0) == -1);
            case REDNUMELE2: return ChiusoSe(fnTipologiaRP80(r, 0) == 2);
            case RED_SPESETOTALE: return ChiusoSe(r[RPAF0069] != 'X');
            // Opens only for 1 or 2 in REDNUMELE2; 0 or 3 keeps it closed.
            case 22: {
                const int t = ldint(r + REDNUMELE2);
                return ChiusoSe(t != 1 && t != 2);
            }
            default: return Aperto;
        }
    }
    if (r[OffLettera] == 'n') return ChiusoSe(r[RPAF0069] != 'X');
    return Aperto;
}

int Regola280(const char* r, int campo) {
    using namespace edilizia;
    switch (campo) {
        case REDSPESEATTR: case REDCODFIS: case REDANNO_COL: return ChiusoSe(ldint(r + Tipologia) == 0);
        case Tipologia: return ChiusoSe(Modello730());
        // Must stay open whatever the row holds, because the default rule below keeps the
        // remaining fields closed until this one is filled.
        case RPEF0161: return Aperto;
        default: return ChiusoSe(r[RPEF0161] == ' ');
    }
}

int Regola10000(const char* r, int campo) {
    using namespace mutui;
    switch (campo) {
        case InteressiPagati: return ChiusoSe(r[RPMF0022] == 'X');
        // Only an explicit 'N' closes this amount; a blank flag leaves it open.
        case InteressiDetraibili: return ChiusoSe(r[FlagCalcoloInteressi] == 'N');
        case QuotaDigitata: case ParteDichiarante: case MutuoPerQuota: return ChiusoSe(r[MutuoCointestato] != 'X');
        // Second step of a chain: MutuoCointestato marked 'X' opens QuotaDigitata, and
        // QuotaDigitata marked 'X' opens this share.
        case QuotaInteressi: return ChiusoSe(r[QuotaDigitata] != 'X');
        default: return Aperto;
    }
}

int Regola11010(const char* r, int campo) {
    // Each group of days and percentage follows its own flag, so a detail for one kind of contract
    // leaves the other kinds enterable.
    switch (campo) {
        case GiorniCanoneConvenzionale: case RP71Cod2Percentuale: return SAt(r, RP71Cod2ProspettoContratti);
        case GiorniTrasferimentoLavoro: case RP72Percentuale: return SAt(r, RP72ProspettoContratti);
        case GiorniInquilini: case RP71Cod1Percentuale: return SAt(r, RP71Cod1ProspettoContratti);
        case GiorniGiovaniInquilini: case RP71Cod4Percentuale: case CanoneGiovaniInquilini: return SAt(r, RP71Cod4ProspettoContratti);
        default: return Aperto;
    }
}

// Codes 11065, 11066, 11180: a previous-year instalment year (flag, option, amount, option value).
int RegolaRataAnnoPrecedente(const char* r, int campo, int flag, int opzione, int importo, char valore) {
    if (r[flag] == 'S') return Chiuso;
    // Only the amount has this second condition. For code 11065 the value is '3': with '2' in the
    // option the amount is closed, unless OffCalcolo holds 'S'. The option is compared as a
    // character, not as a number.
    return ChiusoSe(campo == importo && r[opzione] != valore && r[OffCalcolo] != 'S');
}

int Regola11070(const char* r, int campo) {
    switch (campo) {
        case RP6Anno2021TotaleSpeseSanitarieRateizzate: return ChiusoSe(r[RP6Anno2021TotaleRiportatoCertificazioneUnica] == 'X');
        case RP6Anno2020TotaleSpeseSanitarieRateizzate: return ChiusoSe(r[RP6Anno2020TotaleRiportatoCertificazioneUnica] == 'X');
        case RP6Anno2019TotaleSpeseSanitarieRateizzate: return ChiusoSe(r[RP6Anno2019TotaleRiportatoCertificazioneUnica] == 'X');
        default: return Aperto;
    }
}

}  // namespace

int fnAbilitaLimite(const char* record, int campo) {
    if (record[OffLettera] != 'M') return Aperto;
    const int i = fnIndiceLimitePerImporto(campo);
    // The index check must come first, since a negative index would read outside g_TabellaLimiti.
    if (i < 0 || record[g_TabellaLimiti[i].Posizione] != 'S') return Aperto;
    // The two interest amounts need a second 'S': the limit flag alone does not close them, while
    // it is enough for the other amounts.
    if (campo == RP7Col1Interessi) return ChiusoSe(record[RP7Col1RiportoInteressiProspetti] == 'S');
    if (campo == RP7Col2Interessi) return ChiusoSe(record[RP7Col2RiportoInteressiProspetti] == 'S');
    return Chiuso;
}

// The field number is also the field's byte offset in the record, which code 11005 relies on.
int fnAbilitaDisabilitaCampoW32(char* record, int campo, int caso, int flag) {
    // Decided by the flag argument alone, which no other code reads, and before the null check, so
    // it works without a record.
    if (caso == 9999) return flag == 0 ? Chiuso : Aperto;
    // Without a record nothing is closed; everything after this line may read through the pointer.
    if (!record) return Aperto;
    char* r = record;
    for (const auto& f : kRegoleFlag)
        if (f.caso == caso) return SAt(r, f.flag);
    switch (caso) {
        case 70: case 100: {
            // The property's order number and the condominium mark sit at the same bytes of the
            // property record and of the tenant record.
            using namespace immobili;
            static_assert(REDNUORDINE_IMM == conduttore::REDNUMORD_IM_DC && RPSF0024 == conduttore::RPTF0024);
            // The mark itself stays open, otherwise an 'X' could never be removed again. The
            // assertion above lets one test serve both record layouts.
            return campo == REDNUORDINE_IMM || campo == RPSF0024 ? Aperto : ChiusoSe(r[RPSF0024] == 'X');
        }
        case 140: return RegolaAnnoCodice(r, campo);
        case 150: return Modello730() ? Chiuso : SAt(r, RP73ProspettoTerreni);
        case 160:
            if (campo == multiprospetto::RED_SPESETOTALE) return ChiusoSe(r[multiprospetto::RPAF0069] != 'X');
            if (campo == multiprospetto::RPAN0067) return Chiuso;
            if (campo == multiprospetto::RPAN0074) return ChiusoSe(r[OffLettera] == '*');
            return Aperto;
        case 170:
            if (campo == InvestimentiStartUpImporto) return ChiusoSe(r[OffCalcolo] != 'S');
            if (campo == SocietaPartecipataImporto || campo == SocietaPartecipataCodiceFiscale) return Chiuso;
            return Aperto;
        case 180: case 220: case 1000: return Chiuso;
        case 195: return Regola195(r, campo);
        case 200: return ChiusoSe(!(Modello740() && r[OffCalcolo] == 'S'));
        case 210:
            if (!Modello740() || r[OffLettera] != '<') return Aperto;
            // The two codes exclude each other: a non-zero TestCampo result on one closes the
            // other.
            if (campo == multiprospetto::REDCODFISCALPRO)
                return ChiusoSe(TestCampo(r, multiprospetto::RPAC2031, 16, 0) != 0);
            if (campo == multiprospetto::RPAC2031)
                return ChiusoSe(TestCampo(r, multiprospetto::REDCODFISCALPRO, 16, 0) != 0);
            return Aperto;
        case 260: return campo == LimiteDieciPerCento && Modello740() ? ChiusoSe(r[OffCalcolo] != 'S') : Aperto;
        case 270:
            if (campo != campione::RED_IMPORTORATA) return Aperto;
            return ChiusoSe(ldint(r + campione::REDANNORATA1) == 0);
        case 280: return Regola280(r, campo);
        case 290: case 11175: return ChiusoSe(r[multiriga::RRDACU] == 'X');
        case 2000: return fnAbilitaLimite(r, campo);
        case 10000: return Regola10000(r, campo);
        case 10055: return ChiusoSe(r[multiprospetto::RPAF0069] != 'X');
        case 11000: return ChiusoSe(campo == RP73ProspettoTerreni && Modello730());
        case 11005:
            // Writes into the caller's record: a blank flag becomes 'N', other values are kept, so
            // asking again changes nothing.
            if (r[campo] == ' ') r[campo] = 'N';
            return Aperto;
        case 11010: return Regola11010(r, campo);
        // Here 'S' in OffCalcolo closes, the reverse of codes 170, 200 and 260, where 'S' opens.
        case 11020: return ldint(r + RPN2048) != 1 ? Chiuso : SAt(r, OffCalcolo);
        case 11026: return ChiusoSe(r[OffCalcolo] == 'N');
        case 11045: return RegolaAlternative(r, campo);
        case 11065: return RegolaRataAnnoPrecedente(r, campo, RP6Anno2020ProspettoRateizzazione, RP6Anno2020NumeroRata, RP6Anno2020ImportoRata, '3');
        case 11066: return RegolaRataAnnoPrecedente(r, campo, RP6Anno2021ProspettoRateizzazione, RP6Anno2021NumeroRata, RP6Anno2021ImportoRata, '2');
        case 11180: return RegolaRataAnnoPrecedente(r, campo, RP6Anno2019ProspettoRateizzazione, RP6Anno2019NumeroRata, RP6Anno2019ImportoRata, '4');
        case 11070: return Regola11070(r, campo);
        case 11145:
            if (campo == RP1Col1SpesePatologieEsenti) return SAt(r, RP1Col1ProspettoDettaglio);
            return Modello730() ? SAt(r, RP3ProspettoDettaglio) : Aperto;
        // The result is handed back as it comes, without passing through ChiusoSe.
        case 11165: case 11795: return fnCampoPrevidenzaDisabilitato(r, campo);
        case 11205:
            // Either reason is enough. The search for another record runs only when the row's own
            // instalment code has not already closed the field.
            return ChiusoSe(
                (r[OffLettera] == 'Q' && r[veicoli::CodiceRate] != ' ' && r[veicoli::CodiceRate] != '1') ||
                fnEsisteAltroRecordConFlag(r, 0) != 0);
        case 11390: return RegolaAnnoEdilizia(r, campo);
        // Only the vehicle record's own mark closes its amounts; the record's byte 147 is a letter
        // of the seller's name (RPVC0115) and closes nothing.
        case 11420: return ChiusoSe(campo == veicoli::Spesa && r[veicoli::SegnoRate] == 'X');
        case 11610: return Regola11610(r, campo);
        case 11800:
            if (campo != multiriga::RRDESCRIZIONE) return Aperto;
            return ChiusoSe(ldint(r + multiriga::IndiceDescrizione) > 0);
        // A code with no rule closes nothing, so a new code has no effect until it is added to the
        // table or to this switch.
        default: return Aperto;
    }
}

}  // namespace ONERI_NS
