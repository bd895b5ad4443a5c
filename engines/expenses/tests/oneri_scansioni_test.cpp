// Scans over the declarant's prospect records: next number, totals by kind, two-column totals,
// flags in other records and the removal of every prospect.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <initializer_list>
#include <utility>
#include <optional>

#include "isam/lotto.h"
#include "oneri_fixture.h"

namespace {

// The two key layouts the positioned search for the next number is taken for: declarant, kind
// and number, without and with the row after them.
struct ChiaveProspetti {
    int lunghezza;
    std::vector<SegmentoChiave> segmenti;
};
const std::vector<ChiaveProspetti>& ChiaviDeiProspetti() {
    static const std::vector<ChiaveProspetti> chiavi = {
        {24, {{0, 1, 0}, {1, 16, 0}, {21, 1, 0}, {17, 2, 1}}},
        {2048, {{0, 1, 0}, {1, 16, 0}, {21, 1, 0}, {17, 2, 1}, {19, 2, 1}}},
    };
    return chiavi;
}

// A new archive of prospects laid as `k`, opened for writing.
int ArchivioProspetti(const std::string& nome, const ChiaveProspetti& k) {
    if (ais_build(nome.c_str(), DefinizioneArchivio{k.lunghezza, {{k.segmenti, false}}}) != 0) return -1;
    return isamoo(nome.c_str(), "u", "m");
}

class Scansioni : public RadiceOneri {
protected:
    void SetUp() override {
        RadiceOneri::SetUp();
        ApriArchiviRP();
    }
};

TEST_F(Scansioni, ProssimoNumeroProspetto) {
    struct Caso {
        std::vector<int> numeri;
        int atteso;
    };
    char lettera = 'a';
    for (const Caso& c : {Caso{{1, 2, 999}, 3}, Caso{{999}, 1}, Caso{{}, 1}, Caso{{1, 2, 3}, 4},
                          Caso{{1, 5}, 6}, Caso{{3, 999}, 4}}) {
        lettera = static_cast<char>(lettera + 2);  // a kind of its own per case, between other kinds
        for (int n : c.numeri) Scrivi(HQ(), Record(lettera, n, 2048));
        Scrivi(HQ(), Record(static_cast<char>(lettera + 1), 500, 2048));
        std::string r = Record(lettera, 0);
        EXPECT_EQ(fnCerca_Last_ProspW32(r.data(), HQ()), c.atteso) << lettera;
        // Another declarant's records never count.
        std::string altro = Record(lettera, 0, 2048, "BNCLRA82C45F205Z");
        EXPECT_EQ(fnCerca_Last_ProspW32(altro.data(), HQ()), 1);
    }
}

// The next number read by positioning near the 999 sentinel against a walk over every record of
// the archive, on both key layouts it is taken for (with and without the row), around the edges:
// no record, only the sentinel, two sentinels, numbers past 999 and below 0, the kind alone in
// the archive or between other kinds and declarants.
TEST_F(Scansioni, ProssimoNumeroComeLaScansioneDiTuttoLArchivio) {
    struct Numero {
        int numero, riga;
    };
    struct Caso {
        const char* nome;
        std::vector<Numero> numeri;
        bool vicini;  // other kinds of the declarant and other declarants around the kind
        int atteso;
    };
    const std::vector<Caso> casi = {
        {"archivio vuoto", {}, false, 1},
        {"nessun record del tipo", {}, true, 1},
        {"solo il 999", {{999, 0}}, true, 1},
        {"solo il 999, solo nell'archivio", {{999, 0}}, false, 1},
        {"prima del 999", {{1, 0}, {2, 0}, {999, 0}}, true, 3},
        {"prima del 999, solo nell'archivio", {{1, 0}, {4, 0}, {999, 0}}, false, 5},
        {"senza 999", {{1, 0}, {2, 0}, {3, 0}}, true, 4},
        {"senza 999, solo nell'archivio", {{1, 0}, {5, 0}}, false, 6},
        {"due 999", {{2, 0}, {999, 0}, {999, 1}}, true, 3},
        {"oltre il 999 senza 999", {{1, 0}, {1000, 0}}, true, 1001},
        {"oltre il 999 con il 999", {{1, 0}, {999, 0}, {1000, 0}}, true, 2},
        {"numeri sotto lo 0", {{-2, 0}}, true, 1},
        {"sotto lo 0 e il 999", {{-2, 0}, {999, 0}}, false, 1},
        {"numero 0", {{0, 0}, {999, 0}}, true, 1},
    };
    const char lettera = 'k';
    const char* prima = "BNCLRA82C45F205Z";  // before kCF
    const char* dopo = "VRDGNN75B02F205Q";   // after kCF
    const std::vector<ChiaveProspetti>& chiavi = ChiaviDeiProspetti();
    int progressivo = 0;
    for (const ChiaveProspetti& k : chiavi) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + ", record di " + std::to_string(k.lunghezza));
            const std::string nome = "/usr/lavoro/numeri_" + std::to_string(++progressivo);
            const int h = ArchivioProspetti(nome, k);
            ASSERT_GT(h, 0);
            auto scrivi = [&](char l, int numero, int riga, const char* cf) {
                std::string r = Record(l, numero, k.lunghezza, cf);
                stint(riga, r.data() + 19);
                // Without the row in the key two rows of one number are one record.
                if (isamwa(h, r.data()) != 0) {
                    EXPECT_EQ(get_iserrno(), isam::ChiaveDuplicata);
                }
            };
            for (const Numero& n : c.numeri) scrivi(lettera, n.numero, n.riga, kCF);
            if (c.vicini)
                for (const Numero& n : {Numero{999, 0}, Numero{7, 0}}) {
                    scrivi(lettera - 1, n.numero + 1, 0, kCF);
                    scrivi(lettera + 1, n.numero - 1, 0, kCF);
                    scrivi(lettera, n.numero + 2, 0, prima);
                    scrivi(lettera, n.numero + 3, 0, dopo);
                }
            // The walk: the kind's records from number 0 in key order, up to the first 999.
            std::vector<int> numeri;
            std::string b(static_cast<size_t>(k.lunghezza), ' ');
            for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) {
                if (b[0] == 'A' && std::memcmp(b.data() + 1, kCF, 16) == 0 && b[21] == lettera && ldint(b.data() + 17) >= 0)
                    numeri.push_back(ldint(b.data() + 17));
            }
            int scansione = 1;
            for (int n : numeri) {
                if (n == 999) break;
                scansione = n + 1;
            }
            EXPECT_EQ(scansione, c.atteso);
            std::string r = Record(lettera, 0, k.lunghezza);
            EXPECT_EQ(fnCerca_Last_ProspW32(r.data(), h), c.atteso);
            isamcl(h);
        }
    }
}

