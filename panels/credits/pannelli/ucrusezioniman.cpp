// The RU section manager: contract, set-up of the RU module state, the quadro record (load,
// save), the deletion follow-up and the end.
#include "ucrusezioniman.h"

#include <QProcess>
#include <QVBoxLayout>

#include <filesystem>

#include "base/errore.h"
#include "base/resolver.h"
#include "com/registro.h"
#include "panels/common/modimpcon.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/anni.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/credits/abilita.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/controlli_ru.h"
#include "panels/credits/totali.h"
#include "panels/credits/f24.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/ordine.h"
#include "panels/credits/riporto_anno_ru.h"
#include "import/credimpte.h"
#include "panels/credits/statoru.h"
#include "panels/credits/totali_ru150.h"
#include "baseru.h"
#include "registrazioneru.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

constexpr std::size_t Parte = 2048;

std::string PezzoBuffer(const std::string& b, std::size_t da) {
    std::string s = b.size() > da ? b.substr(da, Parte) : std::string();
    s.resize(Parte, ' ');
    return s;
}

std::string Modello(::Dichiarazione* d) { return d ? d->Chiave() : std::string(); }

}  // namespace

std::string fnChiaveQuadroRU(::Dichiarazione* d) {
    const std::string m = Modello(d);
    if (m == "740") return "740_RU";
    if (m == "750") return "750_RU";
    if (m == "760") return fnSoggettoTipoC(d) ? "760_RU" : "760B_RU";
    return "";
}

short fnTipoModelloCollegamento(::Dichiarazione* d) {
    const std::string m = Modello(d);
    if (m == "740") return 64;
    if (m == "750") return 256;
    if (m == "760") return fnSoggettoTipoC(d) ? 128 : 512;
    return 0;
}

UC_RU_SezioniMan::UC_RU_SezioniMan() {
    CostruisciForm();
    RegistraSenzaArgomenti("PanelChanged", [this] { PanelChanged(); });
    // Its two arguments arrive one by one, not as the array the sections receive.
    RegistraMetodo("DopoCancellazioneConChiave", [this](Argomenti& a) {
        DopoCancellazioneConChiave(Argomento(a, 0).Testo(), Argomento(a, 1).Testo());
        return Variante();
    });
}

UC_RU_SezioniMan::~UC_RU_SezioniMan() {
    if (oRipTelematico_) oRipTelematico_->ElaboraQuadro.Scollega(evTelematico_);
    eventi_.Scollega();
}

void UC_RU_SezioniMan::NuovoBusContabile() {
    oColBusRU = std::dynamic_pointer_cast<cColBus>(suite::ProvaCreaOggetto(suite::ProgIdColBus));
    if (!oColBusRU) return;
    ::Dichiarazione* d = Dichiarazione();
    oColBusRU->Anno = anno_;
    oColBusRU->TipoModello = fnTipoModelloCollegamento(d);
    oColBusRU->KeyQuadro = fnChiaveQuadroRU(d);
    oColBusRU->CodiceDichiarante = d->Dichiarante().CodiceAzienda();
    if (WfnIsSimulazione()) {
        oColBusRU->SimulazioneImposte = true;
        if (auto g = d->RecordFDGeneraleAssoluto()) {
            oColBusRU->Mese = static_cast<int>(g->Field("D6SIM_MESE").Intero());
            oColBusRU->ElabUnico().AnnoRiferimento = static_cast<int>(g->Field("D6SIM_ANNO").Intero());
            oColBusRU->ElabUnico().PeriodoImpostaDal = g->Field("D6DATM1").Testo();
            oColBusRU->ElabUnico().PeriodoImpostaAl = g->Field("D6DATM2").Testo();
        }
    }
}

