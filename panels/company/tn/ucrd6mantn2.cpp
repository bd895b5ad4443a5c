// The TN2 twin: the partners of the transparent company. Its form, its field rules through the
// computation library, the participation quotas against 100%, the urban free zone code and the
// after-deletion routine.
#include <QLocale>

#include <cmath>

#include "base/cp1252.h"
#include "base/errore.h"
#include "com/registro.h"
#include "kel32/kel32.h"
#include "modcodzfu.h"
#include "chiamatetn.h"
#include "pannellitn.h"
#include "prospetti.h"
#include "dialoghitn.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/isa.h"
#include "panels/company/common/chiamate760.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/listacodici.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;
using T = TipoControllo;

namespace {
// The order matters: Carica creates the objects in this sequence and fnTotaleQuoteAbruzzo takes
// the one at position 0, so "cAbruzzo" has to stay first.
constexpr const char* kClassiProspetti[] = {"cAbruzzo", "cRisparmioEnergetico", "cZoneSismiche", "cRicaricaVeicoli", "cBarriere"};
constexpr int CasoZFU = 5010;
constexpr std::size_t LunghezzaDescrizioneZFU = 40;  // characters 3-42 of a "redzfuv1" row
// Shared by the form, the after-change event and the lookup, which all find the zone code's input
// by this number.
constexpr int IndiceZFU = 12;
constexpr int IndiceCalcoloManuale = 3;

// Indexed directly by the result of fnControlloQuote(0): 1 for profits, 2 for losses, 3 for both.
// Entry 0 only keeps the positions aligned, since callers add a message only for 1 to 3.
const char* const kMaggiore[] = {
    "",
    "Il totale delle quote di partecipazione agli utili è maggiore al 100%.",
    "Il totale delle quote di partecipazione alle perdite è maggiore al 100%.",
    "Il totale delle quote di partecipazione agli utili e il totale delle quote \r\ndi partecipazione alle perdite è "
    "maggiore al 100%.",
};
// Same indexing as above, for the result of fnControlloQuote(1).
const char* const kInferiore[] = {
    "",
    "Il totale delle quote di partecipazione agli utili è inferiore al 100%.",
    "Il totale delle quote di partecipazione alle perdite è inferiore al 100%.",
    "Il totale delle quote di partecipazione agli utili e il totale delle quote \r\ndi partecipazione alle perdite sono "
    "ambedue inferiori al 100%.",
};

// The two boxes tagged "TN1" belong to the company's record, and the tag is what makes
// EventoDopoModifica pass that record to the library. Indices are counted per kind of control: 5
// is both the TN2REDPRODOTTO box and the TN2PARTUTIL input. Page numbers follow TagSchede.
// Changing an index means changing the code below that tests for it.
const std::vector<VoceControllo>& FormTN2() {
    static const std::vector<VoceControllo> f = UnisciVoci(
        VociBarraTnPn("TN2"),
        VoceControllo{-1, T::Check, 4, "TN2PERDITETN1", 0, "Perdite in misura piena", "", "TN1"},
        VoceControllo{-1, T::Check, 5, "TN2REDPRODOTTO", 0,
                      "Reddito prodotto in esercizio che inizia successivamente al 4 luglio 2006", "", "TN1"},
        VoceControllo{0, T::CF, 0, "TN2CODFIS", 5002, "Codice fiscale", AzioniCodiceFiscaleTnPn},
        VoceControllo{0, T::Combo, 1, "TN2TPPART", 5003, "Tipo partecipazione",
                      "1 - Posseduta a titolo personale;1|2 - Nell'impresa in regime di contabilità ordinaria;2|"
                      "3 - Nell'impresa in regime di contabilità semplificata;3|"},
        VociAnagraficaTnPn("TN2"),
        VocePartecipazione(0, 5, "TN2PARTUTIL", "Partecipazione utili "),
        VocePartecipazione(0, 6, "TN2PARTPER", "Partecipazione perdite"),
        VoceSpunta(0, 0, "TN2SOCFID", "Società fiduciaria"),
        VoceSpunta(0, 7, "TN2ACCCONISA", "Acconto per contribuenti soggetti agli ISA"),
        VoceControllo{1, T::Input, IndiceZFU, "TN2CODZFU", CasoZFU, "Codice ZFU", "F5;Lista Codici ZFU;F5;True|"},
        VoceDisplay(1, 0, "TN2DESCZFU", ""),
        VoceDisplay(1, 1, "TN2REDIM2", "Reddito o perdita della società"),
        VoceQuota(1, 8, "TN2QTARED2", "Quota reddito imponibile - colonna 4 del modello"),
        VoceDisplay(1, 4, "TN2REDMINIM", "Reddito minimo"),
        VoceQuota(1, 13, "TN2QTAREDMIN", "Quota reddito minimo - colonna 5 del modello"),
        VoceQuota(1, 19, "TN2PENOCOMP", "Perdite non compensate"),
        VoceQuota(1, 29, "TN2QUOPENOCOMP", "Quota Perdite non compensate - colonna 6 del modello"),
        VoceQuota(1, 15, "TN2REDESZFU", "Reddito esente zone franche urbane"),
        VoceQuota(1, 30, "TN2QREDESZFU", "Quota reddito esente zone franche urbane"),
        VoceQuota(1, 31, "TN2PERDZFU", "Perdita da zone franche urbane"),
        VoceQuota(1, 33, "TN2QPERDZFU", "Quota perdita da zone franche urbane"),
        VoceQuota(1, 14, "TN2MAGGBASEIMP4", "Quota Maggiore base imponibile per deduzione forfettaria impianti di distribuzione carburanti"),
        VoceQuota(1, 0, "TN2MAGGBASEIMP3", "Quota Maggiore base imponibile per attività di noleggio occasionale di imbarcazioni e navi"),
        VoceQuota(1, 41, "TN2MAGDOPOIPERA", "Quota maggiore base imponibile per contributi percepiti da imprese in crisi"),
        VoceQuota(1, 44, "TN2QUOSVPER", "Quota Maggiore base imponibile per la quota delle svalutazioni e perdite su crediti"),
        VoceQuota(1, 16, "TN2ECCIRES", "Eccedenza IRES attribuita"),
        VoceControllo{1, T::Check, 6, "TN2PERDITEILLIM", 5007, "Perdite in misura piena"},
        VoceQuota(2, 36, "TN2QUOINVSTVS", "Oneri detraibili: Quota Investimenti in Start-up"),
        VoceQuota(2, 34, "TN2QUOERPAPO", "Quota Erogazioni liberali in favore di partiti politici"),
        VoceQuota(2, 17, "TN2ONRDETR", "Quota Altri oneri"),
        VoceQuota(3, 18, "TN2CIMPEST", "Credito per imposte pagate all'estero"),
        VoceQuota(3, 20, "TN2CIMPFCI", "Credito d'imposta sui fondi comuni d'investimento"),
        VoceQuota(3, 42, "TN2QUIMASCOES", "Quota imposte assolte da controllate estere"),
        VoceQuota(3, 10, "TN2QUOTABR", "Quota di cui per immobili colpiti dal sisma dell'Abruzzo"),
        VoceBottone(3, 4, "...", "Crediti d'imposta per immobili colpiti dal sisma dell'Abruzzo"),
        VoceQuota(3, 21, "TN2ALTRIC", "Altri crediti di imposta "),
        VoceQuota(3, 22, "TN2CDIST", "Crediti di imposta ceduti ai soci"),
        VoceBottone(3, 0, "...", "Crediti d'imposta ceduti ai soci"),
        VoceQuota(4, 23, "TN2RITACC", "Ritenute acconto"),
        VoceQuota(4, 24, "TN2RITESC", "Ritenute da escludere dal calcolo degli acconti"),
        VoceQuota(4, 25, "TN2ACCIRES", "Acconti IRES"),
        VoceQuota(4, 11, "TN2QUORECIMPS", "(di cui Quota recupero imposta sostitutiva"),
        VoceQuota(4, 40, "TN2MAGGBASEIMP5", "Credito riversato da atti di recupero)"),
        VoceQuota(4, 32, "TN2QUOACE", "Quota ACE"),
        VoceQuota(4, 43, "TN2QUOACEDEDO", "Quota Ace dedotta dalla società"),
        VoceQuota(4, 35, "TN2CREDACEINN", "Credito Ace Innovativa da imputare ai soci"),
        VoceQuota(4, 38, "TN2QUOACEINN", "Quota Credito Ace Innovativa"),
        VoceQuota(4, 39, "TN2MAGGBASEIMPR", "Quota Start-up"),
        VoceQuota(4, 37, "TN2QUREUNDE", "Quota redditi rateizzabili"),
        VoceQuota(4, 27, "TN2QUCAMPIONE", "Quota Campione d'Italia"),
        VoceQuota(4, 28, "TN2QUZES", "Quota ZES"),
        VoceQuota(4, 45, "TN2QUACEINN", "Quota Recupero ACE innovativa"),
        VociEsteroTnPn("TN2", 4));
    return f;
}

// A sum rounded half up to three decimals, as the decimal text "0.000" gives it: the sum's
// binary value is first taken to the nearest decimal of nine places, so 60.0005 + 40 counts as
// 100.0005 and rounds to 100.001, never to the binary neighbour's 100.000.
long long Millesimi(double somma) {
    // For 100.0005 this gives 100000500000. The remainder is 500000 and the quotient 100000, so
    // the result is 100001. For 100.0004 the remainder is 400000 and the result stays 100000,
    // which counts as exactly 100%.
    const long long nano = std::llround(somma * 1e9);
    // The remainder takes the sign of the sum, so negative sums need the second test below and
    // round away from zero: -0.0005 becomes -1.
    const long long resto = nano % 1000000;
    long long m = nano / 1000000;
    if (resto >= 500000) ++m;
    else if (resto <= -500000) --m;
    return m;
}

// The tooltip lead-ins of the info event, by input index.
struct VoceTooltip {
    // Compared with the input's Index(): 8, 13 and 29 are the three quotas of the form that have a
    // tooltip.
    int indice;
    // Field the amount is read from. It is not the field shown in the input, and the names do not
    // follow one pattern, so each is written out in full.
    const char* campo;
    const char* testo;
};
const VoceTooltip kTooltip[] = {
    {8, "TN2FFQTARED2", "L'ammontare della \"Quota reddito imponibile\" spettante è: "},
    {13, "TNFF2QTAREDMIN", "L'ammontare della \"Quota reddito minimo\" spettante è: "},
    {29, "TNFF2QUOPENOCOM", "L'ammontare della \"Quota perdite non compensate\" spettante è: "},
};

}  // namespace

