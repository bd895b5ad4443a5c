/*
 * Keeps the log the engines fill and turns their other display calls into message boxes,
 * progress-window calls, viewer calls and report lines. A log run goes from KelLog_Init through
 * KelLog to KelLog_Show, which hands a copy of the entries to the installed view and answers with
 * the verdict. The log, the view and the set of open report forms are process-wide and share one
 * mutex. Text from the engines passes through Testo first, so a null pointer becomes an empty
 * string before it reaches a service.
 */
#include "services/kelmessaggi.h"

#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "base/resolver.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace suite {
namespace {

// Guards the three globals below. It is not recursive: code that holds it must not call VociLog,
// LogBloccante or InstallaVistaLog, which lock it again.
std::mutex g_mutex;
std::vector<VoceLog> g_voci;
std::shared_ptr<VistaLog> g_vista;
std::set<int> g_moduliAperti;

std::string Testo(const char* t) { return t ? std::string(t) : std::string(); }

// Joins the entries into one text. The blocking verdict outranks the levels when the icon is
// chosen: levels 0 and 4 without a block give the exclamation icon, level 0 alone the information
// icon.
class VistaLogInMessaggio : public VistaLog {
public:
    void Mostra(const std::vector<VoceLog>& voci, int, bool bloccante) override {
        std::string testo;
        bool avvisi = false;
        for (const auto& v : voci) {
            if (!testo.empty()) testo += "\n";
            testo += v.testo;
            if (v.livello != 0) avvisi = true;
        }
        Icona i = bloccante ? Icona::Critico : (avvisi ? Icona::Esclamazione : Icona::Informazione);
        MostraMessaggio(testo, Pulsanti::OK, i, "Messaggi");
    }
};

// True when the path lies under the data root (after normalisation); `out` gets the full path.
bool SottoRadice(const std::string& percorso, fs::path& out) {
    fs::path radice = RadiceDati();
    if (radice.empty() || percorso.empty()) return false;
    fs::path p(percorso);
    if (p.is_absolute()) {
        // Normalising first folds the ".." steps, so with a root /d/radice the path /d/radice/../x
        // becomes /d/x, whose relative form "../x" is refused. The comparison works on the text of
        // the paths and does not touch the disk.
        fs::path n = p.lexically_normal();
        auto rel = n.lexically_relative(radice.lexically_normal());
        if (rel.empty() || *rel.begin() == "..") return false;
    }
    // Relative or under the root, the path is read as the resolver reads it (one tree).
    auto r = RisolviPercorso(percorso);
    // `out` is written only on success, so the caller may use it only after a true answer.
    if (!r) return false;
    out = *r;
    return true;
}

}  // namespace

void InstallaVistaLog(std::shared_ptr<VistaLog> v) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_vista = std::move(v);
}

std::vector<VoceLog> VociLog() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_voci;
}

bool LogBloccante() {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& v : g_voci)
        if (v.livello == LivelloLogBloccante) return true;
    return false;
}

}  // namespace suite

using namespace suite;

void KelLog_Init() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_voci.clear();
}

void KelLog(int, int, int, int livello, const char* testo, const char* campo) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_voci.push_back({livello, Testo(testo), Testo(campo)});
}

int KelLog_Show(int modo) {
    std::vector<VoceLog> voci = VociLog();
    if (voci.empty()) return 0;
    bool blocca = LogBloccante();
    std::shared_ptr<VistaLog> vista;
    {
        // The lock covers only the choice of the view. Mostra runs after it is released, so a view
        // may itself call VociLog or KelLog without deadlock, and the local shared_ptr keeps the
        // view alive if another is installed meanwhile.
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_vista) g_vista = std::make_shared<VistaLogInMessaggio>();
        vista = g_vista;
    }
    vista->Mostra(voci, modo, blocca);
    return blocca ? 1 : 0;
}

