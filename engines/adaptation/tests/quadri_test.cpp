// Steps run one by one on a declarant of the tests: quadro RS with its ZFU records and the shared
// zone records, a template that does not load, and the RF resume that renumbers modules.
#include "quadri_fixture.h"

namespace prova {
namespace {

using Quadri = Passi;

class QuadroRS : public Quadri {
protected:
    void SetUp() override {
        Quadri::SetUp();
        std::string rs = Quadro('A', kProva, 'C', 1);
        MettiTesto(rs, 26, "CM");
        MettiTesto(rs, 28, "AIUTO");
        Importo(rs, 155, "300.00");
        Metti("/usr/red422/qs", rs);
        std::string vuoto = Quadro('A', kProva, 'C', 2);  // no texts, no residue: not carried
        MettiTesto(vuoto, 26, "RF");
        Metti("/usr/red422/qs", vuoto);
        for (auto [modulo, kind] : {std::pair{1, 5}, std::pair{2, 62}}) {
            std::string z = Quadro('A', kProva, 'H', modulo);
            MettiIntero(z, 28, kind);
            MettiTesto(z, 40, "ZONA");
            Metti("/usr/red422/qs", z);
            Metti("/usr/red22/redzfu", Zona(kProva, modulo, kind), DefinizioneZone());
        }
        std::string totali = Quadro('T', kProva, 'H', 1);
        Importo(totali, 121, "50.00");
        Importo(totali, 128, "70.00");
        Metti("/usr/red422/qs", totali);
    }
};

TEST_F(QuadroRS, IlQuadroCMRiferitoDiventaLMEIlResiduoPassa) {
    ASSERT_EQ(Passo(19), 0);
    const std::string t = Leggi("/usr/diz4/qs", Quadro('A', kProva, 'C', 1));
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(Testo(t, 26, 2), "LM");
    EXPECT_EQ(Testo(t, 28, 16), "AIUTO");
    EXPECT_EQ(Valore(t, 120), "300.00");
    EXPECT_EQ(Valore(t, 127), "300.00");
    EXPECT_EQ(Valore(t, 155), "300.00");  // 127 + 134 - 141 - 148 of the new record
    EXPECT_EQ(t.substr(22, 3), "NNN");
    EXPECT_TRUE(Leggi("/usr/diz4/qs", Quadro('A', kProva, 'C', 2)).empty());
    // Without a declarant of its own the run leaves the ZFU records where they are.
    EXPECT_TRUE(Leggi("/usr/diz4/qs", Quadro('A', kProva, 'H', 1)).empty());
}

TEST_F(QuadroRS, LeZoneDelTipo62NonPassanoNeNelleZoneComuni) {
    std::string vecchio = Quadro('A', kProva, 'H', 7);  // this year's, replaced by last year's
    Metti("/usr/diz4/qs", vecchio);
    UnDichiarante(kProva);
    ASSERT_EQ(Passo(19), 0);
    const std::string z = Leggi("/usr/diz4/qs", Quadro('A', kProva, 'H', 1));
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(Intero(z, 28), 5);
    EXPECT_EQ(Testo(z, 40, 4), "ZONA");
    EXPECT_EQ(z.substr(22, 2), "NN");
    EXPECT_EQ(z[26], 'S');
    EXPECT_TRUE(Leggi("/usr/diz4/qs", Quadro('A', kProva, 'H', 2)).empty());
    EXPECT_TRUE(Leggi("/usr/diz4/qs", Quadro('A', kProva, 'H', 7)).empty());
    const std::string totali = Leggi("/usr/diz4/qs", Quadro('T', kProva, 'H', 1));
    ASSERT_FALSE(totali.empty());
    EXPECT_EQ(Valore(totali, 121), "0.00");
    EXPECT_EQ(Valore(totali, 128), "70.00");
    const auto zone = RecordsDi("/usr/red/redzfu", kProva);
    ASSERT_EQ(zone.size(), 1u);
    EXPECT_EQ(Intero(zone[0], 19), 5);
}

// A resume takes the declarant's zone records of the kinds it carries back from the zone archive
// of simulation 1, which the create filled, into the return's own.
TEST_F(Quadri, LaRipresaRiportaLeZoneDallArchivioDellaSimulazione) {
    std::string z = Quadro('A', kProva, 'H', 1);
    MettiIntero(z, 28, 5);
    MettiTesto(z, 40, "ZONA");
    Metti("/usr/diz4/qs|S_1", z);
    Metti("/usr/red/redzfu|S_1", Zona(kProva, 1, 5), DefinizioneZone());
    Metti("/usr/red/redzfu|S_1", Zona(kProva, 2, 9), DefinizioneZone());  // a kind no record carries
    Metti("/usr/red22/redzfu", Zona(kProva, 3, 5), DefinizioneZone());    // last year's: not read
    Ripresa(kProva);
    ASSERT_EQ(Passo(19), 0);
    const auto zone = RecordsDi("/usr/red/redzfu", kProva);
    ASSERT_EQ(zone.size(), 1u);
    EXPECT_EQ(Intero(zone[0], 17), 1);
    EXPECT_EQ(Intero(zone[0], 19), 5);
}

// A template set that does not load: the step fails with its text and writes nothing, and what
// the archive held stays as it was.
TEST_F(Quadri, UnModelloCheNonSiCaricaFallisceIlPassoELasciaIlResto) {
    struct Caso {
        int passo;
        const char* file;
        const char* sorgente;
        const char* destinazione;
        const char* testo;
    };
    const Caso casi[] = {
        {10, "rd4qrf01.x", "/usr/red422/qf", "/usr/diz4/qf", "loadrecord RF"},
        {11, "rd4qrg02.x", "/usr/red422/qg", "/usr/diz4/qg", "loadrecord RG"},
        {19, "rd4qrs03.x", "/usr/red422/qs", "/usr/diz4/qs", "loadrecord RS"},
    };
    const fs::path cartella = radice_.parent_path() / "modelli_guasti";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        std::string s = Quadro('A', kProva, c.passo == 19 ? 'C' : '1', 1);
        MettiTesto(s, 28, "DA PORTARE");
        Metti(c.sorgente, s);
        std::string esistente = Quadro('A', kSecondo, '1', 3);
        MettiTesto(esistente, 30, "GIA SCRITTO");
        Metti(c.destinazione, esistente);
        fs::remove_all(cartella);
        const std::string nome = c.file;
        std::string maiuscolo = nome.substr(0, nome.size() - 2);
        for (char& ch : maiuscolo) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        Scrivi(cartella / c.file, "DESCRITTORE " + maiuscolo + "\nLAYOUT x\n");
        Pds::ImpostaCartellaDescrittori(cartella);
        EXPECT_EQ(Passo(c.passo), -1);
        Pds::ImpostaCartellaDescrittori({});
        EXPECT_TRUE(Mostrato(c.testo));
        EXPECT_TRUE(Leggi(c.destinazione, Quadro('A', kProva, s[17], 1)).empty());
        EXPECT_EQ(Leggi(c.destinazione, Quadro('A', kSecondo, '1', 3)), esistente);
    }
}

// The resume of RF: a simulation module whose module code the return has already goes back over
// that module, another takes the next free number, module 1 of the simplified accounts stays 1.
TEST_F(Quadri, LaRipresaRFSovrascriveIlModuloDelloStessoCodice) {
    const DefinizioneArchivio prospetti{2048, {{{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}, {22, 2, 1}}, false}}};
    ASSERT_EQ(ais_build("/usr/diz4/qf|S_1", DefinizioneQuadro()), 0);
    ASSERT_EQ(ais_build("/usr/diz4/qaprosp|S_1", prospetti), 0);
    auto Principale = [](int modulo, const char* codice, const char* contenuto) {
        std::string r = Quadro('A', kProva, '1', modulo);
        MettiTesto(r, 24, codice);
        MettiTesto(r, 100, contenuto);
        return r;
    };
    Metti("/usr/diz4/qf", Principale(1, "AAA", "PRIMO DELLA DICHIARAZIONE"));
    Metti("/usr/diz4/qf", Principale(2, "BBB", "SECONDO DELLA DICHIARAZIONE"));
    Metti("/usr/diz4/qf|S_1", Principale(1, "AAA", "PRIMO DELLA SIMULAZIONE"));
    Metti("/usr/diz4/qf|S_1", Principale(4, "BBB", "QUARTO DELLA SIMULAZIONE"));
    Metti("/usr/diz4/qf|S_1", Principale(5, "CCC", "QUINTO DELLA SIMULAZIONE"));
    std::string esenzione = Quadro('F', kProva, 'D', 4);
    MettiIntero(esenzione, 22, 0);
    MettiTesto(esenzione, 27, "ESENZIONE");
    Metti("/usr/diz4/qaprosp|S_1", esenzione, prospetti);
    suite::AmbienteImposta("SIMRIP", "1");
    EXPECT_EQ(adeg::fnRipresaSimulazioneRF(kProva), 0);
    struct Atteso {
        int modulo;
        const char* codice;
        const char* contenuto;
    };
    for (const Atteso& a : {Atteso{1, "AAA", "PRIMO DELLA SIMULAZIONE"}, Atteso{2, "BBB", "QUARTO DELLA SIMULAZIONE"},
                            Atteso{3, "CCC", "QUINTO DELLA SIMULAZIONE"}}) {
        const std::string t = Leggi("/usr/diz4/qf", Quadro('A', kProva, '1', a.modulo));
        SCOPED_TRACE(a.modulo);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Testo(t, 24, 3), a.codice);
        EXPECT_EQ(Testo(t, 100, 30), a.contenuto);
        EXPECT_EQ(t[50], 'R');
        EXPECT_EQ(t.substr(22, 2), "NN");
    }
    EXPECT_EQ(Di("/usr/diz4/qf", kProva).size(), 3u);
    std::string chiave = Quadro('F', kProva, 'D', 2);
    MettiIntero(chiave, 22, 0);
    const std::string e = Leggi("/usr/diz4/qaprosp", chiave);
    ASSERT_FALSE(e.empty());  // the exemption elements follow their module
    EXPECT_EQ(Testo(e, 27, 9), "ESENZIONE");
}


