// The declarant session seen from outside: what a failed opening leaves, the guard against a
// second declarant-bound module, the navigation with its lock, the notes and the caption.
#include <gtest/gtest.h>

#include <QLabel>

#include "generiche.h"
#include "kel32/kel32.h"
#include "lanciatore_fixture.h"
#include "sessione_fixture.h"
#include "statusbar.h"

using namespace prova_sessione;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";    // code 7
constexpr const char* kBianchi = "BNCLRA82C45F205Z";  // code 8
constexpr const char* kVerdi = "VRDGPP75M10L219I";    // code 3
constexpr const char* kGalli = "GLLLCU90E15D612E";    // code 15
constexpr const char* kFerrari = "ABCDEF80A01Z404X";  // code 31, the last

}  // namespace

class SessioneDichiarante : public Sessione {
protected:
    QLabel* PannelloNote() const { return f_->m_ClMdi->ClStatusBar()->Pannello(4); }
};

TEST_F(SessioneDichiarante, UnRitornoCheNonSiApreNonLasciaNullaDiAperto) {
    Avvia();
    // The dialog's lock on ROSSI and the workstation's hold, as after an OK.
    f_->bSelezioneInterna = true;
    f_->m_frmAzienda = std::make_unique<frmAzienda>(*f_->m_ClMdi);
    ::Dichiarante d;
    d.CodiceFiscale(kRossi);
    d.CodiceAzienda(7);
    ASSERT_EQ(f_->m_frmAzienda->fnControllaLock(d), 0);
    std::string anag(2048, ' ');
    stint(7, anag.data() + 17);
    ASSERT_TRUE(f_->fnApriLock(anag, true));
    ASSERT_EQ(suite::HoldsSemaforoProcesso(), 1);
    ASSERT_EQ(StatoBlocco(kRossi), -2);

    // The return does not open (the tax code is not in the anagraphic archive).
    ::Dichiarante ignoto;
    ignoto.CodiceFiscale("XXXXXX00X00X000X");
    ignoto.CodiceAzienda(7);
    EXPECT_FALSE(f_->ImpostaAzienda(&ignoto));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Errore nell'apertura del dichiarante.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Critico);
    // Nothing open, the lock and the hold released.
    EXPECT_EQ(CodiceFiscaleAperto(), "");
    EXPECT_EQ(f_->m_ClMdi->CodiceAzienda(), 0);
    EXPECT_EQ(f_->m_oSemaforo, nullptr);
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
    EXPECT_FALSE(f_->m_frmAzienda->LockAperto());
    EXPECT_EQ(StatoBlocco(kRossi), 0);
    EXPECT_EQ(Caption(), kTitolo);
}

TEST_F(SessioneDichiarante, UnSecondoModuloLegatoAlDichiaranteNonSiApre) {
    using prova_lanciatore::FinestraProva;
    using prova_lanciatore::ModuloProva;
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    auto registra = [this](const char* progid, bool richiede, bool finestra) {
        suite::RegistraClasse(progid, [this, richiede, finestra] {
            auto m = std::make_shared<ModuloProva>();
            m->richiedeSelezione = richiede;
            m->titolo = "Quadro RP";
            if (finestra) m->area = f_->MdiClient1;
            return m;
        });
    };
    registra("ProvaSessione.cAperto", true, true);
    registra("ProvaSessione.cSecondo", true, false);
    registra("ProvaSessione.cLibero", false, false);
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "ProvaSessione.cAperto", 0, nessuno));
    messaggi_->Pulisci();

    EXPECT_FALSE(f_->fnControllaAltroQuadroAttivo("ProvaSessione.cSecondo"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Un altro quadro risulta attivo!\n\nChiudere prima il Quadro RP.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Informazione);
    // A module that needs no declarant opens, and so does a name that cannot be created.
    messaggi_->Pulisci();
    EXPECT_TRUE(f_->fnControllaAltroQuadroAttivo("ProvaSessione.cLibero"));
    EXPECT_TRUE(f_->fnControllaAltroQuadroAttivo("ProvaSessione.cInesistente"));
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    for (const char* p : {"ProvaSessione.cAperto", "ProvaSessione.cSecondo", "ProvaSessione.cLibero"})
        suite::RimuoviClasse(p);
    f_->m_Modules->Clear();
}

