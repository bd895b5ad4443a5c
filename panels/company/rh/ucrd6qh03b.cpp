/*
 * Builds and runs the main panel of quadro RH: two multi-record sections, two scrolling tabs of
 * single fields and a display-only page of losses, one class serving both the 760 and the 760B
 * keys. The record buffer holds two stored records back to back, the RH record and its extension;
 * they are joined when a record is opened and split again when it is saved. Opening first settles
 * the keys and layout of the family, then lets the base class load, and last binds the grid and
 * asks the library which controls are open. Steps that change the record without an edit by the
 * user save the Changed flag and put it back. The losses prospect works directly on the panel's
 * record, so closing it is followed by the manual-calculation rule and a refresh of the controls.
 */
#include <optional>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include "base/errore.h"
#include "com/registro.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "pannellirh.h"
#include "panels/common/supporto/controlli.h"
#include "panels/common/supporto/anni.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/company/common/chiamate760.h"
#include "prospettoperdite.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/kelspread.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "records/stati.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;

// Writes an amount with a dot between groups of three digits, so -1234567 becomes "-1.234.567".
// Zero gives an empty string, which callers that want a visible "0" must replace themselves.
std::string FormatoImporto(long long importo) {
    if (importo == 0) return {};
    const bool negativo = importo < 0;
    // The sign is taken off before the digits are grouped and put back at the end, so it is not
    // counted as a digit: -123 gives "-123", not "-.123".
    std::string cifre = std::to_string(negativo ? -importo : importo);
    std::string t;
    int n = 0;
    for (auto it = cifre.rbegin(); it != cifre.rend(); ++it) {
        // n counts the digits already placed from the right. The dot goes in just before the
        // fourth, seventh and following digits, so 123456 gets one dot and no leading one.
        if (n > 0 && n % 3 == 0) t.insert(t.begin(), '.');
        t.insert(t.begin(), *it);
        ++n;
    }
    return negativo ? "-" + t : t;
}

// Pads on the left with blanks up to n characters; "1.500" with n = 18 gets 13 blanks. A text
// already that long comes back whole, not cut, so an oversized amount widens its line instead of
// losing digits.
std::string AllineaDestra(const std::string& testo, std::size_t n) {
    return testo.size() >= n ? testo : std::string(n - testo.size(), ' ') + testo;
}

namespace {

using Voce = VoceForma;

// Entries are parted by "|", and each ends with ";" and its code. The code "1" is also the one
// ValoriNuovi writes into Q1HUTPRPE, so the two must stay in step.
constexpr const char* ListaUtilizzo =
    "1 - Perdite scomputabili in misura piena;1|"
    "2 - Perdite scomputabili in misura limitata senza utilizzo delle perdite in misura piena;2|"
    "3 - Perdite scomputabili in misura limitata e utilizzo delle perdite in misura piena;3";

// The amount of a field (0 when empty or missing).
long long Importo(::Record& r, const char* campo) {
    ::Field* f = r.Fields().Trova(campo);
    // The field is looked up with Trova and tested for null, so a layout without it counts as zero
    // instead of failing the caller.
    return f && !f->IsEmpty() ? f->Intero() : 0;
}

}  // namespace

namespace {
// The check mode is left empty here because Controlla passes the tab number as the mode on each
// call.
constexpr Libreria760 kLibreriaRH{.entrate = &EntrateMan03,
                                  .chiamante = c760::Chiamante::RH,
                                  .modoControlli = std::nullopt /* by section */,
                                  .aperturaSuTesto = true};
}  // namespace

