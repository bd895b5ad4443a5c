/*
 * Edits the elements of one RT section, five holdings to a record, and turns their instalments
 * into F24 totals. Reading a record fills the totals and keeps three of them as a baseline. Cell
 * changes recalculate the totals on screen, while saving or deleting also updates the separate
 * prospectus record and then compares with the baseline to decide whether the delegation must be
 * deactivated. The totals therefore have to be calculated before the prospectus is written or the
 * comparison made. The active application selects between two layouts built side by side, and a
 * separate verb copies in the previous year's elements.
 */
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "comune_rt.h"
#include "pannellirt.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/company/common/chiamate760.h"
#include "panels/company/common/modquadrort.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/kelspread.h"

namespace PANNELLI_NS {

namespace {

inline constexpr const char* TitoloRighe = "Partecipazioni rivalutate art. 2, D. L. n. 282 del 2002 - righi da RT105 a RT106";
inline constexpr const char* TributoRivalutazione = "8055";
inline constexpr const char* TributoSistemiMultilaterali = "8057";
inline constexpr const char* DelegaRate = "760-RATE";
inline constexpr int MeseDelegaRate = 11;
// Section code of the element records: it is handed to the instalment sum and tested on QT1TRSEZ
// during the carry-over. The totals go to a record of the section below.
inline constexpr const char* SezioneElementi = "2";
inline constexpr const char* SezioneProspetto = "3";

// The columns of the main grid.
const std::vector<SottoPannelloRT::ColonnaElemento> kColonne = {
    {.codice = "01", .tipo = "KelInput", .caso = 12150, .help = "2"},
    {.codice = "02", .tipo = "KelCombo", .caso = 12150},
    {.codice = "03", .tipo = "KelInput"},
    {.codice = "07", .tipo = "KelInput", .caso = 12150, .help = "9"},
    {.codice = "08", .tipo = "KelInput"},
    {.codice = "04", .tipo = "KelCheck", .help = "4"},
    {.codice = "05", .tipo = "KelCheck", .help = "5"},
    {.codice = "10", .tipo = "KelCombo"},
    {.codice = "11", .tipo = "KelCheck", .help = "14"},
    {.codice = "06", .tipo = "KelCombo", .help = "8"},
    {.codice = "09", .tipo = "KelCombo", .help = "10", .valori = "; |1;1|2;2|3;3|"},
    {.codice = "", .tipo = "Button"},
};
// Parallel to kColonne, one width per entry. The rest of the code addresses columns by 1-based
// position and not by field code: column 8 is field 10, column 9 is field 11, column 10 is field
// 06. Moving an entry therefore shifts the column literals in InitUSC and sbAbilitaCampi as well
// as kColonneRate.
const std::vector<int> kLarghezze = {87, 45, 87, 70, 80, 29, 29, 110, 29, 120, 32, 19};
// The element grid's instalment columns: the amount to pay, the number of instalments, the button.
const SottoPannelloRT::ColonneRate kColonneRate = {.importo = 5, .numero = 11, .pulsante = 12};
// Entry i heads grid column i + 1; the button in column 12 has no heading.
const char* const kIntestazioni[11] = {"Valori partecipazione", "Aliquot.", "  Imposta  dovuta", "  Imposta  versata",
                                       "Imposta da versare", "Rat.", "Vers. cum.",
                                       "   Partecipazione        possedute al", "Sist. Mul.", " Partecipazione  ceduta",
                                       "N.Rate"};
// Each heading starts 15 units before the previous one ends: the first runs from 15 to 15 + 1335 =
// 1350, the second starts at 1335. A changed width has to move the positions after it.
const int kIntestazioniLeft[11] = {15, 1335, 2010, 3315, 4365, 5565, 6000, 6435, 8085, 8520, 10320};
const int kIntestazioniWidth[11] = {1335, 690, 1320, 1065, 1215, 450, 450, 1665, 450, 1815, 795};

// Three groups of three instalments, and the order matters: 0-2 for holdings at 01/01/2022, 3-5
// for those at 01/01/2023, 6-8 for those at 01/01/2023 in multilateral systems. fnCalcolaTotaliF24
// indexes by group start plus instalment, and fnScriviProspettoRate cuts the list at 6.
const char* const kTotali[9] = {"QT1TOTRATA1", "QT1TOTRATA2", "QT1TOTRATA3", "QT1TOTRATA21", "QT1TOTRATA31",
                                "QT1TOTRATA41", "QT1TOTRATA1R", "QT1TOTRATA2R", "QT1TOTRATA3R"};
}  // namespace

ucRedqrt01::ucRedqrt01() {
    CostruisciForm();
}

void ucRedqrt01::ArchivioAperto(int handle) {
    // The library numbers the elements it is asked for in this archive.
    chiamate760::mul02::ArchivioNumerazione(handle);
}

// The result says whether the verb belongs to this panel, not whether the import went through: it
// is true even when the user declines the confirmation.
bool ucRedqrt01::VerboProprio(const std::string& verbo) {
    if (verbo != "IMPORT") return false;
    sbRiportoAnnoPrecedente();
    return true;
}

// Builds the widgets for both layouts without looking at the application or the record; InitUSC
// later hides what does not apply and sbCollegaControlli binds the data.
void ucRedqrt01::CostruisciForm() {
    QVBoxLayout* l = NuovoCorpo();
    l->addLayout(RigaCheckElemento());
    titoloRighe_ = EtichettaRighe(l);
    const QFont grassetto = titoloRighe_->font();

    auto* testata = new QWidget(this);
    testata->setFixedHeight(510 / TwipPerPixel);
    for (int i = 0; i < 11; ++i)
        intestazioni_.push_back(
            IntestazioneGriglia(testata, kIntestazioni[i], grassetto, kIntestazioniLeft[i], kIntestazioniWidth[i]));
    l->addWidget(testata);

    griglia_ = NuovaGrigliaElementi(l, kColonne, kLarghezze);

    auto* box = new QGroupBox(QString::fromUtf8("Importi da versare in F24"), this);
    box->setFont(grassetto);
    auto* g = new QGridLayout(box);
    lbl0_ = new QLabel(QString::fromUtf8("Partecipazioni possedute al 01/01/2022"), box);
    lbl1_ = new QLabel(QString::fromUtf8("Partecipazioni possedute al 01/01/2023 (Rideterm. in sistemi multilaterali)"), box);
    g->addWidget(lbl0_, 0, 0, 1, 2);
    g->addWidget(lbl1_, 0, 2, 1, 2);
    // Read-only field whose content comes from the record field named by the macro once it is
    // attached. It has to stay a KelInput, or at least a KelControlloBase, because
    // sbCollegaControlli casts it without a check.
    auto display = [&](const char* macro) {
        auto* d = new suite::ui::KelInput(box);
        d->setKelMacro(macro);
        d->setEnabled(false);
        d->setProperty("KelDisplay", true);
        d->setFixedWidth(60);
        return d;
    };
    auto* t0 = new QLabel(QStringLiteral("Tributo"), box);
    auto* t1 = new QLabel(QStringLiteral("Tributo"), box);
    display0_ = display("QT1TRIBUTO");
    display1_ = display("QT1TRIBUTO2");
    auto* v0 = new QVBoxLayout;
    v0->addWidget(t0);
    v0->addWidget(display0_);
    v0->addStretch(1);
    auto* v1 = new QVBoxLayout;
    v1->addWidget(t1);
    v1->addWidget(display1_);
    v1->addStretch(1);
    // Makes a two-column grid, fixed label on the left and bound total on the right, with rows
    // numbered from 1 in the order given.
    auto totali = [&](const std::vector<std::pair<const char*, const char*>>& righe) {
        auto* s = new suite::ui::KelSpread(box);
        int r = 1;
        for (const auto& [etichetta, macro] : righe) {
            auto& c1 = s->DefinisciCella(r, 1, "", QStringLiteral("Static Text"));
            c1.setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(etichetta));
            s->DefinisciCella(r, 2, macro, QStringLiteral("KelDisplay"));
            ++r;
        }
        s->KelGrid().setColWidth(1, 140);
        s->KelGrid().setColWidth(2, 120);
        s->setMinimumHeight(930 / TwipPerPixel);
        return s;
    };
    f24_0_ = totali({{"Totale 1ª Rata (2022)", "QT1TOTRATA1"}, {"Totale 2ª Rata (2023)", "QT1TOTRATA2"},
                     {"Totale 3ª Rata (2024)", "QT1TOTRATA3"}});
    f24_1_ = totali({{"Totale 1ª Rata (2023)", "QT1TOTRATA1R"}, {"Totale 2ª Rata (2024)", "QT1TOTRATA2R"},
                     {"Totale 3ª Rata (2025)", "QT1TOTRATA3R"}});
    rival_ = NuovaGrigliaRivalutazione(box);
    // KelGrid counts columns from 1 while the Qt header counts sections from 0, hence the c - 1 in
    // the width calculation below.
    rival_->KelGrid().setColWidth(1, 60);
    // The two years' columns as the form has them, or as wide as their headings where these are wider.
    for (int c = 2; c <= 3; ++c)
        rival_->KelGrid().setColWidth(c, std::max(120, rival_->Tabella()->horizontalHeader()->sectionSizeHint(c - 1)));
    g->addLayout(v0, 1, 0);
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(f24_0_);
    sinistra->addWidget(rival_);
    g->addLayout(sinistra, 1, 1);
    g->addLayout(v1, 1, 2);
    g->addWidget(f24_1_, 1, 3, Qt::AlignTop);
    l->addWidget(box);
    l->addStretch(1);
}

