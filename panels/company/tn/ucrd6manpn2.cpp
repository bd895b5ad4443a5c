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
constexpr int IndiceStato = 19;
constexpr int LunghezzaCodiceStato = 4;
constexpr int LunghezzaDescrizioneStato = 20;
constexpr const char* MessaggioQuotaPN2 = "Il totale delle quote di partecipazione è maggiore al 100%.";

const std::vector<VoceControllo> kFormPN2 = {
    {-1, T::Check, 1, "PN2STAMP", 9999, "Quadro &stampato", "", "", "S"},
    {-1, T::Check, 2, "PN2DEFIN", 9998, "&Definitivo", "", "", "S"},
    {-1, T::Check, 3, "PN2CALCMAN", 5000, "&Calcoli manuali", "", "", "S"},
    {-1, T::Check, 0, "PN2PERDITEPN1", 5009, "Perdite in misura piena"},
    {0, T::CF, 0, "PN2CODFIS", 5002, "Codice fiscale", AzioniCodiceFiscaleTnPn},
    {0, T::Input, 19, "PN2STATO", 5008, "Codice", "F5;Lista per codice;F5;True|F4;Lista per descrizione;F4;False|"},
    {0, T::Display, 0, "PN2DESCRSTATO", 0, "Stato estero"},
    {0, T::Input, 1, "PN2COGN", 0, "Cognome/Denominazione"},
    {0, T::Input, 2, "PN2NOME", 5004, "Nome"},
    {0, T::ComNascita, 0, "PN2COMNASC,PN2PROVNASC", 0, "Comune di nascita / CAP / Codice Comune"},
    {0, T::Input, 3, "PN2DATANASC", 5004, "Data di nascita"},
    {0, T::Combo, 0, "PN2SESSO", 5004, "Sesso", "M - Maschile;M|F - Femminile;F|"},
    {0, T::ComDom, 0, "PN2COMUNE,PN2PROV,PN2CAP", 0, "Domicilio fiscale: Comune / CAP / Codice Comune"},
    {0, T::Input, 4, "PN2INDIR", 0, "Indirizzo"},
    {0, T::Input, 5, "PN2PARTUTIL", 5000, "Partecipazione %"},
    {1, T::Display, 1, "PN2REDIM2", 0, "Reddito o perdita del Trust"},
    {1, T::Input, 8, "PN2QTARED2", 5005, "Importo imputato"},
    {1, T::Input, 12, "PN2QTAMAGGAMM", 5005,
     "Quota Maggiore base imponibile per deduzione forfettaria impianti di distribuzione carburanti"},
    {1, T::Input, 11, "PN2QTAMAGGIMP3", 5005,
     "Quota Maggiore base imponibile per attività di noleggio occasionale di imbarcazioni e navi"},
    {1, T::Input, 27, "PN2MAGDOPOIPERA", 5005, "Quota Maggiore base imponibile per contributi percepiti da imprese in crisi"},
    {1, T::Input, 32, "PN2MAGSVALPERCR", 5005,
     "Quota Maggiore base imponibile per la quota delle svalutazioni e perdite su crediti"},
    {1, T::Input, 16, "PN2ECCIRES", 5005, "Quota eccedenza IRES attribuita"},
    {2, T::Input, 18, "PN2CIMPEST", 5005, "Credito per imposte pagate all'estero"},
    {2, T::Input, 20, "PN2CIMPFCI", 5005, "Credito d'imposta sui fondi comuni d'investimento"},
    {2, T::Input, 28, "PN2QUIMASCOES", 5005, "Quota imposte assolte da controllate estere"},
    {2, T::Input, 21, "PN2ALTRIC", 5005, "Quota altri crediti di imposta "},
    {2, T::Input, 22, "PN2CDIST", 5005, "Crediti di imposta ceduti ai beneficiari"},
    {2, T::Bottone, 0, "", 0, "...", "Crediti d'imposta ceduti ai beneficiari"},
    {3, T::Input, 23, "PN2RITACC", 5005, "Quota ritenute"},
    {3, T::Input, 24, "PN2RITESC", 5005, "Quota ritenute (di cui da escludere dal calcolo degli acconti)"},
    {3, T::Input, 25, "PN2ACCIRES", 5005, "Quota acconti IRES"},
    {3, T::Input, 14, "PN2ACCIRESREC", 5005, "(di cui Credito riservato da atti di recupero)"},
    {3, T::Input, 17, "PN2QUOACE", 5005, "Quota ACE"},
    {3, T::Display, 4, "PN2CREDACEINN", 0, "Credito ACE innovativa da imputare ai beneficiari"},
    {3, T::Input, 31, "PN2QUOACEINN", 5005, "Quota beneficiario"},
    {3, T::Input, 13, "PN2QTAPLATUNDE", 5005, "Quota redditi rateizzabili"},
    {3, T::Input, 0, "PN2QTAMAGGIMP2", 5005, "Quota Start-up"},
    {3, T::Input, 6, "PN2RECIMPSOST", 5005, "Quota Recupero imposta sostitutiva"},
    {3, T::Input, 15, "PN2QTACAMITA", 5005, "Quota Campione d'Italia"},
    {3, T::Input, 10, "PN2QTAZES", 5005, "Quota ZES"},
    {3, T::Input, 33, "PN2QTARECACEINN", 5005, "Quota Recupero ACE innovativa"},
    {3, T::Input, 26, "PN2IMPEST", 5005, "Imposte effettivamente pagate all'estero"},
    {3, T::Bottone, 1, "", 0, "...", "Redditi prodotti all'estero e relative imposte"},
    {3, T::Input, 7, "PN2ECCEDNAZION", 5005, "Eccedenze d'imposta di cui all'art.165, comma 6, del Tuir : Nazionale"},
    {3, T::Input, 9, "PN2ECCEDESTERA", 5005, "Estera"},
    {3, T::Bottone, 3, "", 0, "Eccedenze d'imposta", "Eccedenze d'imposta di cui all'art. 165, comma 6, del Tuir"},
    {3, T::Bottone, 2, "", 0, "Redditi derivanti da partecipazioni in soggetti controllati non residenti",
     "Redditi derivanti da partecipazioni in soggetti controllati non residenti"},
    {4, T::Display, 2, "PN2REESZFU", 0, "Reddito esente da zone franche urbane"},
    {4, T::Input, 29, "PN2QREESZFU", 5005, "Quota reddito esente zone franche urbane"},
    {4, T::Display, 3, "PN2PERZFU", 0, "Perdita da zone franche urbane"},
    {4, T::Input, 30, "PN2QPERZFU", 5005, "Quota perdita da zone franche urbane"},
};

}  // namespace

