#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/descrittore.h"
#include "ret/dizionario.h"

// The driver of the suite's form engine: it opens a quadro of the current return as a generic
// form over the quadro's descriptor set and, for a hook-driven quadro, calls the hooks of a
// computation library in the engines' order; a quadro without hooks (a plain quadro) has its
// records read, added, rewritten and deleted by the driver itself. The UI face (suite/ui) and the
// engine tests drive it.
//
// Calling order:
//   Apri        the quadro's descriptor set is loaded and its archives opened; the context is
//               published in lpPds (layouts at 529 + k, the quadro's own archive at 693, the
//               others after it) with a window environment in lpKelWinEnviroment, and the quadro
//               becomes the return's active quadro. The record buffer is laid out blank by the
//               layout of the main record kind, the key laid in ("A", the declarant's tax code,
//               the dictionary's fixed bytes, the hook table's record key, the kind's own fixed
//               bytes, then the caller's key bytes over them) and the record read by key on the
//               quadro's index: found, it is an existing record; else a new one. A kind numbered
//               by a field (TipoRecordForm::campoNumero) opens on its lowest stored number, or on
//               number 1 when the declarant has none. Then SettaAmbiente (the library's context
//               set-up), then Ingresso (the entry hook with the record read, or the blank new
//               record).
//   ImmettiCampo  per field: AbilitaCampo (offset, case code); a disabled field takes no value
//               and the after-field hook is not called. Otherwise the value is stored and
//               DopoCampo (offset, case code) runs; its non-zero answer refuses the field (the
//               buffer stays as the hook left it: the user is kept on the field). A field of a
//               row (ImmettiCampoRiga) passes its offset within the row, and Occorrenza() gives
//               the row's number (from 1) while its hooks run.
//   Registra    the message log is opened afresh (KelLog_Init), the pre-save hook runs (a
//               non-zero answer refuses the save); then, unless the library judges the log
//               itself, the log is shown with KelLog_Show and its verdict decides: non-zero
//               (a blocking message) refuses the save. The rows of the record are written, then
//               the save hook; without a save hook the driver adds (new) or rewrites (existing)
//               the record itself. Saved, the record is an existing one from then on and the
//               quadro's compiled state (and its parent's) is derived again from the archive.
//   Cancella    the rows of the record are removed, then the delete hook (without one the
//               driver deletes the record itself); 0 = deleted, the compiled state is derived
//               again, and the form holds a new blank record with the same key. A prospect that
//               was never stored is only blanked; one that its hook reports deleted but that is
//               still stored counts as not deleted (-1), and its rows are put back.
//   Chiudi      Chiusura; the context and environment are released, the shared pointers and the
//               return's active quadro put back as they were before Apri.
//
// Kinds of records (ImpostaTipi, before Apri): kind 0 is the main record; a further kind names its
// layout, its fixed bytes and its numbering field. ApriRecord moves to another record (of any
// kind), NuovoRecord prepares one with the next free number. A kind with a position
// (`posizione` >= 0) is a prospect of the main record: the main record stays in memory
// (Principale()) while its prospects are worked; opening one calls DopoSelezione (flag: existing
// or new), Registra calls PrimaRegistrazioneProspetto and RegistrazioneProspetto, Cancella calls
// CancellazioneProspetto, and after each successful save or delete of a prospect the driver
// writes the main record as the hooks left it (adds it when it was not stored yet). A kind with
// rows (`layoutRighe` >= 0) keeps them in the archive of the rows' layout: they are read into the
// buffer with the record and replaced, renumbered from 1, when it is saved; a save hook that fails
// puts the stored rows back.
//
// The hooks are plain functions the library's adapter (an engine test, or the UI's binding)
// registers in a table; each receives the form and takes from it what its export needs
// (record buffer, second buffer, main record, the existing-record indicator, the handle of the
// quadro, the row being worked). Roles without a function are skipped (save and delete fall to
// the driver).

class MotoreForm;
class Pds;
class DescrittoreQuadro;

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
    // Prospect records (kinds with a position): the kind of the record in the buffer was chosen
    // (a new record) or a stored one was opened; `posizione` is the kind's position.
    void (*DopoSelezione)(MotoreForm&, int posizione) = nullptr;
    int (*PrimaRegistrazioneProspetto)(MotoreForm&) = nullptr;  // 0 = go on
    int (*RegistrazioneProspetto)(MotoreForm&) = nullptr;       // 0 = saved
    int (*CancellazioneProspetto)(MotoreForm&) = nullptr;       // 0 = deleted
};

// Bytes of a row's key copied from its record: `lunghezza` bytes from `record` to `riga`.
struct CopiaChiaveRiga {
    int riga = 0;
    int record = 0;
    int lunghezza = 0;
};

