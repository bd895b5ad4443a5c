// What the three element sub-panels of quadro RT share: the deletion method the host calls, the
// verbs, the environment, the flags, the help keys, the after-field step, the element grids and
// their instalments, and the end of the panel.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "base/errore.h"
#include "comune_rt.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/libreria.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "pannellirt.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/tipi.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/company/common/chiamate760.h"
#include "panels/company/common/pannelli/comune760.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "settings/utilita.h"
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

// Reads the KelHelp property of the cell as a number and makes it the help context of the whole
// grid. An empty macro, or one with no cell in the grid, leaves the grid's context as it was.
void AiutoDellaCella(suite::ui::KelSpread& griglia, const QString& macro) {
    suite::ui::KelCellaGriglia* c = macro.isEmpty() ? nullptr : griglia.Field(macro.toStdString());
    if (c) griglia.setHelpContextID(static_cast<int>(ValoreNumerico(c->KelControlProperty(QStringLiteral("KelHelp")).toString())));
}

// The host reaches the method by its registered name with a list of arguments. Parts 0 and 1 are
// taken as text: the buffer of the deleted element and the key of its quadro. The host gets an
// empty value back.
SottoPannelloRT::SottoPannelloRT() {
    RegistraMetodo("DopoCancellazioneConChiave", [this](Argomenti& a) {
        DopoCancellazioneConChiave(rt_comune::ParteNotifica(a, 0), rt_comune::ParteNotifica(a, 1));
        return Variante();
    });
}

// The save callback given to eventi_ holds this panel, so the link is cut here too, for a panel
// destroyed without TerminaUSC.
SottoPannelloRT::~SottoPannelloRT() { eventi_.Scollega(); }

// The verb is compared in capitals, so "SaveContinue" from the record's callback and
// "SAVECONTINUE" are the same. False means refused or failed; a verb that no branch knows answers
// true.
bool SottoPannelloRT::Execute(const std::string& sAzione, std::int16_t TipoAzione) {
    const std::string v = Maiuscolo(sAzione);
    // With no record the two saves answer false and the other verbs true, with nothing done.
    // CHECKFIELDS goes on, because it can work on an empty image.
    if (!m_oRecord && v != "CHECKFIELDS") return v != "SAVE" && v != "SAVECONTINUE";
    if (VerboSpostamento(v)) return SpostaRecord(*m_oRecord, v);
    if (v == "NEW") {
        fnNuovoElemento();
        return true;
    }
    if (v == "SAVE" || v == "SAVECONTINUE") {
        // TipoAzione 0 runs the checks first, and a refusal stops the save before anything is
        // written. The inner call passes 1, so the log is emptied before the checks. A save called
        // with another value goes straight to the write.
        if (TipoAzione == 0 && !Execute("CHECKFIELDS", 1)) return false;
        // SAVE copies the saved record into the sub-panel's buffer(); SAVECONTINUE leaves that
        // buffer alone.
        const bool ok = fnSalvaElemento(v == "SAVE");
        if (ok) sbSalvaImpostazione("Settings", "LastQuadroExitState", "DOSCROLL", "");
        return ok;
    }
    // Asked after the movement verbs, NEW and the saves, so those cannot be taken over here.
    if (VerboProprio(v)) return true;
    if (v == "CHECKFIELDS") {
        suite::ui::Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
        std::string immagine = m_oRecord ? m_oRecord->buffer() : std::string();
        // TipoAzione 2 keeps the messages already in the log. When the log stands on another
        // element than the parent, the checks read buffer() in place of the record. The other
        // values empty the log first, so that messages of an earlier run do not pile up.
        if (TipoAzione == 2) {
            if (log && Padre() && Padre()->nElemento() != log->CurrentNumeroElemento()) immagine = buffer();
        } else if (log) {
            log->ClearMessages();
        }
        // The checks work on a local copy, so what they write into it does not reach the record.
        std::string b = ImmagineControlli(std::move(immagine));
        rt::elementi::Controlli(b);
        return EsitoControlli760(ucScroller(), log, TipoAzione);
    }
    return true;
}

// Loads the descriptor of m_oQuadro, takes its record 0 and ties events, deactivation, key and
// controls to it. It answers false without a quadro, when the descriptor does not load, when the
// first handle is negative and after an exception. ApriQuadroAttivo must have set m_oQuadro
// before.
bool SottoPannelloRT::fnCaricaArchivio() {
    bool esito = false;
    try {
        if (!m_oQuadro) return false;
        m_oPds = std::make_unique<Pds>();
        if (!m_oPds->Load(m_oQuadro->NomeDescrittore())) return false;
        rt::elementi::SettaAmbiente();
        gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
        const int h = m_oPds->Handle(0);
        if (h >= 0) {
            m_oRecord = m_oPds->Record(0);
            // When the record asks to be saved, the save goes through Execute with 0, that is with
            // the checks in front. statoRecord_ is handed over as well and belongs to this panel.
            eventi_.Collega(m_oRecord, statoRecord_, [this] { return Execute("SaveContinue", 0); });
            SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), {m_oRecord}, Dichiarazione()->QuadroAttivo());
            // A quadro with a key definition of its own replaces the key the record came with; an
            // empty definition leaves it.
            if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
            ArchivioAperto(h);
            // The record is initialised before the controls are attached, so they bind to a record
            // that already has its key.
            InizializzaRecord();
            sbCollegaControlli(true);
            m_oRecord->fdArchivio(h);
            esito = true;
        }
    } catch (...) {
        esito = false;
    }
    // Reached after an exception and after a negative handle too. The two early returns above skip
    // it.
    if (m_oPds) m_oPds->Attiva();
    return esito;
}

