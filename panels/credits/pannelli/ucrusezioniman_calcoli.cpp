// The RU section manager's computations: the credits used in other quadri of the return, the
// field events of its own sections, the command buttons and the whole-quadro checks.
#include <QApplication>
#include <QLocale>
#include <QTableWidget>

#include <cmath>

#include "com/registro.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/anni.h"
#include "panels/credits/abilita.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/controlli_sezioni_ru.h"
#include "panels/credits/pannelli/dialoghiru.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/f24.h"
#include "panels/credits/griglione.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/ordine.h"
#include "panels/credits/riporto_ru.h"
#include "panels/credits/statoru.h"
#include "panels/credits/totali.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "baseru.h"
#include "ucrusezioniman.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Recalculates the RU record and answers what the user does in its sections. A changed control or
// grid cell enters through ValoreCambiato or CellaCambiata and goes on to fnDopoModificaCampo,
// which runs the calculation on m_oRecord and brings the controls up to date. That step passes on
// oCodiceCorrenteRU, so the code must be set before it is called. The command buttons open dialogs
// on the same record and then recalculate or refresh. sbRicalcolaQuadroRU rebuilds the amounts
// carried from elsewhere in a fixed order, and sbControlliPrimaF10 writes its findings to the log.
constexpr const char* TitoloAttenzione = "Attenzione!";

// Whole cents let two amounts be compared exactly: 0.1 + 0.2 and 0.3 differ as doubles, yet both
// give 30.
long long Centesimi(double d) { return std::llround(d * 100.0); }

void ApriDialogoMan(const char* form, ParametriProspettoRU& p) {
    auto dialogo = std::dynamic_pointer_cast<IDialogoProspettoRU>(suite::ProvaCreaOggetto(ProgIdDialogoRU(form)));
    if (!dialogo) return;
    dialogo->sbParamSetting_Prospetto(p);
    dialogo->Show(1);
}

// The focus leaves a command button that is still active after its dialog, as a Tab would.
void TabDopoPulsante() {
    // If the focus has already gone to something other than a push button, it is left there.
    if (QWidget* f = QApplication::focusWidget(); f && qobject_cast<QPushButton*>(f))
        if (QWidget* prossimo = f->nextInFocusChain()) prossimo->setFocus(Qt::TabFocusReason);
}

// Separators follow the application's default locale: 12345.6 reads 12.345,60 under an Italian
// one.
QString Importo(double d) { return QLocale().toString(d, 'f', 2); }

}  // namespace

// ---- credits used in other quadri ------------------------------------------------------------

