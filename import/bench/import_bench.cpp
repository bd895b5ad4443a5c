// The import engine over 1,000 generated declarants, beside the bare writing of the same records
// straight through the record layer with one batch per declarant:
//   (a) one telematic file per declarant (A, B, 10 RU records, Z), one run per open declarant,
//       through the program's RU map into the RU archive;
//   (b) one XML file of 1,000 declarations (a frontispiece and 10 rows each) through an XML map
//       of the bench's own;
//   (c) one 730 file per declarant, 500 and 10,000 (frontispiece, dependants, 20 expense rows
//       each), through the program's 730 map and its post-import class, one run per quadro and
//       the declaration stored once, beside the bare writing of the same final records
//       (frontispiece, register, dependants, 20 prospects and 20 rows of quadro E and the
//       quadro's main record); target 3x.
//   (e) the individual return: 500 declarants, a frontispiece, 5 quadro RP rows and the
//       dependants of quadro FA each, through a map of the bench's own with the post-import of
//       the individual return (target 3x).
//   (f) land and buildings: 500 company declarants, 10 buildings and 5 land rows each, through
//       the stand-in land-and-buildings libraries (target 3x).
// Every iteration is one engine run, one bare writing and one writing of the same records on the
// floor of plain SQLite (banco_nudo.h: the same files, tables, indexes and settings, a transaction
// per archive and declaration, checked to store the record layer's bytes), each on emptied archives,
// timed on the wall clock (each batch ends in a sync) with the processor time and the syncs beside
// it; the median over five repetitions counts. At the end each ratio is printed beside its target
// (wall 2x; 3x for the 730, the company return, the individual return and land and buildings;
// processor time 2x for every case against the bare writing, 1.5x against the floor), with the
// syncs per declaration of each writing (the 730's beside its target, 3), the memory the land
// and buildings stand-ins hold after the first 50 declarants and after all of them (the same: one
// declarant's elements); the exit code is 1 only when a
// record is missing or a report was shown. --benchmark_filter=telematico (or xml, 730, 760,
// individuale, terreni_fabbricati) runs one part alone. (d), the company return's post-import
// over 500 declarants, is below with its own target (3x). Two parts measure the engine alone:
//   (g) moduli: one declarant of 1,000 and of 9,999 RU modules (all its element number holds)
//       through the program's RU map, the time per module of the larger within 1.5x of the
//       smaller's; and one of 10,000, refused whole with one message;
//   (h) xml_memoria: XML files of 25 and 250 MB made in the temporary folder at run time, each
//       imported in the same memory above what the process held at the run's start (within 10%).
// For a profile of a shorter run (under an instruction counter, say), REDDITI_BENCH_DICHIARANTI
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

using namespace banco_import;

namespace banco_import {


// One element through the post-import step and the import's save into file `file` of the list.
void Elemento(const std::shared_ptr<Record>& r, const std::string& funzione, const std::vector<std::string>& nomi) {
    auto& a = ModContr::Stato().ArchivioCorrente;
    a.NomiArchivio = nomi;
    a.Record = r;
    a.FunzionePostImportazione = funzione;
    ModContr::ApriArchivio(1, a, true);
    importazione::ElaboraQuadro(a);
    a.Record->Save(1);
    if (a.FileArchivio) a.FileArchivio->Close();
}


}  // namespace banco_import

