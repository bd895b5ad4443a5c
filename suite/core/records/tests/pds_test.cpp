// Descriptor sets: loading and looking up descriptors, the archives a set opens and refuses,
// and ISAM files opened by path.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/errore.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/istantanea_cartelle.h"
#include "records/records.h"

#include "record_fixture.h"

namespace fs = std::filesystem;

TEST_F(RecordTest, CaricaIlDescrittoreDemoSenzaRiguardoAlleMaiuscole) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO")) << p.UltimoErrore();
    EXPECT_EQ(p.Nome(), "DEMO");
    EXPECT_EQ(p.Versione(), "1.0");
    EXPECT_EQ(p.HelpFile(), "demo.htm");
    EXPECT_FALSE(p.BasePath().empty());
    EXPECT_EQ(p.NumeroLayout(), 2);
    EXPECT_EQ(p.NumeroArchivi(), 2);
    Pds q;
    EXPECT_TRUE(q.Load("demo.X")) << q.UltimoErrore();
}

TEST_F(RecordTest, OrdineDiRicercaDeiDescrittori) {
    const std::string testo = "DESCRITTORE %\nARCHIVIO 0 /usr/diz4/t 10\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 10\n";
    auto con = [&](const std::string& nome) {
        std::string t = testo;
        t.replace(t.find('%'), 1, nome);
        return t;
    };
    // <data root>/descrittori comes before the shipped folder...
    ScriviDescrittore(radice_ / "descrittori", "demo.x", con("DALLARADICE"));
    Pds a;
    ASSERT_TRUE(a.Load("Demo")) << a.UltimoErrore();
    EXPECT_EQ(a.Nome(), "DALLARADICE");
    // ...and the folder that was set comes first of all; the file name's case does not matter.
    ScriviDescrittore(radice_ / "altri", "DEMO.X", con("IMPOSTATA"));
    Pds::ImpostaCartellaDescrittori(radice_ / "altri");
    Pds b;
    ASSERT_TRUE(b.Load("demo")) << b.UltimoErrore();
    EXPECT_EQ(b.Nome(), "IMPOSTATA");
    // A name only the shipped folder holds is still found.
    Pds c;
    fs::remove(radice_ / "altri" / "DEMO.X");
    fs::remove(radice_ / "descrittori" / "demo.x");
    ASSERT_TRUE(c.Load("demo"));
    EXPECT_EQ(c.Nome(), "DEMO");
}

// The scans of a folder are remembered while the folder stays as it was: a file added in another
// case after a scan that did not find it is found, and a file found that is gone is not handed back
// even when the folder's time says nothing changed.
TEST_F(RecordTest, RicercaRicordataDiUnaCartellaSegueLeModifiche) {
    const fs::path cartella = radice_ / "impostata";
    fs::create_directories(cartella);
    const auto vecchio = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(cartella, vecchio);
    Pds::ImpostaCartellaDescrittori(cartella);
    for (int volta = 0; volta < 2; ++volta) {  // the second time from what was remembered
        Pds a;
        ASSERT_TRUE(a.Load("demo")) << a.UltimoErrore();
        EXPECT_EQ(a.Nome(), "DEMO");
    }
    ScriviDescrittore(cartella, "Demo.X",
                      "DESCRITTORE NUOVO\nARCHIVIO 0 /usr/diz4/t 10\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 10\n");
    fs::last_write_time(cartella, vecchio - std::chrono::hours(1));
    for (int volta = 0; volta < 2; ++volta) {
        Pds b;
        ASSERT_TRUE(b.Load("demo")) << b.UltimoErrore();
        EXPECT_EQ(b.Nome(), "NUOVO");
    }
    fs::remove(cartella / "Demo.X");
    fs::last_write_time(cartella, vecchio - std::chrono::hours(1));  // the time it was scanned at
    Pds c;
    ASSERT_TRUE(c.Load("demo")) << c.UltimoErrore();
    EXPECT_EQ(c.Nome(), "DEMO");
}