// A search for the same declarant and kind as the search before, when that one found nothing at
// or after its key, gives what a search with nothing before it gives, and what the walk gives,
// whatever was written or removed in between: more of the kind, the 999, numbers past it, rows of
// the 999 around the key's, other kinds and declarants after the key, the last record or every
// record removed. Also with a second index read by instead of the key, in whose order a record
// before the key's may come after it.
TEST_F(Scansioni, ProssimoNumeroDopoUnaRicercaInFondoAllArchivio) {
    struct Numero {
        char lettera;
        int numero, riga;
        const char* cf;
    };
    struct Caso {
        const char* nome;
        std::vector<Numero> aggiunti, tolti;
        int atteso;
    };
    const char k = 'k';
    const char* prima = "BNCLRA82C45F205Z";  // before kCF
    const char* dopo = "VRDGNN75B02F205Q";   // after kCF
    const std::vector<Caso> casi = {
        {"niente in mezzo", {}, {}, 3},
        {"un altro del tipo", {{k, 3, 0, kCF}}, {}, 4},
        {"il 999", {{k, 999, 0, kCF}}, {}, 3},
        {"oltre il 999", {{k, 1000, 0, kCF}}, {}, 1001},
        {"il 999 a una riga sopra quella della chiave", {{k, 999, 5, kCF}}, {}, 3},
        {"il 999 alla riga della chiave", {{k, 999, -32768, kCF}}, {}, 3},
        {"un altro tipo dopo", {{static_cast<char>(k + 1), 1, 0, kCF}}, {}, 3},
        {"un altro dichiarante dopo", {{k, 1, 0, dopo}}, {}, 3},
        {"un dichiarante prima oltre il 999", {{k, 1000, 0, prima}}, {}, 3},
        {"l'ultimo tolto", {}, {{k, 2, 0, kCF}}, 2},
        {"tutti tolti", {}, {{k, 1, 0, kCF}, {k, 2, 0, kCF}, {k, 0, 0, prima}}, 1},
    };
    struct Chiave {
        int lunghezza;
        std::vector<IndiceIsam> indici;
        int lettura;  // the index read by
    };
    const std::vector<SegmentoChiave> primaria = {{0, 1, 0}, {1, 16, 0}, {21, 1, 0}, {17, 2, 1}};
    std::vector<SegmentoChiave> conRiga = primaria;
    conRiga.push_back({19, 2, 1});
    const IndiceIsam seconda{{{22, 2, 0}, {17, 2, 1}}, true};
    const std::vector<Chiave> chiavi = {
        {24, {{primaria, false}}, 0},
        {2048, {{conRiga, false}}, 0},
        {2048, {{conRiga, false}, seconda}, 0},
        {2048, {{conRiga, false}, seconda}, 1},
    };
    int progressivo = 0;
    for (const Chiave& c : chiavi) {
        for (const Caso& caso : casi) {
            SCOPED_TRACE(std::string(caso.nome) + ", record di " + std::to_string(c.lunghezza) + ", indici " +
                         std::to_string(c.indici.size()) + ", letto per " + std::to_string(c.lettura));
            const std::string nome = "/usr/lavoro/in_fondo_" + std::to_string(++progressivo);
            ASSERT_EQ(ais_build(nome.c_str(), DefinizioneArchivio{c.lunghezza, c.indici}), 0);
            const int h = isamoo(nome.c_str(), "u", "m");
            ASSERT_GT(h, 0);
            auto record = [&](const Numero& n) {
                std::string r = Record(n.lettera, n.numero, c.lunghezza, n.cf);
                stint(n.riga, r.data() + 19);
                return r;
            };
            for (const Numero& n : {Numero{k, 0, 0, prima}, Numero{k, 1, 0, kCF}, Numero{k, 2, 0, kCF}})
                ASSERT_EQ(isamwa(h, record(n).data()), 0);
            ASSERT_EQ(isamkey(h, c.lettura), 0);
            std::string r = Record(k, 0, c.lunghezza);
            std::string altro = Record(k, 0, c.lunghezza, prima);
            // The kind is at the archive's end: the search finds nothing at or after its key.
            EXPECT_EQ(fnCerca_Last_ProspW32(r.data(), h), 3);
            for (const Numero& n : caso.aggiunti) ASSERT_EQ(isamwa(h, record(n).data()), 0);
            for (const Numero& n : caso.tolti) ASSERT_EQ(isamdr(h, record(n).data()), 0);
            const int dopoLaPrima = fnCerca_Last_ProspW32(r.data(), h);
            fnCerca_Last_ProspW32(altro.data(), h);  // a search for another declarant in between
            EXPECT_EQ(dopoLaPrima, fnCerca_Last_ProspW32(r.data(), h));
            if (c.lettura == 0) { EXPECT_EQ(dopoLaPrima, caso.atteso); }
            isamcl(h);
        }
    }
}