// The archive set-up; the bus and the reference year come first, as InitUSC needs them before.
bool UC_RU_SezioniMan::Carica() {
    inizializzato_ = true;
    ::Dichiarazione* d = Dichiarazione();
    titolo_ = gTitoloQuadro;
    anno_ = fnAnnoRiferimento(d);
    nAnnoImpostaRU = anno_;
    // The accounting link: the bus, and whether it accepts this quadro.
    oColBusRU = std::dynamic_pointer_cast<cColBus>(suite::ProvaCreaOggetto(suite::ProgIdColBus));
    collegamento_ = false;
    if (oColBusRU) {
        collegamento_ = oColBusRU->IsQuadroAbilitato(anno_, fnTipoModelloCollegamento(d), fnChiaveQuadroRU(d));
        if (collegamento_) NuovoBusContabile();
        if (!oColBusRU) collegamento_ = false;
    }
    sbImpostaAttesaCopia();
    sbAbilitaPulsante(cmdElaCo_, fnPulsanteContabilita());
    statoRecord_ = -1;
    try {
        m_oPds = std::make_unique<Pds>();
        if (!m_oPds->Load(m_oQuadro->NomeDescrittore())) return false;
        const int h = m_oPds->Handle(0);
        if (h < 0) return false;
        m_oRecord = m_oPds->Record(m_oQuadro->LayoutPrimoRecord());
        SetClasseDisattivazione(m_oDisattivazione, d, {m_oRecord}, d->QuadroAttivo());
        oRecordQuadroRU = m_oRecord;
        oFileCotribu = std::make_shared<FileIsam>();
        oFileCotribu->Open("/usr/base/cotribu", 1, 1);
        sbInizializzaCatalogoCrediti(d, ChildApp().get());
        if (oUtilizziF24) oUtilizziF24->Completa(true, true);
        oSezione1RU = suite::ProvaCreaOggetto(ProgIdSezione1RU);
        m_oRecord->fdArchivio(h);
        if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
        // A failed save through the question of a move keeps the record where it is, still changed.
        eventi_.Collega(m_oRecord, statoRecord_, [this] { return Padre() ? Padre()->Execute("SaveContinue") : false; });
        // Values set on a record that was never read do not count as changes.
        eventi_.IgnoraModificheNonLetto();
        sbNuovoRecordRU();
        // The totals of the beneficial-owner rules before the sections are attached: the element
        // a section loads at its attach is enabled against the declarant's section I, not against
        // totals not yet worked out (which would empty it). Nothing is removed here.
        TotaliBeneficiario(true);
        sbAgganciaSezioni(true);
        SincronizzaAmbiente();
        if (collegamento_ && oColBusRU) oColBusRU->ElabUnico().AggiungiRecord(m_oRecord);
        sbLeggiRecordRU();
        return true;
    } catch (const Errore&) {
        return false;
    }
}

void UC_RU_SezioniMan::sbAgganciaSezioni(bool bAttacca) {
    const std::string stem = m_oQuadro ? m_oQuadro->Chiave() : std::string();
    const int frame[5] = {0, 8, 9, 11, 5};
    for (int i = 0; i < 5; ++i) {
        ucRedQuadriMul* m = mul_[i];
        if (!bAttacca) {
            try {
                m->Detach();
            } catch (...) {
                // releasing goes on with the other sections
            }
            continue;
        }
        try {
            const std::string& k = m->chiavequadro();
            m->chiavequadro(stem + (k.empty() ? std::string() : k.substr(k.size() - 1)));
            PassaContesto(*m);
            m->RecordPadre(m_oRecord);
            EtichettaSezione(fratab(frame[i]), *Dichiarazione()->Quadro(m->chiavequadro()));
            m->Attach();
        } catch (...) {
            // a section that cannot be attached stays empty; the others go on
        }
    }
    for (auto& c : controlli_)
        if (c) {
            if (bAttacca) c->Attach(m_oRecord);
            else c->Detach();
        }
    // The sections attached made their own quadri current, and their captions the title of the
    // library's boxes: the panel's come back.
    if (bAttacca && Dichiarazione() && m_oQuadro) Dichiarazione()->QuadroAttivo(m_oQuadro->Chiave());
    if (bAttacca) RipristinaTitolo();
}

void UC_RU_SezioniMan::RipristinaTitolo() {
    if (titolo_.empty()) return;
    gTitoloQuadro = titolo_;
    sTitoloQuadro = titolo_;
}

