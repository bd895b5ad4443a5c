// Quadro TN2 in the quadro host: the demo partners and the five tabs, the entry prerequisite with
// the carry-over, partners added with their quotas checked, saved with their linked records,
// browsed and found again, the checks tab by tab, a failed linked write, a new element, the urban
// free zone codes and the TN1 date rule.
#include <QApplication>

#include "ambiente_tn.h"
#include "base/errore.h"
#include "panels/company/tn/modcodzfu.h"
#include "ui/kelcontrolli.h"
#include "ui/listacodici.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;
using prova760::Spunta;

namespace {

constexpr const char* kMaggioreUtili = "1:Il totale delle quote di partecipazione agli utili è maggiore al 100%.";
constexpr const char* kInferioreUtili = "1:Il totale delle quote di partecipazione agli utili è inferiore al 100%.";

class QuadroTN2 : public provatn::AmbienteTN {
protected:
    // The company's TN1 record laid, the return opened on the company.
    void ApriSocieta() {
        PosaQuadro1(prova760::CfSocieta, 21);
        Apri(prova760::CfSocieta);
    }
    // One partner stored directly.
    void PosaSocio(int numero, const char* utili, const char* perdite) {
        Pds p;
        ASSERT_TRUE(p.Load("rd6tn202"));
        auto r = p.Record(0);
        r->fdArchivio(p.Handle(0));
        Chiave(*r, prova760::CfSocieta, 21, '2', numero);
        r->Field("TN2PARTUTIL").SetValue(utili);
        r->Field("TN2PARTPER").SetValue(perdite);
        ASSERT_EQ(r->Save(1), 0);
    }
    bool HaMessaggio(HostQuadro* h, const std::string& m) {
        for (const auto& s : Messaggi(h))
            if (s == m) return true;
        return false;
    }
};

TEST_F(QuadroTN2, LaSocietaDemoMostraISociNelleCinqueSchede) {
    std::string err;
    ASSERT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
    Apri(prova760::CfSocieta);
    EXPECT_EQ(PannelloDelQuadro("760_TN2"), ProgIdTN2);
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    // TN2 holds data: no carry-over.
    EXPECT_TRUE(kelrd6mul02::Registro().Chiamate("sbRiportiAnnoPrecTN2W32").empty());
    EXPECT_EQ(p->Record()->Field("TN2COGN").Testo(), "ROSSI");
    EXPECT_EQ(p->StatoRecord(), 1);
    EXPECT_FALSE(p->SomeThingChanged());
    // The TN1 boxes show the TN1 record, the others the element.
    EXPECT_EQ(p->RecordQuadro1()->Field("TN1TIPOTRASPAR").Testo(), "1");
    EXPECT_TRUE(p->KelCheck(4)->isEnabled());
    EXPECT_FALSE(p->KelCheck(5)->isEnabled());  // automatic calculation
    const char* tag[5] = {"Dati socio||MAN", "Quota Reddito/Eccedenza||MAN", "Quota - Oneri/crediti||MAN", "||MAN",
                          "Quota - Rit.Acc./Imposte estero||MAN"};
    ASSERT_EQ(h->SchedeMostrate().size(), 5);
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(Tag(p->fratab(t)).toStdString(), tag[t]);
        h->MostraScheda(t);
        Fotografa("tn2_scheda_" + std::to_string(t));
    }
    ASSERT_TRUE(h->EseguiVerbo("NEXT"));
    EXPECT_EQ(p->Record()->Field("TN2COGN").Testo(), "DELTA HOLDING SPA");
    EXPECT_EQ(p->Record()->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(h->reckey()->Field("QUNUQUA").Intero(), 2);
    EXPECT_FALSE(h->EseguiVerbo("NEXT"));  // the company has two partners
}

// A panel whose carry-over raises, as a failing library would.
class Tn2RiportoInErrore : public ucRd6ManTn2 {
protected:
    void RiportiAnnoPrecedente() override { throw Errore(53, "File non trovato"); }
};

TEST_F(QuadroTN2, IngressoVuoleIlTN1EFaIRiportiFinchéIlTN2ÈVuoto) {
    struct Caso {
        bool tn1, tn2, riportoInErrore;
        bool risposta;
        std::size_t riporti;
        const char* messaggio;
        const char* titolo;
    } casi[] = {
        {false, false, false, false, 0, "Per poter compilare il presente quadro TN2 è necessario aver compilato il quadro TN1",
         "Attenzione!!!"},
        {true, false, false, true, 1, nullptr, nullptr},
        {true, true, false, true, 0, nullptr, nullptr},
        {true, false, true, true, 0, "Errore in fase di caricamento; riporti da anno precedente", "Attenzione!!"},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(n++);
        dich_.reset();
        std::string cf = prova760::CfSocieta;
        {
            Pds p;
            ASSERT_TRUE(p.Load("rd6tn202"));
            auto r = p.Record(0);
            r->fdArchivio(p.Handle(0));
            for (char sezione : {'1', '2'}) {
                Chiave(*r, cf, 21, sezione, 1);
                r->Delete();
            }
        }
        if (c.tn1) PosaQuadro1(cf, 21);
        if (c.tn2) PosaSocio(1, "100", "100");
        Apri(cf);
        dich_->QuadroAttivo("760_TN2");
        kelrd6mul02::Registro().Azzera();
        messaggi_->Pulisci();
        std::shared_ptr<ucRd6ManTn2> p = c.riportoInErrore ? std::make_shared<Tn2RiportoInErrore>() : std::make_shared<ucRd6ManTn2>();
        p->Dichiarazione(dich_.get());
        EXPECT_EQ(p->ControlliAggiuntivi(), c.risposta);
        EXPECT_EQ(kelrd6mul02::Registro().Chiamate("sbRiportiAnnoPrecTN2W32").size(), c.riporti);
        if (c.messaggio) {
            ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
            EXPECT_EQ(messaggi_->Mostrati()[0].testo, c.messaggio);
            EXPECT_EQ(messaggi_->Mostrati()[0].titolo, c.titolo);
        } else {
            EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
        }
    }
}

TEST_F(QuadroTN2, DueSociConLeQuoteSalvatiSfogliatiERitrovati) {
    struct Caso {
        const char* quotaA;
        bool messaggio;
    } casi[] = {{"60,0005", true}, {"60,0004", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quotaA);
        ChiudiFinestre();
        PreparaFinestra(1000, 1000);
        {
            Pds p;
            ASSERT_TRUE(p.Load("rd6tn202"));
            auto r = p.Record(0);
            r->fdArchivio(p.Handle(0));
            for (int n : {1, 2})
                for (char s : {'2', '4', '5', '7'}) {
                    Chiave(*r, prova760::CfSocieta, 21, s, n);
                    r->Delete();
                }
        }
        ApriSocieta();
        HostQuadro* h = ApriQuadro("760_TN2");
        auto* p = PannelloDi<ucRd6ManTn2>(h);
        ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(p->StatoRecord(), 0);  // no partner yet: a blank element 1
        // Partner A.
        Digita(p->KelInput(1), "ALFA");
        Digita(p->KelInput(5), c.quotaA);
        EXPECT_TRUE(Messaggi(h).empty()) << ::testing::PrintToString(Messaggi(h));
        ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE")) << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(p->StatoRecord(), 1);
        // Partner B, a new element numbered by the library.
        ASSERT_TRUE(h->EseguiVerbo("NEW"));
        EXPECT_EQ(p->Record()->Field("QUNUQUA").Intero(), 2);
        Digita(p->KelInput(1), "BETA");
        Digita(p->KelInput(5), "40");
        EXPECT_EQ(HaMessaggio(h, kMaggioreUtili), c.messaggio) << ::testing::PrintToString(Messaggi(h));
        ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE"));
        // Browse back to A.
        ASSERT_TRUE(h->EseguiVerbo("PREVIOUS"));
        EXPECT_EQ(p->Record()->Field("TN2COGN").Testo(), "ALFA");
        EXPECT_NEAR(p->Record()->Field("TN2PARTUTIL").Numero(), QString::fromUtf8(c.quotaA).replace(',', '.').toDouble(), 1e-9);
        EXPECT_FALSE(p->SomeThingChanged());
        ASSERT_TRUE(h->Chiudi());
        EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
        // Reopened: both partners, each with its linked records under its number.
        h = ApriQuadro("760_TN2");
        p = PannelloDi<ucRd6ManTn2>(h);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Record()->Field("TN2COGN").Testo(), "ALFA");
        ASSERT_TRUE(h->EseguiVerbo("NEXT"));
        EXPECT_EQ(p->Record()->Field("TN2COGN").Testo(), "BETA");
        EXPECT_EQ(p->Record()->Field("TN2PARTUTIL").Numero(), 40.0);
        for (int n : {1, 2}) {
            SCOPED_TRACE(n);
            EXPECT_NE(Leggi('2', n, 0), nullptr);
            auto s4 = Leggi('4', n, 1);
            auto s7 = Leggi('7', n, 5);
            auto cfc = Leggi('5', n, 2);
            ASSERT_NE(s4, nullptr);
            ASSERT_NE(s7, nullptr);
            ASSERT_NE(cfc, nullptr);
            EXPECT_EQ(s4->Field("R6NUQUA").Intero(), n);
            EXPECT_EQ(s7->Field("R6NUQUA").Intero(), n);
            EXPECT_EQ(cfc->Field("QUNUQUA").Intero(), n);
        }
        // The TN1 record is rewritten with every save and keeps the company's data.
        auto tn1 = Leggi('1', 1, 3);
        ASSERT_NE(tn1, nullptr);
        EXPECT_EQ(tn1->Field("TN1TIPOTRASPAR").Testo(), "1");
        ASSERT_TRUE(h->Chiudi());
    }
}

