// The return object on a demo data root: opening a declarant, descriptors, states, events.
#include <gtest/gtest.h>
#include <fstream>

#include <string>
#include <vector>

#include "base/clock.h"
#include "base/env.h"
#include "base/errore.h"
#include "dichiarazione_fixture.h"
#include "ret/tests/delega_prova.h"
#include "isam/isam.h"
#include "ret/childapp.h"

namespace {

// Tax codes of three declarants in the demo data. The tests rely on the codes that opening them
// gives back: 7 for the first, 8 for the second, 3 for the third.
const char* const Rossi = "RSSMRA80A01H501U";
const char* const Bianchi = "BNCLRA82C45F205Z";
const char* const Verdi = "VRDGPP75M10L219I";

// Records the events of a return in the order they come.
struct Registro {
    std::vector<std::string> eventi;
    // The handlers keep a pointer to this object, so it must stay at its address while the return
    // can raise events. All of them append to one list, which is what lets a test check the order
    // across different events.
    void Collega(Dichiarazione& d, bool ancheManuali = false) {
        d.AggiornamentoDichiarante.Collega([this] { eventi.push_back("Dichiarante"); });
        d.AggiornamentoFlagDichiarazione.Collega([this] { eventi.push_back("FlagDichiarazione"); });
        d.AggiornamentoStatoQuadri.Collega([this] { eventi.push_back("StatoQuadri"); });
        d.CambioDichiarante.Collega([this] { eventi.push_back("CambioDichiarante"); });
        if (ancheManuali)
            d.AggiornamentoFlagQuadroManuale.Collega(
                [this](std::string& q, int&) { eventi.push_back("Manuale " + q); });
    }
    std::vector<std::string> Senza(const std::string& prefisso) const {
        std::vector<std::string> r;
        for (const auto& e : eventi)
            if (e.rfind(prefisso, 0) != 0) r.push_back(e);
        return r;
    }
};

class Ritorno : public RadiceDemo {
protected:
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
    // the test that called it.
    void Apri740(Dichiarazione& d) {
        d.NomeFile("740.dic");
        ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
    }
};

TEST_F(Ritorno, ApreUnDichiaranteDemoEDaDescrittoriRecordEStudio) {
    Dichiarazione d;
    Apri740(d);
    EXPECT_EQ(d.Chiave(), "740");
    long codice = 0;
    // Setting the code by hand is not a condition for opening: the other tests call
    // ApriDichiarante without it.
    d.Dichiarante().CodiceFiscale(Rossi);
    ASSERT_TRUE(d.ApriDichiarante(Rossi, codice));
    EXPECT_EQ(codice, 7);
    EXPECT_EQ(d.Dichiarante().CodiceAzienda(), 7);
    EXPECT_EQ(d.Dichiarante().CodiceFiscale(), Rossi);

    auto g = d.RecordGenerale();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Field("D4COGNOME").Testo(), "ROSSI");
    EXPECT_EQ(g->Field("D4CODNUMCON").Intero(), 8);
    // The record buffer starts with its key: one type character, "A", then the 16 characters of
    // the tax code, 17 in all.
    EXPECT_EQ(g->buffer().substr(0, 17), std::string("A") + Rossi);
    ASSERT_TRUE(d.RecordFDGeneraleAssoluto());
    // Trova answers null for a field the descriptor does not have, so it can be used to ask
    // whether a field exists.
    EXPECT_TRUE(d.RecordFDGeneraleAssoluto()->Fields().Trova("D6TISO") == nullptr);
    ASSERT_TRUE(d.RecordUnica());
    EXPECT_EQ(d.RecordUnica()->Field("AUNOME").Testo(), "MARIO");

    ASSERT_TRUE(d.RecordStudio(0));
    EXPECT_EQ(d.RecordStudio(0)->Field("REDSELDIC740").Testo(), "X");
    ASSERT_TRUE(d.RecordStudio(2));
    EXPECT_EQ(d.RecordStudio(2)->Field("STCOO2LP").Intero(), 2022);
    ASSERT_TRUE(d.RecordStudio(4));
    EXPECT_EQ(d.RecordStudio(4)->Field("DELSTUANNO").Intero(), 2023);
    // An index may have no record. Here 0, 2 and 4 answer and 3 does not, so a caller must test
    // the result before reading a field.
    EXPECT_FALSE(d.RecordStudio(3));
    EXPECT_EQ(d.AnnoContabile(), 2022);

