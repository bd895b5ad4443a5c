#pragma once
// The inside of the computation library KelRd4man03W32: the engine context that every export
// shares, the IVS state, and the routines of each quadro that the hooks route to.
#include <cstdint>
#include <cstring>
#include <string>

#include "engines/common/importi.h"
#include "engines/sections/ivs.h"
#include "ret/contesto.h"

namespace man03 {

using namespace importi;

inline constexpr int LunghezzaRecord = 2048;
inline constexpr int LunghezzaCoppia = 4096;

// Quadro keys the engine tests.
inline constexpr const char* QuadroRS1I = "740_RS1I";
inline constexpr const char* QuadroRS5 = "740_RS5";
inline constexpr const char* QuadroRS10 = "740_RS10";
inline constexpr const char* QuadroIVS = "740_IVS";
inline constexpr const char* QuadroIVS2 = "740_IVS2";
inline constexpr const char* QuadroVRI = "740_VRI";
inline constexpr const char* QuadroPERD = "740_PERD";
inline constexpr const char* QuadroRQ = "740_RQ";
inline constexpr const char* QuadroRQ1 = "740_RQ1";
inline constexpr const char* QuadroRT2 = "740_RT2";
inline constexpr const char* DelegaIIAcconti = "740-II_ACCONTI";
// The month of the second advance's F24 delegation that a change withdraws.
inline constexpr int MeseDelegaIIAcconti = 11;

// ---- engine context -----------------------------------------------------------------------------
struct Contesto {
    char* lpDichiarazione = nullptr;
    char QuadroAttivo[100] = {};
    char Quadro[strquadro::Lunghezza] = {};   // the descriptor; its leading text is the key
    char ChiaveProcedura[strproc::LunghezzaChiave + 1] = {};
    char* lpProcedura = nullptr;
    const void* bRecordEsistente = nullptr;   // null: the form holds a new record
    int bSimulazione = 0;
    char RecordIngresso[LunghezzaRecord] = {};
    // The partner of the IVS pair in its first 2048 bytes; the whole IVS form record in
    // category-change mode.
    char RecordCollegato[LunghezzaCoppia] = {};
    int bCompilazioneAutomatica = 0;
    int bRiportoRS1I = 0;
    int idLeggiEccedenze = 0;
};
Contesto& C();

bool QuadroE(const char* chiave);        // `Quadro` holds this key
bool QuadroAttivoE(const char* chiave);  // `QuadroAttivo` is this key
// The tax year of the open return (its structure), the release's when no return is open.
int AnnoImposta();
// The frontispiece record the procedure structure carries: the flag byte at 107, the advance
// code at 736 (7: no advances are computed).
char FlagFrontespizio107();
int CodiceAcconti();
// The declarant key of the procedure structure: kind and tax code, 17 bytes.
const char* ChiaveDichiarante();
// The handle of the open quadro's own archive (slot 693 of lpPds), -1 when none.
int HandleQuadro();
// The handle in slot `slot` of lpPds, -1 when none.
int HandleSlot(int slot);

// ---- IVS state ----------------------------------------------------------------------------------
struct StatoIVS {
    int bAliquotaUnicaSaldo = 0;
    int bAliquotaUnicaAcconti = 0;
    char RecordIVSPrincipale[LunghezzaCoppia] = {};
    bool bVariazioneCategoria = false;
    // Kept from the main record by the category change: band month totals, company code,
    // position data and category (for the prospect's checks).
    int mesiFascia1Principale = 0;
    int mesiFascia2Principale = 0;
    char codiceAziendaPrincipale[LunghezzaImporto] = {};
    char posizionePrincipale[2] = {' ', ' '};
    char categoriaPrincipale = ' ';
    // The prospect was initialised once since the last new main record.
    bool prospettoInizializzato = false;
    // The contribution table record of the last category read.
    char tabella[ivs::tab::LunghezzaRecord] = {};
};
StatoIVS& S();

// ---- IVS computations ---------------------------------------------------------------------------
int sbLeggiRedditiIVS(char* r);
void sbRipartisciMesiSaldo(char* r, int campo);
void sbRipartisciMesiAcconti(char* r);
void sbAzzeraColonneNonUsate(char* r);
int fnMesiTotaliIVS(char* r);
int fnMesiRecordCollegato(const char* r);
// The band split of one column (0 ordinary, 1 under 21, 2 the 50% column) of the balance or of
// the advances.
inline constexpr int ColonnaOrdinaria = 0;
inline constexpr int ColonnaMinore21 = 1;
inline constexpr int Colonna50 = 2;
void FasceSaldo(char* r, int colonna);
void FasceAcconti(char* r, int colonna);
void sbCalcolaSaldoIVS(char* r);
void sbCalcolaAccontiIVS(char* r);
void sbContributoMaternita(char* r);
void sbEtichetteRiduzioniSaldo(char* r);
void sbEtichetteRiduzioniAcconti(char* r);
void sbPeriodoRiduzione(char* r);
void sbAzzeraCalcoloIVS(char* r);
// The single-rate switches from the position byte, as the entry hook sets them.
void ImpostaAliquoteUniche(const char* r);
// The category description at `destinazione` (20 characters) from the category byte.
void DescrizioneCategoria(char* r, char categoria, int destinazione);
// Reads the contribution table record of the category into `tabella` (512 bytes, blanked
// first): 1 found, 0 missing, -1 the table does not open.
int LeggiTabella(char categoria, char* tabella);

// INPS code and field rules.
int sbCodiceINPSIVS(char* r, char* dialogo, int direzione, bool ivs2);
void sbComponiCodiceINPS1(char* dialogo);
void sbComponiCodiceINPS2(char* dialogo);
void sbCifreControlloINPS(char* dialogo, const char* sede, int anno, char* codice);
int fnDopoCampoCodiceINPS(char* dialogo, int campo, int caso);
int fnCampoCodiceINPSDisabilitato(const char* dialogo, int campo, int caso);
int fnDopoCampoIVS(char* r, int campo, int caso);
int fnCampoIVSDisabilitato(char* r, int campo, int caso);
bool fnMesiDisabilitati(int campo, const char* r);
int fnColonnaObbligata(const char* r, int campo);
void sbControlliPrimaF10IVS(char* r);

// Category change.
void sbVariazioneCategoriaIVS(char* principale, char* prospetto, int modo);
bool fnStessaPosizioneINPS(const char* prospetto);
void sbMessaggiVariazioneCategoria(const char* prospetto);

// Carries.
void sbLeggiIVSAnnoPrecedente(const char* codice, char* area1, char* area2);
void sbDatiGeneraliDaIVS2(char* r);
void sbDatiGeneraliDaIVSReale(char* r);
void sbAccontiAnnoPrecedente(char* r);
int sbRiportoDaF24IVS(char* r, int modo, int argomento);
int fnFilePresente(const char* percorso);

// General data and fixed contributions.
int sbCalcolaContributiMinimale(char* r);
int fnDopoCampoIVS2(char* r, int campo, int caso);
int fnCampoIVS2Disabilitato(char* r, int campo, int caso);
// The INPS office table lookup of the after-field rules: 0 found or blank, -1 (message shown,
// the 4 characters cleared) when missing.
int ControllaSedeInps(char* r, int campo);

// Prior-year losses prospect.
int sbIngressoPerdite(char* r);
int fnDopoCasePerdite(char* r, int campo, int caso);
int fnAbilitaCampoPerdite(char* r, int campo, int caso);
void sbControlliPerdite(char* r, int argomento);
int sbUtilizzoPerditePregresse(char* r);
void sbUtilizzoPerditeLavoroAutonomo(char* r);

// Quadro RQ.
void sbIngressoRQ(char* r);
// The RS work record of the computation (1 found); a missing RS layout ends the process.
int fnLeggiRecordRSB(const char* r);
int fnDopoCaseRQ(char* r, int campo, int caso);
int fnAbilitaCampoRQ(char* r, int campo, int caso);
void sbControlliRQ(char* r, int argomento);
void sbCalcoliRQ(char* r);

// Quadro RT. The three switches say that the excess used in section I, section II and the
// crypto section is still set automatically.
struct StatoRT {
    int bEccedenzaAutoSezI = 0;
    int bEccedenzaAutoSezII = 0;
    int bEccedenzaAutoCripto = 0;
};
StatoRT& SRT();
void sbIngressoRT(char* r);
int fnDopoCaseRT(char* r, int campo, int caso);
int fnAbilitaCampoRT(char* r, int campo, int caso);
void sbControlliRT(char* r, int argomento);
// The tooltip of the excess tax into `testo`, which the caller sizes (about 200 bytes).
int fnTooltipRT(char* testo, char* r, int caso);
void sbCalcoliQuadroRT(char* r);
void InizializzaValoriRT(char* r);
void sbCascataSezioneI(char* r);
void sbCascataSezioneII(char* r);
void sbResiduiRT85(char* r);
void sbResiduiCertificate(char* r);
void sbProspettiRivalutati(char* r);
void sbSommaProspettoRT(char* r, int codice);
int fnEsisteProspettoRT(const char* r, int codice);
// The messages of the four prospects into the log (neither cleared nor shown).
void sbMessaggiProspettoI(const char* r);
void sbMessaggiProspettoIIA(const char* r);
void sbMessaggiProspettoIV(const char* r);
void sbMessaggiProspettoIntermediari(const char* r);

int fnIngressoRS1I(char* r, int handle);
int fnDopoCaseRS1I(char* r, int campo, int caso);
int fnAbilitaCampiRS1I(char* r, int campo, int caso);
void fnControlliRS1I(char* r, int argomento);
int fnPlusvalenzeRFRG(char* r, int handleRF, int handleRG);
int fnRiportoRS1I(const char* codice, char byteCodice);
void sbIngressoAiutiStato(char* r, const void* indicatore, int handle);
int fnDopoCaseAiutiStato(char* r, int caso, int campo);
int fnAbilitaCampiAiutiStato(char* r, int caso, int campo);
int fnControlliAiutoStato(char* r, int argomento);
int fnTotaleElementiRS(char* r, int flag, int handle);
void sbDescrizioneAiutoStato(char* r, int riga);
void sbRegistraTotaliAiutiStato(char* r, int flag);
void sbIngressoZes(char* r, const void* indicatore, int handle);
int fnDopoCaseZes(char* r, int campo);
int fnAbilitaCampiZes(char* r, int campo);
void sbControlliZes(char* r);
void sbRegistraTotaleZes(char* r, int handle);
int fnAiutiCompilazioneAut(char* uscita, char* r, const char* scelta, int lunghezza);

// ---- archives opened by name ----------------------------------------------------------------------
// An archive opened for the length of a routine (closed with the object). The buffer holds one
// record of the archive (at least 2048 bytes); the reads fill it.
class Archivio {
public:
    // `redirezione`: RED_isamoo (previous year, simulations) instead of isamoo.
    Archivio(const char* nome, const char* modo = "r", bool redirezione = false);
    ~Archivio();
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;
    bool Aperto() const { return h_ >= 0; }
    int Handle() const { return h_; }
    char* Buf() { return buf_.data(); }
    int Lunghezza() const { return static_cast<int>(buf_.size()); }
    // Lays the key in a blank buffer: kind, tax code (16), then, when given, the character at 17
    // and the 2-byte number at 18.
    void Chiave(char tipo, const char* codiceFiscale, char sezione = 0, int numero = -1);
    bool Leggi();       // the record with the key laid in the buffer
    bool DaChiave();    // the first record at or after it
    bool Prossimo();
    bool Riscrivi();    // the buffer's record, rewritten

private:
    int h_ = -1;
    std::string buf_;
};

// Bytes 0-16 (and, with `sezione`, 17) of two records are equal.
bool StessoDichiarante(const char* a, const char* b, bool sezione);

}  // namespace man03