TEST_F(QuadroTN2, ControlliPerSchedaEAvvisoDelleQuoteInferiori) {
    PosaSocio(1, "60", "100");
    PosaSocio(2, "30", "0");
    ApriSocieta();
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr);
    kelrd6mul02::Registro().PulisciChiamate();
    ASSERT_TRUE(h->EseguiVerbo("CHECKFIELDS"));
    const auto controlli = kelrd6mul02::Registro().Chiamate("fnControlliPrimaF10W32");
    ASSERT_EQ(controlli.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(controlli[static_cast<std::size_t>(i)].interi, (std::vector<int32_t>{0, i}));
    // The profits are below 100 (90), the losses are not (100): one message, filed under tab 0.
    const auto& log = LogDi(h)->Messaggi();
    int trovati = 0;
    for (const auto& m : log)
        if (std::to_string(m.livello) + ":" + m.testo.toStdString() == kInferioreUtili) {
            ++trovati;
            EXPECT_EQ(m.sezione.toStdString(), "Dati socio");
        }
    EXPECT_EQ(trovati, 1) << ::testing::PrintToString(Messaggi(h));
    EXPECT_EQ(LogDi(h)->ActiveSection().toStdString(), "Quota - Rit.Acc./Imposte estero");
}

TEST_F(QuadroTN2, UnRecordCollegatoNonScrittoLasciaLElementoScritto) {
    ApriSocieta();
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(1), "ALFA");
    // A stored record of another company code that holds the same key of the partner index
    // (kind, section, bytes 26-41, tax code, number) makes the section-7 write fail.
    {
        Pds d;
        ASSERT_TRUE(d.Load("rd6tn202"));
        auto r = d.Record(5);
        r->fdArchivio(d.Handle(0));
        r->setBuffer(p->RecordSezione7()->buffer());
        r->Field("R6CODIC").SetValue(99);
        ASSERT_EQ(r->Save(1), 0);
    }
    messaggi_->Pulisci();
    EXPECT_FALSE(p->Execute("SaveContinue", false));
    ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{"SCRITTURA ALTRI TRACCIATI"});
    auto e = Leggi('2', 1, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Field("TN2COGN").Testo(), "ALFA");
    // As written: the failed save leaves the changed flag cleared.
    EXPECT_FALSE(p->SomeThingChanged());
}

