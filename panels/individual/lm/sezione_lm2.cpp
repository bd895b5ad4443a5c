/*
 * Builds and runs the section of a tax return that works out income under the flat-rate regime,
 * rows LM21 to LM39. Check boxes, inputs and a six-row grid are bound to one record, and the
 * calculation library works on a space-padded copy of that record's buffer, which is then written
 * back. InitUSC has to run first, since it loads the descriptor and binds the record; reading,
 * editing, checking and saving build on it, and TerminaUSC undoes the binding. A change in a
 * control or cell goes to the library, which may refuse it; once accepted, the enabled state is
 * worked out again and the host panel is told. The host's record supplies the regime, the defaults
 * of a first module and the amounts in the tooltips. When an accounting bus can be created, fields
 * are also marked with the state of their accounting entry.
 */
#include "sezione_lm2.h"

#include <QLocale>
#include <QResizeEvent>

#include <cstdlib>
#include <optional>
#include <vector>

#include "tables/attivita/attivita.h"
#include "base/errore.h"
#include "com/registro.h"
#include "outside/KelRd4Qcm02W32/kelrd4qcm02.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/immagine.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/common/supporto/testo.h"
#include "panels/individual/tr/forma_tr.h"
#include "panels/individual/tr/sezione_tr.h"
#include "pannello_lm.h"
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

// Case number of the LM34-LM39 inputs and of grid columns 2 to 6. The library receives it with the
// field's position, both after a change and when asked whether the field is enabled.
constexpr int CasoLM2 = 1140;

// All on the sub-panel's one frame.
const SpuntaLM kSpunte[] = {
    {0, 1, "QCMDEFINI", 0, "Definitivo", "S", "N", 200, 900},
    {0, 2, "QCMCALCMAN", 1140, "Calcoli manuali", "S", "N", 2200, 900},
    {0, 20, "QCMFLAGIMP2", 1220, "Impresa", "X", " ", 200, 1300},
    {0, 21, "QCMFLAGAUT2", 1220, "Autonomo", "X", " ", 2200, 1300},
    {0, 22, "QCMFLAGIMPFAM2", 1220, "Impresa familiare", "X", " ", 4200, 1300},
    {0, 23, "QCMAZICON2", 1240, "A&zienda coniugale non gestita in forma societaria", "X", " ", 200, 1700},
    {0, 11, "QCMSUSSIST", 1140, "Sussistenza requisiti accesso regime (art. 1, c. 54)", "X", " ", 200, 2200},
    {0, 17, "QCMASSENZA", 1140, "Assenza cause ostative applicazione regime (art. 1, c. 57)", "X", " ", 200, 2550},
    {0, 18, "QCMNUOVAATT", 1140, "Nuova attività (art. 1, c. 65)", "X", " ", 200, 2900},
};
// Rows LM34-LM39 as the form lays them: a line of inputs every 700 twips from the top 6200, each
// input of a line 3200 twips right of the one before it, the first at 200.
struct InputLM2 {
    // Key of the control in input_, and the number by which TestoInformazione picks its text (13,
    // 40 and 49), so renumbering an input means changing that method too.
    int indice;
    const char* macro;
    const char* caption;
};
// The place in this table is the place on the form: r=3, c=1 (LM38) gives left 200 + 3200 = 3400
// and top 6200 + 2100 = 8300, with the input itself 300 lower at 8600. Inserting an entry shifts
// those after it in the same line.
const std::vector<std::vector<InputLM2>> kRigheCalcolo = {
    {{57, "QCMREDOPERDFAC", "LM34 Artigiani e commercianti"},
     {58, "QCMREDOPERDFGSA", "LM34 Gestione separata autonomi"},
     {45, "QCMREDOPERDF", "LM34 Totale"}},
    {{49, "QCMCONPREV1F", "LM35 Pagati"}, {46, "QCMCONPREV2F", "LM35 Deducibili"}, {47, "QCMREDNETF", "LM36 Reddito netto"}},
    {{55, "QCMPERDPREGFAC", "LM37 Artigiani e commercianti"},
     {56, "QCMPERDPREGFGSA", "LM37 Gestione separata autonomi"},
     {13, "QCMPERDPREG2F", "LM37 Misura Limitata 80%"},
     {40, "QCMPERDPREG3F", "LM37 Misura Piena"}},
    {{41, "QCMTOTPERDPREGF", "LM37 Totale"},
     {48, "QCMREDPERDIMSOF", "LM38 Reddito al netto delle perdite"},
     {50, "QCMIMPSOS20F", "LM39 Imposta sostitutiva"}},
};

// Integer division, so a remainder of twips is dropped.
int Px(int twip) { return twip / TwipPerPixel; }

}  // namespace

ucRd4qlm02::ucRd4qlm02() {
    ImpostaTag(FraCorpo, QStringLiteral("Sezione II@(LM21-LM39)|Regime forfetario Determinazione del reddito|MAN"));
    CostruisciForma();
}

