// The RJ main panel in the quadro host: the new record of a company without quadro RJ, the calls
// into the computation library on opening, on a field exit, on "CHECKFIELDS" and on saving, a
// failed write, and the record saved and found again.
#include <QApplication>

#include "ambiente_rj.h"
#include "ui/scroller.h"
#include "ui/logmessaggi.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;

namespace {

class PannelloRJ : public provarj::AmbienteRJ {
protected:
    // The stored RJ main record of the open company; empty when none.
    std::string LeggiRJ2() {
        Pds p;
        if (!p.Load("rd6quarj")) return {};
        auto r = RecordDichiarante(p, cf_);
        r->Field("QRT2TRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(1);
        if (r->Leggi(false) != 0) return {};
        return r->buffer();
    }
};

TEST_F(PannelloRJ, UnaSocietaSenzaQuadroHaIlRecordNuovoELeChiamateDiApertura) {
    HostQuadro* h = ApriRJ();
    ucRd6ManRT2* p = PannelloDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    auto r = p->RecordPannello();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Field("QQTR").Testo(), "A");
    EXPECT_EQ(r->Field("QQCOFI").Testo(), prova760::CfSocieta);
    EXPECT_EQ(r->Field("QRT2TRSEZ").Testo(), "1");
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 1);
    EXPECT_EQ(r->Field("QRT2CODIC").Intero(), dich_->Dichiarante().CodiceAzienda());
    EXPECT_EQ(r->Field("QRT2STAMSN").Testo(), "N");
    EXPECT_EQ(r->Field("QRT2DEFINI").Testo(), "S");
    EXPECT_EQ(r->Field("QRT2CALMAN").Testo(), "N");
    EXPECT_EQ(r->Field("QRT2RIPREDDITO").Testo(), "2");
    EXPECT_FALSE(p->SomeThingChanged());
    EXPECT_NE(p->StatoRecord(), 1);  // not read from the archive: a new record

    auto& lib = kelrd6man03::Registro();
    ASSERT_FALSE(lib.Chiamate().empty());
    EXPECT_EQ(lib.Chiamate()[0].funzione, "WsbSettaAmbienteRd6Man03");
    EXPECT_EQ(lib.QuadroContesto(), "760_RJ2");
    const auto apertura = lib.Chiamate("sbChiamateW32");
    ASSERT_EQ(apertura.size(), 1u);
    EXPECT_EQ(apertura[0].buffer[0], r->buffer());  // the new record's buffer
    EXPECT_EQ(apertura[0].interi, std::vector<int32_t>{static_cast<int32_t>(p->StatoRecord())});
    // One enable call per control, after the open hook.
    const auto abilita = lib.Chiamate("fnAbilitaDisabilitaCampoW32");
    EXPECT_EQ(abilita.size(), p->Controlli().size());
    EXPECT_EQ(p->Controlli().size(), 44u);
    // QRT2REIFIRI hands rule number 0.
    EXPECT_EQ(p->KelInput(41)->KelCase(), 0);

    // The host shows the three sections with the Tags of the form (the ship rows' Tag from its
    // own quadro).
    EXPECT_EQ(Tag(p->fratab(0)).toStdString(), "Sezione I - A|Redditi forfet. determin. riferibili a ciascuna nave|MUL");
    EXPECT_EQ(Tag(p->fratab(1)).toStdString(), "Sezione I - B@(RJ8 -RJ15)|Determinazione del reddito imponibile|MAN");
    const char* foto[3] = {"rj_principale_sezione_IA", "rj_principale_sezione_IB", "rj_principale_sezioni_II_III"};
    for (int t = 0; t < h->SchedeMostrate().size() && t < 3; ++t) {
        h->MostraScheda(t);
        Fotografa(foto[t]);
    }
}

TEST_F(PannelloRJ, UnaUscitaRifiutataTieneIlFuocoMaConservaIlBufferRestituito) {
    HostQuadro* h = ApriRJ();
    ucRd6ManRT2* p = PannelloDi(h);
    ASSERT_NE(p, nullptr);
    h->MostraScheda(1);
    auto r = p->RecordPannello();
    // The library answers 1 and puts "S" into the manual-calculations flag.
    std::string risposta = r->buffer();
    risposta[static_cast<size_t>(r->Field("QRT2CALMAN").Start())] = 'S';
    auto& lib = kelrd6man03::Registro();
    lib.Programma("fnDopoCaseW32", 1001, outside::Risposta{1, risposta});
    lib.PulisciChiamate();
    KelInput* rt9 = p->KelInput(0);
    Digita(rt9, QStringLiteral("1500"));
    const auto dopo = lib.Chiamate("fnDopoCaseW32");
    ASSERT_EQ(dopo.size(), 1u);
    EXPECT_EQ(dopo[0].buffer[0].size(), 4096u);
    EXPECT_EQ(dopo[0].interi, (std::vector<int32_t>{r->Field("QRT2RT9").Start(), 1001}));
    EXPECT_EQ(r->Field("QRT2CALMAN").Testo(), "S");  // the returned buffer is stored
    EXPECT_TRUE(lib.Chiamate("fnAbilitaDisabilitaCampoW32").empty());  // no enable pass on a refusal
    EXPECT_TRUE(rt9->Editor()->hasFocus() || QApplication::focusWidget() == rt9->Editor());

    // Accepted: the enable pass runs again over every control.
    lib.Programma("fnDopoCaseW32", 1001, 0);
    lib.PulisciChiamate();
    Digita(p->KelInput(2), QStringLiteral("200"));
    EXPECT_EQ(lib.Chiamate("fnDopoCaseW32").size(), 1u);
    EXPECT_EQ(lib.Chiamate("fnAbilitaDisabilitaCampoW32").size(), p->Controlli().size());
    EXPECT_TRUE(p->SomeThingChanged());
}

