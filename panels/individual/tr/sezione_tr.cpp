/*
 * Runs one element of a TR section: opens its descriptor set, prepares its key, binds its
 * controls, and then reads, creates, checks, saves or releases it. InitUSC opens the section
 * through fnCaricaDescrittore; after that, work arrives through Execute, which sends each verb to
 * fnRegistra, fnNuovo or Controlli unless a derived section takes it first. The element's key
 * comes from the image in buffer(), and PreparaChiave must fill it in before LeggiElemento can
 * read. Changes in the controls go up to the host through AvvisaPadre.
 */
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

}  // namespace

ucSezioneTR::ucSezioneTR(const ParametriTR& parametri) : p_(parametri) {}

// ---- form ----------------------------------------------------------------------------------------

void ucSezioneTR::CollegaControllo(KelControlloBase* c) {
    controlli_.push_back(c);
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        // The section's own step comes before the help handling, so anything it changes on the
        // control is already in place.
        PrimaDelFuoco(*c);
        sbGestioneFocusHelp(ucScroller(), c, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
    });
    connect(c, &KelControlloBase::Change, this, [this, c](int, bool& Cancel) {
        FrontieraQuadro([&] { Cancel = DopoModifica(*c); });
    });
    connect(c, &KelControlloBase::KelAzione, this,
            [this, c](int, const QString& azione) { FrontieraQuadro([&] { AzioneControllo(*c, azione); }); });
}

KelControlloBase* ucSezioneTR::Controllo(const std::string& macro) const {
    for (const auto& c : controlli_)
        if (c && Maiuscolo(c->KelMacro()) == Maiuscolo(macro)) return c;
    return nullptr;
}

void ucSezioneTR::DimensioniCorpo(int width, int height) {
    FraCorpo->setGeometry(0, 0, Px(width), Px(height));
    // The minimum height is 15 twips more than the body's.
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
    if (!fnApriSezione([this] { return fnCaricaDescrittore(); })) return;
    // Reached only when the section opened; a failed opening leaves help, cursor and title
    // untouched.
    if (m_oPds && !m_oPds->BasePath().empty()) m_oHelp = fnNuovoAiuto(*this, p_.fileAiutoSezioni);
    cursore_.Ripristina();
    sbMostraTitolo(fnTitoloDescrizione());
}

bool ucSezioneTR::fnCaricaDescrittore() {
    try {
        const int h = ApriDescrittoreQuadro(m_oPds, *m_oQuadro);
        if (h < 0) return false;
        // The events may still be hooked to the record of an earlier opening, so they are released
        // before m_oRecord is replaced.
        eventi_.Scollega();
        m_oRecord = m_oPds->Record(0);
        m_oRecord->fdArchivio(h);
        if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
        SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), {m_oRecord}, Dichiarazione()->QuadroAttivo());
        // Key and presets go in before the controls are bound and the events hooked, so neither
        // sees the record being filled.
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
    sbCollegaControlliRecord(controlli_, m_oRecord, collega, true);
}

// ---- key and load ------------------------------------------------------------------------------

void ucSezioneTR::PreparaChiave() {
    // Both are dereferenced below, so this test has to stand first.
    if (!m_oRecord || !Dichiarazione()) Oggetto91();
    m_oRecord->Clear();
    // Only the four key fields come from the image; the other fields start cleared or with the
    // presets below.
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
    // The helper gets two callbacks: one to set the key again, one to work out the next module
    // number from the record and its set.
    fnLeggiElementoSezione([this] { PreparaChiave(); }, [this] { return fnProssimoNumeroModulo(*m_oRecord, *m_oPds); });
    DopoCarica();
}

void ucSezioneTR::sbDefinitivoScaricato() {
    // A new element needs nothing here, as PreparaChiave has already given it "S".
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("QTRDEFINI").SetValue("S");
}

