/*
 * Keeps one process-wide message service, progress window and text viewer, each behind a shared
 * pointer guarded by the same mutex. The Installa functions swap an implementation in, and the
 * Corrente accessors create a fallback that needs no UI when the pointer is empty. MostraMessaggio
 * counts warnings before it hands the box to the current service, and the built-in viewer shows
 * its files through that same path. The Copione classes record what they are given for tests to
 * read back.
 */
#include "services/messaggi.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>

namespace suite {
namespace {

const char* NomeIcona(Icona i) {
    switch (i) {
        case Icona::Informazione: return "informazione";
        case Icona::Esclamazione: return "attenzione";
        case Icona::Domanda: return "domanda";
        case Icona::Critico: return "errore";
        case Icona::Nessuna: break;
    }
    return "";
}

// A process without UI: the box goes to standard error and the default button answers.
class ServizioMessaggiSenzaVideo : public ServizioMessaggi {
public:
    int Mostra(const Messaggio& m) override {
        std::fprintf(stderr, "[%s] %s: %s\n", NomeIcona(m.icona), m.titolo.c_str(),
                     m.testo.c_str());
        return RispostaPredefinita(m);
    }
};

class FinestraSenzaVideo : public FinestraAvanzamento {
public:
    void Apri(int, int, int, int, const std::string&) override {}
    void Stampa(int, int, int, const std::string&) override {}
    void Chiudi() override {}
};

// Reads in binary, so line ends stay as stored, and cuts the text to `massimo` bytes (not
// characters). A file that cannot be opened gives an empty text.
std::string LeggiFile(const std::string& percorso, std::size_t massimo) {
    std::ifstream in(percorso, std::ios::binary);
    std::string s;
    if (!in) return s;
    s.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (s.size() > massimo) s.resize(massimo);
    return s;
}

// Without a viewer of the UI, the file's text is shown in a message box.
class VisualizzatoreInMessaggio : public VisualizzatoreTesto {
public:
    int Mostra(const std::string& percorso, int modo) override { return Mostra(percorso, modo, percorso); }
    int Mostra(const std::string& percorso, int, const std::string& titolo) override {
        // The information icon keeps this box out of the warning count, which takes only
        // exclamation and critical ones.
        MostraMessaggio(LeggiFile(percorso, 64 * 1024), Pulsanti::OK, Icona::Informazione,
                        titolo.empty() ? percorso : titolo);
        return 0;
    }
};

std::mutex g_mutex;
std::shared_ptr<ServizioMessaggi> g_servizio;
std::shared_ptr<FinestraAvanzamento> g_finestra;
// Nothing here resets the count, so a caller learns of new warnings by comparing two readings.
std::uint64_t g_avvisi = 0;
std::string g_ultimoAvviso;
std::shared_ptr<VisualizzatoreTesto> g_visualizzatore;

// Creates the fallback under the lock, so two threads cannot each make one. The lock ends on
// return, before the object is used, which lets an implementation call MostraMessaggio itself. The
// global pointer is what keeps the object alive, so do not install another one while a caller
// still uses this reference.
template <typename T, typename Predefinito>
T& Corrente(std::shared_ptr<T>& p) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!p) p = std::make_shared<Predefinito>();
    return *p;
}

}  // namespace

std::vector<int> RisposteDi(Pulsanti p) {
    switch (p) {
        case Pulsanti::OK: return {vbOK};
        case Pulsanti::OKAnnulla: return {vbOK, vbCancel};
        case Pulsanti::SiNo: return {vbYes, vbNo};
        case Pulsanti::SiNoAnnulla: return {vbYes, vbNo, vbCancel};
        case Pulsanti::RiprovaAnnulla: return {vbRetry, vbCancel};
        case Pulsanti::InterrompiRiprovaIgnora: return {vbAbort, vbRetry, vbIgnore};
    }
    // Reached only by a value outside the enum; the set must never be empty because
    // RispostaPredefinita takes its first element.
    return {vbOK};
}

int RispostaPredefinita(const Messaggio& m) {
    auto r = RisposteDi(m.pulsanti);
    // With SiNoAnnulla, index 1 gives vbNo, while 3 or -1 falls back to vbYes.
    if (m.predefinito < 0 || static_cast<std::size_t>(m.predefinito) >= r.size()) return r.front();
    return r[static_cast<std::size_t>(m.predefinito)];
}

