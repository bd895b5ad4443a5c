// The PN2 twin: the beneficiaries of a trust. Its form, its field rules through the computation
// library (a change the library stops at its first step ends there), the participation quota
// against 100%, the foreign-state lookup and the after-deletion routine.
#include <QKeyEvent>

#include "base/errore.h"
#include "chiamatetn.h"
#include "pannellitn.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/company/common/chiamate760.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;
using T = TipoControllo;

namespace {
// Input index of the foreign-state code. The form gives it to the PN2STATO entry and EventoAzione
// recognises the control by it, so both have to use this one constant.
constexpr int IndiceStato = 19;
// Widths inside the lookup buffer: the code takes characters 0-3 and the description 4-23.
// EventoAzione uses the same two widths to fill the buffer and to read the chosen row back.
constexpr int LunghezzaCodiceStato = 4;
constexpr int LunghezzaDescrizioneStato = 20;
constexpr const char* MessaggioQuotaPN2 = "Il totale delle quote di partecipazione è maggiore al 100%.";

// In the entries written out in full the first number is the page, in the order of TagSchede with
// -1 for the bar, the third value is the control's index and the number after the field name is
// the case given to fnDopoCampo. The table is a local static, built at the first call and then
// shared by each panel, so it has to stay free of per-panel data.
const std::vector<VoceControllo>& FormPN2() {
    static const std::vector<VoceControllo> f = UnisciVoci(
        VociBarraTnPn("PN2"),
        VoceControllo{-1, T::Check, 0, "PN2PERDITEPN1", 5009, "Perdite in misura piena"},
        VoceControllo{0, T::CF, 0, "PN2CODFIS", 5002, "Codice fiscale", AzioniCodiceFiscaleTnPn},
        VoceControllo{0, T::Input, IndiceStato, "PN2STATO", 5008, "Codice",
                      "F5;Lista per codice;F5;True|F4;Lista per descrizione;F4;False|"},
        VoceDisplay(0, 0, "PN2DESCRSTATO", "Stato estero"),
        VociAnagraficaTnPn("PN2"),
        VocePartecipazione(0, 5, "PN2PARTUTIL", "Partecipazione %"),
        VoceDisplay(1, 1, "PN2REDIM2", "Reddito o perdita del Trust"),
        VoceQuota(1, 8, "PN2QTARED2", "Importo imputato"),
        VoceQuota(1, 12, "PN2QTAMAGGAMM", "Quota Maggiore base imponibile per deduzione forfettaria impianti di distribuzione carburanti"),
        VoceQuota(1, 11, "PN2QTAMAGGIMP3", "Quota Maggiore base imponibile per attività di noleggio occasionale di imbarcazioni e navi"),
        VoceQuota(1, 27, "PN2MAGDOPOIPERA", "Quota Maggiore base imponibile per contributi percepiti da imprese in crisi"),
        VoceQuota(1, 32, "PN2MAGSVALPERCR", "Quota Maggiore base imponibile per la quota delle svalutazioni e perdite su crediti"),
        VoceQuota(1, 16, "PN2ECCIRES", "Quota eccedenza IRES attribuita"),
        VoceQuota(2, 18, "PN2CIMPEST", "Credito per imposte pagate all'estero"),
        VoceQuota(2, 20, "PN2CIMPFCI", "Credito d'imposta sui fondi comuni d'investimento"),
        VoceQuota(2, 28, "PN2QUIMASCOES", "Quota imposte assolte da controllate estere"),
        VoceQuota(2, 21, "PN2ALTRIC", "Quota altri crediti di imposta "),
        VoceQuota(2, 22, "PN2CDIST", "Crediti di imposta ceduti ai beneficiari"),
        VoceBottone(2, 0, "...", "Crediti d'imposta ceduti ai beneficiari"),
        VoceQuota(3, 23, "PN2RITACC", "Quota ritenute"),
        VoceQuota(3, 24, "PN2RITESC", "Quota ritenute (di cui da escludere dal calcolo degli acconti)"),
        VoceQuota(3, 25, "PN2ACCIRES", "Quota acconti IRES"),
        VoceQuota(3, 14, "PN2ACCIRESREC", "(di cui Credito riservato da atti di recupero)"),
        VoceQuota(3, 17, "PN2QUOACE", "Quota ACE"),
        VoceDisplay(3, 4, "PN2CREDACEINN", "Credito ACE innovativa da imputare ai beneficiari"),
        VoceQuota(3, 31, "PN2QUOACEINN", "Quota beneficiario"),
        VoceQuota(3, 13, "PN2QTAPLATUNDE", "Quota redditi rateizzabili"),
        VoceQuota(3, 0, "PN2QTAMAGGIMP2", "Quota Start-up"),
        VoceQuota(3, 6, "PN2RECIMPSOST", "Quota Recupero imposta sostitutiva"),
        VoceQuota(3, 15, "PN2QTACAMITA", "Quota Campione d'Italia"),
        VoceQuota(3, 10, "PN2QTAZES", "Quota ZES"),
        VoceQuota(3, 33, "PN2QTARECACEINN", "Quota Recupero ACE innovativa"),
        VociEsteroTnPn("PN2", 3),
        VoceDisplay(4, 2, "PN2REESZFU", "Reddito esente da zone franche urbane"),
        VoceQuota(4, 29, "PN2QREESZFU", "Quota reddito esente zone franche urbane"),
        VoceDisplay(4, 3, "PN2PERZFU", "Perdita da zone franche urbane"),
        VoceQuota(4, 30, "PN2QPERZFU", "Quota perdita da zone franche urbane"));
    return f;
}

}  // namespace

