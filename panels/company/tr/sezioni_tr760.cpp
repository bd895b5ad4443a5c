// The section sub-panels of the company return's quadro TR with rows of their own: TR1 (section
// II), TR2 (III), TR3 (IV) and TR4-TR5 (V). The frame, the TR11 and the TR12-TR20 sub-panels are
// the shared ones (panels/individual/tr).
#include "panels/common/kelrd6man4ctl/vistamultirec.h"
#include "panels/common/redditi.h"
#include "panels/individual/tr/forma_tr.h"
#include "pannellitr760.h"
#include "ret/dichiarazione.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Each entry is "id;caption;key;flag" closed by "|". The trailing "|" matters because the TR1
// constructor appends its own F4 entry straight after this text; without it the two entries would
// run together.
const char* const kAzioniCF =
    "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|";

// The checks below use this one to ask whether a column was filled in at all, and Importo to
// compare amounts. The two questions are kept apart so that a missing column and an excessive
// amount give different messages.
bool Vuoto(Record& r, const char* campo) { return r.Field(campo).IsEmpty(); }
double Importo(Record& r, const char* campo) { return r.Field(campo).Numero(); }

// The after-load step of TR2, TR3 and TR4-TR5: a new element takes one instalment.
void RataUnicaSeNuovo(Record& r, long statoRecord) {
    // State 1 is an element already stored, which keeps its own choice: one saved with "5" still
    // shows five instalments. The write touches the record, so callers run this before they reset
    // the changed flag.
    if (statoRecord != 1) r.Field("QTRRATEAZ").SetValue("1");
}

// A control of the form with its caption above it and its column number at its left.
template <class T>
T* ControlloTR(QWidget* f, int indice, const char* macro, const char* caption, const char* colonna, int left, int top,
               int width, const char* aiuto = nullptr) {
    // The control is created first because the caption and the column number are both placed
    // relative to it. Without a help topic or a column number (null) that step is skipped, and the
    // control is returned so that the caller can pass it on to Registra.
    auto* c = NuovoControlloTR<T>(f, indice, macro, left, top, width, 315);
    if (aiuto) c->setKelHelp(QString::fromLatin1(aiuto));
    DidascaliaTR(f, QString::fromUtf8(caption), c);
    if (colonna) ColonnaTR(f, QString::fromUtf8(colonna), c);
    return c;
}

}  // namespace

// ---- TR1 ---------------------------------------------------------------------------------------

ucrd6qtr03::ucrd6qtr03() : ucSezioneTR(Parametri760TR()) {
    DimensioniCorpo(10560, 3045);
    auto* definitivo = Registra(NuovoCheckTR(FraCorpo, 2, "QTRDEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"),
                                             QStringLiteral("N"), 450, 840, 945));
    definitivo->setKelHelp(QStringLiteral("1"));
    QGroupBox* f = RiquadroTR(FraCorpo, QStringLiteral("TR1    "), 120, 1200, 10320, 1725);
    RigoTR(f, QString::fromUtf8("Rateizzazione del versamento dell'imposta (art.166 del TUIR)"), 675, 250);
    // cf_ is kept as a member because PrimaDiCollegare needs it again after construction. The
    // other controls are found by their macro name.
    cf_ = Registra(ControlloTR<KelCF>(f, 0, "QTRCODFISCSOC", "Codice Fiscale", "3", 705, 900, 2760));
    cf_->setKelAzioni(QString::fromUtf8(kAzioniCF) + QString::fromUtf8("F4;Lista Società Trasparenti;F4;False|"));
    Registra(ControlloTR<KelInput>(f, 0, "QTRPLUSUNI1", "Redditi ricevuti", "2", 4785, 900, 2145, "4"));
}

void ucrd6qtr03::PrimaDiCollegare() {
    if (cf_) cf_->setModoAzioni(0);
}

