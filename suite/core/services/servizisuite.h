#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/release.h"

// Declared functions of the suite's service libraries (KelSrvRed02W32, KelSrvRd401W32, KelServ32's
// neighbours KelUniTrascW32, KelUniTab02W32, KelSrvIvaW32, KelSrvUni01W32, and the environment
// and path services of kel32) that the shell, the panels and the computation libraries call.
//
// The answers that depend on suite data this system does not have (copy mode, office record,
// adaptation state of the archives, ISA and telematic states, ...) come from StatoServiziSuite,
// whose defaults are written beside each field; tests set it and put it back with
// AzzeraStatoServizi. Callers are on the UI thread; the state is not locked.
//
// Texts are the callers' single-byte texts; a null text counts as empty.
namespace suite {

struct StatoServiziSuite {
    // WIsInCopia: the copy number, 0 = the program works on the archives themselves.
    int numeroCopia = 0;

    // WfnGetAnnoStudio: the study year by key ("740", "QOV", ...); a key not listed answers
    // annoStudioPredefinito, an empty key -1.
    std::map<std::string, int> anniStudio;
    int annoStudioPredefinito = rilascio::AnnoImposta;
    // WfnSetAnnoStudio: every call (key, value) and the answer (9999 asks the return object to
    // reread its study data).
    std::vector<std::pair<std::string, int>> impostazioniAnnoStudio;
    int rispostaSetAnnoStudio = 0;

    // WfnAttivazioneSimulazione: the models that may be simulated.
    std::set<std::string> modelliSimulabili = {"740", "750", "760"};
    // WfnCreaStrutturaSimulazione: a non-zero value makes it fail with that value.
    int erroreStrutturaSimulazione = 0;
    // WfnSetLivelloSimulazioneAP: the last (level, year).
    int livelloSimulazioneAP = 0;
    int annoSimulazioneAP = 0;

    // Adaptation checks: 0 = adapted.
    int adeguamentoBase = 0;             // ControllaAdeguamentoBaseW32: 1 = not adapted
    int adeguamentoU740 = 0;             // ControllaAdeguamentoU740
    // WfnControllaAdeguamento_SQ_740: unset, the archives of the data root answer (1 when the
    // 740 folder has no "rd4ok23" while last year's "/usr/red422/anag4" holds a declarant, that is
    // when the year adaptation has something to carry and has not run; else 0).
    std::optional<int> adeguamentoSQ740;
    int adeguamentoSQ740Studi = 0;       // WfnControllaAdeguamento_SQ_740_STUDI
    int adeguamentoW32 = 0;              // ControllaAdeguamentoW32: 99 = not adapted
    int adeguamentoIVAdaContab = 0;      // WfnControllaAdeguamentoIVAdaContab
    int ricostruzioneModuloBase = 0;     // WfnRicostruzioneModuloBase: 0 = rebuilt
    int tabellaAddizionaleComunale = 1;  // WfnControllaEsistenzaFileTAddCom: non-zero = present

    // The adaptation libraries of the 750, 760 and 730 (KelRd5Adegw32, KelRd6Adegw32,
    // KelRd3AdegW32): the entry patches that fail, by model ("750", "760", "730"; default 0), and
    // the simulations they are asked to fill (model, tax code, quadro key) with their answer (1:
    // nothing carried).
    std::map<std::string, int> patchIngressoFallite;
    std::vector<std::tuple<std::string, std::string, std::string>> simulazioniCreate;
    int esitoCreaSimulazione = 1;

    // RedLeggiStudioW32: the office record by key. A key not listed reads a blank record that
    // carries the customisation year (AnnoImposta) as a 2-byte integer where the ISA library
    // reads it: at the characters 100 for "730", 98 for "740", 82 for "750", 96 for "760" and
    // "760B", counted from 1.
    std::map<std::string, std::string> recordStudio;
    bool studioLeggibile = true;  // false: every read fails (1)
    // SetUndiciPollici: the last eleven-inch printing switch given (false until set).
    bool undiciPollici = false;

