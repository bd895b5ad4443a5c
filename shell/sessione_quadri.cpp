// The quadro chooser's launch events: the launch guard before a quadro's module is created, and
// the frame's work when a quadro's window opens and closes (the closed-declaration panel, the
// in-house record of the open quadro, the sweep, the follow-on quadri).
#include <QLabel>

#include <filesystem>
#include <string>

#include "adeguamento.h"
#include "base/env.h"
#include "base/errore.h"
#include "base/resolver.h"
#include "clmdi.h"
#include "estinto.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "procedure.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "settings/impostazioni.h"
#include "statusbar.h"
#include "ui/formmotore.h"
#include "ui/scelta.h"

namespace {

void Attenzione(const std::string& testo) {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
}

bool Tra(const std::string& k, std::initializer_list<const char*> elenco) {
    for (const char* e : elenco)
        if (k == e) return true;
    return false;
}

// The in-house record of the open quadro, under the application "KelDeactivator".
void RegistraQuadroAttivo(const std::string& chiave) {
    if (fnModalitaInterna()) suite::SalvaImpostazione("KelDeactivator", "General", "QuadroAttivo", chiave);
}

constexpr const char* kUscitaQuadro = "LastQuadroExitState";
constexpr const char* kUscitaIR = "LastQuadroIR_ACE";

// The follow-on quadro of an RN or CC quadro saved and closed; "" for none.
std::string QuadroSeguente(const std::string& k) {
    if (k == "740_RN") return "740_RV";
    if (k == "760_RN1") return "760_RN2";
    if (k == "760B_RN1") return "760B_RN2";
    if (Tra(k, {"740_CC", "750_CC", "760_CC", "760B_CC"})) return k.substr(0, k.size() - 2) + "VR";
    return "";
}

// The quadri of the chooser whose work is a window of its own, a plug-in module the menu starts too:
// a double click starts it as the menu item does (its ProgID and module identifier).
struct QuadroModulo {
    const char* quadro;
    const char* progid;
    const char* identificativo;
};
constexpr QuadroModulo QuadriModulo[] = {
    {"740_RIDACC", "KelRd4rat02Lib.cRedRidAcc", "RD4ACC"},
    {"740_RAT", "KelRd4rat02Lib.cRd4rat02", "RD4RAT"},
};

const QuadroModulo* ModuloDelQuadro(const std::string& k) {
    for (const auto& q : QuadriModulo)
        if (k == q.quadro) return &q;
    return nullptr;
}

}  // namespace