ucRd6ManTn2::ucRd6ManTn2() {
    CostruisciForm();
    CreaGriglie();
    // A call without arguments is accepted and passes an empty string.
    RegistraMetodo("DopoCancellazione", [this](Argomenti& a) {
        DopoCancellazione(a.empty() ? std::string() : a[0].Testo());
        return Variante();
    });
}

ucRd6ManTn2::~ucRd6ManTn2() = default;

const std::vector<VoceControllo>& ucRd6ManTn2::Form() const { return FormTN2(); }

std::vector<QString> ucRd6ManTn2::TagSchede() const {
    return {QStringLiteral("Dati socio||MAN"), QStringLiteral("Quota Reddito/Eccedenza||MAN"),
            QStringLiteral("Quota - Oneri/crediti||MAN"), QStringLiteral("||MAN"),
            QStringLiteral("Quota - Rit.Acc./Imposte estero||MAN")};
}

std::string ucRd6ManTn2::MessaggioPrerequisito() const {
    return "Per poter compilare il presente quadro TN2 è necessario aver compilato il quadro TN1";
}

void ucRd6ManTn2::RiportiAnnoPrecedente() { chiamatetn::RiportiAnnoPrec(true); }

// Gives null for an index outside the list, which includes every index while no prospects are
// loaded. The list keeps ownership, so the pointer must not be held across Carica or Rilascia,
// which empty it.
ProspettoDetrazione* ucRd6ManTn2::Prospetto(int i) const {
    return i >= 0 && i < static_cast<int>(prospetti_.size()) ? prospetti_[static_cast<std::size_t>(i)].get() : nullptr;
}

