#pragma once
// The credit-code catalogue of quadro RU: one row per tax-credit code of the open return's model
// (740, 750, 760, 760 "B"), keyed "CC " + code, in the order the model's table writes them.
// Writing a row also registers the code's F24 use slots with the F24-use provider (f24.h).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "panels/credits/f24.h"
#include "panels/credits/ordine.h"
#include "panels/credits/statoru.h"

class Dichiarazione;
class ChildApp;

// One catalogue row: public fields only. A new row has every number 0 and both texts empty.
// Every flag (nf...) holds 0 or 1.
class cCodiceCredito {
public:
    std::string sCodiceCredito;
    int nSezione = 0;  // 1 section I; 2 "23"; 3 "76"; 4 "IV"; 5 "99"; 6 no section of its own
    int nAnnoInizio = 0;
    int nAnnoFine = 0;
    int nAnnoNonCoincidente = 0;
    int nfPrecedenteDich = 0;      // RU2  RESPREC
    int nfRicevuto = 0;            // RU3  TUIR
    int nfConcessoNelPeriodo = 0;  // RU5 col. 3  CREDSPETT
    int nfConcessoDiCui1 = 0;      // RU5 col. 1
    int nfConcessoDiCui2 = 0;      // RU5 col. 2
    int nfConcessoDiCuiB2 = 0;
    int nfConcessoDiCuiC2 = 0;
    int nfConcessoDiCuiD2 = 0;
    int nfConcessoDiCuiE2 = 0;
    int nfCompAnnoCor = 0;   // RU6 uses after the reference year  UTINEW
    int nfCompPImposta = 0;  // RU6 uses in the reference year     UTIOLD
    int nfRitenute = 0;      // RU7 col. 1  RITENUTE
    int nfIVA = 0;           // RU7 col. 2, 3  IVAACC, IVA
    int nfImposta = 0;       // RU7 col. 4, 5  IRPEFACC, IRPEF
    int nfSostitutiva = 0;   // RU7 col. 6  IMPSOS
    int nfIRAP = 0;          // RU7 col. 7  IRAP
    int nfRiversato = 0;     // RU8  RIVER
    int nfCeduto1 = 0;       // RU9 col. 1  RU1CRCEDUTO1
    int nfCeduto2 = 0;       // RU9 col. 2  RU1CRCEDUTO2
    int nfTrasferito = 0;    // RU10 CRTRACON
    int nfRimborso = 0;      // RU11 RIMBORSO
    int nfResiduo = 0;       // RU12 on
    // 0 none; >= 1000 the single F24 tax code; 1..999 the number of use slots
    int nCodiceTributo = 0;
    int nAnnoInizioRateizzazione = 0;
    int nAnnoFineRateizzazione = 0;
    int nRate = 0;
    std::string sDescrizioneCredito;
    int nAnnoInizioEccedenza = 0;
    int nAnnoFineEccedenza = 0;
};

// The keyed collection of catalogue rows.
//
// Key rule: an index that is a number is stored and looked up as "A" followed by the number;
// any other index is the key itself. Keys match without regard to letter case. Rows enumerate
// in insertion order; nothing removes a row.
class cCodiciCredito {
public:
    using Riga = std::shared_ptr<cCodiceCredito>;

    // Get-or-create: the row under the key, a new empty row stored first when there is none.
    Riga Add(std::string_view vntIndex);
    Riga Add(long long vntIndex);
    // The row under the key, or nullptr; never by position.
    Riga Item(std::string_view vntIndex) const;
    Riga Item(long long vntIndex) const;
    Riga operator[](std::string_view vntIndex) const { return Item(vntIndex); }
    bool Exist(std::string_view vntIndex) const;
    bool Exist(long long vntIndex) const;
    int Count() const { return static_cast<int>(righe_.size()); }

    // Enumeration (NewEnum) in insertion order.
    const std::vector<Riga>& NewEnum() const { return righe_; }
    std::vector<Riga>::const_iterator begin() const { return righe_.begin(); }
    std::vector<Riga>::const_iterator end() const { return righe_.end(); }

private:
    static std::string Chiave(std::string_view indice);
    static std::string Chiave(long long indice);
    Riga Trova(const std::string& chiave) const;
    // Get-or-create under a key already built by Chiave.
    Riga Aggiungi(std::string chiave);
    std::vector<Riga> righe_;
    std::vector<std::string> chiavi_;  // upper-cased, parallel to righe_
};

// "CC " followed by the code.
std::string fnChiaveCodiceCredito(std::string_view sCodiceCredito);

