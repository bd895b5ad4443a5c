// The plain income and family quadri of the 740 on a data root as `lay_data_root --demo` lays it:
// each opens through the form-engine driver, a value typed into the field its form description
// labels lands at the offset the computation libraries read, and the quadro's state is derived
// from the record written. Beside that, the descriptors hold a field of the right width and type
// at every offset the engines read, the descriptions name only fields of their layouts, and the
// RN environment reads each quadro from the archive the dictionary gives it.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/descrittore.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"
#include "ret/motore.h"
#include "services/messaggi.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kRossi = "RSSMRA80A01H501U";

fs::path Dati() { return fs::path(REDDITI_DATA_DIR); }

// ---- form descriptions, as far as this test needs them ---------------------------------------
// A described field: its name, the label shown (a row's label before its column's) and the layout
// of its kind of record (-1: the dictionary's first-record layout).
struct CampoDescritto {
    std::string nome;
    std::string etichetta;
    int layout = -1;
    int riga = 0;
};

std::string Spoglia(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<CampoDescritto> CampiDescritti(const std::string& quadro) {
    std::ifstream in(Dati() / "forms" / (quadro + ".frm"));
    std::vector<CampoDescritto> campi;
    std::string riga, rigo;
    int layout = -1, n = 0;
    while (std::getline(in, riga)) {
        ++n;
        std::istringstream s(riga);
        std::string parola;
        if (!(s >> parola) || parola[0] == '#') continue;
        for (auto& c : parola) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string resto;
        std::getline(s, resto);
        resto = Spoglia(resto);
        if (parola == "CAMPO") {
            std::istringstream r(resto);
            CampoDescritto c;
            std::string caso;
            r >> c.nome >> caso;
            std::getline(r, c.etichetta);
            c.etichetta = Spoglia(c.etichetta);
            if (!rigo.empty()) c.etichetta = rigo + " " + c.etichetta;
            c.layout = layout;
            c.riga = n;
            campi.push_back(c);
            continue;
        }
        rigo.clear();
        if (parola == "RIGO") rigo = resto;
        if (parola == "RECORD") layout = -1;
        if (parola == "LAYOUT") layout = std::atoi(resto.c_str());
    }
    return campi;
}

std::optional<std::string> CampoConEtichetta(const std::string& quadro, const std::string& etichetta) {
    for (const auto& c : CampiDescritti(quadro))
        if (c.etichetta == etichetta) return c.nome;
    return std::nullopt;
}

std::optional<Descrittore> Descrittore_(const std::string& nome) {
    std::string errore;
    auto d = CaricaDescrittore(Dati() / "descriptors" / (nome + ".x"), errore);
    EXPECT_TRUE(d) << errore;
    return d;
}

const suite::DefinizioneQuadro* Definizione(const suite::Dizionario& diz, const std::string& quadro) {
    const auto* q = diz.Quadro(quadro);
    EXPECT_NE(q, nullptr) << quadro;
    return q;
}

suite::Dizionario Dizionario740() {
    std::string errore;
    auto d = suite::CaricaDizionario("740.dic", errore);
    EXPECT_TRUE(d) << errore;
    return d ? *d : suite::Dizionario{};
}

const char* const kQuadri[] = {"740_FA",  "740_RA",  "740_RA1", "740_RA2", "740_RB",  "740_RB1",
                               "740_RB2", "740_RC",  "740_RC1", "740_RC2", "740_RD",  "740_RE",
                               "740_RF",  "740_RF1", "740_RG",  "740_RG1", "740_RH",  "740_RH1",
                               "740_RH2", "740_RH3", "740_RL",  "740_RL5", "740_RM"};

// ---- the descriptions against the descriptors ------------------------------------------------
TEST(DescrizioniQuadriReddito, OgniCampoDescrittoEDelLayoutDelSuoRecord) {
    const auto diz = Dizionario740();
    for (const char* quadro : kQuadri) {
        SCOPED_TRACE(quadro);
        const auto* q = Definizione(diz, quadro);
        ASSERT_NE(q, nullptr);
        const auto d = Descrittore_(q->descrittore);
        ASSERT_TRUE(d);
        const auto campi = CampiDescritti(quadro);
        EXPECT_FALSE(campi.empty());
        for (const auto& c : campi) {
            const LayoutDescrittore* l = d->Layout(c.layout < 0 ? q->layout : c.layout);
            ASSERT_NE(l, nullptr) << "riga " << c.riga;
            bool trovato = false;
            for (const auto& f : l->campi) trovato = trovato || f.nome == c.nome;
            EXPECT_TRUE(trovato) << "riga " << c.riga << ": " << c.nome;
            EXPECT_FALSE(c.etichetta.empty()) << "riga " << c.riga;
        }
    }
}

// ---- the offsets the engines read --------------------------------------------------------------
// Who reads each offset: RN the total-income gathering, OneriRC/OneriA/OneriRH the expenses
// engine's carries from quadri RC, A and RH, Sezioni the sections library (IVS, losses, State
// aid), Adeg the year adaptation, ISA the ISA checks (by field name).
struct Lettura {
    const char* descrittore;
    int layout;
    int offset;
    int dimensione;
    int tipo;
    const char* nome;  // "" when the engine reads the offset, not the name
    const char* chi;
};

const Lettura kLetture[] = {
    // RC: a Section I row, a Section II row, the Section III record.
    {"rd4quarc", 0, 50, 1, TipoTesto, "", "RN kind of income"},
    {"rd4quarc", 0, 58, 7, TipoImporto, "", "RN income"},
    {"rd4quarc", 0, 79, 1, TipoTesto, "", "RN open-ended/fixed-term"},
    {"rd4quarc", 0, 80, 2, TipoIntero, "", "RN employment days"},
    {"rd4quarc", 0, 82, 2, TipoIntero, "", "RN pension days"},
    {"rd4quarc", 0, 142, 1, TipoTesto, "", "RN, OneriRC Campione box"},
    {"rd4quarc", 0, 180, 1, TipoTesto, "", "OneriRC fund type"},
    {"rd4quarc", 0, 545, 7, TipoImporto, "", "OneriRC pension amount"},
    {"rd4quarc", 0, 685, 7, TipoImporto, "", "RN"},
    {"rd4quarc", 0, 123, 4, TipoData, "", "Adeg pension period"},
    {"rd4quarc", 1, 58, 7, TipoImporto, "", "RN Section II income"},
    {"rd4quarc", 1, 176, 1, TipoTesto, "", "RN spouse's allowance"},
    {"rd4quarc", 2, 31, 7, TipoImporto, "", "RN withholdings"},
    {"rd4quarc", 2, 104, 7, TipoImporto, "", "RN exempt share"},
    {"rd4quarc", 2, 160, 7, TipoImporto, "", "RN total"},
    {"rd4quarc", 2, 209, 7, TipoImporto, "", "RN exempt share"},
    {"rd4quarc", 2, 137, 2, TipoIntero, "", "Adeg days"},
    // RA: the totals record's 11-byte amounts; a land row.
    {"rd4quara", 1, 65, 11, TipoImporto, "", "RN, OneriA"},
    {"rd4quara", 1, 76, 11, TipoImporto, "", "RN, OneriA"},
    {"rd4quara", 1, 175, 11, TipoImporto, "", "RN"},
    {"rd4quara", 1, 186, 11, TipoImporto, "", "RN"},
    {"rd4quara", 1, 230, 11, TipoImporto, "", "RN"},
    {"rd4quara", 0, 204, 2, TipoTesto, "", "Adeg title"},
    {"rd4quara", 0, 215, 2, TipoIntero, "", "Adeg days"},
    {"rd4quara", 0, 217, 11, TipoImporto, "", "Adeg"},
    // RB: the totals record (7-byte amounts); a building row.
    {"rd4quarb", 1, 21, 7, TipoImporto, "", "RN"},
    {"rd4quarb", 1, 209, 7, TipoImporto, "", "RN"},
    {"rd4quarb", 1, 220, 7, TipoImporto, "", "RN"},
    {"rd4quarb", 1, 450, 7, TipoImporto, "", "RN"},
    {"rd4quarb", 1, 461, 7, TipoImporto, "", "RN"},
    {"rd4quarb", 1, 672, 7, TipoImporto, "", "RN"},
    {"rd4quarb", 0, 176, 11, TipoImporto, "", "Adeg rent value"},
    {"rd4quarb", 0, 187, 2, TipoIntero, "", "Adeg days"},
    {"rd4quarb", 0, 310, 2, TipoTesto, "", "Adeg use"},
    // RF, RG: the main record of a module.
    {"rd4quarf", 0, 86, 7, TipoImporto, "", "RN, Sezioni percentage"},
    {"rd4quarf", 0, 396, 7, TipoImporto, "", "RN income"},
    {"rd4quarf", 0, 1626, 7, TipoImporto, "", "RN withholdings"},
    {"rd4quarf", 0, 1640, 7, TipoImporto, "", "RN"},
    {"rd4quarf", 0, 1135, 6, TipoTesto, "QFCOATTN07", "ISA activity"},
    {"rd4quarf", 0, 1141, 5, TipoTesto, "QFSCSTSET07", "ISA code"},
    {"rd4quarf", 0, 633, 2, TipoTesto, "QFESCLUDISTUD", "ISA exclusion"},
    {"rd4quarf", 1, 1910, 7, TipoImporto, "", "Sezioni RF/RG amount"},
    {"rd4quarg", 0, 94, 7, TipoImporto, "", "RN, Sezioni percentage"},
    {"rd4quarg", 0, 399, 7, TipoImporto, "", "RN income"},
    {"rd4quarg", 0, 927, 7, TipoImporto, "", "RN withholdings"},
    {"rd4quarg", 0, 30, 6, TipoTesto, "QGCODATT07", "ISA activity"},
    {"rd4quarg", 0, 42, 5, TipoTesto, "QGCODICESTU07", "ISA code"},
    {"rd4quarg", 0, 1035, 2, TipoTesto, "QGESCLUSTUDI", "ISA exclusion"},
    {"rd4quarg", 0, 86, 1, TipoTesto, "", "Sezioni, Adeg flag"},
    // RH: a participation, the summary record.
    {"rd4quarh", 0, 103, 1, TipoTesto, "", "OneriRH land company"},
    {"rd4quarh", 0, 199, 7, TipoImporto, "", "OneriRH, Sezioni income share"},
    {"rd4quarh", 0, 257, 7, TipoImporto, "", "RN"},
    {"rd4quarh", 0, 424, 7, TipoImporto, "", "RN"},
    {"rd4quarh", 1, 29, 7, TipoImporto, "", "RN"},
    {"rd4quarh", 1, 206, 7, TipoImporto, "", "RN"},
    {"rd4quarh", 1, 357, 7, TipoImporto, "", "RN"},
    {"rd4quarh", 1, 679, 1, TipoTesto, "QHRHPARTISA", "Adeg ISA list"},
    {"rd4quarh", 2, 679, 1, TipoTesto, "QHRHPARTISA", "ISA acceptance"},
    // RM.
    {"rd4quarm", 0, 46, 7, TipoImporto, "", "RN income"},
    {"rd4quarm", 0, 405, 7, TipoImporto, "", "RN"},
    {"rd4quarm", 0, 398, 7, TipoImporto, "", "advance plan RM18"},
    {"rd4quarm", 1, 1491, 7, TipoImporto, "", "RN withholdings"},
    // RE, RD, FA, RL.
    {"rd4quare", 0, 418, 7, TipoImporto, "", "RN income or loss"},
    {"rd4quare", 0, 350, 7, TipoImporto, "", "RN withholdings"},
    {"rd4quare", 0, 1450, 7, TipoImporto, "", "RN"},
    {"rd4quare", 0, 829, 6, TipoTesto, "QECOATT07", "ISA activity"},
    {"rd4quare", 0, 1567, 2, TipoTesto, "QECAUESC3", "ISA exclusion"},
    {"rd4quard", 0, 981, 6, TipoTesto, "A1CODATT", "ISA activity"},
    {"rd4quard", 0, 854, 1, TipoTesto, "A1RIPRED", "ISA exclusion"},
    {"rd4quard", 0, 722, 7, TipoImporto, "", "RN income"},
    {"rd4quafa", 0, 91, 2, TipoIntero, "", "RN"},
    {"rd4quafa", 0, 97, 7, TipoImporto, "", "RN"},
    {"rd4quafa", 0, 1385, 2, TipoIntero, "", "RN spouse's months"},
    {"rd4quarl", 1, 68, 7, TipoImporto, "", "RN capital income"},
    {"rd4quarl", 1, 90, 7, TipoImporto, "", "RN withholdings"},
    {"rd4quarl", 3, 139, 7, TipoImporto, "", "RN"},
    {"rd4quarl", 3, 326, 7, TipoImporto, "", "Oneri Campione share"},
};

TEST(DescrittoriQuadriReddito, UnCampoInOgniPosizioneCheIMotoriLeggono) {
    std::map<std::string, std::optional<Descrittore>> descrittori;
    for (const auto& l : kLetture) {
        SCOPED_TRACE(std::string(l.descrittore) + " layout " + std::to_string(l.layout) + " offset " +
                     std::to_string(l.offset) + " (" + l.chi + ")");
        auto& d = descrittori[l.descrittore];
        if (!d) d = Descrittore_(l.descrittore);
        ASSERT_TRUE(d);
        const LayoutDescrittore* lay = d->Layout(l.layout);
        ASSERT_NE(lay, nullptr);
        const CampoDescrittore* c = nullptr;
        for (const auto& f : lay->campi)
            if (f.offset == l.offset) c = &f;
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->dimensione, l.dimensione);
        EXPECT_EQ(c->tipo, l.tipo);
        if (*l.nome) {
            EXPECT_EQ(c->nome, l.nome);
        }
    }
}