bool ucRd6ManTn2::Carica() {
    // The five prospect objects, in their order (none until the prospect classes are installed).
    prospetti_.clear();
    // The objects are created before the base class loads, so whatever that load runs can already
    // find them. With no factory installed the list stays empty, and the code that uses it allows
    // for that.
    if (const CreaProspetto& crea = ProspettiTN2())
        for (const char* c : kClassiProspetti) prospetti_.push_back(crea(c));
    if (!ucRd6ManTnPn::Carica()) return false;
    return true;
}

std::vector<std::shared_ptr<::Record>> ucRd6ManTn2::RecordDisattivazione() const {
    auto v = ucRd6ManTnPn::RecordDisattivazione();
    // The energy expenses record goes last, the same place it has in the list DopoCancellazione
    // builds.
    v.push_back(m_oRecordSpeseEneTN1);
    return v;
}

void ucRd6ManTn2::Rilascia() {
    ucRd6ManTnPn::Rilascia();
    prospetti_.clear();
}

void ucRd6ManTn2::FineInizializzazione() {
    try {
        // Passing 0 fills in the zone description without a message box for an unknown code while
        // the panel is being set up.
        fnControllaCodiceZFU(0);
        // Writing the description can mark the record as changed, so the mark is dropped after it
        // and not before.
        if (m_oRecord) m_oRecord->setChanged(false);
    } catch (...) {
        // errors ignored here, as at the end of every set-up
    }
}

