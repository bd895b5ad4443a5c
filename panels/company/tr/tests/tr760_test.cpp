// Quadro TR of the company return in the quadro host, on the demo company DELTA HOLDING SPA: the
// TR1 total after the load and while a TR1 element is edited, saved and found again; the checks
// and the two lists of TR1; the instalment, duplicates and cap of TR2; the checks of TR3 and the
// type rules of TR4-TR5; the TR11 state lookup, deletions and renumbering; the link of the
// TR12-TR20 rows; a failed write of section I.
#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include "isam/isam.h"
#include "panels/common/kelrd6man4ctl/vistamultirec.h"
#include "panels/common/redditi.h"
#include "panels/company/tn/tests/ambiente_tn.h"
#include "panels/company/tr/pannellitr760.h"
#include "records/descrittore.h"
#include "ui/kelcontrolli.h"
#include "ui/ucredquadrimul.h"
#include "ui/vistalib.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;
using prova_tastiera::Scegli;
using prova760::Spunta;

namespace {

constexpr const char* kTR = "rd6quatr";
constexpr const char* kCfDelta = "01357924685";
constexpr const char* kCfAlfa = "01234567897";
constexpr const char* kCollegati =
    "Esistono elementi collegati nella sezione VII (righi TR12-TR20), è necessario cancellare tali elementi per "
    "effettuare l'operazione richiesta";

class QuadroTR760 : public provatn::AmbienteTN {
protected:
    void SetUp() override {
        provatn::AmbienteTN::SetUp();
        std::string err;
        ASSERT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
    }
    ucrd6qtr02* ApriTR() {
        if (!dich_) Apri(kCfDelta);
        h_ = ApriQuadro("760_TR");
        return PannelloDi<ucrd6qtr02>(h_);
    }
    void MostraFrame(int frame) { AmbienteOspite::MostraFrame(h_, frame); }
    template <class T>
    static T* Sezione(ucrd6qtr02* p, int i) {
        return p->Sezione(i) ? dynamic_cast<T*>(p->Sezione(i)->Pannello()) : nullptr;
    }
    template <class T>
    static T* Di(ucSezioneTR* s, const char* macro) {
        return dynamic_cast<T*>(s->Controllo(macro));
    }
    // A stored TR record of DELTA: section, module, field ("<assente>" when none).
    static std::string LeggiTR(char sezione, int n, const char* campo) {
        Pds p;
        if (!p.Load(kTR)) return "<descrittore>";
        auto r = RecordDichiarante(p, kCfDelta);
        r->Field("QQTRSEZ").SetValue(std::string(1, sezione));
        r->Field("QUNUQUA").SetValue(n);
        if (r->Leggi(false) != 0) return "<assente>";
        return r->Field(campo).Testo();
    }
    static void ScriviTR(char sezione, int n, const std::vector<std::pair<const char*, std::string>>& campi) {
        Pds p;
        ASSERT_TRUE(p.Load(kTR));
        auto r = RecordDichiarante(p, kCfDelta);
        r->Field("QQTRSEZ").SetValue(std::string(1, sezione));
        r->Field("QUNUQUA").SetValue(n);
        r->Field("QTRDEFINI").SetValue("S");
        for (const auto& [k, v] : campi) r->Field(k).SetValue(v);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    // The log's messages as "level|text|field".
    std::vector<std::string> Log3() {
        std::vector<std::string> v;
        for (const auto& m : LogDi(h_)->Messaggi())
            v.push_back(std::to_string(m.livello) + "|" + m.testo.toStdString() + "|" + m.campo.toStdString());
        return v;
    }
    HostQuadro* h_ = nullptr;
};

TEST_F(QuadroTR760, IlTotaleTR1DopoLaLetturaEDuranteLaModificaEIlSalvataggio) {
    ucrd6qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(PannelloDelQuadro("760_TR"), ProgIdTR760);
    auto r = p->RecordPannello();
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_DOUBLE_EQ(r->Field("QTRPLUSUNI").Numero(), 1000);
    EXPECT_DOUBLE_EQ(r->Field("QTRPLUSUNI2").Numero(), 1600);
    EXPECT_FALSE(p->SomeThingChanged());
    EXPECT_TRUE(p->Controllo("QTRSTAMSN")->isEnabled());
    EXPECT_EQ(Tag(p->fratab(0)).toStdString(), "TR|Trasferimento della residenza all'estero|MAN");
    EXPECT_EQ(Tag(p->fratab(1)).toStdString(), "Sezione II@(TR1)|Redditi imputati per trasparenza|MUL");
    auto* tr1 = Sezione<ucrd6qtr03>(p, 0);
    auto* tr2 = Sezione<ucrd6qtr04>(p, 1);
    ASSERT_NE(tr1, nullptr);
    ASSERT_NE(tr2, nullptr);
    EXPECT_DOUBLE_EQ(tr1->RecordElemento()->Field("QTRPLUSUNITOT").Numero(), 1600);
    EXPECT_EQ(tr1->RecordElemento()->Field("QTRCALCMATOT").Testo(), "N");
    EXPECT_DOUBLE_EQ(tr2->RecordElemento()->Field("QTRPLUSUNITOT").Numero(), 1600);
    EXPECT_FALSE(tr1->Changed());
    const char* schede[7] = {"tr760_sezione_i", "tr760_sezione_ii_tr1", "tr760_sezione_iii_tr2", "tr760_sezione_iv_tr3",
                             "tr760_sezione_v_tr4_tr5", "tr760_sezione_vi_tr11", "tr760_sezione_vii_tr12_tr20"};
    ASSERT_EQ(h_->SchedeMostrate().size(), 7);
    for (int f = 0; f < 7; ++f) {
        MostraFrame(f);
        Fotografa(schede[f]);
    }

    // The second TR1 element from 200 to 250: the screen value counts, the stored one not.
    MostraFrame(1);
    ASSERT_TRUE(p->Sezione(0)->Vai(1));
    ASSERT_EQ(tr1->RecordElemento()->Field("QUNUQUA").Intero(), 2);
    Digita(Di<KelInput>(tr1, "QTRPLUSUNI1"), QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(r->Field("QTRPLUSUNI2").Numero(), 1650);
    EXPECT_DOUBLE_EQ(tr1->RecordElemento()->Field("QTRPLUSUNITOT").Numero(), 1650);
    EXPECT_DOUBLE_EQ(tr2->RecordElemento()->Field("QTRPLUSUNITOT").Numero(), 1650);
    EXPECT_EQ(LeggiTR('B', 2, "QTRPLUSUNI1"), "200.00");
    ASSERT_TRUE(p->Sezione(0)->Salva(true)) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(LeggiTR('B', 2, "QTRPLUSUNI1"), "250.00");
    // Section I counts as changed (its total moved): leaving asks, Yes stores it.
    EXPECT_TRUE(p->SomeThingChanged());
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    EXPECT_TRUE(h_->Chiudi());
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    EXPECT_EQ(messaggi_->Testi()[0], "I dati risultano essere variati. Si desidera effettuare il salvataggio?");
    delete h_;
    EXPECT_EQ(LeggiTR('A', 1, "QTRPLUSUNI2"), "1650.00");

    p = ApriTR();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->RecordPannello()->Field("QTRPLUSUNI2").Numero(), 1650);
    EXPECT_DOUBLE_EQ(p->RecordPannello()->Field("QTRPLUSUNI").Numero(), 1000);
}

TEST_F(QuadroTR760, CalcoliManualiESenzaElementiTR1) {
    // "Calcoli manuali": the total stays as stored; the element that never had the flag takes it.
    ScriviTR('A', 1, {{"QTRCALCMA", "S"}, {"QTRPLUSUNI", "1000"}, {"QTRPLUSUNI2", "777"}});
    ucrd6qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    auto* tr1 = Sezione<ucrd6qtr03>(p, 0);
    ASSERT_NE(tr1, nullptr);
    EXPECT_DOUBLE_EQ(p->RecordPannello()->Field("QTRPLUSUNI2").Numero(), 777);
    EXPECT_DOUBLE_EQ(tr1->RecordElemento()->Field("QTRPLUSUNITOT").Numero(), 777);
    EXPECT_EQ(tr1->RecordElemento()->Field("QTRCALCMATOT").Testo(), "S");
    // An element that had the flag keeps its own total; typing does not recompute it.
    Digita(Di<KelInput>(tr1, "QTRPLUSUNI1"), QStringLiteral("5000"));
    EXPECT_DOUBLE_EQ(tr1->RecordElemento()->Field("QTRPLUSUNITOT").Numero(), 777);
    EXPECT_DOUBLE_EQ(p->RecordPannello()->Field("QTRPLUSUNI2").Numero(), 777);
    // Back to automatic with no TR1 element at all: the total is column 1 alone.
    delete h_;
    for (int n : {1, 2, 3}) {
        Pds d;
        ASSERT_TRUE(d.Load(kTR));
        auto r = RecordDichiarante(d, kCfDelta);
        r->Field("QQTRSEZ").SetValue("B");
        r->Field("QUNUQUA").SetValue(n);
        ASSERT_EQ(r->Delete(), 0);
    }
    ScriviTR('A', 1, {{"QTRCALCMA", "N"}, {"QTRPLUSUNI", "1000"}});
    p = ApriTR();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->RecordPannello()->Field("QTRPLUSUNI2").Numero(), 1000);
}

TEST_F(QuadroTR760, UnQuadroNuovoQuadroStampatoESalvataggio) {
    // ALFA has no quadro TR: a new section I, "Quadro stampato" closed until it is stored.
    Apri(prova760::CfSocieta);
    ucrd6qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    auto r = p->RecordPannello();
    EXPECT_EQ(p->StatoRecord(), 0);
    EXPECT_EQ(r->Field("QQTRSEZ").Testo(), "A");
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 1);
    EXPECT_EQ(r->Field("QTRSTAMSN").Testo(), "N");
    EXPECT_EQ(r->Field("QTRDEFINI").Testo(), "S");
    EXPECT_EQ(r->Field("QTRCALCMA").Testo(), "N");
    EXPECT_EQ(r->Field("QTRCODIC").Intero(), 21);
    EXPECT_FALSE(p->Controllo("QTRSTAMSN")->isEnabled());
    EXPECT_FALSE(p->SomeThingChanged());
    // No TR1 element: the total is "Redditi" alone; "Stabile organizzazione" reaches TR1 and TR2.
    Digita(dynamic_cast<KelInput*>(p->Controllo("QTRPLUSUNI")), QStringLiteral("500"));
    Spunta(dynamic_cast<KelCheck*>(p->Controllo("QTROPSTRA")), true);
    EXPECT_DOUBLE_EQ(r->Field("QTRPLUSUNI2").Numero(), 500);
    auto* tr2 = Sezione<ucrd6qtr04>(p, 1);
    ASSERT_NE(tr2, nullptr);
    EXPECT_EQ(tr2->RecordElemento()->Field("QTROPSTRATOT").Testo(), "X");
    EXPECT_DOUBLE_EQ(tr2->RecordElemento()->Field("QTRPLUSUNITOT").Numero(), 500);
    ASSERT_TRUE(h_->EseguiVerbo("CHECKFIELDS"));
    ASSERT_TRUE(h_->EseguiVerbo("SAVECONTINUE")) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_FALSE(p->SomeThingChanged());
    // Available from the next change on.
    EXPECT_FALSE(p->Controllo("QTRSTAMSN")->isEnabled());
    Digita(dynamic_cast<KelInput*>(p->Controllo("QTRPLUSUNI")), QStringLiteral("600"));
    EXPECT_TRUE(p->Controllo("QTRSTAMSN")->isEnabled());
    Pds d;
    ASSERT_TRUE(d.Load(kTR));
    auto a = d.Record(0);
    a->fdArchivio(d.Handle(0));
    a->Clear();
    a->Field("QQTR").SetValue("A");
    a->Field("QQCOFI").SetValue(prova760::CfSocieta);
    a->Field("QQTRSEZ").SetValue("A");
    a->Field("QUNUQUA").SetValue(1);
    ASSERT_EQ(a->Leggi(false), 0);
    EXPECT_EQ(a->Field("QTRPLUSUNI").Testo(), "500.00");
    EXPECT_EQ(a->Field("QTROPSTRA").Testo(), "X");
}

