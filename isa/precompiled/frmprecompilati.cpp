// The import of the Agency's precompiled data into the sheet open in the ISA sheet window: the
// files of a folder, the sheet's precompiled data found in the clicked one, "Importa Dati" into
// the store and the sheet, and the print of what is shown.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cp1252.h"
#include "base/errore.h"
#include "isa/precompiled/finestre.h"
#include "isa/precompiled/finestre_interno.h"
#include "isa/precompiled/stampa_precompilati.h"
#include "isa/sheet/collezione.h"
#include "isa/sheet/schedaisa.h"
#include "isa/window/servizi_scheda.h"
#include "kelisa23lib/layoutisa.h"
#include "services/campi_unica.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"
#include "ui/kelinput.h"

namespace fs = std::filesystem;

namespace isa {

using namespace finestre;

namespace {

constexpr const char* Chiave = "PathPrecompilati";
constexpr const char* Residuale = "AZ99U";

std::string Sezione() { return suite::ApplicazioneAttiva() + "\\Settings"; }

std::string Testo(Record& r, const char* campo) {
    ::Field* f = r.Fields().Trova(campo);
    return f ? QString::fromStdString(suite::Cp1252ToUtf8(f->Testo())).trimmed().toStdString() : std::string();
}

}  // namespace

frmPrecompilati::frmPrecompilati(QWidget* parent) : QDialog(parent) {
    resize(Px(12795), Px(7680));
    std::string errore;
    if (auto c = CodiciPrecompilati::Carica(CodiciPrecompilati::FilePredefinito(), errore)) codici_ = std::move(*c);
    else
        suite::MostraMessaggio(errore, suite::Pulsanti::OK, suite::Icona::Esclamazione, "Importazione dati precompilati");

    const RigaCartella riga = CostruisciRigaCartella(this);
    cmdCartella = riga.pulsante;
    lblFolder = riga.cartella;

    FileList = new QListWidget(this);
    FileList->setGeometry(Px(135), Px(480), Px(4695), Px(6540));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    FileList->setFont(f9);

    picScheda = new QWidget(this);
    picScheda->setGeometry(Px(4815), Px(480), Px(7815), Px(6540));
    const int x[2] = {-15, 1740}, w[2] = {1770, 1710};
    const char* testi[2] = {"CodISA", "Residuale"};
    for (int i = 0; i < 2; ++i) {
        btnPrecomp[i] = Linguetta(picScheda, QString::fromUtf8(testi[i]), x[i], w[i], this);
        QPalette p = btnPrecomp[i]->palette();
        p.setColor(QPalette::Window, i == 0 ? QColor(0xFF, 0xC0, 0xFF) : QColor(Qt::white));
        btnPrecomp[i]->setPalette(p);
    }
    const PannelloScheda scheda = CostruisciPannelloScheda(picScheda);
    lblISA = scheda.isa;
    lblCodFis = scheda.codiceFiscale;
    lblAnnoContabile = scheda.anno;
    lblTipologia = scheda.tipo;
    Griglia = scheda.griglia;
    picScheda->hide();

    lblNotFound = new QLabel(
        QStringLiteral("Nessun precompilato relativo alla scheda corrente è stato trovato all'interno del file selezionato"),
        this);
    lblNotFound->setGeometry(Px(5790), Px(3585), Px(5985), Px(495));
    lblNotFound->setAlignment(Qt::AlignCenter);
    lblNotFound->setWordWrap(true);
    {
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSizeF(9.75);
        f.setBold(true);
        lblNotFound->setFont(f);
    }
    lblNotFound->hide();

    cmdChiudi = Pulsante(this, "Chiudi", 1425, "#800000", "#ffffff");
    cmdStampa = Pulsante(this, "Stampa", 1425, "#c0c0ff", "#000000");
    cmdImporta = Pulsante(this, "Importa Dati", 1935, "#00c000", "#ffffff");
    cmdStampa->hide();
    cmdStampa->setEnabled(false);
    cmdImporta->hide();

    connect(cmdCartella, &QPushButton::clicked, this, [this] { ScegliCartella(); });
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdStampa, &QPushButton::clicked, this, [this] { Stampa(); });
    connect(cmdImporta, &QPushButton::clicked, this, [this] { ImportaDati(); });
    connect(FileList, &QListWidget::itemClicked, this, [this](QListWidgetItem* v) { ClickFile(FileList->row(v)); });

