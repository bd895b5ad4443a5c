/*
 * Builds and runs the main panel of quadro RT of the tax return, where capital gains are taxed by
 * section. Static tables describe the sections, and the form builder turns them into frames 0 to 8
 * whose controls are bound by field name to one working record. An edit goes to the rt library as
 * a copy of that record's buffer with the field's offset and case; the library's result is written
 * back and the controls are refreshed. Under "760" the same buffer holds a second stored record,
 * section "4", which is read, saved and deleted beside the first. Loading must come before the
 * layout and field steps, since it sets the active application and the record they depend on.
 */
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "base/errore.h"
#include "com/registro.h"
#include "comune_rt.h"
#include "pannellirt.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/anni.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/passi_mul.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/tipi.h"
#include "panels/company/common/chiamate760.h"
#include "panels/company/common/modquadrort.h"
#include "panels/company/common/pannelli/comune760.h"
#include "panels/credits/f24.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/kelspread.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

namespace {

// One control of a row: its kind ('I' amount input, 'S' check "S"/"N", 'X' check "X"/blank,
// 'D' amount display, 'B' combo), field, case and the small label over it.
struct Cella {
    char tipo;
    // Name of the record field. InizioCampo turns it into a buffer offset, and a name the record
    // lacks makes the field steps skip the control.
    const char* macro;
    // Case number handed to the rt library with the field's offset, both after an edit and when
    // asking whether the field is enabled.
    int caso;
    // For the check kinds this becomes the control's own caption. For the others it is drawn above
    // the field, unless it starts with a digit: such a label only repeats the column number and is
    // not drawn.
    const char* etichetta;
};
// One row of a section: its code, caption, controls and the prospect button beside it (0-2
// cmdProspetti, 10-12 cmdProspettiInt, -1 none).
struct Riga {
    const char* rigo;
    const char* caption;
    std::vector<Cella> celle;
    int prospetto = -1;
};
// One frame built from the table. The order of rows and cells matters beyond the layout, because
// inputs and checks take their index from a running count across the sections.
struct Sezione {
    // Position of the frame in fratab, not of the section in the table: the fourth entry has frame
    // 4, since frame 3 is a multi-record one.
    int frame;
    // Pieces parted by '|': Controlla gives the first to the log as its active section, and
    // ImpostaTitoli shows the second as the frame's title.
    const char* tag;
    const char* calcoliManuali;  // field of "Calcoli manuali" (nullptr none)
    std::vector<Riga> righe;
};

// The columns of a row on one line; the rest go on to the next.
constexpr int kColonnePerRiga = 3;

// Entries are parted by '|' and pair a text with a value by ';', so "3 - Entrambe le opzioni" goes
// with "S". The first entry is the blank choice.
const char* const kListaCostoAffrancato =
    "; |1 - Affranc.plusvalori DL 138/2011;1|2 - Affranc.plusvalori DL 66/2014;2|3 - Entrambe le opzioni;S|";

// Gives the section table, built once on the first call and shared afterwards by reference.
// Inserting an 'I' cell shifts the index of the inputs after it, except for the two fixed ones
// that prossimoInput sets apart.
const std::vector<Sezione>& Sezioni() {
    static const std::vector<Sezione> s = {
        {0, "Sezione I@(RT1 - RT11)|Plusvalenze assoggettate ad imposta sostitutiva del 20%|MAN", "QTCALCMAN1",
         {
             {"RT1", "Totale dei corrispettivi", {{'I', "QTRT1", 12045, ""}}},
             {"RT2", "Totale dei costi o dei valori di acquisto",
              {{'S', "QTFLAGRT2", 12079, "costo rideterminato )"}, {'S', "QTCOSAFF1", 0, "costo affrancato"},
               {'I', "QTRT2", 12098, "3"}, {'I', "QTRT2A", 12098, "Partecipaz. rival. cedute"},
               {'I', "QTRT2B", 12098, "Altri valori"}}},
             {"RT3", "Plusvalenze ( RT1 - RT2 col.3 )",
              {{'I', "QTRT3A", 12056, "Minusvalenze"}, {'I', "QTRT3B", 12055, "2"},
               {'X', "QTINSRT3A", 12046, "Inserimento manuale"}}},
             {"RT4", "Eccedenza delle minusvalenze",
              {{'I', "QTANNIPREC2", 12055, "Anni precedenti"}, {'I', "QTALTRE2", 12055, "Sezione II"},
               {'I', "QTRT4", 12055, "Totale"}},
              0},
             {"RT5", "Eccedenza delle minus.certificate     ( di cui anni precedenti",
              {{'I', "QTRT5A", 12055, "1"}, {'I', "QTRT5B", 12055, "2"}}, 10},
             {"RT6", "Differenza (RT3 col.2 - RT4 col.3 -  RT5 col.2)", {{'I', "QTRT5", 12055, ""}}},
             {"RT7", "Imposta sostitutiva (20% dell'importo di rigo RT6)",
              {{'I', "QTRT6", 12057, ""}, {'X', "QTINSRT7", 12046, "Inserimento manuale"}}},
             {"RT8", "Ecced. d'imposta sostitutiva risultante dalla preced. dichiarazione non compensata",
              {{'I', "QTRT8", 12060, ""}}},
             {"RT10", "IMPOSTA SOSTITUTIVA DOVUTA", {{'I', "QTRT9", 12055, ""}}},
             {"RT11", "Plusvalenza da cessione di partecipazioni in Paesi a regime fiscale privilegiato",
              {{'I', "QTPLUSPART4", 0, ""}}},
         }},
        {1, "Sezione II-A@(RT21 - RT30)|Plusvalenze assoggettate ad imposta sostitutiva del 26%|MAN", "QTCALMAN2B",
         {
             {"RT21", "Totale dei corrispettivi", {{'I', "QTTOTCOR2B", 12245, ""}}},
             {"RT22", "Totale dei costi o dei valori di acquisto",
              {{'S', "QTCOSRID2B", 12079, "costo rideterminato"}, {'B', "QTCOSAFF2B", 0, "costo affrancato"},
               {'I', "QT22C32B", 12298, "3"}, {'I', "QTPARICE2B", 12298, "Partecipaz. rival. cedute"},
               {'I', "QTPALTVAL2B", 12298, "Altri valori"}}},
             {"RT23", "Plusvalenze (RT21 - RT22 col.3 )",
              {{'I', "QTMINUS2B", 12256, "Minusvalenze"}, {'I', "QT23C32B", 12255, "2"},
               {'X', "QT23INMAN2B", 12246, "Inserimento manuale"}}},
             {"RT24", "Eccedenza delle minusvalenze",
              {{'I', "QTANNIPREC3", 12255, "Anni precedenti"}, {'I', "QTALTRE3", 12255, "Sezione I"},
               {'I', "QTALTRE1", 12255, "Sezione III"}, {'I', "QTECMIPR2B", 12255, "Totale"}},
              1},
             {"RT25", "Eccedenza delle minus.certificate     ( di cui anni precedenti",
              {{'I', "QTECMICEP2B", 12255, "1"}, {'I', "QTECMICE2B", 12255, "2"}}, 11},
             {"RT26", "Differenza (RT23 col.2 - RT24 col.4 - RT25 col 2)", {{'I', "QTDIFF2B", 12255, ""}}},
             {"RT27", "Imposta sostitutiva (26% dell'importo di rigo RT26)",
              {{'I', "QTIMSOIMDO2B", 12257, ""}, {'X', "QTIMSOIMMA2B", 12246, "Inserimento manuale"}}},
             {"RT28", "Ecced. d'imposta sostitutiva risultante dalla preced. dichiarazione non compensata",
              {{'I', "QTECCPRDI2B", 12260, ""}}},
             {"RT29", "IMPOSTA SOSTITUTIVA DOVUTA", {{'I', "QTIMSODO2B", 12255, ""}}},
             {"RT30", "Plusvalenza da cessione di partecipazioni in Paesi a regime fiscale privilegiato",
              {{'I', "QTPLUSPART1", 0, ""}}},
         }},
        {2, "Sezione II-B@(RT31 - RT39)|Plusvalenze derivanti dalla cessione di Criptoattività|MAN", "QTCALMAN2C",
         {
             {"RT31", "Totale dei corrispettivi", {{'I', "QTTOTCOR2C", 12245, ""}}},
             {"RT32", "Totale dei costi o dei valori di acquisto",
              {{'S', "QTCOSRID2C", 12079, "1"}, {'I', "QT22C32C", 12398, "2"},
               {'I', "QTPARICE2C", 12398, "Cripto-attività rival. cedute"},
               {'I', "QTPALTVAL2C", 12398, "Altri valori"}}},
             {"RT33", "Plusvalenze (RT31 - RT32 col.2 )",
              {{'I', "QTMINUS2C", 12356, "Minusvalenze"}, {'I', "QT23C32C", 12355, "2"},
               {'X', "QT23INMAN2C", 12346, "Inserimento manuale"}}},
             {"RT34", "Eccedenza delle minusvalenze",
              {{'I', "QTANNIPREC3C", 12355, "Anni precedenti"}, {'I', "QTECMIPR2C", 12355, "2"}}},
             {"RT35", "Eccedenza delle minus.certificate     ( di cui anni precedenti",
              {{'I', "QTECMICEP2C", 12355, "1"}, {'I', "QTECMICE2C", 12355, "2"}}, 12},
             {"RT36", "Differenza (RT33 col.2 - RT34 col.2 - RT35 col 2)", {{'I', "QTDIFF2C", 12355, ""}}},
             {"RT37", "Imposta sostitutiva (26% dell'importo di rigo RT36)",
              {{'I', "QTIMSOIMDO2C", 12357, ""}, {'X', "QTIMSOIMMA2C", 12346, "Inserimento manuale"}}},
             {"RT38", "Ecced. d'imposta sostitutiva risultante dalla preced. dichiarazione non compensata",
              {{'I', "QTECCPRDI2C", 12360, ""}}},
             {"RT39", "IMPOSTA SOSTITUTIVA DOVUTA", {{'I', "QTIMSODO2C", 12355, ""}}},
         }},
        {4,
         "Sezione IV@(RT81 - RT88)|Plusvalenze derivanti dalla cessione di partecipazioni in società residenti in "
         "Stati a regime privilegiato|MAN",
         "QTCALCMAN3",
         {
             {"RT81", "Totale dei corrispettivi delle cessioni a Paesi a regime fiscale privilegiato",
              {{'I', "QTRT21", 12095, ""}}},
             {"RT82", "Totale dei corrispettivi delle cessioni da OICR Immobiliari non conformi",
              {{'I', "QTRTTOTCORROICR", 12095, ""}}},
             {"RT83", "Totale dei costi o dei valori di acquisto delle cessioni a Paesi a regime fiscale privilegiato",
              {{'S', "QTFLAGRT22", 12079, "costo rideterminato )"}, {'I', "QTRT22C", 12097, "2"},
               {'I', "QTRT22A", 12097, "Partecipaz. rival. cedute"}, {'I', "QTRT22B", 12097, "Altri valori"}}},
             {"RT84", "Totale dei costi o dei valori di acquisto delle cessioni da OICR Immobiliari non conformi",
              {{'I', "QTRTTOTCOSTOICR", 12095, ""}}},
             {"RT85", "Plusvalenze ( RT81 + RT82 - RT83 col. 2 - RT84 ) (ovvero minusvalenze )",
              {{'I', "QTRT23A", 12115, "1"}, {'I', "QTRT23B", 12115, "2"},
               {'X', "QTFLINSMANRT23", 12116, "Inserimento manuale"}}},
             {"RT86", "Eccedenza delle minusvalenze relative ad anni precedenti", {{'I', "QTRT24B", 12118, ""}}, 2},
             {"RT87", "Imponibile (RT85 col. 2  - RT86)", {{'I', "QTRT25B", 12118, ""}}},
             {"RT88", "Imposta sostitutiva versata (art. 5, comma 4, D.Lgs. 461/97)", {{'I', "QTRT29", 12122, ""}}},
         }},
        {6, "Riepilogo importi a credito@(RT103 - RT104)|Riepilogo importi a credito|MAN", nullptr,
         {
             {"RT103", "Imposta a credito",
              {{'D', "QTRIPRX5D", 0, "1"}, {'I', "QTRIPRX5I", 12010, ""},
               {'D', "QTCOMPF24D", 0, "(di cui già compensata nel Mod. F24"}, {'I', "QTCOMPF24", 12035, ")"},
               {'I', "QTECCRESUTI", 12016, "Eccedenza residua utilizzabile"},
               {'X', "QTECCRESUTIL", 12015, "Inserimento manuale"}, {'I', "QTRT26", 12146, "Credito residuo"},
               {'X', "QTFLAGRT26", 12151, "Inserimento manuale"}}},
             {"RT104", "Totale imposta sostitutiva versata su partec. qualificate",
              {{'I', "QTRT34", 12145, ""}, {'X', "QTFLAGRT34", 12144, "Inserimento manuale"}}},
         }},
    };
    return s;
}

// The multi-record frames: frame, host index, design key and the design-time tag.
struct FrameMul {
    int frame;
    // Slot in mul_, which differs from the order of the frames: frame 3 uses slot 1, and
    // AggiornaDati relies on that slot to reach section III.
    int host;
    // Key set at build time. When the panel is attached only its last character is kept, placed
    // after the group of the active quadro.
    const char* chiave;
    const char* tag;
};
// Order in which the hosts are built and attached. Frame 8 gets the "NOLOAD" tag when the
// application is neither "760" nor "750", and its host is then left with an empty key.
const FrameMul kFrameMul[] = {
    {3, 1, "740_RT4",
     "Sezione III 40%, 49,79%, 58,14%@(RT61 - RT69)|Plusvalenze derivanti dalla cessione di partecipazioni "
     "qualificate"},
    {7, 0, "740_RT1",
     "Partecipazioni rivalutate@(RT105 - RT106)|Partecipazione rivalutate (art.2, D.L. n.282 del 2002 e successive "
     "modificazioni)"},
    {8, 2, "760_RT3", "Cripto-attività@(RT107 - RT108)|Cripto-attività - valutazione al valore normale"},
};

// Tag of frame 5, which is built by hand and so stands outside the section table; it has the same
// pieces as the other tags.
const char* const kTagMinus = "Minusvalenze non compensate nell'anno@(RT92 - RT95)|Minusvalenze non compensate nell'anno|MAN";

// In the order of the prosp_ buttons. The text is also the caption of the dialog, because
// ApriProspetto reads it back from the button's tooltip.
const char* const kTooltipProspetti[3] = {"RT4 - Eccedenza minusvalenze anni precedenti",
                                          "RT24 - Eccedenza minusvalenze anni precedenti",
                                          "RT86 - Eccedenza minusvalenze anni precedenti"};
const char* const kTooltipIntermediari = "Prospetto minusvalenze certificate dagli intermediari";

// Holds the dialog factories in a function-local static, so the map exists at the first
// registration or lookup, whichever comes first.
std::map<QualeProspettoRT, FabbricaProspettoRT>& Fabbriche() {
    static std::map<QualeProspettoRT, FabbricaProspettoRT> f;
    return f;
}

}  // namespace

