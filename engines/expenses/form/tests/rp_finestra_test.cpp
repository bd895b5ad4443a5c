// Quadro RP in the form engine's window on a laid demo root: the rows the user types carry their
// labels and the case codes the library's hooks dispatch on, the after-field reactions and the
// yearly limits of the limits table hold, and what is saved is in the archive.
#include <QTabWidget>

#include <algorithm>
#include <string>

#include "engines/expenses/form/tests/rp_radice_posata.h"
#include "kel32/kel32.h"
#include "records/records.h"

namespace {

using rpprova::RadicePosataRP;

const suite::ui::CampoForm* CampoDescritto(const suite::ui::FinestraMotore& f, const std::string& nome) {
    for (const auto& c : f.Descrizione().record.front().campi)
        if (!c.testo && c.nome == nome) return &c;
    return nullptr;
}

bool Chiamato(const MotoreForm& m, const std::string& voce) {
    const auto& t = m.Traccia();
    return std::find(t.begin(), t.end(), voce) != t.end();
}

TEST_F(RadicePosataRP, MedicalExpensesReachTheirHookAndTheTotalsFollowIntoTheArchive) {
    auto f = ApriRP();
    ASSERT_TRUE(f);
    EXPECT_TRUE(MessaggiDelQuadro().empty()) << MessaggiDelQuadro().front();
    const auto* c = CampoDescritto(*f, "RPI0026");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->etichetta.toStdString(), "col. 2 Spese sanitarie");
    ASSERT_GE(c->rigo, 0);
    EXPECT_EQ(f->Descrizione().record.front().righi[static_cast<size_t>(c->rigo)].etichetta.toStdString(),
              "RP1 Spese sanitarie");
    EXPECT_EQ(c->caso, 11135);

    ASSERT_EQ(f->Digita("RPI0026", QStringLiteral("1.000,00")), EsitoCampo::Accettato);
    EXPECT_TRUE(Chiamato(f->Motore(), "DopoCampo 26 11135"));
    // The franchise of 129 euro leaves 871 to detract, which the RP18 totals carry.
    EXPECT_EQ(f->Motore().Testo("RPI0269"), "871.00");
    EXPECT_EQ(f->Motore().Testo("RPI1187"), "871.00");
    EXPECT_EQ(f->TestoMostrato("RPI1187").toStdString(), "871,00");

    ASSERT_EQ(f->Salva(), EsitoRegistrazione::Salvato);
    f.reset();
    auto g = ApriRP();
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->Motore().Esistente());
    EXPECT_EQ(g->Motore().Testo("RPI0026"), "1000.00");
    EXPECT_EQ(g->Motore().Testo("RPI1187"), "871.00");
    g->ChiudiQuadro();
}

// The land totals of quadro RA (row RA23), typed in its form window, reach RP as the land income
// of its limits at their full width (11 bytes): 1,000.00 and 250.50 carry 1,250.50 (read at 7
// bytes they carried 0.00), and the agricultural-loan interest of code 11 is held within it.
TEST_F(RadicePosataRP, LandTotalsTypedInQuadroRAReachRPWhole) {
    {
        suite::ui::FinestraMotore ra(suite::ui::HookQuadroSemplice());
        ASSERT_TRUE(ra.Apri("740_RA")) << ra.Errore();
        int totali = -1;
        for (size_t i = 0; i < ra.Descrizione().record.size(); ++i)
            if (ra.Descrizione().record[i].nome.startsWith(QStringLiteral("Totali"))) totali = static_cast<int>(i);
        ASSERT_GE(totali, 0);
        ASSERT_TRUE(ra.ScegliTipo(totali));
        ASSERT_EQ(ra.Digita("RAIMP0065", QStringLiteral("1.000,00")), EsitoCampo::Accettato);
        ASSERT_EQ(ra.Digita("RAIMP0076", QStringLiteral("250,50")), EsitoCampo::Accettato);
        ASSERT_EQ(ra.Salva(), EsitoRegistrazione::Salvato);
    }
    auto f = ApriRP();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Motore().Testo("RPI2185"), "1250.50");
    EXPECT_EQ(f->TestoMostrato("RPI2185").toStdString(), "1.250,50");
    ASSERT_EQ(f->Digita("RPI0124", QStringLiteral("2.000,00")), EsitoCampo::Accettato);
    EXPECT_EQ(f->Motore().Testo("RPI1243"), "1250.50");
    f->ChiudiQuadro();
}