// ---- key routine: TN1 and linked records cleared and keyed for the new element --------------------

void ucRd6ManTn2::CreaRecordAggiuntivi() {
    m_oRecordSpeseEneTN1 = m_oPds->Record(4);
    // Record 4 works on the archive behind handle 0. DopoCancellazione ties its own copy of the
    // record in the same way.
    m_oRecordSpeseEneTN1->fdArchivio(m_oPds->Handle(0));
    m_oRecordSpeseEneTN1->Clear();
}

// Ties the linked records to the partner on screen: after the clearing, each one that exists
// receives the partner's element number. For partner 3, all three hold 3.
void ucRd6ManTn2::sbImpostaChiaveAltri() {
    // The TN1 record is the company's one record, the same for every partner, and stays as it is.
    sbAzzeraCollegati();
    const long long n = m_oRecord->Field("QUNUQUA").Intero();
    // The number is stored under R6NUQUA in the two section records, but under QUNUQUA in the CFC
    // record.
    if (m_oRecord_SEZ_IV_VI) m_oRecord_SEZ_IV_VI->Field("R6NUQUA").SetValue(n);
    if (m_oRecord_SEZ_V) m_oRecord_SEZ_V->Field("R6NUQUA").SetValue(n);
    if (m_oRecordProspettoCFC) m_oRecordProspettoCFC->Field("QUNUQUA").SetValue(n);
    // Done after the keys are written, so that keying the records does not count as a change to
    // save.
    for (const auto& r : {m_oRecord_SEZ_IV_VI, m_oRecord_SEZ_V, m_oRecordProspettoCFC})
        if (r) r->setChanged(false);
}

// ---- load: prospects, quota message, recalculation ---------------------------------------------------

void ucRd6ManTn2::CalcolaProspetti() {
    const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    const short n = static_cast<short>(m_oRecord->Field("QUNUQUA").Intero());
    const double quota = m_oRecord->Field("TN2PARTUTIL").Numero();
    for (const auto& p : prospetti_)
        if (p) p->CalcolaProspettoCorrenteManutenzione(cf, n, quota);
    if (const CaricaGriglie& g = GriglieTN2()) g(this);
}

void ucRd6ManTn2::ProspettiEGriglie() { CalcolaProspetti(); }

void ucRd6ManTn2::MessaggioQuoteLettura() {
    Log* log = LogMessaggi();
    // Emptied before the check, so a message from the previously loaded partner does not stay on
    // view. Loading adds its message at level 7, an edit at level 1.
    if (log) log->ClearMessaggiGenerali();
    const short q = fnControlloQuote(0);
    if (log && q >= 1 && q <= 3) log->AddMessaggio(QStringLiteral("TN2PARTUTIL"), QString::fromUtf8(kMaggiore[q]), 7);
}