namespace {

// The telematic files of the declarants, written once.
const std::vector<std::string>& FileTelematici(Ambiente& a) {
    static std::vector<std::string> file;
    if (!file.empty()) return file;
    fs::copy_file(fs::path(REDDITI_DATA_DIR) / "maps" / "imp740.lst", a.programma / "imp740.lst",
                  fs::copy_options::overwrite_existing);
    for (int i = 0; i < kDichiaranti; ++i) {
        const std::string cf = CodiceFiscale(i);
        std::vector<std::string> record{telematico_prova::Riga('B', cf, 1)};
        for (int r = 1; r <= kRighe; ++r)
            record.push_back(telematico_prova::Riga('D', cf, r,
                                                    {{"RU001001", "L3"}, {"RU002001", Importo(i, r)},
                                                     {"RU005001", Importo(i, r + 1)}, {"RU012001", Importo(i, r + 2)}}));
        const fs::path p = a.radice / "tele" / ("t" + std::to_string(i));
        telematico_prova::ScriviFile(p, "RPF23", record);
        file.push_back(p.string());
    }
    AttendiCheSiaVecchio(file.back());
    return file;
}

void Telematico(benchmark::State& st) {
    Ambiente& a = g_ambiente;
    const std::vector<std::string>& file = FileTelematici(a);
    Pds::ImpostaCartellaDescrittori(fs::path(REDDITI_DATA_DIR) / "descriptors");
    // The shipped map names the individual return's post-import class on its RU line.
    RegistraClassi_KelRedImpTeQuaLib();
    Pds pds;
    if (!pds.Load("RD4QUARU")) return Mancante(st, "telematico", "descrittore RD4QUARU non caricato");
    // Every run goes over all the quadri of the map, so the archives of the individual return's
    // sets and of quadro LM are there, as in the program's data root.
    for (const char* n : {"RD4IMP01", "RD4IMP02", "RD4QCM02"}) {
        Pds set;
        if (!set.Load(n)) return Mancante(st, "telematico", std::string("descrittore ") + n + " non caricato");
        for (int i = 0; i < set.NumeroArchivi(); ++i)
            if (set.ApriArchivio(i) < 1) return Mancante(st, "telematico", std::string("archivi di ") + n);
    }
    for (auto _ : st) {
        st.PauseTiming();
        if (!Vuota(pds, {0})) return Mancante(st, "telematico", "archivio dei quadri non svuotato");
        a.messaggi->Pulisci();
        st.ResumeTiming();
        const Cronometro cronometro;
        for (int i = 0; i < kDichiaranti; ++i) {
            a.Motore(false);
            a.dichiarazione.Dichiarante().CodiceFiscale(CodiceFiscale(i));
            importazione::StartImportazione({file[static_cast<size_t>(i)]});
        }
        const Misura motore = cronometro.Fine();
        st.PauseTiming();
        if (!Segnalazione(a).empty()) return Mancante(st, "telematico", Segnalazione(a));
        if (Conta("/usr/diz4/qu") != kDichiaranti * kRighe) return Mancante(st, "telematico", "record del motore mancanti");
        if (!Vuota(pds, {0})) return Mancante(st, "telematico", "archivio dei quadri non svuotato");
        auto rec = pds.Record(0);
        const std::vector<std::string> archivi = FileDi({rec.get()});
        auto scrivi = [&](auto& rec, int i) {
            const std::string cf = CodiceFiscale(i);
            for (int r = 1; r <= kRighe; ++r) {
                rec.Clear();
                rec.Field("QQTR").SetValue("A");
                rec.Field("QQCOFI").SetValue(cf);
                rec.Field("QRTRSEZ").SetValue("1");
                rec.Field("QUNUQUA").SetValue(r);
                rec.Field("RU1CODCRED").SetValue("L3");
                rec.Field("RU1RESPREC").SetValue(100.0 + r);
                rec.Field("RU1CREDSPETT").SetValue(101.0 + r);
                rec.Field("RU1RESSUCC").SetValue(102.0 + r);
                rec.Save(1);
            }
        };
        st.ResumeTiming();
        const Misura diretto = Diretto([&](int i) { scrivi(*rec, i); });
        st.PauseTiming();
        if (Conta("/usr/diz4/qu") != kDichiaranti * kRighe)
            return Mancante(st, "telematico", "record della scrittura diretta mancanti");
        const std::vector<uint64_t> attese = Impronte(archivi);
        if (!Vuota(pds, {0})) return Mancante(st, "telematico", "archivio dei quadri non svuotato");
        nudo::Scrittura nuda;
        auto x = nuda.Da(*pds.Record(0));
        if (!x) return Mancante(st, "telematico", nuda.Errore());
        st.ResumeTiming();
        const Misura base = Nudo(nuda, [&](int i) { scrivi(*x, i); });
        st.PauseTiming();
        nuda.Chiudi();
        if (base.cpu < 0) return Mancante(st, "telematico", "base SQLite: " + nuda.Errore());
        if (Impronte(archivi) != attese) return Mancante(st, "telematico", "la base SQLite non ha scritto gli stessi record");
        Misure(st, motore, diretto, base, kDichiaranti);
        st.ResumeTiming();
    }
}

// The bench's XML map and the file of the declarations, written once.
const fs::path& FileXml(Ambiente& a) {
    static fs::path file;
    if (!file.empty()) return file;
    {
        const std::string p = "\xA7";
        std::ofstream m(a.programma / "xmlbench.lst", std::ios::binary);
        for (const std::string& r :
             {std::string("DESCRITTORE: IMPXML"), std::string("ARCHIVIO:\\prova\\xfront;0;2;TIPORECORD-F;CODICEFISCALE;0;;MAN;;"),
              std::string("ARCHIVIO:\\prova\\xrighi;0;3;TIPORECORD-R;CODICEFISCALE;NUMEROELEMENTO;1;;MUL;;"),
              "Fornitura" + p + "@", "Fornitura$Dichiarazione" + p + "@", "Fornitura$Dichiarazione$Frontespizio" + p + "@A1",
              "Fornitura$Dichiarazione$Frontespizio$CodiceFiscale" + p + "@",
              "Fornitura$Dichiarazione$Frontespizio$Cognome" + p + "XFCOGN|@",
              "Fornitura$Dichiarazione$Frontespizio$Data" + p + "XFDATA|@", "Fornitura$Dichiarazione$Righi" + p + "@A2",
              "Fornitura$Dichiarazione$Righi$Rigo" + p + "@", "Fornitura$Dichiarazione$Righi$Rigo$Importo" + p + "XRIMP|@",
              "Fornitura$Dichiarazione$Righi$Rigo$Descrizione" + p + "XRDESCR|@"})
            m << r << "\r\n";
    }
    const fs::path f = a.radice / "tele" / "dichiarazioni.xml";
    {
        std::ofstream x(f, std::ios::binary);
        x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Fornitura>";
        for (int i = 0; i < kDichiaranti; ++i) {
            x << "<Dichiarazione identificativo=\"" << i << "\"><Frontespizio><CodiceFiscale>" << CodiceFiscale(i)
              << "</CodiceFiscale><Cognome>ROSSI</Cognome><Data>31122022</Data></Frontespizio><Righi>";
            for (int r = 1; r <= kRighe; ++r)
                x << "<Rigo><Importo>" << Importo(i, r) << "</Importo><Descrizione>RIGO " << r << "</Descrizione></Rigo>";
            x << "</Righi></Dichiarazione>";
        }
        x << "</Fornitura>\n";
    }
    AttendiCheSiaVecchio(f);
    file = f;
    return file;
}

void Xml(benchmark::State& st) {
    Ambiente& a = g_ambiente;
    const fs::path& file = FileXml(a);
    Pds::ImpostaCartellaDescrittori(IMPORT_FIXTURE_DIR);
    Pds pds;
    if (!pds.Load("IMPXML")) return Mancante(st, "xml", "descrittore IMPXML non caricato");
    for (auto _ : st) {
        st.PauseTiming();
        if (!Vuota(pds, {0, 1})) return Mancante(st, "xml", "archivi non svuotati");
        a.Motore(true);
        a.messaggi->Pulisci();
        st.ResumeTiming();
        const Cronometro cronometro;
        importazione::StartImportazione({file.string()});
        const Misura motore = cronometro.Fine();
        st.PauseTiming();
        if (!Segnalazione(a).empty()) return Mancante(st, "xml", Segnalazione(a));
        if (Conta("/usr/prova/xfront") != kDichiaranti || Conta("/usr/prova/xrighi") != kDichiaranti * kRighe)
            return Mancante(st, "xml", "record del motore mancanti");
        if (!Vuota(pds, {0, 1})) return Mancante(st, "xml", "archivi non svuotati");
        auto f = pds.Record(0);
        auto r = pds.Record(1);
        const std::vector<std::string> archivi = FileDi({f.get(), r.get()});
        auto scrivi = [&](auto& f, auto& r, int i) {
            const std::string cf = CodiceFiscale(i);
            f.Clear();
            f.Field("XFTR").SetValue("F");
            f.Field("XFCF").SetValue(cf);
            f.Field("XFCOGN").SetValue("ROSSI");
            f.Field("XFDATA").SetValue("20221231");
            f.Save(1);
            for (int n = 1; n <= kRighe; ++n) {
                r.Clear();
                r.Field("XRTR").SetValue("R");
                r.Field("XRCF").SetValue(cf);
                r.Field("XRNUM").SetValue(n);
                r.Field("XRIMP").SetValue(100.0 + n);
                r.Field("XRDESCR").SetValue("RIGO " + std::to_string(n));
                r.Save(1);
            }
        };
        st.ResumeTiming();
        const Misura diretto = Diretto([&](int i) { scrivi(*f, *r, i); });
        st.PauseTiming();
        if (Conta("/usr/prova/xfront") != kDichiaranti || Conta("/usr/prova/xrighi") != kDichiaranti * kRighe)
            return Mancante(st, "xml", "record della scrittura diretta mancanti");
        const std::vector<uint64_t> attese = Impronte(archivi);
        if (!Vuota(pds, {0, 1})) return Mancante(st, "xml", "archivi non svuotati");
        nudo::Scrittura nuda;
        auto xf = nuda.Da(*pds.Record(0));
        auto xr = nuda.Da(*pds.Record(1));
        if (!xf || !xr) return Mancante(st, "xml", nuda.Errore());
        st.ResumeTiming();
        const Misura base = Nudo(nuda, [&](int i) { scrivi(*xf, *xr, i); });
        st.PauseTiming();
        nuda.Chiudi();
        if (base.cpu < 0) return Mancante(st, "xml", "base SQLite: " + nuda.Errore());
        if (Impronte(archivi) != attese) return Mancante(st, "xml", "la base SQLite non ha scritto gli stessi record");
        Misure(st, motore, diretto, base, kDichiaranti);
        st.ResumeTiming();
    }
}

// ---- (c) the 730 ---------------------------------------------------------------------------------

const int kDichiaranti730 = Dichiaranti(500);
// The larger case: the time per declaration stays as at 500 (the register grows with them).
const int kDichiaranti730Molti = Dichiaranti(10000);
constexpr int kRighe730 = 20;
constexpr double kRapportoMassimo730 = 3.0;
// Archives of the 730 import set the case fills: register, frontispiece, dependants, quadro E and
// its rows.
constexpr int kArchiviUnica = 0, kArchiviAnagrafica = 1, kArchiviFamiliari = 2, kArchiviQuadroE = 9, kArchiviRighe = 10;

std::string CodiceFiscale730(int i) {
    char cf[17];
    std::snprintf(cf, sizeof cf, "VRDGNN75B02F%04u", static_cast<unsigned>(i) % 10000u);
    return cf;
}

// One 730 file per declarant, written once for the most declarants asked so far.
const std::vector<std::string>& File730(Ambiente& a, int dichiaranti) {
    static std::vector<std::string> file;
    if (static_cast<int>(file.size()) >= dichiaranti) return file;
    fs::copy_file(fs::path(REDDITI_DATA_DIR) / "maps" / "imp730.lst", a.programma / "imp730.lst",
                  fs::copy_options::overwrite_existing);
    for (int i = static_cast<int>(file.size()); i < dichiaranti; ++i) {
        const std::string cf = CodiceFiscale730(i);
        std::vector<std::string> record{telematico_prova::Riga('B', cf, 1)};
        record.push_back(telematico_prova::Riga('D', cf, 1,
                                                {{"FD001001", "VERDI"}, {"FD001002", "GIANNI"}, {"FD005003", "X"},
                                                 {"FA002001", "F"}, {"FA002002", "VRDLCU05C01F205Q"}, {"FA002004", "100"},
                                                 {"FA003001", "F"}, {"FA003002", "VRDANN07D41F205R"}, {"FA003004", "50"}}));
        for (int r = 1; r <= kRighe730; ++r)
            record.push_back(telematico_prova::Riga('E', cf, r, {{"E1001001", "12"}, {"E1001002", Importo(i, r)}}));
        const fs::path p = a.radice / "tele" / ("d730_" + std::to_string(i));
        telematico_prova::ScriviFile(p, "73023", record);
        file.push_back(p.string());
    }
    AttendiCheSiaVecchio(file.back());
    return file;
}

// The records of the five archives against those expected; the counts in `trovati`.
bool Conteggi730(long unica, long anagrafica, long familiari, long quadro, long righe, std::string& trovati) {
    const long c[] = {Conta("/usr/base/unica"), Conta("/usr/red3/anag3"), Conta("/usr/red3/qfa"), Conta("/usr/red3/qe"),
                      Conta("/usr/red3/qerow")};
    trovati = "registro " + std::to_string(c[0]) + ", frontespizi " + std::to_string(c[1]) + ", familiari " +
              std::to_string(c[2]) + ", quadro E " + std::to_string(c[3]) + ", righe " + std::to_string(c[4]);
    return c[0] == unica && c[1] == anagrafica && c[2] == familiari && c[3] == quadro && c[4] == righe;
}

// (c) with st.range(0) declarants: each declaration imported in one run per quadro and stored
// once, as the bare writing stores it.
void Importazione730(benchmark::State& st) {
    Ambiente& a = g_ambiente;
    const int dichiaranti = static_cast<int>(st.range(0));
    const std::string parte = dichiaranti == kDichiaranti730 ? "730" : "730_" + std::to_string(dichiaranti);
    const std::vector<std::string>& file = File730(a, dichiaranti);
    Pds::ImpostaCartellaDescrittori(fs::path(REDDITI_DATA_DIR) / "descriptors");
    RegistraClassi_cFnz730();
    Pds pds;
    if (!pds.Load("RD3IMP01")) return Mancante(st, parte.c_str(), "descrittore RD3IMP01 non caricato");
    // Every archive the map names must be there, though the case fills only some of them.
    for (int n = 0; n < pds.NumeroArchivi(); ++n)
        if (pds.ApriArchivio(n) < 1) return Mancante(st, parte.c_str(), "archivio del 730 non creato");
    const std::initializer_list<int> archivi730 = {kArchiviUnica, kArchiviAnagrafica, kArchiviFamiliari, kArchiviQuadroE,
                                                   kArchiviRighe};
    const long n = dichiaranti;
    for (auto _ : st) {
        st.PauseTiming();
        if (!Vuota(pds, archivi730)) return Mancante(st, parte.c_str(), "archivi non svuotati");
        pds.Chiudi();
        a.messaggi->Pulisci();
        suite::AzzeraServizi730();
        st.ResumeTiming();
        const Cronometro cronometro;
        long registrate = 0;
        for (int i = 0; i < dichiaranti; ++i) {
            a.dichiarazione.Dichiarante().CodiceFiscale(CodiceFiscale730(i));
            importazione::InizioDichiarazioneInPiuRun();
            for (const char* quadro : {"FD", "FA", "E1"}) {
                a.Motore(false, "730", quadro);
                importazione::StartImportazione({file[static_cast<size_t>(i)]});
            }
            registrate += importazione::FineDichiarazioneInPiuRun(true) ? 1 : 0;
        }
        const Misura motore = cronometro.Fine();
        st.PauseTiming();
        if (!Segnalazione(a).empty()) return Mancante(st, parte.c_str(), Segnalazione(a));
        if (registrate != n) return Mancante(st, parte.c_str(), std::to_string(n - registrate) + " dichiarazioni non registrate");
        std::string trovati;
        if (!Conteggi730(n, n, n, n * (kRighe730 + 1), n * kRighe730, trovati))
            return Mancante(st, parte.c_str(), "record del motore mancanti: " + trovati);
        if (!Vuota(pds, archivi730)) return Mancante(st, parte.c_str(), "archivi non svuotati");
        auto unica = pds.Record(0), fd = pds.Record(1), fa = pds.Record(13), m = pds.Record(10), p = pds.Record(36),
             riga = pds.Record(41);
        const std::vector<std::string> archivi = FileDi({unica.get(), fd.get(), fa.get(), m.get(), p.get(), riga.get()});
        auto scrivi = [&](auto& unica, auto& fd, auto& fa, auto& m, auto& p, auto& riga, int i) {
            const std::string cf = CodiceFiscale730(i);
            unica.Clear();
            unica.Field("AUTR").SetValue("A");
            unica.Field("AUCODNO").SetValue(i + 1);
            unica.Field("AUCODFI").SetValue(cf);
            unica.Field("AUCOGNO").SetValue("VERDI");
            unica.Field("AUNOME").SetValue("GIANNI");
            unica.Field("AUFLASCR").SetValue("N");
            unica.Save(1);
            fd.Clear();
            fd.Field("D3TIPOREC").SetValue("A");
            fd.Field("D3COFI").SetValue(cf);
            fd.Field("D3COGNO").SetValue("VERDI");
            fd.Field("D3NOME").SetValue("GIANNI");
            fd.Field("D3DICONG").SetValue("X");
            fd.Field("D3COMTQC").SetValue("S");
            fd.Save(1);
            fa.Clear();
            fa.Field("FAMTR").SetValue("F");
            fa.Field("FAMCOFI").SetValue(cf);
            fa.Field("FAMREPA2").SetValue("F");
            fa.Field("FAMCOFI2").SetValue("VRDLCU05C01F205Q");
            fa.Field("FAMTPER2").SetValue(100.0);
            fa.Field("FAMTDET2").SetValue("D");
            fa.Field("FAMREPA3").SetValue("F");
            fa.Field("FAMCOFI3").SetValue("VRDANN07D41F205R");
            fa.Field("FAMTPER3").SetValue(50.0);
            fa.Field("FAMTDET3").SetValue("D");
            fa.Save(1);
            for (int r = 1; r <= kRighe730; ++r) {
                p.Clear();
                p.Field("REDTR").SetValue("E");
                p.Field("REDCOFI").SetValue(cf);
                p.Field("REDTRSEZ").SetValue("v");
                p.Field("REDNUQUA").SetValue(r);
                p.Field("REDCODTELE_MUL").SetValue("12");
                p.Field("REDIMPORTOCUD1").SetValue(100.0 + r);
                p.Field("RED_SPESETOTALE").SetValue(100.0 + r);
                p.Field("RED_FAMPERDETR").SetValue(100.0);
                p.Save(1);
                riga.Clear();
                riga.Field("REDTR").SetValue("E");
                riga.Field("REDCOFI").SetValue(cf);
                riga.Field("REDRIGATRSEZ").SetValue("v");
                riga.Field("REDNUQUA").SetValue(r);
                riga.Field("REDRIGANUM").SetValue(1);
                riga.Field("REDRIGA_IMPORTO").SetValue(100.0 + r);
                riga.Save(1);
            }
            m.Clear();
            m.Field("REDTR").SetValue("E");
            m.Field("REDCOFI").SetValue(cf);
            m.Field("REDTRSEZ").SetValue("M");
            m.Field("REDNUQUA").SetValue(1);
            m.Field("REDCALMAN").SetValue("S");
            m.Save(1);
        };
        st.ResumeTiming();
        const Misura diretto = Diretto([&](int i) { scrivi(*unica, *fd, *fa, *m, *p, *riga, i); }, dichiaranti);
        st.PauseTiming();
        if (!Conteggi730(n, n, n, n * (kRighe730 + 1), n * kRighe730, trovati))
            return Mancante(st, parte.c_str(), "record della scrittura diretta mancanti: " + trovati);
        const std::vector<uint64_t> attese = Impronte(archivi);
        if (!Vuota(pds, archivi730)) return Mancante(st, parte.c_str(), "archivi non svuotati");
        nudo::Scrittura nuda;
        auto xu = nuda.Da(*pds.Record(0)), xfd = nuda.Da(*pds.Record(1)), xfa = nuda.Da(*pds.Record(13)),
             xm = nuda.Da(*pds.Record(10)), xp = nuda.Da(*pds.Record(36)), xr = nuda.Da(*pds.Record(41));
        if (!xu || !xfd || !xfa || !xm || !xp || !xr) return Mancante(st, parte.c_str(), nuda.Errore());
        st.ResumeTiming();
        const Misura base = Nudo(nuda, [&](int i) { scrivi(*xu, *xfd, *xfa, *xm, *xp, *xr, i); }, dichiaranti);
        st.PauseTiming();
        nuda.Chiudi();
        if (base.cpu < 0) return Mancante(st, parte.c_str(), "base SQLite: " + nuda.Errore());
        if (Impronte(archivi) != attese)
            return Mancante(st, parte.c_str(), "la base SQLite non ha scritto gli stessi record");
        Misure(st, motore, diretto, base, n);
        st.ResumeTiming();
    }
}

// ---- (d) the company return (760): the post-import of 500 declarants ----------------------------
// Each declarant's elements go through the import's post-import step (ElaboraQuadro: the
// dispatcher, the method by name, the switch of file that NumArchivio asks for) and the import's
// save: the frontispiece, two RF main records, two RF multi-record rows, an RS State aid row and
// the losses carry (every other declarant in transparency, so into TN, the others into RN). The
// bare writing lays the same final records straight through the record layer.
const int kDichiaranti760 = Dichiaranti(500);
constexpr double kRapportoMassimo760 = 3.0;

struct Archivio760 {
    const char* descrittore;
    std::initializer_list<int> archivi;
};
const Archivio760 kArchivi760[] = {{"RD6ANAG6", {0}}, {"RD6QA", {0, 1, 2, 3}}, {"RD6QA101", {0}},
                                   {"RD6QUARN", {0}},  {"RD6TN202", {0}}};
// The records of the final state: per declarant the anagraphic record, 2 RF main records, the
// rows of sections 3 and 9 of both modules, 2 prospects and the quadro's general record, 2
// multi-record rows, the aid row and its totals row, records 1 and 2 of the target.
constexpr long kRecord760 = 1 + 2 + 4 + 2 + 1 + 2 + 2 + 2;

std::string CodiceFiscale760(int i) {
    char cf[17];
    std::snprintf(cf, sizeof cf, "SCTSRL80A01H%04u", static_cast<unsigned>(i) % 10000u);
    return cf;
}

long Conta760() {
    long n = 0;
    for (const char* a : {"/usr/red6/anag6", "/usr/red6/qa", "/usr/red6/qapr", "/usr/red6/qag", "/usr/red6/qamul",
                          "/usr/red6/qa1", "/usr/red6/qrn", "/usr/red6/qtn"})
        n += std::max(0L, Conta(a));
    return n;
}

bool Vuota760(std::vector<std::unique_ptr<Pds>>& set) {
    for (size_t i = 0; i < set.size(); ++i)
        if (!Vuota(*set[i], kArchivi760[i].archivi)) return false;
    return true;
}
void Societa(benchmark::State& st) {
    Ambiente& a = g_ambiente;
    RegistraClassi_FnzSC();
    Pds::ImpostaCartellaDescrittori(fs::path(REDDITI_DATA_DIR) / "descriptors");
    std::vector<std::unique_ptr<Pds>> set;
    for (const auto& x : kArchivi760) {
        set.push_back(std::make_unique<Pds>());
        if (!set.back()->Load(x.descrittore)) return Mancante(st, "760", std::string("descrittore ") + x.descrittore);
    }
    Pds& anag = *set[0];
    Pds& qa = *set[1];
    Pds& qa1 = *set[2];
    Pds& rn = *set[3];
    Pds& tn = *set[4];
    const std::string d = ChildApp().PathDati();
    const std::vector<std::string> fileAnag{"", d + "red6/anag6"}, fileQa{"", d + "red6/qa"}, fileMul{"", d + "red6/qamul"},
        fileQa1{"", d + "red6/qa1"},
        fileImposta{"\\red6\\qrn", d + "red6/qpn", d + "red6/qrn", d + "red6/qtn", d + "red6/qgn"};
    for (auto _ : st) {
        st.PauseTiming();
        if (!Vuota760(set)) return Mancante(st, "760", "archivi non svuotati");
        a.messaggi->Pulisci();
        auto anagrafica = anag.Record(0);
        auto rf = qa.Record(0);
        auto mul = qa.Record(50);
        auto aiuto = qa1.Record(17);
        auto perdite = rn.Record(10);
        st.ResumeTiming();
        const Cronometro cronometro;
        a.Motore(false);
        records::DescrittoriFissi fissi;  // as a run holds it
        auto& s = ModContr::Stato();
        s.DescrittoriCaricati.assign(1, nullptr);
        auto primo = std::make_shared<PdsLoader>();
        primo->Load("RD6QA");
        s.DescrittoriCaricati.push_back(primo);
        for (int i = 0; i < kDichiaranti760; ++i) {
            const std::string cf = CodiceFiscale760(i);
            isam::InizioLottoComune();
            s.FileTelematico->AggiungiDichiarazione(cf);
            s.FileTelematico->NumeroGruppo(1);
            anagrafica->Clear();
            anagrafica->Field("D6TR").SetValue("A");
            anagrafica->Field("D6COFI").SetValue(cf);
            anagrafica->Field("D6CODICE").SetValue(i + 1);
            anagrafica->Field("D6TIPOTRASP").SetValue(i % 2 ? "X" : "");
            Elemento(anagrafica, "cfnzusc.QuadroFD_BBUSC", fileAnag);
            for (int m = 1; m <= 2; ++m) {
                s.FileTelematico->NumeroGruppo(m);
                rf->Clear();
                rf->Field("QQTR").SetValue("A");
                rf->Field("QQCOFI").SetValue(cf);
                rf->Field("QATRSEZ").SetValue("1");
                rf->Field("QUNUQUA").SetValue(m);
                rf->Field("QACODIC").SetValue(i + 1);
                rf->Field("QRACOATT07").SetValue("620100");
                rf->Field("QRAESCLUDISTUD").SetValue("007");
                Elemento(rf, "cfnzusc.sbQuadroRF_parte1", fileQa);
                mul->Clear();
                mul->Field("QFMTR").SetValue("A");
                mul->Field("QFMCOFI").SetValue(cf);
                mul->Field("QFMTRSEZ").SetValue("1");
                mul->Field("QFMNUMRIGA").SetValue(1);
                mul->Field("QFMCODIC").SetValue(i + 1);
                mul->Field("QFMCODSTATESTFF").SetValue("029");
                Elemento(mul, "cfnzusc.sbQuadroRF_parte2", fileMul);
            }
            s.FileTelematico->NumeroGruppo(1);
            aiuto->Clear();
            aiuto->Field("QQTR").SetValue("A");
            aiuto->Field("QQCOFI").SetValue(cf);
            aiuto->Field("QATRSEZ").SetValue("F");
            aiuto->Field("QUNUQUA").SetValue(1);
            aiuto->Field("QACODICEAIUTO").SetValue("12");
            aiuto->Field("QATOT_AIUTOSPET").SetValue(100.0 + i);
            Elemento(aiuto, "cfnzusc.QuadroRS_AiutiStato", fileQa1);
            perdite->Clear();
            perdite->Field("R6TR").SetValue("A");
            perdite->Field("R6COFI").SetValue(cf);
            perdite->Field("R6TRSEZ").SetValue("1");
            perdite->Field("R6NUQUA").SetValue(1);
            perdite->Field("R6CODIC").SetValue(i + 1);
            perdite->Field("R6PERDA").SetValue(50.0 + i);
            Elemento(perdite, "cfnzusc.sbQuadroRS_Perdite", fileImposta);
            isam::ConfermaLottoComune();
        }
        const Misura motore = cronometro.Fine();
        st.PauseTiming();
        if (!Segnalazione(a).empty()) return Mancante(st, "760", Segnalazione(a));
        if (Conta760() != kDichiaranti760 * kRecord760)
            return Mancante(st, "760", "record del motore: " + std::to_string(Conta760()));
        if (!Vuota760(set)) return Mancante(st, "760", "archivi non svuotati");
        auto an = anag.Record(0);
        auto main = qa.Record(9);
        auto s3 = qa.Record(10);
        auto s9 = qa.Record(34);
        auto p1 = qa.Record(40);
        auto p2 = qa.Record(41);
        auto g = qa.Record(42);
        auto ml = qa.Record(50);
        auto at = qa1.Record(18);
        auto ai = qa1.Record(17);
        const std::vector<std::string> archivi = FileDi({an.get(), main.get(), s3.get(), s9.get(), p1.get(), p2.get(), g.get(),
                                                         ml.get(), at.get(), ai.get(), rn.Record(10).get(), tn.Record(10).get(),
                                                         rn.Record(11).get(), tn.Record(11).get()});
        auto scrivi = [&](auto& an, auto& main, auto& s3, auto& s9, auto& p1, auto& p2, auto& g, auto& ml, auto& at, auto& ai,
                          auto bersaglio, int i) {
            const std::string cf = CodiceFiscale760(i);
            auto chiave = [&](auto& r, const char* sezione, const char* valore, int modulo) {
                r.Clear();
                r.Field("QQTR").SetValue("A");
                r.Field("QQCOFI").SetValue(cf);
                r.Field(sezione).SetValue(valore);
                r.Field("QUNUQUA").SetValue(modulo);
            };
            an.Clear();
            an.Field("D6TR").SetValue("A");
            an.Field("D6COFI").SetValue(cf);
            an.Field("D6CODICE").SetValue(i + 1);
            an.Field("D6TIPOTRASP").SetValue(i % 2 ? "X" : "");
            an.Save(1);
            for (int m = 1; m <= 2; ++m) {
                chiave(main, "QATRSEZ", "1", m);
                main.Field("QACODIC").SetValue(i + 1);
                main.Field("QRACOATT07").SetValue("620100");
                main.Field("QRAESCLUDISTUD").SetValue("7");
                main.Field("QAMODPRINCIPALE").SetValue(m == 1 ? "X" : " ");
                main.Field("QACODSTATEST").SetValue("029");
                main.Save(1);
                chiave(s3, "QQTRSEZ", "3", m);
                s3.Field("PROPCODIC").SetValue(i + 1);
                s3.Field("QAINTERCM").SetValue("S");
                s3.Save(1);
                chiave(s9, "QQTRSEZ", "9", m);
                s9.Field("PROPCODIC").SetValue(i + 1);
                for (const char* f : {"QAAMMNEGRISFL", "QAFLGALVARDIMC6", "QAFLGALVARDI27", "QAALTRVAUM46FL"})
                    s9.Field(f).SetValue("X");
                s9.Save(1);
                ml.Clear();
                ml.Field("QFMTR").SetValue("A");
                ml.Field("QFMCOFI").SetValue(cf);
                ml.Field("QFMTRSEZ").SetValue("1");
                ml.Field("QFMUNUQUA").SetValue(m);
                ml.Field("QFMNUMRIGA").SetValue(1);
                ml.Field("QFMCODIC").SetValue(i + 1);
                ml.Field("QFMCODSTATESTFF").SetValue("029");
                ml.Save(1);
            }
            chiave(p1, "PRTRSEZ", "1", 1);
            p1.Field("PRCODIC").SetValue(i + 1);
            p1.Save(1);
            chiave(p2, "PRTRSEZ", "2", 1);
            p2.Field("PRCODIC").SetValue(i + 1);
            p2.Field("PROCALCMANPL2").SetValue("N");
            p2.Save(1);
            chiave(g, "QGTRSEZ", "", 0);
            g.Field("QACODIC").SetValue(i + 1);
            g.Field("QADEFINI").SetValue("N");
            g.Save(1);
            chiave(ai, "QATRSEZ", "F", 1);
            ai.Field("QACODICEAIUTO").SetValue("12");
            ai.Field("QATOT_AIUTOSPET").SetValue(100.0 + i);
            ai.Save(1);
            at.Clear();
            at.Field("QQTR").SetValue("T");
            at.Field("QQCOFI").SetValue(cf);
            at.Field("QATRSEZ").SetValue("F");
            at.Field("QUNUQUA").SetValue(12);
            at.Field("QAIMP_AIUTOSPET").SetValue(100.0 + i);
            at.Save(1);
            auto [uno, due] = bersaglio(i % 2 != 0);
            uno->Field("R6TR").SetValue("A");
            uno->Field("R6COFI").SetValue(cf);
            uno->Field("R6TRSEZ").SetValue("1");
            uno->Field("R6NUQUA").SetValue(1);
            uno->Field("R6CODIC").SetValue(i + 1);
            uno->Save(1);
            due->Field("R6TR2_2").SetValue("A");
            due->Field("R6COFI_2").SetValue(cf);
            due->Field("R6TRSEZ_2").SetValue(i % 2 ? "8" : "2");
            due->Field("R6NUQUA_2").SetValue(1);
            due->Field("R6CODIC_2").SetValue(i + 1);
            due->Field("R6PERDA").SetValue(50.0 + i);
            due->Save(1);
        };
        // The losses carry's two records into TN (in transparency) or RN.
        auto diBersaglio = [&](bool trasparenza) {
            Pds& p = trasparenza ? tn : rn;
            return std::pair{p.Record(10), p.Record(11)};
        };
        st.ResumeTiming();
        const Misura diretto = Diretto([&](int i) { scrivi(*an, *main, *s3, *s9, *p1, *p2, *g, *ml, *at, *ai, diBersaglio, i); },
                                       kDichiaranti760);
        st.PauseTiming();
        if (Conta760() != kDichiaranti760 * kRecord760)
            return Mancante(st, "760", "record della scrittura diretta: " + std::to_string(Conta760()));
        const std::vector<uint64_t> attese = Impronte(archivi);
        if (!Vuota760(set)) return Mancante(st, "760", "archivi non svuotati");
        nudo::Scrittura nuda;
        auto xan = nuda.Da(*anag.Record(0)), xmain = nuda.Da(*qa.Record(9)), xs3 = nuda.Da(*qa.Record(10)),
             xs9 = nuda.Da(*qa.Record(34)), xp1 = nuda.Da(*qa.Record(40)), xp2 = nuda.Da(*qa.Record(41)),
             xg = nuda.Da(*qa.Record(42)), xml = nuda.Da(*qa.Record(50)), xat = nuda.Da(*qa1.Record(18)),
             xai = nuda.Da(*qa1.Record(17)), rn1 = nuda.Da(*rn.Record(10)), rn2 = nuda.Da(*rn.Record(11)),
             tn1 = nuda.Da(*tn.Record(10)), tn2 = nuda.Da(*tn.Record(11));
        for (const auto& x : {xan, xmain, xs3, xs9, xp1, xp2, xg, xml, xat, xai, rn1, rn2, tn1, tn2})
            if (!x) return Mancante(st, "760", nuda.Errore());
        // Each a new record, as the record layer's set gives it.
        auto nudoBersaglio = [&](bool trasparenza) {
            auto coppia = trasparenza ? std::pair{tn1, tn2} : std::pair{rn1, rn2};
            coppia.first->Clear();
            coppia.second->Clear();
            return coppia;
        };
        st.ResumeTiming();
        const Misura base = Nudo(
            nuda, [&](int i) { scrivi(*xan, *xmain, *xs3, *xs9, *xp1, *xp2, *xg, *xml, *xat, *xai, nudoBersaglio, i); },
            kDichiaranti760);
        st.PauseTiming();
        nuda.Chiudi();
        if (base.cpu < 0) return Mancante(st, "760", "base SQLite: " + nuda.Errore());
        if (Impronte(archivi) != attese) return Mancante(st, "760", "la base SQLite non ha scritto gli stessi record");
        Misure(st, motore, diretto, base, kDichiaranti760);
        st.ResumeTiming();
    }
}

// ---- (h) XML files of 25 and 250 MB -----------------------------------------------------------------

// Two XML files of about 25 and 250 MB, generated at run time in the bench's temporary folder and
// removed after: declarations of a frontispiece and 10 rows, each with a section the bench's map
// does not name (as the return files carry many quadri a map leaves out), every declarant its
// own. The import keeps per declaration only what its report needs, in a bounded form: the peak
// resident memory of the process during the run, above what it held at the run's start (the
// memory the earlier runs freed given back first), must be the same for both files within
// kScartoMassimoXml. Before them a small file warms what every run keeps from the first (the
// map's reading, the descriptors, the report's store). The disk's syncs are left out of these runs (the memory is
// what they measure): the records are the engine's all the same.
// The warming file holds more declarations than the report keeps in memory: the store behind it is
// made before the measured runs, as the map's reading and the descriptors. It is larger than the
// files whose events the count keeps, so that it is read as the measured files are, as it comes:
// a smaller one is read whole, and would leave the stream reader's first use to the measured runs.
constexpr long kMegabyteXmlAvvio = 17;
constexpr long kMegabyteXmlPiccolo = 25;
constexpr long kMegabyteXmlGrande = 250;
constexpr int kRigheAllegate = 2;
constexpr double kScartoMassimoXml = 0.10;

}  // namespace