// Unlike the other three sections, TR1 has no instalment to preset, so the load only brings the
// host's totals up to date and then settles the changed flag.
void ucrd6qtr03::DopoCarica() {
    sbDefinitivoScaricato();
    // The TR1 total of the host counts this element.
    if (Padre()) Padre()->AggiornaDati();
    // Reset after the steps above, since they may write to the record. An element that was just
    // opened or created must not count as edited, or leaving it would ask to save.
    m_oRecord->setChanged(false);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// Handles the actions of the tax code control and ignores other kinds of control. F4 opens the
// list of companies, F5 the list of subjects, and any other action id falls through with no effect
// here.
void ucrd6qtr03::AzioneControllo(KelControlloBase& c, const QString& azione) {
    auto* cf = dynamic_cast<KelCF*>(&c);
    if (!cf) return;
    // The action is accepted under either its key or its id in kAzioniCF, so renaming the id there
    // means changing it here too.
    if (azione == QLatin1String("F5") || azione == QLatin1String("ListAnagCom")) {
        ListaSoggetti(*cf, "QTRCODFISCSOC");
    } else if (azione == QLatin1String("F4")) {
        // This helper lives only for the duration of the list. It borrows the section's m_oPds as
        // a raw pointer, and the section remains the owner.
        VistaMultiRec riempitore;
        riempitore.NomeVista("rd6rf1v2");
        riempitore.PDS(m_oPds.get());
        // Besides the code, the pick also fills the income in QTRPLUSUNI1: choosing a company that
        // attributes 400 replaces a typed 500 with 400. A cancelled list leaves both columns as
        // they were.
        ListaSocietaTrasparenti(*cf, riempitore, "QTRPLUSUNI1");
        // The borrowed pointer is taken back before the helper goes out of scope, so that it does
        // not still refer to the section's data while it is being destroyed.
        riempitore.PDS(nullptr);
    }
}

// Code and income go together: both empty passes, both filled passes, and one without the other
// gives a level 2 message on the missing column. An income of 500 with no code is reported on
// QTRCODFISCSOC.
void ucrd6qtr03::sbControlli(Record& r, Log& log) {
    if (Vuoto(r, "QTRCODFISCSOC") && !Vuoto(r, "QTRPLUSUNI1"))
        log.AddMessaggio(2, QString::fromUtf8(MessaggioCodiceFiscaleTR1), QStringLiteral("QTRCODFISCSOC"));
    if (Vuoto(r, "QTRPLUSUNI1") && !Vuoto(r, "QTRCODFISCSOC"))
        log.AddMessaggio(2, QString::fromUtf8(MessaggioRedditiTR1), QStringLiteral("QTRPLUSUNI1"));
}

// ---- TR2 ---------------------------------------------------------------------------------------

ucrd6qtr04::ucrd6qtr04() : ucSezioneTR(Parametri760TR()) {
    marchioPrimaDiDisattiva_ = true;
    DimensioniCorpo(10560, 4000);
    Registra(NuovoCheckTR(FraCorpo, 2, "QTRDEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"), QStringLiteral("N"),
                          195, 840, 945));
    Registra(NuovoCheckTR(FraCorpo, 3, "QTRCALCMA", QStringLiteral("Calcoli manuali"), QStringLiteral("S"),
                          QStringLiteral("N"), 1530, 840, 1410));
    QGroupBox* f = RiquadroTR(FraCorpo, QStringLiteral("TR2    "), 120, 1200, 10320, 2700);
    RigoTR(f, QStringLiteral("Rateizzazione plusvalenza"), 675, 250);
    // Each item is "label;value|", and the value after the semicolon is what the record holds.
    // fnTipoDuplicato compares that value, so changing it affects elements already stored, while
    // changing the label does not.
    auto* tipo = Registra(NuovoComboTR(f, 1, "QTRTIPO2",
                                       QString::fromUtf8("1 - Rateizzazione ai fini IRES;1|2 - Rateizzazione per "
                                                         "maggior.società di comodo;2|3 - Addizionale IRES \"banche\";3|"),
                                       630, 750, 5475));
    DidascaliaTR(f, QStringLiteral("Tipo"), tipo);
    ColonnaTR(f, QStringLiteral("1"), tipo);
    // The index passed here is not unique in the frame: a combo box below also has 2. Code that
    // needs a control looks it up by macro name through Controllo.
    Registra(ControlloTR<KelInput>(f, 2, "QTRPLUSUNI2", "Redditi rateizzati", "2", 630, 1400, 2145));
    Registra(ControlloTR<KelInput>(f, 3, "QTRPLUSSOS2", "Imposta rateizzata", "3", 3945, 1400, 2145));
    auto* rate = Registra(NuovoComboTR(f, 2, "QTRRATEAZ", QStringLiteral("1 - rate;1|5 - rate;5|"), 630, 2000, 2610));
    DidascaliaTR(f, QStringLiteral("Rateazione"), rate);
    Registra(ControlloTR<KelInput>(f, 4, "QTRRATA", "Rata", "4", 3945, 2000, 2145));
}