TEST_F(RadicePosataRP, SchoolFeeForOneStudentIsHeldAtTheYearlyLimit) {
    auto f = ApriRP();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Digita("RPI1350", QStringLiteral("1.000,00")), EsitoCampo::Accettato);
    EXPECT_EQ(f->Motore().Testo("RPI1350"), "800.00");
    EXPECT_EQ(f->TestoMostrato("RPI1350").toStdString(), "800,00");
    ASSERT_FALSE(MessaggiDelQuadro().empty());
    const std::string avviso = MessaggiDelQuadro().back();
    EXPECT_EQ(avviso, "L'importo da portare in detrazione\nper ciascun avente diritto\nnon può superare Euro 800");
    // 800 is within the limit: nothing more is said.
    messaggi_->Pulisci();
    ASSERT_EQ(f->Digita("RPI1350", QStringLiteral("700")), EsitoCampo::Accettato);
    EXPECT_EQ(f->Motore().Testo("RPI1350"), "700.00");
    EXPECT_TRUE(MessaggiDelQuadro().empty());
    f->ChiudiQuadro();
}

// Rows typed in the main record whose field reaches a reaction that holds the amount within a
// limit: the case code the description gives the field, the amount typed, the amount kept and a
// part of the warning. A field carrying another code would keep the amount as typed.
TEST_F(RadicePosataRP, EachLimitedRowReachesItsReactionFromItsField) {
    struct Caso {
        const char* campo;
        int caso;
        const char* digitato;
        const char* atteso;
        const char* avviso;
    };
    const Caso casi[] = {
        {"RPI0034", 11015, "7000", "6197.00", "Euro 6197"},
        {"RPI0108", 11055, "3000", "2582.00", "Cod.9 non può superare Euro 2.582"},
        {"RPI0150", 11450, "2000", "1550.00", "Euro 1.550"},
        {"RPI0158", 11095, "31000", "30000.00", "Euro 30.000"},
        {"RPI0174", 11640, "2000", "1500.00", "Euro 1.500"},
        {"RPI0182", 2000, "2000", "1291.14", "non può superare Euro"},
        {"RPI0245", 11630, "600", "550.00", "franchigia di Euro 129"},
        {"RPI0299", 11650, "2000", "1549.00", "euro 1.549"},
        {"RPI0720", 10020, "80000", "70000.00", "Euro 70.000"},
        {"RPI0736", 10040, "3000", "2100.00", "Euro 2.100"},
        {"REDASILI_IMP", 10050, "1000", "632.00", "Euro 632"},
        {"REDATTSPORTRAG", 20, "300", "210.00", "Euro 210"},
        {"RPI0773", 30, "1500", "1000.00", "Euro 1.000"},
        {"RPI0781", 40, "3000", "2633.00", "Euro 2.633"},
        {"RPI1708", 2000, "900", "900.00", ""},
        {"RPI2004", 350, "150", "100.00", "RP83 cod. 3"},
        {"RPI2011", 350, "500", "400.00", "RP83 cod. 4"},
        {"REDAFFITTOTEIMP", 150, "7000", "6318.00", "Euro 6.318"},
    };
    auto f = ApriRP();
    ASSERT_TRUE(f);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        const auto* d = CampoDescritto(*f, c.campo);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->caso, c.caso);
        messaggi_->Pulisci();
        EXPECT_EQ(f->Digita(c.campo, QString::fromUtf8(c.digitato)), EsitoCampo::Accettato);
        EXPECT_EQ(f->Motore().Testo(c.campo), c.atteso);
        if (*c.avviso) {
            EXPECT_TRUE(Mostrato(c.avviso)) << (messaggi_->Testi().empty() ? "" : messaggi_->Testi().back());
        }
    }
    f->ChiudiQuadro();
}

TEST_F(RadicePosataRP, ARowDetailedInItsProspectClosesItsAmount) {
    auto f = ApriRP();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Digita("RPI1350", QStringLiteral("500")), EsitoCampo::Accettato);
    EXPECT_TRUE(f->Entra("RPI1350"));
    // With the detail switch "S" the row is the total of its prospect records: none yet.
    ASSERT_EQ(f->Digita("RPF1347", QStringLiteral("S")), EsitoCampo::Accettato);
    EXPECT_FALSE(f->Entra("RPI1350"));
    EXPECT_EQ(f->Motore().Testo("RPI1350"), "0.00");
    // Back to simple entry: nothing to lose, no question; the amount opens again.
    messaggi_->Pulisci();
    ASSERT_EQ(f->Digita("RPF1347", QStringLiteral("N")), EsitoCampo::Accettato);
    EXPECT_TRUE(MessaggiDelQuadro().empty());
    EXPECT_TRUE(f->Entra("RPI1350"));
    // The totals the quadro computes stay closed while it computes them.
    EXPECT_EQ(f->Motore().Testo("RPCALCOLO"), "N");
    EXPECT_FALSE(f->Entra("RPI1187"));
    f->ChiudiQuadro();
}

