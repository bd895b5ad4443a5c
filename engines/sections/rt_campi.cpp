// Quadro RT ("740_RT2") around its computation: which fields the form may enter, what runs after
// each field, the tooltip of the excess tax, the pre-save checks and the checks of the quadro's
// four prospects.
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/sections/man03_interno.h"
#include "engines/sections/rt.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace man03 {

using namespace rt;

namespace {

// The enable rules return 0 for an open field and 1 for a closed one, so the result reads as
// "disabled" when taken as a truth value.
constexpr int Abilitato = 0;
constexpr int Disabilitato = 1;

// Takes the condition for closing the field, not for opening it: a true argument gives 1.
int Se(bool disabilitato) { return disabilitato ? Disabilitato : Abilitato; }
// "Set and disable": the field takes "X".
int Segna(char* r, int campo) {
    // The mark is written into the record while the form is only asking for the field's state, so
    // the rule changes data as well as answering.
    r[campo] = 'X';
    return Disabilitato;
}
// "Zero and disable": the amount at the field is zeroed.
int Azzeralo(char* r, int campo) {
    // The zeroed offset is the one passed in, which need not be the field being asked about: rules
    // 12060 and 12260 ask about `campo` but clear 41 and 1318.
    Azzera(r, campo);
    return Disabilitato;
}
// Membership test over byte offsets; the offsets must be starts of fields, as an offset inside a
// field matches nothing.
bool Fra(int campo, std::initializer_list<int> campi) {
    for (int c : campi)
        if (c == campo) return true;
    return false;
}

// Converts a loss to the share usable against gains taxed at the higher rate: 20 / 26 is about
// 0.7692, so a loss of 10,000 gives a ceiling of 7,692. The product is rounded before the callers
// compare it with the record's amounts.
Imp A7692(const char* r, int off) { return (I(r, off) * Imp::Da("0.7692")).Arrotonda(1); }

// Wraps KelLog so that the checks give only level, text and, where there is one, the name tied to
// the field. The level is either 0 or 32 throughout this code.
void Log(int livello, const char* testo, const char* campo = "") { KelLog(0, 0, 0, livello, testo, campo); }

// A field whose value must be "S" or "N": any other value becomes `predefinito`.
void SiNo(char* r, int campo, char predefinito) {
    // A blank counts as "any other value", so a new record gets the default too. Lower-case
    // letters are also replaced.
    if (r[campo] != 'S' && r[campo] != 'N') r[campo] = predefinito;
}

// The revalued-sale flags of code 12079: the prospect's code and the two revalued costs.
struct Rivalutata {
    // `costo1` and `costo2` are the fields cleared when the sale is no longer revalued; `codice`
    // is what the prospect functions take to pick the section.
    int flag, codice, costo1, costo2;
};
// One row for each revalued-sale flag. A flag without a row here gets no action from code 12079,
// not even the recalculation. The same cost offsets appear in the enable rules 12097, 12098, 12298
// and 12398, so a change must be made in both places.
const Rivalutata kRivalutate[] = {{RivalutateI, CodiceI, CostoRivalutatoI1, CostoRivalutatoI2},
                                  {RivalutateII, CodiceII, CostoRivalutatoII1, CostoRivalutatoII2},
                                  {RivalutateCripto, CodiceCripto, CostoRivalutatoCripto1, CostoRivalutatoCripto2},
                                  {RivalutateRT85, CodiceRT85, CostoRivalutato85a, CostoRivalutato85b}};

// Runs after a revalued-sale flag changes. With flag 1337 at "S", the prospect of code 1 is summed
// if it exists, otherwise the user is told to fill it in; at other values 1101 and 1108 are
// zeroed.
void Rivalutazione(char* r, int campo) {
    for (const auto& v : kRivalutate) {
        if (v.flag != campo) continue;
        if (r[campo] == 'S') {
            // The existence test comes first so that a missing prospect leads to the message and
            // not to a sum. The flag stays "S" in that case.
            if (fnEsisteProspettoRT(r, v.codice))
                sbSommaProspettoRT(r, v.codice);
            else
                KelMessaggio(0, 0, 0, 28,
                             v.codice == CodiceCripto
                                 ? "In presenza di cessione di Cripto attività rivalutate compilare la sezione \n\"Cripto attività rivalutate\" del presente quadro."
                                 : "In presenza di cessione di partecipazioni rivalutate compilare la sezione \n\"Partecipazioni rivalutate\" del presente quadro.");
        } else {
            // Both costs go, since a sale that is not revalued must not leave the earlier
            // prospect's amounts in the record.
            Azzera(r, v.costo1);
            Azzera(r, v.costo2);
        }
        // Reached from all three outcomes, the message included, and placed after the costs are
        // summed or cleared so that the computation runs on the updated record.
        sbCalcoliQuadroRT(r);
        return;
    }
}

// Lists the codes whose only after-field action is the full computation. A new code that needs
// nothing more belongs here; one with its own case in fnDopoCaseRT never gets to this test.
bool Calcola(int caso) {
    static const int codici[] = {12010, 12015, 12016, 12035, 12045, 12046, 12055, 12056, 12057, 12059, 12074,
                                 12075, 12076, 12078, 12080, 12085, 12095, 12097, 12098, 12105, 12110, 12111,
                                 12112, 12113, 12114, 12115, 12116, 12118, 12120, 12122, 12148, 12149, 12245,
                                 12246, 12255, 12256, 12257, 12298, 12346, 12355, 12356, 12357, 12398, 22246,
                                 22255, 22256, 22298};
    for (int c : codici)
        if (c == caso) return true;
    return false;
}

// The format must hold exactly one integer conversion. Text longer than the buffer is cut, and the
// terminator is kept.
void Formato(char* testo, size_t n, const char* formato, int valore) { std::snprintf(testo, n, formato, valore); }

}  // namespace

