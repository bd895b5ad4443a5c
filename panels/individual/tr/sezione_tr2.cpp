/*
 * Runs the form of one TR2 row, checks it, and fills in the company's tax code from one of two
 * lists. F5 goes to the register of subjects, while F4 goes to the transparent companies and also
 * brings the income into QTRPLUSUNI2. The list handling and the rules after a load or a change are
 * those of the base class; this code adds the fields, the checks and the choice of list.
 */
#include "sezione_tr2.h"

#include "forma_tr.h"
#include "ui/logmessaggi.h"
#include "ui/vistalib.h"
#include "vistamultirec.h"

namespace PANNELLI_NS {

using namespace suite::ui;


ucSezioneTR2::ucSezioneTR2(const ParametriTR& parametri) : ucSezioneTR(parametri) {
    DimensioniCorpo(11000, 2900);
    Registra(NuovoCheckTR(FraCorpo, 0, "QTRDEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"),
                          QStringLiteral("N"), 120, 840, 1500));
    QGroupBox* f = RiquadroTR(FraCorpo, QStringLiteral("TR2 -  "), 120, 1200, 10700, 1600);
    RigoTR(f, QString::fromUtf8("Plusvalenze attribuite per trasparenza dalle società partecipate"), 900, 250);
    // Kept in cf_ because the action mode is set on it later and the F4 list works on it.
    cf_ = Registra(NuovoControlloTR<KelCF>(f, 0, "QTRCODFISCSOC", 450, 900, 2500, 315));
    cf_->setKelAzioni(QString::fromUtf8(
        "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|F4;Lista "
        "Società Trasparenti;F4;False|"));
    DidascaliaTR(f, QStringLiteral("Codice Fiscale"), cf_);
    ColonnaTR(f, QStringLiteral("4"), cf_);
    auto* ricevuti = Registra(NuovoControlloTR<KelInput>(f, 0, "QTRPLUSUNI2", 3300, 900, 2000, 315));
    DidascaliaTR(f, QStringLiteral("Redditi ricevuti"), ricevuti);
    ColonnaTR(f, QStringLiteral("1"), ricevuti);
    auto* rateizzabili = Registra(NuovoControlloTR<KelInput>(f, 1, "QTRPLUSSOS2", 5600, 900, 2000, 315));
    DidascaliaTR(f, QStringLiteral("Redditi ricevuti rateizzabili"), rateizzabili);
    ColonnaTR(f, QStringLiteral("2"), rateizzabili);
    auto* tipo = Registra(NuovoComboTR(f, 1, "QTRTIPO2", QStringLiteral("1 - Ordinaria;1|2 - Separata;2|"), 7900, 900, 2200));
    DidascaliaTR(f, QStringLiteral("Tassazione"), tipo);
    ColonnaTR(f, QStringLiteral("3"), tipo);
}

// Called before the controls are bound to the record, so the mode is in place by then.
void ucSezioneTR2::PrimaDiCollegare() {
    if (cf_) cf_->setModoAzioni(0);
}

// The checks are independent, so one row can give several messages, while an empty row gives none.
// A row holding only 200 in QTRPLUSSOS2 gets two: 200 exceeds the received 0, and the tax code is
// missing.
void ucSezioneTR2::sbControlli(Record& r, Log& log) {
    const bool cf = !r.Field("QTRCODFISCSOC").IsEmpty();
    const bool ricevuti = !r.Field("QTRPLUSUNI2").IsEmpty();
    const bool rateizzabili = !r.Field("QTRPLUSSOS2").IsEmpty();
    const bool tipo = !r.Field("QTRTIPO2").IsEmpty();
    // Equal amounts pass: 1000 out of 1000 is accepted, 1200 out of 1000 is not.
    if (r.Field("QTRPLUSSOS2").Numero() > r.Field("QTRPLUSUNI2").Numero())
        log.AddMessaggio(1, QString::fromUtf8("TR2 - L'ammontare dei redditi ricevuti rateizzabili non può eccedere l'importo indicato in colonna 1"),
                         QStringLiteral("QTRPLUSSOS2"));
    if (!cf && (tipo || ricevuti || rateizzabili))
        log.AddMessaggio(2, QString::fromUtf8("TR2 - Il codice fiscale è obbligatorio"), QStringLiteral("QTRCODFISCSOC"));
    // The field of this message is the empty one, as the row names it.
    if (cf && !ricevuti) log.AddMessaggio(2, QStringLiteral("TR2 - Indicare i redditi ricevuti per trasparenza"), QString());
    if (!tipo && (cf || ricevuti))
        log.AddMessaggio(2, QStringLiteral("TR2 - Indicare il tipo di tassazione"), QStringLiteral("QTRTIPO2"));
}

void ucSezioneTR2::AzioneControllo(KelControlloBase& c, const QString& azione) {
    auto* cf = dynamic_cast<KelCF*>(&c);
    if (!cf) return;
    // The register answers both to its key and to the action's name. An action that matches
    // neither list, such as "Ricostruzione", does nothing here.
    if (azione == QLatin1String("F5") || azione == QLatin1String("ListAnagCom")) ListaSoggetti(*cf, "QTRCODFISCSOC");
    else if (azione == QLatin1String("F4")) sbRiportaSocietaTR2();
}

void ucSezioneTR2::sbRiportaSocietaTR2() {
    if (!cf_) return;
    // Supplies the company names for the list's lines. It lives only until this method returns, so
    // the list must be finished with it by then.
    VistaMultiRec riempitore;
    ListaSocietaTrasparenti(*cf_, riempitore, "QTRPLUSUNI2");
}

}  // namespace PANNELLI_NS