TEST_F(QuadroTN2, UnElementoNuovoHaIlNumeroDellaLibreriaEIRecordVuoti) {
    PosaSocio(1, "50", "50");
    ApriSocieta();
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr);
    // The first partner's lists are not carried into the new element.
    p->RecordSezione4()->Field("R6CODCRED1").SetValue("AB");
    kelrd6mul02::Registro().Programma("fnLocalCercaLastW32", outside::NessunCaso, 5);
    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    EXPECT_EQ(h->reckey()->Field("QUNUQUA").Intero(), 5);
    auto r = p->Record();
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 5);
    EXPECT_EQ(r->Field("QQTRSEZ").Testo(), "2");
    EXPECT_EQ(r->Field("QQCODIC").Intero(), 21);
    EXPECT_EQ(r->Field("TN2STAMP").Testo(), "N");
    EXPECT_EQ(r->Field("TN2DEFIN").Testo(), "S");
    EXPECT_EQ(r->Field("TN2CALCMAN").Testo(), "N");
    EXPECT_TRUE(r->Field("TN2PARTUTIL").IsEmpty() || r->Field("TN2PARTUTIL").Numero() == 0);
    EXPECT_EQ(p->RecordSezione4()->Field("R6CODCRED1").Testo(), "");
    EXPECT_EQ(p->RecordSezione4()->Field("R6NUQUA").Intero(), 5);
    EXPECT_EQ(p->RecordSezione4()->Field("R6TRSEZ").Testo(), "4");
    EXPECT_EQ(p->RecordControllate()->Field("QQTRSEZ").Testo(), "5");
    EXPECT_FALSE(p->SomeThingChanged());
    // A read that fails for a reason other than a missing record says so and gives a blank
    // element (here the archive handle is gone: 101).
    messaggi_->Pulisci();
    p->Record()->fdArchivio(-7);
    p->CaricaElemento();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"LETTURA NEWREC:101"});
    EXPECT_EQ(p->Record()->Field("QUNUQUA").Intero(), 5);
}

