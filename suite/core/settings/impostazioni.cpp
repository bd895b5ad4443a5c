/*
 * Keeps per-user application settings as section, key and value rows in one SQLite file per
 * application. Each public call turns the application name into a file path, opens a connection of
 * its own, does its work and closes it. The work runs inside ConAttesa, which repeats it from the
 * start when another process holds the store. Reads and deletions treat a missing file or table as
 * an empty store; saving creates the folder, the file and the table. Section names are normalised
 * before use, and sections and keys are compared without regard to ASCII case.
 */
#include "settings/impostazioni.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <memory>
#include <mutex>
#include <system_error>

#include "base/errore.h"

namespace fs = std::filesystem;

namespace suite {
namespace {

constexpr int kErroreArgomento = 5;   // "Chiamata di routine o argomento non validi"
constexpr int kErroreAccesso = 75;    // "Errore di accesso al percorso/file"
// Used twice: as SQLite's own wait within one attempt, and as the limit after which ConAttesa
// starts no new attempt. An attempt begun just before that limit can still use its own wait.
constexpr int kAttesaBloccoMs = 5000; // another process writing the same store

// Guards the two settings below, g_cartella and g_radice. Access to the store does not take it;
// SQLite's file locks order that.
std::mutex g_mutex;
// Set by a failure that another process's hold on the store caused (SQLITE_BUSY or LOCKED).
thread_local bool t_occupato = false;
fs::path g_cartella;  // empty: $XDG_CONFIG_HOME or ~/.config
std::string g_radice = RadiceRegistroPredefinita;

// The name becomes a single folder level under the settings folder, so separators, the two dot
// names and an embedded zero byte are refused.
bool NomeApplicazioneValido(std::string_view nome) {
    if (nome.empty() || nome == "." || nome == "..") return false;
    for (char c : nome)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// Changes A to Z and leaves other bytes alone, including those of accented UTF-8 letters. SQLite's
// NOCASE folds the same range, so names compare alike here and in the queries.
std::string Minuscolo(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Tries the XDG variable, then HOME, then the user's entry in the password database. An empty
// variable counts as unset.
fs::path CartellaUtente() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        fs::path p(xdg);
        // A relative value is invalid by the XDG rules and is ignored.
        if (p.is_absolute()) return p;
    }
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config";
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return fs::path(pw->pw_dir) / ".config";
    throw Errore(kErroreAccesso,
                 "Errore di accesso al percorso/file: impossibile determinare la cartella delle "
                 "impostazioni dell'utente.");
}

void ControllaApplicazione(std::string_view applicazione) {
    if (!NomeApplicazioneValido(applicazione))
        throw Errore(kErroreArgomento, "Chiamata di routine o argomento non validi: il nome \"" +
                                           std::string(applicazione) +
                                           "\" non può indicare un'applicazione delle impostazioni.");
}

// One connection for one call: each call reads its sources again, and a test that moves the
// config folder never meets a connection to the old one.
class Connessione {
public:
    Connessione(const fs::path& file, bool crea) : file_(file.string()) {
        // Without the create flag a missing file is an error, so reads and deletions never leave
        // an empty store behind.
        int flag = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (crea ? SQLITE_OPEN_CREATE : 0);
        try {
            if (sqlite3_open_v2(file.c_str(), &db_, flag, nullptr) != SQLITE_OK) Fallisci("apertura");
            sqlite3_busy_timeout(db_, kAttesaBloccoMs);
            Esegui("PRAGMA synchronous=FULL");
        } catch (...) {
            // A failed constructor runs no destructor: the handle is closed here.
            sqlite3_close_v2(db_);
            throw;
        }
    }
    ~Connessione() { sqlite3_close_v2(db_); }
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;

    // Run before each save, so a new file gets its table. The primary key ignores case: Base and
    // BASE with the same key are one row.
    void PreparaScrittura() {
        Esegui("PRAGMA journal_mode=WAL");
        Esegui("CREATE TABLE IF NOT EXISTS impostazioni ("
               " sezione TEXT NOT NULL COLLATE NOCASE,"
               " chiave TEXT NOT NULL COLLATE NOCASE,"
               " valore TEXT NOT NULL,"
               " PRIMARY KEY (sezione, chiave)) WITHOUT ROWID");
    }

    // A file can exist before its table does, for instance while another process is between
    // creating the file and creating the table. Callers take that as no settings.
    bool HaTabella() {
        Istruzione q(*this, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='impostazioni'");
        return q.Passo();
    }

    void Esegui(const char* sql) {
        char* msg = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
            // The message is copied before it is freed, because Fallisci throws and nothing after
            // it would run.
            std::string m = msg ? msg : "";
            sqlite3_free(msg);
            Fallisci(m.c_str());
        }
    }

