/*
 * Builds one tab per business quadro, pairing a status box with an accounting-elements control,
 * and decides when their sheets are stored. The constructor creates and wires the pairs and feeds
 * in the records, Inizializza starts the boxes and passes their sheets on, and Termina must run
 * while the widgets are still alive. DaSalvare is the one test of what needs storing, shared by
 * the closing question, the checks and the save. ConfermaSchedeIsa runs the checks first and
 * reaches SalvaSchedeIsa, the only caller of Save here, when they answer true. Show wraps the host
 * in a modal dialog whose reject goes through PuoChiudere.
 */
#include "isa_controls/ospite.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "isa/demo.h"
#include "isa/testo.h"
#include "isa_controls/frmattivitaivada.h"
#include "isa_controls/frmriporti.h"
#include "ui/frontiera.h"
#include "isa_controls/quadri.h"
#include "isa_controls/ucisaec.h"
#include "isa_controls/ucstatoisa.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/registrolog.h"
#include "ui/logmessaggi.h"

namespace kelelecont23ctl {

using suite::ui::Frontiera;

namespace {

// Where the box's fields go in the demo records: past every field of the three layouts.
struct CampoAggiunto {
    // A pointer to member, so one table row serves any quadro: q->*nome picks that quadro's own
    // field name out of its DatiQuadroImpresa row.
    const char* DatiQuadroImpresa::*nome;
    int tipo, offset, dimensione;
};
// The fields lie end to end: 1800 + 6 = 1806, 1806 + 5 = 1811, 1811 + 2 = 1813, then three of one
// position, ending before 1816. Widening one means moving all that follow it.
const CampoAggiunto kCampiAggiunti[] = {
    {.nome = &DatiQuadroImpresa::codiceAttivita, .tipo = 0, .offset = 1800, .dimensione = 6},
    {.nome = &DatiQuadroImpresa::codiceIsa, .tipo = 0, .offset = 1806, .dimensione = 5},
    {.nome = &DatiQuadroImpresa::esclusione, .tipo = 1, .offset = 1811, .dimensione = 2},
    {.nome = &DatiQuadroImpresa::calcoloManuale, .tipo = 0, .offset = 1813, .dimensione = 1},
    {.nome = &DatiQuadroImpresa::autorizzazioneUE, .tipo = 0, .offset = 1814, .dimensione = 1},
    {.nome = &DatiQuadroImpresa::provenienza, .tipo = 0, .offset = 1815, .dimensione = 1},
};

// Code 2 gives "RF"; a code outside the table falls back to its digits, so 11 gives "11" and
// messages still have something to show.
QString Sigla(long codice) {
    const DatiQuadroImpresa* q = fnDatiQuadroImpresa(codice);
    return q ? QString::fromLatin1(q->quadro) : QString::number(codice);
}

}  // namespace

// The order matters: the null test guards the calls, and a sheet that is not loaded is never to be
// stored, whatever its state says. A loaded sheet in any state but StatoVariazione qualifies even
// with nothing changed, which is how a new one gets in.
bool DaSalvare(const cSchedaISA* s) {
    return s && s->SchedaCaricata() && (s->ImVar() != cSchedaISA::StatoVariazione || s->SomeThingChanged());
}

std::shared_ptr<Record> RecordQuadroDemo(long codice, const std::string& attivita, int causa) {
    const DatiQuadroImpresa* q = fnDatiQuadroImpresa(codice);
    if (!q) return nullptr;
    // Only the second letter of the quadro chooses the descriptor: "RE" gives "isaqre", "RF" gives
    // "isaqrf", anything else "isaqrg". Codes 4-10 are accepted too and get the same layouts, with
    // the field names of their own row.
    const std::string famiglia = std::string("isaq") + (q->quadro[1] == 'E' ? "re" : q->quadro[1] == 'F' ? "rf" : "rg");
    Pds pds;
    if (!pds.Load(famiglia)) return nullptr;
    auto r = pds.Record(0);
    for (const auto& c : kCampiAggiunti) {
        const char* nome = q->*c.nome;
        // An empty name means the quadro has no such field: RE has no autorizzazioneUE, so
        // position 1814 stays without a field there.
        if (*nome) r->Fields().Add(nome, c.tipo, c.offset, c.dimensione, c.tipo == 1 ? 2 : c.dimensione, 0);
    }
    // Clear comes after the fields are added and before the two starting values, which it would
    // otherwise wipe.
    r->Clear();
    if (!attivita.empty()) r->Field(q->codiceAttivita).SetValue(attivita);
    if (causa) r->Field(q->esclusione).SetValue(static_cast<long long>(causa));
    // Last, so that the starting values set above do not count as a change to the record.
    r->setChanged(false);
    return r;
}

cOspiteQuadriImpresa::cOspiteQuadriImpresa(std::vector<std::pair<long, std::shared_ptr<Record>>> quadri,
                                           QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("cOspiteQuadriImpresa"));
    auto* lay = new QVBoxLayout(this);
    m_Schede = new QTabWidget(this);
    lay->addWidget(m_Schede);
    lay->addWidget(new QLabel(QStringLiteral("Controlli del riquadro ISA"), this));
    m_Log = new suite::ui::Log(this);
    m_Log->setObjectName(QStringLiteral("KelInfoPanel"));
    m_Log->setMinimumHeight(80);
    lay->addWidget(m_Log);
    for (auto& [codice, record] : quadri) {
        // Created without a parent: addTab below hands the page to the tab widget, which then owns
        // it and the two controls on it.
        auto* pagina = new QWidget;
        auto* pl = new QVBoxLayout(pagina);
        auto* stato = new ucStatoISA(pagina);
        stato->setMinimumSize(stato->size());
        pl->addWidget(stato);
        auto* elementi = new ucISAEC(pagina);
        elementi->setMinimumSize(680, 320);
        pl->addWidget(elementi, 1);
        m_Schede->addTab(pagina, QStringLiteral("Quadro ") + Sigla(codice));
        // Pushed in the same pass as the tab, so index i of Stato and Elementi is also the index
        // of the tab.
        m_Quadri.push_back({codice, record, stato, elementi});
        // The handlers run long after the constructor's parameter is gone, so they carry their own
        // copy of the code.
        const long c = codice;
        // The accounting elements follow the box's sheet.
        connect(stato, &ucStatoISA::SchedaChanged, this, [stato, elementi] {
            // This slot is connected before the one that records SchedaChanged, and Qt calls slots
            // in connection order: the new sheet is already linked when the event enters the list.
            Frontiera("Elementi contabili ISA", [&] { elementi->schedaisa(stato->schedaisa()); });
        });
        connect(elementi, &ucISAEC::EnteringField, this, [this, c](QWidget*& ctl) {
            // The control arrives by reference but is only read, so the host never redirects the
            // focus; it may be null, and then the name is left blank.
            Registra(c, QStringLiteral("EC EnteringField ") + (ctl ? ctl->objectName() : QString()));
        });
        connect(elementi, &ucISAEC::AddingControl, this, [this, c](CampoIsa* ctl) {
            Registra(c, QStringLiteral("EC AddingControl ") + (ctl ? QString::fromStdString(ctl->Macro) : QString()));
        });
        connect(elementi, &ucISAEC::FieldChange, this, [this, c](::Field* f, Record*) {
            Registra(c, QStringLiteral("EC FieldChange ") + (f ? QString::fromStdString(f->Name()) : QString()));
        });
        connect(elementi, &ucISAEC::CurrentRecordChanged, this, [this, c](Record*) { Registra(c, "EC CurrentRecordChanged"); });
        connect(elementi, &ucISAEC::KelAzione, this, [this, c](Record*, const QString& m, const QString& a) {
            Registra(c, QStringLiteral("EC KelAzione %1 %2").arg(m, a));
        });
        connect(elementi, &ucISAEC::KeyUp, this, [this, c](int& k, int&) { Registra(c, QStringLiteral("EC KeyUp %1").arg(k)); });
        connect(stato, &ucStatoISA::SchedaOpen, this, [this, c](cSchedaISA*, std::string&) { Registra(c, "SchedaOpen"); });
        connect(stato, &ucStatoISA::SchedaClose, this, [this, c](cSchedaISA*) { Registra(c, "SchedaClose"); });
        connect(stato, &ucStatoISA::FieldChange, this,
                [this, c](cSchedaISA*, const std::string& t, const std::string& m) {
                    Registra(c, QStringLiteral("FieldChange %1 %2").arg(QString::fromStdString(t), QString::fromStdString(m)));
                });
        // The bool is left as the box set it: the host observes the calculation and does not
        // influence it.
        connect(stato, &ucStatoISA::PrimaCalcolo, this, [this, c](bool&) { Registra(c, "PrimaCalcolo"); });
        connect(stato, &ucStatoISA::DopoCalcolo, this, [this, c] { Registra(c, "DopoCalcolo"); });
        connect(stato, &ucStatoISA::EsclusioneChanged, this, [this, c] { Registra(c, "EsclusioneChanged"); });
        connect(stato, &ucStatoISA::CodiceAttivitaChanged, this, [this, c] { Registra(c, "CodiceAttivitaChanged"); });
        connect(stato, &ucStatoISA::CodiceISAChanged, this, [this, c] { Registra(c, "CodiceISAChanged"); });
        connect(stato, &ucStatoISA::MaggioriRicaviChanged, this, [this, c] { Registra(c, "MaggioriRicaviChanged"); });
        connect(stato, &ucStatoISA::SchedaChanged, this, [this, c] { Registra(c, "SchedaChanged"); });
        connect(stato, &ucStatoISA::RequestHelpUpdate, this,
                [this, c](QWidget*, const QString& h) { Registra(c, "RequestHelpUpdate " + h); });
        // The panels' order: the mode first, then the quadro's records.
        stato->IsModuloPrincipale(true);
        // The signals are already connected here, so events raised while the record is added are
        // recorded too. RecordQuadroDemo can return nullptr; the tab then stays, without a record.
        if (record) stato->AddRecordQuadroImpresa(record);
    }
}