// An archive name with its separators and letter case folded.
std::string Piegato(std::string n) {
    for (auto& c : n) c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

// The RN environment addresses the other quadri's archives by number: each must be the archive
// the dictionary's quadro keeps its records in, or the quadro's income never reaches RN.
TEST(DescrittoriQuadriReddito, LAmbienteRNLeggeOgniQuadroDalSuoArchivio) {
    const auto diz = Dizionario740();
    const auto rn = Descrittore_("rd4qrn01");
    ASSERT_TRUE(rn);
    const struct {
        int archivio;
        const char* quadro;
    } casi[] = {{7, "740_FA"},  {8, "740_RL5"},  {10, "740_RB"}, {11, "740_RC"}, {12, "740_RE"},
                {13, "740_RF"}, {14, "740_RG"}, {15, "740_RH"}, {17, "740_RM"}, {19, "740_RA"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quadro);
        const auto* q = Definizione(diz, c.quadro);
        ASSERT_NE(q, nullptr);
        const auto d = Descrittore_(q->descrittore);
        ASSERT_TRUE(d);
        const ArchivioDescrittore* a = d->Archivio(q->archivio);
        const ArchivioDescrittore* b = rn->Archivio(c.archivio);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(Piegato(a->nome), Piegato(b->nome));
    }
}

// ---- the quadri on a laid root -------------------------------------------------------------------
// Plain quadri have no computation library: their hook table holds only the write of the record,
// as the window does for them.
int Scrivi(MotoreForm& m) {
    const int r = m.Esistente() ? isamrw(m.Handle(), m.Record()) : isamwa(m.Handle(), m.Record());
    return r == 0 ? 0 : -1;
}

TabellaHook TabellaSemplice() {
    TabellaHook t;
    t.Registrazione = Scrivi;
    return t;
}

std::string Intero2(int n) {
    std::string s(2, '\0');
    stint(n, s.data());
    return s;
}

class QuadriRedditoSuRadice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char modello[] = "/tmp/quadri_reddito_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        base_ = modello;
        const std::string radice = (base_ / "radice").string();
        const std::string programma = std::string(REDDITI_BIN_DIR) + "/lay_data_root";
        const std::string demo = "--demo";
        std::vector<char*> argv = {const_cast<char*>(programma.c_str()), const_cast<char*>(demo.c_str()),
                                   const_cast<char*>(radice.c_str()), nullptr};
        const std::string config = "XDG_CONFIG_HOME=" + (base_ / "config").string();
        std::vector<char*> env;
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) env.push_back(*e);
        env.push_back(const_cast<char*>(config.c_str()));
        env.push_back(nullptr);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, programma.c_str(), nullptr, nullptr, argv.data(), env.data()), 0);
        int stato = 0;
        ASSERT_EQ(waitpid(pid, &stato, 0), pid);
        ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
        radice_ = radice;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    void SetUp() override {
        ASSERT_FALSE(radice_.empty());
        suite::ImpostaRadiceDati(radice_);
        messaggi_ = suite::InstallaCopioneMessaggi();
        d_ = std::make_unique<Dichiarazione>();
        d_->NomeFile("740.dic");
        ASSERT_TRUE(d_->Apri()) << d_->UltimoErrore();
        ASSERT_TRUE(d_->ApriDichiarante(kRossi));
    }
    void TearDown() override {
        d_.reset();
        suite::InstallaServizioMessaggi(nullptr);
        suite::ImpostaRadiceDati({});
    }
    bool Compilato(const std::string& quadro) {
        d_->AggiornaStatoQuadro(quadro, true, false);
        return d_->Quadro(quadro)->Stato().Compilato();
    }

    static inline fs::path base_;
    static inline fs::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    std::unique_ptr<Dichiarazione> d_;
};

