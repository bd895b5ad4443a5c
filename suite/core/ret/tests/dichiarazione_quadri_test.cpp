// Quadro states that follow the archives, the record lists, the host's manual flags, simulation
// and a return kept by period.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/errore.h"
#include "dichiarazione_fixture.h"
#include "dizionario_prova.h"
#include "isam/isam.h"
#include "records/istantanea_cartelle.h"

namespace {

const char* const Rossi = "RSSMRA80A01H501U";
const char* const Bianchi = "BNCLRA82C45F205Z";
const char* const Verdi = "VRDGPP75M10L219I";

const std::string DizionarioProva = TestaDizionario("TST", "P") + QuadriSezioni + R"([QUADRO Q_CR]
Procedura = P
Descrittore = tq
Filtro = 17:C
[QUADRO Q_NOARC]
Procedura = P
Descrittore = tq
Archivio = -
[QUADRO Q_SENZA]
Procedura = P
)";

class Quadri : public RadiceDemo {
protected:
    void SetUp() override {
        RadiceDemo::SetUp();
        Scrivi("descrittori/tq.x", DescrittoreTq);
        Scrivi("dizionari/tq.dic", DizionarioProva);
        Aggiungi(Rossi, '1', 2, "due");
        Aggiungi(Rossi, '1', 1, "uno");
        Aggiungi(Rossi, 'C', 1, "cr", "S");
        Aggiungi(Bianchi, '2', 1, "bianchi");
    }
    // An empty record of the archive of `descrittore`, on the archive (kept open by `p`).
    static void RecordVuoto(Pds& p, const char* descrittore, std::shared_ptr<Record>& r) {
        ASSERT_TRUE(p.Load(descrittore)) << p.UltimoErrore();
        ASSERT_GE(p.ApriArchivio(0), 0);
        r = p.Record(0);
        r->Clear();
    }
    // The record of the archive tq with that key, on the archive (kept open by `p`).
    void Chiave(Pds& p, std::shared_ptr<Record>& r, const char* cf, char sez, int num) {
        ASSERT_NO_FATAL_FAILURE(RecordVuoto(p, "tq", r));
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QQTRSEZ").SetValue(sez);
        r->Field("QUNUQUA").SetValue(num);
    }
    void Aggiungi(const char* cf, char sez, int num, const char* testo, const char* comp = "") {
        Pds p;
        std::shared_ptr<Record> r;
        ASSERT_NO_FATAL_FAILURE(Chiave(p, r, cf, sez, num));
        r->Field("TQTESTO").SetValue(testo);
        r->Field("QCRCOMP").SetValue(comp);
        ASSERT_EQ(r->Save(1), 0);
    }
    void Togli(const char* cf, char sez, int num) {
        Pds p;
        std::shared_ptr<Record> r;
        ASSERT_NO_FATAL_FAILURE(Chiave(p, r, cf, sez, num));
        ASSERT_EQ(r->Delete(), 0);
    }
    void Apri(Dichiarazione& d) {
        d.NomeFile("tq.dic");
        ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
    }
    // Through a connection of its own (another program): the declarant's records of the archive's
    // file deleted, or with one byte of their data changed.
    static void CambiaFuori(const std::filesystem::path& db, const char* cf,
                            std::optional<std::pair<std::size_t, char>> byte) {
        sqlite3* c = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &c), SQLITE_OK);
        sqlite3_busy_timeout(c, 5000);
        sqlite3_stmt* leggi = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(c, "SELECT rowid, data FROM rec WHERE substr(k0, 2, 16) = ?1", -1, &leggi, nullptr),
                  SQLITE_OK) << sqlite3_errmsg(c);
        sqlite3_bind_blob(leggi, 1, cf, 16, SQLITE_STATIC);
        std::vector<std::pair<sqlite3_int64, std::string>> righe;
        while (sqlite3_step(leggi) == SQLITE_ROW)
            righe.emplace_back(sqlite3_column_int64(leggi, 0),
                               std::string(static_cast<const char*>(sqlite3_column_blob(leggi, 1)),
                                           static_cast<std::size_t>(sqlite3_column_bytes(leggi, 1))));
        sqlite3_finalize(leggi);
        ASSERT_FALSE(righe.empty());
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(c, byte ? "UPDATE rec SET data = ?2 WHERE rowid = ?1" : "DELETE FROM rec WHERE rowid = ?1",
                                     -1, &st, nullptr),
                  SQLITE_OK) << sqlite3_errmsg(c);
        for (auto& [riga, dati] : righe) {
            sqlite3_bind_int64(st, 1, riga);
            if (byte) {
                dati.at(byte->first) = byte->second;
                sqlite3_bind_blob(st, 2, dati.data(), static_cast<int>(dati.size()), SQLITE_STATIC);
            }
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(c);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_close(c);
    }
    static std::string Compilati(Dichiarazione& d) {
        std::string s;
        for (const auto& q : d.Quadri()) s += q->Stato().Compilato() ? '1' : '0';
        return s;
    }
};

TEST_F(Quadri, CompilatoSegueIRecordDelDichiarante) {
    Dichiarazione d;
    Apri(d);
    // Q_1 Q_2 Q_CR Q_NOARC Q_SENZA
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_EQ(Compilati(d), "10100");
    EXPECT_TRUE(d.Quadro("Q_1")->Stato().CompilatoOriginale());
    ASSERT_TRUE(d.ApriDichiarante(Bianchi));
    EXPECT_EQ(Compilati(d), "01000");
    ASSERT_TRUE(d.ApriDichiarante(Verdi));
    EXPECT_EQ(Compilati(d), "00000");
}

// Outside a simulation a derivation sets both compiled flags, and so does ImpostaCompilato: one
// write of the quadro's state for the two, so that a state archive that cannot be written shows
// its failure once for each quadro, the flags staying in memory.
TEST_F(Quadri, IDueFlagDiCompilatoSiScrivonoInsieme) {
    const std::string stati = suite::RisolviArchivio("/usr/diz4/redstati")->string();
    isam::Elimina(stati.c_str());
    std::filesystem::create_directories(stati + ".db");
    auto perQuadro = [&] {
        std::map<std::string, int> n;
        for (const auto& m : messaggi_->Mostrati()) {
            EXPECT_EQ(m.testo.rfind("SCRITTURA: ", 0), 0u) << m.testo;
            const auto da = m.testo.find("(quadro ");
            if (da != std::string::npos) ++n[m.testo.substr(da + 8, m.testo.size() - da - 9)];
        }
        return n;
    };
    Dichiarazione d;
    Apri(d);
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_EQ(Compilati(d), "10100");
    for (const char* q : {"Q_1", "Q_CR"}) EXPECT_TRUE(d.Quadro(q)->Stato().CompilatoOriginale()) << q;
    EXPECT_EQ(perQuadro(), (std::map<std::string, int>{{"Q_1", 1}, {"Q_CR", 1}}));
    ASSERT_TRUE(d.ImpostaCompilato("Q_2", 1));
    EXPECT_TRUE(d.Quadro("Q_2")->Stato().CompilatoOriginale());
    EXPECT_EQ(perQuadro(), (std::map<std::string, int>{{"Q_1", 1}, {"Q_2", 1}, {"Q_CR", 1}}));
    // Flags already as asked: nothing to write.
    ASSERT_TRUE(d.ImpostaCompilato("Q_2", 1));
    ASSERT_TRUE(d.ImpostaCompilato("Q_1", -1));
    EXPECT_EQ(messaggi_->Mostrati().size(), 3u);
}

