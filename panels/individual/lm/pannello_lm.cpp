/*
 * Edits quadro LM of the 740 return. The constructor builds the controls from the tables below;
 * Carica binds them to the main record, prepares it blank, reads the stored one and fills the
 * derived fields. Calculation and enabling lie in kelrd4qcm02, which works on a fixed-size text
 * buffer: the record is copied out, changed there and copied back. The modules of section II are
 * separate records edited by mul_, and their totals are summed into the main record. Salva writes,
 * Controlla fills the log, and the deletion follow-up opens a descriptor of its own.
 */
#include "pannello_lm.h"

#include <QComboBox>
#include <QStyle>

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <cstring>

#include "tables/attivita/attivita.h"
#include "base/errore.h"
#include "com/colbus.h"
#include "com/registro.h"
#include "outside/KelRd4Qcm02W32/kelrd4qcm02.h"
#include "panels/common/modimpcon.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/isa.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/individual/tr/sezione_tr.h"
#include "panels/individual/tr/forma_tr.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "ui/frontiera.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// The section frames' Tags at design time; frame 1 takes its Tag from the section's quadro.
const char* const kTagSezioni[6] = {
    "Sezione I@(LM1-LM11)|Regime di vantaggio Determinazione del reddito|MAN",
    "Sezione II@(LM21-LM39)|Regime forfetario Determinazione del reddito|MAN",
    "Sezione III@(LM40-LM49)|Determinazione dell'imposta dovuta|MAN",
    "Sezione IV@(LM50 - LM51)|Perdite non compensate|MAN",
    "Determinazione acconti||MAN",
    "Compensazione||MAN",
};
// Positions in fratab(), counted from 0 like the rows of kTagSezioni: section II is the second
// frame and the compensation the sixth.
constexpr int FrameSezione2 = 1, FrameCompensazione = 5;
// Case numbers that go to the library together with a field. The first two are also passed outside
// the form: the regime by sbValidaRegime, the manual calculations by sbTotaliSezione2LM to set off
// a recalculation.
constexpr int CasoRegime = 1030, CasoCalcoliManuali = 1040, CasoAttivita = 1130;
// Key of the activity input in input_. The Change and KelAzione handlers know the field by this
// number, so its row in kInput must keep it.
constexpr int IndiceAttivita = 24;
constexpr int ModelloLM = 64;

// An input of a section: its index, field, case, caption, place (twips).
struct CampoLM {
    int frame;
    // Has to be unique over all frames, not just within one: input_ is a single map keyed by it,
    // and TestoInformazione picks the tooltip by the same number.
    int indice;
    const char* macro;
    int caso;
    const char* caption;
    // The input is placed 300 twips below top, which leaves room for the caption: LM2 with top
    // 1800 sits at 2100.
    int left, top;
};
const CampoLM kInput[] = {
    {0, IndiceAttivita, "QCMCOATT", CasoAttivita, "LM1 Codice attività", 300, 1000},
    {0, 0, "QCMTOTCOMPOS", 1130, "LM2 Componenti positivi", 300, 1800},
    {0, 1, "QCMRMFINAP", 1130, "LM3 Rimanenze finali", 3200, 1800},
    {0, 2, "QCMCOMNEG", 1130, "LM5 Componenti negativi", 300, 2600},
    {0, 3, "QCMCOMNEG1", 1130, "col. 1", 3200, 2600},
    {0, 4, "QCMCOMNEG2", 1130, "col. 2", 6100, 2600},
    {0, 5, "QCMDIFF", 1130, "LM6 Differenza", 300, 3400},
    {0, 9, "QCMCONPREV1", 1130, "LM7 Contributi pagati", 3200, 3400},
    {0, 10, "QCMCONPREV2", 1130, "LM7 Deducibili", 6100, 3400},
    {0, 11, "QCMREDNET", 1130, "LM8 Reddito netto", 300, 4200},
    {0, 42, "QCMPERDPREG1", 1130, "LM9 Misura limitata 80%", 3200, 4200},
    {0, 43, "QCMPERDPREG2", 1130, "LM9 Misura Piena", 6100, 4200},
    {0, 12, "QCMREDPERDIMSOS", 1130, "LM10 Reddito netto", 300, 5000},
    {0, 13, "QCMIMPSOS20", 1130, "LM11 Imposta sostitutiva", 3200, 5000},
    {0, 63, "QCMTOTPERCOL", 1070, "Totale percentuale collaboratori", 6100, 1000},
    {2, 17, "QCMCREIMPPRCASA", 1060, "Riacquisto prima casa", 300, 1000},
    {2, 18, "QCMCREIMPEST", 1060, "Redditi prodotti all'estero", 3200, 1000},
    {2, 19, "QCMCREIMPFONCOM", 1060, "Fondi comuni", 6100, 1000},
    {2, 30, "QCMCREIMPFONPEN", 1060, "Reint.antic.fondi pens.", 300, 1800},
    {2, 33, "QCMABRUZZOALTRI", 1060, "Altri immobili", 3200, 1800},
    {2, 37, "QCMABRUZZOPRINC", 1060, "Abitazione principale", 6100, 1800},
    {2, 45, "QCMCREIMPCASA36", 1060, "Prima casa under 36", 300, 2600},
    {2, 49, "QCM40C15CRSPE", 1050, "Credito spettante", 3200, 2600},
    {2, 51, "QCMCREMEDIA", 1060, "Mediazioni", 6100, 2600},
    {2, 52, "QCMCREIMPNEGARB", 1060, "Negoziazioni e arbitrato", 300, 3400},
    {2, 57, "QCMCREIMPCESSI", 1050, "Credito spettante", 3200, 3400},
    {2, 59, "QCMCREIMPALT", 1060, "Altri crediti d'imposta", 6100, 3400},
    {2, 60, "QCMCREIMPVIDSOR", 1060, "Videosorveglianza", 300, 4200},
    {2, 44, "QCMRITACC1", 1040, "LM41 Ritenute consorzio", 3200, 4200},
    {2, 20, "QCMECCPREDIC", 1040, "LM43 Eccedenza precedente", 6100, 4200},
    {2, 21, "QCMECCPREDICTOT", 1010, "LM43 Totale", 300, 5000},
    {2, 22, "QCMRIPF24I_1_1", 1040, "LM43 Compensata F24 (1792)", 3200, 5000},
    {2, 23, "QCMRIPF24I_1_2", 1040, "LM43 Compensata F24 (1795)", 6100, 5000},
    {3, 25, "QCMTOTPERDPREG", 1130, "LM50 Perdite", 300, 1000},
    {3, 26, "QCMECCRIM", 1130, "LM51 Eccedenza", 3200, 1000},
    {4, 27, "QCMACCVER", 1090, "Acconti versati", 300, 1000},
    {4, 28, "QCMDIFF3MACC", 1080, "Differenza", 3200, 1000},
    {4, 29, "QCMCREDICINTUTI", 1040, "Credito imposta sostitutiva", 300, 1800},
    {4, 31, "QCMRIPF24I_2_1", 1040, "Compensato nel Mod. F24 (1792)", 3200, 1800},
    {4, 32, "QCMRIPF24I_2_2", 1040, "Compensato nel Mod. F24 (1795)", 6100, 1800},
};
// The indices start at 3 because 0, 1 and 2 are the boxes of the bar, made in CostruisciForma and
// kept in the same map check_. These boxes store "X" or a blank, those of the bar "S" or "N".
const SpuntaLM kSpunte[] = {
    {0, 3, "QCMFLAGIMP", 1020, "Impresa", "X", " ", 300, 400},
    {0, 8, "QCMFLAGIMPFAM", 1020, "Impresa familiare", "X", " ", 2200, 400},
    {0, 4, "QCMFLAGAUT", 1020, "Autonomo", "X", " ", 4500, 400},
    {0, 5, "QCMAZICON", 1040, "Azienda coniugale", "X", " ", 6400, 400},
    {0, 6, "QCMFLAGPERILL", 1130, "Perdite illimitate", "X", " ", 8800, 400},
    {4, 7, "QCMACCISA", 1040, "Acconti ISA", "X", " ", 6100, 1000},
    {5, 9, "QCMFLAG1ACC", 1100, "Primo acconto", "X", " ", 300, 3800},
    {5, 10, "QCMFLAG2ACC", 1100, "Secondo acconto", "X", " ", 2600, 3800},
    {5, 11, "QCMVERS1ACC", 1040, "Versamento I acconto", "X", " ", 5000, 3800},
    {5, 12, "QCMVERS2ACC", 1040, "Versamento II acconto", "X", " ", 7800, 3800},
};