// Takes the company, partner and linked records through the library as string copies and puts the
// results back. The steps depend on each other: the TN1 buffer is initialised first, the linked
// records are read and then computed, and the starting-date box is set last, on the records as the
// library left them.
void ucRd6ManTn2::sbAggiornaProspetti() {
    // 1.-3. The TN1 record from the library.
    std::string doppio = BufferDoppio();
    std::string tn1 = m_oRecord1->buffer();
    chiamatetn::InizializzaBuffer(doppio, tn1, static_cast<int32_t>(statoRecord_));
    m_oRecord1->setBuffer(tn1);
    m_oRecord1->setChanged(false);
    // 4.-5. The linked records filled and computed.
    std::string s4 = m_oRecord_SEZ_IV_VI->buffer(), s7 = m_oRecord_SEZ_V->buffer(), cfc = m_oRecordProspettoCFC->buffer();
    chiamatetn::LeggiProspetti(true, s4, s7, cfc, doppio);
    m_nElementiRM = chiamatetn::CalcolaProspetti(true, s4, s7, cfc, doppio);
    // The element is the leading part of the double buffer and is cut to the record's own length.
    // Unlike in the PN2 panel, sbRicalcolaElemento does not undo what the library wrote here.
    m_oRecord->setBuffer(std::string_view(doppio).substr(0, m_oRecord->buffer().size()));
    m_oRecord_SEZ_IV_VI->setBuffer(s4);
    m_oRecord_SEZ_V->setBuffer(s7);
    m_oRecordProspettoCFC->setBuffer(cfc);
    // 6. A period that starts after 4 July 2006.
    if (m_oRecord->Field("TN2CALCMAN").Testo() == "N") {
        bool dopo = false;
        // The date is compared as a yyyymmdd number: 20060704 leaves the box empty and 20060705
        // ticks it. Without the general record or this field, the box is emptied.
        if (auto g = Dichiarazione()->RecordGenerale(); g && g->Fields().Trova("D6DATM1"))
            dopo = g->Field("D6DATM1").Intero() > 20060704;
        m_oRecord1->Field("TN2REDPRODOTTO").SetValue(dopo ? "X" : "");
    }
    // 7. The records left unchanged, the enable pass.
    sbImpostaModificato(false);
    // The enable rules read the records, TN2CALCMAN and TN1TIPOTRASPAR among them, so they run
    // when all the buffers are in place.
    sbAbilitaCampi();
}

void ucRd6ManTn2::sbRicalcolaElemento() {
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("TN2DEFIN").SetValue("S");
    sbAggiornaProspetti();
    // A return whose dictionary lacks the quadri of the ISA check (RS, RF) gives no ISA subject
    // rather than stopping the load before its recalculation.
    short isa = 0;
    try {
        // Only an Errore counts as "no ISA subject"; any other exception goes on to the caller.
        isa = fnVerificaQuadriIsa(Dichiarazione(), true, "", true, "");
    } catch (const Errore&) {
        isa = 0;
    }
    // The flag is only ever set here. A result of 0 leaves whatever the element already holds.
    if (isa > 0) m_oRecord->Field("TN2ACCCONISA").SetValue("X");
    // Recalculates through the manual-calculation box's own event, as if the user had changed it.
    // This also refreshes the zone description and the controls.
    if (suite::ui::KelCheck* c = KelCheck(IndiceCalcoloManuale)) EventoDopoModifica(*c);
    sbChiudiRicalcolo();
}

// ---- field events ---------------------------------------------------------------------------------

short ucRd6ManTn2::EventoDopoModifica(KelControlloBase& c) {
    const std::string campo = c.KelMacro();
    const short caso = static_cast<short>(c.KelCase());
    short risultato = 0;
    // A box other than the manual-calculation one calls this method again for that box. The second
    // call takes the direct branch, so the recursion stops there. Ticking box 4, for example,
    // sends TN1 to the library, runs the rule of box 3 and returns 0.
    if (auto* k = dynamic_cast<suite::ui::KelCheck*>(&c)) {
        // 1. The TN1 boxes tell the library of the TN1 record (a copy: nothing comes back).
        if (KelTagDi(k) == QLatin1String("TN1")) {
            chiamatetn::RefreshTN1(m_oRecord1->buffer());
        }
        // 2.-3. Every box runs the after-field routine of the manual-calculation flag; its own
        // result is only taken for that flag's box.
        if (k->Index() == IndiceCalcoloManuale) risultato = fnDopoCampo(campo, caso);
        else if (suite::ui::KelCheck* cm = KelCheck(IndiceCalcoloManuale)) EventoDopoModifica(*cm);
        // 4. The urban free zone description.
        fnControllaCodiceZFU(0);
        // Comes after the rules and the zone description, so the controls show the final values.
        AggiornaControlli();
        return risultato;
    }
    if (dynamic_cast<suite::ui::KelCF*>(&c) || dynamic_cast<suite::ui::KelCombo*>(&c)) {
        risultato = fnDopoCampo(campo, caso);
        AggiornaControlli();
        return risultato;
    }
    const int i = c.Index();
    // Has to come before fnDopoCampo below: with automatic calculation that routine copies the
    // Abruzzo prospect's total into the element, and the total depends on the new profit share.
    if (i == 5) CalcolaProspetti();
    if (i == 5 || i == 6) {
        Log* log = LogMessaggi();
        // Emptied first, so correcting a share removes the old warning and repeated edits do not
        // pile up copies of it.
        if (log) log->ClearMessaggiGenerali();
        const short q = fnControlloQuote(0);
        if (log && q >= 1 && q <= 3) log->AddMessaggio(QString::fromUtf8(kMaggiore[q]), 1);
        AggiornaInfo();
    }
    // The only call that passes 1: an unknown code brings up the message box only when the user
    // has just changed the code.
    if (i == IndiceZFU) fnControllaCodiceZFU(1);
    risultato = fnDopoCampo(campo, caso);
    AggiornaControlli();
    return risultato;
}

