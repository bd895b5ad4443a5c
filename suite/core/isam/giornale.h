#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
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
// ("giornale-01", "giornale-02" ...); a journal that could not be read is kept aside in its folder
// "danneggiati", for inspection. A process takes the first file that no other process holds
// (an open-file-description lock on byte 0, held while the process lives) and reuses it for each of
// its batches: the file is rewritten only once the batches it holds are settled and synced in
// their archives. Byte 1 is locked while a batch of the file is being committed or settled, by
// whoever does it.
//
// Layout (integers little-endian):
//   0      header copy A (64 bytes)   the valid copy whose write count is higher holds
//   512    header copy B (64 bytes)   (a torn header write leaves the other one)
//   4096   body
// Header: "REDLOTTO", u32 version, u32 state, u64 generation (random, fixed when the file is
// made), u64 batch number, u64 body length, u64 body hash, u64 write count, u64 header hash.
// Body: the batches the file holds, oldest first; each: u64 batch number, u32 length, u64 hash of
// its bytes, then its bytes: u32 archives; for each: u8 root, u32 length + database path, u32
// records; for each record: u32 length + primary sort key, then the image before the batch and the
// image after it (u8 present, u32 length + bytes when present). The header names the last batch
// and the hash of its bytes. A file holds more than one batch while the archives that took the
// earlier ones have not yet synced them (conferma.cpp): a batch is added after them, and the body
// begins again once they are durable and the file's state says so. This is version 4, a batch's
// hash being ImprontaCorpo of its bytes; version 3 laid the same body with the header's own hash
// over them, and is still read. Version 2 held one batch, its body the bytes alone, and is still
// read. The database path is relative to a root, so that a
// data root copied or moved settles its own batches wherever it stands: root 0 is the journal's
// (the folder that holds ".lotti"), root 1 the previous year's root of that data root. Version 1
// (earlier releases) had no root byte and named each database by its absolute path: such a path
// is followed only where it lies inside the roots, never outside them.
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
    std::string db;  // the database file: its absolute path (the body holds it relative to its root)
    std::vector<Voce> voci;
};
struct Lotto {
    uint64_t generazione = 0;
    uint64_t numero = 0;
    StatoLotto stato = StatoLotto::Concluso;
    std::vector<Membro> membri;
};

// A batch as it is written (File::ScriviLotto): its records' keys and images where the caller
// keeps them, so that nothing of them is copied or moved before their bytes are laid. The
// members' records follow one another in `voci`, each member's ending at its `fine`.
struct VoceDaScrivere {
    std::string_view k0;
    const Immagine* prima = nullptr;
    const Immagine* dopo = nullptr;
};
struct LottoDaScrivere {
    uint64_t numero = 0;
    StatoLotto stato = StatoLotto::Concluso;
    std::vector<std::string_view> db;  // each member's database, by its absolute path
    std::vector<size_t> fine;
    std::vector<VoceDaScrivere> voci;
    // Emptied for the next batch, its room kept.
    void Svuota() {
        db.clear();
        fine.clear();
        voci.clear();
    }
    // The batch `l` as it stands (it must outlive this).
    void Da(const Lotto& l);
};

// The folder of the journals of a data root, and the one where journals that could not be read
// are kept.
std::filesystem::path Cartella(const std::filesystem::path& radice);
std::filesystem::path CartellaDanneggiati(const std::filesystem::path& radice);

// Whether the folder is no link that leads out of the root (a real folder, a missing one, or a
// link whose target lies inside the root).
bool CartellaDentro(const std::filesystem::path& cartella, const std::filesystem::path& radice);
// Whether the file, with every link on its way followed, lies inside the root.
bool DentroLaRadice(const std::filesystem::path& file, const std::filesystem::path& radice);

// The roots a body names its databases against: the journal's own (the folder holding ".lotti")
// and, beside it, the previous year's root of that data root ("" when it has none of its own).
struct Radici {
    std::string propria, precedente;
};

