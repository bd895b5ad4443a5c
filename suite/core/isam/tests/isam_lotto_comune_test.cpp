#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "isam/note.h"
#include "isam_fixture.h"

namespace {

using LottoComune = RadiceTemporanea;

// How many records the archive holds, read through a handle of its own.
size_t Conta(const char* nome) {
    int h = isamoo(nome, "r", "m");
    EXPECT_GE(h, 1) << nome;
    size_t n = 0;
    std::string b(kLun, '\0');
    for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) ++n;
    isamcl(h);
    return n;
}

// Writes one record through a handle that is closed at once, as a routine that opens, writes
// and closes an archive of its own does.
void ScriviEChiudi(const char* nome, const std::string& rec) {
    int h = isamoo(nome, "u", "m");
    ASSERT_GE(h, 1) << nome;
    ASSERT_EQ(isamwa(h, rec.c_str()), 0) << get_iserrno();
    isamcl(h);
}

TEST_F(LottoComune, EveryArchiveWrittenIsKeptUntilTheEndAndDroppedOrCommittedTogether) {
    isamcl(Nuovo("/usr/diz4/qp"));
    isamcl(Nuovo("/usr/base/unica"));
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    EXPECT_TRUE(isam::LottoComuneAperto());
    EXPECT_EQ(isam::InizioLottoComune(), -1);  // not nested
    EXPECT_EQ(get_iserrno(), isam::LottoErrato);
    ScriviEChiudi("/usr/diz4/qp", Rec("AAA", 1));
    ScriviEChiudi("/usr/base/unica", Rec("BBB", 1));
    ScriviEChiudi("/usr/diz4/qp", Rec("AAA", 2));
    EXPECT_EQ(Conta("/usr/diz4/qp"), 2u);  // seen inside the process although every handle closed
    ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    EXPECT_FALSE(isam::LottoComuneAperto());
    EXPECT_EQ(Conta("/usr/diz4/qp"), 0u);
    EXPECT_EQ(Conta("/usr/base/unica"), 0u);

    ASSERT_EQ(isam::InizioLottoComune(), 0);
    ScriviEChiudi("/usr/diz4/qp", Rec("AAA", 1));
    ScriviEChiudi("/usr/base/unica", Rec("BBB", 1));
    ASSERT_EQ(isam::ConfermaLottoComune(), 0);
    EXPECT_EQ(Conta("/usr/diz4/qp"), 1u);
    EXPECT_EQ(Conta("/usr/base/unica"), 1u);
    // Outside the common batch every write is committed at once again.
    ScriviEChiudi("/usr/diz4/qp", Rec("AAA", 2));
    EXPECT_EQ(isam::AnnullaLottoComune(), -1);
    EXPECT_EQ(get_iserrno(), isam::LottoErrato);
    EXPECT_EQ(Conta("/usr/diz4/qp"), 2u);
}

// A save as the record layer makes it (a rewrite, and the add when there is no such record) inside
// a batch over two archives: a rewrite or a delete of a record that is not there fails and leaves
// nothing, the add that follows is taken, and so are the later rewrites of records old and new;
// the batch is stored whole, and dropped whole.
TEST_F(LottoComune, ARewriteOfAnAbsentRecordFailsAndTheAddAfterItIsStoredWithTheBatch) {
    int qp = Nuovo("/usr/diz4/qp");
    int un = Nuovo("/usr/base/unica");
    ASSERT_EQ(isamwa(qp, Rec("VECCHIO", 1)), 0);
    auto leggi = [](int h, const std::string& chiave) {
        std::string b = chiave;
        return isamrk(h, b.data(), 0) == 0 ? b : std::string();
    };
    for (const bool conferma : {false, true}) {
        SCOPED_TRACE(conferma ? "confermato" : "annullato");
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        ASSERT_EQ(isamwa(un, Rec("ALTRO", 1)), 0);
        const std::string nuovo = Rec("NUOVO", 1, 'P', 0, "", "prima");
        EXPECT_EQ(isamrw(qp, nuovo), -1);
        EXPECT_EQ(get_iserrno(), isam::RecordAssente);
        EXPECT_EQ(isamdr(qp, nuovo), -1);
        EXPECT_EQ(get_iserrno(), isam::RecordAssente);
        EXPECT_EQ(isamwa(qp, nuovo), 0) << get_iserrno();
        const std::string dopo = Rec("NUOVO", 1, 'P', 0, "", "dopo");
        const std::string vecchio = Rec("VECCHIO", 1, 'P', 0, "", "riscritto");
        EXPECT_EQ(isamrw(qp, dopo), 0) << get_iserrno();
        EXPECT_EQ(isamrw(qp, vecchio), 0) << get_iserrno();
        EXPECT_EQ(leggi(qp, nuovo), dopo);
        ASSERT_EQ(conferma ? isam::ConfermaLottoComune() : isam::AnnullaLottoComune(), 0) << get_iserrno();
        EXPECT_EQ(leggi(qp, nuovo), conferma ? dopo : std::string());
        EXPECT_EQ(leggi(qp, vecchio), conferma ? vecchio : Rec("VECCHIO", 1));
        EXPECT_EQ(Conta("/usr/base/unica"), conferma ? 1u : 0u);
    }
    isamcl(qp);
    isamcl(un);
}

