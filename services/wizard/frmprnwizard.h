#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "records/records.h"
#include "services/wizard/gruppi.h"
#include "services/wizard/mselect.h"
#include "services/wizard/valori.h"

// The wizard window's logic (frmPrnWizard): twelve step pages, the title band, Back / Next /
// Cancel, the order of the steps, the custom step controls, the selection pages (limits,
// selective choice, groups, print options), the stored choices and the selection archives around
// a group run. It holds no widget: a view (the Qt window of finestra_wizard.h, or a test's)
// shows its state and hands it the user's moves.
namespace wizard {

class CPrintWizard;
class ControlloPasso;

// What the logic asks of its view.
class VistaWizard {
public:
    virtual ~VistaWizard() = default;
    // Runs the window modally until Chiudi.
    virtual void Esegui() = 0;
    virtual void Chiudi() = 0;
    virtual bool Visibile() const = 0;
    virtual std::int32_t Hwnd() const = 0;
    // Shows the logic's state again (pages, frames, options, inputs, titles, buttons, caption).
    virtual void Aggiorna() = 0;
    // Puts a step control's widget on its page (in cima: at the bottom of the filter page).
    virtual void PosizionaControllo(int passo, ControlloPasso& c, bool inFondo) = 0;
    virtual void TogliControllo(int passo, ControlloPasso& c) = 0;
    // Gives the focus to a control of the window by name ("siLimite0", "optAnno0", "MSelect1", ...).
    virtual void Fuoco(const std::string& controllo) = 0;
    // Commits the value being typed; -1 when the focused input refuses to give up the focus.
    virtual int InviaKillFocus() = 0;
    virtual void Beep() = 0;
};
using FabbricaVista = std::function<std::unique_ptr<VistaWizard>(class frmPrnWizard&)>;
// The view the windows are shown in (the Qt window unless a test installs another).
void ImpostaFabbricaVista(FabbricaVista f);

// The view service of the F5 look-ups: the view over the archive (empty: the view's own) with
// the index (-1: the view's own), positioned at the buffer; 0 when a record was chosen (left in
// the buffer).
using ServizioViste = std::function<int(const std::string& vista, const std::string& archivio, int indice, std::string& buffer)>;
void ImpostaServizioViste(ServizioViste s);  // empty: the suite's list view
int MostraVista(const std::string& vista, const std::string& archivio, int indice, std::string& buffer);

// One input of the selection pages: its bound field and how it is set up.
struct Ingresso {
    std::string campo;  // field of the window record; empty: unbound
    int lunghezza = 0, tipo = 0;
    bool maiuscolo = false;
    bool presentazione = false;
    bool visibile = true;
    bool modificabile = true;
};

class frmPrnWizard {
public:
    explicit frmPrnWizard(CPrintWizard& proprietario);
    ~frmPrnWizard();
    frmPrnWizard(const frmPrnWizard&) = delete;
    frmPrnWizard& operator=(const frmPrnWizard&) = delete;

    // Members of the window object.
    std::shared_ptr<::Record> Record() const { return recordPasso_; }
    void Record(std::shared_ptr<::Record> r) { recordPasso_ = std::move(r); }
    void Procedura(const std::string& p) { procedura_ = p; }
    const std::string& Procedura() const { return procedura_; }
    CPrintWizard* PrintWizard() const { return motore_; }
    void PrintWizard(CPrintWizard* m) { motore_ = m; }
    bool Cancel() const { return annullato_; }
    void RefreshStepStates();
    std::int32_t Hwnd() const;
    bool Mostrata() const { return vista_ && vista_->Visibile(); }
    void ImpostaCaption(const std::string& c);

    // Load, run modally, unload (the engine's Show).
    void MostraModale();

    // The user's moves.
    void Avanti();
    void Indietro();
    void Annulla();
    void Attivazione();
    void ClickAnno(int i);
    void ClickTipoSelezione(int i);
    void ClickCodDesc(int i);
    void ClickValuta(int i);
    void ClickPollici(int i);
    void LasciaLimite(int i, bool& Cancel);
    void TastoLimite(int i, const std::string& tasto);
    void LasciaGruppo(bool& Cancel);
    void TastoGruppo(const std::string& tasto);
    void ListaOccupata(int lista, bool occupata);