// The order in which the tabs are added is part of the contract: 0 and 1 are the multi-record
// sections, 2 is section III, 3 is section IV and 4 is the losses page. Controlla starts from tab
// 2 and sbImpostaPagine hides tab 4, so a tab inserted or moved here means changing both.
ucRd6qh03b::ucRd6qh03b() : ucPannello760(kLibreriaRH) {
    const Voce flag[] = {{2, "Q1HSTAMP", "Quadro stampato", 9999, "0", ""},
                         {0, "Q1HDEFINI", "Definitivo", 9998, "2", ""},
                         {1, "Q1CALMAN", "Calcoli manuali", 10501, "0", ""}};
    for (const auto& f : flag) {
        auto* c = FlagBarra(picBar(), f);
        // The index is how other methods find the check again: 1 is Q1CALMAN, whose rule
        // AggiornaDati and ApriProspetto run through KelCheck(1).
        check_[f.indice] = c;
        CollegaControllo(c);
    }

    // Sections I and II: the two multi-record sections.
    const char* chiavi[2] = {"760_RH1", "760_RH2"};
    for (int i = 0; i < 2; ++i) {
        QWidget* f = AggiungiScheda();
        auto* l = new QVBoxLayout(f);
        l->setContentsMargins(8, 0, 8, 0);
        mul_[i] = new ucRedQuadriMul(f);
        // These are the keys of the 760 family; Carica replaces them when the parent quadro is
        // "760B_RH".
        mul_[i]->chiavequadro(chiavi[i]);
        mul_[i]->dicfilename("760");
        l->addWidget(mul_[i]);
    }

    // Creates an input bound to its field, files it in input_ under its index and links it to the
    // panel. The index must be unique: a second input with the same one would replace the first in
    // the map.
    auto nuovoInput = [this](QWidget* padre, const Voce& v) {
        auto* in = NuovoControlloLegato<suite::ui::KelInput>(padre, v.indice, v.macro, v.caso, v.help);
        input_[v.indice] = in;
        CollegaControllo(in);
        connect(in, &KelControlloBase::InfoToolTip, this, [this, in](int Index, int& x, int& y, QString& Text) {
            // The text is worked out at the moment it is asked for, from the record as it stands
            // then. It is shown through the scroller's own pop-up, and Text is then cleared so
            // that the caller gets no text back.
            QString t = TestoToolTip(Index, x, y);
            if (ucScroller()) ucScroller()->ShowInfoToolTip(t, in);
            Text.clear();
        });
        return in;
    };
    // A row: its code, its text and its inputs with their column numbers.
    auto riga = [&](QGridLayout* g, int r, QWidget* padre, const char* rigo, const char* testo,
                    std::initializer_list<Voce> voci) {
        g->addWidget(new QLabel(QString::fromUtf8(rigo), padre), r, 0);
        g->addWidget(new QLabel(QString::fromUtf8(testo), padre), r, 1);
        // Columns 0 and 1 hold the row code and its text, and each input takes two more, one for
        // its column number and one for its box. A row with two inputs therefore ends at column 5,
        // which is why the frames below span 6 columns.
        int c = 2;
        for (const auto& v : voci) {
            auto* numero = new QLabel(QString::fromUtf8(v.colonna), padre);
            numero->setObjectName(QStringLiteral("lblNumCol"));
            g->addWidget(numero, r, c++);
            auto* box = new QWidget(padre);
            auto* lb = new QVBoxLayout(box);
            lb->setContentsMargins(0, 0, 0, 0);
            // An empty text adds no label, but the pointer is read here and so must not be null;
            // rows without a caption pass "".
            if (*v.testo) lb->addWidget(new QLabel(QString::fromUtf8(v.testo), box));
            lb->addWidget(nuovoInput(box, v));
            g->addWidget(box, r, c++);
        }
    };

    // A tab with its Tag whose body scrolls; `sistema` puts the finished body in its tab.
    struct Scorrevole {
        QWidget* f;
        QScrollArea* area;
        QWidget* corpo;
        QGridLayout* g;
    };
    // Leaves the body outside the scroll area while it is being filled. Every tab made here must
    // be finished with `sistema`, or its body never gets into the area.
    auto scorrevole = [this](const char* tag) {
        Scorrevole s{AggiungiScheda(), nullptr, nullptr, nullptr};
        ImpostaTag(s.f, QString::fromUtf8(tag));
        s.area = new QScrollArea(s.f);
        s.area->setWidgetResizable(true);
        s.corpo = new QWidget(s.area);
        s.g = new QGridLayout(s.corpo);
        return s;
    };
    auto sistema = [](const Scorrevole& s) {
        // QScrollArea wants the body's layout in place before setWidget; `scorrevole` has already
        // created it, and the rows have been added by now.
        s.area->setWidget(s.corpo);
        auto* lf = new QVBoxLayout(s.f);
        lf->setContentsMargins(0, 0, 0, 0);
        lf->addWidget(s.area);
    };

    // Section III: rows RH7 to RH16.
    {
        auto [f, area, corpo, g] = scorrevole("Sezione III@(RH7 - RH16)|Determinazione del reddito|MAN");
        riga(g, 0, corpo, "RH7", "Redditi di partecipazione in società esercenti attività d'impresa",
             {{19, "Q1HRHTOTSOCNOPE", "Reddito minimo", 15600, "0", "1"}, {0, "Q1HAMPER", "", 15600, "0", "2"}});
        riga(g, 1, corpo, "RH8", "Perdite di partecipazione in società esercenti attività d'impresa",
             {{1, "Q1HREDPERSCO", "", 15600, "0", "1"}});
        riga(g, 2, corpo, "RH9", "Differenza tra il rigo RH7 e RH8",
             {{2, "Q1HDIFCOSE", "Perdite residue", 15600, "0", "1"}, {3, "Q1HDIF2", "", 15600, "0", "2"}});
        auto* differenza = new suite::ui::KelDisplay(corpo);
        differenza->setKelMacro("Q1HRHDIFFERENZA");
        differenza->setVisible(false);
        riga(g, 3, corpo, "RH10", "Perdite d'impresa", {{4, "Q1HPERCOAC", "", 15700, "0", ""}});
        riga(g, 4, corpo, "", "Reddito da società trasparente non compensabile con perdite pregresse",
             {{15, "Q1HREDD4LUGLIO", "", 10501, "6", ""}});
        riga(g, 5, corpo, "RH11", "Differenza tra rigo RH9 e RH10", {{5, "Q1HPERCOAP", "", 15600, "0", ""}});
        auto* frame4 = new QGroupBox(QString::fromUtf8("             Perdite d'impresa anni precedenti"), corpo);
        frame4->setObjectName(QStringLiteral("Frame4"));
        auto* g4 = new QGridLayout(frame4);
        auto* analitica = new suite::ui::KelCheck(frame4);
        analitica->setIndex(3);
        analitica->setKelMacro("Q1HCOMPANA");
        analitica->setKelCase(10501);
        analitica->setKelHelp(QStringLiteral("9"));
        analitica->setCaption(QString::fromUtf8("Compilazione analitica"));
        // This flag is stored as "X" or a blank, unlike the "S" and "N" of the manual-calculation
        // flags. sbAbilitaProspetto compares with "X", so another value here would keep the
        // prospect button closed.
        analitica->setValoreAttivo(QStringLiteral("X"));
        analitica->setValoreNonAttivo(QStringLiteral(" "));
        check_[3] = analitica;
        CollegaControllo(analitica);
        g4->addWidget(analitica, 0, 0);
        combo_ = new suite::ui::KelCombo(frame4);
        combo_->setKelMacro("Q1HUTPRPE");
        combo_->setKelCase(15700);
        combo_->setLista(QString::fromUtf8(ListaUtilizzo));
        CollegaControllo(combo_);
        // sbCompattaPerdite finds this label again by the beginning of its text, as it has no
        // object name; a change of wording must be made in both places.
        auto* etichettaCombo = new QLabel(QString::fromUtf8("Utilizzo prioritario perdite pregresse da utilizzare"), frame4);
        g4->addWidget(etichettaCombo, 1, 0);
        g4->addWidget(combo_, 1, 1, 1, 3);
        prospetto_ = new QPushButton(QString::fromUtf8("Prospetto perdite"), frame4);
        prospetto_->setObjectName(QStringLiteral("cmdProsPer"));
        prospetto_->setProperty("Grafico", true);
        g4->addWidget(prospetto_, 0, 3);
        connect(prospetto_, &QPushButton::clicked, this, [this] { ApriProspetto(); });
        auto* label2 = new QLabel(QString::fromUtf8("in misura limitata 80%"), frame4);
        label2->setObjectName(QStringLiteral("Label2"));
        auto* label1 = new QLabel(QString::fromUtf8("in misura piena"), frame4);
        label1->setObjectName(QStringLiteral("Label1"));
        g4->addWidget(new QLabel(QStringLiteral("RH12"), frame4), 2, 0);
        g4->addWidget(label2, 3, 0);
        g4->addWidget(new QLabel(QStringLiteral("1"), frame4), 3, 1);
        g4->addWidget(nuovoInput(frame4, {20, "Q1HPERCONSEMPUT", "", 15700, "0", "1"}), 3, 2);
        g4->addWidget(label1, 4, 0);
        g4->addWidget(new QLabel(QStringLiteral("2"), frame4), 4, 1);
        // Index 25 is one of the two that TestoToolTip answers; the other is 4, the input of RH10.
        auto* piena = nuovoInput(frame4, {25, "Q1HRHPERC2", "", 15700, "0", "2"});
        g4->addWidget(piena, 4, 2);
        g->addWidget(frame4, 6, 0, 1, 6);
        riga(g, 7, corpo, "RH14", "Totale reddito di partecipazione in società esercenti attività d'impresa",
             {{16, "Q1HRH14TOT", "", 15600, "0", ""}});
        riga(g, 8, corpo, "RH15", "Totale reddito di partecipazione in società semplici",
             {{7, "Q1HRH15TOT", "", 15600, "0", ""}});
        riga(g, 9, corpo, "RH16", "Totale reddito (o perdita) di partecipazione", {{8, "Q1HRH16TOT", "", 15600, "0", ""}});
        g->setRowStretch(10, 1);
        g->setColumnStretch(1, 1);
        sistema({f, area, corpo, g});
    }
    // Section IV: rows RH17 to RH23 and the values for the advance payments.
    {
        auto [f, area, corpo, g] = scorrevole("Sezione IV@(RH17 - RH23)|Riepilogo|MAN");
        riga(g, 0, corpo, "RH17", "Totale ritenute d'acconto", {{9, "Q1HRH17TOT", "", 15600, "0", ""}});
        riga(g, 1, corpo, "RH18", "Totale crediti d'imposta - Crediti d'imposta sui fondi comuni di investimento",
             {{17, "Q1HRH18C2", "", 15600, "0", "1"}, {32, "Q1HRH18C3", "", 15600, "0", "2"}});
        // These lines must follow the row that creates the inputs: operator[] on an index not yet
        // in the map would insert a null pointer, and the call would go through it.
        input_[17]->setKelTipo(0);
        input_[32]->setKelTipo(0);
        riga(g, 2, corpo, "RH19", "Totale credito per imposte estere ante opzione", {{11, "Q1HRH19TOT", "", 15600, "0", ""}});
        riga(g, 3, corpo, "RH20", "Totale oneri detraibili", {{12, "Q1HRH20TOT", "", 15600, "0", ""}});
        riga(g, 4, corpo, "RH21", "Totale eccedenza", {{13, "Q1HRH21TOT", "", 15600, "3", ""}});
        riga(g, 5, corpo, "RH22", "Totale acconti", {{14, "Q1HRH22TOT", "", 15600, "0", ""}});
        // With case 0 this input is passed over by sbAbilitaCampi, so the library is not asked
        // whether it is open and it keeps the state it has.
        riga(g, 6, corpo, "RH23", "Imposte delle controllate estere", {{28, "Q1HIMPCOEST", "", 0, "7", ""}});
        auto* frame3 = new QGroupBox(QString::fromUtf8("Riepilogo dei valori per il calcolo degli acconti"), corpo);
        auto* g3 = new QGridLayout(frame3);
        riga(g3, 0, frame3, "", "Quota Maggiore reddito da impresa in contabilità ordinaria e semplificata",
             {{10, "Q1HMAGMINREDD", "", 15600, "0", ""}});
        riga(g3, 1, frame3, "", "Quota Minore perdita da impresa in contabilità ordinaria e semplificata",
             {{18, "Q1HMINMAGPERD", "", 15600, "0", ""}});
        riga(g3, 2, frame3, "", "Quota Maggiore reddito da partecipazione in società semplici",
             {{26, "Q1HQMAPASE", "", 15600, "0", ""}});
        riga(g3, 3, frame3, "", "Quota Minore perdita da partecipazione in società semplici",
             {{27, "Q1HQMIPASE", "", 15600, "0", ""}});
        g3->setColumnStretch(1, 1);
        g->addWidget(frame3, 7, 0, 1, 6);
        g->setRowStretch(8, 1);
        g->setColumnStretch(1, 1);
        sistema({f, area, corpo, g});
    }
    // The losses not offset, as the library computed them (shown only).
    {
        QWidget* f = AggiungiScheda();
        ImpostaTag(f, QString::fromUtf8(
                          "Perdite non compensate@RS261 - RS262)|Perdite di impresa non compensate da quadro RH|MAN"));
        auto* l = new QVBoxLayout(f);
        griglia_ = new suite::ui::KelSpread(f);
        griglia_->setIntestazioni(QString::fromUtf8("Rigo|Descrizione|Importo").split(QLatin1Char('|')));
        const struct {
            const char* rigo;
            const char* testo;
            const char* macro;
        } righe[] = {{"", "Anni precedenti Cont.semplificata", "Q1HPEREPEIMPD"},
                     {"RS261 col.1", "Perdite misura limitata presente periodo", "Q1HPERLIMPRES"},
                     {"RS261 col.2", "Perdite utilizzabili in misura limitata", "Q1HPEREQUAPE"},
                     {"", "Anno precedente senza limiti di tempo", "Q1HPEREQUIPE"},
                     {"RS262 col.1", "di cui presente periodo d'imposta", "Q1HPERILTPRPE"},
                     {"RS262 col.2", "Perdite senza limiti di tempo", "Q1HPERILTTOT"}};
        // Grid rows and columns count from 1, hence r + 1: righe[0] becomes row 1 and righe[5] row
        // 6.
        for (int r = 0; r < 6; ++r) {
            griglia_->DefinisciCella(r + 1, 1, "", QStringLiteral("Static Text"))
                .setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(righe[r].rigo));
            griglia_->DefinisciCella(r + 1, 2, "", QStringLiteral("Static Text"))
                .setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(righe[r].testo));
            // Only column 3 is bound to record fields; columns 1 and 2 are fixed texts.
            // sbAbilitaCampi relies on that column number when it closes the cells.
            KelCellaGriglia& c = griglia_->DefinisciCella(r + 1, 3, righe[r].macro, QStringLiteral("KelInput"));
            // The first row alone carries a case and the fifth alone a help number; the others get
            // 0 for both.
            c.setKelControlProperty(QStringLiteral("KelCase"), r == 0 ? 15600 : 0);
            c.setKelControlProperty(QStringLiteral("KelHelp"), r == 4 ? 8 : 0);
        }
        griglia_->KelGrid().setColWidth(1, 120);
        griglia_->KelGrid().setColWidth(2, 360);
        griglia_->KelGrid().setColWidth(3, 160);
        l->addWidget(griglia_);
        l->addStretch(1);
    }

    RegistraMetodo("FunzioniIngresso", [this](Argomenti&) { return Variante(FunzioniIngresso()); });
    // The arguments arrive packed for a call by name; ElementoCancellato splits them into the
    // deleted record's buffer and its key before the typed method is called.
    RegistraMetodo("DopoCancellazioneConChiave", [this](Argomenti& a) {
        const auto [buffer, chiave] = ElementoCancellato(a);
        DopoCancellazioneConChiave(buffer, chiave);
        return Variante();
    });
}