TEST_F(LottoComune, AnArchiveWithABatchOfItsOwnKeepsItAndAJoinedOneRefusesSingleBatchCalls) {
    int proprio = Nuovo("/usr/diz4/qp");
    int unito = Nuovo("/usr/base/unica");
    ASSERT_EQ(isam::InizioLotto(proprio), 0);
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    ASSERT_EQ(isamwa(proprio, Rec("AAA", 1).c_str()), 0);
    ASSERT_EQ(isamwa(unito, Rec("BBB", 1).c_str()), 0);
    EXPECT_EQ(isam::ConfermaLotto(unito), -1);
    EXPECT_EQ(get_iserrno(), isam::LottoErrato);
    EXPECT_EQ(isam::AnnullaLotto(unito), -1);
    ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    ASSERT_EQ(isam::ConfermaLotto(proprio), 0);
    isamcl(proprio);
    isamcl(unito);
    EXPECT_EQ(Conta("/usr/diz4/qp"), 1u);
    EXPECT_EQ(Conta("/usr/base/unica"), 0u);
}

TEST_F(LottoComune, EndingWithoutOneOpenFails) {
    EXPECT_EQ(isam::ConfermaLottoComune(), -1);
    EXPECT_EQ(get_iserrno(), isam::LottoErrato);
    EXPECT_EQ(isam::AnnullaLottoComune(), -1);
    // A common batch that no write joined ends cleanly.
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    EXPECT_EQ(isam::ConfermaLottoComune(), 0);
}

// Within the common batch an archive found missing stays missing, unless this process makes it
// or lets go of files; the batch's end looks again.
TEST_F(LottoComune, UnArchivioMancanteRestaTaleFinoAllaFineDelLotto) {
    isamcl(Nuovo("/usr/diz4/modello"));
    isam::RilasciaFile(radice_ / "diz4" / "modello.db");  // closed, so that it can be copied whole
    const std::filesystem::path db = radice_ / "diz4" / "fuori.db";
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    EXPECT_LT(isamoo("/usr/diz4/fuori", "r", "m"), 0);
    EXPECT_EQ(get_iserrno(), isam::ArchivioMancante);
    // laid by another hand meanwhile (a copy of a closed archive)
    std::filesystem::copy_file(radice_ / "diz4" / "modello.db", db);
    EXPECT_LT(isamoo("/usr/diz4/fuori", "r", "m"), 0);
    EXPECT_EQ(get_iserrno(), isam::ArchivioMancante);
    // made by this process within the batch: found at once
    EXPECT_LT(isamoo("/usr/diz4/nuovo", "r", "m"), 0);
    ASSERT_EQ(ais_build("/usr/diz4/nuovo", DefinizioneProva()), 0) << get_iserrno();
    int h = isamoo("/usr/diz4/nuovo", "u", "m");
    EXPECT_GE(h, 1) << get_iserrno();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0) << get_iserrno();
    isamcl(h);
    // files let go of are looked for again
    isam::RilasciaFile(radice_ / "diz4");
    h = isamoo("/usr/diz4/fuori", "r", "m");
    EXPECT_GE(h, 1) << get_iserrno();
    isamcl(h);
    std::filesystem::remove(db);
    isam::RilasciaFile(db);
    EXPECT_LT(isamoo("/usr/diz4/fuori", "r", "m"), 0);
    std::filesystem::copy_file(radice_ / "diz4" / "modello.db", db);
    ASSERT_EQ(isam::ConfermaLottoComune(), 0);
    EXPECT_EQ(Conta("/usr/diz4/nuovo"), 1u);
    h = isamoo("/usr/diz4/fuori", "r", "m");
    EXPECT_GE(h, 1) << get_iserrno();
    isamcl(h);
}

