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
constexpr const char* kBianchi = "BNCLRA82C45F205Z";

fs::path Dati() { return fs::path(REDDITI_DATA_DIR); }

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

// ---- form descriptions, as far as this test needs them ---------------------------------------
// A described field: its name, the label shown (a row's label before its column's) and the kind
// of record it belongs to (0 the main record, then one per RECORD).
struct CampoDescritto {
    std::string nome;
    std::string etichetta;
    int tipo = 0;
    int riga = 0;
    std::string rigo;  // the label of the RIGO it stands in
};

struct DescrizioneLetta {
    std::vector<TipoRecordForm> tipi;
    std::vector<CampoDescritto> campi;
};

std::string Spoglia(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// "<offset>:<text>", "@<n>" the 2-byte integer n.
suite::FiltroRecord Fisso(const std::string& w) {
    const size_t dp = w.find(':');
    suite::FiltroRecord f{std::atoi(w.substr(0, dp).c_str()), w.substr(dp + 1)};
    if (f.testo.size() > 1 && f.testo[0] == '@') {
        const int n = std::atoi(f.testo.c_str() + 1);
        f.testo.assign(2, '\0');
        stint(n, f.testo.data());
    }
    return f;
}

// The label the window shows a field the description leaves unlabelled: its descriptor's (NOME),
// less the row code its RIGO already shows; empty when the descriptor gives none either.
void EtichetteDelDescrittore(DescrizioneLetta& d, const std::string& quadro) {
    const auto diz = Dizionario740();
    const auto* q = Definizione(diz, quadro);
    if (!q) return;
    const auto set = Descrittore_(q->descrittore);
    if (!set) return;
    const int principale = d.tipi[0].layout >= 0 ? d.tipi[0].layout : q->layout;
    for (auto& c : d.campi) {
        if (!c.etichetta.empty()) continue;
        const int layout = d.tipi[static_cast<size_t>(c.tipo)].layout;
        const LayoutDescrittore* l = set->Layout(layout >= 0 ? layout : principale);
        if (!l) continue;
        for (const auto& f : l->campi) {
            if (f.nome != c.nome) continue;
            c.etichetta = f.etichetta;
            const std::string codice = c.rigo.substr(0, c.rigo.find(' ')) + " ";
            if (codice.size() > 1 && c.etichetta.size() > codice.size() && c.etichetta.rfind(codice, 0) == 0)
                c.etichetta.erase(0, codice.size());
        }
    }
}

DescrizioneLetta LeggiDescrizione(const std::string& quadro) {
    std::ifstream in(Dati() / "forms" / (quadro + ".frm"));
    DescrizioneLetta d;
    d.tipi.emplace_back();
    std::string riga, rigo;
    int n = 0;
    while (std::getline(in, riga)) {
        ++n;
        std::istringstream s(riga);
        std::string parola;
        if (!(s >> parola) || parola[0] == '#') continue;
        for (auto& c : parola) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string resto;
        std::getline(s, resto);
        resto = Spoglia(resto);
        TipoRecordForm& tipo = d.tipi.back();
        if (parola == "CAMPO") {
            std::istringstream r(resto);
            CampoDescritto c;
            std::string caso;
            r >> c.nome >> caso;
            std::getline(r, c.etichetta);
            c.etichetta = Spoglia(c.etichetta);
            c.rigo = rigo;
            c.tipo = static_cast<int>(d.tipi.size()) - 1;
            c.riga = n;
            d.campi.push_back(c);
            continue;
        }
        rigo.clear();
        if (parola == "RIGO") rigo = resto;
        if (parola == "RECORD") {
            d.tipi.emplace_back();
            d.tipi.back().nome = resto;
        }
        if (parola == "LAYOUT") tipo.layout = std::atoi(resto.c_str());
        if (parola == "NUMERO") tipo.campoNumero = resto;
        if (parola == "FISSI") {
            std::istringstream w(resto);
            for (std::string parte; w >> parte;) tipo.fissi.push_back(Fisso(parte));
        }
    }
    EtichetteDelDescrittore(d, quadro);
    for (auto& c : d.campi)
        if (!c.rigo.empty() && !c.etichetta.empty()) c.etichetta = c.rigo + " " + c.etichetta;
    return d;
}

// The one field of the description with that label; nullptr when none or several have it.
const CampoDescritto* Etichettato(const DescrizioneLetta& d, const std::string& etichetta) {
    const CampoDescritto* trovato = nullptr;
    for (const auto& c : d.campi) {
        if (c.etichetta != etichetta) continue;
        if (trovato) return nullptr;
        trovato = &c;
    }
    return trovato;
}

// The engine opened on the quadro with the record kinds its form describes.
void ApriQuadro(MotoreForm& m, const DescrizioneLetta& d, const std::string& quadro) {
    m.ImpostaTipi(d.tipi);
    ASSERT_TRUE(m.Apri(quadro)) << m.Errore();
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
        const auto descr = LeggiDescrizione(quadro);
        EXPECT_FALSE(descr.campi.empty());
        std::map<std::pair<int, std::string>, int> etichette;  // unique within a kind of record
        for (const auto& c : descr.campi) {
            EXPECT_EQ((etichette[{c.tipo, c.etichetta}]++), 0) << "riga " << c.riga << ": " << c.etichetta;
            const int layoutPrincipale = descr.tipi[0].layout >= 0 ? descr.tipi[0].layout : q->layout;
            const int layout = descr.tipi[static_cast<size_t>(c.tipo)].layout;
            const LayoutDescrittore* l = d->Layout(layout >= 0 ? layout : layoutPrincipale);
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
// Plain quadri have no computation library: an empty hook table, the driver reads and writes
// their records itself.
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

// A value typed into a labelled field of a quadro's form, the record the window saves it in and
// where the engines read it.
struct Immissione {
    const char* quadro;
    const char* etichetta;
    const char* valore;
    const char* archivio;
    char tipoRecord;      // the key the engine reads the record by: kind,
    std::string lettura;  // and the bytes after "A" and the tax code
    int offset, dimensione, tipo;
    bool compila = true;  // the record is one the quadro's state is derived from
};

TEST_F(QuadriRedditoSuRadice, SiApronoEIlValoreImmessoArrivaDoveIMotoriLoLeggono) {
    const std::string cf = kRossi;
    // Every quadro, with the kinds of records its description gives, opens for a declarant
    // without its records: a new record with the key laid in; so does each further kind.
    for (const char* quadro : kQuadri) {
        SCOPED_TRACE(quadro);
        MotoreForm m{TabellaHook{}};
        const auto descr = LeggiDescrizione(quadro);
        ASSERT_NO_FATAL_FAILURE(ApriQuadro(m, descr, quadro));
        EXPECT_FALSE(m.Esistente());
        EXPECT_EQ(std::string(m.Record() + 1, 16), cf);
        for (int k = 1; k < static_cast<int>(descr.tipi.size()); ++k) {
            EXPECT_TRUE(m.NuovoRecord(k)) << descr.tipi[static_cast<size_t>(k)].nome;
            EXPECT_EQ(std::string(m.Record() + 1, 16), cf);
        }
        m.Chiudi();
    }
    // A totals record alone does not make the rows compiled, nor the rows the totals (on another
    // declarant, whose records the rest leaves alone).
    ASSERT_TRUE(d_->ApriDichiarante(kBianchi));
    {
        const struct {
            const char* quadro;
            const char* etichetta;
            const char* nonCompilato;
        } casi[] = {{"740_RA2", "RA23 col. 12 Reddito agrario imponibile", "740_RA1"},
                    {"740_RB1", "RB1 col. 3 Giorni", "740_RB2"},
                    {"740_RC2", "RC7 col. 3 Reddito", "740_RC1"},
                    {"740_RH2", "Redditi esenti", "740_RH1"}};
        for (const auto& c : casi) {
            SCOPED_TRACE(c.quadro);
            const auto descr = LeggiDescrizione(c.quadro);
            const CampoDescritto* campo = Etichettato(descr, c.etichetta);
            ASSERT_NE(campo, nullptr);
            MotoreForm m{TabellaHook{}};
            ASSERT_NO_FATAL_FAILURE(ApriQuadro(m, descr, c.quadro));
            ASSERT_EQ(m.ImmettiCampo(campo->nome, 0, "1"), EsitoCampo::Accettato);
            ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
            m.Chiudi();
            EXPECT_TRUE(Compilato(c.quadro));
            EXPECT_FALSE(Compilato(c.nonCompilato));
        }
    }
    ASSERT_TRUE(d_->ApriDichiarante(kRossi));
    const Immissione casi[] = {
        {"740_RC", "RC1 col. 4 Reddito", "25000.00", "/usr/diz4/qc", 'A', "1" + Intero2(1), 58, 7, TipoImporto},
        {"740_RC2", "RC7 col. 3 Reddito", "1200.00", "/usr/diz4/qc", 'A', "2" + Intero2(1), 58, 7, TipoImporto},
        {"740_RC", "RC10 col. 1 Ritenute IRPEF", "5100.00", "/usr/diz4/qc", 'A', "3" + Intero2(1), 31, 7, TipoImporto},
        {"740_RA1", "RA1 col. 1 Reddito dominicale", "150.00", "/usr/diz4/qa", 'A', Intero2(1), 217, 11, TipoImporto},
        {"740_RA2", "RA23 col. 10 Reddito dominicale imponibile", "180.00", "/usr/diz4/qa", 'X', Intero2(0), 65, 11, TipoImporto},
        {"740_RB1", "RB1 col. 1 Rendita catastale", "800.00", "/usr/diz4/qb", 'A', Intero2(1), 176, 11, TipoImporto},
        {"740_RB", "RB10 col. 1 Imponibile (tassazione ordinaria)", "900.00", "/usr/diz4/qb", 'X', Intero2(0), 21, 7, TipoImporto},
        {"740_RF1", "Reddito netto d'impresa", "5000.00", "/usr/diz4/qf", 'A', "1" + Intero2(1), 396, 7, TipoImporto},
        {"740_RG", "Reddito netto d'impresa", "4000.00", "/usr/diz4/qg", 'A', "1" + Intero2(1), 399, 7, TipoImporto},
        {"740_RH1", "RH1 col. 4 Quota di reddito", "700.00", "/usr/diz4/qh", 'A', "1" + Intero2(1), 199, 7, TipoImporto},
        {"740_RH2", "Reddito di partecipazione in imprese", "650.00", "/usr/diz4/qh", 'A', "2" + Intero2(9999), 29, 7, TipoImporto},
        {"740_RH3", "Quota di reddito", "300.00", "/usr/diz4/qh", 'A', "3" + Intero2(1), 199, 7, TipoImporto},
        {"740_RM", "Reddito che concorre al reddito complessivo", "100.00", "/usr/diz4/qm", 'A', "2" + Intero2(1), 46, 7, TipoImporto},
        {"740_RM", "Ritenute", "20.00", "/usr/diz4/qm", 'A', "2" + Intero2(1), 60, 7, TipoImporto},
        {"740_RE", "Reddito (perdita) di lavoro autonomo", "-300.00", "/usr/diz4/qe", 'A', "1" + Intero2(1), 418, 7, TipoImporto},
        {"740_RD", "RD1 Codice attività", "011100", "/usr/diz4/qa1", 'A', "1" + Intero2(1), 981, 6, TipoTesto},
        {"740_FA", "1 Coniuge col. 3 N. mesi a carico", "12", "/usr/diz4/qfam", 'F', "", 1385, 2, TipoIntero},
        {"740_RL5", "RL24 Redditi imponibili", "450.00", "/usr/diz4/ql", 'A', "2" + Intero2(0), 139, 7, TipoImporto},
        // The capital-income rows are not what quadro RL's state is derived from (its records "A").
        {"740_RL", "RL1 col. 2 Redditi", "60.00", "/usr/diz4/qi1", 'B', Intero2(1) + Intero2(0), 68, 7, TipoImporto, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.quadro) + " " + c.etichetta);
        const auto descr = LeggiDescrizione(c.quadro);
        const CampoDescritto* campo = Etichettato(descr, c.etichetta);
        ASSERT_NE(campo, nullptr);
        {
            MotoreForm m{TabellaHook{}};
            ASSERT_NO_FATAL_FAILURE(ApriQuadro(m, descr, c.quadro));
            // A further kind: its first record (number 1 when numbered).
            if (campo->tipo != 0) {
                const bool numerato = !descr.tipi[static_cast<size_t>(campo->tipo)].campoNumero.empty();
                ASSERT_TRUE(m.ApriRecord(campo->tipo, numerato ? 1 : 0));
            }
            ASSERT_EQ(m.ImmettiCampo(campo->nome, 0, c.valore), EsitoCampo::Accettato);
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
        EXPECT_EQ(Compilato(c.quadro), c.compila);
    }
    // Each state follows the records its filter finds: the parents and their sub-quadri.
    for (const char* q : {"740_RA", "740_RA1", "740_RA2", "740_RB", "740_RB1", "740_RB2", "740_RC", "740_RC1",
                          "740_RC2", "740_RF", "740_RF1", "740_RG", "740_RG1", "740_RH", "740_RH1", "740_RH2",
                          "740_RH3", "740_RM", "740_FA", "740_RD", "740_RE", "740_RL5"})
        EXPECT_TRUE(Compilato(q)) << q;
    EXPECT_TRUE(messaggi_->Testi().empty());
}

}  // namespace