ucRd6ManPn2::ucRd6ManPn2() {
    CostruisciForm();
    RegistraMetodo("DopoCancellazioneConChiave", [this](Argomenti& a) {
        // mParam: an array of the deleted element's buffer and the quadro key.
        std::string buffer, chiave;
        if (!a.empty() && a[0].EArray()) {
            const auto& v = a[0].Elementi();
            if (v.size() > 0) buffer = v[0].Testo();
            if (v.size() > 1) chiave = v[1].Testo();
        }
        DopoCancellazioneConChiave(buffer, chiave);
        return Variante();
    });
}

const std::vector<VoceControllo>& ucRd6ManPn2::Form() const { return kFormPN2; }

std::vector<QString> ucRd6ManPn2::TagSchede() const {
    return {QStringLiteral("Dati beneficiario||MAN"), QStringLiteral("Quota Reddito/Eccedenza||MAN"),
            QStringLiteral("Quota - Crediti||MAN"), QStringLiteral("Quota - Rit.Acc./Imposte estere||MAN"),
            QStringLiteral("Redditi da Zone Franche Urbane||MAN")};
}

std::string ucRd6ManPn2::MessaggioPrerequisito() const {
    return "Per poter compilare il presente quadro PN2 è necessario aver compilato il quadro PN1";
}

void ucRd6ManPn2::RiportiAnnoPrecedente() { chiamatetn::RiportiAnnoPrec(false); }

std::string ucRd6ManPn2::MappaAiuto() const { return m_oPds ? m_oPds->HelpFile() : std::string(); }

void ucRd6ManPn2::FineInizializzazione() {
    fnDopoCampo("PN2PARTUTIL", CasoCalcoloManuale);
    if (m_oRecord) m_oRecord->setChanged(false);
}

void ucRd6ManPn2::keyPressEvent(QKeyEvent* e) {
    // Ctrl+M and Ctrl+Shift+M: the help of the focused control (nothing without a help object).
    const auto m = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_M && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))) {
        if (m_oHelp) fnMostraHelpControllo(m_oHelp->TestoHelp(), ActiveControl(), m & Qt::ShiftModifier, 0);
        e->accept();
        return;
    }
    ucRd6ManTnPn::keyPressEvent(e);
}

// ---- key routine: the four other records cleared and keyed ---------------------------------------

void ucRd6ManPn2::sbImpostaChiaveAltri() {
    if (m_oRecord1) m_oRecord1->Clear();
    sbAzzeraCollegati();
    m_oRecord->Field("PN2STAMP").SetValue("N");
    m_oRecord->Field("PN2CALCMAN").SetValue("N");
    sbImpostaModificato(false);
}

// ---- load -----------------------------------------------------------------------------------------

void ucRd6ManPn2::DopoLetturaStato0() {
    if (!m_oRecord->Field("PN2STATO").IsEmpty()) fnDopoCampo("PN2STATO", 5008);
}

void ucRd6ManPn2::MessaggioQuoteLettura() { MessaggioQuote(7); }

void ucRd6ManPn2::MessaggioQuote(int livello) {
    Log* log = LogMessaggi();
    if (fnControlloQuote(0) == 1) {
        if (log) log->AddMessaggio(QString::fromUtf8(MessaggioQuotaPN2), livello);
    } else if (log) {
        log->ClearMessaggiGenerali();
    }
    AggiornaInfo();
}

