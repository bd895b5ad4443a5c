/*
 * Keeps a log of sessions and module use as fixed-width text records in an ISAM archive, and
 * answers the access checks. Session start, session end and use records all go through Scrivi,
 * which opens the archive, builds it if missing, fills one record and closes it again.
 * LeggiRegistroAccessi cuts the same byte positions back into fields, so a layout change must be
 * made in both. InizioSessione comes first, because it stores the domain and procedure code that
 * later records carry. The settable state is shared by the whole process, as is the sequence
 * counter.
 */
#include "services/accessi.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/clock.h"
#include "base/env.h"
#include "isam/isam.h"

namespace suite {
namespace {

std::mutex g_mutex;
StatoAccessi g_stato;
std::atomic<long> g_sequenza{0};

// Text longer than the field is cut on the right; shorter text leaves trailing blanks, which
// Prendi strips again.
void Metti(char* rec, int off, int len, std::string_view testo) {
    std::memset(rec + off, ' ', static_cast<std::size_t>(len));
    std::memcpy(rec + off, testo.data(), std::min<std::size_t>(testo.size(), len));
}

// Keeps the low digits of a number that is too wide: 12345678901 in a 10-byte field is stored as
// 2345678901.
void MettiNumero(char* rec, int off, int len, long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*ld", len, v);
    std::string_view s(buf);
    if (s.size() > static_cast<std::size_t>(len)) s = s.substr(s.size() - len);  // cut on the left
    std::memcpy(rec + off, s.data(), static_cast<std::size_t>(len));
}

std::string Prendi(const char* rec, int off, int len) {
    std::string s(rec + off, static_cast<std::size_t>(len));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// Prendi must strip the leading blanks first, since from_chars does not skip them. A blank or
// non-numeric field gives 0.
long PrendiNumero(const char* rec, int off, int len) {
    std::string s = Prendi(rec, off, len);
    long v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

DefinizioneArchivio Definizione() {
    DefinizioneArchivio d;
    d.lunghezzaRecord = LunghezzaRecordAccessi;
    // The key covers bytes 0-28, up to the end of the sequence number. Scrivi relies on a repeated
    // key being refused.
    d.indici.push_back(IndiceIsam{{SegmentoChiave{0, 29, 0}}, false});
    return d;
}

// Tries the name set in the state, then the account of the effective user id, then USER, then a
// fixed word. It takes g_mutex itself, so a caller must not already hold it.
std::string NomeAccount() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_stato.utente) return *g_stato.utente;
    }
    std::vector<char> buf(16384);
    struct passwd pw {};
    struct passwd* out = nullptr;
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &out) == 0 && out && out->pw_name)
        return out->pw_name;
    if (auto u = AmbienteLeggi("USER"); u && !u->empty()) return *u;
    return "utente";
}

}  // namespace

StatoAccessi& StatoGestoreAccessi() { return g_stato; }

void AzzeraStatoAccessi() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_stato = StatoAccessi{};
}

std::vector<RecordAccesso> LeggiRegistroAccessi() {
    std::vector<RecordAccesso> out;
    int h = isamoo(ArchivioAccessi, "r", "m");
    if (h < 0) return out;
    char rec[LunghezzaRecordAccessi];
    for (int r = isamrf(h, rec, 0); r == 0; r = isamrn(h, rec, 0)) {
        RecordAccesso a;
        a.dataOra = Prendi(rec, 1, 14);
        a.pid = PrendiNumero(rec, 15, 8);
        a.sequenza = PrendiNumero(rec, 23, 6);
        a.utente = Prendi(rec, 29, 32);
        a.identificativo = Prendi(rec, 61, 32);
        a.tipo = rec[93];
        a.numeroVoce = PrendiNumero(rec, 94, 10);
        a.codiceAzienda = PrendiNumero(rec, 104, 10);
        a.codiceProcedura = Prendi(rec, 114, 6);
        a.ambito = Prendi(rec, 120, 8);
        out.push_back(std::move(a));
    }
    isamcl(h);
    return out;
}

std::string GestoreAccessi::NomeUtente(long) const { return NomeAccount(); }