    // Descriptors and procedures.
    auto* rn = d.Quadro("740_RN");
    EXPECT_EQ(rn->Chiave(), "740_RN");
    EXPECT_EQ(rn->Keypadre(), "");
    EXPECT_EQ(rn->KeyProcedura(), "740QOV");
    EXPECT_EQ(rn->ChiaveProcedura(), "740QOV");
    // A quadro with a parent can take its state from it: 740_RA1 hangs from 740_RA and uses the
    // parent's state, while 740_RN above has an empty parent key.
    EXPECT_EQ(d.quadro("740_RA1")->Keypadre(), "740_RA");
    EXPECT_TRUE(d.Quadro("740_RA1")->UsaStatoPadre());
    EXPECT_TRUE(d.Quadro("740_RA")->CancellaTutto());
    // Reg gives null past the last archive of a quadro: 740_PRE has none even at index 0, 740_CR
    // has one at index 0 and nothing at 1.
    EXPECT_EQ(d.Quadro("740_PRE")->Reg(0), nullptr);
    EXPECT_NE(d.Quadro("740_CR")->Reg(0), nullptr);
    EXPECT_EQ(d.Quadro("740_CR")->Reg(1), nullptr);
    // Quadro throws on an unknown key, with error number 9, whereas TrovaQuadro below answers null
    // for the same key. Code that is not sure of a key needs the second one.
    try {
        d.Quadro("740_XX");
        ADD_FAILURE() << "nessun errore per un quadro sconosciuto";
    } catch (const Errore& e) {
        EXPECT_EQ(e.Numero(), 9);
    }
    EXPECT_EQ(d.TrovaQuadro("740_XX"), nullptr);
    ASSERT_TRUE(d.QuadroGenerale());
    EXPECT_EQ(d.QuadroGenerale()->Chiave(), "740_FD");
    EXPECT_FALSE(d.IncludiQuadriProcedura());
    // Procedures count from 1, so index 0 and NumeroProcedure() + 1 are both out of range and give
    // null instead of throwing. Looking up by key reaches the same object as the index.
    ASSERT_EQ(d.Procedure(1), d.Procedure("740QOV"));
    EXPECT_TRUE(d.Procedure("740QOV")->Attiva());
    EXPECT_FALSE(d.Procedure("740IR")->Attiva());
    EXPECT_EQ(d.Procedure("740QOV")->Flag("FLAG_DELEGA"), "");  // no delegation of his to redo
    EXPECT_EQ(d.Procedure("740QOV")->RecordProcedura(), g);
    EXPECT_EQ(d.Procedure("760USC"), nullptr);
    EXPECT_EQ(d.Procedure(0), nullptr);
    EXPECT_EQ(d.Procedure(d.NumeroProcedure() + 1), nullptr);
    EXPECT_EQ(d.Procedure("740QOV")->QuadroGenerale()->Chiave(), "740_FD");
    EXPECT_EQ(d.Procedure("740CC")->Quadri().front()->Chiave(), "740_CC");

