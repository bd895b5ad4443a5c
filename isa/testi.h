#pragma once
// The texts the ISA library shows, as the system writes them (UTF-8, for the message service).
namespace testi {

inline constexpr const char* TitoloAttenzione = "ATTENZIONE";
inline constexpr const char* TitoloAttenzioneTre = "ATTENZIONE!!!";
inline constexpr const char* TitoloAttenzioneUno = "ATTENZIONE!";

inline constexpr const char* ErroreRicercaDichiarante = "Errore in ricerca dichiarante";
inline constexpr const char* ComuneInesistente = "Comune inesistente";

// The sheet archive.
inline constexpr const char* LetturaNewRec = "LETTURA NEWREC:";
inline constexpr const char* ScritturaRecord = "SCRITTURA Record ";
inline constexpr const char* CancellazioneG = "RECORD G - CANCELLAZIONE: ";
inline constexpr const char* CancellazioneEC = "RECORD EC - CANCELLAZIONE: ";
inline constexpr const char* CancellazioneN = "RECORD N - CANCELLAZIONE: ";
inline constexpr const char* CancellazioneE = "RECORD E - Errore in cancellazione";
// The chunks of the results that could not all be removed (shown as the specific data's are).
inline constexpr const char* CancellazioneC = "RECORD C - Errore in cancellazione";
// An archive of the data folder that does not open: the sheet cannot be deleted (a text of
// this build: the deletion of such a sheet used to count as done).
inline constexpr const char* ArchivioNonApribile = "Impossibile aprire l'archivio delle schede ISA (errore ";

// The stored layout version differs from the current one and a version folder is missing:
// first part + v + second + c + third + n + fourth.
inline constexpr const char* VersioneParte1 = "La versione salvata della scheda ISA (versione 'V";
inline constexpr const char* VersioneParte2 = "') Differisce dalla versione corrente delle specifiche (versione 'V";
inline constexpr const char* VersioneParte3 = "') ma la cartella '";
inline constexpr const char* VersioneParte4 =
    "' non è presente.\r\nImpossibile aggiornare la scheda automaticamente, si consiglia pertanto di evitare il "
    "salvataggio dei dati in questa condizione e di contattare l'assistenza.";

}  // namespace testi