// Stores the factory under its key; a second registration for the same key replaces the first.
void RegistraProspettoRT(QualeProspettoRT quale, FabbricaProspettoRT fabbrica) { Fabbriche()[quale] = std::move(fabbrica); }

// Runs the registered factory and passes ownership of the new dialog to the caller. The result is
// null when nothing, or an empty function, is registered under the key, so callers must test it.
std::unique_ptr<ProspettoRT> CreaProspettoRT(QualeProspettoRT quale) {
    auto it = Fabbriche().find(quale);
    return it == Fabbriche().end() || !it->second ? nullptr : it->second();
}

// ---- form ---------------------------------------------------------------------------------------------

ucRedqrt02::ucRedqrt02() {
    // The controls are made before the methods are published by name, so a call through one of
    // those names finds the form built.
    CostruisciForm();
    RegistraMetodo("EnterUSC", [this](Argomenti&) { return Variante(EnterUSC()); });
    RegistraMetodo("DopoCancellazioneConChiave", [this](Argomenti& a) {
        // The two notification parts are taken by position: part 0 is the deleted record's buffer,
        // part 1 the key of its quadro.
        DopoCancellazioneConChiave(rt_comune::ParteNotifica(a, 0), rt_comune::ParteNotifica(a, 1));
        return Variante();
    });
    RegistraMetodo("AzzeraDati", [this](Argomenti&) {
        AzzeraDati();
        return Variante();
    });
}

// Disconnects the record's events, whose callback captures this panel and must not run after it is
// gone.
ucRedqrt02::~ucRedqrt02() {
    eventi_.Scollega();
}