    // The folder of this window: its own setting below the active application.
    cartella_ = CartellaIniziale(Utilita::Istanza().LeggiImpostazione(Sezione(), Chiave, ""));
    lblFolder->setText(QString::fromStdString(cartella_));
    ElencaCartella();
}

frmPrecompilati::~frmPrecompilati() = default;

void frmPrecompilati::ElencaCartella() {
    FileList->clear();
    std::vector<std::string> nomi;
    std::error_code ec;
    for (fs::directory_iterator it(cartella_, ec), fine; !ec && it != fine; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string est = it->path().extension().string();
        std::transform(est.begin(), est.end(), est.begin(), [](unsigned char c) { return std::tolower(c); });
        if (est == ".xml" || est == ".rel") nomi.push_back(it->path().filename().string());
    }
    std::sort(nomi.begin(), nomi.end());  // a file list box lists its folder by name
    for (const auto& n : nomi) FileList->addItem(QString::fromStdString(n));
}

std::string frmPrecompilati::NomeDichiarante() const {
    if (!scheda_ || !scheda_->RecordS() || !scheda_->RecordS()->Esiste("G")) return "";
    Record& g = scheda_->RecordS()->Item("G");
    const std::string ragione = Testo(g, "STDRAGSOC");
    return !ragione.empty() ? ragione : Testo(g, "STDCOGNOME") + " " + Testo(g, "STDNOME");
}

void frmPrecompilati::schedaisa(cSchedaISA* s) {
    scheda_ = s;
    cercato_.clear();
    if (!s || !s->RecordS() || !s->RecordS()->Esiste("G")) return;
    Record& g = s->RecordS()->Item("G");
    ::Field* cf = g.Fields().Trova("STUCODFISC");
    const std::string codice = cf ? cf->Testo() : std::string();
    setWindowTitle(QString::fromStdString("Importazione Dati precompilati ISA - " + NomeDichiarante() + " [" +
                                          suite::Cp1252ToUtf8(codice) + "]"));
    std::string buf(unica::LunghezzaRecord, ' ');
    const std::string grezzo = cf ? cf->RawValue() : std::string();
    if (fnLeggiUnicaxKeyW32(-1, grezzo.c_str(), nullptr, nullptr, buf.data(), 1, buf.size()) == 0) return;
    const std::string usato = buf[unica::AUFLAGCF] == unica::UsaCodiceSostitutivo
                                  ? buf.substr(unica::AUCODFIATT, unica::LarCodiceFiscale)
                                  : codice;
    cercato_ = QString::fromStdString(usato).trimmed().toStdString();
}