// Divides the tax in column 3 by the number of instalments and rounds the quotient to the cent:
// 1000.03 over 5 is 200.006 and gives 200.01, while 1000.02 gives 200.00.
void ucrd6qtr04::sbCalcolaRata() {
    Record& r = *m_oRecord;
    // Only an explicit "N" allows the calculation. With any other value the instalment is left
    // alone, so an amount typed by hand survives later changes to the tax.
    if (r.Field("QTRCALCMA").Testo() != "N") return;
    const long long rate = r.Field("QTRRATEAZ").Intero();
    // With no instalment count the result is set to 0, which also avoids a division by zero.
    r.Field("QTRRATA").SetValue(rate > 0 ? fnArrotondaEuro(Importo(r, "QTRPLUSSOS2") / static_cast<double>(rate), 0) : 0.0);
}

// Opens the instalment for typing only while manual calculation is ticked, the opposite case to
// the one in which sbCalcolaRata overwrites it.
void ucrd6qtr04::sbAbilitaCampi() {
    auto* manuale = dynamic_cast<KelCheck*>(Controllo("QTRCALCMA"));
    // The ticked value is taken from the check box itself; "S", the fallback, is the same value
    // the constructor gives it.
    const QString ticked = manuale ? manuale->ValoreAttivo() : QStringLiteral("S");
    if (KelControlloBase* c = Controllo("QTRRATA"))
        c->setEnabled(QString::fromStdString(m_oRecord->Field("QTRCALCMA").Testo()) == ticked);
}