// After a search that found nothing at or after its key, a search for another declarant or kind
// gives what it gives after a search that ended elsewhere, and leaves the handle on the same
// record: the next declarant or kind added at the end, and those whose key the last record is not
// before (a declarant or kind already stored before, one after with records after it, past its
// 999 or at it). Also with a second index read by.
TEST_F(Scansioni, ProssimoNumeroDiUnAltroDopoUnaRicercaInFondo) {
    struct Numero {
        char lettera;
        int numero;
        const char* cf;
    };
    struct Caso {
        const char* nome;
        std::vector<Numero> aggiunti;
        Numero cercato;
        int atteso;
    };
    const char j = 'j', k = 'k', l = 'l';
    const char* prima = "BNCLRA82C45F205Z";  // before kCF
    const char* dopo = "VRDGNN75B02F205Q";   // after kCF
    const char* oltre = "ZNNMRA80A01F205X";  // after dopo
    const std::vector<Caso> casi = {
        {"il dichiarante dopo, senza prospetti", {}, {k, 0, dopo}, 1},
        {"il dichiarante dopo, coi suoi in fondo", {{k, 1, dopo}, {k, 2, dopo}}, {k, 0, dopo}, 3},
        {"un tipo dopo, in fondo", {{l, 1, kCF}}, {l, 0, kCF}, 2},
        {"un tipo prima, gia' nell'archivio", {}, {j, 0, kCF}, 2},
        {"un dichiarante prima, gia' nell'archivio", {}, {k, 0, prima}, 2},
        {"il dichiarante dopo, con un altro ancora dopo", {{k, 1, dopo}, {k, 1, oltre}}, {k, 0, dopo}, 2},
        {"il dichiarante dopo oltre il 999", {{k, 1000, dopo}}, {k, 0, dopo}, 1001},
        {"il dichiarante dopo col 999", {{k, 1, dopo}, {k, 999, dopo}}, {k, 0, dopo}, 2},
    };
    struct Chiave {
        int lunghezza;
        std::vector<IndiceIsam> indici;
        int lettura;  // the index read by
    };
    const std::vector<ChiaveProspetti>& layout = ChiaviDeiProspetti();
    const IndiceIsam seconda{{{22, 2, 0}, {17, 2, 1}}, true};
    const std::vector<Chiave> chiavi = {
        {layout[0].lunghezza, {{layout[0].segmenti, false}}, 0},
        {layout[1].lunghezza, {{layout[1].segmenti, false}}, 0},
        {layout[1].lunghezza, {{layout[1].segmenti, false}, seconda}, 1},
    };
    int progressivo = 0;
    // The answer to the search for `cercato` and the records the handle steps to after it, on an
    // archive searched first for `primo`.
    auto esegui = [&](const Chiave& c, const Caso& caso, const Numero& primo, int attesoPrimo) {
        const std::string nome = "/usr/lavoro/altro_in_fondo_" + std::to_string(++progressivo);
        EXPECT_EQ(ais_build(nome.c_str(), DefinizioneArchivio{c.lunghezza, c.indici}), 0);
        const int h = isamoo(nome.c_str(), "u", "m");
        EXPECT_GT(h, 0);
        auto record = [&](const Numero& n) { return Record(n.lettera, n.numero, c.lunghezza, n.cf); };
        for (const Numero& n : {Numero{k, 1, prima}, Numero{j, 1, kCF}, Numero{k, 1, kCF}, Numero{k, 2, kCF}})
            EXPECT_EQ(isamwa(h, record(n).data()), 0);
        EXPECT_EQ(isamkey(h, c.lettura), 0);
        std::string r = record(primo);
        const int numeroPrimo = fnCerca_Last_ProspW32(r.data(), h);
        if (c.lettura == 0) { EXPECT_EQ(numeroPrimo, attesoPrimo); }
        for (const Numero& n : caso.aggiunti) EXPECT_EQ(isamwa(h, record(n).data()), 0);
        std::vector<std::string> visto;
        std::string cercato = record(caso.cercato);
        visto.push_back(std::to_string(fnCerca_Last_ProspW32(cercato.data(), h)));
        std::string b(static_cast<size_t>(c.lunghezza), ' ');
        for (int i = 0; i < 2; ++i) {
            const int rc = i == 0 ? isamrn(h, b.data(), 0) : isamrp(h, b.data(), 0);
            visto.push_back(rc == 0 ? b.substr(0, 22) : "errore " + std::to_string(get_iserrno()));
        }
        isamcl(h);
        return visto;
    };
    for (const Chiave& c : chiavi)
        for (const Caso& caso : casi) {
            SCOPED_TRACE(std::string(caso.nome) + ", indici " + std::to_string(c.indici.size()) + ", letto per " +
                         std::to_string(c.lettura));
            // kCF's kind is the archive's last; prima's kind has kCF's kind j after it.
            const std::vector<std::string> inFondo = esegui(c, caso, {k, 0, kCF}, 3);
            const std::vector<std::string> altrove = esegui(c, caso, {k, 0, prima}, 2);
            EXPECT_EQ(inFondo, altrove);
            if (c.lettura == 0) { EXPECT_EQ(inFondo.front(), std::to_string(caso.atteso)); }
        }
}

