// The municipality table reader, the archive copies, the archive check and the selection archive.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "radice_prova.h"
#include "services/archivi_copia.h"
#include "services/comuni.h"
#include "services/selettiva.h"

namespace {

namespace fs = std::filesystem;

// An archive of 64-byte records keyed by their first 8 bytes, with a second index on 8-15.
DefinizioneArchivio Piccolo() {
    DefinizioneArchivio d{64, {}};
    d.indici.push_back({{{0, 8, 0}}, false});
    d.indici.push_back({{{8, 8, 0}}, true});
    return d;
}
std::string Rec(const std::string& chiave, const std::string& secondo = "") {
    std::string r(64, ' ');
    // Each field holds 8 bytes: a longer text is cut and a shorter one keeps its trailing blanks,
    // so "A1" reads back as "A1" and six blanks.
    std::memcpy(r.data(), chiave.data(), std::min<size_t>(chiave.size(), 8));
    std::memcpy(r.data() + 8, secondo.data(), std::min<size_t>(secondo.size(), 8));
    return r;
}
// The first 8 bytes of every record of an archive, in the order of index `indice`.
std::vector<std::string> Chiavi(const char* nome, int indice = 0) {
    std::vector<std::string> k;
    int h = isamoo(nome, "r", "m");
    // An archive that does not open gives an empty list, so a comparison with expected keys fails
    // instead of reading through a bad handle.
    if (h < 0) return k;
    // The index has to be chosen before the first read, since the walk that follows takes its
    // order from it.
    isamkey(h, indice);
    std::string r(64, ' ');
    for (int rc = isamrf(h, r.data(), 0); rc == 0; rc = isamrn(h, r.data(), 0)) k.push_back(r.substr(0, 8));
    isamcl(h);
    return k;
}
void Aggiungi(const char* nome, const std::vector<std::string>& record) {
    int h = isamoo(nome, "u", "m");
    // A failed ASSERT leaves only this helper, and the calling test goes on; the macro also
    // requires the helper to return void.
    ASSERT_GE(h, 0) << nome;
    for (const auto& r : record) ASSERT_EQ(isamwa(h, r.data()), 0);
    isamcl(h);
}

// The fixture supplies radice, the data root of the test: a "/usr/diz4/..." name and radice /
// "diz4/..." reach the same place.
class Archivi : public RadiceProva {};

// ---- municipalities ------------------------------------------------------------------------------

TEST_F(Archivi, IlComuneSiLeggeDallaTabellaConSoppressioneEAssorbente) {
    DefinizioneArchivio d{comuni::LunghezzaRecord, {}};
    d.indici.push_back({{{0, 4, 0}}, false});
    ASSERT_EQ(ais_build(comuni::Archivio, d), 0);
    std::string r(comuni::LunghezzaRecord, ' ');
    std::memcpy(r.data(), "M999", 4);
    ststring("VALFONDO", r.data() + comuni::Nome, 40);
    std::memcpy(r.data() + comuni::Provincia, "BO", 2);
    ASSERT_EQ(stdata("20220101", r.data() + comuni::DataSoppressione, 8), 0);
    std::memcpy(r.data() + comuni::CodiceAssorbente, "M998", 4);
    Aggiungi(comuni::Archivio, {r});

    // Filled with 'x' so that a field the reader fails to write shows up in the checks. The code
    // in the first 4 bytes is the only input.
    std::string b(comuni::LunghezzaRecord, 'x');
    std::memcpy(b.data(), "M999", 4);
    EXPECT_EQ(WfnLeggiTabellaComuni(b.data()), 1);
    EXPECT_EQ(std::string(b.data() + comuni::Nome, 8), "VALFONDO");
    EXPECT_EQ(std::string(b.data() + comuni::Provincia, 2), "BO");
    EXPECT_EQ(getanno(b.data() + comuni::DataSoppressione), 2022);
    EXPECT_EQ(std::string(b.data() + comuni::CodiceAssorbente, 4), "M998");
    // Another code: nothing of the previous municipality is left.
    std::memcpy(b.data(), "H501", 4);
    // The buffer still holds the M999 row here, so the blank name, zero date and blank absorbing
    // code prove that a miss clears them.
    EXPECT_EQ(WfnLeggiTabellaComuni(b.data()), 0);
    EXPECT_EQ(contalettere(b.data() + comuni::Nome, 40), 0);
    EXPECT_EQ(getanno(b.data() + comuni::DataSoppressione), 0);
    EXPECT_EQ(contalettere(b.data() + comuni::CodiceAssorbente, 4), 0);
    EXPECT_EQ(WfnLeggiTabellaComuni(nullptr), 0);
}

TEST_F(Archivi, SenzaTabellaDeiComuniIlComuneNonSiTrova) {
    // No table is built in this test; the answer must be the same as for an unknown code, with the
    // 'x' filling gone from the name.
    std::string b(comuni::LunghezzaRecord, 'x');
    std::memcpy(b.data(), "H501", 4);
    EXPECT_EQ(WfnLeggiTabellaComuni(b.data()), 0);
    EXPECT_EQ(contalettere(b.data() + comuni::Nome, 40), 0);
}

// ---- copies -------------------------------------------------------------------------------------

TEST_F(Archivi, LaCopiaDiUnArchivioVivoPrendeSoloCioCheEConfermato) {
    ASSERT_EQ(ais_build("/usr/red/idx/reddit", Piccolo()), 0);
    // The archive stays open: what it confirmed is still in its write-ahead log, and a batch
    // not yet confirmed is not part of the archive.
    int h = isamoo("/usr/red/idx/reddit", "u", "m");
    ASSERT_GE(h, 0);
    for (const char* k : {"A1", "A2", "A3"}) ASSERT_EQ(isamwa(h, Rec(k).data()), 0);
    // Makes sure the case is really set up: with a log present, copying the main database file
    // alone could miss the confirmed records.
    ASSERT_TRUE(fs::exists(isam::Percorso(h) + "-wal"));
    ASSERT_EQ(isam::InizioLotto(h), 0);
    // B9 is written inside the open batch and must not turn up in the copy.
    ASSERT_EQ(isamwa(h, Rec("B9").data()), 0);

    // The two extensions name the same archive. Both copies run while the batch is open, and the
    // second must leave the destination as good as the first.
    EXPECT_EQ(MCopy2("/usr/red/idx/reddit.dat", "/usr/red/temp.dat"), 0);
    EXPECT_EQ(MCopy2("/usr/red/idx/reddit.idx", "/usr/red/temp.idx"), 0);
    ASSERT_EQ(isam::AnnullaLotto(h), 0);
    isamcl(h);
    const std::vector<std::string> attese = {"A1      ", "A2      ", "A3      "};
    EXPECT_EQ(Chiavi("/usr/red/temp"), attese);
}

TEST_F(Archivi, LaCopiaSostituisceIlContenutoDellArchivioDiDestinazione) {
    ASSERT_EQ(ais_build("/usr/diz4/arc23/tabdc", Piccolo()), 0);
    // The second fields run against the keys ("z" for N1, "a" for N2), so index 0 gives N1, N2 and
    // index 1 gives N2, N1; a copy without its second index would be noticed.
    Aggiungi("/usr/diz4/arc23/tabdc", {Rec("N1", "z"), Rec("N2", "a")});
    ASSERT_EQ(ais_build("/usr/diz4/tabdc", Piccolo()), 0);
    // A record that the source lacks: it must disappear, which tells replacing from merging.
    Aggiungi("/usr/diz4/tabdc", {Rec("VECCHIO")});
    const std::string sorgente = (radice / "diz4/arc23/tabdc.dat").string();
    const std::string destinazione = (radice / "diz4/tabdc.dat").string();
    // Full paths under the root are passed here, while the result is read back through its "/usr"
    // name.
    EXPECT_EQ(_MCCopy(sorgente.c_str(), destinazione.c_str()), 0);
    EXPECT_EQ(Chiavi("/usr/diz4/tabdc"), (std::vector<std::string>{"N1      ", "N2      "}));
    // The second index came along with the records.
    EXPECT_EQ(Chiavi("/usr/diz4/tabdc", 1), (std::vector<std::string>{"N2      ", "N1      "}));
}

TEST_F(Archivi, MCopyCopiaFileEArchiviInUnaCartella) {
    Scrivi(radice / "diz4/arc23/740.del", "contenuto del file\n");
    ASSERT_EQ(ais_build("/usr/diz4/arc23/tabrx", Piccolo()), 0);
    Aggiungi("/usr/diz4/arc23/tabrx", {Rec("R1")});
    // The destination is a folder, so the copy takes the source's own name inside it.
    const std::string cartella = (radice / "diz4/idx").string();
    EXPECT_EQ(MCopy((radice / "diz4/arc23/740.del").string().c_str(), cartella.c_str()), 0);
    std::ifstream f(radice / "diz4/idx/740.del");
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), "contenuto del file\n");
    // Naming just the .idx brings over the whole archive, records included.
    EXPECT_EQ(MCopy((radice / "diz4/arc23/tabrx.idx").string().c_str(), cartella.c_str()), 0);
    EXPECT_EQ(Chiavi("/usr/diz4/idx/tabrx"), (std::vector<std::string>{"R1      "}));
}

