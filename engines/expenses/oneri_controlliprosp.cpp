// The pre-save checks of a prospect record of quadro RP: the record is checked against the legal
// limits and the rules of its kind and every finding goes to the message log; the check never
// refuses the save itself (the form engine judges the log) and never changes the caller's
// buffers: the item total is recomputed on a work copy of the main record.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/release.h"
#include "engines/campi/rp.h"
#include "engines/expenses/oneri.h"
#include "engines/expenses/oneri_calcolo.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace ONERI_NS {

namespace {

using namespace quadri::rp;

using calcolo::Modello730;
using calcolo::Modello740;
using calcolo::Pieno;

// The work copy: the main record and the work fields the checks read.
constexpr int LunghezzaCopiaPrincipale = 2421;

// Notizia and Errore are the fourth argument of KelLog, the level of the message. An over-limit
// amount is logged as Notizia, while a missing or duplicate tax code or a person outside the age
// window is logged as Errore.
constexpr int Notizia = 0;
constexpr int Errore = 32;

// Prospect fields.
constexpr int OffCodiceFiscaleProspetto = multiprospetto::REDCODFISCALPRO;
// This group mixes two bases. The offsets up to OffTerzoLocazione count from the start of the
// prospect record.
constexpr int OffImporto = multiprospetto::RED_SPESETOTALE;
constexpr int OffPercentuale = multiprospetto::RED_FAMPERDETR;
constexpr int OffGiorni = locazioni::RED_GIORNI;
constexpr int OffSecondoLocazione = locazioni::RPLI0024;
constexpr int OffTerzoLocazione = locazioni::RPLI0167;
// These two count from the start of one row, so they are valid only on a pointer already moved to
// InizioRighe + LunghezzaRiga * i; added to the prospect itself they would read other fields.
constexpr int OffRigaImporto = multiriga::RRIMPORTO;
constexpr int OffRigaRiporto = multiriga::RRSOTTOCODICE;

// campo names the form field the message refers to. The text may be a temporary string: it lives
// until KelLog returns, which is enough for the c_str() passed here.
void Log(int livello, const std::string& testo, const char* campo = "") {
    KelLog(0, 0, 0, livello, testo.c_str(), campo);
}

// The comparison is strict, so an amount equal to the limit passes: with "1549.37" a total of
// 1549.37 gives no message and 1549.38 does. importo must point to a 7-byte decimal field, not to
// text.
bool Oltre(const char* importo, const char* limite) { return cfcmp(importo, DecConst(limite), 5, 7) > 0; }
const char* Rigo() { return Modello730() ? "E" : "RP"; }

// With the default of 0 decimals the amount is printed without cents; the message of case 41 asks
// for 2 because its limit is shown to the cent.
std::string Formato(const char* importo, int decimali = 0) {
    char lavoro[64] = "";
    Check(lavoro, importo, 7, 5, 12, decimali);
    return lavoro;
}

// formato is a printf format: it must hold exactly one %s, and a literal percent sign has to be
// written %%. Results longer than 1023 bytes are cut, never written past the buffer. Text coming
// from a record goes in as an argument, not as the format.
std::string Sostituisci(const char* formato, const std::string& a) {
    char testo[1024];
    std::snprintf(testo, sizeof testo, formato, a.c_str());
    return testo;
}
// Same rules with two %s, filled in the order a, b.
std::string Sostituisci(const char* formato, const std::string& a, const std::string& b) {
    char testo[1024];
    std::snprintf(testo, sizeof testo, formato, a.c_str(), b.c_str());
    return testo;
}
// The two numbers are years printed with %4.4d, first the lower end of the window and then the
// upper one.
std::string Anni(const char* formato, int a, int b) {
    char testo[1024];
    std::snprintf(testo, sizeof testo, formato, a, b);
    return testo;
}

// ---- 2. the item total on the work copy ---------------------------------------------------------
void TotaleVoce(const char* p, char* copia, int posizione) {
    // The descriptor is shared state and must already describe the item of this prospect: it gives
    // the total fields that are rewritten in the work copy and the row codes that feed them.
    const auto& d = g_DescrittoreCorrente;
    // For the kinds other than 'A' the shared routine computes the total from the position and the
    // quadro handle. Kind 'A' is summed here from the rows of the record being saved.
    if (p[OffLettera] != 'A') {
        sbTotaleRigheDescrittore(copia, posizione, 1, HandleQuadro(), d.TipoRigo);
        return;
    }
    // The totals copied from the main record are cleared first, because the rows replace them.
    // With a stored total of 500 and rows of 300 and 250 the result is 550; without the clearing
    // it would be 1050. A negative offset means that the item has no such field.
    if (d.CampoImporto >= 0) cfinit(copia, d.CampoImporto, 7, 5);
    if (d.CampoImporto2 >= 0) cfinit(copia, d.CampoImporto2, 7, 5);
    const int righe = ldint(p + OffNumeroRighe);
    for (int i = 0; i < righe; ++i) {
        const char* riga = p + InizioRighe + LunghezzaRiga * i;
        if (d.TipoRigo <= 0) continue;
        // The code in the riporto column decides which total a row goes to. A row whose code
        // matches neither SottoCodice1 nor SottoCodice2 is left out of both. The two tests are
        // independent, so equal codes would add the row to both fields.
        if (d.CampoImporto > 0 && riga[OffRigaRiporto] == d.SottoCodice1)
            piu_dec(copia + d.CampoImporto, riga + OffRigaImporto, copia + d.CampoImporto);
        if (d.CampoImporto2 > 0 && riga[OffRigaRiporto] == d.SottoCodice2)
            piu_dec(copia + d.CampoImporto2, riga + OffRigaImporto, copia + d.CampoImporto2);
    }
}

// ---- kind 'A' by expense type -------------------------------------------------------------------
void ControlliTipoA(char* p, char* copia) {
    const auto& d = g_DescrittoreCorrente;
    // totale points into the work copy, so it sees the sum just made by TotaleVoce and not the
    // total stored in the caller's record. An item without an amount field is checked as 0.
    const char* totale = d.CampoImporto >= 0 ? copia + d.CampoImporto : DecConst("0");
    switch (ldint(p + OffNumero)) {
        case 1:
            if (Oltre(totale, "6197.48"))
                Log(Notizia, Modello730() ? "L'ammontare massimo delle spese sanitarie da indicare alrigo E2 non può superare "
                                            "l'importo di Euro 6.197,48 "
                                          : "L'ammontare massimo delle spese sanitarie da indicare alrigo RP2 non può eccedere "
                                            "l'importo di Euro 6197,48 . ");
            break;
        case 6:
            if (Oltre(totale, "1549.37")) Log(Notizia, "L'importo che può essere dedotto non deve eccedere Euro 1.549,37. ");
            break;
        case 7:
            // The limit of this case is not a literal: the call with 1 selects it and
            // g_LimiteCorrente is read right after, both for the comparison and for the text. Case
            // 21 does the same with 3. Another call in between could change the shared value.
            fnLimiteCorrente(1);
            if (cfcmp(totale, g_LimiteCorrente, 5, 7) > 0)
                Log(Notizia, Sostituisci("Le erogazioni a istituzione religiose sono deducibili per un totale massimo di Euro %s",
                                         Formato(g_LimiteCorrente)));
            break;
        case 11:
            // Checked in the 740 only; in the 730 this type gives no message here, whatever the
            // total.
            if (Modello740() && Oltre(totale, "2100"))
                Log(Notizia, "L'importo del rigo Cod.15 non può superare Euro 2.100,00.");
            break;
        case 12:
            if (Oltre(totale, "1000")) Log(Notizia, "L'importo del rigo non può superare Euro 1.000.");
            break;
        // The whole work copy is passed and not just the total, so the routine works on a main
        // record in which this item is already up to date.
        case 13: sbLimitiErogazioni(copia, 2, 2); break;
        case 14:
            if (Oltre(totale, "1500"))
                Log(Notizia, "L'importo che può essere portato in detrazione non deve eccedere Euro 1.500. ");
            break;
        case 21:
            fnLimiteCorrente(3);
            if (cfcmp(totale, g_LimiteCorrente, 5, 7) > 0)
                Log(Notizia, Sostituisci("L'importo da portare in detrazione non deve superare Euro %s comprensivo della "
                                         "franchigia di Euro 129,11.",
                                         Formato(g_LimiteCorrente)));
            break;
        case 26: case 27: case 28: sbLimitiCodici36_38_39(copia, 1, 0); break;
        case 33: sbLimitiErogazioni(copia, 1, 1); break;
        case 34:
            // Both ends are accepted: 30 and 30000 pass, while 29.99 and 30000.01 give the
            // message.
            if (cfcmp(totale, DecConst("30"), 5, 7) < 0 || Oltre(totale, "30000"))
                Log(Notizia, " L'importo da portare in detrazione deve essere compreso tra Euro 30 e Euro 30.000 ");
            break;
        case 37:
            // The first amount is that of this item and the second is code 13, read from the work
            // copy. Case 42 is the mirror: code 6 comes from the copy and this item takes the
            // second place. The order of the two amounts is the one used for the main record in
            // Pagina5 and must not be swapped.
            sbControlloLimiteRP26(copia + d.CampoImporto, copia + RP26Cod13Importo, copia, 0, 1);
            break;
        case 39:
            // A total of 70001 passes: one euro over the limit is tolerated (the row is capped at
            // 70000 when it is entered).
            if (Modello740() && Oltre(totale, "70001"))
                Log(Notizia, "Il limite massimo da portare in deduzione è di Euro 70.000,00.");
            break;
        case 41: {
            char limite[7];
            // limite starts from NessunLimite so that it holds a defined amount even where
            // sbLimiteSpesaCodice leaves it as it is.
            movebyte(limite, DecConst(NessunLimite), 7);
            sbLimiteSpesaCodice(p, limite, 1);
            // One euro over the limit is tolerated, but the message quotes the limit itself. With
            // a limit of 1000 a total of 1001 passes, and 1001.01 is reported with the text saying
            // 1000.
            char tolleranza[7];
            piu_dec(limite, DecConst("1"), tolleranza);
            if (cfcmp(totale, tolleranza, 5, 7) > 0)
                Log(Notizia, Sostituisci("Il limite massimo da portare in deduzione è di Euro: %s", Formato(limite, 2)));
            break;
        }
        case 42: sbControlloLimiteRP26(copia + RP26Cod6ContributiEntiCasseFine, copia + d.CampoImporto, copia, 2, 1); break;
        case 45: {
            const int righe = ldint(p + OffNumeroRighe);
            for (int i = 0; i < righe; ++i) {
                const char* riga = p + InizioRighe + LunghezzaRiga * i;
                // Only a row with an amount needs a code; a row without an amount is accepted with
                // a blank column.
                if (Pieno(riga, OffRigaImporto) && riga[OffRigaRiporto] == ' ') {
                    Log(Errore, "E' necessario definire il codice all'interno della colonna riporto.");
                    // This leaves the row loop, not the switch: the first faulty row is enough, so
                    // the message appears once however many rows lack the code.
                    break;
                }
            }
            break;
        }
        default: break;
    }
}

// ---- mortgage interest --------------------------------------------------------------------------
void ControlliMutuo(char* p, char* copia) {
    // The kind decides the whole path. Kind '4' skips both the limit computed by
    // fnLimiteInteressiPassivi and the request for the share, so limite stays 0 and its later
    // check is always reached.
    const char tipo = p[OffLettera];
    int limite = 0;
    if (tipo != '4') limite = fnLimiteInteressiPassivi(p, 1);
    std::string testo =
        "Non risultano compilati i seguenti campi necessari per la determinazione automatica degli interessi passivi "
        "detraibili:";
    // The length of the heading is kept to know later whether a missing field was added. If
    // nothing was appended the sizes are equal and no message is logged, so one message lists all
    // the gaps together.
    const size_t inizio = testo.size();
    using namespace mutui;
    if (tipo != '4' && !Pieno(p, Spettanza)) testo += "\n - % di spettanza";
    if (!Pieno(p, InteressiPagati)) testo += "\n - Totale interessi passivi e oneri accessori pagati";
    if (!Pieno(p, MutuoErogato)) testo += "\n - Importo complessivo mutuo erogato";
    // The same field has a different meaning by kind: restoration costs for 'C', construction
    // costs for '6' and '7', the value in the deed for the others. The label follows the kind so
    // that the user looks for the right box.
    if (!Pieno(p, ValoreImmobile)) {
        if (tipo == 'C')
            testo += "\n - Spese sostenute per la manutenzione, il restauro e la ristrutturazione degli edifici.";
        else if (tipo == '6' || tipo == '7')
            testo += "\n - Spese relative alla costruzione dell'immobile.";
        else
            testo += "\n - Valore dell'immobile indicato nel rogito.";
    }
    if (testo.size() > inizio) Log(Notizia, testo);
    // A nonzero result from fnLimiteInteressiPassivi ends the checks here. The message on the
    // missing fields has to stay above this return, or it would be lost in that case.
    if (limite != 0) return;
    // Kind 'C' matches neither branch: for it the limit call and the list of missing fields are
    // all there is.
    if (tipo == '3' || tipo == '4' || tipo == '5')
        fnLimiteRigo7Codice8(p, copia, 1, HandleQuadro());
    else if (tipo == '6' || tipo == '7')
        fnLimiteCodici10e46(p, copia, 1, HandleQuadro());
}

// ---- spouse and participated company ------------------------------------------------------------
void ControlloCodiceFiscale(const char* p, const char* presente, const char* obbligatorio) {
    // A filled tax code is tested only for duplicates. An empty one is an error only when the
    // amount is filled, so a record with neither gives no message.
    if (TestCampo(p, OffCodiceFiscaleProspetto, 16, 0) != 0) {
        if (fnCodFisGiaPresente(p)) Log(Errore, presente);
    } else if (Pieno(p, OffImporto)) {
        Log(Errore, obbligatorio);
    }
}

// ---- per-person kinds ---------------------------------------------------------------------------
struct Persona {
    bool codiceFiscale;  // the person's tax code is filled
    // 0 when the tax code is empty or when fnAnnoNascitaCodiceFiscale cannot read a year from it.
    // Test codiceFiscale before using it.
    int annoNascita;
    int s;               // 1 in a simulation
    // The result of fnRipartizioneLimite: 0 when nothing has to be reported, 1 when the limit was
    // reduced to the person's percentage, 2 when the whole limit applies.
    int ripartizione;
    // The limit to print in the message. When ripartizione is 1 it already holds the person's
    // share and not the full limit.
    char limite[7];
};

// Gathers what the per-person kinds have in common. With controlliPrima true the two family checks
// run here, before any message of the caller; ControlliSport passes false and runs them itself
// after its age message, so each kind runs them once.
Persona PreparaPersona(char* p, bool controlliPrima) {
    Persona x{};
    x.codiceFiscale = TestCampo(p, OffCodiceFiscaleProspetto, 16, 0) != 0;
    x.annoNascita = x.codiceFiscale ? fnAnnoNascitaCodiceFiscale(p + OffCodiceFiscaleProspetto) : 0;
    // This is the shift added to the birth-year limits: in a simulation each window moves one year
    // forward.
    x.s = g_bSimulazione == 1 ? 1 : 0;
    if (controlliPrima) {
        sbControlloCodFisFamiliare(p);
        sbControlloPercentualeFA(p);
    }
    x.ripartizione = fnRipartizioneLimite(p, x.limite);
    return x;
}

std::string Percentuale(const char* p) { return Formato(p + OffPercentuale); }

// ripartita is a format with one %s for the percentage and %% for the sign, while intera is plain
// text that is never formatted. With limiteDopoIntera the limit and a full stop are appended to
// intera; callers pass false when their text already quotes the amount. A ripartizione of 0 logs
// nothing.
void MessaggioRipartizione(const Persona& x, const char* p, const char* ripartita, const std::string& intera,
                           bool limiteDopoIntera) {
    if (x.ripartizione == 1)
        Log(Notizia, Sostituisci(ripartita, Percentuale(p)) + Formato(x.limite) + ".");
    else if (x.ripartizione == 2)
        Log(Notizia, limiteDopoIntera ? intera + Formato(x.limite) + "." : intera);
}

// The age window of the children's sports and conservatories (5 to 18 years).
bool FuoriEta(const Persona& x) {
    // Only the year counts, not the day of birth, and both ends are inside. In a normal run 2003
    // and 2017 pass while 2002 and 2018 are out; in a simulation the window is 2004 to 2018.
    // Without a tax code there is nothing to judge and the result is false.
    return x.codiceFiscale && (x.annoNascita > 2017 + x.s || x.annoNascita < 2003 + x.s);
}

void ControlliAsiliNido(char* p) {
    Persona x = PreparaPersona(p, true);
    if (x.codiceFiscale) {
        // g_nTipoFamiliare is shared state, read here after PreparaPersona has run the family
        // checks, and only the value 1 is accepted. This test and the one on the birth year are
        // independent, so the same person can give both errors.
        if (g_nTipoFamiliare != 1)
            Log(Errore, "Dai dati presenti nel quadro FA, relativo ai familiari a carico, non spetta la detrazione per le "
                        "spese sostenute dai genitori per pagare le rette relative alla frequenza degli asili nido. "
                        "Controllare i dati immessi.");
        // In a normal run a child born in 2015 passes and one born in 2014 is refused; in a
        // simulation the first accepted year is 2016. The text prints the same 2014 + x.s, so the
        // two must be changed together.
        if (x.annoNascita <= 2014 + x.s) {
            char testo[512];
            std::snprintf(testo, sizeof testo,
                          "Per il figlio o familiare a carico, immesso non è possibile usufruire delle detrazioni relative "
                          "alle spese per la frequenza degli asili nido, in quanto in base al codice fiscale indicato la "
                          "data di nascita è antecedente al 31/12/%4.4d. Controllare i dati immessi.",
                          2014 + x.s);
            Log(Errore, testo);
        }
    }
    MessaggioRipartizione(x, p,
                          "Per il figlio o familiare a carico indicato nel prospetto è prevista la ripartizione delle spese "
                          "al %s %% pertanto l'importo da portare in detrazione, per la frequenza di asili nido, è stato "
                          "ricondotto al valore limite di Euro:",
                          "L'importo da portare in detrazione, per la frequenza di asili nido, riferite al soggetto "
                          "indicato, è stato ricondotto al valore limite di Euro: ",
                          true);
}

void ControlliConservatori(char* p) {
    Persona x = PreparaPersona(p, true);
    // The years printed in the text repeat the limits of FuoriEta. A new window has to be entered
    // there, here and in ControlliSport, otherwise the message would quote years that the test
    // does not use.
    if (FuoriEta(x))
        Log(Errore,
            Anni("Per il figlio o familiare a carico, immesso non è possibile usufruire delle detrazioni relative alle "
                 "spese sostenute per iscrizione annuale o abbonamenti a conservatori di musica o agli AFAM, in quanto in "
                 "base al codice fiscale indicato l'età del figlio o familiare a carico, cui sono riferite le spese, non "
                 "risulta compresa tra i 5 e 18 anni. Si ricorda che la detrazione delle suddette spese spetta solo per "
                 "figli o familiari a carico nati dal %4.4d al %4.4d. Controllare i dati immessi.",
                 2003 + x.s, 2017 + x.s),
            "REDCODFISCALPRO");
    MessaggioRipartizione(x, p,
                          "Per il figlio o familiare a carico indicato nel prospetto è prevista la ripartizione delle spese "
                          "al %s %% pertanto l'importo da portare in detrazione, per il sostenimento di spese per "
                          "iscrizione annuale o abbonamenti a conservatori di musica o agli AFAM, è stato ricondotto al "
                          "valore limite di Euro:",
                          "L'importo da portare in detrazione, per il sostenimento di spese per iscrizione annuale o "
                          "abbonamenti a conservatori di musica o agli AFAM, riferite al figlio o al familiare a carico "
                          "indicato, è stato ricondotto al valore limite di Euro: ",
                          true);
}

void ControlliSport(char* p) {
    Persona x = PreparaPersona(p, false);
    if (FuoriEta(x))
        Log(Errore,
            Anni("Per il figlio o familiare a carico, immesso non è possibile usufruire delle detrazioni relative alle "
                 "spese per attività sportive dilettantistiche, in quanto in base al codice fiscale indicato l'età del "
                 "figlio o familiare a carico, cui sono riferite le spese sostenute per attività sportive, non risulta "
                 "compresa tra i 5 e 18 anni. Si ricorda che la detrazione delle spese sostenute per attività sportive "
                 "spetta solo per figli o familiari a carico nati dal %4.4d al %4.4d. Controllare i dati immessi.",
                 2003 + x.s, 2017 + x.s));
    // The family checks come after the age message for this kind, which is why PreparaPersona was
    // called with false. x.ripartizione has already been computed at this point.
    sbControlloCodFisFamiliare(p);
    sbControlloPercentualeFA(p);
    // The text for the whole limit quotes 210 euro as fixed words, hence the final false. If the
    // limit of this item changes, this text has to be edited by hand; the shared-cost text follows
    // x.limite.
    MessaggioRipartizione(x, p,
                          "Per il figlio o familiare a carico indicato nel prospetto è prevista la ripartizione delle spese "
                          "al %s %% pertanto l'importo da portare in detrazione, per il sostenimento di spese per attività "
                          "sportive di ragazzi, è stato ricondotto al valore limite di Euro:",
                          "L'importo da portare in detrazione, per il sostenimento di spese per attività sportive di "
                          "ragazzi, riferite al figlio o al familiare a carico indicato, è stato ricondotto al valore "
                          "limite di 210 euro.",
                          false);
}

void ControlliIstruzione(char* p) {
    Persona x = PreparaPersona(p, true);
    // The wording comes from the first entry of the limit table, so that entry must stay in place:
    // putting another item at index 0 would change the expense named in both messages.
    const char* voce = g_TabellaLimiti[0].Descrizione;
    // MessaggioRipartizione is not used here because these texts also take the name of the
    // expense, and the second one has words after the amount.
    if (x.ripartizione == 1)
        Log(Notizia, Sostituisci("Per il soggetto indicato nel prospetto è prevista la ripartizione delle spese al %s %% "
                                 "pertanto l'importo da portare in detrazione, per il sostenimento di spese per %s, è "
                                 "stato ricondotto al valore limite di Euro:",
                                 Percentuale(p), voce) +
                         Formato(x.limite) + ".");
    else if (x.ripartizione == 2)
        Log(Notizia, Sostituisci("L'importo da portare in detrazione, per il sostenimento di spese per %s, è stato "
                                 "ricondotto al valore limite di %s euro.",
                                 voce, Formato(x.limite)));
}

void ControlliStudentiFuoriSede(char* p) {
    Persona x = PreparaPersona(p, true);
    MessaggioRipartizione(x, p,
                          "Per il figlio o familiare a carico indicato nel prospetto è prevista la ripartizione delle spese "
                          "al %s %% pertanto l'importo da portare in detrazione, per il sostenimento di spese relative a "
                          "canoni di locazione per studenti universitari fuori sede, è stato ricondotto al valore limite "
                          "di Euro:",
                          "L'importo da portare in detrazione, per il sostenimento di spese relative a canoni di locazione "
                          "per studenti universitari fuori sede, riferite al figlio o al familiare a carico indicato, è "
                          "stato ricondotto al valore limite di 2.633 euro.",
                          false);
    // This second check concerns the whole prospect and not the single person. Its total is
    // computed by fnTotaleProspetto, so the message can appear next to the one on the person's
    // limit. A total of exactly 2633 passes.
    char totale[7];
    fnTotaleProspetto(totale, p, 16, HandleQuadro());
    if (Oltre(totale, "2633"))
        Log(Notizia, "L'importo da portare in detrazione per il sostenimento di canoni di locazione per studenti "
                     "universitari fuori sede, non può superare Euro 2.633,00, pertanto il valore del rigo Cod. 18 è "
                     "stato ricondotto al suddetto valore limite.");
}

// ---- rentals --------------------------------------------------------------------------------
void ControlliLocazione(char* p, char* principale) {
    const char tipo = p[OffLettera];
    // 365 days are accepted and 366 are an error. The count is asked for this kind only; the days
    // of the four rentals together are checked in Pagina12.
    if (fnGiorniLocazione(p, 1, tipo) > 365)
        Log(Errore, " Il numero dei giorni di locazione non può essere superiore a 365. ");
    sbControlloGiorniLocazione(p, principale);
    const bool giorni = ldint(p + OffGiorni) != 0;
    const bool importo = Pieno(p, OffSecondoLocazione);
    // The two flags differ when exactly one of the fields is filled: 120 days with no amount gives
    // the notice, as does an amount with 0 days. Both empty or both filled is consistent and gives
    // none.
    if (giorni != importo) {
        // The prefix is joined to the row number in the texts below: kind 'h' reads "E72." in the
        // 730 and "RP72." in the 740.
        const std::string rigo = Rigo();
        switch (tipo) {
            case 'x':
                Log(Notizia, "Per calcolare la detrazione d'imposta spettante agli inquilini, prevista dalla sezione V del "
                             "presente quadro, occorre compilare entrambi i campi " +
                                 rigo + "71 codice 1.");
                break;
            case 'g':
                Log(Notizia, "Per calcolare la detrazione d'imposta spettante agli inquilini, prevista dalla sezione V del "
                             "presente quadro, occorre compilare entrambi i campi " +
                                 rigo + "71 con codice 2.");
                break;
            case 'h':
                Log(Notizia, "Per calcolare la detrazione d'imposta spettante ai lavoratori, prevista dalla sezione V del "
                             "presente quadro, occorre compilare entrambi i campi " +
                                 rigo + "72.");
                break;
            case 'y':
                Log(Notizia, "Per calcolare la detrazione d'imposta spettante ai lavoratori, prevista dalla sezione V del "
                             "presente quadro, occorre compilare entrambi i campi " +
                                 rigo + "71 codice 4.");
                break;
            default: break;
        }
    }
    // For kind 'y' one of the three fields is enough to start the age check, even when the pair
    // above is incomplete and has already been reported.
    if (tipo == 'y' && (giorni || importo || Pieno(p, OffTerzoLocazione))) sbControlloEtaGiovani(Notizia, "RED_GIORNI");
}

void ControlliPerTipo(char* p, char* principale, char* copia, int extra) {
    const auto& d = g_DescrittoreCorrente;
    // The letter of the record chooses the checks. Kind 'A' and the mortgage kinds receive the
    // work copy with the fresh total, while the rentals and '!' receive the caller's main record.
    // extra is used by '<' alone. A letter not listed has no checks.
    switch (p[OffLettera]) {
        case 'A': ControlliTipoA(p, copia); break;
        case 'Q': {
            // The three amounts are added in a local field, so the record keeps its own values.
            // For example 10000 + 5000 + 3075.99 is exactly 18075.99 and passes; one cent more
            // gives the notice.
            char somma[7];
            piu_dec(p + veicoli::Spesa, p + veicoli::Ulteriore87, somma);
            piu_dec(somma, p + veicoli::Ulteriore94, somma);
            if (Oltre(somma, "18075.99")) Log(Notizia, " La detrazione spetta nel limite di spesa di euro 18.075,99.");
            break;
        }
        case '3': case '4': case '5': case '6': case '7': case 'C': ControlliMutuo(p, copia); break;
        case '8':
            sbControlloCodFisFamiliare(p);
            // The amount compared is that of this prospect and not the item total, so each funeral
            // has its own limit of 1550.
            if (Oltre(p + OffImporto, "1550"))
                Log(Notizia, "L'importo da portare in detrazione, per il sostenimento di spese funebri, riferite al "
                             "soggetto indicato, è stato ricondotto al valore limite di 1.550 euro");
            break;
        case 'e': ControlliAsiliNido(p); break;
        case 'B': ControlliConservatori(p); break;
        case 'r': ControlliSport(p); break;
        case 'v': ControlliIstruzione(p); break;
        case 'p': ControlliStudentiFuoriSede(p); break;
        case 'L':
            ControlloCodiceFiscale(p, "Il Codice fiscale del coniuge inserito risulta già presente.",
                                   "L'indicazione del codice fiscale del coniuge è obbligatoria.");
            break;
        case 'n':
            ControlloCodiceFiscale(p, "Il Codice fiscale della società partecipata inserito risulta già presente.",
                                   "L'indicazione del codice fiscale della società partecipata è obbligatoria.");
            break;
        case 'g': case 'h': case 'x': case 'y': ControlliLocazione(p, principale); break;
        case 'N': sbControlliRigoEdilizia(p); break;
        case 's': sbControlliRigoImmobile(p); break;
        case 't': sbControlliRigoLocazione(p); break;
        case '%': sbControlliRigoCodiciEdilizia(p); break;
        case '*': case '?': case 'w': sbControlliRigoArredo(p); break;
        case '<': sbControlliRP80(p, extra); break;
        case 'j': sbControlliRP32(p); break;
        case '[': sbControlliLeasingRP14(p); break;
        case 'k': sbControlliRigaRispEnerg(p); break;
        case 'W': sbControlloAffittoTerreni(p); break;
        case '!': sbControlliRigoRP90(p, principale); break;
        default: break;
    }
    (void)d;
}

}  // namespace

