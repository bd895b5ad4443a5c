// The status box itself: its form, LocalRec, the sheet link and its events, Refresh, Termina, the
// quadro's record list and the field procedures over it.
#include "isa_controls/ucstatoisa.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

#include "base/cp1252.h"
#include "isa/window/modstudi.h"
#include "ui/frontiera.h"
#include "isa_controls/tabelle.h"
#include <QDialog>

#include "ui/help.h"
#include "ui/kelinput.h"

namespace kelelecont23ctl {

using suite::ui::Frontiera;

namespace {

// Divides in floating point and rounds to the nearest pixel, because an integer division would cut
// every coordinate downwards.
constexpr int Px(int twip) { return static_cast<int>(std::lround(twip / double(suite::ui::TwipPerPixel))); }

// Fields of LocalRec.
constexpr const char* CampoCausa = "CAUSEESCLUSIONE";
constexpr const char* CampoAttivita = "STUCODATT";
constexpr const char* CampoIsa = "STUCODISA";
constexpr const char* CampoAnnoApprovazione = "STUANNOAPPROVAZ";

// The red component sits in the lowest byte and the blue one in the third, the reverse of the
// usual RRGGBB reading. 49152 is 0x00C000, so red 0, green 192, blue 0; 16747520 is 0xFF8C00, so
// red 0, green 140, blue 255, a blue and not an orange.
QColor Colore(std::int32_t vb) { return QColor(vb & 0xFF, (vb >> 8) & 0xFF, (vb >> 16) & 0xFF); }

// The colour enters the style sheet as "#rrggbb" (49152 gives "#00c000"). The :disabled rule is
// needed because the general rule would otherwise keep its full colour on a disabled button.
QString StileBottone(std::int32_t sfondo) {
    return QStringLiteral("QPushButton{color:white;background:%1;font:bold 8.25pt 'Tahoma';border:1px solid #404040;}"
                          "QPushButton:disabled{color:#d0d0d0;background:#a0a0a0;}")
        .arg(Colore(sfondo).name());
}

}  // namespace

// The pair is built on the first call and handed out by reference, so what one caller writes is
// what the next caller reads.
CodiciConfermati& UltimiCodiciConfermati() {
    static CodiciConfermati c;
    return c;
}

// Both tables have an unused entry 0, so that the picture index is used as it is. Index 9 gives
// type 2 on red, a red calculator; index 10 gives type 0 on yellow, a yellow sheet.
QPixmap PitturaStatoIsa(int indice) {
    // 1-3 grey, 4-6 green, 7-9 red, 10-11 yellow; the symbol by kind (sheet, arrow, calculator).
    static const int kTipo[12] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 2};
    static const QColor kSfondo[12] = {Qt::transparent, QColor(128, 128, 128), QColor(128, 128, 128),
                                       QColor(128, 128, 128), QColor(0, 150, 0), QColor(0, 150, 0), QColor(0, 150, 0),
                                       QColor(200, 0, 0), QColor(200, 0, 0), QColor(200, 0, 0), QColor(220, 180, 0),
                                       QColor(220, 180, 0)};
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    // An index outside 1-11 gives a fully transparent picture and never reaches the tables.
    if (indice < 1 || indice > 11) return p;
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(kSfondo[indice]);
    g.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);
    g.setPen(QPen(Qt::white, 1.5));
    // The brush is removed once the background is drawn, otherwise the rectangles of the symbols
    // would be filled and would cover it.
    g.setBrush(Qt::NoBrush);
    switch (kTipo[indice]) {
    case 0:  // sheet with pencil
        g.drawRect(QRectF(4, 3, 9, 13));
        g.drawLine(QPointF(6, 7), QPointF(11, 7));
        g.drawLine(QPointF(6, 10), QPointF(11, 10));
        g.drawLine(QPointF(11, 17), QPointF(17, 9));
        break;
    case 1:  // arrow into a page
        g.drawRect(QRectF(8, 3, 9, 14));
        g.drawLine(QPointF(2, 10), QPointF(12, 10));
        g.drawLine(QPointF(9, 7), QPointF(12, 10));
        g.drawLine(QPointF(9, 13), QPointF(12, 10));
        break;
    default:  // calculator
        g.drawRect(QRectF(4, 2, 12, 16));
        g.drawRect(QRectF(6, 4, 8, 3));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) g.drawPoint(QPointF(7 + c * 3, 10 + r * 2.6));
        break;
    }
    return p;
}

