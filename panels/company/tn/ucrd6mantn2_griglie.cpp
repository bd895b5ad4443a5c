// The TN2 panel's four prospect grids: energy saving and seismic works on the page "Oneri/crediti",
// vehicle charging and barriers on the next one, each rebuilt from its prospect object whenever
// the prospects are computed (element load, change of the profit share).
#include <algorithm>

#include <QGridLayout>
#include <QLocale>
#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include "grigliakel.h"
#include "pannellitn.h"
#include "panels/common/supporto/colori.h"
#include "prospetti.h"

namespace PANNELLI_NS {

namespace {

// One grid column. The keys equal the field names read in sbAggiungiRiga(), but cells are filled
// by position, so the order of the columns is what puts a value under its caption.
struct Colonna {
    const char* chiave;
    const char* caption;
    int allineamento;
    int larghezza;
};

// Columns by grid, with the same index as kGriglie. A column added or moved here needs the same
// change in kAllineamentiCelle and in the value list of its case in sbAggiungiRiga(); otherwise
// values land under the wrong caption.
const std::vector<Colonna> kColonne[4] = {
    {{"TIPOLOGIA", "Tipologia di spesa", 0, 500},
     {"ANNO", "Anno", 0, 50},
     {"TIPO", "Tipo", 0, 440},
     {"SPESA", "Totale spesa", 2, 120},
     {"SPESASOST", "Spesa sostenuta", 2, 180},
     {"QUOTASPESA", "Quota spesa", 2, 120}},
    {{"ANNO", "Anno", 0, 50},
     {"TIPO", "Tipo", 0, 500},
     {"SPESA", "Totale spesa", 2, 120},
     {"SPESASOST", "Spesa sostenuta", 2, 180},
     {"QUOTASPESA", "Quota spesa", 2, 120}},
    {{"ANNO", "Anno", 0, 50},
     {"ALIQUOTA", "Aliquota", 0, 60},
     {"TIPO", "Tipo", 0, 350},
     {"CODFIS", "Codice fiscale", 2, 120},
     {"SPESASOST", "Spesa sostenuta", 2, 120},
     {"QUOTASPESA", "Quota spesa", 2, 120}},
    {{"ANNO", "Anno", 0, 50},
     {"TIPO", "Tipo", 0, 365},
     {"SPESA", "Totale spesa", 2, 120},
     {"SPESASOST", "Spesa sostenuta", 2, 120},
     {"QUOTASPESA", "Quota spesa", 2, 120}},
};
// Grid names, frame captions and pages, in the order of the rebuild.
const struct {
    const char* nome;
    const char* cornice;
    // Index passed to fratab(). CreaGriglie() also branches on it: on page 2 the frames go below
    // the inputs, on page 3 above them.
    int pagina;
    int prospetto;  // position among the five prospect objects
} kGriglie[4] = {
    {"KelGrid", "Spese per risparmio energetico", 2, 1},
    {"KelGridSismiche", "Interventi in zone sismiche e facciata esterna", 2, 2},
    {"KelGridElettrici", "Ricarica veicoli elettrici", 3, 3},
    {"KelGridBarriere", "Spese per eliminazione barriere architettoniche", 3, 4},
};

// Cell alignment codes of a row, by grid.
const std::vector<int> kAllineamentiCelle[4] = {
    {0, 2, 0, 2, 2, 2},
    {0, 0, 2, 2, 2},
    {2, 0, 0, 1, 2, 2},
    {2, 0, 2, 2, 2},
};

// Looks the code up by its text: entry i answers to the number i + 1 written without padding. "3"
// finds tabella[2], while "03", an empty code or a number above n gives an empty text. n must not
// exceed the length of the table, as nothing else stops the loop.
QString Da(const char* const tabella[], int n, const QString& codice) {
    for (int i = 0; i < n; ++i)
        if (codice == QString::number(i + 1)) return QString::fromUtf8(tabella[i]);
    return {};
}

QString TestoCampo(::Record& r, const char* campo) { return QString::fromStdString(r.Field(campo).Testo()); }
// An amount as the panel's inputs show it: Italian grouping and the cents ("3.000,00"), more
// decimals when the field keeps more; nothing for an empty field.
QString ImportoCampo(::Record& r, const char* campo) {
    ::Field& f = r.Field(campo);
    if (f.IsEmpty()) return {};
    bool ok = false;
    const double v = QString::fromStdString(f.Testo()).trimmed().toDouble(&ok);
    // A text that is not a number is shown as it stands, so the user still sees what the record
    // holds.
    if (!ok) return QString::fromStdString(f.Testo());
    return QLocale(QLocale::Italian).toString(v, 'f', std::max(2, f.Decimali()));
}

// The colour tables are indexed only after fnPaletteValida() answers true; otherwise a fixed
// colour is used and gIndiceColore is not read.
std::int32_t ColoreSfondoPalette() { return fnPaletteValida() ? gColoreSezione[gIndiceColore] : 0xFFFFFF; }
std::int32_t ColoreIntestazionePalette() { return fnPaletteValida() ? gColoreIntestazione[gIndiceColore] : 0; }

}  // namespace

// The table and the count passed to Da() must change together. Adjacent literals without a comma
// form one entry, as in 15 and 17, so count entries and not source lines.
QString ucRd6ManTn2::fnDescrizioneTipologiaRisparmio(const QString& codice) {
    static const char* const t[] = {
        "1 - interventi di riqualificazione energetica di edifici esistenti",
        "2 - interventi su edifici esistenti, parti di edifici esistenti o unità immobiliari",
        "3 - installazione di pannelli solari per la produzione di acqua calda",
        "4 - interv. di sostit., integrale o parziale, di imp. di climatiz. invernale",
        "5 - interv. di sost. scaldacqua tradizionali con scaldacqua a pompa di calore",
        "6 - acquisto e posa in opera di schermature solari",
        "7 - acquisto e posa in opera di impianti di climatizzazione invernale",
        "8 - acquisto, install., messa in opera di disp. multimediali per controllo remoto",
        "9 - acquisto e posa in opera di micro-cogeneratori in sostituzione di impianti esistenti",
        "10 - spese per interventi di isolamento termico delle superfici opache con detrazione su importi <= 50.000",
        "11 - spese per interventi di isolamento termico delle superfici opache con detrazione su importi <= 40.000",
        "12 - spese per interventi di isolamento termico delle superfici opache con detrazione su importi <= 30.000",
        "13 - interventi su parti comuni degli edifici per sostituzione imp. climatizzazione invernale per spese <= 20.000",
        "14 - interventi su parti comuni degli edifici per sostituzione imp. climatizzazione invernale per spese <= 15.000",
        "15 - interventi su edifici unifamiliari o indipendenti all'interno di edif. plurifamiliari per sost. imp. "
        "climatizz. invernale",
        "16 - installazione di imp. solari fotovoltaici e sist. di accumulo integrati",
        "17 - acquisto, installazione e messa in opera di dispositivi multimediali per il controllo da remoto per "
        "detrazione <= 15.000",
    };
    return Da(t, 17, codice);
}

// Not interchangeable with the seismic table: code "3" is the 75% deduction here and the 80% one
// in fnDescrizioneTipoSismico().
QString ucRd6ManTn2::fnDescrizioneTipoRisparmio(const QString& codice) {
    static const char* const t[] = {
        "1 - spese sostenute dopo il 5 giugno 2013 ed entro il 31 dicembre 2013",
        "2 - spese sostenute per interventi per cui spetta la detrazione del 70%",
        "3 - spese sostenute per interventi per cui spetta la detrazione del 75%",
        "4 - spese sostenute per interventi per cui spetta la detrazione del 65%",
        "5 - spese sostenute per interventi per cui spetta la detrazione del 110%",
        "6 - spese sostenute per interventi per cui spetta sia la detraz. del 110% sia l'incremento del 50% dei limiti",
        "7 - spese sostenute per interventi per cui spetta la detrazione del 90%",
    };
    return Da(t, 7, codice);
}

QString ucRd6ManTn2::fnDescrizioneTipoSismico(const QString& codice) {
    static const char* const t[] = {
        "1 - spese sostenute per interventi per cui spetta la detrazione del 70%",
        "2 - spese sostenute per interventi per cui spetta la detrazione del 75%",
        "3 - spese sostenute per interventi per cui spetta la detrazione dell'80%",
        "4 - spese sostenute per interventi per cui spetta la detrazione dell'85%",
        "5 - acquirente dell'unità immobiliare per cui spetta la detrazione del 75%",
        "6 - acquirente dell'unità immobiliare per cui spetta la detrazione dell'85%",
        "7 - spese sostenute per interventi combinati con riqualif. per cui spetta la detrazione dell'80%",
        "8 - spese sostenute per interventi combinati con riqualif. per cui spetta la detrazione dell'85%",
        "9 - spese sostenute per interventi per cui spetta la detrazione del 110%",
        "10 - spese sostenute per interventi per cui spetta sia la detrazione del 110% sia l'incremento del 50% dei "
        "limiti",
        "11 - spese sostenute per interventi per cui spetta la detrazione del 90% (c. 219 -223, art. 1, L. 160/2019)",
        "12 - spese sostenute per interventi per cui spetta la detrazione del 60%",
        "13 - interventi per cui spetta la detrazione del 90% (c. 8-bis, art. 119 del DL 34/2020)",
    };
    return Da(t, 13, codice);
}

namespace {
// Moves every item of the layout `righe` rows down (the grids of page 3 come above its inputs).
void Abbassa(QGridLayout* g, int righe) {
    struct Voce {
        QLayoutItem* item;
        int r, c, rs, cs;
        Qt::Alignment a;
    };
    // All items are taken out before the first is put back, so a moved item cannot land on cells
    // still held by one that has not moved yet.
    std::vector<Voce> v;
    while (g->count() > 0) {
        int r = 0, c = 0, rs = 0, cs = 0;
        // The position is read first, as it is lost once takeAt() removes the item. Index 0 is
        // right on each turn because the remaining items close up.
        g->getItemPosition(0, &r, &c, &rs, &cs);
        QLayoutItem* it = g->takeAt(0);
        v.push_back({it, r, c, rs, cs, it->alignment()});
    }
    // Stretch belongs to the row number and not to the item, so it would stay behind on the old
    // row. CreaGriglie() sets it again after the last grid of the page.
    for (int r = 0; r < g->rowCount(); ++r) g->setRowStretch(r, 0);
    // takeAt() handed the items over to this function, and addItem() gives them back to the
    // layout. With righe = 2 an item on row 3 goes to row 5, with its column and spans unchanged.
    for (const Voce& x : v) g->addItem(x.item, x.r + righe, x.c, x.rs, x.cs, x.a);
}
}  // namespace

// Needs the pages that CostruisciForm() builds: it looks for the scroll area of each page and the
// grid layout inside it. A page without them is skipped and gets no grid, so code that uses
// griglie_ has to test the pointer.
void ucRd6ManTn2::CreaGriglie() {
    for (int i = 0; i < 4; ++i) {
        QWidget* pagina = fratab(kGriglie[i].pagina);
        auto* area = pagina ? pagina->findChild<QScrollArea*>() : nullptr;
        auto* g = area && area->widget() ? qobject_cast<QGridLayout*>(area->widget()->layout()) : nullptr;
        if (!g) continue;
        auto* cornice = new QGroupBox(QString::fromUtf8(kGriglie[i].cornice), area->widget());
        // A page whose Tag names no section is called after its first prospect.
        if (pagina->windowTitle().isEmpty() && suite::ui::Tag(pagina).startsWith(QLatin1Char('|')))
            pagina->setWindowTitle(cornice->title());
        auto* l = new QVBoxLayout(cornice);
        // The frame is the grid's Qt parent and deletes it; griglie_ keeps the address for the
        // later rebuilds.
        griglie_[i] = new GrigliaKel(cornice);
        griglie_[i]->setObjectName(QString::fromUtf8(kGriglie[i].nome));
        griglie_[i]->setMinimumHeight(200);
        l->addWidget(griglie_[i]);
        if (kGriglie[i].pagina == 2) {
            // Page 2: the inputs "Oneri detraibili", then the two grids; the stretch below them.
            const int riga = g->rowCount();
            // rowCount() includes the empty stretched row that CostruisciForm() leaves at the end.
            // With 5 rows, row 4 loses its stretch, the frame goes to row 5 and row 6 takes the
            // stretch; the second grid then finds 7 rows and goes to row 7.
            g->setRowStretch(riga - 1, 0);
            g->addWidget(cornice, riga, 0, 1, 3);
            g->setRowStretch(riga + 1, 1);
        } else {
            // Page 3: the two grids on top, the inputs and their buttons below.
            const int riga = i == 2 ? 0 : 1;
            // The inputs are moved once, before the first of the two grids, which frees rows 0 and
            // 1 for both. Grid 2 must therefore come before grid 3 in kGriglie.
            if (i == 2) Abbassa(g, 2);
            g->addWidget(cornice, riga, 0, 1, 3);
            if (i == 3) g->setRowStretch(g->rowCount(), 1);
        }
    }
}

GrigliaKel* ucRd6ManTn2::Griglia(int i) const { return i >= 0 && i < 4 ? griglie_[i] : nullptr; }

// Prospect 0 has no grid here, since kGriglie uses positions 1 to 4; sbApriDialogo() hands it to
// the dialogs.
ProspettoDetrazione* ucRd6ManTn2::ProspettoAbruzzo() const { return Prospetto(0); }

void ucRd6ManTn2::sbCaricaGriglieProspetti() {
    for (int i = 0; i < 4; ++i) {
        GrigliaKel* g = griglie_[i];
        // A missing prospect, or one that is not a ProspettoBase, gives null here: the grid still
        // gets its colours and columns and stays without rows.
        auto* p = dynamic_cast<ProspettoBase*>(Prospetto(kGriglie[i].prospetto));
        if (!g) continue;
        g->Clear(true);
        g->ImpostaImmagini({QStringLiteral("lt")});
        g->setBackColor(ColoreSfondoPalette());
        g->setHeaderColor(ColoreIntestazionePalette());
        for (const Colonna& c : kColonne[i])
            g->AddColumn(QString::fromUtf8(c.chiave), QString::fromUtf8(c.caption), c.allineamento, -1, c.larghezza);
        if (!p) continue;
        // Items are counted from 1. One that comes back null is skipped without leaving a gap,
        // because sbAggiungiRiga() numbers rows from the grid's own count.
        for (short r = 1; r <= p->Count(); ++r)
            if (auto riga = p->Item(r)) sbAggiungiRiga(i, *riga);
    }
}

// The caller must pass a grid from 0 to 3 that exists, as neither is checked here.
void ucRd6ManTn2::sbAggiungiRiga(int griglia, ::Record& r) {
    GrigliaKel& g = *griglie_[griglia];
    // Worked out before AddRow(), so n is the number of the row about to be added: with 4 rows in
    // the grid the new one is 5.
    const int n = g.Rows() + 1;
    g.AddRow(-1, QString::number(n));
    const auto& allinea = kAllineamentiCelle[griglia];
    for (int c = 1; c <= g.Cols(); ++c) {
        g.setCellBackColor(n, c, ColoreSfondoPalette());
        // Cells have their own alignment codes, which can differ from the column's: ANNO in the
        // vehicle grid has 0 in kColonne and 2 here.
        if (c <= static_cast<int>(allinea.size())) g.setCellAlignment(n, c, allinea[static_cast<std::size_t>(c - 1)]);
        sbImpostaGrassettoCella(n, c, g);
    }
    QStringList v;
    switch (griglia) {
        case 0:  // energy saving
            v = {fnDescrizioneTipologiaRisparmio(TestoCampo(r, "TIPOLOGIA")), TestoCampo(r, "ANNO"),
                 fnDescrizioneTipoRisparmio(TestoCampo(r, "TIPO")), ImportoCampo(r, "SPESA"), ImportoCampo(r, "SPESASOST"),
                 ImportoCampo(r, "QUOTASPESA")};
            break;
        case 1:  // seismic works
            v = {TestoCampo(r, "ANNO"), fnDescrizioneTipoSismico(TestoCampo(r, "TIPO")), ImportoCampo(r, "SPESA"),
                 ImportoCampo(r, "SPESASOST"), ImportoCampo(r, "QUOTASPESA")};
            break;
        case 2:  // vehicle charging
            v = {TestoCampo(r, "ANNO"),
                 QString::fromUtf8(cRicaricaVeicoli::EstraiDescrizioneAliquota(static_cast<int32_t>(r.Field("ALIQUOTA").Intero()))),
                 QString::fromUtf8(cRicaricaVeicoli::EstraiDescrizioneTipo(r.Field("TIPO").Testo())), TestoCampo(r, "CODFIS"),
                 ImportoCampo(r, "SPESASOST"), ImportoCampo(r, "QUOTASPESA")};
            break;
        default:  // barriers
            v = {TestoCampo(r, "ANNO"), QString::fromUtf8(cBarriere::EstraiDescrizioneTipo(r.Field("TIPO").Testo())),
                 ImportoCampo(r, "SPESA"), ImportoCampo(r, "SPESASOST"), ImportoCampo(r, "QUOTASPESA")};
            break;
    }
    // v counts from 0 and the grid's columns from 1, so v[0] goes to column 1.
    for (int c = 0; c < v.size(); ++c) g.setCellValue(n, c + 1, v[c]);
    g.setRedraw(true);
}

}  // namespace PANNELLI_NS