// The order matters. The instalment count must be preset before sbCalcolaRata divides by it, and
// the changed flag is cleared after the calculation, because that writes QTRRATA even for an
// element merely opened.
void ucrd6qtr04::DopoCarica() {
    sbDefinitivoScaricato();
    RataUnicaSeNuovo(*m_oRecord, statoRecord_);
    if (Padre()) Padre()->AggiornaDati();
    sbCalcolaRata();
    m_oRecord->setChanged(false);
    sbAbilitaCampi();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

bool ucrd6qtr04::DopoModifica(KelControlloBase& c) {
    (void)c;
    // Runs after a change to any control, not just the amounts. Unticking manual calculation
    // therefore replaces a typed instalment at once: with a tax of 2000 over 5, a typed 200.20
    // becomes 400.
    sbCalcolaRata();
    sbAbilitaCampi();
    AvvisaPadre();
    return false;
}

// Tells whether another stored element of the same section has the same column 1. It reads the
// archive through a separate record, so the element on screen and its unsaved values are not
// disturbed. With no record, no data or no open handle it answers false, and the check then
// reports nothing.
bool ucrd6qtr04::fnTipoDuplicato() {
    if (!m_oRecord || !m_oPds) return false;
    Record& cur = *m_oRecord;
    const int h = m_oPds->Handle(1);
    if (h < 0) return false;
    auto r = m_oPds->Record(0);
    r->fdArchivio(h);
    if (m_oQuadro && !m_oQuadro->DefinizioneChiave().empty()) r->SetKey(m_oQuadro->DefinizioneChiave());
    r->Clear();
    // The three fields that identify the section are copied raw, so they match the stored bytes
    // exactly in the comparison further down.
    for (const char* k : {"QQTR", "QQCOFI", "QQTRSEZ"}) r->Field(k).SetRawValue(cur.Field(k).RawValue());
    // Starting from number 0 places the search ahead of the section's elements, which are numbered
    // from 1.
    r->Field("QUNUQUA").SetValue(0);
    int stato = r->Requery();
    while (stato == 0) {
        // The read runs on in key order past the end of the section, so the first row with a
        // different return, tax code or section ends the search.
        for (const char* k : {"QQTR", "QQCOFI", "QQTRSEZ"})
            if (r->Field(k).RawValue() != cur.Field(k).RawValue()) return false;
        // The element being edited may already be in the archive, so its own number is skipped;
        // otherwise each stored element would be a duplicate of itself.
        if (r->Field("QUNUQUA").Intero() != cur.Field("QUNUQUA").Intero() &&
            r->Field("QTRTIPO2").RawValue() == cur.Field("QTRTIPO2").RawValue())
            return true;
        // A non-zero state, from this call or from the first read, ends the loop with no duplicate
        // found.
        stato = r->MoveNext();
    }
    return false;
}

// Level 2 messages refuse the save. Here they cover a missing or duplicated column 1, while the
// amount limits and a missing column 2 are level 1.
void ucrd6qtr04::sbControlli(Record& r, Log& log) {
    // The cap is the TR1 total that the host copies into the element, read from the section's own
    // record. The comparison is strict: against a total of 1600, an amount of 2000 is reported and
    // 1600 passes.
    if (Importo(r, "QTRPLUSUNI2") > Importo(*m_oRecord, "QTRPLUSUNITOT"))
        log.AddMessaggio(1, QString::fromUtf8(MessaggioTetto_TR2), QStringLiteral("QTRPLUSUNI2"));
    if (Vuoto(r, "QTRTIPO2") && !Vuoto(r, "QTRPLUSUNI2"))
        log.AddMessaggio(2, QString::fromUtf8("Non è stato indicato nessun valore in TR2 col.1"), QStringLiteral("QTRTIPO2"));
    if (Vuoto(r, "QTRPLUSUNI2") && !Vuoto(r, "QTRTIPO2"))
        log.AddMessaggio(1, QString::fromUtf8("Non è stato indicato nessun valore in TR2 col.2"), QStringLiteral("QTRPLUSUNI2"));
    if (Importo(r, "QTRPLUSSOS2") > Importo(r, "QTRPLUSUNI2"))
        log.AddMessaggio(1,
                         QString::fromUtf8("L'imposta indicata in TR2 colonna 3 non può eccedere il valore indicato in colonna 2"),
                         QStringLiteral("QTRPLUSSOS2"));
    if (Importo(r, "QTRRATA") > Importo(r, "QTRPLUSSOS2"))
        log.AddMessaggio(1,
                         QString::fromUtf8("L'importo della prima rata indicata in TR2 colonna 4 non può essere superiore "
                                           "all 'imposta indicata in TR2 colonna 3"),
                         QStringLiteral("QTRRATA"));
    // The archive is searched only when a type is chosen, so several elements with an empty column
    // 1 are not reported as duplicates of one another.
    if (!Vuoto(r, "QTRTIPO2") && fnTipoDuplicato())
        log.AddMessaggio(2, QString::fromUtf8(MessaggioDuplicatoTR2), QStringLiteral("QTRTIPO2"));
}

// ---- TR3 ---------------------------------------------------------------------------------------

ucrd6qtr05::ucrd6qtr05() : ucSezioneTR(Parametri760TR()) {
    marchioPrimaDiDisattiva_ = true;
    DimensioniCorpo(10560, 4500);
    Registra(NuovoCheckTR(FraCorpo, 2, "QTRDEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"), QStringLiteral("N"),
                          195, 840, 945));
    QGroupBox* f = RiquadroTR(FraCorpo, QStringLiteral("TR3    "), 120, 1200, 10320, 3195);
    RigoTR(f, QStringLiteral("Monitoraggio"), 675, 250);
    // Field names are shared between sections with different contents. QTRPLUSUNI2 is the net
    // equity here but the income in instalments in TR2, and QTRPLUSSOS2 is a realised gain here
    // but a tax there. A rule written for one section cannot be copied to another by field name.
    Registra(ControlloTR<KelInput>(f, 0, "QTRPLUSUNI1", "Plusvalenza complessiva", "1", 630, 750, 2145));
    Registra(ControlloTR<KelInput>(f, 1, "QTRPLUSUNI2", "Patrimonio netto", "2", 3945, 750, 2145));
    auto* tipo = Registra(NuovoComboTR(f, 0, "QTRTIPO1",
                                       QString::fromUtf8("1 - Tassazione sospesa ai fini IRES;1|2 - Tass.sosp.ai fini della "
                                                         "maggior.soc.di comodo;2|3 - Tassazione sospesa ai fini delle "
                                                         "addiz.IRES;3|4 - Addizionale IRES \"banche\";4|"),
                                       630, 1400, 5475));
    DidascaliaTR(f, QStringLiteral("Tipo imposta"), tipo);
    ColonnaTR(f, QStringLiteral("3"), tipo);
    Registra(ControlloTR<KelInput>(f, 5, "QTRPLUSUNI", "Plusvalenza ancora sospesa", "4", 7035, 1400, 2145));
    Registra(ControlloTR<KelInput>(f, 6, "QTRPLUSSOS1", "Imposta sospesa", "5", 630, 2050, 2145));
    Registra(ControlloTR<KelInput>(f, 7, "QTRPLUSSOS2", "Plusvalenza realizzata", "6", 3945, 2050, 2145));
    Registra(ControlloTR<KelInput>(f, 8, "QTRPLUSSOS", "Imposta dovuta", "7", 7035, 2050, 2145));
    cf_ = Registra(ControlloTR<KelCF>(f, 0, "QTRCODFISCSOC", "Codice Fiscale società trasparente", "8", 630, 2700, 2760));
    cf_->setKelAzioni(QString::fromUtf8(kAzioniCF));
}