namespace {

// The peak resident memory of the process (VmHWM) in MB; -1 when it cannot be read.
double PiccoMb() {
    std::ifstream in("/proc/self/status");
    for (std::string riga; std::getline(in, riga);)
        if (riga.rfind("VmHWM:", 0) == 0) return std::stod(riga.substr(6)) / 1024.0;
    return -1;
}
// Starts the peak anew from the memory held now, after giving back to the system what is free;
// false when the system does not let it.
bool AzzeraPicco() {
    malloc_trim(0);
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

// Sixteen characters for the declarants 0 to 999,999, each its own.
std::string CodiceFiscaleUnico(long i) {
    char cf[24];
    std::snprintf(cf, sizeof cf, "BNCLRA%02ldA01H%04ld", (i / 10000) % 100, i % 10000);
    return cf;
}

// A file of about `megabyte` MB; the number of its declarations.
long FileXmlDi(const fs::path& f, long megabyte) {
    std::ofstream x(f, std::ios::binary);
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Fornitura>";
    long dichiarazioni = 0;
    const std::string testo(160, 'X');
    while (static_cast<long>(x.tellp()) < megabyte * 1024 * 1024) {
        const long i = dichiarazioni++;
        x << "<Dichiarazione identificativo=\"" << i << "\"><Frontespizio><CodiceFiscale>" << CodiceFiscaleUnico(i)
          << "</CodiceFiscale><Cognome>ROSSI</Cognome><Data>31122022</Data></Frontespizio><Righi>";
        for (int r = 1; r <= kRighe; ++r)
            x << "<Rigo><Importo>" << Importo(static_cast<int>(i % 1000), r) << "</Importo><Descrizione>RIGO " << r
              << "</Descrizione></Rigo>";
        x << "</Righi><Allegati>";
        for (int r = 1; r <= kRigheAllegate; ++r) x << "<Allegato><Codice>" << r << "</Codice><Testo>" << testo << "</Testo></Allegato>";
        x << "</Allegati></Dichiarazione>";
    }
    x << "</Fornitura>\n";
    return dichiarazioni;
}

struct CrescitaXml {
    double mbFile = 0, dichiarazioni = 0, secondi = 0, base = 0, picco = 0;
    double Crescita() const { return picco - base; }
};

// One run over a file of `megabyte` MB on emptied archives; false with the reason when a record is
// missing or a report was shown.
bool EseguiXml(Ambiente& a, Pds& pds, long megabyte, CrescitaXml& m, std::string& perche) {
    const fs::path f = a.cartella / ("dichiarazioni_" + std::to_string(megabyte) + ".xml");
    const long dichiarazioni = FileXmlDi(f, megabyte);
    struct Rimosso {
        fs::path f;
        ~Rimosso() {
            std::error_code ec;
            fs::remove(f, ec);
        }
    } rimosso{f};
    if (!Vuota(pds, {0, 1})) {
        perche = "archivi non svuotati";
        return false;
    }
    a.Motore(true);
    a.messaggi->Pulisci();
    if (!AzzeraPicco()) {
        perche = "picco di memoria non azzerabile";
        return false;
    }
    m.base = PiccoMb();
    nudo::g_senzaSync = true;
    const auto t = Orologio::now();
    importazione::StartImportazione({f.string()});
    m.secondi = Secondi(t);
    nudo::g_senzaSync = false;
    m.picco = PiccoMb();
    m.mbFile = static_cast<double>(fs::file_size(f)) / (1024.0 * 1024.0);
    m.dichiarazioni = static_cast<double>(dichiarazioni);
    if (!Segnalazione(a).empty()) {
        perche = Segnalazione(a);
        return false;
    }
    if (Conta("/usr/prova/xfront") != dichiarazioni || Conta("/usr/prova/xrighi") != dichiarazioni * kRighe) {
        perche = std::to_string(megabyte) + " MB: record del motore mancanti";
        return false;
    }
    return true;
}

void XmlMemoria(benchmark::State& st) {
    Ambiente& a = g_ambiente;
    FileXml(a);  // the bench's XML map
    Pds::ImpostaCartellaDescrittori(IMPORT_FIXTURE_DIR);
    Pds pds;
    if (!pds.Load("IMPXML")) return Mancante(st, "xml_memoria", "descrittore IMPXML non caricato");
    for (auto _ : st) {
        CrescitaXml avvio, piccolo, grande;
        std::string perche;
        if (!EseguiXml(a, pds, kMegabyteXmlAvvio, avvio, perche) || !EseguiXml(a, pds, kMegabyteXmlPiccolo, piccolo, perche) ||
            !EseguiXml(a, pds, kMegabyteXmlGrande, grande, perche))
            return Mancante(st, "xml_memoria", perche);
        for (const auto& [nome, m] : {std::pair{"piccolo", piccolo}, std::pair{"grande", grande}}) {
            const std::string n = nome;
            st.counters[n + "_mb_file"] = m.mbFile;
            st.counters[n + "_dichiarazioni"] = m.dichiarazioni;
            st.counters[n + "_secondi"] = m.secondi;
            st.counters[n + "_crescita_mb"] = m.Crescita();
        }
        st.counters["rapporto"] = piccolo.Crescita() > 0 ? grande.Crescita() / piccolo.Crescita() : 0;
    }
    pds.Chiudi();
}

// One iteration is the whole work over the declarants of the case; the median of five
// repetitions, each the engine and then the bare writing, counts.
const int kRipetizioni = DaAmbiente("REDDITI_BENCH_RIPETIZIONI", 5);
void Ripeti(benchmark::internal::Benchmark* b) {
    b->Iterations(1)
        ->Repetitions(kRipetizioni)
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(Telematico)->Name("telematico")->Apply(Ripeti);
BENCHMARK(Xml)->Name("xml")->Apply(Ripeti);
BENCHMARK(Importazione730)->Name("730")->Arg(kDichiaranti730)->Apply(Ripeti);
BENCHMARK(Importazione730)->Name("730_10000")->Arg(kDichiaranti730Molti)->Apply(Ripeti);
BENCHMARK(Societa)->Name("760")->Apply(Ripeti);
BENCHMARK(Individuale)->Name("individuale")->Apply(Ripeti);
BENCHMARK(TerreniFabbricati)->Name("terreni_fabbricati")->Apply(Ripeti);
BENCHMARK(Moduli)->Name("moduli")->Apply(Ripeti);
// The two files once: they take the longest, and their peaks are what they show.
BENCHMARK(XmlMemoria)->Name("xml_memoria")->Iterations(1)->Repetitions(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Keeps the median counters of each part so that the ratios can be printed at the end.
class Rapporti : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.error_occurred || (!mediana && !(r.run_type == Run::RT_Iteration && r.repetitions <= 1))) continue;
            auto& m = misure_[r.run_name.function_name];
            for (const auto& [nome, c] : r.counters) m[nome] = c.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Stampa() const {
        std::printf("\nMotore di importazione e scrittura diretta, mediana di %d esecuzioni\n", kRipetizioni);
        StampaModuli();
        StampaXmlMemoria();
        for (const char* parte : {"telematico", "xml", "730", "730_10000", "760", "individuale", "terreni_fabbricati"}) {
            const double obiettivo = std::string(parte).rfind("730", 0) == 0      ? kRapportoMassimo730
                                     : std::string(parte) == "760"                ? kRapportoMassimo760
                                     : std::string(parte) == "individuale"        ? kRapportoMassimoQov
                                     : std::string(parte) == "terreni_fabbricati" ? kRapportoMassimoTerFab
                                                                                  : kRapportoMassimo;
            const auto mancante = g_mancanti.find(parte);
            const auto m = misure_.find(parte);
            if (mancante != g_mancanti.end()) {
                std::printf("import_bench %s: RECORD MANCANTI O SEGNALAZIONI (%s)\n", parte, mancante->second.c_str());
                continue;
            }
            if (m == misure_.end()) continue;
            auto v = [&](const char* nome) {
                auto c = m->second.find(nome);
                return c == m->second.end() ? 0.0 : c->second;
            };
            std::printf("import_bench %s: motore %.3f s, scrittura diretta %.3f s, rapporto %.2f (obiettivo <= %.1f)%s; "
                        "cpu %.3f s e %.3f s, rapporto cpu %.2f (obiettivo <= %.1f)%s\n",
                        parte, v("motore_s"), v("diretto_s"), v("rapporto"), obiettivo,
                        v("rapporto") <= obiettivo ? "" : " <-- fuori obiettivo", v("cpu_motore_s"),
                        v("cpu_diretto_s"), v("rapporto_cpu"), kRapportoMassimoCpu,
                        v("rapporto_cpu") <= kRapportoMassimoCpu ? "" : " <-- fuori obiettivo");
            // The 730's declarations write several archives: their syncs beside the target.
            char obiettivoSync[64] = "";
            if (std::string(parte).rfind("730", 0) == 0)
                std::snprintf(obiettivoSync, sizeof obiettivoSync, " (obiettivo <= %.0f)%s", kSincronizzazioniMassime730,
                              v("sync_motore") <= kSincronizzazioniMassime730 ? "" : " <-- fuori obiettivo");
            std::printf("import_bench %s: base SQLite %.3f s, cpu %.3f s; motore/base rapporto %.2f, rapporto cpu %.2f "
                        "(obiettivo <= %.1f)%s; livello dei record/base rapporto cpu %.2f; sincronizzazioni per "
                        "dichiarazione: motore %.2f%s, livello dei record %.2f, base SQLite %.2f\n",
                        parte, v("base_s"), v("cpu_base_s"), v("rapporto_base"), v("rapporto_cpu_base"),
                        kRapportoMassimoBaseCpu, v("rapporto_cpu_base") <= kRapportoMassimoBaseCpu ? "" : " <-- fuori obiettivo",
                        v("rapporto_cpu_record_base"), v("sync_motore"), obiettivoSync, v("sync_diretto"), v("sync_base"));
            if (std::string(parte) == "terreni_fabbricati")
                std::printf("import_bench terreni_fabbricati: elementi tenuti dalle librerie dei fabbricati e dei terreni "
                            "%.0f KB dopo %d dichiaranti, %.0f KB dopo %d (obiettivo: costante)%s\n",
                            v("kb_librerie_primi"), kPrimiTerFab, v("kb_librerie_fine"), kDichiaranti760TF,
                            v("kb_librerie_primi") == v("kb_librerie_fine") ? "" : " <-- fuori obiettivo");
        }
    }

private:
    // The part's counters, or nullptr when it did not run; a part that missed says so.
    const std::map<std::string, double>* Parte(const char* parte) const {
        if (auto m = g_mancanti.find(parte); m != g_mancanti.end()) {
            std::printf("import_bench %s: RECORD MANCANTI O SEGNALAZIONI (%s)\n", parte, m->second.c_str());
            return nullptr;
        }
        auto m = misure_.find(parte);
        return m == misure_.end() ? nullptr : &m->second;
    }
    static double Valore(const std::map<std::string, double>& m, const char* nome) {
        auto c = m.find(nome);
        return c == m.end() ? 0.0 : c->second;
    }
    void StampaModuli() const {
        const auto* m = Parte("moduli");
        if (!m) return;
        const double r = Valore(*m, "rapporto");
        std::printf("import_bench moduli: un dichiarante, %ld moduli %.3f s, %ld moduli %.3f s, tempo per modulo "
                    "rapporto %.2f (obiettivo <= %.1f)%s; %ld moduli rifiutati interi con un messaggio in %.3f s\n",
                    kModuliPochi, Valore(*m, "pochi_s"), kModuliMolti, Valore(*m, "molti_s"), r, kRapportoMassimoModuli,
                    r <= kRapportoMassimoModuli ? "" : " <-- fuori obiettivo", kModuliMolti + 1, Valore(*m, "oltre_s"));
    }
    void StampaXmlMemoria() const {
        const auto* m = Parte("xml_memoria");
        if (!m) return;
        const double r = Valore(*m, "rapporto");
        const bool entro = r >= 1.0 - kScartoMassimoXml && r <= 1.0 + kScartoMassimoXml;
        std::printf("import_bench xml_memoria: file di %.0f MB, %.0f dichiarazioni in %.1f s, %.1f MB oltre l'avvio; "
                    "file di %.0f MB, %.0f dichiarazioni in %.1f s, %.1f MB oltre l'avvio; rapporto %.2f "
                    "(obiettivo tra %.2f e %.2f)%s\n",
                    Valore(*m, "piccolo_mb_file"), Valore(*m, "piccolo_dichiarazioni"), Valore(*m, "piccolo_secondi"),
                    Valore(*m, "piccolo_crescita_mb"), Valore(*m, "grande_mb_file"), Valore(*m, "grande_dichiarazioni"),
                    Valore(*m, "grande_secondi"), Valore(*m, "grande_crescita_mb"), r, 1.0 - kScartoMassimoXml,
                    1.0 + kScartoMassimoXml, entro ? "" : " <-- fuori obiettivo");
    }

    std::map<std::string, std::map<std::string, double>> misure_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!g_ambiente.Prepara("import_bench")) {
        std::fprintf(stderr, "import_bench: cartella di prova non creata\n");
        return 1;
    }
    Rapporti rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    rep.Stampa();
    benchmark::Shutdown();
    g_ambiente.Chiudi();
    return g_mancanti.empty() ? 0 : 1;
}
