#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/evento.h"
#include "isam/isam.h"
#include "records/descrittore.h"
#include "records/kelcomponent.h"

// The record layer: descriptor sets (Pds), records laid out by a descriptor (Record, Fields,
// Field) and ISAM files (FileIsam), over the handles of isam/isam.h. A handle opened here is an
// ordinary ISAM handle: it works with isamrk and the rest, and a record can be attached to a
// handle that isamoo opened.
//
// Statuses (Record::State) and error numbers (Record::Iserrno):
//   keyed read without lock (Leggi, Reposition(false)):
//       0 found; 1 no such record (Iserrno 141, the buffer keeps the key: a new record);
//       negative: failure, Iserrno the ISAM error.
//   keyed read with lock (Reposition(true)):
//       0 found; -2 missing (Iserrno 141) or locked by another handle or process (Iserrno 107);
//       other failures -1.
//   Requery, MoveFirst/Next/Previous/Last:
//       0 positioned; 1 nothing there (Iserrno 142; Eof after Requery/Next/Last, Bof after
//       Previous/First, both when a First or Last finds the range empty), the buffer untouched;
//       negative: failure.
//   Save, Delete: 0 done; -1 with Iserrno (Delete of a missing record: 141).
//   Save (mode 1 updates or adds, any other mode adds) of a buffer that is empty or shorter
//   than the record (the archive's record length; for a record with a layout, the layout's
//   length): -1, Iserrno ErrValoreRifiutato, nothing written.
//   A field value that is refused (does not fit, not a number, not a date): -1, Iserrno
//   ErrValoreRifiutato, the field untouched. A successful field write leaves State as it was.
//   No archive attached: -1, Iserrno 101.
// Both end-of-data flags are false while the record stands on a record of the archive.
//
// Moves are relative to the record the buffer last stood on, so several records may share one
// handle: each record puts the handle back on its own record before it moves.
namespace records {
inline constexpr int ErrNonTrovato = 141;        // no record with that key
inline constexpr int ErrFineDati = 142;          // no record at or after, before or after
inline constexpr int ErrBloccato = 107;          // locked by another handle or process
inline constexpr int ErrNonAperto = 101;         // no open archive attached
inline constexpr int ErrValoreRifiutato = 1201;  // a field value that does not fit its field, or
                                                 // a buffer short of its record (Save)
inline constexpr int ErrChiaveSconosciuta = 1202;  // an index or view name the layout lacks
}  // namespace records

class Record;
class FileIsam;

// A field value as the callers receive it: text (types 0 and 6: "YYYYMMDD" or ""), integer
// (types 1 and 2) or number (type 5, amounts).
class Valore {
public:
    Valore() = default;
    Valore(std::string s) : v_(std::move(s)) {}
    Valore(const char* s) : v_(std::string(s ? s : "")) {}
    Valore(long long n) : v_(n) {}
    Valore(int n) : v_(static_cast<long long>(n)) {}
    Valore(double d) : v_(d) {}

    bool IsTesto() const { return std::holds_alternative<std::string>(v_); }
    bool IsIntero() const { return std::holds_alternative<long long>(v_); }
    bool IsNumero() const { return std::holds_alternative<double>(v_); }
    // Conversions as a VB variant makes them: a text that is not a number gives 0.
    std::string Testo() const;
    long long Intero() const;
    double Numero() const;
    const std::variant<std::string, long long, double>& Dato() const { return v_; }
    bool operator==(const Valore& o) const { return v_ == o.v_; }

private:
    std::variant<std::string, long long, double> v_;
};

// One field of a record. Text values (Value, Testo) drop trailing blanks; RawValue keeps them.
class Field {
public:
    const std::string& Name() const { return d_->nome; }
    int Tipo() const { return d_->tipo; }
    int Start() const { return d_->offset; }  // from 0
    int Length() const { return d_->dimensione; }
    int Cifre() const { return d_->cifre; }
    int Decimali() const { return d_->decimali; }

    // Text (trailing blanks dropped), integer, amount as double, date as "YYYYMMDD" ("" empty).
    Valore Value() const;
    // The value as text: amounts exactly, with the field's decimals ("-12.50"); integers in
    // decimal; dates "YYYYMMDD" or ""; texts without trailing blanks.
    std::string Testo() const;
    long long Intero() const;  // integers; amounts truncated towards zero; texts parsed
    double Numero() const;