TEST_F(LottoComune, AMissingArchiveIsLookedForAgainByEveryNewBatch) {
    isamcl(Nuovo("/usr/diz4/modello"));
    isam::RilasciaFile(radice_ / "diz4" / "modello.db");  // closed, so that it can be copied whole
    // laid by another hand between two batches, or while the batch that found it missing is open
    for (bool inLotto : {false, true}) {
        SCOPED_TRACE(inLotto);
        const std::string nome = inLotto ? "/usr/diz4/durante" : "/usr/diz4/dopo";
        const std::filesystem::path db = radice_ / "diz4" / (inLotto ? "durante.db" : "dopo.db");
        for (int lotto = 0; lotto < 2; ++lotto) {  // missing in two batches one after the other
            ASSERT_EQ(isam::InizioLottoComune(), 0);
            EXPECT_LT(isamoo(nome.c_str(), "r", "m"), 0);
            EXPECT_EQ(get_iserrno(), isam::ArchivioMancante);
            if (lotto == 1 && inLotto) std::filesystem::copy_file(radice_ / "diz4" / "modello.db", db);
            ASSERT_EQ(lotto ? isam::ConfermaLottoComune() : isam::AnnullaLottoComune(), 0);
        }
        if (!inLotto) std::filesystem::copy_file(radice_ / "diz4" / "modello.db", db);
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        const int h = isamoo(nome.c_str(), "r", "m");
        EXPECT_GE(h, 1) << get_iserrno();
        isamcl(h);
        ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    }
}

// A common batch over several archives whose journal grows past what one write of the file layer
// carries (128 KiB): every size is committed whole, and a rewrite of the same records after it
// (before and after images both present) too.
TEST_F(LottoComune, ALargeBatchOverSeveralArchivesIsCommittedWhole) {
    const char* nomi[] = {"/usr/diz4/a1", "/usr/diz4/a2", "/usr/diz4/a3", "/usr/diz4/a4",
                          "/usr/diz4/a5", "/usr/diz4/a6", "/usr/diz4/a7"};
    int h[7];
    for (int i = 0; i < 7; ++i) h[i] = Nuovo(nomi[i]);
    size_t scritti = 0;
    for (int per : {10, 300, 1500, 3000}) {
        SCOPED_TRACE(per);
        for (int giro = 0; giro < 2; ++giro) {  // added, then rewritten
            ASSERT_EQ(isam::InizioLottoComune(), 0);
            for (int i = 0; i < 7; ++i)
                for (int n = 0; n < per; ++n) {
                    const std::string r = Rec("L" + std::to_string(per) + "X" + std::to_string(n), n % 30000, 'P', n,
                                              std::to_string(per * 10000 + n), giro ? "riscritto" : "");
                    ASSERT_EQ(giro ? isamrw(h[i], r.c_str()) : isamwa(h[i], r.c_str()), 0) << get_iserrno();
                }
            ASSERT_EQ(isam::ConfermaLottoComune(), 0) << get_iserrno() << " " << isam::DescrizioneErrore(get_iserrno());
        }
        scritti += static_cast<size_t>(per);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(Conta(nomi[i]), scritti) << nomi[i];
    }
    for (int i = 0; i < 7; ++i) isamcl(h[i]);
}

// Keyed reads on the primary index, each followed by a step on and, read again, a step back: every
// answer (result, error, record) as one line.
std::vector<std::string> LettureChiave(int h) {
    struct Caso {
        bool esatta;
        const char* cf;
        int numero;
    };
    const Caso casi[] = {
        {true, "K1", 1},  {true, "K2", 2},  {true, "K3", 3},  {true, "K4", 4},  {true, "K5", 5},
        {false, "K1", 1}, {false, "K2", 2}, {false, "K3", 3}, {false, "K4", 4}, {false, "K5", 5},
    };
    std::vector<std::string> r;
    auto annota = [&](int rc, const std::string& b) {
        r.push_back(std::to_string(rc) + "/" + std::to_string(get_iserrno()) + ":" + (rc == 0 ? b : ""));
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(isamkey(h, 0), 0);
        for (int verso : {1, -1}) {
            std::string b = Rec(c.cf, c.numero);
            annota(c.esatta ? isamrk(h, b.data(), 0) : isamrg(h, b.data(), 0), b);
            annota(verso > 0 ? isamrn(h, b.data(), 0) : isamrp(h, b.data(), 0), b);
        }
    }
    return r;
}

