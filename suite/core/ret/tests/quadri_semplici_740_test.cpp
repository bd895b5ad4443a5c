// The quadri of the individual return that open in the form window without a panel of their own,
// on a data root as `lay_data_root --demo` lays it: each opens through the form-engine driver as a
// plain quadro (no hooks: the driver stores the record itself), a value typed into a field lands
// at the offset the code that reads it uses, and once the record is saved the quadro's state is
// derived as compiled.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"
#include "ret/motore.h"
#include "services/messaggi.h"
#include "services/servizirate.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const Rossi = "RSSMRA80A01H501U";

// One root for the whole program: laying it costs seconds.
fs::path g_radice;

bool PosaRadice(const fs::path& cartella, std::string& errore) {
    const std::string programma = std::string(REDDITI_BIN_DIR) + "/lay_data_root";
    std::vector<std::string> argomenti = {programma, "--demo", cartella.string()};
    std::vector<char*> argv;
    for (auto& a : argomenti) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, programma.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        errore = "impossibile avviare " + programma;
        return false;
    }
    int stato = 0;
    if (waitpid(pid, &stato, 0) != pid || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        errore = programma + " non è terminato bene";
        return false;
    }
    return true;
}

class QuadriSemplici : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_radice = fs::temp_directory_path() / ("quadri740_" + std::to_string(::getpid())) / "dati";
        fs::remove_all(g_radice.parent_path());
        fs::create_directories(g_radice.parent_path());
        std::string errore;
        if (!PosaRadice(g_radice, errore)) g_radice.clear();
        ASSERT_FALSE(g_radice.empty()) << errore;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        if (!g_radice.empty()) fs::remove_all(g_radice.parent_path(), ec);
    }
    void SetUp() override {
        ASSERT_FALSE(g_radice.empty());
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati(g_radice);
        Pds::ImpostaCartellaDescrittori({});
        suite::ImpostaCartellaDizionari({});
        messaggi_ = suite::InstallaCopioneMessaggi();
        dich_.NomeFile("740.dic");
        ASSERT_TRUE(dich_.Apri()) << dich_.UltimoErrore();
    }
    void TearDown() override {
        dich_.Chiudi();
        suite::InstallaServizioMessaggi(nullptr);
        suite::ImpostaRadiceDati({});
    }

    bool Compilato(const char* quadro) {
        DescrittoreQuadro* q = dich_.TrovaQuadro(quadro);
        return q && q->Stato().Compilato();
    }

    Dichiarazione dich_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
};