void ucRd6ManPn2::sbAggiornaProspetti() {
    std::string doppio = BufferDoppio();
    std::string pn1 = m_oRecord1->buffer();
    chiamatetn::InizializzaBuffer(doppio, pn1, static_cast<int32_t>(statoRecord_));
    m_oRecord1->setBuffer(pn1);
    m_oRecord1->setChanged(false);
    std::string s4 = m_oRecord_SEZ_IV_VI->buffer(), s7 = m_oRecord_SEZ_V->buffer(), cfc = m_oRecordProspettoCFC->buffer();
    chiamatetn::LeggiProspetti(false, s4, s7, cfc, doppio);
    m_nElementiRM = chiamatetn::CalcolaProspetti(false, s4, s7, cfc, doppio);
    m_oRecord->setBuffer(std::string_view(doppio).substr(0, m_oRecord->buffer().size()));
    m_oRecord_SEZ_IV_VI->setBuffer(s4);
    m_oRecord_SEZ_V->setBuffer(s7);
    m_oRecordProspettoCFC->setBuffer(cfc);
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("PN2DEFIN").SetValue("S");
    sbImpostaModificato(false);
    sbAbilitaCampi();
}

void ucRd6ManPn2::sbRicalcolaElemento() {
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("PN2DEFIN").SetValue("S");
    // The refresh fills the other four records; what it wrote into the element is dropped.
    const std::string copia = m_oRecord->buffer();
    sbAggiornaProspetti();
    m_oRecord->setBuffer(copia);
    fnDopoCampo("PN2CALCMAN", CasoCalcoloManuale);
    sbChiudiRicalcolo();
}

// ---- field events ---------------------------------------------------------------------------------

short ucRd6ManPn2::EventoDopoModifica(KelControlloBase& c) {
    const short r = fnDopoCampo(c.KelMacro(), static_cast<short>(c.KelCase()));
    if (dynamic_cast<suite::ui::KelInput*>(&c) && !dynamic_cast<suite::ui::KelCF*>(&c) && c.Index() == 5) MessaggioQuote(1);
    AggiornaControlli();
    return r;
}

short ucRd6ManPn2::fnDopoCampo(const std::string& campo, short caso) {
    // A change the library stops ends at its first step.
    return DopoCampoDoppio(campo, caso,
                          {.soci = false, .rifiutato = [](int32_t esito) {
                               return c760::DopoCampoRifiutato(c760::Chiamante::PN2, esito);
                           }});
}

void ucRd6ManPn2::EventoAzione(KelControlloBase& c, const QString& azione) {
    if (!dynamic_cast<suite::ui::KelInput*>(&c) || dynamic_cast<suite::ui::KelCF*>(&c) || c.Index() != IndiceStato) return;
    if (azione != QLatin1String("F4") && azione != QLatin1String("F5")) return;
    std::string buffer(4096, ' ');
    auto metti = [&](const std::string& v, std::size_t da, std::size_t n) {
        buffer.replace(da, n, (v + std::string(n, ' ')).substr(0, n));
    };
    metti(m_oRecord->Field("PN2STATO").RawValue(), 0, LunghezzaCodiceStato);
    std::string vista = "Unitesv3";
    if (azione == QLatin1String("F4")) {
        metti(m_oRecord->Field("PN2DESCRSTATO").RawValue(), LunghezzaCodiceStato, LunghezzaDescrizioneStato);
        vista = "Unitesv4";
    }
    const int esito = fnConsultaTabella(vista, buffer);
    buffer.resize(4096, ' ');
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
            if (!StessoElementoQuote(*r, cf)) break;
            if (r->Field("QUNUQUA").Intero() != corrente) {
                somma += r->Field("PN2PARTUTIL").Numero();
            } else {
                somma += m_oRecord->Field("PN2PARTUTIL").Numero();
                incontrato = true;
            }
        }
        if (!incontrato) somma += m_oRecord->Field("PN2PARTUTIL").Numero();
        // Compared as summed, without rounding.
        if (modo == 0) return somma > 100.0 ? 1 : 0;
        if (modo == 1) return somma < 100.0 ? 1 : 0;
        return 0;
    } catch (...) {
        return 0;
    }
}

// ---- after a save, after a deletion ------------------------------------------------------------------

void ucRd6ManPn2::AvvisiDopoSalvataggio() {
    std::string chiave = m_oQuadro->Chiave();
    Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
    if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
}

void ucRd6ManPn2::DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) {
    DescrittoreQuadro* q = Dichiarazione() ? Dichiarazione()->Quadro(sChiave) : nullptr;
    if (!q) return;
    auto pds = std::make_unique<Pds>();
    if (!pds->Load(q->NomeDescrittore())) return;
    if (pds->Handle(0) < 0) return;
    // The deleted element's record, for the invalidation object; the panel's own element record
    // stays bound to its controls, and the host loads the next element into it.
    auto r = pds->Record(0);
    r->Clear();
    r->setBuffer(sBuffer);
    sbDisattivaCancellato(m_oDisattivazione, Dichiarazione(), {r}, sChiave);
    std::string k = sChiave;
    Dichiarazione()->AggiornaStatoQuadro(k, true, false);
}

}  // namespace PANNELLI_NS
