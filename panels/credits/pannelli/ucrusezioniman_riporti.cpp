// The RU section manager filled from outside: the carry-over from a telematic return file ("Riporto
// da telematico") and from the declarant's accounting ("Riporto moduli contabili (F4)").
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "base/errore.h"
#include "base/resolver.h"
#include "com/registro.h"
#include "import/credimpte.h"
#include "import/importazione.h"
#include "import/rapporto.h"
#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/common/modimpcon.h"
#include "panels/credits/griglione.h"
#include "panels/credits/riporto_contabile_ru.h"
#include "panels/credits/riporto_ru.h"
#include "panels/credits/riporto_telematico_ru.h"
#include "panels/credits/statoru.h"
#include "panels/credits/totali.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "ui/kelinput.h"
#include "ui/kelspread.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "baseru.h"
#include "ucrusezioniman.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// A log that keeps nothing: the carry-over runs without a scroller too.
class LogMuto : public cRaccoltaMessaggiRU {
public:
    using cRaccoltaMessaggiRU::AddMessaggio;
    // The using line above keeps the base's other AddMessaggio overloads callable on this class;
    // declaring this override alone would hide them.
    void AddMessaggio(int, const std::string&, const std::string&) override {}
};

}  // namespace

// ---- telematic file -----------------------------------------------------------------------------

namespace {

// The section of a credit row as the panel names it, by its section letter.
const char* NomeSezione(const std::string& tipo) {
    // Any value not tested here falls through to "sezione VI". The caller drops an empty value and
    // "3" beforehand, so neither gets that name by default.
    if (tipo == "1") return "sezione I";
    if (tipo == "7") return "sezione III";
    if (tipo == "8") return "sezione IV";
    if (tipo == "E") return "sezione V";
    return "sezione VI";
}

// Tests that a record has a field before its value is read, since records of different layouts
// pass through the same code.
bool HaCampo(Record& r, const char* nome) { return r.Fields().Trova(nome) != nullptr; }

}  // namespace

// Builds one line of the final list, such as "sezione III, codice X1, modulo 2". An empty result
// means the record has nothing to list, and the caller then adds no line.
std::string UC_RU_SezioniMan::DescrizioneRiportato(Record& r) {
    // A record whose key the carry emptied is not written; the quadro's own record ("3") carries
    // no credit of its own.
    if (!HaCampo(r, "QQCOFI") || r.Field("QQCOFI").Testo().empty() || !HaCampo(r, "QRTRSEZ")) return {};
    const std::string tipo = r.Field("QRTRSEZ").Testo();
    if (tipo.empty() || tipo == "3") return {};
    std::string codice;
    // The first of the two fields that exists and is not empty gives the code. With both missing
    // or empty the line goes without ", codice".
    for (const char* c : {"RU1CODCRED", "RU3CODCRED"})
        if (HaCampo(r, c) && !r.Field(c).Testo().empty()) {
            codice = r.Field(c).Testo();
            break;
        }
    std::string riga = NomeSezione(tipo);
    if (!codice.empty()) riga += ", codice " + codice;
    if (HaCampo(r, "QUNUQUA")) riga += ", modulo " + std::to_string(r.Field("QUNUQUA").Intero());
    return riga;
}

// Shows the lines gathered in riportatiTelematico_ during the import, with separate wording for
// none, one and several.
void UC_RU_SezioniMan::MostraRiportatiTelematico() {
    std::string testo;
    if (riportatiTelematico_.empty()) {
        testo = "Nessun credito è stato riportato dal file telematico.";
    } else {
        testo = riportatiTelematico_.size() == 1 ? "È stato riportato dal file telematico un credito:"
                                                 : "Sono stati riportati dal file telematico " +
                                                       std::to_string(riportatiTelematico_.size()) + " crediti:";
        for (const auto& r : riportatiTelematico_) testo += "\n- " + r;
    }
    // This count comes from the import's report, not from the list above, so it can follow the
    // "Nessun credito" text as well.
    if (const auto n = importazione::RigheRapporto().size(); n > 0)
        testo += "\n\nValori del file non riportati: " + std::to_string(n) + " (segnalati durante l'importazione).";
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Informazione, titolo_);
}

// The folder depends on the return model, with red6 for every model other than PF and SP. A path
// that does not resolve gives false before the year is looked at, so p is not dereferenced when
// empty.
bool UC_RU_SezioniMan::fnRiportoTelematicoDisponibile() const {
    const short m = fnIndiceModello(Dichiarazione());
    const char* file = m == ModelloPF ? "/usr/diz4/riptelemru" : (m == ModelloSP ? "/usr/red5/riptelemru" : "/usr/red6/riptelemru");
    auto p = suite::RisolviPercorso(file);
    return p && fnAnnoOffertoTelematicoRU(*p, anno_);
}