    // Writes a value through the layer. An empty text clears the field. Returns false when the
    // value is refused (the field untouched, the record's State -1).
    bool SetValue(std::string_view testo);
    bool SetValue(const char* testo) { return SetValue(std::string_view(testo ? testo : "")); }
    bool SetValue(const std::string& testo) { return SetValue(std::string_view(testo)); }
    bool SetValue(char c) { return SetValue(std::string_view(&c, 1)); }
    bool SetValue(double numero);
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>)
    bool SetValue(T n) {
        return ImpostaIntero(static_cast<long long>(n));
    }
    bool SetValue(bool b) { return ImpostaIntero(b ? 1 : 0); }
    bool SetValue(const Valore& v);

    // The stored characters, no conversion. SetRawValue cuts or blank-pads to the field's length.
    std::string RawValue() const;
    void SetRawValue(std::string_view grezzo);

    // Blank text, zero integer, zero amount, empty date.
    bool IsEmpty() const;

    Record& Parent() const { return *rec_; }

private:
    friend class Fields;
    friend class Record;
    Field() = default;
    Field(Record* rec, const CampoDescrittore* d) : rec_(rec), d_(d) {}
    bool ImpostaIntero(long long n);
    bool Scrivi(const char* nuovo);  // stores the field's bytes (its width of them), with events
    bool Rifiuta();
    char* Dati();
    const char* Dati() const;

    Record* rec_ = nullptr;
    // The layout's own definition (the record keeps its descriptor alive), or the one of a
    // field added in code, kept by the record's field list.
    const CampoDescrittore* d_ = nullptr;
};

// The field list of a record (the layout's, and fields added in code).
class Fields {
public:
    int Count() const { return static_cast<int>(nLayout_ + aggiunti_.size()); }
    ::Field& Item(int i) {  // from 0; out of range: Errore 9
        if (i < 0 || i >= Count()) FuoriIntervallo(i);
        return At(static_cast<std::size_t>(i));
    }
    ::Field& Item(std::string_view nome);  // without regard to case; unknown: Errore 9
    ::Field& operator[](int i) { return Item(i); }
    ::Field& operator[](std::string_view nome) { return Item(nome); }
    ::Field* Trova(std::string_view nome);  // nullptr when there is none
    // Adds a field for a layout built in code (types 0, 1, 2, 5, 6). The record's buffer grows
    // with blanks to hold it. A bad definition or a taken name: Errore 5.
    ::Field& Add(std::string_view nome, int tipo, int offset, int dimensione, int cifre, int decimali);

private:
    friend class Record;
    explicit Fields(Record* r) : rec_(r) {}
    [[noreturn]] static void FuoriIntervallo(int i);
    ::Field& At(std::size_t i) { return i < nLayout_ ? layout_[i] : aggiunti_[i - nLayout_]->campo; }
    struct Aggiunto {
        CampoDescrittore d;
        ::Field campo;
    };
    Record* rec_;
    // The layout's fields in one block, made with the record; those added in code after them.
    std::unique_ptr<::Field[]> layout_;
    std::size_t nLayout_ = 0;
    std::vector<std::unique_ptr<Aggiunto>> aggiunti_;
};

class Record {
public:
    // A standalone record without layout: an empty buffer, no fields, attached to nothing.
    Record();
    // A record of layout `layout` of the descriptor (the descriptor set's Record(n) makes them).
    Record(std::shared_ptr<const Descrittore> d, int layout);
    ~Record();
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    // The whole image, CP1252 bytes. It is at least as long as the layout (a shorter text is
    // blank-padded) and may be longer: reads and writes touch only the archive's record length
    // at the front and keep the rest.
    const std::string& buffer() const { return buffer_; }
    void setBuffer(std::string_view testo);
    // setBuffer of the text as `scrivi` leaves it, written where it lies instead of copied out
    // and back: `scrivi` overwrites bytes of the text (never its length) and answers whether they
    // hold. When it answers false or throws, the bytes from `da` up to `a` (the only ones it may
    // have written) are put back and the record is left as it stood: false, or the exception
    // passed on.
    bool ScriviInPosto(size_t da, size_t a, const std::function<bool(std::string&)>& scrivi);

    ::Field& Field(std::string_view nome) { return campi_.Item(nome); }
    ::Fields& Fields() { return campi_; }
    const LayoutDescrittore* Layout() const { return layout_; }