// Anything other than 760 or 750 counts as 740, an empty applicazione_ included, so that member
// must be set before this is asked.
bool ucRedqrt01::In740() const { return applicazione_ != "760" && applicazione_ != "750"; }

// A field missing from the record reads as empty text, the same as a blank cell, so callers need
// no null check.
std::string ucRedqrt01::Cella(::Record& R, const char* codice, int r) const {
    ::Field* f = R.Fields().Trova(Campo(codice, r));
    return f ? f->Testo() : std::string();
}

// ---- opening -------------------------------------------------------------------------------------------

void ucRedqrt01::InitUSC() {
    CursoreAttesa attesa;
    attesa.Imposta();
    // When opening fails the rest is skipped, since the lists and the totals below need the grid's
    // fields and the record.
    if (!ApriElementi(*titoloRighe_, TitoloRighe, *griglia_)) return;
    // The lists of the rate (column 2), of the row kind (10) and, 760 and 750, of the ownership date (8).
    for (int r = 1; r <= 5; ++r) {
        // List entries are shown text, semicolon, stored code, closed by a bar: choosing 16%
        // stores 3. Code that tests these cells compares the stored code, not the text.
        griglia_->FieldFromCoords(r, 2)->setKelControlProperty(
            QStringLiteral("KelValoriDesc"), In740() ? QStringLiteral("14%;2|") : QStringLiteral("14%;2|16%;3|"));
        griglia_->FieldFromCoords(r, 10)->setKelControlProperty(
            QStringLiteral("KelValoriDesc"),
            QStringLiteral("; |1 - RT2;1|2 - RT22;2|3 - RT62-40%;3|4 - RT62-49.72%;4|5 - RT62-58.14%;5|6 - RT83;6|"));
        if (!In740())
            griglia_->FieldFromCoords(r, 8)->setKelControlProperty(QStringLiteral("KelValoriDesc"),
                                                                    QStringLiteral("1 - 01/01/2022;1|2 - 01/01/2023;2|"));
    }
    if (In740()) {
        // 740: columns 2, 8 and 9 out of use, only the first F24 grid and its amount.
        for (int c : {2, 8, 9}) sbNascondiColonna(*griglia_, c);
        // Comes after the columns are hidden, so that the headings close up over the same gaps.
        sbAllineaIntestazioni();
        rival_->setVisible(false);
        f24_0_->setVisible(true);
        f24_1_->setVisible(false);
        display1_->setVisible(false);
        lbl1_->setVisible(false);
    } else {
        // 760, 750: both ownership dates and the revaluation grid.
        lbl0_->setText(lbl0_->text() + QStringLiteral(" e 01/01/2023"));
        // The revaluation grid takes the place of the first F24 grid here, while f24_1_ stays
        // visible beside it.
        f24_0_->setVisible(false);
        rival_->setVisible(true);
    }
    // The F24 totals as on file.
    fnCalcolaTotaliF24(false);
    griglia_->KelRefresh();
}