// A quadro over the whole of the declarant's rows beside its sections, which share its archive:
// a declarant without rows has none of them, and rows a host handler writes while the states are
// read are found by the quadri derived after it.
TEST_F(Quadri, LeSezioniDiUnArchivioSeguonoIRecordAncheScrittiDallOspite) {
    Scrivi("dizionari/tp.dic", TestaDizionario("TSP", "P") + R"([QUADRO Q]
Procedura = P
Descrittore = tq
)" + QuadriSezioni);
    Dichiarazione d;
    d.NomeFile("tp.dic");
    ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
    struct Caso {
        const char* cf;
        const char* compilati;  // Q Q_1 Q_2
    };
    for (const Caso& c : {Caso{Rossi, "110"}, Caso{Bianchi, "101"}, Caso{Verdi, "000"}}) {
        ASSERT_TRUE(d.ApriDichiarante(c.cf));
        EXPECT_EQ(Compilati(d), c.compilati) << c.cf;
    }
    d.AggiornamentoFlagQuadroManuale.Collega([&](std::string& k, int&) {
        if (k == "Q") Aggiungi(Verdi, '2', 1, "ospite");
    });
    ASSERT_TRUE(d.ApriDichiarante(Verdi));
    EXPECT_EQ(Compilati(d), "001");
}

// A recomputation looks for the quadri's descriptors once for all its declarants (one scope of
// fixed descriptors); a descriptor edited on disk meanwhile is read by the next recomputation,
// and by an opening outside any.
TEST_F(Quadri, UnDescrittoreCambiatoValeDalLottoSeguente) {
    Dichiarazione d;
    Apri(d);
    std::string altrove = DescrittoreTq;
    altrove.replace(altrove.find("/usr/diz4/tq "), 13, "/usr/diz4/tqaltro ");
    {
        records::DescrittoriFissi lotto;
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        EXPECT_EQ(Compilati(d), "10100");
        Scrivi("descrittori/tq.x", altrove);
        ASSERT_TRUE(d.ApriDichiarante(Bianchi));
        EXPECT_EQ(Compilati(d), "01000");
    }
    {
        records::DescrittoriFissi lotto;
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        EXPECT_EQ(Compilati(d), "00000");  // the archive the edited descriptor names does not exist
    }
    Scrivi("descrittori/tq.x", DescrittoreTq);
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_EQ(Compilati(d), "10100");
}

// What the opening found absent holds for later reads only inside the group of reads that the
// opening ran in, and only until this process writes to the archive: a computation in that group
// may then leave those reads out.
TEST_F(Quadri, LAssenzaTrovataDallAperturaValeSoloNelSuoGruppoDiLetture) {
    Dichiarazione d;
    Apri(d);
    Pds p;
    ASSERT_TRUE(p.Load("tq"));
    const int h = p.ApriArchivio(0);
    ASSERT_GE(h, 0);
    const std::string verdi = std::string("A") + Verdi, rossi = std::string("A") + Rossi;
    ASSERT_TRUE(d.ApriDichiarante(Verdi));
    EXPECT_FALSE(d.SenzaRecord(h, verdi.c_str()));  // its group is over
    {
        isam::Letture gruppo;
        ASSERT_TRUE(d.ApriDichiarante(Verdi));
        uint64_t vista = 0;
        EXPECT_TRUE(d.SenzaRecord(h, verdi.c_str(), &vista));
        EXPECT_NE(vista, 0u);
        EXPECT_EQ(vista, isam::VistaLetture(h));  // the view the answer holds in, as it stands
        std::string b = verdi;
        b.resize(256, ' ');
        EXPECT_NE(isamrg(h, b.data(), 0), 0);  // the read left out would indeed find none of his
        Aggiungi(Verdi, '2', 1, "scritto");
        uint64_t dopo = 7;
        EXPECT_FALSE(d.SenzaRecord(h, verdi.c_str(), &dopo));
        EXPECT_EQ(dopo, 7u);  // no answer, no view
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        EXPECT_FALSE(d.SenzaRecord(h, rossi.c_str()));
        EXPECT_FALSE(d.SenzaRecord(h, verdi.c_str()));  // another declarant's opening knows nothing of him
    }
}

