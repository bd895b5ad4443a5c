// The sheet window's reactions to the panel control, to the sheet and to the section bar, and
// the indicators it keeps up to date.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QTabBar>
#include <QTextStream>

#include <filesystem>
#include <fstream>

#include "base/cp1252.h"
#include "base/release.h"
#include "com/colbus.h"
#include "com/registro.h"
#include "isa/percorsi.h"
#include "isa/sheet/schedaisa.h"
#include "isa/testo.h"
#include "isa/window/frmschedaisa.h"
#include "isa/window/frmschedaisa_finestra.h"
#include "isa/window/frmschedaisa_interno.h"
#include "isa/window/modstudi.h"
#include "kel32/kel32.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"
#include "services/messaggi.h"
#include "settings/utilita.h"
#include "ucisapanel.h"
#include "ui/listacodici.h"
#include "ui/logmessaggi.h"
#include "ui/vistalib.h"

using namespace isa::finestra;

namespace {

constexpr std::size_t LarCodiceAttivita = 6;  // the activity code of a coef07 record

}  // namespace

// ---- the log ---------------------------------------------------------------------------------

void frmSchedaISA::AttaccaLog() {
    // The panel is emptied and refilled from the sheet's log, so repeated calls replace the
    // messages and never pile them up. With no window or no sheet the panel is left as it was;
    // with a sheet that has no log it ends up empty.
    if (!finestra_ || !scheda_) return;
    suite::ui::Log* p = finestra_->KelInfoPanel1;
    p->ClearMessages();
    if (auto log = scheda_->KelLog()) {
        for (const auto& v : log->Voci()) {
            // The section must be set before each message, because AddMessaggio receives no
            // section of its own. Group and text go through TestoPerVideo, while the field name is
            // passed unconverted.
            p->setActiveSection(Q(isa::TestoPerVideo(v.gruppo)));
            p->AddMessaggio(v.tipo, Q(isa::TestoPerVideo(v.testo)), Q(v.campo));
        }
    }
    p->setStyleSheet("background:" + Css(VariaLuminosita(ModStudi::m_lColoreChiaro, -10)) + ";");
    p->SynchMessages();
}

void frmSchedaISA::MostraLog(bool mostra) {
    // The panel is filled even when mostra is false. The result of Show is dropped here;
    // Scheda_PrimaSalvataggio calls Show itself because it needs the answer.
    AttaccaLog();
    if (mostra && finestra_) finestra_->KelInfoPanel1->Show();
}

void frmSchedaISA::RefreshCampo(const std::string& macro) {
    if (finestra_) finestra_->IsaPanel1->RefreshCampo(macro);
}

// ---- panel control ---------------------------------------------------------------------------

void frmSchedaISA::IsaPanel_ImpostaCampo(CampoIsa* campo) {
    if (!campo || !scheda_) return;
    const std::string& m = campo->Macro;
    // rfind with position 0 is a prefix test. Outside the IDF macros just the five names below are
    // touched, and they are enabled when the sheet is multi-activity; other fields keep the state
    // they came with.
    if (m.rfind("IDF", 0) != 0) {
        if (m == "RICAVISTU0" || m == "STUCODATT1" || m == "RICAVISTU1" || m == "RICAVIAGGIFISSI" || m == "RICAVIALTREATT")
            campo->Abilitato = scheda_->IsMultiattivita();
        return;
    }
    // The last two characters of an IDF macro decide its state: 00 and 02 are hidden and disabled,
    // 03 is shown and enabled, 01 is shown and follows m_AbilitaIsa. IDF00203, for instance, gives
    // 03. Other endings change nothing.
    const std::string fine = m.size() >= 2 ? m.substr(m.size() - 2) : m;
    if (fine == "00" || fine == "02") {
        campo->Visibile = false;
        campo->Abilitato = false;
    } else if (fine == "03") {
        campo->Visibile = true;
        campo->Abilitato = true;
    } else if (fine == "01") {
        campo->Visibile = true;
        campo->Abilitato = m_AbilitaIsa;
        // In a simulation without precompiled data a 01 field can be opened even when m_AbilitaIsa
        // is false, provided record E holds no 03 twin. For IDF00401 the last character is
        // swapped, so the twin looked for is IDF00403. IDF00101 and IDF00201 are left out and keep
        // the m_AbilitaIsa state.
        if (WfnIsSimulazione() > 0 && scheda_->TipoPrecompilato() == cSchedaISA::tpNonPresente && m != "IDF00201" &&
            m != "IDF00101") {
            Record* e = scheda_->RecordS() ? scheda_->RecordS()->Trova("E") : nullptr;
            if (!ModStudi::fnEsisteCampo(e, m.substr(0, m.size() - 1) + "3")) campo->Abilitato = true;
        }
    }
}

