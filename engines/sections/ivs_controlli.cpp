// IVS: the checks logged before the calculation record is saved.
#include <cstdio>
#include <string>

#include "base/release.h"
#include "engines/sections/man03_interno.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace man03 {
namespace {

using namespace ivs;

// The field macro of an offset in the descriptor of the IVS records ("IV1271").
std::string Macro(int offset) {
    // Pads to four digits, so offset 234 gives "IV0234".
    char t[16];
    std::snprintf(t, sizeof t, "IV%04d", offset);
    return t;
}

// Without a field the macro is an empty string, so a message that concerns several fields can omit
// the last argument.
void Log(int livello, const std::string& testo, int campo = -1) {
    KelLog(0, 0, 0, livello, testo.c_str(), campo >= 0 ? Macro(campo).c_str() : "");
}

// The format gets AnnoImposta first and AnnoDichiarazione second. It may use both, the first alone
// or neither, as printf ignores surplus arguments; it cannot use the second alone. Text beyond 511
// characters is cut.
std::string ConAnni(const char* formato) {
    char t[512];
    std::snprintf(t, sizeof t, formato, rilascio::AnnoImposta, rilascio::AnnoDichiarazione);
    return t;
}

bool fnPeriodoRiduzioneErrato(int da, int a, int mesi) {
    // Both end months count: from 3 to 8 requires 6 months. A start of 1 with a blank end is
    // accepted when no months are given, since 0 - 1 + 1 is 0.
    if (da != 0) return mesi != a - da + 1 || (a == 0 && mesi != 0);
    // Without a starting month, any number of reduced months is an error.
    return mesi != 0;
}

}  // namespace