// Runs once for each record the import hands over through ElaboraQuadro. The record comes by
// reference: the merge changes it in place, and emptying its key keeps it from being written.
void UC_RU_SezioniMan::ElaboraQuadroTelematico(Record& oRecord) {
    if (!m_oRecord || !m_oPds) return;
    Log* logQt = ucScroller() ? ucScroller()->Log() : nullptr;
    LogMuto muto;
    // Stays null without a scroller, and the merge then gets muto. Both logs are declared outside
    // the try so that they live through the whole merge.
    std::unique_ptr<LogRU> log;
    if (logQt) log = std::make_unique<LogRU>(*logQt);
    try {
        sbElaboraRecordTelematicoRU(oRecord, *m_oRecord, *m_oPds, Dichiarazione(), m_oQuadro->Chiave(),
                                    log ? static_cast<cRaccoltaMessaggiRU&>(*log) : muto);
        // The line is taken after the merge, because the merge may have emptied the key; a record
        // dropped that way must not be listed as carried.
        if (const std::string riga = DescrizioneRiportato(oRecord); !riga.empty()) riportatiTelematico_.push_back(riga);
    } catch (const Errore& e) {
        // The record is not written rather than written half-merged.
        sbSvuotaChiaveRU(oRecord);
        // The exception ends here, so control returns normally to the import that raised the
        // event, and lines already gathered for earlier records stay in the list.
        suite::MostraMessaggio("Riporto da telematico - Errore: " + std::to_string(e.Numero()) + " - " + e.Descrizione(),
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo_);
    }
}

void UC_RU_SezioniMan::cmdTelematico_Click() {
    if (!m_oRecord || !m_oPds) return;
    ::Dichiarazione* d = Dichiarazione();
    // The boxes of the carry, the write failures among them, are the quadro's.
    RipristinaTitolo();
    suite::MostraMessaggio(
        "Dopo avere eseguito l'operazione, verificare la corretta compilazione delle sezioni. In particolare "
        "verificare la corretta ripartizione degli importi, relativamente ai codici credito in cui sono presenti più "
        "codici tributo o diversi anni di riferimento",
        suite::Pulsanti::OK, suite::Icona::Informazione, "Attenzione!");
    // The handler of an earlier run is detached first: evTelematico_ is overwritten below, and
    // after that the old connection could no longer be undone from here.
    if (oRipTelematico_) oRipTelematico_->ElaboraQuadro.Scollega(evTelematico_);
    // Stays false when the importer cannot be created or the import reports that it was not
    // carried out. The move to the first element and the closing message both depend on it.
    bool eseguito = false;
    // The cast gives null both when no object was created and when it is of another type, so one
    // test covers the two cases.
    oRipTelematico_ = std::dynamic_pointer_cast<cRedImpte>(suite::ProvaCreaOggetto("KelRedImpTeQuaLib.cRedImpte"));
    if (oRipTelematico_) {
        evTelematico_ = oRipTelematico_->ElaboraQuadro.Collega([this](Record& r) { ElaboraQuadroTelematico(r); });
        oRipTelematico_->Childapp(ChildApp());
        oRipTelematico_->Contenitore(Contenitore());
        oRipTelematico_->Dichiarazione(d);
        oRipTelematico_->isXml(false);
        oRipTelematico_->ImpStudi(false);
        const std::string procedura = fnIndiceModello(d) == ModelloSCE ? "76B" : d->Chiave();
        // Emptied just before the start: the handler fills the list while AvviaImportazione runs,
        // and a second import would otherwise repeat the lines of the first.
        riportatiTelematico_.clear();
        oRipTelematico_->AvviaImportazione(procedura, "RU");
        // The import made its own quadri current.
        if (m_oQuadro) d->QuadroAttivo(m_oQuadro->Chiave());
        eseguito = importazione::Importazione().Eseguita;
    } else {
        suite::MostraMessaggio("Show: importazione da file telematico non disponibile", suite::Pulsanti::OK,
                               suite::Icona::Critico, "ATTENZIONE!!");
    }
    Record& q = *m_oRecord;
    q.Field("RURIPTELEMEFF").SetValue("X");
    TotaliBeneficiario(NoModifica());
    std::string vuoto;
    if (q.Field("RUCALMAN").Testo() == "N") sbRiportaCreditiRicevutiRU(m_oRecord.get(), d, *m_oPds, "", "", vuoto);
    sbRicalcolaGriglioneESezione6(true);
    // Runs parallel to mul_: element i is the frame number of section i. For i = 1 the count of
    // mul_[1] goes to the tag of fratab(8), so a change of order in either array must be made in
    // both.
    const int frame[5] = {0, 8, 9, 11, 5};
    for (int i = 0; i < 5; ++i) {
        ucRedQuadriMul* m = mul_[i];
        if (!m || !m->Attaccato()) continue;
        std::string k = m->chiavequadro();
        d->AggiornaStatoQuadro(k, true, false);
        m->Refresh();
        // A section that showed a new, empty element shows the first carried one instead.
        if (eseguito && m->ElementoNuovo() && m->nElementi() > 0) m->Primo();
        // The count is read after Refresh, so the scroller gets the number of elements including
        // those just carried.
        if (ucScroller()) ucScroller()->SetMulState(Tag(fratab(frame[i])), m->nElementi(), true);
    }
    // Entries can be null, hence the test. The reload comes after the totals and the grid were
    // recalculated, so that the controls show the final values.
    for (auto& c : controlli_)
        if (c) c->AggiornaDaRecord();
    CheckFields();
    // Unless the user left the file choice, the panel says what the file gave.
    if (eseguito) MostraRiportatiTelematico();
}