    // Lays the record out again exactly as Record(d, layout) would make it (image, position,
    // index, view, state, flags, names; attached to nothing), keeping its field list: for a
    // record of that very layout of that very descriptor, with no field added in code, no bound
    // control and no event handler. False (the record untouched) for any other. A record whose
    // image and names are still those it was laid out with (only attached since) keeps them.
    bool Rinnova(const std::shared_ptr<const Descrittore>& d, int layout);

    // Every field empty (cfinit), blanks elsewhere; the length is kept.
    void Clear();
    // Resets the values of fields 0..ultimoCampo (cfinit). The mode is 11 at every call site and
    // is not otherwise read.
    void CfinitExt(int ultimoCampo, int modo);

    // Attaching to a handle; the index becomes the one selected on the handle through FileIsam
    // (or index 0), and the view is dropped.
    void fdArchivio(int handle);
    int fdArchivio() const { return handle_; }
    void Attach(int handle) { fdArchivio(handle); }
    void Attach(const FileIsam& file);

    // The index for keyed reads and moves, by the descriptor's name (of this layout's archive)
    // or number. Drops the view. False (State -1, Iserrno 1202) for an unknown name.
    bool SetKey(std::string_view nomeIndice);
    bool SetKey(int indice);
    int Key() const { return indice_; }
    // A view keeps first/next/previous/last to the records whose leading view segments equal
    // the buffer's. An empty name drops the view.
    bool SetVista(std::string_view nomeVista);
    const std::string& Vista() const { return nomeVista_; }

    // Keyed read of the record whose key (current index) equals the buffer's.
    int Reposition(bool lock);
    // The panels' keyed read without lock; the events fire only when `eventi`.
    int Leggi(bool eventi);
    // The first record at or after the buffer's key.
    int Requery();
    // Requery answered with `immagine`, the record the caller knows that read would find (one it
    // wrote itself under the buffer's key, nothing having written the archive since): the buffer,
    // the state and the events are the read's, and the archive is not asked; the handle stands on
    // no record, so a step from it finds the record again from its image, as after a write. An
    // image of another length than the archive's records is not taken: the archive is read.
    int RequeryNoto(std::string_view immagine);
    int MoveFirst();
    int MoveNext();
    int MovePrevious();
    int MoveLast();
    // Mode 1: adds the record, or replaces the stored record with the same key. Any other mode
    // only adds (Iserrno 100 when the key exists).
    int Save(int mode);
    // Removes the record under the buffer's key.
    int Delete();

    int State() const { return stato_; }
    int Iserrno() const { return iserrno_; }
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }  // EOF is a macro of the C library
    bool BOF() const { return bof_; }

    bool Changed() const { return changed_; }
    void setChanged(bool c) { changed_ = c; }
    // Events on or off (the RU engine turns them off on its work records). On by default.
    bool Eventi() const { return eventi_; }
    void setEventi(bool e) { eventi_ = e; }

    // The archive's name and the descriptor's name the record belongs to, as the lookup lists
    // take them; a record of a descriptor set starts with its layout's archive and its
    // descriptor. Kept as given, nothing else reads them.
    const std::string& PathArchivio() const { return pathArchivio_; }
    void setPathArchivio(std::string_view p) {
        pathArchivio_ = std::string(p);
        intatto_ = false;
    }
    const std::string& NomeDescrittore() const { return nomeDescrittore_; }
    void setNomeDescrittore(std::string_view n) {
        nomeDescrittore_ = std::string(n);
        intatto_ = false;
    }

    // Bound controls: refreshed after setBuffer, reads, moves, Clear, and after a write of
    // their field through the layer. The record does not own them.
    void Attach(KelComponent* c);
    void Detach(KelComponent* c);

    // Raised after every read or move that positioned the record.
    Evento<> ChangeRecord;
    // Raised after a field's stored value changed through the layer.
    Evento<::Field&> FieldChange;
    // Raised before every read or move; Cancel = true stops it (nothing read, State kept).
    // NRec is always 0: the layer keeps no record numbers.
    Evento<bool&, long> WillChangeRecord;

