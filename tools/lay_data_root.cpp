// Lays a data root: the archive folders, the descriptors, and an empty archive for every archive
// that a descriptor declares, except those marked ESTERNO (an outside procedure's archives, whose
// absence means the procedure holds no data). With --demo it also lays the demo declarants.
//
//   lay_data_root [--demo] [--data <source data folder>] <data root>
//
// An existing root is completed (missing archives are created, nothing stored is touched). A
// folder that is not empty and was not laid by this tool is refused, so that a mistyped path
// does not fill someone else's folder; so is a root laid in the earlier layout (archives under
// <root>/usr), which must be moved aside before a new tree is laid in its place.
//
// --anno-precedente also lays last year's archives of the demo declarants (anagraphic records,
// notes, the base and declarant registers), so that a year adaptation has something to carry.
//
// --iva-demo (with --demo) also lays a demo VAT return of the return year for the ISA demo
// declarant, standing for the outside VAT procedure; without it that procedure's archives stay
// absent, as in an office without it.
//
// The yearly tables laid into every root (with or without --demo) name the source of each figure
// beside it: data/tables/*.tab (IRPEF, advances, expense limits; the next year's IRPEF, which a
// simulation is computed with, in data/tables/simulazione), engines/sections/tabelle_demo.cpp
// (the INPS contribution table) and engines/instalments/demo.cpp (the instalment schedules).
//
// The tree: the archive folders of the logical names straight under the root (<root>/diz4,
// <root>/base, the previous year's <root>/red422 and <root>/red322: base/resolver.h), the
// simulations' folder REDDITI, and the descriptors and dictionaries the program reads.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>

#include "base/release.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "records/descrittore.h"
#include "records/records.h"
#include "ret/demo730.h"
#include "ret/dichiarazione.h"
#include "ret/quadri_demo_740.h"
#include "tools/posa_demo_frame.h"
#ifdef REDDITI_CON_TABELLE
#include "engines/totals/tabelle_annuali.h"
#endif
#ifdef REDDITI_CON_CREDITI
#include "panels/credits/contabilita_demo.h"
#include "panels/credits/tabelle_cotribu.h"
#include "ret/comuni_demo.h"
#include "ret/paesi_demo.h"
#endif
#ifdef REDDITI_CON_760
#include "panels/common/dati760.h"
#endif
#ifdef REDDITI_CON_LM740
#include "tables/attivita/dati_lm.h"
#endif
#ifdef REDDITI_CON_TR740
#include "panels/individual/tr/dati/dati_tr.h"
#endif
#ifdef REDDITI_CON_750
#include "panels/partnership/dati/dati750.h"
#endif
#ifdef REDDITI_CON_SEZIONI
#include "engines/sections/tabelle_demo.h"
#endif
#ifdef REDDITI_CON_ADEGUAMENTO
#include "engines/adaptation/posa_adeguamento.h"
#endif
#ifdef REDDITI_CON_ISA
#include "isa/demo.h"
#ifdef REDDITI_CON_QUADRI_ISA
#include "isa_controls/demo_iva.h"
#endif
#include "isa/engine/motore_sostituto.h"
#endif
#ifdef REDDITI_CON_RATE
#include "engines/instalments/demo.h"
#endif
#ifdef REDDITI_CON_SERVIZI
#include "services/jobs/demo_irap.h"
#include "services/wizard/gruppi.h"
#endif
#ifdef REDDITI_CON_ONERI
#include "engines/expenses/tabelle_demo_oneri.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarcatore = ".radice_dati";

int Uso() {
    std::fprintf(stderr, "uso: lay_data_root [--demo] [--anno-precedente] [--iva-demo] [--data <cartella dati>] <radice dati>\n");
    return 2;
}

bool CopiaCartella(const fs::path& da, const fs::path& a, const char* estensione) {
    std::error_code ec;
    if (!fs::is_directory(da)) return true;
    fs::create_directories(a, ec);
    for (const auto& e : fs::directory_iterator(da, ec)) {
        if (!e.is_regular_file()) continue;
        if (estensione && e.path().extension() != estensione) continue;
        fs::copy_file(e.path(), a / e.path().filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "Impossibile copiare %s: %s\n", e.path().c_str(), ec.message().c_str());
            return false;
        }
    }
    return true;
}