// Binds or releases the controls. Releasing covers the check boxes and the two tribute fields and
// then returns; binding goes on to the element grid and the totals grids.
void ucRedqrt01::sbCollegaControlli(bool collega) {
    std::vector<KelControlloBase*> check;
    for (auto& [i, c] : check_) check.push_back(c);
    CollegaOgniControllo(check, collega);
    for (QWidget* d : {display0_, display1_}) {
        auto* k = static_cast<KelControlloBase*>(d);
        if (collega) k->Attach(m_oRecord);
        else k->Detach();
    }
    if (!collega) return;
    sbImpostaLunghezzeGriglia(*griglia_);
    griglia_->Attach(m_oRecord);
    // Binds just the totals grids that the active layout shows. RinfrescaF24 and the deletion path
    // make the same split, so the three must change together.
    if (In740()) {
        f24_0_->Attach(m_oRecord);
    } else {
        rival_->Attach(m_oRecord);
        f24_1_->Attach(m_oRecord);
    }
}

// The two tribute codes are defaults written by the program, so the changed flag is cleared
// afterwards; otherwise a new element would look edited before the user typed anything.
void ucRedqrt01::sbImpostaChiave() {
    ImpostaChiaveElemento();
    m_oRecord->Field("QT1TRIBUTO").SetValue(TributoRivalutazione);
    m_oRecord->Field("QT1TRIBUTO2").SetValue(TributoSistemiMultilaterali);
    m_oRecord->setChanged(false);
}

