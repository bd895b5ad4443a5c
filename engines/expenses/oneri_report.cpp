// The adaptation check report: after the year-to-year adaptation, every declarant's furniture
// prospects of the previous year are numbered again in a work archive, as the carry numbers
// them; the declarants whose rows take other numbers are listed in "reportOneri.txt", because
// their rows RP57-RP59 (E57-E59 in the 730) may have been carried with wrong row numbers.
//
// The work archive is this run's own: a new archive with a name no other archive has, made under
// the data root and removed through the ISAM layer at the end, so that nothing else is touched.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "engines/campi/rp.h"
#include "engines/expenses/campi_anagrafiche.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"

namespace ONERI_NS {

namespace {

namespace fs = std::filesystem;

constexpr const char* TestoNessunaAnomalia = "Elaborazione conclusa senza anomalie";
constexpr const char* Trattini = "---------------------------------------------------------------------------------\n";
constexpr int ModoVisualizza = 2064;

// The screen the progress window is centred on (the suite's windows have no screen of their own).
constexpr int LarghezzaSchermo = 800;
constexpr int AltezzaSchermo = 600;

// The declarants' record: the declarant, and the spouse's block further on (730).
constexpr int OffCodiceDichiarante = campi_anagrafiche::dichiaranti::Codice;
constexpr int OffCognome = campi_anagrafiche::dichiaranti::Cognome;
constexpr int OffNome = campi_anagrafiche::dichiaranti::Nome;
constexpr int ScartoConiuge = campi_anagrafiche::dichiaranti::ScartoConiuge;
constexpr int OffCodiceFiscaleConiugeRiga = campi_anagrafiche::dichiaranti::CodiceFiscaleRecordConiuge;
constexpr int OffFlagConiuge = campi_anagrafiche::dichiaranti::FlagConiuge;
constexpr int OffCodiceFiscaleConiuge = campi_anagrafiche::dichiaranti::CodiceFiscaleConiuge;

// The furniture prospects: the link to a building-works row (below 10: the carry takes the
// record) and the amount.
constexpr int OffCollegamentoArredo = quadri::rp::multiprospetto::RPAN0067;
constexpr int OffImportoArredo = quadri::rp::multiprospetto::RED_SPESETOTALE;
const char kTipiArredo[] = {'w', '*', '?'};

constexpr int LunghezzaVuoto = 4096;

struct Modello {
    bool m730;
    const char* layout;
    const char* quadro;
    const char* righi;
    const char* anagrafica;
    const char* primo;
    const char* secondo;
    const char* report;
};
const Modello kModello740{false, "rd4qup02", "RP", "RP57, RP58, RP59", "\\usr\\diz4\\anag4",
                          "/usr/red422/qp", "/usr/red322/qe", FileReportOneri740};
const Modello kModello730{true, "rd3que02", "E", "E57, E58, E59", "\\usr\\red3\\anag3",
                          "/usr/red322/qe", "/usr/red422/qp", FileReportOneri730};

// ---- the work archive --------------------------------------------------------------------------
// Only the keys of the renumbered records are ever read back (the next number of a kind), so the
// work archive keeps the key bytes alone rather than whole 2048-byte records: the report's time
// stays near that of reading the records it checks.
constexpr int LunghezzaRecordLavoro = 24;

DefinizioneArchivio DefinizioneLavoro() {
    DefinizioneArchivio d;
    d.lunghezzaRecord = LunghezzaRecordLavoro;
    d.indici.push_back(IndiceIsam{{{0, 1, 0}, {1, 16, 0}, {OffLettera, 1, 0}, {OffNumero, 2, 1}}, false});
    return d;
}

// Creates a new archive with a name of this run; the name, or "" when none could be made.
std::string CreaArchivioLavoro() {
    static int progressivo = 0;
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        char nome[96];
        std::snprintf(nome, sizeof nome, "/usr/lavoro/oneri_%ld_%d", static_cast<long>(::getpid()), ++progressivo);
        if (ais_build(nome, DefinizioneLavoro()) == 0) return nome;
        if (get_iserrno() != isam::ArchivioEsistente) return "";
    }
    return "";
}

// ---- the report file ---------------------------------------------------------------------------
struct Report {
    std::FILE* file = nullptr;
    const Modello* m = nullptr;
    int scritti = 0;
};

std::string Campo(const char* r, int off, int n) { return std::string(r + off, static_cast<size_t>(n)); }

void ScriviIntestazione(Report& rep) {
    std::fputs("\n", rep.file);
    std::fputs(Trattini, rep.file);
    std::fprintf(rep.file, "\nELENCO DICHIARANTI CON POSSIBILE RIPORTO ERRATO IN %s\n", rep.m->righi);
    std::fputs(Trattini, rep.file);
    std::fputs("\n", rep.file);
    std::fputs("                         Cognome                                                 \n", rep.file);
    std::fprintf(rep.file, " Codice Codice Fiscale   Nome                                %s \n",
                 rep.m->m730 ? "Dichiarante/Coniuge" : "");
    std::fputs(Trattini, rep.file);
}

void ScriviDichiarante(Report& rep, const char* anag, bool coniuge) {
    if (rep.scritti == 0) ScriviIntestazione(rep);
    const int s = coniuge ? ScartoConiuge : 0;
    std::fprintf(rep.file, "                         %40.40s \n", Campo(anag, OffCognome + s, 40).c_str());
    const char* chi = !rep.m->m730 ? "" : coniuge ? "Coniuge" : "Dichiarante";
    std::fprintf(rep.file, " %-.4d   %16.16s %25.25s            %s \n", ldint(anag + OffCodiceDichiarante + s),
                 Campo(anag, coniuge ? OffCodiceFiscaleConiugeRiga : OffCodiceFiscale, 16).c_str(),
                 Campo(anag, OffNome + s, 25).c_str(), chi);
    std::fputs(Trattini, rep.file);
    ++rep.scritti;
}

// ---- the furniture check -------------------------------------------------------------------------
std::string Buffer(int h) {
    int n = isam::LunghezzaRecord(h);
    return std::string(static_cast<size_t>(n > LunghezzaVuoto ? n : LunghezzaVuoto), ' ');
}

void ChiaveProspetto(std::string& b, char lettera, const char* cf, char tipo) {
    std::memset(b.data(), ' ', b.size());
    b[0] = lettera;
    movebyte(b.data() + 1, cf, 16);
    stint(1, b.data() + OffNumero);
    stint(0, b.data() + OffRiga);
    b[OffLettera] = tipo;
}

// The buffers of one run, made once.
struct Lavoro {
    int h1 = -1, h2 = -1, hLavoro = -1;
    const char* vuoto = nullptr;
    std::string letto;   // a record of the previous year's archives
    std::string nuovo;   // the record numbered again
};

// The records of one furniture kind numbered again in the work archive: 1 when a number changes.
int ControllaTipo(Lavoro& l, int h, const char* cf, char lettera, char tipo) {
    std::string& b = l.letto;
    const int hLavoro = l.hLavoro;
    ChiaveProspetto(b, lettera, cf, tipo);
    int esito = 0;
    if (isamrg(h, b.data(), 0) != 0) return 0;
    do {
        if (b[0] != lettera || bytecmp(b.data() + 1, cf, 16) != 0 || b[OffLettera] != tipo) break;
        if (ldint(b.data() + OffCollegamentoArredo) >= 10 || TestCampo(b.data(), OffImportoArredo, 7, 5) == 0) continue;
        std::string& nuovo = l.nuovo;
        nuovo.assign(l.vuoto, LunghezzaVuoto);
        nuovo[0] = b[0];
        movebyte(nuovo.data() + 1, b.data() + 1, 16);
        movebyte(nuovo.data() + OffRiga, b.data() + OffNumero + 1, 2);
        nuovo[OffLettera] = tipo;
        const int numero = fnProssimoNumeroProspetto(nuovo.data(), hLavoro);
        stint(numero, nuovo.data() + OffNumero);
        if (isamwa(hLavoro, nuovo.data()) != 0) errdisp(2, "Scrittura Prospetto ( Oneri )");
        if (numero != ldint(b.data() + OffNumero)) esito = 1;
    } while (isamrn(h, b.data(), 0) == 0);
    return esito;
}

// -1 when neither archive has the declarant's main record; 1 when a furniture kind is numbered
// otherwise; else 0.
int ControlloArredo(Lavoro& l, const char* cf, char lettera) {
    int h = -1;
    for (int c : {l.h1, l.h2}) {
        if (c < 0) continue;
        ChiaveProspetto(l.letto, lettera, cf, 'M');
        if (isamrk(c, l.letto.data(), 0) == 0) {
            h = c;
            break;
        }
    }
    if (h < 0) return -1;
    for (char tipo : kTipiArredo)
        if (ControllaTipo(l, h, cf, lettera, tipo) == 1) return 1;
    return 0;
}

void Stampa(int riga, const char* formato, const std::string& valore) {
    char testo[96];
    std::snprintf(testo, sizeof testo, formato, valore.c_str());
    WPrintat(riga, testo);
}

// The walk over the declarants.
void ScorriDichiaranti(Report& rep, int hAnag, int hAnag3, Lavoro& l) {
    std::string a = Buffer(hAnag);
    a[0] = 'A';
    if (isamrg(hAnag, a.data(), 0) != 0) return;
    do {
        if (a[0] != 'A') break;
        char codice[32];
        std::snprintf(codice, sizeof codice, "Codice ............: %-.4d\n", ldint(a.data() + OffCodiceDichiarante));
        WPrintat(3, codice);
        Stampa(4, "Codice fiscale.....: %16.16s\n", Campo(a.data(), OffCodiceFiscale, 16));
        if (ControlloArredo(l, a.data() + OffCodiceFiscale, 'A') == 1)
            ScriviDichiarante(rep, a.data(), false);
        if (!rep.m->m730 || hAnag3 < 0) continue;
        if (a[OffFlagConiuge] != 'X' || TestCampo(a.data(), OffCodiceFiscaleConiuge, 16, 0) == 0) continue;
        std::string c = Buffer(hAnag3);
        c[0] = 'C';
        movebyte(c.data() + 1, a.data() + OffCodiceFiscaleConiuge, 16);
        if (isamrk(hAnag3, c.data(), 0) != 0) continue;
        std::snprintf(codice, sizeof codice, "Codice ............: %-.4d\n", ldint(c.data() + OffCodiceDichiarante));
        WPrintat(3, codice);
        Stampa(4, "Codice fiscale.....: %16.16s\n", Campo(c.data(), OffCodiceFiscale, 16));
        if (ControlloArredo(l, a.data() + OffCodiceFiscaleConiuge, 'C') == 1)
            ScriviDichiarante(rep, a.data(), true);
    } while (isamrn(hAnag, a.data(), 0) == 0);
}

void Chiudi(int& h) {
    if (h >= 0) isamcl(h);
    h = -1;
}

}  // namespace

