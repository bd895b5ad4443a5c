#pragma once
// The panels of quadro NR of the individual return (the substitute tax of new residents): the host
// panel UCRd4qnr01 ("740_NR1": rows NR1-NR4 and NR8-NR27 of its own record, section "1") and the
// section sub-panels UCRd4qnr02 ("740_NR2", row NR5) and UCRd4qnr03 ("740_NR3", rows NR28-NR29),
// whose modules share one layout (layout 1 of "rd4quanr") told apart by QRTRSEZ. None of them
// registers its records with a deactivation object.
//
// Faults of the original that these panels do not repeat:
//   - the host cleared its record's changed flag before it tested the write's status, so that a
//     failed write was forgotten and leaving the quadro did not ask to save: the flag is cleared
//     only after a write that succeeded;
//   - the sections' "NEW" answered True whatever happened: it answers whether the element was
//     prepared;
//   - after "SAVE" the panels sent "{ESC}" to whatever window was active, and Enter sent "{TAB}":
//     the focus goes to the host, which closes the quadro itself, and Enter moves the focus
//     directly.
#include <QGroupBox>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/controlli_ui.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/pannello_principale.h"
#include "panels/common/supporto/sottopannello.h"

class Pds;
class Record;

namespace PANNELLI_NS {

inline constexpr const char* ProgIdNR1 = "KelRd4man3Ctl.UCRd4qnr01";
inline constexpr const char* ProgIdNR2 = "KelRd4man3Ctl.UCRd4qnr02";
inline constexpr const char* ProgIdNR3 = "KelRd4man3Ctl.UCRd4qnr03";

inline constexpr const char* MessaggioStatoInesistente = "Codice stato estero inesistente";
inline constexpr const char* TitoloStatoInesistente = "Attenzione!!";

// ---- module procedures --------------------------------------------------------------------------

// The module number of a new element of an NR section: one more than the QUNUQUA of the last
// stored module with the record's QQTR, QQCOFI and QRTRSEZ (a scratch record of layout 1 on
// archive 1 of the set, on the record's index); 1 when there is none or the archive cannot be read.
std::int16_t fnProssimoNumeroModuloNR(Record& oRecord, Pds& oPds);

// The description (40 characters, CP1252) of a foreign-state code in the table of archive 2 of
// the set; empty for an empty code (nothing read, nothing shown) and for a code the table lacks,
// after "Codice stato estero inesistente" (title "Attenzione!!", exclamation, OK) when
// `bMessaggio` is True.
std::string fnDescrizioneStatoEstero(Pds& oPds, const std::string& sCodice, bool bMessaggio);

// F5 on a state-code input: the view "Unitesv2" on the code; F4 (`perDescrizione`): the view
// "Unitesv4" by name, from the description shown. A chosen line writes its first 4 characters
// into `campoCodice` and the next 40 into `campoDescrizione` of the record. Nothing changes when
// no line is chosen. True when a line was chosen.
bool fnListaStatiEsteri(Record& r, const std::string& campoCodice, const std::string& campoDescrizione,
                        bool perDescrizione = false);
// The actions of a state-code input: the list by code (F5) and by name (F4).
inline constexpr const char* AzioniStatoEstero = "F5;Lista per codice;F5;True|F4;Lista per descrizione;F4;False|";

// A state code that the table lacks stays in its field as typed (the description emptied, the
// warning shown): the focus goes back to the control once the event is done, instead of the value
// being refused.
void TrattieniFuoco(suite::ui::KelControlloBase* c);

// ---- host panel ---------------------------------------------------------------------------------

class UCRd4qnr01 : public ucPannelloPrincipaleRecord {
public:
    UCRd4qnr01();
    ~UCRd4qnr01() override;
    std::string NomeClasse() const override { return "UCRd4qnr01"; }

    void AggiornaDati() override;
    void SincronizzaAmbiente() override;
    void CaricaElemento();
    void DopoCancellazione(const std::string& BufferVario);

    // The panel's record (the contract's `Record`).
    using ucPannelloPrincipaleRecord::RecordPannello;
    void RecordPannello(std::shared_ptr<::Record> r) { m_oRecord = std::move(r); }

    // The controls, by their index in their control array.
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::KelCheck* KelCheck1(int i) const;  // section II, "Si"
    suite::ui::KelCheck* KelCheck2(int i) const;  // section II, "No"
    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelDisplay* KelDisplay(int i) const;
    suite::ui::KelCombo* KelCombo(int i) const { return i == 0 ? combo_ : nullptr; }
    suite::ui::KelCF* KelCF(int i) const { return i == 0 ? cf_ : nullptr; }
    suite::ui::ucRedQuadriMul* ucRedQuadriMul1(int i) const { return i == 0 || i == 1 ? mul_[i] : nullptr; }
    suite::ui::SectionTitler* SectionTitler1(int i) const;

    // The field rules (after every read and every change) and the reaction to a changed field:
    // True refuses the change (a state code that the table lacks).
    void sbAbilitaCampiNR();
    bool fnDopoModificaNR(const std::string& sMacro);
    void sbDescrizioniStatiNR();
    // The checks of frame nTab (0 section IA, 2 section II) into the log.
    void sbControlliSezioneNR(int nTab, suite::ui::Log& log);

protected:
    bool Carica() override;
    void Completa() override;
    void Concludi() override;
    void Rilascia() override;
    bool Salva(bool chiudi) override;
    bool Controlla() override;

private:
    void sbCollegaControlliNR(bool bCollega);
    void sbNuovoRecordNR();
    void sbLeggiRecordNR();
    void sbDopoLetturaNR();
    void CollegaControllo(suite::ui::KelControlloBase* c);
    void AzioneInput(int indice, const QString& azione);
    std::vector<suite::ui::KelControlloBase*> ControlliLegati() const;
    bool Vuoto(const char* campo) const;
    void Svuota(const char* campo);

