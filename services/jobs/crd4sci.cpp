/*
 * Prints the declarants whose IRAP credit used in compensation differs from the credit in their
 * return. The job only asks for confirmation and runs a modal progress window; a timer in that
 * window starts the work once the window is up. The work counts the declarants to size the bar,
 * walks the same archive again to write a text report, prints it and deletes it. The count and the
 * report share one loop condition, which keeps the bar in step with the walk. The window borrows
 * the job's application context, so the job must outlive it.
 */
#include "services/jobs/crd4sci.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "records/records.h"
#include "records/stati.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"
#include "services/semaforo.h"

namespace lavori {

namespace {

constexpr const char* TitoloIrap = "Situazione Crediti Irap";
// Twips of the window and of the bar (15 twips a pixel).
constexpr int Twip = 15;

// One callback shared by every progress window, kept until AdOgniPasso replaces it. An empty
// function means that nobody is listening.
std::function<void(frmProgress&, int)>& Passo() {
    static std::function<void(frmProgress&, int)> f;
    return f;
}

// Pads on the right or cuts: at width 4, "AB" becomes "AB  " and "ABCDEF" becomes "ABCD".
std::string Colonna(std::string s, size_t larghezza) {
    s.resize(larghezza, ' ');
    return s;
}

// Right-aligns by keeping the last characters: at width 6, " 42" becomes "    42", and a longer
// text loses its leading characters.
std::string Destra(const std::string& s, size_t larghezza) {
    const std::string t = std::string(larghezza, ' ') + s;
    return t.substr(t.size() - larghezza);
}

// Strips blanks only, at both ends. An all-blank text is answered first, because the positions
// used below would not exist.
std::string Pulito(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The archives of the report, opened as the job opens them: (path, 1, 1, 3).
struct Archivi {
    // Members are destroyed in reverse order, so these record pointers are dropped before the
    // files the records are attached to, and the files before the descriptor sets.
    Pds dic, qrx;
    FileIsam anag, fqrx;
    std::shared_ptr<Record> d, s1, s6;
};

bool ApriDichiaranti(Archivi& a) {
    // A file that opens but has a negative handle is refused as well. The record is attached last,
    // once the file is known to be usable.
    if (!a.dic.Load("rd4dic03")) return false;
    a.d = a.dic.Record(0);
    if (!a.d || !a.anag.Open("\\usr\\diz4\\anag4", 1, 1, 3) || a.anag.Handle() < 0) return false;
    a.d->Attach(a.anag);
    return true;
}

// Used as a loop condition, so the first record that does not begin with 'A' ends the walk and is
// not merely skipped. The empty test must come before the look at the first byte.
bool Dichiarante(const Record& r) { return r.State() == records::StatoFatto && !r.Eof() && !r.buffer().empty() && r.buffer()[0] == 'A'; }

}  // namespace

// ---- report lines ------------------------------------------------------------------------------

std::string ImportoIrap(double valore) {
    const long long n = std::llround(valore);  // halves away from zero
    // The sign is taken off before grouping; otherwise -123 would come out as "-.123".
    const std::string cifre = std::to_string(n < 0 ? -n : n);
    std::string gruppi;
    for (size_t i = 0; i < cifre.size(); ++i) {
        // A dot goes in wherever the digits still to come are a multiple of three: 1234567 has 6
        // left at i = 1 and 3 left at i = 4, giving "1.234.567".
        if (i > 0 && (cifre.size() - i) % 3 == 0) gruppi += '.';
        gruppi += cifre[i];
    }
    return Destra((n < 0 ? "-" : "") + gruppi, 15);
}

// The column widths 6, 16, 50, 15, 15 and 17 plus seven separators make 126 characters. The
// headings and RigaIrap must keep the same widths or the table goes out of line.
const std::string& RigaColonneIrap() {
    static const std::string r = "+" + std::string(6, '-') + "+" + std::string(16, '-') + "+" + std::string(50, '-') +
                                 "+" + std::string(15, '-') + "+" + std::string(15, '-') + "+" +
                                 std::string(17, '-') + "+";
    return r;
}

// The caller gets a bare pointer to exactly six lines and has to know that count.
const std::string* TestataIrap() {
    static const std::string t[6] = {
        "+" + std::string(124, '-') + "+",
        "|" + std::string(50, ' ') + "SITUAZIONE CREDITI IRAP" + std::string(51, ' ') + "|",
        RigaColonneIrap(),
        "|CODICE|CODICE FISCALE  |" + Colonna("NOMINATIVO", 50) + "|CREDITO DA     |CREDITO IN     |ECCEDENZA CREDITO|",
        "|      |                |" + std::string(50, ' ') + "|QUADRO IR      |COMPENSAZIONE  |NON SPETTANTE    |",
        RigaColonneIrap(),
    };
    return t;
}

std::string RigaIrap(long codice, const std::string& codiceFiscale16, const std::string& cognome,
                     const std::string& nome, double credito, double compensazione) {
    // the code as a signed number: a blank in front of a non-negative value
    const std::string numero = (codice < 0 ? "" : " ") + std::to_string(codice);
    // The last column is two blanks plus a 15-character amount, which fills its width of 17. A
    // credit of 1000 and a compensation of 1500 print 500 there.
    return "|" + Destra(numero, 6) + "|" + Colonna(codiceFiscale16, 16) + "|" +
           Colonna(Pulito(cognome) + " " + Pulito(nome), 50) + "|" + ImportoIrap(credito) + "|" +
           ImportoIrap(compensazione) + "|  " + ImportoIrap(compensazione - credito) + "|";
}

std::int32_t fnContaDichiaranti() {
    try {
        Archivi a;
        if (!ApriDichiaranti(a)) return 0;
        a.d->Clear();
        a.d->MoveFirst();
        std::int32_t n = 0;
        // Must visit the same records as the loop in fnScriviReport, because this count becomes
        // the bar's maximum.
        while (Dichiarante(*a.d)) {
            ++n;
            a.d->MoveNext();
        }
        a.anag.Close();
        return n;
    } catch (...) {
        // an archive that cannot be read counts no declarants: the run has nothing to do
        return 0;
    }
}

// Answers true only when at least one row was written; on false nothing has gone to the stream.
// The closing rule is left to the caller.
bool fnScriviReport(std::ostream& out, const std::function<void()>& avanza) {
    Archivi a;
    if (!a.dic.Load("rd4dic03") || !a.qrx.Load("RD4QRX02")) return false;
    a.d = a.dic.Record(0);
    a.s1 = a.qrx.Record(0);
    a.s6 = a.qrx.Record(5);
    if (!a.d || !a.s1 || !a.s6) return false;
    if (!a.anag.Open("\\usr\\diz4\\anag4", 1, 1, 3) || a.anag.Handle() < 0) return false;
    if (!a.fqrx.Open("\\usr\\diz4\\QRX", 1, 1, 3) || a.fqrx.Handle() < 0) return false;
    a.d->Attach(a.anag);
    // Both section records work on one open file. That holds because each read clears its record
    // and sets the whole key again, so it does not depend on where the other read left the file.
    a.s1->Attach(a.fqrx);
    a.s6->Attach(a.fqrx);
    bool testata = false;
    const auto leggi = [&](Record& r, const char* sezione, const std::string& cf) {
        r.Clear();
        r.Field("QRXTIPOREC").SetValue("A");
        r.Field("QRXCODFIS").SetValue(cf);
        r.Field("QRXTIPORECSEZ").SetValue(sezione);
        // the archive's key ends with the module number, always 1
        r.Field("QRXNUMMOD").SetValue(1);
        return r.Reposition(false) == 0;
    };
    a.d->Clear();
    a.d->MoveFirst();
    while (Dichiarante(*a.d)) {
        // Called before any filtering, so the bar also moves for declarants who get no row.
        if (avanza) avanza();
        const std::string cf = a.d->Field("D4COFI").Testo();
        const bool uno = leggi(*a.s1, "1", cf);
        const bool sei = leggi(*a.s6, "6", cf);
        // A row needs both sections to be found and the credit field to be filled in; an empty
        // credit is not treated as zero.
        if (uno && sei && !a.s1->Field("QRXIMPCRE05").IsEmpty()) {
            const double credito = a.s1->Field("QRXIMPCRE05").Numero();
            const double compensazione = a.s6->Field("QRX6CRE06").Numero();
            if (compensazione != credito) {
                // The heading waits for the first difference, so a run without rows leaves the
                // stream empty and testata doubles as the result.
                if (!testata) {
                    for (int i = 0; i < 6; ++i) out << TestataIrap()[i] << "\r\n";
                    testata = true;
                }
                out << RigaIrap(a.d->Field("D4CODICE").Value().Intero(), a.d->Field("D4COFI").RawValue(),
                                a.d->Field("D4COGNOME").Testo(), a.d->Field("D4NOME").Testo(), credito, compensazione)
                    << "\r\n";
            }
        }
        a.d->MoveNext();
    }
    a.fqrx.Close();
    a.anag.Close();
    return testata;
}

// ---- progress window ------------------------------------------------------------------------------

void frmProgress::AdOgniPasso(std::function<void(frmProgress&, int)> f) { Passo() = std::move(f); }

frmProgress::frmProgress(QWidget* padre) : QDialog(padre) {
    setWindowTitle(QString::fromUtf8("Elaborazione in corso.."));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(4770 / Twip, 570 / Twip);
    barra_ = new QProgressBar(this);
    barra_->setObjectName("ProgressBar1");
    barra_->setGeometry(60 / Twip, 60 / Twip, 4665 / Twip, 345 / Twip);
    barra_->setTextVisible(false);
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, [this] {
        // The timer repeats, so it is stopped before the work: a message box opened by the work
        // runs its own event loop and could let the timer fire again.
        timer_->stop();
        sbElaborazione();
        Scarica();
    });
}

void frmProgress::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    barra_->setMinimum(0);
    barra_->setValue(0);
    // The work is left to the timer so that the show event can finish and the window can appear
    // before the thread is blocked.
    timer_->start();
}

