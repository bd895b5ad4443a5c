#include "services/jobs/creportiiacc.h"

#include <optional>

#include "com/oggetto.h"
#include "com/registro.h"
#include "base/env.h"
#include "engines/adaptation/kelrd4adeg.h"
#include "services/jobs/mostra_report.h"
#include "services/servizisuite.h"
#include "services/wizard/credwizard.h"
#include "services/wizard/procedure_servizio.h"

namespace lavori {

namespace {

const std::string DescrizioneIntroduzione =
    std::string("\r\n\r\n\r\n\r\n") + "In seguito alla proroga dei versamenti relativi ai secondi acconti delle " +
    "imposte risultanti dalla DD.RR, vengono elencate le dichiarazioni relative " +
    "ai soggetti titolari di partita Iva, dove sono presenti secondi acconti che " +
    "potenzialmente possono essere versati a decorrere dal mese di gennaio 2024. " +
    "Si ricorda che non rientrano nella proroga i secondi acconti relativi ai " + "contributi previdenziali e assistenziali.";

// HOME names the folder while the object lives; then it is as it was (unset when it was).
class HomeDellUtente {
public:
    explicit HomeDellUtente(const std::string& cartella) : prima_(suite::AmbienteLeggi("HOME")) {
        if (!cartella.empty()) suite::AmbienteImposta("HOME", cartella);
    }
    ~HomeDellUtente() {
        if (prima_)
            suite::AmbienteImposta("HOME", *prima_);
        else
            suite::AmbienteCancella("HOME");
    }
    HomeDellUtente(const HomeDellUtente&) = delete;
    HomeDellUtente& operator=(const HomeDellUtente&) = delete;

private:
    std::optional<std::string> prima_;
};

}  // namespace

void cReportIIACC::Show(std::int16_t&, Variante&) { Show(std::string()); }

bool cReportIIACC::fnControlliIniziali() {
    semaforo_ = std::make_unique<suite::Semaforo>();
    bool esito = true;
    try {
        if (!PassoAdeguamento()) {
            esito = false;
        } else if (WfnGetAnnoStudio("740") <= 0) {
            suite::MostraMessaggio("E' necessario inserire l'anno contabile nella personalizzazione procedura.",
                                   suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloReportIIACC);
            esito = false;
        }
    } catch (...) {
        // a failed check lets the next one run, as the checks always did
    }
    try {
        if (semaforo_->Acquisisci(1, 3, 0, 0, 512, 0, 0) <= 0) esito = false;
    } catch (...) {
        esito = false;
    }
    return esito;
}

void cReportIIACC::Show(const std::string&) {
    PassoContesto();
    PuntatoreSalvato puntatore;
    bool eseguito = false;
    std::int16_t conteggio = 0;
    try {
        if (fnControlliIniziali()) {
            m_oRedWizard = std::make_unique<wizard::cRedWizard>();
            auto& w = *m_oRedWizard;
            w.OnStep.Collega([&w](std::int32_t iNumStep, std::shared_ptr<wizard::ControlloPasso>&, std::int32_t&,
                                  std::string&, std::shared_ptr<::Record>&, std::int32_t&, std::string& lblStepTitle,
                                  std::string& lblStepDesc) {
                w.Caption(TitoloReportIIACC);
                if (iNumStep == 7) {
                    lblStepTitle = TitoloReportIIACC;
                    lblStepDesc = DescrizioneIntroduzione;
                }
            });
            w.IconStyle(2);
            w.Style(0);
            w.Caption(TitoloReportIIACC);
            w.SetStep(7, true, "", "", "");
            w.Show();
            if (!w.Cancel()) {
                if (!contenitore_) throw Errore(91, "Variabile oggetto non impostata");
                Variante nessuno = Variante::Mancante();
                contenitore_->RunModule("CNT740", 0, nessuno);
                {
                    // the report function writes into the folder HOME names, which in the suite
                    // is the user's folder of the procedure: here it is made so for the call
                    HomeDellUtente home(contesto_->App().PathUtente());
                    conteggio = static_cast<std::int16_t>(WfnReportIIACC_740());
                }
                eseguito = true;
            }
        }
    } catch (...) {
        // a run-time error ends the run; the report is shown only when its function ran
    }
    m_oRedWizard.reset();
    puntatore.Ripristina();
    if (contesto_ && eseguito) MostraReport(conteggio);
    if (contesto_) contesto_->Chiudi();
    contesto_.reset();
    semaforo_.reset();
    contenitore_.reset();
}

void cReportIIACC::MostraReport(std::int16_t conteggio) {
    if (conteggio == 0) {
        suite::MostraMessaggio("Elaborazione completata, nessun elemento trovato.", suite::Pulsanti::OK,
                               suite::Icona::Informazione, TitoloReportIIACC);
        return;
    }
    // a count without its list (the archive path was missing, or the file could not be written
    // in the user path) is said, not passed over in silence
    const std::string file = contesto_->App().PathUtente() + FileReportIIACC;
    if (!lavori::MostraReport(file, contesto_->App().Nome())) SegnalaReportMancante(file, TitoloReportIIACC);
}

}  // namespace lavori
