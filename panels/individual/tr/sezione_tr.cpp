#include "sezione_tr.h"

#include <QResizeEvent>

#include "base/errore.h"
#include "forma_tr.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/immagine.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/common/supporto/testo.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

int Px(int twip) { return twip / TwipPerPixel; }

// Shows an error of an event handler and goes on; anything but the system's errors goes on to
// the host's boundary.
template <class F>
void Frontiera(F&& f) {
    suite::ui::FrontieraErrori(gTitoloQuadro, std::forward<F>(f));
}

}  // namespace

bool fnScriviRecordTR(Record& r, bool letturaFallita) {
    if (letturaFallita) {
        suite::MostraMessaggio(MessaggioLetturaFallita, suite::Pulsanti::OK, suite::Icona::Esclamazione, gTitoloQuadro);
        return false;
    }
    sbInviaKillFocus();
    if (r.Save(1) == 0) return true;
    suite::MostraMessaggio("SCRITTURA:" + std::to_string(r.Iserrno()), suite::Pulsanti::OK, suite::Icona::Nessuna,
                           gTitoloQuadro);
    return false;
}

ucSezioneTR::ucSezioneTR(const ParametriTR& parametri)
    : p_(parametri), FraCorpo(new QWidget(this)), SectionTitler1(new SectionTitler(FraCorpo)) {
    FraCorpo->setObjectName(QStringLiteral("FraCorpo"));
    RegistraMetodo("DopoCancellazioneConChiave",
                   CorpoCancellazioneConChiave([this](const std::string& buffer, const std::string& chiave) {
                       DopoCancellazioneConChiave(buffer, chiave);
                   }));
    sbTastiAiuto(this, [this] { return m_oHelp.get(); });
}

ucSezioneTR::~ucSezioneTR() { eventi_.Scollega(); }

// ---- form ----------------------------------------------------------------------------------------

void ucSezioneTR::CollegaControllo(KelControlloBase* c) {
    controlli_.push_back(c);
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        PrimaDelFuoco(*c);
        sbGestioneFocusHelp(ucScroller(), c, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
    });
    connect(c, &KelControlloBase::Change, this, [this, c](int, bool& Cancel) {
        Frontiera([&] { Cancel = DopoModifica(*c); });
    });
    connect(c, &KelControlloBase::KelAzione, this,
            [this, c](int, const QString& azione) { Frontiera([&] { AzioneControllo(*c, azione); }); });
}

KelControlloBase* ucSezioneTR::Controllo(const std::string& macro) const {
    for (const auto& c : controlli_)
        if (c && Maiuscolo(c->KelMacro()) == Maiuscolo(macro)) return c;
    return nullptr;
}

void ucSezioneTR::DimensioniCorpo(int width, int height) {
    FraCorpo->setGeometry(0, 0, Px(width), Px(height));
    setMinimumSize(Px(width), Px(height + 15));
}

void ucSezioneTR::resizeEvent(QResizeEvent* e) {
    SottoPannello::resizeEvent(e);
    sbAdattaCorpo(*this, *FraCorpo, *SectionTitler1);
}

Log* ucSezioneTR::LogMessaggi() const { return ucScroller() ? ucScroller()->Log() : nullptr; }

// ---- opening ---------------------------------------------------------------------------------------

void ucSezioneTR::InitUSC() {
    SistemaDidascalieTR(FraCorpo);
    cursore_.Imposta();
    if (!Dichiarazione()) Oggetto91();
    gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
    m_oQuadro = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
    if (!fnCaricaDescrittore()) {
        // The hourglass stays until TerminaUSC: the panel has nothing to show.
        MostraErroreDescrittore(m_oQuadro->NomeDescrittore());
        return;
    }
    if (m_oPds && !m_oPds->BasePath().empty()) m_oHelp = fnNuovoAiuto(*this, p_.fileAiutoSezioni);
    cursore_.Ripristina();
    const std::string titolo = fnPrimoElemento(m_oQuadro->TitoloSezione(), "@") + " - " + m_oQuadro->Descrizione();
    sbColoraTitolo(*SectionTitler1, QString::fromStdString(titolo));
    SectionTitler1->Move(0, 0, FraCorpo->width() * TwipPerPixel, 765);
}

