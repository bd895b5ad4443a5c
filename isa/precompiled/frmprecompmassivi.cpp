// The bulk import of the Agency's precompiled data: a folder of files, the declarants of the
// file under the cursor with their sheets and values, "Importa Dati" into the store, the
// acquired-data window and the print of a declarant; and its plug-in module.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

#include "base/errore.h"
#include "isa/precompiled/finestre.h"
#include "isa/telaio.h"
#include "isa/precompiled/finestre_interno.h"
#include "isa/precompiled/stampa_precompilati.h"
#include "isa/window/frmschedaisa.h"
#include "services/messaggi.h"
#include "settings/utilita.h"
#include "ui/kelinput.h"

namespace fs = std::filesystem;

namespace isa {

using namespace finestre;

namespace {

// The constructor reads the last folder under this section and key and ScegliCartella writes it
// there, so the two must change together.
constexpr const char* Sezione = "Settings";
constexpr const char* Chiave = "PathPrecompilati";
const QColor Grigio(220, 220, 220);

}  // namespace

// ---- the window ------------------------------------------------------------------------------

FinestraPrecompMassivi::FinestraPrecompMassivi() {
    setWindowTitle(QString::fromUtf8(Titolo));
    resize(Px(17130), Px(10065));
    std::string errore;
    auto codici = CodiciPrecompilati::Carica(CodiciPrecompilati::FilePredefinito(), errore);
    // The grid and the print take their descriptions from this list, so without it the window does
    // not open. The exception leaves the constructor before anything is registered, and the
    // destructor, which undoes the registration, does not run.
    if (!codici) throw Errore(53, errore);
    codici_ = std::move(*codici);

    const std::string progid = cGestPrecompilati::ProgId();
    bool esito = false;
    // The window registers under the plug-in's ProgId, the same name IsActive asks for and the
    // destructor removes. Asking for winId makes Qt create the native window now, before it is
    // shown.
    contesto_.Imposta(progid, static_cast<long>(winId()), esito);
    contesto_.Prepara(esito);
    contesto_.ImpostaFinestra(static_cast<long>(winId()), esito);
    RegistraFinestra(progid);

    // Top bar: the folder.
    const RigaCartella riga = CostruisciRigaCartella(this);
    cmdCartella = riga.pulsante;
    lblFolder = riga.cartella;
    lblFolder->setMinimumWidth(Px(12000));

    // Left column: files, selection buttons, declarants.
    lstfile = new QListWidget(this);
    lstfile->setGeometry(Px(120), Px(480), Px(9015), Px(2800));
    QFont mono(QStringLiteral("Courier New"), 8);
    mono.setStyleHint(QFont::Monospace);
    lstfile->setFont(mono);
    cmdSel = new QPushButton(QStringLiteral("Seleziona tutti"), this);
    cmdSel->setGeometry(Px(120), Px(3240), Px(1335), Px(495));
    cmdDesel = new QPushButton(QStringLiteral("Deseleziona tutti"), this);
    cmdDesel->setGeometry(Px(2160), Px(3240), Px(1335), Px(495));
    // The fixed sizes could cut a caption, so each button grows to its size hint and the second is
    // then pushed right until at least 8 pixels separate them. The growth comes first because the
    // move uses the final width of cmdSel.
    for (QPushButton* b : {cmdSel, cmdDesel}) b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
    cmdDesel->move(std::max(cmdDesel->x(), cmdSel->x() + cmdSel->width() + 8), cmdDesel->y());
    auto* regola = new QFrame(this);
    regola->setFrameShape(QFrame::HLine);
    regola->setGeometry(Px(120), Px(3840), Px(8880), 2);
    QLabel* presenti = Etichetta(this, QStringLiteral("Dichiaranti presenti:"), 120, 3990, 8.25, true);
    lblConta = Etichetta(this, QStringLiteral("0"), 1920, 3990, 8.25, true);
    lblConta->move(std::max(lblConta->x(), presenti->x() + presenti->sizeHint().width() + 6), lblConta->y());
    lblConta->setMinimumWidth(Px(1500));
    Etichetta(this, QStringLiteral("Filtra"), 6060, 3990, 8.25, false);
    txtFilter = new QLineEdit(this);
    txtFilter->setGeometry(Px(6630), Px(3930), Px(2475), Px(315));
    TV = new QTreeWidget(this);
    TV->setGeometry(Px(90), Px(4440), Px(9015), Px(4875));
    TV->setHeaderHidden(true);
    TV->setRootIsDecorated(false);
    TV->setFont(mono);

    // The sheet panel.
    picScheda = new QWidget(this);
    picScheda->setGeometry(Px(9120), Px(480), Px(7815), Px(8835));
    // The four tabs are made once and reused for whichever declarant is selected, hidden until
    // SelezionaDichiarante gives them a sheet. No click is connected for them below: eventFilter
    // handles their mouse release.
    for (int i = 0; i < 4; ++i) {
        btnPrecomp[i] = Linguetta(picScheda, QString(), -15 + i * 1755, 1770, this);
        btnPrecomp[i]->hide();
    }
    const PannelloScheda scheda = CostruisciPannelloScheda(picScheda);
    lblISA = scheda.isa;
    lblCodFis = scheda.codiceFiscale;
    lblAnno = scheda.anno;
    lblTipo = scheda.tipo;
    Griglia = scheda.griglia;
    picScheda->hide();

    // Bottom bar.
    cmdChiudi = Pulsante(this, "Chiudi", 1425, "#800000", "#ffffff");
    cmdStampa = Pulsante(this, "Stampa", 1425, "#c0c0ff", "#000000");
    cmdImporta = Pulsante(this, "Importa Dati", 1935, "#00c000", "#ffffff");
    cmdGestione = Pulsante(this, "Gestione precompilati acquisiti", 3135, "#00c000", "#ffffff");
    cmdStampa->hide();
    cmdStampa->setEnabled(false);
    cmdImporta->hide();

    connect(cmdCartella, &QPushButton::clicked, this, [this] { ScegliCartella(); });
    connect(cmdSel, &QPushButton::clicked, this, [this] { SelezionaFile(true); });
    connect(cmdDesel, &QPushButton::clicked, this, [this] { SelezionaFile(false); });
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdStampa, &QPushButton::clicked, this, [this] { Stampa(); });
    connect(cmdImporta, &QPushButton::clicked, this, [this] { ImportaDati(); });
    connect(cmdGestione, &QPushButton::clicked, this, [this] { GestioneAcquisiti(); });
    // A click and a change of tick both read the row's file. Because itemChanged also fires for
    // ticks set by code, ElencaCartella and SelezionaFile block the list's signals while they set
    // them.
    connect(lstfile, &QListWidget::itemClicked, this, [this](QListWidgetItem* v) { LeggiFile(lstfile->row(v)); });
    connect(lstfile, &QListWidget::itemChanged, this, [this](QListWidgetItem* v) { LeggiFile(lstfile->row(v)); });
    connect(TV, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { SelezionaDichiarante(n); });
    connect(txtFilter, &QLineEdit::textChanged, this,
            [this](const QString& t) { RicostruisciAlbero(t.trimmed().toStdString()); });

