#include "import/rapporto.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <set>
#include <unordered_map>

#include "base/cp1252.h"
#include "import/errori.h"

namespace importazione {

namespace {

// The further text of an error report as a line keeps it: a record of 1900 characters ("Riga: ")
// would fill the report, its first characters (type, tax code, module) name it.
constexpr size_t kMassimoNota = 80;

bool Controllo(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The text with its control characters written as \xNN (ASCII, in any encoding of the text).
std::string SenzaControlli(std::string_view testo) {
    std::string t;
    for (unsigned char c : testo) {
        if (Controllo(c)) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", c);
            t += esc;
        } else {
            t += static_cast<char>(c);
        }
    }
    return t;
}

// The value as the report shows it: UTF-8, control characters as \xNN.
std::string Leggibile(std::string_view valore) { return suite::Cp1252ToUtf8(SenzaControlli(valore)); }

bool Utf8Valido(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (n == 0 || i + static_cast<size_t>(n) > s.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return false;
        i += static_cast<size_t>(n);
    }
    return true;
}

const char* TestoEsito(EsitoDichiarazione e) {
    switch (e) {
        case EsitoDichiarazione::Importata: return "importata";
        case EsitoDichiarazione::NonImportata: return "non importata";
        case EsitoDichiarazione::Interrotta: return "non importata (elaborazione interrotta)";
        case EsitoDichiarazione::Ripetuta: return "non importata (già letta in questa importazione)";
    }
    return "";
}

// The parts that name what was refused, without the reason.
std::string Dove(const RigaRapporto& r) {
    std::string t;
    auto parte = [&](const char* nome, const std::string& v) {
        if (v.empty()) return;
        if (!t.empty()) t += "; ";
        t += nome;
        t += v;
    };
    parte("File: ", NomeFileLeggibile(r.file));
    parte("Dichiarazione: ", suite::Cp1252ToUtf8(r.dichiarazione));
    parte("Campo: ", suite::Cp1252ToUtf8(r.campo));
    if (!r.campo.empty() || !r.valore.empty() || !r.valoreUtf8.empty()) {
        if (!t.empty()) t += "; ";
        t += "Valore: \"" + (r.valoreUtf8.empty() ? Leggibile(r.valore) : r.valoreUtf8) + "\"";
    }
    parte("", SenzaControlli(r.nota));
    return t;
}

// ---- the store of the declarations -----------------------------------------------------------------

// The declarants met and the declarations' outcomes of a run: in memory up to kInMemoria of each,
// then moved into a private temporary database (SQLite's "" file, removed when it is closed) with
// a small page cache, whose rows go to its file, not to memory, past the cache. A run of a few
// declarations never makes the database; one of any size holds kInMemoria of each at most. What
// the database cannot take (a full disk) stays in memory.
class Registro {
public:
    // No room laid out ahead: a run is often one declaration (the 730 runs once per quadro), and a
    // table of kInMemoria buckets, cleared on every new run, would cost more than the growth.
    Registro() = default;
    ~Registro() { Chiudi(); }

