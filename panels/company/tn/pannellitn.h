#pragma once
// The panels of quadri TN2 (the partners of a transparent company) and PN2 (the beneficiaries of
// a trust) of the company return: twins built on one frame, ucRd6ManTnPn. The host owns the
// element navigation and names the current element in its key record ("QUNUQUA"); the panel edits
// one element at a time in its element record and keeps three linked records of the same archive
// (section-4 and section-7 summaries, controlled companies), plus the company's TN1 (trust's PN1)
// record, all filled by the computation library KelRd6Mul02W32 at every element load.
//
// The frame, in the order of the host's calls:
//   InitUSC      descriptor set (fnCaricaDescrittore), records, deactivation object, binding
//                (controls tagged "TN1"/"PN1" to record 3, the rest to the element record),
//                environment, the element of the host's key record read; help object; the twin's
//                end of set-up
//   Execute      NEXT/PREVIOUS/FIRST/LAST move the element record (then the host loads the
//                element it moved to); SAVE/SAVECONTINUE save; NEW asks the library for a number;
//                CHECKFIELDS runs the library's checks tab by tab; other verbs do nothing
//   save         element record, then (TN2) the TN1 record and the three linked records; failures
//                "SCRITTURA:" + code, "SCRITTURA ALTRI TRACCIATI"
//   entry        ControlliAggiuntivi: TN1/PN1 must hold data; the carry-over while TN2/PN2 is empty
//   deletion     DopoCancellazione (TN2) / DopoCancellazioneConChiave (PN2) after the host deleted
//
// Everything a twin does differently is a virtual of the frame, overridden by ucRd6ManTn2 and
// ucRd6ManPn2 (their field rules in ucrd6mantn2.cpp and ucrd6manpn2.cpp).
#include <QPushButton>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/controlli_ui.h"
#include "panels/common/supporto/pannello_principale.h"
#include "servizitn.h"

namespace PANNELLI_NS {

class GrigliaKel;

inline constexpr const char* ProgIdTN2 = "KelRd6Man4Ctl.ucRd6ManTn2";
inline constexpr const char* ProgIdPN2 = "KelRd6Man4Ctl.ucRd6ManPn2";

// Section values of the records of one element (and of the company's TN1/PN1 record).
inline constexpr char SezioneQuadro1 = '1';
inline constexpr char SezioneElemento = '2';
inline constexpr char SezioneRiepilogo4 = '4';
inline constexpr char SezioneControllate = '5';
inline constexpr char SezioneRiepilogo7 = '7';

// The after-field routines' case of the manual-calculation flag and of the participation quota.
inline constexpr short CasoCalcoloManuale = 5000;

// The actions of the tax-code input of both twins' forms.
inline constexpr const char* AzioniCodiceFiscaleTnPn =
    "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|";

// The KelTag of a control of the form.
inline QString KelTagDi(const QWidget* w) { return w ? w->property("KelTag").toString() : QString(); }

// Whether a record of the quota scan is still an element (kind "A", section "2") of the company
// with that tax code (blanks trimmed); the company code is not compared.
bool StessoElementoQuote(::Record& r, const std::string& codiceFiscale);

// One control of a panel's form.
enum class TipoControllo { Input, Display, Check, Combo, CF, ComNascita, ComDom, Bottone };
struct VoceControllo {
    int pagina;  // tab frame; -1 the bar above the tabs
    TipoControllo tipo;
    int indice;
    std::string macro;  // municipality controls: "name,province[,postcode]"
    int caso;
    const char* testo;         // caption or label
    const char* extra = "";    // actions, combo items, tooltip of a button
    const char* tag = "";      // KelTag
    const char* attivo = "X";  // check box on-value ("S" for the S/N flags)
};

// The after-field case of a quota the element's owner is given.
inline constexpr int CasoQuota = 5005;

// The rows both twins' forms hold alike, under the twin's field prefix `p` ("TN2", "PN2"); the
// twin's own rows go between them, and a form is the parts joined in their order.
// An amount input of a quota, on tab `pagina`; a display, a check box ("X" ticked) and a button
// (`testo` its caption, `dettaglio` its tooltip) of no after-field case.
VoceControllo VoceQuota(int pagina, int indice, std::string macro, const char* testo);
// A participation quota (percent), of the case CasoCalcoloManuale.
VoceControllo VocePartecipazione(int pagina, int indice, std::string macro, const char* testo);
VoceControllo VoceDisplay(int pagina, int indice, std::string macro, const char* testo);
VoceControllo VoceSpunta(int pagina, int indice, std::string macro, const char* testo);
VoceControllo VoceBottone(int pagina, int indice, const char* testo, const char* dettaglio);
// The bar's flags: printed, final, manual calculations.
std::vector<VoceControllo> VociBarraTnPn(const std::string& p);
// On tab 0, after the tax code and the twin's own first controls: surname, name, birth, sex,
// domicile and address.
std::vector<VoceControllo> VociAnagraficaTnPn(const std::string& p);
// The foreign taxes with their detail, the art. 165 excess and the controlled non-residents, on
// tab `pagina`.
std::vector<VoceControllo> VociEsteroTnPn(const std::string& p, int pagina);
// A form of rows and parts of rows, joined in their order.
inline void AggiungiVoci(std::vector<VoceControllo>& v, const VoceControllo& voce) { v.push_back(voce); }
inline void AggiungiVoci(std::vector<VoceControllo>& v, const std::vector<VoceControllo>& parte) {
    v.insert(v.end(), parte.begin(), parte.end());
}
template <class... Parti>
std::vector<VoceControllo> UnisciVoci(const Parti&... parti) {
    std::vector<VoceControllo> v;
    (AggiungiVoci(v, parti), ...);
    return v;
}

class ucRd6ManTnPn : public ucPannelloPrincipaleRecord {
public:
    ucRd6ManTnPn();
    ~ucRd6ManTnPn() override;