void ucRd4qlm02::CostruisciForma() {
    for (const SpuntaLM& s : kSpunte) {
        // Boxes 11, 17, 18 and 23 stand alone on their line and get 6000 twips for their long
        // captions. The others share a line at steps of 2000, so 1900 leaves a gap of 100 before
        // the next one.
        auto* c = NuovoCheckTR(FraCorpo, s.indice, s.macro, QString::fromUtf8(s.caption), QString::fromLatin1(s.si),
                               QString::fromLatin1(s.no), s.left, s.top,
                               s.indice == 23 || (s.indice >= 11 && s.indice <= 18) ? 6000 : 1900);
        c->setKelCase(s.caso);
        CollegaControllo(c);
    }
    // The owner's percentage is a display, so it joins controlli_ directly instead of through
    // CollegaControllo: it is bound to the record and refreshed with the rest, but has no change,
    // focus or tooltip handler here.
    auto* tit = NuovoControlloTR<KelDisplay>(FraCorpo, 6, "QCMTOTPERTIT2", 7000, 2500, 1800, 315);
    DidascaliaTR(FraCorpo, QString::fromUtf8("Totale percentuale titolare dell'impresa familiare"), tit);
    controlli_.push_back(tit);
    auto input = [this](const InputLM2& i, int caso, int left, int top) {
        auto* k = NuovoControlloTR<suite::ui::KelInput>(FraCorpo, i.indice, i.macro, left, top + 300, 2800, 315);
        k->setKelCase(caso);
        DidascaliaTR(FraCorpo, QString::fromUtf8(i.caption), k);
        input_[i.indice] = k;
        CollegaControllo(k);
    };
    // Placed by hand rather than through the table because it stands beside the check boxes and
    // has a case of its own, 1270.
    input({63, "QCMTOTPERCOL2", "Totale percentuale collaboratori impresa familiare"}, 1270, 7000, 1300);
    for (std::size_t r = 0; r < kRigheCalcolo.size(); ++r)
        for (std::size_t c = 0; c < kRigheCalcolo[r].size(); ++c)
            input(kRigheCalcolo[r][c], CasoLM2, 200 + 3200 * static_cast<int>(c), 6200 + 700 * static_cast<int>(r));
    griglia_ = new KelSpread(FraCorpo);
    griglia_->setIndex(1);
    griglia_->setIntestazioni(QString::fromUtf8("Rigo|Codice attività|Coeff. redditiv.|Totale comp. positivi|Diritti autore correlati |Reddito per attività")
                                  .split(QLatin1Char('|')));
    // Grid row n stands for form row LM(21+n), so 1 to 6 are LM22 to LM27, and n is also the last
    // digit of the row's field names. The two accounting key methods rely on the same offset of
    // 21.
    for (int n = 1; n <= 6; ++n) {
        const std::string d = std::to_string(n);
        auto& rigo = griglia_->DefinisciCella(n, 1, "", QStringLiteral("static text"));
        rigo.setKelControlProperty(QStringLiteral("Text"), QStringLiteral("LM%1").arg(21 + n));
        auto& att = griglia_->DefinisciCella(n, 2, "QCMCOATT" + d);
        att.setKelControlProperty(QStringLiteral("KelAzioni"), QString::fromUtf8("F5;Codici attività;F5;True|"));
        auto& coeff = griglia_->DefinisciCella(n, 3, "QCMCOEFFREDD" + d, QStringLiteral("KelCombo"));
        // Each entry pairs a label with a one-digit code: 78% goes with code 5.
        coeff.setKelControlProperty(QStringLiteral("KelList"),
                                    QStringLiteral("1 - 40%;1|2 - 54%;2|3 - 62%;3|4 - 67%;4|5 - 78%;5|6 - 86%;6|"));
        griglia_->DefinisciCella(n, 4, "QCMTOTCOMPPOS" + d);
        griglia_->DefinisciCella(n, 5, "QCMDIRAUTCOR" + d);
        griglia_->DefinisciCella(n, 6, "QCMREDDATT" + d);
        // The cells have to be defined before this loop looks them up by coordinates.
        // fnCambioCella reads the property back to learn which case to pass to the library.
        for (int c = 2; c <= 6; ++c) griglia_->FieldFromCoords(n, c)->setKelControlProperty(QStringLiteral("KelCase"), CasoLM2);
    }
    const int larghezze[] = {60, 110, 110, 150, 170, 150};
    for (int col = 1; col <= 6; ++col) griglia_->KelGrid().setColWidth(col, larghezze[col - 1]);
    griglia_->Move(200, 3400, 11000, 2500);
    connect(griglia_, &KelSpread::CellChange, this,
            [this](int, const QString& macro, bool& Cancel) { FrontieraQuadro([&] { Cancel = fnCambioCella(macro.toStdString()); }); });
    // F5 opens the activity list for the cell's field. The accounting detail needs bus_, which
    // stays null when the link was not set up or the bus could not be created, and the action then
    // does nothing.
    connect(griglia_, &KelSpread::CellAzione, this, [this](int, const QString& macro, const QString& azione) {
        FrontieraQuadro([&] {
            if (azione == QLatin1String("F5")) sbListaAttivita(macro.toStdString());
            else if (azione == QString::fromUtf8("RiportoContabilità") && bus_)
                bus_->ShowDettaglioElaborazione(fnChiaveContabileDaCampoLM2(macro.toStdString()));
        });
    });
    FraCorpo->setGeometry(0, 0, Px(11500), Px(9200));
    setMinimumSize(Px(11500), Px(9300));
}