// However many openings found none of a declarant's records in an archive, the next one finds the
// records that another connection (another program, an import) or this process wrote meanwhile,
// and misses those deleted; also within a recomputation, whose openings keep the archives open
// from one declarant to the next.
TEST_F(Quadri, IRecordScrittiDopoMolteAperturaSenzaSiTrovanoAllaSeguente) {
    // Loose openings; a recomputation with its descriptors fixed; one whose every opening looks
    // for them again (as the year's adaptation goes over the declarants).
    for (int modo : {0, 1, 2}) {
        SCOPED_TRACE(modo == 0 ? "aperture sciolte" : modo == 1 ? "in un ricalcolo" : "in un lotto di letture");
        const bool ricalcolo = modo > 0;
        std::optional<records::DescrittoriFissi> descrittori;
        std::optional<isam::LottoLetture> lotto;
        if (modo == 1) descrittori.emplace();
        if (ricalcolo) lotto.emplace();
        Dichiarazione d;
        Apri(d);
        auto molte = [&](const char* attesi) {
            for (int i = 0; i < 40; ++i) {
                ASSERT_TRUE(d.ApriDichiarante(Verdi));
                ASSERT_EQ(Compilati(d), attesi) << i;
            }
        };
        ASSERT_NO_FATAL_FAILURE(molte("00000"));
        // Bianchi's row copied under Verdi's tax code through a connection of its own.
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open((radice_ / "diz4" / "tq.db").c_str(), &db), SQLITE_OK);
            sqlite3_busy_timeout(db, 5000);
            sqlite3_stmt* leggi = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT data, k0 FROM rec WHERE substr(k0, 2, 16) = ?1", -1, &leggi, nullptr),
                      SQLITE_OK);
            sqlite3_bind_blob(leggi, 1, Bianchi, 16, SQLITE_STATIC);
            ASSERT_EQ(sqlite3_step(leggi), SQLITE_ROW);
            std::string dati(static_cast<const char*>(sqlite3_column_blob(leggi, 0)), sqlite3_column_bytes(leggi, 0));
            std::string k0(static_cast<const char*>(sqlite3_column_blob(leggi, 1)), sqlite3_column_bytes(leggi, 1));
            sqlite3_finalize(leggi);
            dati.replace(1, 16, Verdi);
            k0.replace(1, 16, Verdi);
            sqlite3_stmt* scrivi = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO rec(data, k0) VALUES(?1, ?2)", -1, &scrivi, nullptr), SQLITE_OK);
            sqlite3_bind_blob(scrivi, 1, dati.data(), static_cast<int>(dati.size()), SQLITE_STATIC);
            sqlite3_bind_blob(scrivi, 2, k0.data(), static_cast<int>(k0.size()), SQLITE_STATIC);
            EXPECT_EQ(sqlite3_step(scrivi), SQLITE_DONE);
            sqlite3_finalize(scrivi);
            sqlite3_close(db);
        }
        ASSERT_NO_FATAL_FAILURE(molte("01000"));
        Togli(Verdi, '2', 1);
        ASSERT_NO_FATAL_FAILURE(molte("00000"));
        Aggiungi(Verdi, '1', 1, "scritto");
        ASSERT_NO_FATAL_FAILURE(molte("10000"));
        Togli(Verdi, '1', 1);
        ASSERT_NO_FATAL_FAILURE(molte("00000"));
        // The archive can be let go of between two openings (the handles kept for the next one close),
        // and one deleted and made again empty is read as it now is.
        ASSERT_EQ(isam::RilasciaFile(radice_ / "diz4" / "tq.db"), 0);
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        EXPECT_EQ(Compilati(d), "10100");
        ASSERT_EQ(isam::RilasciaFile(radice_ / "diz4" / "tq.db"), 0);
        const std::filesystem::path copia = radice_ / "tq.copia";
        std::filesystem::copy_file(radice_ / "diz4" / "tq.db", copia);
        ASSERT_TRUE(std::filesystem::remove(radice_ / "diz4" / "tq.db"));
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        EXPECT_EQ(Compilati(d), "00000");
        ASSERT_EQ(isam::RilasciaFile(radice_ / "diz4" / "tq.db"), 0);
        std::filesystem::rename(copia, radice_ / "diz4" / "tq.db");
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        EXPECT_EQ(Compilati(d), "10100");
        // A host handler that lets go of the archive while a recomputation derives the states (the
        // handles kept for it close): the quadri after it read it afresh.
        d.AggiornamentoFlagQuadroManuale.Collega([&](std::string& k, int&) {
            if (k == "Q_1" && ricalcolo) { EXPECT_EQ(isam::RilasciaFile(radice_ / "diz4" / "tq.db"), 0); }
        });
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(d.ApriDichiarante(Rossi));
            EXPECT_EQ(Compilati(d), "10100") << i;
        }
    }
}

// Quadri kept in one archive under several record kinds (each kind one entry of what the opening
// read, shared by the quadri of that kind): each quadro finds the records of its own kind, over
// openings enough for the archive to know what it holds, with records written between two
// openings of a declarant by this process or by another connection, and by the host while the
// states are read, in loose openings and in a recomputation.
TEST_F(Quadri, ITipiDiUnArchivioTrovanoOgnunoISuoiRecord) {
    Scrivi("dizionari/tk.dic", TestaDizionario("TSK", "P") + R"([QUADRO K_A]
Procedura = P
Descrittore = tq
Filtro = 17:1
[QUADRO K_B]
Procedura = P
Descrittore = tq
Filtro = 0:B
[QUADRO K_C]
Procedura = P
Descrittore = tq
Filtro = 0:C
[QUADRO K_B2]
Procedura = P
Descrittore = tq
Filtro = 0:B 17:2
[QUADRO K_D]
Procedura = P
Descrittore = tq
Filtro = 0:D
)");
    auto aggiungi = [&](const char* cf, char tipo, char sez) {
        Pds p;
        std::shared_ptr<Record> r;
        ASSERT_NO_FATAL_FAILURE(Chiave(p, r, cf, sez, 1));
        r->Field("QQTR").SetValue(std::string(1, tipo));
        ASSERT_EQ(r->Save(1), 0);
    };
    // Rossi holds A/1 and B/1, Bianchi A/2 and C/1, Verdi nothing.
    ASSERT_NO_FATAL_FAILURE(aggiungi(Rossi, 'B', '1'));
    ASSERT_NO_FATAL_FAILURE(aggiungi(Bianchi, 'C', '1'));
    const std::filesystem::path db = radice_ / "diz4" / "tq.db";
    for (int modo : {0, 1}) {
        SCOPED_TRACE(modo == 0 ? "aperture sciolte" : "in un ricalcolo");
        std::optional<records::DescrittoriFissi> descrittori;
        std::optional<isam::LottoLetture> lotto;
        if (modo == 1) {
            descrittori.emplace();
            lotto.emplace();
        }
        Dichiarazione d;
        d.NomeFile("tk.dic");
        ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
        // K_A K_B K_C K_B2 K_D
        auto giri = [&](const char* rossi, const char* bianchi, const char* verdi) {
            for (int i = 0; i < 12; ++i)
                for (const auto& [cf, attesi] : {std::pair{Rossi, rossi}, {Bianchi, bianchi}, {Verdi, verdi}}) {
                    ASSERT_TRUE(d.ApriDichiarante(cf));
                    ASSERT_EQ(Compilati(d), attesi) << cf << " " << i;
                }
        };
        ASSERT_NO_FATAL_FAILURE(giri("11000", "00100", "00000"));
        ASSERT_NO_FATAL_FAILURE(aggiungi(Verdi, 'D', '1'));
        ASSERT_NO_FATAL_FAILURE(aggiungi(Verdi, 'B', '2'));
        ASSERT_NO_FATAL_FAILURE(giri("11000", "00100", "01011"));
        // Opened again after another connection deleted his records, and after this process
        // wrote one back: each opening finds them as they stand.
        ASSERT_TRUE(d.ApriDichiarante(Verdi));
        ASSERT_NO_FATAL_FAILURE(CambiaFuori(db, Verdi, std::nullopt));
        ASSERT_TRUE(d.ApriDichiarante(Verdi));
        EXPECT_EQ(Compilati(d), "00000");
        ASSERT_NO_FATAL_FAILURE(aggiungi(Verdi, 'C', '1'));
        ASSERT_TRUE(d.ApriDichiarante(Verdi));
        EXPECT_EQ(Compilati(d), "00100");
        // The host writes his D once K_A is derived: K_D, derived after it, finds it.
        bool scritto = false;
        auto connessione = d.AggiornamentoFlagQuadroManuale.Collega([&](std::string& k, int&) {
            if (k != "K_A" || scritto) return;
            scritto = true;
            aggiungi(Verdi, 'D', '1');
        });
        ASSERT_TRUE(d.ApriDichiarante(Verdi));
        EXPECT_TRUE(scritto);
        EXPECT_EQ(Compilati(d), "00101");
        d.AggiornamentoFlagQuadroManuale.Scollega(connessione);
        ASSERT_NO_FATAL_FAILURE(CambiaFuori(db, Verdi, std::nullopt));
    }
}

