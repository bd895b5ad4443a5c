// What the per-quadro steps share: names, archives, keys, filters, writes, layouts, deletions,
// modules, the activity lookup and the report.
#include "engines/adaptation/passo_quadro.h"

#include <algorithm>
#include <cstring>

#include "base/release.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/servizisuite.h"

namespace adeg::passo {
namespace {

std::string Cartella(const char* logico, std::string_view nome) {
    std::string n(logico);
    n += '/';
    n.append(nome);
    return n;
}

// The table of activities: year, ISA code, activity code and approval year.
namespace attivita {
// The fields lie end to end: 0 + 2 = 2, 2 + 5 = 7, 7 + 6 = 13. With the 2-byte approval year, a
// usable record has at least 15 bytes, which the lookup checks before it touches one.
inline constexpr int Anno = 0;           // 2-byte integer
inline constexpr int CodiceIsa = 2;      // 5
inline constexpr int CodiceAttivita = 7; // 6
// The approval year, a 2-byte integer after the activity code (where the table's own
// descriptor puts it).
inline constexpr int AnnoApprovazione = 13;
inline constexpr int IndiceAnnoAttivita = 1;
}  // namespace attivita

}  // namespace

// ---- modes ---------------------------------------------------------------------------------------

bool InSimulazione() { return WfnIsSimulazione() > 0; }
int NumeroRipresa() { return fnModoRipresaSimulazione(); }

// ---- names ---------------------------------------------------------------------------------------

std::string NomePrecedente(std::string_view nome) { return Cartella(rilascio::CartellaPrecedente740, nome); }
std::string NomeCorrente(std::string_view nome) { return Cartella(rilascio::CartellaCorrente740, nome); }
std::string NomeSimulazione(std::string_view nome, int n) { return NomeCorrente(nome) + "|S_" + std::to_string(n); }
std::string NomeOrigine(std::string_view nome) {
    const int n = NumeroRipresa();
    return n >= 1 ? NomeSimulazione(nome, n) : NomePrecedente(nome);
}

// ---- archives ------------------------------------------------------------------------------------

Archivio::Archivio(const std::string& nome, const char* modo, bool lotto) {
    // A failed open leaves a negative handle and no batch, so the object stays valid and the
    // caller has to ask Aperto().
    h_ = RED_isamoo(nome.c_str(), modo, "m");
    if (h_ >= 0 && lotto) lotto_.emplace(h_);
}

bool ApriPasso(const std::string& nomeOrigine, std::string_view nome, Archivio& origine, Archivio& destinazione) {
    // The assignment first closes whatever the caller's object held. If the target then fails to
    // open, `origine` stays open until its owner closes it.
    origine = Archivio(nomeOrigine, "r");
    if (!origine.Aperto()) return false;
    destinazione = ApriCorrente(nome);
    return destinazione.Aperto();
}

bool ApriPasso(const std::string& nomeOrigine, std::string_view nome, Archivio& origine, Archivio& ricerca,
               Archivio& destinazione) {
    origine = Archivio(nomeOrigine, "r");
    ricerca = Archivio(nomeOrigine, "r");
    if (!origine.Aperto() || !ricerca.Aperto()) return false;
    destinazione = ApriCorrente(nome);
    return destinazione.Aperto();
}

// No text is passed, so a batch lost here is not shown or reported. A step that must know calls
// Chiudi itself; this second call then finds the handle at -1 and does nothing.
Archivio::~Archivio() { Chiudi(); }

// A moved-from optional still holds a value, so the source's batch is reset by hand, and its
// handle goes to -1 to keep its destructor from closing the archive now owned here.
Archivio::Archivio(Archivio&& a) noexcept : h_(a.h_) {
    if (a.lotto_) lotto_.emplace(std::move(*a.lotto_));
    a.h_ = -1;
    a.lotto_.reset();
}

Archivio& Archivio::operator=(Archivio&& a) noexcept {
    // Without this test a self-assignment would close the very handle it is about to take over.
    if (this != &a) {
        Chiudi();
        h_ = a.h_;
        if (a.lotto_) lotto_.emplace(std::move(*a.lotto_));
        a.h_ = -1;
        a.lotto_.reset();
    }
    return *this;
}

int Archivio::Chiudi(const char* testoScrittura) {
    int esito = 0;
    // The commit comes before isamcl, while the handle is still open. Only a failed commit gives
    // -1: an archive without a batch, or one already closed, returns 0.
    if (h_ >= 0 && lotto_ && lotto_->Aperto() && lotto_->Conferma() != 0) {
        if (testoScrittura) errdisp(2, testoScrittura);
        esito = -1;
    }
    if (h_ >= 0) isamcl(h_);
    h_ = -1;
    lotto_.reset();
    return esito;
}

bool Archivio::Indice(int n) { return h_ >= 0 && isamkey(h_, n) == 0; }

// ---- keys and filters ----------------------------------------------------------------------------

std::string CodiceOppureVuoto() { return CodiceAdedich().value_or(std::string(LunghezzaCodice, ' ')); }

// The zero module numbers and, without ADEDICH, the blank code make this a low key, so that a read
// at or after it starts at the first matching record. The buffer needs at least 22 bytes, since
// the last integer fills 20 and 21.
void ChiaveIniziale(char* r, char tipo, char sottotipo, int lunghezza) {
    std::memset(r, ' ', static_cast<size_t>(lunghezza));
    r[TipoRecord] = tipo;
    const std::string codice = CodiceOppureVuoto();
    std::memcpy(r + CodiceFiscale, codice.data(), LunghezzaCodice);
    if (sottotipo != '\0') r[Sottotipo] = sottotipo;
    stint(0, r + NumeroModulo);
    stint(0, r + NumeroModulo + 2);
}

bool DelDichiarante(const char* r) {
    const auto codice = CodiceAdedich();
    return !codice || std::memcmp(r + CodiceFiscale, codice->data(), LunghezzaCodice) == 0;
}

bool Ammesso(const char* r, char valoreSelezione) {
    if (fnVerificaDichiaranteAnnoPrec(r) == -1) return false;
    // The hook is asked only when the flag equals `valoreSelezione`; with any other flag the
    // register check alone decides.
    return Ctx().flagSelezione != valoreSelezione || fnRitornaZero(r) == 0;
}

// ---- layouts, templates, writes ------------------------------------------------------------------

bool Layout(int layout, const char* testo) {
    if (CaricaLayout(layout) >= 1) return true;
    errdisp(99, testo);
    return false;
}

bool Modello(const char* nome, int record, char* buffer, int dimensione, const char* testo) {
    if (WfnLoadRecordLite(nome, record, buffer, dimensione) == 0) return true;
    if (testo) errdisp(99, testo);
    return false;
}

void Pulisci(char* t, int lunghezza) {
    std::memset(t, ' ', static_cast<size_t>(lunghezza));
    sbPulisciRecordQuadro(t, lunghezza);
}

bool Scrivi(int h, const char* r, bool riscrivi, const char* testo) {
    // The add is tried first, so with `riscrivi` false a record that cannot be added is never
    // overwritten, only reported.
    if (isamwa(h, r) == 0) return true;
    if (riscrivi && isamrw(h, r) == 0) return true;
    errdisp(2, testo);
    return false;
}

void Stato(char* t, int primo, int secondo) {
    t[primo] = 'N';
    t[secondo] = Ctx().flagRichiesta;
}

void MuoviImporto(char* t, int a, const char* s, int da) { std::memcpy(t + a, s + da, LunghezzaImporto); }

bool Impostato(const char* r, int offset, int lunghezza, int tipo) { return TestCampo(r, offset, lunghezza, tipo) != 0; }

// ---- key ranges and modules ----------------------------------------------------------------------

int CancellaIntervallo(int h, char* chiave, int prefisso) {
    const int lunghezza = isam::LunghezzaRecord(h);
    if (lunghezza < prefisso) return 0;
    // Each read overwrites `chiave`, so the prefix is kept apart for the comparison. A prefix of
    // 18 bytes covers type, code and subtype; 17 leaves the subtype free.
    const std::string inizio(chiave, static_cast<size_t>(prefisso));
    int cancellati = 0;
    bool fallita = false;
    for (int rc = isamrg(h, chiave, 0); rc == 0; rc = fnLeggiIsam(h, chiave, 0, fallita ? 1 : 0)) {
        if (std::memcmp(chiave, inizio.data(), inizio.size()) != 0) break;
        // A failed deletion is not counted and does not end the walk; the flag tells the next read
        // that this record is still in place.
        fallita = isamdr(h, chiave) != 0;
        if (!fallita) ++cancellati;
    }
    return cancellati;
}

int fnProssimoModulo(const char* record, int h) {
    const long n = cerca_last(record, h);
    // The number from cerca_last is used as it comes, without adding one here; anything below 1
    // becomes module 1.
    return n < 1 ? 1 : static_cast<int>(n);
}

void sbLeggiCodiceStudio(int tabella, int anno, char* t, int codice, int valore, int secondo) {
    // Clearing first means every early return below leaves the result fields empty rather than
    // stale. The field at `valore` must not overlap the code at `codice`, which is read
    // afterwards.
    cfinit(t, valore, 5, 0);
    if (secondo > 0) stint(0, t + secondo);
    if (tabella < 0 || isamkey(tabella, attivita::IndiceAnnoAttivita) != 0) return;
    const int lunghezza = isam::LunghezzaRecord(tabella);
    if (lunghezza < attivita::AnnoApprovazione + 2) return;
    std::string k(static_cast<size_t>(lunghezza), ' ');
    stint(anno, k.data() + attivita::Anno);
    std::memcpy(k.data() + attivita::CodiceAttivita, t + codice, 6);
    // The read replaces `k` with the record found, so the code sought is saved beforehand.
    const std::string cercato = k.substr(attivita::CodiceAttivita, 6);
    if (isamrg(tabella, k.data(), 0) != 0) return;
    // A read at or after the key can land on a later entry: a search for 2023 in a table holding
    // only 2024 finds a record, and this test rejects it.
    if (ldint(k.data() + attivita::Anno) != anno || k.compare(attivita::CodiceAttivita, 6, cercato) != 0) return;
    std::memcpy(t + valore, k.data() + attivita::CodiceIsa, 5);
    if (secondo > 0) std::memcpy(t + secondo, k.data() + attivita::AnnoApprovazione, 2);
}

// ---- report --------------------------------------------------------------------------------------

Report::~Report() { Chiudi(); }

bool Report::Apri() {
    // When the form does not open, `aperto_` stays false and Riga ignores its calls, so later
    // lines are harmless.
    if (!ApriFormReport(modulo_, riga_)) return false;
    aperto_ = true;
    return true;
}

void Report::Intestazione(const char* codiceFiscale) {
    // A declarant missing from the current archive gets a heading with its tax code alone.
    Ctx().dichiaranteReport = DichiaranteReport{};
    std::memcpy(Ctx().dichiaranteReport.codiceFiscale, codiceFiscale, LunghezzaCodice);
    sbLeggiAnagraficaDichiarante(codiceFiscale);
    const DichiaranteReport& d = Ctx().dichiaranteReport;
    char t[160];
    // The precisions bound each text: 4 + 1 + 16 + 1 + 40 + 1 + 25 = 88 characters for a code of
    // up to four digits, well within the buffer.
    std::snprintf(t, sizeof t, "%4d %-16.16s %.40s %.25s", d.codice, d.codiceFiscale, d.cognome, d.nome);
    Riga(0, t);
}

void Report::Riga(int sezione, const std::string& testo) {
    if (!aperto_) return;
    WKelEform(modulo_, riga_, Ctx().fileMessaggi, -99, 0, sezione, lpPds, lpKelWinEnviroment);
    // This must follow the clearing call, which would wipe the text. Longer text is cut at the
    // form's width, and no terminator is copied.
    std::memcpy(riga_, testo.data(), std::min<size_t>(testo.size(), LarghezzaRigaEform));
    sbEseguiForm(modulo_, riga_, Ctx().fileMessaggi, 0, 0, sezione);
    stampato_ = true;
}

void Report::Chiudi() {
    // The closing call is made only if a line was printed. Resetting both flags keeps the
    // destructor from repeating it after an explicit Chiudi.
    if (aperto_ && stampato_)
        WKelEform(modulo_, riga_, Ctx().fileMessaggi, 1, 0, 0, lpPds, lpKelWinEnviroment);
    aperto_ = false;
    stampato_ = false;
}

}  // namespace adeg::passo