    // The code registered at `p` when it is new (std::nullopt); else where it was met first. A code
    // is either in memory or in the database, never in both.
    std::optional<PostoDichiarazione> Registra(const std::string& codice, const PostoDichiarazione& p) {
        if (db_)
            if (auto prima = NelDatabase(codice)) return prima;
        const auto [dove, nuovo] = visti_.try_emplace(codice, p);
        if (!nuovo) return dove->second;
        if (visti_.size() >= kInMemoria && !pieno_ && Apri()) {
            for (auto it = visti_.begin(); it != visti_.end() && !pieno_;) {
                Lega(inserisciVisto_, 1, it->first);
                Lega(inserisciVisto_, 2, it->second.file);
                sqlite3_bind_int64(inserisciVisto_, 3, it->second.numero);
                const int rc = sqlite3_step(inserisciVisto_);
                sqlite3_reset(inserisciVisto_);
                if (rc == SQLITE_DONE) it = visti_.erase(it);
                else pieno_ = true;
            }
        }
        return std::nullopt;
    }
    std::optional<PostoDichiarazione> Posto(const std::string& codice) {
        if (const auto it = visti_.find(codice); it != visti_.end()) return it->second;
        if (!db_) return std::nullopt;
        return NelDatabase(codice);
    }
    void Aggiungi(RiepilogoDichiarazione d) {
        riepiloghi_.push_back(std::move(d));
        // Moved in their order, the first ones first, while the database takes them: what it
        // holds always comes before what stays in memory.
        if (riepiloghi_.size() < kInMemoria || pieno_ || !Apri()) return;
        size_t spostati = 0;
        for (const auto& r : riepiloghi_) {
            std::string quadri;
            for (const auto& q : r.quadri) quadri += q.quadro + '\x1f' + std::to_string(q.record) + '\x1e';
            Lega(inserisciRiepilogo_, 1, r.file);
            Lega(inserisciRiepilogo_, 2, r.dichiarazione);
            sqlite3_bind_int(inserisciRiepilogo_, 3, static_cast<int>(r.esito));
            Lega(inserisciRiepilogo_, 4, quadri);
            const int rc = sqlite3_step(inserisciRiepilogo_);
            sqlite3_reset(inserisciRiepilogo_);
            if (rc != SQLITE_DONE) {
                pieno_ = true;
                break;
            }
            ++spostati;
        }
        riepiloghi_.erase(riepiloghi_.begin(), riepiloghi_.begin() + static_cast<std::ptrdiff_t>(spostati));
    }
    template <typename F>
    void PerOgniRiepilogo(F&& f) {
        if (db_) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db_, "SELECT file, dichiarazione, esito, quadri FROM riepiloghi ORDER BY n", -1, &s,
                                   nullptr) == SQLITE_OK) {
                while (sqlite3_step(s) == SQLITE_ROW) f(Riepilogo(s));
            }
            sqlite3_finalize(s);
        }
        for (const auto& d : riepiloghi_) f(d);
    }

