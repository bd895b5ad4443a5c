/*
 * Lets the user choose which payment rows a job should treat, and then runs that job. The job's
 * Show registers the step control under its class name, builds the wizard pages and shows them.
 * When step 4 is validated, its choices are copied into the job's members, and after a wizard that
 * was not cancelled Elabora hands them to the row window. Inside the step, a private record shared
 * by the municipality control and the handlers holds name and province, while the code is looked
 * up from the name. Show releases the context, descriptor and wizard last, since Elabora still
 * reads them.
 */
#include "services/jobs/crd4veicipatcher.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/kelcontrolli.h"
#include "records/records.h"
#include "services/jobs/frmrd4veicipatcher.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "services/wizard/controllo_passo.h"
#include "services/wizard/credwizard.h"
#include "services/wizard/valori.h"

namespace lavori {

namespace {

// Sizes are written in twips and divided by this to get whole pixels: the width 8085 / 15 gives
// 539. The division is an integer one, so a measure that is not a multiple of 15 loses its
// remainder.
constexpr int Twip = 15;

// Parts of the suite's municipality control: 0 the cadastral code, 1 the name, 2 the province,
// 3 the postcode. The step's "value 0" is the name, its "value 3" the code.
constexpr int ParteCodice = 0, ParteNome = 1, ParteProvincia = 2, ParteCap = 3;

// The municipality of a name in the suite's table ("/usr/base/comuni", by name): its code and
// province; empty when there is none.
std::pair<std::string, std::string> ComuneDaNome(const std::string& nome) {
    // An empty name answers at once, without opening the table. A descriptor that fails to load or
    // a negative handle gives the same empty pair, so callers only have to test the code for
    // emptiness.
    if (nome.empty()) return {};
    Pds p;
    if (!p.Load("redcomun") || p.Handle(0) < 0) return {};
    auto r = p.Record(0);
    r->Attach(p.Handle(0));
    // The order matters: the key is selected and the record cleared before the name goes in,
    // because a later Clear would wipe the name that is searched for.
    r->SetKey(3);
    r->Clear();
    r->Field("CONOME").SetValue(nome);
    // The text comparison accepts only a row with exactly the name asked for. Should the read stop
    // on another row, the answer is empty rather than a neighbour's code.
    if (r->Requery() != 0 || r->Eof() || r->Field("CONOME").Testo() != nome) return {};
    return {r->Field("COCODICE").Testo(), r->Field("COPROV").Testo()};
}

}  // namespace

// ---- the step control --------------------------------------------------------------------------

usrRd4VEICIpatcherWidget::usrRd4VEICIpatcherWidget() {
    setObjectName("usrRd4VEICIpatcher");
    resize(8085 / Twip, 4815 / Twip);
    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(360 / Twip, 555 / Twip, 7215 / Twip, 975 / Twip);
    const char* didascalie[] = {"&Acconto", "Sa&ldo"};
    for (int i = 0; i < 2; ++i) {
        chkTipo_[i] = new suite::ui::KelCheck(frame2);
        chkTipo_[i]->setObjectName(QStringLiteral("chkTipo%1").arg(i));
        chkTipo_[i]->setCaption(QString::fromUtf8(didascalie[i]));
        // Unticked reads as a blank, not as empty text, which is why the tests in this step
        // compare with "X" instead of checking for emptiness.
        chkTipo_[i]->setValoreNonAttivo(QStringLiteral(" "));
        chkTipo_[i]->setGeometry((i == 0 ? 1920 : 4200) / Twip, 465 / Twip, 1215 / Twip, 300 / Twip);
    }
    auto* operazioni = new QGroupBox(this);
    operazioni->setObjectName("fraOperazioni2");
    operazioni->setGeometry(360 / Twip, 1800 / Twip, 7185 / Twip, 1215 / Twip);
    tutti_ = new suite::ui::KelCheck(operazioni);
    tutti_->setObjectName("KelCheck");
    tutti_->setCaption(QStringLiteral("&Elabora tutti i comuni"));
    tutti_->setValoreNonAttivo(QStringLiteral(" "));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    tutti_->setFont(f);
    tutti_->setGeometry(120 / Twip, 0, 2505 / Twip, 300 / Twip);
    comune_ = new suite::ui::KelComune(operazioni);
    comune_->setObjectName("KelComune1");
    comune_->setToolTip(QStringLiteral("Comune / CAP / Codice Comune"));
    comune_->setGeometry(105 / Twip, 525 / Twip, 5895 / Twip, 615 / Twip);
    // These names tie the parts to the fields of the private record created below; they must stay
    // equal to the names added there and to those the handlers write.
    comune_->setkelmacro(ParteNome, "DESCOMUNE");
    comune_->setkelmacro(ParteProvincia, "PROVINCIA");
    comune_->setParteSoloLettura(ParteProvincia, true);
    comune_->setParteVisibile(ParteCodice, false);
    comune_->setParteVisibile(ParteCap, false);
    auto* etichetta = new QLabel(QStringLiteral("Codice"), operazioni);
    etichetta->setObjectName("Label");
    etichetta->setGeometry(6105 / Twip, 540 / Twip, 885 / Twip, 195 / Twip);
    codice_ = new QLineEdit(operazioni);
    codice_->setObjectName("txtCodice");
    // The user cannot type here: the code is derived from the name by ComuneCambiato and Validate,
    // and CodiceComune later reads it back from this box.
    codice_->setEnabled(false);
    codice_->setMaxLength(6);
    codice_->setGeometry(6105 / Twip, 750 / Twip, 975 / Twip, 315 / Twip);

    // the private record the municipality control writes into
    record_ = std::make_shared<::Record>();
    record_->Fields().Add("DESCOMUNE", 0, 0, 30, 30, 0);
    record_->Fields().Add("PROVINCIA", 0, 30, 2, 2, 0);
    record_->Clear();
    comune_->Attach(record_);
    // The defaults are set before the signals are connected, so the handlers do not run on a
    // half-built widget. For the same reason sbAbilitaComune is called by hand, to grey out the
    // municipality while "all" is ticked.
    tutti_->setKelValue("X");
    chkTipo_[0]->setKelValue("X");
    chkTipo_[1]->setKelValue("X");
    sbAbilitaComune();
    connect(tutti_->Box(), &QCheckBox::toggled, this, [this](bool) { TuttiCambiato(); });
    connect(comune_, &suite::ui::KelControlloBase::Change, this, [this](int, bool&) { ComuneCambiato(); });
    if (auto* nome = comune_->Parte(ParteNome))
        connect(nome, &suite::ui::KelControlloBase::Change, this, [this](int, bool&) { ComuneCambiato(); });
}

usrRd4VEICIpatcherWidget::~usrRd4VEICIpatcherWidget() {
    // The control is a child widget, destroyed by the QWidget base only after this class's members
    // are gone. It therefore has to let go of the record here, while both still exist.
    if (comune_) comune_->Detach();
    record_.reset();
}

std::string usrRd4VEICIpatcherWidget::DescrizioneComune() const { return record_->Field("DESCOMUNE").Testo(); }

std::string usrRd4VEICIpatcherWidget::CodiceDelComune() const {
    return ComuneDaNome(DescrizioneComune()).first;
}

void usrRd4VEICIpatcherWidget::sbAbilitaComune() {
    // The municipality can be entered only while "all" is not ticked; the constructor and
    // TuttiCambiato both rely on this one rule.
    comune_->setEnabled(tutti_->KelValue() != "X");
    comune_->update();
}

void usrRd4VEICIpatcherWidget::TuttiCambiato() {
    // Ticking "all" empties the record first and then redraws the control from it, and the code
    // box is emptied too, so CodiceComune answers with empty text. Unticking restores nothing: the
    // user starts from an empty municipality.
    if (tutti_->KelValue() == "X") {
        record_->Field("DESCOMUNE").SetValue("");
        record_->Field("PROVINCIA").SetValue("");
        comune_->AggiornaDaRecord();
        codice_->clear();
    }
    sbAbilitaComune();
}

void usrRd4VEICIpatcherWidget::ComuneCambiato() {
    const auto [codice, provincia] = ComuneDaNome(DescrizioneComune());
    // The province is taken over only from a row that was found. The code box is set in either
    // case, so a name missing from the table leaves it empty.
    if (!codice.empty()) {
        record_->Field("PROVINCIA").SetValue(provincia);
        comune_->AggiornaDaRecord();
    }
    codice_->setText(QString::fromStdString(codice));
}

usrRd4VEICIpatcher::usrRd4VEICIpatcher() : w_(new usrRd4VEICIpatcherWidget) {}
// The widget starts without a parent but may be given one, whose destruction would delete it
// first. The QPointer is then null and deleting null does nothing, so there is no double deletion.
usrRd4VEICIpatcher::~usrRd4VEICIpatcher() { delete w_.data(); }

bool usrRd4VEICIpatcher::Validate() {
    if (!w_) return true;
    // The code is looked up again from the current name, so the box agrees with it even if no
    // change signal came after the last edit.
    w_->txtCodice()->setText(QString::fromStdString(w_->CodiceDelComune()));
    if (w_->DescrizioneComune().empty() && w_->Tutti()->KelValue() != "X") {
        suite::MostraMessaggio("Comune non selezionato.", suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
        return false;
    }
    return true;
}

// Once the widget is gone the three getters answer false or empty text instead of touching it.
bool usrRd4VEICIpatcher::Acconto() const { return w_ && w_->chkTipo(0)->KelValue() == "X"; }
bool usrRd4VEICIpatcher::Saldo() const { return w_ && w_->chkTipo(1)->KelValue() == "X"; }
std::string usrRd4VEICIpatcher::CodiceComune() const { return w_ ? w_->txtCodice()->text().toStdString() : ""; }

void RegistraPassoVEICI() {
    wizard::RegistraControlloPasso(ClassePassoVEICI, [] { return std::make_shared<usrRd4VEICIpatcher>(); });
}

// ---- the job -----------------------------------------------------------------------------------

void cRd4VEICIpatcher::Show(std::int16_t&, Variante& Param) { Show(std::string(ParametroMulti(Param) ? "1" : "0")); }

bool cRd4VEICIpatcher::fnCaricaDescrittore() {
    // any answer of the adaptation check but 0 ends this job
    if (ControllaAdeguamentoW32() != 0) return false;
    return PassoDescrittore("rd4veicp");
}

void cRd4VEICIpatcher::Show(const std::string& szParam) {
    // Must come before SetStep names the class for step 4, since the wizard is given only that
    // name and not an object.
    RegistraPassoVEICI();
    try {
        PassoContesto();
        m_oRedWizard = std::make_unique<wizard::cRedWizard>();
        auto& w = *m_oRedWizard;
        w.Caption(TitoloVEICI);
        w.Style(szParam == "1" ? 2 : 0);
        w.ArchivioMSelect("VEICIP");
        // The path is set first and the descriptor loaded only if that succeeded; if either fails,
        // no wizard is shown and control falls through to the release below.
        if (fnImpostaPercorsoUtente() && fnCaricaDescrittore()) {
            w.SetStep(7, true, "", TitoloVEICI,
                      "Il presente lavoro di servizio modifica il campo Metodo di stampa presente all'interno del quadro "
                      "Gestione Versamento Ici. Il campo potrà essere modificato da B (Bollettino ICI) a F (F24 ICI) e "
                      "viceversa.");
            if (szParam == "1") w.SetStep(2, true, "", "Selezione limiti", "Selezionare i limiti per l'elaborazione");
            w.SetStep(4, true, ClassePassoVEICI, TitoloVEICI,
                      "Selezionare il comune che si desidera elaborare e la tipologia di acconto e/o saldo.");
            w.OnActivate.Collega([this](std::int32_t) { AttivaDescrittore(); });
            w.OnStep.Collega([](std::int32_t iNumStep, std::shared_ptr<wizard::ControlloPasso>&, std::int32_t&,
                                std::string&, std::shared_ptr<::Record>&, std::int32_t& DisplaySize, std::string&,
                                std::string&) {
                if (iNumStep == 4) DisplaySize = 1;
            });
            // The handler leaves its bool argument untouched. If the step control is not of the
            // expected type, the members keep their earlier values, which on a new job are both
            // kinds ticked and no code.
            w.OnValidateStep.Collega([this, &w](std::int32_t iNumStep, bool&) {
                if (iNumStep != 4) return;
                if (auto c = std::dynamic_pointer_cast<usrRd4VEICIpatcher>(w.GetStepControl(4))) {
                    saldo_ = c->Saldo();
                    acconto_ = c->Acconto();
                    codiceComune_ = c->CodiceComune();
                }
            });
            w.Show();
            if (!w.Cancel()) Elabora(szParam);
        }
    } catch (...) {
        // any error ends the run without a message
    }
    // Reached after success, cancel and exception alike. The wizard goes only now because its
    // handlers hold a reference to it and Elabora reads its selections.
    if (contesto_) contesto_->Chiudi();
    contesto_.reset();
    descrittore_.reset();
    m_oRecord.reset();
    m_oRedWizard.reset();
    contenitore_.reset();
    dichiarazione_ = nullptr;
}

void cRd4VEICIpatcher::Elabora(const std::string& szParam) {
    std::string limiti, limA, limB;
    if (szParam == "1") {
        const auto& s = m_oRedWizard->Selections();
        // A selective choice sends "02" and no limits. Otherwise a nonzero limit type sends
        // "0102", each limit being its two texts joined with nothing between, and type zero sends
        // "0101" with single texts. Without "1" all three strings stay empty.
        if (s.TipoSelezione != 0) {
            limiti = "02";
        } else if (s.TipoLimite != 0) {
            limiti = "0102";
            limA = s.Limite1().Testo() + s.Limite1Des2().Testo();
            limB = s.Limite2().Testo() + s.Limite2Des2().Testo();
        } else {
            limiti = "0101";
            limA = s.Limite1().Testo();
            limB = s.Limite2().Testo();
        }
    }
    frmRd4VEICIpatcher f;
    // The window only borrows the descriptor, which Show frees after this method returns. All
    // values must be set before Mostra, and the window object itself ends with this call.
    f.PDS(descrittore_.get());
    f.Dichiarazione(dichiarazione_);
    f.Saldo(saldo_);
    f.Acconto(acconto_);
    f.codComune(codiceComune_);
    f.limiti(limiti);
    f.limA(limA);
    f.limB(limB);
    f.provenienza(szParam);
    f.Mostra();
}

}  // namespace lavori
