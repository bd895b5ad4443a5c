#pragma once
// A demo data root laid by lay_data_root with last year's archives (--anno-precedente), copied
// afresh for every test; the scripted message service, progress window and text viewer; the
// library's three windows recorded; and helpers to read and write the archives of the root.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/env.h"
#include "base/resolver.h"
#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/kelrd4adeg.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

extern char** environ;

namespace prova {

namespace fs = std::filesystem;

inline constexpr const char* kRossi = "RSSMRA80A01H501U";    // code 7
inline constexpr const char* kBianchi = "BNCLRA82C45F205Z";  // code 8
inline constexpr const char* kVerdi = "VRDGPP75M10L219I";    // code 3
inline constexpr const char* kNeri = "NREFNC68T52A944Y";     // code 11
inline constexpr const char* kGalli = "GLLLCU90E15D612E";    // code 15, status "6" last year

// Records every text a window of the library receives.
class FinestraRegistrata : public FinestraTesto {
public:
    void ImpostaTesto(const char* t) override { testi.emplace_back(t ? t : ""); }
    std::vector<std::string> testi;
};

// The index most quadro archives share: kind, tax code, section, 2-byte number.
inline DefinizioneArchivio DefinizioneQuadro(int lunghezza = 2048) {
    DefinizioneArchivio d{lunghezza, {}};
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}}, false});
    return d;
}

// A blank record: kind, tax code, section and number.
inline std::string RecordQuadro(const char* cf, char sezione, int numero, int lunghezza = 2048, char tipo = 'A') {
    std::string r(static_cast<size_t>(lunghezza), ' ');
    r[0] = tipo;
    std::memcpy(r.data() + 1, cf, 16);
    r[17] = sezione;
    stint(numero, r.data() + 18);
    return r;
}

// The shared zone records: kind, tax code, number at 17, kind at 19; key 2 by the tax code.
inline DefinizioneArchivio DefinizioneZone() {
    DefinizioneArchivio d{256, {}};
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 2, 1}}, false});
    d.indici.push_back({{{19, 2, 1}}, true});
    d.indici.push_back({{{1, 16, 0}}, true});
    return d;
}

inline std::string Zona(const char* cf, int numero, int kind) {
    std::string r(256, ' ');
    r[0] = 'Z';
    std::memcpy(r.data() + 1, cf, 16);
    stint(numero, r.data() + 17);
    stint(kind, r.data() + 19);
    return r;
}

inline void Importo(std::string& r, int off, const char* valore) {
    ASSERT_EQ(cfstore(valore, r.data(), off, 7, 5, 13, 2), 0) << valore;
}

class RadiceAdeguamento : public ::testing::Test {
protected:
    // The demo root is laid once for every test process of this build: laying it syncs every
    // archive to disk, copying it does not. The first process lays it (under a lock) beside the
    // test programs, keyed by the tool's build; the others copy it.
    static void SetUpTestSuite() {
        const std::string exe = std::string(REDDITI_BIN_DIR) + "/lay_data_root";
        std::error_code ec;
        const auto quando = fs::last_write_time(exe, ec).time_since_epoch().count();
        ASSERT_FALSE(ec) << exe;
        const fs::path cartella = fs::path(REDDITI_BIN_DIR).parent_path() / "prove_adeguamento";
        fs::create_directories(cartella, ec);
        modello_ = cartella / ("radice_" + std::to_string(quando));
        const int blocco = ::open((cartella / "posa.lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(blocco, 0);
        ASSERT_EQ(::flock(blocco, LOCK_EX), 0);
        const fs::path pronta = modello_.string() + ".pronta";
        if (!fs::exists(pronta)) {
            // The roots of earlier builds of the tool go.
            for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
                if (it->path().filename().string().rfind("radice_", 0) == 0) fs::remove_all(it->path(), ec);
            Posa(exe, modello_);
            std::ofstream(pronta) << "\n";
        }
        ::close(blocco);
    }
    static void Posa(const std::string& exe, const fs::path& radice) {
        std::string r = radice.string();
        char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>("--demo"),
                        const_cast<char*>("--anno-precedente"), r.data(), nullptr};
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&fa);
        int st = 0;
        ASSERT_EQ(waitpid(pid, &st, 0), pid);
        ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "lay_data_root";
    }