// A descriptor read before is taken from memory while its file is unchanged; edited in place or
// replaced, it is read again, even when its size and modification time stay what they were.
TEST_F(RecordTest, DescrittoreRicordatoRilettoQuandoIlFileCambia) {
    const fs::path cartella = radice_ / "impostata";
    const fs::path file = cartella / "prova.x";
    Pds::ImpostaCartellaDescrittori(cartella);
    auto testo = [](const std::string& nome) {
        return "DESCRITTORE " + nome + "\nARCHIVIO 0 /usr/diz4/t 10\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 10\n";
    };
    ScriviDescrittore(cartella, "prova.x", testo("PRIMO1"));
    const auto tempo = fs::last_write_time(file);
    struct Caso {
        const char* come;
        const char* nome;  // as long as the first: the file keeps its size
        std::function<void(const std::string&)> cambia;
    };
    const Caso casi[] = {
        {"scritto sul posto", "SECOND",
         [&](const std::string& t) {
             std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << t;
             fs::last_write_time(file, tempo);
         }},
        {"sostituito", "TERZO1",
         [&](const std::string& t) {
             ScriviDescrittore(cartella, "prova.nuovo", t);
             fs::last_write_time(cartella / "prova.nuovo", tempo);
             fs::rename(cartella / "prova.nuovo", file);
         }},
    };
    std::string atteso = "PRIMO1";
    Pds primo;
    ASSERT_TRUE(primo.Load("prova")) << primo.UltimoErrore();
    for (const auto& c : casi) {
        c.cambia(testo(c.nome));
        ASSERT_EQ(fs::file_size(file), testo(atteso).size());
        atteso = c.nome;
        // Long enough after the change for the file to be told by its stat alone.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
        for (int volta = 0; volta < 2; ++volta) {  // the second time from memory
            Pds p;
            ASSERT_TRUE(p.Load("prova")) << p.UltimoErrore();
            EXPECT_EQ(p.Nome(), atteso) << c.come;
        }
    }
}

// Loads grouped under one look at the folders: a file added to a folder meanwhile is found once
// the group ends, and an edited file is read again within it.
TEST_F(RecordTest, UnGruppoDiCaricamentiGuardaLeCartelleUnaVolta) {
    const fs::path cartella = radice_ / "impostata";
    fs::create_directories(cartella);
    Pds::ImpostaCartellaDescrittori(cartella);
    auto testo = [](const std::string& nome) {
        return "DESCRITTORE " + nome + "\nARCHIVIO 0 /usr/diz4/t 10\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 10\n";
    };
    // Long enough for the empty folder to be remembered as not holding the name.
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    auto nome = [](const char* n) {
        Pds p;
        EXPECT_TRUE(p.Load(n)) << p.UltimoErrore();
        return p.Nome();
    };
    {
        records::IstantaneaCartelle gruppo;
        EXPECT_EQ(nome("demo"), "DEMO");
        ScriviDescrittore(cartella, "demo.x", testo("NUOVO"));
        nome("demo");  // may still be the shipped one
        ScriviDescrittore(cartella, "altro.x", testo("ALTRO"));
        EXPECT_EQ(nome("altro"), "ALTRO");
        ScriviDescrittore(cartella, "altro.x", testo("CAMBIATO"));
        EXPECT_EQ(nome("altro"), "CAMBIATO");
    }
    EXPECT_EQ(nome("demo"), "NUOVO");
}

// A set knows the file it was read from, and so the folder of its help, whether it was loaded
// within a snapshot of the folders (first read or taken as resolved before) or not.
TEST_F(RecordTest, UnInsiemeCaricatoInUnaIstantaneaSaDaQualeFileViene) {
    const fs::path cartella = radice_ / "con_file";
    fs::create_directories(cartella);
    Pds::ImpostaCartellaDescrittori(cartella);
    ScriviDescrittore(cartella, "base.x", "DESCRITTORE BASE\nARCHIVIO 0 /usr/diz4/t 10\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 10\n");
    // Old enough to be taken as resolved before within the snapshot.
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    auto cartellaDi = [](const char* n) {
        Pds p;
        EXPECT_TRUE(p.Load(n)) << p.UltimoErrore();
        return fs::path(p.BasePath()).lexically_normal();
    };
    const fs::path attesa = (cartella / "").lexically_normal();
    EXPECT_EQ(cartellaDi("base"), attesa);
    {
        records::IstantaneaCartelle gruppo;
        EXPECT_EQ(cartellaDi("BASE"), attesa);
        EXPECT_EQ(cartellaDi("base"), attesa);
    }
}