// The read statements the archives start while set (isam::OsservaLetture).
std::atomic<int> g_letture{0};
void ContaLettura(const isam::LetturaOsservata& l) {
    if (l.sql) ++g_letture;
}

// Inside the common batch the next number follows the batch's own writes without reading again;
// the answers, and the records the handle steps to after them, are those of the same steps made
// each as a transaction of its own: adds below, at and past the 999, of number 0 and below, of
// another row of a number, of other kinds and declarants, removals, a search for another
// declarant in between; on both key layouts, with and without records after the kind.
TEST_F(Scansioni, NelLottoComuneIlProssimoNumeroSegueLeScrittureComeLoLeggerebbe) {
    struct Passo {
        char azione;  // '+' add, '-' remove, '?' search (then a step forward, a search, a step back)
        char lettera;
        int numero, riga;
        const char* cf;
        bool dallaNota;  // in the batch the search reads nothing
    };
    const char k = 'k', l = 'l';
    const char* prima = "BNCLRA82C45F205Z";  // before kCF
    const char* dopo = "VRDGNN75B02F205Q";   // after kCF
    const std::vector<Passo> passi = {
        {'+', k, 1, 0, kCF, false},    {'?', k, 0, 0, kCF, false},   {'?', k, 0, 0, kCF, true},
        {'+', k, 2, 0, kCF, false},    {'?', k, 0, 0, kCF, true},    {'+', k, 2, 5, kCF, false},
        {'?', k, 0, 0, kCF, true},     {'+', l, 1, 0, kCF, false},   {'?', k, 0, 0, kCF, true},
        {'+', k, 1, 3, kCF, false},    {'?', k, 0, 0, kCF, true},    {'?', k, 0, 0, prima, false},
        {'?', k, 0, 0, kCF, true},     {'+', k, 999, 0, kCF, false}, {'?', k, 0, 0, kCF, false},
        {'+', k, 3, 0, kCF, false},    {'?', k, 0, 0, kCF, true},    {'+', k, 1000, 0, kCF, false},
        {'?', k, 0, 0, kCF, false},    {'-', k, 3, 0, kCF, false},   {'?', k, 0, 0, kCF, false},
        {'+', k, 0, 0, kCF, false},    {'?', k, 0, 0, kCF, false},   {'+', k, -4, 0, kCF, false},
        {'?', k, 0, 0, kCF, false},    {'-', k, 1, 0, kCF, false},   {'-', k, 1, 3, kCF, false},
        {'-', k, 2, 0, kCF, false},    {'-', k, 2, 5, kCF, false},   {'-', k, 999, 0, kCF, false},
        {'-', k, 1000, 0, kCF, false}, {'-', k, 0, 0, kCF, false},   {'-', k, -4, 0, kCF, false},
        {'?', k, 0, 0, kCF, false},    {'+', k, 5, 0, kCF, false},   {'?', k, 0, 0, kCF, false},
        {'+', k, 6, 0, kCF, false},    {'?', k, 0, 0, kCF, true},
    };
    const std::vector<ChiaveProspetti>& chiavi = ChiaviDeiProspetti();
    int progressivo = 0;
    // What the steps give on a new archive: each answer and each step's record or error.
    auto esegui = [&](const ChiaveProspetti& c, bool vicini, bool inLotto) {
        const std::string nome = "/usr/lavoro/lotto_numeri_" + std::to_string(++progressivo);
        const int h = ArchivioProspetti(nome, c);
        EXPECT_GT(h, 0);
        auto record = [&](char lettera, int numero, int riga, const char* cf) {
            std::string r = Record(lettera, numero, c.lunghezza, cf);
            stint(riga, r.data() + 19);
            return r;
        };
        if (vicini)
            for (const char* cf : {prima, dopo}) EXPECT_EQ(isamwa(h, record(k, 1, 0, cf).data()), 0);
        std::optional<isam::LottoComune> lotto;
        if (inLotto) lotto.emplace();
        std::vector<std::string> visto;
        std::string b(static_cast<size_t>(c.lunghezza), ' ');
        auto passo = [&](int rc) { visto.push_back(rc == 0 ? b.substr(0, 22) : "errore " + std::to_string(get_iserrno())); };
        for (size_t i = 0; i < passi.size(); ++i) {
            const Passo& p = passi[i];
            std::string r = record(p.lettera, p.numero, p.riga, p.cf);
            if (p.azione == '+') {
                visto.push_back("+" + std::to_string(isamwa(h, r.data())));
            } else if (p.azione == '-') {
                visto.push_back("-" + std::to_string(isamdr(h, r.data())));
            } else {
                g_letture = 0;
                isam::OsservaLetture(ContaLettura);
                const int numero = fnCerca_Last_ProspW32(r.data(), h);
                isam::OsservaLetture(nullptr);
                if (inLotto && p.dallaNota) { EXPECT_EQ(g_letture.load(), 0) << "passo " << i; }
                visto.push_back("=" + std::to_string(numero));
                passo(isamrn(h, b.data(), 0));
                visto.push_back("=" + std::to_string(fnCerca_Last_ProspW32(r.data(), h)));
                passo(isamrp(h, b.data(), 0));
            }
        }
        if (lotto) EXPECT_EQ(lotto->Conferma(), 0);
        isamcl(h);
        return visto;
    };
    for (const ChiaveProspetti& c : chiavi)
        for (const bool vicini : {false, true}) {
            SCOPED_TRACE("record di " + std::to_string(c.lunghezza) + (vicini ? ", con altri dichiaranti" : ""));
            const std::vector<std::string> dasoli = esegui(c, vicini, false);
            EXPECT_EQ(esegui(c, vicini, true), dasoli);
        }
}