TEST_F(QuadroTR760, TR1ControlliELeListe) {
    // ALFA's partner row for DELTA attributes 400; the register names ALFA.
    {
        Pds tn;
        ASSERT_TRUE(tn.Load("rd6tn202"));
        auto r = tn.Record(0);
        r->fdArchivio(tn.Handle(0));
        Chiave(*r, kCfAlfa, 21, '2', 2);
        ASSERT_EQ(r->Leggi(false), 0);
        r->Field("TN2QUREUNDE").SetValue(400);
        ASSERT_EQ(r->Save(1), 0);
        Pds u;
        ASSERT_TRUE(u.Load("redunica"));
        auto a = u.Record(0);
        a->fdArchivio(u.Handle(0));
        a->Clear();
        a->Field("AUTR").SetValue("A");
        a->Field("AUCODFI").SetValue(kCfAlfa);
        a->Field("AUCOGNO").SetValue("ALFA NAVIGAZIONE SPA");
        ASSERT_EQ(a->Save(1), 0);
    }
    ucrd6qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    MostraFrame(1);
    ASSERT_TRUE(h_->EseguiVerbo("NEW"));
    auto* s = Sezione<ucrd6qtr03>(p, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->RecordElemento()->Field("QUNUQUA").Intero(), 4);
    EXPECT_EQ(s->RecordElemento()->Field("QTRDEFINI").Testo(), "S");
    EXPECT_FALSE(s->Changed());
    Digita(Di<KelInput>(s, "QTRPLUSUNI1"), QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(p->RecordPannello()->Field("QTRPLUSUNI2").Numero(), 2100);
    s->Execute("CHECKFIELDS", 0);
    EXPECT_EQ(Log3(), std::vector<std::string>{"2|Il codice fiscale è obbligatorio|QTRCODFISCSOC"});

    // The list's lines: the companies naming DELTA as partner, with the register's name.
    std::string chiave(2300, ' ');
    chiave[0] = 'A';
    chiave[17] = '2';
    chiave.replace(26, 11, kCfDelta);
    {
        ListaVista lista;
        VistaMultiRec riempitore;
        riempitore.NomeVista("rd6rf1v2");
        lista.Notifier(&riempitore);
        std::string errore;
        const auto righe = lista.Righe("rd6trtn2", chiave, errore);
        ASSERT_EQ(righe.size(), 1u) << errore;
        EXPECT_EQ(righe[0].substr(1, 11), kCfAlfa);
        std::string nome = "ALFA NAVIGAZIONE SPA";
        nome.resize(40, ' ');
        EXPECT_EQ(righe[0].substr(2048, 40), nome);
    }
    auto* cf = Di<KelCF>(s, "QTRCODFISCSOC");
    ASSERT_NE(cf, nullptr);
    // Cancelled: nothing changes; picked: code and income, and the total follows.
    ScegliDallaLista(-1);
    emit cf->KelAzione(0, QStringLiteral("F4"));
    EXPECT_TRUE(s->RecordElemento()->Field("QTRCODFISCSOC").IsEmpty());
    ScegliDallaLista(0);
    emit cf->KelAzione(0, QStringLiteral("F4"));
    EXPECT_EQ(s->RecordElemento()->Field("QTRCODFISCSOC").Testo(), kCfAlfa);
    EXPECT_DOUBLE_EQ(s->RecordElemento()->Field("QTRPLUSUNI1").Numero(), 400);
    EXPECT_DOUBLE_EQ(p->RecordPannello()->Field("QTRPLUSUNI2").Numero(), 2000);
    EXPECT_TRUE(s->Changed());
    s->Execute("CHECKFIELDS", 0);
    EXPECT_TRUE(Log3().empty());
    // A code without income.
    Digita(Di<KelInput>(s, "QTRPLUSUNI1"), QString());
    s->Execute("CHECKFIELDS", 0);
    EXPECT_EQ(Log3(), std::vector<std::string>{"2|Indicare i redditi ricevuti per trasparenza|QTRPLUSUNI1"});
    // F5: the register by the code typed; the picked subject's code.
    ScegliDallaLista(0);
    emit cf->KelAzione(0, QStringLiteral("F5"));
    EXPECT_FALSE(s->RecordElemento()->Field("QTRCODFISCSOC").IsEmpty());
    Fotografa("tr760_tr1_lista_societa");
}

TEST_F(QuadroTR760, TR2RataDuplicatiETetto) {
    ucrd6qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    MostraFrame(2);
    auto* s = Sezione<ucrd6qtr04>(p, 1);
    ASSERT_NE(s, nullptr);
    // The stored element keeps its five instalments.
    EXPECT_EQ(s->RecordElemento()->Field("QTRRATEAZ").Testo(), "5");
    ASSERT_TRUE(h_->EseguiVerbo("NEW"));
    auto r = s->RecordElemento();
    EXPECT_EQ(r->Field("QTRRATEAZ").Testo(), "1");
    EXPECT_EQ(r->Field("QTRCALCMA").Testo(), "N");
    EXPECT_DOUBLE_EQ(r->Field("QTRRATA").Numero(), 0);
    EXPECT_FALSE(s->Controllo("QTRRATA")->isEnabled());
    EXPECT_FALSE(s->Changed());
    EXPECT_DOUBLE_EQ(r->Field("QTRPLUSUNITOT").Numero(), 1600);
    Digita(Di<KelInput>(s, "QTRPLUSSOS2"), QStringLiteral("1000"));
    EXPECT_DOUBLE_EQ(r->Field("QTRRATA").Numero(), 1000);
    Scegli(Di<KelCombo>(s, "QTRRATEAZ"), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(r->Field("QTRRATA").Numero(), 200);
    // The quotient cut to three decimals, then rounded to the cent (the euro rounding's mode 0).
    Digita(Di<KelInput>(s, "QTRPLUSSOS2"), QStringLiteral("1000,03"));
    EXPECT_DOUBLE_EQ(r->Field("QTRRATA").Numero(), 200.01);
    Digita(Di<KelInput>(s, "QTRPLUSSOS2"), QStringLiteral("1000,02"));
    EXPECT_DOUBLE_EQ(r->Field("QTRRATA").Numero(), 200);
    Digita(Di<KelInput>(s, "QTRPLUSSOS2"), QStringLiteral("1001"));
    EXPECT_DOUBLE_EQ(r->Field("QTRRATA").Numero(), 200.2);
    // Manual calculation: the instalment stays and can be typed.
    Spunta(Di<KelCheck>(s, "QTRCALCMA"), true);
    EXPECT_TRUE(s->Controllo("QTRRATA")->isEnabled());
    Digita(Di<KelInput>(s, "QTRPLUSSOS2"), QStringLiteral("2000"));
    EXPECT_DOUBLE_EQ(r->Field("QTRRATA").Numero(), 200.2);
    Spunta(Di<KelCheck>(s, "QTRCALCMA"), false);
    EXPECT_DOUBLE_EQ(r->Field("QTRRATA").Numero(), 400);
    EXPECT_FALSE(s->Controllo("QTRRATA")->isEnabled());

    // Column 1 as the stored element's: the duplicate; column 2 above the TR1 total: the cap.
    Scegli(Di<KelCombo>(s, "QTRTIPO2"), QStringLiteral("1"));
    Digita(Di<KelInput>(s, "QTRPLUSUNI2"), QStringLiteral("2000"));
    s->Execute("CHECKFIELDS", 0);
    EXPECT_EQ(Log3(), (std::vector<std::string>{std::string("1|") + MessaggioTetto_TR2 + "|QTRPLUSUNI2",
                                                std::string("2|") + MessaggioDuplicatoTR2 + "|QTRTIPO2"}));
    // Equal values pass (strictly greater); another column 1 is no duplicate.
    Digita(Di<KelInput>(s, "QTRPLUSUNI2"), QStringLiteral("1600"));
    Digita(Di<KelInput>(s, "QTRPLUSSOS2"), QStringLiteral("1600"));
    Scegli(Di<KelCombo>(s, "QTRTIPO2"), QStringLiteral("2"));
    s->Execute("CHECKFIELDS", 0);
    EXPECT_TRUE(Log3().empty()) << ::testing::PrintToString(Log3());
    // Only column 2, only column 1.
    Scegli(Di<KelCombo>(s, "QTRTIPO2"), QString());
    s->Execute("CHECKFIELDS", 0);
    EXPECT_EQ(Log3(), std::vector<std::string>{"2|Non è stato indicato nessun valore in TR2 col.1|QTRTIPO2"});
    ASSERT_TRUE(h_->EseguiVerbo("SAVECONTINUE") == false);  // a level-2 message refuses the save
    Fotografa("tr760_tr2_rata");
}

TEST_F(QuadroTR760, TR3ControlliETR4TR5Tipo) {
    ucrd6qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    MostraFrame(3);
    auto* t3 = Sezione<ucrd6qtr05>(p, 2);
    ASSERT_NE(t3, nullptr);
    ASSERT_TRUE(h_->EseguiVerbo("NEW"));
    EXPECT_EQ(t3->RecordElemento()->Field("QTRRATEAZ").Testo(), "1");
    EXPECT_FALSE(t3->Changed());
    t3->Execute("CHECKFIELDS", 0);
    EXPECT_TRUE(Log3().empty());
    Digita(Di<KelInput>(t3, "QTRPLUSUNI1"), QStringLiteral("100"));
    Digita(Di<KelInput>(t3, "QTRPLUSUNI"), QStringLiteral("150"));
    Digita(Di<KelInput>(t3, "QTRPLUSSOS1"), QStringLiteral("150"));
    t3->Execute("CHECKFIELDS", 0);
    EXPECT_EQ(Log3(), (std::vector<std::string>{"2|Non è stato indicato nessun valore in TR3 col.3|QTRTIPO1",
                                                "1|L'importo indicato in TR3 col. 4 non può eccedere TR3 colonna 1|QTRPLUSUNI"}));
    Scegli(Di<KelCombo>(t3, "QTRTIPO1"), QStringLiteral("1"));
    Digita(Di<KelInput>(t3, "QTRPLUSUNI"), QStringLiteral("100"));
    Digita(Di<KelInput>(t3, "QTRPLUSSOS"), QStringLiteral("1"));
    t3->Execute("CHECKFIELDS", 0);
    EXPECT_EQ(Log3(), (std::vector<std::string>{"1|L'importo indicato in TR3 col. 5 non può eccedere TR3 colonna 1|QTRPLUSSOS1",
                                                "1|L'importo indicato in TR3 col. 7 non può eccedere TR3 colonna 6|QTRPLUSSOS"}));

    MostraFrame(4);
    auto* t4 = Sezione<ucrd6qtr06>(p, 3);
    ASSERT_NE(t4, nullptr);
    // The stored element: type 1, the three columns open.
    EXPECT_TRUE(t4->Controllo("QTRPLUSUNI")->isEnabled());
    // Emptying the type empties and closes the other three columns.
    Scegli(Di<KelCombo>(t4, "QTRTIPO1"), QString());
    auto r = t4->RecordElemento();
    for (const char* k : {"QTRCODFISCSOC", "QTRTIPO2", "QTRPLUSUNI"}) {
        EXPECT_TRUE(r->Field(k).IsEmpty()) << k;
        EXPECT_FALSE(t4->Controllo(k)->isEnabled()) << k;
    }
    // Type 3: help topics 17 and 20; with no type the topics stay.
    Scegli(Di<KelCombo>(t4, "QTRTIPO1"), QStringLiteral("3"));
    EXPECT_TRUE(t4->Controllo("QTRPLUSUNI")->isEnabled());
    auto* cf = Di<KelCF>(t4, "QTRCODFISCSOC");
    auto* plus = Di<KelInput>(t4, "QTRPLUSUNI");
    emit cf->GotFocus(1);
    emit plus->GotFocus(2);
    EXPECT_EQ(cf->KelHelp(), QStringLiteral("17"));
    EXPECT_EQ(plus->KelHelp(), QStringLiteral("20"));
    // The type alone: both messages, column 1 first.
    t4->Execute("CHECKFIELDS", 0);
    EXPECT_EQ(Log3(), (std::vector<std::string>{"2|Non è stato indicato nessun valore in col.1|QTRCODFISCSOC",
                                                "2|Non è stato indicato nessun valore in col.3|QTRTIPO2"}));
    Fotografa("tr760_tr4_tr5_tipo");
}

TEST_F(QuadroTR760, TR11StatoCancellazioniERinumerazione) {
    // A third subject, with a row of section VII on it: rows on 1 and 3 (module 1 and 3).
    ScriviTR('F', 3, {{"QTRCODIDENT", "ES999"}, {"QTRDENOMIN", "DELTA IBERIA SL"}, {"QTRSTATO", "067"}});
    ScriviTR('G', 2, {{"QTRELEM", "3"}, {"QTRMODULO", "3"}, {"QTRCODIDENT", "ES999"}});
    ucrd6qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    MostraFrame(5);
    auto* s = Sezione<ucrd6qtr07>(p, 4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->RecordElemento()->Field("QTRDESCSTATO").Testo(), "FRANCIA");
    // An unknown state: warning, code and name emptied; a known one: its name.
    messaggi_->Pulisci();
    Digita(Di<KelInput>(s, "QTRSTATO"), QStringLiteral("999"));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Paese estero inesistente");
    EXPECT_TRUE(s->RecordElemento()->Field("QTRSTATO").IsEmpty());
    EXPECT_TRUE(s->RecordElemento()->Field("QTRDESCSTATO").IsEmpty());
    Digita(Di<KelInput>(s, "QTRSTATO"), QStringLiteral("044"));
    EXPECT_EQ(s->RecordElemento()->Field("QTRDESCSTATO").Testo(), "GRECIA");
    ASSERT_TRUE(p->Sezione(4)->Salva(true));

    // Deleting subject 1, referred to by a row: refused with the message, result 1.
    ucrd6qtr07 controllo;
    controllo.Dichiarazione(dich_.get());
    Pds d;
    ASSERT_TRUE(d.Load(kTR));
    auto uno = d.Record(0);
    uno->fdArchivio(d.Handle(0));
    uno->Clear();
    uno->Field("QQTR").SetValue("A");
    uno->Field("QQCOFI").SetValue(kCfDelta);
    uno->Field("QQTRSEZ").SetValue("F");
    uno->Field("QUNUQUA").SetValue(1);
    ASSERT_EQ(uno->Leggi(false), 0);
    messaggi_->Pulisci();
    EXPECT_EQ(controllo.ControllaCancellazione(uno->buffer()).Intero(), 1);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], kCollegati);
    EXPECT_NE(LeggiTR('F', 1, "QTRCODIDENT"), "<assente>");
    // The section while section VII stays: refused (and silent when asked so); with section VII
    // going too, allowed.
    EXPECT_TRUE(controllo.ControllaCancellaSezione({Variante(false), Variante("760_TR6|X@760_TR7|"), Variante(true)}));
    EXPECT_FALSE(controllo.ControllaCancellaSezione({Variante(false), Variante("760_TR6|X@760_TR7|X"), Variante(true)}));
    EXPECT_FALSE(controllo.ControllaCancellaSezione({Variante(false), Variante("760_TR6|X@760_TR7|"), Variante(false)}));
    ucrd6qtr08 righe;
    righe.Dichiarazione(dich_.get());
    EXPECT_TRUE(righe.ControllaCancellaSezione({Variante(false), Variante("760_TR6|X@760_TR7|"), Variante(false)}));
    EXPECT_FALSE(righe.ControllaCancellaSezione({Variante(false), Variante("760_TR6|@760_TR7|"), Variante(false)}));
    // Rows on subjects 1 and 3 only (the demo's second row now names 3): deleting subject 2 of 3
    // lowers the module of the row on 3 and keeps its element number.
    ScriviTR('G', 3, {{"QTRELEM", "1"}, {"QTRMODULO", "1"}});
    ASSERT_TRUE(p->Sezione(4)->Vai(1));
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(p->Sezione(4)->Cancella()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(LeggiTR('F', 2, "QTRCODIDENT"), "<assente>");
    EXPECT_EQ(LeggiTR('G', 2, "QTRMODULO"), "2");
    EXPECT_EQ(LeggiTR('G', 2, "QTRELEM"), "3");
    EXPECT_EQ(LeggiTR('G', 1, "QTRMODULO"), "1");
    EXPECT_EQ(LeggiTR('G', 3, "QTRMODULO"), "1");
    // Through the section's own deletion: subject 1 is refused with the box, nothing deleted.
    ASSERT_TRUE(p->Sezione(4)->Vai(0));
    messaggi_->Pulisci();
    EXPECT_FALSE(p->Sezione(4)->Cancella());
    ASSERT_FALSE(messaggi_->Testi().empty());
    EXPECT_EQ(messaggi_->Testi().back(), kCollegati);
    EXPECT_NE(LeggiTR('F', 1, "QTRCODIDENT"), "<assente>");
}

TEST_F(QuadroTR760, TR12CollegamentoAlSoggettoEAbilitazione) {
    ucrd6qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    MostraFrame(6);
    auto* s = Sezione<ucrd6qtr08>(p, 5);
    ASSERT_NE(s, nullptr);
    // A stored row shows its stored copies.
    EXPECT_EQ(s->RecordElemento()->Field("QTRDENOMIN").Testo(), "DELTA FRANCE SA");
    ASSERT_TRUE(h_->EseguiVerbo("NEW"));
    auto r = s->RecordElemento();
    EXPECT_FALSE(s->Controllo("QTRDESCRIZIONE")->isEnabled());
    EXPECT_FALSE(s->Controllo("QTRPLUSUNI1")->isEnabled());
    // Section VI is compiled in the demo.
    dich_->Quadro("760_TR6")->Stato().Compilato(true);
    ASSERT_TRUE(s->Execute("SBATTIVADISATTIVACAMPI", 0));
    EXPECT_TRUE(s->Controllo("QTRELEM")->isEnabled());
    Digita(Di<KelInput>(s, "QTRELEM"), QStringLiteral("2"));
    EXPECT_EQ(r->Field("QTRCODIDENT").Testo(), "DE123456789");
    EXPECT_EQ(r->Field("QTRDENOMIN").Testo(), "DELTA DEUTSCHLAND GMBH");
    EXPECT_EQ(r->Field("QTRMODULO").Intero(), 2);
    EXPECT_TRUE(s->Controllo("QTRDESCRIZIONE")->isEnabled());
    // A number no subject has: the change is refused, nothing copied.
    Digita(Di<KelInput>(s, "QTRELEM"), QStringLiteral("9"));
    EXPECT_EQ(r->Field("QTRELEM").Intero(), 2);
    EXPECT_EQ(r->Field("QTRDENOMIN").Testo(), "DELTA DEUTSCHLAND GMBH");
    // Assets close liabilities.
    Digita(Di<KelInput>(s, "QTRPLUSUNI1"), QStringLiteral("1000"));
    EXPECT_FALSE(s->Controllo("QTRPLUSUNI2")->isEnabled());
    Digita(Di<KelInput>(s, "QTRPLUSUNI1"), QString());
    EXPECT_TRUE(s->Controllo("QTRPLUSUNI2")->isEnabled());
    // Section VI not compiled: the element number closes at the next verb.
    dich_->Quadro("760_TR6")->Stato().Compilato(false);
    ASSERT_TRUE(s->Execute("SBATTIVADISATTIVACAMPI", 0));
    EXPECT_FALSE(s->Controllo("QTRELEM")->isEnabled());
    // The subjects' list: the key carries "F" and the element's two raw bytes.
    dich_->Quadro("760_TR6")->Stato().Compilato(true);
    ScegliDallaLista(0);
    emit Di<KelInput>(s, "QTRELEM")->KelAzione(0, QStringLiteral("F5"));
    EXPECT_EQ(r->Field("QTRELEM").Intero(), 1);
    EXPECT_EQ(r->Field("QTRDENOMIN").Testo(), "DELTA FRANCE SA");
    EXPECT_EQ(r->Field("QTRMODULO").Intero(), 1);
    s->Execute("CHECKFIELDS", 0);
    EXPECT_TRUE(Log3().empty());
    Fotografa("tr760_tr12_tr20_collegamento");
}

TEST_F(QuadroTR760, UnaScritturaFallitaDellaSezioneI) {
    ucrd6qtr02* p = ApriTR();
    ASSERT_NE(p, nullptr);
    Digita(dynamic_cast<KelInput*>(p->Controllo("QTRPLUSUNI")), QStringLiteral("1500"));
    EXPECT_DOUBLE_EQ(p->RecordPannello()->Field("QTRPLUSUNI2").Numero(), 2100);
    ASSERT_TRUE(p->SomeThingChanged());
    FileIsam solaLettura;
    ASSERT_TRUE(solaLettura.Open("/usr/red6/qtr", 1, 1));
    p->RecordPannello()->fdArchivio(solaLettura.Handle());
    messaggi_->Pulisci();
    EXPECT_FALSE(h_->EseguiVerbo("SAVE"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0].rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi()[0];
    // The library's one caption, as the last TR panel that opened set it.
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo.rfind("Quadro TR - ", 0), 0u) << messaggi_->Mostrati()[0].titolo;
    EXPECT_TRUE(p->SomeThingChanged());
    EXPECT_EQ(LeggiTR('A', 1, "QTRPLUSUNI"), "1000.00");
    messaggi_->Accoda(suite::vbNo);
    EXPECT_TRUE(h_->Chiudi());
    ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
    EXPECT_EQ(messaggi_->Testi()[1], "I dati risultano essere variati. Si desidera effettuare il salvataggio?");
}

TEST_F(QuadroTR760, IlRigoDellaListaRipeteITracciatiDiTN2) {
    // The list line's fields sit where the TN2 descriptor keeps them, and the archive of the
    // partners is declared with the same indexes.
    Pds tr, tn;
    ASSERT_TRUE(tr.Load(kTR));
    ASSERT_TRUE(tn.Load("rd6tn202"));
    auto riga = tr.Record(Parametri760TR().layoutSocieta);
    auto socio = tn.Record(0);
    for (const char* k : {"QQTR", "QQCOFI", "QQTRSEZ", "QUNUQUA", "QQCODIC", "TN2CODFIS", "TN2QUREUNDE"}) {
        EXPECT_EQ(riga->Field(k).Start(), socio->Field(k).Start()) << k;
        EXPECT_EQ(riga->Field(k).Length(), socio->Field(k).Length()) << k;
        EXPECT_EQ(riga->Field(k).Tipo(), socio->Field(k).Tipo()) << k;
    }
}

}  // namespace