    // ---- the contract of a main panel of many elements ----
    bool Execute(const std::string& sAzione, bool bManaged) override;
    void SincronizzaAmbiente() override;
    void AggiornaDati() override;
    void AzzeraDati();
    void CaricaElemento();
    bool ControlliAggiuntivi();
    std::shared_ptr<::Record> Record() const { return m_oRecord; }
    void Record(std::shared_ptr<::Record> r);

    // ---- for the twins, the tests and the host ----
    std::shared_ptr<::Record> RecordQuadro1() const { return m_oRecord1; }
    std::shared_ptr<::Record> RecordSezione4() const { return m_oRecord_SEZ_IV_VI; }
    std::shared_ptr<::Record> RecordSezione7() const { return m_oRecord_SEZ_V; }
    std::shared_ptr<::Record> RecordControllate() const { return m_oRecordProspettoCFC; }
    std::shared_ptr<::Record> RecordSpeseEneTN1() const { return m_oRecordSpeseEneTN1; }
    AiutoPannello* Aiuto() const { return m_oHelp.get(); }
    int ElementiRM() const { return m_nElementiRM; }

    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelDisplay* KelDisplay(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::KelCombo* KelCombo(int i) const;
    suite::ui::KelCF* KelCF(int i) const { return i == 0 ? cf_ : nullptr; }
    suite::ui::KelComune* KelComNascita() const { return comNascita_; }
    suite::ui::KelComune* KelComDom() const { return comDom_; }
    QPushButton* Command(int i) const;
    // Every control of the form, in the order of the form's table.
    const std::vector<suite::ui::KelControlloBase*>& ControlliForm() const { return controlli_; }

    // The after-change event of an input, check, combo or tax-code control: the result the
    // control receives (0, or -1 when the library stopped the change).
    virtual short EventoDopoModifica(suite::ui::KelControlloBase& c) = 0;
    // The action event of an input control (the action's key text, "F5").
    virtual void EventoAzione(suite::ui::KelControlloBase& c, const QString& azione) { (void)c, (void)azione; }
    virtual void EventoInfo(suite::ui::KelControlloBase& c, QString& testo) { (void)c, (void)testo; }
    void Command_Click(int indice);
    // The after-field routine for a field name and case.
    virtual short fnDopoCampo(const std::string& campo, short caso) = 0;
    virtual short fnControlloQuote(short modo) = 0;
    void sbAbilitaCampi();

protected:
    // ---- what the twins give: the rows of the differences table ----
    virtual std::string Prefisso() const = 0;           // "TN2" / "PN2"
    virtual std::string Tag1() const = 0;               // "TN1" / "PN1"
    virtual std::string QuadroPrerequisito() const = 0; // "760_TN1" / "760_PN1"
    virtual std::string MessaggioPrerequisito() const = 0;
    virtual void RiportiAnnoPrecedente() = 0;           // the library's carry-over call
    virtual const std::vector<VoceControllo>& Form() const = 0;
    virtual std::vector<QString> TagSchede() const = 0;  // Tags of fratab 0-4
    virtual QString TagTab() const = 0;                  // Tag of the tab control
    virtual int SchedeControllate() const = 0;           // CHECKFIELDS: tabs 0 .. n-1
    virtual int LayoutGriglia() const = 0;               // LoadSpread argument of the dialogs
    virtual int IconaDialogo() const = 0;
    // The help object: TN2 always on "rd6qtn02.h"; PN2 only on the descriptor's help map.
    virtual std::string MappaAiuto() const = 0;
    // The element's key routine: what happens to the other records (PN2 clears and keys them).
    virtual void sbImpostaChiaveAltri() = 0;
    // After a read with status 0 (PN2: the state's after-field), the prospects (TN2), the quota
    // message and the after-load recalculation of the twin.
    virtual void DopoLetturaStato0() {}
    virtual void ProspettiEGriglie() {}
    virtual void MessaggioQuoteLettura() = 0;
    virtual void sbRicalcolaElemento() = 0;
    // After a successful write: the notices in the twin's order.
    virtual void AvvisiDopoSalvataggio() = 0;
    // Whether the TN1 record is written before the linked records.
    virtual bool ScriveQuadro1() const = 0;
    // The pre-save checks of one tab beyond the library's (TN2 tab 0: the quota warnings).
    virtual void ControlliScheda(int scheda) { (void)scheda; }
    // The end of InitUSC of the twin.
    virtual void FineInizializzazione() = 0;
    // The twin's own enable rules after the library's (TN2: the two TN1 check boxes).
    virtual void RegoleAbilitazioneFinali() {}
    void keyReleaseEvent(QKeyEvent* e) override;
    // Records of the twin beyond the five (TN2: m_oRecordSpeseEneTN1), made with the others.
    virtual void CreaRecordAggiuntivi() {}
    // Records handed to the invalidation object (TN2 adds m_oRecordSpeseEneTN1).
    virtual std::vector<std::shared_ptr<::Record>> RecordDisattivazione() const;

    bool Carica() override;
    void Completa() override;
    void Concludi() override;
    void Rilascia() override;
    bool Salva(bool chiudi) override;
    bool Controlla() override;

    // ---- steps the twins share ----
    void sbCollegaControlli(bool bCollega);
    void sbImpostaChiaveElemento();
    void sbImpostaChiaviCollegate();
    // The three linked records cleared and keyed for a new or unread element, so that it does not
    // carry the previous element's lists into its first save.
    void sbAzzeraCollegati();
    // The end of an element's recalculation: the enable pass, the element unmodified, the
    // deactivation told that something changed.
    void sbChiudiRicalcolo();
    bool fnScriviRecordCollegati();
    bool fnLeggiElemento();
    bool fnNuovoElemento();
    void sbImpostaModificato(bool b);
    // The element record left-aligned in 4096 blanks.
    std::string BufferDoppio() const;
    // How the twins' after-field routine differs.
    struct PassiDopoCampo {
        bool soci;                                // the library's computation of TN2 (else of PN2)
        std::function<bool(int32_t)> rifiutato{}; // whether the library's answer stops the change
        std::function<void()> sulElemento{};      // on the element back from the buffer
    };
    // The after-field routine on the double buffer: the library's after-field step; a change it
    // stops (`rifiutato`) brings the element back from the buffer and answers -1. Otherwise the
    // linked records are computed, the element comes back (then `sulElemento`) keeping itself
    // modified if it was, the linked records come back, the enable pass and the checks: 0.
    short DopoCampoDoppio(const std::string& campo, short caso, const PassiDopoCampo& passi);
    int InizioCampo(const std::string& macro) const;
    void AggiornaControlli();
    // Messages of the host's info panel.
    suite::ui::Log* LogMessaggi() const;
    void AggiornaInfo() const;
    void sbApriDialogo(int indice, const std::shared_ptr<::Record>& record);
    // The prospect object the Abruzzo dialog lists (TN2's cAbruzzo; none for PN2).
    virtual ProspettoDetrazione* ProspettoAbruzzo() const { return nullptr; }
    // A blank record of the element layout on the second handle, keyed for the quota scans.
    std::shared_ptr<::Record> RecordScansione();

    std::shared_ptr<::Record> m_oRecord1;  // m_oRecordTN1 / m_oRecordPN1
    std::shared_ptr<::Record> m_oRecord_SEZ_IV_VI;
    std::shared_ptr<::Record> m_oRecord_SEZ_V;
    std::shared_ptr<::Record> m_oRecordProspettoCFC;
    std::shared_ptr<::Record> m_oRecordSpeseEneTN1;
    int m_nElementiRM = 0;

    // Built by the twin's constructor from Form().
    void CostruisciForm();

private:
    void CollegaEventi(suite::ui::KelControlloBase* c);
    void CollegaRecord();
    void ScollegaRecord();

    std::vector<suite::ui::KelControlloBase*> controlli_;
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelDisplay*> display_;
    std::map<int, suite::ui::KelCheck*> check_;
    std::map<int, suite::ui::KelCombo*> combo_;
    std::map<int, QPushButton*> bottoni_;
    suite::ui::KelCF* cf_ = nullptr;
    suite::ui::KelComune* comNascita_ = nullptr;
    suite::ui::KelComune* comDom_ = nullptr;
    std::size_t evChange_ = 0, evWill_ = 0, evField_ = 0;
};

// ---- TN2 ----
class ucRd6ManTn2 : public ucRd6ManTnPn {
public:
    ucRd6ManTn2();
    ~ucRd6ManTn2() override;
    std::string NomeClasse() const override { return "ucRd6ManTn2"; }