void SottoPannelloRT::CaricaElemento() {
    if (!m_oRecord) return;
    InizializzaRecord();
    fnLeggiElemento();
}

// Reads the element whose key is in the record. A negative answer is a failed read, 1 leads to the
// numbering of a new element, and DopoLettura runs in all cases, after a failed read as well.
void SottoPannelloRT::fnLeggiElemento() {
    const int s = m_oRecord->Leggi(true);
    if (s < 0) {
        const int e = m_oRecord->Iserrno();
        // Not found and end of data are ordinary outcomes and stay silent; another error is shown
        // with its number. In either case the record is initialised again, so no half-read content
        // remains.
        if (e != records::ErrNonTrovato && e != records::ErrFineDati) suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(e));
        InizializzaRecord();
    }
    if (s == 1) {
        m_oPds->Attiva();
        // A number of 0 asks for a new one. cerca_last gets the key in the buffer and searches on
        // the second handle, not on the one the panel's record uses. An element that already has a
        // number keeps it.
        if (m_oRecord->Field("QT1NUMELE").Intero() == 0)
            m_oRecord->Field("QT1NUMELE").SetValue(static_cast<long long>(cerca_last(m_oRecord->buffer().c_str(), m_oPds->Handle(1))));
        // 0 marks an element not yet in the archive; fnSalvaElemento turns it into 1.
        statoRecord_ = 0;
    }
    DopoLettura();
}

// Prepares an empty key with number 0 and lets fnLeggiElemento do the numbering, so opening a
// panel and NEW number an element in the same way.
void SottoPannelloRT::fnNuovoElemento() {
    try {
        // The shared pop-up of the element before goes first.
        if (fnPopUpCondivisoAttivo()) sbAzzeraPopUpCondiviso();
        InizializzaRecord();
        statoRecord_ = -1;
        m_oRecord->Field("QT1NUMELE").SetValue(0);
        // The mark is taken off before the read, so that the zero just written does not count as
        // an edit.
        m_oRecord->setChanged(false);
        fnLeggiElemento();
    } catch (...) {
        // the remaining steps are skipped
    }
}

bool SottoPannelloRT::ScriviElemento() {
    // Focus is taken away first, so that a value still being typed can reach the record before it
    // is written.
    sbInviaKillFocus();
    if (m_oRecord->Save(1) != 0) {
        suite::MostraMessaggio("SCRITTURA:" + std::to_string(m_oRecord->Iserrno()), suite::Pulsanti::OK,
                               suite::Icona::Nessuna, gTitoloQuadro);
        return false;
    }
    // The library gets the buffer just written and the one kept by ChiamateIngresso, so it can
    // tell what changed since the element was read.
    WsbAggiornaFlag(m_oRecord->buffer(), m_sBufferLetto, Dichiarazione()->QuadroAttivo(), 1);
    if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
    return true;
}

// Writes the element and then runs DopoScrittura. When that second step answers false the element
// is already in the archive, so the record still loses its changed mark and gets state 1, and the
// caller receives the false.
bool SottoPannelloRT::fnSalvaElemento(bool aggiornaBuffer) {
    // A failure is no save: the system's errors are told, anything else answers false in silence.
    const suite::ui::Avviso avviso{gTitoloQuadro, suite::Icona::Critico, suite::ui::Cattura::Tutto};
    return suite::ui::Frontiera(avviso, [&] {
        if (!ScriviElemento()) return false;
        const bool esito = DopoScrittura();
        // Cleared after DopoScrittura, so that fields written by that step do not leave the record
        // marked as changed.
        m_oRecord->setChanged(false);
        if (aggiornaBuffer) buffer(m_oRecord->buffer());
        statoRecord_ = 1;
        return esito;
    });
}

