/*
 * Ties an ISA box to the form window of three business quadri and keeps their codes equal. The
 * window announces a record through RecordMostrato, which copies it into the box's own record and,
 * when the record or its codes have changed, binds a new ucStatoISA to it in Lega. Changes made in
 * the box come back through its signals to AlForm, which writes them into the form. The flag
 * dentro_ is up during both trips, so that one does not set off the other. On saving,
 * DopoRegistrazione has the sheet confirmed and takes a new image of it, against which later edits
 * are measured.
 */
#include "isa_controls/compagno_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstring>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "isa/sheet/schedaisa.h"
#include "ui/frontiera.h"
#include "isa_controls/ospite.h"
#include "isa_controls/quadri.h"
#include "isa_controls/ucstatoisa.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ui/logmessaggi.h"

namespace kelelecont23ctl {

using suite::ui::Frontiera;

namespace {

const char* const kQuadriForm[][2] = {{"740_RE", "1"}, {"740_RF", "2"}, {"740_RG", "3"}};

// Fixed-width fields come padded: trailing blanks and NULs and leading blanks are dropped, so "
// 47 " gives "47" and a field of blanks gives "", which lets callers test it with empty().
std::string Rifila(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

class CompagnoIsa : public suite::ui::CompagnoForm {
public:
    // codice must be one that fnDatiQuadroImpresa knows, since q_ is read at once and throughout
    // the class.
    CompagnoIsa(suite::ui::FinestraMotore& f, const std::string& chiave, long codice)
        : f_(f), codice_(codice), q_(fnDatiQuadroImpresa(codice)) {
        riquadro_ = new QGroupBox(QStringLiteral("Riquadro ISA del quadro ") + QString::fromLatin1(q_->quadro), &f);
        riquadro_->setObjectName(QStringLiteral("RiquadroIsa"));
        lay_ = new QVBoxLayout(riquadro_);
        lay_->addWidget(new QLabel(QStringLiteral("Controlli del riquadro ISA"), riquadro_));
        log_ = new suite::ui::Log(riquadro_);
        log_->setObjectName(QStringLiteral("KelInfoPanel"));
        log_->setMinimumHeight(60);
        log_->setMaximumHeight(110);
        lay_->addWidget(log_);
        Dichiarazione* d = Dichiarazione::Corrente();
        DescrittoreQuadro* dq = d ? d->TrovaQuadro(chiave) : nullptr;
        // rec_ stays null without a current return, a matching quadro or a loadable description;
        // RecordMostrato and AlForm then do nothing and the frame shows only its list.
        if (dq && pds_.Load(dq->NomeDescrittore())) rec_ = pds_.Record(dq->LayoutPrimoRecord());
    }
    ~CompagnoIsa() override {
        // The widgets belong to the window through their Qt parents, so the box is only told to
        // end here and nothing is deleted.
        if (stato_) stato_->Termina();
    }

    QWidget* Riquadro() override { return riquadro_; }
    ucStatoISA* Stato() const { return stato_; }

    void RecordMostrato() override {
        if (dentro_ || !rec_ || !f_.Aperta() || f_.Motore().Tipo() != 0) return;
        // Copied before the codes are read, because Codici looks at the box's record and not at
        // the form's.
        Copia();
        const std::string codici = Codici();
        const int numero = f_.Motore().Numero();
        // The same record with the same codes, or a sheet holding typed values: the box stays.
        if (stato_ && numero == numero_ && (codici == codici_ || Modificato())) return;
        // Reached only when a new binding follows. On the return above the old codes stay in
        // codici_, so codes changed while the sheet held typed values are compared again the next
        // time the record is shown.
        numero_ = numero;
        codici_ = codici;
        Lega();
    }

    // Values typed into the sheet since the box took it (a sheet the box has just made counts as
    // changed for the sheet itself, not for the user).
    bool Modificato() const override {
        const cSchedaISA* s = stato_ ? stato_->schedaisa().get() : nullptr;
        return s && s->SchedaCaricata() && s->SomeThingChanged() && Immagine(s) != immagine_;
    }

    // Without a box there is nothing to confirm and the save goes on. The form's record is copied
    // first, so the sheet is confirmed against what was just saved. Only a confirmed sheet gets a
    // new image; after a refusal its typed values still count as changes.
    bool DopoRegistrazione() override {
        if (!stato_) return true;
        Copia();
        const bool ok = ConfermaSchedeIsa({{QString::fromLatin1(q_->quadro), stato_}}, log_, false);
        if (ok) immagine_ = Immagine(stato_->schedaisa().get());
        return ok;
    }

    std::string AvvisoPerdita() const override {
        const cSchedaISA* s = stato_ ? stato_->schedaisa().get() : nullptr;
        return std::string("La Scheda ISA del quadro ") + q_->quadro + (s ? " (" + s->CodiceIsa() + ")" : std::string()) +
               " contiene modifiche che si salvano registrando il quadro: chiudendo senza registrarlo i valori "
               "immessi andranno persi.";
    }

private:
    // The sheet's records as they stand.
    static std::vector<std::string> Immagine(const cSchedaISA* s) {
        // One entry for each key, in fixed order, and an empty string for a record the sheet
        // lacks, so two images can be compared position by position. No sheet gives an empty list.
        std::vector<std::string> v;
        if (!s || !s->RecordS()) return v;
        for (const char* k : {"G", "E", "C", "N", "EC"}) {
            Record* r = s->RecordS()->Trova(k);
            v.push_back(r ? r->buffer() : std::string());
        }
        return v;
    }

    // The form's main record into the box's record.
    void Copia() {
        const ::MotoreForm& m = f_.Motore();
        // Built with an explicit length, because the record may hold NUL bytes that would end a
        // plain C string early. The resize then fits it to the box's record: a shorter form record
        // is filled with blanks, a longer one is cut.
        std::string b(m.Record(), static_cast<std::size_t>(m.LunghezzaRecord()));
        b.resize(rec_->buffer().size(), ' ');
        rec_->setBuffer(b);
    }

    // A field the quadro does not have is an empty name in its table; it reads as empty text, like
    // a name the record lacks.
    std::string Testo(const char* campo) const {
        return *campo && rec_->Fields().Trova(campo) ? Rifila(rec_->Field(campo).Testo()) : std::string();
    }
    // The bars keep the three places apart: an activity "A" alone gives "A||", an ISA code "A"
    // alone gives "|A|".
    std::string Codici() const {
        return Testo(q_->codiceAttivita) + "|" + Testo(q_->codiceIsa) + "|" + Testo(q_->esclusione);
    }

    // A new box on the record: its sheet found or made for the record's codes.
    void Lega() {
        // Up for the whole binding: the signals the box sends while it starts reach AlForm, which
        // returns at once instead of writing half-set codes into the form.
        dentro_ = true;
        Frontiera("Riquadro ISA", [&] {
            if (stato_) {
                stato_->Termina();
                stato_->hide();
                // deleteLater leaves the old box alive until the event loop runs, so it is hidden
                // first and does not show beside the new one.
                stato_->deleteLater();
            }
            stato_ = new ucStatoISA(riquadro_);
            stato_->setObjectName(QStringLiteral("ucStatoISA"));
            // Without a minimum the layout could squeeze the box below the size it was built with.
            stato_->setMinimumSize(stato_->size());
            lay_->insertWidget(0, stato_);
            QObject::connect(stato_, &ucStatoISA::CodiceAttivitaChanged, riquadro_, [this] { AlForm(); });
            QObject::connect(stato_, &ucStatoISA::CodiceISAChanged, riquadro_, [this] { AlForm(); });
            QObject::connect(stato_, &ucStatoISA::EsclusioneChanged, riquadro_, [this] { AlForm(); });
            stato_->IsModuloPrincipale(true);
            // The box works on rec_ itself, which is where AlForm later looks for what it wrote.
            stato_->AddRecordQuadroImpresa(rec_);
            Dichiarazione* d = Dichiarazione::Corrente();
            const std::string cf = d && d->DichiaranteAperto() ? d->Dichiarante().CodiceFiscale() : std::string();
            try {
                stato_->Init(cf, static_cast<std::int16_t>(codice_), 0, nullptr, d);
            } catch (const Errore& e) {
                // Only the missing layout is tolerated; any other error is passed on.
                if (e.Numero() != ErroreTracciatoIsaMancante) throw;
                // The activity's ISA sheet cannot be made in this program: the quadro opens all the
                // same, its box without a sheet, and the box's list says why.
                log_->AddMessaggio(3, QString::fromStdString(e.Descrizione()));
                log_->SynchMessages();
            }
            // Taken after Init, so what the box itself put into a new sheet is part of the
            // starting point and only later edits count.
            immagine_ = Immagine(stato_->schedaisa().get());
        });
        // Lowered before the codes are filled in, because AlForm does nothing while it is up.
        dentro_ = false;
        // The codes the box found (the activity's ISA code, the registry's activity code) fill the
        // quadro's empty fields, so that the quadro is saved with the codes of its sheet.
        bool scritti = false;
        for (const auto& [campo, valore] : {std::pair<const char*, std::string>{q_->codiceAttivita, stato_->codiceAttivita()},
                                            {q_->codiceIsa, stato_->CodiceIsa()}})
            if (*campo && rec_->Fields().Trova(campo) && Testo(campo).empty() && !Rifila(valore).empty()) {
                rec_->Field(campo).SetValue(Rifila(valore));
                scritti = true;
            }
        if (scritti) AlForm();
    }

    // The codes the box wrote into its record go into the form, as typed there.
    void AlForm() {
        if (dentro_ || !rec_ || !f_.Aperta()) return;
        dentro_ = true;
        Frontiera("Riquadro ISA", [&] {
            ::MotoreForm& m = f_.Motore();
            for (const char* nome : {q_->codiceAttivita, q_->codiceIsa, q_->esclusione, q_->calcoloManuale,
                                     q_->autorizzazioneUE, q_->provenienza}) {
                if (!*nome || !rec_->Fields().Trova(nome)) continue;
                const CampoDescrittore* c = m.Campo(nome);
                // The field must end within the form's record, as its bytes are compared and
                // perhaps written below: offset 290 with 16 bytes ends at 306 and is skipped in a
                // record of 300.
                if (!c || c->offset + c->dimensione > m.LunghezzaRecord()) continue;
                const std::string nuovo = rec_->Field(nome).RawValue();
                // Raw values are compared with their padding and must have the same length in both
                // records. Equal bytes are skipped, so an untouched field is not typed again.
                if (nuovo.size() != static_cast<std::size_t>(c->dimensione) ||
                    std::memcmp(m.Record() + c->offset, nuovo.data(), nuovo.size()) == 0)
                    continue;
                // A field with an editor goes through Digita, as UTF-8 and without padding, so the
                // form treats it as typed. One without an editor has its raw bytes put straight
                // into the record.
                if (f_.Editor(nome))
                    f_.Digita(nome, QString::fromStdString(suite::Cp1252ToUtf8(Rifila(rec_->Field(nome).Testo()))));
                else
                    std::memcpy(m.Record() + c->offset, nuovo.data(), nuovo.size());
            }
        });
        // Read back from the form, whose version counts, and the codes noted, so the next
        // RecordMostrato finds them unchanged and does not throw away the box that has just
        // written them.
        Copia();
        codici_ = Codici();
        dentro_ = false;
    }

    suite::ui::FinestraMotore& f_;
    long codice_;
    const DatiQuadroImpresa* q_;
    QGroupBox* riquadro_ = nullptr;
    QVBoxLayout* lay_ = nullptr;
    suite::ui::Log* log_ = nullptr;
    ucStatoISA* stato_ = nullptr;
    Pds pds_;
    std::shared_ptr<Record> rec_;
    int numero_ = -1;
    std::string codici_;
    std::vector<std::string> immagine_;  // the sheet's records when the box took it or stored it
    bool dentro_ = false;
};

}  // namespace

void RegistraRiquadriIsaForm() {
    for (const auto& [chiave, codice] : kQuadriForm) {
        const std::string k = chiave;
        const long c = std::atol(codice);
        // Key and code are captured by value, because the window calls the factory long after this
        // loop has ended.
        suite::ui::RegistraCompagnoForm(k, [k, c](suite::ui::FinestraMotore& f) -> std::unique_ptr<suite::ui::CompagnoForm> {
            return std::make_unique<CompagnoIsa>(f, k, c);
        });
    }
}

// Null for a window without this kind of companion and also until a first record has been bound.
// Each new binding replaces the box, so the pointer should be asked for again and not kept.
ucStatoISA* StatoIsaDelForm(const suite::ui::FinestraMotore& finestra) {
    auto* c = dynamic_cast<CompagnoIsa*>(finestra.Compagno());
    return c ? c->Stato() : nullptr;
}

}  // namespace kelelecont23ctl
