// The section sub-panels of quadro NR: the part both sections share (ucSezioneNR), row NR5
// (UCRd4qnr02) and the family members of rows NR28-NR29 (UCRd4qnr03).
#include <QGroupBox>

#include "base/errore.h"
#include "com/registro.h"
#include "panels/common/supporto/immagine.h"
#include "panels/common/supporto/testo.h"
#include "pannellinr.h"
#include "panels/common/redditi.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Builds and runs the two section sub-panels of the quadro around one element record. InitUSC must
// come first: it loads the descriptor set, takes the record from it and binds the controls, and
// the load, save and check steps then work on that record. Each load starts from the key in
// `buffer`, reads the element or gives it the next module number, and refreshes the state
// descriptions. A changed field comes back through fnReazioneCampo, which handles the state codes
// itself and passes other fields to the section through DopoCampo. TerminaUSC disconnects the
// record's events before the base class closes down.
const char* const kCodici[4] = {"NR2CODSTAEST1", "NR2CODSTAEST2", "NR2CODSTAEST3", "NR2CODSTAEST4"};
const char* const kDescrizioni[4] = {"NR2DESCREST1", "NR2DESCREST2", "NR2DESCREST3", "NR2DESCREST4"};

// Looks up with find, so that asking for an unknown index returns null and does not add an empty
// entry to the map, as operator[] would.
template <class T>
T* Di(const std::map<int, T*>& m, int i) {
    auto it = m.find(i);
    return it == m.end() ? nullptr : it->second;
}

}  // namespace

// ---- what both sections share ---------------------------------------------------------------------

ucSezioneNR::ucSezioneNR() {
    // Neither section keeps linked records: after a deletion the multi-record control's hook only
    // runs the section's own deletion step.
    RegistraMetodo("DopoCancellazioneConChiave", [this](Argomenti&) {
        // The caller's arguments are not used, because the deletion step gets its quadro from
        // ChiaveSezione. That function is pure virtual here; the lambda is only stored by the
        // constructor, and calls it once the derived section exists.
        DopoCancellazione({});
        return Variante();
    });
    RegistraMetodo("DopoCancellazione", [this](Argomenti&) {
        DopoCancellazione({});
        return Variante();
    });
}

KelInput* ucSezioneNR::KelInput(int i) const { return Di(input_, i); }
KelDisplay* ucSezioneNR::KelDisplay(int i) const { return Di(display_, i); }

// Puts columns 1-2 in the first box and 3-4 in the second; `i % 2` restarts the height in each
// box, giving 300, 720, 300, 720. `primoIndice` shifts only the control indexes: the bound fields
// are the same four for both sections, since they share one layout.
void ucSezioneNR::NuoveGiurisdizioni(QWidget* riquadro1, QWidget* riquadro2, int primoIndice) {
    for (int i = 0; i < 4; ++i) {
        QWidget* padre = i < 2 ? riquadro1 : riquadro2;
        const int top = 300 + (i % 2) * 420;
        NumeroColonna(padre, QString::number(i + 1), 120, top + 60);
        auto* in = NuovoInput(padre, primoIndice + i, kCodici[i], 360, top, 800, 330);
        in->setToolTip(QStringLiteral("Codice stato estero"));
        in->setKelAzioni(QString::fromUtf8(AzioniStatoEstero));
        input_[primoIndice + i] = in;
        auto* d = NuovoDisplay(padre, primoIndice + i, kDescrizioni[i], 1260, top, 4400, 330);
        d->setToolTip(QStringLiteral("Descrizione"));
        display_[primoIndice + i] = d;
    }
}

// The description needs the quadro, which InitUSC sets; before that the title is empty.
std::string ucSezioneNR::TitoloSezione() { return m_oQuadro ? fnTitoloDescrizione() : std::string(); }

