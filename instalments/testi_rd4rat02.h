/*
 * Holds the Italian wording of the plan window as compile-time constants and runs no code. Window
 * tests compare several of these texts literally, so a changed word or blank has to be changed
 * there too. DescrizioniLineeDebito goes by position: entry nn - 1 captions the line whose debt
 * field is QRTDEB_nn, so moving an entry puts a caption beside another line's amounts. Its size is
 * fixed at 72: an extra caption does not compile, while a missing one leaves a null pointer at the
 * end.
 */
#pragma once
// The texts of the instalment plan window: its messages, labels and the captions of the 72 debt
// lines (the same in both grids), as the users know them.
namespace kelrd4rat02lib {

// Shown under the title "Show" when the window is started without a return; nothing opens after
// it.
inline constexpr const char* TestoDichiarazioneNonValida = "Errore: impostazioni oggetto Dichiarazione non valide.";
inline constexpr const char* TitoloShow = "Show";
inline constexpr const char* TitoloAttenzione = "Attenzione!!";
// Comes second when a load fails on a read error, after the message that carries the error number.
inline constexpr const char* TestoErroreCaricamento = "Errore in fase di caricamento";
// The number of the failed read follows the colon without its sign: a result of -9 is shown as
// "LETTURA NEWREC:9". Results -141 and -142 show nothing and the window opens.
inline constexpr const char* TestoLetturaNewrec = "LETTURA NEWREC:";
// Shown in linked mode when the plan is already stored; the window then closes.
inline constexpr const char* TestoDatiGiaImmessi = "Dati già immessi.";
// Shown with an empty title when the chosen instalment is refused, for example the ninth in a plan
// of three; the instalment record stays as it was.
inline constexpr const char* TestoErroreBufferRate = "Errore nella gestione dei buffer rate";
inline constexpr const char* TestoCampiObbligatori = "I seguenti campi obbligatori non sono stati compilati : ";
inline constexpr const char* TitoloCampiObbligatori = "ATTENZIONE";
inline constexpr const char* TestoConfermaCancellazione = "Conferma cancellazione?";
inline constexpr const char* TestoElaborazione = "Elaborazione in corso ...";
inline constexpr const char* TestoPronto = "Pronto";

// The blank at the end belongs to the text, as it does in TestoNonSoggettoIsa, which the opening
// test compares with its blank.
inline constexpr const char* TestoSoggettoIsa = "Contribuente soggetto agli ISA ";
inline constexpr const char* TestoNonSoggettoIsa = "Contribuente non soggetto agli ISA ";
inline constexpr const char* TestoTitolarePiva = "Titolare di partita IVA";
// In the opening test this goes with an empty QRTABILPRIIACC: without a VAT number no deferral is
// offered.
inline constexpr const char* TestoNonTitolarePiva = "Non titolare di partita IVA";
// By its wording a revenue of exactly 170.000 falls here; TestoRicaviOltre begins above it.
inline constexpr const char* TestoRicaviEntro = "Ricavi o compensi non superiori a 170.000";
inline constexpr const char* TestoRicaviOltre = "Ricavi compensi superiori a 170.000";
// Without an instalment table the plan has no due dates, so no instalment carries an amount.
inline constexpr const char* TestoSceltaTabella =
    "Scegliere la tabella di rateizzazione nel campo \"Tabella\" (F5 per l'elenco): senza tabella le rate non "
    "hanno scadenza né importi.";
inline constexpr const char* TestoDeleghe =
    "Presenza deleghe bloccate, inviate telematicamente, stampate o personalizzate";

// The headings of the two grids, split at the "|" marks.
inline constexpr const char* IntestazioneRiepilogo = "|Debito|Maggiorazione|Totale|Numero Rate|";
// The mark at the start gives an empty heading over the caption column. Table column 0 is
// therefore the caption, column 1 "Importo totale" and column 2 "Importo rata"; a heading added in
// the middle shifts those after it.
inline constexpr const char* IntestazioneRate = "|Importo totale|Importo rata|Maggiorazione|Interessi|Totale da versare|";

// Debt line nn (1-72) is DescrizioniLineeDebito[nn - 1]. Lines 16 and 17 share their caption;
// the blanks inside lines 24, 45 and 46 belong to them.
inline constexpr const char* DescrizioniLineeDebito[72] = {
    "Saldo IVA",
    "Saldo IRPEF",
    "RC4 c. 12 - Premi di risultato e Welfare",
    "Saldo Addizionale Regionale",
    "Saldo Addizionale Comunale",
    "Acconto Addiz. Com. RV17 col.8",
    "Saldo Imposta sostitutiva imprenditoria giovanile",
    "Saldo Imposta sostitutiva sul regime forfetario",
    "Saldo Cedolare secca",
    "Imposta sostitutiva RQ5",
    "Imposta sostitutiva RQ14",
    "Imposta sostitutiva RQ19",
    "Saldo Imposta sostitutiva Tassa etica",
    "Imposta sostitutiva RQ sez. XXIII-A e B",
    "Imposta sostitutiva RQ sez. XXIII-C",
    "Imposta sostitutiva RQ sez. XXV",
    "Imposta sostitutiva RQ sez. XXV",
    "Imposta sostitutiva RT10",
    "Imposta sostitutiva RT29",
    "Imposta sostitutiva RM12 col.6",
    "Imposta sostitutiva RM13 col.2",
    "Imposta sostitutiva RM16 col.2",
    "Imposta sostitutiva da RM18",
    "Imposta sostitutiva da RM24 e  RM31",
    "Imposta sostitutiva RM25 col.40",
    "Acconto redditi tassazione separata (RM sez. VI e XII)",
    "Imposta sostitutiva RM28 col.6",
    "Imposta sostitutiva RM29 col.5",
    "Imposta sostitutiva RM30 col.2",
    "Saldo Imposta sostitutiva RM32 col.7",
    "Imposta sostitutiva RM37 col.4",
    "Saldo Imposta sostitutiva RM38 col.4",
    "Saldo IVIE (RW7)",
    "Saldo IVAFE (RW6)",
    "Rata imposta rateizzata da TR Redditi 2018",
    "Rata imposta rateizzata da TR Redditi 2019",
    "Rata imposta rateizzata da TR Redditi 2020",
    "Rata imposta rateizzata da TR Redditi 2021",
    "Rata imposta rateizzata da TR Redditi 2022",
    "Plusvalenza a tassazione separata da TR3 c.4",
    "Prima rata imposta rateizzata da TR4 c.4",
    "Monitoraggio da TR5 c.6",
    "Maggiore IVA da ISA",
    "Saldo contributo prev. IVS",
    "Saldo contr. prev. RR P10   A.C.",
    "Saldo contr.prev. RR PXX  A.C.",
    "V rata RQ14/2019",
    "IV rata RQ14/2020",
    "III rata RQ14/2021",
    "III rata RQ19/2021",
    "II rata RQ14/2022",
    "II rata RQ19/2022",
    "Imposta sostitutiva RQ92/2021",
    "Imposta sostitutiva RQ93/2021",
    "Imposta sostitutiva RQ92/2022",
    "Imposta sostitutiva RQ93/2022",
    "Imposta sostitutiva RQ102/2021",
    "Imposta sostitutiva RQ103/2021",
    "Imposta sostitutiva RQ100/2022",
    "Imposta sostitutiva RQ110/2021",
    "Imposta sostitutiva RQ110/2022",
    "I acconto IRPEF",
    "I acconto cedolare secca",
    "I acconto IVS",
    "I acconto RR",
    "I acconto RM18",
    "I acconto RM32",
    "I acconto IVIE (RW7)",
    "I acconto IVAFE (RW6)",
    "I acconto tassa etica RQ",
    "I acconto LM - Imprenditoria giovanile",
    "I acconto LM - Forfetari",
};

}  // namespace kelrd4rat02lib