std::string SenzaBlanchi(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// The value at the offset, as the reading code takes it (cfload with its type and width).
std::string Letto(const char* record, int offset, int tipo, int lunghezza, int cifre, int decimali) {
    char t[80] = {};
    if (cfload(t, record, offset, lunghezza, tipo, cifre, decimali) != 0) return "<illeggibile>";
    return SenzaBlanchi(t);
}

struct Caso {
    const char* quadro;
    const char* numero;  // the field that numbers the quadro's records, as its form says; "" none
    const char* campo;
    const char* valore;
    int offset;  // where the reader takes it
    int tipo;
    int lunghezza;
    const char* atteso;
    const char* lettore;
};

// A field of every quadro, at the place the code that reads it names (or, for the quadri no code
// reads yet, the field of the model's first row).
const Caso kCasi[] = {
    {"740_CE", "QUNUQUA", "CE0053", "1234.56", 53, 5, 7, "1234.56", "RN gathering: section 1, income at 53"},
    {"740_FC", "CRNUM1", "FC1905", "1200", 1905, 5, 7, "1200.00", "adaptation: 1905 moves to 1842"},
    {"740_CIF", "QUNUM2", "CI0023", "BNCLRA82C45F205Z", 23, 0, 16, "BNCLRA82C45F205Z", "adaptation: collaborator 23/16"},
    {"740_RR", "QRNUQUA", "QR1CODFISC1", "RSSMRA80A01H501U", 40, 0, 16, "RSSMRA80A01H501U", "import: row 1 from 40"},
    {"740_RR1", "QRNUQUA", "QR1CATEGORIA", "2", 24, 0, 1, "2", "instalment plan and IVS carry: category at 24"},
    {"740_RV", "", "RV0020", "25000", 20, 5, 7, "25000.00", "RV1 at 20"},
    {"740_RX", "", "RX0020", "150", 20, 5, 7, "150.00", "RX1 col. 1 at 20"},
    {"740_VR", "", "VR0060", "80", 60, 5, 7, "80.00", "VR5 at 60"},
    {"740_LC", "", "LC0272", "44", 272, 5, 7, "44.00", "instalment plan: second advance at 272"},
    {"IR_FD", "", "IF0022", "2", 22, 1, 2, "2", "IRAP frontispiece"},
    {"IR_IR", "", "IR0126", "900", 126, 5, 7, "900.00", "second-advance redetermination: tax at 126"},
    {"IR_IRE", "", "IR0126", "700", 126, 5, 7, "700.00", "second-advance redetermination: tax at 126"},
    {"IR_IS3", "", "IS0020", "10", 20, 5, 7, "10.00", "IS3 at 20"},
    {"IR_IS3E", "", "IS0020", "20", 20, 5, 7, "20.00", "IS3E at 20"},
};

// The main record as the quadro's form describes it: numbered, or, for LC, the row 0.
TipoRecordForm Tipo(const Caso& c) {
    TipoRecordForm t;
    t.campoNumero = c.numero;
    if (std::string(c.quadro) == "740_LC") t.fissi.push_back({19, std::string(2, '\0')});
    return t;
}

TEST_F(QuadriSemplici, OgniQuadroSiApreRiceveIlValoreAlSuoPostoEDiventaCompilato) {
    ASSERT_TRUE(dich_.ApriDichiarante(Rossi));
    for (const auto& c : kCasi) EXPECT_FALSE(Compilato(c.quadro)) << c.quadro << " compilato prima di ogni scrittura";
    for (const auto& c : kCasi) {
        SCOPED_TRACE(std::string(c.quadro) + " " + c.campo + " (" + c.lettore + ")");
        MotoreForm m{TabellaHook{}};
        m.ImpostaTipi({Tipo(c)});
        ASSERT_TRUE(m.Apri(c.quadro)) << m.Errore();
        EXPECT_FALSE(m.Esistente());
        if (*c.numero) { EXPECT_EQ(m.Numero(), 1); }
        EXPECT_EQ(m.Record()[0], 'A');
        EXPECT_EQ(std::string(m.Record() + 1, 16), Rossi);
        ASSERT_EQ(m.ImmettiCampo(c.campo, 0, c.valore), EsitoCampo::Accettato);
        const CampoDescrittore* f = m.Campo(c.campo);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->offset, c.offset);
        EXPECT_EQ(Letto(m.Record(), c.offset, c.tipo, c.lunghezza, f->cifre, f->decimali), c.atteso);
        ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
        EXPECT_TRUE(Compilato(c.quadro));
        m.Chiudi();
    }
    ASSERT_TRUE(dich_.ApriDichiarante(Rossi));
    for (const auto& c : kCasi) EXPECT_TRUE(Compilato(c.quadro)) << c.quadro;
    // A record once stored is found again when the quadro opens.
    for (const auto& c : kCasi) {
        MotoreForm m{TabellaHook{}};
        m.ImpostaTipi({Tipo(c)});
        ASSERT_TRUE(m.Apri(c.quadro)) << m.Errore();
        EXPECT_TRUE(m.Esistente()) << c.quadro;
        EXPECT_EQ(SenzaBlanchi(m.Testo(c.campo)), c.atteso) << c.quadro;
    }

    // The frontispiece is the declarant's record of the anagraphic archive: the shell's general
    // record and the frontispiece form read the same bytes, and a value typed in the form reaches
    // the general record.
    EXPECT_TRUE(Compilato("740_FD"));
    {
        MotoreForm m{TabellaHook{}};
        ASSERT_TRUE(m.Apri("740_FD")) << m.Errore();
        EXPECT_TRUE(m.Esistente());
        EXPECT_EQ(SenzaBlanchi(m.Testo("D4COGNOME")), "ROSSI");
        EXPECT_EQ(SenzaBlanchi(m.Testo("D4NOME")), "MARIO");
        EXPECT_EQ(m.Testo("D4CODICE"), "7");
        EXPECT_EQ(m.Testo("D4CODNUMCON"), "8");
        // The exceptional events, a 2-byte integer at 1318 where the RN exit checks read them.
        ASSERT_EQ(m.ImmettiCampo("D4EVECC", 0, "3"), EsitoCampo::Accettato);
        EXPECT_EQ(ldint(m.Record() + 1318), 3);
        ASSERT_EQ(m.ImmettiCampo("D4DFCOMUNE", 0, "ROMA"), EsitoCampo::Accettato);
        ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    }
    long codice = 0;
    ASSERT_TRUE(dich_.ApriDichiarante(Rossi, codice));
    EXPECT_EQ(codice, 7);
    auto g = dich_.RecordGenerale();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Field("D4COGNOME").Testo(), "ROSSI");
    EXPECT_EQ(g->Field("D4EVECC").Intero(), 3);
    EXPECT_EQ(g->buffer().substr(315, 4), "ROMA");
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();
}