// Opens the quadro that is active in the declaration. The order matters: fnCaricaArchivio reads
// m_oQuadro, and the choice of the help file needs applicazione_ and the loaded Pds. A failed load
// is shown with the descriptor's name, which is empty when there is no quadro.
bool SottoPannelloRT::ApriQuadroAttivo(suite::ui::SectionTitler& titolo) {
    applicazione_ = Maiuscolo(fnApplicazioneAttiva());
    gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
    m_oQuadro = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
    if (!fnCaricaArchivio()) {
        MostraErroreDescrittore(m_oQuadro ? m_oQuadro->NomeDescrittore() : std::string());
        return false;
    }
    // The descriptor's help name decides whether there is help at all; the application decides
    // which file opens. Without a name m_oHelp is not set here, so the code that uses it tests for
    // null.
    if (!m_oPds->HelpFile().empty())
        m_oHelp = fnNuovoAiuto(*this, applicazione_ == "760" ? "\\HRD6.chm" : (applicazione_ == "750" ? "\\HRD5.chm" : "\\HRD4.chm"));
    sbColoraTitolo(titolo, QString::fromStdString(m_oQuadro->Descrizione()));
    return true;
}

// Rebuilds the key of the record from the sub-panel's buffer, cutting the parts out by each
// field's own start and length. Clear comes first, so all other fields are lost. sezioneDigitata
// sends the section through SetValue in place of the raw copy.
void SottoPannelloRT::ImpostaChiaveDalBuffer(bool sezioneDigitata) {
    m_oRecord->Clear();
    const std::string& sorgente = buffer();
    for (const char* nome : {"QT1TR", "QT1CODFIS", "QT1TRSEZ", "QT1NUMELE"}) {
        ::Field& f = m_oRecord->Field(nome);
        const std::size_t inizio = static_cast<std::size_t>(f.Start());
        const std::size_t n = static_cast<std::size_t>(f.Length());
        // A buffer too short for the whole field gives spaces, not a partial value. With a start
        // of 17 and a length of 4, a buffer of 20 characters gives four spaces and one of 21 gives
        // its last four characters.
        std::string parte = sorgente.size() >= inizio + n ? sorgente.substr(inizio, n) : std::string(n, ' ');
        if (sezioneDigitata && std::string(nome) == "QT1TRSEZ") f.SetValue(parte);
        else f.SetRawValue(parte);
    }
    // The company code comes from the declaration, not from the buffer.
    m_oRecord->Field("QT1CODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
}

// Must run before ApriElementi, which dereferences titolo_. The layout and the title are children
// of this panel, and Qt deletes them with it.
QVBoxLayout* SottoPannelloRT::NuovoCorpo() {
    auto* l = new QVBoxLayout(this);
    titolo_ = new suite::ui::SectionTitler(this);
    titolo_->setMinimumHeight(765 / suite::ui::TwipPerPixel);
    l->addWidget(titolo_);
    return l;
}

QLabel* SottoPannelloRT::EtichettaRighe(QVBoxLayout* l) {
    auto* etichetta = new QLabel(this);
    QFont grassetto = etichetta->font();
    grassetto.setBold(true);
    etichetta->setFont(grassetto);
    l->addWidget(etichetta);
    return etichetta;
}

QHBoxLayout* SottoPannelloRT::RigaCheckElemento() {
    // indice is the number under which KelCheck finds the box later; AbilitaRigheElemento looks
    // for 0. caso is the case number passed to fnDopoCampo. "Calcoli manuali" stores an empty text
    // when off, and the rows are opened by comparing that field with "X".
    const struct {
        int indice;
        const char* caption;
        const char* macro;
        const char* attivo;
        const char* spento;
        int caso;
    } voci[] = {{0, "Quadro stampato", "QT1STAMP", "S", "N", 9999},
                {1, "Definitivo", "QT1DEFIN", "S", "N", 9998},
                {11, "Calcoli manuali", "QT1_X03_Y01_MAN", "X", "", 12150}};
    auto* riga = new QHBoxLayout;
    for (const auto& c : voci)
        riga->addWidget(NuovoCheckElemento(this, c.indice, c.caption, c.macro, c.attivo, c.spento, c.caso));
    riga->addStretch(1);
    return riga;
}

// padre owns the box; check_ just keeps a pointer to it. A second box with the same index would
// replace the first in the map. The after-field step reads macro and case from the box when it
// runs.
suite::ui::KelCheck* SottoPannelloRT::NuovoCheckElemento(QWidget* padre, int indice, const char* caption,
                                                         const char* macro, const char* attivo, const char* spento,
                                                         int caso) {
    auto* k = new suite::ui::KelCheck(padre);
    k->setIndex(indice);
    k->setCaption(QString::fromUtf8(caption));
    k->setKelMacro(macro);
    k->setValoreAttivo(QString::fromUtf8(attivo));
    k->setValoreNonAttivo(QString::fromUtf8(spento));
    k->setKelCase(caso);
    check_[indice] = k;
    CollegaFocusECampo760(this, this, k, m_oHelp, [this, k] { return fnDopoCampo(k->KelMacro(), k->KelCase()); });
    return k;
}

suite::ui::KelCheck* SottoPannelloRT::KelCheck(int i) const {
    // Looked up with find, so asking for an index that was not created gives null and adds nothing
    // to the map.
    auto it = check_.find(i);
    return it == check_.end() ? nullptr : it->second;
}

// Lays five rows with the same columns. The field of a cell is named from the column's code and
// the row: code "08" in row 1 is QT1_X08_Y01. larghezze needs at least as many entries as colonne.
// The texts of a column may be empty but not null, since they are dereferenced.
void SottoPannelloRT::DefinisciGrigliaElementi(suite::ui::KelSpread& griglia, const std::vector<ColonnaElemento>& colonne,
                                               const std::vector<int>& larghezze) {
    const int n = static_cast<int>(colonne.size());
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= n; ++c) {
            const ColonnaElemento& k = colonne[static_cast<std::size_t>(c - 1)];
            auto& cella = griglia.DefinisciCella(r, c, *k.codice ? rt_comune::Campo(k.codice, r) : std::string(),
                                                 QString::fromUtf8(k.tipo));
            // A zero or an empty text in the column's description leaves the property unset.
            if (k.caso) cella.setKelControlProperty(QStringLiteral("KelCase"), k.caso);
            if (*k.help) cella.setKelControlProperty(QStringLiteral("KelHelp"), QString::fromUtf8(k.help));
            if (k.contestoHelp) cella.setKelControlProperty(QStringLiteral("HelpContextID"), k.contestoHelp);
            if (k.lunghezza) cella.setKelControlProperty(QStringLiteral("KelLenL"), k.lunghezza);
            if (*k.valori) cella.setKelControlProperty(QStringLiteral("KelValoriDesc"), QString::fromUtf8(k.valori));
            // A column without a code has no field behind it. It becomes the "..." button, whose
            // click arrives as CellAzione and opens the instalment prospect.
            if (!*k.codice) {
                cella.setKelControlProperty(QStringLiteral("Caption"), QStringLiteral("..."));
                cella.setKelControlProperty(QStringLiteral("KelAzioni"), QStringLiteral("click;Pronto;;False|"));
            }
        }
    for (int c = 1; c <= n; ++c) griglia.KelGrid().setColWidth(c, larghezze[static_cast<std::size_t>(c - 1)]);
}