// LocalRec is not created here but by CreaLocalRec. Until then codiceAttivita and CodiceIsa answer
// an empty text and CauseEsclusione answers 0.
ucStatoISA::ucStatoISA(QWidget* parent) : QWidget(parent) {
    m_RecordsQuadroImpresa = std::make_shared<RecordsQuadro>();
    CreaForm();
}

// The sheet and LocalRec are shared and may outlive the box, while the linked handlers hold a bare
// `this`; they must be unlinked before the box goes. After Termina both pointers are null and
// nothing is left to do.
ucStatoISA::~ucStatoISA() {
    ScollegaScheda();
    if (LocalRec && m_tokLocal) LocalRec->FieldChange.Scollega(m_tokLocal);
}

// Positions are written in twips and converted by Px, except for the Move calls of the suite's
// controls, which take the twips directly. The horizontal positions of the status pictures and of
// Compila and Calcolo ISA are only initial values: sbLayout recomputes them from the width.
void ucStatoISA::CreaForm() {
    setObjectName(QStringLiteral("ucStatoISA"));
    resize(Px(9420), Px(900));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colore(m_Backcolor));
    setPalette(pal);

    m_lblRigo = new QLabel(QStringLiteral("ISA"), this);
    m_lblRigo->setObjectName(QStringLiteral("lblRigo"));
    m_lblRigo->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    m_lblRigo->move(Px(90), Px(330));
    m_lblRigo->adjustSize();

    m_Line1 = new QFrame(this);
    m_Line1->setFrameShape(QFrame::VLine);
    m_Line1->setGeometry(Px(600), Px(90), 2, Px(750));

    const char* numeri[2] = {"1", "2"};
    const int xNumeri[2] = {1770, 720};
    for (int i = 0; i < 2; ++i) {
        m_Label1[i] = new QLabel(QString::fromLatin1(numeri[i]), this);
        m_Label1[i]->move(Px(xNumeri[i]), Px(330));
        m_Label1[i]->adjustSize();
    }

    m_Input0 = new suite::ui::KelInput(this);
    m_Input0->setObjectName(QStringLiteral("KelInput0"));
    // The two inputs share the handlers connected below, which tell them apart by this index: 0
    // for the exclusion cause, 1 for the activity code.
    m_Input0->setIndex(0);
    m_Input0->setKelMacro(CampoCausa);
    m_Input0->setToolTipInfo(QStringLiteral("Esclusione"));
    m_Input0->setKelAzioni(QStringLiteral("F5;Lista per codice;F5;True|"));
    m_Input0->Move(870, 0, 765, 540);

    m_Input1 = new suite::ui::KelInput(this);
    m_Input1->setObjectName(QStringLiteral("KelInput1"));
    m_Input1->setIndex(1);
    m_Input1->setKelMacro(CampoAttivita);
    m_Input1->setToolTipInfo(QString::fromUtf8("Codice Attività"));
    m_Input1->setKelAzioni(QString::fromUtf8("F5;Codici attività;F5;True|F6;Codici Attività/ISA;F6;False|"));
    m_Input1->Move(1920, 0, 1020, 540);

    m_Display0 = new suite::ui::KelDisplay(this);
    m_Display0->setObjectName(QStringLiteral("KelDisplay0"));
    m_Display0->setKelMacro(CampoIsa);
    m_Display0->setToolTipInfo(QStringLiteral("Scheda ISA"));
    m_Display0->Move(3090, 0, 900, 540);

    m_cmdSelIsa = new QPushButton(QStringLiteral("..."), this);
    m_cmdSelIsa->setStyleSheet(StileBottone(49152));
    m_cmdSelIsa->setGeometry(Px(4005), Px(210), Px(345), Px(315));
    m_cmdSelIsa->setEnabled(false);

    m_lblDesAtt = new QLabel(this);
    m_lblDesAtt->setObjectName(QStringLiteral("lblDesAtt"));
    m_lblDesAtt->setFont(QFont(QStringLiteral("Tahoma"), 9, QFont::Bold));
    m_lblDesAtt->setStyleSheet(QStringLiteral("color:#800000;"));
    m_lblDesAtt->move(Px(870), Px(600));

    const char* tip[3] = {"Stato: Non Compilato", "Precompilato: Non Presente", "Calcolo: Non Effettuato"};
    const int xStatus[3] = {4950, 5385, 5820};
    for (int i = 0; i < 3; ++i) {
        m_Status[i] = new QLabel(this);
        m_Status[i]->setObjectName(QStringLiteral("Status%1").arg(i));
        m_Status[i]->setGeometry(Px(xStatus[i]), Px(210), Px(300), Px(300));
        m_Status[i]->setAlignment(Qt::AlignCenter);
        sbStatus(i, i + 1, QString::fromLatin1(tip[i]));
    }

    // A label has no click signal, so the events of the calculation picture reach the box through
    // eventFilter.
    m_Status[2]->installEventFilter(this);

    m_BtnCompila = new QPushButton(QStringLiteral("Compila"), this);
    m_BtnCompila->setObjectName(QStringLiteral("BtnCompilaISA"));
    m_BtnCompila->setStyleSheet(StileBottone(49152));
    m_BtnCompila->setGeometry(Px(6285), Px(165), Px(1365), Px(360));
    m_BtnCalcolo = new QPushButton(QStringLiteral("Calcolo ISA"), this);
    m_BtnCalcolo->setObjectName(QStringLiteral("BtnCalcolo"));
    m_BtnCalcolo->setStyleSheet(StileBottone(16747520));
    m_BtnCalcolo->setGeometry(Px(7740), Px(165), Px(1545), Px(360));

    m_mnuCalcolo = new QMenu(QStringLiteral("Calcolo"), this);
    m_mnuLancia = m_mnuCalcolo->addAction(QStringLiteral("Calcola scheda"));
    m_mnuVisualizza = m_mnuCalcolo->addAction(QStringLiteral("Visualizza Calcolo"));
    m_mnuCalcolo->addSeparator();
    m_mnuAzzera = m_mnuCalcolo->addAction(QStringLiteral("Elimina Calcolo"));

    // The commands run inside Frontiera because an exception must not leave a Qt slot and travel
    // through the event loop.
    connect(m_BtnCompila, &QPushButton::clicked, this, [this] { Frontiera("Compila", [&] { CompilaClick(); }); });
    connect(m_BtnCalcolo, &QPushButton::clicked, this, [this] { Frontiera("Calcolo ISA", [&] { CalcoloClick(); }); });
    connect(m_mnuLancia, &QAction::triggered, this, [this] { Frontiera("Calcolo ISA", [&] { CalcolaScheda(); }); });
    connect(m_mnuVisualizza, &QAction::triggered, this,
            [this] { Frontiera("Calcolo ISA", [&] { VisualizzaCalcolo(); }); });
    connect(m_mnuAzzera, &QAction::triggered, this, [this] { Frontiera("Calcolo ISA", [&] { EliminaCalcolo(); }); });
    for (suite::ui::KelInput* in : {m_Input0, m_Input1}) {
        connect(in, &suite::ui::KelControlloBase::GotFocus, this, [this](int i) { EntrataCampo(i); });
        connect(in, &suite::ui::KelControlloBase::KelAzione, this,
                [this](int i, const QString& a) { TastoFunzione(i, a); });
        // The flag is a reference to the sender's variable: what ValidazioneCampo sets has to be
        // there when the signal returns, so this connection must stay direct and not queued.
        connect(in, &suite::ui::KelControlloBase::Change, this,
                [this](int i, bool& c) { Frontiera("Codici ISA", [&] { ValidazioneCampo(i, c); }); });
    }
}

