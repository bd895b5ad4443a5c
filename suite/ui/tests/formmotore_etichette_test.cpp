// The labels of the form window written once: a field whose descriptor gives it a meaning (NOME)
// shows the descriptor's label, which the description does not repeat.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/descrittore.h"
#include "records/records.h"
#include "ret/dizionario.h"
#include "ui/formmotore.h"

namespace {

std::string Leggi(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(EtichetteDalDescrittore, UnCampoSenzaEtichettaPrendeQuellaDelDescrittoreEIlRigoNeTogliIlCodice) {
    std::string e;
    auto set = LeggiDescrittore(
        "DESCRITTORE PROVA\nVERSIONE 1.0\nARCHIVIO 0 /usr/diz4/prova 100\n"
        "LAYOUT 0 L0 0 100\n"
        "CAMPO RPI0042 5 42 7 13 2\nNOME RPI0042 RP1Col1SpesePatologieEsenti RP1 col. 1 Spese patologie esenti\n"
        "CAMPO RPI0026 5 26 7 13 2\nNOME RPI0026 RP1Col2SpeseSanitarie RP1 col. 2 Spese sanitarie\n"
        "CAMPO RPI0050 5 50 7 13 2\nNOME RPI0050 RP3SpeseDisabili RP3 Spese sanitarie per persone con disabilità\n"
        "CAMPO RPI0059 5 59 7 13 2\nNOME RPI0059 RP4Col1Spesa\n"
        "CAMPO RPF0025 0 25 1 1 0\n"
        "CAMPO RPI0070 5 70 7 13 2\nNOME RPI0070 RP8Col1Codice RP8 col. 1 Codice\n"
        "CAMPO RPD0080 6 80 4 8 0\nNOME RPD0080 PossessoDal Possesso dal\n",
        e);
    ASSERT_TRUE(set) << e;
    auto d = suite::ui::LeggiDescrizioneForm(
        "FORM 740_RP\nPAGINA Sezione I\n"
        "RIGO RP1 Spese sanitarie\nCAMPO RPI0042 11145\nCAMPO RPI0026 11135 col. 2 Altro testo\nFINERIGO\n"
        "RIGO RP3 Spese\nCAMPO RPI0050 0\nFINERIGO\n"
        "CAMPO RPI0059 0\nCAMPO RPF0025 0\n"
        "RIGO RP8\nCAMPO RPI0070 0\nFINERIGO\nRIGO Possesso\nCAMPO RPD0080 0\nFINERIGO\n",
        e);
    ASSERT_TRUE(d) << e;
    suite::ui::EtichetteDalDescrittore(*d, *set, 0);
    const auto& c = d->Principale().campi;
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].etichetta, QStringLiteral("col. 1 Spese patologie esenti"));
    EXPECT_EQ(c[1].etichetta, QStringLiteral("col. 2 Altro testo"));  // its own label stays
    EXPECT_EQ(c[2].etichetta, QString::fromUtf8("Spese sanitarie per persone con disabilità"));
    EXPECT_EQ(c[3].etichetta, QStringLiteral("RPI0059"));  // a meaning without a label: the name
    EXPECT_EQ(c[4].etichetta, QStringLiteral("RPF0025"));
    // A row that is its code alone, or a word alone, shows it before the field just the same.
    EXPECT_EQ(c[5].etichetta, QStringLiteral("col. 1 Codice"));
    EXPECT_EQ(c[6].etichetta, QStringLiteral("dal"));
}

// Each description shipped with the program, read, with the descriptor set its quadro's dictionary
// entry names and the layout of each of its kinds of record.
struct DescrizioneDistribuita {
    std::string file;
    suite::ui::DescrizioneForm descrizione;
    const suite::DefinizioneQuadro* quadro = nullptr;
};

template <typename F>
void PerOgniDescrizioneDistribuita(F&& f) {
    const std::filesystem::path dati = REDDITI_DATA_DIR;
    std::vector<suite::Dizionario> dizionari;
    for (const auto& x : std::filesystem::directory_iterator(dati / "dictionaries")) {
        if (x.path().extension() != ".dic") continue;
        std::string e;
        auto d = suite::LeggiDizionario(Leggi(x.path()), e);
        ASSERT_TRUE(d) << x.path() << ": " << e;
        dizionari.push_back(std::move(*d));
    }
    for (const auto& x : std::filesystem::directory_iterator(dati / "forms")) {
        if (x.path().extension() != ".frm") continue;
        SCOPED_TRACE(x.path().filename().string());
        std::string e;
        auto d = suite::ui::LeggiDescrizioneForm(Leggi(x.path()), e);
        ASSERT_TRUE(d) << e;
        const suite::DefinizioneQuadro* q = nullptr;
        for (const auto& z : dizionari)
            if (!q) q = z.Quadro(d->quadro);
        ASSERT_NE(q, nullptr);
        Pds set;
        ASSERT_TRUE(set.Load(q->descrittore)) << set.UltimoErrore();
        const int principale = d->Principale().tipo.layout >= 0 ? d->Principale().tipo.layout : q->layout;
        std::vector<const LayoutDescrittore*> layout;
        for (size_t k = 0; k < d->record.size(); ++k) {
            const auto& r = d->record[k];
            layout.push_back(set.Layout(r.tipo.layout >= 0 ? r.tipo.layout : k == 0 ? q->layout : principale));
            ASSERT_NE(layout.back(), nullptr);
        }
        f(DescrizioneDistribuita{x.path().filename().string(), *d, q}, set.Descrizione(), layout);
    }
}