ucRd6ManPn2::ucRd6ManPn2() {
    // Called from this constructor because a virtual call made while the base class is being
    // constructed would not reach this class's Form().
    CostruisciForm();
    RegistraMetodo("DopoCancellazioneConChiave", [this](Argomenti& a) {
        // mParam: an array of the deleted element's buffer and the quadro key.
        std::string buffer, chiave;
        // An argument that is absent or not an array leaves both strings empty, and a one-element
        // array leaves the key empty. The routine is still called and decides by itself what to do
        // with them.
        if (!a.empty() && a[0].EArray()) {
            const auto& v = a[0].Elementi();
            if (v.size() > 0) buffer = v[0].Testo();
            if (v.size() > 1) chiave = v[1].Testo();
        }
        DopoCancellazioneConChiave(buffer, chiave);
        return Variante();
    });
}

const std::vector<VoceControllo>& ucRd6ManPn2::Form() const { return FormPN2(); }

std::vector<QString> ucRd6ManPn2::TagSchede() const {
    return {QStringLiteral("Dati beneficiario||MAN"), QStringLiteral("Quota Reddito/Eccedenza||MAN"),
            QStringLiteral("Quota - Crediti||MAN"), QStringLiteral("Quota - Rit.Acc./Imposte estere||MAN"),
            QStringLiteral("Redditi da Zone Franche Urbane||MAN")};
}

std::string ucRd6ManPn2::MessaggioPrerequisito() const {
    return "Per poter compilare il presente quadro PN2 è necessario aver compilato il quadro PN1";
}

// The flag selects the twin: this class passes false and the TN2 panel true, here as in
// LeggiProspetti and CalcolaProspetti.
void ucRd6ManPn2::RiportiAnnoPrecedente() { chiamatetn::RiportiAnnoPrec(false); }

std::string ucRd6ManPn2::MappaAiuto() const { return m_oPds ? m_oPds->HelpFile() : std::string(); }

void ucRd6ManPn2::FineInizializzazione() {
    fnDopoCampo("PN2PARTUTIL", CasoCalcoloManuale);
    // The rule just run may have written computed values into the element. Without this reset,
    // merely opening the panel could count as an edit.
    if (m_oRecord) m_oRecord->setChanged(false);
}

void ucRd6ManPn2::keyPressEvent(QKeyEvent* e) {
    // Ctrl+M and Ctrl+Shift+M: the help of the focused control (nothing without a help object).
    const auto m = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Alt is part of the mask, so a combination with Alt held down does not match and goes on to
    // the base class.
    if (e->key() == Qt::Key_M && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))) {
        if (m_oHelp) fnMostraHelpControllo(m_oHelp->TestoHelp(), ActiveControl(), m & Qt::ShiftModifier, 0);
        // Accepted even when there is no help object, so the shortcut never reaches the base class
        // handler.
        e->accept();
        return;
    }
    ucRd6ManTnPn::keyPressEvent(e);
}

// ---- key routine: the four other records cleared and keyed ---------------------------------------

void ucRd6ManPn2::sbImpostaChiaveAltri() {
    if (m_oRecord1) m_oRecord1->Clear();
    sbAzzeraCollegati();
    // A new element starts with both flags at "N". They are written before the changed marks are
    // dropped, so these defaults do not count as input from the user.
    m_oRecord->Field("PN2STAMP").SetValue("N");
    m_oRecord->Field("PN2CALCMAN").SetValue("N");
    sbImpostaModificato(false);
}

// ---- load -----------------------------------------------------------------------------------------

