// Carry-over prospects and their rows.
#include "isa/sheet/prospetto.h"

#include "base/errore.h"
#include "isa/sheet/prospetto_catalogo.h"
#include "isa/sheet/schedaisa.h"
#include "isa/testo.h"
#include "isa/window/modstudi.h"

namespace {

constexpr char Marcatore = '@';

// A null record or an empty name counts as a missing field, so callers need not test for either
// first.
bool Campo(const Record* r, std::string_view nome) {
    return r && !nome.empty() && ModStudi::fnEsisteCampo(r, nome);
}

}  // namespace

Record* RecordConCampo(const RecordsQuadro* recs, std::string_view nome) {
    if (!recs || nome.empty()) return nullptr;
    for (const auto& r : *recs)
        if (Campo(r.get(), nome)) return r.get();
    return nullptr;
}

// ---- cRigoProspetto -------------------------------------------------------------------------

cRigoProspetto::~cRigoProspetto() {
    // The handlers hold this row's address and the records may outlive it, so both must be
    // disconnected here.
    if (mRecord_) mRecord_->FieldChange.Scollega(tokRecord_);
    if (mUlteriore_) mUlteriore_->FieldChange.Scollega(tokUlteriore_);
}

void cRigoProspetto::Ascolta(std::shared_ptr<Record>& dove, std::size_t& token, std::shared_ptr<Record> r,
                             bool ulteriore) {
    // The old record is disconnected before it is replaced, or its changes would still reach this
    // row. Passing nullptr just detaches, with the token back at 0.
    if (dove) dove->FieldChange.Scollega(token);
    dove = std::move(r);
    token = 0;
    if (dove) token = dove->FieldChange.Collega([this, ulteriore](Field& f) { Cambiato(f, ulteriore); });
}

void cRigoProspetto::RecordRiga(std::shared_ptr<Record> r) { Ascolta(mRecord_, tokRecord_, std::move(r), false); }
void cRigoProspetto::UlterioreRecord(std::shared_ptr<Record> r) {
    Ascolta(mUlteriore_, tokUlteriore_, std::move(r), true);
}

void cRigoProspetto::Cambiato(Field& f, bool ulteriore) {
    const std::string& nome = ulteriore ? UlterioreMacro : Macro;
    // A record reports changes of its other fields too, so only the row's own field passes.
    // Calculated rows are left out: the totals that Calcola writes must not be announced as new
    // input.
    if (nome.empty() || f.Name() != nome || isCalcolato) return;
    if (ParentPointer) ParentPointer->RigoChanged(*this);
    ValueChanged(*this);
}

// With a record the field is read afresh each time and m_Value only keeps a copy; without one,
// m_Value is the value itself. A row with no Macro gives 0 either way.
double cRigoProspetto::Value() const {
    if (mRecord_) {
        if (!Campo(mRecord_.get(), Macro)) return 0;
        m_Value = mRecord_->Field(Macro).Numero();
        return m_Value;
    }
    return Macro.empty() ? 0 : m_Value;
}

void cRigoProspetto::Value(double v) {
    if (mRecord_ && Macro.empty()) return;
    // Campo is false for a null record too, so a row without a record falls through to m_Value.
    if (Campo(mRecord_.get(), Macro)) {
        mRecord_->Field(Macro).SetValue(v);
        return;
    }
    m_Value = v;
}

void cRigoProspetto::Tooltip(std::string_view testo) {
    m_MacroTooltip.clear();
    m_Tooltip = isa::Pulito(testo);
    if (m_Tooltip.empty()) return;
    // The field name is taken from between the first two markers: "Da @X1@ euro" gives the macro
    // "X1" and is stored as "Da @@ euro", where the other overload puts the value. A text without
    // a marker stays plain, and a single marker raises Errore 5.
    const auto primo = testo.find(Marcatore);
    if (primo == std::string_view::npos) return;
    const auto secondo = testo.find(Marcatore, primo + 1);
    if (secondo == std::string_view::npos) throw Errore(5, "Chiamata di routine o argomento non validi.");
    const std::string nome(testo.substr(primo + 1, secondo - primo - 1));
    m_MacroTooltip = nome;
    const std::string cerca = std::string(1, Marcatore) + nome + Marcatore;
    const std::string doppio(2, Marcatore);
    // The search goes on behind the two markers just written. With an empty name the search text
    // is itself "@@", and starting again at p would never end.
    for (auto p = m_Tooltip.find(cerca); p != std::string::npos; p = m_Tooltip.find(cerca, p + doppio.size()))
        m_Tooltip.replace(p, cerca.size(), doppio);
}