// A kind of record of the quadro (kind 0 is the main record).
struct TipoRecordForm {
    std::string nome;                         // for messages
    int layout = -1;                          // -1: the dictionary's first layout (kind 0), kind 0's
    int lunghezza = 0;                        // buffer length asked for (0: the layout's)
    std::vector<suite::FiltroRecord> fissi;   // fixed bytes after the declarant key, as in Filtro
    std::string campoNumero;                  // integer field numbering the records; empty: one
    int posizione = -1;                       // >= 0: a prospect of the main record
    // Rows kept in an archive of their own.
    int layoutRighe = -1;                     // -1: none
    std::string campoNumeroRiga;              // integer field of the rows' layout: 1, 2, ...
    int inizioRighe = 0;                      // offset of row 1 in the buffer
    int conteggioRighe = 0;                   // offset of the 2-byte row count in the buffer
    std::vector<CopiaChiaveRiga> chiaveRiga;  // beside bytes 0-16, which are always copied
    bool Prospetto() const { return posizione >= 0; }
    bool HaRighe() const { return layoutRighe >= 0; }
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

    // The kinds of records the next Apri works with (kind 0 first); without a call, one kind: the
    // quadro's first layout, one record.
    void ImpostaTipi(std::vector<TipoRecordForm> tipi) { tipi_ = std::move(tipi); }
    const std::vector<TipoRecordForm>& Tipi() const { return tipi_; }

    // Opens the quadro of the current return for its open declarant. `chiave` are the key bytes
    // laid at the start of the record over the default key (empty: the default key alone).
    // `lunghezza` asks for a record buffer longer than the layout (the engines' work areas:
    // "740_IVS" 4116 and more); the buffer is never shorter than the layout and the archive
    // record. A second buffer of the same length is laid out alike (the RN second pair).
    // False with Errore() in Italian when no declarant is open, the quadro is unknown or has no
    // descriptor set, the set does not load, or a kind names what the set lacks.
    bool Apri(std::string_view quadro, std::string_view chiave = {}, int lunghezza = 0);
    bool Aperto() const { return contesto_ != nullptr; }
    const std::string& Errore() const { return errore_; }

    // The kind of the record in the buffer, and its number (0 for a kind without numbering).
    int Tipo() const { return tipo_; }
    int Numero() const { return numero_; }
    // The numbers of the declarant's stored records of kind `tipo`, in order (a kind without
    // numbering: {0} when its record is stored, else none).
    std::vector<int> Numeri(int tipo) const;
    // Moves to record `numero` of kind `tipo` (a stored one, or a new one with that number). A
    // prospect kind keeps the main record in memory; moving back to the main record held there
    // takes it as it stands, with no hook. False when the kind is unknown or nothing is open.
    bool ApriRecord(int tipo, int numero = 0);
    // A new record of kind `tipo` with the next free number (1 for the first); false as above.
    bool NuovoRecord(int tipo);
    // From a prospect back to the main record held in memory (as it stands); false when no
    // prospect is shown.
    bool TornaAlPrincipale();

    // Field-enable hook alone (0 = enabled; 0 when there is no hook).
    int Abilitato(int offset, int caso);
    // Field-enable hook, the bytes stored at offset, after-field hook.
    EsitoCampo ImmettiCampo(int offset, int caso, std::string_view byte);
    // As above for a field of the record's layout by name, with its value as text (stored with
    // cfstore by the field's type: amounts "1234.56", dates "YYYYMMDD").
    EsitoCampo ImmettiCampo(std::string_view nomeCampo, int caso, std::string_view valore);
    // The after-field hook alone (what the engine calls after a value came from elsewhere).
    int DopoCampo(int offset, int caso);

    // Rows of a kind with rows: how many the buffer holds; a new empty one at the end (its key
    // copied from the record; false for a kind without rows); row n (from 1) removed, the
    // following ones moved up. The value of a row's field, as ImmettiCampo takes it.
    int Righe() const;
    bool AggiungiRiga();
    bool EliminaRiga(int n);
    EsitoCampo ImmettiCampoRiga(int n, std::string_view nomeCampo, int caso, std::string_view valore);
    // The field-enable hook for a field of row n (its offset within the row).
    int AbilitatoRiga(int n, int offset, int caso);
    std::string TestoRiga(int n, std::string_view nomeCampo) const;
    const LayoutDescrittore* LayoutRighe() const;
    const CampoDescrittore* CampoRiga(std::string_view nome) const;
    // While the hooks of a row's field run: that row's number; 0 otherwise.
    int Occorrenza() const { return occorrenza_; }

    EsitoRegistrazione Registra();
    int Cancella();
    void Chiudi();