// Puts a control in controlli_, the list that drives record binding, refresh, enabling and
// accounting marks, and wires its signals. A control added to the form without this call or a
// direct push into the list is left out of all of them.
void ucRd4qlm02::CollegaControllo(KelControlloBase* c) {
    controlli_.push_back(c);
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        sbGestioneFocusHelp(ucScroller(), c, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
    });
    // A result of 1 from fnDopoModificaLM2 means the library refused the value, and Cancel passes
    // that on to the control.
    connect(c, &KelControlloBase::Change, this, [this, c](int, bool& Cancel) {
        FrontieraQuadro([&] { Cancel = fnDopoModificaLM2(c->KelMacro(), c->KelCase()) == 1; });
    });
    connect(c, &KelControlloBase::KelAzione, this, [this, c](int, const QString& azione) {
        if (azione == QString::fromUtf8("RiportoContabilità") && bus_)
            FrontieraQuadro([&] { bus_->ShowDettaglioElaborazione(fnChiaveContabileDaCampoLM2(c->KelMacro())); });
    });
    // Inputs have their text shown by the scroller, after which testo is emptied so that the
    // caller gets nothing more to show. Check boxes leave before that and keep the text they
    // proposed.
    connect(c, &KelControlloBase::InfoToolTip, this, [this, c](int Index, int&, int&, QString& testo) {
        if (!dynamic_cast<suite::ui::KelInput*>(c)) return;
        testo = TestoInformazione(Index, testo);
        if (ucScroller()) ucScroller()->ShowInfoToolTip(testo, c);
        testo.clear();
    });
}

// Case-insensitive search that gives the first match, or null. Grid cells are not in controlli_,
// so their names have to be looked up through griglia_.
KelControlloBase* ucRd4qlm02::Controllo(const std::string& macro) const {
    for (KelControlloBase* c : controlli_)
        if (Maiuscolo(c->KelMacro()) == Maiuscolo(macro)) return c;
    return nullptr;
}

// Null when there is no host panel, which is why callers test the result before reading a field.
std::shared_ptr<Record> ucRd4qlm02::RecordPadre() const { return Padre() ? Padre()->RecordPadre() : nullptr; }

// ---- opening -------------------------------------------------------------------------------------

void ucRd4qlm02::InitUSC() {
    cursore_.Imposta();
    if (!Dichiarazione()) Oggetto91();
    // A simulation looks one year ahead: a reference year of 2023 gives 2024 here. This year goes
    // into the tooltip texts, while the accounting bus starts from the unshifted reference year.
    nAnno_ = fnAnnoRiferimento(Dichiarazione()) + (WfnIsSimulazione() != 0 ? 1 : 0);
    gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
    m_oQuadro = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
    if (!fnCaricaRecordLM2()) {
        MostraErroreDescrittore(m_oQuadro->NomeDescrittore());
        return;
    }
    // Help is optional: without a base path m_oHelp stays null and the focus handler passes an
    // empty text.
    if (m_oPds && !m_oPds->BasePath().empty()) m_oHelp = fnNuovoAiuto(*this, "\\HRD4.chm");
    cursore_.Ripristina();
    sbMostraTitolo(fnTitoloDescrizione());
}

// Loads the descriptor and readies the record, in an order that matters: the key is set and the
// record filled with its defaults before controls and grid are bound to it. An exception on the
// way is turned into false, which InitUSC reports with the descriptor's name.
bool ucRd4qlm02::fnCaricaRecordLM2() {
    try {
        m_oPds = std::make_unique<Pds>();
        if (!m_oPds->Load(m_oQuadro->NomeDescrittore())) return false;
        kelrd4qcm02::WsbSettaAmbienteRd4Qcm02();
        gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
        const int h = m_oPds->Handle(m_oQuadro->ArchivioRecord());
        if (h < 0) {
            m_oPds->Attiva();
            return false;
        }
        m_oRecord = m_oPds->Record(m_oQuadro->LayoutPrimoRecord());
        SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), {m_oRecord}, Dichiarazione()->QuadroAttivo());
        m_oRecord->fdArchivio(h);
        // The link with the accounting is in force once the host carried the quadro over ("B").
        if (std::shared_ptr<Record> padre = RecordPadre(); padre && padre->Field("QCMAGGCONTFLAG").Testo() == "B")
            sbImpostaCollegamentoContabileLM2();
        if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
        sbNuovoRecordLM2();
        sbCollegaControlliRecord(controlli_, m_oRecord, true, false);
        griglia_->Attach(m_oRecord);
        // Gives the event handler the record, its state and a way to save, which goes through
        // Execute so that it takes the same path as the save verb.
        eventi_.Collega(m_oRecord, statoRecord_, [this] { return Execute("SaveContinue", 0); });
        m_oPds->Attiva();
        return true;
    } catch (...) {
        return false;
    }
}