void frmMdiDravonWindows::SQ_BeforeQuadroLanciato(const std::string& classe, std::int16_t /*Modo*/,
                                                  Variante& Parametri, const std::string& /*IDPrivacy*/,
                                                  bool& Cancel) {
    if (!Dichiarazione || !m_ClMdi) throw Errore(91, "Variabile oggetto non impostata");
    const std::string K = Dichiarazione->QuadroAttivo();
    const std::string G = sq ? sq->KeyProceduraCorrente() : std::string();
    auto rifiuta = [&](const char* messaggio) {
        if (messaggio) Attenzione(messaggio);
        Cancel = true;
    };
    // 0. A quadro worked in a window of its own starts that window once the chooser's launch is
    // over (the menu's way: its guards and the declarant's checks are the module's launch's); one
    // that nothing in this program opens says so, before any other question is asked.
    if (const QuadroModulo* m = ModuloDelQuadro(K)) {
        Cancel = true;
        Variante nessuno = Variante::Mancante();
        AsyncRunModule(m->progid, 0, nessuno, Variante(std::string(m->identificativo)));
        return;
    }
    if (classe.empty()) {
        fnQuadroApribile(K);
        Cancel = true;
        return;
    }
    // 1. The IRAP frontispiece first.
    if (Tra(G, {"740IR", "750IR", "760IR"}) && K != "IR_FD" && !Dichiarazione->Quadro("IR_FD")->Stato().Compilato())
        return rifiuta("Per poter compilare il presente quadro è necessario aver compilato il Frontespizio Irap – IFD.");
    if (G == "740IR" && fnAderenteRegimeForfetario())
        Attenzione("Si ricorda che il contribuente che ha aderito al regime forfetario agevolato di cui ai commi da "
                   "54 a 89 dell'art. 1 L. 23 dicembre 2014, n.190, non è tenuto a presentare la dichiarazione Irap.");
    // 3. The non-commercial bodies' return before its release.
    if (auto* enc = Dichiarazione->Procedure("760ENC"); enc && enc->Attiva() && K != "760_FD") {
        std::string anno = std::to_string((sq ? sq->Anno() : 0) + 1);
        anno = anno.size() >= 2 ? anno.substr(anno.size() - 2) : anno;
        const bool rilasciata = fnMarcatorePresente("\\RED6\\RD6BIS" + anno);
        const bool ammesso = K == "760B_DRP" || K.rfind("760B_RA", 0) == 0 || K.rfind("760B_RB", 0) == 0;
        if (!rilasciata && !ammesso) return rifiuta("In questo rilascio è possibile solo compilare i quadri RA, RB e DRP.");
    }
    if (Tra(K, {"740_VR", "740_CC", "750_VR", "750_CC", "760_VR", "760_CC", "760B_VR", "760B_CC"}) &&
        fnTabellaDebCreNonAggiornata(K))
        return rifiuta(nullptr);
    // 5. Quadro VR reads the turnover file: it is rebuilt at every launch.
    if (K == "740_VR") sbAggiornaFatturatoContabilita(false);
    // 6-8. The launch arguments allow it, no other quadro that needs a selection is open, and the
    // procedure's access checks let it in.
    if (!fnVerificaQuadroAttivabile(Parametri)) return rifiuta(nullptr);
    if (!fnControllaAltroQuadroAttivo(classe)) return rifiuta(nullptr);
    if (!fnControlliAccessoQuadri(m_ClMdi->ProceduraAttiva, classe, Dichiarazione)) return rifiuta(nullptr);
    // 9. The declarant and the substitute or deceased subject.
    if (fnProceduraRedditi(m_ClMdi->Procedura)) {
        bCambiaAnnoQuadro = false;
        if (DescrittoreQuadro* D = Dichiarazione->TrovaQuadro(K); D && D->RichiedeDichiarante()) {
            auto aperto = [&] { return !m_ClMdi->DichiaranteCorrente().CodiceFiscale().empty(); };
            if (!aperto()) {
                fnRichiediDichiarante(true);
                bCambiaAnnoQuadro = D->CambiaAnno();
            }
            if (aperto()) {
                if (!m_frmEstinto) m_frmEstinto = std::make_unique<frmEstinto>(*m_ClMdi, this);
                m_frmEstinto->EnableCambiaAnno(D->CambiaAnno());
                m_frmEstinto->MyShow();
                Cancel = m_frmEstinto->Annullato;
            }
        }
    }
    if (Cancel) return;
    bLancioQuadroInCorso = true;
    // 11. Inside a simulation: the quadro's data carried over from the return proper.
    if (WfnIsSimulazione() == 0) return;
    const std::string chiave = Dichiarazione->QuadroAttivo();
    const std::string T = m_ClMdi->DichiaranteCorrente().CodiceFiscale();
    DescrittoreQuadro* D = Dichiarazione->Quadro(chiave);
    if (!D->RiportoSimulazione() || D->Stato().Compilato() || !D->Stato().CompilatoOriginale()) return;
    const std::string domanda = "Si desidera effettuare il riporto dei dati dalla dichiarazione " +
                                std::to_string(fnAnnoStudio(Dichiarazione) + 1) + " ?";
    if (suite::MostraMessaggio(domanda, suite::Pulsanti::SiNo, suite::Icona::Domanda, "Attenzione!!") != suite::vbYes)
        return;
    const bool imu = fnRipresaSezioneIMU(chiave);
    suite::AmbienteImposta("ADETEFA", imu ? "IMU" : "");
    Dichiarazione->InElaborazione(true);
    // The library's result is not examined: its failures are its own to report.
    Adeguamento().creaSimulazione(m_ClMdi->Procedura, T.c_str(), chiave.c_str());
    Dichiarazione->InElaborazione(false);
}

void frmMdiDravonWindows::SQ_AfterQuadroLanciato(const std::string&, std::int16_t, Variante&, const std::string&,
                                                 bool) {
    bLancioQuadroInCorso = false;
}

bool frmMdiDravonWindows::fnAderenteRegimeForfetario() {
    try {
        auto* p = Dichiarazione ? Dichiarazione->Procedure("740QOV") : nullptr;
        DescrittoreQuadro* q = p ? Dichiarazione->Quadro("740_CM") : nullptr;
        RegistroQuadro* elenco = q ? q->Reg(0) : nullptr;
        if (!elenco || !elenco->Apri(1, 1, 1, 1)) return false;
        bool aderente = false;
        elenco->Primo();
        if (!elenco->Fine()) {
            const long long regime = elenco->Field("QCMREGIME").Intero();
            aderente = regime == 2 || regime == 3;
        }
        elenco->Chiudi();
        return aderente;
    } catch (...) {
        // a list that cannot be read does not mark the declarant as under the flat-rate regime
        return false;
    }
}