void frmProgress::closeEvent(QCloseEvent* e) {
    // only the window's own unload closes it, never the title bar or Alt+F4
    if (!perCodice_) {
        e->ignore();
        return;
    }
    // The borrowed context is let go here, which is why Scarica is called only after
    // sbElaborazione has returned.
    childApp_ = nullptr;
    QDialog::closeEvent(e);
}

void frmProgress::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;  // Esc would close it as the title bar does
    QDialog::keyPressEvent(e);
}

void frmProgress::Scarica() {
    // Must be set before close(), or closeEvent would ignore the request. done(0) then ends the
    // exec() that the job is waiting in.
    perCodice_ = true;
    close();
    done(0);
}

void frmProgress::sbAvanzaProgresso() {
    barra_->setValue(barra_->value() + 1);
    if (Passo()) Passo()(*this, barra_->value());
    // No events are processed during the walk, so the bar is painted at once rather than at the
    // next turn of the event loop.
    barra_->repaint();
}

// Each early return goes back to the timer handler, which still unloads the window. The semaphore
// is a local object, so it lives through the count, the report and the print.
void frmProgress::sbElaborazione() {
    if (!cLavoro::PassoAdeguamentoPubblico()) return;
    suite::Semaforo semaforo;
    if (semaforo.Acquisisci(1, 3, 0, 0, 512, 0, 0) <= 0) return;
    timer_->stop();
    PuntatoreSalvato puntatore;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const std::int32_t massimo = fnContaDichiaranti();
    barra_->setMaximum(massimo > 0 ? massimo : 0);
    if (massimo <= 0) {
        puntatore.Ripristina();
        return;
    }
    const std::string percorso = (childApp_ ? childApp_->PathUtente() : ::ChildApp().PathUtente()) + FileReportIrap;
    {
        // Binary mode keeps the written "\r\n" as it is. The enclosing block closes the file, so
        // its text is flushed before the print service opens it by path.
        std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
        const bool righe = file && fnScriviReport(file, [this] { sbAvanzaProgresso(); });
        if (!righe) {
            hide();
            suite::MostraMessaggio("Nessuna anomalia riscontrata", suite::Pulsanti::OK, suite::Icona::Informazione,
                                   TitoloIrap);
        } else {
            file << RigaColonneIrap() << "\r\n";
        }
    }
    puntatore.Ripristina();
    hide();
    // the context's window handle is the value handed to the print service
    const int valore = static_cast<int>(childApp_ ? childApp_->Finestra() : 0);
    WKelPrintTextFile(4, valore, percorso.c_str());
    // With an error code passed in, a file that cannot be deleted does not throw.
    std::error_code ec;
    std::filesystem::remove(percorso, ec);
}

// ---- the job ------------------------------------------------------------------------------------

cRd4Sci::cRd4Sci() : app_(std::make_unique<::ChildApp>()) {}
cRd4Sci::~cRd4Sci() = default;

void cRd4Sci::Show(std::int16_t&, Variante&) {
    if (suite::MostraMessaggio("Con la presente stampa verranno elencati i dichiaranti \r\n"
                               "per i quali è stata rilevata una eccedenza di Credito \r\n"
                               "Irap non spettante. Per tali dichiaranti si rende \r\n"
                               "necessario riverificare i versamenti già effettuati e \r\n"
                               "le eventuali rate ancora da versare.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!") != suite::vbOK)
        return;
    // exec() returns only when the window has unloaded itself, so the whole report is made within
    // this call. The context is lent as a plain pointer and taken back afterwards.
    auto finestra = std::make_unique<frmProgress>(QApplication::activeWindow());
    finestra->ChildApp(app_.get());
    finestra->exec();
    finestra->ChildApp(nullptr);
}

}  // namespace lavori
