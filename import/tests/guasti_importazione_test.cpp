// Each declaration is stored whole or not at all across its archives, whatever stops the import: a
// process killed at random moments of an XML import (a frontispiece and its rows, two archives) and
// of a telematic import of quadro RB (a building and its lease contract, two archives), and a disk
// that fills at each write of an XML import. A rerun then completes what is missing, once.
// REDDITI_GIRI_GUASTI sets how many kills each test makes (a few by default).
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "import/credimpte.h"
#include "import/rapporto.h"
#include "import/terreni_fabbricati_import.h"
#include "import/testo.h"
#include "importazione_mappa_prova.h"
#include "isam/tests/guasti_disco.h"
#include "motore_fixture.h"
#include "services/servizisuite.h"
#include "telem/tests/telematico_prova.h"
#include "xml_fronte_righi.h"

namespace {

namespace fs = std::filesystem;

int Giri(int normali) {
    const char* v = std::getenv("REDDITI_GIRI_GUASTI");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : normali;
}

// An invented tax code of declarant i.
std::string Cf(int i) {
    char b[24];
    std::snprintf(b, sizeof b, "RSSMRA80A01H%03uU", static_cast<unsigned>(i) % 1000u);
    return b;
}

// What a declaration left in its archives.
enum class Esito { Assente, Intera, AMeta };

const char* Nome(Esito e) { return e == Esito::Assente ? "assente" : e == Esito::Intera ? "intera" : "a metà"; }

// The data root as laid, kept aside and put back before each run.
struct Modello {
    fs::path radice, copia;
    void Salva() {
        isam::RilasciaFile(radice);
        copia = radice.string() + "-modello";
        fs::remove_all(copia);
        fs::copy(radice, copia, fs::copy_options::recursive);
    }
    void Ripristina() const {
        isam::RilasciaFile(radice);
        fs::remove_all(radice);
        fs::copy(copia, radice, fs::copy_options::recursive);
    }
    ~Modello() {
        std::error_code ec;
        if (!copia.empty()) fs::remove_all(copia, ec);
    }
};

// Kills a fork running `importa` at random moments of it, each time on the laid root: half of the
// kills at a moment drawn over the run's length, half at a write drawn over the run's writes (so
// that many fall within a commit). After each kill every declaration must be whole or absent, and
// `completa` (given the absent ones) must make them all whole. Prints what each kill left and how
// many kills left a batch in doubt for the next reader to settle.
template <typename Importa, typename Stato, typename Completa>
void UccisioniACaso(const Modello& m, int dichiarazioni, Importa importa, Stato stato, Completa completa) {
    m.Ripristina();
    guasti::Imposta(guasti::Modo::Uccidi, LONG_MAX);  // counts the writes, kills no one
    const auto t = std::chrono::steady_clock::now();
    importa();
    const auto durata = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t);
    const long scritture = guasti::Contate();
    guasti::Togli();
    for (int i = 0; i < dichiarazioni; ++i) ASSERT_EQ(stato(i), Esito::Intera) << "senza uccisioni, " << i;
    std::mt19937 caso(7u);
    int inSospeso = 0;
    const int giri = Giri(6);
    for (int giro = 0; giro < giri; ++giro) {
        m.Ripristina();
        std::string come;
        if (giro % 2 == 0) {
            const auto dopo = std::chrono::microseconds(
                std::uniform_int_distribution<long>(0, static_cast<long>(durata.count()))(caso));
            guasti::UccidiDopo(importa, dopo);
            come = "dopo " + std::to_string(dopo.count()) + " us";
        } else {
            const long n = std::uniform_int_distribution<long>(1, scritture)(caso);
            guasti::UccidiAllaScrittura(importa, n);
            come = "alla scrittura " + std::to_string(n) + " di " + std::to_string(scritture);
        }
        if (guasti::SegniPendenti(m.radice) > 0) ++inSospeso;
        std::vector<int> assenti;
        int intere = 0;
        for (int i = 0; i < dichiarazioni; ++i) {
            const Esito e = stato(i);
            ASSERT_NE(e, Esito::AMeta) << "dichiarazione " << i << ", ucciso " << come;
            if (e == Esito::Assente) assenti.push_back(i);
            else ++intere;
        }
        completa(assenti);
        for (int i = 0; i < dichiarazioni; ++i)
            EXPECT_EQ(stato(i), Esito::Intera) << "ripresa, dichiarazione " << i << ": " << Nome(stato(i));
        std::printf("ucciso %s: %d intere, %zu assenti\n", come.c_str(), intere, assenti.size());
    }
    std::printf("%d uccisioni su %d con un lotto in sospeso\n", inSospeso, giri);
}

// ---- XML: a frontispiece archive and a numbered rows archive --------------------------------------

using prova_xml::kRighi;