void ucRd4qlm02::sbNuovoRecordLM2() {
    if (!m_oRecord || !Dichiarazione()) Oggetto91();
    // Clear has to come first because it would wipe what follows. The identifying fields then come
    // back from the section's image buffer, and the S and N defaults match the values of the first
    // two check boxes.
    m_oRecord->Clear();
    CopiaCampiDaImmagine(*m_oRecord, buffer(), {"QQTR", "QQCOFI", "QQTRSEZ", "QUNUQUA"});
    m_oRecord->Field("QCMCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    m_oRecord->Field("QCMSTAMSN").SetValue("N");
    m_oRecord->Field("QCMDEFINI").SetValue("S");
    m_oRecord->Field("QCMCALCMAN").SetValue("N");
    // Comes last so that filling in the defaults does not count as an edit by the user.
    m_oRecord->setChanged(false);
}

void ucRd4qlm02::CaricaElemento() {
    sbNuovoRecordLM2();
    fnLeggiRecordLM2();
}

void ucRd4qlm02::fnLeggiRecordLM2() {
    // The section's reader is handed two callbacks, one that resets the record and one that calls
    // fnProssimoModuloLM. The follow-up below runs without testing a result, so it has to cope
    // with both a new record (state 0) and a stored one (state 1).
    fnLeggiElementoSezione([this] { sbNuovoRecordLM2(); },
                           [this] { return attivita::fnProssimoModuloLM(*m_oRecord, *m_oPds); });
    sbDopoLetturaLM2();
}

// Completes a record just read or just created. The steps depend on their order: host data and
// activity checks write to the record before the computation reads it, the changed flag is cleared
// after the last write, and controls and grid are refreshed at the end to show the final values.
void ucRd4qlm02::sbDopoLetturaLM2() {
    Record& r = *m_oRecord;
    std::shared_ptr<Record> padre = RecordPadre();
    // 1. The default definitive flag of a stored record.
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) r.Field("QCMDEFINI").SetValue("S");
    // 2. The first module of a flat-rate declarant takes the host's activity data.
    if (padre && statoRecord_ == 0 && r.Field("QUNUQUA").Intero() == 1 && padre->Field("QCMREGIME").Testo() == "2") {
        // The code is treated as if it had been typed, so the library's follow-up for that field
        // runs too. The copies below come after it, so the host's flags and percentages replace
        // whatever that follow-up left in the same fields.
        r.Field("QCMCOATT1").SetValue(padre->Field("QCMCOATTADEG").Testo());
        fnDopoModificaLM2("QCMCOATT1", CasoLM2);
        const char* copie[][2] = {{"QCMFLAGIMP2", "QCMFLAGIMPAD"},   {"QCMFLAGIMPFAM2", "QCMFLAGIMPFAMAD"},
                                  {"QCMFLAGAUT2", "QCMFLAGAUTAD"},   {"QCMAZICON2", "QCMAZICONAD"},
                                  {"QCMTOTPERCOL2", "QCMTOTPERCOLAD"}, {"QCMTOTPERTIT2", "QCMTOTPERTITAD"}};
        for (const auto& c : copie) r.Field(c[0]).SetRawValue(padre->Field(c[1]).RawValue());
    }
    // 3.-4. The regime's rules and the host's contributions flag.
    sbRegolaRegime();
    if (padre) r.Field("QCMCONTRPF").SetRawValue(padre->Field("QCMCONTRP").RawValue());
    // 5. The six activity codes checked against the year's table.
    const std::int16_t anno = static_cast<std::int16_t>(fnAnnoStudio(Dichiarazione()));
    // Results are ignored here, unlike in fnCambioCella: a stored code that is not in the year's
    // table does not stop the record from opening. Field n is paired with QCMCODSTUn.
    for (int n = 1; n <= 6; ++n) {
        const std::string d = std::to_string(n);
        attivita::fnControllaCodiceAttivita(r.Field("QCMCOATT" + d).Testo(), r, "QCMCOATT" + d, anno,
                                            Dichiarazione()->QuadroAttivo(), "QCMCODSTU" + d, "", "", false);
    }
    // 6.-7. The library's computation and the enable pass.
    std::string b = r.buffer();
    // The library works in place on an area of BufferLM characters, so the copy is padded with
    // spaces to that length and cut back to the record's own length before it is stored. The other
    // library calls on the record follow the same pattern.
    b.resize(BufferLM, ' ');
    kelrd4qcm02::WsbCalcolaQuadroCM_MUL(b.data(), BufferLM);
    r.setBuffer(b.substr(0, r.buffer().size()));
    sbAbilitaCampiLM2();
    // 8. The record left unchanged and shown.
    r.setChanged(false);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
    for (KelControlloBase* c : controlli_) c->AggiornaDaRecord();
    griglia_->KelRefresh();
}

// Leaves the section editable for regimes 2 and 3 and locks it for the rest. Without a host record
// the regime is an empty string, which locks it as well. sbAbilitaCampiLM2 reads noModifica_, so
// it has to run after this method for the fields to follow.
void ucRd4qlm02::sbRegolaRegime() {
    std::shared_ptr<Record> padre = RecordPadre();
    const std::string regime = padre ? padre->Field("QCMREGIME").Testo() : std::string();
    if (regime != "2" && regime != "3") {
        bool vero = true;
        if (auto* m = dynamic_cast<ucRedQuadriMul*>(Padre())) m->NoModifica(vero);
        noModifica_ = true;
    } else {
        noModifica_ = false;
    }
    NoModifica(noModifica_);
}

void ucRd4qlm02::sbAbilitaCampiLM2() {
    if (!m_oRecord) return;
    std::string b = m_oRecord->buffer();
    b.resize(BufferLM, ' ');
    for (KelControlloBase* c : controlli_) {
        if (!fnControlloInputLM(c)) continue;
        // The library answers 0 when the field may be edited. In a locked section the test stops
        // at noModifica_ and the library is not asked.
        const bool ok = !noModifica_ &&
                        kelrd4qcm02::fnAbilitaDisabilitaCampoCMW32(b.data(), BufferLM, InizioCampoLM(*m_oRecord, c->KelMacro()), c->KelCase()) == 0;
        c->setEnabled(ok);
    }
    // The cells are evaluated on the same copy as the controls, so anything the library wrote
    // during the loop is carried along and stored once, below.
    const bool celleAttive = AbilitaCelleLM(*griglia_, b, *m_oRecord, noModifica_);
    m_oRecord->setBuffer(b.substr(0, m_oRecord->buffer().size()));
    if (m_oPds) m_oPds->Attiva();
    // The grid can take the focus while one of its cells can be edited.
    griglia_->setEnabled(celleAttive);
    griglia_->KelRefresh();
}

// ---- events --------------------------------------------------------------------------------------