    // Context set-ups: the last procedure of WsbSettaAmbienteSrvRed02 and the number of calls.
    std::string proceduraSrvRed02;
    int settaAmbienteSrvRed02 = 0;
    int settaAmbienteSrvRd4 = 0;
    // KelSrvRd601W32, the service library of the company return: its set-up runs, and the
    // operating-company test WFnIsSoggettoOperativo_USC, which answers soggettoOperativo (1: an
    // operating company) and records each call (the buffer as handed, the flag).
    int settaAmbienteSrvRd6 = 0;
    long soggettoOperativo = 1;
    std::vector<std::pair<std::string, int>> chiamateSoggettoOperativo;
    // WsbInitFD_760 (KelSrvRd601W32) and WsbInitFD_750 (KelSrvRd501W32), the frontispiece and
    // partnership anagraphic initialisation: each call (model "760" or "750", the buffer as
    // handed, the flag); what the suite fills is not known here, so the buffer comes back as
    // handed unless a test sets riscriviFrontespizio (which may change it, at the same length).
    std::vector<std::tuple<std::string, std::string, int>> chiamateInitFD;
    std::function<void(const std::string& modello, std::string& buffer)> riscriviFrontespizio;

    // States of a declarant by tax code (trailing blanks dropped).
    std::map<std::string, char> statoTelematico;  // WfnStatoTelematicoPRE, default ' ' (none)
    std::map<std::string, int> compilatoISA;      // WIsCompilatoISA, default 0
    // WfnVistoConfPresente, default 0: by "tax code|model" ("...|770"), else by tax code.
    std::map<std::string, int> vistoConformita;
    std::map<std::string, int> differenzeUnica;   // WfnChkUnicaQuadriLog, default 0

    // DisattivaDelegaUnica: every call (tax code, year, month, kind).
    std::vector<std::tuple<std::string, int, int, std::string>> delegheDisattivate;

    // F24 credits and payments of the declarant's delegations (the delegation archives belong to
    // the suite): the credit used under a tax code, as decimal text, "" or missing = none; every
    // call of WfnRedEsclusioneCreditiF24 (flag, tax code); the amount paid under a tax code.
    std::map<int, std::string> creditiUtilizzatiF24;
    std::vector<std::pair<char, int>> esclusioniCreditiF24;
    std::map<std::string, std::string> versatoF24;
    // Payments by due date in the declarant's blocked, sent, accepted, printed, suspended or
    // customised delegations (WfnRedLeggiTributoVersatoInF24): tax code, F24 tax code, due date
    // "YYYYMMDD"; and every call (tax code, F24 tax code, start and end "YYYYMMDD", kind).
    struct VersamentoTributoF24 {
        std::string codiceFiscale, tributo, scadenza;
    };
    std::vector<VersamentoTributoF24> versamentiTributoF24;
    std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string>> chiamateTributoVersatoF24;
};

StatoServiziSuite& StatoServizi();
void AzzeraStatoServizi();

// The SIM_PATH value of a level: "REDDITI/SIM" and the level in at least two digits, "" at 0.
std::string TestoSimPath(int livello);

}  // namespace suite

// ---- KelSrvRed02W32 ----------------------------------------------------------------------------
int WIsInCopia();
int WfnGetAnnoStudio(const char* chiave);
int WfnSetAnnoStudio(const char* chiave, int valore);

// The simulation level of the process: suite::ImpostaLivelloSimulazione, so that archive names
// follow it, and SIM_PATH in the environment (TestoSimPath). A negative level counts as 0.
int WfnSetLivelloSimulazione(int livello);
int WfnGetLivelloSimulazione();
int WfnIsSimulazione();  // 1 while the level is above 0, else 0
// The declarant's shared-register record valid on the packed date `data` (4 bytes, stdata):
// `buffer` holds the register record whose kind and tax code (bytes 1 and 4-19) name the subject,
// and gets the stored record of "/usr/base/unica" back (at most `buffer`'s first 8192 bytes;
// the register keeps one record per subject, valid on every date). 0 done; -1 when the register
// cannot be opened or has no such subject, `buffer` untouched. The first four numbers and the
// two after the buffer are accepted and not read.
int WfnRedLeggiAnagrafica(int n1, int n2, int n3, int n4, char* buffer, int n5, int n6, const char* data);
// Non-zero when the model may be simulated (StatoServiziSuite::modelliSimulabili).
int WfnAttivazioneSimulazione(const char* modello);
// Prepares simulation `livello` (1-99) of the model: creates its folders under the data root
// ("REDDITI/SIMnn", with "diz4" below it for "740"). For "740" the simulation's folder gets every
// archive of the return's 740 folder that it lacks, with the same definition: the tables with
// their records, the declarants' archives empty (the create fills them for the declarant); what
// the folder holds already (other declarants' simulations) stays. 0 done; 1 for a level out of
// range, a model that cannot be simulated, no data root, a folder that cannot be made or an
// archive that cannot be laid; or the value of erroreStrutturaSimulazione.
int WfnCreaStrutturaSimulazione(const char* modello, int livello);
// Switches the suite's services to simulation `livello` (the one made of this return, whose year
// the program works on: `anno` is recorded and not read) and back to the level of before with
// (0, 0), around a reading of the simulation beside the open return. The archive names of the
// previous year are not redirected by it. 0.
int WfnSetLivelloSimulazioneAP(int livello, int anno);
// The simulation levels (1-99, ascending) in which the declarant of the model has a simulation:
// for "740", those whose register "/usr/diz4/anag4" holds the declarant's record "A". Empty for
// another model or a blank code.
std::vector<int> SimulazioniDelDichiarante(const std::string& modello, const std::string& codiceFiscale);

