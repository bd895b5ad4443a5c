#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/descrittore.h"

// The driver of the suite's form engine: it opens a hook-driven quadro of the current return as
// a generic form over the quadro's descriptor set and calls the hooks of a computation library
// in the engines' order. The UI face (suite/ui) and the engine tests drive it.
//
// Calling order:
//   Apri        the quadro's descriptor set is loaded and its archives opened; the context is
//               published in lpPds (layouts at 529 + k, the quadro's own archive at 693, the
//               others after it) with a window environment in lpKelWinEnviroment, and the quadro
//               becomes the return's active quadro. The record buffer is laid out blank by the
//               quadro's first layout, the key laid in ("A", the declarant's tax code, the
//               quadro's fixed bytes, the hook table's record key, then the caller's key bytes
//               over them) and the record read
//               by key on the quadro's index: found, it is an existing record; else a new one.
//               Then SettaAmbiente (the library's context set-up), then Ingresso (the entry hook
//               with the record read, or the blank new record).
//   ImmettiCampo  per field: AbilitaCampo (offset, case code); a disabled field takes no value
//               and the after-field hook is not called. Otherwise the value is stored and
//               DopoCampo (offset, case code) runs; its non-zero answer refuses the field (the
//               buffer stays as the hook left it: the user is kept on the field).
//   Registra    the message log is opened afresh (KelLog_Init), PrimaRegistrazione runs (a
//               non-zero answer refuses the save); then, unless the library judges the log
//               itself, the log is shown with KelLog_Show and its verdict decides: non-zero
//               (a blocking message) refuses the save. Then Registrazione; 0 = saved, and the
//               record is an existing one from then on.
//   Cancella    Cancellazione; 0 = deleted, and the form holds a new blank record with the key.
//   Chiudi      Chiusura; the context and environment are released, the shared pointers and the
//               return's active quadro put back as they were before Apri.
//
// The hooks are plain functions the library's adapter (an engine test, or the UI's binding)
// registers in a table; each receives the form and takes from it what its export needs
// (record buffer, second buffer, the existing-record indicator, the handle of the quadro).
// Roles without a function are skipped.

class MotoreForm;

struct TabellaHook {
    int (*SettaAmbiente)() = nullptr;                        // WsbSettaAmbiente...
    void (*Ingresso)(MotoreForm&) = nullptr;                 // sbChiamateW32 / WfnChiamate
    int (*AbilitaCampo)(MotoreForm&, int offset, int caso) = nullptr;  // 0 = enabled
    int (*DopoCampo)(MotoreForm&, int offset, int caso) = nullptr;     // 0 = accepted
    int (*PrimaRegistrazione)(MotoreForm&) = nullptr;        // pre-save checks; 0 = go on
    int (*Registrazione)(MotoreForm&) = nullptr;             // 0 = saved
    int (*Cancellazione)(MotoreForm&) = nullptr;             // 0 = deleted
    void (*Chiusura)(MotoreForm&) = nullptr;                 // UnLoad...
    // False for libraries whose pre-save hook shows and judges the log itself (its answer then
    // decides alone).
    bool giudicaLog = true;
    // The fixed bytes of the record the library's form opens on, where the dictionary's fixed
    // bytes of the quadro do not give them (they also tell the quadro's records, and a quadro's
    // main record may be one of several): offset and bytes, laid over the default key after the
    // dictionary's and before the caller's.
    std::vector<std::pair<int, std::string>> chiaveRecord;
    int modoLog = 0;  // the mode the engine passes to KelLog_Show
};

enum class EsitoCampo {
    Accettato,
    Rifiutato,        // the after-field hook answered non-zero
    Disabilitato,     // the field-enable hook answered non-zero: no value taken
    ValoreRifiutato,  // the value does not fit the field (nothing stored, no hook called)
    CampoSconosciuto, // no field of that name in the layout
    NonAperto
};