    // The folder: the setting directly under the application's root, the home folder when none.
    std::string memorizzata = Utilita::Istanza().LeggiImpostazione(Sezione, Chiave, "");
    cartella_ = QString::fromStdString(memorizzata).trimmed().isEmpty() ? QDir::homePath().toStdString() : memorizzata;
    lblFolder->setText(QString::fromStdString(cartella_));
    txtFilter->setEnabled(true);
    TV->show();
    // With the error code, a remembered folder that no longer exists does not throw: the window
    // opens with the path shown and an empty list.
    std::error_code ec;
    if (fs::is_directory(cartella_, ec)) ElencaCartella();
}

FinestraPrecompMassivi::~FinestraPrecompMassivi() {
    RimuoviFinestra(cGestPrecompilati::ProgId());
    bool esito = false;
    contesto_.Imposta("", 0, esito);
}

std::string FinestraPrecompMassivi::PercorsoFile(const std::string& nome) const {
    return (fs::path(cartella_) / nome).string();
}

// The code fills 21 columns and the name follows, cut so that both fit in 70: a 16-character code
// gets 5 blanks and leaves at most 49 characters of name. Padding again after the trim starts
// "(acquisito)" at the same column on each row, which relies on the tree's fixed-width font.
// Without a first name the denomination is used.
std::string FinestraPrecompMassivi::TestoNodo(const DichiarantePrecompilato& d, bool acquisito) {
    const std::string nome = d.Nome.empty() ? d.Denominazione : d.Cognome + " " + d.Nome;
    QString t = (QString::fromStdString(d.codiceFiscale).leftJustified(21, QLatin1Char(' ')) + QString::fromStdString(nome))
                    .left(70)
                    .trimmed()
                    .leftJustified(70, QLatin1Char(' '));
    if (acquisito) t += QStringLiteral(" (acquisito)");
    return t.toStdString();
}