void sbReportAdeguamento(int modello) {
    const Modello& m = modello == 730 ? kModello730 : kModello740;
    // 1-2. The empty record of the prospects; what the work is.
    std::vector<char> vuoto(LunghezzaVuoto, ' ');
    if (WfnLoadRecordLite(m.layout, 1, vuoto.data(), LunghezzaVuoto) == -1) {
        errdisp(99, "loadrecord Oneri");
        return;
    }
    char avviso[256];
    std::snprintf(avviso, sizeof avviso,
                  "Il presente lavoro si occupa di controllare se i dati riportati da adeguamento nei righi 56, 57, 58 "
                  "del quadro %s risultano essere corretti.",
                  m.quadro);
    KelMessaggio(0, 0, 0, 4, avviso);
    // 3-4. The report file under the data root.
    std::optional<fs::path> percorso;
    if (!suite::RadiceDati().empty()) percorso = suite::RisolviPercorso(m.report);
    if (!percorso) {
        errdisp(99, "Radice dei dati non impostata: impossibile creare il file reportOneri.txt.");
        return;
    }
    std::error_code ec;
    fs::create_directories(percorso->parent_path(), ec);
    Report rep;
    rep.m = &m;
    rep.file = std::fopen(percorso->c_str(), "w");
    if (!rep.file) {
        errdisp(99, ("Impossibile creare il file " + percorso->string()).c_str());
        return;
    }
    // 5. The archives and this run's work archive.
    int hAnag3 = m.m730 ? isamoo("/usr/red3/anag3", "r", "m") : -1;
    int hAnag = isamoo(m.anagrafica, "r", "m");
    int h1 = RED_isamoo(m.primo, "r", "m");
    int h2 = RED_isamoo(m.secondo, "r", "m");
    const std::string lavoro = CreaArchivioLavoro();
    int hLavoro = lavoro.empty() ? -1 : RED_isamoo(lavoro.c_str(), "u", "m");
    bool eseguito = false;
    if (hAnag < 0) {
        errdisp(2, m.anagrafica);
    } else if (hLavoro < 0) {
        errdisp(2, "Archivio di lavoro ( Oneri )");
    } else {
        // The work archive is dropped at the end: its writes go in one batch that is never kept.
        isam::Lotto lotto(hLavoro);
        // 6-7. The progress window and the walk.
        WfnOpenWin((AltezzaSchermo - 150) / 2, (LarghezzaSchermo - 400) / 2, 6, 400, "Attenzione!!");
        WPrintat(1, " Elaborazione in corso ");
        Lavoro l;
        l.h1 = h1;
        l.h2 = h2;
        l.hLavoro = hLavoro;
        l.vuoto = vuoto.data();
        const int lunghezza = std::max(isam::LunghezzaRecord(h1), isam::LunghezzaRecord(h2));
        l.letto.assign(static_cast<size_t>(std::max(lunghezza, LunghezzaVuoto)), ' ');
        ScorriDichiaranti(rep, hAnag, hAnag3, l);
        WfnCloseWin();
        lotto.Annulla();
        eseguito = true;
    }
    // 8. Close, drop the work archive, show the report.
    for (int* h : {&hAnag3, &hAnag, &h1, &h2, &hLavoro}) Chiudi(*h);
    if (!lavoro.empty()) isam::Elimina(lavoro.c_str());
    std::fclose(rep.file);
    if (!eseguito) return;
    if (rep.scritti > 0)
        WKelPrintTextFile(ModoVisualizza, 0, percorso->c_str());
    else
        KelMessaggio(0, 0, 0, 0, TestoNessunaAnomalia);
}

}  // namespace ONERI_NS