// ---- 1. field-enable rules -------------------------------------------------------------------------------

int fnAbilitaCampoRT(char* r, int campo, int caso) {
    // The rules below may write to the record, by defaulting, marking or zeroing, so asking for a
    // field's state is not a pure read. Each section flag can also be blank: some rules close on
    // "N", others on anything but "S", and a blank falls on different sides of the two.
    const char s1 = r[FlagSezioneI], s2 = r[FlagSezioneII], sc = r[FlagCripto], s85 = r[FlagRT85];
    switch (caso) {
        case 12000:
            // A blank section flag becomes "N", which means the section is computed.
            if (Vuoto(r, campo)) r[campo] = 'N';
            return Abilitato;
        case 12005:
            SiNo(r, campo, 'S');
            return Abilitato;
        case 12006:
            SiNo(r, campo, 'N');
            // The default is written even when the field ends up closed, which happens when there
            // is no existing record.
            return Se(C().bRecordEsistente == nullptr);
        case 12016: return Se(Vuoto(r, Manuale156));
        // With the section at "S" the mark is forced to "X" and locked. When the flag goes back to
        // "N", case 12000 of fnDopoCaseRT clears 1336 and 1338.
        case 12046: return s1 == 'S' ? Segna(r, campo) : Abilitato;
        case 12055: return Se(s1 == 'N');
        case 12056:
            // A loss entered by hand cannot stand beside a gain. With proceeds of 1,000 and costs
            // of 800 the difference is +200, so RT3 col. 1 is zeroed and closed. This must precede
            // the general rule, which would leave the field open because 1336 is marked.
            if (campo == MinusvalenzeI && s1 == 'N' && Segnato(r, PerditaManualeI) &&
                (I(r, CorrispettiviI) - I(r, CostiI)).Positivo())
                return Azzeralo(r, campo);
            // In a computed section the field is closed unless the by-hand mark is set; in a
            // section that is not computed it is open whatever the mark says.
            return Se(s1 == 'N' && Vuoto(r, PerditaManualeI));
        case 12057: return Se(s1 == 'N' && Vuoto(r, ImpostaManualeI));
        case 12060:
            // A negative tax leaves nothing for the excess to offset, so the amount used in RT8 is
            // cleared along with closing the field.
            if (s1 == 'N' && I(r, ImpostaI).Negativo()) return Azzeralo(r, EccedenzaUsataI);
            return Abilitato;
        case 12097:
            // At "S" the cost comes from the prospect, so 1080 and 256 are closed but keep their
            // amounts. At other values 256 and 721 are zeroed and closed, while 1080 opens for
            // entry.
            if (r[RivalutateRT85] == 'S') return Se(Fra(campo, {CostoRivalutato85, CostoRivalutato85a}));
            return Fra(campo, {CostoRivalutato85b, CostoRivalutato85a}) ? Azzeralo(r, campo) : Abilitato;
        case 12098:
            // Same scheme as the RT85 rule: a revalued sale closes 171 and 1101, an ordinary one
            // zeroes 1101 and 1108 and leaves 171 open.
            if (r[RivalutateI] == 'S') return Se(Fra(campo, {CostiI, CostoRivalutatoI1}));
            return Fra(campo, {CostoRivalutatoI2, CostoRivalutatoI1}) ? Azzeralo(r, campo) : Abilitato;
        case 12105:
        case 12120: return Se(s85 != 'S');
        // Only RT85 col. 1 can escape the lock of a computed section, and only with 1335 marked;
        // the other fields of this code stay closed.
        case 12115: return Se(s85 == 'N' && !(campo == Minusvalenze85 && Segnato(r, PerditaManualeRT85)));
        case 12116: return s85 == 'S' ? Segna(r, campo) : Abilitato;
        case 12118: return Se(s85 == 'N');
        // Field 827, like 369 under the next code, is open only while its by-hand mark is set.
        // Removing the mark closes it, and codes 12144 and 12151 then recompute.
        case 12145: return Se(!Segnato(r, Manuale827));
        case 12146: return Se(!Segnato(r, Manuale369));
        case 12148:
        // With 834 at "N" the residue copies are kept by the record itself, so they are not open
        // to entry.
        case 12149: return Se(r[CopiaResidui] == 'N');
        case 12246: return s2 == 'S' ? Segna(r, campo) : Abilitato;
        case 12255: return Se(s2 == 'N');
        case 12256:
            // Section II counterpart of rule 12056: a positive RT21 less RT22 overrides the
            // by-hand mark and zeroes RT23 col. 1.
            if (campo == MinusvalenzeII && s2 == 'N' && Segnato(r, PerditaManualeII) &&
                (I(r, CorrispettiviII) - I(r, CostiII)).Positivo())
                return Azzeralo(r, campo);
            return Se(s2 == 'N' && Vuoto(r, PerditaManualeII));
        case 12257: return Se(s2 == 'N' && Vuoto(r, ImpostaManualeII));
        case 12260:
            if (s2 == 'N' && I(r, ImpostaII).Negativo()) return Azzeralo(r, EccedenzaUsataII);
            return Abilitato;
        case 12298:
            if (r[RivalutateII] == 'S') return Se(Fra(campo, {CostiII, CostoRivalutatoII1}));
            return Fra(campo, {CostoRivalutatoII1, CostoRivalutatoII2}) ? Azzeralo(r, campo) : Abilitato;
        case 12346: return sc == 'S' ? Segna(r, campo) : Abilitato;
        case 12355:
            // These three crypto fields are closed whatever the section flag is, so the test
            // stands before it.
            if (Fra(campo, {Cripto284, RT34Col2, Cripto305})) return Disabilitato;
            return Se(sc == 'N');
        case 12356:
            if (campo == MinusvalenzeCripto && sc == 'N' && Segnato(r, PerditaManualeCripto) &&
                (I(r, CorrispettiviCripto) - I(r, CostiCripto)).Positivo())
                return Azzeralo(r, campo);
            return Se(sc == 'N' && Vuoto(r, PerditaManualeCripto));
        case 12357: return Se(sc == 'N' && Vuoto(r, ImpostaManualeCripto));
        case 12360: return Disabilitato;
        case 12398:
            if (r[RivalutateCripto] == 'S') return Se(Fra(campo, {CostiCripto, CostoRivalutatoCripto1}));
            return Fra(campo, {CostoRivalutatoCripto1, CostoRivalutatoCripto2}) ? Azzeralo(r, campo) : Abilitato;
        case 13100:
            // The five RT95 residues, 2018 to 2022, are results while RT85 is computed. Other
            // fields of this code stay open even then.
            return Se(s85 == 'N' && Fra(campo, {kRT95[0].residuo, kRT95[1].residuo, kRT95[2].residuo,
                                                kRT95[3].residuo, RT95Col2022}));
        // These are the `usato` fields of kOrdiniI1 and kOrdiniI2 plus the total 1640, written as
        // plain offsets. If those tables change, this list must follow.
        case 13400: return Se(s1 == 'N' && Fra(campo, {1017, 1045, 1528, 1591, 1598, 1605, 1640, 1710, 1801}));
        case 13500:
            // The `usato` fields of kOrdiniII, closed whenever section II is computed.
            if (Fra(campo, {1052, 1724, 1843, 1969})) return Se(s2 == 'N');
            if (Fra(campo, {1815, 1822, 1829, 1836})) return Se(s2 == 'N' && Nullo(r, PlusvalenzeII));
            return Abilitato;
        default: return Abilitato;
    }
}

