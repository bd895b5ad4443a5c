#pragma once
// Mechanics every sub-panel of the libraries shares with the others, whatever its record: the two
// record events, the failed keyed read, the help object and the help keys of the control's key
// preview, the section title's colours and the body that follows the control's width.
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/oggetto.h"
#include "focus.h"
#include "libreria.h"

class DescrittoreQuadro;
class Pds;
class Record;
class QWidget;
class Variante;
namespace suite::ui {
class ContestoPannello;
class SectionTitler;
class KelControlloBase;
}  // namespace suite::ui

namespace PANNELLI_NS {

// ChangeRecord sets the record state (-1 the record's status is an error, 0 at either end of the
// archive, 1 on a record) and clears the changed flag. WillChangeRecord, for a changed record,
// asks "I dati risultano essere variati. Si desidera effettuare il salvataggio?" (Yes/No/Cancel,
// title gTitoloQuadro): Cancel stops the move; Yes saves through `salvaContinua` (the panel's own
// Execute "SaveContinue" with TipoAzione 0) and, when that fails, stops the move and keeps the
// record changed; otherwise the changed flag is cleared.
class EventiRecordPannello {
public:
    ~EventiRecordPannello() { Scollega(); }
    void Collega(const std::shared_ptr<Record>& r, long& statoRecord, std::function<bool()> salvaContinua);
    // After Collega: values set on the record while its state is -1 (never read) do not count as
    // changes, the changed flag is cleared after each of them.
    void IgnoraModificheNonLetto();
    void Scollega();

private:
    std::shared_ptr<Record> r_;
    long* stato_ = nullptr;
    std::size_t change_ = 0, will_ = 0, field_ = 0;
};

// Binds each control to `r` (True) or unbinds it, one by one; with `soloConCampo` the controls
// that name no field are left alone.
template <class Controlli>
void sbCollegaControlliRecord(const Controlli& controlli, const std::shared_ptr<Record>& r, bool collega,
                              bool soloConCampo) {
    for (const auto& c : controlli) {
        if (!c || (soloConCampo && c->KelMacro().empty())) continue;
        try {
            if (collega) c->Attach(r);
            else c->Detach();
        } catch (...) {
            // each control on its own: one that cannot be bound stays a plain editor, the others
            // are bound all the same
        }
    }
}

// After a keyed read with a negative status: "LETTURA NEWREC:" + the error number, unless the
// error only says that there is no such record (141, 142). True when the read failed for another
// reason, so that the panel does not save over the stored record it could not read.
bool fnLetturaFallita(Record& r);

// Puts a new descriptor set of quadro `q` in `pds` and loads it: the handle of its first archive,
// or -1 when the set does not load or that archive is not open.
int ApriDescrittoreQuadro(std::unique_ptr<Pds>& pds, DescrittoreQuadro& q);

// The argument of the host's "DopoCancellazioneConChiave": an array of the deleted element's
// buffer and the quadro key. Both empty when the first argument is not an array of at least two.
std::pair<std::string, std::string> ElementoCancellato(const std::vector<Variante>& argomenti);
// The body of the host's "DopoCancellazioneConChiave" for a panel that requires its argument:
// the first one (Errore 449 when it is absent, as for any required argument of a member) an
// array of the deleted element's buffer and the quadro key, handed to `f`. Answers Empty.
Oggetto::Corpo CorpoCancellazioneConChiave(std::function<void(const std::string&, const std::string&)> f);

// The record moves of the panels' verbs "NEXT", "PREVIOUS", "FIRST" and "LAST" (in upper case).
bool VerboSpostamento(const std::string& verbo);
// Moves the record as the verb says; true when it stands on a record afterwards.
bool SpostaRecord(Record& r, const std::string& verbo);

// The help keys of a panel's key preview: Ctrl+M (Ctrl+Shift+M) opens the help at the focused
// control's topic, F1 sets its HelpContextID from its KelHelp and shows it through the panel's help
// object (`help` gives it; nullptr: no help file).
void sbTastiAiuto(QWidget* oPannello, std::function<AiutoPannello*()> help);
// F1 on control c: its HelpContextID from its KelHelp (inputs, combos, checks, tax codes), then
// its topic through `help`; nothing without either, and a failure leaves the panel as it is.
void sbAiutoF1(suite::ui::KelControlloBase* c, AiutoPannello* help);
// The input control of oPannello that holds the focus (the control or its editor); nullptr when
// the focus is elsewhere.
suite::ui::KelControlloBase* fnControlloConFuoco(QWidget* oPannello);

// The panel's help object on the help file `file` (found in the program's folder), owned by the
// host's window, for the return's year of reference.
std::unique_ptr<AiutoPannello> fnNuovoAiuto(const suite::ui::ContestoPannello& p, const std::string& file);

// The section title: its caption, white text, and the palette's section and heading colours when
// the palette is valid.
void sbColoraTitolo(suite::ui::SectionTitler& titolo, const QString& caption);

// On a resize of the panel: the body keeps its left, top and height and takes the panel's width;
// the title takes the body's.
void sbAdattaCorpo(const QWidget& pannello, QWidget& corpo, QWidget& titolo);

}  // namespace PANNELLI_NS