// The compensation grid: rows of (text or field, "D" display, "I" input).
struct CellaLM {
    int riga, colonna;
    const char* testo;  // a static text; nullptr for a bound cell
    const char* macro;
    // True makes an input with a case and a help number, false a display cell. The case matters
    // later: AbilitaCelleLM hands it to the library to decide whether the cell can be edited.
    bool ingresso;
};
const CellaLM kCelle[] = {
    {1, 1, "", nullptr, false},          {1, 2, nullptr, "QCMPRIMRATAV", false},
    {1, 3, nullptr, "QCMSECRATAV", false}, {1, 4, "", nullptr, false},
    {2, 1, "Credito disponibile", nullptr, false}, {2, 2, "Credito utilizzato", nullptr, false},
    {2, 3, "Credito utilizzato", nullptr, false},  {2, 4, "Credito residuo", nullptr, false},
    {3, 1, nullptr, "QCMCRIMPSOS2", false}, {3, 2, nullptr, "QCMCREDUTIL1", false},
    {3, 3, nullptr, "QCMCREDUTIL2", false}, {3, 4, nullptr, "QCMCREDRES", false},
    {4, 1, "", nullptr, false}, {4, 2, "", nullptr, false}, {4, 3, "", nullptr, false}, {4, 4, "Totale", nullptr, false},
    {5, 1, "Importi dovuti", nullptr, false}, {5, 2, nullptr, "QCMIMPDOV1", false},
    {5, 3, nullptr, "QCMIMPDOV2", false},     {5, 4, nullptr, "QCMIMPDOVTOT", false},
    {6, 1, "", nullptr, false}, {6, 2, "", nullptr, false}, {6, 3, "", nullptr, false}, {6, 4, "", nullptr, false},
    {7, 1, "Importi da versare", nullptr, false}, {7, 2, nullptr, "QCMIMPVERS1", true},
    {7, 3, nullptr, "QCMIMPVERS2", true},        {7, 4, "", nullptr, false},
};

// The record in a buffer of the library's size, and back.
std::string InBuffer(const Record& r) {
    // The library is told the length BufferLM, so the text must really have it: a shorter record
    // is filled with blanks at the end.
    std::string b = r.buffer();
    b.resize(BufferLM, ' ');
    return b;
}

// Cuts off the padding added by InBuffer, so the record gets back just as many bytes as it holds.
void DaBuffer(Record& r, const std::string& b) {
    const std::size_t n = r.buffer().size();
    r.setBuffer(b.substr(0, n));
}

}  // namespace

// Tells which controls the library may enable or disable: inputs, combos and boxes. KelDisplay is
// excluded by name, so a display does not count as an input even if it passes the first cast.
bool fnControlloInputLM(KelControlloBase* c) {
    return (dynamic_cast<suite::ui::KelInput*>(c) && !dynamic_cast<KelDisplay*>(c)) || dynamic_cast<KelCombo*>(c) ||
           dynamic_cast<suite::ui::KelCheck*>(c);
}

// The library knows a field by its offset in the buffer, not by its name. An unknown name gives
// -1, which the callers pass on unchanged.
int InizioCampoLM(Record& r, const std::string& campo) {
    ::Field* f = r.Fields().Trova(campo);
    return f ? f->Start() : -1;
}

// Enables each bound cell for which the library answers 0 and tells whether at least one is
// enabled, from which the caller sets the state of the grid itself. With bloccato true the library
// is not asked and the bound cells are disabled. The library works on b directly, so the caller
// copies it back into the record.
bool AbilitaCelleLM(KelSpread& griglia, std::string& b, Record& r, bool bloccato) {
    bool celleAttive = false;
    for (int riga = 1; riga <= griglia.KelGrid().Rows(); ++riga)
        for (int col = 1; col <= griglia.KelGrid().Columns(); ++col) {
            KelCellaGriglia* cella = griglia.FieldFromCoords(riga, col);
            if (!cella || cella->KelMacro().empty()) continue;
            const int caso = cella->KelControlProperty(QStringLiteral("KelCase")).toInt();
            const bool attiva = !bloccato && kelrd4qcm02::fnAbilitaDisabilitaCampoCMW32(
                                                 b.data(), BufferLM, InizioCampoLM(r, cella->KelMacro()), caso) == 0;
            cella->setEnabled(attiva);
            celleAttive = celleAttive || attiva;
        }
    return celleAttive;
}

ucRd4qlm01::ucRd4qlm01() {
    CostruisciForma();
    RegistraSenzaArgomenti("CaricaElemento", [this] { CaricaElemento(); });
    RegistraCancellazioneConChiave(
        [this](const std::string& buffer, const std::string& chiave) { DopoCancellazioneConChiave(buffer, chiave); });
    sbTastiAiuto(this, [this] { return m_oHelp.get(); });
}

ucRd4qlm01::~ucRd4qlm01() {
    // The callback given to eventi_ in Carica captures this, so the link is cut before the members
    // go.
    eventi_.Scollega();
}

// ---- form ----------------------------------------------------------------------------------------

