#pragma once
// Characterisation of the engines' computations: what a computation writes, taken whole and
// compared with what the code wrote when the test was made, so that a rewrite meant to change
// no result is shown to change none.
//
// The inputs are made by a seeded generator (Generatore), the same on every run and machine; the
// outputs of each case are fingerprinted record by record (64-bit FNV-1a over every byte) and
// compared with the test's golden file under its dati/ folder, one line per case and record:
//     <case> <record> <fingerprint, 16 hex digits>
//
// REDDITI_CARATTERIZZAZIONE=riscrivi writes the golden file again from the code as it stands:
// only on the code whose results are the reference (the golden files were written by the code
// of the commit that added them, before the code they guard was rewritten; checking that commit
// out and running with the variable gives the same files).
// REDDITI_CARATTERIZZAZIONE_COPIE=<folder> also writes every output record whole into the
// folder (one file per case and record), so that two builds can be compared byte by byte with
// cmp when a fingerprint differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kel32/kel32.h"
#include "records/descrittore.h"

namespace caratterizzazione {

namespace fs = std::filesystem;

// splitmix64: a small generator whose sequence depends only on the seed.
class Generatore {
public:
    explicit Generatore(uint64_t seme) : stato_(seme * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    uint64_t Prossimo() {
        uint64_t z = (stato_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // From 0 to n - 1.
    int Fino(int n) { return n <= 0 ? 0 : static_cast<int>(Prossimo() % static_cast<uint64_t>(n)); }
    int Tra(int da, int a) { return da + Fino(a - da + 1); }
    bool Su(int volte, int su) { return Fino(su) < volte; }
    template <typename T, std::size_t n>
    const T& Uno(const T (&v)[n]) { return v[static_cast<std::size_t>(Fino(static_cast<int>(n)))]; }

private:
    uint64_t stato_;
};

// 64-bit FNV-1a over bytes given in one piece or in several, one after another.
class Impronta {
public:
    void Aggiungi(const void* dati, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(dati);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 0x100000001B3ull;
        }
    }
    void Aggiungi(const std::string& s) { Aggiungi(s.data(), s.size()); }
    uint64_t Valore() const { return h_; }

private:
    uint64_t h_ = 0xCBF29CE484222325ull;
};

// An amount as text, of the sizes the rules compare with: zero, cents, thousands, the limits of
// tens and hundreds of thousands, negative ones.
inline std::string TestoImporto(Generatore& g, int decimali) {
    long long centesimi = 0;
    switch (g.Fino(10)) {
        case 0: case 1: case 2: centesimi = 0; break;
        case 3: case 4: centesimi = g.Tra(1, 99999); break;
        case 5: case 6: centesimi = g.Tra(100000, 4000000); break;
        case 7: centesimi = static_cast<long long>(g.Tra(4000000, 30000000)); break;
        case 8: centesimi = static_cast<long long>(g.Tra(1, 30)) * 1000000LL; break;
        default: centesimi = -static_cast<long long>(g.Tra(1, 2000000)); break;
    }
    if (decimali == 0) centesimi -= centesimi % 100;
    char t[40];
    std::snprintf(t, sizeof t, "%s%lld.%02lld", centesimi < 0 ? "-" : "", std::llabs(centesimi) / 100,
                  std::llabs(centesimi) % 100);
    return t;
}

// A 2-byte number as the records hold them: counts of months and days, codes, years.
inline int Numero(Generatore& g) {
    switch (g.Fino(8)) {
        case 0: case 1: return 0;
        case 2: case 3: return g.Tra(1, 12);
        case 4: return g.Tra(13, 40);
        case 5: return g.Su(1, 2) ? 365 : g.Tra(41, 364);
        default: return g.Tra(2012, 2023);
    }
}

// A byte of a text field: mostly blank, else the marks and codes the rules test.
inline char Carattere(Generatore& g) {
    static const char segni[] = {'X', 'X', 'S', 'N', '1', '2', '3', '4', '5', 'B', 'A', 'T', 'C', 'M', '0', '9'};
    if (g.Su(11, 20)) return ' ';
    return g.Uno(segni);
}

// Fills every field of the list that lies in [da, lunghezza) by its type.
inline void RiempiCampi(char* r, int lunghezza, const std::vector<CampoDescrittore>& campi, Generatore& g,
                        int da = 0) {
    for (const auto& c : campi) {
        if (c.offset < da || c.dimensione <= 0 || c.offset + c.dimensione > lunghezza) continue;
        switch (c.tipo) {
            case TipoImporto: {
                const std::string t = TestoImporto(g, c.decimali);
                if (cfstore(t.c_str(), r, c.offset, c.dimensione, 5, c.cifre, c.decimali) != 0)
                    cfstore("0", r, c.offset, c.dimensione, 5, c.cifre, c.decimali);
                break;
            }
            case TipoIntero:
                if (c.dimensione == 2) stint(Numero(g), r + c.offset);
                break;
            case TipoLungo:
                if (c.dimensione == 4) stlong(Numero(g), r + c.offset);
                break;
            case TipoData: {
                char d[9];
                std::snprintf(d, sizeof d, "%04d%02d%02d", g.Tra(2015, 2023), g.Tra(1, 12), g.Tra(1, 28));
                if (c.dimensione == 4) stdata(g.Su(1, 2) ? d : "", r + c.offset, 8);
                break;
            }
            default:
                for (int i = 0; i < c.dimensione; ++i) r[c.offset + i] = Carattere(g);
                break;
        }
    }
}

// The layouts of every shipped descriptor, by the logical archive they lay (lower case).
class Tracciati {
public:
    explicit Tracciati(const fs::path& cartella) {
        std::vector<fs::path> file;
        for (const auto& e : fs::directory_iterator(cartella))
            if (e.path().extension() == ".x") file.push_back(e.path());
        std::sort(file.begin(), file.end());
        for (const auto& f : file) {
            std::string errore;
            auto d = CaricaDescrittore(f, errore);
            if (!d) continue;
            for (const auto& l : d->layout) {
                const ArchivioDescrittore* a = d->Archivio(l.archivio);
                if (!a || l.campi.empty()) continue;
                std::string nome = a->nome;
                for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                std::replace(nome.begin(), nome.end(), '\\', '/');
                // A layout that several descriptors declare alike is taken once.
                if (visti_.insert(nome + "|" + l.nome).second) perArchivio_[nome].push_back(l.campi);
            }
        }
    }
    // The layouts of the archive, in the order of the descriptor files; empty when none lays it.
    const std::vector<std::vector<CampoDescrittore>>& Di(const std::string& archivio) const {
        static const std::vector<std::vector<CampoDescrittore>> nessuno;
        auto it = perArchivio_.find(archivio);
        return it == perArchivio_.end() ? nessuno : it->second;
    }

private:
    std::map<std::string, std::vector<std::vector<CampoDescrittore>>> perArchivio_;
    std::set<std::string> visti_;
};

// The golden file of a test and the outputs of its run.
class Confronto {
public:
    // `file` relative to the source tree (REDDITI_DATA_DIR is its data/ folder).
    explicit Confronto(const std::string& file)
        : percorso_(fs::path(REDDITI_DATA_DIR).parent_path() / file) {
        const char* v = std::getenv("REDDITI_CARATTERIZZAZIONE");
        riscrivi_ = v && std::string_view(v) == "riscrivi";
        if (const char* c = std::getenv("REDDITI_CARATTERIZZAZIONE_COPIE")) copie_ = c;
        std::ifstream in(percorso_);
        std::string riga;
        while (std::getline(in, riga)) {
            if (riga.empty() || riga[0] == '#') continue;
            const auto p = riga.rfind(' ');
            if (p == std::string::npos) continue;
            attese_[riga.substr(0, p)] = riga.substr(p + 1);
        }
    }

    // One output record of a case: its bytes whole.
    void Registra(const std::string& caso, const std::string& record, const void* dati, std::size_t n) {
        Impronta i;
        i.Aggiungi(dati, n);
        RegistraImpronta(caso, record, i);
        if (!copie_.empty()) {
            const std::string chiave = caso + " " + record;
            std::error_code ec;
            fs::create_directories(copie_, ec);
            std::string nome = chiave;
            for (char& c : nome)
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
            std::ofstream(fs::path(copie_) / nome, std::ios::binary).write(static_cast<const char*>(dati),
                                                                           static_cast<std::streamsize>(n));
        }
    }
    void Registra(const std::string& caso, const std::string& record, const std::string& dati) {
        Registra(caso, record, dati.data(), dati.size());
    }
    // Outputs taken in pieces (too many to keep whole): their fingerprint alone.
    void RegistraImpronta(const std::string& caso, const std::string& record, const Impronta& i) {
        char t[17];
        std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(i.Valore()));
        righe_.emplace_back(caso + " " + record, t);
    }

    // Every output against the golden file (or the golden file written again). The file must
    // name exactly the outputs of the run: a case gone or added is a difference too.
    void Verifica(const std::string& intestazione) {
        if (riscrivi_) {
            fs::create_directories(percorso_.parent_path());
            std::ofstream out(percorso_);
            out << "# " << intestazione << "\n";
            out << "# Written by the test with REDDITI_CARATTERIZZAZIONE=riscrivi (engines/tests/caratterizzazione.h).\n";
            for (const auto& [k, v] : righe_) out << k << " " << v << "\n";
            ASSERT_TRUE(out.good()) << percorso_;
            std::printf("riscritto %s (%zu righe)\n", percorso_.c_str(), righe_.size());
            return;
        }
        ASSERT_FALSE(attese_.empty()) << "manca il file di riferimento " << percorso_;
        int diversi = 0;
        std::set<std::string> viste;
        for (const auto& [k, v] : righe_) {
            viste.insert(k);
            auto it = attese_.find(k);
            if (it == attese_.end()) {
                ADD_FAILURE() << "caso non presente nel riferimento: " << k;
                ++diversi;
            } else if (it->second != v) {
                if (++diversi <= 40) ADD_FAILURE() << "diverso: " << k << " (" << v << " invece di " << it->second << ")";
            }
        }
        for (const auto& [k, v] : attese_)
            if (!viste.count(k)) ADD_FAILURE() << "caso del riferimento non calcolato: " << k;
        EXPECT_EQ(diversi, 0) << "record diversi dal riferimento " << percorso_;
    }

private:
    fs::path percorso_;
    bool riscrivi_ = false;
    std::string copie_;
    std::map<std::string, std::string> attese_;
    std::vector<std::pair<std::string, std::string>> righe_;
};

}  // namespace caratterizzazione
