// The section-I panel's event handlers: the change of the credit code and of an amount, the
// check boxes, F5 on the code and on the tax code, the accounting action, the tips, the buttons
// and the three dialog openers. Every accepted change ends in fnDopoCaseSezioneI.
#include <QApplication>
#include <QLineEdit>

#include <initializer_list>

#include "com/registro.h"
#include "dialoghiru.h"
#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/riporto_ru.h"
#include "panels/credits/statoru.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ucrucrediti.h"
#include "ucrusezione1.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {


// Every refusal with a text uses this OK-only box. Questions that need an answer call
// MostraMessaggio directly instead.
void Avviso(const char* testo) {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloAttenzioneRU);
}

const char* const kSuggerimentoResiduo =
    "Indicare la parte di credito residuo da riportare nella successiva dichiarazione\r\n"
    "in seguito alla perdita totale o parziale del diritto al credito d'imposta (ad \r\n"
    "esempio revoca o decadenza). Il campo può essere anche lasciato vuoto nel caso \r\n"
    "di perdita totale del diritto.";

}  // namespace

// ---- changes ---------------------------------------------------------------------------------------

void UC_RU_Sezione1::CodiceCambiato(bool& Cancel) {
    ::Dichiarazione* d = Dichiarazione();
    // A refusal drops the current catalogue row, so no later step works with the rules of a
    // rejected code, and resets the changed flag. A null message refuses silently, as for an empty
    // code.
    auto Rifiuta = [&](const char* messaggio) {
        if (messaggio) Avviso(messaggio);
        oCodiceCorrente = nullptr;
        Cancel = true;
        m_oRecord->setChanged(false);
    };
    if (Vuoto("RU1CODCRED")) return Rifiuta(nullptr);
    // The lookup can come back null, so the pointer is tested before its section number. A code
    // that exists but belongs to another section gets the same message as an unknown one.
    oCodiceCorrente = fnRigaCatalogoRU(Testo("RU1CODCRED"));
    if (!oCodiceCorrente || oCodiceCorrente->nSezione != 1) return Rifiuta(MessaggioCodiceNonValidoRU);
    const std::string codice = oCodiceCorrente->sCodiceCredito;
    // The catalogue's own form of the code replaces what was typed, before the duplicate search,
    // so that field and search use the same text.
    m_oRecord->Field("RU1CODCRED").SetValue(codice);
    std::string altro;
    if (fnCercaCodiceSezione1RU(*m_oRecord, codice, *m_oPds, altro, m_oQuadro->Vista(), true))
        return Rifiuta("Codice credito già inserito");
    // From here the code is accepted. oCodiceCorrente must already be set: the enabling step reads
    // its flags to assign the case numbers, and finally gives input 0 case 7000, which closes the
    // code on this element.
    sbInizializzaElementoRU(*m_oRecord, oCodiceCorrente.get(), d);
    sbAbilitaControlliSezioneI();
    sbRiportaUtilizziF24RU(*m_oRecord, "", *oCodiceCorrente);
    if (codice == "L3") m_oRecord->Field("RU1BENINTSEL").SetValue(TotaliRU150.bBenNInt ? "X" : "");
    // The received and transferred credits of the code come into the element being made.
    std::string copia = m_oRecord->buffer();
    // The function works on the copied buffer, not on the record, so its result reaches the record
    // through the setBuffer that follows. Without that call the credits would be lost.
    sbRiportaCreditiRicevutiRU(oRecordQuadroRU.get(), d, *m_oPds, codice, "", copia);
    m_oRecord->setBuffer(copia);
}

