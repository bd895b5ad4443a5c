#pragma once
// The texts the instalment back end shows or writes into the message log, as the system has them
// (blanks and line breaks included).

namespace rat02::testo {

// ---- archive errors (errdisp) -------------------------------------------------------------------
inline constexpr const char* CaricamentoRata = "Errore caricamento rata %d";
inline constexpr const char* ScritturaRecordA = "scrittura record A";
inline constexpr const char* ScritturaRecord = "scrittura record %c";
inline constexpr const char* CancellazioneRecordA = "Errore cancellazione tiporecord A";
inline constexpr const char* CancellazioneRecord = "Errore cancellazione tiporecord %c";
inline constexpr const char* Tracciato = "loadrecord";
inline constexpr const char* IvsTitolare = "scrittura ivs Titolare";
inline constexpr const char* IvsTitolareVar = "scrittura ivs Titolare Var.";
inline constexpr const char* IvsCollaboratore = "scrittura ivs Collaboratore";
inline constexpr const char* IvsCollaboratoreVar = "scrittura ivs Collaboratore Var";

// ---- the due-date message -----------------------------------------------------------------------
inline constexpr const char* ScadenzeInizio = " In base alla data della prima rata di versamento,   \n";
inline constexpr const char* ScadenzePiano = " il piano di rateizzazione corretto è il seguente:  \n\n";
inline constexpr const char* ScadenzeFine = " Si consiglia pertanto di controllare i dati immessi \n\n";
inline constexpr int LarghezzaRigaVuota = 53;
inline constexpr const char* RigheScadenza[7] = {
    " Scadenza prima rata         %10.10s", " Scadenza seconda rata    %10.10s",
    " Scadenza terza rata         %10.10s", " Scadenza quarta rata       %10.10s",
    " Scadenza quinta rata        %10.10s", " Scadenza sesta rata         %10.10s",
    " Scadenza settima rata      %10.10s",
};

// ---- after-field question ----------------------------------------------------------------------
inline constexpr const char* DomandaSecondiAcconti =
    "Le variazioni apportate al quadro comportano una modifica al versamento dei secondi acconti e per il quale è "
    "stata riscontrata la presenza di deleghe bloccate, inviate, accettate, stampate, sospese o "
    "personalizzate.\nSi desidera procedere comunque con le modifiche effettuate?";

// ---- pre-save questions ----------------------------------------------------------------------
inline constexpr const char* IvaInizio = " Nella tabella di rateizzazione è stato selezionato un codice di versamento ";
inline constexpr const char* IvaCodiceNonTitolari = " relativo ai non titolari di partita Iva. \n";
inline constexpr const char* IvaRisultaTitolare = " Il contribuente risulta invece essere titolare di partita Iva. \n\n";
inline constexpr const char* IvaCodiceTitolari = " relativo ai titolari di partita Iva. \n";
inline constexpr const char* IvaRisultaNonTitolare = " Il contribuente risulta invece essere non titolare di partita Iva. \n\n";
inline constexpr const char* IvaConferma = " Si vuole confermare la scelta effettuata?";

#define RAT02_PROROGA_CONDIZIONI                                                                           \
    " La proroga dei versamenti è consentita ai contribuenti che svolgono un'attività per la quale sono "   \
    "stati approvati gli ISA o che partecipano a società associazioni e imprese soggette agli ISA i cui "   \
    "versamenti risultanti dalla dichiarazione dei redditi e da quella dell'imposta sul valore aggiunto "   \
    "(IVA) scadono entro il 30 giugno 2023. Possono usufruire della proroga anche i contribuenti minimi e " \
    "forfettari. Sono invece esclusi della proroga i contribuenti che dichiarano ricavi o compensi di "      \
    "importo superiore a 5.164.569 euro. \n\nSi vuole confermare la scelta effettuata?"
inline constexpr const char* ProrogaNonInerente =
    "Nella tabella di rateizzazione è stato selezionato un codice di versamento non inerente con la "
    "proroga." RAT02_PROROGA_CONDIZIONI;
inline constexpr const char* ProrogaRichiesta =
    "Nella tabella di rateizzazione è stato selezionato un codice di versamento per usufruire della "
    "proroga dei versamenti." RAT02_PROROGA_CONDIZIONI;
#undef RAT02_PROROGA_CONDIZIONI

// %d: the year after the study year.
inline constexpr const char* EredeSenzaData =
    "Non è stata indicata la data del decesso del dichiarante all'interno del quadro FD (Frontespizio "
    "dichiarante). Non è pertanto possibile indicare il codice \"20\" nella tabella rateizzazione. Il codice "
    "\"20\" può essere utilizzato solo se la data del decesso è successiva al 28 Febbraio %d";
inline constexpr const char* EredeDecessoPrecedente =
    "La data di decesso del dichiarante è precedente al 28 Febbraio %d. In questa condizione i versamenti "
    "devono essere effettuati entro i termini ordinari. Non è pertanto possibile indicare il codice \"20\" "
    "nella tabella rateizzazione";
inline constexpr const char* EredeDecessoSuccessivo =
    "La data di decesso del dichiarante è successiva al 28 Febbraio %d. In questa condizione il termine "
    "ordinario di versamento è prorogato di sei mesi. Pertanto è possibile indicare il codice \"20\" nella "
    "tabella rateizzazione";
inline constexpr const char* NonErede =
    "Dal Frontespizio non risulta che la dichiarazione venga presentata dall'erede del dichiarante. Non è "
    "pertanto possibile inserire il codice \"20\" nella tabella rateizzazione";

// ---- pre-save notes ------------------------------------------------------------------------------
inline constexpr const char* NotaSecondiAcconti =
    "Si rammenta che il rinvio del versamento dei secondi acconti è riservato ai soggetti individuati nel "
    "decreto \"Anticipi\" (DECRETO-LEGGE 18 ottobre 2023, n. 145). Per il dettaglio consultare il link "
    "\"Soggetti interessati\".";
inline constexpr const char* NotaTabella = "Non e' stata indicata la Tabella Rateizzazione.";
inline constexpr const char* NotaPrimaRata =
    "E' stata modificata la data di versamento della prima rata, in base a quanto indicato nel prospetto "
    "Presentazione DD.RR, si consiglia di rientrare nel quadro UCC per verificare eventuali compensazioni "
    "effettuate.";
inline constexpr const char* NotaVRI =
    "Confermando il presente quadro si provvedera' all'aggiornamento della sezione rateizzazione versamenti "
    "IVS del quado VRI.";
inline constexpr const char* NotaPianoDeleghe =
    "Le variazioni apportate al quadro comportano una modifica al piano di rateizzazione già impostato e per il "
    "quale è stata riscontrata la presenza di deleghe bloccate, inviate, accettate, stampate, sospese  o  "
    "personalizzate.";
inline constexpr const char* NotaSecondiAccontiDeleghe =
    "Le variazioni apportate al quadro comportano una modifica al versamento dei secondi acconti e per il quale è "
    "stata riscontrata la presenza di deleghe bloccate, inviate, accettate, stampate, sospese o personalizzate.";

}  // namespace rat02::testo
