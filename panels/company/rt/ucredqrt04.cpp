// Section III of quadro RT (rows RT61-RT69): capital gains from the sale of qualified
// shareholdings, one element per rate (40%, 49,72%, 58,14%). The element and the main panel's
// record go together to the RT library on entry; the field calls carry the element alone padded
// to 4196. Row RT64 is filled through its prospect dialog.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "comune_rt.h"
#include "pannellirt.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/anni.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/company/common/chiamate760.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "settings/utilita.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

namespace {

// The same text serves twice: InitUSC sets it as the tooltip of the prospect button, and
// ApriProspetto reads it back from there as the caption of the dialog.
inline constexpr const char* TooltipRT64 = "RT64 - Eccedenza minusvalenze anni precedenti";
// Each entry is the text shown, a semicolon and the code stored in QTALIQUOTA. The codes 1 to 3
// are tested one by one in sbDescrizioneAliquota and TestoToolTip, so a new or changed rate must
// be carried into both.
inline constexpr const char* ListaAliquote = "1 - 40%;1|2 - 49,72%;2|3 - 58,14%;3|";

// The amount inputs: index, row, field, caption, case.
struct Importo {
    // Key of the input in input_, so it must be unique: a repeated number would replace the
    // earlier input there. Further inputs of one row add hundreds to the row number, so RT62 has
    // 62, 162 and 262. TestoToolTip tells the inputs apart by this number.
    int indice;
    const char* rigo;
    const char* macro;
    const char* caption;
    // Handed to the library both by the after-field step and by the enabling call in
    // sbAbilitaCampi. Several inputs share a case, so it doesn't identify a field.
    int caso;
};
const Importo kImporti[] = {
    {61, "RT61", "QTRT11", "", 12075},
    {62, "RT62", "QTRT12A", "Partecipaz. rival. cedute", 12078},
    {162, "RT62", "QTRT12B", "Altri valori", 12078},
    {262, "RT62", "QTRT12C", "", 12078},
    {63, "RT63", "QTRT13A", "Minusvalenze", 12076},
    {163, "RT63", "QTRT13B", "", 12080},
    {64, "RT64", "QTRT14B", "", 12080},
    {65, "RT65", "QTRT15", "", 12080},
    {66, "RT66", "QTRT16", "", 12080},
    {67, "RT67", "QTRT20", "", 12075},
    {69, "RT69", "QTPLUSPART2", "", 12075},
};

}  // namespace

ucRedqrt04::ucRedqrt04() {
    CostruisciForm();
}