void FinestraPrecompMassivi::ElencaCartella() {
    // Setting a tick emits itemChanged, which would read a file for each row while the list is
    // still being filled.
    const QSignalBlocker blocco(lstfile);
    lstfile->clear();
    // ".xml" names first, then ".rel", each group as the folder lists it.
    for (const char* estensione : {".xml", ".rel"}) {
        std::error_code ec;
        // The overloads with an error code end the walk at a folder error instead of throwing, and
        // the rows already added stay.
        for (fs::directory_iterator it(cartella_, ec), fine; !ec && it != fine; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string est = it->path().extension().string();
            std::transform(est.begin(), est.end(), est.begin(), [](unsigned char c) { return std::tolower(c); });
            if (est != estensione) continue;
            auto* v = new QListWidgetItem(QString::fromStdString(it->path().filename().string()), lstfile);
            v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
            v->setCheckState(Qt::Unchecked);
        }
    }
    const bool file = lstfile->count() > 0;
    cmdSel->setEnabled(file);
    cmdDesel->setEnabled(file);
    if (!file) {
        TV->clear();
        return;
    }
    // Choosing the row by code emits neither itemClicked nor itemChanged, so the first file needs
    // an explicit read.
    lstfile->setCurrentRow(0);
    LeggiFile(0);
}

// Replaces the current file as a whole, then rebuilds the tree with the filter still typed in the
// box. The nodes hold only codes, never pointers into the old file. A row outside the list, such
// as -1, changes nothing.
void FinestraPrecompMassivi::LeggiFile(int riga) {
    if (riga < 0 || riga >= lstfile->count()) return;
    Clessidra c;
    picScheda->hide();
    file_ = std::make_unique<cPrecompilatoFile>();
    file_->ReadXMLFile(PercorsoFile(lstfile->item(riga)->text().toStdString()));
    RicostruisciAlbero(txtFilter->text().trimmed().toStdString());
}

void FinestraPrecompMassivi::RicostruisciAlbero(const std::string& filtro) {
    if (!file_) return;
    TV->hide();
    TV->clear();
    int n = 0;
    // Filter and text are compared in upper case. The text joins code, surname, first name and
    // denomination with blanks, so a filter can match across two of them.
    const QString f = QString::fromStdString(filtro).toUpper();
    for (const auto& d : file_->DichiarantiIDF) {
        if (d->codiceFiscale.empty()) continue;
        const QString testo = QString::fromStdString(d->codiceFiscale + " " + d->Cognome + " " + d->Nome + " " +
                                                     d->Denominazione)
                                  .toUpper();
        if (!f.isEmpty() && !testo.contains(f)) continue;
        ++n;
        // Only the yes or no of the store is wanted. With the flag off, a declarant found there
        // would have its sheets from the file replaced by the stored ones, and an import would
        // write the old data back.
        d->NoDeserialize = true;
        const bool acquisito = d->ReadIsamDatabase();
        d->NoDeserialize = false;
        auto* nodo = new QTreeWidgetItem(TV, {QString::fromStdString(TestoNodo(*d, acquisito))});
        // The "@" is part of the node's data: DichiaranteSelezionato and SelezionaDichiarante drop
        // it with mid(1) before they search, so all three places must agree.
        nodo->setData(0, Qt::UserRole, QString::fromStdString("@" + d->codiceFiscale));
    }
    lblConta->setText(QString::number(n));
    QTreeWidgetItem* scelto = nullptr;
    if (TV->topLevelItemCount() > 0) {
        scelto = TV->topLevelItem(0);
        TV->setCurrentItem(scelto);
        SelezionaDichiarante(scelto);
    }
    TV->show();
    cmdStampa->setVisible(n > 0);
    cmdStampa->setEnabled(n > 0);
    bool spuntati = false;
    for (int i = 0; i < lstfile->count(); ++i) spuntati = spuntati || lstfile->item(i)->checkState() == Qt::Checked;
    // Ticked files can be imported even when the filter leaves no declarant, since the import
    // works on whole files and not on the tree.
    cmdImporta->setVisible(spuntati || n > 0);
    picScheda->hide();
    // The panel was hidden just above, so isVisible would be false for its tabs. isVisibleTo tells
    // whether the tab itself was hidden, that is, whether the declarant has a sheet at all.
    if (scelto && btnPrecomp[0]->isVisibleTo(picScheda)) MostraScheda(0);
    if (scelto && TV->height() > 0) picScheda->show();
}