TEST_F(LottoComune, KeyedReadsOfRecordsTheBatchWroteAnswerAsTheCommittedArchive) {
    const int a = Nuovo("/usr/diz4/qp");
    const int b = Nuovo("/usr/base/unica");
    for (const char* cf : {"K1", "K4"}) ASSERT_EQ(isamwa(a, Rec(cf, cf[1] - '0')), 0);
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    ASSERT_EQ(isamwa(b, Rec("ALTRO", 1)), 0);  // the batch writes a second archive first
    ASSERT_EQ(isamwa(a, Rec("K2", 2)), 0);
    ASSERT_EQ(isamrw(a, Rec("K1", 1, 'P', 0, "", "riscritto")), 0);
    ASSERT_EQ(isamwa(a, Rec("K3", 3)), 0);
    ASSERT_EQ(isamdr(a, Rec("K3", 3)), 0);
    ASSERT_EQ(isamwa(a, Rec("K5", 5)), 0);
    ASSERT_EQ(isamrw(a, Rec("K5", 5, 'P', 0, "", "due volte")), 0);
    ASSERT_EQ(isamdr(a, Rec("K4", 4)), 0);
    const std::vector<std::string> nelLotto = LettureChiave(a);
    ASSERT_EQ(isam::ConfermaLottoComune(), 0);
    EXPECT_EQ(nelLotto, LettureChiave(a));
    isamcl(a);
    isamcl(b);
}

}  // namespace

// Every statement this program steps (letture_ripetute_test.cpp counts them).
extern std::atomic<long> g_passi;