// From one common batch to the next, and after a batch dropped, the next number is the one the
// archive now holds: another process's prospect committed between two batches, the prospects of a
// dropped batch, and an archive put back from a copy between two batches.
TEST_F(Scansioni, IlProssimoNumeroDiUnLottoNonViveOltreIlLotto) {
    const std::string nome = "/usr/lavoro/lotti_successivi";
    const int lunghezza = 2048;
    ASSERT_EQ(ais_build(nome.c_str(), DefinizioneArchivio{lunghezza, {{{{0, 1, 0}, {1, 16, 0}, {21, 1, 0}, {17, 2, 1}, {19, 2, 1}}, false}}}), 0);
    int h = isamoo(nome.c_str(), "u", "m");
    ASSERT_GT(h, 0);
    const std::string db = isam::Percorso(h);
    auto aggiungi = [&](char lettera, int numero) { ASSERT_EQ(isamwa(h, Record(lettera, numero, lunghezza).data()), 0) << get_iserrno(); };
    auto numero = [&]() {
        std::string r = Record('k', 0, lunghezza);
        return fnCerca_Last_ProspW32(r.data(), h);
    };
    // A batch of prospects added one after the other, each followed by the next number.
    auto lotto = [&](std::initializer_list<std::pair<char, int>> aggiunti, std::initializer_list<int> attesi,
                     bool conferma) {
        isam::LottoComune l;
        const int* atteso = attesi.begin();
        for (const auto& [lettera, n] : aggiunti) {
            aggiungi(lettera, n);
            EXPECT_EQ(numero(), *atteso++) << lettera << n;
        }
        EXPECT_EQ(conferma ? l.Conferma() : l.Annulla(), 0);
    };
    // The archive let go of, `f` done on its file, and opened again.
    auto riapri = [&](auto&& f) {
        isamcl(h);
        ASSERT_EQ(isam::RilasciaFile(db), 0);
        f();
        h = isamoo(nome.c_str(), "u", "m");
        ASSERT_GT(h, 0);
    };
    lotto({{'k', 1}, {'k', 2}}, {2, 3}, true);
    // Another process adds the third.
    const std::string terzo = Record('k', 3, lunghezza);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        const int altro = isamoo(nome.c_str(), "u", "m");
        ::_exit(altro > 0 && isamwa(altro, terzo.data()) == 0 && isamcl(altro) == 0 ? 0 : 1);
    }
    int stato = -1;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    lotto({{'l', 1}, {'k', 4}, {'k', 5}}, {4, 5, 6}, false);
    lotto({{'l', 2}}, {4}, true);
    // A copy of the archive with three prospects, put back after a batch that added a fourth.
    const std::filesystem::path copia = db + ".copia";
    riapri([&] { std::filesystem::copy_file(db, copia); });
    lotto({{'k', 4}}, {5}, true);
    riapri([&] {
        std::filesystem::copy_file(copia, db, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(copia);
    });
    lotto({{'l', 3}}, {4}, true);
    isamcl(h);
}

