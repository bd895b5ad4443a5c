// The RV operations page in the quadro host: the new operation numbered by the record search, the
// operation written by the computation library (and a refused write), the copy of the operation's
// fields into the sections' buffers.
#include <QApplication>

#include "ambiente_rv.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;

namespace {

// Pins the all-or-nothing rule at its edge: 2059 bytes are refused and 2060 accepted. The pairs
// are out of order on purpose of the case: position 31 would fit in 2059 bytes, yet must stay
// unwritten because "ECCEDEN" does not fit.
TEST(ScriviInPosizioni, UnBufferCortoRestaIntero) {
    struct Caso {
        std::size_t lunghezza;
        bool scritto;
    };
    // The last byte written is position 2054 + 7 - 1 = 2060.
    const Caso casi[] = {{0, false}, {2059, false}, {2060, true}, {4096, true}};
    for (const auto& c : casi) {
        std::string b(c.lunghezza, '.');
        const std::string prima = b;
        const bool esito = ScriviInPosizioni(b, {{2049, "2"}, {31, "1"}, {2050, "DATA"}, {2054, "ECCEDEN"}});
        EXPECT_EQ(esito, c.scritto) << c.lunghezza;
        if (!c.scritto) {
            EXPECT_EQ(b, prima);
            continue;
        }
        // Positions count from 1 and substr from 0, so position 2049 is read at 2048.
        EXPECT_EQ(b.substr(2048, 1), "2");
        EXPECT_EQ(b.substr(30, 1), "1");
        EXPECT_EQ(b.substr(2049, 4), "DATA");
        EXPECT_EQ(b.substr(2053, 7), "ECCEDEN");
        // The byte just before position 31 must keep its filler, which would catch a write shifted
        // by one.
        EXPECT_EQ(b[29], '.');
        EXPECT_EQ(b.size(), c.lunghezza);
    }
}

class PaginaOperazioni : public provarv::AmbienteRV {
protected:
    // Builds the key of operation n in a cleared record. The record works on the archive handle of
    // p, so the caller keeps p alive as long as it uses the record. Operations differ by
    // RO1NUMELE, while RONUMOPER stays 1.
    std::shared_ptr<::Record> Operazione(Pds& p, int n) {
        auto r = p.Record(0);
        r->fdArchivio(p.Handle(0));
        r->Clear();
        r->Field("RO1TR").SetValue("A");
        r->Field("RO1COFI").SetValue(cf_);
        r->Field("QQTRSEZ").SetValue("2");
        r->Field("RONUMOPER").SetValue(1);
        r->Field("RO1NUMELE").SetValue(n);
        return r;
    }
    // Stores an operation directly through the record layer, so the library's call record gains
    // nothing from the preparation.
    void ScriviOperazione(int n, const char* denominazione) {
        Pds p;
        ASSERT_TRUE(p.Load("rd6quarv2"));
        auto r = Operazione(p, n);
        r->Field("RO1DENOM").SetValue(denominazione);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    // Reads through a descriptor set of its own, so the answer is what the archive holds and not
    // what the page shows. An empty string stands for a failed load as well as for an operation
    // not found.
    std::string LeggiOperazione(int n) {
        Pds p;
        if (!p.Load("rd6quarv2")) return {};
        auto r = Operazione(p, n);
        if (r->Leggi(false) != 0) return {};
        return r->buffer();
    }
};

// Follows one operation from opening to storage: operation 1 is read, NEW must number the next one
// 2, and the save must go through the library and update the flag once.
TEST_F(PaginaOperazioni, NuovaOperazioneNumerataESalvataDallaLibreria) {
    ScriviOperazione(1, "GAMMA SRL");
    HostQuadro* h = ApriRV2();
    ucrd6ro102* p = PaginaDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_EQ(p->RecordPannello()->Field("RO1DENOM").Testo(), "GAMMA SRL");
    EXPECT_EQ(Tag(p->fratab(0)).toStdString(), "RV|Operazioni straordinarie|MAN");
    // "Definitivo" shown, the printed flag never.
    EXPECT_FALSE(p->KelCheck(0)->isVisible());
    EXPECT_TRUE(p->KelCheck(1)->isVisible());
    auto& lib = kelrd6mul03::Registro();
    EXPECT_FALSE(lib.Chiamate("sbChiamateW32").empty());
    // The page's checks run once, in the library's one mode.
    lib.PulisciChiamate();
    EXPECT_TRUE(p->Execute("CHECKFIELDS", false));
    const auto controlli = lib.Chiamate("fnControlli_Prima_F10W32");
    ASSERT_EQ(controlli.size(), 1u);
    EXPECT_EQ(controlli[0].interi, std::vector<int32_t>{-1});
    Fotografa("rv_operazioni_1");
    // Every page of the operation, one picture each (the two company sections among them).
    ASSERT_EQ(h->Schede()->count(), 6);
    for (int i = 1; i < h->Schede()->count(); ++i) {
        h->Schede()->setCurrentIndex(i);
        Fotografa("rv_operazioni_1_pagina" + std::to_string(i + 1));
    }
    h->Schede()->setCurrentIndex(0);

    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    auto r = p->RecordPannello();
    // The host's key record and the page's record must agree on the new number, because the
    // company sections are keyed on the host's.
    EXPECT_EQ(h->reckey()->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(r->Field("RO1NUMELE").Intero(), 2);
    EXPECT_EQ(r->Field("RONUMOPER").Intero(), 1);
    EXPECT_EQ(r->Field("RO1TR").Testo(), "A");
    EXPECT_EQ(r->Field("RO1COFI").Testo(), cf_);
    EXPECT_EQ(r->Field("RO1CODIC").Intero(), dich_->Dichiarante().CodiceAzienda());
    EXPECT_EQ(r->Field("RO1QUASTA").Testo(), "N");
    EXPECT_EQ(r->Field("RO1DEFIN").Testo(), "S");

    Digita(p->KelInput(5), QStringLiteral("DELTA SPA"));
    // From here on the recorded calls belong to the save, so exactly one write and one flag update
    // are expected.
    lib.PulisciChiamate();
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_FALSE(r->Changed());
    const std::string salvato = LeggiOperazione(2);
    ASSERT_FALSE(salvato.empty());
    // The name typed into input 5 must be found in the stored bytes from offset 56 for 9
    // characters, the length of "DELTA SPA".
    EXPECT_EQ(salvato.substr(56, 9), "DELTA SPA");
    ASSERT_EQ(lib.Chiamate("fnRegistrazioneW32").size(), 1u);
    const auto flag = lib.Chiamate("WsbAggiornaFlag760Mul03");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].testi, std::vector<std::string>{"760_RV2"});
    Fotografa("rv_operazioni_2");
}

// A write the library refuses must leave things as they were: record still modified, same state,
// nothing in the archive and no flag update.
TEST_F(PaginaOperazioni, ScritturaRifiutataLasciaIlRecordModificato) {
    HostQuadro* h = ApriRV2();
    ucrd6ro102* p = PaginaDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    // Programmed before the save, so that the library's write answers -1.
    kelrd6mul03::Registro().Programma("fnRegistrazioneW32", outside::NessunCaso, -1);
    Digita(p->KelInput(5), QStringLiteral("EPSILON SRL"));
    // Taken after the typing and before the save, so the comparison isolates what the refused save
    // does.
    const int stato = p->StatoRecord();
    EXPECT_FALSE(p->Execute("SAVE", false));
    EXPECT_TRUE(p->RecordPannello()->Changed());
    EXPECT_EQ(p->StatoRecord(), stato);
    EXPECT_TRUE(LeggiOperazione(1).empty());
    EXPECT_TRUE(kelrd6mul03::Registro().Chiamate("WsbAggiornaFlag760Mul03").empty());
}

// With both sections handing out empty buffers, AggiornaDati must neither throw nor fill them,
// since that would make up a company record.
TEST_F(PaginaOperazioni, AggiornaDatiSenzaSocietaNonScriveNulla) {
    HostQuadro* h = ApriRV2();
    ucrd6ro102* p = PaginaDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    p->RecordPannello()->Field("RO1TIPOPER").SetValue("2");
    // Cleared so that a modified flag found after AggiornaDati can come from that call alone.
    p->RecordPannello()->setChanged(false);
    // Sections that hand out no element buffer are left as they are.
    for (int i = 0; i < 2; ++i) {
        auto* s = p->ucRedQuadriMul1(i)->Pannello();
        ASSERT_NE(s, nullptr) << i;
        s->buffer(std::string());
    }
    EXPECT_NO_THROW(p->AggiornaDati());
    // The modified flag is expected just when the host's state is 0; in other states the test asks
    // nothing of it.
    if (h->Stato() == 0) { EXPECT_TRUE(p->RecordPannello()->Changed()); }
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(p->ucRedQuadriMul1(i)->Pannello()->buffer().empty()) << i;
}

// The page is built without a host and given the return alone, as the hook needs no open record.
// One flag update must carry the deleted text twice, as first and as second buffer.
TEST_F(PaginaOperazioni, DopoUnaCancellazioneLOperazioneCancellataEInEntrambiIBuffer) {
    auto pagina = std::make_shared<ucrd6ro102>();
    pagina->Dichiarazione(dich_.get());
    std::string cancellato(2048, ' ');
    cancellato.replace(0, 5, "AOPER");
    pagina->DopoCancellazione(cancellato);
    const auto f = kelrd6mul03::Registro().Chiamate("WsbAggiornaFlag760Mul03");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].buffer[0], cancellato);
    EXPECT_EQ(f[0].buffer[1], cancellato);
    EXPECT_EQ(f[0].testi, std::vector<std::string>{"760_RV2"});
}

}  // namespace