suite::ui::KelSpread* SottoPannelloRT::NuovaGrigliaElementi(QVBoxLayout* l, const std::vector<ColonnaElemento>& colonne,
                                                             const std::vector<int>& larghezze) {
    auto* griglia = new suite::ui::KelSpread(this);
    DefinisciGrigliaElementi(*griglia, colonne, larghezze);
    griglia->setMinimumHeight(1590 / suite::ui::TwipPerPixel);
    l->addWidget(griglia);
    // Connected after the cells are defined, so that laying them out cannot run the after-field
    // step.
    CollegaGrigliaElementi(*griglia);
    return griglia;
}

void SottoPannelloRT::NascondiTestate(suite::ui::KelSpread& griglia) {
    griglia.Tabella()->horizontalHeader()->setVisible(false);
    griglia.Tabella()->verticalHeader()->setVisible(false);
    griglia.Tabella()->horizontalHeader()->setStretchLastSection(false);
}

bool SottoPannelloRT::ApriElementi(QLabel& righe, const char* testo, suite::ui::KelSpread& griglia) {
    if (!ApriQuadroAttivo(*titolo_)) return false;
    righe.setText(QString::fromUtf8(testo));
    // Two element rows in use.
    for (int r = 3; r <= 5; ++r) sbNascondiRiga(griglia, r);
    // SommaRate runs over rows 1 to this number, so it must agree with the rows hidden above.
    nRigheGrigliaRT = 2;
    return true;
}

void SottoPannelloRT::CollegaGrigliaElementi(suite::ui::KelSpread& griglia) {
    using suite::ui::KelSpread;
    suite::ui::KelSpread* g = &griglia;
    // The help context of the cell is set before the focus step, so the grid already carries it
    // when the help text is handed over.
    connect(g, &KelSpread::CellGotFocus, this, [this, g](int, const QString& macro) {
        AiutoDellaCella(*g, macro);
        sbGestioneFocusHelp(ucScroller(), g, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
    });
    connect(g, &KelSpread::CellChange, this, [this, g](int, const QString& macro, bool& Cancel) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            suite::ui::KelCellaGriglia* c = g->Field(macro.toStdString());
            // fnDopoCampo's answer goes back to the grid through the reference: true refuses the
            // edit. DopoCambioCella runs after a refusal as well, because the library's buffer has
            // been written back in that case too.
            Cancel = fnDopoCampo(macro.toStdString(), c ? c->KelControlProperty(QStringLiteral("KelCase")).toInt() : 0);
            DopoCambioCella();
        });
    });
    connect(g, &KelSpread::CellAzione, this, [this, g](int, const QString&, const QString&) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            // Macro and action are ignored, so any action cell of the grid opens the prospect of
            // the selected row.
            ApriProspettoRate(g->KelGrid().SelectedRow());
        });
    });
}

::Field* SottoPannelloRT::CampoCella(suite::ui::KelSpread& griglia, int c, int r) const {
    // This helper takes the column first and the row second, while FieldFromCoords takes the row
    // first. Cells without a macro, such as the button, give null.
    suite::ui::KelCellaGriglia* k = griglia.FieldFromCoords(r, c);
    return k && !k->KelMacro().empty() ? m_oRecord->Fields().Trova(k->KelMacro()) : nullptr;
}