    void DopoCancellazione(const std::string& BufferVario);
    short EventoDopoModifica(suite::ui::KelControlloBase& c) override;
    void EventoAzione(suite::ui::KelControlloBase& c, const QString& azione) override;
    void EventoInfo(suite::ui::KelControlloBase& c, QString& testo) override;
    short fnDopoCampo(const std::string& campo, short caso) override;
    short fnControlloQuote(short modo) override;
    short fnControllaCodiceZFU(short nSegnala);
    void sbAggiornaProspetti();
    ProspettoDetrazione* Prospetto(int i) const;
    // The prospect grids: 0 energy saving, 1 seismic works, 2 vehicle charging, 3 barriers.
    GrigliaKel* Griglia(int i) const;
    // Rebuilds the four grids from the prospect objects' current rows.
    void sbCaricaGriglieProspetti();
    static QString fnDescrizioneTipologiaRisparmio(const QString& codice);
    static QString fnDescrizioneTipoRisparmio(const QString& codice);
    static QString fnDescrizioneTipoSismico(const QString& codice);

protected:
    std::string Prefisso() const override { return "TN2"; }
    std::string Tag1() const override { return "TN1"; }
    std::string QuadroPrerequisito() const override { return "760_TN1"; }
    std::string MessaggioPrerequisito() const override;
    void RiportiAnnoPrecedente() override;
    const std::vector<VoceControllo>& Form() const override;
    std::vector<QString> TagSchede() const override;
    QString TagTab() const override { return QStringLiteral("||MAN"); }
    int SchedeControllate() const override { return 5; }
    int LayoutGriglia() const override { return 0; }
    int IconaDialogo() const override { return 505; }
    std::string MappaAiuto() const override { return "rd6qtn02.h"; }
    void sbImpostaChiaveAltri() override;
    void ProspettiEGriglie() override;
    void MessaggioQuoteLettura() override;
    void sbRicalcolaElemento() override;
    void AvvisiDopoSalvataggio() override;
    bool ScriveQuadro1() const override { return true; }
    void ControlliScheda(int scheda) override;
    void FineInizializzazione() override;
    std::vector<std::shared_ptr<::Record>> RecordDisattivazione() const override;
    bool Carica() override;
    void Rilascia() override;
    void CreaRecordAggiuntivi() override;
    void RegoleAbilitazioneFinali() override;

private:
    void sbAvvisiQuoteInferiori();
    double fnTotaleQuoteAbruzzo() const;
    void CalcolaProspetti();
    void CreaGriglie();
    void sbAggiungiRiga(int griglia, ::Record& riga);
    ProspettoDetrazione* ProspettoAbruzzo() const override;
    std::vector<std::unique_ptr<ProspettoDetrazione>> prospetti_;
    GrigliaKel* griglie_[4] = {};
};

// ---- PN2 ----
class ucRd6ManPn2 : public ucRd6ManTnPn {
public:
    ucRd6ManPn2();
    std::string NomeClasse() const override { return "ucRd6ManPn2"; }

