// The engine run of a sheet (Calcola), the report of its checks, and the members that show,
// reset and print the results.
#include <cctype>
#include <filesystem>

#include "base/clock.h"
#include "base/errore.h"
#include "isa/engine/asynchthread.h"
#include "isa/engine/codifica.h"
#include "isa/engine/isaservices.h"
#include "isa/engine/modisa.h"
#include "isa/engine/protocollo_motore.h"
#include "isa/engine/testi_motore.h"
#include "isa/engine/tracciato.h"
#include "isa/engine/xmltransform.h"
#include "isa/percorsi.h"
#include "isa/sheet/schedaisa.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/sheet/stampante.h"
#include "isa/window/modstudi.h"
#include "isa/visualizzatore.h"
#include "services/campi_unica.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "ui/frontiera.h"

namespace fs = std::filesystem;
namespace m = isa::motore;
namespace t = testi_motore;

namespace {

constexpr size_t LunghezzaCodiceIsa = 5;
// Must stay equal to the default argument of PrintScheda in the header: the name is recognised by
// an exact, case-sensitive comparison, and any other text is taken as a file path.
constexpr const char* NomeAnteprima = "AutoAnteprimaIsa";

void Avviso(const std::string& testo, const char* titolo = t::TitoloEsecuzione) {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo);
}