ucRd6qh03b::~ucRd6qh03b() = default;

// Returns null for an index with no input. The numbers have gaps, for instance there is no 6, so a
// caller must test the result or use an index known from the constructor.
suite::ui::KelInput* ucRd6qh03b::KelInput(int i) const {
    auto it = input_.find(i);
    return it == input_.end() ? nullptr : it->second;
}

// Same lookup for the checks, which have the indexes 0 to 3.
suite::ui::KelCheck* ucRd6qh03b::KelCheck(int i) const {
    auto it = check_.find(i);
    return it == check_.end() ? nullptr : it->second;
}

// True when the active quadro is one of the listed 760 keys. The test is on the whole key, so
// "760B_RH" gives false, as does a panel without a declaration; both then follow the branch of the
// other family.
bool ucRd6qh03b::fnChiaveRH760() const {
    if (!Dichiarazione()) return false;
    const std::string& k = Dichiarazione()->QuadroAttivo();
    return k == "760_RH" || k == "760_RH1" || k == "760_RH2" || k == "760_RH3";
}

// Returns the second half of the buffer, or an empty string while the record is missing or no
// longer than the RH record alone.
std::string ucRd6qh03b::BufferEstensione() const {
    if (!m_oRecord || m_oRecord->buffer().size() <= LunghezzaRecordRH) return {};
    return m_oRecord->buffer().substr(LunghezzaRecordRH, LunghezzaRecordRH);
}

