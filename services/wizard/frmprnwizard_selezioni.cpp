// The selection pages of the wizard window: the window record, limits, selection type, selective
// and group lists, print options, defaults and stored choices.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/errore.h"
#include "kel32/kel32.h"
#include "services/messaggi.h"
#include "services/registrolog.h"
#include "services/wizard/immagini_wizard.h"
#include "services/wizard/cprintwizard.h"
#include "services/wizard/frmprnwizard.h"
#include "services/wizard/gruppi.h"

namespace wizard {

namespace {

// Strips blanks (0x20) at both ends and nothing else, so tabs and NUL bytes stay. "  AB " gives a
// = 2 and a last position of 3, hence substr(2, 2) = "AB"; a text of blanks gives an empty string.
std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The message log of the group page: one message of level 2, shown, then dropped.
void MostraLog(const std::string& testo) {
    // The log is local to the call, so a message shown here is not repeated by the next one.
    suite::RegistroMessaggi log;
    log.AddMessaggio(2, testo);
    for (const auto& v : log.Voci()) suite::MostraMessaggio(v.testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, "Messaggi");
}

}  // namespace

// ---- the window record --------------------------------------------------------------------------

Variante frmPrnWizard::ValoreCampo(const std::string& campo) const {
    // Types 1 and 2 come back as whole numbers, the others as text. A missing record, an unbound
    // input or an unknown field gives an empty text, so callers need no check of their own.
    if (!m_oRecord || campo.empty()) return Variante(std::string());
    auto* f = m_oRecord->Fields().Trova(campo);
    if (!f) return Variante(std::string());
    if (f->Tipo() == 1 || f->Tipo() == 2) return Variante(static_cast<long long>(f->Intero()));
    return Variante(f->Testo());
}

std::string frmPrnWizard::TestoCampo(const std::string& campo) const { return ValoreCampo(campo).Testo(); }

// Returns the stored bytes, not the displayed text: this is the form used to copy one limit onto
// the other, to fill the look-up buffer and to store the limits. A missing field gives an empty
// string.
std::string frmPrnWizard::Grezzo(const std::string& campo) const {
    if (!m_oRecord || campo.empty()) return {};
    auto* f = m_oRecord->Fields().Trova(campo);
    return f ? f->RawValue() : std::string();
}

// Does nothing for an empty or unknown name. The loops over siLimite rely on this, since inputs 2
// and 3 are unbound when Desc2Enabled is off.
void frmPrnWizard::ScriviCampo(const std::string& campo, const std::string& testo) {
    if (!m_oRecord || campo.empty()) return;
    if (auto* f = m_oRecord->Fields().Trova(campo)) f->SetValue(testo);
}

bool frmPrnWizard::CampoVuoto(const std::string& campo) const {
    if (!m_oRecord || campo.empty()) return true;
    auto* f = m_oRecord->Fields().Trova(campo);
    return !f || f->IsEmpty();
}

// a > b for the two limits: numbers by value, texts by character codes. False when a field is
// missing.
bool frmPrnWizard::CampiValidi(const std::string& a, const std::string& b, bool& maggiore) const {
    // Reset before the early returns: callers ignore the return value and read just this flag, so
    // a missing field counts as "not greater".
    maggiore = false;
    if (!m_oRecord) return false;
    auto* fa = m_oRecord->Fields().Trova(a);
    auto* fb = m_oRecord->Fields().Trova(b);
    if (!fa || !fb) return false;
    // The type of the first field decides for both, which holds because the two limits of a pair
    // are laid out from the same settings. 100 against 20 is greater as a number but not as text,
    // where '1' sorts before '2'.
    if (fa->Tipo() == 1 || fa->Tipo() == 2)
        maggiore = fa->Intero() > fb->Intero();
    else
        maggiore = fa->Testo().compare(fb->Testo()) > 0;
    return true;
}

// Builds a new record and sets up what depends on it. The record must exist before the inputs are
// bound, because ImpostaIngressiGruppo writes into it, and before sbImpostaDefault, which uses
// m_oRecord without a check.
void frmPrnWizard::sbInizializzaSelezioni() {
    auto& m = proprietario_;
    // 1. The pictures of the icon style; the header picture is shown.
    const ImmaginiStile immagini = ImmaginiDelloStile(m.Style());
    ImmaginePasso = immagini.passo;
    ImmagineTestata = immagini.testata;
    ImmagineTestataVisibile = true;
    gestioneGruppo_ = m.GestioneGruppo;
    CaptionCodDesc = {m.CodSettings().Caption, m.DesSettings().Caption};
    const auto& cod = m.CodSettings();
    const auto& des = m.DesSettings();
    m_oRecord = std::make_shared<::Record>();
    auto& f = m_oRecord->Fields();
    const int cb = cod.KelLenB, db = des.KelLenB;
    // The limits lie back to back, with offsets derived from the byte lengths. With cb = 2 and db
    // = 30: COD1 at 0, COD2 at 2, DES1 at 4, DES2 at 34, and the date at 64.
    f.Add("COD1", cod.KelTipo, 0, cb, cod.KelLenL, 0);
    f.Add("COD2", cod.KelTipo, cb, cb, cod.KelLenL, 0);
    f.Add("DES1", des.KelTipo, 2 * cb, db, des.KelLenL, 0);
    f.Add("DES2", des.KelTipo, 2 * cb + db, db, des.KelLenL, 0);
    const int data = 2 * cb + 2 * db;
    f.Add("DATASTAMPA", 6, data, 4, 8, 0);
    if (m.Desc2Enabled) {
        // Second parts follow the 4 bytes of the date. In the example above, with d2 = c2 = 30,
        // they start at 68, 98, 128 and 158; o ends on the start of the last field, so the check
        // below adds c2 once more and gets 188.
        int o = data + 4;
        // A field of no bytes cannot be laid out: a missing second part keeps one unused byte.
        const int d2 = std::max(des.KelLenBDes2, 1), c2 = std::max(cod.KelLenBDes2, 1);
        f.Add("DES2_OF_DES1", 0, o, d2, std::max(des.KelLenLDes2, 1), 0);
        f.Add("DES2_OF_DES2", 0, o += d2, d2, std::max(des.KelLenLDes2, 1), 0);
        f.Add("DES_OF_COD1", 0, o += d2, c2, std::max(cod.KelLenLDes2, 1), 0);
        f.Add("DES_OF_COD2", 0, o += c2, c2, std::max(cod.KelLenLDes2, 1), 0);
        // The group fields start at the fixed offset 1024. The second parts may end there at the
        // latest, otherwise the last of them would share bytes with GR_COD.
        if (o + c2 > 1024) throw Errore(5, "I limiti non stanno nel record di selezione");
    }
    f.Add("GR_COD", 1, 1024, 2, 4, 0);
    f.Add("GR_DES", 0, 1026, 30, 30, 0);
    f.Add("GR_DISPLAY", 0, 1056, 30, 30, 0);
    // Emptied before the handler is connected, so this first clearing cannot reach it.
    m_oRecord->Clear();
    // Edits of the two description limits make their second parts editable.
    m_oRecord->FieldChange.Collega([this](::Field& campo) {
        // The handler uses this window's state, so the record may be edited only while the window
        // object is alive.
        if (codDesc_ != 1 || !proprietario_.Desc2Enabled) return;
        // Maps a description limit to the input of its second part: DES1 to 2, DES2 to 3. Other
        // names give -1, which also ends the nested call when the write below changes a second
        // part.
        const int i = campo.Name() == "DES1" ? 2 : campo.Name() == "DES2" ? 3 : -1;
        if (i < 0) return;
        // A second part has no meaning without its description: emptying the description empties
        // the second part too and locks it until something is typed again.
        if (campo.IsEmpty()) {
            ScriviCampo(siLimite[static_cast<size_t>(i)].campo, "");
            siLimite[static_cast<size_t>(i)].modificabile = false;
        } else {
            siLimite[static_cast<size_t>(i)].modificabile = true;
        }
        Aggiorna();
    });
    siDataStampa = Ingresso{"DATASTAMPA", 8, 6};
    // Focus controls.
    fuoco_[0] = "optAnno0";
    // fuoco_ is indexed by step. These are starting values; the Click methods replace them as
    // options are chosen.
    const int tipoDef = m.DefaultSelections().TipoSelezione;
    if (m.StepEnabled(1))
        fuoco_[2] = "optTipoSelezione0";
    else
        fuoco_[2] = tipoDef == 1 ? "MSelect1" : "optCodDesc0";
    if (m.OnlyByCode() || m.OnlyByDesc()) fuoco_[2] = "siLimite0";
    // Page 3 has a single focus name for three groups of controls. The first enabled one wins, in
    // the order date, currency, inches; with none enabled the name stays empty.
    if (m.DataStampaEnabled)
        fuoco_[3] = "siDataStampa";
    else if (m.LireEuroEnabled)
        fuoco_[3] = m.DefaultSelections().Moneta == 1 ? "optValuta1" : "optValuta0";
    else if (m.PolliciEnabled)
        fuoco_[3] = m.DefaultSelections().Pollici != 0 ? "optSelPollici1" : "optSelPollici0";
    else
        fuoco_[3].clear();
    // The lists.
    if (m.StepEnabled(2) && (m.StepEnabled(1) || tipoDef != 0)) {
        ImpostaListaSelettiva();
        if (gestioneGruppo_) sbImpostaListaGruppo();
    }
    ImpostaIngressiLimite();
    ImpostaIngressiGruppo();
    // With page 1 in use both frames show (3). Without it the type is fixed: a selective default
    // hides both frames (1), another default keeps the code/description frame (2).
    sbDisponiFiltri(m.StepEnabled(1) ? 3 : tipoDef == 1 ? 1 : 2);
}

// Reset drops the previous set-up, and Carica comes last because it needs the archives, fields and
// selections given before it.
void frmPrnWizard::ImpostaListaSelettiva() {
    auto& m = proprietario_;
    mselect1_.Reset();
    mselect1_.ArchivioRichiesta(m.ArchivioMReq());
    mselect1_.ArchivioSelezione(m.ArchivioMSelect());
    for (const auto& c : m.CampiDisplay()) mselect1_.AggiungiCampoDisplay(c);
    for (const auto& c : m.PartiFisse()) mselect1_.AggiungiParteFissa(c);
    for (const auto& c : m.SelezioniMSel()) mselect1_.AggiungiSelezione(c);
    mselect1_.Carica();
}

// Same set-up as the selective list, but without Carica: the list stays unloaded until
// LasciaGruppo has created the selection of the group. The "_GRP" suffix keeps that selection
// apart from the selective one.
void frmPrnWizard::sbImpostaListaGruppo() {
    auto& m = proprietario_;
    MSelect2Visibile = false;
    mselect2_.Reset();
    mselect2_.ArchivioRichiesta(m.ArchivioMReq());
    mselect2_.ArchivioSelezione(m.ArchivioMSelect() + "_GRP");
    mselect2_.SoloSelezione(true);
    for (const auto& c : m.CampiDisplay()) mselect2_.AggiungiCampoDisplay(c);
    for (const auto& c : m.PartiFisse()) mselect2_.AggiungiParteFissa(c);
    for (const auto& c : m.SelezioniMSel()) mselect2_.AggiungiSelezione(c);
}

void frmPrnWizard::sbDisponiFiltri(int tipo) {
    if (tipo == 1) {
        FraTipoSelezioneVisibile = false;
        FraSelezione0Visibile = false;
    } else if (tipo == 2) {
        FraTipoSelezioneVisibile = false;
        FraSelezione0Visibile = true;
    } else {
        FraTipoSelezioneVisibile = true;
        FraSelezione0Visibile = true;
    }
}

// Applies the defaults through the Click methods rather than by setting the fields, so that
// Selections(), the frames, the bound inputs and the focus names change together.
void frmPrnWizard::sbImpostaDefault() {
    auto& m = proprietario_;
    const auto& d = m.DefaultSelections();
    ClickAnno(d.AnnoRiferimento != 0 ? 1 : 0);
    // Comes before ClickTipoSelezione on purpose: both set the focus of page 2, and with page 1 in
    // use the selection type must have the last word.
    ClickCodDesc(d.TipoLimite != 0 && !m.OnlyByCode() ? 1 : 0);
    // Values other than 0 and 1 count as a group choice. If groups are off, SceltePrimoPasso turns
    // that back to 0.
    ClickTipoSelezione(d.TipoSelezione == 0 ? 0 : d.TipoSelezione == 1 ? 1 : 2);
    // The default date is a text "dd/mm/yyyy" (or a packed date a job put there): the text is
    // read as a date, only a packed value goes into the field as it is.
    const std::string ds = d.DataStampa().Testo();
    if (auto* f = m_oRecord->Fields().Trova("DATASTAMPA")) {
        // "31/12/2024" is rearranged by position to "20241231". A text that is neither of this
        // shape nor 4 bytes long leaves the date empty.
        if (ds.size() == 10 && ds[2] == '/' && ds[5] == '/')
            f->SetValue(ds.substr(6, 4) + ds.substr(3, 2) + ds.substr(0, 2));
        else if (ds.size() == 4)
            f->SetRawValue(ds);
        else
            f->SetValue("");
    }
    ClickValuta(d.Moneta != 0 ? 1 : 0);
    ClickPollici(d.Pollici != 0 ? 1 : 0);
    auto predef = [this](int p, const char* t, const char* ds2) {
        // Fills in a title or description only where none was set, so texts supplied earlier are
        // kept.
        if (titoli_[static_cast<size_t>(p)].empty()) titoli_[static_cast<size_t>(p)] = t;
        if (descrizioni_[static_cast<size_t>(p)].empty()) descrizioni_[static_cast<size_t>(p)] = ds2;
    };
    predef(0, "Anno di riferimento", "Selezionare l'anno di riferimento");
    predef(1, "Tipo selezione", "Indicare se si vuole effettuare una scelta tra limiti o selettiva");
    predef(2, "Selezione limiti", "Selezionare i limiti di stampa");
}

void frmPrnWizard::OpzioniGeneriche() {
    auto& m = proprietario_;
    // The enabled flags are set before ClickPollici is called, because that method moves the focus
    // of page 3 only when PolliciAbilitati is already true.
    DataStampaAbilitata = m.DataStampaEnabled;
    DataStampaVisibile = m.DataStampaVisible;
    ValutaVisibile = m.LireEuroVisible;
    ValutaAbilitata = m.LireEuroEnabled;
    PolliciVisibile = m.PolliciVisible;
    PolliciAbilitati = m.PolliciEnabled;
    ClickPollici(m.DefaultSelections().Pollici != 0 ? 1 : 0);
    if (m.OnlyByCode() || m.OnlyByDesc()) CodDescAbilitato = {false, false};
}

void frmPrnWizard::SceltePrimoPasso() {
    auto& m = proprietario_;
    // The limit kind.
    ClickCodDesc(m.OnlyByDesc() ? 1 : 0);
    // The selection-type options.
    if (!gestioneGruppo_) {
        // Without group handling the third option disappears, and a group choice already made
        // falls back to the limits; otherwise page 2 would be left with no frame to show.
        TipoSelezioneVisibile[2] = false;
        TipoSelezioneAbilitato[2] = false;
        if (tipoSelezione_ == 2) ClickTipoSelezione(0);
    }
    // The stored choices.
    if ((m.StepEnabled(1) || m.StepEnabled(2)) && m.StepSaveSelection) {
        // The current choice is the fallback when nothing is stored. Text that is not a number
        // reads as 0, the limits; a stored 2 holds only with group handling, and any other value,
        // such as 5, selects the selective list.
        const int ts = std::atoi(fnLeggiSceltaWizard("TipoSelezione", std::to_string(m.Selections().TipoSelezione)).c_str());
        if (ts == 0)
            ClickTipoSelezione(0);
        else if (ts == 2)
            ClickTipoSelezione(gestioneGruppo_ ? 2 : 0);
        else
            ClickTipoSelezione(1);
        // The fallback is the kind set at the top of this method. A stored value other than 0 or 1
        // changes nothing.
        const int tl = std::atoi(fnLeggiSceltaWizard("TipoLimite", std::to_string(m.Selections().TipoLimite)).c_str());
        // OnlyByCode and OnlyByDesc hold whatever was stored.
        if (m.OnlyByCode())
            ClickCodDesc(0);
        else if (m.OnlyByDesc())
            ClickCodDesc(1);
        else if (tl == 0)
            ClickCodDesc(0);
        else if (tl == 1)
            ClickCodDesc(1);
    }
    if (corrente_ == 2) {
        FraTraLimitiVisibile = tipoSelezione_ == 0;
        FraSelettivaVisibile = tipoSelezione_ == 1;
        FraGruppiVisibile = gestioneGruppo_ && tipoSelezione_ == 2;
    }
}

// ---- options ------------------------------------------------------------------------------------

void frmPrnWizard::ClickAnno(int i) {
    // Any value but 0 means the second option. The choice goes straight into Selections(), so the
    // window and the engine's selections do not drift apart.
    anno_ = i ? 1 : 0;
    proprietario_.Selections().AnnoRiferimento = anno_;
    fuoco_[0] = "optAnno" + std::to_string(anno_);
    Aggiorna();
}

void frmPrnWizard::ClickValuta(int i) {
    valuta_ = i ? 1 : 0;
    proprietario_.Selections().Moneta = valuta_;
    // The focus name of page 3 is shared with the date and the inches, so a disabled currency
    // choice must not take it over.
    if (ValutaAbilitata) fuoco_[3] = "optValuta" + std::to_string(valuta_);
    Aggiorna();
}

void frmPrnWizard::ClickPollici(int i) {
    pollici_ = i ? 1 : 0;
    proprietario_.Selections().Pollici = pollici_;
    if (PolliciAbilitati) fuoco_[3] = "optSelPollici" + std::to_string(pollici_);
    Aggiorna();
}

void frmPrnWizard::ClickTipoSelezione(int i) {
    auto& m = proprietario_;
    // An index out of range falls back to 0, the limits.
    tipoSelezione_ = i < 0 || i > 2 ? 0 : i;
    m.Selections().TipoSelezione = tipoSelezione_;
    FraSelettivaVisibile = tipoSelezione_ == 1;
    FraTraLimitiVisibile = tipoSelezione_ == 0;
    bool usabili;
    if (gestioneGruppo_) {
        FraGruppiVisibile = tipoSelezione_ == 2;
        usabili = tipoSelezione_ == 0 || tipoSelezione_ == 2;
    } else {
        FraGruppiVisibile = false;
        usabili = tipoSelezione_ == 0;
    }
    // Code or description can be chosen only where it matters, for limits and groups, and only if
    // the print does not fix the kind itself. The selective list (type 1) disables both options.
    const bool libero = usabili && !m.OnlyByCode() && !m.OnlyByDesc();
    CodDescAbilitato = {libero, libero};
    CaptionCodDesc[1] = FraGruppiVisibile ? "Descrizione" : m.DesSettings().Caption;
    if (m.StepEnabled(1)) fuoco_[2] = "optTipoSelezione" + std::to_string(tipoSelezione_);
    Aggiorna();
}

// Switches between code and description and empties the limits, even when the kind already
// selected is clicked again. Code that restores limits must therefore run after this call.
void frmPrnWizard::ClickCodDesc(int i) {
    codDesc_ = i ? 1 : 0;
    fuoco_[2] = "optCodDesc" + std::to_string(codDesc_);
    proprietario_.Selections().TipoLimite = codDesc_;
    // The limits of both kinds are emptied: a half-typed pair never survives the switch.
    for (const auto& x : siLimite) ScriviCampo(x.campo, "");
    // Rebinds siLimite to the fields of the new kind. That is why the same loop stands on both
    // sides: from code to description the first pass empties COD1 and COD2, the second DES1 and
    // DES2.
    ImpostaIngressiLimite();
    for (const auto& x : siLimite) ScriviCampo(x.campo, "");
    ImpostaIngressiGruppo();
    Aggiorna();
    // The focus is asked for only if a view exists and the option can accept it; the defaults may
    // be applied while the option is disabled.
    if (vista_ && CodDescAbilitato[static_cast<size_t>(codDesc_)]) vista_->Fuoco("optCodDesc" + std::to_string(codDesc_));
}

void frmPrnWizard::ImpostaIngressiLimite() {
    auto& m = proprietario_;
    const bool desc = codDesc_ == 1;
    const auto& s = desc ? m.DesSettings() : m.CodSettings();
    // Inputs 0 and 1 are the lower and upper limit, 2 and 3 their second parts, so input i always
    // pairs with i + 2.
    for (int i = 0; i < 2; ++i) {
        auto& x = siLimite[static_cast<size_t>(i)];
        x.campo = desc ? (i ? "DES2" : "DES1") : (i ? "COD2" : "COD1");
        x.lunghezza = s.KelLenL;
        x.tipo = s.KelTipo;
        x.maiuscolo = s.UpperCase;
        x.presentazione = desc;
        x.visibile = true;
        x.modificabile = true;
    }
    for (int i = 2; i < 4; ++i) {
        auto& x = siLimite[static_cast<size_t>(i)];
        x.campo = m.Desc2Enabled ? (desc ? (i == 2 ? "DES2_OF_DES1" : "DES2_OF_DES2") : (i == 2 ? "DES_OF_COD1" : "DES_OF_COD2")) : "";
        x.lunghezza = s.KelLenLDes2;
        x.tipo = 0;
        x.maiuscolo = false;
        // Second parts start locked. Those of the description are opened by the FieldChange
        // handler or by a choice in the F5 list.
        x.modificabile = false;
        // The length in the settings decides, not the field: a second part of no bytes still has a
        // one-byte field in the record but is not shown.
        x.visibile = s.KelLenBDes2 >= 1 && m.Desc2Enabled;
    }
}

void frmPrnWizard::ImpostaIngressiGruppo() {
    // By code, the user types the number and the name appears beside it, read-only. By
    // description, the input itself holds the name, so the display field is hidden.
    if (codDesc_ == 0) {
        siGruppo = Ingresso{"GR_COD", 4, 1, false, false};
        sdGruppo = Ingresso{"GR_DISPLAY", 30, 0, false, true, true, false};
        ScriviCampo("GR_DISPLAY", "");
    } else {
        siGruppo = Ingresso{"GR_DES", 30, 0, false, true};
        sdGruppo = Ingresso{"GR_DISPLAY", 30, 0, false, true, false, false};
    }
}

// ---- limits -------------------------------------------------------------------------------------

void frmPrnWizard::DescrizioneLimite(int i) {
    // Index i must be 0 or 1. The engine receives the limit and the current description in descr,
    // and whatever descr holds afterwards is written to the second part; without an engine the
    // text stays as it is.
    if (!motore_) return;
    const auto& d = siLimite[static_cast<size_t>(i + 2)];
    Variante descr(TestoCampo(d.campo));
    motore_->sbGeneraOnChangeLimite(i, codDesc_, ValoreCampo(siLimite[static_cast<size_t>(i)].campo), descr);
    ScriviCampo(d.campo, descr.Testo());
    Aggiorna();
}

void frmPrnWizard::LasciaLimite(int i, bool& Cancel) {
    Cancel = false;
    auto& m = proprietario_;
    const auto& a = siLimite[0].campo;
    const auto& b = siLimite[1].campo;
    if (i == 0) {
        DescrizioneLimite(0);
        bool maggiore = false;
        CampiValidi(a, b, maggiore);
        // Leaving the first limit never refuses: it pulls the second one along instead. 50 with an
        // empty or 20 becomes 50 and 50, while 50 and 80 stay as they are.
        if (CampoVuoto(b) || maggiore) {
            m_oRecord->Field(b).SetRawValue(Grezzo(a));
            if (m.Desc2Enabled) {
                const bool uguali = Trim(TestoCampo(a)) == Trim(TestoCampo(b));
                // By code, the description follows the copied limit. By description, the second
                // part is something the user can type, so it is filled only when still empty.
                if (codDesc_ == 0) {
                    if (uguali) ScriviCampo(siLimite[3].campo, TestoCampo(siLimite[2].campo));
                } else if (CampoVuoto(siLimite[3].campo)) {
                    ScriviCampo(siLimite[3].campo, TestoCampo(siLimite[2].campo));
                }
            }
        }
    } else if (i == 1) {
        auto* fb = m_oRecord->Fields().Trova(b);
        if (fb && fb->Tipo() == 1) {
            // An empty upper limit (0 or blanks) is accepted. Otherwise the comparison writes its
            // result directly into Cancel: 50 and 20 is refused, 50 and 80 passes.
            if (fb->Intero() != 0) CampiValidi(a, b, Cancel);
        } else if (fb && fb->Tipo() == 0) {
            if (!Trim(fb->Testo()).empty()) CampiValidi(a, b, Cancel);
        }
        if (!Cancel) DescrizioneLimite(1);
    } else if (i == 2) {
        // The second part is carried over only when both descriptions are the same and the other
        // part is still empty, so typed text is not overwritten.
        if (Trim(TestoCampo(a)) == Trim(TestoCampo(b)) && CampoVuoto(siLimite[3].campo))
            ScriviCampo(siLimite[3].campo, TestoCampo(siLimite[2].campo));
    }
    if (Cancel && vista_) vista_->Beep();
    Aggiorna();
}

void frmPrnWizard::TastoLimite(int i, const std::string& tasto) {
    if (tasto != "F5" || i < 0 || i > 1) return;
    try {
        auto& m = proprietario_;
        const bool desc = codDesc_ == 1;
        const auto& s = desc ? m.DesSettings() : m.CodSettings();
        // Starts from the buffer of the settings, if there is one, so that bytes outside the limit
        // keep the values prepared there.
        std::string buf = s.buffer.empty() ? std::string(2048, ' ') : s.buffer;
        // Writes a value at a fixed place, cut or padded with blanks to len and growing the buffer
        // if needed: "AB" at 10 with len 5 fills positions 10 to 14. Without the padding, the
        // bytes after it would shift.
        auto metti = [&buf](int pos, int len, const std::string& v) {
            if (pos < 0 || len <= 0) return;
            if (static_cast<int>(buf.size()) < pos + len) buf.resize(static_cast<size_t>(pos + len), ' ');
            std::string t = v.substr(0, static_cast<size_t>(len));
            t.resize(static_cast<size_t>(len), ' ');
            buf.replace(static_cast<size_t>(pos), static_cast<size_t>(len), t);
        };
        metti(s.KelSpz, s.KelLenB, Grezzo(siLimite[static_cast<size_t>(i)].campo));
        if (desc && m.Desc2Enabled) metti(s.KelSpzDes2, s.KelLenBDes2, Grezzo(siLimite[static_cast<size_t>(i + 2)].campo));
        if (MostraVista(s.DescrittoreVista, s.PathNameArc, s.KeyArc, buf) == 0) {
            auto prendi = [&buf](int pos, int len) {
                // A part that does not lie wholly inside the returned buffer gives an empty
                // string, since substr could throw or return fewer bytes.
                return pos >= 0 && pos + len <= static_cast<int>(buf.size()) ? buf.substr(static_cast<size_t>(pos), static_cast<size_t>(len)) : std::string();
            };
            m_oRecord->Field(siLimite[static_cast<size_t>(i)].campo).SetRawValue(prendi(s.KelSpz, s.KelLenB));
            if (desc && s.KelLenBDes2 > 0 && m.Desc2Enabled) {
                m_oRecord->Field(siLimite[static_cast<size_t>(i + 2)].campo).SetRawValue(prendi(s.KelSpzDes2, s.KelLenBDes2));
                siLimite[static_cast<size_t>(i + 2)].modificabile = true;
            }
        }
        // Runs whether or not a record was chosen, so the description always matches the limit now
        // in the record.
        DescrizioneLimite(i);
    } catch (...) {
        // a limit that cannot be read keeps the record's previous value
    }
}

void frmPrnWizard::sbSalvaLimiti() {
    auto& m = proprietario_;
    auto& sel = m.Selections();
    // The limits are handed over as raw bytes, so whoever reads them needs the field type and
    // length of the same settings.
    sel.Limite1(Variante(Grezzo(siLimite[0].campo)));
    sel.Limite2(Variante(Grezzo(siLimite[1].campo)));
    if (m.Desc2Enabled) {
        sel.Limite1Des2(Variante(Grezzo(siLimite[2].campo)));
        sel.Limite2Des2(Variante(Grezzo(siLimite[3].campo)));
    }
    sel.DataStampa(Variante(Grezzo("DATASTAMPA")));
    // Limits and date are stored from any page, the two lists only when page 2 is the current one.
    if (corrente_ != 2) return;
    std::string errore;
    // With page 1 in use the type can still change, so the selective list is saved whatever the
    // current type is. A failed save is reported, and the method goes on.
    if (m.StepEnabled(1) || tipoSelezione_ == 1) {
        if (!mselect1_.SalvaSelezione(&errore))
            suite::MostraMessaggio("Salvataggio selezione - \r\nErrore : " + errore, suite::Pulsanti::OK, suite::Icona::Critico,
                                   "Attenzione !!!£");
    }
    // An empty group list is not saved.
    if (gestioneGruppo_ && (m.StepEnabled(1) || tipoSelezione_ == 2) && mselect2_.SelectedCount() > 0) {
        if (!mselect2_.SalvaSelezione(&errore))
            suite::MostraMessaggio("Salvataggio selezione - \r\nErrore : " + errore, suite::Pulsanti::OK, suite::Icona::Critico,
                                   "Attenzione !!!£");
    }
}

bool frmPrnWizard::fnFiltroNonValido() {
    auto& sel = proprietario_.Selections();
    // For a group it is enough that one is given: a name when selecting by description, a code
    // other than 0 otherwise. This branch shows its own message; the limits below are refused
    // without one.
    if (sel.TipoSelezione == 2) {
        const bool vuoto = sel.TipoLimite != 0 ? Trim(TestoCampo("GR_DES")).empty() : ValoreCampo("GR_COD").Intero() == 0;
        if (vuoto) {
            sbLogGruppoNonValido();
            return true;
        }
        return false;
    }
    auto* fb = m_oRecord ? m_oRecord->Fields().Trova(siLimite[1].campo) : nullptr;
    if (!fb) return false;
    // Repeats the rule of LasciaLimite for the whole pair: an empty upper limit passes, so 50 and
    // 0 is valid while 50 and 20 is not.
    const bool pieno = (fb->Tipo() == 1 || fb->Tipo() == 2) ? fb->Intero() != 0 : !Trim(fb->Testo()).empty();
    bool maggiore = false;
    CampiValidi(siLimite[0].campo, siLimite[1].campo, maggiore);
    return pieno && maggiore;
}

// ---- groups -------------------------------------------------------------------------------------

ContestoGruppo frmPrnWizard::Contesto() const {
    ContestoGruppo c;
    c.procedura = procedura_;
    c.archivioRichiesta = proprietario_.ArchivioMReq();
    // Having no index for the code is not an error here: an Errore is turned into index 0, other
    // exceptions go on to the caller.
    try {
        c.indiceCodice = proprietario_.KeyForCode();
    } catch (const Errore&) {
        c.indiceCodice = 0;
    }
    c.codice = proprietario_.CodSettings();
    return c;
}

void frmPrnWizard::sbLogGruppoNonValido() { MostraLog("Inserire un riferimento ad un gruppo valido."); }

void frmPrnWizard::sbLogNessunDichiarante() {
    if (ProceduraModulo(procedura_))
        MostraLog("Nel gruppo selezionato non sono presenti aziende valide per il modulo '" + fnDescrizioneModulo(procedura_) + "'");
    else
        MostraLog("Nel gruppo selezionato non sono presenti dichiaranti validi per il modulo.");
}

// Validates the group, completes code and name from each other, and builds the group's list.
// Cancel comes back true for an empty or unknown group, and also for a known one without valid
// entries.
void frmPrnWizard::LasciaGruppo(bool& Cancel) {
    Cancel = false;
    auto rifiuta = [&] {
        // The list is set up afresh so that the entries of the previous group do not remain behind
        // a refused one.
        sbImpostaListaGruppo();
        MSelect2Visibile = false;
        sbLogGruppoNonValido();
        Cancel = true;
    };
    if (CampoVuoto(siGruppo.campo)) {
        ScriviCampo("GR_COD", "");
        ScriviCampo("GR_DES", "");
        ScriviCampo("GR_DISPLAY", "");
        rifiuta();
    } else {
        bool manca;
        if (codDesc_ == 0) {
            ScriviCampo("GR_DISPLAY", fnNomeGruppo(static_cast<int>(ValoreCampo("GR_COD").Intero())));
            // GR_DES and GR_DISPLAY are both 30 bytes of text, so the bytes can be copied as they
            // are, and a later check by description finds the same name.
            m_oRecord->Field("GR_DES").SetRawValue(Grezzo("GR_DISPLAY"));
            manca = CampoVuoto("GR_DISPLAY");
        } else {
            // The opposite way: the name gives the code, and a code of 0 means that no group was
            // found.
            ScriviCampo("GR_COD", std::to_string(fnCodiceGruppo(TestoCampo("GR_DES"))));
            m_oRecord->Field("GR_DISPLAY").SetRawValue(Grezzo("GR_DES"));
            manca = ValoreCampo("GR_COD").Intero() == 0;
        }
        if (manca) {
            ScriviCampo("GR_DISPLAY", "");
            rifiuta();
        } else {
            sbImpostaListaGruppo();
            const int s = mselect2_.SelectedCount();
            // Must run before Carica, which loads the selection created here. The result n is the
            // number of entries; 0 or less hides the list and refuses the group.
            const int n = fnCreaSelezioneGruppo(Contesto(), proprietario_.ArchivioMSelect() + "_GRP",
                                                static_cast<int>(ValoreCampo("GR_COD").Intero()), s);
            ditteGruppo_ = n;
            mselect2_.Carica();
            if (n > 0) {
                MSelect2Visibile = true;
            } else {
                MSelect2Visibile = false;
                sbLogNessunDichiarante();
                Cancel = true;
            }
        }
    }
    if (Cancel && vista_) vista_->Beep();
    Aggiorna();
}

void frmPrnWizard::TastoGruppo(const std::string& tasto) {
    if (tasto != "F5") return;
    try {
        const bool cod = codDesc_ == 0;
        // The key is either the code or the name; position and length go together, both for
        // placing the typed value and for reading back the chosen one.
        const int pos = cod ? GRDCODI : GRDNOME, len = cod ? LarCodice : LarNomeGruppo;
        std::string buf(2048, ' ');
        std::string v = Grezzo(siGruppo.campo);
        v.resize(static_cast<size_t>(len), ' ');
        buf.replace(static_cast<size_t>(pos), static_cast<size_t>(len), v);
        stint(0, buf.data() + GRDCODAZI);
        if (MostraVista(cod ? "unigrdv1" : "unigrdv2", "", -1, buf) == 0) {
            m_oRecord->Field(siGruppo.campo).SetRawValue(buf.substr(static_cast<size_t>(pos), static_cast<size_t>(len)));
            m_oRecord->Field("GR_DISPLAY").SetRawValue(buf.substr(GRDNOME, LarNomeGruppo));
            m_oRecord->Field("GR_DES").SetRawValue(buf.substr(GRDNOME, LarNomeGruppo));
            // Tab: the focus leaves the input, whose validation runs at once.
            bool cancel = false;
            // The refusal flag is local and dropped: a chosen group without valid entries still
            // gives the message and the beep, but the focus is not held back through it.
            LasciaGruppo(cancel);
        }
    } catch (...) {
        // a group that cannot be read keeps the record's previous value
    }
}

void frmPrnWizard::ListaOccupata(int lista, bool occupata) {
    // Only the list that matches the current type may lock Next: list 1 for type 1, another list
    // for type 2. A report from the hidden list, or while another page is shown, is ignored.
    if (corrente_ != 2 || tipoSelezione_ != (lista == 1 ? 1 : 2)) return;
    avantiAbilitato_ = !occupata;
    Aggiorna();
}

}  // namespace wizard