// "NAME=VALUE" into the process environment (names without regard to case). 0 done; -1 for a
// text without "=" or with an empty name.
int WPutEnv(const char* assegnazione);
void WsbSettaAmbienteSrvRed02(const char* procedura);

int ControllaAdeguamentoBaseW32(int riservato);
// Fills `buffer` (room for `dimensione` bytes) with the office record of the key, cut or
// blank-filled to the size (no NUL is added). 0 done; 1 when the record cannot be read, the
// buffer then blank.
int RedLeggiStudioW32(const char* chiave, char* buffer, int flag, std::size_t dimensione);
// The eleven-inch paper switch of the suite's printing (kept in the state).
void SetUndiciPollici(bool flag);

char WfnStatoTelematicoPRE(const char* modello, const char* codiceFiscale, int annoContabile);
// 1 when the declarant of the record (tax code at bytes 1-16) has a record in the notes archive
// `archivio` (an archive name, whose records begin with "A" and the tax code); 0 when it has
// none or the archive cannot be opened.
int WVerificaSeCiSonoNote(const char* record, const char* archivio, int flag);
int WIsCompilatoISA(const char* modello, const char* codiceFiscale, int riservato);
int WfnVistoConfPresente(const char* codiceFiscale, const char* modello, int riservato);
// The number of differences; the 100-byte buffer stays blank.
int WfnChkUnicaQuadriLog(const char* modello, int riservato1, const char* codiceFiscale,
                         int riservato2, char* buffer100);

// The declarant's master record of the shared register "/usr/base/unica" (kind "A", tax code
// at 3), read by the tax code (trailing blanks ignored) into `buffer` (room for `dimensione`
// bytes), blank-filled past the archive's record. 1 when found; 0 when not found or the register
// cannot be opened, the buffer then blank. The other arguments of the callers (-1, "1"/0, "1"/0,
// 1) are accepted and not read.
int fnLeggiUnicaxKeyW32(int riservato1, const char* codiceFiscale, const char* riservato2,
                        const char* riservato3, char* buffer, int flag, std::size_t dimensione);
// The number that a new element of the buffer's key takes in the archive of `handle`: one more
// than the highest 2-byte integer at `posizioneNumero` among the records whose first
// `posizioneNumero` bytes equal the buffer's; 1 when there are none, -1 when the handle is not
// open. cerca_last counts at 18 (the element number after type, tax code and section);
// cerca_lastFull (buffer, handle, 18, 25) at its fourth argument, its third being the position of
// the module number that the equal prefix includes. The caller's handle is not moved: the search
// reads through a handle of its own.
long cerca_last(const char* buffer, int handle);
long cerca_lastFull(const char* buffer, int handle, int posizioneModulo, int posizioneNumero);

// ---- KelSrvRd401W32 ----------------------------------------------------------------------------
void WsbSettaAmbienteSrvRd4();
int ControllaAdeguamentoU740();
int WfnControllaAdeguamento_SQ_740();
int WfnControllaAdeguamento_SQ_740_STUDI();
int ControllaAdeguamentoW32();
// Completes a frontispiece (a simulated one, or one just imported). What the suite fills is not
// known to this system: the call is recorded in chiamateInitFD as model "740" and the record comes
// back as the caller laid it unless riscriviFrontespizio is set.
void WsbInitFD_740(char* record, int flag);