    d.Chiudi();
    EXPECT_FALSE(d.DichiaranteAperto());
    EXPECT_FALSE(d.RecordGenerale());
    // The procedure reaches the general record through the open declarant: equal to g above, gone
    // after Chiudi. The descriptors themselves outlive the closing and can still be asked.
    EXPECT_EQ(d.Procedure("740QOV")->RecordProcedura(), nullptr);
    // The failed lookups above were reported only to the caller; none of them put a message before
    // the user.
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

TEST_F(Ritorno, UnSoloFlagDichiarazioneDopoOgniApriDichiarante) {
    Dichiarazione d;
    Registro r;
    r.Collega(d);
    Apri740(d);
    EXPECT_TRUE(r.eventi.empty());

    long c = 0;
    ASSERT_TRUE(d.ApriDichiarante(Rossi, c));
    EXPECT_EQ(r.eventi, std::vector<std::string>{"FlagDichiarazione"});

    r.eventi.clear();
    // The start value -5 is neither 0 nor -1, the two answers checked in this test, so a call that
    // left the variable alone would be noticed.
    int esito = -5;
    d.RileggiStati(esito);
    EXPECT_EQ(esito, 0);
    std::string k = "740_RN";
    long ris = -5;
    d.AggiornaStatoQuadro(k, true, true, ris);
    EXPECT_EQ(ris, 0);
    d.AggiornaStatoQuadro(k, true, false, ris);  // the panels' call: no event
    d.AggiornaDichiarante(esito);
    d.DichiarazioneChiusa(true);   // flags raise nothing
    d.DichiarazioneStampata(true);
    d.Chiudi();
    d.Chiudi();  // nothing open: nothing raised
    // One event for each call that raises: RileggiStati, the first AggiornaStatoQuadro,
    // AggiornaDichiarante and the first Chiudi. The call with false, the two flags and the second
    // Chiudi add nothing.
    EXPECT_EQ(r.eventi, (std::vector<std::string>{"StatoQuadri", "StatoQuadri", "Dichiarante",
                                                   "CambioDichiarante"}));

    // Another declarant right away, and one that does not exist: one flag event each.
    r.eventi.clear();
    c = 0;
    ASSERT_TRUE(d.ApriDichiarante(Bianchi, c));
    EXPECT_EQ(c, 8);
    // Opening over a declarant still open needs no Chiudi first, and raises no CambioDichiarante,
    // as the list checked below shows.
    ASSERT_TRUE(d.ApriDichiarante(Verdi, c));
    EXPECT_EQ(c, 3);
    // A failed opening must not touch the output code: 99 goes in and is still there after both
    // refusals.
    c = 99;
    EXPECT_FALSE(d.ApriDichiarante("ZZZZZZ00Z00Z000Z", c));
    EXPECT_EQ(c, 99);
    EXPECT_FALSE(d.ApriDichiarante("", c));
    // Two successful openings and two failed ones, the empty code included, give four events.
    // Listeners are therefore told of a failure too.
    EXPECT_EQ(r.eventi, std::vector<std::string>(4, "FlagDichiarazione"));
    // The failed openings also closed the declarant opened before them; the return does not fall
    // back to the previous one.
    EXPECT_FALSE(d.DichiaranteAperto());
    EXPECT_FALSE(d.RecordGenerale());

    // Without a declarant the state calls answer -1.
    d.RileggiStati(esito);
    EXPECT_EQ(esito, -1);
    d.AggiornaStatoQuadro(k, true, true, ris);
    EXPECT_EQ(ris, -1);
}

TEST_F(Ritorno, GliStatiRestanoAlDichiaranteEAllaDichiarazione) {
    suite::FissaOrologio(suite::DataOra{2023, 6, 5, 9, 7, 3});
    {
        Dichiarazione d;
        Apri740(d);
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        auto& s = d.Quadro("740_CR")->Stato();
        EXPECT_FALSE(s.Stampato());
        EXPECT_TRUE(s.Abilitato());
        // No save call follows these setters. The values must reach the archive by themselves,
        // since the second object below reads them from there.
        s.Stampato(true);
        s.DataStampa("20230605");
        s.Escluso(true);
        d.Quadro("740_RN")->Stato().Compilato(true);  // a quadro whose archive does not exist yet
        d.Quadro("740_RN")->Stato().Confermato(true);
        d.DichiarazioneChiusa(true);
        // Deactivating a quadro drops its confirmation, set just above. The object is asked again
        // here, so the change shows without reopening the declarant.
        ASSERT_TRUE(d.DisattivaQuadro("740_RN"));
        EXPECT_FALSE(d.Quadro("740_RN")->Stato().Confermato());

        ASSERT_TRUE(d.ApriDichiarante(Bianchi));
        // The same quadro object now answers for another declarant. States must be reloaded at
        // each opening, or the printed flag and date of the first would appear here.
        EXPECT_FALSE(d.Quadro("740_CR")->Stato().Stampato());
        EXPECT_EQ(d.Quadro("740_CR")->Stato().DataStampa(), "");
        EXPECT_FALSE(d.DichiarazioneChiusa());
    }
    // A new object (another session) finds them again.
    Dichiarazione d;
    Apri740(d);
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    const auto& s = d.Quadro("740_CR")->Stato();
    EXPECT_TRUE(s.Stampato());
    EXPECT_EQ(s.DataStampa(), "20230605");
    EXPECT_TRUE(s.Escluso());
    EXPECT_FALSE(s.Confermato());
    EXPECT_TRUE(d.DichiarazioneChiusa());
    EXPECT_FALSE(d.DichiarazioneStampata());
    suite::FissaOrologio(std::nullopt);
}

TEST_F(Ritorno, GliStatiSiScrivonoNeiCampiDiUnDescrittoreRiordinato) {
    {
        Dichiarazione d;
        Apri740(d);
        ASSERT_TRUE(d.ApriDichiarante(Rossi));
        // This row is written with the shipped descriptor, before it is replaced, and is read
        // again at the end of the test with the reordered one.
        d.Quadro("740_CR")->Stato().Escluso(true);
    }
    // The states' descriptor replaced by one that declares the same fields in reverse order, two
    // of them at each other's place.
    std::ifstream in(std::filesystem::path(REDDITI_DATA_DIR) / "descriptors" / "redstati.x");
    std::string riga, testa, campi;
    while (std::getline(in, riga)) {
        // The exchange of 59 and 60 keeps the line length. If the expected number were not in the
        // line, find would give npos and replace would throw, so a changed descriptor cannot slip
        // through unnoticed.
        if (riga.rfind("CAMPO STFLAGAUX ", 0) == 0) riga.replace(riga.find(" 59 "), 4, " 60 ");
        else if (riga.rfind("CAMPO STDEFINITIVO ", 0) == 0) riga.replace(riga.find(" 60 "), 4, " 59 ");
        // Inserting at the front reverses the fields: A, B, C come out as C, B, A. The other lines
        // keep their order and go before them.
        if (riga.rfind("CAMPO ", 0) == 0) campi.insert(0, riga + "\n");
        else testa += riga + "\n";
    }
    // A stream that failed to open gives no lines at all; without this check an empty descriptor
    // would be written.
    ASSERT_FALSE(campi.empty());
    Scrivi("descrittori/redstati.x", testa + campi);
    {
        Dichiarazione d;
        Apri740(d);
        ASSERT_TRUE(d.ApriDichiarante(Bianchi));
        auto& s = d.Quadro("740_CR")->Stato();
        s.Stampato(true);
        s.Confermato(true);
        // This flag and Definitivo test the exchange: code writing at fixed places instead of
        // going through the descriptor would set the wrong one of the two.
        s.FlagAusiliario(true);
        d.DichiarazioneStampata(true);
    }
    Dichiarazione d;
    Apri740(d);
    ASSERT_TRUE(d.ApriDichiarante(Bianchi));
    const auto& s = d.Quadro("740_CR")->Stato();
    EXPECT_TRUE(s.Stampato());
    EXPECT_TRUE(s.Confermato());
    EXPECT_TRUE(s.FlagAusiliario());
    EXPECT_FALSE(s.Escluso());
    EXPECT_FALSE(s.Definitivo());
    EXPECT_TRUE(d.DichiarazioneStampata());
    EXPECT_FALSE(d.DichiarazioneChiusa());
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_TRUE(d.Quadro("740_CR")->Stato().Escluso());
    EXPECT_FALSE(d.Quadro("740_CR")->Stato().Stampato());
}

TEST_F(Ritorno, UnoStatoNonScrittoSiMostraERestaInMemoria) {
    Dichiarazione d;
    Apri740(d);
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    // Something that is not an archive where the state archive should be (the opening may
    // already have stored a derived state, such as the frontispiece's).
    const std::string stati = suite::RisolviArchivio("/usr/diz4/redstati")->string();
    // The archive has to go first, because its file would stand in the way of the directory. With
    // a directory under the .db name the next write cannot open the archive.
    isam::Elimina(stati.c_str());
    std::filesystem::create_directories(stati + ".db");
    d.Quadro("740_RN")->Stato().Stampato(true);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo.rfind("SCRITTURA: ", 0), 0u) << messaggi_->Mostrati()[0].testo;
    EXPECT_NE(messaggi_->Mostrati()[0].testo.find("740_RN"), std::string::npos);
    // The failed write is shown once but not undone: the setter's value stays in memory, so the
    // state on screen and the one on disk can differ.
    EXPECT_TRUE(d.Quadro("740_RN")->Stato().Stampato());
}

