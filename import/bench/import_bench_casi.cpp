// The further cases of the import benchmark (import_bench.cpp registers and reports them): the
// individual return, land and buildings of the company return, one declarant of many modules.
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
#include <array>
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
#include "records/istantanea_cartelle.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizi730.h"
#include "telem/kelredgesttelem.h"
#include "telem/tests/telematico_prova.h"
#include "terfab/terfab.h"

#include "banco_import.h"

namespace banco_import {

namespace {

// (e) The individual return: 500 declarants, one telematic file each with the frontispiece, five
// energy-saving rows of quadro RP and the dependants of quadro FA (the spouse and two children),
// imported through a map of the bench's own over the individual-return sets (RD4IMP01, RD4IMP02)
// with the post-import of cFnzQOV (frontispiece completion, the energy-saving amounts, the
// dependants' rows as the shipped map hands them over), one run per quadro as the dialog does.
const int kDichiarantiQov = Dichiaranti(500);
constexpr int kRigheRP = 5;

class TelematicoQov : public gesttelem::FileTelematicoSuite {
public:
    const std::vector<std::string>& FileMappe() const override { return mappe_; }
    bool CodiciInvariati() const override { return true; }

private:
    std::vector<std::string> mappe_{"", "benchqov"};
};

const std::vector<std::string>& FileQov(Ambiente& a) {
    static std::vector<std::string> file;
    if (!file.empty()) return file;
    {
        std::ofstream m(a.programma / "benchqov.lst", std::ios::binary);
        for (const char* r :
             {"DESCRITTORE: RD4IMP01", "DESCRITTORE: RD4IMP02", "NOSTUDI", "QUADRO FD",
              "ARCHIVIO \\diz4\\anag4;0;2;TIPORECORD-A;CODICEFISCALE;1;1;1;;MAN;;cFnzQOV.QuadroFD_BBQOV",
              "FD001001;1;D4COGNOME;1", "FD001002;1;D4CODICE;0", "FD003001;1;D4COMDF01;0", "FD003002;1;D4PRDF01;0", "QUADRO RP",
              "ARCHIVIO \\diz4\\qp;0;4;TIPORECORD-A;CODICEFISCALE;TIPORECORDSEZIONE-5;NUMEROELEMENTO;1;1;108;;MUL;;"
              "cFnzQOV.QuadroRP_Detraz55_QOV",
              "RP061001;1;REDSPEDET_ENERG;1", "QUADRO FA",
              "ARCHIVIO \\diz4\\qfam;0;2;TIPORECORD-F;CODICEFISCALE;1;1;31;;MAN;;cFnzQOV.QuadroFAQOV_PrimoRigo",
              "FA001001;1;FAMREPA1;1", "FA001002;1;FAMCOFI1;0", "FA001007;1;FAMECADETRCON1;0",
              "ARCHIVIO \\diz4\\qfam;0;2;TIPORECORD-F;CODICEFISCALE;2;1;31;;MAN;;cFnzQOV.QuadroFAQOV_PrimoFiglio",
              "FA002001;1;FAMREPA2;1", "FA002002;1;FAMCOFI2;0", "FA002006;1;FAMFLAG_C2;0", "FA002007;1;FAMECADETRFAM2;0",
              "ARCHIVIO \\diz4\\qfam;0;2;TIPORECORD-F;CODICEFISCALE;3;2;31;;MAN;;cFnzQOV.QuadroFAQOV",
              "FA003001;2;FAMREPA3;FAMREPA4;1", "FA003002;2;FAMCOFI3;FAMCOFI4;0", "FA003006;2;FAMFLAG_C3;FAMFLAG_C4;0",
              "FA003007;2;FAMECADETRFAM3;FAMECADETRFAM4;0"})
            m << r << "\r\n";
    }
    for (int i = 0; i < kDichiarantiQov; ++i) {
        const std::string cf = CodiceFiscale(i);
        std::vector<std::string> record{telematico_prova::Riga('B', cf, 1)};
        record.push_back(telematico_prova::Riga(
            'D', cf, 1,
            {{"FD001001", "ROSSI"}, {"FD001002", std::to_string(i + 1)}, {"FD003001", "MILANO"}, {"FD003002", "MI"}}));
        for (int r = 1; r <= kRigheRP; ++r)
            record.push_back(telematico_prova::Riga('D', cf, r, {{"RP061001", Importo(i, r)}}));
        record.push_back(telematico_prova::Riga('D', cf, 1,
                                                {{"FA001001", "C"}, {"FA001002", CodiceFiscale(i + 1000)},
                                                 {"FA001007", "100"}, {"FA002001", "F"}, {"FA002002", CodiceFiscale(i + 2000)},
                                                 {"FA002006", "C"}, {"FA002007", "50"}, {"FA003001", "F"},
                                                 {"FA003002", CodiceFiscale(i + 3000)}, {"FA003007", "100"}}));
        const fs::path p = a.radice / "tele" / ("q" + std::to_string(i));
        telematico_prova::ScriviFile(p, "RPF23", record);
        file.push_back(p.string());
    }
    AttendiCheSiaVecchio(file.back());
    return file;
}

}  // namespace

void Individuale(benchmark::State& st) {
    Ambiente& a = g_ambiente;
    const std::vector<std::string>& file = FileQov(a);
    Pds::ImpostaCartellaDescrittori(fs::path(REDDITI_DATA_DIR) / "descriptors");
    RegistraClassi_KelRedImpTeQuaLib();
    Pds fd, rp;
    if (!fd.Load("RD4IMP01") || !rp.Load("RD4IMP02")) return Mancante(st, "individuale", "descrittori non caricati");
    auto vuota = [&] { return Vuota(fd, {5}) && Vuota(fd, {0}) && Vuota(fd, {6}); };
    for (auto _ : st) {
        st.PauseTiming();
        if (!vuota()) return Mancante(st, "individuale", "archivi non svuotati");
        a.messaggi->Pulisci();
        st.ResumeTiming();
        const Cronometro cronometro;
        for (int i = 0; i < kDichiarantiQov; ++i)
            for (const char* quadro : {"FD", "RP", "FA"}) {
                a.Motore(false);
                ModContr::Stato().FileTelematico = std::make_shared<TelematicoQov>();
                importazione::Importazione().QuadroElaborato = quadro;
                a.dichiarazione.Dichiarante().CodiceFiscale(CodiceFiscale(i));
                importazione::StartImportazione({file[static_cast<size_t>(i)]});
            }
        const Misura motore = cronometro.Fine();
        st.PauseTiming();
        if (!Segnalazione(a).empty()) return Mancante(st, "individuale", Segnalazione(a));
        if (Conta("/usr/diz4/anag4") != kDichiarantiQov || Conta("/usr/diz4/qp") != kDichiarantiQov * kRigheRP ||
            Conta("/usr/diz4/qfam") != kDichiarantiQov)
            return Mancante(st, "individuale", "record del motore mancanti");
        {
            // The dependants' post-import ran: the first child recoded, its share moved.
            auto fa = fd.Record(31);
            fa->fdArchivio(fd.Handle(6));
            fa->Clear();
            fa->Field("QQTR").SetValue("F");
            fa->Field("QQCOFI").SetValue(CodiceFiscale(0));
            if (fa->Reposition(false) != 0 || fa->Field("FAMREPA2").Testo() != "P" ||
                fa->Field("FAMECADETRCON2").Intero() != 50 || fa->Field("FAMFLAG_C1").Testo() != "C")
                return Mancante(st, "individuale", "post-importazione del quadro FA non eseguita");
        }
        {
            // The post-import ran: the energy-saving row carries its computed amounts.
            auto riga = rp.Record(8);
            riga->fdArchivio(fd.Handle(0));
            riga->Clear();
            riga->Field("REDTR").SetValue("A");
            riga->Field("REDCOFI").SetValue(CodiceFiscale(0));
            riga->Field("REDTRSEZ").SetValue("5");
            riga->Field("REDNUQUA").SetValue(1);
            if (riga->Reposition(false) != 0 || riga->Field("REDSPESE_ENERG").IsEmpty() ||
                std::abs(riga->Field("REDIMPORTO_ENER").Numero() - riga->Field("REDSPEDET_ENERG").Numero() / 10) > 0.01)
                return Mancante(st, "individuale",
                                "post-importazione non eseguita (" + riga->Field("REDSPEDET_ENERG").Testo() + ", " +
                                    riga->Field("REDSPESE_ENERG").Testo() + ")");
        }
        if (!vuota()) return Mancante(st, "individuale", "archivi non svuotati");
        // The frontispiece, the RP row and the dependants, each on its archive's handle.
        auto registri = [&] {
            auto f = fd.Record(1);
            f->fdArchivio(fd.Handle(5));
            auto r = rp.Record(8);
            r->fdArchivio(fd.Handle(0));
            auto fa = fd.Record(31);
            fa->fdArchivio(fd.Handle(6));
            return std::array{f, r, fa};
        };
        const auto tre = registri();
        const auto &f = tre[0], &r = tre[1], &fa = tre[2];
        const std::vector<std::string> archivi = FileDi({f.get(), r.get(), fa.get()});
        auto scrivi = [&](auto& f, auto& r, auto& fa, int i) {
            const std::string cf = CodiceFiscale(i);
            f.Clear();
            f.Field("D4TR").SetValue("A");
            f.Field("D4COFI").SetValue(cf);
            f.Field("D4COGNOME").SetValue("ROSSI");
            f.Field("D4CODICE").SetValue(i + 1);
            f.Field("D4COMDF01").SetValue("MILANO");
            f.Field("D4PRDF01").SetValue("MI");
            f.Save(1);
            for (int n = 1; n <= kRigheRP; ++n) {
                r.Clear();
                r.Field("REDTR").SetValue("A");
                r.Field("REDCOFI").SetValue(cf);
                r.Field("REDTRSEZ").SetValue("5");
                r.Field("REDNUQUA").SetValue(n);
                r.Field("REDSPEDET_ENERG").SetValue(100.0 + n);
                r.Field("REDSPESE_ENERG").SetValue(100.0 + n);
                r.Field("REDIMPORTO_ENER").SetValue((100.0 + n) / 10);
                r.Save(1);
            }
            fa.Clear();
            fa.Field("QQTR").SetValue("F");
            fa.Field("QQCOFI").SetValue(cf);
            fa.Field("FAMREPA1").SetValue("C");
            fa.Field("FAMCOFI1").SetValue(CodiceFiscale(i + 1000));
            fa.Field("FAMECADETRCON1").SetValue(100);
            fa.Field("FAMFLAG_C1").SetValue("C");
            fa.Field("FAMREPA2").SetValue("P");
            fa.Field("FAMCOFI2").SetValue(CodiceFiscale(i + 2000));
            fa.Field("FAMFLAG_C2").SetValue("C");
            fa.Field("FAMECADETRFAM2").SetValue(0);
            fa.Field("FAMECADETRCON2").SetValue(50);
            fa.Field("FAMREPA3").SetValue("F");
            fa.Field("FAMCOFI3").SetValue(CodiceFiscale(i + 3000));
            fa.Field("FAMECADETRFAM3").SetValue(100);
            fa.Save(1);
        };
        st.ResumeTiming();
        const Misura diretto = Diretto([&](int i) { scrivi(*f, *r, *fa, i); }, kDichiarantiQov);
        st.PauseTiming();
        if (Conta("/usr/diz4/anag4") != kDichiarantiQov || Conta("/usr/diz4/qp") != kDichiarantiQov * kRigheRP ||
            Conta("/usr/diz4/qfam") != kDichiarantiQov)
            return Mancante(st, "individuale",
                            "record della scrittura diretta mancanti (" + std::to_string(Conta("/usr/diz4/anag4")) + ", " +
                                std::to_string(Conta("/usr/diz4/qp")) + ", " + std::to_string(Conta("/usr/diz4/qfam")) +
                                ")");
        const std::vector<uint64_t> attese = Impronte(archivi);
        if (!vuota()) return Mancante(st, "individuale", "archivi non svuotati");
        nudo::Scrittura nuda;
        std::shared_ptr<nudo::Record> x[3];
        {
            const auto r = registri();
            for (size_t k = 0; k < r.size(); ++k) x[k] = nuda.Da(*r[k]);
        }
        if (!x[0] || !x[1] || !x[2]) return Mancante(st, "individuale", nuda.Errore());
        st.ResumeTiming();
        const Misura base = Nudo(nuda, [&](int i) { scrivi(*x[0], *x[1], *x[2], i); }, kDichiarantiQov);
        st.PauseTiming();
        nuda.Chiudi();
        if (base.cpu < 0) return Mancante(st, "individuale", "base SQLite: " + nuda.Errore());
        if (Impronte(archivi) != attese) return Mancante(st, "individuale", "la base SQLite non ha scritto gli stessi record");
        Misure(st, motore, diretto, base, kDichiarantiQov);
        st.ResumeTiming();
    }
}

namespace {


// ---- (f) land and buildings: 500 declarants of the company return ------------------------------
// Each declarant's 10 building rows and 5 land rows go through the post-import step (the methods
// QuadroRBUSC and QuadroRAUSC: a return object of their own, the library's context and element
// cache, the field logic, the registration in the stand-in library) and the import's save, as the
// program imports them on a laid root: the rows laid out by the program's descriptors into the
// archives its quadri keep (quadri TER and FAB of the company return), the run's descriptor sets
// those the program's company map names, in its order, so that every row's cache opens on the
// declarant's elements stored before it. The bare writing lays the same final rows straight
// through the record layer, into the same archives.

// What the land and buildings stand-ins of the company return hold of their elements, in KB (their
// record of calls keeps a bounded number).
double KbLibrerie() {
    std::size_t byte = 0;
    for (terfab::StandIn* s : {&KelRd6FabW32_StandIn(), &KelRd6TerW32_StandIn()}) {
        for (const auto& [chiave, elementi] : s->Archivio())
            for (const auto& [n, e] : elementi) {
                for (const auto& b : e.buffer) byte += b.capacity();
                for (const auto& c : e.contratti) byte += c.capacity();
            }
    }
    return static_cast<double>(byte) / 1024.0;
}
constexpr int kFabbricati = 10;
constexpr int kTerreni = 5;

long ContaTerFab() {
    long n = 0;
    for (const char* a : {"/usr/red6/anag6", "/usr/red6/qter", "/usr/red6/qfab"}) n += std::max(0L, Conta(a));
    return n;
}

// The descriptor sets of a run of the program's company map, as the run loads them: one for each
// of the map's descriptors, in its order, after the empty first place. Empty when the map cannot
// be read or a set does not load.
std::vector<std::shared_ptr<PdsLoader>> InsiemiDellaMappa760() {
    std::ifstream mappa(fs::path(REDDITI_DATA_DIR) / "maps" / "imp760.lst", std::ios::binary);
    std::vector<std::shared_ptr<PdsLoader>> insiemi{nullptr};
    const std::string voce = "DESCRITTORE: ";
    for (std::string riga; std::getline(mappa, riga);) {
        if (riga.compare(0, voce.size(), voce) != 0) continue;
        std::string nome = riga.substr(voce.size());
        while (!nome.empty() && (nome.back() == '\r' || nome.back() == ' ')) nome.pop_back();
        auto pds = std::make_shared<PdsLoader>();
        if (!pds->Load(nome)) return {};
        insiemi.push_back(std::move(pds));
    }
    return insiemi.size() > 1 ? insiemi : std::vector<std::shared_ptr<PdsLoader>>{};
}

// The place of the set named `nome` among the run's sets (0: none).
std::size_t InsiemeDi(const std::vector<std::shared_ptr<PdsLoader>>& insiemi, const std::string& nome) {
    for (std::size_t i = 1; i < insiemi.size(); ++i)
        if (insiemi[i] && insiemi[i]->Descrizione().nome == nome) return i;
    return 0;
}

// Declarants of this case's own, apart from the company case's: states those left stored would
// change what every row's return object finds.
std::string CodiceFiscaleTF(int i) {
    char cf[17];
    std::snprintf(cf, sizeof cf, "TRRFBB80A01H%04u", static_cast<unsigned>(i) % 10000u);
    return cf;
}

}  // namespace

void TerreniFabbricati(benchmark::State& st) {
    Ambiente& a = g_ambiente;
    RegistraClassi_FnzSC();
    Pds::ImpostaCartellaDescrittori(fs::path(REDDITI_DATA_DIR) / "descriptors");
    Pds anag, tf;
    if (!anag.Load("RD6ANAG6") || !tf.Load("RD6TERFAB")) return Mancante(st, "terreni_fabbricati", "descrittori mancanti");
    // The rows' layouts and archives: those of quadri TER and FAB.
    constexpr int kLayoutTerreno = 0, kLayoutFabbricato = 1, kArchivioTerreni = 0, kArchivioFabbricati = 1;
    // The company case (d) leaves the company return's archives filled: every row's return object
    // would open and search them. This case runs on a root that holds only its own archives of the
    // company return, whichever cases ran before it.
    {
        std::error_code ec;
        std::vector<std::string> altri;
        for (const auto& e : fs::directory_iterator(suite::RadiceDati() / "red6", ec))
            if (e.path().extension() == ".db" && e.path().stem() != "anag6" && e.path().stem() != "qter" &&
                e.path().stem() != "qfab")
                altri.push_back("/usr/red6/" + e.path().stem().string());
        for (const auto& n : altri)
            if (isam::Elimina(n.c_str()) != 0 && get_iserrno() != isam::ArchivioMancante)
                return Mancante(st, "terreni_fabbricati", n + " non rimosso");
    }
    const std::string d = ChildApp().PathDati();
    const std::vector<std::string> fileTer{"", d + "red6/qter"}, fileFab{"", d + "red6/qfab"};
    const long kAttesi = static_cast<long>(kDichiaranti760TF) * (1 + kFabbricati + kTerreni);
    auto anagrafico = [&](auto& r, int i) {
        r.Clear();
        r.Field("D6TR").SetValue("A");
        r.Field("D6COFI").SetValue(CodiceFiscaleTF(i));
        r.Field("D6CODICE").SetValue(i + 1);
        r.Save(1);
    };
    auto fabbricato = [](auto& r, const std::string& cf, int n) {
        r.Clear();
        r.Field("QQTR").SetValue("A");
        r.Field("QQCOFI").SetValue(cf);
        r.Field("QQNUQUA").SetValue(n);
        r.Field("REDBCODIC").SetValue(n);
        r.Field("REDBRENRED").SetValue("02");
        r.Field("REDBCANONE").SetValue("1");
        r.Field("REDBREDEFF").SetValue(950.0);
        r.Field("REDBRENDI2").SetValue(500.0 + n);
    };
    auto terreno = [](auto& r, const std::string& cf, int n) {
        r.Clear();
        r.Field("QQTR").SetValue("A");
        r.Field("REDACOFISC").SetValue(cf);
        r.Field("QQNUQUA").SetValue(n);
        r.Field("REDACODIC").SetValue(n);
        r.Field("REDAREDOMR").SetValue(100.0 + n);
        r.Field("REDASTATERCOPIA").SetValue("1");
    };
    for (auto _ : st) {
        st.PauseTiming();
        if (!Vuota(anag, {0}) || !Vuota(tf, {kArchivioTerreni, kArchivioFabbricati}))
            return Mancante(st, "terreni_fabbricati", "archivi non svuotati");
        a.messaggi->Pulisci();
        KelRd6TerW32_StandIn().Azzera();
        KelRd6FabW32_StandIn().Azzera();
        auto an = anag.Record(0);
        st.ResumeTiming();
        const Cronometro cronometro;
        a.Motore(false);
        records::DescrittoriFissi fissi;  // as a run holds it
        auto& s = ModContr::Stato();
        s.DescrittoriCaricati = InsiemiDellaMappa760();
        const std::size_t righe = InsiemeDi(s.DescrittoriCaricati, "RD6TERFAB");
        if (righe == 0) return Mancante(st, "terreni_fabbricati", "descrittori della mappa non caricati");
        // the rows laid out as the map's lines lay them
        auto fab = s.DescrittoriCaricati[righe]->Record(kLayoutFabbricato);
        auto ter = s.DescrittoriCaricati[righe]->Record(kLayoutTerreno);
        for (int i = 0; i < kDichiaranti760TF; ++i) {
            const std::string cf = CodiceFiscaleTF(i);
            isam::InizioLottoComune();
            s.FileTelematico->AggiungiDichiarazione(cf);
            s.FileTelematico->NumeroGruppo(1);
            anagrafico(*an, i);
            for (int n = 1; n <= kFabbricati; ++n) {
                fabbricato(*fab, cf, n);
                Elemento(fab, "cfnzusc.QuadroRBUSC", fileFab);
            }
            for (int n = 1; n <= kTerreni; ++n) {
                terreno(*ter, cf, n);
                Elemento(ter, "cfnzusc.QuadroRAUSC", fileTer);
            }
            isam::ConfermaLottoComune();
            if (i + 1 == kPrimiTerFab) {
                st.PauseTiming();
                st.counters["kb_librerie_primi"] = KbLibrerie();
                st.ResumeTiming();
            }
        }
        const Misura motore = cronometro.Fine();
        st.PauseTiming();
        st.counters["kb_librerie_fine"] = KbLibrerie();
        if (!Segnalazione(a).empty()) return Mancante(st, "terreni_fabbricati", Segnalazione(a));
        if (ContaTerFab() != kAttesi)
            return Mancante(st, "terreni_fabbricati", "record del motore: " + std::to_string(ContaTerFab()));
        // The library holds the last declarant's buildings.
        const auto& fabbricati = KelRd6FabW32_StandIn().Archivio();
        if (fabbricati.size() != 1 || fabbricati.begin()->first != CodiceFiscaleTF(kDichiaranti760TF - 1) + "|D" ||
            fabbricati.begin()->second.size() != kFabbricati)
            return Mancante(st, "terreni_fabbricati", "elementi della libreria dei fabbricati mancanti");
        fab.reset();
        ter.reset();
        if (anag.ApriArchivio(0) < 1 || tf.ApriArchivio(kArchivioTerreni) < 1 || tf.ApriArchivio(kArchivioFabbricati) < 1)
            return Mancante(st, "terreni_fabbricati", "archivi del motore non aperti");
        // the three records on the archives as they are open now
        const auto Rinnova = [&] {
            an = anag.Record(0);
            fab = tf.Record(kLayoutFabbricato);
            ter = tf.Record(kLayoutTerreno);
            an->fdArchivio(anag.Handle(0));
            fab->fdArchivio(tf.Handle(kArchivioFabbricati));
            ter->fdArchivio(tf.Handle(kArchivioTerreni));
        };
        Rinnova();
        const std::vector<std::string> archivi = FileDi({an.get(), fab.get(), ter.get()});
        // what the engine stored, which the bare writing and the floor store again
        const std::vector<uint64_t> delMotore = Impronte(archivi);
        if (!Vuota(anag, {0}) || !Vuota(tf, {kArchivioTerreni, kArchivioFabbricati}))
            return Mancante(st, "terreni_fabbricati", "archivi non svuotati");
        Rinnova();
        // The final rows as the program stores them: the element's main row that the field logic
        // leaves, begun as the library begins a new element (all blanks and its key), the fields
        // it writes written (of the imported values only those it copies into the element's own
        // fields; an empty value copied is the field's empty value).
        const std::string bianco(static_cast<std::size_t>(std::max(fab->Layout()->lunghezza, ter->Layout()->lunghezza)), ' ');
        auto scrivi = [&](auto& an, auto& fab, auto& ter, int i) {
            const std::string cf = CodiceFiscaleTF(i);
            anagrafico(an, i);
            for (int n = 1; n <= kFabbricati; ++n) {
                fab.setBuffer(bianco);
                fab.Field("QQTR").SetValue("A");
                fab.Field("QQCOFI").SetValue(cf);
                fab.Field("QQNUQUA").SetValue(n);
                for (const char* vuoto : {"REDBRIPRDAT", "REDGGPOSS", "REDBGGPOSST", "REDBPERCPO", "REDBPERCOPIA", "REDBSPESE",
                                          "REDBRENDICI"})
                    fab.Field(vuoto).SetValue("");
                fab.Field("REDBRENCAT").SetValue(500.0 + n);
                fab.Field("REDBUTILIZ").SetValue("2");
                fab.Field("REDBUTI1").SetValue("2");
                fab.Field("REDBRENRED").SetValue("2");
                fab.Field("REDBCANONE").SetValue("1");
                fab.Field("REDBCANONECOPIA").SetValue("1");
                fab.Field("REDBREFLU").SetValue(1000.0);
                fab.Field("REDBREDEFF").SetValue(1000.0);
                fab.Save(1);
            }
            for (int n = 1; n <= kTerreni; ++n) {
                ter.setBuffer(bianco);
                ter.Field("QQTR").SetValue("A");
                ter.Field("REDACOFISC").SetValue(cf);
                ter.Field("QQNUQUA").SetValue(n);
                for (const char* vuoto : {"REDACODRIP", "REDAREAGRC", "REDAGGPOSS", "REDAGGINTER", "REDAPQDIRP", "REDAPQDIRPCOPIA",
                                          "REDAPQAGR", "REDAPQAGRCOPIA"})
                    ter.Field(vuoto).SetValue("");
                ter.Field("REDAREDOMC").SetValue(100.0 + n);
                for (const char* stato : {"REDASTATER", "REDASTATERCOPIA", "REDATITOLO1"}) ter.Field(stato).SetValue("1");
                ter.Save(1);
            }
        };
        st.ResumeTiming();
        const Misura diretto = Diretto([&](int i) { scrivi(*an, *fab, *ter, i); }, kDichiaranti760TF);
        st.PauseTiming();
        if (ContaTerFab() != kAttesi)
            return Mancante(st, "terreni_fabbricati", "record della scrittura diretta: " + std::to_string(ContaTerFab()));
        const std::vector<uint64_t> attese = Impronte(archivi);
        if (attese != delMotore)
            return Mancante(st, "terreni_fabbricati", "la scrittura diretta non ha scritto i record del motore");
        if (!Vuota(anag, {0}) || !Vuota(tf, {kArchivioTerreni, kArchivioFabbricati}))
            return Mancante(st, "terreni_fabbricati", "archivi non svuotati");
        nudo::Scrittura nuda;
        std::shared_ptr<nudo::Record> xan = nuda.Da(*anag.Record(0)), xfab, xter;
        {
            auto f = tf.Record(kLayoutFabbricato);
            auto t = tf.Record(kLayoutTerreno);
            f->fdArchivio(tf.Handle(kArchivioFabbricati));
            t->fdArchivio(tf.Handle(kArchivioTerreni));
            xfab = nuda.Da(*f);
            xter = nuda.Da(*t);
        }
        if (!xan || !xfab || !xter) return Mancante(st, "terreni_fabbricati", nuda.Errore());
        st.ResumeTiming();
        const Misura base = Nudo(nuda, [&](int i) { scrivi(*xan, *xfab, *xter, i); }, kDichiaranti760TF);
        st.PauseTiming();
        nuda.Chiudi();
        if (base.cpu < 0) return Mancante(st, "terreni_fabbricati", "base SQLite: " + nuda.Errore());
        if (Impronte(archivi) != attese)
            return Mancante(st, "terreni_fabbricati", "la base SQLite non ha scritto gli stessi record");
        Misure(st, motore, diretto, base, kDichiaranti760TF);
        st.ResumeTiming();
    }
}

namespace {

// ---- (g) one declarant of many modules ----------------------------------------------------------


std::string CodiceFiscaleModuli() { return "BNCLRA80A01H9999"; }

const std::string& FileModuli(Ambiente& a, long moduli) {
    static std::map<long, std::string> file;
    if (auto it = file.find(moduli); it != file.end()) return it->second;
    const std::string cf = CodiceFiscaleModuli();
    std::vector<std::string> record{telematico_prova::Riga('B', cf, 1)};
    for (long m = 1; m <= moduli; ++m)
        record.push_back(telematico_prova::Riga('D', cf, m,
                                                {{"RU001001", "L3"}, {"RU002001", Importo(static_cast<int>(m), 1)},
                                                 {"RU005001", Importo(static_cast<int>(m), 2)},
                                                 {"RU012001", Importo(static_cast<int>(m), 3)}}));
    const fs::path p = a.radice / "tele" / ("moduli" + std::to_string(moduli));
    telematico_prova::ScriviFile(p, "RPF23", record);
    return file[moduli] = p.string();
}

// One run over the file of `moduli` modules on an emptied RU archive: its wall time, and whether
// it wrote them all with no message (`rifiutata`: whether it wrote none with one message).
bool EseguiModuli(Ambiente& a, Pds& pds, long moduli, double& secondi, std::string& perche) {
    const std::string& file = FileModuli(a, moduli);
    if (!Vuota(pds, {0})) {
        perche = "archivio dei quadri non svuotato";
        return false;
    }
    a.messaggi->Pulisci();
    a.Motore(false);
    a.dichiarazione.Dichiarante().CodiceFiscale(CodiceFiscaleModuli());
    const auto t = Orologio::now();
    importazione::StartImportazione({file});
    secondi = Secondi(t);
    const bool rifiutata = moduli > kModuliMolti;
    const long attesi = rifiutata ? 0 : moduli;
    const size_t messaggi = rifiutata ? 1 : 0;
    if (Conta("/usr/diz4/qu") != attesi || a.messaggi->Mostrati().size() != messaggi) {
        perche = std::to_string(moduli) + " moduli: " + std::to_string(Conta("/usr/diz4/qu")) + " record, " +
                 std::to_string(a.messaggi->Mostrati().size()) + " messaggi" +
                 (Segnalazione(a).empty() ? "" : " (" + Segnalazione(a) + ")");
        return false;
    }
    return true;
}

}  // namespace

void Moduli(benchmark::State& st) {
    Ambiente& a = g_ambiente;
    fs::copy_file(fs::path(REDDITI_DATA_DIR) / "maps" / "imp740.lst", a.programma / "imp740.lst",
                  fs::copy_options::overwrite_existing);
    Pds::ImpostaCartellaDescrittori(fs::path(REDDITI_DATA_DIR) / "descriptors");
    RegistraClassi_KelRedImpTeQuaLib();
    Pds pds;
    if (!pds.Load("RD4QUARU")) return Mancante(st, "moduli", "descrittore RD4QUARU non caricato");
    for (const char* n : {"RD4IMP01", "RD4IMP02", "RD4QCM02"}) {
        Pds set;
        if (!set.Load(n)) return Mancante(st, "moduli", std::string("descrittore ") + n + " non caricato");
        for (int i = 0; i < set.NumeroArchivi(); ++i)
            if (set.ApriArchivio(i) < 1) return Mancante(st, "moduli", std::string("archivi di ") + n);
    }
    for (auto _ : st) {
        double pochi = 0, molti = 0, oltre = 0;
        std::string perche;
        if (!EseguiModuli(a, pds, kModuliPochi, pochi, perche) || !EseguiModuli(a, pds, kModuliMolti, molti, perche) ||
            !EseguiModuli(a, pds, kModuliMolti + 1, oltre, perche))
            return Mancante(st, "moduli", perche);
        st.counters["pochi_s"] = pochi;
        st.counters["molti_s"] = molti;
        st.counters["oltre_s"] = oltre;
        st.counters["rapporto"] = (molti / kModuliMolti) / (pochi / kModuliPochi);
    }
    pds.Chiudi();
    importazione::AzzeraImportazione();
    ModContr::AzzeraStato();
}


}  // namespace banco_import