// Creates the frames and controls without a record: the bar checks first, then the table sections,
// frame 5 and the multi-record frames. Binding waits for AttachDetach. The order fixes the
// indices: the counters run on from one section to the next and into frame 5, so moving a block
// renumbers the controls after it.
void ucRedqrt02::CostruisciForm() {
    // Null when the bar has no horizontal layout; the two checks are then still created and
    // connected, but not placed in a layout.
    auto* barra = qobject_cast<QHBoxLayout*>(picBar()->layout());
    const struct {
        int indice;
        const char* macro;
        const char* testo;
        int caso;
    } flag[] = {{0, "QTSTAMSN", "Quadro stampato", 9999}, {1, "QTDEFINI", "Definitivo", 9998}};
    for (const auto& f : flag) {
        auto* c = new suite::ui::KelCheck(picBar());
        c->setIndex(f.indice);
        c->setKelMacro(f.macro);
        c->setKelCase(f.caso);
        c->setCaption(QString::fromUtf8(f.testo));
        c->setValoreAttivo(QStringLiteral("S"));
        c->setValoreNonAttivo(QStringLiteral("N"));
        check_[f.indice] = c;
        if (barra) barra->addWidget(c);
        CollegaControllo(c);
    }
    // Frames 0 to 8 must exist before the blocks below ask fratab for them by number.
    for (int i = 0; i < 9; ++i) AggiungiScheda();

    // Checks 0 and 1 are the bar's, so the sections count from 2; the "Calcoli manuali" check of
    // the first section is number 2.
    int nInput = 0, nCheck = 2;
    // Hands out input indices in table order, leaving out 49 and 79. Those two belong to fixed
    // fields because the tooltip handler in CollegaControllo recognises them by number. For
    // example, QTRT22A takes 48 and the next input, QTRT22B, takes 50.
    auto prossimoInput = [&](const char* macro) {
        if (std::string(macro) == "QTRT8") return 49;
        if (std::string(macro) == "QTECCPRDI2B") return 79;
        while (nInput == 49 || nInput == 79) ++nInput;
        return nInput++;
    };
    // Titler i stands in frame i up to 2 and in frame i + 1 above.
    auto titolo = [&](QWidget* frame, QVBoxLayout* l, int nFrame) {
        auto* t = new suite::ui::SectionTitler(frame);
        t->setMinimumHeight(765 / TwipPerPixel);
        // Frame 3 has no titler, which closes the gap: frame 2 goes to slot 2, frame 4 to slot 3
        // and frame 6 to slot 5. Slot 4 is filled by the frame 5 block.
        titoli_[static_cast<std::size_t>(nFrame <= 2 ? nFrame : nFrame - 1)] = t;
        l->addWidget(t);
    };
    // Makes the control for one cell, records it under its index, sets macro and case, and
    // connects it. The checks advance nCheck, so straight after a call the new check is number
    // nCheck - 1.
    auto nuovoControllo = [&](QWidget* padre, const Cella& c) -> KelControlloBase* {
        KelControlloBase* k = nullptr;
        if (c.tipo == 'I' || c.tipo == 'D') {
            auto* in = new suite::ui::KelInput(padre);
            in->setKelTipo(5);
            if (c.tipo == 'I') {
                in->setIndex(prossimoInput(c.macro));
                input_[in->Index()] = in;
            } else {
                // A display repeats a value and takes no entry. The KelDisplay mark keeps it apart
                // from an input on the same field: QTRT5A is an input in frame 0 and a display in
                // frame 5.
                in->setEnabled(false);
                in->setProperty("KelDisplay", true);
            }
            // Nine digits to start with; AttachDetach raises this to 11 under "760".
            in->setProperty("KelLenL", 9);
            k = in;
        } else if (c.tipo == 'S' || c.tipo == 'X') {
            auto* ch = new suite::ui::KelCheck(padre);
            ch->setIndex(nCheck);
            check_[nCheck++] = ch;
            ch->setCaption(QString::fromUtf8(c.etichetta));
            // The two kinds of check write different values: 'S' gives "S" or "N", 'X' gives "X"
            // or an empty string.
            ch->setValoreAttivo(c.tipo == 'S' ? QStringLiteral("S") : QStringLiteral("X"));
            ch->setValoreNonAttivo(c.tipo == 'S' ? QStringLiteral("N") : QString());
            k = ch;
        } else {
            // There is a single member for the combo, so a second 'B' cell in the table would take
            // the place of the first here. At present only QTCOSAFF2B is of this kind.
            combo_ = new suite::ui::KelCombo(padre);
            combo_->setLista(QString::fromUtf8(kListaCostoAffrancato));
            k = combo_;
        }
        k->setKelMacro(c.macro);
        k->setKelCase(c.caso);
        CollegaControllo(k);
        return k;
    };

    for (const auto& s : Sezioni()) {
        QWidget* f = fratab(s.frame);
        ImpostaTag(f, QString::fromUtf8(s.tag));
        auto* l = new QVBoxLayout(f);
        titolo(f, l, s.frame);
        // The credit summary has no such field, so its frame gets no manual-calculation check and
        // the numbering of the checks simply goes on.
        if (s.calcoliManuali) {
            nuovoControllo(f, {'S', s.calcoliManuali, 12000, "Calcoli manuali"});
            l->addWidget(check_[nCheck - 1]);
        }
        auto* g = new QGridLayout;
        // Counts visual lines. Each takes two grid rows: riga * 2 for the captions above, riga * 2
        // + 1 for the code, numbers and fields.
        int riga = 0;
        for (const auto& r : s.righe) {
            g->addWidget(new QLabel(QString::fromUtf8(r.rigo), f), riga * 2 + 1, 0);
            auto* cap = new QLabel(QString::fromUtf8(r.caption), f);
            cap->setWordWrap(true);
            cap->setMaximumWidth(320);
            g->addWidget(cap, riga * 2 + 1, 1);
            // Grid columns 0 and 1 hold the row's code and caption, so the cells start at 2. The
            // number shown keeps counting when a row goes on to a further line.
            int col = 2, numero = 1, inRiga = 0;
            for (const auto& c : r.celle) {
                // A row of many columns goes on to a further line, under its first column, so that
                // the section reads whole at the frame's first size.
                if (inRiga++ == kColonnePerRiga) {
                    ++riga;
                    col = 2;
                    inRiga = 1;
                }
                // The check's caption supplies the closing bracket, so the opening one needs a
                // label of its own before the number. The one for QTFLAGRT22 carries the "NOUSC"
                // tag, by which ApplicaLayoutModello hides it under "760".
                if (std::string(c.macro) == "QTFLAGRT2" || std::string(c.macro) == "QTFLAGRT22") {
                    auto* aperta = new QLabel(QStringLiteral("("), f);
                    if (std::string(c.macro) == "QTFLAGRT22") aperta->setProperty("Tag", QStringLiteral("NOUSC"));
                    g->addWidget(aperta, riga * 2 + 1, col++);
                }
                const bool conTesto = c.tipo != 'S' && c.tipo != 'X';
                auto* n = new QLabel(QString::number(numero), f);
                // Keyed by row code and column number, such as "RT32/1", which is how
                // EtichettaColonna finds the label later. Checks are counted as columns too.
                colonne_[std::string(r.rigo) + "/" + std::to_string(numero)] = n;
                ++numero;
                // A column's caption stands over its number and its field, not widening the number.
                if (conTesto && *c.etichetta && !(c.etichetta[0] >= '0' && c.etichetta[0] <= '9'))
                    g->addWidget(new QLabel(QString::fromUtf8(c.etichetta), f), riga * 2, col, 1, 2);
                // The label "1" of this display is not drawn because it starts with a digit, which
                // leaves the place above it free for lblText2_. Its text depends on the
                // application and is set in ApplicaLayoutModello.
                if (std::string(c.macro) == "QTRIPRX5D") {
                    lblText2_ = new QLabel(f);
                    g->addWidget(lblText2_, riga * 2, col, 1, 2);
                }
                g->addWidget(n, riga * 2 + 1, col++);
                g->addWidget(nuovoControllo(f, c), riga * 2 + 1, col++);
            }
            if (r.prospetto >= 0) {
                auto* b = new QPushButton(QStringLiteral("..."), f);
                b->setFixedWidth(28);
                // One number in the table serves two button arrays: 0 to 2 go to prosp_, while 10
                // to 12 lose 10 and go to prospInt_, so RT25 with 11 is prospInt_[1]. The lambdas
                // copy the index, as the loop variable does not outlive the iteration.
                if (r.prospetto < 10) {
                    prosp_[static_cast<std::size_t>(r.prospetto)] = b;
                    const int i = r.prospetto;
                    connect(b, &QPushButton::clicked, this, [this, i] { ApriProspetto(i, false); });
                } else {
                    prospInt_[static_cast<std::size_t>(r.prospetto - 10)] = b;
                    const int i = r.prospetto - 10;
                    connect(b, &QPushButton::clicked, this, [this, i] { ApriProspetto(i, true); });
                }
                // The buttons stay disabled until ApplicaLayoutModello enables them, which comes
                // after the record they work on has been loaded.
                b->setEnabled(false);
                g->addWidget(b, riga * 2 + 1, col++);
            }
            ++riga;
        }
        // A column well beyond those in use takes the spare width, which keeps the fields together
        // on the left.
        g->setColumnStretch(40, 1);
        l->addLayout(g);
        l->addStretch(1);
    }

    // Frame 5: the minus-values not offset and the intermediaries' table.
    {
        QWidget* f = fratab(5);
        ImpostaTag(f, QString::fromUtf8(kTagMinus));
        auto* l = new QVBoxLayout(f);
        auto* t = new suite::ui::SectionTitler(f);
        t->setMinimumHeight(765 / TwipPerPixel);
        // The slot that the table sections leave free, matching frameDi in ImpostaTitoli.
        titoli_[4] = t;
        l->addWidget(t);
        griglia_ = new suite::ui::KelSpread(f);
        griglia_->setIntestazioni({QString(), QStringLiteral("Eccedenza 2018"), QStringLiteral("Eccedenza 2019"),
                                   QStringLiteral("Eccedenza 2020"), QStringLiteral("Eccedenza 2021"),
                                   QStringLiteral("Eccedenza 2022")});
        const char* etichette[5] = {"RT92 SEZ.I", "RT93 SEZ.II", "RT94 SEZ.II-B", "RT95", "RT96"};
        for (int r = 1; r <= 5; ++r) {
            // The caption cells have an empty macro, and sbAbilitaCampi passes over them for that
            // reason.
            auto& c1 = griglia_->DefinisciCella(r, 1, "", QStringLiteral("Static Text"));
            c1.setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(etichette[r - 1]));
            for (int c = 2; c <= 6; ++c) {
                std::string m;
                // The field number is one less than the column, so columns 2 to 6 give QTECC3_1 to
                // QTECC3_5. Row 3 has a field in column 6 only, and its other cells keep an empty
                // name.
                if (r == 1) m = "QTECC3_" + std::to_string(c - 1);
                else if (r == 2) m = "QTECC4_" + std::to_string(c - 1);
                else if (r == 3) m = c == 6 ? "QTECC5_5" : "";
                else if (r == 4) {
                    const char* v[] = {"QTV6A97CAMPO04", "QTV6A98CAMPO04", "QTV6A99CAMPO04", "QTV6A00CAMPO04", "QTV6A02CAMPO04"};
                    m = v[c - 2];
                } else {
                    // Here the suffix is the column plus 2: column 2 gives QTRT25_04 and column 6
                    // gives QTRT25_08.
                    m = "QTRT25_0" + std::to_string(c + 2);
                }
                // A cell without a field is defined as well, as "Campo nullo", so the row is
                // complete and FieldFromCoords can be asked for its positions.
                auto& cella = griglia_->DefinisciCella(r, c, m, m.empty() ? QStringLiteral("Campo nullo") : QStringLiteral("KelDisplay"));
                cella.setKelControlProperty(QStringLiteral("KelCase"), 12148);
                cella.setKelControlProperty(QStringLiteral("KelLenL"), 9);
            }
        }
        griglia_->setMinimumHeight(180);
        l->addWidget(griglia_);
        connect(griglia_, &KelSpread::CellGotFocus, this, [this](int, const QString& macro) {
            AiutoDellaCella(*griglia_, macro);
            sbGestioneFocusHelp(ucScroller(), griglia_, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
        });
        // Grid cells are not in collegati_, so their edits are brought here to the same field
        // step. Cancel becomes true when the step refuses the value; a cell that is not found is
        // passed with case 0.
        connect(griglia_, &KelSpread::CellChange, this, [this](int, const QString& macro, bool& Cancel) {
            KelCellaGriglia* c = griglia_->Field(macro.toStdString());
            Cancel = fnDopoCampo(macro.toStdString(), c ? c->KelControlProperty(QStringLiteral("KelCase")).toInt() : 0);
        });
        auto* box = new QGroupBox(QString::fromUtf8("Minusvalenze certificate e compensate dagli intermediari"), f);
        auto* g = new QGridLayout(box);
        auto* man = new suite::ui::KelCheck(box);
        // By now the sections have used the numbers up to 20, so this check is 21.
        man->setIndex(nCheck);
        check_[nCheck++] = man;
        man->setCaption(QStringLiteral("Calcoli manuali"));
        man->setValoreAttivo(QStringLiteral("S"));
        man->setValoreNonAttivo(QStringLiteral("N"));
        man->setKelMacro("QTCALCMAN5");
        man->setKelCase(12000);
        CollegaControllo(man);
        g->addWidget(man, 0, 0);
        const char* anni[4] = {"2018", "2019", "2020", "2021"};
        for (int i = 0; i < 4; ++i) g->addWidget(new QLabel(QString::fromUtf8(anni[i]), box), 1, i + 1);
        // The cells have the same form as in the section table, so nuovoControllo can make them;
        // the inputs continue the running index from 62.
        const struct {
            const char* caption;
            std::vector<Cella> celle;
        } righe[] = {
            {"RT5 Col. 1", {{'D', "QTRT5A", 0, ""}}},
            {"RT25 Col. 1", {{'D', "QTECMICEP2B", 0, ""}}},
            {"Eccedenze", {{'I', "QTV8ECC1997", 12148, ""}, {'I', "QTV8ECC1998", 12148, ""},
                           {'I', "QTV8ECC1999", 12148, ""}, {'I', "QTV8ECC2000", 12148, ""}}},
            {"Residuo da riportare", {{'I', "QTRESIDUO1998", 12148, ""}, {'I', "QTRESIDUO1999", 12148, ""},
                                      {'I', "QTRESIDUO2000", 12148, ""}}},
            {"Minusvalenze certificate dagli intermediari nel 2022", {{'I', "QTV8MVAL2001", 12149, ""}}},
            {"Eccedenze delle minusvalenze certificate e compensate dagli intermediari nel 2022",
             {{'I', "QTV8ECC2001", 12149, ""}}},
            {"Residuo del 2022 da riportare", {{'I', "QTRESIDUO2001", 12149, ""}}},
        };
        int riga = 2;
        for (const auto& r : righe) {
            g->addWidget(new QLabel(QString::fromUtf8(r.caption), box), riga, 0);
            // This row has no amount for the first year, so it starts at column 2 and
            // QTRESIDUO1998 stands under 2019, in line with QTV8ECC1998 above it.
            int col = std::string(r.caption) == "Residuo da riportare" ? 2 : 1;
            for (const auto& c : r.celle) g->addWidget(nuovoControllo(box, c), riga, col++);
            ++riga;
        }
        l->addWidget(box);
        l->addStretch(1);
    }

    // The multi-record frames.
    for (const auto& m : kFrameMul) {
        QWidget* f = fratab(m.frame);
        ImpostaTag(f, QString::fromUtf8(m.tag));
        auto* l = new QVBoxLayout(f);
        auto* h = new suite::ui::ucRedQuadriMul(f);
        h->chiavequadro(m.chiave);
        // Provisional names; AttachDetach sets the active application on the hosts that are
        // loaded.
        h->dicfilename(m.frame == 8 ? "760" : "740");
        mul_[static_cast<std::size_t>(m.host)] = h;
        l->addWidget(h);
    }
}

