// The field import of a found group, over a map of every kind of field line: with the suite's own
// telematic-file object, whose conversion of the codes leaves them as they are, a field line read
// before reaches CampoCorrente only when something reads it; any other object has every line got
// there as it is met. Both give the same records, reports and CampoCorrente.
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "import/rapporto.h"
#include "motore_fixture.h"

using telematico_prova::Riga;

namespace {

// The suite's object in all but its type.
class TelematicoDerivato : public gesttelem::FileTelematicoSuite {};

// The suite's object that says its conversion leaves every code as it is.
class TelematicoInvariato : public gesttelem::FileTelematicoSuite {
public:
    bool CodiciInvariati() const override { return true; }
};

// An object that turns two codes of the map into the codes its file carries: the amount of
// RU012001 is read from RU005003's box, and the last line's code is another.
class TelematicoConverte : public gesttelem::FileTelematicoSuite {
public:
    int ConvertiCodice(std::string& codice) override {
        if (codice == "RU012001") codice = "RU005003";
        if (codice == "RU302001") codice = "RU302009";
        return 0;
    }
};

class CampiImportati : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        importazione::InstallaRoutineCampi(nullptr);
        Pds pds;
        ASSERT_TRUE(pds.Load("RD4QUARU")) << pds.UltimoErrore();
        ASSERT_GE(pds.ApriArchivio(0), 1);
    }

    // The map, whose last line is `ultima`.
    void Mappa(const char* ultima) {
        std::ofstream m(programma / "imp740.lst", std::ios::binary);
        for (const char* r : {
                 "DESCRITTORE: RD4IMP01",
                 "DESCRITTORE: RD4IMP02",
                 "DESCRITTORE: RD4QUARU",
                 "QUADRO RU",
                 "ARCHIVIO \\diz4\\qu;0;4;TIPORECORD-A;CODICEFISCALE;TIPORECORDSEZIONE-1;NUMEROELEMENTO;1;1;200;;MUL;;",
                 "RU001001;1;RU1CODCRED;1",
                 "RU002001;1;*;0",                                // left out
                 "RUXXX001;1;RU1TUIR;0",                          // left out by its row
                 "RUOOOOOO;2;RU1UTIOLD;12.5;0",                   // a constant
                 "RU003001;1;RU1TUIR;0",                          // no value in the file
                 "RU005001;2;RU1CREDSPETTCU1;RU1CREDSPETTCU2;0",  // an absent box
                 "RU005003;1;RU1CREDSPETT;0",
                 "RU006001=;2;RU1RITENUTE;RU1CREDSPETT;0",        // a copy of another field
                 "RU007001=;2;RU1RESPREC;*7,5;0",                 // a copy of a number
                 "RU012001;1;RU1RESSUCC;0",
                 "RU013001;0;1",                                  // no target: the walk stops here
                 "RU014001;1;RU1TUIR;0",
                 "ARCHIVIO \\diz4\\qu;0;4;TIPORECORD-A;CODICEFISCALE;TIPORECORDSEZIONE-3;NUMEROELEMENTO-1;1;1;201;;MAN;;",
                 "RU201001;1;RU2RESPREC1;1",
                 "RU201002;x;RU2RESPREC2;0",                      // a line that does not read: the walk stops
                 "ARCHIVIO \\diz4\\qu;0;4;TIPORECORD-A;CODICEFISCALE;TIPORECORDSEZIONE-E;NUMEROELEMENTO;1;1;202;;MUL;;",
                 "RU301001;1;RU3CODCRED;1",
                 "RU301003;1;RU3CREDRES;0",
                 ultima,
             })
            m << r << "\r\n";
    }

    // What one run leaves: the declarant's records (its code blanked), the report's lines, the
    // messages shown and CampoCorrente.
    struct Esito {
        std::vector<std::string> record, righe, testi;
        DescrittoreCampo corrente;
    };

    Esito Importa(std::shared_ptr<gesttelem::FileTelematicoSuite> t, const std::string& cf) {
        messaggi->Pulisci();
        ModContr::AzzeraStato();
        importazione::AzzeraImportazione();
        StatoDellaRun(std::move(t), cf);
        Esegui({File(cf, "RPF23",
                     {Riga('B', cf, 1),
                      Riga('D', cf, 1,
                           {{"RU001001", "L3"},
                            {"RU005001", "100,00"},
                            {"RU005003", "50,00"},
                            {"RU012001", "7,00"},
                            {"RU201001", "3,00"},
                            {"RU301001", "Z1"},
                            {"RU301003", "4,00"}}),
                      Riga('D', cf, 2, {{"RU001001", "M7"}, {"RU002001", "1,00"}, {"RU005003", "8,00"}})})});
        Esito e;
        for (std::string b : RecordDi("/usr/diz4/qu")) {
            if (b.compare(1, cf.size(), cf) != 0) continue;
            b.replace(1, cf.size(), cf.size(), ' ');
            e.record.push_back(b);
        }
        const auto senzaCodice = [&](std::string t) {
            for (auto p = t.find(cf); p != std::string::npos; p = t.find(cf)) t.replace(p, cf.size(), "CF");
            return t;
        };
        for (const auto& r : importazione::RigheRapporto()) e.righe.push_back(senzaCodice(r.Testo()));
        for (const std::string& t : Testi()) e.testi.push_back(senzaCodice(t));
        e.corrente = ModContr::Stato().CampoCorrente;
        return e;
    }
};