    // State the view shows.
    int PassoCorrente() const { return corrente_; }
    int PrimoPasso() const { return primo_; }
    bool UltimoPassoFlag() const { return ultimo_; }
    int ContaPassi() const { return conta_; }
    const std::string& Titolo(int passo) const { return titoli_[static_cast<size_t>(passo)]; }
    const std::string& Descrizione(int passo) const { return descrizioni_[static_cast<size_t>(passo)]; }
    const std::string& Caption() const { return caption_; }
    int DimensionePasso(int passo) const { return dimensioni_[static_cast<size_t>(passo)]; }
    std::shared_ptr<ControlloPasso> ControlloDi(int passo) const { return controlli_[static_cast<size_t>(passo)]; }
    // Buttons.
    bool IndietroVisibile() const { return indietroVisibile_; }
    bool IndietroAbilitato() const { return indietroAbilitato_; }
    bool AvantiAbilitato() const { return avantiAbilitato_; }
    const std::string& TestoAvanti() const { return testoAvanti_; }
    // Options (index selected) and their state.
    int Anno() const { return anno_; }
    int TipoSelezioneScelta() const { return tipoSelezione_; }
    int CodDesc() const { return codDesc_; }
    int Valuta() const { return valuta_; }
    int Pollici() const { return pollici_; }
    std::array<bool, 3> TipoSelezioneVisibile{true, true, true};
    std::array<bool, 3> TipoSelezioneAbilitato{true, true, true};
    std::array<bool, 2> CodDescAbilitato{true, true};
    std::array<std::string, 2> CaptionCodDesc{"&Codice", "&Descrizione"};
    bool FraTipoSelezioneVisibile = true, FraSelezione0Visibile = true;
    bool FraTraLimitiVisibile = true, FraSelettivaVisibile = false, FraGruppiVisibile = false;
    bool MSelect2Visibile = false;
    bool DataStampaAbilitata = false, DataStampaVisibile = true, ValutaVisibile = true, ValutaAbilitata = false;
    bool PolliciVisibile = true, PolliciAbilitati = false;
    int LarghezzaLayout = 0, AltezzaLayout = 0;  // size class (0: the classic layout)
    // The pictures of the icon style, by the resource object's numbers (0: none): the step picture
    // of the introduction page and the header picture of the title band.
    int ImmaginePasso = 0, ImmagineTestata = 0;
    bool ImmagineTestataVisibile = false;
    std::array<Ingresso, 4> siLimite;
    Ingresso siGruppo, sdGruppo, siDataStampa;
    const std::shared_ptr<::Record>& RecordFinestra() const { return m_oRecord; }
    MSelect& MSelect1() { return mselect1_; }
    MSelect& MSelect2() { return mselect2_; }
    bool GestioneGruppo() const { return gestioneGruppo_; }
    int ContaDitteGruppo() const { return ditteGruppo_; }
    const std::string& FocusDi(int passo) const { return fuoco_[static_cast<size_t>(passo)]; }

    // The step order (exposed for the tests).
    int fnPassoPrecedente(int passo) const;
    int CalcolaPrimoPasso() const;
    int CalcolaUltimoPasso() const;

    // The stored choices (ActiveSection of the active application).
    std::string fnLeggiSceltaWizard(const std::string& valore, const std::string& predefinito) const;
    void sbSalvaSceltaWizard(const std::string& valore, const std::string& testo) const;

private:
    bool Abilitato(int passo) const;
    int fnPassoSuccessivo(int passo);
    void ContaEUltimo();
    void sbAggiornaPulsanti();
    void sbMostraPasso(int passo, int direzione);
    void OnStepSenzaControllo(int passo, std::string& titolo, std::string& desc);
    // Raises OnStep with the step's control; the control and display size come back; the action.
    int OnStepConControllo(int passo, int dimensione, std::string& classe, std::shared_ptr<::Record>& rec,
                           std::string& titolo, std::string& desc);
    void CreaControllo(int passo, const std::string& classe, const std::shared_ptr<::Record>& rec, bool filtro);
    void Carica();
    void Scarica();
    void sbInizializzaSelezioni();
    void sbImpostaDefault();
    void sbDisponiFiltri(int tipo);
    void OpzioniGeneriche();
    void SceltePrimoPasso();
    void sbSalvaLimiti();
    bool fnFiltroNonValido();
    void ImpostaIngressiLimite();
    void ImpostaIngressiGruppo();
    void sbImpostaListaGruppo();
    void ImpostaListaSelettiva();
    void sbLogGruppoNonValido();
    void sbLogNessunDichiarante();
    Variante ValoreCampo(const std::string& campo) const;
    std::string TestoCampo(const std::string& campo) const;
    void ScriviCampo(const std::string& campo, const std::string& testo);
    bool CampoVuoto(const std::string& campo) const;
    std::string Grezzo(const std::string& campo) const;
    void DescrizioneLimite(int i);
    ContestoGruppo Contesto() const;
    bool CampiValidi(const std::string& a, const std::string& b, bool& maggiore) const;
    void ScambiaArchivi();
    void sbRipristinaArchiviSelettiva();
    void Aggiorna();

    CPrintWizard& proprietario_;
    CPrintWizard* motore_ = nullptr;
    std::unique_ptr<VistaWizard> vista_;
    std::shared_ptr<::Record> m_oRecord, recordPasso_;
    std::string procedura_, caption_;
    int primo_ = -1, corrente_ = 0, conta_ = 0;
    bool ultimo_ = false;
    bool annullato_ = true;
    bool scaricata_ = true;
    bool gestioneGruppo_ = true;
    int ditteGruppo_ = 0;
    std::array<std::string, 12> titoli_, descrizioni_;
    std::array<int, 12> dimensioni_{};
    std::array<std::shared_ptr<ControlloPasso>, 12> controlli_;
    std::array<std::string, 9> fuoco_;
    bool indietroVisibile_ = true, indietroAbilitato_ = false, avantiAbilitato_ = true;
    std::string testoAvanti_ = "Avanti >";
    int anno_ = 0, tipoSelezione_ = 0, codDesc_ = 0, valuta_ = 1, pollici_ = 0;
    MSelect mselect1_, mselect2_;
    // The swap around a group run, kept between showings.
    int tipoSalvato_ = 0;
    std::string baseScambio_;
};

}  // namespace wizard
