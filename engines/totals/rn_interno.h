#pragma once
// Inside of the total-income library: module state, amount helpers, the routines of the
// computation. One UI thread; the state is module-global as the form engine expects.
#include <cstdint>
#include <cstring>
#include <string>

#include "engines/totals/kelrd4qrn02.h"
#include "kel32/kel32.h"

namespace rn {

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

// ---- amounts: 7-byte decimals through the kel32 routines ------------------------------------
struct Imp {
    char b[7];
    Imp() { std::memset(b, 0, 7); }
    explicit Imp(const char* campo) { std::memcpy(b, campo, 7); }
    static Imp Di(const char* testo) { return Imp(DecConst(testo, 7)); }
    static Imp Di(long n) { return Di(std::to_string(n).c_str()); }
    bool Zero() const { return TestCampo(b, 0, 7, 5) == 0; }
    bool Positivo() const { return TestCampo(b, 0, 7, 5) > 0; }
    bool Negativo() const { return TestCampo(b, 0, 7, 5) < 0; }
};
inline Imp operator+(const Imp& a, const Imp& c) { Imp r; piu_dec(a.b, c.b, r.b); return r; }
inline Imp operator-(const Imp& a, const Imp& c) { Imp r; meno_dec(a.b, c.b, r.b); return r; }
inline Imp operator*(const Imp& a, const Imp& c) { Imp r; mul_buf(a.b, c.b, r.b); return r; }
inline Imp operator/(const Imp& a, const Imp& c) { Imp r; div_buf(a.b, c.b, r.b); return r; }
inline Imp operator*(const Imp& a, long n) { return a * Imp::Di(n); }
inline Imp operator/(const Imp& a, long n) { return a / Imp::Di(n); }
inline int Cmp(const Imp& a, const Imp& c) { return cfcmp(a.b, c.b, 5, 7); }
inline bool operator<(const Imp& a, const Imp& c) { return Cmp(a, c) < 0; }
inline bool operator>(const Imp& a, const Imp& c) { return Cmp(a, c) > 0; }
inline bool operator<=(const Imp& a, const Imp& c) { return Cmp(a, c) <= 0; }
inline bool operator>=(const Imp& a, const Imp& c) { return Cmp(a, c) >= 0; }
inline bool operator==(const Imp& a, const Imp& c) { return Cmp(a, c) == 0; }
inline Imp Min(const Imp& a, const Imp& c) { return c < a ? c : a; }
inline Imp Max(const Imp& a, const Imp& c) { return c > a ? c : a; }
inline Imp Max0(const Imp& a) { return a.Negativo() ? Imp() : a; }
inline Imp Perc(const Imp& a, const Imp& p) { Imp r; perc_dec(a.b, p.b, r.b); return r; }
inline Imp Perc(const Imp& a, long p) { return Perc(a, Imp::Di(p)); }
// Rounded to the euro (mode 1) or to the cent (mode 0), halves away from zero.
inline Imp Arr(Imp a, int modo = 1) { RedArrotEuro(a.b, 7, modo); return a; }
inline Imp Tronca4(Imp a) { TroncaDecimali(a.b, 7, 4); return a; }

inline Imp L(const char* rec, int off) { return Imp(rec + off); }
inline void M(char* rec, int off, const Imp& v) { std::memcpy(rec + off, v.b, 7); }
inline bool Set(const char* rec, int off) { return TestCampo(rec, off, 7, 5) != 0; }
inline void Azzera(char* rec, int off) { cfinit(rec, off, 7, 5); }
inline void Somma(char* rec, int off, const Imp& v) { M(rec, off, L(rec, off) + v); }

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