bool GestoreAccessi::InizioSessione(long idUtente, std::string_view ambito,
                                    std::string_view codiceProcedura) {
    idUtente_ = idUtente;
    ambito_ = std::string(ambito);
    codice_ = std::string(codiceProcedura);
    aperta_ = true;
    // Starting a session turns logging back on, even if it was switched off before.
    registrazione_ = true;
    return Scrivi('I', "", 0, -1);
}

void GestoreAccessi::FineSessione() {
    if (!aperta_) return;
    Scrivi('F', "", 0, -1);
    aperta_ = false;
}

bool GestoreAccessi::ControllaAccesso(std::string_view, std::string_view,
                                      std::string_view identificativo, bool, bool) const {
    std::lock_guard<std::mutex> lock(g_mutex);
    return !g_stato.negati.count(std::string(identificativo));
}

int GestoreAccessi::LivelloAccesso(std::string_view, std::string_view,
                                   std::string_view identificativo) const {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_stato.livelli.find(std::string(identificativo));
    return it == g_stato.livelli.end() ? 2 : it->second;
}

long GestoreAccessi::NumeroVoce(std::string_view, std::string_view,
                                std::string_view identificativo) const {
    long v = 0;
    auto [p, ec] = std::from_chars(identificativo.data(),
                                   identificativo.data() + identificativo.size(), v);
    // The whole identifier must be digits, with an optional minus: "316709" gives 316709, while
    // "12a", an empty text or a value too large for long gives 0.
    if (ec != std::errc() || p != identificativo.data() + identificativo.size()) return 0;
    return v;
}

bool GestoreAccessi::RegistraUso(std::string_view identificativo, int tipo, long numeroVoce,
                                 long codiceAzienda) {
    if (!registrazione_) return true;
    char t = tipo == 1 ? '1' : tipo == 2 ? '2' : '?';
    return Scrivi(t, identificativo, numeroVoce, codiceAzienda);
}

bool GestoreAccessi::Scrivi(char tipo, std::string_view identificativo, long numeroVoce,
                            long codiceAzienda) {
    int h = isamoo(ArchivioAccessi, "u", "m");
    // Only a missing archive leads to a build; any other open error returns false below. The build
    // result is not checked because the second open decides.
    if (h < 0 && get_iserrno() == isam::ArchivioMancante) {
        // Two processes may build it at once: the loser finds it built.
        ais_build(ArchivioAccessi, Definizione());
        h = isamoo(ArchivioAccessi, "u", "m");
    }
    if (h < 0) return false;

    char rec[LunghezzaRecordAccessi];
    std::memset(rec, ' ', sizeof rec);
    DataOra d = Adesso();
    char data[32];
    // The remainders hold each part to its width, so the text is 14 digits and byte order follows
    // time order.
    std::snprintf(data, sizeof data, "%04d%02d%02d%02d%02d%02d", d.anno % 10000, d.mese % 100,
                  d.giorno % 100, d.ora % 100, d.minuto % 100, d.secondo % 100);
    rec[0] = 'A';
    Metti(rec, 1, 14, data);
    MettiNumero(rec, 15, 8, static_cast<long>(getpid()) % 100000000L);
    Metti(rec, 29, 32, NomeAccount());
    Metti(rec, 61, 32, identificativo);
    rec[93] = tipo;
    MettiNumero(rec, 94, 10, numeroVoce);
    MettiNumero(rec, 104, 10, codiceAzienda);
    Metti(rec, 114, 6, codice_);
    Metti(rec, 120, 8, ambito_);

    bool ok = false;
    // A key already taken (another workstation with the same process id in the same second)
    // moves on to the next sequence number.
    for (int tentativo = 0; tentativo < 100 && !ok; ++tentativo) {
        // Each attempt takes a new number from the atomic counter, so threads do not share one.
        // The remainder fits 6 digits: after 999999 comes 0.
        MettiNumero(rec, 23, 6, ++g_sequenza % 1000000L);
        ok = isamwa(h, rec) == 0;
        // Only a duplicate key is worth another attempt; other errors end the loop with ok still
        // false, as do 100 duplicates in a row.
        if (!ok && get_iserrno() != isam::ChiaveDuplicata) break;
    }
    isamcl(h);
    return ok;
}

}  // namespace suite