enum class EsitoRegistrazione {
    Salvato,
    RifiutatoControlli,  // the pre-save hook answered non-zero
    BloccatoDalLog,      // the message log holds a blocking message
    ErroreScrittura,     // the save hook answered non-zero
    NonAperto
};

class MotoreForm {
public:
    explicit MotoreForm(const TabellaHook& hook) : hook_(hook) {}
    ~MotoreForm();
    MotoreForm(const MotoreForm&) = delete;
    MotoreForm& operator=(const MotoreForm&) = delete;

    // Opens the quadro of the current return for its open declarant. `chiave` are the key bytes
    // laid at the start of the record over the default key (empty: the default key alone).
    // `lunghezza` asks for a record buffer longer than the layout (the engines' work areas:
    // "740_IVS" 4116 and more); the buffer is never shorter than the layout and the archive
    // record. A second buffer of the same length is laid out alike (the RN second pair).
    // False with Errore() in Italian when no declarant is open, the quadro is unknown or has no
    // descriptor set, or the set does not load.
    bool Apri(std::string_view quadro, std::string_view chiave = {}, int lunghezza = 0);
    bool Aperto() const { return contesto_ != nullptr; }
    const std::string& Errore() const { return errore_; }

    // Field-enable hook alone (0 = enabled; 0 when there is no hook).
    int Abilitato(int offset, int caso);
    // Field-enable hook, the bytes stored at offset, after-field hook.
    EsitoCampo ImmettiCampo(int offset, int caso, std::string_view byte);
    // As above for a field of the first layout by name, with its value as text (stored with
    // cfstore by the field's type: amounts "1234.56", dates "YYYYMMDD").
    EsitoCampo ImmettiCampo(std::string_view nomeCampo, int caso, std::string_view valore);
    // The after-field hook alone (what the engine calls after a value came from elsewhere).
    int DopoCampo(int offset, int caso);

    EsitoRegistrazione Registra();
    int Cancella();
    void Chiudi();

    // What the hooks take.
    char* Record() { return buffer_.data(); }
    const char* Record() const { return buffer_.data(); }
    int LunghezzaRecord() const { return static_cast<int>(buffer_.size()); }
    char* Secondo() { return secondo_.data(); }
    const std::string& RecordApertura() const { return apertura_; }  // the record at Ingresso
    bool Esistente() const { return esistente_; }
    // The existing-record indicator as a pointer-sized value: null for a new record.
    void* Indicatore() const;
    // Mode of the entry hooks that take one: 0 for a quadro being created, 1 otherwise.
    int Modo() const { return esistente_ ? 1 : 0; }
    int Handle() const;                // slot 693: the quadro's own archive
    int32_t* Contesto() const { return contesto_; }
    const std::string& Quadro() const { return quadro_; }
    const LayoutDescrittore* Layout() const { return layout_.numero >= 0 ? &layout_ : nullptr; }
    const CampoDescrittore* Campo(std::string_view nome) const;
    std::string Testo(std::string_view nomeCampo) const;  // cfload of a field, "" when unknown

    // The roles called so far, in order ("SettaAmbiente", "Ingresso", "AbilitaCampo 25 9999",
    // "DopoCampo 25 9999", "PrimaRegistrazione", "KelLog_Show", "Registrazione", ...).
    const std::vector<std::string>& Traccia() const { return traccia_; }

private:
    void Vuoto(std::string& b) const;
    EsitoCampo Dopo(int offset, int caso);

    TabellaHook hook_;
    std::string errore_;
    std::string quadro_;
    std::string quadroPrecedente_;
    int32_t* contesto_ = nullptr;
    char* ambiente_ = nullptr;
    int32_t* pdsPrecedente_ = nullptr;
    char* ambientePrecedente_ = nullptr;
    LayoutDescrittore layout_{-1, {}, 0, 0, {}, {}, 0, {}, 0};
    std::string chiaveBase_;
    std::string buffer_;
    std::string secondo_;
    std::string apertura_;
    bool esistente_ = false;
    std::vector<std::string> traccia_;
};
