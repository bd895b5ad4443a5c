// The window of the acquired precompiled data: one line per declarant of the store, ticked lines
// deleted, the whole list printed.
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "isa/precompiled/finestre.h"
#include "isa/precompiled/finestre_interno.h"
#include "isa/precompiled/stampa_precompilati.h"
#include "services/messaggi.h"
#include "ui/kelinput.h"

namespace isa {

namespace {

using finestre::Px;

QPushButton* Pulsante(QWidget* padre, const char* testo, int x, int y, int w, int h, const char* sfondo,
                      const char* testoColore) {
    QPushButton* b = sfondo ? finestre::Pulsante(padre, testo, w, sfondo, testoColore)
                            : new QPushButton(QString::fromUtf8(testo), padre);
    b->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return b;
}

// Cut, trimmed and padded as the list's fixed-pitch columns want it (counted in characters).
QString Colonna(const QString& s, int n, bool rifila) {
    QString t = s.left(n);
    if (rifila) t = t.trimmed();
    return t.leftJustified(n, QLatin1Char(' '));
}

}  // namespace

std::string frmDeleteIdf::RigaLista(const DichiarantePrecompilato& d, std::int16_t codice) {
    const std::string nome = d.Nome.empty() ? d.Denominazione : d.Cognome + " " + d.Nome;
    QString riga = Colonna(QString::fromStdString(d.codiceFiscale), 21, false) +
                   Colonna(QString::fromStdString(nome), 50, true);
    if (codice != 0) riga += QStringLiteral("     ") + QString::number(codice);
    return riga.toStdString();
}

frmDeleteIdf::frmDeleteIdf(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Gestione precompilati acquisiti"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(11985), Px(7005));
    auto* cornice = new QGroupBox(QStringLiteral("Lista precompilati acquisiti"), this);
    cornice->setGeometry(Px(240), Px(240), Px(11415), Px(5895));
    std::vector<QLabel*> titoli;
    auto etichetta = [cornice, &titoli](const char* t, int x) {
        auto* l = new QLabel(QString::fromUtf8(t), cornice);
        l->move(Px(x), Px(600));
        titoli.push_back(l);
    };
    etichetta("C. F.  / P. Iva", 1680);
    etichetta("Cognome Nome / Ragione Sociale", 3960);
    etichetta("Codice numerico", 9120);
    lstPrecompilati = new QListWidget(cornice);
    lstPrecompilati->setGeometry(Px(1320), Px(960), Px(9735), Px(3900));
    QFont mono(QStringLiteral("Courier New"), 8);
    mono.setStyleHint(QFont::Monospace);
    lstPrecompilati->setFont(mono);
    cmdSel = Pulsante(cornice, "Seleziona tutti", 120, 1680, 1095, 615, nullptr, nullptr);
    cmdDesel = Pulsante(cornice, "Deseleziona tutti", 120, 3360, 1095, 615, nullptr, nullptr);
    // The two selection buttons as wide as their captions need; the list and its column titles
    // move right by what they took, so that the list's columns stay under their titles.
    const int larghezza = std::max({cmdSel->width(), cmdSel->sizeHint().width(), cmdDesel->sizeHint().width()});
    const int spostamento = std::max(0, cmdSel->x() + larghezza + Px(120) - lstPrecompilati->x());
    for (QPushButton* b : {cmdSel, cmdDesel}) b->resize(larghezza, b->height());
    lstPrecompilati->setGeometry(lstPrecompilati->x() + spostamento, lstPrecompilati->y(),
                                 lstPrecompilati->width() - spostamento, lstPrecompilati->height());
    for (QLabel* t : titoli) t->move(t->x() + spostamento, t->y());
    cmdDelete = Pulsante(this, "Elimina precompilati", 5640, 6480, 3135, 405, "#c0c0ff", "#000000");
    cmdChiudi = Pulsante(this, "Chiudi", 240, 6480, 1425, 405, "#800000", "#ffffff");
    cmdListaAcquisiti = Pulsante(this, "Stampa precompilati acquisiti", 8880, 6480, 2775, 405, "#00c000", "#ffffff");
    // The bottom row's right-hand buttons as wide as their captions need (the deletion's the
    // longest it takes), kept on the right edge they are drawn to, one beside the other.
    {
        const int destra = cmdListaAcquisiti->x() + cmdListaAcquisiti->width();
        cmdListaAcquisiti->resize(std::max(cmdListaAcquisiti->width(), cmdListaAcquisiti->sizeHint().width()),
                                  cmdListaAcquisiti->height());
        cmdListaAcquisiti->move(destra - cmdListaAcquisiti->width(), cmdListaAcquisiti->y());
        const int larga = cmdDelete->fontMetrics().horizontalAdvance(QStringLiteral("Elimina 999 precompilati selezionati")) +
                          cmdDelete->sizeHint().width() - cmdDelete->fontMetrics().horizontalAdvance(cmdDelete->text());
        cmdDelete->resize(std::max(cmdDelete->width(), larga), cmdDelete->height());
        cmdDelete->move(std::min(cmdDelete->x(), cmdListaAcquisiti->x() - Px(100) - cmdDelete->width()), cmdDelete->y());
    }
    cmdDelete->setEnabled(false);
    connect(cmdSel, &QPushButton::clicked, this, [this] { Seleziona(true); });
    connect(cmdDesel, &QPushButton::clicked, this, [this] { Seleziona(false); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdListaAcquisiti, &QPushButton::clicked, this, [this] { cmdListaAcquisiti_Click(); });
    connect(lstPrecompilati, &QListWidget::itemChanged, this, [this] { lstPrecompilati_Click(); });
    connect(lstPrecompilati, &QListWidget::itemClicked, this, [this] { lstPrecompilati_Click(); });
    sbCaricaLista();
}

void frmDeleteIdf::sbCaricaLista() {
    const QSignalBlocker blocco(lstPrecompilati);
    lstPrecompilati->clear();
    for (const auto& [cf, record] : RecordIsaIdf()) {
        DichiarantePrecompilato d;
        d.DeserializeFromIsam(record);
        const std::int16_t codice = fnLeggiAnagraficaPrecompilato(d.codiceFiscale, d);
        auto* voce = new QListWidgetItem(QString::fromStdString(RigaLista(d, codice)), lstPrecompilati);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(Qt::Unchecked);
        voce->setData(Qt::UserRole, QString::fromStdString(d.codiceFiscale));
    }
    const bool righe = lstPrecompilati->count() > 0;
    cmdSel->setEnabled(righe);
    cmdDesel->setEnabled(righe);
    lstPrecompilati_Click();
}

void frmDeleteIdf::lstPrecompilati_Click() {
    int n = 0;
    for (int i = 0; i < lstPrecompilati->count(); ++i)
        if (lstPrecompilati->item(i)->checkState() == Qt::Checked) ++n;
    cmdDelete->setEnabled(n > 0);
    QString testo = n > 0 ? QStringLiteral("Elimina %1 precompilati selezionati").arg(n) : QStringLiteral("Elimina precompilati");
    if (n == 1) testo.replace(QStringLiteral("ati"), QStringLiteral("ato"));
    cmdDelete->setText(testo);
}

void frmDeleteIdf::Seleziona(bool tutti) {
    if (lstPrecompilati->count() == 0) return;
    {
        const QSignalBlocker blocco(lstPrecompilati);
        for (int i = 0; i < lstPrecompilati->count(); ++i)
            lstPrecompilati->item(i)->setCheckState(tutti ? Qt::Checked : Qt::Unchecked);
    }
    lstPrecompilati->setCurrentRow(0);
    lstPrecompilati_Click();
}

void frmDeleteIdf::cmdDelete_Click() {
    int n = 0;
    for (int i = 0; i < lstPrecompilati->count(); ++i)
        if (lstPrecompilati->item(i)->checkState() == Qt::Checked) ++n;
    if (n == 0) return;
    // The acquired data cannot be had back but by importing the Agency's file again: asked first.
    const std::string domanda = n == 1 ? std::string("Eliminare i dati precompilati acquisiti del dichiarante selezionato?")
                                       : "Eliminare i dati precompilati acquisiti dei " + std::to_string(n) +
                                             " dichiaranti selezionati?";
    if (suite::MostraMessaggio(domanda, suite::Pulsanti::SiNo, suite::Icona::Domanda, "Gestione precompilati acquisiti",
                               1) != suite::vbYes)
        return;
    std::vector<std::string> falliti;
    for (int i = 0; i < lstPrecompilati->count(); ++i) {
        QListWidgetItem* v = lstPrecompilati->item(i);
        if (v->checkState() != Qt::Checked) continue;
        const std::string cf = v->data(Qt::UserRole).toString().toStdString();
        if (!EliminaIsaIdf(cf)) falliti.push_back(cf);
    }
    sbCaricaLista();
    // A deletion the archive refused is said: the line is still listed.
    if (!falliti.empty()) {
        std::string elenco;
        for (const auto& cf : falliti) elenco += "\r\n" + cf;
        suite::MostraMessaggio("Impossibile eliminare i precompilati acquisiti di:" + elenco, suite::Pulsanti::OK,
                               suite::Icona::Critico, "Gestione precompilati acquisiti");
    }
}

void frmDeleteIdf::cmdListaAcquisiti_Click() { StampaListaAcquisiti(this); }

}  // namespace isa