// Adds the control to collegati_ and connects its events. That list is what attaching, detaching,
// enabling and refreshing go through, so a control that skips this step is neither bound nor
// refreshed. The edit callback reads macro and case when it runs, and returns true when the value
// is refused.
void ucRedqrt02::CollegaControllo(KelControlloBase* c) {
    collegati_.push_back(c);
    CollegaFocusECampo760(this, this, c, m_oHelp, [this, c] { return fnDopoCampo(c->KelMacro(), c->KelCase()); });
    if (auto* in = qobject_cast<suite::ui::KelInput*>(c)) {
        connect(in, &KelControlloBase::InfoToolTip, this, [this, in](int Index, int& Width, int& Top, QString& Text) {
            suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
                // Only the two inputs with the reserved indices, QTRT8 and QTECCPRDI2B, have their
                // text composed by the library; the other inputs show the Text they arrive with.
                if ((Index == 49 || Index == 79) && m_oRecord && !in->property("KelDisplay").toBool()) {
                    if (m_oPds) m_oPds->Attiva();
                    // The library writes into a buffer allocated beforehand at its full length.
                    // Reading it back through c_str ends the text at the first zero byte and drops
                    // the unused tail.
                    std::string testo(rt::LunghezzaToolTip, '\0');
                    std::string b = Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
                    rt::fnInfoToolTipRT(testo, b, InizioCampo(in->KelMacro()), in->KelCase());
                    if (m_oPds) m_oPds->Attiva();
                    Text = QString::fromLatin1(testo.c_str());
                    Width = 360;
                    // The position is handed over in twips, so the widget's pixels are multiplied.
                    Top = in->y() * TwipPerPixel;
                }
                if (ucScroller()) ucScroller()->ShowInfoToolTip(in, Text);
                // Text is a reference to the sender's string. It is emptied once the scroller has
                // been given it, so the sender gets nothing back to show.
                Text.clear();
            });
        });
    }
}

// Looks up by index, not by position. The indices have gaps, as the counter skips 49 and stops
// short of 79, so a number without an input gives null.
suite::ui::KelInput* ucRedqrt02::KelInput(int i) const {
    auto it = input_.find(i);
    return it == input_.end() ? nullptr : it->second;
}

// Finds a check by its index: 0 and 1 are those of the bar, the rest follow the order of
// construction. Null when there is none.
suite::ui::KelCheck* ucRedqrt02::KelCheck(int i) const {
    auto it = check_.find(i);
    return it == check_.end() ? nullptr : it->second;
}

// Joins row code and column number into the key used at construction. An unknown pair gives null,
// which ApplicaLayoutModello tests for.
QLabel* ucRedqrt02::EtichettaColonna(const std::string& rigo, int colonna) const {
    auto it = colonne_.find(rigo + "/" + std::to_string(colonna));
    return it == colonne_.end() ? nullptr : it->second;
}

// Returns the first connected control of the field that is not a display, so QTRT5A gives the
// input of frame 0 and not its copy in frame 5. Grid cells are not searched.
KelControlloBase* ucRedqrt02::ControlloDi(const std::string& macro) const {
    for (KelControlloBase* c : collegati_)
        if (c->KelMacro() == macro && !c->property("KelDisplay").toBool()) return c;
    return nullptr;
}