// The order matters: the totals are recalculated first, then the changed flag is cleared because
// that was not a user edit, and then the baseline is taken from the fresh totals. sbAbilitaCampi
// can come last since it restores the flag itself.
void ucRedqrt01::sbDopoLettura() {
    ChiamateIngresso();
    fnCalcolaTotaliF24(true);
    m_oRecord->setChanged(false);
    // The instalment totals as loaded: this panel's own (the delegation check compares with them).
    totaleLetto2_ = m_oRecord->Field("QT1TOTRATA2").Numero();
    totaleLetto21_ = m_oRecord->Field("QT1TOTRATA21").Numero();
    totaleLetto1R_ = m_oRecord->Field("QT1TOTRATA1R").Numero();
    sbAbilitaCampi();
}

// The totals come first because the prospectus is filled from them. The result reports the
// prospectus write alone; the refresh and the delegation check run whatever it was.
bool ucRedqrt01::DopoScrittura() {
    fnCalcolaTotaliF24(true);
    const bool esito = fnScriviProspettoRate();
    RinfrescaF24();
    sbDisattivaDelegaRT();
    return esito;
}

// Updates the screen without writing to the archive. A cross left in column 9 when the date leaves
// 01/01/2023 does not disturb the totals, though it is blanked only afterwards, because the sum
// reads it just for date code 2.
void ucRedqrt01::DopoCambioCella() {
    fnCalcolaTotaliF24(true);
    sbAbilitaCampi();
    RinfrescaF24();
}

// ---- verbs ---------------------------------------------------------------------------------------------

void ucRedqrt01::DopoCancellazioneConChiave(const std::string& bufferCancellato, const std::string& chiave) {
    // Set before anything else because In740 below depends on it.
    applicazione_ = Maiuscolo(fnApplicazioneAttiva());
    if (ApriPerCancellazione(chiave)) {
        m_oRecord->fdArchivio(m_oPds->Handle(0));
        // Starts from a blank record, so the totals calculated below come from the archive and not
        // from the element that has gone.
        m_oRecord->Clear();
        if (In740()) f24_0_->Attach(m_oRecord);
        else {
            rival_->Attach(m_oRecord);
            f24_1_->Attach(m_oRecord);
        }
        SincronizzaAmbiente();
        // The result of the sum chooses the branch: true rewrites the prospectus with the new
        // totals, false removes it.
        if (fnCalcolaTotaliF24(false)) fnScriviProspettoRate();
        else fnCancellaProspettoRate();
        sbDisattivaDelegaRT();
        // Put back only now: loading this buffer replaces the record's content, and the prospectus
        // and the delegation check above still needed the new totals in it. The steps below want
        // the deleted element.
        m_oRecord->setBuffer(bufferCancellato);
        DisattivaCancellato(chiave);
        WsbAggiornaFlag(m_oRecord->buffer(), bufferCancellato, chiave, 1);
    }
    // All three are released whichever layout was attached, and also when the opening failed,
    // before the closing call.
    for (auto* g : {f24_0_, rival_, f24_1_}) g->Detach();
    ChiudiDopoCancellazione();
}

