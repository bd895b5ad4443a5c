// The company sections of an extraordinary operation of quadro RV (sections V and VI of the
// operations page): companies numbered by the record search on the operation's key, written by
// the computation library (and a refused write), found again; the field rules, the enable pass,
// the checks of another element, the activity-code list, the flag update after a deletion.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstring>
#include <functional>

#include "ambiente_rv.h"
#include "isam/isam.h"
#include "panels/company/rv/sottopannellirv.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/vistalib.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;

namespace {

class SocietaOperazione : public provarv::AmbienteRV {
protected:
    template <class T>
    static T* Sezione(ucrd6ro102* p, int i) {
        return p && p->ucRedQuadriMul1(i) ? dynamic_cast<T*>(p->ucRedQuadriMul1(i)->Pannello()) : nullptr;
    }
    // The tab of the page that shows frame `frame`; -1 when it has none.
    static int SchedaDi(HostQuadro* h, int frame) { return static_cast<int>(h->SchedeMostrate().indexOf(frame)); }
    // A stored company of a section: its record, empty when none.
    std::string LeggiSocieta(const char* descrittore, const char* p, char sezione, int n) {
        Pds d;
        if (!d.Load(descrittore)) return {};
        auto r = d.Record(0);
        r->fdArchivio(d.Handle(0));
        r->Clear();
        const std::string pre(p);
        r->Field(pre + "TR").SetValue("A");
        r->Field(pre + "COFI").SetValue(cf_);
        r->Field(pre + "TRSEZ").SetValue(std::string(1, sezione));
        r->Field("RONUMOPER").SetValue(1);
        r->Field(pre + "NUMELE").SetValue(n);
        if (r->Leggi(false) != 0) return {};
        return r->buffer();
    }
    std::string Campo(const char* descrittore, const std::string& buffer, const std::string& campo) {
        Pds d;
        if (!d.Load(descrittore)) return {};
        auto r = d.Record(0);
        r->setBuffer(buffer);
        return r->Field(campo).Testo();
    }
    // A stored element of the operations page: an operation ("RO1", numbered by `operazione`) or a
    // company of one (`pre` "RO2" or "RO3", numbered by `numero` within its operation).
    void ScriviElemento(const char* descrittore, const std::string& pre, const char* sezione, int operazione,
                        int numero, const char* denominazione) {
        Pds d;
        ASSERT_TRUE(d.Load(descrittore));
        auto r = d.Record(0);
        r->fdArchivio(d.Handle(0));
        r->Clear();
        r->Field(pre + "TR").SetValue("A");
        r->Field(pre + "COFI").SetValue(cf_);
        r->Field(pre == "RO1" ? "QQTRSEZ" : pre + "TRSEZ").SetValue(sezione);
        r->Field("RONUMOPER").SetValue(pre == "RO1" ? 1 : operazione);
        r->Field(pre + "NUMELE").SetValue(pre == "RO1" ? operazione : numero);
        r->Field(pre + "DENOM").SetValue(denominazione);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    // The two operations the scenarios start from: "PRIMA FUSIONE" with BETA and GAMMA in section
    // V, "SECONDA SCISSIONE" with ZETA in both sections; with `betaSezioneVI` BETA also stands in
    // section VI of the first.
    void ScriviDueOperazioni(bool betaSezioneVI) {
        ScriviElemento("rd6quarv2", "RO1", "2", 1, 0, "PRIMA FUSIONE");
        ScriviElemento("rd6quarv2", "RO1", "2", 2, 0, "SECONDA SCISSIONE");
        ScriviElemento("rd6quarv3", "RO2", "3", 1, 1, "BETA SRL");
        ScriviElemento("rd6quarv3", "RO2", "3", 1, 2, "GAMMA SRL");
        if (betaSezioneVI) ScriviElemento("rd6quarv4", "RO3", "4", 1, 1, "BETA SRL");
        ScriviElemento("rd6quarv3", "RO2", "3", 2, 1, "ZETA SRL");
        ScriviElemento("rd6quarv4", "RO3", "4", 2, 1, "ZETA SRL");
    }
    // One activity code in the suite's table, so that the list has a row to choose.
    void ScriviAttivita(const char* codice, const char* descrizione) {
        Pds d;
        ASSERT_TRUE(d.Load("redcoef"));
        auto r = d.Record(0);
        r->fdArchivio(d.Handle(0));
        r->Clear();
        r->Field("ATT07CODATT").SetValue(codice);
        r->Field("ATT07DESCRATT").SetValue(descrizione);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
};

TEST_F(SocietaOperazione, DueSocietaNumerateSalvateERitrovate) {
    HostQuadro* h = ApriRV2();
    ucrd6ro102* p = PaginaDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    // The two company sections are pages of the operation.
    ASSERT_EQ(h->Schede()->count(), 6);
    EXPECT_EQ(Tag(p->fratab(4)).toStdString().substr(0, 15), "Sezione II (V)|");
    auto* s = Sezione<ucrd6ro202>(p, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(Sezione<ucrd6ro302>(p, 1), nullptr);
    ucRedQuadriMul* mul = p->ucRedQuadriMul1(0);
    // No company yet: a new one, numbered 1 on the operation's key.
    auto r = s->RecordElemento();
    EXPECT_TRUE(mul->ElementoNuovo());
    EXPECT_EQ(s->StatoRecord(), 0);
    EXPECT_EQ(r->Field("RO2NUMELE").Intero(), 1);
    EXPECT_EQ(r->Field("RONUMOPER").Intero(), 1);
    EXPECT_EQ(r->Field("RO2TRSEZ").Testo(), "3");
    EXPECT_EQ(r->Field("RO2COFI").Testo(), cf_);
    EXPECT_EQ(r->Field("RO2QUASTA").Testo(), "N");
    EXPECT_EQ(r->Field("RO2DEFIN").Testo(), "S");
    EXPECT_EQ(r->Field("RO2CODIC").Intero(), dich_->Dichiarante().CodiceAzienda());
    // The printed flag is never shown.
    EXPECT_FALSE(s->KelCheck(0)->isVisible());

    Digita(s->KelInput(7), QStringLiteral("BETA SRL"));
    auto& lib = kelrd6mul03::Registro();
    lib.PulisciChiamate();
    ASSERT_TRUE(mul->Salva()) << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_EQ(lib.Chiamate("fnRegistrazioneW32").size(), 1u);
    const auto flag = lib.Chiamate("WsbAggiornaFlag760Mul03");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].testi, std::vector<std::string>{"760_RV3"});
    EXPECT_EQ(s->StatoRecord(), 1);
    EXPECT_EQ(s->buffer(), r->buffer());

    ASSERT_TRUE(mul->Nuovo());
    EXPECT_EQ(s->RecordElemento()->Field("RO2NUMELE").Intero(), 2);
    Digita(s->KelInput(7), QStringLiteral("DELTA SPA"));
    ASSERT_TRUE(mul->Salva()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(mul->Elementi().size(), 2u);
    h->MostraScheda(SchedaDi(h, 4));
    Fotografa("rv_societa_sezione_v");

    // Section VI: one company with its activity.
    ucRedQuadriMul* mul6 = p->ucRedQuadriMul1(1);
    auto* s6 = Sezione<ucrd6ro302>(p, 1);
    EXPECT_EQ(s6->RecordElemento()->Field("RO3NUMELE").Intero(), 1);
    EXPECT_EQ(s6->RecordElemento()->Field("RO3STANPATO").Testo(), "N");
    Digita(s6->KelInput(1), QStringLiteral("BETA SRL"));
    Digita(s6->KelInput(0), QStringLiteral("TRASPORTO MARITTIMO"));
    ASSERT_TRUE(mul6->Salva()) << ::testing::PrintToString(messaggi_->Testi());
    h->MostraScheda(SchedaDi(h, 5));
    Fotografa("rv_societa_sezione_vi");
    h->MostraScheda(0);
    ASSERT_TRUE(h->Chiudi());
    QApplication::processEvents();

    EXPECT_EQ(Campo("rd6quarv3", LeggiSocieta("rd6quarv3", "RO2", '3', 1), "RO2DENOM"), "BETA SRL");
    EXPECT_EQ(Campo("rd6quarv3", LeggiSocieta("rd6quarv3", "RO2", '3', 2), "RO2DENOM"), "DELTA SPA");
    EXPECT_EQ(Campo("rd6quarv4", LeggiSocieta("rd6quarv4", "RO3", '4', 1), "RO3DESCRATTIV"), "TRASPORTO MARITTIMO");

    // Opened again: both companies, the first on show as saved.
    h = ApriRV2();
    p = PaginaDi(h);
    ASSERT_NE(p, nullptr);
    mul = p->ucRedQuadriMul1(0);
    ASSERT_EQ(mul->Elementi().size(), 2u);
    s = Sezione<ucrd6ro202>(p, 0);
    EXPECT_EQ(s->StatoRecord(), 1);
    EXPECT_EQ(s->RecordElemento()->Field("RO2DENOM").Testo(), "BETA SRL");
    ASSERT_TRUE(mul->Successivo());
    EXPECT_EQ(s->RecordElemento()->Field("RO2DENOM").Testo(), "DELTA SPA");
    EXPECT_EQ(p->ucRedQuadriMul1(1)->Elementi().size(), 1u);
}

TEST_F(SocietaOperazione, AggiornaDatiPortaLOperazioneNeiBufferDelleSezioni) {
    HostQuadro* h = ApriRV2();
    ucrd6ro102* p = PaginaDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto* s5 = Sezione<ucrd6ro202>(p, 0);
    auto* s6 = Sezione<ucrd6ro302>(p, 1);
    ASSERT_TRUE(s5 && s6);
    auto r = p->RecordPannello();
    r->Field("RO1TIPOPER").SetRawValue("2");
    r->Field("RO1UTILIZZO").SetRawValue("1");
    r->Field("RO1DATASCIS").SetRawValue("DATA");
    r->Field("RO1ECCEDENZE1").SetRawValue("ECCEDEN");
    p->AggiornaDati();
    const std::string b5 = s5->buffer(), b6 = s6->buffer();
    ASSERT_GE(b5.size(), 32u);
    EXPECT_EQ(b5.substr(31, 1), "2");
    EXPECT_EQ(b5.substr(24, 1), "1");
    EXPECT_EQ(b5.substr(27, 4), "DATA");
    ASSERT_GE(b6.size(), 2060u);
    EXPECT_EQ(b6.substr(2048, 1), "2");
    EXPECT_EQ(b6.substr(30, 1), "1");
    EXPECT_EQ(b6.substr(2049, 4), "DATA");
    EXPECT_EQ(b6.substr(2053, 7), "ECCEDEN");
    // The key of the element is untouched, so a company is still numbered on its operation.
    EXPECT_EQ(s5->RecordElemento()->buffer().substr(0, 25), b5.substr(0, 25).replace(24, 1, " "));
    // A section handing out a short buffer is left alone, and nothing raises.
    s5->buffer(std::string());
    EXPECT_NO_THROW(p->AggiornaDati());
    EXPECT_TRUE(s5->buffer().empty());
}

TEST_F(SocietaOperazione, ScritturaRifiutataLasciaLaSocietaModificata) {
    HostQuadro* h = ApriRV2();
    auto* s = Sezione<ucrd6ro202>(PaginaDi(h), 0);
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto& lib = kelrd6mul03::Registro();
    lib.Programma("fnRegistrazioneW32", outside::NessunCaso, -1);
    Digita(s->KelInput(7), QStringLiteral("EPSILON SRL"));
    const std::string prima = s->buffer();
    lib.PulisciChiamate();
    EXPECT_FALSE(s->Execute("SAVE", 0));
    EXPECT_TRUE(s->Changed());
    EXPECT_EQ(s->StatoRecord(), 0);
    EXPECT_EQ(s->buffer(), prima);
    EXPECT_TRUE(lib.Chiamate("WsbAggiornaFlag760Mul03").empty());
    EXPECT_TRUE(LeggiSocieta("rd6quarv3", "RO2", '3', 1).empty());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
}

TEST_F(SocietaOperazione, RegoleDiCampoEPassaggioDiAbilitazione) {
    HostQuadro* h = ApriRV2();
    auto* s = Sezione<ucrd6ro202>(PaginaDi(h), 0);
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto& lib = kelrd6mul03::Registro();
    // After-field: -1 keeps the focus (the returned text stored all the same), 1 is accepted.
    lib.Programma("fnDopoCaseW32", 2030, -1);
    lib.Programma("fnDopoCaseW32", 2130, 1);
    EXPECT_EQ(s->fnDopoCampo(*s->KelInput(12)), 1);
    EXPECT_EQ(s->fnDopoCampo(*s->KelInput(17)), 0);
    const auto dopo = lib.Chiamate("fnDopoCaseW32");
    ASSERT_EQ(dopo.size(), 2u);
    EXPECT_EQ(dopo[0].buffer[0].size(), 4096u);

    // Every rule answers "disabled": inputs, checks and combos outside the grids follow it; the
    // tax code, the grids' combo cells and the first period cell of RV67 stay enabled.
    lib.Programma("fnAbilitaDisabilitaCampiW32", outside::QualsiasiCaso, 1);
    lib.PulisciChiamate();
    s->sbAbilitaCampi();
    EXPECT_FALSE(s->KelInput(7)->isEnabled());
    EXPECT_FALSE(s->KelCheck(1)->isEnabled());
    EXPECT_FALSE(s->KelCombo(1)->isEnabled());
    EXPECT_TRUE(s->KelCF()->isEnabled());
    for (int i = 10; i < 14; ++i) EXPECT_TRUE(s->KelCombo(i)->isEnabled()) << i;
    int periodi = 0;
    for (KelControlloBase* c : s->Controlli())
        if (c->KelMacro() == "ROPERIODO101" || c->KelMacro() == "ROPERIODO301") {
            EXPECT_TRUE(c->isEnabled()) << c->KelMacro();
            ++periodi;
        } else if (c->KelMacro() == "ROPERIODO102") {
            EXPECT_FALSE(c->isEnabled());
        }
    EXPECT_EQ(periodi, 2);
    for (const auto& c : lib.Chiamate("fnAbilitaDisabilitaCampiW32")) EXPECT_NE(c.interi.back(), 2000);
}

TEST_F(SocietaOperazione, ControlliDiUnAltroElementoSulBufferDellOspite) {
    HostQuadro* h = ApriRV2();
    auto* s = Sezione<ucrd6ro202>(PaginaDi(h), 0);
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto& lib = kelrd6mul03::Registro();
    Digita(s->KelInput(7), QStringLiteral("NON SALVATA"));
    ControlliModo2(*s, lib, [](const auto& k, const std::string& atteso, bool mostrato) {
        EXPECT_EQ(k.buffer[0], atteso) << mostrato;
        EXPECT_EQ(k.interi, std::vector<int32_t>{-1});
    });
    // Setting the record keeps its modified flag.
    ASSERT_TRUE(s->Changed());
    s->BufferCorrente(s->BufferCorrente());
    EXPECT_TRUE(s->Changed());
}

TEST_F(SocietaOperazione, ListaDeiCodiciAttivita) {
    ScriviAttivita("501000", "TRASPORTO MARITTIMO E COSTIERO DI PASSEGGERI");
    HostQuadro* h = ApriRV2();
    ucrd6ro102* p = PaginaDi(h);
    auto* s5 = Sezione<ucrd6ro202>(p, 0);
    auto* s6 = Sezione<ucrd6ro302>(p, 1);
    ASSERT_TRUE(s5 && s6) << ::testing::PrintToString(messaggi_->Testi());
    struct Caso {
        ucSottoPannelloRV* pannello;
        int indice;
        const char* campo;
    };
    const Caso casi[] = {{s5, 12, "RO2CODATTIV"}, {s6, 20, "RO3CODATTIV"}};
    // The row the window offers first (the list opens on a blank code).
    std::string errore;
    const auto righe = ListaVista().Righe("UniCo7V1", std::string(2200, ' '), errore);
    ASSERT_FALSE(righe.empty()) << errore;
    const std::string primo = righe[0].substr(0, 6);
    for (const auto& c : casi) {
        auto r = c.pannello->RecordElemento();
        const std::string prima = r->buffer();
        RispondiLista(false);
        emit c.pannello->KelInput(c.indice)->KelAzione(c.indice, QStringLiteral("F5"));
        QApplication::processEvents();
        EXPECT_EQ(r->buffer(), prima) << c.campo;
        // Another input offers no list.
        emit c.pannello->KelInput(c.indice == 12 ? 7 : 1)->KelAzione(0, QStringLiteral("F5"));
        QApplication::processEvents();
        EXPECT_EQ(r->buffer(), prima) << c.campo;
        RispondiLista(true);
        emit c.pannello->KelInput(c.indice)->KelAzione(c.indice, QStringLiteral("F5"));
        QApplication::processEvents();
        EXPECT_EQ(r->Field(c.campo).RawValue(), primo) << c.campo;
        EXPECT_TRUE(r->Changed());
    }
}

TEST_F(SocietaOperazione, DopoUnaCancellazioneLaSocietaCancellataEInEntrambiIBuffer) {
    HostQuadro* h = ApriRV2();
    ucrd6ro102* p = PaginaDi(h);
    auto* s = Sezione<ucrd6ro202>(p, 0);
    ASSERT_NE(s, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ucRedQuadriMul* mul = p->ucRedQuadriMul1(0);
    Digita(s->KelInput(7), QStringLiteral("BETA SRL"));
    ASSERT_TRUE(mul->Salva());
    const std::string cancellato = s->BufferCorrente();
    auto& lib = kelrd6mul03::Registro();
    lib.PulisciChiamate();
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(mul->Cancella()) << ::testing::PrintToString(messaggi_->Testi());
    const auto f = lib.Chiamate("WsbAggiornaFlag760Mul03");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].buffer[0], f[0].buffer[1]);
    EXPECT_EQ(f[0].buffer[0].substr(0, 27), cancellato.substr(0, 27));
    EXPECT_EQ(f[0].testi, std::vector<std::string>{"760_RV3"});
    EXPECT_TRUE(LeggiSocieta("rd6quarv3", "RO2", '3', 1).empty());
    // The panel goes on: a new company on show, with a record of its own.
    ASSERT_NE(s->RecordElemento(), nullptr);
    EXPECT_EQ(s->RecordElemento()->Field("RO2NUMELE").Intero(), 1);
}

TEST_F(SocietaOperazione, LOperazioneDimostrativaHaDueSocieta) {
    std::string err;
    ASSERT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
    HostQuadro* h = ApriRV2();
    ucrd6ro102* p = PaginaDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_EQ(p->ucRedQuadriMul1(0)->Elementi().size(), 2u);
    ASSERT_EQ(p->ucRedQuadriMul1(1)->Elementi().size(), 2u);
    auto* s6 = Sezione<ucrd6ro302>(p, 1);
    ASSERT_NE(s6, nullptr);
    EXPECT_EQ(s6->StatoRecord(), 1);
    EXPECT_EQ(s6->RecordElemento()->Field("RO3DENOM").Testo(), "GAMMA TRASPORTI SRL");
    EXPECT_EQ(Sezione<ucrd6ro202>(p, 0)->RecordElemento()->Field("RO2DENOM").Testo(), "GAMMA TRASPORTI SRL");
    h->MostraScheda(SchedaDi(h, 5));
    Fotografa("rv_demo_societa");
}

// Each operation lists its own companies: the sections follow the operation on show (a move, a
// load of another element, a new operation), and a new company takes its operation's number.
TEST_F(SocietaOperazione, OgniOperazioneElencaLeSueSocieta) {
    ScriviDueOperazioni(false);
    HostQuadro* h = ApriRV2();
    ucrd6ro102* p = PaginaDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ucRedQuadriMul* v = p->ucRedQuadriMul1(0);
    ucRedQuadriMul* vi = p->ucRedQuadriMul1(1);
    const auto denominazioni = [this](const ucRedQuadriMul* m, const char* descrittore, const char* campo) {
        std::vector<std::string> d;
        for (const auto& e : m->Elementi()) d.push_back(Campo(descrittore, e, campo));
        return d;
    };
    struct Caso {
        const char* passo;
        std::function<bool()> azione;
        int operazione;
        std::vector<std::string> sezioneV, sezioneVI;
    };
    const Caso casi[] = {
        {"apertura", [] { return true; }, 1, {"BETA SRL", "GAMMA SRL"}, {}},
        {"operazione seguente", [h] { return h->EseguiVerbo("NEXT"); }, 2, {"ZETA SRL"}, {"ZETA SRL"}},
        {"operazione precedente", [h] { return h->EseguiVerbo("PREVIOUS"); }, 1, {"BETA SRL", "GAMMA SRL"}, {}},
        {"elemento caricato dall'ospite",
         [h, p] {
             h->reckey()->Field("QUNUQUA").SetValue(2);
             Oggetto::Argomenti a;
             p->Chiama("CaricaElemento", Oggetto::TipoChiamata::Metodo, a);
             return true;
         },
         2, {"ZETA SRL"}, {"ZETA SRL"}},
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(c.azione()) << c.passo;
        EXPECT_EQ(p->RecordPannello()->Field("RO1NUMELE").Intero(), c.operazione) << c.passo;
        EXPECT_EQ(h->reckey()->Field("QUNUQUA").Intero(), c.operazione) << c.passo;
        EXPECT_EQ(denominazioni(v, "rd6quarv3", "RO2DENOM"), c.sezioneV) << c.passo;
        EXPECT_EQ(denominazioni(vi, "rd6quarv4", "RO3DENOM"), c.sezioneVI) << c.passo;
    }
    // A new company of operation 2: its operation's number, the next number among its companies.
    ASSERT_TRUE(v->Nuovo());
    auto* s = Sezione<ucrd6ro202>(p, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->RecordElemento()->Field("RONUMOPER").Intero(), 2);
    EXPECT_EQ(s->RecordElemento()->Field("RO2NUMELE").Intero(), 2);
    Digita(s->KelInput(7), QStringLiteral("ETA SPA"));
    ASSERT_TRUE(v->Salva()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(denominazioni(v, "rd6quarv3", "RO2DENOM"), (std::vector<std::string>{"ZETA SRL", "ETA SPA"}));
    h->MostraScheda(SchedaDi(h, 4));
    Fotografa("rv_societa_operazione_2");
    h->MostraScheda(0);
    // A new operation starts with no company in either section.
    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    EXPECT_EQ(h->reckey()->Field("QUNUQUA").Intero(), 3);
    EXPECT_TRUE(v->Elementi().empty());
    EXPECT_TRUE(vi->Elementi().empty());
    EXPECT_TRUE(v->ElementoNuovo());
    EXPECT_EQ(Sezione<ucrd6ro202>(p, 0)->RecordElemento()->Field("RONUMOPER").Intero(), 3);
    EXPECT_EQ(Sezione<ucrd6ro302>(p, 1)->RecordElemento()->Field("RONUMOPER").Intero(), 3);
}

// Deleting an operation from its page takes its companies of both sections with it and leaves the
// other operation's; the page moves to the operation left, and one never stored is refused.
TEST_F(SocietaOperazione, CancellareUnOperazioneCancellaAncheLeSueSocieta) {
    // The names stored for the company in a descriptor's archive (its section is the descriptor's last
    // digit), in key order.
    const auto archivio = [this](const char* descrittore, const std::string& campo) {
        const char sezione = descrittore[std::strlen(descrittore) - 1];
        std::vector<std::string> v;
        Pds d;
        if (!d.Load(descrittore)) return v;
        auto r = d.Record(0);
        const int h = d.Handle(0);
        std::string b(static_cast<std::size_t>(isam::Definizione(h)->lunghezzaRecord), ' ');
        isamkey(h, 0);
        for (int e = isamrf(h, b.data(), 0); e == 0; e = isamrn(h, b.data(), 0)) {
            r->setBuffer(b);
            if (b.compare(1, cf_.size(), cf_) == 0 && b[17] == sezione) v.push_back(r->Field(campo).Testo());
        }
        return v;
    };
    using Nomi = std::vector<std::string>;
    ScriviDueOperazioni(true);
    HostQuadro* h = ApriRV2();
    ucrd6ro102* p = PaginaDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_EQ(p->RecordPannello()->Field("RO1NUMELE").Intero(), 1);

    // No to the question: nothing goes.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    EXPECT_FALSE(h->EseguiVerbo("DELETE"));
    ASSERT_EQ(messaggi_->Testi(), Nomi{"Si desidera cancellare l'operazione visualizzata con le società che vi "
                                       "partecipano (2)?"});
    EXPECT_EQ(archivio("rd6quarv3", "RO2DENOM"), (Nomi{"BETA SRL", "GAMMA SRL", "ZETA SRL"}));

    // Yes: operation 1 and its companies of both sections go in one batch; operation 2 is shown.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(h->EseguiVerbo("DELETE")) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(archivio("rd6quarv2", "RO1DENOM"), Nomi{"SECONDA SCISSIONE"});
    EXPECT_EQ(archivio("rd6quarv3", "RO2DENOM"), Nomi{"ZETA SRL"});
    EXPECT_EQ(archivio("rd6quarv4", "RO3DENOM"), Nomi{"ZETA SRL"});
    EXPECT_TRUE(dich_->TrovaQuadro("760_RV2")->Stato().Compilato());
    EXPECT_EQ(h->reckey()->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(p->RecordPannello()->Field("RO1DENOM").Testo(), "SECONDA SCISSIONE");
    ASSERT_EQ(p->ucRedQuadriMul1(0)->Elementi().size(), 1u);
    ASSERT_EQ(p->ucRedQuadriMul1(1)->Elementi().size(), 1u);
    EXPECT_EQ(Campo("rd6quarv3", p->ucRedQuadriMul1(0)->Elementi()[0], "RO2DENOM"), "ZETA SRL");
    const auto cancellazioni = kelrd6mul03::Registro().Chiamate("WsbAggiornaFlag760Mul03");
    std::vector<std::string> quadri;
    for (const auto& c : cancellazioni) quadri.push_back(c.testi.at(0));
    EXPECT_EQ(quadri, (Nomi{"760_RV2", "760_RV3", "760_RV3", "760_RV4"}));
    Fotografa("rv_operazione_cancellata");

    // The last one: the page then holds a new operation under the same number, with no companies.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(h->EseguiVerbo("DELETE"));
    EXPECT_EQ(messaggi_->Testi(), Nomi{"Si desidera cancellare l'operazione visualizzata con le società che vi "
                                       "partecipano (1)?"});
    EXPECT_TRUE(archivio("rd6quarv2", "RO1DENOM").empty());
    EXPECT_TRUE(archivio("rd6quarv3", "RO2DENOM").empty());
    EXPECT_TRUE(archivio("rd6quarv4", "RO3DENOM").empty());
    EXPECT_EQ(p->RecordPannello()->Field("RO1NUMELE").Intero(), 2);
    EXPECT_TRUE(p->RecordPannello()->Field("RO1DENOM").Testo().empty());
    EXPECT_TRUE(p->ucRedQuadriMul1(0)->Elementi().empty());
    for (const char* quadro : {"760_RV2", "760_RV3", "760_RV4"})
        EXPECT_FALSE(dich_->TrovaQuadro(quadro)->Stato().Compilato()) << quadro;

    // An operation never stored: refused in the open, not reported as done.
    messaggi_->Pulisci();
    EXPECT_FALSE(h->EseguiVerbo("DELETE"));
    EXPECT_EQ(messaggi_->Testi(), Nomi{"L'operazione visualizzata non è stata registrata: non c'è nulla da cancellare."});
}

}  // namespace