// Prepares the panel in a fixed order: declaration, active quadro, descriptor set, record, bound
// controls, events. The title is shown only when all of this succeeded.
void ucSezioneNR::InitUSC() {
    cursore_.Imposta();
    if (!Dichiarazione()) Oggetto91();
    gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
    m_oQuadro = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
    // Stays false when the descriptor does not load, when archive 0 has no valid handle or when
    // something throws; the three cases share the one error message below.
    bool caricato = false;
    try {
        m_oPds = std::make_unique<Pds>();
        if (m_oPds->Load(m_oQuadro->NomeDescrittore())) {
            const int h = m_oPds->Handle(0);
            if (h >= 0) {
                m_oRecord = m_oPds->Record(1);
                if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
                // The key and presets are in the record before the controls are bound to it.
                sbImpostaChiaveNR();
                sbCollegaControlli(true);
                m_oRecord->fdArchivio(h);
                if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
                // The record's events are given a way to save the element: the callback runs the
                // same "SaveContinue" verb that a caller would pass to Execute.
                eventi_.Collega(m_oRecord, statoRecord_, [this] { return Execute("SaveContinue", 0); });
                caricato = true;
            }
            m_oPds->Attiva();
        }
    } catch (...) {
        // Needed even after the flag was set to true, because Attiva runs later in the same block
        // and may throw.
        caricato = false;
    }
    if (!caricato) {
        MostraErroreDescrittore(m_oQuadro->NomeDescrittore());
        return;
    }
    // The descriptor only decides whether there is help at all; the file opened is the fixed one.
    if (!m_oPds->HelpFile().empty()) m_oHelp = fnNuovoAiuto(*this, "HRD4.chm");
    cursore_.Ripristina();
    sbMostraTitolo(TitoloSezione());
}