int ucRd4qlm02::fnDopoModificaLM2(const std::string& macro, int caso) {
    // Runs the library's follow-up to a change and returns 1 if the value is refused, 0 otherwise,
    // also when there is no record yet. The buffer is stored before the result is tested, so what
    // the library wrote reaches the record in both cases; the enable pass and the host's update
    // follow only an accepted change.
    if (!m_oRecord) return 0;
    std::string b = m_oRecord->buffer();
    b.resize(BufferLM, ' ');
    const int esito = kelrd4qcm02::fnDopoCaseCMW32(b.data(), BufferLM, InizioCampoLM(*m_oRecord, macro), caso);
    m_oRecord->setBuffer(b.substr(0, m_oRecord->buffer().size()));
    if (esito == 1) return 1;
    sbAbilitaCampiLM2();
    if (Padre()) {
        Padre()->AggiornaDati();
        Padre()->CheckFields();
    }
    return 0;
}

// Returns true to cancel the edit. Activity codes are first checked against the year's table; the
// digit after the eight-letter prefix picks the companion field, so QCMCOATT3 works with
// QCMCODSTU3.
bool ucRd4qlm02::fnCambioCella(const std::string& macro) {
    const std::string m = Maiuscolo(macro);
    if (m.rfind("QCMCOATT", 0) == 0) {
        const std::string n = m.substr(8);
        const std::int16_t esito = attivita::fnControllaCodiceAttivita(
            m_oRecord->Field(m).Testo(), *m_oRecord, m, static_cast<std::int16_t>(fnAnnoStudio(Dichiarazione())),
            Dichiarazione()->QuadroAttivo(), "QCMCODSTU" + n, "", "", false);
        // An empty code is let through so that the user can clear a row. A code that is not found
        // shows the message, puts the focus back on the grid and cancels before the library sees
        // the change.
        if (esito < 0 && !m_oRecord->Field(m).IsEmpty()) {
            suite::MostraMessaggio(MessaggioAttivitaInesistente, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                                   TitoloAttivitaInesistente);
            griglia_->SetFocus();
            return true;
        }
    }
    KelCellaGriglia* c = griglia_->Field(m);
    const int caso = c ? c->KelControlProperty(QStringLiteral("KelCase")).toInt() : CasoLM2;
    return fnDopoModificaLM2(m, caso) == 1;
}

void ucRd4qlm02::sbListaAttivita(const std::string& macro) {
    // Static, so one list object serves every instance of the section and lives on between calls.
    static ListaVista lista;
    // One buffer carries the code in and out: the first six characters hold the current code on
    // entry and the chosen one on return, with spaces after a shorter code. A result other than 0
    // leaves the field as it was.
    std::string testo(1024, ' ');
    std::string valore = m_oRecord->Field(macro).Testo();
    if (valore.size() > 6) valore.resize(6);
    testo.replace(0, valore.size(), valore);
    if (lista.Mostra("unico7v1", testo, "", -1) != 0) return;
    m_oRecord->Field(macro).SetValue(testo.substr(0, 6));
    griglia_->KelRefresh();
}

