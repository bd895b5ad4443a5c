// Declarations for declarants new to the office, imported from the menu on a freshly laid demo
// root: a declaration whose file does not give what the registration of a new declarant needs
// (its frontispiece, a surname in it) is left out whole and is a line of the report, while the
// declarations of the same file that can be registered, and those of the office's own
// declarants, are imported. (The selector and the jobs reaching the new declarants: the walk of
// the service jobs, percorso_servizi_test.cpp.)
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "import/registrazione.h"
#include "import/tests/dichiarazioni_generate.h"
#include "importazione_menu.h"
#include "percorso_fixture.h"

using namespace prova_percorso;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

class PercorsoNuoviDichiaranti : public Percorso {
protected:
    // Whether the shared register holds the subject of the tax code.
    static bool NelRegistro(const std::string& cf) {
        Pds registro;
        if (!registro.Load("redunica") || registro.ApriArchivio(0) < 0) return false;
        auto u = registro.Record(0);
        u->Clear();
        u->Field("AUTR").SetValue("A");
        u->Field("AUCODFI").SetValue(cf);
        return u->Reposition(false) == 0;
    }

    // Whether the archive holds a record of kind "A" for the tax code at column 2.
    static bool Contiene(const char* descrittore, const std::string& cf) {
        Pds set;
        if (!set.Load(descrittore) || set.ApriArchivio(0) < 0) return false;
        auto r = set.Record(0);
        r->Clear();
        for (int rc = r->MoveFirst(); rc == 0; rc = r->MoveNext())
            if (r->buffer().substr(1, 16) == cf) return true;
        return false;
    }
};

TEST_F(PercorsoNuoviDichiaranti, ADeclarationThatCannotRegisterItsNewDeclarantIsALineOfTheReport) {
    using telematico_prova::Riga;
    using dichiarazioni_generate::CodiceFiscale;
    const std::string senzaCognome = CodiceFiscale(0), senzaFrontespizio = CodiceFiscale(1), nuovo = CodiceFiscale(2);
    const std::vector<std::pair<std::string, std::string>> credito{{"RU001001", "L3"}, {"RU002001", "150,00"}};
    telematico_prova::ScriviFile(*suite::RisolviPercorso("TELE") / "RPF23_NUOVI", "RPF23",
                                 {Riga('B', senzaCognome, 1), Riga('C', senzaCognome, 1, {{"FD001002", "MARIO"}}),
                                  Riga('D', senzaCognome, 1, credito),
                                  Riga('B', senzaFrontespizio, 1), Riga('D', senzaFrontespizio, 1, credito),
                                  Riga('B', kRossi, 1), Riga('D', kRossi, 1, credito),
                                  Riga('B', nuovo, 1), Riga('C', nuovo, 1, {{"FD001001", "NUOVO"}, {"FD001002", "MARIO"}}),
                                  Riga('D', nuovo, 1, credito)});
    AvviaInPrimoPiano();
    prova_importazione::Passi passi;
    ASSERT_TRUE(ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Importazione da file telematico"),
                         prova_importazione::Importa("740", false, QStringLiteral("RPF23_NUOVI"), passi,
                                                     "importazione_non_registrati")));
    const std::string& esito = passi.esito;
    EXPECT_NE(esito.find("Dichiarazioni importate: 2 su 4"), std::string::npos) << esito;
    struct Caso {
        std::string cf;
        const char* riepilogo;
        const char* motivo;  // the report's line, none for a declaration imported
    };
    const Caso casi[] = {
        {senzaCognome, ": non importata, elementi non registrati: quadro FD 1, quadro RU 1",
         importazione::kDichiaranteNonRegistrato},
        {senzaFrontespizio, ": non importata, elementi non registrati: quadro RU 1",
         importazione::kDichiaranteNonRegistrato},
        {kRossi, ": importata, elementi importati: quadro RU 1", nullptr},
        {nuovo, ": importata, elementi importati: quadro FD 1, quadro RU 1", nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cf);
        EXPECT_NE(esito.find(c.cf + c.riepilogo), std::string::npos) << esito;
        const std::string riga = "Dichiarazione: " + c.cf + "; ";
        EXPECT_EQ(esito.find(riga + (c.motivo ? c.motivo : "")) != std::string::npos, c.motivo != nullptr) << esito;
        // What is not registered leaves nothing behind: no declarant, no subject, no credit.
        const bool registrato = c.motivo == nullptr;
        EXPECT_EQ(Contiene("rd4anag4", c.cf), registrato);
        EXPECT_EQ(Contiene("RD4QUARU", c.cf), registrato);
        if (c.cf != kRossi) {
            EXPECT_EQ(NelRegistro(c.cf), registrato);
        }
    }
    // The refusal was also said while the run went on: one box for the cause, the second
    // declaration refused for it a line of the report only.
    EXPECT_EQ(messaggi_->Mostrati().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
}

// The same through an XML return file: a frontispiece that gives the tax code alone registers no
// declarant, and its declaration is a line of the report.
TEST_F(PercorsoNuoviDichiaranti, AnXmlDeclarationThatCannotRegisterItsNewDeclarantIsALineOfTheReport) {
    using dichiarazioni_generate::CodiceFiscale;
    const std::string senzaCognome = CodiceFiscale(0), nuovo = CodiceFiscale(1);
    const auto dichiarazione = [](int n, const std::string& frontespizio) {
        return "<Dichiarazione identificativo=\"" + std::to_string(n) + "\"><Frontespizio>" + frontespizio +
               "</Frontespizio><QuadroRU><Credito><CodiceCredito>L3</CodiceCredito>"
               "<ResiduoPrecedente>150,00</ResiduoPrecedente></Credito></QuadroRU></Dichiarazione>";
    };
    {
        std::ofstream xml(*suite::RisolviPercorso("TELE") / "RPF23_NUOVI.xml", std::ios::binary);
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Fornitura><Intestazione><CodiceFornitura>RPF23"
               "</CodiceFornitura></Intestazione>"
            << dichiarazione(1, "<CodiceFiscale>" + senzaCognome + "</CodiceFiscale>")
            << dichiarazione(2, "<CodiceFiscale>" + nuovo + "</CodiceFiscale><Cognome>NUOVO</Cognome><Nome>MARIO</Nome>")
            << "</Fornitura>";
    }
    AvviaInPrimoPiano();
    prova_importazione::Passi passi;
    ASSERT_TRUE(ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Importazione da file telematico"),
                         prova_importazione::Importa("740", true, QStringLiteral("RPF23_NUOVI.xml"), passi,
                                                     "importazione_xml_non_registrati")));
    EXPECT_NE(passi.esito.find("Dichiarazioni importate: 1 su 2"), std::string::npos) << passi.esito;
    EXPECT_NE(passi.esito.find("Dichiarazione: " + senzaCognome + "; " + importazione::kDichiaranteNonRegistrato),
              std::string::npos)
        << passi.esito;
    EXPECT_NE(passi.esito.find(nuovo + ": importata"), std::string::npos) << passi.esito;
    for (const auto& [cf, registrato] : {std::pair{senzaCognome, false}, std::pair{nuovo, true}}) {
        EXPECT_EQ(Contiene("rd4anag4", cf), registrato) << cf;
        EXPECT_EQ(Contiene("RD4QUARU", cf), registrato) << cf;
        EXPECT_EQ(NelRegistro(cf), registrato) << cf;
    }
}

}  // namespace