// ---- 2. after-field actions ---------------------------------------------------------------------------------

int fnDopoCaseRT(char* r, int campo, int caso) {
    switch (caso) {
        case 10000:
            // The prospects are handled before the computation, which then works on the record as
            // they leave it; keep this order.
            sbProspettiRivalutati(r);
            sbCalcoliQuadroRT(r);
            break;
        case 12000:
            if (Vuoto(r, campo)) r[campo] = 'N';
            // Going back to a computed section drops the by-hand marks, which would otherwise keep
            // the loss and tax fields open. RT85 has only a loss mark to clear.
            if (r[campo] == 'N') {
                if (campo == FlagSezioneI) Sbianca(r, PerditaManualeI), Sbianca(r, ImpostaManualeI);
                else if (campo == FlagSezioneII) Sbianca(r, PerditaManualeII), Sbianca(r, ImpostaManualeII);
                else if (campo == FlagCripto) Sbianca(r, PerditaManualeCripto), Sbianca(r, ImpostaManualeCripto);
                else if (campo == FlagRT85) Sbianca(r, PerditaManualeRT85);
            }
            // At "S" the amounts belong to the user, so no recalculation follows the change.
            if (r[campo] != 'S') sbCalcoliQuadroRT(r);
            break;
        case 12005:
            SiNo(r, campo, 'S');
            sbCalcoliQuadroRT(r);
            break;
        case 12006:
            SiNo(r, campo, 'N');
            sbCalcoliQuadroRT(r);
            break;
        case 12060:
            // The automatic state lives in SRT(), outside the record, while the "X" at 1352 is
            // stored in it. The first user entry in a computed section switches the first off and
            // sets the second. This must come before the computation, so that it sees the excess
            // as set by the user.
            if (r[FlagSezioneI] == 'N' && SRT().bEccedenzaAutoSezI) {
                SRT().bEccedenzaAutoSezI = 0;
                r[EccedenzaUtenteI] = 'X';
            }
            sbCalcoliQuadroRT(r);
            break;
        case 12260:
            // Section II keeps its own pair, the SRT() state and 1358, so taking over the excess
            // in one section leaves the other automatic.
            if (r[FlagSezioneII] == 'N' && SRT().bEccedenzaAutoSezII) {
                SRT().bEccedenzaAutoSezII = 0;
                r[EccedenzaUtenteII] = 'X';
            }
            sbCalcoliQuadroRT(r);
            break;
        case 12360:
            if (r[FlagCripto] == 'N' && SRT().bEccedenzaAutoCripto) {
                SRT().bEccedenzaAutoCripto = 0;
                r[EccedenzaUtenteCripto] = 'X';
            }
            sbCalcoliQuadroRT(r);
            break;
        case 12079: Rivalutazione(r, campo); break;
        case 12144:
            // Recalculates when the mark on 827 is removed. While it is set, nothing runs here and
            // the amount stays as entered.
            if (!Segnato(r, Manuale827)) sbCalcoliQuadroRT(r);
            break;
        case 12151:
            if (!Segnato(r, Manuale369)) sbCalcoliQuadroRT(r);
            break;
        // The prospect codes 13000 to 13500 each call their own routine in place of the full
        // computation.
        case 13000: sbResiduiCertificate(r); break;
        case 13100: sbResiduiRT85(r); break;
        case 13400: sbCascataSezioneI(r); break;
        case 13500: sbCascataSezioneII(r); break;
        default:
            // A code that has no case and is not in Calcola's list does nothing, without any
            // report.
            if (Calcola(caso)) sbCalcoliQuadroRT(r);
            break;
    }
    return 0;
}