    // What the hooks take.
    char* Record() { return buffer_.data(); }
    const char* Record() const { return buffer_.data(); }
    int LunghezzaRecord() const { return static_cast<int>(buffer_.size()); }
    char* Secondo() { return secondo_.data(); }
    // The main record: the buffer itself while a main record is shown, the one held in memory
    // while a prospect is worked.
    char* Principale() { return InProspetto() ? principale_.data() : buffer_.data(); }
    bool InProspetto() const { return Aperto() && tipi_[static_cast<size_t>(tipo_)].Prospetto(); }
    // The position of the prospect kind shown (-1 for the main record).
    int Posizione() const { return Aperto() ? tipi_[static_cast<size_t>(tipo_)].posizione : -1; }
    const std::string& RecordApertura() const { return apertura_; }  // the record at Ingresso
    bool Esistente() const { return esistente_; }
    // The existing-record indicator as a pointer-sized value: null for a new record.
    void* Indicatore() const;
    // Mode of the entry hooks that take one: 0 for a quadro being created, 1 otherwise.
    int Modo() const { return esistente_ ? 1 : 0; }
    int Handle() const;                // slot 693: the quadro's own archive
    int32_t* Contesto() const { return contesto_; }
    const std::string& Quadro() const { return quadro_; }
    // The layout of the record shown.
    const LayoutDescrittore* Layout() const;
    const CampoDescrittore* Campo(std::string_view nome) const;
    std::string Testo(std::string_view nomeCampo) const;  // cfload of a field, "" when unknown
    // Whether the field's bytes are part of the record's key (fixed bytes, number, any segment
    // of the archive's primary index): the form shows them and does not let the user change them.
    bool CampoDiChiave(const CampoDescrittore& campo) const;

    // The roles called so far, in order ("SettaAmbiente", "Ingresso", "AbilitaCampo 25 9999",
    // "DopoCampo 25 9999", "PrimaRegistrazione", "KelLog_Show", "Registrazione", "DopoSelezione
    // 91", "PrimaRegistrazioneProspetto", "RegistrazioneProspetto", "CancellazioneProspetto",
    // ...).
    const std::vector<std::string>& Traccia() const { return traccia_; }

private:
    // What a kind needs, found in the descriptor set at Apri.
    struct Risolto {
        LayoutDescrittore layout;
        int archivio = 0;  // archive number in the set
        std::string nomeArchivio;
        int handle = -1;
        int indice = 0;  // index the record is read on
        int lunghezza = 0;
        std::vector<std::pair<int, std::string>> fissi;
        int numero = -1;  // the numbering field, index in layout.campi
        LayoutDescrittore righe;
        bool haRighe = false;
        int archivioRighe = 0;
        std::string nomeArchivioRighe;
        int handleRighe = -1;
        int numeroRiga = -1;  // index in righe.campi
    };
    bool Risolvi(const DescrittoreQuadro& q, Pds& set, std::string_view chiave, int lunghezza);
    void Vuoto(std::string& b) const;
    void PosaChiave(std::string& b, int tipo, int numero) const;
    bool Leggi(int tipo, int numero);
    EsitoCampo Dopo(int offset, int caso);
    std::vector<std::string> RigheArchivio() const;
    bool SostituisciRighe(const std::vector<std::string>& righe);
    std::string RigaDelBuffer(int n) const;
    void ImpostaRighe(const std::vector<std::string>& righe);
    bool Scrivi(int tipo, char* record, bool esistente);
    bool Elimina(int tipo, const char* record);
    bool ScriviPrincipale();
    void DerivaStati();
    // The user's save confirms the quadro (and its parent, whose state it shares): a quadro that
    // another quadro's change left to be confirmed again is so no more.
    void Conferma();
    const Risolto& R() const { return risolti_[static_cast<size_t>(tipo_)]; }

    TabellaHook hook_;
    std::vector<TipoRecordForm> tipi_;
    std::vector<Risolto> risolti_;
    std::string errore_;
    std::string quadro_;
    std::string quadroPrecedente_;
    int32_t* contesto_ = nullptr;
    char* ambiente_ = nullptr;
    int32_t* pdsPrecedente_ = nullptr;
    char* ambientePrecedente_ = nullptr;
    int tipo_ = 0;
    int numero_ = 0;
    std::string buffer_;
    std::string secondo_;
    std::string apertura_;
    bool esistente_ = false;
    // The main record held while a prospect is worked.
    std::string principale_;
    bool principaleEsistente_ = false;
    int tipoPrincipale_ = 0;
    int numeroPrincipale_ = 0;
    int occorrenza_ = 0;
    std::vector<std::string> traccia_;
};