std::string cRigoProspetto::Tooltip() const {
    if (m_MacroTooltip.empty()) return m_Tooltip;
    // A text that needs a value is not shown without its field.
    if (!Campo(mUlteriore_.get(), m_MacroTooltip)) return "";
    const std::string valore = isa::Migliaia(mUlteriore_->Field(m_MacroTooltip).Numero(), 0);
    std::string t = m_Tooltip;
    const std::string doppio(2, Marcatore);
    // The value is put in a copy, so m_Tooltip keeps its markers and the next call shows the
    // field's value at that time. Skipping the length of the value keeps inserted text from being
    // searched.
    for (auto p = t.find(doppio); p != std::string::npos; p = t.find(doppio, p + valore.size()))
        t.replace(p, doppio.size(), valore);
    return t;
}

// ---- cProspetto ---------------------------------------------------------------------------------

cProspetto::~cProspetto() {
    m_MacroSorgente.clear();
    m_Righi.reset();
    ColRecordsQuadroImpresa.reset();
}

// Compares the case of letters too, unlike ColProspetti::Trova, and answers nullptr while no rows
// have been built.
cRigoProspetto* cProspetto::Rigo(std::string_view macro) const {
    if (!m_Righi) return nullptr;
    for (const auto& [k, r] : *m_Righi)
        if (k == macro) return r.get();
    return nullptr;
}

void cProspetto::SetProspetto(std::string_view CampoSorgente, long QuadroDiRiferimento, Record*) {
    m_MacroRiporto = std::string(CampoSorgente);
    m_QuadroDiRiferimento = QuadroDiRiferimento;
    // Quadro 2 gives 4, quadro 9 gives 7; a number outside 1-10 leaves the earlier value.
    // sbCaricaRighi uses the result to decide on the rows marked soloIndividuale.
    if (QuadroDiRiferimento >= 1 && QuadroDiRiferimento <= 3) m_ProceduraDiRiferimento = 4;
    else if (QuadroDiRiferimento >= 4 && QuadroDiRiferimento <= 6) m_ProceduraDiRiferimento = 5;
    else if (QuadroDiRiferimento == 7) m_ProceduraDiRiferimento = 6;
    else if (QuadroDiRiferimento >= 8 && QuadroDiRiferimento <= 10) m_ProceduraDiRiferimento = 7;
    struct Scelta {
        const char* campo;
        enProspType tipo;
    };
    static const Scelta scelte[] = {{"F0100201", ProspF0201}, {"F0100501", ProspF0501}, {"F0101001", ProspF1001},
                                    {"F0101203", ProspF1203}, {"F0101708", ProspF1708}, {"F0101709", ProspF1709},
                                    {"H0102101", ProspH2101}};
    // A source field not in the table leaves m_Tipo as it was.
    for (const auto& s : scelte)
        if (CampoSorgente == s.campo) m_Tipo = s.tipo;
    // The record set and SchedaPointer must be in place before this call: without the set no rows
    // are built, and sbCaricaRighi uses SchedaPointer without a test.
    if (ColRecordsQuadroImpresa) sbCaricaRighi();
}

// Returns a shared pointer, unlike RecordConCampo, because the rows keep the record.
std::shared_ptr<Record> cProspetto::fnRecordConCampo(std::string_view nome) const {
    if (!ColRecordsQuadroImpresa || nome.empty()) return nullptr;
    for (const auto& r : *ColRecordsQuadroImpresa)
        if (Campo(r.get(), nome)) return r;
    return nullptr;
}