// ---- 3. tooltip -------------------------------------------------------------------------------------------------

int fnTooltipRT(char* testo, char* r, int caso) {
    Imp importo;
    if (caso == 12060) {
        // The excess still available is capped by the tax of section I: with 500 in 156 and a tax
        // of 300 the tooltip shows 300.
        importo = Min(I(r, Residua156), I(r, ImpostaI));
    } else if (caso == 12260) {
        importo = Min(I(r, Residua156) - I(r, EccedenzaUsataI), I(r, ImpostaII)).NonNegativo();
    } else {
        // Other codes, the crypto one included, leave `testo` untouched. The return value is 0
        // here as well, so it does not show whether a text was written.
        return 0;
    }
    char cifra[64] = "sul mod. F24 è pari a Euro ";
    Check(cifra, importo.Dati(), LunghezzaImporto, 5, 14, 0);
    std::strcpy(testo, "L'eccedenza d'imposta sostitutiva risultante\ndalla precedente dichiarazione e non compensata\n");
    std::strcat(testo, cifra);
    return 0;
}

// ---- 5. prospect messages ---------------------------------------------------------------------------------------

void sbMessaggiProspettoI(const char* r) {
    // Losses moved to section II may not exceed 76.92 percent of RT3 col. 1: with 10,000 there,
    // 7,692 passes and 7,693 is reported.
    if (I(r, DaCompensareRT24) > A7692(r, MinusvalenzeI))
        Log(32, "Il valore indicato nella colonna \"da compensare in RT24\" non può eccedere il 76,92% del valore indicato nel rigo RT3 col.1");
    if (I(r, PlusvalenzaNettaI).Negativo())
        Log(32, "Il totale delle minusvalenze di Redditi 2022 e quelle provenienti dalle sezioni II non possono eccedere il valore indicato in RT3");
}

