// The RV section-1 panel in the quadro host: the new module numbered by the record search, the RV
// entry points of the computation library, a module saved and found again, the host's list
// settings, and the flag update after a deletion.
#include <QApplication>

#include "ambiente760.h"
#include "kel32/kel32.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"
#include "panels/company/rv/pannellirv.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;

namespace {

// Opens section 1 on the demo company and reaches its archive directly, so modules can be prepared
// and checked apart from the panel.
class PannelloRV : public prova760::Ambiente760 {
protected:
    void SetUp() override {
        prova760::Ambiente760::SetUp();
        // Cleared before the return is opened, so calls made from the opening onwards stay in the
        // record.
        kelrd6mul03::Registro().Azzera();
        Apri(prova760::CfSocieta);
    }
    HostQuadro* ApriRV() {
        auto* h = HostQuadro::Apri(area_, dich_.get(), "760_RV1");
        if (h) h->showMaximized();
        // Lets the pending window events run before a test looks at the panel.
        QApplication::processEvents();
        return h;
    }
    // Answers nullptr both when the host did not open and when it shows another kind of panel; the
    // tests assert on it before going on.
    static ucRd6qRv01* PannelloDi(HostQuadro* h) { return h ? dynamic_cast<ucRd6qRv01*>(h->Pannello()) : nullptr; }
    // Writes module n of section 1 for the open company.
    void ScriviModulo(int n, const char* beni) {
        Pds p;
        ASSERT_TRUE(p.Load("rd6quaro"));
        // The declarant's record supplies the first part of the key; section, module number and
        // QRLFISSO complete it. LeggiModulo must set the same values or it would not find what was
        // written here.
        auto r = RecordDichiarante(p, cf_);
        r->Field("QQTRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(n);
        r->Field("QRLFISSO").SetValue(1);
        r->Field("QRL1TIPOBENI").SetValue(beni);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    // An empty string stands for a failed load or a module not found, so callers test for empty
    // before comparing.
    std::string LeggiModulo(int n) {
        Pds p;
        if (!p.Load("rd6quaro")) return {};
        auto r = RecordDichiarante(p, cf_);
        r->Field("QQTRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(n);
        r->Field("QRLFISSO").SetValue(1);
        if (r->Leggi(false) != 0) return {};
        return r->buffer();
    }
};

// Modules 1 and 2 are stored first, so NEW has to answer 3. The rest checks the default values, a
// save compared byte for byte, and the return to module 1.
TEST_F(PannelloRV, NuovoPrendeIlNumeroDaCercaLastEIValoriPredefiniti) {
    ScriviModulo(1, "IMMOBILI");
    ScriviModulo(2, "PARTECIPAZIONI");
    HostQuadro* h = ApriRV();
    ucRd6qRv01* p = PannelloDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    // Module 1, the host's key, is read.
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_EQ(p->RecordPannello()->Field("QRL1TIPOBENI").Testo(), "IMMOBILI");
    EXPECT_EQ(Tag(p->fratab(0)).toStdString(), "RV|Riconciliazione dati di bilancio e fiscali|MAN");
    auto& lib = kelrd6mul03::Registro();
    const auto apertura = lib.Chiamate("sbChiamateRVW32");
    ASSERT_FALSE(apertura.empty());
    EXPECT_EQ(apertura.back().interi, (std::vector<int32_t>{1, 1}));
    for (const auto& c : lib.Chiamate("fnAbilitaDisabilitaCampiRVW32")) EXPECT_EQ(c.interi.back(), 1);
    // The call record has not been cleared since SetUp, so one call per control means the enable
    // pass ran once over the panel during the opening.
    EXPECT_EQ(lib.Chiamate("fnAbilitaDisabilitaCampiRVW32").size(), p->Controlli().size());
    Fotografa("rv_sezione1_modulo1");

    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    auto r = p->RecordPannello();
    // The number must reach both the host's key record and the panel's own, or the two would point
    // at different modules.
    EXPECT_EQ(h->reckey()->Field("QUNUQUA").Intero(), 3);
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 3);
    EXPECT_EQ(r->Field("QRLSTAMSN").Testo(), "N");
    EXPECT_EQ(r->Field("QRLDEFINI").Testo(), "S");
    EXPECT_EQ(r->Field("QRLCALCMA").Testo(), "N");
    EXPECT_EQ(r->Field("QRLDAADEGUAMENT").Testo(), "N");
    EXPECT_EQ(r->Field("QQTRSEZ").Testo(), "1");
    EXPECT_EQ(r->Field("QRLFISSO").Intero(), 1);
    EXPECT_EQ(r->Field("QRLCODIC").Intero(), dich_->Dichiarante().CodiceAzienda());

    Digita(p->KelInput(1), QStringLiteral("CREDITI IN VALUTA"));
    lib.PulisciChiamate();
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << ::testing::PrintToString(messaggi_->Testi());
    const std::string salvato = LeggiModulo(3);
    ASSERT_FALSE(salvato.empty());
    // The whole record is compared, not just the typed field, so a default lost on the way to the
    // archive would show as well.
    EXPECT_EQ(salvato, r->buffer());
    const auto flag = lib.Chiamate("WsbAggiornaFlag760Mul03");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].testi, std::vector<std::string>{"760_RV1"});
    // The modules are browsed: the move runs the open hook again.
    lib.PulisciChiamate();
    EXPECT_TRUE(p->Execute("FIRST", false));
    EXPECT_EQ(p->RecordPannello()->Field("QUNUQUA").Intero(), 1);
    EXPECT_FALSE(lib.Chiamate("sbChiamateRVW32").empty());
    Fotografa("rv_sezione1_modulo3");
}

// Two separate points: CHECKFIELDS calls the library's checks once, with -1 as the mode, and the
// panel describes its list to the host's multi-record control.
TEST_F(PannelloRV, ControlliUnaVoltaEListaDelPadre) {
    HostQuadro* h = ApriRV();
    ucRd6qRv01* p = PannelloDi(h);
    ASSERT_NE(p, nullptr);
    auto& lib = kelrd6mul03::Registro();
    lib.PulisciChiamate();
    EXPECT_TRUE(p->Execute("CHECKFIELDS", false));
    const auto c = lib.Chiamate("fnControlli_Prima_F10W32");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].interi, std::vector<int32_t>{-1});

    // A control of its own, outside the host, so the settings read below come from this one call.
    ucRedQuadriMul m;
    p->UlterioriImpostazioniPadre(m);
    EXPECT_EQ(m.ExternTables(), 1);
    auto& t = m.Table(1);
    EXPECT_EQ(t.Archivio.sNomeArchivio, "/USR/RED6/QRO");
    ASSERT_EQ(t.RecordKeys.Count(), 5);
    // stint fills exactly 3 bytes and the array has no room for a terminator, so the comparison
    // gives the length explicitly.
    char uno[3] = {' ', ' ', ' '};
    stint(1, uno);
    EXPECT_EQ(t.RecordKeys.Item(5).sValore, std::string(uno, 3));
    // Tables, keys and index fields are counted from 1: Item(5) is the last of the five keys, the
    // fixed value 1 at offset 25, right after QUNUQUA as Item(4).
    EXPECT_EQ(t.RecordKeys.Item(5).nSpiazAlt, 25);
    EXPECT_EQ(t.RecordKeys.Item(4).sMacro, "QUNUQUA");
    EXPECT_EQ(t.IndiceCampi.Item(1).sMacro, "QRLDENOMSEZ2");
    EXPECT_EQ(t.IndiceCampi.Item(1).nSpiazAlt, 618);
}

// Calls the hook on a panel that was never opened. The flag update must run once under "760_RV1",
// with the 2048-character deleted record unchanged in both buffers.
TEST_F(PannelloRV, DopoUnaCancellazioneIlModuloCancellatoEInEntrambiIBuffer) {
    auto pannello = std::make_shared<ucRd6qRv01>();
    pannello->Dichiarazione(dich_.get());
    std::string cancellato(2048, ' ');
    cancellato.replace(0, 5, "AMODU");
    pannello->DopoCancellazione(cancellato);
    const auto f = kelrd6mul03::Registro().Chiamate("WsbAggiornaFlag760Mul03");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].buffer[0], cancellato);
    EXPECT_EQ(f[0].buffer[1], cancellato);
    EXPECT_EQ(f[0].testi, std::vector<std::string>{"760_RV1"});
}

}  // namespace