TEST_F(CampiImportati, TheSuitesObjectAndAnyOtherGiveTheSameRecordsReportsAndCurrentField) {
    const struct {
        const char* ultima;  // the last line of the last group
        size_t righe;
    } casi[] = {{"RU302001;1;*;0", 6}, {"RU302001;0;1", 7}};  // left out; no target, the walk stops there
    for (const auto& caso : casi) {
        Mappa(caso.ultima);
        // Each object twice: the second run finds every line of the map read before.
        const Esito suite1 = Importa(std::make_shared<gesttelem::FileTelematicoSuite>(), kDichiarante);
        const Esito altro1 = Importa(std::make_shared<TelematicoDerivato>(), kAltro);
        const Esito suite2 = Importa(std::make_shared<gesttelem::FileTelematicoSuite>(), "BNCLRA82C45F205Z");
        const Esito altro2 = Importa(std::make_shared<TelematicoDerivato>(), "VRDGPP75M10L219I");
        for (const Esito* e : {&altro1, &suite2, &altro2}) {
            EXPECT_EQ(e->record, suite1.record);
            EXPECT_EQ(e->righe, suite1.righe);
            EXPECT_EQ(e->testi, suite1.testi);
            EXPECT_EQ(e->corrente.Codici, suite1.corrente.Codici);
            EXPECT_EQ(e->corrente.ListaCodici, suite1.corrente.ListaCodici);
            EXPECT_EQ(e->corrente.CampiArchivio, suite1.corrente.CampiArchivio);
            EXPECT_EQ(e->corrente.NumeroCampi, suite1.corrente.NumeroCampi);
            EXPECT_EQ(e->corrente.LunghezzaCodice, suite1.corrente.LunghezzaCodice);
            EXPECT_EQ(e->corrente.LunghezzaValore, suite1.corrente.LunghezzaValore);
            EXPECT_EQ(e->corrente.InizioRiga, suite1.corrente.InizioRiga);
            EXPECT_EQ(e->corrente.Formato, suite1.corrente.Formato);
        }
        // What the walks met: the records of the three groups, the stops reported at their lines and
        // the line that does not read at every reading, each a line of the report; a message for
        // each cause alone; the last line of the last group.
        EXPECT_EQ(suite1.record.size(), 4u);
        EXPECT_EQ(suite1.righe.size(), caso.righe);
        EXPECT_LT(suite1.testi.size(), caso.righe);
        EXPECT_EQ(suite1.corrente.ListaCodici, "RU302001");
    }
}