void InstallaServizioMessaggi(std::shared_ptr<ServizioMessaggi> s) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // If nobody else holds the previous service, it is destroyed here with the mutex held, so its
    // destructor must not call back into these functions.
    g_servizio = std::move(s);
}

ServizioMessaggi& ServizioMessaggiCorrente() {
    return Corrente<ServizioMessaggi, ServizioMessaggiSenzaVideo>(g_servizio);
}

int MostraMessaggio(const std::string& testo, Pulsanti pulsanti, Icona icona,
                    const std::string& titolo, int predefinito) {
    Messaggio m{titolo, testo, pulsanti, icona, predefinito};
    // A critical box with SiNo is a question and is not counted. The inner scope frees the mutex
    // before the box is shown, because ServizioMessaggiCorrente locks it again and std::mutex is
    // not recursive.
    if (pulsanti == Pulsanti::OK && (icona == Icona::Esclamazione || icona == Icona::Critico)) {
        std::lock_guard<std::mutex> lock(g_mutex);
        ++g_avvisi;
        g_ultimoAvviso = testo;
    }
    return ServizioMessaggiCorrente().Mostra(m);
}

std::uint64_t AvvisiMostrati() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_avvisi;
}

std::string UltimoAvviso() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_ultimoAvviso;
}

// The box is recorded before it is answered. A queued answer is returned as it stands, without
// checking that the box has such a button.
int ServizioMessaggiCopione::Mostra(const Messaggio& m) {
    mostrati_.push_back(m);
    if (risposte_.empty()) return RispostaPredefinita(m);
    int r = risposte_.front();
    risposte_.pop_front();
    return r;
}

std::vector<std::string> ServizioMessaggiCopione::Testi() const {
    std::vector<std::string> t;
    for (const auto& m : mostrati_) t.push_back(m.testo);
    return t;
}

std::shared_ptr<ServizioMessaggiCopione> InstallaCopioneMessaggi() {
    auto c = std::make_shared<ServizioMessaggiCopione>();
    InstallaServizioMessaggi(c);
    return c;
}

void InstallaFinestraAvanzamento(std::shared_ptr<FinestraAvanzamento> f) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_finestra = std::move(f);
}

FinestraAvanzamento& FinestraAvanzamentoCorrente() {
    return Corrente<FinestraAvanzamento, FinestraSenzaVideo>(g_finestra);
}

void FinestraAvanzamentoCopione::Apri(int, int, int, int, const std::string& t) {
    aperta = true;
    ++aperture;
    titolo = t;
}

void FinestraAvanzamentoCopione::Stampa(int riga, int colonna, int attributo,
                                        const std::string& testo) {
    righe.push_back({riga, colonna, attributo, testo});
}

// Only a close that finds the window open is counted: Apri, Apri, Chiudi, Chiudi leaves `aperture`
// at 2 and `chiusure` at 1.
void FinestraAvanzamentoCopione::Chiudi() {
    if (aperta) ++chiusure;
    aperta = false;
}

std::shared_ptr<FinestraAvanzamentoCopione> InstallaCopioneAvanzamento() {
    auto c = std::make_shared<FinestraAvanzamentoCopione>();
    InstallaFinestraAvanzamento(c);
    return c;
}

void InstallaVisualizzatoreTesto(std::shared_ptr<VisualizzatoreTesto> v) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_visualizzatore = std::move(v);
}

VisualizzatoreTesto& VisualizzatoreTestoCorrente() {
    return Corrente<VisualizzatoreTesto, VisualizzatoreInMessaggio>(g_visualizzatore);
}

int VisualizzatoreTestoCopione::Mostra(const std::string& percorso, int modo) { return Mostra(percorso, modo, ""); }

int VisualizzatoreTestoCopione::Mostra(const std::string& percorso, int modo, const std::string& titolo) {
    // The contents are copied now, up to 1 MB, so a test can still check them after the file has
    // been rewritten or deleted.
    visti.push_back({percorso, modo, LeggiFile(percorso, 1024 * 1024), titolo});
    return 0;
}

std::shared_ptr<VisualizzatoreTestoCopione> InstallaCopioneVisualizzatore() {
    auto c = std::make_shared<VisualizzatoreTestoCopione>();
    InstallaVisualizzatoreTesto(c);
    return c;
}

}  // namespace suite
