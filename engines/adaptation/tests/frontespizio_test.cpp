// The identity records: the frontispiece with the register check and the period moved, its
// variant of the simulation create, quadro AC and the PRE record.
#include "base/clock.h"
#include "quadri_fixture.h"

namespace prova {
namespace {

using Frontespizio = Passi;

std::string Periodo(const char* da, const char* a) {
    std::string s(2048, ' ');
    if (da) stdata(da, s.data() + 396, 8);
    else cfinit(s.data(), 396, 4, 6);
    if (a) stdata(a, s.data() + 400, 8);
    else cfinit(s.data(), 400, 4, 6);
    return s;
}

TEST_F(Frontespizio, IlPeriodoVaAvantiDiUnAnno) {
    struct Caso {
        const char* da;
        const char* a;
        bool predefinito;
        const char* attesoDa;
        const char* attesoA;
    };
    const Caso casi[] = {
        {"20210101", "20211231", false, "20220101", "20221231"},  // a whole year
        {"20210301", "20210630", false, "20220101", "20221231"},  // within one year: the whole next year
        {"20210301", "20220228", false, "20220301", "20230228"},  // across two years: each date
        {"20210301", nullptr, false, "", ""},                      // one date missing: none
        {nullptr, nullptr, true, "20220101", "20221231"},         // both missing, with the default
        {nullptr, nullptr, false, "", ""},
        {"20191231", "20200229", false, "20201231", "20210228"},  // 29 February of a year without it
    };
    for (const Caso& c : casi) {
        const std::string s = Periodo(c.da, c.a);
        std::string t(2048, 'x');
        adeg::sbSpostaPeriodoAnno(s.data(), t.data(), 396, 400, c.predefinito);
        EXPECT_EQ(Data(t, 396), c.attesoDa) << (c.da ? c.da : "-") << " " << (c.a ? c.a : "-");
        EXPECT_EQ(Data(t, 400), c.attesoA) << (c.da ? c.da : "-") << " " << (c.a ? c.a : "-");
    }
}

TEST_F(Frontespizio, IlRegistroDeiSoggettiCorreggeIlCodiceOEsclude) {
    int h = isamoo("/usr/base/unica", "r", "m");
    ASSERT_GE(h, 0);
    ASSERT_EQ(isamkey(h, 1), 0);
    adeg::Ctx().finestraLista = &lista_;
    // In the register with another number: the number and the VAT number from the register.
    std::string u = Leggi("/usr/base/unica", [] {
        std::string k(2048, ' ');
        k[0] = 'A';
        std::memcpy(k.data() + 3, kProva, 16);
        return k;
    }());
    ASSERT_FALSE(u.empty());
    MettiTesto(u, 85, "12345678901");
    Metti("/usr/base/unica", u);
    std::string s = Quadro('A', kProva, ' ', 0);
    MettiIntero(s, 17, 12);
    MettiTesto(s, 19, "PROVA");
    MettiTesto(s, 59, "UNO");
    EXPECT_EQ(adeg::fnControllaUnica(h, "740", s.data()), 90);
    EXPECT_EQ(Intero(s, 17), 90);
    EXPECT_EQ(Testo(s, 89, 11), "12345678901");
    // The same number: no line.
    EXPECT_EQ(adeg::fnControllaUnica(h, "740", s.data()), 90);
    // Not in the register.
    std::string x = Quadro('A', "XXXXXX00X00X000X", ' ', 0);
    MettiIntero(x, 17, 5);
    MettiTesto(x, 19, "ASSENTE");
    EXPECT_EQ(adeg::fnControllaUnica(h, "740", x.data()), 0);
    isamcl(h);
    adeg::Ctx().finestraLista = nullptr;
    char d[200], a[200];
    std::snprintf(d, sizeof d, "%c %-4.0d         %-4.0d         %16.16s  %65.65s", 'D', 12, 90, kProva, "PROVA UNO");
    std::snprintf(a, sizeof a, "%c %-4.0d                      %16.16s  %65.65s", 'U', 5, "XXXXXX00X00X000X", "ASSENTE");
    EXPECT_EQ(lista_.testi, (std::vector<std::string>{d, a}));
}

TEST_F(Frontespizio, SenzaUnDichiaranteUnRecordEsistenteEUnaScritturaFallita) {
    ASSERT_EQ(Passo(0), 0);
    const std::string primo = Leggi("/usr/diz4/anag4", Quadro('A', kProva, ' ', 0));
    ASSERT_FALSE(primo.empty());
    EXPECT_EQ(Intero(primo, 17), 90);
    messaggi_->Pulisci();
    ASSERT_EQ(Passo(0), 0);
    EXPECT_TRUE(Mostrato("Scrittura Quadro FD - Record.A"));
    // With the one declarant the record is written again.
    messaggi_->Pulisci();
    std::string a = Leggi("/usr/red422/anag4", Quadro('A', kProva, ' ', 0));
    MettiTesto(a, 59, "NUOVO");
    Metti("/usr/red422/anag4", a);
    UnDichiarante(kProva);
    ASSERT_EQ(Passo(0), 0);
    EXPECT_FALSE(Mostrato("Scrittura Quadro FD"));
    EXPECT_EQ(Testo(Leggi("/usr/diz4/anag4", Quadro('A', kProva, ' ', 0)), 59, 25), "NUOVO");
}

// The step opens the municipality table on its key 3 (the name): a table the laid root holds has
// it; a table made with its primary key only, or no table, leaves the step without a record.
TEST_F(Frontespizio, LaTabellaDeiComuniSiApreSullaChiaveTre) {
    struct Caso {
        const char* nome;
        int indici;  // 0: no table
        bool scritto;
    };
    const Caso casi[] = {{"la tabella della radice", -1, true},
                         {"solo la chiave primaria", 1, false},
                         {"nessuna tabella", 0, false}};
    const fs::path tabella = radice_ / "base" / "comuni.db";
    UnDichiarante(kProva);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.indici >= 0) {
            ASSERT_EQ(isam::RilasciaFile(tabella), 0);
            fs::remove(tabella);
            if (c.indici > 0) {
                DefinizioneArchivio d{2048, {{{{0, 4, 0}}, false}}};
                ASSERT_EQ(ais_build("/usr/base/comuni", d), 0);
            }
        }
        // The current record of an earlier case goes, so that each case writes afresh.
        const std::string chiave = Quadro('A', kProva, ' ', 0);
        if (const int h = isamoo("/usr/diz4/anag4", "u", "m"); h >= 1) {
            isamdr(h, chiave.data());
            isamcl(h);
        }
        messaggi_->Pulisci();
        EXPECT_EQ(Passo(0), 0);
        EXPECT_EQ(!Leggi("/usr/diz4/anag4", chiave).empty(), c.scritto);
        EXPECT_FALSE(Mostrato("Scrittura Quadro FD - Record.A"));
    }
}

