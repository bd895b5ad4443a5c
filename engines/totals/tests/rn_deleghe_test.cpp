// What follows a save or a deletion of quadro RN and of the CR forms (the quadro flag, quadro RP
// marked for recomputation, the instalment delegation withdrawn), and the previous year's RN
// figures the opening reads.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/tests/processo_figlio.h"
#include "records/istantanea_cartelle.h"
#include "rn_fixture.h"
#include "rn_motore.h"
#include "services/servizirn.h"
#include "services/servizisuite.h"

namespace {

using rnprova::ChiaveN;
using rnprova::HookRN;

// The second process of the failed-write test: it holds a lock on RN record 'N' of the
// declarant until it is killed. Run only as that process (ProcessoFiglio); skipped otherwise.
TEST(FiglioRN, BloccaIlRecordN) {
    const char* radice = std::getenv("RN_FIGLIO_RADICE");
    if (!radice) GTEST_SKIP() << "solo come processo figlio";
    suite::ImpostaRadiceDati(radice);
    int h = isamoo("/usr/diz4/qn", "u", "m");
    std::string k(2048, '\0');
    k[0] = 'A';
    std::memcpy(k.data() + 1, RadiceRN::kCF, 16);
    k[19] = 'N';
    const char* esito = h >= 1 && isamrk(h, k.data(), 1) == 0 ? "bloccato\n" : "errore\n";
    ssize_t n = ::write(ProcessoFiglio::DescrittoreRapporto, esito, std::strlen(esito));
    (void)n;
    for (;;) ::pause();
}

class DelegheRN : public RadiceRN {
protected:
    void SetUp() override {
        RadiceRN::SetUp();
        suite::AzzeraStatoServizi();
        suite::AzzeraStatoServiziRN();
        rate_ = std::make_unique<Pds>();
        ASSERT_TRUE(rate_->Load("rd4qrx01")) << rate_->UltimoErrore();
        ASSERT_GE(rate_->ApriArchivio(0), 0);
        dich_->TrovaQuadro("740_RP")->Stato().Confermato(true);
    }
    void TearDown() override {
        WfnSetLivelloSimulazione(0);
        rate_.reset();
        suite::AzzeraStatoServizi();
        suite::AzzeraStatoServiziRN();
        RadiceRN::TearDown();
    }
    // The declarant's instalment plan: its record 'B' with the start date (empty: none).
    void PianoRate(const char* inizio) {
        std::string r = Record('A', 'B', 1);
        ASSERT_EQ(stdata(inizio, r.data() + 2027, 8), 0);
        ASSERT_EQ(isamwa(rate_->Handle(0), r.data()), 0);
    }
    bool RPConfermato() { return dich_->TrovaQuadro("740_RP")->Stato().Confermato(); }
    const auto& Deleghe() { return suite::StatoServizi().delegheDisattivate; }