TEST_F(Scansioni, TotaleDelTipoContaIlProprioImportoUnaVolta) {
    std::string a = Record('L', 1), b = Record('L', 2), c = Record('M', 1);
    Importo(a.data(), 39, "100");
    Importo(b.data(), 39, "50");
    Importo(c.data(), 39, "7000");
    Scrivi(HQ(), a);
    Scrivi(HQ(), b);
    Scrivi(HQ(), c);
    Importo(a.data(), 39, "120");  // the record being edited, older copy stored
    char tot[7];
    oneri740::fnTotaleProspetto(tot, a.data(), 14, HQ());
    EXPECT_EQ(Testo(tot, 0), "170.00");
    // Kind 7 adds column 62 of every record, each rounded to whole euro.
    std::string x = Record('W', 1), y = Record('W', 2);
    Importo(x.data(), 62, "10.50");
    Importo(y.data(), 62, "10.49");
    Scrivi(HQ(), x);
    Scrivi(HQ(), y);
    oneri740::fnTotaleProspetto(tot, x.data(), 7, HQ());
    EXPECT_EQ(Testo(tot, 0), "21.00");
    // Kind 1: the record's own rows.
    std::string righe = Record('w', 1, 4096 + 2 * 256);
    stint(2, righe.data() + 2062);
    Importo(righe.data(), 4096 + 24, "5");
    Importo(righe.data(), 4352 + 24, "6");
    oneri740::fnTotaleProspetto(tot, righe.data(), 1, HQ());
    EXPECT_EQ(Testo(tot, 0), "11.00");
}