short ucRd6ManTn2::fnDopoCampo(const std::string& campo, short caso) {
    // The library's answer is not read: every change goes on. With automatic calculations the
    // Abruzzo quota is the prospect's total.
    return DopoCampoDoppio(campo, caso, {.soci = true, .sulElemento = [this] {
        // With manual calculation the typed quota is kept. The test for an empty list matters as
        // well: without prospects the total would be 0 and would overwrite the amount. The text is
        // cut to the field's own decimals, so with two of them 12.345678 is stored as 12.35.
        if (m_oRecord->Field("TN2CALCMAN").Testo() == "N" && !prospetti_.empty())
            // The double sum is stored to the field's decimals (the amount field refuses more).
            m_oRecord->Field("TN2QUOTABR")
                .SetValue(QString::number(fnTotaleQuoteAbruzzo(), 'f', m_oRecord->Field("TN2QUOTABR").Decimali()).toStdString());
    }});
}

double ucRd6ManTn2::fnTotaleQuoteAbruzzo() const {
    ProspettoDetrazione* a = Prospetto(0);
    // Answers 0 when the Abruzzo prospect does not exist.
    return a ? a->TotaleQuoteSoci() : 0;
}

void ucRd6ManTn2::RegoleAbilitazioneFinali() {
    // Box 4, losses in full, is enabled only when there is a TN1 record and its TN1TIPOTRASPAR is
    // not "2".
    if (suite::ui::KelCheck* c = KelCheck(4)) c->setEnabled(m_oRecord1 && m_oRecord1->Field("TN1TIPOTRASPAR").Testo() != "2");
    // Box 5, the starting-date box, is closed during automatic calculation, because
    // sbAggiornaProspetti then derives it from the return's date.
    if (suite::ui::KelCheck* c = KelCheck(5)) c->setEnabled(m_oRecord->Field("TN2CALCMAN").Testo() != "N");
}

// The action's name is ignored: any action on the zone code's input opens the list.
void ucRd6ManTn2::EventoAzione(KelControlloBase& c, const QString&) {
    if (!dynamic_cast<suite::ui::KelInput*>(&c) || c.Index() != IndiceZFU || dynamic_cast<suite::ui::KelCF*>(&c)) return;
    ::Field& codice = m_oRecord->Field("TN2CODZFU");
    std::string buffer(200, ' ');
    const std::string grezzo = codice.RawValue();
    // The code as stored goes at the start of the row buffer, and the rest stays blank.
    buffer.replace(0, grezzo.size(), grezzo);
    // A result other than 0 ends here, and the code and its description keep their values.
    if (fnConsultaTabella("redzfuv1", buffer) != 0) return;
    // The row must hold at least 42 characters, 2 for the code and 40 for the description. A
    // shorter one is padded with blanks, so that both substr calls below stay within it.
    buffer.resize(std::max<std::size_t>(buffer.size(), 2 + LunghezzaDescrizioneZFU), ' ');
    codice.SetRawValue(buffer.substr(0, 2));
    // The change is marked explicitly, next to the raw write of the code.
    m_oRecord->setChanged(true);
    m_oRecord->Field("TN2DESCZFU").SetValue(buffer.substr(2, LunghezzaDescrizioneZFU));
    AggiornaControlli();
}