TEST_F(RadicePosataRP, TheFormShowsTheSectionsOfTheModel) {
    auto f = ApriRP();
    ASSERT_TRUE(f);
    auto* pagine = f->findChild<QTabWidget*>();
    ASSERT_TRUE(pagine);
    QStringList titoli;
    for (int i = 0; i < pagine->count(); ++i) titoli << pagine->tabText(i);
    EXPECT_EQ(titoli.first().toStdString(), "Sez. I - RP1-RP7");
    EXPECT_TRUE(titoli.contains(QStringLiteral("Sez. II - RP21-RP26")));
    ASSERT_EQ(f->Digita("RPI0026", QStringLiteral("1.000,00")), EsitoCampo::Accettato);
    ASSERT_EQ(f->Digita("RPI1350", QStringLiteral("1.000,00")), EsitoCampo::Accettato);
    Fotografa(*f, "quadro_rp.png");
    f->ChiudiQuadro();
}

}  // namespace

namespace {

using rpprova::RadicePosataRP;

// The index of the kind whose chooser name starts with `nome`; -1 none.
int Tipo(const suite::ui::FinestraMotore& f, const char* nome) {
    const auto& r = f.Descrizione().record;
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i].nome.startsWith(QString::fromUtf8(nome))) return static_cast<int>(i);
    return -1;
}

// Every prospect kind opens on a new record under the main record and goes back to it: the
// layouts hold the fields of the description and the library's selection hook takes each kind.
TEST_F(RadicePosataRP, EveryProspectKindOpensUnderTheMainRecord) {
    auto f = ApriRP();
    ASSERT_TRUE(f);
    const auto& record = f->Descrizione().record;
    ASSERT_GT(record.size(), 60u);
    for (size_t i = 1; i < record.size(); ++i) {
        SCOPED_TRACE(record[i].nome.toStdString());
        ASSERT_TRUE(f->ScegliTipo(static_cast<int>(i)));
        EXPECT_TRUE(f->Motore().InProspetto());
        EXPECT_GE(f->Motore().Posizione(), 0);
        EXPECT_TRUE(f->Esci());
        EXPECT_FALSE(f->Motore().InProspetto());
    }
    EXPECT_TRUE(MessaggiDelQuadro().empty()) << MessaggiDelQuadro().front();
    f->ChiudiQuadro();
}

// A school fee detailed per student: the prospect record holds the student's expense at the
// yearly limit, and the main record's row and count follow it into the archive.
TEST_F(RadicePosataRP, SchoolFeesPerStudentFeedTheMainRecord) {
    auto f = ApriRP();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Digita("RPF1347", QStringLiteral("S")), EsitoCampo::Accettato);
    const int tipo = Tipo(*f, "RP8-RP13 cod. 12");
    ASSERT_GT(tipo, 0);
    ASSERT_TRUE(f->ScegliTipo(tipo));
    EXPECT_TRUE(Chiamato(f->Motore(), "DopoSelezione 1347"));
    ASSERT_EQ(f->Digita("RPAF0069", QStringLiteral("X")), EsitoCampo::Accettato);
    ASSERT_EQ(f->Digita("RED_SPESETOTALE", QStringLiteral("1.000,00")), EsitoCampo::Accettato);
    ASSERT_EQ(f->Digita("RED_FAMPERDETR", QStringLiteral("100")), EsitoCampo::Accettato);
    EXPECT_EQ(f->Motore().Testo("RPAI0046"), "800.00");
    EXPECT_EQ(f->Motore().Testo("RPAI0053"), "800.00");
    Fotografa(*f, "quadro_rp_prospetto_alunno.png");
    ASSERT_EQ(f->Salva(), EsitoRegistrazione::Salvato) << (messaggi_->Testi().empty() ? "" : messaggi_->Testi().back());
    EXPECT_FALSE(f->Motore().InProspetto());
    EXPECT_EQ(f->Motore().Testo("RPI1350"), "800.00");
    EXPECT_EQ(f->Motore().Testo("RPN1348"), "1");
    f.reset();
    auto g = ApriRP();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Motore().Testo("RPI1350"), "800.00");
    const int alunni = Tipo(*g, "RP8-RP13 cod. 12");
    EXPECT_EQ(g->Motore().Numeri(alunni), std::vector<int>{1});
    // Back to simple entry asks first: refused, the row stays detailed; confirmed, the
    // prospect's records go and the row opens for typing.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    EXPECT_EQ(g->Digita("RPF1347", QStringLiteral("N")), EsitoCampo::Rifiutato);
    EXPECT_TRUE(Mostrato("Sono state inserite detrazioni o deduzioni"));
    EXPECT_EQ(g->Motore().Testo("RPF1347"), "S");
    EXPECT_EQ(g->Motore().Numeri(alunni), std::vector<int>{1});
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(g->Digita("RPF1347", QStringLiteral("N")), EsitoCampo::Accettato);
    EXPECT_TRUE(Mostrato("Sono state inserite detrazioni o deduzioni"));
    EXPECT_TRUE(g->Motore().Numeri(alunni).empty());
    EXPECT_EQ(g->Motore().Testo("RPI1350"), "0.00");
    EXPECT_TRUE(g->Entra("RPI1350"));
    g->ChiudiQuadro();
}