// Returns the four-digit birth year, or 0 for a null pointer, for a code refused by cod_fis and
// for year characters that cannot be read. The year is in the seventh and eighth characters, which
// is why the indexes are 6 and 7.
int fnAnnoNascitaCodiceFiscale(const char* cf) {
    if (!cf || cod_fis(cf) != 0) return 0;
    // In a tax code changed to tell apart two equal ones, letters stand in for digits. The
    // position in this string is the digit: L is 0, M is 1 and V is 9. "UR" therefore reads as 85,
    // and changing the order would change the years.
    static const char omocodia[] = "LMNPQRSTUV";
    int yy = 0;
    for (int i = 6; i <= 7; ++i) {
        char c = cf[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The test on '\0' in the letter branch is needed because strchr also finds the terminator
        // of the string: without it a null character would be read as the value 10.
        int v;
        if (c >= '0' && c <= '9') {
            v = c - '0';
        } else if (const char* q = std::strchr(omocodia, c); c != '\0' && q) {
            v = static_cast<int>(q - omocodia);
        } else {
            return 0;
        }
        yy = yy * 10 + v;
    }
    // Two digits do not tell the century. A value above the last two digits of the declaration
    // year goes to the 1900s, the others to the 2000s. If that year ended in 22, then 22 would
    // give 2022 and 23 would give 1923. A simulation moves the threshold by one.
    const int soglia = rilascio::AnnoDichiarazione % 100 + (g_bSimulazione == 1 ? 1 : 0);
    return yy > soglia ? 1900 + yy : 2000 + yy;
}

int fnRipartizioneLimite(char* prospetto, char* limite) {
    // limite is cleared before the test on prospetto, so the caller finds a valid 0 there even
    // when the record is null. It must point to at least 7 writable bytes.
    cfinit(limite, 0, 7, 5);
    if (!prospetto) return 0;
    sbLimiteSpesaCodice(prospetto, limite, 1);
    // Without a limit, or with an amount that does not exceed it, there is nothing to report. The
    // amount is compared with the full limit, before the percentage is looked at; limite keeps
    // that full value on this return.
    if (TestCampo(limite, 0, 7, 5) == 0 || cfcmp(prospetto + OffImporto, limite, 5, 7) <= 0) return 0;
    if (cfcmp(prospetto + OffPercentuale, DecConst("100"), 5, 7) == 0) return 2;
    // The limit is replaced by the person's share: 210 at 50 per cent becomes 105 and the result
    // is 1. At 100 per cent the return above gives 2 and leaves 210 unchanged.
    perc_dec(limite, prospetto + OffPercentuale, limite);
    return 1;
}

int fnControlliPrimaF10QuadroPMultiploW32(char* prospetto, char* principale, int posizione, int extra) {
    // 1. A new message log and the work copy.
    KelLog_Init();
    if (!prospetto || !principale) return 0;
    // principale must be at least LunghezzaCopiaPrincipale bytes long, since that many are read.
    // The copy is dropped on return and nothing is written back. It has to be made before
    // TotaleVoce, which rewrites the totals that the later steps read.
    std::vector<char> copia(principale, principale + LunghezzaCopiaPrincipale);
    // 2. The item total, the record being saved included.
    TotaleVoce(prospetto, copia.data(), posizione);
    // 3. An item of the limit table checked at F10: its limit alone.
    bool limiteTabella = false;
    for (int i = 0; i < NumeroLimitiCodice; ++i) {
        const auto& e = g_TabellaLimiti[i];
        // An entry counts only if it has this position and asks for the F10 check; the first one
        // found ends the search.
        if (e.Posizione != posizione || e.ControlloF10 != 1) continue;
        // An entry with a different Azione logs nothing here, yet it still sets limiteTabella, so
        // the checks by kind are skipped for it as well.
        if (e.Azione == azione_limite::Limite) fnLimiteOnereLog(copia.data(), i, 1, 1);
        limiteTabella = true;
        break;
    }
    // 4. The checks of the kind.
    if (!limiteTabella) ControlliPerTipo(prospetto, principale, copia.data(), extra);
    // 5. The 730 document data.
    sbPromemoriaDocumenti730(prospetto);
    // The result is 0 on every path, with or without findings: a caller learns the outcome from
    // the log and not from this value.
    return 0;
}

}  // namespace ONERI_NS