std::shared_ptr<DichiarantePrecompilato> FinestraPrecompMassivi::DichiaranteSelezionato() const {
    QTreeWidgetItem* n = TV->currentItem();
    if (!n || !file_) return nullptr;
    return file_->Dichiarante(n->data(0, Qt::UserRole).toString().mid(1).toStdString());
}

void FinestraPrecompMassivi::SelezionaDichiarante(QTreeWidgetItem* nodo) {
    if (nodo && file_) {
        if (auto d = file_->Dichiarante(nodo->data(0, Qt::UserRole).toString().mid(1).toStdString())) {
            SvuotaGriglia(Griglia);
            for (int i = 0; i < 4; ++i) {
                btnPrecomp[i]->hide();
                tag_[i].clear();
            }
            // At most four sheets get a tab; any further ones are still imported and printed. The
            // tag holds what MostraScheda needs to find the sheet again, joined by "|": tax code,
            // ISA code and income kind. A sheet of kind 1 thus has a tag ending in "|1" and a
            // caption ending in "(Impr.)".
            for (std::size_t i = 0; i < d->schede.size() && i < 4; ++i) {
                const auto& s = d->schede[i];
                btnPrecomp[i]->setText(QString::fromStdString(s->codiceIsa + (s->tipoReddito == 1 ? " (Impr.)" : " (Prof.)")));
                tag_[i] = s->CodiceFiscale + "|" + s->codiceIsa + "|" + std::to_string(s->tipoReddito);
                btnPrecomp[i]->show();
            }
            if (btnPrecomp[0]->isVisibleTo(picScheda)) MostraScheda(0);
            picScheda->show();
        }
    }
    // This also runs from the constructor, when the window is not on screen and isVisible would be
    // false; isVisibleTo looks only at whether the panel was hidden inside the window.
    cmdStampa->setVisible(picScheda->isVisibleTo(this));
    cmdStampa->setEnabled(picScheda->isVisibleTo(this));
}

void FinestraPrecompMassivi::MostraScheda(int i) {
    for (int k = 0; k < 4; ++k) {
        QPalette p = btnPrecomp[k]->palette();
        p.setColor(QPalette::Window, k == i ? QColor(255, 255, 0) : QColor(255, 255, 255));
        btnPrecomp[k]->setPalette(p);
    }
    const QStringList parti = QString::fromStdString(tag_[i]).split(QLatin1Char('|'));
    SvuotaGriglia(Griglia);
    // Splitting the empty tag of an unused tab gives one empty part, so fewer than three parts
    // means no sheet, and the grid stays empty.
    if (parti.size() < 3 || !file_) return;
    auto d = DichiaranteSelezionato();
    if (!d || d->codiceFiscale != parti[0].toStdString()) d = file_->Dichiarante(parti[0].toStdString());
    if (!d) return;
    auto s = d->Scheda((parti[1] + QLatin1Char('_') + parti[2]).toStdString());
    if (!s) return;
    const QString cognome = QString::fromStdString(d->Cognome).trimmed();
    lblCodFis->setText(QString::fromStdString(s->CodiceFiscale) + QStringLiteral(" - ") +
                       (cognome.isEmpty() ? QString::fromStdString(d->Denominazione).trimmed()
                                          : cognome + QLatin1Char(' ') + QString::fromStdString(d->Nome).trimmed()));
    lblAnno->setText(QStringLiteral("Anno Contabile: %1").arg(s->anno));
    lblISA->setText(QString::fromStdString(s->codiceIsa));
    lblTipo->setText(QStringLiteral("Tipologia: ") + (s->tipoReddito == 1 ? QStringLiteral("Impresa") : QStringLiteral("Professionista")));
    int r = 0;
    // Rows come out in key order because Aggiungi keeps the elements sorted while the file is
    // read. An element named in the file without a value gets a row too, with an empty value.
    for (const auto& c : s->Campi) RigaGriglia(Griglia, r++, c.Chiave, codici_.Descrizione(c.Chiave), c.valore, Qt::white, Grigio);
    ChiudiGriglia(Griglia);
}