    [[noreturn]] void Fallisci(const char* dove) const {
        // The low byte turns an extended code into its primary one: SQLITE_BUSY_SNAPSHOT, 517,
        // becomes 5, SQLITE_BUSY. Comparing the extended code directly would miss it.
        const int codice = db_ ? (sqlite3_extended_errcode(db_) & 0xff) : SQLITE_NOMEM;
        // Written before the throw, because ConAttesa reads it in its handler, on the same thread,
        // to choose between trying again and giving up.
        t_occupato = codice == SQLITE_BUSY || codice == SQLITE_LOCKED;
        std::string dettaglio = db_ ? sqlite3_errmsg(db_) : "memoria esaurita";
        throw Errore(kErroreAccesso, "Errore di accesso al percorso/file: impostazioni \"" +
                                         file_ + "\" non accessibili (" + dove + ": " + dettaglio +
                                         ").");
    }

    // A prepared statement tied to its connection. The callers declare it after the connection, so
    // it is finalised before the connection is closed.
    class Istruzione {
    public:
        Istruzione(Connessione& c, const char* sql) : c_(c) {
            // If preparing fails the destructor does not run, but SQLite has then left the
            // statement null and there is nothing to finalise.
            if (sqlite3_prepare_v2(c.db_, sql, -1, &st_, nullptr) != SQLITE_OK) c.Fallisci("lettura");
        }
        ~Istruzione() { sqlite3_finalize(st_); }
        Istruzione(const Istruzione&) = delete;
        Istruzione& operator=(const Istruzione&) = delete;
        // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, which is needed
        // because NormalizzaSezione returns a temporary that is gone before the statement runs.
        void Lega(int i, std::string_view testo) {
            if (sqlite3_bind_text(st_, i, testo.data(), static_cast<int>(testo.size()),
                                  SQLITE_TRANSIENT) != SQLITE_OK)
                c_.Fallisci("parametri");
        }
        // True while a row is available.
        bool Passo() {
            int rc = sqlite3_step(st_);
            if (rc == SQLITE_ROW) return true;
            if (rc == SQLITE_DONE) return false;
            c_.Fallisci("esecuzione");
        }
        std::string Testo(int col) {
            auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
            // The length comes from SQLite, so a value with a zero byte inside is returned whole.
            // A null pointer becomes an empty string.
            return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st_, col))) : "";
        }
        // Counts the rows of the last completed change on the connection, so it is read after
        // Passo.
        int Modificate() const { return sqlite3_changes(c_.db_); }

    private:
        Connessione& c_;
        sqlite3_stmt* st_ = nullptr;
    };

private:
    friend class Istruzione;
    std::string file_;
    sqlite3* db_ = nullptr;
};

std::unique_ptr<Connessione> Apri(const fs::path& file, bool crea) {
    return std::make_unique<Connessione>(file, crea);
}

// Runs one whole operation on the store again while another process holds it. SQLite's own wait
// does not cover every case: two processes that create the store at once, or a read that must
// turn into a write on a snapshot another writer has just made old, fail at once with BUSY.
template <typename F>
auto ConAttesa(F&& operazione) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAttesaBloccoMs);
    for (;;) {
        // Cleared for each attempt: a flag left from an earlier failure would make an unrelated
        // error look like a busy store.
        t_occupato = false;
        try {
            return operazione();
        } catch (const Errore&) {
            // An error that no lock caused goes straight to the caller, as does a busy store once
            // the time is up.
            if (!t_occupato || std::chrono::steady_clock::now() >= limite) throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void CreaCartella(const fs::path& cartella) {
    std::error_code ec;
    // An existing folder is not an error here. The check that follows also catches a path that
    // exists but is not a folder.
    fs::create_directories(cartella, ec);
    if (ec || !fs::is_directory(cartella))
        throw Errore(kErroreAccesso, "Errore di accesso al percorso/file: impossibile creare la "
                                     "cartella delle impostazioni \"" +
                                         cartella.string() + "\".");
    // Per-user settings: not for other users' eyes.
    ::chmod(cartella.c_str(), S_IRWXU);
}

}  // namespace

// An empty path goes back to the user's default folder.
void ImpostaCartellaImpostazioni(const fs::path& cartella) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_cartella = cartella;
}

fs::path CartellaImpostazioni() {
    {
        // The lock is held for the copy alone; the environment and the password database are
        // consulted after it is released.
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_cartella.empty()) return g_cartella;
    }
    return CartellaUtente();
}

fs::path FileImpostazioni(std::string_view applicazione) {
    // Checked before the path is built. A valid name is lowered, so Redditi and REDDITI share the
    // file redditi/registry.db.
    ControllaApplicazione(applicazione);
    return CartellaImpostazioni() / Minuscolo(applicazione) / "registry.db";
}

bool ImpostaRadiceRegistro(std::string_view radice) {
    // The root follows the same rule as application names; a refused one leaves the current root
    // unchanged.
    if (!NomeApplicazioneValido(radice)) return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_radice = std::string(radice);
    return true;
}

std::string RadiceRegistro() {
    // The copy is made under the lock, so a change on another thread cannot alter it midway.
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_radice;
}