void ucRd4qlm01::CostruisciForma() {
    if (auto* barra = qobject_cast<QHBoxLayout*>(picBar()->layout())) {
        cmdContab_ = new QPushButton(QStringLiteral("Riporto moduli contabili (F4)"), picBar());
        cmdContab_->setToolTip(cmdContab_->text());
        QFont f = cmdContab_->font();
        f.setBold(true);
        cmdContab_->setFont(f);
        barra->addWidget(cmdContab_);
        connect(cmdContab_, &QPushButton::clicked, this, [this] { FrontieraQuadro([&] { sbRiportoContabileLM(); }); });
        // Each entry is written as text;value: the field receives "1", "2" or "3", the values that
        // sbValidaRegime and Controlla compare with.
        combo_ = NuovoComboTR(picBar(), 0, "QCMREGIME",
                              QString::fromUtf8("1 - Vantaggio;1|2 - Forfetario;2|3 - Misto;3|"), 0, 0, 4200);
        combo_->setKelCase(CasoRegime);
        {
            // Short lines, so that the chosen one reads whole in the bar at the frame's first size;
            // each regime said in full where the pointer rests on it.
            QComboBox* c = combo_->Combo();
            const char* const perEsteso[] = {"Regime di vantaggio per l'imprenditoria giovanile", "Regime forfetario",
                                             "Regime di vantaggio nella prima frazione del periodo d'imposta e "
                                             "regime forfetario nella seconda"};
            for (int i = 0; i < c->count(); ++i) {
                // The long text is found by the digit at the start of the entry, not by its
                // position: "2 - Forfetario" gives 2 and so perEsteso[1]. An entry without such a
                // digit gives 0 and gets no tooltip.
                const int codice = c->itemText(i).left(1).toInt();
                if (codice >= 1 && codice <= 3) c->setItemData(i, QString::fromUtf8(perEsteso[codice - 1]), Qt::ToolTipRole);
            }
            int largo = 0;
            for (int i = 0; i < c->count(); ++i) largo = std::max(largo, c->fontMetrics().horizontalAdvance(c->itemText(i)));
            // The widest entry sets the minimum; the scroll-bar extent and 24 pixels are added so
            // that the arrow and the frame do not cut it.
            combo_->setMinimumWidth(largo + c->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);
        }
        barra->addWidget(combo_);
        CollegaControllo(combo_);
        auto spunta = [&](int i, const char* macro, const char* caption, int caso, const char* tag) {
            auto* c = NuovoCheckTR(picBar(), i, macro, QString::fromUtf8(caption), QStringLiteral("S"),
                                   QStringLiteral("N"), 0, 0, 1800);
            c->setKelCase(caso);
            if (tag) ImpostaTag(c, QString::fromLatin1(tag));
            barra->addWidget(c);
            check_[i] = c;
            CollegaControllo(c);
        };
        // In simulation sbCollegaControlliLM hides this box because of its "NOSIM" tag.
        spunta(0, "QCMSTAMSN", "Quadro stampato", 1000, "NOSIM");
        spunta(1, "QCMDEFINI", "Definitivo", 0, nullptr);
        spunta(2, "QCMCALCMAN", "Calcoli manuali", CasoCalcoliManuali, nullptr);
    }
    // The six frames come first, since the inputs, boxes and grid below are created inside them.
    // The tag holds title, description and "MAN" separated by bars; Controlla reads the first and
    // third parts.
    for (int i = 0; i < 6; ++i) {
        AggiungiScheda();
        ImpostaTag(fratab(i), QString::fromUtf8(kTagSezioni[i]));
        fratab(i)->setMinimumSize(800, 420);
    }
    for (const CampoLM& c : kInput) {
        auto* k = NuovoControlloTR<suite::ui::KelInput>(fratab(c.frame), c.indice, c.macro, c.left, c.top + 300, 2400, 315);
        k->setKelCase(c.caso);
        DidascaliaTR(fratab(c.frame), QString::fromUtf8(c.caption), k);
        input_[c.indice] = k;
        CollegaControllo(k);
    }
    input_[IndiceAttivita]->setKelAzioni(QString::fromUtf8("F5;Codici attività;F5;True|"));
    // Put into controlli_ by hand: the activity description is bound to the record like the rest,
    // but being a label it needs none of the handlers of CollegaControllo.
    auto* descrizione = NuovoControlloTR<KelLabel>(fratab(0), 0, "QCMDESATT", 3200, 1300, 6000, 315);
    controlli_.push_back(descrizione);
    for (const SpuntaLM& s : kSpunte) {
        auto* c = NuovoCheckTR(fratab(s.frame), s.indice, s.macro, QString::fromUtf8(s.caption), QString::fromLatin1(s.si),
                               QString::fromLatin1(s.no), s.left, s.top, 2200);
        c->setKelCase(s.caso);
        check_[s.indice] = c;
        CollegaControllo(c);
    }
    for (int i = 0; i < 6; ++i) SistemaDidascalieTR(fratab(i));
    // The substitute-tax credit frames of the advances are not shown in simulation.
    auto* credito = RiquadroTR(fratab(4), QStringLiteral("Credito imposta sostitutiva"), 120, 2500, 11000, 1400);
    ImpostaTag(credito, QStringLiteral("NOSIM"));
    auto* compensato = RiquadroTR(credito, QStringLiteral("Credito imposta sostitutiva compensato con altri tributi nel Mod. F24"),
                                  120, 300, 10600, 900);
    ImpostaTag(compensato, QStringLiteral("NOSIM"));

    // Section II: the multi-record control of "740_LM2".
    auto* lay = new QVBoxLayout(fratab(FrameSezione2));
    lay->setContentsMargins(8, 0, 8, 0);
    mul_ = new ucRedQuadriMul(fratab(FrameSezione2));
    mul_->chiavequadro(SezioneLM2);
    mul_->dicfilename("740");
    lay->addWidget(mul_);
    // A saved or deleted module changes the section II totals, so both signals lead to
    // AggiornaDati.
    connect(mul_, &ucRedQuadriMul::ElementoSalvato, this, [this](const QByteArray&) { AggiornaDati(); });
    connect(mul_, &ucRedQuadriMul::ElementoCancellato, this, [this](const QByteArray&) { AggiornaDati(); });

    // Compensation grid.
    griglia_ = new KelSpread(fratab(FrameCompensazione));
    griglia_->setIndex(0);
    griglia_->setIntestazioni({QString(), QStringLiteral("Prima rata acconto"), QStringLiteral("Seconda rata acconto"), QString()});
    for (const CellaLM& c : kCelle) {
        if (c.testo) {
            auto& cella = griglia_->DefinisciCella(c.riga, c.colonna, "", QStringLiteral("static text"));
            cella.setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(c.testo));
            continue;
        }
        auto& cella = griglia_->DefinisciCella(c.riga, c.colonna, c.macro,
                                               c.ingresso ? QStringLiteral("KelInput") : QStringLiteral("KelDisplay"));
        if (c.ingresso) {
            cella.setKelControlProperty(QStringLiteral("KelCase"), 1110);
            cella.setKelControlProperty(QStringLiteral("KelHelp"), 29);
        }
    }
    for (int col = 1; col <= 4; ++col) griglia_->KelGrid().setColWidth(col, 170);
    griglia_->Move(120, 300, 11000, 3300);
    // A cell goes through the same fnDopoModificaCampo as a control, so the library recalculates
    // and can refuse the value. The case comes from the cell, or is 0 when the macro names none.
    connect(griglia_, &KelSpread::CellChange, this, [this](int, const QString& macro, bool& Cancel) {
        FrontieraQuadro([&] {
            KelCellaGriglia* c = griglia_->Field(macro.toStdString());
            const int caso = c ? c->KelControlProperty(QStringLiteral("KelCase")).toInt() : 0;
            Cancel = fnDopoModificaCampo(macro.toStdString(), caso) != 0;
        });
    });
    connect(griglia_, &KelSpread::CellAzione, this, [this](int, const QString& macro, const QString& azione) {
        if (azione == QString::fromUtf8("RiportoContabilità")) FrontieraQuadro([&] { sbDettaglioContabile(macro.toStdString()); });
    });
    connect(griglia_, &KelControlloBase::GotFocus, this, [this](int) { sbGestioneFocusHelp(ucScroller(), griglia_, QString(), 0); });
}

// Adds the control to controlli_, the list used for binding, enabling and lookup by field, and
// connects its events: help on focus, recalculation on change, the F5 and carry-over actions, and
// the tooltip.
void ucRd4qlm01::CollegaControllo(KelControlloBase* c) {
    controlli_.push_back(c);
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        sbGestioneFocusHelp(ucScroller(), c, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
        // By the time Change arrives the record already holds the new regime. The old one is
        // therefore kept at focus, for sbValidaRegime to judge the change and to put it back.
        if (c == combo_) m_sRegimePrecedente = combo_->KelValue().toStdString();
    });
    connect(c, &KelControlloBase::Change, this, [this, c](int Index, bool& Cancel) {
        FrontieraQuadro([&] {
            // The regime has a path of its own, which ends in fnDopoModificaCampo itself; going on
            // from here would run the library twice.
            if (c == combo_) {
                sbValidaRegime(Cancel);
                return;
            }
            // The activity code is looked up first: an unknown code is refused before the library
            // calculates with it.
            if (qobject_cast<suite::ui::KelInput*>(c) && Index == IndiceAttivita) {
                fnAttivitaSezione1(true, Cancel);
                if (Cancel) return;
            }
            Cancel = fnDopoModificaCampo(c->KelMacro(), c->KelCase()) != 0;
        });
    });
    connect(c, &KelControlloBase::KelAzione, this, [this, c](int Index, const QString& azione) {
        FrontieraQuadro([&] {
            if (qobject_cast<suite::ui::KelInput*>(c) && Index == IndiceAttivita) {
                if (azione == QLatin1String("F5")) sbListaAttivita();
                // The description and study code are read again for the code now in the record.
                // Without a message the lookup refuses nothing, so this flag is not looked at.
                bool nessuno = false;
                fnAttivitaSezione1(false, nessuno);
            }
            if (azione == QString::fromUtf8("RiportoContabilità")) sbDettaglioContabile(c->KelMacro());
        });
    });
    connect(c, &KelControlloBase::InfoToolTip, this, [this, c](int Index, int&, int&, QString& testo) {
        if (!qobject_cast<suite::ui::KelInput*>(c)) return;
        // The default text goes in and comes back unchanged when the field has nothing to tell.
        // The scroller shows the result, and the text is then emptied so that the caller has none
        // left to show.
        testo = TestoInformazione(Index, testo);
        if (ucScroller()) ucScroller()->ShowInfoToolTip(testo, c);
        testo.clear();
    });
}

KelControlloBase* ucRd4qlm01::Controllo(const std::string& macro) const {
    for (KelControlloBase* c : controlli_)
        if (Maiuscolo(c->KelMacro()) == Maiuscolo(macro)) return c;
    return nullptr;
}
suite::ui::KelInput* ucRd4qlm01::KelInput(int i) const {
    auto it = input_.find(i);
    return it == input_.end() ? nullptr : it->second;
}
suite::ui::KelCheck* ucRd4qlm01::KelCheck(int i) const {
    auto it = check_.find(i);
    return it == check_.end() ? nullptr : it->second;
}

// ---- set-up ----------------------------------------------------------------------------------------

