/*
 * Builds the summary panel of an ISA calculation from labels at fixed places and two gauges, then
 * fills it from a sheet. The constructor gives each label an object name, and the other methods
 * reach the labels by that name through Trova. Refresh reads the sheet, writes texts and colours
 * and ends by drawing the gauges. Its steps must keep their order, because later ones read back
 * the label texts that earlier ones wrote. Refresh can also write to the sheet, storing the engine
 * version in record G when it is missing there. A click on the "i" label opens the window of
 * benefits.
 */
#include "isa/engine/riepilogo.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/release.h"
#include "isa/engine/codifica.h"
#include "isa/engine/displayinfo.h"
#include "isa/sheet/schedaisa.h"
#include "isa/testo.h"
#include "isa/window/modimpostazioni.h"
#include "isa/window/modstudi.h"

namespace {

// Converts twips to pixels at 15 to the pixel, rounded to the nearest for sizes from 0 up: 14475
// gives 965, 8 gives 1 and 7 gives 0.
constexpr int Twip(int t) { return (t * 2 + 15) / 30; }
constexpr int LarghezzaControllo = 14475, AltezzaControllo = 2700;
constexpr const char* GrigioEtichetta = "#E0E0E0";   // &H00E0E0E0&
constexpr const char* RossoScuro = "#C00000";        // &H000000C0&
constexpr long ColoreIntestazioneDisegno = 0xA9866B;  // &H00A9866B&, until Refresh
constexpr const char* NonDisponibile = "(N/D)";

const std::string Anno = std::to_string(rilascio::AnnoImposta);
const std::string AnnoPrecedente = std::to_string(rilascio::AnnoImposta - 1);
const std::string AnnoSecondoPrecedente = std::to_string(rilascio::AnnoImposta - 2);

QString Qs(const std::string& s) { return QString::fromUtf8(s.c_str()); }

// A Windows colour (red in the low byte) as a style-sheet colour.
QString Colore(long c) {
    // The low byte is red, the opposite of the "#RRGGBB" order: 0xA9866B becomes rgb(107, 134,
    // 169).
    return QStringLiteral("rgb(%1, %2, %3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

// Each channel moved towards white (p >= 0) or black (p < 0) by p per cent, halves to even.
long VariaLuminosita(long colore, int p) {
    // Works on each byte by itself, so the byte order does not matter. With p = 50, 107 gains half
    // of the 148 left to white and becomes 181; 134 would gain 60.5, which goes to the even 60 and
    // gives 194.
    long esito = 0;
    for (int spostamento : {0, 8, 16}) {
        const int c = static_cast<int>((colore >> spostamento) & 0xFF);
        const double v = p >= 0 ? (255.0 - c) * p / 100.0 : c * p / 100.0;
        const long n = std::clamp<long>(c + std::lrint(std::nearbyint(v)), 0, 255);
        esito |= n << spostamento;
    }
    return esito;
}

// "##,#0.00" and "##0.00" the Italian way.
std::string Formato(double v, bool migliaia) {
    // The number passes through decimal text so that the rounding to two places works on decimal
    // digits and not on the binary value: 2.675 reaches Arrotonda as 2.6750000000.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10f", v);
    auto n = isa::codifica::LeggiNumero(buf);
    if (!n) return "0,00";
    isa::codifica::Numero r = isa::codifica::Arrotonda(*n, 2);
    // Fills the decimals up to two digits, so 8.5 shows as "8,50".
    r.decimali.resize(2, '0');
    std::string interi = r.interi;
    if (migliaia)
        for (int i = static_cast<int>(interi.size()) - 3; i > 0; i -= 3) interi.insert(static_cast<size_t>(i), ".");
    // The points go in from the right, so the positions still to come do not shift: "1234567"
    // becomes "1234.567", then "1.234.567". The sign is dropped when the rounded value is zero, so
    // -0.001 shows as "0,00" and not "-0,00".
    return (r.negativo && !isa::codifica::Zero(r) ? "-" : "") + interi + "," + r.decimali;
}
std::string Importo(double v) { return Formato(v, true); }
std::string Valutazione(double v) { return Formato(v, false); }

// Also used on label texts made by Formato, such as "8,50". A text that LeggiNumero does not
// accept counts as 0.
double Numero(const std::string& testo) {
    auto n = isa::codifica::LeggiNumero(testo);
    return n ? std::strtod(isa::codifica::TestoPunto(*n).c_str(), nullptr) : 0;
}

}  // namespace

// A gauge: up to 501 vertical lines from red through yellow to green for the values 0 to 100.
class Indicatore : public QWidget {
public:
    explicit Indicatore(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }
    // Five lines for each unit plus the one at zero: 85 gives 426 lines, 0 gives one, and a value
    // that rounds below zero gives none. Values above 100 are cut to 100, which limits the count
    // to 501.
    void Disegna(double v) {
        valore_ = std::min(v, 100.0);
        const double n = std::nearbyint(5 * valore_);
        linee_ = n < 0 ? 0 : static_cast<int>(n) + 1;
        update();
    }
    int Linee() const { return linee_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        // A fraction of a pixel: at a width of 187 the step is 0.374, so neighbouring lines
        // overlap into a continuous band. The step must stay a floating-point number, as an
        // integer would be 0 here.
        const float passo = static_cast<float>(width()) / 500.0f;
        float x = 0;
        for (int i = 0; i < linee_; ++i) {
            g.setPen(i <= 255 ? QColor(255, i, 0) : QColor(500 - i, 255, 0));
            g.drawLine(QPointF(x, 0), QPointF(x, height()));
            x += passo;
        }
    }

private:
    double valore_ = 0;
    int linee_ = 0;
};

// Positions and sizes are given in twips and converted by Etichetta. The names passed here are the
// ones Refresh, Testo and Visibile look for, so a label renamed here must be renamed there too.
ucRiepilogoCalcolo::ucRiepilogoCalcolo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ucRiepilogoCalcolo"));
    setFixedSize(Twip(LarghezzaControllo), Twip(AltezzaControllo));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("ucRiepilogoCalcolo { background: white; }"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    const auto centro = Qt::AlignCenter;
    const auto destra = Qt::AlignRight | Qt::AlignVCenter;
    Etichetta("Label1", "Riepilogo Dati Calcolo", 30, 0, 14355, 315, "MS Sans Serif", 9.75, true, centro);
    Etichetta("lblISA2", "", 30, 330, 3645, 255, "Tahoma", 9, true, centro);
    Etichetta("lblAffidabilita2", "", 900, 600, 1905, 555, "Tahoma", 18, true, centro);
    Etichetta("lblISA1", "", 3720, 330, 3885, 255, "Tahoma", 9, true, centro);
    Etichetta("lblAffidabilita1", "", 4710, 600, 1905, 555, "Tahoma", 18, true, centro);
    // With no size given, the label takes the size of its text, here still empty; Refresh has to
    // call adjustSize after setting the text or it would not show in full.
    Etichetta("Label5", "", 8505, 345, 0, 0, "Arial Narrow", 8.25, true, centro);
    Etichetta("lblAffidabilita", "", 8460, 825, 1725, 720, "Tahoma", 30, true, centro);
    auto* cerchio = Etichetta("Label2", "i", 10800, 360, 375, 375, "Times New Roman", 12, true, centro);
    QFont corsivo = cerchio->font();
    corsivo.setItalic(true);
    cerchio->setFont(corsivo);
    // A radius of half the side makes the square label a circle: 375 twips are 25 pixels, and the
    // radius is 12.
    cerchio->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 0, 255); border-radius: %1px;")
                               .arg(Twip(375) / 2));
    cerchio->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so the panel watches the label's events and answers them in
    // eventFilter.
    cerchio->installEventFilter(this);
    Etichetta("lblMedia", "Media Punteggio ISA P.I.", 11805, 360, 0, 0, "Arial Narrow", 8.25, true, centro);
    Etichetta("lblAffidabilitaMedia", "", 11880, 840, 1725, 720, "Tahoma", 30, true, centro);
    Etichetta("Label3_6", "Adeguamento Consigliato per massimizzare il punteggio", -30, 1065, 5055, 240, "Tahoma", 8.25,
              true, centro);
    Etichetta("lblValConsigliato", "", -30, 1320, 5055, 330, "Tahoma", 9.75, true, destra);
    Etichetta("Label3_5", "Aliquota IVA", 5055, 1065, 2520, 240, "Tahoma", 8.25, true, centro);
    Etichetta("lblAliquotaIVAMedia", "", 5055, 1320, 2520, 330, "Tahoma", 9.75, true, destra);
    Etichetta("Label3_0", "Ulteriori componenti positivi dichiarati", -45, 1680, 7635, 225, "Tahoma", 8.25, true, centro);
    Etichetta("Label3_2", "ai fini dei Redditi", -30, 1920, 2520, 240, "Tahoma", 8.25, true, centro);
    Etichetta("LblMaggRicRedditi", "", -30, 2175, 2520, 330, "Tahoma", 9.75, true, destra);
    Etichetta("Label3_3", "ai fini IVA", 2505, 1920, 2520, 240, "Tahoma", 8.25, true, centro);
    Etichetta("LblMaggRicIVA", "", 2505, 2175, 2520, 330, "Tahoma", 9.75, true, destra);
    Etichetta("Label3_4", "IVA dovuta", 5055, 1920, 2520, 240, "Tahoma", 8.25, true, centro);
    Etichetta("LblIVADOVUTA", "", 5055, 2175, 2520, 330, "Tahoma", 9.75, true, destra);
    // The empty font name keeps the default font; size and weight are then ignored.
    Etichetta("lblVerCalc", "", 7680, 2280, 3285, 210, "", 0, false, centro);
    Gauge_ = new Indicatore(this);
    Gauge_->setObjectName(QStringLiteral("Gauge"));
    Gauge_->setGeometry(Twip(7920), Twip(1620), Twip(2805), Twip(315));
    Gauge1_ = new Indicatore(this);
    Gauge1_->setObjectName(QStringLiteral("Gauge1"));
    Gauge1_->setGeometry(Twip(11280), Twip(1620), Twip(2805), Twip(315));

