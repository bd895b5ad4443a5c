// The three codes of the status box as the user enters them: entering a field, its function
// keys, the checks on leaving it, and CambioCodiceAttivita, which creates, replaces, keeps or
// deletes the quadro's ISA sheet.
#include <QLabel>
#include <QString>

#include "isa_controls/tabelle.h"
#include "isa_controls/ucstatoisa.h"
#include "services/messaggi.h"
#include "settings/utilita.h"
#include "isa_controls/cvistamultirecqi.h"
#include "ui/frontiera.h"
#include "ui/kelinput.h"
#include "ui/vistalib.h"

namespace kelelecont23ctl {

using suite::ui::Frontiera;

namespace {

// Carries a typed code from the field to the quadro's sheet. EntrataCampo notes the confirmed
// activity and ISA code, TastoFunzione can fill a field from a list, and ValidazioneCampo sends
// the exclusion cause to ValidaEsclusione or the activity to ValidaAttivita. An accepted cause
// ends in ValidaAttivita too, since the cause decides which activity results are allowed.
// ValidaAttivita looks the activity up and, when the result leaves no choice of ISA code, hands
// over to CambioCodiceAttivita. These steps share LocalRec, the linked sheet mSchedaIsa and the
// confirmed pair, which RipristinaConfermati writes back after a refusal.
constexpr const char* TitoloAttenzione = "Attenzione!!";
constexpr const char* TitoloAttenzioneForte = "ATTENZIONE!!!";
constexpr const char* TestoIncompatibile = "Il codice attività selezionato non è compatibile con il quadro corrente";
constexpr const char* TestoEliminaPerAttivita =
    "Esiste una scheda ISA attualmente collegata, modificando il codice attività la scheda verrà eliminata.\r\n"
    "Si vuole continuare?";

bool Chiedi(const std::string& testo) {
    return suite::MostraMessaggio(testo, suite::Pulsanti::SiNo, suite::Icona::Esclamazione, TitoloAttenzioneForte) ==
           suite::vbYes;
}

void Avviso(const std::string& testo, const char* titolo) {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo);
}

}  // namespace

// Puts back activity and ISA code together, so that the record never mixes a new activity with an
// old ISA code. The exclusion cause stays as entered.
void ucStatoISA::RipristinaConfermati() {
    if (!LocalRec) return;
    LocalRec->Field("STUCODATT").SetValue(UltimiCodiciConfermati().attivita);
    LocalRec->Field("STUCODISA").SetValue(UltimiCodiciConfermati().isa);
}

void ucStatoISA::EliminaSchedaCollegata() {
    if (!mSchedaIsa) return;
    // This second reference keeps the sheet alive until Delete and Termina have run and the box
    // has dropped its link.
    const std::shared_ptr<cSchedaISA> s = mSchedaIsa;
    s->Delete();
    s->Termina();
    schedaisa(nullptr);
}

void ucStatoISA::EntrataCampo(int Index) {
    if (Index == 1) {
        // The pair is taken from the controls, before the user types. Entering the exclusion field
        // leaves the confirmed pair alone.
        UltimiCodiciConfermati().attivita = m_Input1->KelValue().toStdString();
        UltimiCodiciConfermati().isa = m_Display0->KelValue().toStdString();
    }
    emit RequestHelpUpdate(Index == 0 ? static_cast<QWidget*>(m_Input0) : m_Input1, QString::fromLatin1(FileHelpIsa));
}

