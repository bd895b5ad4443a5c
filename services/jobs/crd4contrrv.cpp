/*
 * Runs the suite's RV11 check behind a one-page wizard and shows the text report it writes. Show
 * registers the context and ShowLavoro does the rest on the calling thread: wizard, processing
 * window, library call, report. The semaphore is taken before the wizard opens and given up by the
 * wizard's activation handler, so it does not cover the check itself. Normal end, cancel, refusal
 * and error in ShowLavoro all pass through Pulizia.
 */
#include "services/jobs/crd4contrrv.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <vector>

#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "services/jobs/mostra_report.h"
#include "services/wizard/cprintwizard.h"
#include "services/wizard/procedure_servizio.h"

namespace lavori {

namespace {

// Twips per pixel: the window's 4635 by 570 twips become 309 by 38 pixels.
constexpr int Twip = 15;

}  // namespace

frmElaborazione::frmElaborazione(QWidget* padre) : QDialog(padre) {
    setObjectName("frmElaborazione");
    setWindowTitle("Attenzione!!");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(4635 / Twip, 570 / Twip);
    auto* l = new QLabel(QString::fromUtf8("            Elaborazione in corso"), this);
    l->setObjectName("Label1");
    QFont f(QStringLiteral("MS Sans Serif"), 12);
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(-30 / Twip, 120 / Twip, 4620 / Twip, 300 / Twip);
}

// Defined here and not in the header, where CPrintWizard is only declared: destroying the
// unique_ptr needs the complete type.
cRd4contrRV::cRd4contrRV() = default;
cRd4contrRV::~cRd4contrRV() = default;

void cRd4contrRV::Show(std::int16_t&, Variante&) {
    PassoContesto();
    ShowLavoro();
}

void cRd4contrRV::ShowLavoro() {
    try {
        m_oPrintWizard = std::make_unique<wizard::CPrintWizard>();
        semaforo_ = std::make_unique<suite::Semaforo>();
        if (PassoAdeguamento() && semaforo_->Acquisisci(1, 3, 0, 0, 512, 0, 0) > 0) {
            auto& w = *m_oPrintWizard;
            // The handler tests both pointers because ShowLavoro is public and can run without the
            // context that Show registers.
            w.OnActivate.Collega([this](std::int32_t hWndWizard) {
                // the check runs without the hold: only its start is guarded
                if (semaforo_) semaforo_->Rilascia();
                if (contesto_) {
                    bool esito = false;
                    contesto_->App().ImpostaFinestra(hWndWizard, esito);
                }
            });
            w.OnValidateStep.Collega([](std::int32_t, bool&) {});
            // Caption and title are set at whatever step is entered; the description is filled
            // only for step 7, the one enabled below.
            w.OnStep.Collega([&w](std::int32_t iNumStep, std::shared_ptr<wizard::ControlloPasso>&, std::int32_t&,
                                  std::string&, std::shared_ptr<::Record>&, std::int32_t&, std::string& lblStepTitle,
                                  std::string& lblStepDesc) {
                w.Caption(TitoloRV11);
                lblStepTitle = TitoloRV11;
                if (iNumStep == 7)
                    lblStepDesc = std::string("\r\n\r\n\r\n\r\n") +
                                  "Il presente lavoro di servizio verifica la corrispondenza del dato indicato nel "
                                  "rigo RV11 da mod.F24 con l'importo effettivamente versato lo scorso anno "
                                  "risultante dal quadro UVE1.";
            });
            w.Style(2);
            w.StepEnabled(7, true);
            for (int passo : {1, 2, 4}) w.StepEnabled(passo, false);
            w.Show();
            if (!w.Cancel()) {
                // w refers to the object destroyed here, so neither w nor its handlers may be used
                // from this point on.
                m_oPrintWizard.reset();
                elaborazione_ = std::make_unique<frmElaborazione>(QApplication::activeWindow());
                elaborazione_->show();
                // The check blocks this thread, so the window has to be painted now; otherwise its
                // label might not appear until the work is over.
                elaborazione_->repaint();
                QApplication::processEvents();
                const std::string percorso =
                    (contesto_ ? contesto_->App().PathDati() : ::ChildApp().PathDati()) + ReportRV11;
                PuntatoreSalvato puntatore;
                QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
                // The library takes a writable buffer, hence the copy. The terminator is added to
                // the buffer but not to the length: a path of 30 characters gives 31 bytes and a
                // length of 30.
                std::vector<char> b(percorso.begin(), percorso.end());
                b.push_back('\0');
                try {
                    kelrd4ser02w32::WfnControllaVE1RV(b.data(), static_cast<int32_t>(percorso.size()));
                } catch (...) {
                    // The pointer is put back here before the error travels on to the outer
                    // handler, which releases the rest.
                    puntatore.Ripristina();
                    throw;
                }
                puntatore.Ripristina();
                elaborazione_->hide();
                // the check's report is the library's: shown when it wrote one, else the user is
                // told that none came, rather than left with a window that just went away
                if (!MostraReport(percorso, contesto_ ? contesto_->App().Nome() : std::string()))
                    SegnalaReportMancante(percorso, TitoloRV11);
            }
        }
    } catch (...) {
        // the error goes back to the caller, but never with the semaphore or the windows held
        Pulizia();
        throw;
    }
    Pulizia();
}

// Works from any stage, since resetting an empty pointer does nothing; after a confirmed run the
// wizard is already gone. The context is closed before it is dropped.
void cRd4contrRV::Pulizia() {
    elaborazione_.reset();
    semaforo_.reset();
    m_oPrintWizard.reset();
    if (contesto_) contesto_->Chiudi();
    contesto_.reset();
}

}  // namespace lavori
