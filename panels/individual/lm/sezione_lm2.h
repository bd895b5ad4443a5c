#pragma once
// The section II sub-panel of quadro LM ("740_LM2"): one module of the flat-rate regime with up
// to six activities (rows LM22-LM27 in the grid), the income, contributions, losses and the
// substitute tax of the module. Its record is layout 3 of "RD4QCM02" on archive 1 ("A", the tax
// code, section "2", the module number). The arithmetic, the enabling and the checks are the LM
// library's. Read-only unless the host's regime is "2" or "3"; a new first module under regime
// "2" takes the host's activity code, flags and percentages.
#include <QPointer>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/libreria.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/common/supporto/tipi.h"
#include "com/colbus.h"
#include "records/records.h"
#include "ret/disattivazione.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/kelspread.h"
#include "ui/pannello.h"

class DescrittoreQuadro;

namespace PANNELLI_NS {

class ucRd4qlm02 : public ucSezioneElemento {
public:
    ucRd4qlm02();
    std::string NomeClasse() const override { return "ucRd4qlm02"; }

    void InitUSC() override;
    bool Execute(const std::string& sAzione, std::int16_t TipoAzione) override;
    void TerminaUSC() override;
    void CaricaElemento() override;
    // The library's environment set again with the quadro's.
    void SincronizzaAmbiente() override;
    void DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) override;

    bool NoModificaPannello() const { return noModifica_; }
    suite::ui::KelSpread* Griglia() const { return griglia_; }
    suite::ui::KelControlloBase* Controllo(const std::string& macro) const;
    // The grid change rule for a cell (the activity code checked first); true refuses.
    bool fnCambioCella(const std::string& macro);
    // F5 in an activity cell: the list "unico7v1"; the chosen code into the cell's field.
    void sbListaAttivita(const std::string& macro);
    int fnDopoModificaLM2(const std::string& macro, int caso);
    QString TestoInformazione(int indice, const QString& proposto) const;
    // The accounting link: a bus of its own primed for "740_CM", the link state of the
    // element's fields from its elaboration (or from the model when there is none).
    void sbImpostaCollegamentoContabileLM2();
    void ImpostatoStatoCollegamento(const std::vector<RigoContabile>& righi, bool bTrovato);
    // 1 for an element of existing activities (QCMNUOVAATT empty), 2 of new ones ("X"), else 0.
    int fnCifraNuovaAttivitaLM2() const;
    static std::string fnCampoDaChiaveContabileLM2(const std::string& chiave);
    std::string fnChiaveContabileDaCampoLM2(const std::string& campo) const;
    cColBus* BusCollegamento() const { return bus_.get(); }

private:
    void CostruisciForma();
    void CollegaControllo(suite::ui::KelControlloBase* c);
    bool fnCaricaRecordLM2();
    void sbNuovoRecordLM2();
    void fnLeggiRecordLM2();
    void sbDopoLetturaLM2();
    void sbRegolaRegime();
    void sbAbilitaCampiLM2();
    bool fnRegistraLM2(bool bAggiorna);
    bool Controlli(std::int16_t TipoAzione);
    std::shared_ptr<Record> RecordPadre() const;

    suite::ui::KelSpread* griglia_ = nullptr;
    std::map<int, suite::ui::KelInput*> input_;
    std::vector<suite::ui::KelControlloBase*> controlli_;
    // Kept until the next link set-up; TerminaUSC does not release it.
    std::shared_ptr<cColBus> bus_;
    bool noModifica_ = false;
    int nAnno_ = 0;
};

}  // namespace PANNELLI_NS
