/*
 * Builds the form of one TR2 row, with two amounts and the tax code of the company they come from,
 * and checks it. The constructor registers each input under its field name with the section base,
 * configured by Parametri750TR. sbControlli then reads the same fields from the record, and
 * AzioneControllo answers the actions declared on the tax code input.
 */
#include "panels/individual/tr/forma_tr.h"
#include "pannellitr750.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

ucRd5qtr03::ucRd5qtr03() : ucSezioneTR(Parametri750TR()) {
    DimensioniCorpo(10560, 4215);
    auto* definitivo = Registra(NuovoCheckTR(FraCorpo, 0, "QTRDEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"),
                                             QStringLiteral("N"), 450, 1185, 945));
    definitivo->setKelHelp(QStringLiteral("1"));
    QGroupBox* f = RiquadroTR(FraCorpo, QString::fromUtf8("Redditi attribuiti per trasparenza dalle società partecipate"),
                              120, 1800, 10320, 1725);
    auto* redditi = Registra(NuovoControlloTR<KelInput>(f, 0, "QTRPLUSUNI1", 1170, 690, 1710, 315));
    redditi->setKelHelp(QStringLiteral("4"));
    DidascaliaTR(f, QStringLiteral("Redditi"), redditi);
    ColonnaTR(f, QStringLiteral("1"), redditi);
    auto* rateizzabili = Registra(NuovoControlloTR<KelInput>(f, 1, "QTRPLUSSOS1", 4290, 690, 1770, 315));
    rateizzabili->setKelHelp(QStringLiteral("5"));
    DidascaliaTR(f, QStringLiteral("Redditi rateizzabili"), rateizzabili);
    ColonnaTR(f, QStringLiteral("2"), rateizzabili);
    // Kept in a member because PrimaDiCollegare and the settings below need the control after its
    // registration.
    cf_ = Registra(NuovoControlloTR<KelCF>(f, 0, "QTRCODFISCSOC", 7260, 690, 2760, 315));
    // The key F5 and the name ListAnagCom declared here are the strings AzioneControllo compares;
    // a change to either has to be made in both places.
    cf_->setKelAzioni(QString::fromUtf8(
        "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|"));
    cf_->setProperty("cftipo", 2);
    DidascaliaTR(f, QStringLiteral("Codice Fiscale"), cf_);
    ColonnaTR(f, QStringLiteral("3"), cf_);
}

void ucRd5qtr03::PrimaDiCollegare() {
    if (cf_) cf_->setModoAzioni(0);
}

void ucRd5qtr03::sbControlli(Record& r, Log& log) {
    // Strict comparison: 300 and 300 pass, 301 against 300 gives the message. The checks are
    // independent, so one row can get both messages.
    if (r.Field("QTRPLUSSOS1").Numero() > r.Field("QTRPLUSUNI1").Numero())
        log.AddMessaggio(1, QString::fromUtf8(MessaggioRateizzabiliTR750), QStringLiteral("QTRPLUSSOS1"));
    // One amount filled in is enough to require the tax code; a row with all three fields empty
    // gives no message.
    if (r.Field("QTRCODFISCSOC").IsEmpty() && (!r.Field("QTRPLUSUNI1").IsEmpty() || !r.Field("QTRPLUSSOS1").IsEmpty()))
        log.AddMessaggio(2, QString::fromUtf8(MessaggioCodiceFiscaleTR2_750), QStringLiteral("QTRCODFISCSOC"));
}

void ucRd5qtr03::AzioneControllo(KelControlloBase& c, const QString& azione) {
    auto* cf = dynamic_cast<KelCF*>(&c);
    if (!cf) return;
    // The action may arrive as the key or as its name, and both open the same list. Other actions
    // are ignored here.
    if (azione == QLatin1String("F5") || azione == QLatin1String("ListAnagCom")) ListaSoggetti(*cf, "QTRCODFISCSOC");
}

}  // namespace PANNELLI_NS