private:
    static constexpr size_t kInMemoria = 1000;

    std::optional<PostoDichiarazione> NelDatabase(const std::string& codice) {
        Lega(leggiVisto_, 1, codice);
        std::optional<PostoDichiarazione> r;
        if (sqlite3_step(leggiVisto_) == SQLITE_ROW)
            r = PostoDichiarazione{Colonna(leggiVisto_, 0), static_cast<long>(sqlite3_column_int64(leggiVisto_, 1))};
        sqlite3_reset(leggiVisto_);
        return r;
    }

    // The database, made at the first need; false when it cannot be.
    bool Apri() {
        if (db_) return true;
        if (fallita_) return false;
        const char* schema =
            "PRAGMA cache_size=-64; PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA temp_store=FILE;"
            "CREATE TABLE visti(codice TEXT PRIMARY KEY, file TEXT, numero INTEGER) WITHOUT ROWID;"
            "CREATE TABLE riepiloghi(n INTEGER PRIMARY KEY, file TEXT, dichiarazione TEXT, esito INTEGER, quadri TEXT);"
            "BEGIN;";
        const bool ok = sqlite3_open_v2("", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
                        sqlite3_exec(db_, schema, nullptr, nullptr, nullptr) == SQLITE_OK &&
                        Prepara(inserisciVisto_, "INSERT OR IGNORE INTO visti VALUES(?,?,?)") &&
                        Prepara(leggiVisto_, "SELECT file, numero FROM visti WHERE codice=?") &&
                        Prepara(inserisciRiepilogo_,
                                "INSERT INTO riepiloghi(file, dichiarazione, esito, quadri) VALUES(?,?,?,?)");
        if (!ok) {
            Chiudi();
            fallita_ = true;
        }
        return ok;
    }
    static RiepilogoDichiarazione Riepilogo(sqlite3_stmt* s) {
        RiepilogoDichiarazione d{.file = Colonna(s, 0), .dichiarazione = Colonna(s, 1), .quadri = {},
                                 .esito = static_cast<EsitoDichiarazione>(sqlite3_column_int(s, 2)), .chiuso = true};
        const std::string quadri = Colonna(s, 3);
        for (size_t i = 0; i < quadri.size();) {
            const size_t u = quadri.find('\x1f', i), r = quadri.find('\x1e', i);
            if (u == std::string::npos || r == std::string::npos || u > r) break;
            d.quadri.push_back(QuadroScritto{quadri.substr(i, u - i), std::stol(quadri.substr(u + 1, r - u - 1))});
            i = r + 1;
        }
        return d;
    }
    bool Prepara(sqlite3_stmt*& s, const char* sql) { return sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) == SQLITE_OK; }
    static void Lega(sqlite3_stmt* s, int i, const std::string& t) {
        sqlite3_bind_text(s, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    static std::string Colonna(sqlite3_stmt* s, int i) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(s, i))) : std::string();
    }
    void Chiudi() {
        for (sqlite3_stmt* s : {inserisciVisto_, leggiVisto_, inserisciRiepilogo_}) sqlite3_finalize(s);
        inserisciVisto_ = leggiVisto_ = inserisciRiepilogo_ = nullptr;
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

    sqlite3* db_ = nullptr;
    bool fallita_ = false;  // the database could not be made
    bool pieno_ = false;    // it refused a row: what comes stays in memory
    std::unordered_map<std::string, PostoDichiarazione> visti_;
    std::vector<RiepilogoDichiarazione> riepiloghi_;
    sqlite3_stmt* inserisciVisto_ = nullptr;
    sqlite3_stmt* leggiVisto_ = nullptr;
    sqlite3_stmt* inserisciRiepilogo_ = nullptr;
};

struct Rapporto {
    std::vector<RigaRapporto> righe;
    bool aperto = false;
    std::set<std::string> causeMostrate;
    std::string file, dichiarazione;
    std::unique_ptr<Registro> registro;
    // The entry being imported, until its outcome is known; then it goes to the store.
    std::optional<RiepilogoDichiarazione> inCorso;
    long dichiarazioni = 0, importate = 0;

    Registro& Store() {
        if (!registro) registro = std::make_unique<Registro>();
        return *registro;
    }
};

Rapporto& R() {
    static auto* r = new Rapporto;
    return *r;
}

// The line completed with the place the run is at, and kept.
RigaRapporto& Tieni(RigaRapporto riga) {
    auto& r = R();
    if (riga.file.empty()) riga.file = r.file;
    if (riga.dichiarazione.empty()) riga.dichiarazione = r.dichiarazione;
    r.righe.push_back(std::move(riga));
    return r.righe.back();
}

// Whether the cause is new in the run (and from now on known); outside a run every cause is new.
bool CausaNuova(const std::string& causa) {
    auto& r = R();
    if (!r.aperto) return true;
    return r.causeMostrate.insert(causa).second;
}

void ChiudiInCorso(EsitoDichiarazione esito) {
    auto& r = R();
    if (!r.inCorso) return;
    r.inCorso->esito = esito;
    r.inCorso->chiuso = true;
    ++r.dichiarazioni;
    if (esito == EsitoDichiarazione::Importata) ++r.importate;
    r.Store().Aggiungi(std::move(*r.inCorso));
    r.inCorso.reset();
}

}  // namespace

std::string NomeFileLeggibile(std::string_view percorso) {
    return Utf8Valido(percorso) ? std::string(percorso) : suite::Cp1252ToUtf8(percorso);
}

std::string RigaRapporto::Testo() const {
    const std::string d = Dove(*this);
    return d.empty() ? motivo : d + "; " + motivo;
}

