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
// The section rows are saved by their own sub-panels; the host reads the stored TR2 rows. The
// steps every model's host shares are ucPannelloTRBase's.
#include <string>

#include "pannello_tr_base.h"
#include "parametri_tr.h"

namespace PANNELLI_NS {

class ucPannelloTR : public ucPannelloTRBase {
public:
    explicit ucPannelloTR(const ParametriTR& parametri);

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
    void DopoLettura() override;
    int DopoModificaHost() override;
    void Ricalcola() override { sbCalcolaQuadroTR(); }
    void sbControlliFrame(int frame, suite::ui::Log& log) override { sbControlliSezioneTR(frame, log); }
    int SezioneCollegata() const override { return 3; }
    const char* FileAiutoHost() const override { return p_.fileAiutoHost; }
    void Rilascia() override;

private:
    void CostruisciForma();
    void Collega(suite::ui::KelControlloBase* c);
    void InformazioneTR1(suite::ui::KelControlloBase& c, QString& testo);
    bool Manuale() const;

    const ParametriTR& p_;
};

}  // namespace PANNELLI_NS