// Within a scope of fixed descriptors a name is read once: an edited file and a file added
// under a name that failed are seen only after it; nested scopes share the outermost.
TEST_F(RecordTest, DescrittoriFissiLeggonoOgniNomeUnaVolta) {
    const fs::path cartella = radice_ / "impostata";
    fs::create_directories(cartella);
    Pds::ImpostaCartellaDescrittori(cartella);
    auto testo = [](const std::string& nome) {
        return "DESCRITTORE " + nome + "\nARCHIVIO 0 /usr/diz4/t 10\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 10\n";
    };
    auto nome = [](const char* n) {
        Pds p;
        return p.Load(n) ? p.Nome() : "errore: " + p.UltimoErrore();
    };
    ScriviDescrittore(cartella, "fisso.x", testo("PRIMO"));
    EXPECT_EQ(records::DescrittoriFissi::Corrente(), 0u);
    unsigned long primo = 0;
    {
        records::DescrittoriFissi fissi;
        primo = records::DescrittoriFissi::Corrente();
        EXPECT_NE(primo, 0u);
        EXPECT_EQ(nome("fisso"), "PRIMO");
        const std::string mancante = nome("tardivo");
        EXPECT_NE(mancante.find("non trovato"), std::string::npos) << mancante;
        ScriviDescrittore(cartella, "fisso.x", testo("SECONDO"));
        ScriviDescrittore(cartella, "tardivo.x", testo("TARDIVO"));
        {
            records::DescrittoriFissi interno;
            EXPECT_EQ(records::DescrittoriFissi::Corrente(), primo);
            EXPECT_EQ(nome(" fisso "), "PRIMO");  // the same name, as the loads take it
        }
        EXPECT_EQ(nome("fisso"), "PRIMO");
        EXPECT_EQ(nome("tardivo"), mancante);
    }
    EXPECT_EQ(records::DescrittoriFissi::Corrente(), 0u);
    EXPECT_EQ(nome("fisso"), "SECONDO");
    EXPECT_EQ(nome("tardivo"), "TARDIVO");
    records::DescrittoriFissi dopo;
    EXPECT_NE(records::DescrittoriFissi::Corrente(), primo);
}

TEST_F(RecordTest, DescrittoreGuastoOMancanteNonSiCarica) {
    ScriviDescrittore(radice_ / "descrittori", "rotto.x",
                      "DESCRITTORE ROTTO\nARCHIVIO 0 /usr/diz4/r 10\nINDICE 0 0 K A:0:1:0\n"
                      "LAYOUT 0 L 0 10\nCAMPO A 0 0 1 1 0\nCAMPO B 0 0 2 2 0\n");
    Pds p;
    EXPECT_FALSE(p.Load("ROTTO"));
    EXPECT_NE(p.UltimoErrore().find("rotto.x"), std::string::npos) << p.UltimoErrore();
    EXPECT_NE(p.UltimoErrore().find("si sovrappongono"), std::string::npos) << p.UltimoErrore();
    EXPECT_EQ(p.NumeroLayout(), 0);
    EXPECT_LT(p.ApriArchivio(0), 0);
    auto r = p.Record(0);  // a set that did not load has no layouts: an empty record
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Fields().Count(), 0);

    EXPECT_FALSE(p.Load("NESSUNO"));
    EXPECT_NE(p.UltimoErrore().find("non trovato"), std::string::npos);
    EXPECT_FALSE(p.Load("../../etc/passwd"));
    EXPECT_FALSE(p.Load("/etc/passwd"));
}

TEST_F(RecordTest, ArchivioCreatoAllaPrimaAperturaEStessoHandle) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    const fs::path file = suite::RisolviArchivio("/usr/diz4/demo")->string() + ".db";
    EXPECT_FALSE(fs::exists(file));
    int h = p.ApriArchivio(0);
    ASSERT_GE(h, 0) << p.UltimoErrore();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(p.ApriArchivio(0), h);
    EXPECT_EQ(p.Handle(0), h);
    int h1 = p.Handle(1);
    EXPECT_GE(h1, 0);
    EXPECT_NE(h1, h);
    int s = p.SecondoHandle(0);
    EXPECT_GE(s, 0);
    EXPECT_NE(s, h);
    EXPECT_EQ(p.SecondoHandle(0), s);
    EXPECT_LT(p.ApriArchivio(7), 0);
    EXPECT_NE(p.UltimoErrore().find("7"), std::string::npos);
    // Releasing the set closes its handles.
    p.Chiudi();
    EXPECT_FALSE(isam::Aperto(h));
    EXPECT_FALSE(isam::Aperto(s));
}

TEST_F(RecordTest, ArchivioCheNonCorrispondeAlDescrittoreNonSiApre) {
    DefinizioneArchivio altro{1000, {IndiceIsam{{{0, 1, 0}}, false}}};
    ASSERT_EQ(ais_build("/usr/diz4/demo", altro), 0);
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    EXPECT_LT(p.ApriArchivio(0), 0);
    EXPECT_NE(p.UltimoErrore().find("non corrisponde"), std::string::npos);
}