// Two files sent for the first demo declarant (tax year 2022) through intermediary 12, and the
// sending folder with the first of them: the telematic files dialog lists one present, one
// missing.
bool PosaInviiTelematiciDemo(std::string* errore) {
    Pds set;
    if (!set.Load("unisttel") || set.ApriArchivio(0) < 0) {
        if (errore) *errore = "unisttel: " + set.UltimoErrore();
        return false;
    }
    auto r = set.Record(0);
    for (const char* file : {"RPF00001", "RPF00002"}) {
        r->Clear();
        r->Field("STTELTIPOREC").SetValue("A");
        r->Field("STTELCODFIS").SetValue("RSSMRA80A01H501U");
        r->Field("STTELANNOCONT").SetValue(2022);
        r->Field("STTELTRMOD").SetValue("PF");
        r->Field("STTELCARTELLA").SetValue("Invii");
        r->Field("STTELCODINTERM").SetValue(12);
        r->Field("STTELDENOMINT").SetValue("STUDIO ALFA");
        r->Field("STTELNOMEINT").SetValue("");
        r->Field("STTELFILEINVIO").SetValue(file);
        r->Field("STTELTIPO").SetValue("P");
        r->Field("STTELDATAINVIO").SetValue("20230415");
        if (r->Save(1) != 0) {
            if (errore) *errore = "unisttel: errore " + std::to_string(r->Iserrno());
            return false;
        }
    }
    auto invio = suite::RisolviPercorso("TELE/INVII/2023/RPF/INVIO");
    std::error_code ec;
    if (invio) fs::create_directories(*invio, ec);
    if (!invio || ec) {
        if (errore) *errore = "cartella TELE non creata";
        return false;
    }
    std::ofstream(*invio / "RPF00001") << "invio dimostrativo\n";
    return true;
}

