// UC_RU_CreditiRic_Tras: one element of the credits received (section "7", "<model>_RU3") or
// transferred (section "8", "<model>_RU4").
#include <QLineEdit>

#include <initializer_list>

#include "base/cp1252.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/controlli_ru.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/riporto_ru.h"
#include "panels/credits/statoru.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ucrucrediti.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

// Edits one credit element, with behaviour decided by two things: the quadro key, which makes it
// received or transferred, and the return's model. The catalogue row in m_oCodiceCredito is the
// state the steps share: loading and a change of the code set it, and the enabling step then reads
// it to open, lock or blank the fields, so it must be set first. The checks instead look up their
// own row from the record they are given. A written or deleted element ends in the carry, which
// works from that record's code.
const char* const UC_RU_CreditiRic_Tras::ListaNatura4 =
    "1 - Cessione credito ai sensi art. 1260 cc;1|2 - Cessione credito ai sensi DPR 602/1973;2|3 - Operazioni "
    "straordinarie;3|4 - Credito da società trasparente o Trust;4|";
// Rows are "text;value|". The shorter lists drop rows but keep the values, so "3" means the same
// in each list and a stored value needs no translation.
const char* const UC_RU_CreditiRic_Tras::ListaNatura3 =
    "1 - Cessione credito ai sensi art. 1260 cc;1|3 - Operazioni straordinarie;3|4 - Credito da società trasparente o "
    "Trust;4|";
const char* const UC_RU_CreditiRic_Tras::ListaNatura2 =
    "1 - Cessione credito ai sensi art. 1260 cc;1|2 - Cessione credito ai sensi DPR 602/1973;2|";

namespace {


// The F24 tax code a code fills in by itself; empty when the user types it.
std::string TributoDelCodice(const cCodiceCredito& k) {
    // The six codes listed here win over the catalogue's number. Otherwise a number above 1000 is
    // used as it is, so 6715 gives "6715" while 0 gives an empty string.
    // sbAbilitaCampiCreditiRicTras names the same six codes to lock the field, so the two lists
    // must change together.
    const std::string& c = k.sCodiceCredito;
    if (c == "L3") return "6935";
    if (c == "2L") return "6936";
    if (c == "3L") return "6937";
    if (c == "H3") return "6916";
    if (c == "H8") return "6920";
    if (c == "C4") return "6869";
    return k.nCodiceTributo > 1000 ? std::to_string(k.nCodiceTributo) : std::string();
}

// The key of the panel's own quadro, which tells a received element from a transferred one (the
// return's current quadro key while the panel works).
std::string ChiaveQuadroRU(const DescrittoreQuadro* q, Dichiarazione* d) {
    // The panel's own descriptor comes first; the return's active quadro is asked only when there
    // is none. With neither, the key is empty and the element counts as neither received nor
    // transferred.
    if (q) return q->Chiave();
    return d ? d->QuadroAttivo() : std::string();
}

}  // namespace

UC_RU_CreditiRic_Tras::UC_RU_CreditiRic_Tras() {
    DimensioniCorpo(10560, 3645);
    QWidget* c = Corpo();
    // The vector is sized before the inputs are made because they are stored by index and out of
    // order: 0 code, 1 year, 2 tax code, 3 amount. The base class relies on 0 and 2 for its F5
    // lists.
    input_.resize(4, nullptr);
    input_[0] = NuovoInput(c, 0, "RU3CODCRED", 225, 1065, 1380, 540, QStringLiteral("Codice Credito"));
    input_[0]->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    ImpostaNumeroColonna(input_[0], QStringLiteral("0"));
    display_ = NuovoDisplay(c, 1, "RU3DESCSEZ", 1800, 1065, 4890, 540, QStringLiteral("Descrizione"));
    input_[2] = NuovoInput(c, 2, "RU3CODTRIBUTO", 6945, 1065, 780, 540, QStringLiteral("Tributo"), 101);
    input_[2]->setKelAzioni(QStringLiteral("F5;Lista codice tributo;F5;True|"));
    natura_ = NuovoCombo(c, 1, "RU3NATCES", QString::fromUtf8(ListaNatura4), 225, 1815, 5385, 540,
                         QStringLiteral("Natura Cessione"));
    input_[1] = NuovoInput(c, 1, "RU3ANNORIF", 6390, 1815, 1335, 540, QStringLiteral("Anno di riferimento"));
    cf_ = NuovoCF(c, 1, "RU3CFSOGGPART",
                  QStringLiteral("Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica "
                                 "Comune;F5;True|"),
                  225, 2565, 2760, 540, QStringLiteral("Codice fiscale soggetto cedente"));
    cf_->setProperty("cftipo", 2);
    input_[3] = NuovoInput(c, 3, "RU3IMPRICEVUTO", 6090, 2565, 1650, 540, QStringLiteral("Importo ricevuto"));
    ImpostaNumeroColonna(input_[3], QStringLiteral("3"));
    impresa_ = NuovoCheck(c, 0, "RU3FLIMPCON", QStringLiteral("Impresa coniugale o familiare"), 225, 3315, 2940, 240);
    Visibile(impresa_, false);

    RegistraControllaDisattivazione();
}