// The child widgets are deleted later, by the QWidget base, so both controls still exist here.
// After an explicit Termina this does nothing.
cOspiteQuadriImpresa::~cOspiteQuadriImpresa() { Termina(); }

void cOspiteQuadriImpresa::Inizializza(const std::string& CodiceFiscale, Dichiarazione* d,
                                        std::shared_ptr<IAppContainer> c) {
    for (auto& q : m_Quadri) {
        q.stato->Init(CodiceFiscale, static_cast<std::int16_t>(q.codice), 0, c, d);
        // Passed on explicitly, so the link does not depend on Init having raised SchedaChanged.
        // It must follow Init, which may change the box's sheet.
        q.elementi->schedaisa(q.stato->schedaisa());
    }
}

void cOspiteQuadriImpresa::Termina() {
    if (m_bTerminato) return;
    // Set before the loop, so a call that comes back in while the controls are closing returns at
    // once. It is never reset: a host serves a single run from Inizializza to Termina.
    m_bTerminato = true;
    for (auto& q : m_Quadri) {
        // The accounting elements only hold the box's sheet: they let it go first.
        q.elementi->Termina();
        q.stato->Termina();
    }
}

namespace {

// `prima` on the dialog of that kind once it is the modal window.
template <typename D>
void SulProssimoModale(QObject* contesto, const std::function<void(QDialog&)>& prima) {
    if (!prima) return;
    // The zero timer fires when an event loop next runs. It must be queued before the call that
    // opens the dialog, since that call blocks: the dialog's own loop then delivers it with the
    // dialog active. If no dialog of type D is modal by then, the cast gives null and `prima` is
    // not run. `contesto` cancels the timer if the host is destroyed first.
    QTimer::singleShot(0, contesto, [prima] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) prima(*d);
    });
}

}  // namespace