namespace {

// Saves in the common batch answer and store as the rewrite and then the add would, whichever
// statement each tries first: a save of a record new to the batch reads it first, or, after
// such a save added, tries the add; a save of a record the batch wrote already rewrites it, and
// says nothing of how the next new record is saved; a refused save leaves the batch as if it
// had not been asked. The statements each save steps show which way it went.
TEST_F(LottoComune, SavesAnswerAsRewriteThenAddWhicheverStatementTheyTryFirst) {
    const int a = Nuovo("/usr/diz4/qp");
    const int b = Nuovo("/usr/base/unica");
    ASSERT_EQ(isamwa(a, Rec("PRIMA", 1, 'P', 0, "prima").c_str()), 0);
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    ASSERT_EQ(isamwa(b, Rec("ALTRO", 1).c_str()), 0);  // a batch of two archives: journalled
    struct Passo {
        const char* cf;
        const char* descrizione;
        int rc, errore;
        long istruzioni;  // statements stepped
    };
    const Passo passi[] = {
        {"NUOVO1", "n1", 0, 0, 4},    // the archive joins the batch (its sync setting, begin), read, add
        {"NUOVO2", "n2", 0, 0, 1},    // after a save that added: the add alone
        {"NUOVO2", "n2 bis", 0, 0, 1},  // written by the batch already: the rewrite
        {"NUOVO3", "n3", 0, 0, 1},    // still a run of new records: the add alone
        {"PRIMA", "prima bis", 0, 0, 3},  // there before the batch: the add refused, read, rewrite
        {"NUOVO4", "prima bis", -1, isam::ChiaveDuplicata, 2},  // read, add refused: a unique index
        {"NUOVO5", "n5", 0, 0, 2},    // after a save that rewrote: read, add
        {"NUOVO6", "n3", -1, isam::ChiaveDuplicata, 2},  // add refused, read: absent, refused
        {"NUOVO4", "n4", 0, 0, 1},    // the refused save left nothing: a new record, the add alone
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(std::string(p.cf) + " " + p.descrizione);
        const long prima = g_passi.load();
        EXPECT_EQ(isamsv(a, Rec(p.cf, 1, 'P', 0, p.descrizione).c_str()), p.rc);
        EXPECT_EQ(get_iserrno(), p.errore);
        EXPECT_EQ(g_passi.load() - prima, p.istruzioni);
    }
    ASSERT_EQ(isam::ConfermaLottoComune(), 0);
    std::vector<std::string> descrizioni;
    std::string r(kLun, ' ');
    for (int rc = isamrf(a, r.data(), 0); rc == 0; rc = isamrn(a, r.data(), 0))
        descrizioni.push_back(r.substr(1, 16).substr(0, r.substr(1, 16).find(' ')) + "=" +
                              r.substr(28, 10).substr(0, r.substr(28, 10).find_last_not_of(' ') + 1));
    EXPECT_EQ(descrizioni, (std::vector<std::string>{"NUOVO1=n1", "NUOVO2=n2 bis", "NUOVO3=n3", "NUOVO4=n4",
                                                     "NUOVO5=n5", "PRIMA=prima bis"}));
    EXPECT_EQ(Conta("/usr/base/unica"), 1u);
    isamcl(b);
    isamcl(a);
}

// Writes of records laid in one room over and over, in rooms taken in turn, and in rooms made
// anew for each write (which may come back at an address used before), as single writes and in a
// batch over two archives (settled by the journal): each stores the record it was given, with the
// keys of its indexes.
TEST_F(LottoComune, EveryWriteStoresTheRecordItWasGivenWhateverRoomItLiesIn) {
    for (const bool lotto : {false, true}) {
        SCOPED_TRACE(lotto ? "in a batch" : "single writes");
        const char* nome = lotto ? "/usr/diz4/qq" : "/usr/diz4/qp";
        const int h = Nuovo(nome);
        const int altro = lotto ? Nuovo("/usr/base/unica") : -1;
        if (lotto) {
            ASSERT_EQ(isam::InizioLottoComune(), 0);
            ASSERT_EQ(isamwa(altro, Rec("ALTRO", 1).c_str()), 0);
        }
        std::string stanze[2] = {std::string(kLun, ' '), std::string(kLun, ' ')};
        std::map<std::string, std::string> attesi;
        struct Passo {
            int stanza;  // 0 and 1 kept, 2 made for the write
            char tipo;   // a add, r rewrite, s save, d delete
            const char* cf;
            const char* descrizione;
        };
        const Passo passi[] = {
            {0, 'a', "AAA", "uno"},     {0, 'a', "BBB", "due"},    {1, 'a', "CCC", "tre"},
            {0, 'r', "AAA", "quattro"}, {2, 's', "DDD", "cinque"}, {2, 's', "BBB", "sei"},
            {1, 'd', "CCC", "tre"},     {1, 'r', "DDD", "sette"},  {0, 'a', "CCC", "otto"},
            {2, 'a', "EEE", "nove"},    {0, 's', "EEE", "dieci"},  {1, 's', "FFF", "undici"},
        };
        for (const Passo& p : passi) {
            SCOPED_TRACE(std::string(1, p.tipo) + " " + p.cf + " " + p.descrizione);
            const std::string r = Rec(p.cf, 1, 'P', 0, p.descrizione);
            std::unique_ptr<char[]> nuova;
            char* dove = nullptr;
            if (p.stanza < 2) {
                stanze[p.stanza] = r;
                dove = stanze[p.stanza].data();
            } else {
                nuova = std::make_unique<char[]>(kLun);
                std::memcpy(nuova.get(), r.data(), kLun);
                dove = nuova.get();
            }
            const int rc = p.tipo == 'a'   ? isamwa(h, dove)
                           : p.tipo == 'r' ? isamrw(h, dove)
                           : p.tipo == 's' ? isamsv(h, dove)
                                           : isamdr(h, dove);
            ASSERT_EQ(rc, 0) << get_iserrno();
            if (p.tipo == 'd')
                attesi.erase(p.cf);
            else
                attesi[p.cf] = r;
        }
        if (lotto) {
            ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        }
        isamcl(h);
        if (lotto) isamcl(altro);
        // Through a new handle, by the primary key and by the description's index.
        const int l = isamoo(nome, "r", "m");
        ASSERT_GE(l, 1);
        for (int indice : {0, 2}) {
            ASSERT_EQ(isamkey(l, indice), 0) << get_iserrno();
            std::map<std::string, std::string> letti;
            std::string b(kLun, '\0');
            for (int rc = isamrf(l, b.data(), 0); rc == 0; rc = isamrn(l, b.data(), 0))
                letti[b.substr(1, 16).substr(0, b.substr(1, 16).find(' '))] = b;
            EXPECT_EQ(letti, attesi) << "index " << indice;
        }
        isamcl(l);
    }
}

}  // namespace