// The archive on disk is compared with the descriptor's own definition field by field: any one
// difference (length, an index's duplicates, a segment, the order of the indexes, one index less
// or more) refuses it; the same definition opens.
TEST_F(RecordTest, OgniDifferenzaDalDescrittoreRifiutaLArchivio) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    const DefinizioneArchivio proprio = Pds::DefinizioneDa(p.Descrizione(), 0);
    ASSERT_EQ(proprio.indici.size(), 3u);
    const std::vector<std::pair<const char*, std::function<void(DefinizioneArchivio&)>>> casi = {
        {"uguale", [](DefinizioneArchivio&) {}},
        {"lunghezza", [](DefinizioneArchivio& d) { d.lunghezzaRecord = 2000; }},
        {"duplicati", [](DefinizioneArchivio& d) { d.indici[1].duplicati = false; }},
        {"tipo", [](DefinizioneArchivio& d) { d.indici[2].segmenti[0].tipo = 0; }},
        {"inizio", [](DefinizioneArchivio& d) { d.indici[0].segmenti[1].inizio = 2; }},
        {"segmento in meno", [](DefinizioneArchivio& d) { d.indici[0].segmenti.pop_back(); }},
        {"ordine", [](DefinizioneArchivio& d) { std::swap(d.indici[1], d.indici[2]); }},
        {"indice in meno", [](DefinizioneArchivio& d) { d.indici.pop_back(); }},
        {"indice in piu", [](DefinizioneArchivio& d) { d.indici.push_back(d.indici[2]); }},
    };
    for (const auto& [nome, cambia] : casi) {
        DefinizioneArchivio d = proprio;
        cambia(d);
        ASSERT_EQ(ais_build("/usr/diz4/demo", d), 0) << nome;
        {
            Pds q;
            ASSERT_TRUE(q.Load("DEMO"));
            const int h = q.ApriArchivio(0);
            if (std::string(nome) == "uguale") {
                EXPECT_GE(h, 0) << q.UltimoErrore();
            } else {
                EXPECT_LT(h, 0) << nome;
                EXPECT_NE(q.UltimoErrore().find("non corrisponde"), std::string::npos) << nome;
            }
        }
        ASSERT_EQ(isam::Elimina("/usr/diz4/demo"), 0) << nome;
    }
}

// Indexes declared out of the order of their numbers, among another archive's: the archive on
// disk holds them by number, and only so does it open.
TEST_F(RecordTest, GliIndiciDichiaratiFuoriOrdineSiConfrontanoPerNumero) {
    ScriviDescrittore(radice_ / "descrittori", "ordine.x",
                      "DESCRITTORE ORDINE\nARCHIVIO 0 /usr/diz4/ordine 40\nARCHIVIO 1 /usr/diz4/altro 40\n"
                      "INDICE 0 2 C DUPLICATI C:5:3:0\nINDICE 1 0 X X:0:2:0\nINDICE 0 0 A A:0:4:0\n"
                      "INDICE 1 1 Y DUPLICATI Y:2:2:0\nINDICE 0 1 B DUPLICATI B:4:1:0 B2:9:2:0\n"
                      "LAYOUT 0 L 0 40\n");
    Pds p;
    ASSERT_TRUE(p.Load("ORDINE")) << p.UltimoErrore();
    const IndiceIsam a{{{0, 4, 0}}, false}, b{{{4, 1, 0}, {9, 2, 0}}, true}, c{{{5, 3, 0}}, true};
    const std::vector<std::pair<DefinizioneArchivio, bool>> casi = {
        {{40, {a, b, c}}, true},
        {{40, {c, a, b}}, false},  // as declared
        {{40, {a, c, b}}, false},
        {{40, {a, b}}, false},
        {{40, {a, b, c, c}}, false},
    };
    for (const auto& [def, apre] : casi) {
        ASSERT_EQ(ais_build("/usr/diz4/ordine", def), 0);
        {
            Pds q;
            ASSERT_TRUE(q.Load("ORDINE"));
            EXPECT_EQ(q.ApriArchivio(0) >= 0, apre) << def.indici.size() << " " << q.UltimoErrore();
        }
        ASSERT_EQ(isam::Elimina("/usr/diz4/ordine"), 0);
    }
}

