// The reports other deliverables ask for: the second-advance report, the list of ISA subjects to
// check, the list of declarants whose quadro RU may lack data.
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "base/env.h"
#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/report.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"
#include "services/selettiva.h"
#include "services/servizisuite.h"

namespace fs = std::filesystem;

namespace adeg::report {
namespace {

inline constexpr int LarghezzaIIACC = 78;
inline constexpr int LarghezzaIsa = 80;
inline constexpr int LarghezzaRU = 78;
inline constexpr int ModoMostra = 2064;
inline constexpr int ModoMostraRU = 2068;

// ---- the instalment record of "/usr/diz4/qrx" --------------------------------------------------
namespace rate {
inline constexpr char SezioneRiepilogo = 'A';
inline constexpr int ProrogaAbilitata = 26;  // 1
// The position of each amount in the summary record; one that is not zero is enough for the
// declarant to have second advances.
inline constexpr int SecondiAcconti[] = {138, 145, 152, 180, 187, 194, 201, 208};  // 7 each
inline constexpr char SezioneCrediti = '1';
inline constexpr int CreditoUCC = 481;  // 7
}  // namespace rate

void IntestazioneIIACC(std::FILE* f) {
    Centrata(f, Formato("Proroga secondi acconti a decorrere da gennaio %d", AnnoCorrente + 1), LarghezzaIIACC);
    Riga(f, "", LarghezzaIIACC);
    for (const char* r : {"In seguito alla proroga dei versamenti relativi ai secondi acconti delle",
                          "imposte risultanti dalla DD.RR, vengono elencate le dichiarazioni relative",
                          "ai soggetti titolari di partita Iva, dove sono presenti secondi acconti che"})
        Riga(f, r, LarghezzaIIACC);
    Riga(f, Formato("potenzialmente possono essere versati a decorrere dal mese di gennaio %d.", AnnoCorrente + 1),
         LarghezzaIIACC);
    Riga(f, "Si ricorda che non rientrano nella proroga i secondi acconti relativi ai", LarghezzaIIACC);
    Riga(f, "contributi previdenziali e assistenziali.", LarghezzaIIACC);
    Riga(f, Trattini(LarghezzaIIACC), LarghezzaIIACC);
    Riga(f, std::string(50, ' ') + "Ricavi non superiori Proroga ", LarghezzaIIACC);
    Riga(f, "Codice Codice Fiscale   Denominazione               a 170.000 Euro   Abilitata", LarghezzaIIACC);
}

// Leaves the summary record in `r` when it returns true: ScriviReportIIACC then takes the byte at
// `ProrogaAbilitata` from it, so `r` must not be reused in between.
bool HaSecondiAcconti(int qrx, const char* cf, std::string& r) {
    if (!LeggiQuadro(qrx, r, cf, rate::SezioneRiepilogo, 1)) return false;
    for (int off : rate::SecondiAcconti)
        if (TestCampo(r.data(), off, 7, 5) != 0) return true;
    return false;
}

// ---- ISA subjects --------------------------------------------------------------------------------
// Does the activity code have an ISA in the studies year: "/usr/base/stuatt07" holds the code.
bool HaIsa(const char* codiceAttivita, int anno) {
    // A blank activity code has no ISA, and the archive is not opened for it.
    if (contalettere(codiceAttivita, 6) == 0) return false;
    int h = isamoo("/usr/base/stuatt07", "r", "m");
    if (h < 0) return false;
    std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    bool esiste = false;
    // 13 bytes are the least that hold the year at 0 and the six-character code at 7.
    if (r.size() >= 13) {
        stint(anno, r.data());
        std::memcpy(r.data() + 7, codiceAttivita, 6);
        // The read finds the first key at or after the one built, with bytes 2 to 6 blank, so year
        // and code are compared again to tell a real match from a mere neighbour.
        esiste = isamrg(h, r.data(), 0) == 0 && ldint(r.data()) == anno && std::memcmp(r.data() + 7, codiceAttivita, 6) == 0;
    }
    isamcl(h);
    return esiste;
}

// The tests of the ISA subject, in order; the first that holds decides.
struct ProvaIsa {
    const char* archivio;
    char sezione;
    int numero;           // -1: the first record of the section
    int posizione;        // the byte tested
    const char* valori;   // the byte must be one of these ("" for the 5-character test below)
    bool diverso;         // true: the byte must differ from the value
    int attivita;         // the activity code that must have an ISA (-1: none)
};
// The first row holds when byte 1949 of the first 'A' record of qs is "X". The qe row needs byte
// 1567 to be other than "3" and the activity code at 829 to have an ISA. The qcm row, with its
// empty `valori`, needs some text in the five characters from 585.
constexpr ProvaIsa ProveIsa[] = {
    {"/usr/diz4/qs", 'A', -1, 1949, "X", false, -1},
    {"/usr/diz4/qh", '2', -1, 679, "X", false, -1},
    {"/usr/diz4/qcm", '1', 1, 585, "", false, -1},
    {"/usr/diz4/qa1", '1', -1, 854, "BC", false, 981},
    {"/usr/diz4/qe", '1', 1, 1567, "3", true, 829},
    {"/usr/diz4/qg", '1', 1, 1035, "3", true, 30},
    {"/usr/diz4/qf", '1', 1, 633, "3", true, 1135},
};

// Goes through ProveIsa and stops at the first test that holds. An archive that does not open, or
// a declarant without the record, only fails that one test and the next is tried.
bool SoggettoIsa(const char* cf, int anno) {
    std::string r;
    for (const auto& p : ProveIsa) {
        if (!LeggiQuadro(p.archivio, r, cf, p.sezione, p.numero) || r.size() < LunghezzaQuadro) continue;
        bool vale;
        if (*p.valori == '\0') {
            vale = contalettere(r.data() + p.posizione, 5) != 0;
        } else {
            const bool uguale = std::strchr(p.valori, r[static_cast<size_t>(p.posizione)]) != nullptr;
            vale = p.diverso ? !uguale : uguale;
        }
        // The activity code can only turn a test that holds into one that does not; it is looked
        // up last because HaIsa opens an archive at each call.
        if (vale && p.attivita >= 0) vale = HaIsa(r.data() + p.attivita, anno);
        if (vale) return true;
    }
    return false;
}

// The columns of the ISA list: each reads one record of the declarant.
struct ColonnaIsa {
    const char* archivio;
    char sezione;
    int numero;
    int controllo;  // the check byte
    int importo;    // the amount that must reach 207
};
// Quadro LC's column reads the quadro's record: bytes 17-18 blank and its row 0 at 19, the record
// its form writes and the RN computation and the instalment plan read.
inline constexpr char RigaQuadroLC = '\0';
inline constexpr int PosizioneRigaLC = 19;
// The order is that of the printed columns after RN: row `i` fills `flag[i + 1]`. A new row
// therefore also needs a larger `flag`, another box in the line format and a title in
// IntestazioneIsa.
constexpr ColonnaIsa ColonneIsa[] = {
    {"/usr/diz4/qcm", '1', 1, 591, 146},   // LM
    {"/usr/diz4/qlc", RigaQuadroLC, 0, 178, 64},   // LC
    {"/usr/diz4/qm", '2', 1, 427, 398},    // RM18
    {"/usr/diz4/qm", '2', 1, 658, 736},    // RM32
    {"/usr/diz4/qrq", '1', 0, 464, 227},   // RQ49
    {"/usr/diz4/qw", '2', 1, 793, 256},    // RW6
    {"/usr/diz4/qw", '2', 1, 794, 488},    // RW7
};
// Column RN: the check byte of the record "N" and the amount of the record "A" of "/usr/diz4/qn".
inline constexpr int ControlloRN = 1879;
inline constexpr int ImportoRN = 1037;
inline constexpr int NumeroRN = 17;  // 2-byte integer: 0 for the one return of the year
inline constexpr int LetteraRN = 19;

// Looks for a check that disagrees with the declarant's status: an ISA subject qualifies where the
// check is blank, any other declarant where it is "X". The amount must also reach the threshold,
// so an ISA subject with a blank check is marked at 207 and not at 206.
bool Qualifica(char controllo, const char* importo, bool soggetto) {
    if (controllo != (soggetto ? ' ' : 'X')) return false;
    return cfcmp(importo, DecConst(SogliaAccontiIsa, 7), 5, 7) >= 0;
}

// The key of this archive has a letter after the number, at 19, which LeggiQuadro does not write;
// hence a reader of its own.
bool LeggiRN(int h, std::string& r, const char* cf, char lettera) {
    r.assign(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    if (r.size() < LunghezzaQuadro) return false;
    r[TipoRecord] = 'A';
    std::memcpy(r.data() + CodiceFiscale, cf, LunghezzaCodice);
    stint(0, r.data() + NumeroRN);
    r[LetteraRN] = lettera;
    return isamrk(h, r.data(), 0) == 0;
}

bool LeggiColonna(const ColonnaIsa& c, std::string& r, const char* cf) {
    // The section '\0' marks the LC row of the table; the other rows have the ordinary key and go
    // through LeggiQuadro.
    if (c.sezione != RigaQuadroLC) return LeggiQuadro(c.archivio, r, cf, c.sezione, c.numero);
    int h = isamoo(c.archivio, "r", "m");
    if (h < 0) return false;
    r.assign(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
    bool trovato = false;
    if (r.size() >= LunghezzaQuadro) {
        r[TipoRecord] = 'A';
        std::memcpy(r.data() + CodiceFiscale, cf, LunghezzaCodice);
        // Writes the row number 0 at 19 and leaves bytes 17 and 18 blank from the `assign`;
        // `sezione` and `numero` of the table row are not used for this key.
        stint(0, r.data() + PosizioneRigaLC);
        trovato = isamrk(h, r.data(), 0) == 0;
    }
    isamcl(h);
    return trovato;
}

char ColonnaRN(const char* cf, bool soggetto) {
    int h = isamoo("/usr/diz4/qn", "r", "m");
    if (h < 0) return ' ';
    // Two buffers, because the check is in record "N" and the amount in record "A". Both records
    // must exist, and when "N" is missing "A" is not read.
    std::string n, a;
    const bool vale = LeggiRN(h, n, cf, 'N') && LeggiRN(h, a, cf, 'A') &&
                      Qualifica(n[ControlloRN], a.data() + ImportoRN, soggetto);
    isamcl(h);
    return vale ? 'X' : ' ';
}

void IntestazioneIsa(std::FILE* f) {
    Centrata(f, "Stampa controllo Soggetti ISA (RPF)", LarghezzaIsa);
    Riga(f, "", LarghezzaIsa);
    Riga(f, "Di seguito vengono elencate le dichiarazioni per le quali occorre verificare la ", LarghezzaIsa);
    Riga(f, "compilazione  del check 'Acconti Soggetti ISA' dei quadri  o  delle sezioni  di ", LarghezzaIsa);
    Riga(f, "seguito indicate:", LarghezzaIsa);
    Riga(f, Trattini(LarghezzaIsa), LarghezzaIsa);
    Riga(f, "Cod. Codice Fiscale   Denominazione           RN  LM  LC  RM18 RM32 RQ49 RW6 RW7", LarghezzaIsa);
}

void IntestazioneRU(std::FILE* f) {
    Riga(f, "", LarghezzaRU);
    Centrata(f, "Diduzud Aderere Rudazuv", LarghezzaRU);
    Riga(f, "", LarghezzaRU);
    Centrata(f, "Lista soggetti interessati per verifica dati quadro RU", LarghezzaRU);
    for (const char* r : {"La presente stampa riporta una lista di soggetti per i quali e' stata",
                          "riscontrata una mancanza di dati nel quadro RU. La verifica viene effettuata",
                          "tra la presenza dello stato quadri del quadro RU o l'eventuale presenza di",
                          "crediti d'imposta nel quadro UCC.",
                          "Codice Codice Fiscale   Denominazione/Ragione Sociale"})
        Riga(f, r, LarghezzaRU);
    Riga(f, "", LarghezzaRU);
    Riga(f, Trattini(LarghezzaRU), LarghezzaRU);
}

// The folder HOME names, when it is an existing folder.
std::optional<fs::path> CartellaHome() {
    auto h = suite::AmbienteLeggi("HOME");
    std::error_code ec;
    // HOME unset, empty, or not naming a folder that can be looked at all give the same empty
    // result, and nothing is thrown.
    if (!h || h->empty() || !fs::is_directory(*h, ec)) return std::nullopt;
    return fs::path(*h);
}

}  // namespace

// Walks the declarants in company-code order and lists those who have a VAT position and at least
// one second advance. VAT archives or accounting totals that do not open only take their amounts
// out of the turnover; without qrx nobody can be listed.
int ScriviReportIIACC(const std::string& percorso, bool mostra) {
    std::FILE* f = Crea(percorso);
    if (!f) return 0;
    ArchiviIva iva = ApriIvaScelta();
    int cntiva = isamoo("/usr/diz4/cntiva", "r", "m");
    int qrx = isamoo("/usr/diz4/qrx", "r", "m");
    // With no instalment archive the handle stays at -1 and PerOgniDichiarante returns at once.
    int anag = qrx >= 0 ? isamoo("/usr/diz4/anag4", "r", "m") : -1;
    int righe = 0;
    std::string r;
    // Held in an optional so that the window can be closed before the viewer opens, while an early
    // exit still closes it.
    std::optional<Avanzamento> avanzamento(std::in_place,
                                           Formato("Elaborazione Proroga Versamenti %d", AnnoCorrente).c_str());
    PerOgniDichiarante(anag, [&](const char* a) {
        const char* cf = a + CodiceFiscale;
        // A VAT number in the anagraphic record is enough; the VAT subjects are read only when it
        // is blank.
        const bool partitaIva = contalettere(a + anag4::PartitaIva, 11) != 0 || SoggettoIva(a, iva);
        if (!partitaIva || !HaSecondiAcconti(qrx, cf, r)) return;
        char totale[7] = {};
        // The accounting turnover is used only when the VAT archives have none, so the same
        // turnover is not counted from both sources.
        if (FatturatoIva(a, totale, iva) == 0) FatturatoContabile(cntiva, a, totale);
        // The revenues of the quadri are added whichever source gave the turnover: 100000 of
        // turnover and 70000 of revenues make 170000, which still gets the "X".
        RicaviQuadri(cf, totale);
        // The heading is written with the first line, so a run that lists nobody leaves an empty
        // file.
        if (righe == 0) IntestazioneIIACC(f);
        char riga[256];
        // The precision in `%-.4d` pads the company code with zeros (12 gives 0012). `%16.16s`
        // reads no more than 16 bytes, which is needed because the tax code has no terminator in
        // the record.
        std::snprintf(riga, sizeof riga, "%-.4d   %16.16s %-25.25s          [%c]          [%c]",
                      ldint(a + anag4::CodiceAzienda), cf, Denominazione(a + anag4::Cognome, a + anag4::Nome).c_str(),
                      EntroSoglia(totale) ? 'X' : ' ', r[rate::ProrogaAbilitata]);
        RigaDati(f, riga);
        ++righe;
    });
    for (int h : {anag, qrx, cntiva})
        if (h >= 0) isamcl(h);
    ChiudiIva(iva);
    avanzamento.reset();
    // The file is closed before it is shown, so that the viewer finds the buffered text written.
    std::fclose(f);
    if (mostra) MostraReport(percorso, ModoMostra, TitoloReportIIACC, righe > 0);
    return righe;
}

}  // namespace adeg::report

using namespace adeg;
using namespace adeg::report;

extern "C" {

// Gives 1 when "PathArc" is not set, 0 when there is no usable HOME folder, otherwise the number
// of returns listed. The report is written but not shown.
int WfnReportIIACC_740() {
    if (!PathArcImpostato()) return 1;
    auto home = CartellaHome();
    if (!home) return 0;
    return ScriviReportIIACC((*home / "ReportIIACC.TXT").string(), false);
}

// Has two ways of working. Without `percorso` it builds the selection itself, writes into the 740
// folder and shows the report; with `percorso` it reads the selection as it stands and only writes
// the file. In both cases it returns the number of declarants listed.
int WfnListaSoggettiISA_740(const char* selezione, const char* percorso) {
    const int anno = WfnGetAnnoStudio("740");
    if (!PathArcImpostato()) return 1;
    const std::string file = FileReport(percorso, "rd4soisa.txt");
    std::FILE* f = Crea(file);
    if (!f) return 0;
    int anag = isamoo("/usr/diz4/anag4", "r", "m");
    // The declarants are read below by company code alone, so the anagraphic archive has to be on
    // that index.
    if (anag >= 0) isamkey(anag, anag4::IndiceCodiceAzienda);
    std::optional<Avanzamento> avanzamento(std::in_place, "Elaborazione in corso");
    const std::string nomeSelezione = selezione ? selezione : "";
    if (!percorso) {
        char inizio[2], fine[2];
        stint(0, inizio);
        stint(0, fine);
        WfnCreaSelettiva(nullptr, nullptr, 0, nomeSelezione.c_str(), nullptr, nullptr);
        WfnCreaSelettiva("740", " ", 1, nomeSelezione.c_str(), inizio, fine);
    }
    int righe = 0;
    // The selection is the archive WfnCreaSelettiva keeps under the data root.
    int sel = anag >= 0 && !nomeSelezione.empty() ? isamoo(nomeSelezione.c_str(), "r", "m") : -1;
    if (sel >= 0) {
        std::string s(static_cast<size_t>(isam::LunghezzaRecord(sel)), ' ');
        std::string a(static_cast<size_t>(isam::LunghezzaRecord(anag)), ' ');
        for (int rc = isamrf(sel, s.data(), 0); rc == 0; rc = isamrn(sel, s.data(), 0)) {
            // The previous read left a whole declarant in `a`, so the record is blanked before
            // each new key is set.
            std::memset(a.data(), ' ', a.size());
            a[TipoRecord] = 'A';
            std::memcpy(a.data() + anag4::CodiceAzienda, s.data() + selettiva::CodiceAzienda, 2);
            if (a.size() < LunghezzaQuadro || isamrk(anag, a.data(), 0) != 0) continue;
            const char* cf = a.data() + CodiceFiscale;
            // Worked out once for each declarant, since all eight columns are judged against the
            // same status.
            const bool soggetto = SoggettoIsa(cf, anno);
            // Position 0 is RN, which needs two records and has its own function; 1 to 7 follow
            // ColonneIsa.
            char flag[8];
            flag[0] = ColonnaRN(cf, soggetto);
            std::string q;
            for (size_t i = 0; i < std::size(ColonneIsa); ++i) {
                const auto& c = ColonneIsa[i];
                flag[i + 1] = LeggiColonna(c, q, cf) && q.size() >= LunghezzaQuadro &&
                                      Qualifica(q[static_cast<size_t>(c.controllo)], q.data() + c.importo, soggetto)
                                  ? 'X'
                                  : ' ';
            }
            // A declarant with no box marked has nothing to check and is left out of the list.
            if (std::memchr(flag, 'X', sizeof flag) == nullptr) continue;
            if (righe == 0) IntestazioneIsa(f);
            char riga[256];
            // 4 + 1 + 16 + 1 + 23 + 1 = 46 characters come before the first box, the position of
            // "RN" in the heading; a change of width here has to be made there as well.
            std::snprintf(riga, sizeof riga, "%-.4d %16.16s %-23.23s [%c] [%c] [%c] [%c]  [%c]  [%c]  [%c] [%c]",
                          ldint(a.data() + anag4::CodiceAzienda), cf,
                          Denominazione(a.data() + anag4::Cognome, a.data() + anag4::Nome).c_str(), flag[0], flag[1],
                          flag[2], flag[3], flag[4], flag[5], flag[6], flag[7]);
            RigaDati(f, riga);
            ++righe;
        }
        isamcl(sel);
    }
    if (anag >= 0) isamcl(anag);
    avanzamento.reset();
    std::fclose(f);
    if (!percorso) MostraReport(file, ModoMostra, TitoloListaIsa, righe > 0);
    return righe;
}

// Opens the return of each declarant in turn, because whether quadro RU is filled in is asked of
// the open return. Returns the number of declarants listed, and shows the report only when the
// caller gave no path.
int WfnListaCancellatiRU_740(const char* percorso) {
    char* strutt = WGetStructDichiarazione();
    const std::string file = FileReport(percorso, "reportat.txt");
    std::FILE* f = Crea(file);
    if (!f) return 0;
    int anag = isamoo("/usr/diz4/anag4", "r", "m");
    int qu = isamoo("/usr/diz4/qu", "r", "m");
    int qrx = isamoo("/usr/diz4/qrx", "r", "m");
    std::optional<Avanzamento> avanzamento(std::in_place, " Elaborazione in corso ");
    int righe = 0;
    std::string r;
    PerOgniDichiarante(anag, [&](const char* a) {
        const char* cf = a + CodiceFiscale;
        // A return that does not open is skipped and not closed; from here on each path must reach
        // WChiudiDichiarante.
        if (WApriDichiarante(std::string(cf, LunghezzaCodice).c_str(), ldint(a + anag4::CodiceAzienda)) == 0) return;
        bool elenca;
        // When RU is not filled in, the declarant is listed if the instalment record has a UCC
        // credit other than zero. When it is filled in, the declarant is listed if record 1 of
        // section '3' is missing from its archive. An archive that did not open lists nobody for
        // its case.
        if (WIsCompilato("740_RU") == 0)
            elenca = qrx >= 0 && LeggiQuadro(qrx, r, cf, rate::SezioneCrediti, 1) && TestCampo(r.data(), rate::CreditoUCC, 7, 5) != 0;
        else
            elenca = qu >= 0 && !LeggiQuadro(qu, r, cf, '3', 1);
        if (elenca) {
            if (righe == 0) IntestazioneRU(f);
            // The line is taken from the declaration structure and not from the anagraphic record,
            // so it has to be written while the return is still open.
            const char* b = strutt + strdich::BloccoDichiarante;
            char riga[256];
            std::snprintf(riga, sizeof riga, "%4.4d   %16.16s %-40.40s", ldint(b + strdich::BloccoCodiceAzienda),
                          std::string(b + strdich::BloccoCodiceFiscale, LunghezzaCodice).c_str(),
                          Denominazione(b + strdich::BloccoCognome, b + strdich::BloccoNome).c_str());
            RigaDati(f, riga);
            ++righe;
        }
        WChiudiDichiarante();
    });
    for (int h : {qrx, qu, anag})
        if (h >= 0) isamcl(h);
    avanzamento.reset();
    std::fclose(f);
    if (!percorso) MostraReport(file, ModoMostraRU, TitoloListaRU, righe > 0);
    return righe;
}

}  // extern "C"