// Brings the record back to an empty element with its key. Clear comes first, since it would wipe
// the key fields and presets written after it; the changed flag is dropped last, so that these
// values alone do not count as a user's edit.
void ucSezioneNR::sbImpostaChiaveNR() {
    if (!m_oRecord || !Dichiarazione()) Oggetto91();
    m_oRecord->Clear();
    CopiaCampiDaImmagine(*m_oRecord, buffer(), {"QQTR", "QQCOFI", "QRTRSEZ", "QUNUQUA"});
    m_oRecord->Field("QRCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    m_oRecord->Field("NRQSTAMP").SetValue("N");
    m_oRecord->Field("NRQDEFIN").SetValue("S");
    m_oRecord->Field("NRCALMAN").SetValue("N");
    m_oRecord->setChanged(false);
}

// Expects `buffer` to hold the key of the wanted element already, as the key step copies its
// fields from there.
void ucSezioneNR::CaricaElemento() {
    if (!m_oRecord) Oggetto91();
    sbImpostaChiaveNR();
    fnLeggiRecordNR();
}

void ucSezioneNR::fnLeggiRecordNR() {
    // The shared loader receives two steps to use as it needs: one resets the record to its key,
    // the other works out the next module number from the record's section.
    fnLeggiElementoSezione([this] { sbImpostaChiaveNR(); },
                           [this] { return fnProssimoNumeroModuloNR(*m_oRecord, *m_oPds); });
    // Applies to record state 1 only; in other states NRQDEFIN stays as the load left it.
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("NRQDEFIN").SetValue("S");
    // The descriptions are looked up again at each load, so they follow the current table and not
    // the stored text. The message is off: opening an element with an unknown code just shows an
    // empty description.
    for (int i = 0; i < 4; ++i)
        m_oRecord->Field(kDescrizioni[i]).SetValue(fnDescrizioneStatoEstero(*m_oPds, m_oRecord->Field(kCodici[i]).Testo(), false));
    m_oRecord->setChanged(false);
    // The bound controls show the record as it now stands.
    m_oRecord->setBuffer(std::string(m_oRecord->buffer()));
    // Cleared once more after the buffer is assigned, so that a load ends with the record
    // unchanged whatever the assignment did to the flag.
    m_oRecord->setChanged(false);
}

// Verbs are compared in upper case, so "SaveContinue" and "SAVECONTINUE" are the same. The save
// verbs are tested first, and a verb not handled here answers true.
bool ucSezioneNR::Execute(const std::string& sAzione, std::int16_t TipoAzione) {
    const std::string v = Maiuscolo(sAzione);
    if (VerboSalvataggio(v)) return EseguiSalvataggio(*this, v, TipoAzione, [this](bool chiudi) { return fnRegistraNR(chiudi); });
    if (v == "NEW") return fnNuovoElementoNR();
    if (v == "CHECKFIELDS") return ControlliNR(TipoAzione);
    return true;
}

// fnSalvato runs only after a write that succeeded. The flag of a failed read is handed to the
// write step, and an exception becomes false, so the caller sees one kind of failure.
bool ucSezioneNR::fnRegistraNR(bool chiudi) {
    try {
        if (!m_oRecord) return false;
        if (!fnScriviElemento(*m_oRecord, letturaFallita_)) return false;
        return fnSalvato(chiudi);
    } catch (...) {
        return false;
    }
}

bool ucSezioneNR::fnNuovoElementoNR() {
    try {
        if (!m_oRecord) return false;
        // The shared routine gets the key reset and the load as callbacks; the load sets the
        // read-failure flag that the answer is taken from.
        sbNuovoElemento([this] { sbImpostaChiaveNR(); }, [this] { fnLeggiRecordNR(); });
        return !letturaFallita_;
    } catch (...) {
        return false;
    }
}

// With TipoAzione 2 the checks read the element the caller placed in `buffer`; with other values
// they read the panel's record as it stands in memory, including entries not yet written.
std::shared_ptr<::Record> ucSezioneNR::RecordControllo(std::int16_t TipoAzione) {
    auto r = m_oPds->Record(m_oQuadro->LayoutPrimoRecord());
    r->setBuffer(TipoAzione == 2 ? buffer() : m_oRecord->buffer());
    return r;
}

// The same TipoAzione picks the log, the record and the form of the answer, so the three must stay
// in step. The rules themselves come from the section's own sbControlli.
bool ucSezioneNR::ControlliNR(std::int16_t TipoAzione) {
    if (!m_oPds) Oggetto91();
    Log& log = LogControlli(TipoAzione);
    auto r = RecordControllo(TipoAzione);
    sbControlli(*r, log);
    return RispostaControlli(*this, log, TipoAzione);
}

// Looks up the description of a changed state code, with the warning on. An empty code empties its
// description and is accepted; a code that leaves the description empty is marked as refused. The
// host is refreshed next, and the focus is asked for last. The answer is false even for a refused
// code, so the typed value is kept.
bool ucSezioneNR::fnReazioneCampo(const std::string& macro) {
    bool rifiuta = false;
    const std::string m = Maiuscolo(macro);
    bool codice = false;
    for (int i = 0; i < 4; ++i) {
        if (m != kCodici[i]) continue;
        codice = true;
        const std::string c = m_oRecord->Field(kCodici[i]).Testo();
        m_oRecord->Field(kDescrizioni[i]).SetValue(fnDescrizioneStatoEstero(*m_oPds, c, true));
        rifiuta = !c.empty() && m_oRecord->Field(kDescrizioni[i]).IsEmpty();
    }
    // Receives the name in upper case, which is what lets a section compare it with its field
    // constants directly.
    if (!codice) DopoCampo(m);
    if (Padre()) Padre()->AggiornaDati();
    // A refused code stays in the field, as the user typed it: the focus stays on it.
    if (rifiuta) TrattieniFuoco(Controllo(m));
    return false;
}

// Opens the foreign-state list for the four code inputs only. The second cast shuts out displays,
// which could otherwise pass as inputs if their type derives from KelInput. "F4" lists by
// description, and whatever other action arrives lists by code.
void ucSezioneNR::AzioneControllo(KelControlloBase& c, const QString& azione) {
    if (!m_oRecord) return;
    for (int i = 0; i < 4; ++i)
        if (Maiuscolo(c.KelMacro()) == kCodici[i] && dynamic_cast<suite::ui::KelInput*>(&c) &&
            !dynamic_cast<suite::ui::KelDisplay*>(&c))
            fnListaStatiEsteri(*m_oRecord, kCodici[i], kDescrizioni[i], azione == QLatin1String("F4"));
}

// Uses a descriptor set of its own and the section's fixed key, so it does not need InitUSC to
// have run and leaves the panel's record alone. The && chain stops at a missing quadro, a failed
// load or a negative handle, and then nothing is done.
void ucSezioneNR::DopoCancellazione(const std::string&) {
    if (!Dichiarazione()) return;
    auto pds = std::make_unique<Pds>();
    DescrittoreQuadro* q = Dichiarazione()->Quadro(ChiaveSezione());
    if (q && pds->Load(q->NomeDescrittore()) && pds->Handle(0) >= 0) pds->Record(0)->Clear();
}

// The events go first because their callback captures this panel and could otherwise start a save
// while the base class is closing down.
void ucSezioneNR::TerminaUSC() {
    eventi_.Scollega();
    cursore_.Ripristina();
    ucSottoPannelloBase::TerminaUSC();
}

// ---- NR2: row NR5 ----------------------------------------------------------------------------------

UCRd4qnr02::UCRd4qnr02() {
    DimensioniCorpo(11400, 3900);
    auto* f1 = NuovoRiquadro(FraCorpo, QStringLiteral("NR5"), 120, 840, 11100, 2900);
    auto* f2 = NuovoRiquadro(f1, QString::fromUtf8("Giurisdizione o giurisdizioni di ultima residenza fiscale"), 120,
                             240, 10800, 1200);
    auto* f3 = NuovoRiquadro(f1, QString::fromUtf8("Giurisdizioni non ricomprese nell'esercizio dell'opzione"), 120,
                             1560, 10800, 1200);
    // Row NR5 has no other inputs, so its state codes take indexes 0-3.
    NuoveGiurisdizioni(f2, f3, 0);
}

// Without a parent the element counts as the only one. On a later module, such as 2 of 3, a filled
// column 1 or 2 is reported once, on the first of the two that is filled, and the method returns:
// the required code is asked for on the first module only.
void UCRd4qnr02::sbControlli(::Record& r, Log& log) {
    auto* p = Padre();
    const int elemento = p ? p->nElemento() : 1;
    const int elementi = p ? p->nElementi() : 1;
    if (elemento != 1 && elementi > 1) {
        const QString testo = QString::fromUtf8("Il campi NR5 col.1 ed NR5 col.2 devono essere  presenti solo sul primo modulo.");
        if (!r.Field("NR2CODSTAEST1").IsEmpty()) log.AddMessaggio(1, testo, QStringLiteral("NR2CODSTAEST1"));
        else if (!r.Field("NR2CODSTAEST2").IsEmpty()) log.AddMessaggio(1, testo, QStringLiteral("NR2CODSTAEST2"));
        return;
    }
    auto padre = p ? p->RecordPadre() : nullptr;
    // The parent's record is asked whether it has NRREVOPZ before the field is read. Without a
    // parent record or without that field, the option counts as not revoked and column 1 stays
    // required.
    const bool revoca = padre && padre->Fields().Trova("NRREVOPZ") && !padre->Field("NRREVOPZ").IsEmpty();
    if (r.Field("NR2CODSTAEST1").IsEmpty() && !revoca)
        log.AddMessaggio(2,
                         QString::fromUtf8("Il contribuente non ha selezionato la casella di \"Revoca dell'opzione\" rigo "
                                           "NR1 colonna 7 quindi deve necessariamente indicare il codice della "
                                           "giurisdizione di ultima residenza italiana per cui esercita l'opzione."),
                         QStringLiteral("NR2CODSTAEST1"));
}

// ---- NR3: rows NR28 and NR29 -----------------------------------------------------------------------

UCRd4qnr03::UCRd4qnr03() {
    DimensioniCorpo(11400, 5400);
    auto* nr28 = NuovoRiquadro(FraCorpo, QStringLiteral("NR28"), 120, 840, 11100, 1900);
    cf_ = NuovoCF(nr28, 0, "NR2CODFISC",
                  QStringLiteral("Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|"),
                  360, 540, 2400, 330);
    cf_->setKelHelp(QStringLiteral("55"));
    cf_->setModoAzioni(0);
    NuovaEtichetta(nr28, QStringLiteral("Codice fiscale"), cf_, 360, 270, 2400, 255);
    NumeroColonna(nr28, QStringLiteral("1"), 120, 600);
    cognome_ = NuovoInput(nr28, 1, "NR2COGNOME", 3120, 540, 3600, 330);
    cognome_->setKelHelp(QStringLiteral("56"));
    NuovaEtichetta(nr28, QStringLiteral("Cognome"), cognome_, 3120, 270, 3600, 255);
    NumeroColonna(nr28, QStringLiteral("2"), 2880, 600);
    nome_ = NuovoInput(nr28, 2, "NR2NOME", 7080, 540, 3600, 330);
    nome_->setKelHelp(QStringLiteral("57"));
    NuovaEtichetta(nr28, QStringLiteral("Nome"), nome_, 7080, 270, 3600, 255);
    NumeroColonna(nr28, QStringLiteral("3"), 6840, 600);
    comune_ = new suite::ui::KelComune(nr28);
    // Part 0 has no field and is hidden along with part 3. What remains is the municipality, which
    // can be edited, and the province, which is shown read-only.
    comune_->setkelmacro(0, "");
    comune_->setkelmacro(1, "NR2COMUNE");
    comune_->setkelmacro(2, "NR2PROVINCIA");
    comune_->setParteVisibile(0, false);
    comune_->setParteVisibile(3, false);
    comune_->setParteSoloLettura(2, true);
    comune_->Move(360, 1410, 4200, 330);
    NuovaEtichetta(nr28, QStringLiteral("Comune di nascita / CAP / Codice Comune"), comune_, 360, 1140, 4200, 255);
    // The column numbers go from 4 to 6 because the province has no control of its own: it is a
    // part of this one.
    NumeroColonna(nr28, QStringLiteral("4"), 120, 1470);
    // This control is created with new and not by one of the Nuovo helpers, so its change signal
    // is connected here. The part index is ignored: a change in either part runs the reaction of
    // NR2COMUNE, whose answer decides whether the change is cancelled.
    connect(comune_, &KelControlloBase::Change, this, [this](int, bool& Cancel) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            Cancel = fnControllaCampo("NR2COMUNE");
        });
    });
    data_ = NuovoInput(nr28, 3, "NR2DATANASC", 4920, 1410, 1500, 330);
    data_->setKelHelp(QStringLiteral("59"));
    NuovaEtichetta(nr28, QStringLiteral("Data di nascita"), data_, 4920, 1140, 1500, 255);
    NumeroColonna(nr28, QStringLiteral("6"), 4680, 1470);
    // Each entry is the label shown and, after the semicolon, its value: "2 - Figlio" goes with 2.
    combo_ = NuovoCombo(nr28, 0, "NR2TIPOFAM",
                        QString::fromUtf8("1 - Coniuge;1|2 - Figlio;2|3 - Altro discendente (nipote, pronipote);3|4 - Genitore;4|"
                                          "5 - Altro ascendente (nonno, bisnonno);5|6 - Suocero/a;6|7 - Fratello/sorella;7|"
                                          "8 - Genero/nuora;8|"),
                        6780, 1410, 2700, 330);
    combo_->setKelHelp(QStringLiteral("60"));
    NuovaEtichetta(nr28, QStringLiteral("Tipologia familiare"), combo_, 6780, 1140, 2700, 255);
    NumeroColonna(nr28, QStringLiteral("7"), 6540, 1470);
    // The box ends a little past the check: its caption goes above it, as the other columns'
    // do, where it can take two lines instead of being cut.
    revoca_ = NuovoCheck(nr28, 0, "NR2REVOPZ", QString(), QStringLiteral("X"), QString(), 9720, 1410, 1300, 330);
    revoca_->setKelHelp(QStringLiteral("61"));
    NuovaEtichetta(nr28, QString::fromUtf8("Revoca dell'opzione"), revoca_, 9720, 1140, 1300, 255);
    NumeroColonna(nr28, QStringLiteral("8"), 9480, 1470);

    auto* nr29 = NuovoRiquadro(FraCorpo, QStringLiteral("NR29"), 120, 2820, 11100, 2500);
    auto* f2 = NuovoRiquadro(nr29, QString::fromUtf8("Giurisdizione o giurisdizioni di ultima residenza fiscale"), 120,
                             240, 10800, 1100);
    auto* f3 = NuovoRiquadro(nr29, QString::fromUtf8("Giurisdizioni non ricomprese nell'esercizio dell'opzione"), 120,
                             1380, 10800, 1100);
    // Indexes 1-3 belong to surname, name and date of birth in this section, so the state codes
    // start at 4 and take 4-7.
    NuoveGiurisdizioni(f2, f3, 4);
}