private:
    friend class Field;
    friend class Fields;
    enum class Posto { Nessuno, Su, Dopo, Prima };
    enum class Sync { Esatto, Oltre, Fine, Errore };

    // Attaches the record to an open handle on which index `indice` is selected.
    void Collega(int handle, int indice);
    void Estendi(size_t n);
    // The shortest the text may be: the layout, its empty image over the same fields, the fields
    // added in code (what setBuffer extends a shorter text to).
    size_t LunghezzaMinima();
    void ImmagineNuova();  // the buffer of a new record of the layout
    std::string Immagine(int lunghezza) const;
    bool Pronto(int& lunghezza);
    bool Prima();  // WillChangeRecord; false when cancelled
    void Letto(const std::string& img, bool eventi);
    // `spostamenti`: the handle's moves as it stands on the record (0: asked of it; kSenzaManico:
    // the record was not read through the handle, which stands elsewhere).
    static constexpr uint64_t kSenzaManico = ~uint64_t{0};
    void LettoNelBuffer(size_t n, bool eventi, uint64_t spostamenti = 0);
    void RicordaPosizione(size_t n);
    bool Passo(int verso, int lunghezza);
    int Esito(int stato, int errno_);
    int NonTrovato(bool eof, bool bof);
    std::string ChiaveOrd(const std::string& img, int indice) const;
    Sync Sincronizza(const std::string& img, std::string& trovato);
    bool InVista(const std::string& img, const std::string& rif) const;
    std::string Estremo(bool massimo) const;
    int LetturaChiave(bool lock, bool eventi);
    int Muovi(int verso);  // 1 next, -1 previous, 2 first, -2 last
    void AggiornaComponenti(const std::string* campo = nullptr);

    std::shared_ptr<const Descrittore> desc_;
    const LayoutDescrittore* layout_ = nullptr;
    int archivio_ = -1;  // the layout's archive number
    std::string buffer_;
    ::Fields campi_{this};
    int handle_ = -1;
    int indice_ = 0;
    int vistaSegmenti_ = 0;
    std::string nomeVista_;
    int stato_ = 0;
    int iserrno_ = 0;
    bool bof_ = false;
    bool eof_ = false;
    bool changed_ = false;
    bool eventi_ = true;
    Posto posto_ = Posto::Nessuno;
    std::string posImg_;  // the record image the position refers to (its key bytes)
    // The place the moves start from: the record image last stood on; see RicordaPosizione.
    uint64_t spostamenti_ = 0;  // the handle's count of moves when it stood on posImg_
    int segmentiDi_ = -1;       // the handle intervalli_ was taken from
    std::vector<std::pair<int, int>> intervalli_;  // [from, to) of the key segments
    std::string pathArchivio_;
    std::string nomeDescrittore_;
    std::vector<KelComponent*> componenti_;
    // The buffer is the layout's new image and the names the layout's, as ImmagineNuova and the
    // laying out left them: every write of the buffer (a field, setBuffer, Clear, a read or a
    // move) and of the names drops it. Layout number `numeroLayout_` of `desc_`.
    bool intatto_ = false;
    int numeroLayout_ = -1;
};

// A descriptor set: one loaded descriptor, its archives opened on request and its layouts.
class Pds {
public:
    Pds();
    ~Pds();  // closes the set's handles
    Pds(const Pds&) = delete;
    Pds& operator=(const Pds&) = delete;

    // Where descriptor files are looked for, in order: this folder (empty: none), then
    // "<data root>/descrittori", then the descriptors shipped with the program. The first folder
    // that holds the file wins.
    static void ImpostaCartellaDescrittori(const std::filesystem::path& cartella);
    static std::filesystem::path CartellaDescrittori();
    // The descriptor a load of `nome` gives, shared (nullptr and the message when none does),
    // without a set of its own: within a scope of fixed descriptors straight from it.
    static std::shared_ptr<const Descrittore> Condiviso(std::string_view nome, std::string& errore);
    // A further folder, outside the data root, whose descriptor files a path may name: the
    // program's own read-only layout folders (the ISA library's "WSTU/<year>"). Folders are only
    // added, for the life of the process.
    static void AmmettiCartella(const std::filesystem::path& cartella);

    // Loads a descriptor by name ("RD4QUARU" -> rd4quaru.x, matched without regard to case; a
    // name ending in ".x" is taken as it is) or by a path inside the data root or a descriptor
    // folder. False on failure, with UltimoErrore() telling why; the set then has no layouts.
    bool Load(std::string_view nome);
    bool Caricato() const { return desc_ != nullptr; }
    const std::string& UltimoErrore() const { return errore_; }