void UC_RU_SezioniMan::SincronizzaAmbiente() {
    ucPannelloPrincipaleBase::SincronizzaAmbiente();
    if (m_oPds) m_oPds->Attiva();
}

void UC_RU_SezioniMan::sbNuovoRecordRU() {
    ::Dichiarazione* d = Dichiarazione();
    m_oRecord->Clear();
    m_oRecord->fdArchivio(m_oPds->Handle(0));
    const std::string cf = d->Dichiarante().CodiceFiscale();
    const long ditta = d->Dichiarante().CodiceAzienda();
    const char* sezioni[3] = {"3", "4", "5"};
    const char* suffissi[3] = {"", "2", "3"};
    for (int p = 0; p < 3; ++p) {
        const std::string s = suffissi[p];
        m_oRecord->Field("QQTR" + s).SetValue("A");
        m_oRecord->Field("QQCOFI" + s).SetValue(cf);
        m_oRecord->Field("QRCODIC" + s).SetValue(ditta);
        m_oRecord->Field("QRTRSEZ" + s).SetValue(sezioni[p]);
        m_oRecord->Field("QUNUQUA" + s).SetValue(1);
    }
    m_oRecord->Field("RUQSTAMP").SetValue("N");
    m_oRecord->Field("RUQDEFIN").SetValue("S");
    m_oRecord->Field("RUCALMAN").SetValue("N");
    m_oRecord->Field("RUCOMPAUTO").SetValue("A");
    for (int i = 1; i <= 2; ++i) m_oRecord->Field("RU2F24P" + std::to_string(i)).SetValue("X");
    for (int i = 1; i <= 2; ++i) m_oRecord->Field("RU3F24P" + std::to_string(i)).SetValue("X");
    for (int i = 1; i <= 16; ++i) m_oRecord->Field("RU5F24P" + std::to_string(i)).SetValue("X");
    m_oRecord->setChanged(false);
}

void UC_RU_SezioniMan::sbLeggiRecordRU() {
    const int s = m_oRecord->Leggi(true);
    bool trovato = false;
    if (s < 0) {
        fnLetturaFallita(*m_oRecord);
        sbNuovoRecordRU();
    } else if (s == 1) {
        statoRecord_ = 0;
        // A new quadro starts from last year's (a failed read is no missing record: nothing is
        // carried then).
        if (!NoModifica()) fnRiportoAnnoPrecedente();
    } else {
        statoRecord_ = 1;
        trovato = true;
        // Parts 2 and 3 of the buffer, each read by its own key.
        Record parte;
        parte.setEventi(false);
        parte.fdArchivio(m_oRecord->fdArchivio());
        const std::string b = m_oRecord->buffer();
        std::string completo = b.substr(0, Parte);
        completo.resize(Parte, ' ');
        for (std::size_t da : {Parte, 2 * Parte}) {
            parte.setBuffer(PezzoBuffer(b, da));
            parte.Leggi(false);
            completo += PezzoBuffer(parte.buffer(), 0);
        }
        m_oRecord->setBuffer(completo);
    }
    if (trovato && collegamento_ && m_oRecord->Field("RU2RIPCONT").Testo() == "B") sbRicollegaContabilita();
    sbStatoDopoLettura();
}

bool UC_RU_SezioniMan::fnRiportoAnnoPrecedente() {
    bool esito = false;
    try {
        esito = fnRiportoAnnoPrecedenteRU(*m_oRecord, *m_oPds, Dichiarazione(), fnIndiceModello(Dichiarazione()));
    } catch (const Errore&) {
        esito = false;
    }
    // The sections of the elements and of the excess rows read their lists again.
    for (ucRedQuadriMul* m : {mul_[0], mul_[3]})
        if (m && m->Attaccato()) m->Refresh();
    return esito;
}