// ---- accounting -----------------------------------------------------------------------------------

namespace {

// Virtual-key numbering, where F1 is 112 and so F4 is 115; Qt::Key_F4 has a different value and
// would not match KeyCode.
constexpr std::int16_t TastoF4 = 115;

// Amount of the first row with this key. A missing key, an empty value and text that stod rejects
// or finds out of range all give 0. stod stops at the first character it cannot read, so "12abc"
// gives 12.
double Valore(const std::vector<RigoContabile>& righi, const char* chiave) {
    for (const auto& r : righi)
        if (r.Key == chiave) {
            try {
                return r.Value.empty() ? 0.0 : std::stod(r.Value);
            } catch (...) {
                return 0.0;
            }
        }
    return 0.0;
}

}  // namespace

// Plain F4 is consumed even when the button is disabled: KeyCode is a reference, and setting it to
// 0 tells the caller that the key was handled. F4 with a modifier goes on to the base class.
void UC_RU_SezioniMan::GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift) {
    if (KeyCode == TastoF4 && Shift == 0) {
        if (cmdElaCo_->isEnabled()) sbRiportoModuliContabiliDifferito();
        KeyCode = 0;
        return;
    }
    ucPannelloPrincipaleBase::GestioneTasti(KeyCode, Shift);
}

// With the panel as the timer's context object, Qt drops the call if the panel is destroyed first.
// A panel that is ended but still exists is caught by the record test in sbRiportoModuliContabili.
void UC_RU_SezioniMan::sbRiportoModuliContabiliDifferito() {
    // From the event loop: in copy mode the carry-over waits for the copier with the UI's events
    // running, and the quadro may be closed meanwhile; nothing of the key or click that asked for
    // it is then left on the stack.
    QTimer::singleShot(0, this, [this] { sbRiportoModuliContabili(); });
}

// The hook is shared by all panels and set once; one already in place is kept. The lambda captures
// nothing, so it stays valid after the panel that set it is gone.
void UC_RU_SezioniMan::sbImpostaAttesaCopia() {
    // The wait for the copier handles the UI's events between its polls.
    if (!modimpcon::fnPausaCopiaContabilita)
        modimpcon::fnPausaCopiaContabilita = [](int ms) {
            // A local loop that ends after ms milliseconds. Other slots run meanwhile, even ones
            // that close the panel, which is why the carry-over tests its state again after the
            // wait.
            QEventLoop ciclo;
            QTimer::singleShot(ms, &ciclo, &QEventLoop::quit);
            ciclo.exec();
        };
}

// In copy mode the answer comes from a call in ModoVerifica with an empty command; otherwise the
// collegamento_ flag decides.
bool UC_RU_SezioniMan::fnPulsanteContabilita() const {
    if (WIsInCopia() != 0)
        return modimpcon::fnImportaContabilita(oColBusRU.get(), ChildApp().get(), Dichiarazione(), modimpcon::ModoVerifica,
                                               "");
    return collegamento_;
}