// ---- open -----------------------------------------------------------------------------------------

bool ucRd6qh03b::Carica() {
    // The 760B family: the sections' own keys, before the sections are attached.
    if (m_oQuadro) {
        // A section opened on its own has its parent's key in Keypadre; the main quadro has none
        // there, so its own key is used. Both roads lead to "760B_RH" for that family.
        const std::string padre = m_oQuadro->Keypadre().empty() ? m_oQuadro->Chiave() : m_oQuadro->Keypadre();
        if (padre == "760B_RH") {
            mul_[0]->chiavequadro("760B_RH1");
            mul_[1]->chiavequadro("760B_RH2");
        }
    }
    if (!fnChiaveRH760()) sbCompattaPerdite();
    // When the base load fails the grid is not bound and the controls are not touched.
    if (!ucPannello760::Carica()) return false;
    try {
        griglia_->Attach(m_oRecord);
    } catch (...) {
        // a grid that cannot be bound stays empty; the record is read all the same
    }
    // The state of the prospect button after the first read.
    sbAbilitaProspetto();
    // Must come after the load, since the library judges each control on the buffer just read.
    sbAbilitaCampi();
    griglia_->KelRefresh();
    // Binding and refreshing are not edits by the user, so the panel starts with the record
    // unchanged.
    if (m_oRecord) m_oRecord->setChanged(false);
    return true;
}