TEST_F(Scansioni, TipoFuoriTabellaSegnalaFlagMancante) {
    Scrivi(HQ(), Record('L', 1, 2048));
    Scrivi(HQ(), Record('L', 2, 2048));
    std::string r = Record('L', 3);
    char tot[7];
    oneri740::fnTotaleProspetto(tot, r.data(), 5, HQ());
    EXPECT_EQ(messaggi_->Testi(), (std::vector<std::string>{"Flag mancante [5]", "Flag mancante [5]"}));
    EXPECT_EQ(Testo(tot, 0), "0.00");
}

TEST_F(Scansioni, TotaliInteressiPortanoIlRiportoCU) {
    std::string a = Record('3', 1), b = Record('3', 2);
    Importo(a.data(), 202, "100");
    Importo(a.data(), 117, "40");
    a[22] = 'X';
    Importo(b.data(), 202, "30");
    Importo(b.data(), 117, "25");
    Scrivi(HQ(), a);
    Scrivi(HQ(), b);
    Importo(oneri740::RecOneriDaCU, 1168, "999");
    char tot[7];
    oneri740::fnTotaleProspetto(tot, a.data(), 11, HQ());
    EXPECT_EQ(Testo(tot, 0), "130.00");
    EXPECT_EQ(Testo(oneri740::RecOneriDaCU, 1168), "40.00");  // only the CU-marked record
}

TEST_F(Scansioni, TotaliColonne) {
    std::string a = Record('B', 1), b = Record('B', 2);
    Importo(a.data(), 46, "10.40");
    Importo(a.data(), 53, "1");
    Importo(b.data(), 46, "0.35");
    Importo(b.data(), 53, "2");
    Scrivi(HQ(), a);
    Scrivi(HQ(), b);
    char t1[7], t2[7];
    oneri740::sbTotaliColonneProspetto(t1, t2, a.data(), 2, " ", HQ());
    EXPECT_EQ(Testo(t1, 0), "10.75");  // type 2 is not rounded
    EXPECT_EQ(Testo(t2, 0), "3.00");
    oneri740::sbTotaliColonneProspetto(t1, t2, a.data(), 2, "X", HQ());
    EXPECT_EQ(Testo(t1, 0), "10.75");
    Importo(a.data(), 39, "0.60");
    oneri740::sbTotaliColonneProspetto(t1, t2, a.data(), 3, " ", HQ());
    EXPECT_EQ(Testo(t2, 0), "11.00");  // type 3 is rounded
}