// An object given back as new (Ricicla) and opened again is as a new one: it keeps the quadri of
// its dictionary within a scope of fixed descriptors, but nothing of the declarant it had open, of
// the archives opened through it or of what it derived before the records were written again; a
// descriptor edited meanwhile is read by the next scope, another dictionary gives its own quadri.
TEST_F(Quadri, UnOggettoRiciclatoSiApreComeUnoNuovo) {
    std::string altrove = DescrittoreTq;
    altrove.replace(altrove.find("/usr/diz4/tq "), 13, "/usr/diz4/tqaltro ");
    Dichiarazione d;
    {
        records::DescrittoriFissi lotto;
        Apri(d);
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        EXPECT_EQ(Compilati(d), "10100");
        DescrittoreQuadro* q2 = d.Quadro("Q_2");
        d.QuadroAttivo("Q_1");
        d.Anno(2020);
        d.InElaborazione(true);
        d.Quadro("Q_1")->Stato().Confermato(true);
        ArchivioQuadro* a = q2->Archivi().Item(0);
        a->Impostazione = 7;
        ASSERT_TRUE(a->Apri(3, 1, 1, 1));
        EXPECT_EQ(Dichiarazione::Corrente(), &d);
        ASSERT_TRUE(d.Ricicla());
        EXPECT_EQ(Dichiarazione::Corrente(), nullptr);
        EXPECT_EQ(isam::Connessioni().inUso, 0);  // the archive opened through it is closed
        EXPECT_FALSE(d.DichiaranteAperto());
        EXPECT_EQ(d.NomeFile(), "");
        EXPECT_EQ(d.QuadroAttivo(), "");
        EXPECT_EQ(d.Anno(), 0);
        EXPECT_FALSE(d.InElaborazione());
        EXPECT_EQ(d.Dichiarante().CodiceAzienda(), 0);

        // Rows written after its opening.
        Togli(Rossi, '1', 1);
        Togli(Rossi, '1', 2);
        Aggiungi(Rossi, '2', 1, "nuovo");
        Apri(d);
        EXPECT_EQ(d.Quadro("Q_2"), q2);
        EXPECT_EQ(Dichiarazione::Corrente(), &d);
        EXPECT_EQ(q2->Archivi().Item(0)->Impostazione, 0);
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        EXPECT_EQ(Compilati(d), "01100");
        Dichiarazione nuovo;
        Apri(nuovo);
        ASSERT_TRUE(nuovo.ApriDichiarante(Rossi));
        for (const char* k : {"Q_1", "Q_2", "Q_CR", "Q_NOARC", "Q_SENZA"}) {
            const StatoQuadro& r = d.Quadro(k)->Stato();
            const StatoQuadro& n = nuovo.Quadro(k)->Stato();
            EXPECT_EQ(r.Compilato(), n.Compilato()) << k;
            EXPECT_EQ(r.Confermato(), n.Confermato()) << k;
            EXPECT_EQ(r.Abilitato(), n.Abilitato()) << k;
        }
        EXPECT_TRUE(d.Quadro("Q_1")->Stato().Confermato());
        Scrivi("descrittori/tq.x", altrove);
        ASSERT_TRUE(d.Ricicla());
    }
    {
        records::DescrittoriFissi lotto;
        Apri(d);
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        EXPECT_EQ(Compilati(d), "00000");  // the archive the edited descriptor names does not exist
        ASSERT_TRUE(d.Ricicla());
        d.NomeFile("740.dic");
        ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
        EXPECT_EQ(d.Chiave(), "740");
        EXPECT_EQ(d.TrovaQuadro("Q_1"), nullptr);
        ASSERT_TRUE(d.TrovaQuadro("740_RN"));
    }
    // An object with a handler of its own is not given back.
    d.CambioDichiarante.Collega([] {});
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_FALSE(d.Ricicla());
    EXPECT_TRUE(d.DichiaranteAperto());
    EXPECT_EQ(Dichiarazione::Corrente(), &d);
}