// A quadro carried over from the accounting: the link is set up again from the stored processing.
void UC_RU_SezioniMan::sbRicollegaContabilita() {
    try {
        NuovoBusContabile();
        if (!oColBusRU) return;
        cElabUnico& e = oColBusRU->ElabUnico();
        e.AggiungiRecord(m_oRecord);
        if (fnTrovaElaborazioneContabile()) {
            e.Elabora(2);
            ImpostatoStatoCollegamento(oColBusRU->Quadri(oColBusRU->KeyQuadro).Righi, true);
        } else {
            ImpostatoStatoCollegamento(
                oColBusRU->GetModello(oColBusRU->Anno, oColBusRU->TipoModello, oColBusRU->KeyQuadro).Righi, false);
        }
        avvisoVersione_ = e.GetMessageVersioneTabella(true, sAvvisoVersione_);
        Execute("CHECKFIELDS", false);
    } catch (...) {
        // the link is advice: the quadro is shown without it
    }
}

bool UC_RU_SezioniMan::fnTrovaElaborazioneContabile() {
    cElabUnico& e = oColBusRU->ElabUnico();
    if (oColBusRU->SimulazioneImposte)
        return e.Find(oColBusRU->TipoModello, oColBusRU->KeyQuadro, e.AnnoRiferimento, oColBusRU->Mese,
                      oColBusRU->CodiceDichiarante);
    return e.Find(oColBusRU->TipoModello, oColBusRU->KeyQuadro, oColBusRU->Anno, std::nullopt,
                  oColBusRU->CodiceDichiarante);
}

void UC_RU_SezioniMan::sbStatoDopoLettura() {
    KelCheck* tele = flag_[4];
    if (fnRiportoTelematicoDisponibile()) {
        const bool mostra = !(statoRecord_ == 1 && m_oRecord->Field("RURIPTELEMEFF").IsEmpty());
        tele->setVisible(mostra);
        cmdTelematico_->setVisible(mostra);
        if (statoRecord_ == 0) m_oRecord->Field("RURIPTELEM").SetValue("X");
    } else {
        tele->setVisible(false);
        m_oRecord->Field("RURIPTELEM").SetValue("");
        cmdTelematico_->setVisible(false);
    }
    sbAbilitaPulsante(cmdTelematico_, statoRecord_ == 0 && !m_oRecord->Field("RURIPTELEM").IsEmpty());
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("RUQDEFIN").SetValue("S");
    // The totals of the beneficial-owner rules; on an editable panel the rows go when all are 0.
    TotaliBeneficiario(NoModifica());
    sbRicalcolaQuadroRU();
    sbAbilitaControlliRU();
    for (KelSpread* g : griglia_) g->KelRefresh();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
    sBufferLetto_ = m_oRecord->buffer();
    m_oRecord->setChanged(false);
    for (auto& c : controlli_)
        if (c) c->AggiornaDaRecord();
    // The beneficial-owner element shown follows the totals as they are now.
    if (mul_[4]->Attaccato()) mul_[4]->Execute("ABILITADISABILITACAMPI", false);
}

void UC_RU_SezioniMan::TotaliBeneficiario(bool bNoModifica) {
    const std::string k = m_oQuadro->Chiave();
    const std::string stem = k.substr(0, k.find('_') + 1);
    ::Dichiarazione* d = Dichiarazione();
    DescrittoreQuadro* s1 = d->TrovaQuadro(stem + "RU1");
    DescrittoreQuadro* s9 = d->TrovaQuadro(stem + "RU6");
    sbTotaliCodiciRU150(*m_oRecord, *m_oPds, s1 ? s1->Vista() : std::string(), s9 ? s9->Vista() : std::string(),
                        bNoModifica);
}

