// The one-off entry patches the shell runs at its first activation, each under its marker of
// the 740 folder, and their reports.
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/archivi_fasi.h"
#include "engines/adaptation/campi_registri.h"
#include "engines/adaptation/report.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "services/archivi_copia.h"
#include "services/kelmessaggi.h"
#include "services/semaforo.h"

namespace fs = std::filesystem;

namespace adeg {
namespace {

using namespace report;

inline constexpr int ModoMostra = 2064;
inline constexpr int ModoMostraElenco = 2068;
inline constexpr int LarghezzaTesto = 78;
inline constexpr int LarghezzaElenco = 80;
inline constexpr int LarghezzaRU = 116;

// The copy verification waits for a copy still growing: 20 looks, 500 ms apart.
inline constexpr int AttesePrimaDiRinunciare = 20;
inline constexpr auto IntervalloAttesa = std::chrono::milliseconds(500);

// ---- markers, in the order of the patches ---------------------------------------------------
constexpr const char* MarcaTabelle = "rd4tab23";
constexpr const char* MarcaDeduzioni = "RD4RFG23";
constexpr const char* MarcaRU = "DisattivaRU";
constexpr const char* MarcaUCC = "RD4UCC23";
constexpr const char* MarcaProroga = "rd4uvr23";
constexpr const char* MarcaIsa = "RD4SOISA";
constexpr const char* MarcaSecondiAcconti = "rd4uv223";

constexpr const char* CartellaSetup = "diz4/arc23";
constexpr const char* CartellaAppoggio = "diz4/idx";

// The setup tables of the table patch: each copied twice, the copies verified as marked.
struct CopiaTabella {
    // Looked for in CartellaSetup and copied under the same name into both folders.
    const char* file;
    const char* prima;
    // When false the copy is still made, but a bad result is not counted as a failure.
    bool verificaPrima;
    const char* seconda;
    bool verificaSeconda;
};
// Seven files give fourteen copies, eleven of them verified, so PatchTabelle returns between 0 and
// 11. For datidc the second folder is verified only on the ".idx" row: both names of an archive
// lead to the same ".db", so one check covers the pair.
constexpr CopiaTabella TabelleSetup[] = {
    {"tabdc.dat", Cartella740, true, CartellaAppoggio, false},
    {"tabdc.idx", Cartella740, true, CartellaAppoggio, false},
    {"datidc.dat", Cartella740, true, CartellaAppoggio, false},
    {"datidc.idx", Cartella740, true, CartellaAppoggio, true},
    {"740.del", Cartella740, true, CartellaAppoggio, true},
    {"tabrx.dat", CartellaAppoggio, true, Cartella740, true},
    {"tabrx.idx", CartellaAppoggio, true, Cartella740, true},
};
// Copied again, into both folders, by the deferral patch and by the one marked MarcaIsa, since
// each patch has its own marker and may run on a different entry from the table patch.
constexpr const char* TabelleRate[] = {"tabrx.dat", "tabrx.idx"};

// ---- the semaphore: asked before each patch that works across all declarants, released after
// it, so that no hold outlives its patch.
class PermessoSemaforo {
public:
    // Only a positive result counts as a grant. The destructor releases nothing when the request
    // was refused, so each caller must look at Concesso() before working.
    PermessoSemaforo() : concesso_(SemaforoServ32(0, suite::SemaforoEsclusivo, 0, 0, 512, 0, 1, g_lpSemaforoEnv) > 0) {}
    ~PermessoSemaforo() {
        if (concesso_) suite::SemaforoServ32Rilascia(g_lpSemaforoEnv);
    }
    bool Concesso() const { return concesso_; }
    PermessoSemaforo(const PermessoSemaforo&) = delete;
    PermessoSemaforo& operator=(const PermessoSemaforo&) = delete;

private:
    bool concesso_;
};

// An empty string means that no data path could be built; CopiaDaSetup tests for it before
// copying.
std::string Percorso(const std::string& cartella, const char* file) {
    auto p = PercorsoDati(cartella + "/" + file);
    return p ? p->string() : std::string();
}

// The size of a file, or of the archive a ".dat"/".idx" name stands for; -1 when missing.
long Dimensione(const std::string& file) {
    // The error_code form of file_size reports a missing file through ec instead of throwing. The
    // name is taken as given: VerificaCopia turns ".dat" and ".idx" names into the archive's file
    // before calling.
    std::error_code ec;
    auto n = fs::file_size(file, ec);
    return ec ? -1 : static_cast<long>(n);
}

// Only all-lowercase and all-uppercase extensions are recognised; a name such as "740.del" is not
// an archive and is compared by size.
bool NomeArchivio(const std::string& file) {
    const std::string e = fs::path(file).extension().string();
    return e == ".dat" || e == ".idx" || e == ".DAT" || e == ".IDX";
}

// Swaps the extension only, so "tabrx.dat" and "tabrx.idx" both become "tabrx.db" in the same
// folder.
std::string FileArchivio(const std::string& file) { return (fs::path(file).replace_extension(".db")).string(); }

// 0 when the copy matches its source, else 1. An archive is compared as an archive; another
// file by size, waiting for a copy that is still being written.
int VerificaCopia(const std::string& sorgente, const std::string& destinazione) {
    // For an archive both ".db" files must exist at once; there is no waiting on this branch, and
    // the comparison is left to CopiaUguale.
    if (NomeArchivio(sorgente)) {
        const std::string a = FileArchivio(sorgente), b = FileArchivio(destinazione);
        if (Dimensione(a) < 0 || Dimensione(b) < 0) return 1;
        return fasi::CopiaUguale(a, b) ? 0 : 1;
    }
    // The source size is read once, before the loop, and is the target for the growing copy. A
    // source or a copy missing at this point fails immediately, without waiting.
    const long attesa = Dimensione(sorgente);
    if (attesa < 0 || Dimensione(destinazione) < 0) return 1;
    // The size is read again before each pause and once after the last. Twenty pauses of 500 ms
    // mean that a copy which never reaches the expected size, or has passed it, is given up after
    // about ten seconds.
    for (int i = 0; Dimensione(destinazione) != attesa; ++i) {
        if (i >= AttesePrimaDiRinunciare) return 1;
        std::this_thread::sleep_for(IntervalloAttesa);
    }
    return 0;
}

// Copies a setup file into a folder and, when asked, verifies it: the failures (0 or 1).
int CopiaDaSetup(const char* file, const char* cartella, bool verifica) {
    const std::string da = Percorso(CartellaSetup, file), a = Percorso(cartella, file);
    // With either path missing nothing is copied, and this counts as a failure only for a copy
    // that was to be verified.
    if (da.empty() || a.empty()) return verifica ? 1 : 0;
    // The outcome is judged from the files afterwards, by VerificaCopia, and not from the copy
    // call itself.
    _MCCopy(da.c_str(), a.c_str());
    return verifica ? VerificaCopia(da, a) : 0;
}

// Two files into two folders, all verified: the result runs from 0 to 4 and is added to the
// caller's count of failures.
int CopiaTabelleRate() {
    int falliti = 0;
    for (const char* t : TabelleRate) {
        falliti += CopiaDaSetup(t, CartellaAppoggio, true);
        falliti += CopiaDaSetup(t, Cartella740, true);
    }
    return falliti;
}

// ---- 2. the table patch ------------------------------------------------------------------------
int PatchTabelle() {
    int falliti = 0;
    {
        // The inner block ends the progress display before the closing message is shown.
        Avanzamento avanzamento(" Elaborazione in corso...        ");
        for (const auto& t : TabelleSetup) {
            falliti += CopiaDaSetup(t.file, t.prima, t.verificaPrima);
            falliti += CopiaDaSetup(t.file, t.seconda, t.verificaSeconda);
        }
    }
    if (falliti == 0) {
        // The marker is written only when every verified copy matched; after a failure the whole
        // set is copied again at the next entry.
        ScriviMarcatore(MarcaTabelle);
        KelMessaggio(0, 0, 0, TipoMessaggioNotizia, "Operazione completata.");
    }
    return falliti;
}

// Opens each declarant of "/usr/diz4/anag4" in key order for `f(anagrafico)`, closing it again.
template <typename F>
void PerOgniDichiaranteAperto(int anag, F&& f) {
    std::string a(static_cast<size_t>(isam::LunghezzaRecord(anag)), ' ');
    // A record shorter than the standard length would not hold the fields read below, so such an
    // archive is not walked at all.
    if (a.size() < LunghezzaQuadro) return;
    // With the rest of the key left blank, the first read lands on the first "A" record; the walk
    // stops at the first record of another type or when a read fails.
    a[TipoRecord] = 'A';
    // One declarant's opening after the other over the same archives: their paths are looked at
    // once, and their read transactions wait for the next declarant's while nothing changes.
    isam::LottoLetture lotto;
    for (int rc = isamrg(anag, a.data(), 0); rc == 0 && a[TipoRecord] == 'A'; rc = isamrn(anag, a.data(), 0)) {
        // A declarant that does not open is skipped without a closing call: WChiudiDichiarante is
        // paired only with a successful opening.
        if (WApriDichiarante(std::string(a.data() + CodiceFiscale, LunghezzaCodice).c_str(),
                             ldint(a.data() + anag4::CodiceAzienda)) == 0)
            continue;
        // The callback runs while the declarant is open, which WIsCompilato, WDisattivaQuadro and
        // BloccoDichiarante rely on. A return inside it leaves only the callback, so the closing
        // call still follows. It must not change the record, because the same buffer is used to
        // read the next one.
        f(a.data());
        WChiudiDichiarante();
    }
}

bool CompilatoEDefinitivo(const char* quadro) { return WIsCompilato(quadro) != 0 && WIsDefinitivo(quadro) != 0; }

// The open declarant's block of the return structure: company code and denomination.
struct Blocco {
    int codice;
    std::string denominazione;
};
// To be called only between the opening and the closing of a declarant, since it reads the return
// structure of the one currently open. The values are copied out, so the result can outlive the
// closing.
Blocco BloccoDichiarante() {
    const char* b = WGetStructDichiarazione() + strdich::BloccoDichiarante;
    return {ldint(b + strdich::BloccoCodiceAzienda), Denominazione(b + strdich::BloccoCognome, b + strdich::BloccoNome)};
}

// Shared by the deferral and UCC reports, which call it just before their first row; it writes
// every line at the 78-column width.
void Intestazione78(std::FILE* f, const std::string& titolo, std::initializer_list<const char*> righe,
                    const char* colonne) {
    Centrata(f, titolo, LarghezzaTesto);
    Riga(f, "", LarghezzaTesto);
    for (const char* r : righe) Riga(f, r, LarghezzaTesto);
    Riga(f, Trattini(LarghezzaTesto), LarghezzaTesto);
    Riga(f, colonne, LarghezzaTesto);
}

// ---- 6. the deferred-payment report "reportUVR.txt" ----------------------------------------------
int ReportProroga() {
    WGetStructDichiarazione();
    if (!PathArcImpostato()) return 1;
    auto p = File740("reportUVR.txt");
    std::FILE* f = p ? Crea(p->string()) : nullptr;
    if (!f) return 0;
    int anag = isamoo("/usr/diz4/anag4", "r", "m");
    // Held in an optional so that it can be ended by hand, before the finished report is shown,
    // and not at the end of the function.
    std::optional<Avanzamento> avanzamento(std::in_place,
                                           Formato("Elaborazione Proroga Versamenti %d", AnnoCorrente).c_str());
    // The heading waits for the first declarant to list. The flag also tells MostraReport whether
    // anyone was listed.
    bool intestato = false;
    if (anag >= 0) {
        PerOgniDichiaranteAperto(anag, [&](const char* a) {
            // One flag for each payments quadro. A declarant is listed when at least one is both
            // compiled and definitive, and the row shows which.
            const char flag1 = CompilatoEDefinitivo("740_VR") ? 'X' : ' ';
            const char flag2 = CompilatoEDefinitivo("CC") ? 'X' : ' ';
            if (flag1 == ' ' && flag2 == ' ') return;
            if (!intestato) {
                Intestazione78(f, Formato("Elaborazione Proroga Versamenti DD.RR. %d", AnnoCorrente),
                               {"In seguito alla proroga dei versamenti sono state modificate le tabelle di",
                                "versamento delle diverse categorie di contribuenti in funzione dello",
                                "slittamento delle date di scadenza.",
                                "Di seguito vengono elencati le dichiarazioni che hanno i quadri dei versamenti",
                                "confermati e in definitivo"},
                               "Codice Codice Fiscale   Denominazione                            UVR CCIAA");
                intestato = true;
            }
            const Blocco b = BloccoDichiarante();
            char riga[256];
            // The precision pads the company code with zeros, so 27 prints as "0027"; the
            // denomination is cut or padded to 40 characters to keep the flags in their columns.
            std::snprintf(riga, sizeof riga, "%-.4d   %16.16s %-40.40s [%c]  [%c]", b.codice,
                          std::string(a + CodiceFiscale, LunghezzaCodice).c_str(), b.denominazione.c_str(), flag1, flag2);
            RigaDati(f, riga);
        });
        isamcl(anag);
    }
    avanzamento.reset();
    // Closed before it is shown, so that buffered rows have reached the file.
    std::fclose(f);
    MostraReport(p->string(), ModoMostra, TitoloReportProroga, intestato);
    return 0;
}

// ---- 5. the UCC report "reportUCC.txt" ----------------------------------------------------------
inline constexpr int ImportoUCC1 = 278;
inline constexpr int ImportoUCC2 = 194;

int ReportUCC() {
    WGetStructDichiarazione();
    if (!PathArcImpostato()) return 1;
    auto p = File740("reportUCC.txt");
    std::FILE* f = p ? Crea(p->string()) : nullptr;
    if (!f) return 0;
    int anag = isamoo("/usr/diz4/anag4", "r", "m");
    int qrx = isamoo("/USR/DIZ4/QRX", "u", "m");
    std::optional<Avanzamento> avanzamento(std::in_place, "Elaborazione UCC");
    bool intestato = false;
    std::string r;
    if (anag >= 0) {
        PerOgniDichiaranteAperto(anag, [&](const char* a) {
            // Without the QRX archive the amounts cannot be tested, so nobody is listed and no
            // quadro is touched.
            if (WIsCompilato("740_CC") == 0 || qrx < 0) return;
            if (!LeggiQuadro(qrx, r, a + CodiceFiscale, '1', 1)) return;
            // Either amount being non-zero is enough to go on; only a record with both at zero is
            // passed over.
            if (TestCampo(r.data(), ImportoUCC1, 7, 5) == 0 && TestCampo(r.data(), ImportoUCC2, 7, 5) == 0) return;
            // Only a quadro that is compiled and definitive is deactivated. The row below does not
            // depend on it: a declarant with an amount is listed even when neither quadro was
            // definitive.
            if (CompilatoEDefinitivo("740_CC")) WDisattivaQuadro("740_CC");
            if (CompilatoEDefinitivo("740_VR")) WDisattivaQuadro("740_VR");
            if (!intestato) {
                Intestazione78(f, "Elaborazione Diduzud Aderere Rudazuv",
                               {"Con Risoluzione n. 34/E del 26 giugno 2023 dell'Agenzia delle Entrate e' stato",
                                "disposto che il versamento delle seguenti imposte:",
                                "  - Imposta sostitutiva delle imposte sui redditi degli utili e delle riserve",
                                "    di utile  Aliquota ordinaria, da versare con codice tributo 1723, indicata",
                                "    nel rigo RQ101 col.1",
                                "  - Imposta sostitutiva delle imposte sui redditi degli utili e delle riserve",
                                "    di utile  Aliquota ridotta, da versare con codice tributo 1724, indicata",
                                "    nel rigo RQ101 col.2",
                                "Venga effettuato tramite il modello F24 Versamenti con elementi identificativi",
                                "(F24 ELIDE). Di seguito sono elencati i dichiaranti, che hanno i righi RQ101",
                                "col.1 e RQ101 col.2 compilati, per i quali e' necessario rientrare e",
                                "riconfermare i quadri UCC ed UVR"},
                               "Codice Codice Fiscale   Denominazione");
                intestato = true;
            }
            const Blocco b = BloccoDichiarante();
            char riga[256];
            std::snprintf(riga, sizeof riga, "%-.4d   %16.16s %-40.40s", b.codice,
                          std::string(a + CodiceFiscale, LunghezzaCodice).c_str(), b.denominazione.c_str());
            RigaDati(f, riga);
        });
    }
    for (int h : {qrx, anag})
        if (h >= 0) isamcl(h);
    avanzamento.reset();
    std::fclose(f);
    MostraReport(p->string(), ModoMostra, TitoloReportUCC, intestato);
    return 0;
}

// ---- 3. the flat-deduction report "reportat.txt" -------------------------------------------------
// RF and RG: a 2-byte count and the amount it must equal, two tests per quadro.
struct ProvaDeduzione {
    // A count of zero switches the test off, whatever the amount holds.
    int contatore;
    int importo;
    const char* valore;
};
// With a count of 2 at 1066 and 16.80 at 1089 the first flag stays blank; with 20.00 at 1089 it
// becomes "X". RF and RG share offsets and values, and differ only in the archive read and the
// columns marked.
constexpr ProvaDeduzione ProveRF[] = {{.contatore = 1066, .importo = 1089, .valore = "16.80"},   // c.43
                                      {.contatore = 1062, .importo = 1068, .valore = "48.00"}};  // c.44
constexpr ProvaDeduzione ProveRG[] = {{.contatore = 1066, .importo = 1089, .valore = "16.80"},   // c.16
                                      {.contatore = 1062, .importo = 1068, .valore = "48.00"}};  // c.17

// Writes to flag[0] and flag[1] only, and only to set an "X". A missing archive or record leaves
// both as the caller prepared them.
void FlagDeduzioni(int h, const char* anagrafico, const ProvaDeduzione (&prove)[2], char* flag) {
    std::string r;
    if (h < 0 || !LeggiQuadro(h, r, anagrafico + CodiceFiscale, '2', 1)) return;
    for (int i = 0; i < 2; ++i)
        if (ldint(r.data() + prove[i].contatore) != 0 &&
            cfcmp(r.data() + prove[i].importo, DecConst(prove[i].valore, 7), 5, 7) != 0)
            flag[i] = 'X';
}

void IntestazioneDeduzioni(std::FILE* f) {
    const std::string colonne = "Codice Codice Fiscale   Denominazione/Ragione Sociale  c.43  c.44   c.16  c.17";
    Riga(f, "", LarghezzaElenco);
    Centrata(f, "Diduzud Aderere Rudazuv", LarghezzaElenco);
    Riga(f, "", LarghezzaElenco);
    for (const char* r : {"Elenco delle dichiarazioni che devono rideterminare il valore indicato nei ",
                          "righi RF55, cod.43 e 44, ed RG 22, cod.16 e 17, per effetto della modifica ",
                          "delle deduzioni forfettarie per autotrasportatori che effettuano trasporti ",
                          "entro e fuori comune (Comunicato stampa n.103 del 16/6/2023)."})
        Riga(f, r, LarghezzaElenco);
    Riga(f, "", LarghezzaElenco);
    // "RF55" over the pair c.43/c.44, "RG22" over c.16/c.17.
    std::string sopra(colonne.size(), ' ');
    // Centres the label over its two columns: "c.43" starts at 55 and "c.44" ends at 64, so "RF55"
    // takes 58 to 61. Replacing four characters with four keeps the line length, and the positions
    // follow the column line if that changes.
    sopra.replace(colonne.find("c.43") + 3, 4, "RF55");
    sopra.replace(colonne.find("c.16") + 3, 4, "RG22");
    Riga(f, sopra, LarghezzaElenco);
    Riga(f, colonne, LarghezzaElenco);
    Riga(f, Trattini(LarghezzaElenco), LarghezzaElenco);
}

int ReportDeduzioni() {
    if (!PathArcImpostato()) return 1;
    auto p = File740("reportat.txt");
    std::FILE* f = p ? Crea(p->string()) : nullptr;
    if (!f) return 0;
    int unica = isamoo("/usr/base/unica", "r", "m");
    int anag = isamoo("/usr/diz4/anag4", "r", "m");
    int qf = isamoo("/usr/diz4/QF", "r", "m");
    int qg = isamoo("/usr/diz4/QG", "r", "m");
    std::optional<Avanzamento> avanzamento(std::in_place, " Elaborazione in corso ");
    bool intestato = false;
    // Names and numbers come from this archive, so when it cannot be opened or switched to index 1
    // no declarant is examined and the report has no rows.
    if (unica >= 0 && isamkey(unica, 1) == 0) {
        PerOgniDichiarante(anag, [&](const char* a) {
            // Positions 0 and 1 belong to RF (c.43, c.44), positions 2 and 3 to RG (c.16, c.17);
            // the second call therefore gets the array moved on by two.
            char flag[4] = {' ', ' ', ' ', ' '};
            FlagDeduzioni(qf, a, ProveRF, flag);
            FlagDeduzioni(qg, a, ProveRG, flag + 2);
            if (std::memchr(flag, 'X', 4) == nullptr) return;
            // The declarant is looked up by fiscal code in a record blank but for its type. One
            // with flags set but no record here is left out of the list.
            std::string u(static_cast<size_t>(isam::LunghezzaRecord(unica)), ' ');
            u[0] = 'A';
            std::memcpy(u.data() + unica::CodiceFiscale, a + CodiceFiscale, LunghezzaCodice);
            if (isamrk(unica, u.data(), 0) != 0) return;
            if (!intestato) IntestazioneDeduzioni(f);
            intestato = true;
            char riga[256];
            std::snprintf(riga, sizeof riga, "%4.4d   %16.16s %-32.32s[%c]  [%c]     [%c]  [%c]",
                          ldint(u.data() + unica::Numero), std::string(a + CodiceFiscale, LunghezzaCodice).c_str(),
                          Denominazione(u.data() + unica::Cognome, u.data() + unica::Nome).c_str(), flag[0], flag[1],
                          flag[2], flag[3]);
            RigaDati(f, riga);
        });
    }
    for (int h : {qg, qf, anag, unica})
        if (h >= 0) isamcl(h);
    avanzamento.reset();
    std::fclose(f);
    MostraReport(p->string(), ModoMostraElenco, TitoloReportDeduzioni, intestato);
    return 0;
}

// ---- 4. the tax-credit reconfirmation "reportRU.txt" ---------------------------------------------
namespace ru {
inline constexpr char Sezione1 = '1';
inline constexpr char Sezione4 = '4';
inline constexpr int CodiceCredito = 25;   // 2
// In the accounting archives any non-blank character here counts as confirmed; in the current
// archive only a blank is replaced.
inline constexpr int Riconferma = 694;     // 1: "Y" once confirmed from the accounting modules
inline constexpr int CodiceAzienda = 20;   // 2-byte integer
inline constexpr int InteroA = 1999, InteroB = 2001;        // 2-byte integers
inline constexpr int ImportoA = 2014, ImportoB = 2025;      // 11-byte amounts, 18 digits, 3 decimals
inline constexpr int LunghezzaChiave = 18;
}  // namespace ru
constexpr const char* CreditiContabili[] = {"H4", "2H", "3H", "L3", "2L", "3L"};

bool CreditoContabile(const char* r) {
    for (const char* c : CreditiContabili)
        if (std::memcmp(r + ru::CodiceCredito, c, 2) == 0) return true;
    return false;
}

// The accounting module's record with the same first 18 bytes and credit code: 1 found with
// the confirmation byte set, 0 found without it or not found.
int ConfermatoInContabilita(int h, const char* r) {
    // An archive that did not open counts as "not confirmed", so the caller can pass its handle
    // without testing it.
    if (h < 0) return 0;
    std::string c(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    if (c.size() < LunghezzaQuadro) return 0;
    std::memcpy(c.data(), r, ru::LunghezzaChiave);
    // Starting from module 0 puts the first read on the lowest module under this key; the loop
    // then goes through the modules until the 18-byte prefix changes.
    stint(0, c.data() + NumeroModulo);
    for (int rc = isamrg(h, c.data(), 0); rc == 0; rc = isamrn(h, c.data(), 0)) {
        if (std::memcmp(c.data(), r, ru::LunghezzaChiave) != 0) break;
        // The first module with the same credit code decides, even when it is not confirmed; later
        // ones are not looked at.
        if (std::memcmp(c.data() + ru::CodiceCredito, r + ru::CodiceCredito, 2) == 0)
            return c[ru::Riconferma] != ' ' ? 1 : 0;
    }
    return 0;
}

// The year is reduced to its last two digits: with AnnoCorrente at 2023, Contabilita(1) ends in
// "C_22" and Contabilita(2) in "C_21".
std::string Contabilita(int anni) {
    return std::string("/usr/diz4/qu|C_") + std::to_string((AnnoCorrente - anni) % 100);
}

void RiconfermaCreditiRU() {
    // This patch tests and writes its marker itself, so the entry function calls it without a
    // condition.
    if (fnEsisteFileArchivi(MarcaRU)) return;
    WGetStructDichiarazione();
    if (!PathArcImpostato()) return;
    // The report is written when it can be made; the conversion runs whether or not.
    auto p = File740("reportRU.txt");
    std::FILE* f = p ? Crea(p->string()) : nullptr;
    if (f) {
        Riga(f, "");
        Riga(f, "Di seguito la lista dei dichiaranti per cui è necessario riconfermare il quadro RU per adeguamento crediti BNS ");
        Riga(f, "provenienti da moduli Contabili da Anni precedenti:");
        Riga(f, "");
        Riga(f, Trattini(LarghezzaRU));
        Riga(f, "");
        Riga(f, " Codice    Denominazione                          ");
    }
    int c21 = RED_isamoo(Contabilita(2).c_str(), "r", "m");
    int c22 = RED_isamoo(Contabilita(1).c_str(), "r", "m");
    int qu = isamoo("/usr/diz4/qu", "u", "m");
    bool elencato = false, percorso = false;
    if (qu >= 0) {
        std::string r(static_cast<size_t>(isam::LunghezzaRecord(qu)), ' ');
        std::string ultimo;
        r[TipoRecord] = 'A';
        r[Sottotipo] = ru::Sezione1;
        stint(0, r.data() + NumeroModulo);
        int rc = r.size() >= LunghezzaQuadro ? isamrg(qu, r.data(), 0) : -1;
        for (; rc == 0 && r[TipoRecord] == 'A'; rc = isamrn(qu, r.data(), 0)) {
            bool riscritto = false;
            if (r[Sottotipo] == ru::Sezione1) {
                // The archive of the year before must be open; the one of two years before is
                // consulted only when the first does not confirm. A byte already filled is left
                // alone, so a second walk does not rewrite the record.
                if (c22 >= 0 && CreditoContabile(r.data()) && r[ru::Riconferma] == ' ' &&
                    (ConfermatoInContabilita(c22, r.data()) == 1 || ConfermatoInContabilita(c21, r.data()) == 1)) {
                    r[ru::Riconferma] = 'Y';
                    // Set only after a successful rewrite: the declarant's quadri are deactivated
                    // below only when the archive really changed.
                    riscritto = isamrw(qu, r.data()) == 0;
                    if (!riscritto) errdisp(2, "/usr/diz4/qu");
                }
            } else if (r[Sottotipo] == ru::Sezione4) {
                const int a = ldint(r.data() + ru::InteroA), b = ldint(r.data() + ru::InteroB);
                // Converted once: the integers are cleared, so a record met again keeps its amounts.
                if (a != 0 || b != 0) {
                    // Both amounts are written as soon as one integer is non-zero: 250 and 0 give
                    // the amounts 250 and 0. This branch does not set riscritto, so the conversion
                    // alone neither deactivates quadri nor lists the declarant.
                    cfstore(std::to_string(a).c_str(), r.data(), ru::ImportoA, 11, 5, 18, 3);
                    cfstore(std::to_string(b).c_str(), r.data(), ru::ImportoB, 11, 5, 18, 3);
                    stint(0, r.data() + ru::InteroA);
                    stint(0, r.data() + ru::InteroB);
                    if (isamrw(qu, r.data()) != 0) errdisp(2, "/usr/diz4/qu");
                }
            }
            const std::string codice = r.substr(CodiceFiscale, LunghezzaCodice);
            // Several rewritten records in a row for one declarant open it only once. The code is
            // remembered even when the opening fails, so it is not tried again for the next
            // record.
            if (riscritto && codice != ultimo) {
                if (WApriDichiarante(codice.c_str(), ldint(r.data() + ru::CodiceAzienda)) != 0) {
                    // Deactivated whatever their state, unlike in ReportUCC, and whether or not
                    // the report file could be created.
                    WDisattivaQuadro("740_RU");
                    WDisattivaQuadro("740_CC");
                    WDisattivaQuadro("740_VR");
                    if (f) {
                        const Blocco b = BloccoDichiarante();
                        const char* blocco = WGetStructDichiarazione() + strdich::BloccoDichiarante;
                        char riga[256];
                        std::snprintf(riga, sizeof riga, " %4.4d   %16.16s %-40.40s", b.codice,
                                      std::string(blocco + strdich::BloccoCodiceFiscale, LunghezzaCodice).c_str(),
                                      b.denominazione.c_str());
                        RigaDati(f, riga);
                    }
                    elencato = true;
                    WChiudiDichiarante();
                }
                ultimo = codice;
            }
        }
        // A zero rc means that the walk stopped at a record of another type, which is a complete
        // walk. Otherwise only the end of the archive counts as complete, not a read error. The
        // error code is read before isamcl, which could replace it.
        percorso = rc != 0 ? get_iserrno() == isam::FineArchivio : true;
        isamcl(qu);
    }
    for (int h : {c22, c21})
        if (h >= 0) isamcl(h);
    if (f) {
        std::fclose(f);
        MostraReport(p->string(), ModoMostraElenco, TitoloReportRiconfermaRU, elencato);
    }
    // Done once the archive was walked to its end: a walk that did not happen is tried again.
    if (percorso) ScriviMarcatore(MarcaRU);
}

}  // namespace

}  // namespace adeg

using namespace adeg;

extern "C" {

int WfnPatchIngresso_740() {
    // Without this marker nothing is run and 0 is returned, the same value as for a run without
    // failures.
    if (!fnEsisteFileArchivi("rd4ok23")) return 0;
    // Runs through all the patches, adding up copies that failed verification and semaphores
    // refused. Later patches look at the total, so an early failure also holds back the markers
    // that need it to be zero.
    int falliti = 0;
    if (!fnEsisteFileArchivi(MarcaTabelle)) falliti += PatchTabelle();
    // The marker follows the report whatever it returns, so this list is produced once.
    if (!fnEsisteFileArchivi(MarcaDeduzioni)) {
        ReportDeduzioni();
        ScriviMarcatore(MarcaDeduzioni);
    }
    RiconfermaCreditiRU();
    if (!fnEsisteFileArchivi(MarcaUCC)) {
        // Held to the end of the block, so the marker is written before the release, and the next
        // patch asks again for itself. A refusal leaves the marker unwritten and the patch for the
        // next entry.
        PermessoSemaforo s;
        if (!s.Concesso()) {
            ++falliti;
        } else {
            ReportUCC();
            ScriviMarcatore(MarcaUCC);
        }
    }
    if (!fnEsisteFileArchivi(MarcaProroga)) {
        PermessoSemaforo s;
        if (!s.Concesso()) {
            ++falliti;
        } else {
            falliti += CopiaTabelleRate();
            ReportProroga();
            // The total includes earlier patches: if the UCC semaphore was refused and this one
            // granted, tables and report are done now, and done again at the next entry.
            if (falliti == 0) ScriviMarcatore(MarcaProroga);
        }
    }
    if (!fnEsisteFileArchivi(MarcaIsa)) {
        PermessoSemaforo s;
        if (!s.Concesso()) {
            ++falliti;
        } else {
            // Failures here do not hold back this patch's own marker, but they do stop the last
            // patch below.
            falliti += CopiaTabelleRate();
            WfnListaSoggettiISA_740("RD4SEL", nullptr);
            ScriviMarcatore(MarcaIsa);
        }
    }
    if (!fnEsisteFileArchivi(MarcaSecondiAcconti)) {
        PermessoSemaforo s;
        // Nothing follows this patch, so a refusal returns at once with itself counted.
        if (!s.Concesso()) return falliti + 1;
        // Runs only after an entry with no failure so far; otherwise its marker stays unwritten
        // and it waits for a later entry.
        if (falliti == 0) {
            if (PathArcImpostato()) {
                if (auto p = File740("ReportIIACC.TXT")) report::ScriviReportIIACC(p->string(), true);
            }
            ScriviMarcatore(MarcaSecondiAcconti);
        }
    }
    return falliti;
}

}  // extern "C"