// RW1 records follow the modules already in this year's archive; a day or month count of last
// year becomes the whole year, zero stays zero; the RW2 record comes with its codes.
TEST_F(Quadri, IModuliRWSeguonoQuelliPresentiEGiorniEMesiVannoAllAnnoIntero) {
    Metti("/usr/diz4/qw", Quadro('A', kProva, '1', 1));  // already this year's
    struct Caso {
        int modulo, giorni, mesi;
    };
    const Caso casi[] = {{1, 200, 5}, {2, 0, 0}};
    for (const Caso& c : casi) {
        std::string r = Quadro('A', kProva, '1', c.modulo);
        MettiIntero(r, 64, c.giorni);
        MettiIntero(r, 73, c.mesi);
        Importo(r, 50, "1500.00");
        Metti("/usr/red422/qw", r);
    }
    ASSERT_EQ(Passo(23), 0);
    struct Atteso {
        int modulo, giorni, mesi;
    };
    for (const Atteso& a : {Atteso{2, 365, 12}, Atteso{3, 0, 0}}) {
        const std::string t = Leggi("/usr/diz4/qw", Quadro('A', kProva, '1', a.modulo));
        SCOPED_TRACE(a.modulo);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Intero(t, 64), a.giorni);
        EXPECT_EQ(Intero(t, 73), a.mesi);
        EXPECT_EQ(Valore(t, 43), "1500.00");
        EXPECT_EQ(t.substr(25, 2), "NN");
    }
    const std::string rw2 = Leggi("/usr/diz4/qw", Quadro('A', kProva, '2', 1));
    ASSERT_FALSE(rw2.empty());
    EXPECT_EQ(Intero(rw2, 379), 4043);
    EXPECT_EQ(Intero(rw2, 642), 4041);
}

