#pragma once
// The import benchmark's floor: the same records written straight on the sqlite3 C API, without
// the record and archive layers, into the same archive files (the same tables, indexes, record
// sizes, write-ahead log and synchronous setting), with the durability every declaration needs:
// each archive a declaration writes takes its records in one transaction of its own, committed
// when the declaration ends. Each record is laid in a buffer from the layout's empty image at the
// layout's offsets (texts, integers, amounts and dates in the archives' own encoding), its index
// keys built as the archives order them, and stored by one prepared statement that replaces the
// record of its primary key or adds it, as a save must. What the floor stores is checked against
// what the record layer stored for the same writes (Impronta): every byte of every record and key.
//
// Beside it, the syncs of the process: every fsync, fdatasync and msync(MS_SYNC) the process makes
// (SQLite's commits and checkpoints, the batch journal, the archive layer's own) is counted.
#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "isam/isam.h"
#include "records/records.h"

namespace banco_import::nudo {

// The syncs the process has made since it started (none while g_senzaSync is set).
uint64_t Sincronizzazioni();
// While set, fsync and fdatasync return at once: the records are written as always, only not
// waited for on the disk (the memory runs, which measure what the import holds).
extern std::atomic<bool> g_senzaSync;

// One archive file, opened on its own connection as the archive layer opens its own.
class Archivio {
public:
    Archivio() = default;
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;
    ~Archivio();
    // False with the reason in `perche` when the file cannot be opened or read.
    bool Apri(const std::string& db, std::string& perche);
    // The record (its archive's record length) replacing the one of its primary key, or added;
    // the first write of a declaration opens the archive's transaction. SQLite's result.
    int Salva(const char* rec);
    // Ends the declaration's transaction, when the archive has one: SQLite's result, or the first
    // failure of a write since the last commit.
    int Conferma();
    int LunghezzaRecord() const { return lunghezza_; }

private:
    struct Tratto {
        int inizio, lunghezza, tipo;
    };
    sqlite3* db_ = nullptr;
    sqlite3_stmt* salva_ = nullptr;
    sqlite3_stmt* inizio_ = nullptr;
    sqlite3_stmt* conferma_ = nullptr;
    int lunghezza_ = 0;
    std::vector<std::vector<Tratto>> indici_;
    std::vector<std::string> chiavi_;
    bool inTransazione_ = false;
    int fallita_ = SQLITE_OK;
};

class Record;

// A field of a plain record: the value laid in the record's buffer at the layout's offset.
class Campo {
public:
    Campo(std::string* buffer, const CampoDescrittore* d) : buffer_(buffer), d_(d) {}
    bool SetValue(std::string_view testo);
    bool SetValue(const char* testo) { return SetValue(std::string_view(testo)); }
    bool SetValue(const std::string& testo) { return SetValue(std::string_view(testo)); }
    bool SetValue(double numero);
    bool SetValue(int numero);

private:
    std::string* buffer_;
    const CampoDescrittore* d_;
};

// A record of one layout stored into one archive, called as the record layer's is.
class Record {
public:
    Record(const LayoutDescrittore& layout, Archivio& archivio);
    void Clear() { buffer_.assign(*vuota_); }
    // The record's bytes laid as `immagine` holds them, as Record::setBuffer lays them.
    void setBuffer(std::string_view immagine) { buffer_.assign(immagine); }
    Campo Field(std::string_view nome);
    int Save(int);

private:
    std::shared_ptr<const std::string> vuota_;
    std::unordered_map<std::string_view, const CampoDescrittore*> campi_;
    Archivio* archivio_;
    std::string buffer_;
};

// The archives of a floor's writing and their records: each record made from the record
// layer's of the same layout and archive (its layout and its handle's file, looked up here, before
// the writing is timed).
class Scrittura {
public:
    // A plain record over the layout and the archive of `r`; nullptr (and Errore()) when the
    // archive cannot be opened.
    std::shared_ptr<Record> Da(const ::Record& r);
    // Each declaration's transactions committed; false at the first that fails.
    bool Conferma();
    // The archives closed: before the bench empties them.
    void Chiudi() { archivi_.clear(); }
    const std::string& Errore() const { return errore_; }

private:
    std::map<std::string, std::unique_ptr<Archivio>> archivi_;
    std::string errore_;
};

// A print of the records of an archive file (every record's bytes and keys, in key order), to
// tell that two writings stored the same; 0 when the file cannot be read.
uint64_t Impronta(const std::string& db);

}  // namespace banco_import::nudo