    // The fixed captions keep to their boxes in whatever face stands in for Tahoma.
    for (const char* n : {"Label3_6", "Label3_5", "Label3_0", "Label3_2", "Label3_3", "Label3_4"}) {
        QLabel* l = Trova(n);
        QFont f = l->font();
        // Shrinks the font by a quarter of a point at a time until the text fits with two pixels
        // to spare. It stops at 6 points even when the text is still too wide, so the loop always
        // ends.
        while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width() - 2) {
            f.setPointSizeF(f.pointSizeF() - 0.25);
            l->setFont(f);
        }
    }
    // The design colours, until Refresh.
    for (const char* n : {"Label1", "Label3_0"})
        Trova(n)->setStyleSheet(QStringLiteral("color: white; background: %1;").arg(Colore(ColoreIntestazioneDisegno)));
    for (const char* n : {"lblISA2", "lblISA1", "Label3_6", "Label3_5", "Label3_2", "Label3_3", "Label3_4"})
        Trova(n)->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(GrigioEtichetta)));
    for (const char* n : {"lblValConsigliato", "lblAliquotaIVAMedia", "LblMaggRicRedditi", "LblMaggRicIVA", "LblIVADOVUTA"})
        Trova(n)->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(QLatin1String(RossoScuro), QLatin1String(GrigioEtichetta)));
    // Initialisation: every value 0.
    for (const char* n : {"LblMaggRicRedditi", "LblMaggRicIVA", "LblIVADOVUTA"}) Trova(n)->setText(Qs(Importo(0)));
    for (const char* n : {"lblAffidabilita", "lblAffidabilitaMedia", "lblAliquotaIVAMedia", "lblValConsigliato"})
        Trova(n)->setText(Qs(Valutazione(0)));
    // Stays hidden until Refresh meets a calculated sheet.
    Trova("lblVerCalc")->hide();
}