void ucrd6qtr05::PrimaDiCollegare() {
    if (cf_) cf_->setModoAzioni(0);
}

// Same sequence as TR2 without the calculation, as this section shows no instalment. The count is
// still preset to 1 on a new element, and the changed flag is cleared after that write.
void ucrd6qtr05::DopoCarica() {
    sbDefinitivoScaricato();
    RataUnicaSeNuovo(*m_oRecord, statoRecord_);
    if (Padre()) Padre()->AggiornaDati();
    m_oRecord->setChanged(false);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// Column 3 becomes mandatory as soon as one of the other columns is filled. A wholly empty element
// passes without messages.
void ucrd6qtr05::sbControlli(Record& r, Log& log) {
    bool altro = false;
    for (const char* k : {"QTRPLUSUNI1", "QTRPLUSUNI2", "QTRPLUSUNI", "QTRPLUSSOS1", "QTRPLUSSOS2", "QTRPLUSSOS", "QTRCODFISCSOC"})
        if (!Vuoto(r, k)) altro = true;
    if (Vuoto(r, "QTRTIPO1") && altro)
        log.AddMessaggio(2, QString::fromUtf8("Non è stato indicato nessun valore in TR3 col.3"), QStringLiteral("QTRTIPO1"));
    // Columns 4 and 5 are both limited by column 1, but column 5 is looked at only if column 4 is
    // within the limit. With 100 in column 1 and 150 in both, only column 4 is reported; once it
    // is lowered to 100, column 5 is.
    if (Importo(r, "QTRPLUSUNI") > Importo(r, "QTRPLUSUNI1"))
        log.AddMessaggio(1, QString::fromUtf8("L'importo indicato in TR3 col. 4 non può eccedere TR3 colonna 1"),
                         QStringLiteral("QTRPLUSUNI"));
    else if (Importo(r, "QTRPLUSSOS1") > Importo(r, "QTRPLUSUNI1"))
        log.AddMessaggio(1, QString::fromUtf8("L'importo indicato in TR3 col. 5 non può eccedere TR3 colonna 1"),
                         QStringLiteral("QTRPLUSSOS1"));
    // Independent of the chain above, so it can add a second message. An empty column 6 counts as
    // zero: a 1 in column 7 is then already too much.
    if (Importo(r, "QTRPLUSSOS") > Importo(r, "QTRPLUSSOS2"))
        log.AddMessaggio(1, QString::fromUtf8("L'importo indicato in TR3 col. 7 non può eccedere TR3 colonna 6"),
                         QStringLiteral("QTRPLUSSOS"));
}

// ---- TR4-TR5 -----------------------------------------------------------------------------------

ucrd6qtr06::ucrd6qtr06() : ucSezioneTR(Parametri760TR()) {
    marchioPrimaDiDisattiva_ = true;
    DimensioniCorpo(10560, 4000);
    Registra(NuovoCheckTR(FraCorpo, 2, "QTRDEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"), QStringLiteral("N"),
                          195, 840, 945));
    QGroupBox* f = RiquadroTR(FraCorpo, QStringLiteral("TR4 - TR5    "), 120, 1200, 10320, 2700);
    RigoTR(f, QStringLiteral("Operazioni straordinarie"), 1125, 250);
    // This combo drives the rest of the section: its value decides whether the other three columns
    // are open, whether they are emptied, and which help topic two of them show.
    auto* tipo = Registra(NuovoComboTR(f, 1, "QTRTIPO1",
                                       QString::fromUtf8("1 - Società incorporante o risultante dalla fusione;1|2 - Società "
                                                         "beneficiaria della scissione;2|3 - Soggetto conferente;3|4 - "
                                                         "Soggetto conferitario;4|"),
                                       630, 750, 5475));
    DidascaliaTR(f, QStringLiteral("Tipo operazione"), tipo);
    ColonnaTR(f, QStringLiteral("2"), tipo);
    cf_ = Registra(ControlloTR<KelCF>(f, 1, "QTRCODFISCSOC", "Codice Fiscale", "1", 630, 1400, 2760, "16"));
    cf_->setKelAzioni(QString::fromUtf8(kAzioniCF));
    auto* imposta = Registra(NuovoComboTR(f, 2, "QTRTIPO2",
                                          QString::fromUtf8("1 - Plusvalenza sospesa ai fini IRES;1|2 - Plusv.sosp.ai fini "
                                                            "della maggior.soc.di comodo;2|3 - Plusvalenza sospesa ai fini "
                                                            "delle addiz.IRES;3|4 - Addizionale IRES \"banche\";4|"),
                                          4275, 1400, 5475));
    DidascaliaTR(f, QStringLiteral("Tipo imposta"), imposta);
    ColonnaTR(f, QStringLiteral("3"), imposta);
    Registra(ControlloTR<KelInput>(f, 2, "QTRPLUSUNI", "Plusvalenza sospesa", "4", 630, 2050, 2145, "19"));
}