// The row of a code in oCatalogoCrediti, or nullptr (no catalogue, or no such code).
std::shared_ptr<cCodiceCredito> fnRigaCatalogoRU(std::string_view sCodiceCredito);

// Builds a new catalogue and a new F24-use provider for the return (both replace the previous
// ones in the RU module state): the provider is initialised with the return, the context, the
// return's current quadro key and 0; then the builder of fnIndiceModello's kind runs (0 740, 1
// 750, 2 760, 3 760 "B"); any other kind leaves the catalogue empty. Reads nAnnoRiferimentoRU
// and, through fnVerificaTributoCotribu, oFileCotribu. `Dichiarazione` may be null (kind 5).
void sbInizializzaCatalogoCrediti(Dichiarazione* oDichiarazione, ChildApp* clsChild);

// The four builders: each writes its model's rows of the credit table through
// sbAggiungiCodiceCredito in table order. `clsChild` is not used; the return only gives the model
// kind passed for code "99".
void sbCatalogoCrediti740(Dichiarazione* oDichiarazione, ChildApp* clsChild);
void sbCatalogoCrediti750(Dichiarazione* oDichiarazione, ChildApp* clsChild);
void sbCatalogoCrediti760(Dichiarazione* oDichiarazione, ChildApp* clsChild);
void sbCatalogoCrediti760B(Dichiarazione* oDichiarazione, ChildApp* clsChild);

// The names a row of the credit table is written with.
namespace credito {

// The models whose catalogue holds a row.
enum Modelli : unsigned { In740 = 1, In750 = 2, In760 = 4, In760B = 8, InTutti = 15 };

// What a code can be entered in, one bit per line or column of quadro RU.
enum Usi : unsigned {
    Precedente = 1u << 0,    // RU2, the residue of the previous return
    Ricevuto = 1u << 1,      // RU3
    Spettante = 1u << 2,     // RU5 col. 3, granted in the period
    DiCui1 = 1u << 3,        // RU5 col. 1
    UsoDopo = 1u << 4,       // RU6, uses after the reference year
    UsoEntro = 1u << 5,      // RU6, uses in the reference year
    Ritenute = 1u << 6,      // RU7 col. 1
    Iva = 1u << 7,           // RU7 col. 2, 3
    Imposta = 1u << 8,       // RU7 col. 4, 5
    Sostitutiva = 1u << 9,   // RU7 col. 6
    Irap = 1u << 10,         // RU7 col. 7
    Riversato = 1u << 11,    // RU8
    Ceduto1 = 1u << 12,      // RU9 col. 1
    Ceduto2 = 1u << 13,      // RU9 col. 2
    Trasferito = 1u << 14,   // RU10
    Rimborso = 1u << 15,     // RU11
    Residuo = 1u << 16,      // RU12 on
    // Most codes: carried over, received, used in and after the year, repaid, transferred.
    Ordinario = Precedente | Ricevuto | UsoDopo | UsoEntro | Riversato | Trasferito | Residuo,
};

// RU5 column 2 and its "of which" columns, packed the way the row writer unpacks them.
enum DiCui : int { DiCui2 = 1, DiCuiB2 = 2, DiCuiC2 = 4, DiCuiD2 = 8, DiCuiE2 = 16 };

}  // namespace credito

// One row of the credit table; what is left out is 0.
struct RigaCredito {
    const char* codice = "";
    unsigned modelli = 0;    // credito::Modelli: the catalogues that hold the row
    int sezione = 0;         // as cCodiceCredito::nSezione
    int annoDa = 0;
    int annoA = 0;
    int nonCoincidente = 0;  // years added for a period that does not end in the reference year
    unsigned usi = 0;        // credito::Usi
    int colonna2 = 0;        // credito::DiCui
    int tributo = 0;         // as cCodiceCredito::nCodiceTributo
    int rateDa = 0;          // quotas: from, to, count
    int rateA = 0;
    int rate = 0;
    int eccedenzaDa = 0;     // excess: from, to
    int eccedenzaA = 0;
    long modello = 0;        // model kind handed to fnCodiceTributoCredito; not stored
};

// The row writer: writes one row of oCatalogoCrediti (get-or-create under "CC " + code, every
// field overwritten) and its F24-use rows into oUtilizziF24. `colonna2` unpacks as E2 16, D2 8,
// C2 4, B2 2, column 2 the remainder; `modelli` is not read. Without a catalogue
// (oCatalogoCrediti null) nothing is written; without a provider no F24-use row is registered.
void sbAggiungiCodiceCredito(const RigaCredito& riga);