void ucSezioneTR::DopoCarica() {
    sbDefinitivoScaricato();
    // Follows the option above, so that its "S" does not count as a change by the user.
    m_oRecord->setChanged(false);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// ---- verbs ---------------------------------------------------------------------------------------

bool ucSezioneTR::Execute(const std::string& sAzione, std::int16_t TipoAzione) {
    // Verbs are matched in capitals: "SaveContinue" from the record events becomes "SAVECONTINUE".
    // Verbo therefore gets the capital form too.
    const std::string v = Maiuscolo(sAzione);
    bool gestito = false;
    const bool esito = Verbo(v, gestito);
    // A verb the derived section has handled ends here with its own answer, even when that is
    // false. One that nobody knows falls through to True.
    if (gestito) return esito;
    if (VerboSalvataggio(v)) return EseguiSalvataggio(*this, v, TipoAzione, [this](bool chiudi) { return fnRegistra(chiudi); });
    if (v == "NEW") return fnNuovo();
    if (v == "CHECKFIELDS") return Controlli(TipoAzione);
    return true;
}

bool ucSezioneTR::fnNuovo() {
    try {
        sbNuovoElemento([this] { PreparaChiave(); }, [this] { LeggiElemento(); });
        // True needs a new element, state 0, whose read did not fail, unless the model's table
        // asks for True in every case.
        return p_.nuovoSempreVero || (statoRecord_ == 0 && !letturaFallita_);
    } catch (const Errore& e) {
        // An element with no module number left is told at the window's boundary.
        if (e.Numero() == ErroreOverflow) throw;
        return p_.nuovoSempreVero;
    } catch (...) {
        return p_.nuovoSempreVero;
    }
}

bool ucSezioneTR::Controlli(std::int16_t TipoAzione) {
    Log& log = LogControlli(TipoAzione);
    std::shared_ptr<Record> r = m_oPds->Record(0);
    // TipoAzione 2: the element the multi-record control hands over, not the one shown.
    r->setBuffer(TipoAzione == 2 ? buffer() : m_oRecord->buffer());
    sbControlli(*r, log);
    return RispostaControlli(*this, log, TipoAzione);
}

bool ucSezioneTR::fnRegistra(bool chiudi) {
    try {
        if (!m_oRecord || !fnScriviElemento(*m_oRecord, letturaFallita_)) return false;
        std::string chiave = m_oQuadro->Chiave();
        // marchioPrimaDiDisattiva_ only chooses the order: false deactivates and then marks the
        // quadro, true marks first. The two tests exclude each other, so Disattiva runs at most
        // once.
        if (!marchioPrimaDiDisattiva_ && m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
        if (marchioPrimaDiDisattiva_ && m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        return fnSalvato(chiudi);
    } catch (...) {
        return false;
    }
}

// ---- deletion, release ---------------------------------------------------------------------------

void ucSezioneTR::DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) {
    DescrittoreQuadro* q = QuadroCancellato(sChiave);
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
    // r was made from this set, so the set is kept as a member rather than ending with the method.
    // The old record is replaced first, before the set it belonged to goes.
    m_oPds = std::move(pds);
}

void ucSezioneTR::TerminaUSC() {
    cursore_.Ripristina();
    m_oDisattivazione.reset();
    // Unbinds while m_oRecord is still there; sbRilasciaElemento comes after.
    sbCollegaControlli(false);
    sbRilasciaElemento();
    Contenitore(nullptr);
}

// ---- the other members ---------------------------------------------------------------------------

bool ucSezioneTR::DopoModifica(KelControlloBase& c) {
    (void)c;
    // By default a change is accepted, since false leaves Cancel unset; the host is told first.
    AvvisaPadre();
    return false;
}

void ucSezioneTR::AvvisaPadre() {
    if (!Padre()) return;
    // Totals before checks, so that CheckFields sees the recomputed values.
    Padre()->AggiornaDati();
    Padre()->CheckFields();
}

void ucSezioneTR::ListaSoggetti(KelCF& c, const std::string& campo) {
    std::string testo(2048, ' ');
    testo[0] = 'A';
    std::string codice = c.KelValue().toStdString();
    if (codice.size() > 16) codice.resize(16);
    // The code takes positions 3 to 18. One of 11 characters fills 3 to 13 and leaves the rest
    // blank; one of 20 is cut to 16. Replacing equal lengths keeps the buffer at 2048.
    testo.replace(3, codice.size(), codice);
    ListaVista lista;
    // Any answer but 0 leaves the record as it was; on 0 the choice is read back from the same 16
    // positions.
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
    // Here the code starts at position 1 and ends at 16 at the latest, just before the '2' at 17;
    // the declarant's code follows from 26.
    testo.replace(1, codice.size(), codice);
    testo[17] = '2';
    const std::string dichiarante = m_oRecord->Field("QQCOFI").RawValue();
    testo.replace(InizioDichiarante, dichiarante.size(), dichiarante);
    if (lista.Mostra(p_.vistaSocieta, testo, "", 1) != 0) return;
    auto riga = m_oPds->Record(p_.layoutSocieta);
    // The chosen line is laid over layout layoutSocieta, so its values are read by field name
    // instead of by position.
    riga->setBuffer(testo);
    m_oRecord->Field("QTRCODFISCSOC").SetValue(riga->Field("QQCOFI").Testo());
    m_oRecord->Field(campoReddito).SetValue(riga->Field("TN2QUREUNDE").Value());
    // Comes after both fields are set, so the host's totals include the chosen company's income.
    if (Padre()) Padre()->AggiornaDati();
}

}  // namespace PANNELLI_NS
