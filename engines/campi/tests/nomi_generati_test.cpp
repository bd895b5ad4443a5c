// One name for every byte: the engines' field headers are made from the descriptors
// (campi_generati/<descriptor>_<layout>.h), and what the hand-written headers still declare in the
// same namespaces is no field of the layout (a second name of a field would be a meaning written
// in two places). Two layouts of one record that disagree on a field's width are listed here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "records/descrittore.h"

namespace {

namespace fs = std::filesystem;

std::string Leggi(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Voce {
    std::string descrittore;
    int layout = 0;
    std::string spazio;
};

std::vector<Voce> Elenco() {
    std::vector<Voce> v;
    std::stringstream s(REDDITI_CAMPI_ELENCO);
    std::string riga;
    while (std::getline(s, riga, '|')) {
        std::istringstream t(riga);
        Voce x;
        if (t >> x.descrittore >> x.layout >> x.spazio) v.push_back(x);
    }
    return v;
}

// The constants `name = number` of the hand-written headers by namespace, and the namespaces of
// generated fields each namespace takes in whole (`using namespace ::quadri::rp;`): its constants
// stand beside those fields and must be no field either.
struct Intestazioni {
    std::map<std::string, std::vector<std::pair<std::string, int>>> costanti;
    std::map<std::string, std::set<std::string>> usati;
};

Intestazioni CostantiPerSpazio(const std::vector<fs::path>& file) {
    Intestazioni out;
    auto& r = out.costanti;
    const std::regex apre(R"(^namespace ([\w:]+) \{)"), chiude(R"(^\}\s*// namespace)");
    const std::regex usa(R"(^using namespace (?:::)?([\w:]+);)");
    const std::regex dichiarazione(R"(constexpr\s+int\s+([^;\[]*);)"), membro(R"(([A-Za-z_]\w*)\s*=\s*(\d+)\s*(?:,|$))");
    for (const auto& f : file) {
        std::vector<std::string> pila;
        std::stringstream s(Leggi(f));
        std::string riga, corpo;
        while (std::getline(s, riga)) {
            std::smatch m;
            if (std::regex_search(riga, m, apre)) pila.push_back(m[1]);
            else if (std::regex_search(riga, chiude) && !pila.empty()) pila.pop_back();
            if (std::regex_search(riga, m, usa)) {
                std::string spazio;
                for (const auto& p : pila) spazio += (spazio.empty() ? "" : "::") + p;
                out.usati[spazio].insert(m[1]);
            }
            const std::string codice = riga.substr(0, riga.find("//"));
            corpo += codice;
            if (codice.find("constexpr") == std::string::npos && corpo.find("constexpr") == std::string::npos) {
                corpo.clear();
                continue;
            }
            if (codice.find(';') == std::string::npos) continue;
            std::string spazio;
            for (const auto& p : pila) spazio += (spazio.empty() ? "" : "::") + p;
            for (std::sregex_iterator i(corpo.begin(), corpo.end(), dichiarazione), fine; i != fine; ++i) {
                const std::string membri = (*i)[1];
                for (std::sregex_iterator j(membri.begin(), membri.end(), membro); j != fine; ++j)
                    r[spazio].push_back({(*j)[1], std::stoi((*j)[2])});
            }
            corpo.clear();
        }
    }
    return out;
}

}  // namespace

TEST(NomiGenerati, NessunCampoHaUnSecondoNomeNelleIntestazioniScritteAMano) {
    const fs::path sorgenti = fs::path(REDDITI_SOURCE_DIR) / "engines";
    const auto intestazioni = CostantiPerSpazio(
        {sorgenti / "campi" / "rp.h", sorgenti / "campi" / "rn.h", sorgenti / "totals" / "campi_rn.h",
         sorgenti / "totals" / "rn_interno.h", sorgenti / "campi" / "rc.h",
         sorgenti / "expenses" / "campi_cu.h", sorgenti / "expenses" / "campi_rn_precedente.h",
         sorgenti / "instalments" / "piano.h", sorgenti / "adaptation" / "campi_cif.h",
         sorgenti / "adaptation" / "campi_fd.h", sorgenti / "adaptation" / "campi_ac.h",
         sorgenti / "adaptation" / "campi_pre.h", sorgenti / "adaptation" / "campi_qfc.h",
         sorgenti / "adaptation" / "campi_rw.h", sorgenti / "adaptation" / "campi_rs_sezioni.h",
         sorgenti / "campi" / "rf.h", sorgenti / "campi" / "rg.h", sorgenti / "campi" / "rh.h",
         sorgenti / "campi" / "rl.h", sorgenti / "campi" / "rd.h", sorgenti / "campi" / "re.h",
         sorgenti / "campi" / "rs.h", sorgenti / "campi" / "ru.h", sorgenti / "campi" / "ve.h",
         sorgenti / "campi" / "lm.h", sorgenti / "totals" / "campi_cr.h", sorgenti / "totals" / "campi_ce.h",
         sorgenti / "totals" / "campi_qs1.h", sorgenti / "totals" / "campi_ra.h", sorgenti / "totals" / "campi_rb.h",
         sorgenti / "totals" / "campi_rm.h", sorgenti / "totals" / "campi_rt.h", sorgenti / "totals" / "campi_lc.h",
         sorgenti / "totals" / "campi_tr.h", sorgenti / "totals" / "campi_trasparenza.h",
         sorgenti / "adaptation" / "campi_ace.h", sorgenti / "adaptation" / "campi_qp.h",
         sorgenti / "adaptation" / "campi_impresa.h", sorgenti / "adaptation" / "campi_ivs.h",
         sorgenti / "sections" / "ivs.h"});
    int controllati = 0;
    for (const auto& v : Elenco()) {
        SCOPED_TRACE(v.descrittore + " " + std::to_string(v.layout));
        std::string e;
        auto d = CaricaDescrittore(fs::path(REDDITI_DATA_DIR) / "descriptors" / (v.descrittore + ".x"), e);
        ASSERT_TRUE(d) << e;
        const LayoutDescrittore* l = d->Layout(v.layout);
        ASSERT_NE(l, nullptr);
        std::map<int, const CampoDescrittore*> inizi;
        for (const auto& c : l->campi) inizi.emplace(c.offset, &c);
        std::vector<std::string> spazi = {v.spazio};
        for (const auto& [spazio, usati] : intestazioni.usati)
            if (usati.count(v.spazio)) spazi.push_back(spazio);
        for (const auto& spazio : spazi) {
            auto it = intestazioni.costanti.find(spazio);
            if (it == intestazioni.costanti.end()) continue;
            for (const auto& [nome, valore] : it->second) {
                ++controllati;
                auto c = inizi.find(valore);
                EXPECT_TRUE(c == inizi.end()) << spazio << "::" << nome << " = " << valore << " names the field "
                                              << c->second->nome << ": give it a NOME line in " << v.descrittore
                                              << ".x";
            }
        }
    }
    EXPECT_GT(controllati, 0);
}

TEST(NomiGenerati, LeIntestazioniGenerateHannoOgniCampoConUnNomeSoloELeLarghezzeInDisaccordoSonoNote) {
    std::set<std::string> disaccordi;
    int intestazioni = 0;
    for (const auto& v : Elenco()) {
        const fs::path h = fs::path(REDDITI_CAMPI_GENERATI) / (v.descrittore + "_" + std::to_string(v.layout) + ".h");
        const std::string t = Leggi(h);
        ASSERT_FALSE(t.empty()) << h;
        ++intestazioni;
        std::string e;
        auto d = CaricaDescrittore(fs::path(REDDITI_DATA_DIR) / "descriptors" / (v.descrittore + ".x"), e);
        ASSERT_TRUE(d) << e;
        // One line per field of the layout, each the field's own comment.
        std::stringstream s(t);
        std::string riga;
        std::set<std::string> nomi;
        size_t righe = 0;
        const std::regex campo(R"(^(?:inline constexpr int (\w+) = \d+|using [\w:]+::(\w+));  // (\w+))");
        while (std::getline(s, riga)) {
            std::smatch m;
            if (!std::regex_search(riga, m, campo)) continue;
            ++righe;
            const std::string nome = m[1].matched ? m[1].str() : m[2].str();
            EXPECT_TRUE(nomi.insert(nome).second) << h.filename() << ": " << nome << " twice";
            if (riga.find("DISACCORDO") != std::string::npos) disaccordi.insert(v.descrittore + ":" + m[1].str());
        }
        EXPECT_EQ(righe, d->Layout(v.layout)->campi.size()) << h.filename();
    }
    EXPECT_GT(intestazioni, 0);
    // Two layouts of one record agree on every field's width.
    EXPECT_EQ(disaccordi, std::set<std::string>{});
}

// The expenses engine loads the prospect templates from rd4qup02, whose layouts other than the
// import's row (1) are those of the quadro's form, where RP's names are given: the two must lay
// the same fields, or a name would stand for another layout's bytes.
TEST(NomiGenerati, IModelliDeiProspettiDiRPSonoILayoutDelQuadroCheNeDaINomi) {
    const fs::path cartella = fs::path(REDDITI_DATA_DIR) / "descriptors";
    std::string e;
    auto modelli = CaricaDescrittore(cartella / "rd4qup02.x", e);
    ASSERT_TRUE(modelli) << e;
    auto quadro = CaricaDescrittore(cartella / "rd4quarp.x", e);
    ASSERT_TRUE(quadro) << e;
    for (const auto& l : modelli->layout) {
        if (l.numero == 1) continue;
        SCOPED_TRACE("layout " + std::to_string(l.numero));
        const LayoutDescrittore* q = quadro->Layout(l.numero);
        ASSERT_NE(q, nullptr);
        ASSERT_EQ(l.campi.size(), q->campi.size());
        for (size_t i = 0; i < l.campi.size(); ++i) {
            EXPECT_EQ(l.campi[i].nome, q->campi[i].nome);
            EXPECT_EQ(l.campi[i].offset, q->campi[i].offset) << l.campi[i].nome;
            EXPECT_EQ(l.campi[i].dimensione, q->campi[i].dimensione) << l.campi[i].nome;
        }
    }
}

// The records that are laid by more than one layout take their names from one of them: last year's
// records the adaptation carries and section "3" of quadro RH lay their fields on the offsets, and
// at the widths, of the quadro's layout that gives the names, so a name stands for the same bytes
// in both. Only the bytes listed lie outside the naming layout.
TEST(NomiGenerati, IRecordDescrittiDaPiuLayoutStannoSuiCampiDelLayoutCheNeDaINomi) {
    const struct {
        const char* descrittore;
        int layout;
        const char* nomi;
        int layoutNomi;
        std::set<int> fuori;
    } casi[] = {
        {"rd4qrf01", 2, "rd4quarf", 0, {}},   {"rd4qrg02", 0, "rd4quarg", 0, {}},
        {"rd4h1d02", 0, "rd4quarh", 0, {}},   {"rd4h3d02", 0, "rd4quarh", 0, {}},
        {"rd4h2d02", 0, "rd4quarh", 1, {}},   {"rd4quarh", 2, "rd4quarh", 0, {679}},
        {"rd4adeg2", 52, "rd4quarl", 0, {}},  {"rd4adeg2", 53, "rd4quarl", 2, {}},
        {"rd4adeg2", 54, "rd4quarl", 3, {}},  {"rd4adeg2", 55, "rd4quarl", 4, {}},
    };
    const fs::path cartella = fs::path(REDDITI_DATA_DIR) / "descriptors";
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.descrittore) + " " + std::to_string(c.layout));
        std::string e;
        auto d = CaricaDescrittore(cartella / (std::string(c.descrittore) + ".x"), e);
        ASSERT_TRUE(d) << e;
        auto n = CaricaDescrittore(cartella / (std::string(c.nomi) + ".x"), e);
        ASSERT_TRUE(n) << e;
        const LayoutDescrittore* l = d->Layout(c.layout);
        const LayoutDescrittore* ln = n->Layout(c.layoutNomi);
        ASSERT_NE(l, nullptr);
        ASSERT_NE(ln, nullptr);
        std::map<int, const CampoDescrittore*> inizi;
        for (const auto& f : ln->campi) inizi.emplace(f.offset, &f);
        for (const auto& f : l->campi) {
            auto it = inizi.find(f.offset);
            if (c.fuori.count(f.offset)) {
                EXPECT_TRUE(it == inizi.end()) << f.nome << " is listed outside but lies on " << it->second->nome;
                continue;
            }
            ASSERT_TRUE(it != inizi.end()) << f.nome << " at " << f.offset << ": no field of " << c.nomi << " there";
            EXPECT_EQ(it->second->dimensione, f.dimensione) << f.nome << " against " << it->second->nome;
        }
    }
}