void SottoPannelloRT::AbilitaCella(suite::ui::KelSpread& griglia, int c, int r, bool aperta) {
    if (suite::ui::KelCellaGriglia* k = griglia.FieldFromCoords(r, c)) k->setEnabled(aperta);
}

// Does more than open and close cells: it also empties or fills the instalment fields of the
// record. An amount of 0 or an empty "Rat." clears "Rat." and the number and closes the number.
// With an amount and "Rat." filled, an empty number becomes "1".
void SottoPannelloRT::AbilitaRigheElemento(suite::ui::KelSpread& griglia, const ColonneRate& colonne,
                                           const std::function<void(int)>& riga) {
    try {
        // "Quadro stampato" stays closed while the element is not yet in the archive.
        if (auto* c0 = KelCheck(0)) c0->setEnabled(statoRecord_ != 0);
    } catch (...) {
        // a check box that cannot be set keeps its state; the grid below is set all the same
    }
    const bool manuali = m_oRecord->Field("QT1_X03_Y01_MAN").Testo() == "X";
    for (int r = 1; r <= griglia.KelGrid().Rows(); ++r) {
        try {
            AbilitaCella(griglia, 3, r, manuali);
            AbilitaCella(griglia, 5, r, manuali);
            ::Field* importo = CampoCella(griglia, colonne.importo, r);
            ::Field* rate = CampoCella(griglia, 6, r);
            ::Field* numero = CampoCella(griglia, colonne.numero, r);
            // Columns 3 and 5 are already set at this point; a row that lacks one of the three
            // fields gets nothing more.
            if (!importo || !rate || !numero) continue;
            if (importo->Numero() <= 0 || rate->Testo().empty()) {
                AbilitaCella(griglia, colonne.numero, r, false);
                rate->SetValue("");
                numero->SetValue("");
            } else {
                AbilitaCella(griglia, colonne.numero, r, true);
                if (numero->Testo().empty()) numero->SetValue("1");
            }
            // Runs before the button is set, so a number changed by this step counts. The button
            // opens from two instalments up: "1" keeps it closed, "3" opens it.
            if (riga) riga(r);
            AbilitaCella(griglia, colonne.pulsante, r, !(numero->Testo().empty() || numero->Testo() == "1"));
        } catch (...) {
            // each row on its own
        }
    }
}

// Moves the headings over the visible columns, in twips. Entry 0 of both lists is skipped, and
// larghezze must be as long as intestazioni. With a start of 50 and widths 0, 900, 600, heading 1
// goes to 0 and heading 2 to 900; if heading 1 is hidden it takes no room and heading 2 goes to 0.
void SottoPannelloRT::AllineaIntestazioni(const std::vector<QLabel*>& intestazioni, int inizio, const int* larghezze) {
    int p = inizio;
    for (std::size_t i = 1; i < intestazioni.size(); ++i) {
        QLabel* l = intestazioni[i];
        if (l->isHidden()) continue;
        l->move((p - 50) / suite::ui::TwipPerPixel, l->y());
        p += larghezze[i];
    }
}

suite::ui::KelSpread* SottoPannelloRT::NuovaGrigliaRivalutazione(QWidget* padre) {
    auto* g = new suite::ui::KelSpread(padre);
    g->setIntestazioni({QString(), QStringLiteral("Rivalutazione 2022"), QStringLiteral("Rivalutazione 2023")});
    const char* anni[4] = {"2022", "2023", "2024", "2025"};
    // Entry k belongs to row k + 1. The 2022 revaluation fills the rows 2022 to 2024 and the 2023
    // one the rows 2023 to 2025; an empty name makes a null cell.
    const char* col2[4] = {"QT1TOTRATA1", "QT1TOTRATA2", "QT1TOTRATA3", ""};
    const char* col3[4] = {"", "QT1TOTRATA21", "QT1TOTRATA31", "QT1TOTRATA41"};
    for (int r = 1; r <= 4; ++r) {
        auto& c1 = g->DefinisciCella(r, 1, "", QStringLiteral("Static Text"));
        c1.setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(anni[r - 1]));
        g->DefinisciCella(r, 2, col2[r - 1], *col2[r - 1] ? QStringLiteral("KelDisplay") : QStringLiteral("Campo nullo"));
        g->DefinisciCella(r, 3, col3[r - 1], *col3[r - 1] ? QStringLiteral("KelDisplay") : QStringLiteral("Campo nullo"));
    }
    g->setMinimumHeight(1545 / suite::ui::TwipPerPixel);
    return g;
}

void SottoPannelloRT::CollegaOgniControllo(const std::vector<suite::ui::KelControlloBase*>& controlli, bool collega) {
    for (auto* c : controlli) {
        // One control that throws does not stop the others. This counts most on detaching, since
        // TerminaUSC releases the record right afterwards.
        try {
            if (collega) c->Attach(m_oRecord);
            else c->Detach();
        } catch (...) {
            // each control on its own
        }
    }
}

