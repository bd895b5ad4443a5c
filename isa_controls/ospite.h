#pragma once
// The host of the ISA status box and of the accounting-elements control: the business-quadro
// panels that place them belong to the suite, so this panel stands for them over the records of
// quadri RE, RF and RG of the 740. It drives each box in the panels' order (IsModuloPrincipale,
// AddRecordQuadroImpresa, Init, and Termina when it closes), hands the box's sheet to the
// accounting-elements control whenever the box's sheet changes, and records every event the two
// controls raise (Eventi: kept for the panels' behaviour to be checked, never shown to the user).
//
// Confirming the quadri (Conferma) is what saves the ISA sheets, as a business quadro's panel
// saves its sheet when the quadro is saved: each box's checks go into the host's check list
// (section "ISA - Dati attività", then the sheet's own); with blocking findings the user chooses
// whether to store the sheets all the same (default No); then every loaded sheet that is new or
// changed is stored, and the user is told which were stored and which not. A closed return
// stores nothing and says so. Closing the host with sheets neither stored nor unchanged
// (PuoChiudere) tells that their values will be lost and offers to confirm first: Yes confirms
// (and closes only when that stored them), No closes, Cancel stays.
//
// cDimostrazioneQuadriImpresa (KelEleCont23Ctl.cDimostrazioneQuadriImpresa) is the menu's way to
// it: it shows the host modally for the open return's declarant, or for the ISA demo declarant
// when no return is open, with the buttons "Conferma" and "Chiudi".
#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/gestore_finestra.h"
#include "com/interfacce.h"
#include "records/records.h"

class QComboBox;
namespace suite::ui {
class Log;
}
class QTabWidget;
class Dichiarazione;
class cSchedaISA;

namespace kelelecont23ctl {

class ucStatoISA;
class ucISAEC;

inline constexpr const char* ProgIdDimostrazione = "KelEleCont23Ctl.cDimostrazioneQuadriImpresa";

// One quadro of the host: its code (QuadroImpresa) and its record.
struct QuadroOspite {
    long codice;
    std::shared_ptr<Record> record;
    ucStatoISA* stato;
    ucISAEC* elementi;  // the accounting elements of the linked sheet
};

// A record of the demo quadro of that code (1 RE, 2 RF, 3 RG of the 740): the quadro's layout
// from the descriptors "isaqre", "isaqrf", "isaqrg" with the fields of the ISA box added.
// nullptr when the descriptor cannot be loaded.
std::shared_ptr<Record> RecordQuadroDemo(long codice, const std::string& attivita = "", int causa = 0);

// A sheet to store when its quadro is confirmed: loaded, and new or changed since it was read.
bool DaSalvare(const cSchedaISA* s);

// Confirms the business quadri of these boxes ("RF", box) as their panels' save does: every box's
// checks go into `elenco` (section "ISA - Dati attività", then the sheet's own); with blocking
// findings the user chooses whether to store the sheets all the same (default No); then every
// sheet to store is stored and the user is told which were stored and which not (a closed return
// stores nothing). `avvisaNessuna`: also say when no sheet needed it. True when every sheet to
// store was stored (also when none needed it).
bool ConfermaSchedeIsa(const std::vector<std::pair<QString, ucStatoISA*>>& quadri, suite::ui::Log* elenco,
                       bool avvisaNessuna);
// Its two halves, for a host that saves the quadro's own record between them: the checks into
// `elenco` with the user's word on blocking findings (True to go on: no sheet to store, nothing
// blocking, or Yes), then the sheets stored with what is told about them.
bool ControllaSchedeIsa(const std::vector<std::pair<QString, ucStatoISA*>>& quadri, suite::ui::Log* elenco);
bool SalvaSchedeIsa(const std::vector<std::pair<QString, ucStatoISA*>>& quadri, bool avvisaNessuna);

class cOspiteQuadriImpresa : public QWidget {
    Q_OBJECT
public:
    // `quadri`: the records to host, one tab each, in order.
    cOspiteQuadriImpresa(std::vector<std::pair<long, std::shared_ptr<Record>>> quadri, QWidget* parent = nullptr);
    ~cOspiteQuadriImpresa() override;

    // Init of every box (after IsModuloPrincipale and AddRecordQuadroImpresa).
    void Inizializza(const std::string& CodiceFiscale, Dichiarazione* d, std::shared_ptr<IAppContainer> c = nullptr);
    // Termina of every box, once.
    void Termina();
    // Confirms the quadri: True when every sheet to store was stored (also when none needed it).
    bool Conferma();
    // True when the host may close (after the question on unconfirmed sheets).
    bool PuoChiudere();
    // The quadri whose sheet is loaded and new or changed ("RF", ...).
    QStringList DaConfermare() const;
    // The check list that Conferma fills.
    suite::ui::Log* Controlli() const { return m_Log; }

    const std::vector<QuadroOspite>& Quadri() const { return m_Quadri; }
    ucStatoISA* Stato(int i) const { return m_Quadri.at(static_cast<std::size_t>(i)).stato; }
    ucISAEC* Elementi(int i) const { return m_Quadri.at(static_cast<std::size_t>(i)).elementi; }
    QTabWidget* Schede() const { return m_Schede; }
    // The events received, in order: "<quadro>: <event>" ("RF: SchedaChanged").
    const QStringList& Eventi() const { return m_Eventi; }
    void PulisciEventi();
    // The accounting-elements control's carry-over action on quadro i for the "EC" element
    // `macro` (the carry-over rows window of its prospect); False when the linked sheet has no
    // such prospect. `prima`, when given, runs on the window once it is shown (the tests close it).
    bool ApriRiporti(int i, const std::string& macro, const std::function<void(QDialog&)>& prima = {});
    // The control's VAT carry action on quadro i: no VAT return, no dialog; regime "Q" shows the
    // activities (unless the list could not be made), another regime carries its single set of
    // amounts at once. False without a linked sheet.
    bool RiportoDaIva(int i, const std::function<void(QDialog&)>& prima = {});

private:
    void Registra(long codice, const QString& evento);

    std::vector<QuadroOspite> m_Quadri;
    QTabWidget* m_Schede = nullptr;
    suite::ui::Log* m_Log = nullptr;
    QStringList m_Eventi;
    bool m_bTerminato = false;
};

class cDimostrazioneQuadriImpresa : public IMainGest {
public:
    std::string NomeClasse() const override { return "cDimostrazioneQuadriImpresa"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
    bool Execute(const std::string& sAction) override { return m_Gestore.Execute(sAction); }
    std::shared_ptr<IMainForm> frmGestione() override { return m_Gestore.frmGestione(); }
    void frmGestione(std::shared_ptr<IMainForm> form) override { m_Gestore.frmGestione(std::move(form)); }
    void Contenitore(std::shared_ptr<IAppContainer> c) override { m_Contenitore = std::move(c); }
    std::string Buffer() override { return m_Gestore.Buffer(); }
    void Buffer(const std::string& v) override { m_Gestore.Buffer(v); }
    bool Cancel() override { return m_Gestore.Cancel(); }
    std::int32_t Flags() override { return m_Gestore.Flags(); }
    void Flags(std::int32_t v) override { m_Gestore.Flags(v); }
    // The window is modal: once Show returns the module has nothing open.
    bool IsActive() override { return false; }
    bool RequireSelection() override { return false; }

private:
    GestoreFinestra m_Gestore;
    std::shared_ptr<IAppContainer> m_Contenitore;
};

}  // namespace kelelecont23ctl