void ucRd6ManPn2::DopoLetturaStato0() {
    // Reruns the state code's own rule, with the same case 5008 the form gives the field, so a
    // stored code is treated like one just typed. An empty code runs nothing.
    if (!m_oRecord->Field("PN2STATO").IsEmpty()) fnDopoCampo("PN2STATO", 5008);
}

// Loading uses level 7, while an edit of the quota in EventoDopoModifica uses level 1.
void ucRd6ManPn2::MessaggioQuoteLettura() { MessaggioQuote(7); }

void ucRd6ManPn2::MessaggioQuote(int livello) {
    Log* log = LogMessaggi();
    // A total of 100 or less takes the else branch and removes the general messages. So does a
    // check that failed, because fnControlloQuote answers 0 on an exception.
    if (fnControlloQuote(0) == 1) {
        if (log) log->AddMessaggio(QString::fromUtf8(MessaggioQuotaPN2), livello);
    } else if (log) {
        log->ClearMessaggiGenerali();
    }
    AggiornaInfo();
}

// Refreshes the panel's records through the library. The library works on string copies of the
// buffers, and each copy is put back into its record once the calls are done. The double buffer
// carries the element at its start.
void ucRd6ManPn2::sbAggiornaProspetti() {
    std::string doppio = BufferDoppio();
    std::string pn1 = m_oRecord1->buffer();
    chiamatetn::InizializzaBuffer(doppio, pn1, static_cast<int32_t>(statoRecord_));
    m_oRecord1->setBuffer(pn1);
    m_oRecord1->setChanged(false);
    std::string s4 = m_oRecord_SEZ_IV_VI->buffer(), s7 = m_oRecord_SEZ_V->buffer(), cfc = m_oRecordProspettoCFC->buffer();
    // Reading comes before computing: the second call works on the three linked buffers and the
    // double buffer the first one has filled.
    chiamatetn::LeggiProspetti(false, s4, s7, cfc, doppio);
    m_nElementiRM = chiamatetn::CalcolaProspetti(false, s4, s7, cfc, doppio);
    // Only the leading part of the double buffer, as long as the element's present buffer, belongs
    // to the element. With a 1000-byte element, bytes 0-999 are taken and the rest is left out.
    m_oRecord->setBuffer(std::string_view(doppio).substr(0, m_oRecord->buffer().size()));
    m_oRecord_SEZ_IV_VI->setBuffer(s4);
    m_oRecord_SEZ_V->setBuffer(s7);
    m_oRecordProspettoCFC->setBuffer(cfc);
    // Set after the buffer has been replaced, since setBuffer would overwrite it.
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("PN2DEFIN").SetValue("S");
    sbImpostaModificato(false);
    sbAbilitaCampi();
}

void ucRd6ManPn2::sbRicalcolaElemento() {
    // Set before the copy below is taken, so the flag is in the copy and survives the restore.
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("PN2DEFIN").SetValue("S");
    // The refresh fills the other four records; what it wrote into the element is dropped.
    const std::string copia = m_oRecord->buffer();
    sbAggiornaProspetti();
    m_oRecord->setBuffer(copia);
    // The rule runs on the restored element, with the linked records already refreshed.
    fnDopoCampo("PN2CALCMAN", CasoCalcoloManuale);
    sbChiudiRicalcolo();
}

// ---- field events ---------------------------------------------------------------------------------

short ucRd6ManPn2::EventoDopoModifica(KelControlloBase& c) {
    // The field rule runs before the quota check, so the total is taken on the values the rule
    // leaves in the record.
    const short r = fnDopoCampo(c.KelMacro(), static_cast<short>(c.KelCase()));
    // Index 5 is the participation input, PN2PARTUTIL. Indices are counted per kind of control, so
    // the type is tested together with the number.
    if (dynamic_cast<suite::ui::KelInput*>(&c) && !dynamic_cast<suite::ui::KelCF*>(&c) && c.Index() == 5) MessaggioQuote(1);
    AggiornaControlli();
    return r;
}

short ucRd6ManPn2::fnDopoCampo(const std::string& campo, short caso) {
    // A change the library stops ends at its first step.
    return DopoCampoDoppio(campo, caso,
                          {.soci = false, .rifiutato = [](int32_t esito) {
                               // Given the library's outcome, this decides whether the change
                               // counts as refused. The TN2 panel passes no such function and
                               // carries on whatever the answer.
                               return c760::DopoCampoRifiutato(c760::Chiamante::PN2, esito);
                           }});
}