void UC_RU_SezioniMan::sbAbilitaControlliRU() {
    ::Dichiarazione* d = Dichiarazione();
    for (auto& c : controlli_) {
        if (!c) continue;
        try {
            if (auto* g = dynamic_cast<KelSpread*>(c.data())) {
                for (int r = 1; r <= g->Tabella()->rowCount(); ++r)
                    for (int col = 1; col <= g->Tabella()->columnCount(); ++col) {
                        KelCellaGriglia* cella = g->FieldFromCoords(r, col);
                        if (!cella || cella->KelControlName() != QLatin1String("KelInput") || cella->KelMacro().empty())
                            continue;
                        if (cella->KelControlProperty(QStringLiteral("CampoNullo")).toBool()) continue;
                        cella->setEnabled(fnAbilitaCampoRU(
                            *m_oRecord, static_cast<short>(cella->KelControlProperty(QStringLiteral("KelCase")).toInt()),
                            cella->KelMacro(), d));
                    }
                g->setEnabled(true);
                continue;
            }
            c->setEnabled(fnAbilitaCampoRU(*m_oRecord, static_cast<short>(c->KelCase()), c->KelMacro(), d));
        } catch (...) {
            // each control on its own: one the rule cannot judge keeps its state
        }
    }
}

void UC_RU_SezioniMan::AggiornaDati() {
    if (!m_oRecord || !m_oPds) return;
    if (m_oRecord->Field("RUCALMAN").IsEmpty()) m_oRecord->Field("RUCALMAN").SetValue("N");
    // The flag reaches the section-I element shown.
    if (SottoPannello* p = mul_[0]->Pannello()) {
        auto r = m_oPds->Record(0);
        r->setEventi(false);
        r->setBuffer(p->BufferCorrente());
        if (r->buffer().find_first_not_of(' ') != std::string::npos) {
            r->Field("RUCALMAN").SetRawValue(m_oRecord->Field("RUCALMAN").RawValue());
            p->BufferCorrente(r->buffer());
        }
    }
    auto fotografia = m_oPds->Record(1);
    fotografia->setEventi(false);
    const bool confronta = !m_oRecord->Changed();
    if (confronta) fotografia->setBuffer(m_oRecord->buffer());
    sbCalcolaSezione6RU(*m_oRecord, Dichiarazione(), *m_oPds);
    if (confronta) {
        bool diverso = false;
        for (int i = 0; i < m_oRecord->Fields().Count() && !diverso; ++i) {
            const std::string& n = m_oRecord->Fields().Item(i).Name();
            if (m_oRecord->Field(n).RawValue() != fotografia->Field(n).RawValue()) diverso = true;
        }
        if (!diverso) m_oRecord->setChanged(false);
    }
    sbAbilitaControlliRU();
    for (auto& c : controlli_)
        if (c) c->AggiornaDaRecord();
}

void UC_RU_SezioniMan::PanelChanged() {
    if (mul_[4] && mul_[4]->Attaccato()) mul_[4]->Execute("ABILITADISABILITACAMPI", false);
    // Section VI is worked out from the stored section-I elements: after a section saved or
    // deleted one, the totals follow (a recomputation that changes nothing leaves the record
    // unchanged).
    AggiornaDati();
}

void UC_RU_SezioniMan::Completa() {
    const std::string documento = m_oPds ? m_oPds->HelpFile() : std::string();
    if (!documento.empty()) m_oHelp = fnNuovoAiuto(*this, documento);
    m_oRecord->setChanged(false);
}

void UC_RU_SezioniMan::Concludi() {
    // The titlers of the panel's own sections: title and description of the frame's Tag.
    const int frame[6] = {1, 2, 3, 6, 7, 10};
    for (int i = 0; i < 6 && i < static_cast<int>(titolatori_.size()); ++i) {
        const QStringList parti = Tag(fratab(frame[i])).split(QLatin1Char('|'));
        if (parti.size() < 3 || parti[2].toUpper() != QLatin1String("MAN") || !titolatori_[i]) continue;
        const QString titolo = QString::fromStdString(fnPrimoElemento(parti[0].toStdString(), "@")) + " - " + parti[1];
        sbColoraTitolo(*titolatori_[i], titolo);
    }
    sbAggiornaAnniCaption(Dichiarazione(), this, true, "AAAA", 0);
    // The quadro's year in the section VI total and the grids' headers.
    for (KelSpread* g : griglia_) {
        QTableWidget* t = g->Tabella();
        for (int c = 0; c < t->columnCount(); ++c)
            if (auto* it = t->horizontalHeaderItem(c))
                it->setText(QString::fromStdString(fnSostituisciAnno(it->text().toStdString(), fnAnnoStudio(Dichiarazione()), "AAAA")));
        for (int r = 0; r < t->rowCount(); ++r)
            if (auto* it = t->item(r, 0))
                it->setText(QString::fromStdString(fnSostituisciAnno(it->text().toStdString(), fnAnnoStudio(Dichiarazione()), "AAAA")));
    }
    sbAdattaLayoutModello();
    m_oRecord->setChanged(false);
}