bool UC_RU_CreditiRic_Tras::Ricevuto() const {
    // Only the suffix is searched, so the model in front of it does not matter: "740_RU3" matches
    // as well as any other prefix.
    return ChiaveQuadroRU(m_oQuadro, Dichiarazione()).find("_RU3") != std::string::npos;
}

bool UC_RU_CreditiRic_Tras::Trasferito() const {
    // Not the plain opposite of Ricevuto: a key with neither suffix makes both false, and then the
    // code list stays empty and no section rule refuses a code.
    return !Ricevuto() && ChiaveQuadroRU(m_oQuadro, Dichiarazione()).find("_RU4") != std::string::npos;
}

// A code that a transferred element accepts: ceded under one of the two columns, or (740 and 750)
// transferred.
bool UC_RU_CreditiRic_Tras::Cedibile(const cCodiceCredito& k) const {
    const short m = fnIndiceModello(Dichiarazione());
    // nfTrasferito counts only on the two models named here; on the others a code with that flag
    // alone is not accepted.
    return k.nfCeduto1 == 1 || k.nfCeduto2 == 1 || (k.nfTrasferito == 1 && (m == ModelloPF || m == ModelloSP));
}

// ---- layout ----------------------------------------------------------------------------------------

void UC_RU_CreditiRic_Tras::sbImpostaLayoutCreditiRicTras() {
    const bool ricevuto = Ricevuto();
    if (ricevuto) {
        ImpostaDidascalia(cf_, QStringLiteral("Codice fiscale soggetto cedente"));
        ImpostaDidascalia(input_[3], QStringLiteral("Importo ricevuto"));
        ImpostaNumeroColonna(input_[3], QStringLiteral("6"));
    } else {
        ImpostaNumeroColonna(input_[1], QStringLiteral("7"));
        ImpostaDidascalia(cf_, QStringLiteral("Codice fiscale soggetto cessionario"));
        ImpostaDidascalia(input_[3], QStringLiteral("Importo ceduto"));
        ImpostaNumeroColonna(input_[3], QStringLiteral("8"));
    }
    Visibile(impresa_, false);
    // Hides the nature combo and moves the year into its place, so no gap is left in the row.
    auto senzaNatura = [this] {
        Visibile(natura_, false);
        SpostaLeft(input_[1], Geometria(natura_).left);
    };
    // ModelloPF never shows the nature. ModelloSP and ModelloSCE show it only when received,
    // without value 2. ModelloSC shows it both ways: the four design values when received, values
    // 1 and 2 when transferred. What is hidden here also decides which nature checks run in
    // sbControlliCreditiRicTras.
    switch (fnIndiceModello(Dichiarazione())) {
        case ModelloPF:
            senzaNatura();
            if (!ricevuto) Visibile(impresa_, true);
            break;
        case ModelloSP:
        case ModelloSCE:
            if (ricevuto) natura_->setLista(QString::fromUtf8(ListaNatura3));
            else senzaNatura();
            break;
        case ModelloSC:
            if (!ricevuto) natura_->setLista(QString::fromUtf8(ListaNatura2));
            break;
        default:
            break;
    }
}

// ---- loading and enabling ----------------------------------------------------------------------

