/*
 * Shared mechanics of the record panels: guarding unsaved changes while the record moves,
 * translating movement verbs, reading arguments of deletion events, and wiring help keys and title
 * colours. EventiRecordPannello holds the record and the ids of its handlers between Collega and
 * Scollega, and its handlers write to a state variable owned by the panel. The help keys find the
 * focused input control first and then go through the routines of the focus module, asking for the
 * help object at the moment of the key press.
 */
#include "meccanica.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include <string>

#include "colori.h"
#include "com/variante.h"
#include "panels/common/redditi.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "settings/utilita.h"
#include "ui/kelcontrolli.h"
#include "ui/pannello.h"
#include "services/messaggi.h"
#include "sottopannello.h"
#include "tipi.h"
#include "ui/kelinput.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// The input control that holds `w` (the control itself or its editor); nullptr when none.
KelControlloBase* ControlloDi(QWidget* w) {
    // The focus often sits on an inner editor, so the search climbs the parents until an input
    // control is met.
    for (; w; w = w->parentWidget())
        if (auto* c = dynamic_cast<KelControlloBase*>(w)) return c;
    return nullptr;
}

}  // namespace

void EventiRecordPannello::Collega(const std::shared_ptr<Record>& r, long& statoRecord,
                                   std::function<bool()> salvaContinua) {
    // Dropping the earlier handlers first keeps a second Collega from asking the save question
    // twice. A null record thus just disconnects.
    Scollega();
    if (!r) return;
    r_ = r;
    // Kept as an address, and captured by reference below: the panel's variable must outlive the
    // connection.
    stato_ = &statoRecord;
    Record* rec = r.get();
    change_ = r->ChangeRecord.Collega([rec, &statoRecord] {
        // The state becomes -1 when the read did not succeed, 0 before the first or after the last
        // record, and 1 on a record.
        statoRecord = rec->State() != records::StatoFatto ? -1 : ((rec->Eof() || rec->Bof()) ? 0 : 1);
        // Filling the fields of a newly read record is not an edit by the user.
        rec->setChanged(false);
    });
    will_ = r->WillChangeRecord.Collega([rec, salva = std::move(salvaContinua)](bool& Cancel, long) {
        if (rec->Changed()) {
            const int risposta = suite::MostraMessaggio(DomandaSalvataggio, suite::Pulsanti::SiNoAnnulla,
                                                        suite::Icona::Domanda, gTitoloQuadro);
            if (risposta == suite::vbCancel) {
                // The move is stopped and Changed stays set, so the next attempt asks again.
                Cancel = true;
                return;
            }
            if (risposta == suite::vbYes) {
                const bool ok = salva();
                Cancel = !ok;
                if (!ok) {
                    // The failed save may have cleared the flag; setting it again keeps the edits
                    // under the question.
                    rec->setChanged(true);
                    return;
                }
            }
        }
        // Reached with nothing changed, after a good save, or after a No, which lets the move go
        // on without saving the edits.
        rec->setChanged(false);
    });
}

// Needs Collega first, for both the record and the state variable. While the state is -1 there is
// no record to save, so a field change must not raise the save question.
void EventiRecordPannello::IgnoraModificheNonLetto() {
    if (!r_) return;
    field_ = r_->FieldChange.Collega([rec = r_.get(), stato = stato_](::Field&) {
        if (*stato == -1) rec->setChanged(false);
    });
}

// An id of 0 means no handler. The record is released last because the ids belong to its events; a
// further call then does nothing.
void EventiRecordPannello::Scollega() {
    if (!r_) return;
    if (change_) r_->ChangeRecord.Scollega(change_);
    if (will_) r_->WillChangeRecord.Scollega(will_);
    if (field_) r_->FieldChange.Scollega(field_);
    change_ = will_ = field_ = 0;
    r_.reset();
}

bool VerboSpostamento(const std::string& v) { return v == "NEXT" || v == "PREVIOUS" || v == "FIRST" || v == "LAST"; }

// Any verb other than the first three moves to the last record, so the caller should test it with
// VerboSpostamento beforehand. Verbs are compared in upper case.
bool SpostaRecord(Record& r, const std::string& v) {
    if (v == "NEXT") r.MoveNext();
    else if (v == "PREVIOUS") r.MovePrevious();
    else if (v == "FIRST") r.MoveFirst();
    else r.MoveLast();
    return r.State() == records::StatoFatto;
}

// Not found and end of data are ordinary outcomes and pass silently. Any other number, 0 included,
// is shown as an error, so call this only after a read that did not succeed.
bool fnLetturaFallita(Record& r) {
    const int e = r.Iserrno();
    if (e == records::ErrNonTrovato || e == records::ErrFineDati) return false;
    suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(e));
    return true;
}

int ApriDescrittoreQuadro(std::unique_ptr<Pds>& pds, DescrittoreQuadro& q) {
    // The previous descriptor is destroyed here, even if the new one then fails to load. The
    // caller's pointer must stay alive while the handle is in use.
    pds = std::make_unique<Pds>();
    if (!pds->Load(q.NomeDescrittore())) return -1;
    const int h = pds->Handle(0);
    return h < 0 ? -1 : h;
}