// Builds the widgets only; no record is read here. The layout has the row label in column 0, the
// description in column 1 and controls from column 2 to 5, with column 6 taking the spare width.
// Grid rows count from the top of the box, so RT65 stands in grid row 5 and RT69 in row 8.
void ucRedqrt04::CostruisciForm() {
    QVBoxLayout* l = NuovoCorpo();

    // Each control bound to a field must pass through here. Being in controlli_ is what gets it
    // attached to the record, enabled or disabled, found by ControlloDi and refreshed after the
    // prospect dialog; without the focus link its after-field step would not run.
    auto collega = [this](KelControlloBase* c) {
        controlli_.push_back(c);
        CollegaFocusECampo760(this, this, c, m_oHelp, [this, c] {
            // The rate text follows the code before the library sees the record.
            if (c == aliquota_) sbDescrizioneAliquota();
            return fnDopoCampo(c->KelMacro(), c->KelCase());
        });
    };
    // The si and no texts are what the check stores in the record when ticked and unticked. Most
    // flags use S and N, but QTPART40 and QTFLINSMANRT13 use X and an empty text, so code that
    // tests them must use the matching pair.
    auto check = [&](QWidget* padre, const char* caption, const char* macro, const char* si, const char* no, int caso) {
        auto* k = new suite::ui::KelCheck(padre);
        k->setCaption(QString::fromUtf8(caption));
        k->setKelMacro(macro);
        k->setValoreAttivo(QString::fromUtf8(si));
        k->setValoreNonAttivo(QString::fromUtf8(no));
        k->setKelCase(caso);
        collega(k);
        return k;
    };
    auto* barra = new QHBoxLayout;
    // Kept in a member because sbAbilitaCampi adds a condition of its own for this check.
    stampato_ = check(this, "Quadro stampato", "QT4STAMP", "S", "N", 9999);
    barra->addWidget(stampato_);
    barra->addWidget(check(this, "Definitivo", "QT4DEFIN", "S", "N", 9998));
    barra->addWidget(check(this, "Calcoli manuali", "QT4CALCMAN", "S", "N", 12000));
    barra->addStretch(1);
    l->addLayout(barra);

    auto* corpo = new QGroupBox(this);
    auto* g = new QGridLayout(corpo);
    auto nuovoImporto = [&](QWidget* padre, const Importo& x) {
        auto* in = new suite::ui::KelInput(padre);
        in->setIndex(x.indice);
        in->setKelMacro(x.macro);
        in->setKelCase(x.caso);
        in->setKelTipo(5);
        in->setFixedWidth(110);
        input_[x.indice] = in;
        collega(in);
        // The text is shown through the scroller, when there is one, and then emptied, so the
        // control gets no text back to show by itself.
        connect(in, &KelControlloBase::InfoToolTip, this, [this, in](int Index, int&, int&, QString& Text) {
            Text = TestoToolTip(Index, Text);
            if (ucScroller()) ucScroller()->ShowInfoToolTip(in, Text);
            Text.clear();
        });
        return in;
    };
    auto descrizione = [&](int riga, const char* rigo, const char* testo) {
        g->addWidget(new QLabel(QString::fromUtf8(rigo), corpo), riga, 0);
        auto* d = new QLabel(QString::fromUtf8(testo), corpo);
        d->setWordWrap(true);
        d->setMaximumWidth(360);
        g->addWidget(d, riga, 1);
    };
    // Looks the entry up by field name. An unknown name falls back to the first entry, which would
    // build a second input on QTRT11 and take over key 61 in input_, so the names used below must
    // match the table exactly.
    auto importo = [&](const char* macro) -> const Importo& {
        for (const auto& x : kImporti)
            if (std::string(x.macro) == macro) return x;
        return kImporti[0];
    };
    g->addWidget(new QLabel(QStringLiteral("1"), corpo), 0, 2, Qt::AlignHCenter);
    g->addWidget(new QLabel(QStringLiteral("2"), corpo), 0, 5, Qt::AlignHCenter);
    // RT61.
    descrizione(1, "RT61", "Totale dei corrispettivi delle cessioni");
    aliquota_ = new suite::ui::KelCombo(corpo);
    aliquota_->setKelMacro("QTALIQUOTA");
    aliquota_->setKelCase(12079);
    collega(aliquota_);
    g->addWidget(aliquota_, 1, 2);
    // Hidden because the user doesn't set it: sbDescrizioneAliquota derives its field from the
    // rate code. It is still registered like the other checks, which is why sbAbilitaCampi has to
    // pass over it by name.
    auto* ante = check(corpo, "Partecipazioni ante 1/1/2009", "QTPART40", "X", "", 12000);
    ante->setVisible(false);
    g->addWidget(ante, 1, 3);
    g->addWidget(nuovoImporto(corpo, importo("QTRT11")), 1, 5);
    // RT62.
    descrizione(2, "RT62", "Totale dei costi o dei valori di acquisto");
    auto* rt62 = new QWidget(corpo);
    auto* h62 = new QHBoxLayout(rt62);
    h62->setContentsMargins(0, 0, 0, 0);
    h62->addWidget(new QLabel(QStringLiteral("("), rt62));
    h62->addWidget(check(rt62, "costo rideterminato )", "QTFLAGRT12", "S", "N", 12079));
    g->addWidget(rt62, 2, 2);
    for (const char* m : {"QTRT12A", "QTRT12B"}) {
        auto* w = new QWidget(corpo);
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(new QLabel(QString::fromUtf8(importo(m).caption), w));
        v->addWidget(nuovoImporto(w, importo(m)));
        g->addWidget(w, 2, std::string(m) == "QTRT12A" ? 3 : 4);
    }
    g->addWidget(nuovoImporto(corpo, importo("QTRT12C")), 2, 5);
    // RT63 in its own frame.
    auto* fra63 = new QGroupBox(QStringLiteral("RT63"), corpo);
    auto* h63 = new QGridLayout(fra63);
    h63->addWidget(new QLabel(QStringLiteral("Plusvalenze ( RT61-RT62 )"), fra63), 0, 0);
    auto* man = check(fra63, "Inserimento manuale", "QTFLINSMANRT13", "X", "", 12074);
    man->setToolTip(QStringLiteral("Imposta calcolata con equalizzatore"));
    h63->addWidget(man, 0, 1);
    h63->addWidget(new QLabel(QStringLiteral("Minusvalenze"), fra63), 0, 2);
    h63->addWidget(nuovoImporto(fra63, importo("QTRT13A")), 0, 3);
    h63->addWidget(nuovoImporto(fra63, importo("QTRT13B")), 0, 4);
    g->addWidget(fra63, 3, 0, 1, 6);
    // RT64 with its prospect button.
    descrizione(4, "RT64", "Eccedenza delle minusvalenze relative ad anni precedenti");
    prosp_ = new QPushButton(QStringLiteral("..."), corpo);
    prosp_->setFixedWidth(28);
    connect(prosp_, &QPushButton::clicked, this, [this] { ApriProspetto(); });
    g->addWidget(prosp_, 4, 4, Qt::AlignRight);
    g->addWidget(nuovoImporto(corpo, importo("QTRT14B")), 4, 5);
    const struct {
        int riga;
        const char* rigo;
        const char* testo;
        const char* macro;
    } altre[] = {{5, "RT65", "Differenza (RT63 col. 2 - RT64)", "QTRT15"},
                 {6, "RT66", "Imponibile", "QTRT16"},
                 {7, "RT67", "Imposta sostitutiva versata (art. 5, comma 4, D.Lgs. 461/97)", "QTRT20"},
                 {8, "RT69", "Plusvalenze da cessione di partecipazioni in Paesi a regime fiscale privilegiato", "QTPLUSPART2"}};
    for (const auto& a : altre) {
        descrizione(a.riga, a.rigo, a.testo);
        g->addWidget(nuovoImporto(corpo, importo(a.macro)), a.riga, 5);
    }
    g->setColumnStretch(6, 1);
    l->addWidget(corpo);
    l->addStretch(1);
}