// Builds the tooltip for inputs 13, 40 and 49 from amounts in the host's record and returns the
// proposed text for the others. The activity flags come from this section's own record, so both
// records have to be there.
QString ucRd4qlm02::TestoInformazione(int indice, const QString& proposto) const {
    std::shared_ptr<Record> padre = RecordPadre();
    if (!padre || !m_oRecord) return proposto;
    Record& h = *padre;
    const QString crlf = QStringLiteral("\r\n"), y = QString::number(nAnno_);
    QLocale it(QLocale::Italian, QLocale::Italy);
    // The cast drops the decimals and the locale adds Italian thousands separators: 12345.67
    // becomes 12.345.
    auto importo = [&](const char* c) { return it.toString(static_cast<long long>(h.Field(c).Numero())); };
    auto presente = [&](const char* c) { return !h.Field(c).IsEmpty(); };
    const bool impresa = m_oRecord->Field("QCMFLAGIMP2").Testo() == "X" || m_oRecord->Field("QCMFLAGIMPFAM2").Testo() == "X";
    const bool autonomo = m_oRecord->Field("QCMFLAGAUT2").Testo() == "X";
    if (indice == 13) {
        if (impresa && presente("QCMRIPPERDPREG1"))
            return QString::fromUtf8("Le perdite d'impresa utilizzabili in misura limitata dell'80%, riportate ") + crlf +
                   QStringLiteral("dal modello Redditi ") + y + QStringLiteral(" ammontano a Euro: ") + importo("QCMRIPPERDPREG1");
        return proposto;
    }
    if (indice == 40) {
        if (!impresa && !autonomo) return proposto;
        // A business, family business included, takes precedence when the self-employed flag is
        // set as well. If neither loss field is filled the text stays empty, and the proposed one
        // is not used.
        const char* prima = impresa ? "QCMRIPPERDPREG2" : "QCMRIPPERDPREG3";
        const char* seconda = impresa ? "QCMRIPPERDPREG4" : "QCMRIPPERDPREG5";
        QString t;
        if (presente(prima))
            t = QStringLiteral("Le perdite (regime vantaggio) utilizzabili in misura piena riportate dal") + crlf +
                QStringLiteral("modello Redditi ") + y + QStringLiteral(" ammontano a Euro: ") + importo(prima) + crlf;
        if (presente(seconda))
            t += QStringLiteral("Le perdite (Gestione ordinaria) utilizzabili in misura piena riportate dal") + crlf +
                 QStringLiteral("modello Redditi ") + y + QStringLiteral(" ammontano a Euro: ") + importo(seconda);
        return t;
    }
    if (indice != 49) return proposto;
    bool alcuno = false;
    for (const char* c : {"QCMCONTIVS1", "QCMCONTIVS2", "QCMCONTIVS3", "QCMCONTIVS4", "QCMCONTIVS5", "QCMCONTIVS6", "QCMCONTIVS7"})
        alcuno = alcuno || presente(c);
    // With all seven contribution fields empty the tooltip is blank rather than the proposed text.
    if (!alcuno) return QString();
    const QString y1 = QString::number(nAnno_ - 1), y2 = QString::number(nAnno_ + 1), venti(20, QLatin1Char(' '));
    // Formats one line with the amount right-aligned in 20 characters. conVenti moves it 20 more
    // to the right into the main column, while the two detail lines of the advances pass false and
    // stand in the inner one. With four-digit years each label comes to 58 characters, like the 7
    // of "Totale:" plus 51 spaces, so a reworded label has to keep that width to stay aligned.
    auto riga = [&](const QString& etichetta, const char* campo, bool conVenti) {
        return etichetta + (conVenti ? venti : QString()) +
               QString::fromStdString(attivita::fnAllineaADestra(importo(campo).toStdString(), 20)) + crlf;
    };
    QString t;
    if (presente("QCMCONTIVS1"))
        t += riga(QStringLiteral("Contributi INPS IVS a saldo ") + y1 + QStringLiteral(" versato nel ") + y + QStringLiteral(":        "), "QCMCONTIVS1", true);
    if (presente("QCMCONTIVS2") || presente("QCMCONTIVS3")) {
        // The heading line carries QCMCONTIVS3, the contributions paid, even when only the amount
        // due in QCMCONTIVS2 is filled.
        t += riga(QStringLiteral("Contributi INPS IVS acconti ") + y + QStringLiteral(" (escluso il minimale):   "), "QCMCONTIVS3", true);
        if (presente("QCMCONTIVS2"))
            t += riga(QStringLiteral("     - Acconti dovuti ") + y + QStringLiteral(" (da quadro IVS ") + y2 + QStringLiteral("):          "), "QCMCONTIVS2", false);
        if (presente("QCMCONTIVS3"))
            t += riga(QStringLiteral("     - Contributi versati (da quadro IVS ") + y2 + QStringLiteral("):           "), "QCMCONTIVS3", false);
    }
    if (presente("QCMCONTIVS4")) t += riga(QStringLiteral("Contributi INPS IVS sul minimale:") + QString(25, QLatin1Char(' ')), "QCMCONTIVS4", true);
    if (presente("QCMCONTIVS5"))
        t += riga(QStringLiteral("Contributi INPS L.335/95 a saldo ") + y1 + QStringLiteral(" versato nel ") + y + QStringLiteral(":   "), "QCMCONTIVS5", true);
    if (presente("QCMCONTIVS6"))
        t += riga(QStringLiteral("Contributi INPS L.335/95 I acconto ") + y + QStringLiteral(" versato nel ") + y + QStringLiteral(": "), "QCMCONTIVS6", true);
    if (presente("QCMCONTIVS7"))
        t += riga(QStringLiteral("Contributi INPS L.335/95 II acconto ") + y + QStringLiteral(" versato nel ") + y + QStringLiteral(":"), "QCMCONTIVS7", true);
    double totale = 0;
    // QCMCONTIVS2 is left out because it is an amount due, shown as a detail, and the total counts
    // what was paid. Decimals are dropped after adding, so 100.60 and 200.60 give 301 while their
    // lines show 100 and 200.
    for (const char* c : {"QCMCONTIVS1", "QCMCONTIVS3", "QCMCONTIVS4", "QCMCONTIVS5", "QCMCONTIVS6", "QCMCONTIVS7"})
        totale += h.Field(c).Numero();
    t += QStringLiteral("Totale:") + QString(51, QLatin1Char(' ')) + venti +
         QString::fromStdString(attivita::fnAllineaADestra(it.toString(static_cast<long long>(totale)).toStdString(), 20));
    return t;
}

// ---- accounting link -----------------------------------------------------------------------------

int ucRd4qlm02::fnCifraNuovaAttivitaLM2() const {
    // Digit that ends the accounting keys of this section: 1 when the new-activity field is empty,
    // 2 when it holds X, 0 for another value or without a record.
    if (!m_oRecord) return 0;
    const std::string n = m_oRecord->Field("QCMNUOVAATT").Testo();
    return n.empty() ? 1 : n == "X" ? 2 : 0;
}

std::string ucRd4qlm02::fnCampoDaChiaveContabileLM2(const std::string& chiave) {
    // Reads the row and column from the five characters after the first four of the key:
    // LM0022003001 gives 22003, row 22 and column 003, so QCMTOTCOMPPOS1. Shorter keys and
    // unmapped rows or columns give an empty name.
    if (chiave.size() < 9) return "";
    const std::string k = chiave.substr(4, 5);
    const int rigo = std::atoi(k.substr(0, 2).c_str());
    const std::string colonna = k.substr(2);
    // Tested before the range check because row 35 lies outside 22 to 27 and would be rejected
    // there.
    if (k == "35001") return "QCMCONPREV1F";
    if (rigo < 22 || rigo > 27) return "";
    const std::string n = std::to_string(rigo - 21);
    if (colonna == "001") return "QCMCOATT" + n;
    if (colonna == "002") return "QCMCOEFFREDD" + n;
    if (colonna == "003") return "QCMTOTCOMPPOS" + n;
    if (colonna == "004") return "QCMDIRAUTCOR" + n;
    return "";
}