void frmPrecompilati::ClickFile(int riga) {
    if (riga < 0 || riga >= FileList->count() || !scheda_) return;
    Clessidra clessidra;
    file_.reset();
    const std::string percorso = (fs::path(cartella_) / FileList->item(riga)->text().toStdString()).string();
    std::string testo;
    {
        std::ifstream in(percorso, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        testo = ss.str();
    }
    std::string trovate[2];
    int n = 0;
    if (!cercato_.empty() && testo.find(cercato_) != std::string::npos) {
        file_ = std::make_unique<cPrecompilatoFile>();
        file_->ReadXMLFile(percorso);
        btnPrecomp[0]->hide();
        btnPrecomp[1]->hide();
        for (const auto& d : file_->DichiarantiIDF) {
            if (d->codiceFiscale != cercato_) continue;
            dichiarante_ = d;
            for (const auto& p : d->schede) {
                if ((p->codiceIsa == scheda_->CodiceIsa() || p->codiceIsa == Residuale) && p->CodiceFiscale == cercato_ &&
                    p->anno == scheda_->anno() && p->tipoReddito == scheda_->TipoReddito() && n < 2) {
                    trovate[n] = p->codiceIsa;
                    btnPrecomp[n]->setText(QString::fromStdString(p->codiceIsa));
                    btnPrecomp[n]->show();
                    ++n;
                }
            }
        }
    }
    const bool trovato = n > 0;
    picScheda->setVisible(trovato);
    cmdStampa->setVisible(trovato);
    cmdStampa->setEnabled(trovato);
    lblNotFound->setVisible(!trovato);
    cmdImporta->setVisible(trovato);
    if (trovato) {
        bool propria = false;
        for (int i = 0; i < n; ++i) {
            if (trovate[i] == scheda_->CodiceIsa()) {
                sbMostraPrecompilato(trovate[i]);
                propria = true;
            }
            btnPrecomp[i]->hide();
        }
        if (!propria) sbMostraPrecompilato(trovate[0]);
    } else {
        dichiarante_.reset();
        mostrata_.reset();
    }
}

void frmPrecompilati::sbMostraPrecompilato(const std::string& c) {
    SvuotaGriglia(Griglia);
    if (!dichiarante_ || !scheda_) return;
    const long k = scheda_->QuadroElementiContabili() == "F" ? 1 : 2;
    mostrata_.reset();
    for (const auto& p : dichiarante_->schede)
        if (p->tipoReddito == k && (p->codiceIsa == c || p->codiceIsa == Residuale) && p->CodiceFiscale == cercato_) {
            mostrata_ = p;
            break;
        }
    if (!mostrata_) return;
    lblCodFis->setText(QString::fromStdString(mostrata_->CodiceFiscale + " - " + NomeDichiarante()));
    lblAnnoContabile->setText(QStringLiteral("Anno Contabile: %1").arg(mostrata_->anno));
    lblISA->setText(QString::fromStdString(mostrata_->codiceIsa));
    lblTipologia->setText(QStringLiteral("Tipologia: ") +
                          (mostrata_->tipoReddito == 1 ? QStringLiteral("Impresa") : QStringLiteral("Professionista")));
    int r = 0;
    for (const auto& e : mostrata_->Campi) {
        const QColor sfondo = fnDescrizioneDaLayout(e.Chiave).empty() ? QColor(220, 220, 220) : QColor(Qt::white);
        RigaGriglia(Griglia, r++, e.Chiave, codici_.Descrizione(e.Chiave), e.valore, sfondo, sfondo);
    }
    ChiudiGriglia(Griglia);
}

std::string frmPrecompilati::fnDescrizioneDaLayout(const std::string& chiave) const {
    if (!scheda_ || !scheda_->LST()) return "";
    const std::string sei = chiave.substr(0, 6);
    for (const auto& p : scheda_->LST()->Pannelli(true)) {
        if (p->Codice.rfind('I', 0) != 0) continue;
        for (const auto& campo : p->Campi) {
            if (campo->Codice != sei) continue;
            std::string d = campo->Didascalia;
            std::replace(d.begin(), d.end(), '\r', ' ');
            for (auto pos = d.find("  "); pos != std::string::npos; pos = d.find("  ", pos + 1)) d.replace(pos, 2, " ");
            return d;
        }
    }
    return "";
}

void frmPrecompilati::ImportaDati() {
    if (!scheda_ || !mostrata_ || !file_ || !dichiarante_) return;
    const char* titolo = "Importazione dati precompilati";
    // A declarant the store cannot take is not applied to the sheet either: the sheet would lose
    // the values again at its next load, which takes them from the store.
    if (const std::string perche = dichiarante_->VerificaPerArchivio(); !perche.empty()) {
        suite::MostraMessaggio(perche, suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo);
        return;
    }
    DichiarantePrecompilato presente;
    presente.codiceFiscale = scheda_->CodiceFiscale();
    presente.NoDeserialize = true;
    if (presente.ReadIsamDatabase() &&
        suite::MostraMessaggio("Esistono già dati importati da un file precompilato.\r\nProcedendo con l'operazione i "
                               "dati esistenti verranno sovrascritti.\r\nContinuare con l'operazione?",
                               suite::Pulsanti::SiNo, suite::Icona::Domanda, "ATTENZIONE!!!") != suite::vbYes)
        return;
    if (!file_->UpdateIsamDatabase()) {
        std::string testo;
        for (const auto& r : file_->Rifiutati) testo += (testo.empty() ? "" : "\r\n") + r;
        suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo);
        DichiarantePrecompilato scritto;
        scritto.codiceFiscale = dichiarante_->codiceFiscale;
        scritto.NoDeserialize = true;
        if (!scritto.ReadIsamDatabase()) return;
    }
    if (mostrata_->Importa(*scheda_)) {
        suite::MostraMessaggio("Importazione completata", suite::Pulsanti::OK, suite::Icona::Informazione, titolo);
        accept();
    }
}