// Builds the question to ask when an emptied amount takes section IV rows with it; an empty string
// means nothing to ask. Example: input 51 emptied under code 2L gives "RU130 colonna 4)", while
// under L1 the lambda returns an empty string and no question follows.
std::string UC_RU_Sezione1::AvvisoImportoSvuotato(int indice, const std::string& codice) const {
    const std::string iv = "Confermando l'operazione verrà cancellata la Sezione IV - ";
    const std::string beni = iv + "Investimenti beni strumentali 2022 (Righi ";
    auto colonna = [&](const char* rigo) {
        if (codice == "L3") return beni + rigo + " colonna da 1 a 3)";
        if (codice == "2L") return beni + rigo + " colonna 4)";
        if (codice == "3L") return beni + rigo + " colonna 5)";
        return std::string();
    };
    if (indice == 5 && Vuoto("RU1CREDSPETT")) {
        if (codice == "L1") return iv + "Ricerca e Sviluppo e Innovazione (Righi RU100 - RU101 - RU102 - RU153 - RU154 - RU155).";
        if (codice == "F7") return iv + "Formazione 4.0 (Rigo RU110).";
        if (codice == "G5") return iv + "Bonus Bonifica ambientale (Rigo RU160)";
    }
    if (indice == 51 && Vuoto("RU1CREDSPETTCU1")) return colonna("RU130");
    if (indice == 52 && Vuoto("RU1CREDSPETTCU2")) return colonna("RU140");
    return {};
}

// Check boxes take the short path and return early; inputs go through the numbered steps. For
// input 0 neither warning can arise, so a refused code passes steps 2 to 4 unasked and step 5 is
// skipped because Cancel is already true.
void UC_RU_Sezione1::ControlloCambiato(KelControlloBase& c, bool& Cancel) {
    if (auto* k = dynamic_cast<suite::ui::KelCheck*>(&c)) {
        // The loss of the credit: nothing left to carry into the next return.
        if (k->Index() == 0 && Testo("RU1PERCRED") == "X") {
            const int n = oCodiceCorrente ? oCodiceCorrente->nCodiceTributo : 0;
            if (n >= 1 && n <= 1000) {
                // A credit split over n tax codes keeps one residue per code: with n = 3,
                // RU1RESSUCCP1 to RU1RESSUCCP3 are emptied. Names absent from the record are
                // skipped. With no code, or n = 0, the single RU1RESSUCC is emptied instead.
                for (int i = 1; i <= n; ++i)
                    if (m_oRecord->Fields().Trova("RU1RESSUCCP" + std::to_string(i))) Svuota("RU1RESSUCCP" + std::to_string(i));
            } else {
                Svuota("RU1RESSUCC");
            }
        }
        Cancel = fnDopoCaseSezioneI(static_cast<short>(k->KelCase()), k->KelMacro()) != 0;
        return;
    }
    const int indice = c.Index();
    // 1. a new code
    if (indice == 0) CodiceCambiato(Cancel);
    // Read after CodiceCambiato, which may have rewritten the field.
    const std::string codice = Testo("RU1CODCRED");
    // 2. the warning for an amount emptied
    std::string avviso = AvvisoImportoSvuotato(indice, codice);
    // 3. rows RU150 and RU151 that only this element feeds
    if (fnTraCodiciRU(codice, {"F7", "L1", "L3", "2L", "3L"})) {
        const auto& t = TotaliRU150;
        const double tutti[] = {t.dCredSpettF7 + t.dResPrecF7, t.dCredSpettL1 + t.dResPrecL1,
                                t.dCredSpettL3 + t.dResPrecL3, t.dCredSpett2L + t.dResPrec2L,
                                t.dCredSpett3L + t.dResPrec3L};
        // Same order as the totals above: the loop pairs the two arrays by position, so a code
        // added to one must be added to the other and to the loop's limit.
        const char* codici[] = {"F7", "L1", "L3", "2L", "3L"};
        double altri = 0;
        // The element's own code is left out of the sum, because its amounts are judged from the
        // fields themselves. Example: under L1, a 2L total of 500 gives altri = 500, so the rows
        // are still fed and no warning is added.
        for (int i = 0; i < 5; ++i)
            if (codice != codici[i]) altri += tutti[i];
        const bool vuoti = Vuoto("RU1RESPREC") && Vuoto("RU1CREDSPETT");
        if (altri == 0 && vuoti) {
            // A section IV question already prepared is extended, so the user answers once for
            // both removals.
            if (!avviso.empty())
                avviso += " e la Sezione IV-B - Titolare Effettivo (Righi RU150 e RU151).";
            else if ((indice == 5 || indice == 2) && codice != "F7")
                avviso = "Confermando l'operazione verrà cancellata la Sezione IV-B - Titolare Effettivo (Righi RU150 e RU151).";
        }
    }
    // 4. a warning not confirmed refuses the change
    if (!avviso.empty() &&
        suite::MostraMessaggio(avviso, suite::Pulsanti::SiNo, suite::Icona::Domanda, "Attenzione!", 1) != suite::vbYes)
        Cancel = true;
    // 5. the section's after-field step
    if (!Cancel) Cancel = fnDopoCaseSezioneI(static_cast<short>(c.KelCase()), c.KelMacro()) != 0;
}