// The two defaults must follow the key, because ImpostaChiaveDalBuffer clears the whole record.
void SottoPannelloRT::ImpostaChiaveElemento() {
    ImpostaChiaveDalBuffer(true);
    m_oRecord->Field("QT1STAMP").SetValue("N");
    m_oRecord->Field("QT1DEFIN").SetValue("S");
}

// Lets the library work on the element after a read. The buffer is padded to the length the
// library expects and cut back to the record's own length afterwards.
void SottoPannelloRT::ChiamateIngresso() {
    std::string b = rt_comune::Pad(m_oRecord->buffer(), rt::LunghezzaPrincipale);
    rt::elementi::Chiamate(b, static_cast<int32_t>(statoRecord_));
    m_oRecord->setBuffer(b.substr(0, m_oRecord->buffer().size()));
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("QT1DEFIN").SetValue("S");
    // Taken after the library and the default have written, so that their changes are not seen as
    // the user's when ScriviElemento compares.
    m_sBufferLetto = m_oRecord->buffer();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// Adds up the instalments of the stored elements and, if asked, of the one on screen.
// PercorriElementi leaves out the stored copy of the panel's element, so it is not counted twice.
// The answer tells whether the section has stored elements, whatever conPannello is.
bool SottoPannelloRT::SommaRate(const char* sezione, bool conPannello,
                                const std::function<void(int, ::Record&)>& accumula) {
    const bool esito = PercorriElementi(sezione, [&](::Record& e) {
        for (int r = 1; r <= nRigheGrigliaRT; ++r) {
            // A record has one set of instalment fields for all its rows, and CalcolaRate
            // overwrites it. accumula therefore has to take the figures before the next row is
            // computed.
            CalcolaRate(r, e);
            accumula(r, e);
        }
    });
    if (conPannello)
        for (int r = 1; r <= nRigheGrigliaRT; ++r) {
            CalcolaRate(r, *m_oRecord);
            accumula(r, *m_oRecord);
        }
    return esito;
}

void SottoPannelloRT::CopiaTotaliInProspetto(::Record& p, const char* const* totali, int da, int a) const {
    // Skipping three characters drops "QT1" from the name, so QT1TOTRATA2 goes to QT3TOTRATA2. The
    // position da is included, a is not.
    for (int k = da; k < a; ++k) p.Field(std::string("QT3") + (totali[k] + 3)).SetValue(m_oRecord->Field(totali[k]).Numero());
}

// Runs the library's step for a field that was just changed. True refuses the change; false means
// accepted, and is also the answer without a record or for an unknown macro.
bool SottoPannelloRT::fnDopoCampo(const std::string& macro, int caso) {
    if (!m_oRecord) return false;
    ::Field* f = m_oRecord->Fields().Trova(macro);
    if (!f) return false;
    std::string b = rt_comune::Pad(m_oRecord->buffer(), LunghezzaChiamate());
    const int32_t r = rt::elementi::DopoCase(b, f->Start(), caso);
    // Read before setBuffer and put back after it, so the library's rewriting of the buffer does
    // not alter the changed mark. The buffer is written back even when the answer turns out to be
    // a refusal.
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(b.substr(0, m_oRecord->buffer().size()));
    m_oRecord->setChanged(cambiato);
    if (chiamate760::DopoCampoRifiutato(chiamate760::Chiamante::RTElementi, r)) return true;
    DopoCampoAccettato(macro);
    // Follows DopoCampoAccettato, so the cells are opened and closed on the final values; the
    // parent is refreshed and checked last.
    sbAbilitaCampi();
    if (Padre()) {
        Padre()->AggiornaDati();
        Padre()->CheckFields();
    }
    return false;
}

void SottoPannelloRT::ApriProspettoRate(int r) {
    if (!m_oRecord || r < 1) return;
    // The dialog needs the figures of this row in the shared instalment fields. Computing them is
    // no edit by the user, so the changed mark is put back.
    const bool cambiato = m_oRecord->Changed();
    CalcolaRate(r, *m_oRecord);
    m_oRecord->setChanged(cambiato);
    frmProspRateRT d(this);
    d.ChildApp(ChildApp());
    d.Record(m_oRecord);
    d.exec();
}

QLabel* SottoPannelloRT::IntestazioneGriglia(QWidget* testata, const char* testo, const QFont& grassetto, int sinistra,
                                             int larghezza) {
    auto* h = new QLabel(QString::fromUtf8(testo), testata);
    h->setFont(grassetto);
    h->setWordWrap(true);
    h->setProperty("Tag", QStringLiteral("@HEADER"));
    using suite::ui::TwipPerPixel;
    h->setGeometry(sinistra / TwipPerPixel, 0, larghezza / TwipPerPixel, 510 / TwipPerPixel);
    rt_comune::AdattaIntestazione(h);
    return h;
}

// Opens the archive of the deleted element's quadro without controls or events. The new Pds stays
// local until everything has succeeded, so a failure leaves the panel's members untouched.
bool SottoPannelloRT::ApriPerCancellazione(const std::string& chiave) {
    auto pds = std::make_unique<Pds>();
    DescrittoreQuadro* q = Dichiarazione() ? Dichiarazione()->TrovaQuadro(chiave) : nullptr;
    if (!q || !pds->Load(q->NomeDescrittore()) || pds->Handle(0) < 0) return false;
    m_oPds = std::move(pds);
    m_oQuadro = q;
    m_oRecord = m_oPds->Record(0);
    return true;
}

void SottoPannelloRT::DisattivaCancellato(const std::string& chiave) {
    SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), {m_oRecord}, chiave);
    if (m_oDisattivazione) {
        m_oDisattivazione->SetVario();
        m_oDisattivazione->Disattiva(true);
    }
}

