// IVS: what happens around each field of the calculation record (case codes 1 to 299): the
// after-field rules, the field-enable rules and the month checks.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/release.h"
#include "engines/sections/man03_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"

namespace man03 {
namespace {

using namespace ivs;

bool Tra(int campo, std::initializer_list<int> campi) {
    for (int c : campi)
        if (c == campo) return true;
    return false;
}

// Each field is cleared with the default length of Sbianca, so this list suits only fields of that
// size. Longer ones pass their length to Sbianca directly, as DopoPosizione does with the 16
// characters of the holder's code.
void SbiancaCampi(char* r, std::initializer_list<int> campi) {
    for (int c : campi) Sbianca(r, c);
}

// Both end months count, hence the + 1: a period from 3 to 8 gives 6. A period with both ends at
// zero gives 1, not 0, so a test for an empty period must look at the fields themselves.
int MesiPeriodo(const char* r) { return N(r, PeriodoA) - N(r, PeriodoDa) + 1; }
int MesiFascia1(const char* r) { return N(r, Mesi50) + N(r, MesiU21) + N(r, MesiOrd); }
int MesiFascia2(const char* r) { return N(r, MesiF2_50) + N(r, MesiF2U21) + N(r, MesiF2Ord); }

const char* const kMesiOltreDodici = "Mesi  di  attività  maggiori  di  12.";
// This text and the two after it differ only at the end (a closing sentence, a trailing blank,
// nothing). A change of wording has to be made in all three.
const char* const kMesiSuperioriPeriodo =
    "I mesi  di  attività  non   possono   essere   superiori \nal numero di mesi indicati nel campo \"Periodo di riferimento\". \nControllare i dati immessi.";
const char* const kMesiSuperioriPeriodoBreve =
    "I mesi  di  attività  non   possono   essere   superiori \nal numero di mesi indicati nel campo \"Periodo di riferimento\". ";
const char* const kMesiSuperioriPeriodo120 =
    "I mesi  di  attività  non   possono   essere   superiori \nal numero di mesi indicati nel campo \"Periodo di riferimento\".";
const char* const kRiduzioneApplicabile =
    "La riduzione   dei  contributi   è  applicabile \nsolo per i mesi  nei  quali esiste la condizione \nche da' il diritto all'agevolazione contributiva.";
const char* const kDomandaAcconto =
    "Si vuole selezionare automaticamente anche lo stesso campo \npresente nella tablet relativa all’acconto? \n\n";
const char* const kDomandaRedditoAcconto =
    "Si vuole compilare automaticamente anche lo stesso campo \npresente nella tablet relativa all’acconto? \n\n";

std::string Compie21NelCorso() {
    // snprintf cuts the text at the size of this buffer, so a longer message needs a larger array.
    // The copy into a std::string lets the text outlive the buffer, and callers must keep that
    // string alive while they use its c_str().
    char t[400];
    std::snprintf(t, sizeof t,
                  "E' stato indicato che il collaboratore compie 21 anni nel corso \ndel %d. Il numero dei mesi come collaboratore a  contribuzione \npiena non può corrispondere al numero dei mesi del  periodo  di \nriferimento.",
                  rilascio::AnnoImposta);
    return t;
}

// ---- 6. month checks ---------------------------------------------------------------------------------

bool fnMesiOltreDodici(int a, int b, int c) { return a + b + c > 12; }

bool fnMesiConCollegatoOltreDodici(const char* r, int fascia) {
    // The linked record is read as it stands in C().RecordCollegato, and the test >= 13 on whole
    // months is the same limit as > 12 elsewhere. With 7 months here and 5 there the year is full
    // and passes; 7 and 6 make 13 and fail.
    const char* a = C().RecordCollegato;
    return (fascia == 1 ? MesiFascia1(r) + MesiFascia1(a) : MesiFascia2(r) + MesiFascia2(a)) >= 13;
}

bool fnMesiConPrincipaleOltreDodici(const char* r, int fascia) {
    // The main record's months come from totals kept in S(), not from a record buffer. They must
    // be up to date before a field of the second record is checked, or the sum is made with old
    // months.
    return (fascia == 1 ? MesiFascia1(r) + S().mesiFascia1Principale : MesiFascia2(r) + S().mesiFascia2Principale) >= 13;
}

bool fnMesiAccontiOltreDodici(const char* r, int fascia) {
    return (fascia == 1 ? N(r, MesiAccU21) + N(r, MesiAccOrd) + N(r, MesiAcc50)
                        : N(r, MesiAccF2U21) + N(r, MesiAccF2Ord) + N(r, MesiAccF2_50)) >= 13;
}

// The other record of the year (the main record in category-change mode, the partner otherwise).
bool AltroOltreDodici(const char* r, int fascia) {
    // In category-change mode the flag on the record is not looked at. Outside that mode the
    // linked record counts only when the flag is 'S', so months left in its buffer do no harm to a
    // record without a change of category.
    if (S().bVariazioneCategoria) return fnMesiConPrincipaleOltreDodici(r, fascia);
    return r[VariazioneCategoria] == 'S' && fnMesiConCollegatoOltreDodici(r, fascia);
}

bool AccontiOltreDodici(const char* r, int fascia) {
    // Both operands add the same three fields of the band against the same limit of 12, so a new
    // limit must be set in both. Unlike the balance months, the advances are not added to those of
    // another record.
    if (fascia == 1)
        return fnMesiOltreDodici(N(r, MesiAcc50), N(r, MesiAccOrd), N(r, MesiAccU21)) || fnMesiAccontiOltreDodici(r, 1);
    return fnMesiOltreDodici(N(r, MesiAccF2_50), N(r, MesiAccF2Ord), N(r, MesiAccF2U21)) || fnMesiAccontiOltreDodici(r, 2);
}

// The month check of a field: true (message shown) when its months, with those that share the
// year, exceed 12. A value of zero passes.
bool MesiRifiutati(const char* r, int campo, int caso) {
    // Only the field just left is tested for zero. With 8 and 6 months in two columns the total of
    // 14 is refused on leaving either one, but a user who clears one of them to 0 can move on.
    if (N(r, campo) <= 0) return false;
    bool oltre = false;
    if (Tra(campo, {Mesi50, MesiOrd, MesiU21})) {
        oltre = fnMesiOltreDodici(N(r, Mesi50), N(r, MesiOrd), N(r, MesiU21)) || AltroOltreDodici(r, 1);
        // The 50 per cent field of band 1 also answers for band 2, but only through the other
        // record: band 2 of this record alone is not added up here. The advances branch below does
        // check its own band 2 for MesiAcc50.
        if (campo == Mesi50 && !oltre) oltre = AltroOltreDodici(r, 2);
    } else if (Tra(campo, {MesiF2_50, MesiF2Ord, MesiF2U21})) {
        oltre = fnMesiOltreDodici(N(r, MesiF2_50), N(r, MesiF2Ord), N(r, MesiF2U21)) || AltroOltreDodici(r, 2);
    } else if (Tra(campo, {MesiAcc50, MesiAccOrd, MesiAccU21})) {
        oltre = AccontiOltreDodici(r, 1) || (campo == MesiAcc50 && AccontiOltreDodici(r, 2));
    } else if (Tra(campo, {MesiAccF2_50, MesiAccF2Ord, MesiAccF2U21})) {
        oltre = AccontiOltreDodici(r, 2);
    }
    if (!oltre) return false;
    // The code and the mode choose only the way the message is shown. The text and the refusal are
    // the same on both paths.
    if (caso == 80 && S().bVariazioneCategoria) KelMessaggio(0, 0, 0, 26, kMesiOltreDodici);
    else MessDisp(0, 7, 20, 256, 0, kMesiOltreDodici);
    return true;
}

}  // namespace

int ControllaSedeInps(char* r, int campo) {
    // A blank code is accepted without a lookup, so the field may be left empty. A code that is
    // not found is erased before -1 is returned, and the user starts again from an empty field.
    if (contalettere(r + campo, 4) == 0) return 0;
    const int h = HandleSlot(pds::SlotUfficiInps);
    // A missing handle gives length -1, which skips the lookup and ends in the same message and
    // erasure as an unknown code.
    const int lunghezza = h >= 0 ? isam::LunghezzaRecord(h) : -1;
    if (lunghezza > 0) {
        // The buffer has the length of a whole record, not just of the key, because isamrk is
        // given it to work on. The key is the letter 'B' and the four characters of the code, with
        // blanks everywhere else.
        std::string k(static_cast<size_t>(lunghezza), ' ');
        k[0] = 'B';
        std::memcpy(k.data() + sedi::Codice, r + campo, 4);
        if (isamrk(h, k.data(), 0) == 0) return 0;
    }
    KelMessaggio(0, 0, 0, 28, "Codice INPS Inesistente !!");
    Sbianca(r, campo, 4);
    return -1;
}

// ---- 4. after-field rules ------------------------------------------------------------------------------

namespace {

// What the after-field rules share: the record, the field just left, and the two marks that
// steer them.
struct DopoCampo {
    // The rules write straight into the caller's record through this pointer. A const DopoCampo&
    // protects the pointer and the marks, not the characters of the record.
    char* r;
    int campo;
    // The contributions are typed by hand (mark 'S'): the rules that compute them stand aside.
    bool bManuale;
    // The record was not stored yet: it takes the defaults a stored record already has.
    bool bRecordNuovo;
};

// The totals of the balance and the advances.
void Totali(const DopoCampo& k) {
    // Totals are computed in manual mode too, so typed amounts also reach the balance and the
    // advances.
    sbCalcolaSaldoIVS(k.r);
    sbCalcolaAccontiIVS(k.r);
}
void EtichetteRiduzioni(const DopoCampo& k) {
    sbEtichetteRiduzioniSaldo(k.r);
    sbEtichetteRiduzioniAcconti(k.r);
}
// The months of the balance spread over the columns (not by hand, not in category-change mode).
void RipartisciMesi(const DopoCampo& k) {
    if (!k.bManuale && !S().bVariazioneCategoria) sbRipartisciMesiSaldo(k.r, k.campo);
}
void AzzeraColonne(const DopoCampo& k) {
    if (!k.bManuale) sbAzzeraColonneNonUsate(k.r);
}
// Labels, maternity contribution and reduction period, totals.
void Ricalcola(const DopoCampo& k) {
    // In manual mode only the labels and the totals are redone, which leaves the typed maternity
    // and reduction values alone. The totals come last so that they start from what the earlier
    // steps have written.
    EtichetteRiduzioni(k);
    if (!k.bManuale) {
        sbContributoMaternita(k.r);
        sbPeriodoRiduzione(k.r);
    }
    Totali(k);
}
// After a reduction flag: months spread, labels, the reduction period, totals.
void DopoRiduzione(const DopoCampo& k) {
    // The months are spread first because the later steps work on the columns. The maternity
    // contribution is not recomputed here, which is the difference from calling RipartisciMesi and
    // then Ricalcola.
    RipartisciMesi(k);
    EtichetteRiduzioni(k);
    if (!k.bManuale) sbPeriodoRiduzione(k.r);
    Totali(k);
}
// A reduction column cleared takes its months of both bands with it.
void AzzeraMesi(const DopoCampo& k, int mesi, int mesiFascia2) {
    // Months typed by hand survive the clearing of the flag.
    if (k.bManuale) return;
    AzzeraN(k.r, mesi);
    AzzeraN(k.r, mesiFascia2);
}
// A zero from KelMessaggio counts as yes, and any other value as no.
bool Domanda(int tipo, const char* testo) { return KelMessaggio(0, 0, 0, tipo, testo) == 0; }
void MessaggioRiduzione() { KelMessaggio(0, 0, 0, 26, kRiduzioneApplicabile); }

// Code 20: the position (holder or collaborator) sets the flat rates, the holder's code, the
// kind of member.
int DopoPosizione(DopoCampo& k) {
    char* r = k.r;
    sbAccontiAnnoPrecedente(r);
    if (r[Posizione] == 'T') {
        // A holder has no other holder, so the code is erased, and the under-21 marks go with it
        // outside manual mode. This agrees with the enable rules, which close those marks for
        // position 'T'; a mark left behind could not be removed by the user.
        Sbianca(r, CodiceFiscaleTitolare, 16);
        S().bAliquotaUnicaSaldo = -1;
        S().bAliquotaUnicaAcconti = -1;
        if (!k.bManuale) {
            SbiancaCampi(r, {Minore21, Compie21, Minore21Acconti, Compie21Acconti});
            if (Segnato(r, Riduzione35Saldo)) Sbianca(r, Riduzione50Acconti);
        }
        // Only a new record gets the default kind, '1' for a holder and '2' for a collaborator. A
        // stored record keeps the one it has, even when the position changes.
        if (k.bRecordNuovo) r[TipoIscritto] = '1';
    } else if (r[Posizione] == 'C') {
        S().bAliquotaUnicaSaldo = 0;
        S().bAliquotaUnicaAcconti = 0;
        Sbianca(r, SegnoTitolare);
        if (Segnato(r, Riduzione35Saldo) && !k.bManuale) SbiancaCampi(r, {Minore21Acconti, Compie21Acconti});
        if (k.bRecordNuovo) r[TipoIscritto] = '2';
    } else {
        // Any position other than 'T' or 'C', a blank included, empties the category and its
        // description but leaves the two flat-rate flags as they were.
        Sbianca(r, Categoria, 2);
        Sbianca(r, Descrizione, 20);
    }
    // Unused columns are emptied before the months are spread, and the amounts are computed after
    // both. In another order the amounts would rest on months of columns that the new position no
    // longer uses.
    AzzeraColonne(k);
    RipartisciMesi(k);
    Ricalcola(k);
    return 0;
}

// Codes 21 (and 51-221 on its field): without the manual mark of 1968 the prior credit is the
// prior excess of the F24.
void CreditoPrecedenteF24(const DopoCampo& k) {
    // With the mark set the target is left as it is, so a typed credit is not overwritten.
    if (Vuoto(k.r, Manuale1968)) Metti(k.r, CreditoPrecF24, I(k.r, CreditoPrecEccedenzaF24));
}

// Code 25: the holder of a collaborator lends a new record the company code and INPS position.
int DopoTitolare(const DopoCampo& k) {
    char* r = k.r;
    // The lookup uses the holder's code as the key among records of type Calcolo. If the holder
    // has no such record the fields stay as they are and the rule still returns 0, so an unknown
    // holder is not refused here.
    if (contalettere(r + k.campo, 16) != 0 && k.bRecordNuovo) {
        Archivio a("/usr/diz4/qivs");
        a.Chiave(ivs::Calcolo, r + k.campo);
        if (a.Leggi()) {
            std::memcpy(r + CodiceAzienda, a.Buf() + CodiceAzienda, LunghezzaImporto);
            std::memcpy(r + PosizioneInps, a.Buf() + PosizioneInps, 2);
        }
    }
    return 0;
}

// Code 30: the manual switch marks every typed amount, and the mode follows it.
int DopoManuale(DopoCampo& k) {
    char* r = k.r;
    // The five marks are only set here. Going back to a value other than 'S' does not run this
    // loop and does not take them away.
    if (r[Manuale] == 'S')
        for (int c : {MaternitaManuale, VersatoManuale, IV0949, Manuale1968, IV0405}) r[c] = 'X';
    k.bManuale = r[Manuale] == 'S';
    if (k.campo == Manuale && r[k.campo] == 'N') sbAzzeraColonneNonUsate(r);
    else Azzera(r, IV0347);
    // The spread is called directly and not through RipartisciMesi, so after the manual switch it
    // runs in category-change mode as well.
    if (!k.bManuale) sbRipartisciMesiSaldo(r, k.campo);
    Ricalcola(k);
    return 0;
}

// Code 31: the last month of the period of the balance or of the advances.
int DopoFinePeriodo(const DopoCampo& k) {
    const char* r = k.r;
    if (k.campo == PeriodoA) {
        // An end month of zero or before the start is refused at once, before any message or
        // computation. From 5 to 3 returns -1, while 5 to 5 is a period of one month.
        if (N(r, PeriodoA) == 0 || N(r, PeriodoA) < N(r, PeriodoDa)) return -1;
        // A mismatch is only a warning. With a period from 1 to 12 and band 1 months of 6 and 5
        // the sum is 11 against 12: the message appears, then the months are spread and the rule
        // goes on to return 0.
        if (MesiFascia1(r) != MesiPeriodo(r))
            KelMessaggio(0, 0, 0, 28,
                         "Il numero di mesi di attività assoggettati a contribuzione non corrisponde \nal numero di mesi indicati nel campo \"Periodo di riferimento\". \nControllare i dati immessi.");
        RipartisciMesi(k);
    } else if (k.campo == AccontiA) {
        if (N(r, AccontiA) == 0 || N(r, AccontiA) < N(r, AccontiDa)) return -1;
        if (N(r, MesiAccU21) + N(r, MesiAccOrd) + N(r, MesiAcc50) != N(r, AccontiA) - N(r, AccontiDa) + 1)
            KelMessaggio(0, 0, 0, 28,
                         "Il periodo di soggezione ai contributi INPS non coincide \ncon i mesi di attività indicati per il calcolo degli stessi. \nControllare i dati immessi.");
        RipartisciMesi(k);
    }
    EtichetteRiduzioni(k);
    Ricalcola(k);
    return 0;
}

// Code 32: an advance left blank is due.
int DopoAccontoDovuto(const DopoCampo& k) {
    // The default is written before the totals, so they see 'S' and not a blank. An 'N' typed by
    // the user is kept, and it closes the matching paid amount in the enable rules.
    if ((k.campo == PrimoAccontoDovuto || k.campo == SecondoAccontoDovuto) && Vuoto(k.r, k.campo)) k.r[k.campo] = 'S';
    Totali(k);
    return 0;
}

// Code 33: the category's description, and for categories 2 and 3 the incomes read again.
int DopoCategoria(const DopoCampo& k) {
    char* r = k.r;
    const char categoria = r[k.campo];
    DescrizioneCategoria(r, categoria, Descrizione);
    if (categoria != '2' && categoria != '3') return 0;
    char tabella[tab::LunghezzaRecord];
    // The table row serves only to know that it exists; its content is not used here. Without it
    // the incomes and the totals keep their earlier values, although the description has already
    // been changed.
    if (LeggiTabella(categoria, tabella) == 0) return 0;
    sbLeggiRedditiIVS(r);
    Totali(k);
    return 0;
}

// Code 35: the typed incomes of the balance and the advances.
int DopoRedditoManuale(const DopoCampo& k) {
    char* r = k.r;
    const int campo = k.campo;
    int esito = 0;
    if (campo != RedditoSaldoManuale && campo != RedditoAccontiManuale) {
        // Fields other than the two income marks must hold 'S', or the rule returns -1. The totals
        // are computed in that case too.
        esito = r[campo] == 'S' ? 0 : -1;
    } else if (campo == RedditoSaldoManuale && k.bRecordNuovo && Segnato(r, RedditoSaldoManuale) &&
               Vuoto(r, RedditoAccontiManuale)) {
        // Marking the balance income of a new record marks the advances as well.
        // DopoImportiManuali relies on this pair of marks to copy the typed income without asking.
        r[RedditoAccontiManuale] = 'X';
    }
    Totali(k);
    return esito;
}

// Code 36: the reduction flags of 35 and 50 per cent, of the balance and of the advances.
int DopoRiduzioni(const DopoCampo& k) {
    char* r = k.r;
    const int campo = k.campo;
    if (campo == Riduzione35Saldo) {
        // The 35 and 50 per cent reductions and the under-21 marks exclude one another, so
        // choosing one clears the rest. The enable rules of code 36 close the flags on the same
        // grounds; a change to one side needs the other.
        if (!k.bManuale) SbiancaCampi(r, {Riduzione50Saldo, Minore21, Compie21});
        if (Segnato(r, Riduzione35Saldo) && r[Tipo] == ivs::Calcolo) {
            if (Domanda(154, kDomandaAcconto)) r[Riduzione35Acconti] = 'X';
            // This clearing does not depend on the answer or on manual mode: even after a no, the
            // advances lose their 50 per cent and under-21 marks. In the 50 per cent branch below,
            // by contrast, the advances change only after a yes.
            SbiancaCampi(r, {Riduzione50Acconti, Minore21Acconti, Compie21Acconti});
        }
    } else if (campo == Riduzione50Saldo) {
        if (Vuoto(r, campo)) {
            AzzeraMesi(k, Mesi50, MesiF2_50);
        } else if (Segnato(r, campo)) {
            if (!k.bManuale) SbiancaCampi(r, {Minore21, Compie21, Riduzione35Saldo});
            if (r[Tipo] == ivs::Calcolo && Domanda(154, kDomandaAcconto)) {
                r[Riduzione50Acconti] = 'X';
                sbRipartisciMesiAcconti(r);
                Sbianca(r, Riduzione35Acconti);
            }
        }
    } else if (campo == Riduzione50Acconti) {
        if (Vuoto(r, campo)) {
            AzzeraMesi(k, MesiAcc50, MesiAccF2_50);
        } else if (Segnato(r, campo)) {
            if (!k.bManuale) SbiancaCampi(r, {Minore21Acconti, Compie21Acconti});
            MessaggioRiduzione();
        }
    }
    RipartisciMesi(k);
    Ricalcola(k);
    return 0;
}

// Code 41: the months of the 50 per cent column, of either band.
int DopoMesi50(const DopoCampo& k, int caso) {
    const char* r = k.r;
    if (MesiRifiutati(r, k.campo, caso)) return -1;
    int esito = 0;
    // More months than the period bring the message, but the field is refused only if another
    // column shares them. For a period of 6 months, 7 in this column alone is accepted after the
    // warning, while 5 here and 2 ordinary months return -1.
    if (k.campo == Mesi50 && MesiPeriodo(r) < MesiFascia1(r)) {
        KelMessaggio(0, 0, 0, 28, kMesiSuperioriPeriodo);
        if (N(r, MesiOrd) > 0 || N(r, MesiU21) > 0) esito = -1;
    } else if (k.campo == MesiF2_50 && MesiPeriodo(r) < MesiFascia2(r)) {
        KelMessaggio(0, 0, 0, 28, kMesiSuperioriPeriodo);
        if (N(r, MesiF2Ord) > 0 || N(r, MesiF2U21) > 0) esito = -1;
    }
    // The amounts are recomputed even when the field is refused for the period. A refusal by
    // MesiRifiutati leaves earlier and recomputes nothing.
    Ricalcola(k);
    return esito;
}

// Code 50: the under-21 marks.
int DopoMinore21(const DopoCampo& k) {
    if (k.campo == Compie21Acconti && Segnato(k.r, k.campo)) MessaggioRiduzione();
    AzzeraColonne(k);
    RipartisciMesi(k);
    EtichetteRiduzioni(k);
    // The reduction period is computed before the maternity contribution, the reverse of
    // Ricalcola. Putting a call to Ricalcola in place of these steps would change that order.
    if (!k.bManuale) {
        sbPeriodoRiduzione(k.r);
        sbContributoMaternita(k.r);
    }
    Totali(k);
    return 0;
}

// Codes 51-221: the typed amounts (credit of 1968, maternity, the income of the balance that the
// advances may take).
int DopoImportiManuali(const DopoCampo& k) {
    char* r = k.r;
    if (k.campo == Manuale1968) {
        CreditoPrecedenteF24(k);
    } else if (k.campo == MaternitaManuale) {
        sbContributoMaternita(r);
    } else if (k.campo == RedditoSaldo) {
        // On a stored record the advances may already hold an income of their own, so the copy
        // needs a yes, a non-null amount and no category-change mode. On a new record the two
        // marks are enough, and the copy is silent.
        if (!k.bRecordNuovo) {
            if (Segnato(r, RedditoSaldoManuale) && !Nullo(r, RedditoSaldo) && !S().bVariazioneCategoria &&
                Domanda(90, kDomandaRedditoAcconto)) {
                r[RedditoAccontiManuale] = 'X';
                Metti(r, RedditoAcconti, I(r, RedditoSaldo));
            }
        } else if (Segnato(r, RedditoSaldoManuale) && Segnato(r, RedditoAccontiManuale)) {
            Metti(r, RedditoAcconti, I(r, RedditoSaldo));
        }
    }
    Totali(k);
    return 0;
}

// Code 80: the ordinary months of band 1.
int DopoMesiOrdinari(const DopoCampo& k, int caso) {
    const char* r = k.r;
    if (MesiRifiutati(r, k.campo, caso)) return -1;
    // The warning is left out when the ordinary months fill the period and the member turns 21.
    // With a period of 6, 6 ordinary and 2 under-21 months make 8, yet no message appears. In the
    // other cases the message is shown and the field is still accepted.
    if (k.campo == MesiOrd && MesiPeriodo(r) < MesiFascia1(r) &&
        !(N(r, MesiOrd) == MesiPeriodo(r) && Segnato(r, Compie21)))
        KelMessaggio(0, 0, 0, 28, kMesiSuperioriPeriodo);
    if (!k.bManuale) {
        sbPeriodoRiduzione(k.r);
        sbContributoMaternita(k.r);
    }
    Totali(k);
    return 0;
}

// Code 81: the ordinary months of band 2.
int DopoMesiOrdinariFascia2(const DopoCampo& k, int caso) {
    const char* r = k.r;
    if (MesiRifiutati(r, k.campo, caso)) return -1;
    if (k.campo == MesiF2Ord) {
        // The two messages exclude each other. For a period of 12 months, 12 ordinary months alone
        // do not exceed it, so with Compie21 marked the second message appears; one more month in
        // another column brings the first instead. Both are warnings, and no amounts are
        // recomputed.
        if (MesiFascia2(r) > MesiPeriodo(r)) KelMessaggio(0, 0, 0, 28, kMesiSuperioriPeriodoBreve);
        else if (Segnato(r, Compie21) && N(r, MesiF2Ord) == MesiPeriodo(r))
            KelMessaggio(0, 0, 0, 28, Compie21NelCorso().c_str());
    }
    return 0;
}

// Code 82: the 50 per cent reduction of the balance or of the advances.
int DopoRiduzione50(const DopoCampo& k) {
    char* r = k.r;
    const int campo = k.campo;
    // Unlike DopoRiduzioni, this rule does not offer to copy the flag to the advances. On the
    // advances it also clears the 35 per cent flag.
    if (campo == Riduzione50Saldo) {
        if (Vuoto(r, campo)) {
            AzzeraMesi(k, Mesi50, MesiF2_50);
        } else if (Segnato(r, campo) && !k.bManuale) {
            SbiancaCampi(r, {Minore21, Compie21});
        }
    } else if (campo == Riduzione50Acconti) {
        if (Vuoto(r, campo)) {
            AzzeraMesi(k, MesiAcc50, MesiAccF2_50);
        } else if (Segnato(r, campo)) {
            if (!k.bManuale) SbiancaCampi(r, {Minore21Acconti, Compie21Acconti, Riduzione35Acconti});
            MessaggioRiduzione();
        }
    }
    DopoRiduzione(k);
    return 0;
}

// Codes 83 and 84: the under-21 marks of the advances (84 tells where the reduction applies).
int DopoMinore21Acconti(const DopoCampo& k, int caso) {
    if (caso == 84 && k.campo == Compie21Acconti && Segnato(k.r, k.campo)) MessaggioRiduzione();
    // Columns are emptied before DopoRiduzione spreads the months again, so the spread does not
    // meet months of a mark just removed.
    AzzeraColonne(k);
    DopoRiduzione(k);
    return 0;
}

// Code 90: the under-21 months of band 1.
int DopoMesiU21(const DopoCampo& k, int caso) {
    const char* r = k.r;
    if (MesiRifiutati(r, k.campo, caso)) return -1;
    // Exceeding the period is only a warning here: the amounts are recomputed and the field is
    // accepted.
    if (k.campo == MesiU21 && MesiPeriodo(r) < MesiFascia1(r)) KelMessaggio(0, 0, 0, 28, kMesiSuperioriPeriodo120);
    if (!k.bManuale) {
        sbContributoMaternita(k.r);
        sbPeriodoRiduzione(k.r);
    }
    Totali(k);
    return 0;
}

// Code 91: the under-21 months of band 2.
int DopoMesiU21Fascia2(const DopoCampo& k, int caso) {
    const char* r = k.r;
    if (MesiRifiutati(r, k.campo, caso)) return -1;
    if (k.campo == MesiF2U21 && MesiPeriodo(r) < MesiFascia2(r))
        KelMessaggio(0, 0, 0, 28, kMesiSuperioriPeriodoBreve);
    return 0;
}

// Code 230: the minimum not due, with the maternity contribution and the reduction period.
int DopoMinimaleNonDovuto(const DopoCampo& k) {
    char* r = k.r;
    if (!k.bManuale) {
        if (k.campo == MinimaleNonDovuto) sbContributoMaternita(r);
        sbPeriodoRiduzione(r);
        // The percentage is zeroed after sbContributoMaternita, so nothing that call leaves in it
        // survives when the flag is blank. Moving this line up would lose that.
        if (Vuoto(r, MinimaleNonDovuto)) Azzera(r, MaternitaPerc);
    }
    Totali(k);
    return 0;
}

}  // namespace

// The value returned is 0 to accept the field and -1 to refuse it. A code without a case is
// accepted and does nothing. This switch and the one in fnCampoIVSDisabilitato are independent, so
// a new code has to be considered in both.
int fnDopoCampoIVS(char* r, int campo, int caso) {
    DopoCampo k{.r = r, .campo = campo, .bManuale = r[Manuale] == 'S',
                .bRecordNuovo = ::man03::C().bRecordEsistente == nullptr};
    if (caso >= 1 && caso <= 12) return fnDopoCampoCodiceINPS(r, campo, caso);
    switch (caso) {
        case 20: return DopoPosizione(k);
        case 21: CreditoPrecedenteF24(k); return 0;
        case 25: return DopoTitolare(k);
        case 30: return DopoManuale(k);
        case 31: return DopoFinePeriodo(k);
        case 32: return DopoAccontoDovuto(k);
        case 33: return DopoCategoria(k);
        case 35: return DopoRedditoManuale(k);
        case 36: return DopoRiduzioni(k);
        case 37:
            RipartisciMesi(k);
            Ricalcola(k);
            return 0;
        case 40:
            AzzeraColonne(k);
            RipartisciMesi(k);
            Ricalcola(k);
            return 0;
        case 41: return DopoMesi50(k, caso);
        case 43: case 44: return 0;
        case 45: case 47: case 100: case 120: case 121: case 122: case 240:
            Totali(k);
            return 0;
        case 49: return ControllaSedeInps(r, campo);
        case 50: return DopoMinore21(k);
        case 51: case 53: case 60: case 61: case 65: case 66: case 67: case 70: case 170: case 221:
            return DopoImportiManuali(k);
        case 55:
            // The blank must become 'N' because code 56 is closed on 'N' and code 58 on 'S'. With
            // a blank, both groups of fields would be open together.
            if (Vuoto(r, RateManuali)) r[RateManuali] = 'N';
            return 0;
        case 80: return DopoMesiOrdinari(k, caso);
        case 81: return DopoMesiOrdinariFascia2(k, caso);
        case 82: return DopoRiduzione50(k);
        case 83: case 84: return DopoMinore21Acconti(k, caso);
        case 85:
            DopoRiduzione(k);
            return 0;
        case 89: case 160:
            sbLeggiRedditiIVS(r);
            Totali(k);
            return 0;
        case 90: return DopoMesiU21(k, caso);
        case 91: return DopoMesiU21Fascia2(k, caso);
        case 130: case 140: case 151:
            // Only the advances are recomputed for these codes; the balance is left as it is.
            sbCalcolaAccontiIVS(r);
            return 0;
        case 230: return DopoMinimaleNonDovuto(k);
        default: return 0;
    }
}

// ---- 5. field-enable rules ------------------------------------------------------------------------------

bool fnMesiDisabilitati(int F, const char* r) {
    // The order of the tests matters: manual mode opens every month field, even for an excluded
    // member, and only then does the exclusion close them all.
    if (r[Manuale] == 'S') return false;
    if (!Vuoto(r, Escluso)) return true;
    if (F == MesiOrd) return Segnato(r, Minore21) && !Segnato(r, Riduzione50Saldo) && !Segnato(r, Compie21);
    // Outside manual mode the band 2 months cannot be typed at all, whatever the marks say.
    if (Tra(F, {MesiF2Ord, MesiF2U21, MesiF2_50, MesiAccF2_50, MesiAccF2Ord, MesiAccF2U21})) return true;
    if (F == MesiU21) return !(Segnato(r, Compie21) || !Vuoto(r, Minore21));
    if (F == Mesi50) return Vuoto(r, Riduzione50Saldo);
    if (F == MesiAcc50) return !Segnato(r, Riduzione50Acconti);
    if (F == MesiAccOrd) return Segnato(r, Minore21Acconti);
    if (F == MesiAccU21) return !Segnato(r, Compie21Acconti) && Vuoto(r, Minore21Acconti);
    return false;
}

int fnColonnaObbligata(const char* r, int F) {
    if (r[Manuale] == 'S') return 0;
    if (!Tra(F, {Minore21, Compie21, Riduzione50Saldo})) return 0;
    // Blank and marked are tested separately. For a holder the answer is 1 when both under-21
    // marks are blank, whichever of the three fields is asked about. For a collaborator it is 1
    // with the 50 per cent flag marked, or with that flag blank and the under-21 marks either both
    // blank or at least one marked.
    const bool v72 = Vuoto(r, Minore21), v73 = Vuoto(r, Compie21);
    if (r[Posizione] == 'T') return v72 && v73 ? 1 : 0;
    if (r[Posizione] == 'C') {
        if (Segnato(r, Riduzione50Saldo)) return 1;
        if (Vuoto(r, Riduzione50Saldo) && (Segnato(r, Minore21) || Segnato(r, Compie21) || (v72 && v73))) return 1;
    }
    return 0;
}

int fnCampoIVSDisabilitato(char* r, int F, int C) {
    // The INPS code dialog hands its own shorter record: no IVS field may be read before this.
    if (C >= 3 && C <= 10) return fnCampoCodiceINPSDisabilitato(r, F, C);
    const bool M = r[Manuale] == 'S';
    const bool v21 = Vuoto(r, Posizione);
    const bool tit = r[Posizione] == 'T';
    // The two readings of Escluso are not the same: a character that is neither a blank nor a mark
    // closes the fields that test escNonVuoto and leaves open those that test esc.
    const bool esc = Segnato(r, Escluso);
    const bool escNonVuoto = !Vuoto(r, Escluso);
    auto X = [&](int off) { return Segnato(r, off); };
    bool d = false;
    switch (C) {
        case 20:
            if (F == Riduzione35Acconti)
                d = M ? v21 : (X(Minore21Acconti) || X(Compie21Acconti) || X(Riduzione50Acconti) || v21);
            else if (F == MinimaleNonDovuto)
                d = esc;
            break;
        case 21:
        case 123:
            // Closed in manual mode too.
            d = true;
            break;
        case 22:
            // The test asks for an explicit 'N', so a blank in Manuale leaves the field open,
            // while conditions written with !M treat a blank like 'N'.
            d = F == TipoIscritto && r[Manuale] == 'N' && esc;
            break;
        case 25:
            d = tit || v21;
            break;
        case 29:
            d = F == IV2010 && Nullo(r, CreditoMinimaleCompensabile) && r[Manuale] == 'N';
            break;
        case 33:
        case 34:
        case 49:
        case 54:
        case 122:
        case 230:
            d = v21 || (F == VariazioneCategoria && esc) || (F == CreditoPrecEccedenzaF24 && !X(Manuale1968)) ||
                (F == CreditoPrecEccedenza && !X(IV0949));
            break;
        case 35:
            d = !M && escNonVuoto;
            break;
        case 36:
            if (F == Riduzione50Saldo && !M) d = X(Minore21) || X(Compie21) || X(Riduzione35Saldo) || esc || v21;
            else if (F == Riduzione35Saldo && !M) d = X(Minore21) || X(Compie21) || X(Riduzione50Saldo) || esc || v21;
            else if ((F == Riduzione50Saldo || F == Riduzione35Saldo) && M) d = esc || v21;
            else d = v21;
            break;
        case 37:
        case 85:
            d = v21;
            break;
        case 38:
        case 42:
        case 57:
        case 70:
        case 100:
        case 150:
        case 200:
        case 220:
            d = !M;
            break;
        case 39:
            d = N(r, Mesi50) == 0 && N(r, MesiOrd) == 0 && N(r, MesiU21) == 0;
            break;
        case 40:
            if (F == Minore21)
                d = !M ? (tit || X(Compie21) || X(Riduzione50Saldo) || X(Riduzione35Saldo) || esc || v21) : (esc || v21);
            else if (F == Minore21Acconti)
                d = !M ? (tit || X(Compie21Acconti) || X(Riduzione50Acconti) || v21) : v21;
            else
                d = v21;
            break;
        case 41:
        case 80:
        case 81:
            d = fnMesiDisabilitati(F, r);
            break;
        case 43:
            // The value '2' closes the field outright, while '1' closes it only if no reduction
            // applies. With '1' and the 50 per cent flag marked the field is open; with '2' and
            // the same flag it is closed.
            d = !M && (escNonVuoto || r[MinimaleNonDovuto] == '2' ||
                       (r[MinimaleNonDovuto] == '1' && !X(Riduzione50Saldo) && !X(Minore21) && !X(Compie21)));
            break;
        case 44:
            d = !M && Vuoto(r, Compie21);
            break;
        case 47:
            d = r[PrimoAccontoDovuto] == 'N' && !M;
            break;
        case 50:
            if (F == Compie21 && !M) d = X(Minore21) || X(Riduzione50Saldo) || X(Riduzione35Saldo) || esc || tit || v21;
            else if (F == Compie21 && M) d = esc || v21;
            else if (F == Compie21Acconti && !M)
                d = X(Riduzione50Acconti) || X(Riduzione35Acconti) || X(Minore21Acconti) || tit || v21;
            else d = v21;
            break;
        case 51:
            if (F == QuoteAssociative) d = !M && (!Vuoto(r, MinimaleNonDovuto) || escNonVuoto);
            else if (F == Maternita) d = !M && escNonVuoto;
            else d = !M;
            break;
        case 53:
            // Each paid amount follows its own flag, so an 'N' on the first advance leaves the
            // second open.
            d = !M && (escNonVuoto || (F == PrimoAccontoVersato && r[PrimoAccontoDovuto] == 'N') ||
                       (F == SecondoAccontoVersato && r[SecondoAccontoDovuto] == 'N'));
            break;
        case 56:
            d = r[RateManuali] == 'N';
            break;
        case 58:
            d = r[RateManuali] == 'S';
            break;
        case 60:
            d = F != TotaleRedditiSaldo && !M;
            break;
        case 61:
            if (F == RedditoSaldo) d = !X(RedditoSaldoManuale);
            else if (F == RedditoAcconti) d = !X(RedditoAccontiManuale);
            else d = !M;
            break;
        case 65:
            d = !X(VersatoManuale);
            break;
        case 66:
            // In manual mode these marks are closed because DopoManuale has already set them to
            // 'X', and the user must not remove them one by one.
            if (Tra(F, {IV0405, IV0949, Manuale1968})) d = M;
            else if (F == MaternitaManuale || F == VersatoManuale) d = M || !Vuoto(r, MinimaleNonDovuto);
            else d = !M && !Vuoto(r, MinimaleNonDovuto);
            break;
        case 82:
            d = v21 || (!M && ((F == Riduzione50Saldo && (X(Minore21) || X(Compie21))) ||
                               (F == Riduzione50Acconti && (X(Minore21Acconti) || X(Compie21Acconti) || X(Riduzione35Acconti)))));
            break;
        case 83:
            // Exclusion is not tested for codes 83 and 84, unlike 40 and 50, and in manual mode
            // only a blank position closes the field.
            if (F == Minore21 && !M) d = tit || X(Compie21) || X(Riduzione50Saldo) || X(Riduzione35Saldo) || v21;
            else if (F == Minore21Acconti && !M)
                d = tit || X(Compie21Acconti) || X(Riduzione50Acconti) || X(Riduzione35Acconti) || v21;
            else d = v21;
            break;
        case 84:
            if (F == Compie21 && !M) d = X(Minore21) || X(Riduzione50Saldo) || X(Riduzione35Saldo) || tit || v21;
            else if (F == Compie21Acconti && !M)
                d = X(Minore21Acconti) || X(Riduzione50Acconti) || X(Riduzione35Acconti) || tit || v21;
            else d = v21;
            break;
        case 86:
            d = F == SegnoTitolare && r[Posizione] == 'C';
            break;
        case 90:
        case 91:
            d = fnMesiDisabilitati(F, r) || (!M && escNonVuoto);
            break;
        case 121:
        case 130:
        case 140:
            // A result of 1 from fnColonnaObbligata closes the field: a required column is not
            // left to the user.
            d = !M && (r[PrimoAccontoDovuto] == 'N' || fnColonnaObbligata(r, F));
            break;
        case 124:
            d = F == IV1870 || F == IV1877 || !M;
            break;
        case 160:
            if (F == Escluso) d = !tit;
            else if (F == MassimaleFisso) d = esc || v21;
            else d = v21;
            break;
        case 170:
            d = Vuoto(r, MinimaleNonDovuto) && !M;
            break;
        case 221: {
            if (F == DedottoEccedenza || F == CreditoRimborso) {
                d = !M && escNonVuoto;
            } else if (F == Maternita) {
                // Maternity needs its manual mark even in manual mode, where DopoManuale sets it.
                // A blank position closes the field in both modes.
                const bool a = v21 || (!Vuoto(r, MinimaleNonDovuto) && !M) || Vuoto(r, MaternitaManuale);
                d = M ? a : (escNonVuoto || a);
            } else {
                d = (!M && (!Vuoto(r, MinimaleNonDovuto) || F == CreditoPrecMinimaleResiduo ||
                            F == CreditoPrecEccedenzaResiduo)) ||
                    v21 || (!M && escNonVuoto);
            }
            break;
        }
        default:
            d = false;
            break;
    }
    return d ? -1 : 0;
}

}  // namespace man03