// ---- KelSrvRd601W32 ----------------------------------------------------------------------------
void WsbSettaAmbienteSrvRd6();
long WFnIsSoggettoOperativo_USC(const char* buffer, int flag);
// The buffer (NUL-ended, rewritten in place at the same length) and the flag 1.
void WsbInitFD_760(char* record, int flag);
// ---- KelSrvRd501W32 ----------------------------------------------------------------------------
void WsbInitFD_750(char* record, int flag);

// ---- other suite libraries ---------------------------------------------------------------------
int WfnRicostruzioneModuloBase();             // KelUniTrascW32
int WfnControllaEsistenzaFileTAddCom();       // KelUniTab02W32
int WfnControllaAdeguamentoIVAdaContab(int);  // KelSrvIvaW32
// The entry patches of the 750, 760 and 730 adaptation libraries: the number that failed.
int WfnPatchIngresso_750();
int WfnPatchIngresso_760();
int WfnPatchIngresso_730();
// A declarant's simulation filled by the 750 or 760 adaptation library (tax code, quadro key or
// null): recorded; the answer of esitoCreaSimulazione.
int WfnCreaSimulazione_750(const char* codiceFiscale, const char* quadro);
int WfnCreaSimulazione_760(const char* codiceFiscale, const char* quadro);
// KelSrvUni01W32: withdraws the declarant's F24 delegation of that kind (recorded in the state;
// the delegation archives belong to the suite). 0.
int DisattivaDelegaUnica(const char* codiceFiscale, int anno, int mese, const char* tipo);
// KelSrvRed02W32, F24 delegations seen from the returns: the credit used under a tax code in the
// years asked, written into `importo` (7-byte amount); the re-enabling ('N') or exclusion of a
// tax code's credits; the amount paid under a tax code, added into `importo`. 0.
int WfnRedUtilizzatoCreditiF24(char* importo, int anno, int annoSucc, int codice, const char* tipo,
                               int a, int annoPrec, int b, int c);
int WfnRedEsclusioneCreditiF24(char flag, int anno, int annoSucc, int codice, const char* tipo,
                               int a, int annoRif, int b, int c);
int WfnRedLeggiVersatoInF24(const char* codiceFiscale, char* importo, const char* codice, int anno,
                            int a, int annoSucc, int b, int annoRif, int c, int d, int e);
// 1 when a payment of the F24 tax code `tributo` (4 characters) by the declarant falls due between
// the two dates (4-byte stored dates, both included) in the delegations of
// StatoServiziSuite::versamentiTributoF24; 0 otherwise. The call is recorded; the integers and
// the kind ("RT2-RATA") are accepted and not read.
int WfnRedLeggiTributoVersatoInF24(const char* codiceFiscale, const char* tributo, const char* dataInizio,
                                   const char* dataFine, int a, int b, const char* tipo, int c, int d);
// Lays the key of the tax-code table "/usr/base/cotribu" for the list view "unitctv1" into
// `vista` (128 bytes): the code's first digit at 0 and the code as a 2-byte integer at 1, from the
// 4 characters of `record` at `inizio`; a code that is not four digits lays a blank key (the
// list starts at its beginning). `record` is left as it is.
void sbInitVistaCodTributoW32(char* vista, char* record, int inizio);
// The 4-character text of the tax code whose 2-byte key integer starts `riga` (the list line
// from its position 2), zero-padded on the left ("0000" for 0), into `codice` (4 bytes, no NUL).
void sbCotribuInt2StringW32(const char* riga, char* codice);

// ---- environment and paths (kel32) -----------------------------------------------------------
// The variable's value, or nullptr when unset. The text stays valid until the next
// KelGetEnv32 of the same name.
const char* KelGetEnv32(const char* nome);
// The full path under the data root of a relative path ("/etc/del.mew", "\diz4\x"; a leading
// "\usr" is the data root itself, so "\usr\diz4\x" is the same file); "" when the path would
// leave the data root, is refused by the resolver or no data root is set.
std::string PathRTools(const char* relativo);
// 1 when the file or folder exists, else 0. An absolute path counts only inside the data root or
// the previous year's root; any other path is taken relative to the data root.
int Exists(const char* percorso);