// Every declarant with RH records of subtype "1" or "3" gets the summary record of module 9999.
TEST_F(Quadri, LeQuoteRHPortanoIlRiepilogoDelModulo9999) {
    std::string uno = Quadro('A', kProva, '1', 1);
    MettiTesto(uno, 22, "01234567890");
    uno[364] = '3';  // blanked outside a simulation
    Metti("/usr/red422/qh", uno);
    std::string tre = Quadro('A', kSecondo, '3', 1);
    tre[408] = 'X';
    Metti("/usr/red422/qh", tre);
    ASSERT_EQ(Passo(12), 0);
    const std::string t1 = Leggi("/usr/diz4/qh", Quadro('A', kProva, '1', 1));
    ASSERT_FALSE(t1.empty());
    EXPECT_EQ(Testo(t1, 22, 16), "01234567890");
    EXPECT_EQ(t1[364], ' ');
    EXPECT_EQ(Leggi("/usr/diz4/qh", Quadro('A', kSecondo, '3', 1))[408], 'X');
    for (const char* cf : {kProva, kSecondo}) {
        const std::string r = Leggi("/usr/diz4/qh", Quadro('A', cf, '2', 9999));
        SCOPED_TRACE(cf);
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[220], 'N');
    }
}

}  // namespace
}  // namespace prova