    // A new record of layout n on every call, attached to the layout's archive when that
    // archive is open. An unknown layout gives an empty standalone record (UltimoErrore says).
    std::shared_ptr<::Record> Record(int n);
    // Record(n), laid out over `riuso` instead when that is a record of layout n of this set's
    // descriptor that no one else shares and Record::Rinnova takes: `riuso` is then given back
    // (left null). Otherwise `riuso` is left alone and a new record made.
    std::shared_ptr<::Record> Record(int n, std::shared_ptr<::Record>& riuso);
    // Opens archive n (update mode) and gives its handle; a second call gives the same handle.
    // An archive whose file is missing is created from the descriptor. Negative on failure.
    int ApriArchivio(int n);
    // The handle of archive n, opened on request as ApriArchivio does; Handle() is archive 0's.
    int Handle(int n);
    int Handle() { return Handle(0); }
    // A further handle of archive n for scans that must not move the records bound to
    // Handle(n); the same one on every call.
    int SecondoHandle(int n);
    // The help document of layout 0 (may be empty).
    std::string HelpFile() const;
    // The folder of the loaded descriptor file, with a trailing '/'; empty before a load.
    std::string BasePath() const;
    std::string Versione() const;
    // The descriptor's CONTEGGIO text ("" when it has none or before a load).
    std::string Conteggio() const;
    std::string Nome() const;
    std::filesystem::path File() const { return file_ ? *file_ : std::filesystem::path(); }

    // Makes this set the current one (bound controls and the engines look fields up in it).
    void Attiva();
    static Pds* Corrente();
    // Closes every handle of the set; the descriptor stays loaded.
    void Chiudi();

    int NumeroLayout() const;
    int NumeroArchivi() const;
    // The loaded descriptor (an empty one before a successful load).
    const Descrittore& Descrizione() const;
    // The same descriptor, to be shared by records made from it without a copy (null before a
    // successful load). It never changes: a later load puts another in its place.
    std::shared_ptr<const Descrittore> DescrizioneCondivisa() const { return desc_; }
    const LayoutDescrittore* Layout(int n) const;

    // The ISAM definition of archive n as the descriptor declares it.
    static DefinizioneArchivio DefinizioneDa(const Descrittore& d, int archivio);

private:
    int Apri(int n, bool secondo);
    std::shared_ptr<const Descrittore> desc_;
    // shared with the other sets loaded from the same file in a scope of fixed descriptors
    std::shared_ptr<const std::filesystem::path> file_;
    std::string errore_;
    std::vector<std::pair<int, int>> handle_;   // archive n -> handle
    std::vector<std::pair<int, int>> secondi_;  // archive n -> second handle
};
using PdsLoader = Pds;

// An ISAM file opened by path.
//
// Open modes: (a, b[, c]) with a == 3, or a with bit 2 set, opens for update; any other a opens
// read-only. b and c (the callers' sharing and table kinds: 1, 2, 0) are accepted and not used:
// every archive is shared. A lock taken through the file lasts until it is closed or dropped.
class FileIsam {
public:
    FileIsam() = default;
    ~FileIsam();
    FileIsam(const FileIsam&) = delete;
    FileIsam& operator=(const FileIsam&) = delete;

    bool Open(std::string_view percorso, int a, int b, int c = 0);
    int Handle() const { return handle_; }  // negative when not open
    // 0 when the last open succeeded, else its ISAM error number.
    int Errore() const { return errore_; }
    void Close();
    // Selects index n for reads on the file and for records attached to it afterwards.
    bool SetKey(int n);
    int Key() const { return indice_; }

    // Key definitions of the open file: per index, the parts' start, width and data type.
    const DefinizioneArchivio* Definizione() const;
    int LunghezzaRecord() const;
    int NumeroIndici() const;
    int NumeroSegmenti(int indice) const;
    // Part `parte` (from 0) of index `indice`; {-1, 0, -1} when there is no such part.
    SegmentoChiave Segmento(int indice, int parte) const;

private:
    int handle_ = -1;
    int errore_ = 0;
    int indice_ = 0;
    // Whether the table of selected indexes holds an entry for handle_: only a key other than the
    // first is put there, the first being what the table answers for a handle it does not hold.
    bool indiceTenuto_ = false;
};

namespace records {
// The index last selected on a handle through FileIsam::SetKey (0 when none).
int IndiceSelezionato(int handle);
// How many Save and Delete calls of this thread were refused because another handle or process
// held the record or the archive (ErrBloccato): a unit of work that compares it before and after
// knows whether a write of its own was left out.
long ScrittureBloccate();
}  // namespace records
