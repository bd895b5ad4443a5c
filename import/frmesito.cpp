#include "import/frmesito.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "import/rapporto.h"

FrmEsitoImportazione::FrmEsitoImportazione(const std::string& testo, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmEsitoImportazione"));
    setWindowTitle(QString::fromUtf8(importazione::TitoloEsito));
    setModal(true);
    resize(860, 480);

    testo_ = new QPlainTextEdit(this);
    testo_->setObjectName(QStringLiteral("txtEsito"));
    testo_->setReadOnly(true);
    testo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    testo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    testo_->setPlainText(QString::fromUtf8(testo));

    chiudi_ = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi_->setObjectName(QStringLiteral("cmdChiudi"));
    chiudi_->setDefault(true);
    connect(chiudi_, &QPushButton::clicked, this, &QDialog::accept);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(chiudi_);
    auto* l = new QVBoxLayout(this);
    l->addWidget(testo_);
    l->addLayout(pulsanti);
}

namespace importazione {

void MostraEsitoImportazione(const std::string& intestazione, QWidget* padre) {
    FrmEsitoImportazione esito(TestoRapporto(intestazione), padre);
    esito.exec();
}

}  // namespace importazione