// Works on widgets alone and needs no record, which lets Carica call it before the load.
void ucRd6qh03b::sbCompattaPerdite() {
    // The other family: no analytic filling, no priority of use, no prospect; the two amounts
    // move up into the place the hidden controls leave.
    if (KelCheck(3)) KelCheck(3)->setVisible(false);
    if (combo_) combo_->setVisible(false);
    if (prospetto_) prospetto_->setVisible(false);
    if (QWidget* f = findChild<QWidget*>(QStringLiteral("Frame4"))) {
        if (auto* g = qobject_cast<QGridLayout*>(f->layout()))
            for (int i = 0; i < g->count(); ++i)
                if (auto* l = qobject_cast<QLabel*>(g->itemAt(i)->widget()))
                    if (l->text().startsWith(QString::fromUtf8("Utilizzo prioritario"))) l->setVisible(false);
        // The integer division gives a ceiling of 66 pixels, and the minimum of 0 lets the frame
        // shrink below it.
        f->setMaximumHeight(1000 / 15);
        f->setMinimumHeight(0);
    }
}

// Starting values of a new RH record. It needs a declaration, which it uses without testing. Both
// halves of the buffer get a key here, so that the first save can store the extension beside the
// record. Q1HCOMPANA set to "X" also means that the prospect button starts open.
void ucRd6qh03b::ValoriNuovi(::Record& r) {
    const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    r.Field("QQCOFI").SetValue(cf);
    r.Field("Q1HTRSEZ").SetValue("2");
    r.Field("Q1HCODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    r.Field("Q1UNUQUA").SetValue(0);
    sbChiaveEstensione(r);
    r.Field("Q1HDEFINI").SetValue("S");
    r.Field("Q1CALMAN").SetValue("N");
    r.Field("QH1INSMANPRO").SetValue("N");
    r.Field("Q1HCOMPANA").SetValue("X");
    r.Field("Q1HUTPRPE").SetValue("1");
}

// Gives the extension the same tax code, section, company code and number as the RH record, with
// "B" as its record type. It writes only the fields ending in RH6EXT and leaves the key of the
// first half alone.
void ucRd6qh03b::sbChiaveEstensione(::Record& r) {
    r.Field("QQTRRH6EXT").SetValue("B");
    r.Field("QQCOFIRH6EXT").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    r.Field("Q1HTRSEZRH6EXT").SetValue("2");
    r.Field("Q1HCODICRH6EXT").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    r.Field("Q1UNUQUARH6EXT").SetValue(0);
}

// Makes a second record on the panel's archive, filled with the panel's buffer, so that reads and
// writes by key leave the record on screen alone. The file handle belongs to `pds`, so the caller
// must keep that object alive while it uses the result. Null means that the layout could not be
// loaded or the archive has no open handle.
std::shared_ptr<::Record> ucRd6qh03b::CopiaSuArchivio(Pds& pds) const {
    if (!pds.Load(m_oQuadro->NomeDescrittore()) || pds.Handle(0) < 0) return nullptr;
    auto r = pds.Record(0);
    r->fdArchivio(pds.Handle(0));
    if (!m_oQuadro->DefinizioneChiave().empty()) r->SetKey(m_oQuadro->DefinizioneChiave());
    // The buffer brings the key values along: callers read with them as they are, or after
    // changing the record type.
    r->setBuffer(m_oRecord->buffer());
    return r;
}

// Reads the record of type "B" with the panel's key and lays it in the second half of the panel's
// buffer. The read is done on a copy, so the type "A" key of the panel's record is not disturbed.
void ucRd6qh03b::sbLeggiEstensione() {
    Pds pds;
    auto r = CopiaSuArchivio(pds);
    if (!r) return;
    r->Field("QQTR").SetValue("B");
    const bool cambiato = m_oRecord->Changed();
    if (r->Leggi(false) != 0) {
        // No extension yet: it starts as new.
        sbChiaveEstensione(*m_oRecord);
    } else {
        std::string b = m_oRecord->buffer();
        // The buffer is first brought to exactly two record lengths, padded with blanks. With L as
        // LunghezzaRecordRH, bytes 0 to L-1 stay as they are and bytes L to 2L-1 take the
        // extension; replace needs that second half to have a start position.
        b.resize(2 * LunghezzaRecordRH, ' ');
        b.replace(LunghezzaRecordRH, LunghezzaRecordRH, r->buffer().substr(0, LunghezzaRecordRH));
        m_oRecord->setBuffer(b);
    }
    // Filling in the extension counts as part of reading, so the flag goes back to what it was
    // before either branch.
    m_oRecord->setChanged(cambiato);
}

// Puts the extension alone in the panel's record, saves it and restores the full buffer. Saving
// through the same record keeps the write on the handle for which Salva opened its batch. The
// buffer must be at least one record long, otherwise substr throws and Salva ends with false.
bool ucRd6qh03b::sbScriviEstensione(int& errore) {
    const std::string intero = m_oRecord->buffer();
    m_oRecord->setBuffer(intero.substr(LunghezzaRecordRH, LunghezzaRecordRH));
    const int s = m_oRecord->Save(1);
    // The error number is read right after the save, before the record is touched again, and is
    // handed back through `errore` for the caller's message.
    errore = m_oRecord->Iserrno();
    m_oRecord->setBuffer(intero);
    return s == 0;
}

// ---- the library ------------------------------------------------------------------------------------

void ucRd6qh03b::LibApertura(std::string& b) {
    // A record read: its extension first (in the panel's record, then in the buffer handed here).
    if (statoRecord_ == 1) {
        sbLeggiEstensione();
        // The buffer handed in was taken before the extension was read; without this copy the
        // library would work on the old second half.
        b = m_oRecord->buffer();
    }
    ucPannello760::LibApertura(b);
    // The losses from quadro RN go into the record without marking it changed.
    const bool cambiato = m_oRecord->Changed();
    // sbPerditeDaRN reads and writes the panel's record, not `b`, so what the library wrote must
    // be in the record first. The last line then carries the RN amount back to the caller.
    m_oRecord->setBuffer(b);
    sbPerditeDaRN();
    m_oRecord->setChanged(cambiato);
    b = m_oRecord->buffer();
}

// Asks the library, control by control, whether the field is open for the record as it stands. The
// grid's cells and the prospect button are settled afterwards by rules of their own.
void ucRd6qh03b::sbAbilitaCampi() {
    if (!m_oRecord) return;
    for (KelControlloBase* c : Controlli()) {
        try {
            if (c->KelCase() == 0) continue;
            const int inizio = InizioCampo(c->KelMacro());
            // A negative start means that the control's field has no place in the record, so there
            // is nothing to ask about.
            if (inizio < 0) continue;
            // Each call gets the record's buffer; what the library writes into it is not kept.
            std::string b = m_oRecord->buffer();
            c->setEnabled(LibAbilitato(b, inizio, c->KelCase()));
        } catch (...) {
            // each control on its own: one the library cannot judge keeps its state
        }
    }
    // The losses page only shows what the library computed.
    for (int r = 1; r <= griglia_->KelGrid().Rows(); ++r)
        if (KelCellaGriglia* c = griglia_->FieldFromCoords(r, 3)) c->setEnabled(false);
    sbAbilitaProspetto();
}

void ucRd6qh03b::sbAbilitaProspetto() {
    if (!m_oRecord || !prospetto_) return;
    ::Field* f = m_oRecord->Fields().Trova("Q1HCOMPANA");
    // A layout without Q1HCOMPANA closes the button, the same as a flag that is not "X".
    sbAbilitaPulsante(prospetto_, f && f->Testo() == "X");
}

// Brings the screen in line with the record after it was changed from outside the controls, as the
// prospect does. The grid is refreshed by a call of its own.
void ucRd6qh03b::AggiornaControlli() {
    for (KelControlloBase* c : Controlli()) c->AggiornaDaRecord();
    griglia_->KelRefresh();
}

// ---- the RN losses and the tooltips ----------------------------------------------------------------

void ucRd6qh03b::sbPerditeDaRN() {
    ::Field& tip = m_oRecord->Field("Q1HTOOLTIPRN");
    // Blanked before the first way out below, so that an amount from an earlier reading cannot
    // stay when there is no RN record or the family is not 760.
    tip.SetRawValue(std::string(static_cast<std::size_t>(tip.Length()), ' '));
    // The answer is kept for the life of the panel: the environment is set and the function called
    // only while the string is empty.
    if (m_sOperativo.empty()) {
        ::WsbSettaAmbienteSrvRd6();
        m_sOperativo = std::to_string(::WFnIsSoggettoOperativo_USC(m_oRecord->buffer().c_str(), 1));
        SincronizzaAmbiente();
    }
    if (!fnChiaveRH760()) return;
    if (!m_oQuadroRN) m_oQuadroRN = Dichiarazione()->Quadro("760_RN1");
    RegistroQuadro* rn = m_oQuadroRN ? m_oQuadroRN->Reg(0) : nullptr;
    if (!rn) return;
    try {
        if (rn->Apri(1, 1, 1, 0) && rn->State() == records::StatoFatto && !rn->Fine() && rn->Record()) {
            ::Field& perd2 = rn->Field("R6PERD2");
            // Example with R6PERD2 = 500 and R6PERD4 = 800: when m_sOperativo is "1" the amount is
            // 800, otherwise it is 0 and the tooltip of RH10 stays empty. With R6PERD2 empty it is
            // 800 in both cases.
            if (m_sOperativo != "1" && !perd2.IsEmpty()) tip.SetValue(0);
            else tip.SetValue(rn->Field("R6PERD4").Intero());
        }
    } catch (const Errore&) {
        // no RN record: no RN text
    }
    // Reached after a successful read, after an unsuccessful one and after a caught Errore, so the
    // RN record is closed on each of these paths.
    rn->Chiudi();
}

// Builds the text for input 4 (RH10) or 25 (the second amount of RH12); other indexes give an
// empty string. x and y are in-out: some branches move the position they were given.
QString ucRd6qh03b::TestoToolTip(int indice, int& x, int& y) {
    std::string t;
    if (!m_oRecord) return {};
    try {
        if (indice == 4) {
            if (fnChiaveRH760()) {
                const long long rn = Importo(*m_oRecord, "Q1HTOOLTIPRN");
                if (rn != 0)
                    t = "Ammontare perdite utilizzabili\r\n\r\nTotale perdite da quadro RN : Euro " + FormatoImporto(rn);
            } else if (!m_oRecord->Field("Q1HTOOLTIPRC").IsEmpty() || !m_oRecord->Field("Q1HTOOLTIPRF").IsEmpty()) {
                const long long rc = Importo(*m_oRecord, "Q1HTOOLTIPRC");
                const long long rf = Importo(*m_oRecord, "Q1HTOOLTIPRF");
                auto riga = [](long long v) {
                    const std::string f = FormatoImporto(v);
                    // FormatoImporto gives nothing for zero, so "0" is put in its place: when one
                    // of the two amounts is filled, the line of the other still shows a figure.
                    return AllineaDestra(f.empty() ? "0" : f, 18);
                };
                // The columns line up by counting characters: each label takes 21 and each amount
                // 18, 39 in all. The rule has 16 blanks and 23 underscores, also 39, so it starts
                // under "Euro". A longer label means changing these numbers together.
                t = "   Ammontare perdite utilizzabili\r\nDa quadro RC:   Euro " + riga(rc) +
                    "\r\nDa quadro RF:   Euro " + riga(rf) + "\r\n" + std::string(16, ' ') + std::string(23, '_') +
                    "\r\nTotale perdite: Euro " + riga(rc + rf);
                x -= 4220;
                y -= 400;
            }
        } else if (indice == 25) {
            x -= 3100;
            const long long tmpie = Importo(*m_oRecord, "Q1RIP_TMPIE");
            if (tmpie != 0)
                t = "Le perdite pregresse ante trasformazione utilizzabili in misura piena " +
                    AllineaDestra(FormatoImporto(tmpie), 15) + "\r\nLimite di utilizzo delle perdite in misura piena" +
                    std::string(22, ' ') + AllineaDestra(FormatoImporto(Importo(*m_oRecord, "Q1RIP_TMPIE2")), 15);
        }
    } catch (...) {
        // what was built so far is shown
    }
    return QString::fromStdString(t);
}

// ---- verbs -------------------------------------------------------------------------------------------

bool ucRd6qh03b::Salva(bool chiudi) {
    try {
        if (!m_oRecord) return false;
        // The field being edited gets its loss of focus first; -1 means that it refused to leave,
        // and nothing is written.
        if (sbInviaKillFocus() == -1) return false;
        // The RH record and its extension are stored together or not at all.
        const int h = m_oRecord->fdArchivio();
        // A batch is opened only on a valid handle. When it does not open, the two saves still
        // run, and the confirm and cancel steps are skipped.
        std::optional<isam::Lotto> lotto;
        if (h >= 0) lotto.emplace(h);
        const bool conLotto = lotto && lotto->Aperto();
        int errore = 0;
        bool ok = m_oRecord->Save(1) == 0;
        if (!ok) errore = m_oRecord->Iserrno();
        // The extension is written only after the RH record went in, so `errore` keeps the number
        // of the first write that failed.
        if (ok) ok = sbScriviEstensione(errore);
        // A batch that cannot be confirmed counts as a failed save, even though both writes
        // succeeded.
        if (ok && conLotto && lotto->Conferma() != 0) {
            ok = false;
            errore = get_iserrno();
        }
        if (!ok) {
            // Takes back the RH record when it was the extension that failed.
            if (conLotto) lotto->Annulla();
            suite::MostraMessaggio("SCRITTURA:" + std::to_string(errore), suite::Pulsanti::OK, suite::Icona::Nessuna,
                                   gTitoloQuadro);
            return false;
        }
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        // Runs only after both records are stored, and passes the saved buffer together with the
        // one kept from the reading.
        LibAggiornaFlag(m_oRecord->buffer(), m_sBufferLetto, Dichiarazione()->QuadroAttivo());
        m_oRecord->setChanged(false);
        return Salvato(chiudi);
    } catch (...) {
        return false;
    }
}

// Fills the log and returns true on every path: what was found is in the messages, not in the
// result.
bool ucRd6qh03b::Controlla() {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    if (log) log->ClearMessages();
    if (!m_oRecord) return true;
    // Starts at 2 because the first two tabs are the multi-record sections. The index doubles as
    // the mode of the library's check, so section III is checked with 2 and section IV with 3.
    for (int i = 2; i < fratab().size(); ++i) {
        const QString tag = Tag(fratab(i));
        if (tag.isEmpty()) continue;
        // The section is set before the check runs, so that its messages go under this tab, and
        // they are synchronised before the next tab takes its place.
        if (log) log->setActiveSection(tag);
        LibControlli(m_oRecord->buffer(), i);
        if (log) log->SynchMessages();
    }
    if (ucScroller()) ucScroller()->InfoPanel()->Refresh();
    return true;
}

void ucRd6qh03b::AggiornaDati() {
    if (!m_oRecord) return;
    // The Changed flag is saved before the recalculation and put back only in this state;
    // otherwise whatever the rule does to the flag stands.
    const bool inModifica = Padre() && Padre()->Stato() == 1;
    const bool cambiato = m_oRecord->Changed();
    // The stored record is recalculated before the one on screen, each by the same rule but on its
    // own buffer.
    if (inModifica) sbAggiornaRecordQhb();
    if (KelCheck(1)) fnDopoCampo(*KelCheck(1));
    if (inModifica) m_oRecord->setChanged(cambiato);
    if (Padre()) {
        std::int16_t n = NumSezione();
        Padre()->sbSetIconElem(n);
    }
}

// Runs the Q1CALMAN rule on the record as it is on file and saves it there. It starts from a fresh
// read and not from the panel's buffer, so unsaved edits are not written by this path.
void ucRd6qh03b::sbAggiornaRecordQhb() {
    Pds pds;
    auto r = CopiaSuArchivio(pds);
    if (!r) return;
    // Stops when there is no stored record, or when the flag is not "N": amounts entered by hand
    // must not be recalculated.
    if (r->Leggi(false) != 0 || r->Field("Q1CALMAN").Testo() != "N") return;
    std::string b = r->buffer();
    // The fallback is the same case the constructor gives to check 1, so the rule is the same with
    // or without the control.
    c760::man03::DopoCampoSulRecord(b, r->Field("Q1CALMAN").Start(), KelCheck(1) ? KelCheck(1)->KelCase() : 10501);
    r->setBuffer(b);
    if (r->Save(1) != 0)
        suite::MostraMessaggio("SCRITTURA:" + std::to_string(r->Iserrno()), suite::Pulsanti::OK, suite::Icona::Nessuna,
                               gTitoloQuadro);
}

// Hands the dialog the panel's own record, not a copy. Mostra comes back when the dialog has
// closed, and the rule then runs after "OK" and "Annulla" alike, since the result is not looked
// at.
void ucRd6qh03b::ApriProspetto() {
    if (!m_oRecord) return;
    frmPePeImNoCo dialogo(this);
    dialogo.Record(m_oRecord);
    dialogo.Mostra();
    if (KelCheck(1)) fnDopoCampo(*KelCheck(1));
    AggiornaControlli();
}

// Lets the user in only when D6ENTENONRES is "X". A missing declaration, procedure, record or
// field leaves the value empty, which has the same effect as a flag not set: the message and
// false.
bool ucRd6qh03b::FunzioniIngresso() {
    std::string valore;
    if (Dichiarazione())
        if (auto* p = Dichiarazione()->Procedure("760USC"))
            if (auto r = p->RecordProcedura())
                if (::Field* f = r->Fields().Trova("D6ENTENONRES")) valore = f->Testo();
    if (valore == "X") return true;
    suite::MostraMessaggio(std::string("Il quadro RH deve essere compilato nel caso di ") +
                               "soggetto non residente con periodo d'imposta successivo al 07/10/2015",
                           suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
    return false;
}

void ucRd6qh03b::showEvent(QShowEvent* e) {
    ucPannello760::showEvent(e);
    // Done at the first showing and not in the constructor, because it needs the declaration and
    // the scroller.
    if (m_bPrimoShow) sbImpostaPagine();
}

void ucRd6qh03b::sbImpostaPagine() {
    // Cleared before the tests below, so the pages are set at most once, even when there is no
    // declaration yet.
    m_bPrimoShow = false;
    if (!Dichiarazione()) return;
    DescrittoreQuadro* q = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
    // Tab 4 is the losses page; it is hidden for this family.
    if (q && q->Famiglia() == "760ENC" && ucScroller()) ucScroller()->TabIsVisible(fratab(4), false);
}

// Works on a record rebuilt from the deleted buffer, since the original is no longer in the
// archive. When the quadro, its layout or the open handle is missing it does nothing.
void ucRd6qh03b::DopoCancellazioneConChiave(const std::string& buffer, const std::string& chiave) {
    auto pds = std::make_unique<Pds>();
    // q is null without a declaration, so the test on q below also covers the later uses of
    // Dichiarazione().
    DescrittoreQuadro* q = Dichiarazione() ? Dichiarazione()->Quadro(chiave) : nullptr;
    if (q && pds->Load(q->NomeDescrittore()) && pds->Handle(0) >= 0) {
        auto rec = pds->Record(q->LayoutPrimoRecord());
        rec->setBuffer(buffer);
        std::shared_ptr<Cdisattivazione> dis;
        sbDisattivaCancellato(dis, Dichiarazione(), {rec}, chiave);
        // The state of the quadro is updated after the deactivation, once the effects of the
        // deletion have been handled.
        Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
    }
}

// Lets go of the grid's hold on the record and of the cached RN quadro before the base class
// closes down; the order matters because Attach tied the grid to that record.
void ucRd6qh03b::TerminaUSC() {
    griglia_->Detach();
    m_oQuadroRN = nullptr;
    ucPannello760::TerminaUSC();
}

// Ties each ProgId to the class it creates, then each quadro key to a ProgId. Both families share
// the same classes, which is why the main panel must tell them apart by key when it opens. The
// prospect has a ProgId but no quadro key.
void RegistraPannelliRH() {
    suite::RegistraClasse(ProgIdRH, [] { return std::make_shared<ucRd6qh03b>(); });
    suite::RegistraClasse(ProgIdRH1, [] { return std::make_shared<ucRd6qh01b>(); });
    suite::RegistraClasse(ProgIdRH2, [] { return std::make_shared<ucRd6qh02b>(); });
    suite::RegistraClasse(ProgIdProspettoPerdite, [] { return std::make_shared<ucPePeImNoCo>(); });
    for (const char* k : {"760_RH", "760B_RH"}) suite::ui::RegistraPannelloQuadro(k, ProgIdRH);
    for (const char* k : {"760_RH1", "760B_RH1"}) suite::ui::RegistraPannelloQuadro(k, ProgIdRH1);
    for (const char* k : {"760_RH2", "760B_RH2"}) suite::ui::RegistraPannelloQuadro(k, ProgIdRH2);
}

}  // namespace PANNELLI_NS