bool ucRd4qlm01::Carica() {
    // Simulation works on the year after the reference year: with 2022, m_nAnno is 2023. Both
    // members are set first because the F24 rows, the tooltips and the visibility of controls
    // depend on them.
    m_bSimulazione = WfnIsSimulazione() != 0;
    m_nAnno = fnAnnoRiferimento(Dichiarazione()) + (m_bSimulazione ? 1 : 0);
    sbAbilitaContab();
    // Controlla skips a frame tagged "NOLOAD", so the compensation is not checked in simulation.
    if (m_bSimulazione) ImpostaTag(fratab(FrameCompensazione), QStringLiteral("NOLOAD"));
    try {
        const int h = ApriDescrittoreQuadro(m_oPds, *m_oQuadro);
        if (h < 0) return false;
        m_oRecord = m_oPds->Record(0);
        SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), {m_oRecord}, Dichiarazione()->QuadroAttivo());
        sbCollegaControlliLM(true);
        SincronizzaAmbiente();
        m_oRecord->fdArchivio(h);
        if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
        // The callback given to the record's events saves through the host with SaveContinue;
        // without a host it answers false.
        eventi_.Collega(m_oRecord, statoRecord_, [this] { return Padre() && Padre()->Execute("SaveContinue"); });
        // Values set on a record that was never read do not count as changes.
        eventi_.IgnoraModificheNonLetto();
        // The accounting elaboration gets the main record and the record of amounts only when the
        // carry-over is enabled. Salva tests the same two conditions before saving it.
        if (cmdContab_->isEnabled() && m_oBusContabile) {
            sbCreaRecordImportiLM();
            m_oBusContabile->ElabUnico().AggiungiRecord(m_oRecord);
            m_oBusContabile->ElabUnico().AggiungiRecord(m_oRecordImporti);
        }
        // The blank record carries the key fields that the read then looks for, so the two calls
        // cannot change places.
        sbNuovoRecordLM();
        sbLeggiRecordLM();
        return true;
    } catch (...) {
        return false;
    }
}

void ucRd4qlm01::sbAbilitaContab() {
    // 8.-9. The accounting bus; the carry-over button follows what it offers.
    bool abilitato = false;
    try {
        // Without the accounting component the quadro still opens; just the carry-over button
        // stays disabled.
        m_oBusContabile = std::dynamic_pointer_cast<cColBus>(suite::CreaOggetto(suite::ProgIdColBus));
    } catch (...) {
        m_oBusContabile.reset();
    }
    const int anno = fnAnnoRiferimento(Dichiarazione());
    if (m_oBusContabile) {
        if (WIsInCopia() != 0)
            abilitato = modimpcon::fnImportaContabilita(m_oBusContabile.get(), ChildApp().get(), Dichiarazione(), 0, "",
                                                        nullptr, nullptr);
        else
            abilitato = m_oBusContabile->IsRipresaAbilitata(anno, ModelloLM, QuadroLM);
    }
    cmdContab_->setEnabled(abilitato);
    if (abilitato) sbPreparaBus(*m_oBusContabile, true);
}

// Binds or releases section II, the listed controls and the grid, in this order. When binding,
// section II and the grid each have a try of their own, so a failure there does not keep the rest
// from being bound.
void ucRd4qlm01::sbCollegaControlliLM(bool bCollega) {
    if (bCollega) {
        try {
            sbCollegaSezioneMul(*this, *mul_, fratab(FrameSezione2), m_oRecord);
        } catch (...) {
            // a section that cannot be attached stays empty
        }
    } else {
        try {
            mul_->Detach();
        } catch (...) {
            // releasing goes on with the controls
        }
    }
    // In simulation widgets tagged "NOSIM" are hidden, otherwise those tagged "SISIM";
    // "NO_VISIBLE" hides in both cases.
    const QStringList nascosti = m_bSimulazione ? QStringList{QStringLiteral("NO_VISIBLE"), QStringLiteral("NOSIM")}
                                                : QStringList{QStringLiteral("NO_VISIBLE"), QStringLiteral("SISIM")};
    sbCollegaControlliRecord(controlli_, m_oRecord, bCollega, false);
    if (bCollega) {
        // Visibility in simulation: what the Tag marks is hidden, nothing is made visible.
        for (QWidget* w : findChildren<QWidget*>()) {
            const QString t = Tag(w);
            for (const QString& parola : nascosti)
                if (!t.isEmpty() && t.contains(parola) && w != fratab(FrameCompensazione)) w->setVisible(false);
        }
        try {
            griglia_->Attach(m_oRecord);
        } catch (...) {
            // a grid that cannot be bound stays empty; the record is untouched
        }
    } else {
        griglia_->Detach();
    }
}

void ucRd4qlm01::Completa() {
    if (m_oPds && !m_oPds->BasePath().empty()) m_oHelp = fnNuovoAiuto(*this, "\\HRD4.chm");
}

void ucRd4qlm01::Concludi() {
    if (m_oRecord) m_oRecord->setChanged(false);
}

// The library has an environment of its own, set after the base class's, and the descriptor is
// activated last. Carica calls this before the first read, because the after-read steps already
// run the library.
void ucRd4qlm01::SincronizzaAmbiente() {
    ucPannelloPrincipaleBase::SincronizzaAmbiente();
    kelrd4qcm02::WsbSettaAmbienteRd4Qcm02();
    if (m_oPds) m_oPds->Attiva();
}

void ucRd4qlm01::Rilascia() {
    // Ends the accounting copier only when this panel's link started it, never by name.
    modimpcon::sbTerminaCopiaContabilita();
    // Users of the record go first: the invalidation object, the controls and the event link are
    // released while it still exists. The record in turn goes before m_oPds, from which it was
    // taken.
    m_oDisattivazione.reset();
    sbCollegaControlliLM(false);
    eventi_.Scollega();
    m_oRecord.reset();
    m_oRecordImporti.reset();
    m_oPds.reset();
    m_oHelp.reset();
    m_oF24.reset();
    m_oBusContabile.reset();
    m_oBusContabileCM.reset();
    Dichiarazione(nullptr);
}

// ---- record --------------------------------------------------------------------------------------

