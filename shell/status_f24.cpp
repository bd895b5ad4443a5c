/*
 * Lists in a dialog the months whose delegation data must be imported again. Mostra fills the grid
 * through Form_Load and then runs the dialog; pbProcedura, the tax codes and nAnnoContabile must
 * be set before that. Form_Load makes a delegation return of its own current and follows one of
 * two routes, for "730" or for the other procedures. Both read flag bytes month by month with
 * fnLeggiFlagDelega, turn their bits into words and add rows. When the load ends, the shell's own
 * return is made current again.
 */
#include "status_f24.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <cstdio>

#include "clmdi.h"
#include "impostazioni.h"
#include "records/descrittore.h"
#include "records/records.h"
#include "ret/dichiarazione.h"

namespace {

constexpr int Tw = 15;
// Positions and sizes are given in units of 15 to the pixel and divided as integers: 6075 becomes
// 405, 3030 becomes 202.
QRect R(int x, int y, int w, int h) { return QRect(x / Tw, y / Tw, w / Tw, h / Tw); }

const QColor kSfondo(255, 251, 188);
const QColor kTestata(255, 236, 166);

// Removes spaces at both ends, no other characters. Text made of spaces alone comes out empty.
std::string Rifila(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// Puts a comma before each kind except the first: "Rate" and then "CCIAA" give "Rate, CCIAA".
void Accoda(std::string& tipologia, const char* tipo) {
    if (!tipologia.empty()) tipologia += ", ";
    tipologia += tipo;
}

// The value -1 means that nothing was read. It has all its bits set, so without the first test a
// missing record would report every kind at once.
bool Bit(std::int16_t v, int bit) { return v != -1 && (v & bit) != 0; }

// A record of an archive read by its first index, with a layout made here: the archives of the
// delegation procedure have no descriptor of their own among this program's.
class LetturaArchivio {
public:
    // The layout is written as descriptor text and parsed on the spot. A constructor that stops
    // early leaves record_ null or the file not open, and Cerca turns both into "not found".
    LetturaArchivio(const char* archivio, const std::string& campi, int c) {
        std::string errore;
        const std::string testo = std::string("DESCRITTORE INTERNO\nVERSIONE 1.0\nARCHIVIO 0 ") + archivio +
                                  " 512\nLAYOUT 0 INTERNO 0 512\n" + campi;
        auto d = LeggiDescrittore(testo, errore);
        if (!d) return;
        record_ = std::make_unique<Record>(std::make_shared<const Descrittore>(std::move(*d)), 0);
        if (!file_.Open(archivio, 1, 1, c)) return;
        record_->Attach(file_);
        record_->Clear();
    }
    ~LetturaArchivio() { file_.Close(); }
    // Record type "A" and the tax code set raw; true when found.
    bool Cerca(const char* tipo, const char* campoCf, const std::string& cf) {
        if (!record_ || file_.Handle() < 0) return false;
        record_->Field(tipo).SetRawValue("A");
        record_->Field(campoCf).SetRawValue(cf);
        return record_->Reposition(false) == 0;
    }
    // Valid only after Cerca has returned true: record_ is null if the layout was not accepted.
    Record& R() { return *record_; }

private:
    FileIsam file_;
    // Declared after file_, so the record is destroyed before the file it is attached to.
    std::unique_ptr<Record> record_;
};

}  // namespace

frmStatusDisattivazioneF24::frmStatusDisattivazioneF24(QWidget* parent) : QDialog(parent) {
    setObjectName("frmStatusDisattivazioneF24");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Scadenze da rielaborare"));
    setFixedSize(6075 / Tw, 3030 / Tw);
    griglia_ = new QTableWidget(0, 3, this);
    griglia_->setObjectName("KelGrid1");
    griglia_->setGeometry(R(0, 0, 6015, 2490));
    griglia_->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows are read-only: every edit is refused.
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid takes no focus, so keys such as Escape do not stop at it and reach the dialog.
    griglia_->setFocusPolicy(Qt::NoFocus);
    griglia_->verticalHeader()->hide();
    griglia_->horizontalHeader()->setSectionsMovable(false);
    griglia_->horizontalHeader()->setHighlightSections(false);
    griglia_->setWordWrap(true);
    QFont f("MS Sans Serif");
    f.setPointSizeF(8.25);
    griglia_->setFont(f);
    griglia_->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #c0c0c0; }"));
    Label2 = new QLabel(QStringLiteral("Elenco dei periodi da reimportare in Delega F24"), this);
    Label2->setGeometry(R(120, 120, 4455, 255));
    QFont g = Label2->font();
    g.setBold(true);
    Label2->setFont(g);
    Label2->setAlignment(Qt::AlignCenter);
    // The label lies inside the area the grid covers, behind it.
    Label2->lower();
    Command1 = new QPushButton(QStringLiteral("&Chiudi"), this);
    Command1->setGeometry(R(4560, 2640, 1455, 315));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

frmStatusDisattivazioneF24::~frmStatusDisattivazioneF24() = default;

std::string frmStatusDisattivazioneF24::fnNomeMese(int mese) {
    static const char* const nomi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                       "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    // Months count from 1 and the array from 0: 2 gives nomi[1], "Febbraio". Outside 1 to 12 the
    // name is empty.
    return mese >= 1 && mese <= 12 ? nomi[mese - 1] : std::string();
}

// Escape ends the dialog with accept, as the Chiudi button does. Left to QDialog it would end with
// reject.
void frmStatusDisattivazioneF24::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The load is over before exec starts, so the shell's return is already current again while the
// dialog is on screen.
void frmStatusDisattivazioneF24::Mostra() {
    Form_Load();
    exec();
}

void frmStatusDisattivazioneF24::Form_Load() {
    // The shell's return object is current again however the load ends, an error included: a
    // delegation return left current would have the shell's services read the wrong return.
    struct Ripristino {
        frmStatusDisattivazioneF24* f;
        // The delegation return is destroyed first and the shell's is activated after it. Without
        // a container there is nothing to activate.
        ~Ripristino() {
            f->griglia_->setUpdatesEnabled(true);
            f->dichiarazione_.reset();
            if (f->m_oContenitore)
                if (::Dichiarazione* d = fnDichiarazioneDaContenitore(*f->m_oContenitore)) d->Attiva();
        }
    } ripristino{this};
    setWindowIcon(fnIconaApplicazione());
    sbImpostaGriglia();
    dichiarazione_ = std::make_unique<::Dichiarazione>();
    dichiarazione_->NomeFile("del.dic");
    dichiarazione_->Apri();
    dichiarazione_->Attiva();
    // Must follow sbImpostaGriglia, which ends by switching the updates on. They stay off while
    // rows are added, and the guard above restores them.
    griglia_->setUpdatesEnabled(false);
    bRigaInserita = false;
    if (pbProcedura == "730") {
        sbStrada730(pbCodicefiscale, " Dichiarante");
        sbStrada730(pbCodicefiscaleCon, " Coniuge");
    } else {
        sbStradaGenerale();
    }
    // Headings do not set bRigaInserita, so a list with headings but no data rows still gets this
    // message.
    if (!bRigaInserita) fnMessaggioSoggetto(pbCodicefiscale, false, true);
}

// Returns the first byte of the named field for one year and month as 0 to 255, or -1 when the
// period, the record or the field's text is missing. Each call opens and closes the declarant, so
// it is costly.
std::int16_t frmStatusDisattivazioneF24::fnLeggiFlagDelega(const char* nome, const std::string& cf, int anno,
                                                            int mese) {
    ::Dichiarazione& d = *dichiarazione_;
    std::int16_t esito = -1;
    // Year and month must be set before ApriDichiarante, since they choose the period to open.
    // They stay set afterwards, and sbStrada730 relies on that for its heading.
    d.Anno(anno);
    d.Mese(mese);
    long codice = 0;
    if (d.Aperta() && d.ApriDichiarante(cf, codice)) {
        if (DescrittoreQuadro* q = d.TrovaQuadro("DEL_DEL")) {
            RegistroQuadro* r = q->Reg(0);
            if (r && r->Apri(1, 1, 1, 1)) {
                if (!r->Fine()) {
                    ::Field& campo = r->Field(nome);
                    const std::string grezzo = campo.RawValue();
                    // The cast through unsigned char keeps bytes from 0x80 up positive: 0x80
                    // becomes 128. With a signed char 0xFF would turn into -1 and look like no
                    // value.
                    if (!campo.Testo().empty() && !grezzo.empty())
                        esito = static_cast<std::int16_t>(static_cast<unsigned char>(grezzo[0]));
                }
                r->Chiudi();
            }
        }
    }
    // Reached also when the declarant did not open, so the next period starts from a closed one.
    d.Chiudi();
    return esito;
}

bool frmStatusDisattivazioneF24::fnPresenteInAnagraficaDeleghe(const std::string& cf) {
    LetturaArchivio a("/usr/del/anadel", "CAMPO DUANATREC 0 0 1 1 0\nCAMPO DUANACOFIS 0 1 16 16 0\n", 0);
    return a.Cerca("DUANATREC", "DUANACOFIS", cf);
}

// True when the two dates lie in different years or the second does not end in 1231. Years 2020
// and 2021 give true, as does one year ending in 0630. A missing archive, record or date gives
// false, and the caller then treats the year as a calendar one.
bool frmStatusDisattivazioneF24::fnEsercizioNonSolare(const std::string& cf) {
    LetturaArchivio a("/usr/red6/anag6",
                      "CAMPO TIRE 0 0 1 1 0\nCAMPO COFI 0 1 16 16 0\nCAMPO DATM1 6 80 4 8 0\nCAMPO DATM2 6 84 4 8 0\n", 0);
    if (!a.Cerca("TIRE", "COFI", cf)) return false;
    if (a.R().Field("DATM1").IsEmpty() || a.R().Field("DATM2").IsEmpty()) return false;
    const std::string d1 = a.R().Field("DATM1").Testo(), d2 = a.R().Field("DATM2").Testo();
    // Both texts need eight characters, because substr throws when its start lies beyond the end
    // of the string.
    if (d1.size() < 8 || d2.size() < 8) return false;
    return d1.substr(0, 4) != d2.substr(0, 4) || d2.substr(4, 4) != "1231";
}

bool frmStatusDisattivazioneF24::fnMessaggioSoggetto(const std::string& cf, bool coniuge, bool segnalato) {
    // The fields follow one another without gaps: 0+1=1, 1+2=3, 3+16=19, 19+40=59. Changing one
    // length means moving all the starts after it.
    LetturaArchivio a("/usr/base/unica",
                      "CAMPO AUTR 0 0 1 1 0\nCAMPO AUCODNO 1 1 2 4 0\nCAMPO AUCODFI 0 3 16 16 0\n"
                      "CAMPO AUCOGNO 0 19 40 40 0\nCAMPO AUNOME 0 59 25 25 0\n",
                      1);
    // Nothing is added for an unknown tax code. bRigaInserita then stays as it was, and Form_Load
    // may call this once more with the other text.
    if (!a.Cerca("AUTR", "AUCODFI", cf)) return false;
    sbAggiungiTestataSoggetto(coniuge ? " Coniuge" : " Dichiarante", static_cast<long>(a.R().Field("AUCODNO").Intero()),
                              a.R().Field("AUCOGNO").Testo(), a.R().Field("AUNOME").Testo());
    fnAggiungiRiga("", segnalato ? "Esistono periodi per i quali è necessario effettuare l'elaborazione dalla "
                                   "procedura delega F24"
                                 : "Non esistono elaborazioni in delega per questo contribuente");
    return true;
}

void frmStatusDisattivazioneF24::sbStradaGenerale() {
    const std::string& cf = pbCodicefiscale;
    if (!fnPresenteInAnagraficaDeleghe(cf)) {
        fnMessaggioSoggetto(cf, false, false);
        return;
    }
    // A calendar year is looked at once, with the instalment kinds from June on. For a year that
    // is not a calendar one the loop covers two years, 24 months, and those kinds count from
    // January.
    int primoMese = 6, ultimoAnno = nAnnoContabile;
    bool nonSolare = false;
    if ((pbProcedura == "USC" || pbProcedura == "ENC") && fnEsercizioNonSolare(cf)) {
        nonSolare = true;
        ultimoAnno = nAnnoContabile + 1;
        primoMese = 1;
    }
    for (int anno = nAnnoContabile; anno <= ultimoAnno; ++anno) {
        bool testataAnno = false;
        for (int mese = 1; mese <= 12; ++mese) {
            std::string t;
            const std::int16_t v = fnLeggiFlagDelega("VARIE_DIS", cf, anno, mese);
            // The second field is read through a lambda so that the declarant is opened again only
            // after the month or procedure test before it has passed. Keep the cheap test on the
            // left of each condition.
            auto v2 = [&] { return fnLeggiFlagDelega("VARIE2_DIS", cf, anno, mese); };
            const bool periodo = mese >= primoMese;
            if (periodo && (Bit(v, 0x01) || Bit(v, 0x40))) Accoda(t, "Rate");
            if (periodo && Bit(v, 0x10)) Accoda(t, "CCIAA");
            // The month decides what a bit means: 0x02 is the June payment from June to October
            // and the December one in December. In July a value of 0x12 gives "CCIAA, IMU Giugno".
            if (mese >= 6 && mese <= 10 && Bit(v, 0x02)) Accoda(t, "IMU Giugno");
            if (mese == 6 && Bit(v, 0x80)) Accoda(t, "Acconto TASI");
            if (mese == 12 && anno < 2017 && Bit(v, 0x04)) Accoda(t, "Acconto IVA");
            if (mese == 12 && Bit(v, 0x02)) Accoda(t, "IMU/IMIS Dicembre");
            if (mese == 12 && Bit(v, 0x80)) Accoda(t, "Saldo TASI");
            if (mese >= 6 && pbProcedura == "ENC" && Bit(v2(), 0x01)) Accoda(t, "Dichiarazione IMU ENC");
            if (mese == 6 && Bit(v2(), 0x04)) Accoda(t, "Acconto ISCOP");
            if (mese == 12 && Bit(v2(), 0x04)) Accoda(t, "Saldo ISCOP");
            if ((mese == 11 || nonSolare) && Bit(v2(), 0x08)) Accoda(t, "II Acconti");
            // Skipping empty months before the heading keeps a year without rows from getting one.
            if (t.empty()) continue;
            if (nonSolare && !testataAnno) {
                char a[16];
                std::snprintf(a, sizeof a, " %04d", anno);
                sbAggiungiTestataAnno(a);
                testataAnno = true;
            }
            fnAggiungiRiga(fnNomeMese(mese), t);
        }
    }
    // For 2020 two months of the following year are looked at as well. They share one " 2021"
    // heading, added by whichever of them has a row first.
    if (!nonSolare && nAnnoContabile == 2020) {
        bool febbraio = false;
        if (Bit(fnLeggiFlagDelega("VARIE_DIS", cf, 2021, 2), 0x02)) {
            sbAggiungiTestataAnno(" 2021");
            fnAggiungiRiga("Febbraio", "Conguaglio IMU");
            febbraio = true;
        }
        if (Bit(fnLeggiFlagDelega("VARIE2_DIS", cf, 2021, 4), 0x08)) {
            if (!febbraio) sbAggiungiTestataAnno(" 2021");
            fnAggiungiRiga("Aprile", "II Acconti");
        }
    }
}

void frmStatusDisattivazioneF24::sbStrada730(const std::string& cf, const char* etichetta) {
    if (!fnPresenteInAnagraficaDeleghe(cf)) {
        // The label also tells the spouse from the declarant, by exact comparison with its leading
        // space. Changing the text passed by Form_Load without changing it here would give the
        // spouse the wrong heading.
        fnMessaggioSoggetto(cf, std::string(etichetta) == " Coniuge", false);
        return;
    }
    bool testata = false;
    // The first read that gives a value brings the person's heading, from the delegation's
    // declarant record while it is open.
    auto leggi = [&](const char* nome, int anno, int mese) {
        const std::int16_t v = fnLeggiFlagDelega(nome, cf, anno, mese);
        // A value with no bit set is enough to bring the heading, so a person can have a heading
        // and no rows.
        if (v != -1 && !testata) {
            long codice = 0;
            // The declarant was closed by the read just made and is opened again for that same
            // period, whose year and month are still set.
            if (dichiarazione_->ApriDichiarante(cf, codice)) {
                auto g = dichiarazione_->RecordGenerale();
                sbAggiungiTestataSoggetto(etichetta, g ? static_cast<long>(g->Field("AUCODNO").Intero()) : 0,
                                          g ? g->Field("AUCOGNO").Testo() : std::string(),
                                          g ? g->Field("AUNOME").Testo() : std::string());
                dichiarazione_->Chiudi();
            }
            // Set even if the reopening failed, so the heading is tried once per person.
            testata = true;
        }
        return v;
    };
    const int anno = nAnnoContabile;
    for (int mese = 1; mese <= 12; ++mese) {
        std::string t;
        const std::int16_t v = leggi("VARIE_DIS", anno, mese);
        // The extra fields are read just in the months that use them; elsewhere -1 stands for "no
        // value" without opening the declarant.
        const std::int16_t v2 = mese == 6 || mese == 12 ? leggi("VARIE2_DIS", anno, mese) : -1;
        const std::int16_t ced = mese >= 6 && mese <= 11 ? leggi("CED730_DA_IMP", anno, mese) : -1;
        if (Bit(v, 0x01) || Bit(v, 0x40)) Accoda(t, "Rate / Credito");
        if (mese >= 6 && mese <= 10 && Bit(v, 0x02)) Accoda(t, "IMU Giugno");
        if (mese == 6 && Bit(v, 0x80)) Accoda(t, "Acconto TASI");
        // On this route bit 0x02 in November means the second advance. sbStradaGenerale takes that
        // kind from VARIE2_DIS, bit 0x08.
        if (mese == 11 && Bit(v, 0x02)) Accoda(t, "II Acconti");
        if (mese == 12 && Bit(v, 0x02)) Accoda(t, "IMU/IMIS Dicembre");
        if (mese == 12 && Bit(v, 0x80)) Accoda(t, "Saldo TASI");
        if (mese == 6 && Bit(v2, 0x04)) Accoda(t, "Acconto ISCOP");
        // Here the presence of a value counts, not a bit: any byte read from CED730_DA_IMP adds
        // the kind, 0 included.
        if (mese >= 6 && mese <= 10 && ced != -1) Accoda(t, "Rata cedolare");
        if (mese == 11 && ced != -1) Accoda(t, "Rata / II Acconto cedolare");
        if (mese == 12 && Bit(v2, 0x04)) Accoda(t, "Saldo ISCOP");
        if (!t.empty()) fnAggiungiRiga(fnNomeMese(mese), t);
    }
    if (nAnnoContabile == 2020 && Bit(leggi("VARIE_DIS", 2021, 2), 0x02)) {
        sbAggiungiTestataAnno(" 2021");
        fnAggiungiRiga("Febbraio", "Conguaglio IMU");
    }
}

// Returns the number of the new row counted from 1. It measures the text against column 1, so
// sbImpostaGriglia must have set the widths before.
int frmStatusDisattivazioneF24::fnAggiungiRiga(const std::string& mese, const std::string& tipologia) {
    const int riga = griglia_->rowCount();
    griglia_->insertRow(riga);
    auto* m = new QTableWidgetItem(QString::fromStdString(mese));
    auto* t = new QTableWidgetItem(QString::fromStdString(tipologia));
    for (auto* it : {m, t}) it->setBackground(kSfondo);
    griglia_->setItem(riga, 0, m);
    griglia_->setItem(riga, 1, t);
    // The kinds wrap: the row is as high as their text needs, plus 8 pixels.
    const QRect spazio = QFontMetrics(griglia_->font())
                             .boundingRect(QRect(0, 0, std::max(1, griglia_->columnWidth(1) - 6), 10000),
                                           Qt::TextWordWrap, t->text());
    griglia_->setRowHeight(riga, spazio.height() + 8);
    // righe_ gets one entry for each row put into the grid, here and in sbAggiungiTestata, so both
    // keep the same order and count.
    righe_.push_back({TipoRiga::Dati, mese, tipologia, {}});
    bRigaInserita = true;
    return riga + 1;
}

void frmStatusDisattivazioneF24::sbAggiungiTestata(const std::string& testo) {
    const int riga = griglia_->rowCount();
    griglia_->insertRow(riga);
    auto* it = new QTableWidgetItem(QString::fromStdString(testo));
    QFont f("Arial");
    f.setBold(true);
    it->setFont(f);
    it->setBackground(kTestata);
    it->setForeground(Qt::black);
    griglia_->setItem(riga, 0, it);
    // One text across the row.
    griglia_->setSpan(riga, 0, 1, 3);
    griglia_->setRowHeight(riga, 20);
    righe_.push_back({TipoRiga::Testata, {}, {}, testo});
}

void frmStatusDisattivazioneF24::sbAggiungiTestataSoggetto(const std::string& etichetta, long codice,
                                                            const std::string& cognome, const std::string& nome) {
    char c[16];
    // Codes shorter than four digits are padded, 37 to "0037"; longer ones are kept whole.
    std::snprintf(c, sizeof c, "%04ld", codice);
    // The name is cut at 40 characters (not bytes).
    const QString intero = QString::fromStdString(Rifila(cognome) + " " + Rifila(nome)).left(40);
    sbAggiungiTestata(etichetta + "  " + c + " - " + intero.toStdString());
}

void frmStatusDisattivazioneF24::sbAggiungiTestataAnno(const std::string& testo) { sbAggiungiTestata(testo); }

void frmStatusDisattivazioneF24::sbImpostaGriglia() {
    QPalette p = griglia_->palette();
    p.setColor(QPalette::Base, kSfondo);
    griglia_->setPalette(p);
    griglia_->setUpdatesEnabled(false);
    // 5615 / 15 is 374.33, rounded to 374. The first two columns share it as 90 and 284 pixels,
    // which add up to 374 again.
    const int w = static_cast<int>(std::lround((6015.0 - 400.0) / Tw));
    griglia_->setHorizontalHeaderLabels({QStringLiteral("Mese"), QStringLiteral("Tipologia"), QString()});
    griglia_->setColumnWidth(0, static_cast<int>(std::lround(w * 0.24)));
    griglia_->setColumnWidth(1, static_cast<int>(std::lround(w * 0.76)));
    // The third column runs from 374 to 474 and so passes the right edge of the grid, 401 pixels
    // wide. With the horizontal scroll bar off, the part beyond stays hidden.
    griglia_->setColumnWidth(2, 100);
    griglia_->setUpdatesEnabled(true);
}