// The demo return files of the import ("Telematico" > "Importazione da file telematico", and the
// RU carry-over from a telematic file): laid into the telematic folder, where the file choice
// opens.
bool PosaFileImportazioneDemo(const fs::path& dati, std::string* errore) {
    auto tele = suite::RisolviPercorso("TELE");
    if (!tele) {
        if (errore) *errore = "cartella TELE non valida";
        return false;
    }
    if (!CopiaCartella(dati / "importazione", *tele, nullptr)) {
        if (errore) *errore = "file dimostrativi non copiati";
        return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    bool demo = false;
    [[maybe_unused]] bool annoPrecedente = false;
    [[maybe_unused]] bool demoIva = false;
    fs::path dati = REDDITI_DATA_DIR;
    fs::path radice;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo") == 0) demo = true;
        else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) dati = argv[++i];
#ifdef REDDITI_CON_ADEGUAMENTO
        else if (std::strcmp(argv[i], "--anno-precedente") == 0) annoPrecedente = true;
        else if (std::strcmp(argv[i], "--iva-demo") == 0) demoIva = true;
#endif
        else if (argv[i][0] == '-') return Uso();
        else if (radice.empty()) radice = argv[i];
        else return Uso();
    }
    if (radice.empty()) return Uso();

    std::error_code ec;
    radice = fs::absolute(radice);
    if (fs::exists(radice) && !fs::is_empty(radice, ec) && !fs::exists(radice / kMarcatore)) {
        std::fprintf(stderr, "La cartella %s non è vuota e non è una radice dati: non la modifico.\n",
                     radice.c_str());
        return 1;
    }
    if (std::string vecchia = suite::RifiutoRadiceVecchia(radice); !vecchia.empty()) {
        std::fprintf(stderr, "%s\nNon poso una radice nuova sopra quella vecchia: non modifico %s.\n",
                     vecchia.c_str(), radice.c_str());
        return 1;
    }
    suite::ImpostaRadiceDati(radice);
    suite::ImpostaRadiceAnnoPrecedente({});
    for (const char* logico : {rilascio::CartellaCorrente740, rilascio::CartellaTabelle,
                               rilascio::CartellaPrecedente740, rilascio::CartellaPrecedente730}) {
        auto cartella = suite::RisolviArchivio(logico, suite::ModoNome::Semplice);
        if (cartella) fs::create_directories(*cartella, ec);
        if (!cartella || ec) {
            std::fprintf(stderr, "Impossibile creare la cartella di %s: %s\n", logico,
                         cartella ? ec.message().c_str() : "nome non valido");
            return 1;
        }
    }
    fs::create_directories(radice / "REDDITI", ec);
    if (ec) {
        std::fprintf(stderr, "Impossibile creare %s: %s\n", (radice / "REDDITI").c_str(), ec.message().c_str());
        return 1;
    }
    std::ofstream(radice / kMarcatore) << "radice dati\n";
    if (!CopiaCartella(dati / "descriptors", radice / "descrittori", ".x")) return 1;
    if (!CopiaCartella(dati / "dictionaries", radice / "dizionari", nullptr)) return 1;

    // The shared tables are laid only into a root that does not have them yet: an office's own
    // tables are never overwritten.
    auto esiste = [](const std::string& logico) {
        auto p = suite::RisolviArchivio(logico, suite::ModoNome::Semplice);
        return p && fs::exists(p->string() + ".db");
    };
    [[maybe_unused]] const bool tabelleNuove = !esiste(std::string(rilascio::CartellaTabelle) + "/tabirpef");
    [[maybe_unused]] const bool cotribuNuovo = !esiste(std::string(rilascio::CartellaTabelle) + "/cotribu");
    int errori = 0, creati = 0;
    std::set<std::string> fatti;
    for (const auto& e : fs::directory_iterator(radice / "descrittori", ec)) {
        if (e.path().extension() != ".x") continue;
        std::string err;
        auto d = CaricaDescrittore(e.path(), err);
        if (!d) {
            std::fprintf(stderr, "%s\n", err.c_str());
            ++errori;
            continue;
        }
        for (const auto& a : d->archivi) {
            if (a.esterno) continue;  // an outside procedure's archive: its absence means "no data"
            auto p = suite::RisolviArchivio(a.nome, suite::ModoNome::Semplice);
            if (!p) {
                std::fprintf(stderr, "%s: nome di archivio non valido \"%s\"\n", e.path().c_str(), a.nome.c_str());
                ++errori;
                continue;
            }
            if (!fatti.insert(p->string()).second || fs::exists(p->string() + ".db")) continue;
            DefinizioneArchivio def = Pds::DefinizioneDa(*d, a.numero);
            if (def.indici.empty()) continue;  // an archive read only through another number
            if (isam::Crea(*p, def) != 0) {
                std::fprintf(stderr, "Impossibile creare l'archivio %s: %s\n", a.nome.c_str(),
                             isam::DescrizioneErrore(get_iserrno()));
                ++errori;
                continue;
            }
            ++creati;
        }
    }
#ifdef REDDITI_CON_CREDITI
    if (errori == 0 && cotribuNuovo) {
        std::string err;
        if (!PosaTabellaCotribuDemo(radice, &err)) {
            std::fprintf(stderr, "Impossibile posare la tabella dei codici tributo: %s\n", err.c_str());
            ++errori;
        }
    }
    // The foreign states and the municipalities that the beneficial-owner rows of quadro RU look
    // up (each laid only into an empty table).
    if (std::string err; errori == 0 && (suite::PosaPaesiDemo(radice, &err) < 0 || suite::PosaComuniDemo(radice, &err) < 0)) {
        std::fprintf(stderr, "Impossibile posare le tabelle dei paesi esteri e dei comuni: %s\n", err.c_str());
        ++errori;
    }
#endif
#ifdef REDDITI_CON_TABELLE
    if (errori == 0 && tabelleNuove) {
        std::string err;
        // The next year's tables beside this year's: a simulation is computed for that year.
        if (rn::ScriviTabelleAnnuali(dati / "tables", &err) < 0 ||
            rn::ScriviTabelleAnnuali(dati / "tables" / "limiti", &err) < 0 ||
            rn::ScriviTabelleAnnuali(dati / "tables" / "simulazione", &err) < 0) {
            std::fprintf(stderr, "Impossibile posare le tabelle annuali: %s\n", err.c_str());
            ++errori;
        }
    }