void frmPrecompilati::ScegliCartella() {
    std::string scelta = ScegliCartellaDa(this, "Selezionare la cartella", cartella_).value_or(cartella_);
    if (QString::fromStdString(scelta).trimmed().isEmpty()) return;
    if (scelta.back() != '/' && scelta.back() != '\\') scelta += '/';
    cartella_ = scelta;
    lblFolder->setText(QString::fromStdString(cartella_));
    ElencaCartella();
    try {
        Utilita::Istanza().SalvaImpostazione(Sezione(), Chiave, cartella_);
    } catch (const Errore&) {
        // the folder is listed already; an unsaved choice leaves the next opening on the old one
    }
}

void frmPrecompilati::Stampa() {
    if (!mostrata_ || !picScheda->isVisibleTo(this)) return;
    StampaPrecompilato dati;
    dati.codiceFiscale = cercato_;
    dati.nome = NomeDichiarante();
    const int riga = FileList->currentRow();
    dati.sorgente = (fs::path(cartella_) / (riga >= 0 ? FileList->item(riga)->text().toStdString() : std::string())).string();
    StampaPrecompilato::Scheda foglio;
    foglio.posizione = btnPrecomp[0]->text().toUpper().toStdString();
    for (int r = 0; r < Griglia->rowCount(); ++r) {
        auto testo = [&](int c) { return Griglia->item(r, c) ? Griglia->item(r, c)->text().toStdString() : std::string(); };
        foglio.righe.push_back({testo(0), testo(1), testo(2)});
    }
    dati.schede.push_back(std::move(foglio));
    isa::Stampa(dati);
}

bool frmPrecompilati::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease)
        for (auto* b : btnPrecomp)
            if (o == b) {
                sbMostraPrecompilato(b->text().toStdString());
                return true;
            }
    return QDialog::eventFilter(o, e);
}

void frmPrecompilati::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) reject();
    else QDialog::keyReleaseEvent(e);
}

void frmPrecompilati::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (!cmdChiudi) return;
    const int barra = height() - Px(630);
    const int yb = barra + (Px(630) - cmdChiudi->height()) / 2;
    cmdChiudi->move(Px(200), yb);
    cmdImporta->move(width() - cmdImporta->width() - Px(200), yb);
    cmdStampa->move(cmdImporta->x() - cmdStampa->width() - Px(100), yb);
    FileList->setGeometry(Px(200), Px(450 + 100), Px(4000), std::max(0, barra - Px(450) - Px(200)));
    picScheda->setGeometry(FileList->x() + FileList->width() - Px(15), FileList->y(),
                           std::max(0, width() - (FileList->x() + FileList->width()) - Px(200)), FileList->height());
    AdattaPannelloScheda(picScheda, Griglia, 70 + 120);
}

// ---- the sheet window's face ----------------------------------------------------------------

namespace {

class FinestraScheda : public FinestraPrecompilati {
public:
    void Mostra(cSchedaISA& scheda) override {
        frmPrecompilati f;
        f.schedaisa(&scheda);
        f.exec();
    }
};

}  // namespace

void InstallaFinestraPrecompilatiScheda() { InstallaFinestraPrecompilati(std::make_shared<FinestraScheda>()); }

}  // namespace isa
