#pragma once
// UC_RU_SezioniMan: the main panel of quadro RU ("<model>_RU"), the RU section manager. It owns
// the declarant's quadro record (QRTRSEZ "3", with its parts "4" and "5": one buffer of three
// 2048-byte parts, each stored as a record of its own), sets up the RU module state that every
// RU panel, dialog and computation of the library shares (statoru.h), hosts the five
// multi-record sections (section I, received and transferred credits, excess credits, beneficial
// owner) and draws sections II, III, IV, V and VI itself.
//
//   ucrusezioniman.cpp          contract, set-up, load, save, deletion follow-up, end
//   ucrusezioniman_form.cpp     the form, the layout by model kind
//   ucrusezioniman_calcoli.cpp  credits used in other quadri, field events, buttons, checks
//
// Faults of the original that this panel does not repeat:
//   - a failed save through the question of a record move keeps the record changed and stops the
//     move;
//   - the save checks the writes of all three parts ("SCRITTURA:" and the number, False on any
//     failure) and clears the changed flag only once all three are written;
//   - the F24 rows of code "76" are four use slots both at the save and at the deletion;
//   - the deletion follow-up works on a descriptor set and a record of its own: the panel keeps
//     its own;
//   - the layout by model kind is applied once, when the panel is set up;
//   - the F24 comparison of the checks compares amounts in cents;
//   - the end of the panel stops only the accounting copier this component started, by its own
//     process, never every process of that name.
#include <QPointer>
#include <QPushButton>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/pannello_principale.h"
#include "panels/credits/messaggi_ru.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include "ui/ucredquadrimul.h"
#include "com/colbus.h"

class QGroupBox;
class QLabel;
class QProcess;
class cCodiceCredito;
class cRedImpte;

namespace PANNELLI_NS {

// The quadro key and the link model flag of the open return: "740_RU" 64, "750_RU" 256,
// "760_RU" 128 for a subject of type "C", "760B_RU" 512 for any other 760; "" and 0 otherwise.
std::string fnChiaveQuadroRU(::Dichiarazione* d);
short fnTipoModelloCollegamento(::Dichiarazione* d);

class UC_RU_SezioniMan : public ucPannelloPrincipaleRecord {
public:
    UC_RU_SezioniMan();
    ~UC_RU_SezioniMan() override;
    std::string NomeClasse() const override { return "UC_RU_SezioniMan"; }

    // ---- the contract ----
    void AggiornaDati() override;
    void TerminaUSC() override;
    void SincronizzaAmbiente() override;
    void PanelChanged();
    // After the host deleted the quadro: the deleted record's image and the quadro key.
    void DopoCancellazioneConChiave(const std::string& sImmagine, const std::string& sChiave);

    // The common step after a field of the panel (nSezione 2-6) or of the section-I element shown
    // (nSezione 0) changed: the RU engine's after-change step, the enabling, CheckFields.
    short fnDopoModificaCampo(short nCase, const std::string& sCampo, short nSezione);
    // One step of the whole-quadro checks: -1 the compensation detail, 1, 2, 7 sections II, III,
    // V (frames of the form); any other index only the table-version notice.
    void sbControlliPrimaF10(int nSezione);

    // ---- the form and state, for the tests and the other RU parts ----
    std::shared_ptr<Record> RecordQuadro() const { return m_oRecord; }
    Pds* DescrittoriRU() const { return m_oPds.get(); }
    suite::ui::ucRedQuadriMul* QuadriMul(int i) const { return i >= 0 && i < 5 ? mul_[i] : nullptr; }
    suite::ui::KelSpread* Griglia(int i) const { return i >= 0 && i < 2 ? griglia_[i] : nullptr; }
    suite::ui::KelInput* KelInput(int indice) const;
    QLabel* LblDescRiga(int indice) const;
    suite::ui::KelCheck* KelCheckBarra(int i) const { return i >= 1 && i <= 4 ? flag_[i] : nullptr; }
    QPushButton* cmdGriglione() const { return cmdGriglione_; }
    QPushButton* cmdElaCo() const { return cmdElaCo_; }
    QPushButton* cmdTelematico() const { return cmdTelematico_; }
    QPushButton* cmdCrediti() const { return cmdCrediti_; }
    QPushButton* cmdProsp(int indice) const;
    QLabel* LblTotaleCrediti() const { return totaleCrediti_; }
    bool CollegamentoContabile() const { return collegamento_; }
    const std::string& BufferLetto() const { return sBufferLetto_; }
    // Rows hidden by the layout of the model kind.
    bool RigaVisibile(int indice) const;

    // ---- the command buttons ----
    void cmdGriglione_Click();
    void cmdCrediti_Click();
    void cmdProsp_Click(int indice);
    // "Riporto da telematico": the import of a telematic file into the quadro.
    void cmdTelematico_Click();
    // What the import raises for each RU record it filled, before writing it.
    void ElaboraQuadroTelematico(Record& oRecord);
    // The line of a carried record for the closing message; empty for one not written.
    static std::string DescrizioneRiportato(Record& r);
    // The closing message of the carry-over: what it took, and how many values it refused.
    void MostraRiportatiTelematico();
    // The offer file lists the return's reference year.
    bool fnRiportoTelematicoDisponibile() const;
    // "Riporto moduli contabili (F4)": the carry-over from the declarant's accounting.
    void sbRiportoModuliContabili();
    void sbRiportoModuliContabiliDifferito();
    // The accounting link markers of the inputs and grids fed by the rows.
    void ImpostatoStatoCollegamento(const std::vector<RigoContabile>& vRighi, bool bFindElab);
    void GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift) override;
    // The caption of quadro RU itself, the title of the manager's message boxes.
    const std::string& TitoloManager() const { return titolo_; }

protected:
    bool ConPanelChanged() const override { return true; }
    bool Carica() override;
    void Completa() override;
    void Concludi() override;
    void Rilascia() override;
    bool Salva(bool chiudi) override;
    bool Controlla() override;

private:
    struct Riga {
        QLabel* numero = nullptr;
        QLabel* descrizione = nullptr;
        suite::ui::KelInput* input = nullptr;
        QPushButton* prospetto = nullptr;
        QLabel* colonna = nullptr;
    };