void UC_RU_SezioniMan::LeggiUtilizzo(const char* descrittore, const char* archivio,
                                     std::initializer_list<std::pair<const char*, std::string>> chiave,
                                     std::initializer_list<std::pair<const char*, int>> interi,
                                     std::initializer_list<std::pair<const char*, std::vector<const char*>>> effetti,
                                     bool somma, bool chiaveR6) {
    // Carries amounts from one keyed record of another quadro into RU. An entry of effetti names
    // an RU field and the source fields summed into it; somma decides whether the sum is added to
    // the field's present amount or replaces it. When the archive does not open, the descriptor
    // does not load or the record is not found, the RU fields keep what they held, so the caller
    // zeroes them beforehand.
    FileIsam file;
    Pds pds;
    pds.Load(descrittore);
    if (!file.Open(archivio, 1, 1) || file.Handle() < 0) return;
    // A descriptor that did not load skips the read but still reaches Close, because the archive
    // is already open here.
    if (pds.Caricato()) {
        auto r = pds.Record(0);
        r->setEventi(false);
        r->fdArchivio(file.Handle());
        // Clear has to come before the key fields are written, or it would wipe them.
        r->Clear();
        // chiaveR6 switches the two common key fields to their R6 names, for the archive record
        // that does not use the QQ prefix. The codice fiscale ties the read to the taxpayer of
        // this return.
        r->Field(chiaveR6 ? "R6TR" : "QQTR").SetValue("A");
        r->Field(chiaveR6 ? "R6COFI" : "QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
        // Text and integer key parts arrive in separate lists so that SetValue receives them with
        // their own type.
        for (const auto& [n, v] : chiave) r->Field(n).SetValue(v);
        for (const auto& [n, v] : interi) r->Field(n).SetValue(v);
        if (r->Leggi(false) == 0)
            for (const auto& [campo, sorgenti] : effetti) {
                double t = somma ? m_oRecord->Field(campo).Numero() : 0;
                for (const char* s : sorgenti) t += r->Field(s).Numero();
                m_oRecord->Field(campo).SetValue(t);
            }
    }
    file.Close();
}

// The order matters: received credits and F24 uses go into the record first, then the uses in the
// other quadri, and last the compensation grid and section VI, which work on the record just
// refreshed.
void UC_RU_SezioniMan::sbRicalcolaQuadroRU() {
    ::Dichiarazione* d = Dichiarazione();
    Record& q = *m_oRecord;
    std::string vuoto;
    // Received credits are carried only if the record may be modified and the manual-calculation
    // flag holds exactly "N"; an empty RUCALMAN does not count as automatic.
    if (!NoModifica() && q.Field("RUCALMAN").Testo() == "N")
        sbRiportaCreditiRicevutiRU(m_oRecord.get(), d, *m_oPds, "", "", vuoto);
    const short modello = fnIndiceModello(d);
    if (auto r = fnRigaCatalogoRU("23")) sbRiportaUtilizziF24RU(q, "", *r);
    // Code 76 is the credit of section III, which sbAdattaLayoutModello hides for PF, SP and SCE,
    // so its F24 uses are carried for SC alone.
    if (modello == ModelloSC)
        if (auto r = fnRigaCatalogoRU("76")) sbRiportaUtilizziF24RU(q, "", *r);
    if (auto r = fnRigaCatalogoRU("99")) sbRiportaUtilizziF24RU(q, "", *r);
    // Cleared for every model, so that a field this model never reads, such as RU6RIPIRAP outside
    // SC, ends at zero. It also keeps a second recalculation from adding to the totals of the
    // first.
    for (const char* c : {"RU6RIPRN", "RU6RIPRNAC", "RU6RIPRQ", "RU6RIPIRAP"}) q.Field(c).SetValue(0.0);
    switch (modello) {
        // The first read replaces and the second adds, so they cannot be swapped. With 100 in
        // QNCREDDIMSAL, and 30 and 20 in the two QCM SALIRP fields, RU6RIPRN goes to 100 and then
        // to 150.
        case ModelloPF:
            LeggiUtilizzo("RD4QRN01", "/USR/DIZ4/QN", {{"QNQUADRO", "N"}}, {},
                          {{"RU6RIPRN", {"QNCREDDIMSAL"}}, {"RU6RIPRNAC", {"QNCREDDIMACC"}}}, false);
            LeggiUtilizzo("RD4QCM02", "/USR/DIZ4/QCM", {{"QQTRSEZ", "1"}}, {{"QUNUQUA", 1}},
                          {{"RU6RIPRN", {"QCM40C15SALIRP", "QCM40C19SALIRP"}},
                           {"RU6RIPRNAC", {"QCM40C15ACCIRP", "QCM40C19ACCIRP"}}},
                          true);
            LeggiUtilizzo("RD4QRQ02", "/USR/DIZ4/QRQ", {{"QRQTRSEZ", "1"}}, {{"QUNUQUA", 0}}, {{"RU6RIPRQ", {"QRQ03"}}},
                          false);
            break;
        case ModelloSP:
            LeggiUtilizzo("RD5QRY02", "/USR/RED5/QRY", {{"QRYTRSEZ", "1"}}, {{"QUNUQUA", 0}},
                          {{"RU6RIPRQ", {"QRYCREDIMP"}}}, false);
            break;
        // Three records build up RU6RIPRN and RU6RIPRNAC: the QBM one sets them, then the "Z" and
        // "Y" records of the QRH archive add to them. The QRH archive is opened again for RU6RIPRQ
        // with a third descriptor and key.
        case ModelloSC:
            LeggiUtilizzo("RD6RIEP1", "/USR/RED6/QBM", {{"R6TRSEZ", "1"}}, {{"R6NUQUA", 1}},
                          {{"RU6RIPRN", {"R6CREDDIMSAL"}}, {"RU6RIPRNAC", {"R6CREDDIMACC"}}}, false, true);
            LeggiUtilizzo("RD6QRH04", "/USR/RED6/QRH", {{"QRQ_TRSEZ", "Z"}}, {{"QUNUQUA", 0}},
                          {{"RU6RIPRN", {"QRQ_CREDIMSAL"}}, {"RU6RIPRNAC", {"QRQ_CREDIMACC"}}}, true);
            LeggiUtilizzo("RD6QRQ05", "/USR/RED6/QRH", {{"QRQ5TRSEZ", "Y"}}, {{"QUNUQUA", 0}},
                          {{"RU6RIPRN", {"QRQ5CREDIMSAL"}}, {"RU6RIPRNAC", {"QRQ5CREDIMACC"}}}, true);
            LeggiUtilizzo("RD6QRH02", "/USR/RED6/QRH", {{"QRHTRSEZ", "2"}}, {{"QUNUQUA", 0}},
                          {{"RU6RIPRQ", {"QRHCRDIMPAZI"}}}, false);
            LeggiUtilizzo("RD6IR_IR", "/USR/RED6/QIRIR", {{"QQTRSEZ", "1"}}, {{"QUNUQUA", 1}},
                          {{"RU6RIPIRAP", {"QIRCREDC2"}}}, false);
            break;
        case ModelloSCE:
            LeggiUtilizzo("RD6RBBS1", "/USR/RED6/QRBBIS", {{"QQTRSEZ", "1"}}, {},
                          {{"RU6RIPRN", {"BBCREDDIMSAL"}}, {"RU6RIPRNAC", {"BBCREDDIMACC"}}}, false);
            LeggiUtilizzo("RD6RQ01B", "/USR/RED6/QRNB", {{"QQTRSEZ", "1"}}, {{"QUNUQUA", 0}},
                          {{"RU6RIPRN", {"QRQBCREDIMSAL"}}, {"RU6RIPRNAC", {"QRQBCREDIMACC"}}}, true);
            // The same record as in the call before is read again because somma holds for a whole
            // call: the RN amounts had to be added, while this one is assigned.
            LeggiUtilizzo("RD6RQ01B", "/USR/RED6/QRNB", {{"QQTRSEZ", "1"}}, {{"QUNUQUA", 0}},
                          {{"RU6RIPRQ", {"QRQBCREIMP"}}}, false);
            break;
        default:
            break;
    }
    sbRicalcolaGriglioneESezione6(!NoModifica());
}

// bCompensa false, passed when the record may not be modified, still loads the grid and recomputes
// section VI but leaves the distribution of the credits alone.
void UC_RU_SezioniMan::sbRicalcolaGriglioneESezione6(bool bCompensa) {
    ::Dichiarazione* d = Dichiarazione();
    Record& q = *m_oRecord;
    std::string vuoto;
    sbCaricaGriglioneRU(q, d, *m_oPds, vuoto);
    if (bCompensa) {
        // With "A" the distribution is worked out again and written back to the record; otherwise
        // only the amounts still available are updated and no write-back takes place.
        if (q.Field("RUCOMPAUTO").Testo() == "A") {
            sbCompensazioneAutomaticaRU();
            sbRiportaGriglioneRU(q, d, *m_oPds, vuoto);
        } else {
            sbAggiornaDisponibileGriglioneRU();
        }
    }
    // Section VI comes after the write-back, since it is computed on the record that the
    // distribution has just changed.
    sbCalcolaSezione6RU(q, d, *m_oPds);
    fnDopoCaseRU(q, m_oPds.get(), 0, "", nullptr, d, nullptr);
}

// ---- the common step after a change -----------------------------------------------------------

short UC_RU_SezioniMan::fnDopoModificaCampo(short nCase, const std::string& sCampo, short nSezione) {
    ::Dichiarazione* d = Dichiarazione();
    short esito = 0;
    if (nSezione != 0) {
        esito = fnDopoCaseRU(*m_oRecord, m_oPds.get(), nCase, sCampo, oCodiceCorrenteRU.get(), d, nullptr);
        sbCalcolaSezione6RU(*m_oRecord, d, *m_oPds);
    } else if (SottoPannello* p = mul_[0]->Pannello()) {
        auto r = m_oPds->Record(0);
        r->setEventi(false);
        r->setBuffer(p->BufferCorrente());
        esito = fnDopoCaseRU(*m_oRecord, m_oPds.get(), nCase, sCampo, nullptr, d, r.get());
        p->BufferCorrente(r->buffer());
    } else {
        esito = fnDopoCaseRU(*m_oRecord, m_oPds.get(), nCase, sCampo, nullptr, d, nullptr);
    }
    // Enabling comes first, then the controls reload from the record, then the fields are checked.
    // controlli_ also holds the two grids, so their cells are reloaded here too.
    sbAbilitaControlliRU();
    for (auto& c : controlli_)
        if (c) c->AggiornaDaRecord();
    CheckFields();
    return esito;
}

// ---- field events ------------------------------------------------------------------------------

namespace {

// These digits must match the Tag that the section builders give their controls: a section V input
// carries "5" and so works with code "99". For no Tag or another value the result is null, and the
// caller leaves the current code untouched.
const char* CodiceDelTag(const QString& tag) {
    if (tag == QLatin1String("2")) return "23";
    if (tag == QLatin1String("3")) return "76";
    if (tag == QLatin1String("4")) return "IV";
    if (tag == QLatin1String("5")) return "99";
    if (tag == QLatin1String("6")) return "XX";
    return nullptr;
}

}  // namespace

// Cancel becomes true when the common step reports a nonzero result or the user refuses the
// deletion proposed by fnControllaAzzeramentoRU515.
void UC_RU_SezioniMan::ValoreCambiato(KelControlloBase& c, bool& Cancel) {
    if (!m_oRecord) return;
    auto* check = dynamic_cast<KelCheck*>(&c);
    // The index alone does not identify a flag of the bar: the input of row RU402 also has index
    // 3. Type and parent are therefore tested as well.
    const bool barra = check && c.parentWidget() == picBar();
    if (barra && c.Index() == 4) {
        // "Abilita riporto da telematico": the button and, when cleared, the notice.
        const bool spuntato = !m_oRecord->Field("RURIPTELEM").IsEmpty();
        sbAbilitaPulsante(cmdTelematico_, statoRecord_ == 0 && spuntato);
        if (!spuntato)
            suite::MostraMessaggio(
                "Deselezionando tale flag saranno attivate le disattivazioni e gli aggiornamenti di aiuti di stato, "
                "contabilità ed esclusione crediti.",
                suite::Pulsanti::OK, suite::Icona::Informazione, TitoloAttenzione);
        return;
    }
    const bool calcoli = barra && c.Index() == 3;
    if (calcoli) AggiornaDati();
    const QString tag = c.property("Tag").toString();
    if (const char* codice = CodiceDelTag(tag)) oCodiceCorrenteRU = fnRigaCatalogoRU(codice);
    short esito = fnDopoModificaCampo(static_cast<short>(c.KelCase()), c.KelMacro(), static_cast<short>(tag.toInt()));
    // Runs only if the common step succeeded, because it looks at a section VI field which that
    // step may just have recomputed.
    if (esito == 0) esito = fnControllaAzzeramentoRU515();
    if (esito != 0) Cancel = true;
    // The type needs its full name because the member function KelInput(int) hides it inside this
    // class.
    if (dynamic_cast<::suite::ui::KelInput*>(&c)) oCodiceCorrenteRU.reset();
    if (calcoli) {
        ucRedQuadriMul* m = mul_[0];
        std::string buffer = BufferSezione1();
        if (m_oRecord->Field("RUCALMAN").Testo() == "N" && !NoModifica())
            sbRiportaCreditiRicevutiRU(m_oRecord.get(), Dichiarazione(), *m_oPds, "", "", buffer);
        if (!buffer.empty() && m->Pannello()) m->Pannello()->BufferCorrente(buffer);
        else m->Refresh();
    }
}

// Grid 0 is section II with code 23, grid 1 section III with code 76, and the section passed on is
// the index plus 2. A change to RU24 in column 3 thus calls the common step with case 201, field
// RU2UTIOLD1 and section 2.
void UC_RU_SezioniMan::CellaCambiata(int indiceGriglia, const QString& macro, bool& Cancel) {
    KelSpread* g = Griglia(indiceGriglia);
    if (!g || !m_oRecord) return;
    oCodiceCorrenteRU = fnRigaCatalogoRU(indiceGriglia == 0 ? "23" : "76");
    int caso = 0;
    // A macro the grid does not know leaves the case at 0, and the common step still runs.
    if (KelCellaGriglia* c = g->Field(macro.toStdString())) caso = c->KelControlProperty(QStringLiteral("KelCase")).toInt();
    if (fnDopoModificaCampo(static_cast<short>(caso), macro.toStdString(), static_cast<short>(indiceGriglia + 2)) != 0)
        Cancel = true;
    oCodiceCorrenteRU.reset();
}

void UC_RU_SezioniMan::AzioneCampo(const std::string& macro, const QString& azione) {
    // The action is ignored while the accounting carry button is disabled, even if the accounting
    // object exists.
    if (!cmdElaCo_->isEnabled() || azione != QStringLiteral("RiportoContabilità") || !oColBusRU) return;
    oColBusRU->ShowDettaglioElaborazione(std::nullopt, macro);
}

// Returns 0 when the change may stand and -1 when the user declines. A filled RU6ANNOPRECECC, or
// no stored excess rows, ends the check without a question.
short UC_RU_SezioniMan::fnControllaAzzeramentoRU515() {
    if (!m_oRecord->Field("RU6ANNOPRECECC").IsEmpty()) return 0;
    ::Dichiarazione* d = Dichiarazione();
    const std::string cf = d->Dichiarante().CodiceFiscale();
    // The third argument chooses the job of fnRigheSezione3RU: 2 asks whether rows exist, 1
    // deletes them, and 0, used for the tooltips, returns their total. A year of 0 is passed here,
    // whereas the tooltips pass a given year.
    const Variante esiste = fnRigheSezione3RU(cf, d, 2, 0, 0, 0, 0, "");
    if (esiste.ENiente() || !esiste.Booleano()) return 0;
    const int r = suite::MostraMessaggio(
        "In questa condizione l'ammontare del rigo RU515 è pari a zero. Confermando l'operazione verranno "
        "cancellati gli elementi presenti all'interno del prospetto eccedenze (righi da RU531 ad RU534)",
        suite::Pulsanti::SiNo, suite::Icona::Nessuna, TitoloAttenzione, 1);
    if (r != suite::vbYes) return -1;
    fnRigheSezione3RU(cf, d, 1, 0, 0, 0, 0, "");
    // mul_[3] lies in frame 11, as kFrameMul sets it, so after the deletion both the control and
    // the state of that frame's tab are brought up to date.
    mul_[3]->Refresh();
    if (ucScroller()) ucScroller()->SetMulState(Tag(fratab(11)), mul_[3]->nElementi(), true);
    return 0;
}

void UC_RU_SezioniMan::InfoTooltip(KelControlloBase& c, QString& testo) {
    if (!m_oRecord) return;
    ::Dichiarazione* d = Dichiarazione();
    const std::string cf = d->Dichiarante().CodiceFiscale();
    const int y = anno_;
    // Adds the totals of the years from da to a, both included; a year without a result counts as
    // nothing, and da greater than a gives 0.
    auto Eccedenze = [&](int da, int a, const char* elenco) {
        double t = 0;
        for (int anno = da; anno <= a; ++anno) {
            const Variante v = fnRigheSezione3RU(cf, d, 0, 0, 0, anno, 0, elenco);
            if (!v.ENiente()) t += v.Doppio();
        }
        return t;
    };
    QString proprio;
    const QString a_capo = QStringLiteral("\r\n");
    // The indexes are those of the section VI rows. With anno_ 2024, row 501 adds the excesses of
    // 2008 to 2023, row 504 those of 2008 to 2022, row 505 that of 2023 alone, and row 511 speaks
    // of uses from 1/1/2025.
    switch (c.Index()) {
        case 501: {
            const double t = m_oRecord->Field("RU6TOOLTIP2").Numero() + Eccedenze(2008, y - 1, "+|04|06|07|S6|23|83|38");
            if (t != 0)
                proprio = QStringLiteral("L'ammontare del credito residuo della precedente dichiarazione ") + a_capo +
                          QStringLiteral("è pari ad Euro: ") + Importo(t);
            break;
        }
        case 502: {
            const double t = m_oRecord->Field("RU6TOOLTIP3").Numero();
            if (t != 0)
                proprio = QStringLiteral("L'ammontare del credito spettante relativo alla presente ") + a_capo +
                          QStringLiteral("dichiarazione è pari ad Euro: ") + Importo(t);
            break;
        }
        case 504: {
            const double t = Eccedenze(2008, y - 2, "");
            if (t != 0)
                proprio = QStringLiteral("L'ammontare eccedente il limite di utilizzo generatosi negli anni ") + a_capo +
                          QStringLiteral("dal 2008 al %1 è pari ad Euro: ").arg(y - 2) + Importo(t);
            break;
        }
        case 505: {
            const double t = Eccedenze(y - 1, y - 1, "");
            if (t != 0)
                proprio = QStringLiteral("L'ammontare eccedente il limite di utilizzo generatosi nell'anno ") + a_capo +
                          QStringLiteral("%1 è pari ad Euro: ").arg(y - 1) + Importo(t);
            break;
        }
        case 511: {
            const double t = m_oRecord->Field("RU6TOOLTIP1").Numero();
            if (t != 0)
                proprio = QStringLiteral("L'ammontare dei crediti utilizzati in F24 a partire dal 1/1/%1").arg(y + 1) +
                          a_capo + QStringLiteral("è pari ad Euro: ") + Importo(t);
            break;
        }
        default:
            break;
    }
    // An amount of zero leaves proprio empty, so the text received with the event is shown
    // instead.
    if (!proprio.isEmpty()) testo = proprio;
    if (ucScroller()) ucScroller()->ShowInfoToolTip(testo, &c);
    // The caller gets back an empty text, as the scroller has already been given it.
    testo.clear();
}

// ---- command buttons -----------------------------------------------------------------------------

bool UC_RU_SezioniMan::ListaSezione1() const {
    // The multi-record control has no list view of its own: attached, it always shows an element,
    // a stored one or a new one being typed.
    ucRedQuadriMul* m = mul_[0];
    return !m || !m->Attaccato() || !m->Pannello();
}

bool UC_RU_SezioniMan::Sezione1Corrente() const {
    // The host names the section shown by the first part of its frame's Tag.
    return ucScroller() && ucScroller()->GetCurrentSection() == Tag(fratab(0)).section(QLatin1Char('|'), 0, 0);
}

int UC_RU_SezioniMan::RigheSezione1() const {
    ucRedQuadriMul* m = mul_[0];
    if (!m) return 0;
    // An element still being typed is not in nElementi: three stored ones plus a new one make 4.
    return m->nElementi() + (m->ElementoNuovo() ? 1 : 0);
}

std::string UC_RU_SezioniMan::BufferSezione1() const {
    ucRedQuadriMul* m = mul_[0];
    if (ListaSezione1() || RigheSezione1() <= 0 || !Sezione1Corrente()) return "";
    return m->Pannello()->BufferCorrente();
}

// The code is looked up first because the dialog's parameters take its nCodiceTributo, or 0 if the
// catalogue lacks it. The common step runs for section 5 whether or not the dialog could be
// opened.
void UC_RU_SezioniMan::cmdCrediti_Click() {
    oCodiceCorrenteRU = fnRigaCatalogoRU("99");
    ParametriProspettoRU p{&m_oRecord, m_oPds.get(), m_oHelp.get(), ChildApp(), 0, Dichiarazione(),
                           m_oRecord->Changed() ? 1 : 0, &m_oRecord, 0,
                           oCodiceCorrenteRU ? oCodiceCorrenteRU->nCodiceTributo : 0};
    ApriDialogoMan(FormCreditiCompRU, p);
    fnDopoModificaCampo(501, "RU5UTIOLD1", 5);
    oCodiceCorrenteRU.reset();
    TabDopoPulsante();
}

// indice is shared by a row's button and its input, so the dialog and the recalculation concern
// the same row: button 8 leads to RU5RIVER with case 7001.
void UC_RU_SezioniMan::cmdProsp_Click(int indice) {
    try {
        oCodiceCorrenteRU = fnRigaCatalogoRU("99");
        ParametriProspettoRU p{&m_oRecord, m_oPds.get(), m_oHelp.get(), ChildApp(), indice, Dichiarazione(),
                               m_oRecord->Changed() ? 1 : 0, &m_oRecord, 0, 0};
        ApriDialogoMan(FormAltriCreditiRU, p);
        if (auto* in = KelInput(indice)) fnDopoModificaCampo(static_cast<short>(in->KelCase()), in->KelMacro(), 5);
    } catch (...) {
        // a dialog that fails leaves the row as it was; the current code is reset below
    }
    oCodiceCorrenteRU.reset();
    TabDopoPulsante();
}

void UC_RU_SezioniMan::cmdGriglione_Click() {
    if (!m_oRecord) return;
    ::Dichiarazione* d = Dichiarazione();
    std::string buffer = BufferSezione1();
    sbCaricaGriglioneRU(*m_oRecord, d, *m_oPds, buffer);
    if (m_oRecord->Field("RUCOMPAUTO").Testo() == "A") sbCompensazioneAutomaticaRU();
    else sbAggiornaDisponibileGriglioneRU();
    // With no rows there is nothing to distribute, so the dialog is not opened and the message
    // names the quadri that apply to the model.
    if (nRigheGriglioneRU <= 0) {
        const short m = fnIndiceModello(d);
        const char* testo = m == ModelloSP   ? "Non sono presenti crediti compensabili in RQ. "
                            : m == ModelloSC ? "Non sono presenti crediti compensabili in RN/RQ/IRAP. "
                                             : "Non sono presenti crediti compensabili in RN/RQ. ";
        suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloAttenzioneRU);
        return;
    }
    // The dialog writes the distribution back when its OK is accepted, and hands the section-I
    // buffer back updated.
    ParametriProspettoRU p{nullptr, m_oPds.get(), nullptr, ChildApp(), 0, d, 0, &m_oRecord, 0, 0, &buffer};
    ApriDialogoMan(FormGriglioneRU, p);
    ucRedQuadriMul* m = mul_[0];
    // The dialog may have changed the element on show, so its buffer returns to the panel. The
    // Refresh after it covers the case of an attached control that has no panel.
    if (!buffer.empty() && m->Pannello()) m->Pannello()->BufferCorrente(buffer);
    if (ListaSezione1() && m->Attaccato() && Sezione1Corrente()) m->Refresh();
    CheckFields();
}