void ucRd6ManTn2::EventoInfo(KelControlloBase& c, QString& testo) {
    testo.clear();
    // Tooltips need an input control and a TN2FFRFCOD34 above zero. Otherwise the text stays
    // empty.
    if (dynamic_cast<suite::ui::KelInput*>(&c) && m_oRecord && m_oRecord->Field("TN2FFRFCOD34").Numero() > 0) {
        for (const auto& v : kTooltip) {
            if (v.indice != c.Index()) continue;
            const double importo = m_oRecord->Field(v.campo).Numero();
            // Rounded to whole euros with Italian grouping, so 12345.5 reads "12.346". A zero
            // amount is left out as a figure.
            const QString cifra = importo == 0 ? QString() : QLocale(QLocale::Italian).toString(std::round(importo), 'f', 0);
            testo = QString::fromUtf8(v.testo) + cifra + QStringLiteral(" euro");
        }
    }
    // Also called with an empty text, so that the scroller is told when a control has nothing to
    // show.
    if (ucScroller()) ucScroller()->ShowInfoToolTip(&c, testo);
}

// ---- urban free zone -------------------------------------------------------------------------------

short ucRd6ManTn2::fnControllaCodiceZFU(short nSegnala) {
    if (!m_oRecord) return 0;
    ::Field& codice = m_oRecord->Field("TN2CODZFU");
    // Kept from before the description is written, so that an edit already pending is not lost
    // when the mark is set again at the end.
    const bool cambiato = m_oRecord->Changed();
    const long long n = codice.IsEmpty() ? 0 : codice.Intero();
    if (n == 0) {
        m_oRecord->Field("TN2DESCZFU").SetValue("");
    } else {
        ListaCodici lista;
        sbCaricaListaZFU(lista);
        QString descrizione;
        if (fnTrovaCodiceLista(lista, static_cast<short>(n), descrizione)) {
            // The list gives Unicode text, while the record field is filled with Windows-1252
            // bytes. Without the conversion accented letters would be stored wrongly.
            m_oRecord->Field("TN2DESCZFU").SetValue(suite::Utf8ToCp1252(descrizione.toStdString()));
        } else {
            m_oRecord->Field("TN2DESCZFU").SetValue("");
            if (nSegnala != 0)
                suite::MostraMessaggio("Codice inesistente.", suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
        }
    }
    // This never lowers the mark: it stays on if it was on before, or if writing the description
    // turned it on. That is why FineInizializzazione resets it afterwards.
    m_oRecord->setChanged(cambiato || m_oRecord->Changed());
    // Display 0 is the description's own control. It is refreshed here directly, so it is up to
    // date even when the caller does not refresh the others.
    if (suite::ui::KelDisplay* d = KelDisplay(0)) d->AggiornaDaRecord();
    return 0;
}

// ---- participation quotas ------------------------------------------------------------------------

short ucRd6ManTn2::fnControlloQuote(short modo) {
    try {
        auto r = RecordScansione();
        const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
        const long long corrente = m_oRecord->Field("QUNUQUA").Intero();
        double utili = 0, perdite = 0;
        bool incontrato = false;
        for (int s = r->Requery(); s == 0 && !r->Eof(); s = r->MoveNext()) {
            // Stops at the first row outside the set, which relies on the rows of one company
            // being next to each other.
            if (!StessoElementoQuote(*r, cf)) break;
            if (r->Field("QUNUQUA").Intero() != corrente) {
                perdite += r->Field("TN2PARTPER").Numero();
                utili += r->Field("TN2PARTUTIL").Numero();
            } else {
                // For the partner on screen, the values come from the panel's record, so an edit
                // not yet saved already counts.
                perdite += m_oRecord->Field("TN2PARTPER").Numero();
                utili += m_oRecord->Field("TN2PARTUTIL").Numero();
                incontrato = true;
            }
        }
        // A partner not yet in the archive was not met in the scan and is added here. Otherwise a
        // new partner's shares would be missing from both totals.
        if (!incontrato) {
            perdite += m_oRecord->Field("TN2PARTPER").Numero();
            utili += m_oRecord->Field("TN2PARTUTIL").Numero();
        }
        // Compared in whole thousandths, so 100% is 100000 and the tiny errors of adding doubles
        // cannot tip the result. The PN2 panel compares its plain sum instead.
        const long long u = Millesimi(utili), p = Millesimi(perdite), cento = 100000;
        if (modo == 0) return static_cast<short>((u > cento ? 1 : 0) + (p > cento ? 2 : 0));
        if (modo == 1) return static_cast<short>((u < cento ? 1 : 0) + (p < cento ? 2 : 0));
        return 0;
    } catch (...) {
        // A failed scan reads as 0, so no message is added because of it.
        return 0;
    }
}

void ucRd6ManTn2::ControlliScheda(int scheda) {
    // Only the partner's data page, number 0, has a check: that is where the two shares are
    // entered.
    if (scheda == 0) sbAvvisiQuoteInferiori();
}

// Warns about totals under 100%. It does not empty the log first, so the message joins those
// already there. The information is refreshed even when there is nothing to add.
void ucRd6ManTn2::sbAvvisiQuoteInferiori() {
    const short q = fnControlloQuote(1);
    if (Log* log = LogMessaggi(); log && q >= 1 && q <= 3) log->AddMessaggio(QString::fromUtf8(kInferiore[q]), 1);
    AggiornaInfo();
}

// ---- after a save, after a deletion ------------------------------------------------------------------

void ucRd6ManTn2::AvvisiDopoSalvataggio() {
    // Passes the saved partner's buffer to the library before the invalidation and the state
    // update. The PN2 panel has no such step.
    chiamatetn::AggiornaAnag(m_oRecord->buffer());
    // Disattiva without argument: the after-save form.
    if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
    std::string chiave = m_oQuadro->Chiave();
    Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
}

void ucRd6ManTn2::DopoCancellazione(const std::string&) {
    // The argument is not used: the quadro is always "760_TN2".
    const std::string chiave = "760_TN2";
    auto pds = std::make_unique<Pds>();
    DescrittoreQuadro* q = Dichiarazione() ? Dichiarazione()->Quadro(chiave) : nullptr;
    // If the quadro is missing, its descriptor does not load or the first handle is negative, the
    // whole routine is skipped, including the state update at the end.
    if (q && pds->Load(q->NomeDescrittore()) && pds->Handle(0) >= 0) {
        DescrittoreQuadro* attivo = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
        // The linked records' numbers come from the active quadro's archive list. When no quadro
        // is active, the TN2 one is used, so the pointer is valid below.
        if (!attivo) attivo = q;
        auto spese = pds->Record(4);
        spese->fdArchivio(pds->Handle(0));
        // The list is positional: the element first, then record 3, then the records the archive
        // list gives at places 1, 4 and 2, and the energy expenses last. Keep this order when
        // adding a record.
        std::vector<std::shared_ptr<::Record>> r = {pds->Record(0), pds->Record(3), pds->Record(attivo->ListaArchivi(1)),
                                                    pds->Record(attivo->ListaArchivi(4)), pds->Record(attivo->ListaArchivi(2)),
                                                    spese};
        // The library's environment is set up before the invalidation runs.
        chiamatetn::SettaAmbiente();
        sbDisattivaCancellato(m_oDisattivazione, Dichiarazione(), r, chiave);
        std::string k = chiave;
        Dichiarazione()->AggiornaStatoQuadro(k, true, false);
    }
}

// Makes both panels available and has to run before either is requested. The prospects and dialogs
// are registered first, then the two classes, and finally the quadro keys are tied to the
// identifiers those classes were registered under.
void RegistraPannelliTN() {
    RegistraProspettiTN();
    RegistraDialoghiTN();
    // The function builds a new panel at each request, so two open panels share no records or
    // prospects through this registration.
    suite::RegistraClasse(ProgIdTN2, [] { return std::make_shared<ucRd6ManTn2>(); });
    suite::RegistraClasse(ProgIdPN2, [] { return std::make_shared<ucRd6ManPn2>(); });
    // The key is the same text that DopoCancellazione uses to find the quadro, so the two have to
    // change together.
    suite::ui::RegistraPannelloQuadro("760_TN2", ProgIdTN2);
    suite::ui::RegistraPannelloQuadro("760_PN2", ProgIdPN2);
}

}  // namespace PANNELLI_NS