// ---- cells ---------------------------------------------------------------------------------------------

void ucRedqrt01::sbAbilitaCampi() {
    if (!m_oRecord) return;
    // Blanking a cell below would mark the record as changed; the flag is saved here and restored
    // at the end, so enabling fields does not count as an edit.
    const bool cambiato = m_oRecord->Changed();
    AbilitaRigheElemento(*griglia_, kColonneRate, [&](int r) {
        if (In740()) return;
        // 760 and 750: the multilateral systems only for a holding at 01/01/2023.
        ::Field* data = CampoCella(*griglia_, 8, r);
        ::Field* mul = CampoCella(*griglia_, 9, r);
        if (!data || !mul) return;
        // Date code 2 means 01/01/2023. If a row goes from 2 to 1 with the cross set, the cross is
        // removed and the cell disabled; a blank date has the same effect.
        if (data->Testo() != "2") {
            mul->SetValue("");
            AbilitaCella(*griglia_, 9, r, false);
        } else {
            AbilitaCella(*griglia_, 9, r, true);
        }
    });
    m_oRecord->setChanged(cambiato);
    griglia_->KelRefresh();
}

void ucRedqrt01::sbAllineaIntestazioni() {
    // Zero-based positions of the headings over grid columns 2, 8 and 9, the ones hidden for 740.
    // Both lists must agree.
    for (int i : {1, 7, 8}) intestazioni_[static_cast<std::size_t>(i)]->setVisible(false);
    // The first heading keeps its place; its right edge, 15 + 1335 = 1350, is the starting
    // position handed over for the others.
    AllineaIntestazioni(intestazioni_, kIntestazioniLeft[0] + kIntestazioniWidth[0], kIntestazioniWidth);
}

void ucRedqrt01::RinfrescaF24() {
    if (In740()) f24_0_->KelRefresh();
    else {
        rival_->KelRefresh();
        f24_1_->KelRefresh();
    }
}

// ---- instalments and totals --------------------------------------------------------------------------

bool ucRedqrt01::fnCalcolaTotaliF24(bool includiPannello) {
    // Without a record or an archive set there is nothing to add up, and the caller gets the same
    // false as from an unsuccessful sum.
    if (!m_oRecord || !m_oPds) return false;
    const bool cambiato = m_oRecord->Changed();
    // Starting from zero matters because all nine fields are overwritten below: a group with no
    // rows left goes back to 0 instead of keeping its old total.
    double tot[9] = {};
    auto accumula = [&](int r, ::Record& Q) {
        std::string data = Cella(Q, "10", r);
        // In the individual return the holding date is hidden and never written: its rows count as
        // held at 01/01/2022.
        if (In740() && data.empty()) data = "1";
        int base = -1;
        // Picks the first slot of the row's group. Date 2 with the cross gives 6, so its three
        // instalments go to tot[6], tot[7] and tot[8], which are QT1TOTRATA1R, 2R and 3R; without
        // the cross they go to 3, 4 and 5.
        if (data == "1") base = 0;
        else if (data == "2") base = Cella(Q, "11", r) == "X" ? 6 : 3;
        // In 760 and 750 a row with no date yet adds nothing, even if it already has instalments.
        if (base < 0) return;
        for (int k = 0; k < 3; ++k) tot[base + k] += Q.Field(kRate[5 + k]).Numero();
    };
    // With includiPannello true the rows on screen count too, as needed after an edit; with false
    // the sum rests on the archive.
    const bool esito = SommaRate(SezioneElementi, includiPannello, accumula);
    for (int k = 0; k < 9; ++k) m_oRecord->Field(kTotali[k]).SetValue(tot[k]);
    // Writing the totals is not a user edit, so the earlier state of the flag returns.
    m_oRecord->setChanged(cambiato);
    return esito;
}