void cProspetto::sbAggiungiRigo(std::string CodRigo, std::string CodColonna, std::string Descrizione,
                                const std::string& Macro, std::shared_ptr<Record> rec, bool isBold, bool isInput,
                                bool isCalcolato, std::int16_t HelpID, std::string UlterioreMacro,
                                std::shared_ptr<Record> ulteriore, const std::string& Tooltip) {
    // A row is keyed by its field, so without one there is nothing to add.
    if (Macro.empty()) return;
    if (Rigo(Macro)) throw Errore(457, "Questa chiave è già associata ad un elemento dell'insieme.");
    auto r = std::make_shared<cRigoProspetto>();
    r->CodRigo = std::move(CodRigo);
    r->CodColonna = std::move(CodColonna);
    r->Descrizione = std::move(Descrizione);
    r->Macro = Macro;
    r->RecordRiga(std::move(rec));
    r->isBold = isBold;
    r->isInput = isInput;
    r->isCalcolato = isCalcolato;
    r->HelpID = HelpID;
    r->Visible = true;
    r->UlterioreMacro = std::move(UlterioreMacro);
    r->UlterioreRecord(std::move(ulteriore));
    r->Tooltip(Tooltip);
    // Set last, so a change heard while the row is being filled does not reach the sheet.
    r->ParentPointer = this;
    m_Righi->emplace_back(Macro, std::move(r));
}

void cProspetto::sbCaricaRighi() {
    cSchedaISA& s = *SchedaPointer;
    m_Righi = std::make_unique<Righe>();
    m_Title = "VALORI DI RIPORTO";
    // The sheet must hold "EC", as the next line uses it without a test. It is taken shared
    // because the rows keep it.
    std::shared_ptr<Record> ec = s.RecordS()->Condiviso("EC");
    const long moddich = ec->Field("STUMODDICH").Intero();
    if (moddich == 1 || moddich == 4 || moddich == 8) m_SubTitle = "da Quadro RE";
    else if (moddich == 2 || moddich == 5 || moddich == 7 || moddich == 9) m_SubTitle = "da Quadro RF";
    else if (moddich == 3 || moddich == 6 || moddich == 10) m_SubTitle = "da Quadro RG";

    using namespace catalogo_prospetti;
    if (const Voce* v = VoceDi(m_Tipo)) {
        // One place more than the slots, so that a slot's number is its index: with 3 slots the
        // valid indexes are 0 to 3. A slot that gets no source stays empty and its rows are left
        // out below.
        m_MacroSorgente.assign(static_cast<size_t>(v->slots) + 1, std::string());
        const long codice = v->codiceDaRiporto ? m_QuadroDiRiferimento : moddich;
        const bool g40u = s.CodiceIsa().find("G40U") != std::string::npos;
        for (const Sorgente& c : v->sorgenti) {
            if (c.codice != codice) continue;
            // Some sources hold only for ISA codes that contain "G40U", others only for the rest.
            if ((c.condizione == G40U::Con && !g40u) || (c.condizione == G40U::Senza && g40u)) continue;
            // When two sources match the same slot, the later one in the catalogue stays.
            m_MacroSorgente[static_cast<size_t>(c.slot)] = c.campo;
        }
        std::span<const Riga> righe;
        // A single list serves every quadro and is kept in righeRG. Otherwise quadri 1, 4 and 8
        // match neither branch, and the empty span gives no rows.
        if (v->listaUnica) righe = v->righeRG;
        else if (moddich == 3 || moddich == 6 || moddich == 10) righe = v->righeRG;
        else if (moddich == 2 || moddich == 5 || moddich == 7 || moddich == 9) righe = v->righeRF;
        for (const Riga& r : righe) {
            switch (r.tipo) {
                case Tipo::Quadro: {
                    const std::string& campo = m_MacroSorgente[static_cast<size_t>(r.slot)];
                    // This break leaves only the switch; the loop goes on with the next row.
                    if (campo.empty()) break;
                    if (r.soloIndividuale && m_ProceduraDiRiferimento != 4) break;
                    // With r.contabile the "EC" record comes along as the second source, which
                    // Calcola reads when the quadro's field gives 0.
                    sbAggiungiRigo(r.codRigo, r.codColonna, r.descrizione, campo, fnRecordConCampo(campo), false, false,
                                   false, -1, r.contabile ? r.contabile : "", r.contabile ? ec : nullptr, "");
                    break;
                }
                case Tipo::Input: {
                    std::string tooltip;
                    std::shared_ptr<Record> ulteriore;
                    if (r.tooltip) {
                        const std::string& campo = m_MacroSorgente[static_cast<size_t>(r.slotTooltip)];
                        if (!campo.empty()) {
                            // Puts the field name between markers, the form that
                            // cRigoProspetto::Tooltip takes apart.
                            tooltip = std::string(r.tooltip) + Marcatore + campo + Marcatore;
                            ulteriore = fnRecordConCampo(campo);
                        }
                    }
                    // Here the second record serves the tooltip only. UlterioreMacro stays empty,
                    // so Calcola does not add that value to the total.
                    sbAggiungiRigo("", "", r.descrizione, r.campo, ec, false, true, false,
                                   static_cast<std::int16_t>(r.help), "", ulteriore, tooltip);
                    break;
                }
                case Tipo::Totale:
                    sbAggiungiRigo("", "", r.descrizione, r.campo, ec, true, false, true, -1, "", nullptr, "");
                    break;
            }
        }
    }
    // Runs without rows too: the total is then 0 and is written to the carry-over field if that
    // held something else.
    Calcola(true);
}