TEST_F(SessioneDichiarante, LaNavigazioneSegueIlCodiceESpostaIlBlocco) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kVerdi));
    const suite::Semaforo* tenuta = f_->m_oSemaforo.get();
    ASSERT_NE(tenuta, nullptr);
    EXPECT_EQ(StatoBlocco(kVerdi), -2);
    // From code 3 to 7: ROSSI opens, the lock moves with it, the hold stays the same.
    f_->sbEseguiComando("MoveNext");
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(CodiceFiscaleAperto(), kRossi);
    EXPECT_EQ(f_->m_ClMdi->CodiceAzienda(), 7);
    EXPECT_EQ(Caption(), "Diduzud Aderere Rudazuv - [7] RSSMRA80A01H501U - ROSSI MARIO");
    EXPECT_EQ(StatoBlocco(kRossi), -2);
    EXPECT_EQ(StatoBlocco(kVerdi), 0);
    EXPECT_EQ(f_->m_oSemaforo.get(), tenuta);
    EXPECT_TRUE(f_->isEnabled());
    // From 15 to the last declarant, 31; past it nothing changes.
    f_->sbEseguiComando("MoveLast");
    f_->sbEseguiComando("MovePrev");
    EXPECT_EQ(CodiceFiscaleAperto(), kGalli);
    f_->sbEseguiComando("MoveNext");
    EXPECT_EQ(CodiceFiscaleAperto(), kFerrari);
    f_->sbEseguiComando("MoveNext");
    EXPECT_EQ(CodiceFiscaleAperto(), kFerrari);
    EXPECT_EQ(StatoBlocco(kFerrari), -2);
    // Back to the first, and before it nothing changes either.
    f_->sbEseguiComando("MoveFirst");
    EXPECT_EQ(CodiceFiscaleAperto(), kVerdi);
    f_->sbEseguiComando("MovePrev");
    EXPECT_EQ(CodiceFiscaleAperto(), kVerdi);
    EXPECT_EQ(StatoBlocco(kFerrari), 0);
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
}

TEST_F(SessioneDichiarante, IlSuccessivoBloccatoAltroveLasciaApertoEBloccatoIlCorrenteELoDice) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kVerdi));
    // ROSSI held through another handle: another workstation for the record layer.
    FileIsam altrove;
    ASSERT_TRUE(altrove.Open("/usr/diz4/anag4", 1, 2));
    Record r;
    r.Attach(altrove);
    std::string chiave(2048, ' ');
    chiave[0] = 'A';
    std::memcpy(chiave.data() + 1, kRossi, 16);
    r.setBuffer(chiave);
    ASSERT_EQ(r.Reposition(true), 0);

    // The step is refused with the reason (no note names a holder: the lock was taken by hand).
    f_->sbEseguiComando("MoveNext");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Il dichiarante è in uso su un'altra postazione."});
    EXPECT_EQ(CodiceFiscaleAperto(), kVerdi);
    EXPECT_EQ(f_->m_ClMdi->CodiceAzienda(), 3);
    EXPECT_EQ(StatoBlocco(kVerdi), -2);
    EXPECT_TRUE(f_->isEnabled());
}

