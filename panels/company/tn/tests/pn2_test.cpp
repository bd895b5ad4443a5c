// Quadro PN2 in the quadro host: the trust's beneficiary and the five tabs, the library stopping
// a change, the quota, the checks of tab 0 only and the foreign-state lookup.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>

#include "ambiente_tn.h"
#include "ui/kelcontrolli.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;

namespace {

class QuadroPN2 : public provatn::AmbienteTN {
protected:
    HostQuadro* ApriPN2() {
        std::string err;
        EXPECT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
        Apri(provatn::CfTrust);
        return ApriQuadro("760_PN2");
    }
};

TEST_F(QuadroPN2, IlTrustDemoMostraIlBeneficiarioNelleCinqueSchede) {
    HostQuadro* h = ApriPN2();
    auto* p = PannelloDi<ucRd6ManPn2>(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(PannelloDelQuadro("760_PN2"), ProgIdPN2);
    EXPECT_EQ(p->Record()->Field("PN2COGN").Testo(), "ROSSI");
    EXPECT_EQ(p->Record()->Field("PN2PARTUTIL").Numero(), 100.0);
    EXPECT_FALSE(p->SomeThingChanged());
    EXPECT_TRUE(Messaggi(h).empty()) << ::testing::PrintToString(Messaggi(h));  // exactly 100
    // "Perdite in misura piena" belongs to the element record.
    EXPECT_EQ(p->KelCheck(0)->KelMacro(), "PN2PERDITEPN1");
    ASSERT_EQ(h->SchedeMostrate().size(), 5);
    EXPECT_EQ(Tag(p->fratab(4)).toStdString(), "Redditi da Zone Franche Urbane||MAN");
    for (int t = 0; t < 5; ++t) {
        h->MostraScheda(t);
        Fotografa("pn2_scheda_" + std::to_string(t));
    }
    // The quota above 100 on a change: level 1; CHECKFIELDS runs the library for tab 0 only.
    Digita(p->KelInput(5), "100,01");
    EXPECT_EQ(Messaggi(h), std::vector<std::string>{"1:Il totale delle quote di partecipazione è maggiore al 100%."});
    Digita(p->KelInput(5), "100");
    EXPECT_TRUE(Messaggi(h).empty()) << ::testing::PrintToString(Messaggi(h));
    kelrd6mul02::Registro().PulisciChiamate();
    ASSERT_TRUE(h->EseguiVerbo("CHECKFIELDS"));
    const auto controlli = kelrd6mul02::Registro().Chiamate("fnControlliPrimaF10W32");
    ASSERT_EQ(controlli.size(), 1u);
    EXPECT_EQ(controlli[0].interi, (std::vector<int32_t>{0, 0}));
}

TEST_F(QuadroPN2, UnaModificaFermataDallaLibreriaNonRicalcolaNulla) {
    HostQuadro* h = ApriPN2();
    auto* p = PannelloDi<ucRd6ManPn2>(h);
    ASSERT_NE(p, nullptr);
    auto& lib = kelrd6mul02::Registro();
    lib.Programma("fnDopoCaseW32", outside::QualsiasiCaso, 1);
    lib.PulisciChiamate();
    EXPECT_EQ(p->EventoDopoModifica(*p->KelInput(8)), -1);
    EXPECT_EQ(lib.Chiamate("fnDopoCaseW32").size(), 1u);
    EXPECT_TRUE(lib.Chiamate("fnCalcolaProspettiPN2W32").empty());
    EXPECT_TRUE(lib.Chiamate("fnAbilitaDisabilitaCampoW32").empty());
    const int icone = h->ChiamateIcona();
    lib.Programma("fnDopoCaseW32", outside::QualsiasiCaso, 0);
    EXPECT_EQ(p->EventoDopoModifica(*p->KelInput(8)), 0);
    EXPECT_EQ(lib.Chiamate("fnCalcolaProspettiPN2W32").size(), 1u);
    EXPECT_FALSE(lib.Chiamate("fnAbilitaDisabilitaCampoW32").empty());
    EXPECT_EQ(h->ChiamateIcona(), icone + 1);
}

TEST_F(QuadroPN2, LoStatoEsteroDallaListaPerCodice) {
    HostQuadro* h = ApriPN2();
    auto* p = PannelloDi<ucRd6ManPn2>(h);
    ASSERT_NE(p, nullptr);
    p->Record()->Field("PN2STATO").SetValue("Z110");
    p->Record()->Field("PN2DESCRSTATO").SetValue("FRANCIA");
    std::string vista, richiesta;
    int risposta = 0;
    ImpostaConsultaTabella([&](const std::string& v, std::string& b) {
        vista = v;
        richiesta = b.substr(0, 24);
        if (risposta == 0) b.replace(0, 24, "Z112GERMANIA            ");
        return risposta;
    });
    // Another key, or another control, does nothing.
    emit p->KelInput(19)->KelAzione(19, QStringLiteral("F6"));
    emit p->KelInput(5)->KelAzione(5, QStringLiteral("F5"));
    EXPECT_TRUE(vista.empty());
    // F5 starts from the code alone.
    emit p->KelInput(19)->KelAzione(19, QStringLiteral("F5"));
    EXPECT_EQ(vista, "Unitesv3");
    EXPECT_EQ(richiesta, "Z110                    ");
    EXPECT_EQ(p->Record()->Field("PN2STATO").Testo(), "Z112");
    EXPECT_EQ(p->Record()->Field("PN2DESCRSTATO").Testo(), "GERMANIA");
    // F4 starts from the code and the description; a cancelled list keeps both and goes back to
    // the code.
    risposta = 1;
    emit p->KelInput(19)->KelAzione(19, QStringLiteral("F4"));
    EXPECT_EQ(vista, "Unitesv4");
    EXPECT_EQ(richiesta, "Z112GERMANIA            ");
    EXPECT_EQ(p->Record()->Field("PN2STATO").Testo(), "Z112");
    EXPECT_EQ(p->Record()->Field("PN2DESCRSTATO").Testo(), "GERMANIA");
    EXPECT_TRUE(p->KelInput(19)->hasFocus() || p->KelInput(19)->isAncestorOf(QApplication::focusWidget()));
}

// F4 through the suite's own list over the demo table of states: the list runs by name from the
// element's description, a picked line fills code and description, Esc changes nothing.
TEST_F(QuadroPN2, LoStatoEsteroDallaListaPerDescrizione) {
    HostQuadro* h = ApriPN2();
    auto* p = PannelloDi<ucRd6ManPn2>(h);
    ASSERT_NE(p, nullptr);
    p->Record()->Field("PN2STATO").SetValue("Z110");
    p->Record()->Field("PN2DESCRSTATO").SetValue("GERMANIA");
    QStringList nomi;
    bool vista = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* t = d ? d->findChild<QTableWidget*>(QStringLiteral("RigheVista")) : nullptr;
        if (!t) return;
        vista = true;
        for (int r = 0; r < t->rowCount(); ++r) nomi << t->item(r, 1)->text();
        std::filesystem::create_directories(REDDITI_ARTEFATTI);
        d->grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + "/pn2_lista_stati_per_descrizione.png"));
        t->selectRow(1);
        d->accept();
    });
    emit p->KelInput(19)->KelAzione(19, QStringLiteral("F4"));
    ASSERT_TRUE(vista);
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    // In name order (byte order: capitals first), from the description on screen.
    ASSERT_GE(nomi.size(), 4);
    EXPECT_EQ(nomi.mid(0, 4), (QStringList{"GERMANIA", "GRECIA", "REGNO UNITO", "SPAGNA"}));
    EXPECT_EQ(p->Record()->Field("PN2STATO").Testo(), "044");
    EXPECT_EQ(p->Record()->Field("PN2DESCRSTATO").Testo(), "GRECIA");
    EXPECT_EQ(p->KelInput(19)->KelValue().trimmed().toStdString(), "044");  // shown on screen too

    // Esc on the list: both stay and the focus goes back to the code.
    p->KelInput(5)->setFocus();
    vista = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            vista = true;
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(d, &esc);
        }
    });
    emit p->KelInput(19)->KelAzione(19, QStringLiteral("F4"));
    ASSERT_TRUE(vista);
    EXPECT_EQ(p->Record()->Field("PN2STATO").Testo(), "044");
    EXPECT_EQ(p->Record()->Field("PN2DESCRSTATO").Testo(), "GRECIA");
    // The list's window has gone: the focus is the code's within the panel's window.
    QApplication::processEvents();
    QWidget* fuoco = p->KelInput(19)->window()->focusWidget();
    EXPECT_TRUE(fuoco == p->KelInput(19) || p->KelInput(19)->isAncestorOf(fuoco));
}

TEST_F(QuadroPN2, SenzaPN1NonSiEntra) {
    Apri(provatn::CfTrust);
    HostQuadro* h = ApriQuadro("760_PN2");
    EXPECT_TRUE(h == nullptr || h->Chiuso());
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Per poter compilare il presente quadro PN2 è necessario aver compilato il quadro PN1"});
}

}  // namespace
