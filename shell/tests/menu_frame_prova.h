#pragma once
// A frame for the menu tests: the controls the menus place (tool band, side-bar container with
// the side bar, MDI client) and a recording of what the menus ask of the frame.
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "menu/clmenu.h"
#include "menu/cltoolbar.h"
#include "menu/frmdeskmenu.h"
#include "menu/menu_frame.h"
#include "ui/outlbar.h"
#include "ui/pannello.h"

namespace menu_prova {

class FrameProva : public QMainWindow, public IFrameMenu {
public:
    struct Lancio {
        std::string procedura, classe;
        int modo;
        std::vector<std::string> parametri;
        std::string identificativo;
        bool differito;
    };

    FrameProva() {
        setWindowTitle(QStringLiteral("Dichiarazione Diduzud Aderere Rudazuv"));
        resize(1100, 700);
        CoolBar1 = addToolBar(QStringLiteral("Toolbar1"));
        auto* centrale = new QWidget(this);
        auto* riga = new QHBoxLayout(centrale);
        riga->setContentsMargins(0, 0, 0, 0);
        riga->setSpacing(0);
        contenitore = new QFrame(centrale);
        contenitore->setFixedWidth(1920 / 15);
        auto* l = new QVBoxLayout(contenitore);
        l->setContentsMargins(0, 0, 0, 0);
        barra = new suite::ui::KelOutLBar(contenitore);
        l->addWidget(barra);
        mdi = new QMdiArea(centrale);
        riga->addWidget(contenitore);
        riga->addWidget(mdi, 1);
        setCentralWidget(centrale);
        toolbar = std::make_unique<ClToolbar>(CoolBar1);
        toolbar->ButtonClick.Collega([this](const std::string& k) { comandi.push_back(k); });
        menuFrame = new MenuFrame(*this, this);
        stdToolBar = std::make_shared<StdToolBar>();
    }
    ~FrameProva() override {
        if (desk) delete desk.data();
    }