    void SetUp() override {
        char cartella[] = "/tmp/adeg_XXXXXX";
        ASSERT_NE(mkdtemp(cartella), nullptr);
        radice_ = fs::path(cartella) / "radice";
        fs::copy(modello_, radice_, fs::copy_options::recursive);
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati(radice_);
        suite::ImpostaRadiceAnnoPrecedente({});
        suite::AmbienteImposta("PATHARC", radice_.string());
        for (const char* v : {"ADEDICH", "SIMRIP", "ADETEFA"}) suite::AmbienteCancella(v);
        messaggi_ = suite::InstallaCopioneMessaggi();
        avanzamento_ = suite::InstallaCopioneAvanzamento();
        visualizzatore_ = suite::InstallaCopioneVisualizzatore();
        suite::AzzeraStatoServizi();
        adeg::Routine() = adeg::RoutinePredefinite();
        adeg::Contesto& c = adeg::Ctx();
        c.esitoPasso = 0;
        c.contenutoMarcatori = 0;
        c.controlloAnnoPrec = 0;
        c.flagRichiesta = c.flagRichiestaTerreni = c.flagSelezione = '\0';
        // The windows of an earlier test are gone with its fixture.
        c.finestraFasi = c.finestraDichiarante = c.finestraLista = nullptr;
    }
    void TearDown() override {
        WfnChiudiFileMessaggio();
        adeg::RilasciaAmbiente();
        WfnCheckIVA(nullptr, 2);
        for (const char* v : {"ADEDICH", "SIMRIP", "ADETEFA", "PATHARC"}) suite::AmbienteCancella(v);
        suite::InstallaServizioMessaggi(nullptr);
        suite::InstallaFinestraAvanzamento(nullptr);
        suite::InstallaVisualizzatoreTesto(nullptr);
        suite::AzzeraStatoServizi();
        suite::ImpostaLivelloSimulazione(0);
        Pds::ImpostaCartellaDescrittori({});
        adeg::Routine() = adeg::RoutinePredefinite();
        std::error_code ec;
        fs::remove_all(radice_.parent_path(), ec);
    }

    // ---- the run as the adaptation module makes it -------------------------------------------
    // The result of WfnInizioAdeguamento; when it is 0 every step ran, 99 included.
    int CorsaCompleta() {
        WfnControllaAdeguamentoUnicoAP();
        WfnRequest();
        int inizio = WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_);
        if (inizio != 0) return inizio;
        WfnApriFileMessaggio();
        for (int passo = 0; passo <= 23; ++passo) {
            if (passo == 18) WfnAdeguaQuadriRd4(-2, nullptr);
            WfnAdeguaQuadriRd4(passo, nullptr);
        }
        WfnAdeguaQuadriRd4(99, nullptr);
        WfnChiudiFileMessaggio();
        WfnFineAdeguamento();
        return 0;
    }

    // ---- files of the root ------------------------------------------------------------------
    fs::path Percorso(const std::string& relativo) const { return suite::RisolviPercorso(relativo).value_or(fs::path()); }
    fs::path File740(const std::string& nome) const { return Percorso("diz4/" + nome); }
    bool Esiste740(const std::string& nome) const { return fs::exists(File740(nome)); }
    void Scrivi(const fs::path& p, const std::string& testo) const {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << testo;
    }
    std::string Leggi(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Righe(const fs::path& p) const {
        std::vector<std::string> v;
        std::ifstream in(p);
        for (std::string r; std::getline(in, r);) v.push_back(r);
        return v;
    }
    // Every file of the root with its size and time of last change.
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Fotografia() const {
        std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> m;
        for (const auto& e : fs::recursive_directory_iterator(radice_))
            if (e.is_regular_file()) m[e.path().string()] = {e.file_size(), e.last_write_time()};
        return m;
    }

    // ---- archives ---------------------------------------------------------------------------
    // Every record of an archive in primary order ("" when it does not open).
    std::vector<std::string> Records(const char* archivio) const {
        std::vector<std::string> v;
        int h = RED_isamoo(archivio, "r", "m");
        if (h < 0) return v;
        std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
        for (int rc = isamrf(h, r.data(), 0); rc == 0; rc = isamrn(h, r.data(), 0)) v.push_back(r);
        isamcl(h);
        return v;
    }
    // The records whose bytes 1-16 hold the tax code.
    std::vector<std::string> RecordsDi(const char* archivio, const char* cf) const {
        std::vector<std::string> v;
        for (auto& r : Records(archivio))
            if (r.compare(1, 16, cf) == 0) v.push_back(r);
        return v;
    }
    // Adds (or rewrites) a record, making the archive with `def` when it is missing.
    void Metti(const char* archivio, const std::string& record, const DefinizioneArchivio& def = DefinizioneQuadro()) {
        int h = RED_isamoo(archivio, "u", "m");
        if (h < 0) {
            ASSERT_EQ(ais_build(archivio, def), 0) << archivio;
            h = RED_isamoo(archivio, "u", "m");
        }
        ASSERT_GE(h, 0) << archivio;
        if (isamwa(h, record) != 0) {
            ASSERT_EQ(isamrw(h, record), 0) << archivio;
        }
        isamcl(h);
    }
    // The record with the key laid in `chiave`; "" when missing.
    std::string Trova(const char* archivio, std::string chiave, int indice = 0) const {
        int h = RED_isamoo(archivio, "r", "m");
        if (h < 0) return {};
        isamkey(h, indice);
        chiave.resize(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
        const bool trovato = isamrk(h, chiave.data(), 0) == 0;
        isamcl(h);
        return trovato ? chiave : std::string();
    }

    bool Mostrato(const std::string& parte) const {
        for (const auto& t : messaggi_->Testi())
            if (t.find(parte) != std::string::npos) return true;
        return false;
    }

    static inline fs::path modello_;
    fs::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::shared_ptr<suite::FinestraAvanzamentoCopione> avanzamento_;
    std::shared_ptr<suite::VisualizzatoreTestoCopione> visualizzatore_;
    FinestraRegistrata fasi_, dichiarante_, lista_;
};

}  // namespace prova
