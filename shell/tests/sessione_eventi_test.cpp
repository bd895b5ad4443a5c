// The frame's answers to the return object's events, the chooser's set-up, the chooser's actions
// on the open declarant, and the display and access helpers of the shell.
#include <gtest/gtest.h>

#include "generiche.h"
#include "lanciatore_fixture.h"
#include "risposta_modale.h"
#include "sessione_fixture.h"
#include "services/servizisuite.h"

using namespace prova_sessione;

namespace {
// The same fiscal code that SessioneRossi opens in SetUp; the expected captions, parameters and
// state keys below hold only while the two agree.
constexpr const char* kRossi = "RSSMRA80A01H501U";
}

// Each test starts with the frame open on the demo declarant and the message list emptied, so a
// message found later comes from the test's own steps.
class EventiSessione : public SessioneRossi {};

TEST_F(EventiSessione, LaSceltaHaLAnnoDelPercorsoELaSuaPreparazione) {
    ASSERT_NE(f_->sq, nullptr);
    // "\usr\diz4\dic23\": the two characters before the last "\" and 2000.
    EXPECT_EQ(f_->sq->Anno(), 2023);
    EXPECT_EQ(f_->sq->FiltroQuadri(), "ALL");
    EXPECT_TRUE(f_->sq->Pronto());
    EXPECT_EQ(f_->sq->NomeProcedura(), "REDD");
    ASSERT_NE(f_->sq->Bottone(0), nullptr);
    EXPECT_EQ(f_->sq->Bottone(0)->text().toStdString(), "Chiudi Dichiarazione");
}

TEST_F(EventiSessione, LaSceltaChiusaDallUtenteSiRiapre) {
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "SceltaQuadri", 0, nessuno));
    ASSERT_TRUE(f_->sq->Visibile());
    auto* finestra = qobject_cast<QMdiSubWindow*>(f_->sq->parentWidget());
    ASSERT_NE(finestra, nullptr);
    // The close must only hide the window: the pointer taken before it is used again at the end,
    // where the same command has to bring back that very window rather than build another.
    finestra->close();
    Attendi();
    EXPECT_FALSE(f_->sq->Visibile());
    ASSERT_TRUE(f_->RunModule("REDD", "SceltaQuadri", 0, nessuno));
    EXPECT_TRUE(f_->sq->Visibile());
    EXPECT_TRUE(finestra->isVisible());
}

TEST_F(EventiSessione, IlFlagAperturaSaltaUnSoloAggiornamento) {
    // The refresh of the chooser runs the function bar and the chooser's own refresh; the one
    // raised by an opening is skipped once.
    f_->bSaltaAggiornamentoFlag = true;
    // The first event consumes the flag, true before and false after; the second finds it already
    // down and must not raise it again.
    f_->Dichiarazione->AggiornamentoFlagDichiarazione();
    EXPECT_FALSE(f_->bSaltaAggiornamentoFlag);
    f_->Dichiarazione->AggiornamentoFlagDichiarazione();
    EXPECT_FALSE(f_->bSaltaAggiornamentoFlag);
    // The manual flags: CR is the frame's, every other quadro keeps the return's code.
    std::string cr = "740_CR", rn = "740_RN";
    int codice = 0;
    // The code goes in by reference and the handler may overwrite it: from 0, CR comes back as 1
    // while RN leaves the 0. It is reset before each call so that an earlier answer cannot pass
    // for a new one.
    f_->Dichiarazione->AggiornamentoFlagQuadroManuale(cr, codice);
    EXPECT_EQ(codice, 1);
    codice = 0;
    f_->Dichiarazione->AggiornamentoFlagQuadroManuale(rn, codice);
    EXPECT_EQ(codice, 0);
    // The frame stops answering once it unloads.
    ::Dichiarazione* d = f_->Dichiarazione;
    // The return object's pointer is copied before the close, because the event is then raised on
    // the object itself and no longer through the frame. CR, answered with 1 above, must now leave
    // the 0 untouched.
    f_->close();
    Attendi();
    codice = 0;
    d->AggiornamentoFlagQuadroManuale(cr, codice);
    EXPECT_EQ(codice, 0);
}

TEST_F(EventiSessione, IlCollegamentoF24RiguardaSoloIlDichiarante) {
    f_->RegistroChiamate.clear();
    RispostaModale risposta;
    // The key ending in "_C" must launch nothing, so the call register stays empty; the same key
    // without the suffix opens the dialog and registers one call carrying the fiscal code and the
    // year.
    f_->sq_InfoLinkClick("U_DELEGA_DA_ELAB_C");
    EXPECT_TRUE(f_->RegistroChiamate.empty());
    f_->sq_InfoLinkClick("U_DELEGA_DA_ELAB");
    EXPECT_EQ(risposta.titoli, std::vector<std::string>{"Scadenze da rielaborare"});
    EXPECT_EQ(f_->RegistroChiamate,
              std::vector<std::string>{"frmStatusDisattivazioneF24 RSSMRA80A01H501U||2023|QOV"});
}

TEST_F(EventiSessione, LaDelegaSenzaAnnoDelloStudioNonApreNulla) {
    // The declarant is already open when the record is removed, so PreparaAvvio runs between the
    // deletion and the command.
    EliminaRecord("redstudi", {{"STKEY", "dele"}}, 4);
    f_->Dichiarazione->PreparaAvvio();
    f_->sbApriDelegaIva();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Personalizzazione procedura Delega non compilato."});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
}