void UCRd4qnr03::CollegaAltri(bool collega) {
    try {
        if (collega) comune_->Attach(m_oRecord);
        else comune_->Detach();
    } catch (...) {
        // a control that cannot be bound stays empty; the tax code's links are set all the same
    }
    // Set on binding and put back to null on release, so that the tax code control does not keep
    // pointers to the other controls after they are unbound.
    cf_->setLinkCognome(collega ? cognome_ : nullptr);
    cf_->setLinkNome(collega ? nome_ : nullptr);
    cf_->setLinkComune(collega ? comune_ : nullptr);
    cf_->setLinkDataNascita(collega ? data_ : nullptr);
}

// Maps only the register fields copied later; the positions between name and place of birth are
// left out. The last field ends at position 224, inside the 256-character buffer.
std::shared_ptr<::Record> UCRd4qnr03::LeggiDaAnagra(const std::string& CodFisc) {
    FileIsam file;
    file.Open("/usr/base/anagra", 1, 1);
    auto r = std::make_shared<::Record>();
    r->Fields().Add("ANCOFI", 0, 0, 16, 16, 0);
    r->Fields().Add("ANCOGNO", 0, 16, 40, 40, 0);
    r->Fields().Add("ANNOME", 0, 56, 30, 30, 0);
    r->Fields().Add("ANCOMNAS", 0, 189, 30, 30, 0);
    r->Fields().Add("ANPRONAS", 0, 219, 2, 2, 0);
    r->Fields().Add("ANDATNAS", 6, 221, 4, 8, 0);
    r->setBuffer(std::string(256, ' '));
    r->Clear();
    if (file.Handle() >= 0) {
        r->Attach(file);
        // The key goes in before Reposition, which looks the record up by it. The outcome is not
        // returned here: the caller has to test State.
        r->Field("ANCOFI").SetValue(CodFisc);
        r->Reposition(false);
        file.Close();
    }
    return r;
}

