// The module sweep (fnClassKiller, every 30 seconds, after a quadro window unloads and at the
// frame's unload) and the deferred launch of the desk menu (AsyncRunModule and the one-shot
// TimerRun).
#include <QTimer>

#include "assistente.h"
#include "avvio.h"
#include "clmdi.h"
#include "frame.h"
#include "lanciatore.h"
#include "menu/menu.h"
#include "procedure.h"
#include "impostazioni.h"
#include "services/accessi.h"

namespace {

// In debug mode every sweep writes the object counts into the frame caption.
void CaptionDebug(frmMdiDravonWindows& f) {
    if (!fnDebugAttivo()) return;
    f.setWindowTitle(QString::fromStdString(
        "fnClassKiller GDI objects: iniziali <" + std::to_string(lGdiIniziali) + "> correnti <" +
        std::to_string(ContaOggettiGdi()) + "> " + "USER objects: iniziali <" +
        std::to_string(lUserIniziali) + "> correnti <" + std::to_string(ContaOggettiUser()) + ">"));
}

}  // namespace

bool frmMdiDravonWindows::fnClassKiller(bool bUscita) {
    CollezioneModuli* moduli = nullptr;
    try {
        moduli = &CollezioneModuliCreata();
        for (const auto& m : moduli->Elenco()) {
            // A holder without its module ends the walk as any other error does.
            if (!m || !m->icGest) break;
            const bool attivo = m->icGest->IsActive();
            if (attivo && !bUscita) continue;
            if (attivo && bUscita) m->icGest->Execute("Exit");
            if (m->icGest->IsActive()) continue;
            if (oGestAccessi) {
                const long numero =
                    oGestAccessi->NumeroVoce("LF", fnCodiceProceduraPrivacy(), m->IdentificativoModulo);
                oGestAccessi->RegistraUso(m->IdentificativoModulo, 2, numero, -1);
            }
            moduli->Remove(m->classname);
        }
    } catch (const std::exception&) {
        // the walk ends here; the holders not reached stay for the next sweep
    }
    CaptionDebug(*this);
    return moduli && moduli->Count() == 0;
}

void frmMdiDravonWindows::tmClassKiller_Timer() {
    fnClassKiller(false);
    sbControllaAssistente(*this, m_ClToolbar ? m_ClToolbar.get() : (m_ClMdi ? m_ClMdi->ClToolbar().get() : nullptr));
}

void frmMdiDravonWindows::AsyncRunModule(const std::string& sClassName, std::int16_t Mode,
                                         Variante& Param, const Variante& IdentificativoPrivacy) {
    sClasseDifferita = sClassName;
    nModoDifferito = Mode;
    if (m_oMenuBar) m_oMenuBar->RisolviParametri(Param);
    vParamDifferiti = Param;
    vIdentificativoDifferito = IdentificativoPrivacy;
    if (!TimerRun) {
        TimerRun = new QTimer(this);
        TimerRun->setInterval(1);
        connect(TimerRun, &QTimer::timeout, this, &frmMdiDravonWindows::TimerRun_Timer);
    }
    TimerRun->start();
}

void frmMdiDravonWindows::TimerRun_Timer() {
    if (TimerRun) TimerRun->stop();
    if (sClasseDifferita.empty()) return;
    const std::int32_t procedura = m_ClMdi ? m_ClMdi->ProceduraAttiva : 0;
    RunModule(fnNomeProcedura(procedura), sClasseDifferita, nModoDifferito, vParamDifferiti,
              vIdentificativoDifferito);
}