bool ucSezioneTR::fnCaricaDescrittore() {
    try {
        const int h = ApriDescrittoreQuadro(m_oPds, *m_oQuadro);
        if (h < 0) return false;
        eventi_.Scollega();
        m_oRecord = m_oPds->Record(0);
        m_oRecord->fdArchivio(h);
        if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
        SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), {m_oRecord}, Dichiarazione()->QuadroAttivo());
        PreparaChiave();
        PrimaDiCollegare();
        sbCollegaControlli(true);
        eventi_.Collega(m_oRecord, statoRecord_, [this] { return Execute("SaveContinue", 0); });
        m_oPds->Attiva();
        return true;
    } catch (...) {
        return false;
    }
}

void ucSezioneTR::sbCollegaControlli(bool collega) {
    for (const auto& c : controlli_) {
        if (!c || c->KelMacro().empty()) continue;
        try {
            if (collega) c->Attach(m_oRecord);
            else c->Detach();
        } catch (...) {
            // a control that cannot be bound stays a plain editor
        }
    }
}

// ---- key and load ------------------------------------------------------------------------------

void ucSezioneTR::PreparaChiave() {
    if (!m_oRecord || !Dichiarazione()) Oggetto91();
    m_oRecord->Clear();
    CopiaCampiDaImmagine(*m_oRecord, buffer(), {"QQTR", "QQCOFI", "QQTRSEZ", "QUNUQUA"});
    m_oRecord->Field("QTRCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    m_oRecord->Field("QTRDEFINI").SetValue("S");
    if (p_.calcoliManualiElemento) m_oRecord->Field("QTRCALCMA").SetValue("N");
    m_oRecord->setChanged(false);
}

void ucSezioneTR::CaricaElemento() {
    PreparaChiave();
    LeggiElemento();
}

void ucSezioneTR::LeggiElemento() {
    const int s = m_oRecord->Leggi(true);
    letturaFallita_ = false;
    if (s < 0) {
        letturaFallita_ = fnLetturaFallita(*m_oRecord);
        PreparaChiave();
    } else if (s == 1) {
        m_oPds->Attiva();
        if (m_oRecord->Field("QUNUQUA").Intero() == 0)
            m_oRecord->Field("QUNUQUA").SetValue(fnProssimoNumeroModulo(*m_oRecord, *m_oPds));
        statoRecord_ = 0;
    }
    DopoCarica();
}

void ucSezioneTR::sbDefinitivoScaricato() {
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("QTRDEFINI").SetValue("S");
}

void ucSezioneTR::DopoCarica() {
    sbDefinitivoScaricato();
    m_oRecord->setChanged(false);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// ---- verbs ---------------------------------------------------------------------------------------

bool ucSezioneTR::Execute(const std::string& sAzione, std::int16_t TipoAzione) {
    const std::string v = Maiuscolo(sAzione);
    bool gestito = false;
    const bool esito = Verbo(v, gestito);
    if (gestito) return esito;
    if (v == "SAVE" || v == "SAVECONTINUE") {
        if (TipoAzione == 0 && !Execute("CHECKFIELDS", 1)) return false;
        const bool ok = fnRegistra(v == "SAVE");
        if (ok) sbSalvaImpostazione("Settings", "LastQuadroExitState", "DOSCROLL", "");
        return ok;
    }
    if (v == "NEW") return fnNuovo();
    if (v == "CHECKFIELDS") return Controlli(TipoAzione);
    return true;
}

bool ucSezioneTR::fnNuovo() {
    try {
        PreparaChiave();
        m_oRecord->Field("QUNUQUA").SetValue(0);
        m_oRecord->setChanged(false);
        LeggiElemento();
        return p_.nuovoSempreVero || (statoRecord_ == 0 && !letturaFallita_);
    } catch (...) {
        return p_.nuovoSempreVero;
    }
}

bool ucSezioneTR::Controlli(std::int16_t TipoAzione) {
    Log* log = LogMessaggi();
    if (!log || !m_oRecord) Oggetto91();
    std::shared_ptr<Record> r = m_oPds->Record(0);
    if (TipoAzione == 2) {
        // The element the multi-record control hands over, not the one shown.
        r->setBuffer(buffer());
    } else {
        r->setBuffer(m_oRecord->buffer());
        log->ClearMessages();
    }
    sbControlli(*r, *log);
    return RispostaControlli(*this, *log, TipoAzione);
}

bool ucSezioneTR::fnRegistra(bool chiudi) {
    try {
        if (!m_oRecord || !fnScriviRecordTR(*m_oRecord, letturaFallita_)) return false;
        std::string chiave = m_oQuadro->Chiave();
        if (!marchioPrimaDiDisattiva_ && m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
        if (marchioPrimaDiDisattiva_ && m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        m_oRecord->setChanged(false);
        if (chiudi) buffer(m_oRecord->buffer());
        statoRecord_ = 1;
        return true;
    } catch (...) {
        return false;
    }
}

// ---- deletion, release ---------------------------------------------------------------------------

void ucSezioneTR::DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) {
    if (!Dichiarazione()) Oggetto91();
    DescrittoreQuadro* q = Dichiarazione()->Quadro(sChiave);
    auto pds = std::make_unique<Pds>();
    if (!pds->Load(q->NomeDescrittore()) || pds->Handle(0) < 0) return;
    auto r = pds->Record(q->LayoutPrimoRecord());
    r->fdArchivio(pds->Handle(0));
    r->setBuffer(sBuffer);
    sbDisattivaCancellato(m_oDisattivazione, Dichiarazione(), {r}, sChiave);
    DopoCancellazioneSezione(*pds, *r);
    std::string chiave = sChiave;
    Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
    // The deleted element stays the instance's record, as the hook leaves it.
    m_oRecord = r;
    m_oPds = std::move(pds);
}

void ucSezioneTR::TerminaUSC() {
    cursore_.Ripristina();
    m_oDisattivazione.reset();
    sbCollegaControlli(false);
    sbSganciaEtichette(this);
    eventi_.Scollega();
    ChildApp(nullptr);
    m_oRecord.reset();
    m_oPds.reset();
    m_oHelp.reset();
    Contenitore(nullptr);
}

// ---- the other members ---------------------------------------------------------------------------

void ucSezioneTR::BufferCorrente(const std::string& testo) {
    if (!m_oRecord) Oggetto91();
    m_oRecord->setBuffer(testo);
}

void ucSezioneTR::SincronizzaAmbiente() {
    if (!Dichiarazione() || !m_oQuadro) return;
    Dichiarazione()->QuadroAttivo(m_oQuadro->Chiave());
    if (m_oPds) m_oPds->Attiva();
}

bool ucSezioneTR::DopoModifica(KelControlloBase& c) {
    (void)c;
    AvvisaPadre();
    return false;
}

void ucSezioneTR::AvvisaPadre() {
    if (!Padre()) return;
    Padre()->AggiornaDati();
    Padre()->CheckFields();
}

void ucSezioneTR::ListaSoggetti(KelCF& c, const std::string& campo) {
    std::string testo(2048, ' ');
    testo[0] = 'A';
    std::string codice = c.KelValue().toStdString();
    if (codice.size() > 16) codice.resize(16);
    testo.replace(3, codice.size(), codice);
    ListaVista lista;
    if (lista.Mostra(p_.vistaSoggetti, testo, "", 1) != 0) return;
    if (m_oRecord) m_oRecord->Field(campo).SetValue(testo.substr(3, 16));
}

void ucSezioneTR::ListaSocietaTrasparenti(KelCF& c, IFillLineNotify& riempitore, const char* campoReddito) {
    if (!m_oRecord || !m_oPds) return;
    constexpr std::size_t LunghezzaLista = 2300, InizioDichiarante = 26;
    ListaVista lista;
    lista.Notifier(&riempitore);
    lista.Opzione(0);
    std::string testo(LunghezzaLista, ' ');
    testo[0] = 'A';
    std::string codice = c.KelValue().toStdString();
    if (codice.size() > 16) codice.resize(16);
    testo.replace(1, codice.size(), codice);
    testo[17] = '2';
    const std::string dichiarante = m_oRecord->Field("QQCOFI").RawValue();
    testo.replace(InizioDichiarante, dichiarante.size(), dichiarante);
    if (lista.Mostra(p_.vistaSocieta, testo, "", 1) != 0) return;
    auto riga = m_oPds->Record(p_.layoutSocieta);
    riga->setBuffer(testo);
    m_oRecord->Field("QTRCODFISCSOC").SetValue(riga->Field("QQCOFI").Testo());
    m_oRecord->Field(campoReddito).SetValue(riga->Field("TN2QUREUNDE").Value());
    if (Padre()) Padre()->AggiornaDati();
}

}  // namespace PANNELLI_NS