    std::unique_ptr<Pds> rate_;
};

TEST_F(DelegheRN, AnUnchangedRNOnlyRefreshesTheQuadroFlag) {
    PianoRate("20230716");
    MotoreForm m(HookRN());
    ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
    EXPECT_FALSE(dich_->TrovaQuadro("740_RN")->Stato().Compilato());
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_TRUE(dich_->TrovaQuadro("740_RN")->Stato().Compilato());
    EXPECT_TRUE(RPConfermato());
    EXPECT_TRUE(Deleghe().empty());
}

TEST_F(DelegheRN, AGrossTaxUnlikeTheOneQuadroRPCarriesDeactivatesRP) {
    RedditoRC('2', "20000", 365);
    TotaleRC("20000");
    MotoreForm m(HookRN());
    ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
    EXPECT_EQ(Testo(m.Record(), 1002), "4700.00");
    EXPECT_EQ(Testo(rn::RP(), 1236), "0.00");
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_FALSE(RPConfermato());
    // The figures equal again: nothing to deactivate.
    dich_->TrovaQuadro("740_RP")->Stato().Confermato(true);
    rn::Metti(rn::RP(), 1236, rn::I(m.Record(), 1002));
    rn::Metti(rn::RP(), 1208, rn::I(m.Record(), 890));
    rn::Metti(rn::RP(), 1215, rn::I(m.Record(), 1044));
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_TRUE(RPConfermato());
}

TEST_F(DelegheRN, AChangedResidueWithdrawsTheInstalmentDelegation) {
    struct Caso {
        const char* nome;
        const char* inizio;  // "" no plan
        int meseImpostato;   // 0: the start month
        std::vector<int> cambiati;
        size_t chiamate;
        int mese;
    };
    const Caso casi[] = {
        {"residuo", "20230716", 0, {1571}, 1, 7},
        {"residuo ZFU", "20230716", 0, {771}, 1, 7},
        {"entrambi", "20230716", 0, {2272, 2300}, 2, 7},
        {"mese della delega", "20230716", 9, {1571}, 1, 9},
        {"nulla cambiato", "20230716", 0, {}, 0, 0},
        {"senza piano", "", 0, {1571}, 0, 0},
        {"piano senza data", "00000000", 0, {1571}, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        suite::AzzeraStatoServizi();
        suite::AzzeraStatoServiziRN();
        suite::StatoServiziRNCorrente().meseDelega = c.meseImpostato;
        isamdr(rate_->Handle(0), Record('A', 'B', 1).data());
        if (*c.inizio) PianoRate(c.inizio);
        MotoreForm m(HookRN());
        ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
        for (int off : c.cambiati) Importo(m.Record(), off, "10");
        ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
        ASSERT_EQ(Deleghe().size(), c.chiamate);
        for (const auto& [cf, anno, mese, tipo] : Deleghe()) {
            EXPECT_EQ(cf, kCF);
            EXPECT_EQ(anno, 2023);
            EXPECT_EQ(mese, c.mese);
            EXPECT_EQ(tipo, "740-RATE");
        }
        m.Cancella();
    }
}

TEST_F(DelegheRN, InASimulationTheDelegationIsNeverTouched) {
    PianoRate("20230716");
    MotoreForm m(HookRN());
    ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
    std::string r(m.Record(), rn::LunghezzaCoppia);
    Importo(r.data(), 1571, "10");
    Importo(r.data(), 1002, "1");
    WfnSetLivelloSimulazione(1);
    rn::sbAggiornaFlagDelegheRN(r.data(), rn::S().b.RecRNApertura, -1);
    WfnSetLivelloSimulazione(0);
    EXPECT_FALSE(RPConfermato());  // the RP test still runs
    EXPECT_TRUE(Deleghe().empty());
}

TEST_F(DelegheRN, TheCRFormsWithdrawTheDelegationOnTheirOwnFields) {
    PianoRate("20230301");
    struct Caso {
        const char* quadro;
        int offset;
        bool testo;  // a 4-character field rather than an amount
        size_t chiamate;
    };
    const Caso casi[] = {
        {"740_CR1", 479, true, 1}, {"740_CR1", 120, false, 1}, {"740_CR1", 163, false, 0},
        {"740_CR3", 2083, false, 1}, {"740_CR4", 147, true, 1}, {"740_CR2", 120, false, 0},
        {"740_CR5", 479, true, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.quadro) + " " + std::to_string(c.offset));
        suite::AzzeraStatoServizi();
        std::string prima = Record('B', '2', 1) + std::string(2048, ' ');
        std::string dopo = prima;
        if (c.testo) dopo.replace(c.offset, 4, "4001");
        else Importo(dopo.data(), c.offset, "1");
        std::strcpy(rn::S().szQuadroAttivo, c.quadro);
        EXPECT_EQ(WsbDisabCredDelegaAggFlagCR(dopo.data(), prima.data(), 0), 0);
        ASSERT_EQ(Deleghe().size(), c.chiamate);
        if (c.chiamate) {
            EXPECT_EQ(std::get<2>(Deleghe()[0]), 3);
        }
    }
}

TEST_F(DelegheRN, AFailedFirstWriteStillWritesTheSecondPairAndRunsNoFollowUp) {
    RedditoRC('2', "20000", 365);
    TotaleRC("20000");
    PianoRate("20230716");
    {
        MotoreForm m(HookRN());
        ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
        ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    }
    dich_->TrovaQuadro("740_RP")->Stato().Confermato(true);
    MotoreForm m(HookRN());
    ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
    ProcessoFiglio figlio("FiglioRN.BloccaIlRecordN", {"RN_FIGLIO_RADICE=" + suite::RadiceDati().string()});
    ASSERT_EQ(figlio.Riga(), "bloccato");
    Importo(m.Record(), 1571, "10");              // would withdraw the delegation
    Importo(m.Record() + 2048, 182, "77");        // record '1', skipped after 'N' failed
    Importo(m.Secondo(), 1009, "999");            // the second pair, still written
    Importo(m.Secondo() + 2048, 182, "55");
    messaggi_->Pulisci();
    EXPECT_EQ(WfnRegistra(m.Record(), m.Secondo()), 1);
    auto testi = messaggi_->Testi();
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0], "Errore nell'accesso all'archivio: scrittura");
    auto leggi = [&](char codice) {
        std::string r(2048, '\0');
        std::memcpy(r.data(), ChiaveN().data(), 20);
        r[19] = codice;
        EXPECT_EQ(isamrk(set_->Handle(0), r.data(), 0), 0) << codice;
        return r;
    };
    EXPECT_EQ(Testo(leggi('1'), 182), "0.00");
    EXPECT_EQ(Testo(leggi(rn::CodiceSecondaCoppia), 1009), "999.00");
    EXPECT_EQ(Testo(leggi('2'), 182), "55.00");
    // No follow-up: RP keeps its mark (its figures differ from RN's) and the delegation stays.
    EXPECT_TRUE(RPConfermato());
    EXPECT_TRUE(Deleghe().empty());
}

