// The import run: the state of the engine, the progress bars, the loading of the maps and
// StartImportazione, which reads the chosen files and imports declaration after declaration.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sys/stat.h>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "base/cp1252.h"
#include "com/registro.h"
#include "import/cfnz730_interno.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/mappa_xml.h"
#include "import/modcontr.h"
#include "import/oneri_importazione.h"
#include "import/rapporto.h"
#include "import/registrazione.h"
#include "import/sostituzioni.h"
#include "import/routine.h"
#include "import/routine_importazione.h"
#include "import/testo.h"
#include "isam/isam.h"
#include "records/firma_file.h"
#include "records/records.h"
#include "records/istantanea_cartelle.h"
#include "telem/kelredgesttelem.h"

namespace importazione {

namespace {

const std::string kTitoloRun = "FrmProgress::StartImportazione";
const std::string kTitoloStrutture = "frmProgress::InizializzaStrutture";
// A file chosen twice is said with a warning.
constexpr int StileAvviso = 48;

// Quadri that the quadro loop never imports ("DA" only for the 770 of withholding agents).
// Views, so that each quadro of every declaration is told from them by its length first.
constexpr std::string_view kQuadriEsclusi[] = {"PF", "SZ", "SS", "AN", "OO", "PP", "UU", "BB", "AA"};
constexpr std::string_view kQuadroDatiAnagrafici = "DA";
constexpr const char* kModello770 = "77S";

// Quadri whose import brings the ISA data of the file along.
constexpr std::string_view kQuadriIsa[] = {"RF", "RE", "RG"};

// The ISA importer of the year: from 2018 the ISA library, before it the sector studies'.
constexpr int PrimoAnnoIsa = 2018;

// The health-card cache of the "TSS" runs.
constexpr const char* kProgIdCache = "KelTSCachingLib.cCacheGest";
constexpr const char* kModelloTessera = "TSS";

std::shared_ptr<RoutineCampi>& RoutineInstallate() {
    static auto* r = new std::shared_ptr<RoutineCampi>;
    return *r;
}

template <size_t N>
bool In(std::string_view s, const std::string_view (&elenco)[N]) {
    return std::any_of(std::begin(elenco), std::end(elenco), [&](std::string_view e) { return s == e; });
}

// The ProgID of the ISA importer for a tax year: "KelRedIsa23Lib.cImpTelem" for 2022.
std::string ProgIdImportatoreIsa(int anno) {
    return std::string(anno >= PrimoAnnoIsa ? "KelRedIsa" : "KelRedStu") + Cifre(anno - 1999, 2) + "Lib.cImpTelem";
}

// Step 9: one descriptor-set loader per descriptor the maps named.
void CaricaDescrittori() {
    auto& s = ModContr::Stato();
    s.DescrittoriCaricati.assign(1, nullptr);
    ModContr::DimenticaArchivi();
    for (size_t i = 1; i + 1 < s.Descrittori.size(); ++i) {
        auto pds = std::make_shared<PdsLoader>();
        if (!pds->Load(s.Descrittori[i].Nome))
            throw Errore(ErrImportazione, "Impossibile caricare il pds " + suite::Cp1252ToUtf8(s.Descrittori[i].Nome));
        s.DescrittoriCaricati.push_back(pds);
    }
}

// The descriptors the loaded maps named, as the map state holds them.
std::vector<std::pair<std::string, int16_t>> DescrittoriDellaMappa() {
    std::vector<std::pair<std::string, int16_t>> v;
    for (const auto& e : ModContr::Stato().Descrittori) v.emplace_back(e.Nome, e.NumeroLst);
    return v;
}

// Whether the map state's descriptor list is `v`, compared where it lies instead of copied first:
// a run asks it at every declaration whose regime is not the loaded maps'.
bool DescrittoriDellaMappaSono(const std::vector<std::pair<std::string, int16_t>>& v) {
    const auto& d = ModContr::Stato().Descrittori;
    if (d.size() != v.size()) return false;
    for (size_t i = 0; i < d.size(); ++i)
        if (d[i].Nome != v[i].first || d[i].NumeroLst != v[i].second) return false;
    return true;
}

// Map files with the stat of each taken before it was read; never changed once taken, so the
// copies of a load share them.
using Firme = std::vector<std::pair<std::filesystem::path, records::FirmaFile>>;

// What the telematic maps were read from, and what reading them left in the map state.
struct MappeLette {
    std::string programma;               // the program folder they were read from
    std::vector<std::string> nomi;       // FileMappe at the load
    // The bytes of each map file, from 1; never changed once read, so the copies share them.
    std::shared_ptr<const std::vector<std::string>> contenuti;
    std::shared_ptr<cGestCollections> quadri, gruppi, campi;
    long conteggi[3] = {0, 0, 0};        // the elements of the three collections after the load
    long lettura = 0;                    // LettureMappeTelematiche after the load
    // Descrittori before and after the load (the load appends the maps' descriptor lines).
    std::vector<std::pair<std::string, int16_t>> descrittoriPrima, descrittori;
    bool nostudi = false;  // a "NOSTUDI" line turned the studies off
    // The first part of every field line and what the telematic-file object made of it.
    std::vector<std::pair<std::string, std::string>> codici;
    bool codiciInvariati = false;  // every code was left as it is
    // For the kept load made in a run: each file with its stat taken before the last run that read
    // it found in it the bytes kept.
    std::shared_ptr<const Firme> firme;
    // For each of those files, whether it was a regular file found under the very name asked (not
    // through another letter case): such a file, while its stat is the one kept, is what the name
    // finds.
    std::vector<bool> perNome;
};

// The last telematic load of this process that said nothing. Its collections are never changed
// after the load (the engine only reads them), so a run over the same files, unchanged, takes
// them as they are instead of reading and building the maps anew; it outlives the reset of the
// engine's and the maps' state between runs. Never destroyed, as the state.
std::optional<MappeLette>& MappeInMemoria() {
    static auto* m = new std::optional<MappeLette>;
    return *m;
}

// What one run (StartImportazione) has read of its maps: a run takes the files as it first found
// them, instead of finding and reading them again at every declaration and record; and once the
// kept load was found to hold for the run's telematic-file object, the object's conversion of
// every field code is not asked again within the run.
struct MappeDelRun {
    bool attivo = false;
    std::optional<MappeLette> lette;  // the files as read, without the load's state
    // Each file read and its stat taken before the reading: a file whose stat is still that one,
    // and was then old enough for any change to show in it, is the one read.
    std::shared_ptr<const Firme> firme;
    // g_confiniDichiarazioni when the files were last found to be the ones read, or read: until a
    // declaration's batch begins or ends they are not looked at again. A file another process
    // changes meanwhile is seen before the next declaration's batch, as one changed just after
    // that look would be.
    std::optional<unsigned long> vistiAiConfini;
    const FileTelematico* oggetto = nullptr;  // the object the kept load was found to hold for
    const MappeLette* confermata = nullptr;   // that kept load
};
// Moved whenever a declaration's batch begins or ends (InizioDichiarazione, FineDichiarazione and
// the same for a declaration of several runs).
unsigned long g_confiniDichiarazioni = 0;

MappeDelRun& DelRun() {
    static auto* r = new MappeDelRun;
    return *r;
}

// The run's reading of its maps and its archive lines' checks, from its start to its end,
// whatever ends it.
class RunMappe {
public:
    RunMappe() {
        DelRun() = MappeDelRun{};
        DelRun().attivo = true;
        ModContr::InizioRunArchivi();
    }
    ~RunMappe() {
        DelRun() = MappeDelRun{};
        ModContr::FineRunArchivi();
    }
    RunMappe(const RunMappe&) = delete;
    RunMappe& operator=(const RunMappe&) = delete;
};

std::optional<MappeLette> LeggiMappe(Firme* firme = nullptr);

bool FirmeInvariate(const Firme& firme) {
    for (const auto& [file, firma] : firme) {
        if (!records::Stabile(firma)) return false;
        const auto ora = records::FirmaDi(file);
        if (!ora || !(*ora == firma)) return false;
    }
    return true;
}
bool FirmeInvariate(const std::shared_ptr<const Firme>& firme) { return !firme || FirmeInvariate(*firme); }

// Whether the files FileMappe names now in the program folder are those the kept load `u` was
// read from in a run, unchanged since (their stat as taken before that reading, old enough to tell).
bool FileDellaMappaTenuta(const MappeLette& u) {
    const std::string programma = ModContr::ContestoApp().PathProgramma();
    const std::vector<std::string>& nomi = Telematico().FileMappe();
    if (!u.firme || u.firme->empty() || u.programma != programma || u.nomi != nomi) return false;
    const size_t ultima = nomi.size() == 3 ? 2 : 1;
    if (u.firme->size() != ultima || !u.contenuti || u.contenuti->size() != ultima + 1) return false;
    for (size_t n = 1; n <= ultima; ++n) {
        if (n >= nomi.size()) return false;
        // The name finds the regular file of that name first: the one kept, when its stat,
        // asked below, is unchanged.
        if (n - 1 < u.perNome.size() && u.perNome[n - 1]) continue;
        const auto file = FileMappa(programma, nomi[n]);
        if (!file || *file != (*u.firme)[n - 1].first) return false;
    }
    return FirmeInvariate(u.firme);
}

// For each file of `firme` (the maps `nomi` name from 1), whether it is a regular file found under
// the very name asked.
std::vector<bool> TrovatiPerNome(const Firme& firme, const std::vector<std::string>& nomi) {
    std::vector<bool> v;
    for (size_t n = 0; n < firme.size() && n + 1 < nomi.size(); ++n)
        v.push_back(firme[n].second.regolare && firme[n].first.filename() == Trim(nomi[n + 1]) + ".lst");
    return v;
}

// A run that read the files of the kept load `u` again and found in them the very bytes kept: from
// now on the stat taken before this reading is the one the kept bytes go with, as the descriptor
// and dictionary caches renew theirs. Otherwise a load kept while its files were too new for their
// stat to tell a later change would be read again at every run for as long as it is kept.
void RinnovaFirme(MappeLette& u, MappeLette& letta, const std::shared_ptr<const Firme>& firme) {
    if (!firme || firme->empty() || !u.contenuti || !letta.contenuti || u.programma != letta.programma ||
        u.nomi != letta.nomi || firme->size() + 1 != letta.contenuti->size() || *u.contenuti != *letta.contenuti)
        return;
    u.firme = firme;
    u.perNome = TrovatiPerNome(*firme, u.nomi);
    // The same bytes: the run's reading lends the kept ones, which the load then finds at once.
    letta.contenuti = u.contenuti;
}

// The telematic maps FileMappe names now, with the bytes of each file; nullptr when a name is
// refused or a file cannot be read (the load then says so). Within a run, files of the same names
// in the same folder that show no change since the run read them are not read again (nor looked
// at while no declaration's batch began or ended since the last look), and what the run read is
// lent, not copied (a run asks at every declaration); outside a run the reading is left in
// `fuoriRun`. The answer holds until the next call.
const MappeLette* MappeSelezionate(std::optional<MappeLette>& fuoriRun) {
    auto& run = DelRun();
    if (!run.attivo) {
        fuoriRun = LeggiMappe();
        return fuoriRun ? &*fuoriRun : nullptr;
    }
    const unsigned long confini = g_confiniDichiarazioni;
    if (run.lette && run.lette->programma == ModContr::ContestoApp().PathProgramma() &&
        run.lette->nomi == Telematico().FileMappe() &&
        (run.vistiAiConfini == confini || FirmeInvariate(run.firme))) {
        run.vistiAiConfini = confini;
        return &*run.lette;
    }
    // A new run finds the files of the kept load as a run before read them, by the same names in
    // the same folder and showing no change since: their bytes are those kept.
    if (const auto& u = MappeInMemoria(); !run.lette && u && FileDellaMappaTenuta(*u)) {
        MappeLette m;
        m.programma = u->programma;
        m.nomi = u->nomi;
        m.contenuti = u->contenuti;
        run.lette = std::move(m);
        run.firme = u->firme;
        run.vistiAiConfini = confini;
        run.oggetto = nullptr;
        run.confermata = nullptr;
        return &*run.lette;
    }
    Firme firme;
    run.lette = LeggiMappe(&firme);
    run.firme = std::make_shared<const Firme>(std::move(firme));
    run.vistiAiConfini = confini;
    run.oggetto = nullptr;
    run.confermata = nullptr;
    if (auto& u = MappeInMemoria(); run.lette && u) RinnovaFirme(*u, *run.lette, run.firme);
    return run.lette ? &*run.lette : nullptr;
}

// The bytes of the map file whose stat `firma` was taken just before: read at once into room of
// the size the stat gave, without asking the file system again what the stat told. A file found
// otherwise by then (another size, no longer there, unreadable) is read as any other file.
std::optional<std::string> ContenutoDopoFirma(const std::filesystem::path& file, const records::FirmaFile& firma) {
    if (!firma.regolare || firma.dimensione < 0) return LeggiContenuto(file);
    std::ifstream in(file, std::ios::binary);
    std::string tutto(static_cast<size_t>(firma.dimensione), '\0');
    if (in && in.read(tutto.data(), static_cast<std::streamsize>(tutto.size())) &&
        in.peek() == std::ifstream::traits_type::eof() && !in.bad())
        return tutto;
    return LeggiContenuto(file);
}

std::optional<MappeLette> LeggiMappe(Firme* firme) {
    MappeLette m;
    m.programma = ModContr::ContestoApp().PathProgramma();
    m.nomi = Telematico().FileMappe();
    std::vector<std::string> contenuti(1);
    const size_t ultima = m.nomi.size() == 3 ? 2 : 1;
    for (size_t n = 1; n <= ultima; ++n) {
        if (n >= m.nomi.size()) return std::nullopt;
        auto file = FileMappa(m.programma, m.nomi[n]);
        if (!file) return std::nullopt;
        std::optional<std::string> contenuto;
        if (firme) {
            const auto firma = records::FirmaDi(*file);
            if (!firma) return std::nullopt;
            firme->emplace_back(*file, *firma);
            contenuto = ContenutoDopoFirma(*file, *firma);
        } else {
            contenuto = LeggiContenuto(*file);
        }
        if (!contenuto) return std::nullopt;
        contenuti.push_back(std::move(*contenuto));
    }
    m.contenuti = std::make_shared<const std::vector<std::string>>(std::move(contenuti));
    return m;
}

// What the load of `m`'s files gave besides the collections: the codes of the field lines as the
// telematic-file object converted them, and the "NOSTUDI" line. False when a file cannot be read
// again, is no longer the one read before the load, or a conversion fails (the load is then not
// kept).
bool RicordaCodici(MappeLette& m) {
    try {
        for (size_t n = 1; m.contenuti && n < m.contenuti->size(); ++n) {
            auto file = FileMappa(m.programma, m.nomi[n]);
            if (!file) return false;
            // A file that changed while it was being loaded is not kept.
            auto contenuto = LeggiContenuto(*file);
            if (!contenuto || *contenuto != (*m.contenuti)[n]) return false;
            auto righe = LeggiRighe(*file);
            if (!righe) return false;
            for (const auto& riga : *righe) {
                if (riga.empty() || IniziaCon(riga, "QUADRO") || IniziaCon(riga, "ARCHIVIO") ||
                    IniziaCon(riga, "DESCRITTORE:"))
                    continue;
                if (riga == "NOSTUDI") {
                    m.nostudi = true;
                    continue;
                }
                std::string codice = Dividi(riga, ';')[0];
                std::string convertito = codice;
                Telematico().ConvertiCodice(convertito);
                m.codici.emplace_back(std::move(codice), std::move(convertito));
            }
        }
        m.codiciInvariati = std::all_of(m.codici.begin(), m.codici.end(), [](const auto& c) { return c.first == c.second; });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Whether the files of `m` are those of the load kept, unchanged, and the kept collections are
// as the load left them; the telematic-file object of this run must convert every field code
// the same way.
bool StesseMappe(const MappeLette& u, const MappeLette& m) {
    const bool stessiContenuti = u.contenuti == m.contenuti || (u.contenuti && m.contenuti && *u.contenuti == *m.contenuti);
    if (u.programma != m.programma || u.nomi != m.nomi || !stessiContenuti) return false;
    if (u.lettura != LettureMappeTelematiche() || u.quadri->Count() != u.conteggi[0] ||
        u.gruppi->Count() != u.conteggi[1] || u.campi->Count() != u.conteggi[2])
        return false;
    FileTelematico& t = Telematico();
    auto& run = DelRun();
    if (run.attivo && run.confermata == &u && run.oggetto == &t) return true;
    // An object that leaves every code as it is: a load that found every code so holds for any
    // such object.
    if (u.codiciInvariati && t.CodiciInvariati()) return true;
    try {
        std::string c;
        for (const auto& [codice, convertito] : u.codici) {
            c = codice;
            t.ConvertiCodice(c);
            if (c != convertito) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    if (run.attivo) {
        run.confermata = &u;
        run.oggetto = &t;
    }
    return true;
}

void ImpostaDescrittori(const std::vector<std::pair<std::string, int16_t>>& v) {
    auto& d = ModContr::Stato().Descrittori;
    d.clear();
    for (const auto& [nome, n] : v) d.push_back(ModContr::VoceDescrittore{nome, n});
}

// Step 13: every declaration, quadro by quadro, each in its own batch.
void ImportaDichiarazioni() {
    AzzeraSostituzioni();
    auto& r = Importazione();
    auto& s = ModContr::Stato();
    FileTelematico& f = Telematico();
    for (long d = 1; d <= f.NumeroDichiarazioni(); ++d) {
        f.SelezionaDichiarazione(d);
        r.IndiceDichiarazione = static_cast<int16_t>(d);
        DichiarazioneTelematica* corrente = f.DatiDichiarazione(-1L);
        const std::string codice = corrente ? Trim(corrente->CodiceFiscale()) : std::string();
        // The file the declaration was read from names its lines.
        const auto posto = PostoDelDichiarante(codice);
        FileInEsame(posto ? posto->file : std::string());
        ApriRiepilogo(codice);
        InizializzaStrutture();
        const RegistrazioneDichiarante registrazione(r.Procedura, r.Dichiarazione != nullptr,
                                                     corrente ? corrente->CodiceFiscale() : std::string());
        try {
            InizioDichiarazioneDelRun();
            // A copy: a quadro's import may load the maps again.
            auto quadri = s.colQuadri;
            for (const auto& e : *quadri) {
                auto q = Come<cQuadro>(e);
                if (!q) continue;
                if (In(q->Key, kQuadriEsclusi)) continue;
                if (q->Key == kQuadroDatiAnagrafici && f.Modello() != kModello770) continue;
                if (r.Interrompi) break;
                ImportaQuadro(*q);
            }
            // A stop leaves the declaration being imported as it was.
            const bool conferma = !r.Interrompi;
            if (conferma) registrazione.Controlla();
            FineDichiarazioneDelRun(conferma);
            ChiudiRiepilogo(conferma ? EsitoDichiarazione::Importata : EsitoDichiarazione::Interrotta);
        } catch (const DichiarazioneRifiutata& e) {
            // Left out whole; the next declaration is imported.
            auto& archivio = s.ArchivioCorrente;
            if (archivio.FileArchivio && archivio.FileArchivio->Handle() != -1) archivio.FileArchivio->Close();
            FineDichiarazione(false);
            Segnala(kTitoloRun, e.Riga());
            ChiudiRiepilogo(EsitoDichiarazione::NonImportata);
        } catch (...) {
            // The run ends here: the declaration was not stored.
            ChiudiRiepilogo(EsitoDichiarazione::NonImportata);
            throw;
        }
        if (auto* dich = f.DatiDichiarazione(-1L)) r.RegimeMappa = dich->Regime();
    }
    FileInEsame("");
}

// The chosen files, from 1, as the run reads them: a file chosen again (the same file under
// another name or link as well) is read once, and the second choice is said.
std::vector<std::string> FileDaLeggere(const std::vector<std::string>& scelti) {
    std::vector<std::string> v{""};
    std::vector<std::pair<dev_t, ino_t>> visti;
    for (size_t i = 1; i < scelti.size(); ++i) {
        struct stat st {};
        if (::stat(scelti[i].c_str(), &st) == 0) {
            const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
            if (std::find(visti.begin(), visti.end(), id) != visti.end()) {
                Segnala(kTitoloRun, RigaRapporto{.file = scelti[i], .motivo = kFileGiaScelto}, StileAvviso);
                continue;
            }
            visti.push_back(id);
        }
        v.push_back(scelti[i]);
    }
    return v;
}

// Steps 2 - 14 of the run; an Errore ends it.
void Esegui(const std::vector<std::string>& fileScelti) {
    auto& r = Importazione();
    auto& s = ModContr::Stato();
    Avanzamento& p = *r.Progresso;
    Routine();
    // A run reads its descriptor list from its own maps. What an earlier run of this session
    // left there (its descriptor lines and loaded sets) would stand before them, and a layout
    // code, which counts the map's descriptor lines from the first, would pick its set there.
    s.Descrittori.assign(2, ModContr::VoceDescrittore{});
    s.DescrittoriCaricati.assign(1, nullptr);
    // 2. - 4. The logs emptied and a new import on the telematic-file object.
    s.colGruppiLog = std::make_shared<cGestCollections>();
    s.colCampiLog = std::make_shared<cGestCollections>();
    bool nuova = true;
    Telematico().NuovaImportazione(nuova);
    r.FileScelti.assign(1, "");
    r.FileScelti.insert(r.FileScelti.end(), fileScelti.begin(), fileScelti.end());
    // 5. A first file that does not open ends the run; the object has said why.
    if (r.FileScelti.size() < 2 || !Telematico().ApriFile(r.FileScelti[1], true)) return;
    // Every other file is checked too before anything is read or written.
    for (size_t i = 2; i < r.FileScelti.size(); ++i)
        if (!Telematico().ApriFile(r.FileScelti[i], false)) return;
    // 6. - 7. The studies flag by the quadro, the structures reset.
    s.AcquisizioneStudi = In(r.QuadroElaborato, kQuadriIsa);
    InizializzaStrutture();
    // 8. The health-card cache.
    if (Telematico().Modello() == kModelloTessera) {
        r.Cache = suite::CreaOggetto(kProgIdCache);
        CallByName(r.Cache, "InitCache", Oggetto::TipoChiamata::Metodo,
                   {Variante(short{0}), Variante("qdf"), Variante(static_cast<short>(Telematico().Anno())),
                    Variante(short{0})});
    }
    // 9. - 10. The descriptors of the maps loaded, the ISA importer made when studies are acquired.
    if (!r.Xml) CaricaDescrittori();
    if (s.AcquisizioneStudi) r.ImportatoreIsa = suite::CreaOggetto(ProgIdImportatoreIsa(Telematico().Anno()));
    const std::vector<std::string> daLeggere = FileDaLeggere(r.FileScelti);
    if (r.Xml) {
        // 11. Read and written as the files come, in the memory of one declaration.
        Routine().ImportaFileXml(daLeggere);
        p.FineElementi();
    } else {
        // 12. - 13. Each chosen file opened and read, then the declarations imported.
        for (size_t i = 1; i < daLeggere.size(); ++i) {
            p.AzzeraCampi();
            if (i > 1) Telematico().ApriFile(daLeggere[i], false);
            ApriFileTelematico(daLeggere[i]);
        }
        p.FineCampi();
        p.AzzeraCedimenti();
        p.NumElem(static_cast<double>(s.colGruppiLog->Count()));
        ImportaDichiarazioni();
    }
    // 14. The card model's cache goes with the run.
    if (Telematico().Modello() == kModelloTessera) r.Cache.reset();
    p.FineElementi();
}

}  // namespace

// ---- progress ----------------------------------------------------------------------------------

void Avanzamento::NumCampi(double massimo) {
    massimoCampi_ = massimo < 1 ? 1.0f : static_cast<float>(massimo);
    valoreCampi_ = std::min(valoreCampi_, massimoCampi_);
    Ridisegna();
}

void Avanzamento::NumElem(double massimo) {
    massimoElementi_ = massimo > 0 ? static_cast<float>(massimo) : 1.0f;
    valoreElementi_ = std::min(valoreElementi_, massimoElementi_);
    Ridisegna();
}

void Avanzamento::AggiungiElemento() {
    Cedi();
    valoreElementi_ = std::min(valoreElementi_ + 1.0f, massimoElementi_);
    Ridisegna();
}

void Avanzamento::FineCampi() {
    valoreCampi_ = massimoCampi_;
    Ridisegna();
    ElaboraMessaggi();
}

void Avanzamento::FineElementi() {
    valoreElementi_ = massimoElementi_;
    Ridisegna();
    ElaboraMessaggi();
}

void Avanzamento::AzzeraCampi() {
    valoreCampi_ = 0;
    Ridisegna();
}

// ---- state ---------------------------------------------------------------------------------------

StatoImportazione& Importazione() {
    // Never destroyed, as the map state: it may hold records and archives at exit.
    static auto* s = new StatoImportazione;
    return *s;
}

void AzzeraImportazione() {
    auto& r = Importazione();
    // The letters' list keeps its room, emptied as a fresh state has it: every run's dialog fills
    // it again with the same 63 texts, which then need no new block.
    std::vector<std::string> lettere = std::move(r.Lettere);
    lettere.clear();
    r = StatoImportazione{};
    r.Lettere = std::move(lettere);
}

const std::vector<std::string>& LettereElementi() {
    // Every run asks for them: made once, lent to be copied where the run keeps them.
    static const std::vector<std::string> lettere = [] {
        std::vector<std::string> l{""};
        for (char c = 'A'; c <= 'Z'; ++c) l.emplace_back(1, c);
        for (char c = 'a'; c <= 'z'; ++c) l.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) l.emplace_back(1, c);
        return l;
    }();
    return lettere;
}

void InstallaRoutineCampi(std::shared_ptr<RoutineCampi> routine) { RoutineInstallate() = std::move(routine); }

RoutineCampi& Routine() {
    auto& r = RoutineInstallate();
    // The library's own routines unless others were installed.
    if (!r) r = std::make_shared<RoutineImportazione>();
    return *r;
}

bool RigheNumerate(const DescrittoreArchivio& d) {
    return d.PosNumElemProsp != -1 && d.PosNumeroElemento != -1 &&
           (d.ValNumElemProsp == -1 || d.ModoNumElemProsp == ModoEquivale) &&
           (d.ValNumeroElemento == -1 || d.ModoNumeroElemento == ModoEquivale);
}

namespace {

// A declaration that its caller imports in several runs (one per quadro) and stores once.
struct Unita {
    bool aperta = false;
    bool persa = false;  // a run dropped it: nothing of it is stored
};
Unita& UnitaChiamante() {
    static Unita u;
    return u;
}

// The common batch dropped; the caller's declaration with it.
void AnnullaLotto() {
    ModImpTeOneri::ScartaPrincipaleInSospeso();
    cfnz730::ChiudiArchiviPasso();
    if (isam::LottoComuneAperto()) isam::AnnullaLottoComune();
    if (UnitaChiamante().aperta) UnitaChiamante().persa = true;
}

// The caller's declaration, while nothing dropped it, holds the common batch.
bool NellUnita() {
    Unita& u = UnitaChiamante();
    if (u.aperta && !u.persa && !isam::LottoComuneAperto()) u.persa = true;
    return u.aperta && !u.persa;
}

}  // namespace

void InizioDichiarazione() {
    ++g_confiniDichiarazioni;
    ModContr::NuovoLottoArchivi();
    // The steps' archives are opened anew in every declaration.
    cfnz730::ChiudiArchiviPasso();
    if (NellUnita()) return;
    ModImpTeOneri::ScartaPrincipaleInSospeso();
    if (isam::LottoComuneAperto()) isam::AnnullaLottoComune();
    if (isam::InizioLottoComune() != 0) throw Errore(get_iserrno(), isam::DescrizioneErrore(get_iserrno()));
}

void FineDichiarazione(bool conferma) {
    ++g_confiniDichiarazioni;
    // The next declaration's rows find their declarant as the archives then hold it.
    ModContr::RilasciaRitornoTerFab();
    // What the expense rows still hold goes into the batch it belongs to, or with it.
    if (conferma) ModImpTeOneri::ScriviPrincipaleInSospeso();
    else ModImpTeOneri::ScartaPrincipaleInSospeso();
    cfnz730::ChiudiArchiviPasso();
    if (NellUnita()) {
        if (!conferma) AnnullaLotto();
        return;
    }
    if (!isam::LottoComuneAperto()) return;
    // What a run writes for a declaration its caller has lost is not stored either.
    if (!conferma || UnitaChiamante().aperta) {
        isam::AnnullaLottoComune();
        FineSostituzioni(false);
        return;
    }
    if (isam::ConfermaLottoComune() != 0) {
        FineSostituzioni(false);
        const int e = get_iserrno();
        throw Errore(e, std::string("Impossibile registrare la dichiarazione: ") + isam::DescrizioneErrore(e));
    }
    FineSostituzioni(true);
}

namespace {

// What a declaration's batch could not do, as the refusal of the declaration.
DichiarazioneRifiutata Rifiuto(const Errore& e) {
    if (e.Numero() == isam::RecordBloccato) return ArchivioBloccato("");
    return DichiarazioneRifiutata(RigaRapporto{.motivo = e.Descrizione() + ": la dichiarazione non è stata importata"});
}

// The writes of this thread a held archive refused, at the start of the declaration's batch.
long g_bloccateAllInizio = 0;

}  // namespace

void InizioDichiarazioneDelRun() {
    g_bloccateAllInizio = records::ScrittureBloccate();
    try {
        InizioDichiarazione();
    } catch (const Errore& e) {
        throw Rifiuto(e);
    }
}

void FineDichiarazioneDelRun(bool conferma) {
    // The declaration's writes first, the last of them included.
    if (conferma) ModImpTeOneri::ScriviPrincipaleInSospeso();
    // A write that another workstation's hold refused would leave the declaration without it.
    if (conferma && records::ScrittureBloccate() != g_bloccateAllInizio) throw ArchivioBloccato("");
    try {
        FineDichiarazione(conferma);
    } catch (const Errore& e) {
        throw Rifiuto(e);
    }
}

bool DichiarazioneInPiuRunAperta() { return UnitaChiamante().aperta; }

bool InizioDichiarazioneInPiuRun() {
    ++g_confiniDichiarazioni;
    Unita& u = UnitaChiamante();
    u = Unita{};
    DimenticaFileDellUnita();
    ModContr::NuovoLottoArchivi();
    ModImpTeOneri::ScartaPrincipaleInSospeso();
    cfnz730::ChiudiArchiviPasso();
    try {
        if (isam::LottoComuneAperto()) isam::AnnullaLottoComune();
        if (isam::InizioLottoComune() != 0) throw Errore(get_iserrno(), isam::DescrizioneErrore(get_iserrno()));
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitoloRun);
        return false;
    }
    u.aperta = true;
    return true;
}

bool FineDichiarazioneInPiuRun(bool conferma) {
    ++g_confiniDichiarazioni;
    const Unita u = std::exchange(UnitaChiamante(), Unita{});
    DimenticaFileDellUnita();
    if (conferma && u.aperta && !u.persa && isam::LottoComuneAperto()) ModImpTeOneri::ScriviPrincipaleInSospeso();
    else ModImpTeOneri::ScartaPrincipaleInSospeso();
    cfnz730::ChiudiArchiviPasso();
    if (!u.aperta || u.persa || !isam::LottoComuneAperto()) {
        if (isam::LottoComuneAperto()) isam::AnnullaLottoComune();
        return false;
    }
    if (!conferma) {
        isam::AnnullaLottoComune();
        return false;
    }
    if (isam::ConfermaLottoComune() != 0) {
        const int e = get_iserrno();
        fnSegnalaErrore(Errore(e, std::string("Impossibile registrare la dichiarazione: ") + isam::DescrizioneErrore(e)),
                        StileCritico, kTitoloRun);
        return false;
    }
    return true;
}

// ---- the run -----------------------------------------------------------------------------------

bool InizializzaStrutture() {
    auto& r = Importazione();
    try {
        // Every record of a quadro asks again: mostly the maps of the regime stand already.
        DichiarazioneTelematica* d = Telematico().DatiDichiarazione(-1L);
        if (d && d->Regime() == r.RegimeMappa) return true;
        auto& s = ModContr::Stato();
        if (r.Xml) {
            s.AlberoMappaXml = std::make_shared<cGestCollectionsXml>();
            s.AlberoDatiXml = std::make_shared<cGestCollectionsXml>();
            s.ArchiviXml = std::make_shared<cGestCollectionsXml>();
            ModContr::ApriFileLstXML(1, 0);
            return true;
        }
        // A regime that cannot be set, or maps that cannot be read, leave the three collections
        // new and empty. They are made only then, or for a load: when the maps loaded are taken
        // up again (every declaration and every run over the same maps) nothing else sees them
        // in between, and the collections that stand are kept or the loaded ones put back.
        std::shared_ptr<cGestCollections> quadri = s.colQuadri, gruppi = s.colGruppi, campi = s.colCampi;
        struct Vuote {
            ModContr::StatoMappe& s;
            bool fatto = false;
            ~Vuote() {
                if (!fatto) Svuota(s);
            }
            static void Svuota(ModContr::StatoMappe& s) {
                s.colQuadri = std::make_shared<cGestCollections>();
                s.colGruppi = std::make_shared<cGestCollections>();
                s.colCampi = std::make_shared<cGestCollections>();
            }
        } vuote{s};
        if (d) {
            Telematico().ImpostaRegime(d->Regime());
            r.RegimeMappa = d->Regime();
        }
        // The maps the regime names may be the very ones loaded: reading them again would give
        // the same state, so that state stays. Outside it, the kept load of the same files is
        // taken when the descriptor list is the one that load started from.
        std::optional<MappeLette> fuoriRun;
        const MappeLette* lette = MappeSelezionate(fuoriRun);
        auto& u = MappeInMemoria();
        if (lette && u && StesseMappe(*u, *lette)) {
            const bool tenute = quadri == u->quadri && gruppi == u->gruppi && campi == u->campi &&
                                DescrittoriDellaMappaSono(u->descrittori);
            if (tenute || DescrittoriDellaMappaSono(u->descrittoriPrima)) {
                vuote.fatto = true;
                ModContr::DimenticaArchivi();
                if (!tenute) {
                    s.colQuadri = u->quadri;
                    s.colGruppi = u->gruppi;
                    s.colCampi = u->campi;
                }
                if (!tenute) ImpostaDescrittori(u->descrittori);
                if (u->nostudi) s.AcquisizioneStudi = false;
                return true;
            }
        }
        // The load goes into new collections; what stood before is let go first.
        vuote.fatto = true;
        Vuote::Svuota(s);
        quadri.reset();
        gruppi.reset();
        campi.reset();
        u.reset();
        DelRun().confermata = nullptr;
        // The load to keep starts from the files as read before it.
        std::optional<MappeLette> letta;
        if (lette) letta = *lette;
        const long segnalazioni = NumeroSegnalazioni();
        const auto prima = DescrittoriDellaMappa();
        ModContr::ApriFileLst(1, 0);
        if (Telematico().FileMappe().size() == 3) ModContr::ApriFileLst(2, 0);
        // A load that said anything is done again next time, so that it says it again.
        if (letta && NumeroSegnalazioni() == segnalazioni && RicordaCodici(*letta)) {
            letta->quadri = s.colQuadri;
            letta->gruppi = s.colGruppi;
            letta->campi = s.colCampi;
            letta->conteggi[0] = s.colQuadri->Count();
            letta->conteggi[1] = s.colGruppi->Count();
            letta->conteggi[2] = s.colCampi->Count();
            letta->lettura = LettureMappeTelematiche();
            letta->descrittoriPrima = prima;
            letta->descrittori = DescrittoriDellaMappa();
            if (DelRun().attivo && DelRun().lette) {
                letta->firme = DelRun().firme;
                if (letta->firme) letta->perNome = TrovatiPerNome(*letta->firme, letta->nomi);
            }
            u = std::move(letta);
        }
        return true;
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitoloStrutture);
        return false;
    }
}

void StartImportazione(const std::vector<std::string>& fileScelti) {
    auto& r = Importazione();
    Avanzamento& p = *r.Progresso;
    ApriRapporto();
    r.Eseguita = true;
    p.Clessidra();
    try {
        // Every post-import step opens return objects over the same descriptors and dictionaries:
        // they are read once for the run, as the run finds them.
        records::DescrittoriFissi fissi;
        RunMappe mappe;
        // Nothing of the run's return objects outlives it.
        struct FineRitorni {
            ~FineRitorni() { ModContr::RilasciaRitornoTerFab(); }
        } fineRitorni;
        Esegui(fileScelti);
    } catch (const std::exception& e) {
        const Errore* err = dynamic_cast<const Errore*>(&e);
        auto& archivio = ModContr::Stato().ArchivioCorrente;
        if (!r.Xml && archivio.FileArchivio && archivio.FileArchivio->Handle() != -1) archivio.FileArchivio->Close();
        // The declaration being imported is left as it was.
        AnnullaLotto();
        fnSegnalaErrore(err ? *err : Errore(0, e.what()), StileCritico, kTitoloRun);
    }
    ChiudiRapporto();
    p.RipristinaPuntatore();
}

void RilasciaDialogo() {
    auto& r = Importazione();
    auto& s = ModContr::Stato();
    s.colQuadri = std::make_shared<cGestCollections>();
    s.colGruppi = std::make_shared<cGestCollections>();
    s.colCampi = std::make_shared<cGestCollections>();
    r.Dispatcher.reset();
    s.colGruppiLog = std::make_shared<cGestCollections>();
    s.colCampiLog = std::make_shared<cGestCollections>();
    s.ArchivioCorrente.NomiArchivio.clear();
    s.ArchivioCorrente.Record.reset();
    if (s.ArchivioCorrente.FileArchivio) s.ArchivioCorrente.FileArchivio->Close();
    s.ArchivioCorrente.FileArchivio.reset();
    r.Studi.reset();
    s.AlberoMappaXml.reset();
    s.AlberoDatiXml.reset();
    s.ArchiviXml.reset();
    r.ImportatoreIsa.reset();
    r.Lettere.clear();
    s.Descrittori.assign(2, ModContr::VoceDescrittore{});
    r.Interrompi = false;
    r.Progresso = nullptr;
    r.EventoElaboraQuadro = nullptr;
    AnnullaLotto();
}

}  // namespace importazione