// Medical expenses entered as rows of their prospect: the main record's row is their total.
TEST_F(RadicePosataRP, MedicalRowsAddUpIntoTheirRow) {
    auto f = ApriRP();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Digita("RPF0025", QStringLiteral("S")), EsitoCampo::Accettato);
    const int tipo = Tipo(*f, "RP1 col. 2 Spese sanitarie");
    ASSERT_GT(tipo, 0);
    ASSERT_TRUE(f->ScegliTipo(tipo));
    ASSERT_TRUE(f->AggiungiRiga());
    ASSERT_EQ(f->DigitaRiga(1, "RRDESCRIZIONE", QStringLiteral("Visita specialistica")), EsitoCampo::Accettato);
    ASSERT_EQ(f->DigitaRiga(1, "RRIMPORTO", QStringLiteral("600")), EsitoCampo::Accettato);
    ASSERT_TRUE(f->AggiungiRiga());
    ASSERT_EQ(f->DigitaRiga(2, "RRIMPORTO", QStringLiteral("400")), EsitoCampo::Accettato);
    Fotografa(*f, "quadro_rp_prospetto_righe.png");
    ASSERT_EQ(f->Salva(), EsitoRegistrazione::Salvato);
    EXPECT_EQ(f->Motore().Testo("RPI0026"), "1000.00");
    EXPECT_EQ(f->Motore().Testo("RPI0269"), "871.00");
    EXPECT_EQ(f->Motore().Testo("RPI1187"), "871.00");
    f->ChiudiQuadro();
}

// A mortgage of the main home: the interest over the cap of 4000 reaches RP7 col. 1 capped.
TEST_F(RadicePosataRP, MortgageInterestReachesRP7WithinItsCap) {
    auto f = ApriRP();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Digita("RPF0091", QStringLiteral("S")), EsitoCampo::Accettato);
    const int tipo = Tipo(*f, "RP7 col. 1 Mutuo");
    ASSERT_GT(tipo, 0);
    ASSERT_TRUE(f->ScegliTipo(tipo));
    ASSERT_EQ(f->Digita("RPMI0110", QStringLiteral("100")), EsitoCampo::Accettato);
    ASSERT_EQ(f->Digita("RPMI0124", QStringLiteral("100.000")), EsitoCampo::Accettato);
    ASSERT_EQ(f->Digita("RPMI0131", QStringLiteral("120.000")), EsitoCampo::Accettato);
    ASSERT_EQ(f->Digita("RPMF0194", QStringLiteral("N")), EsitoCampo::Accettato);
    ASSERT_EQ(f->Digita("RPMI0117", QStringLiteral("5.000")), EsitoCampo::Accettato);
    EXPECT_EQ(f->Motore().Testo("RPMI0187"), "100.00");
    EXPECT_EQ(f->Motore().Testo("RPMI0195"), "5000.00");
    EXPECT_EQ(f->Motore().Testo("RPMI0202"), "4000.00");
    ASSERT_EQ(f->Salva(), EsitoRegistrazione::Salvato);
    EXPECT_EQ(f->Motore().Testo("RPI0092"), "4000.00");
    f->ChiudiQuadro();
}

}  // namespace

namespace {

using rpprova::RadicePosataRP;

// Without the yearly limits table the quadro says so when it opens, and no row is brought down
// to a limit it could not read.
TEST_F(RadicePosataRP, WithoutTheLimitsTableTheQuadroSaysSoAndHoldsNothing) {
    std::error_code ec;
    for (const char* estensione : {".db", ".db-wal", ".db-shm", ".lck"})
        std::filesystem::remove(radice_ / "base" / (std::string("taboneri") + estensione), ec);
    auto f = ApriRP();
    ASSERT_TRUE(f);
    EXPECT_TRUE(Mostrato("La tabella dei limiti degli oneri per l'anno 2022 non è presente"));
    messaggi_->Pulisci();
    ASSERT_EQ(f->Digita("RPI1350", QStringLiteral("1.000,00")), EsitoCampo::Accettato);
    EXPECT_EQ(f->Motore().Testo("RPI1350"), "1000.00");
    EXPECT_TRUE(MessaggiDelQuadro().empty());
    f->ChiudiQuadro();
}

}  // namespace
