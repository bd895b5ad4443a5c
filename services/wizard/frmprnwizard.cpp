/*
 * Runs a selection wizard as a state machine over step numbers 0 to 11, with the window reached
 * through the view interface held in vista_. MostraModale builds the view, Carica resets the state
 * and shows the first step, and Avanti, Indietro and Annulla then move corrente_ or end the run
 * through Scarica. sbMostraPasso is where a step is entered: it raises the engine's events, takes
 * back their titles and controls, and refreshes the buttons. The owner decides which steps are
 * enabled, and it is asked again on each move because the answer may change during the run. A
 * group run also swaps the selection archive when the window closes, and the old content returns
 * at the next load or on destruction.
 */
#include "frmprnwizard.h"

#include <algorithm>
#include <cstring>

#include "base/errore.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/archivi_copia.h"
#include "services/messaggi.h"
#include "services/registrolog.h"
#include "services/wizard/controllo_passo.h"
#include "services/wizard/cprintwizard.h"
#include "services/wizard/gruppi.h"
#include "services/wizard/procedure_servizio.h"
#include "settings/utilita.h"
#include "ui/vistalib.h"

namespace wizard {

namespace {

// Held in a function static so that it exists from the first call, even one made while other
// statics are being initialised. An unset factory tests false, and MostraModale then falls back to
// the Qt one.
FabbricaVista& Fabbrica() {
    static FabbricaVista f;
    return f;
}
ServizioViste& Viste() {
    static ServizioViste s;
    return s;
}

// Strips blanks only, not tabs or line ends: "  AB " gives a = 2 and a last position of 3, so two
// characters are kept. A text of blanks gives an empty string, which the settings code below
// treats as no section.
std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Next step of each step before disabled steps are skipped; -1 past the end.
constexpr int kSuccessivo[12] = {2, 2, 3, 4, 5, 6, 8, 9, 11, 10, 0, -1};
// Following the table above from 7 gives the forward order 7, 9, 10, 0, 2, 3, 4, 5, 6, 8, 11. This
// table walks it backwards, except that 7 leads on to 6, so the walk runs in a ring instead of
// ending. Step 1 is the target of no entry in either table, so the buttons do not lead to it. Both
// tables must change together.
constexpr int kPrecedente[12] = {10, 0, 0, 2, 3, 4, 5, 6, 6, 7, 9, 8};

// These steps have their content supplied by a control that the engine names in its step event; 7
// and 11 lie outside the two ranges.
bool Personalizzato(int passo) { return (passo >= 4 && passo <= 6) || (passo >= 8 && passo <= 10); }

}  // namespace

void ImpostaFabbricaVista(FabbricaVista f) { Fabbrica() = std::move(f); }
void ImpostaServizioViste(ServizioViste s) { Viste() = std::move(s); }

int MostraVista(const std::string& vista, const std::string& archivio, int indice, std::string& buffer) {
    // An installed service takes the call whole, archive and index included; without one those two
    // arguments are not used.
    if (Viste()) return Viste()(vista, archivio, indice, buffer);
    // The suite's list view runs each view over its own archive and index.
    suite::ui::ListaVista l;
    return l.Mostra(vista, buffer, "", 0);
}

FabbricaVista FabbricaVistaQt();  // finestra_wizard.cpp

frmPrnWizard::frmPrnWizard(CPrintWizard& p) : proprietario_(p) { baseScambio_.clear(); }

// The swapped archive has to outlive the window, because the job reads it after the wizard has
// closed. This is the last chance to put the old one back if no further load has done it.
frmPrnWizard::~frmPrnWizard() {
    try {
        sbRipristinaArchiviSelettiva();
    } catch (...) {
        // the restore tells its own errors; a window being destroyed must not throw anything else
    }
    motore_ = nullptr;
    m_oRecord.reset();
}

std::int32_t frmPrnWizard::Hwnd() const { return vista_ ? vista_->Hwnd() : 0; }

void frmPrnWizard::ImpostaCaption(const std::string& c) {
    caption_ = c;
    Aggiorna();
}

void frmPrnWizard::Aggiorna() {
    if (vista_) vista_->Aggiorna();
}

// Out of range numbers count as disabled, so callers may pass a -1 without a check of their own.
bool frmPrnWizard::Abilitato(int passo) const {
    if (passo < 0 || passo > 11) return false;
    return proprietario_.StepEnabled(passo);
}

// ---- the step order ----------------------------------------------------------------------------

int frmPrnWizard::fnPassoSuccessivo(int passo) {
    // Walks the forward table until it meets an enabled step. From 3 with 4 and 5 disabled it
    // tries 4, then 5, and returns 6. The walk ends because each path through the table reaches
    // 11, whose entry is -1.
    int p = passo;
    for (;;) {
        const int n = kSuccessivo[p];
        if (n < 0) {
            // No enabled step after this one: it is the last; the nested pass finishes.
            ultimo_ = true;
            // Reached when steps were disabled after this one was shown, so ultimo_ was still
            // false when the button was pressed. The nested call validates corrente_ again and
            // takes the closing branch. The -1 tells the outer Avanti that the move has been dealt
            // with.
            Avanti();
            return -1;
        }
        if (Abilitato(n)) return n;
        p = n;
    }
}

int frmPrnWizard::fnPassoPrecedente(int passo) const {
    int p = passo;
    // The limit is needed because the table is a ring: with no enabled step on it the walk would
    // not end. 24 hops go round its nine steps more than twice, after which the current step is
    // returned unchanged.
    for (int giri = 0; giri < 24; ++giri) {
        const int n = kPrecedente[p];
        if (Abilitato(n)) return n;
        p = n;
    }
    return passo;
}

// Follows the forward order, in which 7, 9 and 10 come before 0. By the time the second loop
// reaches those three they are known to be disabled, so trying them again changes nothing. The
// result is -1 when no step other than 1 is enabled.
int frmPrnWizard::CalcolaPrimoPasso() const {
    for (int p : {7, 9, 10})
        if (Abilitato(p)) return p;
    for (int p = 0; p <= 11; ++p)
        if (p != 1 && Abilitato(p)) return p;
    return -1;
}

// Keeps the last enabled step of the main run. With 0, 3 and 9 enabled the result is 3, since 9
// comes before 0 in the order. The opening steps 10, 9 and 7 count only when nothing in the main
// run is enabled.
int frmPrnWizard::CalcolaUltimoPasso() const {
    int u = -1;
    for (int p : {0, 2, 3, 4, 5, 6, 8, 11})
        if (Abilitato(p)) u = p;
    if (u >= 0) return u;
    for (int p : {10, 9, 7})
        if (Abilitato(p)) return p;
    return 7;
}

// Counts the enabled steps and leaves ultimo_ alone, despite the name. Step 1 is left out because
// it cannot be reached with the buttons.
void frmPrnWizard::ContaEUltimo() {
    conta_ = 0;
    for (int p = 0; p <= 11; ++p)
        if (p != 1 && Abilitato(p)) ++conta_;
}

// For a change of the enabled steps while one is on screen. If step 3 is shown and all the later
// ones become disabled, ultimo_ turns true and the button changes from "Avanti >" to "Fine".
void frmPrnWizard::RefreshStepStates() {
    try {
        ContaEUltimo();
        ultimo_ = corrente_ == CalcolaUltimoPasso();
        sbAggiornaPulsanti();
    } catch (...) {
        // the buttons keep their last state; the next step refreshes them again
    }
}

void frmPrnWizard::sbAggiornaPulsanti() {
    ContaEUltimo();
    // A single step has nothing to go back to and nothing to follow, so the back button is hidden
    // and the other one simply confirms.
    if (conta_ == 1) {
        indietroVisibile_ = false;
        testoAvanti_ = "OK";
    } else {
        indietroVisibile_ = true;
        indietroAbilitato_ = corrente_ != primo_;
        testoAvanti_ = ultimo_ ? "Fine" : "Avanti >";
    }
    Aggiorna();
}

// ---- showing a step -----------------------------------------------------------------------------

void frmPrnWizard::CreaControllo(int passo, const std::string& classe, const std::shared_ptr<::Record>& rec, bool filtro) {
    auto& c = controlli_[static_cast<size_t>(passo)];
    try {
        // The old control is unloaded and taken out of the view before its last reference here is
        // dropped, since the view is handed the object itself.
        if (c) {
            c->Unload();
            if (vista_) vista_->TogliControllo(passo, *c);
            c.reset();
        }
        c = CreaControlloPasso(classe);
        if (!c) return;
        // The order matters to the control: it is placed, then given selections and record, then
        // offered to the engine's init event, and loaded last, when all of that is in place.
        if (vista_) vista_->PosizionaControllo(passo, *c, filtro);
        c->Selections(&proprietario_.Selections());
        // A record supplied by the step event wins; otherwise the control works on the wizard's
        // shared step record.
        c->Record(rec ? rec : recordPasso_);
        if (motore_) motore_->sbGeneraOnInitCtl(passo, c);
        // Checked again because the init event is handed the pointer itself and may have cleared
        // it.
        if (c) {
            c->Load();
            // A filter control on step 2 does not take over the remembered focus, which stays with
            // that page's own inputs.
            if (!filtro && passo <= 8) fuoco_[static_cast<size_t>(passo)] = "CtlUDStep" + std::to_string(passo);
        }
    } catch (...) {
        // a step control that cannot be set up is shown as far as it got
    }
}

// Raises the step event for its titles alone. Control, action, class, record and size go in as
// local copies, so what the engine does to them is dropped.
void frmPrnWizard::OnStepSenzaControllo(int passo, std::string& titolo, std::string& desc) {
    std::shared_ptr<ControlloPasso> nessuno;
    std::int32_t azione = 0, dim = dimensioni_[static_cast<size_t>(passo)];
    std::string classe;
    std::shared_ptr<::Record> rec;
    motore_->sbGeneraOnStep(passo, nessuno, azione, classe, rec, dim, titolo, desc);
}

int frmPrnWizard::OnStepConControllo(int passo, int dimensione, std::string& classe, std::shared_ptr<::Record>& rec,
                                     std::string& titolo, std::string& desc) {
    // Works on a copy of the pointer and stores it afterwards, so the engine may replace or clear
    // the step's control. An action of 1 asks the caller to create a control of the returned
    // class.
    auto ctl = controlli_[static_cast<size_t>(passo)];
    std::int32_t azione = 0, dim = dimensione;
    motore_->sbGeneraOnStep(passo, ctl, azione, classe, rec, dim, titolo, desc);
    controlli_[static_cast<size_t>(passo)] = ctl;
    dimensioni_[static_cast<size_t>(passo)] = dim;
    return azione;
}

// Only direction 1, going back, is told apart here; 0 and 2 both count as entering forwards. Going
// back skips the default handling of steps 2 and 3, so the choices already made there survive.
void frmPrnWizard::sbMostraPasso(int passo, int direzione) {
    if (passo < 0 || passo > 11 || !motore_) return;
    std::string titolo = titoli_[static_cast<size_t>(passo)], desc = descrizioni_[static_cast<size_t>(passo)];
    const bool indietro = direzione == 1;
    // Gives the first step its event even when no branch below would raise one, as for step 0 when
    // it is not also the last.
    if (passo == primo_ && !indietro) {
        OnStepSenzaControllo(passo, titolo, desc);
    }
    if (Personalizzato(passo)) {
        ultimo_ = false;
        std::string classe;
        std::shared_ptr<::Record> rec;
        if (OnStepConControllo(passo, 0, classe, rec, titolo, desc) == 1) CreaControllo(passo, classe, rec, false);
        try {
            if (controlli_[static_cast<size_t>(passo)]) controlli_[static_cast<size_t>(passo)]->OnStep();
        } catch (...) {
            // a custom step's own handler failing leaves the step shown as it is
        }
    } else if (passo == 2) {
        std::int32_t azione = 0;
        std::string classe;
        std::shared_ptr<::Record> rec;
        if (!indietro) azione = OnStepConControllo(2, dimensioni_[2], classe, rec, titolo, desc);
        FraTraLimitiVisibile = tipoSelezione_ == 0;
        FraSelettivaVisibile = tipoSelezione_ == 1;
        // The group frame also needs group handling to be on; with it off, selection type 2 shows
        // none of the three frames.
        FraGruppiVisibile = gestioneGruppo_ && tipoSelezione_ == 2;
        if (azione == 1) CreaControllo(2, classe, rec, true);
    } else if (passo == 3) {
        if (!indietro) {
            if (proprietario_.CodiceAziendaCont() > 0)
                proprietario_.DefaultSelections().Moneta = proprietario_.fnMonetaDaAzienda();
            OnStepSenzaControllo(3, titolo, desc);
            const int v = proprietario_.DefaultSelections().Moneta != 0 ? 1 : 0;
            // Read before the click, so that a remembered focus on the other currency button is
            // moved to the one now chosen. With v = 1 and the focus on optValuta0 it becomes
            // optValuta1; a focus elsewhere is kept.
            const bool eraAltro = fuoco_[3] == (v ? "optValuta0" : "optValuta1");
            ClickValuta(v);
            if (eraAltro) fuoco_[3] = v ? "optValuta1" : "optValuta0";
        }
    } else if (passo == 1) {
        if (!indietro) {
            OnStepSenzaControllo(1, titolo, desc);
        }
    } else if ((passo == 0 || passo == 11) && passo == CalcolaUltimoPasso()) {
        if (!indietro) {
            std::string classe;
            std::shared_ptr<::Record> rec;
            const int dim = dimensioni_[static_cast<size_t>(passo)];
            OnStepConControllo(passo, 0, classe, rec, titolo, desc);
            dimensioni_[static_cast<size_t>(passo)] = dim;  // only the custom steps and step 2 keep theirs
        }
        ultimo_ = true;
    }
    if (indietro) {
        auto ctl = controlli_[static_cast<size_t>(passo)];
        motore_->sbGeneraOnBack(passo, ctl, titolo, desc);
        controlli_[static_cast<size_t>(passo)] = ctl;
    }
    // Stored after the events, because both the step event and the back event may have rewritten
    // the texts.
    titoli_[static_cast<size_t>(passo)] = titolo;
    descrizioni_[static_cast<size_t>(passo)] = desc;
    // Worked out again here because the events above may have changed which steps are enabled; it
    // replaces what the branches set.
    ultimo_ = passo == CalcolaUltimoPasso();
    corrente_ = passo;
    // The first step is shown by Carica before the window is run, when there may be nothing to
    // focus. Attivazione gives the focus in that case.
    if (vista_ && vista_->Visibile()) {
        if (Personalizzato(passo))
            vista_->Fuoco("CtlUDStep" + std::to_string(passo));
        else if (passo <= 8 && !fuoco_[static_cast<size_t>(passo)].empty())
            vista_->Fuoco(fuoco_[static_cast<size_t>(passo)]);
    }
    sbAggiornaPulsanti();
}

// ---- the buttons --------------------------------------------------------------------------------

void frmPrnWizard::Indietro() {
    if (scaricata_) return;
    // Going back neither validates the step nor saves its limits; both are left to Avanti.
    sbMostraPasso(fnPassoPrecedente(corrente_), 1);
}

// The question is asked only if the engine requests it, and any answer other than yes leaves the
// wizard open.
void frmPrnWizard::Annulla() {
    if (scaricata_ || !motore_) return;
    if (motore_->RequestCancel) {
        const int r = suite::MostraMessaggio("Uscire da '" + caption_ + "'?", suite::Pulsanti::SiNo, suite::Icona::Domanda,
                                             caption_, 1);
        if (r != suite::vbYes) return;
    }
    annullato_ = true;
    Scarica();
}

// The checks run in a fixed order: commit the focused input, store limits and counts, test the
// filter, raise the validate event, then check the group and the step's control. Each may stop the
// move and leave the same step on screen. The later checks read the selections, so the input must
// be committed first.
void frmPrnWizard::Avanti() {
    if (scaricata_ || !motore_) return;
    if (vista_ && vista_->InviaKillFocus() == -1) return;
    auto& sel = proprietario_.Selections();
    sbSalvaLimiti();
    // The count comes from the list that belongs to the chosen type; a selection by limits leaves
    // SelectedCount as it was.
    if (tipoSelezione_ == 1)
        sel.SelectedCount = mselect1_.SelectedCount();
    else if (tipoSelezione_ == 2)
        sel.SelectedCount = mselect2_.SelectedCount();
    if (corrente_ == 2 && fnFiltroNonValido()) return;
    bool cancel = false;
    motore_->sbGeneraOnValidateStep(corrente_, cancel);
    // The event handler may also have closed the wizard, in which case nothing below may touch the
    // step any more.
    if (cancel || scaricata_) return;
    if (gestioneGruppo_ && corrente_ == 2 && sel.TipoSelezione == 2) {
        bool manca;
        // TipoLimite tells which field leads. When it is not 0 the description is looked up to
        // fill in the code, and 0 means not found; otherwise the code is looked up to fill in the
        // name, and an empty name means not found. A group that exists but has no members is
        // stopped as well.
        if (sel.TipoLimite != 0) {
            const int c = fnCodiceGruppo(TestoCampo("GR_DES"));
            ScriviCampo("GR_COD", std::to_string(c));
            manca = c == 0;
        } else {
            const std::string n = fnNomeGruppo(static_cast<int>(ValoreCampo("GR_COD").Intero()));
            ScriviCampo("GR_DES", n);
            manca = n.empty();
        }
        if (manca || ditteGruppo_ == 0) {
            sbLogNessunDichiarante();
            return;
        }
    }
    auto& ctl = controlli_[static_cast<size_t>(corrente_)];
    if (ultimo_) {
        if (vista_ && vista_->InviaKillFocus() == -1) return;
        if (Personalizzato(corrente_) && ctl && !ctl->Validate()) return;
        // In a cyclic wizard the handler decides: if it leaves ferma false, the selection has been
        // handled and the wizard starts again without closing. Otherwise the run ends here as
        // confirmed.
        bool ferma = true;
        if (motore_->Cyclic()) {
            ferma = false;
            motore_->m_frmWizard_OnSelect(sel, ferma);
        }
        if (ferma) {
            annullato_ = false;
            Scarica();
        } else {
            // Computed again because the handler may have enabled or disabled steps; the back
            // button is judged against primo_.
            primo_ = CalcolaPrimoPasso();
            sbMostraPasso(primo_, primo_ == 0 ? 0 : 2);
        }
        return;
    }
    if (Personalizzato(corrente_) && ctl && !ctl->Validate()) return;
    const int n = fnPassoSuccessivo(corrente_);
    if (n < 0 || scaricata_) return;
    sbMostraPasso(n, 2);
}

void frmPrnWizard::Attivazione() {
    try {
        if (!proprietario_.Caption().empty()) caption_ = proprietario_.Caption();
        if (vista_ && corrente_ >= 0 && corrente_ <= 8 && !fuoco_[static_cast<size_t>(corrente_)].empty())
            vista_->Fuoco(fuoco_[static_cast<size_t>(corrente_)]);
        Aggiorna();
        if (motore_) motore_->sbGeneraOnActivate(Hwnd());
    } catch (...) {
        // the activation is a courtesy: the window stays as it was
    }
}

// ---- load and unload ----------------------------------------------------------------------------

void frmPrnWizard::MostraModale() {
    // The view must exist before Carica, which places step controls in it. If Carica finds no step
    // it has already unloaded, and the window is not run at all. The view is destroyed last, once
    // Esegui has returned, because Scarica may close it from inside that call.
    if (!motore_) return;
    auto f = Fabbrica() ? Fabbrica() : FabbricaVistaQt();
    vista_ = f(*this);
    scaricata_ = false;
    Carica();
    if (!scaricata_ && vista_) vista_->Esegui();
    if (!scaricata_) {
        // The view closed by itself: as a cancel without question.
        annullato_ = true;
        Scarica();
    }
    vista_.reset();
}

void frmPrnWizard::Carica() {
    ultimo_ = false;
    // Cancelled is the starting state, so a run that ends without a confirmation counts as a
    // cancel.
    annullato_ = true;
    // Puts back what an earlier group run swapped, before the selections are set up on that
    // archive.
    sbRipristinaArchiviSelettiva();
    // Size classes.
    switch (proprietario_.WizardStyleLayout) {
        case 1: LarghezzaLayout = 9600, AltezzaLayout = 6700; break;
        case 2: LarghezzaLayout = 11000, AltezzaLayout = 7400; break;
        case 3: LarghezzaLayout = 14000, AltezzaLayout = 10400; break;
        default: LarghezzaLayout = AltezzaLayout = 0;
    }
    if (LarghezzaLayout) proprietario_.RefreshStepStates();
    sbInizializzaSelezioni();
    sbImpostaDefault();
    ditteGruppo_ = 0;
    // Must be known before the first step is shown, since both the step event and the back button
    // compare against it.
    primo_ = CalcolaPrimoPasso();
    ContaEUltimo();
    OpzioniGeneriche();
    if (conta_ == 0) {
        suite::MostraMessaggio("Occorre avere almeno 1 passo per avere un wizard", suite::Pulsanti::OK, suite::Icona::Critico);
        annullato_ = true;
        Scarica();
        return;
    }
    sbMostraPasso(primo_, primo_ == 0 ? 0 : 2);
    SceltePrimoPasso();
    Aggiorna();
}

void frmPrnWizard::Scarica() {
    // Set at once as a guard: closing the view or an event handler can lead back here, and the end
    // event and the archive swap must run once per showing.
    if (scaricata_) return;
    scaricata_ = true;
    auto& sel = proprietario_.Selections();
    // The stored choices, also after a cancel.
    if ((Abilitato(1) || Abilitato(2)) && proprietario_.StepSaveSelection) {
        sbSalvaSceltaWizard("TipoLimite", std::to_string(sel.TipoLimite));
        sbSalvaSceltaWizard("TipoSelezione", std::to_string(sel.TipoSelezione));
    }
    // Comes before the end event because a failed swap sets annullato_, and the engine should find
    // the final outcome.
    if (gestioneGruppo_ && sel.TipoSelezione == 2 && !annullato_) ScambiaArchivi();
    try {
        for (auto& f : fuoco_) f.clear();
        for (int p = 0; p < 12; ++p) {
            auto& c = controlli_[static_cast<size_t>(p)];
            if (!c) continue;
            c->Selections(nullptr);
            if (vista_) vista_->TogliControllo(p, *c);
            c.reset();
        }
    } catch (...) {
        // the controls are dropped with the window anyway; the end event below still runs
    }
    if (motore_) motore_->sbGeneraOnTermina();
    if (vista_) vista_->Chiudi();
    m_oRecord.reset();
    recordPasso_.reset();
}

// ---- selection archives around a group run ------------------------------------------------------

void frmPrnWizard::ScambiaArchivi() {
    // Lets the job treat a group as an ordinary selective run. With base name SEL, SEL is copied
    // to SEL_OLD and then SEL_GRP over SEL, while the type goes from 2 to 1. tipoSalvato_ and
    // baseScambio_ record the swap for the restore.
    auto& sel = proprietario_.Selections();
    tipoSalvato_ = 2;
    sel.TipoSelezione = 1;
    try {
        const std::string b = NomeArchivioSelezione(proprietario_.ArchivioMSelect());
        if (b.empty()) throw Errore(52, "Nome o numero di file non valido");
        baseScambio_ = b;
        auto copia = [](const std::string& da, const std::string& a) {
            RilasciaArchivio(a);
            const int e = MCopy2(da.c_str(), a.c_str());
            if (e == copia::SorgenteMancante) throw Errore(53, "Impossibile trovare il file " + da);
            if (e != 0) throw Errore(70, "Copia non riuscita di " + da);
        };
        // On a first use there may be no selection archive yet, and then there is nothing to keep.
        if (EsisteArchivio(b)) copia(b, b + "_OLD");
        copia(b + "_GRP", b);
    } catch (const Errore& e) {
        suite::MostraMessaggio("Salvataggio archivi selettiva - \r\nErrore : " + std::to_string(e.Numero()) + " " + e.Descrizione(),
                               suite::Pulsanti::OK, suite::Icona::Critico, "Attenzione !!!£");
        // The selection archive does not hold the group: the job must not run on it.
        annullato_ = true;
        sel.TipoSelezione = 2;
    }
}

// Undoes ScambiaArchivi by copying the _OLD archive back and deleting it. Once it is gone a
// further call finds nothing to copy, so both the next load and the destructor may call this. The
// copy is deleted only after it has been written back, so a failed copy keeps it.
void frmPrnWizard::sbRipristinaArchiviSelettiva() {
    if (!gestioneGruppo_ || tipoSalvato_ != 2 || baseScambio_.empty()) return;
    const std::string& b = baseScambio_;
    try {
        const std::string old = b + "_OLD";
        if (EsisteArchivio(old)) {
            RilasciaArchivio(b);
            if (MCopy2(old.c_str(), b.c_str()) != 0) throw Errore(70, "Copia non riuscita di " + old);
            RilasciaArchivio(old);
            if (isam::Elimina(old.c_str()) != 0) throw Errore(get_iserrno(), isam::DescrizioneErrore(get_iserrno()));
        }
    } catch (const Errore& e) {
        suite::MostraMessaggio("Ripristino archivi selettiva - \r\nErrore : " + std::to_string(e.Numero()) + " " + e.Descrizione(),
                               suite::Pulsanti::OK, suite::Icona::Critico, "Attenzione !!!£");
    }
}

// ---- the stored choices -------------------------------------------------------------------------

std::string frmPrnWizard::fnLeggiSceltaWizard(const std::string& valore, const std::string& predefinito) const {
    // Choices are kept per application and active section: the section name is read from the
    // GENERAL key, then the value from that section's PrnWizard key. With no active section the
    // default is returned.
    try {
        const std::string app = fnApplicazioneAttiva();
        const std::string sezione = Trim(Utilita::Istanza().LeggiImpostazione(app + "\\GENERAL", "ActiveSection", ""));
        if (sezione.empty()) return predefinito;
        return Utilita::Istanza().LeggiImpostazione(app + "\\" + sezione + "\\PrnWizard", valore, predefinito);
    } catch (...) {
        // an unreadable setting gives the default choice
        return predefinito;
    }
}

void frmPrnWizard::sbSalvaSceltaWizard(const std::string& valore, const std::string& testo) const {
    try {
        const std::string app = fnApplicazioneAttiva();
        const std::string sezione = Trim(Utilita::Istanza().LeggiImpostazione(app + "\\GENERAL", "ActiveSection", ""));
        // Without an active section there is no key to write under, so the choice is dropped
        // silently; the path must match the one in fnLeggiSceltaWizard.
        if (sezione.empty()) return;
        Utilita::Istanza().SalvaImpostazione(app + "\\" + sezione + "\\PrnWizard", valore, testo);
    } catch (...) {
        // the choice is a courtesy: one that cannot be remembered leaves the next run on the stored one
    }
}

}  // namespace wizard
