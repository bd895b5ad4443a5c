// The search list over the demo anagraphic archive, configured as the shell configures it; and
// the declarant selector that uses it, with the lock on the chosen declarant's record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <stdlib.h>

#include <filesystem>

#include "base/resolver.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/mreq.h"
#include "ui/selettore.h"

#include "ret/tests/dichiarazione_fixture.h"

namespace {

using suite::ui::MReq;

class Anagrafe : public RadiceDemo {
protected:
    // As the shell's search-list configuration does it.
    static void Configura(MReq& m) {
        m.NomeArchivio("/usr/diz4/anag4");
        m.AggiungiChiave("Codice", 17, 2, 1, 3, "rd4001v2", 3);
        m.AggiungiChiave("Ragione sociale", 19, 40, 0, 1, "rd4001v0", 2, false);
        m.AggiungiChiave("Codice fiscale", 1, 16, 0, 0, "rd4002v0", 1, false);
        m.AggiungiPrefisso(0, 1, 0, 1, "A");
        m.AggiungiColonna(1, 16, 0, 16, 0, "Codice fisc");
        m.AggiungiColonna(19, 40, 0, 40, 0, "Ragione sociale");
        m.AggiungiColonna(59, 25, 0, 25, 0, "Nome");
    }
    static std::string Cf(const std::string& r) { return r.substr(1, 16); }
};

TEST_F(Anagrafe, CercaPerCiascunaChiaveDalPrimoRecordNonMinore) {
    MReq m;
    Configura(m);
    // Offered by position: tax code, name, code.
    ASSERT_EQ(m.Chiavi().size(), 3u);
    struct Caso {
        int chiave;
        const char* testo;
        std::vector<std::string> cf;
    } casi[] = {
        {0, "R", {"RSSMRA80A01H501U", "VRDGPP75M10L219I"}},
        {1, "n", {"NREFNC68T52A944Y", "RSSMRA80A01H501U", "VRDGPP75M10L219I"}},
        {2, "8", {"BNCLRA82C45F205Z", "NREFNC68T52A944Y", "GLLLCU90E15D612E"}},  // 8, 11, 15 by value
        {0, "", {"BNCLRA82C45F205Z", "GLLLCU90E15D612E", "NREFNC68T52A944Y", "RSSMRA80A01H501U", "VRDGPP75M10L219I"}},
        {1, "ZZZ", {}},
    };
    for (const auto& c : casi) {
        ASSERT_EQ(m.Cerca(c.chiave, QString::fromUtf8(c.testo)), static_cast<int>(c.cf.size())) << c.testo;
        for (size_t i = 0; i < c.cf.size(); ++i) {
            m.SelezionaRiga(static_cast<int>(i));
            EXPECT_EQ(Cf(m.RecordCorrente()), c.cf[i]) << c.testo << " " << i;
        }
    }
}

TEST_F(Anagrafe, GliStatiDellaSelezioneEIlRecordIntero) {
    MReq m;
    Configura(m);
    std::vector<int> stati;
    m.Stato.Collega([&](int s) { stati.push_back(s); });
    ASSERT_EQ(m.Cerca(0, QStringLiteral("RSS")), 2);
    EXPECT_EQ(m.RecordCorrente(), "");
    m.SelezionaRiga(0);
    m.ConfermaRiga(0);
    EXPECT_EQ(stati, (std::vector<int>{0, 1, 2}));
    const std::string r = m.RecordCorrente();
    ASSERT_EQ(r.size(), 2048u);
    EXPECT_EQ(r[0], 'A');
    EXPECT_EQ(ldint(r.data() + 17), 7);
    EXPECT_EQ(r.substr(19, 5), "ROSSI");
}

TEST_F(Anagrafe, UnArchivioCheNonSiApreLoDice) {
    MReq m;
    Configura(m);
    m.NomeArchivio("/usr/diz4/mancante");
    EXPECT_EQ(m.Cerca(0, QString()), -1);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Impossibile aprire l'archivio /usr/diz4/mancante.");
}

// The selector shown, its fourth row (ROSSI: the rows are listed at once by tax code) chosen with
// OK; the cancel flag it gives back.
bool ScegliRossi(suite::ui::SelettoreDichiarante& s) {
    s.Procedura(4);
    s.Inizializza();
    QTimer::singleShot(0, [&] {
        ASSERT_NE(s.Ricerca(), nullptr);
        EXPECT_EQ(s.Ricerca()->Righe(), 5);
        s.Ricerca()->SelezionaRiga(3);
        s.Conferma();
    });
    bool Cancel = false;
    s.Mostra(Cancel);
    return Cancel;
}

TEST_F(Anagrafe, IlSelettoreRestituisceIlDichiaranteScelto) {
    suite::ui::SelettoreDichiarante s;
    EXPECT_FALSE(ScegliRossi(s));
    bool Cancel = false;
    EXPECT_EQ(s.NuovoDichiarante().CodiceFiscale(), "RSSMRA80A01H501U");
    EXPECT_EQ(s.NuovoDichiarante().CodiceAzienda(), 7);
    EXPECT_EQ(s.NuovoDichiarante().Anno(), 2022);
    EXPECT_EQ(s.Anagrafica().size(), 2048u);
    // OK took the lock on the chosen declarant, as the shell's own dialog does.
    suite::ui::SelettoreDichiarante altro;
    EXPECT_NE(altro.BloccaDichiarante(s.NuovoDichiarante()), 0);

    QTimer::singleShot(0, [&] { s.Dialogo()->reject(); });
    s.Mostra(Cancel);
    EXPECT_TRUE(Cancel);
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// OK on a declarant that another workstation holds: the choice counts as cancelled and the user is
// told why.
TEST_F(Anagrafe, IlSelettoreDiceCheIlDichiaranteEInUsoAltrove) {
    suite::ui::SelettoreDichiarante altrove;
    Dichiarante d;
    d.CodiceFiscale("RSSMRA80A01H501U");
    ASSERT_EQ(altrove.BloccaDichiarante(d), 0);
    suite::ui::SelettoreDichiarante s;
    EXPECT_TRUE(ScegliRossi(s));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0].rfind("Il dichiarante è in uso su un'altra postazione (postazione ", 0), 0u);
}

TEST_F(Anagrafe, IlBloccoDelSelettoreNonPassaSuUnRecordGiaBloccato) {
    suite::ui::SelettoreDichiarante s;
    Dichiarante d;
    d.CodiceFiscale("RSSMRA80A01H501U");
    EXPECT_EQ(s.BloccaDichiarante(d), 0);
    // Another holder (another terminal's dialog) cannot take it now.
    suite::ui::SelettoreDichiarante altro;
    EXPECT_NE(altro.BloccaDichiarante(d), 0);
    EXPECT_FALSE(altro.SbloccaDichiarante());
    EXPECT_TRUE(s.SbloccaDichiarante());
    EXPECT_EQ(altro.BloccaDichiarante(d), 0);
    Dichiarante nessuno;
    nessuno.CodiceFiscale("XXXXXX00X00X000X");
    EXPECT_NE(s.BloccaDichiarante(nessuno), 0);
}

TEST_F(Anagrafe, UnaProceduraNonServitaContaComeAnnullata) {
    suite::ui::SelettoreDichiarante s;
    s.Procedura(7);
    bool Cancel = false;
    s.Mostra(Cancel);
    EXPECT_TRUE(Cancel);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Procedura non gestita dal selettore.");
}

}  // namespace