TEST_F(Frontespizio, IlFrontespizioDellaSimulazioneDopoIl2023TieneDicembre2023) {
    struct Caso {
        suite::DataOra oggi;
        int anno, mese;
    };
    const Caso casi[] = {{{2024, 3, 10, 9, 0, 0}, 2023, 12}, {{2023, 5, 20, 9, 0, 0}, 2023, 5}};
    for (const Caso& c : casi) {
        suite::FissaOrologio(c.oggi);
        std::string a = Quadro('A', kProva, ' ', 0);
        a[309] = 'X';
        MettiData(a, 396, "20220101");
        MettiData(a, 400, "20221231");
        Metti("/usr/diz4/anag4", a);
        InSimulazione(kProva);
        CreaInSimulazione("/usr/diz4/anag4");
        ASSERT_EQ(Passo(0), 0);
        const std::string s = Leggi("/usr/diz4/anag4", Quadro('A', kProva, ' ', 0));  // the simulation's
        WfnSetLivelloSimulazione(0);
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(Intero(s, 1322), c.anno);
        EXPECT_EQ(Intero(s, 1320), c.mese);
        EXPECT_EQ(s[282], 'X');
        EXPECT_EQ(s[309], ' ');
        EXPECT_EQ(Data(s, 396), "20230101");
        EXPECT_EQ(Leggi("/usr/diz4/anag4", Quadro('A', kProva, ' ', 0))[282], 'X');  // the return's own
    }
}