bool FinestraPrecompMassivi::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 4; ++i)
            if (o == btnPrecomp[i]) {
                MostraScheda(i);
                return true;
            }
    return QDialog::eventFilter(o, e);
}

void FinestraPrecompMassivi::ScegliCartella() {
    const std::string scelta =
        ScegliCartellaDa(this, "Selezionare la cartella", cartella_).value_or(cartella_);
    if (QString::fromStdString(scelta).trimmed().isEmpty()) return;
    cartella_ = scelta;
    lblFolder->setText(QString::fromStdString(cartella_));
    ElencaCartella();
    try {
        Utilita::Istanza().SalvaImpostazione(Sezione, Chiave, cartella_);
    } catch (const Errore&) {
        // A setting that cannot be written leaves the folder chosen for this session only.
    }
}

void FinestraPrecompMassivi::ImportaDati() {
    bool passato = false;
    std::vector<std::string> rifiutati;
    // Both ways of importing pass through here. ReadXMLFile can leave a single declarant without a
    // code when the file has no usable heading; such a file is passed over, and if no file gets
    // further the import ends without a message.
    auto memorizza = [&](cPrecompilatoFile& f) {
        if (f.DichiarantiIDF.empty() || f.DichiarantiIDF.front()->codiceFiscale.empty()) return;
        f.UpdateIsamDatabase();
        rifiutati.insert(rifiutati.end(), f.Rifiutati.begin(), f.Rifiutati.end());
        passato = true;
    };
    bool spuntati = false;
    for (int i = 0; i < lstfile->count(); ++i) {
        if (lstfile->item(i)->checkState() != Qt::Checked) continue;
        spuntati = true;
        // Each ticked file is read into an object of its own, so the one on show stays as it is.
        // Only when nothing is ticked is file_ imported, whole, whatever the filter shows.
        cPrecompilatoFile f;
        f.ReadXMLFile(PercorsoFile(lstfile->item(i)->text().toStdString()));
        memorizza(f);
    }
    if (!spuntati && file_) memorizza(*file_);
    if (!passato) return;
    // Asks the store again about each declarant, so those just written get their "(acquisito)".
    // The empty filter lists them all, even with text in the filter box.
    RicostruisciAlbero("");
    if (!rifiutati.empty()) {
        std::string testo;
        for (const auto& r : rifiutati) testo += (testo.empty() ? "" : "\r\n") + r;
        suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, "Importazione dati precompilati");
    }
    suite::MostraMessaggio("Acquisizione completata.\r\nSi raccomanda di entrare nelle dichiarazioni di riferimento e "
                           "lanciare il calcolo della congruità.",
                           suite::Pulsanti::OK, suite::Icona::Informazione, "Importazione dati precompilati");
}

void FinestraPrecompMassivi::GestioneAcquisiti() {
    {
        // The inner block destroys the dialog before the tree is rebuilt; the rebuild then asks
        // the store again, so the marks follow what was done there.
        frmDeleteIdf f(this);
        f.exec();
    }
    RicostruisciAlbero("");
}

void FinestraPrecompMassivi::SelezionaFile(bool tutti) {
    if (lstfile->count() == 0) return;
    {
        // Unblocked, each tick would read its file. The single read at the end also shows or hides
        // the import button by the new ticks.
        const QSignalBlocker blocco(lstfile);
        for (int i = 0; i < lstfile->count(); ++i) lstfile->item(i)->setCheckState(tutti ? Qt::Checked : Qt::Unchecked);
    }
    lstfile->setCurrentRow(0);
    LeggiFile(0);
}