void frmMdiDravonWindows::SQ_OnQuadroLoading(std::int32_t, const std::string&) {
    if (!Dichiarazione) return;
    // 1. The closed-declaration panel while a quadro of a closed declaration is open.
    const std::string K = Dichiarazione->QuadroAttivo();
    if (!K.empty() && m_ClStatusBar && sq) {
        const bool chiusa = sq->StatoChiusa() == "X" ||
                            (m_ClMdi && m_ClMdi->Procedura == 9 && sq->StatoChiusaConiuge() == "X");
        m_ClStatusBar->Pannello(5)->setVisible(chiusa);
    }
    // 2. A later save of the RN quadro arms its follow-on again.
    if (WfnIsSimulazione() == 0 && Tra(K, {"740_RN", "760_RN1", "760B_RN1"}))
        sbSalvaImpostazione("Settings", kUscitaQuadro, "NONE");
    try {
        RegistraQuadroAttivo(K);
    } catch (...) {
        // the in-house record is a help for the developers only
    }
}

void frmMdiDravonWindows::SQ_OnQuadroUnLoading(std::int32_t hwnd) {
    if (!Dichiarazione) return;
    if (!Dichiarazione->QuadroAttivo().empty() || hwnd == -1) fnClassKiller(false);
    if (hwnd == -1) return;
    std::string K = Dichiarazione->QuadroAttivo();
    if (Tra(K, {"IR_FD", "760_PRE", "760B_PRE", "750_PRE", "740_PRE", "IR_PRE"})) {
        Dichiarazione_AggiornamentoFlagDichiarazione();
    } else if (K == "730D_PREI") {
        Dichiarazione_AggiornamentoFlagDichiarazione();
        Dichiarazione->RileggiStati();
    }
    // The return's general quadro writes the declarant's general record: the return reads it
    // again, so that the chooser, the caption and every reader of the record in memory show what
    // was saved (a closing without a save reads the same record back).
    if (const DescrittoreQuadro* g = Dichiarazione->QuadroGenerale(); g && g->Chiave() == K) {
        int esito = 0;
        Dichiarazione->AggiornaDichiarante(esito);
    }
    if (m_ClStatusBar) m_ClStatusBar->Pannello(5)->setVisible(false);
    sbAggiornaCaption();
    // 4-9. From here every error is ignored and the next step runs.
    auto passo = [](auto&& f) {
        try {
            f();
        } catch (...) {
            // each closing step on its own: a failing one must not keep the next from running
        }
    };
    passo([&] { RegistraQuadroAttivo(""); });
    if (WfnIsSimulazione() != 0) return;
    K = Dichiarazione->QuadroAttivo();
    // 7. The IRAP section IS3 after quadro IR.
    passo([&] {
        if ((K == "IR_IR" || K == "IR_IRE") && fnLeggiImpostazione("Settings", kUscitaIR, "NONE") != "NONE") {
            sbSalvaImpostazione("Settings", kUscitaIR, "NONE");
            Dichiarazione->QuadroAttivo("");
            if (sq) sq->LanciaQuadro(K == "IR_IR" ? "IR_IS3" : "IR_IS3E");
            sbSalvaImpostazione("Settings", kUscitaIR, "NONE");
        }
    });
    // 8. Only a compiled quadro has a follow-on; an unknown key has none.
    bool compilato = false;
    passo([&] { compilato = Dichiarazione->Quadro(K)->Stato().Compilato(); });
    if (!compilato) return;
    const std::string seguente = QuadroSeguente(K);
    if (seguente.empty()) return;
    passo([&] {
        if (fnLeggiImpostazione("Settings", kUscitaQuadro, "NONE") == "NONE") return;
        if (K == "760_RN1" && Dichiarazione->Quadro("760_RN2")->Stato().Compilato()) return;
        sbSalvaImpostazione("Settings", kUscitaQuadro, "NONE");
        Dichiarazione->QuadroAttivo("");
        if (sq && fnQuadroApribile(seguente)) sq->LanciaQuadro(seguente);
        sbSalvaImpostazione("Settings", kUscitaQuadro, "NONE");
    });
}

bool frmMdiDravonWindows::fnQuadroApribile(const std::string& chiave) {
    DescrittoreQuadro* q = Dichiarazione ? Dichiarazione->TrovaQuadro(chiave) : nullptr;
    if (!q) return false;
    if (m_OspiteForm && !m_OspiteForm->ClasseQuadro(*q).empty()) return true;
    // Not a fault of the workstation: this program has nothing to open the quadro with.
    suite::MostraMessaggio(suite::ui::SceltaQuadri::MessaggioSenzaPannello(*q), suite::Pulsanti::OK,
                           suite::Icona::Informazione, "Attenzione!!");
    return false;
}