    // ---- form (ucrusezioniman_form.cpp) ----
    void CostruisciForm();
    void CostruisciBarra();
    void CostruisciSezioneII(QWidget* f);
    void CostruisciSezioneIII(QWidget* f);
    void CostruisciSezioneIV(QWidget* fa, QWidget* fb, QWidget* fc);
    void CostruisciSezioneV(QWidget* f);
    void CostruisciSezioneVI(QWidget* f);
    Riga& NuovaRiga(QWidget* padre, class QGridLayout* g, int riga, int indice, const QString& numero,
                    const QString& descrizione, const std::string& macro, int caso, const QString& sezione,
                    const QString& colonna = {}, bool prospetto = false);
    void sbNascondiRiga(int indice);
    void sbAdattaLayoutModello();
    void CollegaEventi(suite::ui::KelControlloBase* c);

    // ---- set-up, record (ucrusezioniman.cpp) ----
    void sbAgganciaSezioni(bool bAttacca);
    // The library-wide message title back to the quadro's caption: each section's sub-panel set
    // it to its own at its InitUSC, the last attached (the beneficial owner) winning.
    void RipristinaTitolo();
    void sbNuovoRecordRU();
    void sbLeggiRecordRU();
    void sbRicollegaContabilita();
    // The carry-over from last year's quadro RU (a new quadro on an editable panel).
    bool fnRiportoAnnoPrecedente();
    void sbStatoDopoLettura();
    void TotaliBeneficiario(bool bNoModifica);
    void sbAbilitaControlliRU();
    bool fnSalvaRecordRU(bool bChiudi);
    void NuovoBusContabile();
    // The declarant's stored processing on the bus just set up (the simulation's year and month
    // while the suite simulates the taxes).
    bool fnTrovaElaborazioneContabile();
    // Whether the accounting carry-over is offered: in copy mode when the accounting module is
    // present, otherwise while the accounting link accepts the quadro.
    bool fnPulsanteContabilita() const;
    static void sbImpostaAttesaCopia();

    // ---- computations, events, checks (ucrusezioniman_calcoli.cpp) ----
    void sbRicalcolaQuadroRU();
    // The compensation grid built again (and, with bCompensa, distributed or its availability
    // worked out), section VI and the fixed codes recomputed.
    void sbRicalcolaGriglioneESezione6(bool bCompensa);
    void LeggiUtilizzo(const char* descrittore, const char* archivio,
                       std::initializer_list<std::pair<const char*, std::string>> chiave,
                       std::initializer_list<std::pair<const char*, int>> interi,
                       std::initializer_list<std::pair<const char*, std::vector<const char*>>> effetti, bool somma,
                       bool chiaveR6 = false);
    void ValoreCambiato(suite::ui::KelControlloBase& c, bool& Cancel);
    void CellaCambiata(int indiceGriglia, const QString& macro, bool& Cancel);
    void AzioneCampo(const std::string& macro, const QString& azione);
    void InfoTooltip(suite::ui::KelControlloBase& c, QString& testo);
    short fnControllaAzzeramentoRU515();
    bool fnDifferenzaF24(const std::string& sCodice, int n, const std::string& sCampo) const;
    // Row RU512 is required: section V amounts or a section-I element of the codes under the limit.
    bool fnRigoRU512Obbligatorio();
    // The field's text differs from the buffer of the record as last shown.
    bool fnCampoCambiato(const std::string& sCampo) const;
    // The section-I element being edited, for the computations that take it in place of its
    // stored copy: its buffer while the control shows an element (its list state False), holds a
    // row (the elements stored and a new one being typed count) and section I is the host's
    // current section; otherwise empty.
    std::string BufferSezione1() const;
    bool ListaSezione1() const;
    // Section I is the section the host shows.
    bool Sezione1Corrente() const;
    int RigheSezione1() const;

    bool inizializzato_ = false;
    bool collegamento_ = false;
    bool layoutApplicato_ = false;
    bool avvisoVersione_ = false;
    std::string sAvvisoVersione_;
    std::string sBufferLetto_;
    int anno_ = 0;
    std::string titolo_;
    EventiRecordPannello eventi_;

    std::array<suite::ui::ucRedQuadriMul*, 5> mul_{};
    std::array<suite::ui::KelSpread*, 2> griglia_{};
    std::array<suite::ui::KelCheck*, 5> flag_{};
    std::map<int, Riga> righe_;
    std::vector<QPointer<suite::ui::KelControlloBase>> controlli_;
    std::vector<QPointer<suite::ui::SectionTitler>> titolatori_;
    QPushButton* cmdGriglione_ = nullptr;
    QPushButton* cmdElaCo_ = nullptr;
    QPushButton* cmdTelematico_ = nullptr;
    QPushButton* cmdCrediti_ = nullptr;
    QLabel* totaleCrediti_ = nullptr;
    std::shared_ptr<cRedImpte> oRipTelematico_;
    std::size_t evTelematico_ = 0;
    // What the last carry-over from a telematic file took: one line per credit ("sezione I,
    // codice L3, modulo 2"), for the message at its end.
    std::vector<std::string> riportatiTelematico_;
};

}  // namespace PANNELLI_NS