TEST_F(RecordTest, FileIsamEdLayoutCostruitoInCodice) {
    // A shared table with TREC + CODTRIB as its key, as the tax-code table is read.
    DefinizioneArchivio def{100, {IndiceIsam{{{0, 1, 0}, {1, 2, 1}}, false}, IndiceIsam{{{57, 1, 0}}, true}}};
    ASSERT_EQ(ais_build("\\usr\\base\\cotribu", def), 0);
    {
        FileIsam w;
        ASSERT_TRUE(w.Open("\\usr\\base\\cotribu", 3, 1));
        Record r;
        r.fdArchivio(w.Handle());
        r.Fields().Add("TREC", 0, 0, 1, 1, 0);
        r.Fields().Add("CODTRIB", 1, 1, 2, 4, 0);
        r.Fields().Add("UNITCTANNOCOMP", 0, 57, 1, 1, 0);
        EXPECT_EQ(r.buffer().size(), 58u);
        // Fields added in code declare no record: the buffer must hold the table's whole record.
        EXPECT_EQ(r.Save(1), -1);
        EXPECT_EQ(r.Iserrno(), records::ErrValoreRifiutato);
        r.setBuffer(std::string(100, ' '));
        for (int codice : {6935, 6916, 1001}) {
            r.Clear();
            r.Field("TREC").SetValue(std::to_string(codice).substr(0, 1));
            r.Field("CODTRIB").SetValue(codice);
            r.Field("UNITCTANNOCOMP").SetValue(codice == 6916 ? "S" : "N");
            ASSERT_EQ(r.Save(1), 0) << r.Iserrno();
        }
        EXPECT_THROW(r.Fields().Add("TREC", 0, 3, 1, 1, 0), Errore);
        EXPECT_THROW(r.Fields().Add("X", 1, 3, 3, 1, 0), Errore);
    }
    FileIsam f;
    EXPECT_TRUE(f.Open("/usr/base/cotribu", 1, 1));
    EXPECT_EQ(f.Errore(), 0);
    EXPECT_EQ(f.NumeroIndici(), 2);
    EXPECT_EQ(f.NumeroSegmenti(0), 2);
    SegmentoChiave s = f.Segmento(0, 1);
    EXPECT_EQ(s.inizio, 1);
    EXPECT_EQ(s.lunghezza, 2);
    EXPECT_EQ(s.tipo, 1);
    EXPECT_EQ(f.Segmento(0, 2).inizio, -1);

    Record r;
    r.Attach(f);
    r.Fields().Add("TREC", 0, 0, 1, 1, 0);
    r.Fields().Add("CODTRIB", 1, 1, 2, 4, 0);
    r.Fields().Add("UNITCTANNOCOMP", 0, 57, 1, 1, 0);
    r.Field("TREC").SetValue("6");
    r.Field("CODTRIB").SetValue(6916);
    ASSERT_EQ(r.Reposition(false), 0);
    EXPECT_EQ(r.Field("UNITCTANNOCOMP").Testo(), "S");
    EXPECT_LT(r.Save(1), 0);  // opened for reading

    // An index selected on the file is the one a record attached afterwards reads by.
    ASSERT_TRUE(f.SetKey(1));
    Record per1;
    per1.Attach(f);
    per1.Fields().Add("CODTRIB", 1, 1, 2, 4, 0);
    ASSERT_EQ(per1.MoveLast(), 0);
    EXPECT_EQ(per1.Field("CODTRIB").Intero(), 6916);  // "S" sorts after "N"

    FileIsam manca;
    EXPECT_FALSE(manca.Open("/usr/base/nessuno", 1, 1));
    EXPECT_LT(manca.Handle(), 0);
    EXPECT_NE(manca.Errore(), 0);
    FileIsam fuori;
    EXPECT_FALSE(fuori.Open("../../fuori", 1, 1));
}