// Compares the name stored by Carica or DopoCancellazioneConChiave, already in upper case; before
// either has run the answer says nothing about the active application.
bool ucRedqrt02::Sotto760() const { return applicazione_ == "760"; }

// Offset of the field in the record's buffer, the form in which the library wants a field named.
// The result is -1 without a record, for an empty name or for an unknown field; callers must test
// it before passing it on.
int ucRedqrt02::InizioCampo(const std::string& macro) const {
    if (!m_oRecord || macro.empty()) return -1;
    ::Field* f = m_oRecord->Fields().Trova(macro);
    return f ? f->Start() : -1;
}

// ---- opening -------------------------------------------------------------------------------------------

bool ucRedqrt02::Carica() {
    // Stored in upper case because the later tests compare it exactly. The remaining steps build
    // on one another: frame tags, descriptor, record, key, read. A failure or an exception in the
    // descriptor and record steps makes the result false.
    applicazione_ = Maiuscolo(fnApplicazioneAttiva());
    // 5. The model-family code for the RT dialogs.
    gFamigliaModelloRT = m_oQuadro->Famiglia();
    // 6.-7. The frames are presented by the host; under "740" sections II-B and crypto-assets
    // are not loaded.
    if (applicazione_ != "760" && applicazione_ != "750") {
        // The tag is what the other steps go by: ImpostaTitoli leaves the title empty,
        // AttachDetach does not attach the host, and Controlla passes over the frame. It must be
        // set before the record is hooked up below.
        ImpostaTag(fratab(2), QStringLiteral("NOLOAD"));
        ImpostaTag(fratab(8), QStringLiteral("NOLOAD"));
    }
    try {
        m_oPds = std::make_unique<Pds>();
        if (!m_oPds->Load(m_oQuadro->NomeDescrittore())) return false;
        const int h = m_oPds->Handle(0);
        if (h < 0) return false;
        m_oRecord = m_oPds->Record(0);
        // The callback asks the host to save and continue; without a host it does nothing.
        eventi_.Collega(m_oRecord, statoRecord_, nullptr, [this] {
            if (Padre()) Padre()->Execute("SaveContinue");
        });
        // The function passed here binds the controls to the record, so m_oRecord has to be set
        // first.
        sbAgganciaRecord(m_oDisattivazione, m_oRecord, h, [this] { AttachDetach(true); });
        // The key must be in the record before the read, since fnLeggiQuadro looks up the record
        // under the key it finds there.
        sbNuovaChiave();
        fnLeggiQuadro();
        rt::InizializzaValoriRT(Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale));
        return true;
    } catch (...) {
        return false;
    }
}

// Binds the panel to the working record, or lets it go. The hosts and controls are handled one by
// one under their own guard, so that one failing does not leave the rest unbound. The hosts need
// the quadro and its group, therefore m_oQuadro must be set before attaching.
void ucRedqrt02::AttachDetach(bool attacca) {
    if (!attacca) {
        for (auto* m : mul_) {
            try {
                if (m) m->Detach();
            } catch (...) {
                // each host on its own
            }
        }
        for (KelControlloBase* c : collegati_) c->Detach();
        if (griglia_) griglia_->Detach();
        return;
    }
    // 1. Under "760" every input and display shows 11 digits.
    if (Sotto760())
        for (KelControlloBase* c : collegati_)
            if (qobject_cast<suite::ui::KelInput*>(c)) c->setProperty("KelLenL", 11);
    // 2. The multi-record hosts, each step on its own.
    for (const auto& fm : kFrameMul) {
        ucRedQuadriMul* m = mul_[static_cast<std::size_t>(fm.host)];
        QWidget* frame = fratab(fm.frame);
        if (Tag(frame) == QLatin1String("NOLOAD")) {
            // An empty key leaves the host without a quadro to open, and the loop goes on without
            // giving it a parent record.
            m->chiavequadro("");
            continue;
        }
        AmbienteMul(*m, *this);
        // The host gets its parent record and its key before it is attached a few steps below.
        PassoMul([&] { m->RecordPadre(m_oRecord); });
        PassoMul([&] {
            const std::string k = m->chiavequadro();
            // Only the last character of the key survives: "740_RT4" becomes the group followed by
            // "4". Running this again gives the same key, since the last character does not
            // change. The key must not be empty here.
            m->chiavequadro(m_oQuadro->Gruppo() + k.substr(k.size() - 1));
        });
        PassoMul([&] { m->dicfilename(applicazione_); });
        AttaccaMul(*m, frame, *this);
        // The quadro key goes back to the panel's after the section's sub-panel opened.
        PassoMul([&] { Dichiarazione()->QuadroAttivo(m_oQuadro->Chiave()); });
    }
    // 3.-5. Every control and the grid bound to the working record.
    for (KelControlloBase* c : collegati_) {
        try {
            c->Attach(m_oRecord);
        } catch (...) {
            // errors skipped
        }
    }
    if (Sotto760())
        for (int r = 1; r <= 5; ++r)
            for (int c = 2; c <= 6; ++c)
                if (auto* k = griglia_->FieldFromCoords(r, c)) k->setKelControlProperty(QStringLiteral("KelLenL"), 11);
    griglia_->KelRefresh();
    griglia_->Attach(m_oRecord);
}