// Copies the totals in two ranges, the end index excluded: the first six under tribute 8055, the
// last three under 8057. Both callers run fnCalcolaTotaliF24 just before, which fills the fields
// named in kTotali.
bool ucRedqrt01::fnScriviProspettoRate() {
    auto p = RecordProspetto(SezioneProspetto);
    p->Field("QT3TRIBUTO").SetValue(TributoRivalutazione);
    CopiaTotaliInProspetto(*p, kTotali, 0, 6);
    p->Field("QT3TRIBUTO2").SetValue(TributoSistemiMultilaterali);
    CopiaTotaliInProspetto(*p, kTotali, 6, 9);
    return SalvaProspetto(*p);
}

bool ucRedqrt01::fnCancellaProspettoRate() {
    return CancellaProspetto(SezioneProspetto);
}

// Compares the three totals that fall due in the following year with the baseline from
// sbDopoLettura: the second instalment for holdings at 01/01/2022 and the first instalment of the
// two 01/01/2023 groups. If QT1TOTRATA2 was 500 when read and is 650 now, the delegation is
// deactivated; a change in another instalment leaves it alone.
void ucRedqrt01::sbDisattivaDelegaRT() {
    if (!m_oRecord) return;
    const bool c1 = m_oRecord->Field("QT1TOTRATA2").Numero() != totaleLetto2_;
    // The 01/01/2023 groups do not exist in the 740 layout, so there the first comparison decides
    // alone.
    const bool c2 = !In740() && m_oRecord->Field("QT1TOTRATA21").Numero() != totaleLetto21_;
    const bool c3 = !In740() && m_oRecord->Field("QT1TOTRATA1R").Numero() != totaleLetto1R_;
    if (!(c1 || c2 || c3)) return;
    // One deactivation, however many of the totals due next year changed.
    const int anno = fnAnnoStudio(Dichiarazione()) + 1;
    DisattivaDelegaUnica(Dichiarazione()->Dichiarante().CodiceFiscale().c_str(), anno, MeseDelegaRate, DelegaRate);
    // Back to the year of the return: with 2022 the delegation above is looked up for 2023, but
    // the states are reread for 2022.
    long annoStudio = anno - 1;
    Dichiarazione()->RileggiStati(annoStudio);
}