// Reverse of fnCampoDaChiaveContabileLM2, with the new-activity digit added at the end:
// QCMDIRAUTCOR6 with digit 2 gives LM0027004002. A field with no accounting entry gives an empty
// key. A column added here has to be added in the other method as well.
std::string ucRd4qlm02::fnChiaveContabileDaCampoLM2(const std::string& campo) const {
    const std::string m = Maiuscolo(campo);
    const std::string cifra = std::to_string(fnCifraNuovaAttivitaLM2());
    if (m == "QCMCONPREV1F") return "LM003500100" + cifra;
    const struct {
        const char* prefisso;
        const char* colonna;
    } campi[] = {{"QCMCOATT", "1"}, {"QCMCOEFFREDD", "2"}, {"QCMTOTCOMPPOS", "3"}, {"QCMDIRAUTCOR", "4"}};
    for (const auto& c : campi) {
        const std::string p = c.prefisso;
        // The name must be the prefix plus exactly one character, so a longer name that starts the
        // same way, such as QCMCOATTADEG, is not taken for a grid field.
        if (m.size() != p.size() + 1 || m.rfind(p, 0) != 0) continue;
        const int n = m.back() - '0';
        if (n < 1 || n > 6) return "";
        return "LM00" + std::to_string(21 + n) + "00" + c.colonna + "00" + cifra;
    }
    return "";
}

// Creates the bus, points it at this declarant and form, and marks the linked fields. An object
// that cannot be created or is of another type leaves bus_ null, and the section works on without
// the link.
void ucRd4qlm02::sbImpostaCollegamentoContabileLM2() {
    try {
        bus_ = std::dynamic_pointer_cast<cColBus>(suite::CreaOggetto(suite::ProgIdColBus));
    } catch (...) {
        bus_.reset();
    }
    if (!bus_) return;
    if (m_oRecord) {
        m_oRecord->setChanged(false);
        m_oRecord->Leggi(false);
    }
    std::shared_ptr<Record> padre = RecordPadre();
    bus_->Anno = fnAnnoRiferimento(Dichiarazione());
    bus_->TipoModello = 64;
    bus_->KeyQuadro = QuadroLM;
    bus_->CodiceDichiarante = Dichiarazione()->Dichiarante().CodiceAzienda();
    const bool simulazione = WfnIsSimulazione() != 0;
    // Stays empty outside a simulation, so the search below is then by year alone. In a simulation
    // both month and year come from the host's record, which is why that record is required.
    std::optional<int> mese;
    int anno = bus_->Anno;
    if (simulazione && padre) {
        bus_->SimulazioneImposte = true;
        bus_->Mese = static_cast<int>(padre->Field("QCMMESE_SIM").Intero());
        bus_->ElabUnico().AnnoRiferimento = static_cast<int>(padre->Field("QCMANNO_SIM").Intero());
        anno = bus_->ElabUnico().AnnoRiferimento;
        mese = bus_->Mese;
    }
    try {
        // A stored elaboration is processed and its rows carry amounts. Otherwise the rows of the
        // model are used, and false tells the marking that there is no elaboration behind them.
        if (bus_->ElabUnico().Find(bus_->TipoModello, bus_->KeyQuadro, anno, mese, bus_->CodiceDichiarante)) {
            bus_->ElabUnico().Elabora(2);
            ImpostatoStatoCollegamento(bus_->Quadri(bus_->KeyQuadro).Righi, true);
        } else {
            ImpostatoStatoCollegamento(bus_->GetModello(bus_->Anno, bus_->TipoModello, bus_->KeyQuadro).Righi, false);
        }
    } catch (...) {
        // the bus's errors leave the marks as they were
    }
}

// Marks each linked field with 0, 1 or 2: 1 for an entry with an amount, 2 for an entry without
// one or when no elaboration was found, 0 for an input that no row matches.
void ucRd4qlm02::ImpostatoStatoCollegamento(const std::vector<RigoContabile>& righi, bool bTrovato) {
    const int cifra = fnCifraNuovaAttivitaLM2();
    auto passa = [&](const std::string& k) {
        // Keeps the rows whose key carries the current new-activity digit as twelfth character:
        // with digit 2, LM0022003002 passes and LM0022003001 does not. Keys starting with
        // LM0033002 may carry it as the tenth character instead.
        if (k.size() >= 12 && k[11] - '0' == cifra) return true;
        return k.rfind("LM0033002", 0) == 0 && k.size() >= 10 && k[9] - '0' == cifra;
    };
    const QString tag = QStringLiteral("*") + QString::fromUtf8("RiportoContabilità") + QStringLiteral("*");
    for (KelControlloBase* c : controlli_) {
        auto* in = dynamic_cast<suite::ui::KelInput*>(c);
        if (!in || dynamic_cast<KelDisplay*>(c)) continue;
        for (const RigoContabile& r : righi) {
            if (!passa(r.Key)) continue;
            // Written before the match is tested, so an input starts from 0 and keeps it if no row
            // refers to it. A matching row replaces the 0 and ends the search; one whose TipoCampo
            // is not 1, in a found elaboration, leaves it.
            in->setKelAzioni(tag + QStringLiteral("0"));
            if (Maiuscolo(fnCampoDaChiaveContabileLM2(r.Key)) != Maiuscolo(in->KelMacro())) continue;
            if (!bTrovato) in->setKelAzioni(tag + QStringLiteral("2"));
            else if (r.TipoCampo == 1) in->setKelAzioni(tag + (r.importo != 0 ? QStringLiteral("1") : QStringLiteral("2")));
            break;
        }
    }
    // Cells take the mark as a property of their own, without the starred tag the inputs use, and
    // get no initial 0: a cell that no row refers to keeps its earlier mark.
    for (const RigoContabile& r : righi) {
        if (!passa(r.Key)) continue;
        KelCellaGriglia* cella = griglia_->Field(fnCampoDaChiaveContabileLM2(r.Key));
        if (!cella) continue;
        const QString nome = QString::fromUtf8("RiportoContabilità");
        if (!bTrovato) cella->setKelControlProperty(nome, QStringLiteral("2"));
        else if (r.TipoCampo == 1) cella->setKelControlProperty(nome, r.importo != 0 ? QStringLiteral("1") : QStringLiteral("2"));
    }
    griglia_->KelRefresh();
}