void ucStatoISA::TastoFunzione(int Index, const QString& Tasto) {
    Frontiera("Codici ISA", [&] {
        if (!LocalRec) return;
        if (Index == 0) {
            if (Tasto == QLatin1String("F5") && fnListaCauseEsclusione("CAUSEESCLUSIONE", m_QuadroImpresa, *LocalRec, true)) {
                // The focus leaves the field so that its check runs.
                bool Cancel = false;
                ValidazioneCampo(0, Cancel);
                // The focus moves on only when the cause was accepted; after a refusal the user
                // stays on the exclusion field.
                if (!Cancel) m_Input1->setFocus();
            }
            return;
        }
        if (Index != 1) return;
        if (Tasto == QLatin1String("F5")) {
            // The list works on a blank-filled key of 1024 characters that begins with the current
            // activity. Replacing as many characters as are inserted keeps that length. A result
            // of 0 means the key can be read back, and the activity is then cut from it at
            // OffAttivitaCoef.
            std::string chiave(1024, ' ');
            const std::string att = LocalRec->Field("STUCODATT").RawValue();
            chiave.replace(0, att.size(), att);
            suite::ui::ListaVista vista;
            if (vista.Mostra("unico7v1", chiave, "", 1) == 0)
                LocalRec->Field("STUCODATT").SetValue(chiave.substr(OffAttivitaCoef, LenAttivita));
        } else if (Tasto == QLatin1String("F6")) {
            std::shared_ptr<Record> stuatt, coef;
            sbTracciatoStuatt07(stuatt);
            sbTracciatoCoef07(coef);
            std::string attivita = LocalRec->Field("STUCODATT").Testo();
            if (fnScegliAttivitaStudi("redsatv3", AnnoDatiIsa(), attivita, "", stuatt, coef))
                LocalRec->Field("STUCODATT").SetValue(attivita);
        }
        // Reached after any function key on the activity field, also when a list was closed
        // without a choice, so the value now in the record goes through the same check as a typed
        // one.
        ValidaAttivita();
        Refresh();
        m_Input1->setFocus();
    });
}

// Only the exclusion field can set Cancel. A refused activity does not hold the focus:
// ValidaAttivita restores the confirmed pair instead.
void ucStatoISA::ValidazioneCampo(int Index, bool& Cancel) {
    if (Index == 0) ValidaEsclusione(Cancel);
    else if (Index == 1) ValidaAttivita();
}

void ucStatoISA::ValidaEsclusione(bool& Cancel) {
    if (!LocalRec) return;
    if (!LocalRec->Field("CAUSEESCLUSIONE").IsEmpty()) {
        const bool ammessa = fnListaCauseEsclusione("CAUSEESCLUSIONE", m_QuadroImpresa, *LocalRec, false);
        // Assigned in both cases, so an allowed cause also clears a Cancel that came in as true.
        Cancel = !ammessa;
        if (!ammessa) {
            Avviso("Codice non ammesso.", TitoloAttenzione);
            return;
        }
        if (fnCausaEscludeScheda(CauseEsclusione()) && mSchedaIsa) {
            if (!Chiedi("Esiste una scheda ISA attualmente collegata, indicando una causa di esclusione la scheda ISA "
                        "verrà eliminata, in quanto non è prevista la compilazione della stessa.\r\n\r\nSi vuole "
                        "continuare?")) {
                Cancel = true;
                return;
            }
            // The code is emptied in the record and in the confirmed pair; otherwise a later
            // restore would bring back the ISA code of a deleted sheet.
            EliminaSchedaCollegata();
            LocalRec->Field("STUCODISA").SetValue(std::string());
            UltimiCodiciConfermati().isa.clear();
        }
        if (mSchedaIsa) mSchedaIsa->CauseEsclusione(CauseEsclusione());
    }
    ValidaAttivita();
}