TEST_F(QuadroTN2, CodiciDelleZoneFrancheEDataDiInizioDelPeriodo) {
    ApriSocieta();
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr);
    struct Caso {
        const char* codice;
        const char* descrizione;
        bool messaggio;
    } casi[] = {{"9", "Napoli", false}, {"3", "Catania", false}, {"48", "", true}, {"0", "", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        p->Record()->Field("TN2DESCZFU").SetValue("VECCHIA");
        messaggi_->Pulisci();
        Digita(p->KelInput(12), c.codice);
        EXPECT_EQ(p->Record()->Field("TN2DESCZFU").Testo(), c.descrizione);
        EXPECT_EQ(messaggi_->Testi().size(), c.messaggio ? 1u : 0u) << ::testing::PrintToString(messaggi_->Testi());
        if (c.messaggio) { EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Codice inesistente."); }
        // The same code checked at a load or after a check box says nothing.
        messaggi_->Pulisci();
        p->fnControllaCodiceZFU(0);
        EXPECT_TRUE(messaggi_->Mostrati().empty());
    }
    EXPECT_EQ(p->Record()->Field("TN2CODZFU").Intero(), 0);
    // The list: a chosen row sets code and name from the row; a cancelled one changes nothing.
    std::string vista;
    ImpostaConsultaTabella([&](const std::string& v, std::string& b) {
        vista = v;
        std::string riga(42, ' ');
        riga[0] = 11;
        riga[1] = 0;
        riga.replace(2, 16, "Torre Annunziata");
        b.replace(0, riga.size(), riga);
        return 0;
    });
    emit p->KelInput(12)->KelAzione(12, QStringLiteral("F5"));
    EXPECT_EQ(vista, "redzfuv1");
    EXPECT_EQ(p->Record()->Field("TN2CODZFU").Intero(), 11);
    EXPECT_EQ(p->Record()->Field("TN2DESCZFU").Testo(), "Torre Annunziata");
    ImpostaConsultaTabella([](const std::string&, std::string&) { return 1; });
    emit p->KelInput(12)->KelAzione(12, QStringLiteral("F5"));
    EXPECT_EQ(p->Record()->Field("TN2CODZFU").Intero(), 11);
    // A period that starts after 4 July 2006 marks the income produced in such a period.
    for (const auto& [data, atteso] : {std::pair{"20060705", "X"}, {"20060704", ""}}) {
        dich_->RecordGenerale()->Field("D6DATM1").SetValue(data);
        p->CaricaElemento();
        EXPECT_EQ(p->RecordQuadro1()->Field("TN2REDPRODOTTO").Testo(), atteso) << data;
    }
}

TEST_F(QuadroTN2, CancellareUnSocioToglieAncheISuoiRecordCollegati) {
    std::string err;
    ASSERT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
    Apri(prova760::CfSocieta);
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr);
    for (const char* v : {"SAVECONTINUE", "NEXT", "SAVECONTINUE", "FIRST"}) ASSERT_TRUE(h->EseguiVerbo(v)) << v;
    ASSERT_NE(Leggi('7', 1, 5), nullptr);
    // No keeps everything.
    messaggi_->Accoda(suite::vbNo);
    EXPECT_FALSE(h->EseguiVerbo("DELETE"));
    EXPECT_NE(Leggi('2', 1, 0), nullptr);
    // Yes: partner 1 and its three linked records go, the company's TN1 record and partner 2 stay.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(h->EseguiVerbo("DELETE"));
    ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{"Si desidera cancellare l'elemento visualizzato?"});
    for (auto [s, l] : {std::pair{'2', 0}, {'4', 1}, {'7', 5}, {'5', 2}}) EXPECT_EQ(Leggi(s, 1, l), nullptr) << s;
    EXPECT_NE(Leggi('1', 1, 3), nullptr);
    for (auto [s, l] : {std::pair{'2', 0}, {'4', 1}, {'7', 5}, {'5', 2}}) EXPECT_NE(Leggi(s, 2, l), nullptr) << s;
    // The panel shows the remaining partner; the quadro still holds data.
    EXPECT_EQ(p->Record()->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(p->Record()->Field("TN2COGN").Testo(), "DELTA HOLDING SPA");
    EXPECT_EQ(h->reckey()->Field("QUNUQUA").Intero(), 2);
    EXPECT_TRUE(dich_->Quadro("760_TN2")->Stato().Compilato());
    EXPECT_FALSE(p->SomeThingChanged());
}

