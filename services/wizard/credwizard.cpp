/*
 * Sets up and runs a CPrintWizard for a job. Style turns a style number into steps, field
 * settings, archives and search criteria, and Show adds the optional controls before the window
 * runs. The constructor subscribes to the engine's events, does its own part and hands step,
 * validation, activation and end on to the job. Controls are requested by class name in OnStep,
 * remembered in OnInitCtl and found again by GetStepControl. Limit descriptions are read by key
 * from the request archive, whose name must be set before ApriRicerca opens it.
 */
#include "credwizard.h"

#include <QDialog>

#include <algorithm>
#include <cctype>

#include "base/errore.h"
#include "kel32/kel32.h"
#include "services/messaggi.h"
#include "services/wizard/controllo_passo.h"
#include "services/wizard/frmprnwizard.h"
#include "services/wizard/passi_quadri.h"
#include "services/wizard/procedure_servizio.h"
#include "services/wizard/stili.h"
#include "ui/help.h"
#include "ui/pannello.h"

namespace wizard {

namespace {

std::string Maiuscolo(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Every run of blanks becomes one blank.
std::string Compatta(std::string s) {
    // Dropping one blank of a pair and searching again also handles longer runs: three blanks
    // become two, then one. A single blank at either end stays.
    std::string::size_type p;
    while ((p = s.find("  ")) != std::string::npos) s.erase(p, 1);
    return s;
}

// Writes exactly len bytes at pos, so neighbouring fields do not move: a longer value is cut, a
// shorter one padded with blanks, and the buffer grows when it ends too early. With pos 4, len 3
// and value AB, bytes 4 to 6 become A, B and a blank. A negative position or a width of 0 or less
// writes nothing.
void Metti(std::string& buf, int pos, int len, const std::string& v) {
    if (pos < 0 || len <= 0) return;
    if (static_cast<int>(buf.size()) < pos + len) buf.resize(static_cast<size_t>(pos + len), ' ');
    std::string t = v.substr(0, static_cast<size_t>(len));
    t.resize(static_cast<size_t>(len), ' ');
    buf.replace(static_cast<size_t>(pos), static_cast<size_t>(len), t);
}

// Packs a number into the binary form used in key buffers: four bytes for type 2, two for any
// other type. The result may contain zero bytes, so it must be handled by its length and not as a
// C string.
std::string Codice(int tipo, long v) {
    std::string b(4, '\0');
    if (tipo == 2)
        stlong(v, b.data());
    else {
        stint(static_cast<int>(v), b.data());
        b.resize(2);
    }
    return b;
}

void Avviso(const std::string& t) {
    suite::MostraMessaggio(t, suite::Pulsanti::OK, suite::Icona::Informazione, "ATTENZIONE!!!");
}

}  // namespace

cRedWizard::cRedWizard()
    : m_oPrintWizard(std::make_unique<CPrintWizard>()), help_(std::make_shared<suite::ui::HelpHtml>()) {
    RegistraPassiQuadri();
    // The engine turns step 2 on together with step 1, so a new wizard starts with both.
    m_oPrintWizard->StepEnabled(1, true);
    m_oPrintWizard->StepSaveSelection = true;
    hwndOwner_ = fnHwndPrincipale();
    auto& m = *m_oPrintWizard;
    // The handlers capture this object, which works because it owns the engine that keeps them and
    // is neither copied nor moved by them.
    m.OnStep.Collega([this](std::int32_t iNumStep, std::shared_ptr<ControlloPasso>& oStepCtl, std::int32_t& StepAction,
                            std::string& sCtlStep, std::shared_ptr<::Record>& oRecord, std::int32_t& DisplaySize,
                            std::string& lblStepTitle, std::string& lblStepDesc) {
        if (iNumStep < 0 || iNumStep > 12) return;
        const auto n = static_cast<size_t>(iNumStep);
        const std::string& classe = classi_[n];
        if (!classe.empty()) {
            const auto punto = classe.find('.');
            // TypeName is compared with what follows the first dot:
            // KelRedSelezioneQuadri.usrSelQuadri gives usrSelQuadri. A class without a dot gives
            // an empty name.
            const std::string parte = punto == std::string::npos ? std::string() : classe.substr(punto + 1);
            if (!oStepCtl || oStepCtl->TypeName() != parte) {
                // A control of another class is dropped, and the class name then goes out with
                // StepAction 1 to have the right one made. A name that differs only in case keeps
                // its control and just gets the titles; an exact match skips this whole block,
                // titles included.
                if (oStepCtl && Maiuscolo(oStepCtl->TypeName()) != Maiuscolo(parte)) oStepCtl.reset();
                DisplaySize = (showBar_ && iNumStep != 2) ? 1 : 0;
                if (!oStepCtl) {
                    sCtlStep = classe;
                    StepAction = 1;
                }
                if (!titoli_[n].empty()) lblStepTitle = titoli_[n];
                if (!descrizioni_[n].empty()) lblStepDesc = descrizioni_[n];
            }
        } else {
            if (iNumStep == 2) DisplaySize = 1;
            if (!titoli_[n].empty()) lblStepTitle = titoli_[n];
            if (!descrizioni_[n].empty()) lblStepDesc = descrizioni_[n];
        }
        if (m_oPrintWizard->Style() == 2 && iNumStep == 2) lblStepDesc = "Selezionare i limiti di elaborazione";
        // The job hears of the same steps that SetStep accepts, 2 and 4 to 9. Its handler runs
        // after the settings above, so what it writes into the references wins.
        if (iNumStep == 2 || (iNumStep >= 4 && iNumStep <= 9))
            OnStep(iNumStep, oStepCtl, StepAction, sCtlStep, oRecord, DisplaySize, lblStepTitle, lblStepDesc);
        if (iNumStep == 6 && oStepCtl && oStepCtl->TypeName() == "usrSelQuadri")
            if (auto q = std::dynamic_pointer_cast<PassoSelQuadri>(oStepCtl); q && q->Oggetto()) q->Oggetto()->Refresh();
    });
    m.OnInitCtl.Collega([this](std::int32_t iNumStep, std::shared_ptr<ControlloPasso>& oStepCtl) {
        try {
            if (oStepCtl) {
                // Remembered before the calls that may throw, so GetStepControl finds the control
                // even when the record or the help could not be handed over.
                controlli_[std::to_string(iNumStep)] = oStepCtl;
                oStepCtl->Record(m_oPrintWizard->Record());
                help_->Finestra(suite::ui::WidgetDaHandle(m_oPrintWizard->Hwnd()));
                oStepCtl->HtmlHelp(help_);
            }
        } catch (...) {
            // a step control that cannot take the record or the help is shown as it is
        }
        if (iNumStep == 2 && oStepCtl && Maiuscolo(oStepCtl->TypeName()) == "USRSELVARIE") {
            // The name lets the control in, but the cast decides: a control of that name and
            // another type is left as it is.
            if (auto v = std::dynamic_pointer_cast<PassoSelVarie>(oStepCtl); v && v->Oggetto()) {
                v->Oggetto()->AbilitaDataStampa(abilitaDataStampa_);
                v->Oggetto()->AbilitaTipoBrogliaccio(abilitaTipoBrogliaccio_);
                v->Oggetto()->AbilitaStampaGrafica(abilitaTipoStampaGrafica_);
                v->Oggetto()->AbilitaRistampa(abilitaRistampa_);
            }
        }
        if (iNumStep == 6) {
            if (auto q = std::dynamic_pointer_cast<PassoSelQuadri>(GetStepControl(6)); q && q->Oggetto()) {
                // elencoQuadri_ is rewritten when step 6 is validated, so a control made again
                // starts from the last list taken over.
                q->Oggetto()->ListaQuadri(elencoQuadri_);
                q->Oggetto()->objNotify(this);
            }
        }
        if (iNumStep == 2 || (iNumStep >= 4 && iNumStep <= 9)) OnInitCtl(iNumStep, oStepCtl);
        // Comes after the job's handler, so that steps it switched on or off reach the window.
        m_oPrintWizard->RefreshStepStates();
    });
    m.OnValidateStep.Collega([this](std::int32_t iNumStep, bool& Cancel) {
        // A yes is remembered in conferma_, so the question is not repeated until the user steps
        // back or Show runs again. The step number is tested before the limits, which are thus
        // examined on step 2 alone.
        if (messaggioNoLimiti_ && iNumStep == 2 && fnLimitiVuoti() && !conferma_) {
            const int r = suite::MostraMessaggio(
                "Lasciando vuoti i campi relativi alla selezione dei dichiaranti,\r\n"
                "verranno prese in considerazione tutte le dichiarazioni presenti\r\n"
                "nella procedura.\r\n"
                "Si vuole procedere?",
                suite::Pulsanti::SiNo, suite::Icona::Domanda, m_oPrintWizard->Caption(), 1);
            if (r == suite::vbYes)
                conferma_ = true;
            else
                Cancel = true;
        }
        // A refusal ends the validation here: neither the checks below nor the job's handler run.
        if (Cancel) return;
        // The window does not ask the declarant page's control: a print date that is not a date
        // keeps the user here rather than becoming an empty date.
        if (iNumStep == 2)
            if (auto v = std::dynamic_pointer_cast<PassoSelVarie>(GetStepControl(2)); v && !v->Validate()) {
                Cancel = true;
                return;
            }
        if (iNumStep == 6 && abilitaSelezioneQuadri_) {
            if (auto q = std::dynamic_pointer_cast<PassoSelQuadri>(GetStepControl(6)); q && q->Oggetto()) {
                // Taken over before the job's handler is called, so the job can judge this step by
                // the new choice. At the end LeggiOpzioni reads just the string again, not the
                // list or the selected quadri.
                elencoQuadri_ = q->Oggetto()->ListaQuadri();
                quadriSelezionati_ = q->Oggetto()->QuadriSelezionati();
                stringaQuadri_ = q->Oggetto()->StringaSelezionati();
            }
        }
        if (iNumStep == 2 || (iNumStep >= 4 && iNumStep <= 9)) {
            OnValidateStep(iNumStep, Cancel);
            m_oPrintWizard->RefreshStepStates();
        }
    });
    m.OnBack.Collega([this](std::int32_t, std::shared_ptr<ControlloPasso>&, std::string&, std::string&) {
        // Going back from any step withdraws the earlier yes, so empty limits raise the question
        // again at the next validation of step 2.
        if (messaggioNoLimiti_) conferma_ = false;
    });
    m.OnActivate.Collega([this](std::int32_t h) { OnActivate(h); });
    m.OnTermina.Collega([this] {
        // Done before OnTermina is raised, so the job's handler finds the final options and the
        // joined limits.
        LeggiOpzioni();
        // Style 1 by description: the limit followed by its second part, each at its width.
        if (style_ == 1 && Selections().TipoLimite == 1) {
            // With widths 40 and 25, ROSSI and MARIO become one text of 65 characters with MARIO
            // starting at position 40. resize also cuts a part that is too long, and a negative
            // width counts as 0.
            auto unisci = [this](const Variante& a, const Variante& b) {
                std::string t = a.Testo();
                t.resize(static_cast<size_t>(std::max(DesSettings().KelLenB, 0)), ' ');
                std::string d = b.Testo();
                d.resize(static_cast<size_t>(std::max(DesSettings().KelLenBDes2, 0)), ' ');
                return Variante(t + d);
            };
            Selections().Limite1(unisci(Selections().Limite1(), Selections().Limite1Des2()));
            Selections().Limite2(unisci(Selections().Limite2(), Selections().Limite2Des2()));
        }
        OnTermina();
    });
    m.OnChangeLimite.Collega([this](std::int32_t i, std::int32_t t, const Variante& v, Variante& d) {
        m_oPrintWizard_OnChangeLimite(i, t, v, d);
    });
}

cRedWizard::~cRedWizard() {
    // The controls go first, because they share the record and the help object; the engine, which
    // owns the window, goes last.
    controlli_.clear();
    // A negative handle marks a file that is not open; the searches below test it the same way.
    if (m_oFileRicerca && m_oFileRicerca->Handle() >= 0) m_oFileRicerca->Close();
    m_oFileRicerca.reset();
    precedenti_.clear();
    m_oRecordRicerca.reset();
    help_.reset();
    m_oPrintWizard.reset();
}

void cRedWizard::HtmlFileName(const std::string& n) {
    htmlFileName_ = n;
    help_->FileHelp(n);
}

// Style passes the procedure stored here to ConfigurazioneDi, so the parameters must arrive before
// Style to affect the configuration. The name is taken at index 1, so an array with fewer than two
// elements changes nothing but parametri_.
void cRedWizard::Parametri(const Variante& p) {
    parametri_ = p;
    try {
        if (p.EArray() && p.Conta() > 1) {
            proceduraPerViste_ = p[1].Testo();
            m_oPrintWizard->Procedura(proceduraPerViste_);
        }
    } catch (...) {
        // parameters without a procedure leave the views' procedure as it was
    }
}

// The print options and the chosen quadri as the controls hold them when the window closes
// (finished or cancelled); a control that is gone leaves the earlier values.
void cRedWizard::LeggiOpzioni() {
    if (auto v = std::dynamic_pointer_cast<PassoSelVarie>(GetStepControl(2)); v && v->Oggetto()) {
        const auto& o = *v->Oggetto();
        // An option is read back only when its flag is above 0; otherwise the stored value stands,
        // whatever the control shows.
        if (abilitaRistampa_ > 0) ristampa_ = o.Ristampa();
        if (abilitaTipoBrogliaccio_ > 0) tipoBrogliaccio_ = o.TipoBrogliaccio();
        if (abilitaTipoStampaGrafica_ > 0) tipoStampaGrafica_ = o.TipoStampaGrafica();
        if (abilitaDataStampa_ > 0) {
            // An empty date (or one that is not a date) packs as the empty date.
            std::string data(4, '\0');
            // The date is replaced only when cfstore answers 0; with any other result the earlier
            // print date stays. The four bytes are a packed value, not readable text.
            if (cfstore(o.DataStampaAmd().c_str(), data.data(), 0, 4, 6, 8, 0) == 0) Selections().DataStampa(Variante(data));
        }
    }
    if (abilitaSelezioneQuadri_)
        if (auto q = std::dynamic_pointer_cast<PassoSelQuadri>(GetStepControl(6)); q && q->Oggetto())
            stringaQuadri_ = q->Oggetto()->StringaSelezionati();
}

void cRedWizard::sbProceduraDaStile() {
    // Parameters given as an array take precedence over the style, even when the array is too
    // short to hold a procedure.
    if (parametri_.EArray()) return;
    const std::string p = ProceduraDaStile(style_);
    if (!p.empty()) m_oPrintWizard->Procedura(p);
}

void cRedWizard::ApriRicerca() {
    // The archive of an earlier Style stays open until the release.
    if (m_oFileRicerca) precedenti_.push_back(std::move(m_oFileRicerca));
    m_oFileRicerca = std::make_unique<FileIsam>();
    m_oFileRicerca->Open(m_oPrintWizard->ArchivioMReq(), 1, 1);
    m_oRecordRicerca = std::make_unique<::Record>();
    // The new record is tied to the handle of the file just opened; the old record, tied to the
    // earlier file, has been replaced.
    m_oRecordRicerca->fdArchivio(m_oFileRicerca->Handle());
    // The record length is known only once the file is open, so the blank buffer comes last. A
    // negative length gives an empty buffer.
    const int lung = m_oFileRicerca->LunghezzaRecord();
    m_oRecordRicerca->setBuffer(std::string(static_cast<size_t>(std::max(lung, 0)), ' '));
}

void cRedWizard::Style(std::int32_t v) {
    auto& m = *m_oPrintWizard;
    // The engine gets style 1 whatever is asked for; the real number stays in style_, which the
    // rest of this class tests.
    m.Style(1);
    style_ = v;
    if (v != 0) {
        m.StepEnabled(2, true);
    } else {
        m.StepEnabled(2, false);
        m.StepEnabled(1, false);
    }
    sbProceduraDaStile();
    ConfigurazioneStile c;
    // When there is no configuration, the field settings, archives and lists stay as they were,
    // but the steps are still set and the archive still opened below.
    if (ConfigurazioneDi(v, proceduraPerViste_, c)) {
        if (c.gruppoOff) m.GestioneGruppo = false;
        auto& cod = m.CodSettings();
        cod.Caption = "&Codice";
        cod.DescrittoreVista = c.codVista;
        cod.KelLenL = c.codLenL;
        cod.KelLenB = 2;
        cod.KelSpz = c.codSpz;
        cod.KelTipo = 1;
        // This second place of the code is where DescrizioneCodice later cuts the description out
        // of the record. Without codDes2 the values already set remain.
        if (c.codDes2) {
            cod.KelLenLDes2 = c.codLenLDes2;
            cod.KelLenBDes2 = c.codLenBDes2;
            cod.KelSpzDes2 = c.codSpzDes2;
        }
        auto& des = m.DesSettings();
        des.Caption = c.desCaption;
        des.DescrittoreVista = c.desVista;
        des.KelLenL = c.desLenL;
        des.KelLenB = c.desLenB;
        des.KelSpz = c.desSpz;
        des.KelTipo = 0;
        if (c.desUpperCaseOff) des.UpperCase = false;
        if (c.desLenBDes2 > 0) {
            des.KelLenLDes2 = c.desLenLDes2;
            des.KelLenBDes2 = c.desLenBDes2;
            // The second description follows the first without a gap: start 23 and width 40 put it
            // at 63.
            des.KelSpzDes2 = c.desSpz + c.desLenB;
        }
        m.Desc2Enabled = true;
        if (c.opzioniStampa) {
            m.DataStampaEnabled = true;
            // Replaces today's date, the default set when the engine was built.
            m.DefaultSelections().DataStampa(Variante(std::string(20, '\0')));
            m.DefaultSelections().Moneta = 1;
            m.LireEuroVisible = false;
            m.PolliciVisible = false;
        }
        // The data path and the name are joined as they are, with no separator added.
        m.ArchivioMReq(c.prefissoDati ? app_.PathDati() + c.richiesta : c.richiesta);
        m.ArchivioMSelect(c.selezione);
        // Added in the order of the configuration, which matters: the first criterion in the
        // engine's list is the one KeyForCode reports.
        for (const auto& k : c.criteri)
            m.MSelAddSelection(k.desc, static_cast<std::int16_t>(k.spz), static_cast<std::int16_t>(k.lenByte),
                               static_cast<std::int16_t>(k.tipo), static_cast<std::int16_t>(k.key), k.vista, k.tastoVista,
                               k.matchExactly, k.useAsFilter);
        for (const auto& p : c.partiFisse)
            m.MSelAddParteFissa(static_cast<std::int16_t>(p.spz), static_cast<std::int16_t>(p.lenByte),
                                static_cast<std::int16_t>(p.tipo), static_cast<std::int16_t>(p.larghezza), Variante(p.valore));
        for (const auto& k : c.colonne)
            m.MSelAddCampoDisplay(static_cast<std::int16_t>(k.spz), static_cast<std::int16_t>(k.lenByte), 0,
                                  static_cast<std::int16_t>(k.larghezza), 0, k.intestazione);
    }
    // Must follow the configuration, because ApriRicerca opens the request archive named in the
    // engine at that moment. Style 0 opens none.
    if (v != 0) ApriRicerca();
    // Step 1 is set before step 2 because the engine holds step 2 on as long as step 1 is on. For
    // style 0 with both on, this order leaves both off; the reverse would leave step 2 on.
    m.StepEnabled(1, v != 0);
    m.StepEnabled(2, v != 0);
}

void cRedWizard::DefaultSelectionType(std::int32_t v) {
    auto& m = *m_oPrintWizard;
    // Values 1 and 2 turn step 1 off and preset the selection type one lower, 0 and 1. Value 3
    // turns it off without a preset, -1 and 0 turn it on (and step 2 with it), and other numbers
    // change nothing.
    switch (v) {
        case -1:
        case 0: m.StepEnabled(1, true); break;
        case 1:
            m.StepEnabled(1, false);
            m.DefaultSelections().TipoSelezione = 0;
            break;
        case 2:
            m.StepEnabled(1, false);
            m.DefaultSelections().TipoSelezione = 1;
            break;
        case 3: m.StepEnabled(1, false); break;
        default: break;
    }
}

void cRedWizard::AbilitaSelezioneDichiaranti(bool v) {
    // Step 1 must go off first: while it is on, the engine would put step 2 back on and a false
    // here would have no effect.
    m_oPrintWizard->StepEnabled(1, false);
    m_oPrintWizard->StepEnabled(2, v);
}

std::string cRedWizard::ArchivioMReq() {
    if (style_ == 10) return m_oPrintWizard->ArchivioMReq();
    Avviso("L'archivio è impostabile solo con stile Personalizzato");
    return {};
}

void cRedWizard::ArchivioMReq(const std::string& a) {
    // The name can be changed with style 10 or with the procedure TRASF. Otherwise the call is
    // dropped without a word, while the getter shows a notice.
    if (proceduraPerViste_ != "TRASF" && style_ != 10) return;
    m_oPrintWizard->ArchivioMReq(a);
    if (m_oFileRicerca && m_oFileRicerca->Handle() >= 0) m_oFileRicerca->Close();
    // Released here, or ApriRicerca would put the closed file among the earlier archives it keeps.
    m_oFileRicerca.reset();
    ApriRicerca();
}

// Style also sets the engine's flag for configured styles, but this answers false for any style
// other than 10.
bool cRedWizard::Desc2Enabled() const { return style_ == 10 && m_oPrintWizard->Desc2Enabled; }
void cRedWizard::Desc2Enabled(bool v) {
    if (style_ == 10) m_oPrintWizard->Desc2Enabled = v;
}
bool cRedWizard::OnlyByCode() const { return style_ == 10 && m_oPrintWizard->OnlyByCode(); }

void cRedWizard::MSelAddSelection(const std::string& Desc, std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo,
                                  std::int16_t Key, const std::string& Vista, std::int32_t TastoVista, bool MatchExactly,
                                  bool UseAsFilter) {
    // With another style the user sees a notice and nothing is added; the two functions below keep
    // the same rule.
    if (style_ != 10) return Avviso("MSelAddSeLection impostabile solo con stile Personalizzato");
    m_oPrintWizard->MSelAddSelection(Desc, Spz, LenByte, Tipo, Key, Vista, TastoVista, MatchExactly, UseAsFilter);
}

void cRedWizard::MSelAddCampoDisplay(std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo, std::int16_t Lenl,
                                     std::int16_t Dec, const std::string& Descrizione) {
    if (style_ != 10) return Avviso("MSelAddCampoDisplay impostabile solo con stile Personalizzato");
    m_oPrintWizard->MSelAddCampoDisplay(Spz, LenByte, Tipo, Lenl, Dec, Descrizione);
}

void cRedWizard::MSelAddParteFissa(std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo, std::int16_t Lenl,
                                   const Variante& Value) {
    if (style_ != 10) return Avviso("MSelAddParteFissa impostabile solo con stile Personalizzato");
    m_oPrintWizard->MSelAddParteFissa(Spz, LenByte, Tipo, Lenl, Value);
}

void cRedWizard::SetStep(std::int32_t IDStep, bool Enabled, const std::string& NewCtl, const std::string& StepTitolo,
                         const std::string& StepDescrizione) {
    if (IDStep != 2 && (IDStep < 4 || IDStep > 9)) return;
    const auto n = static_cast<size_t>(IDStep);
    // The remembered control may belong to the earlier class. Until OnInitCtl stores a new one,
    // GetStepControl answers nullptr for this step.
    controlli_.erase(std::to_string(IDStep));
    if (IDStep != 2) m_oPrintWizard->StepEnabled(IDStep, Enabled);
    if (!NewCtl.empty() && Enabled) {
        classi_[n] = NewCtl;
    } else {
        classi_[n].clear();
        // Without a class the step goes off again even if Enabled is true: step 5 with an empty
        // NewCtl ends up off. Step 7 is the exception and keeps the state just set, and step 2 is
        // not switched by this function at all.
        if (IDStep != 2 && IDStep != 7) m_oPrintWizard->StepEnabled(IDStep, false);
    }
    // An empty title or description keeps the one set before, so a call cannot clear them.
    if (!StepTitolo.empty()) titoli_[n] = StepTitolo;
    if (!StepDescrizione.empty()) descrizioni_[n] = StepDescrizione;
}

// Gives nullptr for steps outside 2 and 4 to 9 and for a step whose control has not been made yet,
// so callers test the result.
std::shared_ptr<ControlloPasso> cRedWizard::GetStepControl(std::int32_t IDStep) const {
    if (IDStep != 2 && (IDStep < 4 || IDStep > 9)) return nullptr;
    auto it = controlli_.find(std::to_string(IDStep));
    return it == controlli_.end() ? nullptr : it->second;
}

void cRedWizard::Show(const Variante&) {
    // The classes must be in place before the engine's Show, since OnStep reads them when a step
    // is shown.
    if (abilitaSelezioneQuadri_)
        SetStep(6, true, "KelRedSelezioneQuadri.usrSelQuadri", "Selezione Quadri", "Selezionare i quadri da mandare in stampa");
    // One option above 0 is enough to put usrSelVarie on step 2, in place of any class the job set
    // there. With none, the job's own class is kept.
    if (abilitaDataStampa_ > 0 || abilitaTipoBrogliaccio_ > 0 || abilitaRistampa_ > 0 || abilitaTipoStampaGrafica_ > 0)
        SetStep(2, true, "KelRedSelezioneQuadri.usrSelVarie", "", "");
    else if (classi_[2].empty())
        SetStep(2, false, "", "", "");
    conferma_ = false;
    m_oPrintWizard->Show();
}

bool cRedWizard::fnLimitiVuoti() {
    try {
        const auto& s = Selections();
        // The limits count only with selection type 0; any other type is never reported as empty.
        if (s.TipoSelezione != 0) return false;
        if (s.TipoLimite == 0) {
            const auto& c = CodSettings();
            auto vuoto = [&c](const Variante& v) {
                ::Record r;
                // The limit goes raw into a one-field record with the type and widths of the code,
                // and the field itself decides whether it is empty, which for a number is not the
                // same as being blank. Both limits must be empty for a true.
                r.Fields().Add("FIELD", c.KelTipo, 1, c.KelLenB, c.KelLenL, 0);
                r.Clear();
                r.Field("FIELD").SetRawValue(v.Testo());
                return r.Field("FIELD").IsEmpty();
            };
            return vuoto(s.Limite1()) && vuoto(s.Limite2());
        }
        if (s.TipoLimite == 1) {
            // An empty text and one made of blanks alone both give npos, so both count as empty.
            auto t = [](const Variante& v) { return v.Testo().find_first_not_of(' ') == std::string::npos; };
            return t(s.Limite1()) && t(s.Limite2());
        }
        return false;
    } catch (...) {
        // limits that cannot be read do not count as empty
        return false;
    }
}

// ---- limit descriptions -------------------------------------------------------------------------

void cRedWizard::m_oPrintWizard_OnChangeLimite(std::int32_t, std::int32_t TipoLimite, const Variante& Value,
                                               Variante& Description) {
    // Worked out anew at each change, before the searches below use it, so a change of style takes
    // effect at once.
    keyForSearch_ = static_cast<std::int16_t>(ChiaveRicercaDaStile(style_));
    if (style_ < 1 || style_ > 31) return;
    // Styles 14, 18 and 23 have searches of their own that also handle limits by description. The
    // other styles up to 31 describe only a code, and for other limits Description keeps what it
    // held.
    if (style_ == 14) {
        Description = Variante(fnDescrizioneLimiteCpf(TipoLimite, Value, Description));
    } else if (style_ == 18 || style_ == 23) {
        Description = Variante(fnDescrizioneLimiteSostituti(TipoLimite, Value, Description));
    } else if (TipoLimite == 0) {
        Description = Variante(fnDescrizioneLimiteGenerica(Value));
    }
}

std::string cRedWizard::fnDescrizioneLimiteGenerica(const Variante& Value) {
    return DescrizioneCodice(true, CodSettings().KelTipo, Value);
}

// The description of a code in the request archive: the key buffer gets the code packed at its
// place (and "A" in column 1 with `conTipo`), the record read by key gives the description at
// the place of the code's second field, blank runs collapsed; empty when not found.
std::string cRedWizard::DescrizioneCodice(bool conTipo, int tipo, const Variante& Value) {
    if (!m_oFileRicerca || m_oFileRicerca->Handle() < 0 || !m_oRecordRicerca) return {};
    const auto& c = CodSettings();
    std::string buf(2048, ' ');
    if (conTipo) buf[0] = 'A';
    // With KelSpz 3 and KelLenB 2, the packed code fills bytes 3 and 4, while the rest stays blank
    // apart from the A that conTipo puts in byte 0.
    Metti(buf, c.KelSpz, c.KelLenB, Codice(tipo, static_cast<long>(Value.Intero())));
    // The file and the record are given the same key, and the buffer is filled before Leggi, which
    // searches with its content and leaves the record found in its place.
    m_oFileRicerca->SetKey(keyForSearch_);
    m_oRecordRicerca->fdArchivio(m_oFileRicerca->Handle());
    m_oRecordRicerca->SetKey(keyForSearch_);
    m_oRecordRicerca->setBuffer(buf);
    if (m_oRecordRicerca->Leggi(false) != 0) return {};
    const std::string& r = m_oRecordRicerca->buffer();
    // substr throws when the start lies past the end, so a place outside the record gives an empty
    // description instead. A width that runs over the end is simply cut.
    if (c.KelSpzDes2 < 0 || c.KelSpzDes2 >= static_cast<int>(r.size())) return {};
    return Compatta(r.substr(static_cast<size_t>(c.KelSpzDes2), static_cast<size_t>(c.KelLenBDes2)));
}

std::string cRedWizard::fnDescrizioneLimiteSostituti(std::int32_t TipoLimite, const Variante& Value,
                                                     const Variante& Description) {
    if (!m_oFileRicerca || m_oFileRicerca->Handle() < 0 || !m_oRecordRicerca) return {};
    // A code is looked up without the A in column 1 and packed as type 1, whatever KelTipo holds.
    if (TipoLimite == 0) return DescrizioneCodice(false, 1, Value);
    const auto& d = DesSettings();
    std::string buf(512, ' ');
    // The limit and the second description passed in each go to their own place, and the read by
    // key 2 then tells whether such a record exists.
    Metti(buf, d.KelSpz, d.KelLenB, Value.Testo());
    Metti(buf, d.KelSpzDes2, d.KelLenBDes2, Description.Testo());
    m_oFileRicerca->SetKey(2);
    m_oRecordRicerca->fdArchivio(m_oFileRicerca->Handle());
    m_oRecordRicerca->SetKey(2);
    m_oRecordRicerca->setBuffer(buf);
    if (m_oRecordRicerca->Leggi(false) != 0) return {};
    // Kept as it stands: the second description passed in, cut or padded to its width.
    return buf.substr(static_cast<size_t>(d.KelSpzDes2), static_cast<size_t>(d.KelLenBDes2));
}

std::string cRedWizard::fnDescrizioneLimiteCpf(std::int32_t TipoLimite, const Variante& Value, const Variante& Description) {
    if (!m_oFileRicerca || m_oFileRicerca->Handle() < 0) return {};
    ::Record r;
    // The first four fields touch: 0 to 1, 2, 3 to 4 and 5 to 6. Bytes 7 to 22 belong to no field
    // here, and the two text fields follow at 23 and 63.
    r.Fields().Add("TMPANNO", 1, 0, 2, 4, 0);
    r.Fields().Add("TMPTREC", 0, 2, 1, 1, 0);
    r.Fields().Add("TMPCODD", 1, 3, 2, 4, 0);
    r.Fields().Add("TMPNUEL", 1, 5, 2, 4, 0);
    r.Fields().Add("TMPCOGN", 0, 23, 40, 25, 0);
    r.Fields().Add("TMPNOME", 0, 63, 25, 25, 0);
    // The last field starts at 63 and is 25 wide, so it ends at 88: the buffer must have at least
    // that many bytes even if the archive reports a shorter record.
    r.setBuffer(std::string(static_cast<size_t>(std::max(m_oFileRicerca->LunghezzaRecord(), 88)), ' '));
    r.Clear();
    // Set after Clear, which would wipe them. Both searches below start from these values and add
    // their own.
    r.Field("TMPANNO").SetValue(0);
    r.Field("TMPTREC").SetValue("A");
    r.Field("TMPNUEL").SetValue(1);
    if (TipoLimite == 0) {
        m_oFileRicerca->SetKey(keyForSearch_);
        r.Attach(m_oFileRicerca->Handle());
        r.SetKey(keyForSearch_);
        r.Field("TMPCODD").SetValue(static_cast<long long>(Value.Intero()));
        if (r.Leggi(false) != 0) return {};
        // A code limit gets both text fields of the record found, joined by a blank.
        return r.Field("TMPCOGN").Testo() + " " + r.Field("TMPNOME").Testo();
    }
    m_oFileRicerca->SetKey(2);
    r.Attach(m_oFileRicerca->Handle());
    r.SetKey(2);
    r.Field("TMPCOGN").SetValue(Value.Testo());
    r.Field("TMPNOME").SetValue(Description.Testo());
    if (r.Leggi(false) != 0) return {};
    // A limit by description already holds the TMPCOGN text, so only TMPNOME is returned, as it
    // stands in the record after the read.
    return r.Field("TMPNOME").Testo();
}

}  // namespace wizard