TEST_F(DelegheRN, DeletingReenablesTheF24CreditsAndRunsTheFollowUp) {
    PianoRate("20230716");
    MotoreForm m(HookRN());
    ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    Importo(m.Record(), 1578, "10");
    ASSERT_EQ(m.Cancella(), 0);
    const auto& e = suite::StatoServizi().esclusioniCreditiF24;
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0], std::make_pair('N', 4001));
    EXPECT_EQ(e[1], std::make_pair('N', 1816));
    EXPECT_EQ(e[2], std::make_pair('N', 1683));
    EXPECT_EQ(e[3], std::make_pair('N', 4001));
    EXPECT_FALSE(dich_->TrovaQuadro("740_RN")->Stato().Compilato());
    EXPECT_EQ(Deleghe().size(), 1u);
}

class AnnoPrecedenteRN : public DelegheRN {
protected:
    // Last year's register, RN records and quadro VE instalments of the declarant.
    void AnnoPrecedente() {
        auto crea = [](const char* nome, DefinizioneArchivio d) {
            auto p = suite::RisolviArchivio(nome);
            EXPECT_TRUE(p && isam::Crea(*p, d) == 0) << nome;
            int h = RED_isamoo(nome, "u", "m");
            EXPECT_GE(h, 1) << nome;
            return h;
        };
        int ha = crea("/usr/red422/anag4", {2048, {IndiceIsam{{{0, 1, 0}, {1, 16, 0}}, false}}});
        int hn = crea("/usr/red422/qn", {2048, {IndiceIsam{{{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 1, 0}}, false}}});
        int hv = crea("/usr/red422/qrxve", {2048, {IndiceIsam{{{0, 1, 0}, {1, 16, 0}}, false}}});
        WsbSettaAmbienteRd4qrn02();
        std::string a(rn::RegistroDichiarante(), 2048);
        EXPECT_EQ(isamwa(ha, a.data()), 0);
        std::string n(2048, '\0'), uno(2048, '\0');
        std::memcpy(n.data(), ChiaveN().data(), 20);
        uno = n;
        uno[19] = '1';
        Importo(n.data(), 1478, "11");
        Importo(n.data(), 673, "33");
        Importo(uno.data(), 182, "22");
        EXPECT_EQ(isamwa(hn, n.data()), 0);
        EXPECT_EQ(isamwa(hn, uno.data()), 0);
        std::string v = Record('A', ' ', 0);
        Importo(v.data(), 598, "5");
        Importo(v.data(), 626, "6");
        EXPECT_EQ(isamwa(hv, v.data()), 0);
        for (int h : {ha, hn, hv}) isamcl(h);
    }
};