// Gives one spelling to each section: /Base//Finestra/ becomes Base\Finestra. A name made of
// separators alone becomes empty.
std::string NormalizzaSezione(std::string_view sezione) {
    std::string out;
    for (char c : sezione) {
        if (c == '/') c = '\\';
        // Drops a separator at the start or right after another one; the loop below removes the
        // one that may remain at the end.
        if (c == '\\' && (out.empty() || out.back() == '\\')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == '\\') out.pop_back();
    return out;
}

std::string LeggiImpostazione(std::string_view applicazione, std::string_view sezione,
                              std::string_view chiave, std::string_view predefinito) {
    fs::path file = FileImpostazioni(applicazione);
    std::error_code ec;
    // Without a file the default is returned and nothing is created on disk.
    if (!fs::exists(file, ec)) return std::string(predefinito);
    return ConAttesa([&] {
        auto c = Apri(file, false);
        if (!c->HaTabella()) return std::string(predefinito);
        Connessione::Istruzione q(*c, "SELECT valore FROM impostazioni WHERE sezione = ?1 AND chiave = ?2");
        q.Lega(1, NormalizzaSezione(sezione));
        q.Lega(2, chiave);
        if (q.Passo()) return q.Testo(0);
        return std::string(predefinito);
    });
}

void SalvaImpostazione(std::string_view applicazione, std::string_view sezione,
                       std::string_view chiave, std::string_view valore) {
    fs::path file = FileImpostazioni(applicazione);
    // SQLite creates the file but not its folder, so the folder must come first.
    CreaCartella(file.parent_path());
    ConAttesa([&] {
        auto c = Apri(file, true);
        c->PreparaScrittura();
        // On a conflict only the value changes: saving under BASE what was first saved under Base
        // keeps the first spelling of section and key.
        Connessione::Istruzione q(*c,
                                  "INSERT INTO impostazioni (sezione, chiave, valore) VALUES (?1, ?2, ?3) "
                                  "ON CONFLICT (sezione, chiave) DO UPDATE SET valore = excluded.valore");
        q.Lega(1, NormalizzaSezione(sezione));
        q.Lega(2, chiave);
        q.Lega(3, valore);
        q.Passo();
    });
}

bool CancellaImpostazione(std::string_view applicazione, std::string_view sezione,
                          std::string_view chiave) {
    fs::path file = FileImpostazioni(applicazione);
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    return ConAttesa([&] {
        auto c = Apri(file, false);
        if (!c->HaTabella()) return false;
        Connessione::Istruzione q(*c, "DELETE FROM impostazioni WHERE sezione = ?1 AND chiave = ?2");
        q.Lega(1, NormalizzaSezione(sezione));
        q.Lega(2, chiave);
        q.Passo();
        // False when no row matched, as for a missing file or table.
        return q.Modificate() > 0;
    });
}

int CancellaSezione(std::string_view applicazione, std::string_view sezione) {
    const std::string base = NormalizzaSezione(sezione);
    // An empty name deletes nothing. It returns before the application name is checked, so an
    // invalid one does not throw in this case.
    if (base.empty()) return 0;
    fs::path file = FileImpostazioni(applicazione);
    std::error_code ec;
    if (!fs::exists(file, ec)) return 0;
    return ConAttesa([&] {
        auto c = Apri(file, false);
        if (!c->HaTabella()) return 0;
        // The section itself, and every section whose path begins with it and a separator.
        Connessione::Istruzione q(*c,
                                  "DELETE FROM impostazioni WHERE sezione = ?1 "
                                  "OR substr(sezione, 1, length(?1) + 1) = ?1 || '\\' COLLATE NOCASE");
        q.Lega(1, base);
        q.Passo();
        return static_cast<int>(q.Modificate());
    });
}

std::vector<std::string> ElencaSottosezioni(std::string_view applicazione, std::string_view sezione) {
    fs::path file = FileImpostazioni(applicazione);
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    const std::string base = NormalizzaSezione(sezione);
    return ConAttesa([&] {
        std::vector<std::string> nomi;
        auto c = Apri(file, false);
        if (!c->HaTabella()) return nomi;
        // Sections at any depth are read, since a child may have rows only in sections below it.
        Connessione::Istruzione q(*c, "SELECT DISTINCT sezione FROM impostazioni ORDER BY sezione COLLATE NOCASE");
        while (q.Passo()) {
            const std::string s = q.Testo(0);
            // Below the base: the base, a separator, then the child's name up to the next one.
            if (!base.empty() && (s.size() <= base.size() + 1 || s[base.size()] != '\\' ||
                                  Minuscolo(s.substr(0, base.size())) != Minuscolo(base)))
                continue;
            const std::string resto = base.empty() ? s : s.substr(base.size() + 1);
            // With base Base, the section Base\Finestra\Posizione leaves Finestra\Posizione and
            // gives Finestra. Without a further separator the whole rest is the name.
            const std::string nome = resto.substr(0, resto.find('\\'));
            if (nome.empty()) continue;
            bool presente = false;
            // Two sections such as Base\A\X and Base\A\Y give the same child A, which DISTINCT on
            // full paths does not merge. The first spelling met is the one returned.
            for (const auto& n : nomi) presente = presente || Minuscolo(n) == Minuscolo(nome);
            if (!presente) nomi.push_back(nome);
        }
        return nomi;
    });
}

}  // namespace suite