void ucrd6qtr06::PrimaDiCollegare() {
    if (cf_) cf_->setModoAzioni(0);
}

// Picks the help topic just before a control takes the focus, from the operation type chosen at
// that moment. Only the tax code (topics from 16) and the suspended gain (from 19) depend on it;
// the others keep theirs.
void ucrd6qtr06::PrimaDelFuoco(KelControlloBase& c) {
    int base = 0;
    if (&c == cf_) base = 16;
    else if (Maiuscolo(c.KelMacro()) == "QTRPLUSUNI") base = 19;
    if (base == 0) return;
    // The type of operation the combo holds (bound to QTRTIPO1).
    const QString v = m_oRecord ? QString::fromStdString(m_oRecord->Field("QTRTIPO1").Testo()).trimmed() : QString();
    // Types 1 and 2 share the first topic, type 3 takes the next and type 4 the one after. With
    // type 3 the tax code shows 16 + 1 = 17 and the gain 19 + 1 = 20.
    int scarto = -1;
    if (v == QLatin1String("1") || v == QLatin1String("2")) scarto = 0;
    else if (v == QLatin1String("3")) scarto = 1;
    else if (v == QLatin1String("4")) scarto = 2;
    // With no type the topic last set stays.
    if (scarto >= 0) c.setKelHelp(QString::number(base + scarto));
}

// Once the operation type is emptied, the columns that depend on it lose their values too, so no
// data stays behind in closed controls. With a type present nothing is touched.
void ucrd6qtr06::sbAzzeraCampi() {
    Record& r = *m_oRecord;
    if (!Vuoto(r, "QTRTIPO1")) return;
    for (const char* k : {"QTRCODFISCSOC", "QTRTIPO2", "QTRPLUSUNI"}) r.Field(k).SetValue("");
}

void ucrd6qtr06::sbAbilitaCampi() {
    const bool tipo = !Vuoto(*m_oRecord, "QTRTIPO1");
    for (const char* k : {"QTRCODFISCSOC", "QTRTIPO2", "QTRPLUSUNI"})
        if (KelControlloBase* c = Controllo(k)) c->setEnabled(tipo);
}

// Does not call sbAzzeraCampi: opening an element sets which columns are enabled but does not
// erase stored values.
void ucrd6qtr06::DopoCarica() {
    sbDefinitivoScaricato();
    RataUnicaSeNuovo(*m_oRecord, statoRecord_);
    if (Padre()) Padre()->AggiornaDati();
    m_oRecord->setChanged(false);
    sbAbilitaCampi();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

bool ucrd6qtr06::DopoModifica(KelControlloBase& c) {
    (void)c;
    // The columns are emptied and closed before the host is told, so it works on the final state
    // of the element and not on values about to disappear.
    sbAzzeraCampi();
    sbAbilitaCampi();
    AvvisaPadre();
    return false;
}

// Each of the two checks asks for its column when one of the other three is filled. A type chosen
// alone therefore gives two messages, first for column 1 and then for column 3, while an empty
// element gives none.
void ucrd6qtr06::sbControlli(Record& r, Log& log) {
    if (Vuoto(r, "QTRCODFISCSOC") && (!Vuoto(r, "QTRTIPO1") || !Vuoto(r, "QTRTIPO2") || !Vuoto(r, "QTRPLUSUNI")))
        log.AddMessaggio(2, QString::fromUtf8("Non è stato indicato nessun valore in col.1"), QStringLiteral("QTRCODFISCSOC"));
    if (Vuoto(r, "QTRTIPO2") && (!Vuoto(r, "QTRTIPO1") || !Vuoto(r, "QTRCODFISCSOC") || !Vuoto(r, "QTRPLUSUNI")))
        log.AddMessaggio(2, QString::fromUtf8("Non è stato indicato nessun valore in col.3"), QStringLiteral("QTRTIPO2"));
}

}  // namespace PANNELLI_NS