void ucRd4qlm01::sbNuovoRecordLM() {
    // Prepares the blank main record with key, defaults and payment flags. Carica and
    // CaricaElemento call this before reading, and sbLeggiRecordLM calls it again after a failed
    // read, so that no partly read data stays in the record.
    Record& r = *m_oRecord;
    r.Clear();
    r.fdArchivio(m_oPds->Handle(0));
    r.Field("QQTR").SetValue("A");
    r.Field("QCMCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    r.Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    // Section "1" with number 1 is the main record; the modules of section II carry "2" in the
    // same key field.
    r.Field("QQTRSEZ").SetValue("1");
    r.Field("QUNUQUA").SetValue(1);
    r.Field("QCMSTAMSN").SetValue("N");
    r.Field("QCMDEFINI").SetValue("S");
    r.Field("QCMCALCMAN").SetValue("N");
    r.Field("QCMTRIBUTO_1_1").SetValue(1795);
    r.Field("QCMTRIBUTO_1_2").SetValue(1792);
    r.Field("QCMTRIBUTO_2_1").SetValue(1795);
    r.Field("QCMTRIBUTO_2_2").SetValue(1792);
    try {
        std::shared_ptr<Record> studio = Dichiarazione()->RecordStudio(0);
        ::Field* opzione = studio ? studio->Fields().Trova("REDCOMPCREDACC") : nullptr;
        // The office option "X" presets both advance boxes; any other value leaves them blank.
        if (opzione && opzione->Testo() == "X") {
            r.Field("QCMFLAG1ACC").SetValue("X");
            r.Field("QCMFLAG2ACC").SetValue("X");
        }
    } catch (...) {
        // an office record without the option leaves the flags as the clearing left them
    }
    r.Field("QCMVERS1ACC").SetValue("X");
    r.Field("QCMVERS2ACC").SetValue("X");
    r.setChanged(false);
}

// The read gives 0 for a stored record, 1 for none and a negative value for an error, and
// statoRecord_ turns this round: 1 stored, 0 new. After an error the state is left as it was, and
// letturaFallita_ is kept for Salva, which hands it to the write.
void ucRd4qlm01::sbLeggiRecordLM() {
    try {
        const int s = m_oRecord->Leggi(true);
        letturaFallita_ = false;
        if (s < 0) {
            letturaFallita_ = fnLetturaFallita(*m_oRecord);
            sbNuovoRecordLM();
        } else if (s == 1) {
            statoRecord_ = 0;
        } else if (s == 0) {
            statoRecord_ = 1;
        }
        sbAggiornaDopoLetturaLM();
    } catch (...) {
        // the refresh ends where it failed; the panel shows what it has
    }
}

void ucRd4qlm01::CaricaElemento() {
    sbNuovoRecordLM();
    sbLeggiRecordLM();
}

// Fills what is derived from other records, in an order that matters: totals and F24 values must
// be in the record before the library calculates, and the enable pass comes after the activity
// fields. The changed flag is cleared near the end, since the steps before it write to the record.
void ucRd4qlm01::sbAggiornaDopoLetturaLM() {
    Record& r = *m_oRecord;
    const int anno = fnAnnoStudio(Dichiarazione());
    const std::string quadro = Dichiarazione()->QuadroAttivo();
    std::int16_t no = 0;
    // 1. The default definitive flag of a stored record, the ISA advance box of any other.
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) r.Field("QCMDEFINI").SetValue("S");
    if (statoRecord_ != 1 && fnVerificaQuadriIsa(Dichiarazione(), true, "", true, "") == 1) r.Field("QCMACCISA").SetValue("X");
    // 2. Section II shown again for a flat-rate declarant's new record.
    if (r.Field("QCMREGIME").Testo() == "2" && statoRecord_ == 0) mul_->Refresh();
    // 3.-5. The section II totals, the F24 rows and the library's after-read calls.
    sbTotaliSezione2LM(false);
    sbCaricaRigheF24LM();
    sbChiamataBuffer("sbChiamateW32", static_cast<int>(statoRecord_));
    // 6. A new record with a study code for its activity ticks the ISA advance box.
    if (statoRecord_ == 0 && r.Field("QCMACCISA").IsEmpty()) {
        attivita::fnLeggiAttivita(r.Field("QCMCOATTADEG").Testo(), r, "", "QCMCOATTADEG", "", static_cast<std::int16_t>(anno),
                                  quadro, "QCMCODSTU", "", "", no);
        if (!r.Field("QCMCODSTU").IsEmpty()) r.Field("QCMACCISA").SetValue("X");
    }
    // 7.-8. The activity from the register, and its description and study code from the year's table.
    attivita::sbImpostaAttivitaDaAnagrafica(r, Dichiarazione(), static_cast<std::int16_t>(statoRecord_), "QCMCOATTADEG", "",
                                            "", "", "", "");
    attivita::fnLeggiAttivita(r.Field("QCMCOATT").Testo(), r, "", "QCMCOATT", "", static_cast<std::int16_t>(anno), quadro,
                              "QCMCODSTU", "QCMDESATT", "", no);
    // 9.-10. The grid and the enable pass.
    griglia_->KelRefresh();
    sbAbilitaDisabilitaCampi();
    // The section was attached before the record was read, so its sub-panel found no regime and
    // made the control read-only: under "2" or "3" the control takes the panel's own state again,
    // as a change of the regime gives it.
    if (const std::string regime = r.Field("QCMREGIME").Testo(); regime == "2" || regime == "3") {
        bool nm = NoModifica();
        mul_->NoModifica(nm);
    }
    mul_->Execute("CAMBIOREGIME", true);
    // 11.-13. The record left unchanged, the invalidation object told, the accounting link.
    r.setChanged(false);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
    sbAggiornaCollegamentoLM();
}

// Copies the record out, runs the named library routine and copies the result back. The one name
// acted on is "sbChiamateW32"; with another the data just makes the round trip.
void ucRd4qlm01::sbChiamataBuffer(const char* funzione, int stato) {
    std::string b = InBuffer(*m_oRecord);
    if (std::strcmp(funzione, "sbChiamateW32") == 0) kelrd4qcm02::sbChiamateW32(b.data(), BufferLM, stato);
    DaBuffer(*m_oRecord, b);
}

// ---- field events --------------------------------------------------------------------------------

int ucRd4qlm01::fnDopoModificaCampo(const std::string& sCampo, int nCaso) {
    if (!m_oRecord) return 0;
    std::string b = InBuffer(*m_oRecord);
    const int esito = kelrd4qcm02::fnDopoCaseCMW32(b.data(), BufferLM, InizioCampoLM(*m_oRecord, sCampo), nCaso);
    DaBuffer(*m_oRecord, b);
    if (esito == 1) return -1;
    sbAbilitaDisabilitaCampi();
    CheckFields();
    return 0;
}

void ucRd4qlm01::sbAbilitaDisabilitaCampi() {
    if (!m_oRecord) return;
    // One copy of the record serves the whole pass, controls and cells alike, and goes back into
    // the record once at the end.
    std::string b = InBuffer(*m_oRecord);
    for (KelControlloBase* c : controlli_) {
        try {
            if (!fnControlloInputLM(c)) continue;
            const int esito =
                kelrd4qcm02::fnAbilitaDisabilitaCampoCMW32(b.data(), BufferLM, InizioCampoLM(*m_oRecord, c->KelMacro()), c->KelCase());
            c->setEnabled(esito == 0);
        } catch (...) {
            // each control on its own: one the library cannot judge keeps its state
        }
    }
    const bool celleAttive = AbilitaCelleLM(*griglia_, b, *m_oRecord, false);
    // The grid can take the focus while one of its cells can be edited.
    griglia_->setEnabled(celleAttive);
    griglia_->KelRefresh();
    DaBuffer(*m_oRecord, b);
    if (m_oPds) m_oPds->Attiva();
    // The copy back may have changed values the grid shows, so it is drawn again.
    griglia_->KelRefresh();
}

// Looks up QCMCOATT for the year and has the study code and description put into the record.
// Cancel is set to true on refusal and otherwise left alone, so it must come in as false. An empty
// code is not refused, and without bMessaggio nothing is.
void ucRd4qlm01::fnAttivitaSezione1(bool bMessaggio, bool& Cancel) {
    Record& r = *m_oRecord;
    std::int16_t no = 0;
    const std::int16_t esito =
        attivita::fnLeggiAttivita(r.Field("QCMCOATT").Testo(), r, "", "QCMCOATT", "",
                                  static_cast<std::int16_t>(fnAnnoStudio(Dichiarazione())), Dichiarazione()->QuadroAttivo(),
                                  "QCMCODSTU", "QCMDESATT", "", no);
    if (bMessaggio && esito < 0 && !r.Field("QCMCOATT").IsEmpty()) {
        suite::MostraMessaggio(MessaggioAttivitaInesistente, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                               TitoloAttivitaInesistente);
        Cancel = true;
    }
}

void ucRd4qlm01::sbListaAttivita() {
    static ListaVista lista;  // one lookup view for the whole library
    // The view takes and returns its text in a wide blank-filled field with the code in the first
    // 6 characters: "4711" becomes "4711" and 1020 blanks, and the choice is read back from the
    // same 6.
    std::string testo(1024, ' ');
    std::string valore = m_oRecord->Field("QCMCOATT").Testo();
    if (valore.size() > 6) valore.resize(6);
    testo.replace(0, valore.size(), valore);
    if (lista.Mostra("unico7v1", testo, "", 1) == 0) {
        m_oRecord->Field("QCMCOATT").SetValue(testo.substr(0, 6));
        if (auto* c = KelInput(IndiceAttivita)) c->AggiornaDaRecord();
    } else if (auto* c = KelInput(IndiceAttivita)) {
        // Closed without a choice: the record is untouched and the cursor goes back to the input.
        c->setFocus();
    }
}

void ucRd4qlm01::AggiornaDati() {
    if (!m_oRecord) return;
    sbTotaliSezione2LM(true);
    // New totals alter the main record too, so it is marked as changed and will be saved, provided
    // the host's state is 0.
    if (Padre() && Padre()->Stato() == 0) m_oRecord->setChanged(true);
}

// ---- regime and section II -------------------------------------------------------------------------