TEST_F(AnnoPrecedenteRN, ANewRNTakesLastYearsExcessesAStoredOneKeepsItsOwn) {
    AnnoPrecedente();
    MotoreForm m(HookRN());
    ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
    struct Atteso {
        int off;
        const char* valore;
    };
    for (auto [off, valore] : {Atteso{1894, "11.00"}, {1908, "11.00"}, {2083, "22.00"}, {2090, "22.00"},
                               {2216, "33.00"}, {2223, "33.00"}, {69, "11.00"}, {1323, "11.00"}})
        EXPECT_EQ(Testo(m.Record(), off), valore) << off;
    for (int off : {1908, 2090, 2223, 1323}) Importo(m.Record(), off, "1");
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    m.Chiudi();
    ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
    ASSERT_TRUE(m.Esistente());
    for (auto [off, valore] : {Atteso{1894, "11.00"}, {1908, "1.00"}, {2083, "22.00"}, {2090, "1.00"},
                               {2216, "33.00"}, {2223, "1.00"}, {69, "11.00"}, {1323, "1.00"}})
        EXPECT_EQ(Testo(m.Record(), off), valore) << off;
}

// A recomputation over many declarants (one scope of fixed descriptors and one batch of reads)
// keeps last year's archives with the computation's environment: each computation finds last
// year's figures as one on its own finds them, a record rewritten in the batch included, and
// the kept handles are the batch's, closed when a file is let go of and at its end.
TEST_F(AnnoPrecedenteRN, InUnLottoDiLettureLAnnoPrecedenteSiLeggeComeDaSolo) {
    AnnoPrecedente();
    auto calcolo = [&] {
        isam::Letture gruppo;
        long codice = 0;
        EXPECT_TRUE(dich_->ApriDichiarante(kCF, codice));
        WsbSettaAmbienteRd4qrn02();
        std::string lavoro(rn::LunghezzaLavoroChiamante, '\0');
        std::string rec(rn::LunghezzaRecordOneri, ' ');
        WCalcolaRedditoComplessivoRN(lavoro.data(), rec.data());
        return lavoro;
    };
    const std::string atteso = calcolo();
    ASSERT_EQ(Testo(atteso, 1894), "11.00");
    ASSERT_EQ(Testo(atteso, 69), "11.00");
    const auto p = suite::RisolviArchivio("/usr/red422/qn");
    ASSERT_TRUE(p);
    const std::filesystem::path qn = p->string() + ".db";
    ASSERT_TRUE(std::filesystem::exists(qn));
    {
        records::DescrittoriFissi descrittori;
        isam::LottoLetture lotto;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(calcolo(), atteso) << i;
        const int h = RED_isamoo("/usr/red422/qn", "u", "m");
        ASSERT_GE(h, 1);
        std::string n(2048, '\0');
        std::memcpy(n.data(), ChiaveN().data(), 20);
        ASSERT_EQ(isamrk(h, n.data(), 0), 0);
        Importo(n.data(), 1478, "44");
        ASSERT_EQ(isamrw(h, n.data()), 0);
        isamcl(h);
        EXPECT_EQ(Testo(calcolo(), 1894), "44.00");
        // Kept, but not in the way of letting go of the file; the next computation opens it again.
        EXPECT_EQ(isam::RilasciaFile(qn), 0);
        EXPECT_EQ(Testo(calcolo(), 1894), "44.00");
    }
    EXPECT_EQ(isam::RilasciaFile(qn), 0);
    EXPECT_EQ(Testo(calcolo(), 1894), "44.00");
}

}  // namespace
