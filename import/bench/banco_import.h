#pragma once
// The pieces the import benchmark's files share: the sizes and targets of the cases, the bench's
// data root and engine (Ambiente), the measures of one iteration and their report, and the
// cases that import_bench_casi.cpp holds, registered and reported with the others by import_bench.cpp.
// caps the declarants of every case and REDDITI_BENCH_RIPETIZIONI sets the repetitions.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>
#include <stdlib.h>
#include <time.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "base/resolver.h"
#include "import/cfnz730.h"
#include "import/credimpte.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/fnzsc.h"
#include "import/importazione.h"
#include "import/modcontr.h"
#include "import/stato.h"
#include "isam/isam.h"
#include "records/records.h"
#include "records/firma_file.h"
#include "records/istantanea_cartelle.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizi730.h"
#include "telem/kelredgesttelem.h"
#include "telem/tests/telematico_prova.h"
#include "terfab/terfab.h"

#include "banco_nudo.h"

namespace fs = std::filesystem;

namespace banco_import {

// `n`, or the environment's value when it is a smaller positive number.
inline int DaAmbiente(const char* variabile, int n) {
    const char* v = std::getenv(variabile);
    const int x = v ? std::atoi(v) : 0;
    return x > 0 && x < n ? x : n;
}
inline int Dichiaranti(int n) { return DaAmbiente("REDDITI_BENCH_DICHIARANTI", n); }

const int kDichiaranti = Dichiaranti(1000);
constexpr int kRighe = 10;
constexpr double kRapportoMassimo = 2.0;
// The engine's processor time beside the bare writing's, for every case.
constexpr double kRapportoMassimoCpu = 2.0;
// The individual return's post-import works on every record (and reads tables of the suite): its
// target is 3x.
constexpr double kRapportoMassimoQov = 3.0;
// The engine's processor time beside the floor's (banco_nudo.h), for every case; the syncs of a
// declaration of the 730, which writes several archives.
constexpr double kRapportoMassimoBaseCpu = 1.5;
constexpr double kSincronizzazioniMassime730 = 3.0;

using Orologio = std::chrono::steady_clock;

// A case's files are imported as an office has them: the shipped maps and a received file were
// written well before the import. A file whose last change is within the clock's margin of a stat
// cannot be told by its times (records::Stabile), so the engine reads it again at each run; files
// the bench writes just before its runs would make a varying share of runs pay that. Called once
// after a case writes its files, with the last one written, outside the timed part.
inline void AttendiCheSiaVecchio(const fs::path& ultimo) {
    for (;;) {
        const auto firma = records::FirmaDi(ultimo);
        if (!firma || records::Stabile(*firma)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Sixteen characters for the declarants 0 to 9999.
inline std::string CodiceFiscale(int i) {
    char cf[24];
    std::snprintf(cf, sizeof cf, "BNCLRA80A01H%04d", i % 10000);
    return cf;
}

inline std::string Importo(int i, int r) {
    char v[32];
    std::snprintf(v, sizeof v, "%d,%02d", 100 + i % 900, r);
    return v;
}

inline double Secondi(Orologio::time_point a) { return std::chrono::duration<double>(Orologio::now() - a).count(); }

// The processor time of the process, beside the wall time the ratio is taken on: on a shared
// machine the wall time of both sides swings with the disk's load (every batch ends in a sync).
inline double Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Misura {
    double parete = 0, cpu = 0;
    uint64_t sincronizzazioni = 0;
};

// Wall and processor time and the syncs from the object's start; Fine() gives them up to now. Under the
// instruction counter each timed stretch is a profile of its own (the engine's, then the bare
// writing's): the counts start from zero with the object and are written out by Fine().
class Cronometro {
public:
    Cronometro() { CALLGRIND_ZERO_STATS; }
    Misura Fine() const {
        const Misura m{Secondi(parete_), Cpu() - cpu_, nudo::Sincronizzazioni() - sincronizzazioni_};
        CALLGRIND_DUMP_STATS;
        return m;
    }

private:
    Orologio::time_point parete_ = Orologio::now();
    double cpu_ = Cpu();
    uint64_t sincronizzazioni_ = nudo::Sincronizzazioni();
};

class AvanzamentoMuto : public importazione::Avanzamento {};

// The suite's telematic-file object with the bench's XML map.
class TelematicoXml : public gesttelem::FileTelematicoSuite {
public:
    const std::vector<std::string>& FileMappe() const override { return mappe_; }
    bool CodiciInvariati() const override { return true; }

private:
    std::vector<std::string> mappe_{"", "xmlbench"};
};

struct Ambiente {
    fs::path cartella, radice, programma;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi;
    Dichiarazione dichiarazione;
    AvanzamentoMuto progresso;

    bool Prepara(const char* nome) {
        std::string modello = std::string("/tmp/") + nome + "_XXXXXX";
        if (!mkdtemp(modello.data())) return false;
        cartella = modello;
        radice = cartella / "radice";
        programma = cartella / "programma";
        fs::create_directories(radice);
        fs::create_directories(programma);
        fs::create_directories(radice / "tele");
        suite::ImpostaRadiceDati(radice);
        ChildApp::ImpostaCartellaProgramma(programma);
        messaggi = suite::InstallaCopioneMessaggi();
        ImpostaInterattivo(true);
        return true;
    }
    // A fresh engine for a run of the procedure (the 740's quadro RU unless told).
    void Motore(bool xml, const char* procedura = "740", const char* quadro = "RU") {
        ModContr::AzzeraStato();
        importazione::AzzeraImportazione();
        std::shared_ptr<gesttelem::FileTelematicoSuite> f =
            xml ? std::make_shared<TelematicoXml>() : std::make_shared<gesttelem::FileTelematicoSuite>();
        bool x = xml;
        f->FormatoXml(x);
        ModContr::Stato().FileTelematico = f;
        ModContr::Stato().Childapp = std::make_shared<ChildApp>();
        auto& r = importazione::Importazione();
        r.Dichiarazione = &dichiarazione;
        r.Procedura = procedura;
        r.QuadroElaborato = quadro;
        r.Xml = xml;
        r.Progresso = &progresso;
        r.Lettere = importazione::LettereElementi();
        r.Dispatcher = std::make_unique<CGestFunzioni>();
    }
    void Chiudi() {
        importazione::AzzeraImportazione();
        ModContr::AzzeraStato();
        suite::InstallaServizioMessaggi(nullptr);
        suite::ImpostaRadiceDati({});
        std::error_code ec;
        fs::remove_all(cartella, ec);
    }
};

inline long Conta(const char* nome) {
    int h = isamoo(nome, "r", "m");
    if (h < 1) return -1;
    std::string b(static_cast<size_t>(isam::LunghezzaRecord(h)), '\0');
    long n = 0;
    for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) ++n;
    isamcl(h);
    return n;
}

// The archive removed and made again empty. The set's own handles and the engine's are let go
// first: an archive still open is not removed, and the bare writing would then rewrite the
// records the engine stored instead of writing them anew.
inline bool Vuota(Pds& pds, std::initializer_list<int> archivi) {
    pds.Chiudi();
    importazione::AzzeraImportazione();
    ModContr::AzzeraStato();
    for (int n : archivi) {
        const auto* a = pds.Descrizione().Archivio(n);
        if (!a) return false;
        if (isam::Elimina(a->nome.c_str()) != 0 && get_iserrno() != isam::ArchivioMancante) {
            std::printf("import_bench: %s non rimosso (%d)\n", a->nome.c_str(), get_iserrno());
            return false;
        }
    }
    for (int n : archivi)
        if (pds.ApriArchivio(n) < 1) return false;
    return true;
}

// The same records written by the record layer, one batch per declarant.
template <typename Scrivi>
Misura Diretto(Scrivi scrivi, int dichiaranti = kDichiaranti) {
    const Cronometro cronometro;
    for (int i = 0; i < dichiaranti; ++i) {
        isam::InizioLottoComune();
        scrivi(i);
        isam::ConfermaLottoComune();
    }
    return cronometro.Fine();
}

// The same records written on the floor (banco_nudo.h), the declaration's transactions committed
// after each declarant; the measure has a negative time when a write or a commit failed
// (the reason in the writing's Errore()).
template <typename Scrivi>
Misura Nudo(nudo::Scrittura& s, Scrivi scrivi, int dichiaranti = kDichiaranti) {
    const Cronometro cronometro;
    for (int i = 0; i < dichiaranti; ++i) {
        scrivi(i);
        if (!s.Conferma()) return Misura{-1, -1, 0};
    }
    return cronometro.Fine();
}

// The database files of the records' archives, each once.
inline std::vector<std::string> FileDi(std::initializer_list<const ::Record*> record) {
    std::vector<std::string> file;
    for (const ::Record* r : record) {
        std::string f = isam::Percorso(r->fdArchivio());
        if (std::find(file.begin(), file.end(), f) == file.end()) file.push_back(std::move(f));
    }
    return file;
}
inline std::vector<uint64_t> Impronte(const std::vector<std::string>& file) {
    std::vector<uint64_t> v;
    for (const auto& f : file) v.push_back(nudo::Impronta(f));
    return v;
}

inline Ambiente g_ambiente;
// The parts that missed a record or showed a report, and the messages they showed.
inline std::map<std::string, std::string> g_mancanti;

inline void Mancante(benchmark::State& st, const char* parte, const std::string& perche) {
    g_mancanti.emplace(parte, perche);
    st.SkipWithError(perche.c_str());
}

// The engine beside the record layer's writing and beside the floor, over `dichiarazioni`.
inline void Misure(benchmark::State& st, Misura motore, Misura diretto, Misura base, long dichiarazioni) {
    st.counters["motore_s"] = motore.parete;
    st.counters["diretto_s"] = diretto.parete;
    st.counters["rapporto"] = diretto.parete > 0 ? motore.parete / diretto.parete : 0;
    st.counters["cpu_motore_s"] = motore.cpu;
    st.counters["cpu_diretto_s"] = diretto.cpu;
    st.counters["rapporto_cpu"] = diretto.cpu > 0 ? motore.cpu / diretto.cpu : 0;
    st.counters["base_s"] = base.parete;
    st.counters["cpu_base_s"] = base.cpu;
    st.counters["rapporto_base"] = base.parete > 0 ? motore.parete / base.parete : 0;
    st.counters["rapporto_cpu_base"] = base.cpu > 0 ? motore.cpu / base.cpu : 0;
    st.counters["rapporto_cpu_record_base"] = base.cpu > 0 ? diretto.cpu / base.cpu : 0;
    const double n = dichiarazioni > 0 ? static_cast<double>(dichiarazioni) : 1.0;
    st.counters["sync_motore"] = static_cast<double>(motore.sincronizzazioni) / n;
    st.counters["sync_diretto"] = static_cast<double>(diretto.sincronizzazioni) / n;
    st.counters["sync_base"] = static_cast<double>(base.sincronizzazioni) / n;
}

// The first report shown by the engine, or empty.
inline std::string Segnalazione(const Ambiente& a) {
    return a.messaggi->Mostrati().empty() ? std::string() : a.messaggi->Mostrati()[0].testo;
}


// One element of the company return through the post-import step and the import's save.
void Elemento(const std::shared_ptr<Record>& r, const std::string& funzione, const std::vector<std::string>& nomi);

// ---- the cases of import_bench_casi.cpp

// (e) the individual return
void Individuale(benchmark::State& st);

// (f) land and buildings
const int kDichiaranti760TF = Dichiaranti(500);
// The libraries' memory after the first kPrimiTerFab declarants and after all: the same.
const int kPrimiTerFab = std::min(50, kDichiaranti760TF);
constexpr double kRapportoMassimoTerFab = 3.0;
void TerreniFabbricati(benchmark::State& st);

// (g) one declarant of many modules
// The modules of one declarant through the program's RU map: the fewest and the most the bench
// takes, the most being all that quadro RU's element number holds (four digits). Linear when the
// time per module of the larger is within kRapportoMassimoModuli of the smaller's. One module more
// refuses the declaration whole, with one message.
constexpr long kModuliPochi = 1000;
constexpr long kModuliMolti = 9999;
constexpr double kRapportoMassimoModuli = 1.5;
void Moduli(benchmark::State& st);

}  // namespace banco_import