// What a body that is not whole (or names a database outside its roots) still tells: the
// databases it names as far as they can be read (their paths, or their text as it stands when it
// leads outside the roots), and whether that is every one of them.
struct Resti {
    std::vector<std::string> archivi;
    bool tutti = false;
    bool fuori = false;  // the body is whole, but names a database outside the roots
};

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
    // Opens a journal file without taking it, to settle its batch: for reading only where it cannot
    // be written (a read-only root). nullptr when it cannot be opened or holds no valid header.
    static std::unique_ptr<File> Apri(const std::filesystem::path& file);
    // The journal files of a folder.
    static std::vector<std::filesystem::path> Elenco(const std::filesystem::path& cartella);
    // For a journal whose header cannot be read: whether the file holds anything past its header
    // copies (a body that may be a batch's), and what its body region still tells.
    static bool HaCorpo(const std::filesystem::path& file);
    static Resti RestiDi(const std::filesystem::path& file, const std::filesystem::path& precedente);
    // Moves a journal that could not be read into CartellaDanneggiati of its root, under its name
    // and the moment ("giornale-01-20240131-174502"); the new path, or "" when it cannot be moved
    // (a read-only root, a journal gone meanwhile).
    static std::string MettiDaParte(const std::filesystem::path& file);

    const std::string& Percorso() const { return percorso_; }
    // Its name under its root, as a mark names it: ".lotti/giornale-01".
    const std::string& NomeNellaRadice() const { return nome_; }
    // The root whose journal it is: the folder that holds its ".lotti".
    std::filesystem::path Radice() const { return radice_; }
    bool SolaLettura() const { return solaLettura_; }
    uint64_t Generazione() const { return generazione_; }
    // The number of the batch the header names (0 for a file that never held one).
    uint64_t Numero() const { return numero_; }
    StatoLotto Stato() const { return stato_; }
    // Whether another process holds the file (a live process that may still settle it itself).
    bool TenutoDaAltri() const;
    static bool Tenuto(const std::filesystem::path& file);
    // Whether the path still names the file open here (it was not moved aside or replaced).
    bool AlSuoPosto() const;

    // Byte 1: true when taken; `attesaMs` > 0 waits that long for it (isam::Attesa). A file open
    // for reading only takes it shared: no one writes on such a root.
    bool BloccaLotto(int attesaMs);
    void SbloccaLotto();

    // Rereads the header; false when no valid copy is there.
    bool LeggiIntestazione();
    // Reads the last batch of the body the header names, its databases resolved against the
    // file's root and `precedente` (Radici); false when the body is not whole or names a database
    // outside them, with what it still tells in `resti` when given.
    bool LeggiLotto(Lotto& l, const std::filesystem::path& precedente = {}, Resti* resti = nullptr);
    // Every batch of the body, oldest first (the last with the header's state, the others
    // InCorso). False when the body is not whole: `lotti` then holds the batches before the first
    // that is not, `resti` what that one still tells, and `ultimoGuasto` whether it is the last.
    bool LeggiLotti(std::vector<Lotto>& lotti, const std::filesystem::path& precedente, Resti* resti,
                    bool* ultimoGuasto = nullptr);
    // Writes the batch, then the header (state and number of `l`), then syncs: as the body's only
    // batch, or (`accoda`, while the file holds batches of this object's own that are not yet
    // settled: Accodati) after them. Every database must lie under the file's root or `precedente`
    // (isam::ArgomentoErrato otherwise). The batch's bytes are the same from either form.
    int ScriviLotto(const Lotto& l, const std::filesystem::path& precedente = {}, bool accoda = false);
    int ScriviLotto(const LottoDaScrivere& l, const std::filesystem::path& precedente = {}, bool accoda = false);
    // Writes the header with a new state for the same batch; synced when `sincrono`. Concluso
    // ends the run of batches: the next one begins the body again.
    int ScriviStato(StatoLotto stato, bool sincrono);
    // The batches this object wrote into the body since it last began again (0 once the file is
    // settled, here or by another process), and the body's length.
    uint32_t Accodati() const { return accodati_; }
    uint64_t Lunghezza() const { return lunghezza_; }
    // The archives that took batches of the body without syncing their commits (conferma.cpp).
    std::set<std::string>& NonDurevoli() { return nonDurevoli_; }
    const std::set<std::string>& NonDurevoli() const { return nonDurevoli_; }
    // Ends this object's run of batches without settling them (a batch of it left in doubt).
    void Interrompi() {
        accodati_ = 0;
        nonDurevoli_.clear();
    }

private:
    File() = default;
    bool ApriVfs();
    int ScriviIntestazione(uint64_t lunghezza, uint64_t impronta, bool sincrono);

    // The path, and with it the root (Radice) and the name under it, named once.
    void Posa(std::string percorso);

    std::string percorso_;
    std::string radice_;
    std::string nome_;
    int fd_ = -1;          // for the locks
    bool solaLettura_ = false;
    uint32_t versione_ = 0;  // of the header read
    void* vfs_ = nullptr;  // sqlite3_file of the I/O
    bool bloccato_ = false;
    uint64_t generazione_ = 0, numero_ = 0, scritture_ = 0;
    uint64_t lunghezza_ = 0, impronta_ = 0;
    StatoLotto stato_ = StatoLotto::Concluso;
    uint32_t accodati_ = 0;
    uint64_t scrittureNostre_ = 0;  // the write count of this object's last header
    std::set<std::string> nonDurevoli_;
    // The room a batch's head and bytes are laid in, kept for the next batch (up to kPezzoTenuto),
    // and each member's root and name under it.
    std::string pezzo_;
    std::vector<std::pair<uint8_t, std::string>> nomi_;

    friend void Abbandona(File& f);
};

// In the child of a fork: the file's descriptors are the parent's (its locks with them); they are
// closed and the file is left without further I/O, for the object to be dropped.
void Abbandona(File& f);

// The body, and back; false when a database lies under neither root, when the bytes are not a
// whole body, or when it names a database outside the roots (then `resti`, when given, says what
// the body still tells). `versione` is the header's.
bool Codifica(const Lotto& l, const Radici& r, std::string& corpo);
bool Decodifica(std::string_view corpo, uint32_t versione, const Radici& r, Lotto& l, Resti* resti = nullptr);
// The hash of a batch's bytes as a body of `versione` holds it (from 4 one that is not a single
// chain over the bytes; the header's own hash is the earlier one at every version).
uint64_t ImprontaCorpo(std::string_view corpo, uint32_t versione);

}  // namespace isam::giornale