void sbMessaggiProspettoIIA(const char* r) {
    char testo[300];
    for (const auto& c : kColonne7692)
        if (I(r, c.usato) > A7692(r, c.residuoI)) {
            // The doubled percent sign is needed because this text passes through snprintf, which
            // prints it as one.
            Formato(testo, sizeof testo,
                    "Il valore indicato nella colonna \"da compensare in RT24 col.1\" non può eccedere il 76,92%% del valore indicato nel rigo Minusvalenze RT92/2022 - Col. %d",
                    c.anno);
            Log(32, testo);
        }
    if (I(r, PlusvalenzaNettaII).Negativo())
        Log(32, "Il totale delle minusvalenze di Redditi 2022 e quelle provenienti dalla sezione I e/o III, non possono eccedere il valore indicato in RT23");
    // Equality passes: the whole of RT23 col. 1 may be offset in the year.
    if (I(r, TotaleCompensatoAnno) > I(r, MinusvalenzeII))
        Log(32, "Il \"Totale compensato\" per l'anno contabile corrente, indicato nella colonna \"da compensare in RT4\", non può eccedere il valore indicato nel rigo RT23 col.1");
}

void sbMessaggiProspettoIV(const char* r) {
    char testo[120];
    // Reports a column only when it is below zero; a residue of exactly zero means the loss is
    // used up and is accepted.
    auto negativa = [&](int colonna, int anno) {
        if (!I(r, colonna).Negativo()) return;
        Formato(testo, sizeof testo, "RT95 col. (%d) non puo' assumere valori negativi", anno);
        Log(32, testo);
    };
    for (const auto& c : kRT95) negativa(c.residuo, c.anno);
    // The 2022 column is outside kRT95, since it repeats RT85 col. 1 and has no used amount, so it
    // is checked separately and left out of the sum below.
    negativa(RT95Col2022, 2022);
    Imp usate;
    for (const auto& c : kRT95) usate += I(r, c.usato);
    // The four years are added before the comparison: 400 in each makes 1,600, which is reported
    // against a gain of 1,500 although no single year exceeds it.
    if (usate > I(r, Plusvalenze85))
        Log(32, "La somma dei valori presenti nella colonna da compensare in RT86 eccede il valore di RT85 col.2");
}

void sbMessaggiProspettoIntermediari(const char* r) {
    char testo[120];
    // Covers 2019 to 2022; the 2018 column has no residue to test.
    for (const auto& c : kCertificate)
        if (I(r, c.residuo).Negativo()) {
            Formato(testo, sizeof testo, "La colonna residuo (%d) non puo' assumere valori negativi", c.anno);
            Log(32, testo);
        }
    // The sum starts from 2018, which is not in kCertificate, and the loop adds the four later
    // years.
    Imp certificate = I(r, CertificateUsateRT5_2018);
    for (const auto& c : kCertificate) certificate += I(r, c.usateRT5);
    // RT4 is deducted first, so certified losses can only use the gain left: with 1,000 in RT3
    // col. 2 and 700 in RT4, up to 300 passes.
    if (certificate > I(r, PlusvalenzeI) - I(r, EccedenzeI))
        Log(32, "L'eccedenza di minusvalenze certificate dagli intermediari non può essere superiore alle plusvalenze imponibili (rigo RT3 col.2 - RT4)");
}