// A file opens by its name as the C open takes it, blanks around it dropped and cut at its first
// NUL: for every kind of name it opens, or fails with the same error, as RED_isamoo on that text.
TEST_F(RecordTest, UnFileSiApreColNomeCheLeggerebbeLAperturaC) {
    DefinizioneArchivio def{4, {IndiceIsam{{{0, 1, 0}}, false}}};
    ASSERT_EQ(ais_build("/usr/base/nomi", def), 0);
    using namespace std::string_literals;
    const struct {
        std::string nome;  // as given to FileIsam::Open
        std::string c;     // the text the C open gets
        bool apre;
    } casi[] = {
        {"/usr/base/nomi", "/usr/base/nomi", true},
        {"  /usr/base/nomi \t", "/usr/base/nomi", true},
        {"/usr/base/nomi\0/altro"s, "/usr/base/nomi", true},
        {"/usr/base/nomi\0"s, "/usr/base/nomi", true},
        {"\0/usr/base/nomi"s, "", false},
        {"", "", false},
        {"/usr/base/nessuno", "/usr/base/nessuno", false},
        {"/usr/base/" + std::string(300, 'n'), "/usr/base/" + std::string(300, 'n'), false},
        {"../fuori\0/usr/base/nomi"s, "../fuori", false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.c);
        const int h = RED_isamoo(caso.c.c_str(), "r", "m");
        const int errore = get_iserrno();
        EXPECT_EQ(h >= 0, caso.apre);
        if (h >= 0) isamcl(h);
        FileIsam f;
        EXPECT_EQ(f.Open(caso.nome, 1, 1), caso.apre);
        EXPECT_EQ(f.Handle() >= 0, caso.apre);
        EXPECT_EQ(f.Errore(), caso.apre ? 0 : errore);
        // Opened again, it lets go of the first handle as it takes the next.
        if (caso.apre) {
            const int prima = f.Handle();
            ASSERT_TRUE(f.Open(caso.nome, 3, 1));
            EXPECT_NE(f.Handle(), prima);
            EXPECT_EQ(isamcl(prima), -1);
        }
    }
}

// The index selected on each handle, followed through many opens, selections and closes
// interleaved so that live handles lie far apart (and collide in the table): every handle
// ever opened reads what a plain map of the selections says, closed or never keyed ones 0.
TEST_F(RecordTest, LIndiceSelezionatoSegueOgniHandleFinoAllaChiusura) {
    DefinizioneArchivio def{4, {IndiceIsam{{{0, 1, 0}}, false}, IndiceIsam{{{1, 1, 0}}, true},
                                IndiceIsam{{{2, 2, 0}}, true}}};
    ASSERT_EQ(ais_build("/usr/base/chiavi", def), 0);
    constexpr int kPosti = 40;
    std::vector<std::unique_ptr<FileIsam>> posti(kPosti);
    std::map<int, int> attese;  // every handle seen -> the index it must read
    EXPECT_EQ(records::IndiceSelezionato(-1), 0);
    unsigned seme = 12345;
    for (int passo = 0; passo < 3000; ++passo) {
        seme = seme * 1103515245u + 12345u;
        const unsigned caso = seme >> 8;
        auto& f = posti[caso % kPosti];
        if (!f) {
            f = std::make_unique<FileIsam>();
            ASSERT_TRUE(f->Open("/usr/base/chiavi", 1, 1));
            attese[f->Handle()] = 0;
        } else if ((caso >> 8) % 3 != 0) {
            const int n = static_cast<int>((caso >> 10) % 3);
            ASSERT_TRUE(f->SetKey(n));
            attese[f->Handle()] = n;
        } else {
            const int h = f->Handle();
            f.reset();
            attese[h] = 0;
        }
        for (auto [h, n] : attese) ASSERT_EQ(records::IndiceSelezionato(h), n) << "handle " << h;
    }
    for (auto& f : posti) f.reset();
    for (auto [h, n] : attese) EXPECT_EQ(records::IndiceSelezionato(h), 0) << "handle " << h;
}

TEST_F(RecordTest, IlBloccoPresoTramiteUnFileDuraFinoAllaChiusura) {
    DefinizioneArchivio def{10, {IndiceIsam{{{0, 1, 0}}, false}}};
    ASSERT_EQ(ais_build("/usr/base/tab", def), 0);
    FileIsam a, b;
    ASSERT_TRUE(a.Open("/usr/base/tab", 3, 1));
    ASSERT_TRUE(b.Open("/usr/base/tab", 1, 1));
    Record w;
    w.Attach(a);
    w.setBuffer("K123456789");
    ASSERT_EQ(w.Save(1), 0);
    ASSERT_EQ(w.Reposition(true), 0);
    Record r;
    r.Attach(b);
    r.setBuffer("K");
    EXPECT_EQ(r.Reposition(true), -2);
    EXPECT_EQ(r.Iserrno(), 107);
    a.Close();
    EXPECT_EQ(r.Reposition(true), 0);
}

TEST_F(RecordTest, InsiemeCorrente) {
    auto p = std::make_unique<Pds>();
    ASSERT_TRUE(p->Load("DEMO"));
    p->Attiva();
    EXPECT_EQ(Pds::Corrente(), p.get());
    p.reset();
    EXPECT_EQ(Pds::Corrente(), nullptr);
}