// Each description shipped with the program leaves the label of a field whose descriptor gives one
// to the descriptor: the label is written in one place.
TEST(EtichetteDalDescrittore, LeDescrizioniDistribuiteNonRipetonoLeEtichetteDeiDescrittori) {
    int etichettati = 0;
    PerOgniDescrizioneDistribuita([&](const DescrizioneDistribuita& d, const Descrittore&,
                                      const std::vector<const LayoutDescrittore*>& layout) {
        for (size_t k = 0; k < d.descrizione.record.size(); ++k) {
            for (const auto& c : d.descrizione.record[k].campi) {
                if (c.testo) continue;
                for (const auto& x : layout[k]->campi)
                    if (x.nome == c.nome && !x.etichetta.empty()) {
                        ++etichettati;
                        EXPECT_TRUE(c.senzaEtichetta) << c.nome << " (riga " << c.riga << ") repeats the label \""
                                                      << x.etichetta << "\" of its descriptor";
                    }
            }
        }
    });
    EXPECT_GT(etichettati, 0);
}

// Every field of a shipped description shows a label, its own or its descriptor's, never its bare
// key; in a row, not the row's code a second time.
TEST(EtichetteDalDescrittore, OgniCampoDelleDescrizioniDistribuiteHaUnEtichetta) {
    PerOgniDescrizioneDistribuita([&](const DescrizioneDistribuita& d, const Descrittore& set,
                                      const std::vector<const LayoutDescrittore*>&) {
        suite::ui::DescrizioneForm mostrata = d.descrizione;
        suite::ui::EtichetteDalDescrittore(mostrata, set, d.quadro->layout);
        for (const auto& r : mostrata.record)
            for (const auto& c : r.campi) {
                if (c.testo) continue;
                EXPECT_FALSE(c.etichetta.isEmpty()) << c.nome << " (riga " << c.riga << ")";
                EXPECT_NE(c.etichetta, QString::fromStdString(c.nome)) << "riga " << c.riga << ": no label";
                if (c.rigo < 0) continue;
                const QString codice = r.righi[static_cast<size_t>(c.rigo)].etichetta.section(QLatin1Char(' '), 0, 0);
                EXPECT_FALSE(c.etichetta.startsWith(codice + QLatin1Char(' ')))
                    << c.nome << " (riga " << c.riga << ") repeats its row's code: " << c.etichetta.toStdString();
            }
    });
}

// The shipped quadro CIF's forms show the labels its descriptor gives the fields they leave
// unlabelled (the collaborator's data), the others as the description writes them.
TEST(EtichetteDalDescrittore, IFormDelQuadroCIFMostranoLeEtichetteDelDescrittore) {
    const std::filesystem::path dati = REDDITI_DATA_DIR;
    std::string e;
    auto set = CaricaDescrittore(dati / "descriptors" / "rd4quaci.x", e);
    ASSERT_TRUE(set) << e;
    const std::pair<const char*, const char*> attese[] = {
        {"CI0146", "Tipo di impresa (1 familiare, 2 coniugale)"},
        {"CI0292", "Codice attività dell'impresa"},
        {"D4COLQRIF", "Quadro in cui è dichiarato il reddito d'impresa"},
        {"CI0023", "Codice fiscale del collaboratore"},
        {"CI0039", "Cognome"},
        {"CI0079", "Nome"},
        {"CI0109", "Sesso (M o F)"},
        {"CI0110", "Comune (o Stato estero) di nascita"},
        {"CI0135", "Provincia (sigla)"},
        {"CI0137", "Data di nascita"},
        {"CI0141", "Grado di parentela (codice)"},
        {"CI0197", "Quota di partecipazione agli utili (%)"},
    };
    for (const char* form : {"740_CIF.frm", "740_CIFP.frm"}) {
        SCOPED_TRACE(form);
        auto d = suite::ui::LeggiDescrizioneForm(Leggi(dati / "forms" / form), e);
        ASSERT_TRUE(d) << e;
        suite::ui::EtichetteDalDescrittore(*d, *set, 0);
        // Every collaborator's field is on both forms; the business's income quadro on the first.
        size_t trovati = 0;
        for (const auto& c : d->Principale().campi)
            for (const auto& [nome, etichetta] : attese)
                if (c.nome == nome) {
                    ++trovati;
                    EXPECT_EQ(c.etichetta, QString::fromUtf8(etichetta)) << nome;
                }
        EXPECT_GE(trovati, std::size(attese) - 1);
    }
}
