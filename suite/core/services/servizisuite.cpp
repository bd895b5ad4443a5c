/*
 * Serves the suite's service calls from two sources: a process-wide state object that holds preset
 * answers and logs calls, and the real archives, folders and environment under the data root.
 * Calls that take text usually turn it into a string first, so null becomes empty, and then look
 * it up or build an archive key from it. Archive readers open a handle, place a key in a
 * record-sized buffer, read, and close the handle before they return. The simulation level is
 * shared with the archive naming, so changing it redirects later opens; a temporary switch of
 * level must be closed by a call with level 0. Nothing here locks the state, so callers have to
 * stay on one thread.
 */
#include "services/servizisuite.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>

#include "base/env.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "kel32/kel32.h"
#include "services/cancella_dich.h"
#include "services/servizirn.h"

namespace fs = std::filesystem;

namespace suite {
namespace {

StatoServiziSuite g_stato;

std::string Testo(const char* t) { return t ? std::string(t) : std::string(); }

// Drops trailing blanks so that a blank-padded 16-character field and a short text find the same
// map entry; an all-blank code becomes empty. Leading blanks are kept.
std::string CodiceFiscale(const char* t) {
    std::string s = Testo(t);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

// Uses find rather than the map's index operator, so asking for an unknown key adds no entry to
// the state. The result has the type of the default passed in.
template <typename M, typename V>
V Trova(const M& m, const std::string& k, V predefinito) {
    auto it = m.find(k);
    return it == m.end() ? predefinito : it->second;
}

// Where the ISA library reads the customisation year in the office record of a key.
// The 0-based offset of the customisation year: the ISA library reads it at the characters 100
// (730), 98 (740), 82 (750) and 96 (760, 760B), counted from 1.
int OffsetAnnoStudio(const std::string& chiave) {
    if (chiave == "730") return 99;
    if (chiave == "740") return 97;
    if (chiave == "750") return 81;
    if (chiave == "760" || chiave == "760B") return 95;
    return -1;
}

// Compares whole path components after normalising, without touching the disk or following links.
// With root /dati, /dati/a gives "a" and is inside, while /dati2/a gives "../dati2/a" and is
// outside, though a plain text prefix test would accept it. The root itself gives "." and counts
// as inside.
bool Dentro(const fs::path& radice, const fs::path& p) {
    if (radice.empty()) return false;
    auto rel = p.lexically_normal().lexically_relative(radice.lexically_normal());
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

StatoServiziSuite& StatoServizi() { return g_stato; }
// Only g_stato goes back to its defaults. The current simulation level, SIM_PATH and a level saved
// in g_livelloPrimaAP keep their values.
void AzzeraStatoServizi() { g_stato = StatoServiziSuite{}; }

std::string TestoSimPath(int livello) {
    if (livello <= 0) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "REDDITI/SIM%02d", livello);
    return buf;
}

}  // namespace suite

using suite::g_stato;
using suite::Testo;

int WIsInCopia() { return g_stato.numeroCopia; }

int WfnRedLeggiAnagrafica(int, int, int, int, char* buffer, int, int, const char*) {
    // The register's key: kind at 0, tax code at 3-18.
    constexpr int LunghezzaChiave = 19;
    if (!buffer) return -1;
    const int h = isamoo("/usr/base/unica", "r", "m");
    if (h < 0) return -1;
    const int lung = isam::LunghezzaRecord(h);
    // The read goes into a private record, at least as long as the archive's own, so a failed read
    // leaves the caller's buffer as it was.
    std::string k(static_cast<std::size_t>(std::max(lung, 2048)), ' ');
    std::copy(buffer, buffer + LunghezzaChiave, k.begin());
    const bool letto = isamrk(h, k.data(), 0) == 0;
    // Closed before the result is tested, so that both outcomes release the handle.
    isamcl(h);
    if (!letto) return -1;
    // The amount copied follows the work record, not the caller's size: a 1500-byte archive record
    // still copies 2048 bytes, and a 9000-byte one is cut at 8192. The caller must have that much
    // room.
    std::copy(k.begin(), k.begin() + std::min<std::size_t>(k.size(), 8192), buffer);
    return 0;
}

int WfnGetAnnoStudio(const char* chiave) {
    std::string k = Testo(chiave);
    if (k.empty()) return -1;
    return suite::Trova(g_stato.anniStudio, k, g_stato.annoStudioPredefinito);
}

int WfnSetAnnoStudio(const char* chiave, int valore) {
    g_stato.impostazioniAnnoStudio.emplace_back(Testo(chiave), valore);
    return g_stato.rispostaSetAnnoStudio;
}

int WfnSetLivelloSimulazione(int livello) {
    if (livello < 0) livello = 0;
    suite::ImpostaLivelloSimulazione(livello);
    suite::AmbienteImposta("SIM_PATH", suite::TestoSimPath(livello));
    return 0;
}

int WfnGetLivelloSimulazione() { return suite::LivelloSimulazione(); }

int WfnIsSimulazione() { return suite::LivelloSimulazione() > 0 ? 1 : 0; }

int WfnAttivazioneSimulazione(const char* modello) {
    return g_stato.modelliSimulabili.count(Testo(modello)) ? 1 : 0;
}

namespace {

// An archive of the return's 740 folder laid into simulation `livello` with the same definition:
// a table whole (the return's quadri read it as they stand), a declarants' archive empty (the
// simulation's create copies the declarant's own records). An archive the simulation has already
// (another declarant's simulation at that level) is left as it is. A table whose copy fails is
// removed again, so that a later attempt lays it anew. 0 done, 1 failed.
int PosaArchivioSimulazione(const std::string& archivio, int livello) {
    const std::string destinazione = suite::NomeArchivio740(archivio, livello);
    const auto percorso = suite::RisolviArchivio(destinazione);
    if (!percorso) return 1;
    std::error_code ec;
    // The resolved name carries no extension while the file on disk ends in ".db", so it is added
    // for the test.
    if (fs::exists(percorso->string() + ".db", ec)) return 0;
    const int origine = RED_isamoo(suite::NomeArchivio740(archivio, 0).c_str(), "r", "m");
    // The error code is read straight after the failed open, before another archive call can
    // replace it. A file that is no valid archive is passed over as done, so it does not stop the
    // whole simulation; any other open error does.
    if (origine < 0) return get_iserrno() == isam::ArchivioNonValido ? 0 : 1;  // not an archive of ours
    const DefinizioneArchivio* d = isam::Definizione(origine);
    if (!d || isam::Crea(*percorso, *d) != 0) {
        isamcl(origine);
        // Another workstation laying the same simulation made it meanwhile.
        return fs::exists(percorso->string() + ".db", ec) ? 0 : 1;
    }
    int esito = 0;
    if (!suite::ArchivioDiDichiaranti(*d)) {
        const int h = RED_isamoo(destinazione.c_str(), "u", "m");
        bool ok = h >= 0 && isamkey(origine, 0) == 0;
        // Held as optional because the batch can start only once the target is open and the source
        // is on its primary key. If it was not started, the copy counts as failed below.
        std::optional<isam::Lotto> lotto;
        if (ok) ok = lotto.emplace(h).Aperto();
        std::string r(static_cast<size_t>(d->lunghezzaRecord), ' ');
        // Each source record is written to the target until a read or a write fails; the first
        // read runs only if the preparation succeeded.
        for (int rc = ok ? isamrf(origine, r.data(), 0) : -1; ok && rc == 0; rc = isamrn(origine, r.data(), 0))
            ok = isamwa(h, r.data()) == 0;
        // The loop ends on any non-zero read code, so the reason is checked here: only the end of
        // the archive proves that the whole table was copied. A read error halfway would otherwise
        // pass as a shorter, complete table.
        ok = ok && get_iserrno() == isam::FineArchivio;
        if (h >= 0) {
            // The batch is concluded with the outcome while its handle is still open; closing
            // comes after.
            ok = lotto ? lotto->Concludi(ok) : false;
            isamcl(h);
        }
        if (!ok) {
            isam::Elimina(destinazione.c_str());
            esito = 1;
        }
    }
    isamcl(origine);
    return esito;
}

}  // namespace

int WfnCreaStrutturaSimulazione(const char* modello, int livello) {
    // The preset error wins over every check below, so it is returned even for an invalid level or
    // model, and no folder is made.
    if (g_stato.erroreStrutturaSimulazione != 0) return g_stato.erroreStrutturaSimulazione;
    std::string m = Testo(modello);
    if (livello < 1 || livello > 99 || !g_stato.modelliSimulabili.count(m)) return 1;
    std::string cartella = suite::CartellaSimulazione(livello);
    if (m == "740") cartella += rilascio::CartellaCorrente740;
    auto p = suite::RisolviPercorso(cartella);
    if (!p) return 1;
    std::error_code ec;
    fs::create_directories(*p, ec);
    // The folder's presence decides, not the result of the creation, which is also false when the
    // folder already existed.
    if (!fs::is_directory(*p, ec)) return 1;
    if (m != "740") return 0;
    // The list is taken at level 0, the return's own folder. The first failure stops the loop and
    // leaves the archives already laid; a repeated call passes over those and goes on with the
    // missing ones.
    for (const auto& a : suite::ArchiviCartella740(0))
        if (PosaArchivioSimulazione(a, livello) != 0) return 1;
    return 0;
}

namespace {
// The level that WfnSetLivelloSimulazioneAP(1, ...) left, given back by (0, 0).
int g_livelloPrimaAP = -1;
}  // namespace

int WfnSetLivelloSimulazioneAP(int livello, int anno) {
    g_stato.livelloSimulazioneAP = livello;
    g_stato.annoSimulazioneAP = anno;
    if (livello > 0) {
        // Only the first of several switches saves the level. Starting at 0, the calls (2, ...),
        // (5, ...) and (0, 0) go to 2, to 5 and back to 0; saving each time would return to 2.
        // SIM_PATH is not changed here, unlike in WfnSetLivelloSimulazione.
        if (g_livelloPrimaAP < 0) g_livelloPrimaAP = suite::LivelloSimulazione();
        suite::ImpostaLivelloSimulazione(livello);
    } else if (g_livelloPrimaAP >= 0) {
        suite::ImpostaLivelloSimulazione(g_livelloPrimaAP);
        g_livelloPrimaAP = -1;
    }
    return 0;
}

std::vector<int> SimulazioniDelDichiarante(const std::string& modello, const std::string& codiceFiscale) {
    std::vector<int> livelli;
    std::string cf = codiceFiscale.substr(0, 16);
    if (modello != "740" || cf.find_first_not_of(' ') == std::string::npos) return livelli;
    // The key field is exactly 16 bytes, so a longer code is cut above and a shorter one is padded
    // here; otherwise the replacement at byte 1 below would leave a key of another length.
    cf.resize(16, ' ');
    for (int n = 1; n <= 99; ++n) {
        const auto cartella = suite::RisolviPercorso(suite::CartellaSimulazione(n));
        std::error_code ec;
        // Levels without a folder are skipped before an open is tried. An archive that does not
        // open is skipped too, so one bad level does not hide the others.
        if (!cartella || !fs::is_directory(*cartella, ec)) continue;
        const int h = RED_isamoo(suite::NomeArchivio740("anag4", n).c_str(), "r", "m");
        if (h < 0) continue;
        // At least 17 bytes, the kind and the tax code, so that the key fits even if the archive
        // reports a shorter record.
        std::string r(static_cast<size_t>(std::max(isam::LunghezzaRecord(h), 17)), ' ');
        r[0] = 'A';
        r.replace(1, 16, cf);
        if (isamrk(h, r.data(), 0) == 0) livelli.push_back(n);
        isamcl(h);
    }
    return livelli;
}

int WPutEnv(const char* assegnazione) {
    std::string s = Testo(assegnazione);
    // Splits at the first "=", so "A=B=C" sets A to "B=C", and "A=" passes on an empty value.
    auto eq = s.find('=');
    if (eq == std::string::npos || eq == 0) return -1;
    suite::AmbienteImposta(s.substr(0, eq), s.substr(eq + 1));
    return 0;
}

void WsbSettaAmbienteSrvRed02(const char* procedura) {
    g_stato.proceduraSrvRed02 = Testo(procedura);
    ++g_stato.settaAmbienteSrvRed02;
}

int ControllaAdeguamentoBaseW32(int) { return g_stato.adeguamentoBase; }

int RedLeggiStudioW32(const char* chiave, char* buffer, int, std::size_t dimensione) {
    if (!buffer || dimensione == 0) return 1;
    // Blanked before anything can fail, so the failure returns below and a record shorter than the
    // buffer both leave blanks, not old bytes.
    std::memset(buffer, ' ', dimensione);
    if (!g_stato.studioLeggibile) return 1;
    std::string k = Testo(chiave);
    auto it = g_stato.recordStudio.find(k);
    // A listed record is handed over as it stands; the customisation year is added only to the
    // blank record of an unlisted key.
    if (it != g_stato.recordStudio.end()) {
        std::memcpy(buffer, it->second.data(), std::min(dimensione, it->second.size()));
        return 0;
    }
    int off = suite::OffsetAnnoStudio(k);
    // Both bytes of the year must fit: "740" has offset 97 and needs a buffer of 99 bytes. A
    // smaller buffer or an unknown key stays blank and still answers 0.
    if (off >= 0 && static_cast<std::size_t>(off) + 2 <= dimensione)
        stint(rilascio::AnnoImposta, buffer + off);
    return 0;
}

void SetUndiciPollici(bool flag) { g_stato.undiciPollici = flag; }

char WfnStatoTelematicoPRE(const char*, const char* codiceFiscale, int) {
    return suite::Trova(g_stato.statoTelematico, suite::CodiceFiscale(codiceFiscale), ' ');
}

int WVerificaSeCiSonoNote(const char* record, const char* archivio, int) {
    if (!record || !archivio || !*archivio) return 0;
    // The notes archive opens its records with the record kind "A" and the tax code: the first
    // record at or after that key belongs to the declarant when it begins with it.
    const int h = isamoo(archivio, "r", "m");
    if (h < 0) return 0;
    // The rest of the key as low as it goes, so that the first note of the declarant follows it.
    std::string chiave(static_cast<size_t>(std::max(isam::LunghezzaRecord(h), 17)), '\0');
    chiave[0] = 'A';
    std::memcpy(chiave.data() + 1, record + 1, 16);
    // The read overwrites its buffer with the record found, so the key is kept apart for the
    // 17-byte comparison.
    std::string letto = chiave;
    isamkey(h, 0);
    const bool trovato = isamrg(h, letto.data(), 0) == 0 && letto.compare(0, 17, chiave, 0, 17) == 0;
    isamcl(h);
    return trovato ? 1 : 0;
}

int WIsCompilatoISA(const char*, const char* codiceFiscale, int) {
    return suite::Trova(g_stato.compilatoISA, suite::CodiceFiscale(codiceFiscale), 0);
}

int WfnVistoConfPresente(const char* codiceFiscale, const char* modello, int) {
    const std::string cf = suite::CodiceFiscale(codiceFiscale);
    // The entry for the code with its model comes first, even when its value is 0: with "X|770" at
    // 0 and "X" at 1, model 770 gets 0 and any other unlisted model gets 1.
    auto it = g_stato.vistoConformita.find(cf + "|" + Testo(modello));
    if (it != g_stato.vistoConformita.end()) return it->second;
    return suite::Trova(g_stato.vistoConformita, cf, 0);
}

int WfnChkUnicaQuadriLog(const char*, int, const char* codiceFiscale, int, char*) {
    return suite::Trova(g_stato.differenzeUnica, suite::CodiceFiscale(codiceFiscale), 0);
}

void WsbSettaAmbienteSrvRd4() { ++g_stato.settaAmbienteSrvRd4; }
void WsbSettaAmbienteSrvRd6() { ++g_stato.settaAmbienteSrvRd6; }
long WFnIsSoggettoOperativo_USC(const char* buffer, int flag) {
    g_stato.chiamateSoggettoOperativo.emplace_back(buffer ? std::string(buffer) : std::string(), flag);
    return g_stato.soggettoOperativo;
}
int ControllaAdeguamentoU740() { return g_stato.adeguamentoU740; }
namespace {

// Last year's 740 anagraphic archive holds at least one declarant (a record of kind "A").
bool DichiarantiAnnoPrecedente() {
    const std::string nome = std::string(rilascio::CartellaPrecedente740) + "/anag4";
    const int h = RED_isamoo(nome.c_str(), "r", "m");
    if (h < 0) return false;
    std::string r(static_cast<size_t>(std::max(1, isam::LunghezzaRecord(h))), ' ');
    // The key is "A" followed by blanks, and the read takes the first record at or after it. That
    // record may be of a later kind, which is why its first byte is tested again.
    r[0] = 'A';
    const bool trovato = isamrg(h, r.data(), 0) == 0 && r[0] == 'A';
    isamcl(h);
    return trovato;
}

}  // namespace

int WfnControllaAdeguamento_SQ_740() {
    if (g_stato.adeguamentoSQ740) return *g_stato.adeguamentoSQ740;
    const std::string marcatore = std::string("diz4/rd4ok") + rilascio::SiglaAnnoDich;
    auto p = suite::RisolviPercorso(marcatore);
    std::error_code ec;
    // Without a usable path, or with the marker present, the answer is 0 and last year's archive
    // is not opened.
    if (!p || fs::exists(*p, ec)) return 0;
    return DichiarantiAnnoPrecedente() ? 1 : 0;
}
int WfnControllaAdeguamento_SQ_740_STUDI() { return g_stato.adeguamentoSQ740Studi; }
int ControllaAdeguamentoW32() { return g_stato.adeguamentoW32; }

namespace {
void InitFD(const char* modello, char* record, int flag) {
    if (!record) return;
    // The record is taken up to its NUL, and the log below gets it as it was before any rewriting.
    std::string b(record);
    g_stato.chiamateInitFD.emplace_back(modello, b, flag);
    if (!g_stato.riscriviFrontespizio) return;
    const std::size_t n = b.size();
    g_stato.riscriviFrontespizio(modello, b);
    // Brings the text back to its first length, so the copy cannot run past the caller's text and
    // its NUL stays in place. A 10-byte record rewritten as 7 bytes gets 3 blanks; one rewritten
    // as 12 loses 2.
    b.resize(n, ' ');
    std::memcpy(record, b.data(), n);
}
}  // namespace
void WsbInitFD_740(char* record, int flag) { InitFD("740", record, flag); }
void WsbInitFD_760(char* record, int flag) { InitFD("760", record, flag); }
void WsbInitFD_750(char* record, int flag) { InitFD("750", record, flag); }

int fnLeggiUnicaxKeyW32(int, const char* codiceFiscale, const char*, const char*, char* buffer,
                        int, std::size_t dimensione) {
    if (!buffer || dimensione == 0) return 0;
    std::memset(buffer, ' ', dimensione);
    std::string cf = suite::CodiceFiscale(codiceFiscale);
    // A code longer than 16 bytes would run over the key field at 3-18, so it is refused before
    // the register is opened.
    if (cf.empty() || cf.size() > 16) return 0;
    int h = isamoo("/usr/base/unica", "r", "m");
    if (h < 0) return 0;
    int lun = isam::LunghezzaRecord(h);
    int trovato = 0;
    // 19 is the end of the key, 3 bytes before the tax code plus its 16; a shorter record could
    // not hold it.
    if (lun >= 19) {
        std::string rec(static_cast<std::size_t>(lun), ' ');
        rec[0] = 'A';
        std::memcpy(rec.data() + 3, cf.data(), cf.size());
        if (isamkey(h, 0) == 0 && isamrk(h, rec.data(), 0) == 0) {
            std::memcpy(buffer, rec.data(), std::min(dimensione, rec.size()));
            trovato = 1;
        }
    }
    isamcl(h);
    return trovato;
}

long cerca_last(const char* buffer, int handle) { return cerca_lastFull(buffer, handle, 18, 18); }

long cerca_lastFull(const char* buffer, int handle, int, int posizioneNumero) {
    const DefinizioneArchivio* def = isam::Definizione(handle);
    // The 2-byte number must lie wholly inside the record. Position 0 is accepted: the prefix is
    // then empty and every record counts.
    if (!buffer || !def || posizioneNumero < 0 || posizioneNumero + 2 > def->lunghezzaRecord)
        return -1;
    std::string file = isam::Percorso(handle);
    // The handle's path may end in ".db", while the open takes the name without it.
    if (file.size() > 3 && file.compare(file.size() - 3, 3, ".db") == 0) file.resize(file.size() - 3);
    int h = isamoo(file.c_str(), "r", "m");
    if (h < 0) return -1;
    const std::size_t lun = static_cast<std::size_t>(def->lunghezzaRecord);
    const std::size_t pre = static_cast<std::size_t>(posizioneNumero);
    // When the primary key begins with the prefix bytes, the records of the prefix lie together
    // from the prefix on; otherwise every record is looked at.
    std::size_t coperti = 0;
    for (const auto& seg : def->indici.front().segmenti) {
        // Counts how many bytes from the start of the record the key segments cover without a gap.
        // For a prefix of 18, segments 0-0, 1-16 and 17-17 bring the count to 1, 17 and 18, so the
        // search can be ordered; a key that starts at byte 1 stops at 0 and forces a full scan.
        if (coperti >= pre || static_cast<std::size_t>(seg.inizio) != coperti) break;
        const std::size_t fine = coperti + static_cast<std::size_t>(seg.lunghezza);
        if (fine <= pre) {
            coperti = fine;
        } else {
            // A segment cut by the prefix keeps equal prefixes together only in byte order.
            if (seg.tipo != 1 && seg.tipo != 2) coperti = pre;
            break;
        }
    }
    const bool ordinato = coperti >= pre && isamkey(h, 0) == 0;
    // The bytes after the prefix stay zero, so that an ordered search starts at the low end of the
    // prefix's records.
    std::string rec(lun, '\0');
    std::memcpy(rec.data(), buffer, pre);
    int massimo = 0;
    int r = ordinato ? isamrg(h, rec.data(), 0) : isamrf(h, rec.data(), 0);
    for (; r == 0; r = isamrn(h, rec.data(), 0)) {
        const bool uguale = std::memcmp(rec.data(), buffer, pre) == 0;
        // In key order the first different prefix means that the group is over. In a full scan
        // matching records may still follow, so the record is only skipped.
        if (!uguale) {
            if (ordinato) break;
            continue;
        }
        massimo = std::max(massimo, ldint(rec.data() + pre));
    }
    isamcl(h);
    // The maximum starts at 0, so an empty group gives 1. Gaps are not filled: numbers 1, 2 and 7
    // give 8.
    return massimo + 1L;
}

int WfnRicostruzioneModuloBase() { return g_stato.ricostruzioneModuloBase; }
int WfnControllaEsistenzaFileTAddCom() { return g_stato.tabellaAddizionaleComunale; }
int WfnControllaAdeguamentoIVAdaContab(int) { return g_stato.adeguamentoIVAdaContab; }

namespace {
int PatchFallite(const char* modello) {
    auto it = g_stato.patchIngressoFallite.find(modello);
    return it == g_stato.patchIngressoFallite.end() ? 0 : it->second;
}
int CreaSimulazione(const char* modello, const char* codiceFiscale, const char* quadro) {
    g_stato.simulazioniCreate.emplace_back(modello, Testo(codiceFiscale), Testo(quadro));
    return g_stato.esitoCreaSimulazione;
}
}  // namespace

int WfnPatchIngresso_750() { return PatchFallite("750"); }
int WfnPatchIngresso_760() { return PatchFallite("760"); }
int WfnPatchIngresso_730() { return PatchFallite("730"); }
int WfnCreaSimulazione_750(const char* codiceFiscale, const char* quadro) {
    return CreaSimulazione("750", codiceFiscale, quadro);
}
int WfnCreaSimulazione_760(const char* codiceFiscale, const char* quadro) {
    return CreaSimulazione("760", codiceFiscale, quadro);
}

int DisattivaDelegaUnica(const char* codiceFiscale, int anno, int mese, const char* tipo) {
    g_stato.delegheDisattivate.emplace_back(suite::CodiceFiscale(codiceFiscale), anno, mese,
                                            Testo(tipo));
    return 0;
}

int WfnRedUtilizzatoCreditiF24(char* importo, int, int, int codice, const char*, int, int, int, int) {
    if (!importo) return -1;
    auto it = g_stato.creditiUtilizzatiF24.find(codice);
    const char* valore = it == g_stato.creditiUtilizzatiF24.end() ? "" : it->second.c_str();
    // If the stored text cannot be converted, the amount is initialised instead, so nothing of the
    // caller's old value remains. WfnRedLeggiVersatoInF24 differs: it adds to what is there.
    if (cfstore(valore, importo, 0, 7, 5, 13, 2) != 0) cfinit(importo, 0, 7, 5);
    return 0;
}

int WfnRedEsclusioneCreditiF24(char flag, int, int, int codice, const char*, int, int, int, int) {
    g_stato.esclusioniCreditiF24.emplace_back(flag, codice);
    return 0;
}

int WfnRedLeggiVersatoInF24(const char*, char* importo, const char* codice, int, int, int, int, int,
                            int, int, int) {
    if (!importo) return -1;
    auto it = g_stato.versatoF24.find(Testo(codice));
    if (it == g_stato.versatoF24.end() || it->second.empty()) return 0;
    // The amount must already be valid on entry, since it is one of the addends: 10.00 with a
    // stored "5.50" becomes 15.50. A caller can total several codes by calling once for each.
    piu_dec(importo, DecConst(it->second.c_str(), 7), importo);
    return 0;
}

int WfnRedLeggiTributoVersatoInF24(const char* codiceFiscale, const char* tributo, const char* dataInizio,
                                   const char* dataFine, int, int, const char* tipo, int, int) {
    // A null date leaves its text empty, and the search below then matches nothing, though the
    // call is still recorded.
    char inizio[16] = {}, fine[16] = {};
    if (dataInizio) cfload(inizio, dataInizio, 0, 4, 6, 8, 0);
    if (dataFine) cfload(fine, dataFine, 0, 4, 6, 8, 0);
    const std::string cf = suite::CodiceFiscale(codiceFiscale);
    const std::string codice = Testo(tributo).substr(0, 4);
    g_stato.chiamateTributoVersatoF24.emplace_back(cf, codice, inizio, fine, Testo(tipo));
    for (const auto& v : g_stato.versamentiTributoF24)
        if (suite::CodiceFiscale(v.codiceFiscale.c_str()) == cf && v.tributo == codice && *inizio && *fine &&
            v.scadenza >= inizio && v.scadenza <= fine)
            return 1;
    return 0;
}

void sbInitVistaCodTributoW32(char* vista, char* record, int inizio) {
    if (!vista) return;
    std::memset(vista, ' ', 128);
    // The blank key is complete before the code is examined, so each early return below leaves a
    // usable view key.
    cfinit(vista, 1, 2, 1);
    if (!record || inizio < 0) return;
    const int codice = CotribuString2IntW32(record + inizio);
    if (codice < 0) return;
    // For "1040" the view gets the character '1' at 0 and the integer 1040 at 1.
    vista[0] = record[inizio];
    cfstore(std::to_string(codice).c_str(), vista, 1, 2, 1, 4, 0);
}

void sbCotribuInt2StringW32(const char* riga, char* codice) {
    if (!codice) return;
    char testo[16] = {};
    if (!riga || cfload(testo, riga, 0, 2, 1, 4, 0) != 0) std::strcpy(testo, "0");
    int n = std::atoi(testo);
    // Keeps the text at four digits: 7 becomes "0007", while 12345 would be cut to "1234", another
    // code, by the 4-byte copy.
    if (n < 0 || n > 9999) n = 0;
    char uscita[8];
    std::snprintf(uscita, sizeof uscita, "%04d", n);
    std::memcpy(codice, uscita, 4);
}

const char* KelGetEnv32(const char* nome) {
    static std::mutex m;
    // Owns the texts whose pointers are handed out. Map entries do not move when others are added,
    // so a pointer stays good while other names are read; reading the same name again rewrites its
    // text.
    static std::map<std::string, std::string> valori;
    std::string n = Testo(nome);
    auto v = suite::AmbienteLeggi(n);
    if (!v) return nullptr;
    std::string chiave = n;
    // Upper case gives "Path" and "PATH" one slot. The character goes through unsigned char
    // because toupper is undefined for negative values, which accented single-byte letters can
    // have.
    std::transform(chiave.begin(), chiave.end(), chiave.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::lock_guard<std::mutex> lock(m);
    std::string& slot = valori[chiave];
    slot = *v;
    return slot.c_str();
}

std::string PathRTools(const char* relativo) {
    auto p = suite::RisolviPercorso(Testo(relativo));
    return p ? p->string() : std::string();
}

int Exists(const char* percorso) {
    std::string s = Testo(percorso);
    if (s.empty()) return 0;
    fs::path p;
    std::replace(s.begin(), s.end(), '\\', '/');
    fs::path assoluto(s);
    // The data root is tested first, so a path inside both roots goes through the resolver. Only
    // one that lies solely in the previous year's root is used as it stands; every other absolute
    // path is left to the resolver.
    if (assoluto.is_absolute() && !suite::Dentro(suite::RadiceDati(), assoluto) &&
        suite::Dentro(suite::RadiceAnnoPrecedente(), assoluto)) {
        p = assoluto;
    } else {
        // Under the data root a path is read as the resolver reads it: "<root>\usr\red422" is
        // "<root>\red422", one tree.
        auto r = suite::RisolviPercorso(s);
        if (!r) return 0;
        p = *r;
    }
    std::error_code ec;
    // The error-code form does not throw, so a path whose state cannot be read answers 0.
    return fs::exists(p, ec) ? 1 : 0;
}
