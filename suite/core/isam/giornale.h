#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The journal of the common batches that write more than one archive (isam.h, InizioLottoComune).
// SQLite commits each archive's database on its own; so before the first of them is committed, the
// batch's records as they stood before it and as it leaves them are written into a journal file and
// synced, and whoever finds the batch half committed (its process ended, its disk filled) completes
// or undoes it from there. The protocol is in isam.cpp; this is the file.
//
// The journals of a data root live in its folder ".lotti", one file per committing process
// ("giornale-01", "giornale-02" ...). A process takes the first file that no other process holds
// (an open-file-description lock on byte 0, held while the process lives) and reuses it for each of
// its batches: the file is rewritten only once its last batch is settled. Byte 1 is locked while a
// batch of the file is being committed or settled, by whoever does it.
//
// Layout (integers little-endian):
//   0      header copy A (64 bytes)   the valid copy whose write count is higher holds
//   512    header copy B (64 bytes)   (a torn header write leaves the other one)
//   4096   body
// Header: "REDLOTTO", u32 version, u32 state, u64 generation (random, fixed when the file is
// made), u64 batch number, u64 body length, u64 body hash, u64 write count, u64 header hash.
// Body: u32 archives; for each: u32 length + database path, u32 records; for each record: u32
// length + primary sort key, then the image before the batch and the image after it (u8 present,
// u32 length + bytes when present).
//
// File I/O goes through SQLite's default file-system layer, as the archives' own does, so that
// both meet the same disk (and a test that makes that layer fail, makes both fail).
namespace isam::giornale {

enum class StatoLotto : uint32_t {
    Concluso = 0,   // nothing to do: the batch is settled (or the file holds none yet)
    InCorso = 1,    // being committed; when its process is gone, it is completed
    Annullato = 2,  // its commit failed: what of it was committed is undone
};

struct Immagine {
    bool presente = false;
    std::string dati;
};
struct Voce {
    std::string k0;
    Immagine prima, dopo;
};
struct Membro {
    std::string db;  // the database file
    std::vector<Voce> voci;
};
struct Lotto {
    uint64_t generazione = 0;
    uint64_t numero = 0;
    StatoLotto stato = StatoLotto::Concluso;
    std::vector<Membro> membri;
};

// The folder of the journals of a data root.
std::filesystem::path Cartella(const std::filesystem::path& radice);

// One journal file, opened for its I/O and for its locks. Methods answer 0 or an isam error code
// (isam::DiscoPieno when the disk is full, isam::ErroreIO otherwise).
class File {
public:
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Takes the first file of `cartella` that no process holds (made, with the folder, when every
    // one is held), and holds it until closed. nullptr with the error code in `errore`.
    static std::unique_ptr<File> Prendi(const std::filesystem::path& cartella, int& errore);
    // Opens a journal file without taking it, to settle its batch; nullptr when it cannot be.
    static std::unique_ptr<File> Apri(const std::filesystem::path& file);
    // The journal files of a folder.
    static std::vector<std::filesystem::path> Elenco(const std::filesystem::path& cartella);

    const std::string& Percorso() const { return percorso_; }
    uint64_t Generazione() const { return generazione_; }
    // The number of the batch the header names (0 for a file that never held one).
    uint64_t Numero() const { return numero_; }
    StatoLotto Stato() const { return stato_; }
    // Whether another process holds the file (a live process that may still settle it itself).
    bool TenutoDaAltri() const;

    // Byte 1: true when taken; `attesaMs` > 0 waits that long for it.
    bool BloccaLotto(int attesaMs);
    void SbloccaLotto();

    // Rereads the header; false when no valid copy is there.
    bool LeggiIntestazione();
    // Reads the body the header names; false when it is not whole.
    bool LeggiLotto(Lotto& l);
    // Writes the body, then the header (state and number of `l`), then syncs.
    int ScriviLotto(const Lotto& l);
    // Writes the header with a new state for the same batch; synced when `sincrono`.
    int ScriviStato(StatoLotto stato, bool sincrono);

private:
    File() = default;
    bool ApriVfs();
    int ScriviIntestazione(uint64_t lunghezza, uint64_t impronta, bool sincrono);

    std::string percorso_;
    int fd_ = -1;          // for the locks
    void* vfs_ = nullptr;  // sqlite3_file of the I/O
    bool bloccato_ = false;
    uint64_t generazione_ = 0, numero_ = 0, scritture_ = 0;
    uint64_t lunghezza_ = 0, impronta_ = 0;
    StatoLotto stato_ = StatoLotto::Concluso;

    friend void Abbandona(File& f);
};

// In the child of a fork: the file's descriptors are the parent's (its locks with them); they are
// closed and the file is left without further I/O, for the object to be dropped.
void Abbandona(File& f);

// The body, and back; false when the bytes are not a whole body.
std::string Codifica(const Lotto& l);
bool Decodifica(std::string_view corpo, Lotto& l);

}  // namespace isam::giornale