std::string PostoDichiarazione::Testo() const {
    return "File: " + NomeFileLeggibile(file) + " (dichiarazione n. " + std::to_string(numero) + " del file)";
}

// ---- the run -----------------------------------------------------------------------------------------

void ApriRapporto() {
    AzzeraRapporto();
    R().aperto = true;
}

void ChiudiRapporto() {
    auto& r = R();
    // An entry left open (a run that ended on an error) has an outcome nobody stored.
    ChiudiInCorso(EsitoDichiarazione::NonImportata);
    r.aperto = false;
    r.file.clear();
    r.dichiarazione.clear();
}

bool RapportoAperto() { return R().aperto; }

void AzzeraRapporto() {
    auto& r = R();
    r.righe.clear();
    r.causeMostrate.clear();
    r.file.clear();
    r.dichiarazione.clear();
    r.registro.reset();
    r.inCorso.reset();
    r.dichiarazioni = r.importate = 0;
}

void FileInEsame(const std::string& percorso) { R().file = percorso; }
void DichiarazioneInEsame(const std::string& dichiarazione) { R().dichiarazione = dichiarazione; }
const std::string& FileCorrenteRapporto() { return R().file; }
const std::string& DichiarazioneCorrenteRapporto() { return R().dichiarazione; }

std::optional<PostoDichiarazione> RegistraDichiarante(const std::string& codice, const PostoDichiarazione& posto) {
    // Outside a run (a scan called on its own) nothing is registered.
    if (!R().aperto) return std::nullopt;
    return R().Store().Registra(codice, posto);
}

std::optional<PostoDichiarazione> PostoDelDichiarante(const std::string& codice) {
    auto& r = R();
    return r.registro ? r.registro->Posto(codice) : std::nullopt;
}

RigaRapporto RigaDichiarazioneRipetuta(const std::string& codice, const PostoDichiarazione& prima,
                                       const PostoDichiarazione& ora) {
    return RigaRapporto{.file = ora.file,
                        .dichiarazione = codice,
                        .motivo = kDichiarazioneRipetuta,
                        .interaDichiarazione = true,
                        .nota = "dichiarazione n. " + std::to_string(ora.numero) + " del file, letta prima in " +
                                prima.Testo()};
}

const std::vector<RigaRapporto>& RigheRapporto() { return R().righe; }

std::vector<RiepilogoDichiarazione> RiepiloghiDichiarazioni() {
    auto& r = R();
    std::vector<RiepilogoDichiarazione> v;
    if (r.registro) r.registro->PerOgniRiepilogo([&](const RiepilogoDichiarazione& d) { v.push_back(d); });
    if (r.inCorso) v.push_back(*r.inCorso);
    return v;
}

void ApriRiepilogo(const std::string& dichiarazione) {
    auto& r = R();
    ChiudiInCorso(EsitoDichiarazione::NonImportata);
    r.inCorso = RiepilogoDichiarazione{.file = r.file, .dichiarazione = dichiarazione, .quadri = {}};
    r.dichiarazione = dichiarazione;
}

void ContaRecordScritto(std::string_view quadro) {
    auto& r = R();
    if (!r.inCorso) return;
    for (auto& q : r.inCorso->quadri)
        if (q.quadro == quadro) {
            ++q.record;
            return;
        }
    r.inCorso->quadri.push_back(QuadroScritto{.quadro = std::string(quadro), .record = 1});
}

void ChiudiRiepilogo(EsitoDichiarazione esito) {
    ChiudiInCorso(esito);
    R().dichiarazione.clear();
}