void ucRd4qlm01::sbValidaRegime(bool& Cancel) {
    // The steps below depend on their order: ask first, then delete, then tell section II, and
    // last let the library calculate on the final state. A refusal must leave before the deletion.
    Record& r = *m_oRecord;
    const std::string regime = r.Field("QCMREGIME").Testo();
    // The trimmed copy serves to see whether there was a regime at all; what is put back on
    // refusal is the untrimmed m_sRegimePrecedente.
    std::string prima = m_sRegimePrecedente;
    while (!prima.empty() && prima.back() == ' ') prima.pop_back();
    while (!prima.empty() && prima.front() == ' ') prima.erase(prima.begin());
    // 1. A regime other than "3" over section II modules asks before it goes on.
    if (regime != "3" && !prima.empty()) {
        // The question depends on the regimes alone, not on whether modules exist: from "2" to "1"
        // it is asked, from "2" to "3" or from a blank it is not.
        if (suite::MostraMessaggio(DomandaRegimeLM, suite::Pulsanti::SiNo, suite::Icona::Domanda, gTitoloQuadro, 1) != suite::vbYes) {
            r.Field("QCMREGIME").SetValue(m_sRegimePrecedente);
            combo_->AggiornaDaRecord();
            Cancel = true;
            return;
        }
    }
    // 2. Regime "1" deletes the section II modules.
    if (regime == "1") {
        if (DescrittoreQuadro* q = Dichiarazione()->Quadro(SezioneLM2)) {
            RegistroQuadro* elenco = q->Reg(0);
            elenco->RecordLoadMode(1);
            if (elenco->Apri(3, 1, 1, 1)) {
                // A failed deletion stops the walk with its error instead of trying it forever.
                while (!elenco->Fine()) {
                    // The list is started again with Primo after each deletion, so the next record
                    // taken is the first of those left, until Fine.
                    std::shared_ptr<Record> riga = elenco->Record();
                    if (!riga || riga->Delete() != 0) {
                        suite::MostraMessaggio("CANCELLAZIONE:" + std::to_string(riga ? riga->Iserrno() : 0),
                                               suite::Pulsanti::OK, suite::Icona::Nessuna, gTitoloQuadro);
                        break;
                    }
                    elenco->Primo();
                }
                elenco->Chiudi();
            }
        }
        // Once the modules are gone the walk finds none and the three totals become 0, which the
        // library then takes into its calculation.
        sbTotaliSezione2LM(true);
        Dichiarazione()->AggiornaStatoQuadro(SezioneLM2, true, false);
        mul_->Refresh();
        // Under regime "1" the activity belongs to section I: if section II had a code, its code,
        // boxes and percentages are carried over there.
        if (!r.Field("QCMCOATTADEG").IsEmpty()) {
            r.Field("QCMCOATT").SetValue(r.Field("QCMCOATTADEG").Testo());
            std::int16_t no = 0;
            attivita::fnLeggiAttivita(r.Field("QCMCOATT").Testo(), r, "", "QCMCOATT", "",
                                      static_cast<std::int16_t>(fnAnnoStudio(Dichiarazione())),
                                      Dichiarazione()->QuadroAttivo(), "QCMCODSTU", "QCMDESATT", "", no);
            // Target first, source second. The raw value is copied, so no conversion can alter it.
            const char* copie[][2] = {{"QCMFLAGIMP", "QCMFLAGIMPAD"}, {"QCMFLAGIMPFAM", "QCMFLAGIMPFAMAD"},
                                      {"QCMFLAGAUT", "QCMFLAGAUTAD"}, {"QCMAZICON", "QCMAZICONAD"},
                                      {"QCMTOTPERCOL", "QCMTOTPERCOLAD"}, {"QCMTOTPERTIT", "QCMTOTPERTITAD"}};
            for (const auto& c : copie) r.Field(c[0]).SetRawValue(r.Field(c[1]).RawValue());
        }
    } else {
        // 3. Another regime leaves section II as its editing state says.
        bool nm = NoModifica();
        mul_->NoModifica(nm);
    }
    // 4. Section II told of the new regime.
    mul_->Execute("SELECT", false);
    mul_->Refresh();
    mul_->Execute("CAMBIOREGIME", true);
    // 5. The accounting link shown again.
    if (r.Field("QCMAGGCONTFLAG").Testo() == "B" && cmdContab_->isEnabled())
        if (cColBus* bus = m_bBusCM && m_oBusContabileCM ? m_oBusContabileCM.get() : m_oBusContabile.get())
            ImpostatoStatoCollegamento(bus->Quadri(m_oBusContabile ? m_oBusContabile->KeyQuadro : QuadroLM).Righi, true);
    // 6. The change itself, through the library.
    Cancel = fnDopoModificaCampo("QCMREGIME", CasoRegime) != 0;
}

// Gives a section II record placed just before the declarant's first module: same kind and tax
// code as the main record, section "2", number 0. Nothing has been read yet; the caller starts
// with Requery and goes on with MoveNext.
std::shared_ptr<Record> ucRd4qlm01::ModuliSezione2() const {
    Record& r = *m_oRecord;
    std::shared_ptr<Record> m = m_oPds->Record(3);
    m->fdArchivio(m_oPds->Handle(1));
    m->Clear();
    m->Field("QQTR").SetRawValue(r.Field("QQTR").RawValue());
    m->Field("QQCOFI").SetRawValue(r.Field("QQCOFI").RawValue());
    m->Field("QQTRSEZ").SetValue("2");
    m->Field("QUNUQUA").SetValue(0);
    return m;
}

// Sums three fields over the declarant's modules into the main record. With bDopo true the library
// recalculates at once, as though the manual-calculation box had changed; after a read it is
// false, because sbAggiornaDopoLetturaLM runs the library itself a little later.
void ucRd4qlm01::sbTotaliSezione2LM(bool bDopo) {
    Record& r = *m_oRecord;
    std::shared_ptr<Record> m = ModuliSezione2();
    double imposta = 0, pagati = 0, deducibili = 0;
    for (int s = m->Requery(); s == 0; s = m->MoveNext()) {
        // MoveNext does not stop at the declarant's last module but goes on to whatever follows in
        // key order, so the first record of another kind, tax code or section ends the walk.
        if (m->Field("QQTR").RawValue() != r.Field("QQTR").RawValue() ||
            m->Field("QQCOFI").RawValue() != r.Field("QQCOFI").RawValue() || m->Field("QQTRSEZ").Testo() != "2")
            break;
        imposta += m->Field("QCMIMPSOS20F").Numero();
        pagati += m->Field("QCMCONPREV1F").Numero();
        deducibili += m->Field("QCMCONPREV2F").Numero();
    }
    r.Field("QCMIMPSOS20FTOT").SetValue(imposta);
    r.Field("QCMCONPREV1FTOT").SetValue(pagati);
    r.Field("QCMCONPREV2FTOT").SetValue(deducibili);
    if (bDopo) fnDopoModificaCampo("QCMCALCMAN", CasoCalcoliManuali);
}

void ucRd4qlm01::sbCaricaRigheF24LM() {
    try {
        m_oF24 = std::make_unique<cUtilizziF24>();
        ::Dichiarazione* d = Dichiarazione();
        ::ChildApp* c = ChildApp().get();
        m_oF24->Inizializza(d, c, Dichiarazione()->QuadroAttivo(), 0);
        const int y = m_nAnno;
        struct RigaLM {
            const char* chiave;
            const char* display;
            const char* input;
            const char* tributo;
            const char* credito;
            // True for the rows of the earlier year's excess, false for those of the year itself.
            // With m_nAnno 2022 the first have payment years 2022 to 2023 and refer to 2021, the
            // second have payment year 2023 and refer to 2022.
            bool prima;
        };
        // The keys "10" to "40" are used again by the deletion follow-up to remove the rows, so
        // both places have to agree.
        const RigaLM righe[] = {
            {"10", "QCMRIPF24D_1_1", "QCMRIPF24I_1_1", "QCMTRIBUTO_1_1", "QCMECCPREDICTOT", true},
            {"20", "QCMRIPF24D_1_2", "QCMRIPF24I_1_2", "QCMTRIBUTO_1_2", "QCMECCPREDICTOT", true},
            {"30", "QCMRIPF24D_2_1", "QCMRIPF24I_2_1", "QCMTRIBUTO_2_1", "QCMDAUTILCOMP", false},
            {"40", "QCMRIPF24D_2_2", "QCMRIPF24I_2_2", "QCMTRIBUTO_2_2", "QCMDAUTILCOMP", false},
        };
        for (const RigaLM& d24 : righe) {
            // In simulation the rows "30" and "40" are not made, and the deletion follow-up leaves
            // them out likewise.
            if (!d24.prima && m_bSimulazione) continue;
            auto riga = std::make_shared<cRigaUtilizzoF24>();
            riga->sChiave = d24.chiave;
            riga->sCampoDisplay = d24.display;
            riga->sCampoInput = d24.input;
            riga->sCampiResiduo = d24.credito;
            riga->sCodiceTributo = m_oRecord->Field(d24.tributo).Testo();
            riga->sTipo = "CR";
            riga->sTipiUlteriori = "DR|DR";
            if (d24.prima) {
                riga->sDescrizione = "LM43 - Eccedenze Imposta sostitutiva  " + std::to_string(y - 1);
                riga->nAnnoPagamentoDa = y;
                riga->nAnnoPagamentoA = y + 1;
                riga->nAnnoRiferimentoDa = riga->nAnnoRiferimentoA = y - 1;
                riga->nFlag = 1;
            } else {
                riga->sDescrizione = "Eccedenza LM  " + std::to_string(y);
                riga->nAnnoPagamentoDa = riga->nAnnoPagamentoA = y + 1;
                riga->nAnnoRiferimentoDa = riga->nAnnoRiferimentoA = y;
                riga->nUlteriore = 4;
                riga->nFlag = 0;
            }
            m_oF24->AggiungiRiga(riga, true);
        }
        m_oF24->Completa(true, true);
        m_oF24->CaricaRecord(*m_oRecord, static_cast<int>(statoRecord_), true, true);
    } catch (...) {
        // the provider keeps the rows added before the failure
    }
}