bool UC_RU_SezioniMan::Salva(bool chiudi) {
    try {
        sbInviaKillFocus();
        return fnSalvaRecordRU(chiudi);
    } catch (...) {
        return false;
    }
}

bool UC_RU_SezioniMan::fnSalvaRecordRU(bool bChiudi) {
    if (!m_oRecord) return false;
    // The three parts, each checked; the record stays changed until all three are written.
    if (m_oRecord->Save(1) != 0) {
        suite::MostraMessaggio("SCRITTURA:" + std::to_string(m_oRecord->Iserrno()), suite::Pulsanti::OK,
                               suite::Icona::Nessuna, titolo_);
        return false;
    }
    {
        Record parte;
        parte.setEventi(false);
        parte.fdArchivio(m_oRecord->fdArchivio());
        const std::string b = m_oRecord->buffer();
        for (std::size_t da : {Parte, 2 * Parte}) {
            parte.setBuffer(PezzoBuffer(b, da));
            if (parte.Save(1) != 0) {
                suite::MostraMessaggio("SCRITTURA:" + std::to_string(parte.Iserrno()), suite::Pulsanti::OK,
                                       suite::Icona::Nessuna, titolo_);
                return false;
            }
        }
    }
    if (m_oRecord->Field("RURIPTELEM").IsEmpty()) {
        auto Allinea = [this](const char* codice, int slot) {
            sbAllineaF24CodiceRU(std::to_string(fnOrdineCodiceCredito(codice)), slot, *m_oRecord);
        };
        Allinea("23", 2);
        Allinea("76", 4);
        if (auto r99 = fnRigaCatalogoRU("99")) Allinea("99", 2 * r99->nCodiceTributo - 4);
        if (collegamento_ && oColBusRU) {
            if (m_oRecord->Field("RU2RIPCONT").Testo() == "B") oColBusRU->ElabUnico().Save();
            else oColBusRU->ElabUnico().Delete();
        }
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
    }
    std::string chiave = m_oQuadro->Chiave();
    Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
    m_oRecord->setChanged(false);
    sBufferLetto_ = m_oRecord->buffer();
    if (bChiudi) {
        if (Padre()) Padre()->SetFocus();
    } else {
        statoRecord_ = 1;
    }
    return true;
}

bool UC_RU_SezioniMan::Controlla() {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    if (!log) return true;
    log->setActiveSection(QStringLiteral("Dettaglio compensazione"));
    sbControlliPrimaF10(-1);
    log->SynchMessages();
    const QString tag4 = Tag(fratab(5));
    const QString tag2 = Tag(fratab(9));
    for (int i = 0; i < fratab().size(); ++i) {
        const QString tag = Tag(fratab(i));
        if (tag.isEmpty()) continue;
        const QStringList parti = tag.split(QLatin1Char('|'));
        LogRU messaggi(*log);
        if (parti.value(2).toUpper() == QLatin1String("MAN")) {
            log->setActiveSection(parti[0]);
            sbControlliPrimaF10(i);
        } else if (tag == tag4) {
            log->setActiveSection(parti[0]);
            if (DescrittoreQuadro* q = Dichiarazione()->TrovaQuadro(mul_[4]->chiavequadro()))
                sbControlliRU150(messaggi, *m_oPds, *q);
        } else if (tag == tag2) {
            log->setActiveSection(parti[0]);
            if (DescrittoreQuadro* q = Dichiarazione()->TrovaQuadro(mul_[2]->chiavequadro()))
                sbControlloImpresaFamiliareRU(messaggi, *m_oPds, *q, Dichiarazione());
        } else {
            continue;
        }
        log->SynchMessages();
    }
    return true;
}