// Empties the record and lays the key of section "4". It matches the key in sbNuovaChiave except
// for QTTRSEZ, which is what tells the two stored records apart. Reading, deleting and starting
// afresh go through here so that they address the same record.
void ucRedqrt02::ChiaveSezione4(::Record& r) {
    r.Clear();
    r.Field("QTTR").SetValue("A");
    r.Field("QTCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    r.Field("QTTRSEZ").SetValue("4");
    r.Field("QTNUQUA").SetValue(1);
    r.Field("QTCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
}

// Empties the working record and lays the key of section "1", discarding what was in it. Under
// "760" it also prepares the second part of the buffer with the section "4" key. It ends with the
// changed flag off, because a new key alone is nothing to save.
void ucRedqrt02::sbNuovaChiave() {
    m_oRecord->Clear();
    m_oRecord->Field("QTTR").SetValue("A");
    m_oRecord->Field("QTCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    m_oRecord->Field("QTTRSEZ").SetValue("1");
    m_oRecord->Field("QTNUQUA").SetValue(1);
    m_oRecord->Field("QTCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    m_oRecord->Field("QTCTRLADEGU").SetValue("X");
    if (Sotto760()) {
        // The section "4" half starts empty under its own key.
        auto r4 = m_oPds->Record(3);
        ChiaveSezione4(*r4);
        std::string b = Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
        // The buffer holds two elements one after the other: section "1" from 0 and section "4"
        // from LunghezzaElemento. Padding the inserted piece to exactly that length keeps the data
        // behind it in place.
        b.replace(rt::LunghezzaElemento, rt::LunghezzaElemento, Pad(r4->buffer(), rt::LunghezzaElemento));
        m_oRecord->setBuffer(b);
    }
    m_oRecord->setChanged(false);
}

// Reads the stored data into the working buffer and brings the panel in line with it. The key must
// already be laid. Under "760" a second read fills the section "4" part; then come the F24 link,
// the library's entry call and the enabling of the fields. Everything changed on the way is the
// program's doing, so the changed flag is cleared at the end.
void ucRedqrt02::fnLeggiQuadro() {
    try {
        // Section "1" read under the key laid; not on file, a new key.
        const int s = m_oRecord->Leggi(true);
        if (s < 0) {
            const int e = m_oRecord->Iserrno();
            // Not found and end of data are normal for a quadro not yet filled in and pass without
            // a message. Another error is shown, and in both cases the panel goes on with a new
            // key.
            if (e != records::ErrNonTrovato && e != records::ErrFineDati) suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(e));
            sbNuovaChiave();
        } else if (s == 1) {
            // The state is the reverse of the read result: 1 from Leggi gives state 0, and 0 gives
            // state 1, the value Salva also sets once the record is written.
            statoRecord_ = 0;
        } else if (s == 0) {
            statoRecord_ = 1;
        }
        // Section "4": read under its own key; when it is not there the section "1" data stay
        // and the second half starts empty under the section "4" key.
        if (Sotto760()) {
            auto r4 = m_oPds->Record(3);
            // The second record works on the archive already opened for the first, and needs its
            // handle before it is read.
            r4->fdArchivio(m_oPds->Handle(0));
            ChiaveSezione4(*r4);
            const int s4 = r4->Leggi(false);
            if (s4 < 0) {
                const int e = r4->Iserrno();
                if (e != records::ErrNonTrovato && e != records::ErrFineDati)
                    suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(e));
            }
            // With a result other than 0 the record may no longer hold a bare key, so it is
            // emptied and keyed again before it goes into the buffer.
            if (s4 != 0) ChiaveSezione4(*r4);
            std::string b = Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
            b.replace(rt::LunghezzaElemento, rt::LunghezzaElemento, Pad(r4->buffer(), rt::LunghezzaElemento));
            m_oRecord->setBuffer(b);
        }
        // The defaults of a record on file, the F24 links and the library's entry call.
        if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("QTDEFINI").SetValue("S");
        // Comes before the buffer is copied because it writes QTCOMPF24D into the record; in the
        // opposite order the library would not see that amount and the write-back would undo it.
        RegistraLinkF24();
        std::string b = Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
        // The library works on the copy and may change it, so the copy must be written back to the
        // record.
        rt::sbChiamateRT(b, static_cast<int32_t>(statoRecord_));
        m_oRecord->setBuffer(b);
        sbAbilitaCampi();
        m_oRecord->setChanged(false);
        // Kept as the state before editing: Salva gives it to sbAggiornaFlagRT along with the
        // buffer being saved.
        m_sBufferLetto = m_oRecord->buffer();
        if (m_oDisattivazione) m_oDisattivazione->SetVario();
    } catch (...) {
        // 4. the reading ends silently
    }
}

// Declares to the F24 provider how the credit in RT103 is used, then shows the amount the provider
// finds. The row is held by a shared pointer, so its Importo can be read here after Completa has
// run. An exception ends the registration without stopping the reading of the quadro.
void ucRedqrt02::RegistraLinkF24() {
    try {
        m_oF24 = std::make_shared<cUtilizziF24>();
        ::Dichiarazione* d = Dichiarazione();
        ::ChildApp* c = ChildApp().get();
        m_oF24->Inizializza(d, c, d->QuadroAttivo(), 0);
        const int y = fnAnnoStudio(Dichiarazione());
        auto riga = std::make_shared<cRigaUtilizzoF24>();
        // Order number and index together identify the row; DopoCancellazioneConChiave removes it
        // as IdLinkF24RT followed by "$1", so the two places must change together.
        riga->nOrdine = IdLinkF24RT;
        riga->nIndice = 1;
        riga->sCampiUtilizzo = "QTCOMPF24D|QTCOMPF24";
        riga->sDescrizione = "RT103 col.2  - Eccedenza utilizzata " + std::to_string(y);
        riga->sCampiResiduo = "QTRIPRX5I";
        riga->sCodiceTributo = "1130";
        riga->sTipo = "CR";
        // With a year of 2022, payments from 2022 to 2023 are considered, for the reference year
        // 2021.
        riga->nAnnoPagamentoDa = y;
        riga->nAnnoPagamentoA = y + 1;
        riga->nAnnoRiferimentoDa = y - 1;
        riga->nAnnoRiferimentoA = y - 1;
        m_oF24->AggiungiRiga(riga, true);
        m_oF24->Completa(true, true);
        // The second set-up over the working record: the amount already used in F24 is shown
        // beside column 2.
        m_oRecord->Field("QTCOMPF24D").SetValue(riga->Importo());
    } catch (...) {
        // the registration ends silently
    }
}

// Creates the help object from the descriptor's help file and a manual chosen by application. It
// uses the name stored by Carica, so it belongs after it.
void ucRedqrt02::Completa() {
    m_oHelp = fnAiutoPannelloPrincipale(*this, m_oPds ? m_oPds->HelpFile() : std::string(),
                                        Sotto760() ? "\\HRD6.chm" : (applicazione_ == "750" ? "\\HRD5.chm" : "\\HRD4.chm"));
}

// Writes the titles of the six frames that have a titler, taking them from the frame tags. A frame
// with no tag or with "NOLOAD" gets an empty title.
void ucRedqrt02::ImpostaTitoli() {
    // The reverse of the mapping used when the titlers were created: slot 3 stands in frame 4,
    // slot 4 in frame 5, slot 5 in frame 6.
    const int frameDi[6] = {0, 1, 2, 4, 5, 6};
    for (int i = 0; i < 6; ++i) {
        auto* t = titoli_[static_cast<std::size_t>(i)];
        const QString tag = Tag(fratab(frameDi[i]));
        // From "Sezione I@(RT1 - RT11)|Plusvalenze assoggettate ...|MAN" the middle piece, index
        // 1, is the title.
        const QString caption = tag.isEmpty() || tag == QLatin1String("NOLOAD") ? QString() : tag.section(QLatin1Char('|'), 1, 1).trimmed();
        sbColoraTitolo(*t, caption);
    }
}

// Adapts the common form to the active application: column numbers, the reference beside RT103 and
// the rows of the grid. It then gives the prospect buttons their tooltips and enables them. It
// uses the name stored by Carica and the cells defined by CostruisciForm.
void ucRedqrt02::ApplicaLayoutModello() {
    const std::string y = std::to_string(fnAnnoStudio(Dichiarazione()));
    griglia_->KelRefresh();
    if (Sotto760()) {
        for (QLabel* l : findChildren<QLabel*>())
            if (l->property("Tag").toString() == QLatin1String("NOUSC")) l->setVisible(false);
        // These columns carry no printed number under "760". The labels are emptied and not
        // removed, so the grid layout stays as it was.
        for (const auto& [rigo, col] : std::vector<std::pair<std::string, int>>{{"RT32", 1}, {"RT34", 2}, {"RT35", 1}})
            if (QLabel* l = EtichettaColonna(rigo, col)) l->setText(QString());
        lblText2_->setText(QString::fromStdString("Rigo RX36 col. 5 Mod. Redditi " + y));
    } else if (applicazione_ == "750") {
        lblText2_->setText(QString::fromStdString("Rigo RX1 col. 5 Mod. Redditi " + y));
    } else {
        lblText2_->setText(QString::fromStdString("Rigo RX20 col. 5 Mod. Redditi " + y));
        // Without section II-B its grid row has no use: the cells are disabled and the row gets
        // height 0. It is not removed, so rows 4 and 5 keep their coordinates and only their
        // captions change.
        for (int c = 1; c <= 6; ++c)
            if (auto* k = griglia_->FieldFromCoords(3, c)) {
                k->setKelControlName(QStringLiteral("Static Text"));
                k->setEnabled(false);
            }
        griglia_->KelGrid().setRowHeight(3, 0);
        griglia_->FieldFromCoords(4, 1)->setKelControlProperty(QStringLiteral("Text"), QStringLiteral("RT94 SEZ. III"));
        griglia_->FieldFromCoords(5, 1)->setKelControlProperty(QStringLiteral("Text"), QStringLiteral("RT95 SEZ. IV"));
        griglia_->setMinimumHeight(1520 / TwipPerPixel);
        griglia_->KelRefresh();
    }
    for (int i = 0; i < 3; ++i) {
        prosp_[static_cast<std::size_t>(i)]->setToolTip(QString::fromUtf8(kTooltipProspetti[i]));
        sbAbilitaPulsante(prosp_[static_cast<std::size_t>(i)], true);
    }
    for (int i = 0; i < 2; ++i) {
        prospInt_[static_cast<std::size_t>(i)]->setToolTip(QString::fromUtf8(kTooltipIntermediari));
        sbAbilitaPulsante(prospInt_[static_cast<std::size_t>(i)], true);
    }
    // The RT35 button is not set up at start (its caption is left open); it opens the same
    // dialog, titled as its twins.
    prospInt_[2]->setEnabled(true);
}

// Last step of the opening: titles, then layout, then the enabled state of the fields. The changed
// flag is cleared afterwards so that these steps do not make an untouched quadro ask to be saved.
void ucRedqrt02::Concludi() {
    ImpostaTitoli();
    ApplicaLayoutModello();
    sbAbilitaCampi();
    if (m_oRecord) m_oRecord->setChanged(false);
}

// Lets go of the controls and events first, while the record still exists, and only then drops the
// objects. The order keeps a control or a callback from reaching a record already released.
void ucRedqrt02::Rilascia() {
    AttachDetach(false);
    eventi_.Scollega();
    // The dialogs kept here hold plain pointers to the help object and to the descriptor set, so
    // they must go before those two.
    dialoghi_.clear();
    m_oDisattivazione.reset();
    m_oRecord.reset();
    m_oPds.reset();
    m_oHelp.reset();
    m_oF24.reset();
}

// ---- field steps --------------------------------------------------------------------------------------

void ucRedqrt02::sbAbilitaCampi() {
    if (!m_oRecord) return;
    // The library takes the buffer by reference, so it works on a copy that is written back at the
    // end. The copy is padded to the full length because the offsets may lie anywhere in it.
    std::string b = Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
    for (int r = 1; r <= griglia_->KelGrid().Rows(); ++r)
        for (int c = 1; c <= griglia_->KelGrid().Columns(); ++c) {
            KelCellaGriglia* k = griglia_->FieldFromCoords(r, c);
            // Passes over the captions and the empty cells, which have no field to ask about.
            if (!k || k->KelMacro().empty()) continue;
            const int inizio = InizioCampo(k->KelMacro());
            if (inizio < 0) continue;
            const int32_t e = rt::fnAbilitaDisabilitaCampoRT(b, inizio, k->KelControlProperty(QStringLiteral("KelCase")).toInt());
            k->setEnabled(chiamate760::CampoAbilitato(chiamate760::Chiamante::RT, e));
        }
    for (KelControlloBase* c : collegati_) {
        // The combo is left out, so its enabled state is not touched here.
        if (!qobject_cast<suite::ui::KelInput*>(c) && !qobject_cast<suite::ui::KelCheck*>(c)) continue;
        // A display stays disabled even when the library would allow entry in the field it
        // repeats.
        if (c->property("KelDisplay").toBool()) continue;
        const int inizio = InizioCampo(c->KelMacro());
        if (inizio < 0) continue;
        c->setEnabled(chiamate760::CampoAbilitato(chiamate760::Chiamante::RT, rt::fnAbilitaDisabilitaCampoRT(b, inizio, c->KelCase())));
    }
    // The flag is taken before the buffer is written back and restored after, so that working out
    // the enabled state does not count as an edit.
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(b);
    m_oRecord->setChanged(cambiato);
    griglia_->KelRefresh();
}

// Runs the library's step for a field just edited: it passes the buffer, offset and case, writes
// the result back and refreshes the controls, since one amount can change others. Returns true
// when the value is refused, which the grid uses as Cancel. Without a record or a known field it
// returns false and does nothing.
bool ucRedqrt02::fnDopoCampo(const std::string& macro, int caso) {
    if (!m_oRecord) return false;
    const int inizio = InizioCampo(macro);
    if (inizio < 0) return false;
    std::string b = Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
    const int32_t r = rt::fnDopoCaseRT(b, inizio, caso);
    // The comparison must come before the write-back, while the record still holds the old
    // content. A change already pending is kept, even when the library alters nothing.
    const bool cambiato = m_oRecord->Changed() || b != m_oRecord->buffer();
    m_oRecord->setBuffer(b);
    m_oRecord->setChanged(cambiato);
    // Comes before the refusal test, so the controls show the written-back buffer in both cases;
    // after a refusal, enabling and checks are left out.
    for (KelControlloBase* k : collegati_) k->AggiornaDaRecord();
    if (chiamate760::DopoCampoRifiutato(chiamate760::Chiamante::RT, r)) return true;
    sbAbilitaCampi();
    CheckFields();
    return false;
}

// ---- verbs --------------------------------------------------------------------------------------------

bool ucRedqrt02::Execute(const std::string& sAzione, bool bManaged) {
    // Verbs are compared in upper case, so the caller's spelling does not matter, but the base
    // class gets the verb as it was written. Moving between records and "NEW" are handled here,
    // the rest is passed on.
    const std::string v = Maiuscolo(sAzione);
    if (VerboSpostamento(v)) {
        if (!m_oRecord) return false;
        return SpostaRecord(*m_oRecord, v);
    }
    if (v == "NEW") {
        try {
            // Relays the key over the working record without asking; what was entered is discarded
            // and the changed flag ends up off.
            if (m_oRecord) sbNuovaChiave();
        } catch (...) {
            // errors ignored
        }
        return true;
    }
    return ucPannelloPrincipaleBase::Execute(sAzione, bManaged);
}

// Writes the working buffer as one record, or two under "760", then updates the F24 provider, the
// quadro's flags and the deactivation. Those follow-ups run only after the writes have succeeded.
// It returns false when there is no record, a pending edit is refused or a write fails.
bool ucRedqrt02::Salva(bool chiudi) {
    // A failure is no save: the system's errors are told, anything else answers false in silence.
    const suite::ui::Avviso avviso{gTitoloQuadro, suite::Icona::Critico, suite::ui::Cattura::Tutto};
    return suite::ui::Frontiera(avviso, [&] {
        if (!m_oRecord) return false;
        // A pending edit the control refuses fails the save.
        if (sbInviaKillFocus() == -1) return false;
        // The modified flag is cleared only once both records are written, so a failed write
        // leaves the quadro asking to be saved.
        const std::string copia = Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
        if (m_oRecord->Save(1) != 0) {
            suite::MostraMessaggio("SCRITTURA:" + std::to_string(m_oRecord->Iserrno()), suite::Pulsanti::OK,
                                   suite::Icona::Nessuna, gTitoloQuadro);
            return false;
        }
        // Section "4", the second half of the buffer, as a record of its own.
        if (Sotto760()) {
            auto r4 = m_oPds->Record(3);
            r4->fdArchivio(m_oPds->Handle(0));
            r4->Clear();
            // The piece from LunghezzaElemento on already carries the section "4" key, laid when
            // the quadro was read or started, so the key is not set again here.
            r4->setBuffer(copia.substr(rt::LunghezzaElemento, rt::LunghezzaElemento));
            if (r4->Save(1) != 0) {
                suite::MostraMessaggio("SCRITTURA 2:" + std::to_string(r4->Iserrno()), suite::Pulsanti::OK,
                                       suite::Icona::Nessuna, gTitoloQuadro);
                return false;
            }
        }
        // The F24 provider, the quadro's flags and the deactivation after a save.
        try {
            if (m_oF24) m_oF24->AllineaRecord(0, 0, *m_oRecord, 0);
        } catch (...) {
            // the provider's update does not stop the save
        }
        // Passes the content just saved and the content read at opening, in that order, with the
        // key of the active quadro.
        rt::sbAggiornaFlagRT(Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale), Pad(m_sBufferLetto, rt::LunghezzaPrincipale),
                             Dichiarazione()->QuadroAttivo(), 1);
        // False here, after a save; the step after a deletion passes true.
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        m_oRecord->setChanged(false);
        // Closing hands the focus back to the host; staying, the record is on file.
        if (chiudi) {
            if (Padre()) Padre()->SetFocus();
        } else {
            statoRecord_ = 1;
        }
        return true;
    });
}

// Runs the library's checks frame by frame and collects the messages in the log, which is emptied
// first. The result is true whatever the checks find; the outcome is in the messages.
bool ucRedqrt02::Controlla() {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    if (log) log->ClearMessages();
    if (!m_oRecord) return true;
    // The frames 0 to 7 (the crypto-assets frame is not visited); a frame not loaded is skipped.
    for (int i = 0; i <= fratab().size() - 2; ++i) {
        const QString tag = Tag(fratab(i));
        if (tag.isEmpty() || tag == QLatin1String("NOLOAD")) continue;
        // Set before the checks run, so that their messages come under this section. For the first
        // frame the piece is "Sezione I@(RT1 - RT11)".
        if (log) log->setActiveSection(tag.section(QLatin1Char('|'), 0, 0));
        // A fresh copy for each frame. It is not written back, so a change made by the checks does
        // not reach the record or the next frame.
        std::string b = Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
        rt::fnControlliPrimaF10RT(b, rt::ModoControlliPrincipale, i);
        if (log) log->SynchMessages();
    }
    if (ucScroller() && ucScroller()->InfoPanel()) ucScroller()->InfoPanel()->Refresh();
    return true;
}

// ---- members ------------------------------------------------------------------------------------------

void ucRedqrt02::SincronizzaAmbiente() {
    // The base environment comes first, then the library's, and the descriptor set is made active
    // last, the same closing order as after a deletion.
    ucPannelloPrincipaleBase::SincronizzaAmbiente();
    rt::sbSettaAmbienteRT();
    if (m_oPds) m_oPds->Attiva();
}

// Empties the working record, key included, and leaves it unchanged as far as saving is concerned.
// The controls are not refreshed here.
void ucRedqrt02::AzzeraDati() {
    if (!m_oRecord) return;
    m_oRecord->Clear();
    m_oRecord->setChanged(false);
}

// Recalculates the quadro, then section III together with it. The section III element lives in the
// sub-panel of its own host, so it is joined to the main buffer for the library call and both
// parts are returned to their owners afterwards.
void ucRedqrt02::AggiornaDati() {
    if (!m_oRecord) return;
    fnDopoCampo("QTCALCMAN1", rt::CasoRicalcolo);
    ucRedQuadriMul* m3 = mul_[1];
    SottoPannello* sotto = m3 ? m3->Pannello() : nullptr;
    // The element comes first and the main buffer follows from LunghezzaElemento. Without an open
    // sub-panel the element is only padding, which keeps the main part at the same offset.
    std::string combinato = Pad(sotto ? sotto->BufferCorrente() : std::string(), rt::LunghezzaElemento) +
                            Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
    rt::fnDopoCaseMulRT(combinato, 0, rt::CasoRicalcoloSezione3);
    if (sotto) {
        std::string e = sotto->BufferCorrente();
        // The sub-panel's buffer may be longer than one element. Only its first LunghezzaElemento
        // characters are replaced, and what lies behind them is kept.
        const std::size_t n = std::max<std::size_t>(e.size(), rt::LunghezzaElemento);
        e = Pad(e, n);
        e.replace(0, rt::LunghezzaElemento, combinato.substr(0, rt::LunghezzaElemento));
        sotto->BufferCorrente(e);
    }
    // Compared before the write-back, as in fnDopoCampo: the flag is set when the library altered
    // the main part and stays set if it was already.
    const bool cambiato = m_oRecord->Changed() || combinato.substr(rt::LunghezzaElemento) != Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
    m_oRecord->setBuffer(combinato.substr(rt::LunghezzaElemento));
    m_oRecord->setChanged(cambiato);
    for (KelControlloBase* k : collegati_) k->AggiornaDaRecord();
}

// Offers the key to the multi-record host that holds the focus, or to the base class when there is
// none. Both arguments are references, or copies, of the key state: KeyCode still being Enter
// after the host's turn means that the host did not use it.
void ucRedqrt02::GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift) {
    // A multi-record host holding the focus sees the key first (Enter moves within its element);
    // what it leaves is Enter as Tab of the panel.
    suite::ui::ucRedQuadriMul* host = nullptr;
    // Climbs from the focused control through its parents and stops at the first host or at this
    // panel.
    for (QWidget* w = ActiveControl(); w && w != this && !host; w = w->parentWidget())
        host = dynamic_cast<suite::ui::ucRedQuadriMul*>(w);
    if (!host) {
        ucPannelloPrincipaleBase::GestioneTasti(KeyCode, Shift);
        return;
    }
    host->GestioneTasti(KeyCode, Shift);
    if (KeyCode != vbKeyReturn || !RetAsTab()) return;
    // Past the element's last control the host is one stop: on to the next control after it.
    sbFuocoDopo([host](const QWidget* w) { return w == host || host->isAncestorOf(w); });
    // Marks the key as used, so that Enter is not acted on a second time after the focus has
    // moved.
    KeyCode = 0;
}