// ---- save, checks, deletion ----------------------------------------------------------------------

bool ucRd4qlm01::Salva(bool chiudi) {
    // The order matters: derived study fields, write, changed flag, then the steps that presuppose
    // a stored record. A failed write returns before any of those.
    try {
        if (!m_oRecord) return false;
        Record& r = *m_oRecord;
        // 1.-2. The study code from the first module that has one.
        if (r.Field("QCMCODSTU").IsEmpty()) {
            // A study code already in the main record stays. Otherwise the modules are read in key
            // order, and in each QCMCODSTU1 to QCMCODSTU6: if module 1 has none and module 2 has
            // its third filled, that one is taken.
            std::shared_ptr<Record> m = ModuliSezione2();
            bool trovato = false;
            for (int s = m->Requery(); s == 0 && !trovato; s = m->MoveNext()) {
                if (m->Field("QQCOFI").RawValue() != r.Field("QQCOFI").RawValue() || m->Field("QQTRSEZ").Testo() != "2") break;
                for (int i = 1; i <= 6 && !trovato; ++i) {
                    const std::string studio = m->Field("QCMCODSTU" + std::to_string(i)).Testo();
                    if (studio.empty()) continue;
                    r.Field("QCMCODSTU").SetValue(studio);
                    trovato = true;
                }
            }
        }
        r.Field("QCMSOGSTUDI").SetValue(r.Field("QCMCODSTU").IsEmpty() ? " " : "X");
        // 3.-4. The changed flag is cleared only once the write is known to have succeeded, so
        // that leaving after a failed write still asks to save.
        if (!fnScriviElemento(r, letturaFallita_)) return false;
        r.setChanged(false);
        // 5. The invalidation object, the quadro's state and the F24 provider.
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        Dichiarazione()->AggiornaStatoQuadro(m_oQuadro->Chiave(), true, false);
        if (m_oF24) m_oF24->CaricaRecord(r, 0, true, true);
        // 6. The accounting elaboration saved with the record.
        if (cmdContab_->isEnabled() && m_oBusContabile) {
            m_oBusContabile->ElabUnico().Save();
            if (m_bSimulazione) sbVerificaPeriodoSimulazioneLM("QCMANNO_SIM", "QCMMESE_SIM", r);
        }
        // 7. "SAVE": the host closes the quadro itself after the True answer.
        return Salvato(chiudi);
    } catch (...) {
        return false;
    }
}

bool ucRd4qlm01::Controlla() {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    // Without a scroller there is no log to fill, and the answer is true as it is after a full
    // pass: the findings lie in the log, not in the return value.
    if (!log || !m_oRecord) return true;
    // Works on a fresh copy of the record that is not copied back, so checking leaves the record
    // as it was. The number is the frame's index, or -1 for the general data.
    auto controlli = [&](int sezione) {
        std::string b = InBuffer(*m_oRecord);
        kelrd4qcm02::WfnControlliPrimaF10(b.data(), BufferLM, -1, sezione);
    };
    // The section is named before the checks and the messages are collected right after, so that
    // they come under their own heading.
    log->setActiveSection(QStringLiteral("Dati generali"));
    controlli(-1);
    log->SynchMessages();
    const std::string regime = m_oRecord->Field("QCMREGIME").Testo();
    for (int i = 0; i < fratab().size(); ++i) {
        const QString tag = Tag(fratab(i));
        if (tag.isEmpty() || tag == QLatin1String("NOLOAD")) continue;
        // "Sezione IV@(LM50 - LM51)|Perdite non compensate|MAN" gives three parts: the first
        // becomes the heading, the third decides that the library checks the frame.
        const QStringList parti = tag.split(QLatin1Char('|'));
        if (parti.size() >= 3 && parti[2] == QLatin1String("MAN")) {
            log->setActiveSection(parti[0]);
            controlli(i);
            log->SynchMessages();
        } else if (i == FrameSezione2 && (regime == "2" || regime == "3")) {
            log->setActiveSection(parti[0]);
            // For section II the log just says whether modules exist: level 3 when there is at
            // least one, level 2 when the regime calls for them and none is there.
            if (mul_->nElementi() > 0) log->AddMessaggio(3, QString::fromUtf8(MessaggioSezione2Compilata), QString());
            else log->AddMessaggio(2, QString::fromUtf8(MessaggioSezione2Mancante), QString());
            log->SynchMessages();
        }
    }
    return true;
}

// Can run on a panel that was not loaded. It therefore reads the simulation flag itself, opens the
// descriptor of the key passed and puts descriptor and record into the members, which the later
// steps use. If the descriptor or its archive cannot be opened, it ends before any row or state is
// touched.
void ucRd4qlm01::DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) {
    if (!Dichiarazione()) return;
    m_bSimulazione = WfnIsSimulazione() != 0;
    DescrittoreQuadro* q = Dichiarazione()->Quadro(sChiave);
    auto pds = std::make_unique<Pds>();
    if (!q || !pds->Load(q->NomeDescrittore()) || pds->Handle(0) < 0) return;
    m_oPds = std::move(pds);
    m_oRecord = m_oPds->Record(q->LayoutPrimoRecord());
    m_oRecord->Clear();
    // The F24 rows of the quadro.
    try {
        cUtilizziF24 f24;
        ::Dichiarazione* d = Dichiarazione();
        ::ChildApp* c = ChildApp().get();
        f24.Inizializza(d, c, sChiave, 0);
        f24.RimuoviRighe(WfnIsSimulazione() != 0 ? "10|20" : "10|20|30|40");
    } catch (...) {
        // the deletion goes on: a failure of the F24 rows must not leave the quadro half-deleted
    }
    // The record stays blank while the F24 rows are removed and then gets the deleted content,
    // from which the invalidation works.
    m_oRecord->setBuffer(sBuffer);
    sbCancellaRiportoLM();
    m_oDisattivazione.reset();
    sbDisattivaCancellato(m_oDisattivazione, Dichiarazione(), {m_oRecord}, sChiave);
    Dichiarazione()->AggiornaStatoQuadro(sChiave, true, false);
}

// ---- tooltips ------------------------------------------------------------------------------------