// The panel is the label's parent and deletes it. A width of 0 means that only the position is
// fixed and the size follows the text.
QLabel* ucRiepilogoCalcolo::Etichetta(const char* nome, const char* testo, int x, int y, int w, int h, const char* font,
                                      double punti, bool grassetto, Qt::Alignment allinea) {
    auto* l = new QLabel(Qs(testo), this);
    l->setObjectName(QLatin1String(nome));
    if (*font) {
        QFont f{QLatin1String(font)};
        f.setPointSizeF(punti);
        f.setBold(grassetto);
        l->setFont(f);
    }
    l->setAlignment(allinea);
    if (w > 0) l->setGeometry(Twip(x), Twip(y), Twip(w), Twip(h));
    else {
        l->move(Twip(x), Twip(y));
        l->adjustSize();
    }
    return l;
}

// Answers nullptr for an unknown name. Testo and Visibile allow for that; the constructor and
// Refresh use the result directly, so the names they pass must exist.
QLabel* ucRiepilogoCalcolo::Trova(const char* nome) const { return findChild<QLabel*>(QLatin1String(nome)); }

std::string ucRiepilogoCalcolo::Testo(const char* etichetta) const {
    QLabel* l = Trova(etichetta);
    return l ? l->text().toStdString() : "";
}