// Tells whether the quadro may be entered. Under "760" the field D6ENTENONRES of the general
// record must not be empty; a missing return, record or field counts as empty, and the user gets a
// message with the result false. The application is asked for directly, so the answer does not
// depend on Carica having run.
bool ucRedqrt02::EnterUSC() {
    // Only the company return has the non-resident entity flag in its frontispiece.
    if (Maiuscolo(fnApplicazioneAttiva()) != "760") return true;
    std::string flag;
    if (Dichiarazione()) {
        if (auto g = Dichiarazione()->RecordGenerale())
            if (::Field* f = g->Fields().Trova("D6ENTENONRES")) flag = f->Testo();
    }
    if (!flag.empty()) return true;
    suite::MostraMessaggio(MessaggioRTNonResidente, suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloRTNonResidente);
    return false;
}

// Finishes the deletion of a quadro: removes the section "4" record and the F24 link, then updates
// flags and deactivation. It opens its own descriptor set and looks up the quadro by key, so it
// does not need a panel that has been loaded.
void ucRedqrt02::DopoCancellazioneConChiave(const std::string& bufferCancellato, const std::string& chiave) {
    applicazione_ = Maiuscolo(fnApplicazioneAttiva());
    auto pds = std::make_unique<Pds>();
    DescrittoreQuadro* q = Dichiarazione() ? Dichiarazione()->TrovaQuadro(chiave) : nullptr;
    // Nothing to do without the quadro, its descriptor or its archive.
    if (!q || !pds->Load(q->NomeDescrittore()) || pds->Handle(0) < 0) return;
    // The section "4" record goes with the deleted one.
    if (Sotto760()) {
        auto r4 = pds->Record(3);
        r4->fdArchivio(pds->Handle(0));
        ChiaveSezione4(*r4);
        // A failed deletion is reported, but the remaining steps still run.
        if (r4->Delete() != 0)
            suite::MostraMessaggio("CANCELLAZIONE 2:" + std::to_string(r4->Iserrno()), suite::Pulsanti::OK,
                                   suite::Icona::Nessuna, gTitoloQuadro);
    }
    // The quadro made active with the library's environment.
    auto rec = pds->Record(0);
    rec->Clear();
    // Set for the length of this method only and cleared on its last line; the quadro belongs to
    // the return, not to this panel.
    m_oQuadro = q;
    Dichiarazione()->QuadroAttivo(q->Chiave());
    rt::sbSettaAmbienteRT();
    pds->Attiva();
    // The F24 links of RT103.
    try {
        auto f24 = std::make_shared<cUtilizziF24>();
        ::Dichiarazione* d = Dichiarazione();
        ::ChildApp* c = nullptr;
        f24->Inizializza(d, c, chiave, 0);
        // Order number, "$" and index, the pair given to the row in RegistraLinkF24.
        chiaviRimosse_ = std::to_string(IdLinkF24RT) + "$1";
        f24->RimuoviRighe(chiaviRimosse_);
    } catch (...) {
        // the step ends silently
    }
    // The quadro's flags.
    rt::sbAggiornaFlagRT(Pad(rec->buffer(), rt::LunghezzaPrincipale), Pad(bufferCancellato, rt::LunghezzaPrincipale), chiave, 1);
    // The deleted record's deactivation.
    rec->setBuffer(bufferCancellato);
    std::shared_ptr<Cdisattivazione> dis;
    SetClasseDisattivazione(dis, Dichiarazione(), {rec}, chiave);
    if (dis) {
        dis->SetVario();
        dis->Disattiva(true);
    }
    m_oQuadro = nullptr;
}

