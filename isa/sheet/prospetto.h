#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/evento.h"
#include "records/records.h"

class cSchedaISA;
class cProspetto;

// The records of the business quadro (RE, RF or RG) of the open return, in the order their
// holder gives them. Shared with the holder; the sheet and its prospects only read them.
using RecordsQuadro = std::vector<std::shared_ptr<Record>>;

// The first record of the collection that has a field of that name; nullptr when the collection
// is absent or empty, the name is empty or no record has the field.
Record* RecordConCampo(const RecordsQuadro* recs, std::string_view nome);

// One row of a carry-over prospect: an amount read from, and written to, one field of one
// record, optionally paired with a further field (an amount carried from the accounting, or the
// field whose value the tooltip shows). The row listens to both records: a change of its own
// field has the prospect recompute (RigoChanged) and then raises ValueChanged.
class cRigoProspetto {
public:
    cRigoProspetto() = default;
    ~cRigoProspetto();
    cRigoProspetto(const cRigoProspetto&) = delete;
    cRigoProspetto& operator=(const cRigoProspetto&) = delete;

    cProspetto* ParentPointer = nullptr;  // the owning prospect (not owned)
    std::string CodRigo, CodColonna, Descrizione, Macro, UlterioreMacro;
    bool isBold = false, Visible = true, isInput = false, isCalcolato = false;
    std::int16_t HelpID = -1;

    const std::shared_ptr<Record>& RecordRiga() const { return mRecord_; }
    void RecordRiga(std::shared_ptr<Record> r);
    const std::shared_ptr<Record>& UlterioreRecord() const { return mUlteriore_; }
    void UlterioreRecord(std::shared_ptr<Record> r);

    // The text with the named field's value (pattern "##,##") in place of its two markers; the
    // empty text when that field cannot be read; a plain text as it was given, trimmed.
    std::string Tooltip() const;
    // Trims the text; a marker, a field name and a marker name the field whose value is shown.
    // A text with a single marker raises Errore 5 and is kept, trimmed, as a plain text.
    void Tooltip(std::string_view testo);

    double Value() const;
    void Value(double v);

    Evento<cRigoProspetto&> ValueChanged;

private:
    void Ascolta(std::shared_ptr<Record>& dove, std::size_t& token, std::shared_ptr<Record> r, bool ulteriore);
    void Cambiato(Field& f, bool ulteriore);

    std::shared_ptr<Record> mRecord_, mUlteriore_;
    std::size_t tokRecord_ = 0, tokUlteriore_ = 0;
    std::string m_Tooltip, m_MacroTooltip;
    mutable double m_Value = 0;
};

// A carry-over prospect: for one field of the sheet's accounting elements ("EC"), the amounts
// that feed it from the business quadro with an input row for further amounts and a total row;
// the total is carried into that field (MacroRiporto).
class cProspetto {
public:
    enum enProspType {
        ProspF0201 = 0,
        ProspF0501 = 1,
        ProspF1001 = 2,
        ProspF1203 = 3,
        ProspF1708 = 4,
        ProspF1709 = 5,
        ProspG0503 = 5,
        ProspG0601 = 6,
        ProspG0801 = 7,
        ProspG0901 = 8,
        ProspG1204 = 9,
        ProspG1206 = 10,
        ProspG1207 = 11,
        ProspH2101 = 12
    };
    using Righe = std::vector<std::pair<std::string, std::shared_ptr<cRigoProspetto>>>;

    cProspetto() = default;
    ~cProspetto();
    cProspetto(const cProspetto&) = delete;
    cProspetto& operator=(const cProspetto&) = delete;

    cSchedaISA* SchedaPointer = nullptr;  // the owning sheet (not owned; it outlives the prospect)
    std::shared_ptr<RecordsQuadro> ColRecordsQuadroImpresa;

    // Chooses the type from the field and builds the rows when the records are set.
    void SetProspetto(std::string_view CampoSorgente, long QuadroDiRiferimento, Record* RecordEC);
    // The total of the rows; with UpdateRiporto it is written into MacroRiporto when it differs.
    double Calcola(bool UpdateRiporto = false);
    void RigoChanged(cRigoProspetto& Rigo);

    const std::string& Title() const { return m_Title; }
    const std::string& SubTitle() const { return m_SubTitle; }
    // The rows in build order (nullptr before the first build).
    const Righe* Righi() const { return m_Righi.get(); }
    cRigoProspetto* Rigo(std::string_view macro) const;
    enProspType TipoProspetto() const { return m_Tipo; }
    const std::string& MacroRiporto() const { return m_MacroRiporto; }

private:
    void sbCaricaRighi();
    void sbAggiungiRigo(std::string CodRigo, std::string CodColonna, std::string Descrizione, const std::string& Macro,
                        std::shared_ptr<Record> rec, bool isBold, bool isInput, bool isCalcolato, std::int16_t HelpID,
                        std::string UlterioreMacro, std::shared_ptr<Record> ulteriore, const std::string& Tooltip);
    std::shared_ptr<Record> fnRecordConCampo(std::string_view nome) const;

    std::unique_ptr<Righe> m_Righi;
    enProspType m_Tipo = ProspF0201;
    std::string m_MacroRiporto;
    long m_QuadroDiRiferimento = 0;
    std::int16_t m_ProceduraDiRiferimento = 0;
    std::string m_Title, m_SubTitle;
    std::vector<std::string> m_MacroSorgente;  // slot 1 at index 1
};

// The sheet's prospects, keyed by their carry field, in creation order.
class ColProspetti {
public:
    void Add(std::shared_ptr<cProspetto> p, std::string_view chiave);
    cProspetto* Trova(std::string_view chiave) const;
    int Count() const { return static_cast<int>(voci_.size()); }
    void Clear() { voci_.clear(); }
    const std::vector<std::pair<std::string, std::shared_ptr<cProspetto>>>& Voci() const { return voci_; }

private:
    std::vector<std::pair<std::string, std::shared_ptr<cProspetto>>> voci_;
};