TEST_F(CampiImportati, OnlyAnObjectThatLeavesTheCodesAsTheyAreHasTheFieldLinesTakenUpAsRead) {
    const std::string ultima = "RU302001;1;*;0";
    Mappa(ultima.c_str());
    const Esito suite = Importa(std::make_shared<gesttelem::FileTelematicoSuite>(), kDichiarante);
    ASSERT_EQ(suite.corrente.Codici, std::vector<std::string>{"RU302001"});
    const struct {
        const char* nome;
        std::function<std::shared_ptr<gesttelem::FileTelematicoSuite>()> oggetto;
        bool invariati;  // its lines' readings kept and taken up
        bool converte;
    } casi[] = {
        {"the suite's own", [] { return std::make_shared<gesttelem::FileTelematicoSuite>(); }, true, false},
        {"derived, saying nothing", [] { return std::make_shared<TelematicoDerivato>(); }, false, false},
        {"derived, saying it changes no code", [] { return std::make_shared<TelematicoInvariato>(); }, true, false},
        {"derived, converting", [] { return std::make_shared<TelematicoConverte>(); }, false, true},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(c.oggetto()->CodiciInvariati(), c.invariati) << c.nome;
        // Twice: the second run finds every line of the map read before.
        std::vector<std::vector<std::string>> record;
        for (const char* cf : {kAltro, "BNCLRA82C45F205Z"}) {
            const Esito e = Importa(c.oggetto(), cf);
            record.push_back(e.record);
            EXPECT_EQ(ModContr::CampoLetto(ultima) != nullptr, c.invariati) << c.nome << ", " << cf;
            EXPECT_EQ(e.corrente.Codici, std::vector<std::string>{c.converte ? "RU302009" : "RU302001"})
                << c.nome << ", " << cf;
            EXPECT_EQ(e.record != suite.record, c.converte) << c.nome << ", " << cf;
        }
        // The converted codes reach the fields at every reading of the lines.
        EXPECT_EQ(record[1], record[0]) << c.nome;
    }
}

// The kept reading a walk notes beside a field is given again only while the kept readings are
// the ones it was found among, and only to an object that leaves the codes as they are.
TEST_F(CampiImportati, ANotedReadingHoldsWhileTheReadingsKeptLast) {
    const std::string ultima = "RU302001;1;*;0";
    Mappa(ultima.c_str());
    Importa(std::make_shared<gesttelem::FileTelematicoSuite>(), kDichiarante);
    ModContr::CampoLettoNotato nota;
    const DescrittoreCampo* letto = ModContr::CampoLetto(ultima, nota);
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(ModContr::CampoLetto(ultima, nota), letto);
    // Enough lines of other fields read that every reading kept is let go.
    DescrittoreCampo d;
    for (int i = 0; i < 8200; ++i) {
        char riga[32];
        std::snprintf(riga, sizeof riga, "RV%06d;1;X;0", i);
        ModContr::GetCampo(riga, d);
    }
    EXPECT_EQ(ModContr::CampoLetto(ultima), nullptr);
    EXPECT_EQ(ModContr::CampoLetto(ultima, nota), nullptr);
    // Read again, the line is kept anew and its new reading noted.
    ModContr::GetCampo(ultima, d);
    ASSERT_NE(ModContr::CampoLetto(ultima), nullptr);
    EXPECT_EQ(ModContr::CampoLetto(ultima, nota), ModContr::CampoLetto(ultima));
    // An object that converts the codes is given no kept reading, noted or not.
    ModContr::Stato().FileTelematico = std::make_shared<TelematicoConverte>();
    EXPECT_EQ(ModContr::CampoLetto(ultima, nota), nullptr);
}

}  // namespace