void ucRd6ManPn2::EventoAzione(KelControlloBase& c, const QString& azione) {
    // Only the foreign-state input has a lookup here. Other controls, and actions other than F4
    // and F5, leave the record untouched.
    if (!dynamic_cast<suite::ui::KelInput*>(&c) || dynamic_cast<suite::ui::KelCF*>(&c) || c.Index() != IndiceStato) return;
    if (azione != QLatin1String("F4") && azione != QLatin1String("F5")) return;
    std::string buffer(4096, ' ');
    auto metti = [&](const std::string& v, std::size_t da, std::size_t n) {
        // Pads or cuts the value to exactly n characters, so the buffer keeps its length and its
        // columns. With n = 4, "A1" becomes "A1" and two blanks.
        buffer.replace(da, n, (v + std::string(n, ' ')).substr(0, n));
    };
    metti(m_oRecord->Field("PN2STATO").RawValue(), 0, LunghezzaCodiceStato);
    std::string vista = "Unitesv3";
    // F5 searches by code and passes only the code. F4 searches by description, so it passes that
    // as well and uses the other view.
    if (azione == QLatin1String("F4")) {
        metti(m_oRecord->Field("PN2DESCRSTATO").RawValue(), LunghezzaCodiceStato, LunghezzaDescrizioneStato);
        vista = "Unitesv4";
    }
    const int esito = fnConsultaTabella(vista, buffer);
    // Restores the full length whatever the lookup left, because substr throws when its start lies
    // past the end of the string.
    buffer.resize(4096, ' ');
    // Any result but 0 leaves code and description as they were and puts the focus back on the
    // input.
    if (esito != 0) {
        if (suite::ui::KelInput* k = KelInput(IndiceStato)) k->setFocus();
        return;
    }
    m_oRecord->Field("PN2STATO").SetValue(buffer.substr(0, LunghezzaCodiceStato));
    m_oRecord->Field("PN2DESCRSTATO").SetValue(buffer.substr(LunghezzaCodiceStato, LunghezzaDescrizioneStato));
    AggiornaControlli();
}

// ---- quota ----------------------------------------------------------------------------------------

short ucRd6ManPn2::fnControlloQuote(short modo) {
    try {
        auto r = RecordScansione();
        const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
        const long long corrente = m_oRecord->Field("QUNUQUA").Intero();
        double somma = 0;
        bool incontrato = false;
        for (int s = r->Requery(); s == 0 && !r->Eof(); s = r->MoveNext()) {
            // The scan ends at the first row outside the set, so it relies on the rows of one set
            // being next to each other.
            if (!StessoElementoQuote(*r, cf)) break;
            if (r->Field("QUNUQUA").Intero() != corrente) {
                somma += r->Field("PN2PARTUTIL").Numero();
            } else {
                somma += m_oRecord->Field("PN2PARTUTIL").Numero();
                incontrato = true;
            }
        }
        // An element not yet stored is not met in the scan, so its quota is added here. Stored
        // quotas of 60 and 30 with a new one of 20 give 110.
        if (!incontrato) somma += m_oRecord->Field("PN2PARTUTIL").Numero();
        // Compared as summed, without rounding.
        if (modo == 0) return somma > 100.0 ? 1 : 0;
        if (modo == 1) return somma < 100.0 ? 1 : 0;
        return 0;
    } catch (...) {
        // A failed scan answers 0, the same as a total within the limit, so callers cannot tell
        // the two apart.
        return 0;
    }
}

// ---- after a save, after a deletion ------------------------------------------------------------------

void ucRd6ManPn2::AvvisiDopoSalvataggio() {
    std::string chiave = m_oQuadro->Chiave();
    // Here the quadro's state is updated before the invalidation runs. The TN2 panel does the two
    // in the opposite order.
    Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
    if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
}

void ucRd6ManPn2::DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) {
    DescrittoreQuadro* q = Dichiarazione() ? Dichiarazione()->Quadro(sChiave) : nullptr;
    // With no return or no quadro for the key the routine ends silently, as it does below when the
    // descriptor does not load or its first handle is negative. In these cases neither the
    // invalidation nor the state update takes place.
    if (!q) return;
    auto pds = std::make_unique<Pds>();
    if (!pds->Load(q->NomeDescrittore())) return;
    if (pds->Handle(0) < 0) return;
    // The deleted element's record, for the invalidation object; the panel's own element record
    // stays bound to its controls, and the host loads the next element into it.
    auto r = pds->Record(0);
    r->Clear();
    // The buffer received from the caller is the source of the deleted element's data; nothing is
    // read back from the archive.
    r->setBuffer(sBuffer);
    sbDisattivaCancellato(m_oDisattivazione, Dichiarazione(), {r}, sChiave);
    // A modifiable copy, since sChiave is const and the call is given a plain string.
    std::string k = sChiave;
    Dichiarazione()->AggiornaStatoQuadro(k, true, false);
}

}  // namespace PANNELLI_NS