// ---- 4. pre-save checks ---------------------------------------------------------------------------------------------

void sbControlliRT(char* r, int argomento) {
    // The argument picks one group of checks: 0 section I, 1 section II, 2 crypto-assets, 4 rows
    // RT85/RT86, 6 the excess tax. Other values check nothing. The checks only log and correct no
    // amount, and within a group one message does not stop the next.
    switch (argomento) {
        case 0: {
            if (I(r, EccedenzeI) != I(r, EccedenzeI1) + I(r, EccedenzeI2))
                Log(0, "La somma di RT4 colonna 1 e 2 diverge dall'importo indicato in RT4 colonna 3");
            // A reminder, not a limit: it stops once 1336 is marked, as the loss is then the
            // user's own figure.
            if (I(r, MinusvalenzeI).Positivo() && Vuoto(r, PerditaManualeI) && r[RivalutateI] == 'S')
                Log(0, "Si ricorda che, in presenza di rivalutazione del costo di acquisto delle partecipazioni, l'assunzione del valore rideterminato non consente il realizzo di minusvalenze fiscalmente rilevanti. Controllare pertanto la correttezza del valore presente nel campo RT3 colonna 1 ed eventualmente inserire manualmente il valore esatto tramite barratura della casella \"Inserimento manuale\".", "QTINSRT3A");
            if (I(r, EccedenzeI) > I(r, PlusvalenzeI))
                Log(0, "La eccedenza di minusvalenze (rigo RT4 col.3) non può essere superiore alle plusvalenze imponibili (rigo RT3 col.2).", "QTRT4");
            // A zero RT5 col. 2 silences both this check and the next. Without that test in the
            // next one, an RT4 above RT3 col. 2 would make the right side negative and report RT5
            // as well as RT4.
            if (I(r, CertificateI1) > I(r, CertificateI) && !Nullo(r, CertificateI))
                Log(0, "L'importo delle eccedenze di minusvalenze certificate dagli intermediari degli anni precedenti non può superare il totale delle medesime eccedenze.", "QTRT5A");
            if (I(r, CertificateI) > I(r, PlusvalenzeI) - I(r, EccedenzeI) && !Nullo(r, CertificateI))
                Log(0, "La eccedenza di minusvalenze certificate dagli intermediari (rigo RT5 col.2) non può essere superiore alle plusvalenze imponibili (RT3 col. 2 - RT4 col.3).", "QTRT5B");
            // A negative RT7 is left out here; in a computed section rule 12060 already zeroes RT8
            // for it. The level is 32 when the section is computed and 0 when its amounts are
            // entered by hand.
            if (I(r, EccedenzaUsataI) > I(r, ImpostaI) && !I(r, ImpostaI).Negativo())
                Log(r[FlagSezioneI] == 'N' ? 32 : 0, "L'eccedenza d'imposta risultante dalla precedente dichiarazione può essere  utilizzata solo fino a concorrenza di RT7.", "QTRT8");
            if (Nullo(r, CorrispettiviI) && !Nullo(r, RT11))
                Log(0, "In assenza del rigo RT1, il rigo RT11 non dovrebbe essere compilato.", "QTPLUSPART4");
            sbMessaggiProspettoI(r);
            break;
        }
        case 1: {
            // RT24 has three partial columns where RT4 has two, and column 4 must equal their sum
            // exactly. All four empty also passes.
            if (I(r, EccedenzeII) != I(r, EccedenzeII1) + I(r, EccedenzeII2) + I(r, EccedenzeII3))
                Log(0, "La somma di RT24 colonna 1, 2 e 3 diverge dall'importo indicato in RT24 colonna 4");
            if (I(r, MinusvalenzeII).Positivo() && r[RivalutateII] == 'S' && Vuoto(r, PerditaManualeII))
                Log(0, "Si ricorda che, in presenza di rivalutazione del costo di acquisto delle partecipazioni, l'assunzione del valore rideterminato non consente il realizzo di minusvalenze fiscalmente rilevanti. Controllare pertanto la correttezza del valore presente nel campo RT23 colonna 1 ed eventualmente inserire manualmente il valore esatto tramite la barratura della casella \"Inserimento manuale\"", "QT23INMAN2B");
            if (I(r, EccedenzeII) > I(r, PlusvalenzeII))
                Log(0, "La eccedenza di minusvalenze (rigo RT24 col.4) non può essere superiore alle plusvalenze imponibili (rigo RT23 col. 2)", "QTECMIPR2B");
            if (I(r, CertificateII1) > I(r, CertificateII))
                Log(0, "L'importo delle eccedenze di minusvalenze certificate dagli intermediari degli anni precedenti non può superare il totale delle medesime eccedenze", "QTECMICEP2B");
            if (I(r, CertificateII) > I(r, PlusvalenzeII) - I(r, EccedenzeII))
                Log(0, "La eccedenza di minusvalenze certificate dagli intermediari (rigo RT25 col. 2) non può essere superiore alle plusvalenze imponibili (rigo RT23 col. 2 - RT24 col.4)", "QTECMICE2B");
            if (I(r, EccedenzaUsataII) > I(r, ImpostaII))
                Log(32, "L'eccedenza d'imposta  risultante dalla precedente dichiarazione al netto di quella utilizzata in RT8 può essere  utilizzata  solo fino a concorrenza di RT27", "QTECCPRDI2B");
            if (Nullo(r, CorrispettiviII) && !Nullo(r, RT30))
                Log(0, "In assenza del rigo RT21, il rigo RT30 non dovrebbe essere compilato.", "QTPLUSPART1");
            sbMessaggiProspettoIIA(r);
            break;
        }
        case 2:
            if (I(r, MinusvalenzeCripto).Positivo() && r[RivalutateCripto] == 'S' && Vuoto(r, PerditaManualeCripto))
                Log(0, "Si ricorda che, in presenza di rivalutazione del costo di acquisto delle partecipazioni, l'assunzione del valore rideterminato non consente il realizzo di minusvalenze fiscalmente rilevanti. Controllare pertanto la correttezza del valore presente nel campo RT33 colonna 1 ed eventualmente inserire manualmente il valore esatto tramite la barratura della casella \"Inserimento manuale\"", "QT23INMAN2C");
            // With 1,000 in RT33 col. 2 and 400 in RT34 col. 2, an RT35 col. 2 of up to 600
            // passes.
            if (I(r, RT35Col2) > I(r, PlusvalenzeCripto) - I(r, RT34Col2))
                Log(0, "La eccedenza di minusvalenze certificate dagli intermediari (rigo RT35 col. 2) non può essere superiore alle plusvalenze imponibili (rigo RT33 col. 2 - RT34 col.2)", "QTECMICE2C");
            break;
        case 4:
            if (I(r, Minusvalenze85).Positivo() && Vuoto(r, PerditaManualeRT85) && r[RivalutateRT85] == 'S')
                Log(0, "Si ricorda che, in presenza di rivalutazione del costo di acquisto delle partecipazioni, l'assunzione del valore rideterminato non consente il realizzo di minusvalenze fiscalmente rilevanti. Controllare pertanto la correttezza del valore presente nel campo RT85 colonna 1 ed eventualmente inserire manualmente il valore esatto tramite barratura della casella \"Inserimento manuale\".", "QTFLINSMANRT23");
            if (I(r, MinusUsate86) > I(r, Plusvalenze85))
                Log(0, "La eccedenza di minusvalenze (rigo RT86), non può essere superiore alle plusvalenze imponibili (rigo RT85 col. 2).", "QTRT24B");
            sbMessaggiProspettoIV(r);
            break;
        case 6:
            // An empty delegation is not a mismatch, so the comparison runs only when 298 holds an
            // amount.
            if (I(r, UsataF24) != I(r, DelegaF24) && !Nullo(r, DelegaF24))
                Log(0, "Il valore di RT103 Col.2 diverge da quello  presente nel mod. F24.", "QTCOMPF24");
            // 156 is 148 less 134, so it turns negative when the F24 offset exceeds the excess
            // brought forward: 500 less 600 gives -100.
            if (I(r, Residua156).Negativo())
                Log(0, "L’importo indicato dell’eccedenza residua riportata dallo scorso anno, al netto delle compensazioni effettuate con il Mod. F24 è negativo.", "QTECCRESUTIL");
            break;
        default:
            break;
    }
}

}  // namespace man03