std::string TestoRapporto(const std::string& intestazione) {
    auto& r = R();
    std::string t = intestazione;
    if (!t.empty() && t.back() != '\n') t += "\n";
    const long totale = r.dichiarazioni + (r.inCorso ? 1 : 0);
    if (totale == 0)
        t += "Nessuna dichiarazione importata.\n";
    else
        t += "Dichiarazioni importate: " + std::to_string(r.importate) + " su " + std::to_string(totale) + "\n";
    auto riga = [&](const RiepilogoDichiarazione& d) {
        // An entry still open when the report is read belongs to a run that ended on an error.
        const EsitoDichiarazione esito = d.chiuso ? d.esito : EsitoDichiarazione::NonImportata;
        t += "\n";
        if (!d.file.empty()) t += "File: " + NomeFileLeggibile(d.file) + "; ";
        t += "Dichiarazione: " +
             suite::Cp1252ToUtf8(d.dichiarazione.empty() ? std::string("(senza codice fiscale)") : d.dichiarazione) +
             ": " + TestoEsito(esito);
        if (d.quadri.empty()) {
            t += ", nessun elemento";
        } else {
            t += esito == EsitoDichiarazione::Importata ? ", elementi importati: " : ", elementi non registrati: ";
            for (size_t i = 0; i < d.quadri.size(); ++i) {
                if (i) t += ", ";
                t += "quadro " + suite::Cp1252ToUtf8(d.quadri[i].quadro) + " " + std::to_string(d.quadri[i].record);
            }
        }
    };
    if (r.registro) r.registro->PerOgniRiepilogo(riga);
    if (r.inCorso) riga(*r.inCorso);
    t += "\n";
    const auto& righe = r.righe;
    if (righe.empty()) {
        t += "\nNessun valore rifiutato o modificato.\n";
    } else {
        t += "\nSegnalazioni (" + std::to_string(righe.size()) + "):\n";
        for (const auto& l : righe) t += l.Testo() + "\n";
    }
    return t;
}

void Segnala(const std::string& titolo, RigaRapporto riga, int stile) {
    ContaSegnalazione();
    const RigaRapporto& tenuta = Tieni(std::move(riga));
    // The error list takes every report; a box only the first of its cause.
    if (!CausaNuova(tenuta.motivo) && Interattivo()) return;
    // The report's further text is CP1252, as every text of the import.
    MostraSegnalazione(TestoSegnalazione(ErrRifiuto, tenuta.motivo, suite::Utf8ToCp1252(Dove(tenuta))), stile, titolo);
}

void Annota(RigaRapporto riga) { Tieni(std::move(riga)); }

std::optional<std::string> SegnalazioneNelRapporto(int numero, std::string_view descrizione, const std::string& titolo,
                                                   std::string_view testo) {
    std::string motivo = numero > 0 ? "Errore " + std::to_string(numero) : std::string("Errore");
    if (!descrizione.empty()) motivo += ": " + std::string(descrizione);
    motivo += " (" + titolo + ")";
    std::string nota = suite::Cp1252ToUtf8(testo.substr(0, kMassimoNota));
    if (testo.size() > kMassimoNota) nota += "...";
    const RigaRapporto& tenuta = Tieni(RigaRapporto{.motivo = std::move(motivo), .nota = std::move(nota)});
    if (!CausaNuova(std::to_string(numero) + '\x1f' + std::string(descrizione))) return std::nullopt;
    // The box names the file and the declaration before the procedure's own further text.
    RigaRapporto luogo{.file = tenuta.file, .dichiarazione = tenuta.dichiarazione};
    std::string prima = suite::Utf8ToCp1252(Dove(luogo));
    if (!prima.empty() && !testo.empty()) prima += "; ";
    return TestoSegnalazione(numero, descrizione, prima + std::string(testo));
}

bool ConCaratteriDiControllo(std::string_view testo) {
    for (unsigned char c : testo)
        if (Controllo(c)) return true;
    return false;
}

DichiarazioneRifiutata ArchivioBloccato(const std::string& archivio) {
    return DichiarazioneRifiutata(RigaRapporto{
        .motivo = "L'archivio " + suite::Cp1252ToUtf8(archivio) +
                  " è in uso da un'altra postazione: la dichiarazione non è stata importata, ripetere l'importazione "
                  "per completarla"});
}

}  // namespace importazione