TEST_F(Scansioni, FlagInUnAltroRecord) {
    std::string a = Record('4', 1), b = Record('4', 2);
    b[22] = 'X';
    Scrivi(HQ(), a);
    Scrivi(HQ(), b);
    EXPECT_EQ(oneri740::fnEsisteAltroRecordConFlag(a.data(), 0), 1);
    EXPECT_EQ(oneri740::fnEsisteAltroRecordConFlag(b.data(), 0), 0);  // its own flag does not count
    EXPECT_EQ(oneri740::fnEsisteAltroRecordConFlag(a.data(), 1), 0);
    EXPECT_EQ(oneri740::fnEsisteAltroRecordConFlag(a.data(), 5), 0);
    std::string w = Record('w', 1);
    EXPECT_EQ(oneri740::fnEsisteAltroRecordConFlag(w.data(), 0), 0);
}

TEST_F(Scansioni, RateizzazioneECopiaCU) {
    EXPECT_EQ(oneri740::fnTotaleRateizzazione(82), 572);
    EXPECT_EQ(oneri740::fnTotaleRateizzazione(615), 625);
    EXPECT_EQ(oneri740::fnTotaleRateizzazione(667), 677);
    EXPECT_EQ(oneri740::fnTotaleRateizzazione(83), 0);
    std::memset(oneri740::RecTotaliCU, 0, sizeof oneri740::RecTotaliCU);
    Importo(oneri740::RecTotaliCU, 1126, "12");
    std::string p = Record('A', 2);
    Importo(p.data(), 2048, "1");
    Importo(p.data(), 2055, "2");
    oneri740::sbCopiaValoriCU(2048, 2055, p.data(), 1126, -1);
    EXPECT_EQ(Testo(p.data(), 2048), "12.00");
    EXPECT_EQ(Testo(p.data(), 2055), "0.00");
}

TEST_F(Scansioni, EliminaProspettiTieneIlPrincipaleEGliAltri) {
    Scrivi(HQ(), Record('M', 1, 2048));
    Scrivi(HQ(), Record('Q', 1, 2048));
    Scrivi(HQ(), Record('w', 3, 2048));
    Scrivi(HQ(), Record('Q', 1, 2048, "BNCLRA82C45F205Z"));
    std::string riga(256, ' ');
    riga[0] = 'A';
    std::memcpy(riga.data() + 1, kCF, 16);
    stint(1, riga.data() + 17);
    stint(1, riga.data() + 19);
    stint(0, riga.data() + 21);
    riga[23] = 'w';
    Scrivi(HR(), riga);
    std::string m = Record('M', 1);
    sbEliminaVerificaProspettiW32(m.data());
    EXPECT_TRUE(messaggi_->Testi().empty());
    std::string r = Record('M', 1, 2048);
    EXPECT_EQ(isamrk(HQ(), r.data(), 0), 0);
    r = Record('Q', 1, 2048);
    EXPECT_NE(isamrk(HQ(), r.data(), 0), 0);
    r = Record('w', 3, 2048);
    EXPECT_NE(isamrk(HQ(), r.data(), 0), 0);
    r = Record('Q', 1, 2048, "BNCLRA82C45F205Z");
    EXPECT_EQ(isamrk(HQ(), r.data(), 0), 0);
    EXPECT_NE(isamrk(HR(), riga.data(), 0), 0);
}

TEST_F(Scansioni, ContaProspetti) {
    for (int n = 1; n <= 5; ++n) Scrivi(HQ(), Record('N', n, 2048));
    std::string m = Record('M', 1);
    char n = 'N', t = 't';
    EXPECT_EQ(FnConta_ProspW32(m.data(), &n, 1), 2);
    EXPECT_EQ(FnConta_ProspW32(m.data(), &n, 0), 5);
    EXPECT_EQ(FnConta_ProspW32(m.data(), &t, 0), 0);
}

}  // namespace