TEST_F(QuadroTN2, IPulsantiApronoIDialoghiInstallatiOLoDicono) {
    ApriSocieta();
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr);
    messaggi_->Pulisci();
    p->Command(0)->click();
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"La finestra \"frmCreditiImposta\" non è disponibile in questa versione."});
    std::vector<RichiestaDialogo> aperti;
    ImpostaDialoghiTN([&](const RichiestaDialogo& d) {
        aperti.push_back(d);
        return true;
    });
    // Twelve quadro RM elements: no warning; thirteen: the warning, then the dialog all the same.
    for (int rm : {12, 13}) {
        kelrd6mul02::Registro().Programma("fnCalcolaProspettiTN2W32", outside::NessunCaso, rm);
        p->fnDopoCampo("TN2PARTUTIL", 5000);
        EXPECT_EQ(p->ElementiRM(), rm);
        messaggi_->Pulisci();
        p->Command(2)->click();
        EXPECT_EQ(messaggi_->Mostrati().size(), rm > 12 ? 1u : 0u);
    }
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    for (int i : {0, 1, 3, 4}) p->Command(i)->click();
    ASSERT_EQ(aperti.size(), 6u);
    EXPECT_EQ(aperti[0].indice, 2);
    EXPECT_EQ(aperti[0].record, p->RecordControllate());
    EXPECT_EQ(aperti[0].recordMan, p->Record());
    EXPECT_EQ(aperti[0].layoutGriglia, 0);
    EXPECT_EQ(aperti[0].icona, 505);
    EXPECT_EQ(aperti[2].record, p->RecordSezione4());   // 0 ceded credits
    EXPECT_EQ(aperti[3].record, p->RecordSezione7());   // 1 foreign incomes
    EXPECT_EQ(aperti[4].record, p->RecordSezione4());   // 3 excess taxes
    EXPECT_EQ(aperti[5].record, p->RecordSezione4());   // 4 Abruzzo quotas
    EXPECT_EQ(aperti[5].recordMan, nullptr);
}

TEST_F(QuadroTN2, DopoLaCancellazioneIlQuadroÈDaConfermare) {
    ApriSocieta();
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr);
    dich_->Quadro("760_TN2")->Stato().Confermato(true);
    p->DopoCancellazione("qualsiasi testo");
    EXPECT_FALSE(dich_->Quadro("760_TN2")->Stato().Confermato());
}

TEST_F(QuadroTN2, IlSuggerimentoDelleQuoteSpettanti) {
    ApriSocieta();
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr);
    auto r = p->Record();
    r->Field("TN2FFQTARED2").SetValue("1234.56");
    struct Caso {
        const char* cod34;
        int indice;
        const char* atteso;
    } casi[] = {
        {"1", 8, "L'ammontare della \"Quota reddito imponibile\" spettante è: 1.235 euro"},
        {"1", 13, "L'ammontare della \"Quota reddito minimo\" spettante è:  euro"},  // zero: no figure
        {"1", 5, ""},
        {"0", 8, ""},
    };
    for (const auto& c : casi) {
        r->Field("TN2FFRFCOD34").SetValue(c.cod34);
        QString t = QStringLiteral("vecchio");
        p->EventoInfo(*p->KelInput(c.indice), t);
        EXPECT_EQ(t.toStdString(), c.atteso) << c.indice;
    }
}

