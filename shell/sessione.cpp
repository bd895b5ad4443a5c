// The open declarant: choosing it (the frame's dialog or the suite's selector), locking it (the
// record lock of the chooser, the workstation semaphore hold of the frame), opening and closing
// its return, the caption, and the guard against a second declarant-bound module window.
#include <QAction>
#include <QStatusBar>

#include "avvio.h"
#include "azienda.h"
#include "base/cp1252.h"
#include "clmdi.h"
#include "com/registro.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "menu/menu.h"
#include "menu/kelmenuctl.h"
#include "procedure.h"
#include "programma.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/semaforo.h"
#include "statusbar.h"
#include "ui/scelta.h"
#include "ui/selettore.h"

namespace {

// The caption's name part: the 40 characters of the surname or company name from position 20
// and the 25 of the name from position 59 (one before the name's own field: a surname that fills
// its field shows its last character again at the start of the name).
constexpr size_t OffCognome = 19, LunCognome = 40;
constexpr size_t OffNomeCaption = 58, LunNome = 25;

// The office field that chooses the frame's own dialog ("X"); "" for procedures without one.
const char* CampoSceltaDialogo(std::int32_t procedura) {
    switch (procedura) {
        case 4: case 8: return "REDSELDIC740";
        case 5: return "REDSELDIC750";
        case 6: return "REDSELDIC760";
        case 9: return "REDSELDIC730";
        default: return "";
    }
}

}  // namespace

bool frmMdiDravonWindows::fnRichiediDichiarante(bool bRichiesta) {
    auto aperto = [this] {
        return m_ClMdi && m_ClMdi->Dichiarazione() &&
               !m_ClMdi->Dichiarazione()->Dichiarante().CodiceFiscale().empty();
    };
    if (!bRichiesta || aperto()) return true;
    fnSelezionaDichiarante(false);
    return aperto();
}

bool frmMdiDravonWindows::fnSelezionaDichiarante(bool bSaltaControlli) {
    if (!m_ClMdi) throw Errore(91, "Variabile oggetto non impostata");
    ::Dichiarazione* dich = m_ClMdi->Dichiarazione();
    bSelezioneInterna = false;
    // 2. With the office record the steps go on past their errors; without it they reach the
    // caller.
    std::shared_ptr<::Record> studio = dich ? dich->RecordStudio(0) : nullptr;
    const bool ignora = studio != nullptr;
    auto passo = [ignora](auto&& f) {
        if (!ignora) return f();
        try {
            f();
        } catch (...) {
            // the next step runs
        }
    };
    if (studio) {
        try {
            const std::string campo = CampoSceltaDialogo(m_ClMdi->Procedura);
            bSelezioneInterna = campo.empty() || studio->Field(campo).Value().Testo() == "X";
        } catch (...) {
            bSelezioneInterna = true;  // a field that cannot be read chooses the frame's dialog
        }
    }
    bool controlli = false;
    passo([&] { controlli = fnControlliPrimaSelezione(bSaltaControlli); });
    if (!controlli) return false;
    passo([&] {
        if (m_ClToolbar)
            if (QAction* a = m_ClToolbar->Pulsante("AttivaNuovoMenu")) a->setEnabled(false);
    });
    passo([&] { sbMostraMenuLaterale(false); });
    bool esito = false;
    if (bSelezioneInterna) {
        passo([&] {
            if (!m_frmAzienda) m_frmAzienda = std::make_unique<frmAzienda>(*m_ClMdi);
            do {
                m_frmAzienda->MyShow();
            } while (!m_frmAzienda->Cancel() && m_frmAzienda->NewDichiarante.CodiceAzienda() == 0);
            if (!m_frmAzienda->Cancel() && fnApriLock(m_frmAzienda->pbAnagrafica, true)) {
                const ::Dichiarante scelto = m_frmAzienda->NewDichiarante;
                esito = ImpostaAzienda(&scelto);
            }
        });
    } else {
        passo([&] {
            if (!m_oSelettore) {
                m_oSelettore = std::make_unique<suite::ui::SelettoreDichiarante>();
                m_oSelettore->Titolo(sTitoloApplicazione);
                m_oSelettore->Procedura(m_ClMdi->Procedura);
                if (m_ClMdi->Procedura == 9) m_oSelettore->Modo("CAF");
                m_oSelettore->Dichiarazione(dich);
                m_oSelettore->DichiaranteCorrente(m_ClMdi->DichiaranteCorrente());
                m_oSelettore->Inizializza();
            }
            bool annullato = false;
            do {
                annullato = false;
                m_oSelettore->Mostra(annullato);
            } while (!annullato && m_oSelettore->NuovoDichiarante().CodiceAzienda() == 0);
            if (!annullato && fnApriLock(m_oSelettore->Anagrafica(), true)) {
                const ::Dichiarante scelto = m_oSelettore->NuovoDichiarante();
                esito = ImpostaAzienda(&scelto);
            }
        });
    }
    // 7. The button stays disabled while a declarant is open; the closing commands enable it.
    if (!esito) {
        passo([&] {
            if (m_ClToolbar)
                if (QAction* a = m_ClToolbar->Pulsante("AttivaNuovoMenu")) a->setEnabled(true);
        });
        passo([&] { sbMostraMenuLaterale(true); });
    }
    return esito;
}