// mostra is both input and output: the caller may already ask for a text, and RICAVISTU0 forces
// one. testo is rebuilt from empty on each call, and the help number of the activated field is
// handed to the log panel as a property.
void frmSchedaISA::IsaPanel_CampoAttivato(const QString& macro, bool& mostra, QString& testo) {
    testo.clear();
    int help = -1;
    if (!macro.isEmpty() && finestra_ && scheda_) {
        CampiIsa* campi = finestra_->IsaPanel1->Campi();
        CampoIsa* c = campi ? campi->Trova(macro.toStdString()) : nullptr;
        if (macro.trimmed() == QLatin1String("RICAVISTU0")) {
            // Negative revenues are shown as zero. The Italian format without decimals turns
            // 12345.6 into 12.346.
            const double r = std::max(0.0, scheda_->RicaviCompensiDichiarati());
            testo = QStringLiteral("  Ricavi Dichiarati........: ") + QLocale(QLocale::Italian).toString(r, 'f', 0) +
                    QStringLiteral("  \r\n");
            mostra = true;
        }
        // The text is framed by a line break on each side unless it already has one. An empty text
        // becomes a single break, since the one just prepended also satisfies the test on the end.
        if (mostra) {
            if (!testo.startsWith(QLatin1String("\r\n"))) testo.prepend(QStringLiteral("\r\n"));
            if (!testo.endsWith(QLatin1String("\r\n"))) testo.append(QStringLiteral("\r\n"));
        }
        // An unknown macro leaves the previous helpContext in place, while an empty macro goes on
        // and sets it to -1. A Help of 0 is also turned into -1.
        if (!c) return;
        help = c->Help == 0 ? -1 : c->Help;
    }
    if (finestra_) finestra_->KelInfoPanel1->setProperty("helpContext", help);
}

void frmSchedaISA::IsaPanel_Comando(Record* record, const QString& macro, const QString& comando) {
    if (!record) return;
    ::Field* f = record->Fields().Trova(macro.toStdString());
    if (!f) return;
    if (comando == QLatin1String("SETMERC")) {
        suite::ui::ListaCodici lista;
        sbCaricaSetMerceologici(lista);
        short codice = static_cast<short>(f->Intero());
        // The code is offered padded to three digits, so 7 becomes 007.
        QString testo = QStringLiteral("%1").arg(codice, 3, 10, QLatin1Char('0'));
        // If the list is dismissed, the field gets its own number back and codice is ignored,
        // whatever the list did to it. The field is redrawn in both cases.
        if (lista.Mostra(codice, testo, finestra_)) f->SetValue(static_cast<long long>(codice));
        else f->SetValue(static_cast<long long>(f->Intero()));
        RefreshCampo(macro.toStdString());
    } else if (comando == QLatin1String("VISTACODATT")) {
        // The buffer is both input and output of the list and must stay 2048 characters long. The
        // current text, cut to the field length, overwrites as many leading blanks as it has
        // characters: a three-character text replaces three blanks.
        std::string buffer(2048, ' ');
        const std::string t = f->Testo();
        buffer.replace(0, std::min<std::size_t>(t.size(), static_cast<std::size_t>(f->Length())), t.substr(0, f->Length()));
        suite::ui::ListaVista vista;
        // A result of 0 is taken as a choice made; the code is then read from the first
        // LarCodiceAttivita characters of the buffer. Other results leave the field untouched.
        if (vista.Mostra("unico7v1", buffer, "", 1) == 0) {
            f->SetValue(buffer.substr(0, LarCodiceAttivita));
            RefreshCampo(macro.toStdString());
        }
    }
}