// ---- verbs ---------------------------------------------------------------------------------------

bool ucRd4qlm02::Execute(const std::string& sAzione, std::int16_t TipoAzione) {
    // Verbs are compared in upper case and the save verbs are tried first. A verb this section
    // does not know answers true, so it does not hold up the caller.
    const std::string v = Maiuscolo(sAzione);
    if (VerboSalvataggio(v)) return EseguiSalvataggio(*this, v, TipoAzione, [this](bool chiudi) { return fnRegistraLM2(chiudi); });
    if (v == "NEW") {
        // As the contract has it, "NEW" answers True whatever the preset and the read gave.
        try {
            sbNuovoElemento([this] { sbNuovoRecordLM2(); }, [this] { fnLeggiRecordLM2(); });
        } catch (...) {
            // a record that cannot be read leaves the section on its new empty record
        }
        return true;
    }
    if (v == "CHECKFIELDS") return Controlli(TipoAzione);
    if (v == "CONTABILITA-SETTABUSCOL") {
        sbImpostaCollegamentoContabileLM2();
        return true;
    }
    if (v == "CAMBIOREGIME") {
        // The regime decides noModifica_, which the enable pass reads, so the two calls cannot be
        // swapped.
        sbRegolaRegime();
        sbAbilitaCampiLM2();
        return true;
    }
    return true;
}

bool ucRd4qlm02::Controlli(std::int16_t TipoAzione) {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    if (!log || !m_oRecord) return true;
    // Action 2 checks the image in buffer() and adds to the messages already in the log; other
    // actions check the record being edited and start from an empty log. The library works on a
    // copy that is not written back, so a check leaves the record as it is.
    std::string b = TipoAzione == 2 ? buffer() : m_oRecord->buffer();
    if (TipoAzione != 2) log->ClearMessages();
    b.resize(BufferLM, ' ');
    kelrd4qcm02::WfnControlliPrimaF10(b.data(), BufferLM, -1, 1);
    return RispostaControlli(*this, *log, TipoAzione);
}

bool ucRd4qlm02::fnRegistraLM2(bool bAggiorna) {
    try {
        // The status update and the closing steps follow only a successful write. Without a
        // record, on a failed write or on an exception the method returns false and the quadro is
        // not marked through this path.
        if (!m_oRecord || !fnScriviElemento(*m_oRecord, letturaFallita_)) return false;
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        Dichiarazione()->AggiornaStatoQuadro(m_oQuadro->Chiave(), true, false);
        return fnSalvato(bAggiorna);
    } catch (...) {
        return false;
    }
}

// Works on a descriptor and record of its own, taken from the key of the deleted quadro, so it
// does not need InitUSC to have run. The members are replaced at the end, so an early return
// leaves them untouched.
void ucRd4qlm02::DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) {
    DescrittoreQuadro* q = QuadroCancellato(sChiave);
    auto pds = std::make_unique<Pds>();
    if (!q || !pds->Load(q->NomeDescrittore()) || pds->Handle(0) < 0) return;
    auto r = pds->Record(q->LayoutPrimoRecord());
    r->setBuffer(sBuffer);
    sbDisattivaCancellato(m_oDisattivazione, Dichiarazione(), {r}, sChiave);
    Dichiarazione()->AggiornaStatoQuadro(sChiave, true, false);
    // The record is replaced before the descriptor, so this section lets go of the old record
    // before the Pds it came from is destroyed.
    m_oRecord = r;
    m_oPds = std::move(pds);
}

void ucRd4qlm02::TerminaUSC() {
    cursore_.Ripristina();
    m_oDisattivazione.reset();
    // Controls and grid are detached while m_oRecord is still held, and the section's element is
    // released after that.
    sbCollegaControlliRecord(controlli_, m_oRecord, false, false);
    griglia_->Detach();
    sbRilasciaElemento();
    Contenitore(nullptr);
}

void ucRd4qlm02::SincronizzaAmbiente() {
    // Does nothing until InitUSC has chosen the quadro. After that it makes this quadro the active
    // one again before the library's environment and the descriptor are set up anew.
    if (!Dichiarazione() || !m_oQuadro) return;
    Dichiarazione()->QuadroAttivo(m_oQuadro->Chiave());
    kelrd4qcm02::WsbSettaAmbienteRd4Qcm02();
    if (m_oPds) m_oPds->Attiva();
}

// ---- registration --------------------------------------------------------------------------------

void RegistraPannelliLM() {
    // Each section needs both calls: the first ties the class identifier to a factory, the second
    // ties the quadro's key to that identifier.
    suite::RegistraClasse(ProgIdLM, [] { return std::make_shared<ucRd4qlm01>(); });
    suite::ui::RegistraPannelloQuadro(QuadroLM, ProgIdLM);
    suite::RegistraClasse(ProgIdLM2, [] { return std::make_shared<ucRd4qlm02>(); });
    suite::ui::RegistraPannelloQuadro(SezioneLM2, ProgIdLM2);
}

}  // namespace PANNELLI_NS
