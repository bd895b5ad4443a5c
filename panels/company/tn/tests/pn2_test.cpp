// Quadro PN2 in the quadro host: the trust's beneficiary and the five tabs, the library stopping
// a change, the quota, the checks of tab 0 only and the foreign-state lookup.
#include <QApplication>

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

TEST_F(QuadroPN2, SenzaPN1NonSiEntra) {
    Apri(provatn::CfTrust);
    HostQuadro* h = ApriQuadro("760_PN2");
    EXPECT_TRUE(h == nullptr || h->Chiuso());
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Per poter compilare il presente quadro PN2 è necessario aver compilato il quadro PN1"});
}

}  // namespace