bool ucRiepilogoCalcolo::Visibile(const char* etichetta) const {
    QLabel* l = Trova(etichetta);
    // Asks whether the label itself was hidden. isVisible would also be false for every label
    // while the panel is not on screen.
    return l && !l->isHidden();
}

int ucRiepilogoCalcolo::LineeIndicatore() const { return Gauge_->Linee(); }
int ucRiepilogoCalcolo::LineeIndicatoreMedia() const { return Gauge1_->Linee(); }

// Acts when the button is released and returns true, so the label does not process that event;
// other events follow the normal path.
bool ucRiepilogoCalcolo::eventFilter(QObject* o, QEvent* e) {
    if (o == Trova("Label2") && e->type() == QEvent::MouseButtonRelease) {
        sbMostraBenefici();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void ucRiepilogoCalcolo::Refresh(cSchedaISA& S) {
    auto testo = [this](const char* n, const std::string& t) { Trova(n)->setText(Qs(t)); };
    // 1. colours of the palette's header
    const long H = ModImpostazioni::m_aColoreTestata[static_cast<size_t>(ModImpostazioni::RigaPalette())];
    Trova("Label1")->setStyleSheet(QStringLiteral("color: white; background: %1;").arg(Colore(H)));
    // The secondary heading and the captions take lighter shades of the same palette colour, so a
    // change of palette carries through the whole panel.
    Trova("Label3_0")->setStyleSheet(QStringLiteral("color: white; background: %1;").arg(Colore(VariaLuminosita(H, 30))));
    for (const char* n : {"Label3_2", "Label3_3", "Label3_4", "Label3_5", "Label3_6"})
        Trova(n)->setStyleSheet(QStringLiteral("background: %1;").arg(Colore(VariaLuminosita(H, 50))));
    // 2-5. the amounts
    testo("lblValConsigliato", Importo(S.ConsiglioMaggiorRicavo()));
    testo("LblMaggRicRedditi", Importo(S.UlterioriComponentiPositiviRedditi()));
    testo("LblMaggRicIVA", Importo(S.UlterioriComponentiPositiviIVA()));
    testo("lblAliquotaIVAMedia", Valutazione(S.AliquotaIVAMedia()));
    // Rounded to two places by fnArrotondaDecimale before Importo formats it, unlike the amounts
    // above.
    testo("LblIVADOVUTA",
          Importo(ModStudi::fnArrotondaDecimale(Variante(S.IvaSuUlterioriComponentiPositivi()), 2).Doppio()));
    // 6-7. the current score
    for (const char* n : {"lblAffidabilita", "lblAffidabilita1", "lblAffidabilita2"}) testo(n, "0,00");
    // Cleared first, so that a sheet without a score does not keep that of the sheet shown before.
    m_Punteggio = 0;
    Record& g = S.RecordS()->Item("G");
    if (!g.Field("IIISAAFF").IsEmpty()) {
        const double v = Numero(g.Field("IIISAAFF").Testo());
        testo("lblAffidabilita", Valutazione(v));
        // The gauge runs from 0 to 100, so the score is held ten times larger: 8.5 becomes 85.
        m_Punteggio = 10 * v;
    }
    // 8-10. the previous periods, from the specific data
    testo("lblAffidabilita2", NonDisponibile);
    testo("lblISA2", "Punteggio ISA " + AnnoSecondoPrecedente);
    testo("lblAffidabilita1", NonDisponibile);
    testo("lblISA1", "Punteggio ISA " + AnnoPrecedente);
    // Trova is used here because the sheet may have no record E. The lambda valore uses e without
    // a check, so it may be called only after pieno or fnEsisteCampo has confirmed the field.
    Record* e = S.RecordS()->Trova("E");
    auto pieno = [e](const char* m) { return ModStudi::fnEsisteCampo(e, m) && !e->Field(m).IsEmpty(); };
    auto valore = [e](const char* m) { return e->Field(m).Testo(); };
    // One earlier period: the labels to fill, its year, and two pairs of fields in record E, each
    // with a score and the ISA code it belongs to. The second pair is the fallback for the first.
    struct Periodo {
        const char* punteggio;
        const char* etichetta;
        std::string anno;
        const char* primo;
        const char* codicePrimo;
        const char* prefissoPrimo;
        const char* secondo;
        const char* codiceSecondo;
    };
    const Periodo periodi[] = {
        {"lblAffidabilita2", "lblISA2", AnnoSecondoPrecedente, "IDF05501", "IDF05401", "Punteggio ISA P.I. ",
         "IDF05901", "IDF05801"},
        {"lblAffidabilita1", "lblISA1", AnnoPrecedente, "IDF05301", "IDF05201", "Punteggio ISA P.I.  ", "IDF05701",
         "IDF05601"},
    };
    for (const auto& p : periodi) {
        // The score is shown even when the code field does not exist; the caption then keeps the
        // plain text with the year set above.
        if (pieno(p.primo)) {
            testo(p.punteggio, Valutazione(Numero(valore(p.primo))));
            if (ModStudi::fnEsisteCampo(e, p.codicePrimo))
                testo(p.etichetta, p.prefissoPrimo + p.anno + " (" + valore(p.codicePrimo) + ")");
        }
        // The label text serves as the flag: the second pair counts only while the score still
        // reads "(N/D)". A first score of 0 shows as "0,00" and so keeps the second from being
        // used.
        if (Testo(p.punteggio) == NonDisponibile && pieno(p.secondo)) {
            testo(p.punteggio, Valutazione(Numero(valore(p.secondo))));
            if (ModStudi::fnEsisteCampo(e, p.codiceSecondo))
                testo(p.etichetta, "Punteggio ISA P.I.  " + p.anno + " (" + valore(p.codiceSecondo) + ")");
        }
    }
    // Must follow the loop, which is what replaces "(N/D)" when a score for the previous year
    // exists.
    const bool senzaPrecedente = Testo("lblAffidabilita1") == NonDisponibile;
    const double P = senzaPrecedente ? 0 : Numero(Testo("lblAffidabilita1"));
    // 11. the average
    const double M = (Numero(Testo("lblAffidabilita")) + P) / 2;
    QLabel* media = Trova("lblMedia");
    media->setText(media->text() + Qs(" " + Anno + "/" + AnnoPrecedente));
    media->adjustSize();
    testo("lblAffidabilitaMedia", senzaPrecedente ? "N/D" : Valutazione(M));
    testo("Label5", "Punteggio ISA P.I. " + Anno);
    Trova("Label5")->adjustSize();
    m_Media = M;
    // 12-13. the engine version of a calculated sheet
    const bool calcolata = S.SchedaCalcolata();
    if (calcolata) {
        // The version stored in the record comes first; only a blank one is asked of the sheet,
        // and a real answer is stored so that the next Refresh finds it. "N/D" is not stored, so
        // the field stays blank and the test below chooses the text for a missing version.
        std::string V = g.Field("VERSIONEMOTORE").Testo();
        if (isa::Pulito(V).empty()) {
            V = S.GetVersioneMotore();
            if (V != "N/D") g.Field("VERSIONEMOTORE").SetValue(V);
        }
        if (!isa::Pulito(g.Field("VERSIONEMOTORE").Testo()).empty()) {
            // Padded to six characters because substr throws when it starts beyond the end.
            // "030105" shows as "03.01.05".
            V = (V + "      ").substr(0, 6);
            testo("lblVerCalc", "Calcolato con ISA versione " + V.substr(0, 2) + "." + V.substr(2, 2) + "." + V.substr(4, 2));
        } else {
            testo("lblVerCalc", "Versione Calcolo ISA non disponibile");
        }
    }
    // Set on each call, so the line disappears again when a sheet that is not calculated follows a
    // calculated one.
    Trova("lblVerCalc")->setVisible(calcolata);
    Gauge_->Disegna(m_Punteggio);
    Gauge1_->Disegna(10 * m_Media);
}

// Rows for DisplayText: each ends with "@" and holds a text and two values parted by "|", the
// second of which may be empty. A new row needs both bars and the closing "@", and its text must
// contain neither sign. The rows follow the rising score and not their letters, which is why E
// comes before A. A and B share one row, with a line break between them.
std::string ucRiepilogoCalcolo::TestoBenefici() {
    const std::string annoSuccessivo = std::to_string(rilascio::AnnoDichiarazione);
    return std::string("Per coloro che non raggiungono un punteggio almeno pari a 8 non sono previsti benefici.|< 8|@") +
           "E) Anticipazione di almeno un anno, con graduazione in funzione del livello di affidabilità, dei termini "
           "di decadenza per l'attività di accertamento previsti dall'art. 43 comma 1, del DPR n. 600/1973, con "
           "riferimento al reddito d'impresa e di lavoro autonomo e dall'art. 57 comma 1 del DPR n. 633/1972|8|@" +
           "A) Esonero dall'apposizione del visto di conformità per la compensazione di crediti per un importo non "
           "superiore a 50.000 euro annui, relativamente all'IVA e per un'importo non superiore a 20.000 euro annui "
           "relativamene alle IIDD e all'IRAP. Esonero dall'apposizione del visto di conformità sulla richiesta di "
           "compensazione del credito IVA infrannuale, maturato nei primi tre trimestri dell'anno di imposta " +
           annoSuccessivo + " per crediti di importo non superiore a 50.000 euro annui" + "\r\n" +
           "B) Esonero dall'apposizione del visto di conformità ovvero dalla prestazione della garanzia per i "
           "rimborsi dell'IVA per un importo non superiore a 50.000 euro annui|8|8,5@" +
           "C) Esclusione degli accertamenti basati sulle presunzioni semplici, di cui all'art. 39, primo comma, "
           "lett. d), secondo periodo del DPR, n. 600/1973 e all'art. 54, secondo comma, secondo periodo del DPR n. "
           "633/1972|8,5|9@" +
           "D) Esclusione dell'applicazione della disciplina delle società non operative, di cui all'art. 30 della L. "
           "n. 724/1994|9|9@" +
           "F) Esclusione della determinazione sintetica del reddito complessivo, di cui all'art. 38 del DPR, n. "
           "600/1973, a condizione che il reddito complessivo accertabile non ecceda di due terzi il reddito "
           "dichiarato|9|9@";
}

// The window is a local object, which works because exec returns only once it is closed; the text
// has to be set before that call.
void ucRiepilogoCalcolo::sbMostraBenefici() {
    FrmDisplayInfo finestra(this);
    finestra.DisplayText(TestoBenefici(), TitoloBenefici);
    finestra.exec();
}