// ---- keys, actions, tips -----------------------------------------------------------------------

void UC_RU_Sezione1::AzioneControllo(KelControlloBase& c, const QString& azione) {
    if (azione == QLatin1String("F5") && c.Index() == 0) sbListaCodiciCredito();
    else if (azione == QLatin1String("F5") && c.Index() == 131) RicercaCodiceTributo(KelInput(131));
    else if (azione == QStringLiteral("RiportoContabilità")) sbRiportoContabile(c);
}

// Offers just the section 1 rows, the ones CodiceCambiato would accept, as "code|description".
// Without a catalogue the list opens with no rows.
void UC_RU_Sezione1::sbListaCodiciCredito() {
    std::vector<std::string> righe;
    if (oCatalogoCrediti)
        for (const auto& k : *oCatalogoCrediti)
            if (k->nSezione == 1) righe.push_back(k->sCodiceCredito + "|" + k->sDescrizioneCredito);
    ListaInInput(QStringLiteral("Lista codici credito"), righe, KelInput(0));
}

// Without the accounting bus nothing happens. For L3, 2L and 3L on RU1CREDSPETT a fixed set of
// keys joined by "|" is shown; in other cases the key comes from the element's RU1CHIAVECONT.
void UC_RU_Sezione1::sbRiportoContabile(KelControlloBase& c) {
    if (!oColBusRU) return;
    const std::string codice = Testo("RU1CODCRED");
    if (c.KelMacro() == "RU1CREDSPETT" && codice == "L3")
        oColBusRU->ShowDettaglioElaborazione("RU0005003076|RU0005003176|RU0005003276|RU0005003376");
    else if (c.KelMacro() == "RU1CREDSPETT" && codice == "2L")
        oColBusRU->ShowDettaglioElaborazione("RU0005003083|RU0005003183");
    else if (c.KelMacro() == "RU1CREDSPETT" && codice == "3L")
        oColBusRU->ShowDettaglioElaborazione("RU0005003084|RU0005003184");
    else
        oColBusRU->ShowDettaglioElaborazione(Testo("RU1CHIAVECONT"));
}

void UC_RU_Sezione1::InfoControllo(KelControlloBase& c, QString& testo) {
    if (!dynamic_cast<suite::ui::KelInput*>(&c)) return;
    if (c.Index() == 12) testo = QString::fromUtf8(kSuggerimentoResiduo);
    // The scroller shows the tip itself; the text is then cleared, so the caller gets an empty
    // string back even when there is no scroller.
    if (ucScroller()) ucScroller()->ShowInfoToolTip(&c, testo);
    testo.clear();
}

// ---- buttons and dialogs -------------------------------------------------------------------------