// Results of the lookup: 0 or 1 give one ISA code, -1 an unknown activity, -2 one that does not
// fit the quadro, and the remaining values a list of candidates. With a cause that excludes the
// sheet the lookup is skipped and the result stays 0, so the codes in the record are confirmed as
// they stand.
void ucStatoISA::ValidaAttivita() {
    if (!LocalRec) return;
    int esito = 0;
    if (!fnCausaEscludeScheda(CauseEsclusione())) {
        std::string isa, descrizione;
        const std::string attivita = LocalRec->Field("STUCODATT").Testo();
        esito = fnRicercaIsaAttivita(attivita, isa, descrizione, AnnoDatiIsa(), m_QuadroImpresa);
        bool bContinua = false;
        if (esito == 0 || esito == 1) {
            LocalRec->Field("STUCODISA").SetValue(isa);
            MostraDescrizioneAttivita(descrizione);
            bContinua = true;
        } else if (esito == -1) {
            Avviso("Codice Attività Inesistente!!", TitoloAttenzione);
            RipristinaConfermati();
            return;
        } else if (esito == -2 && CauseEsclusione() != 6) {
            Avviso(TestoIncompatibile, TitoloAttenzioneForte);
            RipristinaConfermati();
            return;
        } else if (esito == -2) {
            // Exclusion cause 6 lets an activity through that does not fit the quadro.
            // CambioCodiceAttivita makes the same exception for "NC".
            bContinua = true;
        } else {
            // Several ISA codes fit the activity.
            auto mostraDescrizione = [&] { MostraDescrizioneAttivita(descrizione); };
            if (!mSchedaIsa) {
                LocalRec->Field("STUCODISA").SetValue(std::string());
                UltimiCodiciConfermati().isa.clear();
                mostraDescrizione();
            } else if (("|" + isa).find("|" + mSchedaIsa->CodiceIsa() + "|") == std::string::npos) {
                // The linked sheet's code is not among the candidates. The bars around the code
                // prevent partial matches: with the list "X1|X2|" the text searched is "|X1|X2|",
                // where "|X1|" is found but "|X|" is not.
                if (Chiedi(TestoEliminaPerAttivita)) {
                    EliminaSchedaCollegata();
                    LocalRec->Field("STUCODISA").SetValue(std::string());
                    UltimiCodiciConfermati().isa.clear();
                    mostraDescrizione();
                    emit CodiceAttivitaChanged();
                    emit SchedaChanged();
                } else {
                    // After a no, both codes come from the sheet that stays linked, so record and
                    // sheet agree again.
                    LocalRec->Field("STUCODISA").SetValue(mSchedaIsa->CodiceIsa());
                    LocalRec->Field("STUCODATT").SetValue(mSchedaIsa->codiceAttivita());
                }
            }
        }
        if (bContinua) {
            // Init does not set the tax code in a simulation whose quadro has no ISA code, so it
            // is supplied here before a sheet can be created.
            if (m_IsaDichiarante && m_IsaDichiarante->CodiceFiscale().empty())
                m_IsaDichiarante->CodiceFiscale(m_CodiceFiscale);
            const bool accettato = CambioCodiceAttivita(LocalRec->Field("STUCODATT").Testo(), m_QuadroImpresa,
                                                        CauseEsclusione(), static_cast<std::int16_t>(AnnoDatiIsa()));
            if (!accettato) {
                RipristinaConfermati();
            } else if (!mSchedaIsa) {
                // Accepted without a sheet, for example with "NO": the record must not show an ISA
                // code that no sheet backs.
                LocalRec->Field("STUCODISA").SetValue(std::string());
            } else {
                emit SchedaChanged();
                if (!LocalRec->Field("STUCODATT").IsEmpty() && !LocalRec->Field("STUCODISA").IsEmpty())
                    LocalRec->Field("STUCODISA").SetValue(mSchedaIsa->CodiceIsa());
            }
        }
    }
    if (!LocalRec) return;
    if (LocalRec->Field("STUCODATT").IsEmpty()) LocalRec->Field("STUCODISA").SetValue(std::string());
    // A negative result never becomes the confirmed pair. With -2 and cause 6, for instance, the
    // change goes ahead but a later refusal still returns to the earlier codes.
    if (esito >= 0) {
        UltimiCodiciConfermati().attivita = LocalRec->Field("STUCODATT").Testo();
        UltimiCodiciConfermati().isa = LocalRec->Field("STUCODISA").Testo();
    }
    Refresh();
}