#endif
#ifdef REDDITI_CON_SEZIONI
    if (errori == 0 && man03::PosaTabelleDemo(radice) < 0) ++errori;
#endif
#ifdef REDDITI_CON_ONERI
    if (std::string err; errori == 0 && oneri740::PosaTabellaUfficiDemo(radice, &err) < 0) {
        std::fprintf(stderr, "Impossibile posare la tabella degli uffici: %s\n", err.c_str());
        ++errori;
    }
#endif
#ifdef REDDITI_CON_ADEGUAMENTO
    // The new year's setup archives, laid before any declarant is.
    if (std::string err; errori == 0 && adeg::PosaArchiviSetup(radice, &err) < 0) {
        std::fprintf(stderr, "Impossibile posare gli archivi di installazione: %s\n", err.c_str());
        ++errori;
    }
#endif
    if (demo && errori == 0) {
        std::string err;
        int n = suite::PosaDichiarantiDemo(radice, &err);
        if (n < 0) {
            std::fprintf(stderr, "Impossibile posare i dichiaranti dimostrativi: %s\n", err.c_str());
            ++errori;
        } else {
            std::printf("%d dichiaranti dimostrativi\n", n);
        }
        // Quadri NR and DI of the first demo declarant, and his family members in the register.
        if (errori == 0 && !suite::PosaQuadriNRDIDemo(radice, &err)) {
            std::fprintf(stderr, "Impossibile posare i quadri NR e DI dimostrativi: %s\n", err.c_str());
            ++errori;
        }
        if (errori == 0 && suite::PosaDichiarante730Demo(radice, &err) < 0) {
            std::fprintf(stderr, "Impossibile posare il dichiarante dimostrativo del 730: %s\n", err.c_str());
            ++errori;
        }
        if (errori == 0 && !PosaInviiTelematiciDemo(&err)) {
            std::fprintf(stderr, "Impossibile posare gli invii telematici dimostrativi: %s\n", err.c_str());
            ++errori;
        }
        if (errori == 0 && !PosaFileImportazioneDemo(dati, &err)) {
            std::fprintf(stderr, "Impossibile posare i file dimostrativi dell'importazione: %s\n", err.c_str());
            ++errori;
        }
#ifdef REDDITI_CON_CREDITI
        // One declarant's accounting, linked to quadro RU of the individual return.
        if (errori == 0 && !PosaContabilitaDemo(&err)) {
            std::fprintf(stderr, "Impossibile posare la contabilità dimostrativa: %s\n", err.c_str());
            ++errori;
        }
#endif
        // The years for which quadro RU of the individual return offers "Riporto da telematico".
        if (auto offerta = suite::RisolviPercorso("/usr/diz4/riptelemru");
            errori == 0 && (!offerta || !(std::ofstream(*offerta) << rilascio::AnnoImposta << "\n"))) {
            std::fprintf(stderr, "Impossibile scrivere l'offerta del riporto da telematico\n");
            ++errori;
        }
        if (errori == 0 && (!posa_demo_frame::PosaSostitutiDemo(&err) || !posa_demo_frame::PosaDelegheDemo(&err))) {
            std::fprintf(stderr, "Impossibile posare i dati dimostrativi dei dialoghi: %s\n", err.c_str());
            ++errori;
        }
    }
#ifdef REDDITI_CON_ADEGUAMENTO
    if (std::string err; annoPrecedente && errori == 0 && adeg::PosaAnnoPrecedenteDemo(radice, &err) < 0) {
        std::fprintf(stderr, "Impossibile posare gli archivi dell'anno precedente: %s\n", err.c_str());
        ++errori;
    }