TEST_F(QuadroTN2, LeCaselleELeRegoleDiAbilitazione) {
    ApriSocieta();
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr);
    auto& lib = kelrd6mul02::Registro();
    // Any box but "Calcoli manuali" runs the after-field routine of TN2CALCMAN, case 5000.
    lib.PulisciChiamate();
    Spunta(p->KelCheck(0), true);
    EXPECT_EQ(p->Record()->Field("TN2SOCFID").Testo(), "X");
    auto dopo = lib.Chiamate("fnDopoCaseW32");
    ASSERT_EQ(dopo.size(), 1u);
    EXPECT_EQ(dopo[0].interi, (std::vector<int32_t>{p->Record()->Field("TN2CALCMAN").Start(), 5000}));
    // A TN1 box changes the TN1 record and tells the library of it.
    lib.PulisciChiamate();
    Spunta(p->KelCheck(4), true);
    EXPECT_EQ(p->RecordQuadro1()->Field("TN2PERDITETN1").Testo(), "X");
    EXPECT_EQ(lib.Chiamate("sbRefreshTN1W32").size(), 1u);
    // Manual calculation opens KelCheck(5); a transparency of kind "2" closes KelCheck(4).
    EXPECT_FALSE(p->KelCheck(5)->isEnabled());
    Spunta(p->KelCheck(3), true);
    EXPECT_EQ(p->Record()->Field("TN2CALCMAN").Testo(), "S");
    EXPECT_TRUE(p->KelCheck(5)->isEnabled());
    p->RecordQuadro1()->Field("TN1TIPOTRASPAR").SetValue("2");
    p->sbAbilitaCampi();
    EXPECT_FALSE(p->KelCheck(4)->isEnabled());
    // The library's enable answer: non-zero disables.
    lib.Programma("fnAbilitaDisabilitaCampoW32", 5005, 1);
    p->sbAbilitaCampi();
    EXPECT_FALSE(p->KelInput(8)->isEnabled());
    EXPECT_TRUE(p->KelInput(5)->isEnabled());
}

// A prospect that counts its computations and gives a fixed Abruzzo sum.
struct ProspettoProva : ProspettoDetrazione {
    explicit ProspettoProva(int* n) : conta(n) {}
    void CalcolaProspettoCorrenteManutenzione(const std::string&, short, double) override { ++*conta; }
    double TotaleQuoteSoci() const override { return 123.45; }
    int* conta;
};

TEST_F(QuadroTN2, IProspettiSiRicalcolanoSullaQuotaUtiliENonSuQuellaPerdite) {
    int calcoli = 0, griglie = 0;
    ImpostaProspettiTN2([&](const std::string&) { return std::make_unique<ProspettoProva>(&calcoli); },
                        [&](QWidget*) { ++griglie; });
    ApriSocieta();
    HostQuadro* h = ApriQuadro("760_TN2");
    auto* p = PannelloDi<ucRd6ManTn2>(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(calcoli, 5);  // the five prospects at the element load
    EXPECT_EQ(griglie, 1);
    // Automatic calculation: the Abruzzo quota follows the prospect.
    EXPECT_DOUBLE_EQ(p->Record()->Field("TN2QUOTABR").Numero(), 123.45);
    Digita(p->KelInput(6), "50");
    EXPECT_EQ(calcoli, 5);
    Digita(p->KelInput(5), "50");
    EXPECT_EQ(calcoli, 10);
    EXPECT_EQ(griglie, 2);
    // Manual calculation keeps what the user typed.
    Spunta(p->KelCheck(3), true);
    Digita(p->KelInput(10), "7");
    EXPECT_DOUBLE_EQ(p->Record()->Field("TN2QUOTABR").Numero(), 7.0);
    ImpostaProspettiTN2({}, {});
}

TEST(ModCodZFU, ListaDiQuarantasetteZoneDaUnoInPoi) {
    ListaCodici l;
    sbCaricaListaZFU(l);
    EXPECT_EQ(l.Titolo().toStdString(), "Codice ZFU");
    EXPECT_EQ(l.Intestazione().toStdString(), "Codice|Descrizione");
    ASSERT_EQ(l.Righe().size(), 47);
    EXPECT_EQ(l.Righe().front().toStdString(), "1|L'Aquila");
    EXPECT_EQ(l.Righe().back().toStdString(), "47|Santeramo in Colle");
    EXPECT_TRUE(fnComuneZFU(0).isEmpty());
    EXPECT_TRUE(fnComuneZFU(48).isEmpty());
}

}  // namespace