bool cOspiteQuadriImpresa::ApriRiporti(int i, const std::string& macro, const std::function<void(QDialog&)>& prima) {
    auto s = Stato(i)->schedaisa();
    if (!s || !s->Prospetti().Trova(macro)) return false;
    SulProssimoModale<frmRiporti>(this, prima);
    // ec stays null when the sheet has no record set; the action is still called, with the macro
    // alone to go by. An index outside the tabs has already thrown in Stato(i).
    Record* ec = s->RecordS() ? s->RecordS()->Trova("EC") : nullptr;
    Elementi(i)->IsaPanel_Azione(ec, macro, "RIPORTIIMPRESA");
    return true;
}

bool cOspiteQuadriImpresa::RiportoDaIva(int i, const std::function<void(QDialog&)>& prima) {
    auto s = Stato(i)->schedaisa();
    if (!s) return false;
    SulProssimoModale<frmAttivitaIvaDA>(this, prima);
    Elementi(i)->IsaPanel_Azione(nullptr, "IVA", "RIPORTODAIVA");
    // The carry may have altered the sheet behind the box, so the box is redrawn. True only says
    // that the action was run, not that amounts were carried.
    Stato(i)->Refresh();
    return true;
}

namespace {


// One quadro gives "del quadro RF", two give "dei quadri RE, RF". Callers make sure the list is
// not empty.
QString Elenco(const QStringList& quadri) {
    return quadri.size() == 1 ? QStringLiteral("del quadro ") + quadri.front()
                              : QStringLiteral("dei quadri ") + quadri.join(QStringLiteral(", "));
}

void Avvisa(const QString& testo, suite::Icona icona) {
    suite::MostraMessaggio(testo.toStdString(), suite::Pulsanti::OK, icona, "Quadri d'impresa ISA");
}

}  // namespace