class GuastiXml : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        PreparaMappaXml("xmlguasti", prova_xml::MappaFronteRighi());
        modello.radice = radice;
        modello.Salva();
    }

    // A file of the declarations, each with its frontispiece and kRighi rows.
    std::string FileXml(const std::string& nome, const std::vector<int>& dichiarazioni) {
        std::vector<std::string> codici, cognomi;
        for (int i : dichiarazioni) {
            codici.push_back(Cf(i));
            cognomi.push_back("ROSSI" + std::to_string(i));
        }
        const auto p = cartella / "tele" / nome;
        prova_xml::ScriviFileFronteRighi(p, codici, cognomi);
        return p.string();
    }

    // Declaration i: whole when its frontispiece and its kRighi rows, each once, are stored.
    Esito Stato(int i) const {
        const std::string cf = Cf(i);
        int fronte = 0, righi = 0;
        for (const auto& r : RecordDi("/usr/prova/xfront"))
            if (importazione::Trim(r.substr(1, 16)) == cf) ++fronte;
        for (const auto& r : RecordDi("/usr/prova/xrighi"))
            if (importazione::Trim(r.substr(1, 16)) == cf) ++righi;
        if (fronte == 0 && righi == 0) return Esito::Assente;
        return fronte == 1 && righi == kRighi ? Esito::Intera : Esito::AMeta;
    }

    Modello modello;
};

TEST_F(GuastiXml, AnImportKilledAtRandomMomentsLeavesEachDeclarationWholeOrAbsentAndARerunCompletesIt) {
    constexpr int n = 40;
    std::vector<int> tutte;
    for (int i = 0; i < n; ++i) tutte.push_back(i);
    const std::string file = FileXml("dich.xml", tutte);
    UccisioniACaso(
        modello, n, [&] { Esegui({file}); }, [&](int i) { return Stato(i); },
        [&](const std::vector<int>& assenti) {
            if (assenti.empty()) return;
            Esegui({FileXml("ripresa.xml", assenti)});
            EXPECT_TRUE(Testi().empty()) << Testi().front();
        });
}

TEST_F(GuastiXml, AFullDiskAtEachWriteOfTheImportDropsTheDeclarationItMetWholeAndSaysTheDiskIsFull) {
    const std::string file = FileXml("dich.xml", {1, 2});
    bool detto = false, finito = false;
    int segnalati = 0;
    long k = 1;
    for (; !finito && k < 400; ++k) {
        modello.Ripristina();
        messaggi->Pulisci();
        guasti::Imposta(guasti::Modo::Pieno, k);
        Esegui({file});
        finito = !guasti::Scattato();
        guasti::Togli();
        const auto testi = Testi();
        for (const auto& t : testi) {
            const bool pieno = t.find("Disco pieno") != std::string::npos;
            detto = detto || pieno;
            if (pieno) ++segnalati;
        }
        for (int i : {1, 2}) {
            const Esito e = Stato(i);
            EXPECT_NE(e, Esito::AMeta) << "dichiarazione " << i << ", disco pieno dalla scrittura " << k;
            // A declaration the import said nothing against is whole.
            if (testi.empty()) {
                EXPECT_EQ(e, Esito::Intera) << i << " " << k;
            }
        }
    }
    std::printf("disco pieno da ciascuna delle %ld scritture che allungano un file: %d messaggi di disco pieno\n",
                k - 2, segnalati);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(detto) << "nessun messaggio dice che il disco è pieno";
}

TEST_F(GuastiXml, AFullDiskIsOneMessageForTheRunEveryDeclarationALineAndARerunImportsThemAll) {
    constexpr int n = 20;
    std::vector<int> tutte;
    for (int i = 0; i < n; ++i) tutte.push_back(i);
    const std::string file = FileXml("dich.xml", tutte);
    modello.Ripristina();
    messaggi->Pulisci();
    // Every write that would make a file longer fails, from the first.
    guasti::Imposta(guasti::Modo::Pieno, 1);
    Esegui({file});
    guasti::Togli();
    int pieno = 0;
    for (const auto& t : Testi())
        if (t.find("Disco pieno") != std::string::npos) ++pieno;
    EXPECT_EQ(pieno, 1) << ::testing::PrintToString(Testi());
    // Each declaration has its outcome and a line of why it was not stored.
    const auto riepiloghi = importazione::RiepiloghiDichiarazioni();
    ASSERT_EQ(riepiloghi.size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(riepiloghi[static_cast<size_t>(i)].esito, importazione::EsitoDichiarazione::NonImportata) << i;
        EXPECT_EQ(Stato(i), Esito::Assente) << i;
        bool detta = false;
        for (const auto& r : importazione::RigheRapporto())
            if (r.dichiarazione == Cf(i) && r.Testo().find("Disco pieno") != std::string::npos) detta = true;
        EXPECT_TRUE(detta) << i;
    }
    // With room again, the same run imports them all.
    messaggi->Pulisci();
    Esegui({file});
    EXPECT_TRUE(Testi().empty()) << Testi().front();
    for (int i = 0; i < n; ++i) EXPECT_EQ(Stato(i), Esito::Intera) << i;
}