void UC_RU_CreditiRic_Tras::sbDopoLettura() {
    // Every element starts from the design case of the counterparty's tax code.
    cf_->setKelCase(CasoPredefinito(*cf_));
    // An empty code gives no row, and the enabling step below then leaves only the code field
    // open.
    m_oCodiceCredito = Vuoto("RU3CODCRED") ? nullptr : fnRigaCatalogoRU(Testo("RU3CODCRED"));
    if (m_oCodiceCredito) {
        // The description is taken from the catalogue again at each load, converted because the
        // record holds Windows-1252 text while the catalogue is UTF-8.
        m_oRecord->Field("RU3DESCSEZ").SetValue(suite::Utf8ToCp1252(m_oCodiceCredito->sDescrizioneCredito));
        if (m_oCodiceCredito->nfCeduto1 == 0) cf_->setKelCase(7000);
    }
    AggiornaPadre(false);
    // Comes after the description has been written, so that filling it in does not count as an
    // edit by the user.
    m_oRecord->setChanged(false);
    sbAbilitaCampiCreditiRicTras();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

void UC_RU_CreditiRic_Tras::sbAbilitaCampiCreditiRicTras() {
    if (!m_oRecord) return;
    const DescrittoreQuadro* cifp = Dichiarazione() ? Dichiarazione()->TrovaQuadro("740_CIFP") : nullptr;
    // The family business box can be used only when quadro 740_CIFP exists and is filled in;
    // otherwise it is locked and emptied below.
    const bool impresaFamiliare = cifp && cifp->Stato().Compilato();
    for (auto* c : ControlliAbilitabili()) {
        try {
            const std::string m = c->KelMacro();
            // This case comes first on purpose: without a catalogue row only the code can be
            // entered and the other controls are blanked. It also wins over the lock on stored
            // elements, so a stored element whose code is not in the catalogue can still have it
            // corrected.
            if (!m_oCodiceCredito) {
                const bool codice = m == "RU3CODCRED";
                c->setEnabled(codice);
                if (!codice) c->setKelValue(QString());
            } else if (m == "RU3CODTRIBUTO") {
                // Open only when the user has to supply the tax code; where TributoDelCodice fills
                // it in, the field stays locked.
                c->setEnabled(m_oCodiceCredito->nCodiceTributo < 1000 &&
                              !fnTraCodiciRU(m_oCodiceCredito->sCodiceCredito, {"L3", "2L", "3L", "H3", "H8", "C4"}));
            } else if (m == "RU3CODCRED" && statoRecord_ == 1) {
                c->setEnabled(false);  // the code of a stored element cannot change
            } else if (m == "RU3FLIMPCON") {
                c->setEnabled(impresaFamiliare);
                if (!impresaFamiliare) c->setKelValue(QString());
            } else {
                c->setEnabled(true);
            }
        } catch (...) {
            // a control that cannot be set keeps its state
        }
    }
}

// ---- changes -------------------------------------------------------------------------------------

short UC_RU_CreditiRic_Tras::fnDopoCaseCreditiRicTras(short nCase, const std::string& sMacro) {
    short r = 0;
    // Only the tax code has a check of its own. The parent update and the enabling run whatever
    // its result, and a result other than 0 makes the caller cancel the change.
    if (sMacro == "RU3CODTRIBUTO") r = fnDopoCaseSezione1RU(*m_oRecord, nCase, sMacro, nullptr, Dichiarazione());
    AggiornaPadre(true);
    sbAbilitaCampiCreditiRicTras();
    return r;
}

void UC_RU_CreditiRic_Tras::ControlloCambiato(KelControlloBase& c, bool& Cancel) {
    const std::string tipo = NomeTipo(&c);
    if (tipo == "KelCombo") {
        Cancel = fnDopoCaseCreditiRicTras(static_cast<short>(c.KelCase()), c.KelMacro()) != 0;
        return;
    }
    // Controls that are neither combo nor input, such as the check box, end here with no
    // after-field step.
    if (tipo != "KelInput") return;
    if (c.Index() == 0) {
        // a. an empty code is refused
        if (Vuoto("RU3CODCRED")) {
            // Returns before the enabling step, so the row already loaded and the other fields
            // stay as they were.
            Cancel = true;
            m_oRecord->setChanged(false);
            return;
        }
        // b.
        m_oCodiceCredito = fnRigaCatalogoRU(Testo("RU3CODCRED"));
        // Cancel stays false for an unknown code: the flow goes on to step 2, where the null row
        // blanks and locks the fields that depend on the code.
        if (!m_oCodiceCredito) {
            AvvisoCodiceNonValido();
            m_oRecord->setChanged(false);
        } else {
            // c.
            const cCodiceCredito& k = *m_oCodiceCredito;
            if (k.nfCeduto1 == 0) cf_->setKelCase(7000);
            // Stores the code as the catalogue spells it, not as it was typed.
            m_oRecord->Field("RU3CODCRED").SetValue(k.sCodiceCredito);
            m_oRecord->Field("RU3DESCSEZ").SetValue(suite::Utf8ToCp1252(k.sDescrizioneCredito));
            // d. what the element's section accepts
            const short m = fnIndiceModello(Dichiarazione());
            // A transferred element needs a code that Cedibile accepts, and on ModelloSC and
            // ModelloSCE it may not be I1, H9 or H8. A received element needs nfRicevuto equal to
            // 1.
            bool rifiutato = false;
            if (Trasferito())
                rifiutato = !Cedibile(k) || ((m == ModelloSC || m == ModelloSCE) && fnTraCodiciRU(k.sCodiceCredito, {"I1", "H9", "H8"}));
            else if (Ricevuto())
                rifiutato = k.nfRicevuto != 1;
            if (rifiutato) {
                AvvisoCodiceNonValido();
                // Dropping the row gives a refused code the same outcome as an unknown one: step 2
                // finds no row and clears the dependent fields.
                m_oCodiceCredito = nullptr;
                m_oRecord->setChanged(false);
            } else {
                // e.
                m_oRecord->Field("RU3CODTRIBUTO").SetValue(TributoDelCodice(k));
                // A received element starts from nature 1, which the user can change where the
                // combo is shown.
                if (Ricevuto()) m_oRecord->Field("RU3NATCES").SetValue("1");
            }
        }
    }
    // 2. the section's after-field step
    if (!Cancel) Cancel = fnDopoCaseCreditiRicTras(static_cast<short>(c.KelCase()), c.KelMacro()) != 0;
}

// ---- lists -------------------------------------------------------------------------------------

void UC_RU_CreditiRic_Tras::sbListaCodiciCredito() {
    const short m = fnIndiceModello(Dichiarazione());
    const bool ricevuto = Ricevuto();
    const bool trasferito = Trasferito();
    const bool pfsp = m == ModelloPF || m == ModelloSP;
    // Each row is "code|description", in catalogue order.
    std::vector<std::string> righe;
    if (oCatalogoCrediti)
        for (const auto& k : *oCatalogoCrediti) {
            const std::string& c = k->sCodiceCredito;
            const bool ammesso = (trasferito && Cedibile(*k)) || (ricevuto && k->nfRicevuto == 1);
            // I1, H9 and H8 are offered for received elements on each model, but for transferred
            // ones only on ModelloPF and ModelloSP.
            const bool escluso = fnTraCodiciRU(c, {"I1", "H9", "H8"}) && !(ricevuto || (trasferito && pfsp));
            if (ammesso && !escluso && !(m == ModelloPF && trasferito && c == "M9"))
                righe.push_back(c + "|" + k->sDescrizioneCredito);
        }
    ListaInInput(QStringLiteral("Lista codici credito"), righe, input_[0]);
}

// ---- checks ------------------------------------------------------------------------------------

bool UC_RU_CreditiRic_Tras::ControlliQuadro() {
    if (Trasferito()) {
        LogRU l(*LogMessaggi());
        sbControlloImpresaFamiliareRU(l, *m_oPds, *m_oQuadro, Dichiarazione());
    }
    // True also for a received element, where nothing was checked: it tells the base that mode 3
    // was handled here, so the element checks do not run in its place.
    return true;
}

void UC_RU_CreditiRic_Tras::sbControlliCreditiRicTras(Record& r) {
    Log* log = LogMessaggi();
    if (!log) return;
    // The row is looked up from `r` and not taken from m_oCodiceCredito, because the record
    // checked may be another one than the element on screen. Without a row the method ends below,
    // before even the mandatory fields are looked at.
    const std::shared_ptr<cCodiceCredito> riga =
        r.Field("RU3CODCRED").IsEmpty() ? nullptr : fnRigaCatalogoRU(r.Field("RU3CODCRED").Testo());
    if (!riga) return;
    const cCodiceCredito& k = *riga;
    const std::string c = k.sCodiceCredito;
    const short m = fnIndiceModello(Dichiarazione());
    const bool ricevuto = Ricevuto();
    const bool trasferito = Trasferito();
    // isHidden reports the hiding done by the layout, not whether the panel is on screen at the
    // moment, so the checks also hold while the panel is not shown.
    const bool naturaVisibile = !natura_->isHidden();
    const std::string natura = r.Field("RU3NATCES").Testo();
    // In the checks below level 2 goes with a mandatory field left empty, level 1 with a value
    // that does not fit the code.
    auto Msg = [&](const char* campo, int livello, const std::string& testo) {
        log->AddMessaggio(livello, QString::fromStdString(testo), QString::fromLatin1(campo));
    };
    if (r.Field("RU3CODTRIBUTO").IsEmpty()) Msg("RU3CODTRIBUTO", 2, "Il campo Codice tributo è obbligatorio");
    if (r.Field("RU3IMPRICEVUTO").IsEmpty())
        Msg("RU3IMPRICEVUTO", 2, ricevuto ? "Il campo Importo ricevuto è obbligatorio" : "Il campo Importo ceduto è obbligatorio");
    if (r.Field("RU3CFSOGGPART").IsEmpty() && m == ModelloSP && trasferito && k.nfCeduto1 != 0)
        Msg("RU3CFSOGGPART", 2, "Per il credito inserito è obbligatorio indicare il codice fiscale del soggetto cessionario");
    if (r.Field("RU3ANNORIF").IsEmpty()) Msg("RU3ANNORIF", 2, "Il campo Anno di riferimento è obbligatorio");
    if (ricevuto && naturaVisibile) {
        if (natura.empty()) Msg("RU3NATCES", 2, "Il campo Natura cessione è obbligatorio");
        // An empty nature gives only the mandatory message above, since this test and the next
        // compare with given values.
        if (m == ModelloSC && c == "N9" && (natura == "1" || natura == "2"))
            Msg("RU3NATCES", 1, "Per il codice credito N9 sono ammessi solo i codici 3 e 4 ");
        if (m == ModelloSC && c != "N9" && k.nfCeduto2 == 0 && natura == "2")
            Msg("RU3NATCES", 1,
                "La combo natura cessione può assumere il valore 2 solo nel caso di codice credito uguale a 80, 88, 89  "
                "A1, C9, E2 e G4");
    }
    if (trasferito) {
        // With both ceding columns open the code alone does not tell which one applies, so the
        // nature has to be chosen.
        if (k.nfCeduto1 != 0 && k.nfCeduto2 != 0 && natura.empty() && naturaVisibile)
            Msg("RU3NATCES", 2,
                "La combo natura cessione è obbligatoria nel caso di codice credito uguale a 88, 89 , A1, C9, E2 e G4");
        if (c == "80" && natura == "1")
            Msg("RU3NATCES", 1, "Per il codice credito 80 il campo Natura Cessione deve essere compilato col valore \"2\"");
    }
    if (!r.Field("RU3ANNORIF").IsEmpty()) {
        const long anno = r.Field("RU3ANNORIF").Intero();
        // The code's last year is extended only for a tax period that does not coincide. With
        // nAnnoFine 2019 and nAnnoNonCoincidente 1 the limit is 2020 for such a period and 2019
        // for the others. The sum is kept in a local, so the shared catalogue row is not altered.
        const int limite = k.nAnnoFine + (fnPeriodoNonCoincidenteRU(Dichiarazione(), m) ? k.nAnnoNonCoincidente : 0);
        // Both ends of the range are accepted. Code 51 with 2009 and code A6 with 2019 are
        // reported even when the year lies inside the range. The sentence about the missing carry
        // is added for each section but 6.
        if (anno < k.nAnnoInizio || anno > limite || (c == "51" && anno == 2009) || (c == "A6" && anno == 2019))
            Msg("RU3ANNORIF", 1,
                std::string("L\u2019anno inserito non è congruente con il codice credito.") +
                    (k.nSezione != 6 ? " In questa condizione non verrà effettuato alcun riporto all\u2019interno della "
                                       "sezione di appartenenza."
                                     : ""));
    }
}

// ---- the carry after a save or a deletion ------------------------------------------------------

void UC_RU_CreditiRic_Tras::RiportaDopoModifica(Pds& pds, Record& r) {
    std::string nessuno;
    // Code and section come from `r`, because after a deletion this is the deleted element and the
    // one on screen may already be different.
    sbRiportaCreditiRicevutiRU(oRecordQuadroRU.get(), Dichiarazione(), pds, r.Field("RU3CODCRED").Testo(),
                               r.Field("QRTRSEZ").Testo(), nessuno);
}

void UC_RU_CreditiRic_Tras::ClassDisattivazione_ControllaDisattivazione(const std::string& sCampo,
                                                                        const std::string& sQuadro,
                                                                        const std::vector<std::string>& vImmagini,
                                                                        bool& bEscludi) {
    (void)vImmagini;
    if (!m_oRecord) return;
    // bEscludi is only ever set to true, so a value already set by the caller stands. When sCampo
    // is the family business box itself nothing is excluded, even with the box empty, so clearing
    // it is not held back from 740_CIF.
    if (fnIndiceModello(Dichiarazione()) == ModelloPF && sQuadro == "740_CIF" && sCampo != "RU3FLIMPCON" &&
        ChiaveQuadroRU(m_oQuadro, Dichiarazione()).find("_RU4") != std::string::npos && Vuoto("RU3FLIMPCON"))
        bEscludi = true;
}

}  // namespace PANNELLI_NS