QString ucRd4qlm01::TestoInformazione(int indice, const QString& proposto) const {
    // The index is the one in kInput. A field with no text of its own gets the proposed text back.
    if (!m_oRecord) return proposto;
    Record& r = *m_oRecord;
    const QString crlf = QStringLiteral("\r\n");
    const QString y = QString::number(m_nAnno);
    auto importo = [&](const char* campo) {
        // Cents are cut off, not rounded, and thousands get the Italian point: 1234.56 shows as
        // 1.234.
        const long long v = static_cast<long long>(r.Field(campo).Numero());
        QLocale it(QLocale::Italian, QLocale::Italy);
        return it.toString(v);
    };
    auto destra = [&](const QString& t) { return QString::fromStdString(attivita::fnAllineaADestra(t.toStdString(), 20)); };
    auto vuoto = [&](const char* campo) { return r.Field(campo).IsEmpty(); };
    const QString venti(20, QLatin1Char(' '));
    if (indice == 9) {
        const char* ivs[] = {"QCMCONTIVS1", "QCMCONTIVS2", "QCMCONTIVS3", "QCMCONTIVS4", "QCMCONTIVS5", "QCMCONTIVS6", "QCMCONTIVS7"};
        bool alcuno = false;
        for (const char* c : ivs) alcuno = alcuno || !vuoto(c);
        // With none of the seven amounts filled the tooltip is empty; the proposed text is not
        // used here.
        if (!alcuno) return QString();
        const QString y1 = QString::number(m_nAnno - 1), y2 = QString::number(m_nAnno + 1);
        QString t;
        if (!vuoto("QCMCONTIVS1"))
            t += QStringLiteral("Contributi INPS IVS a saldo ") + y1 + QStringLiteral(" versato nel ") + y +
                 QStringLiteral(":        ") + venti + destra(importo("QCMCONTIVS1")) + crlf;
        // The heading shows the advances paid, QCMCONTIVS3, and the lines below set them beside
        // those due, QCMCONTIVS2. Either amount alone is enough for the heading.
        if (!vuoto("QCMCONTIVS2") || !vuoto("QCMCONTIVS3")) {
            t += QStringLiteral("Contributi INPS IVS acconti ") + y + QStringLiteral(" (escluso il minimale):   ") + venti +
                 destra(importo("QCMCONTIVS3")) + crlf;
            if (!vuoto("QCMCONTIVS2"))
                t += QStringLiteral("     - Acconti dovuti ") + y + QStringLiteral(" (da quadro IVS ") + y2 +
                     QStringLiteral("):          ") + destra(importo("QCMCONTIVS2")) + crlf;
            if (!vuoto("QCMCONTIVS3"))
                t += QStringLiteral("     - Contributi versati (da quadro IVS ") + y2 + QStringLiteral("):           ") +
                     destra(importo("QCMCONTIVS3")) + crlf;
        }
        if (!vuoto("QCMCONTIVS4"))
            t += QStringLiteral("Contributi INPS IVS sul minimale:") + QString(25, QLatin1Char(' ')) + venti +
                 destra(importo("QCMCONTIVS4")) + crlf;
        if (!vuoto("QCMCONTIVS5"))
            t += QStringLiteral("Contributi INPS L.335/95 a saldo ") + y1 + QStringLiteral(" versato nel ") + y +
                 QStringLiteral(":   ") + venti + destra(importo("QCMCONTIVS5")) + crlf;
        if (!vuoto("QCMCONTIVS6"))
            t += QStringLiteral("Contributi INPS L.335/95 I acconto ") + y + QStringLiteral(" versato nel ") + y +
                 QStringLiteral(": ") + venti + destra(importo("QCMCONTIVS6")) + crlf;
        if (!vuoto("QCMCONTIVS7"))
            t += QStringLiteral("Contributi INPS L.335/95 II acconto ") + y + QStringLiteral(" versato nel ") + y +
                 QStringLiteral(":") + venti + destra(importo("QCMCONTIVS7")) + crlf;
        double totale = 0;
        // QCMCONTIVS2 is not in the sum: it is what was due, while QCMCONTIVS3 is what was paid.
        // The cents are cut after adding, so 10.60 and 10.60 show as 10 each but as 21 in the
        // total.
        for (const char* c : {"QCMCONTIVS1", "QCMCONTIVS3", "QCMCONTIVS4", "QCMCONTIVS5", "QCMCONTIVS6", "QCMCONTIVS7"})
            totale += r.Field(c).Numero();
        QLocale it(QLocale::Italian, QLocale::Italy);
        t += QStringLiteral("Totale:") + QString(51, QLatin1Char(' ')) + venti +
             destra(it.toString(static_cast<long long>(totale)));
        return t;
    }
    struct Singolo {
        int indice;
        const char* fonte;
        const char* prima;
        const char* seconda;
    };
    static const Singolo singoli[] = {
        {17, "QCMRIPPRCASA", "Il credito d'imposta per riacquisto prima casa", "ammonta a Euro "},
        {18, "QCMRIPEST", "Il credito d'imposta per i redditi prodotti all'estero", "ammonta a Euro "},
        {19, "QCMRIPFONCOM", "Il credito d'imposta per i fondi comuni", "ammonta a Euro "},
        {30, "QCMRIPFONPEN", "Il credito d'imposta per reintegro anticipazione", "fondi pensione ammonta a Euro "},
        {33, "QCMRIPABRUZZOAL", "Il credito d'imposta per gli Altri immobili", "del Sisma Abruzzo ammonta a Euro:"},
        {37, "QCMRIPABRUZZOPR", "Il credito d'imposta per Abitazione principale", "del Sisma Abruzzo ammonta a Euro:"},
        {45, "QCMRIPCASA36", "Il credito d'imposta per prima casa ", "under 36 ammonta a Euro "},
        {49, "QCMCO15CRSP", "L'importo dei crediti d'imposta utilizzabile per",
         "l'Irpef, risultante dal quadro 'RU' ammonta a Euro "},
        {51, "QCMRIPMEDIA", "Il credito d'imposta per mediazioni", "ammonta a Euro "},
        {52, "QCMRIPNEGARB", "Il credito d'imposta per negoziazioni e arbitrato", "ammonta a Euro "},
        {57, "QCMRIPCESSI", "L'importo dei crediti d'imposta utilizzabile per",
         "l'Irpef, risultante dal quadro 'RU' ammonta a Euro "},
        {59, "QCMRIPALT", "Gli altri crediti d'imposta ammontano", "a Euro "},
        {60, "QCMRIPVIDSOR", "Il credito d'imposta per videosorveglianza", "ammonta a Euro "},
    };
    // An empty source amount gives the proposed text instead of a sentence without a figure.
    for (const Singolo& s : singoli)
        if (s.indice == indice)
            return vuoto(s.fonte) ? proposto
                                  : QString::fromUtf8(s.prima) + crlf + QString::fromUtf8(s.seconda) + importo(s.fonte);
    // Business and family business count as one. For index 43 they take precedence over
    // self-employment when both are ticked.
    const bool impresa = r.Field("QCMFLAGIMP").Testo() == "X" || r.Field("QCMFLAGIMPFAM").Testo() == "X";
    const bool autonomo = r.Field("QCMFLAGAUT").Testo() == "X";
    if (indice == 42) {
        if (impresa && !vuoto("QCMRIPPERDPREG1"))
            return QString::fromUtf8("Le perdite d'impresa utilizzabili in misura limitata dell'80%, riportate ") + crlf +
                   QStringLiteral("dal modello Redditi ") + y + QStringLiteral(" ammontano a Euro: ") + importo("QCMRIPPERDPREG1");
        return proposto;
    }
    if (indice == 43) {
        if (!impresa && !autonomo) return proposto;
        // A business reads the fields ending in 2 and 4, self-employment those ending in 3 and 5.
        // If both amounts are empty the result is an empty text, not the proposed one.
        const char* prima = impresa ? "QCMRIPPERDPREG2" : "QCMRIPPERDPREG3";
        const char* seconda = impresa ? "QCMRIPPERDPREG4" : "QCMRIPPERDPREG5";
        QString t;
        if (!vuoto(prima))
            t = QStringLiteral("Le perdite (regime vantaggio) utilizzabili in misura piena riportate dal") + crlf +
                QStringLiteral("modello Redditi ") + y + QStringLiteral(" ammontano a Euro: ") + importo(prima) + crlf;
        if (!vuoto(seconda))
            t += QStringLiteral("Le perdite (Gestione ordinaria) utilizzabili in misura piena riportate dal") + crlf +
                 QStringLiteral("modello Redditi ") + y + QStringLiteral(" ammontano a Euro: ") + importo(seconda);
        return t;
    }
    if (indice == 44) {
        if (vuoto("QCMRIPRITACC1") && vuoto("QCMRIPRITACC2")) return proposto;
        return QStringLiteral("Le ritenute cedute dal consorzio ammontano") + crlf + QStringLiteral("a Euro:") +
               importo("QCMRIPRITACC1") + crlf + QStringLiteral("Le ritenute relative al regime di vantaggio") + crlf +
               QStringLiteral("relative a casi particolari ammontano a Euro:") + crlf + importo("QCMRIPRITACC2");
    }
    return proposto;
}

}  // namespace PANNELLI_NS