QStringList cOspiteQuadriImpresa::DaConfermare() const {
    QStringList v;
    for (const auto& q : m_Quadri)
        if (DaSalvare(q.stato->schedaisa().get())) v << Sigla(q.codice);
    return v;
}

bool ControllaSchedeIsa(const std::vector<std::pair<QString, ucStatoISA*>>& quadri, suite::ui::Log* elenco) {
    bool esito = false;
    Frontiera("Quadri d'impresa ISA", [&] {
        // The checks of every box, as each quadro's panel runs them before its save.
        suite::RegistroMessaggi log;
        bool salvataggio = true;
        for (const auto& [sigla, stato] : quadri) stato->ControlliF10(&salvataggio, &log);
        // Cleared only after all the boxes have been checked: if a check throws, the previous
        // findings stay in the list.
        elenco->ClearMessages();
        for (const auto& v : log.Voci()) {
            // AddMessaggio takes no section, so the active one is set before each message.
            elenco->setActiveSection(QString::fromStdString(isa::TestoPerVideo(v.gruppo)));
            elenco->AddMessaggio(v.tipo, QString::fromStdString(isa::TestoPerVideo(v.testo)), QString::fromStdString(v.campo));
        }
        // Show returns false when the list holds blocking findings. It is called even if no sheet
        // needs storing, so the user sees the findings anyway.
        const bool bloccanti = !elenco->Show();
        // With blocking findings but nothing to store, the result is true and no question is
        // asked; the question needs both.
        bool qualcuna = false;
        for (const auto& [sigla, stato] : quadri) qualcuna = qualcuna || DaSalvare(stato->schedaisa().get());
        // Findings only stop what would store a sheet; the user has the last word on them.
        esito = !qualcuna || !bloccanti ||
                suite::MostraMessaggio("Il riquadro ISA riporta delle segnalazioni bloccanti (elenco \"Controlli del "
                                       "riquadro ISA\").\r\nConfermare comunque i quadri d'impresa e salvare le schede ISA?",
                                       suite::Pulsanti::SiNo, suite::Icona::Esclamazione, "ATTENZIONE!!!", 1) == suite::vbYes;
    });
    return esito;
}

bool SalvaSchedeIsa(const std::vector<std::pair<QString, ucStatoISA*>>& quadri, bool avvisaNessuna) {
    bool esito = false;
    Frontiera("Quadri d'impresa ISA", [&] {
        QStringList salvate, chiuse, fallite;
        for (const auto& [quadro, stato] : quadri) {
            // Holding the shared pointer keeps the sheet alive through Save, whatever the box does
            // with its own reference meanwhile.
            const std::shared_ptr<cSchedaISA> s = stato->schedaisa();
            if (!DaSalvare(s.get())) continue;
            const QString sigla = quadro + QStringLiteral(" (") + QString::fromStdString(s->CodiceIsa()) + QStringLiteral(")");
            // The closed return is tested first, so Save is never attempted on it.
            if (stato->DichiarazioneChiusa()) chiuse << sigla;
            else if (s->Save()) salvate << sigla;
            else fallite << sigla;
            stato->Refresh();
        }
        // Sheets are stored one by one with no undo: if RE is saved and RF fails, the result is
        // false but RE stays stored. A later attempt finds only what DaSalvare still reports.
        esito = fallite.isEmpty() && chiuse.isEmpty();
        if (salvate.isEmpty() && chiuse.isEmpty() && fallite.isEmpty() && avvisaNessuna)
            Avvisa(QStringLiteral("Nessuna modifica delle schede ISA da confermare."), suite::Icona::Informazione);
        if (!salvate.isEmpty())
            Avvisa(QStringLiteral("Confermata la scheda ISA ") + Elenco(salvate) + QStringLiteral(": salvata."),
                   suite::Icona::Informazione);
        if (!chiuse.isEmpty())
            Avvisa(QStringLiteral("La dichiarazione risulta chiusa: la scheda ISA ") + Elenco(chiuse) +
                       QStringLiteral(" non è stata salvata."),
                   suite::Icona::Esclamazione);
        if (!fallite.isEmpty())
            Avvisa(QStringLiteral("La scheda ISA ") + Elenco(fallite) + QStringLiteral(" non è stata salvata."),
                   suite::Icona::Critico);
    });
    return esito;
}