// ---- whole-quadro checks ---------------------------------------------------------------------

bool UC_RU_SezioniMan::fnDifferenzaF24(const std::string& sCodice, int n, const std::string& sCampo) const {
    // False means "no difference to report", which includes what cannot be compared: F24 data not
    // loaded, an unknown code, a row that is not there, or a use the catalogue does not admit.
    if (!oUtilizziF24) return false;
    auto k = fnRigaCatalogoRU(sCodice);
    if (!k) return false;
    std::string chiave;
    oUtilizziF24->ChiaveRiga(fnOrdineCodiceCredito(sCodice), n, oUtilizziF24->QualificatoreChiave(), chiave);
    auto riga = oUtilizziF24->RigaDaChiave(chiave);
    if (!riga) return false;
    // Rows go in pairs for each tax code: odd n is the use in the tax period, even n the use in
    // the following year. Tax code 2 therefore has rows 3 and 4.
    const bool ammesso = (n % 2 == 1) ? k->nfCompPImposta != 0 : k->nfCompAnnoCor != 0;
    if (!ammesso) return false;
    // In cents: an amount read as floating point is never compared as it is.
    return Centesimi(riga->Importo()) != Centesimi(m_oRecord->Field(sCampo).Numero());
}

bool UC_RU_SezioniMan::fnRigoRU512Obbligatorio() { return fnRigoRU512ObbligatorioRU(*m_oRecord, *m_oPds); }

