// The RU section manager in the quadro host: the checks of sections IV and VI-C, and the three
// ways a new quadro RU is filled from outside (last year's quadro, a telematic file, accounting).
#include <QApplication>

#include "ambiente_ru.h"
#include "com/colbus.h"
#include "isam/isam.h"
#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/riporto_anno_ru.h"
#include "ucrusezioniman.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;

namespace {

class RiportiMan : public prova_ru::AmbienteRU {
protected:
    void SetUp() override {
        AmbienteRU::SetUp();
        suite::RegistraClassi_ColBus();
        suite::AzzeraStatoColBus();
    }
    void TearDown() override {
        AmbienteRU::TearDown();
        suite::AzzeraStatoColBus();
    }
    HostQuadro* ApriManager() {
        if (!dich_) Apri();
        host_ = HostQuadro::Apri(area_, dich_.get(), "740_RU", OpzioniHost{});
        if (!host_) return nullptr;
        host_->showMaximized();
        QApplication::processEvents();
        return host_;
    }
    UC_RU_SezioniMan* Man() const { return host_ ? dynamic_cast<UC_RU_SezioniMan*>(host_->Pannello()) : nullptr; }
    int Scheda(const QString& inizio) const {
        for (int t = 0; t < host_->Schede()->count(); ++t)
            if (host_->Schede()->tabText(t).startsWith(inizio)) return t;
        return -1;
    }
    bool LogContiene(const std::string& riga) {
        for (const auto& r : Log())
            if (r == riga) return true;
        return false;
    }
    // A section-I code of the individual return that may be carried from last year, with a single
    // F24 tax code and no instalments.
    std::string CodiceRiportabile() {
        if (!dich_) Apri();
        nAnnoRiferimentoRU = fnAnnoRiferimento(dich_.get());
        sbInizializzaCatalogoCrediti(dich_.get(), nullptr);
        std::string trovato;
        for (const auto& k : *oCatalogoCrediti)
            if (k->nSezione == 1 && k->nfPrecedenteDich == 1 && k->nCodiceTributo > 1000 &&
                k->nAnnoInizioRateizzazione == 0 && k->sCodiceCredito.size() == 2) {
                trovato = k->sCodiceCredito;
                descrizione_ = k->sDescrizioneCredito;
                tributo_ = k->nCodiceTributo;
                break;
            }
        sbRilasciaStatoRU();
        nAnnoRiferimentoRU = 0;
        return trovato;
    }
    // Last year's RU archive of the individual return with one element (and its linked records)
    // and one excess row of the declarant.
    void LaySezioniAnnoPrecedente(const std::string& codice, double residuo) {
        Pds p;
        ASSERT_TRUE(p.Load("RD4QUARU"));
        const char* nome = "/usr/red422/qu";
        ais_build(nome, Pds::DefinizioneDa(p.Descrizione(), 0));
        const int h = isamoo(nome, "u", "m");
        ASSERT_GT(h, 0);
        auto e = p.Record(0);
        e->setEventi(false);
        e->Clear();
        e->Field("QQTR").SetValue("A");
        e->Field("QQCOFI").SetValue(cf_);
        e->Field("QRTRSEZ").SetValue("1");
        e->Field("QUNUQUA").SetValue(3);
        e->Field("RU1CODCRED").SetValue(codice);
        e->Field("RU1RESSUCC").SetValue(residuo);
        sbImpostaChiaviCollegateRU(*e);
        e->fdArchivio(h);
        ASSERT_EQ(e->Save(1), 0);
        for (std::size_t da : {std::size_t(2048), std::size_t(4096)}) {
            Record parte;
            parte.fdArchivio(h);
            parte.setBuffer(e->buffer().substr(da, 2048));
            ASSERT_EQ(parte.Save(1), 0);
        }
        auto x = p.Record(2);
        x->setEventi(false);
        x->Clear();
        x->Field("QQTR").SetValue("A");
        x->Field("QQCOFI").SetValue(cf_);
        x->Field("QRTRSEZ").SetValue("E");
        x->Field("QUNUQUA").SetValue(1);
        x->Field("RU3CODCRED").SetValue(codice);
        x->Field("RU3ANNOECC").SetValue(2019);
        x->Field("RU3IMPRICEVUTO").SetValue(80.0);
        x->Field("RU3CREDRES").SetValue(60.0);
        x->fdArchivio(h);
        ASSERT_EQ(x->Save(1), 0);
        isamcl(h);
        isam::RilasciaFile(*suite::RisolviArchivio(nome));
    }
    int Righe(char sezione) {
        int n = 0;
        for (int m = 1; m <= 20; ++m)
            if (LeggiRU(sezione, m, sezione == '1' ? 0 : 2)) ++n;
        return n;
    }

