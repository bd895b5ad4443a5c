// A declarant opened without the states of its quadri: the same declarant, code, general record
// and current return as the full opening, every quadro as new, nothing stored lost.
#include <gtest/gtest.h>

#include <string>

#include "dichiarazione_fixture.h"
#include "dizionario_prova.h"

namespace {

const char* const Rossi = "RSSMRA80A01H501U";
const char* const Bianchi = "BNCLRA82C45F205Z";

const std::string DizionarioProva = TestaDizionario("TST", "P") + QuadriSezioni;

class SenzaStati : public RadiceDemo {
protected:
    void SetUp() override {
        RadiceDemo::SetUp();
        Scrivi("descrittori/tq.x", DescrittoreTq);
        Scrivi("dizionari/tq.dic", DizionarioProva);
        // Rossi has a record of quadro Q_1: the full opening derives it compiled.
        Pds p;
        ASSERT_TRUE(p.Load("tq")) << p.UltimoErrore();
        ASSERT_GE(p.ApriArchivio(0), 0);
        auto r = p.Record(0);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(Rossi);
        r->Field("QQTRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(1);
        ASSERT_EQ(r->Save(1), 0);
    }
    void Apri(Dichiarazione& d) {
        d.NomeFile("tq.dic");
        ASSERT_TRUE(d.Apri()) << d.UltimoErrore();
    }
    static std::string Stati(Dichiarazione& d) {
        std::string t;
        for (const auto& q : d.Quadri()) {
            const StatoQuadro& s = q->Stato();
            t += q->Chiave() + ":";
            for (bool b : {s.Compilato(), s.CompilatoOriginale(), s.Stampato(), s.Abilitato(), s.Confermato(),
                           s.Escluso(), s.FlagAusiliario(), s.Definitivo()})
                t += b ? '1' : '0';
            t += " " + s.DataStampa() + "\n";
        }
        return t + (d.DichiarazioneChiusa() ? "chiusa" : "");
    }
};

TEST_F(SenzaStati, OpensTheDeclarantAsTheFullOpeningWithEveryQuadroAsNew) {
    Dichiarazione nuova;  // the states of a return no declarant has touched
    Apri(nuova);
    const std::string comeNuovi = Stati(nuova);
    Dichiarazione d;
    Apri(d);
    // Rossi opened in full first, with a state and a flag of his stored: the opening without
    // states that follows takes none of them over, nor of the declarant it closes.
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    d.Quadro("Q_2")->Stato().Stampato(true);
    d.DichiarazioneChiusa(true);
    const std::string rossi = Stati(d);
    ASSERT_NE(rossi, comeNuovi);
    for (const char* cf : {Rossi, Bianchi, "XXXXXXXXXXXXXXXX", ""}) {
        SCOPED_TRACE(cf);
        Dichiarazione piena;
        Apri(piena);
        long codicePieno = -1, codice = -1;
        const bool trovato = piena.ApriDichiarante(cf, codicePieno);
        int eventi = 0;
        const auto token = d.AggiornamentoFlagDichiarazione.Collega([&] { ++eventi; });
        nuova.Attiva();
        EXPECT_EQ(d.ApriDichiaranteSenzaStati(cf, codice), trovato);
        d.AggiornamentoFlagDichiarazione.Scollega(token);
        EXPECT_EQ(eventi, 1);
        EXPECT_EQ(d.DichiaranteAperto(), trovato);
        EXPECT_EQ(Stati(d), comeNuovi);
        if (!trovato) continue;
        EXPECT_EQ(codice, codicePieno);
        EXPECT_EQ(d.Dichiarante().CodiceAzienda(), codicePieno);
        EXPECT_EQ(d.Dichiarante().CodiceFiscale(), cf);
        ASSERT_TRUE(d.RecordGenerale());
        EXPECT_EQ(d.RecordGenerale()->buffer(), piena.RecordGenerale()->buffer());
        EXPECT_EQ(Dichiarazione::Corrente(), &d);
        // A state set meanwhile writes nothing over the stored ones, which it never read.
        if (std::string(cf) == Rossi) d.Quadro("Q_2")->Stato().Confermato(true);
    }
    // The full opening afterwards finds what Rossi has stored.
    ASSERT_TRUE(d.ApriDichiarante(Rossi));
    EXPECT_EQ(Stati(d), rossi);
}

}  // namespace