// Quadri CC, VR and RX and the instalment plan keep their records in one archive: each is
// compiled by its own record only. The demo root carries debts-and-credits records (quadro CC):
// the form shows their debts where the amount service finds them.
TEST_F(QuadriSemplici, IQuadriDellArchivioDelleRateSiDistinguonoPerLettera) {
    // The demo declarants with a debts-and-credits record have quadro CC compiled. The root is
    // shared by the whole program: another test may have compiled RX or VR of one of them.
    std::string cf;
    for (const auto& x : suite::DichiarantiDemo()) {
        ASSERT_TRUE(dich_.ApriDichiarante(x.codiceFiscale));
        if (Compilato("740_CC") && !Compilato("740_VR") && !Compilato("740_RX") && !Compilato("740_RAT")) {
            cf = x.codiceFiscale;
            break;
        }
    }
    ASSERT_FALSE(cf.empty()) << "nessun dichiarante dimostrativo con il quadro CC";
    EXPECT_FALSE(Compilato("740_VR"));
    EXPECT_FALSE(Compilato("740_RX"));
    EXPECT_FALSE(Compilato("740_RAT"));
    {
        MotoreForm m{TabellaHook{}};
        ASSERT_TRUE(m.Apri("740_CC")) << m.Errore();
        ASSERT_TRUE(m.Esistente());
        int debiti = 0;
        for (int linea = 1; linea <= suite::NumeroLineeDebito; ++linea) {
            char nome[20], importo[7];
            std::snprintf(nome, sizeof nome, "QRXDEBITO_%02d", linea);
            WsbGetImporto(m.Handle(), "740", cf.c_str(), linea, suite::TuttoIlCredito, importo);
            EXPECT_EQ(m.Testo(nome), Letto(importo, 0, 5, 7, 13, 2)) << nome;
            if (TestCampo(importo, 0, 7, 5) != 0) ++debiti;
        }
        EXPECT_GT(debiti, 0);
        // Credit line 5 (the IRAP credit) where the IRAP credit report reads it.
        ASSERT_EQ(m.ImmettiCampo("QRXCREDITO_05", 0, "75"), EsitoCampo::Accettato);
        EXPECT_EQ(Letto(m.Record(), 537, 5, 7, 13, 2), "75.00");
    }
    {
        MotoreForm m{TabellaHook{}};
        ASSERT_TRUE(m.Apri("740_RX")) << m.Errore();
        EXPECT_FALSE(m.Esistente());
        EXPECT_EQ(m.Record()[17], 'X');
        ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    }
    ASSERT_TRUE(dich_.ApriDichiarante(cf));
    EXPECT_TRUE(Compilato("740_RX"));
    EXPECT_TRUE(Compilato("740_CC"));
    EXPECT_FALSE(Compilato("740_VR"));
    EXPECT_FALSE(Compilato("740_RAT"));
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// A form description as far as the driver needs it: its key, the buffer length, and per kind of
// record its layout, fixed bytes, numbering field and fields.
struct Descrizione {
    std::string chiave;
    int lunghezza = 0;
    std::vector<TipoRecordForm> tipi{TipoRecordForm{}};
    std::vector<std::vector<std::string>> campi{{}};
};

std::optional<suite::FiltroRecord> Fisso(const std::string& w) {
    const size_t dp = w.find(':');
    if (dp == std::string::npos) return std::nullopt;
    suite::FiltroRecord f{std::stoi(w.substr(0, dp)), w.substr(dp + 1)};
    if (f.testo.size() > 1 && f.testo[0] == '@') {
        const int n = std::stoi(f.testo.substr(1));
        f.testo.assign(2, '\0');
        stint(n, f.testo.data());
    }
    return f;
}

Descrizione LeggiDescrizione(std::istream& in) {
    Descrizione d;
    std::string riga;
    while (std::getline(in, riga)) {
        std::istringstream s(riga);
        std::string parola, resto;
        s >> parola;
        if (parola == "FORM") s >> d.chiave;
        else if (parola == "LUNGHEZZA" && d.tipi.size() == 1) s >> d.lunghezza;
        else if (parola == "RECORD") {
            d.tipi.emplace_back();
            d.campi.emplace_back();
            d.tipi.back().nome = riga.substr(7);
        } else if (parola == "LAYOUT") s >> d.tipi.back().layout;
        else if (parola == "NUMERO") s >> d.tipi.back().campoNumero;
        else if (parola == "FISSI")
            while (s >> resto)
                if (auto f = Fisso(resto)) d.tipi.back().fissi.push_back(*f);
        if (parola == "CAMPO") {
            std::string nome;
            int caso = -1;
            s >> nome >> caso;
            EXPECT_GE(caso, 0) << nome;
            d.campi.back().push_back(nome);
        }
    }
    return d;
}

// The form descriptions of these quadri: each names its own quadro and, for each kind of record,
// only fields of that kind's layout, each once, so the window accepts it; every kind opens.
TEST_F(QuadriSemplici, LeDescrizioniDeiFormNominanoICampiDeiLoroLayout) {
    const char* const quadri[] = {"740_FD", "740_CE", "740_FC", "740_CIF", "740_CIFP", "740_RR", "740_RR1",
                                  "740_RV", "740_RX", "740_CC", "740_VR", "740_LC", "740_VRI", "740_IVSP",
                                  "IR_FD", "IR_IR", "IR_IRE", "IR_IS3", "IR_IS3E"};
    ASSERT_TRUE(dich_.ApriDichiarante(Rossi));
    for (const char* q : quadri) {
        SCOPED_TRACE(q);
        std::ifstream in(fs::path(REDDITI_DATA_DIR) / "forms" / (std::string(q) + ".frm"));
        ASSERT_TRUE(in) << "descrizione mancante";
        const Descrizione d = LeggiDescrizione(in);
        EXPECT_EQ(d.chiave, q);
        MotoreForm m{TabellaHook{}};
        m.ImpostaTipi(d.tipi);
        ASSERT_TRUE(m.Apri(q, {}, d.lunghezza)) << m.Errore();
        for (size_t k = 0; k < d.tipi.size(); ++k) {
            ASSERT_TRUE(m.ApriRecord(static_cast<int>(k))) << "record " << d.tipi[k].nome;
            EXPECT_FALSE(d.campi[k].empty()) << d.tipi[k].nome;
            std::set<std::string> visti;
            for (const auto& n : d.campi[k]) {
                EXPECT_TRUE(visti.insert(n).second) << n << " due volte";
                const CampoDescrittore* f = m.Campo(n);
                ASSERT_TRUE(f) << n << " non è nel layout del record " << d.tipi[k].nome;
                EXPECT_LE(f->offset + f->dimensione, m.LunghezzaRecord()) << n;
            }
        }
    }
}

}  // namespace