bool UC_RU_SezioniMan::fnCampoCambiato(const std::string& sCampo) const {
    // Record(1) is filled with the buffer kept in sBufferLetto_, and the stored form of the field
    // is compared with the current one, so display formatting plays no part.
    auto letto = m_oPds->Record(1);
    letto->setEventi(false);
    letto->setBuffer(sBufferLetto_);
    return letto->Field(sCampo).RawValue() != m_oRecord->Field(sCampo).RawValue();
}

// nSezione follows the order of the frames, not the section numbers: 7 is section V, 6 section
// IV-C and 10 section VI-C, while -1 asks for the checks on the quadro as a whole.
void UC_RU_SezioniMan::sbControlliPrimaF10(int nSezione) {
    Log* logQt = ucScroller() ? ucScroller()->Log() : nullptr;
    if (!logQt || !m_oRecord) return;
    LogRU log(*logQt);
    ::Dichiarazione* d = Dichiarazione();
    const std::string y1 = std::to_string(anno_ + 1);
    const short modello = fnIndiceModello(d);
    auto Eccede = [&](const char* codice) {
        return "Il credito utilizzato in compensazione o ceduto nel " + y1 +
               " non può eccedere il credito stesso (codice credito " + codice + ").";
    };
    auto N = [this](const std::string& c) { return m_oRecord->Field(c).Numero(); };
    try {
        if (avvisoVersione_) log.AddMessaggio(7, sAvvisoVersione_);
        switch (nSezione) {
            case -1: {
                if (oGriglioneRU) {
                    std::string vuoto;
                    // The grid is loaded and distributed again before being checked, so that the
                    // check sees the present amounts.
                    sbCaricaGriglioneRU(*m_oRecord, d, *m_oPds, vuoto);
                    if (m_oRecord->Field("RUCOMPAUTO").Testo() == "A") sbCompensazioneAutomaticaRU();
                    else sbAggiornaDisponibileGriglioneRU();
                    fnControllaGriglioneRU(log, d);
                }
                if (!m_oRecord->Field("RURIPTELEMEFF").IsEmpty())
                    log.AddMessaggio(7,
                                     "Per gli elementi provenienti da importazione da file telematico, in cui sono presenti "
                                     "più codici tributo o diversi anni di riferimento, verificare la corretta ripartizione "
                                     "all'interno dei prospetti presenti per ciascun rigo.");
                break;
            }
            case 1:
                if (fnDifferenzaF24("23", 1, "RU2UTIOLDP1") || fnDifferenzaF24("23", 2, "RU2UTINEWP1"))
                    log.AddMessaggio(1, "Il valore del credito utilizzato diverge da quello riportato dal modello F24 "
                                        "(codice credito 23).");
                // With 1000 carried over, 200 reversed and 700 used, at most 500 can be refunded;
                // a request for 600 gives the message.
                if (N("RU2RIMBORSO1") > N("RU2RESPREC1") + N("RU2RIVER1") - N("RU2UTIOLD1"))
                    log.AddMessaggio(1,
                                     "L'importo del credito richiesto a rimborso non può essere superiore a RU21 col1. + "
                                     "RU25 col.1 - RU24 col.1 (codice credito 23).",
                                     "RU2RX2");
                if (N("RU2RX2") < 0) log.AddMessaggio(2, Eccede("23"), "RU2RX2");
                break;
            case 2: {
                if (modello != ModelloSC) break;
                for (int i = 1; i <= 2; ++i) {
                    const std::string s = std::to_string(i);
                    if (fnDifferenzaF24("76", 2 * i - 1, "RU3UTIOLDP" + s) || fnDifferenzaF24("76", 2 * i, "RU3UTINEWP" + s))
                        log.AddMessaggio(1, "Il valore indicato nel campo Compensazione codice " +
                                                fnCodiceTributoCredito("76", i, modello, 1) +
                                                " diverge da quello riportato dal Mod. F24 (codice credito 76).");
                }
                if (N("RU3RX1") < 0) log.AddMessaggio(2, Eccede("76"), "RU3RX1");
                else if (N("RU3RX2") < 0) log.AddMessaggio(2, Eccede("76"), "RU3RX2");
                break;
            }
            case 7: {
                auto k = fnRigaCatalogoRU("99");
                if (!k) break;
                const int n = k->nCodiceTributo;
                // Comparison with F24 stops two tax codes before the last, while the residuals
                // below are tested on all n. With n equal to 6, codes 1 to 4 are compared, on rows
                // 1 to 8.
                for (int i = 1; i <= n - 2; ++i) {
                    const std::string s = std::to_string(i);
                    if (fnDifferenzaF24("99", 2 * i - 1, "RU5UTIOLDP" + s) || fnDifferenzaF24("99", 2 * i, "RU5UTINEWP" + s))
                        log.AddMessaggio(1, "Il valore indicato nel campo Compensazione codice " +
                                                fnCodiceTributoCredito(k->sCodiceCredito, i, modello, 1) +
                                                " diverge da quello riportato dal Mod. F24 (codice credito 99).");
                }
                // A credit that carries no residual skips the two negative-amount tests that
                // follow.
                if (k->nfResiduo == 0) break;
                if (N("RU5RX") < 0) log.AddMessaggio(2, Eccede("99"), "RU5RX");
                for (int i = 1; i <= n; ++i)
                    if (m_oRecord->Fields().Trova("RU5RXP" + std::to_string(i)) && N("RU5RXP" + std::to_string(i)) < 0)
                        log.AddMessaggio(2, "Il credito utilizzato in compensazione o ceduto nel " + y1 +
                                                " non può eccedere il credito residuo da dichiarazione relativamente al "
                                                "codice tributo " +
                                                fnCodiceTributoCredito(k->sCodiceCredito, i, modello, 1) + ".");
                break;
            }
            case 3:
                sbControlliSezione4ARU(log, *m_oRecord, TotaliRU150,
                                       [this](const std::string& f) { return fnCampoCambiato(f); });
                break;
            case 6:
                sbControlliSezione4CRU(log, *m_oRecord, TotaliRU150);
                break;
            case 10: {
                cContestoLimiteRU k;
                k.nAnno = anno_;
                k.nModello = modello;
                if (auto g = d->RecordFDGeneraleAssoluto()) {
                    if (::Field* f = g->Fields().Trova("D6DATM2"); f && !f->IsEmpty()) {
                        const std::string data = f->Testo();
                        // The year is the first four characters of the date: 20241231 gives 2024.
                        // A shorter value leaves the context's default.
                        if (data.size() >= 4) k.nAnnoFinePeriodo = std::atoi(data.substr(0, 4).c_str());
                    }
                    if (::Field* f = g->Fields().Trova("D6TIPOCONS")) k.sTipoCons = f->Testo();
                }
                k.bRigoRU512Obbligatorio = fnRigoRU512Obbligatorio();
                k.sLimiteAlto = QLocale().toString(2250000.0, 'f', 0).toStdString();
                const std::string cf = d->Dichiarante().CodiceFiscale();
                // Both functions turn a missing result into a plain answer, false here and 0 for
                // the total, so the checks need not deal with an empty Variante.
                k.fnEsisteEccedenza = [d, cf](int anno) {
                    const Variante v = fnRigheSezione3RU(cf, d, 2, 0, 0, anno, 0, "");
                    return !v.ENiente() && v.Booleano();
                };
                k.fnTotaleEccedenza = [d, cf](int anno) {
                    const Variante v = fnRigheSezione3RU(cf, d, 0, 0, 0, anno, 0, "");
                    return v.ENiente() ? 0.0 : v.Doppio();
                };
                sbControlliSezione6CRU(log, *m_oRecord, k);
                break;
            }
            default:
                break;
        }
    } catch (const Errore& e) {
        // An Errore ends the remaining checks of this call, but the messages already logged stay.
        // Other exception types are not caught here.
        suite::MostraMessaggio(" sbControlliPrimaF10 - Errore: " + std::to_string(e.Numero()) + " - " + e.Descrizione(),
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo_);
    }
}

}  // namespace PANNELLI_NS