#endif
#ifdef REDDITI_CON_760
    if (std::string err; errori == 0 && !dati760::PosaDati760(radice, demo, &err)) {
        std::fprintf(stderr, "Impossibile posare i dati della dichiarazione 760: %s\n", err.c_str());
        ++errori;
    }
    if (std::string err; errori == 0 && demo && !dati760::PosaQuadriDemo(radice, &err)) {
        std::fprintf(stderr, "Impossibile posare i quadri dimostrativi della 760: %s\n", err.c_str());
        ++errori;
    }
    // The demo release carries the non-commercial bodies' return whole: its marker (the folder of
    // the company return, "RD6BIS" and the two digits of the year after the return year) lets
    // every 760 quadro open, not only RA, RB and DRP.
    if (demo && errori == 0) {
        const std::string anno = std::to_string(rilascio::AnnoDichiarazione + 1).substr(2);
        auto marcatore = suite::RisolviPercorso("\\red6\\rd6bis" + anno);
        std::error_code e;
        if (marcatore) fs::create_directories(marcatore->parent_path(), e);
        if (!marcatore || !(std::ofstream(*marcatore) << "rilascio\n")) {
            std::fprintf(stderr, "Impossibile scrivere il marcatore della dichiarazione degli enti non commerciali\n");
            ++errori;
        }
    }
#endif
#ifdef REDDITI_CON_TR740
    if (std::string err; errori == 0 && demo && !datitr::PosaQuadroTRDemo(radice, &err)) {
        std::fprintf(stderr, "Impossibile posare il quadro TR dimostrativo: %s\n", err.c_str());
        ++errori;
    }
#endif
#ifdef REDDITI_CON_750
    if (std::string err; errori == 0 && demo && !dati750::PosaDati750Demo(radice, &err)) {
        std::fprintf(stderr, "Impossibile posare la società di persone dimostrativa: %s\n", err.c_str());
        ++errori;
    }
#endif
#ifdef REDDITI_CON_LM740
    if (std::string err; errori == 0 && demo && !datilm::PosaQuadroLMDemo(radice, &err)) {
        std::fprintf(stderr, "Impossibile posare il quadro LM dimostrativo: %s\n", err.c_str());
        ++errori;
    }
#endif
#ifdef REDDITI_CON_ISA
    if (std::string err; errori == 0 && !isa::PosaDatiIsa(radice, dati / "isa", demo, &err)) {
        std::fprintf(stderr, "Impossibile posare i dati ISA: %s\n", err.c_str());
        ++errori;
    }
#ifdef REDDITI_CON_QUADRI_ISA
    if (std::string err; errori == 0 && demo && demoIva && !kelelecont23ctl::PosaIvaQuadriDemo(radice, &err)) {
        std::fprintf(stderr, "Impossibile posare la dichiarazione IVA dimostrativa: %s\n", err.c_str());
        ++errori;
    }
#endif
    // The stand-in ISA engine built beside this tool, as the root's Java runtime.
    if (std::string err; errori == 0 &&
        !isa::PosaMotoreIsa(radice, fs::read_symlink("/proc/self/exe", ec).parent_path() / "motore_isa", &err)) {
        std::fprintf(stderr, "Impossibile posare il motore ISA: %s\n", err.c_str());
        ++errori;
    }
#endif
#ifdef REDDITI_CON_SERVIZI
    // The groups of firms of the selection wizard.
    if (std::string err; demo && errori == 0 && !wizard::PosaGruppiDemo(radice, &err)) {
        std::fprintf(stderr, "Impossibile posare i gruppi dimostrativi: %s\n", err.c_str());
        ++errori;
    }
#endif
#ifdef REDDITI_CON_RATE
    if (std::string err; errori == 0 && !rat02::PosaDatiRateDemo(radice, demo, &err)) {
        std::fprintf(stderr, "Impossibile posare i dati dei piani di rateizzazione: %s\n", err.c_str());
        ++errori;
    }
#endif
#ifdef REDDITI_CON_SERVIZI
    // The IRAP credits of the demo declarants, beside the instalment plans' records.
    if (std::string err; demo && errori == 0 && !lavori::PosaCreditiIrapDemo(&err)) {
        std::fprintf(stderr, "Impossibile posare i crediti IRAP dimostrativi: %s\n", err.c_str());
        ++errori;
    }
    if (std::string err; demo && errori == 0 && !lavori::PosaVersamentiIciDemo(&err)) {
        std::fprintf(stderr, "Impossibile posare i versamenti ICI dimostrativi: %s\n", err.c_str());
        ++errori;
    }
#endif
    std::printf("Radice dati %s: %d archivi creati%s\n", radice.c_str(), creati,
                errori ? ", con errori" : "");
    return errori ? 1 : 0;
}
