#pragma once
// Inside of the total-income library: module state, amount helpers, the routines of the
// computation. One UI thread; the state is module-global as the form engine expects.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campi_generati/rd4qrn01_1.h"
#include "engines/common/importi.h"
#include "engines/totals/kelrd4qrn02.h"
#include "isam/isam.h"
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

// The layouts of the form environment the engine's records take (fnInizializzaRecordRN).
namespace layout {
inline constexpr int BufferRN = 0;     // the RN work buffer
inline constexpr int AltriQuadri = 1;  // RecAltriQuadri
inline constexpr int Oneri = 4;        // the expenses record
inline constexpr int Familiari = 5;    // the family record
inline constexpr int CreditiCR = 6;    // the CR section-2 record
}  // namespace layout

// The fields of RecAltriQuadri (rn::altri): 7-byte amounts at every multiple of 7 from 0 to 1218,
// then two 2-byte day counters and flag bytes 1233-1250 (' ' or 'X'), made from layout 1 of the
// environment at build time (campi_generati/rd4qrn01_1.h), each named by its meaning or by the
// descriptor's key: the gathering fills each from the quadro it reads.

// The engine's records by their notation.
inline char* AQ() { return S().RecAltriQuadri; }
inline char* RP() { return S().b.RecOneri; }
inline char* RPC() { return S().b.RecOneriCampione; }
inline char* CR() { return S().b.RecCreditiRN; }
inline char* TI() { return S().b.RecTabellaIrpef; }
inline char* FA() { return S().b.RecFamiliari; }
inline char* RO() { return S().RecRNOrdinario; }

// The read areas of the gathering: 8 KB, a record read from an archive with room behind it for
// the offsets the steps read.
inline constexpr int kAreaLettura = 8192;

// The key bytes the steps write by hand into a read area (type, tax code, section, module and
// numbers of the keys): all of them lie below this.
inline constexpr int kTestata = 32;

// A record read from an archive, with room behind it for the offsets the steps read.
// Every byte from `alto` on is a blank: the steps write by hand only below kTestata, and a read
// writes the archive's record (isam::LunghezzaRecord bytes) and nothing else, so blanking the
// area again for the next key needs only the bytes up to `alto`.
struct Area {
    std::array<char, kAreaLettura> d;
    int alto = kTestata;
    Area() { d.fill(' '); }
    // The whole area blank, as a new one.
    void Sbianca() {
        std::memset(d.data(), ' ', static_cast<size_t>(alto));
        alto = kTestata;
    }
};
// The areas of the records gone out of scope, for the next ones (a gathering reads dozens of
// records per declarant): each is blanked as it is taken, so a record starts all blanks as ever.
// The engine runs on one thread, as its state does: a plain pool, with nothing to build or tear
// down (no thread-local wrapper on every record); the few areas it holds are given back to the
// system only with the process. Past its size (more records alive at once than a step keeps) an
// area is freed as it goes out of scope.
struct AreeLibere {
    static constexpr int kPosti = 16;
    Area* posti[kPosti];
    int n;
};
inline constinit AreeLibere g_areeLibere{{}, 0};

