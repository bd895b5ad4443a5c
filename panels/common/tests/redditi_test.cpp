/*
 * Checks the helpers of the RU panels that read an open return, rework texts and amounts, number
 * modules and open archives. Tests under the alias Redditi run on the fixture's temporary data
 * root, and those that need a return get it from Apri; the plain TEST cases call pure functions
 * and need no setup. Most are tables of cases whose failure message prints the input. The service
 * state, active application and settings folder are process-wide, so a test that changes them
 * relies on the fixture's reset or puts them back itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/errore.h"
#include "panels/common/redditi.h"
#include "panels/common/tests/ritorno_fixture.h"
#include "services/servizisuite.h"

namespace {

using Redditi = RitornoProva;

// The key is matched with its case, the subject type without: "del" falls to the default 5 while
// "DEL" gives 11, yet "e" and "E" both give 3. The type counts only for the exact key "760", so
// "760B" with type E is again 5, the same answer as for an unknown key or no return.
TEST_F(Redditi, ModelloDallaChiaveEDalTipoSoggetto) {
    struct Caso {
        const char* chiave;
        const char* tipo;
        short atteso;
    } casi[] = {{"740", "", 0},   {"750", "", 1},     {"760", "C", 2}, {"760", "e", 3},
                {"760", "E", 3},  {"760B", "E", 5},   {"del", "", 5},  {"DEL", "", 11},
                {"IVA", "", 7},   {"CONT_IND", "", 10}, {"XYZ", "", 5}};
    for (const auto& c : casi) {
        // Apri replaces the fixture's return each time, so the pointer of the previous round is
        // dead and must not be kept.
        Dichiarazione* d = Apri(c.chiave, c.tipo);
        EXPECT_EQ(fnIndiceModello(d), c.atteso) << c.chiave << " " << c.tipo;
    }
    EXPECT_EQ(fnIndiceModello(nullptr), 5);
}

TEST_F(Redditi, TipoSoggettoSenzaRitornoEFalso) {
    EXPECT_FALSE(fnSoggettoTipoE(nullptr));
    EXPECT_FALSE(fnSoggettoTipoC(nullptr));
    Dichiarazione* d = Apri("760", "c");
    EXPECT_TRUE(fnSoggettoTipoC(d));
    EXPECT_FALSE(fnSoggettoTipoE(d));
}

TEST_F(Redditi, CaptionEAnnoDelRitorno) {
    Dichiarazione* d = Apri("760", "C");
    EXPECT_EQ(fnCaptionQuadro(d), "Quadro RU - Crediti d'imposta");
    EXPECT_EQ(fnCaptionQuadro(nullptr), "");
    // The year is looked up under the return's key, and a negative one is answered as 0 rather
    // than passed on.
    suite::StatoServizi().anniStudio["760"] = 2023;
    EXPECT_EQ(fnAnnoRiferimento(d), 2023);
    suite::StatoServizi().anniStudio["760"] = -4;
    EXPECT_EQ(fnAnnoRiferimento(d), 0);
}

// With year 2023, a sign and digit after the token shift the year and are consumed: "AAAA-2"
// becomes 2021. A sign with no digit after it is dropped, so "AAAA+" gives 2023. A two-letter
// token yields two digits ("XX+1" is 24), and lower-case letters are not a token.
TEST(SostituisciAnno, SegnapostiDelloStessoTesto) {
    struct Caso {
        const char* testo;
        const char* token;
        const char* atteso;
    } casi[] = {
        {"Utilizzato nel AAAA+1", "AAAA", "Utilizzato nel 2024"},
        {"di cui eccedenza da 2008 a AAAA-2", "AAAA", "di cui eccedenza da 2008 a 2021"},
        {"||Consumi AAAA-1|Consumi AAAA|", "AAAA", "||Consumi 2022|Consumi 2023|"},
        {"AAAA+1 AAAA-1 AAAA", "AAAA", "2024 2022 2023"},
        {"fine AAAA+", "AAAA", "fine 2023"},
        {"aaaa resta", "AAAA", "aaaa resta"},
        {"XX+1 e XX", "XX", "24 e 23"},
        {"senza segnaposto", "AAAA", "senza segnaposto"},
    };
    for (const auto& c : casi) EXPECT_EQ(fnSostituisciAnno(c.testo, 2023, c.token), c.atteso) << c.testo;
}

// Truncation goes down, not towards zero: at 3 decimals 0.0025 becomes 0.002 but -0.0025 becomes
// -0.003. A value of exactly one unit of the last kept decimal collapses to 0, as 0.001 at 3 and
// -1 at 0 show. 1.15 guards against binary error, since 1.15 * 100 falls just below 115 and a bare
// floor would give 1.14.
TEST(TroncaDecimali, CasiAiMargini) {
    struct Caso {
        double valore;
        short decimali;
        double atteso;
    } casi[] = {{0.001, 3, 0},     {0.0015, 3, 0.001}, {0.0025, 3, 0.002}, {-0.0025, 3, -0.003},
                {1.15, 2, 1.15},   {0.9, 0, 0},        {-1, 0, 0},         {1.9, 0, 1},
                {-1.9, 0, -2},     {0.5678, 3, 0.567}, {-2.3456, 3, -2.346}};
    for (const auto& c : casi) {
        double v = c.valore;
        sbTroncaDecimali(v, c.decimali);
        EXPECT_DOUBLE_EQ(v, c.atteso) << c.valore << " / " << c.decimali;
    }
    double v = 1;
    EXPECT_THROW(sbTroncaDecimali(v, 10), Errore);
}

TEST(ArrotondaEuro, TroncaATreDecimaliPoiArrotonda) {
    EXPECT_DOUBLE_EQ(fnArrotondaEuro(10.4999, 0), 10.5);  // 10.499 to the cent
    EXPECT_DOUBLE_EQ(fnArrotondaEuro(10.4999, 1), 10);    // 10.499 to the euro
    EXPECT_DOUBLE_EQ(fnArrotondaEuro(2.5, 1), 3);
    EXPECT_DOUBLE_EQ(fnArrotondaEuro(-2.5, 1), -3);
    EXPECT_DOUBLE_EQ(fnArrotondaEuro(1234.005, 0), 1234.01);
}

// Blanks around the part are trimmed, and a text without the separator comes back whole.
TEST(PrimoElemento, ParteIniziale) {
    EXPECT_EQ(fnPrimoElemento("", "|"), "");
    EXPECT_EQ(fnPrimoElemento(" 6737 | 6738", "|"), "6737");
    EXPECT_EQ(fnPrimoElemento(" solo ", "|"), "solo");
}

TEST_F(Redditi, FineRecordEProssimoModulo) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO")) << p.UltimoErrore();
    ASSERT_GE(p.ApriArchivio(0), 0) << p.UltimoErrore();
    auto r = p.Record(0);
    // The gap between 2 and 5 matters: the next number is the highest plus one, 6, where a count
    // of the modules would give 4.
    for (int m : {1, 2, 5}) {
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(CodiceFiscale);
        r->Field("QQTRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(m);
        r->Field("DMCODICE").SetValue(m);  // a unique index of its own
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno() << " " << r->fdArchivio();
    }
    EXPECT_EQ(fnProssimoNumeroModulo(*r, p), 6);
    // Numbering runs per section, so section 2, which has no modules yet, starts at 1.
    r->Field("QQTRSEZ").SetValue("2");
    EXPECT_EQ(fnProssimoNumeroModulo(*r, p), 1);

    r->Field("QQTRSEZ").SetValue("1");
    r->Field("QUNUQUA").SetValue(3);
    EXPECT_EQ(r->Leggi(false), 1);  // not found: a failed read
    EXPECT_EQ(fnFineRecord(*r), 2);
    r->Field("QUNUQUA").SetValue(2);
    ASSERT_EQ(r->Leggi(false), 0);
    EXPECT_EQ(fnFineRecord(*r), 0);

    // Module 32767 has no next one: the overflow error reaches the caller, whose record stays as
    // it was; the form that tells whether elements are left answers without throwing.
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(CodiceFiscale);
    r->Field("QQTRSEZ").SetValue("1");
    // 32767 is the top of a signed 16-bit integer, so adding one cannot be represented.
    r->Field("QUNUQUA").SetValue(32767);
    r->Field("DMCODICE").SetValue(32767);
    ASSERT_EQ(r->Save(1), 0);
    // Moves the key off the saved module, so the comparison below can tell an untouched record
    // from one left on the module found by the search.
    r->Field("QUNUQUA").SetValue(0);
    const std::string prima = r->buffer();
    try {
        fnProssimoNumeroModulo(*r, p);
        ADD_FAILURE() << "no error";
    } catch (const Errore& e) {
        EXPECT_EQ(e.Numero(), 6);
        EXPECT_EQ(e.Descrizione(), "Overflow");
    }
    EXPECT_EQ(r->buffer(), prima);
    // Starts true so that the last check proves the function itself cleared it.
    bool fallita = true;
    EXPECT_GT(fnProssimoNumeroModulo(*r, p, fallita), 1);
    EXPECT_FALSE(fallita);
}

}  // namespace

#include "settings/impostazioni.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"

namespace {

TEST_F(Redditi, ImpostazioneSottoLApplicazioneAttiva) {
    // Keeps the saved setting inside the test's own folder. The application's name becomes the
    // first part of the section, here "740\Settings", which is why the value is read back under
    // that path.
    suite::ImpostaCartellaImpostazioni(radice_ / "config");
    SetKelActiveApplication("740");
    EXPECT_EQ(fnApplicazioneAttiva(), "740");
    sbSalvaImpostazione("Settings", "LastQuadroExitState", "DOSCROLL", "");
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "DOSCROLL");
    // Both settings outlive the fixture, so they are emptied here for the tests that follow.
    SetKelActiveApplication("");
    EXPECT_EQ(fnApplicazioneAttiva(), "");
    suite::ImpostaCartellaImpostazioni({});
}

TEST_F(Redditi, ArchivioAdeguato) {
    sbApriArchivioAdeguato(nullptr, "/usr/diz4/demo", 1, 1, 0);  // no file object: nothing
    {
        Pds p;
        ASSERT_TRUE(p.Load("DEMO"));
        ASSERT_GE(p.ApriArchivio(0), 0);  // creates the archive
    }
    FileIsam f;
    sbApriArchivioAdeguato(&f, "/usr/diz4/demo", 1, 1, 0);
    EXPECT_GE(f.Handle(), 0);
    // An archive that nobody created leaves the handle negative and raises no error, so callers
    // must test the handle.
    FileIsam g;
    sbApriArchivioAdeguato(&g, "/usr/diz4/nessuno", 1, 1, 0);
    EXPECT_LT(g.Handle(), 0);
}

}  // namespace

namespace {

// The prefix is skipped only when the short name already starts with the whole word, in any case:
// "QUADRO RU" stays as it is, while "Quadrone" merely begins with the same letters and gets it. An
// empty name still gets the word, leaving two blanks before the dash.
TEST(TitoloQuadro, LaParolaQuadroUnaVolta) {
    struct Caso {
        const char* breve;
        const char* atteso;
    } casi[] = {{"RU", "Quadro RU - Crediti"},
                {"Quadro RU", "Quadro RU - Crediti"},
                {"QUADRO RU", "QUADRO RU - Crediti"},
                {"Quadrone", "Quadro Quadrone - Crediti"},
                {"", "Quadro  - Crediti"}};
    for (const auto& c : casi) EXPECT_EQ(fnTitoloQuadro(c.breve, "Crediti"), c.atteso) << c.breve;
}

}  // namespace
