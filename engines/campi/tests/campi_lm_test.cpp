// Quadro LM's named fields against its descriptor.
#include "engines/campi/lm.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
// The tests here tie the C++ offset constants of the quadro LM records to the descriptor that lays
// those records, so that the two cannot drift apart unnoticed. Each table entry gives a constant,
// the descriptor's key for the same field and a width in bytes, and ControllaNominati takes the
// whole table together with a descriptor and a layout number. There is one call for the main
// record and its rows and one for the lm2 record. The calls share no state, and their order is
// free. Amounts pass this 7; key fields and flags pass their own widths.
constexpr int Importo = 7;

// The using directive brings in the lm names only. The lm2 record declares several of the same
// names, so its constants stay fully qualified below: a bare Reddito or Impresa there would still
// compile, but it would take the lm offset and test the wrong record.
TEST(CampiLM, RecordPrincipaleERighe) {
    using namespace quadri::lm;
    // The four key fields come first because this record opens with the common quadro key: 1 byte
    // of type, 16 of tax code, 1 of section and 2 of module. After them the width follows the
    // storage and not the meaning. Percentuale is as wide as an amount, 7 bytes, while Regime and
    // PerditaSecondaColonna take a single byte although they stand among amounts.
    ControllaNominati("rd4qcm02", 0, {
        {quadri::chiave::Tipo, "QQTR", 1},
        {quadri::chiave::CodiceFiscale, "QQCOFI", 16},
        {quadri::chiave::Sezione, "QQTRSEZ", 1},
        {quadri::chiave::Modulo, "QUNUQUA", 2},
        {Impresa, "QCMFLAGIMP", 1},
        {ImpresaFamiliare, "QCMFLAGIMPFAM", 1},
        {Autonomo, "QCMFLAGAUT", 1},
        {Reddito, "QCMREDOPERD", Importo},
        {PerditeLimitate, "QCMPERDPREG1", Importo},
        {PerditePiene, "QCMPERDPREG2", Importo},
        {PerditeUsate, "QCMTOTPERDPREG", Importo},
        {RedditoDopoPerdite, "QCMREDPERDIMSOS", Importo},
        {Percentuale, "QCMTOTPERTIT", Importo},
        {Regime, "QCMREGIME", 1},
        {PerditaSecondaColonna, "QCMFLAGPERILL", 1},
        {SecondoAccontoIndicato, "QCMSECRATAI", Importo},
        {SecondoAccontoCalcolato, "QCMSECRATAV", Importo},
        {CreditiRUSaldo, "QCM40C15SALIRP", Importo},
        {CreditiRUAcconti, "QCM40C15ACCIRP", Importo},
        {CreditiRUAffittiSaldo, "QCM40C19SALIRP", Importo},
        {CreditiRUAffittiAcconti, "QCM40C19ACCIRP", Importo},
        {ContributiPagati, "QCMCONPREV1", Importo},
        {ContributiRP21, "QCMCONTRP", Importo},
        {CreditiImpostaSostitutiva, "QCMCREDICINT", Importo},
        {CreditoAbruzzoAltriImmobili, "QCMABRUZZOALTRI", Importo},
        {CreditoAbruzzoAbitazionePrincipale, "QCMABRUZZOPRINC", Importo},
        {CreditoRiacquistoPrimaCasa, "QCMCREIMPPRCASA", Importo},
        {CreditoRedditiEsteri, "QCMCREIMPEST", Importo},
        {CreditoFondiComuni, "QCMCREIMPFONCOM", Importo},
        {CreditoBonusScuola, "QCMCREIMPSCU", Importo},
        {CreditoReintegroFondiPensione, "QCMCREIMPFONPEN", Importo},
        {CreditoMediazioni, "QCMCREMEDIA", Importo},
        {CreditoNegoziazioneArbitrato, "QCMCREIMPNEGARB", Importo},
        {CreditoCultura, "QCMCREIMPCULT", Importo},
        {AltriCrediti, "QCMCREIMPALT", Importo},
        {CreditoVideosorveglianza, "QCMCREIMPVIDSOR", Importo},
        {CreditoImpiantiSportivi, "QCMCRESPORT", Importo},
        {CreditoBonificaAmbientale, "QCMCREIMPBONIF", Importo},
        {CreditoMobilitaSostenibile, "QCMMONOP", Importo},
        {CreditoPrimaCasaUnder36, "QCMCREIMPCASA36", Importo},
        {CreditoSanificazione, "QCMCREIMPSANI", Importo},
        {CreditoDepuratoriAcqua, "QCMCREIMPDEPACQ", Importo},
        {CreditoBonusSociale, "QCMCREIMPSOCBON", Importo},
        {CreditoSistemiAccumulo, "QCMCREIMPSISACC", Importo},
        {CreditoErogazioniITSAcademy60, "QCMCREIMPITSA60", Importo},
        {CreditoErogazioniITSAcademy30, "QCMCREIMPITSA30", Importo},
        {CreditoAttivitaFisicaAdattata, "QCMCREIMPATTFIS", Importo},
    });
    // Layout 3 of the same descriptor has keys of its own, marked by a final 2, F or FAC, so a
    // similar name does not mean the same field. Reddito is QCMREDOPERD in lm and QCMREDOPERDFAC
    // here, and PerditeLimitate goes from QCMPERDPREG1 to QCMPERDPREG2F.
    ControllaNominati("rd4qcm02", 3, {
        {quadri::lm2::Impresa, "QCMFLAGIMP2", 1},
        {quadri::lm2::Autonomo, "QCMFLAGAUT2", 1},
        {quadri::lm2::ImpresaFamiliare, "QCMFLAGIMPFAM2", 1},
        {quadri::lm2::Percentuale, "QCMTOTPERTIT2", Importo},
        {quadri::lm2::Reddito, "QCMREDOPERDFAC", Importo},
        {quadri::lm2::Perdite, "QCMPERDPREGFAC", Importo},
        {quadri::lm2::RedditoTotale, "QCMREDOPERDF", Importo},
        {quadri::lm2::PerditeUsate, "QCMTOTPERDPREGF", Importo},
        {quadri::lm2::PerditeLimitate, "QCMPERDPREG2F", Importo},
        {quadri::lm2::PerditePiene, "QCMPERDPREG3F", Importo},
        {quadri::lm2::RedditoDopoPerdite, "QCMREDPERDIMSOF", Importo},
        {quadri::lm2::ContributiPagati, "QCMCONPREV1F", Importo},
    });
}

}  // namespace