// ---- sheet events ----------------------------------------------------------------------------

void frmSchedaISA::Scheda_CaricataScheda(const std::string& CodiceStudio) {
    // The checks and the section list are refreshed even when no study code arrives; the
    // numbering, the accounting link and the closed-declaration warning below need one.
    sbControlliCaricamento();
    sbCaricaSezioni();
    if (CodiceStudio.empty() || !scheda_) return;
    if (fnStatoRecord() == cSchedaISA::StatoInserimento) {
        // -1 marks a new sheet that has no element number yet, so a number already assigned is
        // kept.
        if (scheda_->NumeroElemento() == -1) scheda_->AssegnaNumeroElemento();
        if (dichiarazione_ && dichiarazione_->DichiarazioneDefinitiva()) ImpostaCampo(scheda_, "G", "STUDEFINITIVO", "S");
    }
    // Passing true lets the link show its table version message on loading; Scheda_DopoLettura
    // passes false and stays silent.
    sbInizializzaColBus(true);
    m_DichiarazioneChiusa = ModStudi::fnDichiarazioneChiusa(dichiarazione_, static_cast<int>(scheda_->Procedura()));
    if (m_DichiarazioneChiusa)
        suite::MostraMessaggio("La dichiarazione risulta chiusa, pertanto non\r\nsarà possibile effettuare il "
                               "salvataggio\r\ndelle eventuali modifiche apportate nella\r\nscheda ISA.",
                               suite::Pulsanti::OK, suite::Icona::Informazione, "Attenzione!!!");
}

void frmSchedaISA::Scheda_DopoLettura() {
    if (!scheda_) return;
    if (dichiarazione_ && dichiarazione_->DichiarazioneDefinitiva()) ImpostaCampo(scheda_, "G", "STUDEFINITIVO", "S");
    bool salva = false;
    scheda_->ControlliF10(&salva, nullptr);
    if (scheda_->KelLog() && scheda_->KelLog()->NumMessaggi() > 0) AttaccaLog();
    sbInizializzaColBus(false);
    sbMostraProvenienza();
}

void frmSchedaISA::Scheda_PrimaSalvataggio(bool& Cancel) {
    if (!scheda_) return;
    // The value left in salva is not read here: the outcome rests on the result of ControlliF10,
    // on the log and on whether a sheet is loaded.
    bool salva = true;
    const bool ok = scheda_->ControlliF10(&salva, nullptr);
    if (ok) {
        // With the checks passed, a loaded sheet is calculated and the save goes on without
        // opening the panel. If no sheet is loaded the save is cancelled and the log is shown.
        if (scheda_->SchedaCaricata()) {
            scheda_->Calcola(cSchedaISA::teSave);
            AttaccaLog();
        } else {
            Cancel = true;
            MostraLog(true);
        }
        return;
    }
    if (!scheda_->KelLog() || scheda_->KelLog()->NumMessaggi() <= 0) return;
    if (scheda_->SchedaCaricata()) {
        // The calculation comes before the log is attached, so that messages it may add reach the
        // panel too.
        scheda_->Calcola(cSchedaISA::teSave);
        AttaccaLog();
        // The answer given in the panel decides: true lets the save go on, false cancels it.
        // Without a window nobody can answer, so the save is cancelled.
        Cancel = finestra_ ? !finestra_->KelInfoPanel1->Show() : true;
    } else {
        Cancel = true;
        MostraLog(true);
    }
}

void frmSchedaISA::Scheda_DopoSalvataggio() {
    if (m_QuadroAbilitatoColBus && m_ColBus) {
        // The accounting side is written when STURIPORTOCONT is B; for other values its data is
        // removed, so switching away from B takes effect at the next save.
        if (Campo(scheda_, "G", "STURIPORTOCONT") == "B") m_ColBus->ElabUnico().Save();
        else m_ColBus->ElabUnico().Delete();
    }
    // The window takes the focus before Escape is sent, so that the key does not land in the
    // control last used.
    if (finestra_) finestra_->setFocus();
    Utilita::Istanza().SendKeys("{ESC}");
}