// The index is stored beside the picture because a pixmap cannot be asked which one it is;
// PicturaStatus reads it back. An empty tooltip removes the previous one.
void ucStatoISA::sbStatus(int i, int pittura, const QString& tooltip) {
    m_Pittura[i] = pittura;
    m_Status[i]->setPixmap(PitturaStatoIsa(pittura));
    m_Status[i]->setToolTip(tooltip);
}

// Can be called repeatedly: an existing LocalRec keeps its values and its single link to the
// handler.
void ucStatoISA::CreaLocalRec() {
    if (LocalRec) return;
    LocalRec = std::make_shared<Record>();
    auto& f = LocalRec->Fields();
    f.Add(CampoCausa, 1, 0, 2, 2, 0);
    f.Add(CampoAttivita, 0, 2, 6, 6, 0);
    f.Add(CampoIsa, 0, 8, 5, 5, 0);
    f.Add(CampoAnnoApprovazione, 1, 18, 2, 2, 0);
    LocalRec->Clear();
    // Linked only after the fields are added and cleared, so that preparing the empty record
    // cannot reach LocalRecFieldChange, which writes to the quadro and raises signals.
    m_tokLocal = LocalRec->FieldChange.Collega([this](::Field& campo) { LocalRecFieldChange(campo); });
}