void UC_RU_SezioniMan::sbRiportoModuliContabili() {
    if (!m_oRecord || !m_oPds) return;
    ::Dichiarazione* d = Dichiarazione();
    // This reference points into the object held by m_oRecord, so the pointer is tested again
    // after each wait before q is used.
    Record& q = *m_oRecord;
    const std::string chiave = fnChiaveQuadroRU(d);
    try {
        bool esito = false;
        if (!collegamento_ || !oColBusRU) {
            suite::MostraMessaggio(fnMessaggioSenzaCollegamentoRU(anno_), suite::Pulsanti::OK,
                                   suite::Icona::Informazione, "Attenzione!");
        } else if (WIsInCopia() != 0) {
            // Becomes null when the panel is destroyed during the wait. It must be tested before
            // any member is touched, since this may no longer exist by then.
            QPointer<UC_RU_SezioniMan> vivo(this);
            // Year, quadro key, company code and mode, joined by bars. For year 2024, key K and
            // company 12 it is "2024|K|12|1", or "2024|K|12|5" in simulation.
            const std::string comando = std::to_string(anno_) + "|" + chiave + "|" +
                                        std::to_string(d->Dichiarante().CodiceAzienda()) + "|" +
                                        (WfnIsSimulazione() != 0 ? "5" : "1");
            esito = modimpcon::fnImportaContabilita(oColBusRU.get(), ChildApp().get(), d, modimpcon::ModoRiporto,
                                                    comando);
            // The panel may have been ended, or closed, while the copier ran.
            if (!vivo || modimpcon::bCopiaContabilitaTerminata) return;
        } else {
            esito = oColBusRU->Show();
        }
        // The panel may have ended during the wait for the copier.
        if (!m_oRecord || !m_oPds || !oColBusRU) return;
        if (esito) {
            const std::vector<RigoContabile> righi = oColBusRU->Quadri(chiave).Righi;
            q.Field("RU2RIPCONT").SetValue("B");
            // The two amounts are tested apart, not summed, so 100 and -100 still give "X". When
            // both are zero or missing, the field is cleared of any earlier mark.
            const bool inter = Valore(righi, "RU0130006084") != 0 || Valore(righi, "RU0130006083") != 0;
            q.Field("RU4INTERCONBS21").SetValue(inter ? "X" : "");
            sbRiportaRighiContabiliRU(righi, oColBusRU->ElabUnico().SovrascriviImporti, q, *m_oPds, d,
                                      m_oQuadro->Chiave());
            ImpostatoStatoCollegamento(oColBusRU->Quadri(oColBusRU->KeyQuadro).Righi, true);
            CheckFields();
        }
    } catch (const Errore& e) {
        suite::MostraMessaggio("Riporto moduli contabili - Errore: " + std::to_string(e.Numero()) + " - " +
                                   e.Descrizione(),
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo_);
    }
    // Also reached when the carry-over gave nothing or ended in an error: the steps below bring
    // totals and controls in line with whatever the record now holds.
    if (!m_oRecord || !m_oPds) return;
    // Each of these two steps is skipped when the catalogue has no such row. They come before the
    // totals, which then take in what they change.
    if (auto r23 = fnRigaCatalogoRU("23")) fnDopoCaseRU(q, m_oPds.get(), 0, "RU2CREDSPETT2", r23.get(), d, nullptr);
    if (auto riv = fnRigaCatalogoRU("IV")) fnDopoCaseRU(q, m_oPds.get(), 0, "", riv.get(), d, nullptr);
    TotaliBeneficiario(NoModifica());
    sbAbilitaControlliRU();
    if (mul_[0] && mul_[0]->Attaccato()) mul_[0]->Refresh();
    for (auto& c : controlli_)
        if (c) c->AggiornaDaRecord();
}

// Marks the controls that the accounting rows name in MacroF. With bFindElab false each match gets
// state 2. With it true, a row of TipoCampo 1 gives 1 for an amount of 150 and 2 for an amount of
// 0.
void UC_RU_SezioniMan::ImpostatoStatoCollegamento(const std::vector<RigoContabile>& righi, bool bFindElab) {
    const QString stato0 = QStringLiteral("*RiportoContabilità*0");
    for (auto& c : controlli_) {
        if (!c) continue;
        try {
            if (auto* in = dynamic_cast<suite::ui::KelInput*>(c.data())) {
                for (const auto& r : righi) {
                    // Reset before each comparison, so an input that no row names ends at state 0;
                    // with no rows at all it keeps its present state. The first matching row ends
                    // the search.
                    in->setKelAzioni(stato0);
                    if (in->KelMacro() != r.MacroF) continue;
                    int stato = 2;
                    if (bFindElab) stato = r.TipoCampo != 1 ? 0 : (r.importo != 0 ? 1 : 2);
                    in->setKelAzioni(QStringLiteral("*RiportoContabilità*%1").arg(stato));
                    break;
                }
            } else if (auto* g = dynamic_cast<KelSpread*>(c.data())) {
                // A grid can hold cells for several rows, so there is no break, and a later row
                // for the same cell wins. With bFindElab true, a row whose TipoCampo is not 1
                // leaves its cell's property as it was.
                for (const auto& r : righi) {
                    KelCellaGriglia* cella = g->Field(r.MacroF);
                    if (!cella) continue;
                    if (!bFindElab) cella->setKelControlProperty(QStringLiteral("RiportoContabilità"), QStringLiteral("2"));
                    else if (r.TipoCampo == 1)
                        cella->setKelControlProperty(QStringLiteral("RiportoContabilità"),
                                                     r.importo != 0 ? QStringLiteral("1") : QStringLiteral("2"));
                }
                g->KelRefresh();
            }
        } catch (...) {
            // a grid that cannot be marked shows its cells unmarked; the amounts are untouched
        }
    }
}

}  // namespace PANNELLI_NS