// The quadri kept in the archive of the declarant's general record. Where a unique index is keyed
// by the declarant's 17 bytes the opening's read of the general record tells what the archive
// holds of him, as long as the archive is read in that same transaction; where the declarant may
// have several records there (an index with duplicates) the others are read too. A host handler
// that deletes the general record while the states are derived is seen by the quadri after it.
TEST_F(Quadri, IQuadriNellArchivioDelRecordGeneraleLoSeguono) {
    struct Caso {
        const char* nome;
        const char* archivio;
        const char* indici;  // the archive's indexes; the general record is read on "tgg"
    };
    const Caso casi[] = {
        {"unico", "tgu", "INDICE 0 0 tgg GTR:0:1:0 GCOFI:1:16:0\n"},
        {"con duplicati", "tgd", "INDICE 0 0 tgk GTR:0:1:0 GCOFI:1:16:0 GSEZ:17:1:0\n"
                          "INDICE 0 1 tgg DUPLICATI GTR:0:1:0 GCOFI:1:16:0\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const bool unico = std::string(c.nome) == "unico";
        Scrivi("descrittori/tg.x", std::string("DESCRITTORE TG\nVERSIONE 1.0\nARCHIVIO 0 /usr/diz4/") + c.archivio +
                                       " 64\n" + c.indici +
                                       "LAYOUT 0 TG 0 64\n"
                                       "CAMPO GTR    0  0  1  1 0\n"
                                       "CAMPO GCOFI  0  1 16 16 0\n"
                                       "CAMPO GSEZ   0 17  1  1 0\n"
                                       "CAMPO GSEGNO 0 20  1  1 0\n");
        Scrivi("dizionari/tg.dic", "[DIZIONARIO]\nChiave = TG\nDescrittoreGenerale = tg\nLayoutGenerale = 0\n"
                                   "IndiceGenerale = tgg\n[PROCEDURA P]\n"
                                   "[QUADRO G_PRIMA]\nProcedura = P\nDescrittore = tq\n"
                                   "[QUADRO G]\nProcedura = P\nDescrittore = tg\n"
                                   "[QUADRO G_X]\nProcedura = P\nDescrittore = tg\nFiltro = 20:X\n"
                                   "[QUADRO G_2]\nProcedura = P\nDescrittore = tg\nFiltro = 17:2\n");
        // The record of tg with that key, on the archive (kept open by `p`).
        auto chiave = [&](Pds& p, std::shared_ptr<Record>& r, const char* cf, char sez) {
            ASSERT_NO_FATAL_FAILURE(RecordVuoto(p, "tg", r));
            r->Field("GTR").SetValue("A");
            r->Field("GCOFI").SetValue(cf);
            r->Field("GSEZ").SetValue(std::string(1, sez));
        };
        auto aggiungi = [&](const char* cf, char sez, const char* segno) {
            Pds p;
            std::shared_ptr<Record> r;
            ASSERT_NO_FATAL_FAILURE(chiave(p, r, cf, sez));
            r->Field("GSEGNO").SetValue(segno);
            ASSERT_EQ(r->Save(1), 0);
        };
        ASSERT_NO_FATAL_FAILURE(aggiungi(Rossi, '1', "X"));
        ASSERT_NO_FATAL_FAILURE(aggiungi(Bianchi, '1', ""));
        if (!unico) {
            ASSERT_NO_FATAL_FAILURE(aggiungi(Bianchi, '2', "X"));
        }
        for (int modo : {0, 1}) {
            SCOPED_TRACE(modo == 0 ? "aperture sciolte" : "in un ricalcolo");
            std::optional<records::DescrittoriFissi> descrittori;
            std::optional<isam::LottoLetture> lotto;
            if (modo == 1) {
                descrittori.emplace();
                lotto.emplace();
            }
            Dichiarazione d;
            d.NomeFile("tg.dic");
            ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
            for (int giro = 0; giro < 2; ++giro) {
                // G_PRIMA G G_X G_2
                ASSERT_TRUE(d.ApriDichiarante(Rossi));
                EXPECT_EQ(Compilati(d), "1110") << giro;
                ASSERT_TRUE(d.ApriDichiarante(Bianchi));
                EXPECT_EQ(Compilati(d), unico ? "1100" : "1111") << giro;
                ASSERT_FALSE(d.ApriDichiarante(Verdi));
            }
            // Where the general record is all the declarant has there, the opening reads it once.
            static int letture = 0;
            static std::string file;
            letture = 0;
            file = std::string(c.archivio) + ".db";
            isam::OsservaLetture([](const isam::LetturaOsservata& o) {
                if (o.db && o.db->ends_with(file)) ++letture;
            });
            ASSERT_TRUE(d.ApriDichiarante(Rossi));
            isam::OsservaLetture(nullptr);
            EXPECT_EQ(Compilati(d), "1110");
            EXPECT_EQ(letture, unico ? 1 : 3);
            // Deleted by the host after the general record was read: gone for the quadri after it.
            bool tolto = false;
            auto connessione = d.AggiornamentoFlagQuadroManuale.Collega([&](std::string& k, int&) {
                if (k != "G_PRIMA" || tolto) return;
                tolto = true;
                Pds p;
                std::shared_ptr<Record> r;
                ASSERT_NO_FATAL_FAILURE(chiave(p, r, Rossi, '1'));
                EXPECT_EQ(r->Delete(), 0);
            });
            ASSERT_TRUE(d.ApriDichiarante(Rossi));
            EXPECT_TRUE(tolto);
            EXPECT_EQ(Compilati(d), "1000");
            d.AggiornamentoFlagQuadroManuale.Scollega(connessione);
            ASSERT_NO_FATAL_FAILURE(aggiungi(Rossi, '1', "X"));
            // Deleted and written again by another connection between two openings (in a
            // recomputation the archive stays open from one opening to the next): each opening
            // reads the general record as the archive now holds it.
            const std::filesystem::path db = radice_ / "diz4" / (std::string(c.archivio) + ".db");
            ASSERT_TRUE(d.ApriDichiarante(Rossi));
            ASSERT_NO_FATAL_FAILURE(CambiaFuori(db, Rossi, std::nullopt));
            EXPECT_FALSE(d.ApriDichiarante(Rossi));
            ASSERT_TRUE(d.ApriDichiarante(Bianchi));
            ASSERT_NO_FATAL_FAILURE(aggiungi(Rossi, '1', "X"));
            ASSERT_TRUE(d.ApriDichiarante(Rossi));
            EXPECT_EQ(Compilati(d), "1110");
            ASSERT_NO_FATAL_FAILURE(CambiaFuori(db, Rossi, std::pair<std::size_t, char>{20, ' '}));
            ASSERT_TRUE(d.ApriDichiarante(Rossi));
            EXPECT_EQ(Compilati(d), "1100");
            ASSERT_NO_FATAL_FAILURE(CambiaFuori(db, Rossi, std::pair<std::size_t, char>{20, 'X'}));
            // Let go of and taken away (a restore): not found; put back: found again.
            ASSERT_TRUE(d.ApriDichiarante(Rossi));
            ASSERT_EQ(isam::RilasciaFile(db), 0);
            const std::filesystem::path copia = radice_ / "tg.copia";
            std::filesystem::rename(db, copia);
            EXPECT_FALSE(d.ApriDichiarante(Rossi));
            ASSERT_EQ(isam::RilasciaFile(db), 0);
            std::filesystem::rename(copia, db);
            ASSERT_TRUE(d.ApriDichiarante(Rossi));
            EXPECT_EQ(Compilati(d), "1110");
        }
    }
}

// Within a recomputation the states' archive stays open from one declarant to the next as the
// quadri's do: a state written between two openings is read by the next one, and the archive can
// be let go of between them (a restore) and is read again afresh.
TEST_F(Quadri, InUnRicalcoloGliStatiSiRileggonoDaUnaDichiarazioneAllAltra) {
    records::DescrittoriFissi descrittori;
    isam::LottoLetture lotto;
    Dichiarazione d;
    Apri(d);
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_FALSE(d.Quadro("Q_NOARC")->Stato().Stampato());
    d.Quadro("Q_NOARC")->Stato().Stampato(true);
    ASSERT_TRUE(d.ApriDichiarante(Bianchi));
    EXPECT_FALSE(d.Quadro("Q_NOARC")->Stato().Stampato());
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_TRUE(d.Quadro("Q_NOARC")->Stato().Stampato());
    d.Quadro("Q_NOARC")->Stato().Escluso(true);
    ASSERT_EQ(isam::RilasciaFile(radice_ / "diz4" / "redstati.db"), 0);
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_TRUE(d.Quadro("Q_NOARC")->Stato().Stampato());
    EXPECT_TRUE(d.Quadro("Q_NOARC")->Stato().Escluso());
    ASSERT_TRUE(d.ApriDichiarante(Bianchi));
    EXPECT_FALSE(d.Quadro("Q_NOARC")->Stato().Escluso());
}

TEST_F(Quadri, IlRegistroPercorreIRecordDelQuadroInOrdine) {
    Dichiarazione d;
    Apri(d);
    RegistroQuadro* reg = d.Quadro("Q_1")->Reg(0);
    ASSERT_TRUE(reg);
    EXPECT_FALSE(reg->Apri(1, 1, 2, 1));  // no declarant open
    EXPECT_THROW(reg->Field("TQTESTO"), Errore);
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_EQ(reg->NomeArchivio(), "/usr/diz4/tq");
    EXPECT_EQ(d.Quadro("Q_1")->NomeLayout(), "TQ");
    EXPECT_EQ(d.Quadro("Q_SENZA")->NomeLayout(), "");
    ASSERT_TRUE(reg->Apri(1, 1, 2, 1));
    std::vector<std::string> visti;
    for (; !reg->Fine(); reg->Successivo()) visti.push_back(reg->Field("TQTESTO").Testo());
    EXPECT_EQ(visti, (std::vector<std::string>{"uno", "due"}));
    EXPECT_EQ(reg->Successivo(), 1);
    EXPECT_EQ(reg->Primo(), 0);
    EXPECT_EQ(reg->Field("TQTESTO").Testo(), "uno");
    reg->Chiudi();
    EXPECT_FALSE(reg->Record());

    // A section without records, and a list without an archive of its own.
    RegistroQuadro* r2 = d.Quadro("Q_2")->Reg(0);
    ASSERT_TRUE(r2->Apri(1, 1, 1, 1));
    EXPECT_TRUE(r2->Fine());
    RegistroQuadro* r3 = d.Quadro("Q_NOARC")->Reg(0);
    EXPECT_EQ(r3->NomeArchivio(), "");
    ASSERT_TRUE(r3->Apri(1, 1, 1, 1));
    EXPECT_TRUE(r3->Fine());
    EXPECT_EQ(d.Quadro("Q_SENZA")->Reg(0), nullptr);
}

// Each quadro's whole state and whether its record list is open, one line a quadro.
std::string StatiInteri(Dichiarazione& d) {
    std::string t;
    for (const auto& q : d.Quadri()) {
        const StatoQuadro& s = q->Stato();
        t += q->Chiave() + ":";
        for (bool b : {s.Compilato(), s.CompilatoOriginale(), s.Stampato(), s.Abilitato(), s.Confermato(), s.Escluso(),
                       s.FlagAusiliario(), s.Definitivo()})
            t += b ? '1' : '0';
        RegistroQuadro* r = q->Reg(0);
        t += " " + s.DataStampa() + (r && r->Aperto() ? " aperto" : "") + "\n";
    }
    return t;
}

// At every opening each quadro starts as new, whatever the opening before set (the states it
// read, the compiled flags it derived, a flag or a date set by hand, a record list opened) and
// whether or not the next declarant has anything stored: as a fresh object opening him finds it.
TEST_F(Quadri, OgniAperturaTrovaIQuadriComeNuovi) {
    auto comeNuovo = [&](const char* cf) {
        Dichiarazione e;
        Apri(e);
        EXPECT_TRUE(e.ApriDichiarante(cf));
        return StatiInteri(e);
    };
    Dichiarazione d;
    Apri(d);
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    StatoQuadro& s = d.Quadro("Q_2")->Stato();
    s.Stampato(true);
    s.Abilitato(false);
    s.Confermato(true);
    s.Escluso(true);
    s.FlagAusiliario(true);
    s.Definitivo(true);
    d.Quadro("Q_NOARC")->Stato().DataStampa("20230105");  // a date alone
    ASSERT_TRUE(d.Quadro("Q_CR")->Reg(0)->Apri(1, 0, 0, 0));
    const std::string rossi = StatiInteri(d);
    for (const char* cf : {Verdi, Rossi, Bianchi, Verdi}) {
        SCOPED_TRACE(cf);
        ASSERT_TRUE(d.ApriDichiarante(cf));
        EXPECT_EQ(StatiInteri(d), comeNuovo(cf));
        // A list opened on a quadro that nothing else of the opening set.
        if (cf == Verdi) ASSERT_TRUE(d.Quadro("Q_1")->Reg(0)->Apri(1, 0, 0, 0));
    }
    // What was set by hand was stored: Rossi finds it, his list closed.
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    std::string senzaLista = rossi;
    senzaLista.replace(senzaLista.find(" aperto"), 7, "");
    EXPECT_EQ(StatiInteri(d), senzaLista);
}

// A state stored while the opening derives the quadri is in the states' archive for the quadri
// derived after it: one kept in that very archive finds it, one derived before found it empty.
TEST_F(Quadri, UnoStatoRegistratoDuranteLAperturaValePerIQuadriSeguenti) {
    Scrivi("dizionari/ts.dic", TestaDizionario("TS", "P") + R"([QUADRO S_PRIMA]
Procedura = P
Descrittore = redstati
[QUADRO Q_1]
Procedura = P
Descrittore = tq
Filtro = 17:1
[QUADRO S_DOPO]
Procedura = P
Descrittore = redstati
)");
    {
        // Another declarant's states make the states' archive.
        Dichiarazione altra;
        Apri(altra);
        ASSERT_TRUE(altra.ApriDichiarante(Bianchi));
    }
    Dichiarazione d;
    d.NomeFile("ts.dic");
    ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_EQ(Compilati(d), "011");
}

// A declarant's states are his return's: those he has under dictionaries of another key (before
// and after its own in the archive) and those of the declarants beside him are not its.
TEST_F(Quadri, OgniDizionarioTrovaSoloGliStatiDelDichiarante) {
    for (const char* chiave : {"ALT", "ZZZ"})
        Scrivi(std::string("dizionari/") + chiave + ".dic", TestaDizionario(chiave, "P") + QuadriSezioni);
    auto stampati = [&](const char* file, const char* cf) {
        Dichiarazione d;
        d.NomeFile(file);
        EXPECT_TRUE(d.Apri()) << d.UltimoErrore();
        EXPECT_TRUE(d.ApriDichiarante(cf));
        std::string t;
        for (const char* q : {"Q_1", "Q_2"}) t += d.Quadro(q)->Stato().Stampato() ? '1' : '0';
        return t;
    };
    auto stampa = [&](const char* file, const char* cf, const char* q) {
        Dichiarazione d;
        d.NomeFile(file);
        ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
        ASSERT_TRUE(d.ApriDichiarante(cf));
        d.Quadro(q)->Stato().Stampato(true);
    };
    stampa("ALT.dic", Rossi, "Q_1");
    stampa("ZZZ.dic", Rossi, "Q_2");
    stampa("tq.dic", Bianchi, "Q_1");
    stampa("tq.dic", Verdi, "Q_2");
    EXPECT_EQ(stampati("tq.dic", Rossi), "00");
    EXPECT_EQ(stampati("ALT.dic", Rossi), "10");
    EXPECT_EQ(stampati("ZZZ.dic", Rossi), "01");
    EXPECT_EQ(stampati("tq.dic", Bianchi), "10");
    EXPECT_EQ(stampati("ALT.dic", Verdi), "00");
}

// Two stored states whose names differ only by blanks are one quadro's: the one read later, in the
// order of the key, holds (the blank comes first), for the declaration's record as for a quadro's.
TEST_F(Quadri, DiDueStatiDelloStessoQuadroValeQuelloLettoDopo) {
    std::string chiaveDizionario;
    {
        Dichiarazione d;
        ASSERT_NO_FATAL_FAILURE(Apri(d));
        chiaveDizionario = d.Chiave();
    }
    auto registra = [&](const char* cf, const char* quadro, const char* campo, const char* valore) {
        Pds p;
        std::shared_ptr<Record> r;
        ASSERT_NO_FATAL_FAILURE(RecordVuoto(p, "redstati", r));
        r->Field("STTR").SetRawValue("A");
        r->Field("STCOFI").SetRawValue(cf);
        r->Field("STDIZ").SetRawValue(chiaveDizionario);
        r->Field("STQUADRO").SetRawValue(quadro);
        r->Field(campo).SetRawValue(valore);
        ASSERT_EQ(r->Save(1), 0);
    };
    // Rossi's two read one after the other; Verdi's with the declaration's between them.
    ASSERT_NO_FATAL_FAILURE(registra(Rossi, " *", "STCHIUSA", "S"));
    ASSERT_NO_FATAL_FAILURE(registra(Rossi, "*", "STCHIUSA", "N"));
    ASSERT_NO_FATAL_FAILURE(registra(Verdi, " Q_1", "STSTAMPATO", "N"));
    ASSERT_NO_FATAL_FAILURE(registra(Verdi, "*", "STCHIUSA", "S"));
    ASSERT_NO_FATAL_FAILURE(registra(Verdi, "Q_1", "STSTAMPATO", "S"));
    Dichiarazione d;
    ASSERT_NO_FATAL_FAILURE(Apri(d));
    for (const char* cf : {Rossi, Verdi, Rossi}) {
        SCOPED_TRACE(cf);
        ASSERT_TRUE(d.ApriDichiarante(cf));
        EXPECT_EQ(d.DichiarazioneChiusa(), cf == std::string(Verdi));
        EXPECT_EQ(d.Quadro("Q_1")->Stato().Stampato(), cf == std::string(Verdi));
    }
}

TEST_F(Quadri, UnValoreImpostatoValeFinoAllaProssimaDerivazione) {
    Dichiarazione d;
    Apri(d);
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    ASSERT_TRUE(d.ImpostaCompilato("Q_2", 1));
    ASSERT_TRUE(d.ImpostaCompilato("Q_NOARC", 1));
    EXPECT_EQ(Compilati(d), "11110");
    d.RileggiStati();
    EXPECT_EQ(Compilati(d), "10110");  // Q_2 follows its archive again; Q_NOARC keeps its value

    Togli(Rossi, '1', 1);
    Togli(Rossi, '1', 2);
    d.QuadroAttivo("Q_1");
    std::string vuota;
    long ris = -1;
    d.AggiornaStatoQuadro(vuota, true, false, ris);  // empty key: the active quadro
    EXPECT_EQ(ris, 0);
    EXPECT_EQ(Compilati(d), "00110");
    EXPECT_FALSE(d.ImpostaCompilato("Q_XX", 1));
    // The stored value of a quadro without archive survives a new session.
    Dichiarazione e;
    Apri(e);
    ASSERT_TRUE(e.ApriDichiarante(Rossi));
    EXPECT_EQ(Compilati(e), "00110");
}

// At the next opening each quadro finds its own stored state, whatever the length of its name,
// a quadro without one keeps the state it starts with, and the whole declaration finds its own.
TEST_F(Quadri, OgniQuadroRitrovaIlSuoStatoRegistrato) {
    const std::vector<std::string> nomi{"Q", "Q_SETTE", "Q_OTTO_8", "Q_PIU_DI_SETTE", "Q_SETT2", "Q_1"};
    auto dizionario = [&](const std::vector<std::string>& quadri) {
        std::string diz = TestaDizionario("TST", "P");
        for (const std::string& n : quadri) diz += "[QUADRO " + n + "]\nProcedura = P\nDescrittore = tq\nArchivio = -\n";
        return diz;
    };
    Scrivi("dizionari/tl.dic", dizionario(nomi));
    // The same dictionary's quadri in another order, after one more.
    std::vector<std::string> altri{"Q_ALTRO"};
    for (std::size_t i = 0; i < nomi.size(); ++i) altri.push_back(nomi[(i + 2) % nomi.size()]);
    Scrivi("dizionari/tl2.dic", dizionario(altri));
    auto data = [](std::size_t i) { return "2023010" + std::to_string(i + 1); };
    // What each declarant stored by quadro: the print date, and whether excluded. Rossi's in another
    // order than the quadri's and one not at all; Verdi's fewer, under other names at the same
    // places of the reads, two with one date (Rossi's fourth) and one with none.
    struct Stato {
        std::string data;
        bool escluso = false;
    };
    const std::map<std::string, std::map<std::size_t, Stato>> stati{
        {Rossi, {{4, {data(4)}}, {0, {data(0)}}, {3, {data(3)}}, {2, {data(2)}}, {5, {data(5)}}}},
        {Verdi, {{5, {data(3), true}}, {1, {data(3)}}, {3, {""}}}},
        {Bianchi, {}},
    };
    for (const auto& [cf, suoi] : stati) {
        Dichiarazione d;
        d.NomeFile("tl.dic");
        ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
        ASSERT_TRUE(d.ApriDichiarante(cf));
        for (const auto& [i, st] : suoi) {
            StatoQuadro& s = d.Quadro(nomi[i])->Stato();
            s.DataStampa(st.data);
            s.Escluso(st.escluso);
            s.Stampato(true);
        }
        if (cf == Rossi) d.DichiarazioneChiusa(true);
    }
    Dichiarazione d;
    d.NomeFile("tl.dic");
    ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
    for (const char* dic : {"tl.dic", "tl2.dic"}) {
        SCOPED_TRACE(dic);
        if (dic != std::string("tl.dic")) {
            d.NomeFile(dic);
            ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
        }
        for (const char* cf : {Bianchi, Rossi, Verdi, Rossi, Verdi}) {
            SCOPED_TRACE(cf);
            ASSERT_TRUE(d.ApriDichiarante(cf));
            const auto& suoi = stati.at(cf);
            for (std::size_t i = 0; i < nomi.size(); ++i) {
                SCOPED_TRACE(nomi[i]);
                const StatoQuadro& s = d.Quadro(nomi[i])->Stato();
                const auto it = suoi.find(i);
                EXPECT_EQ(s.Stampato(), it != suoi.end());
                EXPECT_EQ(s.DataStampa(), it != suoi.end() ? it->second.data : "");
                EXPECT_EQ(s.Escluso(), it != suoi.end() && it->second.escluso);
            }
            if (dic != std::string("tl.dic")) EXPECT_FALSE(d.Quadro("Q_ALTRO")->Stato().Stampato());
            EXPECT_EQ(d.DichiarazioneChiusa(), cf == std::string(Rossi));
        }
    }
}

TEST_F(Quadri, IFlagManualiDellOspiteRestano) {
    suite::FissaOrologio(suite::DataOra{2023, 6, 5, 9, 7, 3});
    Dichiarazione d;
    Apri(d);
    std::vector<std::string> eventi;
    d.AggiornamentoFlagDichiarazione.Collega([&] { eventi.push_back("Flag"); });
    // The shell's rule for its CR quadro, written against the return's members.
    d.AggiornamentoFlagQuadroManuale.Collega([&](std::string& k, int& codice) {
        eventi.push_back(k);
        if (k != "Q_CR") return;
        DescrittoreQuadro* q = d.Quadro(k);
        StatoQuadro& s = q->Stato();
        RegistroQuadro* r = q->Reg(0);
        ASSERT_TRUE(r->Apri(1, 1, 2, 1));
        s.Escluso(false);
        s.FlagAusiliario(false);
        s.Stampato(false);
        s.DataStampa("");
        s.Compilato(false);
        s.Confermato(false);
        if (!r->Fine() && r->Field("QCRCOMP").Testo() == "S") {
            s.Stampato(true);
            auto o = suite::Adesso();
            char buf[9];
            std::snprintf(buf, sizeof buf, "%04d%02d%02d", o.anno, o.mese, o.giorno);
            s.DataStampa(buf);
        }
        r->Chiudi();
        codice = 1;
    });
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_EQ(eventi, (std::vector<std::string>{"Q_1", "Q_2", "Q_CR", "Q_NOARC", "Q_SENZA", "Flag"}));
    const StatoQuadro& cr = d.Quadro("Q_CR")->Stato();
    EXPECT_FALSE(cr.Compilato());  // cleared by the host although the quadro has records
    EXPECT_TRUE(cr.Stampato());
    EXPECT_EQ(cr.DataStampa(), "20230605");
    std::string k = "Q_CR";
    d.AggiornaStatoQuadro(k, true, true);
    EXPECT_FALSE(d.Quadro("Q_CR")->Stato().Compilato());
    suite::FissaOrologio(std::nullopt);
}

TEST_F(Quadri, InSimulazioneCompilatoOriginaleGuardaLaDichiarazioneVera) {
    Dichiarazione d;
    suite::ImpostaLivelloSimulazione(1);
    Apri(d);
    // The simulation has no anagraphic archive and no quadro archive of its own yet.
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_EQ(d.Dichiarante().CodiceAzienda(), 7);
    const StatoQuadro& s = d.Quadro("Q_1")->Stato();
    EXPECT_FALSE(s.Compilato());
    EXPECT_TRUE(s.CompilatoOriginale());
    d.Quadro("Q_NOARC")->Stato().Escluso(true);
    d.Chiudi();
    // States of a simulation are its own.
    suite::ImpostaLivelloSimulazione(0);
    Apri(d);
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_FALSE(d.Quadro("Q_NOARC")->Stato().Escluso());
    EXPECT_TRUE(d.Quadro("Q_1")->Stato().Compilato());
}

TEST_F(Quadri, UnaDichiarazionePerPeriodoLeggeIlMeseScelto) {
    {
        Pds p;
        ASSERT_TRUE(p.Load("deldel01"));
        ASSERT_GE(p.ApriArchivio(0), 0);
        for (int mese : {5, 6}) {
            auto r = p.Record(0);
            r->Clear();
            r->Field("DLTR").SetValue("A");
            r->Field("DLCOFI").SetValue(Rossi);
            r->Field("DLANNO").SetValue(2023);
            r->Field("DLMESE").SetValue(mese);
            r->Field("VARIE_DIS").SetValue(mese == 5 ? "A" : "B");
            ASSERT_EQ(r->Save(1), 0);
        }
    }
    Dichiarazione d;
    d.NomeFile("del.dic");
    ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
    d.Anno(2023);
    d.Mese(6);
    long c = 0;
    ASSERT_TRUE(d.ApriDichiarante(Rossi, c));
    EXPECT_EQ(c, 7);  // from the shared register
    EXPECT_EQ(d.RecordGenerale()->Field("AUCOGNO").Testo(), "ROSSI");
    RegistroQuadro* r = d.Quadro("DEL_DEL")->Reg(0);
    ASSERT_TRUE(r->Apri(1, 1, 1, 1));
    ASSERT_FALSE(r->Fine());
    EXPECT_EQ(r->Field("VARIE_DIS").Testo(), "B");
    EXPECT_EQ(r->Successivo(), 1);
    r->Chiudi();
    d.Mese(7);
    ASSERT_TRUE(r->Apri(1, 1, 1, 1));
    EXPECT_TRUE(r->Fine());
    EXPECT_TRUE(d.Quadro("DEL_DEL")->Stato().Compilato());  // derived at the opening, month 6
}

}  // namespace