// ---- public members -----------------------------------------------------------------------------

const std::shared_ptr<RecordsQuadro>& ucStatoISA::RecordsQuadroImpresa() {
    // Termina releases the list, so it is created again on demand and the caller never receives a
    // null pointer.
    if (!m_RecordsQuadroImpresa) m_RecordsQuadroImpresa = std::make_shared<RecordsQuadro>();
    return m_RecordsQuadroImpresa;
}

// The first record to supply a value wins: if two records both hold an activity code, the second
// one finds the LocalRec field already filled and is skipped. The record joins the list before the
// copy, so that the write-back done by LocalRecFieldChange can already find it.
bool ucStatoISA::AddRecordQuadroImpresa(std::shared_ptr<Record> newval) {
    RecordsQuadroImpresa()->push_back(newval);
    CreaLocalRec();
    const std::pair<const std::string*, const char*> coppie[] = {
        {&m_CampoCodiceAttivita, CampoAttivita}, {&m_CampoCodiceIsa, CampoIsa}, {&m_CampoEsclusione, CampoCausa}};
    for (const auto& [quadro, locale] : coppie) {
        if (!ModStudi::fnEsisteCampo(newval.get(), *quadro)) continue;
        ::Field& l = LocalRec->Field(locale);
        if (!l.IsEmpty()) continue;
        const Valore v = newval->Field(*quadro).Value();
        // An empty text would add nothing to an empty field, yet would still go through SetValue
        // and the change handling behind it.
        if (v.IsTesto() && v.Testo().empty()) continue;
        l.SetValue(v);
    }
    return false;
}

// The old sheet is unlinked before the pointer is replaced, since ScollegaScheda works on the
// current one. Giving the same sheet again renews the links without doubling them and refreshes
// the box, but raises no SchedaChanged; nor is it raised once Termina has begun. A null sheet is
// accepted and leaves the box without one.
void ucStatoISA::schedaisa(std::shared_ptr<cSchedaISA> s) {
    const bool bStesso = s == mSchedaIsa;
    ScollegaScheda();
    mSchedaIsa = std::move(s);
    CollegaScheda();
    sbImpostaProvenienza();
    if (!m_bTerminato && !bStesso) emit SchedaChanged();
    Refresh();
}

void ucStatoISA::CollegaScheda() {
    if (!mSchedaIsa) return;
    cSchedaISA& s = *mSchedaIsa;
    m_tokCaricata = s.CaricataScheda.Collega([this](const std::string& c) { CaricataScheda(c); });
    m_tokLettura = s.DopoLettura.Collega([this] { Refresh(); });
    m_tokSalvataggio = s.DopoSalvataggio.Collega([this] { Refresh(); });
    m_tokCancellazione = s.DopoCancellazione.Collega([this] { Refresh(); });
    m_tokCalcolo = s.DopoEsecuzioneCalcolo.Collega([this] { Refresh(); });
    // The host hears of the change before the box redraws, so that the pictures and buttons also
    // reflect what its handler did.
    m_tokField = s.FieldChange.Collega([this](const std::string& t, const std::string& m) {
        emit FieldChange(mSchedaIsa.get(), t, m);
        Refresh();
    });
}