namespace {

// The members' rule for a required argument, reached from outside a member.
struct ArgomentiMembro : Oggetto {
    using Oggetto::Argomento;
};

}  // namespace

// Adapts a two-text function to a member body: the single argument is an array whose first two
// elements are passed on as text, and the member returns an empty value.
Oggetto::Corpo CorpoCancellazioneConChiave(std::function<void(const std::string&, const std::string&)> f) {
    return [f = std::move(f)](Oggetto::Argomenti& a) {
        Variante& m = ArgomentiMembro::Argomento(a, 0);
        f(m[0].Testo(), m[1].Testo());
        return Variante();
    };
}

std::pair<std::string, std::string> ElementoCancellato(const std::vector<Variante>& argomenti) {
    const Variante v = argomenti.empty() ? Variante() : argomenti[0];
    // A missing argument, a value that is no array or one with fewer than two elements gives two
    // empty texts; elements past the second are ignored.
    if (!v.EArray() || v.Elementi().size() < 2) return {};
    return {v.Elementi()[0].Testo(), v.Elementi()[1].Testo()};
}

// The help object is fetched through a function at each key press, so a panel may create or
// replace it after the keys are set up. The shortcuts are children of the panel and go away with
// it.
void sbTastiAiuto(QWidget* oPannello, std::function<AiutoPannello*()> help) {
    auto tasto = [oPannello](const QKeySequence& k, std::function<void()> azione) {
        auto* s = new QShortcut(k, oPannello);
        // Limits each key to focus inside this panel, so several panels in one window do not
        // compete for it.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(s, &QShortcut::activated, oPannello, std::move(azione));
    };
    auto testo = [help] {
        AiutoPannello* h = help();
        return h ? h->TestoHelp() : QString();
    };
    auto attivo = [oPannello] {
        QWidget* f = QApplication::focusWidget();
        return f && oPannello->isAncestorOf(f) ? ControlloDi(f) : nullptr;
    };
    tasto(QKeySequence(Qt::CTRL | Qt::Key_M), [=] { fnMostraHelpControllo(testo(), attivo(), false, 0); });
    tasto(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), [=] { fnMostraHelpControllo(testo(), attivo(), true, 0); });
    tasto(QKeySequence(Qt::Key_F1), [=] { sbAiutoF1(attivo(), help()); });
}

KelControlloBase* fnControlloConFuoco(QWidget* oPannello) {
    QWidget* f = QApplication::focusWidget();
    return oPannello && f && oPannello->isAncestorOf(f) ? ControlloDi(f) : nullptr;
}

void sbAiutoF1(KelControlloBase* c, AiutoPannello* h) {
    try {
        if (!c || !h) return;
        const std::string tipo = NomeTipo(c);
        // MostraHelp reads HelpContextID alone, so these types get their KelHelp copied there,
        // with decimals cut off: 12.7 opens topic 12. Other types keep the context they have.
        if (tipo == "KelInput" || tipo == "KelCombo" || tipo == "KelCheck" || tipo == "KelCF")
            c->setHelpContextID(static_cast<int>(ValoreNumerico(c->KelHelp())));
        h->MostraHelp(c);
    } catch (...) {
        // the help is a courtesy: a failure leaves the panel as it is
    }
}

// Without a parent the owner handle is 0, and without a ChildApp the file is looked up with an
// empty program path.
std::unique_ptr<AiutoPannello> fnNuovoAiuto(const ContestoPannello& p, const std::string& file) {
    auto h = std::make_unique<AiutoPannello>();
    h->Owner(p.Padre() ? p.Padre()->hwnd() : 0);
    const std::string programma = p.ChildApp() ? p.ChildApp()->PathProgramma() : std::string();
    h->HelpFile(Utilita::Istanza().PercorsoFile(file, programma));
    h->AnnoRiferimento(fnAnnoRiferimento(p.Dichiarazione()));
    return h;
}

void sbColoraTitolo(SectionTitler& titolo, const QString& caption) {
    titolo.setCaption(caption);
    titolo.setColoreTesto(ColoreQt(0xFFFFFF));
    // The palette index is used as an array position, so both tables are read only when it is
    // valid; otherwise the title keeps its section and header colours.
    if (fnPaletteValida()) {
        titolo.setColoreSezione(ColoreQt(gColoreSezione[gIndiceColore]));
        titolo.setColoreIntestazione(ColoreQt(gColoreIntestazione[gIndiceColore]));
    }
}

void sbAdattaCorpo(const QWidget& pannello, QWidget& corpo, QWidget& titolo) {
    corpo.resize(pannello.width(), corpo.height());
    // Follows the width the body really took: with a minimum of 600 in a panel of 500 the body
    // stays at 600, and so does the title. Hence the body is resized first.
    titolo.resize(corpo.width(), titolo.height());
}

}  // namespace PANNELLI_NS