TEST_F(SessioneDichiarante, LaNotaUnisceLeRigheELIndicatoreSegueIlDichiarante) {
    ScriviRecord("rd4gnote", {{"ANNTR", "A"}, {"ANNCOFI", kRossi}, {"ANNTIPO", "1"}, {"ANNRIGA1", "abc\r\n"},
                        {"ANNRIGA2", "def"}});
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    EXPECT_EQ(fnLeggiNotaDichiarante(4), "abc def");
    EXPECT_TRUE(PannelloNote()->isVisibleTo(f_));
    // A note longer than 70 characters is cut.
    ScriviRecord("rd4gnote", {{"ANNTR", "A"}, {"ANNCOFI", kRossi}, {"ANNTIPO", "1"}, {"ANNRIGA1", std::string(60, 'x')},
                        {"ANNRIGA2", std::string(30, 'y')}});
    EXPECT_EQ(fnLeggiNotaDichiarante(4), std::string(60, 'x') + std::string(10, 'y'));
    // Procedures without a notes archive have no note.
    EXPECT_EQ(fnLeggiNotaDichiarante(15), "");

    // The demo note of BIANCHI lights the indicator; VERDI has none.
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "ChiudiDichiarante", 0, nessuno));
    ASSERT_TRUE(ApriDirettamente(kBianchi));
    EXPECT_TRUE(PannelloNote()->isVisibleTo(f_));
    EXPECT_EQ(fnLeggiNotaDichiarante(4), "Ricevute mediche da consegnare. Firma dopo il 15.");
    ASSERT_TRUE(f_->RunModule("REDD", "ChiudiDichiarante", 0, nessuno));
    ASSERT_TRUE(ApriDirettamente(kVerdi));
    EXPECT_FALSE(PannelloNote()->isVisibleTo(f_));
}

TEST_F(SessioneDichiarante, UnCognomeDiQuarantaCaratteriRipeteLUltimoNelNome) {
    // The caption takes the name from position 59, one before its field.
    ScriviRecord("rd4anag4", {{"D4TR", "A"}, {"D4COFI", kVerdi}, {"D4CODICE", "3"},
                        {"D4COGNOME", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN"},
                        {"D4NOME", "GIUSEPPEMARIAFRANCESCOLUI"}});
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kVerdi));
    EXPECT_EQ(Caption(), "Diduzud Aderere Rudazuv - [3] VRDGPP75M10L219I - ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN "
                         "NGIUSEPPEMARIAFRANCESCOLU");
}

TEST_F(SessioneDichiarante, IlSitoDelleBancheDatiSiApreSoloSuUnIndirizzoHttps) {
    std::vector<QStringList> aperti;
    ImpostaAvvioEsterno([&](const QString& programma, const QStringList& argomenti) {
        QStringList r{programma};
        r << argomenti;
        aperti.push_back(r);
        return true;
    });
    struct Caso {
        const char* indirizzo;  // nullptr: the setting is absent
        const char* aperto;     // nullptr: nothing is started
    } casi[] = {
        {nullptr, kIndirizzoBancheDati},
        {"https://banche.example.org/ricerca?q=1&x=2", "https://banche.example.org/ricerca?q=1&x=2"},
        {"http://banche.example.org/", nullptr},
        {"file:///etc/passwd", nullptr},
        {"--help", nullptr},
        {"https://banche.example.org/a b", nullptr},
        {"", nullptr},
    };
    for (const auto& c : casi) {
        aperti.clear();
        if (c.indirizzo)
            sbSalvaImpostazione("General", "IndirizzoBancheDati", c.indirizzo);
        else
            sbCancellaImpostazione("General", "IndirizzoBancheDati");
        sbApriSitoWeb();
        if (c.aperto) {
            ASSERT_EQ(aperti.size(), 1u) << (c.indirizzo ? c.indirizzo : "(assente)");
            EXPECT_EQ(aperti[0], (QStringList{QStringLiteral("xdg-open"), QString::fromUtf8(c.aperto)}));
        } else {
            EXPECT_TRUE(aperti.empty()) << c.indirizzo;
        }
    }
    ImpostaAvvioEsterno({});
}

TEST(Programma, LaRigaDiComandoSceglieLaDichiarazioneDelleSocieta) {
    struct Caso {
        const char* riga;
        int procedura;
    } casi[] = {{"", 4},           {"12345", 4},          {"12345 760", 6}, {"DEBUG 760", 6},
                {"760 DEBUG", 6},  {"760", 4},            {"12345 7600", 4}, {"12345 740", 4},
                {"760 12345", 4}};
    for (const auto& c : casi) EXPECT_EQ(ProceduraDaRigaComando(c.riga), c.procedura) << c.riga;
}