// Must run while mSchedaIsa still points to the sheet that issued the tokens. They are not reset
// here; CollegaScheda overwrites them at the next link.
void ucStatoISA::ScollegaScheda() {
    if (!mSchedaIsa) return;
    cSchedaISA& s = *mSchedaIsa;
    s.CaricataScheda.Scollega(m_tokCaricata);
    s.DopoLettura.Scollega(m_tokLettura);
    s.DopoSalvataggio.Scollega(m_tokSalvataggio);
    s.DopoCancellazione.Scollega(m_tokCancellazione);
    s.DopoEsecuzioneCalcolo.Scollega(m_tokCalcolo);
    s.FieldChange.Scollega(m_tokField);
}

// Brings the loaded sheet's values into LocalRec. Each write passes through LocalRecFieldChange,
// which carries the value on to the quadro and raises the matching signal, so the host may act
// between one write and the next.
void ucStatoISA::CaricataScheda(const std::string& CodiceStudio) {
    if (CodiceStudio.empty() || !mSchedaIsa || !LocalRec) return;
    // The sheet may be dropped by a handler of the first write.
    const std::shared_ptr<cSchedaISA> s = mSchedaIsa;
    LocalRec->Field(CampoCausa).SetValue(static_cast<long long>(s->CauseEsclusione()));
    LocalRec->Field(CampoAttivita).SetValue(s->codiceAttivita());
    LocalRec->Field(CampoIsa).SetValue(s->CodiceIsa());
}

// Redraws the box from its current state, in three cases: unusable (disabled, without a sheet, or
// with a cause that excludes it), sheet not loaded, sheet loaded. Only the last can enable the
// buttons. A loaded sheet that was changed and needs a new calculation shows pictures 10 and 11,
// both yellow.
void ucStatoISA::Refresh() {
    for (suite::ui::KelInput* in : {m_Input0, m_Input1}) {
        in->AggiornaDaRecord();
        in->setEnabled(m_Enabled);
    }
    m_Display0->AggiornaDaRecord();
    // Tests the cause held by LocalRec, whereas the calculation button further down tests the one
    // held by the sheet.
    if (!m_Enabled || !mSchedaIsa || fnCausaEscludeScheda(CauseEsclusione())) {
        for (int i = 0; i < 3; ++i) sbStatus(i, i + 1, QString());
        m_BtnCompila->setEnabled(false);
        m_BtnCalcolo->setEnabled(false);
    } else if (!mSchedaIsa->SchedaCaricata()) {
        sbStatus(0, 1, QStringLiteral("Scheda: Non Compilata"));
        sbStatus(1, 2, QStringLiteral("Precompilato: Non Presente"));
        sbStatus(2, 3, QStringLiteral("Calcolo: Non Eseguito"));
        m_BtnCalcolo->setEnabled(false);
        m_BtnCompila->setEnabled(false);
    } else {
        const cSchedaISA& s = *mSchedaIsa;
        m_BtnCalcolo->setEnabled(!fnCausaEscludeScheda(s.CauseEsclusione()));
        if (s.SomeThingChanged()) sbStatus(0, 10, QStringLiteral("Scheda: Modificata"));
        else sbStatus(0, 4, QStringLiteral("Scheda: Salvata"));
        // The missing calculation is tested first, so a sheet never calculated shows the red
        // picture 9 even if it also reports that a calculation is needed.
        if (!s.SchedaCalcolata()) sbStatus(2, 9, QStringLiteral("Calcolo: Non Eseguito"));
        else if (s.NeedCalcolo()) sbStatus(2, 11, QStringLiteral("Calcolo: da Rieseguire"));
        else sbStatus(2, 6, QStringLiteral("Calcolo: Eseguito"));
        switch (s.TipoPrecompilato()) {
        case 3: sbStatus(1, 8, QStringLiteral("Precompilato: Assente")); break;
        case 1: sbStatus(1, 5, QStringLiteral("Precompilato: Specifico")); break;
        case 2: sbStatus(1, 5, QStringLiteral("Precompilato: Residuale")); break;
        default: sbStatus(1, 5, m_Status[1]->toolTip()); break;
        }
        m_BtnCompila->setEnabled(true);
    }
    sbLayout();
}