    EventiRecordPannello eventi_;
    bool letturaFallita_ = false;

    std::map<int, suite::ui::KelCheck*> check_;
    std::map<int, suite::ui::KelCheck*> check1_;
    std::map<int, suite::ui::KelCheck*> check2_;
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelDisplay*> display_;
    suite::ui::KelCombo* combo_ = nullptr;
    suite::ui::KelCF* cf_ = nullptr;
    suite::ui::ucRedQuadriMul* mul_[2] = {nullptr, nullptr};
    suite::ui::SectionTitler* titler_[2] = {nullptr, nullptr};  // frames 0 and 2
    std::vector<suite::ui::KelControlloBase*> controlli_;
};

// ---- section sub-panels -------------------------------------------------------------------------

// What the two NR sections share: the element record (layout 1 on archive 0, the quadro's index
// and view), the key taken from `buffer`, the presets, the load with the next module number, the
// save without deactivation object and without marking the quadro, the checks of the contract's
// three kinds, the four jurisdiction codes with their descriptions and F5 lists, and the deletion
// step that only clears a record of its own.
class ucSezioneNR : public ucSottoPannelloBase {
public:
    ucSezioneNR();

    void InitUSC() override;
    bool Execute(const std::string& sAzione, std::int16_t TipoAzione) override;
    void TerminaUSC() override;
    void CaricaElemento() override;
    void AzzeraDati() override {}
    void DopoCancellazione(const std::string& BufferVario);

    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelDisplay* KelDisplay(int i) const;

protected:
    std::string TitoloSezione() override;
    const char* CampoCodiceDitta() const override { return "QRCODIC"; }
    const char* CampoDefinitivo() const override { return "NRQDEFIN"; }
    std::vector<CampoCondiviso> CampiCondivisi() const override { return {}; }
    bool fnCampoDisabilitato(const suite::ui::KelControlloBase& c) override {
        (void)c;
        return false;
    }
    bool fnReazioneCampo(const std::string& macro) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;

    // The section's own reaction to a field other than the state codes.
    virtual void DopoCampo(const std::string& macro) { (void)macro; }
    // The fixed quadro key of the deletion step.
    virtual std::string ChiaveSezione() const = 0;
    // The state-code inputs and description displays of columns 1-4, placed by the section.
    void NuoveGiurisdizioni(QWidget* riquadro1, QWidget* riquadro2, int primoIndice);
    // The record the checks read: the panel's own, or `buffer` (TipoAzione 2) in a record of the
    // quadro's first layout.
    std::shared_ptr<::Record> RecordControllo(std::int16_t TipoAzione);

private:
    void sbImpostaChiaveNR();
    void fnLeggiRecordNR();
    bool fnRegistraNR(bool chiudi);
    bool fnNuovoElementoNR();
    bool ControlliNR(std::int16_t TipoAzione);

    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelDisplay*> display_;
};

class UCRd4qnr02 : public ucSezioneNR {
public:
    UCRd4qnr02();
    std::string NomeClasse() const override { return "UCRd4qnr02"; }

protected:
    void sbControlli(::Record& r, suite::ui::Log& log) override;
    std::string ChiaveSezione() const override { return "740_NR2"; }
};

class UCRd4qnr03 : public ucSezioneNR {
public:
    UCRd4qnr03();
    std::string NomeClasse() const override { return "UCRd4qnr03"; }

    // The register record of a tax code ("/usr/base/anagra", a layout built here): State 0 when
    // it was read; unread when the archive cannot be opened.
    std::shared_ptr<::Record> LeggiDaAnagra(const std::string& CodFisc);

    suite::ui::KelCF* KelCF() const { return cf_; }
    suite::ui::KelInput* Cognome() const { return cognome_; }
    suite::ui::KelInput* Nome() const { return nome_; }
    suite::ui::KelInput* DataNascita() const { return data_; }
    suite::ui::KelComune* KelComune() const { return comune_; }
    suite::ui::KelCombo* KelCombo() const { return combo_; }
    suite::ui::KelCheck* KelCheck() const { return revoca_; }

protected:
    void sbControlli(::Record& r, suite::ui::Log& log) override;
    std::string ChiaveSezione() const override { return "740_NR3"; }
    void DopoCampo(const std::string& macro) override;
    void CollegaAltri(bool collega) override;

private:
    suite::ui::KelCF* cf_ = nullptr;
    suite::ui::KelInput* cognome_ = nullptr;
    suite::ui::KelInput* nome_ = nullptr;
    suite::ui::KelInput* data_ = nullptr;
    suite::ui::KelComune* comune_ = nullptr;
    suite::ui::KelCombo* combo_ = nullptr;
    suite::ui::KelCheck* revoca_ = nullptr;
};

// Registers the NR panels under their ProgIDs and quadro keys ("740_NR1", "740_NR2", "740_NR3").
void RegistraPannelliNR();

}  // namespace PANNELLI_NS