// A path that PercorsoIsa cannot resolve, a folder and a failed file test all count as "not
// there"; the error_code keeps the test itself from throwing.
bool Esiste(const std::string& percorso) {
    auto p = isa::PercorsoIsa(percorso);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

// A missing file is no error, so callers may delete names that were perhaps not written. A removal
// that fails is not reported either.
void Elimina(const std::string& percorso) {
    auto p = isa::PercorsoIsa(percorso);
    std::error_code ec;
    if (p && fs::is_regular_file(*p, ec)) fs::remove(*p, ec);
}

// Empty text is refused, so a blank activity code cannot reach the run name. The cast matters
// because isdigit is undefined for negative char values.
bool SoloCifre(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// The test against 127 keeps out accented letters that isalnum could accept under some locales, so
// only ASCII letters and digits go into file names.
bool CodiceIsaValido(const std::string& s) {
    if (s.size() != LunghezzaCodiceIsa) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127) return false;
    return true;
}

// A result name is only ever a bare file name: no folder, no climbing, nothing unprintable.
bool NomeSemplice(const std::string& s) {
    // Two dots in a row are refused wherever they stand, so "a..b" fails although it climbs
    // nowhere; a single dot passes.
    if (s.empty() || s.find("..") != std::string::npos) return false;
    for (char c : s)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

// The name of a result file that may be used; a name that may not is shown and refused.
bool NomeCalcoloUsabile(const std::string& nome, bool mostra) {
    if (NomeSemplice(nome)) return true;
    if (mostra) Avviso(t::NomeCalcoloNonValido + nome);
    return false;
}

// The subject of the run name: the taxpayer's substitute code or the tax code, with the
// characters that cannot stand in a file name turned into "~".
std::string Soggetto(const std::string& codiceFiscaleGrezzo) {
    std::string anagrafica(unica::LunghezzaRecord, ' ');
    const std::string cf = isa::Pulito(codiceFiscaleGrezzo);
    std::string s;
    // The lookup gets the code as stored in the record, untrimmed, while the trimmed copy is what
    // may end up in the name. The buffer is filled with blanks to the full record length
    // beforehand, so the fixed-position reads below stay inside it.
    if (fnLeggiUnicaxKeyW32(-1, codiceFiscaleGrezzo.c_str(), nullptr, nullptr, anagrafica.data(), 1, anagrafica.size()) != 0)
        s = anagrafica[unica::AUFLAGCF] == unica::UsaCodiceSostitutivo
                ? anagrafica.substr(unica::AUCODFIATT, unica::LarCodiceFiscale)
                : cf;
    s = isa::Pulito(s);
    // One character replaces one character, so "AB*C" becomes "AB~C" and the length is kept.
    for (auto& c : s)
        if (std::string_view("><*?:|/\\\"").find(c) != std::string_view::npos) c = '~';
    return isa::Pulito(s);
}

// The engine's command: the runtime's java with the options, the class path and the main class,
// then the mode and its files. Built item by item; nothing is ever split or quoted.
struct Comando {
    std::string programma;
    std::vector<std::string> argomenti;
};

// PathJava and PathISA must end with a separator, since the rest is appended directly. The order
// of the arguments counts: java takes what stands before the main class as its own options and
// hands what follows to the program, which is where Esegui adds the mode.
Comando Prefisso(const cISAServices& s) {
    Comando c;
    c.programma = s.PathJava() + "bin/java";
    std::string cp = s.PathISA() + m::VoceCartellaMotore;
    for (const auto& a : m::ArchiviClassPath()) cp += m::SeparatoreClassPath + a;
    c.argomenti = {m::OpzioneMemoria, m::OpzioneClassPath, cp, m::ClassePrincipale()};
    return c;
}

bool Esegui(const Comando& prefisso, const std::vector<std::string>& modo, const std::string& cartella,
            const char* attesa) {
    // Works on a copy, so fnEseguiMotore can use one prefix for both runs of a calculation without
    // the arguments of the first leaking into the second.
    Comando c = prefisso;
    c.argomenti.insert(c.argomenti.end(), modo.begin(), modo.end());
    cAsynchThread processo;
    return processo.StartExternalProcess(c.programma, c.argomenti, cartella, true, attesa, true);
}

}  // namespace

// The result ends with "/", and callers append the bare file name to it. When the path cannot be
// resolved, the plain spelling is returned instead.
std::string cSchedaISA::CartellaCalcolo() const {
    auto p = isa::PercorsoIsa(m_CartellaDati + "Calcolo");
    return p ? p->string() + "/" : m_CartellaDati + "Calcolo/";
}

// Works in three stages: the refusals, the guarded run, then the closing for teCalcolo. A refusal
// returns before ErroriIsa is emptied and before the closing, so the earlier errors and the
// calculated state stay as they were and no event is raised.
bool cSchedaISA::Calcola(enTipoElaborazione TipoElab) {
    const bool calcolo = TipoElab == teCalcolo;
    const std::string azione = std::string(t::NonEPossibile) + (calcolo ? t::IlCalcolo : t::LaVerifica);
    // 1. the refusals
    if (!SchedaCaricata()) {
        Avviso(azione + t::NonSelezionata, t::TitoloPrecondizioni);
        return false;
    }
    if (ModStudi::fnCausaEsclusioneBloccante(CauseEsclusione())) {
        Avviso(azione + t::CauseEsclusione, t::TitoloPrecondizioni);
        return false;
    }
    // The errors of an earlier run never stand for this one.
    m_ErroriIsa.clear();
    // A failure of the run is told in the run's own box: the system's errors with their number,
    // anything else as "Errore: " and its text.
    const std::string titolo = t::TitoloEsecuzione;
    const suite::ui::Avviso avviso{titolo, suite::Icona::Esclamazione, suite::ui::Cattura::Eccezioni,
                                   suite::ui::TestoErroreSenzaNumero};
    const bool esito = suite::ui::Frontiera(avviso, [&] {
        // 2. the names, and the runtime and the engine
        sbCaricaAnagraficaDichiarante();
        cISAServices servizi;
        servizi.DaiMessaggi(false);
        servizi.TipoElab(TipoElab);
        // The engine year is one above the sheet year: a sheet of 2022 asks for 2023.
        servizi.AnnoISA(anno() + 1);
        // Messages are switched on for Init alone; the settings before it and the IsCalcolabile
        // test after it run with them off.
        servizi.DaiMessaggi(true);
        servizi.Init();
        servizi.DaiMessaggi(false);
        // The short circuit keeps fnEseguiMotore from starting when the services say no
        // calculation is possible.
        return servizi.IsCalcolabile() && fnEseguiMotore(TipoElab, servizi);
    });
    isa::LasciaScorrereEventi();
    if (calcolo) {
        // This has the last word on the calculated state, whatever the run or the import set on
        // the way. NEEDCALCOLO is cleared only on success, so a failed calculation leaves the
        // request standing.
        SchedaCalcolata(esito);
        if (esito) G().Field("NEEDCALCOLO").SetValue(" ");
        DopoEsecuzioneCalcolo();
    }
    return esito;
}

// Two path stems share the run name: T in the temporary folder for the input, the report and the
// trial results, D in the result folder for what a calculation keeps. The guard lives until
// return, so the writes made here count as the sheet's own changes. A false from here still passes
// through the closing part of Calcola.
bool cSchedaISA::fnEseguiMotore(enTipoElaborazione TipoElab, const cISAServices& servizi) {
    const bool calcolo = TipoElab == teCalcolo;
    GuardiaCaricamento guardia(*this);
    Record& g = G();
    ANNOMODELLO(rilascio::AnnoDichiarazione);
    // The number is part of the run name, so it is settled before the name is built. teVerifica
    // assigns none: an unnumbered sheet is then checked under a name containing "_-1_".
    if (NumeroElemento() == -1 && (calcolo || TipoElab == teSave)) AssegnaNumeroElemento();
    // 4. the run name, from codes that can name a file
    const std::string attivita = isa::Pulito(g.Field("STUCODATT").Testo());
    const std::string codiceIsa = isa::Pulito(g.Field("STUCODSTUDIO").Testo());
    if (!SoloCifre(attivita)) {
        Avviso(t::CodiceAttivitaNonValido + attivita);
        return false;
    }
    if (!CodiceIsaValido(codiceIsa)) {
        Avviso(t::CodiceIsaNonValido + codiceIsa);
        return false;
    }
    // For example subject "ABC", element 3, activity "123456", ISA code "AB12C" and model year
    // 2023 give "ABC_3_123456_AB12C_2023".
    const std::string f = Soggetto(g.Field("STUCODFISC").RawValue()) + "_" + std::to_string(NumeroElemento()) + "_" +
                          attivita + "_" + codiceIsa + "_" + isa::Pulito(g.Field("STDANNOMODELLO").Testo());
    const std::string T = servizi.TempFolder() + f;
    // The name is the same for repeated runs of one sheet, so leftovers must go or an old report
    // or result could be taken for the new one.
    for (const char* e : {".rep", ".trc", ".calc"}) Elimina(T + e);
    // 0 is none of the enum's values (1 to 3); the default is set before the record file is
    // written.
    if (TipoPrecompilato() == 0) TipoPrecompilato(tpNonPresente);
    // 8. (before the names of 6) the result folder, in its one spelling
    {
        std::error_code ec;
        if (auto p = isa::PercorsoIsa(m_CartellaDati + "Calcolo")) fs::create_directories(*p, ec);
    }
    // Asked for only after the folder has been created, so that CartellaCalcolo can find it and
    // return its spelling on disk.
    const std::string D = CartellaCalcolo() + f;
    // 6. the previous calculation's files go
    if (calcolo) {
        // The stored name may differ from f, for instance after a change of code, so the old files
        // are deleted by their own name. An unusable name deletes nothing but is emptied all the
        // same. The calculated flag is read here, before it is reset below.
        const std::string vecchio = NomeFileEsitoXML();
        if (SchedaCalcolata() && !vecchio.empty()) {
            if (NomeCalcoloUsabile(vecchio, true))
                for (const char* e : {".calc", ".xml"}) Elimina(CartellaCalcolo() + vecchio + e);
            g.Field("STUCALCFILENAME").SetValue("");
        }
        SchedaCalcolata(false);
    }
    // 7. the engine's input
    EsportaTracciato(T + ".trc", false, 0, 0, -1);
    isa::LasciaScorrereEventi();
    // 9-11. the runs
    const Comando prefisso = Prefisso(servizi);
    std::vector<std::string> finale;
    const char* attesa = t::AttesaVerifica;
    if (calcolo) {
        // A calculation takes two runs over the same input: this first one in the mode
        // ModoMemorizza, then the one that produces the results. If this one fails, the second is
        // not attempted.
        if (!Esegui(prefisso, {m::ModoMemorizza, T + ".rep", T + ".trc"}, servizi.PathISA(), t::AttesaVerifica)) {
            Avviso(t::MotoreNonAvviato);
            return false;
        }
        SchedaCalcolata(false);
        // Only a calculation writes to D; a check puts its results under T and so leaves the
        // stored ones alone.
        finale = {m::ModoEsito, T + ".rep", T + ".trc", D + ".calc", D + ".xml"};
        attesa = t::AttesaElaborazione;
    } else {
        finale = {m::ModoElabora, T + ".rep", T + ".trc", T + ".calc"};
    }
    // Removes the report of the first run, so the one read below can only come from the final run.
    Elimina(T + ".rep");
    if (!Esegui(prefisso, finale, servizi.PathISA(), attesa)) return false;
    // 13. the report
    bool esito = Esiste(T + ".rep") ? fnLeggiEsitoVerifica(T + ".rep") : false;
    // 14-16. the results
    const std::string risultati = calcolo ? D + ".calc" : T + ".calc";
    // Tested before the outcome of the report, so with no results file this message is shown even
    // if errors were also found. The error texts are already in m_ErroriIsa by then.
    if (!Esiste(risultati)) {
        Avviso(t::NessunRisultato);
        return false;
    }
    if (!esito) {
        if (calcolo) Avviso(t::ErroriCompilazione);
        return false;
    }
    if (!calcolo) return true;
    bool importato = false;
    try {
        // An Errore from the import becomes the import message below; other exceptions go on to
        // the boundary in Calcola.
        importato = ImportaDaTracciato(risultati, false, true, false);
    } catch (const Errore&) {
        importato = false;
    }
    if (!importato) {
        Avviso(t::ErroreImportazione);
        return false;
    }
    // Stored only after a successful import, and before VisualizzaCalcolo, which finds its files
    // through this field.
    g.Field("STUCALCFILENAME").SetValue(f);
    auto punteggio = isa::codifica::LeggiNumero(m_RecordS->Item("C").Field("IIISAAFF").Testo());
    // The score is copied from "C" to "G" as text with a comma; a value that cannot be read as a
    // number leaves the field empty.
    g.Field("IIISAAFF").SetValue(punteggio ? isa::codifica::TestoVirgola(*punteggio) : std::string());
    // The page is an extra: without the XML file the calculation still succeeds.
    if (Esiste(D + ".xml")) VisualizzaCalcolo();
    return true;
}

// An error is a block of lines: one starting with "(", an optional one starting with "Record", one
// starting with "CF ", then the text that is kept. So "(1)", "Record A", "CF 5", "Value missing"
// yields "Value missing". A block without the "CF " line is skipped, and a file ending inside a
// block keeps the errors collected so far.
bool cSchedaISA::fnLeggiEsitoVerifica(const std::string& report) {
    m_ErroriIsa.clear();
    if (m_KelLog) m_KelLog->TitoloGruppo(t::GruppoVerifica);
    if (!Esiste(report)) return true;
    auto file = ModIsa::fnApriFile(report, "INPUT");
    if (!file) return true;
    // A line shorter than the prefix simply does not match; comparing from position 0 cannot
    // throw, even on an empty line.
    auto inizia = [](const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; };
    std::string riga;
    while (file->LeggiRiga(riga)) {
        if (!inizia(riga, "(")) continue;
        if (!file->LeggiRiga(riga)) break;
        if (inizia(riga, "Record") && !file->LeggiRiga(riga)) break;
        if (!inizia(riga, "CF ")) continue;
        if (!file->LeggiRiga(riga)) break;
        m_ErroriIsa.push_back(riga);
    }
    return m_ErroriIsa.empty();
}

void cSchedaISA::sbAzzeraRisultati() {
    Record* c = m_RecordS ? m_RecordS->Trova("C") : nullptr;
    if (!c) return;
    // The result fields are those after the key that every record of a sheet begins with.
    for (int i = 0; i < c->Fields().Count(); ++i) {
        ::Field& f = c->Fields().Item(i);
        // With the 50-character key, a field starting at 50 is emptied and one starting before it
        // is kept.
        if (f.Start() >= static_cast<int>(scheda::LunghezzaChiave)) f.SetValue("");
    }
}

void cSchedaISA::AzzeraDatiCalcolo() {
    if (!SchedaCaricata() || !SchedaCalcolata() || NomeFileEsitoXML().empty()) return;
    // Copied before the fields are emptied, because the files can be found only through this name.
    const std::string nome = NomeFileEsitoXML();
    if (NomeCalcoloUsabile(nome, true))
        for (const char* e : {".calc", ".xml"}) Elimina(CartellaCalcolo() + nome + e);
    for (const char* campo : {"STUCALCOLATO", "STUCALCFILENAME", "IIISAAFF"}) G().Field(campo).SetValue("");
    sbAzzeraRisultati();
}

std::string cSchedaISA::GetVersioneMotore() const {
    constexpr const char* NonDisponibile = "N/D";
    const std::string nome = NomeFileEsitoXML();
    // Asks without showing a message: a bad name just gives "N/D", while the members that delete
    // or display warn about it.
    if (nome.empty() || !NomeCalcoloUsabile(nome, false)) return NonDisponibile;
    const std::string file = CartellaCalcolo() + nome + ".calc";
    if (!Esiste(file)) return NonDisponibile;
    Tracciato t;
    t.LeggiTracciato(file);
    RecordTrc* s1 = t.Count() > 0 ? t.Trova("S1") : nullptr;
    if (!s1) return NonDisponibile;
    // The version is cut from fixed columns of the "S1" line of the results file, not taken from
    // the field VERSIONEMOTORE that VersioneMotoreCalcolo reads.
    return isa::tracciato::Colonne(s1->Riga, m::ColonnaVersione, m::LarghezzaVersione);
}

std::string cSchedaISA::VersioneMotoreCalcolo() const {
    return SchedaCalcolata() ? G().Field("VERSIONEMOTORE").Testo() : "";
}

bool cSchedaISA::VisualizzaCalcolo() {
    const std::string nome = NomeFileEsitoXML();
    if (nome.empty() || !NomeCalcoloUsabile(nome, true)) return false;
    const std::string temp = ModStudi::fnCartellaTemp();
    // Without this the work folder would become the relative path "ISACalc/", under whatever
    // folder is current.
    if (temp.empty()) return false;
    cXMLTransform pagina;
    pagina.WorkFolder = temp + "ISACalc/";
    pagina.DataFolder = CartellaCalcolo();
    pagina.XMLFile = nome + ".xml";
    pagina.XSLTFile = "IsaCalc.xsl";
    pagina.HTMLFile = "Calcolo.html";
    if (pagina.Transform(*this))
        isa::MostraFile({pagina.WorkFolder + pagina.HTMLFile, "La pagina del calcolo ISA", "il browser", "Calcolo ISA"});
    return false;
}

std::string cSchedaISA::PrintScheda(std::string PDFOutputFileName, bool StampaNote) {
    if (PDFOutputFileName == NomeAnteprima) {
        const suite::DataOra o = suite::Adesso();
        char nome[32];
        // Fourteen digits and the terminator fit the buffer easily: 5 June 2023, 07:08:09 gives
        // "20230605070809".
        std::snprintf(nome, sizeof nome, "%04d%02d%02d%02d%02d%02d", o.anno, o.mese, o.giorno, o.ora, o.minuto,
                      o.secondo);
        PDFOutputFileName = ModStudi::fnCartellaTemp() + nome + ".PDF";
    }
    // The length test comes first because size() - 4 would wrap around on a shorter name and
    // substr would throw. The ending is compared in capitals: "a.pdf" stays as it is, "a" becomes
    // "a.PDF".
    const std::string coda =
        PDFOutputFileName.size() >= 4 ? scheda::Maiuscolo(PDFOutputFileName.substr(PDFOutputFileName.size() - 4)) : "";
    if (coda != ".PDF") PDFOutputFileName += ".PDF";
    StampanteSchedaCorrente().PrintScheda(*this, PDFOutputFileName, StampaNote);
    std::error_code ec;
    // Success is judged by the file on disk, not by an answer of the printer; an error in the test
    // also gives "".
    return fs::is_regular_file(PDFOutputFileName, ec) ? PDFOutputFileName : "";
}