bool frmMdiDravonWindows::fnApriLock(const std::string& sAnagrafica, bool bApri) {
    if (!bApri) {
        m_oSemaforo.reset();
        return true;
    }
    // 2-3. The declarant open now keeps its hold.
    const long codice = fnCodiceAziendaDaBuffer(sAnagrafica);
    const long corrente = m_ClMdi ? m_ClMdi->CodiceAzienda() : 0;
    if (codice == corrente) return true;
    // 4. A new hold replaces the old one only when it is obtained; no message.
    auto nuovo = std::make_unique<suite::Semaforo>();
    if (nuovo->Acquisisci(1, 1, 0, 0, 512, 1, 0) > 0) {
        m_oSemaforo = std::move(nuovo);
        return true;
    }
    return false;
}

bool frmMdiDravonWindows::ImpostaAzienda(const ::Dichiarante* oDichiarante) {
    ::Dichiarazione* dich = m_ClMdi ? m_ClMdi->Dichiarazione() : nullptr;
    if (!dich) return false;
    ::Dichiarante& corrente = dich->Dichiarante();
    if (!oDichiarante) {
        // 1. The record lock goes while the code still tells whose it is.
        sbChiudiLock();
        corrente.CodiceAzienda(0);
        corrente.CodiceFiscale("");
        corrente.Tipo(1);
        dich->DichiarazioneChiusa(false);
    } else {
        corrente.CodiceAzienda(oDichiarante->CodiceAzienda());
        corrente.CodiceFiscale(oDichiarante->CodiceFiscale());
        corrente.Tipo(1);
        if (fnProceduraRedditi(m_ClMdi->Procedura)) {
            dich->Anno(oDichiarante->Anno());
            corrente.Anno(oDichiarante->Anno());
        }
    }
    if (!corrente.CodiceFiscale().empty()) {
        bSaltaAggiornamentoFlag = true;
        long codice = oDichiarante ? oDichiarante->CodiceAzienda() : 0;
        const std::string cf = oDichiarante ? oDichiarante->CodiceFiscale() : corrente.CodiceFiscale();
        if (!dich->ApriDichiarante(cf, codice)) {
            suite::MostraMessaggio("Errore nell'apertura del dichiarante.", suite::Pulsanti::OK,
                                   suite::Icona::Critico, "Attenzione");
            fnApriLock("", false);
            ImpostaAzienda(nullptr);
            return false;
        }
        dich->QuadroAttivo("");
        sbRicaricaScelta();
        sbAggiornaIndicatoreNote(m_ClMdi->ProceduraAttiva, StatusBar, m_ClMdi->AnagProcedura(), 4);
        try {
            if (KelMenuCtl* menu = m_oMenuBar ? m_oMenuBar->MenuComponent() : nullptr) {
                std::vector<Variante> barra(9, Variante::Mancante());
                barra[4] = Variante(true);
                if (auto id = menu->FindItem(suite::Utf8ToCp1252("Barra Menù")); id >= 0) menu->UpdateItem(id, barra);
                std::vector<Variante> variazione(9, Variante::Mancante());
                variazione[5] = Variante(false);
                if (auto id = menu->FindItem("Variazione Duvaruvova Vivar"); id >= 0) menu->UpdateItem(id, variazione);
            }
        } catch (const Errore&) {
            // a menu without those items has nothing to update
        }
    } else {
        if (KelMenuCtl* menu = m_oMenuBar ? m_oMenuBar->MenuComponent() : nullptr) {
            std::vector<Variante> variazione(9, Variante::Mancante());
            variazione[5] = Variante(true);
            if (auto id = menu->FindItem("Variazione Duvaruvova Vivar"); id >= 0) menu->UpdateItem(id, variazione);
        }
    }
    sbAggiornaCaption();
    if (m_oMenuBar) ::sbAbilitaVociMenu(*m_oMenuBar);
    if (oDichiarante) sbSincronizzaAnagraficaUnica(static_cast<std::int32_t>(oDichiarante->CodiceAzienda()));
    sbAggiornaPulsantiNavigazione();
    return true;
}