    std::string descrizione_;
    int tributo_ = 0;
};

TEST_F(RiportiMan, CheckFieldsReportsTheL1RuleOfSectionIVAtLevelTwo) {
    ScriviRU('1', 1, 0, {{"RU1CODCRED", "L1"}, {"RU1CREDSPETT", "100"}});
    ASSERT_NE(ApriManager(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(TotaliRU150.dCredSpettL1, 100);
    host_->Scroller()->Log()->ClearMessages();
    EXPECT_TRUE(Man()->Execute("CHECKFIELDS", false));
    EXPECT_TRUE(LogContiene("2|E' stato compilato il codice L1, pertanto deve essere presente almeno uno dei "
                            "seguenti righi:RU100 colonna 7, RU101 colonna 6, RU101 colonna 13, RU101 colonna 21 e "
                            "RU102 colonna 6.|"))
        << ::testing::PrintToString(Log());
    // Section VI-C runs under its own frame: an amount of section V asks for row RU512.
    Man()->RecordQuadro()->Field("RU5CREDSPETT").SetValue(10.0);
    host_->Scroller()->Log()->ClearMessages();
    EXPECT_TRUE(Man()->Execute("CHECKFIELDS", false));
    EXPECT_TRUE(LogContiene("1|In base alla compilazione effettuata , deve essere presente almeno un rigo tra RU512 "
                            "colonna 1 e RU512 colonna 2 (Sezione VI-C - verifica limite)|RU6ANNOPRECRES"))
        << ::testing::PrintToString(Log());
}

TEST_F(RiportiMan, ANewQuadroStartsFromLastYearsAndReopeningItUnsavedAddsNoSecondRow) {
    const std::string codice = CodiceRiportabile();
    ASSERT_FALSE(codice.empty());
    LaySezioniAnnoPrecedente(codice, 1500);
    ASSERT_NE(ApriManager(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Testi().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(Man()->StatoRecord(), 0);
    EXPECT_FALSE(Man()->SomeThingChanged());
    auto e = LeggiRU('1', 1, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Field("RU1CODCRED").Testo(), codice);
    EXPECT_EQ(e->Field("RU1RESPREC").Numero(), 1500);
    EXPECT_EQ(e->Field("RU1CODTRIBU").Intero(), tributo_);
    EXPECT_FALSE(e->Field("RU1DESCSEZ").IsEmpty());
    EXPECT_EQ(Man()->QuadriMul(0)->nElementi(), 1);
    EXPECT_EQ(Man()->QuadriMul(3)->nElementi(), 1);
    auto x = LeggiRU('E', 1, 2);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->Field("RU3IMPRICEVUTO").Numero(), 60);
    host_->MostraScheda(Scheda(QStringLiteral("Sezione I")));
    QApplication::processEvents();
    Fotografa("ru_riporto_anno_precedente");

    // Closed without saving and opened again: the main record is still missing, the carry runs
    // again and finds the element and the excess row already there.
    ASSERT_TRUE(host_->Chiudi());
    QApplication::processEvents();
    ASSERT_NE(ApriManager(), nullptr);
    EXPECT_EQ(Righe('1'), 1);
    EXPECT_EQ(Righe('E'), 1);
}

}  // namespace