bool ConfermaSchedeIsa(const std::vector<std::pair<QString, ucStatoISA*>>& quadri, suite::ui::Log* elenco,
                       bool avvisaNessuna) {
    // The && matters: when the user answers No to the blocking findings, nothing is stored and no
    // outcome message appears.
    return ControllaSchedeIsa(quadri, elenco) && SalvaSchedeIsa(quadri, avvisaNessuna);
}

bool cOspiteQuadriImpresa::Conferma() {
    std::vector<std::pair<QString, ucStatoISA*>> quadri;
    for (const auto& q : m_Quadri) quadri.emplace_back(Sigla(q.codice), q.stato);
    return ConfermaSchedeIsa(quadri, m_Log, true);
}

bool cOspiteQuadriImpresa::PuoChiudere() {
    const QStringList quadri = DaConfermare();
    if (quadri.isEmpty()) return true;
    const int r = suite::MostraMessaggio(
        (QStringLiteral("Le modifiche alla Scheda ISA ") + Elenco(quadri) +
         QStringLiteral(" non sono state confermate: chiudendo senza conferma i valori immessi andranno persi.\r\n"
                        "Confermare i quadri d'impresa prima di chiudere?"))
            .toStdString(),
        suite::Pulsanti::SiNoAnnulla, suite::Icona::Domanda, "ATTENZIONE!!!");
    if (r == suite::vbCancel) return false;
    // Yes closes only if Conferma succeeds: a No to the blocking findings, a closed return or a
    // failed save keeps the window open with the values still in it.
    if (r == suite::vbYes) return Conferma();
    return true;
}

void cOspiteQuadriImpresa::PulisciEventi() { m_Eventi.clear(); }

void cOspiteQuadriImpresa::Registra(long codice, const QString& evento) {
    m_Eventi.push_back(Sigla(codice) + QStringLiteral(": ") + evento);
}

namespace {

// The host's window: every way of closing it (the button, Esc, the frame) asks about unconfirmed
// sheets first.
class FinestraOspite : public QDialog {
public:
    cOspiteQuadriImpresa* ospite = nullptr;
    void reject() override {
        // Esc and the frame's close button reach QDialog::reject as well, so overriding it covers
        // them together with "Chiudi".
        if (ospite && !ospite->PuoChiudere()) return;
        QDialog::reject();
    }
};

}  // namespace

void cDimostrazioneQuadriImpresa::Show(std::int16_t& /*Mode*/, Variante& /*Param*/) {
    Frontiera("Quadri d'impresa ISA", [&] {
        Dichiarazione* d = Dichiarazione::Corrente();
        std::string cf;
        if (d && d->DichiaranteAperto()) cf = d->Dichiarante().CodiceFiscale();
        else d = nullptr;
        if (cf.empty() && !isa::DichiarantiIsaDemo().empty()) cf = isa::DichiarantiIsaDemo().front().codiceFiscale;
        // Lives on the stack and owns the host as a child, so both go when the lambda ends, even
        // through an exception.
        FinestraOspite finestra;
        finestra.setWindowTitle(QString::fromUtf8("Quadri d'impresa: riquadro ISA"));
        auto* lay = new QVBoxLayout(&finestra);
        auto* ospite = new cOspiteQuadriImpresa(
            {{1, RecordQuadroDemo(1)}, {2, RecordQuadroDemo(2, "471110")}, {3, RecordQuadroDemo(3)}}, &finestra);
        finestra.ospite = ospite;
        lay->addWidget(ospite);
        auto* pulsanti = new QHBoxLayout;
        pulsanti->addStretch(1);
        auto* conferma = new QPushButton(QStringLiteral("Conferma"), &finestra);
        conferma->setObjectName(QStringLiteral("cmdConferma"));
        QObject::connect(conferma, &QPushButton::clicked, ospite, [ospite] { ospite->Conferma(); });
        pulsanti->addWidget(conferma);
        auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), &finestra);
        chiudi->setObjectName(QStringLiteral("cmdChiudi"));
        // reject is virtual, so the pointer to QDialog's member still runs the override that asks
        // about unconfirmed sheets.
        QObject::connect(chiudi, &QPushButton::clicked, &finestra, &QDialog::reject);
        pulsanti->addWidget(chiudi);
        lay->addLayout(pulsanti);
        ospite->Inizializza(cf, d, m_Contenitore);
        finestra.resize(760, 760);
        finestra.exec();
        // Closes the controls while the window still exists; the host's destructor covers the case
        // where an exception skips this line.
        ospite->Termina();
    });
}

}  // namespace kelelecont23ctl