void SottoPannelloRT::ChiudiDopoCancellazione() {
    m_oQuadro = nullptr;
    // The record goes before the Pds it was taken from.
    m_oRecord.reset();
    m_oPds.reset();
}

// Walks the stored elements of a section for the declaration's taxpayer and hands them to altro,
// except the panel's own number. With elements 1 and 2 and the panel on 2, altro gets 1. If 2
// alone is stored altro gets nothing, yet the answer is still true.
bool SottoPannelloRT::PercorriElementi(const char* sezione, const std::function<void(::Record&)>& altro) {
    bool esito = false;
    const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    const long long mio = m_oRecord->Field("QT1NUMELE").Intero();
    auto scan = m_oPds->Record(0);
    // A record and a handle of its own, so the walk does not move the record shown in the panel.
    scan->fdArchivio(m_oPds->Handle(1));
    if (!m_oQuadro || m_oQuadro->DefinizioneChiave().empty() || !scan->SetKey(m_oQuadro->DefinizioneChiave())) scan->SetKey(0);
    scan->Clear();
    scan->Field("QT1TR").SetValue("A");
    scan->Field("QT1CODFIS").SetValue(cf);
    scan->Field("QT1TRSEZ").SetValue(sezione);
    // Starts from number 0, before the first element. The loop ends as soon as type, tax code or
    // section differ, which relies on the key keeping a section's elements together.
    scan->Field("QT1NUMELE").SetValue(0);
    int s = scan->Requery();
    while (s == 0 && !scan->Eof() && scan->Field("QT1TR").Testo() == "A" && scan->Field("QT1CODFIS").Testo() == cf &&
           scan->Field("QT1TRSEZ").Testo() == sezione) {
        esito = true;
        // A panel number of 0 skips nothing, as there is no stored copy to leave out.
        if (mio == 0 || scan->Field("QT1NUMELE").Intero() != mio) altro(*scan);
        s = scan->MoveNext();
    }
    return esito;
}