TEST_F(Archivi, UnFileVuotoSiCopiaVuoto) {
    Scrivi(radice / "diz4/arc23/740.del", "");
    // The old content is longer than the new, so a size of 0 shows that the destination was
    // emptied and not left alone.
    Scrivi(radice / "diz4/740.del", "contenuto vecchio");
    EXPECT_EQ(_MCCopy("/usr/diz4/arc23/740.del", "/usr/diz4/740.del"), 0);
    EXPECT_EQ(fs::file_size(radice / "diz4/740.del"), 0u);
}

TEST_F(Archivi, UnaCopiaCheNonSiPuoFareLoDiceELasciaTuttoComEra) {
    Scrivi(radice / "diz4/report.txt", "x");
    EXPECT_EQ(_MCCopy("/usr/diz4/manca.dat", "/usr/diz4/nuovo.dat"), copia::SorgenteMancante);
    // An archive is stored as a .db file, so this is where a half-made destination for the .dat
    // name would appear.
    EXPECT_FALSE(fs::exists(radice / "diz4/nuovo.db"));
    // A name that climbs out with ".." is refused both as source and as destination, and the check
    // on the parent folder confirms that nothing was written there.
    EXPECT_EQ(MCopy2("../fuori.txt", "/usr/diz4/x.txt"), copia::NomeNonValido);
    EXPECT_EQ(MCopy2("/usr/diz4/report.txt", "../fuori.txt"), copia::NomeNonValido);
    EXPECT_FALSE(fs::exists(radice.parent_path() / "fuori.txt"));
    EXPECT_EQ(MCopy2(nullptr, "/usr/diz4/x"), copia::NomeNonValido);
}