TEST_F(EventiSessione, LaDelegaApreIlModuloConAnnoCodiceFiscaleECodice) {
    using prova_lanciatore::ModuloProva;
    std::shared_ptr<ModuloProva> delega;
    // The factory also stores the instance in the local pointer, which lets the test inspect the
    // module after the launch.
    suite::RegistraClasse("KelDelMul02Lib.cDelIva01", [&] {
        delega = std::make_shared<ModuloProva>();
        return delega;
    });
    f_->sbApriDelegaIva();
    // Removed before the first ASSERT, which would leave the test at once: the factory captures a
    // local by reference and must not stay registered after it is gone.
    suite::RimuoviClasse("KelDelMul02Lib.cDelIva01");
    ASSERT_NE(delega, nullptr);
    EXPECT_EQ(delega->mostrato, 1);
    EXPECT_EQ(delega->modo, 1);
    // The order matters: tax, year, fiscal code, company code. The 7 is the number shown in
    // brackets in the declarant's caption.
    EXPECT_TRUE(delega->param == Variante::Array({Variante("IVA"), Variante(2023L), Variante(kRossi), Variante(7L)}));
    EXPECT_EQ(delega->contenitoriRicevuti, 1);
    EXPECT_TRUE(f_->sq->Visibile());
}

TEST_F(EventiSessione, LaDidascaliaEIlTelematicoSeguonoIlDichiarante) {
    EXPECT_EQ(fnCaptionDichiarante(kTitolo, ""), std::string(kTitolo) + " - [7] RSSMRA80A01H501U - ROSSI MARIO (Dichiarante)");
    EXPECT_FALSE(fnFinestreModuliAperte());
    // The state letter picks the outcome and the model picks the noun: 'I' gives "Istanza Inviata"
    // for "RIA" but "Dichiarazione Inviata" for "740". A letter with no description, such as 'X',
    // gives an empty text.
    struct Caso {
        char stato;
        const char* modello;
        const char* testo;
    } casi[] = {{'P', "740", "Presente nel file telematico"}, {'I', "RIA", "Istanza Inviata"},
                {'I', "740", "Dichiarazione Inviata"},        {'A', "RIA", "Istanza Accettata"},
                {'A', "740", "Dichiarazione Accettata"},      {'X', "740", ""}};
    for (const auto& c : casi) {
        // The state is filed under the open declarant's fiscal code, since the function receives
        // only the model and has to find the declarant by itself.
        suite::StatoServizi().statoTelematico[kRossi] = c.stato;
        EXPECT_EQ(fnDescrizioneStatoTelematico(c.modello), c.testo) << c.stato << c.modello;
    }
}

TEST_F(EventiSessione, LaGestioneAnagraficaUnicaAttivaBloccaISuoiComandi) {
    using prova_lanciatore::ModuloProva;
    CollezioneModuli moduli;
    auto holder = std::make_shared<ModuloCaricato>();
    auto m = std::make_shared<ModuloProva>();
    // The holder shares the module with the test, so lowering `attivo` on `m` further down is seen
    // through the collection without adding it again.
    holder->icGest = m;
    holder->classname = "keluniimazilib.cuniuni01";
    moduli.Add(holder, holder->classname);
    EXPECT_TRUE(fnAnagraficaUnicaAttiva(&moduli));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Risulta attiva la gestione \"Duvaruvova Vivar\".\r\n\r\n"
                                                           "E' necessario chiuderla prima di eseguire l'operazione "
                                                           "richiesta."});
    // Loaded but not active: no block.
    m->attivo = false;
    EXPECT_FALSE(fnAnagraficaUnicaAttiva(&moduli));
    // A null collection counts as no active module.
    EXPECT_FALSE(fnAnagraficaUnicaAttiva(nullptr));
}

TEST_F(EventiSessione, IControlliDiAccessoDellaProceduraIva) {
    // Procedure 4 always passes; the VAT procedure needs its marker, its adaptation and the
    // declarant in its archive.
    EXPECT_TRUE(fnControlliAccessoQuadri(4, "", f_->Dichiarazione));
    // The checks run in sequence and each step below clears one obstacle to reach the next: the
    // marker file, then the adaptation flag, then the declarant's record. All three calls refuse,
    // so the messages tell which check stopped them.
    EXPECT_FALSE(fnControlliAccessoQuadri(1, "", f_->Dichiarazione));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    // Only the first 40 characters are compared; the rest of the message is left free.
    EXPECT_EQ(messaggi_->Mostrati()[0].testo.substr(0, 40), "Gli archivi IVA 2018  risultano adeguati");
    messaggi_->Pulisci();
    std::filesystem::create_directories(radice_ / "iva");
    std::ofstream(radice_ / "iva" / "IVAOK18") << "1\n";
    // With the marker in place, this flag at 1 refuses without any message; back at 0, the control
    // goes on to the archive.
    suite::StatoServizi().adeguamentoIVAdaContab = 1;
    EXPECT_FALSE(fnControlliAccessoQuadri(1, "", f_->Dichiarazione));
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    suite::StatoServizi().adeguamentoIVAdaContab = 0;
    EXPECT_FALSE(fnControlliAccessoQuadri(1, "", f_->Dichiarazione));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Dichiarante non presente in aniva11"});
}