// Gives a prospect record with its key set but not read; the caller reads or fills it. The
// prospect has the fixed number 1. The tax code goes in raw, so it is padded here: an
// eleven-character code gets five spaces.
std::shared_ptr<::Record> SottoPannelloRT::RecordProspetto(const char* sezione) {
    auto p = m_oPds->Record(3);
    p->fdArchivio(m_oPds->Handle(0));
    p->Clear();
    p->Field("QT3TR").SetValue("A");
    p->Field("QT3CODFIS").SetRawValue(rt_comune::Pad(Dichiarazione()->Dichiarante().CodiceFiscale(), 16));
    p->Field("QT3CODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    p->Field("QT3TRSEZ").SetValue(sezione);
    p->Field("QT3NUMELE").SetValue(1);
    return p;
}

bool SottoPannelloRT::SalvaProspetto(::Record& p) {
    if (p.Save(1) == 0) return true;
    suite::MostraMessaggio("SCRITTURA PROSPETTO:" + std::to_string(p.Iserrno()), suite::Pulsanti::OK,
                           suite::Icona::Nessuna, gTitoloQuadro);
    return false;
}

bool SottoPannelloRT::CancellaProspetto(const char* sezione) {
    auto p = RecordProspetto(sezione);
    // A read that does not answer 0 is taken as no prospect to delete and counts as success.
    if (p->Leggi(false) != 0) return true;
    if (p->Delete() == 0) return true;
    suite::MostraMessaggio("CANCELLAZIONE PROSPETTO:" + std::to_string(p->Iserrno()), suite::Pulsanti::OK,
                           suite::Icona::Nessuna, gTitoloQuadro);
    return false;
}

// Height 0 hides the row, but it still counts in Rows(). The cells are turned into static text and
// closed, so that the focus cannot land in a row nobody sees.
void SottoPannelloRT::sbNascondiRiga(suite::ui::KelSpread& griglia, int r) {
    for (int c = 1; c <= griglia.CelleRiga(r); ++c)
        if (suite::ui::KelCellaGriglia* k = griglia.FieldFromCoords(r, c)) {
            k->setKelControlName(QStringLiteral("Static Text"));
            k->setEnabled(false);
        }
    griglia.KelGrid().setRowHeight(r, 0);
}

void SottoPannelloRT::sbNascondiColonna(suite::ui::KelSpread& griglia, int c) {
    for (int r = 1; r <= griglia.KelGrid().Rows(); ++r)
        if (suite::ui::KelCellaGriglia* k = griglia.FieldFromCoords(r, c)) {
            k->setKelControlName(QStringLiteral("Static Text"));
            k->setEnabled(false);
        }
    griglia.KelGrid().setColHidden(c, true);
}

void SottoPannelloRT::sbImpostaLunghezzeGriglia(suite::ui::KelSpread& griglia) {
    for (int r = 1; r <= 5; ++r)
        for (int c : {1, 3})
            if (suite::ui::KelCellaGriglia* k = griglia.FieldFromCoords(r, c))
                k->setKelControlProperty(QStringLiteral("KelLenL"), 10);
    // The cells already exist at this point, so the grid is refreshed to take up the new length.
    griglia.KelRefresh();
}

void SottoPannelloRT::AzzeraRate(::Record& R) {
    for (const char* c : rt_comune::kRate) R.Field(c).SetValue(0.0);
}

// Splits the amount of column "08" of row r into the number of instalments in column "09". The
// last instalment takes the rounding rest: 1000 in three gives 333.33, 333.33 and 333.34, with
// interest of 10 and 20 and totals of 333.33, 343.33 and 353.34.
void SottoPannelloRT::CalcolaRate(int r, ::Record& R) {
    const double x = R.Field(rt_comune::Campo("08", r)).Numero();
    long n = static_cast<long>(ValoreNumerico(QString::fromStdString(R.Field(rt_comune::Campo("09", r)).Testo())));
    // An empty or zero number with an amount means a single payment.
    if (x > 0 && n == 0) n = 1;
    // Zeroed before the early return, so a row without an amount does not keep the figures of the
    // row computed before it.
    AzzeraRate(R);
    if (x <= 0 || n <= 0) return;
    const double rata1 = rt_comune::E(x / static_cast<double>(n));
    double rata2 = 0, rata3 = 0;
    if (n == 2) rata2 = rt_comune::E(x - rata1);
    if (n >= 3) {
        rata2 = rt_comune::E(x / static_cast<double>(n));
        rata3 = rt_comune::E(x - rata1 - rata2);
    }
    const double int2 = rt_comune::E(rata2 * 0.03), int3 = rt_comune::E(rata3 * 0.06);
    R.Field("QT1IMP_RATA1").SetValue(rata1);
    R.Field("QT1IMP_RATA2").SetValue(rata2);
    R.Field("QT1IMP_RATA3").SetValue(rata3);
    R.Field("QT1INT_ANN2").SetValue(int2);
    R.Field("QT1INT_ANN3").SetValue(int3);
    R.Field("QT1TOT_VER1").SetValue(rata1);
    R.Field("QT1TOT_VER2").SetValue(rata2 + int2);
    R.Field("QT1TOT_VER3").SetValue(rata3 + int3);
}

// Controls and grids are detached while the record is still there, and the events are cut before
// the objects are released, so that no callback runs during the release.
void SottoPannelloRT::TerminaUSC() {
    if (m_oRecord) sbCollegaControlli(false);
    for (auto* g : Griglie()) g->Detach();
    eventi_.Scollega();
    sbRilasciaOggettiPannello(*this, m_oDisattivazione, m_oRecord, m_oPds, m_oHelp, m_oQuadro);
}

// The active quadro, the library's environment and the active Pds are shared with the other
// panels. This puts back the ones of this panel before it works again.
void SottoPannelloRT::SincronizzaAmbiente() {
    if (Dichiarazione() && m_oQuadro) Dichiarazione()->QuadroAttivo(m_oQuadro->Chiave());
    rt::elementi::SettaAmbiente();
    if (m_oPds) m_oPds->Attiva();
}

void SottoPannelloRT::AzzeraDati() { sbAzzeraRecord(m_oRecord.get()); }

void SottoPannelloRT::WsbAggiornaFlag(const std::string& b, const std::string& pbVario, const std::string& IDQuadro,
                                      long nAggStatoQuadri) {
    rt::elementi::AggiornaFlag(b, pbVario, IDQuadro, static_cast<int32_t>(nAggStatoQuadri));
}

void SottoPannelloRT::keyReleaseEvent(QKeyEvent* e) {
    // A key the help takes stops here; the others go on to the base class.
    if (TastoF1Aiuto760(this, e, m_oHelp.get())) return;
    SottoPannello::keyReleaseEvent(e);
}

void SottoPannelloRT::keyPressEvent(QKeyEvent* e) {
    if (TastoCtrlMAiuto760(e, m_oHelp.get())) return;
    SottoPannello::keyPressEvent(e);
}

}  // namespace PANNELLI_NS