// Takes the key of the table, not just a row number: 62 gives the QTRT12A input and 162 the
// QTRT12B one. A key without an input gives nullptr.
suite::ui::KelInput* ucRedqrt04::KelInput(int rigo) const {
    auto it = input_.find(rigo);
    return it == input_.end() ? nullptr : it->second;
}

// Linear search by field name; the result is nullptr when no registered control has it, so callers
// must test it.
suite::ui::KelControlloBase* ucRedqrt04::ControlloDi(const std::string& macro) const {
    for (auto* c : controlli_)
        if (c->KelMacro() == macro) return c;
    return nullptr;
}

// ---- opening -------------------------------------------------------------------------------------------

void ucRedqrt04::InitUSC() {
    CursoreAttesa attesa;
    attesa.Imposta();
    // When the opening fails, the button, the hidden check and the list of rates are left as they
    // were built.
    if (!ApriQuadroAttivo(*titolo_)) return;
    // sbImpostaPulsanteProspetto.
    sbAbilitaPulsante(prosp_, true);
    prosp_->setToolTip(QString::fromUtf8(TooltipRT64));
    if (KelControlloBase* ante = ControlloDi("QTPART40")) {
        ante->setEnabled(false);
        ante->setVisible(false);
    }
    aliquota_->setLista(QString::fromUtf8(ListaAliquote));
}

void ucRedqrt04::sbCollegaControlli(bool collega) { CollegaOgniControllo(controlli_, collega); }

// Defaults of a new element. The rate code must be set before sbDescrizioneAliquota, which reads
// it: code 1 gives the 40% description and an X in QTPART40. The changed flag is cleared last, so
// the defaults alone don't count as an edit.
void ucRedqrt04::sbInizializzaRecord() {
    ImpostaChiaveDalBuffer(false);
    m_oRecord->Field("QT4STAMP").SetValue("N");
    m_oRecord->Field("QT4DEFIN").SetValue("S");
    m_oRecord->Field("QT4CALCMAN").SetValue("N");
    m_oRecord->Field("QTALIQUOTA").SetValue("1");
    sbDescrizioneAliquota();
    m_oRecord->setChanged(false);
}

