#pragma once
// The main panel of quadro LM of the individual return ("740_CM"): the advantage regime for young
// entrepreneurs (section I) and the flat-rate regime (section II, one element per module in the
// multi-record control of "740_LM2"), with the tax due, the losses, the advances and the
// compensation grid on the other tabs. Its record is the declarant's main LM record (layout 0 of
// "RD4QCM02": "A", the tax code, section "1", module 1). The computation, the field rules and the
// checks are the LM library's (KelRd4Qcm02W32), called with the record in a 4096-byte buffer:
//
//   read      new record (defaults: "N"/"S"/"N", tax codes 1795 and 1792 twice, both payment
//             flags "X", the advance flags under the office option REDCOMPCREDACC); the keyed
//             read; the refresh after it (definitive and ISA flags, the section II rows of a new
//             record under regime "2", the section II totals, the F24 rows, the library's entry
//             hook, the activity codes, the enabling pass, the sub-panel told the regime); the
//             record is left unchanged.
//   change    every confirmed control goes through the library's after-field hook; 1 refuses;
//             otherwise the enabling pass over every control and grid cell and the section icon.
//   regime    a change confirmed with "Modificando il Tipo di Regime ..." unless the new value is
//             "3" or the combo was empty; regime "1" deletes the section II modules.
//   save      the study code from the first module that has one when the record has none,
//             QCMSOGSTUDI "X"/" "; the write ("SCRITTURA:" + code on a failure, the record left
//             changed); Disattiva(False); the quadro marked; the F24 provider given the record.
//   checks    "CHECKFIELDS": the library's checks of the general data and of each "MAN" section,
//             and the section II reminder or requirement under regime "2" or "3".
//
// The accounting link: the carry-over button is enabled only when the accounting bus offers the
// carry-over of the quadro; what the panel does with it is in pannello_lm_contabile.cpp.
#include <QPushButton>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/pannello_principale.h"
#include "panels/credits/f24.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include "ui/ucredquadrimul.h"

#include "com/colbus.h"

namespace PANNELLI_NS {

inline constexpr const char* ProgIdLM = "KelRd4man3Ctl.ucRd4qlm01";
inline constexpr const char* ProgIdLM2 = "KelRd4man3Ctl.ucRd4qlm02";
inline constexpr const char* QuadroLM = "740_CM";
inline constexpr const char* SezioneLM2 = "740_LM2";
inline constexpr int BufferLM = 4096;

// The regime question and the texts of the section II checks.
inline constexpr const char* DomandaRegimeLM =
    "Modificando il Tipo di Regime verranno cancellati gli eventuali dati inseriti nella sezione non selezionata, "
    "compresi i dati di riportati dalla contabilità.\r\nSi vuole confermare?";
inline constexpr const char* MessaggioSezione2Compilata =
    "E' stata compilata la sezione II del quadro LM relativa al regime forfetario. Si ricorda di compilare i dati "
    "informativi contenuti nel quadro RS (righi da RS375 a RS382).";
inline constexpr const char* MessaggioSezione2Mancante =
    "In base al tipo di Regime indicato è necessario compilare almeno un elemento della sezione II";
inline constexpr const char* MessaggioAttivitaInesistente = "Codice Attività Inesistente!!";
inline constexpr const char* TitoloAttivitaInesistente = "Attenzione!!";

class ucRd4qlm01 : public ucPannelloPrincipaleRecord {
public:
    ucRd4qlm01();
    ~ucRd4qlm01() override;
    std::string NomeClasse() const override { return "ucRd4qlm01"; }

    void AggiornaDati() override;
    void SincronizzaAmbiente() override;
    void CaricaElemento();
    void DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave);

    // ---- reached by the tests and by the sub-panel ----
    suite::ui::ucRedQuadriMul* Sezione2() const { return mul_; }
    suite::ui::KelControlloBase* Controllo(const std::string& macro) const;
    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::KelCombo* KelCombo0() const { return combo_; }
    suite::ui::KelSpread* KelSpread0() const { return griglia_; }
    QPushButton* CmdContab() const { return cmdContab_; }
    cUtilizziF24* F24() const { return m_oF24.get(); }
    int Anno() const { return m_nAnno; }
    bool Simulazione() const { return m_bSimulazione; }

