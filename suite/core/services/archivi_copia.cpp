#include "services/archivi_copia.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/resolver.h"
#include "isam/isam.h"
#include "isam/lotto.h"

namespace fs = std::filesystem;

namespace {

// ---- names ---------------------------------------------------------------------------------------

std::string Pulito(const char* nome) {
    std::string s = nome ? nome : "";
    std::replace(s.begin(), s.end(), '\\', '/');
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

bool IniziaCon(const std::string& s, const std::string& pre) {
    return !pre.empty() && s.size() > pre.size() && s.compare(0, pre.size(), pre) == 0 && s[pre.size()] == '/';
}

// A file or folder of the data root: a path under the root keeps its letter case; a logical
// name ("/usr/...") is folded as the archive names are; anything else is relative to the root.
std::optional<fs::path> RisolviFile(const std::string& nome) {
    if (nome.empty()) return std::nullopt;
    if (IniziaCon(nome, suite::RadiceDati().string())) return suite::RisolviPercorso(nome);
    if (nome.front() == '/') return suite::RisolviArchivio(nome, suite::ModoNome::Semplice);
    return suite::RisolviPercorso(nome);
}

// The name without the extension that the system's archive files had.
std::string SenzaEstensioneArchivio(const std::string& nome) {
    auto punto = nome.find_last_of('.');
    auto barra = nome.find_last_of('/');
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return nome;
    std::string e = nome.substr(punto);
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e == ".dat" || e == ".idx" || e == ".db" ? nome.substr(0, punto) : nome;
}

std::string NomeFinale(const std::string& nome) {
    auto barra = nome.find_last_of('/');
    return barra == std::string::npos ? nome : nome.substr(barra + 1);
}

// The database file and the definition of an existing archive, through the ISAM layer.
struct Archivio {
    std::string db;
    DefinizioneArchivio def;
};
std::optional<Archivio> ArchivioEsistente(const std::string& nome) {
    int h = isamoo(nome.c_str(), "r", "m");
    if (h < 0) return std::nullopt;
    Archivio a{isam::Percorso(h), *isam::Definizione(h)};
    isamcl(h);
    return a;
}

// ---- the one place where an archive's content is about to be replaced ---------------------------

// Called right before an archive's database is overwritten, with its path. The ISAM layer keeps
// idle connections in its pool whose definition describes the old content: they let go of the
// file here, so that the next open reads the new one. (The copy writes through SQLite itself,
// which keeps the connections still in use consistent.)
void PrimaDiSostituire(const fs::path& database) { isam::RilasciaFile(database); }

// ---- copies ----------------------------------------------------------------------------------

// The source's snapshot into the destination database, in one backup step.
bool Backup(const std::string& da, const std::string& a) {
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    bool ok = sqlite3_open_v2(da.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
              sqlite3_open_v2(a.c_str(), &dst, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_busy_timeout(src, 5000);
        sqlite3_busy_timeout(dst, 5000);
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        ok = b != nullptr;
        if (b) {
            int rc = SQLITE_OK;
            // A busy database (another process writing it) is waited for, a little at a time.
            for (int tentativo = 0; tentativo < 200; ++tentativo) {
                rc = sqlite3_backup_step(b, -1);
                if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            }
            ok = sqlite3_backup_finish(b) == SQLITE_OK && rc == SQLITE_DONE;
        }
    }
    sqlite3_close(src);
    sqlite3_close(dst);
    return ok;
}

int CopiaArchivio(const Archivio& sorgente, const std::string& destinazione) {
    auto base = suite::RisolviArchivio(destinazione, suite::ModoNome::Semplice);
    if (!base) return copia::NomeNonValido;
    std::optional<Archivio> d = ArchivioEsistente(destinazione);
    bool nuovo = false;
    if (!d) {
        if (get_iserrno() != isam::ArchivioMancante || isam::Crea(*base, sorgente.def) != 0) return copia::Fallita;
        nuovo = true;
        d = ArchivioEsistente(destinazione);
        if (!d) return copia::Fallita;
    }
    std::error_code ec;
    if (fs::equivalent(sorgente.db, d->db, ec)) return 0;
    PrimaDiSostituire(d->db);
    if (!Backup(sorgente.db, d->db)) {
        if (nuovo) {
            isam::RilasciaFile(d->db);
            fs::remove(d->db, ec);
        }
        return copia::Fallita;
    }
    return 0;
}

int CopiaFile(const fs::path& da, const fs::path& a) {
    std::error_code ec;
    if (!fs::is_regular_file(da, ec)) return copia::SorgenteMancante;
    if (fs::exists(a, ec) && fs::equivalent(da, a, ec)) return 0;
    fs::create_directories(a.parent_path(), ec);
    const fs::path tmp = a.string() + ".copia." + std::to_string(getpid());
    {
        std::ifstream in(da, std::ios::binary);
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        // Streaming an empty file inserts nothing, which the stream reports as a failure.
        if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
        out.flush();
        if (!in || !out) {
            out.close();
            fs::remove(tmp, ec);
            return copia::Fallita;
        }
    }
    fs::rename(tmp, a, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return copia::Fallita;
    }
    return 0;
}

int Copia(const std::string& sorgente, const std::string& destinazione) {
    if (sorgente.empty() || destinazione.empty()) return copia::NomeNonValido;
    const std::string s = SenzaEstensioneArchivio(sorgente);
    if (auto a = ArchivioEsistente(s)) return CopiaArchivio(*a, SenzaEstensioneArchivio(destinazione));
    auto da = RisolviFile(sorgente);
    auto a = RisolviFile(destinazione);
    if (!da || !a) return copia::NomeNonValido;
    return CopiaFile(*da, *a);
}

}  // namespace

int MCopy(const char* file, const char* cartella) {
    const std::string f = Pulito(file);
    auto c = RisolviFile(Pulito(cartella));
    if (f.empty() || !c) return copia::NomeNonValido;
    std::error_code ec;
    fs::create_directories(*c, ec);
    return Copia(f, c->string() + "/" + NomeFinale(f));
}

int MCopy2(const char* sorgente, const char* destinazione) { return Copia(Pulito(sorgente), Pulito(destinazione)); }

int _MCCopy(const char* sorgente, const char* destinazione) { return Copia(Pulito(sorgente), Pulito(destinazione)); }

namespace kel32 {

int KelCheck(const char* archivio, const char*, int, int, int, int, int) {
    const std::string nome = SenzaEstensioneArchivio(Pulito(archivio));
    if (nome.empty()) return -1;
    int h = isamoo(nome.c_str(), "u", "m");
    if (h < 0) return -1;
    const std::string db = isam::Percorso(h);
    const int lunghezza = isam::LunghezzaRecord(h);

    // 1. the database must be sound; its own indexes are then rebuilt
    bool sano = false;
    sqlite3* c = nullptr;
    if (sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(c, 5000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(c, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            sano = t && std::string(reinterpret_cast<const char*>(t)) == "ok";
        }
        sqlite3_finalize(st);
        if (sano) sano = sqlite3_exec(c, "REINDEX", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(c);

    // 2. every record written again, so that the sort keys follow the records
    std::vector<std::string> record;
    if (sano && isamkey(h, 0) == 0) {
        std::string r(static_cast<size_t>(lunghezza), ' ');
        for (int rc = isamrf(h, r.data(), 0); rc == 0; rc = isamrn(h, r.data(), 0)) record.push_back(r);
        sano = get_iserrno() == isam::FineArchivio;
    }
    if (sano && !record.empty()) {
        isam::Lotto lotto(h);
        sano = lotto.Aperto();
        for (const auto& r : record)
            if (sano && isamrw(h, r.data()) != 0) sano = false;
        sano = lotto.Concludi(sano);
    }
    isamcl(h);
    return sano ? 0 : -1;
}

}  // namespace kel32
