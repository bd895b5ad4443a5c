/*
 * Draws the form for one company of section 760_RV3, one of the two sections embedded in the
 * operation page, and binds its controls to the RO2 and RO fields of the record. The constructor
 * stacks seven blocks in a single column, covering lines RV35 to RV68, and leaves creation and
 * binding of the controls to helpers of the base class. Controls with a designed number keep it,
 * while grid cells take consecutive numbers from 100 in drawing order, so the order of the
 * statements fixes their indexes. After construction the class adds just two behaviours: it keeps
 * the printed flag hidden and answers the help keys.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <vector>

#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/meccanica.h"
#include "sottopannellirv.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Entries are written as text, semicolon, code and a closing bar. Neither list has an entry for an
// empty choice.
constexpr const char* ListaDisavanzo = "1 - Da annullamento;1|2 - Da concambio;2|3 - Entambe;3|";
constexpr const char* ListaBeni = "1 - Ammortizzabili;1|2 - Non ammortizzabili;2|";

// The text is copied into a QString, so callers may pass the c_str() of a temporary string, as the
// numbered rows below do.
QLabel* Etichetta(QWidget* padre, const char* testo) { return new QLabel(QString::fromUtf8(testo), padre); }

// The grid layout is installed on the box at once, which is what lets callers fetch it with
// Griglia right afterwards.
QGroupBox* Riquadro(QWidget* padre, const char* titolo) {
    auto* box = new QGroupBox(QString::fromUtf8(titolo), padre);
    new QGridLayout(box);
    return box;
}

// Gives null when the widget has no layout or one of another kind, so it is meant for boxes made
// by Riquadro.
QGridLayout* Griglia(QWidget* w) { return qobject_cast<QGridLayout*>(w->layout()); }

// A grid's header: its column titles from a "|"-separated text.
void Intestazione(QGridLayout* g, QWidget* padre, const char* colonne) {
    // Empty pieces are dropped, so the closing bar adds no column, and the padding blanks are
    // trimmed. "Rigo| Voci|  Bene|  Importi|" gives four titles in columns 0 to 3; row 0 is
    // thereby taken and data rows start at 1.
    const QStringList t = QString::fromUtf8(colonne).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (int k = 0; k < t.size(); ++k) {
        auto* l = new QLabel(t[k].trimmed(), padre);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        g->addWidget(l, 0, k);
    }
}

}  // namespace

// The blocks are drawn from top to bottom. Moving one that contains grid cells changes the numbers
// of the cells in it and in the blocks after it.
ucrd6ro202::ucrd6ro202() : ucSottoPannelloRV("RO2", "760_RV3", "RO2QUASTA") {
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("FraCorpo"));
    esterno->addWidget(corpo);
    esterno->addStretch(1);
    auto* sezioni = new QVBoxLayout(corpo);
    sezioni->setSpacing(2);
    // The block is appended below the earlier ones; i only goes into its object name, so the calls
    // must follow the numbering for names and screen order to agree.
    auto nuovaSezione = [&](int i) {
        auto* f = new QWidget(corpo);
        f->setObjectName(QStringLiteral("Fratab%1").arg(i));
        sezioni->addWidget(f);
        return f;
    };
    // Starting at 100 keeps the cells clear of the designed inputs, whose highest number is 36.
    // The grids use 100 to 145 in all.
    int cella = 100;  // the grid cells, numbered after the designed inputs
    struct Riserva {
        const char* rigo;
        const char* testo;
        const char* macro;
        int caso;
    };
    // A frame of three reserve rows (RV49-RV51, RV52-RV54), their inputs numbered from `primo`.
    auto Riserve = [&](const char* titolo, int primo, const std::vector<Riserva>& righi) {
        QGroupBox* box = Riquadro(corpo, titolo);
        QGridLayout* g = Griglia(box);
        int r = 0;
        for (const auto& v : righi) {
            g->addWidget(Etichetta(box, v.rigo), r, 0);
            g->addWidget(Etichetta(box, v.testo), r, 1);
            // The row number serves twice, as grid row and as step from primo: the first frame
            // gets inputs 20 to 22 and the second 23 to 25.
            g->addWidget(NuovoInput(box, primo + r, v.macro, v.caso), r, 2);
            ++r;
        }
        g->setColumnStretch(1, 1);
        return box;
    };

    // Fratab(0): the flags. The printed flag is bound but never shown; "Definitivo" takes its place.
    {
        QWidget* f = nuovaSezione(0);
        auto* l = new QHBoxLayout(f);
        // It is not added to the layout, so it takes no room on the row, yet it remains bound to
        // RO2QUASTA.
        NuovoCheck(f, 0, "RO2QUASTA", "Quadro &stampato", 9999, "S", "N")->setVisible(false);
        l->addWidget(NuovoCheck(f, 1, "RO2DEFIN", "&Definitivo", 9998, "S", "N"));
        l->addStretch(1);
    }
    // Fratab(1): RV35 to RV37.
    {
        QWidget* f = nuovaSezione(1);
        auto* l = new QVBoxLayout(f);
        auto* id = new QGridLayout;
        id->addWidget(Etichetta(f, "RV35"), 0, 0);
        id->addWidget(Etichetta(f, "Codice fiscale"), 0, 1);
        id->addWidget(NuovoCF(f, "RO2CODFISS", 2000), 1, 1);
        id->addWidget(Etichetta(f, "Denominazione"), 0, 2);
        id->addWidget(NuovoInput(f, 7, "RO2DENOM"), 1, 2);
        id->setColumnStretch(2, 1);
        l->addLayout(id);
        QGroupBox* att = Riquadro(f, "Dati relativi all'attività");
        QGridLayout* g = Griglia(att);
        g->addWidget(Etichetta(att, "RV36"), 0, 0);
        g->addWidget(Etichetta(att, "Codice"), 0, 1);
        g->addWidget(NuovoInput(att, 12, "RO2CODATTIV", 2030), 1, 1);
        g->addWidget(NuovoCheck(att, 3, "RO2FLMDBIEN", "Modificato nell'ultimo &biennio", 2040, "X", ""), 1, 2);
        g->addWidget(Etichetta(att, "Anno inizio attività"), 0, 3);
        g->addWidget(NuovoInput(att, 15, "RO2ANNINIZATT"), 1, 3);
        g->addWidget(Etichetta(att, "Data decorrenza"), 0, 4);
        g->addWidget(NuovoInput(att, 16, "RO2DATADEC"), 1, 4);
        g->addWidget(Etichetta(att, "Attività"), 2, 1);
        g->addWidget(NuovoInput(att, 13, "RO2DESCRATTIV"), 3, 1, 1, 4);
        g->addWidget(Etichetta(att, "RV37"), 4, 0);
        g->addWidget(Etichetta(att, "Quota di patrimonio netto contabile non trasferita"), 4, 1, 1, 3);
        g->addWidget(NuovoInput(att, 17, "RO2QTPATRNET", 2130), 4, 4);
        l->addWidget(att);
        // 12 is the index given above to the RO2CODATTIV input; the two must be changed together.
        ImpostaAttivita(12, 2200);
    }
    // Fratab(2): RV38 to RV43.
    {
        QWidget* f = nuovaSezione(2);
        auto* g = new QGridLayout(f);
        g->addWidget(Etichetta(f, "RV38"), 0, 0);
        g->addWidget(Etichetta(f, "Ammontare del disavanzo di scissione"), 0, 1);
        g->addWidget(Etichetta(f, "Disavanzo"), 1, 2);
        g->addWidget(NuovoCombo(f, 1, "RO2DISAV", 2225, ListaDisavanzo, false), 2, 2);
        g->addWidget(Etichetta(f, "Ammontare complessivo"), 1, 3);
        g->addWidget(NuovoInput(f, 1, "RO2AMMDIS"), 2, 3);
        g->addWidget(Etichetta(f, "RV39"), 3, 0);
        g->addWidget(Etichetta(f, "Imputato al conto economico"), 3, 1);
        g->addWidget(NuovoInput(f, 3, "RO2IMPCONEC", 2220), 3, 3);
        QGroupBox* griglia = Riquadro(f, "");
        QGridLayout* gg = Griglia(griglia);
        Intestazione(gg, griglia, "Rigo|          Voci dell'attivo patrimoniale|            Bene|           Importi|");
        // Line codes and field names run in parallel from different starting numbers. For r = 2
        // the row is RV42, with RO2DESCR30 in cell 104, combo 12 on RO2COD37 and RO2AMM137 in cell
        // 105.
        for (int r = 0; r < 4; ++r) {
            gg->addWidget(Etichetta(griglia, ("RV" + std::to_string(40 + r)).c_str()), r + 1, 0);
            gg->addWidget(NuovoInput(griglia, cella++, ("RO2DESCR" + std::to_string(28 + r)).c_str()), r + 1, 1);
            // These combos are numbered 10 to 13 in their own series, apart from the cell counter.
            gg->addWidget(NuovoCombo(griglia, 10 + r, ("RO2COD" + std::to_string(35 + r)).c_str(), 2230, ListaBeni, true),
                          r + 1, 2);
            gg->addWidget(NuovoInput(griglia, cella++, ("RO2AMM1" + std::to_string(35 + r)).c_str(), 2220), r + 1, 3);
        }
        gg->setColumnStretch(1, 1);
        g->addWidget(griglia, 4, 0, 1, 4);
    }
    // Fratab(3): RV44 to RV51.
    {
        QWidget* f = nuovaSezione(3);
        auto* l = new QVBoxLayout(f);
        auto* g = new QGridLayout;
        g->addWidget(Etichetta(f, "RV44"), 1, 0);
        g->addWidget(Etichetta(f, "Ammontare dell'avanzo di scissione o fusione"), 1, 1);
        g->addWidget(Etichetta(f, "da annullamento"), 0, 2);
        g->addWidget(NuovoInput(f, 4, "RO2AMM36A", 2265), 1, 2);
        g->addWidget(Etichetta(f, "da concambio"), 0, 3);
        g->addWidget(NuovoInput(f, 6, "RO2AMM36C", 2265), 1, 3);
        l->addLayout(g);
        QGroupBox* griglia = Riquadro(f, "");
        QGridLayout* gg = Griglia(griglia);
        Intestazione(gg, griglia,
                     " Rigo|                    Voci del patrimonio netto|    da annullamento|       da concambio|");
        // Each row takes three cells and one number shared by its three fields. For r = 1 that is
        // RV46, with RO2DESCR38, RO2AMM38A and RO2AMM38C in cells 111 to 113.
        for (int r = 0; r < 4; ++r) {
            const std::string n = std::to_string(37 + r);
            gg->addWidget(Etichetta(griglia, ("RV" + std::to_string(45 + r)).c_str()), r + 1, 0);
            gg->addWidget(NuovoInput(griglia, cella++, ("RO2DESCR" + n).c_str()), r + 1, 1);
            gg->addWidget(NuovoInput(griglia, cella++, ("RO2AMM" + n + "A").c_str(), 2275), r + 1, 2);
            gg->addWidget(NuovoInput(griglia, cella++, ("RO2AMM" + n + "C").c_str(), 2285), r + 1, 3);
        }
        gg->setColumnStretch(1, 1);
        l->addWidget(griglia);
        l->addWidget(Riserve("Riserve e fondi in sospensione d'imposta tassabili solo in caso di distribuzione", 20,
                             {{"RV49", "Ricostituite pro-quota", "RO2RICPRO", 2080},
                              {"RV50", "Ricostituite per intero", "RO2RICPERINT", 0},
                              {"RV51", "Non ricostituite", "RO2RICOSTR", 0}}));
    }
    // Fratab(4): RV52 to RV60.
    {
        QWidget* f = nuovaSezione(4);
        auto* l = new QVBoxLayout(f);
        // Numbering goes on from the frame of RV49 to RV51, which ended at 22; another row there
        // would collide with the 23 used here.
        l->addWidget(Riserve("Altre riserve e fondi in sospensione d'imposta", 23,
                             {{"RV52", "Ricostituiti pro-quota", "RO2RICROALT", 2080},
                              {"RV53", "Ricostituiti per intero", "RO2RICINTALT", 2140},
                              {"RV54", "Non ricostituite", "RO2RICALTR", 2140}}));
        QGroupBox* dati = Riquadro(f, "Altri dati");
        QGridLayout* gd = Griglia(dati);
        gd->addWidget(Etichetta(dati, "RV55"), 0, 0);
        gd->addWidget(Etichetta(dati, "Partecipazioni annullate in possesso dell'incorporante"), 0, 1);
        gd->addWidget(NuovoInput(dati, 26, "RO2PANNINCQUO", 2050), 0, 2);
        gd->addWidget(NuovoInput(dati, 27, "RO2PANNINCCOS", 2050), 0, 3);
        gd->addWidget(Etichetta(dati, "RV56"), 1, 0);
        gd->addWidget(Etichetta(dati, "Partecipazioni annullate in possesso di altre"), 1, 1);
        gd->addWidget(NuovoInput(dati, 28, "RO2PANNALTQUO", 2050), 1, 2);
        gd->addWidget(NuovoInput(dati, 29, "RO2PANNALTCOS", 2050), 1, 3);
        gd->setColumnStretch(1, 1);
        l->addWidget(dati);
        QGroupBox* perdite = Riquadro(f, "");
        QGridLayout* gp = Griglia(perdite);
        Intestazione(gp, perdite, " Rigo| Periodo di formazione|            Importo|    Importo riportabile|");
        const char* descrizioni[] = {"in misura limitata", "in misura piena"};
        // The fields count from 1 while the lines start at RV58: k = 1 gives RV59 with RO2IMPORTO2
        // and RO2IMPRIP2, in cells 122 and 123.
        for (int k = 0; k < 2; ++k) {
            const std::string n = std::to_string(k + 1);
            gp->addWidget(Etichetta(perdite, ("RV" + std::to_string(58 + k)).c_str()), k + 1, 0);
            gp->addWidget(Etichetta(perdite, descrizioni[k]), k + 1, 1);
            gp->addWidget(NuovoInput(perdite, cella++, ("RO2IMPORTO" + n).c_str(), 2260), k + 1, 2);
            gp->addWidget(NuovoInput(perdite, cella++, ("RO2IMPRIP" + n).c_str(), 2270), k + 1, 3);
        }
        gp->addWidget(Etichetta(perdite, "RV60"), 3, 0);
        gp->addWidget(Etichetta(perdite, "Totale"), 3, 1);
        // The totals are display controls and are given no index, so they do not advance the cell
        // counter.
        gp->addWidget(NuovoDisplay(perdite, "RO2TOTIMP"), 3, 2);
        gp->addWidget(NuovoDisplay(perdite, "RO2TOTIMPRIP"), 3, 3);
        gp->setColumnStretch(1, 1);
        l->addWidget(perdite);
    }
    // Fratab(5): RV61 to RV65.
    {
        QWidget* f = nuovaSezione(5);
        auto* l = new QVBoxLayout(f);
        // Describes a row with two amounts. Both tables below share it, so one lambda can draw
        // them.
        const struct Rigo {
            const char* rigo;
            const char* testo;
            const char* primo;
            const char* secondo;
        } retro[] = {{"RV61", "Perdita fiscale", "RO2PERDITAFISC1", "RO2PERDITAFISC2"},
                     {"RV62", "Eccedenza di interessi passivi", "RO2ECCEDENZA1", "RO2ECCEDENZA2"},
                     {"RV63", "ACE", "RO2ACERET1", "RO2ACERET2"}},
          riportabili[] = {{"RV64", "Eccedenza di interessi passivi", "RO2ECCEDENZE1", "RO2ECCEDENZE2"},
                           {"RV65", "ACE", "RO2ACE1", "RO2ACE2"}};
        // The row count is passed by hand because the array arrives as a plain pointer; it must
        // match the table, 3 for retro and 2 for riportabili.
        auto griglia = [&](const char* titolo, const char* colonne, const Rigo* righi, int n) {
            QGroupBox* box = Riquadro(f, titolo);
            QGridLayout* g = Griglia(box);
            Intestazione(g, box, colonne);
            for (int r = 0; r < n; ++r) {
                g->addWidget(Etichetta(box, righi[r].rigo), r + 1, 0);
                g->addWidget(Etichetta(box, righi[r].testo), r + 1, 1);
                // The first amount takes the lower number, so the two tables together fill cells
                // 124 to 133, pair by pair.
                g->addWidget(NuovoInput(box, cella++, righi[r].primo), r + 1, 2);
                g->addWidget(NuovoInput(box, cella++, righi[r].secondo), r + 1, 3);
            }
            g->setColumnStretch(1, 1);
            l->addWidget(box);
        };
        griglia("Retrodatazione", " Rigo|Descrizione|Importo|Importo non riportabile|", retro, 3);
        griglia("Interessi passivi e eccedenza ACE riportabile", " Rigo|Descrizione|Importo|Importo riportabile|",
                riportabili, 2);
    }
    // Fratab(6): RV66 to RV68.
    {
        QWidget* f = nuovaSezione(6);
        auto* l = new QVBoxLayout(f);
        QGroupBox* ecc = Riquadro(f, "RV66");
        QGridLayout* ge = Griglia(ecc);
        ge->addWidget(Etichetta(ecc, "Eccedenze d'imposta"), 0, 0, 1, 7);
        // The order of this list decides the printed number, the grid column and the input index
        // together. The third entry, for instance, shows as "3 Eccedenza CFC" in column 2 and is
        // input 32.
        const std::pair<const char*, const char*> colonne[] = {
            {"IRES", "RO2IRES"},          {"Ecced. art.43 DPR 602/73", "RO2ECCART43"},
            {"Eccedenza CFC", "RO2ECCCFC"}, {"Libyan Tax", "RO2LIBIAN"},
            {"Tassa Etica", "RO2ETICA"},   {"Maggiorazione società di comodo", "RO2MAGSOCCOM"},
            {"Addizionali IRES", "RO2ADDIRES"}};
        int c = 0;
        for (const auto& [testo, macro] : colonne) {
            ge->addWidget(Etichetta(ecc, (std::to_string(c + 1) + " " + testo).c_str()), 1, c);
            ge->addWidget(NuovoInput(ecc, 30 + c, macro), 2, c);
            ++c;
        }
        l->addWidget(ecc);
        // Draws three pairs of period and amount on one row. The digit k is part of the field
        // names, so it has to be the one the record uses for that line: 1 for RV67 and 3 for RV68.
        auto startUp = [&](const char* rigo, const char* testo, int k) {
            QGroupBox* box = Riquadro(f, rigo);
            QGridLayout* g = Griglia(box);
            g->addWidget(Etichetta(box, testo), 0, 0, 1, 6);
            const QStringList t = QStringLiteral("Periodo|Importo|Periodo|Importo|Periodo|Importo|").split(
                QLatin1Char('|'), Qt::SkipEmptyParts);
            for (int j = 0; j < t.size(); ++j) g->addWidget(new QLabel(t[j], box), 1, j);
            for (int j = 0; j < 3; ++j) {
                // Builds the suffix from k, a zero and the pair number. With k = 3 and j = 1 it is
                // 302, which gives ROPERIODO302 in column 2 and ROIMPORTOS302 in column 3, cells
                // 142 and 143.
                const std::string n = std::to_string(k) + "0" + std::to_string(j + 1);
                auto* periodo = NuovoInput(box, cella++, ("ROPERIODO" + n).c_str());
                // The grid's first column takes no part in the enable pass.
                if (j == 0) FuoriAbilitazione(periodo);
                g->addWidget(periodo, 2, 2 * j);
                g->addWidget(NuovoInput(box, cella++, ("ROIMPORTOS" + n).c_str()), 2, 2 * j + 1);
            }
            l->addWidget(box);
        };
        startUp("RV67", "Deduzioni Start-up", 1);
        startUp("RV68", "Detrazioni Start-up", 3);
    }
}

// The base class prepares the controls first and the flag is hidden afterwards, so that the
// constructor's choice still holds whatever the preparation did to its visibility.
void ucrd6ro202::InitUSC() {
    ucSottoPannelloRV::InitUSC();
    // "Definitivo" stands where the printed flag was designed, the printed flag stays hidden.
    if (KelCheck(0)) KelCheck(0)->setVisible(false);
}

void ucrd6ro202::keyPressEvent(QKeyEvent* e) {
    // Ctrl+M (Ctrl+Shift+M): the help of the focused control; the key goes no further.
    const auto m = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Shift, Ctrl and Alt are compared as a group, so Ctrl+Alt+M does not match, while states
    // outside the group, such as the keypad flag, make no difference.
    if (e->key() == Qt::Key_M && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))) {
        // The third argument is true only when Shift is held as well. If no help object is set, an
        // empty text is passed instead.
        fnMostraHelpControllo(m_oHelp ? m_oHelp->TestoHelp() : QString(), fnControlloConFuoco(this),
                              m == (Qt::ControlModifier | Qt::ShiftModifier), 0);
        e->accept();
        return;
    }
    // Other keys go on to the base class; without this call the handling it provides would be lost
    // while this form has the focus.
    ucSottoPannelloRV::keyPressEvent(e);
}

}  // namespace PANNELLI_NS