// Replaces the elements carried over earlier with a new copy of the previous year's, then
// refreshes totals and state. It has two phases, deletion and copy, and a failed deletion cancels
// the copy.
void ucRedqrt01::sbRiportoAnnoPrecedente() {
    // The environment of the library and of the element archive.
    SincronizzaAmbiente();
    rt::elementi::SettaAmbiente();
    // The previous year's model name and archive of the application.
    std::string modello = "ENC", archivio = "\\usr\\red622\\QROB";
    // The values set above are those for 760; the other two cases replace them.
    if (applicazione_ == "750") {
        modello = "SP";
        archivio = "\\usr\\red522\\QU";
    } else if (In740()) {
        modello = "PF";
        archivio = "\\usr\\red422\\QT";
    }
    // The confirmation.
    const std::string domanda =
        "Confermando l'operazione verranno riportate le partecipazioni relative alla rideterminazione del valore delle "
        "partecipazioni, quote o diritti non negoziate nei mercati regolamentati, posseduti alla data del 1° luglio "
        "2011 per le quali il valore di acquisto è stato rideterminato entro il 30 giugno 2012 ai sensi dell'art. 2 "
        "del decreto legge 24 dicembre 2002, n. 282, già indicate in Unico " +
        modello + " 2012" + "\r\n\r\n" + "Si vuole confermare l'operazione?";
    // Any answer but yes leaves before an archive is touched.
    if (suite::MostraMessaggio(domanda, suite::Pulsanti::SiNo, suite::Icona::Domanda, "Attenzione!!") != suite::vbYes)
        return;
    // The previous year's archive, adapted; the declarant's elements read from it.
    FileIsam prec;
    sbApriArchivioAdeguato(&prec, archivio, 1, 1, 0);
    const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    // Acts as both filter and stop condition: the scans end at the first record that fails it, so
    // they rely on a declarant's elements lying next to each other in key order.
    auto stessoDichiarante = [&](::Record& x) {
        return x.State() == records::StatoFatto && !x.Eof() && x.Field("QT1TR").Testo() == "A" && x.Field("QT1CODFIS").Testo() == cf &&
               x.Field("QT1TRSEZ").Testo() == SezioneElementi;
    };
    // Borrows the key of the current record and sets the element number to 0, so that the search
    // starts ahead of the declarant's numbered elements.
    auto posiziona = [&](::Record& x) {
        x.setBuffer(m_oRecord->buffer());
        x.Field("QT1NUMELE").SetValue(0);
        x.Requery();
    };
    // If the archive of the previous year could not be opened, the existing elements are left as
    // they are and just the refresh at the end takes place.
    if (prec.Handle() >= 0) {
        auto C = m_oPds->Record(0);
        C->fdArchivio(m_oPds->Handle(0));
        // C works on the current archive and P on the previous one, but both are created from the
        // same record definition, which is why a buffer read by P can be loaded into C.
        auto P = m_oPds->Record(0);
        P->Attach(prec);
        // 6. The earlier carry-over goes; elements entered by hand stay. Each deletion is checked.
        std::vector<std::string> daTogliere;
        posiziona(*C);
        while (stessoDichiarante(*C)) {
            // QTADEG set to A marks an element as carried over. Buffers are collected first and
            // deleted afterwards, so that deleting does not disturb the position of the scan.
            if (C->Field("QTADEG").Testo() == "A") daTogliere.push_back(C->buffer());
            C->MoveNext();
        }
        bool fermo = false;
        for (const auto& b : daTogliere) {
            C->setBuffer(b);
            if (C->Delete() != 0) {
                suite::MostraMessaggio("CANCELLAZIONE:" + std::to_string(C->Iserrno()), suite::Pulsanti::OK,
                                       suite::Icona::Nessuna, gTitoloQuadro);
                fermo = true;
                break;
            }
        }
        // 7. The copy; each write is checked.
        std::vector<std::string> daCopiare;
        // After a failed deletion some old copies are still there, and copying now would put the
        // same holdings in twice.
        if (!fermo) {
            posiziona(*P);
            while (stessoDichiarante(*P)) {
                daCopiare.push_back(P->buffer());
                P->MoveNext();
            }
        }
        for (const auto& b : daCopiare) {
            C->setBuffer(b);
            // The number from the previous year could clash with an element already present, so
            // each copy asks for a new one just before it is saved.
            C->Field("QT1NUMELE").SetValue(static_cast<long long>(rt::elementi::CercaLast(b)));
            // This mark lets the next carry-over recognise and replace the copy.
            C->Field("QTADEG").SetValue("A");
            for (int r = 1; r <= 5; ++r) {
                ::Field& x = C->Field(Campo("06", r));
                // Moves last year's row kind codes to the current list of column 10: 4 becomes 3
                // and 5 becomes 4, the rest stay. Each cell is changed at most once, so a 5 ends
                // at 4 and does not slide on to 3.
                if (x.Testo() == "4") x.SetValue("3");
                else if (x.Testo() == "5") x.SetValue("4");
            }
            // The first failed write ends the loop; the copies saved before it stay, and the
            // totals below take them into account.
            if (C->Save(1) != 0) {
                suite::MostraMessaggio("SCRITTURA:" + std::to_string(C->Iserrno()), suite::Pulsanti::OK,
                                       suite::Icona::Nessuna, gTitoloQuadro);
                break;
            }
        }
        prec.Close();
    }
    // The totals again and the quadro's state.
    fnCalcolaTotaliF24(true);
    RinfrescaF24();
    std::string k = Dichiarazione()->QuadroAttivo();
    long esito = 0;
    Dichiarazione()->AggiornaStatoQuadro(k, true, false, esito);
    // The host lists the elements again.
    if (Padre()) Padre()->Refresh();
}

}  // namespace PANNELLI_NS