void frmMdiDravonWindows::sbChiudiLock() {
    if (!m_ClMdi || m_ClMdi->CodiceAzienda() == 0) return;
    if (bSelezioneInterna) {
        if (m_frmAzienda) m_frmAzienda->bEndLock();
    } else if (m_oSelettore) {
        m_oSelettore->SbloccaDichiarante();
    }
}

void frmMdiDravonWindows::sbAggiornaCaption() {
    std::string caption = sTitoloApplicazione;
    ::Dichiarazione* dich = m_ClMdi ? m_ClMdi->Dichiarazione() : nullptr;
    if (dich && !dich->Dichiarante().CodiceFiscale().empty()) {
        if (m_ClMdi->Procedura == 9) {
            caption = fnCaptionDichiarante(sTitoloApplicazione, "");
        } else {
            const std::string anag = m_ClMdi->AnagProcedura();
            caption = fnDescrizioneModelloSocieta(sTitoloApplicazione) + " - [" +
                      std::to_string(dich->Dichiarante().CodiceAzienda()) + "] " + dich->Dichiarante().CodiceFiscale() +
                      " - " + suite::Cp1252ToUtf8(CampoRifilato(anag, OffCognome, LunCognome)) + " " +
                      suite::Cp1252ToUtf8(CampoRifilato(anag, OffNomeCaption, LunNome));
        }
    } else if (ProgrammaCorrente().procedura == 6) {
        // With no declarant open the company program still names its own return (a company's, as
        // the declarant dialog's tab does), not the individual return the title names.
        std::string societa(OffTipoSoggetto760 + 1, ' ');
        societa[OffTipoSoggetto760] = 'C';
        caption = fnDescrizioneModelloSocieta(sTitoloApplicazione, 6, societa);
    }
    if (fnDebugAttivo())
        caption += " GDI objects: iniziali <" + std::to_string(lGdiIniziali) + "> correnti <" +
                   std::to_string(ContaOggettiGdi()) + "> " + "USER objects: iniziali <" +
                   std::to_string(lUserIniziali) + "> correnti <" + std::to_string(ContaOggettiUser()) + ">";
    setWindowTitle(QString::fromStdString(caption));
}

bool frmMdiDravonWindows::fnControllaAltroQuadroAttivo(const std::string& sProgId) {
    try {
        auto nuovo = std::make_shared<ModuloCaricato>();
        nuovo->icGest = suite::CreaOggettoCome<IMainGest>(sProgId);
        for (const auto& h : CollezioneModuliCreata().Elenco()) {
            if (!h || !h->icGest) continue;
            if (h->HwndModulo() > 0 && h->icGest->RequireSelection() && nuovo->icGest->RequireSelection()) {
                suite::MostraMessaggio("Un altro quadro risulta attivo!\n\nChiudere prima il " + h->TitoloModulo() + ".",
                                       suite::Pulsanti::OK, suite::Icona::Informazione, "Attenzione!");
                return false;
            }
        }
    } catch (...) {
        // a module that cannot be created or asked does not keep another from opening
    }
    return true;
}