// The order matters. The terminated flag comes first, so that dropping the sheet raises no
// SchedaChanged; schedaisa(nullptr) still runs Refresh over the inputs, so they are detached and
// LocalRec is released only afterwards. m_Enabled is set directly, without a further Refresh.
void ucStatoISA::Termina() {
    m_bTerminato = true;
    m_Help.reset();
    if (mSchedaIsa) mSchedaIsa->Termina();
    schedaisa(nullptr);
    m_IsaDichiarante.reset();
    m_Dichiarazione = nullptr;
    m_Contenitore.reset();
    m_RecordsQuadroImpresa.reset();
    if (m_IsModuloPrincipale) {
        m_Input0->Detach();
        m_Input1->Detach();
        m_Display0->Detach();
    }
    m_Enabled = false;
    if (LocalRec && m_tokLocal) LocalRec->FieldChange.Scollega(m_tokLocal);
    m_tokLocal = 0;
    LocalRec.reset();
}

// After Termina the new value is only stored, because the inputs may already be detached and
// LocalRec is gone.
void ucStatoISA::Enabled(bool v) {
    if (v == m_Enabled) return;
    m_Enabled = v;
    if (!m_bTerminato) Refresh();
}

std::string ucStatoISA::codiceAttivita() const { return LocalRec ? LocalRec->Field(CampoAttivita).Testo() : std::string(); }
std::string ucStatoISA::CodiceIsa() const { return LocalRec ? LocalRec->Field(CampoIsa).Testo() : std::string(); }
std::int16_t ucStatoISA::CauseEsclusione() const {
    return LocalRec ? static_cast<std::int16_t>(LocalRec->Field(CampoCausa).Intero()) : 0;
}

// ---- LocalRec and the quadro's fields -----------------------------------------------------------

void ucStatoISA::MostraDescrizioneAttivita(const std::string& descrizione) {
    // The text is converted because the tables hold CP1252 while fromStdString expects UTF-8: an
    // accented letter such as 0xE0 would not be valid on its own.
    m_lblDesAtt->setText(QString::fromStdString(suite::Cp1252ToUtf8(descrizione)));
    m_lblDesAtt->adjustSize();
}

// The single point through which a change in LocalRec spreads, whether it comes from the user, the
// sheet or a quadro record. Each field selects its quadro field and its signal; a field not
// listed, such as the approval year, has no effect. While m_bCaricamento is set, nothing is passed
// on.
void ucStatoISA::LocalRecFieldChange(::Field& f) {
    if (m_bCaricamento) return;
    const std::string nome = f.Name();
    const std::string* destinazione = nullptr;
    void (ucStatoISA::*evento)() = nullptr;
    if (nome == CampoCausa) {
        // The sheet receives the cause too, because Refresh consults both copies. The activity and
        // ISA codes are not passed to the sheet here.
        if (mSchedaIsa) mSchedaIsa->CauseEsclusione(static_cast<std::int16_t>(f.Intero()));
        destinazione = &m_CampoEsclusione;
        evento = &ucStatoISA::EsclusioneChanged;
    } else if (nome == CampoAttivita) {
        MostraDescrizioneAttivita(fnDescrizioneAttivita(f.Testo()));
        destinazione = &m_CampoCodiceAttivita;
        evento = &ucStatoISA::CodiceAttivitaChanged;
    } else if (nome == CampoIsa) {
        destinazione = &m_CampoCodiceIsa;
        evento = &ucStatoISA::CodiceISAChanged;
    } else {
        return;
    }
    // Written before the signal, so that a host reading the quadro in its handler finds the new
    // value.
    sbScriviCampoQuadroImpresa(*destinazione, f.Value());
    // A Qt signal is an ordinary member function, so it can be chosen through a pointer and raised
    // by calling it.
    emit(this->*evento)();
    Refresh();
}