// Keeps QTRTDESCRAL and QTPART40 in step with the rate code. It runs for a new record and after
// the rate field, before the library call. With a code other than 1, 2 or 3 the description stays
// empty and QTPART40 keeps its earlier value.
void ucRedqrt04::sbDescrizioneAliquota() {
    if (!m_oRecord) return;
    m_oRecord->Field("QTRTDESCRAL").SetValue("");
    const std::string a = m_oRecord->Field("QTALIQUOTA").Testo();
    if (a == "1") {
        // The raw text is brought to 12 characters by Pad: this one has 8, while the 49,72% and
        // 58,14% texts have 11.
        m_oRecord->Field("QTRTDESCRAL").SetRawValue(Pad(" 1 - 40%", 12));
        m_oRecord->Field("QTPART40").SetValue("X");
    } else if (a == "2") {
        m_oRecord->Field("QTRTDESCRAL").SetRawValue(Pad(" 2 - 49,72%", 12));
        m_oRecord->Field("QTPART40").SetValue("");
    } else if (a == "3") {
        m_oRecord->Field("QTRTDESCRAL").SetRawValue(Pad(" 3 - 58,14%", 12));
        m_oRecord->Field("QTPART40").SetValue("");
    }
}

// Element first, main record second, each padded to its fixed length so that the second part
// starts at LunghezzaElemento, where Dividi cuts. Without a parent record the second part is just
// padding, which keeps the total length the same.
std::string ucRedqrt04::Congiunto() const {
    std::shared_ptr<::Record> padre = Padre() ? Padre()->RecordPadre() : nullptr;
    return Pad(m_oRecord->buffer(), rt::LunghezzaElemento) + Pad(padre ? padre->buffer() : std::string(), rt::LunghezzaPrincipale);
}

// Reverse of Congiunto: puts the two parts of the joined text back into their records, each kept
// at its present size. An element buffer longer than LunghezzaElemento keeps its tail: with 10
// characters more, those last 10 stay as they were. The joined text must be at least
// LunghezzaElemento long, or the substr for the parent throws.
void ucRedqrt04::Dividi(const std::string& b) {
    const std::size_t n = m_oRecord->buffer().size();
    std::string e = Pad(m_oRecord->buffer(), std::max(n, rt::LunghezzaElemento));
    e.replace(0, rt::LunghezzaElemento, b.substr(0, rt::LunghezzaElemento));
    m_oRecord->setBuffer(e.substr(0, n));
    std::shared_ptr<::Record> padre = Padre() ? Padre()->RecordPadre() : nullptr;
    if (padre) {
        const std::size_t m = padre->buffer().size();
        const std::string nuovo = Pad(b.substr(rt::LunghezzaElemento), std::max(m, rt::LunghezzaPrincipale)).substr(0, m);
        // Worked out before setBuffer, while the old text is still there to compare. The parent
        // counts as changed if it already was or if the library altered its part, so merely
        // opening an element doesn't mark it.
        const bool cambiato = padre->Changed() || nuovo != padre->buffer();
        padre->setBuffer(nuovo);
        padre->setChanged(cambiato);
    }
}

// Sends the joined records through the library and splits the result back before anything else
// touches the element; a value set earlier than Dividi could be overwritten by it.
void ucRedqrt04::sbCalcoliIngresso() {
    std::string b = Congiunto();
    rt::elementi::Chiamate(b, static_cast<int32_t>(statoRecord_));
    Dividi(b);
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field("QT4DEFIN").SetValue("S");
    sbAbilitaCampi();
    // Taken after the library calls and the enabling step, both of which can rewrite the buffer,
    // so it holds the element as calculated on entry rather than as stored.
    m_sBufferLetto = m_oRecord->buffer();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
    // Comes last so that the entry calculations don't make the element look edited by the user.
    m_oRecord->setChanged(false);
}

// Asks the library, control by control, whether the field is open, giving it the field's start in
// the buffer and the control's case. The changed flag is saved first and restored at the end,
// because writing the buffer back is not an edit.
void ucRedqrt04::sbAbilitaCampi() {
    if (!m_oRecord) return;
    const bool cambiato = m_oRecord->Changed();
    std::string b = Pad(m_oRecord->buffer(), LunghezzaChiamate());
    for (auto* c : controlli_) {
        try {
            // Stays disabled and hidden as InitUSC left it, whatever the library would answer.
            if (c->KelMacro() == "QTPART40") continue;
            ::Field* f = m_oRecord->Fields().Trova(c->KelMacro());
            // A control whose field isn't in the record keeps its present state.
            if (!f) continue;
            const int32_t r = rt::elementi::AbilitaDisabilita(b, f->Start(), c->KelCase());
            bool aperto = c760::CampoAbilitato(c760::Chiamante::RTElementi, r);
            // "Quadro stampato" also needs an element already in the archive.
            if (c == stampato_) aperto = aperto && statoRecord_ != 0;
            c->setEnabled(aperto);
        } catch (...) {
            // each control on its own
        }
    }
    // One padded text serves the whole loop and is written back once, cut to the record's own size
    // to drop the padding.
    m_oRecord->setBuffer(b.substr(0, m_oRecord->buffer().size()));
    m_oRecord->setChanged(cambiato);
}