// ---- telematic: quadro RB of the individual return, a building and its lease -----------------------

// The land and buildings routines, marking what they receive: the engine then writes it.
class TerreniFabbricatiSegnati : public importazione::RoutineTerreniFabbricati {
public:
    void sbImportaTerreniRA(Variante&, int&, Record& record) override { record.Field("REDASTATERCOPIA").SetValue("T"); }
    void sbImportaFabbricatiRB(Variante&, int&, Record& record) override { record.Field("REDBSTAEM").SetValue("F"); }
    void sbImportaContrattiRB(int&, Record& record) override { record.Field("REDBMULSEZ").SetValue("C"); }
};

class GuastiRB : public prova_mappe::ImportazioneMappaProva {
protected:
    static constexpr int kDichiaranti = 30;

    void SetUp() override {
        PreparaImportazione({.cartella = "guastirb",
                             .codiceFiscale = Cf(0),
                             .procedura = "740",
                             .mappe = {"imp740.lst"},
                             .archivi = {"rd4imp01", "rd4imp02", "rd4quaru", "rd4qcm02", "unimpegn"},
                             .insiemi = {"rd4imp01", "rd4imp02"},
                             .sigla = "MI",
                             .regione = 5});
        suite::AzzeraStatoServizi();
        RegistraClassi_KelRedImpTeQuaLib();
        importazione::InstallaRoutineTerreniFabbricati(std::make_shared<TerreniFabbricatiSegnati>());
        modello.radice = radice;
        modello.Salva();
    }
    void TearDown() override {
        importazione::InstallaRoutineTerreniFabbricati(nullptr);
        suite::AzzeraStatoServizi();
        ImportazioneMappaProva::TearDown();
    }

    // The file of declarant i: a building row and a lease contract of quadro RB.
    fs::path File(int i) {
        const fs::path f = cartella / "tele" / ("rb" + std::to_string(i));
        telematico_prova::ScriviFile(
            f, "RPF23",
            {telematico_prova::Riga('B', Cf(i), 1),
             telematico_prova::Riga('D', Cf(i), 1, {{"RB001001", "300,00"}, {"RB001002", "1"}}),
             telematico_prova::Riga('D', Cf(i), 1,
                                    {{"RB021001", "2"}, {"RB021002", "1"}, {"RB021003", "1"},
                                     {"RB021004", "2301123456789012"}})});
        return f;
    }

    // One run of quadro RB over declarant i's file with i the open declarant, as the program runs
    // it for each declarant.
    void ImportaRB(int i) {
        ModContr::AzzeraStato();
        importazione::AzzeraImportazione();
        auto telematico = std::make_shared<gesttelem::FileTelematicoSuite>();
        ModContr::Stato().FileTelematico = telematico;
        ModContr::Stato().Childapp = std::make_shared<ChildApp>();
        dichiarazione.Dichiarante().CodiceFiscale(Cf(i));
        auto& r = importazione::Importazione();
        r.Dichiarazione = &dichiarazione;
        r.Procedura = "740";
        r.QuadroElaborato = "RB";
        r.Progresso = &progresso;
        r.Lettere = importazione::LettereElementi();
        r.Dispatcher = std::make_unique<CGestFunzioni>();
        importazione::StartImportazione({File(i).string()});
    }

    // Declarant i: whole when its building and its contract are stored, each once.
    Esito Stato(int i) const {
        const std::string cf = Cf(i);
        int fabbricati = 0, contratti = 0;
        for (const auto& r : RecordDi("/usr/diz4/qb"))
            if (r.substr(1, 16) == cf) ++fabbricati;
        for (const auto& r : RecordDi("/usr/diz4/fabmul"))
            if (r.substr(3, 16) == cf) ++contratti;
        if (fabbricati == 0 && contratti == 0) return Esito::Assente;
        return fabbricati == 1 && contratti == 1 ? Esito::Intera : Esito::AMeta;
    }

    Modello modello;
};

TEST_F(GuastiRB, AnImportKilledAtRandomMomentsLeavesEachBuildingWithItsLeaseOrNeitherAndARerunReplaces) {
    for (int i = 0; i < kDichiaranti; ++i) File(i);
    UccisioniACaso(
        modello, kDichiaranti,
        [&] {
            for (int i = 0; i < kDichiaranti; ++i) ImportaRB(i);
        },
        [&](int i) { return Stato(i); },
        [&](const std::vector<int>&) {
            // The telematic import run again for every declarant replaces what it finds.
            for (int i = 0; i < kDichiaranti; ++i) ImportaRB(i);
            EXPECT_TRUE(messaggi->Testi().empty()) << messaggi->Testi().front();
        });
}

}  // namespace