    // The follow-up of a changed field (-1 refused, 0 accepted) and the enabling pass.
    int fnDopoModificaCampo(const std::string& sCampo, int nCaso);
    void sbAbilitaDisabilitaCampi();
    // The regime combo's validation: the question, the section II rows, the sub-panel told.
    void sbValidaRegime(bool& Cancel);
    void sbTotaliSezione2LM(bool bDopo);
    void sbCaricaRigheF24LM();
    // The text of the information tooltip of KelInput(indice) (what the scroller gets).
    QString TestoInformazione(int indice, const QString& proposto) const;
    // The accounting link state of the panel's controls from accounting rows (found: the rows
    // come from an elaboration).
    void ImpostatoStatoCollegamento(const std::vector<RigoContabile>& righi, bool trovato);
    // The regime that accounting rows give (0 none, 1 section I, 2 section II, 3 both).
    static int fnRegimeDaContabilitaLM(const std::vector<RigoContabile>& righi);
    // The flags "Impresa"/"Autonomo" of a record from the accounting module bits of the rows that
    // belong to it (bit 2 business, bit 8 self-employed).
    void sbFlagTipoContabilitaLM(cColBus& bus, Record& r);
    void sbRiportoContabileLM();
    // The activity carry-over into the section II modules of the declarant: existing modules
    // updated (module 1: QCMNUOVAATT empty, module 2: "X"), a module created only for the
    // accounting module whose rows have amounts and that has none yet.
    void sbRiportaAttivitaLM(cColBus& bus);
    void sbCompilaModuloAttivitaLM(Record& modulo, cColBus& bus);
    void sbNuovoModuloAttivitaLM(Record& modulo, int m, cColBus& bus);
    static void sbModuliConImportiLM(bool& bModulo1, bool& bModulo2, cColBus& bus);
    // 40, 54, 62, 67, 78, 86 give the codes 1 to 6; any other percentage 0.
    static int fnCodiceCoefficienteLM(double dPercentuale);
    // After a deletion: the accounting elaboration of an earlier carry-over removed.
    void sbCancellaRiportoLM();
    // At a save in simulation: the elaboration of the period loaded removed when the record now
    // holds another simulated period.
    void sbVerificaPeriodoSimulazioneLM(const std::string& sCampoAnno, const std::string& sCampoMese, Record& r);
    void sbCancellaElaborazioneLM(int nAnno, int nMese, const std::string& sModello, const std::string& sQuadro);
    // The accounting link in force: the "740_CM" bus of the after-load refresh while it holds.
    cColBus* fnBusContabileLM() const;
    cColBus* BusContabile() const { return m_oBusContabile.get(); }
    bool BusCM() const { return m_bBusCM; }

protected:
    bool Carica() override;
    void Completa() override;
    void Concludi() override;
    void Rilascia() override;
    bool Salva(bool chiudi) override;
    bool Controlla() override;

private:
    // The declarant's section II modules, keyed for a scan from the first: record 3 of the
    // descriptor set on its second archive, with the host record's QQTR and QQCOFI.
    std::shared_ptr<Record> ModuliSezione2() const;
    void CostruisciForma();
    void CollegaControllo(suite::ui::KelControlloBase* c);
    void sbCollegaControlliLM(bool bCollega);
    void sbNuovoRecordLM();
    void sbLeggiRecordLM();
    void sbAggiornaDopoLetturaLM();
    void fnAttivitaSezione1(bool bMessaggio, bool& Cancel);
    void sbListaAttivita();
    void sbChiamataBuffer(const char* funzione, int stato);
    void sbCreaRecordImportiLM();
    void sbAbilitaContab();
    void sbDettaglioContabile(const std::string& campo);
    void sbImpostaFlagImpresaAutonomoLM(cColBus& bus, int bits, Record& r);
    void sbAggiornaCollegamentoLM();
    void sbPreparaBus(cColBus& bus, bool bSimulazioneDaGenerale);

    std::shared_ptr<Record> m_oRecordImporti;
    std::shared_ptr<cColBus> m_oBusContabile;
    std::shared_ptr<cColBus> m_oBusContabileCM;
    bool m_bBusCM = false;
    int m_nAnnoSimCaricato = 0, m_nMeseSimCaricato = 0;
    std::unique_ptr<cUtilizziF24> m_oF24;
    bool m_bSimulazione = false;
    int m_nAnno = 0;
    std::string m_sRegimePrecedente;
    bool letturaFallita_ = false;

    QPushButton* cmdContab_ = nullptr;
    suite::ui::KelCombo* combo_ = nullptr;
    suite::ui::KelSpread* griglia_ = nullptr;
    suite::ui::ucRedQuadriMul* mul_ = nullptr;
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCheck*> check_;
    std::vector<suite::ui::KelControlloBase*> controlli_;
    EventiRecordPannello eventi_;
};

// The section II sub-panel ("740_LM2"): one module of up to six flat-rate activities.
class ucRd4qlm02;

// A check box of the LM forms: the frame it stands on, its index, field and case, its caption, the
// values it stores ticked and clear, its place (twips).
struct SpuntaLM {
    int frame;
    int indice;
    const char* macro;
    int caso;
    const char* caption;
    const char* si;
    const char* no;
    int left, top;
};

// Registers both panels under their ProgIDs and the quadro keys "740_CM" and "740_LM2".
void RegistraPannelliLM();

// What the LM panel and its section II sub-panel share over the quadro's computation library:
// the controls its enable rule decides (inputs, tax codes included, combos and checks), the start
// of a field in the record's buffer (-1 for a field the record lacks), and the rule over the
// cells of a grid on the library's buffer `b` of `r`: with `bloccato` every cell is disabled
// without asking the library. True when a cell can be edited.
bool fnControlloInputLM(suite::ui::KelControlloBase* c);
int InizioCampoLM(Record& r, const std::string& campo);
bool AbilitaCelleLM(suite::ui::KelSpread& griglia, std::string& b, Record& r, bool bloccato);

}  // namespace PANNELLI_NS