// Only the input with key 62 gets a text of its own, and only when QTRT12AT is above zero;
// otherwise the incoming text is returned unchanged. Any rate code other than 1 or 2 is worded as
// 58,14%.
QString ucRedqrt04::TestoToolTip(int indice, const QString& testo) const {
    if (indice != 62 || !m_oRecord) return testo;
    const double importo = m_oRecord->Field("QTRT12AT").Numero();
    if (importo <= 0) return testo;
    const std::string a = m_oRecord->Field("QTALIQUOTA").Testo();
    const QString aliquota = a == "1" ? QStringLiteral("40%") : (a == "2" ? QStringLiteral("49,72%") : QStringLiteral("58,14%"));
    // Rounded to whole euros, halves away from zero, so 1234.50 becomes 1235 before the locale's
    // grouping is applied. The next step fills the figure to 15 characters and would cut a longer
    // one.
    QString cifra = QLocale().toString(static_cast<qlonglong>(std::llround(importo)));
    cifra = cifra.leftJustified(15, QLatin1Char(' '), true);
    return QStringLiteral("La somma delle partecipazioni rivalutate da riportare nella \r\nsezione III - al ") + aliquota +
           QStringLiteral(" ammonta ad euro: ") + cifra;
}

// The deleted element is put back into the record for the deactivation step, then cleared, so that
// the flag update receives an empty record beside the deleted text. The closing step runs even
// when the opening fails.
void ucRedqrt04::DopoCancellazioneConChiave(const std::string& bufferCancellato, const std::string& chiave) {
    if (ApriPerCancellazione(chiave)) {
        m_oRecord->setBuffer(bufferCancellato);
        SincronizzaAmbiente();
        DisattivaCancellato(chiave);
        m_oRecord->Clear();
        WsbAggiornaFlag(m_oRecord->buffer(), bufferCancellato, chiave, 1);
    }
    ChiudiDopoCancellazione();
}

// ---- the RT64 prospect ----------------------------------------------------------------------------------

void ucRedqrt04::ApriProspetto() {
    if (!m_oRecord) return;
    // The dialog is reached through an accessor rather than built here, so its links to this
    // panel's records, help and archive are set again at each opening. Help and archive are plain
    // pointers that stay owned by the panel.
    frmProspRT_III& d = IstanzaProspettoRT_III();
    d.RecordMul = m_oRecord;
    d.RecordMan = Padre() ? Padre()->RecordPadre() : nullptr;
    d.HtmlHelp = m_oHelp.get();
    d.PDS = m_oPds.get();
    d.ChildApp = ChildApp();
    d.ProspCaption = prosp_->toolTip();
    try {
        d.MostraModale();
    } catch (...) {
        // errors of the dialog are ignored
    }
    // OK or Annulla alike: the after-field step of the manual calculations, the main panel's
    // refresh and the checks.
    try {
        // Same field name and case as the check built in CostruisciForm; the two must be changed
        // together.
        fnDopoCampo("QT4CALCMAN", 12000);
    } catch (...) {
        // each follow-on step on its own: a failing one must not keep the next from running
    }
    try {
        if (Padre()) Padre()->AggiornaDati();
    } catch (...) {
        // each follow-on step on its own: a failing one must not keep the next from running
    }
    try {
        Execute("CHECKFIELDS", 0);
    } catch (...) {
        // each follow-on step on its own: the controls are refreshed from the record below
    }
    // The dialog and the steps above can change the record without going through the controls, so
    // each one is reread from it.
    for (auto* c : controlli_) c->AggiornaDaRecord();
    sbLasciaPulsante(this);
}

// F1 shows the help of the focused control; Ctrl+M the help manager's page of it.
}  // namespace PANNELLI_NS