// A value typed into a labelled field, the record it is saved in and where the engines read it.
struct Immissione {
    const char* quadro;
    const char* etichetta;
    const char* valore;
    std::string chiave;     // bytes after "A" and the tax code that the window lays (row number)
    const char* archivio;
    std::string lettura;    // the key the engine reads the record by, after "A" and the tax code
    char tipoRecord;        // the record kind of that key
    int offset, dimensione, tipo;
};

TEST_F(QuadriRedditoSuRadice, SiApronoEIlValoreImmessoArrivaDoveIMotoriLoLeggono) {
    const std::string cf = kRossi;
    // Every quadro opens for a declarant without its records: a new record with the key laid in.
    for (const char* quadro : kQuadri) {
        SCOPED_TRACE(quadro);
        MotoreForm m(TabellaSemplice());
        ASSERT_TRUE(m.Apri(quadro)) << m.Errore();
        EXPECT_FALSE(m.Esistente());
        EXPECT_GE(m.Handle(), 1);
        EXPECT_EQ(std::string(m.Record() + 1, 16), cf);
        m.Chiudi();
    }
    const Immissione casi[] = {
        {"740_RC1", "RC1 col. 4 Reddito", "25000.00", "1" + Intero2(1), "/usr/diz4/qc", "1" + Intero2(1), 'A', 58, 7, TipoImporto},
        {"740_RC2", "RC7 col. 3 Reddito", "1200.00", "2" + Intero2(1), "/usr/diz4/qc", "2" + Intero2(1), 'A', 58, 7, TipoImporto},
        {"740_RA1", "RA1 col. 1 Reddito dominicale", "150.00", Intero2(1), "/usr/diz4/qa", Intero2(1), 'A', 217, 11, TipoImporto},
        {"740_RA2", "RA23 col. 10 Reddito dominicale imponibile", "180.00", "", "/usr/diz4/qa", Intero2(0), 'X', 65, 11, TipoImporto},
        {"740_RB1", "RB1 col. 1 Rendita catastale", "800.00", Intero2(1), "/usr/diz4/qb", Intero2(1), 'A', 176, 11, TipoImporto},
        {"740_RB2", "RB10 col. 1 Imponibile (tassazione ordinaria)", "900.00", "", "/usr/diz4/qb", Intero2(0), 'X', 21, 7, TipoImporto},
        {"740_RF1", "Reddito netto d'impresa", "5000.00", "1" + Intero2(1), "/usr/diz4/qf", "1" + Intero2(1), 'A', 396, 7, TipoImporto},
        {"740_RG1", "Reddito netto d'impresa", "4000.00", "1" + Intero2(1), "/usr/diz4/qg", "1" + Intero2(1), 'A', 399, 7, TipoImporto},
        {"740_RH1", "RH1 Quota di reddito", "700.00", "1" + Intero2(1), "/usr/diz4/qh", "1" + Intero2(1), 'A', 199, 7, TipoImporto},
        {"740_RH2", "Reddito di partecipazione in imprese", "650.00", "", "/usr/diz4/qh", "2" + Intero2(9999), 'A', 29, 7, TipoImporto},
        {"740_RH3", "Quota di reddito", "300.00", "3" + Intero2(1), "/usr/diz4/qh", "3" + Intero2(1), 'A', 199, 7, TipoImporto},
        {"740_RM", "Reddito che concorre al reddito complessivo", "100.00", "2" + Intero2(1), "/usr/diz4/qm", "2" + Intero2(1), 'A', 46, 7, TipoImporto},
        {"740_RE", "Reddito (perdita) di lavoro autonomo", "-300.00", "1" + Intero2(1), "/usr/diz4/qe", "1" + Intero2(1), 'A', 418, 7, TipoImporto},
        {"740_RD", "RD1 Codice attività", "011100", "1" + Intero2(1), "/usr/diz4/qa1", "1" + Intero2(1), 'A', 981, 6, TipoTesto},
        {"740_FA", "1 col. 3 N. mesi a carico", "12", "", "/usr/diz4/qfam", "", 'F', 1385, 2, TipoIntero},
        {"740_RL5", "RL24 Redditi imponibili", "450.00", "2" + Intero2(0), "/usr/diz4/ql", "2" + Intero2(0), 'A', 139, 7, TipoImporto},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.quadro) + " " + c.etichetta);
        const auto campo = CampoConEtichetta(c.quadro, c.etichetta);
        ASSERT_TRUE(campo);
        EXPECT_FALSE(Compilato(c.quadro));
        {
            MotoreForm m(TabellaSemplice());
            const std::string chiave = c.chiave.empty() ? "" : "A" + cf + c.chiave;
            ASSERT_TRUE(m.Apri(c.quadro, chiave)) << m.Errore();
            EXPECT_FALSE(m.Esistente());
            ASSERT_EQ(m.ImmettiCampo(*campo, 0, c.valore), EsitoCampo::Accettato);
            ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
            m.Chiudi();
        }
        // The record as the engine reads it: its key, then the bytes at the engine's offset.
        const int h = isamoo(c.archivio, "r", "m");
        ASSERT_GE(h, 0);
        std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
        r[0] = c.tipoRecord;
        r.replace(1, 16, cf);
        r.replace(17, c.lettura.size(), c.lettura);
        const int letto = isamrk(h, r.data(), 0);
        isamcl(h);
        ASSERT_EQ(letto, 0);
        char testo[64] = {};
        cfload(testo, r.data(), c.offset, c.dimensione, c.tipo, c.tipo == TipoImporto ? 18 : c.dimensione,
               c.tipo == TipoImporto ? 2 : 0);
        EXPECT_EQ(Spoglia(testo), c.valore);
        EXPECT_TRUE(Compilato(c.quadro));
    }
    // The parents follow what their sub-quadri hold; the other family's records make no state.
    for (const char* q : {"740_RA", "740_RB", "740_RC", "740_RF", "740_RG", "740_RH"}) EXPECT_TRUE(Compilato(q)) << q;
    EXPECT_FALSE(Compilato("740_RL"));
    EXPECT_TRUE(messaggi_->Testi().empty());
}

}  // namespace