// Opens the dialog behind a prospect button and then brings the quadro up to date. With
// intermediari false, i is 0 to 2 and picks both the dialog and the button in prosp_; with true it
// only picks the button in prospInt_, as the dialog is the same for all of them.
void ucRedqrt02::ApriProspetto(int i, bool intermediari) {
    suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
        std::unique_ptr<ProspettoRT> nuovo;
        ProspettoRT* d = nullptr;
        if (intermediari) {
            // This dialog is made anew at each opening and destroyed when the method ends, while
            // the others are kept in dialoghi_ until Rilascia. The plain pointer d serves both
            // cases without owning either.
            nuovo = CreaProspettoRT(QualeProspettoRT::Intermediari);
            d = nuovo.get();
        } else {
            auto& tenuto = dialoghi_[i];
            // The button's index is used as the enumerator's value, so the enumerators of the
            // three dialogs must agree with the order of prosp_.
            if (!tenuto) tenuto = CreaProspettoRT(static_cast<QualeProspettoRT>(i));
            d = tenuto.get();
        }
        QPushButton* b = intermediari ? prospInt_[static_cast<std::size_t>(i)] : prosp_[static_cast<std::size_t>(i)];
        if (d) {
            // Set at every opening, also for a dialog that was kept, so that it works on the
            // current record and objects.
            d->RecordMan = m_oRecord;
            d->HtmlHelp = m_oHelp.get();
            d->PDS = m_oPds.get();
            d->ChildApp = ChildApp();
            d->ProspCaption = b->toolTip();
            try {
                d->MostraModale();
            } catch (...) {
                // errors of the dialog are ignored
            }
        }
        // The quadro is recalculated even when no dialog was registered or the dialog threw. The
        // result goes back as in fnDopoCampo, with the changed flag set if the buffer differs.
        if (!intermediari && m_oRecord) {
            std::string buf = Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
            rt::CalcoliQuadroRT(buf);
            const bool cambiato = m_oRecord->Changed() || buf != m_oRecord->buffer();
            m_oRecord->setBuffer(buf);
            m_oRecord->setChanged(cambiato);
        }
        Execute("CHECKFIELDS", false);
        sbLasciaPulsante(this);
    });
}

// F1 shows the help of the focused control; Ctrl+M the help manager's page of it.
void ucRedqrt02::keyReleaseEvent(QKeyEvent* e) {
    if (TastoF1Aiuto760(this, e, m_oHelp.get())) return;
    ucPannelloPrincipaleBase::keyReleaseEvent(e);
}

void ucRedqrt02::keyPressEvent(QKeyEvent* e) {
    if (TastoCtrlMAiuto760(e, m_oHelp.get())) return;
    ucPannelloPrincipaleBase::keyPressEvent(e);
}

// ---- registration -------------------------------------------------------------------------------------

void RegistraPannelliRT() {
    // Makes the panels known by their program identifiers, ties the quadro names to them and
    // registers the dialog factories. Until this has run, CreaProspettoRT returns null and the
    // prospect buttons open nothing.
    suite::RegistraClasse(ProgIdRT, [] { return std::make_shared<ucRedqrt02>(); });
    suite::RegistraClasse(ProgIdRT1, [] { return std::make_shared<ucRedqrt01>(); });
    suite::ui::RegistraPannelloQuadro("760_RT", ProgIdRT);
    suite::ui::RegistraPannelloQuadro("760_RT1", ProgIdRT1);
    suite::RegistraClasse(ProgIdRT4, [] { return std::make_shared<ucRedqrt04>(); });
    suite::RegistraClasse(ProgIdRT3, [] { return std::make_shared<ucRedqrt03>(); });
    suite::ui::RegistraPannelloQuadro("760_RT4", ProgIdRT4);
    suite::ui::RegistraPannelloQuadro("760_RT3", ProgIdRT3);
    RegistraProspettoRT(QualeProspettoRT::RT_I, [] { return std::make_unique<frmProspRT_I>(); });
    RegistraProspettoRT(QualeProspettoRT::RT_IIA, [] { return std::make_unique<frmProspRT_IIA>(); });
    RegistraProspettoRT(QualeProspettoRT::RT_IV, [] { return std::make_unique<frmProspRT_IV>(); });
    RegistraProspettoRT(QualeProspettoRT::Intermediari, [] { return std::make_unique<frmProspIntermediari>(); });
}

}  // namespace PANNELLI_NS
