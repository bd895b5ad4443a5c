#pragma once
// The quadro TR panels of the partnership return (750):
//   ucRd5qtr02  the host ("750_TR"): its own record (section "A": rows TR1 and TR5) on frames 0
//               and 2, and three multi-record controls on frames 1, 3 and 4 for "750_TR2" (TR2),
//               "750_TR3" (TR11) and "750_TR4" (TR12-TR20);
//   ucRd5qtr03  the TR2 rows: income attributed by transparency by a participated company;
//   ucRd5qtr04  the TR11 elements, ucRd5qtr05 the TR12-TR20 rows (the TR sections of
//               panels/individual/tr on this model's table).
//
// The host's steps:
//   open      the quadro's descriptor set, archive 0 and layout 0 as the panel's record, the
//             deactivation registration, the sections attached (each frame's Tag from its
//             section's quadro), the controls bound; the preset record (QQTR "A", the declarant's
//             QQCOFI and QTRCODIC, section "A", QUNUQUA 1, QTRSTAMSN "N", QTRDEFINI "S",
//             QTRCALCMA "N"); the keyed read: found, record state 1; not found, a new record,
//             state 0 (its edits count: leaving asks to save); another failure "LETTURA NEWREC:"
//             + code, the preset again, state -1; then the carry, the computation, the enabling.
//   carry     at every read, also in manual calculation: RF ("\usr\red5\qa") QAALTRVARAC39 and
//             QAPENEPR, RG ("\usr\red5\qb") QGTRASFESTERO and QGREPERSOCI, RJ ("\usr\red5\qrj")
//             QRJPLUSEST and QRJ2RJ13, RH ("\usr\red5\qg", section "2", module 9999) RH014003; a
//             source that cannot be read leaves its carry as it was.
//   compute   with QTRCALCMA "N" only: TR1 col.1 = RF + RJ when quadro "750_RF" is compiled, else
//             RG; S1, S2 = TR1 col.1, col.2 plus the stored TR2 rows; cap L = RF2 + RH when RF is
//             compiled, else RG2 + RJ2 + RH; TR5 col.1 = S1 below L, else L; col.2 = S2 below L,
//             else L; a negative result is 0.
//   save      the write; the changed flag is cleared only after it succeeded; a failure shows
//             "SCRITTURA:" + code and answers False; then Disattiva(False), the quadro marked.
//   checks    "CHECKFIELDS": TR1 col.2 above col.1 gives the level-1 message on QTRPLUSSOS1, in
//             place of the section's messages of an earlier run (the other sections' stay); the
//             same check after every change of the host's fields, the list brought forward.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/meccanica.h"
#include "panels/individual/tr/pannello_tr_base.h"
#include "panels/individual/tr/parametri_tr.h"
#include "panels/individual/tr/sezione_tr.h"
#include "panels/individual/tr/sezione_tr11.h"
#include "panels/individual/tr/sezione_tr12.h"
#include "ui/kelcontrolli.h"
#include "ui/ucredquadrimul.h"

namespace PANNELLI_NS {

inline constexpr const char* MessaggioRateizzabiliTR750 =
    "L'ammontare dei redditi rateizzabili non può eccedere l'importo indicato in colonna 1";
inline constexpr const char* MessaggioCodiceFiscaleTR2_750 = "Il codice fiscale è obbligatorio";

// The partnership return's table.
const ParametriTR& Parametri750TR();

class ucRd5qtr02 : public ucPannelloTRBase {
public:
    ucRd5qtr02();
    std::string NomeClasse() const override { return "ucRd5qtr02"; }

    // ---- the rules (public for the tests of the rules alone) ----
    void sbRiportaQuadri();
    void sbCalcolaQuadro();
    void sbAbilitaCampi();
    void sbControlliQuadro(suite::ui::Log& log);
    // Whether the return holds quadro "750_RF" compiled.
    bool RFCompilato() const;

protected:
    void DopoLettura() override;
    int DopoModificaHost() override;
    void Ricalcola() override { sbCalcolaQuadro(); }
    long StatoDopoLetturaFallita(bool letturaFallita) const override { return letturaFallita ? -1 : 0; }
    int SezioneCollegata() const override { return 2; }
    const char* FileAiutoHost() const override;
    bool Controlla() override;

private:
    void CostruisciForma();
    void sbSommaSezioneB();

    double S1_ = 0, S2_ = 0;
};

class ucRd5qtr03 : public ucSezioneTR {
public:
    ucRd5qtr03();
    std::string NomeClasse() const override { return "ucRd5qtr03"; }

protected:
    void sbControlli(Record& r, suite::ui::Log& log) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
    void PrimaDiCollegare() override;

private:
    suite::ui::KelCF* cf_ = nullptr;
};

class ucRd5qtr04 : public ucSezioneTR11 {
public:
    ucRd5qtr04() : ucSezioneTR11(Parametri750TR()) {}
    std::string NomeClasse() const override { return "ucRd5qtr04"; }
};

class ucRd5qtr05 : public ucSezioneTR12 {
public:
    ucRd5qtr05() : ucSezioneTR12(Parametri750TR()) {}
    std::string NomeClasse() const override { return "ucRd5qtr05"; }
};

// Registers the four classes under "KelRd5man3Ctl.<class>" and the quadro keys "750_TR",
// "750_TR2", "750_TR3", "750_TR4".
void RegistraPannelliTR750();

}  // namespace PANNELLI_NS