void frmSchedaISA::Scheda_PrimaCancellazione(bool& Cancel) {
    const int r = suite::MostraMessaggio("Conferma cancellazione?", suite::Pulsanti::SiNo, suite::Icona::Domanda,
                                         ModStudi::g_sTitoloISA, 1);
    // Anything but an explicit yes cancels, including closing the message.
    if (r != suite::vbYes) {
        Cancel = true;
        return;
    }
    const std::string rc = Campo(scheda_, "G", "STURIPORTOCONT");
    // The linked accounting data goes before the sheet itself, while record G can still be read
    // for the flag. Values other than X and B leave the accounting side alone.
    if (m_QuadroAbilitatoColBus && m_ColBus && (rc == "X" || rc == "B")) m_ColBus->ElabUnico().Delete();
}

void frmSchedaISA::Scheda_DopoCancellazione() {
    if (finestra_) finestra_->setFocus();
    Utilita::Istanza().SendKeys("{ESC}");
}

void frmSchedaISA::Scheda_FieldChange(const std::string& Tiporecord, const std::string& Macro) {
    // Changes raised before the sheet counts as loaded are ignored, so they start neither redraws
    // nor checks.
    if (!scheda_ || !scheda_->SchedaCaricata()) return;
    if (Tiporecord == "G") {
        if (Macro == "IFU00101") {
            sbMostraTipoPrecompilato();
            // The checks speak of the precompiled data: they run again on the kind now held (an
            // import sets it after its values, a deletion clears it).
            bool salva = false;
            scheda_->ControlliF10(&salva, nullptr);
            AttaccaLog();
        } else if (Macro == "FLAGMULTI")
            for (const char* m : {"STUCODSTUDIO0", "RICAVISTU0", "STUCODATT1", "RICAVISTU1", "RICAVIAGGIFISSI", "RICAVIALTREATT"})
                RefreshCampo(m);
        return;
    }
    // The accounting elements raise their changes as "EC": the dependent fields follow them
    // under either record key.
    if (Tiporecord != "E" && Tiporecord != "EC") return;
    // F0102001 is redrawn just when the panel is visible and shows a page whose code starts with
    // F.
    if (Macro == "F0100301") {
        if (finestra_ && finestra_->IsaPanel1->isVisible() && finestra_->IsaPanel1->Pannello() &&
            finestra_->IsaPanel1->Pannello()->Codice.rfind('F', 0) == 0)
            RefreshCampo("F0102001");
    } else if (Macro == "F0102901" || Macro == "F0102902") {
        RefreshCampo("F0102901");
        RefreshCampo("F0102902");
        // The four dependent fields are zeroed when neither flag is 1. With 1 and 0 they keep
        // their values; with 0 and an empty flag they become 0. They are redrawn either way.
        if (Campo(scheda_, "EC", "F0102901") != "1" && Campo(scheda_, "EC", "F0102902") != "1")
            for (const char* m : {"F0103001", "F0103101", "F0103201", "F0103301"}) ImpostaCampo(scheda_, "EC", m, "0");
        for (const char* m : {"F0103001", "F0103101", "F0103201", "F0103301"}) RefreshCampo(m);
    } else if (Macro == "F0102201") {
        // Any change of F0102201 empties its dependent fields, whatever the new value is. They get
        // an empty text, not a 0; G0101501 below works the same way.
        for (const char* m : {"F0102301", "F0102401", "F0102501", "F0102502", "F0102503", "F0102601", "F0102701"}) {
            ImpostaCampo(scheda_, "EC", m, "");
            RefreshCampo(m);
        }
    } else if (Macro == "G0101501") {
        for (const char* m : {"G0101601", "G0101701", "G0101801", "G0101802", "G0101803", "G0101901"}) {
            ImpostaCampo(scheda_, "EC", m, "");
            RefreshCampo(m);
        }
    }
    // Changes raised as EC end here. Those raised as E also redraw the field itself and run the
    // checks again, after the dependent fields have been adjusted.
    if (Tiporecord != "E") return;
    RefreshCampo(Macro);
    bool salva = false;
    scheda_->ControlliF10(&salva, nullptr);
    AttaccaLog();
}