void UC_RU_Sezione1::CollegaPulsanti() {
    for (auto& [i, b] : prosp_) {
        // A structured binding cannot be captured by a lambda before C++20, so the row number is
        // copied into a plain constant.
        const int riga = i;
        connect(b, &QPushButton::clicked, this, [this, riga] {
            if (!inizializzato_) return;
            // Errors of this handler are passed over, as the prospect may fail on its own.
            try {
                // Case number and macro are read at the click, before the dialog opens, since
                // arguments are evaluated before the call.
                PulsantePremuto([this, riga] { sbApriProspettoAltriCrediti(riga); },
                                static_cast<short>(KelInput(riga)->KelCase()), KelInput(riga)->KelMacro());
            } catch (...) {
                // passed over, as said above: the panel stays as it was
            }
        });
    }
    connect(cmdCrediti_, &QPushButton::clicked, this, [this] {
        if (!inizializzato_) return;
        PulsantePremuto([this] { sbApriCreditiCompensazione(); }, static_cast<short>(KelInput(61)->KelCase()),
                        KelInput(61)->KelMacro());
    });
    connect(cmdRate_, &QPushButton::clicked, this, [this] {
        // 7001 is the case sbAbilitaRigaSezioneI gives to inputs whose amounts are typed in a
        // prospect.
        if (!inizializzato_) return;
        PulsantePremuto([this] { sbApriRipartizioneCredito(); }, 7001, "RU1RESSUCC");
    });
}

// The after-field step runs once the opener has returned, and also when no dialog could be
// created. Its result is ignored, as there is no field change to refuse here.
void UC_RU_Sezione1::PulsantePremuto(const std::function<void()>& apri, short nCase, const std::string& sMacro) {
    apri();
    fnDopoCaseSezioneI(nCase, sMacro);
    // The focus leaves the button, as a Tab would.
    if (QWidget* f = QApplication::focusWidget(); f && qobject_cast<QPushButton*>(f))
        if (QWidget* prossimo = f->nextInFocusChain()) prossimo->setFocus(Qt::TabFocusReason);
}

namespace {

// A form that cannot be created, or that lacks the prospect interface, is skipped silently. The
// parameters must be set before Show. They are a local of the opener and hold addresses of the
// panel's own pointers, so they are valid just until the opener returns.
void ApriDialogo(const char* form, ParametriProspettoRU& p) {
    auto dialogo = std::dynamic_pointer_cast<IDialogoProspettoRU>(suite::ProvaCreaOggetto(ProgIdDialogoRU(form)));
    if (!dialogo) return;
    dialogo->sbParamSetting_Prospetto(p);
    dialogo->Show(1);
}

}  // namespace

void UC_RU_Sezione1::sbApriProspettoAltriCrediti(int eRigo) {
    ParametriProspettoRU p{&m_oRecord, m_oPds.get(), m_oHelp.get(), ChildApp(), eRigo, Dichiarazione(),
                           m_oRecord->Changed() ? 1 : 0, &oRecordQuadroRU, 0, 0};
    ApriDialogo(FormAltriCreditiRU, p);
}

void UC_RU_Sezione1::sbApriCreditiCompensazione() {
    // Row 0, as this dialog is not tied to a prospect row; the last value is the number of tax
    // codes, or 0 while no code is set.
    ParametriProspettoRU p{&m_oRecord, m_oPds.get(), m_oHelp.get(), ChildApp(), 0, Dichiarazione(),
                           m_oRecord->Changed() ? 1 : 0, &oRecordQuadroRU, 0,
                           oCodiceCorrente ? oCodiceCorrente->nCodiceTributo : 0};
    ApriDialogo(FormCreditiCompRU, p);
}

void UC_RU_Sezione1::sbApriRipartizioneCredito() {
    ParametriProspettoRU p{&m_oRecord, m_oPds.get(), m_oHelp.get(), ChildApp(), 0, Dichiarazione(),
                           m_oRecord->Changed() ? 1 : 0, &oRecordQuadroRU, 0, 0};
    ApriDialogo(FormRateRU, p);
}

}  // namespace PANNELLI_NS
