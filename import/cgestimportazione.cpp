#include "import/cgestimportazione.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/cp1252.h"
#include "import/credimpte.h"
#include "import/frmesito.h"
#include "import/importazione.h"
#include "ret/childapp.h"
#include "services/messaggi.h"
#include "telem/kelredgesttelem.h"

namespace importazione {

bool XmlDisponibile(const FornituraImportabile& f) { return gesttelem::MappeXmlDi(f.fornitura).size() > 1; }

}  // namespace importazione

using namespace importazione;

FrmSceltaImportazione::FrmSceltaImportazione(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSceltaImportazione"));
    setWindowTitle(QString::fromUtf8(TitoloScelta));
    setModal(true);

    auto* tipi = new QGroupBox(QStringLiteral("Dichiarazioni da importare"), this);
    auto* lt = new QVBoxLayout(tipi);
    gruppo_ = new QButtonGroup(this);
    int i = 0;
    for (const auto& f : kFornitureImportabili) {
        auto* b = new QRadioButton(QString::fromUtf8(f.descrizione), tipi);
        b->setObjectName(QStringLiteral("optFornitura_") + QString::fromLatin1(f.procedura));
        gruppo_->addButton(b, i++);
        lt->addWidget(b);
        forniture_.push_back(b);
    }
    forniture_.front()->setChecked(true);

    auto* formato = new QGroupBox(QStringLiteral("Formato dei file"), this);
    auto* lf = new QVBoxLayout(formato);
    telematico_ = new QRadioButton(QStringLiteral("File telematico"), formato);
    telematico_->setObjectName(QStringLiteral("optTelematico"));
    xml_ = new QRadioButton(QStringLiteral("File XML"), formato);
    xml_->setObjectName(QStringLiteral("optXml"));
    telematico_->setChecked(true);
    lf->addWidget(telematico_);
    lf->addWidget(xml_);

    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    ok_->setObjectName(QStringLiteral("cmdOk"));
    ok_->setDefault(true);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("cmdAnnulla"));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(gruppo_, &QButtonGroup::idToggled, this, [this](int, bool acceso) {
        if (acceso) AggiornaFormato();
    });

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok_);
    pulsanti->addWidget(annulla);
    auto* l = new QVBoxLayout(this);
    l->addWidget(tipi);
    l->addWidget(formato);
    l->addLayout(pulsanti);
    AggiornaFormato();
}

const FornituraImportabile& FrmSceltaImportazione::Fornitura() const {
    const int i = gruppo_->checkedId();
    return kFornitureImportabili[i >= 0 && i < static_cast<int>(std::size(kFornitureImportabili)) ? i : 0];
}

bool FrmSceltaImportazione::Xml() const { return xml_->isEnabled() && xml_->isChecked(); }

void FrmSceltaImportazione::AggiornaFormato() {
    // Only the kinds with an XML map take XML files.
    const bool xml = XmlDisponibile(Fornitura());
    xml_->setEnabled(xml);
    if (!xml) telematico_->setChecked(true);
}

void cGestImportazione::Show(std::int16_t&, Variante&) {
    cancel_ = true;
    if (contenitore_ && contenitore_->CodiceAzienda() != 0) {
        suite::MostraMessaggio(TestoDichiaranteAperto, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                               "Attenzione!!");
        return;
    }
    QWidget* padre = QApplication::activeWindow();
    FrmSceltaImportazione scelta(padre);
    if (scelta.exec() != QDialog::Accepted) return;
    const FornituraImportabile& f = scelta.Fornitura();
    const bool xml = scelta.Xml();

    // Every declaration of the files: no open return limits the run to its declarant.
    cRedImpte importazione;
    importazione.Childapp(std::make_shared<ChildApp>());
    importazione.Contenitore(contenitore_);
    importazione.Dichiarazione(nullptr);
    importazione.isXml(xml);
    importazione.ImpStudi(false);
    importazione.AvviaImportazione(f.procedura, "");
    if (!Importazione().Eseguita) return;
    cancel_ = false;

    std::string intestazione = std::string("Importazione da ") + (xml ? "file XML" : "file telematico") + " - " +
                               f.descrizione + "\n";
    const auto& file = Importazione().FileScelti;
    for (size_t i = 1; i < file.size(); ++i) intestazione += "File: " + file[i] + "\n";
    MostraEsitoImportazione(intestazione, padre);
}