// Returns false when the change is refused, and the caller then restores the confirmed pair. Two
// results of fnSceltaCodiceISA are not ISA codes: "NO" removes the sheet after a question, and
// "NC" is refused unless the cause is 6. Any existing sheet is dealt with first, and a new one is
// created only if none is linked afterwards.
bool ucStatoISA::CambioCodiceAttivita(std::string newcodatt, long QuadroImpresa, std::int16_t ESCLUSIONE,
                                      std::int16_t /*AnnoContabile*/) {
    CreaLocalRec();
    bool esito = true;
    // From "123|abc" only "123" is kept as the activity. ESCLUSIONE is stored only in this form;
    // without a bar the cause already in the record applies.
    if (const auto p = newcodatt.find('|'); p != std::string::npos) {
        LocalRec->Field("CAUSEESCLUSIONE").SetValue(static_cast<long long>(ESCLUSIONE));
        newcodatt = newcodatt.substr(0, p);
    }
    std::string codice;
    if (!newcodatt.empty()) {
        codice = fnSceltaCodiceISA(newcodatt, QuadroImpresa, AnnoDatiIsa(), nullptr, true);
        if (mSchedaIsa) {
            // Set before the questions, so that after a no the caller's restore brings back the
            // code of the sheet still linked.
            UltimiCodiciConfermati().isa = mSchedaIsa->CodiceIsa();
            if (codice == mSchedaIsa->CodiceIsa()) {
                // Same ISA code: the sheet and its data stay, and only its activity changes.
                mSchedaIsa->codiceAttivita(newcodatt);
            } else if (codice == "NO") {
                esito = Chiedi(TestoEliminaPerAttivita);
                if (esito) EliminaSchedaCollegata();
            } else if (codice == "NC") {
                if (CauseEsclusione() != 6) {
                    Avviso(TestoIncompatibile, TitoloAttenzioneForte);
                    esito = false;
                }
            } else {
                if (!Chiedi("La scheda ISA attualmente collegata (" + mSchedaIsa->CodiceIsa() +
                            ") verrà eliminata e sostituita con la scheda " + codice + ".\r\nSi vuole Continuare?")) {
                    const std::shared_ptr<cSchedaISA> s = mSchedaIsa;
                    LocalRec->Field("STUCODATT").SetValue(s->codiceAttivita());
                    LocalRec->Field("STUCODISA").SetValue(s->CodiceIsa());
                    esito = false;
                } else {
                    // Removing the old sheet leaves mSchedaIsa empty, which is the condition for
                    // creating the replacement further down.
                    EliminaSchedaCollegata();
                }
            }
        }
    } else if (mSchedaIsa) {
        // An emptied activity only asks here; the deletion follows below once the answer is yes.
        esito = Chiedi(TestoEliminaPerAttivita);
    }
    if (esito) {
        if (newcodatt.empty() && mSchedaIsa) {
            EliminaSchedaCollegata();
        } else if (codice == "NC" && CauseEsclusione() != 6 && !mSchedaIsa) {
            // Covers "NC" when no sheet was linked. With a linked sheet the message has already
            // been shown and esito is false, so it does not appear twice.
            Avviso(TestoIncompatibile, TitoloAttenzioneForte);
            esito = false;
        }
        if (esito && !mSchedaIsa && !newcodatt.empty() && codice != "NO" && codice != "NC" && m_IsaDichiarante) {
            // AddNew adds the sheet to the declarant, and asking again by quadro gives the one to
            // link.
            m_IsaDichiarante->AddNew(newcodatt, QuadroImpresa, codice);
            schedaisa(m_IsaDichiarante->GetSchedaPerQuadro(QuadroImpresa));
            if (mSchedaIsa) {
                mSchedaIsa->CauseEsclusione(CauseEsclusione());
                CaricataScheda(codice);
            }
        }
    }
    if (mSchedaIsa) {
        // Also reached after a refusal, so a sheet that stays linked carries the current cause.
        // The quadro's records are supplied only if it has none.
        mSchedaIsa->CauseEsclusione(CauseEsclusione());
        if (!mSchedaIsa->RecordsQuadroImpresa() || mSchedaIsa->RecordsQuadroImpresa()->empty())
            mSchedaIsa->RecordsQuadroImpresa(RecordsQuadroImpresa());
    }
    Refresh();
    return esito;
}

}  // namespace kelelecont23ctl