double cProspetto::Calcola(bool UpdateRiporto) {
    cSchedaISA& s = *SchedaPointer;
    Record& ec = s.RecordS()->Item("EC");
    const double attuale = ec.Field(m_MacroRiporto).Numero();
    double totale = 0;
    if (m_Righi) {
        for (const auto& [k, r] : *m_Righi) {
            // A calculated row still holds the last total; adding it would count the other rows
            // twice.
            if (r->isCalcolato) continue;
            const double v = r->Value();
            // A row that gives 0 falls back to its second field, if that is filled: rows of 100
            // and 0, the latter with 40 in its second field, give 140.
            if (v != 0) {
                totale += v;
            } else if (r->UlterioreRecord() && !r->UlterioreMacro.empty() &&
                       Campo(r->UlterioreRecord().get(), r->UlterioreMacro) &&
                       !r->UlterioreRecord()->Field(r->UlterioreMacro).IsEmpty()) {
                totale += r->UlterioreRecord()->Field(r->UlterioreMacro).Numero();
            }
        }
        // Totals are written even when UpdateRiporto is false, but only where they differ, so an
        // unchanged total sets no field.
        for (const auto& [k, r] : *m_Righi)
            if (r->isCalcolato && r->Value() != totale) r->Value(totale);
    }
    if (UpdateRiporto && totale != attuale) ec.Field(m_MacroRiporto).SetValue(totale);
    return totale;
}

void cProspetto::RigoChanged(cRigoProspetto&) {
    // The row has already changed by now. The prospect recalculates nothing here and leaves the
    // reaction to the sheet.
    if (SchedaPointer) SchedaPointer->ProspettoChanged(*this);
}

// ---- ColProspetti ---------------------------------------------------------------------------------

void ColProspetti::Add(std::shared_ptr<cProspetto> p, std::string_view chiave) {
    // Trova ignores letter case, so "a1" is refused once "A1" is there.
    if (Trova(chiave)) throw Errore(457, "Questa chiave è già associata ad un elemento dell'insieme.");
    voci_.emplace_back(std::string(chiave), std::move(p));
}

cProspetto* ColProspetti::Trova(std::string_view chiave) const {
    for (const auto& [k, p] : voci_)
        if (isa::Uguali(k, chiave)) return p.get();
    return nullptr;
}