    // mParam: item 0 the deleted element's buffer, item 1 the quadro key.
    void DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave);
    short EventoDopoModifica(suite::ui::KelControlloBase& c) override;
    void EventoAzione(suite::ui::KelControlloBase& c, const QString& azione) override;
    short fnDopoCampo(const std::string& campo, short caso) override;
    short fnControlloQuote(short modo) override;
    void sbAggiornaProspetti();

protected:
    std::string Prefisso() const override { return "PN2"; }
    std::string Tag1() const override { return "PN1"; }
    std::string QuadroPrerequisito() const override { return "760_PN1"; }
    std::string MessaggioPrerequisito() const override;
    void RiportiAnnoPrecedente() override;
    const std::vector<VoceControllo>& Form() const override;
    std::vector<QString> TagSchede() const override;
    QString TagTab() const override { return QStringLiteral("Quota - Crediti||MAN"); }
    int SchedeControllate() const override { return 1; }
    int LayoutGriglia() const override { return 1; }
    int IconaDialogo() const override { return 0; }
    std::string MappaAiuto() const override;
    void sbImpostaChiaveAltri() override;
    void DopoLetturaStato0() override;
    void MessaggioQuoteLettura() override;
    void sbRicalcolaElemento() override;
    void AvvisiDopoSalvataggio() override;
    bool ScriveQuadro1() const override { return false; }
    void FineInizializzazione() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void MessaggioQuote(int livello);
};

// Registers both panels under their ProgIDs and quadro keys.
void RegistraPannelliTN();

}  // namespace PANNELLI_NS