// Reads the record and logs, changing nothing in it. The checks are independent and none ends the
// run, so one save can log several messages. The missing category is logged at the blocking level,
// the others at level 0.
void sbControlliPrimaF10IVS(char* r) {
    // Months are counted inclusively, so 1 to 12 gives 12. Two blank ends would give 1;
    // sbRipartisciMesiSaldo and sbRipartisciMesiAcconti replace blanks with 1 and 12.
    const int P = N(r, PeriodoA) - N(r, PeriodoDa) + 1;
    const int Q = N(r, AccontiA) - N(r, AccontiDa) + 1;
    const int fascia1 = N(r, MesiOrd) + N(r, MesiU21) + N(r, Mesi50);
    const bool simulazione = C().bSimulazione != 0;
    if (Vuoto(r, Categoria)) Log(suite::LivelloLogBloccante, "Compilare il campo Codice categoria (Dati generali).", Categoria);
    // Asked of position 'T' alone; other positions may leave the company code empty without a
    // message.
    if (Nullo(r, CodiceAzienda) && r[Posizione] == 'T')
        Log(0, "Il codice azienda INPS deve essere indicato per effettuare correttamente \nil riporto dei dati nel quadro RR.",
            CodiceAzienda);
    // These messages concern the transfer of payments to the F24 form, so a simulation skips them,
    // as it does the check on the advances code further down.
    if (!simulazione) {
        if (contalettere(r + SedeInps, 4) == 0)
            Log(0, ConAnni("Indicare la sede INPS (dati generali), per effettuare correttamente \n\til riporto dei versamenti (saldo %d e acconti %d nel Mod. F24."),
                SedeInps);
        if (contalettere(r + CodiceInpsSaldo, 17) == 0)
            Log(0, ConAnni("Indicare il Codice INPS (dati generali) per effettuare correttamente \n\til riporto del versamento a saldo %d nel Mod. F24."),
                CodiceInpsSaldo);
    }
    if (fascia1 != P)
        Log(0, "Il numero di mesi di attività assoggettati a contribuzione non corrisponde \nal numero di mesi indicati nel campo Periodo di riferimento.(Calcolo saldo IVS)");
    // Turning 21 during the year implies months in two columns. For a period of 12, 12 ordinary
    // months are logged, while 7 ordinary and 5 under 21 pass.
    if (N(r, MesiOrd) == P && Segnato(r, Compie21))
        Log(0, ConAnni("E' stato indicato che il collaboratore compie 21 anni nel corso \ndel %d. Il numero dei mesi come collaboratore a  contribuzione \npiena non puo' corrispondere al numero dei mesi del  periodo  di \nriferimento. (Calcolo saldo IVS)"));
    if (fnPeriodoRiduzioneErrato(N(r, RiduzioneDa), N(r, RiduzioneA), N(r, MesiRiduzione)))
        Log(0, "Il periodo di spettanza della riduzione non coincide con i mesi indicati \nper il calcolo degli stessi in misura ridotta.(Calcolo saldo IVS - Decorrenza riduzione)");
    // A null amount counts as not filled in and is not compared. Otherwise it must equal the sum
    // of the three parts exactly, with no rounding tolerance.
    if (!Nullo(r, VersatoMinimale) &&
        I(r, VersatoMinimale) != I(r, ContributoMinimale) + I(r, Maternita) + I(r, QuoteAssociative))
        Log(0, "Il valore inserito nel campo Contributi versati \nsul minimale non corrisponde alla somma\ndel contributo dovuto sul reddito minimale, dei contributi \nper maternita' e delle quote associative ed oneri accessori. (Calcolo saldo IVS, contributo sul minimale, sezione Anno in corso)",
            VersatoMinimale);
    if (!simulazione && contalettere(r + CodiceInpsAcconti, 17) == 0) {
        char t[256];
        // Formatted here because the text needs AnnoDichiarazione alone, and ConAnni would put
        // AnnoImposta in the single placeholder.
        std::snprintf(t, sizeof t,
                      "Indicare il Codice INPS (calcolo acconti IVS) per effettuare correttamente \n\til riporto del versamento in acconto per il %d nel Mod. F24.",
                      rilascio::AnnoDichiarazione);
        Log(0, t, CodiceInpsAcconti);
    }
    // 9.-12.
    if (fascia1 != P)
        Log(0, "Il periodo contributivo INPS indicato nella prima fascia di reddito non coincide con i mesi di attività indicati per il calcolo degli stessi.(Calcolo saldo IVS)");
    // The second band is compared with the whole period too, not with what the first band leaves:
    // both bands cover the same months, so each must total P by itself.
    if (N(r, MesiF2_50) + N(r, MesiF2U21) + N(r, MesiF2Ord) != P)
        Log(0, "Il periodo contributivo INPS indicato nella seconda fascia di reddito non coincide con i mesi di attività indicati per il calcolo degli stessi.(Calcolo saldo IVS)");
    // The advances have their own period, so their two bands are compared with Q instead of P.
    if (N(r, MesiAcc50) + N(r, MesiAccOrd) + N(r, MesiAccU21) != Q)
        Log(0, "Il periodo contributivo INPS indicato nella prima fascia di reddito non coincide\ncon i mesi di attività indicati per il calcolo degli stessi.(Calcolo saldo IVS)");
    if (N(r, MesiAccF2_50) + N(r, MesiAccF2Ord) + N(r, MesiAccF2U21) != Q)
        Log(0, "Il periodo contributivo INPS indicato nella seconda fascia di reddito non coincide\ncon i mesi di attività indicati per il calcolo degli stessi.(Calcolo saldo IVS)");
    if (C().bRecordEsistente && r[Posizione] == 'C') {
        const char* prima = C().RecordIngresso;
        // Compares the debit if there is one, otherwise the credit. A balance that turned from a
        // debit into a credit of 50 is therefore noticed, as the earlier credit was 0.
        const int campo = Nullo(r, SaldoMinimale) ? CreditoMinimale : SaldoMinimale;
        if (I(r, campo) != I(prima, campo))
            Log(0, "Gli importi relativi al  saldo IVS del collaboratore risultano  variati. \nOccorre controllare e riconfermare il corrispondente quadro IVS del Titolare.");
    }
    // 14.-19.
    if (I(r, CreditoMinimale) != I(r, CreditoMinimaleUsato) + I(r, CreditoMinimaleCompensabile))
        Log(0, "La somma dei campi Credito a rimborso e Credito da utilizzare in compensazione deve essere uguale al campo Contributo a Credito (Anno in corso sezione Contributo sul minimale).");
    // What is left must be the credit less the part used in F24: 100 with 30 used requires 70.
    if (I(r, CreditoPrecMinimaleResiduo) != I(r, CreditoPrecMinimale) - I(r, CreditoPrecMinimaleF24))
        Log(0, "La differenza dei campi Credito del precedenta anno e e Credito del precedente anno compensato in F24 deve essere uguale al campo Residuo a rimborso o in autoconguaglio (Anno precedente sezione Contributo sul minimale).");
    // The two sources must equal the two uses: an excess payment of 50 and a credit of 150 may be
    // split into 80 refunded and 120 to use.
    if (I(r, EccedenzaVersamentoSaldo) + I(r, CreditoEccedenza) != I(r, CreditoRimborso) + I(r, CreditoDaUtilizzare))
        Log(0, "La somma dei campi Credito a rimborso e Credito da utilizzare in compensazione deve essere uguale alla somma dei campi Eccedenza di versamento a saldo e  Contributo a Credito (Anno in corso sezione Contributo sul reddito che eccede il minimale).");
    if (I(r, CreditoPrecEccedenzaResiduo) != I(r, CreditoPrecEccedenza) - I(r, CreditoPrecEccedenzaF24))
        Log(0, "La differenza dei campi Credito del precedenta anno e e Credito del precedente anno compensato in F24 deve essere uguale al campo Residuo a rimborso o in autoconguaglio (Anno precedente sezione Contributo sul reddito che eccede il minimale).");
    // The difference check above cannot catch this alone: a credit of 100 with 130 used balances
    // if the residue is -30.
    if (I(r, CreditoPrecEccedenzaF24) > I(r, CreditoPrecEccedenza))
        Log(0, "Il Credito del precedente anno compensato nel Mod. F24 è maggiore del Credito del precedente anno (Contributo sul reddito che eccede il minimale). Controllare i dati immessi");
    if (I(r, CreditoPrecMinimaleF24) > I(r, CreditoPrecMinimale))
        Log(0, "Il Credito del precedente anno compensato nel Mod. F24 è maggiore del Credito del precedente anno (Contributo sul minimale). Controllare i dati immessi");
    // 20.-22.
    if (r[Posizione] == 'T')
        Log(0, "Si ricorda di aggiornare il quadro RR utilizzando l'apposita funzione 'Riporto da IVS' presente nel quadro RR");
    if (r[Posizione] == 'C') {
        Log(0, "Si ricorda di aggiornare il quadro RR del relativo Titolare utilizzando l'apposita funzione 'Riporto da IVS' presente nel quadro RR");
        // Compared for position 'C' alone; a share equal to the income is accepted.
        if (I(r, QuotaCollaboratore) > I(r, RedditoSaldo))
            Log(0, "La quota di competenza coadiutore/collaboratore non può essere maggiore del Reddito d'impresa.", QuotaCollaboratore);
    }
    // Outside the 'C' block, so it applies to whatever position the record has. A null share
    // passes.
    if (!Nullo(r, QuotaCollaboratore) && r[TipoIscritto] == '1')
        Log(0, "La quota di competenza coadiutore/collaboratore non può essere  compilata  se \"Tipologia iscritto\" è uguale a \"1\". Verificare i dati inseriti.",
            QuotaCollaboratore);
}

}  // namespace man03
