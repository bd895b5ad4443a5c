/*
 * Keeps the user-facing texts of an ISA calculation as UTF-8 constants: finding the runtime and
 * the engine, the run, the import of results, the wait window and the collection of record files.
 * Texts that carry the year are std::string objects joined from AnnoMotore while the program
 * starts; the others are literals fixed at compile time. Some constants are whole messages, while
 * others are pieces that the caller joins, so their leading and trailing blanks count. The tests
 * compare many of these texts whole, so a change of wording has to be made there too.
 */
#pragma once
// The texts of the ISA calculation as the system shows them (UTF-8, for the message service).
// The years in them are the engine's, from the release constants.
#include <string>

#include "base/release.h"

namespace testi_motore {

// Must stay above the strings that join it, since they are built in this order at program start. A
// year of 2023 gives "2023".
inline const std::string AnnoMotore = std::to_string(rilascio::AnnoDichiarazione);

// ---- discovery of the runtime and the engine (title TitoloScoperta) ----
inline constexpr const char* TitoloScoperta = "Attenzione!!";
inline constexpr const char* JavaNonInstallato = "Il Java Runtime non risulta essere installato";
inline const std::string JavaIncompatibile = "La versione di Java installata non è compatibile con ISA" + AnnoMotore;
inline constexpr const char* ErroreRegistroJava =
    "Errore imprevisto nella lettura del Registry, impossibile effettuare il calcolo dell'ISA";
inline constexpr const char* JavaNonCorretto = "Java Runtime non installato correttamente";
// Evaluated from the left: the literal meets the std::string AnnoMotore first, which is what lets
// the later literals be added. Two literals side by side with + would not compile.
inline const std::string MotoreAssenteCalcolo = "Il software ISA" + AnnoMotore + " non risulta essere installato" +
                                                "\r\nImpossibile eseguire il calcolo del maggior ricavo.";
inline constexpr const char* MotoreAssenteVerifica =
    "Il software ISA non risulta installato, pertanto non saranno effettuati i controlli di congruità sulla "
    "corretta compilazione della scheda studio";
inline constexpr const char* ErroreRegistroMotoreCalcolo =
    "Errore imprevisto nella lettura del Registry, impossibile effettuare il calcolo di ISA";
// Same words as MotoreAssenteVerifica without the final "studio", so the user is told of a missing
// engine and not of a registry error.
inline constexpr const char* ErroreRegistroMotoreVerifica =
    "Il software ISA non risulta installato, pertanto non saranno effettuati i controlli di congruità sulla "
    "corretta compilazione della scheda";
// Has a blank between "ISA" and the year, unlike MotoreAssenteCalcolo: "ISA 2023" against
// "ISA2023".
inline const std::string MotoreNonCorrettoCalcolo = "Il software ISA " + AnnoMotore +
                                                    " non è installato correttamente" +
                                                    "\r\nImpossibile eseguire il calcolo del maggior ricavo.";
inline constexpr const char* MotoreNonCorrettoVerifica =
    "Il software ISA non risulta installato correttamente, pertanto non saranno effettuati\r\ni controlli di "
    "congruità sulla corretta compilazione della scheda studio\r\nI dati verranno comunque registrati "
    "nell'archivio. Premere OK per continuare.";
inline constexpr const char* TitoloDomandaDb = "ATTENZIONE!!!";
inline const std::string DomandaDb = "Anche se l'applicazione ISA" + AnnoMotore +
                                     " risulta già installata, è comunque necessario lanciare, \r\nsolo la prima "
                                     "volta, l'applicativo ISA" +
                                     AnnoMotore + " visuale e successivamente rieseguire il calcolo.\r\nSi vuole lanciarlo adesso?";
// A text of this build: the user's private temporary folder could not be made.
inline constexpr const char* CartellaTempAssente =
    "Impossibile preparare la cartella temporanea dell'utente per il calcolo dell'ISA.";

// ---- the run (title TitoloEsecuzione, warning icon) ----
inline constexpr const char* TitoloEsecuzione = "ATTENZIONE!";
inline constexpr const char* TitoloPrecondizioni = "ATTENZIONE!!!";
// Tail of a sentence, hence the leading blank: NonEPossibile + LaVerifica + NonSelezionata reads
// "Non è possibile effettuare la verifica della scheda in quanto...".
inline constexpr const char* NonSelezionata =
    " della scheda in quanto non è stata ancora selezionata la scheda ISA da elaborare";
inline constexpr const char* CauseEsclusione =
    " della scheda in quanto esistono delle cause di esclusione dalla compilazione della stessa.";
// Ends with a blank because IlCalcolo or LaVerifica follows directly.
inline constexpr const char* NonEPossibile = "Non è possibile effettuare ";
inline constexpr const char* IlCalcolo = "il calcolo";
inline constexpr const char* LaVerifica = "la verifica";
inline constexpr const char* MotoreNonAvviato = "Il motore di calcolo non si è avviato correttamente.";
inline constexpr const char* NessunRisultato =
    "Il motore di calcolo non ha prodotto alcun file con i risultati dell'elaborazione.";
// Also shown when a calculation leaves no report at all, not just when the report lists errors.
inline constexpr const char* ErroriCompilazione = "Sono presenti errori nella compilazione della scheda ISA.";
inline constexpr const char* ErroreImportazione = "Errore in importazione dei risultati dal motore di calcolo ISA.";
inline constexpr const char* AttesaVerifica = "Verifica formale di compilazione della scheda in corso...";
inline constexpr const char* AttesaElaborazione = "Elaborazione degli indici di affidabilità in corso...";
inline constexpr const char* GruppoVerifica = "ISA - Risultati Verifica Elementi Specifici";
// Texts of this build: a sheet whose codes or result name could not name a file.
inline constexpr const char* CodiceAttivitaNonValido =
    "Il codice attività della scheda ISA non è valido (sono ammesse solo cifre): ";
// Ends with a colon and a blank for the refused code. "AG01U" is a code of the accepted form.
inline constexpr const char* CodiceIsaNonValido =
    "Il codice ISA della scheda non è valido (sono ammesse cinque lettere o cifre): ";
inline constexpr const char* NomeCalcoloNonValido =
    "Il nome dei file di calcolo della scheda ISA non è valido e non viene usato: ";

// ---- the import of a results file ----
inline constexpr const char* TitoloImportazione = "ATTENZIONE";
inline constexpr const char* CalcoloNonRiuscito = "Il Calcolo dell'ISA non è andato a buon fine";

// ---- the wait window ----
inline constexpr const char* AttesaPredefinita = "Calcolo Indicatori Sintetici in corso...";
inline constexpr const char* AttesaPredefinitaChiamata = "Attendere prego: Elaborazione in corso...";
// Prefix only: the reason is added after it, as in "Failed: Stato del processo non leggibile."
inline constexpr const char* LetturaStatoFallita = "Failed: ";

// ---- the collection of record files ----
inline constexpr const char* ElementoNonInserito = "L'elemento non è stato inserito: ";
inline constexpr const char* TitoloAcquisizione = "Acquisizione file Telematico";

}  // namespace testi_motore