// Fills the personal data from the register when the tax code changes. An empty code, or one that
// is not found, leaves the fields as they are.
void UCRd4qnr03::DopoCampo(const std::string& macro) {
    if (macro != "NR2CODFISC") return;
    const std::string codice = m_oRecord->Field("NR2CODFISC").Testo();
    if (codice.empty()) return;
    auto a = LeggiDaAnagra(codice);
    // A record that was not read holds no tax code: only a read record is copied.
    if (!a || a->State() != records::StatoFatto || a->Field("ANCOFI").Testo() != codice) return;
    // Reached only when the record read carries the very code typed, so another person's data is
    // not copied. The five values replace what the fields held; the family relationship is not in
    // the register layout and is left to the user.
    m_oRecord->Field("NR2COGNOME").SetValue(a->Field("ANCOGNO").Value());
    m_oRecord->Field("NR2NOME").SetValue(a->Field("ANNOME").Value());
    m_oRecord->Field("NR2DATANASC").SetValue(a->Field("ANDATNAS").Value());
    m_oRecord->Field("NR2COMUNE").SetValue(a->Field("ANCOMNAS").Value());
    m_oRecord->Field("NR2PROVINCIA").SetValue(a->Field("ANPRONAS").Value());
}

// One missing value among the six is enough, and a single message is logged however many are
// missing. An empty element is therefore reported too.
void UCRd4qnr03::sbControlli(::Record& r, Log& log) {
    bool manca = false;
    for (const char* c : {"NR2CODFISC", "NR2COGNOME", "NR2NOME", "NR2COMUNE", "NR2DATANASC", "NR2TIPOFAM"})
        if (r.Field(c).IsEmpty()) manca = true;
    if (!manca) return;
    // Ticking the revocation does not lift the duty to fill in the row; it only changes the text
    // that explains it.
    const char* testo =
        r.Field("NR2REVOPZ").IsEmpty()
            ? "Se il contribuente intende estendere il regime opzionale ai propri familiari deve obbligatoriamente "
              "compilare tutti i dati del familiare (rigo NR28 colonne 1,2,3,4,5,6,7)"
            : "Risulta selezionata la casella di colonna 8 del rigo NR28, cioè il contribuente intende revocare una "
              "precedente opzione effettuata in favore dei familiari stessi. Quindi è necessario compilare tutti i "
              "dati del familiare, (rigo NR28 colonne 1,2,3,4,5,6,7).";
    log.AddMessaggio(2, QString::fromUtf8(testo), QStringLiteral("NR2CODFISC"));
}

// The key given for each section here must equal its ChiaveSezione, since the deletion step finds
// the quadro by that key. Each factory call creates a new panel.
void RegistraPannelliNR() {
    suite::RegistraClasse(ProgIdNR1, [] { return std::make_shared<UCRd4qnr01>(); });
    suite::RegistraClasse(ProgIdNR2, [] { return std::make_shared<UCRd4qnr02>(); });
    suite::RegistraClasse(ProgIdNR3, [] { return std::make_shared<UCRd4qnr03>(); });
    suite::ui::RegistraPannelloQuadro("740_NR1", ProgIdNR1);
    suite::ui::RegistraPannelloQuadro("740_NR2", ProgIdNR2);
    suite::ui::RegistraPannelloQuadro("740_NR3", ProgIdNR3);
}

}  // namespace PANNELLI_NS