TEST_F(Ritorno, CorrenteEAttivazione) {
    EXPECT_EQ(Dichiarazione::Corrente(), nullptr);
    {
        Dichiarazione a;
        Apri740(a);
        EXPECT_EQ(Dichiarazione::Corrente(), &a);
        {
            Dichiarazione b;
            b.NomeFile("del.dic");
            ASSERT_TRUE(b.Apri());
            EXPECT_EQ(Dichiarazione::Corrente(), &b);
            a.Attiva();
            EXPECT_EQ(Dichiarazione::Corrente(), &a);
            // Makes b current again just before it is destroyed, so that the check after the block
            // covers the loss of the current object and not of another one.
            b.Attiva();
        }
        // The current one is gone: none is current until another is activated.
        EXPECT_EQ(Dichiarazione::Corrente(), nullptr);
        a.Attiva();
        ASSERT_TRUE(a.ApriDichiarante(Rossi));
        a.Chiudi();
        EXPECT_EQ(Dichiarazione::Corrente(), &a);  // stays current between declarants
    }
    EXPECT_EQ(Dichiarazione::Corrente(), nullptr);
}

TEST_F(Ritorno, UnDizionarioGuastoSiMostraENonApreNulla) {
    Scrivi("dizionari/rotto.dic", "[DIZIONARIO]\nChiave = 740\nColore = blu\n");
    Dichiarazione d;
    d.NomeFile("rotto.dic");
    EXPECT_FALSE(d.Apri());
    // The unknown entry Colore is on the third line of the text, after the section heading and
    // Chiave, and the error counts lines from 1.
    EXPECT_NE(d.UltimoErrore().find("riga 3"), std::string::npos) << d.UltimoErrore();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_NE(messaggi_->Mostrati()[0].testo.find("rotto.dic"), std::string::npos);
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Critico);
    EXPECT_TRUE(d.Quadri().empty());
    EXPECT_EQ(d.Chiave(), "");
    EXPECT_FALSE(d.ApriDichiarante(Rossi));
    // The dictionary of the data root wins over the shipped one.
    d.NomeFile("740.dic");
    Scrivi("dizionari/740.dic", "[DIZIONARIO]\nChiave = 740\n[PROCEDURA P]\n[QUADRO Q]\nProcedura = P\n");
    // The same object can be opened again after a failure, once it is given another file name.
    ASSERT_TRUE(d.Apri());
    EXPECT_EQ(d.Quadri().size(), 1u);
}