void FinestraPrecompMassivi::Stampa() {
    auto d = DichiaranteSelezionato();
    if (!d || !picScheda->isVisibleTo(this)) return;
    StampaPrecompilato dati;
    dati.massiva = true;
    dati.codiceFiscale = d->codiceFiscale;
    const QString den = QString::fromStdString(d->Denominazione).trimmed();
    dati.nome = (den.isEmpty() ? QString::fromStdString(d->Cognome).trimmed() + QLatin1Char(' ') +
                                     QString::fromStdString(d->Nome).trimmed()
                               : den)
                    .toStdString();
    const int riga = lstfile->currentRow();
    dati.sorgente = PercorsoFile(riga >= 0 ? lstfile->item(riga)->text().toStdString() : std::string());
    // All the declarant's sheets are printed, not just the one on show or those with a tab.
    for (const auto& s : d->schede) {
        StampaPrecompilato::Scheda foglio;
        foglio.posizione = QString::fromStdString(s->codiceIsa).toUpper().toStdString() + " (" +
                           (s->tipoReddito == 1 ? "Imprese" : "Professionisti") + ")";
        for (const auto& c : s->Campi) foglio.righe.push_back({c.Chiave, codici_.Descrizione(c.Chiave), c.valore});
        dati.schede.push_back(std::move(foglio));
    }
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    isa::Stampa(dati);
}

void FinestraPrecompMassivi::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // A resize can arrive before the constructor has made the bottom bar; cmdChiudi, null until
    // then, stands for all the controls used below.
    if (!cmdChiudi) return;
    const int barra = height() - Px(630);
    const int yb = barra + (Px(630) - cmdChiudi->height()) / 2;
    cmdChiudi->move(Px(200), yb);
    // The buttons are placed from the right edge inwards, each measured from the one just moved,
    // so the order matters. A hidden button keeps its place, and nothing shifts when it appears.
    cmdGestione->move(width() - cmdGestione->width() - Px(200), yb);
    cmdImporta->move(cmdGestione->x() - cmdImporta->width() - Px(100), yb);
    cmdStampa->move(cmdImporta->x() - cmdStampa->width() - Px(100), yb);
    TV->resize(TV->width(), std::max(0, barra - TV->y() - Px(90)));
    const int sinistra = lstfile->x() + lstfile->width() + Px(60);
    // The panel reaches down to the tree's bottom edge, so the tree must be resized first; the
    // grid is fitted last, to the panel's new size.
    picScheda->setGeometry(sinistra, lstfile->y(), std::max(0, width() - (lstfile->x() + lstfile->width()) - Px(200)),
                           std::max(0, TV->y() + TV->height() - lstfile->y()));
    AdattaPannelloScheda(picScheda, Griglia, 190);
}

// ---- the IMainForm face ----------------------------------------------------------------------

frmPrecompMassivi::frmPrecompMassivi() = default;
frmPrecompMassivi::~frmPrecompMassivi() = default;

FinestraPrecompMassivi& frmPrecompMassivi::Finestra() {
    if (!finestra_) finestra_ = std::make_unique<FinestraPrecompMassivi>();
    return *finestra_;
}

std::string frmPrecompMassivi::Caption() { return FinestraPrecompMassivi::Titolo; }

void frmPrecompMassivi::Show(std::int16_t& Mode, Variante&) {
    FinestraPrecompMassivi& f = Finestra();
    // Drawn wider than the frame's first size: as large as the frame has room for, inside it.
    ApriNelTelaio(f);
    // In mode 1 the call returns after the window is closed and destroyed, so the next opening
    // starts afresh from the saved folder. In any other mode finestra_ keeps the window, and a
    // later call shows the same one with its file and ticks.
    if (Mode == 1) {
        f.exec();
        finestra_.reset();  // closed: unloaded, its registration ends
    } else {
        f.show();
    }
}

// ---- the plug-in -----------------------------------------------------------------------------

std::string cGestPrecompilati::ProgId() { return "KelRedISA23Lib.cGestPrecompilati"; }

cGestPrecompilati::cGestPrecompilati() {
    finestra_ = std::make_shared<frmPrecompMassivi>();
    gestore_ = std::make_shared<GestoreFinestra>();
    gestore_->frmGestione(finestra_);
}

void cGestPrecompilati::Show(std::int16_t&, Variante&) {
    // Always modal and without parameters, whatever the host asks.
    std::int16_t modo = 1;
    // Local copies are passed on, so the host's own arguments stay unchanged.
    Variante nessuno;
    gestore_->Show(modo, nessuno);
}

bool cGestPrecompilati::IsActive() { return FinestraRegistrata(ProgId()); }

}  // namespace isa