TEST_F(Frontespizio, ACPassaConIlSottotipo1) {
    std::string s = Quadro('A', kProva, '1', 3, 7);
    MettiTesto(s, 27, "AMMINISTRATORE  ");
    MettiTesto(s, 43, "CONDOMINIO");
    Metti("/usr/red422/qac", s);
    Metti("/usr/red422/qac", Quadro('A', kProva, '2', 1));  // another subtype
    ASSERT_EQ(Passo(3), 0);
    const auto v = Di("/usr/diz4/qac", kProva);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(Intero(v[0], 18), 3);
    EXPECT_EQ(Intero(v[0], 20), 0);
    EXPECT_EQ(Testo(v[0], 43, 40), "CONDOMINIO");
    EXPECT_EQ(v[0].substr(24, 2), "NN");
}

std::string RecordPRE(const char* codice, const char* fine) {
    std::string s(1024, ' ');
    s[0] = 'P';
    std::memcpy(s.data() + 1, kProva, 16);
    std::memcpy(s.data() + 637, codice, 3);
    s[69] = 'S';
    stdata("20220101", s.data() + 47, 8);
    if (fine) stdata(fine, s.data() + 170, 8);
    else cfinit(s.data(), 170, 4, 6);
    return s;
}

TEST_F(Frontespizio, IlPREPortaLeScelteSoloConLOpzioneEMaiICodiciChiusi) {
    struct Caso {
        const char* codice;
        const char* opzioni;
        const char* fine;
        const char* codiceAtteso;
        char atteso613;
        char atteso69;
        const char* inizioAtteso;
    };
    const Caso casi[] = {
        {"Z28", "001", "20231231", "", 'X', 'S', "20220101"},
        {"A10", "001", "20231231", "A10", ' ', 'S', "20220101"},
        {"A10", "00", "20231231", "", 'X', ' ', "20220101"},   // the third character missing reads "0"
        {"A10", nullptr, "20221231", "", 'X', ' ', ""},        // an end in 2022 clears both dates
        {"A10", "001", nullptr, "A10", ' ', 'S', ""},          // no end: no start
    };
    for (const Caso& c : casi) {
        Metti("/usr/red422/qvc", RecordPRE(c.codice, c.fine), DefinizioneQuadro(1024));
        isam::Elimina("/usr/diz4/qvc");
        ASSERT_EQ(ais_build("/usr/diz4/qvc", DefinizioneArchivio{1024, {{{{0, 1, 0}, {1, 16, 0}}, false}}}), 0);
        ASSERT_EQ(Passo(2, c.opzioni), 0);
        std::string k(1024, ' ');
        k[0] = 'P';
        std::memcpy(k.data() + 1, kProva, 16);
        const std::string t = Leggi("/usr/diz4/qvc", k);
        SCOPED_TRACE(std::string(c.codice) + " " + (c.opzioni ? c.opzioni : "(null)"));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Testo(t, 637, 3), c.codiceAtteso);
        EXPECT_EQ(t[613], c.atteso613);
        EXPECT_EQ(t[69], c.atteso69);
        EXPECT_EQ(Data(t, 47), c.inizioAtteso);
        EXPECT_EQ(t.substr(19, 2), "NN");
        EXPECT_EQ(t[76], 'X');
    }
}

}  // namespace
}  // namespace prova