int KelMessaggio(int, int, int, int tipo, const char* testo) {
    std::string t = Testo(testo);
    // The question bits are tested before the rest, so 160 (128 + 32) asks Yes/No instead of
    // showing a refusal. Any answer but vbYes counts as 1.
    if (tipo & (128 | 64)) {
        int r = MostraMessaggio(t, Pulsanti::SiNo, Icona::Domanda, TitoloMessaggiMotori, 0);
        return r == vbYes ? 0 : 1;
    }
    Icona i = Icona::Informazione;
    if (tipo & 32) i = Icona::Critico;
    else if (tipo & (16 | 8)) i = Icona::Informazione;
    else if (tipo & 4) i = Icona::Esclamazione;
    MostraMessaggio(t, Pulsanti::OK, i, TitoloMessaggiMotori, 0);
    return 0;
}

int MessDisp(int, int, int, int, int, const char* testo) {
    MostraMessaggio(Testo(testo), Pulsanti::OK, Icona::Esclamazione, TitoloMessaggiMotori, 0);
    return 0;
}

void errdisp(int tipo, const char* testo) {
    if (tipo == 2)
        MostraMessaggio("Errore nell'accesso all'archivio: " + Testo(testo), Pulsanti::OK,
                        Icona::Critico, "Errore archivio", 0);
    else
        MostraMessaggio(Testo(testo), Pulsanti::OK, Icona::Critico, "Errore", 0);
}

int WfnOpenWin(int top, int left, int righe, int larghezza, const char* titolo) {
    FinestraAvanzamentoCorrente().Apri(top, left, righe, larghezza, Testo(titolo));
    return 0;
}

int WPrintat(int riga, int colonna, int attributo, const char* testo) {
    FinestraAvanzamentoCorrente().Stampa(riga, colonna, attributo, Testo(testo));
    return 0;
}

int WPrintat(int riga, const char* testo) { return WPrintat(riga, 1, 0, testo); }

int WfnCloseWin() {
    FinestraAvanzamentoCorrente().Chiudi();
    return 0;
}

int WKelPrintTextFile(int modo, int valore, const char* percorso) {
    return WKelPrintTextFile(modo, valore, percorso, nullptr);
}

int WKelPrintTextFile(int modo, int, const char* percorso, const char* titolo) {
    std::string p = Testo(percorso);
    fs::path pieno;
    std::error_code ec;
    // The order matters: `pieno` is filled only when SottoRadice succeeds. With `ec` passed, a
    // file system error reads as "not a regular file" and ends in the box instead of an exception.
    if (!SottoRadice(p, pieno) || !fs::is_regular_file(pieno, ec)) {
        MostraMessaggio("Impossibile visualizzare il file " + p + ".", Pulsanti::OK,
                        Icona::Esclamazione, TitoloMessaggiMotori, 0);
        return -1;
    }
    return VisualizzatoreTestoCorrente().Mostra(pieno.string(), modo, Testo(titolo));
}

int WKelEform(int modulo, char* riga, std::FILE* file, int modo, int, int, void*, void*) {
    if (!riga) return -1;
    // Held for the whole call, so the set of open forms stays consistent and lines written from
    // several threads do not mix.
    std::lock_guard<std::mutex> lock(g_mutex);
    switch (modo) {
        case -1:
            if (modulo < 0) return 1;
            // A set, so opening a form twice counts once and a single close ends it.
            g_moduliAperti.insert(modulo);
            return 0;
        case -99:
            std::memset(riga, ' ', LarghezzaRigaEform);
            riga[LarghezzaRigaEform] = '\0';
            return 0;
        case 99:
            return 0;
        case 1:
            g_moduliAperti.erase(modulo);
            if (file) std::fflush(file);
            return 0;
        default: {
            // Only printing demands an open form; closing one that was never opened still answers
            // 0.
            if (!g_moduliAperti.count(modulo)) return -1;
            // The length is bounded first, then trailing blanks go: "AB   " gives n = 2. An
            // all-blank buffer gives n = 0 and still writes its newline, so each printed section
            // keeps its line.
            std::size_t n = strnlen(riga, LarghezzaRigaEform);
            while (n > 0 && (riga[n - 1] == ' ' || riga[n - 1] == '\0')) --n;
            if (file) {
                if (n) std::fwrite(riga, 1, n, file);
                std::fputc('\n', file);
            }
            return 0;
        }
    }
}