// Answers from the first record that has the field, even if its value there is empty; later
// records are not consulted. An empty field name or a missing list gives an empty value.
Valore ucStatoISA::fnLeggiCampoQuadroImpresa(const std::string& campo) {
    if (campo.empty() || !m_RecordsQuadroImpresa) return Valore();
    for (const auto& r : *m_RecordsQuadroImpresa)
        if (ModStudi::fnEsisteCampo(r.get(), campo)) return r->Field(campo).Value();
    return Valore();
}

// Writes only to the first record that has the field, the same one fnLeggiCampoQuadroImpresa
// reads, so a value written is the value read back.
void ucStatoISA::sbScriviCampoQuadroImpresa(const std::string& campo, const Valore& v) {
    if (campo.empty() || !m_RecordsQuadroImpresa) return;
    for (const auto& r : *m_RecordsQuadroImpresa) {
        if (!ModStudi::fnEsisteCampo(r.get(), campo)) continue;
        r->Field(campo).SetValue(v);
        return;
    }
}

// Passes the quadro's origin code to the sheet. "R" becomes "S" in the quadro as well, while "X"
// reaches the sheet as "D" and stays "X" in the quadro. Other values pass unchanged; an empty one
// leaves the sheet's field alone.
void ucStatoISA::sbImpostaProvenienza() {
    if (!mSchedaIsa) return;
    mSchedaIsa->ReadFrom = cSchedaISA::rfDichiarativo;
    if (m_CampoProvenienza.empty()) return;
    std::string v = fnLeggiCampoQuadroImpresa(m_CampoProvenienza).Testo();
    if (v == "R") {
        sbScriviCampoQuadroImpresa(m_CampoProvenienza, Valore(std::string("S")));
        v = "S";
    } else if (v == "X") {
        v = "D";
    }
    if (v.empty()) return;
    // Written only if the sheet already holds a record "G"; none is created for it.
    if (auto* recs = mSchedaIsa->RecordS(); recs && recs->Trova("G")) recs->Item("G").Field("STDRIPCOPIASIM").SetValue(v);
}

// ---- layout and keys ----------------------------------------------------------------------------

void ucStatoISA::sbLayout() {
    const int w = width();
    m_BtnCalcolo->move(w - Px(100) - m_BtnCalcolo->width(), m_BtnCalcolo->y());
    m_BtnCompila->move(m_BtnCalcolo->x() - Px(100) - m_BtnCompila->width(), m_BtnCompila->y());
    m_Status[2]->move(m_BtnCompila->x() - Px(200) - m_Status[2]->width(), m_Status[2]->y());
    m_Status[1]->move(m_Status[2]->x() - Px(90) - m_Status[1]->width(), m_Status[1]->y());
    m_Status[0]->move(m_Status[1]->x() - Px(90) - m_Status[0]->width(), m_Status[0]->y());
    // The separator keeps 90 twips free above and below; the lower bound of 0 avoids a negative
    // height when the box is very low.
    m_Line1->setGeometry(m_Line1->x(), Px(90), m_Line1->width(), std::max(0, height() - 2 * Px(90)));
}

void ucStatoISA::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    sbLayout();
}

// Repeats the layout when the box appears, whatever size it was given while hidden.
void ucStatoISA::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    sbLayout();
}

void ucStatoISA::keyReleaseEvent(QKeyEvent* e) {
    // F1: the help of the active input, every step with errors ignored.
    if (e->key() != Qt::Key_F1 || !m_Help) return QWidget::keyReleaseEvent(e);
    try {
        // The keyboard focus is on the inner editor, so the suite's control is looked for in its
        // parent. With no focused widget, or another kind of parent, the cast gives null and no
        // help is shown.
        auto* c = dynamic_cast<suite::ui::KelControlloBase*>(focusWidget() ? focusWidget()->parentWidget() : nullptr);
        if (!c) return;
        // toInt answers 0 for a text that is not a number, and the test below then shows no topic.
        c->setHelpContextID(c->KelHelp().toInt());
        if (c->HelpContextID() > 0) m_Help->MostraArgomento(c->HelpContextID());
    } catch (...) {
        // help is a convenience: a topic that cannot be shown leaves the box as it is
    }
}

}  // namespace kelelecont23ctl