void frmSchedaISA::SectionBar_PrimaCambio(bool& Cancel) {
    // A -1 from InviaKillFocus keeps the user in the current section.
    if (InviaKillFocus() == -1) Cancel = true;
}

// ---- indicators ------------------------------------------------------------------------------

void frmSchedaISA::sbMostraTipoPrecompilato() {
    if (!finestra_) return;
    const long t = scheda_ ? scheda_->TipoPrecompilato() : 0;
    QString testo;
    QString colore = QStringLiteral("#00c000");
    if (t == cSchedaISA::tpSpecifico) testo = QStringLiteral("SPECIFICO");
    else if (t == cSchedaISA::tpResiduale) testo = QStringLiteral("RESIDUALE");
    else if (t == cSchedaISA::tpNonPresente) {
        testo = QStringLiteral("ASSENTE");
        colore = QStringLiteral("#c00000");
    }
    // A kind outside the three above leaves the earlier text in the label. Kind 0, also used when
    // there is no sheet, hides both labels below.
    if (!testo.isEmpty()) finestra_->LblPrecomp->setText(testo);
    finestra_->LblPrecomp->setStyleSheet("color:white;font-weight:bold;border-radius:6px;background:" + colore + ";");
    finestra_->LblPrecomp->setVisible(t != 0);
    finestra_->label3->setVisible(t != 0);
}

void frmSchedaISA::sbControlliCaricamento() {
    if (!scheda_ || !scheda_->SchedaCaricata()) return;
    // The approval year is derived when a study code is present and the year is still 0, so a year
    // already held is not overwritten. This precedes the checks, which then run with the year in
    // place.
    if (!Campo(scheda_, "G", "STUCODSTUDIO").empty() && scheda_->AnnoApprovazione() == 0)
        scheda_->AnnoApprovazione(ModStudi::fnAnnoApprovazioneISA(Campo(scheda_, "G", "STUCODATT"), scheda_->CodiceIsa(),
                                                                  ModStudi::m_nAnnoStudi));
    if (Campo(scheda_, "G", "STUCODATT").empty()) return;
    bool salva = false;
    scheda_->ControlliF10(&salva, nullptr);
    AttaccaLog();
}

void frmSchedaISA::sbCaricaSetMerceologici(suite::ui::ListaCodici& lista) {
    if (!scheda_) return;
    const std::string codice = scheda_->CodiceIsa();
    // Characters two to four of the code name the file: CG44U gives G44 and so SetMeG44.txt. A
    // shorter code, or a file that is not there, leaves the list as the caller passed it.
    if (codice.size() < 4) return;
    auto p = isa::PercorsoIsa(m_sCartellaIsa + "SetMe" + codice.substr(1, 3) + ".txt");
    std::error_code ec;
    if (!p || !std::filesystem::is_regular_file(*p, ec)) return;
    std::ifstream in(*p, std::ios::binary);
    lista.Clear();
    lista.AddRow(QStringLiteral("Codice|Descrizione"), 0);
    std::string riga;
    while (std::getline(in, riga)) {
        // The file is opened in binary mode, so the carriage return of each line is still there
        // and is removed by hand before the text is converted from code page 1252.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        QString r = Q(suite::Cp1252ToUtf8(riga)).trimmed();
        if (r.isEmpty()) continue;
        // A line starting with @ has no code: its @ signs are removed and the text goes in the
        // second column, so @Alimentari becomes |Alimentari. Blank lines are skipped.
        if (r.startsWith(QLatin1Char('@'))) lista.AddRow(QStringLiteral("|") + r.remove(QLatin1Char('@')), 1);
        else lista.AddRow(r, 1);
    }
}

// ---- accounting link and provenance ----------------------------------------------------------

