/*
 * Builds the inputs of the TR5 and TR6 rows and keeps column 5 of TR5 in step with columns 1 and
 * 3. Loading a record and editing a control both run the same pair, the computation and then the
 * enabling of column 5, and each step reads column 1 from the shared m_oRecord. The checks work on
 * the record passed to them and report through the log without changing any amount.
 */
#include "sezione_tr5.h"

#include "forma_tr.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

const char* const kAzioniCF =
    "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|";

// One ceiling rule: the amount in campo may equal the one in limite but not exceed it. testo is
// the message, and campo is also the field it is logged against.
struct RegolaTR5 {
    const char* campo;
    const char* limite;
    const char* testo;
};
// Column 3, 4 and 6 against columns 1, 1 and 5.
const RegolaTR5 kRegole[] = {
    {"QTRPLUSUNI2", "QTRPLUSUNI1",
     "TR5 - L'importo della plusvalenza ancora sospesa indicata in colonna 3 non può eccedere la plusvalenza complessiva indicata in colonna 1"},
    {"QTRIMPOSTA1", "QTRPLUSUNI1",
     "TR5 - L'importo dell'imposta sospesa indicata in colonna 4 non può eccedere la plusvalenza complessiva indicata in colonna 1"},
    {"QTRIMPOSTA2", "QTRPLUSSOS2",
     "TR5 - L'imposta dovuta indicata in col. 6 non può essere superiore alla plusvalenza realizzata indicata in colonna 5"},
};

}  // namespace

ucSezioneTR5::ucSezioneTR5(const ParametriTR& parametri) : ucSezioneTR(parametri) {
    DimensioniCorpo(11000, 5000);
    Registra(NuovoCheckTR(FraCorpo, 0, "QTRDEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"),
                          QStringLiteral("N"), 120, 840, 1500));
    QGroupBox* f5 = RiquadroTR(FraCorpo, QStringLiteral("TR5 -  "), 120, 1200, 10700, 2300);
    RigoTR(f5, QStringLiteral("Monitoraggio"), 900, 250);
    auto input = [&](QWidget* f, int indice, const char* macro, const char* caption, const char* colonna, int left,
                     int top) {
        auto* c = Registra(NuovoControlloTR<KelInput>(f, indice, macro, left, top, 2200, 315));
        DidascaliaTR(f, QString::fromUtf8(caption), c);
        ColonnaTR(f, QString::fromUtf8(colonna), c);
        return c;
    };
    auto cf = [&](QWidget* f, int indice, const char* macro, const char* caption, const char* colonna, int left, int top) {
        auto* c = Registra(NuovoControlloTR<KelCF>(f, indice, macro, left, top, 2500, 315));
        c->setKelAzioni(QString::fromUtf8(kAzioniCF));
        DidascaliaTR(f, QString::fromUtf8(caption), c);
        ColonnaTR(f, QString::fromUtf8(colonna), c);
        return c;
    };
    // The indices are unique within each kind of control and do not follow the printed columns:
    // column 1 has index 2 and column 3 has index 1. The macro is what ties an input to its record
    // field.
    input(f5, 2, "QTRPLUSUNI1", "Plusvalenza complessiva", "1", 450, 900);
    input(f5, 3, "QTRPLUSSOS1", "Patrimonio netto", "2", 3000, 900);
    input(f5, 1, "QTRPLUSUNI2", "Plusvalenza ancora sospesa", "3", 5550, 900);
    input(f5, 4, "QTRIMPOSTA1", "Imposta sospesa", "4", 8100, 900);
    input(f5, 5, "QTRPLUSSOS2", "Plusvalenza realizzata", "5", 450, 1750);
    input(f5, 6, "QTRIMPOSTA2", "Imposta dovuta", "6", 3000, 1750);
    // The slot in cf_ equals the index of the control: 1 for TR5, 0 for TR6.
    cf_[1] = cf(f5, 1, "QTRCODFISCSOC", "Codice Fiscale società trasparente", "7", 5550, 1750);
    QGroupBox* f6 = RiquadroTR(FraCorpo, QStringLiteral("TR6 -  "), 120, 3600, 10700, 1300);
    RigoTR(f6, QStringLiteral("Conferimenti"), 900, 250);
    cf_[0] = cf(f6, 0, "QTRCODFISCSOC2", "Codice Fiscale", "1", 450, 800);
    input(f6, 0, "QTRRATA", "Plusvalenza sospesa", "2", 3300, 800);
}

void ucSezioneTR5::PrimaDiCollegare() {
    for (KelCF* c : cf_)
        if (c) c->setModoAzioni(0);
}

// With 1000 in column 1 and 400 in column 3, column 5 becomes 600. An empty column 1 returns
// before the write, so whatever column 5 holds, typed or computed earlier, stays.
void ucSezioneTR5::sbCalcolaPlusvalenzaTR5() {
    Record& r = *m_oRecord;
    if (r.Field("QTRPLUSUNI1").IsEmpty()) return;
    r.Field("QTRPLUSSOS2").SetValue(r.Field("QTRPLUSUNI1").Numero() - r.Field("QTRPLUSUNI2").Numero());
}

// This uses the same emptiness test as the computation, so column 5 is open exactly when no
// computation would overwrite what is typed there.
void ucSezioneTR5::sbAbilitaCampiTR5() {
    if (KelControlloBase* c = Controllo("QTRPLUSSOS2")) c->setEnabled(m_oRecord->Field("QTRPLUSUNI1").IsEmpty());
}

void ucSezioneTR5::DopoCarica() {
    sbDefinitivoScaricato();
    m_oRecord->setChanged(false);
    sbCalcolaPlusvalenzaTR5();
    sbAbilitaCampiTR5();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// The changed control is ignored: the computation is cheap and runs after every edit, whichever
// field it touched.
bool ucSezioneTR5::DopoModifica(KelControlloBase& c) {
    (void)c;
    sbCalcolaPlusvalenzaTR5();
    sbAbilitaCampiTR5();
    AvvisaPadre();
    return false;
}

void ucSezioneTR5::sbControlli(Record& r, Log& log) {
    // Equal amounts pass, as the comparison is strict.
    for (const RegolaTR5& g : kRegole)
        if (r.Field(g.campo).Numero() > r.Field(g.limite).Numero())
            log.AddMessaggio(1, QString::fromUtf8(g.testo), QString::fromLatin1(g.campo));
    // The two TR6 fields require each other: both empty or both filled log nothing, and one alone
    // logs a level 2 message against the missing one.
    const bool cf = !r.Field("QTRCODFISCSOC2").IsEmpty();
    const bool importo = !r.Field("QTRRATA").IsEmpty();
    if (cf && !importo) log.AddMessaggio(2, QString::fromUtf8("TR6 col.2 è obbligatorio"), QStringLiteral("QTRRATA"));
    if (importo && !cf) log.AddMessaggio(2, QString::fromUtf8("TR6 col.1 è obbligatorio"), QStringLiteral("QTRCODFISCSOC2"));
}

void ucSezioneTR5::AzioneControllo(KelControlloBase& c, const QString& azione) {
    // The list answers to both its name and its key in kAzioniCF, and controls that are not tax
    // codes are ignored.
    if (auto* cf = dynamic_cast<KelCF*>(&c); cf && (azione == QLatin1String("F5") || azione == QLatin1String("ListAnagCom"))) ListaSoggetti(*cf, cf->KelMacro());
}

}  // namespace PANNELLI_NS
