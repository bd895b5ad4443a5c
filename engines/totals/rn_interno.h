#pragma once
// Inside of the total-income library: module state, amount helpers, the routines of the
// computation. One UI thread; the state is module-global as the form engine expects.
#include <cstdint>
#include <cstring>
#include <string>

#include "engines/common/importi.h"
#include "engines/totals/kelrd4qrn02.h"
#include "kel32/kel32.h"

namespace rn {

using namespace importi;

inline constexpr int AreaStato = 6144;

// The inputs the second pass saves and restores in one copy.
struct BloccoStato {
    char RecCreditiRN[AreaStato];
    char CopiaPrimaCoppia[AreaStato];
    char RecOneri[AreaStato];
    char RecOneriCampione[AreaStato];
    char RecFamiliari[AreaStato];
    char RecTabellaIrpef[AreaStato];
    char RecTabellaAcconti[AreaStato];
    char RecRNApertura[AreaStato];
    char Messaggio[AreaStato];
    const char* pRecordRSAlternativo;
    int interi[3];
};

struct Stato {
    char* pDichiarazione = nullptr;
    char* pProcedura = nullptr;
    char szQuadroAttivo[100] = {};
    int nAnnoRN = 0;
    int bRecordPresente = 0;
    int bSecondoPassaggio = 0;
    // The totals work record of the other quadri (AQ, the engine's own area; see altri below).
    char RecAltriQuadri[4096] = {};
    BloccoStato b{};
    char RecRNOrdinario[LunghezzaBufferRN] = {};
    char RecRNZfu[LunghezzaBufferRN] = {};
    // The inputs of the second pass as its gathering left them (the opening of quadro RN, or the
    // last re-gather): every recomputation of the second pair runs on them.
    char AltriSecondoPassaggio[4096] = {};
    BloccoStato bSecondo{};
    // The reference income G of the integrative-treatment step of the last computation
    // (RN 1044 - RN 1698 + AQ 560 + AQ 1092), which the field rules read.
    char RedditoRiferimento[7] = {};
    // -1 when the tax on the employment income exceeds its detraction (integrative treatment).
    int nIndicatoreTrattamento = 0;
    // The bracket-tax difference T of the last re-determination (credits of quadro RU).
    char ImpostaRideterminata[7] = {};
};
Stato& S();

bool QuadroAttivo(const char* chiave);
bool InSimulazione();

// Fields of RecAltriQuadri: 7-byte amounts at every multiple of 7 from 0 to 1218, then two
// 2-byte day counters and flag bytes 1233-1250 (' ' or 'X').
namespace altri {
inline constexpr int GiorniLavoro = 1225;    // 2-byte: days of employment
inline constexpr int GiorniPensione = 1227;  // 2-byte: days of pension
// 'X' when the taxable income less AQ 14 goes above the threshold of the exemption (9296).
inline constexpr int RedditoSopraSoglia = 1240;
inline constexpr int PercentualeFANonPrevista = 1242;  // 'X': a share of quadro FA outside 0/50/100
// 'X' when land, building or employment income is there (or quadro RH is compiled).
inline constexpr int RedditiPresenti = 1243;
// The slots whose only name is the descriptor's (AQIMPnnnn the 7-byte amount at nnnn, AQFLAGnnnn the
// flag byte): the gathering fills each from the quadro it reads.
inline constexpr int AQIMP0007 = 7, AQIMP0014 = 14, AQIMP0035 = 35, AQIMP0042 = 42;
inline constexpr int AQIMP0056 = 56, AQIMP0070 = 70, AQIMP0077 = 77, AQIMP0133 = 133;
inline constexpr int AQIMP0259 = 259, AQIMP0329 = 329, AQIMP0336 = 336, AQIMP0343 = 343;
inline constexpr int AQIMP0350 = 350, AQIMP0357 = 357, AQIMP0385 = 385, AQIMP0420 = 420;
inline constexpr int AQIMP0427 = 427, AQIMP0434 = 434, AQIMP0441 = 441, AQIMP0448 = 448;
inline constexpr int AQIMP0455 = 455, AQIMP0462 = 462, AQIMP0553 = 553, AQIMP0574 = 574;
inline constexpr int AQIMP0623 = 623, AQIMP0630 = 630, AQIMP0637 = 637, AQIMP0644 = 644;
inline constexpr int AQIMP0651 = 651, AQIMP0658 = 658, AQIMP0665 = 665, AQIMP0672 = 672;
inline constexpr int AQIMP0679 = 679, AQIMP0686 = 686, AQIMP0693 = 693, AQIMP0700 = 700;
inline constexpr int AQIMP0714 = 714, AQIMP0735 = 735, AQIMP0742 = 742, AQIMP0749 = 749;
inline constexpr int AQIMP0756 = 756, AQIMP0763 = 763, AQIMP0770 = 770, AQIMP0812 = 812;
inline constexpr int AQIMP0819 = 819, AQIMP0854 = 854, AQIMP0861 = 861, AQIMP0868 = 868;
inline constexpr int AQIMP0875 = 875, AQIMP0889 = 889, AQIMP1099 = 1099, AQIMP1113 = 1113;
inline constexpr int AQFLAG1241 = 1241;

}  // namespace altri

// The engine's records by their notation.
inline char* AQ() { return S().RecAltriQuadri; }
inline char* RP() { return S().b.RecOneri; }
inline char* RPC() { return S().b.RecOneriCampione; }
inline char* CR() { return S().b.RecCreditiRN; }
inline char* TI() { return S().b.RecTabellaIrpef; }
inline char* FA() { return S().b.RecFamiliari; }
inline char* RO() { return S().RecRNOrdinario; }

// ---- the routines -------------------------------------------------------------------------
int fnInizializzaRecordRN(char* buffer, int record);
void sbCaricaDatiQuadriRN(char* rn);
void sbCalcolaQuadroRN(char* rn, int log, int nuovo, int z);
void fnImpostaLordaPerScaglioni(const char* reddito, char* risultato);
int fnVerificaEsoneroRN(const char* rn);
void fnDetrazioneCanoni(int tipo, const Imp& p, char* rn);
void sbLimitiErogazioniRP(const char* rn);
void fnDetrazionePerFasceReddito(char* risultato, const Imp& reddito, int mesi);
void fnDetrazioneFigli(char* risultato, char* famNumerosa, const Imp& reddito);
void fnDetrazioneAltriFamiliari(char* risultato, const Imp& reddito);
void sbDetrazioniLavoro(char* lavoro, char* pensione, char* altri, char* flag, const Imp& d,
                        const char* rn, char* copia);
void sbCalcolaPrevidenzaComplementare(char* rp, const char* rnRec);
int fnRedditoComplessivoRN(char* lavoro, char* chiamante, char* recordRS, int a, int b, int c);

// The end of the computation for quadro RN itself: credits against the tax, difference, balance,
// integrative treatment and, in the second pass, the advances.
void sbCalcolaCreditiSaldoRN(char* rn, int nuovo, int z);
void sbCalcolaAccontiRN(char* rn);
void sbCopiaValoriRN(char* primo, const char* secondo);
// amount x percentage / 100, the percentage a 4-byte integer.
void sbPercentualeImporto(const char* importo, const char* percentuale, char* risultato);

// The second pair and the urban free zone.
int fnCampiRNoRS4Compilati(int z);
void sbRideterminaRNZfu(char* rn);
void sbCopiaColonneZfu(char* rn);     // the ZFU results into the main fields
void sbAzzeraColonneZfu(char* rn);    // the 43 ZFU columns cleared
void sbRiportaDatiSecondoPassaggio(char* rn);
void sbPerditeQuadroImpresa(char* rn, const char* quadro);
Imp fnSommaPerditeAnniPrecedenti(const char* rn, const char* quadro);
Imp fnPerditeCompensabili(const char* rn, const char* quadro);

// Save and delete follow-ups, the instalment delegation, the previous year's RN data.
void sbAggiornaFlagDelegheRN(char* record, const char* confronto, int flag);
void sbDisattivaDelegaRate(const char* record);
void sbCaricaDatiAnnoPrecedenteRN(char* rn);

// The second pass on the second pair: the first pass's inputs are saved, the second pass's
// inputs installed (`installa`) or gathered afresh, and everything put back afterwards.
void SalvaStatoPrimoPassaggio();
void RipristinaStatoPrimoPassaggio();
void ConservaStatoSecondoPassaggio();
void InstallaStatoSecondoPassaggio();

// The registry record of the declarant (G n), null without a procedure structure.
const char* RegistroDichiarante();

// Opens an archive for reading; on failure shows "Errore in fase di apertura dell'archivio ..."
// and answers the negative handle.
int fnApriArchivio(const char* nome);

// The key of an RN record: type 'A', the declarant's tax code, the return's integer, the code.
void ChiaveRN(char* record, char codice);
// Handle of the form's archive n (lpPds slot 693 + n); -1 when there is no environment.
int ArchivioForm(int n);

}  // namespace rn