void frmSchedaISA::sbInizializzaColBus(bool bMessaggio) {
    int tipo = 0;
    std::string chiave;
    int anno = 0;
    try {
        // The old link is released before a new one is requested, so the two are not held together
        // by this window.
        m_ColBus.reset();
        m_ColBus = std::dynamic_pointer_cast<cColBus>(suite::CreaOggetto(suite::ProgIdColBus));
        const std::string& t = ModStudi::m_sTipoArchivio;
        // The archive types do not map in rising order: 4 gives 64, 5 gives 256, 6 gives 128 and 7
        // gives 512. Any other type gives 0.
        tipo = t == "4" ? 64 : t == "5" ? 256 : t == "6" ? 128 : t == "7" ? 512 : 0;
        chiave = scheda_ && scheda_->QuadroElementiContabili() == "F" ? "STUI" : "STUP";
        // The year stays 0 when there is no declaration, no study record or no REDANNO field.
        if (dichiarazione_)
            if (auto r = dichiarazione_->RecordStudio(0))
                if (::Field* f = r->Fields().Trova("REDANNO")) anno = static_cast<int>(f->Intero());
        if (!m_ColBus) m_QuadroAbilitatoColBus = false;
        else m_QuadroAbilitatoColBus = m_ColBus->IsQuadroAbilitato(anno, tipo, chiave);
    } catch (const std::exception&) {
        // the sheet works without the accounting link
    }
    // From here on the link is known to be usable and is given the sheet's records and keys.
    // Scheda_DopoSalvataggio and Scheda_PrimaCancellazione later act on what is prepared here.
    if (!m_ColBus || !m_QuadroAbilitatoColBus || !scheda_) return;
    cElabUnico& e = m_ColBus->ElabUnico();
    if (!e.RecordS().empty()) e.RimuoviRecord(1);
    e.AggiungiRecord(scheda_->RecordS()->Condiviso("E"));
    e.AggiungiRecord(scheda_->RecordS()->Condiviso("G"));
    m_ColBus->Anno = anno;
    m_ColBus->TipoModello = tipo;
    m_ColBus->CodiceDichiarante = dichiarazione_ ? dichiarazione_->Dichiarante().CodiceAzienda() : 0;
    m_ColBus->KeyQuadro = chiave;
    m_ColBus->ElabUnico().AnnoRiferimento = anno;
    if (bMessaggio && Campo(scheda_, "G", "STURIPORTOCONT") == "B") {
        std::string messaggio;
        if (e.GetMessageVersioneTabella(false, messaggio) && !messaggio.empty())
            suite::MostraMessaggio(messaggio, suite::Pulsanti::OK, suite::Icona::Informazione, ModStudi::g_sTitoloISA);
    }
}

void frmSchedaISA::sbMostraProvenienza() {
    if (!finestra_ || !scheda_) return;
    isa::FinestraSchedaISA& w = *finestra_;
    const std::string c = Campo(scheda_, "G", "STDRIPCOPIASIM");
    if (c == "C" || c == "B") w.Label1[0]->setText(QStringLiteral("Provenienza: Copia"));
    else if (c == "S") w.Label1[0]->setText(QStringLiteral("Provenienza: Simulazione"));
    else w.Label1[0]->clear();
    // The frame appears for copied (C or B) and simulated (S) sheets; any other origin hides it
    // together with its label.
    const bool nota = c == "C" || c == "B" || c == "S";
    w.Label1[0]->setVisible(nota);
    w.fraDatiContabilita->setVisible(nota);
    // The accounting flag comes first and the extra-accounting flag second, so S and N give SN,
    // accounting data alone. NN, or a pair with one flag empty, matches nothing and the label is
    // hidden.
    const std::string d = Campo(scheda_, "G", "STDRIPDATICONT") + Campo(scheda_, "G", "STDRIPDATIEXTRA");
    QString k;
    if (d == "SS") k = QStringLiteral("Dati: Extracontabili/Contabili");
    else if (d == "SN") k = QStringLiteral("Dati: Contabili");
    else if (d == "NS") k = QStringLiteral("Dati: Extracontabili");
    w.Label1[1]->setText(k);
    w.Label1[1]->setVisible(!k.isEmpty());
}