namespace {

// A note on a beginning of the primary key (the letter and the code, the number after them) is
// laid only from reads made in the write transaction now open with nothing written since, holds
// for reads by the primary key alone, follows the adds below its bound, and goes with an add at or
// past it, a removal under it, and the transaction's end.
TEST_F(LottoComune, ANoteHoldsInTheWriteTransactionItWasReadInAndFollowsItsWrites) {
    const int h = Nuovo();
    EXPECT_EQ(isam::Momento(h).transazione, 0u);  // no write transaction
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    EXPECT_EQ(isam::Momento(h).transazione, 0u);  // not yet joined
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    std::string b = Rec("AAA", 1);
    auto annota = [&](int valore) {
        const isam::MomentoScrittura m = isam::Momento(h);
        EXPECT_NE(m.transazione, 0u);
        b = Rec("AAA", 1);
        EXPECT_EQ(isamrk(h, b.data(), 0), 0);
        return isam::Annota(h, m, Rec("AAA", 0).c_str(), 2, valore, 0, 999);
    };
    int valore = 0;
    {
        const isam::MomentoScrittura m = isam::Momento(h);
        ASSERT_EQ(isamwa(h, Rec("BBB", 1).c_str()), 0);  // a write since the moment
        EXPECT_EQ(isamrk(h, b.data(), 0), 0);
        EXPECT_FALSE(isam::Annota(h, m, Rec("AAA", 0).c_str(), 2, 1, 0, 999));
        EXPECT_FALSE(isam::Annotato(h, Rec("AAA", 0).c_str(), 2, valore));
    }
    ASSERT_TRUE(annota(1));
    EXPECT_TRUE(isam::Annotato(h, Rec("AAA", 7).c_str(), 2, valore));
    EXPECT_EQ(valore, 1);
    EXPECT_FALSE(isam::Annotato(h, Rec("BBB", 0).c_str(), 2, valore));
    EXPECT_FALSE(isam::Annotato(h, Rec("AAA", 0).c_str(), 3, valore));  // no integer after 3 segments
    ASSERT_EQ(isamkey(h, 1), 0);
    EXPECT_FALSE(isam::Annotato(h, Rec("AAA", 0).c_str(), 2, valore));
    ASSERT_EQ(isamkey(h, 0), 0);
    // An add below the bound raises the note and its place: the handle steps on from it.
    ASSERT_EQ(isamwa(h, Rec("AAA", 5).c_str()), 0);
    ASSERT_EQ(isamwa(h, Rec("AAA", 3).c_str()), 0);
    ASSERT_EQ(isamrw(h, Rec("AAA", 3, 'P', 0, "altro").c_str()), 0);
    ASSERT_TRUE(isam::Annotato(h, Rec("AAA", 0).c_str(), 2, valore));
    EXPECT_EQ(valore, 5);
    ASSERT_EQ(isamrn(h, b.data(), 0), 0);
    EXPECT_EQ(b.substr(0, 20), Rec("BBB", 1).substr(0, 20));
    ASSERT_TRUE(isam::Annotato(h, Rec("AAA", 0).c_str(), 2, valore));
    ASSERT_EQ(isamrp(h, b.data(), 0), 0);
    EXPECT_EQ(b.substr(0, 20), Rec("AAA", 3).substr(0, 20));
    // At the bound, at 0, and a removal: each drops it; another beginning's writes leave it.
    for (const std::string& r : {Rec("AAA", 999), Rec("AAA", 0), Rec("AAA", 5)}) {
        ASSERT_TRUE(annota(5));
        ASSERT_EQ(isamwa(h, Rec("BBC", 2).c_str()), 0);
        ASSERT_EQ(isamdr(h, Rec("BBC", 2).c_str()), 0);
        EXPECT_TRUE(isam::Annotato(h, Rec("AAA", 0).c_str(), 2, valore));
        if (r == Rec("AAA", 5)) {
            ASSERT_EQ(isamdr(h, r.c_str()), 0);
        } else {
            ASSERT_EQ(isamwa(h, r.c_str()), 0);
        }
        EXPECT_FALSE(isam::Annotato(h, Rec("AAA", 0).c_str(), 2, valore)) << r.substr(17, 2);
    }
    ASSERT_TRUE(annota(5));
    ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    EXPECT_FALSE(isam::Annotato(h, Rec("AAA", 0).c_str(), 2, valore));
    EXPECT_EQ(isam::Momento(h).transazione, 0u);
    isamcl(h);
}

}  // namespace