TEST_F(Ritorno, PosaDemoRipetibile) {
    std::string err;
    // The other tests open these declarants without laying them, so this call runs over data
    // already there. It must still report five, and the loop then finds each with its own code and
    // name.
    EXPECT_EQ(suite::PosaDichiarantiDemo(radice_, &err), 5) << err;
    Dichiarazione d;
    Apri740(d);
    for (const auto& x : suite::DichiarantiDemo()) {
        long c = 0;
        ASSERT_TRUE(d.ApriDichiarante(x.codiceFiscale, c)) << x.codiceFiscale;
        EXPECT_EQ(c, x.codice);
        EXPECT_EQ(d.RecordGenerale()->Field("D4NOME").Testo(), x.nome);
    }
    // An empty root is refused with -1, which cannot be confused with a number of declarants laid.
    EXPECT_EQ(suite::PosaDichiarantiDemo({}, &err), -1);
}

TEST_F(Ritorno, ChildAppDaCartelleConBarra) {
    ChildApp a;
    EXPECT_EQ(a.PathDati(), radice_.string() + "/");
    std::string u = a.PathUtente();
    EXPECT_EQ(u.rfind(radice_.string() + "/utenti/", 0), 0u) << u;
    EXPECT_TRUE(std::filesystem::is_directory(u));
    EXPECT_EQ(a.PathProgramma().back(), '/');
    // The setting is static: it reaches the ChildApp already built, and the missing final slash is
    // added. It must be emptied again afterwards because it outlives this object.
    ChildApp::ImpostaCartellaProgramma("/opt/prog");
    EXPECT_EQ(a.PathProgramma(), "/opt/prog/");
    ChildApp::ImpostaCartellaProgramma({});
    bool ok = false;
    a.Imposta("SelezioneDichiarante", 12, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(a.Nome(), "SelezioneDichiarante");
}

TEST_F(Ritorno, ChildAppCartellaUtenteSegueRadiceNomeEDisco) {
    namespace fs = std::filesystem;
    ChildApp a;
    const std::string u = a.PathUtente();
    // Removed between two calls: made again, same text.
    fs::remove_all(u);
    // The folder is checked on disk at each call, not only the first time, so a caller may rely on
    // it even after something removed it.
    EXPECT_EQ(a.PathUtente(), u);
    EXPECT_TRUE(fs::is_directory(u));
    // A file where the folder goes: the same text, and the file is left as it is.
    const std::string cartella = u.substr(0, u.size() - 1);
    fs::remove_all(u);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // PathUtente is called again.
    std::ofstream(cartella).put('x');
    EXPECT_EQ(a.PathUtente(), u);
    EXPECT_TRUE(fs::is_regular_file(cartella));
    fs::remove(cartella);
    // Another user name, then another data root.
    const auto utente = suite::AmbienteLeggi("USER");
    suite::AmbienteImposta("USER", "altro utente");
    // The space in the user name becomes an underscore in the folder name: "altro utente" gives
    // altro_utente. The name is read again at each call, with the same ChildApp.
    EXPECT_EQ(a.PathUtente(), radice_.string() + "/utenti/altro_utente/");
    EXPECT_TRUE(fs::is_directory(radice_ / "utenti" / "altro_utente"));
    if (utente) suite::AmbienteImposta("USER", *utente); else suite::AmbienteCancella("USER");
    EXPECT_EQ(a.PathUtente(), u);
    suite::ImpostaRadiceDati(radice_ / "altra");
    EXPECT_EQ(a.PathUtente().rfind((radice_ / "altra").string() + "/utenti/", 0), 0u);
    suite::ImpostaRadiceDati(radice_);
    EXPECT_EQ(a.PathUtente(), u);
}

}  // namespace