struct Rec {
    std::unique_ptr<Area> a;
    Rec() {
        AreeLibere& l = g_areeLibere;
        if (l.n == 0) {
            a = std::make_unique<Area>();
        } else {
            a.reset(l.posti[--l.n]);
            a->Sbianca();
        }
    }
    ~Rec() {
        AreeLibere& l = g_areeLibere;
        if (a && l.n < AreeLibere::kPosti) l.posti[l.n++] = a.release();
    }
    Rec(const Rec&) = delete;
    Rec& operator=(const Rec&) = delete;
    char* p() { return a->d.data(); }
    Imp A(int off) { return I(p(), off); }
    char operator[](int off) { return a->d[static_cast<size_t>(off)]; }
    void Sbianca() { a->Sbianca(); }
    // After a read through h.
    void Letto(int h) {
        const int n = isam::LunghezzaRecord(h);
        const int scritti = n < 0 || n > kAreaLettura ? kAreaLettura : n;
        if (scritti > a->alto) a->alto = scritti;
    }
};
// Whether the archive of handle `h` is known to hold none of the records whose first 17 bytes
// are those of `chiave`: the declarant's opening found none in the same group of reads, or the
// archive's keys tell. A read of such records is not made: it would find none.
// Each archive and key is asked once in a computation: an answer that the archive holds none is
// kept while the archive is still read in the same view (isam::VistaLetture). DimenticaVuoti, at
// the start of a computation, lets go of the answers of the one before.
bool NotoVuoto(int h, const char* chiave);
void DimenticaVuoti();
// A yearly table's record as the last computation read it: the same for every declarant of a
// recomputation. While the archive is read in the same read transaction (isam::VistaLetture), the
// read of the same key gives these bytes again, and is not made.
struct TabellaLetta {
    uint64_t vista = 0;
    std::string chiave;
    std::array<char, AreaStato> dopo{};
};
// isamrk of the table's record by `chiave` into `area`, the whole area zeros but for the key at
// its start (what the read leaves in it, on failure too); `t` keeps the read for the next one.
bool LeggiTabella(int h, char* area, std::string_view chiave, TabellaLetta& t);
// The buffer of `lunghezza` bytes filled with `riempimento`, then laid out by layout `record` of
// the environment (fnInizializzaRecordRN); kept and copied while the layout stays the same.
void Inizializza(char* buffer, size_t lunghezza, char riempimento, int record);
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
// and answers the negative handle. fnChiudiArchivio closes what it opened: inside a computation
// whose environment is kept for the next declarant (a recomputation in one batch of reads), the
// handle is kept with it and given again to the next step that opens the archive.
int fnApriArchivio(const char* nome);
void fnChiudiArchivio(int h);
// While a computation runs in the environment kept from the one before (lpPds is its context):
// the number it was kept under, which no other environment is given; 0 otherwise. An environment
// is taken again only with the slots it was loaded with, in the same scope of fixed descriptors,
// so that under one number a layout of the context is the same layout with the same fields.
uint64_t AmbienteTenutoInUso();
// The kept handle of the archive opened by that name, now taken by the caller; -1 when there is
// none free (or the environment is not kept). TieniArchivio keeps a handle just opened, as taken.
int PrendiArchivioTenuto(const char* nome);
void TieniArchivio(const char* nome, int h);
// The handle kept under `nome` when there is one free, else the one `apri` opens, then kept under
// that name (when the environment is kept).
template <class Apri>
int ApriTenuto(const char* nome, Apri apri) {
    if (const int h = PrendiArchivioTenuto(nome); h >= 0) return h;
    const int h = apri();
    TieniArchivio(nome, h);
    return h;
}

// The key of an RN record: type 'A', the declarant's tax code, the return's integer, the code.
void ChiaveRN(char* record, char codice);
// The archives of the RN environment, by the number its descriptor (rd4qrn01.x) gives them.
enum class ArchivioRN : int {
    QuadroRN = 0,         // /usr/diz4/qn
    QuadroCR = 1,         // /usr/diz4/qfc
    TabellaAcconti = 2,   // /usr/base/tabacc
    Trasparenza = 3,      // /usr/diz4/qtrasp: the quadri TR of the companies in transparency
    QuadroRU = 4,         // /usr/diz4/qu
    TabellaIrpef = 5,     // /usr/base/tabirpef
    QuadroVE = 6,         // /usr/diz4/qrxve
    Familiari = 7,        // /usr/diz4/qfam
    QuadroRL = 8,         // /usr/diz4/ql
    QuadroRP = 9,         // /usr/diz4/qp: the main record and the rows of quadro RP
    QuadroRB = 10,        // /usr/diz4/qb
    QuadroRC = 11,        // /usr/diz4/qc
    QuadroRE = 12,        // /usr/diz4/qe
    QuadroRF = 13,        // /usr/diz4/qf
    QuadroRG = 14,        // /usr/diz4/qg
    QuadroRH = 15,        // /usr/diz4/qh
    QuadroRS = 16,        // /usr/diz4/qs
    QuadroRM = 17,        // /usr/diz4/qm
    QuadroRT = 18,        // /usr/diz4/qt
    QuadroRA = 19,        // /usr/diz4/qa
};
// Handle of the environment's archive (lpPds slot 693 + its number); -1 when there is no
// environment.
int ArchivioForm(ArchivioRN archivio);

}  // namespace rn