    // ---- IFrameMenu ----------------------------------------------------------------------------
    long hWnd() override { return suite::ui::HandleDi(this); }
    QWidget* Finestra() override { return this; }
    bool RunModule(const std::string& p, const std::string& c, std::int16_t m, Variante& par,
                   const Variante& id) override {
        lanci.push_back({p, c, m, Testi(par), id.EMancante() ? std::string("<mancante>") : id.Testo(), false});
        return true;
    }
    void AsyncRunModule(const std::string& c, std::int16_t m, Variante& par, const Variante& id) override {
        if (MenuBar()) MenuBar()->RisolviParametri(par);
        lanci.push_back({"REDD", c, m, Testi(par), id.EMancante() ? std::string("<mancante>") : id.Testo(), true});
    }
    void sbEseguiComando(const std::string& k) override { comandi.push_back(k); }
    bool fnRichiediDichiarante(bool) override {
        ++richiesteDichiarante;
        return dichiaranteDisponibile;
    }
    bool fnVerificaQuadroAttivabile(const Variante& p) override {
        for (const auto& t : Testi(p))
            if (t == "NOT_ACTIVATE") return false;
        return true;
    }
    bool fnControllaAltroQuadroAttivo(const std::string&) override { return !altroQuadroAttivo; }
    std::string fnNomeProcedura(int p) override { return p == 1 ? "IVA" : p == 4 ? "REDD" : "?"; }
    std::string fnFileMenu(int p) override { return p == 4 ? nomeMenu : ""; }
    void MDIForm_Resize() override {
        ++layout;
        if (desk) desk->setGeometry(0, 0, mdi->viewport()->width(), mdi->viewport()->height());
    }
    void sbInviaAltF4() override { ++altF4; }
    void sbAbilitaVociMenu(ClMenu&) override { ++abilitazioni; }
    bool bSiCopia() override { return copia; }
    bool bSimulazioneDisponibile() override { return simulazioneDisponibile; }
    bool& bMenuDesk() override { return menuDesk; }
    int Procedura() override { return 4; }
    int ProceduraAttiva() override { return 4; }
    std::string CodiceFiscaleDichiarante() override { return codiceFiscale; }
    long CodiceAzienda() override { return codiceAzienda; }
    std::string QuadroAttivo() override { return quadroAttivo; }
    bool DichiarazioneChiusa() override { return chiusa; }
    Quadro DescrittoreQuadro(const std::string& k) override {
        auto it = quadri.find(k);
        return it == quadri.end() ? Quadro{} : it->second;
    }
    bool SimulazioneAttiva() override { return simulazioneAttiva; }
    bool SceltaQuadriPresente() override { return sceltaQuadri; }
    std::vector<Modulo> Moduli() override { return moduli; }
    int LivelloAccesso(const std::string& c, const std::string& p, const std::string& i) override {
        richiestaAccesso = c + "|" + p + "|" + i;
        return livelloAccesso;
    }
    std::string fnCodiceProceduraPrivacy() override { return "QOV"; }
    std::string fnLeggiImpostazione(const std::string& s, const std::string& k, const std::string& d) override {
        auto it = impostazioni.find(s + "\\" + k);
        return it == impostazioni.end() ? d : it->second;
    }
    void sbSalvaImpostazione(const std::string& s, const std::string& k, const std::string& v) override {
        impostazioni[s + "\\" + k] = v;
    }
    void StatusPanel(int n, const std::string& t) override { pannelli[n] = t; }
    void InvertiBarraStato() override { barraStato = !barraStato; }
    long UserID() override { return 7; }
    std::shared_ptr<ClMenu>& MenuBar() override { return m_oMenuBar; }
    QPointer<frmDeskMenu>& DeskMenu() override { return desk; }
    ClToolbar* Toolbar() override { return toolbar.get(); }
    std::shared_ptr<StdToolBar> StdToolBarFrame() override { return stdToolBar; }
    QWidget* pctOutLookBar() override { return contenitore; }
    suite::ui::KelOutLBar* OutLookBar() override { return barra; }
    QMdiArea* MdiClient() override { return mdi; }
    frmDeskMenu* NuovoDeskMenu() override { return new frmDeskMenu(*this, mdi->viewport()); }

    static std::vector<std::string> Testi(const Variante& v) {
        std::vector<std::string> t;
        if (v.EArray())
            for (const auto& e : v.Elementi()) t.push_back(e.Testo());
        else if (!v.EMancante() && !v.EVuoto())
            t.push_back(v.Testo());
        return t;
    }

    // ---- controls and state -----------------------------------------------------------------
    QToolBar* CoolBar1 = nullptr;
    QFrame* contenitore = nullptr;
    suite::ui::KelOutLBar* barra = nullptr;
    QMdiArea* mdi = nullptr;
    std::unique_ptr<ClToolbar> toolbar;
    MenuFrame* menuFrame = nullptr;
    std::shared_ptr<ClMenu> m_oMenuBar;
    QPointer<frmDeskMenu> desk;
    std::shared_ptr<StdToolBar> stdToolBar;

    std::string nomeMenu = "740.mew";
    bool copia = false, simulazioneDisponibile = true, menuDesk = false, chiusa = false;
    bool simulazioneAttiva = false, sceltaQuadri = true, dichiaranteDisponibile = true;
    bool altroQuadroAttivo = false, barraStato = true;
    std::string codiceFiscale, quadroAttivo;
    long codiceAzienda = 0;
    int livelloAccesso = -1;
    std::string richiestaAccesso;
    std::map<std::string, Quadro> quadri;
    std::vector<Modulo> moduli;
    std::map<std::string, std::string> impostazioni;
    std::map<int, std::string> pannelli;

    std::vector<Lancio> lanci;
    std::vector<std::string> comandi;
    int richiesteDichiarante = 0, layout = 0, altF4 = 0, abilitazioni = 0;
};

}  // namespace menu_prova