// ---- check -------------------------------------------------------------------------------------

TEST_F(Archivi, KelCheckRicostruisceLeChiaviDegliIndici) {
    ASSERT_EQ(ais_build("/usr/diz4/qp", Piccolo()), 0);
    Aggiungi("/usr/diz4/qp", {Rec("P1", "c"), Rec("P2", "a"), Rec("P3", "b")});
    // The sort keys of the second index spoiled behind the layer's back.
    int h = isamoo("/usr/diz4/qp", "r", "m");
    ASSERT_GE(h, 0);
    // The archive is opened only to learn the path of its database file, and closed again before
    // SQLite changes that file directly.
    const std::string db = isam::Percorso(h);
    isamcl(h);
    sqlite3* c = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &c), SQLITE_OK);
    // With the same sort key in each row, the second index can no longer tell the records apart;
    // the second fields themselves are untouched, so the keys can be rebuilt from them.
    ASSERT_EQ(sqlite3_exec(c, "UPDATE rec SET k1 = x'00'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(c);
    // Confirms that the damage is visible, otherwise the check after KelCheck would prove nothing.
    ASSERT_NE(Chiavi("/usr/diz4/qp", 1), (std::vector<std::string>{"P2      ", "P3      ", "P1      "}));

    const std::string nome = (radice / "diz4/qp").string();
    EXPECT_EQ(kel32::KelCheck(nome.c_str(), nome.c_str(), 0, 0, 0, 0, 0), 0);
    // Second fields a, b, c belong to P2, P3, P1, hence this order.
    EXPECT_EQ(Chiavi("/usr/diz4/qp", 1), (std::vector<std::string>{"P2      ", "P3      ", "P1      "}));
    EXPECT_EQ(Chiavi("/usr/diz4/qp"), (std::vector<std::string>{"P1      ", "P2      ", "P3      "}));
    // Backslashes are accepted as separators in the name.
    EXPECT_EQ(kel32::KelCheck("\\usr\\diz4\\qp"), 0);
}

TEST_F(Archivi, KelCheckRifiutaUnArchivioMancanteOGuasto) {
    EXPECT_EQ(kel32::KelCheck("/usr/diz4/manca"), -1);
    // Plain text under the archive's file name: the file exists but is no database, a different
    // failure from the missing one above.
    Scrivi(radice / "diz4/rotto.db", "questo non e' un archivio");
    EXPECT_EQ(kel32::KelCheck("/usr/diz4/rotto"), -1);
    EXPECT_EQ(kel32::KelCheck(nullptr), -1);
}

// ---- selection -----------------------------------------------------------------------------------

TEST_F(Archivi, LaSelezioneElencaIDichiarantiDelModelloNellIntervallo) {
    // Record layout used here: kind at 0, tax code at 1 (16), number at 17 (2 bytes), and a
    // 40-byte field at 19.
    DefinizioneArchivio anag{2048, {}};
    anag.indici.push_back({{{0, 1, 0}, {1, 16, 0}}, false});
    anag.indici.push_back({{{1, 16, 0}}, true});
    anag.indici.push_back({{{0, 1, 0}, {19, 40, 0}}, true});
    anag.indici.push_back({{{0, 1, 0}, {17, 2, 1}}, false});
    ASSERT_EQ(ais_build("/usr/diz4/anag4", anag), 0);
    const struct {
        const char* cf;
        // The numbers 7, 3, 11 are deliberately out of order, so that 3, 7, 11 below shows the
        // selection's own order and not that of insertion.
        int codice;
    } dichiaranti[] = {{"RSSMRA80A01H501U", 7}, {"VRDGPP75M10L219I", 3}, {"NREFNC68T52A944Y", 11}};
    std::vector<std::string> righe;
    for (const auto& d : dichiaranti) {
        std::string r(2048, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, d.cf, 16);
        stint(d.codice, r.data() + 17);
        righe.push_back(r);
    }
    Aggiungi("/usr/diz4/anag4", righe);
    char zero[2], da[2], a[2];
    // The range limits are passed as 2-byte integers, the same form the number has in the record.
    stint(0, zero);
    stint(5, da);
    stint(10, a);

    // With 0 as third argument the call makes an empty selection; with 1 it fills it and returns
    // how many declarants went in.
    ASSERT_EQ(WfnCreaSelettiva(nullptr, nullptr, 0, "RD4SEL", nullptr, nullptr), 0);
    // Zero for both limits leaves the range open, so all three declarants are taken.
    EXPECT_EQ(WfnCreaSelettiva("740", " ", 1, "RD4SEL", zero, zero), 3);
    auto Codici = [] {
        std::vector<int> c;
        int h = isamoo("RD4SEL", "r", "m");
        std::string r(selettiva::LunghezzaRecord, ' ');
        for (int rc = isamrf(h, r.data(), 0); rc == 0; rc = isamrn(h, r.data(), 0))
            c.push_back(ldint(r.data() + selettiva::CodiceAzienda));
        isamcl(h);
        return c;
    };
    EXPECT_EQ(Codici(), (std::vector<int>{3, 7, 11}));
    // Made again, the selection starts empty.
    ASSERT_EQ(WfnCreaSelettiva(nullptr, nullptr, 0, "RD4SEL", nullptr, nullptr), 0);
    // From 5 to 10, number 3 falls below and 11 above, leaving only 7. Rows kept from the first
    // selection would show up in the next check.
    EXPECT_EQ(WfnCreaSelettiva("740", " ", 1, "RD4SEL", da, a), 1);
    EXPECT_EQ(Codici(), (std::vector<int>{7}));
    // A model that is not known gives -1, distinct from a count of 0.
    EXPECT_EQ(WfnCreaSelettiva("999", " ", 1, "RD4SEL", zero, zero), -1);
}

}  // namespace