// The delegation flag of the individual return follows the open declarant's F24 delegations: a
// month whose flags ask for a payment to be imported again raises it; blank flags, another
// declarant's month or no declarant open leave it as the dictionary has it (empty for a
// procedure without the flag).
TEST_F(Ritorno, IlFlagDelegaSegueLeDelegheDelDichiarante) {
    Dichiarazione d;
    Apri740(d);
    EXPECT_EQ(d.Procedure("740QOV")->Flag("FLAG_DELEGA"), "X");  // no declarant open
    long codice = 0;
    ASSERT_TRUE(d.ApriDichiarante(Rossi, codice));
    // Asks again at each use, because the flag must follow delegations laid while the declarant is
    // already open, with no reopening.
    const auto flag = [&] { return d.Procedure("740QOV")->Flag("FLAG_DELEGA"); };
    EXPECT_EQ(flag(), "");
    PosaDelegaProva(Rossi, 2023, 6, ' ', ' ');
    PosaDelegaProva("BNCLRA82C45F205Z", 2023, 6, static_cast<char>(0x01));
    EXPECT_EQ(flag(), "");
    // Only the second flag is filled here and the first stays blank: one of the two is enough, and
    // the blank month 6 laid before does not hide month 12.
    PosaDelegaProva(Rossi, 2023, 12, ' ', static_cast<char>(0x04));
    EXPECT_EQ(flag(), "X");
    EXPECT_EQ(d.Procedure("740IR")->Flag("FLAG_DELEGA"), "");
}