TEST_F(PannelloRJ, ControlliPerSezioneESalvataggioConAggiornamentoFlag) {
    HostQuadro* h = ApriRJ();
    ucRd6ManRT2* p = PannelloDi(h);
    ASSERT_NE(p, nullptr);
    auto& lib = kelrd6man03::Registro();
    lib.PulisciChiamate();
    ASSERT_TRUE(p->Execute("CHECKFIELDS", false));
    const auto controlli = lib.Chiamate("fnControlliPrimaF10W32");
    ASSERT_EQ(controlli.size(), 2u);
    EXPECT_EQ(controlli[0].interi, (std::vector<int32_t>{-1, 1}));
    EXPECT_EQ(controlli[1].interi, (std::vector<int32_t>{-1, 2}));
    EXPECT_EQ(controlli[0].buffer[0], p->RecordPannello()->buffer());
    ASSERT_NE(h->Scroller(), nullptr);

    h->MostraScheda(1);
    Digita(p->KelInput(0), QStringLiteral("1500"));
    const std::string letto = p->BufferLetto();
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_FALSE(p->SomeThingChanged());
    const auto flag = lib.Chiamate("WsbAggiornaFlag760Man03");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].buffer[0], p->RecordPannello()->buffer());
    EXPECT_EQ(flag[0].buffer[1], letto);
    EXPECT_EQ(flag[0].testi, std::vector<std::string>{"760_RJ2"});
    EXPECT_EQ(flag[0].interi, std::vector<int32_t>{1});
    const std::string salvato = LeggiRJ2();
    ASSERT_FALSE(salvato.empty());
    EXPECT_EQ(salvato, p->RecordPannello()->buffer());
    Fotografa("rj_principale_salvato");

    // Closed and opened again: the record as saved, read from the archive.
    ASSERT_TRUE(h->Chiudi());
    QApplication::processEvents();
    HostQuadro* h2 = ApriRJ();
    ucRd6ManRT2* p2 = PannelloDi(h2);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->StatoRecord(), 1);
    EXPECT_EQ(p2->RecordPannello()->buffer(), salvato);
}

TEST_F(PannelloRJ, UnaScritturaFallitaLasciaIlRecordModificato) {
    HostQuadro* h = ApriRJ();
    ucRd6ManRT2* p = PannelloDi(h);
    ASSERT_NE(p, nullptr);
    h->MostraScheda(1);
    Digita(p->KelInput(0), QStringLiteral("1500"));
    ASSERT_TRUE(p->SomeThingChanged());
    // The archive can only be read: the write fails.
    FileIsam solaLettura;
    ASSERT_TRUE(solaLettura.Open("/usr/red6/qrj", 1, 1));
    p->RecordPannello()->fdArchivio(solaLettura.Handle());
    auto& lib = kelrd6man03::Registro();
    lib.PulisciChiamate();
    const size_t prima = messaggi_->Mostrati().size();
    EXPECT_FALSE(p->Execute("SAVE", false));
    ASSERT_EQ(messaggi_->Mostrati().size(), prima + 1);
    EXPECT_EQ(messaggi_->Testi().back().rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi().back();
    EXPECT_TRUE(p->SomeThingChanged());
    EXPECT_TRUE(lib.Chiamate("WsbAggiornaFlag760Man03").empty());
    EXPECT_TRUE(LeggiRJ2().empty());
}

TEST_F(PannelloRJ, DopoUnaCancellazioneLAggiornamentoFlagHaIlRecordCancellato) {
    auto pannello = std::make_shared<ucRd6ManRT2>();
    pannello->Dichiarazione(dich_.get());
    auto& lib = kelrd6man03::Registro();
    const std::string cancellato(2048, 'k');
    pannello->DopoCancellazione(cancellato);
    ASSERT_EQ(lib.Chiamate().size(), 2u);
    EXPECT_EQ(lib.Chiamate()[0].funzione, "WsbSettaAmbienteRd6Man03");
    const auto& f = lib.Chiamate()[1];
    EXPECT_EQ(f.funzione, "WsbAggiornaFlag760Man03");
    EXPECT_EQ(f.buffer[1], cancellato);
    EXPECT_EQ(f.testi, std::vector<std::string>{"760_RJ2"});
}

}  // namespace
