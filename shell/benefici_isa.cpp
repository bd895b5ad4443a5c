/*
 * Shows a modal dialog with a score and an average, each coloured by band, above the text of the
 * tax benefits that the score earns, and prints the same content. Mostra runs Form_Load, which
 * fills the labels from indice_, media_ and anno_, and then blocks in exec. The print reads the
 * captions and figures back from the labels, so it relies on Form_Load having run, but it builds
 * the benefit text again from indice_. It wraps that text, writes a report file and hands it to a
 * preview object. Colours and texts share the thresholds 8, 8.5 and 9, which have to be changed
 * together.
 */
#include "benefici_isa.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/clock.h"
#include "base/cp1252.h"
#include "clmdi.h"
#include "com/registro.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "procedure.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"

namespace {

constexpr int Tw = 15;
// Integer division drops the remainder: R(1860, 340, 1245, 645) becomes x 124, y 22, width 83,
// height 43.
QRect R(int x, int y, int w, int h) { return QRect(x / Tw, y / Tw, w / Tw, h / Tw); }

const char* const kTitolo = "Benefici Preliminari Applicazione ISA";
// 8888 and 9999 are placeholders that Form_Load replaces with the year and the year before it. The
// constants stay untouched, so the dialog can be filled again for another year.
const char* const kText0 = "Punteggio ISA P.I. 8888";
const char* const kText1 = "Media Punteggio ISA P.I. 8888/9999";
const char* const kVantaggi = "I vantaggi previsti sono:";

const char* const B0 = "Per coloro che non raggiungono un punteggio almeno pari a 8 non sono previsti benefici ";
const char* const E =
    "E) Anticipazione di almeno un anno, con graduazione in funzione del livello di affidabilità, dei termini di "
    "decadenza per l’attività di accertamento previsti dall’art. 43 comma 1, del DPR n. 600/1973, con riferimento "
    "al reddito d’impresa e di lavoro autonomo e dall’art. 57 comma 1 del DPR n. 633/1972";
const char* const A =
    "A) Esonero dall'apposizione del visto di conformità per la compensazione di crediti per un importo non "
    "superiore a 50.000 euro annui, relativamente all'IVA e per un'importo non superiore a 20.000 euro annui "
    "relativamene alle IIDD e all'IRAP.";
const char* const A2 =
    "   Esonero dall'apposizione del visto di conformità sulla richiesta di compensazione del credito IVA "
    "infrannuale, maturato nei primi tre trimestri dell'anno di imposta 2023 per crediti di importo non superiore "
    "a 50.000 euro annui";
const char* const B =
    "B) Esonero dall'apposizione del visto di conformità sulla dichiarazione annuale ovvero dalla prestazione della "
    "garanzia per i rimborsi dell'IVA per un importo non superiore a 50.000 euro annui";
const char* const C =
    "C) Esclusione degli accertamenti analitico presuntivi, di cui all'art. 39, primo comma, lett. d), secondo "
    "periodo del DPR, n. 600/1973 e all'art. 54, secondo comma, secondo periodo del DPR n. 633/1972";
const char* const D =
    "D) Esclusione dell'applicazione della disciplina delle società non operative, di cui all'art. 30 della L. n. "
    "724/1994";
const char* const F =
    "F) Esclusione della determinazione sintetica del reddito complessivo, di cui all'art. 38 del DPR, n. "
    "600/1973, a condizione che il reddito complessivo accertabile non ecceda di due terzi il reddito dichiarato";

// The band colours as blue-green-red hexadecimal codes, from the highest band down.
const char* const kCodiciFascia[] = {"40F040", "80F080", "A0F0A0", "20FFFF", "2080FF", "2020FF"};

// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
std::string Sostituisci(std::string s, const std::string& da, const std::string& a) {
    const auto p = s.find(da);
    if (p != std::string::npos) s.replace(p, da.size(), a);
    return s;
}

// Trims plain spaces at both ends, leaving tabs and line breaks. A string of spaces alone is
// emptied by the first loop, so the final substr starts at 0 and is still valid.
std::string Rifila(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

void ImpostaSfondo(QLabel* l, const QColor& c) {
    l->setStyleSheet(QStringLiteral("QLabel { background-color: %1; border: 1px solid black; }").arg(c.name()));
}

// The length of a text as the print-out counts it: one per character.
std::size_t Lunghezza(const std::string& utf8) { return QString::fromStdString(utf8).size(); }

}  // namespace

frmBeneficiISA::frmBeneficiISA(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(9030 / Tw, 7650 / Tw);
    setWindowTitle(QString::fromUtf8(kTitolo));
    QFont grassetto("MS Sans Serif");
    grassetto.setPointSizeF(8.25);
    grassetto.setBold(true);
    QFont grande("Tahoma");
    grande.setPointSize(24);
    const int xs[2] = {840, 4800};
    const int xp[2] = {1860, 5790};
    // Index 0 is the score and index 1 the average, in the captions and in the figures alike;
    // Form_Load and the print count on this order.
    for (int i = 0; i < 2; ++i) {
        lText[i] = new QLabel(this);
        lText[i]->setGeometry(R(xs[i], 60, 3285, 1005));
        lText[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lText[i]->setFont(grassetto);
        lText[i]->setFrameShape(QFrame::Box);
        lText[i]->setAutoFillBackground(true);
        lPoint[i] = new QLabel(this);
        lPoint[i]->setGeometry(R(xp[i], 340, 1245, 645));
        lPoint[i]->setAlignment(Qt::AlignCenter);
        lPoint[i]->setFont(grande);
        lPoint[i]->setFrameShape(QFrame::Box);
    }
    Label3 = new QLabel(QString::fromUtf8(kVantaggi), this);
    Label3->setGeometry(R(3420, 1140, 2115, 315));
    Label3->setFont(grassetto);
    // The caption keeps its place and takes the width its font needs.
    Label3->adjustSize();
    auto* frame1 = new QFrame(this);
    frame1->setGeometry(R(-60, 1380, 9075, 5745));
    // Disabling the frame disables the text box inside it too, so the text takes neither focus nor
    // input.
    frame1->setEnabled(false);
    Text1 = new QPlainTextEdit(frame1);
    Text1->setGeometry(R(210, 30, 8835, 5685));
    QFont tahoma("Tahoma");
    tahoma.setPointSizeF(8.25);
    tahoma.setBold(true);
    Text1->setFont(tahoma);
    Text1->setReadOnly(true);
    cmdBut[0] = new QPushButton(QStringLiteral("Stampa"), this);
    cmdBut[0]->setGeometry(R(6660, 7200, 1140, 405));
    cmdBut[1] = new QPushButton(QStringLiteral("Continua"), this);
    cmdBut[1]->setGeometry(R(7800, 7200, 1140, 405));
    cmdBut[1]->setDefault(true);
    // Printing leaves the dialog open; only the other button closes it through accept.
    connect(cmdBut[0], &QPushButton::clicked, this, [this] { sbStampaBenefici(); });
    connect(cmdBut[1], &QPushButton::clicked, this, &QDialog::accept);
}

// Each band includes its lower bound, and anything under 7 takes the last colour. The codes are
// stored blue first, so red is read from the last pair: 7.2 picks index 4, "2080FF", which gives
// red FF, green 80, blue 20, an orange.
QColor frmBeneficiISA::ColoreFascia(double v) {
    const int fascia = v >= 9 ? 0 : v >= 8.5 ? 1 : v >= 8 ? 2 : v >= 7.5 ? 3 : v >= 7 ? 4 : 5;
    const QString codice = QString::fromLatin1(kCodiciFascia[fascia]);
    bool ok = false;
    return QColor(codice.mid(4, 2).toInt(&ok, 16), codice.mid(2, 2).toInt(&ok, 16), codice.mid(0, 2).toInt(&ok, 16));
}

std::string frmBeneficiISA::Formatta(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string s(b);
    // snprintf follows the decimal separator of the C locale; turning a comma into a point keeps
    // the figure the same under any of them.
    for (auto& c : s)
        if (c == ',') c = '.';
    return s;
}

// The benefits add up with the score: from 8 the text holds E, A, A2 and B, from 8.5 also C and D,
// from 9 also F. A score of 8.7 therefore gets six paragraphs. Breaks are carriage return and line
// feed pairs because fnSpezzaRighe searches for exactly that pair.
std::string frmBeneficiISA::TestoBenefici(double indice) {
    if (indice < 8) return B0;
    const std::string br = "\r\n\r\n";
    std::string t = E;
    t += br + A + br + A2 + br + B;
    if (indice >= 8.5) t += br + C + br + D + br;
    if (indice >= 9) t += br + F;
    return t;
}

void frmBeneficiISA::Form_Load() {
    setWindowIcon(fnIconaApplicazione());
    const std::string a = std::to_string(anno_);
    const std::string prima = std::to_string(anno_ - 1);
    // The average.
    if (media_ <= 0) {
        lPoint[1]->setText(QStringLiteral("N.D."));
        // Clears the colour that an earlier showing with an average may have left on the label.
        lPoint[1]->setStyleSheet(QString());
    } else {
        lPoint[1]->setText(QString::fromStdString(Formatta(media_)));
        ImpostaSfondo(lPoint[1], ColoreFascia(media_));
    }
    // With anno_ at 2023 the caption ends in "2023/2022".
    lText[1]->setText(QString::fromStdString(Sostituisci(Sostituisci(kText1, "8888", a), "9999", prima)));
    // The score.
    lPoint[0]->setText(QString::fromStdString(Formatta(indice_)));
    ImpostaSfondo(lPoint[0], ColoreFascia(indice_));
    lText[0]->setText(QString::fromStdString(Sostituisci(kText0, "8888", a)));
    // The text box gets single line feeds, while the print keeps the pairs.
    Text1->setPlainText(QString::fromStdString(TestoBenefici(indice_)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The values must be set before this call, since they are read once here, ahead of the modal loop.
void frmBeneficiISA::Mostra() {
    Form_Load();
    exec();
}

void frmBeneficiISA::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    cmdBut[1]->setFocus();
}

void frmBeneficiISA::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Escape ends in reject and Continua in accept, but Mostra ignores the result of exec, so
        // both simply close the dialog.
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Wraps the text greedily into lines of at most 80 bytes, counting the space added after each
// word. A word that doesn't fit closes the current line and is tried again on an empty one, so the
// index moves on only once a word is fully placed.
std::string frmBeneficiISA::fnSpezzaRighe(const std::string& testo) {
    std::vector<std::string> parole;
    // Splitting at each single space turns a run of spaces into empty words. Every empty word adds
    // one space back, which preserves the indent in front of A2.
    for (std::size_t a = 0;;) {
        const auto b = testo.find(' ', a);
        parole.push_back(testo.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    constexpr std::size_t kMax = 80;
    std::string risultato, riga, precedente;
    for (std::size_t i = 0; i < parole.size();) {
        const std::string p = parole[i];
        // Taken before the word is appended, to tell a word too long by itself from one that
        // merely overflows behind others.
        const bool vuota = riga.empty();
        const auto acapo = p.find("\r\n");
        if (acapo == std::string::npos) {
            // Keeps the line as it stood without this word, ready to be written if the word
            // overflows.
            precedente = riga + " ";
            riga += p + " ";
        } else {
            risultato += riga + p.substr(0, acapo + 2);
            // The new line resumes after the character that follows the line feed.
            const std::string resto = acapo + 3 <= p.size() ? p.substr(acapo + 3) : std::string();
            if (resto.size() >= kMax) {
                // Too long for any line: it is cut below as a word of its own.
                parole[i] = resto;
                riga.clear();
                precedente.clear();
                continue;
            }
            riga = resto + " ";
            precedente = riga;
        }
        if (riga.size() > kMax) {
            if (vuota) {
                // A word of 80 characters or more fills a line by itself and goes on to the next.
                risultato += p.substr(0, kMax) + "\r\n";
                // The remainder takes the word's place for the next round: 170 bytes come out as
                // 80, 80 and 10. When nothing remains the index must advance, or the empty word
                // would put a stray space on the next line.
                parole[i] = p.substr(kMax);
                riga.clear();
                precedente.clear();
                if (parole[i].empty()) ++i;
                continue;
            }
            // With 75 bytes in the line, a 6-byte word makes 82 with its space: the 75 are written
            // and the same word starts the next line.
            risultato += precedente + "\r\n";
            riga.clear();
            continue;
        }
        ++i;
    }
    if (!riga.empty()) risultato += riga;
    return risultato;
}

// The name is fixed, so each print overwrites the previous report in the user's folder.
std::string frmBeneficiISA::FileStampa() {
    ChildApp app;
    return (std::filesystem::path(app.PathUtente()) / "benefici.txt").string();
}

void frmBeneficiISA::sbStampaBenefici() {
    try {
        const std::string file = FileStampa();
        std::string t;
        const auto riga = [&t](const std::string& s) { t += s + "\r\n"; };
        const suite::DataOra oggi = suite::Adesso();
        char data[16];
        std::snprintf(data, sizeof data, "%02d/%02d/%04d", oggi.giorno, oggi.mese, oggi.anno);
        // 1. The title with today's date at the right end of 79 characters.
        {
            QString titolo = QString::fromStdString(sTitoloDichiarazione);
            // The date takes 10 characters, leaving 69 for the title; a shorter title is padded
            // and a longer one cut, so the date stays in the same columns.
            const int spazio = 79 - static_cast<int>(std::strlen(data));
            titolo = titolo.leftJustified(spazio, ' ', true);
            riga(titolo.toStdString() + data);
            riga("");
        }
        // 2. The caption, centred.
        {
            const std::string titolo = windowTitle().toStdString();
            const double meta = (80.0 - static_cast<double>(Lunghezza(titolo))) / 2.0;
            // The 37-character caption gives 21.5, rounded to 22 blanks. The max below keeps a
            // caption wider than 80 from producing a negative count.
            const long blanks = std::lrint(meta);  // half to even
            riga(std::string(static_cast<std::size_t>(std::max(0L, blanks)), ' ') + titolo);
            riga("");
        }
        // 3-4. The declarant.
        ::Dichiarazione* d = nullptr;
        // Without a main window or an open declaration d stays null, and the report still comes
        // out with code 0000 and blank fields.
        if (auto* f = frmMdiDravonWindows::Istanza()) d = f->Dichiarazione;
        {
            char codice[16];
            std::snprintf(codice, sizeof codice, "%04ld", d ? d->Dichiarante().CodiceAzienda() : 0L);
            riga(std::string("Codice ") + codice + " C.F. " + (d ? d->Dichiarante().CodiceFiscale() : std::string()));
            std::string cognome, nome;
            if (d) {
                if (auto r = d->RecordUnica()) {
                    try {
                        cognome = Rifila(r->Field("AUCOGNO").Value().Testo());
                        nome = Rifila(r->Field("AUNOME").Value().Testo());
                    } catch (const std::exception&) {
                        // a register without the names leaves them blank on the report's heading line
                    }
                }
            }
            riga("Denominazione " + cognome + " " + nome);
            riga("");
        }
        // 5. The boxes.
        {
            const std::string l0 = lText[0]->text().toStdString(), l1 = lText[1]->text().toStdString();
            const std::string v0 = lPoint[0]->text().toStdString(), v1 = lPoint[1]->text().toStdString();
            // The borders repeat the widths of the row between them: a caption plus one space,
            // then the figure plus four for "# " and " #". "8.50" thus gets eight hash signs.
            // Lengths are in characters, so accented letters wouldn't shift the boxes.
            const std::string bordo = std::string(Lunghezza(l0) + 1, ' ') + std::string(Lunghezza(v0) + 4, '#') +
                                      std::string(4, ' ') + std::string(Lunghezza(l1) + 1, ' ') +
                                      std::string(Lunghezza(v1) + 4, '#');
            riga(bordo);
            riga(l0 + " # " + v0 + " #" + std::string(4, ' ') + l1 + " # " + v1 + " #");
            riga(bordo);
            riga("");
        }
        // 6-7. The benefits.
        riga(Label3->text().toStdString());
        riga("");
        t += fnSpezzaRighe(TestoBenefici(indice_));
        {
            // Binary mode stops Windows from expanding the line feeds a second time. The enclosing
            // braces close the stream, so the report is flushed before the preview opens it.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << suite::Utf8ToCp1252(t);
            if (!out) return;
        }
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) return;
        auto anteprima = suite::CreaOggetto("KelPreviewLib.cPreview");
        // The preview receives the path rather than the text, so the file has to remain on disk
        // after this method returns.
        CallByName(anteprima, "Show", Oggetto::TipoChiamata::Metodo,
                   {Variante(file), Variante(fnHwndPrincipale()), Variante(fnCodiceModello()), Variante(1)});
    } catch (const std::exception&) {
        // the print ends quietly
    }
}
