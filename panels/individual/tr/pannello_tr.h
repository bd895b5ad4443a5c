#pragma once
// The host panel of quadro TR: its own record (section "A": rows TR1, TR3 and TR4) on frames 0
// and 2, and four multi-record controls on frames 1, 3, 4 and 5 for the TR2, TR5-TR6, TR11 and
// TR12-TR20 sections. The steps:
//
//   open      the quadro's descriptor set, archive 0 and layout 0 as the panel's record; the
//             deactivation registration; the multi-record controls attached (each frame's Tag
//             from its section's quadro: title, description, "MUL") and the controls bound; the
//             preset new record (QQTR "A", the declarant's QQCOFI, QTRCODIC, section "A",
//             QUNUQUA 1, QTRSTAMSN "N", QTRDEFINI "S", QTRCALCMA "N"); the keyed read ("LETTURA
//             NEWREC:" + code for a failure other than not found, then the preset again); the
//             definitive-by-default option; the carry-over; the enabling.
//   carry     a record not yet in the archive takes the average rate of quadro RN and one
//             instalment; every read carries the gains of RF and RG again, and a gain whose
//             source record is missing is cleared, so that a gain no longer declared neither
//             feeds TR1's checks nor its information text.
//   compute   with "Calcoli manuali" unticked: TR3 from TR1 and the stored TR2 rows, the
//             separate-taxation advance, the tax and the first instalment of TR4.
//   save      the write; a failure shows "SCRITTURA:" + code, answers False and leaves the record
//             changed (leaving still asks to save); then Disattiva(False), the quadro marked,
//             unchanged; "SAVE" gives the focus to the host, which closes the quadro.
//   checks    "CHECKFIELDS": frames 0 and 2 ("MAN"), each under its title in the message log.
//
// The section rows are saved by their own sub-panels; the host reads the stored TR2 rows.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/pannello_principale.h"
#include "parametri_tr.h"
#include "ui/kelcontrolli.h"
#include "ui/ucredquadrimul.h"

namespace PANNELLI_NS {

class ucPannelloTR : public ucPannelloPrincipaleBase {
public:
    explicit ucPannelloTR(const ParametriTR& parametri);
    ~ucPannelloTR() override;

    bool SomeThingChanged() override { return m_oRecord && m_oRecord->Changed(); }
    void AggiornaDati() override;
    void SincronizzaAmbiente() override;
    void PanelChanged();
    void DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave);

    std::shared_ptr<Record> RecordPannello() const { return m_oRecord; }
    suite::ui::ucRedQuadriMul* Sezione(int i) const { return mul_[static_cast<std::size_t>(i)]; }
    suite::ui::KelControlloBase* Controllo(const std::string& macro) const;

    // ---- the rules (public for the tests of the rules alone) ----
    void sbRiportaAltriQuadriTR();
    void sbCalcolaQuadroTR();
    void sbCalcolaTotaliTR();
    void sbAbilitaCampiTR();
    void sbControlliSezioneTR(int frame, suite::ui::Log& log);
    // The average rate of TR4 from the RN amounts: 100 x imposta / reddito to 3 decimals, a tie
    // to the even digit; empty when the income is zero.
    static std::string AliquotaMedia(double imposta, double reddito);

protected:
    bool ConPanelChanged() const override { return true; }
    bool Carica() override;
    void Completa() override;
    void Concludi() override;
    void Rilascia() override;
    bool Salva(bool chiudi) override;
    bool Controlla() override;

private:
    void CostruisciForma();
    void CollegaControllo(suite::ui::KelControlloBase* c);
    void sbCollegaControlliTR(bool bCollega);
    void sbNuovoRecordTR();
    void fnLeggiRecordTR();
    void sbDopoLetturaTR();
    int sbDopoModificaTR();
    void InformazioneTR1(suite::ui::KelControlloBase& c, QString& testo);
    bool Manuale() const;

    const ParametriTR& p_;
    std::unique_ptr<Pds> m_oPds;
    std::shared_ptr<Record> m_oRecord;
    std::shared_ptr<Cdisattivazione> m_oDisattivazione;
    std::unique_ptr<AiutoPannello> m_oHelp;
    std::array<suite::ui::ucRedQuadriMul*, 4> mul_{};
    std::array<suite::ui::SectionTitler*, 3> titoli_{};
    std::vector<suite::ui::KelControlloBase*> controlli_;
    EventiRecordPannello eventi_;
    std::size_t evField_ = 0;
    bool letturaFallita_ = false;
    QMetaObject::Connection schede_;
};

}  // namespace PANNELLI_NS