void UC_RU_SezioniMan::DopoCancellazioneConChiave(const std::string& sImmagine, const std::string& sChiave) {
    ::Dichiarazione* d = Dichiarazione();
    if (!d) return;
    DescrittoreQuadro* q = d->TrovaQuadro(sChiave);
    if (!q) return;
    // A descriptor set and a record of its own: the panel keeps its own.
    Pds pds;
    if (!pds.Load(q->NomeDescrittore())) return;
    if (pds.Handle(0) < 0) return;
    auto r = pds.Record(q->LayoutPrimoRecord());
    r->setEventi(false);
    r->setBuffer(sImmagine);
    if (r->Field("RU2RIPCONT").Testo() == "B" && WIsInCopia() != 0) {
        // In copy mode the copier removes what it carried; it is started, not waited for.
        try {
            const std::string comando = std::to_string(fnAnnoRiferimento(d)) + "|" + fnChiaveQuadroRU(d) + "|" +
                                        std::to_string(d->Dichiarante().CodiceAzienda()) + "|3";
            modimpcon::fnImportaContabilita(oColBusRU.get(), ChildApp().get(), d, modimpcon::ModoAvvio, comando);
        } catch (...) {
            // the copier is started, not waited for: the flag is cleared below whether or not it started
        }
        r->Field("RU2RIPCONT").SetValue("");
    } else if (r->Field("RU2RIPCONT").Testo() == "B") {
        // The stored processing goes, and the inputs it fed show that nothing carried stands behind
        // them any more; then the link is let go.
        try {
            if (anno_ == 0) anno_ = fnAnnoRiferimento(d);
            NuovoBusContabile();
            if (oColBusRU && fnTrovaElaborazioneContabile()) {
                cElabUnico& e = oColBusRU->ElabUnico();
                e.Elabora(2);
                e.Delete();
                ImpostatoStatoCollegamento(oColBusRU->Quadri(oColBusRU->KeyQuadro).Righi, false);
            }
        } catch (...) {
            // the accounting link is dropped below all the same; the return's record is untouched
        }
        oColBusRU.reset();
        r->Field("RU2RIPCONT").SetValue("");
    }
    if (r->Field("RURIPTELEM").IsEmpty()) {
        std::string chiavi;
        fnChiaviF24CodiceRU(chiavi, "23", 2);
        fnChiaviF24CodiceRU(chiavi, "76", 4);
        if (auto r99 = fnRigaCatalogoRU("99")) fnChiaviF24CodiceRU(chiavi, "99", 2 * r99->nCodiceTributo - 4);
        if (!chiavi.empty() && oUtilizziF24) oUtilizziF24->RimuoviRighe(chiavi);
        std::shared_ptr<Cdisattivazione> dis;
        SetClasseDisattivazione(dis, d, {r}, sChiave);
        if (dis) {
            dis->SetVario();
            dis->Disattiva(true);
        }
    }
    std::string k = sChiave;
    d->AggiornaStatoQuadro(k, true, false);
}

void UC_RU_SezioniMan::Rilascia() {
    m_oDisattivazione.reset();
    // Only the copier this component started, by its own process.
    modimpcon::sbTerminaCopiaContabilita();
    sbAgganciaSezioni(false);
    if (inizializzato_) {
        if (m_oRecord && m_oRecord->Field("RURIPTELEM").IsEmpty()) {
            try {
                sbAggiornaRS13(Dichiarazione(), Contenitore());
            } catch (...) {
                // releasing must not stop on the follow-on summary: the RU records themselves are saved already
            }
        }
        sbRilasciaStatoRU();
    }
    oColBusRU.reset();
    eventi_.Scollega();
    m_oRecord.reset();
    m_oPds.reset();
    m_oHelp.reset();
}

void UC_RU_SezioniMan::TerminaUSC() {
    ucPannelloPrincipaleBase::TerminaUSC();
    Dichiarazione(nullptr);
}

}  // namespace PANNELLI_NS
