/*
 * Runs the partner's import behind a series of checks, then lets the suite call back into this
 * code while the import is under way. Show creates a private folder, registers the callback and
 * starts the import; the callback finds the company's tax code, has the prospect object compute
 * its rows and writes them into that folder. The two sides share the folder's path through one
 * static string, which is empty outside an import and so tells the callback whether it may write.
 */
#include "services/jobs/cimpsocit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "com/oggetto.h"
#include "com/registro.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "outside/KelRd4Mul03W32/kelrd4mul03.h"
#include "records/records.h"
#include "services/campi_unica.h"

namespace lavori {

namespace {

namespace fs = std::filesystem;

// The callback is a plain function that receives two integers, so the folder of the running import
// reaches it through this static. There is one value for the process: imports must not overlap, or
// the later one replaces the path of the earlier.
std::string& CartellaImportazione() {
    static std::string c;
    return c;
}

// The private folder of one import: made with mkdtemp (0700, a new name, never an existing
// entry), removed with what it holds when the import ends.
class CartellaPrivata {
public:
    // mkdtemp replaces the XXXXXX in place, so it needs a writable zero-terminated copy. When the
    // temporary folder is unknown or mkdtemp fails, both the member and the shared path stay
    // empty: the import can still run, but the callback writes no file.
    CartellaPrivata() {
        std::error_code ec;
        std::string modello = (fs::temp_directory_path(ec) / "ElaboraAbruzzo.XXXXXX").string();
        if (ec) return;
        std::vector<char> b(modello.begin(), modello.end());
        b.push_back('\0');
        if (::mkdtemp(b.data())) percorso_ = b.data();
        CartellaImportazione() = percorso_;
    }
    // The shared path is cleared before the folder goes, so it does not name a removed folder. The
    // early return keeps remove_all away from an empty path, and the error_code form reports a
    // failed removal without throwing out of the destructor.
    ~CartellaPrivata() {
        CartellaImportazione().clear();
        if (percorso_.empty()) return;
        std::error_code ec;
        fs::remove_all(percorso_, ec);
    }

private:
    std::string percorso_;
};

// Trims blanks at both ends and keeps those inside: "  a b " gives "a b". Text made of blanks
// alone gives an empty string, as do tabs-free empty inputs.
std::string Spazi(std::string s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

}  // namespace

std::string PulisciCartellaTemporanea(const std::string& buffer) {
    std::string s = buffer.substr(0, buffer.find('\0'));
    // One trailing separator is turned into a blank, which the trim then drops: "/tmp/" gives
    // "/tmp", while "/tmp//" gives "/tmp/". PercorsoElaboraAbruzzo relies on this when it adds its
    // own separator.
    if (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.back() = ' ';
    return Spazi(s);
}

std::string fnCartellaTemporanea() {
    // While an import runs its private folder is returned as it stands, without the cut and
    // clean-up applied to the system's folder.
    if (!CartellaImportazione().empty()) return CartellaImportazione();
    std::error_code ec;
    std::string t = fs::temp_directory_path(ec).string();
    // the system's answer fits a buffer of 257 of which 256 may be filled
    if (t.size() > 256) t.resize(256);
    return PulisciCartellaTemporanea(t);
}

std::string PercorsoElaboraAbruzzo() { return fnCartellaTemporanea() + "/" + NomeFileAbruzzo; }

// Tries a direct read by type and code first, then falls back to walking the whole index, where
// the first record with the same type and code wins.
std::string fnCodiceFiscaleDitta(std::int32_t ditta) {
    try {
        FileIsam f;
        if (!f.Open(ChildApp().PathDati() + "\\base\\unica", 1, 1) || f.Handle() < 0) return {};
        const int lunghezza = f.LunghezzaRecord();
        // The record must reach at least the end of the tax code, so that the substr calls below
        // can take all its characters.
        if (lunghezza < static_cast<int>(unica::AUCODFI + unica::LarCodiceFiscale)) return {};
        std::string r(lunghezza, ' ');
        r[unica::AUTR] = unica::TipoContribuente;
        stint(ditta, r.data() + unica::AUCODNO);
        std::string cf;
        if (isamrk(f.Handle(), r.data(), 0) == 0) {
            cf = r.substr(unica::AUCODFI, unica::LarCodiceFiscale);
        } else {
            // the register is keyed by "A" and the tax code: the company is found by its code
            std::string b(lunghezza, ' ');
            // The loop ends at the first non-zero result, be it the end of the index or an error.
            // If no record matched by then, cf is still empty and the caller gets an empty code.
            for (int e = isamrf(f.Handle(), b.data(), 0); e == 0; e = isamrn(f.Handle(), b.data(), 0)) {
                if (b[unica::AUTR] == unica::TipoContribuente && ldint(b.data() + unica::AUCODNO) == ditta) {
                    cf = b.substr(unica::AUCODFI, unica::LarCodiceFiscale);
                    break;
                }
            }
        }
        f.Close();
        return cf;
    } catch (...) {
        // a register that cannot be read gives no tax code; the caller treats it as not found
        return {};
    }
}

// The order of the calls matters: the prospect is computed first, then its count is read, then its
// rows. Any step that fails or yields nothing returns without a message, and the import carries
// on.
void sbCallbackElaboraAbruzzo(std::int32_t ditta, std::int32_t elemento) {
    try {
        auto prospetto = suite::ProvaCreaOggetto(ClasseProspettoAbruzzo);
        if (!prospetto) return;
        const std::string cf = fnCodiceFiscaleDitta(ditta);
        Oggetto::Argomenti a{Variante(cf), Variante(static_cast<int>(elemento)), Variante(static_cast<short>(0))};
        CallByName(prospetto, "CalcolaProspettoCorrenteManutenzione", Oggetto::TipoChiamata::Metodo, a);
        const auto conteggio = CallByName(prospetto, "count", Oggetto::TipoChiamata::Leggi).Intero();
        // The shared path must be tested here, because PercorsoElaboraAbruzzo would otherwise fall
        // back to the system's temporary folder and the rows would land outside the private one.
        if (conteggio <= 0 || CartellaImportazione().empty()) return;
        std::string testo;
        // Items are numbered from 1: with a count of 3 the rows read are 1, 2 and 3. The text is
        // collected in full before the file is opened, so an error while reading rows leaves the
        // file untouched.
        for (std::int64_t i = 1; i <= conteggio; ++i) {
            auto riga = CallByName(prospetto, "Item", Oggetto::TipoChiamata::Metodo,
                                   {Variante(static_cast<short>(i))});
            testo += CallByName(riga.Riferimento(), "buffer", Oggetto::TipoChiamata::Leggi).Testo();
        }
        const std::string percorso = PercorsoElaboraAbruzzo();
        // O_TRUNC makes each call replace the rows of the previous one instead of adding to them.
        // O_NOFOLLOW makes the open fail when the file name itself is a symbolic link, and 0600
        // leaves access to the owner.
        const int fd = ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return;
        const char* p = testo.data();
        size_t resto = testo.size();
        // write may take fewer bytes than offered, so the loop goes on from where it stopped: if
        // 60 of 100 bytes are taken, p moves by 60 and resto becomes 40. A result of zero or less
        // ends it.
        while (resto > 0) {
            const ssize_t n = ::write(fd, p, resto);
            if (n <= 0) break;
            p += n;
            resto -= static_cast<size_t>(n);
        }
        ::close(fd);
    } catch (...) {
        // the callback runs inside the suite's import: nothing reaches it
    }
}

void cImpSociT::Show(std::int16_t&, Variante&) {
    if (!PassoDichiarazionePresente()) return;
    try {
        PassoContesto();
        const std::int32_t tipo = kelrd4mul03::WfnTipoSocietaTrasp();
        // Three outcomes: zero or less means no company and shows a message, NonAdeguato ends the
        // run with no message from here, and the other positive values go on to the closed-return
        // check and the question.
        if (tipo <= 0) {
            fnMostraMessaggio("Il dichiarante non risulta presente, in qualità di socio, in nessuna società "
                              "trasparente.",
                              suite::Pulsanti::OK, suite::Icona::Informazione, "Attenzione!!");
        } else if (tipo != NonAdeguato) {
            if (dichiarazione_->DichiarazioneChiusa()) {
                fnMostraMessaggio("Impossibile effettuare l'importazione in quanto la dichiarazione risulta chiusa.",
                                  suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione");
            } else {
                const std::string domanda =
                    "Il presente lavoro riporta i dati imputati al socio dalla società trasparente relativamente "
                    "ai crediti concessi all'impresa e ceduti ai soci, i crediti d'imposta per i redditi prodotti "
                    "all'estero ed i crediti per le imposte pagate all'estero sugli utili distribuiti da società "
                    "estere.\r\n"
                    "In automatico verranno aggiornati i seguenti quadri prelevandoli dagli omonimi campi del "
                    "quadro 'TN2' della società trasparente cui il dichiarante partecipa:\r\n"
                    " - quadro RH (Sez. II - Società partecipata in regime di trasparenza);\r\n"
                    " - quadro RU (Sez. VI-A - Crediti d'imposta ricevuti);\r\n"
                    " - quadro RM (Redditi derivanti da imprese estere partecipate);\r\n"
                    " - quadro RS (Utili distribuiti da imprese estere partecipate);\r\n"
                    " - quadro RS (Zone franche urbane);\r\n"
                    " - quadro RS (Acconti soggetti ISA);\r\n"
                    " - quadro CR sez. IV (Credito d'imposta per immobili colpiti dal sisma in Abruzzo).\r\n"
                    " - quadro CE sez. I-A (Dati relativi al credito d'imposta).\r\n"
                    "Si fa presente che i riporti nei quadri RF, RG, CR (altre sezioni) o CE ed RS possono essere "
                    "effettuati attraverso apposite funzionalità presenti nei quadri stessi.\r\n"
                    "L'importazione può essere ripetuta più volte, tenendo presente che gli elementi "
                    "precedentemente importati verranno sovrascritti.";
                if (fnMostraMessaggio(domanda, suite::Pulsanti::SiNo, suite::Icona::Nessuna, "Attenzione!!", 1) ==
                    suite::vbYes) {
                    // The folder must exist before the import starts and outlive it, since the
                    // callback writes there during WsbLeggixTrasparenzaW32. Its scope is this
                    // block, so it is removed on a normal end and also when an exception leaves
                    // for the handler below.
                    CartellaPrivata cartella;
                    // The callback has to be registered before the import that calls it.
                    kelrd4mul03::WSetIDElaboraAbruzzo(&sbCallbackElaboraAbruzzo);
                    kelrd4mul03::WsbLeggixTrasparenzaW32();
                }
            }
        }
    } catch (...) {
        // an error ends the run without a message; the context goes below
    }
    // dropped without closing it first: the registration ends with it
    contesto_.reset();
}

// These handlers serve calls by member name; the virtual Show stays for C++ callers. They capture
// this, so they must not be called once the job object is gone.
cImpSociT::cImpSociT() {
    RegistraShowExecutePropri([this](std::int16_t& Mode, Variante& Param) { ShowClasse(Mode, Param); },
                              [this](const std::string& sAction) { return ExecuteClasse(sAction); });
}

void cImpSociT::ShowClasse(std::int16_t&, Variante&) { RifiutaBylink(); }

}  // namespace lavori
