#pragma once
// The F24-use provider: one per open return (oUtilizziF24). It collects what the declarant's F24
// payment forms used of each tax credit. The catalogue registers one row per use slot and period
// of every credit code; after the completion each row carries the amount its tax code was used
// for in the row's payment and reference years; the RU F24 routines read the rows back by key.
//
// Where the F24 payments come from: the suite's delegation archives are not part of this system,
// so the provider reads the declarant's F24 credit lines from a store of its own
// (ImpostaRigheF24Dichiarante), filled by the delegation stand-in, the data-root tool or a test.
//
// Row keys: the code's ordering key (fnOrdineCodiceCredito) in decimal, "$", the slot index, then
// the key qualifier, which is the empty text, so "3$2" is the key of row 2 of code "03" both for
// ChiaveRiga and for the "|"-separated lists that RimuoviRighe takes.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Dichiarazione;
class ChildApp;
class Record;

// One F24-use row, created empty and filled property by property.
class cRigaUtilizzoF24 {
public:
    long nOrdine = 0;              // ordering key of the credit code
    int nIndice = 0;               // 2i - 1 uses of slot i within the period, 2i after it
    std::string sCodiceTributo;    // F24 tax code of the slot
    std::string sCampiResiduo;     // RU field macros of the available credit, "|"-joined
    std::string sCampiUtilizzo;    // RU field macros that receive the amount used, "|"-joined
    int nAnnoPagamentoDa = 0, nAnnoPagamentoA = 0;
    int nAnnoRiferimentoDa = 0, nAnnoRiferimentoA = 0;
    std::string sTipo;             // "SF" or "CR"
    std::string sDescrizione;      // "RU6 Cod. 01 2023"
    std::optional<int> nUlteriore; // 4 on the rows of uses after the period
    // Rows of a quadro outside RU (LM): their own key ("10"), the record fields that show and
    // take the amount compensated, the further kind codes ("DR|DR") and the row's flag.
    std::string sChiave;
    std::string sCampoDisplay;
    std::string sCampoInput;
    std::string sTipiUlteriori;
    int nFlag = 0;

    // The amount used in F24 for the row (after the completion).
    double Importo() const { return importo_; }
    // What the last alignment took from a section-I element: the sums of the residual and of
    // the used fields of the row.
    double Residuo() const { return residuo_; }
    double Utilizzato() const { return utilizzato_; }

private:
    friend class cUtilizziF24;
    double importo_ = 0;
    double residuo_ = 0;
    double utilizzato_ = 0;
};

// One credit line of an F24 payment form of the declarant.
struct RigaF24 {
    std::string sCodiceTributo;
    int nAnnoPagamento = 0;
    int nAnnoRiferimento = 0;
    double dImportoCompensato = 0;  // credit used in compensation
};

class cUtilizziF24 {
public:
    using Riga = std::shared_ptr<cRigaUtilizzoF24>;

    // Binds the provider to the open return (the declarant's tax code is taken from it). The
    // last argument is accepted and not read.
    void Inizializza(Dichiarazione*& oDichiarazione, ChildApp*& clsChild,
                     const std::string& sChiaveQuadro, int nRiservato);
    // Keeps the row (a row with the key of a kept one replaces it). The flag is not read.
    void AggiungiRiga(Riga& oRiga, bool bRiservato);
    // Gives every row its amount from the declarant's F24 lines: the lines of the row's tax
    // code whose payment year and reference year fall within the row's ranges. The two flags
    // are accepted and not read.
    void Completa(bool bRiservato1, bool bRiservato2);
    bool Completato() const { return completato_; }

    // The key qualifier (the empty text), handed back by every key request.
    std::string QualificatoreChiave() const { return ""; }
    void ChiaveRiga(long nOrdine, int nIndice, const std::string& sQualificatore,
                    std::string& sChiave) const;
    // The row under the key, or nullptr.
    Riga RigaDaChiave(std::string_view sChiave) const;
    // The position (from 0, in the order the rows were added) of the row under the key; false
    // and -1 when there is none.
    bool PosizioneRiga(std::string_view sChiave, long& nPosizione) const;
    // Takes the element record's amounts for the rows from position nPrimo to nUltimo: each
    // row's residual and used amounts become the sums of its residual and used fields (fields
    // the record lacks count 0). The last argument is accepted and not read.
    void AllineaRecord(long nPrimo, long nUltimo, Record& oRecord, int nRiservato);
    // Brings the amounts of the rows with a display field into the record: each such field takes
    // its row's amount (fields the record lacks are passed over). The state and the two flags
    // are accepted and not read.
    void CaricaRecord(Record& oRecord, int nStato, bool bRiservato1, bool bRiservato2);
    // Drops the rows of a "|"-separated key list; unknown keys are passed over.
    void RimuoviRighe(std::string_view sElencoChiavi);

    int NumeroRighe() const { return static_cast<int>(righe_.size()); }
    const std::vector<Riga>& Righe() const { return righe_; }
    const std::string& ChiaveQuadro() const { return chiaveQuadro_; }
    const std::string& CodiceFiscale() const { return codiceFiscale_; }

    // The store of F24 lines per declarant (tax code, trailing blanks ignored).
    static void ImpostaRigheF24Dichiarante(std::string_view sCodiceFiscale,
                                           std::vector<RigaF24> righe);
    static std::vector<RigaF24> RigheF24Dichiarante(std::string_view sCodiceFiscale);
    static void AzzeraRigheF24();

private:
    static std::string ChiaveDi(long nOrdine, int nIndice);
    static std::string ChiaveDi(const cRigaUtilizzoF24& r);
    std::vector<Riga> righe_;
    std::map<std::string, size_t, std::less<>> perChiave_;
    std::string chiaveQuadro_;
    std::string codiceFiscale_;
    bool completato_ = false;
};
